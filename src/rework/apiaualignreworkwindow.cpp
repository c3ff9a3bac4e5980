/*
 * Lets the user correct the height of one curve against a reference, working in log10 of the
 * curve's highest value. createUI makes the panel, puts both curves on one value axis and keeps
 * the starting height in logCurveHigh. A creator box goes back to that height and, when ticked,
 * applies the first stored item of its creator. Finished and Continue restore the curve's own
 * axis, then record the starting and resulting values, and only then let the window end.
 */
#include "rework/apiaualignreworkwindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "arrows/arrowstore.h"
#include "arrows/serviceresultreaders.h"
#include "chart/curvestore.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/chartwidget.h"
#include "rework/aualigncontroller.h"
#include "rework/reworkhost.h"
#include "rework/shiftcontroller.h"

APIAUAlignReworkWindow::APIAUAlignReworkWindow(ReworkHost* reworkHost, QString reworkName,
                                               QString referenceName)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    setWindowTitle(QStringLiteral("API A.U.align Rework Window - ") + reworkCurveName);
    if (!host)
        return;
    reworkCurve = host->curves().find(reworkCurveName);
    referenceCurve = host->curves().find(referenceCurveName);
    if (reworkCurve && referenceCurve)
        host->showOnly({reworkCurve, referenceCurve});
    // Without its curve the window stays empty; only its close box ends it.
    if (!reworkCurve)
        return;
    // Copied before createUI, which may move the curve to the reference's axis; restoreValueAxis
    // later reads the original axis from this copy.
    reworkCurveBackup = host->curves().workingCopy(reworkCurve);
    createUI();
}

APIAUAlignReworkWindow::~APIAUAlignReworkWindow()
{
    // Done in the destructor so that the hidden copy goes whichever way the window was ended.
    removeReworkGraph(reworkCurveBackup);
}

int APIAUAlignReworkWindow::setActionId(int id)
{
    // The id goes into the item recordResult writes; until it is set the item carries -1.
    actionId = id;
    return actionId;
}

void APIAUAlignReworkWindow::createUI()
{
    auAlignController = new AUAlignController(host, reworkCurveName, referenceCurveName);
    controllers.append(auAlignController.data());
    auto* panelRow = new QHBoxLayout;
    panelRow->addWidget(auAlignController);
    // Both curves compare on the reference curve's scale while the window is open.
    if (referenceCurve && referenceCurve->valueAxis() &&
        reworkCurve->valueAxis() != referenceCurve->valueAxis()) {
        // Set only when the axis really changes, so a curve already on the reference's axis is
        // left alone at the end.
        valueAxisMoved = true;
        reworkCurve->setValueAxis(referenceCurve->valueAxis());
    }
    userRevisedAPICheckBox = new QCheckBox(QStringLiteral("UserRevised API"));
    qhAPICheckBox = new QCheckBox(QStringLiteral("RoRuz API"));
    pruvStableAPICheckBox = new QCheckBox(QStringLiteral("Internal API"));
    ziDarazaAPICheckBox = new QCheckBox(QStringLiteral("ZiDaraza API"));
    auto* boxes = new QVBoxLayout;
    for (QCheckBox* box :
         {userRevisedAPICheckBox, qhAPICheckBox, pruvStableAPICheckBox, ziDarazaAPICheckBox})
        boxes->addWidget(box);
    ziDarazaAPICheckBox->hide();
    QHBoxLayout* endButtons = makeEndButtons(finishedButton, continueButton, MadeFirst::Continue);
    auto* outer = new QVBoxLayout;
    outer->addLayout(panelRow);
    outer->addLayout(boxes);
    setLayoutOverEndButtons(outer, endButtons, false);
    using W = APIAUAlignReworkWindow;
    connect(userRevisedAPICheckBox, &QCheckBox::stateChanged, this,
            &W::loadUserRevisedAPICheckBoxStatechanged);
    connect(qhAPICheckBox, &QCheckBox::stateChanged, this, &W::loadQhAPICheckBoxStatechanged);
    connect(pruvStableAPICheckBox, &QCheckBox::stateChanged, this,
            &W::loadPruvStableAPICheckBoxStatechanged);
    move_to_Vorlix_center();
    // A highest value of 1000 gives 3: the panel's input is the exponent of the highest point, not
    // a difference.
    logCurveHigh = std::log10(auAlignController->getcurveHighValue());
}

// --- The service's items ---

QList<double> APIAUAlignReworkWindow::get_X_QList(QVariantList dataList)
{
    return ServiceResultReaders::endKeysOf(dataList);
}

QList<double> APIAUAlignReworkWindow::get_Y_QList(QVariantList dataList)
{
    return ServiceResultReaders::factorsOf(dataList);
}

QList<QString> APIAUAlignReworkWindow::get_Name_QList(QVariantList dataList)
{
    return ServiceResultReaders::creatorsOf(dataList);
}

void APIAUAlignReworkWindow::applyCreatorBox(int state, const QString& creator)
{
    if (!auAlignController)
        return;
    // Back to the start first, so proposals replace one another instead of adding up, and clearing
    // a box leaves the curve where it was.
    auAlignController->setInputText(logCurveHigh);
    if (state == Qt::Checked)
        RunAPIRuselt(creator);
}

void APIAUAlignReworkWindow::loadUserRevisedAPICheckBoxStatechanged(int state)
{
    applyCreatorBox(state, QString());
}

void APIAUAlignReworkWindow::loadPruvStableAPICheckBoxStatechanged(int state)
{
    applyCreatorBox(state, QStringLiteral("Pruv"));
}

void APIAUAlignReworkWindow::loadQhAPICheckBoxStatechanged(int state)
{
    applyCreatorBox(state, QStringLiteral("RoRuz"));
}

// The stored factor divides the highest value. With logCurveHigh 3 and a factor of 10, 1000 / 10 =
// 100 gives an input of 2, one decade lower. Without an item of this creator the input is not
// touched.
void APIAUAlignReworkWindow::RunAPIRuselt(QString APIName)
{
    if (!host || !auAlignController)
        return;
    const QVariantList items = host->arrowStore().yaxisDataOf(reworkCurveName, APIName);
    const QList<double> factors = get_Y_QList(items);
    const QList<QString> creators = get_Name_QList(items);
    if (factors.isEmpty() || creators.isEmpty())
        return;
    // Only the first item counts.
    const double shift = std::log10(std::pow(10.0, logCurveHigh) / factors.first());
    // A factor of 0 gives infinity and a negative one NaN; neither may reach the panel, so the
    // user is warned and the input stays.
    if (!std::isfinite(shift)) {
        host->prompts().warn(QStringLiteral("The vertical factor ") +
                                 QString::number(factors.first()) + QStringLiteral(" of ") +
                                 reworkCurveName +
                                 QStringLiteral(" cannot be applied; the curve stays where it is."),
                             QStringLiteral("Warning"));
        return;
    }
    auAlignController->setInputText(shift);
    const QString creator = creators.first();
    // Red marks a result of the user or of an unnamed creator, blue one of a service.
    auAlignController->setResultLabelColor(
        creator.isEmpty() || creator == QLatin1String("User") ? QColor(Qt::red) : QColor(Qt::blue));
}

// --- Ends ---

void APIAUAlignReworkWindow::restoreValueAxis()
{
    // The flag is cleared below, so a second call does nothing.
    if (!valueAxisMoved)
        return;
    if (reworkCurve && reworkCurveBackup && reworkCurveBackup->valueAxis())
        reworkCurve->setValueAxis(reworkCurveBackup->valueAxis());
    valueAxisMoved = false;
}

// Writes where the highest point stood and where it ends, as values and not as logarithms. Both
// are read from the panel, so it must still exist. An untouched panel over a curve with a highest
// value of 1000 records 1000 and 1000, that is, no change.
void APIAUAlignReworkWindow::recordResult()
{
    if (!host || !auAlignController)
        return;
    const double high = auAlignController->getcurveHighValue();
    // A panel that has calculated nothing yet shows no result: the curve
    // still stands at its highest value, not at 10^0.
    const ShiftController* panel = auAlignController->curveShiftController;
    const bool untouched = panel && panel->resultLabel() && panel->resultLabel()->text().isEmpty();
    const double result = untouched ? high : auAlignController->getResultValue();
    host->arrowStore().updateYaxisItem(reworkCurveName, referenceCurveName, high, result, actionId);
}

void APIAUAlignReworkWindow::finished_and_stop()
{
    // A second click must not record the result again.
    if (hasEnded())
        return;
    qCDebug(lcTrace) << "void APIAUAlignReworkWindow::finished_and_stop() {     START";
    // Axis first, then the record while the panel still exists; the base class ends the window
    // last.
    restoreValueAxis();
    recordResult();
    ReworkWindow::finished_and_stop();
    qCDebug(lcTrace) << "void APIAUAlignReworkWindow::finished_and_stop() {     END";
}

void APIAUAlignReworkWindow::finished_and_continue()
{
    if (hasEnded())
        return;
    restoreValueAxis();
    recordResult();
    // The pieces the panel's Adjust Background left are joined again.
    continueMergingPiecesOf(reworkCurveName);
}

/*
 * Runs a window in which one curve is magnified through a split-line panel while reference curves
 * stand beside it. The constructor needs both curves; createUI then builds the selectors and the
 * panel, and the rework curve's group fills the reference selectors. A change of text in a
 * selector changes which curves are shown, and the rework selector also renames the panel.
 * Continue carries the panel's history over to the host before the window ends.
 */
#include "rework/anchorsalignreworkwindow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <memory>

#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "rework/curveselectorrow.h"
#include "rework/magnifycontroller.h"
#include "rework/reworkhost.h"
#include "rework/splitlinemagnifycontroller.h"

AnchorsAlignReworkWindow::AnchorsAlignReworkWindow(ReworkHost* reworkHost, QString reworkName,
                                                   QString referenceName, bool selectedCurve)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName)), reworkSelectedCurve(selectedCurve)
{
    setWindowTitle(QStringLiteral("Anchors Align Rework Window - ") + reworkCurveName);
    // Fills both curve pointers. When it answers false nothing is built, so selectors and panel
    // stay null, and the later methods test for that.
    if (!showTwoCurvesOnly(reworkCurveName, referenceCurveName, reworkCurve, referenceCurve))
        return;
    createUI();
    // After createUI, because it writes into the selectors made there.
    selectGroupAsReferences(reworkCurveName);
}

// Defined here, where CurveSelectorRow is a complete type, as the unique_ptr member needs in order
// to delete it.
AnchorsAlignReworkWindow::~AnchorsAlignReworkWindow() = default;

void AnchorsAlignReworkWindow::createUI()
{
    // The rework selector offers the curves of the rework curve's file, none
    // in group mode; the reference selectors every curve.
    const QStringList reworkNames =
        reworkSelectedCurve ? QStringList() : host->curves().namesWithSameDashId(reworkCurveName);
    selectors = std::make_unique<CurveSelectorRow>(this, reworkNames, host->curves().legendNames(),
                                                   reworkCurveName, referenceCurveName);
    // In group mode the user may type the absolute scale; the magnify
    // panel's own input is then read-only.
    splitLineMagnifyController =
        new SplitLineMagnifyController(host, reworkCurveName, reworkSelectedCurve);
    splitLineMagnifyController->set_SplitLinePos(0);
    controllers.append(splitLineMagnifyController.data());
    QHBoxLayout* endButtons = makeEndButtons(finishedButton, continueButton);
    auto* outer = new QVBoxLayout;
    outer->addLayout(selectors->layout);
    outer->addWidget(splitLineMagnifyController);
    setLayoutOverEndButtons(outer, endButtons, false);
    // Last, so that the texts set above trigger nothing.
    connect(selectors->reworkSelector, &QComboBox::editTextChanged, this,
            &AnchorsAlignReworkWindow::resetMagnifyCurve);
    // Qt runs slots in the order they were connected: the panel's name changes first, then the
    // shown curves.
    connect(selectors->reworkSelector, &QComboBox::editTextChanged, this,
            &AnchorsAlignReworkWindow::show_src_des_curves_only);
    for (QComboBox* box : selectors->referenceSelectors)
        connect(box, &QComboBox::editTextChanged, this,
                &AnchorsAlignReworkWindow::show_src_des_curves_only);
}

void AnchorsAlignReworkWindow::selectComboIndex(QComboBox* box, QString name)
{
    CurveSelectorRow::selectComboIndex(box, name);
}

void AnchorsAlignReworkWindow::selectGroupAsReferences(QString curveName)
{
    if (!host || !selectors)
        return;
    const std::unique_ptr<QList<QCPGraph*>> group(
        host->curves().groupOf(host->curves().find(curveName)));
    if (!group)
        return;
    if (group)
        host->showOnly(*group);
    // Counts the members offered to the selectors; null members and the rework curve itself take
    // no place. With R the rework curve in the group A, R, B, A goes to selector 0 and B to
    // selector 1.
    int n = 0;
    for (QCPGraph* member : *group) {
        if (!member || member->name() == reworkCurveName)
            continue;
        // Members after the sixth are left out.
        if (n < selectors->referenceSelectors.size())
            selectComboIndex(selectors->referenceSelectors.at(n), member->name());
        ++n;
    }
}

void AnchorsAlignReworkWindow::show_src_des_curves_only()
{
    if (host && selectors)
        host->showOnlyNamed(selectors->currentTexts());
}

void AnchorsAlignReworkWindow::resetMagnifyCurve()
{
    // Only the name the panel shows; the curve it magnifies stays.
    if (splitLineMagnifyController && splitLineMagnifyController->getMagnifyController())
        splitLineMagnifyController->getMagnifyController()->resetControllerName(
            selectors->reworkSelector->currentText());
}

void AnchorsAlignReworkWindow::finished_and_continue()
{
    if (hasEnded())
        return;
    // The panel's copy of the history, with the scales recorded here.
    MagnifyController* magnify =
        splitLineMagnifyController ? splitLineMagnifyController->getMagnifyController() : nullptr;
    // Without a panel there is nothing to hand over, and the host's history is then left alone
    // instead of being replaced by an empty one.
    const bool hasHistory = magnify != nullptr;
    const QMap<QString, QMap<double, double>> history =
        hasHistory ? magnify->anchorsAlignHistory() : QMap<QString, QMap<double, double>>();
    // The history was copied above because the panel that holds it is closed here.
    closeReworkControllers(controllers);
    if (host) {
        host->clearSelection();
        host->showAll();
        if (hasHistory)
            host->alignments()->setAnchorsAlignHistory(history);
    }
    // Sent once the history is stored, so a directly connected receiver already finds it there.
    emit do_the_following();
    endWindow();
}

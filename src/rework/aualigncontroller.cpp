/*
 * Builds a window of shift panels around one curve and, for In-4 alone, adds two movable lines and
 * a procedure that rescales the part of the curve right of its cut point. The constructor looks up
 * the curves and then builds the panels, where In-4's first-counts level, cut point index and key
 * are worked out and placed as lines. Align hands both curves to the host's edits. Adjust
 * Background reads the lines back, splits the curve, scales the right part and leaves only the
 * magnify panel usable. Outcomes are kept as text in m_status.
 */
#include "rework/aualigncontroller.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <cmath>

#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "files/undoservice.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/chartwidget.h"
#include "rework/aubackgroundscale.h"
#include "rework/magnifycontroller.h"
#include "rework/reworkaxes.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/shiftcontroller.h"
#include "rework/splitmerge.h"
#include "rework/valuecorrection.h"

namespace {
const QString auIn4Name = QStringLiteral("In-4");
} // namespace

AUAlignController::AUAlignController(ReworkHost* reworkHost, QString reworkName,
                                     QString referenceName)
    : ReworkController(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    controllerName = QStringLiteral("AUAlignController");
    setWindowTitle(QStringLiteral("AU Align Controller | ") + reworkCurveName);
    // Without a host no curve is looked up and no panel is built, which is why the methods below
    // test host and panel pointers before use.
    if (!host)
        return;
    reworkCurve = host->curves().find(reworkCurveName);
    referenceCurve = host->curves().find(referenceCurveName);
    createUI();
}

// Decides by name, not by curve pointer, so the answer is the same whether or not the curve was
// found.
bool AUAlignController::isIn4() const
{
    return reworkCurveName == auIn4Name;
}

void AUAlignController::createUI()
{
    curveShiftController =
        new ShiftController(host, reworkCurveName, QStringLiteral("yAxis"), false);
    // The lines and the magnify panel serve In-4's procedure alone; other
    // curves get the shift panel only, with no lines to draw and no copies
    // of their group to keep.
    if (isIn4()) {
        horizonShiftController =
            new ShiftController(host, QStringLiteral("horizon"), QStringLiteral("yAxis"), false);
        verticalShiftController =
            new ShiftController(host, QStringLiteral("vertical"), QStringLiteral("xAxis"), false);
        magnifyController =
            new MagnifyController(host, reworkCurveName, QStringLiteral("yAxis"), false);
        // A child hidden explicitly stays hidden when the window is shown; Adjust Background shows
        // it once there is a right part to magnify.
        magnifyController->hide();
    }

    auto* panelRow = new QHBoxLayout;
    panelRow->setAlignment(Qt::AlignCenter);
    panelRow->addWidget(curveShiftController);
    if (isIn4()) {
        panelRow->addWidget(horizonShiftController);
        panelRow->addWidget(verticalShiftController);
        panelRow->addWidget(magnifyController);
    }
    auto* buttonColumn = new QVBoxLayout;
    alignButton = new QPushButton(QStringLiteral("Align"));
    buttonColumn->addWidget(alignButton);
    if (isIn4()) {
        adjustBackgroundButton = new QPushButton(QStringLiteral("Adjust Background"));
        buttonColumn->addWidget(adjustBackgroundButton);
    }
    auto* outer = new QVBoxLayout;
    outer->addLayout(panelRow);
    outer->addLayout(buttonColumn);
    setLayout(outer);

    // Other curves leave here with the Align button unconnected and no Adjust Background button
    // created.
    if (!isIn4()) {
        alignButton->hide();
        return;
    }
    connect(alignButton, &QPushButton::clicked, this, &AUAlignController::button_Align_clicked);
    connect(adjustBackgroundButton, &QPushButton::clicked, this,
            &AUAlignController::button_AdjustBackground_clicked);

    if (!reworkCurve)
        return;
    // The order matters: the level gives the cut point index, and the index gives the key.
    horizonLevel = host->alignments()->get_1stValueCounts_PointValue(reworkCurve);
    cutPointIndex = host->alignments()->get_1stValueCounts_CutPointIndex(reworkCurve, horizonLevel);
    verticalKey = host->alignments()->get_pointPos_by_index(reworkCurveName, cutPointIndex);
    // Only the panel gets the logarithm; horizonLevel itself stays as computed. On a logarithmic
    // axis a level of 1000 is entered as 3.
    const double level = host->axes().isValueAxisLog() ? std::log10(horizonLevel) : horizonLevel;
    horizonShiftController->setInputText(level);
    verticalShiftController->setInputText(verticalKey);
    // Read back after setInputText, so that later comparisons use the text exactly as the field
    // shows it.
    if (horizonShiftController->input())
        m_placedLevelText = horizonShiftController->input()->text();
    if (verticalShiftController->input())
        m_placedKeyText = verticalShiftController->input()->text();
    horizonShiftController->setSliderColor(QColor(117, 184, 249, 255));
    verticalShiftController->setSliderColor(QColor(0, 191, 255, 255));
}

// --- Forwarding to the curve shift panel ---

double AUAlignController::getResultValue()
{
    // The panel's label holds a base-10 exponent: 0 gives a factor of 1, 2 gives 100. Without a
    // panel the factor is 1, the same as no shift.
    return curveShiftController ? std::pow(10.0, curveShiftController->getResultLabelValue()) : 1.0;
}

double AUAlignController::getcurveHighValue()
{
    return curveShiftController ? curveShiftController->getcurveHighValue() : 0.0;
}

void AUAlignController::setInputText(double value)
{
    if (curveShiftController)
        curveShiftController->setInputText(value);
}

void AUAlignController::setResultLabelColor(QColor color)
{
    if (curveShiftController)
        curveShiftController->setResultLabelColor(color);
}

// --- Align and Adjust Background ---

void AUAlignController::fail(const QString& status, const QString& message)
{
    m_status = status;
    qCDebug(lcTrace) << "AUAlignController:" << status;
    // The dialog appears only for a visible window; a hidden one reports through m_status and the
    // trace alone.
    if (host && isVisible())
        host->prompts().warn(message, QStringLiteral("Warning"));
}

void AUAlignController::button_Align_clicked()
{
    if (!host)
        return;
    // The scope object lives until the method returns, so the pause covers both the alignment and
    // the refresh of the panel.
    const UndoService::PauseScope pause(host->undo());
    m_status = host->edits().alignAtomicUnits(reworkCurve, referenceCurve);
    if (curveShiftController)
        curveShiftController->updateInputText();
}

void AUAlignController::button_AdjustBackground_clicked()
{
    // Adjust Background belongs to the In-4 panel alone.
    if (!host || !isIn4())
        return;
    if (!reworkCurve)
        reworkCurve = host->curves().find(reworkCurveName);
    // The index dates from createUI, so it is tested against the present data before it serves as
    // an iterator offset; with 5 points only 0 to 4 pass.
    if (!reworkCurve || reworkCurve->data()->isEmpty() || cutPointIndex < 0 ||
        cutPointIndex >= reworkCurve->data()->size()) {
        const QString why =
            reworkCurveName + QStringLiteral(" has no cut point to adjust its background at");
        fail(QStringLiteral("fail__ ") + why, why);
        return;
    }
    const UndoService::PauseScope pause(host->undo());
    const bool yLog = host->axes().isValueAxisLog();
    const double h = lineLevel();
    const double x = lineKey();
    // The cut point's value comes from the stored index even when the user has moved the vertical
    // line; that line decides only where the curve is split.
    const double c = (reworkCurve->data()->constBegin() + cutPointIndex)->value;
    const double low = host->alignments()->getLowestPoint(reworkCurve).value;
    // The scale is made before anything is edited, so a failure here leaves the curve unsplit.
    const std::optional<AuBackgroundScale> scale = AuBackgroundScale::make(c, h, low, yLog);
    if (!scale) {
        qCDebug(lcTrace) << "adjust background: no scale of" << c << "onto" << h << "above" << low;
        fail(QStringLiteral("fail__ ") + reworkCurveName +
                 QStringLiteral(" was levelled, but its cut point cannot be brought back to "
                                "its first-counts level"),
             ValueCorrection::notFiniteMessage);
        return;
    }
    host->edits().splitMerge().splitAloneAt(reworkCurve, x);
    // The right part is found by its name, In-4`R for In-4, and a missing one is how a failed
    // split is noticed.
    const QString rightName = reworkCurveName + QStringLiteral("`R");
    QCPGraph* right = host->curves().find(rightName);
    if (!right) {
        const QString why =
            reworkCurveName + QStringLiteral(" could not be split at its cut point");
        fail(QStringLiteral("fail__ ") + why, why);
        return;
    }
    // Must be read before scaling. It is the lowest point of the right part, which can differ from
    // low, taken over the whole curve.
    const double lowBefore = host->alignments()->getLowestPoint(right).value;
    host->edits().scaleValues(right, scale->power, scale->magnify);
    // The linear scale divides only; about the lowest point means that point
    // keeps its level (the logarithmic scale does so itself).
    if (!yLog && right->valueAxis()->scaleType() != QCPAxis::stLogarithmic)
        host->edits().shiftValues(
            right, host->alignments()->getLowestPoint(right).value - lowBefore, -1e20, 1e20);
    if (magnifyController) {
        // The panel was built for the whole curve, so it is pointed at the right part before it is
        // shown.
        magnifyController->resetCurve(rightName);
        magnifyController->updateInputText();
        magnifyController->show();
    }
    // With these disabled, the buttons cannot split or align the curve a second time; the magnify
    // panel is left out and stays usable.
    for (QWidget* widget :
         {static_cast<QWidget*>(curveShiftController.data()),
          static_cast<QWidget*>(horizonShiftController.data()),
          static_cast<QWidget*>(verticalShiftController.data()), static_cast<QWidget*>(alignButton),
          static_cast<QWidget*>(adjustBackgroundButton)})
        if (widget)
            widget->setEnabled(false);
    m_status = QStringLiteral("done");
}

namespace {
// A line counts as unmoved when its text is unchanged and its slider is at 0; both are needed, as
// either can move it. A missing panel or input also counts as unmoved.
bool lineLeftWherePlaced(ShiftController* panel, const QString& placedText)
{
    return !panel || !panel->input() ||
           (panel->input()->text() == placedText && panel->slider()->value() == 0);
}
} // namespace

double AUAlignController::lineLevel() const
{
    // A line its panel could not make stands at the level it was meant for.
    ShiftController* panel = horizonShiftController;
    // An unmoved line returns the stored level rather than the panel's position, so no precision
    // is lost through the displayed text.
    if (!panel || !panel->getHorizonLine() || lineLeftWherePlaced(panel, m_placedLevelText))
        return horizonLevel;
    return panel->getHorizonPos();
}

// The same rule as lineLevel, for the vertical line: the stored key unless the user has moved it.
double AUAlignController::lineKey() const
{
    ShiftController* panel = verticalShiftController;
    if (!panel || !panel->getVerticalLine() || lineLeftWherePlaced(panel, m_placedKeyText))
        return verticalKey;
    return panel->getVerticalPos();
}

void AUAlignController::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Qt sends no close event to the children of a closing window, so the panels are closed one by
    // one to let their own handling run.
    for (ShiftController* panel : {curveShiftController.data(), horizonShiftController.data(),
                                   verticalShiftController.data()})
        if (panel)
            panel->close();
    // Deletion waits for the event loop, since the object is still inside its own event handler. A
    // closed window cannot be shown again.
    deleteLater();
}

/*
 * Carries out, on the main window, the side effects of removing curves: records, click pointers,
 * offset curves, arrows, lines and labels. The removal code decides what goes and calls these
 * methods, most of which forward one request. The helpers at the top do the fuller work of taking
 * a single curve out of the live dose and statistics labels, with the text editing itself left to
 * CurveRemovalText.
 */
#include "app/workbenchcurveremovalhost.h"

#include <QJsonObject>

#include "analysis/offsetcurvemanager.h"
#include "app/vorlixworkbench.h"
#include "chart/curveremovaltext.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"

namespace {
const QString liveStatisticsLabelId = QStringLiteral("realTimeStatisticsLabel");

// Null stands for three cases alike: no label manager, no label with this id, or a label of
// another type. Callers therefore need just one test.
TextLabel* liveDoseLabel(LabelManager* labels)
{
    if (!labels || !labels->isLabelExisted_byId(LabelManager::liveDoseLabelId))
        return nullptr;
    return qobject_cast<TextLabel*>(labels->getLabel_byId(LabelManager::liveDoseLabelId));
}

// Works on the editable text and writes the shortened text back to the same label; without a live
// dose label nothing happens.
void dropFromDoseLabel(LabelManager* labels, const QString& curveName)
{
    if (TextLabel* label = liveDoseLabel(labels))
        label->setText(CurveRemovalText::withoutCurveLines(label->getEditableText(), curveName));
}

// A statistics label keeps its results twice, as shown text and as a list in its data. Both are
// cut by one withoutCurve call and written back together, so that the two go on naming the same
// curves.
void dropFromStatisticsLabel(LabelManager* labels, const QString& curveName)
{
    if (!labels || !labels->isLabelExisted_byId(liveStatisticsLabelId))
        return;
    auto* label = qobject_cast<CurveInfoLabel*>(labels->getLabel_byId(liveStatisticsLabelId));
    if (!label)
        return;
    // A local object: changes reach the label only through setLabelData below. Starting from the
    // existing data keeps its other entries.
    QJsonObject data = label->getLabelData();
    CurveRemovalText::StatisticsLabel before;
    before.text = label->getLabelInfo();
    // A missing or non-array entry reads as an empty array, so no separate check is needed.
    before.results = data.value(QStringLiteral("doseResultsList")).toArray();
    const CurveRemovalText::StatisticsLabel after =
        CurveRemovalText::withoutCurve(before, curveName);
    data.insert(QStringLiteral("doseResultsList"), after.results);
    label->setLabelData(data);
    label->setText(after.text);
    // Comes last, after both the data and the text have been replaced, so that the label is
    // recorded in its new state.
    label->recordDoseStatisticsLabelData();
}
} // namespace

void WorkbenchCurveRemovalHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

void WorkbenchCurveRemovalHost::redraw()
{
    m_vorlix.replot();
}

QString WorkbenchCurveRemovalHost::legendCurveName()
{
    return m_vorlix.getLegendClickedGraphName();
}

// The clicked plottable is set to first rather than cleared; passing null leaves no clicked curve
// at all. The last clicked pointer is always reset and the point tracer switched off, so neither
// keeps referring to a curve that is going away.
void WorkbenchCurveRemovalHost::forgetClickedCurves(QCPGraph* first)
{
    m_vorlix.plottableClickedGraph = first;
    m_vorlix.lastClickedGraph = nullptr;
    m_vorlix.mPointTracerOff();
}

void WorkbenchCurveRemovalHost::restartFileCount()
{
    m_vorlix.openTimes = 0;
}

// Given a curve, clearCurveQMaps is asked about that one; forgetAllCurveRecords uses the overload
// without an argument.
void WorkbenchCurveRemovalHost::forgetCurveRecord(QCPGraph* curve)
{
    m_vorlix.clearCurveQMaps(curve);
}

void WorkbenchCurveRemovalHost::forgetAllCurveRecords()
{
    m_vorlix.clearCurveQMaps();
}

void WorkbenchCurveRemovalHost::clearChartCurves()
{
    m_vorlix.clearCurves();
}

void WorkbenchCurveRemovalHost::leaveMathOperation()
{
    m_vorlix.mathOperationOff();
}

// Goes by name, not by pointer, and is skipped when the window has no offset curve manager.
void WorkbenchCurveRemovalHost::removeOffsetCurve(const QString& name)
{
    if (m_vorlix.offsetCurveManager)
        m_vorlix.offsetCurveManager->removeOffsetCurve(name);
}

void WorkbenchCurveRemovalHost::removeAllOffsetCurves()
{
    if (m_vorlix.offsetCurveManager)
        m_vorlix.offsetCurveManager->removeAllOffsetCurves();
}

// The two labels are handled independently, so one being absent does not stop the other from being
// updated.
void WorkbenchCurveRemovalHost::dropCurveFromLiveLabels(const QString& name)
{
    dropFromDoseLabel(m_vorlix.getLabelManager(), name);
    dropFromStatisticsLabel(m_vorlix.getLabelManager(), name);
}

// Empties the text but keeps the label itself on the chart.
void WorkbenchCurveRemovalHost::clearLiveDoseLabel()
{
    if (TextLabel* label = liveDoseLabel(m_vorlix.getLabelManager()))
        label->setText(QString());
}

// Runs the menu action's own handler, so removal from here and from the menu take the same path.
void WorkbenchCurveRemovalHost::removeSelectedLines()
{
    m_vorlix.on_actionRemoveSelectedReferenceLine_triggered();
}

void WorkbenchCurveRemovalHost::removeSelectedArrows()
{
    m_vorlix.deleteSelectedArrowItems();
}

void WorkbenchCurveRemovalHost::removeSelectedLabels()
{
    if (LabelManager* labels = m_vorlix.getLabelManager())
        labels->removeSelectedLabel();
}

void WorkbenchCurveRemovalHost::removeAllLabels()
{
    m_vorlix.on_actionRemoveAllLabel_triggered();
}

void WorkbenchCurveRemovalHost::removeAllLines()
{
    m_vorlix.on_actionRemoveAllReferenceLine_triggered();
}

/*
 * Measures a decay length between two boundaries of one curve and writes it as a chart label. Two
 * markers and a connecting line show the measured ends. Typing or dragging a boundary ends in
 * renewRealTimeResultLabel, which moves these items and refreshes the live text. The same
 * boundaries feed the label, either a new one or, after setFineTuningInterface_forLabel, the one
 * being replaced. The markers must exist before the inputs are laid out and are removed when the
 * window closes.
 */
#include "statistics/slopelabelwindow.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "chart/xaxisunit.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "platform/debugchannel.h"

SlopeLabelWindow::SlopeLabelWindow(AnalysisHost* host, QCPGraph* curve)
    : AnalyzeWindow(host, QStringLiteral("Decay Length"), ForgottenOnClose)
{
    // A null curve leaves the graph that the base class holds.
    if (curve)
        graph = curve;
    m_curveInfo.setGraph(getGraph());
    // Markers first: laying out the boundary rows below already triggers a reading that moves
    // them. The base createUI must precede the one here, which connects to its boundary inputs.
    createDecayMarkers();
    AnalyzeWindow::createUI();
    SlopeLabelWindow::createUI();
}

SlopeLabelWindow::~SlopeLabelWindow()
{
    // Closed windows have removed them already; this covers a window that
    // goes without being closed.
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(leftMarker.data()),
                                  static_cast<QCPAbstractItem*>(rightMarker.data()),
                                  static_cast<QCPAbstractItem*>(decayLine.data())})
        if (item && item->parentPlot())
            item->parentPlot()->removeItem(item);
}

void SlopeLabelWindow::createUI()
{
    QCPGraph* curve = getGraph();
    curveName_label = new QLabel(QStringLiteral("CurveName: "), this);
    // A curve name containing markup is shown as written.
    curveName_label->setTextFormat(Qt::PlainText);
    curveName_label->setText(curve ? curve->name() : QString());

    // After the base connections, so the line has moved when the result is
    // read; before the rows, whose boundaries come on at once and are read.
    connect(leftBoundary_input, &QLineEdit::editingFinished, this, &SlopeLabelWindow::renewRealTimeResultLabel);
    connect(rightBoundary_input, &QLineEdit::editingFinished, this, &SlopeLabelWindow::renewRealTimeResultLabel);
    layOutRangeMarkerRows(curveName_label, true, curve);
}

const CurveInfo& SlopeLabelWindow::curveInfo()
{
    // Pointed at the current curve on each call, so the statistics do not stay with an earlier
    // one. Use this instead of m_curveInfo directly.
    m_curveInfo.setGraph(getGraph());
    return m_curveInfo;
}

QString SlopeLabelWindow::unitText() const
{
    return host()->chartItems().depthUnit()->getUnit(QString());
}

// --- Markers ---

void SlopeLabelWindow::createDecayMarkers()
{
    QCPGraph* curve = getGraph();
    // The limits are wide enough to take in the whole curve, so the markers start at its two ends.
    // The first entry is used as the left end, the second as the right.
    const QList<QCPGraphData> ends = curveInfo().statistics().getDataListBetween(-1e20, 1e20);
    if (!curve || ends.isEmpty())
        return;
    leftMarker = host()->chartItems().addMarker(ends[0].key, curve);
    rightMarker = host()->chartItems().addMarker(ends[1].key, curve);
    decayLine =
        host()->chartItems().addLine(ends[0].key, ends[0].value, ends[1].key, ends[1].value, curve);
}

void SlopeLabelWindow::renewDecayMarkers(double left, double right)
{
    const QList<QCPGraphData> ends = curveInfo().statistics().getDataListBetween(left, right);
    // Only moves what createDecayMarkers made. Without data in the range, or without the items,
    // the chart stays as it is.
    if (ends.isEmpty() || !leftMarker || !rightMarker || !decayLine)
        return;
    leftMarker->setGraphKey(ends[0].key);
    rightMarker->setGraphKey(ends[1].key);
    // The line ends on the same data points as the markers, not on the typed boundaries, which may
    // fall between points.
    decayLine->start->setCoords(ends[0].key, ends[0].value);
    decayLine->end->setCoords(ends[1].key, ends[1].value);
    replot();
}

void SlopeLabelWindow::removeDecayMarkers()
{
    for (QCPAbstractItem* item : {static_cast<QCPAbstractItem*>(leftMarker.data()),
                                  static_cast<QCPAbstractItem*>(rightMarker.data()),
                                  static_cast<QCPAbstractItem*>(decayLine.data())})
        host()->chartItems().removeItem(item);
    // With the pointers cleared, a late renewDecayMarkers returns early and the destructor finds
    // nothing left to remove.
    leftMarker = nullptr;
    rightMarker = nullptr;
    decayLine = nullptr;
}

void SlopeLabelWindow::renewRealTimeResultLabel()
{
    const double left = getLeftBoundaryPos();
    const double right = getRightBoudaryPos();
    // Both steps use the boundaries read once above, so the marks and the text describe the same
    // range.
    renewDecayMarkers(left, right);
    realTimeResultLabel->setText(
        curveInfo().statistics().getDecayLengthString(left, right, unitText()));
}

// --- The label ---

QString SlopeLabelWindow::getLabelText()
{
    const double left = getLeftBoundaryPos();
    const double right = getRightBoudaryPos();
    const QString unit = unitText();
    QCPGraph* curve = getGraph();
    // For curve B-1 from 10 to 50 in nm the first line is "B-1 (10.000 ~ 50.000nm)", followed by
    // the decay length.
    return (curve ? curve->name() : QString()) + QStringLiteral(" (") +
           QString::number(left, 'f', 3) + QStringLiteral(" ~ ") + QString::number(right, 'f', 3) +
           unit + QStringLiteral(")\n") +
           curveInfo().statistics().getDecayLengthString(left, right, unit) + QStringLiteral("\n");
}

void SlopeLabelWindow::getLabelPosition(double* x, double* y)
{
    // A range from 10 to 50 puts the label at 30. If either end lies outside -50000 to 50000, the
    // centre of the x axis is used, so that the label does not land far off the chart.
    const double left = getLeftBoundaryPos();
    const double right = getRightBoudaryPos();
    *x = (left >= -50000 && right <= 50000) ? (left + right) / 2 : host()->chartItems().xCenter();
    QCPGraph* curve = getGraph();
    const double value = host()->curveSet().nearestPoint(curve, *x).value;
    // A decade above the curve on Y1, ten units above it elsewhere.
    *y = (curve && host()->curveSet().isOnY1(curve)) ? value * 10 : value + 10;
}

void SlopeLabelWindow::styleAndPlace(CurveInfoLabel* label, QCPGraph* curve)
{
    // The curve is used unchecked for its axes, so both callers ask warnCurveGone first.
    double x = 0;
    double y = 0;
    getLabelPosition(&x, &y);
    label->setColor(getPreviewColor());
    label->setFontSize(getFontSizeInput());
    label->setAxes(curve->keyAxis(), curve->valueAxis());
    label->setCoords(x, y);
}

void SlopeLabelWindow::addLabelButton_clicked()
{
    AnalyzeWindow::addLabelButton_clicked();
    QCPGraph* curve = getGraph();
    LabelManager* manager = host()->chartItems().labels();
    // Checked before the label is created, so a vanished curve leaves no half-styled label behind
    // and the window stays open.
    if (warnCurveGone(curve) || !manager)
        return;
    CurveInfoLabel* label = manager->createCurveInfoLabel(getLabelText(), QStringLiteral("slopeAnalysisLabel"));
    styleAndPlace(label, curve);
    replot();
    // Closing comes last, after everything that still needs the window's inputs.
    frame()->close();
}

void SlopeLabelWindow::setFineTuningInterface_forLabel(Label* label)
{
    // Labels of other kinds are ignored and the window stays in its adding mode.
    if (auto* curveInfoLabel = qobject_cast<CurveInfoLabel*>(label))
        setFineTuningInterface_forLabel(curveInfoLabel);
}

void SlopeLabelWindow::setFineTuningInterface_forLabel(CurveInfoLabel* label)
{
    if (!label)
        return;
    switchToReplacing(label, QStringLiteral("Replace Label"));
    // Kept for replaceLabelButton_clicked, which writes the new result into it.
    editedLabel = label;
}

void SlopeLabelWindow::replaceLabelButton_clicked()
{
    qCDebug(lcTrace) << "void SlopeLabelWindow::replaceLabelButton_clicked() { START";
    CurveInfoLabel* label = editedLabel.data();
    QCPGraph* curve = getGraph();
    // The label can be deleted while the window is open, so it is tested again at the click.
    if (warnLabelGone(label) || warnCurveGone(curve))
        return;
    label->setText(getLabelText());
    // The existing label object is kept, but its position is computed anew, so it moves to the
    // middle of the present range.
    styleAndPlace(label, curve);
    replot();
    qCDebug(lcTrace) << "void SlopeLabelWindow::replaceLabelButton_clicked() { END";
    frame()->close();
}

void SlopeLabelWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    // Done on closing and not left to the destructor, so the marks do not stay on the chart while
    // the closed window still exists.
    removeDecayMarkers();
}

int SlopeLabelWindow::dragPlace(DragMoment) const
{
    // The answer depends on the edition alone; the drag moment is not looked at, and a missing
    // host gives NoDragPlace.
    return host() && host()->home().edition() == cCustomer ? 110 : NoDragPlace;
}

void SlopeLabelWindow::followDragStep()
{
    // The boundaries are renewed first, since the result label reads them.
    renewBoundariesInput_byMouseDragging();
    renewRealTimeResultLabel();
}

/*
 * Runs math mode on the selected curves. Switching on draws the range and level lines, fills the
 * controls from the clicked curve and saves a copy of each selected curve's points. Later changes
 * of count, noise, smoothing or pitch resample from those copies, so successive settings do not
 * pile up. The background adjustment measures the copy but rewrites the points the curve has now,
 * so a later resample replaces its result. Switching off remembers where the lines stood, resets
 * the controls and clears the copies, while the curves keep their last computed points.
 */
#include "rework/mathpanel.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "interaction/referencelineset.h"
#include "numerics/background.h"
#include "numerics/curvepoints.h"
#include "numerics/mathmode.h"
#include "numerics/smath.h"
#include "platform/debugchannel.h"
#include "platform/randomsource.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/mathpanelhost.h"

namespace {
const QColor rangeLineColor(0, 204, 255);
const QString enableText = QStringLiteral("Enable Math");
const QString disableText = QStringLiteral("Disable Math");

QString pitchText(double pitch)
{
    return QString::number(pitch, 'f', 2);
}

// Outside the visible range, a position on a limit included.
bool outside(double pos, const QCPRange& range)
{
    return pos <= range.lower || range.upper <= pos;
}

void deselectLine(QCPGraph* line)
{
    if (line)
        line->setSelection(QCPDataSelection());
}

// A missing line and a line without points both give the fallback, which lets the background
// adjustment run without a level line.
double firstValueOr(QCPGraph* line, double none)
{
    return line && !line->data()->isEmpty() ? line->data()->constBegin()->value : none;
}
} // namespace

MathPanel::MathPanel(TessalinePlot* plot, MathPanelControls controls, CurveStore& curves,
                     CurveAttributeStore& attributes, ReferenceLineSet& lines,
                     std::unique_ptr<MathPanelHost> host)
    : m_plot(plot), m_controls(controls), m_curves(curves), m_attributes(attributes),
      m_lines(lines), m_host(std::move(host))
{
}

// Defined here, where MathPanelHost is a complete type, as the unique_ptr needs in order to delete
// it.
MathPanel::~MathPanel() = default;

bool MathPanel::isOn() const
{
    // The mode is read off the button's caption, so whatever changes that text changes the mode;
    // setPanelOn writes both captions.
    return m_controls.enable->text() != enableText;
}

// The level of math mode's background line in Y1 coordinates.
double MathPanel::backgroundLineY1Level(const QCPGraph* line) const
{
    double level = line->data()->isEmpty() ? std::nan("") : line->data()->constBegin()->value;
    // The name prefix tells which axis the line's value belongs to. Bringing a Y2 value over to Y1
    // lets the level be remembered and redrawn on either axis.
    if (line->name().startsWith(QLatin1String("`HorizonY2"))) {
        const QCPRange y1 = m_plot->yAxis->range();
        const QCPRange y2 = m_plot->yAxis2->range();
        level = SMath::get_LogInterpolation_xPos(level, y1.lower, y1.upper, y2.lower, y2.upper);
    }
    return level;
}

// Math mode's background level line for the curve worked on, made unremovable
// by the caller; null for a curve on the third axis.
QCPGraph* MathPanel::createBackgroundLevelLine(const QCPGraph* curve, double y1Level,
                                               const QColor& color)
{
    // Axis 0 stands for a missing curve as well as for one on neither Y axis, so callers have to
    // cope with getting no line.
    int axis = 0;
    if (curve && curve->valueAxis() == m_plot->yAxis)
        axis = 1;
    else if (curve && curve->valueAxis() == m_plot->yAxis2)
        axis = 2;
    const QCPRange y1 = m_plot->yAxis->range();
    const QCPRange y2 = m_plot->yAxis2->range();
    const MathMode::LevelLine line = MathMode::backgroundLevelLine(
        y1Level, axis, {y1.lower, y1.upper, m_host->middleOf(m_plot->yAxis)},
        {y2.lower, y2.upper, m_host->middleOf(m_plot->yAxis2)});
    if (line.axis == 0) {
        qCDebug(lcTrace) << "Y3 not use horizon";
        return nullptr;
    }
    return m_lines.drawAt(line.level,
                          line.axis == 1 ? QStringLiteral("horizon") : QStringLiteral("horizonY2"),
                          color);
}

void MathPanel::setPanelOn(bool on)
{
    m_controls.enable->setText(on ? disableText : enableText);
    m_controls.active->setVisible(true);
    m_controls.active->setText(on ? QStringLiteral("Operation On")
                                  : QStringLiteral("Operation Off"));
    m_controls.operations->setEnabled(on);
}

void MathPanel::noteChange(const QString& setting, double recordedValue)
{
    // Only the call that finds the counter at 0 pushes a snapshot; later ones just raise it, so a
    // run of changes shares one undo step until the counter is set back.
    if (mathUndoNoteCount++ == 0)
        m_host->pushSnapshot(QStringLiteral("selected curves | before [Math Operation] -> [") +
                             setting + QStringLiteral("] from ") +
                             QString::number(recordedValue, 'g', 6));
}

// --- The enable button and the two states ---

void MathPanel::enableClicked()
{
    if (m_curves.selectedCurves().isEmpty()) {
        m_host->warn(QStringLiteral("Please select curve before enable math operation :) "));
        return;
    }
    if (!isOn()) {
        switchOn();
        return;
    }
    // switchOff declines while one of these lines is selected or while the recorded name equals
    // the last legend click. Clearing both first removes those grounds when the button itself is
    // pressed.
    adjustBG_recordLegendClickedGraphName.clear();
    for (QCPGraph* line : {m_lines.adjustBackgroundLineLeft, m_lines.adjustBackgroundLineRight,
                           m_lines.adjustBackgroundLineHorizon, m_lines.intervalLineLeft,
                           m_lines.intervalLineRight, m_lines.intervalLineLevel})
        deselectLine(line);
    switchOff();
    m_host->deselectAll();
}

void MathPanel::switchOn()
{
    const QCPRange x = m_plot->xAxis->range();
    QCPGraph* g = m_host->legendClickedCurve();

    // A remembered position is reused only if it lies strictly inside the visible range. Otherwise
    // the lines go to the quarter points: on a range of 0 to 100, left becomes (50 + 0) / 2 = 25
    // and right (100 + 50) / 2 = 75.
    double left = m_lines.adjustBackgroundLineLeftPos;
    if (outside(left, x))
        left = (x.center() + x.lower) / 2;
    double right = m_lines.adjustBackgroundLineRightPos;
    if (outside(right, x))
        right = (x.upper + x.center()) / 2;
    m_lines.adjustBackgroundLineLeft =
        m_lines.drawAt(left, QStringLiteral("vertical"), rangeLineColor);
    m_lines.adjustBackgroundLineRight =
        m_lines.drawAt(right, QStringLiteral("vertical"), rangeLineColor);

    m_lines.adjustBackgroundLineHorizon =
        createBackgroundLevelLine(g, m_lines.adjustBackgroundLineHorizonLevel, rangeLineColor);
    for (QCPGraph* line : {m_lines.adjustBackgroundLineLeft, m_lines.adjustBackgroundLineRight,
                           m_lines.adjustBackgroundLineHorizon})
        m_lines.makeUnRemovable(line);

    adjustBG_recordLegendClickedGraphName = g ? g->name() : QString();
    const bool curveClicked = g && !m_lines.isReferenceLine(g->name());
    // Pitch is the span divided by the gaps between points, so 101 points over 50 units give 50 /
    // 100 = 0.5. A single point has no gap and would divide by zero.
    if (curveClicked && g->dataCount() > 1) {
        const double pitch = m_host->keySpan(g) / (g->dataCount() - 1);
        m_controls.values[3]->setValue(pitch);
        m_controls.pitchText->setText(pitchText(pitch));
    }
    // The order matters here. The pitch box is set while the mode still reads as off, so
    // pitchChanged stops before deriving a count from it. The copies are taken only after the
    // remaining boxes are filled, so filling them does not resample the new copies.
    setPanelOn(true);
    if (curveClicked) {
        m_controls.values[0]->setValue(g->dataCount());
        m_controls.values[1]->setValue(120);
        m_controls.values[2]->setValue(0);
        m_controls.backgroundLayer->setValue(5);
        m_host->showCurveInfo(g);
    }
    // The copies keep the points as they are on entry. They also mark which curves belong to the
    // mode: legendClicked and reselectCopiedCurves both go by the presence of a copy.
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    for (QCPGraph* graph : selected)
        m_attributes.setMathModeCopy(graph, graphPoints(graph));
    // A pitch is turned into a point count through the span of one curve, so the pitch controls
    // are shown only when exactly one is selected.
    if (selected.size() == 1)
        setPitchShown(true);
}

// A call does not necessarily end the mode: with both range lines present, the checks below can
// return early and leave everything in place. If either range line is missing, the checks and the
// line clean-up are skipped and just the controls and copies are reset.
void MathPanel::switchOff()
{
    if (m_lines.adjustBackgroundLineLeft && m_lines.adjustBackgroundLineRight) {
        const auto isSelected = [](QCPGraph* line) { return line && line->selected(); };
        if (isSelected(m_lines.adjustBackgroundLineLeft) ||
            isSelected(m_lines.adjustBackgroundLineRight) ||
            isSelected(m_lines.adjustBackgroundLineHorizon)) {
            qCDebug(lcTrace) << "return because adjustBackgroundLine is selected";
            return;
        }
        if (m_controls.referenceInterval->isChecked() && m_lines.intervalLineLeft &&
            m_lines.intervalLineRight &&
            (isSelected(m_lines.intervalLineLeft) || isSelected(m_lines.intervalLineRight) ||
             isSelected(m_lines.intervalLineLevel))) {
            qCDebug(lcTrace) << "return because adjustReferenceintervalLine is selected";
            return;
        }
        bool curveSelected = false;
        for (QCPGraph* graph : m_curves.selectedCurves())
            curveSelected = curveSelected || !m_lines.isReferenceLine(graph->name());
        // The last legend click named the curve already being worked on, so the mode stays on.
        if (curveSelected && !adjustBG_legendClickedCurveName.isEmpty() &&
            adjustBG_legendClickedCurveName == adjustBG_recordLegendClickedGraphName) {
            qCDebug(lcTrace)
                << "return because currentClickedName == adjustBG_recordLegendClickedGraphName";
            return;
        }
        // legendClicked empties this name at every call and fills it only for a left click on a
        // curve's item. An empty name with a curve still selected therefore does not count as
        // leaving the mode.
        if (curveSelected && adjustBG_legendClickedCurveName.isEmpty() &&
            m_controls.enable->text() == disableText) {
            qCDebug(lcTrace) << "return because enable Math is open";
            return;
        }

        // Its toggle handler removes the reference-interval lines.
        m_controls.referenceInterval->setChecked(false);
        // Positions and level must be read before the lines are dropped below; switchOn starts
        // from them the next time.
        m_lines.adjustBackgroundLineLeftPos =
            m_lines.adjustBackgroundLineLeft->data()->constBegin()->key;
        m_lines.adjustBackgroundLineRightPos =
            m_lines.adjustBackgroundLineRight->data()->constBegin()->key;
        if (QCPGraph* h = m_lines.adjustBackgroundLineHorizon)
            m_lines.adjustBackgroundLineHorizonLevel = backgroundLineY1Level(h);
        // The loop goes over the addresses of the members so that setting null clears the members
        // themselves, which switchOff and adjustBackground test to see whether the lines exist.
        for (QPointer<QCPGraph>* line :
             {&m_lines.adjustBackgroundLineLeft, &m_lines.adjustBackgroundLineRight,
              &m_lines.adjustBackgroundLineHorizon}) {
            if (!*line)
                continue;
            // If the line about to go is the clicked curve, the click moves to the legend's first
            // graph beforehand, so the host is not left holding a dropped line.
            if (m_host->legendClickedCurve() == *line)
                m_host->setLegendClickedCurve(m_curves.legendFirstGraph());
            m_lines.dropUnRemovable(*line);
            *line = nullptr;
        }
    }
    // The mode goes off before the boxes are reset. With it still on, the value of 500 could
    // resample the curves; now apply returns at once and they keep their last result.
    setPanelOn(false);
    m_controls.values[0]->setValue(500);
    m_controls.values[1]->setValue(120);
    m_controls.values[2]->setValue(0);
    m_controls.values[3]->setValue(10);
    m_controls.pitchText->setText(QStringLiteral("10.00"));
    m_controls.backgroundLayer->setValue(0);
    setPitchShown(false);
    m_attributes.clearMathModeCopies();
}

// --- The legend click in math mode ---

void MathPanel::legendClicked(QCPAbstractLegendItem* item, QMouseEvent* event)
{
    // Cleared before the checks, so a click that is not a left click on a curve leaves an empty
    // name for switchOff to see.
    adjustBG_legendClickedCurveName.clear();
    if (!event || event->button() != Qt::LeftButton || !m_controls.enable->isEnabled())
        return;
    QCPGraph* clicked = m_host->curveOfLegendItem(item);
    if (!clicked)
        return;
    adjustBG_legendClickedCurveName = clicked->name();
    const QString before = adjustBG_recordLegendClickedGraphName_BEFORE;
    qCDebug(lcTrace) << "LEFT Button itemClickedGraph: " << clicked->name();
    qCDebug(lcTrace) << " adjustBG_recordLegendClickedGraphName_BEFORE: " << before;
    const QList<QCPGraph*> copied = m_attributes.mathModeGraphs();
    qCDebug(lcTrace) << "math-mode copies: " << copied.size();
    if (copied.isEmpty() || clicked->name() == before)
        return;
    for (QCPGraph* copiedCurve : copied) {
        // The stored pointer is looked up in the curve store first, and a curve no longer found
        // there is skipped before its name is read.
        const QCPGraph* curve = m_curves.find(copiedCurve);
        if (!curve || m_lines.isReferenceLine(curve->name()) || curve->name() != clicked->name())
            continue;
        adjustBG_recordLegendClickedGraphName = clicked->name();
        // The background level moves onto the clicked curve's axis.
        if (QCPGraph* line = m_lines.adjustBackgroundLineHorizon) {
            // Level and colour are taken from the old line before it is dropped. The new line can
            // be null when the clicked curve is on neither Y axis; the background adjustment then
            // runs without an upper level.
            const double level = backgroundLineY1Level(line);
            const QColor color = line->pen().color();
            QCPGraph* worked = m_curves.find(m_host->legendClickedCurve());
            m_lines.dropUnRemovable(line);
            m_lines.adjustBackgroundLineHorizon = createBackgroundLevelLine(worked, level, color);
            if (m_lines.adjustBackgroundLineHorizon)
                m_lines.makeUnRemovable(m_lines.adjustBackgroundLineHorizon);
        }
        return;
    }
    // Getting here means no copied curve bears the clicked name, so the click went outside the
    // curves the mode was switched on for. switchOff may still decline, for instance while a range
    // line is selected.
    m_host->warn(
        QStringLiteral("In Math Operation Mode: You Cannnot choose curve of another group \n") +
        QStringLiteral("Quiting Math Operation Mode..."));
    switchOff();
    m_host->deselectAll();
}

// --- Recomputing ---

void MathPanel::apply()
{
    if (!isOn())
        return;
    resample(m_controls.values[0]->value(), m_controls.values[1]->value(),
             m_controls.values[2]->value());
}

void MathPanel::resample(double newCount, double noiseFigure, double smoothPasses)
{
    MathMode::Settings settings;
    settings.newCount = newCount;
    settings.noiseFigure = noiseFigure;
    settings.smoothPasses = smoothPasses;
    settings.logScale = m_host->firstValueAxisLogarithmic();
    settings.keepSavedKeys = !m_controls.addPoints->isChecked();
    const auto draw = [] { return RandomSource::instance().draw(); };
    for (QCPGraph* graph : m_curves.selectedCurves()) {
        if (m_attributes.isProtected(graph))
            continue;
        const QVector<QCPGraphData> saved = m_attributes.mathModeCopy(graph);
        // Copies of four points or fewer are left alone, an empty copy included.
        if (saved.size() <= 4)
            continue;
        QVector<double> keys(saved.size()), values(saved.size());
        for (int i = 0; i < saved.size(); ++i) {
            keys[i] = saved[i].key;
            values[i] = saved[i].value;
        }
        const MathMode::Result result = MathMode::resample(keys, values, settings, draw);
        if (!result.ok) {
            qCDebug(lcTrace) << "math operation left" << graph->name() << "unchanged";
            continue;
        }
        // Each curve overwrites this text, so after a run over several curves it shows the step of
        // the last one computed.
        m_controls.pitchText->setText(pitchText(result.step));
        // Positions snapped onto one saved key stay separate points.
        QVector<QCPGraphData> points(result.keys.size());
        for (int m = 0; m < points.size(); ++m)
            points[m] = QCPGraphData(result.keys[m], result.values[m]);
        // The container sorts the points itself unless told they are in order, and its searches by
        // key rely on that order. The flag is therefore measured from the result; equal
        // neighbouring keys still count as sorted.
        const bool sorted = std::is_sorted(result.keys.cbegin(), result.keys.cend());
        graph->data()->set(points, sorted);
    }
    // A queued replot lets several requests in one pass of the event loop end in a single drawing,
    // which keeps a slider drag responsive.
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// --- The panel's controls ---

void MathPanel::recordSettings()
{
    // noteChange quotes these as the values a change started from, so they have to be recorded
    // before the boxes change.
    recordedMathPoints = m_controls.values[0]->value();
    recordedMathNoise = m_controls.values[1]->value();
    recordedMathSmooth = m_controls.values[2]->value();
}

void MathPanel::setPitchShown(bool shown)
{
    // The casts give the braced list a single element type, since the controls are of different
    // widget classes.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_controls.pitchLabel),
          static_cast<QWidget*>(m_controls.sliders[3]), static_cast<QWidget*>(m_controls.values[3]),
          static_cast<QWidget*>(m_controls.pitchText)})
        widget->setVisible(shown);
}

void MathPanel::showAddPointsBoxAsChecked()
{
    // Only the visibility changes; a hidden box keeps its check mark, and resample goes on reading
    // it.
    m_controls.addPoints->setVisible(m_controls.addPointsShown->isChecked());
}

bool MathPanel::isOutside(double pos, const QCPAxis* axis) const
{
    return outside(pos, axis->range());
}

void MathPanel::sliderMoved(int param, int value)
{
    // The pitch slider counts in hundredths, so 250 sets the box to 2.5. While the guard is up,
    // pitchChanged leaves this slider alone and the change of count it causes does not start a
    // recomputation of its own.
    if (param == 4) {
        if (pointPitchGuard)
            return;
        pointPitchGuard = true;
        m_controls.values[3]->setValue(value / 100.0);
        pointPitchGuard = false;
        return;
    }
    // The count slider is being moved to follow a new pitch, so its position must not be written
    // back to the count box.
    if (param == 1 && pointPitchGuard)
        return;
    m_controls.values[param - 1]->setValue(value);
}

void MathPanel::valueChanged(int param, double value)
{
    QSlider* slider = m_controls.sliders[qBound(1, param, 3) - 1];
    if (param == 1) {
        noteChange(QStringLiteral("Change Points Number"), recordedMathPoints);
        const int c = int(value);
        // A slider clamps its value to its range, so the range is widened before the value is set.
        // A count of 1000 above the maximum raises it to 2200, and one of 100 below the minimum
        // lowers that to 50.
        if (slider->maximum() < c)
            slider->setMaximum(int(value * 2.2));
        if (c < slider->minimum())
            slider->setMinimum(int(value * 0.5));
        // The change comes from the pitch slider: pitchChanged sets the count slider and calls
        // apply itself, so going on here would compute the same result twice.
        if (pointPitchGuard)
            return;
    } else if (param == 2) {
        noteChange(QStringLiteral("Change Noise Figure"), recordedMathNoise);
    } else {
        noteChange(QStringLiteral("Change Smooth Iterations"), recordedMathSmooth);
    }
    slider->setValue(int(value));
    apply();
    m_host->showClickedCurveInfo();
}

void MathPanel::pitchChanged(double value)
{
    // Rounding to the nearest hundredth is needed because the product can fall just short: 0.29 *
    // 100 is slightly below 29 in floating point and would be cut to 28.
    const int c = int(std::floor(value * 100 + 0.5));
    QSlider* slider = m_controls.sliders[3];
    if (slider->maximum() < c)
        slider->setMaximum(int(c * 2.2));
    // Moving the slider would come back through sliderMoved and overwrite the box with a value
    // rounded to hundredths. If the guard is already up, the slider started the change and stands
    // where it should.
    if (!pointPitchGuard) {
        pointPitchGuard = true;
        slider->setValue(c);
        pointPitchGuard = false;
    }
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (!isOn() || selected.size() != 1)
        return;
    // Rounding the gaps up keeps the real pitch from exceeding the one asked for, and the extra 1
    // counts the end point. A span of 50 at pitch 0.3 gives 167 gaps, so 168 points about 0.2994
    // apart.
    const double points = std::ceil(m_host->keySpan(selected.first()) / value) + 1;
    m_controls.values[0]->setValue(points);
    m_controls.sliders[0]->setValue(int(points));
    apply();
    m_host->showClickedCurveInfo();
}

void MathPanel::sliderPressed(int param)
{
    static const char* const names[] = {"points", "noise", "smooth", "pitch"};
    qCDebug(lcTrace).noquote() << QString::fromLatin1(names[qBound(1, param, 4) - 1]) +
                                      QStringLiteral(" slider pressed");
    reselectCopiedCurves();
}

// resample works on whatever is selected, so the curves with a copy and their legend items are
// selected again before a slider or the background button acts. The clicked curve is then restored
// from the recorded name, or set to none if nothing was recorded.
void MathPanel::reselectCopiedCurves()
{
    for (QCPGraph* graph : m_curves.graphs()) {
        if (!m_attributes.hasMathModeCopy(graph) || m_lines.isReferenceLine(graph->name()))
            continue;
        m_host->markSelected(graph, true);
        if (QCPPlottableLegendItem* item = m_plot->legend->itemWithPlottable(graph))
            item->setSelected(true);
    }
    m_host->setLegendClickedCurve(adjustBG_recordLegendClickedGraphName.isEmpty()
                                      ? nullptr
                                      : m_curves.find(adjustBG_recordLegendClickedGraphName));
}

// --- "Adjust BG" ---

void MathPanel::adjustBackground()
{
    reselectCopiedCurves();
    if (!m_lines.adjustBackgroundLineLeft || !m_lines.adjustBackgroundLineRight)
        return; // the panel is only enabled with the range lines; guard anyway
    const double a = firstKey(m_lines.adjustBackgroundLineLeft);
    const double b = firstKey(m_lines.adjustBackgroundLineRight);
    // Either line may stand to the right of the other, so the limits are ordered by key and not by
    // which line is called left.
    const double left = qMin(a, b), right = qMax(a, b);
    const double top = firstValueOr(m_lines.adjustBackgroundLineHorizon, Background::noTop);
    // By default the background is measured in the same range that is replaced. With the reference
    // box checked and both interval lines present, it is measured between those lines and under
    // their own level instead.
    double left2 = left, right2 = right, top2 = top;
    if (m_controls.referenceInterval->isChecked() && m_lines.intervalLineLeft &&
        m_lines.intervalLineRight) {
        const double c = firstKey(m_lines.intervalLineLeft);
        const double d = firstKey(m_lines.intervalLineRight);
        left2 = qMin(c, d);
        right2 = qMax(c, d);
        top2 = firstValueOr(m_lines.intervalLineLevel, Background::noTop);
    }
    adjustCurveBackground(left, right, top, left2, right2, top2, m_host->legendClickedCurve());
}

// The first three limits bound the points to be replaced, the second three the points the
// background is measured from. A null curve means the clicked one, and nothing happens if there is
// none either.
void MathPanel::adjustCurveBackground(double leftBoundary, double rightBoundary, double topBoundary,
                                      double leftBoundary2, double rightBoundary2,
                                      double topBoundary2, QCPGraph* curve)
{
    if (!curve)
        curve = m_host->legendClickedCurve();
    if (!curve)
        return;
    qCDebug(lcTrace) << "adjust background of" << curve->name();
    const QVector<QCPGraphData> saved = m_attributes.mathModeCopy(curve);
    QVector<double> savedKeys, savedValues;
    for (const QCPGraphData& point : saved) {
        savedKeys << point.key;
        savedValues << point.value;
    }
    // Measuring the saved copy and not the current points means that a second press does not take
    // its statistics from values the first one already replaced.
    const Background::Statistics statistics =
        Background::statistics(savedKeys, savedValues, leftBoundary2, rightBoundary2, topBoundary2,
                               m_controls.backgroundLayer->value());

    const NumericPoints points = curvePoints(curve);
    QVector<double> keys = keysOf(points);
    QVector<double> values = valuesOf(points);
    // replace edits both arrays in place, and the curve itself changes only when they are handed
    // to setGraphData.
    Background::replace(keys, values, leftBoundary, rightBoundary, topBoundary, statistics,
                        [] { return RandomSource::instance().draw(); });
    setGraphData(curve, keys, values);
    qCDebug(lcTrace) << "adjust background done";
    m_host->redraw();
}

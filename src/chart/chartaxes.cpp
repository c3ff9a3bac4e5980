/*
 * Keeps the chart's axes, their range fields, locks and looks in step, and moves curves between
 * the value axes. Range changes reach the fields through the rangeChanged connections or
 * alignRangeFields, while typed text goes the other way through applyRangeEdit. Both directions
 * share the record of last written texts, which lets an untouched field keep its exact bound. The
 * third axis is null until makeThirdAxis has run, so code that may meet it earlier tests for it.
 * What concerns the window, such as redraws, undo notes and selection, goes through the host.
 */
#include "chart/chartaxes.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <algorithm>
#include <cmath>

#include "chart/axisrangemath.h"
#include "chart/axisrangetext.h"
#include "chart/chartaxeshost.h"
#include "chart/curvestore.h"
#include "chart/legendplacement.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "numerics/smath.h"
#include "platform/fonts.h"
#include "platform/usercharacter.h"
#include "plot/graphdata.h"
#include "plot/tessalineaxisticker.h"
#include "plot/tessalineplot.h"

namespace {
// The button's caption is the lock state itself: it names what a click would do, so an unlocked
// axis shows "Lock". toggleLock and updateDragAndZoomAxes compare against these texts.
const QString kUnlocked = QStringLiteral("Lock");
const QString kLocked = QStringLiteral("Unlock");
// Indexed by Axis, so the order must stay X, Y1, Y2, Y3.
const QString kAxisNames[4] = {QStringLiteral("X"), QStringLiteral("Y1"), QStringLiteral("Y2"),
                               QStringLiteral("Y3")};
const QColor kY1LegendTextColor(0, 0, 0, 255);


// An action emits toggled only when its mark really changes, so actions already in the wanted
// state run no handler.
void setAllChecked(std::initializer_list<QAction*> actions, bool checked)
{
    for (QAction* action : actions)
        action->setChecked(checked);
}
} // namespace

ChartAxes::ChartAxes(TessalinePlot* plot, AxisControls controls, CurveStore& curves,
                     const ReferenceLineSet& lines, InteractionState& interaction,
                     std::unique_ptr<ChartAxesHost> host)
    : m_plot(plot), m_controls(std::move(controls)), m_curves(curves), m_lines(lines),
      m_interaction(interaction), m_host(std::move(host))
{
    // Y3 is not followed yet because it does not exist; makeThirdAxis connects it.
    for (Axis which : {X, Y1, Y2})
        followRange(which);
}

ChartAxes::~ChartAxes() = default;

// --- Set-up ---

void ChartAxes::setUpChart(const QFont& windowFont)
{
    TessalinePlot* plot = m_plot;
    plot->setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iMultiSelect
                          | QCP::iSelectPlottables | QCP::iSelectLegend);
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->yAxis2})
        TessalineAxisTicker::of(axis);
    plot->xAxis->setLabel(QStringLiteral("Horizontal Axis (nm)"));
    plot->xAxis->setRange(1, 100000);
    plot->yAxis->setLabel(QStringLiteral("Vertical Axis"));
    // A log scale cannot cross zero: when Y1 goes to log mode, QCustomPlot cuts this range down to
    // its positive part.
    plot->yAxis->setRange(-8, 8);
    plot->yAxis2->setRange(0.001, 1e22);
    m_controls.logMode[Y1]->setChecked(true);
    m_controls.logMode[Y2]->setChecked(true);
    m_controls.logMode[Y3]->setChecked(true);
    plot->legend->setVisible(true);
    plot->yAxis2->setVisible(true);
    QFont legendFont = windowFont;
    legendFont.setPointSize(LegendPlacement::normalPointSize);
    plot->legend->setFont(legendFont);
    // The same font for selected entries keeps an entry's size unchanged when it is clicked.
    plot->legend->setSelectedFont(legendFont);
    // Clicks select single entries, not the legend box as a whole.
    plot->legend->setSelectableParts(QCPLegend::spItems);
    // Inserted directly above "main", the layer draws over the curves there but still under the
    // axes and the legend.
    plot->addLayer(QStringLiteral("TopLayer"), plot->layer(QStringLiteral("main")),
                   QCustomPlot::limAbove);
}

// Carries range changes, whether from dragging, zooming or code, back into the axis's two fields.
// The connection uses m_rangeFollower as its context, so it ends when that member is destroyed.
void ChartAxes::followRange(Axis which)
{
    QCPAxis* a = axis(which);
    if (!a)
        return;
    // A scale switch alone keeps what the fields show, and a bound that did
    // not change keeps its field: a typed bound waiting for its own handler
    // (the other bound applied first) is not written over.
    QObject::connect(a, qOverload<const QCPRange&, const QCPRange&>(&QCPAxis::rangeChanged),
                     &m_rangeFollower, [this, which](const QCPRange& now, const QCPRange& before) {
                         const QCPAxis* changed = axis(which);
                         // The scale is read when the signal arrives, since the log mode may have
                         // changed after the connection was made.
                         const bool logScale = isLogScaleAxis(changed);
                         // Going from 0..10 to 0..20 rewrites the upper field only; a drag that
                         // shifts both bounds rewrites both.
                         if (now.upper != before.upper)
                             showBound(m_controls.rangeMax[which], now.upper, logScale);
                         if (now.lower != before.lower)
                             showBound(m_controls.rangeMin[which], now.lower, logScale);
                     });
}

// Adds Y3 at the right of the axis rect, in log mode from the start. Later calls return at once,
// so there is one third axis at most.
void ChartAxes::makeThirdAxis()
{
    if (m_thirdAxis)
        return;
    QCPAxis* axis = m_plot->axisRect()->addAxis(QCPAxis::atRight);
    axis->setTickLabelColor(QColor(QStringLiteral("#000000")));
    axis->setRange(1, 1000000);
    // Set here because the setLogScale call below is told to leave the tick step mode alone.
    TessalineAxisTicker::of(axis)->autoTickStep = false;
    setLogScale(axis, true, false, QStringLiteral("Y3 Axis Resistivity(Ohm-cm)"));
    // Must be assigned before followRange and alignRangeFields, which look the axis up through
    // axis(Y3) and skip it while it is null.
    m_thirdAxis = axis;
    followRange(Y3);
    // The Y3 fields show the starting exponents, and the new axis joins the
    // drag and zoom axes.
    alignRangeFields();
    m_host->redraw();
}

// Needs makeThirdAxis first, as showThirdAxis does nothing without the axis. putOnY3 can still
// bring the axis back after this.
void ChartAxes::startHidingThirdAxis()
{
    showThirdAxis(false);
    m_controls.showThirdAxis->hide();
}

void ChartAxes::startWithGrid()
{
    m_controls.gridLine->setChecked(true);
    // Called directly because setChecked emits nothing when the action was checked already.
    showGrid(true);
}

// Fills the fields as a user would and runs each through applyRangeEdit, because setText alone
// does not finish an edit. The numbers follow the scale: on a log axis 23 and 15 stand for 10^23
// and 10^15, on a linear one for themselves.
void ChartAxes::applyCustomerRanges()
{
    // The upper bound of each axis goes first, so that the lower one is compared with the new
    // upper text. A lower bound of 15 would be refused while the upper field still showed 8.
    const std::pair<QLineEdit*, const char*> defaults[] = {
        {m_controls.rangeMax[Y1], "23"}, {m_controls.rangeMin[Y1], "15"},
        {m_controls.rangeMax[Y2], "8"},  {m_controls.rangeMin[Y2], "0"},
        {m_controls.rangeMax[X], "1500"}, {m_controls.rangeMin[X], "0"},
    };
    for (const auto& [field, text] : defaults) {
        field->setText(QString::fromLatin1(text));
        applyRangeEdit(field);
    }
}

// --- Axes and scales ---

QCPAxis* ChartAxes::axis(Axis which) const
{
    switch (which) {
    case X:
        return m_plot->xAxis;
    case Y1:
        return m_plot->yAxis;
    case Y2:
        return m_plot->yAxis2;
    // Null until makeThirdAxis has run; callers that can pass Y3 before then have to test the
    // result.
    case Y3:
        return m_thirdAxis;
    }
    return nullptr;
}

QCPAxis* ChartAxes::thirdAxisOrY2() const
{
    return m_thirdAxis ? m_thirdAxis : m_plot->yAxis2;
}

// A third axis that is not made yet counts as linear.
bool ChartAxes::isLog(Axis which) const
{
    const QCPAxis* a = axis(which);
    return a && isLogScaleAxis(a);
}

// Switches scale, ticks, number format and label together. The axis and its ticker each hold their
// own scale flag, so changing one without the other would put them out of step.
void ChartAxes::setLogScale(QCPAxis* axis, bool logScale, bool switchTickStep, const QString& label)
{
    QSharedPointer<TessalineAxisTicker> ticker = TessalineAxisTicker::of(axis);
    // A caller passing false keeps the current tick step mode; setLogMode does so for X. Otherwise
    // linear means automatic steps and log means fixed ones.
    if (switchTickStep)
        ticker->autoTickStep = !logScale;
    axis->setScaleType(logScale ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    ticker->logScale = logScale;
    if (logScale) {
        ticker->logBase = 10;
        // Eight sub-ticks mark 2 to 9 between 1 and 10.
        ticker->subTickCount = 8;
    }
    // Log labels are powers of ten without decimals; linear labels show up to 7 significant
    // digits.
    axis->setNumberFormat(logScale ? QStringLiteral("eb") : QStringLiteral("gb"));
    axis->setNumberPrecision(logScale ? 0 : 7);
    axis->setLabel(label);
}

void ChartAxes::setLogMode(Axis which, bool logScale)
{
    // The set-up checks Y3's action before the third axis exists; the axis
    // starts in the log mode that the check mark then shows.
    QCPAxis* a = axis(which);
    if (!a)
        return;
    const QString name = which == X ? QStringLiteral("Horizontal") : kAxisNames[which];
    // The label is replaced as well, so a label holding a unit has to be set after the mode
    // switch, not before it.
    setLogScale(a, logScale, which != X,
                logScale ? name + QStringLiteral(" Axis in LOG mode") : name + QStringLiteral(" Axis"));
    m_plot->replot();
}

// Only sets the mark; scale and label follow from the action's handler. If the mark is already as
// asked, no handler runs and both stay as they are.
void ChartAxes::checkLogMode(Axis which, bool checked)
{
    m_controls.logMode[which]->setChecked(checked);
}

void ChartAxes::showThirdAxis(bool shown)
{
    if (!m_thirdAxis)
        return;
    for (QWidget* widget : m_controls.thirdAxisWidgets)
        widget->setVisible(shown);
    for (QAction* action : m_controls.thirdAxisActions)
        action->setVisible(shown);
    m_thirdAxis->setVisible(shown);
    m_host->redraw();
}

// --- Ranges ---

double ChartAxes::atFraction(QCPAxis* valueAxis, double fraction) const
{
    // A null axis means Y1. Fraction 0.75 of a linear -8..8 is 4, and fraction 0.5 of a log range
    // 1..10^6 is 10^3.
    const QCPAxis* a = valueAxis ? valueAxis : m_plot->yAxis;
    return AxisRangeMath::atFraction(a->range().lower, a->range().upper, fraction, isLogScaleAxis(a));
}

QCPGraphData ChartAxes::goldenPoint(const QString& place, QCPAxis* valueAxis) const
{
    // Stays invalid for a null axis or an unknown place name, so callers must check the point
    // before using it.
    QCPGraphData point(invalidValue, invalidValue);
    if (!valueAxis)
        return point;
    const QCPRange x = m_plot->xAxis->range();
    const double cx = (x.lower + x.upper) / 2;
    // Left and right are the quarter points: 25 and 75 on an x range of 0..100.
    const double left = (cx + x.lower) / 2;
    const double right = (cx + x.upper) / 2;
    const QCPRange y = valueAxis->range();
    const bool logScale = isLogScaleAxis(valueAxis);
    const double c = (y.lower + y.upper) / 2;
    const double top = AxisRangeMath::centre(c, y.upper, logScale);
    const double bottom = AxisRangeMath::centre(c, y.lower, logScale);
    // The "sub" places lie half as far from the middle: on a linear -8..8 axis top is 4 and subTop
    // is 2.
    const double subTop = AxisRangeMath::centre(c, top, logScale);
    const double subBottom = AxisRangeMath::centre(c, bottom, logScale);
    if (place == QLatin1String("topLeft"))
        point = QCPGraphData(left, top);
    else if (place == QLatin1String("bottomRight"))
        point = QCPGraphData(right, bottom);
    else if (place == QLatin1String("subTopRight"))
        point = QCPGraphData(right, subTop);
    else if (place == QLatin1String("subTopLeft"))
        point = QCPGraphData(left, subTop);
    else if (place == QLatin1String("subBottomRight"))
        point = QCPGraphData(right, subBottom);
    return point;
}

// Finds the highest or lowest value among the curves on one axis. Reference lines are left out
// because they would widen the range without being data.
double ChartAxes::valueExtent(QCPAxis* valueAxis, bool highest) const
{
    // Starts at the far end so that the first real value replaces it; a value that is not a number
    // loses the comparison and is passed over.
    const double start = highest ? -1e20 : 1e20;
    double result = start;
    for (QCPGraph* graph : m_curves.graphs()) {
        if (m_lines.isReferenceLine(graph->name()) || graph->valueAxis() != valueAxis
            || graph->data()->isEmpty())
            continue;
        const double v = highest ? m_host->highestPoint(graph).value
                                 : m_host->lowestPoint(graph).value;
        if (highest ? v > result : v < result)
            result = v;
    }
    // With nothing to measure, the present bound is returned, so fitting an axis without curves
    // leaves its range unchanged.
    if (result == start)
        return highest ? valueAxis->range().upper : valueAxis->range().lower;
    return result;
}

void ChartAxes::fitToCurves(Axis which)
{
    // A range of no width is refused by the axis, so a flat curve leaves it as it was.
    QCPAxis* a = axis(which);
    a->setRange(valueExtent(a, false), valueExtent(a, true));
}

QCPGraph* ChartAxes::curveReachingFarthest(const QList<QCPGraph*>& curves)
{
    // Starting from 0 means that a curve ending at a key of 0 or less is not found; the result is
    // then null and farthestKey gives 0.
    double best = 0;
    QCPGraph* result = nullptr;
    for (QCPGraph* graph : curves) {
        if (!graph || graph->data()->isEmpty())
            continue;
        // Graph data is kept sorted by key, so the last point has the largest key and no search is
        // needed.
        const double lastKey = (graph->data()->constEnd() - 1)->key;
        if (lastKey > best) {
            best = lastKey;
            result = graph;
        }
    }
    return result;
}

double ChartAxes::farthestKey(const QList<QCPGraph*>& curves)
{
    QCPGraph* graph = curveReachingFarthest(curves);
    return graph ? (graph->data()->constEnd() - 1)->key : 0;
}

double ChartAxes::highestValueBetween(const QList<QCPGraph*>& curves, double from, double to) const
{
    // The result is never below 0, even when the values in the interval are negative.
    double result = 0;
    for (QCPGraph* graph : curves)
        if (graph)
            result = std::max(result, m_host->highestValueBetween(graph, from, to));
    return result;
}

// Names that match no curve are dropped without notice.
double ChartAxes::highestValueBetween(const QList<QString>& names, double from, double to) const
{
    QList<QCPGraph*> graphs;
    for (const QString& name : names)
        if (QCPGraph* graph = m_curves.find(name))
            graphs << graph;
    return highestValueBetween(graphs, from, to);
}

void ChartAxes::setRange(Axis which, double lower, double upper)
{
    QCPAxis* a = axis(which);
    if (!a)
        return;
    a->setRange(lower, upper);
    // The rangeChanged follower rewrites changed bounds only; this also replaces half-typed text,
    // and brings the spanning lines and the drag and zoom axes up to date.
    alignRangeFields();
}

// Fits X, Y1 and Y2; the third axis keeps its range.
void ChartAxes::autoRange()
{
    m_curves.fitKeyAxis();
    fitToCurves(Y1);
    fitToCurves(Y2);
    alignRangeFields();
    m_host->redraw();
}

void ChartAxes::autoRangeAndReset()
{
    // If the mode is on, it is switched off while the ranges are fitted and on again afterwards,
    // so the extents are taken without it. A mode that was off stays off.
    QAction* antiNegtive = m_controls.antiNegtiveMode;
    if (antiNegtive->isChecked()) {
        antiNegtive->setChecked(false);
        autoRange();
        antiNegtive->setChecked(true);
    } else {
        autoRange();
    }
    m_host->placeLegendBack();
    m_host->deselectAll();
}

void ChartAxes::stretchLines()
{
    m_host->stretchLinesOverRanges();
}

// Writes both bounds whether they changed or not, which discards typed text that has not been
// applied.
void ChartAxes::showRange(Axis which)
{
    const QCPAxis* a = axis(which);
    if (!a)
        return;
    const bool logScale = isLogScaleAxis(a);
    showBound(m_controls.rangeMax[which], a->range().upper, logScale);
    showBound(m_controls.rangeMin[which], a->range().lower, logScale);
}

void ChartAxes::showBound(QLineEdit* field, double bound, bool logScale)
{
    if (!field)
        return;
    const WrittenRangeText written = AxisRangeText::written(bound, logScale);
    field->setText(written.text);
    // Remembered so that applyRangeEdit can tell untouched text from typed text. Without it,
    // leaving a field would move the axis to the rounded number.
    m_writtenRangeTexts.insert(field, qMakePair(written.text, written.bound));
}

void ChartAxes::alignRangeFields()
{
    for (int i = X; i <= Y3; ++i)
        showRange(Axis(i));
    // In other modes the drag and zoom axes stay as that mode has set them.
    if (m_interaction.currentMode == 0)
        updateDragAndZoomAxes();
    stretchLines();
}

// Applies the text of one range field to its axis. The field is recognised by its pointer, which
// also tells the axis and the end it belongs to; an unknown field, or one of a missing third axis,
// is ignored.
void ChartAxes::applyRangeEdit(QLineEdit* field)
{
    int column = -1;
    for (int i = X; i <= Y3; ++i)
        if (m_controls.rangeMax[i] == field || m_controls.rangeMin[i] == field)
            column = i;
    if (column < 0 || !axis(Axis(column)))
        return;
    const bool isUpper = field == m_controls.rangeMax[column];
    QLineEdit* other = isUpper ? m_controls.rangeMin[column] : m_controls.rangeMax[column];
    // A field the program has not written yet gives an invalid record, and its text is then read
    // as typed.
    auto writtenOf = [this](const QLineEdit* e) {
        WrittenRangeText w;
        if (m_writtenRangeTexts.contains(e)) {
            w.text = m_writtenRangeTexts.value(e).first;
            w.bound = m_writtenRangeTexts.value(e).second;
            w.valid = true;
        }
        return w;
    };
    QCPAxis* a = axis(Axis(column));
    // The order is checked against what the other field says now, which may differ from the axis
    // if that field holds unapplied text.
    const std::optional<double> bound = AxisRangeText::acceptedBound(
        field->text(), writtenOf(field), other->text(), writtenOf(other), isLogScaleAxis(a), isUpper);
    // The 0 is only a filler for a refused bound, which the test below rejects first. The range is
    // tested here because setRangeUpper and setRangeLower, unlike setRange, do not check it
    // themselves.
    const QCPRange wanted = isUpper ? QCPRange(a->range().lower, bound.value_or(0))
                                    : QCPRange(bound.value_or(0), a->range().upper);
    // A refused text puts the true bounds back and leaves the range alone;
    // so does a bound that the chart could not draw against the other end.
    if (!bound || !(wanted.lower < wanted.upper) || !QCPRange::validRange(wanted)) {
        alignRangeFields();
        return;
    }
    if (isUpper)
        a->setRangeUpper(*bound);
    else
        a->setRangeLower(*bound);
    // The lines that span the ranges follow the typed bound.
    stretchLines();
    m_plot->replot();
    // If losing the focus finishes the edit once more, the field reads as the bound just set, so
    // the repeat changes nothing.
    m_plot->setFocus(Qt::OtherFocusReason);
}

// --- Locks and the drag and zoom axes ---

void ChartAxes::toggleLock(Axis which)
{
    // Mode 3 ignores clicks on the lock buttons.
    if (m_interaction.currentMode == 3)
        return;
    QPushButton* button = m_controls.lock[which];
    // Any caption other than "Lock" counts as locked, so a click turns it into "Lock".
    button->setText(button->text() != kUnlocked ? kUnlocked : kLocked);
    updateDragAndZoomAxes();
}

// Reads the lock buttons and applies them to the fields, their captions and the axes that dragging
// and zooming move. Selected curves are deselected meanwhile and selected again at the end.
void ChartAxes::updateDragAndZoomAxes()
{
    // Deselecting and reselecting runs the selection handlers, which align
    // the ranges and come back here: the outer run finishes the work.
    if (m_interaction.update_range_interaction_setting_disabled || m_updatingDragAndZoom)
        return;
    m_updatingDragAndZoom = true;
    // Clears the flag on leaving the function by whatever path; left set, it would block later
    // updates.
    const auto done = qScopeGuard([this] { m_updatingDragAndZoom = false; });

    // Deselecting runs handlers that could delete a curve; a QPointer then turns null instead of
    // dangling.
    QList<QPointer<QCPGraph>> selected;
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->selected())
            selected << graph;
    if (!selected.isEmpty())
        m_host->deselectAll();

    // Both interactions are turned on even if all axes are locked; the axis lists set below decide
    // what moves.
    m_plot->setInteraction(QCP::iRangeDrag, true);
    m_plot->setInteraction(QCP::iRangeZoom, true);

    // A null entry means a locked axis or a third axis not made yet.
    QCPAxis* free[4] = {};
    for (int i = X; i <= Y3; ++i) {
        const bool unlocked = m_controls.lock[i]->text() == kUnlocked;
        m_controls.rangeMax[i]->setEnabled(unlocked);
        m_controls.rangeMin[i]->setEnabled(unlocked);
        m_controls.rangeLabel[i]->setText(unlocked ? kAxisNames[i]
                                                   : kAxisNames[i] + QStringLiteral(" locked"));
        free[i] = unlocked ? axis(Axis(i)) : nullptr;
    }
    m_plot->setRangeDragAxes(free[X], free[Y1], free[Y2], free[Y3]);
    m_plot->setRangeZoomAxes(free[X], free[Y1], free[Y2], free[Y3]);

    if (!selected.isEmpty()) {
        // The list is fetched again because a curve can still exist and yet have left the store;
        // only those in both are reselected.
        const QList<QCPGraph*> graphs = m_curves.graphs();
        QList<QCPGraph*> still;
        for (const QPointer<QCPGraph>& graph : selected)
            if (graph && graphs.contains(graph))
                still << graph;
        m_host->reselect(still);
    }
}

// While this shared flag is set, updateDragAndZoomAxes returns at once, so a lock click changes
// the button's caption but neither the fields nor the axes.
void ChartAxes::freezeDragAndZoomAxes()
{
    m_interaction.update_range_interaction_setting_disabled = true;
}

// --- Looks ---

void ChartAxes::setAxisFonts(int labelSize, int tickLabelSize, const QString& setting)
{
    // Comes before the QFont objects are built, so that their families can be resolved.
    loadCustomFonts();
    for (QCPAxis* a : {m_plot->xAxis, m_plot->yAxis, m_plot->yAxis2, m_thirdAxis}) {
        if (!a)
            continue;
        a->setLabelFont(QFont(axisLabelFontFamily, labelSize));
        a->setTickLabelFont(QFont(tickLabelFontFamily, tickLabelSize));
    }
    m_fontSizeSetting = setting;
    m_host->redraw();
}

void ChartAxes::useSmallFonts()
{
    setAxisFonts(axisLabelFontSize_Small, tickLabelFontSize_Small, QStringLiteral("small"));
}

void ChartAxes::useBigFonts()
{
    setAxisFonts(axisLabelFontSize_Big, tickLabelFontSize_Big, QStringLiteral("big"));
}

void ChartAxes::showAxisLabel(Axis which, bool shown)
{
    QCPAxis* a = axis(which);
    if (!a)
        return;
    // Calls for an axis must alternate, hide first. Hiding twice would store the blank label over
    // the saved one, and showing puts back whatever was stored last.
    HiddenLabel& hidden = m_hiddenLabels[a];
    if (shown) {
        a->setLabel(hidden.label);
        a->setPadding(hidden.padding);
        a->setLabelPadding(hidden.labelPadding);
    } else {
        hidden = {a->label(), a->padding(), a->labelPadding()};
        // No room is kept for a hidden label.
        a->setLabel(QString());
        a->setPadding(0);
        a->setLabelPadding(0);
    }
    m_host->redraw();
}

// The third axis exists once the chart is set up; before that its
// switches only keep their check marks.
void ChartAxes::showTickLabels(Axis which, bool shown)
{
    if (QCPAxis* a = axis(which))
        a->setTickLabels(shown);
    m_host->redraw();
}

void ChartAxes::showTicks(Axis which, bool shown)
{
    if (QCPAxis* a = axis(which))
        a->setTicks(shown);
    m_host->redraw();
}

bool ChartAxes::logModeChecked(Axis which) const
{
    // X gives false before its entry in logMode is touched.
    return which != X && m_controls.logMode[which]->isChecked();
}

void ChartAxes::showSubTicks(Axis which, bool shown)
{
    if (QCPAxis* a = axis(which)) {
        QSharedPointer<TessalineAxisTicker> ticker = TessalineAxisTicker::of(a);
        // Automatic sub-ticks are for linear axes only. In log mode the count is fixed at 8, and
        // hiding means no automatic count and 0 sub-ticks.
        if (shown && !logModeChecked(which)) {
            ticker->autoSubTicks = true;
        } else {
            ticker->autoSubTicks = false;
            ticker->subTickCount = shown ? 8 : 0;
        }
    }
    m_host->redraw();
}

void ChartAxes::checkAllAxisLabels(bool checked)
{
    const AxisControls& c = m_controls;
    setAllChecked({c.axisLabel[X], c.axisLabel[Y1], c.axisLabel[Y2], c.axisLabel[Y3]}, checked);
}

void ChartAxes::checkAllTickLabels(bool checked)
{
    const AxisControls& c = m_controls;
    setAllChecked({c.tickLabel[X], c.tickLabel[Y1], c.tickLabel[Y2], c.tickLabel[Y3]}, checked);
    // Redraws even if no mark changed and no handler ran.
    m_host->redraw();
}

void ChartAxes::checkAllTicks(bool checked)
{
    const AxisControls& c = m_controls;
    setAllChecked({c.ticks[X], c.ticks[Y1], c.ticks[Y2], c.ticks[Y3]}, checked);
    m_host->redraw();
}

void ChartAxes::checkAllSubTicks(bool checked)
{
    const AxisControls& c = m_controls;
    setAllChecked({c.subTicks[X], c.subTicks[Y1], c.subTicks[Y2], c.subTicks[Y3]}, checked);
    m_host->redraw();
}

void ChartAxes::showLegend(bool shown)
{
    m_plot->legend->setVisible(shown);
    m_host->redraw();
}

void ChartAxes::showGrid(bool shown)
{
    m_plot->xAxis->grid()->setVisible(shown);
    m_plot->yAxis->grid()->setVisible(shown);
    // The sub-grid is part of the Y1 grid and vanishes with it; when the grid returns, the
    // sub-grid takes its state from its own check mark.
    if (shown)
        showSubGrid(m_controls.subGridLine->isChecked());
    m_host->redraw();
}

void ChartAxes::showSubGrid(bool shown)
{
    m_plot->yAxis->grid()->setSubGridVisible(shown);
    m_host->redraw();
}

// --- Fine-tuning ---

void ChartAxes::setPadding(Axis which, int padding)
{
    // The setters of this section that take an axis use it without a test, so Y3 may be passed
    // only after makeThirdAxis. None of them redraws; the caller does that after its last change.
    axis(which)->setPadding(padding);
}

void ChartAxes::setLabelPadding(Axis which, int padding)
{
    axis(which)->setLabelPadding(padding);
}

void ChartAxes::setTickLabelPadding(Axis which, int padding)
{
    axis(which)->setTickLabelPadding(padding);
}

void ChartAxes::fineTune(Axis which, bool autoTickStep, double tickStep, bool autoSubTicks,
                         double subTickCount)
{
    QSharedPointer<TessalineAxisTicker> ticker = TessalineAxisTicker::of(axis(which));
    ticker->autoTickStep = autoTickStep;
    // tickStep has two meanings. With automatic steps off it is the step itself; with them on, its
    // whole part is the wanted tick count, for Y1 only. So 7.9 asks for 7 ticks, while 0.5 gives 0
    // and is ignored.
    if (!autoTickStep)
        ticker->tickStep = tickStep;
    else if (which == Y1 && int(tickStep) > 0)
        ticker->setTickCount(int(tickStep));
    ticker->autoSubTicks = autoSubTicks;
    // The fraction is cut off and negatives become 0: 8.7 gives 8, -2 gives 0.
    if (!autoSubTicks)
        ticker->subTickCount = std::max(0, int(subTickCount));
}

void ChartAxes::setNumberFormat(Axis which, const QString& format)
{
    // Lasts until the next log mode switch, which sets format and precision anew.
    axis(which)->setNumberFormat(format);
}

void ChartAxes::setNumberPrecision(Axis which, int precision)
{
    axis(which)->setNumberPrecision(precision);
}

void ChartAxes::setAutoTickLabels(Axis which, bool automatic)
{
    TessalineAxisTicker::of(axis(which))->autoTickLabels = automatic;
}

void ChartAxes::setAutoTickStep(Axis which, bool automatic)
{
    TessalineAxisTicker::of(axis(which))->autoTickStep = automatic;
}

void ChartAxes::setTickStep(Axis which, double step)
{
    TessalineAxisTicker::of(axis(which))->tickStep = step;
}

void ChartAxes::setLogBase(Axis which, double base)
{
    // Switching the axis to log mode sets the base back to 10, so another base has to be given
    // after the switch.
    TessalineAxisTicker::of(axis(which))->logBase = base;
}

void ChartAxes::setTickLength(Axis which, int inside, int outside)
{
    axis(which)->setTickLength(inside, outside);
}

void ChartAxes::setSubTickLength(Axis which, int inside, int outside)
{
    axis(which)->setSubTickLength(inside, outside);
}

void ChartAxes::setMargins(int left, int top, int right, int bottom)
{
    // X, Y1 and Y2 live in the first axis rect, so one setting serves all.
    m_plot->axisRect()->setMargins(QMargins(left, top, right, bottom));
}

// --- Curves on the value axes ---
// A moved curve's legend text takes the colour of its axis; its pen is left alone.

void ChartAxes::setLegendTextColor(QCPGraph* curve, const QColor& color)
{
    // A curve without a legend entry has no item to colour.
    if (QCPPlottableLegendItem* item = m_plot->legend->itemWithPlottable(curve))
        item->setTextColor(color);
}

bool ChartAxes::isOnY1(QCPGraph* curve) const
{
    return curve->valueAxis() == m_plot->yAxis;
}

void ChartAxes::putOnY1(QCPGraph* curve)
{
    // Changes the axis only; legend colour, undo note and redraw are up to the caller, as in
    // putOnY2.
    curve->setValueAxis(m_plot->yAxis);
}

void ChartAxes::putOnY2(QCPGraph* curve)
{
    curve->setValueAxis(m_plot->yAxis2);
}

void ChartAxes::putOnY3(QCPGraph* curve)
{
    if (!m_thirdAxis) {
        m_host->warn(QStringLiteral("yAxis 3 is not initialized yet"));
        return;
    }
    curve->setValueAxis(m_thirdAxis);
    m_controls.showThirdAxis->setChecked(true);
    // Called even though the box was just checked: if it was checked before, no signal comes, and
    // the axis could still be hidden.
    showThirdAxis(true);
}

// Moves the selected curves to value axis 1, 2 or 3 as one undo step. In the customer edition it
// then offers to refit a Y1 or Y2 range that does not hold all its curves.
void ChartAxes::moveSelectedTo(int axisNumber)
{
    // Both early returns come before the snapshot, so a move that does nothing leaves no undo
    // step.
    if (axisNumber == 3 && !m_thirdAxis)
        return;
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (selected.isEmpty())
        return;
    m_host->pushSnapshot(m_host->selectionNote(QStringLiteral("Change to Y%1").arg(axisNumber)));
    for (QCPGraph* curve : selected) {
        if (axisNumber == 1) {
            putOnY1(curve);
            setLegendTextColor(curve, kY1LegendTextColor);
        } else if (axisNumber == 2) {
            putOnY2(curve);
            setLegendTextColor(curve, m_host->secondAxisLegendTextColor());
        } else {
            putOnY3(curve);
            setLegendTextColor(curve, m_y3LegendTextColor);
        }
    }
    m_host->showCurveInfo(selected.last());

    if (m_host->isCustomerEdition()) {
        // Y3 has no extents of its own to check its range against.
        if (axisNumber != 3) {
            QCPAxis* a = axisNumber == 1 ? m_plot->yAxis : m_plot->yAxis2;
            // Measured after the move, so the moved curves count. With a range of 1e15..1e23, a
            // lowest value of 1e14 brings up the question.
            const double lowest = valueExtent(a, false);
            const double highest = valueExtent(a, true);
            if (lowest < a->range().lower || highest > a->range().upper) {
                const QString name = QStringLiteral("Y%1").arg(axisNumber);
                if (m_host->askYesNo(
                        QStringLiteral("Some curves is out of ") + name + QStringLiteral(" range."),
                        name + QStringLiteral(" range is about to be changed,\nis it OK?"))) {
                    fitToCurves(axisNumber == 1 ? Y1 : Y2);
                    alignRangeFields();
                }
            }
        }
        // The labels follow whatever the answer was, and for Y3 as well.
        m_host->labelsFollowCurves();
    }
    m_plot->replot();
}

void ChartAxes::classify(const QList<QCPGraph*>& curves, QCPAxis* valueAxis)
{
    const QString word = valueAxis == m_plot->yAxis2                 ? QStringLiteral("yAxis2")
                         : valueAxis && valueAxis == m_thirdAxis ? QStringLiteral("yAxis3")
                                                                 : QStringLiteral("yAxis");
    // Has to be paired with endCompoundEdit; skipped curves use continue, so the loop cannot leave
    // the edit open.
    m_host->beginCompoundEdit(QStringLiteral("before classifyCurvesToAxis to") + word);
    for (QCPGraph* curve : curves) {
        if (!curve || m_lines.isReferenceLine(curve->name()))
            continue;
        // Any axis but Y1 means Y2 here, the third one too.
        if (valueAxis == m_plot->yAxis) {
            putOnY1(curve);
            setLegendTextColor(curve, kY1LegendTextColor);
        } else {
            putOnY2(curve);
            setLegendTextColor(curve, m_host->secondAxisLegendTextColor());
        }
    }
    m_host->refreshTheme();
    m_host->redraw();
    m_host->endCompoundEdit();
}

void ChartAxes::classifyAutomatically(const QList<QCPGraph*>& curves)
{
    m_host->beginCompoundEdit(QStringLiteral("before classifyCurvesToAxesAutomatically"));
    for (QCPGraph* curve : curves) {
        // An empty curve has no highest value to judge by and stays on its axis.
        if (!curve || m_lines.isReferenceLine(curve->name()) || curve->data()->isEmpty())
            continue;
        // Below the threshold a curve goes to Y2; at the threshold or above it goes to Y1.
        const double highest = m_host->highestPoint(curve).value;
        // A highest value that is not a number fails the comparison: Y1.
        if (highest < classifyThreshold) {
            putOnY2(curve);
            setLegendTextColor(curve, m_host->secondAxisLegendTextColor());
        } else {
            putOnY1(curve);
            setLegendTextColor(curve, kY1LegendTextColor);
        }
    }
    m_host->refreshTheme();
    m_host->redraw();
    m_host->endCompoundEdit();
}

/*
 * Puts text labels on a chart, either naming curves or marking peaks of a spectrum, and passes the
 * label menu commands on to the label manager, which is fetched through the host and may be null.
 * Peak labels go through a local placer that measures the labels on the chart, raises a new one
 * until it is free of them and ties it to a tracer on the curve. Each placed label carries its
 * peak's key and value and the recorded Y1 range, and the later steps work from these. Record the
 * Y1 range before it changes and relocate afterwards, because relocation turns the old height into
 * a fraction of the recorded range.
 */
#include "labels/labelcommands.h"

#include <QDebug>
#include <QJsonArray>
#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/axisrangemath.h"
#include "chart/curvestore.h"
#include "labels/labelcommandshost.h"
#include "labels/labelextent.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "numerics/curvesampling.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {

const QString editableTextType = QStringLiteral("editableTextLabel");

bool isLogScaledAxis(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

// The value at that fraction of the axis's visible range (in log10 on a
// logarithmic axis).
double atFraction(const QCPAxis* axis, double fraction)
{
    // Half of a visible range 1 to 100 is 50.5 on a linear axis and 10 on a logarithmic one.
    return AxisRangeMath::atFraction(axis->range().lower, axis->range().upper, fraction,
                                     isLogScaledAxis(axis));
}

} // namespace

// The host is owned; the plot and the curve store are only referred to, so both must outlive this
// object.
LabelCommands::LabelCommands(TessalinePlot* plot, const CurveStore& curves,
                             std::unique_ptr<LabelCommandsHost> host)
    : m_plot(plot), m_curves(curves), m_host(std::move(host))
{
}

// Defined here because the header only declares LabelCommandsHost, and the unique_ptr needs the
// complete type to delete it.
LabelCommands::~LabelCommands() = default;

LabelManager* LabelCommands::labels() const
{
    // Asked of the host on every call and not kept, so callers must check for null each time.
    return m_host->chartLabels();
}

bool LabelCommands::isLabelExist() const
{
    return labels() && !labels()->toJsonArray().isEmpty();
}

// --- Curve name labels ---

TextLabel* LabelCommands::addFileNameLabel(const QString& name)
{
    LabelManager* manager = labels();
    if (!manager)
        return nullptr;
    TextLabel* label = manager->createTextLabel(name, QStringLiteral("editableTextLabel"));
    label->setColor(Qt::black);
    label->setFontSize(15);
    // The position type comes before the coordinates, so that 0.9 and 0.2 are read as ratios
    // counted from the top left corner of the axis rectangle, not as plot coordinates.
    label->setPositionType(QCPItemPosition::ptAxisRectRatio);
    label->setCoords(0.9, 0.2);
    label->setSelectable(false);
    return label;
}

TextLabel* LabelCommands::addCurveTextLabel(QCPGraph* curve, double x, double y)
{
    if (!curve || !labels())
        return nullptr;
    QString text = curve->name();
    if (curve->valueAxis() != m_plot->yAxis)
        text += QLatin1String(" ->");
    TextLabel* label = labels()->createTextLabel(text, editableTextType);
    label->setColor(curve->pen().color());
    label->setCoords(x, y);
    return label;
}

// The labels are spread by list index: three curves land at 0.1, 0.35 and 0.6 of the x range. A
// null curve is passed over but its slot stays empty, so the others keep their places.
void LabelCommands::addCurvesTextLabel(const QList<QCPGraph*>& curves, double yRangePercent)
{
    const int n = curves.size();
    QCPAxis* y1 = m_plot->yAxis;
    for (int i = 0; i < n; ++i) {
        QCPGraph* curve = curves.at(i);
        if (!curve)
            continue;
        // Positions along the visible range, wherever it starts.
        const double x = atFraction(m_plot->xAxis, 0.1 + double(i) / (n + 1));
        double y = atFraction(m_plot->yAxis, yRangePercent);
        // Exactly -1 is a marker, not a fraction; the height computed above is then replaced.
        if (yRangePercent == -1) {
            // Graph data is sorted by key, so the last point has the largest one. An empty curve
            // has no last point to read and uses 0.
            const double lastKey = curve->data()->isEmpty() ? 0 : (curve->data()->constEnd() - 1)->key;
            y = 2 * m_host->averageBetween(curve, 0, lastKey);
            QCPAxis* own = curve->valueAxis();
            // The average is in units of the curve's own axis. It becomes a fraction there and
            // then a Y1 value: 500 on an axis from 0 to 1000 is 0.5, which on a Y1 from 0 to 10
            // gives 5.
            if (own && own != y1) {
                const QCPRange r = own->range();
                y = atFraction(m_plot->yAxis, AxisRangeMath::fractionOf(r.lower, r.upper, y,
                                                                        isLogScaledAxis(own)));
            }
        }
        addCurveTextLabel(curve, x, y);
    }
}

// Puts the name in the middle of both visible ranges, whatever the curve's own position, and asks
// the host for the redraw itself.
void LabelCommands::addEditableText_forlegendClickedCurve()
{
    QCPGraph* curve = m_host->clickedLegendCurve();
    if (!curve || !labels())
        return;
    QString text = curve->name();
    if (curve->valueAxis() != m_plot->yAxis)
        text += QLatin1String("->");
    TextLabel* label = labels()->createTextLabel(text, editableTextType);
    label->setColor(curve->pen().color());
    label->setFontSize(10);
    label->setCoords(atFraction(m_plot->xAxis, 0.5), atFraction(m_plot->yAxis, 0.5));
    m_host->redraw();
}

// --- Peak assignments ---

namespace {

// Places peak labels on one chart, one after the other: the chart's layout
// and the extents of the labels already there are taken once, and each
// placed label adds its own.
class PeakPlacer
{
public:
    PeakPlacer(TessalinePlot* plot, const CurveStore& curves, LabelManager* manager)
        : m_plot(plot), m_manager(manager)
    {
        const QList<QCPGraph*> all = curves.allCurves();
        m_spectrum = all.isEmpty() ? nullptr : all.last(); // the newest curve
    }
    // Removes what a refused last peak left behind. A placed peak has set both pointers to null,
    // so its label and tracer stay on the chart.
    ~PeakPlacer()
    {
        if (m_label)
            m_manager->deleteLabel(m_label);
        if (m_tracer)
            m_plot->removeItem(m_tracer);
    }
    // A copy would share the spare label and tracer, and both destructors would remove them.
    PeakPlacer(const PeakPlacer&) = delete;
    PeakPlacer& operator=(const PeakPlacer&) = delete;

    bool place(const QString& assignment, double centerMassXPos, bool enforce);

private:
    TessalinePlot* m_plot;
    LabelManager* m_manager;
    QCPGraph* m_spectrum = nullptr;
    bool m_laidOut = false;
    // Empty until the first peak that reaches the overlap test, since its construction needs the x
    // range; valid only while the ranges and the layout stay as they were then.
    std::optional<LabelExtentIndex> m_others;
    // The label and the tracer of a peak being placed: a peak that finds no
    // room leaves them to the next one, which saves making and removing
    // items for every peak passed on.
    TextLabel* m_label = nullptr;
    QCPItemTracer* m_tracer = nullptr;
};

// Returns false without a curve or manager, for a peak outside the visible x range, or when the
// label would have to rise too high and enforce is off. In that last case the label and tracer
// stay in the members for the next peak or the destructor.
bool PeakPlacer::place(const QString& assignment, double centerMassXPos, bool enforce)
{
    if (!m_spectrum || !m_manager)
        return false;
    TessalinePlot* plot = m_plot;
    // The key of the nearest point; -1, as the feature searches answer, for
    // a curve without points.
    const CurveView view = curveView(m_spectrum);
    const int nearest = CurveSampling::nearestPointIndex(view, centerMassXPos);
    const double peakKey = nearest >= 0 && nearest < view.count() ? view.key(nearest) : -1.0;
    // The nearest data point is tested, not the requested position: with a view of 100 to 200 and
    // points at 199 and 210, a centre of 202 passes because 199 is visible.
    if (!plot->xAxis->range().contains(peakKey))
        return false;

    if (m_tracer) {
        m_tracer->setGraphKey(centerMassXPos);
        // Setting the key does not move the tracer until it is updated; without this call the
        // position read below would still be the previous peak's.
        m_tracer->updatePosition();
    } else {
        m_tracer = createIndicatorTarget(m_spectrum, centerMassXPos);
    }
    QCPItemTracer* tracer = m_tracer;
    const double kx = tracer->position->key();
    const double vy = tracer->position->value();

    if (m_label) {
        m_label->getTextItem()->setText(assignment);
    } else {
        m_label = m_manager->createTextLabel(assignment, editableTextType);
        m_label->setColor(Qt::black);
        m_label->setFontSize(10);
    }
    TextLabel* label = m_label;
    const double upper = plot->yAxis->range().upper;
    // Starts halfway between the peak and the top of Y1: a peak of 20 under a top of 100 gives 60.
    double y = (vy + upper) * 0.5;
    label->setCoords(kx, y);
    // The overlap test measures the texts on the laid-out chart; nothing
    // needs drawing for it, and the chart is drawn once at the end. Labels
    // do not move the layout, so one layout serves every peak.
    if (!m_laidOut) {
        plot->layOutNow();
        m_others.emplace(plot->xAxis->range().size() / 512);
        for (const LabelExtent& other : otherLabelExtents(m_manager, label))
            m_others->add(other);
        m_laidOut = true;
    }

    // Raised in steps of 10 % while it covers another label: at most
    // maxRaiseSteps steps and never past the top of Y1, where it stays. The
    // text is measured once and moved as a rectangle; the label takes its
    // place once, at the end.
    const VerticalLabelExtent rising(label);
    const double start = y;
    // With a top of 100 and a start of 60 the steps are 66, 72.6, 79.86 and so on. Without enforce
    // the peak is refused at 79.86, as the limit is 100 / 1.3, about 76.9; with enforce it can
    // climb to about 96.6, since the next step would pass 100. The limit is tested only when a
    // step is needed, so a free label may start above it. Multiplying raises positive heights
    // only, hence the test y > 0.
    for (int step = 0; step < LabelCommands::maxRaiseSteps && y > 0 && m_others->covers(rising.at(y));
         ++step) {
        const double raised = y * 1.1;
        if (!enforce && raised >= upper / 1.3)
            return false;
        if (raised > upper)
            break;
        y = raised;
    }
    if (y != start)
        label->setCoords(kx, y);
    // Added at its final height, so that the next peak of the same run avoids this label too.
    m_others->add(labelExtentOf(label));

    label->setIndicatorArrow(tracer);
    label->peakKey = kx;
    label->peakValue = vy;
    label->moveMode = 1;
    // From here the placed label and its tracer belong to the chart; clearing the pointers keeps
    // the next peak from reusing them and the destructor from removing them.
    m_label = nullptr;
    m_tracer = nullptr;
    plot->replot(QCustomPlot::rpQueuedReplot);
    return true;
}

} // namespace

QString LabelCommands::locatePeakAssignment(const QString& assignment, double centerMassXPos, bool enforce)
{
    // The placer is a temporary that ends with this statement, so a skipped peak leaves no label
    // or tracer on the chart.
    return PeakPlacer(m_plot, m_curves, labels()).place(assignment, centerMassXPos, enforce) ? QStringLiteral("done")
                                                                                : QStringLiteral("skip");
}

QVector<bool> LabelCommands::locatePeakAssignments(const QVector<Peak>& peaks, bool enforce)
{
    // One placer serves the whole list, so peaks earlier in the list take their room first; the
    // answers keep the order of the peaks.
    PeakPlacer placer(m_plot, m_curves, labels());
    QVector<bool> placed;
    placed.reserve(peaks.size());
    for (const Peak& peak : peaks)
        placed.append(placer.place(peak.assignment, peak.centerMassXPos, enforce));
    return placed;
}

void LabelCommands::restorePeakIndicators()
{
    LabelManager* manager = labels();
    const QList<QCPGraph*> curves = m_curves.allCurves();
    if (!manager || curves.isEmpty())
        return;
    QCPGraph* spectrum = curves.first();
    for (TextLabel* label : manager->getSelectableEditableTextLabels()) {
        // Labels shown already keep theirs; a text never tied to a peak
        // (saved with the key 0) stays free.
        if (label->getIndicatorArrow() || label->getIndicatorTargetTracerKey() == 0)
            continue;
        QCPItemTracer* tracer = createIndicatorTarget(spectrum, label->getIndicatorTargetTracerKey());
        label->setIndicatorArrow(tracer);
        // Key and value are read back from the tracer, so they follow the curve as it is now.
        label->peakKey = tracer->position->key();
        label->peakValue = tracer->position->value();
        label->moveMode = 1;
    }
}

// Call this before the Y1 range changes. Relocation does not renew the record, so each further
// change needs a new one.
void LabelCommands::recordPeakAssignmentY1Range()
{
    if (!labels())
        return;
    const QCPRange range = m_plot->yAxis->range();
    for (TextLabel* label : labels()->getSelectableEditableTextLabels()) {
        label->peakY1RangeLower = range.lower;
        label->peakY1RangeUpper = range.upper;
    }
}

void LabelCommands::relocatePeakAssignment()
{
    if (!labels())
        return;
    QCPAxis* y1 = m_plot->yAxis;
    const bool logY1 = isLogScaledAxis(y1);
    for (TextLabel* label : labels()->getSelectableEditableTextLabels()) {
        const QList<double> positions = label->getPosList();
        if (positions.isEmpty())
            continue;
        const double y = positions.last();
        const double lower = label->peakY1RangeLower;
        const double upper = label->peakY1RangeUpper;
        // A range without extent also has no fractions to compute.
        if (lower == upper)
            continue; // no range was recorded
        // Keeps the label's relative height: 50 in a recorded range of 0 to 100 is 0.5, which
        // becomes 100 when Y1 now runs from 0 to 200. Relocating again without a new record would
        // take that 100 as the fraction 1 and move the label to 200.
        const double f = AxisRangeMath::fractionOf(lower, upper, y, logY1);
        const double moved = atFraction(m_plot->yAxis, f);
        label->setCoords(label->getXPos(), moved);
        if (QCPItemCurve* indicator = label->getIndicatorArrow()) {
            const double target = label->peakValue;
            const double h = target > moved ? y1->coordToPixel(moved) - y1->coordToPixel(target) : -5;
            indicator->end->setCoords(0, h);
        }
        m_host->redraw();
        qCDebug(lcTrace) << "relocatePeakAssignment:" << label->getLabelInfo() << "y" << moved << "f" << f << "recorded"
                 << lower << upper << "initial y" << y << "target" << label->peakKey << label->peakValue;
    }
}

bool LabelCommands::isTextLabel_outOfPlot(TextLabel* label) const
{
    // Looks at the left edge only, taking the x position as the middle of the text: at 102 with a
    // width of 10 the edge is 97, which is out of a range that starts at 100.
    return label && label->getXPos() - label->getWidth() / 2 < m_plot->xAxis->range().lower;
}

void LabelCommands::keepTextLabel_intoPlot(TextLabel* label)
{
    if (!label)
        return;
    // Moves the label just far enough for its left edge to meet the lower bound, 105 in the same
    // example, and keeps its height.
    if (isTextLabel_outOfPlot(label))
        label->setCoords(m_plot->xAxis->range().lower + label->getWidth() / 2, label->getYPos());
    m_host->redraw();
}

// --- The menu commands ---

void LabelCommands::removeSelected()
{
    if (labels())
        labels()->removeSelectedLabel();
}

void LabelCommands::removeAll()
{
    if (labels())
        labels()->removeAllLabel();
}

void LabelCommands::removeAllSelectable()
{
    if (labels())
        labels()->removeAllSelectableLabel();
}

void LabelCommands::moveUnSelectable(bool toRight)
{
    if (!labels())
        return;
    toRight ? labels()->moveUnSelectableLabel_toRight() : labels()->moveUnSelectableLabel_toLeft();
}

bool LabelCommands::isUnSelectableLabelExist() const
{
    const bool exists = labels() && labels()->isUnSelectableLabelExist();
    qCDebug(lcTrace) << "labelManager->isUnSelectableLabelExist(): " << (exists ? "true" : "false");
    return exists;
}

void LabelCommands::alignSelected(int kind)
{
    if (labels())
        labels()->alignSelectedLabels(kind, 0);
}

void LabelCommands::alignSelectedToTypedY()
{
    if (!labels())
        return;
    bool ok = true;
    const QString typed =
        m_host->askText(QStringLiteral("Align to YPos"), QStringLiteral("Please input YPos"), &ok);
    if (!ok)
        return;
    bool isNumber = false;
    const double y = typed.trimmed().toDouble(&isNumber);
    if (!isNumber || !std::isfinite(y))
        return;
    // Kind 5 takes the height as its second argument; the directional kinds pass 0 there.
    labels()->alignSelectedLabels(5, y);
}

void LabelCommands::setSelectedLabelsEnabled(bool enabled)
{
    if (!labels())
        return;
    for (Label* label : labels()->getSelectedLabels())
        enabled ? label->enableLabel() : label->disableLabel();
    // Clears the selection only after the loop has used it; undoing the command therefore needs
    // the labels selected again.
    labels()->deSelectAllLabels();
}

bool LabelCommands::isAllSelectedLabel() const
{
    // One selected curve settles the answer, however many labels are selected with it.
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->selected())
            return false;
    return labels() && labels()->getNumber_of_selectedLabels() > 0;
}

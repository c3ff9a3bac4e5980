/*
 * Runs the chart widget: redraws, legend entries, tooltips, picking of curves and the right-button
 * menu. A redraw passes through three signals in turn: beforeReplot picks the drawing hint,
 * afterLayout has the curves reduced, and afterReplot drops what is left over. Legend entries in a
 * single column are removed here ahead of the library's own removal. Tooltips, own items and
 * legend marks are keyed by object address, so an object is watched before it is entered and
 * forgotten once destroyed. The mouse handlers and event() share flags that hold a context menu
 * back until the right button is up.
 */
#include "plot/tessalineplot.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <cmath>
#include <limits>

#include "plot/segmenttooltip.h"
#include "plot/curvelegend.h"
#include "plot/curvelegenditem.h"
#include "plot/graphdata.h"
#include "plot/tessalinegraph.h"

namespace {
// Drops the null entries and keeps the order of the others, so callers can pass null for an axis
// they do not use.
QList<QCPAxis*> presentAxes(std::initializer_list<QCPAxis*> axes)
{
    QList<QCPAxis*> list;
    for (QCPAxis* axis : axes)
        if (axis)
            list << axis;
    return list;
}

// Whether anything the graph draws can come within tolerance of pos: the
// drawn line over the keys near pos stays between the values of the points
// there and their two outer neighbours. A binary search instead of a full
// distance scan keeps the lookup cheap on long curves.
bool mayBeNear(QCPGraph* graph, const QPointF& pos, double tolerance)
{
    QCPAxis* keyAxis = graph->keyAxis();
    QCPAxis* valueAxis = graph->valueAxis();
    // True only means that the graph cannot be ruled out; graphIndexAt then measures the exact
    // distance. Cases this estimate does not cover must therefore answer true, or a curve could no
    // longer be hit.
    if (!keyAxis || !valueAxis || keyAxis->orientation() != Qt::Horizontal
        || graph->lineStyle() == QCPGraph::lsImpulse || graph->data()->isEmpty())
        return true;
    const double reach = tolerance + graph->scatterStyle().size();
    double k1 = keyAxis->pixelToCoord(pos.x() - reach);
    double k2 = keyAxis->pixelToCoord(pos.x() + reach);
    // On a reversed axis the left pixel has the larger key, and the searches below need the
    // smaller one first.
    if (k1 > k2)
        std::swap(k1, k2);
    // The expanded search takes in one point beyond each side. With keys 0, 10, 20, 30 and a span
    // of 12 to 13 it yields 10 and 20, so a line crossing the span between its points is still
    // seen.
    auto begin = graph->data()->findBegin(k1, true);
    auto end = graph->data()->findEnd(k2, true);
    if (begin == end)
        return false;
    double lowPixel = std::numeric_limits<double>::max();
    double highPixel = std::numeric_limits<double>::lowest();
    for (auto it = begin; it != end; ++it) {
        const double y = valueAxis->coordToPixel(it->value);
        // A value without a finite pixel, such as a gap in the curve, would spoil the bounds, so
        // the exact test decides.
        if (!std::isfinite(y))
            return true;
        lowPixel = std::min(lowPixel, y);
        highPixel = std::max(highPixel, y);
    }
    return pos.y() >= lowPixel - reach && pos.y() <= highPixel + reach;
}
} // namespace

TessalinePlot::TessalinePlot(QWidget* parent) : QCustomPlot(parent)
{
    // The legend that can draw its entries in columns takes the library's
    // place, with its settings.
    QCPLayoutInset* inset = axisRect()->insetLayout();
    QCPLegend* libraryLegend = legend;
    const bool shown = libraryLegend->visible();
    // Taking the legend out of the layout first ends the layout's ownership, so the delete leaves
    // no stale element in the inset.
    inset->take(libraryLegend);
    delete libraryLegend;
    auto* columns = new CurveLegend;
    inset->addElement(columns, Qt::AlignRight | Qt::AlignTop);
    columns->setVisible(shown);
    columns->setLayer(QStringLiteral("legend"));
    legend = columns;
    connect(this, &QCustomPlot::beforeReplot, this, [this] {
        // The hint is chosen anew for each redraw, since pens, visibility and selection may have
        // changed since the last one. TessalineGraph draws runs of curves in bands only while it
        // is set.
        setPlottingHint(QCP::phFastPolylines, drawsAWideCurveLine());
        m_replotting = true;
    });
    // Once a redraw has laid the chart out, the long curves are reduced
    // together; a layout without a drawing (layOutNow) reduces nothing.
    connect(this, &QCustomPlot::afterLayout, this, [this] {
        if (!m_replotting)
            return;
        QList<TessalineGraph*> graphs;
        for (int i = 0; i < graphCount(); ++i)
            if (auto* g = qobject_cast<TessalineGraph*>(graph(i)))
                graphs.append(g);
        // This has to wait for the layout: the reduction works per pixel column, and the columns
        // depend on the final size of the axis rect.
        TessalineGraph::prepareLines(graphs, &m_drawings);
    });
    connect(this, &QCustomPlot::afterReplot, this, [this] {
        m_replotting = false;
        // Ends the drawing number, so a later call outside a redraw reduces its points afresh
        // instead of taking stale ones.
        TessalineGraph::forgetPreparedLines(&m_drawings);
    });
}

QPixmap TessalinePlot::toUnselectedPixmap(int width, int height, double scale)
{
    // The selection is taken off and put back in silence: nobody is told of
    // a change that no one sees.
    QVector<QPair<QCPAbstractPlottable*, QCPDataSelection>> plottables;
    for (int i = 0; i < plottableCount(); ++i) {
        QCPAbstractPlottable* p = plottable(i);
        if (p->selection().isEmpty())
            continue;
        // Only what was selected is remembered, with its exact data selection, so the restore
        // below touches nothing else.
        plottables.append({p, p->selection()});
        const QSignalBlocker quiet(p);
        p->setSelection(QCPDataSelection());
    }
    QVector<QPair<QCPAxis*, QCPAxis::SelectableParts>> axes;
    for (QCPAxisRect* rect : axisRects())
        for (QCPAxis* axis : rect->axes()) {
            if (axis->selectedParts() == QCPAxis::spNone)
                continue;
            axes.append({axis, axis->selectedParts()});
            const QSignalBlocker quiet(axis);
            axis->setSelectedParts(QCPAxis::spNone);
        }
    QVector<QCPAbstractLegendItem*> entries;
    QCPLegend::SelectableParts legendParts = QCPLegend::spNone;
    if (legend) {
        legendParts = legend->selectedParts();
        for (int i = 0; i < legend->itemCount(); ++i) {
            QCPAbstractLegendItem* entry = legend->item(i);
            if (!entry || !entry->selected())
                continue;
            entries.append(entry);
            // A blocker silences only the object it is given, so each entry needs its own besides
            // the legend's.
            const QSignalBlocker quiet(entry);
            entry->setSelected(false);
        }
        const QSignalBlocker quiet(legend);
        legend->setSelectedParts(QCPLegend::spNone);
    }
    QVector<QCPAbstractItem*> items;
    for (int i = 0; i < itemCount(); ++i) {
        QCPAbstractItem* it = item(i);
        if (!it->selected())
            continue;
        items.append(it);
        const QSignalBlocker quiet(it);
        it->setSelected(false);
    }

    const QPixmap picture = toPixmap(width, height, scale);

    for (const auto& held : plottables) {
        const QSignalBlocker quiet(held.first);
        held.first->setSelection(held.second);
    }
    for (const auto& held : axes) {
        const QSignalBlocker quiet(held.first);
        held.first->setSelectedParts(held.second);
    }
    // The legend's own parts first: taking back its entries' part would
    // deselect the entries again.
    if (legend) {
        const QSignalBlocker quiet(legend);
        legend->setSelectedParts(legendParts & ~QCPLegend::SelectableParts(QCPLegend::spItems));
    }
    for (QCPAbstractLegendItem* entry : entries) {
        const QSignalBlocker quiet(entry);
        entry->setSelected(true);
    }
    for (QCPAbstractItem* it : items) {
        const QSignalBlocker quiet(it);
        it->setSelected(true);
    }
    return picture;
}

// Borrows the library's own flag for a running replot: while it is set, an immediate replot()
// returns without drawing. A hold that finds the flag already set, by an outer hold or a running
// redraw, is not the outermost and leaves it alone.
TessalinePlot::SetupHold::SetupHold(TessalinePlot* plot) : m_plot(plot), m_outermost(!plot->mReplotting)
{
    m_plot->mReplotting = true;
}

TessalinePlot::SetupHold::~SetupHold()
{
    if (!m_outermost)
        return;
    m_plot->mReplotting = false;
    // Queued, so the drawing happens from the event loop, after the code that held the plot has
    // finished.
    m_plot->replot(rpQueuedReplot);
}

TessalinePlot::RedrawHold::RedrawHold(TessalinePlot* plot, std::function<void()> redraw)
    : m_plot(plot), m_redraw(std::move(redraw))
{
    ++m_plot->m_redrawHolds;
}

TessalinePlot::RedrawHold::~RedrawHold()
{
    // Only the last hold to end may redraw, and only if a redraw came due. With two nested holds
    // the inner one takes the count from 2 to 1 and returns; the outer one reaches 0 and runs its
    // own function, not the inner one's.
    if (--m_plot->m_redrawHolds > 0 || !m_plot->m_redrawDue)
        return;
    // Cleared before the call, so a hold taken inside the redraw does not start it a second time.
    m_plot->m_redrawDue = false;
    if (m_redraw)
        m_redraw();
}

bool TessalinePlot::drawsAWideCurveLine() const
{
    for (int i = 0; i < graphCount(); ++i) {
        const QCPGraph* g = graph(i);
        if (!g->visible() || g->lineStyle() == QCPGraph::lsNone)
            continue;
        // A selected curve is drawn with its decorator's pen, so that pen's width counts. One
        // curve wider than 1 is enough, as the hint holds for the whole plot.
        const QPen pen = g->selected() && g->selectionDecorator() ? g->selectionDecorator()->pen()
                                                                  : g->pen();
        if (pen.style() == Qt::SolidLine && pen.widthF() > 1)
            return true;
    }
    return false;
}

QCPGraph* TessalinePlot::addGraph(QCPAxis* keyAxis, QCPAxis* valueAxis)
{
    if (!keyAxis)
        keyAxis = xAxis;
    if (!valueAxis)
        valueAxis = yAxis;
    // Axes of another plot are refused; the caller gets null and nothing has been created.
    if (!keyAxis || !valueAxis || keyAxis->parentPlot() != this || valueAxis->parentPlot() != this)
        return nullptr;
    // The graph's constructor registers it with the plot, which would add a legend entry of the
    // library's kind. The setting is off for that moment and then put back as it was.
    const bool automatic = autoAddPlottableToLegend();
    setAutoAddPlottableToLegend(false);
    // As the library's addGraph, with the program's graph.
    QCPGraph* graph = new TessalineGraph(keyAxis, valueAxis);
    // The new graph is already counted here, so the first one is named "Graph 1".
    graph->setName(QLatin1String("Graph ") + QString::number(graphCount()));
    setAutoAddPlottableToLegend(automatic);
    if (graph && automatic && legend) {
        // Below the last entry: the library would look through every cell
        // for the first free one, once for each of thousands of curves.
        auto* item = new CurveLegendItem(legend, graph);
        if (legend->columnCount() <= 1)
            legend->addElement(legend->rowCount(), 0, item);
        else
            legend->addItem(item);
    }
    return graph;
}

bool TessalinePlot::removeGraph(QCPGraph* graph)
{
    if (!graph || !hasPlottable(graph) || !removeLegendItem(graph))
        return QCustomPlot::removeGraph(graph);
    // The entry is gone: without a legend to look through, the library does
    // not walk every other entry for it again.
    QCPLegend* shown = legend;
    legend = nullptr;
    // The library deletes the graph in this call, so the pointer must not be used afterwards.
    const bool removed = QCustomPlot::removeGraph(graph);
    legend = shown;
    return removed;
}

// An index out of range gives false without reaching the library.
bool TessalinePlot::removeGraph(int index)
{
    return index >= 0 && index < graphCount() && removeGraph(graph(index));
}

int TessalinePlot::clearGraphs()
{
    QSet<const QCPAbstractPlottable*> graphs;
    for (int i = 0; i < graphCount(); ++i)
        graphs.insert(graph(i));
    // One pass over the legend takes out the entries of all graphs, where removing the curves
    // singly would search the legend for each. With several columns it does nothing and the
    // library removes the entries.
    removeLegendItems(&graphs);
    return QCustomPlot::clearGraphs();
}

// True means that no entry is left to look for, not that one was removed; false leaves the search
// to the library. removeGraph hides the legend from the library only on true.
bool TessalinePlot::removeLegendItem(const QCPAbstractPlottable* plottable)
{
    // Entries laid out otherwise than in the one column are left to the library.
    if (!legend || legend->columnCount() > 1)
        return false;
    if (m_withoutLegendItem.contains(plottable))
        return true;
    // From the end: curves are mostly removed newest first.
    for (int i = legend->elementCount() - 1; i >= 0; --i) {
        auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->elementAt(i));
        if (item && item->plottable() == plottable) {
            // takeAt hands the entry over to the caller, hence the delete. It leaves an empty
            // cell, which simplify() closes up.
            delete legend->takeAt(i);
            legend->simplify();
            return true;
        }
    }
    // No entry to remove.
    return true;
}

// A null set stands for every plottable, as the destructor uses it; an empty set removes nothing.
void TessalinePlot::removeLegendItems(const QSet<const QCPAbstractPlottable*>* plottables)
{
    if (!legend || legend->columnCount() > 1)
        return;
    bool removed = false;
    for (int i = 0; i < legend->elementCount(); ++i) {
        auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->elementAt(i));
        if (!item || (plottables && !plottables->contains(item->plottable())))
            continue;
        // The emptied cell stays in place until simplify(), so the indexes do not shift and this
        // forward loop skips no entry. Simplifying once at the end also spares the work of doing
        // it per entry.
        delete legend->takeAt(i);
        removed = true;
    }
    if (removed)
        legend->simplify();
}

TessalinePlot::~TessalinePlot()
{
    // The base class removes the plottables one by one.
    removeLegendItems(nullptr);
    // The base class deletes graphs and items after these members are gone.
    for (const QObject* object : qAsConst(m_watched))
        disconnect(object, &QObject::destroyed, this, nullptr);
}

void TessalinePlot::setUserCharacter(int userCharacter)
{
    mUserCharacter = userCharacter;
}

int TessalinePlot::userCharacter() const
{
    return mUserCharacter;
}

void TessalinePlot::forgetOnDestroy(QObject* object)
{
    // A later object at the same address must not inherit a tooltip or a
    // place among the own items.
    if (m_watched.contains(object))
        return;
    // The set of watched objects keeps this to one connection per object, however many containers
    // the object is entered in.
    m_watched.insert(object);
    // By the time destroyed is emitted the derived parts of the object are gone, so its pointer
    // serves only as a key here.
    connect(object, &QObject::destroyed, this, [this](QObject* gone) {
        m_toolTips.remove(gone);
        m_ownItems.remove(gone);
        m_withoutLegendItem.remove(gone);
        m_watched.remove(gone);
    });
}

// Mark only a plottable that has no entry. removeGraph relies on the mark and keeps the library
// from searching too, so an entry it did have would stay behind.
void TessalinePlot::markWithoutLegendItem(QCPAbstractPlottable* plottable)
{
    if (!plottable)
        return;
    forgetOnDestroy(plottable);
    m_withoutLegendItem.insert(plottable);
}

QString TessalinePlot::toolTipOf(const QCPAbstractPlottable* plottable) const
{
    return m_toolTips.value(plottable);
}

void TessalinePlot::setToolTipOfObject(QObject* object, const QString& text)
{
    if (!object)
        return;
    forgetOnDestroy(object);
    // A second text for the same object replaces the first.
    m_toolTips.insert(object, text);
}

void TessalinePlot::setToolTipOf(QCPAbstractPlottable* plottable, const QString& text)
{
    setToolTipOfObject(plottable, text);
}

QString TessalinePlot::toolTipOf(const QCPAbstractItem* item) const
{
    return m_toolTips.value(item);
}

void TessalinePlot::setToolTipOf(QCPAbstractItem* item, const QString& text)
{
    setToolTipOfObject(item, text);
}

// Returns the highest index among the graphs within tolerance, not the nearest graph: with a
// tolerance of 8, graph 1 at distance 1 and graph 3 at distance 5 give 3. Without a hit it returns
// -1.
int TessalinePlot::graphIndexAt(const QPoint& pos, bool onlySelectable) const
{
    const double tolerance = selectionTolerance();
    int result = -1;
    const WorkingCopySet copies(this);
    for (int i = 0; i < graphCount(); ++i) {
        QCPGraph* g = graph(i);
        if (copies.contains(g))
            continue;
        if (onlySelectable && !g->selectable())
            continue;
        if (!g->keyAxis() || !g->keyAxis()->axisRect()->rect().contains(pos))
            continue;
        // The cheap check comes first because selectTest measures the distance to the drawn line,
        // which is slow on long curves.
        if (!mayBeNear(g, QPointF(pos), tolerance))
            continue;
        // selectTest answers a negative number when there is no hit, hence the lower bound below.
        const double d = g->selectTest(QPointF(pos), false, nullptr);
        if (d >= 0 && d < tolerance)
            result = i;
    }
    return result;
}

double TessalinePlot::graphKeyAt(QCPGraph* graph, int index) const
{
    // A missing graph or an index out of range reads as key 0, so callers cannot tell it from a
    // real key of 0.
    if (!graph || index < 0 || index >= graph->data()->size())
        return 0;
    return graph->data()->at(index)->key;
}

QString TessalinePlot::graphToolTip(QCPGraph* graph, double key) const
{
    return SegmentToolTip::textAt(toolTipOf(graph), key,
                                  [this, graph](int index) { return graphKeyAt(graph, index); });
}

// The return value tells whether something lies at pos, and the text can be empty even then. A
// graph's text takes precedence over an item's, but an invisible graph, or a user character of 2,
// leaves the item's text standing.
bool TessalinePlot::toolTipAt(const QPoint& pos, QString* text) const
{
    text->clear();
    QCPAbstractItem* item = itemAt(QPointF(pos), false);
    if (item)
        *text = toolTipOf(item);
    const int index = graphIndexAt(pos, false);
    if (index != -1) {
        QCPGraph* g = graph(index);
        if (g->visible() && mUserCharacter != 2)
            *text = graphToolTip(g, xAxis->pixelToCoord(pos.x()));
        return true;
    }
    return item != nullptr;
}

void TessalinePlot::addOwnItem(QCPAbstractItem* item)
{
    if (!item)
        return;
    forgetOnDestroy(item);
    m_ownItems.insert(item);
}

bool TessalinePlot::isOwnItem(const QCPAbstractItem* item) const
{
    return m_ownItems.contains(item);
}

// Lists the items not registered through addOwnItem, in the plot's own order.
QList<QCPAbstractItem*> TessalinePlot::chartItems() const
{
    QList<QCPAbstractItem*> items;
    for (int i = 0; i < itemCount(); ++i)
        if (!m_ownItems.contains(item(i)))
            items << item(i);
    return items;
}

void TessalinePlot::setRangeDragAxes(QCPAxis* horizontal, QCPAxis* vertical, QCPAxis* vertical2,
                                     QCPAxis* vertical3)
{
    axisRect()->setRangeDragAxes(presentAxes({horizontal}),
                                 presentAxes({vertical, vertical2, vertical3}));
}

void TessalinePlot::setRangeZoomAxes(QCPAxis* horizontal, QCPAxis* vertical, QCPAxis* vertical2,
                                     QCPAxis* vertical3)
{
    axisRect()->setRangeZoomAxes(presentAxes({horizontal}),
                                 presentAxes({vertical, vertical2, vertical3}));
}

bool TessalinePlot::event(QEvent* event)
{
    // Some platforms send the menu event on the press of the right button. It is only noted here,
    // and mouseReleaseEvent sends a new one. Menus asked for by keyboard pass through at once.
    if (event->type() == QEvent::ContextMenu && m_rightButtonDown && !m_sendingHeldContextMenu
        && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse) {
        m_contextMenuHeld = true;
        event->accept();
        return true;
    }
    if (event->type() != QEvent::ToolTip)
        return QCustomPlot::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    QString text;
    if (!toolTipAt(help->pos(), &text)) {
        // Moving on to an empty spot must take away the tip of the previous one.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), text, this);
    return true;
}

void TessalinePlot::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        m_rightButtonDown = true;
        // A new press starts without a menu held over from an earlier one.
        m_contextMenuHeld = false;
    }
    QCustomPlot::mousePressEvent(event);
}

void TessalinePlot::mouseDoubleClickEvent(QMouseEvent* event)
{
    QCustomPlot::mouseDoubleClickEvent(event);
    // Qt sends a further release after a double click. It is marked here so that mouseReleaseEvent
    // does not pass it on as another click.
    m_releaseEndsDoubleClick = true;
}

void TessalinePlot::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_releaseEndsDoubleClick) {
        m_releaseEndsDoubleClick = false;
        // The library treats a release after movement as the end of a drag, not as a click. This
        // must be set here, as the library clears the flag when the button goes down.
        mMouseHasMoved = true;
    }
    // The library finishes its own drag or click first, so the menu opens with the mouse handling
    // complete.
    QCustomPlot::mouseReleaseEvent(event);
    if (event->button() != Qt::RightButton)
        return;
    m_rightButtonDown = false;
    if (!m_contextMenuHeld)
        return;
    m_contextMenuHeld = false;
    // The menu opens where the button was released, not where it was pressed.
    QContextMenuEvent menu(QContextMenuEvent::Mouse, event->pos(), event->globalPos(), event->modifiers());
    m_sendingHeldContextMenu = true;
    // sendEvent returns only when the event has been handled, so the local event object and the
    // flag around it last long enough.
    QApplication::sendEvent(this, &menu);
    m_sendingHeldContextMenu = false;
}

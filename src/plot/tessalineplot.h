#pragma once

#include <QHash>
#include <QSet>
#include <functional>

#include "plot/chartwidget.h"
#include "plot/tessalinegraph.h"

// The main chart: QCustomPlot 2.1 with the program's additions: tooltips on
// graphs and items (kept in a side map, since 2.1 has no tooltip member),
// segment tooltips, the graph under a pixel, drag and zoom over the key axis
// and up to three value axes, the edition value, and the program's own items
// that every walk over the chart's items leaves out.
class TessalinePlot : public QCustomPlot
{
    Q_OBJECT
public:
    explicit TessalinePlot(QWidget* parent = nullptr);
    ~TessalinePlot() override;

    // How many runs of curves this chart drew in bands (TessalineGraph::draw), for a check.
    quint64 runsDrawn() const { return m_drawings.runsDrawn; }

    // The library's addGraph, with the program's own legend entry when the
    // chart adds entries by itself (CurveLegendItem: cheap for long names and
    // thousands of curves). Hides the base function of the same form.
    QCPGraph* addGraph(QCPAxis* keyAxis = nullptr, QCPAxis* valueAxis = nullptr);
    // The library's removeGraph and clearGraphs, with the graphs' legend
    // entries taken out first in one pass. The library lays every other entry
    // out again for each entry it removes, so that clearing a legend of
    // thousands of entries takes minutes; the legend's column closes up just
    // the same. Hide the base functions of the same form.
    bool removeGraph(QCPGraph* graph);
    bool removeGraph(int index);
    int clearGraphs();

    // The build's edition value; cCustomer (2) suppresses graph tooltips.
    void setUserCharacter(int userCharacter);
    int userCharacter() const;
    int mUserCharacter = 2;

    // Tooltip texts of graphs and items; the empty text shows nothing.
    QString toolTipOf(const QCPAbstractPlottable* plottable) const;
    void setToolTipOf(QCPAbstractPlottable* plottable, const QString& text);
    QString toolTipOf(const QCPAbstractItem* item) const;
    void setToolTipOf(QCPAbstractItem* item, const QString& text);

    // Index in the chart's graph list of the graph under pos, -1 when none:
    // the last graph in graph order within the selection tolerance wins.
    int graphIndexAt(const QPoint& pos, bool onlySelectable) const;
    // Key of the point at position index in key order, 0 outside the data.
    double graphKeyAt(QCPGraph* graph, int index) const;
    // The graph's tooltip text at depth key (segment tooltips resolved).
    QString graphToolTip(QCPGraph* graph, double key) const;
    // What a tooltip at pos shows (empty: nothing); false when neither an
    // item nor a graph is there.
    bool toolTipAt(const QPoint& pos, QString* text) const;

    // A plottable made without a legend entry (the reference lines): its
    // removal does not look through the legend for one.
    void markWithoutLegendItem(QCPAbstractPlottable* plottable);

    // Items of the program's own (tracers, logo): kept off every item walk.
    void addOwnItem(QCPAbstractItem* item);
    bool isOwnItem(const QCPAbstractItem* item) const;
    // The chart's items without the program's own ones, in item order.
    QList<QCPAbstractItem*> chartItems() const;

    // Drag and zoom axes of the first axis rect: the key axis and up to three
    // value axes; a null axis leaves its slot empty. The vertical orientation
    // and zoom factor apply to every value axis, each in its own scale.
    void setRangeDragAxes(QCPAxis* horizontal, QCPAxis* vertical, QCPAxis* vertical2 = nullptr,
                          QCPAxis* vertical3 = nullptr);
    void setRangeZoomAxes(QCPAxis* horizontal, QCPAxis* vertical, QCPAxis* vertical2 = nullptr,
                          QCPAxis* vertical3 = nullptr);

    // The chart as a picture (as toPixmap) drawn as if nothing were selected:
    // a picture shows the curves, axes and legend in their own colours, not
    // in the colours of the selection on the screen. The selection stays.
    QPixmap toUnselectedPixmap(int width, int height, double scale);

    // Lays the chart out now, without drawing: for code that reads pixel
    // geometry (axis rect, legend size, item positions) right after a change,
    // while the redraw itself stays queued.
    void layOutNow() { updateLayout(); }

    // Redraws held while a file is read: the main window's redraw (its
    // theme pass and the queued chart redraw) is then only noted, and the
    // reader makes one when it is done, so a file of thousands of curves
    // and lines does not pass over the whole chart once for each.
    class RedrawHold
    {
    public:
        // redraw runs when the last hold ends with a redraw asked for.
        RedrawHold(TessalinePlot* plot, std::function<void()> redraw);
        ~RedrawHold();
        RedrawHold(const RedrawHold&) = delete;
        RedrawHold& operator=(const RedrawHold&) = delete;

    private:
        TessalinePlot* m_plot;
        std::function<void()> m_redraw;
    };
    bool redrawsHeld() const { return m_redrawHolds > 0; }

    // While a chart is set up or styled, which draws it again at many of
    // the steps: every drawing is left out (the library's own guard against
    // a redraw inside a redraw), and the chart is drawn once, queued, when
    // the outermost hold ends. Nothing reads a drawing meanwhile; layOutNow
    // still lays the chart out.
    class SetupHold
    {
    public:
        explicit SetupHold(TessalinePlot* plot);
        ~SetupHold();
        SetupHold(const SetupHold&) = delete;
        SetupHold& operator=(const SetupHold&) = delete;

    private:
        TessalinePlot* m_plot;
        bool m_outermost;
    };
    void noteRedrawDue() { m_redrawDue = true; }
    // The main window's theme passes so far (each over the graphs it
    // dresses); the benchmarks and tests read how many a change costs.
    void countThemePass() { ++m_themePasses; }
    int themePasses() const { return m_themePasses; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Whether a curve is drawn with a solid pen wider than a pixel (a
    // selected curve's 2 px): then every solid curve line is drawn as
    // separate segments for that redraw. The raster engine strokes a wide
    // pen's polyline with a join at every point, four to twenty-five times
    // slower than its segments, which overlap at their square caps and look
    // the same on the chart's unantialiased curves. Thin lines keep the
    // polyline, which the engine draws faster when the curve is smooth.
    // Exported images are drawn without the screen cache and always keep
    // the joined polylines.
    bool drawsAWideCurveLine() const;
    // Deletes the legend entry of the plottable and closes the legend's
    // column up; false when the legend is left to the library.
    bool removeLegendItem(const QCPAbstractPlottable* plottable);
    // Deletes the entries of these plottables (of all when null) and closes
    // the column up once.
    void removeLegendItems(const QSet<const QCPAbstractPlottable*>* plottables);
    void forgetOnDestroy(QObject* object);
    void setToolTipOfObject(QObject* object, const QString& text);

    QHash<const QObject*, QString> m_toolTips;
    QSet<const QObject*> m_ownItems;
    QSet<const QObject*> m_withoutLegendItem;
    QSet<const QObject*> m_watched;
    // The release that ends a double click is no click of its own: as one
    // it would take back the selection the double click's first click made.
    bool m_releaseEndsDoubleClick = false;
    // The chart's context menu belongs to the right button's release, as on
    // the platform the program was made for: a right drag magnifies and
    // must not open a menu at its press. Where the window system asks for
    // the menu at the press, the request is held until the release.
    bool m_rightButtonDown = false;
    bool m_contextMenuHeld = false;
    bool m_sendingHeldContextMenu = false;
    // Between the start and the end of a redraw.
    bool m_replotting = false;
    TessalineGraph::Drawings m_drawings;
    int m_redrawHolds = 0;
    bool m_redrawDue = false;
    int m_themePasses = 0;
};

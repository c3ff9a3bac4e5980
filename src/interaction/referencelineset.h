#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPen>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>

#include "plot/chartwidget.h"

class InteractionState;
class QJsonObject;
class ReferenceLineSetHost;

// The reference lines of the main chart: the vertical, horizontal (Y1 and
// Y2) and free lines with the unremovable ones among them, their colours,
// the average-boundary and background-interval lines, the split line and the
// two lines of the anti-negative band. Every line is an ordinary chart graph
// of two points without a legend entry; this set tells them apart from the
// curves. A name index answers isReferenceLine without walking the lists,
// and lines that leave the chart by any road drop out of the lists. The
// window's commands on lines (the menu's lines, the keys' lines, the boxes
// of the boundary and interval lines, the removals) live here too; they
// reach the window through the host.
class ReferenceLineSet : public QObject
{
    Q_OBJECT
public:
    // The state gives the last mouse position, and the mode that removals
    // end in; the host everything else.
    ReferenceLineSet(QCustomPlot* plot, InteractionState& state,
                     std::unique_ptr<ReferenceLineSetHost> host, QObject* parent = nullptr);
    // A set without a window: remove takes a line off the chart, redraws
    // are queued replots, and whatever a window would give is left out.
    ReferenceLineSet(QCustomPlot* plot, InteractionState* state,
                     std::function<void(QCPGraph*)> remove, QObject* parent = nullptr);
    ~ReferenceLineSet() override;

    enum Kind { Vertical, Horizon, Free };

    const QList<QCPGraph*>& verticalLines() const { return m_vertical; }
    // Lines of Y1 and of Y2.
    const QList<QCPGraph*>& horizonLines() const { return m_horizon; }
    const QList<QCPGraph*>& freeLines() const { return m_free; }
    const QList<QCPGraph*>& unRemovableLines() const { return m_unRemovable; }

    // An empty name, a preset name or the name of a listed line.
    bool isReferenceLine(const QString& name) const;
    // The same for a chart graph, without hashing its name when it is a
    // listed line or plainly a curve: the test of every curve walk.
    bool isReferenceLineGraph(const QCPGraph* graph) const;
    bool isListed(const QCPGraph* graph) const;
    bool isUnRemovable(const QCPGraph* graph) const;

    // --- Creation ---
    // A line of "vertical", "horizon", "horizonY2" or "freeline" in the
    // given colour; a vertical or horizontal line at startX read with its
    // position codes, a free line through both points. Null for another type.
    QCPGraph* create(const QString& type, const QColor& color, double startX = 0, double startY = 0,
                     double endX = 0, double endY = 0);
    // A "vertical", "horizon" or "horizonY2" line placed at pos as it stands.
    QCPGraph* createAt(double pos, const QString& type, const QColor& color);
    // The points of a kind for the current ranges; positions with codes.
    void placeVertical(QCPGraph* line, double pos);
    void placeHorizon(QCPGraph* line, double pos);
    void placeHorizonY2(QCPGraph* line, double pos);
    void placeFree(QCPGraph* line, double startX, double startY, double endX, double endY);
    // Unremovable lines; a non-empty id replaces the running number. A
    // vertical line reads pos with its position codes unless told not to
    // (a depth typed into a window is a depth).
    QCPGraph* createUnRemovableVertical(double pos, const QString& id, bool positionCodes = true);
    QCPGraph* createUnRemovableHorizon(double pos, const QColor& color, const QString& id, bool onY2);
    // Takes a graph already on the chart into a list (readers of older forms).
    void adopt(QCPGraph* line, Kind kind);
    void makeUnRemovable(QCPGraph* line);
    void rename(QCPGraph* line, const QString& name);

    // --- Removal (the lines leave the chart) ---
    // Selected, respectively all, free lines and the vertical and horizontal
    // lines that are not unremovable.
    void removeSelected();
    void removeAll();
    void deleteVertical(QCPGraph* line);
    void deleteHorizon(QCPGraph* line);
    // False, with nothing done, for a line that is not unremovable.
    bool deleteUnRemovable(QCPGraph* line);
    // The unremovable ones of these lines, in one pass over the lists; the
    // number removed.
    int deleteUnRemovable(const QList<QCPGraph*>& lines);

    // Vertical lines span the value range again, horizontal lines the x range.
    void stretch();
    // A vertical line moved to x: both points go, their values kept, since
    // the one-point-per-key rule of curves would leave one of them.
    void moveVertical(QCPGraph* line, double x);

    // --- The theme's pens ---
    // Lines get the theme's pens when they are new or recoloured, and every
    // line when the theme changes: the redraw asks for the lines still to
    // dress in the theme it applies, and notes the theme of a full pass.
    QList<QCPGraph*> takeLinesToDress();
    void markToDress(QCPGraph* line);
    const QString& dressedTheme() const { return m_dressedTheme; }
    void setDressedTheme(const QString& theme);

    // --- The split line and the anti-negative band ---
    QCPGraph* splitLine() const { return m_splitLine; }
    // A new split line at x (the newest curve of the chart).
    QCPGraph* showSplitLine(double x);
    void placeSplitLine(double x);
    void stretchSplitLine();
    void removeSplitLine();
    // A line of a rework panel: drawn, but none of the chart's listed curves.
    QCPGraph* createPanelLine(QCPGraph* line, double pos, const QString& lineType, const QColor& color);
    bool antiNegtiveMode() const { return m_antiNegtiveMode; }
    QCPGraph* antiNegtiveLineUp() const { return m_antiNegtiveUp; }
    QCPGraph* antiNegtiveLineDown() const { return m_antiNegtiveDown; }
    void showAntiNegtiveBand();
    void removeAntiNegtiveBand();
    void stretchAntiNegtiveBand();

    // --- The window's commands: each change, then its redraw ---
    // As create, createAt; then a redraw when a line was made.
    QCPGraph* draw(const QString& type, const QColor& color, double startX = 0, double startY = 0,
                   double endX = 0, double endY = 0);
    QCPGraph* drawAt(double pos, const QString& type, const QColor& color);
    // A "vertical" or "horizon" line at pos as it stands, noted under the
    // description; a level below 1e8 is drawn against Y2, where the small
    // values live. Null for another type.
    QCPGraph* drawDescribed(const QString& description, double pos, const QString& type,
                            const QColor& color);
    // A line of the set's colour at a position code (centreCode for the
    // menu, mouseCode for the keys).
    QCPGraph* drawNew(const QString& type, double positionCode);
    // A vertical line spaced as the two last selected ones, right or left
    // of them, which joins the selection; a warning with fewer than two.
    void addSpaced(bool toRight);
    // A free line between each pair of points of a warping path.
    void drawWarpingPath(const QList<QPoint>& path, QCPGraph* curve1, QCPGraph* curve2);
    QCPGraph* drawUnRemovableVertical(double pos, const QString& id);
    QCPGraph* drawUnRemovableHorizon(double pos, const QColor& color, const QString& id, bool onY2);
    // A line of a project file: "curveData" (two points), "valueAxis",
    // "color"; null for an object without two finite points.
    QCPGraph* drawSaved(const QJsonObject& saved);
    // The boundary lines of the curve information panel's average, and the
    // background reference interval, shown or taken away; they come back
    // where they were when they went, if that is still in view.
    void showAverageBoundaries(bool shown);
    void showBackgroundInterval(bool shown);

    // Two points on one key.
    static bool isVertical(const QCPGraph* graph);
    int selectedVerticalCount() const;
    QList<double> selectedVerticalPositions() const;
    // The first selected graph that is a line, else null.
    QCPGraph* firstSelectedLine() const;
    bool allSelectedAreLines() const;
    static QColor boundaryLeftColor() { return QColor(204, 153, 0); }
    static QColor boundaryRightColor() { return QColor(153, 102, 0); }

    void setLinesSelectable(bool selectable);
    // The lines unselected, the chart back in window mode with free axes.
    void deselectLines();
    // A new colour; the next theme pass gives the line its pens in it.
    void recolour(QCPGraph* line, const QColor& color);

    // As moveVertical, then a queued replot.
    void shiftVerticalTo(QCPGraph* line, double pos);
    // Two points a hair apart in key, from the top to the bottom of the
    // curves on Y1, so that both stay: such a line is not vertical.
    void tiltVerticalTo(QCPGraph* line, double pos);
    // The selected lines moved to the typed position ("Move To").
    void askAndMoveSelected();
    // As stretch, then a queued replot.
    void stretchInView();

    // The removals, each followed by settleAfterRemoval.
    void dropSelected();
    void dropAll();
    void dropVertical(QCPGraph* line);
    void dropHorizon(QCPGraph* line);
    // Nothing for a line that is not unremovable.
    void dropUnRemovable(QCPGraph* line);
    // With nothing selected any more the chart pans again and the
    // legend-clicked curve is the first curve; the axes are free.
    void settleAfterRemoval();

    // Colour and pen width of lines made from the menu, the keys and the
    // spacing keys; lines already drawn keep theirs.
    QColor referenceLineColor = QColor(170, 0, 170);
    int referenceLinePenWidth = 1;
    QColor unRemovableReferenceLineColor = QColor(153, 102, 51);
    QColor unRemovableReferenceLineHighLightColor = QColor(102, 51, 0);
    QPen splitLinePen;
    // The exact field value behind the text the program last wrote into the
    // split line's position field; the text alone rounds it to 6 digits.
    QString splitFieldWrittenText;
    double splitFieldWrittenValue = 0;

    // The average-boundary lines of the curve information panel, and the
    // background reference interval, with the positions they had when last
    // removed (the level in Y1 coordinates).
    QPointer<QCPGraph> avgBoundaryLineLeft;
    QPointer<QCPGraph> avgBoundaryLineRight;
    double avgBoundaryLineLeftPos = -1e20;
    double avgBoundaryLineRightPos = -1e20;
    QPointer<QCPGraph> intervalLineLeft;
    QPointer<QCPGraph> intervalLineRight;
    QPointer<QCPGraph> intervalLineLevel;
    double intervalLineLeftPos = -1e20;
    double intervalLineRightPos = 1e20;
    double intervalLineLevelPos = 1e20;
    // The range lines of math mode; the pointers clear themselves when a line
    // is removed by other means.
    QPointer<QCPGraph> adjustBackgroundLineLeft;
    QPointer<QCPGraph> adjustBackgroundLineRight;
    QPointer<QCPGraph> adjustBackgroundLineHorizon;
    double adjustBackgroundLineLeftPos = -1e20;
    double adjustBackgroundLineRightPos = 1e20;
    double adjustBackgroundLineHorizonLevel = 1e20;

private:
    QCPGraph* addLineGraph(QCPAxis* valueAxis, bool listed = false);
    void setLinePens(QCPGraph* line, const QColor& color, int width);
    void track(QCPGraph* line, QList<QCPGraph*>* list);
    void forget(const QObject* line);
    void removeLines(const QList<QCPGraph*>& lines);
    void indexName(const QString& name, int delta);
    bool isLog(const QCPAxis* axis) const;

    QCustomPlot* m_plot;
    InteractionState* m_state;
    std::unique_ptr<ReferenceLineSetHost> m_host;
    QList<QCPGraph*> m_vertical;
    QList<QCPGraph*> m_horizon;
    QList<QCPGraph*> m_free;
    QList<QCPGraph*> m_unRemovable;
    // The same lines, for the test every curve walk makes.
    QSet<const QObject*> m_unRemovableSet;
    // Name of each listed line, and how many listed lines carry each name.
    QHash<const QObject*, QString> m_nameOf;
    QHash<QString, int> m_nameCount;
    // Listed names that do not begin with the grave accent (adopted graphs).
    int m_namesWithoutAccent = 0;
    // Graphs taken into the lists that are not of the line class; while
    // there are any, curve walks look graphs up.
    int m_adoptedCount = 0;
    // Lines made or recoloured since the last theme pass.
    QList<QPointer<QCPGraph>> m_toDress;
    QString m_dressedTheme;
    QPointer<QCPGraph> m_splitLine;
    bool m_antiNegtiveMode = false;
    QPointer<QCPGraph> m_antiNegtiveUp;
    QPointer<QCPGraph> m_antiNegtiveDown;
};

#pragma once

#include <QList>
#include <QString>
#include <memory>

class ArrowData;
class ArrowStore;
class ChartArrowsHost;
class CurveStore;
class QCPGraph;
class QCustomPlot;
class QJsonObject;
class WorkbenchSignals;

// The arrows drawn on the main chart: the items of the step's arrows, the
// arrow a user draws with key A while the arrows rework window is in use,
// the keys R and Shift+R, the hover marker of that mode, the short and the
// sticky view of the step, the MQW anchors, the arrows drawn from the
// service results and the arrow-line files, and the start/end curve window
// of an arrow. The arrows are the store's; the curves are the curve store's.
class ChartArrows
{
public:
    ChartArrows(QCustomPlot* plot, ArrowStore& store, const CurveStore& curves,
                WorkbenchSignals& notices, std::unique_ptr<ChartArrowsHost> host);
    ~ChartArrows();
    ChartArrows(const ChartArrows&) = delete;
    ChartArrows& operator=(const ChartArrows&) = delete;

    ArrowStore& store() const { return m_store; }
    const CurveStore& curves() const { return m_curves; }
    WorkbenchSignals& notices() const { return m_notices; }
    void redraw();
    void warn(const QString& text);
    void showMqwPairNote();

    // --- Items ---
    // A straight arrow item in the theme's pens, appended to the step's arrows.
    ArrowData* createItem(double startX, double startY, double endX, double endY, bool redrawNow,
                          const QString& arrowId);
    // Each end onto its curve's value at its key (a missing curve leaves it).
    void stickToCurveLines(ArrowData* arrow, QCPGraph* startCurve, QCPGraph* endCurve) const;
    // Each end onto its curve's axes.
    static void stickToCurveAxes(ArrowData* arrow, QCPGraph* startCurve, QCPGraph* endCurve);
    // The step's start and end keys, ascending.
    QList<double> sortedStartKeys() const;
    QList<double> sortedEndKeys() const;
    void setAllVisible(bool visible);
    void deleteByMemo(const QString& memo);
    void deleteByCreator(const QString& creator);
    void deleteSelected();
    // The items leave the chart; the arrows stay in the step's list.
    void deleteAllItems();
    // Every item of the chart, arrow or not.
    void deselectAllItems();
    void setPointMarkerVisible(bool visible);
    // The short start mark at the mouse.
    void createStartAnchor();
    void deleteStartAnchor();

    // --- Keys ---
    // First press: the start point; second press over another curve: the
    // user's arrow, with the notice.
    void onKeyA();
    void onKeyR();
    void onKeyShiftR();
    // The nearest curve of the candidates (rework curves before the start is
    // placed, the others after it) gets the marker and names itself in the
    // boxes; the preview arrow runs from the start to the mouse.
    void moveHoverMarker();

    // --- Views of the step ---
    // Every arrow flat near the top of Y1, one level each.
    void showShortVersion();
    // Every arrow back onto its curves.
    void showStickyVersion();

    // --- MQW arrows ---
    // The step's MQW arrows (or the given ones) in pairs, as one-to-one
    // start and end anchors; nothing for an odd count.
    QList<QList<double>> mqwAnchorPairs(QList<ArrowData*>* given);
    // The peaks of the arrow's start (or end) curve between its two keys.
    QList<double> mqwAnchors(ArrowData* arrow, int isStartArrow);

    // --- Arrows drawn from results and files ---
    // The service arrows of one measurement, copied into the step's arrows.
    void drawServiceArrows(const QString& curveId, const QString& creator);
    // The arrow of an arrow-line file's object when it is the step's.
    void drawFileArrow(const QJsonObject& object, int actionId);
    // Every arrow of the step in the creator's file.
    void drawFileArrows(int actionId, const QString& creator);
    // The user's arrows of the step, with their curves alone shown.
    void showFileArrowsOfStep(int actionId);

    // The start/end curve window of the arrow, application-modal.
    void openStartEndCurveWindow(ArrowData* arrow);

private:
    QCustomPlot* m_plot;
    ArrowStore& m_store;
    const CurveStore& m_curves;
    WorkbenchSignals& m_notices;
    std::unique_ptr<ChartArrowsHost> m_host;
};

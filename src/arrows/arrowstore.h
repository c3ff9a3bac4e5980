#pragma once

#include <QJsonArray>
#include <QList>
#include <QPen>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <memory>

#include "arrows/arrowlist.h"

class ArrowData;
class ArrowStoreHost;
class ChartArrowCurves;
class CurveStore;
class QCPGraph;
class QCPItemLine;
class QCustomPlot;
class QJsonObject;

// The main window's arrows: the five arrow lists with their operations, the
// arrow-line files beside the helper's file, the state of the arrow a user
// draws with key A, and the counters of the arrow steps. The lists do not
// own their arrows; the store decides when the arrows of its lists are
// destroyed, and destroys what is left of them when it goes. The arrows'
// curves are the curve store's, found by name.
class ArrowStore
{
public:
    // Without a host the store works as without a window: a redraw replots
    // the chart, warnings and questions to the helper go unanswered.
    ArrowStore(QCustomPlot* plot, const CurveStore& curves, std::unique_ptr<ArrowStoreHost> host);
    // The lists alone, without a window and without curves: no curve is found.
    explicit ArrowStore(QCustomPlot* plot);
    ~ArrowStore();
    ArrowStore(const ArrowStore&) = delete;
    ArrowStore& operator=(const ArrowStore&) = delete;

    // Accepted arrows of the steps played in the current auto-process
    // helper, written beside the data file on every data save.
    ArrowList exportArrowList;
    // The arrows on the chart for the step being worked on.
    ArrowList singleActionArrowList;
    // The service arrows of all steps, and a parallel deep copy of them:
    // same length and order, separate objects.
    ArrowList totalArrowList;
    ArrowList originalTotalArrowList;
    // Y-axis items: one curve's values matched to another's.
    ArrowList totalYaxisList;

    // --- The arrow drawn with key A ---
    struct KeyAPoint
    {
        double key = 0;
        double value = 0;
        QString curveName;
    };
    // Accepted presses; odd while a start point waits for its end.
    int keyAPressCount = 0;
    KeyAPoint keyAStartPoint;
    KeyAPoint keyAEndPoint;
    // The curve under the pointer in arrow mode, and the curves of the open
    // arrows rework window.
    QString hoveredCurveName;
    QList<QPointer<QCPGraph>> arrowsAlignReworkWindow_reworkCurves;
    bool isReworkCurve(const QCPGraph* curve) const;
    // The short start mark at the mouse.
    QPointer<QCPItemLine> arrowStartAnchor;

    // MQW arrows marked in the start/end curve windows (may go below 0).
    int mqwArrowCount = 0;
    // The names last confirmed in a start/end curve window, offered to the next.
    QString lastStartCurveName;
    QString lastEndCurveName;
    // Point-to-point steps that found no arrow-line file since the helper opened.
    int pointToPointAlignCount = 0;

    // The chart's curves as the optimisations and pattern searches see them.
    ChartArrowCurves& chartCurves() const { return *m_chartCurves; }

    // --- Items ---
    // A straight arrow item on the chart's main axes with the line-arrow
    // head, and its arrow (action id 0, empty curve names), appended to
    // singleActionArrowList.
    ArrowData* createArrowItem(double startX, double startY, double endX, double endY,
                               const QString& arrowId, const QPen& pen, const QPen& selectedPen);

    // --- The total lists, kept in step with their copy ---
    // Deep copies of the arrows go to both lists; the number appended.
    int appendToTotal(const ArrowList& arrows);
    // Outside the list an index is refused (with a trace line) and the arrow
    // left to the caller; whether it was inserted.
    bool insertToTotal(int index, ArrowData* arrow);
    // Each walks the total list from its end and deletes every match from
    // both lists. The lowest index removed or -1; the number removed.
    int removeFromTotal_byArrowData(const ArrowData* arrow);
    int removeFromTotal_byArrowList(const ArrowList& candidates);
    int removeFromTotal_byCurveId(const QString& curveId);
    // Also deletes the creator's Y-axis items; both counts together.
    int removeFromTotal_byArrowCreator(const QString& creator);
    int reviseTotal_byArrowList(const ArrowList& revised);
    // The total list and the Y-axis items go; the copy stays.
    void clearTotalAPIArrowList();
    // The total list becomes a fresh copy of its parallel copy again, after
    // a transform has re-derived its keys; its former arrows are deleted.
    void restoreTotalFromOriginal();

    // --- The Y-axis items ---
    // The items from the start curve to the end curve take the two values
    // (a changed item becomes the user's); without one, a new item of the
    // user spans the start curve, which must have points.
    void updateYaxisItem(const QString& startCurve, const QString& endCurve, double startValue,
                         double endValue, int actionId);
    // The items of one curve as end keys, factors and creators (ServiceResultReaders).
    QVariantList yaxisDataOf(const QString& curveName, const QString& creator) const;

    // --- The step's arrows ---
    // Appended as they are; the list's arrows stay the caller's too.
    void appendToStep(const ArrowList& arrows);
    // The last arrow of the step, handed to the caller; null for none.
    ArrowData* takeLastOfStep();
    // Every arrow of the step is deleted with its item.
    void clearStep();
    // Arrows without an action or curve names get these; then each takes
    // the trait points of its curves.
    void prepareStep(int actionId, const QString& startCurveName, const QString& endCurveName);
    // Every arrow onto its best trait patterns; failures are deleted (ArrowFilters).
    void optimiseStep();
    // Arrows whose two ends name one curve are painted so; whether there was one.
    bool markOneCurveArrows();
    // The step's arrows join the export list, replacing an earlier set of
    // the same action, and leave the chart and the single-action list.
    void saveSingleActionArrowsForExport();
    // Every export arrow is deleted (a new auto-process helper begins).
    void clearExportArrowList();
    // The export list is written beside a saved data file ("<base> -
    // ArrowLineData.json"); an empty list writes nothing.
    void writeExportBeside(const QString& dataFileName);

    // --- Curves and creators ---
    // "RoRuz", "Qor", "ZiDaraza", "Pruv" for 0 to 3, else "N/A".
    static QString serviceCreator(int apiId);
    // The curve's base with the dash id of the helper's source curve of the step.
    QString stepCurveName(const QString& curveName, int actionId) const;
    void setReworkCurves(const QList<QCPGraph*>& curves);
    // The chart's curves that the arrows start or end on, by name.
    QList<QCPGraph*> curvesOf(const ArrowList& arrows) const;

    // --- Arrow-line files beside the helper's auto-process file ---
    // The creator's file, or "Not Found".
    QString lineDataFileName(const QString& creator) const;
    // Empty: the user's file.
    bool isLineDataFileMissing(const QString& path) const;
    QJsonArray lineDataArray(const QString& path, const QString& listName) const;
    // The arrow of an object of such a file, without an item; null (and a
    // trace line) for an object that is no arrow.
    static ArrowData* arrowWithoutItem(const QJsonObject& object);
    // The user-revised service arrow file replaces the total lists.
    void loadUserRevisedServiceArrows();

private:
    QCPGraph* curveNamed(const QString& name) const;

    QCustomPlot* m_plot;
    const CurveStore* m_curves;
    std::unique_ptr<ArrowStoreHost> m_host;
    std::unique_ptr<ChartArrowCurves> m_chartCurves;
};

#pragma once

#include <QList>
#include <QPen>
#include <QPointer>
#include <QString>

#include "arrows/arrowlist.h"

class ArrowData;
class QCPGraph;
class QCPItemLine;
class QCustomPlot;

// The main window's arrows: the five arrow lists, the state of the arrow a
// user draws with key A, and the counters of the arrow steps. The lists do
// not own their arrows; the store decides when the arrows of its lists are
// destroyed, and destroys what is left of them when it goes.
class ArrowStore
{
public:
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

    // --- Items ---
    // A straight arrow item on the chart's main axes with the line-arrow
    // head, and its arrow (action id 0, empty curve names), appended to
    // singleActionArrowList.
    ArrowData* createArrowItem(double startX, double startY, double endX, double endY,
                               const QString& arrowId, const QPen& pen, const QPen& selectedPen);

    // --- The total lists, kept in step with their copy ---
    // Deep copies of the arrows go to both lists; the number appended.
    int appendToTotal(const ArrowList& arrows);
    // Outside the list an index is refused and the arrow left to the caller;
    // whether it was inserted.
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

    // --- Steps ---
    // The step's arrows join the export list, replacing an earlier set of
    // the same action, and leave the chart and the single-action list.
    void saveSingleActionArrowsForExport();
    // Every export arrow is deleted (a new auto-process helper begins).
    void clearExportArrowList();

private:
    QCustomPlot* m_plot;
};

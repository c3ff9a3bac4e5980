#pragma once

#include <QColor>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class ArrowData;
class QCPAbstractItem;
class QCustomPlot;

// What an owner recorded of one arrow when a piece of work began: a value,
// so a recorded arrow that was deleted since is still read safely.
struct ArrowRecord
{
    QString arrowId;
    double startKey = 0;
    double endKey = 0;
    QString startCurveName;
    QString endCurveName;
};

// The ordered list of arrows that the arrow feature passes around by value.
// It refers to arrows without owning them by its type: copying a list copies
// the pointers and dropping one deletes nothing. The deleting operations
// take each arrow's item off the chart and delete the arrow; the releasing
// ones (removeAt, takeLast, removeArrowItemsFromPlot) hand them to the caller.
class ArrowList
{
public:
    // The current arrows, in order.
    QList<ArrowData*> arrowList;
    // The arrows as recorded when the work began (setRecordList), the
    // reference of the deleted and added arrows.
    QList<ArrowRecord> recordList;
    // When that work began; written as "startTime".
    QDateTime startTime;

    // recordList := records of the given arrows.
    void setRecordList(const QList<ArrowData*>& arrows);
    static ArrowRecord recordOf(const ArrowData* arrow);
    // The dash id of a curve name: the text after its last "-", the whole
    // name without one.
    static QString dashIdOf(const QString& curveName);

    // --- Container ---
    int count() const { return arrowList.size(); }
    int getCount() const { return arrowList.size(); }
    bool isEmpty() const { return arrowList.isEmpty(); }
    ArrowData* at(int index) const { return arrowList.at(index); }
    QList<ArrowData*> getArrowList() const { return arrowList; }
    void appendArrowData(ArrowData* arrow) { arrowList.append(arrow); }
    void append(ArrowData* arrow) { arrowList.append(arrow); }
    void insert(int index, ArrowData* arrow);
    void insert(int index, const ArrowList& other);
    // Releases the arrow at index; outside the list nothing changes.
    void removeAt(int index);
    ArrowData* takeLast() { return arrowList.takeLast(); }

    // --- Deleting removals ---
    // The lowest index at which an arrow was deleted; the count when none was.
    int removeArrowData_byActionId(int actionId, QCustomPlot* plot);
    void removeArrowData_byArrowMemo(QString memo, QCustomPlot* plot);
    void removeArrowData_byArrowCreator(QString creator, QCustomPlot* plot);
    void removeArrowData_byIndex(int index, QCustomPlot* plot);
    void deleteSelectedArrowData(QCustomPlot* plot);
    void deleteAllArrowData(QCustomPlot* plot);
    // The arrows of actionId make way for newList, at the first one's place.
    void replaceArrowData_byActionId(int actionId, const ArrowList& newList, QCustomPlot* plot);
    // Appends; unless appendOnly, a repeated action (the last arrow's action
    // id at least the first incoming one's) replaces its earlier arrows.
    void appendArrowList(const ArrowList& toArrowList, QCustomPlot* plot, bool appendOnly);

    // --- Chart items and colours ---
    // Takes every item off the chart and releases all arrows.
    void removeArrowItemsFromPlot(QCustomPlot* plot);
    void setVisible(bool visible);
    void setArrowColor(QColor color, QColor selectedColor);
    // Each arrow in its creator's colour (red when it has none), selected
    // with alpha 50.
    void setArrowColor_byCreatorColor();
    // Paints the first arrow whose two curves share one name; whether there is one.
    bool paintStartEndNameIdenticalArrow();
    // Paints every arrow that starts on a curve of another dash id; whether
    // none does.
    bool paintArrow_ifStartDashIdDiffers(QString dashId);
    void selectArrowData_byMatchScore(double threshold);
    void selectDedupedArrowData();
    // Each arrow identical to the one before it (equal start and end keys;
    // only neighbours are compared), in order; the drawn ones turn blue with
    // their former colour when selected (user-revised arrows keep theirs).
    QList<ArrowData*> paintRedundancyArrow();

    // --- Queries ---
    ArrowData* getArrowData_byArrowItem(const QCPAbstractItem* item) const;
    // Whether the last arrow's action id is at least actionId.
    bool isArrowIdExisted(int actionId) const;
    bool isAnyArrowCreatedManually() const;
    QList<ArrowData*> getMQWArrowList() const;
    // Keys of the arrows that are not MQW arrows.
    QList<double> getStartKeyList() const;
    QList<double> getEndKeyList() const;
    QList<double> getFactorList_startToEnd(bool withFirstRatio) const;
    QList<double> getFactorList_endToStart(bool withFirstRatio) const;
    // The smallest positive serial number that no MQW arrow carries.
    int getNextMqwSerialNum() const;
    ArrowList getUserRevisedArrowList() const;
    // The arrows an alignment can use: the service finds the same depth on
    // several curves of a group, and an alignment takes each start and each
    // end depth once (a repeated one would stretch by zero or without
    // bound). Of the arrows that share a depth the one with the best match
    // score stays; MQW arrows all stay; the list's order is kept. The
    // arrows left out go to leftOut, in the list's order.
    ArrowList withDistinctDepths(QList<ArrowData*>* leftOut = nullptr) const;
    // The status bar's note of the arrows an alignment left out ("Arrows
    // left out, their depth taken by a better-scored arrow: Ga-2 100 > Ga-1
    // 111"); empty for none. Each item is "start curve start key > end
    // curve end key".
    static QString leftOutText(const QStringList& arrows);
    static QString leftOutItem(const ArrowData* arrow);
    // The arrows of a for which b holds no arrow at the same start and end keys.
    static QList<ArrowData*> getDifferentArrowList(const QList<ArrowData*>& a,
                                                   const QList<ArrowData*>& b);
    // Recorded arrows that no current arrow matches, and current arrows that
    // no recorded one matches. A recorded arrow that is still in the list is
    // read where it stands now, so it always matches itself.
    QList<ArrowRecord> getDeletedArrowList() const;
    int getDeleteCount() const { return getDeletedArrowList().size(); }
    QList<ArrowData*> getAddedArrowList() const;
    int getAddCount() const { return getAddedArrowList().size(); }
    ArrowList subtractArrowList(const ArrowList& other) const;
    // Deleted ("deleteArrowAnalysis") or added arrows per "start_end" curve
    // pair, as counts or ("%") shares.
    QJsonObject getCountAnalysis(QString analysisType, QString valueMode) const;

    // --- Changes to all arrows ---
    void setId_andStartEndCurveName_ifEmpty(int actionId, QString startCurveName,
                                            QString endCurveName);
    // Only with exactly one key per arrow.
    void setStartKeys(const QList<double>& keys);
    void setEndKeys(const QList<double>& keys);
    void sortByStartKey();
    void sortByEndKey();
    void sortByCenterKey();
    // New arrows without items; no record, no start time.
    ArrowList clone() const;
    void qDebugArrowList() const;

    // --- Files ---
    // The arrow-line document and the Y-axis list document of this list,
    // with the statistics of a save now.
    QJsonObject getArrowListJsonObject() const;
    QJsonObject getYaxisListJsonObject() const;
    // Write through a temporary file, so a failed save leaves an existing
    // file as it was. "done" also when there is nothing to write.
    QString saveArrowData_inJsonFormat(QString fileName, bool overwrite) const;
    QString saveYaxisData_inJsonFormat(QString fileName, bool overwrite) const;
    // The older text form: one info line per arrow.
    QString saveData(QString fileName) const;

private:
    QJsonObject saveStatistics(bool countsToo) const;
    QJsonObject jsonDocument(bool yaxis) const;
    QString saveDocument(const QString& fileName, bool overwrite, bool yaxis) const;
    void deleteArrowAt(int index, QCustomPlot* plot);
    // Deletes, from the last to the first, every arrow the test picks.
    template <class Pick> void deleteArrowsWhere(QCustomPlot* plot, Pick pick);
};

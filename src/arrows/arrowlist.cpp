/*
 * Keeps an ordered list of arrow pointers together with a set of recorded arrows, and compares the
 * two to tell which arrows were added or deleted since the recording. Editing works on the
 * pointers: some methods only drop or share them, while the delete and remove-by-property family
 * also takes the chart item off the plot and frees the arrow. setRecordList has to run before the
 * added and deleted queries mean anything, because both read recordList. Saving collects the
 * statistics first, folds in those of a stored file when it is not to be overwritten, and then
 * hands the arrows to ArrowLineFile for writing.
 */
#include "arrows/arrowlist.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <exception>

#include "platform/usercharacter.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowstatistics.h"
#include "platform/clocksource.h"
#include "platform/textcodec.h"
#include "platform/debugchannel.h"

namespace {

// Start and end keys compared exactly, as the arrow identity does: 0 and -0
// are one key, and a key that is no number matches nothing.
class ArrowKeyPairSet
{
public:
    void insert(double start, double end)
    {
        // NaN is the one value unequal to itself, so this test drops a pair with a key that is no
        // number before it reaches the set.
        if (start == start && end == end)
            m_pairs.insert(pairKey(start, end));
    }
    bool contains(double start, double end) const
    {
        return start == start && end == end && m_pairs.contains(pairKey(start, end));
    }

private:
    // Two doubles become two integers, so the set hashes and compares bit patterns and no
    // tolerance creeps in: 0.1 + 0.2 and 0.3 are different keys.
    static QPair<quint64, quint64> pairKey(double start, double end)
    {
        return {bitsOf(start), bitsOf(end)};
    }
    static quint64 bitsOf(double value)
    {
        // -0.0 equals 0 in this test but has its sign bit set; assigning plain 0 gives both the
        // same bits.
        if (value == 0)
            value = 0;
        quint64 bits;
        // Copying the bytes reads the bit pattern without a pointer cast, which the aliasing rules
        // of C++ forbid.
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    QSet<QPair<quint64, quint64>> m_pairs;
};

QString curvePairKey(const QString& startCurve, const QString& endCurve)
{
    return startCurve + QLatin1Char('_') + endCurve;
}

const QString arrowMagenta = QStringLiteral("#FF00FF");

// A share as a whole percentage: "67%".
QString arrowShareText(int count, int total)
{
    // Each share is rounded by itself, so the shares of one object need not add up to 100: three
    // pairs with one arrow each give "33%" three times. The total must not be 0; the callers reach
    // this only for entries they have counted.
    return QString::number(100.0 * count / total, 'f', 0) + QLatin1Char('%');
}

// The local stretch between neighbouring keys, one value fewer than there are keys. From {10, 20,
// 40} to {8, 13, 33} gives 5/10 = 0.5 and 20/20 = 1; withFirstRatio puts 8/10 = 0.8 in front, so
// the result has as many entries as the input. The list to must be at least as long as from, since
// it is read with the same indexes.
QList<double> arrowKeyFactors(const QList<double>& from, const QList<double>& to,
                              bool withFirstRatio)
{
    QList<double> factors;
    for (int i = 1; i < from.size(); ++i)
        factors.append((to[i] - to[i - 1]) / (from[i] - from[i - 1]));
    if (withFirstRatio && !from.isEmpty())
        factors.prepend(to[0] / from[0]);
    return factors;
}

const QString arrowJsonSaveFailure =
    QStringLiteral("File cannot be saved (in func: ArrowList::saveArrowData_inJsonFormat)");

} // namespace

// Takes value snapshots and not pointers, so a recorded arrow can still be reported by
// getDeletedArrowList after its ArrowData has been freed. An earlier record is replaced, and null
// entries are skipped.
void ArrowList::setRecordList(const QList<ArrowData*>& arrows)
{
    recordList.clear();
    recordList.reserve(arrows.size());
    for (const ArrowData* arrow : arrows)
        if (arrow)
            recordList.append(recordOf(arrow));
}

ArrowRecord ArrowList::recordOf(const ArrowData* arrow)
{
    return ArrowRecord{arrow->getArrowId(), arrow->getStartKey(), arrow->getEndKey(),
                       arrow->getStartCurveName(), arrow->getEndCurveName()};
}

// The text after the last dash: "A-B-12" gives "12". A name without a dash comes back whole, and
// one ending in a dash gives an empty text.
QString ArrowList::dashIdOf(const QString& curveName)
{
    const int dash = curveName.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? curveName : curveName.mid(dash + 1);
}

// --- Container ---

void ArrowList::insert(int index, ArrowData* arrow)
{
    arrowList.insert(index, arrow);
}

// The joined list shares the pointers of the other list, no arrow is cloned. After this both lists
// name the same arrows, so deleting through one leaves the other with dangling pointers.
void ArrowList::insert(int index, const ArrowList& other)
{
    QList<ArrowData*> joined = arrowList.mid(0, index);
    joined += other.arrowList;
    joined += arrowList.mid(index);
    arrowList = joined;
}

// Only takes the pointer out of the list; the arrow and its chart item live on. Use
// removeArrowData_byIndex to free them too. An index out of range does nothing.
void ArrowList::removeAt(int index)
{
    if (index >= 0 && index < arrowList.size())
        arrowList.removeAt(index);
}

// --- Deleting removals ---

void ArrowList::deleteArrowAt(int index, QCustomPlot* plot)
{
    // takeAt needs a valid index, which the callers ensure. The chart item has to go while the
    // arrow still exists, because the arrow is what removes it from the plot; a null entry is
    // simply dropped.
    ArrowData* arrow = arrowList.takeAt(index);
    if (arrow)
        arrow->removeArrowItemFromPlot(plot);
    delete arrow;
}

// Runs from the end so that a deletion shifts only entries already visited; going forward would
// skip the arrow after each deleted one. The pick function never sees a null entry.
template <class Pick> void ArrowList::deleteArrowsWhere(QCustomPlot* plot, Pick pick)
{
    for (int i = arrowList.size() - 1; i >= 0; --i)
        if (arrowList[i] && pick(arrowList[i]))
            deleteArrowAt(i, plot);
}

// Returns the place where a replacement belongs. With action ids 1, 2, 2, 3 and actionId 2, the
// indexes 2 and 1 are deleted in that order and 1 is returned, which is where the first of them
// stood. When nothing matches, the result is the list size, so an insert there appends.
int ArrowList::removeArrowData_byActionId(int actionId, QCustomPlot* plot)
{
    int lowest = -1;
    for (int i = arrowList.size() - 1; i >= 0; --i) {
        if (arrowList[i] && arrowList[i]->getActionId() == actionId) {
            deleteArrowAt(i, plot);
            lowest = i;
        }
    }
    return lowest < 0 ? arrowList.size() : lowest;
}

void ArrowList::removeArrowData_byArrowMemo(QString memo, QCustomPlot* plot)
{
    deleteArrowsWhere(plot, [&](const ArrowData* arrow) { return arrow->getArrowMemo() == memo; });
}

void ArrowList::removeArrowData_byArrowCreator(QString creator, QCustomPlot* plot)
{
    deleteArrowsWhere(plot,
                      [&](const ArrowData* arrow) { return arrow->getArrowCreator() == creator; });
}

void ArrowList::removeArrowData_byIndex(int index, QCustomPlot* plot)
{
    if (index >= 0 && index < arrowList.size())
        deleteArrowAt(index, plot);
}

void ArrowList::deleteSelectedArrowData(QCustomPlot* plot)
{
    deleteArrowsWhere(plot, [](const ArrowData* arrow) { return arrow->isSelected(); });
}

void ArrowList::deleteAllArrowData(QCustomPlot* plot)
{
    // Taking the last entry each time avoids shifting the rest, and null entries are removed as
    // well, so the loop ends with an empty list.
    while (!arrowList.isEmpty())
        deleteArrowAt(arrowList.size() - 1, plot);
}

// The removal is an argument of the insert and therefore finishes first; its result is the insert
// position. The new list must not contain arrows of this list with that action id, since they are
// freed before newList is read.
void ArrowList::replaceArrowData_byActionId(int actionId, const ArrowList& newList,
                                            QCustomPlot* plot)
{
    insert(removeArrowData_byActionId(actionId, plot), newList);
}

void ArrowList::appendArrowList(const ArrowList& toArrowList, QCustomPlot* plot, bool appendOnly)
{
    if (toArrowList.isEmpty())
        return;
    // The first arrow's action id stands for the whole incoming list, which is why an empty one
    // returns before this.
    const int actionId = toArrowList.at(0)->getActionId();
    if (!appendOnly && isArrowIdExisted(actionId))
        replaceArrowData_byActionId(actionId, toArrowList, plot);
    else
        arrowList += toArrowList.arrowList;
}

// --- Chart items and colours ---

void ArrowList::removeArrowItemsFromPlot(QCustomPlot* plot)
{
    // Chart items are removed and the list is emptied, but the ArrowData objects are not deleted
    // here, unlike in deleteAllArrowData.
    for (ArrowData* arrow : arrowList)
        if (arrow)
            arrow->removeArrowItemFromPlot(plot);
    arrowList.clear();
}

void ArrowList::setVisible(bool visible)
{
    for (ArrowData* arrow : arrowList)
        arrow->setVisible(visible);
}

void ArrowList::setArrowColor(QColor color, QColor selectedColor)
{
    for (ArrowData* arrow : arrowList)
        arrow->setArrowColor(color, selectedColor);
}

void ArrowList::setArrowColor_byCreatorColor()
{
    for (ArrowData* arrow : arrowList) {
        const QString name = arrow->getCreatorColor();
        // No creator colour means red. A name QColor cannot parse gives an invalid colour, which
        // is passed on for both states without the alpha change; otherwise the selected state is
        // the same colour at alpha 50 of 255.
        const QColor color = name.isEmpty() ? QColor(255, 0, 0) : QColor(name);
        QColor selected = color;
        if (selected.isValid())
            selected.setAlpha(50);
        arrow->setArrowColor(color, selected);
    }
}

// Stops at the first arrow whose two curve names are equal, so at most one is painted per call.
// The result is true even if that arrow has no chart item to paint.
bool ArrowList::paintStartEndNameIdenticalArrow()
{
    for (ArrowData* arrow : arrowList) {
        if (arrow->getStartCurveName() != arrow->getEndCurveName())
            continue;
        if (ArrowItem* item = arrow->getArrowItem())
            arrow->setArrowColor(QColor(arrowMagenta), item->penColor());
        return true;
    }
    return false;
}

// Goes through the whole list and marks every arrow whose start curve has another dash id. True
// means none differed, which also holds for an empty list; an arrow without a chart item is not
// painted but still counts as differing.
bool ArrowList::paintArrow_ifStartDashIdDiffers(QString dashId)
{
    int differing = 0;
    for (ArrowData* arrow : arrowList) {
        if (ArrowList::dashIdOf(arrow->getStartCurveName()) == dashId)
            continue;
        if (ArrowItem* item = arrow->getArrowItem())
            arrow->setArrowColor(QColor(arrowMagenta), item->penColor());
        ++differing;
    }
    return differing == 0;
}

// Sets the selection both ways: scores below the threshold are selected, and all others, including
// a score equal to it, are deselected.
void ArrowList::selectArrowData_byMatchScore(double threshold)
{
    for (ArrowData* arrow : arrowList)
        arrow->setSelected(arrow->getMatchScore() < threshold);
}

// Only adds to the selection; arrows already selected for another reason stay so.
void ArrowList::selectDedupedArrowData()
{
    for (ArrowData* arrow : arrowList)
        if (arrow->isDeduped() && !arrow->isSelected())
            arrow->setSelected(true);
}

// --- Queries ---

ArrowData* ArrowList::getArrowData_byArrowItem(const QCPAbstractItem* item) const
{
    if (!item)
        return nullptr;
    for (ArrowData* arrow : arrowList)
        if (arrow->isSameArrowItem(item))
            return arrow;
    return nullptr;
}

// Looks at the last arrow alone and compares with >=. With a last action id of 7, both 5 and 7
// give true and 8 gives false; an empty list gives false.
bool ArrowList::isArrowIdExisted(int actionId) const
{
    return !arrowList.isEmpty() && arrowList.last()->getActionId() >= actionId;
}

bool ArrowList::isAnyArrowCreatedManually() const
{
    return std::any_of(arrowList.begin(), arrowList.end(),
                       [](const ArrowData* arrow) { return arrow->isCreatedManually(); });
}

QList<ArrowData*> ArrowList::getMQWArrowList() const
{
    QList<ArrowData*> mqw;
    for (ArrowData* arrow : arrowList)
        if (arrow->isMQWAlignArrow())
            mqw.append(arrow);
    return mqw;
}

// MQW align arrows are left out here and in getEndKeyList by the same test, so entry i of both
// lists belongs to the same arrow. The factor lists depend on that.
QList<double> ArrowList::getStartKeyList() const
{
    QList<double> keys;
    for (const ArrowData* arrow : arrowList)
        if (!arrow->isMQWAlignArrow())
            keys.append(arrow->getStartKey());
    return keys;
}

QList<double> ArrowList::getEndKeyList() const
{
    QList<double> keys;
    for (const ArrowData* arrow : arrowList)
        if (!arrow->isMQWAlignArrow())
            keys.append(arrow->getEndKey());
    return keys;
}

// Each arrow is compared only with the one before it, so equal arrows are found only when they are
// neighbours; sort first if they may lie apart. Of three equal ones in a row, the second and third
// are returned and the first is kept out.
QList<ArrowData*> ArrowList::paintRedundancyArrow()
{
    QList<ArrowData*> redundant;
    for (int i = 1; i < arrowList.size(); ++i) {
        ArrowData* arrow = arrowList.at(i);
        if (!arrow->isStartEndKeyIdentical(arrowList.at(i - 1)))
            continue;
        redundant.append(arrow);
        if (const ArrowItem* item = arrow->getArrowItem())
            arrow->setArrowColor(QColor(Qt::blue), item->penColor());
    }
    return redundant;
}

QList<double> ArrowList::getFactorList_startToEnd(bool withFirstRatio) const
{
    return arrowKeyFactors(getStartKeyList(), getEndKeyList(), withFirstRatio);
}

QList<double> ArrowList::getFactorList_endToStart(bool withFirstRatio) const
{
    return arrowKeyFactors(getEndKeyList(), getStartKeyList(), withFirstRatio);
}

// The lowest free number from 1 up, so gaps are filled again: with 1, 2 and 4 in use the result is
// 3.
int ArrowList::getNextMqwSerialNum() const
{
    QSet<int> used;
    for (const ArrowData* arrow : arrowList)
        if (arrow->isMQWAlignArrow())
            used.insert(arrow->getMqwSerialNum());
    int serial = 1;
    while (used.contains(serial))
        ++serial;
    return serial;
}

// The result shares its arrows with this list; deleting them through one list would leave dangling
// pointers in the other.
ArrowList ArrowList::getUserRevisedArrowList() const
{
    ArrowList revised;
    for (ArrowData* arrow : arrowList)
        if (arrow->isUserRevisedArrow())
            revised.arrowList.append(arrow);
    return revised;
}

// Keeps the order of a and looks only at the start and end keys, not at ids or curve names. An
// arrow with a NaN key always counts as different, because ArrowKeyPairSet never matches one.
QList<ArrowData*> ArrowList::getDifferentArrowList(const QList<ArrowData*>& a,
                                                   const QList<ArrowData*>& b)
{
    ArrowKeyPairSet inB;
    for (const ArrowData* arrow : b)
        inB.insert(arrow->getStartKey(), arrow->getEndKey());
    QList<ArrowData*> different;
    for (ArrowData* arrow : a)
        if (!inB.contains(arrow->getStartKey(), arrow->getEndKey()))
            different.append(arrow);
    return different;
}

// A record counts as deleted only if both its id and its recorded key pair are gone. An arrow that
// was moved is still found by its id, and one recreated at the same keys under a new id is found
// by the keys.
QList<ArrowRecord> ArrowList::getDeletedArrowList() const
{
    QSet<QString> currentIds;
    ArrowKeyPairSet current;
    for (const ArrowData* arrow : arrowList) {
        currentIds.insert(arrow->getArrowId());
        current.insert(arrow->getStartKey(), arrow->getEndKey());
    }
    QList<ArrowRecord> deleted;
    for (const ArrowRecord& record : recordList)
        if (!currentIds.contains(record.arrowId) &&
            !current.contains(record.startKey, record.endKey))
            deleted.append(record);
    return deleted;
}

QList<ArrowData*> ArrowList::getAddedArrowList() const
{
    // A recorded arrow still in the list counts where it stands now.
    QHash<QString, const ArrowData*> byId;
    for (const ArrowData* arrow : arrowList)
        byId.insert(arrow->getArrowId(), arrow);
    ArrowKeyPairSet recorded;
    for (const ArrowRecord& record : recordList) {
        // value() gives null for an id no longer in the list; the recorded keys then serve
        // instead. Example: an arrow recorded at 10 > 20 now stands at 12 > 22. A new arrow at 12
        // > 22 is not counted as added, while a new one at 10 > 20 is.
        const ArrowData* alive = byId.value(record.arrowId);
        if (alive)
            recorded.insert(alive->getStartKey(), alive->getEndKey());
        else
            recorded.insert(record.startKey, record.endKey);
    }
    QSet<QString> recordedIds;
    for (const ArrowRecord& record : recordList)
        recordedIds.insert(record.arrowId);
    QList<ArrowData*> added;
    for (ArrowData* arrow : arrowList)
        if (!recordedIds.contains(arrow->getArrowId()) &&
            !recorded.contains(arrow->getStartKey(), arrow->getEndKey()))
            added.append(arrow);
    return added;
}

// Gives each start key and each end key to one arrow at most, the best score choosing first. MQW
// align arrows are kept regardless and occupy no key.
ArrowList ArrowList::withDistinctDepths(QList<ArrowData*>* leftOut) const
{
    QList<ArrowData*> byScore = arrowList;
    // The stable sort lets the arrow that comes earlier in the list win between equal scores.
    std::stable_sort(byScore.begin(), byScore.end(), [](const ArrowData* a, const ArrowData* b) {
        return a->getMatchScore() > b->getMatchScore();
    });
    QSet<double> starts;
    QSet<double> ends;
    QSet<const ArrowData*> taken;
    for (const ArrowData* arrow : byScore) {
        if (arrow->isMQWAlignArrow()) {
            taken.insert(arrow);
            continue;
        }
        // A rejected arrow reserves neither of its keys. With A 1 > 5 (score 0.9), B 1 > 6 (0.8)
        // and C 2 > 6 (0.7), B loses its start to A, and C is then kept because end 6 is still
        // free.
        if (starts.contains(arrow->getStartKey()) || ends.contains(arrow->getEndKey()))
            continue;
        starts.insert(arrow->getStartKey());
        ends.insert(arrow->getEndKey());
        taken.insert(arrow);
    }
    ArrowList kept;
    // A second pass over the list itself puts the kept and the left-out arrows back in list order
    // instead of score order.
    for (ArrowData* arrow : arrowList) {
        if (taken.contains(arrow))
            kept.append(arrow);
        else if (leftOut)
            leftOut->append(arrow);
    }
    return kept;
}

QString ArrowList::leftOutItem(const ArrowData* arrow)
{
    return arrow->getStartCurveName() + QLatin1Char(' ') +
           QString::number(arrow->getStartKey(), 'g', 6) + QStringLiteral(" > ") +
           arrow->getEndCurveName() + QLatin1Char(' ') +
           QString::number(arrow->getEndKey(), 'g', 6);
}

QString ArrowList::leftOutText(const QStringList& arrows)
{
    if (arrows.isEmpty())
        return QString();
    return QStringLiteral("Arrows left out, their depth taken by a better-scored arrow: ") +
           arrows.join(QStringLiteral(", "));
}

ArrowList ArrowList::subtractArrowList(const ArrowList& other) const
{
    ArrowList rest;
    rest.arrowList = getDifferentArrowList(arrowList, other.arrowList);
    return rest;
}

// Counts per "start_end" curve pair. Any analysisType other than "deleteArrowAnalysis" counts the
// added arrows, and any valueMode other than "%" gives plain numbers. Percentages refer to the
// deleted or added arrows counted here, not to the whole list.
QJsonObject ArrowList::getCountAnalysis(QString analysisType, QString valueMode) const
{
    QMap<QString, int> counts;
    int analysed = 0;
    if (analysisType == QLatin1String("deleteArrowAnalysis")) {
        for (const ArrowRecord& record : getDeletedArrowList()) {
            ++counts[curvePairKey(record.startCurveName, record.endCurveName)];
            ++analysed;
        }
    } else {
        for (const ArrowData* arrow : getAddedArrowList()) {
            ++counts[curvePairKey(arrow->getStartCurveName(), arrow->getEndCurveName())];
            ++analysed;
        }
    }
    QJsonObject analysis;
    const bool shares = valueMode == QLatin1String("%");
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (shares)
            analysis.insert(it.key(), arrowShareText(it.value(), analysed));
        else
            analysis.insert(it.key(), it.value());
    }
    return analysis;
}

// --- Changes to all arrows ---

void ArrowList::setId_andStartEndCurveName_ifEmpty(int actionId, QString startCurveName,
                                                   QString endCurveName)
{
    for (ArrowData* arrow : arrowList)
        arrow->setId_andStartEndCurveName_ifEmpty(actionId, startCurveName, endCurveName);
}

// A list of another length is ignored as a whole. The length is that of all arrows, MQW align
// arrows included, whereas getStartKeyList leaves those out.
void ArrowList::setStartKeys(const QList<double>& keys)
{
    if (keys.size() != arrowList.size())
        return;
    for (int i = 0; i < keys.size(); ++i)
        arrowList[i]->setStartKey(keys[i]);
}

void ArrowList::setEndKeys(const QList<double>& keys)
{
    if (keys.size() != arrowList.size())
        return;
    for (int i = 0; i < keys.size(); ++i)
        arrowList[i]->setEndKey(keys[i]);
}

// Stable, like the other two sorts, so arrows that compare equal keep their order.
void ArrowList::sortByStartKey()
{
    std::stable_sort(arrowList.begin(), arrowList.end(), arrowDataLessThan_byStartKey);
}

void ArrowList::sortByEndKey()
{
    std::stable_sort(arrowList.begin(), arrowList.end(), arrowDataLessThan_byEndKey);
}

void ArrowList::sortByCenterKey()
{
    std::stable_sort(arrowList.begin(), arrowList.end(), arrowDataLessThan_byCenterKey);
}

// Makes new ArrowData objects, so the copy can be changed or deleted without touching this list.
// The recorded arrows and the start time are not carried over.
ArrowList ArrowList::clone() const
{
    ArrowList copy;
    copy.arrowList.reserve(arrowList.size());
    for (const ArrowData* arrow : arrowList)
        copy.arrowList.append(arrow->clone());
    return copy;
}

void ArrowList::qDebugArrowList() const
{
    for (const ArrowData* arrow : arrowList)
        arrow->getArrowInfo();
}

// --- Files ---

// The statistics of a save now, and the "time" object of a Y-axis file.
QJsonObject ArrowList::saveStatistics(bool countsToo) const
{
    QJsonObject stamp;
    stamp.insert(QStringLiteral("startTime"), arrowTimeText(startTime));
    // The end time is taken at this call, so each save carries its own moment.
    stamp.insert(QStringLiteral("endTime"), arrowTimeText(ClockSource::instance().now()));
    QJsonObject statistics;
    statistics.insert(QStringLiteral("version"), versionText);
    statistics.insert(QStringLiteral("time"), arrowTimeObject(QJsonArray{stamp}));
    if (!countsToo)
        return statistics;

    QMap<QString, int> perCreator;
    // operator[] starts a creator not seen before at 0. An empty list leaves the map empty, so the
    // share below never divides by zero.
    for (const ArrowData* arrow : arrowList)
        ++perCreator[arrow->getArrowCreator()];
    QJsonObject shares;
    for (auto it = perCreator.constBegin(); it != perCreator.constEnd(); ++it)
        shares.insert(it.key(), arrowShareText(it.value(), arrowList.size()));
    statistics.insert(QStringLiteral("recordCount"), recordList.size());
    statistics.insert(QStringLiteral("totalCount"), arrowList.size());
    statistics.insert(QStringLiteral("deleteCount"), getDeleteCount());
    statistics.insert(QStringLiteral("addCount"), getAddCount());
    statistics.insert(QStringLiteral("resultAnalysis"), shares);
    statistics.insert(
        QStringLiteral("deleteCountAnalysis"),
        getCountAnalysis(QStringLiteral("deleteArrowAnalysis"), QStringLiteral("Count")));
    statistics.insert(
        QStringLiteral("addCountAnalysis"),
        getCountAnalysis(QStringLiteral("addArrowAnalysis"), QStringLiteral("Count")));
    return statistics;
}

QJsonObject ArrowList::getArrowListJsonObject() const
{
    return jsonDocument(false);
}

QJsonObject ArrowList::getYaxisListJsonObject() const
{
    return jsonDocument(true);
}

// Builds the whole document in memory. saveDocument produces the same members but passes the
// arrows on to be streamed, so a change to the member names has to be made in both.
QJsonObject ArrowList::jsonDocument(bool yaxis) const
{
    QJsonArray objects;
    for (const ArrowData* arrow : arrowList)
        objects.append(yaxis ? arrow->toYaxisJsonObject() : arrow->toJsonObject());
    QJsonObject document;
    document.insert(QStringLiteral("type"), QStringLiteral("arrowList"));
    document.insert(yaxis ? QStringLiteral("YaxisList") : QStringLiteral("arrowList"), objects);
    document.insert(QStringLiteral("arrowStatistics"), saveStatistics(!yaxis));
    return document;
}

QString ArrowList::saveArrowData_inJsonFormat(QString fileName, bool overwrite) const
{
    return saveDocument(fileName, overwrite, false);
}

QString ArrowList::saveYaxisData_inJsonFormat(QString fileName, bool overwrite) const
{
    return saveDocument(fileName, overwrite, true);
}

// The document is written with the arrows streamed into it; the other
// members are the fresh type and statistics, or those of the stored file.
QString ArrowList::saveDocument(const QString& fileName, bool overwrite, bool yaxis) const
{
    qCDebug(lcTrace).noquote()
        << (yaxis ? QStringLiteral(
                        "QString ArrowList::saveYaxisData_inJsonFormat(QString fileName) { START")
                  : QStringLiteral(
                        "QString ArrowList::saveArrowData_inJsonFormat(QString fileName) { START"));
    // An empty list writes nothing and still reports "done"; an existing file keeps its old
    // arrows.
    if (arrowList.isEmpty()) {
        qCDebug(lcTrace) << "return because arrowList->getCount() == 0";
        qCDebug(lcTrace).noquote() << "fileName: " + fileName;
        return QStringLiteral("done");
    }
    try {
        const QString listName = yaxis ? QStringLiteral("YaxisList") : QStringLiteral("arrowList");
        QJsonObject members;
        members.insert(QStringLiteral("type"), QStringLiteral("arrowList"));
        members.insert(QStringLiteral("arrowStatistics"), saveStatistics(!yaxis));
        QJsonObject stored;
        // A stored file that cannot be read gives way to the fresh document.
        if (!overwrite && QFileInfo(fileName).isFile() &&
            ArrowLineFile::readDocument(fileName, &stored)) {
            if (yaxis) {
                // The stored statistics stay as they were; only the items are new.
                members = stored;
            } else {
                // The fresh arrows with the statistics of every save so far;
                // the stored file's other members stay.
                members = mergeArrowStatistics(stored, members);
                members.insert(QStringLiteral("type"), QStringLiteral("arrowList"));
            }
            // The arrows are handed to the writer separately under listName, so the stored array
            // is taken out of the members first; what goes into the file is this list's arrows,
            // not the stored ones.
            members.remove(listName);
        }
        qint64 bytes = 0;
        if (!ArrowLineFile::writeDocument(
                fileName, members, listName, arrowList,
                yaxis ? ArrowLineFile::YaxisForm : ArrowLineFile::ArrowForm, &bytes))
            return arrowJsonSaveFailure;
        qCDebug(lcTrace).noquote() << "numBytes: " + QString::number(bytes);
        return QStringLiteral("done");
    } catch (const std::exception& e) {
        // Callers learn the outcome only from the returned text: "done", the save failure message,
        // or "error occurs" after an exception.
        qCDebug(lcTrace) << "QString ArrowList::saveData_inJSONFormat(QString fileName) {" << e.what();
        return QStringLiteral("error occurs");
    }
}

// Writes the getArrowInfo texts one after another as UTF-8, adding no separator of its own. As
// with the JSON save, an empty list returns "done" without touching the file.
QString ArrowList::saveData(QString fileName) const
{
    if (arrowList.isEmpty())
        return QStringLiteral("done");
    try {
        QString text;
        for (const ArrowData* arrow : arrowList)
            text += arrow->getArrowInfo();
        if (!TextCodec::writeFile(fileName, text.toUtf8()))
            return QStringLiteral("File cannot be saved (in func: ArrowList::saveData())");
        return QStringLiteral("done");
    } catch (const std::exception& e) {
        qCDebug(lcTrace) << "QString ArrowList::saveData(QString fileName) { exception";
        qCDebug(lcTrace) << e.what();
        return QStringLiteral("Exception occurs! ");
    }
}

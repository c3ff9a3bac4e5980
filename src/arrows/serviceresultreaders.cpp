/*
 * Filters arrow lists and packs the matches for one curve into a single flat list, which three
 * small readers take apart again. Packing and reading share one layout and no other state: equal
 * thirds in a fixed order, so entry i of each third belongs to the same arrow. The arrows picked
 * by measurement are handed out as the pointers held in the list passed in.
 */
#include "arrows/serviceresultreaders.h"

#include "arrows/arrowdata.h"

QList<ArrowData*> ServiceResultReaders::arrowsStartingOn(const ArrowList& total,
                                                         const QString& dashId,
                                                         const QString& creator)
{
    QList<ArrowData*> picked;
    for (ArrowData* arrow : total.arrowList) {
        if (!arrow || ArrowList::dashIdOf(arrow->getStartCurveName()) != dashId)
            continue;
        if (!creator.isEmpty() && arrow->getArrowCreator() != creator)
            continue;
        picked.append(arrow);
    }
    return picked;
}

QVariantList ServiceResultReaders::yaxisData(const ArrowList& items, const QString& curveName,
                                             const QString& creator,
                                             const std::function<bool(const QString&)>& onChart,
                                             bool logValueAxis)
{
    // Each accepted item adds one entry to all three lists, which keeps the thirds equal in
    // length.
    QVariantList keys;
    QVariantList factors;
    QVariantList creators;
    for (const ArrowData* item : items.arrowList) {
        if (!item || item->getStartCurveName() != curveName)
            continue;
        if (!creator.isEmpty() && item->getArrowCreator() != creator)
            continue;
        // An empty onChart rejects every item, since calling an empty std::function would throw.
        if (!onChart || !onChart(item->getStartCurveName()) || !onChart(item->getEndCurveName()))
            continue;
        keys.append(item->getEndKey());
        factors.append(logValueAxis ? item->getStartValue() / item->getEndValue()
                                    : item->getStartValue() - item->getEndValue());
        creators.append(item->getArrowCreator());
    }
    return keys + factors + creators;
}

QList<double> ServiceResultReaders::endKeysOf(const QVariantList& data)
{
    QList<double> keys;
    if (data.size() <= 2)
        return keys;
    for (int i = 0; i < data.size() / 3; ++i)
        keys.append(data.at(i).toDouble());
    return keys;
}

QList<double> ServiceResultReaders::factorsOf(const QVariantList& data)
{
    QList<double> factors;
    // With 6 values the bounds are 2 and 4: indices 0 and 1 are end keys, 2 and 3 factors, 4 and 5
    // creators.
    for (int i = data.size() / 3; i < 2 * data.size() / 3; ++i)
        factors.append(data.at(i).toDouble());
    return factors;
}

QList<QString> ServiceResultReaders::creatorsOf(const QVariantList& data)
{
    QList<QString> creators;
    for (int i = 2 * data.size() / 3; i < data.size(); ++i)
        creators.append(data.at(i).toString());
    return creators;
}

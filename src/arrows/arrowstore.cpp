#include "arrows/arrowstore.h"

#include <QSet>
#include <cmath>

#include "arrows/arrowdata.h"
#include "arrows/chartarrowitem.h"
#include "plot/chartwidget.h"

ArrowStore::ArrowStore(QCustomPlot* plot) : m_plot(plot) {}

ArrowStore::~ArrowStore()
{
    // The chart owns the items and may already be gone; only the records
    // are released here, each once.
    QSet<ArrowData*> arrows;
    for (const ArrowList* list : {&exportArrowList, &singleActionArrowList, &totalArrowList,
                                  &originalTotalArrowList, &totalYaxisList})
        for (ArrowData* arrow : list->arrowList)
            arrows.insert(arrow);
    qDeleteAll(arrows);
}

bool ArrowStore::isReworkCurve(const QCPGraph* curve) const
{
    for (const QPointer<QCPGraph>& rework : arrowsAlignReworkWindow_reworkCurves)
        if (rework && rework.data() == curve)
            return true;
    return false;
}

ArrowData* ArrowStore::createArrowItem(double startX, double startY, double endX, double endY,
                                       const QString& arrowId, const QPen& pen,
                                       const QPen& selectedPen)
{
    auto* item = new QCPItemCurve(m_plot);
    for (QCPItemPosition* position : {item->start, item->startDir, item->endDir, item->end})
        position->setAxes(m_plot->xAxis, m_plot->yAxis);
    item->start->setCoords(startX, startY);
    item->startDir->setCoords(startX, startY);
    item->endDir->setCoords(startX, startY);
    item->end->setCoords(endX, endY);
    item->setHead(QCPLineEnding(QCPLineEnding::esLineArrow, 8, 4 * std::sqrt(3.0), false));
    item->setPen(pen);
    item->setSelectedPen(selectedPen);
    auto* arrow = new ArrowData(0, new ChartArrowItem(item), QString(), QString(), arrowId);
    singleActionArrowList.append(arrow);
    return arrow;
}

// --- The total lists ---

int ArrowStore::appendToTotal(const ArrowList& arrows)
{
    totalArrowList.appendArrowList(arrows.clone(), m_plot, true);
    originalTotalArrowList.appendArrowList(arrows.clone(), m_plot, true);
    return arrows.count();
}

bool ArrowStore::insertToTotal(int index, ArrowData* arrow)
{
    if (!arrow || index < 0 || index > totalArrowList.count() ||
        index > originalTotalArrowList.count())
        return false;
    totalArrowList.insert(index, arrow);
    originalTotalArrowList.insert(index, arrow->clone());
    return true;
}

namespace {

// Deletes, from the last index to the first, every arrow of the total list
// that matches, together with the arrow at the same index of its copy. The
// lowest index removed, or -1.
template <class Match>
int removeTotalArrowsWhere(ArrowList& total, ArrowList& original, QCustomPlot* plot, Match match,
                           int* removed)
{
    int lowest = -1;
    for (int i = total.count() - 1; i >= 0; --i) {
        if (!match(total.at(i)))
            continue;
        total.removeArrowData_byIndex(i, plot);
        if (i < original.count())
            original.removeArrowData_byIndex(i, plot);
        lowest = i;
        ++*removed;
    }
    return lowest;
}

} // namespace

int ArrowStore::removeFromTotal_byArrowData(const ArrowData* arrow)
{
    if (!arrow)
        return -1;
    // The key pair is read first: the arrow may be one of those deleted.
    ArrowData probe(0, nullptr, QString(), QString(), QStringLiteral("probe"));
    probe.setStartKey(arrow->getStartKey());
    probe.setEndKey(arrow->getEndKey());
    int removed = 0;
    return removeTotalArrowsWhere(
        totalArrowList, originalTotalArrowList, m_plot,
        [&](const ArrowData* a) { return a->isStartEndKeyIdentical(&probe); }, &removed);
}

int ArrowStore::removeFromTotal_byArrowList(const ArrowList& candidates)
{
    int removed = 0;
    for (const ArrowData* candidate : candidates.arrowList) {
        ArrowData probe(0, nullptr, QString(), QString(), QStringLiteral("probe"));
        probe.setStartKey(candidate->getStartKey());
        probe.setEndKey(candidate->getEndKey());
        removeTotalArrowsWhere(
            totalArrowList, originalTotalArrowList, m_plot,
            [&](const ArrowData* a) { return a->isStartEndKeyIdentical(&probe); }, &removed);
    }
    return removed;
}

int ArrowStore::removeFromTotal_byCurveId(const QString& curveId)
{
    int removed = 0;
    removeTotalArrowsWhere(
        totalArrowList, originalTotalArrowList, m_plot,
        [&](const ArrowData* a) { return ArrowList::dashIdOf(a->getEndCurveName()) == curveId; }, &removed);
    return removed;
}

int ArrowStore::removeFromTotal_byArrowCreator(const QString& creator)
{
    int removed = 0;
    removeTotalArrowsWhere(
        totalArrowList, originalTotalArrowList, m_plot,
        [&](const ArrowData* a) { return a->getArrowCreator() == creator; }, &removed);
    for (int i = totalYaxisList.count() - 1; i >= 0; --i) {
        if (totalYaxisList.at(i)->getArrowCreator() != creator)
            continue;
        totalYaxisList.removeArrowData_byIndex(i, m_plot);
        ++removed;
    }
    return removed;
}

int ArrowStore::reviseTotal_byArrowList(const ArrowList& revised)
{
    int count = 0;
    for (const ArrowData* arrow : revised.arrowList) {
        for (int i = totalArrowList.count() - 1; i >= 0; --i) {
            ArrowData* total = totalArrowList.at(i);
            if (!total->isStartEndKeyIdentical(arrow))
                continue;
            // The copy first: the revised arrow may be the total one itself.
            if (i < originalTotalArrowList.count())
                originalTotalArrowList.at(i)->copyArrowData(arrow);
            if (total != arrow)
                total->copyArrowData(arrow);
            ++count;
        }
    }
    return count;
}

void ArrowStore::clearTotalAPIArrowList()
{
    totalArrowList.deleteAllArrowData(m_plot);
    totalYaxisList.deleteAllArrowData(m_plot);
}

void ArrowStore::restoreTotalFromOriginal()
{
    totalArrowList.deleteAllArrowData(m_plot);
    totalArrowList = originalTotalArrowList.clone();
}

// --- Steps ---

void ArrowStore::saveSingleActionArrowsForExport()
{
    // An arrow handed back from the export list must not be deleted as an
    // earlier set of its own action.
    for (ArrowData* arrow : singleActionArrowList.arrowList)
        exportArrowList.arrowList.removeAll(arrow);
    exportArrowList.appendArrowList(singleActionArrowList, m_plot, false);
    singleActionArrowList.removeArrowItemsFromPlot(m_plot);
}

void ArrowStore::clearExportArrowList()
{
    exportArrowList.deleteAllArrowData(m_plot);
}

/*
 * Keeps a chart's arrows in five lists and carries them through the steps. The arrows of a step
 * get curve names and trait points, are optimised, and on acceptance join the export list, which
 * is written beside the data file. Service arrows sit in a total list with a deep copy at matching
 * indices, so inserts, removals and revisions are made to both. The lists hold plain pointers, and
 * one arrow can be in two of them at once, which governs how arrows are deleted. The window and
 * the helper are reached through the host alone.
 */
#include "arrows/arrowstore.h"

#include <QDebug>
#include <QJsonObject>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "arrows/arrowdata.h"
#include "arrows/arrowfilters.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowstorehost.h"
#include "arrows/chartarrowcurves.h"
#include "arrows/chartarrowitem.h"
#include "arrows/serviceresultreaders.h"
#include "chart/curvestore.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"

namespace {

// Stands in for a path, so the callers of lineDataFileName get a non-empty text even when a
// creator has no file.
const char* const arrowFileNotFound = "Not Found";

// The host of a store without a window.
class WindowlessArrowHost : public ArrowStoreHost
{
public:
    explicit WindowlessArrowHost(QCustomPlot* plot) : m_plot(plot) {}

    void redraw() override
    {
        // A queued replot is drawn on return to the event loop, so several redraws in a row cost
        // one. The plot may be null.
        if (m_plot)
            m_plot->replot(QCustomPlot::rpQueuedReplot);
    }
    void warn(const QString&, const QString&) override {}
    void tellStatus(const QString&) override {}
    QString sideFileName(const QString& dataFileName, const QString&) override
    {
        return dataFileName;
    }
    QString helperFilePath() override { return QString(); }
    QString helperSourceCurveId(int) override { return QStringLiteral("N/A"); }
    void takeRevisedServiceArrows(const QJsonArray&, const QJsonArray&) override {}

private:
    QCustomPlot* m_plot;
};

} // namespace

// m_host must be set before m_chartCurves, which keeps a reference to it; the members are declared
// in that order, so the host also outlives the curves object on destruction. The parameter may
// have been moved from by then, hence *m_host.
ArrowStore::ArrowStore(QCustomPlot* plot, const CurveStore& curves,
                       std::unique_ptr<ArrowStoreHost> host)
    : m_plot(plot), m_curves(&curves),
      m_host(host ? std::move(host) : std::make_unique<WindowlessArrowHost>(plot)),
      m_chartCurves(std::make_unique<ChartArrowCurves>(plot, m_curves, *m_host))
{
}

// m_curves stays null here; curveNamed and ChartArrowCurves::findCurve both test for that and find
// nothing.
ArrowStore::ArrowStore(QCustomPlot* plot)
    : m_plot(plot), m_curves(nullptr), m_host(std::make_unique<WindowlessArrowHost>(plot)),
      m_chartCurves(std::make_unique<ChartArrowCurves>(plot, nullptr, *m_host))
{
}

QCPGraph* ArrowStore::curveNamed(const QString& name) const
{
    return m_curves ? m_curves->find(name) : nullptr;
}

ArrowStore::~ArrowStore()
{
    // The chart owns the items and may already be gone; only the records
    // are released here, each once.
    QSet<ArrowData*> arrows;
    // A set, because an accepted arrow can be in the step's list and the export list at the same
    // time and would otherwise be deleted twice.
    for (const ArrowList* list : {&exportArrowList, &singleActionArrowList, &totalArrowList,
                                  &originalTotalArrowList, &totalYaxisList})
        for (ArrowData* arrow : list->arrowList)
            arrows.insert(arrow);
    qDeleteAll(arrows);
}

bool ArrowStore::isReworkCurve(const QCPGraph* curve) const
{
    // A QPointer turns null when its curve is deleted. Testing it first skips such entries and
    // keeps a null argument from matching one of them.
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
    // With both control points on the start point the Bezier curve becomes a straight line from
    // start to end. The tangent at the end still runs from endDir to end, so the head points along
    // the line.
    item->start->setCoords(startX, startY);
    item->startDir->setCoords(startX, startY);
    item->endDir->setCoords(startX, startY);
    item->end->setCoords(endX, endY);
    // Width 8 and length 4 * sqrt(3), about 6.93, are the side and height of an equilateral
    // triangle, so the head opens at 60 degrees.
    item->setHead(QCPLineEnding(QCPLineEnding::esLineArrow, 8, 4 * std::sqrt(3.0), false));
    item->setPen(pen);
    item->setSelectedPen(selectedPen);
    auto* arrow = new ArrowData(0, new ChartArrowItem(item), QString(), QString(), arrowId);
    // The returned arrow stays in the step's list. A caller must not delete it while it is there,
    // since clearStep or the destructor would delete it again.
    singleActionArrowList.append(arrow);
    return arrow;
}

// --- The total lists ---

int ArrowStore::appendToTotal(const ArrowList& arrows)
{
    // Each list gets clones of its own. With shared ones, a removal at one index would delete the
    // same arrow through both lists. The caller keeps the arrows passed in.
    totalArrowList.appendArrowList(arrows.clone(), m_plot, true);
    originalTotalArrowList.appendArrowList(arrows.clone(), m_plot, true);
    return arrows.count();
}

bool ArrowStore::insertToTotal(int index, ArrowData* arrow)
{
    // An index equal to the count is allowed and appends. Both lists are checked before either is
    // changed, so a refusal leaves them as they were.
    if (!arrow || index < 0 || index > totalArrowList.count() ||
        index > originalTotalArrowList.count()) {
        qCDebug(lcTrace) << "insertArrowData_toTotalArrowList: index" << index
                         << "is outside the list";
        return false;
    }
    totalArrowList.insert(index, arrow);
    // The total list takes the caller's arrow itself, the parallel list a clone. From here on the
    // store deletes the arrow.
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
    // Walking down means a removal shifts only indices already visited. Matches at 5 and 2 are
    // removed in that order, the result is 2, and the counter grows by 2.
    for (int i = total.count() - 1; i >= 0; --i) {
        if (!match(total.at(i)))
            continue;
        total.removeArrowData_byIndex(i, plot);
        // The copy can be shorter than the total list; then there is no partner to remove at this
        // index.
        if (i < original.count())
            original.removeArrowData_byIndex(i, plot);
        lowest = i;
        // Added to rather than set, so a caller can sum several passes in one counter. The partner
        // in the copy is not counted.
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
        // The count runs on over all candidates. One with the key pair of an earlier candidate
        // adds nothing, as the earlier pass took every match.
        removeTotalArrowsWhere(
            totalArrowList, originalTotalArrowList, m_plot,
            [&](const ArrowData* a) { return a->isStartEndKeyIdentical(&probe); }, &removed);
    }
    return removed;
}

int ArrowStore::removeFromTotal_byCurveId(const QString& curveId)
{
    int removed = 0;
    // Only the end curve decides; an arrow that merely starts on a curve with this id stays.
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
    // Y-axis items have no parallel copy, so they need a pass of their own. Three arrows and two
    // items of the creator give 5.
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
        // The whole list is searched, since several total arrows may share a key pair. Each match
        // counts once per revised arrow.
        for (int i = totalArrowList.count() - 1; i >= 0; --i) {
            ArrowData* total = totalArrowList.at(i);
            if (!total->isStartEndKeyIdentical(arrow))
                continue;
            // The copy first: the revised arrow may be the total one itself.
            if (i < originalTotalArrowList.count())
                originalTotalArrowList.at(i)->copyArrowData(arrow);
            // Skipped when the revised arrow is the total one itself, which already holds the
            // values.
            if (total != arrow)
                total->copyArrowData(arrow);
            ++count;
        }
    }
    return count;
}

void ArrowStore::clearTotalAPIArrowList()
{
    // originalTotalArrowList is left alone, so restoreTotalFromOriginal can still rebuild the
    // total list. It does not bring back the Y-axis items.
    totalArrowList.deleteAllArrowData(m_plot);
    totalYaxisList.deleteAllArrowData(m_plot);
}

void ArrowStore::restoreTotalFromOriginal()
{
    // The old arrows are deleted first because assigning a new list would only drop their
    // pointers. Pointers to total arrows held elsewhere are invalid afterwards.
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
    // The same arrow objects go into the export list, not clones. The false lets this set replace
    // an earlier one of its action.
    exportArrowList.appendArrowList(singleActionArrowList, m_plot, false);
    singleActionArrowList.removeArrowItemsFromPlot(m_plot);
}

void ArrowStore::clearExportArrowList()
{
    exportArrowList.deleteAllArrowData(m_plot);
}

void ArrowStore::writeExportBeside(const QString& dataFileName)
{
    // Without accepted arrows there is nothing to write: an empty side file
    // would make the point-to-point align beside it fail, and one already
    // there (with the arrows of another session) stays as it is.
    if (exportArrowList.isEmpty())
        return;
    const QString path = ArrowLineFile::sideFileJsonPath(
        m_host->sideFileName(dataFileName, QStringLiteral("ArrowLineData")));
    // The save reports success as the text "done"; anything else is shown as a passing note and
    // the data save goes on.
    if (exportArrowList.saveArrowData_inJsonFormat(path, false) != QLatin1String("done"))
        m_host->tellStatus(QStringLiteral("Arrow line data cannot be saved: ") + path);
}

// --- The step's arrows ---

void ArrowStore::appendToStep(const ArrowList& arrows)
{
    singleActionArrowList.appendArrowList(arrows, m_plot, true);
}

ArrowData* ArrowStore::takeLastOfStep()
{
    // An arrow taken out is no longer deleted by clearStep, so the caller must put it in a list or
    // delete it.
    return singleActionArrowList.isEmpty() ? nullptr : singleActionArrowList.takeLast();
}

void ArrowStore::clearStep()
{
    if (!singleActionArrowList.isEmpty())
        singleActionArrowList.deleteAllArrowData(m_plot);
    // Redrawn even when the step was empty, so a caller can count on it.
    m_host->redraw();
}

void ArrowStore::prepareStep(int actionId, const QString& startCurveName,
                             const QString& endCurveName)
{
    // Names come first: the trait extraction looks up the curves by them and leaves an arrow
    // unchanged when either is not found.
    singleActionArrowList.setId_andStartEndCurveName_ifEmpty(actionId, startCurveName,
                                                             endCurveName);
    ArrowFilters::extractArrowProfileTraits_byTalvik88Method(singleActionArrowList, *m_chartCurves);
}

void ArrowStore::optimiseStep()
{
    // Failed arrows are deleted here, so pointers to step arrows taken before the call may no
    // longer be valid.
    ArrowFilters::optimizeArrowItems_byTalvik88Method(singleActionArrowList, *m_chartCurves);
    m_host->redraw();
}

bool ArrowStore::markOneCurveArrows()
{
    return singleActionArrowList.paintStartEndNameIdenticalArrow();
}

// --- The Y-axis items ---

void ArrowStore::updateYaxisItem(const QString& startCurve, const QString& endCurve,
                                 double startValue, double endValue, int actionId)
{
    bool matched = false;
    for (int i = totalYaxisList.count() - 1; i >= 0; --i) {
        ArrowData* item = totalYaxisList.at(i);
        if (item->getStartCurveName() != startCurve || item->getEndCurveName() != endCurve)
            continue;
        // Set even when the values are equal, so an unchanged item keeps its creator and no second
        // item is made for the pair.
        matched = true;
        if (item->getStartValue() != startValue || item->getEndValue() != endValue) {
            item->setStartValue(startValue);
            item->setEndValue(endValue);
            item->setArrowCreator(QStringLiteral("User"));
        }
    }
    if (matched)
        return;
    // The item spans the start curve; without its points there is no span.
    QCPGraph* curve = curveNamed(startCurve);
    // This also guards firstKey and lastKey below, which need a point to read.
    if (!curve || curve->data()->isEmpty()) {
        qCDebug(lcTrace).noquote() << "updateYaxisTotalArrowList: no points on" << startCurve;
        return;
    }
    auto* item = new ArrowData(actionId, nullptr, startCurve, endCurve, QString());
    item->setStartKey(firstKey(curve));
    item->setEndKey(lastKey(curve));
    item->setStartValue(startValue);
    item->setEndValue(endValue);
    item->setArrowCreator(QStringLiteral("User"));
    totalYaxisList.append(item);
}

QVariantList ArrowStore::yaxisDataOf(const QString& curveName, const QString& creator) const
{
    if (totalYaxisList.isEmpty()) {
        qCDebug(lcTrace) << "return because totalYaxisList.count() == 0";
        return {};
    }
    // The store supplies what the reader cannot know: whether a named curve exists, and whether
    // the main Y axis is logarithmic.
    return ServiceResultReaders::yaxisData(
        totalYaxisList, curveName, creator,
        [this](const QString& name) { return curveNamed(name) != nullptr; },
        m_plot->yAxis->scaleType() == QCPAxis::stLogarithmic);
}

// --- Curves and creators ---

QString ArrowStore::serviceCreator(int apiId)
{
    static const char* const creators[] = {"RoRuz", "Qor", "ZiDaraza", "Pruv"};
    // The bounds must follow the array: 3 gives "Pruv", 4 is already "N/A".
    if (apiId < 0 || apiId > 3)
        return QStringLiteral("N/A");
    return QString::fromLatin1(creators[apiId]);
}

QString ArrowStore::stepCurveName(const QString& curveName, int actionId) const
{
    // Only the text before the first dash is kept: "X-2" with the helper id "5" gives "X-5". A
    // name without a dash is kept whole, and without a helper the result is "X-N/A".
    return curveName.section(QLatin1Char('-'), 0, 0) + QLatin1Char('-') +
           m_host->helperSourceCurveId(actionId);
}

void ArrowStore::setReworkCurves(const QList<QCPGraph*>& curves)
{
    arrowsAlignReworkWindow_reworkCurves.clear();
    for (QCPGraph* curve : curves)
        arrowsAlignReworkWindow_reworkCurves.append(curve);
}

QList<QCPGraph*> ArrowStore::curvesOf(const ArrowList& arrows) const
{
    // Arrows X to Y and Y to Z name Y twice; the set keeps it once.
    QSet<QString> names;
    for (const ArrowData* arrow : arrows.arrowList) {
        names.insert(arrow->getStartCurveName());
        names.insert(arrow->getEndCurveName());
    }
    QStringList sorted(names.begin(), names.end());
    // A QSet has no fixed order, so sorting keeps the result the same from call to call.
    std::sort(sorted.begin(), sorted.end());
    QList<QCPGraph*> curves;
    for (const QString& name : sorted)
        if (QCPGraph* curve = curveNamed(name))
            curves.append(curve);
    return curves;
}

// --- Arrow-line files ---

QString ArrowStore::lineDataFileName(const QString& creator) const
{
    const QString folder = ArrowLineFile::searchFolderOf(m_host->helperFilePath());
    const QString path = ArrowLineFile::findCreatorFile(folder, creator);
    return path.isEmpty() ? QString::fromLatin1(arrowFileNotFound) : path;
}

bool ArrowStore::isLineDataFileMissing(const QString& path) const
{
    // The "Not Found" text goes through the same test as a real path.
    return !ArrowLineFile::isArrowLineJsonPath(
        path.isEmpty() ? lineDataFileName(QStringLiteral("User")) : path);
}

QJsonArray ArrowStore::lineDataArray(const QString& path, const QString& listName) const
{
    // A missing file gives an empty array, not an error.
    if (isLineDataFileMissing(path))
        return QJsonArray();
    return ArrowLineFile::readJsonArray(
        path.isEmpty() ? lineDataFileName(QStringLiteral("User")) : path, listName);
}

ArrowData* ArrowStore::arrowWithoutItem(const QJsonObject& object)
{
    QString problem;
    ArrowData* arrow =
        ArrowLineFile::arrowFromJsonObject(object, ArrowLineFile::GeometryOnly, &problem);
    if (!arrow)
        qCDebug(lcTrace).noquote() << "arrow object left out:" << problem;
    return arrow;
}

void ArrowStore::loadUserRevisedServiceArrows()
{
    const QString path = lineDataFileName(QStringLiteral("UserRevisedAPIArrow"));
    // The path is never empty here, so lineDataArray does not fall back to the user's file. The
    // host is called even when both arrays are empty, and the store's own lists are not touched
    // directly.
    m_host->takeRevisedServiceArrows(lineDataArray(path, QStringLiteral("arrowList")),
                                     lineDataArray(path, QStringLiteral("YaxisList")));
}

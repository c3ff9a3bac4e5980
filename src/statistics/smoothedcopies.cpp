/*
 * Keeps smoothed points together with the chart curve that shows them, and reuses such an entry
 * only while its source, data version, passes and log mode all match. prepare() drops the stale
 * entries of each requested curve, smooths what is missing and adds the due copies in one call,
 * while keepOnly() drops what no request wants. smoothed() reads the entries and falls back on
 * prepare(). Chart curves are held by weak pointers, since they can go away between calls.
 */
#include "statistics/smoothedcopies.h"

#include <QSet>

#include "analysis/analysishost.h"

SmoothedCopies::SmoothedCopies(AnalysisHost* host) : m_host(host) {}

bool SmoothedCopies::isCurrent(const Entry& entry, const QCPGraph* source, int passes,
                               bool logMode) const
{
    return entry.source.data() == source && entry.passes == passes && entry.logMode == logMode &&
           entry.version.isCurrentFor(source);
}

void SmoothedCopies::removeCopy(Entry& entry)
{
    // A copy that the curve set no longer finds is only forgotten here; there is nothing left to
    // remove.
    QCPGraph* copy = m_host->curveSet().find(entry.copy.data());
    entry.copy = nullptr;
    if (!copy)
        return;
    // The legend-clicked curve must never be a curve that is gone.
    if (m_host->curveSet().legendClicked() == copy)
        m_host->curveSet().forgetLegendClicked();
    m_host->curveSet().remove(copy);
}

void SmoothedCopies::keepOnly(const QList<Request>& requests)
{
    const bool logMode = m_host->chartItems().isY1Log();
    const QList<QCPGraph*> graphs = m_host->curveSet().inChartOrder();
    const QSet<QCPGraph*> onChart(graphs.cbegin(), graphs.cend());
    bool removed = false;
    // Backwards, so that removing entry i does not shift the entries still to be visited.
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        Entry& entry = m_entries[i];
        QCPGraph* source = entry.source.data();
        bool wanted = false;
        // A source that is gone, off the chart or changed fails here, so its copy goes even when a
        // request names it.
        if (source && onChart.contains(source) && entry.version.isCurrentFor(source))
            for (const Request& request : requests)
                wanted = wanted || (request.source == source && request.passes == entry.passes &&
                                    entry.logMode == logMode);
        if (!wanted) {
            removeCopy(entry);
            m_entries.removeAt(i);
            removed = true;
        }
    }
    if (removed)
        m_host->chartItems().redraw();
}

void SmoothedCopies::prepare(const QList<Request>& requests)
{
    const bool logMode = m_host->chartItems().isY1Log();
    const QList<QCPGraph*> graphs = m_host->curveSet().inChartOrder();
    const QSet<QCPGraph*> onChart(graphs.cbegin(), graphs.cend());
    QList<int> withoutCopy;
    for (const Request& request : requests) {
        if (!request.source || request.passes <= 0 || !onChart.contains(request.source))
            continue;
        int found = -1;
        for (int i = 0; i < m_entries.size() && found < 0; ++i) {
            Entry& entry = m_entries[i];
            if (entry.source.data() != request.source)
                continue;
            if (isCurrent(entry, request.source, request.passes, logMode)) {
                found = i;
            } else {
                removeCopy(entry);
                // The decrement makes the loop's own step land on the entry that moved into the
                // gap: removing entry 1 sets i to 0, and the next turn looks at 1 again.
                m_entries.removeAt(i--);
            }
        }
        if (found < 0) {
            Entry entry;
            entry.source = request.source;
            entry.version = CurveDataVersion(request.source);
            entry.passes = request.passes;
            entry.logMode = logMode;
            entry.points = m_host->curveSet().smoothed(request.source, request.passes);
            m_entries.append(entry);
            found = m_entries.size() - 1;
        }
        // The points stay valid with their copy gone; the copy is shown again.
        QCPGraph* copy = m_entries.at(found).copy.data();
        // A copy can be alive yet off the chart, which counts as missing. The second test keeps a
        // repeated request from getting two copies of one entry.
        if ((!copy || !onChart.contains(copy)) && !withoutCopy.contains(found))
            withoutCopy.append(found);
    }
    if (withoutCopy.isEmpty())
        return;

    QList<QCPGraph*> sources;
    QList<NumericPoints> points;
    for (int i : withoutCopy) {
        sources.append(m_entries.at(i).source.data());
        points.append(m_entries.at(i).points);
    }
    // A copy shown for the analysis is no edit of the user's.
    const QList<QCPGraph*> made = m_host->curveSet().addSmoothedCopies(sources, points);
    // The lists run in step with withoutCopy. value() gives null where no copy came back, so that
    // entry keeps its points and a later prepare() tries again.
    for (int k = 0; k < withoutCopy.size(); ++k)
        m_entries[withoutCopy.at(k)].copy = made.value(k);
}

const NumericPoints* SmoothedCopies::smoothed(QCPGraph* source, int passes)
{
    if (!source || passes <= 0)
        return nullptr;
    const bool logMode = m_host->chartItems().isY1Log();
    for (const Entry& entry : m_entries)
        if (isCurrent(entry, source, passes, logMode) && m_host->curveSet().find(entry.copy.data()))
            return &entry.points;
    prepare({{source, passes}});
    // The points will do even if no copy was made, so only the entry is tested now. The result
    // points into m_entries and must not be kept past a call that drops or adds entries.
    for (const Entry& entry : m_entries)
        if (isCurrent(entry, source, passes, logMode))
            return &entry.points;
    return nullptr;
}

void SmoothedCopies::removeAll()
{
    for (Entry& entry : m_entries)
        removeCopy(entry);
    m_entries.clear();
    m_host->chartItems().redraw();
}

QList<QPointer<QCPGraph>> SmoothedCopies::copies() const
{
    QList<QPointer<QCPGraph>> result;
    for (const Entry& entry : m_entries)
        if (entry.copy)
            result.append(entry.copy);
    return result;
}

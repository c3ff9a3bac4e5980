#include "statistics/smoothedcopies.h"

#include "app/vorlixworkbench.h"
#include "files/undorecordinghold.h"
#include "numerics/curvefingerprint.h"
#include "numerics/curvepoints.h"
#include "numerics/graphoperator.h"

SmoothedCopies::SmoothedCopies(VorlixWorkbench* vorlix) : m_vorlix(vorlix) {}

quint64 SmoothedCopies::fingerprintOf(const QCPGraph* source) const
{
    const auto data = source->data();
    return curveFingerprint(data->constBegin(), data->size());
}

bool SmoothedCopies::matches(const Entry& entry, const QCPGraph* source, quint64 fingerprint, int passes) const
{
    return entry.source.data() == source && entry.passes == passes && entry.fingerprint == fingerprint &&
           entry.logMode == m_vorlix->isYlogMode();
}

void SmoothedCopies::removeCopy(Entry& entry)
{
    QCPGraph* copy = m_vorlix->findGraph(entry.copy.data());
    entry.copy = nullptr;
    if (!copy)
        return;
    // The legend-clicked curve must never be a curve that is gone.
    if (m_vorlix->getLegendClickedGraph() == copy)
        m_vorlix->resetLegendClickedGraph();
    m_vorlix->removeGraphFromCustomPlot(copy);
}

void SmoothedCopies::keepOnly(const QList<Request>& requests)
{
    // The data is compared when the points are asked for, once per curve.
    const bool logMode = m_vorlix->isYlogMode();
    bool removed = false;
    for (int i = m_entries.size() - 1; i >= 0; --i) {
        Entry& entry = m_entries[i];
        QCPGraph* source = m_vorlix->findGraph(entry.source.data());
        bool wanted = false;
        for (const Request& request : requests)
            wanted = wanted || (source && request.source == source && request.passes == entry.passes &&
                                entry.logMode == logMode);
        if (!wanted) {
            removeCopy(entry);
            m_entries.removeAt(i);
            removed = true;
        }
    }
    if (removed)
        m_vorlix->replot();
}

QCPGraph* SmoothedCopies::makeCopy(QCPGraph* source, int passes)
{
    // A copy shown for the analysis is no edit of the user's.
    UndoRecordingHold hold(m_vorlix->undo.recordingHold());
    // The one place where the window smooths: the graph operator makes the
    // chart copy, whose points are then kept off the chart for Rp and Cp.
    return GraphOperator(source, m_vorlix).smoothOperation(passes);
}

const NumericPoints* SmoothedCopies::smoothed(QCPGraph* source, int passes)
{
    source = m_vorlix->findGraph(source);
    if (!source || passes <= 0)
        return nullptr;
    const quint64 fingerprint = fingerprintOf(source);
    for (int i = 0; i < m_entries.size(); ++i) {
        Entry& entry = m_entries[i];
        if (entry.source.data() != source)
            continue;
        if (matches(entry, source, fingerprint, passes)) {
            // The points stay valid with their copy gone; the copy is shown again.
            if (!m_vorlix->findGraph(entry.copy.data()))
                entry.copy = makeCopy(source, passes);
            return &entry.points;
        }
        removeCopy(entry);
        m_entries.removeAt(i--);
    }

    Entry entry;
    entry.source = source;
    entry.fingerprint = fingerprint;
    entry.passes = passes;
    entry.logMode = m_vorlix->isYlogMode();
    entry.copy = makeCopy(source, passes);
    // The copy is made from the first curve of the source's name; only a
    // copy of this very curve gives its smoothed points.
    if (!entry.copy || entry.copy->data()->size() != source->data()->size()) {
        removeCopy(entry);
        return nullptr;
    }
    entry.points = curvePoints(entry.copy.data());
    m_entries.append(entry);
    return &m_entries.last().points;
}

void SmoothedCopies::removeAll()
{
    for (Entry& entry : m_entries)
        removeCopy(entry);
    m_entries.clear();
    m_vorlix->replot();
}

QList<QPointer<QCPGraph>> SmoothedCopies::copies() const
{
    QList<QPointer<QCPGraph>> result;
    for (const Entry& entry : m_entries)
        if (entry.copy)
            result.append(entry.copy);
    return result;
}

#pragma once

#include <QList>
#include <QPointer>

#include "numerics/numericpoint.h"

class QCPGraph;
class VorlixWorkbench;

// The smoothed copies of the dose window: for each curve that is smoothed,
// its smoothed points (on which Rp and Cp are searched) and the chart curve
// that shows them. Both are kept while the curve's data, the number of
// passes and the log mode stay as they were, so a boundary drag does not
// smooth and redraw every curve on every step; anything else makes them anew.
class SmoothedCopies
{
public:
    explicit SmoothedCopies(VorlixWorkbench* vorlix);

    struct Request
    {
        QCPGraph* source = nullptr;
        int passes = 0;
    };

    // Takes every copy off the chart that none of the requests would reuse.
    void keepOnly(const QList<Request>& requests);
    // The smoothed points of the curve, made (with their chart copy) when
    // there are none for its data and passes; null for a curve off the chart.
    const NumericPoints* smoothed(QCPGraph* source, int passes);
    void removeAll();
    // The chart copies, for the main window's test of the window's own graphs.
    QList<QPointer<QCPGraph>> copies() const;

private:
    struct Entry
    {
        QPointer<QCPGraph> source;
        quint64 fingerprint = 0;
        int passes = 0;
        bool logMode = false;
        QPointer<QCPGraph> copy;
        NumericPoints points;
    };
    quint64 fingerprintOf(const QCPGraph* source) const;
    bool matches(const Entry& entry, const QCPGraph* source, quint64 fingerprint, int passes) const;
    void removeCopy(Entry& entry);
    QCPGraph* makeCopy(QCPGraph* source, int passes);

    VorlixWorkbench* m_vorlix;
    QList<Entry> m_entries;
};

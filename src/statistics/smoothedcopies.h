#pragma once

#include <QList>
#include <QPointer>

#include "numerics/numericpoint.h"
#include "plot/graphdata.h"

class QCPGraph;
class AnalysisHost;

// The smoothed copies of the dose window: for each curve that is smoothed,
// its smoothed points (on which Rp and Cp are searched), worked out on the
// curve's points, and the chart curve that shows them. Both are kept while
// the curve's data version, the number of passes and the log mode stay as
// they were, so a boundary drag neither smooths nor draws a curve again;
// anything else makes them anew. Copies that are due are made together and
// the chart is drawn once for them.
class SmoothedCopies
{
public:
    explicit SmoothedCopies(AnalysisHost* host);

    struct Request
    {
        QCPGraph* source = nullptr;
        int passes = 0;
    };

    // Takes every copy off the chart that none of the requests would reuse.
    void keepOnly(const QList<Request>& requests);
    // Smoothed points and a chart copy for every request, made where there
    // are none for the curve's data, passes and log mode.
    void prepare(const QList<Request>& requests);
    // The smoothed points of the curve (made with their chart copy when
    // there are none); null for a curve off the chart or no passes.
    const NumericPoints* smoothed(QCPGraph* source, int passes);
    void removeAll();
    // The chart copies, for the main window's test of the window's own graphs.
    QList<QPointer<QCPGraph>> copies() const;

private:
    struct Entry
    {
        QPointer<QCPGraph> source;
        CurveDataVersion version;
        int passes = 0;
        bool logMode = false;
        QPointer<QCPGraph> copy;
        NumericPoints points;
    };
    bool isCurrent(const Entry& entry, const QCPGraph* source, int passes, bool logMode) const;
    void removeCopy(Entry& entry);

    AnalysisHost* m_host;
    QList<Entry> m_entries;
};

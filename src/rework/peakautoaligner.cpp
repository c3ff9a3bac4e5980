/*
 * Hands the automatic alignments on to the alignment procedures of the rework host. Nothing is
 * computed here: the adapter puts a host check in front of each call, and callers see it only
 * through the PeakAutoAligner interface that ofWorkbench returns.
 */
#include "rework/peakautoaligner.h"

#include <QPointer>

#include "features/alignmentprocedures.h"
#include "rework/reworkhost.h"

namespace {
class WorkbenchPeakAutoAligner : public PeakAutoAligner
{
public:
    explicit WorkbenchPeakAutoAligner(ReworkHost* host) : m_host(host) {}

    QString auto_peakAlign(QCPGraph* alCurve, int peakIndex, double splitLinePos,
                           QCPGraph* designateGraph) override
    {
        if (!m_host)
            return QStringLiteral("Al3_Curve is nullptr");
        return m_host->alignments()->auto_peakAlign(alCurve, peakIndex, splitLinePos,
                                                    designateGraph);
    }
    QString auto_featureAlign(QCPGraph* gaCurve, QCPGraph* alCurve, int peakIndex,
                              double splitLinePos) override
    {
        if (!m_host)
            return QStringLiteral("Ga1_Curve is nullptr");
        return m_host->alignments()->auto_featureAlign(gaCurve, alCurve, peakIndex, splitLinePos);
    }
    void do_Ga_fineTune() override
    {
        if (m_host)
            m_host->alignments()->do_Ga_fineTune();
    }

private:
    // Turns null by itself when the host is destroyed, so a later call yields a message or does
    // nothing instead of reaching a dead object.
    QPointer<ReworkHost> m_host;
};
} // namespace

std::unique_ptr<PeakAutoAligner> PeakAutoAligner::ofWorkbench(ReworkHost* host)
{
    return std::make_unique<WorkbenchPeakAutoAligner>(host);
}

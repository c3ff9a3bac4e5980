#include "rework/aualigncontroller.h"

#include <QDebug>

#include "app/vorlixworkbench.h"
#include "features/graphpoints.h"
#include "plot/chartwidget.h"
#include "rework/aubackgroundscale.h"
#include "platform/debugchannel.h"

namespace {
const QString in4Name = QStringLiteral("In-4");
constexpr double auWholeRange = 1e20;
} // namespace

AUAlignController::AUAlignController(VorlixWorkbench* vorlix, QString reworkName,
                                     QString referenceName)
    : ReworkController(vorlix, QStringLiteral("AUAlignController")),
      reworkCurveName(std::move(reworkName)), referenceCurveName(std::move(referenceName)),
      m_vorlix(vorlix)
{
    setWindowTitle(QStringLiteral("AU Align Controller | ") + reworkCurveName);
    if (!m_vorlix)
        return;
    reworkCurve = m_vorlix->findGraph(reworkCurveName);
    referenceCurve = m_vorlix->findGraph(referenceCurveName);
    if (reworkCurveName != in4Name || !reworkCurve)
        return;
    horizonLevel = m_vorlix->get_1stValueCounts_PointValue(reworkCurve);
    cutPointIndex = m_vorlix->get_1stValueCounts_CutPointIndex(reworkCurve, horizonLevel);
    verticalKey = m_vorlix->get_pointPos_by_index(reworkCurveName, cutPointIndex);
}

void AUAlignController::button_Align_clicked()
{
    if (!m_vorlix)
        return;
    m_vorlix->setUndoPause(true);
    m_status = m_vorlix->doAtomicUnitAlign(reworkCurve, referenceCurve);
    m_vorlix->setUndoPause(false);
}

void AUAlignController::button_AdjustBackground_clicked()
{
    // Adjust Background belongs to the In-4 panel alone.
    if (!m_vorlix || reworkCurveName != in4Name)
        return;
    if (!graphHoldsPoints(reworkCurve) || cutPointIndex < 0 ||
        cutPointIndex >= reworkCurve->data()->size()) {
        m_status = QStringLiteral("fail__ ") + reworkCurveName +
                   QStringLiteral(" has no cut point to adjust its background at");
        return;
    }
    m_vorlix->setUndoPause(true);
    const bool yLog = m_vorlix->isYlogMode();
    const double c = graphPointAt(reworkCurve, cutPointIndex).value;
    const double low = m_vorlix->getLowestPoint(reworkCurve).value;
    const std::optional<AuBackgroundScale> scale =
        AuBackgroundScale::make(c, horizonLevel, low, yLog);
    if (!scale) {
        qCDebug(lcTrace) << "adjust background: no scale of" << c << "onto" << horizonLevel << "above"
                 << low;
        m_status = QStringLiteral("fail__ ") + reworkCurveName +
                   QStringLiteral(" was levelled, but its cut point cannot be brought back to "
                                  "its first-counts level");
        m_vorlix->setUndoPause(false);
        return;
    }
    m_vorlix->splitSingleGraph_by_point(reworkCurve, QCPGraphData(verticalKey, 0));
    QCPGraph* right = m_vorlix->findGraph(reworkCurveName + QStringLiteral("`R"));
    if (!right) {
        m_status = QStringLiteral("fail__ ") + reworkCurveName +
                   QStringLiteral(" could not be split at its cut point");
        m_vorlix->setUndoPause(false);
        return;
    }
    const double lowBefore = m_vorlix->getLowestPoint(right).value;
    m_vorlix->scaleCurve_in_yAxis(right, scale->power, scale->magnify);
    // The linear scale divides only; about the lowest point means that point
    // keeps its level (the logarithmic scale does so itself).
    if (!yLog && !isLogScaleAxis(right->valueAxis()))
        m_vorlix->shiftCurve_in_yAxis(right, m_vorlix->getLowestPoint(right).value - lowBefore,
                                      -auWholeRange, auWholeRange);
    m_vorlix->setUndoPause(false);
}

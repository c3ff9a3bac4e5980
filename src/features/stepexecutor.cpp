#include "features/stepexecutor.h"

#include <QDebug>
#include <QObject>
#include <memory>

#include "chart/curvestore.h"
#include "features/alignmenthost.h"
#include "features/alignmentprocedures.h"
#include "features/alignmentstate.h"
#include "features/anchorfinders.h"
#include "features/arrowalignment.h"
#include "features/dynamictimewarping.h"
#include "features/graphpoints.h"
#include "features/stepreplysink.h"
#include "files/undoservice.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"

StepExecutor::StepExecutor(AlignmentHost& chart, AlignmentProcedures& procedures,
                           ArrowAlignment& arrowAlignment, UndoService& undo,
                           StepReplySink& replies)
    : m_chart(chart), m_procedures(procedures), m_arrowAlignment(arrowAlignment), m_undo(undo),
      m_replies(replies)
{
}

AlignmentState& StepExecutor::state()
{
    return m_procedures.state();
}

bool StepExecutor::attachHost(QObject* host)
{
    return host && m_replies.attachHelper(host);
}

void StepExecutor::run(int manipulate_id, int autoProcess_id, const QStringList& manipulateDetail)
{
    // A step starts without the split line, as if the user had unchecked it.
    m_chart.switchSplitLineOff();

    Step step;
    step.id = manipulate_id;
    step.autoProcessId = autoProcess_id;
    step.srcName = manipulateDetail.value(0);
    step.processName = manipulateDetail.value(1);
    step.desName = manipulateDetail.value(2);
    step.src = m_chart.curveRegistry().find(step.srcName);
    step.des = m_chart.curveRegistry().find(step.desName);
    qCDebug(lcTrace) << "void VorlixWorkbench::doManipulateExecute(int manipulate_id, int autoProcess_id, "
                "QStringList manipulateDetail)"
             << step.id << step.processName;

    // The refusals change nothing: no snapshot, no announcement, the pause untouched.
    if (!step.src && !StepProcesses::runsWithoutSource(step.srcName)) {
        reply(step, StepProcesses::sourceMissingReply(step.id, step.srcName));
        return;
    }
    if (!step.des && !StepProcesses::runsWithoutDestination(step.desName)) {
        reply(step, StepProcesses::destinationMissingReply(step.id, step.desName));
        return;
    }
    if (!StepProcesses::misMatch_checking(step.srcName, step.processName, step.desName)) {
        reply(step, StepProcesses::mismatchReply(step.id, step.srcName));
        return;
    }

    m_chart.pushSnapshot(QStringLiteral(" manipulate list | before action ") +
                         QString::number(step.id));
    // The snapshots the procedure's movers ask for are not recorded, so the
    // step is undone as a whole; once the step ends, however it ends, the
    // pause is where it was before (a pause an enclosing block holds stays).
    const UndoService::PauseScope pause(m_undo);
    m_replies.stepStarted(step.id, step.autoProcessId, m_undo.history.count() - 1);
    // Only the fixed table's processes run; any other name runs nothing and
    // sends no reply.
    const std::optional<QString> answer =
        dispatch(StepProcesses::processOf(step.processName), step);
    if (answer)
        reply(step, *answer);
}

void StepExecutor::reply(const Step& step, const QString& text)
{
    m_replies.stepDone(step.id, step.autoProcessId, StepProcesses::outgoingReply(text));
}

std::optional<QString> StepExecutor::dispatch(StepProcesses::Process process, const Step& step)
{
    QCPGraph* const src = step.src;
    QCPGraph* const des = step.des;
    const QString done = QStringLiteral("done");
    switch (process) {
    case StepProcesses::None:
        return std::nullopt;

    case StepProcesses::PeakAlign:
        // Al: true "done", false no reply, or the failure when pieces stayed
        // unmerged. Si: true "done", false "need Curve In to do the Si Peak Align".
        if (step.srcName.contains(QLatin1String("Al"))) {
            QString failure;
            if (m_procedures.do_Al_PeakAlign(src, des, &failure))
                return done;
            if (!failure.isEmpty())
                return failure;
            return std::nullopt;
        }
        if (step.srcName.contains(QLatin1String("Si"))) {
            if (m_procedures.do_Si_PeakAlign(src, des))
                return done;
            return QStringLiteral("need Curve In to do the Si Peak Align");
        }
        return std::nullopt;
    case StepProcesses::Al2PeakAlignAl1:
        return m_procedures.do_Al2_PeakAlign_Al1(
            src, des, QString::number(state().tuning.In_thresholdRatio, 'g', 6));
    case StepProcesses::Al3PeakAlignAl2:
        return m_procedures.do_Al3_PeakAlign_Al2(src, des);
    case StepProcesses::AtomicUnitAlign: {
        // "In-4" goes through the a.u. align panel.
        const QString answer =
            step.srcName == QLatin1String("In-4")
                ? m_procedures.doAtomicUnitAlign_forIn_4(step.srcName, step.desName)
                : m_procedures.doAtomicUnitAlign(src, des);
        m_chart.classifyCurves();
        return answer;
    }
    case StepProcesses::ApiAtomicUnitAlign: {
        const QString answer = m_arrowAlignment.doAPIAtomicUnitAlign(src, des);
        m_chart.classifyCurves();
        return answer;
    }
    case StepProcesses::FallingEdgeAlign:
        return m_procedures.doFallingEdgeAlign(src, des, state().tuning.alThresholdValue,
                                       state().tuning.peakAlign_QWBottomLowThreshold);
    case StepProcesses::MqwAlign:
    case StepProcesses::MqwAlignUnlocked:
        return m_procedures.doMQWAlign(src, des, QStringLiteral("0.66667"));
    case StepProcesses::FeaturePointAlign:
        // Ga: true "done", false no reply. C: the shift's result.
        if (step.srcName.contains(QLatin1String("Ga"))) {
            if (m_procedures.do_Ga_feture_point_align(src, des))
                return done;
            return std::nullopt;
        }
        if (step.srcName.contains(QLatin1String("C")))
            return m_procedures.shift_C_to_localMinima_closet_to_In(src, des);
        return std::nullopt;
    case StepProcesses::Ga1FeaturePointAlignAl3:
        return m_procedures.do_Ga1_FeaturePointAlign_Al3(src, des);

    case StepProcesses::Concurrent:
        // The two curves become one group.
        if (!src || !des)
            return StepProcesses::curvesMissingReply(step.id, step.processName);
        m_chart.makeOneGroup(src, des);
        return done;
    case StepProcesses::ReplaceAndMerge:
        qCDebug(lcTrace) << "replace & merge:" << step.srcName << step.desName;
        return m_chart.replaceAndMerge(src, des);

    case StepProcesses::PeakAlignByMagnify:
        return m_procedures.do_PeakAlign_by_Magnify(src, des);
    case StepProcesses::CheckRelationship:
        // Twice in a row; the second result.
        m_procedures.do_checkRelationship(src, des);
        return m_procedures.do_checkRelationship(src, des);
    case StepProcesses::AdjustOBackground:
        return m_procedures.do_adjust_O_background(src);
    case StepProcesses::AdjustCBackground:
        return m_procedures.do_adjust_C_background(src, des);
    case StepProcesses::AdjustElementBackground:
        // The process has a rework window of its own; nothing runs here.
        return std::nullopt;
    case StepProcesses::AdjustVcselConcentration:
        return m_procedures.do_adjust_VCSEL_concentration(src, des);
    case StepProcesses::GetCAdjustFactorAndConstant:
        return m_procedures.get_C_adjustment_factor_and_constant(src, des);
    case StepProcesses::AllToOneAtomicUnitAlign:
        return m_procedures.do_All_to_One_AtomicUnitAlign(src, des);
    case StepProcesses::GroupedAlign:
        return m_procedures.do_GroupAlign(src, des, step.autoProcessId, step.id);

    case StepProcesses::CollectSiArea1Anchors:
        return collectAnchors(step, m_procedures.get_Si_Area1_AnchorIndices(src, des));
    case StepProcesses::CollectSiArea2AnchorsPeakValue:
        return collectAnchors(step, m_procedures.get_Si_Area2_AnchorIndices_OneAnchor_LocalMaxima(src, des));
    case StepProcesses::CollectSiArea2AnchorsHhw:
        return collectAnchors(step, m_procedures.get_Si_Area2_AnchorIndices_OneAnchor_HHW(src, des));
    case StepProcesses::CollectSiArea2AnchorsTwo:
        return collectAnchors(step, m_procedures.get_Si_Area2_AnchorIndices(src, des));
    case StepProcesses::CollectAlAnchors:
        return collectAnchors(step, m_procedures.get_Al_AnchorIndices(src, des));
    case StepProcesses::CollectCAnchors:
        return collectAnchors(step, m_procedures.get_C_AnchorIndices(src, des));
    case StepProcesses::CollectSiArea3Anchors:
        return collectWarpedAnchors(step, true);
    case StepProcesses::CollectAlAnchorsByThreshold:
        return collectWarpedAnchors(step, false);
    case StepProcesses::AnchorsAlign: {
        // "done" or a refused stretch's "fail__" text; no reply for a missing
        // or empty collection. The collection is used up whatever the result.
        const QString answer = m_procedures.do_AnchorsAlign(&state().anchorsCollection);
        state().anchorsCollection.clear();
        if (answer == done || answer.startsWith(QLatin1String("fail__")))
            return answer;
        return std::nullopt;
    }

    case StepProcesses::AverageHorizonCrossPointsAlign:
        return m_procedures.doAverageHorizon_crossPointsAlign(src, des);
    case StepProcesses::AverageHorizonCrossPointsAlignByIn2:
        return m_procedures.doAverageHorizon_crossPointsAlign_byIn2(src, des);

    case StepProcesses::PointToPointAlign:
    case StepProcesses::PointToPointAlignUnlocked: {
        // No reply for "skip".
        const QString answer = m_arrowAlignment.doPointToPointAlign(step.id, src, des);
        if (answer == QLatin1String("skip"))
            return std::nullopt;
        return answer;
    }
    case StepProcesses::Talvik88PointToPointAlign:
    case StepProcesses::ApiPointToPointAlign: {
        // Every action of the helper is aligned by the service's arrows;
        // neither curve of the step is used. No reply for "skip".
        const QString answer = m_arrowAlignment.doTalvik88PointToPointAlign();
        qCDebug(lcTrace).noquote() << "88 point-to-point align:" << answer;
        if (answer == QLatin1String("skip"))
            return std::nullopt;
        return answer;
    }
    case StepProcesses::GroupNormalize:
        return m_procedures.doGroupNormalize(src, des);
    }
    return std::nullopt;
}

// --- Anchor collection ---

std::optional<QString> StepExecutor::collectAnchors(const Step& step, QList<double>* combined)
{
    const std::unique_ptr<QList<double>> owned(combined);
    // A finder without a result, or one that found nothing, stores nothing:
    // "anchors align" would otherwise run on anchors that are not there.
    if (!combined || combined->size() < 2)
        return StepProcesses::noAnchorsReply(step.id, step.processName);
    const AnchorFinders::Indices srcIndices = AnchorFinders::sourceHalf(*combined);
    const AnchorFinders::Indices desIndices = AnchorFinders::destinationHalf(*combined);
    AnchorFinders::push(state().anchorsCollection, m_chart.curveRegistry().indexOf(step.srcName),
                        curveView(step.src), srcIndices,
                        m_chart.curveRegistry().indexOf(step.desName), desIndices);
    return QStringLiteral("done");
}

std::optional<QString> StepExecutor::collectWarpedAnchors(const Step& step, bool siliconArea3)
{
    QCPGraph* const src = step.src;
    QCPGraph* const des = step.des;
    if (!graphHoldsPoints(src) || !graphHoldsPoints(des))
        return StepProcesses::noAnchorsReply(step.id, step.processName);
    const bool xLog = m_procedures.isXlogMode(), yLog = m_procedures.isYlogMode();
    const CurveView srcView = curveView(src, xLog, yLog);
    const CurveView desView = curveView(des, xLog, yLog);
    const DynamicTimeWarping::Path path =
        DynamicTimeWarping::warp(srcView, desView, state().tuning.warpingCellLimit);
    if (path.status == DynamicTimeWarping::Path::Refused)
        return StepProcesses::warpRefusedReply(step.id, step.processName, srcView.count(),
                                               desView.count(), state().tuning.warpingCellLimit);
    if (path.status != DynamicTimeWarping::Path::Done)
        return StepProcesses::warpBrokenReply(step.id, step.processName);
    if (!siliconArea3 && path.pairs.size() <= 1)
        return std::nullopt;

    const std::unique_ptr<QList<double>> combined(siliconArea3
                                                      ? m_procedures.get_Si_Area3_AnchorIndices(src, des)
                                                      : m_procedures.get_Al_AnchorIndices_by_threshold(src, des));
    if (!combined)
        return StepProcesses::noAnchorsReply(step.id, step.processName);
    AnchorFinders::Indices srcIndices = AnchorFinders::sourceHalf(*combined);

    if (siliconArea3) {
        // Both ends move inwards, so the anchors sit on the wall, not at its corners.
        if (srcIndices.size() < 2)
            return StepProcesses::noAnchorsReply(step.id, step.processName);
        const int n = srcView.count();
        const int k = n > state().tuning.SiWall_param2   ? 6
                      : n > state().tuning.SiWall_param1 ? 4
                                                            : 1;
        srcIndices[0] += k;
        srcIndices[1] = srcIndices.last() - k;
    }
    AnchorFinders::Indices desIndices =
        AnchorFinders::destinationByWarping(srcIndices, path.pairs);

    // The curve that ends first ties its last point to the point of the
    // other that lies first at or right of it.
    const double srcLastKey = srcView.key(srcView.count() - 1);
    const double desLastKey = desView.key(desView.count() - 1);
    if (desLastKey >= srcLastKey) {
        srcIndices.append(srcView.count() - 1);
        desIndices.append(m_procedures.firstRightPoint_CurveDataIndex(des, srcLastKey));
    } else {
        desIndices.append(desView.count() - 1);
        srcIndices.append(m_procedures.firstRightPoint_CurveDataIndex(src, desLastKey));
    }
    AnchorFinders::push(state().anchorsCollection, m_chart.curveRegistry().indexOf(step.srcName),
                        srcView, srcIndices, m_chart.curveRegistry().indexOf(step.desName),
                        desIndices);
    return QStringLiteral("done");
}

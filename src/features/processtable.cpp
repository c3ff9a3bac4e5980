/*
 * Holds the fixed table of step processes and answers questions about it. The table is built on
 * the first call of rows() and stays constant, so the pointers and references handed out remain
 * valid while the program runs. Lookups by name go through find(), which keeps a hash from name to
 * row position; the yes-or-no tests and the button choice build on it and treat an unknown name as
 * an ordinary executed step. The two name lists scan the rows instead, one ordered by box place
 * and the other by executor number.
 */
#include "features/processtable.h"

#include <QHash>
#include <QStringList>
#include <algorithm>

// The rows are filled by position, so their values must follow the field order of Row. The last
// two values are both bool: swapping them still compiles and silently changes which steps can be
// played. A new process needs a name and a box order of its own, because find() keeps one row per
// name and boxNames() sorts by the order number.
const QVector<ProcessTable::Row>& ProcessTable::rows()
{
    using K = Kind;
    using R = Rework;
    // name, box order, executor entry, kind, rework rule, rework window only,
    // engineer play.
    static const QVector<Row> table = {
        {QStringLiteral("concurrent"), 1, StepProcesses::Concurrent, K::Executed, R::None, false, true},
        {QStringLiteral("peak align"), 2, StepProcesses::PeakAlign, K::Executed, R::PeakAlign, false, true},
        {QStringLiteral("Al-2 peak align Al-1"), 3, StepProcesses::Al2PeakAlignAl1, K::Executed, R::PeakAlign, false, true},
        {QStringLiteral("Al-3 peak align Al-2"), 4, StepProcesses::Al3PeakAlignAl2, K::Executed, R::PeakAlign, false, true},
        {QStringLiteral("a.u. align"), 5, StepProcesses::AtomicUnitAlign, K::Executed, R::AtomicUnitAlign, false, true},
        {QStringLiteral("falling-edge align"), 6, StepProcesses::FallingEdgeAlign, K::Executed, R::None, false, true},
        {QStringLiteral("MQW align"), 7, StepProcesses::MqwAlign, K::Executed, R::MqwAlign, false, true},
        {QStringLiteral("MQW align - unlocked"), 8, StepProcesses::MqwAlignUnlocked, K::Executed, R::MqwAlign, false, true},
        {QStringLiteral("feature-point align"), 9, StepProcesses::FeaturePointAlign, K::Executed, R::FeaturePointAlign, false, true},
        {QStringLiteral("Ga-1 feature-point align Al-3"), 10, StepProcesses::Ga1FeaturePointAlignAl3, K::Executed, R::FeaturePointAlign, false, true},
        {QStringLiteral("replace & merge"), 11, StepProcesses::ReplaceAndMerge, K::Executed, R::ReplaceAndMerge, false, true},
        {QStringLiteral("peak align by magnify"), 12, StepProcesses::PeakAlignByMagnify, K::Executed, R::MagnifyPeakAlign, false, true},
        {QStringLiteral("check relationship"), 13, StepProcesses::CheckRelationship, K::Executed, R::None, false, true},
        {QStringLiteral("adjust O background"), 14, StepProcesses::AdjustOBackground, K::Executed, R::OBackground, false, true},
        {QStringLiteral("adjust C background"), 15, StepProcesses::AdjustCBackground, K::Executed, R::CBackground, false, true},
        {QStringLiteral("adjust Element background"), 16, StepProcesses::AdjustElementBackground, K::Executed, R::ElementBackground, true, true},
        {QStringLiteral("adjust Element concentration"), 17, StepProcesses::None, K::Executed, R::ElementConcentration, true, true},
        {QStringLiteral("adjust VCSEL concentration"), 18, StepProcesses::AdjustVcselConcentration, K::Executed, R::VcselConcentration, false, true},
        {QStringLiteral("all-to-one a.u. align"), 19, StepProcesses::AllToOneAtomicUnitAlign, K::Executed, R::AllToOneAtomicUnitAlign, false, true},
        {QStringLiteral("grouped align"), 20, StepProcesses::GroupedAlign, K::Executed, R::None, false, true},
        {QStringLiteral("collect Si Area1 anchors"), 21, StepProcesses::CollectSiArea1Anchors, K::Executed, R::None, false, true},
        {QStringLiteral("collect Si Area2 anchors (one anchor: peakValue)"), 22, StepProcesses::CollectSiArea2AnchorsPeakValue, K::Executed, R::None, false, true},
        {QStringLiteral("collect Si Area2 anchors (one anchor: HHW)"), 23, StepProcesses::CollectSiArea2AnchorsHhw, K::Executed, R::None, false, true},
        {QStringLiteral("collect Si Area2 anchors (two anchors)"), 24, StepProcesses::CollectSiArea2AnchorsTwo, K::Executed, R::None, false, true},
        {QStringLiteral("collect Si Area3 anchors"), 25, StepProcesses::CollectSiArea3Anchors, K::Executed, R::None, false, true},
        {QStringLiteral("collect C anchors"), 26, StepProcesses::CollectCAnchors, K::Executed, R::None, false, true},
        {QStringLiteral("collect Al anchors"), 27, StepProcesses::CollectAlAnchors, K::Executed, R::None, false, true},
        {QStringLiteral("collect Al anchors by threshold"), 28, StepProcesses::CollectAlAnchorsByThreshold, K::Executed, R::None, false, true},
        {QStringLiteral("anchors align"), 29, StepProcesses::AnchorsAlign, K::Executed, R::AnchorsAlign, false, true},
        {QStringLiteral("local fine-tuning"), 30, StepProcesses::None, K::Executed, R::LocalFineTuning, true, true},
        {QStringLiteral("local fine tuning - unlocked"), 31, StepProcesses::None, K::Executed, R::LocalFineTuning, true, true},
        {QStringLiteral("average horizon cross points align"), 32, StepProcesses::AverageHorizonCrossPointsAlign, K::Executed, R::AverageHorizon, false, true},
        {QStringLiteral("average horizon cross points align(by In-2)"), 33, StepProcesses::AverageHorizonCrossPointsAlignByIn2, K::Executed, R::AverageHorizonByIn2, false, true},
        {QStringLiteral("point-to-point align"), 34, StepProcesses::PointToPointAlign, K::Executed, R::PointToPoint, false, true},
        {QStringLiteral("point-to-point align - unlocked"), 35, StepProcesses::PointToPointAlignUnlocked, K::Executed, R::PointToPoint, false, true},
        {QStringLiteral("88 point-to-point align"), 36, StepProcesses::Talvik88PointToPointAlign, K::Executed, R::PointToPoint, false, true},
        {QStringLiteral("API point-to-point align"), 37, StepProcesses::ApiPointToPointAlign, K::Executed, R::PointToPoint, false, true},
        {QStringLiteral("interface align"), 38, StepProcesses::None, K::Executed, R::InterfaceAlign, true, true},
        {QStringLiteral("group normalize"), 39, StepProcesses::GroupNormalize, K::Executed, R::GroupNormalize, false, true},
        {QStringLiteral("API a.u. align"), 40, StepProcesses::ApiAtomicUnitAlign, K::Executed, R::ApiAtomicUnitAlign, false, true},
        {QStringLiteral("88 Arrow Include Filter"), 41, StepProcesses::None, K::Filter, R::None, false, false},
        {QStringLiteral("API Arrow Include Filter"), 42, StepProcesses::None, K::Filter, R::None, false, false},
        {QStringLiteral("Four Yuan Depth Calibration"), 43, StepProcesses::None, K::Analysis, R::None, false, false},
        {QStringLiteral("Pcor Vcsel Analysis"), 44, StepProcesses::None, K::Analysis, R::None, false, false},
        {QStringLiteral("Vcsel Al Concentration"), 45, StepProcesses::None, K::Analysis, R::None, false, false},
        {QStringLiteral("Vcsel Al Depth"), 46, StepProcesses::None, K::Analysis, R::None, false, false},
        {QStringLiteral("Vcsel Al RSF"), 47, StepProcesses::None, K::Analysis, R::None, false, false},
        {QStringLiteral("adjust Element concentration xAxis"), 48, StepProcesses::None, K::Analysis, R::None, false, true},
        {QStringLiteral("adjust Element concentration yAxis"), 49, StepProcesses::None, K::Analysis, R::None, false, true},
        {QStringLiteral("get C adjust factor and constant"), 0, StepProcesses::GetCAdjustFactorAndConstant, K::Executed, R::None, false, true},
    };
    return table;
}

// The text must match exactly: "local fine-tuning" has a hyphen that "local fine tuning -
// unlocked" lacks, and a changed blank or capital already gives null.
const ProcessTable::Row* ProcessTable::find(const QString& processName)
{
    // Built once, on the first lookup. It stores positions rather than copies of rows, so a result
    // points into the table itself. If two rows shared a name, the later one would replace the
    // earlier here, while the scanning methods would still list both.
    static const QHash<QString, int> index = [] {
        QHash<QString, int> byName;
        for (int i = 0; i < rows().size(); ++i)
            byName.insert(rows().at(i).name, i);
        return byName;
    }();
    const auto it = index.constFind(processName);
    return it == index.constEnd() ? nullptr : &rows().at(*it);
}

// Asking for Kind::Filter gives the two arrow filters with box orders 41 and 42. "get C adjust
// factor and constant" has order 0 and is left out of the Executed list, although executorNames()
// includes it.
QStringList ProcessTable::boxNames(Kind kind)
{
    QVector<const Row*> offered;
    for (const Row& row : rows())
        if (row.boxOrder > 0 && row.kind == kind)
            offered.append(&row);
    // The sort makes the result independent of where a row stands in the table. It moves only
    // pointers, and as std::sort does not keep the order of equals, box orders must be distinct
    // for a fixed result.
    std::sort(offered.begin(), offered.end(),
              [](const Row* a, const Row* b) { return a->boxOrder < b->boxOrder; });
    QStringList names;
    for (const Row* row : offered)
        names.append(row->name);
    return names;
}

QStringList ProcessTable::executorNames()
{
    QStringList names;
    // Walks the executor's numbers outside and the rows inside, so the executor's order wins over
    // the table's. A number without a row adds nothing and a number with two rows adds both names;
    // the list position therefore equals the number minus one only while each number has exactly
    // one row.
    for (int process = 1; process <= StepProcesses::ProcessCount; ++process)
        for (const Row& row : rows())
            if (int(row.executor) == process)
                names.append(row.name);
    return names;
}

bool ProcessTable::isFilterStep(const QString& processName)
{
    const Row* row = find(processName);
    return row && row->kind == Kind::Filter;
}

// Tests the kind and not the executor entry, because "interface align" has no executor entry
// either and is still an executed step, done in its rework window. An unknown name is not special.
bool ProcessTable::isSpecialProcess(const QString& processName)
{
    const Row* row = find(processName);
    return row && row->kind != Kind::Executed;
}

// Decided by executor entry, since the rework rule cannot tell these steps apart: "point-to-point
// align" and its unlocked form share Rework::PointToPoint with them but do not belong here.
bool ProcessTable::isPointToPointServiceStep(const QString& processName)
{
    const Row* row = find(processName);
    return row && (row->executor == StepProcesses::Talvik88PointToPointAlign ||
                   row->executor == StepProcesses::ApiPointToPointAlign);
}

// The rework button is the same for every step; only the play button and the source box depend on
// the process. An empty or unknown name takes the ordinary branch and gets "Ply", with
// sourceIsPath left at false.
ProcessTable::Buttons ProcessTable::buttonsOf(const QString& processName)
{
    Buttons buttons;
    buttons.reworkText = QStringLiteral("Rwk");
    buttons.reworkIcon = QStringLiteral(":/Icons/Refine3.ico");
    if (isSpecialProcess(processName)) {
        buttons.playText = QStringLiteral("Set");
        buttons.playIcon = QStringLiteral(":/Icons/Select.ico");
        buttons.sourceIsPath = true;
    } else {
        buttons.playText = QStringLiteral("Ply");
        buttons.playIcon = QStringLiteral(":/Icons/Play_Icon.ico");
    }
    return buttons;
}

#pragma once

#include <QString>
#include <QStringList>

// The step executor's processes: the rows of the process table that it runs,
// in its own order, and the texts the executor answers with before any
// procedure runs. A step runs only a process of this table; a name read from
// a file never reaches anything else.
class StepProcesses
{
public:
    // The executor's rows, from 1; None for a name that it does not run.
    enum Process {
        None = 0,
        PeakAlign,
        Al2PeakAlignAl1,
        Al3PeakAlignAl2,
        AtomicUnitAlign,
        ApiAtomicUnitAlign,
        FallingEdgeAlign,
        MqwAlign,
        MqwAlignUnlocked,
        FeaturePointAlign,
        Ga1FeaturePointAlignAl3,
        Concurrent,
        ReplaceAndMerge,
        PeakAlignByMagnify,
        CheckRelationship,
        AdjustOBackground,
        AdjustCBackground,
        AdjustElementBackground,
        AdjustVcselConcentration,
        GetCAdjustFactorAndConstant,
        AllToOneAtomicUnitAlign,
        GroupedAlign,
        CollectSiArea1Anchors,
        CollectSiArea2AnchorsPeakValue,
        CollectSiArea2AnchorsHhw,
        CollectSiArea2AnchorsTwo,
        CollectSiArea3Anchors,
        CollectAlAnchors,
        CollectAlAnchorsByThreshold,
        CollectCAnchors,
        AnchorsAlign,
        AverageHorizonCrossPointsAlign,
        AverageHorizonCrossPointsAlignByIn2,
        PointToPointAlign,
        PointToPointAlignUnlocked,
        Talvik88PointToPointAlign,
        ApiPointToPointAlign,
        GroupNormalize,
        ProcessCount = GroupNormalize
    };

    // The names in table order (entry 0 is row 1).
    static const QStringList& names();
    // The row whose name equals the text exactly (case and blanks count);
    // None when there is none.
    static Process processOf(const QString& processName);
    static QString nameOf(Process process);

    // False only for "MQW align" with a source name that does not contain "In".
    static bool misMatch_checking(const QString& srcName, const QString& processName,
                                  const QString& desName);
    // A missing source curve is allowed for names holding "*" or "pass",
    // a missing destination curve for names holding "pass".
    static bool runsWithoutSource(const QString& srcName);
    static bool runsWithoutDestination(const QString& desName);

    // The refusals, before anything changes.
    static QString sourceMissingReply(int manipulateId, const QString& srcName);
    static QString destinationMissingReply(int manipulateId, const QString& desName);
    static QString mismatchReply(int manipulateId, const QString& srcName);
    // The answer of a process that needs both curves when one is missing.
    static QString curvesMissingReply(int manipulateId, const QString& processName);
    // The answers of the anchor-collecting steps that store nothing: no
    // anchors found, a pair of curves above the warping cell limit, or a
    // warping path that does not reach the curves' starts.
    static QString noAnchorsReply(int manipulateId, const QString& processName);
    static QString warpRefusedReply(int manipulateId, const QString& processName, int srcPoints,
                                    int desPoints, double cellLimit);
    static QString warpBrokenReply(int manipulateId, const QString& processName);

    // A reply as it goes out: the nine characters that cannot stand in a
    // file name become "__", since the helper files replies by name; line
    // breaks stay.
    static QString outgoingReply(const QString& reply);
};

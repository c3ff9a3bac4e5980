#pragma once

#include <QString>
#include <QStringList>

#include "features/processtable.h"

// The process names a step row offers, in the order of its process box (the
// rows of ProcessTable), and what the row itself decides by a step's process: which steps are special
// (filter and analysis steps that the step executor never sees), the texts
// and icons of the row's buttons, which curves a step shows, and which boxes
// the restricted row of the engineer edition frees. The names are
// case-sensitive and compared as whole texts; the auto-process file stores
// them as they stand.
class ProcessVocabulary
{
public:
    // The 40 processes that Play sends to the step executor.
    static const QStringList& executedProcesses();
    // The nine processes the row handles itself: two filter steps, then the
    // seven analysis steps.
    static const QStringList& specialProcesses();
    // One empty entry, the executed processes, then the special ones (49
    // names after the empty one); the special list is filled on its own too.
    static void initProcessNames(QStringList* processNames, QStringList* specialNames = nullptr);
    static QStringList processNames();

    static bool isSpecialProcess(const QString& processName);
    static bool isFilterStep(const QString& processName);
    // The seven steps that reopen an analysis window; their destination is
    // the path of a saved analysis window file.
    static bool isAnalysisStep(const QString& processName);
    // "88 point-to-point align" and "API point-to-point align": the steps
    // whose arrows come from the alignment service.
    static bool isPointToPointServiceStep(const QString& processName);

    using Buttons = ProcessTable::Buttons;
    static Buttons buttonsOf(const QString& processName);
    // Whether the engineer edition's Play button is enabled for a process.
    static bool engineerPlayEnabled(const QString& processName);

    // The curve name patterns of the curves a step shows ("*" for any base
    // or id; an entry without "-" selects nothing).
    static QStringList shownCurvePatterns(const QString& srcName, const QString& processName,
                                          const QString& desName);

    // The boxes the engineer edition's restricted row enables for a process.
    enum FreedBoxes { NoBox, DestinationBox, SourceAndDestinationBoxes };
    static FreedBoxes freedBoxesOf(const QString& processName);
    // The source text an "all-to-one a.u. align" row takes from its
    // destination: the base before the first "-" followed by "-*".
    static QString sameBaseSource(const QString& curveName);

    // The text after the last "-" of a curve name (the whole name without one).
    static QString dashId(const QString& curveName);
};

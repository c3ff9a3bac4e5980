/*
 * Answers what a step row needs to know about a process by its name. Some answers come from the
 * rows of ProcessTable and others from comparisons with names spelled out here, so a process
 * renamed in the table has to be renamed in those comparisons too. The functions keep no state
 * beyond a few lists built on first use, and names compare case-sensitively. Curve names are split
 * at a dash into a base and an id, from which the patterns of the curves to show are built.
 */
#include "autoprocess/processvocabulary.h"

#include "features/processtable.h"

const QStringList& ProcessVocabulary::executedProcesses()
{
    // Built once on the first call; the returned reference stays valid because the list is a
    // function static.
    static const QStringList names = ProcessTable::boxNames(ProcessTable::Kind::Executed);
    return names;
}

const QStringList& ProcessVocabulary::specialProcesses()
{
    // The filter names come before the analysis names, and processNames() keeps that order.
    static const QStringList names = ProcessTable::boxNames(ProcessTable::Kind::Filter) +
                                     ProcessTable::boxNames(ProcessTable::Kind::Analysis);
    return names;
}

void ProcessVocabulary::initProcessNames(QStringList* processNames, QStringList* specialNames)
{
    if (!processNames)
        return;
    // The lists are appended to, not replaced. Starting from an empty list, the empty entry takes
    // index 0 and the first executed process index 1.
    processNames->append(QString());
    processNames->append(executedProcesses());
    if (specialNames)
        specialNames->append(specialProcesses());
    processNames->append(specialProcesses());
}

QStringList ProcessVocabulary::processNames()
{
    QStringList names;
    initProcessNames(&names);
    return names;
}

bool ProcessVocabulary::isSpecialProcess(const QString& processName)
{
    return ProcessTable::isSpecialProcess(processName);
}

bool ProcessVocabulary::isFilterStep(const QString& processName)
{
    return ProcessTable::isFilterStep(processName);
}

bool ProcessVocabulary::isAnalysisStep(const QString& processName)
{
    const ProcessTable::Row* row = ProcessTable::find(processName);
    return row && row->kind == ProcessTable::Kind::Analysis;
}

bool ProcessVocabulary::isPointToPointServiceStep(const QString& processName)
{
    return ProcessTable::isPointToPointServiceStep(processName);
}

ProcessVocabulary::Buttons ProcessVocabulary::buttonsOf(const QString& processName)
{
    return ProcessTable::buttonsOf(processName);
}

bool ProcessVocabulary::engineerPlayEnabled(const QString& processName)
{
    const ProcessTable::Row* row = ProcessTable::find(processName);
    // A name without a row in the table, such as a mistyped one, leaves Play enabled.
    return !row || row->engineerPlay;
}

QString ProcessVocabulary::dashId(const QString& curveName)
{
    // "Al-II" gives "II". Without a dash lastIndexOf returns -1, so the cut starts at 0 and the
    // whole name comes back.
    return curveName.mid(curveName.lastIndexOf(QLatin1Char('-')) + 1);
}

QStringList ProcessVocabulary::shownCurvePatterns(const QString& srcName,
                                                  const QString& processName,
                                                  const QString& desName)
{
    // Every curve of the source's measurement.
    const QString sameId = QStringLiteral("*-") + dashId(srcName);
    // Only three sources have a list of their own; another source falls through to the general
    // answer at the end.
    if (processName == QLatin1String("local fine-tuning")) {
        if (srcName == QLatin1String("Al-II"))
            return {QStringLiteral("*-II"),  QStringLiteral("Al-MERGED"), QStringLiteral("Si-1"),
                    QStringLiteral("*-VII"), QStringLiteral("In-4"),      sameId};
        if (srcName == QLatin1String("SiN-IV"))
            return {QStringLiteral("Al-MERGED"),
                    QStringLiteral("SiN-IV"),
                    QStringLiteral("Si-I"),
                    QStringLiteral("Si-II"),
                    QStringLiteral("Si-1"),
                    QStringLiteral("In-4"),
                    sameId};
        if (srcName == QLatin1String("Si-III"))
            return {QStringLiteral("In-4"), QStringLiteral("SiN-IV"), QStringLiteral("Si-III"),
                    sameId};
    }
    if (processName == QLatin1String("peak align by magnify"))
        return {QStringLiteral("Al-I"), QStringLiteral("O-I"),       QStringLiteral("Si-I"),
                QStringLiteral("Si-1"), QStringLiteral("Al-MERGED"), sameId};
    if (processName == QLatin1String("replace & merge"))
        return {srcName, desName};
    if (processName == QLatin1String("adjust C background"))
        return {QStringLiteral("C-MERGED"), QStringLiteral("C-OLD"), QStringLiteral("C-TEST")};
    if (processName == QLatin1String("adjust Element background")) {
        // "Al-II" gives "Al-MERGED", "Al-OLD" and "Al-II". This cut is at the first dash, while
        // dashId() cuts at the last one.
        const int dash = srcName.indexOf(QLatin1Char('-'));
        const QString base = dash < 0 ? QString() : srcName.left(dash);
        return {base + QStringLiteral("-MERGED"), base + QStringLiteral("-OLD"), srcName};
    }
    if (processName == QLatin1String("Al-2 peak align Al-1"))
        return {QStringLiteral("Al-2"), QStringLiteral("Al-1"), QStringLiteral("In-2"),
                QStringLiteral("In-1"), sameId};
    return {srcName, desName, sameId};
}

ProcessVocabulary::FreedBoxes ProcessVocabulary::freedBoxesOf(const QString& processName)
{
    if (processName == QLatin1String("all-to-one a.u. align"))
        return DestinationBox;
    static const QStringList both = {
        QStringLiteral("replace & merge"),
        QStringLiteral("MQW align - unlocked"),
        QStringLiteral("adjust Element background"),
        QStringLiteral("adjust Element concentration"),
        QStringLiteral("adjust VCSEL concentration"),
        QStringLiteral("average horizon cross points align"),
    };
    // The substring test also frees both boxes for processes outside the list whose name holds
    // "unlocked".
    if (both.contains(processName) || processName.contains(QLatin1String("unlocked")))
        return SourceAndDestinationBoxes;
    return NoBox;
}

QString ProcessVocabulary::sameBaseSource(const QString& curveName)
{
    // "Si-III" gives "Si-*"; a name without a dash is kept whole in front of "-*".
    return curveName.section(QLatin1Char('-'), 0, 0) + QStringLiteral("-*");
}

/*
 * Maps process names to the executor's enum through the process table, decides whether a step may
 * go on when a curve is absent or does not fit, and builds the reply texts. The executor asks the
 * two runsWithout checks only after a lookup has failed, then the mismatch check, and dispatches
 * on processOf last. Builders put names into their texts as they stand; outgoingReply cleans the
 * whole text once, just before it is sent.
 */
#include "features/stepprocesses.h"

#include "features/processtable.h"

#include "platform/texthelpers.h"

const QStringList& StepProcesses::names()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QStringList table = ProcessTable::executorNames();
    return table;
}

StepProcesses::Process StepProcesses::processOf(const QString& processName)
{
    const ProcessTable::Row* row = ProcessTable::find(processName);
    return row ? row->executor : None;
}

QString StepProcesses::nameOf(Process process)
{
    // The enum counts from 1 and the list from 0: PeakAlign (1) reads entry 0. None gives index
    // -1, for which value() returns an empty string instead of failing. The result is right only
    // while the list keeps the enum's order.
    return names().value(int(process) - 1);
}

bool StepProcesses::misMatch_checking(const QString& srcName, const QString& processName,
                                      const QString&)
{
    // The destination plays no part. "MQW align" with source "Al-1" is refused and with "In-4"
    // accepted; the test is case-sensitive.
    return !(processName == QLatin1String("MQW align") && !srcName.contains(QLatin1String("In")));
}

bool StepProcesses::runsWithoutSource(const QString& srcName)
{
    // The marks count anywhere in the name. A step let through this way reaches dispatch with a
    // null source curve.
    return srcName.contains(QLatin1Char('*')) || srcName.contains(QLatin1String("pass"));
}

bool StepProcesses::runsWithoutDestination(const QString& desName)
{
    return desName.contains(QLatin1String("pass"));
}

QString StepProcesses::sourceMissingReply(int manipulateId, const QString& srcName)
{
    return QStringLiteral("Warning__") + QString::number(manipulateId) +
           QStringLiteral(" cannot find srcCurve_") + srcName;
}

QString StepProcesses::destinationMissingReply(int manipulateId, const QString& desName)
{
    return QStringLiteral("Warning__ ") + QString::number(manipulateId) +
           QStringLiteral(" cannot find desCurve_") + desName;
}

QString StepProcesses::mismatchReply(int manipulateId, const QString& srcName)
{
    return QStringLiteral("fail__") + QString::number(manipulateId) +
           QStringLiteral(" MQW align srcCurve should contains In_") + srcName;
}

QString StepProcesses::curvesMissingReply(int manipulateId, const QString& processName)
{
    return QStringLiteral("fail__") + QString::number(manipulateId) + QLatin1Char(' ') +
           processName + QStringLiteral(" needs both srcCurve and desCurve");
}

QString StepProcesses::noAnchorsReply(int manipulateId, const QString& processName)
{
    return QStringLiteral("fail__") + QString::number(manipulateId) + QLatin1Char(' ') +
           processName + QStringLiteral(" found no anchors");
}

QString StepProcesses::warpRefusedReply(int manipulateId, const QString& processName,
                                        int srcPoints, int desPoints, double cellLimit)
{
    // Format 'g' with six digits shortens large limits: 25000000 reads "2.5e+07".
    return QStringLiteral("fail__") + QString::number(manipulateId) + QLatin1Char(' ') +
           processName + QStringLiteral(" cannot warp ") + QString::number(srcPoints) +
           QStringLiteral(" by ") + QString::number(desPoints) +
           QStringLiteral(" points, more than ") + QString::number(cellLimit, 'g', 6) +
           QStringLiteral(" cells");
}

QString StepProcesses::warpBrokenReply(int manipulateId, const QString& processName)
{
    return QStringLiteral("fail__") + QString::number(manipulateId) + QLatin1Char(' ') +
           processName + QStringLiteral(" warping path does not reach the curves' starts");
}

QString StepProcesses::outgoingReply(const QString& reply)
{
    // Both texts are compared whole, so a longer reply that merely contains "done" still has its
    // characters replaced. The second literal must stay equal to the one dispatch returns for a
    // failed Si peak align.
    if (reply == QLatin1String("done") ||
        reply == QLatin1String("need Curve In to do the Si Peak Align"))
        return reply;
    return replaceInvalidFileNameChars(reply, QStringLiteral("__"));
}

#include "features/stepprocesses.h"

#include "platform/texthelpers.h"

const QStringList& StepProcesses::names()
{
    static const QStringList table = {
        QStringLiteral("peak align"),
        QStringLiteral("Al-2 peak align Al-1"),
        QStringLiteral("Al-3 peak align Al-2"),
        QStringLiteral("a.u. align"),
        QStringLiteral("API a.u. align"),
        QStringLiteral("falling-edge align"),
        QStringLiteral("MQW align"),
        QStringLiteral("MQW align - unlocked"),
        QStringLiteral("feature-point align"),
        QStringLiteral("Ga-1 feature-point align Al-3"),
        QStringLiteral("concurrent"),
        QStringLiteral("replace & merge"),
        QStringLiteral("peak align by magnify"),
        QStringLiteral("check relationship"),
        QStringLiteral("adjust O background"),
        QStringLiteral("adjust C background"),
        QStringLiteral("adjust Element background"),
        QStringLiteral("adjust VCSEL concentration"),
        QStringLiteral("get C adjust factor and constant"),
        QStringLiteral("all-to-one a.u. align"),
        QStringLiteral("grouped align"),
        QStringLiteral("collect Si Area1 anchors"),
        QStringLiteral("collect Si Area2 anchors (one anchor: peakValue)"),
        QStringLiteral("collect Si Area2 anchors (one anchor: HHW)"),
        QStringLiteral("collect Si Area2 anchors (two anchors)"),
        QStringLiteral("collect Si Area3 anchors"),
        QStringLiteral("collect Al anchors"),
        QStringLiteral("collect Al anchors by threshold"),
        QStringLiteral("collect C anchors"),
        QStringLiteral("anchors align"),
        QStringLiteral("average horizon cross points align"),
        QStringLiteral("average horizon cross points align(by In-2)"),
        QStringLiteral("point-to-point align"),
        QStringLiteral("point-to-point align - unlocked"),
        QStringLiteral("88 point-to-point align"),
        QStringLiteral("API point-to-point align"),
        QStringLiteral("group normalize"),
    };
    return table;
}

StepProcesses::Process StepProcesses::processOf(const QString& processName)
{
    const int row = names().indexOf(processName);
    return row < 0 ? None : Process(row + 1);
}

QString StepProcesses::nameOf(Process process)
{
    return names().value(int(process) - 1);
}

bool StepProcesses::misMatch_checking(const QString& srcName, const QString& processName,
                                      const QString&)
{
    return !(processName == QLatin1String("MQW align") && !srcName.contains(QLatin1String("In")));
}

bool StepProcesses::runsWithoutSource(const QString& srcName)
{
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

QString StepProcesses::notBuiltYetReply(int manipulateId, const QString& processName)
{
    return QStringLiteral("fail__") + QString::number(manipulateId) + QLatin1Char(' ') +
           processName + QStringLiteral(" is not built yet");
}

QString StepProcesses::outgoingReply(const QString& reply)
{
    if (reply == QLatin1String("done") ||
        reply == QLatin1String("need Curve In to do the Si Peak Align"))
        return reply;
    return replaceInvalidFileNameChars(reply, QStringLiteral("__"));
}

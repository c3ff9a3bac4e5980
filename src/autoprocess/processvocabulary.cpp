#include "autoprocess/processvocabulary.h"

const QStringList& ProcessVocabulary::executedProcesses()
{
    static const QStringList names = {
        QStringLiteral("concurrent"),
        QStringLiteral("peak align"),
        QStringLiteral("Al-2 peak align Al-1"),
        QStringLiteral("Al-3 peak align Al-2"),
        QStringLiteral("a.u. align"),
        QStringLiteral("falling-edge align"),
        QStringLiteral("MQW align"),
        QStringLiteral("MQW align - unlocked"),
        QStringLiteral("feature-point align"),
        QStringLiteral("Ga-1 feature-point align Al-3"),
        QStringLiteral("replace & merge"),
        QStringLiteral("peak align by magnify"),
        QStringLiteral("check relationship"),
        QStringLiteral("adjust O background"),
        QStringLiteral("adjust C background"),
        QStringLiteral("adjust Element background"),
        QStringLiteral("adjust Element concentration"),
        QStringLiteral("adjust VCSEL concentration"),
        QStringLiteral("all-to-one a.u. align"),
        QStringLiteral("grouped align"),
        QStringLiteral("collect Si Area1 anchors"),
        QStringLiteral("collect Si Area2 anchors (one anchor: peakValue)"),
        QStringLiteral("collect Si Area2 anchors (one anchor: HHW)"),
        QStringLiteral("collect Si Area2 anchors (two anchors)"),
        QStringLiteral("collect Si Area3 anchors"),
        QStringLiteral("collect C anchors"),
        QStringLiteral("collect Al anchors"),
        QStringLiteral("collect Al anchors by threshold"),
        QStringLiteral("anchors align"),
        QStringLiteral("local fine-tuning"),
        QStringLiteral("local fine tuning - unlocked"),
        QStringLiteral("average horizon cross points align"),
        QStringLiteral("average horizon cross points align(by In-2)"),
        QStringLiteral("point-to-point align"),
        QStringLiteral("point-to-point align - unlocked"),
        QStringLiteral("88 point-to-point align"),
        QStringLiteral("API point-to-point align"),
        QStringLiteral("interface align"),
        QStringLiteral("group normalize"),
        QStringLiteral("API a.u. align"),
    };
    return names;
}

const QStringList& ProcessVocabulary::specialProcesses()
{
    static const QStringList names = {
        QStringLiteral("88 Arrow Include Filter"),
        QStringLiteral("API Arrow Include Filter"),
        QStringLiteral("Four Yuan Depth Calibration"),
        QStringLiteral("Pcor Vcsel Analysis"),
        QStringLiteral("Vcsel Al Concentration"),
        QStringLiteral("Vcsel Al Depth"),
        QStringLiteral("Vcsel Al RSF"),
        QStringLiteral("adjust Element concentration xAxis"),
        QStringLiteral("adjust Element concentration yAxis"),
    };
    return names;
}

void ProcessVocabulary::initProcessNames(QStringList* processNames, QStringList* specialNames)
{
    if (!processNames)
        return;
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
    return specialProcesses().contains(processName);
}

bool ProcessVocabulary::isFilterStep(const QString& processName)
{
    return processName == QLatin1String("88 Arrow Include Filter") ||
           processName == QLatin1String("API Arrow Include Filter");
}

bool ProcessVocabulary::isPointToPointServiceStep(const QString& processName)
{
    return processName == QLatin1String("88 point-to-point align") ||
           processName == QLatin1String("API point-to-point align");
}

ProcessVocabulary::Buttons ProcessVocabulary::buttonsOf(const QString& processName)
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

bool ProcessVocabulary::engineerPlayEnabled(const QString& processName)
{
    return !isSpecialProcess(processName) ||
           processName == QLatin1String("adjust Element concentration xAxis") ||
           processName == QLatin1String("adjust Element concentration yAxis");
}

QString ProcessVocabulary::dashId(const QString& curveName)
{
    return curveName.mid(curveName.lastIndexOf(QLatin1Char('-')) + 1);
}

QStringList ProcessVocabulary::shownCurvePatterns(const QString& srcName,
                                                  const QString& processName,
                                                  const QString& desName)
{
    // Every curve of the source's measurement.
    const QString sameId = QStringLiteral("*-") + dashId(srcName);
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
    if (both.contains(processName) || processName.contains(QLatin1String("unlocked")))
        return SourceAndDestinationBoxes;
    return NoBox;
}

QString ProcessVocabulary::sameBaseSource(const QString& curveName)
{
    return curveName.section(QLatin1Char('-'), 0, 0) + QStringLiteral("-*");
}

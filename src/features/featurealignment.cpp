#include "features/featurealignment.h"

#include "app/vorlixworkbench.h"

FeatureAlignment::FeatureAlignment(VorlixWorkbench& workbench)
    : QObject(&workbench), m_executor(workbench, *this)
{
}

QString unmergedPiecesFailure(VorlixWorkbench& workbench, const QStringList& names)
{
    QStringList unmerged;
    for (const QString& name : names)
        if (!workbench.findGraph(name))
            unmerged << name;
    if (unmerged.isEmpty())
        return QString();
    return QStringLiteral("fail__ the pieces of ") + unmerged.join(QStringLiteral(" and ")) +
           QStringLiteral(" overlap and were not merged");
}

QString mergeBackFailure(VorlixWorkbench& workbench, QCPGraph* left, const QString& name)
{
    const QString merged = workbench.doAutoProcess_ManipulateMerge(left);
    if (merged != QLatin1String("done"))
        return merged;
    return unmergedPiecesFailure(workbench, {name});
}

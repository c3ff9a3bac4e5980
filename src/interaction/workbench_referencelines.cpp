// Reference lines are ordinary graphs told apart by name: the presets and the
// graphs of the three reference-line lists.
#include "app/vorlixworkbench.h"

bool VorlixWorkbench::isPreSetReferenceLine(QString curveName)
{
    static const QStringList presets{
        QStringLiteral("`Horizon"),
        QStringLiteral("`Vertical"),
        QStringLiteral("`HorizonY2"),
        QStringLiteral("`Anti-Negtive Line: Up"),
        QStringLiteral("`Anti-Negtive Line: Down"),
        QStringLiteral("mPoint"),
    };
    return presets.contains(curveName);
}

bool VorlixWorkbench::isReferenceLine(QString name)
{
    if (name.isEmpty() || isPreSetReferenceLine(name))
        return true;
    for (const QVector<QCPGraph*>* lines :
         {&verticalReferenceLines, &horizonReferenceLines, &freeReferenceLines})
        for (const QCPGraph* line : *lines)
            if (line && line->name() == name)
                return true;
    return false;
}

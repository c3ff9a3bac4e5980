#include "autoprocess/steplistids.h"

#include "autoprocess/processvocabulary.h"

QStringList StepListIds::idComboItems(int stepCount)
{
    QStringList items{QString()};
    for (int id = 1; id <= stepCount + 1; ++id)
        items.append(QString::number(id));
    return items;
}

int StepListIds::addTarget(const QString& text, const QStringList& items)
{
    // Text that is no number counts as 0, as the empty item does.
    int n = text.toInt();
    if (n < 0 || n >= items.size())
        return -1;
    if (n == 0)
        n = items.isEmpty() ? 0 : items.last().toInt();
    return n > 0 ? n : -1;
}

QList<int> StepListIds::positionsAfter(const QStringList& processes, int id)
{
    QList<int> positions;
    bool serviceStepSeen = false;
    for (int p = 0; p < processes.size(); ++p) {
        if (p + 1 <= id)
            continue;
        const bool service = ProcessVocabulary::isPointToPointServiceStep(processes.at(p));
        if (service && serviceStepSeen)
            continue;
        positions.append(p);
        if (service)
            serviceStepSeen = true;
    }
    return positions;
}

QList<int> StepListIds::positionsAfterServiceStep(const QStringList& processes)
{
    int first = -1;
    int last = -1;
    for (int p = 0; p < processes.size(); ++p) {
        if (!ProcessVocabulary::isPointToPointServiceStep(processes.at(p)))
            continue;
        last = p + 1;
        if (first == -1)
            first = last;
    }
    if (first == -1)
        return {};
    QList<int> positions;
    // The id of the first service step is the position of the step after it.
    if (first < processes.size())
        positions.append(first);
    // With one service step, the step after it is also the first step after
    // the last one: it plays once.
    for (int p : positionsAfter(processes, last))
        if (!positions.contains(p))
            positions.append(p);
    return positions;
}

int StepListIds::firstArrowStepId(const QStringList& processes)
{
    for (int p = 0; p < processes.size(); ++p)
        if (ProcessVocabulary::isPointToPointServiceStep(processes.at(p)))
            return p + 1;
    return -1;
}

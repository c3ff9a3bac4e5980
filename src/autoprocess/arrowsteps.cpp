/*
 * Ties the helper's steps to arrows through step ids and the dash ids of curve names.
 * bindToApiSteps stamps each arrow with the id of the service step that shares its start curve's
 * dash id; forwardPlan goes the other way and deals file objects out to steps by action id.
 * Nothing is kept between calls, and only bindToApiSteps changes what it is given.
 */
#include "autoprocess/arrowsteps.h"

#include <QJsonObject>
#include <algorithm>
#include <memory>

#include "arrows/arrowdata.h"
#include "arrows/arrowlinefile.h"
#include "arrows/arrowlist.h"
#include "autoprocess/processvocabulary.h"

bool ArrowSteps::isPointToPointStep(const QString& process)
{
    return process.contains(QLatin1String("point-to-point align"));
}

bool ArrowSteps::isActionOrderStep(const QString& process)
{
    // Equality keeps a suffixed form such as "point-to-point align - unlocked" out, although
    // isPointToPointStep accepts it, so the two tests are not interchangeable.
    return process == QLatin1String("point-to-point align") ||
           ProcessVocabulary::isPointToPointServiceStep(process);
}

QJsonArray ArrowSteps::includeFilterList(const QList<Step>& steps)
{
    QJsonArray conditions;
    for (const Step& step : steps)
        if (ProcessVocabulary::isFilterStep(step.process))
            conditions.append(QJsonObject{{QStringLiteral("startCurveName"), step.source},
                                          {QStringLiteral("endCurveName"), step.destination}});
    return conditions;
}

int ArrowSteps::findApiStepId(const QList<Step>& steps, const QString& dashId)
{
    for (const Step& step : steps)
        if (step.process.contains(QLatin1String("API")) &&
            ProcessVocabulary::dashId(step.source) == dashId)
            return step.id;
    return 0;
}

QString ArrowSteps::srcCurveIdOf(const QList<Step>& steps, int actionId)
{
    for (const Step& step : steps)
        if (step.id == actionId)
            return ProcessVocabulary::dashId(step.source);
    return QStringLiteral("N/A");
}

QStringList ArrowSteps::actionOrder(const QList<Step>& steps,
                                    const std::function<bool(const QString&)>& curveExists)
{
    QStringList ids;
    for (const Step& step : steps) {
        if (!isActionOrderStep(step.process))
            continue;
        const QString id = ProcessVocabulary::dashId(step.source);
        ids.append(curveExists(step.source)
                       ? id
                       : QStringLiteral("Curve-") + id + QStringLiteral("_NotFound"));
    }
    return ids;
}

ArrowSteps::ForwardPlan ArrowSteps::forwardPlan(const QList<Step>& steps,
                                                const QJsonArray& arrowObjects)
{
    ForwardPlan plan;
    // Shared by the steps and never moved back, so an object goes to one step at most.
    int j = 0;
    for (const Step& step : steps) {
        if (!isPointToPointStep(step.process))
            continue;
        ForwardStep taken;
        taken.stepId = step.id;
        taken.source = step.source;
        taken.destination = step.destination;
        for (; j < arrowObjects.size(); ++j) {
            const QJsonObject object = arrowObjects.at(j).toObject();
            // The object that ends a run stays at j for the next step to test. With steps 1, 2, 3
            // and objects of ids 1, 1, 3, 2, step 1 takes two, step 2 none, step 3 one, and the
            // last object is left unused.
            if (object.value(QStringLiteral("actionId")).toInt() != step.id)
                break;
            const std::unique_ptr<ArrowData> arrow(
                ArrowLineFile::arrowFromJsonObject(object, ArrowLineFile::GeometryOnly));
            if (!arrow) {
                // The loop still moves past the object, so a rejected one does not end the run.
                ++taken.rejectedArrows;
                continue;
            }
            taken.startKeys.append(arrow->getStartKey());
            taken.endKeys.append(arrow->getEndKey());
        }
        // Sorted separately, so equal positions in the two lists need not belong to one arrow.
        std::sort(taken.startKeys.begin(), taken.startKeys.end());
        std::sort(taken.endKeys.begin(), taken.endKeys.end());
        plan.steps.append(taken);
    }
    plan.unusedArrows = arrowObjects.size() - j;
    return plan;
}

void ArrowSteps::bindToApiSteps(const ArrowList& arrows, const QList<Step>& steps)
{
    // An arrow without a matching step gets 0, replacing the action id it had.
    for (ArrowData* arrow : arrows.arrowList)
        arrow->setActionId(
            findApiStepId(steps, ProcessVocabulary::dashId(arrow->getStartCurveName())));
}

#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "features/helperstep.h"

class ArrowList;

// The helper's steps as the arrow operations see them: which steps align by
// arrows, the curve ids that tie arrows to steps, and how the arrows of an
// arrow-line file are handed out to the point-to-point steps. A step's
// action id is its step id; the dash id of a curve name is the text after
// its last "-".
class ArrowSteps
{
public:
    using Step = HelperStep;

    // Every form of point-to-point step (plain, "- unlocked", "88", "API").
    static bool isPointToPointStep(const QString& process);
    // The steps whose source curves give the order of the actions:
    // "point-to-point align", "88 point-to-point align" and "API
    // point-to-point align".
    static bool isActionOrderStep(const QString& process);

    // {"startCurveName": source, "endCurveName": destination} of every
    // include-filter step, in list order.
    static QJsonArray includeFilterList(const QList<Step>& steps);
    // The id of the first step whose source curve has that dash id and
    // whose process contains "API"; 0 when none.
    static int findApiStepId(const QList<Step>& steps, const QString& dashId);
    // The dash id of the source curve of the first step with that id;
    // "N/A" when no step has it.
    static QString srcCurveIdOf(const QList<Step>& steps, int actionId);
    // Per action-order step: the dash id of its source curve, or "Curve-" +
    // dash id + "_NotFound" when that curve is not on the chart.
    static QStringList actionOrder(const QList<Step>& steps,
                                   const std::function<bool(const QString&)>& curveExists);

    // --- p2p Forward ---
    struct ForwardStep
    {
        int stepId = 0;
        QString source;
        QString destination;
        // The keys of the step's arrows, each list ascending by itself.
        QList<double> startKeys;
        QList<double> endKeys;
        // Objects of the step's run that are no arrows.
        int rejectedArrows = 0;
    };
    struct ForwardPlan
    {
        QList<ForwardStep> steps;
        // Objects that no step took: an action id that came out of step order.
        int unusedArrows = 0;
    };
    // Each point-to-point step, in list order, takes the run of consecutive
    // objects with its action id ("actionId", 0 when missing) where the
    // previous step stopped; a step meeting another id takes nothing. So the
    // file lists its arrows grouped by action, in the order of the steps.
    static ForwardPlan forwardPlan(const QList<Step>& steps, const QJsonArray& arrowObjects);

    // --- The conversion of service arrows ---
    // Every arrow gets the id of the service step of its start curve's dash
    // id (findApiStepId) as its action id.
    static void bindToApiSteps(const ArrowList& arrows, const QList<Step>& steps);
};

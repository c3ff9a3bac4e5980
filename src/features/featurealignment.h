#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QStringList>

#include "features/alignmenttuning.h"
#include "features/stepexecutor.h"

class QCPGraph;
class VorlixWorkbench;

// The state of the feature points and the automatic alignment, owned by the
// main window: the tuning values the finders read, the anchors collection
// that the anchor-collecting steps fill, and the step executor.
class FeatureAlignment : public QObject
{
public:
    explicit FeatureAlignment(VorlixWorkbench& workbench);

    AlignmentTuning tuning;

    // The anchors collection: by the source anchor's depth, the source
    // curve's chart index, the source point index, the destination curve's
    // chart index and the destination point index. It lives across steps
    // until "anchors align" or clear_AnchorsCollection empties it. Held by
    // value, so an entry replaced at an equal depth needs no releasing.
    QMap<double, QList<double>> anchorsCollection;
    // Per curve name, the key-value pairs the anchors-align rework window
    // records; written to the anchors-align history file.
    QMap<QString, QMap<double, double>> anchorsAlignHistory;

    // A group align carried from step to step: the line the next anchor
    // stretch starts from, the next aluminium peak and the next silicon
    // area. A new group align sets all three back to 0.
    double groupAlign_splitLine = 0.0;
    int Al_groupAlign_pointer = 0;
    int Si_groupAlign_pointer = 0;

    StepExecutor& executor() { return m_executor; }

private:
    StepExecutor m_executor;
};

// A refused merge (pieces that overlap, with "Discard Overlapped" off) still
// answers "done" and leaves the pieces on the chart. The "fail__" reply
// naming the curves that are not whole again, or empty when all are.
QString unmergedPiecesFailure(VorlixWorkbench& workbench, const QStringList& names);

// Merges the pieces of the curve `name` back through `left`, one of them.
// Empty when the curve is whole again; otherwise the merge's own answer, or
// the "fail__" reply of pieces it refused.
QString mergeBackFailure(VorlixWorkbench& workbench, QCPGraph* left, const QString& name);

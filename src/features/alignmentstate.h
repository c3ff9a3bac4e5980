#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include "features/alignmenttuning.h"

// The state of the feature points and the automatic alignment that lives
// across steps: the tuning values the finders read, the anchors collection
// that the anchor-collecting steps fill, the anchors-align history and the
// group align carried from step to step.
struct AlignmentState
{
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
};

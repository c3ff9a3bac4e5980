#pragma once

#include <QString>

#include "arrows/arrowlist.h"

class AlignmentHost;
class AlignmentProcedures;
class ArrowAlignmentHost;
class QCPGraph;

// Alignment by arrows: the depths where arrows start and end become the two
// position lists of verticalList_align, which stretches the start curve's
// group until every arrow start lies on its arrow end. A failed stretch is
// reported with the curve id of its action, never as done.
class ArrowAlignment
{
public:
    ArrowAlignment(AlignmentProcedures& procedures, ArrowAlignmentHost& arrowHost);

    // One action's arrows: "DONE", "SKIP" for none, or the failure.
    QString arrowListAlign(ArrowList arrowList);
    // The user's arrows of one step (from the arrow-line file).
    QString doPointToPointAlign(int manipulate_id, QCPGraph* reworkCurve,
                                QCPGraph* referenceCurve);
    // Every action of the helper aligned by the service's arrows.
    QString doAlignBy88TotalArrowList();
    QString doTalvik88PointToPointAlign();
    // The source curve levelled by the ratio of the service's first y-axis
    // item of that curve.
    QString doAPIAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve);

private:
    AlignmentHost& chart();

    AlignmentProcedures& m_procedures;
    ArrowAlignmentHost& m_arrowHost;
};

#pragma once

#include <QPoint>
#include <QString>

#include "interaction/dragstep.h"

class PointerInteraction;
class QMouseEvent;

// Everything on the chart that follows a drag besides the curves, told in
// a fixed order: the open analysis windows of the main window, in the drag
// order they declare (DragFollower::dragPlace; a window that follows no
// drag is passed over), then the labels, then the offset curves.
class DragCompanions
{
public:
    explicit DragCompanions(PointerInteraction& pointer) : m_pointer(pointer) {}

    // One step of a shift drag. totals: the step's differences and ratios
    // measured from the press place, which the labels follow.
    void tellShiftStep(const QPoint& pixel, const DragStep::Factors& totals,
                       const QString& legendClickedName);
    // A release (also the end of a refused drag); a left release on empty
    // space with no curve selected returns the main window to window mode.
    void tellRelease(QMouseEvent* event, bool anyCurveSelected);

private:
    PointerInteraction& m_pointer;
};

#pragma once

#include <QPoint>
#include <QString>

#include "interaction/dragstep.h"

class PointerInteraction;
class QMouseEvent;
class QObject;

// Everything on the chart that follows a drag besides the curves, told in
// a fixed order: the open analysis windows of the main window (a closed
// window's entry is null and skipped), then the labels, then the offset
// curves. Windows are called by the slot names they all share, so
// a window that does not take part in drags yet is simply passed over.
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
    // Calls the window's slot of that signature when it has one.
    static void call(QObject* window, const char* signature, QMouseEvent* event = nullptr);

    PointerInteraction& m_pointer;
};

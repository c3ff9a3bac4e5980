#pragma once

#include <QString>

// The two windows that the pointer and the keys talk to besides the drag
// followers (AnalysisWindows); each declares what it takes.

// A window that takes the value of the data-point editor's red point into
// the input it has in focus, as text (the VCSEL correction window).
class RedPointValueTaker
{
public:
    virtual void setFocusedLineEditText(QString text) = 0;

protected:
    ~RedPointValueTaker() = default;
};

// A window with points of its own that Left and Right step through, while
// it is open, in place of the curve moves (the junction depth window).
// direction: 1 for the next point on the right, 0 for the one on the left.
class NeighbourPointStepper
{
public:
    virtual void selectNeighbourJunctionPoint(int direction) = 0;

protected:
    ~NeighbourPointStepper() = default;
};

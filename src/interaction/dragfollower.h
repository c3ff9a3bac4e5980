#pragma once

class QMouseEvent;

// A window that follows drags on the chart: at each step of a shift drag
// and at every release the chart tells the open followers, lowest place
// first (DragCompanions). Each declares its own place; NoDragPlace: it
// follows no drag. The analysis windows are followers (AnalyzeWindow).
class DragFollower
{
public:
    enum class DragMoment { Step, Release };
    static constexpr int NoDragPlace = -1;

    virtual int dragPlace(DragMoment moment) const = 0;
    virtual void followDragStep() = 0;
    virtual void followDragRelease(QMouseEvent* event) = 0;

protected:
    ~DragFollower() = default;
};

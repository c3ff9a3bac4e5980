#pragma once

#include <QString>

class QCPAxis;
class QCPGraph;
class QCPItemTracer;

// What the snapshot store asks of the window whose chart it records: the
// pointer mode and the red point, the three math boxes, the legend-clicked
// curve, the x unit and the third value axis, the ways a restored curve is
// hidden or a selection dropped, and the notices after a rebuild.
class SnapshotStoreHost
{
public:
    virtual ~SnapshotStoreHost() = default;

    // The customer edition keeps no history.
    virtual bool isCustomerEdition() const = 0;
    // Told once when the history has dropped its oldest snapshot.
    virtual void announceHistoryFull() = 0;
    virtual void redraw() = 0;
    // Reference lines are chart graphs too, but no snapshot keeps them.
    virtual bool isReferenceLineName(const QString& name) const = 0;

    // Window 0, curve shift 1, curve magnify 2, point 3.
    virtual int pointerMode() const = 0;
    virtual void setPointerMode(int mode) = 0;
    // The tracer that marks the red point; null on a chart without one.
    virtual QCPItemTracer* redPoint() const = 0;

    // The math boxes 1..3 (points, noise, smooth); 0 when the form has none.
    virtual double mathParameter(int box) const = 0;
    // Setting a box runs its handler, as a user's change would.
    virtual void setMathParameter(int box, double value) = 0;

    virtual QCPGraph* legendClickedCurve() const = 0;
    virtual void setLegendClickedCurve(QCPGraph* curve) = 0;
    // The legend-clicked curve's name, carried across a rebuild.
    virtual QString carriedCurveName() const = 0;
    virtual void setCarriedCurveName(const QString& name) = 0;

    virtual QString xUnit() const = 0;
    // The restored points are in the unit given: the x range follows them by
    // the factor, the axis label and the unit change without a conversion.
    virtual void takeRestoredXUnit(double factor, const QString& unit) = 0;
    // The third value axis; the second one while there is none.
    virtual QCPAxis* thirdValueAxis() = 0;
    virtual void moveToThirdValueAxis(QCPGraph* curve) = 0;

    // The hidden look of a curve (pen and legend entry).
    virtual void hideRestoredCurve(QCPGraph* curve) = 0;
    // Every selected curve unselected, reference lines left alone.
    virtual void unselectCurves() = 0;
    virtual void setLegendEntrySelected(QCPGraph* curve, bool selected) = 0;
    // The per-curve records and the group table emptied.
    virtual void forgetCurveRecords() = 0;
    // The offset curves take their chart curves again after a rebuild.
    virtual void reattachOffsetCurves() = 0;
    virtual void showCurveInfo(QCPGraph* curve) = 0;
};

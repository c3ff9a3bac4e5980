#pragma once

#include <QString>
#include <QVector>

#include "numerics/curveview.h"
#include "numerics/numericpoint.h"

// The value-side corrections of profiles: background levels of a depth
// window, the carbon (or any element's) background fit of a test curve onto
// a reference, the oxygen background moved to 6e16 and the VCSEL
// concentration factor. The fits work on plain point vectors that the caller
// installs on its curve afterwards.
class BackgroundAdjustment
{
public:
    // The oxygen background level that the oxygen adjustment sets.
    static constexpr double oxygenTarget = 6e16;

    // Mean value of the points with key in [startLine, endLine], taken over
    // log10 of the values (and raised back) on a logarithmic value axis; NaN
    // when the window holds no point.
    static double backgroundAverage(const CurveView& view, double startLine, double endLine);
    // A quarter of the decades between the lowest and the highest value of
    // the first point and the points of [400, 4000]; NaN for an empty curve.
    static double gaTolerance(const CurveView& view);

    // value / factor - constant for every point whose key lies between the
    // two boundaries (in either order, both included).
    static void applyFormula(NumericPoints& points, double factor, double constant,
                             double boundaryLeft = 0, double boundaryRight = 1e20);

    // The fit of a test curve onto a reference: a stretch by the ratio of
    // their averages after depth 180, an offset by the difference of their
    // lowest points between 100 and 180, and a second stretch; the combined
    // formula is value / factor - constant.
    struct Fit
    {
        enum Status { Done, SourceTooShort, ReferenceTooShort };
        Status status = Done;
        double factor = 1.0;
        double constant = 0.0;
        double sourceAverage = 0.0;
        double referenceAverage = 0.0;
        double firstStretch = 1.0;
        double secondStretch = 1.0;
    };
    // Applies the three steps to the source points in turn. A source that
    // does not reach depth 180, or a reference without any level there,
    // leaves the points as they were.
    static Fit fitBackground(NumericPoints& source, const CurveView& reference);

    // The mean of the values of [startLine, endLine] that lie within half and
    // one and a half times the value of the first point at or right of
    // startLine; NaN when no value does.
    static double oxygenBackground(const CurveView& view, double startLine = 1000,
                                   double endLine = 3000);
    // Every value moved by (oxygenTarget - background).
    static void moveOxygenBackground(NumericPoints& points, double background);

    // The VCSEL concentration factor of an aluminium fraction c: 1 below
    // 0.01, a quartic rising to about 1.44 up to 0.88, and 1.44 above.
    static double vcselFactor(double c);
    // Multiplies every destination value by the factor of the source point
    // nearest to its key; where a run of the 1.44 plateau begins, the point
    // before it is put on the line from the point two places before to the
    // run's first point (in log10 of values on a logarithmic value axis, of
    // keys on a logarithmic key axis), smoothing the step into the plateau.
    // The keys of the first points of each run are returned for the record.
    static QVector<double> adjustVcsel(const CurveView& source, NumericPoints& destination,
                                       bool xLog, bool yLog);
};

#pragma once

#include <QString>
#include <QVector>

#include "numerics/curveview.h"

// The arithmetic of the RSF quantification calibration: the relative
// sensitivity factor of an element from its mean signal, the mean signal of
// a reference curve and the element's known concentration, and the range a
// calculation row's boundary lines start from. Inputs arrive as the texts
// the user typed.
namespace RsfCalibration {

// The depth on either side of the view's centre that the boundaries start
// from when the row names no reference curve, in nanometres.
constexpr double defaultHalfWidthNm = 200.0;

struct Range
{
    double left = 0.0;
    double right = 0.0;
};

// A typed text as a number; a text that is no number counts as 0.
double number(const QString& text);
// Numbers written into the row's fields: 'g' with 6 significant digits.
QString text(double value);

// concentration × referenceMean / elementMean, in that order, so that a
// range without points (a mean that is no number) gives "nan" and a zero
// element mean "inf".
double rsf(double concentration, double referenceMean, double elementMean);

// The mean value of the points with left <= key <= right (no number when
// the range holds none), their sum taken pairwise as numpy takes it.
double meanBetween(const CurveView& curve, double left, double right);

// A curve's points with left <= key <= right.
struct Span
{
    CurveView curve;
    double left = 0.0;
    double right = 0.0;
};

// The mean of each span as meanBetween gives it, to the last bit. Long spans
// are shared out among a few threads: a row's Calculate takes its element
// and its reference mean in one call.
QVector<double> meansBetween(const QVector<Span>& spans);

// Where a row's empty boundaries start: the reference curve's first and
// last keys when it has points, else the centre of the depth axis ± 200 nm
// expressed in the present unit (nmToUnit: the factor from nm to it).
Range defaultRange(const CurveView* reference, double axisCentre, double nmToUnit);

} // namespace RsfCalibration

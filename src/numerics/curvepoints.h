#pragma once

#include "numerics/numericpoint.h"

class QCPGraph;

// The bridge between chart curves and the point arithmetic of the curve
// operations.

// The curve's points in key order; nothing for a null curve.
NumericPoints curvePoints(const QCPGraph* graph);

// Installs the transformed points of an in-place transform (one point per
// key, the later of equal keys kept). Refused, leaving the curve as it was,
// when a point that was a number before would not be one after.
bool installTransformedPoints(QCPGraph* graph, const NumericPoints& before,
                              const NumericPoints& after);

// Sets the data of a newly made curve from its points, leaving out every
// point that is not a number.
void setFinitePoints(QCPGraph* graph, const NumericPoints& points);

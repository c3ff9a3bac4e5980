#pragma once

#include "numerics/curvetransform.h"
#include "numerics/keycolumns.h"
#include "numerics/numericpoint.h"

#include <QVector>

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

// The key shift (key - delta) and the value shift of CurveTransform on the
// curve's own points, without a copy of them: live panels move long curves
// at every slider step. Refused, leaving the curve as it was, when a point
// that was a number would not be one after.
bool shiftKeysInPlace(QCPGraph* graph, double delta);
bool shiftValuesInPlace(QCPGraph* graph, double delta, double left, double right, bool logAxis);
// The target's points become the source's with their keys mapped and their
// values kept, in one pass; refused as installTransformedPoints.
bool installMappedKeys(QCPGraph* target, const QCPGraph* source,
                       const CurveTransform::ThreeLineKeyMap& map);
bool installMappedKeys(QCPGraph* target, const QCPGraph* source,
                       const CurveTransform::OneLineKeyMap& map);
// The same for many curves at once (a magnify panel's group), the curves
// side by side on the threads; each one is refused on its own. Where the
// source's keys were kept (sourceKeys) and the target has as many points,
// the pass reads those and rewrites the target's keys where they are: the
// values stay the target's, which a key map leaves as the source gave them.
struct MappedCurve
{
    QCPGraph* target = nullptr;
    const QCPGraph* source = nullptr;
    const KeyColumns::Column* sourceKeys = nullptr;
};
void installMappedKeys(const QVector<MappedCurve>& curves,
                       const CurveTransform::ThreeLineKeyMap& map);

// Sets the data of a newly made curve from its points, leaving out every
// point that is not a number.
void setFinitePoints(QCPGraph* graph, const NumericPoints& points);

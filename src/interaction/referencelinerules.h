#pragma once

#include <QString>
#include <QVector>

#include "files/projectdocument.h"

// The rules of reference lines, split line and anti-negative band on plain
// numbers: position codes, names, the spacing keys, the axis of a free line,
// the split line's position field and the reading of a saved line.
namespace ReferenceLineRules {

// Position codes of the line creators: the centre of the axis range, and the
// last mouse position on that axis. Both are compared exactly.
constexpr double centreCode = -1;
constexpr double mouseCode = -2;

// The centre of [lower, upper]: geometric on a logarithmic axis.
double axisCentre(double lower, double upper, bool logScale);
// A position with its codes resolved.
double resolvePosition(double pos, double lower, double upper, bool logScale, double mousePos);

// A free line goes to Y2 when the mean of its two values is below 1e8.
bool freeLineOnY2(double startY, double endY);

// The '+' and '-' keys: with the sorted positions of at least two selected
// vertical lines, the next position at the outer spacing to the right or the
// left; false with fewer than two.
bool spacedPosition(const QVector<double>& sortedPositions, bool toRight, double* position);

// Name prefixes of the kinds, and the preset names of the special lines.
QString prefixOf(const QString& type);
bool isPresetName(const QString& name);
// An unremovable line with an id: the generated name up to its first "_",
// then "_" and the id ("`Vertical_3" with id "L" gives "`Vertical_L").
QString idName(const QString& generatedName, const QString& id);

// The split line's position field: log10 x on a logarithmic x axis, x on a
// linear one; reading it back, text that is no number counts as 0.
double splitFieldValue(double x, bool logScale);
QString splitFieldText(double fieldValue);
double splitLineX(const QString& fieldText, bool logScale);

// The anti-negative check: true when a curve that is no reference line
// starts below depth 0. firstKeys holds NaN for an empty curve.
bool anyCurveStartsNegative(const QVector<double>& firstKeys, const QVector<bool>& isReference);

// The most reference lines one file may bring; the file readers' bound.
constexpr int maxLinesPerFile = ProjectDocument::maxReferenceLines;

// A reference line as a project stores it: its first two points and the
// value axis it names.
struct SavedLine
{
    enum Kind { Invalid, Vertical, Horizon, HorizonY2, Free };
    Kind kind = Invalid;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The creator's type text ("vertical", "horizon", "horizonY2", "freeline").
    QString type() const;
    // Where a vertical or horizontal line is placed.
    double position() const { return kind == Vertical ? x0 : y0; }
};
// Fewer than two points or a coordinate that is not finite: Invalid. Equal x:
// vertical at x0; equal y: horizontal at y0, on Y1 for "yAxis1" and on Y2
// otherwise; else a free line through both points.
SavedLine readSavedLine(const QVector<double>& xs, const QVector<double>& ys,
                        const QString& valueAxis);

} // namespace ReferenceLineRules

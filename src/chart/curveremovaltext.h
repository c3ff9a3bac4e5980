#pragma once

#include <QJsonArray>
#include <QString>

// What a curve removal takes out of the live dose label and the dose
// statistics label: the lines and result strings of the removed curve, and
// the Avg, SD and RSD rows recomputed from the results that stay.
namespace CurveRemovalText {

// True when the line (or result string) is the curve's: it starts with the
// curve's name followed by a blank, or, in the fixed-column tables where a
// long name reaches into the next column, directly by the depth cell
// ("10.00 ~ 50.00"). "A" owns no line of "XA" or of "A2"; an empty name owns none.
bool belongsToCurve(const QString& line, const QString& curveName);

// The text split at "\n" (empty parts kept) without the curve's lines.
QString withoutCurveLines(const QString& text, const QString& curveName);

// The statistics label after the curve went: its text and its stored
// result strings ("doseResultsList").
struct StatisticsLabel
{
    QString text;
    QJsonArray results;
};

// Drops the curve's results and lines, then rewrites every Avg, RSD and SD
// row from the results that stay, each value under its column title of the
// header (the first remaining line): Avg and SD with Rp fixed and Cp and
// Dose in exponent notation, RSD fixed with "%", all with 2 decimals. A
// missing title gives no padding before its column; no result gives "nan".
StatisticsLabel withoutCurve(const StatisticsLabel& label, const QString& curveName);

} // namespace CurveRemovalText

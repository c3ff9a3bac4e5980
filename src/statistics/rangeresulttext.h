#pragma once

#include <QString>

// The texts of the range statistics window: the block and the compact form
// of one curve's result over one range, and the clipboard table.
namespace RangeResultText {

// Which statistics are asked for; minMax gives both the minimum and the maximum.
struct Checked
{
    bool mean = true;
    bool sd = true;
    bool rsd = true;
    bool minMax = true;
};

// The statistic lines of one curve over one range, each ending in "\n"
// ("Mean: …", "SD: …", "RSD: …%", "Min: …", "Max: …").
struct Lines
{
    QString mean, sd, rsd, min, max;
};

// The values behind them, for the clipboard table.
struct Values
{
    double mean = 0, sd = 0, rsd = 0, min = 0, max = 0;
};

// The value unit shown with the results: what the Y1 axis label holds in
// its first parentheses in brackets, "[Atom/cm3]" for atoms/cm3.
QString yUnit(const QString& yAxisLabel);

// The name, a blank and the range text on the first line, then the asked
// lines in the order mean, SD, RSD, minimum, maximum.
QString blockText(const QString& name, const QString& rangeText, const Lines& lines, const Checked& checked);

// "B-1: 10.0 to 50.0nm| ave: … [U]; SD: … [U]; RSD: …%; Max: … [U]; Min: … [U]"
QString compactText(const QString& name, double left, double right, const QString& unit,
                    const QString& valueUnit, const Lines& lines, const Checked& checked);

// "Elemental@Depth[unit]" and the titles of the asked columns.
QString clipboardHeader(const QString& unit, const QString& valueUnit, const Checked& checked);
// "name@left-right" and the asked values in the order mean, SD, RSD, max, min.
QString clipboardRow(const QString& name, double left, double right, const Values& values, const Checked& checked);

} // namespace RangeResultText

/*
 * Turns statistics that are already computed into text and keeps no state between calls. The two
 * label forms join ready-made lines, the block as they stand and the compact one stripped onto a
 * single line, while the clipboard pair formats raw numbers into fields parted by "@". Header and
 * row put their columns in the same order, so both need the same Checked or the titles no longer
 * match the values.
 */
#include "statistics/rangeresulttext.h"

#include <QStringList>

namespace RangeResultText {

QString yUnit(const QString& yAxisLabel)
{
    // Only the first of each parenthesis counts: "Conc. (atoms/cm3)" gives "[Atom/cm3]", a label
    // without an opening one goes into the brackets whole, and one not closed after the opening
    // gives all the text behind it.
    const int open = yAxisLabel.indexOf(QLatin1Char('('));
    const int close = yAxisLabel.indexOf(QLatin1Char(')'));
    QString inside = yAxisLabel;
    if (open >= 0 && close > open)
        inside = yAxisLabel.mid(open + 1, close - open - 1);
    else if (open >= 0)
        inside = yAxisLabel.mid(open + 1);
    if (inside == QLatin1String("atoms/cm3"))
        return QStringLiteral("[Atom/cm3]");
    return QLatin1Char('[') + inside + QLatin1Char(']');
}

QString blockText(const QString& name, const QString& rangeText, const Lines& lines, const Checked& checked)
{
    QString text = name + QLatin1Char(' ') + rangeText + QLatin1Char('\n');
    if (checked.mean)
        text += lines.mean;
    if (checked.sd)
        text += lines.sd;
    if (checked.rsd)
        text += lines.rsd;
    if (checked.minMax)
        text += lines.min + lines.max;
    return text;
}

QString compactText(const QString& name, double left, double right, const QString& unit,
                    const QString& valueUnit, const Lines& lines, const Checked& checked)
{
    // Takes the line by value, so the caller's Lines keep their line breaks.
    const auto bare = [](QString line) { return line.remove(QLatin1Char('\n')); };
    QString text = name + QLatin1String(": ") + QString::number(left, 'f', 1) + QLatin1String(" to ") +
                   QString::number(right, 'f', 1) + unit + QLatin1String("| ");
    const QString withUnit = QLatin1Char(' ') + valueUnit + QLatin1String("; ");
    if (checked.mean)
        text += bare(lines.mean).replace(QLatin1String("Mean"), QLatin1String("ave")) + withUnit;
    if (checked.sd)
        text += bare(lines.sd) + withUnit;
    // No unit here: the RSD line brings its own percent sign.
    if (checked.rsd)
        text += bare(lines.rsd) + QLatin1String("; ");
    if (checked.minMax)
        text += bare(lines.max) + withUnit + bare(lines.min) + withUnit;
    // Drops the last "; ". With nothing checked it takes the "| " instead, leaving "B-1: 10.0 to
    // 50.0nm".
    text.chop(2);
    return text;
}

QString clipboardHeader(const QString& unit, const QString& valueUnit, const Checked& checked)
{
    QString header = QLatin1String("Elemental@Depth[") + unit + QLatin1Char(']');
    if (checked.mean)
        header += QLatin1String("@ave") + valueUnit;
    if (checked.sd)
        header += QLatin1String("@sd") + valueUnit;
    if (checked.rsd)
        header += QLatin1String("@rsd[%]");
    if (checked.minMax)
        header += QLatin1String("@Max") + valueUnit + QLatin1String("@Min") + valueUnit;
    return header;
}

QString clipboardRow(const QString& name, double left, double right, const Values& values, const Checked& checked)
{
    // Three decimals in exponent form, so 1500 becomes "@1.500e+03".
    const auto at = [](double v) { return QLatin1Char('@') + QString::number(v, 'e', 3); };
    QString row = name + QLatin1Char('@') + QString::number(left, 'f', 1) + QLatin1Char('-') +
                  QString::number(right, 'f', 1);
    if (checked.mean)
        row += at(values.mean);
    if (checked.sd)
        row += at(values.sd);
    if (checked.rsd)
        row += at(values.rsd);
    if (checked.minMax)
        row += at(values.max) + at(values.min);
    return row;
}

} // namespace RangeResultText

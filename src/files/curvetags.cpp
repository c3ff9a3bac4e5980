/*
 * Converts a curve's state to and from one blank-free header string made of underscore tags.
 * toHeaderField writes the tags in a fixed order, and fromHeaderField looks for each tag by
 * itself, so absent ones just leave their defaults. Single values follow their tag directly, while
 * texts and ranges stand between two copies of it, which bracketed takes apart. The order matters
 * to the reader, because some values are found by the first occurrence of a single character. The
 * remaining functions recognise snapshot file names and deal with x units through one shared unit
 * table.
 */
#include "files/curvetags.h"

#include "chart/xaxisunit.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {
const QString tagSrp = QStringLiteral("_SRP");
const QString tagXRange = QStringLiteral("_XR");
const QString tagY1 = QStringLiteral("_Y1RL");
const QString tagY2 = QStringLiteral("_Y2RL");
const QString tagMarkerShow = QStringLiteral("_M");
const QString tagPenWidth = QStringLiteral("_W");

// Six significant digits, with an exponent where that is shorter: 1234567 becomes 1.23457e+06. A
// range read back can thus differ slightly from the one written.
QString rangeNumber(double value)
{
    return QString::number(value, 'g', 6);
}

// Blanks and tabs separate the header's fields, so they never go into a tag.
QString withoutSeparators(QString text, const QString& replacement)
{
    // Each blank is replaced on its own, so two blanks in a row give the replacement twice.
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace())
            out += replacement;
        else
            out += c;
    }
    return out;
}

// The text between the first and the second occurrence of the tag (to the
// end when there is no second one).
std::optional<QString> bracketed(const QString& field, const QString& tag)
{
    // "_XUnm_XU" gives "nm". An empty pair "_XU_XU" gives an empty text, which differs from
    // nullopt, the result when the tag does not occur at all.
    const int first = field.indexOf(tag);
    if (first < 0)
        return std::nullopt;
    const int start = first + tag.size();
    const int second = field.indexOf(tag, start);
    return second < 0 ? field.mid(start) : field.mid(start, second - start);
}

std::optional<QColor> colorAt(const QString& field, int hashPos)
{
    // hashPos must be the position of the '#'; seven characters cover it and six hex digits.
    const QColor color(field.mid(hashPos, 7));
    if (!color.isValid())
        return std::nullopt;
    return color;
}

int twoDigitNumber(const QString& field, int pos)
{
    bool ok = false;
    const int value = field.mid(pos, 2).toInt(&ok);
    return ok ? value : 0;
}

// A group id is written in two digits, or in full from 100 on: a run of
// three digits or more is read whole (0 when no int holds it); shorter ones
// keep the two-character reading, so a lone digit before the next tag is 0.
int groupNumber(const QString& field, int pos)
{
    int end = pos;
    // isDigit also accepts digits of other scripts, so the limit of 128 keeps the run to 0 to 9.
    // "_G123_XU" has a run of three and reads as 123, while "_G07_XU" has two and goes to
    // twoDigitNumber.
    while (end < field.size() && field.at(end).isDigit() && field.at(end).unicode() < 128)
        ++end;
    if (end - pos < 3)
        return twoDigitNumber(field, pos);
    bool ok = false;
    const int value = field.mid(pos, end - pos).toInt(&ok);
    return ok ? value : 0;
}

bool parseNumber(const QString& text, double* value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok && std::isfinite(*value);
}

// The last two comma parts are the range, whatever the label in front holds.
bool splitRange(const QString& value, int labelParts, QString* label, CurveTags::Range* range)
{
    // Taking the range from the end lets a label hold commas: "a,b,0,5" gives the label "a,b" and
    // the range 0 to 5. With labelParts 1 a label field must be there, though it may be empty, so
    // "0,5" alone is refused.
    QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() < 2 + labelParts)
        return false;
    const QString upper = parts.takeLast();
    const QString lower = parts.takeLast();
    if (!parseNumber(lower, &range->lower) || !parseNumber(upper, &range->upper))
        return false;
    if (label)
        *label = parts.join(QLatin1Char(','));
    return true;
}

std::optional<CurveTags::AxisLabelRange> axisLabelRange(const QString& field, const QString& tag)
{
    const auto value = bracketed(field, tag);
    if (!value)
        return std::nullopt;
    CurveTags::AxisLabelRange result;
    if (!splitRange(*value, 1, &result.label, &result.range))
        return std::nullopt;
    // Turns the underscores that axisLabelRangeTag wrote for blanks back into blanks.
    result.label.replace(QLatin1Char('_'), QLatin1Char(' '));
    return result;
}

QString axisLabelRangeTag(const QString& tag, const std::optional<CurveTags::AxisLabelRange>& axis)
{
    // An absent axis is written as an empty label with the range 0 to 0, as in "_Y1RL,0,0_Y1RL".
    // Reading that gives a present axis with these values, not nullopt.
    const CurveTags::AxisLabelRange value = axis.value_or(CurveTags::AxisLabelRange());
    return tag + withoutSeparators(value.label, QStringLiteral("_")) + QLatin1Char(',')
           + rangeNumber(value.range.lower) + QLatin1Char(',') + rangeNumber(value.range.upper)
           + tag;
}
} // namespace

const QString CurveTags::tagFix = QStringLiteral("_FIX");
const QString CurveTags::tagAxis2 = QStringLiteral("_SY2");
const QString CurveTags::tagAxis3 = QStringLiteral("_SY3");
const QString CurveTags::tagHide = QStringLiteral("_HIDE");
const QString CurveTags::tagBare = QStringLiteral("_BARE");
const QString CurveTags::tagXUnit = QStringLiteral("_XU");
const QString CurveTags::tagYUnit = QStringLiteral("_YU");
const QString CurveTags::tagTooltip = QStringLiteral("_FC");
const QString CurveTags::tagHighlight = QStringLiteral("_H");
const QString CurveTags::tagMarkerShape = QStringLiteral("_@");
const QString CurveTags::tagGroup = QStringLiteral("_G");

QString CurveTags::colorText(const std::optional<QColor>& color)
{
    return (color && color->isValid()) ? color->name() : QStringLiteral("#000000");
}

QString CurveTags::twoDigitText(const std::optional<int>& value)
{
    // Two is the least width, not a limit: 7 becomes "07" and 123 stays "123", which groupNumber
    // reads whole.
    return QStringLiteral("%1").arg(value.value_or(0), 2, 10, QLatin1Char('0'));
}

QString CurveTags::packTooltip(const QString& tooltip)
{
    // simplified turns tabs and line breaks into plain blanks, so removing blanks afterwards
    // leaves no separator that could split the header.
    return tooltip.simplified().remove(QLatin1Char(' '));
}

QString CurveTags::unpackTooltip(const QString& packed)
{
    // The original blanks are lost, so blanks are put back after closing brackets, colons and
    // commas only: "Si(28):5,x" becomes "Si(28) : 5, x". Packing that again gives the same packed
    // text.
    QString text;
    text.reserve(packed.size() + 8);
    for (const QChar c : packed) {
        text += c;
        if (c == QLatin1Char(')') || c == QLatin1Char(':') || c == QLatin1Char(','))
            text += QLatin1Char(' ');
    }
    return text;
}

QString CurveTags::toHeaderField(Form form) const
{
    QString field = QStringLiteral("x");
    if (isProtected)
        field += tagFix;
    // Axis 1 gets no tag, as it is the default when neither tag is read.
    if (valueAxis == 2)
        field += tagAxis2;
    else if (valueAxis == 3)
        field += tagAxis3;
    if (hidden)
        field += tagHide;
    // Colours, marker shape and group must stay in this order and ahead of units, labels and
    // tooltip. The reader takes the first '#', '@' and 'G' in the field, and free text in front
    // could hold one of these characters.
    field += QLatin1Char('_') + colorText(color);
    field += tagHighlight + colorText(highlightColor);
    field += tagMarkerShape + twoDigitText(markerShape);
    field += tagGroup + twoDigitText(groupId);
    // The tag pair is written even without a unit; it then reads back as an empty text.
    field += tagXUnit + withoutSeparators(xUnit.value_or(QString()), QStringLiteral("_")) + tagXUnit;
    const Range x = xRange.value_or(Range());
    field += tagXRange + rangeNumber(x.lower) + QLatin1Char(',') + rangeNumber(x.upper) + tagXRange;
    field += axisLabelRangeTag(tagY1, y1);
    field += axisLabelRangeTag(tagY2, y2);
    if (form == Form::CurveText && tooltip && !packTooltip(*tooltip).isEmpty())
        field += tagTooltip + packTooltip(*tooltip) + tagTooltip;
    // Blanks become "**" here rather than an underscore, and fromHeaderField turns exactly this
    // pair back into a blank.
    field += tagYUnit + withoutSeparators(yUnit.value_or(QString()), QStringLiteral("**")) + tagYUnit;
    // Only the working-space snapshots carry it (the caller decides).
    if (markerWord)
        field += tagMarkerShow + *markerWord + tagMarkerShow;
    return field;
}

// Every tag is optional, and a value that cannot be read does not stop the others from being read.
CurveTags CurveTags::fromHeaderField(const QString& field)
{
    CurveTags tags;
    tags.isProtected = field.contains(tagFix);
    if (field.contains(tagAxis2))
        tags.valueAxis = 2;
    else if (field.contains(tagAxis3))
        tags.valueAxis = 3;
    tags.hidden = field.contains(tagHide);
    tags.bare = field.contains(tagBare);
    tags.srp = field.contains(tagSrp);

    // "_#" must be present before the first '#' is used; otherwise a field with only a highlight
    // colour would give that colour to the curve. In "x_#ff0000_H#00ff00" the first '#' is at 2,
    // the highlight's at 11.
    if (field.contains(QLatin1String("_#")))
        tags.color = colorAt(field, field.indexOf(QLatin1Char('#')));
    // The '#' is part of the search because "_HIDE" also starts with "_H".
    if (field.contains(QLatin1String("_H#")))
        tags.highlightColor = colorAt(field, field.indexOf(QLatin1String("H#")) + 1);
    if (field.contains(QLatin1String("_@")))
        tags.markerShape = twoDigitNumber(field, field.indexOf(QLatin1Char('@')) + 1);
    if (field.contains(QLatin1String("_G")))
        tags.groupId = groupNumber(field, field.indexOf(QLatin1Char('G')) + 1);

    if (const auto tooltip = bracketed(field, tagTooltip))
        tags.tooltip = unpackTooltip(*tooltip);
    tags.xUnit = bracketed(field, tagXUnit);
    if (const auto yUnit = bracketed(field, tagYUnit))
        tags.yUnit = QString(*yUnit).replace(QLatin1String("**"), QLatin1String(" "));
    tags.markerWord = bracketed(field, tagMarkerShow);
    // "_W7_W" is clamped to 3, while a width that is no whole number leaves penWidth unset.
    if (const auto width = bracketed(field, tagPenWidth)) {
        bool ok = false;
        const int value = width->toInt(&ok);
        // The widths the pen-width menu offers; a file may hold any number.
        if (ok)
            tags.penWidth = std::clamp(value, 0, maxPenWidth);
    }
    if (const auto range = bracketed(field, tagXRange)) {
        Range x;
        // Filled through a local range, so a half-parsed pair never reaches the tags.
        if (splitRange(*range, 0, nullptr, &x))
            tags.xRange = x;
    }
    tags.y1 = axisLabelRange(field, tagY1);
    tags.y2 = axisLabelRange(field, tagY2);
    return tags;
}

bool CurveTags::isPreservedUndoFile(const QString& fileName)
{
    // Without a slash lastIndexOf gives -1, so the whole name is kept. In the same way a name
    // without a dot is its own base, so "work/12.txt" and a plain "12" both count, and "101.txt"
    // does not.
    const QString last = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    const QString base = last.left(last.indexOf(QLatin1Char('.')));
    if (base.contains(QLatin1String("undo_temp")))
        return true;
    bool ok = false;
    const int number = base.toInt(&ok, 10);
    return ok && number >= 1 && number <= 100;
}

namespace {
// The chart's table of depth units; only its exact names count here (no
// "A" for the angstrom).
const XAxisUnit& depthUnits()
{
    // Built once on first use and shared by the notice and the factor, so both judge unit names by
    // the same table.
    static const XAxisUnit units;
    return units;
}
} // namespace

QString CurveTags::unknownXUnitNotice(const QStringList& xUnits, const QString& chartUnit,
                                      const QString& path)
{
    const XAxisUnit& units = depthUnits();
    QStringList unknown;
    // Each unknown name is listed once, in order of first appearance: "s", "", "s" leaves a single
    // "s" and so the singular wording below.
    for (const QString& unit : xUnits)
        if (!unit.isEmpty() && !units.isUnitExisted(unit) && !unknown.contains(unit))
            unknown.append(unit);
    if (unknown.isEmpty())
        return QString();
    const QStringList known = units.unitNames();
    return (unknown.size() == 1 ? QStringLiteral("The x unit \"")
                                : QStringLiteral("The x units \"")) +
           unknown.join(QStringLiteral("\", \"")) + QLatin1Char('"') +
           (unknown.size() == 1 ? QStringLiteral(" is not one of ")
                                : QStringLiteral(" are not one of ")) +
           known.mid(0, known.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           known.last() + QStringLiteral(":\nthe x values of\n") + path +
           QStringLiteral("\nwere read as ") + chartUnit + QLatin1Char('.');
}

double CurveTags::xUnitTransformFactor(const QString& from, const QString& to)
{
    // An unknown name gives 1.
    const XAxisUnit& units = depthUnits();
    // Both names are checked before the table is asked for a factor; 1 leaves the x values as they
    // were read.
    if (!units.isUnitExisted(from) || !units.isUnitExisted(to))
        return 1;
    return units.getTransformFactor(from, to);
}

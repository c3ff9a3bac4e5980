/*
 * Turns the texts shown on chart labels into JSON records and writes them anew for another depth
 * unit. A result text first goes through one of the record functions, which cut it up, locate the
 * depth range and keep the numbers as text beside the unit they were read in. A later rewrite
 * takes the factor from that recorded unit to the wanted one, multiplies the recorded numbers and
 * puts them in place of the old ones. Nothing is held between calls, so the caller has to keep the
 * record and pass it back.
 */
#include "labels/curveinfotext.h"

#include <QJsonArray>
#include <cmath>

#include "chart/xaxisunit.h"

namespace CurveInfoText {

namespace {

// One character long, like the plain letter A; parseRangeInfoString relies on that length when it
// cuts the unit off.
const QString angstromSign = QStringLiteral("\u00c5");

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

// A recorded number; a text that is no number reads as 0.
double recordedNumber(const QJsonObject& record, const char* key)
{
    return record.value(QLatin1String(key)).toString().remove(QLatin1Char(' ')).toDouble();
}

// The factor starts from the unit the record was taken in, not from the one now on display, so it
// fits recorded numbers and must not be applied to numbers read from the current text.
double unitFactor(const QJsonObject& record, const QString& toUnit)
{
    return XAxisUnit().getTransformFactor(record.value(QStringLiteral("recordUnit")).toString(), toUnit);
}

// "(left ~ right unit)" from the record, converted.
QString convertedRange(const QJsonObject& record, double factor, const QString& toUnit)
{
    // With 10 and 20 recorded and a factor of 10 to "A" this gives "(100.00 ~ 200.00A)". The unit
    // follows the number without a blank.
    return QLatin1Char('(') + twoDecimals(recordedNumber(record, "leftBoundary") * factor) + QStringLiteral(" ~ ")
           + twoDecimals(recordedNumber(record, "rightBoundary") * factor) + toUnit + QLatin1Char(')');
}

// A text without a range group comes back unchanged, so callers need no test of their own.
QString replacedRangeGroup(QString text, const QJsonObject& record, double factor, const QString& toUnit)
{
    int open = -1;
    int close = -1;
    if (findRangeGroup(text, &open, &close))
        text.replace(open, close - open + 1, convertedRange(record, factor, toUnit));
    return text;
}

// The second blank-separated piece of the last line that holds word and a blank.
QString valueOfLastLineWith(const QStringList& lines, const QString& word)
{
    // From "Rp: 12.34 nm" this takes "12.34". A later match replaces an earlier one, and no match
    // leaves the value empty.
    QString value;
    for (const QString& line : lines)
        if (line.contains(word) && line.contains(QLatin1Char(' ')))
            value = line.split(QLatin1Char(' ')).value(1);
    return value;
}

const QString decayLengthLead = QStringLiteral("Decay Length: ");

// "Decay Length: 1.234e+00 nm/decade" gives "1.234e+00". The lead may stand anywhere in the line,
// and the last such line wins.
QString decayLengthOf(const QStringList& lines)
{
    QString value;
    for (const QString& line : lines) {
        const int at = line.indexOf(decayLengthLead);
        if (at >= 0)
            value = line.mid(at + decayLengthLead.size()).section(QLatin1Char(' '), 0, 0);
    }
    return value;
}

// The record of a result text whose range may stand on any line: the curve
// name from the first line, the range from the line that holds it.
QJsonObject rangeRecordOfLines(const QStringList& lines)
{
    // The first line supplies the curve name. Its boundaries and unit hold only until a line with
    // a real range group replaces them below.
    QJsonObject record = parseRangeInfoString(lines.value(0));
    for (const QString& line : lines) {
        int open = -1;
        int close = -1;
        if (!findRangeGroup(line, &open, &close))
            continue;
        const QJsonObject range = parseRangeInfoString(line);
        // The name is left out of the copied keys, because the first word of a line that holds
        // just the range is not the curve name.
        for (const char* key : {"leftBoundary", "rightBoundary", "recordUnit"})
            record.insert(QLatin1String(key), range.value(QLatin1String(key)));
        break;
    }
    return record;
}

// Counterpart of lines(): each line gets its "\n" back, so a text that came without a final line
// break leaves with one.
QString joinedLines(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

// Rewrites the last line holding word as its first piece, the value and the unit text.
void rewriteLastLineWith(QStringList* lines, const QString& word, const QString& value, const QString& unitText)
{
    // Searching from the end finds the last match at once. With the value "123.40" and unit "A",
    // "Rp: 12.34 nm" becomes "Rp: 123.40 A"; pieces after the second are not carried over.
    for (int i = lines->size() - 1; i >= 0; --i) {
        const QString line = lines->at(i);
        if (!line.contains(word))
            continue;
        if (line.contains(QLatin1Char(' ')))
            (*lines)[i] = line.split(QLatin1Char(' ')).first() + QLatin1Char(' ') + value + QLatin1Char(' ') + unitText;
        return;
    }
}

// An index past the end gives an undefined JSON value and so an empty string, which lets columns
// of unequal length be read by one row counter.
QString stringAt(const QJsonArray& array, int index)
{
    return array.at(index).toString();
}

QString cell(const QString& line, int start, int end)
{
    // A negative start means that the title line lacks this column; the cell is then empty.
    if (start < 0)
        return QString();
    // A negative end takes the rest of the line. The length is held at 0 or more because mid()
    // reads -1 as "up to the end" and would return far too much.
    return end < 0 ? line.mid(start) : line.mid(start, std::max(0, end - start));
}

} // namespace

QStringList lines(const QString& text)
{
    QStringList pieces = text.split(QLatin1Char('\n'));
    // "a\nb\n" gives two lines, not three, and an empty text gives an empty list. Callers
    // therefore fetch the first line with value(0), which tolerates that.
    if (!pieces.isEmpty() && pieces.last().isEmpty())
        pieces.removeLast();
    return pieces;
}

bool findRangeGroup(const QString& text, int* open, int* close)
{
    // One pass: the group opens at the last "(" before a "~" with neither
    // bracket between them, and closes at the first ")" after that "~".
    const QChar* chars = text.constData();
    const int size = text.size();
    // In "(mirror)B-1 (10.00 ~ 20.00nm)" the ")" at 7 discards the "(" at 0, the "(" at 12 is
    // remembered, and the "~" at 19 settles the result: open 12, close 28.
    int lastOpen = -1;
    for (int i = 0; i < size; ++i) {
        const QChar c = chars[i];
        if (c == QLatin1Char('(')) {
            lastOpen = i;
        } else if (c == QLatin1Char(')')) {
            lastOpen = -1;
        } else if (c == QLatin1Char('~') && lastOpen >= 0) {
            // Without a ")" behind this "~" no later group could close either, so the search ends
            // here with both outputs untouched.
            const int closing = text.indexOf(QLatin1Char(')'), i + 1);
            if (closing < 0)
                return false;
            *open = lastOpen;
            *close = closing;
            return true;
        }
    }
    return false;
}

// Works from the outside in: name, range text, unit, then the two ends. "B-1: 10.00 to 20.00nm"
// gives the name "B-1", the range "10.00 to 20.00nm", the unit "nm" and the ends "10.00" and
// "20.00", all stored as strings.
QJsonObject parseRangeInfoString(const QString& rangeInfo)
{
    QString name = rangeInfo.section(QLatin1Char(' '), 0, 0);
    const int nameColon = name.indexOf(QLatin1Char(':'));
    if (nameColon >= 0)
        name = name.left(nameColon);

    int open = -1;
    int close = -1;
    const bool bracketForm = findRangeGroup(rangeInfo, &open, &close);
    QString range;
    if (bracketForm) {
        range = rangeInfo.mid(open + 1, close - open - 1);
    } else {
        const int colon = rangeInfo.indexOf(QStringLiteral(": "));
        range = colon < 0 ? rangeInfo : rangeInfo.mid(colon + 2);
    }
    range = range.trimmed();

    // The unit has no separator before it, so its length must be known: one character for either
    // angstrom spelling, otherwise two. The minimum keeps an empty or one-character range within
    // bounds.
    const int unitLength =
        range.contains(angstromSign) || range.contains(QLatin1Char('A')) ? 1 : std::min(2, int(range.size()));
    const QString unit = range.right(unitLength);
    range.chop(unitLength);

    const QStringList pieces =
        bracketForm ? range.split(QLatin1Char('~')) : range.split(QStringLiteral("to"));
    // split() returns at least one piece, so first() and last() are valid even for an empty range;
    // without a separator both ends get the same text.
    QString left = pieces.first();
    QString right = pieces.last();
    left.remove(QLatin1Char(' '));
    right.remove(QLatin1Char(' '));
    // The unit may also follow the left end, as in "10.00nm to 20.00nm"; only the right one was
    // cut off above.
    if (!unit.isEmpty() && left.endsWith(unit))
        left.chop(unit.size());

    QJsonObject record;
    record.insert(QStringLiteral("leftBoundary"), left);
    record.insert(QStringLiteral("rightBoundary"), right);
    record.insert(QStringLiteral("recordUnit"), unit);
    record.insert(QStringLiteral("correspondingCurveName"), name);
    return record;
}

// Everything from the first "|" on holds results, not the range. It is dropped before parsing,
// since the unit is taken from the very end of the text.
QJsonObject rangeAnalysisRecord(const QString& text)
{
    QStringList pieces = lines(text).value(0).split(QLatin1Char('|'));
    if (pieces.size() > 1 && pieces.last().isEmpty())
        pieces.removeLast();
    return parseRangeInfoString(pieces.value(0));
}

QJsonObject doseAnalysisRecord(const QString& text)
{
    const QStringList textLines = lines(text);
    QJsonObject record = rangeRecordOfLines(textLines);
    record.insert(QStringLiteral("Rp"), valueOfLastLineWith(textLines, QStringLiteral("Rp")));
    return record;
}

QJsonObject slopeAnalysisRecord(const QString& text)
{
    const QStringList textLines = lines(text);
    QJsonObject record = rangeRecordOfLines(textLines);
    record.insert(QStringLiteral("Slope"), valueOfLastLineWith(textLines, QStringLiteral("Slope")));
    // The decay length window writes its value as a "Decay Length: " line.
    record.insert(QStringLiteral("DecayLength"), decayLengthOf(textLines));
    // Stays empty when the text has no such line, and slopeAnalysisText_inUnit uses that to skip
    // the rewrite.
    return record;
}

// The title line fixes where each column starts, and every line, title included, is cut at those
// positions. Index 0 of each list is thus the title, index 1 the unit row and the data follow; the
// rewrite depends on this order.
QJsonObject doseStatisticsRecord(const QString& text, const QJsonObject& current)
{
    const QStringList textLines = lines(text);
    const QString title = textLines.value(0);
    const int nameStart = title.indexOf(QLatin1String("Name"));
    const int depthStart = title.indexOf(QLatin1String("Depth"));
    const int rpStart = title.indexOf(QLatin1String("Rp"));
    const int cpStart = title.indexOf(QLatin1String("Cp"));
    const int doseStart = title.indexOf(QLatin1String("Dose"));

    QJsonArray names, depths, rps, cps, doses;
    for (const QString& line : textLines) {
        names.append(cell(line, nameStart, depthStart));
        depths.append(cell(line, depthStart, rpStart));
        rps.append(cell(line, rpStart, cpStart));
        cps.append(cell(line, cpStart, doseStart));
        doses.append(cell(line, doseStart, -1).simplified());
    }

    const QJsonValue results = current.value(QStringLiteral("doseResultsList"));
    // A missing "doseResultsList" is not a string and so counts as something to keep; just the
    // empty text starts a fresh record.
    const bool keepsCurrent = !(results.isString() && results.toString().isEmpty());
    QJsonObject record = keepsCurrent ? current : QJsonObject();
    record.insert(QStringLiteral("nameList"), names);
    record.insert(QStringLiteral("depthList"), depths);
    record.insert(QStringLiteral("rpList"), rps);
    record.insert(QStringLiteral("cpList"), cps);
    record.insert(QStringLiteral("doseList"), doses);
    // Row 1 of the depth column holds the unit. Its padding has to go, or "nm   " would not be a
    // usable unit name.
    record.insert(QStringLiteral("recordUnit"), stringAt(depths, 1).remove(QLatin1Char(' ')));
    return record;
}

QStringList doseStatisticsCurveNames(const QJsonObject& record)
{
    QStringList names;
    for (const QJsonValue& value : record.value(QStringLiteral("nameList")).toArray()) {
        // Cells keep their column padding in the record, so the name is simplified before it is
        // compared or returned.
        const QString name = value.toString().simplified();
        if (name.isEmpty() || name == QLatin1String("Name") || name == QLatin1String("Avg")
            || name == QLatin1String("SD") || name == QLatin1String("RSD") || name.contains(QLatin1String("---")))
            continue;
        names.append(name);
    }
    return names;
}

// Handles both spellings of a range line, bracket form first. Only the range is replaced; a text
// that fits neither form is returned as it came.
QString rangeAnalysisText_inUnit(const QString& text, const QJsonObject& record, const QString& toUnit)
{
    const double factor = unitFactor(record, toUnit);
    int open = -1;
    int close = -1;
    if (findRangeGroup(text, &open, &close))
        return replacedRangeGroup(text, record, factor, toUnit);
    // The colon form: "name: left to right unit| ...".
    const int colon = text.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return text;
    const int bar = text.indexOf(QStringLiteral("| "), colon + 2);
    if (bar < 0)
        return text;
    QString result = text;
    // In "B-1: 10.00 to 20.00nm| x" the colon is at 3 and the bar at 21, so the 16 characters from
    // 5 on are replaced and the bar stays.
    result.replace(colon + 2, bar - colon - 2,
                   twoDecimals(recordedNumber(record, "leftBoundary") * factor) + QStringLiteral(" to ")
                       + twoDecimals(recordedNumber(record, "rightBoundary") * factor) + toUnit);
    return result;
}

// Rp is a depth like the range, so both are scaled by the same factor; other lines, such as the
// dose, keep their text.
QString doseAnalysisText_inUnit(const QString& text, const QJsonObject& record, const QString& toUnit)
{
    const double factor = unitFactor(record, toUnit);
    QStringList textLines = lines(replacedRangeGroup(text, record, factor, toUnit));
    rewriteLastLineWith(&textLines, QStringLiteral("Rp"), twoDecimals(recordedNumber(record, "Rp") * factor),
                        toUnit);
    return joinedLines(textLines);
}

QString slopeAnalysisText_inUnit(const QString& text, const QJsonObject& record, const QString& toUnit)
{
    const double factor = unitFactor(record, toUnit);
    QStringList textLines = lines(replacedRangeGroup(text, record, factor, toUnit));
    // Slope is a depth per decade and scales like a depth. It is written with three significant
    // digits: 1.234 times 10 becomes "12.3".
    rewriteLastLineWith(&textLines, QStringLiteral("Slope"),
                        QString::number(recordedNumber(record, "Slope") * factor, 'g', 3),
                        toUnit + QStringLiteral("/decade"));
    const QString decayLength = record.value(QStringLiteral("DecayLength")).toString();
    // An empty value would convert to 0 and overwrite the line with a false result.
    if (!decayLength.isEmpty()) {
        for (QString& line : textLines)
            if (line.startsWith(decayLengthLead))
                line = decayLengthLead + QString::number(decayLength.toDouble() * factor, 'e', 3) + QLatin1Char(' ')
                       + toUnit + QStringLiteral("/decade");
    }
    return joinedLines(textLines);
}

// Builds the whole table from the record and needs no old text. The rows are converted first and
// padded afterwards, because the width of a column is known only when its new numbers are.
QString doseStatisticsText_inUnit(const QJsonObject& record, const QString& toUnit)
{
    const double factor = unitFactor(record, toUnit);
    // The added blank makes a one-letter unit as long as "nm".
    const QString unitCell =
        toUnit == angstromSign || toUnit == QLatin1String("A") ? toUnit + QLatin1Char(' ') : toUnit;
    const QJsonArray names = record.value(QStringLiteral("nameList")).toArray();
    const QJsonArray depths = record.value(QStringLiteral("depthList")).toArray();
    const QJsonArray rps = record.value(QStringLiteral("rpList")).toArray();
    const QJsonArray cps = record.value(QStringLiteral("cpList")).toArray();
    const QJsonArray doses = record.value(QStringLiteral("doseList")).toArray();

    QStringList depthCells, rpCells;
    for (int k = 0; k < names.size(); ++k) {
        QString depth = stringAt(depths, k);
        QString rp = stringAt(rps, k);
        if (k == 1) {
            depth = unitCell;
            rp = unitCell;
        } else if (k >= 2) {
            // A depth cell without "~" is no range, for example in a separator row, and is kept as
            // recorded.
            if (!depth.isEmpty() && depth.contains(QLatin1Char('~'))) {
                const QStringList ends = depth.split(QLatin1Char('~'));
                depth = twoDecimals(QString(ends.first()).remove(QLatin1Char(' ')).toDouble() * factor)
                        + QStringLiteral(" ~ ")
                        + twoDecimals(QString(ends.last()).remove(QLatin1Char(' ')).toDouble() * factor);
            }
            // Cells that are not plain depths stay as they are: empty ones, "nan", percentages and
            // rows of dashes. Converting them would print 0.00.
            const QString bare = QString(rp).remove(QLatin1Char(' '));
            if (!bare.isEmpty() && bare != QLatin1String("nan") && !bare.contains(QLatin1Char('%'))
                && !bare.contains(QLatin1Char('-')))
                rp = twoDecimals(bare.toDouble() * factor);
        }
        depthCells.append(depth);
        rpCells.append(rp);
    }
    // Each column as wide as its longest cell; separator rows stay dashes.
    for (QStringList* column : {&depthCells, &rpCells}) {
        int width = 0;
        for (const QString& c : *column)
            width = std::max(width, int(c.size()));
        for (QString& c : *column)
            c = c.leftJustified(width, c.contains(QLatin1Char('-')) ? QLatin1Char('-') : QLatin1Char(' '));
    }

    QString text;
    for (int k = 0; k < names.size(); ++k)
        text += stringAt(names, k) + QLatin1Char(' ') + depthCells.at(k) + QLatin1Char(' ') + rpCells.at(k)
                + QLatin1Char(' ') + stringAt(cps, k) + QLatin1Char(' ') + stringAt(doses, k) + QLatin1Char('\n');
    return text;
}

// Relies on word order after all white space is reduced to single blanks. "B-1 (10 ~ 20nm) Dose:
// 1e15 cm-2 Rp: 15" gives Name "B-1", Depth "(10~20nm)", Dose "1e15", Dose Unit "cm-2" and Rp
// "15".
QMap<QString, QString> labelInfoMap(const QString& text)
{
    const QStringList tokens = text.simplified().remove(QLatin1Char(':')).split(QLatin1Char(' '));
    auto token = [&tokens](int i) { return tokens.value(i); };
    QMap<QString, QString> map;
    map.insert(QStringLiteral("Name"), token(0));
    map.insert(QStringLiteral("Depth"), token(1) + token(2) + token(3));
    // i points at a value and i - 1 at its key. Words 0 to 3 are the name and the depth, so the
    // first key is word 4. Dose advances by three because its unit takes a word as well.
    int i = 5;
    while (i < tokens.size()) {
        const QString key = token(i - 1);
        map.insert(key, token(i));
        if (key == QLatin1String("Dose")) {
            map.insert(QStringLiteral("Dose Unit"), token(6));
            i += 3;
        } else {
            i += 2;
        }
    }
    return map;
}

QString thicknessText(double thickness, const QString& unit)
{
    int digits = 0;
    // Counts integer digits by repeated division: 123.456 runs through 123, 12 and 1, giving 3.
    // Infinity would never shrink to 0, hence the test before the loop.
    if (std::isfinite(thickness))
        for (double whole = std::floor(thickness); whole > 0 && digits < 400; whole = std::floor(whole / 10))
            ++digits;
    // The "g" format counts significant digits, so 3 + 2 prints 123.456 as "123.46". It also drops
    // trailing zeros: 100 stays "100".
    const int precision = thickness != 0 ? digits + 2 : 3;
    return QString::number(thickness, 'g', precision) + unit;
}

QString junctionDepthText(const QString& curveName, double junctionDepth, const QString& unit)
{
    return QStringLiteral("Xj ") + curveName + QStringLiteral(": ") + QString::number(junctionDepth, 'f', 3) + unit
           + QLatin1Char('\n');
}

QString withConcentration(const QString& text, double concentration)
{
    // simplified() removes the line break at the end, so the concentration lands on the same line
    // before a new break is added.
    return text.simplified() + QStringLiteral(", @") + QString::number(concentration, 'e', 3) + QLatin1Char('\n');
}

} // namespace CurveInfoText

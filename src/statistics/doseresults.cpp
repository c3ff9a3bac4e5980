/*
 * Formats dose results as text and reads that text back. resultString and boundaryRangeString
 * write the parts of a result, parseInfoStringToMap splits a line into named fields, and
 * doseResultTableString uses those fields to build a table with fixed columns. Since the text is
 * the only link between the two sides, its spaces and key words are a format that both must keep.
 * Three helpers give the mean and spread of a list of values.
 */
#include "statistics/doseresults.h"

#include <QStringList>
#include <cmath>
#include <limits>

namespace {

// Also the ruler of the table: a column starts where its title starts, Name at 0 and Depth at 8,
// so changing the spaces moves the cells too.
const QString doseTableHeader = QStringLiteral("Name    Depth            Rp        Cp          Dose");

// The depth range is the three tokens "(left", "~", "right)" wherever they
// stand: a background field may follow it. The name (token 0) is never part
// of it. False when the line has no such tokens.
bool findDepthTokens(const QStringList& tokens, int* tilde)
{
    // Starting at 2 keeps the token before the tilde at 1 or later, past the name, and the upper
    // bound leaves room for the token after it.
    for (int k = 2; k + 1 < tokens.size(); ++k) {
        if (tokens.at(k) == QLatin1String("~") && tokens.at(k - 1).startsWith(QLatin1Char('(')) &&
            tokens.at(k + 1).endsWith(QLatin1Char(')'))) {
            *tilde = k;
            return true;
        }
    }
    return false;
}

// Reduces one end of the range to its number: "(12.00nm" becomes "12.00".
QString depthEnd(QString text, bool left)
{
    if (left)
        text.remove(QLatin1Char('('));
    text.remove(QLatin1String("nm"));
    text.remove(QLatin1String("um"));
    text.remove(QLatin1Char('A'));
    if (!left)
        text.remove(QLatin1Char(')'));
    return text;
}

// The row with each cell from its column on, or right after the cell
// before it when that one reaches past the column.
QString fixedColumnRow(const QStringList& cells, const QList<int>& starts)
{
    QString row = cells.value(0);
    for (int c = 1; c < cells.size(); ++c) {
        // A three-letter name gets five spaces to reach column 8. A missing start counts as 0 and
        // adds no padding.
        while (row.size() < starts.value(c))
            row += QLatin1Char(' ');
        row += cells.at(c);
    }
    return row;
}

} // namespace

// Expects single-line results such as "B Dose: 1E15 cm-2 (10.00nm ~ 250.00nm)", which gives Name
// "B", Dose "1E15", Dose Unit "cm-2" and Depth "10.00 ~ 250.00". The prompt, the notice and blank
// lines give an empty map.
QMap<QString, QString> parseInfoStringToMap(QString info)
{
    QMap<QString, QString> map;
    QString text = info.simplified();
    if (!DoseResults::isResultLine(text))
        return map;
    // Colons go before the split so that "Dose:" matches the key "Dose"; one inside the name is
    // dropped as well.
    text.remove(QLatin1Char(':'));
    const QStringList tokens = text.split(QLatin1Char(' '));
    const int n = tokens.size();
    map.insert(QStringLiteral("Name"), tokens.at(0));

    int tilde = -1;
    if (findDepthTokens(tokens, &tilde))
        map.insert(QStringLiteral("Depth"), depthEnd(tokens.at(tilde - 1), true) + QLatin1String(" ~ ") +
                                                depthEnd(tokens.at(tilde + 1), false));

    static const QStringList withUnit{QStringLiteral("Dose"), QStringLiteral("Cp"), QStringLiteral("Rp")};
    static const QStringList withoutUnit{QStringLiteral("SD"), QStringLiteral("RSD"), QStringLiteral("Min"),
                                         QStringLiteral("Max")};
    // A key near the end of a short line keeps what follows it; what is
    // missing stays empty.
    for (int i = 0; i + 1 < n; ++i) {
        const QString& key = tokens.at(i);
        const QString unit = i + 2 < n ? tokens.at(i + 2) : QString();
        if (withUnit.contains(key)) {
            // A key that occurs twice keeps its last value, since insert replaces.
            map.insert(key, tokens.at(i + 1));
            map.insert(key + QLatin1String(" Unit"), unit);
        } else if (withoutUnit.contains(key)) {
            map.insert(key, tokens.at(i + 1));
        }
        if (unit == QLatin1String("Max") && i + 3 < n)
            map.insert(QStringLiteral("Max"), tokens.at(i + 3));
    }
    return map;
}

// An empty list divides zero by zero and gives NaN.
double getListAverage(QList<double> values)
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return sum / values.size();
}

// The sample deviation, divided by n - 1: for 2, 4, 6 the mean is 4, the squares add up to 8, and
// the root of 8 / 2 is 2.
double getListStandardDeviation(QList<double> values)
{
    // One value has no spread to estimate, none has no mean.
    if (values.size() < 2)
        return std::numeric_limits<double>::quiet_NaN();
    const double mean = getListAverage(values);
    double sum = 0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return std::sqrt(sum / (values.size() - 1));
}

// In percent of the mean: 2, 4, 6 give 2 / 4 * 100 = 50. Fewer than two values give NaN, and a
// zero mean gives no finite result.
double getListRSD(QList<double> values)
{
    return getListStandardDeviation(values) / getListAverage(values) * 100.0;
}

namespace DoseResults {

// Writes for example "(10.00nm ~ 250.00nm)". findDepthTokens needs the spaces around the tilde and
// none inside either end.
QString boundaryRangeString(double left, double right, const QString& unit)
{
    return QLatin1Char('(') + QString::number(left, 'f', 2) + unit + QLatin1String(" ~ ") +
           QString::number(right, 'f', 2) + unit + QLatin1Char(')');
}

// The prompt must match as a whole, while the notice is searched for because line ends may
// surround it.
bool isResultLine(const QString& line)
{
    const QString text = line.simplified();
    return !text.isEmpty() && text != QLatin1String("Dose Analysis Result") &&
           !text.contains(QLatin1String("Results Added >>>"));
}

QString resultString(const ResultParts& parts, bool withDose, bool withDepth, bool withBackground)
{
    // Dose, Cp and Rp are appended as they are and must bring their own separators; the space
    // after the name keeps it a token of its own.
    QString text = parts.name + QLatin1Char(' ');
    if (withDose)
        text += parts.dose;
    text += parts.cp;
    text += parts.rp;
    if (withDepth && !parts.depth.isEmpty())
        text += parts.depth + QLatin1Char('\n');
    if (withBackground && !parts.background.isEmpty())
        text += parts.background + QLatin1Char('\n');
    return text;
}

QString doseResultTableString(const QString& resultText, bool withHeader, const QString& depthUnit)
{
    static const QStringList titles{QStringLiteral("Name"), QStringLiteral("Depth"), QStringLiteral("Rp"),
                                    QStringLiteral("Cp"), QStringLiteral("Dose")};
    QList<int> starts;
    for (const QString& title : titles)
        starts.append(doseTableHeader.indexOf(title));

    QStringList rows;
    QString longest;
    for (const QString& line : resultText.split(QLatin1Char('\n'))) {
        if (!isResultLine(line))
            continue;
        // The units of the header are taken from the longest line, as the one likely to carry the
        // most fields.
        if (line.size() > longest.size())
            longest = line;
        const QMap<QString, QString> fields = parseInfoStringToMap(line);
        QStringList cells;
        for (const QString& title : titles)
            cells.append(fields.value(title));
        rows.append(fixedColumnRow(cells, starts));
    }
    if (withHeader) {
        const QMap<QString, QString> units = parseInfoStringToMap(longest);
        // Prepended before the titles, so the titles end up on top and the units below them.
        // Without a result line the units of Rp, Cp and Dose stay empty but the header is still
        // written; without a header the table is then an empty string.
        rows.prepend(fixedColumnRow({QString(), depthUnit, units.value(QStringLiteral("Rp Unit")),
                                     units.value(QStringLiteral("Cp Unit")),
                                     units.value(QStringLiteral("Dose Unit"))},
                                    starts));
        rows.prepend(doseTableHeader);
    }
    return rows.join(QLatin1Char('\n'));
}

} // namespace DoseResults

/*
 * Decides by name which lines and result strings belong to a curve and filters them out of label
 * text. For the statistics label, the stored results and the text are filtered separately with the
 * same test. The figures of the results that stay are collected on the way, and the statistics
 * rows are written anew from them, so the rows follow the stored results and not the numbers
 * printed in the text. The inputs stay unchanged.
 */
#include "chart/curveremovaltext.h"

#include <QRegularExpression>
#include <QStringList>

#include "statistics/doseresults.h"

namespace CurveRemovalText {

namespace {

// The depth cell at the start of what follows a name in a fixed-column row.
const QRegularExpression& depthCellStart()
{
    // The closing " ~ " tells a depth cell from the rest of a longer name: for curve "A", the line
    // "A2 10.00 ~ 50.00" leaves "2 10.00 ~ 50.00", which does not match.
    static const QRegularExpression pattern(QStringLiteral("^[-+]?\\d+(\\.\\d*)?([eE][-+]?\\d+)? ~ "));
    return pattern;
}

// The statistics row that a line is, by its first word; empty for others.
QString statisticsTitle(const QString& line)
{
    const QString first = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    for (const char* title : {"Avg", "RSD", "SD"})
        if (first == QLatin1String(title))
            return first;
    return QString();
}

void padTo(QString& row, int column)
{
    // A row already at or past the column stays as it is. So does any row for column -1, which
    // indexOf() gives for a missing title.
    while (row.size() < column)
        row += QLatin1Char(' ');
}

} // namespace

bool belongsToCurve(const QString& line, const QString& curveName)
{
    // Every string starts with the empty one, so an empty name has to be refused before the prefix
    // test means anything.
    if (curveName.isEmpty() || !line.startsWith(curveName))
        return false;
    const QString rest = line.mid(curveName.size());
    return rest.startsWith(QLatin1Char(' ')) || depthCellStart().match(rest).hasMatch();
}

QString withoutCurveLines(const QString& text, const QString& curveName)
{
    QStringList kept;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!belongsToCurve(line, curveName))
            kept.append(line);
    return kept.join(QLatin1Char('\n'));
}

StatisticsLabel withoutCurve(const StatisticsLabel& label, const QString& curveName)
{
    StatisticsLabel renewed;
    QList<double> doses, cps, rps;
    // A missing or empty field adds nothing, so the three lists can differ in length and each
    // statistic covers just the results that have its field.
    const auto take = [](const QMap<QString, QString>& fields, const QString& key, QList<double>& into) {
        const QString value = fields.value(key);
        if (!value.isEmpty())
            into.append(value.toDouble()); // not a number: 0
    };
    for (const QJsonValue& value : label.results) {
        const QString result = value.toString();
        if (belongsToCurve(result, curveName))
            continue;
        renewed.results.append(value);
        const QMap<QString, QString> fields = parseInfoStringToMap(result);
        take(fields, QStringLiteral("Dose"), doses);
        take(fields, QStringLiteral("Cp"), cps);
        take(fields, QStringLiteral("Rp"), rps);
    }

    QStringList lines;
    for (const QString& line : label.text.split(QLatin1Char('\n')))
        if (!belongsToCurve(line, curveName))
            lines.append(line);
    // With "Rp" at column 18 of the header, the row "Avg" is padded to 18 characters before its
    // figure. A figure wider than its column pushes the next one to the right.
    const QString header = lines.value(0);
    const int depthAt = header.indexOf(QLatin1String("Depth"));
    const int rpAt = header.indexOf(QLatin1String("Rp"));
    const int cpAt = header.indexOf(QLatin1String("Cp"));
    const int doseAt = header.indexOf(QLatin1String("Dose"));
    const auto row = [&](const QString& title, const QString& rp, const QString& cp, const QString& dose) {
        QString text = title;
        padTo(text, depthAt);
        padTo(text, rpAt);
        text += rp;
        padTo(text, cpAt);
        text += cp;
        padTo(text, doseAt);
        text += dose;
        return text;
    };
    const auto fixed = [](double v) { return QString::number(v, 'f', 2); };
    const auto exponent = [](double v) { return QString::number(v, 'e', 2); };
    const auto percent = [](double v) { return QString::number(v, 'f', 2) + QLatin1Char('%'); };

    // Statistics rows are replaced where they stand, so the other lines and the line order are
    // kept.
    for (QString& line : lines) {
        const QString title = statisticsTitle(line);
        if (title == QLatin1String("Avg"))
            line = row(title, fixed(getListAverage(rps)), exponent(getListAverage(cps)),
                       exponent(getListAverage(doses)));
        else if (title == QLatin1String("RSD"))
            line = row(title, percent(getListRSD(rps)), percent(getListRSD(cps)), percent(getListRSD(doses)));
        else if (title == QLatin1String("SD"))
            line = row(title, fixed(getListStandardDeviation(rps)), exponent(getListStandardDeviation(cps)),
                       exponent(getListStandardDeviation(doses)));
    }
    renewed.text = lines.join(QLatin1Char('\n'));
    return renewed;
}

} // namespace CurveRemovalText

/*
 * Builds the dose statistics table as plain text without touching a widget. titleIndices turns
 * pixel widths into character positions, layoutTableString pads the cells to those positions, and
 * statisticsTableString joins the two blocks of rows and passes the text through toCsv when commas
 * are wanted. Nothing but the constant title list is kept between calls. Both blocks must be laid
 * out with the same indices, or their columns would not line up.
 */
#include "statistics/dosestatisticstable.h"

#include <algorithm>

namespace DoseStatisticsTable {

const QStringList& titles()
{
    static const QStringList names{QStringLiteral("Name"), QStringLiteral("Depth"), QStringLiteral("Rp"),
                                   QStringLiteral("Cp"), QStringLiteral("Dose")};
    return names;
}

int columnWidth(const QString& title, const QStringList& entries)
{
    int longest = title.size();
    for (const QString& entry : entries)
        longest = std::max(longest, int(entry.size()));
    return 9 * longest;
}

QList<int> titleIndices(const QList<int>& columnWidths)
{
    QString header;
    for (int c = 0; c < titles().size(); ++c) {
        const QString& title = titles().at(c);
        header += title;
        // The width is in pixels and the title size in characters; a begun step of 9 counts as one
        // blank. With a longest entry of 10 characters the Name column is 90 wide, 90 - 4 = 86
        // gives 10 blanks, and Depth starts at 14.
        const int spare = columnWidths.value(c) - title.size();
        for (int j = 0; j < spare; j += 9)
            header += QLatin1Char(' ');
    }
    header += QLatin1Char('\n');
    QList<int> indices;
    for (const QString& title : titles())
        indices.append(header.indexOf(title));
    indices.append(-1);
    return indices;
}

QString layoutTableString(const QList<Row>& rows, const QList<int>& indices)
{
    if (rows.isEmpty() || indices.isEmpty())
        return QString();
    QString table;
    for (const Row& row : rows) {
        if (!row.included || row.cells.isEmpty())
            continue;
        QString line;
        for (int c = 0; c < row.cells.size(); ++c) {
            line += row.cells.at(c);
            // The fifth cell finds -1 here and is not padded. A cell that reaches past the next
            // start is kept whole, and the following cell is appended straight after it.
            const int next = indices.value(c + 1, -1);
            while (line.size() < next)
                line += QLatin1Char(' ');
        }
        table += line + QLatin1Char('\n');
    }
    return table;
}

QString statisticsTableString(const QList<Row>& resultRows, const QList<Row>& statisticsRows,
                              const QList<int>& indices, const QString& format)
{
    const QString results = layoutTableString(resultRows, indices);
    if (results.isEmpty())
        return QString();
    int longest = 0;
    for (const QString& line : results.split(QLatin1Char('\n')))
        longest = std::max(longest, int(line.size()));
    const QString table = results + QString(longest, QLatin1Char('-')) + QLatin1Char('\n') +
                          layoutTableString(statisticsRows, indices);
    return format == QLatin1String("csv") ? toCsv(table) : table;
}

QString toCsv(const QString& table)
{
    const QStringList parts = table.split(QLatin1Char('\n'));
    const QString header = parts.value(0);
    QList<int> commas;
    for (int i = 1; i < header.size(); ++i)
        if (header.at(i - 1) == QLatin1Char(' ') && header.at(i) != QLatin1Char(' '))
            commas.append(i);
    QString csv;
    for (QString part : parts) {
        // Goes from right to left, so an inserted comma does not shift the places still to come.
        // The header "Name    Depth" has its comma place at 8 and becomes "Name    ,Depth".
        for (int k = commas.size() - 1; k >= 0; --k) {
            const int at = commas.at(k);
            while (part.size() < at)
                part += QLatin1Char(' ');
            part.insert(at, QLatin1Char(','));
        }
        csv += part + QLatin1Char('\n');
    }
    return csv;
}

QStringList statisticsValueCells(const QString& title, double dose, double cp, double rp)
{
    if (title == QLatin1String("RSD")) {
        const auto percent = [](double v) {
            return (v == 0 ? QStringLiteral("0") : QString::number(v, 'f', 2)) + QLatin1Char('%');
        };
        // The cells follow the column order, the reverse of the parameter order.
        return {percent(rp), percent(cp), percent(dose)};
    }
    // Not a number is no zero: it is written as the exponent form writes it.
    const auto exponent = [](double v) { return v == 0 ? QStringLiteral("0") : QString::number(v, 'e', 2); };
    const auto fixed = [](double v) { return v == 0 ? QStringLiteral("0") : QString::number(v, 'f', 2); };
    return {fixed(rp), exponent(cp), exponent(dose)};
}

} // namespace DoseStatisticsTable

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text table of the dose statistics tab: the rows it shows (header,
// units, results, Avg, SD and RSD) as cells, laid out under the column
// titles for the chart label ("txt") or with commas at the column starts
// for the clipboard ("csv").
namespace DoseStatisticsTable {

// The column titles in their order: Name, Depth, Rp, Cp, Dose.
const QStringList& titles();

// The pixel width of a column: 9 per character of its longest entry, the
// title included.
int columnWidth(const QString& title, const QStringList& entries);

// Where each title starts in the header line, in title order, then -1. The
// header line is each title followed by one blank per 9 pixels (begun) of
// its column's spare width; widths are in title order.
QList<int> titleIndices(const QList<int>& columnWidths);

// One row of the tab: its cells in column order; a row that is left out of
// the table is not included.
struct Row
{
    QStringList cells;
    bool included = true;
};

// The included rows, each cell padded to the start of the next column
// (after the fifth nothing), one line each; empty without title indices.
QString layoutTableString(const QList<Row>& rows, const QList<int>& indices);

// The table: the result rows (header and units first), a line of dashes as
// long as their longest line, then the statistics rows. Empty when there is
// no result row. "csv" gives the same with commas at the column starts.
QString statisticsTableString(const QList<Row>& resultRows, const QList<Row>& statisticsRows,
                              const QList<int>& indices, const QString& format);

// Commas put at the places where a title begins in the table's first line,
// into every line (short lines first padded with blanks).
QString toCsv(const QString& table);

// The value cells of an Avg, SD or RSD row, in column order Rp, Cp, Dose:
// dose and Cp in exponent notation with 2 decimals, Rp fixed with 2, zero
// as 0; every value of the "RSD" row fixed with 2 decimals and "%".
QStringList statisticsValueCells(const QString& title, double dose, double cp, double rp);

} // namespace DoseStatisticsTable

/*
 * Turns numbers and tables into lines of text without keeping any state. Numeric values pass
 * through number(), so they look alike in each dump; asText turns numeric rows into the cells that
 * twoDArrayLines takes.
 */
#include "app/diagnostictext.h"

#include <algorithm>

QString DiagnosticText::number(double value)
{
    // 1234567 becomes "1.23457e+06" and 0.5 stays "0.5".
    return QString::number(value, 'g', 6);
}

QString DiagnosticText::valuesLine(const QList<double>& values)
{
    QString line;
    for (double value : values)
        line += number(value) + QLatin1Char(' ');
    return line;
}

QString DiagnosticText::valuesLine(const std::vector<double>& values)
{
    QString line;
    for (double value : values)
        line += number(value) + QLatin1Char(' ');
    return line;
}

QStringList DiagnosticText::matrixLines(const QList<QList<double>*>* matrix)
{
    QStringList lines;
    if (!matrix || matrix->isEmpty())
        return lines;
    // A null or empty first row makes the width 0, so later rows then give empty lines even if
    // they hold values.
    const int width = matrix->first() ? matrix->first()->size() : 0;
    for (const QList<double>* row : *matrix) {
        QString line;
        const int count = row ? std::min(width, int(row->size())) : 0;
        // 5 becomes "05", while 12.5 is already longer than two characters and stays whole.
        for (int i = 0; i < count; ++i)
            line += number(row->at(i)).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ');
        lines.append(line);
    }
    return lines;
}

QStringList DiagnosticText::twoDArrayLines(const QString& description,
                                           const QVector<QStringList>& rows)
{
    const int width = rows.isEmpty() ? 0 : rows.first().size();
    QStringList lines;
    lines.append(QStringLiteral("description: ") + description);
    lines.append(QStringLiteral("This is a 2D array: Vertical x Horizon == ") +
                 QString::number(rows.size()) + QStringLiteral(" x ") + QString::number(width));
    // Rows {a, b} and {c} are written as "c " and then "a b ".
    for (int r = rows.size() - 1; r >= 0; --r) {
        QString line;
        const int count = std::min(width, int(rows.at(r).size()));
        for (int i = 0; i < count; ++i)
            line += rows.at(r).at(i) + QLatin1Char(' ');
        lines.append(line);
    }
    lines.append(QStringLiteral(" debug 2D Array finished"));
    return lines;
}

QVector<QStringList> DiagnosticText::asText(const QVector<QVector<double>>& rows)
{
    // Row order and row lengths are kept; the reversal and the cut to the first row's length
    // happen in twoDArrayLines.
    QVector<QStringList> text;
    text.reserve(rows.size());
    for (const QVector<double>& row : rows) {
        QStringList cells;
        for (double value : row)
            cells.append(number(value));
        text.append(cells);
    }
    return text;
}

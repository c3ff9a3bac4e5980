#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

// The texts of the main window's diagnostic dumps. Every dump reads only
// what its rows hold: a row shorter than the first is written as far as it
// goes, and empty or missing rows give no values.
class DiagnosticText
{
public:
    // 'g' format with 6 significant digits.
    static QString number(double value);
    // Every value followed by a blank.
    static QString valuesLine(const QList<double>& values);
    static QString valuesLine(const std::vector<double>& values);
    // One line per row, first row first, at most as many values as the first
    // row has, each padded on the left with "0" to two characters and
    // followed by a blank. A null row gives an empty line.
    static QStringList matrixLines(const QList<QList<double>*>* matrix);
    // The 2-D dump: a description line, the size line, the rows from the last
    // to the first (at most the first row's length each), the closing line.
    static QStringList twoDArrayLines(const QString& description,
                                      const QVector<QStringList>& rows);
    static QVector<QStringList> asText(const QVector<QVector<double>>& rows);
};

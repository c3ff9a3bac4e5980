#pragma once

#include <QList>
#include <QMap>
#include <QString>

// The dose result texts: one line per curve with its name, the dose, Cp and
// Rp fields, the depth range "(left ~ right)" and an optional background
// field. The dose window writes them, the statistics tab, the dose
// statistics labels and the curve removal read them back.

// The fields of one result line: "Name", "Depth" (left ~ right, units of nm,
// um and A dropped), "Dose", "Cp", "Rp" with their " Unit" keys, and "SD",
// "RSD", "Min", "Max". A field the line does not have is absent. Lines that
// are no results (empty, "Dose Analysis Result", "Results Added >>>") give
// an empty map.
QMap<QString, QString> parseInfoStringToMap(QString info);

// The mean; not a number for an empty list.
double getListAverage(QList<double> values);
// The sample standard deviation (divisor count - 1); not a number for fewer
// than two values.
double getListStandardDeviation(QList<double> values);
// The standard deviation in percent of the mean.
double getListRSD(QList<double> values);

namespace DoseResults {

// "(" + left + unit + " ~ " + right + unit + ")", both with two decimals.
QString boundaryRangeString(double left, double right, const QString& unit);

// True for a line that carries a result, false for the window's notices and
// empty lines.
bool isResultLine(const QString& line);

// One curve's result: the name and a blank, then each part that is given
// (every part but the name ends in its own line end, except the background
// field, which gets one here).
struct ResultParts
{
    QString name;
    QString dose;       // "Dose: … [atoms/cm2]\n"
    QString cp;         // "Cp: … [atoms/cm3]\n"
    QString rp;         // "Rp: … unit\n"
    QString depth;      // "(… ~ …)"
    QString background; // "Background: …"
};
QString resultString(const ResultParts& parts, bool withDose, bool withDepth, bool withBackground);

// The result lines as the fixed-column table of the live dose label: the
// header "Name    Depth            Rp        Cp          Dose", a row of
// units (depthUnit and the units of the longest line) and one row per result
// line, each cell starting at its column unless the cell before it reaches
// past that column. Lines that are no results are left out.
QString doseResultTableString(const QString& resultText, bool withHeader, const QString& depthUnit);

} // namespace DoseResults

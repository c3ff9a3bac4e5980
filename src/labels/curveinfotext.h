#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QStringList>

// The text side of the chart labels: the records that curve info labels take
// from their result texts, the rewrites of those texts for another depth
// unit, and the texts of thickness and junction depth labels. Plain strings
// in, plain strings out, so the rules are tested without a chart.
namespace CurveInfoText {

// The lines of a label text: split at "\n", one empty last piece dropped.
QStringList lines(const QString& text);

// Where the depth range "( … ~ … )" of a result text stands: the first
// parenthesised group that holds "~" (so a "(mirror)" name prefix is never
// taken for it). False when there is none; *open and *close are the indexes
// of its "(" and ")".
bool findRangeGroup(const QString& text, int* open, int* close);

// The range record of one result line: "leftBoundary", "rightBoundary",
// "recordUnit" and "correspondingCurveName". The range is the group that
// findRangeGroup finds; without one the text is in the colon form
// "name: left to right unit".
QJsonObject parseRangeInfoString(const QString& rangeInfo);

// The records each curve info label type keeps in its label data.
QJsonObject rangeAnalysisRecord(const QString& text);
QJsonObject doseAnalysisRecord(const QString& text);
QJsonObject slopeAnalysisRecord(const QString& text);
// The fixed-column dose statistics table; the keys of current are kept when
// its "doseResultsList" is anything but the empty text.
QJsonObject doseStatisticsRecord(const QString& text, const QJsonObject& current);

// The curve names a dose statistics record lists (titles, statistics rows
// and separators left out).
QStringList doseStatisticsCurveNames(const QJsonObject& record);

// The text of a label rewritten for the depth unit toUnit from its record;
// the record is never changed, so rewrites do not drift.
QString rangeAnalysisText_inUnit(const QString& text, const QJsonObject& record, const QString& toUnit);
QString doseAnalysisText_inUnit(const QString& text, const QJsonObject& record, const QString& toUnit);
QString slopeAnalysisText_inUnit(const QString& text, const QJsonObject& record, const QString& toUnit);
QString doseStatisticsText_inUnit(const QJsonObject& record, const QString& toUnit);

// A result text as name, depth and key-value pairs.
QMap<QString, QString> labelInfoMap(const QString& text);

// "123.46nm": the thickness with two decimals more than its integer digits.
QString thicknessText(double thickness, const QString& unit);
// "Xj B-1: 123.457nm\n", and the same with ", @1.000e+18" before the line end.
QString junctionDepthText(const QString& curveName, double junctionDepth, const QString& unit);
QString withConcentration(const QString& text, double concentration);

} // namespace CurveInfoText

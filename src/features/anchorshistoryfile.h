#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The anchors-align history text file of a result package: the chart's axis
// ranges as their inputs show them, then per curve the key pairs recorded
// in the anchors-align rework window. Nothing reads it back.
namespace AnchorsHistoryFile {

struct AxisRanges
{
    QString xMax, yMax, y2Max, xMin, yMin, y2Min;
};

using History = QMap<QString, QMap<double, double>>;

// The file's bytes (UTF-8): CR LF per line, a single LF after the header.
QByteArray bytes(const AxisRanges& ranges, const History& history);

// Writes the file in one go, replacing a previous one. Nothing is written for
// an empty history; false then and when the file cannot be written.
bool write(const QString& fileName, const AxisRanges& ranges, const History& history);

// The placeholder file beside it: exactly "dummy File".
bool writePlaceholder(const QString& fileName);

} // namespace AnchorsHistoryFile

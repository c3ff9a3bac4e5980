#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QVector>

class QCPGraphData;

// The two text files of a TOF-SIMS measurement, read from their lines after
// the first: a spectrum (one curve of intensity against m/z) and a peak
// list (the peak assignments, "assignment" and "centerMassXPos", that are
// placed as labels over that spectrum). A main window and a plot that holds
// only a chart read them alike.
class SpectrumFile
{
public:
    // The rows of three tab-separated fields (channel, m/z, intensity) after
    // the "Channel\tm/z\tIntensity" heading, up to the first empty line.
    static QVector<QCPGraphData> points(const QStringList& lines);
    // The curve a spectrum file gives is named by the file name up to
    // "-spectrum" (the whole name when it has none).
    static QString curveName(const QString& fileName);
    // The rows of at least five fields after the row numbered 1: the m/z of
    // the second field and the assignment of the fifth, its markup turned
    // into super- and subscripts.
    static QJsonArray peakAssignments(const QStringList& lines);
};

/*
 * Turns the lines of a tab-separated spectrum export into curve points and peak labels, and a file
 * name into a curve name, with no state shared between the calls.
 */
#include "files/spectrumfile.h"

#include <QJsonObject>

#include "platform/texthelpers.h"
#include "plot/graphdata.h"

QVector<QCPGraphData> SpectrumFile::points(const QStringList& lines)
{
    QVector<QCPGraphData> points;
    bool headerSeen = false;
    for (const QString& line : lines) {
        // The first empty line ends the table; one ahead of the header leaves the result empty.
        if (line.isEmpty())
            break;
        if (!headerSeen) {
            headerSeen = line.contains(QLatin1String("Channel\tm/z\tIntensity"));
            continue;
        }
        const QStringList fields = line.split(QLatin1Char('\t'));
        // Rows of another width are skipped, while a field that is no number reads as 0.
        if (fields.size() == 3)
            points.append({fields.at(1).toDouble(), fields.at(2).toDouble()});
    }
    return points;
}

QString SpectrumFile::curveName(const QString& fileName)
{
    // "run1-spectrum-2.txt" gives "run1"; a name without the marker keeps its extension.
    const int cut = fileName.indexOf(QLatin1String("-spectrum"));
    return cut >= 0 ? fileName.left(cut) : fileName;
}

QJsonArray SpectrumFile::peakAssignments(const QStringList& lines)
{
    QJsonArray assignments;
    bool started = false;
    for (const QString& line : lines) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (started && fields.size() >= 5) {
            QJsonObject peak;
            peak.insert(QStringLiteral("assignment"), convertMarkupToSuperSubscript(fields.at(4)));
            peak.insert(QStringLiteral("centerMassXPos"), fields.at(1).toDouble());
            assignments.append(peak);
        }
        // Splitting an empty line still yields one field, so first() has something to read.
        if (fields.first() == QLatin1String("1"))
            started = true;
    }
    return assignments;
}

#pragma once

#include <QList>
#include <QMap>
#include <QString>

class OffsetCurve;
class QCPGraph;

// Keeps the offset curves of the opened files. (least form): it records which
// curves came from which file and the largest x position of each file, so
// the offset and toggle windows have what they work on; the offset curves
// themselves come with their subsystem.
class OffsetCurveManager
{
public:
    OffsetCurveManager() = default;

    void addOpenedCurves(const QList<QCPGraph*>& graphs, const QList<QString>& fileNames);
    // The file each opened curve came from, by curve name.
    QMap<QString, QString> fileOfCurve;
    // Null: this form keeps no offset curves.
    OffsetCurve* getOffsetCurve(QString curveName) const;
    // The largest x position recorded for a file, in the chart's depth unit.
    void setMaxXPosOfFile(const QString& fileName, double x);
    double maxXPosOfFile(const QString& fileName) const;
    // A depth-unit change: every recorded x position scales by the factor.
    void xUnitTransformation(double factor);

private:
    QMap<QString, double> m_maxXPosOfFile;
};

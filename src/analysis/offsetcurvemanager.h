#pragma once

#include <QList>
#include <QMap>
#include <QString>

class OffsetCurve;
class QCPGraph;

// Keeps the offset curves of the opened files. Least form: it records which
// curves came from which file, so the offset and toggle windows have what
// they work on; the offset curves themselves come with their subsystem.
class OffsetCurveManager
{
public:
    OffsetCurveManager() = default;

    void addOpenedCurves(const QList<QCPGraph*>& graphs, const QList<QString>& fileNames);
    // The file each opened curve came from, by curve name.
    QMap<QString, QString> fileOfCurve;
    // Null: this form keeps no offset curves.
    OffsetCurve* getOffsetCurve(QString curveName) const;
    void xUnitTransformation(double factor);
};

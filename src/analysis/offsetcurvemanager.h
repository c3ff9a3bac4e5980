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
    virtual ~OffsetCurveManager() = default;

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

    // What the chart's drags ask of the offset curves (least form): with no
    // offset curves kept, every curve counts as checked and a drag moves none.
    virtual bool isOffsetCurveSelected(QString curveName) const;
    virtual void renewSingleOffsetCurve_byMouseDragging(QString curveName);
    virtual void renewAllOffsetCurves_byMouseDragging();

private:
    QMap<QString, double> m_maxXPosOfFile;
};

#include "analysis/offsetcurvemanager.h"

#include "plot/chartwidget.h"

void OffsetCurveManager::addOpenedCurves(const QList<QCPGraph*>& graphs,
                                         const QList<QString>& fileNames)
{
    // A shorter name list leaves the rest of the curves without a file.
    for (int i = 0; i < graphs.size(); ++i) {
        if (graphs.at(i))
            fileOfCurve.insert(graphs.at(i)->name(), fileNames.value(i));
    }
}

OffsetCurve* OffsetCurveManager::getOffsetCurve(QString) const
{
    return nullptr;
}

void OffsetCurveManager::setMaxXPosOfFile(const QString& fileName, double x)
{
    m_maxXPosOfFile.insert(fileName, x);
}

double OffsetCurveManager::maxXPosOfFile(const QString& fileName) const
{
    return m_maxXPosOfFile.value(fileName, 0);
}

// (least form): no offset curves are kept yet, only the files' positions.
void OffsetCurveManager::xUnitTransformation(double factor)
{
    for (double& x : m_maxXPosOfFile)
        x *= factor;
}

// (least form) until the offset curves land.
bool OffsetCurveManager::isOffsetCurveSelected(QString) const
{
    return true;
}

void OffsetCurveManager::renewSingleOffsetCurve_byMouseDragging(QString) {}

void OffsetCurveManager::renewAllOffsetCurves_byMouseDragging() {}

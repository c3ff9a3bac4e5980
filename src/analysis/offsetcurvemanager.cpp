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

void OffsetCurveManager::xUnitTransformation(double) {}

// (least form) until the offset curves land.
bool OffsetCurveManager::isOffsetCurveSelected(QString) const
{
    return true;
}

void OffsetCurveManager::renewSingleOffsetCurve_byMouseDragging(QString) {}

void OffsetCurveManager::renewAllOffsetCurves_byMouseDragging() {}

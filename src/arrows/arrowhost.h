#pragma once

#include <QString>
#include <QVector>
#include <cmath>

#include "numerics/curveview.h"

class QCPAxis;
class QCustomPlot;

// One curve as the arrow optimisations see it: its points (with the log
// modes of its axes) and the axes themselves, which a moved arrow end takes
// over. The axes are only handed on, never used.
struct ArrowCurve
{
    bool found = false;
    CurveView view;
    QCPAxis* keyAxis = nullptr;
    QCPAxis* valueAxis = nullptr;
    // The values as the value axis compares them (log10 on a logarithmic
    // one), one per point, where a cache has them; null: taken as needed.
    const QVector<double>* levels = nullptr;

    double level(int i) const
    {
        return levels ? (*levels)[i] : view.yLog ? std::log10(view.value(i)) : view.value(i);
    }
};

// What the arrow optimisations and list filters need of the main window:
// its curves by name, the chart whose arrow items they take off when they
// delete arrows, and the warning box. ChartArrowCurves finds them on the
// main window's chart; ArrowCurveTable holds curves as plain vectors.
class ArrowHost
{
public:
    virtual ~ArrowHost() = default;

    // The curve of that name; `found` is false when there is none. Its view
    // stays valid while the curve is unchanged.
    virtual ArrowCurve findCurve(const QString& name) const = 0;
    // May be null: deleted arrows then ask their items' own charts.
    virtual QCustomPlot* plot() const = 0;
    virtual void warn(const QString& msg, const QString& title) = 0;
};

/*
 * Sets up axes and a selected curve on a workbench's plot, and tears its windows down.
 */
#include "support/markerfixtures.h"

#include <QCoreApplication>
#include <QWidget>

#include "app/vorlixworkbench.h"
#include "support/chartfixtures.h"

void useProfileAxes(VorlixWorkbench* wb)
{
    QCustomPlot* plot = wb->getCustomPlot();
    plot->xAxis->setScaleType(QCPAxis::stLinear);
    plot->xAxis->setRange(0, 1000);
    // A logarithmic axis needs a range that stays on one side of zero.
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis->setRange(1e15, 1e21);
}

QCPGraph* addSelectedCurve(VorlixWorkbench* wb, const QString& name, const QVector<double>& keys,
                           const QVector<double>& values, const QColor& color)
{
    QCPGraph* curve = addCurve(wb, name, keys, values, color);
    curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
    return curve;
}

void closeWindow(QWidget* frame)
{
    if (frame)
        frame->close();
    // A deferred deletion waits for an event loop; this delivers those pending for every object
    // before returning.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

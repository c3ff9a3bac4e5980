/*
 * Looks names up in the curve store before handing the curves to showOnly, and draws panel lines
 * with a queued replot.
 */
#include "rework/reworkhost.h"

#include "chart/curvestore.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"

ReworkHost::ReworkHost(QObject* parent) : QObject(parent) {}

void ReworkHost::showOnlyNamed(const QStringList& names)
{
    // Unknown names are skipped; if none match, showOnly gets an empty list.
    QList<QCPGraph*> found;
    for (const QString& name : names)
        if (QCPGraph* curve = curves().find(name))
            found << curve;
    showOnly(found);
}

QCPGraph* drawPanelLine(ReworkHost& host, QCPGraph* line, double pos, const QString& lineType,
                        const QColor& color)
{
    QCPGraph* made = host.lines().createPanelLine(line, pos, lineType, color);
    host.plot()->replot(QCustomPlot::rpQueuedReplot);
    return made;
}

#include "chart/curveattributestore.h"
#include "support/chartfixtures.h"

#include <QCoreApplication>
#include <QPoint>
#include <QRectF>
#include <QTest>
#include <QWidget>

#include "app/vorlixworkbench.h"
#include "labels/label.h"
#include "labels/labelmanager.h"
#include "plot/graphdata.h"

QCPGraph* addCurve(VorlixWorkbench* wb, const QString& name, const QVector<double>& keys,
                   const QVector<double>& values, const QColor& color)
{
    QCPGraph* graph = wb->addGraph();
    graph->setName(name);
    setGraphData(graph, keys, values);
    if (color.isValid()) {
        graph->setPen(QPen(color, 1));
        wb->curveAttributes()->edit(graph).color = color;
    }
    return graph;
}

void useProfileAxes(VorlixWorkbench* wb)
{
    useProfileAxes(wb->getCustomPlot());
}

void useProfileAxes(QCustomPlot* plot)
{
    plot->xAxis->setScaleType(QCPAxis::stLinear);
    plot->xAxis->setRange(0, 1000);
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

QCPGraph* addImplantProfile(VorlixWorkbench* wb, const QString& name, double scale, const QColor& color)
{
    useProfileAxes(wb);
    wb->getCustomPlot()->yAxis->setLabel(QStringLiteral("Concentration (atoms/cm3)"));
    return addSelectedCurve(wb, name, {10, 20, 30, 40, 50},
                            {1e18 * scale, 2e18 * scale, 3e18 * scale, 4e18 * scale, 5e18 * scale}, color);
}

void closeAndDelete(QWidget* frame)
{
    if (frame)
        frame->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList curveNames(VorlixWorkbench* wb)
{
    QStringList names;
    for (QCPGraph* graph : wb->getAllCurves())
        names << graph->name();
    return names;
}

QStringList graphNames(VorlixWorkbench* wb)
{
    QStringList names;
    for (QCPGraph* graph : wb->plotGraphs())
        names << graph->name();
    return names;
}

QString pointsOf(QCPGraph* graph)
{
    QStringList points;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        points << QString::number(it->key) + QLatin1Char(':') + QString::number(it->value);
    return points.join(QLatin1Char(' '));
}

QVector<double> keysOf(const QCPGraph* graph)
{
    QVector<double> keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys.append(it->key);
    return keys;
}

QVector<double> valuesOf(const QCPGraph* graph)
{
    QVector<double> values;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        values.append(it->value);
    return values;
}

QStringList stackNotes(VorlixWorkbench* wb)
{
    QStringList result;
    for (int i = 0; i < wb->undo.history.count(); ++i)
        result << wb->extract_z_stack_state_info(wb->undo.history.at(i).curves.firstKey());
    return result;
}

bool showForClicks(VorlixWorkbench* wb)
{
    wb->resize(1200, 800);
    wb->show();
    return QTest::qWaitForWindowExposed(wb);
}

bool activateForKeys(VorlixWorkbench* wb)
{
    wb->show();
    wb->activateWindow();
    return QTest::qWaitForWindowActive(wb);
}

void selectWhole(QCPGraph* graph)
{
    graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
}

QPoint labelCentre(Label* label)
{
    QRectF box;
    for (QCPAbstractItem* item : label->items())
        for (QCPItemAnchor* anchor : item->anchors())
            box |= QRectF(anchor->pixelPosition(), QSizeF(1, 1));
    return box.center().toPoint();
}

QStringList labelTexts(VorlixWorkbench* wb)
{
    QStringList texts;
    if (LabelManager* labels = wb->getLabelManager())
        for (Label* label : labels->getLabels())
            texts << label->getLabelInfo();
    return texts;
}

// Least form of the split line, the red data point and the
// reference-interval lines: what the split, merge and background
// adjustment need of the chart interaction.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "plot/tessalineplot.h"

namespace {
const QString splitLineName = QStringLiteral("`Vertical");
const QColor referenceIntervalColor(255, 102, 0);

void placeVertical(QCPGraph* line, double x)
{
    const QCPRange y = line->valueAxis()->range();
    // Both points share the key; set as they stand so that neither replaces the other.
    line->data()->set(QVector<QCPGraphData>{{x, y.lower}, {x, y.upper}}, true);
}

// The newest graph named as the split line is the live line.
QCPGraph* newestSplitLine(const QList<QCPGraph*>& graphs)
{
    QCPGraph* found = nullptr;
    for (QCPGraph* graph : graphs)
        if (graph->name() == splitLineName)
            found = graph;
    return found;
}
} // namespace

QCPGraph* VorlixWorkbench::splitLineGraph()
{
    if (!ui->checkBox_LinePos->isChecked())
        return nullptr;
    return newestSplitLine(plotGraphs());
}

double VorlixWorkbench::splitFieldPosition()
{
    const QString text = ui->lineEdit_Xaxis_Pos->text();
    double x = 0;
    if (!splitPositionText.isEmpty() && text == splitPositionText) {
        x = splitPositionExact;
    } else {
        bool ok = false;
        x = QLocale::c().toDouble(text.trimmed(), &ok);
        if (!ok)
            x = 0;
    }
    return isXlogMode() ? std::pow(10.0, x) : x;
}

void VorlixWorkbench::on_checkBox_LinePos_clicked(bool checked)
{
    QCustomPlot* plot = ui->customPlot;
    if (checked) {
        QCPGraph* line = plot->addGraph(plot->xAxis, plot->yAxis);
        line->setName(splitLineName);
        if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(line))
            plot->legend->removeItem(item);
        line->setPen(QPen(QColor(255, 0, 0), 1, Qt::DashLine));
        line->selectionDecorator()->setPen(QPen(QColor(255, 0, 0), 1));
        const QCPRange x = plot->xAxis->range();
        const double centre = isXlogMode() ? (std::log10(x.lower) + std::log10(x.upper)) / 2
                                           : (x.lower + x.upper) / 2;
        ui->lineEdit_Xaxis_Pos->setText(QString::number(centre, 'g', 6));
        splitPositionText = ui->lineEdit_Xaxis_Pos->text();
        splitPositionExact = centre;
        placeVertical(line, splitFieldPosition());
        ui->lineEdit_Xaxis_Pos->show();
        ui->pushButton_Get_point->show();
    } else {
        // The check box is already off here: find the line by name.
        deleteGraph(newestSplitLine(plotGraphs()));
        if (mathSelectedGraphs().isEmpty()) {
            currentMode = 0;
            legendClickedGraph = getLegendFirstGraph();
        }
        ui->lineEdit_Xaxis_Pos->hide();
        ui->pushButton_Get_point->hide();
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::on_lineEdit_Xaxis_Pos_editingFinished()
{
    if (QCPGraph* line = splitLineGraph())
        placeVertical(line, splitFieldPosition());
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::duplicateSplitLine()
{
    QCPGraph* line = splitLineGraph();
    if (!line || line->data()->isEmpty())
        return;
    const double s = line->data()->constBegin()->key;
    createReferenceLine(s, QStringLiteral("vertical"), QColor(0, 204, 255));
    // The split line is made anew so that it is drawn above the copy.
    ui->checkBox_LinePos->setChecked(false);
    on_checkBox_LinePos_clicked(false);
    ui->checkBox_LinePos->setChecked(true);
    on_checkBox_LinePos_clicked(true);
    ui->lineEdit_Xaxis_Pos->setText(QString::number(isXlogMode() ? std::log10(s) : s, 'g', 6));
    splitPositionText = ui->lineEdit_Xaxis_Pos->text();
    splitPositionExact = isXlogMode() ? std::log10(s) : s;
    placeVertical(splitLineGraph(), s);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::on_pushButton_Get_point_clicked()
{
    if (mathSelectedGraphs().isEmpty() || !legendClickedGraph || !legendClickedGraph->selected())
        return;
    mPointEntry(legendClickedGraph, splitFieldPosition());
}

void VorlixWorkbench::mPointEntry(QCPGraph* graph, double x)
{
    if (!graph || isReferenceLine(graph->name()))
        return;
    const auto point = graph->data()->findBegin(x, false);
    if (point == graph->data()->constEnd())
        return;
    currentMode = 3;
    ui->groupBox_math_operation->setEnabled(false);
    mPointTracer->setGraph(graph);
    mPointTracer->setInterpolating(false);
    mPointTracer->setGraphKey(point->key);
    mPointTracer->setVisible(true);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::on_checkBox_BG_reference_interval_toggled(bool checked)
{
    QCustomPlot* plot = ui->customPlot;
    if (checked) {
        if (adjustReferenceintervalLineLeft)
            return;
        const QCPRange x = plot->xAxis->range();
        double left = adjustReferenceintervalLineLeftPos;
        if (left <= x.lower || x.upper <= left)
            left = (x.center() + x.lower) / 2;
        double right = adjustReferenceintervalLineRightPos;
        if (right <= x.lower || x.upper <= right)
            right = (x.upper + x.center()) / 2;
        adjustReferenceintervalLineLeft =
            createReferenceLine(left, QStringLiteral("vertical"), referenceIntervalColor);
        adjustReferenceintervalLineRight =
            createReferenceLine(right, QStringLiteral("vertical"), referenceIntervalColor);
        QCPGraph* g = legendClickedGraph;
        if (g && (g->valueAxis() == plot->yAxis || g->valueAxis() == plot->yAxis2)) {
            const bool y2 = g->valueAxis() == plot->yAxis2;
            const QCPRange y = g->valueAxis()->range();
            const double centre = y2 ? get_center_of_yAxis2() : get_center_of_yAxis();
            double level = std::pow(10.0, (std::log10(y.upper) + std::log10(centre)) / 2);
            if (!std::isfinite(level))
                level = centre;
            adjustReferenceintervalLineHorizon = createReferenceLine(
                level, y2 ? QStringLiteral("horizonY2") : QStringLiteral("horizon"),
                referenceIntervalColor);
        }
        for (QCPGraph* line : {adjustReferenceintervalLineLeft, adjustReferenceintervalLineRight,
                               adjustReferenceintervalLineHorizon})
            if (line)
                unRemovableReferenceLineList->append(line);
    } else {
        if (adjustReferenceintervalLineLeft)
            adjustReferenceintervalLineLeftPos =
                adjustReferenceintervalLineLeft->data()->constBegin()->key;
        if (adjustReferenceintervalLineRight)
            adjustReferenceintervalLineRightPos =
                adjustReferenceintervalLineRight->data()->constBegin()->key;
        for (QPointer<QCPGraph>* line : {&adjustReferenceintervalLineLeft, &adjustReferenceintervalLineRight,
                                &adjustReferenceintervalLineHorizon}) {
            if (*line)
                deleteUnRemovable_ReferenceLine(*line);
            *line = nullptr;
        }
    }
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::deleteUnRemovable_ReferenceLine(QCPGraph* line)
{
    if (!line)
        return;
    unRemovableReferenceLineList->removeAll(line);
    verticalReferenceLines.removeAll(line);
    horizonReferenceLines.removeAll(line);
    deleteGraph(line);
}

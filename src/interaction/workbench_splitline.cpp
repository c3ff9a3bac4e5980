// The split line with its position field and its copy, the lines of the
// rework panels and the anti-negative band.
#include "app/vorlixworkbench.h"

#include <QAction>
#include <QDebug>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelinerules.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"

// The field holds log10 x on a logarithmic x axis; the text the program
// wrote stands for the exact value behind its 6 digits.
void VorlixWorkbench::writeSplitField(double x)
{
    const double value = ReferenceLineRules::splitFieldValue(x, isXlogMode());
    ui->lineEdit_Xaxis_Pos->setText(ReferenceLineRules::splitFieldText(value));
    referenceLines()->splitFieldWrittenText = ui->lineEdit_Xaxis_Pos->text();
    referenceLines()->splitFieldWrittenValue = value;
}

double VorlixWorkbench::splitFieldPosition()
{
    const QString text = ui->lineEdit_Xaxis_Pos->text();
    const ReferenceLineSet* set = referenceLines();
    if (!set->splitFieldWrittenText.isEmpty() && text == set->splitFieldWrittenText)
        return isXlogMode() ? std::pow(10.0, set->splitFieldWrittenValue) : set->splitFieldWrittenValue;
    return ReferenceLineRules::splitLineX(text, isXlogMode());
}

void VorlixWorkbench::on_checkBox_LinePos_clicked(bool checked)
{
    if (checked) {
        // A second check keeps the one split line instead of leaving an
        // orphan on the chart.
        if (!referenceLines()->splitLine()) {
            const QCPRange x = ui->customPlot->xAxis->range();
            writeSplitField(ReferenceLineRules::axisCentre(x.lower, x.upper, isXlogMode()));
            referenceLines()->showSplitLine(splitFieldPosition());
        }
        drawCross_Line();
        ui->lineEdit_Xaxis_Pos->show();
        ui->pushButton_Get_point->show();
        ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
    } else {
        deleteCross_Line();
        ui->lineEdit_Xaxis_Pos->hide();
        ui->pushButton_Get_point->hide();
    }
}

void VorlixWorkbench::uncheckSplitLine()
{
    if (!ui->checkBox_LinePos->isChecked())
        return;
    ui->checkBox_LinePos->setChecked(false);
    on_checkBox_LinePos_clicked(false);
}

void VorlixWorkbench::drawCross_Line()
{
    if (ui->checkBox_LinePos->isChecked())
        referenceLines()->placeSplitLine(splitFieldPosition());
}

void VorlixWorkbench::on_lineEdit_Xaxis_Pos_editingFinished()
{
    drawCross_Line();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::stretchCross_Line()
{
    QCPGraph* line = referenceLines()->splitLine();
    if (!ui->checkBox_LinePos->isChecked() || !line || line->data()->isEmpty())
        return;
    referenceLines()->stretchSplitLine();
    // A dragged split line shows its new place in the field.
    writeSplitField(line->data()->constBegin()->key);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::deleteCross_Line()
{
    referenceLines()->removeSplitLine();
    if (ui->customPlot->selectedGraphs().isEmpty()) {
        interaction()->currentMode = InteractionState::mWindow;
        resetLegendClickedGraph();
    }
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::duplicateSplitLine()
{
    QCPGraph* line = referenceLines()->splitLine();
    if (!ui->checkBox_LinePos->isChecked() || !line || line->data()->isEmpty())
        return;
    const double s = line->data()->constBegin()->key;
    createReferenceLine(s, QStringLiteral("vertical"), QColor(0, 204, 255));
    // The split line is made anew so that it is drawn above the copy.
    ui->checkBox_LinePos->setChecked(false);
    on_checkBox_LinePos_clicked(false);
    ui->checkBox_LinePos->setChecked(true);
    on_checkBox_LinePos_clicked(true);
    referenceLines()->placeSplitLine(s);
    stretchCross_Line();
}

QCPGraph* VorlixWorkbench::createSplitLine(QCPGraph* splitLine, double pos, QString lineType, QColor color)
{
    QCPGraph* line = referenceLines()->createPanelLine(splitLine, pos, lineType, color);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
    return line;
}

void VorlixWorkbench::on_actionAnti_Negtive_mode_toggled(bool checked)
{
    if (checked) {
        referenceLines()->showAntiNegtiveBand();
    } else {
        // The start makes the Up line the legend-clicked curve when the
        // chart holds nothing else: never keep a pointer to a removed line.
        const bool clickedBand = legendClickedGraph
                                 && (legendClickedGraph == referenceLines()->antiNegtiveLineUp()
                                     || legendClickedGraph == referenceLines()->antiNegtiveLineDown());
        referenceLines()->removeAntiNegtiveBand();
        if (clickedBand)
            resetLegendClickedGraph();
    }
    replot();
}

void VorlixWorkbench::stretchAnti_Negtive_Line()
{
    if (!ui->actionAnti_Negtive_mode->isChecked())
        return;
    referenceLines()->stretchAntiNegtiveBand();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

bool VorlixWorkbench::isAnyCurveNegtive(QList<QSharedPointer<QCPGraphDataContainer>>* dataMaps,
                                        QList<QString>* names)
{
    if (!dataMaps || !names)
        return false;
    QVector<double> firstKeys;
    QVector<bool> reference;
    for (int i = 0; i < dataMaps->size(); ++i) {
        const QSharedPointer<QCPGraphDataContainer>& data = dataMaps->at(i);
        firstKeys.append(data && !data->isEmpty() ? data->constBegin()->key : std::nan(""));
        reference.append(isReferenceLine(names->value(i)));
    }
    return ReferenceLineRules::anyCurveStartsNegative(firstKeys, reference);
}

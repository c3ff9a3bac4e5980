// The tail of the constructor that every edition runs after its edition
// block: the arrow preview, the fonts, the tool-bar entry and the window flag.
#include "app/vorlixworkbench.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "plot/tessalineplot.h"

void VorlixWorkbench::createArrowPreview()
{
    // Placed outside every shown range until an arrow is drawn with key A.
    TessalinePlot* plot = ui->customPlot;
    arrowPreviewItem = new QCPItemCurve(plot);
    // The chart keeps and deletes it, but it is none of the user's items.
    plot->addOwnItem(arrowPreviewItem);
    arrowPreviewItem->setHead(QCPLineEnding(QCPLineEnding::esLineArrow, 8, 4 * std::sqrt(3.0), false));
    arrowPreviewItem->setVisible(false);
    arrowPreviewItem->setSelectable(false);
    arrowPreviewItem->start->setCoords(100, 1e21);
    arrowPreviewItem->startDir->setCoords(100, 1e21);
    arrowPreviewItem->endDir->setCoords(100, 1e21);
    arrowPreviewItem->end->setCoords(500, 1e21);
}

void VorlixWorkbench::applyFonts()
{
    QApplication::setFont(QFont(appFontFamily, appFontSize));
    const QFont axisLabelFont(axisLabelFontFamily, axisLabelFontSize_Small);
    const QFont tickLabelFont(tickLabelFontFamily, tickLabelFontSize_Small);
    QCustomPlot* plot = ui->customPlot;
    QList<QCPAxis*> axes = {plot->xAxis, plot->yAxis, plot->yAxis2};
    if (yAxis3)
        axes.append(yAxis3);
    for (QCPAxis* axis : axes)
        axis->setLabelFont(axisLabelFont);
    for (QCPAxis* axis : axes)
        axis->setTickLabelFont(tickLabelFont);
    const QFont widgetFont(widgetFontFamily, widgetFontSize);
    const QList<QWidget*> widgets = {
        ui->lineEdit_curve_count,  ui->lineEdit_curveDescription, ui->lineEdit_curveAvgValue,
        ui->lineEdit_curve_max_x,  ui->lineEdit_curve_max_y,      ui->lineEdit_curve_max_y2,
        ui->lineEdit_curve_min_x,  ui->lineEdit_curve_min_y,      ui->lineEdit_curve_min_y2,
        ui->lineEdit_curve_MinMax, ui->lineEdit_Xaxis_max,        ui->lineEdit_Xaxis_min,
        ui->lineEdit_Yaxis_max,    ui->lineEdit_Yaxis_min,        ui->lineEdit_Y2axis_max,
        ui->lineEdit_Y2axis_min,   ui->lineEdit_Xaxis_Pos,        ui->doubleSpinBox_Param_1,
        ui->doubleSpinBox_Param_2, ui->doubleSpinBox_Param_3,     ui->doubleSpinBox_Param_4,
        ui->spinBox_BGlayer,       ui->statusBar};
    for (QWidget* widget : widgets)
        widget->setFont(widgetFont);
}

void VorlixWorkbench::addToolBarEntries()
{
    tofSimsToolBarAction = ui->mainToolBar->addAction(QStringLiteral("TOF-SIMS"));
    connect(tofSimsToolBarAction, &QAction::triggered, this,
            &VorlixWorkbench::on_actionTOF_SIMS_AnalysisWindow_triggered);
    ui->toolBar->hide();
}

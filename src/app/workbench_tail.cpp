// The tail of the constructor that every edition runs after its edition
// block: the arrow preview, the fonts, the tool-bar entry and the window flag.
#include "app/workbenchconstruction.h"

#include "app/vorlixworkbench.h"

#include <QApplication>
#include <QLineEdit>
#include <QSpinBox>
#include <QStatusBar>
#include <QToolBar>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "plot/tessalineplot.h"

// Builds one curve item that is kept for the window's lifetime in arrowPreviewItem. It is
// registered as an own item of the plot before it is styled, so it does not pass for an arrow of
// the user.
void WorkbenchConstruction::createArrowPreview(VorlixWorkbench& w)
{
    // Placed outside every shown range until an arrow is drawn with key A.
    TessalinePlot* plot = w.ui->customPlot;
    w.arrowPreviewItem = new QCPItemCurve(plot);
    // The chart keeps and deletes it, but it is none of the user's items.
    plot->addOwnItem(w.arrowPreviewItem);
    // The head is 8 wide and 4 * sqrt(3), about 6.93, long. That is the height of an equilateral
    // triangle with side 8, so the tip has three equal sides.
    w.arrowPreviewItem->setHead(QCPLineEnding(QCPLineEnding::esLineArrow, 8, 4 * std::sqrt(3.0), false));
    w.arrowPreviewItem->setVisible(false);
    w.arrowPreviewItem->setSelectable(false);
    // Start and both direction points coincide, which makes the curve a straight line to its end:
    // it runs level from key 100 to key 500 at value 1e21.
    w.arrowPreviewItem->start->setCoords(100, 1e21);
    w.arrowPreviewItem->startDir->setCoords(100, 1e21);
    w.arrowPreviewItem->endDir->setCoords(100, 1e21);
    w.arrowPreviewItem->end->setCoords(500, 1e21);
}

void WorkbenchConstruction::applyFonts(VorlixWorkbench& w)
{
    // The application font is only the default. The chart axes and the listed widgets get explicit
    // fonts below, and these take precedence over it.
    QApplication::setFont(QFont(appFontFamily, appFontSize));
    const QFont axisLabelFont(axisLabelFontFamily, axisLabelFontSize_Small);
    const QFont tickLabelFont(tickLabelFontFamily, tickLabelFontSize_Small);
    QCustomPlot* plot = w.ui->customPlot;
    // These three axes are there in every plot, while the third axis may be null and is appended
    // only after a check; the loops below dereference each entry unchecked.
    QList<QCPAxis*> axes = {plot->xAxis, plot->yAxis, plot->yAxis2};
    if (w.chartAxes().thirdAxis())
        axes.append(w.chartAxes().thirdAxis());
    for (QCPAxis* axis : axes)
        axis->setLabelFont(axisLabelFont);
    for (QCPAxis* axis : axes)
        axis->setTickLabelFont(tickLabelFont);
    const QFont widgetFont(widgetFontFamily, widgetFontSize);
    const QList<QWidget*> widgets = {
        w.ui->lineEdit_curve_count,  w.ui->lineEdit_curveDescription, w.ui->lineEdit_curveAvgValue,
        w.ui->lineEdit_curve_max_x,  w.ui->lineEdit_curve_max_y,      w.ui->lineEdit_curve_max_y2,
        w.ui->lineEdit_curve_min_x,  w.ui->lineEdit_curve_min_y,      w.ui->lineEdit_curve_min_y2,
        w.ui->lineEdit_curve_MinMax, w.ui->lineEdit_Xaxis_max,        w.ui->lineEdit_Xaxis_min,
        w.ui->lineEdit_Yaxis_max,    w.ui->lineEdit_Yaxis_min,        w.ui->lineEdit_Y2axis_max,
        w.ui->lineEdit_Y2axis_min,   w.ui->lineEdit_Xaxis_Pos,        w.ui->doubleSpinBox_Param_1,
        w.ui->doubleSpinBox_Param_2, w.ui->doubleSpinBox_Param_3,     w.ui->doubleSpinBox_Param_4,
        w.ui->spinBox_BGlayer,       w.ui->statusBar};
    for (QWidget* widget : widgets)
        widget->setFont(widgetFont);
}

void WorkbenchConstruction::addToolBarEntries(VorlixWorkbench& w)
{
    w.tofSimsToolBarAction = w.ui->mainToolBar->addAction(QStringLiteral("TOF-SIMS"));
    // The tool-bar entry runs the window's own opener slot, so both ways in share one path. The
    // window pointer that the slot returns is dropped by the signal.
    QObject::connect(w.tofSimsToolBarAction, &QAction::triggered, &w,
            &VorlixWorkbench::on_actionTOF_SIMS_AnalysisWindow_triggered);
    w.ui->toolBar->hide();
}

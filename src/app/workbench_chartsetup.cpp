// The constructor's chart steps in their fixed order: the axes and legend set
// up by the axes, the tracers and the wiring of the chart's signals to the
// main window, the start modes, the third axis and the units.
#include "app/vorlixworkbench.h"

#include <QCoreApplication>

#include "app/ui_vorlixworkbench.h"
#include "chart/axisunits.h"
#include "chart/chartaxes.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"

namespace {
QCPItemTracer* makeTracer(TessalinePlot* plot, const QPen& pen, const QBrush& brush, double size)
{
    auto* tracer = new QCPItemTracer(plot);
    // The program's own item: item walks and clears never meet it.
    plot->addOwnItem(tracer);
    tracer->setStyle(QCPItemTracer::tsCircle);
    tracer->setPen(pen);
    tracer->setBrush(brush);
    tracer->setSelectedPen(pen);
    tracer->setSelectedBrush(brush);
    tracer->setSize(size);
    tracer->setLayer(QStringLiteral("TopLayer"));
    tracer->setVisible(false);
    return tracer;
}
} // namespace

void VorlixWorkbench::configureChart()
{
    ui->customPlot->setUserCharacter(userCharacter);
    m_chartAxes->setUpChart(font());
}

void VorlixWorkbench::createTracers()
{
    TessalinePlot* plot = ui->customPlot;
    mPointTracer = makeTracer(plot, QPen(Qt::red), QBrush(Qt::red), 7);
    mPointTracer->setSelectable(false);
    const QPen ring(QBrush(QColor(255, 255, 255, 255)), 2, Qt::SolidLine, Qt::SquareCap,
                    Qt::BevelJoin);
    infoPointTracer = makeTracer(plot, ring, QBrush(QColor(255, 0, 0, 20)), 9);
}

void VorlixWorkbench::styleParameterSliders()
{
    for (QSlider* slider : {ui->horizontalSlider_Param_1, ui->horizontalSlider_Param_2,
                            ui->horizontalSlider_Param_3, ui->horizontalSlider_Param_4})
        slider->setStyleSheet(QStringLiteral("QSlider:focus { border: 1px solid red; }"));
}

void VorlixWorkbench::connectChartSignalsFirst()
{
    QCustomPlot* plot = ui->customPlot;
    connect(plot, SIGNAL(selectionChangedByUser()), this, SLOT(selectionChanged()));
    connect(plot, SIGNAL(itemClick(QCPAbstractItem*, QMouseEvent*)), this,
            SLOT(itemClick(QCPAbstractItem*, QMouseEvent*)));
    connect(plot, SIGNAL(itemDoubleClick(QCPAbstractItem*, QMouseEvent*)), this,
            SLOT(itemDoubleClick(QCPAbstractItem*, QMouseEvent*)));
    connect(plot, SIGNAL(mousePress(QMouseEvent*)), this, SLOT(mousePress(QMouseEvent*)));
    connect(plot, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(mouseMove(QMouseEvent*)));
    connect(plot, SIGNAL(mouseRelease(QMouseEvent*)), this, SLOT(mouseRelease(QMouseEvent*)));
    connect(plot, SIGNAL(mouseWheel(QWheelEvent*)), this, SLOT(mouseWheel(QWheelEvent*)));
    connect(plot, SIGNAL(plottableClick(QCPAbstractPlottable*, int, QMouseEvent*)), this,
            SLOT(plottableClick(QCPAbstractPlottable*, int, QMouseEvent*)));
    connect(plot, SIGNAL(plottableDoubleClick(QCPAbstractPlottable*, int, QMouseEvent*)), this,
            SLOT(plottableDoubleClick(QCPAbstractPlottable*, int, QMouseEvent*)));
    connect(plot, SIGNAL(legendClick(QCPLegend*, QCPAbstractLegendItem*, QMouseEvent*)), this,
            SLOT(legendSelectionChanged(QCPLegend*, QCPAbstractLegendItem*, QMouseEvent*)));
}

void VorlixWorkbench::freeLegendPlacement()
{
    QCPLayoutInset* inset = ui->customPlot->axisRect()->insetLayout();
    inset->setInsetPlacement(0, QCPLayoutInset::ipFree);
    // The legend takes the size of its entries at every layout, so it starts
    // with none.
    inset->setInsetRect(0, QRectF(inset->insetRect(0).topLeft(), QSizeF(0, 0)));
    connect(ui->customPlot, &QCustomPlot::afterLayout, this, &VorlixWorkbench::fitLegendToEntries);
}

void VorlixWorkbench::connectChartSignalsSecond()
{
    QCustomPlot* plot = ui->customPlot;
    connect(plot, SIGNAL(mouseMove(QMouseEvent*)), this, SLOT(mouseMoveSignal(QMouseEvent*)));
    connect(plot, SIGNAL(mousePress(QMouseEvent*)), this, SLOT(mousePressSignal(QMouseEvent*)));
    connect(plot, SIGNAL(mouseRelease(QMouseEvent*)), this,
            SLOT(mouseReleaseSignal(QMouseEvent*)));
    connect(plot, SIGNAL(beforeReplot()), this, SLOT(beforeReplot()));
}

void VorlixWorkbench::finishChartSetup()
{
    QCustomPlot* plot = ui->customPlot;
    connect(plot, SIGNAL(legendClick(QCPLegend*, QCPAbstractLegendItem*, QMouseEvent*)), this,
            SLOT(legendClickedRecord_forAdjustBG_BRFORE(QCPLegend*, QCPAbstractLegendItem*,
                                                        QMouseEvent*)));
    connect(plot, SIGNAL(legendClick(QCPLegend*, QCPAbstractLegendItem*, QMouseEvent*)), this,
            SLOT(legendClick(QCPLegend*, QCPAbstractLegendItem*, QMouseEvent*)));
    connect(plot, SIGNAL(legendClick(QCPLegend*, QCPAbstractLegendItem*, QMouseEvent*)), this,
            SLOT(legendClickedRecord_forAdjustBG(QCPLegend*, QCPAbstractLegendItem*,
                                                 QMouseEvent*)));
    setLegendTopLeft(QPointF(0.9, 0.1));
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot, SIGNAL(customContextMenuRequested(QPoint)), this,
            SLOT(contextMenuRequest(QPoint)));
    plot->setNoAntialiasingOnDrag(true);
    plot->setNotAntialiasedElements(QCP::aePlottables | QCP::aeScatters);
    interaction()->currentMode = 0;
    plot->setFocus();
    ui->label_3->setText(QCoreApplication::translate("VorlixWorkbench", "Y2"));
    ui->label_CurveInfo_Vertical->setText(QCoreApplication::translate("VorlixWorkbench", "Y1"));
}

void VorlixWorkbench::applyStartModes()
{
    ui->actionAnti_Negtive_mode->setChecked(userCharacter != cCustomer);
    ui->groupBox_math_operation->setEnabled(false);
    customerDefaultSetting();
    ui->label_math_active->setVisible(true);
    ui->label_math_active->setText(QStringLiteral("Operation Off"));
    mPointTracer->setSelectable(false);
    highLightPen = QPen(QColor(QStringLiteral("DeepPink")), 1);
}

void VorlixWorkbench::connectMathAndLegendDefaults()
{
    ui->magnifyXScaleNumber->hide();
    ui->magnifyYScaleNumber->hide();
    ui->pushButton_Get_point->hide();
    ui->lineEdit_Xaxis_Pos->hide();
    // The math panel's recorder arrives with the math operations.
    if (metaObject()->indexOfSlot("recordMathOperationSetting()") >= 0) {
        for (QSlider* slider : {ui->horizontalSlider_Param_1, ui->horizontalSlider_Param_2,
                                ui->horizontalSlider_Param_3})
            connect(slider, SIGNAL(sliderPressed()), this, SLOT(recordMathOperationSetting()));
    }
    if (ui->customPlot->graphCount() > 0) {
        legendClickedGraph = ui->customPlot->graph(0);
        lastClickedGraph = legendClickedGraph;
    }
    const QRectF inset = ui->customPlot->axisRect()->insetLayout()->insetRect(0);
    legendDefaultTopLeft = QPointF(inset.left(), inset.top());
    legendDefaultBottomLeft = QPointF(inset.left(), inset.top() + inset.height());
}

void VorlixWorkbench::initThirdAxis()
{
    m_chartAxes->makeThirdAxis();
    m_chartAxes->startHidingThirdAxis();
    if (metaObject()->indexOfSlot("setPointPitchVisible(bool)") >= 0)
        QMetaObject::invokeMethod(this, "setPointPitchVisible", Q_ARG(bool, false));
}


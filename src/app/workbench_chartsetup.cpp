// The constructor's chart steps in their fixed order: the axes and legend set
// up by the axes, the tracers and the wiring of the chart's signals to the
// main window, the start modes, the third axis and the units.
#include "app/vorlixworkbench.h"

#include <QCoreApplication>

#include "app/ui_vorlixworkbench.h"
#include "chart/axisunits.h"
#include "chart/chartaxes.h"
#include "chart/curvevisibility.h"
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
    connect(plot, &QCustomPlot::selectionChangedByUser, this, &VorlixWorkbench::selectionChanged);
    connect(plot, &QCustomPlot::itemClick, this, &VorlixWorkbench::itemClick);
    connect(plot, &QCustomPlot::itemDoubleClick, this, &VorlixWorkbench::itemDoubleClick);
    connect(plot, &QCustomPlot::mousePress, this, &VorlixWorkbench::mousePress);
    connect(plot, &QCustomPlot::mouseMove, this, &VorlixWorkbench::mouseMove);
    connect(plot, &QCustomPlot::mouseRelease, this, &VorlixWorkbench::mouseRelease);
    connect(plot, &QCustomPlot::mouseWheel, this, &VorlixWorkbench::mouseWheel);
    connect(plot, &QCustomPlot::plottableClick, this, &VorlixWorkbench::plottableClick);
    connect(plot, &QCustomPlot::plottableDoubleClick, this, &VorlixWorkbench::plottableDoubleClick);
    connect(plot, &QCustomPlot::legendClick, this, &VorlixWorkbench::legendSelectionChanged);
}

void VorlixWorkbench::freeLegendPlacement()
{
    QCPLayoutInset* inset = ui->customPlot->axisRect()->insetLayout();
    inset->setInsetPlacement(0, QCPLayoutInset::ipFree);
    // The legend takes the size of its entries at every layout, so it starts
    // with none.
    inset->setInsetRect(0, QRectF(inset->insetRect(0).topLeft(), QSizeF(0, 0)));
    connect(ui->customPlot, &QCustomPlot::afterLayout, this,
            [this] { m_curveVisibility->fitLegendToEntries(); });
}

void VorlixWorkbench::connectChartSignalsSecond()
{
    QCustomPlot* plot = ui->customPlot;
    connect(plot, &QCustomPlot::mouseMove, this, &VorlixWorkbench::mouseMoveSignal);
    connect(plot, &QCustomPlot::mousePress, this, &VorlixWorkbench::mousePressSignal);
    connect(plot, &QCustomPlot::mouseRelease, this, &VorlixWorkbench::mouseReleaseSignal);
    connect(plot, &QCustomPlot::beforeReplot, this, &VorlixWorkbench::beforeReplot);
}

void VorlixWorkbench::finishChartSetup()
{
    QCustomPlot* plot = ui->customPlot;
    connect(plot, &QCustomPlot::legendClick, this,
            &VorlixWorkbench::legendClickedRecord_forAdjustBG_BRFORE);
    connect(plot, &QCustomPlot::legendClick, this, &VorlixWorkbench::legendClick);
    connect(plot, &QCustomPlot::legendClick, this,
            &VorlixWorkbench::legendClickedRecord_forAdjustBG);
    setLegendTopLeft(QPointF(0.9, 0.1));
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(plot, &QWidget::customContextMenuRequested, this, &VorlixWorkbench::contextMenuRequest);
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
    for (QSlider* slider : {ui->horizontalSlider_Param_1, ui->horizontalSlider_Param_2,
                            ui->horizontalSlider_Param_3})
        connect(slider, &QSlider::sliderPressed, this,
                &VorlixWorkbench::recordMathOperationSetting);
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
    setPointPitchVisible(false);
}


// The constructor's chart steps in their fixed order: the axes and legend set
// up by the axes, the tracers and the wiring of the chart's signals to the
// main window, the start modes, the third axis and the units.
#include "app/workbenchconstruction.h"

#include "app/vorlixworkbench.h"

#include <QCoreApplication>

#include "app/ui_vorlixworkbench.h"
#include "chart/axisunits.h"
#include "chart/chartaxes.h"
#include "chart/chartlook.h"
#include "chart/curvevisibility.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"

namespace {
// Builds up the chart in separate steps that all work on the one window passed in, so they share
// state through its members and ui. createTracers, for example, has to come before
// applyStartModes, which uses mPointTracer. The wiring is split over several steps, and Qt runs
// direct connections of one signal in the order they were made, so moving a step also changes
// which handler sees a click or mouse move first.
QCPItemTracer* makeTracer(TessalinePlot* plot, const QPen& pen, const QBrush& brush, double size)
{
    auto* tracer = new QCPItemTracer(plot);
    // The program's own item: item walks and clears never meet it.
    plot->addOwnItem(tracer);
    tracer->setStyle(QCPItemTracer::tsCircle);
    tracer->setPen(pen);
    tracer->setBrush(brush);
    // The selected look equals the normal one, so selecting a tracer does not change how it is
    // drawn.
    tracer->setSelectedPen(pen);
    tracer->setSelectedBrush(brush);
    tracer->setSize(size);
    // setLayer by name fails if the plot has no such layer, so TopLayer has to exist before any
    // tracer is made.
    tracer->setLayer(QStringLiteral("TopLayer"));
    tracer->setVisible(false);
    return tracer;
}
} // namespace

void WorkbenchConstruction::configureChart(VorlixWorkbench& w)
{
    // Set ahead of setUpChart, so the plot already knows the user character while the axes are set
    // up.
    w.ui->customPlot->setUserCharacter(w.userCharacter);
    w.chartAxes().setUpChart(w.font());
}

void WorkbenchConstruction::createTracers(VorlixWorkbench& w)
{
    TessalinePlot* plot = w.ui->customPlot;
    w.mPointTracer = makeTracer(plot, QPen(Qt::red), QBrush(Qt::red), 7);
    w.mPointTracer->setSelectable(false);
    const QPen ring(QBrush(QColor(255, 255, 255, 255)), 2, Qt::SolidLine, Qt::SquareCap,
                    Qt::BevelJoin);
    // The fill has alpha 20 of 255, about 8 percent, so the point beneath stays visible inside the
    // white ring.
    w.infoPointTracer = makeTracer(plot, ring, QBrush(QColor(255, 0, 0, 20)), 9);
}

void WorkbenchConstruction::styleParameterSliders(VorlixWorkbench& w)
{
    for (QSlider* slider : {w.ui->horizontalSlider_Param_1, w.ui->horizontalSlider_Param_2,
                            w.ui->horizontalSlider_Param_3, w.ui->horizontalSlider_Param_4})
        slider->setStyleSheet(QStringLiteral("QSlider:focus { border: 1px solid red; }"));
}

void WorkbenchConstruction::connectChartSignalsFirst(VorlixWorkbench& w)
{
    QCustomPlot* plot = w.ui->customPlot;
    QObject::connect(plot, &QCustomPlot::selectionChangedByUser, &w, &VorlixWorkbench::selectionChanged);
    QObject::connect(plot, &QCustomPlot::itemClick, &w, &VorlixWorkbench::itemClick);
    QObject::connect(plot, &QCustomPlot::itemDoubleClick, &w, &VorlixWorkbench::itemDoubleClick);
    QObject::connect(plot, &QCustomPlot::mousePress, &w, &VorlixWorkbench::mousePress);
    QObject::connect(plot, &QCustomPlot::mouseMove, &w, &VorlixWorkbench::mouseMove);
    QObject::connect(plot, &QCustomPlot::mouseRelease, &w, &VorlixWorkbench::mouseRelease);
    QObject::connect(plot, &QCustomPlot::mouseWheel, &w, &VorlixWorkbench::mouseWheel);
    QObject::connect(plot, &QCustomPlot::plottableClick, &w, &VorlixWorkbench::plottableClick);
    QObject::connect(plot, &QCustomPlot::plottableDoubleClick, &w, &VorlixWorkbench::plottableDoubleClick);
    QObject::connect(plot, &QCustomPlot::legendClick, &w, &VorlixWorkbench::legendSelectionChanged);
}

void WorkbenchConstruction::freeLegendPlacement(VorlixWorkbench& w)
{
    QCPLayoutInset* inset = w.ui->customPlot->axisRect()->insetLayout();
    // Element 0 of the axis rect's inset layout is the legend. With free placement its rectangle,
    // in fractions of the axis rect, sets the position instead of an alignment.
    inset->setInsetPlacement(0, QCPLayoutInset::ipFree);
    // The legend takes the size of its entries at every layout, so it starts
    // with none.
    inset->setInsetRect(0, QRectF(inset->insetRect(0).topLeft(), QSizeF(0, 0)));
    // The size is fitted again after each layout. Passing w as context ends the connection when
    // the window is destroyed, which keeps the captured reference valid.
    QObject::connect(w.ui->customPlot, &QCustomPlot::afterLayout, &w,
            [&w] { w.curveVisibility().fitLegendToEntries(); });
}

void WorkbenchConstruction::connectChartSignalsSecond(VorlixWorkbench& w)
{
    QCustomPlot* plot = w.ui->customPlot;
    // These are second handlers for signals that connectChartSignalsFirst also connects. With the
    // steps run in that order, mouseMove runs before mouseMoveSignal.
    QObject::connect(plot, &QCustomPlot::mouseMove, &w, &VorlixWorkbench::mouseMoveSignal);
    QObject::connect(plot, &QCustomPlot::mousePress, &w, &VorlixWorkbench::mousePressSignal);
    QObject::connect(plot, &QCustomPlot::mouseRelease, &w, &VorlixWorkbench::mouseReleaseSignal);
    QObject::connect(plot, &QCustomPlot::beforeReplot, &w, &VorlixWorkbench::beforeReplot);
}

void WorkbenchConstruction::finishChartSetup(VorlixWorkbench& w)
{
    QCustomPlot* plot = w.ui->customPlot;
    // The order of these three matters: one recorder runs before legendClick and the other after
    // it, so they can see the state on either side of the click.
    QObject::connect(plot, &QCustomPlot::legendClick, &w,
            &VorlixWorkbench::legendClickedRecord_forAdjustBG_BRFORE);
    QObject::connect(plot, &QCustomPlot::legendClick, &w, &VorlixWorkbench::legendClick);
    QObject::connect(plot, &QCustomPlot::legendClick, &w,
            &VorlixWorkbench::legendClickedRecord_forAdjustBG);
    w.setLegendTopLeft(QPointF(0.9, 0.1));
    // Without this policy Qt does not emit customContextMenuRequested, and the connection below
    // would stay silent.
    plot->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(plot, &QWidget::customContextMenuRequested, &w, &VorlixWorkbench::contextMenuRequest);
    plot->setNoAntialiasingOnDrag(true);
    plot->setNotAntialiasedElements(QCP::aePlottables | QCP::aeScatters);
    w.interaction()->currentMode = 0;
    plot->setFocus();
    w.ui->label_3->setText(QCoreApplication::translate("VorlixWorkbench", "Y2"));
    w.ui->label_CurveInfo_Vertical->setText(QCoreApplication::translate("VorlixWorkbench", "Y1"));
}

void WorkbenchConstruction::applyStartModes(VorlixWorkbench& w)
{
    // If this changes the action's state it also emits toggled, so a connected slot runs during
    // construction.
    w.ui->actionAnti_Negtive_mode->setChecked(w.userCharacter != cCustomer);
    w.ui->groupBox_math_operation->setEnabled(false);
    w.customerDefaultSetting();
    w.ui->label_math_active->setVisible(true);
    w.ui->label_math_active->setText(QStringLiteral("Operation Off"));
    w.mPointTracer->setSelectable(false);
    w.chartLook().state().highLight = QPen(QColor(QStringLiteral("DeepPink")), 1);
}

void WorkbenchConstruction::connectMathAndLegendDefaults(VorlixWorkbench& w)
{
    w.ui->magnifyXScaleNumber->hide();
    w.ui->magnifyYScaleNumber->hide();
    w.ui->pushButton_Get_point->hide();
    w.ui->lineEdit_Xaxis_Pos->hide();
    for (QSlider* slider : {w.ui->horizontalSlider_Param_1, w.ui->horizontalSlider_Param_2,
                            w.ui->horizontalSlider_Param_3})
        QObject::connect(slider, &QSlider::sliderPressed, &w,
                &VorlixWorkbench::recordMathOperationSetting);
    // With no curves yet, both members keep their earlier values instead of taking a null graph.
    if (w.ui->customPlot->graphCount() > 0) {
        w.legendClickedGraph = w.ui->customPlot->graph(0);
        w.lastClickedGraph = w.legendClickedGraph;
    }
    const QRectF inset = w.ui->customPlot->axisRect()->insetLayout()->insetRect(0);
    // These defaults record the rectangle as it stands now, so the legend must already be in its
    // start position. Top is measured downwards: left 0.9, top 0.1 and height 0.2 put the bottom
    // left corner at (0.9, 0.3).
    w.curveVisibility().legendDefaultTopLeft = QPointF(inset.left(), inset.top());
    w.curveVisibility().legendDefaultBottomLeft = QPointF(inset.left(), inset.top() + inset.height());
}

void WorkbenchConstruction::initThirdAxis(VorlixWorkbench& w)
{
    w.chartAxes().makeThirdAxis();
    // Comes after makeThirdAxis because it deals with the axis made there.
    w.chartAxes().startHidingThirdAxis();
    w.setPointPitchVisible(false);
}


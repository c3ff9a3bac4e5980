// The chart's clicks and double clicks on curves, items and legend entries,
// the dragging of the legend box and the wheel.
#include "app/vorlixworkbench.h"
#include "app/windowregistry.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

#include "app/ui_vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "interaction/interactionstate.h"
#include "labels/label.h"
#include "labels/labelmanager.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {

// A pixel as fractions of the axis rectangle, the legend inset's units.
QPointF axisRectFraction(const QCustomPlot* plot, const QPoint& pixel)
{
    const QRect rect = plot->axisRect()->rect();
    return {double(pixel.x() - rect.left()) / rect.width(),
            double(pixel.y() - rect.top()) / rect.height()};
}

QCPLayoutInset* legendInset(const QCustomPlot* plot)
{
    return plot->axisRect()->insetLayout();
}

// An axis locked in the control panel keeps its range.
QCPAxis* unlessLocked(QCPAxis* axis, const QPushButton* lockButton)
{
    return lockButton->text() == QLatin1String("Unlock") ? nullptr : axis;
}
} // namespace

double VorlixWorkbench::getMouse_X_pos()
{
    return interaction()->mouseXPos;
}

double VorlixWorkbench::getMouse_Y1_pos()
{
    return interaction()->mouseY1Pos;
}

double VorlixWorkbench::getMouse_Y2_pos()
{
    return interaction()->mouseY2Pos;
}

// --- The wheel ---

void VorlixWorkbench::mouseWheel(QWheelEvent* event)
{
    TessalinePlot* plot = ui->customPlot;
    QCPAxisRect* rect = plot->axisRect();
    const QPoint pixel = event->position().toPoint();
    if (plot->legend->realVisibility() && plot->legend->selectTest(pixel, false) > 0) {
        // Over the legend the wheel scrolls the legend box and leaves the view.
        QCPLayoutInset* inset = legendInset(plot);
        QRectF place = inset->insetRect(0);
        interaction()->legendDragOffset = axisRectFraction(plot, pixel) - place.topLeft();
        place.moveTop(place.top() + (event->angleDelta().y() > 0 ? -0.05 : 0.05));
        inset->setInsetRect(0, place);
        rect->setRangeZoom(Qt::Orientations());
        plot->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    // The selected axis lines choose what zooms.
    const bool x = is_xAxisSelected();
    const bool y = is_yAxisSelected();
    Qt::Orientations orientation = Qt::Horizontal | Qt::Vertical;
    QCPAxis* horizontal = unlessLocked(plot->xAxis, ui->pushButton_Xaxis_lock);
    QCPAxis* y1 = unlessLocked(plot->yAxis, ui->pushButton_Yaxis_lock);
    QCPAxis* y2 = unlessLocked(plot->yAxis2, ui->pushButton_Y2axis_lock);
    QCPAxis* y3 = yAxis3 && yAxis3->visible() ? unlessLocked(yAxis3, ui->pushButton_Y3axis_lock) : nullptr;
    if (x && !y) {
        orientation = Qt::Horizontal;
        y1 = y2 = y3 = nullptr;
    } else if (y && !x) {
        orientation = Qt::Vertical;
        horizontal = nullptr;
    }
    rect->setRangeZoom(orientation);
    plot->setRangeZoomAxes(horizontal, y1, y2, y3);
    // The chart zooms after this signal; the lines follow once it has.
    QMetaObject::invokeMethod(this, "alignAxisRanges", Qt::QueuedConnection);
}

// --- Curves ---

namespace {
// A clicked curve selected or deselected with its legend entry, in the
// theme's highlight colour.
void selectClickedCurve(VorlixWorkbench* w, QCPGraph* graph, bool select)
{
    if (select)
        w->setHighLightColor(graph, w->legendClickedCurveHighLightColor);
    w->select_singleCurve_And_singleItem(graph, select);
    w->selectionChanged();
}
} // namespace

void VorlixWorkbench::plottableClick(QCPAbstractPlottable* curve, int, QMouseEvent*)
{
    auto* graph = findGraph(qobject_cast<QCPGraph*>(curve));
    if (!graph)
        return;
    TessalinePlot* plot = ui->customPlot;
    plot->setFocus();
    getCurveInfo(graph);
    plottableClickedGraph = graph;
    legendClickedGraph = graph;
    if (isReferenceLine(graph->name()) || !plot->legend->itemWithPlottable(graph))
        return;
    if (userCharacter == cCustomer) {
        if (!windows()->junctionDepthWindow.isNull())
            return;
        // The chart has already applied its own selection rules to this
        // click, so the state before the press decides.
        selectClickedCurve(this, graph,
                           !interaction()->curvesSelectedAtPress.contains(graph->name()));
    }
    if (interaction()->currentMode != InteractionState::mPoint)
        interaction()->currentMode = getSelectedFirstCurve() ? InteractionState::mCurveShift : InteractionState::mWindow;
    replot();
}

void VorlixWorkbench::plottableDoubleClick(QCPAbstractPlottable*, int, QMouseEvent* event)
{
    QCPGraph* clicked = findGraph(plottableClickedGraph);
    if (!clicked)
        return;
    // The first click of the double click may have left the curve out of the
    // selection (it deselects a selected curve): the double click means it.
    const bool legendCurve =
        !isReferenceLine(clicked->name()) && ui->customPlot->legend->itemWithPlottable(clicked);
    const bool junctionWindowHolds =
        userCharacter == cCustomer && !windows()->junctionDepthWindow.isNull();
    if (legendCurve && !junctionWindowHolds && !clicked->selected())
        selectClickedCurve(this, clicked, true);
    if (mPointModeChecking(clicked))
        mPointEntry(clicked, ui->customPlot->xAxis->pixelToCoord(event->pos().x()));
}

// --- Items ---

void VorlixWorkbench::normalItemClick(QCPAbstractItem* item)
{
    if (!item || !item->selectable())
        return;
    // A label is selected as a whole through any of its items.
    if (Label* label = labelManager ? labelManager->getLabel_byItem(item) : nullptr)
        label->setSelected(!label->isSelected());
    else
        item->setSelected(!item->selected());
    if (auto* arrow = qobject_cast<QCPItemCurve*>(item))
        qCDebug(lcTrace) << "arrow info: startKey: " << arrow->start->key() << " startValue: " << arrow->start->value()
                 << " endKey: " << arrow->end->key() << " endValue: " << arrow->end->value();
}

void VorlixWorkbench::itemClick(QCPAbstractItem* item, QMouseEvent* event)
{
    if (interaction()->currentMode == InteractionState::mPoint)
        return;
    if (labelManager && labelManager->isAnyLabelInFineTuningMode())
        return;
    if (userCharacter == cCustomer && !windows()->junctionDepthWindow.isNull())
        return;
    if (event->button() == Qt::RightButton) {
        qCDebug(lcTrace) << "release right button";
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    qCDebug(lcTrace) << "release left button";
    normalItemClick(item);
    TessalinePlot* plot = ui->customPlot;
    if (labelManager) {
        const bool labelSelected = labelManager->getSelectedLabel() != nullptr;
        qCDebug(lcTrace) << (labelSelected ? "setting to mCurveShift" : "setting to mWindow");
        interaction()->currentMode = labelSelected ? InteractionState::mCurveShift : InteractionState::mWindow;
        plot->setInteraction(QCP::iRangeDrag, !labelSelected);
        const QCPAxis::SelectableParts lines = labelSelected ? QCPAxis::spAxis : QCPAxis::spNone;
        plot->xAxis->setSelectedParts(lines);
        plot->yAxis->setSelectedParts(lines);
        autoSetLockState();
    }
    replot();
}

void VorlixWorkbench::itemDoubleClick(QCPAbstractItem* item, QMouseEvent* event)
{
    if (userCharacter != cCustomer) {
        deSelectAll();
        // An arrow of the step being worked on opens its start/end curve window.
        ArrowData* arrow = arrows()->singleActionArrowList.getArrowData_byArrowItem(item);
        if (arrow && !arrow->isEmpty()) {
            qCDebug(lcTrace).noquote() << "arrow double clicked:" << arrow->getStartCurveName()
                               << arrow->getEndCurveName() << arrow->getMatchScore();
            showStartEndCurveSettingWindow(arrow);
        }
    }
    if (!labelManager)
        return;
    if (userCharacter == cCustomer && reworkwindow_inUse_Name == QLatin1String("TOF_SIMS_AnalysisWindow_inTessaline"))
        return;
    deSelectAll();
    Label* label = labelManager->selectLabel_byItem(item);
    if (!label)
        return;
    // The live dose table is only ever placed by its window.
    if (label->getId() == QLatin1String("realTimeDoseLabel"))
        label->setSelected(false);
    else
        labelManager->setSelectedLabel_toFineTuningMode(event->pos());
}

// --- The legend ---

void VorlixWorkbench::legendClickedRecord_forAdjustBG_BRFORE(QCPLegend*, QCPAbstractLegendItem*,
                                                             QMouseEvent*)
{
    if (QCPGraph* current = findGraph(legendClickedGraph))
        adjustBG_recordLegendClickedGraphName_BEFORE = current->name();
}

void VorlixWorkbench::legendClick(QCPLegend*, QCPAbstractLegendItem* item, QMouseEvent*)
{
    // A click on the legend frame names no curve.
    if (!item)
        return;
    ui->customPlot->setFocus();
    if (QCPGraph* clicked = GraphwithLegendItem(item))
        legendClickedGraph = clicked;
    getCurveInfo(findGraph(legendClickedGraph));
    interaction()->currentMode = InteractionState::mCurveShift;
    mPointTracerOff();
    legendClickedGraph_StandOut();
}

bool VorlixWorkbench::isMouseHoveringLegend(QMouseEvent* event)
{
    QCPLegend* legend = ui->customPlot->legend;
    return legend->realVisibility() && legend->selectTest(event->pos(), false) > 0;
}

void VorlixWorkbench::mousePressSignal(QMouseEvent* event)
{
    if (!isMouseHoveringLegend(event))
        return;
    InteractionState* s = interaction();
    TessalinePlot* plot = ui->customPlot;
    s->legendDragging = true;
    s->legendDragOffset = axisRectFraction(plot, event->pos()) - legendInset(plot)->insetRect(0).topLeft();
    // The press is the legend's: the view does not pan under it.
    s->legendDragHeldRangeDrag = plot->interactions().testFlag(QCP::iRangeDrag);
    plot->setInteraction(QCP::iRangeDrag, false);
}

void VorlixWorkbench::mouseMoveSignal(QMouseEvent* event)
{
    InteractionState* s = interaction();
    if (!s->legendDragging)
        return;
    TessalinePlot* plot = ui->customPlot;
    QCPLayoutInset* inset = legendInset(plot);
    QRectF place = inset->insetRect(0);
    place.moveTopLeft(axisRectFraction(plot, event->pos()) - s->legendDragOffset);
    inset->setInsetRect(0, place);
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::mouseReleaseSignal(QMouseEvent*)
{
    InteractionState* s = interaction();
    if (s->legendDragging && s->legendDragHeldRangeDrag)
        ui->customPlot->setInteraction(QCP::iRangeDrag, true);
    s->legendDragging = false;
    s->legendDragHeldRangeDrag = false;
}

void VorlixWorkbench::beforeReplot()
{
    // The legend box keeps to its entries: fitLegendToEntries sizes it after
    // every layout of the chart, which each redraw begins with.
}

#include "app/vorlixworkbench.h"

#include <QAction>
#include <QDebug>
#include <QKeyEvent>
#include <QMenu>

#include "app/ui_vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"

// The chart's click handlers and the selection keys. The drag handlers are
// still in the least form the chart view needs.

namespace {
constexpr int mWindow = InteractionState::mWindow;
constexpr int mCurveShift = InteractionState::mCurveShift;
constexpr int mPoint = InteractionState::mPoint;
} // namespace

void VorlixWorkbench::mPointTracerOff()
{
    if (!mPointTracer)
        return;
    mPointTracer->setVisible(false);
    mPointTracer->setGraph(nullptr);
}

// --- Chart handlers ---

void VorlixWorkbench::itemClick(QCPAbstractItem*, QMouseEvent*) {}

void VorlixWorkbench::itemDoubleClick(QCPAbstractItem*, QMouseEvent*) {}

void VorlixWorkbench::mousePress(QMouseEvent*) {}

void VorlixWorkbench::mouseMove(QMouseEvent* event)
{
    // The place under the mouse on each axis: reference lines asked for at
    // position code -2 (keys V, Q and P) go there.
    TessalinePlot* plot = ui->customPlot;
    interaction()->mouseXPos = plot->xAxis->pixelToCoord(event->pos().x());
    interaction()->mouseY1Pos = plot->yAxis->pixelToCoord(event->pos().y());
    interaction()->mouseY2Pos = plot->yAxis2->pixelToCoord(event->pos().y());
    // The chart moves the ranges after this signal; the edits follow once it has.
    if (interaction()->currentMode == 0 && (event->buttons() & Qt::LeftButton))
        QMetaObject::invokeMethod(this, "alignAxisRanges", Qt::QueuedConnection);
}

void VorlixWorkbench::mouseRelease(QMouseEvent*) {}

void VorlixWorkbench::mouseWheel(QWheelEvent*)
{
    QMetaObject::invokeMethod(this, "alignAxisRanges", Qt::QueuedConnection);
}

void VorlixWorkbench::plottableClick(QCPAbstractPlottable* curve, int, QMouseEvent*)
{
    auto* graph = qobject_cast<QCPGraph*>(curve);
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
        if (!junctionDepthWindow.isNull())
            return;
        const bool select = !graph->selected();
        if (select)
            setHighLightColor(graph, legendClickedCurveHighLightColor);
        setGraphSelectedFlag(graph, select);
        setLegendItemSelected(graph, select);
        selectionChanged();
    }
    if (interaction()->currentMode != mPoint)
        interaction()->currentMode = getSelectedFirstCurve() ? mCurveShift : mWindow;
    replot();
}

void VorlixWorkbench::plottableDoubleClick(QCPAbstractPlottable*, int, QMouseEvent*) {}

void VorlixWorkbench::mouseMoveSignal(QMouseEvent*) {}

void VorlixWorkbench::mousePressSignal(QMouseEvent*) {}

void VorlixWorkbench::mouseReleaseSignal(QMouseEvent*) {}

void VorlixWorkbench::beforeReplot() {}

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
    interaction()->currentMode = mCurveShift;
    mPointTracerOff();
    legendClickedGraph_StandOut();
}

void VorlixWorkbench::legendClickedRecord_forAdjustBG(QCPLegend*, QCPAbstractLegendItem*,
                                                      QMouseEvent*)
{
}

namespace {
// One row of the curve menu: its depth, its text ("%N" stands for the
// legend-clicked curve's name; null for a separator) and the slot it
// triggers (null for a submenu).
struct MenuRow
{
    int depth;
    const char* text;
    const char* slot;
};

const MenuRow kCurveMenu[] = {
    {0, "Curve", nullptr},
    {1, "Show", nullptr},
    {2, "%N", "setLegendClickedCurveVisible()"},
    {2, "Selected", "setCurveVisible()"},
    {2, "Selected Hide Other", "showSelectedCurveVisible_hideOther()"},
    {1, "Hide", nullptr},
    {2, "%N", "setLegendClickedCurveHidden()"},
    {2, "Selected", "setCurveHidden()"},
    {1, "Mirror", nullptr},
    {2, "Set %N", "setLegendClickedCurveMirror()"},
    {2, "Set Selected", "setSelectedCurveMirror()"},
    {1, "YUnit", nullptr},
    {2, "Set %N", "setLegendClickedCurveYUnit()"},
    {2, "Set Selected", "setSelectedCurveYUnit()"},
    {1, "Devide", nullptr},
    {2, "Selected", "calculateDevideGraphs_andShowOnCustomplot()"},
    {1, "Threshold", nullptr},
    {2, "Selected", "showPreviewDialog()"},
    {1, "Clone", "duplicate_a_Graph_from_contextMenu()"},
    {1, "Switch", "showSwitchGraphDialog()"},
    {1, "Add Label", "addEditableText_forlegendClickedCurve()"},
    {0, "Marker", nullptr},
    {1, "Show", nullptr},
    {2, "%N", "setLegendClickedCurveScatterShape()"},
    {2, "Selected", "setCurveScatterShape()"},
    {1, "Hide", nullptr},
    {2, "%N", "setLegendClickedCurveBare()"},
    {2, "Selected", "setCurveBare()"},
    {1, "Set Shape", nullptr},
    {2, "%N", "setLegendClickedCurveMarkerShape()"},
    {2, "Selected", "setCurveMarkerShape()"},
    {1, "Set Size", nullptr},
    {2, "%N", "setLegendClickedCurveMarkerSize()"},
    {2, "Selected", "setCurveMarkerSize()"},
    {0, nullptr, nullptr},
    {0, "Movement", nullptr},
    {1, "Fixed", nullptr},
    {2, "%N", "setLegendClickedCurveProtected()"},
    {2, "Selected", "setSelectedCurveProtected()"},
    {1, "Free", nullptr},
    {2, "%N", "setLegendClickedCurveUnProtected()"},
    {2, "Selected", "setSelectedCurveUnProtected()"},
    {0, nullptr, nullptr},
    {0, "Color", nullptr},
    {1, "Set %N", "setLegendClickedCurveColor()"},
    {1, "Set Selected", "setCurveColor()"},
    {0, nullptr, nullptr},
    {0, "HighLight", nullptr},
    {1, "Set %N", "setHighLightColor()"},
    {1, "Set Selected", "setSelectedHighLightColor()"},
    {0, nullptr, nullptr},
    {0, "Y-Axis", nullptr},
    {1, "ReDraw on Y1", "setCurveUseY1()"},
    {1, "ReDraw on Y2", "setCurveUseY2()"},
    {1, "ReDraw on Y3", "setCurveUseY3()"},
    {0, nullptr, nullptr},
    {0, "Group", nullptr},
    {1, "setGroup", "setGroup()"},
    {1, "deGroup", "deGroup()"},
    {0, nullptr, nullptr},
    {0, "Pen Width", nullptr},
    {1, "Set %N", nullptr},
    {2, "Width=0", "setPenWidth0()"},
    {2, "Width=1", "setPenWidth1()"},
    {2, "Width=2", "setPenWidth2()"},
    {2, "Width=3", "setPenWidth3()"},
    {1, "Set Selected", nullptr},
    {2, "Width=0", "setSelectedPenWidth0()"},
    {2, "Width=1", "setSelectedPenWidth1()"},
    {2, "Width=2", "setSelectedPenWidth2()"},
    {2, "Width=3", "setSelectedPenWidth3()"},
    {0, nullptr, nullptr},
    {0, "Actions", nullptr},
    {1, "Anchors Align", nullptr},
    {2, "Set %N Group", "setCurrentGroupAnchorsAlign()"},
    {0, nullptr, nullptr},
};

// What the delivered edition leaves out: of "Curve", and of the top level.
const QStringList kCustomerHiddenCurveEntries = {"Clone",  "Switch", "YUnit",
                                                 "Mirror", "Devide", "Threshold"};
const QStringList kCustomerHiddenMenus = {"Movement", "Group", "Actions"};
} // namespace

void VorlixWorkbench::addContextMenuEntry(QMenu* menu, const QString& text, const char* slot)
{
    QAction* action = menu->addAction(text);
    // An entry whose operation this build lacks stays in the menu and does nothing.
    if (metaObject()->indexOfSlot(slot) >= 0)
        connect(action, SIGNAL(triggered()), this, QByteArray("1").append(slot).constData());
}

void VorlixWorkbench::contextMenuRequest(QPoint pos)
{
    qDebug() << "void VorlixWorkbench::contextMenuRequest(QPoint pos){ START";
    TessalinePlot* plot = ui->customPlot;
    plot->setFocus();
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("chartContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);

    bool curveSelected = false;
    for (QCPGraph* graph : plotGraphs())
        curveSelected |= graph->selected() && !isReferenceLine(graph->name());

    if (isReferenceLineSelected()) {
        addContextMenuEntry(menu, QStringLiteral("Move To"), "moveSelectedReferenceLine_byDialog()");
    } else if (!curveSelected) {
        addContextMenuEntry(menu, QStringLiteral("Select ALL"), "dataCurves_setSelect_all()");
    } else {
        QCPGraph* current = findGraph(legendClickedGraph);
        if (!current || isReferenceLine(current->name())) {
            delete menu;
            return;
        }
        const QString name = current->name();
        contextMenuCurveName = name;
        const bool y3Shown = yAxis3 && yAxis3->visible();
        QMenu* parents[3] = {menu, nullptr, nullptr};
        QString topTitle;
        for (const MenuRow& row : kCurveMenu) {
            if (!row.text) {
                menu->addSeparator();
                continue;
            }
            for (int deeper = row.depth + 1; deeper < 3; ++deeper)
                parents[deeper] = nullptr;
            if (!parents[row.depth])
                continue; // below an entry left out
            const QString text = QString::fromLatin1(row.text).replace(QLatin1String("%N"), name);
            if (row.depth == 0)
                topTitle = text;
            const bool hidden =
                userCharacter == cCustomer &&
                ((row.depth == 0 && kCustomerHiddenMenus.contains(text)) ||
                 (row.depth == 1 && topTitle == QLatin1String("Curve") &&
                  kCustomerHiddenCurveEntries.contains(text)));
            if (hidden || (!y3Shown && qstrcmp(row.slot, "setCurveUseY3()") == 0))
                continue;
            if (row.slot)
                addContextMenuEntry(parents[row.depth], text, row.slot);
            else
                parents[row.depth + 1] = parents[row.depth]->addMenu(text);
        }
    }
    menu->popup(plot->mapToGlobal(pos));
}

void VorlixWorkbench::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F5:
        key_F5Pressed();
        return;
    case Qt::Key_Escape:
        deSelectAll();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        // The neighbouring curve becomes the selection while curves are being moved.
        if (interaction()->currentMode == mCurveShift || interaction()->currentMode == InteractionState::mCurveMagnify) {
            keyBoardSelect_Curve(event->key() == Qt::Key_PageUp ? -1 : 1);
            return;
        }
        break;
    default:
        break;
    }
    QMainWindow::keyPressEvent(event);
}

#include "interaction/keymap.h"

#include <QDebug>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QShortcut>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "app/windowregistry.h"
#include "interaction/interactionstate.h"
#include "platform/debugchannel.h"
#include "platform/randomsource.h"
#include "plot/tessalineplot.h"
#include "statistics/junctiondepthwindow.h"

namespace {

struct ShortcutRow
{
    const char* key;
    std::initializer_list<const char*> slotNames;
};

// The shortcuts in their order of creation. F9 exists in every edition but
// reaches its slots only outside the delivered one.
const ShortcutRow kShortcutRows[] = {
    {"K", {"toggleMarker()"}},
    {"Ctrl+Z", {"z_stackUndo()"}},
    {"Ctrl+Y", {"z_stackRedo()"}},
    {"Ctrl+O", {"on_actionOpen_triggered()"}},
    {"Ctrl+S", {"show_AllCurve()"}},
    {"Ctrl+H", {"hide_AllCurve()"}},
    {"S", {"setLegendClickedCurveVisible()"}},
    {"H", {"setLegendClickedCurveHidden()"}},
    {"Alt+S", {"setCurveVisible()"}},
    {"Alt+H", {"setCurveHidden()"}},
    {"Shift+S", {"setElementCurveVisible()"}},
    {"Shift+H", {"setElementCurveHidden()"}},
    {"Up", {"shift_LegendClickedGraph_Up()"}},
    {"Down", {"shift_LegendClickedGraph_Down()"}},
    {"Ctrl+Up", {"shift_LegendClickedGraph_BigUp()"}},
    {"Ctrl+Down", {"shift_LegendClickedGraph_BigDown()"}},
    {"Right", {"shift_LegendClickedGraph_Right()"}},
    {"Left", {"shift_LegendClickedGraph_Left()"}},
    {"Ctrl+Right", {"shift_LegendClickedGraph_BigRight()"}},
    {"Ctrl+Left", {"shift_LegendClickedGraph_BigLeft()"}},
    {"L", {"selectLastGraphGroup()"}},
    {"E", {"extendCurve_byShortCutKey_E()"}},
    {"A", {"createArrow_byShortCutKey_A()"}},
    {"R", {"rewindArrow_byShortCutKey_R()"}},
    {"Shift+R", {"shiftRewindArrow_byShortCutKey_ShiftR()"}},
    {"V", {"createVertical_Line_byMousePos()"}},
    {"Q", {"createHorizon_Line_byMousePos()"}},
    {"P", {"createHorizon_Line_Y2_byMousePos()"}},
    {"Space", {"duplicateSplitLine()"}},
    {"F9",
     {"on_actionClassify_triggered()", "on_actionAuto_Grouping_triggered()", "renew_ui_theme()",
      "resetLegendLocation()", "customerDefaultSetting()", "replot()"}},
    {"Del", {"on_Key_Delete_pressed()", "replot()"}},
    {"Ctrl+Del", {"on_actionRemove_ALL_triggered()", "replot()"}},
    {"Ctrl+Shift+Del", {"on_actionRemove_ALL_CurveLabelReference_triggered()", "replot()"}},
    {"Y", {"on_actionClassify_triggered()"}},
    {"G", {"on_actionAuto_Grouping_triggered()", "replot()"}},
    {"B", {"deGroup()"}},
    {"Shift+X", {"can_be_shifted_on_X_ShortCut_Pressed()"}},
    {"Shift+Y", {"can_be_shifted_on_Y_ShortCut_Pressed()"}},
    {"Alt+X", {"can_be_magnified_on_X_ShortCut_Pressed()"}},
    {"Alt+Y", {"can_be_magnified_on_Y_ShortCut_Pressed()"}},
};

// Targets that are plain functions of the window rather than slots.
void (VorlixWorkbench::*plainTarget(const char* name))()
{
    if (qstrcmp(name, "on_Key_Delete_pressed()") == 0)
        return &VorlixWorkbench::on_Key_Delete_pressed;
    if (qstrcmp(name, "on_actionRemove_ALL_CurveLabelReference_triggered()") == 0)
        return &VorlixWorkbench::on_actionRemove_ALL_CurveLabelReference_triggered;
    return nullptr;
}

bool isLogValueAxis(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

} // namespace

QList<QShortcut*> KeyMap::createShortcuts()
{
    QList<QShortcut*> shortcuts;
    const QMetaMethod activated = QMetaMethod::fromSignal(&QShortcut::activated);
    const QMetaObject* meta = w->metaObject();
    for (const ShortcutRow& row : kShortcutRows) {
        auto* shortcut = new QShortcut(w);
        shortcut->setKey(QKeySequence(QString::fromLatin1(row.key), QKeySequence::PortableText));
        shortcuts.append(shortcut);
        if (w->userCharacter == cCustomer && qstrcmp(row.key, "F9") == 0)
            continue;
        for (const char* slotName : row.slotNames) {
            const int index = meta->indexOfSlot(slotName);
            if (index >= 0) {
                QObject::connect(shortcut, activated, w, meta->method(index));
            } else if (void (VorlixWorkbench::*function)() = plainTarget(slotName)) {
                QObject::connect(shortcut, &QShortcut::activated, w, function);
            } else {
                qWarning() << "Shortcut" << row.key << "has no slot" << slotName;
            }
        }
    }
    return shortcuts;
}

bool KeyMap::locked() const
{
    // The plain box state: a selected reference line makes no exception here.
    return w->ui->checkBox_AdvancedLocker->isChecked();
}

// --- Nudges ---

void KeyMap::nudge(NudgeRules::Nudge nudge)
{
    using namespace NudgeRules;
    qCDebug(lcTrace) << "KeyMap::nudge" << int(nudge) << "{ START";
    InteractionState* s = w->interaction();
    const bool pointMode = s->currentMode == InteractionState::mPoint;
    if (nudge == Left)
        qCDebug(lcTrace) << "currentMode: " << s->currentMode;

    if (pointMode && (nudge == Up || nudge == Down)) {
        nudge == Up ? w->shift_LegendClickedPoint_Up() : w->shift_LegendClickedPoint_Down();
        return;
    }
    if (isVertical(nudge) && locked())
        return;
    if (nudge == Right || nudge == Left) {
        if (pointMode) {
            nudge == Right ? w->shift_LegendClickedPoint_Right() : w->shift_LegendClickedPoint_Left();
            return;
        }
        if (w->userCharacter == cCustomer && w->windows()->junctionDepthWindow) {
            // The junction depth window steps through its junction points.
            QMetaObject::invokeMethod(w->windows()->junctionDepthWindow.data(),
                                      "selectNeighbourJunctionPoint",
                                      Q_ARG(int, nudge == Right ? 1 : 0));
            return;
        }
    }

    QCPGraph* clicked = w->findGraph(w->legendClickedGraph);
    if (!clicked)
        return;
    QAction* moveAction = isVertical(nudge) ? w->ui->actionCan_be_shifted_on_Y : w->ui->actionCan_be_shifted_on_X;
    if (!(moveAction && moveAction->isChecked()) && !w->isReferenceLine(clicked->name()))
        return;
    if (isVertical(nudge)) {
        shiftSelectedValues(nudge);
        w->getCurveInfo(clicked);
    } else {
        w->shiftSelectedCurve_in_xAxis(keyDelta(nudge));
        w->getCurveInfo(clicked);
        w->replot();
        w->repaint();
        w->ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
    }
    qCDebug(lcTrace) << "KeyMap::nudge" << int(nudge) << "{ END";
}

void KeyMap::shiftSelectedValues(NudgeRules::Nudge nudge)
{
    // Each curve by its own value axis: a factor on a logarithmic one, a
    // share of the visible range on a linear one.
    for (QCPGraph* graph : w->plotGraphs()) {
        if (!graph->selected())
            continue;
        QCPAxis* axis = graph->valueAxis();
        const double delta = isLogValueAxis(axis)
                                 ? NudgeRules::logFactor(nudge)
                                 : NudgeRules::linearDelta(nudge, axis->range().lower, axis->range().upper);
        w->shiftCurve_in_yAxis(graph, delta, -1e20, 1e20);
    }
}

// --- The key handler ---

void KeyMap::keyPress(QKeyEvent* event)
{
    Ui::VorlixWorkbench* ui = w->ui;
    switch (event->key()) {
    case Qt::Key_Plus:
        qCDebug(lcTrace) << "pressing '+'";
        w->addReferenceLine_toTheRight();
        break;
    case Qt::Key_Minus:
        qCDebug(lcTrace) << "pressing '-' ";
        w->addReferenceLine_toTheLeft();
        break;
    case Qt::Key_0:
        w->press_key_0();
        break;
    case Qt::Key_1:
        w->press_key_1();
        break;
    case Qt::Key_3:
        w->press_key_3();
        break;
    case Qt::Key_5:
        w->test();
        break;
    case Qt::Key_7:
#if TESSALINE_RELEASE_BUILD
        return;
#else
        w->buildRewindArrowDataAndCoppespondingFolderStructure();
        break;
#endif
    case Qt::Key_8:
#if TESSALINE_RELEASE_BUILD
        return;
#else
        w->moveRewindedArrowDataToPresetDirectory();
        break;
#endif
    case Qt::Key_9:
        w->press_key_9();
        break;
    case Qt::Key_C:
        if (!locked())
            w->on_actionSplit_selected_triggered();
        break;
    case Qt::Key_D:
        // The action's toggled handler flips the panel when its state changes.
        ui->actionControlPanel->setChecked(ui->layoutWidget->isVisible());
        break;
    case Qt::Key_F:
        ui->actionFullScreen->setChecked(!w->isFullScreen());
        break;
    case Qt::Key_M:
        qCDebug(lcTrace) << "currentMode: " << w->interaction()->currentMode;
        if (event->modifiers() == Qt::AltModifier) {
            int selected = 0;
            for (QCPGraph* graph : w->plotGraphs())
                selected += graph->selected() && !w->isReferenceLine(graph->name());
            ui->pushButton_curve_merge->setEnabled(selected == 2);
        } else if (!locked()) {
            w->on_actionMerge_selected_2_triggered();
        }
        break;
    case Qt::Key_N:
        qCDebug(lcTrace) << "BBB";
        break;
    case Qt::Key_Escape:
        w->deSelectAll();
        break;
    case Qt::Key_F1:
        ui->horizontalSlider_Param_1->setFocus(Qt::TabFocusReason);
        break;
    case Qt::Key_F2:
        ui->horizontalSlider_Param_4->setFocus(Qt::TabFocusReason);
        break;
    case Qt::Key_F3:
        ui->horizontalSlider_Param_2->setFocus(Qt::TabFocusReason);
        break;
    case Qt::Key_F4:
        ui->horizontalSlider_Param_3->setFocus(Qt::TabFocusReason);
        break;
    case Qt::Key_F5:
        w->key_F5Pressed();
        break;
    default:
        break;
    }
    const int mode = w->interaction()->currentMode;
    if (mode == InteractionState::mCurveShift || mode == InteractionState::mCurveMagnify) {
        if (event->key() == Qt::Key_PageUp)
            w->keyBoardSelect_Curve(-1);
        else if (event->key() == Qt::Key_PageDown)
            w->keyBoardSelect_Curve(1);
    }
}

// --- A test aid ---

void KeyMap::addRandomGraph()
{
    RandomSource& random = RandomSource::instance();
    const auto r = [&random] { return double(random.draw()) / RandomSource::maxDraw; };
    const double xScale = (r() + 0.5) * 2;
    const double yScale = (r() + 0.5) * 2;
    const double xOffset = (r() - 0.5) * 4;
    const double yOffset = (r() - 0.5) * 5;
    const double r1 = (r() - 0.5) * 2;
    const double r2 = (r() - 0.5) * 2;
    const double r3 = (r() - 0.5) * 2;
    const double r4 = (r() - 0.5) * 2;
    QVector<double> keys(50), values(50);
    for (int i = 0; i < 50; ++i) {
        keys[i] = (i / 50.0 - 0.5) * 10 * xScale + xOffset;
        values[i] = (std::sin(keys[i] * r1 * 5) * std::sin(std::cos(keys[i] * r2) * r4 * 3) +
                     r3 * std::cos(std::sin(keys[i]) * r4 * 2)) *
                        yScale +
                    yOffset;
    }
    TessalinePlot* plot = w->ui->customPlot;
    QCPGraph* graph = plot->addGraph();
    graph->setName(QStringLiteral("New graph %1").arg(plot->graphCount() - 1));
    graph->setData(keys, values);
    graph->setLineStyle(QCPGraph::LineStyle(random.draw() % 5 + 1));
    if (random.draw() % 100 > 50)
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(random.draw() % 14 + 1), 6));
    QPen pen(QColor(random.draw() % 245 + 10, random.draw() % 245 + 10, random.draw() % 245 + 10));
    pen.setWidthF(r() * 2 + 1);
    graph->setPen(pen);
    plot->replot();
}

/*
 * Turns key presses into chart actions along two paths. createShortcuts builds QShortcut objects
 * from a table and connects them by name to slots of the window, while keyPress handles single
 * keys directly and passes most of the work to the host. nudge moves the red point, the junction
 * selection or the selected curves, depending on the mode, the edition and the checked move
 * action. The "Locked" box is read afresh at each press, and the graph generator at the end only
 * makes test data.
 */
#include "interaction/keymap.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <cmath>
#include <functional>

#include "chart/curvestore.h"
#include "interaction/datapointeditor.h"
#include "interaction/interactionstate.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "interaction/pointerwindows.h"
#include "interaction/referencelineset.h"
#include "platform/debugchannel.h"
#include "platform/randomsource.h"
#include "plot/tessalineplot.h"

namespace {

struct ShortcutRow
{
    const char* key;
    // Slot signatures in the normalized form that indexOfSlot expects. An initializer_list only
    // refers to its array, which lives here as long as the static table; a row assigned from a
    // temporary list would be left dangling.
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
std::function<void()> plainTarget(PointerInteractionHost& host, const char* name)
{
    // The returned function keeps a reference to the host, so the host has to outlive the window's
    // connections.
    if (qstrcmp(name, "on_Key_Delete_pressed()") == 0)
        return [&host] { host.removeSelection(); };
    if (qstrcmp(name, "on_actionRemove_ALL_CurveLabelReference_triggered()") == 0)
        return [&host] { host.removeEverything(); };
    // An empty function tests as false, which sends the caller on to its warning.
    return {};
}

bool isLogValueAxis(const QCPAxis* axis)
{
    // A null axis counts as linear.
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

} // namespace


QList<QShortcut*> KeyMap::createShortcuts()
{
    QWidget* window = m_pointer.controls().window;
    QList<QShortcut*> shortcuts;
    // The slots are known only as text, so the connections go through meta-methods. A misspelled
    // name still compiles and shows up only as the warning below.
    const QMetaMethod activated = QMetaMethod::fromSignal(&QShortcut::activated);
    const QMetaObject* meta = window->metaObject();
    for (const ShortcutRow& row : kShortcutRows) {
        auto* shortcut = new QShortcut(window);
        // PortableText reads names such as "Ctrl" and "Del" the same way whatever the language of
        // the user interface.
        shortcut->setKey(QKeySequence(QString::fromLatin1(row.key), QKeySequence::PortableText));
        shortcuts.append(shortcut);
        // Comes after the append, so the returned list has one entry for each table row in both
        // editions.
        if (m_pointer.customer() && qstrcmp(row.key, "F9") == 0)
            continue;
        // Qt calls the slots in the order of connection, so the order of names in a row matters:
        // "Del" removes first and replots second.
        for (const char* slotName : row.slotNames) {
            // Inherited slots are found as well, such as those of QWidget. A plain function is
            // looked up only when no slot has the name.
            const int index = meta->indexOfSlot(slotName);
            if (index >= 0) {
                QObject::connect(shortcut, activated, window, meta->method(index));
            } else if (std::function<void()> function = plainTarget(m_pointer.host(), slotName)) {
                QObject::connect(shortcut, &QShortcut::activated, window, function);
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
    return m_pointer.controls().locked->isChecked();
}

// --- Nudges ---

void KeyMap::nudge(NudgeRules::Nudge nudge)
{
    using namespace NudgeRules;
    qCDebug(lcTrace) << "KeyMap::nudge" << int(nudge) << "{ START";
    InteractionState& s = m_pointer.state();
    PointerInteractionHost& host = m_pointer.host();
    const bool pointMode = s.currentMode == InteractionState::mPoint;
    if (nudge == Left)
        qCDebug(lcTrace) << "currentMode: " << s.currentMode;

    // Stands before the lock test, so the red point can still step up and down while the box is
    // checked.
    if (pointMode && (nudge == Up || nudge == Down)) {
        nudge == Up ? m_pointer.dataPoint().stepUp() : m_pointer.dataPoint().stepDown();
        return;
    }
    // Only vertical nudges stop here; horizontal ones go on whatever the box says.
    if (isVertical(nudge) && locked())
        return;
    if (nudge == Right || nudge == Left) {
        if (pointMode) {
            nudge == Right ? m_pointer.dataPoint().stepRight() : m_pointer.dataPoint().stepLeft();
            return;
        }
        NeighbourPointStepper* junctionWindow = host.openWindows().junctionDepth;
        if (m_pointer.customer() && junctionWindow) {
            // The junction depth window steps through its junction points.
            junctionWindow->selectNeighbourJunctionPoint(nudge == Right ? 1 : 0);
            return;
        }
    }

    // The clicked curve only decides whether the nudge happens and whose info is shown; what moves
    // is the selection.
    QCPGraph* clicked = m_pointer.legendCurveOnChart();
    if (!clicked)
        return;
    const PointerControls& c = m_pointer.controls();
    QAction* moveAction = isVertical(nudge) ? c.moveActions[InteractionState::ShiftOnY]
                                            : c.moveActions[InteractionState::ShiftOnX];
    // The move action must match the direction, unless the clicked curve is a reference line. With
    // only ShiftOnX checked, Up leaves an ordinary curve where it is but still acts when a
    // reference line was clicked.
    if (!(moveAction && moveAction->isChecked()) && !m_pointer.lines().isReferenceLine(clicked->name()))
        return;
    if (isVertical(nudge)) {
        shiftSelectedValues(nudge);
        host.showCurveInfo(clicked);
    } else {
        host.shiftSelectedKeys(keyDelta(nudge));
        host.showCurveInfo(clicked);
        host.redraw();
        // repaint draws the window at once, while the replot after it waits for the event loop.
        c.window->repaint();
        m_pointer.plot().replot(QCustomPlot::rpQueuedReplot);
    }
    qCDebug(lcTrace) << "KeyMap::nudge" << int(nudge) << "{ END";
}

void KeyMap::shiftSelectedValues(NudgeRules::Nudge nudge)
{
    // Each curve by its own value axis: a factor on a logarithmic one, a
    // share of the visible range on a linear one.
    for (QCPGraph* graph : m_pointer.curves().graphs()) {
        if (!graph->selected())
            continue;
        QCPAxis* axis = graph->valueAxis();
        const double delta = isLogValueAxis(axis)
                                 ? NudgeRules::logFactor(nudge)
                                 : NudgeRules::linearDelta(nudge, axis->range().lower, axis->range().upper);
        // No flag says whether delta is a factor or an amount to add; that follows from the scale
        // type of the curve's value axis alone, so both sides have to judge the axis alike.
        m_pointer.host().shiftCurveValues(graph, delta);
    }
}

// --- The key handler ---

void KeyMap::keyPress(QKeyEvent* event)
{
    const PointerControls& c = m_pointer.controls();
    PointerInteractionHost& host = m_pointer.host();
    switch (event->key()) {
    case Qt::Key_Plus:
        qCDebug(lcTrace) << "pressing '+'";
        m_pointer.lines().addSpaced(true);
        break;
    case Qt::Key_Minus:
        qCDebug(lcTrace) << "pressing '-' ";
        m_pointer.lines().addSpaced(false);
        break;
    case Qt::Key_0:
    case Qt::Key_1:
    case Qt::Key_5:
    case Qt::Key_9:
        host.developerKey(event->key());
        break;
    case Qt::Key_3:
        qCDebug(lcTrace) << "void VorlixWorkbench::press_key_3()";
        if (!isReleaseBuild)
            host.redraw();
        break;
    case Qt::Key_7:
    case Qt::Key_8:
#if TESSALINE_RELEASE_BUILD
        // Leaving early skips only the page-key test at the end, which these two keys could not
        // pass anyway.
        return;
#else
        host.developerKey(event->key());
        break;
#endif
    case Qt::Key_C:
        if (!locked())
            host.splitSelectedCurves();
        break;
    case Qt::Key_D:
        // The action's toggled handler flips the panel when its state changes.
        c.controlPanel->setChecked(c.controlPanelWidget->isVisible());
        break;
    case Qt::Key_F:
        // Asks the window rather than the action, so the key aims at the opposite of what is on
        // screen even if the two have drifted apart.
        c.fullScreen->setChecked(!c.window->isFullScreen());
        break;
    case Qt::Key_M:
        qCDebug(lcTrace) << "currentMode: " << m_pointer.state().currentMode;
        // An exact comparison: Alt together with Shift does not count as Alt and takes the merge
        // branch.
        if (event->modifiers() == Qt::AltModifier) {
            int selected = 0;
            for (QCPGraph* graph : m_pointer.curves().graphs())
                selected += graph->selected() && !m_pointer.lines().isReferenceLine(graph->name());
            c.curveMerge->setEnabled(selected == 2);
        } else if (!locked()) {
            host.mergeSelectedCurves();
        }
        break;
    case Qt::Key_N:
        qCDebug(lcTrace) << "BBB";
        break;
    case Qt::Key_Escape:
        host.deselectAll();
        break;
    case Qt::Key_F1:
    case Qt::Key_F2:
    case Qt::Key_F3:
    case Qt::Key_F4:
        // The key codes F1 to F4 are consecutive, so F3 gives index 2; the array needs at least
        // four sliders.
        c.parameterSliders[event->key() - Qt::Key_F1]->setFocus(Qt::TabFocusReason);
        break;
    case Qt::Key_F5:
        host.fitRangesKeepingBand();
        break;
    default:
        break;
    }
    // Read after the switch, so the page keys obey the mode as the key's own handling left it.
    // They reach this point through the default branch.
    const int mode = m_pointer.state().currentMode;
    if (mode == InteractionState::mCurveShift || mode == InteractionState::mCurveMagnify) {
        if (event->key() == Qt::Key_PageUp)
            host.stepCurveSelection(-1);
        else if (event->key() == Qt::Key_PageDown)
            host.stepCurveSelection(1);
    }
}

// --- A test aid ---

void KeyMap::addRandomGraph()
{
    RandomSource& random = RandomSource::instance();
    // The cast keeps the division from being an integer one; draws from 0 to maxDraw give 0 to 1.
    const auto r = [&random] { return double(random.draw()) / RandomSource::maxDraw; };
    // With r() between 0 and 1 the scales lie between 1 and 3, the x offset within 2 of zero and
    // the y offset within 2.5.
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
        // The scale is positive, so the keys rise strictly. With a scale of 1 and no offset they
        // run from -5 to 4.8 in steps of 0.2.
        keys[i] = (i / 50.0 - 0.5) * 10 * xScale + xOffset;
        // The bracket stays within 2 of zero, since both products are at most 1 in size; scale and
        // offset then keep the values within 8.5.
        values[i] = (std::sin(keys[i] * r1 * 5) * std::sin(std::cos(keys[i] * r2) * r4 * 3) +
                     r3 * std::cos(std::sin(keys[i]) * r4 * 2)) *
                        yScale +
                    yOffset;
    }
    TessalinePlot& plot = m_pointer.plot();
    QCPGraph* graph = plot.addGraph();
    // The count already includes the new graph, so the first one on an empty plot is "New graph
    // 0".
    graph->setName(QStringLiteral("New graph %1").arg(plot.graphCount() - 1));
    graph->setData(keys, values);
    // The added 1 skips lsNone, so the points are always joined in some way; the remainders 0 to 4
    // become styles 1 to 5.
    graph->setLineStyle(QCPGraph::LineStyle(random.draw() % 5 + 1));
    // Remainders 51 to 99 pass, so a little under half of the graphs get point symbols. Shapes 1
    // to 14 leave out ssNone and the pixmap and custom shapes, which need further data.
    if (random.draw() % 100 > 50)
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(random.draw() % 14 + 1), 6));
    // Each channel lies between 10 and 254, so neither pure black nor pure white comes up.
    QPen pen(QColor(random.draw() % 245 + 10, random.draw() % 245 + 10, random.draw() % 245 + 10));
    pen.setWidthF(r() * 2 + 1);
    graph->setPen(pen);
    plot.replot();
}

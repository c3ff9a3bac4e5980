/*
 * Creates one QShortcut per table row and connects it to window slots that are looked up by name
 * in the meta-object. Because the names are plain strings, a renamed slot still compiles and shows
 * up as a warning when createShortcuts runs. The shortcuts are children of the window and are also
 * collected in keyShortcuts.
 */
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QMetaMethod>
#include <QShortcut>

// The window's keyboard commands. Each key runs its main-window slots in the
// order of its row; the '+'/'-' keys and the developer keys are handled by
// keyPressEvent instead, and menu actions carry their own keys.

namespace {
struct ShortcutRow
{
    const char* key;
    // Normalized signatures with their parentheses, as indexOfSlot compares them; the slots take
    // no arguments because activated passes none.
    std::initializer_list<const char*> slotNames;
};

// F9 is wired separately: its slots depend on the edition.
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
} // namespace

// Has to run once per window: a second call would add a second shortcut for the same key, and Qt
// then reports the key as ambiguous instead of emitting activated.
void VorlixWorkbench::createShortcuts()
{
    // The signal is taken as a QMetaMethod because connect pairs it with a slot that is known by
    // its index at run time.
    const QMetaMethod activated = QMetaMethod::fromSignal(&QShortcut::activated);
    for (const ShortcutRow& row : kShortcutRows) {
        auto* shortcut = new QShortcut(this);
        // PortableText keeps names such as Ctrl and Del independent of the user's language.
        shortcut->setKey(QKeySequence(QString::fromLatin1(row.key), QKeySequence::PortableText));
        keyShortcuts.append(shortcut);
        // The F9 key exists in every edition, but does nothing in the customer edition.
        if (userCharacter == cCustomer && qstrcmp(row.key, "F9") == 0)
            continue;
        // Direct connections fire in the order they were made, so for G the grouping runs before
        // replot.
        for (const char* slotName : row.slotNames) {
            const int index = metaObject()->indexOfSlot(slotName);
            // An unknown name costs that one slot; the rest of the row is still connected.
            if (index < 0) {
                qWarning() << "Shortcut" << row.key << "has no slot" << slotName;
                continue;
            }
            connect(shortcut, activated, this, metaObject()->method(index));
        }
    }
}

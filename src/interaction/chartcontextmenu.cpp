/*
 * Turns a right click on the chart into a popup menu that acts on the main window. request() first
 * drops clicks that were really drags, then lets build() choose the content from the selection,
 * and pops the result up at the click. For selected curves, addCurveTree() walks the flat table
 * kCurveMenu once and turns its depths into nested submenus, skipping what the customer edition or
 * a hidden third axis rules out. Leaf entries made here go through addEntry(), which finds the
 * slot by name at run time, so a misspelled slot appears as a logged warning and not as a build
 * error.
 */
#include "interaction/chartcontextmenu.h"

#include <QAction>
#include <QDebug>
#include <QMenu>
#include <QMetaMethod>
#include <exception>
#include <optional>
#include <utility>

#include "chart/curvestore.h"
#include "interaction/interactionstate.h"
#include "interaction/pointerinteraction.h"
#include "interaction/pointerinteractionhost.h"
#include "interaction/referencelineset.h"
#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "platform/debugchannel.h"
#include "plot/tessalineplot.h"

namespace {

// One row of the curve tree: its depth, its text ("%N" stands for the
// legend-clicked curve's name; null for a separator) and the slot it
// triggers (null for a submenu).
struct ContextMenuRow
{
    // 0 to 2. addCurveTree() keeps one parent menu per depth in an array of three, so a row at
    // depth 2 must have a slot: a submenu there would be stored past the array's end.
    int depth;
    const char* text;
    // Looked up with indexOfSlot(), so it must be the normalised signature, such as "setGroup()",
    // without spaces or parameter names.
    const char* slot;
};

// Order matters: a row belongs to the nearest row above it with a smaller depth. "Curve", "Show"
// and "%N" at depths 0, 1 and 2 give Curve > Show > the curve's name.
const ContextMenuRow kCurveMenu[] = {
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
const QStringList kCustomerHiddenCurveEntries = {
    QStringLiteral("Clone"),  QStringLiteral("Switch"), QStringLiteral("YUnit"),
    QStringLiteral("Mirror"), QStringLiteral("Devide"), QStringLiteral("Threshold")};
// Both lists are compared with the whole entry text, so a title renamed in kCurveMenu must be
// renamed here too, or the customer edition shows it again.
const QStringList kCustomerHiddenMenus = {QStringLiteral("Movement"), QStringLiteral("Group"),
                                          QStringLiteral("Actions")};

// Shown as it stands: an "&" of a curve name is no shortcut mark.
QString menuText(QString text)
{
    // "A&B" becomes "A&&B", which Qt draws as "A&B"; a single "&" would disappear and mark the B
    // as a shortcut.
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

void ChartContextMenu::request(QPoint pos)
{
    qCDebug(lcTrace) << "void VorlixWorkbench::contextMenuRequest(QPoint pos){ START";
    TessalinePlot& plot = m_pointer.plot();
    plot.setFocus();
    // The chart holds the request until the right button's release; a
    // button that moved from its press magnified and opens no menu.
    const std::optional<QPoint> pressed =
        std::exchange(m_pointer.state().rightPressPixel, std::nullopt);
    // A move of (3, 2) sums to 5 and still opens the menu, (3, 3) sums to 6 and does not. Without
    // a recorded press the menu opens. The exchange above has cleared the press, so it cannot be
    // measured against a later request.
    if (pressed && (pos - *pressed).manhattanLength() > dragThreshold)
        return;
    QMenu* menu = nullptr;
    // A failure while building is reported to the user and ends the request, instead of travelling
    // up into Qt's event handling.
    try {
        menu = build();
    } catch (const std::exception& error) {
        qCDebug(lcTrace) << "in contextmenu: " << error.what();
        m_pointer.host().reportFailure(QString::fromLocal8Bit(error.what()));
        return;
    }
    // popup() returns at once while the menu stays open, so the menu must live on the heap and
    // delete itself on closing.
    if (menu)
        menu->popup(plot.mapToGlobal(pos));
}

QMenu* ChartContextMenu::build()
{
    auto* menu = new QMenu(m_pointer.controls().window);
    menu->setObjectName(QStringLiteral("chartContextMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);

    const ReferenceLineSet& lines = m_pointer.lines();
    // Reference lines are graphs in the same store, so they are sorted out by name; a selected
    // line alone does not count as a selected curve.
    bool curveSelected = false;
    for (QCPGraph* graph : m_pointer.curves().graphs())
        curveSelected |= graph->selected() && !lines.isReferenceLine(graph->name());

    // A selected average rectangle offers which Mtx curves apply to its range
    // (the Developer edition has no label manager).
    LabelManager* labels = m_pointer.host().labels();
    AvgRectangleLabel* avgRectangle = labels ? labels->getSelectedAvgRectangleLabel() : nullptr;
    // A selected reference line wins over a selected average rectangle, and both win over selected
    // curves.
    if (avgRectangle && !lines.firstSelectedLine()) {
        // Disabled, because it serves only as a heading for the actions below it.
        menu->addAction(QStringLiteral("Mtx List"))->setEnabled(false);
        menu->addSeparator();
        // addActions() only shows the actions here; QMenu does not take ownership of them.
        menu->addActions(avgRectangle->createMtxsApplyStateMenu()->actions());
    } else if (lines.firstSelectedLine()) {
        addEntry(menu, QStringLiteral("Move To"), "moveSelectedReferenceLine_byDialog()");
    } else if (!curveSelected) {
        addEntry(menu, QStringLiteral("Select ALL"), "dataCurves_setSelect_all()");
    } else {
        // The tree is named after the legend-clicked curve, which need not be one of the selected
        // ones. Without such a curve, or when it is a reference line, the "%N" entries would have
        // no target and no menu opens.
        QCPGraph* current = m_pointer.legendCurveOnChart();
        if (!current || lines.isReferenceLine(current->name())) {
            // The menu was never shown, so WA_DeleteOnClose will not remove it; it would otherwise
            // stay with the window as its parent.
            delete menu;
            return nullptr;
        }
        // The slots in the tree take no arguments, so the entries cannot pass the curve's name
        // along; the host is told it here.
        m_pointer.host().noteMenuCurve(current->name());
        addCurveTree(menu, current->name());
    }
    return menu;
}

void ChartContextMenu::addCurveTree(QMenu* menu, const QString& curveName)
{
    QCPAxis* y3 = m_pointer.host().thirdAxis();
    const bool y3Shown = y3 && y3->visible();
    const bool customer = m_pointer.customer();
    // parents[d] is the menu that takes rows of depth d; null means that the branch above was left
    // out or has not been opened.
    QMenu* parents[3] = {menu, nullptr, nullptr};
    QString topTitle;
    for (const ContextMenuRow& row : kCurveMenu) {
        if (!row.text) {
            // QMenu collapses adjacent and trailing separators by default, so a top menu left out
            // between two of them leaves no double line.
            menu->addSeparator();
            continue;
        }
        // Forgets the deeper submenus of the previous branch. When "Mirror" is hidden, parents[2]
        // therefore stays null and its two "Set" rows are skipped, instead of landing in the
        // "Hide" submenu before it.
        for (int deeper = row.depth + 1; deeper < 3; ++deeper)
            parents[deeper] = nullptr;
        if (!parents[row.depth])
            continue; // below an entry left out
        const QString text = QString::fromLatin1(row.text).replace(QLatin1String("%N"), curveName);
        // Noted before the hidden check, so that rows at depth 1 are judged under their own top
        // menu: "Show" occurs under both "Curve" and "Marker".
        if (row.depth == 0)
            topTitle = text;
        const bool hidden = customer && ((row.depth == 0 && kCustomerHiddenMenus.contains(text)) ||
                                         (row.depth == 1 && topTitle == QLatin1String("Curve") &&
                                          kCustomerHiddenCurveEntries.contains(text)));
        // qstrcmp() accepts the null slot of a submenu row and reports it as different. Skipping a
        // submenu row here leaves its parents entry null, which drops everything below it as well.
        if (hidden || (!y3Shown && qstrcmp(row.slot, "setCurveUseY3()") == 0))
            continue;
        if (row.slot)
            addEntry(parents[row.depth], text, row.slot);
        else
            parents[row.depth + 1] = parents[row.depth]->addMenu(menuText(text));
    }
}

void ChartContextMenu::addEntry(QMenu* menu, const QString& text, const char* slot)
{
    // The action is added before the slot is looked up, so an entry with an unknown slot still
    // appears in the menu but does nothing.
    QAction* action = menu->addAction(menuText(text));
    QWidget* window = m_pointer.controls().window;
    // The index counts inherited methods too, which is the numbering method() expects below.
    // triggered(bool) may connect to a slot without parameters; Qt drops the extra argument.
    const int index = window->metaObject()->indexOfSlot(slot);
    if (index < 0) {
        qWarning() << "Context menu entry" << text << "has no slot" << slot;
        return;
    }
    // The rows name the main window's slots, which this folder knows by name
    // only; the shortcuts connect the same way (KeyMap).
    QObject::connect(action, QMetaMethod::fromSignal(&QAction::triggered), window,
                     window->metaObject()->method(index));
}

// The chart's right-click menu by what is selected and by edition, and no
// menu after a right drag.
#include <QTest>

#include <QContextMenuEvent>
#include <QMenu>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/chartcontextmenu.h"
#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {

// The menu as lines: an entry's text, "-" for a separator, a submenu's
// title with its entries indented below it.
void dump(const QMenu* menu, const QString& indent, QStringList* lines)
{
    // Depth shows as two spaces per level, so an entry of a submenu's submenu starts with four.
    // The tests rely on this to tell levels apart.
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            *lines << indent + QLatin1Char('-');
        } else {
            *lines << indent + action->text();
            if (action->menu())
                dump(action->menu(), indent + QStringLiteral("  "), lines);
        }
    }
}

// A right click at pos on the chart: press, release, then the request.
QStringList rightClick(VorlixWorkbench* wb, QPoint press, QPoint release)
{
    TessalinePlot* plot = wb->ui->customPlot;
    // Menus are children of the workbench and may remain after being closed. One left from an
    // earlier call in the same test would be counted with the new one below.
    for (QMenu* old : wb->findChildren<QMenu*>(QStringLiteral("chartContextMenu")))
        delete old;
    sendMouse(plot, QEvent::MouseButtonPress, press, Qt::RightButton, Qt::RightButton);
    sendMouse(plot, QEvent::MouseButtonRelease, release, Qt::RightButton, Qt::NoButton);
    // Mouse events sent straight to the widget bring no context menu request with them, so it is
    // sent separately, at the release point. sendEvent() returns after the handler has run, so the
    // menu can be looked up at once.
    QContextMenuEvent event(QContextMenuEvent::Mouse, release, plot->mapToGlobal(release));
    QApplication::sendEvent(plot, &event);
    QStringList lines;
    const QList<QMenu*> menus = wb->findChildren<QMenu*>(QStringLiteral("chartContextMenu"));
    // No menu leaves the list empty, which the callers read as "nothing opened". Two or more give
    // a line that matches no expected entry, so a duplicate fails the comparison of the lines.
    if (menus.size() == 1)
        dump(menus.first(), QString(), &lines);
    else if (menus.size() > 1)
        lines << QStringLiteral("more than one menu");
    for (QMenu* menu : menus)
        menu->close();
    return lines;
}

QStringList rightClick(VorlixWorkbench* wb)
{
    return rightClick(wb, QPoint(300, 300), QPoint(300, 300));
}

} // namespace

// Sets up the selection and legendClickedGraph directly, then compares the menu's text lines.
// rightClick() goes through the chart's events and returns text only; where an entry has to be
// triggered, the test builds the menu itself with ChartContextMenu and deletes it afterwards. Each
// test keeps its workbench on the stack, so it is gone before cleanup() removes the environment.
class TestChartContextMenu : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_env.reset(new TestEnvironment); }
    void cleanup() { m_env.reset(); }

    void nothingSelected();
    void referenceLineSelected();
    void curvesSelectedInTheDeliveredEdition();
    void curvesSelectedInTheEngineerEdition();
    void noMenuWithoutALegendClickedCurve();
    void avgRectangleSelected();
    void rightDrag_data();
    void rightDrag();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestChartContextMenu::nothingSelected()
{
    TestWorkbench wb(cCustomer);
    addCurve(wb.window, QStringLiteral("B-1"), {10, 20}, {1, 2});
    QCOMPARE(rightClick(wb.window), QStringList{QStringLiteral("Select ALL")});
}

// The curve is selected and clicked as well, which alone would bring up the long curve menu. The
// single entry shows that a selected reference line takes precedence.
void TestChartContextMenu::referenceLineSelected()
{
    TestWorkbench wb(cCustomer);
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {10, 20}, {1, 2});
    selectWhole(curve);
    wb->legendClickedGraph = curve;
    selectWhole(wb->createReferenceLine(15.0));
    QCOMPARE(rightClick(wb.window), QStringList{QStringLiteral("Move To")});
    // The entry asks where to move the line.
    QMenu* menu = ChartContextMenu(wb->pointerInteraction()).build();
    // Drops the calls recorded so far, so that what is found afterwards comes from the trigger.
    wb.prompter->calls.clear();
    menu->actions().first()->trigger();
    QVERIFY(!wb.prompter->calls.isEmpty());
    delete menu;
}

// Entries named B-1 come from legendClickedGraph, those named Selected stand beside them. The
// double separators are expected: a section this edition leaves out still keeps its separator.
// Between Marker and Color, for example, the engineer edition has "-", "Movement", "-", and here
// the two dashes meet.
void TestChartContextMenu::curvesSelectedInTheDeliveredEdition()
{
    TestWorkbench wb(cCustomer);
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {10, 20}, {1, 2});
    selectWhole(curve);
    wb->legendClickedGraph = curve;
    const QStringList expected{"Curve",
                               "  Show",
                               "    B-1",
                               "    Selected",
                               "    Selected Hide Other",
                               "  Hide",
                               "    B-1",
                               "    Selected",
                               "  Add Label",
                               "Marker",
                               "  Show",
                               "    B-1",
                               "    Selected",
                               "  Hide",
                               "    B-1",
                               "    Selected",
                               "  Set Shape",
                               "    B-1",
                               "    Selected",
                               "  Set Size",
                               "    B-1",
                               "    Selected",
                               "-",
                               "-",
                               "Color",
                               "  Set B-1",
                               "  Set Selected",
                               "-",
                               "HighLight",
                               "  Set B-1",
                               "  Set Selected",
                               "-",
                               "Y-Axis",
                               "  ReDraw on Y1",
                               "  ReDraw on Y2",
                               "-",
                               "-",
                               "Pen Width",
                               "  Set B-1",
                               "    Width=0",
                               "    Width=1",
                               "    Width=2",
                               "    Width=3",
                               "  Set Selected",
                               "    Width=0",
                               "    Width=1",
                               "    Width=2",
                               "    Width=3",
                               "-",
                               "-"};
    QCOMPARE(rightClick(wb.window), expected);
    // The test set only the pointer; the name was filled in while the right click was handled.
    QCOMPARE(wb->legendClickedGraphName, QStringLiteral("B-1"));

    // "Add Label" puts the curve's name on the chart.
    QMenu* menu = ChartContextMenu(wb->pointerInteraction()).build();
    // The first top entry is Curve, and its submenu holds Show, Hide and Add Label in that order,
    // hence index 2. The text check guards against a changed order.
    QAction* addLabel = menu->actions().first()->menu()->actions().at(2);
    QCOMPARE(addLabel->text(), QStringLiteral("Add Label"));
    addLabel->trigger();
    QCOMPARE(labelTexts(wb.window), QStringList{QStringLiteral("B-1")});
    delete menu;
}

void TestChartContextMenu::curvesSelectedInTheEngineerEdition()
{
    TestWorkbench wb(cEngineer);
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {10, 20}, {1, 2});
    selectWhole(curve);
    wb->legendClickedGraph = curve;
    QStringList top;
    for (const QString& line : rightClick(wb.window))
        if (!line.startsWith(QLatin1Char(' ')))
            top << line;
    // The extra parentheses keep the braced list together: the preprocessor would otherwise split
    // it at its commas into several macro arguments.
    QCOMPARE(top,
             (QStringList{"Curve", "Marker", "-", "Movement", "-", "Color", "-", "HighLight", "-",
                          "Y-Axis", "-", "Group", "-", "Pen Width", "-", "Actions", "-"}));
    const QStringList lines = rightClick(wb.window);
    QVERIFY(lines.contains(QStringLiteral("  Clone")));
    QVERIFY(lines.contains(QStringLiteral("    Set B-1 Group")));
    QVERIFY(!lines.contains(QStringLiteral("  ReDraw on Y3")));
    // The Y3 entry depends on this box at the time the menu is built, so a new right click is
    // needed to see it.
    wb->ui->checkBox_ShowY3Axis->click();
    QVERIFY(rightClick(wb.window).contains(QStringLiteral("  ReDraw on Y3")));
}

// A selected curve is not enough: the curve menu also needs a clicked curve. Without one nothing
// opens, not even Select ALL.
void TestChartContextMenu::noMenuWithoutALegendClickedCurve()
{
    TestWorkbench wb(cCustomer);
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {10, 20}, {1, 2});
    selectWhole(curve);
    wb->legendClickedGraph = nullptr;
    QVERIFY(rightClick(wb.window).isEmpty());
}

// Si-1 is flat at 5 and Ge-1 runs from 1 to 2, so the label's value tells which curves are
// counted.
void TestChartContextMenu::avgRectangleSelected()
{
    TestWorkbench wb(cCustomer);
    QCPGraph* si = addCurve(wb.window, QStringLiteral("Si-1"), {10, 20}, {5, 5});
    QCPGraph* ge = addCurve(wb.window, QStringLiteral("Ge-1"), {10, 20}, {1, 2});
    AvgRectangleLabel* label = wb->getLabelManager()->createAvgRectangleLabel(
        QCPGraphData(10, 5), QCPGraphData(20, 1), QStringLiteral("nm"),
        QStringLiteral("avgRectangleLabel"));
    label->appendMtxGraph(si, 1, 1);
    label->appendMtxGraph(ge, 1, 1);
    label->setSelected(true);
    // Selected curves do not change it: the label's Mtx curves, not as a submenu.
    selectWhole(ge);
    wb->legendClickedGraph = ge;
    QCOMPARE(rightClick(wb.window), (QStringList{"Mtx List", "-", "Si-1", "Ge-1"}));

    // Choosing a curve toggles whether it applies to the label's range.
    QMenu* menu = ChartContextMenu(wb->pointerInteraction()).build();
    // Separators count as actions: Mtx List is 0, the dash 1, Si-1 2 and Ge-1 3.
    QAction* geEntry = menu->actions().at(3);
    QVERIFY(geEntry->isCheckable() && geEntry->isChecked());
    geEntry->trigger();
    QCOMPARE(label->getCheckedList(), (QList<bool>{true, false}));
    // With Ge-1 unticked only Si-1 is left, and the average of a curve that is 5 throughout is 5,
    // shown with four decimals.
    QCOMPARE(label->getLabelInfo(), QStringLiteral("5.0000e+00"));
    delete menu;

    // A selected reference line comes first.
    selectWhole(wb->createReferenceLine(15.0));
    // The label and Ge-1 are still selected, so this settles the order of precedence: reference
    // line, then average label, then curves.
    QCOMPARE(rightClick(wb.window), QStringList{QStringLiteral("Move To")});
}

// The distance is the sum of the horizontal and vertical moves without their signs: (3, -2) gives
// 5 and still opens the menu, (-3, 3) gives 6 and does not. The straight-line length of the
// second, about 4.2, would fall below the limit, so these rows also pin down how the distance is
// measured.
void TestChartContextMenu::rightDrag_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<bool>("menu");
    QTest::newRow("still") << QPoint(0, 0) << true;
    QTest::newRow("5 px") << QPoint(3, -2) << true;
    QTest::newRow("6 px") << QPoint(-3, 3) << false;
    QTest::newRow("dragged") << QPoint(40, 0) << false;
}

void TestChartContextMenu::rightDrag()
{
    QFETCH(QPoint, offset);
    QFETCH(bool, menu);
    TestWorkbench wb(cCustomer);
    addCurve(wb.window, QStringLiteral("B-1"), {10, 20}, {1, 2});
    const QPoint press(300, 300);
    QCOMPARE(rightClick(wb.window, press, press + offset).isEmpty(), !menu);
}

QTEST_MAIN(TestChartContextMenu)
#include "tst_chartcontextmenu.moc"

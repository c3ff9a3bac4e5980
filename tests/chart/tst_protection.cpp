/*
 * Checks how curves are fixed and freed, together with the undo notes, axis selection, lock state
 * and look that go with it. The protected flag is kept per curve in the attribute store.
 * Operations take the legend-clicked curve, the selected curves or a curve passed to them, so the
 * tests set the click and the selection separately to tell these apart. Freeing a curve can also
 * change which axis lines are selected, and the lock state is checked along with them. Each test
 * starts with four curves in a new window.
 */
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "chart/curvevisibility.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

class TestProtection : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The workbench is built inside this environment and has to be destroyed before it, as
        // cleanup() does.
        m_env.reset(new TestEnvironment);
        m_wb.reset(new TestWorkbench(cEngineer));
        for (const char* name : {"A-1", "B-1", "C-1", "D-1"}) {
            QCPGraph* graph = addCurve(wb(), name, {0, 10}, {1, 2}, QColor(Qt::darkGreen));
            // Differs from the curve's dark green, so a test can tell which of the two colours a
            // pen was given.
            wb()->curveAttributes()->edit(graph).highlightColor = QColor(Qt::magenta);
        }
    }
    void cleanup()
    {
        m_wb.reset();
        m_env.reset();
    }

    void freeOnTheLegendClickedCurveFixesTheRestOfTheSelection_data();
    void freeOnTheLegendClickedCurveFixesTheRestOfTheSelection();
    void freeWithoutSelection_data();
    void freeWithoutSelection();
    void freeSelectedAllowsDraggingAlongX_data();
    void freeSelectedAllowsDraggingAlongX();
    void fixSelected();
    void unprotectingRestoresTheLook();
    void nullSafeForms();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    QCPGraph* graph(const char* name) const { return wb()->findGraph(QString::fromLatin1(name)); }
    // Reads the store at each call, so a check sees the state after the last operation.
    bool isProtected(const char* name) const
    {
        return wb()->curveAttributes()->isProtected(graph(name));
    }
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestProtection::freeOnTheLegendClickedCurveFixesTheRestOfTheSelection_data()
{
    QTest::addColumn<bool>("aBefore");
    QTest::addColumn<bool>("bBefore");
    QTest::addColumn<bool>("cBefore");
    // The rows differ only in the flags before the call. The outcome is the same for each, so the
    // operation must set the flags and not toggle them.
    QTest::newRow("all free") << false << false << false;
    QTest::newRow("all fixed") << true << true << true;
    QTest::newRow("mixed") << true << false << true;
}

void TestProtection::freeOnTheLegendClickedCurveFixesTheRestOfTheSelection()
{
    QFETCH(bool, aBefore);
    QFETCH(bool, bBefore);
    QFETCH(bool, cBefore);
    wb()->curveAttributes()->edit(graph("A-1")).isProtected = aBefore;
    wb()->curveAttributes()->edit(graph("B-1")).isProtected = bBefore;
    wb()->curveAttributes()->edit(graph("C-1")).isProtected = cBefore;
    for (const char* name : {"A-1", "B-1", "C-1"})
        wb()->setCurveSelected(graph(name), true);
    // A-1 is clicked and selected at once. It must end up free and not be fixed again with the
    // rest of the selection.
    wb()->legendClickedGraph = graph("A-1");

    wb()->setLegendClickedCurveUnProtected();
    QVERIFY(!isProtected("A-1"));
    QVERIFY(isProtected("B-1"));
    QVERIFY(isProtected("C-1"));
    // Not selected and not clicked, so it is left out of both steps.
    QVERIFY(!isProtected("D-1"));
    // One call leaves two undo steps, the freeing first. The notes are compared to the letter,
    // including the missing space after the first name.
    QCOMPARE(stackNotes(wb()), (QStringList{"A-1| before [Set UnProtected]",
                                            "selected curves | before [Set Protected] with A-1"}));
}

void TestProtection::freeWithoutSelection_data()
{
    QTest::addColumn<int>("groupId");
    QTest::addColumn<bool>("protectedBefore");
    QTest::addColumn<int>("xParts");
    QTest::addColumn<int>("yParts");
    QTest::addColumn<int>("lockState");
    // The axes start with the x axis line selected.
    QTest::newRow("grouped and fixed: along y only")
        << 3 << true << int(QCPAxis::spNone) << int(QCPAxis::spAxis) << 1;
    QTest::newRow("grouped and free: axes kept")
        << 3 << false << int(QCPAxis::spAxis) << int(QCPAxis::spNone) << 2;
    // Group 0 means that the curve is in no group.
    QTest::newRow("not grouped: axes kept")
        << 0 << true << int(QCPAxis::spAxis) << int(QCPAxis::spNone) << 2;
}

void TestProtection::freeWithoutSelection()
{
    QFETCH(int, groupId);
    QFETCH(bool, protectedBefore);
    QFETCH(int, xParts);
    QFETCH(int, yParts);
    QFETCH(int, lockState);
    QCPGraph* a = graph("A-1");
    // The group is stored under the curve's name, while the flag below is reached through the
    // graph.
    wb()->curveAttributes()->setGroupId(QStringLiteral("A-1"), groupId);
    wb()->curveAttributes()->edit(a).isProtected = protectedBefore;
    wb()->legendClickedGraph = a;
    QCustomPlot* plot = wb()->ui->customPlot;
    // The opposite of what the first row expects, so a change of both axes can be seen.
    plot->xAxis->setSelectedParts(QCPAxis::spAxis);
    plot->yAxis->setSelectedParts(QCPAxis::spNone);

    wb()->setLegendClickedCurveUnProtected();
    QVERIFY(!isProtected("A-1"));
    QCOMPARE(stackNotes(wb()), QStringList{"A-1| before [Set UnProtected]"});
    QCOMPARE(int(plot->xAxis->selectedParts()), xParts);
    QCOMPARE(int(plot->yAxis->selectedParts()), yParts);
    QCOMPARE(wb()->interaction()->lockState, lockState);
}

void TestProtection::freeSelectedAllowsDraggingAlongX_data()
{
    QTest::addColumn<bool>("y2Selected");
    QTest::addColumn<int>("lockState");
    // The lock state after the call depends on whether the second y axis was selected before it.
    QTest::newRow("Y2 not selected") << false << 2;
    QTest::newRow("Y2 selected") << true << 0;
}

void TestProtection::freeSelectedAllowsDraggingAlongX()
{
    QFETCH(bool, y2Selected);
    QFETCH(int, lockState);
    QCustomPlot* plot = wb()->ui->customPlot;
    // Starts on y, so the checks for x alone show that the operation moved the selection.
    plot->yAxis->setSelectedParts(QCPAxis::spAxis);
    plot->yAxis2->setSelectedParts(y2Selected ? QCPAxis::spAxis : QCPAxis::spNone);
    for (const char* name : {"A-1", "B-1", "C-1"})
        wb()->curveAttributes()->edit(graph(name)).isProtected = true;
    wb()->setCurveSelected(graph("A-1"), true);
    wb()->setCurveSelected(graph("B-1"), true);
    // C-1 is clicked and fixed but not selected. It must stay fixed and appears only in the undo
    // note.
    wb()->legendClickedGraph = graph("C-1");

    wb()->setSelectedCurveUnProtected();
    QVERIFY(!isProtected("A-1"));
    QVERIFY(!isProtected("B-1"));
    QVERIFY(isProtected("C-1"));
    QCOMPARE(plot->xAxis->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spAxis));
    QCOMPARE(plot->yAxis->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spNone));
    QCOMPARE(wb()->interaction()->lockState, lockState);
    QCOMPARE(stackNotes(wb()), QStringList{"selected curves | before [Set UnProtected] with C-1"});
}

void TestProtection::fixSelected()
{
    wb()->setCurveSelected(graph("B-1"), true);
    wb()->setCurveSelected(graph("D-1"), true);
    // Clicked but not selected, so the operation for selected curves must leave A-1 free.
    wb()->legendClickedGraph = graph("A-1");
    wb()->setSelectedCurveProtected();
    QVERIFY(!isProtected("A-1"));
    QVERIFY(isProtected("B-1"));
    QVERIFY(!isProtected("C-1"));
    QVERIFY(isProtected("D-1"));
    QCOMPARE(stackNotes(wb()), QStringList{"selected curves | before [Set Protected] with A-1"});

    wb()->setLegendClickedCurveProtected();
    QVERIFY(isProtected("A-1"));
    // Only the last note is compared, since the first operation's note is still on the stack.
    QCOMPARE(stackNotes(wb()).last(), QStringLiteral("A-1 | before [Set Protected]"));
}

void TestProtection::unprotectingRestoresTheLook()
{
    QCPGraph* a = graph("A-1");
    // Gives the curve another colour by hand, because setting the flag in the store does not go
    // through the protect operation. Width 3 and the dashes must survive the freeing.
    a->setPen(QPen(QColor(Qt::black), 3, Qt::DashLine));
    wb()->ui->customPlot->legend->itemWithPlottable(a)->setTextColor(wb()->curveVisibility().protectedCurveColor);
    wb()->curveAttributes()->edit(a).isProtected = true;

    wb()->setUnProtectedOperation(a);
    // Only the colour returns, to the dark green given to addCurve().
    QCOMPARE(a->pen(), QPen(QColor(Qt::darkGreen), 3, Qt::DashLine));
    QCOMPARE(a->selectionDecorator()->pen().color(), QColor(Qt::magenta));
    // The selection pen gets its own width and style and does not take over the 3 pixels and
    // dashes of the curve.
    QCOMPARE(a->selectionDecorator()->pen().width(), 1);
    QCOMPARE(a->selectionDecorator()->pen().style(), Qt::SolidLine);
    QCOMPARE(wb()->ui->customPlot->legend->itemWithPlottable(a)->textColor(), QColor(0, 0, 0));
    // Freeing stores false and does not remove the entry, so the flag still has a value.
    QVERIFY(wb()->curveAttributes()->of(a).isProtected.has_value());
    QVERIFY(!isProtected("A-1"));
}

void TestProtection::nullSafeForms()
{
    QCPGraph* a = graph("A-1");
    // Both forms must simply return on a null curve; the checks after them rely on nothing having
    // changed.
    wb()->setCurveProtected(nullptr);
    wb()->setCurveUnProtected(nullptr);
    wb()->setCurveProtected(a);
    QVERIFY(isProtected("A-1"));
    // Freeing a free curve leaves its pen alone.
    QCPGraph* b = graph("B-1");
    // Cyan is not the curve's own colour, so restoring the look without need would show.
    b->setPen(QPen(QColor(Qt::cyan), 2));
    wb()->setCurveUnProtected(b);
    QCOMPARE(b->pen(), QPen(QColor(Qt::cyan), 2));
    wb()->setCurveUnProtected(a);
    QVERIFY(!isProtected("A-1"));
    // These forms write no undo step, unlike the legend-clicked and selected operations tested
    // above.
    QCOMPARE(wb()->undo.history.count(), 0);
}

QTEST_MAIN(TestProtection)
#include "tst_protection.moc"

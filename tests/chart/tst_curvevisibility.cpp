// Showing, selecting and removing curves on a bare chart, without a main
// window: hidden and shown pens and legend texts, the selection kept in
// step with the legend and the panel, keyboard selection, the legend's
// home, and the removal of the selected curves.
#include <QTest>

#include "lookchart.h"

// Every test builds its own LookChart on the stack, and a data-driven test builds one per row, so
// no init or cleanup slot is needed and the tests can run in any order.
class TestCurveVisibility : public QObject
{
    Q_OBJECT
private slots:
    void hideAndShowSelected_data();
    void hideAndShowSelected();
    void selectionChangeMovesModeAndPanel();
    void emptySelectionFreesTheAxes();
    void deselectAllClearsPanelAndSelection();
    void keyboardStepsToTheNextCurve_data();
    void keyboardStepsToTheNextCurve();
    void legendGoesHome();
    void removalTakesSelectedCurvesOnly();
    void removalOfHiddenCurves();
};

void TestCurveVisibility::hideAndShowSelected_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QColor>("shownPen");
    QTest::addColumn<QColor>("shownText");
    // Showing does not simply undo the grey: a protected curve takes 130, 50, 50 for pen and
    // legend text alike, while a free one keeps two different colours.
    QTest::newRow("free curve") << false << QColor(Qt::blue) << QColor(Qt::black);
    QTest::newRow("fixed curve") << true << QColor(130, 50, 50) << QColor(130, 50, 50);
}

void TestCurveVisibility::hideAndShowSelected()
{
    QFETCH(bool, fixed);
    QFETCH(QColor, shownPen);
    QFETCH(QColor, shownText);
    LookChart chart;
    QCPGraph* curve = chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    QCPGraph* other = chart.addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2});
    chart.attributes->edit(curve).isProtected = fixed;
    chart.legendClicked = curve;
    chart.visibility->select_Curve_And_Item(curve, true);

    // Nothing is selected again between hiding and showing, so setCurveHidden has to leave the
    // curve within reach of setCurveVisible. The second, unselected curve guards against hiding
    // too much.
    chart.visibility->setCurveHidden();
    QVERIFY(!curve->visible());
    QCOMPARE(curve->pen().color(), QColor(208, 208, 225));
    QCOMPARE(chart.legendText(curve), QColor(208, 208, 225));
    QVERIFY(other->visible());

    chart.visibility->setCurveVisible();
    QVERIFY(curve->visible());
    QCOMPARE(curve->pen().color(), shownPen);
    QCOMPARE(chart.legendText(curve), shownText);
    QCOMPARE(chart.log.notes,
             (QStringList{QStringLiteral("selected curves | before [Hide Curve] with Si-1"),
                          QStringLiteral("selected curves | before [Show Curve] with Si-1")}));
}

void TestCurveVisibility::selectionChangeMovesModeAndPanel()
{
    LookChart chart;
    // The highest y value, 7, is neither the first nor the last point, so a panel that looked at
    // the end points alone would fail on Y1. Four points against two in the other curve show which
    // one was read.
    QCPGraph* curve = chart.addCurve(QStringLiteral("Si-1"), {1, 2, 3, 4}, {5, 7, 6, 2});
    chart.addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2});
    chart.visibility->select_Curve_And_Item(curve, true);

    chart.visibility->selectionChanged();

    QCOMPARE(chart.state->currentMode, int(InteractionState::mCurveShift));
    QVERIFY(chart.log.calls.contains(QStringLiteral("lockForFreshSelection")));
    QVERIFY(!chart.curveSplit.isEnabled());
    // Name with its unit, points / length per step, then x and Y1 extents.
    QCOMPARE(chart.panelEdits[0].text(), QStringLiteral("Si-1 [c/s]"));
    QCOMPARE(chart.panelEdits[1].text(), QStringLiteral("4 / 2"));
    QCOMPARE(chart.panelEdits[3].text(), QStringLiteral("4"));
    QCOMPARE(chart.panelEdits[4].text(), QStringLiteral("1"));
    QCOMPARE(chart.panelEdits[5].text(), QStringLiteral("7"));
    QCOMPARE(chart.panelEdits[6].text(), QStringLiteral("2"));
    QCOMPARE(chart.panelEdits[7].text(), QStringLiteral("-"));
    QCOMPARE(chart.panelEdits[12].text(), QStringLiteral("2.5000e+00 / 1"));
}

void TestCurveVisibility::emptySelectionFreesTheAxes()
{
    LookChart chart;
    chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    // Checked actions and shift mode are set up first, because a fresh chart may already meet the
    // checks below, which would then prove nothing. The loop takes references, as a QAction cannot
    // be copied.
    for (QAction& action : chart.moveActions)
        action.setChecked(true);
    chart.state->currentMode = InteractionState::mCurveShift;

    chart.visibility->selectionChanged();

    QCOMPARE(chart.state->currentMode, int(InteractionState::mWindow));
    for (QAction& action : chart.moveActions)
        QVERIFY(!action.isChecked());
    QVERIFY(chart.log.calls.contains(QStringLiteral("freeAxes")));
    QVERIFY(chart.plot->interactions().testFlag(QCP::iRangeDrag));
}

void TestCurveVisibility::deselectAllClearsPanelAndSelection()
{
    LookChart chart;
    QCPGraph* first = chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    QCPGraph* second = chart.addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2});
    // The second curve is selected because legendClicked must fall back to the first one; with the
    // first selected, a pointer left untouched would pass as well.
    chart.visibility->select_Curve_And_Item(second, true);
    // Fills the panel, so that the dash and the 0 expected later come from the clearing and not
    // from a panel that was empty all along.
    chart.visibility->getCurveInfo(second);
    chart.legendClicked = second;

    chart.visibility->deSelectAll();

    QVERIFY(!second->selected());
    QVERIFY(!chart.plot->legend->itemWithPlottable(second)->selected());
    QCOMPARE(chart.legendClicked, first);
    QCOMPARE(chart.panelEdits[0].text(), QStringLiteral("-"));
    QCOMPARE(chart.panelEdits[1].text(), QStringLiteral("0"));
    QCOMPARE(chart.log.notes, QStringList{QStringLiteral("before [Deselect All]")});
}

void TestCurveVisibility::keyboardStepsToTheNextCurve_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("selected");
    QTest::newRow("down") << 0 << 1 << 1;
    QTest::newRow("up") << 2 << -1 << 1;
    // There is no wrap-around: 2 + 1 = 3 lies past the last index 2, so the selection stays at 2,
    // and 0 - 1 = -1 likewise leaves it at 0.
    QTest::newRow("past the last") << 2 << 1 << 2;
    QTest::newRow("before the first") << 0 << -1 << 0;
}

void TestCurveVisibility::keyboardStepsToTheNextCurve()
{
    QFETCH(int, start);
    QFETCH(int, direction);
    QFETCH(int, selected);
    LookChart chart;
    const QList<QCPGraph*> curves = {chart.addCurve(QStringLiteral("A-1"), {1, 2}, {1, 2}),
                                     chart.addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2}),
                                     chart.addCurve(QStringLiteral("C-1"), {1, 2}, {1, 2})};
    chart.visibility->select_Curve_And_Item(curves.at(start), true);
    chart.legendClicked = curves.at(start);

    chart.visibility->keyBoardSelect_Curve(direction);

    for (int i = 0; i < curves.size(); ++i)
        QCOMPARE(curves.at(i)->selected(), i == selected);
    QCOMPARE(chart.legendClicked, curves.at(selected));
    // The rows at either end have selected equal to start, and there standOut must not be logged,
    // since the key press moved nothing.
    QCOMPARE(chart.log.calls.contains(QStringLiteral("standOut")), selected != start);
}

void TestCurveVisibility::legendGoesHome()
{
    LookChart chart;
    chart.addCurve(QStringLiteral("A-1"), {1, 2}, {1, 2});
    chart.visibility->setLegendTopLeft(QPointF(0.1, 0.3));
    // Inset positions are fractions of the axis rect, and index 0 is the legend, the first element
    // of the inset layout. This check shows that the legend did move before it is sent back.
    QCOMPARE(chart.plot->axisRect()->insetLayout()->insetRect(0).topLeft(), QPointF(0.1, 0.3));

    chart.visibility->resetLegendLocation();

    QCOMPARE(chart.plot->axisRect()->insetLayout()->insetRect(0).topLeft(), chart.visibility->legendDefaultTopLeft);
}

void TestCurveVisibility::removalTakesSelectedCurvesOnly()
{
    LookChart chart;
    QCPGraph* kept = chart.addCurve(QStringLiteral("A-1"), {1, 2}, {1, 2});
    QCPGraph* removed = chart.addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2});
    // A line is a QCPGraph in the same list as the curves, so being selected cannot be enough for
    // removal: of the three graphs, two of them selected, just B-1 may go.
    QCPGraph* line = chart.lines->createAt(1.5, QStringLiteral("vertical"), Qt::cyan);
    chart.visibility->select_Curve_And_Item(removed, true);
    chart.visibility->setGraphSelectedFlag(line, true);
    chart.legendClicked = removed;

    chart.removal->removeSelected();

    // The line stays, selected.
    QCOMPARE(chart.curves->graphs(), (QList<QCPGraph*>{kept, line}));
    QVERIFY(line->selected());
    // After the removal legendClicked must not point at the graph that is gone; it moves to the
    // curve that is left.
    QCOMPARE(chart.legendClicked, kept);
    QCOMPARE(chart.log.calls,
             (QStringList{QStringLiteral("forget B-1"), QStringLiteral("labels B-1")}));
    QCOMPARE(chart.log.notes,
             QStringList{QStringLiteral("selected curves | before [Remove Curve] with No Name")});
    QCOMPARE(chart.panelEdits[0].text(), QStringLiteral("-"));
}

void TestCurveVisibility::removalOfHiddenCurves()
{
    LookChart chart;
    QCPGraph* shown = chart.addCurve(QStringLiteral("A-1"), {1, 2}, {1, 2});
    QCPGraph* hidden = chart.addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2});
    QCPGraph* alsoHidden = chart.addCurve(QStringLiteral("C-1"), {1, 2}, {1, 2});
    chart.visibility->setHiddenOperation(hidden);
    chart.visibility->setHiddenOperation(alsoHidden);
    // A selected shown curve is deselected first and stays.
    chart.visibility->select_Curve_And_Item(shown, true);

    chart.removal->removeHidden();

    QCOMPARE(chart.curves->graphs(), (QList<QCPGraph*>{shown}));
    QVERIFY(!shown->selected());
    // C-1 goes before B-1, the reverse of the order of adding, and both steps for one curve finish
    // before the next curve begins.
    QCOMPARE(chart.log.calls,
             (QStringList{QStringLiteral("forget C-1"), QStringLiteral("labels C-1"),
                          QStringLiteral("forget B-1"), QStringLiteral("labels B-1")}));
    QCOMPARE(chart.state->currentMode, int(InteractionState::mWindow));
}

// A plot is a widget and needs the application object that QTEST_MAIN creates. The test class is
// declared in a .cpp, so its moc output has to be included below it.
QTEST_MAIN(TestCurveVisibility)
#include "tst_curvevisibility.moc"

/*
 * Drives the workbench window through its slots and public calls, then reads the names, keys,
 * attributes and groups of the graphs that result. Qt Test runs init and cleanup around each test
 * function and each data row, so no curve or undo entry carries over. Two paths lead to a split:
 * select a curve, place the red point and press the button, or select, show the split line, type a
 * position and trigger the action. In both, the source graph object lives on as the left piece,
 * while the right piece is a new graph that also takes a point lying exactly on the cut.
 */
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/curvekeys.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// Splitting curves at the red point, at the split line and at a given
// position, with the pieces' names, attributes and groups.
class TestSplit : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void splitAtTheRedPoint();
    void rightPieceTakesTheSourceAttributes_data();
    void rightPieceTakesTheSourceAttributes();
    void splitAtTheSplitLine_data();
    void splitAtTheSplitLine();
    void secondSplitAddsOneLetter();
    void uncheckedSplitLineBoxWarns();
    void exactPositionUnlessTheFieldWasEdited_data();
    void exactPositionUnlessTheFieldWasEdited();
    void groupsAreSplitAndRegrouped();
    void referenceLinesAreLeftAlone();
    void splitButtonNote();
    void redPointRefusals();
    void siliconSplitFromARisingCurveChangesNothing();
    void lookupsNearASplitLine();
    void splitLineFollowsTheField_data();
    void splitLineFollowsTheField();
    void spaceDuplicatesTheSplitLine();

private:
    // Valid only between init and cleanup, since it reads through m_wb, which is empty outside
    // them.
    VorlixWorkbench* wb() const { return m_wb->window; }
    Ui::VorlixWorkbench* ui() const { return wb()->ui; }
    // Values are ten times the keys, so a point can be recognised in text form: key 30 reads as
    // 30:300. The blue given here is the colour rightPieceTakesTheSourceAttributes expects on the
    // new piece.
    QCPGraph* curve(const QString& name, const QVector<double>& keys)
    {
        QVector<double> values;
        for (double key : keys)
            values << key * 10;
        return addCurve(wb(), name, keys, values, QColor(0, 0, 255));
    }
    // Through the split line, as a user does: box, position typed, the action.
    void splitSelectedAt(const QString& typed)
    {
        ui()->checkBox_LinePos->setChecked(true);
        // setChecked does not emit clicked, and setText below does not emit editingFinished, so
        // both handlers are called by hand. Without the first call no line would be placed, and
        // without the second the typed position would not reach it.
        wb()->on_checkBox_LinePos_clicked(true);
        ui()->lineEdit_Xaxis_Pos->setText(typed);
        wb()->on_lineEdit_Xaxis_Pos_editingFinished();
        wb()->on_actionSplit_selected_triggered();
    }
    // Expects that no other curve is selected, because the button refuses to split when two are.
    // The QCOMPARE inside leaves only this helper when it fails; the calling test runs on and
    // fails again at its own checks.
    void splitAtRedPoint(QCPGraph* graph, double key)
    {
        wb()->setCurveSelected(graph, true);
        wb()->mPointEntry(graph, key);
        // Mode 3 is what placing the red point must switch on. In mode 0 the button does nothing,
        // so a wrong mode is caught here and not later as a missing piece.
        QCOMPARE(wb()->interaction()->currentMode, 3);
        wb()->on_pushButton_curve_split_clicked();
    }

    // Declared before m_wb so that, even without cleanup, the window is destroyed first and the
    // environment after it.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
};

void TestSplit::init()
{
    // The environment has to stand before the window is built in it.
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench(cDeveloper));
    // A fixed range makes the place of a new split line predictable, as it starts at the centre,
    // here 50.
    wb()->setXRange(0, 100);
}

void TestSplit::cleanup()
{
    // Reverse order of init: the window goes while its environment still exists.
    m_wb.reset();
    m_env.reset();
}

void TestSplit::splitAtTheRedPoint()
{
    QCPGraph* a = curve(QStringLiteral("A-1"), {10, 20, 30, 40});
    splitAtRedPoint(a, 30);
    QCOMPARE(graphNames(wb()), (QStringList{QStringLiteral("A-1`L"), QStringLiteral("A-1`R")}));
    // The left piece is the old graph renamed, not a copy, so a pointer held from before the split
    // now means the left piece.
    QCOMPARE(wb()->findGraph(QStringLiteral("A-1`L")), a);
    QCOMPARE(keyText(a), QStringLiteral("10 20"));
    QCPGraph* right = wb()->findGraph(QStringLiteral("A-1`R"));
    // The point at the cut, 30, belongs to the right piece alone; it is not doubled into the left
    // one.
    QCOMPARE(pointsOf(right), QStringLiteral("30:300 40:400"));
    // Clearing the selection and going back to mode 0 is what lets a second red point split follow
    // at once, as secondSplitAddsOneLetter does.
    QVERIFY(!a->selected() && !right->selected());
    QCOMPARE(wb()->interaction()->currentMode, 0);
    // Lengths as recorded: no magnification gives the pieces' own lengths.
    QCOMPARE(wb()->curveAttributes()->length(a), 10.0);
    QCOMPARE(wb()->curveAttributes()->length(right), 10.0);
}

void TestSplit::rightPieceTakesTheSourceAttributes_data()
{
    QTest::addColumn<bool>("isProtected");
    QTest::addColumn<bool>("onY2");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("plain") << false << false << false;
    QTest::newRow("protected") << true << false << false;
    QTest::newRow("second value axis, hidden") << false << true << true;
}

void TestSplit::rightPieceTakesTheSourceAttributes()
{
    QFETCH(bool, isProtected);
    QFETCH(bool, onY2);
    QFETCH(bool, hidden);
    QCPGraph* a = curve(QStringLiteral("A-1"), {10, 20, 30, 40});
    // Set only when the row asks for it. Writing false in the other rows would create an entry and
    // defeat the has_value check at the end.
    if (isProtected)
        wb()->curveAttributes()->edit(a).isProtected = true;
    if (onY2)
        a->setValueAxis(ui()->customPlot->yAxis2);
    a->setVisible(!hidden);
    // All attributes are set before the split, because the right piece is compared with what the
    // source held at that moment.
    wb()->curveAttributes()->edit(a).yUnit = QStringLiteral("atoms/cc");
    wb()->curveAttributes()->edit(a).highlightColor = QColor(1, 2, 3);
    wb()->curveAttributes()->edit(a).markerShape = 4;
    wb()->curveAttributes()->edit(a).dotDistance = 10;
    a->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 6));
    splitAtRedPoint(a, 30);

    QCPGraph* right = wb()->findGraph(QStringLiteral("A-1`R"));
    QVERIFY(right);
    QCOMPARE(right->pen().color(), a->pen().color());
    QCOMPARE(wb()->curveAttributes()->color(right), QColor(0, 0, 255));
    QCOMPARE(right->valueAxis(), a->valueAxis());
    QCOMPARE(right->visible(), !hidden);
    QCOMPARE(right->lineStyle(), QCPGraph::lsLine);
    QCOMPARE(right->scatterStyle().shape(), QCPScatterStyle::ssCircle);
    // The highlight colour is checked in two places: in the attribute store below, and here on the
    // pen that draws the selected curve.
    QCOMPARE(right->selectionDecorator()->pen().color(), QColor(1, 2, 3));
    QCOMPARE(wb()->curveAttributes()->yUnit(right), QStringLiteral("atoms/cc"));
    QCOMPARE(wb()->curveAttributes()->highlightColor(right), QColor(1, 2, 3));
    QCOMPARE(wb()->curveAttributes()->markerShape(right), 4);
    QCOMPARE(wb()->curveAttributes()->dotDistance(right), 10.0);
    // An unprotected source gives no protected entry at all.
    QCOMPARE(wb()->curveAttributes()->of(right).isProtected.has_value(), isProtected);
    QCOMPARE(wb()->curveAttributes()->isProtected(right), isProtected);
}

void TestSplit::splitAtTheSplitLine_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("leftKeys");
    const QStringList split{QStringLiteral("A-1`L"), QStringLiteral("A-1`R")};
    const QStringList whole{QStringLiteral("A-1")};
    // A cut between points and one on the point 30 give the same left piece, since a point on the
    // line goes to the right.
    QTest::newRow("between points") << "25" << split << "10 20";
    QTest::newRow("on a point") << "30" << split << "10 20";
    // The position must lie strictly between the first and last key. On either end, or outside
    // them, the curve stays whole and keeps its name.
    QTest::newRow("on the first key") << "10" << whole << "10 20 30 40";
    QTest::newRow("on the last key") << "40" << whole << "10 20 30 40";
    QTest::newRow("left of the curve") << "5" << whole << "10 20 30 40";
    QTest::newRow("right of the curve") << "45" << whole << "10 20 30 40";
}

void TestSplit::splitAtTheSplitLine()
{
    QFETCH(QString, position);
    QFETCH(QStringList, names);
    QFETCH(QString, leftKeys);
    QCPGraph* a = curve(QStringLiteral("A-1"), {10, 20, 30, 40});
    wb()->setCurveSelected(a, true);
    splitSelectedAt(position);
    // The split line is still on the plot at this moment. curveNames leaves it out, where
    // graphNames would list it.
    QStringList curves = curveNames(wb());
    QCOMPARE(curves, names);
    QCOMPARE(keyText(a), leftKeys);
    // A position that cuts nothing is passed over silently, with no message to the user.
    QCOMPARE(m_wb->prompter->messageCount(), 0);
}

void TestSplit::secondSplitAddsOneLetter()
{
    QCPGraph* a = curve(QStringLiteral("A-1"), {10, 20, 30, 40});
    splitAtRedPoint(a, 30);
    // The left piece now holds 10 and 20, so this cuts at its last key and leaves a right piece of
    // one point. The split line refuses a cut on the last key; the red point accepts it.
    splitAtRedPoint(a, 20);
    // The letter is added to the name of the piece being cut: `L becomes `LL and `LR. The new
    // piece goes to the end of the list, which is why `LR stands after the older `R.
    QCOMPARE(graphNames(wb()), (QStringList{QStringLiteral("A-1`LL"), QStringLiteral("A-1`R"),
                                            QStringLiteral("A-1`LR")}));
    QCOMPARE(keyText(wb()->findGraph(QStringLiteral("A-1`LR"))), QStringLiteral("20"));
}

void TestSplit::uncheckedSplitLineBoxWarns()
{
    QCPGraph* a = curve(QStringLiteral("A-1"), {10, 20, 30, 40});
    wb()->setCurveSelected(a, true);
    // The curve is selected, so the unchecked box is the only thing that holds the split back.
    wb()->on_actionSplit_selected_triggered();
    QCOMPARE(m_wb->prompter->messageCount(), 1);
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("Usage: split the selected curves via vertical SplitLine \n"
                            "please click the SplitLine check box first, thanks : )"));
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("A-1")});
}

void TestSplit::exactPositionUnlessTheFieldWasEdited_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("rightKeys");
    // 123.4567 shows as 123.457, which lies past the point itself.
    QTest::newRow("the field as the program wrote it") << QString() << "123.4567 200";
    // 123.4570 is larger than the key 123.4567, so that point stays on the left and only 200 goes
    // right. The exact position puts both points on the right.
    QTest::newRow("the field edited") << "123.4570" << "200";
}

void TestSplit::exactPositionUnlessTheFieldWasEdited()
{
    QFETCH(QString, edited);
    QFETCH(QString, rightKeys);
    QCPGraph* a = curve(QStringLiteral("A-1"), {0, 100, 123.4567, 200});
    if (edited.isEmpty()) {
        // The value 0 does not match the curve's 1234.567 at this key; the cut goes by the key
        // alone.
        wb()->splitSingleGraph_by_point(a, QCPGraphData(123.4567, 0));
    } else {
        // The user types into the field the program filled.
        wb()->setCurveSelected(a, true);
        ui()->checkBox_LinePos->setChecked(true);
        wb()->on_checkBox_LinePos_clicked(true);
        ui()->lineEdit_Xaxis_Pos->setText(edited);
        wb()->on_lineEdit_Xaxis_Pos_editingFinished();
        wb()->on_actionSplit_selected_triggered();
    }
    // Seven characters are compared so that both rows pass: the program writes 123.457, while the
    // typed text keeps its trailing zero.
    QCOMPARE(ui()->lineEdit_Xaxis_Pos->text().left(7), QStringLiteral("123.457"));
    QCOMPARE(keyText(wb()->findGraph(QStringLiteral("A-1`R"))), rightKeys);
    // The programmatic split leaves the box unchecked and no split line.
    if (edited.isEmpty()) {
        QVERIFY(!ui()->checkBox_LinePos->isChecked());
        QVERIFY(!graphNames(wb()).contains(QStringLiteral("`Vertical")));
    }
}

void TestSplit::groupsAreSplitAndRegrouped()
{
    QCPGraph* g = curve(QStringLiteral("G-1"), {0, 25, 50, 75, 100});
    QCPGraph* h = curve(QStringLiteral("H-1"), {0, 25, 50, 75, 100});
    // Ends at 40, before the cut at 60, so it cannot be divided and shows what becomes of a whole
    // member of the group.
    QCPGraph* k = curve(QStringLiteral("K-1"), {0, 10, 20, 30, 40});
    // Has the same keys as G-1 but no group, so it must stay whole although the cut crosses it.
    QCPGraph* other = curve(QStringLiteral("O-1"), {0, 25, 50, 75, 100});
    for (QCPGraph* graph : {g, h, k})
        wb()->setGroupId(graph, 1);
    // One member is passed, and the whole of its group is cut at 60: G-1 and H-1 keep 0 to 50 and
    // give up 75 and 100.
    wb()->splitGroupGraph_by_line(g, 60);

    QCOMPARE(curveNames(wb()),
             (QStringList{QStringLiteral("G-1`L"), QStringLiteral("H-1`L"), QStringLiteral("K-1"),
                          QStringLiteral("O-1"), QStringLiteral("G-1`R"), QStringLiteral("H-1`R")}));
    QCPGraph* gRight = wb()->findGraph(QStringLiteral("G-1`R"));
    QCPGraph* hRight = wb()->findGraph(QStringLiteral("H-1`R"));
    const int leftGroup = wb()->getGroupId(g);
    const int rightGroup = wb()->getGroupId(gRight);
    // The group numbers themselves are left open; the pieces need only two different ones, neither
    // of them 0, which stands for no group.
    QVERIFY(leftGroup != 0 && rightGroup != 0 && leftGroup != rightGroup);
    QCOMPARE(wb()->getGroupId(h), leftGroup);
    // The undivided curve lies left of the cut and so joins the left pieces.
    QCOMPARE(wb()->getGroupId(k), leftGroup);
    QCOMPARE(wb()->getGroupId(hRight), rightGroup);
    QCOMPARE(wb()->getGroupId(other), 0);
    QCOMPARE(keyText(gRight), QStringLiteral("75 100"));
}

void TestSplit::referenceLinesAreLeftAlone()
{
    QCPGraph* a = curve(QStringLiteral("A-1"), {10, 20, 30, 40});
    QCPGraph* line = wb()->createReferenceLine(15, QStringLiteral("vertical"), QColor(170, 0, 170));
    // Kept from before the split, so that the lookup below also shows the line was not renamed as
    // a piece would be.
    const QString lineName = line->name();
    // Selected together with the curve on purpose: the action works on the selection and must skip
    // the line in it.
    wb()->setCurveSelected(line, true);
    wb()->setCurveSelected(a, true);
    splitSelectedAt(QStringLiteral("25"));
    QCOMPARE(wb()->findGraph(lineName), line);
    QCOMPARE(line->dataCount(), 2);
    QVERIFY(wb()->findGraph(QStringLiteral("A-1`R")));
    QVERIFY(!wb()->curveStore()->splitGroups().values().contains(line));
}

void TestSplit::splitButtonNote()
{
    QCPGraph* a = curve(QStringLiteral("A-1"), {10, 20, 30, 40});
    wb()->legendClickedGraph = a;
    // Only the two entries after this count are compared, so the notes made while setting up do
    // not matter.
    const int before = wb()->undo.history.count();
    splitAtRedPoint(a, 20);
    // Placing the red point runs the selection handler, which notes the
    // selection first; the split's own note follows.
    QCOMPARE(stackNotes(wb()).mid(before, 2),
             (QStringList{QStringLiteral("selected curves | before [Change] from A-1"),
                          QStringLiteral("A-1 | before [Split] fromA-1")}));
}

void TestSplit::redPointRefusals()
{
    QCPGraph* a = curve(QStringLiteral("A-1"), {10, 20, 30, 40});
    QCPGraph* b = curve(QStringLiteral("B-1"), {10, 20, 30, 40});
    // Two curves selected: nothing happens.
    wb()->setCurveSelected(b, true);
    splitAtRedPoint(a, 30);
    QCOMPARE(curveNames(wb()), (QStringList{QStringLiteral("A-1"), QStringLiteral("B-1")}));
    // The red point on another curve: nothing happens.
    wb()->setCurveSelected(b, false);
    wb()->setCurveSelected(a, true);
    wb()->mPointEntry(b, 30);
    // Called directly with the selected curve, while the red point sits on B-1; the two must agree
    // before anything is cut.
    wb()->curveSplit(a);
    QCOMPARE(curveNames(wb()), (QStringList{QStringLiteral("A-1"), QStringLiteral("B-1")}));
    // Outside point mode the button does nothing.
    wb()->interaction()->currentMode = 0;
    wb()->on_pushButton_curve_split_clicked();
    QCOMPARE(curveNames(wb()), (QStringList{QStringLiteral("A-1"), QStringLiteral("B-1")}));
}

void TestSplit::siliconSplitFromARisingCurveChangesNothing()
{
    QVector<double> keys, values;
    // Gives keys 0 to 950 and values from 2e18 up to 3.9e18, so the curve never falls through the
    // level.
    for (int i = 0; i < 20; ++i) {
        keys << i * 50;
        values << 2e18 + i * 1e17; // above the level everywhere, rising
    }
    QCPGraph* si = addCurve(wb(), QStringLiteral("Si-1"), keys, values);
    wb()->Si_Split(si, 0);
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("Si-1")});
    QCOMPARE(si->dataCount(), 20);
}

void TestSplit::lookupsNearASplitLine()
{
    curve(QStringLiteral("Al-1`L"), {0, 10, 20});
    curve(QStringLiteral("Al-1`R"), {40, 50, 60});
    // Its first key is exactly 30, the position asked for below, so it would win on distance if
    // the name did not rule it out.
    curve(QStringLiteral("Ga-1"), {30, 35});
    // The first keys 0 and 40 lie 30 and 10 from 30.
    QCOMPARE(wb()->getSegment_NextTo_SplitLine(QStringLiteral("Al-1"), 30.0)->name(),
             QStringLiteral("Al-1`R"));
    // Equal distance: the earlier curve.
    QCOMPARE(wb()->getSegment_NextTo_SplitLine(QStringLiteral("Al-1"), 20.0)->name(),
             QStringLiteral("Al-1`L"));
    // A position this far from both pieces finds nothing, so callers must be ready for null.
    QVERIFY(!wb()->getSegment_NextTo_SplitLine(QStringLiteral("Al-1"), 2e10));
    QCPGraph* line = wb()->createReferenceLine(45, QStringLiteral("vertical"), QColor(1, 1, 1));
    // The position can also come from a line, and part of the name is enough: from 45 the first
    // keys 0 and 40 lie 45 and 5 away.
    QCOMPARE(wb()->getSegment_NextTo_SplitLine(QStringLiteral("Al"), line)->name(),
             QStringLiteral("Al-1`R"));
    QCOMPARE(wb()->findGraph_bySplitLine_Overlapped(QStringLiteral("Al-1"), 50)->name(),
             QStringLiteral("Al-1`R"));
    // 40 is the first key of the right piece, and a line on the very start does not count as
    // overlapping.
    QVERIFY(!wb()->findGraph_bySplitLine_Overlapped(QStringLiteral("Al-1"), 40));
    // The index is that of the first point at or after the position: among 40, 50, 60, position 50
    // gives 1 and 51 gives 2. An unknown name gives 0, which is also a valid index.
    QCOMPARE(wb()->get_CutPointIndex(QStringLiteral("Al-1`R"), 50), 1);
    QCOMPARE(wb()->get_CutPointIndex(QStringLiteral("Al-1`R"), 51), 2);
    QCOMPARE(wb()->get_CutPointIndex(QStringLiteral("nothing"), 51), 0);
}

void TestSplit::splitLineFollowsTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("position");
    // The empty text means the field is left as the program filled it.
    QTest::newRow("as placed: the centre of the range") << QString() << 100.0;
    QTest::newRow("typed") << "42.5" << 42.5;
    // Text that is no number moves the line to 0; it does not stay where it was.
    QTest::newRow("not a number") << "abc" << 0.0;
}

void TestSplit::splitLineFollowsTheField()
{
    QFETCH(QString, typed);
    QFETCH(double, position);
    // Must come before the box is clicked, as the line is placed at the centre of the range in
    // force then: 100 here, not the 50 of init.
    wb()->setXRange(0, 200);
    ui()->checkBox_LinePos->setChecked(true);
    wb()->on_checkBox_LinePos_clicked(true);
    QCOMPARE(ui()->lineEdit_Xaxis_Pos->text(), QStringLiteral("100"));
    // isHidden tells whether the field itself was hidden, while isVisible would also depend on the
    // window being shown.
    QVERIFY(!ui()->lineEdit_Xaxis_Pos->isHidden());
    if (!typed.isEmpty()) {
        ui()->lineEdit_Xaxis_Pos->setText(typed);
        wb()->on_lineEdit_Xaxis_Pos_editingFinished();
    }
    QCPGraph* line = wb()->findGraph(QStringLiteral("`Vertical"));
    QVERIFY(line);
    QCOMPARE(line->dataCount(), 2);
    QCOMPARE(line->data()->constBegin()->key, position);
    QVERIFY(!curveNames(wb()).contains(QStringLiteral("`Vertical")));

    ui()->checkBox_LinePos->setChecked(false);
    wb()->on_checkBox_LinePos_clicked(false);
    QVERIFY(!wb()->findGraph(QStringLiteral("`Vertical")));
    QVERIFY(ui()->lineEdit_Xaxis_Pos->isHidden());
}

void TestSplit::spaceDuplicatesTheSplitLine()
{
    wb()->duplicateSplitLine(); // no split line: nothing
    QVERIFY(graphNames(wb()).isEmpty());
    ui()->checkBox_LinePos->setChecked(true);
    wb()->on_checkBox_LinePos_clicked(true);
    ui()->lineEdit_Xaxis_Pos->setText(QStringLiteral("42"));
    wb()->on_lineEdit_Xaxis_Pos_editingFinished();
    wb()->duplicateSplitLine();
    // The name `Vertical is still in use after the copy, so code that finds the split line by that
    // name keeps working.
    QCOMPARE(graphNames(wb()), (QStringList{QStringLiteral("`Vertical_0"), QStringLiteral("`Vertical")}));
    QCOMPARE(wb()->findGraph(QStringLiteral("`Vertical_0"))->data()->constBegin()->key, 42.0);
    QCOMPARE(wb()->findGraph(QStringLiteral("`Vertical"))->data()->constBegin()->key, 42.0);
    // The typed position is kept; a freshly placed line would show 50, the centre of the range.
    QCOMPARE(ui()->lineEdit_Xaxis_Pos->text(), QStringLiteral("42"));
}

QTEST_MAIN(TestSplit)
#include "tst_split.moc"

// The keyboard map on the active main window: the arrow-key nudges on
// logarithmic and linear value axes in each move action, "Locked", the red
// point, the key handler's keys, and the keys that do nothing.
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSlider>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {

// Any name not matched above the last line yields the magnify on Y action. "magnifyY" relies on
// this, and a misspelt name in a data row would silently select the same action.
QAction* moveAction(VorlixWorkbench* wb, const QString& name)
{
    if (name == QLatin1String("shiftY"))
        return wb->ui->actionCan_be_shifted_on_Y;
    if (name == QLatin1String("shiftX"))
        return wb->ui->actionCan_be_shifted_on_X;
    if (name == QLatin1String("magnifyX"))
        return wb->ui->actionCan_be_magnified_on_X;
    return wb->ui->actionCan_be_magnified_on_Y;
}

} // namespace

class TestKeyMap : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each data row, so a nudge never acts on an environment left by the row before
    // it.
    void init() { m_env.reset(new TestEnvironment); }
    void cleanup() { m_env.reset(); }

    void nudges_data();
    void nudges();
    void redPointTakesTheArrowKeys();
    void keysThatDoNothing_data();
    void keysThatDoNothing();
    void keyHandler();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestKeyMap::nudges_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("locked");
    // The expected value is the old value times valueFactor plus valueOffset, so rows for
    // logarithmic axes use the factor and rows for linear axes the offset. A factor of 1 with both
    // offsets 0 means that the key must change nothing.
    QTest::addColumn<double>("valueFactor");
    QTest::addColumn<double>("valueOffset");
    QTest::addColumn<double>("keyOffset");
    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier;
    // Log Y1 1 ... 1e4; linear Y1 0 ... 1000, so 1/200 is 5 and 1/20 is 50.
    QTest::newRow("Up, log") << int(Qt::Key_Up) << none << true << "shiftY" << false << 33.0 / 32 << 0.0 << 0.0;
    // Down uses the reciprocal of Up, 32/33 against 33/32, so one press of each brings a value
    // back: 100 becomes 103.125 and then 100 again.
    QTest::newRow("Down, log") << int(Qt::Key_Down) << none << true << "shiftY" << false << 32.0 / 33 << 0.0 << 0.0;
    // Ctrl takes a larger step: 9/8 turns 100 into 112.5, and 8/9 undoes it.
    QTest::newRow("Ctrl+Up, log") << int(Qt::Key_Up) << ctrl << true << "shiftY" << false << 9.0 / 8 << 0.0 << 0.0;
    QTest::newRow("Ctrl+Down, log") << int(Qt::Key_Down) << ctrl << true << "shiftY" << false << 8.0 / 9 << 0.0 << 0.0;
    QTest::newRow("Up, linear") << int(Qt::Key_Up) << none << false << "shiftY" << false << 1.0 << 5.0 << 0.0;
    QTest::newRow("Down, linear") << int(Qt::Key_Down) << none << false << "shiftY" << false << 1.0 << -5.0 << 0.0;
    // Added to each point alike: 100, 200, 300 become 150, 250, 350, so on a linear axis the curve
    // keeps its shape.
    QTest::newRow("Ctrl+Up, linear") << int(Qt::Key_Up) << ctrl << false << "shiftY" << false << 1.0 << 50.0 << 0.0;
    QTest::newRow("Ctrl+Down, linear") << int(Qt::Key_Down) << ctrl << false << "shiftY" << false << 1.0 << -50.0 << 0.0;
    // The vertical arrows act only under "shift on Y"; this row and the next check that the other
    // axis and the magnify action ignore them.
    QTest::newRow("Up, Shift on X") << int(Qt::Key_Up) << none << true << "shiftX" << false << 1.0 << 0.0 << 0.0;
    QTest::newRow("Up, Magnify on Y") << int(Qt::Key_Up) << none << true << "magnifyY" << false << 1.0 << 0.0 << 0.0;
    // The lock stops vertical nudges, with or without Ctrl.
    QTest::newRow("Up, locked") << int(Qt::Key_Up) << none << true << "shiftY" << true << 1.0 << 0.0 << 0.0;
    QTest::newRow("Ctrl+Down, locked") << int(Qt::Key_Down) << ctrl << false << "shiftY" << true << 1.0 << 0.0 << 0.0;
    // The horizontal step is a fixed amount in key units: keys 10, 20, 30 become 10.25, 20.25,
    // 30.25, and with Ctrl 20, 30, 40.
    QTest::newRow("Right") << int(Qt::Key_Right) << none << true << "shiftX" << false << 1.0 << 0.0 << 0.25;
    QTest::newRow("Left") << int(Qt::Key_Left) << none << true << "shiftX" << false << 1.0 << 0.0 << -0.25;
    QTest::newRow("Ctrl+Right") << int(Qt::Key_Right) << ctrl << false << "shiftX" << false << 1.0 << 0.0 << 10.0;
    QTest::newRow("Ctrl+Left") << int(Qt::Key_Left) << ctrl << false << "shiftX" << false << 1.0 << 0.0 << -10.0;
    QTest::newRow("Right, Magify on X") << int(Qt::Key_Right) << none << true << "magnifyX" << false << 1.0 << 0.0 << 0.0;
    QTest::newRow("Right, Shift on Y") << int(Qt::Key_Right) << none << true << "shiftY" << false << 1.0 << 0.0 << 0.0;
    // Unlike the vertical arrows, the horizontal ones still move the curve while "Locked" is
    // checked, so both rows expect a full step.
    QTest::newRow("Right, locked") << int(Qt::Key_Right) << none << true << "shiftX" << true << 1.0 << 0.0 << 0.25;
    QTest::newRow("Ctrl+Left, locked") << int(Qt::Key_Left) << ctrl << true << "shiftX" << true << 1.0 << 0.0 << -10.0;
}

void TestKeyMap::nudges()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, logAxis);
    QFETCH(QString, action);
    QFETCH(bool, locked);
    QFETCH(double, valueFactor);
    QFETCH(double, valueOffset);
    QFETCH(double, keyOffset);
    TestWorkbench wb(cCustomer);
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {10, 20, 30}, {100, 200, 300});
    TessalinePlot* plot = wb->ui->customPlot;
    if (logAxis) {
        // The scale type is set before the range in both branches. On a logarithmic axis
        // QCustomPlot replaces a range that starts at 0, so the linear range 0 to 1000 would not
        // survive the other order.
        plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
        plot->yAxis->setRange(1, 1e4);
    } else {
        plot->yAxis->setScaleType(QCPAxis::stLinear);
        plot->yAxis->setRange(0, 1000);
    }
    selectWhole(curve);
    // The curve is made both selected and last clicked, since the selection and legendClickedGraph
    // are separate pieces of state.
    wb->legendClickedGraph = curve;
    moveAction(wb.window, action)->setChecked(true);
    wb->setAdvancedLockerChecked(locked);
    // Shortcuts reach a window only while it is active, so the test stops here if activation fails
    // and does not report a wrong nudge.
    QVERIFY(activateForKeys(wb.window));

    QTest::keyClick(wb.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    const QVector<double> keys = keysOf(curve), values = valuesOf(curve);
    const QVector<double> before{100, 200, 300};
    for (int i = 0; i < 3; ++i) {
        // The comparison is relative because the factors leave rounding errors; on failure the
        // value is printed with 17 digits, enough to identify a double exactly.
        QVERIFY2(qFuzzyCompare(values.at(i), before.at(i) * valueFactor + valueOffset),
                 qPrintable(QString::number(values.at(i), 'g', 17)));
        // In the rows with offset -10 the first key becomes 10 - 10 = 0, where qFuzzyCompare()
        // accepts nothing but an exact 0.
        QVERIFY2(qFuzzyCompare(keys.at(i), 10.0 * (i + 1) + keyOffset), qPrintable(QString::number(keys.at(i), 'g', 17)));
    }
    // Switched off at the end, so that it is in force when the workbench goes out of scope.
    wb->setCloseWindowWarningEnabled(false);
}

void TestKeyMap::redPointTakesTheArrowKeys()
{
    TestWorkbench wb(cCustomer);
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {10, 20, 30}, {100, 200, 300});
    wb->setCurveSelected(curve, true);
    wb->legendClickedGraph = curve;
    // "Shift on X" and the cleared lock are the very conditions under which Right moves the curve
    // in nudges(), so unchanged keys below prove that the red point takes precedence.
    wb->ui->actionCan_be_shifted_on_X->setChecked(true);
    wb->setAdvancedLockerChecked(false);
    // Places the red point at key 20, the middle point, which leaves a neighbour at 30 for Right
    // to step to.
    wb->mPointEntry(curve, 20);
    QCOMPARE(wb->interaction()->currentMode, int(InteractionState::mPoint));
    QVERIFY(activateForKeys(wb.window));

    // Right steps the red point along its curve instead of moving the curve.
    QTest::keyClick(wb.window, Qt::Key_Right);
    QCOMPARE(wb->mPointTracer->graphKey(), 30.0);
    QCOMPARE(keysOf(curve), (QVector<double>{10, 20, 30}));
    // Up moves the red point's value, whatever the move action.
    QTest::keyClick(wb.window, Qt::Key_Up);
    // The red point now sits on the third point, so only the value at index 2 may change. The size
    // of the step is left open.
    QCOMPARE(valuesOf(curve).mid(0, 2), (QVector<double>{100, 200}));
    QVERIFY(valuesOf(curve).at(2) != 300);
    wb->setCloseWindowWarningEnabled(false);
}

void TestKeyMap::keysThatDoNothing_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("mode");
    const int none = Qt::NoModifier;
    const int shift = InteractionState::mCurveShift, window = InteractionState::mWindow;
    // Qt's codes for the digit keys equal their ASCII codes, so char(key) prints the digit and
    // gives each row its own name.
    for (int key : {Qt::Key_0, Qt::Key_1, Qt::Key_3, Qt::Key_5, Qt::Key_7, Qt::Key_8, Qt::Key_9})
        QTest::addRow("'%c', delivered", char(key)) << int(cCustomer) << key << none << shift;
    QTest::newRow("Ctrl+Z, delivered") << int(cCustomer) << int(Qt::Key_Z) << int(Qt::ControlModifier) << shift;
    QTest::newRow("Ctrl+Y, delivered") << int(cCustomer) << int(Qt::Key_Y) << int(Qt::ControlModifier) << shift;
    QTest::newRow("F9, delivered") << int(cCustomer) << int(Qt::Key_F9) << none << shift;
    // Page Down does select the next curve in curve shift mode, as keyHandler() shows; these rows
    // pin down that window mode ignores it.
    QTest::newRow("Page Down, window mode") << int(cEngineer) << int(Qt::Key_PageDown) << none << window;
    QTest::newRow("Page Up, window mode") << int(cCustomer) << int(Qt::Key_PageUp) << none << window;
}

void TestKeyMap::keysThatDoNothing()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, mode);
    // The braces matter: with parentheses the line would be parsed as the declaration of a
    // function named wb that takes a UserCharacter.
    TestWorkbench wb{UserCharacter(edition)};
    QCPGraph* a = addCurve(wb.window, QStringLiteral("A-1"), {10, 20}, {1, 2});
    // A second curve gives Page Up and Page Down somewhere to go, so an unchanged selection means
    // something.
    addCurve(wb.window, QStringLiteral("B-1"), {10, 20}, {3, 4});
    selectWhole(a);
    wb->legendClickedGraph = a;
    // Written straight into the state, so none of the effects that come with the mode setters,
    // such as changed range drag, take place.
    wb->interaction()->currentMode = mode;
    // A marker text: a key that rewrote the range panel would replace 777.
    wb->ui->lineEdit_Xaxis_max->setText(QStringLiteral("777"));
    const QStringList before = graphNames(wb.window);
    const QString points = pointsOf(a);
    QVERIFY(activateForKeys(wb.window));
    // Cleared last, so that only prompts caused by the key press are counted.
    wb.prompter->calls.clear();

    QTest::keyClick(wb.window, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(graphNames(wb.window), before);
    QCOMPARE(pointsOf(a), points);
    QVERIFY(a->selected());
    QCOMPARE(wb->legendClickedGraph, a);
    QCOMPARE(wb->interaction()->currentMode, mode);
    QCOMPARE(wb->ui->lineEdit_Xaxis_max->text(), QStringLiteral("777"));
    // No key asks for a folder or anything else.
    QCOMPARE(wb.prompter->calls.size(), 0);
    wb->setCloseWindowWarningEnabled(false);
}

// One long sequence on a single window: selection, lock and lines carry over from step to step, so
// moving or removing a step can change what the later ones see.
void TestKeyMap::keyHandler()
{
    TestWorkbench wb(cCustomer);
    QCPGraph* a = addCurve(wb.window, QStringLiteral("A-1"), {10, 20}, {1, 2});
    QCPGraph* b = addCurve(wb.window, QStringLiteral("B-1"), {10, 20}, {3, 4});
    QVERIFY(activateForKeys(wb.window));

    // Page Down selects the next curve while curves are moved.
    selectWhole(a);
    wb->legendClickedGraph = a;
    wb->interaction()->currentMode = InteractionState::mCurveShift;
    QTest::keyClick(wb.window, Qt::Key_PageDown);
    QVERIFY(b->selected());
    QVERIFY(!a->selected());

    // Alt+M enables the merge button for exactly two selected curves.
    selectWhole(a);
    selectWhole(b);
    // Disabled by hand, so that the check after Alt+M proves that the key enabled it.
    wb->ui->pushButton_curve_merge->setEnabled(false);
    QTest::keyClick(wb.window, Qt::Key_M, Qt::AltModifier);
    QVERIFY(wb->ui->pushButton_curve_merge->isEnabled());

    // C splits only while unlocked: the split asks for its line first.
    wb->setAdvancedLockerChecked(true);
    // The record is cleared once for both presses: a count of 0 after the locked press and 1 after
    // the unlocked one ties the warning to the second.
    wb.prompter->calls.clear();
    QTest::keyClick(wb.window, Qt::Key_C);
    QCOMPARE(wb.prompter->messageCount(), 0);
    wb->setAdvancedLockerChecked(false);
    QTest::keyClick(wb.window, Qt::Key_C);
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Warning"));

    // Escape deselects everything.
    QTest::keyClick(wb.window, Qt::Key_Escape);
    QVERIFY(!a->selected() && !b->selected());

    // '+' adds a vertical line at the spacing of the two selected ones.
    QCPGraph* l1 = wb->createReferenceLine(10.0);
    QCPGraph* l2 = wb->createReferenceLine(20.0);
    // Escape has just emptied the selection, so these two lines are the only selected graphs and
    // their spacing of 10 is unambiguous.
    selectWhole(l1);
    selectWhole(l2);
    const int lines = graphNames(wb.window).size();
    // A new line is the last entry of plotGraphs(). The workbench is captured by reference and
    // read on each call, so the lambda returns the line added most recently.
    const auto newestLineKeys = [&wb] {
        QList<double> keys;
        for (const QCPGraphData& point : *wb->plotGraphs().last()->data())
            keys << point.key;
        return keys;
    };
    QTest::keyClick(wb.window, Qt::Key_Plus);
    QCOMPARE(graphNames(wb.window).size(), lines + 1);
    // A vertical line consists of two points with the same key, hence the pair: 20 plus the
    // spacing of 10 gives 30 twice.
    QCOMPARE(newestLineKeys(), (QList<double>{30, 30}));
    // The new line joins the selection, so the row goes on at the same spacing.
    QCOMPARE(wb->getSelectedReferenceLines_sortedPos(), (QList<double>{10, 20, 30}));
    QTest::keyClick(wb.window, Qt::Key_Plus);
    QCOMPARE(newestLineKeys(), (QList<double>{40, 40}));

    // D hides the control panel and shows it again.
    QVERIFY(wb->ui->layoutWidget->isVisible());
    QTest::keyClick(wb.window, Qt::Key_D);
    QVERIFY(!wb->ui->layoutWidget->isVisible());
    QTest::keyClick(wb.window, Qt::Key_D);
    QVERIFY(wb->ui->layoutWidget->isVisible());

    wb->setCloseWindowWarningEnabled(false);
}

QTEST_MAIN(TestKeyMap)
#include "tst_keymap.moc"

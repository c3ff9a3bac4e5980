/*
 * Drives shift panels through their input, slider and boxes and reads the outcome from the graphs
 * on a fake host's chart. The input holds a base position and the slider an offset from it; the
 * sum goes to the result label, the signal and the curve or line. Axis scale and range are set
 * before a panel is built, because its starting text and line position come from them. Warnings
 * end up in the scripted prompter and snapshot requests in the host's list of calls, where the
 * tests count them.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <cmath>

#include <memory>

#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/shiftcontroller.h"
#include "support/chartfixtures.h"
#include "support/fakereworkhost.h"
#include "support/scriptedprompter.h"

// The shift panel: a curve's highest point or first point to the entered
// position on linear and logarithmic axes, the vertical and horizontal
// lines, the intervals and the group, and what it refuses.
class TestShiftController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before each test and each data row, so curves, axis settings and counted
    // messages do not carry over from one to the next.
    void init() { m_host = std::make_unique<FakeReworkHost>(); }
    // Runs after the test function has returned, when its local panels are already destroyed, so
    // the host and its plot outlive them.
    void cleanup() { m_host.reset(); }
    void linearYShiftPutsThePeakOnThePosition();
    void logYShiftWorksInDecades();
    void infinityInput_data();
    void infinityInput();
    void horizonLineTakesTheAxisOfItsSize();
    void horizonLineRefusesPositionsBelowZero();
    void verticalLineStopsAtItsLimit();
    void lockAndHideBoxes();
    void yShiftWithinIntervalsOrTheWholeGroup();
    void xShiftMovesTheGroupsFirstPoint();
    void slidingAddsNoUndoSnapshots();
    void shiftThatLeavesNoNumbersChangesNothing();
    void clickDoesNothing();
    void missingCurveOrLine_data();
    void missingCurveOrLine();
    void closeRemovesTheLinesAndTheCopyGoesWithThePanel();

private:
    // These accessors lend pointers into m_host; they hold until cleanup resets it.
    FakeReworkHost* host() const { return m_host.get(); }
    ScriptedPrompter* prompter() const { return &m_host->scriptedPrompter(); }
    TessalinePlot* plot() const { return m_host->plot(); }
    QCPGraph* graph(const QString& name) const { return m_host->curves().find(name); }
    // A curve of the given points; a valid colour is its pen.
    QCPGraph* addCurve(const QString& name, const QVector<double>& keys,
                       const QVector<double>& values, const QColor& color = QColor())
    {
        QCPGraph* curve = m_host->addCurve(name, keys, values);
        if (color.isValid())
            curve->setPen(QPen(color, 1));
        return curve;
    }
    // As the menu's grouping: the curves, selected alone, join the lowest free group id.
    void groupCurves(const QList<QCPGraph*>& curves)
    {
        // groupSelected works on the chart's selection, so the full data range of the wanted
        // curves is selected first.
        for (QCPGraph* curve : curves)
            curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
        // The selection is taken back afterwards, so that a panel built next starts with none of
        // these curves selected.
        m_host->curves().groupSelected();
        for (QCPGraph* curve : curves)
            curve->setSelection(QCPDataSelection());
    }
    QStringList curveNames() const
    {
        QStringList names;
        for (QCPGraph* curve : m_host->curves().allCurves())
            names << curve->name();
        return names;
    }
    // setText alone does not emit editingFinished, so the signal is sent by hand, as Enter or a
    // loss of focus would do.
    void enter(ShiftController& panel, const QString& text)
    {
        panel.input()->setText(text);
        emit panel.input()->editingFinished();
    }
    // Seven points with the peak third, at key 100. Tests read index 2 for the peak and index 0
    // for the first point; the peak has to be above 300, the next highest value.
    QCPGraph* peakCurve(const QString& name, double peak)
    {
        return addCurve(name, {0, 50, 100, 150, 200, 250, 300},
                        {100, 200, peak, 300, 200, 150, 100}, Qt::red);
    }

    std::unique_ptr<FakeReworkHost> m_host;
};

void TestShiftController::linearYShiftPutsThePeakOnThePosition()
{
    plot()->yAxis->setScaleType(QCPAxis::stLinear);
    QCPGraph* curve = peakCurve(QStringLiteral("B-1"), 5000);
    ShiftController panel(host(), QStringLiteral("B-1"), QStringLiteral("yAxis"),
                          false);
    // The panel starts from the highest value of the curve, not from its first point.
    QCOMPARE(panel.input()->text(), QStringLiteral("5000"));
    QCOMPARE(panel.slider()->orientation(), Qt::Vertical);
    // The signal's first argument is the resulting position, not the distance moved.
    QSignalSpy moved(&panel, &ShiftController::resultValueChanged);
    panel.slider()->setValue(300);
    // The offset of 300 is added to every point: the peak goes from 5000 to 5300 and the first
    // point from 100 to 400.
    QCOMPARE(valuesOf(curve), (QVector<double>{400, 500, 5300, 600, 500, 450, 400}));
    QCOMPARE(panel.resultLabel()->text(), QStringLiteral("5300"));
    QCOMPARE(moved.last().at(0).toDouble(), 5300.0);
    // Enter returns the slider to 0 and puts the peak on the typed position.
    enter(panel, QStringLiteral("6000"));
    QCOMPARE(panel.slider()->value(), 0);
    QCOMPARE(valuesOf(graph(QStringLiteral("B-1"))).at(2), 6000.0);
    // 6000 is 1000 above the original peak, and the first point ends at 100 + 1000 = 1100.
    QCOMPARE(valuesOf(graph(QStringLiteral("B-1"))).at(0), 1100.0);
}

void TestShiftController::logYShiftWorksInDecades()
{
    // Set before the panel is built: on this axis the input holds a power of ten, log10(1000) = 3.
    plot()->yAxis->setScaleType(QCPAxis::stLogarithmic);
    QCPGraph* curve = peakCurve(QStringLiteral("B-1"), 1000);
    ShiftController panel(host(), QStringLiteral("B-1"), QStringLiteral("yAxis"),
                          false);
    QCOMPARE(panel.input()->text(), QStringLiteral("3"));
    // The narrow input shows a number from its first digit.
    QCOMPARE(panel.input()->cursorPosition(), 0);
    // A slider step is a thousandth of a decade here, so 500 steps lead from 3 to 3.5.
    panel.slider()->setValue(500);
    QCOMPARE(panel.resultLabel()->text(), QStringLiteral("3.5"));
    const QVector<double> values = valuesOf(curve);
    // 10 to the power 3.5 is about 3162.3. Results of pow are rounded, hence the fuzzy comparison.
    QVERIFY(qFuzzyCompare(values.at(2), std::pow(10.0, 3.5)));
    // Divided by one factor: the shape keeps its ratios.
    QVERIFY(qFuzzyCompare(values.at(0), 100 * std::pow(10.0, 0.5)));
    // Back to the slider's 0: the peak at 10^3 again, absolutely.
    panel.slider()->setValue(0);
    QVERIFY(qFuzzyCompare(valuesOf(curve).at(2), 1000.0));
}

// Typing inf has to give a finite position, and which one depends on the panel's name: 500000
// after it was set to inbetween, 1000000 if no name is set.
void TestShiftController::infinityInput_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain panel") << ""
                                 << "1000000";
    QTest::newRow("in-between panel") << "inbetween"
                                      << "500000";
}

void TestShiftController::infinityInput()
{
    QFETCH(QString, label);
    QFETCH(QString, shown);
    plot()->xAxis->setScaleType(QCPAxis::stLinear);
    plot()->xAxis->setRange(0, 2e6);
    ShiftController panel(host(), QStringLiteral("vertical"), QStringLiteral("xAxis"),
                          false);
    // The name has to be set before the entry, since it decides what inf becomes.
    if (!label.isEmpty())
        panel.setControllerName(label);
    enter(panel, QStringLiteral("inf"));
    QCOMPARE(panel.resultLabel()->text(), shown);
    QCOMPARE(panel.getVerticalPos(), shown.toDouble());
}

// The line belongs to the axis that suits its position: 1e9 to the left one, 1e7 to yAxis2. Its
// pen and the slider's background change colour along with the axis.
void TestShiftController::horizonLineTakesTheAxisOfItsSize()
{
    plot()->yAxis->setScaleType(QCPAxis::stLinear);
    plot()->yAxis->setRange(0, 2e9);
    ShiftController panel(host(), QStringLiteral("horizon"), QStringLiteral("yAxis"),
                          false);
    // This pointer is used again after both entries, so the panel has to move this one graph
    // between the axes instead of drawing a new one.
    QPointer<QCPGraph> line = panel.getHorizonLine();
    QVERIFY(line);
    // The line starts in the middle of the range 0 to 2e9.
    QCOMPARE(panel.getHorizonPos(), 1e9);
    // The panel is not shown during the test, and isVisible would be false for its children.
    // isVisibleTo asks whether the box would appear along with the panel.
    QVERIFY(panel.hideLineBox()->isVisibleTo(&panel));
    enter(panel, QStringLiteral("1e7"));
    QCOMPARE(panel.getHorizonPos(), 1e7);
    QCOMPARE(line->valueAxis(), plot()->yAxis2);
    QCOMPARE(line->pen().color(), QColor(60, 179, 113));
    QCOMPARE(panel.slider()->palette().color(QPalette::Window), QColor(60, 179, 113, 80));
    enter(panel, QStringLiteral("1e9"));
    QCOMPARE(panel.getHorizonPos(), 1e9);
    QCOMPARE(line->valueAxis(), plot()->yAxis);
    QCOMPARE(line->pen().color(), QColor(0, 0, 255));
    QCOMPARE(panel.slider()->palette().color(QPalette::Window), QColor(30, 144, 255, 150));
}

void TestShiftController::horizonLineRefusesPositionsBelowZero()
{
    plot()->yAxis->setScaleType(QCPAxis::stLinear);
    plot()->yAxis->setRange(0, 2000);
    ShiftController panel(host(), QStringLiteral("horizon"), QStringLiteral("yAxis"),
                          false);
    enter(panel, QStringLiteral("500"));
    // A refused entry neither removes the line nor moves it to 0; the last accepted position, 500,
    // stays.
    enter(panel, QStringLiteral("-20"));
    QVERIFY(panel.getHorizonLine());
    QCOMPARE(panel.getHorizonPos(), 500.0);
}

void TestShiftController::verticalLineStopsAtItsLimit()
{
    plot()->xAxis->setScaleType(QCPAxis::stLinear);
    plot()->xAxis->setRange(0, 1000);
    ShiftController panel(host(), QStringLiteral("vertical"), QStringLiteral("xAxis"),
                          false);
    // The starting position is the middle of the range 0 to 1000.
    QCOMPARE(panel.getVerticalPos(), 500.0);
    QCOMPARE(panel.input()->text(), QStringLiteral("500"));
    panel.setVerticalLeftMostLimit(100);
    QSignalSpy moved(&panel, &ShiftController::resultValueChanged);
    // Left of the limit the two outputs differ: the line stays at 500, while the signal carries
    // the limit, 100. A receiver must not take the signal's value for the line's position.
    enter(panel, QStringLiteral("50"));
    QCOMPARE(panel.getVerticalPos(), 500.0);
    QCOMPARE(moved.last().at(0).toDouble(), 100.0);
    // 250 is right of the limit, so line and signal agree again.
    enter(panel, QStringLiteral("250"));
    QCOMPARE(panel.getVerticalPos(), 250.0);
    QCOMPARE(moved.last().at(0).toDouble(), 250.0);
}

void TestShiftController::lockAndHideBoxes()
{
    plot()->xAxis->setRange(0, 1000);
    ShiftController panel(host(), QStringLiteral("vertical"), QStringLiteral("xAxis"),
                          true);
    QVERIFY(panel.lockBox()->isVisibleTo(&panel));
    // The slot is called directly, which leaves the box itself unticked and lets the test pass the
    // partial state as well.
    panel.lockBox_stateChanged(Qt::Checked);
    QVERIFY(!panel.input()->isEnabled());
    QVERIFY(!panel.slider()->isEnabled());
    // A partial state keeps the panel locked; Qt::Unchecked is what frees the input and the
    // slider.
    panel.lockBox_stateChanged(Qt::PartiallyChecked);
    QVERIFY(!panel.input()->isEnabled());
    panel.lockBox_stateChanged(Qt::Unchecked);
    QVERIFY(panel.input()->isEnabled());
    QVERIFY(panel.slider()->isEnabled());
    panel.hideLineBox()->setChecked(true);
    QVERIFY(!panel.getVerticalLine()->visible());
    panel.hideLineBox()->setChecked(false);
    QVERIFY(panel.getVerticalLine()->visible());
}

void TestShiftController::yShiftWithinIntervalsOrTheWholeGroup()
{
    plot()->yAxis->setScaleType(QCPAxis::stLinear);
    QCPGraph* curve = peakCurve(QStringLiteral("B-1"), 5000);
    QCPGraph* partner = addCurve(QStringLiteral("As-1"), {0, 400}, {10, 20});
    groupCurves({curve, partner});
    {
        // The block ends this panel's life before the second one is built on the same curve.
        ShiftController panel(host(), QStringLiteral("B-1"), QStringLiteral("yAxis"),
                              false);
        // The first interval is set before the others are added, so boundariesLeft starts with 0
        // and then holds 200.
        panel.setFirstBoundary(0, 100);
        QList<double> lefts{200}, rights{300};
        panel.addOtherBoundaries(&lefts, &rights);
        QList<double> unequal{1, 2};
        // Two left ends against one right end cannot be paired, so the call leaves the stored
        // boundaries as they were.
        panel.addOtherBoundaries(&unequal, &rights);
        QCOMPARE(panel.boundariesLeft, (QList<double>{0, 200}));
        enter(panel, QStringLiteral("5100"));
        // Keys 0 to 100 and 200 to 300, ends included, go up by 100. The point at 150 lies between
        // the intervals and keeps its 300, and the group partner is not moved either.
        QCOMPARE(valuesOf(curve), (QVector<double>{200, 300, 5100, 300, 300, 250, 200}));
        QCOMPARE(valuesOf(partner), (QVector<double>{10, 20}));
    }
    ShiftController group(host(), QStringLiteral("B-1"), QStringLiteral("yAxis"),
                          false);
    // Without this setting a shift along y leaves the partner alone, as the block above shows.
    group.setIsNeedShiftGroupCurve_in_yAxis(true);
    // The peak stands at 5100 after the first panel, so 5200 is a shift of 100: 300 becomes 400,
    // and the partner's 10 and 20 become 110 and 120.
    enter(group, QStringLiteral("5200"));
    QCOMPARE(valuesOf(graph(QStringLiteral("B-1"))).at(2), 5200.0);
    QCOMPARE(valuesOf(graph(QStringLiteral("B-1"))).at(3), 400.0);
    QCOMPARE(valuesOf(graph(QStringLiteral("As-1"))), (QVector<double>{110, 120}));
}

// Along x the whole group moves without a setting. The position is the first key of the named
// curve, and the partner takes over the distance, not the position.
void TestShiftController::xShiftMovesTheGroupsFirstPoint()
{
    plot()->xAxis->setScaleType(QCPAxis::stLinear);
    QCPGraph* curve = addCurve(QStringLiteral("Al-2"), {10, 20, 30}, {1, 2, 3});
    QCPGraph* partner = addCurve(QStringLiteral("Ga-2"), {15, 25}, {4, 5});
    groupCurves({curve, partner});
    ShiftController panel(host(), QStringLiteral("Al-2"), QStringLiteral("xAxis"),
                          false);
    QCOMPARE(panel.input()->text(), QStringLiteral("10"));
    QCOMPARE(panel.slider()->orientation(), Qt::Horizontal);
    // The offset is -4: the first key goes from 10 to 6, the partner's from 15 to 11.
    panel.slider()->setValue(-4);
    QCOMPARE(keysOf(graph(QStringLiteral("Al-2"))), (QVector<double>{6, 16, 26}));
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-2"))), (QVector<double>{11, 21}));
    enter(panel, QStringLiteral("100"));
    // The typed position counts from the original first key: 100 - 10 moves each point by 90.
    QCOMPARE(keysOf(graph(QStringLiteral("Al-2"))), (QVector<double>{100, 110, 120}));
}

void TestShiftController::slidingAddsNoUndoSnapshots()
{
    plot()->yAxis->setScaleType(QCPAxis::stLinear);
    peakCurve(QStringLiteral("B-1"), 5000);
    // One snapshot is taken up front, so the later comparison is made against a history that
    // already has an entry.
    host()->noteBeforeEdit(QStringLiteral("before"));
    const int history = host()->lastSnapshot;
    // Noted before the panel is built, so a snapshot requested by its constructor would be found
    // too.
    const int calls = host()->calls.size();
    ShiftController panel(host(), QStringLiteral("B-1"), QStringLiteral("yAxis"),
                          false);
    for (int v = 1; v <= 50; ++v)
        panel.slider()->setValue(v * 7);
    enter(panel, QStringLiteral("4000"));
    // The host was asked for no snapshot of any kind.
    QCOMPARE(host()->lastSnapshot, history);
    // mid skips what the host had logged before the panel existed; the local number calls and the
    // host's list calls share a name.
    QCOMPARE(host()->calls.mid(calls).filter(QStringLiteral("noteBeforeEdit")), QStringList());
    // No pause of the undo service is left behind either, which would hold back the snapshots of
    // later edits.
    QCOMPARE(host()->undo().pauseLevel(), 0);
}

void TestShiftController::shiftThatLeavesNoNumbersChangesNothing()
{
    plot()->yAxis->setScaleType(QCPAxis::stLogarithmic);
    // The logarithm of 0 is minus infinity, so a curve of zeros has no finite factor that would
    // bring its peak to a position.
    QCPGraph* curve = addCurve(QStringLiteral("B-1"), {0, 1, 2}, {0, 0, 0});
    ShiftController panel(host(), QStringLiteral("B-1"), QStringLiteral("yAxis"),
                          false);
    // The entry and the slider step both fail and the values stay 0, yet there is just one
    // message.
    enter(panel, QStringLiteral("3"));
    panel.slider()->setValue(10);
    QCOMPARE(valuesOf(curve), (QVector<double>{0, 0, 0}));
    // Told once, not at every slider step.
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("factor is not a finite number; nothing changed"));
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
}

void TestShiftController::clickDoesNothing()
{
    plot()->yAxis->setScaleType(QCPAxis::stLinear);
    QCPGraph* curve = peakCurve(QStringLiteral("B-1"), 5000);
    const int stamp = host()->snapshotStamp(QStringLiteral("panel"));
    ShiftController panel(host(), QStringLiteral("B-1"), QStringLiteral("yAxis"),
                          false);
    panel.set_undoStamp(stamp);
    panel.slider()->setValue(100);
    // The spy is made after the slider was moved, so it counts the click alone.
    QSignalSpy focus(&panel, &ReworkController::getFocus);
    QTest::mouseClick(&panel, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QCOMPARE(focus.count(), 0);
    // The click brings back neither the stamp's state nor the slider's 0: the peak stays at 5000 +
    // 100.
    QCOMPARE(valuesOf(curve).at(2), 5100.0);
}

void TestShiftController::missingCurveOrLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("message");
    QTest::newRow("curve") << "Gone-1"
                           << "yAxis"
                           << "ShiftController: cannot find Gone-1";
    // A Y1 range centred below 1 on a logarithmic axis: log10 below 0.
    QTest::newRow("horizon") << "horizon"
                             << "yAxis"
                             << "ShiftController: cannot create horizon";
}

// A constructor that finds no curve or cannot draw its line warns once and leaves the panel
// without widgets or layout. Callers have to expect a null input().
void TestShiftController::missingCurveOrLine()
{
    QFETCH(QString, name);
    QFETCH(QString, axis);
    QFETCH(QString, message);
    // Both rows use this axis, though just the horizon row depends on it: a missing curve is
    // refused whatever the range.
    plot()->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot()->yAxis->setRange(0.001, 0.1);
    ShiftController panel(host(), name, axis, false);
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text, message);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QVERIFY(!panel.input());
    QVERIFY(!panel.layout());
    // -1 means that there is no line.
    QCOMPARE(panel.getHorizonPos(), -1.0);
    QCOMPARE(panel.getVerticalPos(), -1.0);
    // Operations on a panel without widgets do nothing.
    panel.setInputText(5);
    panel.updateInputText();
    panel.calculateResult();
    QCOMPARE(panel.getResultLabelValue(), 0.0);
}

void TestShiftController::closeRemovesTheLinesAndTheCopyGoesWithThePanel()
{
    peakCurve(QStringLiteral("B-1"), 5000);
    plot()->xAxis->setRange(0, 1000);
    const int graphs = plot()->graphCount();
    // Made with new because the panels are deleted in the course of the test; QPointer turns null
    // when that has happened.
    QPointer<ShiftController> line = new ShiftController(
        host(), QStringLiteral("vertical"), QStringLiteral("xAxis"), false);
    QPointer<ShiftController> curvePanel = new ShiftController(
        host(), QStringLiteral("B-1"), QStringLiteral("yAxis"), false);
    // One graph is the vertical line, the other the hidden working copy of B-1 that the shifts are
    // computed from.
    QCOMPARE(plot()->graphCount(), graphs + 2);
    QPointer<QCPGraph> drawn = line->getVerticalLine();
    QVERIFY(drawn);
    // A replaced working copy goes at once.
    QPointer<QCPGraph> firstCopy = curvePanel->getOriginalCurve();
    // The new copy takes the place of the old one, which is deleted within the call, so the number
    // of graphs stays the same.
    curvePanel->setOriginalCurve(graph(QStringLiteral("B-1")));
    QVERIFY(!firstCopy);
    QCOMPARE(plot()->graphCount(), graphs + 2);
    line->close();
    curvePanel->close();
    // The line goes within close, before the panel itself is deleted.
    QVERIFY(!drawn);
    closeAndDelete(nullptr);
    QVERIFY(!line);
    QVERIFY(!curvePanel);
    // The working copy lasts until its panel is deleted, so the count is back to the start only
    // now.
    QCOMPARE(plot()->graphCount(), graphs);
    QCOMPARE(curveNames(), QStringList{"B-1"});
}

// Widgets need an application object, which this macro creates.
QTEST_MAIN(TestShiftController)
#include "tst_shiftcontroller.moc"

/*
 * Exercises one magnify panel at a time on a fake host: it stretches a curve's depths or raises
 * its values to a power and carries the curve's group along. A test adds and groups the curves
 * first, then builds the panel, which takes copies of them as its starting shape. The typed number
 * and the slider's offset in thousandths add up to one factor, and that factor is applied to the
 * copies and not to the curve as it stands. Resetting the panel takes new copies, so the shape of
 * that moment becomes the new start.
 */
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <cmath>

#include <memory>

#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "plot/tessalineplot.h"
#include "rework/magnifycontroller.h"
#include "support/chartfixtures.h"
#include "support/fakereworkhost.h"
#include "support/scriptedprompter.h"

// The magnify panel: the keys of a curve's group stretched between three
// lines, the values raised to a power, the input's range, the factors each
// axis refuses, the colours while dragging and the copies it keeps.
class TestMagnifyController : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_host = std::make_unique<FakeReworkHost>(); }
    void cleanup() { m_host.reset(); }
    void threeLinesStretchTheGroup();
    void inputIsKeptBetweenATenthAndFive_data();
    void inputIsKeptBetweenATenthAndFive();
    void yFactorOfZeroOrLess_data();
    void yFactorOfZeroOrLess();
    void factorsAreAbsolute();
    void depthStretchBelowTheSmallestKeepsTheLastValid();
    void draggingDrawsTheComplementaryColour();
    void resetTakesNewCopiesAndDropsTheOld();
    void ticksAddNoCopies();
    void multiplyScaleValueRecordsTheGroup();
    void missingCurve();

private:
    FakeReworkHost* host() const { return m_host.get(); }
    ScriptedPrompter* prompter() const { return &m_host->scriptedPrompter(); }
    TessalinePlot* plot() const { return m_host->plot(); }
    QCPGraph* graph(const QString& name) const { return m_host->curves().find(name); }
    // A curve of the given points; a valid colour is its pen.
    QCPGraph* addCurve(const QString& name, const QVector<double>& keys,
                       const QVector<double>& values, const QColor& color = QColor())
    {
        QCPGraph* curve = m_host->addCurve(name, keys, values);
        // A default-constructed QColor is invalid, so a curve added without a colour keeps the pen
        // the host gave it.
        if (color.isValid())
            curve->setPen(QPen(color, 1));
        return curve;
    }
    // As the menu's grouping: the curves, selected alone, join the lowest free group id.
    void groupCurves(const QList<QCPGraph*>& curves)
    {
        // The store groups whatever is selected, so each curve is selected over its full data
        // range. No other curve may be selected at this point, or it would join the group as well.
        for (QCPGraph* curve : curves)
            curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
        m_host->curves().groupSelected();
        // The selection is cleared again so that the panel under test starts on unselected curves.
        for (QCPGraph* curve : curves)
            curve->setSelection(QCPDataSelection());
    }
    void enter(MagnifyController& panel, const QString& text)
    {
        // The signal is emitted by hand because a text set from code does not send it.
        panel.input()->setText(text);
        emit panel.input()->editingFinished();
    }
    QList<QCPGraph*> groupOfTwo()
    {
        // The five depths fall left of, between and right of lines at 100, 200 and 300, with 200
        // exactly on the middle one. The partner's two points both lie in the stretched part.
        QCPGraph* al = addCurve(QStringLiteral("Al-2"), {50, 150, 200, 250, 350},
                                {1, 2, 3, 4, 5}, QColor(200, 10, 40));
        QCPGraph* ga = addCurve(QStringLiteral("Ga-2"), {120, 180}, {6, 7});
        groupCurves({al, ga});
        return {al, ga};
    }

    std::unique_ptr<FakeReworkHost> m_host;
};

void TestMagnifyController::threeLinesStretchTheGroup()
{
    groupOfTwo();
    MagnifyController panel(host(), QStringLiteral("Al-2"), QStringLiteral("xAxis"),
                            false);
    QCOMPARE(panel.input()->text(), QStringLiteral("1"));
    QCOMPARE(panel.slider()->orientation(), Qt::Horizontal);
    panel.set_effectLine(100);
    panel.set_inbetweenLine(200);
    panel.set_endLine(300);
    // The spy is attached after the lines are set, so it records just what the scale itself sends.
    QSignalSpy factor(&panel, &MagnifyController::resultValueChanged);
    // Depths are stretched from the effect line at 100: 150 goes to 100 + 50 * 1.5 = 175 and 200
    // to 250. The stretch from 200 to 300 then has to fit into 250 to 300, so 250 goes to 250 + 50
    // * 0.5 = 275. Points outside the lines, 50 and 350, stay, and so do all values.
    panel.set_scale(1.5);
    QCOMPARE(keysOf(graph(QStringLiteral("Al-2"))), (QVector<double>{50, 175, 250, 275, 350}));
    QCOMPARE(keysOf(graph(QStringLiteral("Ga-2"))), (QVector<double>{130, 220}));
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-2"))), (QVector<double>{1, 2, 3, 4, 5}));
    QCOMPARE(panel.resultLabel()->text(), QStringLiteral("1.5"));
    QCOMPARE(factor.last().at(0).toDouble(), 1.5);
}

void TestMagnifyController::inputIsKeptBetweenATenthAndFive_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Numbers outside the range go to its nearer end, and text that is no number ends up at the
    // lower end.
    QTest::newRow("7") << "7"
                       << "5";
    QTest::newRow("0.01") << "0.01"
                          << "0.1";
    QTest::newRow("no number") << "abc"
                               << "0.1";
}

void TestMagnifyController::inputIsKeptBetweenATenthAndFive()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    groupOfTwo();
    MagnifyController panel(host(), QStringLiteral("Al-2"), QStringLiteral("xAxis"),
                            false);
    enter(panel, typed);
    QCOMPARE(panel.input()->text(), kept);
    QCOMPARE(panel.resultLabel()->text(), kept);
    // No lines are set here, so the whole curve is stretched from depth 0: a typed 7 is kept as 5
    // and moves 150 to 750.
    QCOMPARE(keysOf(graph(QStringLiteral("Al-2"))).at(1), 150 * kept.toDouble());
}

void TestMagnifyController::yFactorOfZeroOrLess_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<QString>("used");
    QTest::newRow("log") << true << "0.001";
    QTest::newRow("linear") << false << "0";
}

void TestMagnifyController::yFactorOfZeroOrLess()
{
    QFETCH(bool, yLog);
    QFETCH(QString, used);
    // The kind of axis decides how a factor of zero is treated, so it is set before the panel is
    // built.
    plot()->yAxis->setScaleType(yLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    addCurve(QStringLiteral("In-4"), {0, 1, 2}, {10, 100, 1000});
    MagnifyController panel(host(), QStringLiteral("In-4"), QStringLiteral("yAxis"),
                            false);
    QCOMPARE(panel.slider()->orientation(), Qt::Vertical);
    // The slider counts thousandths on top of the typed 1, so -1000 gives 1 - 1 = 0. The
    // logarithmic axis uses 0.001 in its place, while the linear axis takes the 0 as it is.
    panel.slider()->setValue(-1000);
    QCOMPARE(panel.resultLabel()->text(), used);
    const QVector<double> values = valuesOf(graph(QStringLiteral("In-4")));
    if (yLog) // value^0.001 * 0.001, then the lowest point back at 10
        QVERIFY(qFuzzyCompare(values.at(0), 10.0));
    else // value^0: every value 1
        QCOMPARE(values, (QVector<double>{1, 1, 1}));
}

void TestMagnifyController::factorsAreAbsolute()
{
    plot()->yAxis->setScaleType(QCPAxis::stLogarithmic);
    addCurve(QStringLiteral("In-4"), {0, 1, 2}, {10, 100, 1000});
    MagnifyController panel(host(), QStringLiteral("In-4"), QStringLiteral("yAxis"),
                            false);
    // The typed 2 is the base for every slider position below: 300 gives 2.3, -700 gives 1.3 and
    // 1000 gives 3. If the factors built on each other, the values could not come back at the end.
    enter(panel, QStringLiteral("2"));
    const QVector<double> entered = valuesOf(graph(QStringLiteral("In-4")));
    for (int v : {300, -700, 1000, 5})
        panel.slider()->setValue(v);
    // A slider reports only a changed value. The loop ends on 5, so this step to 0 is a real move
    // and has the curve calculated once more with the typed factor alone.
    panel.slider()->setValue(0);
    const QVector<double> back = valuesOf(graph(QStringLiteral("In-4")));
    // The sizes are compared first because the loop below indexes both vectors by the same i. The
    // values are compared with a tolerance, as powers of doubles need not come out bit for bit
    // equal.
    QCOMPARE(back.size(), entered.size());
    for (int i = 0; i < back.size(); ++i)
        QVERIFY2(qFuzzyCompare(back[i], entered[i]), qPrintable(QString::number(back[i])));
}

void TestMagnifyController::depthStretchBelowTheSmallestKeepsTheLastValid()
{
    groupOfTwo();
    MagnifyController panel(host(), QStringLiteral("Al-2"), QStringLiteral("xAxis"),
                            false);
    // Without lines the stretch starts at depth 0, so every key is halved.
    enter(panel, QStringLiteral("0.5"));
    const QVector<double> stretched = keysOf(graph(QStringLiteral("Al-2")));
    QCOMPARE(stretched, (QVector<double>{25, 75, 100, 125, 175}));
    // 0.5 - 0.6 is below 0.001: the depths would fold over.
    panel.slider()->setValue(-600);
    QCOMPARE(panel.resultLabel()->text(), QStringLiteral("0.5"));
    QCOMPARE(keysOf(graph(QStringLiteral("Al-2"))), stretched);
    // 0.5 - 0.49 = 0.01 is allowed again. The last depth becomes 350 * 0.01 = 3.5, which shows
    // that the stretch starts from the copied depths; from the halved curve it would be 1.75.
    panel.slider()->setValue(-490);
    QCOMPARE(panel.resultLabel()->text(), QStringLiteral("0.01"));
    QVERIFY(qFuzzyCompare(keysOf(graph(QStringLiteral("Al-2"))).at(4), 3.5));
}

void TestMagnifyController::draggingDrawsTheComplementaryColour()
{
    groupOfTwo();
    MagnifyController panel(host(), QStringLiteral("Al-2"), QStringLiteral("xAxis"),
                            false);
    const QColor original(200, 10, 40);
    // Each channel is 255 minus the original: 255 - 200, 255 - 10 and 255 - 40.
    const QColor complement(55, 245, 215);
    // Press and release are emitted directly, as no mouse is involved. The colour must change on
    // the press, before the slider has moved at all.
    emit panel.slider()->sliderPressed();
    QCOMPARE(graph(QStringLiteral("Al-2"))->pen().color(), complement);
    panel.slider()->setValue(100);
    QCOMPARE(graph(QStringLiteral("Al-2"))->pen().color(), complement);
    QSignalSpy released(&panel, &MagnifyController::slider_isReleased);
    emit panel.slider()->sliderReleased();
    QCOMPARE(graph(QStringLiteral("Al-2"))->pen().color(), original);
    QCOMPARE(released.count(), 1);
    // A typed factor colours the curve too, but no release follows it. The colour stays until
    // updateInputText puts the input back to 1 and restores the pen.
    enter(panel, QStringLiteral("1.2"));
    QCOMPARE(graph(QStringLiteral("Al-2"))->pen().color(), complement);
    panel.updateInputText();
    QCOMPARE(panel.input()->text(), QStringLiteral("1"));
    QCOMPARE(graph(QStringLiteral("Al-2"))->pen().color(), original);
}

void TestMagnifyController::resetTakesNewCopiesAndDropsTheOld()
{
    groupOfTwo();
    // B-1 is left out of the group, so it has no partners to copy when the panel turns to it.
    addCurve(QStringLiteral("B-1"), {10, 20}, {1, 2}, Qt::blue);
    MagnifyController panel(host(), QStringLiteral("Al-2"), QStringLiteral("xAxis"),
                            false);
    const int graphs = plot()->graphCount();
    // A QPointer turns null when its graph is deleted, which proves that the old copy is removed
    // from the plot and not merely forgotten.
    QPointer<QCPGraph> oldCopy = panel.originalCopy();
    panel.set_scale(2);
    // The panel leaves Al-2 as it was just stretched, with its second point at 300. The check
    // further down finds it there still, neither put back to 150 nor doubled again by the scale
    // given to B-1.
    panel.resetCurve(QStringLiteral("B-1"));
    QVERIFY(!oldCopy);
    QCOMPARE(panel.nameLabel()->text(), QStringLiteral("B-1"));
    QCOMPARE(panel.originalColor, QColor(Qt::blue));
    // B-1 alone against Al-2 and Ga-2: one single copy and one group copy less.
    QCOMPARE(plot()->graphCount(), graphs - 1);
    // The current shape is the new start.
    panel.set_scale(2);
    QCOMPARE(keysOf(graph(QStringLiteral("B-1"))), (QVector<double>{20, 40}));
    QCOMPARE(keysOf(graph(QStringLiteral("Al-2"))).at(1), 300.0);
    // An unknown name brings a message and nothing else: the panel keeps working on B-1.
    panel.resetCurve(QStringLiteral("Gone-1"));
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("cannot find Gone-1"));
    QCOMPARE(panel.get_MagnifyCurve(), QStringLiteral("B-1"));
}

void TestMagnifyController::ticksAddNoCopies()
{
    groupOfTwo();
    MagnifyController panel(host(), QStringLiteral("Al-2"), QStringLiteral("xAxis"),
                            false);
    const int graphs = plot()->graphCount();
    // One snapshot is made on purpose, so the checks below compare against a known state of the
    // history and a known length of the call list.
    host()->noteBeforeEdit(QStringLiteral("before"));
    const int history = host()->lastSnapshot;
    const int calls = host()->calls.size();
    // The positions run from -200 to 199, which keeps the factor between 0.8 and 1.199.
    // Neighbouring positions always differ, also at the jump from 199 back to -200, so each of the
    // 1000 ticks reaches the panel.
    for (int tick = 0; tick < 1000; ++tick)
        panel.slider()->setValue(tick % 400 - 200);
    QCOMPARE(plot()->graphCount(), graphs);
    // The host was asked for no snapshot of any kind.
    QCOMPARE(host()->lastSnapshot, history);
    QCOMPARE(host()->calls.mid(calls).filter(QStringLiteral("noteBeforeEdit")), QStringList());
    // The undo service must not be left paused after the last tick, or later edits would go
    // unrecorded.
    QCOMPARE(host()->undo().pauseLevel(), 0);
}

void TestMagnifyController::multiplyScaleValueRecordsTheGroup()
{
    QList<QCPGraph*> group = groupOfTwo();
    group << addCurve(QStringLiteral("In-2"), {1, 2}, {1, 2});
    // The two grouped curves and In-2 are grouped anew, so that all three share one group before
    // the panel is built.
    groupCurves(group);
    MagnifyController panel(host(), QStringLiteral("Al-2"), QStringLiteral("xAxis"),
                            false);
    // The factor is recorded under its depth for every member of the group, not just for the curve
    // the panel is named after.
    panel.multiplyScaleValue(1.5, 420);
    panel.multiplyScaleValue(0, 420); // no depth stretch: the entry stays
    const QMap<QString, QMap<double, double>> history = panel.anchorsAlignHistory();
    // QMap returns its keys sorted, so the expected names stand in alphabetical order whatever the
    // order of grouping.
    QCOMPARE(history.keys(), (QStringList{"Al-2", "Ga-2", "In-2"}));
    for (const QString& name : history.keys())
        QCOMPARE(history.value(name), (QMap<double, double>{{420.0, 1.5}}));
}

void TestMagnifyController::missingCurve()
{
    MagnifyController panel(host(), QStringLiteral("Gone-1"), QStringLiteral("yAxis"),
                            false);
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("cannot find Gone-1"));
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // Without its curve the panel has no input to use, so callers must check the pointer. The
    // object itself stays valid, and the two calls below have to return without touching a curve
    // or a widget.
    QVERIFY(!panel.input());
    panel.set_scale(2);
    panel.calculateResult();
}

QTEST_MAIN(TestMagnifyController)
#include "tst_magnifycontroller.moc"

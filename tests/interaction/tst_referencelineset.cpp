// The reference lines' window commands on a bare chart, without a main
// window: what the removals leave the chart in, "Move To" with its answers,
// the average boundary lines that come back where they went, the spacing
// keys' warning, and a set without a window.
#include <QTest>

#include "interaction/interactionstate.h"
#include "interaction/referencelinerules.h"
#include "interaction/referencelineset.h"
#include "interaction/referencelinesethost.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"

namespace {

// Records what the set asks of its window; answers the text input from a queue.
class FakeLineHost : public ReferenceLineSetHost
{
public:
    void redraw() override { ++redraws; }
    // Removing the graph destroys it, as in a real window. This is not recorded in calls, so the
    // expected call lists do not mention it.
    void takeOffChart(QCPGraph* line) override { plot->removeGraph(line); }
    void warn(const QString& text) override { calls << QStringLiteral("warn ") + text; }
    // A null string in the queue stands for a cancelled dialog, and so does an empty queue. The
    // flag is worked out before the answer is taken, since taking it changes the queue.
    QString askText(const QString&, const QString& prompt, const QString&, bool* ok) override
    {
        calls << QStringLiteral("ask ") + prompt;
        *ok = !answers.isEmpty() && !answers.first().isNull();
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QCPGraph* legendCurve() override { return legend; }
    void resetLegendCurve() override { calls << QStringLiteral("reset legend curve"); }
    void freeAxes() override { calls << QStringLiteral("free axes"); }
    void deselectAll() override { calls << QStringLiteral("deselect all"); }
    void renewCurveAverage() override { calls << QStringLiteral("average"); }
    void recolour(QCPGraph*, const QColor&) override {}
    // The shift is recorded but not carried out, so lines keep their place in tests that use this
    // host, and it is the call text that has to be checked.
    void shiftCurveKeys(QCPGraph* curve, double delta) override
    {
        calls << QStringLiteral("keys %1 %2").arg(curve->name()).arg(delta);
    }
    void shiftCurveValues(QCPGraph* curve, double delta) override
    {
        calls << QStringLiteral("values %1 %2").arg(curve->name()).arg(delta);
    }
    // A fixed span that differs from the axis range of 0 to 10, so that a line drawn from the one
    // cannot be mistaken for a line drawn from the other.
    QCPRange y1CurveSpan() override { return QCPRange(2, 8); }

    QCustomPlot* plot = nullptr;
    QCPGraph* legend = nullptr;
    QStringList answers;
    QStringList calls;
    int redraws = 0;
};

} // namespace

class TestReferenceLineSet : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void removalsSettleTheChart_data();
    void removalsSettleTheChart();
    void moveToShiftsTheSelectedLines_data();
    void moveToShiftsTheSelectedLines();
    void averageBoundariesComeBackWhereTheyWent();
    void spacingWarnsWithFewerThanTwoLines();
    void tiltedLineSpansTheCurves();
    void setWithoutAWindowRemovesThroughItsFunction();

private:
    QCPGraph* curve(const QString& name, double key, double value);

    std::unique_ptr<TessalinePlot> m_plot;
    std::unique_ptr<InteractionState> m_state;
    std::unique_ptr<ReferenceLineSet> m_lines;
    // Owned by the line set, not by this class: it is valid from init until the set is destroyed
    // in cleanup.
    FakeLineHost* m_host = nullptr;
};

void TestReferenceLineSet::init()
{
    m_plot = std::make_unique<TessalinePlot>();
    m_plot->xAxis->setRange(0, 100);
    m_plot->yAxis->setRange(0, 10);
    m_state = std::make_unique<InteractionState>();
    auto host = std::make_unique<FakeLineHost>();
    host->plot = m_plot.get();
    // The plain pointer has to be taken before the host is moved into the set, as the local one is
    // empty afterwards.
    m_host = host.get();
    m_lines = std::make_unique<ReferenceLineSet>(m_plot.get(), *m_state, std::move(host));
}

void TestReferenceLineSet::cleanup()
{
    // The set goes first because it was built on the plot and the state, and must not outlive
    // either.
    m_lines.reset();
    m_plot.reset();
    m_state.reset();
}

// Two points, 10 apart in key and level in value. The plot owns the graph.
QCPGraph* TestReferenceLineSet::curve(const QString& name, double key, double value)
{
    QCPGraph* graph = m_plot->addGraph();
    graph->setName(name);
    setGraphData(graph, QVector<double>{key, key + 10}, QVector<double>{value, value});
    return graph;
}

void TestReferenceLineSet::removalsSettleTheChart_data()
{
    QTest::addColumn<QString>("removal");
    QTest::addColumn<bool>("curveSelected");
    QTest::addColumn<int>("linesLeft");
    QTest::addColumn<QStringList>("calls");

    // A removal that leaves nothing selected resets the legend-clicked curve and frees the axes;
    // one that leaves something selected just frees the axes. The order of the calls is part of
    // the expectation.
    const QStringList settled{QStringLiteral("reset legend curve"), QStringLiteral("free axes")};
    const QStringList freed{QStringLiteral("free axes")};
    // The unremovable line stays through the removals of selected and all lines.
    QTest::newRow("selected") << "selected" << false << 1 << settled;
    QTest::newRow("all") << "all" << false << 1 << settled;
    QTest::newRow("vertical") << "vertical" << false << 1 << settled;
    // The plain line is still selected after the unremovable one went.
    QTest::newRow("unremovable") << "unremovable" << false << 1 << freed;
    // A selected curve keeps the curve mode and the legend-clicked curve.
    QTest::newRow("selected beside a selected curve") << "selected" << true << 1 << freed;
    // A line that is not unremovable is no removal of that kind: nothing happens.
    QTest::newRow("unremovable, of a plain line")
        << "plain as unremovable" << false << 2 << QStringList();
}

void TestReferenceLineSet::removalsSettleTheChart()
{
    QFETCH(QString, removal);
    QFETCH(bool, curveSelected);
    QFETCH(int, linesLeft);
    QFETCH(QStringList, calls);

    QCPGraph* other = curve(QStringLiteral("B-1"), 10, 5);
    if (curveSelected)
        selectWhole(other);
    QCPGraph* plain = m_lines->createAt(30, QStringLiteral("vertical"), Qt::blue);
    QCPGraph* fixed = m_lines->createUnRemovableVertical(60, QString(), false);
    selectWhole(plain);
    // Starts in a mode other than the window mode, as otherwise a removal that forgot to switch
    // back could not be told from one that did.
    m_state->currentMode = InteractionState::mCurveShift;

    if (removal == QLatin1String("selected"))
        m_lines->dropSelected();
    else if (removal == QLatin1String("all"))
        m_lines->dropAll();
    else if (removal == QLatin1String("vertical"))
        m_lines->dropVertical(plain);
    else if (removal == QLatin1String("unremovable"))
        m_lines->dropUnRemovable(fixed);
    else
        m_lines->dropUnRemovable(plain);

    QCOMPARE(m_lines->verticalLines().size(), linesLeft);
    QCOMPARE(m_host->calls, calls);
    // The mode goes back together with the reset of the legend-clicked curve, so the expected mode
    // is derived from the expected calls instead of having a column of its own.
    const bool settled = calls.contains(QStringLiteral("reset legend curve"));
    QCOMPARE(m_state->currentMode,
             settled ? int(InteractionState::mWindow) : int(InteractionState::mCurveShift));
}

void TestReferenceLineSet::moveToShiftsTheSelectedLines_data()
{
    QTest::addColumn<bool>("logY1");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("shifts");

    // The legend-clicked curve starts at key 20 and value 4: the lines move
    // by what takes that point to the typed position.
    QTest::newRow("linear") << false << "50"
                            << QStringList{QStringLiteral("keys `Vertical_0 -30"),
                                           QStringLiteral("values `Horizon_0 -46")};
    // On a logarithmic value axis the shift is a factor, 4 / 2 = 2, while keys still use the
    // difference, 20 - 2 = 18. The blanks around the answer must not spoil the number.
    QTest::newRow("logarithmic Y1") << true << " 2 "
                                    << QStringList{QStringLiteral("keys `Vertical_0 18"),
                                                   QStringLiteral("values `Horizon_0 2")};
    QTest::newRow("no number") << false << "fifty" << QStringList();
    // Qt reads "inf" as a number without an error, so a successful conversion is not enough and
    // the result has to be checked for being finite.
    QTest::newRow("not finite") << false << "inf" << QStringList();
    QTest::newRow("cancelled") << false << QString() << QStringList();
}

void TestReferenceLineSet::moveToShiftsTheSelectedLines()
{
    QFETCH(bool, logY1);
    QFETCH(QString, answer);
    QFETCH(QStringList, shifts);

    if (logY1) {
        // The range from init starts at 0, which a logarithmic axis cannot show, so it is replaced
        // along with the scale type.
        m_plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
        m_plot->yAxis->setRange(1, 100);
    }
    m_host->legend = curve(QStringLiteral("B-1"), 20, 4);
    QCPGraph* vertical = m_lines->createAt(30, QStringLiteral("vertical"), Qt::blue);
    QCPGraph* horizon = m_lines->createAt(5, QStringLiteral("horizon"), Qt::blue);
    selectWhole(vertical);
    selectWhole(horizon);
    m_host->answers << answer;

    m_lines->askAndMoveSelected();

    // The question comes first even when nothing is moved. Using value and mid keeps the test from
    // reading past an empty list if it was never asked.
    QCOMPARE(m_host->calls.value(0), QStringLiteral("ask Please input a position"));
    QCOMPARE(m_host->calls.mid(1), shifts);
}

void TestReferenceLineSet::averageBoundariesComeBackWhereTheyWent()
{
    m_lines->showAverageBoundaries(true);
    // QPointer turns null when its graph is destroyed, so the check after hiding shows that the
    // lines are really gone and not just dropped from the list.
    QPointer<QCPGraph> left = m_lines->avgBoundaryLineLeft;
    QPointer<QCPGraph> right = m_lines->avgBoundaryLineRight;
    QVERIFY(left && right);
    // Halfway between the range's centre and each end.
    QCOMPARE(keysOf(left).value(0), 25.0);
    QCOMPARE(keysOf(right).value(0), 75.0);
    QVERIFY(m_lines->isUnRemovable(left) && m_lines->isUnRemovable(right));
    QCOMPARE(m_host->calls, QStringList{QStringLiteral("average")});

    m_lines->moveVertical(left, 40);
    // 140 lies beyond the axis range of 0 to 100. The move itself is accepted; the place is
    // rejected later, when the lines are shown again.
    m_lines->moveVertical(right, 140);
    m_host->calls.clear();
    m_lines->showAverageBoundaries(false);
    QVERIFY(!left && !right);
    QVERIFY(m_lines->verticalLines().isEmpty());
    QVERIFY(m_host->calls.contains(QStringLiteral("deselect all")));
    // The average is renewed last, once the boundaries are gone, so that it is not computed
    // between lines about to vanish.
    QCOMPARE(m_host->calls.last(), QStringLiteral("average"));

    m_lines->showAverageBoundaries(true);
    QCOMPARE(keysOf(m_lines->avgBoundaryLineLeft).value(0), 40.0);
    // A place out of view gives way to the quarter again.
    QCOMPARE(keysOf(m_lines->avgBoundaryLineRight).value(0), 75.0);
}

void TestReferenceLineSet::spacingWarnsWithFewerThanTwoLines()
{
    selectWhole(m_lines->createAt(30, QStringLiteral("vertical"), Qt::blue));
    m_lines->addSpaced(true);
    QCOMPARE(m_host->calls,
             QStringList{QStringLiteral("warn selected vertical reference lines must >= 2")});
    QCOMPARE(m_lines->verticalLines().size(), 1);

    selectWhole(m_lines->createAt(40, QStringLiteral("vertical"), Qt::blue));
    // The first line is still selected, so two now are. The gap of 10 is repeated to the left, 30
    // - 10 = 20, and the new line joins the selection.
    m_lines->addSpaced(false);
    QCOMPARE(m_lines->selectedVerticalPositions(), (QList<double>{20, 30, 40}));
}

void TestReferenceLineSet::tiltedLineSpansTheCurves()
{
    QCPGraph* line = m_lines->createAt(30, QStringLiteral("vertical"), Qt::blue);
    m_lines->tiltVerticalTo(line, 45);
    // Points are kept in key order, so the tiny offset fixes which comes first: the line runs from
    // the top of the curves' span, 8, down to 2. It also makes the two keys differ, so the line no
    // longer counts as vertical.
    QCOMPARE(keysOf(line), (QVector<double>{45, 45 + 0.00001}));
    QCOMPARE(valuesOf(line), (QVector<double>{8, 2}));
    QVERIFY(!ReferenceLineSet::isVertical(line));
    QCOMPARE(m_host->redraws, 1);
}

void TestReferenceLineSet::setWithoutAWindowRemovesThroughItsFunction()
{
    QStringList removed;
    // This constructor takes a removal function in place of a host. The name is read before the
    // graph is removed, since removal destroys it, and the list is declared before the set so that
    // the captured reference outlives it.
    ReferenceLineSet lines(m_plot.get(), m_state.get(), [&](QCPGraph* line) {
        removed << line->name();
        m_plot->removeGraph(line);
    });
    // The centre code is resolved against the axis range of 0 to 100, which puts the line at 50.
    selectWhole(lines.draw(QStringLiteral("vertical"), Qt::blue, ReferenceLineRules::centreCode));
    QCOMPARE(keysOf(lines.verticalLines().value(0)).value(0), 50.0);
    m_state->currentMode = InteractionState::mCurveShift;
    lines.dropSelected();
    QCOMPARE(removed, QStringList{QStringLiteral("`Vertical_0")});
    // The return to the window mode is done by the set itself and must work with no host to call.
    QCOMPARE(m_state->currentMode, int(InteractionState::mWindow));
}

// The chart is a widget, so it needs the application object that this macro creates before the
// tests run.
QTEST_MAIN(TestReferenceLineSet)
#include "tst_referencelineset.moc"

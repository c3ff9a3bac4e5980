/*
 * Drives the main window's trait-pattern slots and arrow filters over curves made from a known
 * formula, so that each expected key, score and point count can be worked out by hand. A test sets
 * the axis scales, adds curves, attaches arrows whose drawn items belong to the chart, then calls
 * the slot or filter. Results are read back both from the arrow list and from the plot, because
 * dropping an arrow has to remove its drawn item as well. Curves are looked up by name, and their
 * log or linear state comes from the axes they are drawn on.
 */
#include <QTest>

#include <cmath>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowfilters.h"
#include "arrows/arrowlist.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrowcurves.h"
#include "arrows/chartarrowitem.h"
#include "plot/chartwidget.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {

// A background with one narrow peak at `peak`.
QVector<double> peakValues(int count, double peak)
{
    QVector<double> values(count);
    for (int i = 0; i < count; ++i) {
        const double u = (i - peak) / 5.0;
        // The top is about 5.01e18 at `peak`. From about 33 points away the exponential term is
        // below 1, half the spacing of doubles near 1e16, so the values there are exactly 1e16 and
        // equal to each other. The tests use that as a background without spread.
        values[i] = 1e16 + 5e18 * std::exp(-u * u);
    }
    return values;
}

// Keys equal their indices, so a window's start index and its first key are the same number in the
// checks below.
QVector<double> indexKeys(int count)
{
    QVector<double> keys(count);
    for (int i = 0; i < count; ++i)
        keys[i] = i;
    return keys;
}

} // namespace

// The trait-pattern slots and the arrow operations over the main window's
// own curves and chart.
class TestTraitPatternSlots : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void hostReadsTheChartsCurves();
    void resamplingFollowsTheCurvesAxis();
    void bestPatternCarriesTheCurvesAxes();
    void nullArgumentsGiveNothing();
    void listOperationsUseTheChartAndThePrompter();
    void singleActionListIsPreparedAndOptimised();
};

void TestTraitPatternSlots::hostReadsTheChartsCurves()
{
    QCustomPlot* plot = m_wb->window->getCustomPlot();
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis2->setScaleType(QCPAxis::stLinear);
    addCurve(m_wb->window, QStringLiteral("Al-1"), indexKeys(50), peakValues(50, 20));
    QCPGraph* linear =
        addCurve(m_wb->window, QStringLiteral("Al-2"), indexKeys(40), peakValues(40, 20));
    // The two value axes have different scales, so this move shows that the log flag and the axis
    // pointer come from the curve's own axis and not from the plot's default one.
    linear->setValueAxis(plot->yAxis2);
    const ArrowHost& host = m_wb->window->arrows()->chartCurves();
    const ArrowCurve log = host.findCurve(QStringLiteral("Al-1"));
    QVERIFY(log.found);
    QCOMPARE(log.view.count(), 50);
    QVERIFY(log.view.yLog && !log.view.xLog);
    QCOMPARE(log.keyAxis, plot->xAxis);
    QCOMPARE(log.valueAxis, plot->yAxis);
    const ArrowCurve lin = host.findCurve(QStringLiteral("Al-2"));
    QVERIFY(!lin.view.yLog);
    QCOMPARE(lin.valueAxis, plot->yAxis2);
    QVERIFY(!host.findCurve(QStringLiteral("Al-3")).found);
    QCOMPARE(host.plot(), plot);
}

void TestTraitPatternSlots::resamplingFollowsTheCurvesAxis()
{
    QCustomPlot* plot = m_wb->window->getCustomPlot();
    QCPGraph* curve = addCurve(m_wb->window, QStringLiteral("Al-1"), {0, 10}, {10, 1000});
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    NumericPoints points = m_wb->window->resamplingCurveByDotDistance(curve, 5);
    // Steps of 5 over the keys 0 to 10 give the keys 0, 5 and 10. On the log axis the middle value
    // is halfway between the exponents 1 and 3, which is 10^2 = 100.
    QCOMPARE(points.size(), 3);
    QVERIFY(std::abs(points[1].value - 100) < 1e-9);
    // The scale is read at each call: the same curve on a linear axis gives (10 + 1000) / 2 = 505
    // in the middle.
    plot->yAxis->setScaleType(QCPAxis::stLinear);
    points = m_wb->window->resamplingCurveByDotDistance(curve, 5);
    QCOMPARE(points[1].value, 505.0);
    QVERIFY(m_wb->window->resamplingCurveByDotDistance(nullptr, 5).isEmpty());
}

void TestTraitPatternSlots::bestPatternCarriesTheCurvesAxes()
{
    QCustomPlot* plot = m_wb->window->getCustomPlot();
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    addCurve(m_wb->window, QStringLiteral("Al-1"), indexKeys(300), peakValues(300, 100));
    QCPGraph* end = addCurve(m_wb->window, QStringLiteral("Al-2"), indexKeys(300),
                             peakValues(300, 140));
    // The end trait is searched for on the end curve, so the pattern must carry this axis and not
    // the start curve's.
    end->setValueAxis(plot->yAxis2);
    plot->yAxis2->setScaleType(QCPAxis::stLogarithmic);
    ArrowData arrow(1, nullptr, QStringLiteral("Al-1"), QStringLiteral("Al-2"), QString());
    arrow.setStartKey(100);
    arrow.setEndKey(100);
    const QVector<double> keys = indexKeys(300);
    const QVector<double> values = peakValues(300, 100);
    const CurveView original = CurveView::ofVectors(keys, values, false, true);
    // Both traits are taken around key 100 of the same peak at 100, while the chart's end curve
    // peaks at 140. The search therefore has to move the window by 40.
    arrow.extractArrowProfileTraits_byTalvik88Method(original, original);

    const TraitPattern best = m_wb->window->extractBestPattern_compareToArrowData(
        &arrow, QStringLiteral("compareEndTrait"));
    QVERIFY(best.getScore() > 0.99);
    // The 50-point trait around key 100 begins at 75, and shifted by 40 to the other peak it
    // begins at 115.
    QCOMPARE(best.points.first().key, 115.0);
    QCOMPARE(best.keyAxis, plot->xAxis);
    QCOMPARE(best.valueAxis, plot->yAxis2);
    QVERIFY(best.isValueInLogAxis);
    const QList<TraitPattern> all = m_wb->window->getTraitPatternList_compareToArrowData(
        &arrow, QStringLiteral("compareEndTrait"));
    // One candidate for each start index from 0 to 249, in order, so index 115 is the window that
    // begins at key 115.
    QCOMPARE(all.size(), 300 - 50);
    QCOMPARE(all.at(115).getScore(), best.getScore());
}

void TestTraitPatternSlots::nullArgumentsGiveNothing()
{
    QVERIFY(m_wb->window->getTraitPatternList_compareToArrowData(nullptr, QString()).isEmpty());
    // -1000 is the score of a pattern that was not found, so callers can tell it from a real
    // match.
    QCOMPARE(m_wb->window->extractBestPattern_compareToArrowData(nullptr, QString()).getScore(),
             -1000.0);
}

void TestTraitPatternSlots::listOperationsUseTheChartAndThePrompter()
{
    QCustomPlot* plot = m_wb->window->getCustomPlot();
    addCurve(m_wb->window, QStringLiteral("Al-1"), indexKeys(20), peakValues(20, 10));
    addCurve(m_wb->window, QStringLiteral("Al-2"), indexKeys(20), peakValues(20, 10));
    auto* item = new QCPItemCurve(plot);
    item->start->setCoords(12, 1e17);
    item->end->setCoords(12, 1e17);
    ArrowList list;
    list.append(new ArrowData(1, new ChartArrowItem(item), QStringLiteral("Al-1"),
                              QStringLiteral("Al-2"), QString()));
    ArrowHost& host = m_wb->window->arrows()->chartCurves();

    // Eight trait points: the warning, through the prompter, and no change.
    NumericPoints traits;
    // Keys 0, 3, ... 21: one point short of the nine that pass the count check in the second half
    // of this test.
    for (int j = 0; j < 8; ++j)
        traits.append({3.0 * j, 1e17});
    list.at(0)->setStartTraitPoints(traits);
    list.at(0)->setEndTraitPoints(traits);
    ArrowFilters::optimizeArrowItems(list, host);
    QCOMPARE(m_wb->prompter->messageCount(), 1);
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QVERIFY(m_wb->prompter->lastMessage().text.startsWith(
        QStringLiteral("The trait points' count in an arrow is not enough or mismatch(8 points),")));
    QCOMPARE(list.count(), 1);
    QVERIFY(plot->hasItem(item));

    // Nine, three apart, on 20 points: no window, and the drawn arrow goes.
    traits.append({24, 1e17});
    // The keys now run from 0 to 24, while the curves end at 19, so a window of this width fits
    // nowhere.
    list.at(0)->setStartTraitPoints(traits);
    list.at(0)->setEndTraitPoints(traits);
    ArrowFilters::optimizeArrowItems(list, host);
    // Still the one message from before: an arrow without a pattern is dropped silently.
    QCOMPARE(m_wb->prompter->messageCount(), 1);
    QVERIFY(list.isEmpty());
    // hasItem only looks the pointer up in the plot's list and does not dereference it, so it can
    // be asked about an item that is already gone.
    QVERIFY(!plot->hasItem(item));
}

void TestTraitPatternSlots::singleActionListIsPreparedAndOptimised()
{
    // Two like curves; two arrows join their peaks, one their flat background.
    QCustomPlot* plot = m_wb->window->getCustomPlot();
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    addCurve(m_wb->window, QStringLiteral("Al-1"), indexKeys(300), peakValues(300, 100));
    addCurve(m_wb->window, QStringLiteral("Al-2"), indexKeys(300), peakValues(300, 100));
    ArrowList& list = m_wb->window->arrows()->singleActionArrowList;
    QList<QCPItemCurve*> items;
    for (double start : {100.0, 100.0, 250.0}) {
        auto* item = new QCPItemCurve(plot);
        item->start->setCoords(start, 5e18);
        item->end->setCoords(start, 5e18);
        items.append(item);
        list.append(new ArrowData(0, new ChartArrowItem(item), QStringLiteral("empty"),
                                  QString(), QString()));
    }
    // One arrow already belongs to another pair of curves.
    list.at(1)->setStartCurveName(QStringLiteral("Al-3"));
    // Arrows still named "empty" take the id, both curve names and their traits from this call.
    // The arrow renamed above is passed over, which leaves it with 0 trait points for the
    // optimisation below.
    m_wb->window->setId_andDefaultStartEndName_andExtractProfileTraits(7, QStringLiteral("Al-1"),
                                                                       QStringLiteral("Al-2"));
    QCOMPARE(list.at(0)->getActionId(), 7);
    QCOMPARE(list.at(0)->getStartCurveName(), QStringLiteral("Al-1"));
    QCOMPARE(list.at(0)->getEndCurveName(), QStringLiteral("Al-2"));
    QCOMPARE(list.at(0)->getTraitPointsCount(QStringLiteral("startTrait")), 50);
    QCOMPARE(list.at(1)->getStartCurveName(), QStringLiteral("Al-3"));
    QCOMPARE(list.at(1)->getTraitPointsCount(QStringLiteral("startTrait")), 0);

    // The arrow between the peaks stays where it is; the one without traits,
    // and the one on the background (a window without spread has no
    // score), find no pattern: gone, with their items.
    m_wb->window->optimizeAllArrowItems();
    QCOMPARE(list.count(), 1);
    QCOMPARE(list.at(0)->getStartCurveName(), QStringLiteral("Al-1"));
    // The two curves are alike, so the best window for each end is the one the trait came from,
    // and the keys stay at 100.
    QVERIFY(std::abs(list.at(0)->getStartKey() - 100) < 1e-6);
    QVERIFY(std::abs(list.at(0)->getEndKey() - 100) < 1e-6);
    QVERIFY(plot->hasItem(items[0]));
    QVERIFY(!plot->hasItem(items[1]));
    QVERIFY(!plot->hasItem(items[2]));
}

QTEST_MAIN(TestTraitPatternSlots)
#include "tst_traitpatternslots.moc"

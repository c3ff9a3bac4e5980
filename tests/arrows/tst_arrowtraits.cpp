/*
 * Checks how two extraction functions fill an arrow's start and end trait points from the chart
 * curves the arrow names. Both tests put ramp curves on the workbench chart, build an ArrowData
 * with no chart item, run the extractors against the window's curves and read the points back by
 * trait name. The extractors work on the same arrow one after the other, so later checks read what
 * the second call left.
 */
#include <QTest>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "arrows/arrowtraits.h"
#include "arrows/chartarrowcurves.h"
#include "plot/chartwidget.h"
#include "support/chartfixtures.h"
#include "support/workbenchtest.h"

namespace {

QVector<double> rampKeys(int count)
{
    QVector<double> keys(count);
    for (int i = 0; i < count; ++i)
        keys[i] = 10.0 * i;
    return keys;
}

} // namespace

class TestArrowTraits : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void traitsComeFromTheNamedCurves();
    void aMissingCurveChangesNothing();
};

void TestArrowTraits::traitsComeFromTheNamedCurves()
{
    // Keys run 0, 10, ... 990. Both curves are flat, so a point's value alone tells which curve it
    // came from.
    const QVector<double> keys = rampKeys(100);
    addCurve(m_wb->window, QStringLiteral("In-1"), keys, QVector<double>(100, 1e18));
    QCPGraph* end =
        addCurve(m_wb->window, QStringLiteral("In-2"), keys, QVector<double>(100, 2e18));
    m_wb->window->getCustomPlot()->yAxis->setScaleType(QCPAxis::stLinear);
    m_wb->window->getCustomPlot()->yAxis2->setScaleType(QCPAxis::stLogarithmic);
    // With the end curve on the logarithmic axis and the start curve on the linear one, a flag
    // taken from the wrong curve shows up.
    end->setValueAxis(m_wb->window->getCustomPlot()->yAxis2);

    ArrowData arrow(1, nullptr, QStringLiteral("In-1"), QStringLiteral("In-2"), QString());
    // Key 500 is index 50 of the ramp. The nine points expected are indices 46 to 54, keys 460 to
    // 540, four on either side.
    arrow.setStartKey(500);
    arrow.setEndKey(20);
    extractArrowProfileTraits(&arrow, m_wb->window->arrows()->chartCurves());
    const NumericPoints start = arrow.getTraitPoints(QStringLiteral("startTrait"));
    QCOMPARE(start.size(), 9);
    QCOMPARE(start.first().key, 460.0);
    QCOMPARE(start.last().key, 540.0);
    QCOMPARE(start.first().value, 1e18);
    QVERIFY(!arrow.isCurveInLogAxis(QStringLiteral("startTrait")));
    QVERIFY(arrow.isCurveInLogAxis(QStringLiteral("endTrait")));

    extractArrowProfileTraits_byTalvik88Method(&arrow, m_wb->window->arrows()->chartCurves());
    // End key 20 is index 2, too near the start for a centred run of 50, so the points begin at
    // the curve's first key, 0.
    const NumericPoints end50 = arrow.getTraitPoints(QStringLiteral("endTrait"));
    QCOMPARE(end50.size(), 50);
    QCOMPARE(end50.first().key, 0.0);
    QCOMPARE(end50.first().value, 2e18);
}

void TestArrowTraits::aMissingCurveChangesNothing()
{
    addCurve(m_wb->window, QStringLiteral("In-1"), rampKeys(20), QVector<double>(20, 1.0));
    ArrowData arrow(1, nullptr, QStringLiteral("In-1"), QStringLiteral("In-9"), QString());
    // In-1 exists and In-9 does not. The three preset points reveal an extractor that rewrites the
    // start before it notices the missing end curve.
    arrow.setStartTraitPoints({{1, 1}, {2, 2}, {3, 3}});
    extractArrowProfileTraits(&arrow, m_wb->window->arrows()->chartCurves());
    extractArrowProfileTraits_byTalvik88Method(&arrow, m_wb->window->arrows()->chartCurves());
    QCOMPARE(arrow.getTraitPointsCount(QStringLiteral("startTrait")), 3);
    QCOMPARE(arrow.getTraitPointsCount(QStringLiteral("endTrait")), 0);
}

QTEST_MAIN(TestArrowTraits)
#include "tst_arrowtraits.moc"

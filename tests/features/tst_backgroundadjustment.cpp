/*
 * Checks the numeric corrections applied to curve values and the searches for peak centres,
 * boundaries and silicon features. Read-only curves come in as a CurveView, while the corrections
 * change a NumericPoints list in place, so those tests inspect the list after the call. Results
 * that cannot be found come back in different forms depending on the function: NaN, -1, 0, an
 * empty list or a status. Many cases sit exactly on a limit, to fix which side it belongs to.
 */
#include <QTest>
#include <cmath>

#include "features/backgroundadjustment.h"
#include "features/peakshape.h"
#include "features/siliconfinders.h"

// Background levels and value corrections, peak shapes and silicon helpers.
class TestBackgroundAdjustment : public QObject
{
    Q_OBJECT
private slots:
    void backgroundAverage_data();
    void backgroundAverage();
    void formulaBetweenBoundariesInEitherOrder();
    void vcselConcentration();
    void oxygenBackground();
    void carbonFit();
    void centerOfThreshold_data();
    void centerOfThreshold();
    void centerOfThresholdHoldingAPoint_data();
    void centerOfThresholdHoldingAPoint();
    void boundariesSkipCrossingsBeforeDepth20();
    void halfHeightOfAPeakNotThereIsZero();
    void flatGalliumHasNoPotHoles();
    void siliconBands_data();
    void siliconBands();
    void mqwBottomPeakIndex();
    void highestAverageKeyKeepsCloseKeys();
    void noSplitWithoutPointsBefore1000();

private:
    AlignmentTuning m_tuning;
};

void TestBackgroundAdjustment::backgroundAverage_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("expected");
    // Both ends of the range count, so 1e16, 1e17 and 1e18 are averaged and 5e19 at 400 is not.
    // Linear gives 1.11e18 / 3 = 3.7e17; on a log axis the exponents are averaged, (16 + 17 + 18)
    // / 3 = 17.
    QTest::newRow("linear") << false << 3.7e17;
    QTest::newRow("log") << true << 1e17;
}

void TestBackgroundAdjustment::backgroundAverage()
{
    QFETCH(bool, yLog);
    QFETCH(double, expected);
    const QVector<double> keys{100, 200, 300, 400}, values{1e16, 1e17, 1e18, 5e19};
    const CurveView view = CurveView::ofVectors(keys, values, false, yLog);
    QVERIFY(qFuzzyCompare(BackgroundAdjustment::backgroundAverage(view, 100, 300), expected));
    // A range without points gives NaN, which compares unequal even to itself and so needs
    // std::isnan.
    QVERIFY(std::isnan(BackgroundAdjustment::backgroundAverage(view, 500, 600)));
}

void TestBackgroundAdjustment::formulaBetweenBoundariesInEitherOrder()
{
    NumericPoints points{{100, 10}, {200, 10}, {350, 10}, {500, 10}, {600, 10}};
    // Each value between the boundaries, both included, is divided by 2 and then lowered by 1: 10
    // / 2 - 1 = 4. The larger boundary is passed first on purpose.
    BackgroundAdjustment::applyFormula(points, 2, 1, 500, 200);
    QVector<double> values;
    for (const NumericPoint& p : points)
        values.append(p.value);
    QCOMPARE(values, (QVector<double>{10, 4, 4, 4, 10}));
}

void TestBackgroundAdjustment::vcselConcentration()
{
    QVERIFY(qFuzzyCompare(BackgroundAdjustment::vcselFactor(0.5), 0.9844125));
    QCOMPARE(BackgroundAdjustment::vcselFactor(0.005), 1.0);
    QCOMPARE(BackgroundAdjustment::vcselFactor(0.95), 1.44);
    // The factor at 0.88 has already come within 1e-3 of the 1.44 reached at 0.95.
    QVERIFY(std::abs(BackgroundAdjustment::vcselFactor(0.88) - 1.44) < 1e-3);
    const QVector<double> keys{0, 10, 20, 30}, source{0.005, 0.5, 0.9, 0.95};
    NumericPoints destination{{0, 100}, {10, 100}, {20, 100}, {30, 100}};
    // The source values pick the factor and the destination points at the same keys are multiplied
    // by it, here 100 * 1.44 = 144. The returned keys tell where a plateau begins.
    const QVector<double> starts = BackgroundAdjustment::adjustVcsel(
        CurveView::ofVectors(keys, source), destination, false, false);
    QCOMPARE(starts, QVector<double>{20});
    // The point before the plateau lies on the line from 0 (100) to 20 (144);
    // the plateau's second point is not smoothed.
    QCOMPARE(destination[0].value, 100.0);
    // Without smoothing this would be about 98.4, from the factor for 0.5. Halfway between 100 and
    // 144 it is 122.
    QVERIFY(qFuzzyCompare(destination[1].value, 122.0));
    QVERIFY(qFuzzyCompare(destination[2].value, 144.0));
    QVERIFY(qFuzzyCompare(destination[3].value, 144.0));
}

void TestBackgroundAdjustment::oxygenBackground()
{
    const QVector<double> keys{0, 500, 1000, 2000, 2500, 3000, 4000};
    const QVector<double> values{1e17, 1e17, 8e16, 8e16, 5e17, 8e16, 5e17};
    const CurveView view = CurveView::ofVectors(keys, values);
    // 5e17 at 2500 lies outside half to one and a half times 8e16.
    QVERIFY(qFuzzyCompare(BackgroundAdjustment::oxygenBackground(view), 8e16));
    NumericPoints points{{0, 1e17}, {2000, 8e16}, {4000, 5e17}};
    BackgroundAdjustment::moveOxygenBackground(points, 8e16);
    QVERIFY(qFuzzyCompare(points[0].value, 8e16));
    // All points drop by the same 2e16. Scaling by 6e16 / 8e16 would turn 5e17 into 3.75e17
    // instead of 4.8e17.
    QVERIFY(qFuzzyCompare(points[1].value, 6e16));
    QVERIFY(qFuzzyCompare(points[2].value, 4.8e17));
    const QVector<double> shortKeys{0, 500}, shortValues{1, 1};
    QVERIFY(std::isnan(
        BackgroundAdjustment::oxygenBackground(CurveView::ofVectors(shortKeys, shortValues))));
}

void TestBackgroundAdjustment::carbonFit()
{
    const QVector<double> keys{0, 100, 150, 200, 300}, reference{5e17, 2e17, 1e17, 3e17, 3e17};
    const CurveView ref = CurveView::ofVectors(keys, reference);
    NumericPoints tooShort{{0, 1e18}, {100, 4e17}, {150, 2e17}};
    const NumericPoints before = tooShort;
    // The status has to be checked, as a refused fit leaves the points with their old values.
    QCOMPARE(BackgroundAdjustment::fitBackground(tooShort, ref).status,
             BackgroundAdjustment::Fit::SourceTooShort);
    QCOMPARE(tooShort[2].value, before[2].value);
    // A test curve at twice the reference fits back onto it.
    NumericPoints twice;
    for (int i = 0; i < keys.size(); ++i)
        twice.append({keys[i], 2 * reference[i]});
    const BackgroundAdjustment::Fit fit = BackgroundAdjustment::fitBackground(twice, ref);
    QCOMPARE(fit.status, BackgroundAdjustment::Fit::Done);
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY(qFuzzyCompare(twice[i].value, reference[i]));
    // The fit divides by its factor, so a curve at twice the reference reports 2 and not 0.5.
    QVERIFY(qFuzzyCompare(fit.factor, 2.0));
    // qFuzzyCompare is not usable against zero, hence qFuzzyIsNull.
    QVERIFY(qFuzzyIsNull(fit.constant));
}

void TestBackgroundAdjustment::centerOfThreshold_data()
{
    QTest::addColumn<int>("peakIndex");
    QTest::addColumn<double>("expected");
    // Two blocks above 5: 5 to 25 and 45 to 65.
    QTest::newRow("-1: the whole block") << -1 << 35.0;
    QTest::newRow("0: the first block") << 0 << 15.0;
    QTest::newRow("1: the second block") << 1 << 55.0;
    // The first rise at 5 and the first fall at 25 give 15, the same as block 0 on this curve.
    QTest::newRow("-2: the first crossing of each side") << -2 << 15.0;
}

void TestBackgroundAdjustment::centerOfThreshold()
{
    QFETCH(int, peakIndex);
    QFETCH(double, expected);
    const QVector<double> keys{0, 10, 20, 30, 40, 50, 60, 70, 80};
    const QVector<double> values{0, 10, 10, 0, 0, 10, 10, 0, 0};
    const CurveView view = CurveView::ofVectors(keys, values);
    QCOMPARE(PeakShape::centerOfThreshold(view, 5, peakIndex), expected);
    // The block that holds a point; a level above the point gives its key.
    QCOMPARE(PeakShape::centerOfThreshold(view, 5, NumericPoint{50, 10}), 55.0);
    QCOMPARE(PeakShape::centerOfThreshold(view, 20, NumericPoint{50, 10}), 50.0);
}

void TestBackgroundAdjustment::centerOfThresholdHoldingAPoint_data()
{
    QTest::addColumn<double>("pointKey");
    QTest::addColumn<double>("expected");
    // Blocks above 5 from 0 to 15 (its rise before the first point) and
    // from 35 to 55; the last pair is never looked at.
    QTest::newRow("point in the first block: no rise kept, its key") << 10.0 << 10.0;
    // The curve falls at 15 and 55 but rises only at 35. Pairing rise and fall by position would
    // join 35 with 15; the block around key 50 is 35 to 55, centre 45.
    QTest::newRow("point in the second block") << 50.0 << 45.0;
}

void TestBackgroundAdjustment::centerOfThresholdHoldingAPoint()
{
    QFETCH(double, pointKey);
    QFETCH(double, expected);
    const QVector<double> keys{0, 10, 20, 30, 40, 50, 60, 70};
    const QVector<double> values{10, 10, 0, 0, 10, 10, 0, 0};
    const CurveView view = CurveView::ofVectors(keys, values);
    QCOMPARE(PeakShape::centerOfThreshold(view, 5, NumericPoint{pointKey, 10}), expected);
}

void TestBackgroundAdjustment::boundariesSkipCrossingsBeforeDepth20()
{
    const QVector<double> keys{0, 10, 20, 30, 40}, values{0, 10, 10, 0, 0};
    const CurveView view = CurveView::ofVectors(keys, values);
    // The rise ends at depth 10: skipped, so the left bound is the first key.
    QCOMPARE(PeakShape::boundaryOfThreshold(view, 5), (QVector<double>{0, 25}));
    const QVector<double> two{0, 10}, twoValues{0, 10};
    // Two points are too few for a search, and both bounds become -1. That differs from the first
    // key, which stands for a bound that was merely skipped.
    QCOMPARE(PeakShape::boundaryOfThreshold(CurveView::ofVectors(two, twoValues), 5),
             (QVector<double>{-1, -1}));
}

void TestBackgroundAdjustment::halfHeightOfAPeakNotThereIsZero()
{
    const QVector<double> keys{0, 10, 20, 30, 40, 50}, values{1, 2, 3, 100, 3, 2};
    const PeakShape shape(m_tuning);
    const CurveView view = CurveView::ofVectors(keys, values);
    const QString name = QStringLiteral("Al-1");
    QCOMPARE(shape.finders().peaksAboveThreshold(view, name, 50, 300).size(), 1);
    // Only peak 0 exists. Both the index past it and the negative one give 0, so a caller cannot
    // tell a missing peak from a centre at key 0.
    QCOMPARE(shape.centerAtHalfHeight(view, name, 50, 1), 0.0);
    QCOMPARE(shape.centerAtHalfHeight(view, name, 50, -1), 0.0);
    QVERIFY(shape.centerAtHalfHeight(view, name, 50, 0) > 20);
    // Here the missing result is -1 and not 0: the level of 1000 is above the highest value, 100.
    QCOMPARE(shape.quantumWellBottom(view, name, 1000, 10), -1);
}

void TestBackgroundAdjustment::flatGalliumHasNoPotHoles()
{
    QVector<double> keys, values;
    for (int k = 0; k <= 5000; k += 100) {
        keys.append(k);
        values.append(1e17);
    }
    const CurveView view = CurveView::ofVectors(keys, values);
    // The tolerance shrinks to 0 on a flat curve, and still no point may count as a hole.
    QCOMPARE(BackgroundAdjustment::gaTolerance(view), 0.0);
    QVERIFY(PeakShape::allPotHoleCentersFromLeft(view).isEmpty());
}

void TestBackgroundAdjustment::siliconBands_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("k1");
    QTest::addColumn<int>("k2");
    QTest::addColumn<double>("tolerance");
    // The limits 400 and 1000 belong to the smaller band. In each band k2 is twice k1 and the
    // tolerance is 0.05 / k1, so the three numbers have to change together.
    QTest::newRow("400") << 400 << 1 << 2 << 0.05;
    QTest::newRow("401") << 401 << 3 << 6 << 0.05 / 3;
    QTest::newRow("1000") << 1000 << 3 << 6 << 0.05 / 3;
    QTest::newRow("1001") << 1001 << 10 << 20 << 0.005;
}

void TestBackgroundAdjustment::siliconBands()
{
    QFETCH(int, points);
    QFETCH(int, k1);
    QFETCH(int, k2);
    QFETCH(double, tolerance);
    const SiliconFinders::WallBand band = SiliconFinders(m_tuning).wallBand(points);
    QCOMPARE(band.k1, k1);
    QCOMPARE(band.k2, k2);
    QCOMPARE(band.tolerance, tolerance);
}

void TestBackgroundAdjustment::mqwBottomPeakIndex()
{
    const NumericPoints peaks{{100, 1}, {200, 1}, {300, 1}};
    // The nearest peak is chosen, and 150, equally far from 100 and 200, goes to the later one. A
    // key before the first peak takes index 0, but one beyond the last gives -1.
    QCOMPARE(SiliconFinders::mqwBottomPeakIndex(150, peaks), 1);
    QCOMPARE(SiliconFinders::mqwBottomPeakIndex(140, peaks), 0);
    QCOMPARE(SiliconFinders::mqwBottomPeakIndex(50, peaks), 0);
    QCOMPARE(SiliconFinders::mqwBottomPeakIndex(301, peaks), -1);
    // The high at 50 lies before the first peak at 100 and is skipped, so the answer is index 1 in
    // the list of highs, not in the peaks.
    QCOMPARE(SiliconFinders::firstLocalHighInMqw({{50, 1}, {120, 1}}, peaks), 1);
    QCOMPARE(SiliconFinders::firstLocalHighInMqw({{50, 1}}, peaks), -1);
}

void TestBackgroundAdjustment::highestAverageKeyKeepsCloseKeys()
{
    // Highest at 100, second at 130 (30 away: left out), third at 110.
    const QVector<double> keys{0, 100, 110, 130, 200}, values{1, 9, 7, 8, 1};
    // The key at 130 drops out although its value 8 beats the 7 at 110: closeness to the highest
    // point decides. What remains is (100 + 110) / 2 = 105.
    QCOMPARE(SiliconFinders::highestAverageKey(CurveView::ofVectors(keys, values)), 105.0);
    const QVector<double> around{1, 9, 9, 9, 1};
    // The low points at both ends count too: (1 + 9 + 9 + 9 + 1) / 5 = 5.8.
    QCOMPARE(SiliconFinders::highestAverage(CurveView::ofVectors(keys, around), 9), 29.0 / 5);
}

void TestBackgroundAdjustment::noSplitWithoutPointsBefore1000()
{
    const QVector<double> keys{1200, 1300, 1400}, values{1e19, 1e19, 1e19};
    const SiliconFinders finders(m_tuning);
    // High values alone do not ask for a split: 1e19 counts in the second curve, where it lies at
    // key 100, but not here from 1200 on.
    QVERIFY(!finders.needsSplit(CurveView::ofVectors(keys, values), 0));
    const QVector<double> early{100, 200, 300}, high{1e19, 1e17, 1e17};
    QVERIFY(finders.needsSplit(CurveView::ofVectors(early, high), 0));
}

QTEST_APPLESS_MAIN(TestBackgroundAdjustment)
#include "tst_backgroundadjustment.moc"

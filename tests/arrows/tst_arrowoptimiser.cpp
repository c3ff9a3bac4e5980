/*
 * Tests the three ways an arrow between two depth profiles is judged or improved: moving its ends
 * by trait patterns, moving them by the slopes of short windows, and comparing the curves'
 * correlation before and after alignment. Most tests build a curve table with known shifts, take
 * an arrow whose trait points were recorded at earlier positions, call a static ArrowOptimiser
 * function and compare the ends with the places that the shifts predict. The arrow is changed in
 * place, while the curves are only read. Trait points must be set before an optimisation, since
 * they are what its ends are matched by.
 */
#include <QTest>

#include <QSignalSpy>
#include <limits>
#include <memory>

#include "arrowprofiles.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowoptimiser.h"
#include "arrows/slopevariety.h"
#include "arrows/traitpattern.h"
#include "fakearrowitem.h"
#include "numerics/smath.h"

namespace {

// These strings choose the end of the arrow, both in getTraitPoints and in
// relocatePoint_byTraitPattern. The curve names below are the keys under which movedProfiles
// stores its start and end profile.
const QString kStartTrait = QStringLiteral("startTrait");
const QString kEndTrait = QStringLiteral("endTrait");
const QString kAl1 = QStringLiteral("Al-1");
const QString kAl2 = QStringLiteral("Al-2");

// The peaks of the standard profile at which the arrows start.
const QList<double> peakKeys{120, 260, 400, 560, 700};

// An arrow between two profiles whose trait points were taken while the
// start profile's features sat `startWas` and the end profile's `endWas`
// from the standard places; the arrow still stands where it was then.
std::unique_ptr<ArrowData> arrowFromEarlierLook(double peak, double startWas, double endWas,
                                                bool fiftyPoints)
{
    // This table lives only until the function returns, so the views taken from it may be used for
    // the extraction here but not kept. For example, peak 400 with 0 and 20 gives an arrow from
    // 400 to 420.
    const ArrowCurveTable earlier = movedProfiles(startWas, endWas);
    std::unique_ptr<ArrowData> arrow(profileArrow(peak + startWas, peak + endWas));
    const ArrowCurve start = earlier.findCurve(kAl1);
    const ArrowCurve end = earlier.findCurve(kAl2);
    // The pattern method needs its own longer run of fifty trait points, while the slope method
    // works on nine. An arrow made with the wrong flag does not suit the optimiser under test.
    if (fiftyPoints)
        arrow->extractArrowProfileTraits_byTalvik88Method(start.view, end.view);
    else
        arrow->extractArrowProfileTraits(start.view, end.view);
    return arrow;
}

// Keys start at 0, so with spacing 1 a key equals its index, and rangeKeys(20, 1.0) runs from 0 to
// 19.
QVector<double> rangeKeys(int count, double spacing)
{
    QVector<double> keys(count);
    for (int i = 0; i < count; ++i)
        keys[i] = i * spacing;
    return keys;
}

} // namespace

// No state is shared between tests: each builds its own curves and arrow, so they can run alone or
// in any order.
class TestArrowOptimiser : public QObject
{
    Q_OBJECT
private slots:
    // Trait patterns
    void relocationKeepsTheEndsPlaceInItsTraits();
    void relocationOutsideTheTraitsLeavesTheEnd();
    void patternOptimisationMovesEndsOntoTheirFeatures();
    void patternOptimisationMovesTheDrawnItem();
    void aBadStartPatternMovesNeitherEnd();
    void anEndOutsideItsTraitsIsNotOptimised();
    void missingCurvesAreNotOptimised();
    // Correlation test
    void identicalCurvesPassTheTest();
    void theShorterCopyIsResampled();
    void equalCountsResampleTheEndCopy();
    void afterAlignStretchesTheStartCopy();
    void correlationBand_data();
    void correlationBand();
    void aBeforeCorrelationOfZeroFails();
    void missingCurvesFailTheTest();
    // Slope variety
    void compareSlope();
    void windowsSpanTheirStep();
    void aShortCurveHasNoWindow();
    void exactWindowsHaveNoSlopeDifference();
    void depthToleranceBound();
    void slopeOptimisationMovesEndsOntoTheirFeatures();
    void aSecondOptimisationUsesTheRememberedKey();
    void moveOntoOnePointTakesItsValue();
    void moveInterpolatesGeometrically();
    void slopeOptimisationWithMissingOrTooFewPoints();
};

// --- Trait patterns ---

void TestArrowOptimiser::relocationKeepsTheEndsPlaceInItsTraits()
{
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    arrow.setStartTraitPoints({{0, 1}, {10, 2}, {20, 3}});
    arrow.setEndTraitPoints({{0, 1}, {10, 2}, {20, 3}});
    arrow.setStartKey(10); // ratio 0.5
    arrow.setEndKey(15);   // ratio 0.75
    FakeArrowItem axes;
    // The pattern has five points against three trait points, so it is the ratio that carries over
    // and not the index. Ratio 0.5 of 100 to 140 is 120 with value 40, and ratio 0.75 is 130 with
    // value 80. The axes are taken from the pattern as well.
    const TraitPattern pattern({{100, 10}, {110, 20}, {120, 40}, {130, 80}, {140, 160}}, false,
                               axes.axis(1), axes.axis(2));
    QVERIFY(ArrowOptimiser::relocatePoint_byTraitPattern(arrow, pattern, kStartTrait));
    QCOMPARE(arrow.getStartKey(), 120.0);
    QCOMPARE(arrow.getStartValue(), 40.0);
    QCOMPARE(arrow.getStartKeyAxis(), axes.axis(1));
    QCOMPARE(arrow.getStartValueAxis(), axes.axis(2));
    QVERIFY(ArrowOptimiser::relocatePoint_byTraitPattern(arrow, pattern, kEndTrait));
    QCOMPARE(arrow.getEndKey(), 130.0);
    QCOMPARE(arrow.getEndValue(), 80.0);
}

void TestArrowOptimiser::relocationOutsideTheTraitsLeavesTheEnd()
{
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    arrow.setStartTraitPoints({{0, 1}, {10, 2}, {20, 3}});
    // Key 25 lies beyond the last trait key 20, a ratio of 1.25, which has no place in the
    // pattern. The call returns false and must leave both key and value as they are.
    arrow.setStartKey(25);
    arrow.setStartValue(7);
    const TraitPattern pattern({{100, 10}, {110, 20}, {120, 40}}, false, nullptr, nullptr);
    QVERIFY(!ArrowOptimiser::relocatePoint_byTraitPattern(arrow, pattern, kStartTrait));
    QCOMPARE(arrow.getStartKey(), 25.0);
    QCOMPARE(arrow.getStartValue(), 7.0);
    // The default pattern has no place at all.
    arrow.setStartKey(10);
    QVERIFY(!ArrowOptimiser::relocatePoint_byTraitPattern(arrow, TraitPattern(), kStartTrait));
    QCOMPARE(arrow.getStartKey(), 10.0);
}

void TestArrowOptimiser::patternOptimisationMovesEndsOntoTheirFeatures()
{
    // The traits were taken when the end profile lay 20 deeper than the
    // start profile; since then the start profile moved by 5 and the end
    // one by 35: the true shift is now 30.
    const ArrowCurveTable curves = movedProfiles(5, 35);
    for (double peak : peakKeys) {
        const auto arrow = arrowFromEarlierLook(peak, 0, 20, true);
        // The arrow still shows the earlier shift of 20, so this starts as |20 - 30| = 10.
        const double before = std::abs(arrow->getEndKey() - arrow->getStartKey() - 30);
        QVERIFY(ArrowOptimiser::optimizeArrowItem_byTalvik88Method(*arrow, curves));
        const double after = std::abs(arrow->getEndKey() - arrow->getStartKey() - 30);
        QVERIFY2(after < before && after <= 1.0,
                 qPrintable(QStringLiteral("peak %1: %2 -> %3").arg(peak).arg(before).arg(after)));
        // The shift alone would also be right if both ends were off by the same amount, so each
        // end is checked against its own feature too.
        QVERIFY(std::abs(arrow->getStartKey() - (peak + 5)) <= 1.0);
        QVERIFY(std::abs(arrow->getEndKey() - (peak + 35)) <= 1.0);
    }
}

void TestArrowOptimiser::patternOptimisationMovesTheDrawnItem()
{
    ArrowCurveTable curves = movedProfiles(5, 35);
    FakeArrowItem axes;
    // Giving the end curve axes of its own shows that the drawn item takes over the axes of the
    // curve it is moved on.
    curves.curve(kAl2)->keyAxis = axes.axis(3);
    curves.curve(kAl2)->valueAxis = axes.axis(4);
    // The helper makes arrows without a drawn item, so only its trait points are used here and are
    // given to an arrow that has one.
    const auto traits = arrowFromEarlierLook(400, 0, 20, true);
    auto* item = new FakeArrowItem;
    item->setCoords(ArrowItem::Start, 400, 1e18);
    item->setCoords(ArrowItem::End, 420, 1e18);
    ArrowData arrow(1, item, kAl1, kAl2, QString());
    arrow.setStartTraitPoints(traits->getTraitPoints(kStartTrait));
    arrow.setEndTraitPoints(traits->getTraitPoints(kEndTrait));
    // The log flags do not come along with the trait points and have to be set separately, so that
    // the traits are compared on the same scale as the profiles.
    arrow.setStartCurveInLogAxis(true);
    arrow.setEndCurveInLogAxis(true);
    // The spy is connected before the call because it records only signals sent after that.
    QSignalSpy changed(&arrow, &ArrowData::arrowItemChanged);
    QVERIFY(ArrowOptimiser::optimizeArrowItem_byTalvik88Method(arrow, curves));
    QVERIFY(changed.count() > 0);
    // The feature at 400 now lies at 405 on the start curve and at 435 on the end curve. The item
    // itself must have moved, not just the arrow's stored keys.
    QVERIFY(std::abs(item->key(ArrowItem::Start) - 405) <= 1.0);
    QVERIFY(std::abs(item->key(ArrowItem::End) - 435) <= 1.0);
    QCOMPARE(item->keyAxis(ArrowItem::End), axes.axis(3));
    QCOMPARE(item->valueAxis(ArrowItem::End), axes.axis(4));
    // The end's value is the end curve's there.
    QVERIFY(std::abs(item->value(ArrowItem::End) / 6e18 - 1) < 0.05);
}

void TestArrowOptimiser::aBadStartPatternMovesNeitherEnd()
{
    const ArrowCurveTable curves = movedProfiles(5, 35);
    const auto arrow = arrowFromEarlierLook(400, 0, 20, true);
    // Start traits that swing by 1e25: every start window scores far below 0.
    NumericPoints wild = arrow->getTraitPoints(kStartTrait);
    for (int i = 0; i < wild.size(); ++i)
        wild[i].value = (i % 2) ? 1e25 : 1e10;
    arrow->setStartTraitPoints(wild);
    // On a linear scale the swing between 1e10 and 1e25 enters at full size, whereas a log scale
    // would shrink it to 15 decades.
    arrow->setStartCurveInLogAxis(false);
    QVERIFY(!ArrowOptimiser::optimizeArrowItem_byTalvik88Method(*arrow, curves));
    QCOMPARE(arrow->getStartKey(), 400.0);
    // The end's own pattern is still good, so it could have moved alone. Staying at 420 shows that
    // both ends are judged before either is moved.
    QCOMPARE(arrow->getEndKey(), 420.0);
}

void TestArrowOptimiser::anEndOutsideItsTraitsIsNotOptimised()
{
    const ArrowCurveTable curves = movedProfiles(5, 35);
    const auto arrow = arrowFromEarlierLook(400, 0, 20, true);
    // The end's traits cover 395 to 444; the end now stands at 600.
    arrow->setEndKey(600);
    // A value of 3 lies on no profile here and serves as a mark: any relocation would overwrite
    // it. The start stays at 400 for the same reason as in the test above.
    arrow->setEndValue(3);
    QVERIFY(!ArrowOptimiser::optimizeArrowItem_byTalvik88Method(*arrow, curves));
    QCOMPARE(arrow->getStartKey(), 400.0);
    QCOMPARE(arrow->getEndKey(), 600.0);
    QCOMPARE(arrow->getEndValue(), 3.0);
}

void TestArrowOptimiser::missingCurvesAreNotOptimised()
{
    ArrowCurveTable curves = movedProfiles(5, 35);
    curves.removeCurve(kAl2);
    const auto arrow = arrowFromEarlierLook(400, 0, 20, true);
    // The pattern method answers false when a curve is missing, unlike optimizeArrowItem, which
    // answers true in that case.
    QVERIFY(!ArrowOptimiser::optimizeArrowItem_byTalvik88Method(*arrow, curves));
    QCOMPARE(arrow->getStartKey(), 400.0);
}

// --- Correlation test ---

void TestArrowOptimiser::identicalCurvesPassTheTest()
{
    ArrowCurveTable curves = movedProfiles(0, 0);
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    // An arrow from 300 to 300 stretches by a factor of 1, so aligning changes nothing and both
    // correlations must agree.
    arrow.setStartKey(300);
    arrow.setEndKey(300);
    const double before = ArrowOptimiser::getCorrelation(arrow, curves, QStringLiteral("Before Align"));
    const double after = ArrowOptimiser::getCorrelation(arrow, curves, QStringLiteral("After Align"));
    QCOMPARE(after, before);
    QVERIFY(std::abs(before - 1.0) < 1e-12);
    QVERIFY(ArrowOptimiser::correlationTest_byTalvik88Method(arrow, curves));
}

void TestArrowOptimiser::theShorterCopyIsResampled()
{
    // 80 start points over 0 to 89 against 120 end points of spacing 1: the
    // start copy resampled at 1 gives 90 points, and the end points 90 to
    // 119 are paired with their own negative values.
    ArrowCurveTable curves;
    QVector<double> startKeys(80), startValues(80);
    for (int i = 0; i < 80; ++i) {
        startKeys[i] = i * 89.0 / 79.0;
        // The start curve is a straight line, so linear resampling gives 2 * key + 1 at whole keys
        // and the expected points can be written down directly.
        startValues[i] = 2 * startKeys[i] + 1;
    }
    // Fixing the last point at exactly 89 makes the resampled keys run from 0 to 89, which is 90
    // points. Ending just short of it would lose the last one and shift the pairing below.
    startKeys[79] = 89.0;
    startValues[79] = 179.0;
    QVector<double> endKeys = rangeKeys(120, 1.0), endValues(120);
    for (int i = 0; i < 120; ++i)
        endValues[i] = 50 + 40 * std::sin(i / 9.0) + i;
    curves.setCurve(kAl1, plainCurve(startKeys, startValues));
    curves.setCurve(kAl2, plainCurve(endKeys, endValues));

    QList<NumericPoint> resampled, points;
    for (int i = 0; i < 120; ++i) {
        // From 90 on the start copy has no points, so each remaining end value is paired with its
        // negative. The part without a partner thus lowers the correlation instead of being
        // ignored.
        resampled.append({double(i), i < 90 ? 2.0 * i + 1 : -endValues[i]});
        points.append({double(i), endValues[i]});
    }
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    const double expected = SMath::getCorrelation(resampled, points);
    const double got = ArrowOptimiser::getCorrelation(arrow, curves, QStringLiteral("Before Align"));
    QVERIFY2(std::abs(got - expected) < 1e-9, qPrintable(QStringLiteral("%1 %2").arg(got).arg(expected)));
    // The same with the roles of the curves swapped.
    ArrowData swapped(1, nullptr, kAl2, kAl1, QString());
    // The copy to resample is chosen by its number of points, not by which end of the arrow it
    // belongs to, so swapping the curves gives the same result.
    QVERIFY(std::abs(ArrowOptimiser::getCorrelation(swapped, curves, QStringLiteral("Before Align")) -
                     expected) < 1e-9);
}

void TestArrowOptimiser::equalCountsResampleTheEndCopy()
{
    // 100 points each; the end copy (spacing 2) is resampled at the start
    // copy's spacing 1: 199 points, against 100 start points and 99 added.
    ArrowCurveTable curves;
    const QVector<double> startKeys = rangeKeys(100, 1.0), endKeys = rangeKeys(100, 2.0);
    QVector<double> startValues(100), endValues(100);
    for (int i = 0; i < 100; ++i) {
        startValues[i] = 10 + (i % 7);
        endValues[i] = 3 * endKeys[i];
    }
    curves.setCurve(kAl1, plainCurve(startKeys, startValues));
    curves.setCurve(kAl2, plainCurve(endKeys, endValues));
    QList<NumericPoint> resampled, points;
    // The end copy covers 0 to 198, which is 199 points at spacing 1. The start curve runs out
    // after 100 of them, and from there its partner is the negative of the resampled value.
    for (int i = 0; i < 199; ++i) {
        resampled.append({double(i), 3.0 * i});
        points.append({double(i), i < 100 ? startValues[i] : -3.0 * i});
    }
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    QVERIFY(std::abs(ArrowOptimiser::getCorrelation(arrow, curves, QStringLiteral("Before Align")) -
                     SMath::getCorrelation(resampled, points)) < 1e-9);
}

void TestArrowOptimiser::afterAlignStretchesTheStartCopy()
{
    // The end profile is the start profile stretched by 1.25 from depth 0;
    // an arrow from 400 to 500 aligns them.
    ArrowCurveTable curves;
    curves.setCurve(kAl1, profileCurve(900, 1.0, 0, false));
    QVector<ProfilePeak> stretched = standardPeaks();
    // Centre and width are both scaled, as a true stretch does, and the end curve gets 900 * 1.25
    // = 1125 points to cover the same features.
    for (ProfilePeak& peak : stretched) {
        peak.centre *= 1.25;
        peak.width *= 1.25;
    }
    curves.setCurve(kAl2, profileCurve(1125, 1.0, 0, false, stretched));
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    arrow.setStartKey(400);
    arrow.setEndKey(500);
    const double before = ArrowOptimiser::getCorrelation(arrow, curves, QStringLiteral("Before Align"));
    // The arrow gives the factor 500 / 400 = 1.25, which brings the start copy onto the end
    // profile.
    const double after = ArrowOptimiser::getCorrelation(arrow, curves, QStringLiteral("After Align"));
    QVERIFY2(after > 0.99 && after - before > 0.06,
             qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
    // Only "After Align" exactly aligns; the curves stay as they were.
    QCOMPARE(ArrowOptimiser::getCorrelation(arrow, curves, QStringLiteral("after align")), before);
    // Had the stretch been applied to the table's own curve, its last key would now be 1123.75.
    QCOMPARE(curves.findCurve(kAl1).view.key(899), 899.0);
    // A change this large fails the test.
    QVERIFY(!ArrowOptimiser::correlationTest_byTalvik88Method(arrow, curves));
}

// The band is open at both ends: a change of exactly 0.06 either way fails, and so does a larger
// gain. The test asks whether the correlation stayed nearly the same, not whether it improved.
void TestArrowOptimiser::correlationBand_data()
{
    QTest::addColumn<double>("before");
    QTest::addColumn<double>("after");
    QTest::addColumn<bool>("passes");
    // 0.03 - (-0.03) is exactly the double 0.06.
    QTest::newRow("+0.06 exactly") << -0.03 << 0.03 << false;
    QTest::newRow("-0.06 exactly") << 0.03 << -0.03 << false;
    QTest::newRow("just inside") << -0.03 << 0.0299999 << true;
    QTest::newRow("no change") << 0.7 << 0.7 << true;
    QTest::newRow("a larger gain") << 0.5 << 0.7 << false;
    // Each ordered comparison with NaN is false, so the check has to accept what lies inside the
    // band. A check that only rejected what lies outside would let this row pass.
    QTest::newRow("no number") << 0.5 << std::nan("") << false;
}

void TestArrowOptimiser::correlationBand()
{
    QFETCH(double, before);
    QFETCH(double, after);
    QFETCH(bool, passes);
    // Guards the rows themselves: a row tagged "exactly" must differ by the very double 0.06, and
    // the others must not. Otherwise rounding could turn a test of the bound into a test of a
    // point beside it.
    QCOMPARE(after - before == 0.06 || after - before == -0.06,
             QByteArray(QTest::currentDataTag()).contains("exactly"));
    QCOMPARE(ArrowOptimiser::correlationChangePasses(before, after), passes);
}

void TestArrowOptimiser::aBeforeCorrelationOfZeroFails()
{
    // Values paired as (1, 1), (-1, 1), (1, -1), (-1, -1): correlation 0
    // exactly, before and after alike, which alone would pass the band.
    ArrowCurveTable curves;
    const QVector<double> keys = rangeKeys(4, 1.0);
    curves.setCurve(kAl1, plainCurve(keys, {1, -1, 1, -1}));
    curves.setCurve(kAl2, plainCurve(keys, {1, 1, -1, -1}));
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    arrow.setStartKey(2);
    arrow.setEndKey(2);
    // QCOMPARE's tolerance for doubles is relative, so an expected 0.0 allows no deviation. The
    // products 1, -1, -1 and 1 add up to zero.
    QCOMPARE(ArrowOptimiser::getCorrelation(arrow, curves, QStringLiteral("Before Align")), 0.0);
    // The band accepts 0 to 0 as no change, so correlationTest_byTalvik88Method has to reject a
    // zero correlation with a check of its own.
    QVERIFY(ArrowOptimiser::correlationChangePasses(0.0, 0.0));
    QVERIFY(!ArrowOptimiser::correlationTest_byTalvik88Method(arrow, curves));
}

void TestArrowOptimiser::missingCurvesFailTheTest()
{
    ArrowCurveTable curves;
    curves.setCurve(kAl1, profileCurve(100, 1.0, 0));
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    // A missing curve gives correlation 0, the same value that the test above shows to fail.
    QCOMPARE(ArrowOptimiser::getCorrelation(arrow, curves, QStringLiteral("Before Align")), 0.0);
    QVERIFY(!ArrowOptimiser::correlationTest_byTalvik88Method(arrow, curves));
}

// --- Slope variety ---

void TestArrowOptimiser::compareSlope()
{
    // The first and second slopes are 90 and 900 on a linear scale and 1 and 1 as decades, while
    // the flat window has 0 and 0.
    const SlopeVariety linear({{0, 10}, {1, 100}, {2, 1000}}, false);
    const SlopeVariety log({{0, 10}, {1, 100}, {2, 1000}}, true);
    const SlopeVariety flat({{0, 10}, {1, 10}, {2, 10}}, true);
    QCOMPARE(linear.getSlope_0_1(), 90.0);
    QCOMPARE(log.getSlope_1_2(), 1.0);
    // Both windows' slopes with this window's log flag.
    QCOMPARE(log.compareSlope(flat), 2.0);
    QCOMPARE(flat.compareSlope(log), 2.0);
    QCOMPARE(SlopeVariety({{0, 10}, {1, 10}, {2, 10}}, false).compareSlope(linear), 990.0);
    // Windows with different numbers of points cannot be compared slope by slope, so they get
    // infinity and sort last. Two windows of one point each have no slopes to differ in and give
    // 0, whatever their keys and values.
    QCOMPARE(log.compareSlope(SlopeVariety({{0, 1}, {1, 2}}, true)),
             std::numeric_limits<double>::infinity());
    QCOMPARE(SlopeVariety({{0, 1}}, true).compareSlope(SlopeVariety({{5, 9}}, true)), 0.0);
    QVERIFY(log.isSlopeSimilar(log));
    QVERIFY(!log.isSlopeSimilar(flat));
    QCOMPARE(log.getRepresentDepth(), 1.0);
    QCOMPARE(SlopeVariety().getDepthTolerance(), 100.0);
    QCOMPARE(SlopeVariety().getSlopeTolerance(), 0.002);
    QVERIFY(SlopeVariety().isValueInLogAxis);
}

void TestArrowOptimiser::windowsSpanTheirStep()
{
    ArrowCurveTable curves;
    curves.setCurve(kAl1, profileCurve(900, 1.0, 0));
    const ArrowCurve curve = curves.findCurve(kAl1);
    NumericPoints traits;
    // The trait values are read from the curve itself, so one window reproduces the traits exactly
    // and must come first with slope difference 0.
    for (int j = 0; j < 9; ++j)
        traits.append({392.0 + 2 * j, curve.view.value(392 + 2 * j)});
    // Trait points lie 2 apart and curve points 1 apart, so a window takes each second curve
    // point. Nine points then span 8 * 2 = 16 keys. At most ten candidates are kept.
    const QList<SlopeVariety> candidates = ArrowOptimiser::slopeVarietyCandidates(curve, traits, 2.0);
    QVERIFY(!candidates.isEmpty());
    QVERIFY(candidates.size() <= 10);
    for (const SlopeVariety& candidate : candidates) {
        QCOMPARE(candidate.getCount(), 9);
        QCOMPARE(candidate.points.last().key - candidate.points.first().key, 16.0);
        QCOMPARE(candidate.points[1].key - candidate.points[0].key, 2.0);
    }
    // The traits' own window first, and the rest by slope difference.
    QCOMPARE(candidates.first().points.first().key, 392.0);
    QCOMPARE(candidates.first().getSlopeDifference(), 0.0);
    for (int i = 1; i < candidates.size(); ++i)
        QVERIFY(candidates[i - 1].getSlopeDifference() <= candidates[i].getSlopeDifference());
}

// A window's centre needs four steps of room on each side, here 4 * 3 = 12 points. The values are
// constant so that only the room, and not the slopes, decides how many windows there are.
void TestArrowOptimiser::aShortCurveHasNoWindow()
{
    // 20 points, step 3, 9 traits: the first centre 12 is not below 20 - 2 - 12.
    ArrowCurveTable curves;
    curves.setCurve(kAl1, plainCurve(rangeKeys(20, 1.0), QVector<double>(20, 5.0)));
    NumericPoints traits;
    for (int j = 0; j < 9; ++j)
        traits.append({3.0 * j, 5.0});
    QVERIFY(ArrowOptimiser::slopeVarietyCandidates(curves.findCurve(kAl1), traits, 3.0).isEmpty());
    // 27 points: centres from 12 up to 27 - 0 - 12 = 15, not included.
    curves.setCurve(kAl1, plainCurve(rangeKeys(27, 1.0), QVector<double>(27, 5.0)));
    const QList<SlopeVariety> three =
        ArrowOptimiser::slopeVarietyCandidates(curves.findCurve(kAl1), traits, 3.0);
    // The centres are 12, 13 and 14.
    QCOMPARE(three.size(), 3);
}

void TestArrowOptimiser::exactWindowsHaveNoSlopeDifference()
{
    ArrowCurveTable curves = movedProfiles(0, 0);
    const auto arrow = arrowFromEarlierLook(260, 0, 0, false);
    const QList<SlopeVariety> candidates = ArrowOptimiser::slopeVarietyCandidates(
        curves.findCurve(kAl1), arrow->getTraitPoints(kStartTrait), 1.0);
    QCOMPARE(candidates.first().getSlopeDifference(), 0.0);
    QVERIFY(candidates.first().isSlopeSimilar(SlopeVariety(arrow->getTraitPoints(kStartTrait), true)));
    // A window is represented by the key of its middle point, which is the peak at which the
    // traits were taken.
    QCOMPARE(candidates.first().getRepresentDepth(), 260.0);
}

// The tolerance of 100 on the depth difference is inclusive, and it is applied whatever the slopes
// are. One table serves both cases, with the start curve moved by 100 and the end curve by 101.
void TestArrowOptimiser::depthToleranceBound()
{
    const auto arrow = arrowFromEarlierLook(400, 0, 0, false);
    const NumericPoints traits = arrow->getTraitPoints(kStartTrait);
    // The feature 100 further on: its window stays, at depth difference 100.
    ArrowCurveTable curves = movedProfiles(100, 101);
    QList<SlopeVariety> candidates =
        ArrowOptimiser::slopeVarietyCandidates(curves.findCurve(kAl1), traits, 1.0);
    QVERIFY(!candidates.isEmpty());
    QCOMPARE(candidates.first().getDepthDifference(), 100.0);
    QCOMPARE(candidates.first().getSlopeDifference(), 0.0);
    // 101 further on: the matching window is dropped, whatever its slopes.
    candidates = ArrowOptimiser::slopeVarietyCandidates(curves.findCurve(kAl2), traits, 1.0);
    // The loop may run over an empty list, which is also right. Windows that remain cannot match
    // exactly, since the matching one is centred at 501.
    for (const SlopeVariety& candidate : candidates) {
        QVERIFY(candidate.getDepthDifference() <= 100.0);
        QVERIFY(candidate.getSlopeDifference() > 0.0);
    }
}

void TestArrowOptimiser::slopeOptimisationMovesEndsOntoTheirFeatures()
{
    const ArrowCurveTable curves = movedProfiles(5, 35);
    for (double peak : peakKeys) {
        const auto arrow = arrowFromEarlierLook(peak, 0, 20, false);
        QCOMPARE(arrow->getTraitPointsCount(kStartTrait), 9);
        const double before = std::abs(arrow->getEndKey() - arrow->getStartKey() - 30);
        QVERIFY(ArrowOptimiser::optimizeArrowItem(*arrow, curves));
        // The keys are exact here, unlike in the pattern test, because the moved profile contains
        // a window equal to the traits. For peak 120 the ends go from 120 and 140 to 125 and 155.
        QCOMPARE(arrow->getStartKey(), peak + 5);
        QCOMPARE(arrow->getEndKey(), peak + 35);
        QVERIFY(std::abs(arrow->getEndKey() - arrow->getStartKey() - 30) < before);
        // Both ends found windows without slope difference, so the score is 0: lower is better,
        // and infinity stands for an arrow not yet scored.
        QCOMPARE(arrow->getOptimizedScore(), 0.0);
        QCOMPARE(arrow->getOriginalStartKey(), peak);
        QCOMPARE(arrow->getOriginalEndKey(), peak + 20);
        // The value on the curve, geometric between window points.
        QVERIFY(std::abs(arrow->getEndValue() / curves.findCurve(kAl2).view.value(int(peak) + 35) - 1) <
                1e-12);
    }
}

void TestArrowOptimiser::aSecondOptimisationUsesTheRememberedKey()
{
    const ArrowCurveTable curves = movedProfiles(5, 35);
    const auto arrow = arrowFromEarlierLook(560, 0, 20, false);
    QVERIFY(ArrowOptimiser::optimizeArrowItem(*arrow, curves));
    const double start = arrow->getStartKey();
    const double end = arrow->getEndKey();
    // The trait points still lie around 560 and 580, while the ends now stand at 565 and 595. The
    // ratio must therefore be taken from the remembered original keys, or each run would move the
    // arrow further. The original end key also stays 580 and is not replaced by 595.
    QVERIFY(ArrowOptimiser::optimizeArrowItem(*arrow, curves));
    QCOMPARE(arrow->getStartKey(), start);
    QCOMPARE(arrow->getEndKey(), end);
    QCOMPARE(arrow->getOriginalEndKey(), 580.0);
}

void TestArrowOptimiser::moveOntoOnePointTakesItsValue()
{
    // Ratio 0 puts the end on the window's first point: no line to
    // interpolate on, so that point's value.
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    arrow.setEndTraitPoints({{0, 1}, {1, 2}, {2, 3}});
    arrow.setEndKey(0);
    ArrowCurve curve;
    // The curve is built by hand and holds no points: the move takes key and value from the
    // window, and only the axes from the curve.
    curve.found = true;
    ArrowOptimiser::moveEndPoint_bySlopeVariety(
        arrow, SlopeVariety({{10, 40}, {11, 50}, {12, 60}}, false), curve);
    QCOMPARE(arrow.getEndKey(), 10.0);
    QCOMPARE(arrow.getEndValue(), 40.0);
}

void TestArrowOptimiser::moveInterpolatesGeometrically()
{
    ArrowData arrow(1, nullptr, kAl1, kAl2, QString());
    arrow.setStartTraitPoints({{0, 1}, {2, 2}, {4, 3}, {6, 4}, {8, 5}});
    arrow.setStartKey(2); // ratio 0.25
    FakeArrowItem axes;
    ArrowCurve curve;
    curve.found = true;
    curve.keyAxis = axes.axis(1);
    curve.valueAxis = axes.axis(2);
    ArrowOptimiser::moveStartPoint_bySlopeVariety(
        arrow, SlopeVariety({{10, 100}, {14, 10000}, {18, 1}}, false), curve);
    QCOMPARE(arrow.getStartKey(), 12.0);
    QVERIFY(std::abs(arrow.getStartValue() - 1000.0) < 1e-9);
    QCOMPARE(arrow.getStartKeyAxis(), axes.axis(1));
    QCOMPARE(arrow.getStartValueAxis(), axes.axis(2));
    // The move stores the key from before it, which later optimisations start from.
    QCOMPARE(arrow.getOriginalStartKey(), 2.0);
}

void TestArrowOptimiser::slopeOptimisationWithMissingOrTooFewPoints()
{
    ArrowCurveTable curves = movedProfiles(5, 35);
    const auto arrow = arrowFromEarlierLook(400, 0, 20, false);
    // A missing curve: true, nothing changed.
    curves.removeCurve(kAl2);
    QVERIFY(ArrowOptimiser::optimizeArrowItem(*arrow, curves));
    QCOMPARE(arrow->getStartKey(), 400.0);
    // The result true therefore does not mean that the arrow was optimised; a caller can tell from
    // the score, which is still infinite.
    QCOMPARE(arrow->getOptimizedScore(), std::numeric_limits<double>::infinity());
    // Two trait points cannot give a trait spacing: false, unchanged.
    curves.setCurve(kAl2, profileCurve(900, 1.0, 35));
    arrow->setEndTraitPoints(arrow->getTraitPoints(kEndTrait).mid(0, 2));
    QVERIFY(!ArrowOptimiser::optimizeArrowItem(*arrow, curves));
    QCOMPARE(arrow->getStartKey(), 400.0);
    // Nor can a curve of one point give a spacing.
    arrow->setEndTraitPoints(arrow->getTraitPoints(kStartTrait));
    curves.setCurve(kAl2, plainCurve({5}, {5}));
    QVERIFY(!ArrowOptimiser::optimizeArrowItem(*arrow, curves));
    QCOMPARE(arrow->getEndKey(), 420.0);
}

// Nothing here needs an application object or an event loop: the signal watched by the spy is
// delivered directly during the call.
QTEST_APPLESS_MAIN(TestArrowOptimiser)
#include "tst_arrowoptimiser.moc"

/*
 * Checks how a stretch of curve is scored against the trait points of an arrow and how the best
 * such stretch is searched for. The search resamples the arrow's curve at the spacing of its
 * traits, slides a window as long as the trait list over it, scores the windows and keeps the
 * highest. The tests follow that path: first scoring and interpolation of a single pattern, then
 * resampling, then the candidate list and the choice of the best. A score of -1000 marks a pattern
 * that was not scored, and the search returns such an empty pattern when nothing beats it. Both
 * ends of the arrow need trait points, or the spacing is 0 and no candidates arise.
 */
#include <QTest>

#include <QRandomGenerator>
#include <memory>

#include "arrowprofiles.h"
#include "arrows/arrowdata.h"
#include "arrows/traitpattern.h"
#include "arrows/traitpatternsearch.h"
#include "numerics/smath.h"

namespace {

// Selectors for scoring a single pattern. The search functions take other words,
// "compareStartTrait" and "compareEndTrait", so the two sets cannot be swapped.
const QString startTraitName = QStringLiteral("startTrait");
const QString endTraitName = QStringLiteral("endTrait");

// Gives points at the keys 0, 1, 2 and so on with values from `low` up to but not including
// `high`. The fixed seed makes each run see the same points. `low` has to be above 0 where
// logarithms are taken.
NumericPoints randomPoints(int count, double low, double high, quint32 seed)
{
    QRandomGenerator random(seed);
    NumericPoints points;
    for (int i = 0; i < count; ++i)
        points.append({double(i), low + (high - low) * random.generateDouble()});
    return points;
}

QList<double> keysOfPattern(const TraitPattern& pattern)
{
    QList<double> keys;
    for (const NumericPoint& p : pattern.points)
        keys.append(p.key);
    return keys;
}

} // namespace

class TestTraitPattern : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void equalPatternScoresOne_data();
    void equalPatternScoresOne();
    void scoreIsCorrelationLessHalfDifference_data();
    void scoreIsCorrelationLessHalfDifference();
    void tooFewPatternPointsKeepTheScore();
    void interpolateValueAt_data();
    void interpolateValueAt();
    void resampling_data();
    void resampling();
    void resamplingOnLogarithmicAxes();
    void candidatesAreEveryWindowButTheLast();
    void bestPatternIsTheHighestAndEarliest();
    void bestPatternFindsTheFeatureAgain();
    void scoresAtOrBelowUnscoredGiveTheDefaultPattern();
    void nothingToSearchGivesNoCandidates_data();
    void nothingToSearchGivesNoCandidates();
};

void TestTraitPattern::defaults()
{
    // A default pattern counts as logarithmic, while the other constructor takes the flag from its
    // argument. Both start at the unscored mark of -1000.
    const TraitPattern empty;
    QVERIFY(empty.points.isEmpty());
    QVERIFY(empty.isValueInLogAxis);
    QVERIFY(!empty.keyAxis && !empty.valueAxis);
    QCOMPARE(empty.getScore(), -1000.0);
    const TraitPattern made({{1, 2}}, false, nullptr, nullptr);
    QCOMPARE(made.points.size(), 1);
    QVERIFY(!made.isValueInLogAxis);
    QCOMPARE(made.getScore(), -1000.0);
}

void TestTraitPattern::equalPatternScoresOne_data()
{
    QTest::addColumn<bool>("traitLog");
    QTest::addColumn<bool>("patternLog");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("the same points, linear") << false << false << 0.0 << 1.0 << 1e17 << 9e18;
    QTest::newRow("the same points, logarithmic") << true << true << 0.0 << 1.0 << 1e17 << 9e18;
    // The difference is in the values' own units, so an offset must be
    // exact in them to cancel.
    QTest::newRow("a constant offset, linear") << false << false << 64.0 << 1.0 << 1.0 << 100.0;
    // A factor becomes a constant shift in the logarithm: log10(40 * v) = log10(v) + 1.602. It
    // cancels there just as an offset does on a linear axis.
    QTest::newRow("a constant factor, logarithmic") << true << true << 0.0 << 40.0 << 1e17 << 9e18;
}

void TestTraitPattern::equalPatternScoresOne()
{
    QFETCH(bool, traitLog);
    QFETCH(bool, patternLog);
    QFETCH(double, offset);
    QFETCH(double, factor);
    QFETCH(double, low);
    QFETCH(double, high);
    // The start side gets the traits and the flag because the comparison below selects
    // "startTrait". The end side stays empty.
    const NumericPoints traits = randomPoints(50, low, high, 7);
    ArrowData arrow(1, nullptr, QStringLiteral("Al-1"), QStringLiteral("Al-2"), QString());
    arrow.setStartTraitPoints(traits);
    arrow.setStartCurveInLogAxis(traitLog);
    NumericPoints copy = traits;
    for (NumericPoint& p : copy)
        p.value = p.value * factor + offset;
    TraitPattern pattern(copy, patternLog, nullptr, nullptr);
    pattern.compareToArrowData(&arrow, startTraitName);
    // Equal shapes have correlation 1 and difference 0, so the score is 1 - 0.5 * 0 = 1. The
    // tolerance allows for rounding in the sums.
    QVERIFY2(std::abs(pattern.getScore() - 1.0) < 1e-12, qPrintable(QString::number(pattern.getScore(), 'g', 17)));
}

void TestTraitPattern::scoreIsCorrelationLessHalfDifference_data()
{
    QTest::addColumn<bool>("traitLog");
    QTest::addColumn<bool>("patternLog");
    QTest::newRow("both linear") << false << false;
    QTest::newRow("both logarithmic") << true << true;
    // In the two mixed rows one side goes into the difference as logarithms and the other as plain
    // values, since each side follows its own flag.
    QTest::newRow("traits logarithmic") << true << false;
    QTest::newRow("pattern logarithmic") << false << true;
}

void TestTraitPattern::scoreIsCorrelationLessHalfDifference()
{
    QFETCH(bool, traitLog);
    QFETCH(bool, patternLog);
    // 9 points: the scorer's four-way sums with a remainder.
    for (int count : {9, 50}) {
        // Different seeds and ranges keep the two sets from matching, so both the correlation and
        // the difference count in the score.
        const NumericPoints traits = randomPoints(count, 1.0, 100.0, 11);
        const NumericPoints candidate = randomPoints(count, 2.0, 60.0, 12);
        ArrowData arrow(1, nullptr, QString(), QString(), QString());
        arrow.setEndTraitPoints(traits);
        arrow.setEndCurveInLogAxis(traitLog);
        TraitPattern pattern(candidate, patternLog, nullptr, nullptr);
        pattern.compareToArrowData(&arrow, endTraitName);

        const QList<NumericPoint> a(traits.begin(), traits.end());
        const QList<NumericPoint> b(candidate.begin(), candidate.end());
        // The correlation is taken from the plain values whatever the flags say, and only the
        // difference uses logarithms. A correlation of 0.8 with a difference of 0.4 would give 0.8
        // - 0.5 * 0.4 = 0.6.
        const double c = SMath::getCorrelation(a, b);
        const double d = SMath::getDifference(traitLog ? SMath::toLog10DataList(a) : a,
                                              patternLog ? SMath::toLog10DataList(b) : b);
        QVERIFY(std::abs(pattern.getScore() - (c - 0.5 * d)) < 1e-12);
        // A score still at the unscored mark would mean that the comparison had been skipped.
        QVERIFY(pattern.getScore() != -1000.0);
    }
}

void TestTraitPattern::tooFewPatternPointsKeepTheScore()
{
    const NumericPoints traits = randomPoints(50, 1.0, 100.0, 3);
    ArrowData arrow(1, nullptr, QString(), QString(), QString());
    arrow.setStartTraitPoints(traits);
    // 49 points against 50 traits: a pattern shorter than the trait list is not scored in part but
    // keeps its initial score.
    TraitPattern pattern(traits.mid(0, 49), false, nullptr, nullptr);
    pattern.compareToArrowData(&arrow, startTraitName);
    QCOMPARE(pattern.getScore(), -1000.0);
    // A selector that only differs in case picks the end, which has none.
    TraitPattern full(traits, false, nullptr, nullptr);
    // The selector is compared exactly, and a word other than "startTrait" falls through to the
    // end traits. Those are empty here, so even a pattern of full length stays unscored.
    full.compareToArrowData(&arrow, QStringLiteral("StartTrait"));
    QCOMPARE(full.getScore(), -1000.0);
}

void TestTraitPattern::interpolateValueAt_data()
{
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("key");
    QTest::addColumn<double>("value");
    // Outside the points both the key and the value come back as this marker, so a caller can tell
    // a miss from either of them. The first and last key still count as inside.
    const double invalid = 5124244324.0;
    QTest::newRow("first key") << false << 0.0 << 0.0 << 10.0;
    QTest::newRow("last key") << false << 20.0 << 20.0 << 1000.0;
    QTest::newRow("an inner key") << false << 10.0 << 10.0 << 100.0;
    // Halfway from (0, 10) to (10, 100) the linear value is 10 + 0.5 * 90 = 55.
    QTest::newRow("linear between") << false << 5.0 << 5.0 << 55.0;
    // The same place on a logarithmic axis gives the geometric mean, sqrt(10 * 100), or about
    // 31.6.
    QTest::newRow("logarithmic between") << true << 5.0 << 5.0 << std::sqrt(1000.0);
    QTest::newRow("just before") << false << -1e-9 << invalid << invalid;
    QTest::newRow("just after") << false << 20.000001 << invalid << invalid;
}

void TestTraitPattern::interpolateValueAt()
{
    QFETCH(bool, log);
    QFETCH(double, x);
    QFETCH(double, key);
    QFETCH(double, value);
    const TraitPattern pattern({{0, 10}, {10, 100}, {20, 1000}}, log, nullptr, nullptr);
    const NumericPoint p = pattern.interpolateValueAt(x);
    QCOMPARE(p.key, key);
    // The tolerance is relative because the expected values range from 10 up to the large marker.
    QVERIFY2(std::abs(p.value - value) <= 1e-9 * std::abs(value),
             qPrintable(QString::number(p.value, 'g', 17)));
    // One point has no segment.
    const TraitPattern single({{0, 10}}, log, nullptr, nullptr);
    // Interpolation needs two points, so even the key of the only point is a miss.
    QCOMPARE(single.interpolateValueAt(0).key, invalidValue);
}

void TestTraitPattern::resampling_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<double>("distance");
    QTest::addColumn<QVector<double>>("expectedKeys");
    QTest::addColumn<QVector<double>>("expectedValues");
    const QVector<double> three{0, 10, 20};
    // Steps of 4 from key 0 reach 20 exactly, so the last key is included: 20 / 4 + 1 = 6 points.
    QTest::newRow("distance 4") << three << 4.0 << QVector<double>{0, 4, 8, 12, 16, 20}
                                << QVector<double>{0, 8, 16, 24, 32, 40};
    // The next step after 15 would be 30, beyond the last key. The grid stops at 15, and the end
    // point of the curve is not added.
    QTest::newRow("distance 15") << three << 15.0 << QVector<double>{0, 15}
                                 << QVector<double>{0, 30};
    QTest::newRow("one point") << QVector<double>{5} << 1.0 << QVector<double>{}
                               << QVector<double>{};
    // A distance that cannot move the grid forward has to give an empty result and not an endless
    // loop. The same holds for the negative and the not-a-number rows.
    QTest::newRow("distance 0") << three << 0.0 << QVector<double>{} << QVector<double>{};
    QTest::newRow("negative distance") << three << -2.0 << QVector<double>{} << QVector<double>{};
    QTest::newRow("no number") << three << std::nan("") << QVector<double>{}
                               << QVector<double>{};
}

void TestTraitPattern::resampling()
{
    QFETCH(QVector<double>, keys);
    QFETCH(double, distance);
    QFETCH(QVector<double>, expectedKeys);
    QFETCH(QVector<double>, expectedValues);
    QVector<double> values;
    // The values are twice the keys, so linear interpolation must give twice the key at any grid
    // point.
    for (double k : keys)
        values.append(2 * k);
    const NumericPoints points = TraitPatternSearch::resamplingCurveByDotDistance(
        CurveView::ofVectors(keys, values), distance);
    QCOMPARE(keysOf(points), expectedKeys);
    QCOMPARE(valuesOf(points), expectedValues);
}

void TestTraitPattern::resamplingOnLogarithmicAxes()
{
    const QVector<double> keys{1, 10, 100};
    const QVector<double> values{10, 1000, 100000};
    // Log values: geometric between the points.
    NumericPoints points = TraitPatternSearch::resamplingCurveByDotDistance(
        CurveView::ofVectors(keys, values, false, true), 4.5);
    // The keys span 100 - 1 = 99, and 99 / 4.5 = 22 steps make 23 points.
    QCOMPARE(points.size(), 23);
    QCOMPARE(points[1].key, 5.5);
    // Key 5.5 lies (5.5 - 1) / 9 = 0.5 of the way from 1 to 10, so the value is 10 * 100^0.5 =
    // 100.
    QVERIFY(std::abs(points[1].value - 10 * std::pow(100.0, 4.5 / 9)) < 1e-9 * points[1].value);
    // Log keys too: 10 lies a whole decade from 1, so the value is the point's own.
    points = TraitPatternSearch::resamplingCurveByDotDistance(
        CurveView::ofVectors(keys, values, true, true), 9.0);
    // The distance is added to the key itself even on a logarithmic key axis: 1 + 9 = 10.
    QCOMPARE(points[1].key, 10.0);
    QVERIFY(std::abs(points[1].value - 1000) < 1e-9);
}

void TestTraitPattern::candidatesAreEveryWindowButTheLast()
{
    ArrowCurveTable curves;
    QVector<double> keys, values;
    for (int i = 0; i < 12; ++i) {
        keys.append(i);
        values.append(i * i);
    }
    curves.setCurve(QStringLiteral("Al-2"), plainCurve(keys, values));
    ArrowData arrow(1, nullptr, QStringLiteral("Al-1"), QStringLiteral("Al-2"), QString());
    // Both trait lists have a key spacing of 1, so the curve is resampled at its own points. The
    // start traits matter only for that spacing, as the end is what gets compared.
    arrow.setStartTraitPoints({{0, 1}, {1, 2}});
    arrow.setEndTraitPoints({{3, 9}, {4, 16}, {5, 25}});

    const QList<TraitPattern> patterns = TraitPatternSearch::getTraitPatternList_compareToArrowData(
        arrow, curves, QStringLiteral("compareEndTrait"));
    // 12 resampled points, windows of 3: starts 0 to 8.
    QCOMPARE(patterns.size(), 9);
    QCOMPARE(keysOfPattern(patterns.first()), (QList<double>{0, 1, 2}));
    QCOMPARE(keysOfPattern(patterns.last()), (QList<double>{8, 9, 10}));
    for (const TraitPattern& pattern : patterns) {
        // Scores each candidate anew through the single-pattern path. The search has to agree with
        // `compareToArrowData`, so a change to one way of scoring must be matched in the other.
        TraitPattern rescored(pattern.points, pattern.isValueInLogAxis, nullptr, nullptr);
        rescored.compareToArrowData(&arrow, endTraitName);
        QVERIFY(std::abs(pattern.getScore() - rescored.getScore()) < 1e-12);
        QVERIFY(!pattern.isValueInLogAxis);
    }
    // Windows of the curve's whole length leave nothing.
    NumericPoints all;
    for (int i = 0; i < 12; ++i)
        all.append({keys[i], values[i]});
    // 12 points less a window of 12 leaves 0 starts. The best pattern is then the default one with
    // its unscored mark.
    arrow.setEndTraitPoints(all);
    QVERIFY(TraitPatternSearch::getTraitPatternList_compareToArrowData(
                arrow, curves, QStringLiteral("compareEndTrait"))
                .isEmpty());
    QCOMPARE(TraitPatternSearch::extractBestPattern_compareToArrowData(
                 arrow, curves, QStringLiteral("compareEndTrait"))
                 .getScore(),
             -1000.0);
}

void TestTraitPattern::bestPatternIsTheHighestAndEarliest()
{
    // A saw tooth of period 10: windows 10 apart are equal.
    ArrowCurveTable curves;
    QVector<double> keys, values;
    for (int i = 0; i < 60; ++i) {
        keys.append(i);
        // One tooth runs through 1, 2, 5, 10 and so on up to 82 and then falls back to 1.
        values.append(1 + (i % 10) * (i % 10));
    }
    ArrowCurveTable::Curve curve = plainCurve(keys, values);
    // These addresses serve as two distinct non-null markers and point to no axis. They may be
    // carried along and compared but must not be dereferenced.
    QCPAxis* keyAxis = reinterpret_cast<QCPAxis*>(&curve);
    QCPAxis* valueAxis = reinterpret_cast<QCPAxis*>(&keys);
    curve.keyAxis = keyAxis;
    curve.valueAxis = valueAxis;
    curves.setCurve(QStringLiteral("Al-1"), curve);
    ArrowData arrow(1, nullptr, QStringLiteral("Al-1"), QStringLiteral("Al-2"), QString());
    NumericPoints traits;
    // Keys 23 to 29 are the places 3 to 9 within a tooth, so windows starting at 3, 13, 23 and so
    // on have the same values.
    for (int i = 23; i < 30; ++i)
        traits.append({double(i), values[i]});
    arrow.setStartTraitPoints(traits);
    // The end traits are not compared here but are needed for a spacing other than 0.
    arrow.setEndTraitPoints(traits);

    const QList<TraitPattern> patterns = TraitPatternSearch::getTraitPatternList_compareToArrowData(
        arrow, curves, QStringLiteral("compareStartTrait"));
    const TraitPattern best = TraitPatternSearch::extractBestPattern_compareToArrowData(
        arrow, curves, QStringLiteral("compareStartTrait"));
    // Finds the highest score from the full candidate list, as a check on the search that returns
    // only the best.
    double highest = -1000;
    for (const TraitPattern& pattern : patterns)
        highest = std::max(highest, pattern.getScore());
    QCOMPARE(best.getScore(), highest);
    QVERIFY(std::abs(best.getScore() - 1.0) < 1e-12);
    // Starts 3, 13, 23, ... score alike; the first wins.
    QCOMPARE(best.points.first().key, 3.0);
    QCOMPARE(best.points.size(), 7);
    QCOMPARE(best.keyAxis, keyAxis);
    QCOMPARE(best.valueAxis, valueAxis);
}

void TestTraitPattern::bestPatternFindsTheFeatureAgain()
{
    // Traits taken at the third peak of a profile; the same profile shifted
    // by 37.5 shows that peak 37.5 further on.
    ArrowCurveTable curves;
    curves.setCurve(QStringLiteral("Al-1"), profileCurve(900, 1.0, 0.0));
    curves.setCurve(QStringLiteral("Al-2"), profileCurve(900, 1.0, 37.5));
    const ArrowCurve original = curves.findCurve(QStringLiteral("Al-1"));
    // The start names the shifted curve "Al-2", so that is the one searched, while the traits
    // below come from "Al-1".
    ArrowData arrow(1, nullptr, QStringLiteral("Al-2"), QStringLiteral("Al-2"), QString());
    arrow.setStartTraitPoints(ArrowData::getNearbyDataPoints(original.view, 400, 50));
    arrow.setStartCurveInLogAxis(true);
    // Copying the start traits to the end gives both ends the same spacing.
    arrow.setEndTraitPoints(arrow.getTraitPoints(startTraitName));

    const TraitPattern best = TraitPatternSearch::extractBestPattern_compareToArrowData(
        arrow, curves, QStringLiteral("compareStartTrait"));
    QCOMPARE(best.points.size(), 50);
    QVERIFY(best.isValueInLogAxis);
    // The window the traits came from (375 to 424) lies 37.5 further on;
    // the grid of step 1 from key 0 meets it within half a step.
    QVERIFY2(std::abs(best.points.first().key - (375 + 37.5)) <= 0.5,
             qPrintable(QString::number(best.points.first().key)));
    // The grid points lie half a step beside the places where the traits were taken, so the match
    // is close but not exact and the score stays short of a strict 1.
    QVERIFY(best.getScore() > 0.9);
}

void TestTraitPattern::scoresAtOrBelowUnscoredGiveTheDefaultPattern()
{
    // Traits that swing by 1e6 against a curve that hardly moves: the mean
    // difference pulls every score far below -1000.
    ArrowCurveTable curves;
    QVector<double> keys, values;
    for (int i = 0; i < 100; ++i) {
        keys.append(i);
        values.append(1.0 + 0.01 * (i % 3));
    }
    curves.setCurve(QStringLiteral("Al-1"), plainCurve(keys, values));
    ArrowData arrow(1, nullptr, QStringLiteral("Al-1"), QStringLiteral("Al-2"), QString());
    NumericPoints traits;
    for (int i = 0; i < 10; ++i)
        traits.append({double(i), (i % 2) ? 1e6 : -1e6});
    arrow.setStartTraitPoints(traits);
    arrow.setEndTraitPoints(traits);
    const QList<TraitPattern> patterns = TraitPatternSearch::getTraitPatternList_compareToArrowData(
        arrow, curves, QStringLiteral("compareStartTrait"));
    // Without this check an empty candidate list would also lead to the default pattern, and the
    // test would show nothing about low scores.
    QVERIFY(!patterns.isEmpty());
    for (const TraitPattern& pattern : patterns)
        QVERIFY(pattern.getScore() <= -1000.0);
    const TraitPattern best = TraitPatternSearch::extractBestPattern_compareToArrowData(
        arrow, curves, QStringLiteral("compareStartTrait"));
    // A candidate has to score strictly above -1000 to be taken, so here no points are handed over
    // although there were windows to choose from.
    QVERIFY(best.points.isEmpty());
    QCOMPARE(best.getScore(), -1000.0);
}

void TestTraitPattern::nothingToSearchGivesNoCandidates_data()
{
    QTest::addColumn<QString>("curveName");
    QTest::addColumn<int>("startTraits");
    QTest::addColumn<int>("endTraits");
    QTest::newRow("no such curve") << QStringLiteral("Al-9") << 5 << 5;
    QTest::newRow("no trait points") << QStringLiteral("Al-1") << 0 << 5;
    // The spacing is 0 while either end has none.
    QTest::newRow("the other end without traits") << QStringLiteral("Al-1") << 5 << 0;
}

void TestTraitPattern::nothingToSearchGivesNoCandidates()
{
    QFETCH(QString, curveName);
    QFETCH(int, startTraits);
    QFETCH(int, endTraits);
    ArrowCurveTable curves;
    curves.setCurve(QStringLiteral("Al-1"), profileCurve(200, 1.0, 0.0));
    // The row's curve name goes to the start, the side searched by "compareStartTrait". "Al-9" is
    // not in the table and so has no curve to resample.
    ArrowData arrow(1, nullptr, curveName, QStringLiteral("Al-1"), QString());
    const ArrowCurve curve = curves.findCurve(QStringLiteral("Al-1"));
    // The traits come from "Al-1" in each row, so in the first row the missing curve is the sole
    // reason for an empty result.
    arrow.setStartTraitPoints(ArrowData::getNearbyDataPoints(curve.view, 100, startTraits));
    arrow.setEndTraitPoints(ArrowData::getNearbyDataPoints(curve.view, 100, endTraits));
    QVERIFY(TraitPatternSearch::getTraitPatternList_compareToArrowData(
                arrow, curves, QStringLiteral("compareStartTrait"))
                .isEmpty());
    // The search for the best must cope with an empty candidate list and return the default
    // pattern.
    const TraitPattern best = TraitPatternSearch::extractBestPattern_compareToArrowData(
        arrow, curves, QStringLiteral("compareStartTrait"));
    QCOMPARE(best.getScore(), -1000.0);
    QVERIFY(best.points.isEmpty());
}

// No application object is created. The curves here are plain tables, and the axes are null or
// mere markers.
QTEST_APPLESS_MAIN(TestTraitPattern)
#include "tst_traitpattern.moc"

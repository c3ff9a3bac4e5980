/*
 * Pins down how levels, peaks and edges are found on hand-made curves whose expected answers can
 * be worked out by hand. A _data slot fills a table and the slot of the same name runs once per
 * row, so the column names and types of the two must agree. The points go through
 * CurveView::ofVectors, which also carries the logarithmic flag, and the searches answer with
 * indices into the same vectors, while thresholds and count levels come back as values.
 */
#include <QTest>
#include <cmath>

#include "features/peakfinders.h"

// Thresholds, first counts, the cut point, peaks and edges on plain vectors.
class TestPeakFinders : public QObject
{
    Q_OBJECT
private slots:
    void thresholds_data();
    void thresholds();
    void firstCountsLevel_data();
    void firstCountsLevel();
    void cutPoint_data();
    void cutPoint();
    void peaksMergeUpToTheGap_data();
    void peaksMergeUpToTheGap();
    void denseCurvesCompareThreePlacesAway_data();
    void denseCurvesCompareThreePlacesAway();
    void bottomPeaksThinByTheGap_data();
    void bottomPeaksThinByTheGap();
    void windowedPeaksStayInsideTheWindows();
    void localExtremes();
    void edgesOnATrapezoid();
    void edgeWalksNeedADirection();

private:
    AlignmentTuning m_tuning;
};

namespace {
// A curve of background 2 (one point of 1 at the start sets the floor) with
// the given points raised; keys 0, 1, 2, ...
struct Background
{
    QVector<double> keys, values;
    explicit Background(int n)
    {
        for (int i = 0; i < n; ++i) {
            keys.append(i);
            values.append(i == 0 ? 1 : 2);
        }
    }
    CurveView view(bool yLog = false) const { return CurveView::ofVectors(keys, values, false, yLog); }
};
} // namespace

void TestPeakFinders::thresholds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("expected");
    // The curve's highest point is 1e6.
    QTest::newRow("InN, log: 1.5 decades") << "InN-1" << true << std::pow(10.0, 4.5);
    // On a logarithmic axis the distance in decades is taken off the exponent, 10^(6 - 2) = 1e4;
    // on a linear axis the answer is a share of the peak, 0.8 * 1e6 = 8e5, the same for In and Al.
    QTest::newRow("In, log: 2 decades") << "In-1" << true << 1e4;
    QTest::newRow("In, linear: 0.8") << "In-1" << false << 8e5;
    QTest::newRow("Al and In: the Al rule, one decade") << "Al-In" << true << 1e5;
    QTest::newRow("Al, linear") << "Al-2" << false << 8e5;
    QTest::newRow("neither") << "Ga-1" << true << -1.0;
}

void TestPeakFinders::thresholds()
{
    QFETCH(QString, name);
    QFETCH(bool, yLog);
    QFETCH(double, expected);
    const QVector<double> keys{0, 10, 20}, values{10, 1e6, 10};
    const PeakFinders finders(m_tuning);
    const double t = finders.threshold(CurveView::ofVectors(keys, values, false, yLog), name);
    QVERIFY2(qFuzzyCompare(t, expected), qPrintable(QString::number(t)));
    // The distance of 0.4 decades counts on a logarithmic axis only, 10^(5 - 0.4) = 10^4.6; the
    // linear answer ignores it and is 0.8 * 1e5 = 80000.
    QVERIFY(qFuzzyCompare(PeakFinders::thresholdByPeakValue(1e5, 0.4, true), std::pow(10.0, 4.6)));
    QCOMPARE(PeakFinders::thresholdByPeakValue(1e5, 0.4, false), 80000.0);
}

void TestPeakFinders::firstCountsLevel_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("expected");
    QTest::newRow("equal counts: the smaller value")
        << QVector<double>{1, 5, 5, 5, 5, 3, 3, 2, 2, 7} << 2.0;
    QTest::newRow("the front half does not count")
        << QVector<double>{1, 9, 9, 9, 9, 3, 3, 3, 2, 2} << 3.0;
    QTest::newRow("only ones") << QVector<double>{5, 5, 5, 1, 1, 1} << -1.0;
    // A long back half: 7.5 and 2500 equally frequent, the smaller wins.
    QVector<double> longCurve(300, 9.0);
    // The back half holds 120 points of 7.5, 120 of 2500, 50 of 3 and 10 of 1e17. The last value
    // is far too large to index a table of counts.
    for (int i = 0; i < 300; ++i)
        longCurve.append(i < 120 ? 7.5 : (i < 240 ? 2.5e3 : (i < 290 ? 3 : 1e17)));
    QTest::newRow("a long curve") << longCurve << 7.5;
    // The floor is the lowest value of the curve, not a fixed 1: the back half 4, 4 holds nothing
    // above it, so there is no level to report.
    QTest::newRow("only the floor") << QVector<double>{9, 4, 4, 4} << -1.0;
}

void TestPeakFinders::firstCountsLevel()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, expected);
    QVector<double> keys;
    for (int i = 0; i < values.size(); ++i)
        keys.append(i);
    QCOMPARE(PeakFinders::firstCountsLevel(CurveView::ofVectors(keys, values)), expected);
}

void TestPeakFinders::cutPoint_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("expected");
    // The points at level 5 lie at 10, 20, 50 and 60. Only the step from 20 to 50 is wider than
    // 20, so the last cluster begins at key 50, which is index 4.
    QTest::newRow("the last cluster after a gap above 20")
        << QVector<double>{0, 10, 20, 30, 50, 60, 70} << QVector<double>{1, 5, 5, 1, 5, 5, 1} << 4;
    QTest::newRow("one cluster") << QVector<double>{0, 10, 20, 25, 30}
                                 << QVector<double>{1, 5, 5, 5, 1} << 1;
    QTest::newRow("a single point") << QVector<double>{0, 10, 20} << QVector<double>{1, 5, 1} << 1;
    QTest::newRow("none at the level") << QVector<double>{0, 10} << QVector<double>{1, 4} << 0;
}

void TestPeakFinders::cutPoint()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(int, expected);
    QCOMPARE(PeakFinders::cutPointIndex(CurveView::ofVectors(keys, values), 5.0), expected);
}

void TestPeakFinders::peaksMergeUpToTheGap_data()
{
    QTest::addColumn<double>("secondPeak");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("300 apart merge into the higher") << 400.0 << QVector<double>{100};
    QTest::newRow("300.5 apart stay two") << 400.5 << QVector<double>{100, 400.5};
}

void TestPeakFinders::peaksMergeUpToTheGap()
{
    QFETCH(double, secondPeak);
    QFETCH(QVector<double>, expected);
    // The side points at 10 stay under the threshold of 50, so only the tops at 100 and secondPeak
    // can count. The gap is inclusive: 400 - 100 = 300 merges into the higher top, 100 against 90,
    // while 400.5 keeps both. secondPeak has to lie above 301 and below 499 to keep the keys
    // rising.
    QVector<double> keys{0, 10, 50, 99, 100, 101, 200, 300, secondPeak - 1, secondPeak,
                         secondPeak + 1};
    QVector<double> values{1, 2, 2, 10, 100, 10, 2, 2, 10, 90, 10};
    for (int k = 500; k <= 1500; k += 100) {
        keys.append(k);
        values.append(2);
    }
    const PeakFinders finders(m_tuning);
    const CurveView view = CurveView::ofVectors(keys, values);
    QVector<double> found;
    for (int i : finders.peaksAboveThreshold(view, QStringLiteral("Al-1"), 50, 300))
        found.append(view.key(i));
    QCOMPARE(found, expected);
}

void TestPeakFinders::denseCurvesCompareThreePlacesAway_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("400 points: neighbours only") << 400 << QVector<double>{197, 200, 203};
    QTest::newRow("401 points: three places away") << 401 << QVector<double>{197, 203};
}

void TestPeakFinders::denseCurvesCompareThreePlacesAway()
{
    QFETCH(int, points);
    QFETCH(QVector<double>, expected);
    Background curve(points);
    // A small peak at 200 between two higher ones three places away.
    const QVector<double> raised{20, 3, 5, 10, 5, 3, 20};
    for (int i = 0; i < raised.size(); ++i)
        curve.values[197 + i] = raised[i];
    const PeakFinders finders(m_tuning);
    QVector<double> found;
    // The threshold of 8 lets the 10 through, and a gap of 1 keeps peaks three keys apart from
    // merging, so the number of points alone decides.
    for (int i : finders.peaksAboveThreshold(curve.view(), QStringLiteral("Al-1"), 8, 1))
        found.append(curve.keys[i]);
    QCOMPARE(found, expected);
}

void TestPeakFinders::bottomPeaksThinByTheGap_data()
{
    QTest::addColumn<double>("gap");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("gap 100 keeps the first") << 100.0 << QVector<double>{10};
    // 10 is kept, 20 lies only 10 further and is dropped, 30 is exactly 20 away and stays. The
    // ends at 0 and 90 are not reported, although they hold the same 5.
    QTest::newRow("gap 20") << 20.0 << QVector<double>{10, 30, 50, 70};
    QTest::newRow("exactly the gap apart stays") << 10.0 << QVector<double>{10, 20, 30, 40, 50, 60, 70, 80};
}

void TestPeakFinders::bottomPeaksThinByTheGap()
{
    QFETCH(double, gap);
    QFETCH(QVector<double>, expected);
    QVector<double> keys, values;
    for (int k = 0; k <= 90; k += 10) {
        keys.append(k);
        values.append(5);
    }
    const CurveView view = CurveView::ofVectors(keys, values);
    QVector<double> found;
    for (int i : PeakFinders::bottomPeaksAboveThreshold(view, 5, gap))
        found.append(view.key(i));
    QCOMPARE(found, expected);
    QVERIFY(PeakFinders::bottomPeaksAboveThreshold(view, 6, gap).isEmpty());
}

void TestPeakFinders::windowedPeaksStayInsideTheWindows()
{
    QVector<double> keys;
    for (int i = 0; i < 10; ++i)
        keys.append(i * 10);
    // Gap 3 on 10 points looks at (0, 3, 6) only: the peak of (3, 6, 9) is never seen.
    const QVector<double> values{1, 0, 0, 2, 0, 0, 5, 0, 0, 1};
    const CurveView view = CurveView::ofVectors(keys, values);
    QVERIFY(PeakFinders::windowedPeaks(view, -1e20, 1e20, 3).isEmpty());
    const QVector<double> up{1, 0, 0, 5, 0, 0, 1, 0, 0, 1};
    QCOMPARE(PeakFinders::windowedPeaks(CurveView::ofVectors(keys, up), -1e20, 1e20, 3),
             QVector<int>{3});
    QCOMPARE(PeakFinders::windowedPeaks(CurveView::ofVectors(keys, up), -1e20, 1e20, 3,
                                        QStringLiteral("pointDown")),
             QVector<int>{});
    // A window reaching past the right boundary does not count.
    QVERIFY(PeakFinders::windowedPeaks(CurveView::ofVectors(keys, up), -1e20, 50, 3).isEmpty());
}

void TestPeakFinders::localExtremes()
{
    const QVector<double> keys{0, 1, 2, 3, 4, 5, 6}, values{1, 3, 3, 1, 0, 2, 2};
    const CurveView view = CurveView::ofVectors(keys, values);
    // The left end of a flat top; strict valleys only.
    QCOMPARE(PeakFinders::localMaxima(view), (QVector<int>{1, 5}));
    QCOMPARE(PeakFinders::localMinima(view), QVector<int>{4});
    QCOMPARE(PeakFinders::searchLocalMinimumSimple(view, 1, 1), 4);
    QCOMPARE(PeakFinders::searchLocalMinimumSimple(view, 1, 0), 1);
    // Walking left from the flat top reaches the second point first.
    QCOMPARE(PeakFinders::searchLocalMinimumSimple(view, 2, -1), -1);
    // Of equal highs the leftmost wins here: 1 and 2 both hold 3, then 5 and 6 both hold 2. The 10
    // lies past the last key and is accepted.
    QCOMPARE(PeakFinders::localHighPoint(view, 0, 10), 1);
    QCOMPARE(PeakFinders::localHighPoint(view, 4, 10), 5);
    // The rightmost of equal highs.
    QCOMPARE(PeakFinders::siFirstLocalHigh(view, 3), 6);
}

void TestPeakFinders::edgesOnATrapezoid()
{
    // Flat at 1, a rise to 100 between keys 20 and 30, a fall between 60 and 70.
    const QVector<double> keys{0, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    const QVector<double> values{1, 1, 1, 100, 100, 100, 100, 1, 1, 1};
    const CurveView view = CurveView::ofVectors(keys, values);
    // Both searches start at 45, between two points of the top, and take the first point at or
    // below 50: key 70 on the right, key 20 on the left.
    QCOMPARE(PeakFinders::fallingEdgeBottom(view, 45, 50), 7);
    QCOMPARE(PeakFinders::risingEdgeBottom(view, 45, 50), 2);
    // The tops walk back from the first point at or below the threshold; on
    // so coarse a curve that point is itself a corner, or a step below 10000.
    QCOMPARE(PeakFinders::fallingEdgeTop(view, 45, 50), 7);
    QCOMPARE(PeakFinders::risingEdgeTop(view, 45, 50), 2);
    // Nothing at or below the threshold right of the start: the last point.
    QCOMPARE(PeakFinders::fallingEdgeBottom(view, 45, 0.5), 9);
    // Without such a point the walk to the left ends on the second point, not the first, unlike
    // the walk to the right, which goes to the very end.
    QCOMPARE(PeakFinders::risingEdgeBottom(view, 45, 0.5), 1);
}

void TestPeakFinders::edgeWalksNeedADirection()
{
    const QVector<double> keys{0, 10, 20, 30, 40}, values{5, 1, 9, 1, 5};
    const CurveView view = CurveView::ofVectors(keys, values, false, true);
    // At key 20 both neighbours hold 1.
    QCOMPARE(PeakFinders::edgeTop(view, 20), -1);
    QCOMPARE(PeakFinders::edgeBottom(view, 20), -1);
    // The walk stops at the curve's second point.
    QCOMPARE(PeakFinders::edgeTop(view, 10), 1);
    // Climbing from key 20 to the first step of less than 0.05 decades.
    const QVector<double> rise{5, 1, 2, 9, 9.5, 1};
    const QVector<double> riseKeys{0, 10, 20, 30, 40, 50};
    const CurveView rising = CurveView::ofVectors(riseKeys, rise, false, true);
    // From 2 to 9 the step is about 0.65 decades, from 9 to 9.5 about 0.02, so the walk ends on
    // the 9 at index 3.
    QCOMPARE(PeakFinders::edgeTop(rising, 20), 3);
    // Descending from key 30 (left neighbour lower) stops where the edge bends.
    QCOMPARE(PeakFinders::edgeBottom(rising, 30), 3);
}

// These searches need no application object, so the test runs without one. The moc include has to
// follow the class, since Q_OBJECT is used in a source file.
QTEST_APPLESS_MAIN(TestPeakFinders)
#include "tst_peakfinders.moc"

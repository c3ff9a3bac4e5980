/*
 * Checks that CrossPoints::find reports the keys where a curve passes a level, together with the
 * neighbouring points and the slope there. The rows of crossings_data feed crossings, which builds
 * a CurveView from two vectors, fills the options and reduces the result to plain keys. The other
 * slots call find directly for slopes, neighbour indices and input without a crossing.
 */
#include <QTest>
#include <limits>

#include "features/crosspoints.h"

// Where a curve passes a level, on plain vectors.
class TestCrossPoints : public QObject
{
    Q_OBJECT
private slots:
    void crossings_data();
    void crossings();
    void slopeIsOnLinearValues();
    void pointsAndFewerThanTwoPoints();
};

void TestCrossPoints::crossings_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("level");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<bool>("countTouching");
    QTest::addColumn<QVector<double>>("expected");
    const QVector<double> k{0, 10, 20}, v{1, 3, 1};
    QTest::newRow("up and down") << k << v << false << 2.0 << 0.0 << 1e20 << false
                                 << QVector<double>{5, 15};
    // The window is tested against the right point of a segment, not the crossing itself: with
    // left at 10 the segment 0 to 10 still counts, so key 5 is reported.
    QTest::newRow("the right point inside the window counts")
        << k << v << false << 2.0 << 10.0 << 1e20 << false << QVector<double>{5, 15};
    QTest::newRow("left boundary past the first right point")
        << k << v << false << 2.0 << 10.5 << 1e20 << false << QVector<double>{15};
    // Segment 10 to 20 ends past 19, so its crossing is dropped although 15 lies inside the
    // window.
    QTest::newRow("right boundary") << k << v << false << 2.0 << 0.0 << 19.0 << false
                                    << QVector<double>{5};
    QTest::newRow("a level touched only at the peak")
        << k << v << false << 3.0 << 0.0 << 1e20 << false << QVector<double>{};
    // Both neighbours of the peak lie below 3, so the curve changes no side and countTouching adds
    // nothing.
    QTest::newRow("touched at the peak, touching counted")
        << k << v << false << 3.0 << 0.0 << 1e20 << true << QVector<double>{};
    const QVector<double> through{1, 2, 3};
    QTest::newRow("a point on the level between sides")
        << k << through << false << 2.0 << 0.0 << 1e20 << false << QVector<double>{};
    QTest::newRow("a point on the level between sides, touching counted")
        << k << through << false << 2.0 << 0.0 << 1e20 << true << QVector<double>{10};
    // Interpolation runs on log10 here: 10, 100 and 1000 become 1, 2 and 3, so the level sits
    // halfway, at key 5.
    QTest::newRow("log values") << QVector<double>{0, 10} << QVector<double>{10, 1000} << true
                                << 100.0 << 0.0 << 1e20 << false << QVector<double>{5};
    QTest::newRow("linear values") << QVector<double>{0, 10} << QVector<double>{10, 1000}
                                   << false << 100.0 << 0.0 << 1e20 << false
                                   << QVector<double>{90.0 / 99.0};
    // The level is a sixth of the way up, so -10 + 12 / 6 = -8. The right point 2 is inside the
    // window, which is enough.
    QTest::newRow("a crossing left of key 0")
        << QVector<double>{-10, 2} << QVector<double>{0, 6} << false << 1.0 << 0.0 << 1e20
        << false << QVector<double>{-8};
}

void TestCrossPoints::crossings()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(bool, yLog);
    QFETCH(double, level);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(bool, countTouching);
    QFETCH(QVector<double>, expected);
    CrossPoints::Options options;
    options.left = left;
    options.right = right;
    options.countTouching = countTouching;
    const QVector<double> found = CrossPoints::keys(
        CrossPoints::find(CurveView::ofVectors(keys, values, false, yLog), level, options));
    // QCOMPARE leaves the function on a mismatch, so the loop cannot index past the end of
    // expected.
    QCOMPARE(found.size(), expected.size());
    for (int i = 0; i < found.size(); ++i)
        QCOMPARE(found[i], expected[i]);
}

void TestCrossPoints::slopeIsOnLinearValues()
{
    const QVector<double> keys{0, 10}, values{10, 1000};
    for (bool yLog : {false, true}) {
        const QVector<CrossPoint> c =
            CrossPoints::find(CurveView::ofVectors(keys, values, false, yLog), 100);
        QCOMPARE(c.size(), 1);
        // (1000 - 10) / 10 = 99 for both settings, although the crossing key differs between them.
        QCOMPARE(c[0].slope, 99.0);
        QCOMPARE(c[0].previous, 0);
        QCOMPARE(c[0].next, 1);
    }
    // A touching crossing takes its slope across the point.
    CrossPoints::Options touching;
    touching.countTouching = true;
    const QVector<double> k{0, 10, 20}, v{1, 2, 5};
    const QVector<CrossPoint> t = CrossPoints::find(CurveView::ofVectors(k, v), 2, touching);
    QCOMPARE(t.size(), 1);
    // (5 - 1) / 20 = 0.2 from the points on both sides; the two segments alone would give 0.1 and
    // 0.3.
    QCOMPARE(t[0].slope, 0.2);
}

void TestCrossPoints::pointsAndFewerThanTwoPoints()
{
    QVERIFY(CrossPoints::find(CurveView(), 1).isEmpty());
    const QVector<double> one{5};
    QVERIFY(CrossPoints::find(CurveView::ofVectors(one, one), 1).isEmpty());
    // Values that are no numbers lie on neither side.
    const QVector<double> k{0, 1, 2}, v{0, std::numeric_limits<double>::quiet_NaN(), 9};
    // The outer values 0 and 9 lie on opposite sides of 4, but find does not bridge the point
    // between them.
    QVERIFY(CrossPoints::find(CurveView::ofVectors(k, v), 4).isEmpty());
}

QTEST_APPLESS_MAIN(TestCrossPoints)
#include "tst_crosspoints.moc"

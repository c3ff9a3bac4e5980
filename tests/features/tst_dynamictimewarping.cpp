/*
 * Exercises dynamic time warping in its stages: table fills the cumulative costs and step choices,
 * path walks them back to index pairs, and textTable gives the same table as strings that path
 * also accepts. The tests compare the byte and text forms, pin the order of preference on equal
 * costs, and check the local cost on linear and logarithmic scales. The remaining slots cover the
 * status a path ends with: Done, Refused, Broken or Empty.
 */
#include <QTest>
#include <cmath>
#include <limits>

#include "features/dynamictimewarping.h"

using DTW = DynamicTimeWarping;

// The warping table, its walk back and the local costs.
class TestDynamicTimeWarping : public QObject
{
    Q_OBJECT
private slots:
    void paths_data();
    void paths();
    void leftWinsOverDownOnEqualCosts();
    void localCosts_data();
    void localCosts();
    void textTableWalksTheSamePath();
    void aboveTheCellLimitIsRefused();
    void zeroCountsOnALogAxisStillWarp();
    void aWalkThatMeetsNoNumberIsBroken();
    void emptySequencesGiveNoPath();
};

Q_DECLARE_METATYPE(QVector<QPoint>)

void TestDynamicTimeWarping::paths_data()
{
    QTest::addColumn<QVector<double>>("first");
    QTest::addColumn<QVector<double>>("second");
    QTest::addColumn<QVector<QPoint>>("expected");
    QTest::addColumn<QString>("cost");
    QTest::newRow("equal sequences: the diagonal")
        << QVector<double>{1, 2, 3} << QVector<double>{1, 2, 3}
        << QVector<QPoint>{{0, 0}, {1, 1}, {2, 2}} << "0";
    // In each pair x indexes the first sequence and y the second, so here x advances while y stays
    // at 0.
    QTest::newRow("[1, 1] against [1]") << QVector<double>{1, 1} << QVector<double>{1}
                                        << QVector<QPoint>{{0, 0}, {1, 0}} << "0";
    // Free moves prefer left, then down, over the diagonal.
    QTest::newRow("a shifted step")
        << QVector<double>{0, 0, 5, 5} << QVector<double>{0, 5, 5, 5}
        << QVector<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {3, 2}, {3, 3}} << "0";
    // The diagonal costs |0 - 1| + |2 - 4| = 3; the detour over (1, 0) would cost 1 + 1 + 2 = 4.
    QTest::newRow("costs add up") << QVector<double>{0, 2} << QVector<double>{1, 4}
                                  << QVector<QPoint>{{0, 0}, {1, 1}} << "3";
}

void TestDynamicTimeWarping::paths()
{
    QFETCH(QVector<double>, first);
    QFETCH(QVector<double>, second);
    QFETCH(QVector<QPoint>, expected);
    QFETCH(QString, cost);
    const DTW::Table table = DTW::table(first, second);
    const DTW::Path path = DTW::path(table);
    QCOMPARE(path.status, DTW::Path::Done);
    QCOMPARE(path.pairs, expected);
    const DTW::TextTable text = DTW::textTable(table);
    // Cell [0][0] of the text table holds the total cost, not a step.
    QCOMPARE(text[0][0], cost);
    QCOMPARE(DTW::path(text).pairs, expected);
}

void TestDynamicTimeWarping::leftWinsOverDownOnEqualCosts()
{
    // At the last cell the left and down candidates both cost 1, the diagonal 2.
    const DTW::Table table = DTW::table(QVector<double>{0, 1, 0}, QVector<double>{1, 0, 1});
    // Cells count from 1 because row 0 and column 0 are the border, so (3, 3) belongs to the last
    // elements. Left lowers the index into the second sequence, down the index into the first.
    QCOMPARE(table.stepAt(3, 3), DTW::Left);
    QCOMPARE(DTW::textTable(table)[3][3], QStringLiteral("l "));
    QCOMPARE(DTW::textTable(table)[1][1], QStringLiteral("ld"));
    QCOMPARE(DTW::textTable(table)[0][1], QString());
}

void TestDynamicTimeWarping::localCosts_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<QVector<double>>("points");
    QTest::addColumn<double>("expected");
    // Each row holds key, value, key, value, so the differences are 3 and 4 and the distance is 5.
    QTest::newRow("linear") << false << QVector<double>{0, 0, 3, 4} << 5.0;
    // Keys in hundreds (1 and 4), values as log10 (1 and 3).
    QTest::newRow("log") << true << QVector<double>{100, 10, 400, 1000} << std::sqrt(13.0);
    // The keys are equal, and log10 of 1 and 100 gives 0 and 2. An unclamped zero would have an
    // infinite logarithm.
    QTest::newRow("log, a zero count counts as 1")
        << true << QVector<double>{100, 0, 100, 100} << 2.0;
}

void TestDynamicTimeWarping::localCosts()
{
    QFETCH(bool, yLog);
    QFETCH(QVector<double>, points);
    QFETCH(double, expected);
    QCOMPARE(DTW::localCost(points[0], points[1], points[2], points[3], yLog), expected);
    // Two plain numbers cost their absolute difference, 3 - (-1.5) = 4.5.
    QCOMPARE(DTW::localCost(3.0, -1.5), 4.5);
    // The QPointF form takes log10 of both coordinates: x goes from 1 to 3 and y from 1 to 2,
    // giving sqrt(4 + 1). The four-number form above divides its keys by 100 instead.
    QCOMPARE(DTW::localCost(QPointF(10, 10), QPointF(1000, 100), true), std::sqrt(5.0));
}

void TestDynamicTimeWarping::textTableWalksTheSamePath()
{
    // Two peaks of different width and point count, 40 against 31, both ending at key 390, so that
    // the path cannot be a plain diagonal.
    QVector<double> ak, av, bk, bv;
    for (int i = 0; i < 40; ++i) {
        ak.append(i * 10);
        av.append(1e3 + 1e5 * std::exp(-std::pow((i - 15) / 4.0, 2)));
    }
    for (int j = 0; j < 31; ++j) {
        bk.append(j * 13);
        bv.append(1e3 + 1e5 * std::exp(-std::pow((j - 13) / 3.0, 2)));
    }
    const DTW::Table table = DTW::table(ak, av, bk, bv, true);
    const DTW::Path bytes = DTW::path(table);
    const DTW::Path texts = DTW::path(DTW::textTable(table));
    QCOMPARE(bytes.status, DTW::Path::Done);
    QCOMPARE(texts.pairs, bytes.pairs);
    QCOMPARE(bytes.pairs.first(), QPoint(0, 0));
    QCOMPARE(bytes.pairs.last(), QPoint(39, 30));
    for (int i = 1; i < bytes.pairs.size(); ++i) {
        // Neither index may go back or skip a point, so one step advances x, y or both by exactly
        // one.
        const QPoint step = bytes.pairs[i] - bytes.pairs[i - 1];
        QVERIFY(step == QPoint(1, 0) || step == QPoint(0, 1) || step == QPoint(1, 1));
    }
    // The curve view form warps the same way.
    const CurveView a = CurveView::ofVectors(ak, av, false, true);
    const CurveView b = CurveView::ofVectors(bk, bv, false, true);
    QCOMPARE(DTW::warp(a, b).pairs, bytes.pairs);
}

void TestDynamicTimeWarping::aboveTheCellLimitIsRefused()
{
    const QVector<double> four{1, 2, 3, 4};
    // Four by four points need 16 cells. A limit of 15 refuses the table and leaves its steps
    // empty, while 16 is still allowed, so the limit is inclusive.
    const DTW::Table table = DTW::table(four, four, 15);
    QVERIFY(table.refused);
    QVERIFY(table.steps.isEmpty());
    QCOMPARE(DTW::path(table).status, DTW::Path::Refused);
    QVERIFY(DTW::textTable(table).isEmpty());
    QCOMPARE(DTW::path(DTW::table(four, four, 16)).status, DTW::Path::Done);
}

void TestDynamicTimeWarping::zeroCountsOnALogAxisStillWarp()
{
    const QVector<double> keys{0, 10, 20, 30}, values{0, 100, 1e4, 0};
    const QVector<double> otherKeys{0, 12, 24, 36}, otherValues{1, 0, 1e4, 1};
    const DTW::Path path = DTW::warp(CurveView::ofVectors(keys, values, false, true),
                                     CurveView::ofVectors(otherKeys, otherValues, false, true));
    QCOMPARE(path.status, DTW::Path::Done);
    QCOMPARE(path.pairs.first(), QPoint(0, 0));
    QCOMPARE(path.pairs.last(), QPoint(3, 3));
    // One infinite logarithm would spoil the sum, so a finite total shows that the zero counts
    // were replaced.
    QVERIFY(std::isfinite(path.totalCost));
}

void TestDynamicTimeWarping::aWalkThatMeetsNoNumberIsBroken()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The NaN enters the costs of a whole row, and a path from end to start has to pass that row.
    // What was collected before the break must not look like a complete path.
    const DTW::Path path = DTW::path(DTW::table(QVector<double>{1, nan, 3}, QVector<double>{1, 2, 3}));
    QCOMPARE(path.status, DTW::Path::Broken);
    QVERIFY(path.pairs.isEmpty() || path.pairs.first() != QPoint(0, 0));
}

void TestDynamicTimeWarping::emptySequencesGiveNoPath()
{
    // One empty side is enough for the Empty status, even though the other holds points.
    const DTW::Path path = DTW::path(DTW::table(QVector<double>{}, QVector<double>{1, 2}));
    QCOMPARE(path.status, DTW::Path::Empty);
    QVERIFY(path.pairs.isEmpty());
}

QTEST_APPLESS_MAIN(TestDynamicTimeWarping)
#include "tst_dynamictimewarping.moc"

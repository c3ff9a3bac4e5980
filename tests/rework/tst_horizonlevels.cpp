// The average-horizon cross-point rework: the level lines, the crossings in
// their spans and the check of the two crossing lists.
#include <QTest>

#include <cmath>

#include "rework/horizonlevels.h"

namespace {
// A square wave from 0 to 1000 in steps of 10: value `high` on [200, 400)
// and [600, 800), `low` elsewhere.
void squareWave(QVector<double>& keys, QVector<double>& values, double low, double high)
{
    // Both ends are included, which gives 101 points. The half-open ranges make 390 and 790 the
    // last high points, 20 in each block, so the falling edges lie between 390 and 400 and between
    // 790 and 800.
    for (int k = 0; k <= 1000; k += 10) {
        keys.append(k);
        values.append((k >= 200 && k < 400) || (k >= 600 && k < 800) ? high : low);
    }
}
} // namespace

class TestHorizonLevels : public QObject
{
    Q_OBJECT
private slots:
    void levelLinesSpanTheMiddleHalf();
    void crossingsInsideTheSpan();
    void levelAboveTheMaximumGivesNoCrossing();
    void countMismatchText();
    void checkTheCrossingLists_data();
    void checkTheCrossingLists();
};

void TestHorizonLevels::levelLinesSpanTheMiddleHalf()
{
    QVector<double> keys, values;
    squareWave(keys, values, 1e16, 3e16);
    const CurveView curve = CurveView::ofVectors(keys, values);
    // The line covers a quarter of the width on either side of the centre: 500 - 250 and 500 +
    // 250. Its level is the mean over the whole curve, 181e16 / 101 or about 1.79e16; the points
    // from 250 to 750 alone would give about 2.22e16.
    const HorizonLevels::LevelLine line = HorizonLevels::levelLine(0, 1000, curve);
    QCOMPARE(line.centre, 500.0);
    QCOMPARE(line.left, 250.0);
    QCOMPARE(line.right, 750.0);
    // 40 of the 101 points are high.
    QCOMPARE(line.level, (61 * 1e16 + 40 * 3e16) / 101);
    // A curve without points has no level.
    const QVector<double> none;
    // NaN compares unequal even to itself, so the missing level has to be tested with isnan.
    QVERIFY(std::isnan(HorizonLevels::levelLine(0, 1000, CurveView::ofVectors(none, none)).level));
}

void TestHorizonLevels::crossingsInsideTheSpan()
{
    QVector<double> keys, values;
    // With 0 and 100 the level 50 is halfway up each edge, so linear interpolation between 190 and
    // 200 puts the crossing at 195.
    squareWave(keys, values, 0, 100);
    const CurveView curve = CurveView::ofVectors(keys, values);
    // The wave passes 50 between 190 and 200, 390 and 400, 590 and 600, 790 and 800.
    QCOMPARE(HorizonLevels::crossings(curve, 50, 0, 1000), (QList<double>{195, 395, 595, 795}));
    // The narrower span drops the outer crossings at 195 and 795 and keeps the order of the
    // others.
    QCOMPARE(HorizonLevels::crossings(curve, 50, 250, 750), (QList<double>{395, 595}));
}

void TestHorizonLevels::levelAboveTheMaximumGivesNoCrossing()
{
    QVector<double> keys, values;
    squareWave(keys, values, 0, 100);
    const CurveView curve = CurveView::ofVectors(keys, values);
    QVERIFY(HorizonLevels::crossings(curve, 150, 250, 750).isEmpty());
}

void TestHorizonLevels::countMismatchText()
{
    // The rework count comes first and the reference count second. Equal counts give an empty
    // optional and not an empty text, which is what the second check tests.
    QCOMPARE(HorizonLevels::countMismatchMessage(0, 2).value_or(QString()),
             QStringLiteral("counts mis-match\nreworkCurve count: 0\nreferenceCurve count: 2"));
    QVERIFY(!HorizonLevels::countMismatchMessage(2, 2));
}

void TestHorizonLevels::checkTheCrossingLists_data()
{
    QTest::addColumn<QList<double>>("rework");
    QTest::addColumn<QList<double>>("reference");
    QTest::addColumn<int>("check");
    // The results travel through the data table as plain ints, so the enum needs no registration
    // as a test column type.
    const int alignable = int(HorizonLevels::Check::Alignable);
    const int mismatch = int(HorizonLevels::Check::CountMismatch);
    const int not_ = int(HorizonLevels::Check::NotAlignable);
    QTest::newRow("pairs") << QList<double>{395, 595} << QList<double>{400, 610} << alignable;
    QTest::newRow("counts") << QList<double>{} << QList<double>{395, 595} << mismatch;
    QTest::newRow("none on either") << QList<double>{} << QList<double>{} << alignable;
    // Both lists hold two depths here and in the next row, so the counts agree and it is the
    // depths themselves that rule the alignment out.
    QTest::newRow("crossing at depth 0")
        << QList<double>{0, 595} << QList<double>{400, 610} << not_;
    QTest::newRow("two crossings on one depth")
        << QList<double>{395, 395} << QList<double>{400, 610} << not_;
}

void TestHorizonLevels::checkTheCrossingLists()
{
    QFETCH(QList<double>, rework);
    QFETCH(QList<double>, reference);
    QFETCH(int, check);
    QCOMPARE(int(HorizonLevels::check(rework, reference)), check);
}

QTEST_APPLESS_MAIN(TestHorizonLevels)
#include "tst_horizonlevels.moc"

#include <QTest>

#include "features/mqwblock.h"

// The centre and the bottom positions of an MQW block on plain vectors
// with a linear value axis, where levels and crossings are plain means and
// straight-line interpolations.
class TestMqwBlock : public QObject
{
    Q_OBJECT
private slots:
    void centreBetweenTheOuterCrossingsOfTheHalfLevel_data();
    void centreBetweenTheOuterCrossingsOfTheHalfLevel();
    void bottomPositions_data();
    void bottomPositions();
};

void TestMqwBlock::centreBetweenTheOuterCrossingsOfTheHalfLevel_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("centre");
    // Wells at 3 and 5 above edge bottoms of 0: the half level 50 is crossed
    // at 2.375 and at 5.625, or at 5.25 after a last well of only 60.
    QTest::newRow("equal wells") << QVector<double>{0, 0, 20, 100, 20, 100, 20, 0, 0} << 4.0;
    QTest::newRow("a lower last well") << QVector<double>{0, 0, 20, 100, 20, 60, 20, 0, 0}
                                       << 3.8125;
}

void TestMqwBlock::centreBetweenTheOuterCrossingsOfTheHalfLevel()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, centre);
    const QVector<double> keys{0, 1, 2, 3, 4, 5, 6, 7, 8};
    const CurveView view = CurveView::ofVectors(keys, values);
    QCOMPARE(MqwBlock::center(view, {3, values[3]}, {5, values[5]}, 10), centre);
}

void TestMqwBlock::bottomPositions_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("positions");
    // Wells at 1 and 3 on keys 0 ... n - 1, bottom threshold 10.
    QTest::newRow("both flanks come down")
        << QVector<double>{0, 100, 20, 100, 20, 0} << QVector<double>{0.1, 4.5};
    // The first point ends the left walk: the line through it and its
    // right neighbour reaches 10 before the curve starts.
    QTest::newRow("the curve starts above the threshold")
        << QVector<double>{50, 100, 20, 100, 20, 0} << QVector<double>{-0.8, 4.5};
    QTest::newRow("the right flank never comes down")
        << QVector<double>{0, 100, 20, 100, 20, 50} << QVector<double>{};
}

void TestMqwBlock::bottomPositions()
{
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, positions);
    QVector<double> keys;
    for (int i = 0; i < values.size(); ++i)
        keys.append(i);
    const CurveView view = CurveView::ofVectors(keys, values);
    QCOMPARE(MqwBlock::bottomPositions(view, 1, 3, 10), positions);
}

QTEST_APPLESS_MAIN(TestMqwBlock)
#include "tst_mqwblock.moc"

// The average-rectangle label's numbers: middles, text clearances and the
// handle choice and moves of the mouse fine tuning.
#include <QTest>

#include <cmath>

#include "labels/avgrectanglegeometry.h"

using Shape = AvgRectangleGeometry::Shape;

class TestAvgRectangleGeometry : public QObject
{
    Q_OBJECT
private slots:
    void midValue();
    void textClearances();
    void nearestHandle_data();
    void nearestHandle();
    void moves_data();
    void moves();
};

void TestAvgRectangleGeometry::midValue()
{
    QCOMPARE(AvgRectangleGeometry::midValue(80, 20, false), 50.0);
    // Corners at 1e18 and 1e20 put the arrow at 1e19 on a logarithmic axis.
    QCOMPARE(AvgRectangleGeometry::midValue(1e20, 1e18, true), 1e19);
}

void TestAvgRectangleGeometry::textClearances()
{
    QCOMPARE(AvgRectangleGeometry::textHeight(55, 50, false), 5.0);
    QCOMPARE(AvgRectangleGeometry::aboveValue(80, 5, false), 85.0);
    QCOMPARE(AvgRectangleGeometry::belowValue(20, 5, false), 15.0);
    // On a logarithmic axis a height is a ratio.
    QCOMPARE(AvgRectangleGeometry::textHeight(2e17, 1e17, true), 2.0);
    QCOMPARE(AvgRectangleGeometry::aboveValue(1e20, 2, true), 2e20);
    QCOMPARE(AvgRectangleGeometry::belowValue(1e18, 2, true), 5e17);
}

void TestAvgRectangleGeometry::nearestHandle_data()
{
    QTest::addColumn<QList<double>>("distances");
    QTest::addColumn<QString>("handle");
    QTest::newRow("top left") << QList<double>{1, 9, 9, 9, 9, 9} << "topLeftPoint";
    QTest::newRow("arrow right") << QList<double>{9, 9, 9, 2, 9, 9} << "arrowRightPoint";
    // On one pixel an arrow end wins over the corner it shares it with...
    QTest::newRow("arrow end over a corner") << QList<double>{3, 9, 3, 9, 9, 9} << "arrowLeftPoint";
    QTest::newRow("arrow end over the other corner")
        << QList<double>{9, 3, 9, 3, 9, 9} << "arrowRightPoint";
    // ... and the bottom-left and top-right corners win over an arrow end.
    QTest::newRow("bottom left over an arrow end")
        << QList<double>{9, 9, 3, 9, 3, 9} << "bottomLeftPoint";
    QTest::newRow("top right over an arrow end")
        << QList<double>{9, 9, 9, 3, 9, 3} << "topRightPoint";
    QTest::newRow("a handle without a place")
        << QList<double>{std::nan(""), 9, 9, 9, 9, 4} << "topRightPoint";
}

void TestAvgRectangleGeometry::nearestHandle()
{
    QFETCH(QList<double>, distances);
    QFETCH(QString, handle);
    std::array<double, 6> d;
    for (int i = 0; i < 6; ++i)
        d[i] = distances.at(i);
    QCOMPARE(AvgRectangleGeometry::nearestHandle(d), handle);
}

void TestAvgRectangleGeometry::moves_data()
{
    QTest::addColumn<QString>("handle");
    QTest::addColumn<QList<double>>("shape"); // tl key, tl value, br key, br value, left, right
    QTest::newRow("top left") << "topLeftPoint" << QList<double>{10, 90, 300, 20, 150, 250};
    QTest::newRow("bottom right") << "bottomRightPoint" << QList<double>{100, 80, 10, 90, 150, 250};
    QTest::newRow("arrow left") << "arrowLeftPoint" << QList<double>{100, 80, 300, 20, 10, 250};
    QTest::newRow("arrow right") << "arrowRightPoint" << QList<double>{100, 80, 300, 20, 150, 10};
    QTest::newRow("bottom left") << "bottomLeftPoint" << QList<double>{10, 80, 300, 90, 150, 250};
    QTest::newRow("top right") << "topRightPoint" << QList<double>{100, 90, 10, 20, 150, 250};
    QTest::newRow("unknown") << "middle" << QList<double>{100, 80, 300, 20, 150, 250};
}

void TestAvgRectangleGeometry::moves()
{
    QFETCH(QString, handle);
    QFETCH(QList<double>, shape);
    const Shape before{100, 80, 300, 20, 150, 250};
    // The mouse at key 10, value 90: beyond the opposite corner for some
    // handles, and nothing is swapped back.
    const Shape after = AvgRectangleGeometry::moved(before, handle, 10, 90);
    const QList<double> got{after.topLeftKey,       after.topLeftValue, after.bottomRightKey,
                            after.bottomRightValue, after.arrowLeft,    after.arrowRight};
    QCOMPARE(got, shape);
}

QTEST_APPLESS_MAIN(TestAvgRectangleGeometry)
#include "tst_avgrectanglegeometry.moc"

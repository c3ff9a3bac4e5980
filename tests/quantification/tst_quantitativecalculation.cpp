// "Calculate" on plain curves: the label order, label edges onto point
// indices, the overlap and empty-hybrid refusals, and the conversion.
#include <QTest>

#include <cmath>

#include "quantification/quantitativecalculation.h"

using Calc = QuantitativeCalculation;
using Edges = QuantitativeCalculation::LabelEdges;
using Values = QuantitativeCalculation::LabelValues;

Q_DECLARE_METATYPE(QVector<Edges>)

namespace {
Edges edges(double arrowStart, double arrowEnd, double rectLeft, double rectRight)
{
    Edges e;
    e.arrowStart = arrowStart;
    e.arrowEnd = arrowEnd;
    e.rectLeft = rectLeft;
    e.rectRight = rectRight;
    return e;
}

Edges arrow(double start, double end)
{
    return edges(start, end, start, end);
}

QVector<double> flat(const QVector<Edges>& labels)
{
    QVector<double> all;
    for (const Edges& e : labels)
        all << e.arrowStart << e.arrowEnd << e.rectLeft << e.rectRight;
    return all;
}

Values single(double arrowEnd, double sr, double rsf, double average)
{
    Values v;
    v.arrowEnd = arrowEnd;
    v.single = true;
    v.sr = sr;
    v.rsf = rsf;
    v.average = average;
    return v;
}

void compareValues(const QVector<double>& got, const QVector<double>& expected)
{
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(got.at(i), expected.at(i));
}
} // namespace

class TestQuantitativeCalculation : public QObject
{
    Q_OBJECT
private slots:
    void orderByArrowCenter();
    void alignToDataPoints_data();
    void alignToDataPoints();
    void firstOverlap_data();
    void firstOverlap();
    void emptyHybridIsFound();
    void singleLabelConversion();
    void gapPointsBelongToTheLaterLabel();
    void hybridListsRepeat();
    void shorterGroupCurveStops();
};

void TestQuantitativeCalculation::orderByArrowCenter()
{
    QVERIFY(Calc::lessThanByArrowCenter(arrow(0, 10), arrow(4, 8)));
    QVERIFY(!Calc::lessThanByArrowCenter(arrow(4, 8), arrow(0, 10)));
    // Equal centres: neither comes first.
    QVERIFY(!Calc::lessThanByArrowCenter(arrow(0, 10), arrow(2, 8)));
}

void TestQuantitativeCalculation::alignToDataPoints_data()
{
    QTest::addColumn<QVector<Edges>>("labels");
    QTest::addColumn<QVector<double>>("aligned");
    // The Mtx curve at 1, 2, 3; the element at 1.5, 2.5, 3.5.
    QTest::newRow("edges between the keys of one index widen")
        << QVector<Edges>{edges(1.2, 3.2, 1.3, 3.1)} << QVector<double>{1, 3.5, 1, 3.5};
    QTest::newRow("edges on a key stay")
        << QVector<Edges>{edges(1, 2.5, 1.5, 2)} << QVector<double>{1, 2.5, 1.5, 2};
    // The second label starts on the point before the one that ended the first.
    QTest::newRow("two labels") << QVector<Edges>{arrow(1.2, 1.7), arrow(2.2, 3.2)}
                                << QVector<double>{1, 1.7, 1, 1.7, 2, 3.5, 2, 3.5};
}

void TestQuantitativeCalculation::alignToDataPoints()
{
    QFETCH(QVector<Edges>, labels);
    QFETCH(QVector<double>, aligned);
    const QVector<double> mtxKeys{1, 2, 3}, elementKeys{1.5, 2.5, 3.5}, values{1, 1, 1};
    const QVector<CurveView> curves{CurveView::ofVectors(mtxKeys, values),
                                    CurveView::ofVectors(elementKeys, values)};
    QCOMPARE(flat(Calc::alignToDataPoints(curves, labels)), aligned);
}

void TestQuantitativeCalculation::firstOverlap_data()
{
    QTest::addColumn<QVector<Edges>>("labels");
    QTest::addColumn<int>("index");
    QTest::newRow("touching") << QVector<Edges>{arrow(0, 5), arrow(5, 9)} << -1;
    QTest::newRow("overlapping") << QVector<Edges>{arrow(0, 5.01), arrow(5, 9)} << 1;
    QTest::newRow("second pair") << QVector<Edges>{arrow(0, 1), arrow(2, 5), arrow(4, 9)} << 2;
    QTest::newRow("one label") << QVector<Edges>{arrow(0, 1)} << -1;
}

void TestQuantitativeCalculation::firstOverlap()
{
    QFETCH(QVector<Edges>, labels);
    QFETCH(int, index);
    QCOMPARE(Calc::firstOverlap(labels), index);
}

void TestQuantitativeCalculation::emptyHybridIsFound()
{
    Values hybrid;
    hybrid.single = false;
    QCOMPARE(Calc::firstEmptyHybrid({single(5, 1, 1, 1), hybrid}), 1);
    hybrid.srList = hybrid.rsfList = hybrid.averageList = {1};
    QCOMPARE(Calc::firstEmptyHybrid({single(5, 1, 1, 1), hybrid}), -1);
    QCOMPARE(Calc::emptyHybridMessage(arrow(12.5, 3)),
             QStringLiteral("The Hybrid Area label from 3 to 12.5 has no Mtx values to apply.\n"
                            "Check at least one Mtx curve with points inside its arrow in its "
                            "Mtx List."));
    // Its points are not converted.
    const QVector<double> keys{1, 2}, values{1, 1};
    hybrid.srList.clear();
    QVERIFY(
        Calc::calculate(CurveView::ofVectors(keys, values), {}, {hybrid}).element.keys.isEmpty());
}

void TestQuantitativeCalculation::singleLabelConversion()
{
    // E-1 over one Si-1 label: SR 2, RSF 1e20, Mtx average 5e22.
    const QVector<double> keys{1, 2, 3, 4}, element{10, 20, 30, 40};
    const QVector<double> mtx{5e22, 5e22, 5e22, 5e22};
    const Calc::Result result =
        Calc::calculate(CurveView::ofVectors(keys, element), {CurveView::ofVectors(keys, mtx)},
                        {single(5, 2, 1e20, 5e22)});
    QCOMPARE(result.element.keys, (QVector<double>{2, 4, 6, 8}));
    compareValues(result.element.values, {0.02, 0.04, 0.06, 0.08});
    QCOMPARE(result.group.size(), 1);
    QCOMPARE(result.group.first().keys, (QVector<double>{2, 4, 6, 8}));
    QCOMPARE(result.group.first().values, mtx);
}

void TestQuantitativeCalculation::gapPointsBelongToTheLaterLabel()
{
    const QVector<double> keys{1, 2, 3, 4, 5, 6}, element{1, 1, 1, 1, 1, 1};
    // Arrows end at 2 and 4.5; key 3 lies in the gap, keys 5 and 6 after the last.
    const Calc::Result result = Calc::calculate(CurveView::ofVectors(keys, element), {},
                                                {single(2, 1, 1, 1), single(4.5, 10, 2, 0.5)});
    QCOMPARE(result.element.keys, (QVector<double>{1, 2, 12, 22}));
    QCOMPARE(result.element.values, (QVector<double>{1, 1, 4, 4}));
}

void TestQuantitativeCalculation::hybridListsRepeat()
{
    // Four points, lists of three: entries 0, 1, 2, 0.
    const QVector<double> keys{1, 2, 3, 4}, element{6, 6, 6, 6};
    Values hybrid;
    hybrid.single = false;
    hybrid.arrowEnd = 4;
    hybrid.srList = {1, 2, 3};
    hybrid.rsfList = {1, 1, 1};
    hybrid.averageList = {1, 2, 3};
    const Calc::Result result = Calc::calculate(CurveView::ofVectors(keys, element), {}, {hybrid});
    QCOMPARE(result.element.keys, (QVector<double>{1, 3, 6, 7}));
    QCOMPARE(result.element.values, (QVector<double>{6, 3, 2, 6}));
}

void TestQuantitativeCalculation::shorterGroupCurveStops()
{
    const QVector<double> keys{1, 2, 3, 4}, element{1, 1, 1, 1};
    const QVector<double> shortKeys{1, 2}, shortValues{7, 8};
    const Calc::Result result =
        Calc::calculate(CurveView::ofVectors(keys, element),
                        {CurveView::ofVectors(shortKeys, shortValues)}, {single(9, 3, 1, 1)});
    QCOMPARE(result.element.keys.size(), 4);
    QCOMPARE(result.group.first().keys, (QVector<double>{3, 6}));
    QCOMPARE(result.group.first().values, shortValues);
}

QTEST_APPLESS_MAIN(TestQuantitativeCalculation)
#include "tst_quantitativecalculation.moc"

// Curve data set in bulk: one point per key, the later point winning, from
// key and value vectors, from chart points and from curve points alike; the
// data version that tells unchanged points without reading them; and a
// calculation's result points reaching their curve.
#include <QTest>

#include <cmath>
#include <limits>

#include "plot/graphdata.h"
#include "plot/resultpoints.h"
#include "plot/tessalineplot.h"

class TestGraphData : public QObject
{
    Q_OBJECT
private slots:
    void everyFormKeepsOnePointPerKey_data();
    void everyFormKeepsOnePointPerKey();
    void takenOverWithoutCopy();
    void dataVersionFollowsEveryWrite_data();
    void dataVersionFollowsEveryWrite();
    void resultPointsReachTheirCurve_data();
    void resultPointsReachTheirCurve();
    void resultPointsLeaveSharedCopiesAlone();
    void resultPointsWriteOverPointsOfTheirOwn();
};

namespace {
// Writes the points as "1:10 2:20", in the container's order, so a whole curve compares as one
// string; a curve without points gives an empty one. The const iterators matter: begin() would
// detach a shared buffer and so change what the tests look at.
QString pointsText(const QCPGraph* graph)
{
    QStringList points;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        points << QString::number(it->key) + QLatin1Char(':') + QString::number(it->value);
    return points.join(QLatin1Char(' '));
}
} // namespace

void TestGraphData::everyFormKeepsOnePointPerKey_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<QVector<double>>("keysAfter");
    QTest::addColumn<QVector<double>>("valuesAfter");
    QTest::newRow("rising") << QVector<double>{1, 2, 3} << QVector<double>{10, 20, 30}
                            << QVector<double>{1, 2, 3} << QVector<double>{10, 20, 30};
    // Key 2 comes with 20, 21 and 22. The last in input order stays, 22, although key 3 lies in
    // between.
    QTest::newRow("later point wins")
        << QVector<double>{1, 2, 2, 3, 2} << QVector<double>{10, 20, 21, 30, 22}
        << QVector<double>{1, 2, 3} << QVector<double>{10, 22, 30};
    QTest::newRow("equal first keys") << QVector<double>{1, 1, 2} << QVector<double>{10, 11, 20}
                                      << QVector<double>{1, 2} << QVector<double>{11, 20};
    QTest::newRow("falling") << QVector<double>{3, 2, 1} << QVector<double>{30, 20, 10}
                             << QVector<double>{1, 2, 3} << QVector<double>{10, 20, 30};
    // A NaN key compares false with everything and has no place in a sorted container, so the
    // point goes together with its value 99.
    QTest::newRow("no-number first key")
        << QVector<double>{nan, 1, 2} << QVector<double>{99, 10, 20} << QVector<double>{1, 2}
        << QVector<double>{10, 20};
    QTest::newRow("no-number key inside")
        << QVector<double>{1, nan, 2} << QVector<double>{10, 99, 20} << QVector<double>{1, 2}
        << QVector<double>{10, 20};
    // Unlike NaN, an infinite key has a place in the order and is kept.
    QTest::newRow("infinite first key") << QVector<double>{-inf, 1} << QVector<double>{5, 10}
                                        << QVector<double>{-inf, 1} << QVector<double>{5, 10};
    // Only the key decides whether a point stays; a NaN value is kept.
    QTest::newRow("values not numbers stay") << QVector<double>{1, 2} << QVector<double>{nan, 20}
                                             << QVector<double>{1, 2} << QVector<double>{nan, 20};
    QTest::newRow("empty") << QVector<double>{} << QVector<double>{} << QVector<double>{}
                           << QVector<double>{};
}

void TestGraphData::everyFormKeepsOnePointPerKey()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(QVector<double>, keysAfter);
    QFETCH(QVector<double>, valuesAfter);
    TessalinePlot plot;
    // The same input in three forms, which all have to end in the same points.
    QVector<QCPGraphData> chartPoints;
    NumericPoints curvePoints;
    for (int i = 0; i < keys.size(); ++i) {
        chartPoints.append(QCPGraphData(keys[i], values[i]));
        curvePoints.append({keys[i], values[i]});
    }
    for (int form = 0; form < 3; ++form) {
        QCPGraph* graph = plot.addGraph();
        // Puts in a point that no row expects, so data that is merged instead of replaced shows up
        // as 100:1.
        setGraphData(graph, {100}, {1}); // replaced whole
        if (form == 0)
            setGraphData(graph, keys, values);
        else if (form == 1)
            setGraphPoints(graph, chartPoints);
        else
            setGraphPoints(graph, curvePoints);
        QVector<double> k, v;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
            k << it->key;
            v << it->value;
        }
        // The expected keys hold no NaN, so plain equality will do here, unlike for the values
        // below.
        QCOMPARE(k, keysAfter);
        QCOMPARE(v.size(), valuesAfter.size());
        // NaN is not equal to itself, so two NaN values have to be matched explicitly.
        for (int i = 0; i < v.size(); ++i)
            QVERIFY2(v[i] == valuesAfter[i] || (std::isnan(v[i]) && std::isnan(valuesAfter[i])),
                     qPrintable(QStringLiteral("form %1, point %2").arg(form).arg(i)));
    }
}

// Points that arrive in order become the container's storage as they are.
void TestGraphData::takenOverWithoutCopy()
{
    TessalinePlot plot;
    QCPGraph* graph = plot.addGraph();
    QVector<QCPGraphData> points{QCPGraphData(1, 10), QCPGraphData(2, 20)};
    // The address is noted before the move, as the vector no longer owns the buffer afterwards.
    const QCPGraphData* storage = points.constData();
    setGraphPoints(graph, std::move(points));
    // The same address means that the points themselves were handed on; equal points in a new
    // buffer would fail.
    QCOMPARE(graph->data()->constBegin(), storage);
}

void TestGraphData::dataVersionFollowsEveryWrite_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("current");
    QTest::newRow("reading") << "read" << true;
    QTest::newRow("the same points set again by sharing") << "share" << false;
    QTest::newRow("a value changed in place") << "in place" << false;
    // The version goes by the buffer and not by its contents, so writing the old value again also
    // counts as a change. An outdated version therefore does not prove that the points differ.
    QTest::newRow("the same value written in place") << "same value" << false;
    QTest::newRow("a point added") << "add" << false;
    QTest::newRow("a point removed") << "remove" << false;
    QTest::newRow("points set anew") << "set" << false;
    QTest::newRow("another container") << "container" << false;
    QTest::newRow("emptied") << "clear" << false;
}

void TestGraphData::dataVersionFollowsEveryWrite()
{
    QFETCH(QString, edit);
    QFETCH(bool, current);
    TessalinePlot plot;
    QCPGraph* graph = plot.addGraph();
    setGraphData(graph, {1, 2, 3}, {10, 20, 30});
    QCPGraph* other = plot.addGraph();
    setGraphData(other, {1, 2, 3}, {10, 20, 30});
    // The version shares the curve's buffer. As long as it lives, writing through the container
    // detaches to a new buffer, and that makes the change noticeable.
    const CurveDataVersion version(graph);
    QVERIFY(version.isCurrentFor(graph));
    // Equal points in another curve's buffer do not count as the same data.
    QVERIFY(!version.isCurrentFor(other));
    // A version taken from no curve is current for none.
    QVERIFY(!CurveDataVersion().isCurrentFor(graph));

    if (edit == QLatin1String("read")) {
        double sum = 0;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            sum += it->value;
        // 10 + 20 + 30; reading through const iterators leaves the buffer shared.
        QCOMPARE(sum, 60.0);
    } else if (edit == QLatin1String("share")) {
        // Other points that happen to be equal: another buffer all the same.
        graph->data()->set(*other->data());
    } else if (edit == QLatin1String("in place")) {
        // The non-const begin() detaches from the buffer shared with the version before the value
        // is written.
        graph->data()->begin()->value = 11;
    } else if (edit == QLatin1String("same value")) {
        graph->data()->begin()->value = 10;
    } else if (edit == QLatin1String("add")) {
        graph->addData(4, 40);
    } else if (edit == QLatin1String("remove")) {
        // Removes by key, not by index: the point 2:20 goes.
        graph->data()->remove(2);
    } else if (edit == QLatin1String("set")) {
        setGraphData(graph, {1, 2, 3}, {10, 20, 30});
    } else if (edit == QLatin1String("container")) {
        graph->setData(QSharedPointer<QCPGraphDataContainer>::create());
    } else {
        // Takes the "clear" row, and would also take a misspelt edit name, so a new row needs a
        // branch of its own above.
        graph->data()->clear();
    }
    QCOMPARE(version.isCurrentFor(graph), current);
    // A version taken now is current again.
    QVERIFY(CurveDataVersion(graph).isCurrentFor(graph));
}

void TestGraphData::resultPointsReachTheirCurve_data()
{
    // The result curve holds 1:10 2:20 3:30 before; the calculation writes
    // the keys and values given into room for `room` points and keeps the
    // first `kept`.
    QTest::addColumn<int>("room");
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<int>("kept");
    // False in the rows whose keys fall or repeat; the test then hands the points over as
    // AnyOrder.
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<bool>("readsItsCurve");
    QTest::addColumn<QString>("after");
    QTest::newRow("as many points, in place")
        << 3 << QVector<double>{1, 2, 3} << QVector<double>{11, 21, 31} << 3 << true << false
        << "1:11 2:21 3:31";
    // Room for three, but only the first two are kept; the third, 3:0, must not reach the curve.
    QTest::newRow("fewer kept") << 3 << QVector<double>{1, 3, 3} << QVector<double>{11, 31, 0} << 2
                                << true << false << "1:11 3:31";
    // The result is longer than the three points the curve had, so their room is not enough.
    QTest::newRow("more points") << 4 << QVector<double>{1, 2, 3, 4} << QVector<double>{5, 6, 7, 8}
                                 << 4 << true << false << "1:5 2:6 3:7 4:8";
    QTest::newRow("falling keys put in order")
        << 3 << QVector<double>{9, 8, 7} << QVector<double>{1, 2, 3} << 3 << false << false
        << "7:3 8:2 9:1";
    // Written as 5:1 5:2 4:3 6:4. Putting them in order moves 4:3 to the front, and of the two
    // points at key 5 the later, 5:2, stays: four are kept and three arrive.
    QTest::newRow("equal keys, the later kept")
        << 4 << QVector<double>{5, 5, 4, 6} << QVector<double>{1, 2, 3, 4} << 4 << false << false
        << "4:3 5:2 6:4";
    QTest::newRow("the curve read while written")
        << 3 << QVector<double>{1, 2, 3} << QVector<double>{12, 22, 32} << 3 << true << true
        << "1:12 2:22 3:32";
    // Keeping nothing empties the curve; its former points must not come back.
    QTest::newRow("nothing kept") << 3 << QVector<double>{1, 2, 3} << QVector<double>{0, 0, 0} << 0
                                  << true << false << "";
}

void TestGraphData::resultPointsReachTheirCurve()
{
    QFETCH(int, room);
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(int, kept);
    QFETCH(bool, ascending);
    QFETCH(bool, readsItsCurve);
    QFETCH(QString, after);
    TessalinePlot plot;
    QCPGraph* curve = plot.addGraph();
    setGraphData(curve, {1, 2, 3}, {10, 20, 30});
    const QString before = pointsText(curve);
    // The curves the calculation reads. With the result curve among them, writing in place would
    // change its input halfway through.
    const QList<const QCPGraph*> inputs =
        readsItsCurve ? QList<const QCPGraph*>{curve} : QList<const QCPGraph*>{};
    ResultPoints points(curve, room, inputs);
    // The span has the room asked for, whatever number of points the curve had.
    QCOMPARE(points.span().count(), room);
    for (int i = 0; i < room; ++i)
        points.span().set(i, keys[i], values[i]);
    // A curve that is read keeps its points until they are handed over.
    if (readsItsCurve)
        QCOMPARE(pointsText(curve), before);
    // The count goes from the front of the span; what lies behind it is dropped.
    points.handOver(kept, ascending ? ResultPoints::Ascending : ResultPoints::AnyOrder);
    QCOMPARE(pointsText(curve), after);
}

// Written over in place, the result leaves the points that an undo step or
// a data version shares with the curve as they were.
void TestGraphData::resultPointsLeaveSharedCopiesAlone()
{
    TessalinePlot plot;
    QCPGraph* curve = plot.addGraph();
    setGraphData(curve, {1, 2, 3}, {10, 20, 30});
    // Copying the container copies no points: both share one buffer until one of them is written
    // to.
    const QCPGraphDataContainer copy = *curve->data();
    const CurveDataVersion version(curve);
    ResultPoints points(curve, 3, {});
    for (int i = 0; i < 3; ++i)
        points.span().set(i, i + 1, -i);
    points.handOver(3, ResultPoints::Ascending);
    QCOMPARE(pointsText(curve), QStringLiteral("1:0 2:-1 3:-2"));
    QCOMPARE(copy.size(), 3);
    // Still the old 20, where the curve now has -1.
    QCOMPARE(copy.at(1)->value, 20.0);
    QVERIFY(!version.isCurrentFor(curve));
}

// Points the curve alone holds are written over where they are, in its
// buffer; points shared with a copy are never written over, not even by
// way of a copy of them first: the curve takes new room.
void TestGraphData::resultPointsWriteOverPointsOfTheirOwn()
{
    TessalinePlot plot;
    QCPGraph* curve = plot.addGraph();
    setGraphData(curve, {1, 2, 3}, {10, 20, 30});
    // Holds because nothing else shares the buffer at this point; a copy or a version taken
    // earlier would make it false.
    QVERIFY(pointsWritableInPlace(curve));
    // Taken through a const iterator and kept as a bare pointer, which does not count as sharing
    // the buffer.
    const QCPGraphData* own = curve->data()->constBegin();
    ResultPoints::write(curve, 3, {}, [](const PointSpan& out) {
        for (int i = 0; i < 3; ++i)
            out.set(i, i + 1, 2 * i);
        return true;
    });
    // The same address as before the write, so no new buffer was taken.
    QCOMPARE(curve->data()->constBegin(), own);
    QCOMPARE(pointsText(curve), QStringLiteral("1:0 2:2 3:4"));

    // From here on the buffer has two holders, which is what turns the next check to false.
    const QCPGraphDataContainer copy = *curve->data();
    QVERIFY(!pointsWritableInPlace(curve));
    ResultPoints points(curve, 3, {});
    // The span lies in neither buffer.
    QVERIFY(points.span().keyAddress(0) != &copy.constBegin()->key);
    // The curve and the copy still share one buffer, so this looks like the check before. It
    // differs if the curve had first been detached to a copy of its own and the span laid there.
    QVERIFY(points.span().keyAddress(0) != &curve->data()->constBegin()->key);
    for (int i = 0; i < 3; ++i)
        points.span().set(i, i + 1, -i);
    points.handOver(3, ResultPoints::Ascending);
    QCOMPARE(pointsText(curve), QStringLiteral("1:0 2:-1 3:-2"));
    // 2 is the middle value of the first write, 2 * 1; the second write put -1 into the curve
    // only.
    QCOMPARE(copy.at(1)->value, 2.0);
}

QTEST_MAIN(TestGraphData)
#include "tst_graphdata.moc"

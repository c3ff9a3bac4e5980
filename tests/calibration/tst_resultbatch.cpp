// The result curves of a calculation of many rows: rows that share no
// curve run side by side and give what one row after the other gives; a
// row that reads or writes another row's result runs after it; what follows
// each row comes in the rows' order.
#include <QTest>

#include "calibration/resultbatch.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/samebits.h"

namespace {
// A row's arithmetic: the input's points with each value times `factor`
// plus one, the points whose result is no number left out.
ResultBatch::Work scaled(const QCPGraph* input, double factor)
{
    return [input, factor](const PointSpan& out) {
        const CurveView view = curveView(input);
        int kept = 0;
        for (int i = 0; i < view.count() && i < out.count(); ++i) {
            const double y = view.value(i) * factor + 1;
            out.set(kept, view.key(i), y);
            kept += std::isnan(y) ? 0 : 1;
        }
        return kept;
    };
}
} // namespace

class TestResultBatch : public QObject
{
    Q_OBJECT
private slots:
    void rowsSideBySideGiveWhatRowsOneByOneGive();
    void rowsOnAnotherRowsResultRunAfterIt_data();
    void rowsOnAnotherRowsResultRunAfterIt();
};

// Enough points for the rows to go to the application's threads.
void TestResultBatch::rowsSideBySideGiveWhatRowsOneByOneGive()
{
    const int rows = 6;
    const int n = 40000;
    TessalinePlot plot;
    QList<QCPGraph*> inputs, results, expected;
    for (int r = 0; r < rows; ++r) {
        QVector<double> keys(n), values(n);
        for (int i = 0; i < n; ++i) {
            keys[i] = 0.5 * i;
            values[i] = i % 1000 == r ? qQNaN() : std::sin(i * 1e-3 + r) * 1e3;
        }
        inputs << plot.addGraph();
        setGraphData(inputs.last(), keys, values);
        // Every other result holds as many points already, to be written
        // over in place.
        results << plot.addGraph();
        if (r % 2 == 0)
            setGraphData(results.last(), keys, QVector<double>(n, 7));
        expected << plot.addGraph();
    }
    for (int r = 0; r < rows; ++r) {
        ResultPoints one(expected[r], n, {inputs[r]});
        one.handOver(scaled(inputs[r], 1.5 + r)(one.span()), ResultPoints::Ascending);
    }
    ResultBatch batch;
    QList<int> done;
    for (int r = 0; r < rows; ++r)
        batch.add(results[r], n, {inputs[r]}, ResultPoints::Ascending, scaled(inputs[r], 1.5 + r),
                  [&done, r](int kept) { done << r << kept; });
    batch.run();
    QVERIFY(batch.isEmpty());
    QList<int> expectedDone;
    for (int r = 0; r < rows; ++r) {
        QCOMPARE(bitsOf(keysOf(results[r])), bitsOf(keysOf(expected[r])));
        QCOMPARE(bitsOf(valuesOf(results[r])), bitsOf(valuesOf(expected[r])));
        QCOMPARE(results[r]->data()->size(), n - n / 1000);
        expectedDone << r << n - n / 1000;
    }
    QCOMPARE(done, expectedDone);
}

void TestResultBatch::rowsOnAnotherRowsResultRunAfterIt_data()
{
    // Row 0 writes curve B from A (x 2 + 1); row 1 reads `input` into `result`
    // (x 10 + 1). A holds 1, 2, 3, C -0.2 three times; B has two points
    // before, so its new ones are made apart from it.
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QVector<double>>("a");
    QTest::addColumn<QVector<double>>("b");
    QTest::addColumn<QVector<double>>("c");
    QTest::newRow("reads the earlier result")
        << "B"
        << "C" << QVector<double>{1, 2, 3} << QVector<double>{3, 5, 7}
        << QVector<double>{31, 51, 71};
    QTest::newRow("writes the same result: the later row's stays")
        << "A"
        << "B" << QVector<double>{1, 2, 3} << QVector<double>{11, 21, 31} << QVector<double>{};
    QTest::newRow("writes the earlier row's input")
        << "C"
        << "A" << QVector<double>{-1, -1, -1} << QVector<double>{3, 5, 7} << QVector<double>{};
}

void TestResultBatch::rowsOnAnotherRowsResultRunAfterIt()
{
    QFETCH(QString, input);
    QFETCH(QString, result);
    QFETCH(QVector<double>, a);
    QFETCH(QVector<double>, b);
    QFETCH(QVector<double>, c);
    TessalinePlot plot;
    QHash<QString, QCPGraph*> curves;
    for (const QString name : {"A", "B", "C"}) {
        curves[name] = plot.addGraph();
        curves[name]->setName(name);
    }
    setGraphData(curves["A"], {1, 2, 3}, {1, 2, 3});
    setGraphData(curves["B"], {1, 2}, {0, 0});
    setGraphData(curves["C"], {1, 2, 3}, {-0.2, -0.2, -0.2});
    ResultBatch batch;
    batch.add(curves["B"], 3, {curves["A"]}, ResultPoints::Ascending, scaled(curves["A"], 2));
    batch.add(curves[result], 3, {curves[input]}, ResultPoints::Ascending,
              scaled(curves[input], 10));
    batch.run();
    QCOMPARE(valuesOf(curves["A"]), a);
    QCOMPARE(valuesOf(curves["B"]), b);
    if (!c.isEmpty())
        QCOMPARE(valuesOf(curves["C"]), c);
}

QTEST_MAIN(TestResultBatch)
#include "tst_resultbatch.moc"

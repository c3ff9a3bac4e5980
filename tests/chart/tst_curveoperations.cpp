// The curve operations on a bare chart with the real curve store, records
// and reference lines, and a host that records what it is asked: the value
// and key shifts of a curve and of a group, the scale on a log axis, the
// magnify of a group into its target curves, the lookups of the pieces
// beside a split line, and the duplicate and bare drawing of a curve.
#include <QTest>

#include <cmath>
#include <memory>

#include "chart/curveoperations.h"
#include "chart/curveoperationshost.h"
#include "support/barechart.h"
#include "support/chartfixtures.h"

namespace curveoperationstest {

// Stands in for the host and turns each request into a line of text, in order of arrival. Nothing
// is drawn or copied, so tests can compare the list as a whole; changing a format here means
// changing the expected strings too.
class OperationsHost : public CurveOperationsHost
{
public:
    void redraw() override { calls << QStringLiteral("redraw"); }
    void unselectAll() override { calls << QStringLiteral("unselectAll"); }
    QCPGraph* copyOf(QCPGraph* source, const QColor& color, const QString& newName) override
    {
        // A null source is recorded as "-" instead of being dereferenced. The name, colour and new
        // name are replaced in a single step, so a percent sign in a curve name cannot disturb the
        // others.
        calls << QStringLiteral("copyOf %1 %2 %3")
                     .arg(source ? source->name() : QStringLiteral("-"), color.name(), newName);
        // Handing back the source lets a test see that the host's result is passed on, without a
        // second graph being made.
        return source;
    }
    void drawWithoutMarkers(QCPGraph* curve, int scatterStyle) override
    {
        calls << QStringLiteral("drawWithoutMarkers %1 %2").arg(curve->name()).arg(scatterStyle);
    }

    // Starts empty for each test function and data row, since init() makes a new host.
    QStringList calls;
};

} // namespace curveoperationstest

using namespace curveoperationstest;

class TestCurveOperations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void valueShift_data();
    void valueShift();
    void valueShiftBetweenPairsOfBoundaries();
    void groupShift_data();
    void groupShift();
    void keyShiftMovesAVerticalLineWhole();
    void logScaleKeepsTheLowestPoint();
    void groupMagnifyWritesEachSourceIntoItsTarget();
    void piecesBesideTheSplitLine();
    void splitPieceTakesTheCurvesAxisLookAndRecord();
    void duplicateAndBareDrawing();

private:
    QCPGraph* curve(const QString& name, const QVector<double>& keys,
                    const QVector<double>& values)
    {
        return m_chart->addCurve(name, keys, values);
    }

    std::unique_ptr<BareChart> m_chart;
    // Not owned: the host belongs to m_operations, so this pointer is valid only from init() until
    // cleanup() resets the operations.
    OperationsHost* m_host = nullptr;
    std::unique_ptr<CurveOperations> m_operations;
};

// Runs before each test function and each data row, so shifts, groups and protection never carry
// over from one to the next.
void TestCurveOperations::init()
{
    m_chart = std::make_unique<BareChart>();
    auto host = std::make_unique<OperationsHost>();
    // The raw pointer must be taken before the move, because host is empty afterwards.
    m_host = host.get();
    m_operations = std::make_unique<CurveOperations>(m_chart->plot.get(), *m_chart->curves,
                                                     *m_chart->attributes, *m_chart->lines,
                                                     std::move(host));
}

void TestCurveOperations::cleanup()
{
    // The operations go first, since they were built on the plot and the stores that m_chart owns.
    m_operations.reset();
    m_chart.reset();
}

// A positive delta lowers the curve: 100 - 2 = 98 on a linear axis, 100 / 2 = 50 on a log axis.
// The points at 20 and 30 change as well, so both ends of the range count as inside.
void TestCurveOperations::valueShift_data()
{
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QVector<double>>("values");
    // Between the keys 20 and 30 only; a log axis divides by the delta.
    QTest::newRow("linear") << false << false << QVector<double>{100, 98, 98, 100};
    QTest::newRow("log") << true << false << QVector<double>{100, 50, 50, 100};
    QTest::newRow("fixed curve") << false << true << QVector<double>{100, 100, 100, 100};
}

void TestCurveOperations::valueShift()
{
    QFETCH(bool, logAxis);
    QFETCH(bool, fixed);
    QFETCH(QVector<double>, values);
    if (logAxis)
        m_chart->plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    QCPGraph* c = curve(QStringLiteral("B-1"), {10, 20, 30, 40}, {100, 100, 100, 100});
    // Protection is set through the curve store, and the shift itself has to respect it; the
    // caller makes no check.
    if (fixed)
        m_chart->curves->protect(c);
    m_operations->shiftValues(c, 2, 20, 30);
    QCOMPARE(valuesOf(c), values);
}

void TestCurveOperations::valueShiftBetweenPairsOfBoundaries()
{
    QCPGraph* c = curve(QStringLiteral("B-1"), {10, 20, 30, 40}, {0, 0, 0, 0});
    // The lists are read pair by pair, so the ranges are 10 to 10 and 40 to 40, each holding one
    // point. Treating them as one range from 10 to 40 would also move the points at 20 and 30.
    QList<double> lefts{10, 40}, rights{10, 40}, unequal{10};
    m_operations->shiftValues(c, -1, &lefts, &rights);
    // The delta is subtracted, so -1 raises the two matching values from 0 to 1.
    QCOMPARE(valuesOf(c), (QVector<double>{1, 0, 0, 1}));
    // Lists of unequal length move nothing.
    m_operations->shiftValues(c, -1, &unequal, &rights);
    QCOMPARE(valuesOf(c), (QVector<double>{1, 0, 0, 1}));
}

// Both rows shift by 5 and subtract it: the keys 10 and 20 become 5 and 15, or the values 1 and 2
// become -4 and -3. The other coordinate must stay the same.
void TestCurveOperations::groupShift_data()
{
    QTest::addColumn<int>("along");
    QTest::addColumn<QVector<double>>("memberKeys");
    QTest::addColumn<QVector<double>>("memberValues");
    QTest::newRow("keys") << int(Qt::Horizontal) << QVector<double>{5, 15}
                          << QVector<double>{1, 2};
    QTest::newRow("values") << int(Qt::Vertical) << QVector<double>{10, 20}
                            << QVector<double>{-4, -3};
}

// One member is named, yet the whole group moves. The protected member and the curve outside the
// group start with the same data, so that a shift reaching them would show at once.
void TestCurveOperations::groupShift()
{
    QFETCH(int, along);
    QFETCH(QVector<double>, memberKeys);
    QFETCH(QVector<double>, memberValues);
    QCPGraph* a = curve(QStringLiteral("Al-1"), {10, 20}, {1, 2});
    QCPGraph* b = curve(QStringLiteral("Ga-1"), {10, 20}, {1, 2});
    QCPGraph* fixed = curve(QStringLiteral("In-1"), {10, 20}, {1, 2});
    QCPGraph* outside = curve(QStringLiteral("As-2"), {10, 20}, {1, 2});
    for (QCPGraph* member : {a, b, fixed})
        m_chart->curves->setGroupId(member, 1);
    m_chart->curves->protect(fixed);
    m_operations->shiftGroup(a, Qt::Orientation(along), 5);
    for (QCPGraph* member : {a, b}) {
        QCOMPARE(keysOf(member), memberKeys);
        QCOMPARE(valuesOf(member), memberValues);
    }
    for (QCPGraph* untouched : {fixed, outside}) {
        QCOMPARE(keysOf(untouched), (QVector<double>{10, 20}));
        QCOMPARE(valuesOf(untouched), (QVector<double>{1, 2}));
    }
    // From a clean selection: the snapshot a group edit is undone to.
    QCOMPARE(m_host->calls.value(0), QStringLiteral("unselectAll"));
}

void TestCurveOperations::keyShiftMovesAVerticalLineWhole()
{
    QCPGraph* line = m_chart->lines->createAt(40, QStringLiteral("vertical"), Qt::red);
    QVERIFY(line);
    const int points = line->dataCount();
    // Positive shifts move towards smaller keys, 40 - 15 = 25. First and last point must both
    // arrive there, or the line would no longer be vertical, and the point count must not change.
    m_operations->shiftKeys(line, 15);
    QCOMPARE(line->dataCount(), points);
    QCOMPARE(line->data()->constBegin()->key, 25.0);
    QCOMPARE((line->data()->constEnd() - 1)->key, 25.0);
}

// On a log axis a factor of 2 takes the square root of each value relative to the lowest: 10 *
// sqrt(1000 / 10) = 100 and 10 * sqrt(100 / 10) is about 31.6. The third argument, 7, leaves no
// trace in these results.
void TestCurveOperations::logScaleKeepsTheLowestPoint()
{
    m_chart->plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    QCPGraph* c = curve(QStringLiteral("B-1"), {10, 20, 30}, {10, 1000, 100});
    m_operations->scaleValues(c, 2, 7);
    const QVector<double> values = valuesOf(c);
    // The square root of the values, moved back so that the lowest stays at 10.
    QVERIFY(qFuzzyCompare(values.at(0), 10.0));
    QVERIFY(qFuzzyCompare(values.at(1), 10 * std::sqrt(100.0)));
    QVERIFY(qFuzzyCompare(values.at(2), 10 * std::sqrt(10.0)));
}

void TestCurveOperations::groupMagnifyWritesEachSourceIntoItsTarget()
{
    // The name after the colon selects the curve to be written, here "Al-2". The part before it
    // also names an existing curve, which must stay unchanged.
    QCPGraph* source = curve(QStringLiteral("Al-1:Al-2"), {10, 20, 30}, {1, 2, 3});
    QCPGraph* target = curve(QStringLiteral("Al-2"), {0}, {0});
    QCPGraph* other = curve(QStringLiteral("Al-1"), {10, 20, 30}, {1, 2, 3});
    QList<QCPGraph*> sources{source};
    m_operations->magnifyGroupKeys(&sources, 2, 20);
    // Only keys beyond 20 are stretched: 30 becomes 20 + 2 * (30 - 20) = 40, while 10 and 20 stay.
    // The target's old single point is replaced, and the source keeps its own keys.
    QCOMPARE(keysOf(target), (QVector<double>{10, 20, 40}));
    QCOMPARE(valuesOf(target), (QVector<double>{1, 2, 3}));
    QCOMPARE(keysOf(source), (QVector<double>{10, 20, 30}));
    QCOMPARE(keysOf(other), (QVector<double>{10, 20, 30}));
}

// The two pieces leave a gap between 20 and 30. pieceBeside() still answers inside it, and 28
// gives the right piece, whereas pieceCutBy() needs a key within a piece and returns null for 25.
void TestCurveOperations::piecesBesideTheSplitLine()
{
    QCPGraph* left = curve(QStringLiteral("Si-1`L"), {0, 10, 20}, {1, 1, 1});
    QCPGraph* right = curve(QStringLiteral("Si-1`R"), {30, 40, 50}, {1, 1, 1});
    QCOMPARE(m_operations->pieceBeside(QStringLiteral("Si-1"), 28), right);
    QCOMPARE(m_operations->pieceBeside(QStringLiteral("Si-1"), 4), left);
    QCOMPARE(m_operations->pieceBeside(QStringLiteral("O-1"), 4), nullptr);
    QCOMPARE(m_operations->pieceCutBy(QStringLiteral("Si-1"), 45), right);
    QCOMPARE(m_operations->pieceCutBy(QStringLiteral("Si-1"), 25), nullptr);
    // Takes the full name of a piece, not the name of the curve. Among the keys 30, 40 and 50, a
    // cut at 35 falls before index 1; an unknown name yields 0.
    QCOMPARE(m_operations->cutIndex(QStringLiteral("Si-1`R"), 35), 1);
    QCOMPARE(m_operations->cutIndex(QStringLiteral("Gone"), 35), 0);
}

// The source gets an axis, pen, marker and visibility that differ from the usual defaults, so a
// property that was not carried over to the new piece would show up.
void TestCurveOperations::splitPieceTakesTheCurvesAxisLookAndRecord()
{
    QCPGraph* source = curve(QStringLiteral("Si-1`L"), {0, 10}, {5, 6});
    source->setValueAxis(m_chart->plot->yAxis2);
    source->setPen(QPen(QColor(1, 2, 3), 3));
    source->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssCircle, 4));
    source->setVisible(false);
    m_chart->attributes->edit(source).yUnit = QStringLiteral("atoms/cm3");
    const int before = m_chart->plot->graphCount();

    // The points are handed in by the caller. The source serves as the model for look and record,
    // and its own data is not copied.
    QCPGraph* right = m_operations->addSplitPieceRight(
        source, QStringLiteral("Si-1`R"), {QCPGraphData(20, 7), QCPGraphData(30, 8)});

    QCOMPARE(m_chart->plot->graphCount(), before + 1);
    QCOMPARE(right->name(), QStringLiteral("Si-1`R"));
    QCOMPARE(right->keyAxis(), m_chart->plot->xAxis);
    QCOMPARE(right->valueAxis(), m_chart->plot->yAxis2);
    QCOMPARE(right->lineStyle(), QCPGraph::lsLine);
    QCOMPARE(right->pen(), source->pen());
    QCOMPARE(right->scatterStyle().shape(), QCPScatterStyle::ssCircle);
    QVERIFY(!right->visible());
    QCOMPARE(right->data()->size(), 2);
    QCOMPARE(right->data()->constBegin()->key, 20.0);
    QCOMPARE((right->data()->constEnd() - 1)->value, 8.0);
    // The highlight colour is looked up for the source, so that both pieces look alike when
    // selected.
    QCOMPARE(right->selectionDecorator()->pen().color(),
             m_chart->attributes->highlightColor(source));
    QCOMPARE(m_chart->attributes->edit(right).yUnit, std::optional<QString>(QStringLiteral("atoms/cm3")));
    // The new piece must also be known to the curve store under its own name, because later
    // lookups go by name.
    QCOMPARE(m_chart->curves->find(QStringLiteral("Si-1`R")), right);
}

void TestCurveOperations::duplicateAndBareDrawing()
{
    QCPGraph* c = curve(QStringLiteral("B-1"), {10, 20}, {1, 2});
    QCOMPARE(m_operations->duplicate(QStringLiteral("B-1"), QColor(255, 0, 0),
                                     QStringLiteral("B-1-copy")),
             c);
    // The host's record already contains the new name, so the curve has to be renamed before the
    // host is asked to draw it. The list is compared in full, which also rules out an extra redraw
    // or unselect request.
    m_operations->dressAsHidden(c, QStringLiteral("B-1-MERGED"), 5);
    QCOMPARE(c->name(), QStringLiteral("B-1-MERGED"));
    QCOMPARE(m_host->calls, (QStringList{QStringLiteral("copyOf B-1 #ff0000 B-1-copy"),
                                         QStringLiteral("drawWithoutMarkers B-1-MERGED 5")}));
}

QTEST_MAIN(TestCurveOperations)
#include "tst_curveoperations.moc"

// The split and merge on a bare chart with the real curve store, records,
// reference lines and curve operations, and a host that stands for the
// window: it selects as the chart does, keeps the legend-clicked curve, shows
// the split line and puts the red point where the point editor would. The
// split at the red point and through the split line, the chain merge with
// its recorded length, the refused and the discarded overlap, and the
// replace-and-merge of two curves.
#include <QTest>

#include <memory>

#include "chart/curveattributestore.h"
#include "chart/curveoperations.h"
#include "rework/splitmerge.h"
#include "support/barechart.h"
#include "support/baresplitmergehost.h"
#include "support/copyingoperationshost.h"
#include "support/curvekeys.h"

// Results are read from three places: the curve store for names, keys and surviving graphs, the
// attribute store for recorded lengths, and the host for notes, warnings, statuses and the clicked
// curve.
class TestSplitMerge : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before each test function and again before each data row, so no graph,
    // selection or flag carries over from one case to the next.
    void init();
    void cleanup();
    void splitAtTheRedPoint_data();
    void splitAtTheRedPoint();
    void splitLineCutsOnlyTheCurvesItCrosses();
    void chainMergeRestoresTheCurveAndSumsItsLength();
    void overlap_data();
    void overlap();
    void replaceAndMergeTakesTheSourceBetweenTheDestinationsEnds();

private:
    // Points at first, first + step, ... up to last, valued key * 10.
    QCPGraph* curve(const QString& name, double first, double last, double step = 10)
    {
        QVector<double> keys, values;
        // The 1e-9 keeps the last key when repeated adding of a fractional step lands just above
        // it. A call with 40, 60 and step 5 gives the keys 40 45 50 55 60 with the values 400 to
        // 600.
        for (double key = first; key <= last + 1e-9; key += step) {
            keys << key;
            values << key * 10;
        }
        return m_chart->addCurve(name, keys, values);
    }

    // The members are declared in the order they depend on each other. Destruction runs in
    // reverse, so even without cleanup() the merge goes first and the chart last.
    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<CurveOperations> m_operations;
    // Not owned: init() moves the host into m_splitMerge, so this pointer is good only until
    // m_splitMerge is reset.
    BareSplitMergeHost* m_host = nullptr;
    std::unique_ptr<SplitMerge> m_splitMerge;
};

void TestSplitMerge::init()
{
    m_chart = std::make_unique<BareChart>();
    m_operations = std::make_unique<CurveOperations>(
        m_chart->plot.get(), *m_chart->curves, *m_chart->attributes, *m_chart->lines,
        std::make_unique<CopyingOperationsHost>(*m_chart));
    auto host = std::make_unique<BareSplitMergeHost>(*m_chart);
    // The raw pointer has to be taken here, because host is null after the std::move below.
    m_host = host.get();
    m_splitMerge = std::make_unique<SplitMerge>(
        m_chart->plot.get(), *m_chart->curves, *m_chart->attributes, *m_operations, *m_chart->lines,
        *m_chart->state, *m_chart->undo, std::move(host));
}

void TestSplitMerge::cleanup()
{
    // The chart goes last, since the operations and the merge were both built from references to
    // its curves, attributes and lines.
    m_splitMerge.reset();
    m_operations.reset();
    m_chart.reset();
}

void TestSplitMerge::splitAtTheRedPoint_data()
{
    // A plain name gets a backtick and the side's letter. A name that already has the backtick
    // gets only a further letter, so A-1`L splits into A-1`LL and A-1`LR.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("a whole curve") << "A-1"
                                   << "A-1`L"
                                   << "A-1`R";
    QTest::newRow("a piece gains the letter only") << "A-1`L"
                                                   << "A-1`LL"
                                                   << "A-1`LR";
}

void TestSplitMerge::splitAtTheRedPoint()
{
    QFETCH(QString, name);
    QFETCH(QString, left);
    QFETCH(QString, right);
    // Ten points, 0 to 90, so the cut at 40 leaves four on the left and six on the right.
    QCPGraph* graph = curve(name, 0, 90);
    // Recorded at half its span: the curve is magnified twice along the keys.
    m_chart->attributes->edit(graph).length = 45;
    // Selected beforehand so that the empty selection at the end of the test is the work of the
    // split.
    m_host->markSelected(graph, true);
    m_host->redPoint()->setGraph(graph);
    // splitAtRedPoint() is passed only the graph; the key of the cut comes from this tracer.
    m_host->redPoint()->setGraphKey(40);
    m_host->redPoint()->setVisible(true);

    m_splitMerge->splitAtRedPoint(graph);

    // The split keeps the original graph object as the left piece and renames it, so graph stays
    // usable here. The right piece is a further graph and has to be looked up by name.
    QCOMPARE(graph->name(), left);
    QCOMPARE(keyText(graph), QStringLiteral("0 10 20 30"));
    QCPGraph* piece = m_chart->curves->find(right);
    QVERIFY(piece);
    // The point that lies on the cut belongs to the right piece: 40 is missing on the left and
    // comes first here.
    QCOMPARE(keyText(piece), QStringLiteral("40 50 60 70 80 90"));
    // Each piece keeps the curve's ratio of 45 / 90 = 0.5: the left one spans 30 and gets 15, the
    // right one spans 50 and gets 25. The sum is 40 and not 45, because the gap from 30 to 40
    // belongs to neither piece.
    QCOMPARE(m_chart->attributes->length(graph), 15.0);
    QCOMPARE(m_chart->attributes->length(piece), 25.0);
    QVERIFY(m_chart->curves->selectedCurves().isEmpty());
}

void TestSplitMerge::splitLineCutsOnlyTheCurvesItCrosses()
{
    QCPGraph* crossed = curve(QStringLiteral("A-1"), 0, 90);
    // It is selected like the other curve but starts at 50, to the right of the cut at 35, so it
    // has to keep its name.
    QCPGraph* beside = curve(QStringLiteral("B-1"), 50, 90);
    m_host->markSelected(crossed, true);
    m_host->markSelected(beside, true);
    m_chart->undo->multiCurveOperating = false;

    // 35 falls between the points 30 and 40. No point is added at the cut; the left piece ends at
    // 30 and the right one starts at 40.
    m_splitMerge->splitAloneAt(crossed, 35);

    QCOMPARE(keyText(m_chart->curves->find(QStringLiteral("A-1`L"))), QStringLiteral("0 10 20 30"));
    QCOMPARE(keyText(m_chart->curves->find(QStringLiteral("A-1`R"))),
             QStringLiteral("40 50 60 70 80 90"));
    QCOMPARE(beside->name(), QStringLiteral("B-1"));
    // One note for the whole action, written under the name the curve had before the split.
    QCOMPARE(m_host->notes, QStringList{QStringLiteral("A-1 | before [Split] fromA-1")});
    QVERIFY(!m_chart->lines->splitLine());
    QVERIFY(!m_chart->undo->multiCurveOperating);
}

void TestSplitMerge::chainMergeRestoresTheCurveAndSumsItsLength()
{
    QCPGraph* left = curve(QStringLiteral("A-1`L"), 0, 30);
    QCPGraph* right = curve(QStringLiteral("A-1`R"), 40, 90);
    // The recorded lengths equal the key spans, 30 and 50, so neither piece counts as stretched.
    m_chart->attributes->edit(left).length = 30;
    m_chart->attributes->edit(right).length = 50;
    // Only the right piece is selected; the merge has to find its partner A-1`L by itself.
    m_host->markSelected(right, true);

    m_splitMerge->mergeChainOfSelected();

    // The left graph object survives and takes in the points of the right one, which leaves the
    // chart. The pointer right must not be used after the merge.
    QCOMPARE(m_chart->curves->graphs(), QList<QCPGraph*>{left});
    QCOMPARE(left->name(), QStringLiteral("A-1"));
    QCOMPARE(keyText(left), QStringLiteral("0 10 20 30 40 50 60 70 80 90"));
    // Both pieces' lengths and the gap between them.
    QCOMPARE(m_chart->attributes->length(left), 90.0);
    // The note carries the stem that both pieces share, still with its backtick, while the merged
    // curve has lost it.
    QCOMPARE(m_host->notes, QStringList{QStringLiteral("A-1` | before [Merge Curve]")});
    QCOMPARE(m_host->clicked, left);
}

void TestSplitMerge::overlap_data()
{
    QTest::addColumn<bool>("discard");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("overlapCount");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("warnings");
    // A refused merge leaves both pieces on the chart and the master with its six points, 0 to 50.
    // The overlap count stays 0 although the sections do overlap.
    QTest::newRow("refused") << false << QStringList{"B-1`L", "B-1`R"} << 0 << 6 << 1;
    // The master's 40 and 50 go, the slave gains two points after 90.
    QTest::newRow("discarded") << true << QStringList{"B-1"} << 2 << 12 << 0;
}

void TestSplitMerge::overlap()
{
    QFETCH(bool, discard);
    QFETCH(QStringList, names);
    QFETCH(int, overlapCount);
    QFETCH(int, points);
    QFETCH(int, warnings);
    QCPGraph* master = curve(QStringLiteral("B-1`L"), 0, 50);
    // The slave starts at 30, before the master ends at 50, so the two share the section from 30
    // to 50.
    curve(QStringLiteral("B-1`R"), 30, 90);
    m_chart->state->discardOverlapped = discard;
    m_host->markSelected(master, true);

    m_splitMerge->mergeChainOfSelected();

    QStringList left;
    for (QCPGraph* graph : m_chart->curves->graphs())
        left << graph->name();
    QCOMPARE(left, names);
    QCOMPARE(m_splitMerge->overlapCount, overlapCount);
    // Reading master after the merge is allowed because the left piece is the graph that survives.
    QCOMPARE(master->dataCount(), points);
    QCOMPARE(m_host->warnings.size(), warnings);
    if (!discard) {
        QCOMPARE(m_host->warnings.first(),
                 QStringLiteral("Curve merge operation did not finished: Section Overlap "
                                "Encountered."));
        QCOMPARE(m_host->statuses, QStringList{QStringLiteral("Section Overlapped.")});
    }
}

void TestSplitMerge::replaceAndMergeTakesTheSourceBetweenTheDestinationsEnds()
{
    // The step of 5 gives the source the keys 45 and 55, which the destination lacks. Both curves
    // hold key * 10, so these two keys are what shows the source in the result.
    QCPGraph* source = curve(QStringLiteral("S-1"), 40, 60, 5);
    QCPGraph* destination = curve(QStringLiteral("D-1"), 0, 100);

    QCOMPARE(m_splitMerge->replaceAndMerge(source, destination), QStringLiteral("done"));

    QCPGraph* merged = m_chart->curves->find(QStringLiteral("S-MERGED"));
    QVERIFY(merged);
    // The destination gives 0 to 30 and 70 to 100, the source gives 40 to 60. The shared keys 40,
    // 50 and 60 appear once each.
    QCOMPARE(keyText(merged), QStringLiteral("0 10 20 30 40 45 50 55 60 70 80 90 100"));
    // The result is a third curve added behind the two, named after the source with MERGED in
    // place of its number. Both inputs keep their points.
    QCOMPARE(m_chart->curves->graphs(), (QList<QCPGraph*>{source, destination, merged}));
    QCOMPARE(keyText(source), QStringLiteral("40 45 50 55 60"));
    QCOMPARE(keyText(destination), QStringLiteral("0 10 20 30 40 50 60 70 80 90 100"));
}

// The plot is a widget, so the test needs the application object that this macro creates.
QTEST_MAIN(TestSplitMerge)
#include "tst_splitmerge.moc"

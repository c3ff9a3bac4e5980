/*
 * Runs the alignment procedures and the step executor on curves held by a small test host, with no
 * window. Each test puts curves or settings into the host, calls a procedure or a step, and
 * compares the reply, the points, the undo notes or the shared state with what it expects. The
 * procedures ask the host for moves and undo entries, so TableHost carries out the moves and
 * writes the requests down. The step test adds an arrow host without arrows and a sink that keeps
 * the replies in order.
 */
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "arrows/arrowstore.h"
#include "support/barechart.h"
#include "features/alignmenthost.h"
#include "features/alignmentprocedures.h"
#include "features/alignmentstate.h"
#include "features/arrowalignment.h"
#include "features/arrowalignmenthost.h"
#include "features/stepexecutor.h"
#include "features/stepreplysink.h"
#include "files/undoservice.h"
#include "numerics/curvetransform.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"

namespace {
// A bare chart of a few named curves without a main window: its real curve
// registry, records and notices, moves that work on the points, and every
// undo and redraw request counted, so the procedures run against the host
// alone.
class TableHost : public AlignmentHost
{
public:
    BareChart chart;
    ScriptedPrompter prompter;
    WorkbenchSignals windowNotices;
    QStringList undoNotes;
    int redraws = 0;
    // The host's answer about the step before. Left empty it means there is no such helper; a text
    // means the helper exists, with N/A for one that holds no step before.
    std::optional<QString> previousSourceId;
    QStringList panelCalls;
    int splitLineOffs = 0;

    QCPGraph* add(const QString& name, const QVector<double>& keys, const QVector<double>& values)
    {
        return chart.addCurve(name, keys, values);
    }
    void protect(QCPGraph* curve) { chart.attributes->edit(curve).isProtected = true; }
    int groupOf(QCPGraph* curve) const { return chart.curves->groupId(curve); }

    CurveStore& curveRegistry() override { return *chart.curves; }
    const CurveAttributeStore& curveRecords() override { return *chart.attributes; }
    QCustomPlot& plot() override { return *chart.plot; }
    Prompter& prompts() override { return prompter; }
    QWidget* dialogParent() override { return nullptr; }
    WorkbenchSignals& notices() override { return windowNotices; }

    // The plain mean of the values whose keys lie between left and right, both ends included. The
    // spacing of the keys carries no weight: values 1, 2, 3 at keys 0, 10, 20 give 6 / 3 = 2
    // between 0 and 20, and 1.5 between 0 and 15.
    double averageBetween(QCPGraph* curve, double left, double right) override
    {
        double sum = 0;
        int n = 0;
        for (const QCPGraphData& p : *curve->data())
            if (p.key >= left && p.key <= right) {
                sum += p.value;
                ++n;
            }
        // Without a point in the range the mean is 0 instead of a division by zero, the same
        // result as for a curve of zeros.
        return n ? sum / n : 0;
    }

    // The shifts by a delta and the scaling go through here, so a null curve and a protected one
    // are left alone in one place. The points are copied out first and written back as a whole
    // after f has run, so f does not work on the data that is being replaced.
    void move(QCPGraph* graph, const std::function<NumericPoints(NumericPoints)>& f)
    {
        if (!graph || curveRecords().isProtected(graph))
            return;
        NumericPoints points;
        for (const QCPGraphData& p : *graph->data())
            points.append({p.key, p.value});
        setGraphPoints(graph, f(points));
    }
    // An id above 0 means the curve is in a group; otherwise the curve stands as a group of one,
    // so the group moves below work on ungrouped curves as well.
    QList<QCPGraph*> membersOf(QCPGraph* curve)
    {
        const int id = groupOf(curve);
        return id > 0 ? curveRegistry().groupMembersInPlotOrder(id) : QList<QCPGraph*>{curve};
    }
    void shiftKeys(QCPGraph* graph, double delta) override
    {
        move(graph, [=](NumericPoints p) { return CurveTransform::shiftKeys(p, delta); });
    }
    // The scale of the y axis is read when the call comes in and decides how delta is applied, so
    // a test has to set the axis before it runs a procedure.
    void shiftValues(QCPGraph* graph, double delta, double left, double right) override
    {
        const bool log = plot().yAxis->scaleType() == QCPAxis::stLogarithmic;
        move(graph, [=](NumericPoints p) {
            return CurveTransform::shiftValues(p, delta, left, right, log);
        });
    }
    void shiftValues(QCPGraph*, double, QList<double>*, QList<double>*) override {}
    // The caller's power is dropped and 1.0 passed on, so stretches on this host depend on magnify
    // and line alone.
    void scaleKeys(QCPGraph* graph, double, double magnify, double line) override
    {
        move(graph,
             [=](NumericPoints p) { return CurveTransform::scaleKeys(p, 1.0, magnify, line); });
    }
    void shiftGroupKeys(QCPGraph* curve, double delta) override
    {
        for (QCPGraph* member : membersOf(curve))
            shiftKeys(member, delta);
    }
    // The wide range takes in the whole of each curve in these tests. Protection is checked member
    // by member in move(), so one protected member does not keep the others from moving.
    void shiftGroupValues(QCPGraph* curve, double delta) override
    {
        for (QCPGraph* member : membersOf(curve))
            shiftValues(member, delta, -1e20, 1e20);
    }
    void scaleGroupKeys(QCPGraph* graph, double power, double magnify, double line) override
    {
        for (QCPGraph* member : membersOf(graph))
            scaleKeys(member, power, magnify, line);
    }
    void classifyCurves() override {}
    // The new id is one above the highest in use: ids 1 and 3 give 4, and a chart without groups
    // gives 1, which membersOf() counts as a group. Only the two curves get it; other members of
    // their former groups keep the old id.
    void makeOneGroup(QCPGraph* first, QCPGraph* second) override
    {
        int id = 1;
        for (QCPGraph* graph : curveRegistry().graphs())
            id = std::max(id, groupOf(graph) + 1);
        curveRegistry().setGroupId(first, id);
        curveRegistry().setGroupId(second, id);
    }
    void switchSplitLineOff() override { ++splitLineOffs; }
    void redraw() override { ++redraws; }
    void refresh() override { ++redraws; }

    void splitGroupAt(QCPGraph*, QCPGraphData) override {}
    void splitCurveAt(QCPGraph*, QCPGraphData) override {}
    void splitSilicon(QCPGraph*, double) override {}
    int cutPointIndex(QString, double) override { return -1; }
    QString mergePieces(QCPGraph*) override { return QStringLiteral("done"); }
    void setDiscardOverlapped(bool) override {}
    QString replaceAndMerge(QCPGraph*, QCPGraph*) override { return QString(); }
    QString alignAtomicUnitsByPanel(QString src, QString des) override
    {
        panelCalls << src + QStringLiteral(" onto ") + des;
        return QStringLiteral("done");
    }

    void pushSnapshot(QString note) override { undoNotes << note; }
    int beginCompoundEdit(QString info) override
    {
        undoNotes << info;
        return undoNotes.size() - 1;
    }
    void endCompoundEdit() override {}

    std::optional<QString> previousStepSourceCurveId(int, int) override { return previousSourceId; }
    AnchorsHistoryFile::AxisRanges axisRangeTexts() override { return {}; }
};

// The arrows of the service and the user, none of them there.
class NoArrowsHost : public ArrowAlignmentHost
{
public:
    explicit NoArrowsHost(QCustomPlot* plot) : store(plot) {}
    ArrowStore store;

    ArrowStore& arrowStore() override { return store; }
    bool arrowLineFileMissing() override { return true; }
    QJsonArray arrowLines() override { return {}; }
    ArrowData* arrowWithoutItem(const QJsonObject&) override { return nullptr; }
    QList<QList<double>> mqwArrowAnchors(QList<ArrowData*>*) override { return {}; }
    QList<ArrowList> manualArrowsPerAction(const ArrowList&) override { return {}; }
    std::optional<QStringList> helperPointToPointOrder() override { return std::nullopt; }
    void showStatus(const QString&, int) override {}
};

// The helper's side of a step: what it hears, with the undo pause level at
// each reply.
class RecordingSink : public StepReplySink
{
public:
    explicit RecordingSink(const UndoService& undo) : m_undo(undo) {}
    QStringList heard;

    void stepStarted(int id, int autoProcessId, int undoStackPointer) override
    {
        heard << QStringLiteral("started %1 %2 %3").arg(id).arg(autoProcessId).arg(undoStackPointer);
    }
    // The pause level is read at the moment the reply arrives, not after the step. That is how a
    // test can see that a reply goes out while undo is still paused, although the level is back at
    // 0 once run() has returned.
    void stepDone(int id, int autoProcessId, const QString& reply) override
    {
        heard << QStringLiteral("done %1 %2 %3 paused %4")
                     .arg(id)
                     .arg(autoProcessId)
                     .arg(reply)
                     .arg(m_undo.pauseLevel());
    }
    bool attachHelper(QObject*) override { return false; }

private:
    const UndoService& m_undo;
};

} // namespace

// The alignment procedures against a host that is only a small table of
// curves: no main window, no form, no history.
class TestAlignmentProcedures : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void groupNormalizeOverTheTable_data();
    void groupNormalizeOverTheTable();
    void anchorsAlignStretchesTheSourceGroup_data();
    void anchorsAlignStretchesTheSourceGroup();
    void unmergedPiecesAreNamed();
    void groupedAlignAsksTheHostForTheStepBefore_data();
    void groupedAlignAsksTheHostForTheStepBefore();
    void indiumAtomicUnitsGoThroughThePanel();
    void stepsRunOnTheHosts_data();
    void stepsRunOnTheHosts();

private:
    // The procedures work on the host and on m_state, so both are declared first: members are
    // destroyed in reverse order and the procedures go before what they use.
    std::unique_ptr<TableHost> m_host;
    AlignmentState m_state;
    std::unique_ptr<AlignmentProcedures> m_procedures;
};

void TestAlignmentProcedures::init()
{
    m_host = std::make_unique<TableHost>();
    m_state = AlignmentState();
    m_procedures = std::make_unique<AlignmentProcedures>(*m_host, m_state);
}

void TestAlignmentProcedures::cleanup()
{
    m_procedures.reset();
    m_host.reset();
}

void TestAlignmentProcedures::groupNormalizeOverTheTable_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<QVector<double>>("src");
    QTest::addColumn<QVector<double>>("des");
    QTest::addColumn<QString>("reply");
    // In the linear row the source's mean is 2 and the destination's 5, so 3 is added to each
    // value: 1, 2, 3 become 4, 5, 6.
    QTest::addColumn<QVector<double>>("srcAfter");
    // Keys 0, 10, 20 on both curves.
    QTest::newRow("linear: the difference")
        << false << QVector<double>{1, 2, 3} << QVector<double>{5, 5, 5} << "done"
        << QVector<double>{4, 5, 6};
    QTest::newRow("log: the ratio")
        << true << QVector<double>{10, 20, 30} << QVector<double>{40, 40, 40} << "done"
        << QVector<double>{20, 40, 60};
    // A mean of 0 gives no ratio to scale by, so the procedure refuses and the source keeps its
    // zeros.
    QTest::newRow("log: no level on the source")
        << true << QVector<double>{0, 0, 0} << QVector<double>{40, 40, 40}
        << "fail__ group normalize has no level between 0 and 20" << QVector<double>{0, 0, 0};
    QTest::newRow("a curve without points")
        << false << QVector<double>{} << QVector<double>{5, 5, 5}
        << "fail__ group normalize needs two curves with points" << QVector<double>{};
}

void TestAlignmentProcedures::groupNormalizeOverTheTable()
{
    QFETCH(bool, yLog);
    QFETCH(QVector<double>, src);
    QFETCH(QVector<double>, des);
    QFETCH(QString, reply);
    QFETCH(QVector<double>, srcAfter);
    m_host->plot().yAxis->setScaleType(yLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    const QVector<double> keys = QVector<double>{0, 10, 20}.mid(0, src.size());
    QCPGraph* a = m_host->add(QStringLiteral("B-2"), keys, src);
    QCPGraph* b = m_host->add(QStringLiteral("B-1"), {0, 10, 20}, des);
    QCOMPARE(m_procedures->doGroupNormalize(a, b), reply);
    QCOMPARE(valuesOf(a), srcAfter);
    QCOMPARE(valuesOf(b), des);
}

void TestAlignmentProcedures::anchorsAlignStretchesTheSourceGroup_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::addColumn<bool>("protect");
    // The source is stretched by 125 / 100 = 1.25 from 0. A companion in its group goes along, so
    // its 200 ends at 250; ungrouped or protected it keeps 200.
    QTest::addColumn<QVector<double>>("companionAfter");
    QTest::newRow("alone") << false << false << QVector<double>{0, 100, 200};
    QTest::newRow("with its group") << true << false << QVector<double>{0, 125, 250};
    QTest::newRow("a protected member stays") << true << true << QVector<double>{0, 100, 200};
}

void TestAlignmentProcedures::anchorsAlignStretchesTheSourceGroup()
{
    QFETCH(bool, grouped);
    QFETCH(bool, protect);
    QFETCH(QVector<double>, companionAfter);
    QCPGraph* src = m_host->add(QStringLiteral("A-2"), {0, 100, 200}, {1, 2, 3});
    QCPGraph* companion = m_host->add(QStringLiteral("C-2"), {0, 100, 200}, {1, 2, 3});
    // The order of the add() calls gives the indexes the anchors use: A-2 is 0, C-2 is 1 and A-1
    // is 2.
    m_host->add(QStringLiteral("A-1"), {0, 125, 250}, {1, 2, 3});
    if (grouped) {
        m_host->curveRegistry().setGroupId(src, 1);
        m_host->curveRegistry().setGroupId(companion, 1);
    }
    if (protect)
        m_host->protect(companion);
    // Point 1 of A-2 (100) onto point 1 of A-1 (125), from the line 0.
    QMap<double, QList<double>> anchors;
    // The map key is the source depth; the list holds source curve, source point, destination
    // curve and destination point.
    anchors.insert(100, {0, 1, 2, 1});
    QCOMPARE(m_procedures->do_AnchorsAlign(&anchors), QStringLiteral("done"));
    QCOMPARE(keysOf(src), (QVector<double>{0, 125, 250}));
    QCOMPARE(keysOf(companion), companionAfter);
    // One snapshot for the whole align, then one redraw.
    QCOMPARE(m_host->undoNotes, QStringList{QStringLiteral("test stack push")});
    QVERIFY(m_host->redraws >= 1);

    // An anchor naming a curve the table does not hold moves nothing.
    anchors.clear();
    anchors.insert(50, {0, 1, 7, 1});
    QCOMPARE(m_procedures->do_AnchorsAlign(&anchors),
             QStringLiteral("fail__ the anchor at depth 50 names no point of the chart's curves"));
    QCOMPARE(keysOf(src), (QVector<double>{0, 125, 250}));
    // A refused align takes no snapshot, so the note of the first align is still the only one.
    QCOMPARE(m_host->undoNotes.size(), 1);
}

void TestAlignmentProcedures::unmergedPiecesAreNamed()
{
    m_host->add(QStringLiteral("Al-3"), {0, 10}, {1, 1});
    m_host->add(QStringLiteral("Ga-1`L"), {0, 10}, {1, 1});
    QCOMPARE(m_procedures->unmergedPiecesFailure({QStringLiteral("Al-3")}), QString());
    // Ga-1 is there only as the piece Ga-1`L and In-2 not at all. Both are named, because neither
    // exists under its full name; Al-3 does and is left out.
    QCOMPARE(m_procedures->unmergedPiecesFailure(
                 {QStringLiteral("Al-3"), QStringLiteral("Ga-1"), QStringLiteral("In-2")}),
             QStringLiteral("fail__ the pieces of Ga-1 and In-2 overlap and were not merged"));
}

void TestAlignmentProcedures::groupedAlignAsksTheHostForTheStepBefore_data()
{
    QTest::addColumn<bool>("helper");
    QTest::addColumn<QString>("previousId");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<double>("lineAfter");
    QTest::newRow("no helper of that id") << false << ""
                                          << "cannot find corosponding auto_processor" << 30.0;
    QTest::newRow("no step before") << true << "N/A"
                                    << "cannot find corosponding smanipulater" << 30.0;
    // The step before belongs to another measurement than Al-3, so the group align starts anew:
    // split line and pointer go back to 0. The two refusals above leave both as they were.
    QTest::newRow("another measurement before: a new group align") << true << "7"
                                                                   << "done" << 0.0;
}

void TestAlignmentProcedures::groupedAlignAsksTheHostForTheStepBefore()
{
    QFETCH(bool, helper);
    QFETCH(QString, previousId);
    QFETCH(QString, reply);
    QFETCH(double, lineAfter);
    QCPGraph* src = m_host->add(QStringLiteral("Al-3"), {0, 10}, {1, 1});
    QCPGraph* des = m_host->add(QStringLiteral("Al-2"), {0, 10}, {1, 1});
    if (helper)
        m_host->previousSourceId = previousId;
    // Values other than 0, so that a reset can be told from a state left alone.
    m_state.groupAlign_splitLine = 30.0;
    m_state.Al_groupAlign_pointer = 2;
    QCOMPARE(m_procedures->do_GroupAlign(src, des, 1, 4), reply);
    QCOMPARE(m_state.groupAlign_splitLine, lineAfter);
    QCOMPARE(m_state.Al_groupAlign_pointer, lineAfter == 0.0 ? 0 : 2);
}

// No curve is added: the procedure hands the two names to the host, and the reply is the one the
// host gave.
void TestAlignmentProcedures::indiumAtomicUnitsGoThroughThePanel()
{
    QCOMPARE(
        m_procedures->doAtomicUnitAlign_forIn_4(QStringLiteral("In-4"), QStringLiteral("In-1")),
        QStringLiteral("done"));
    QCOMPARE(m_host->panelCalls, QStringList{QStringLiteral("In-4 onto In-1")});
}

void TestAlignmentProcedures::stepsRunOnTheHosts_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QStringList>("heard");
    QTest::addColumn<QStringList>("undoNotes");
    const QString note = QStringLiteral(" manipulate list | before action 4");
    QTest::newRow("concurrent groups the two")
        << "Al-1" << "concurrent"
        << QStringList{"started 4 2 -1", "done 4 2 done paused 1"} << QStringList{note};
    // The source is looked up before the step starts, so there is no start notice, no undo note
    // and no pause; the warning is the only thing heard.
    QTest::newRow("a missing source changes nothing")
        << "Gone-1" << "concurrent"
        << QStringList{"done 4 2 Warning__4 cannot find srcCurve_Gone-1 paused 0"} << QStringList{};
    QTest::newRow("a step left to its rework window sends no reply")
        << "Al-1" << "local fine-tuning" << QStringList{"started 4 2 -1"} << QStringList{note};
    // By the time the empty list of levels is found the step has started, so the undo note stays
    // although the step fails.
    QTest::newRow("the service's levels come from the arrow host")
        << "Al-1" << "API a.u. align"
        << QStringList{"started 4 2 -1", "done 4 2 fail__API YaxisList is empty paused 1"}
        << QStringList{note};
}

void TestAlignmentProcedures::stepsRunOnTheHosts()
{
    QFETCH(QString, source);
    QFETCH(QString, process);
    QFETCH(QStringList, heard);
    QFETCH(QStringList, undoNotes);
    QCPGraph* al1 = m_host->add(QStringLiteral("Al-1"), {0, 10, 20}, {1, 3, 1});
    QCPGraph* al2 = m_host->add(QStringLiteral("Al-2"), {0, 12, 24}, {1, 3, 1});
    NoArrowsHost arrowHost(&m_host->plot());
    ArrowAlignment arrowAlignment(*m_procedures, arrowHost);
    UndoService undo;
    RecordingSink sink(undo);
    StepExecutor executor(*m_host, *m_procedures, arrowAlignment, undo, sink);

    executor.run(4, 2, {source, process, QStringLiteral("Al-2")});
    QCOMPARE(sink.heard, heard);
    QCOMPARE(m_host->undoNotes, undoNotes);
    // The pause is lifted by the end of run() in each row, also when the step fails or sends no
    // reply.
    QCOMPARE(undo.pauseLevel(), 0);
    QCOMPARE(m_host->splitLineOffs, 1);
    const bool grouped = process == QLatin1String("concurrent") && source == QLatin1String("Al-1");
    // Equal ids alone prove nothing, since two ungrouped curves may share an id that is not above
    // 0.
    QCOMPARE(m_host->groupOf(al1) == m_host->groupOf(al2) && m_host->groupOf(al1) > 0, grouped);
}

QTEST_MAIN(TestAlignmentProcedures)
#include "tst_alignmentprocedures.moc"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "rework/reworkwindow.h"
#include "rework/shiftcontroller.h"
#include "rework/splitlinecontroller.h"
#include "support/fakereworkhost.h"

namespace {

const QString openingSnapshot =
    QStringLiteral("snapshotStamp Rework Window | before Opening Rework Window");

// A rework window with one x shift panel on Al-1, built on a host that has
// no main window behind it.
struct WindowOnFake
{
    explicit WindowOnFake(FakeReworkHost* host)
    {
        window = new ReworkWindow(host);
        panel = new ShiftController(host, QStringLiteral("Al-1"), QStringLiteral("xAxis"), false);
        window->controllers.append(panel.data());
        auto* layout = new QVBoxLayout;
        layout->addWidget(panel);
        window->setLayout(layout);
    }
    QPointer<ReworkWindow> window;
    QPointer<ShiftController> panel;
};

void enter(ShiftController* panel, const QString& text)
{
    panel->input()->setText(text);
    emit panel->input()->editingFinished();
}

// The calls the host recorded from `from` on.
QStringList callsFrom(const FakeReworkHost& host, int from)
{
    return host.calls.mid(from);
}

} // namespace

// A rework window and its panel work on any ReworkHost: what they ask of the
// main window goes through the host alone.
class TestReworkOnFakeHost : public QObject
{
    Q_OBJECT
private slots:
    void windowOpensOnTheHost();
    void shiftPanelMovesTheHostsCurve_data();
    void shiftPanelMovesTheHostsCurve();
    void windowEndsThroughItsHost_data();
    void windowEndsThroughItsHost();
    void panelLinesAreNoCurves_data();
    void panelLinesAreNoCurves();
    void splitPanelCutsTheHostsCurve_data();
    void splitPanelCutsTheHostsCurve();
};

void TestReworkOnFakeHost::windowOpensOnTheHost()
{
    FakeReworkHost host;
    host.addCurve(QStringLiteral("Al-1"), {10, 15, 20}, {1, 2, 3});
    WindowOnFake open(&host);
    // The stamp names the snapshot taken on opening; the window stands below
    // the main window's top, at 1/1.25 of its height.
    QCOMPARE(host.calls.first(), openingSnapshot);
    QCOMPARE(open.window->undoStamp, 1);
    QCOMPARE(open.window->pos(), QPoint(100, 100 + 480));
    // The panel works on a working copy of Al-1: on the chart, in no curve list.
    QCOMPARE(host.plot()->graphCount(), 2);
    QCOMPARE(host.curves().graphs().size(), 1);
    QCOMPARE(FakeReworkHost::keysOf(host.plot()->graph(1)), (QVector<double>{10, 15, 20}));
    QCOMPARE(open.panel->input()->text(), QStringLiteral("10"));
    QCOMPARE(ReworkWindow::openWindowOf(&host), open.window.data());
    // The history drops its oldest snapshot: the stamps follow it.
    emit host.notices().undoStack_full();
    QCOMPARE(open.window->undoStamp, 0);
    delete open.window;
}

void TestReworkOnFakeHost::shiftPanelMovesTheHostsCurve_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QString>("recorded");

    QTest::newRow("to the right") << QStringLiteral("15") << QVector<double>{15, 20, 25}
                                  << QStringLiteral("shiftGroup Al-1 x -5");
    QTest::newRow("to the left") << QStringLiteral("2.5") << QVector<double>{2.5, 7.5, 12.5}
                                 << QStringLiteral("shiftGroup Al-1 x 7.5");
    // What is no number is read as 0.
    QTest::newRow("no number") << QStringLiteral("ten") << QVector<double>{0, 5, 10}
                               << QStringLiteral("shiftGroup Al-1 x 10");
}

void TestReworkOnFakeHost::shiftPanelMovesTheHostsCurve()
{
    QFETCH(QString, typed);
    QFETCH(QVector<double>, keys);
    QFETCH(QString, recorded);

    FakeReworkHost host;
    QCPGraph* curve = host.addCurve(QStringLiteral("Al-1"), {10, 15, 20}, {1, 2, 3});
    WindowOnFake open(&host);
    const int before = host.calls.size();
    const int snapshotsBefore = host.lastSnapshot;
    enter(open.panel, typed);

    QCOMPARE(FakeReworkHost::keysOf(curve), keys);
    QCOMPARE(callsFrom(host, before).count(recorded), 1);
    // The whole move is one step of the panel: no snapshot of its own, and
    // the history is open again afterwards.
    QCOMPARE(host.lastSnapshot, snapshotsBefore);
    QVERIFY(!host.undo().paused());
    QVERIFY(host.messages().isEmpty());
    delete open.window;
}

void TestReworkOnFakeHost::windowEndsThroughItsHost_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("recorded");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<bool>("closed");

    QTest::newRow("Finished") << QStringLiteral("Finished")
                              << QStringList{QStringLiteral("mergeSplitPieces"),
                                             QStringLiteral("showAll"),
                                             QStringLiteral("setWindowInUse ")}
                              << true << false;
    QTest::newRow("close box") << QStringLiteral("close box")
                               << QStringList{QStringLiteral("reloadChartFrom undo_temp.txt"),
                                              QStringLiteral("showAll")}
                               << false << true;
    // A host that goes takes the window with it, restoring nothing.
    QTest::newRow("host goes") << QStringLiteral("host goes") << QStringList() << false << false;
}

void TestReworkOnFakeHost::windowEndsThroughItsHost()
{
    QFETCH(QString, end);
    QFETCH(QStringList, recorded);
    QFETCH(bool, finished);
    QFETCH(bool, closed);

    auto* host = new FakeReworkHost;
    host->addCurve(QStringLiteral("Al-1"), {10, 15, 20}, {1, 2, 3});
    WindowOnFake open(host);
    QSignalSpy finishedSpy(open.window.data(), &ReworkWindow::rework_finished);
    QSignalSpy closedSpy(open.window.data(), &ReworkWindow::reworkWindow_closed);
    const int before = host->calls.size();

    if (end == QLatin1String("Finished"))
        open.window->finished_and_stop();
    else if (end == QLatin1String("close box"))
        open.window->close();
    else
        delete host;

    if (end != QLatin1String("host goes")) {
        // The panel's own close only redraws; the rest is the window's end.
        QStringList ended = callsFrom(*host, before);
        ended.removeAll(QStringLiteral("redraw"));
        QCOMPARE(ended, recorded);
        QVERIFY(!ReworkWindow::openWindowOf(host));
    }
    QCOMPARE(finishedSpy.count(), finished ? 1 : 0);
    if (finished)
        QCOMPARE(finishedSpy.first().at(0).toInt(), 1);
    QCOMPARE(closedSpy.count(), closed ? 1 : 0);
    QVERIFY(open.window->hasEnded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!open.window);
    QVERIFY(!open.panel);
    if (end != QLatin1String("host goes"))
        delete host;
}

void TestReworkOnFakeHost::panelLinesAreNoCurves_data()
{
    QTest::addColumn<double>("pos");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("in the chart") << 30.0 << true;
    QTest::newRow("at 0") << 0.0 << true;
    // A position below 0 is no line.
    QTest::newRow("below 0") << -1.0 << false;
}

// The line of a panel is drawn on the host's chart through its reference
// lines, and stays out of the curve store; a line given is reused.
void TestReworkOnFakeHost::panelLinesAreNoCurves()
{
    QFETCH(double, pos);
    QFETCH(bool, drawn);

    FakeReworkHost host;
    host.addCurve(QStringLiteral("Al-1"), {10, 15, 20}, {1, 2, 3});
    QCPGraph* line = drawPanelLine(host, nullptr, pos, QStringLiteral("vertical"));
    QCOMPARE(line != nullptr, drawn);
    QCOMPARE(host.plot()->graphCount(), drawn ? 2 : 1);
    QCOMPARE(host.curves().graphs().size(), 1);
    if (!drawn)
        return;
    QCOMPARE(FakeReworkHost::keysOf(line), (QVector<double>{pos, pos}));
    QCOMPARE(drawPanelLine(host, line, pos + 5, QStringLiteral("vertical")), line);
    QCOMPARE(FakeReworkHost::keysOf(line), (QVector<double>{pos + 5, pos + 5}));
    QCOMPARE(host.plot()->graphCount(), 2);
}

void TestReworkOnFakeHost::splitPanelCutsTheHostsCurve_data()
{
    QTest::addColumn<double>("pos");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QVector<double>>("rightKeys");
    QTest::newRow("between two points")
        << 25.0 << QStringList{QStringLiteral("Al-1`L"), QStringLiteral("Al-1`R")}
        << QVector<double>{30, 40, 50};
    QTest::newRow("on a point") << 30.0
                                << QStringList{QStringLiteral("Al-1`L"), QStringLiteral("Al-1`R")}
                                << QVector<double>{30, 40, 50};
    // A line past the curve's end cuts nothing.
    QTest::newRow("past the end") << 60.0 << QStringList{QStringLiteral("Al-1")}
                                  << QVector<double>();
}

// The split of a split-line panel is the split-and-merge service that the
// host hands out: it cuts the host's curve on the host's chart.
void TestReworkOnFakeHost::splitPanelCutsTheHostsCurve()
{
    QFETCH(double, pos);
    QFETCH(QStringList, names);
    QFETCH(QVector<double>, rightKeys);

    FakeReworkHost host;
    QCPGraph* curve = host.addCurve(QStringLiteral("Al-1"), {10, 20, 30, 40, 50}, {1, 2, 3, 4, 5});
    SplitLineController panel(&host, 1, QStringLiteral("Al-1"), QStringLiteral("vertical"));
    panel.setSplitLinePos(pos);
    panel.call_Vorlix_toSplit();

    QCOMPARE(host.curveNames(), names);
    if (rightKeys.isEmpty()) {
        QCOMPARE(FakeReworkHost::keysOf(curve), (QVector<double>{10, 20, 30, 40, 50}));
        return;
    }
    QCOMPARE(FakeReworkHost::keysOf(curve), (QVector<double>{10, 20}));
    QCOMPARE(FakeReworkHost::keysOf(host.curves().find(QStringLiteral("Al-1`R"))), rightKeys);
}

QTEST_MAIN(TestReworkOnFakeHost)
#include "tst_reworkonfakehost.moc"

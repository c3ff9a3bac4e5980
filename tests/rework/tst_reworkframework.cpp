/*
 * Drives rework windows and panels on a full workbench and checks what each way of ending them
 * leaves behind. The tests share one pattern: put known curves on the chart, open a window, which
 * takes a snapshot and keeps its index as undoStamp, change a curve, then end the window and
 * compare signals, curve values and saved text. Undo stamps are indexes into the snapshot history,
 * while the close box goes back to the file undo_temp.txt instead. Ended windows are deleted later
 * rather than at once, so tests hold them in a QPointer and flush the deferred deletes before
 * checking that they are gone.
 */
#include <QApplication>
#include <QBoxLayout>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "rework/anchorsalignreworkwindow.h"
#include "rework/reworkcontroller.h"
#include "rework/reworkwindow.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {

// A window with nothing of its own: the base's Finished, Continue and close box.
class BaseEndsWindow : public ReworkWindow
{
public:
    explicit BaseEndsWindow(ReworkHost* host) : ReworkWindow(host)
    {
        // Fills in both button pointers. Their nullptr initialisers run before the constructor
        // body, so they do not overwrite what is set here.
        QHBoxLayout* ends = makeEndButtons(finishedButton, continueButton);
        setLayoutOverEndButtons(new QVBoxLayout, ends, false);
    }
    void finished_and_continue() override { continueAndEnd(); }

    QPushButton* finishedButton = nullptr;
    QPushButton* continueButton = nullptr;
};

} // namespace

// The rework window and panel bases: the undo stamps and their step down
// when the history drops its oldest snapshot, the three ends (Finished,
// Continue, close box) with their signals, the panel focus and click, the
// window's look and places, and one rework window at a time.
class TestReworkFramework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestReworkFramework() : WorkbenchTest(cEngineer) {}

private slots:
    void stampsFollowAFullHistory();
    void finishedAcceptsAndEmitsTheStamp();
    void finishedWithANegativeStampStillEmitsIt();
    void continueEmitsOnlyDoTheFollowing();
    void closeBoxRestoresUndoTempExactly();
    void closeBoxWithoutUndoTempKeepsTheCurves();
    void vanishedSilentlyNeitherSignalsNorRestores();
    void panelClickReplaysItsStamp();
    void panelClickWithoutAStampOnlyAsksForFocus();
    void focusHighlightsOnePanel();
    void backgroundFollowsTheTheme_data();
    void backgroundFollowsTheTheme();
    void placesOfTheWindow();
    void oneReworkWindowAtATime();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // The name is appended as it stands, so the path has to bring its own separator.
    QString workingFile(const QString& name) const { return wb()->getDummyPath() + name; }
    // A file that cannot be opened gives empty bytes, just as an empty file does, so a test
    // comparing two results should first check that one of them has the expected content.
    QByteArray fileBytes(const QString& name) const
    {
        QFile file(workingFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The caller gets a window without a parent. It goes away through one of its ends followed by
    // the deferred deletes, not through an owner.
    BaseEndsWindow* openWindow() { return new BaseEndsWindow(wb()->reworkHost()); }
    // Both curves have points at 2 and 3, so a cut at 2.5 falls between two points of either one.
    // Si-1's values 10 to 40 are what later checks compare against.
    void twoCurves()
    {
        addCurve(wb(), QStringLiteral("Si-1"), {1, 2, 3, 4}, {10, 20, 30, 40}, Qt::red);
        addCurve(wb(), QStringLiteral("B-1"), {1, 2, 3}, {5, 6, 7}, Qt::blue);
    }
};

void TestReworkFramework::stampsFollowAFullHistory()
{
    twoCurves();
    // Fills the history to its limit of 100 with indexes 0 to 99, so that the next push has to
    // drop the oldest snapshot.
    for (int i = 0; i < 100; ++i)
        wb()->z_stackPush(QString::number(i));
    QCOMPARE(wb()->get_undoStack_Size(), 100);
    ReworkController panel(wb()->reworkHost());
    panel.set_undoStamp(5);
    ReworkController unset(wb()->reworkHost());
    QPointer<ReworkWindow> earlier = openWindow(); // its own push drops snapshot 0
    // The new snapshot takes the last index, 99. The drop moves the panel from 5 to 4, and the
    // unset panel from -100 to -101: negative stamps step down as well.
    QCOMPARE(earlier->undoStamp, 99);
    QCOMPARE(panel.undoStamp, 4);
    QCOMPARE(unset.undoStamp, -101);

    // Every open window and panel steps down with each drop.
    wb()->z_stackPush(QStringLiteral("100"));
    QCOMPARE(earlier->undoStamp, 98);
    QCOMPARE(panel.undoStamp, 3);

    // Two drops have happened by now, one from opening the first window and one from the push. The
    // spy starts after them, so its count of 1 belongs to the next opening alone.
    QSignalSpy full(wb()->workbenchSignals(), &WorkbenchSignals::undoStack_full);
    earlier->vanishedSilently();
    // A test function does not return to the event loop between its steps, so a pending
    // deleteLater has to be delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QPointer<ReworkWindow> window = openWindow();
    QCOMPARE(full.count(), 1);
    // The window opened last is at 99 again, since its snapshot is the newest, while the panel has
    // gone through a third drop, from 3 to 2.
    QCOMPARE(window->undoStamp, 99);
    QCOMPARE(panel.undoStamp, 2);
    QCOMPARE(wb()->get_undoStack_Size(), 100);

    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    window->finished_and_stop();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), 99);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestReworkFramework::finishedAcceptsAndEmitsTheStamp()
{
    twoCurves();
    // Leaves Si-1 in pieces and, below, B-1 hidden and a window name in use, so that Finished has
    // something to merge, show and clear.
    wb()->splitSingleGraph_by_point(wb()->findGraph(QStringLiteral("Si-1")), QCPGraphData(2.5, 0));
    QVERIFY(curveNames(wb()).contains(QStringLiteral("Si-1`R")));
    wb()->setCurveHidden_forGraph(wb()->findGraph(QStringLiteral("B-1")));
    wb()->setReworkWindow_inUse(QStringLiteral("ArrowsAlignReworkWindow"));
    QPointer<BaseEndsWindow> window = openWindow();
    const int stamp = window->undoStamp;
    // A stamp from 0 up names a real snapshot, unlike the -100 of a panel that was given none.
    QVERIFY(stamp >= 0);
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    QSignalSpy closed(window.data(), &ReworkWindow::reworkWindow_closed);
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), stamp);
    QCOMPARE(following.count(), 0);
    QCOMPARE(closed.count(), 0);
    // The filter matches part of a name, so a piece left over, such as Si-1`R, would appear in the
    // list next to Si-1 and fail the comparison.
    QCOMPARE(curveNames(wb()).filter(QStringLiteral("Si-1")), QStringList{"Si-1"});
    QVERIFY(wb()->findGraph(QStringLiteral("B-1"))->visible());
    QCOMPARE(wb()->reworkwindow_inUse_Name, QString());
    // Nothing restores what was accepted, not even a late close.
    window->close();
    QCOMPARE(closed.count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestReworkFramework::finishedWithANegativeStampStillEmitsIt()
{
    twoCurves();
    QPointer<ReworkWindow> window = openWindow();
    // The stamp is passed on as it is: -3 goes out as -3, neither raised to 0 nor holding back the
    // signal.
    window->set_undoStamp(-3);
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    window->finished_and_stop();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), -3);
    closeAndDelete(nullptr);
}

void TestReworkFramework::continueEmitsOnlyDoTheFollowing()
{
    twoCurves();
    QPointer<BaseEndsWindow> window = openWindow();
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    // Replaces the four points with the single value 99, a mark that would vanish if the end
    // restored the chart.
    setGraphData(wb()->findGraph(QStringLiteral("Si-1")), {1}, {99});
    window->continueButton->click();
    window->continueButton->click(); // an ended window does nothing more
    QCOMPARE(following.count(), 1);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Si-1"))), QVector<double>{99});
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

// The chart before Rwk comes back byte for byte in its curve text, split
// pieces included, however the rework changed it.
void TestReworkFramework::closeBoxRestoresUndoTempExactly()
{
    twoCurves();
    addCurve(wb(), QStringLiteral("Al-1"), {0, 10, 20, 30, 40}, {3e4, 5e4, 1e4, 7e4, 2e4},
             QColor(0, 128, 0));
    wb()->splitSingleGraph_by_point(wb()->findGraph(QStringLiteral("Al-1")), QCPGraphData(15, 0));
    wb()->saveCurves(workingFile(QStringLiteral("before.txt")));
    // The same chart is written twice: before.txt stays as the reference, and undo_temp.txt is the
    // copy the close box loads. It has to be written before the edits below.
    wb()->saveCurves(workingFile(QStringLiteral("undo_temp.txt")));
    const QByteArray before = fileBytes(QStringLiteral("before.txt"));
    // Shows that the reference was read and holds the split pieces. Without this, two empty
    // results could compare as equal at the end.
    QVERIFY(before.contains("Al-1`L"));
    QVERIFY(before.contains("Al-1`R"));

    QPointer<ReworkWindow> window = openWindow();
    // The merge comes first because the removal further down looks up Al-1 by its whole name,
    // which the pieces Al-1`L and Al-1`R do not carry.
    wb()->merge_all_spllitedCurves();
    wb()->shiftCurve_in_yAxis(wb()->findGraph(QStringLiteral("Si-1")), 5.0);
    wb()->splitSingleGraph_by_point(wb()->findGraph(QStringLiteral("B-1")), QCPGraphData(2.5, 0));
    wb()->removeGraphFromCustomPlot(wb()->findGraph(QStringLiteral("Al-1")));
    wb()->saveCurves(workingFile(QStringLiteral("edited.txt")));
    // Proves that the edits reach the saved text. Otherwise the final comparison would pass even
    // if closing restored nothing.
    QVERIFY(fileBytes(QStringLiteral("edited.txt")) != before);
    wb()->getCurveInfo(wb()->findGraph(QStringLiteral("Si-1")));
    // The shift by 5.0 divides the values here: Si-1's largest, 40, becomes 40 / 5 = 8.
    QCOMPARE(wb()->ui->lineEdit_curve_max_y->text(), QStringLiteral("8"));

    QSignalSpy closed(window.data(), &ReworkWindow::reworkWindow_closed);
    window->close();
    // The second close finds the window already ended, so the signal count stays at 1.
    window->close();
    QCOMPARE(closed.count(), 1);
    // No figures of the discarded curves stay in the information panel.
    QCOMPARE(wb()->ui->lineEdit_curve_max_y->text(), QStringLiteral("-"));
    wb()->saveCurves(workingFile(QStringLiteral("after.txt")));
    const QByteArray after = fileBytes(QStringLiteral("after.txt"));
    QCOMPARE(after, before);
    QCOMPARE(prompter()->messageCount(), 0);
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestReworkFramework::closeBoxWithoutUndoTempKeepsTheCurves()
{
    twoCurves();
    // With no file to load, closing keeps the edited value 99, yet it still emits its signal and
    // shows the hidden B-1 again.
    QFile::remove(workingFile(QStringLiteral("undo_temp.txt")));
    wb()->setCurveHidden_forGraph(wb()->findGraph(QStringLiteral("B-1")));
    QPointer<ReworkWindow> window = openWindow();
    setGraphData(wb()->findGraph(QStringLiteral("Si-1")), {1}, {99});
    QSignalSpy closed(window.data(), &ReworkWindow::reworkWindow_closed);
    window->close();
    QCOMPARE(closed.count(), 1);
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Si-1"))), QVector<double>{99});
    QVERIFY(wb()->findGraph(QStringLiteral("B-1"))->visible());
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestReworkFramework::vanishedSilentlyNeitherSignalsNorRestores()
{
    twoCurves();
    wb()->saveCurves(workingFile(QStringLiteral("undo_temp.txt")));
    QPointer<ReworkWindow> window = openWindow();
    setGraphData(wb()->findGraph(QStringLiteral("Si-1")), {1}, {99});
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    QSignalSpy closed(window.data(), &ReworkWindow::reworkWindow_closed);
    window->vanishedSilently();
    // Counts cannot be negative, so a sum of 0 means that none of the three signals was emitted.
    QCOMPARE(finished.count() + following.count() + closed.count(), 0);
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Si-1"))), QVector<double>{99});
    // Checked before the deferred delete runs: a window that has ended no longer counts as open,
    // even while its object still exists.
    QVERIFY(!ReworkWindow::openWindowOf(wb()->reworkHost()));
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestReworkFramework::panelClickReplaysItsStamp()
{
    twoCurves();
    const int stamp = wb()->snapshot(QStringLiteral("panel"));
    // The edit comes after the snapshot, so the click has to bring back 10 to 40 from the stamp.
    // The curve is then looked up again by name, which holds even if the replay put a new graph in
    // place of the old one.
    setGraphData(wb()->findGraph(QStringLiteral("Si-1")), {1}, {99});
    ReworkController panel(wb()->reworkHost());
    panel.set_controllerName(QStringLiteral("peak 1"));
    panel.set_undoStamp(stamp);
    QSignalSpy focus(&panel, &ReworkController::getFocus);
    QTest::mouseClick(&panel, Qt::LeftButton);
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Si-1"))), (QVector<double>{10, 20, 30, 40}));
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toString(), QStringLiteral("peak 1"));
}

void TestReworkFramework::panelClickWithoutAStampOnlyAsksForFocus()
{
    twoCurves();
    // A snapshot does exist, so the 99 that survives the click shows that the stamp of -100 is
    // what prevents a replay, not an empty history.
    wb()->z_stackPush(QStringLiteral("one"));
    setGraphData(wb()->findGraph(QStringLiteral("Si-1")), {1}, {99});
    ReworkController panel(wb()->reworkHost());
    QCOMPARE(panel.undoStamp, -100);
    QSignalSpy focus(&panel, &ReworkController::getFocus);
    QTest::mouseClick(&panel, Qt::LeftButton);
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Si-1"))), QVector<double>{99});
    QCOMPARE(focus.count(), 1);
    QCOMPARE(focus.at(0).at(0).toString(), QString());
}

void TestReworkFramework::focusHighlightsOnePanel()
{
    twoCurves();
    QPointer<ReworkWindow> window = openWindow();
    auto* a = new ReworkController(wb()->reworkHost());
    auto* b = new ReworkController(wb()->reworkHost());
    a->set_controllerName(QStringLiteral("a"));
    b->set_controllerName(QStringLiteral("b"));
    // As children of the window, both panels are deleted with it. The controllers list set below
    // is separate and is what the focus call works on.
    a->setParent(window);
    b->setParent(window);
    window->controllers = {a, b};
    window->setFocus_for_reworkController(QStringLiteral("b"));
    QVERIFY(!a->isFocused);
    QVERIFY(b->isFocused);
    // The focused panel gets a half-transparent fill and the other one alpha 0. A name that no
    // panel has takes the focus from both.
    QCOMPARE(b->palette().brush(QPalette::Active, QPalette::Window).color(),
             QColor(119, 136, 153, 100));
    QCOMPARE(a->palette().brush(QPalette::Inactive, QPalette::Window).color().alpha(), 0);
    window->setFocus_for_reworkController(QStringLiteral("nobody"));
    QVERIFY(!a->isFocused);
    QVERIFY(!b->isFocused);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

// Qt Test pairs this with the test of the same name without _data and runs that test once for each
// row.
void TestReworkFramework::backgroundFollowsTheTheme_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

void TestReworkFramework::backgroundFollowsTheTheme()
{
    QFETCH(bool, dark);
    wb()->ui->actionDarkTheme->setChecked(dark);
    // Read after the theme is switched, since the colour depends on it. The window is opened
    // afterwards and takes its colour from the theme then in force.
    const QColor panel = wb()->getPanelBackgroundColor();
    QPointer<ReworkWindow> window = openWindow();
    // In the dark theme the window is 30% brighter than the panel colour, as lighter(130) gives
    // it; in the light theme it is the same.
    const QColor expected = dark ? panel.lighter(130) : panel;
    QCOMPARE(window->palette().brush(QPalette::Active, QPalette::Window).color(), expected);
    QCOMPARE(window->palette().brush(QPalette::Disabled, QPalette::Window).color(), expected);
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestReworkFramework::placesOfTheWindow()
{
    wb()->move(100, 60);
    wb()->resize(1200, 800);
    auto* window = new ReworkWindow(wb()->reworkHost());
    // At the main window's left edge, at 1 / 1.25 of its height.
    QCOMPARE(window->pos(), QPoint(wb()->x(), int(wb()->y() + wb()->height() / 1.25)));
    QCOMPARE(window->size(), QSize(50, 50));
    window->move_to_Vorlix_center();
    // With the main window at (100, 60) and 1200 by 800 in size, this is (100 + 400, 60 + 400) =
    // (500, 460), and the opening place above is (100, 60 + 640) = (100, 700).
    QCOMPARE(window->pos(), QPoint(wb()->x() + wb()->width() / 3, wb()->y() + wb()->height() / 2));
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestReworkFramework::oneReworkWindowAtATime()
{
    twoCurves();
    QVERIFY(!ReworkWindow::openWindowOf(wb()->reworkHost()));
    QPointer<ReworkWindow> window = openWindow();
    QCOMPARE(ReworkWindow::openWindowOf(wb()->reworkHost()), window.data());
    wb()->saveCurves(workingFile(QStringLiteral("undo_temp.txt")));
    const QByteArray saved = fileBytes(QStringLiteral("undo_temp.txt"));
    // Makes the chart differ from the saved file, so a refused call that still wrote undo_temp.txt
    // would show up in the comparison below.
    setGraphData(wb()->findGraph(QStringLiteral("Si-1")), {1}, {99});

    // The chart's anchors align refuses and leaves "undo_temp.txt" alone.
    wb()->legendClickedGraphName = QStringLiteral("Si-1");
    wb()->setCurrentGroupAnchorsAlign();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("Please finish or close the current rework window first\n"
                            "before opening another one."));
    QCOMPARE(fileBytes(QStringLiteral("undo_temp.txt")), saved);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QVERIFY(!qobject_cast<AnchorsAlignReworkWindow*>(widget));

    // Once the window has ended another may open.
    window->close();
    QVERIFY(!ReworkWindow::openWindowOf(wb()->reworkHost()));
    wb()->setCurrentGroupAnchorsAlign();
    // The count is still 1 from the refusal, so the second call went through without a message.
    QCOMPARE(prompter()->messageCount(), 1);
    ReworkWindow* anchors = ReworkWindow::openWindowOf(wb()->reworkHost());
    QVERIFY(qobject_cast<AnchorsAlignReworkWindow*>(anchors));
    anchors->vanishedSilently();
    closeAndDelete(nullptr);
}

// QTEST_MAIN creates the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestReworkFramework)
#include "tst_reworkframework.moc"

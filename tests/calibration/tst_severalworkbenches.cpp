/*
 * Builds three main windows in one process and checks, one subject per data row, that a change
 * made in one does not show up in the others. Each row names a subject, and the test body picks
 * the matching branch, acts on one window and then reads the same state from the other two. Every
 * row gets its own fresh set of windows, so no row depends on another. The working space is the
 * exception to the separation: the three windows are expected to report the same folder.
 */
#include <QtTest>

#include "analysis/analysishost.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "arrows/arrowstore.h"
#include "calibration/fouryuananalysiswindow.h"
#include "plot/graphdata.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// Several main windows in one process, as the TOF-SIMS window embeds them:
// two top-level windows and one living as a child widget of the first.
// Nothing one of them keeps is another's.
class TestSeveralWorkbenches : public QObject
{
    Q_OBJECT

    struct Three
    {
        // Members are built from top to bottom and destroyed in reverse, so the environment stands
        // before the first window is made and outlasts the windows.
        TestEnvironment env;
        TestWorkbench a{cEngineer};
        TestWorkbench b{cEngineer};
        // Must be declared before c, because the initializer of c already passes this pointer on.
        ScriptedPrompter* cPrompter = new ScriptedPrompter;
        // As a child widget of a.window, c is deleted by Qt together with it, which is why nothing
        // here deletes c.
        VorlixWorkbench* c = new VorlixWorkbench(a.window, cEngineer, cPrompter);
    };

private slots:
    void eachKeepsItsOwn_data()
    {
        QTest::addColumn<QString>("subject");
        QTest::newRow("one working space") << "working space";
        QTest::newRow("only the top-level window writes info.txt") << "info.txt";
        QTest::newRow("undo history") << "undo";
        QTest::newRow("prompter") << "prompter";
        QTest::newRow("curves") << "curves";
        QTest::newRow("working copies") << "working copies";
        QTest::newRow("rework window in use") << "rework window";
        QTest::newRow("start and end curve names") << "start end names";
        QTest::newRow("window registry") << "registry";
        QTest::newRow("closing one") << "closing";
    }
    void eachKeepsItsOwn()
    {
        QFETCH(QString, subject);
        Three t;
        VorlixWorkbench* a = t.a.window;
        VorlixWorkbench* b = t.b.window;
        VorlixWorkbench* c = t.c;
        // The curve-name lists begin with the empty choice.
        if (subject == QLatin1String("working space")) {
            QVERIFY(!a->getDummyPath().isEmpty());
            QCOMPARE(b->getDummyPath(), a->getDummyPath());
            QCOMPARE(c->getDummyPath(), a->getDummyPath());
            QVERIFY(!a->getDummyPath().contains(QLatin1String("Instance")));
        } else if (subject == QLatin1String("info.txt")) {
            // The relative path means the process's current folder; a file left there by an
            // earlier run would fail the checks on c.
            QFile::remove(QStringLiteral("info.txt"));
            c->saveInfo();
            QVERIFY(!QFileInfo::exists(QStringLiteral("info.txt")));
            c->openFile(t.env.writeFile(QStringLiteral("x.txt"), "B-1\r\n1\t2\r\n"));
            QVERIFY(!QFileInfo::exists(QStringLiteral("info.txt")));
            // The writing window comes last: once b has made the file, its absence could no longer
            // be checked for c.
            b->saveInfo();
            QVERIFY(QFileInfo::exists(QStringLiteral("info.txt")));
        } else if (subject == QLatin1String("undo")) {
            addCurve(a, QStringLiteral("B-1"), {1, 2}, {3, 4});
            // Taken from b but also compared with c below, so the check relies on both windows
            // starting with an equally long history.
            const int before = b->get_undoStack_Size();
            a->z_stackPush(QStringLiteral("edit"));
            a->z_stackPush(QStringLiteral("edit"));
            QVERIFY(a->get_undoStack_Size() >= 2);
            QCOMPARE(b->get_undoStack_Size(), before);
            QCOMPARE(c->get_undoStack_Size(), before);
        } else if (subject == QLatin1String("prompter")) {
            c->showMsg(QStringLiteral("from c"), QStringLiteral("Warning"));
            QCOMPARE(t.cPrompter->lastMessage().text, QStringLiteral("from c"));
            QCOMPARE(t.a.prompter->messageCount(), 0);
            QCOMPARE(t.b.prompter->messageCount(), 0);
        } else if (subject == QLatin1String("curves")) {
            addCurve(a, QStringLiteral("B-1"), {1, 2}, {3, 4});
            addCurve(c, QStringLiteral("As-1"), {1, 2}, {3, 4});
            QCOMPARE(a->getLegendCurveNames(), (QStringList{"", "B-1"}));
            QCOMPARE(b->getLegendCurveCount(), 0);
            QCOMPARE(c->getLegendCurveNames(), (QStringList{"", "As-1"}));
        } else if (subject == QLatin1String("working copies")) {
            // Both windows get a curve of the same name, so a working copy kept by curve name
            // alone would also turn up in b.
            QCPGraph* curve = addCurve(a, QStringLiteral("B-1"), {1, 2}, {3, 4});
            addCurve(b, QStringLiteral("B-1"), {1, 2}, {3, 4});
            QCPGraph* copy = newWorkingCopy(curve, QStringLiteral("copy"));
            QVERIFY(isWorkingCopy(copy));
            QCOMPARE(workingCopyCount(a->getCustomPlot()), 1);
            // The copy is a graph in the same plot but is not counted as a curve: one curve and
            // one copy here, not two curves.
            QCOMPARE(curveGraphs(a->getCustomPlot()).size(), 1);
            QCOMPARE(curveGraphs(b->getCustomPlot()).size(), 1);
            QCOMPARE(workingCopyCount(b->getCustomPlot()), 0);
            a->getCustomPlot()->removeGraph(copy);
            QCOMPARE(workingCopyCount(a->getCustomPlot()), 0);
        } else if (subject == QLatin1String("rework window")) {
            a->setReworkWindow_inUse(QStringLiteral("TOF_SIMS_AnalysisWindow_inTessaline"));
            // QString() compares equal to any empty string, null or not.
            QCOMPARE(b->reworkwindow_inUse_Name, QString());
            QCOMPARE(c->reworkwindow_inUse_Name, QString());
        } else if (subject == QLatin1String("start end names")) {
            a->arrows()->lastStartCurveName = QStringLiteral("B-1");
            QCOMPARE(b->arrows()->lastStartCurveName, QString());
            QCOMPARE(c->arrows()->lastStartCurveName, QString());
        } else if (subject == QLatin1String("registry")) {
            FourYuanAnalysisWindow* ofA = a->on_actionFour_Yuan_Analysis_triggered();
            FourYuanAnalysisWindow* ofC = c->on_actionFour_Yuan_Analysis_triggered();
            QCOMPARE(a->windows()->open<FourYuanAnalysisWindow>(), ofA);
            QCOMPARE(c->windows()->open<FourYuanAnalysisWindow>(), ofC);
            // A closing window is forgotten by its own main window alone.
            c->analysisHost()->home().openWindows().forgetKindOf(ofC);
            // Only the entry in c may go: a still finds its own window of the same type, and b,
            // which opened none, finds nothing.
            QVERIFY(!c->windows()->open<FourYuanAnalysisWindow>());
            QCOMPARE(a->windows()->open<FourYuanAnalysisWindow>(), ofA);
            QVERIFY(!b->windows()->open<FourYuanAnalysisWindow>());
        } else if (subject == QLatin1String("closing")) {
            addCurve(a, QStringLiteral("B-1"), {1, 2}, {3, 4});
            addCurve(c, QStringLiteral("As-1"), {1, 2}, {3, 4});
            addCurve(b, QStringLiteral("Si-1"), {1, 2}, {3, 4});
            delete t.b.window;
            // Clears the pointer to the deleted window, so that t.b is not left with a dangling
            // one when it is destroyed at the end of the row.
            t.b.window = nullptr;
            QCOMPARE(a->getLegendCurveNames(), (QStringList{"", "B-1"}));
            QCOMPARE(c->getLegendCurveNames(), (QStringList{"", "As-1"}));
            QVERIFY(!a->getDummyPath().isEmpty());
            // The folder is shared by the three windows, so the end of b must not remove it while
            // a and c still use it.
            QVERIFY(QFileInfo(a->getDummyPath()).isDir());
        }
    }
};

// Creates the application object that widgets need before the first of them is built.
QTEST_MAIN(TestSeveralWorkbenches)
#include "tst_severalworkbenches.moc"

/*
 * Checks a workbench window from outside: the title text it builds for each edition, its state
 * before anyone acts on it, and the notices it sends. A test first makes a TestEnvironment and
 * then the window, so the environment outlives the window at the end of the scope. Two tests put a
 * second window beside the first to show that pages and notices belong to one window each. The
 * signature list is compared as text and in order, so renaming, retyping or moving a signal breaks
 * it.
 */
#include <QSignalSpy>
#include <QTest>

#include "app/aboutpage.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/referencelineset.h"
#include "analysis/analysishost.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"

class TestWindowTitle : public QObject
{
    Q_OBJECT
private slots:
    void titleByEdition_data();
    void titleByEdition();
    void windowInfoKeepsBlanks();
    void startValues();
    void instancesOwnTheirPages();
    void signalsConnectBySignatureText();
    void noticesComeFromTheirOwnWindow();
};

// The edition travels as an int and is cast to UserCharacter in the test. The rows differ in more
// than the bracketed word: the customer title has another name and no bracket, and the developer
// title has no blank before its bracket.
void TestWindowTitle::titleByEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("title");
    QTest::newRow("manager") << 0 << "Vorlix v10.6.30 (Manager)";
    QTest::newRow("engineer") << 1 << "Vorlix v10.6.30 (Engineer)";
    QTest::newRow("customer") << 2 << "Tessaline v10.6.30";
    QTest::newRow("developer") << 3 << "Vorlix v10.6.30(Developer)";
}

void TestWindowTitle::titleByEdition()
{
    QFETCH(int, edition);
    QFETCH(QString, title);
    TestEnvironment env;
    TestWorkbench wb(static_cast<UserCharacter>(edition));
    // Only the window title carries the debug suffix. getTitle_byUserCharacter() is compared
    // without it in either build.
    const QString suffix = isReleaseBuild ? QString() : QStringLiteral(" [DEBUG VERSION]");
    QCOMPARE(wb->windowTitle(), title + suffix);
    QCOMPARE(wb->getTitle_byUserCharacter(), title);
}

void TestWindowTitle::windowInfoKeepsBlanks()
{
    TestEnvironment env;
    TestWorkbench wb;
    // The three blanks after the file name must survive, and the title follows them directly.
    // startsWith leaves the end open, where a debug build has its suffix.
    QVERIFY(wb->generateWindowTitle(QStringLiteral("a.txt   "))
                .startsWith(QStringLiteral("a.txt   Tessaline v10.6.30")));
    // 9 is outside the four editions of the title table, and what remains is the bare version text
    // with no name in front.
    wb->userCharacter = static_cast<UserCharacter>(9);
    QCOMPARE(wb->getTitle_byUserCharacter(), QStringLiteral("v10.6.30"));
}

void TestWindowTitle::startValues()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCOMPARE(wb->userCharacter, cCustomer);
    QCOMPARE(wb->versionText, QStringLiteral("v10.6.30"));
    QVERIFY(!wb->isVisible());
    QVERIFY(static_cast<QWidget*>(wb.window)->acceptDrops());
    QCOMPARE(wb->openTimes, 0);
    QCOMPARE(wb->ui->customPlot->graphCount(), 0);
    QVERIFY(!wb->undo.recordingHold());
    QVERIFY(wb->referenceLines()->unRemovableLines().isEmpty());
    QVERIFY(wb->referenceLines()->verticalLines().isEmpty());
    QVERIFY(wb->referenceLines()->horizonLines().isEmpty());
    QVERIFY(wb->referenceLines()->freeLines().isEmpty());
    QVERIFY(!wb->mouseReleaseMsgBox);
    // The about page exists from the start but is hidden. Whether it has ever been shown is a
    // separate flag, checked next.
    QVERIFY(wb->aboutPage && !wb->aboutPage->isVisible());
    QVERIFY(!wb->isAboutPageHasShown());
    QCOMPARE(wb->get_ui_theme(), QStringLiteral("light"));
    QCOMPARE(wb->getAxisFontSizeSetting(), QStringLiteral("small"));
}

void TestWindowTitle::instancesOwnTheirPages()
{
    TestEnvironment env;
    TestWorkbench first;
    // Built on the stack with the first window as its constructor argument. Being declared after
    // first, it is destroyed before it.
    VorlixWorkbench embedded(first.window);
    QVERIFY(embedded.aboutPage);
    QVERIFY(embedded.aboutPage != first->aboutPage);
    QCOMPARE(embedded.windowTitle(), first->windowTitle());
}

void TestWindowTitle::signalsConnectBySignatureText()
{
    // The notices other windows follow are found by their signatures too
    // (spies, the step executor's helpers), so names, types and order are the
    // interface; the main window itself declares none.
    const QStringList expected{
        "vorlixExecute_Done(int,int,QString)",
        "vorlixBefore_Excute(int,int,int)",
        "legendChangedSignal(QStringList)",
        "peakAlign_undoStamp(int,int)",
        "peakSplit_undoStamp(double,int)",
        "peakSplit_got_cutPointIndex(double,int)",
        "renew_SplitLines()",
        "renew_MagnifyValue(int,double)",
        "record_AllCutPointIndex()",
        "undoStack_full()",
        "save_all_actions(QString)",
        "specialReworkWindowCreated(AnalyzeWindow*)",
        "TOF_SIMS_FileOpened(QFileInfo,VorlixWorkbench*)",
        "TOF_SIMS_PeakAssignmentOpened(QJsonArray,VorlixWorkbench*)",
        "arrowCreated_byKeyA()",
        "arrowRewind_byKeyR()",
        "arrowShiftRewind_byKeyShiftR()",
        "openSaveWarningDialogStatus(QString)",
    };
    // Starting at methodOffset() leaves out inherited methods, so QObject's own signals don't
    // appear. moc lists signals in the order of their declaration and normalises the signatures,
    // so a const reference parameter shows as the plain type. A default argument would add a
    // second, shorter entry.
    const auto declaredSignals = [](const QMetaObject& meta) {
        QStringList declared;
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                declared << QString::fromLatin1(meta.method(i).methodSignature());
        return declared;
    };
    QCOMPARE(declaredSignals(WorkbenchSignals::staticMetaObject), expected);
    QCOMPARE(declaredSignals(VorlixWorkbench::staticMetaObject), QStringList());

    TestEnvironment env;
    TestWorkbench wb;
    const QMetaObject* meta = wb->workbenchSignals()->metaObject();
    // indexOfSignal() gives -1 when the text matches no signal. The spy is then invalid, which is
    // what the next check catches.
    QSignalSpy spy(wb->workbenchSignals(),
                   meta->method(meta->indexOfSignal("legendChangedSignal(QStringList)")));
    QVERIFY(spy.isValid());
}

void TestWindowTitle::noticesComeFromTheirOwnWindow()
{
    TestEnvironment env;
    TestWorkbench first;
    VorlixWorkbench second(first.window);
    // Both windows hold a curve of the same name, so the name alone can't tell whose notice was
    // heard.
    addCurve(first.window, "Si-1", {1, 2}, {10, 20});
    addCurve(&second, "Si-1", {1, 2}, {10, 20});
    QList<QStringList> heardFirst;
    int heardSecond = 0;
    QObject::connect(first->workbenchSignals(), &WorkbenchSignals::legendChangedSignal,
                     first.window, [&](QStringList names) { heardFirst << names; });
    QObject::connect(second.workbenchSignals(), &WorkbenchSignals::legendChangedSignal, &second,
                     [&](QStringList) { ++heardSecond; });

    first->duplicate_a_Graph_and_DrawOnCustomplot(QStringLiteral("Si-1"), QColor(0, 0, 0, 255),
                                                  QStringLiteral("Si copy"));
    // One duplication sends one notice, with the copy's name last, and the second window's
    // listener stays at zero.
    QCOMPARE(heardFirst.size(), 1);
    QCOMPARE(heardFirst.first(), (QStringList{"", "Si-1", "Si copy"}));
    QCOMPARE(heardSecond, 0);
    // The analysis windows' host hands out the same notices.
    QSignalSpy status(first->analysisHost()->home().dialogNotices(),
                      &WorkbenchSignals::openSaveWarningDialogStatus);
    // A single request for a file name sends two status notices, heard here through the host
    // rather than through the window.
    first->getFileName_fromUser(QStringLiteral("*.txt"));
    QCOMPARE(status.size(), 2);
}

QTEST_MAIN(TestWindowTitle)
#include "tst_windowtitle.moc"

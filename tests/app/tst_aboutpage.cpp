/*
 * Checks the about page alone and as part of the first start. The first tests build a page
 * directly and look at its text, logo and closing. The start tests create a test environment, then
 * a workbench, and then call showMainWindowAtStart, which shows the page depending on what
 * info.txt recorded. The environment is declared before the workbench, so any info.txt is in place
 * in time and the environment outlives the workbench. The last two tests use real screen positions
 * and window flags to check that the page stays out of the way of the bars and the Open dialog.
 */
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QTest>

#include "analysis/toolwindowplacer.h"
#include "app/aboutpage.h"
#include "app/ui_vorlixworkbench.h"
#include "platform/fonts.h"
#include "platform/workbenchsignals.h"
#include "app/startup.h"
#include "app/vorlixworkbench.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

class TestAboutPage : public QObject
{
    Q_OBJECT
private slots:
    void releaseNotes_data();
    void releaseNotes();
    void contents();
    void closeAndShowAgain();
    void fontsRegister();
    void firstStart_data();
    void firstStart();
    void firstStartLeavesTheBarsFree();
    void firstStartPageStepsBelowTheOpenDialog();
};

void TestAboutPage::releaseNotes_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("notes");
    // Two zero-width spaces stand before "in the text file". They are invisible on screen but
    // belong to the expected text, and the comparison fails without them.
    const QString revised = QStringLiteral("[Revised] Change the saved values \u200B\u200B"
                                           "in the text file to use 15 significant digits.\n");
    const QString longHeader = QString(51, QLatin1Char('_')) + "[Released Notes]_\n";
    // Edition 2 gets a shorter rule, 44 underscores against 51, and no list of changes.
    QTest::newRow("customer: header only")
        << 2 << QString(44, QLatin1Char('_')) + "[Released Notes]_\n";
    QTest::newRow("manager") << 0 << longHeader + revised;
    QTest::newRow("engineer") << 1 << longHeader + revised;
    QTest::newRow("developer") << 3 << longHeader + revised;
}

void TestAboutPage::releaseNotes()
{
    QFETCH(int, edition);
    // QTEST fetches the "notes" column itself, so it needs no QFETCH.
    QTEST(AboutPage::releaseNotes(edition), "notes");
}

// The logo's expected size comes from cropping and then scaling: 60 % of 400 is 240, and 160 * 200
// / 240 = 133.3, which gives 133.
void TestAboutPage::contents()
{
    AboutPage page;
    QCOMPARE(page.windowTitle(), applicationTitle);
    QVERIFY(page.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!page.isVisible());
    QCOMPARE(page.companyLabel->text(), QStringLiteral("Norquil"));
    QCOMPARE(page.titleLabel->text(), applicationTitle + QStringLiteral(" v10.6.30"));
    // Compared with the function's result for the edition being built, so the check holds
    // whichever edition that is.
    QCOMPARE(page.releaseNotesLabel->text(), AboutPage::releaseNotes(buildUserCharacter));
    QCOMPARE(page.closeButton->text(), QStringLiteral("Close"));
    // The left 60 % of the 400 x 160 logo, scaled to 200 pixels wide.
    QCOMPARE(page.logoLabel->pixmap(Qt::ReturnByValue).size(), QSize(200, 133));
}

// The page lives on the stack, so its close button may only hide it. A page that deleted itself on
// closing could not be shown again and would be destroyed twice.
void TestAboutPage::closeAndShowAgain()
{
    AboutPage page;
    page.show();
    QVERIFY(page.isVisible());
    QTest::mouseClick(page.closeButton, Qt::LeftButton);
    QVERIFY(!page.isVisible());
    page.show();
    QVERIFY(page.isVisible());
    QCOMPARE(page.titleLabel->text(), applicationTitle + QStringLiteral(" v10.6.30"));
}

void TestAboutPage::fontsRegister()
{
    // Called twice on purpose: a repeated call must leave the families available.
    loadCustomFonts();
    loadCustomFonts();
    const QStringList families = QFontDatabase().families();
    QVERIFY(families.contains(QStringLiteral("Roboto Condensed")));
    QVERIFY(families.contains(QStringLiteral("Lato")));
    QVERIFY(families.contains(QStringLiteral("Open Sans")));
}

void TestAboutPage::firstStart_data()
{
    QTest::addColumn<QByteArray>("infoFile"); // empty: no file
    QTest::addColumn<bool>("pageShown");
    // A missing file counts as never shown.
    QTest::newRow("no info.txt") << QByteArray() << true;
    QTest::newRow("never shown") << QByteArray("Window Info:\r\naboutPageHasShown:0\r\n") << true;
    QTest::newRow("shown before") << QByteArray("Window Info:\r\naboutPageHasShown:1\r\n") << false;
}

void TestAboutPage::firstStart()
{
    QFETCH(QByteArray, infoFile);
    QFETCH(bool, pageShown);
    TestEnvironment env;
    // Written before the workbench is created, so that the start finds it. An empty array writes
    // no file at all.
    if (!infoFile.isEmpty())
        env.writeFile(QStringLiteral("info.txt"), infoFile);
    TestWorkbench wb;
    showMainWindowAtStart(*wb.window);
    QVERIFY(wb->isVisible());
    QCOMPARE(wb->aboutPage->isVisible(), pageShown);
    // Shown now or before: the next save records it.
    QVERIFY(wb->isAboutPageHasShown());
}

// The about page of the first start covers none of the main window's bars:
// the tool bar's TOF-SIMS button stays free.
void TestAboutPage::firstStartLeavesTheBarsFree()
{
    TestEnvironment env;
    TestWorkbench wb;
    showMainWindowAtStart(*wb.window);
    QVERIFY(wb->aboutPage->isVisible());
    // Both this value and frameGeometry are in screen coordinates, so they can be compared
    // directly. The check below it makes sure that the bars end below the top of the main window's
    // contents.
    const int barsBottom = ToolWindowPlacer::barsBottom(wb.window);
    QVERIFY(barsBottom > wb->mapToGlobal(QPoint(0, 0)).y());
    QVERIFY2(wb->aboutPage->frameGeometry().top() > barsBottom,
             qPrintable(QString::number(wb->aboutPage->frameGeometry().top())));
    QWidget* button = wb->ui->mainToolBar->widgetForAction(wb->tofSimsToolBarAction);
    QVERIFY(button);
    // The button's own position is relative to the tool bar, so it is mapped to the screen before
    // it is compared with the page.
    const QRect buttonOnScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
    QVERIFY(!wb->aboutPage->frameGeometry().intersects(buttonOnScreen));
    QVERIFY(wb->aboutPage->screen()->availableGeometry().contains(wb->aboutPage->frameGeometry()));
}

// The about page of the first start does not cover the Open dialog the user
// opens next: it steps below it while it is open, as the tool windows do,
// and is back on top, where it was, after it.
void TestAboutPage::firstStartPageStepsBelowTheOpenDialog()
{
    TestEnvironment env;
    TestWorkbench wb;
    showMainWindowAtStart(*wb.window);
    AboutPage* page = wb->aboutPage;
    QVERIFY(page->isVisible());
    const QPoint at = page->pos();
    // Both start out as values that fail the checks below, so the test cannot pass if the
    // "Opening" status never arrives.
    Qt::WindowFlags during;
    bool shownDuring = false;
    // The flags are recorded inside the signal because they are back to normal by the time
    // on_actionOpen_triggered returns.
    QObject::connect(wb->workbenchSignals(), &WorkbenchSignals::openSaveWarningDialogStatus, page,
                     [&](const QString& status) {
                         if (status == QLatin1String("Opening")) {
                             during = page->windowFlags();
                             shownDuring = page->isVisible();
                         }
                     });
    wb->on_actionOpen_triggered();
    QCOMPARE(wb.prompter->callsOf(QStringLiteral("openFiles")).size(), 1);
    QVERIFY(during.testFlag(Qt::WindowStaysOnBottomHint));
    QVERIFY(!during.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(shownDuring);
    // The two hints have to be exchanged, not added up, so both are checked while the dialog is
    // open and again afterwards.
    QVERIFY(page->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!page->windowFlags().testFlag(Qt::WindowStaysOnBottomHint));
    // Qt hides a widget when its window flags change, so the page must be shown again after the
    // switch, and at its old position.
    QVERIFY(page->isVisible());
    QCOMPARE(page->pos(), at);
}

QTEST_MAIN(TestAboutPage)
#include "tst_aboutpage.moc"

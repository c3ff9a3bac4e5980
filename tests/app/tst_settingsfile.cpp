/*
 * Pins the format of info.txt, where the window keeps its settings, in both directions: the bytes
 * that saveInfo() writes and what readInfo() does with each key. The cases share the environment
 * and window held by the WorkbenchTest base, m_env and m_wb. readFile() puts bytes in place and
 * has the window read them, while savedBytes() has the window save and returns the result, so a
 * whole state can be compared as text. Several expectations count from the starting state, such as
 * a light theme and a visible legend.
 */
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

#include "app/aboutpage.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartlook.h"
#include "plot/tessalineplot.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"
#include "support/workbenchtest.h"

class TestSettingsFile : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void writesEveryLineWithCrLf();
    void readApplies_data();
    void readApplies();
    void aboutPageFlag_data();
    void aboutPageFlag();
    void axisFontSize_data();
    void axisFontSize();
    void theme_data();
    void theme();
    void highlightColour();
    void rangesGoThroughTheirLineEdits();
    void windowGeometry();
    void headerOnlyOrMissingChangesNothing_data();
    void headerOnlyOrMissingChangesNothing();
    void gridCheckBoxes();
    void roundTrip();
    void unwritableFileIsLeftAlone();
    void unchangedSettingsStayInTheirFile();

private:
    // Looked up through m_wb on each call, so it stays right after roundTrip() replaces the
    // workbench. A window pointer kept across that step would dangle.
    VorlixWorkbench* wb() const { return m_wb->window; }
    QByteArray savedBytes() const;
    void readFile(const QByteArray& bytes) const;
};

// Saves first and then reads the file as raw bytes, without text mode, so the CR LF line ends
// survive for comparison. A file that cannot be opened gives an empty array, the same as an empty
// file.
QByteArray TestSettingsFile::savedBytes() const
{
    wb()->saveInfo();
    QFile file(m_env->filePath(QStringLiteral("info.txt")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file but not the window's state: settings whose keys are absent from the
// bytes stay as they were.
void TestSettingsFile::readFile(const QByteArray& bytes) const
{
    m_env->writeFile(QStringLiteral("info.txt"), bytes);
    wb()->readInfo();
}

void TestSettingsFile::writesEveryLineWithCrLf()
{
    // The two grid lines are taken from the check boxes as they stand, so this case pins how their
    // state is written and not which state the window starts with.
    const auto box = [](const QCheckBox* checkBox) {
        return QByteArray(checkBox->isChecked() ? "1" : "0");
    };
    // In the bracketed groups the first three digits are X, Y and Y2, as the rows of
    // readApplies_data() show. Because the complete file is compared, a changed order, an added
    // key or a bare LF fails here.
    const QByteArray expected = "Window Info:\r\n"
                                "ui_theme:light\r\n"
                                "aboutPageHasShown:0\r\n"
                                "isLegendVisible:1\r\n"
                                "isGridLineVisible:" +
                                box(wb()->ui->checkBox_GridLine) +
                                "\r\n"
                                "isSubGridLineVisible:" +
                                box(wb()->ui->checkBox_SubGridLine) +
                                "\r\n"
                                "AxisLabelSetting:[1111]\r\n"
                                "TickLabelSetting:[1111]\r\n"
                                "TicksSetting:[1111]\r\n"
                                "SubTicksSetting:[1111]\r\n"
                                "AxisFontSizeSetting:small\r\n"
                                "LoadLabelOption_AlwaysAsk:0\r\n"
                                "LoadLabelOption_Upper0_75:0\r\n"
                                "LoadLabelOption_Medium0_5:0\r\n"
                                "LoadLabelOption_Low0_25:0\r\n"
                                "LoadLabelOption_DoNotLoad:0\r\n";
    QCOMPARE(savedBytes(), expected);
}

void TestSettingsFile::readApplies_data()
{
    QTest::addColumn<QByteArray>("file");
    // object name = expected check state, for each action the case is about
    QTest::addColumn<QStringList>("states");
    // The digits 1, 0, 1 switch X on, Y off and Y2 on. Files with three digits are accepted
    // although saving writes four.
    QTest::newRow("three digits") << QByteArray("Window Info:\r\nAxisLabelSetting:[101]\r\n")
                                  << QStringList{"actionX_Axis_Label=1", "actionY_Axis_Label=0",
                                                 "actionY2_Axis_Label=1"};
    QTest::newRow("without brackets")
        << QByteArray("Window Info:\r\nAxisLabelSetting:101\r\n")
        << QStringList{"actionX_Axis_Label=1", "actionY_Axis_Label=0", "actionY2_Axis_Label=1"};
    // Only X has a digit. Y and Y2 are switched off by the missing ones, although both are on at
    // the start.
    QTest::newRow("short value counts missing as 0")
        << QByteArray("TickLabelSetting:[1]\r\n")
        << QStringList{"actionX_Tick_Label=1", "actionY_Tick_Label=0", "actionY2_Tick_Label=0"};
    QTest::newRow("ticks and sub ticks")
        << QByteArray("TicksSetting:[010]\r\nSubTicksSetting:[001]\r\n")
        << QStringList{"actionX_Axis_Ticks=0",    "actionY_Axis_Ticks=1",
                       "actionY2_Axis_Ticks=0",   "actionX_Axis_SubTicks=0",
                       "actionY_Axis_SubTicks=0", "actionY2_Axis_SubTicks=1"};
    // The value ends at the next colon, so [001] is applied. Had the last part been taken, all
    // three actions would be on.
    QTest::newRow("text after a second colon is no value")
        << QByteArray("AxisLabelSetting:[001]:[111]\r\n")
        << QStringList{"actionX_Axis_Label=0", "actionY_Axis_Label=0", "actionY2_Axis_Label=1"};
    QTest::newRow("legend off") << QByteArray("isLegendVisible:0\r\n")
                                << QStringList{"actionLegend=0"};
    // The legend starts visible, so this row shows that an unreadable value switches it off and is
    // not skipped.
    QTest::newRow("not 1 counts as 0")
        << QByteArray("isLegendVisible:yes\r\n") << QStringList{"actionLegend=0"};
    QTest::newRow("later line wins") << QByteArray("isLegendVisible:0\r\nisLegendVisible:1\r\n")
                                     << QStringList{"actionLegend=1"};
    // The key does not match, so the legend keeps its starting state, which is on.
    QTest::newRow("keys are case-sensitive")
        << QByteArray("islegendvisible:0\r\n") << QStringList{"actionLegend=1"};
    QTest::newRow("LF line ends") << QByteArray("Window Info:\nisLegendVisible:0\n")
                                  << QStringList{"actionLegend=0"};
    QTest::newRow("empty lines skipped")
        << QByteArray("\r\n\r\nisLegendVisible:0\r\n\r\n") << QStringList{"actionLegend=0"};
    QTest::newRow("label options")
        << QByteArray("LoadLabelOption_AlwaysAsk:0\r\nLoadLabelOption_Upper0_75:0\r\n"
                      "LoadLabelOption_Medium0_5:1\r\nLoadLabelOption_Low0_25:0\r\n"
                      "LoadLabelOption_DoNotLoad:0\r\n")
        << QStringList{"actionAlways_Ask=0", "actionUpper_0_75=0", "actionMedium_0_5=1",
                       "actionLow_0_25=0", "actionDo_Not_Load_Label=0"};
    // Any nonzero integer counts as on, so 2 checks the action. Text that is no number converts to
    // 0 and leaves its action off.
    QTest::newRow("log modes read as integers")
        << QByteArray("actionX_axis_log_mode:2\r\nactionY_axis_log_mode:0\r\n"
                      "actionY2_axis_log_mode:abc\r\n")
        << QStringList{"actionX_axis_log_mode=1", "actionY_axis_log_mode=0",
                       "actionY2_axis_log_mode=0"};
}

void TestSettingsFile::readApplies()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, states);
    readFile(file);
    // Each entry is cut at its equals sign: the left part is the object name of an action and the
    // last character the expected state. The lookup is checked before use, so a renamed action
    // fails with its name instead of crashing.
    for (const QString& state : states) {
        const QString name = state.section(QLatin1Char('='), 0, 0);
        auto* action = wb()->findChild<QAction*>(name);
        QVERIFY2(action, qPrintable(name));
        QVERIFY2(action->isChecked() == state.endsWith(QLatin1Char('1')), qPrintable(state));
    }
}

void TestSettingsFile::aboutPageFlag_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("shown");
    QTest::newRow("1") << QByteArray("1") << true;
    QTest::newRow("0") << QByteArray("0") << false;
    // The value is read as an integer and anything but 0 counts as shown. "yes" does not convert,
    // gives 0 and so counts as not shown.
    QTest::newRow("other integer") << QByteArray("2") << true;
    QTest::newRow("no integer") << QByteArray("yes") << false;
}

void TestSettingsFile::aboutPageFlag()
{
    QFETCH(QByteArray, value);
    readFile("Window Info:\r\naboutPageHasShown:" + value + "\r\n");
    QTEST(wb()->isAboutPageHasShown(), "shown");
}

void TestSettingsFile::axisFontSize_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("small");
    QTest::newRow("small") << QByteArray("small") << true;
    // Anything other than the exact word small selects the big size, so "Small" runs the big
    // action once and the small one not at all.
    QTest::newRow("case-sensitive") << QByteArray("Small") << false;
    QTest::newRow("big") << QByteArray("big") << false;
}

void TestSettingsFile::axisFontSize()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, small);
    // The spies must exist before the file is read, because they count only what is emitted after
    // their creation. They watch triggered, so the setting has to run the menu action and not
    // merely change a check mark.
    QSignalSpy smallSpy(wb()->ui->actionAxisSize_Small, &QAction::triggered);
    QSignalSpy bigSpy(wb()->ui->actionAxisSize_Big, &QAction::triggered);
    readFile("AxisFontSizeSetting:" + value + "\r\n");
    QCOMPARE(smallSpy.count(), small ? 1 : 0);
    QCOMPARE(bigSpy.count(), small ? 0 : 1);
}

void TestSettingsFile::theme_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("toggles");
    QTest::newRow("dark") << QByteArray("dark") << true << 1;
    // The toggles column counts real changes from the light start. A theme that is already active
    // must not run the switch again.
    QTest::newRow("light on light runs nothing") << QByteArray("light") << false << 0;
    QTest::newRow("unknown name is ignored") << QByteArray("Dark") << false << 0;
}

void TestSettingsFile::theme()
{
    QFETCH(QByteArray, value);
    // toggled is emitted only when the check state changes, which is what separates a theme that
    // was applied from one that was already there.
    QSignalSpy toggled(wb()->ui->actionDarkTheme, &QAction::toggled);
    readFile("ui_theme:" + value + "\r\n");
    QTEST(wb()->ui->actionDarkTheme->isChecked(), "dark");
    QTEST(int(toggled.count()), "toggles");
    // An unknown name leaves a dark window dark.
    readFile("ui_theme:blue\r\n");
    QTEST(wb()->ui->actionDarkTheme->isChecked(), "dark");
}

void TestSettingsFile::highlightColour()
{
    // The key is matched exactly as it is spelt here, and #00ff00 must arrive as red 0, green 255
    // and blue 0.
    readFile("hightlight_color:#00ff00\r\n");
    QCOMPARE(wb()->chartLook().state().highLight.color(), QColor(0, 255, 0));
    // The key is read only: the next save leaves it out.
    QVERIFY(!savedBytes().contains("hightlight_color"));
}

void TestSettingsFile::rangesGoThroughTheirLineEdits()
{
    // Both the text fields and the axis are compared: a value shown in its field but not passed on
    // would leave the axis at its old range.
    readFile("lineEdit_Xaxis_min:100\r\nlineEdit_Xaxis_max:800\r\n");
    QCOMPARE(wb()->ui->lineEdit_Xaxis_min->text(), QStringLiteral("100"));
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(), QStringLiteral("800"));
    QCOMPARE(wb()->ui->customPlot->xAxis->range(), QCPRange(100, 800));
}

void TestSettingsFile::windowGeometry()
{
    // Four separate keys make up one size and one position. All four numbers differ, so a swapped
    // pair would show.
    readFile("windowSize_x:1500\r\nwindowSize_y:900\r\nwindowPos_x:30\r\nwindowPos_y:40\r\n");
    QCOMPARE(wb()->size(), QSize(1500, 900));
    QCOMPARE(wb()->pos(), QPoint(30, 40));
}

void TestSettingsFile::headerOnlyOrMissingChangesNothing_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no file at all
    QTest::newRow("header only") << QByteArray("Window Info:\r\n");
    QTest::newRow("missing") << QByteArray();
    // The last line has an empty key before its colon. It must be passed over like the unknown key
    // colour.
    QTest::newRow("unknown keys") << QByteArray("Window Info:\r\ncolour:red\r\n:1\r\n");
}

void TestSettingsFile::headerOnlyOrMissingChangesNothing()
{
    QFETCH(QByteArray, file);
    const QByteArray before = savedBytes();
    // savedBytes() has just written this file. Unless it is removed, the "missing" row would read
    // those settings back and prove nothing.
    QFile::remove(m_env->filePath(QStringLiteral("info.txt")));
    if (!file.isEmpty())
        m_env->writeFile(QStringLiteral("info.txt"), file);
    wb()->readInfo();
    // Saving once more turns the window's state into text, so any setting that moved while reading
    // shows up as a difference.
    QCOMPARE(savedBytes(), before);
}

void TestSettingsFile::gridCheckBoxes()
{
    // The two boxes get opposite values, so mixing up their keys would fail.
    readFile("isGridLineVisible:0\r\nisSubGridLineVisible:1\r\n");
    QVERIFY(!wb()->ui->checkBox_GridLine->isChecked());
    QVERIFY(wb()->ui->checkBox_SubGridLine->isChecked());
    const QByteArray saved = savedBytes();
    QVERIFY(saved.contains("isGridLineVisible:0\r\nisSubGridLineVisible:1\r\n"));
}

void TestSettingsFile::roundTrip()
{
    // Each bracketed group loses a digit and one label option is set, so the file differs from the
    // defaults in several kinds of line. Reading back defaults could not pass.
    wb()->ui->actionLegend->setChecked(false);
    wb()->ui->actionY_Axis_Label->setChecked(false);
    wb()->ui->actionX_Tick_Label->setChecked(false);
    wb()->ui->actionY2_Axis_Ticks->setChecked(false);
    wb()->ui->actionY_Axis_SubTicks->setChecked(false);
    wb()->ui->actionLow_0_25->setChecked(true);
    // Showing the page is what sets the flag that is saved as aboutPageHasShown; closing it does
    // not take the flag back.
    wb()->showAboutPage();
    wb()->aboutPage->close();
    const QByteArray written = savedBytes();
    QVERIFY(written.contains("aboutPageHasShown:1\r\n"));
    // Y is the second of the digits, so switching it off turns 1111 into 1011.
    QVERIFY(written.contains("AxisLabelSetting:[1011]\r\n"));

    // A later start reads back exactly what was written.
    m_wb.reset(new TestWorkbench);
    // No readInfo() is called here: the new window has read info.txt while it was being built. The
    // old one is destroyed after that, because the argument of reset() is evaluated first.
    QVERIFY(wb()->isAboutPageHasShown());
    QVERIFY(!wb()->ui->actionLegend->isChecked());
    QVERIFY(wb()->ui->actionLow_0_25->isChecked());
    QCOMPARE(savedBytes(), written);
}

void TestSettingsFile::unwritableFileIsLeftAlone()
{
    // A folder in the way of the file: nothing is written and nothing is shown.
    QDir(m_env->path()).mkdir(QStringLiteral("info.txt"));
    wb()->saveInfo();
    QVERIFY(QFileInfo(m_env->filePath(QStringLiteral("info.txt"))).isDir());
    // calls records what the user would have been shown, so an empty list means that the failed
    // save stays silent.
    QCOMPARE(m_wb->prompter->calls.size(), 0);
}

// Every open saves the settings; the same settings leave the file that holds
// them as it is (no new file to wait for the disk with), new ones replace it.
void TestSettingsFile::unchangedSettingsStayInTheirFile()
{
    // stat() takes bytes, so the path is converted to the encoding the system uses for file names.
    const QByteArray path = QFile::encodeName(m_env->filePath(QStringLiteral("info.txt")));
    // Returns the inode number, which stays the same when a file is left alone and changes when
    // another file takes its place. It gives -1 when the file cannot be examined.
    const auto fileId = [&path] {
        struct stat status;
        return ::stat(path.constData(), &status) == 0 ? qint64(status.st_ino) : qint64(-1);
    };
    const QByteArray first = savedBytes();
    const qint64 id = fileId();
    // Without this check two failed lookups would both give -1 and compare as equal below.
    QVERIFY(id >= 0);
    QCOMPARE(savedBytes(), first);
    QCOMPARE(fileId(), id);

    // trigger() flips the checkable action as a click would, which gives the next save different
    // bytes to write.
    wb()->ui->actionLegend->trigger();
    const QByteArray changed = savedBytes();
    QVERIFY(changed.contains("isLegendVisible:0\r\n"));
    QVERIFY(fileId() != id);
}

QTEST_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"

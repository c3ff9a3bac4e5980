/*
 * Runs the open action in a complete main window, from the file dialog or a drop down to the
 * curves, axes, titles and messages that result. Most tests write a small file or take a fixture,
 * script the dialog's answer through the prompter, open the file and then compare the window's
 * state with expected text. Save tests write with one window and read with a second, so nothing
 * can survive except through the file. The edition given to the window matters: a customer window
 * numbers the opened curves, while an engineer window keeps their names.
 */
#include <QJsonArray>
#include <QJsonObject>
#include <QMimeData>
#include <QTest>

#include "analysis/offsetcurvemanager.h"
#include "analysis/windowregistry.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "chart/curveattributestore.h"
#include "files/analysiswindowlist.h"
#include "files/curvetags.h"
#include "files/curvetextfile.h"
#include "files/datafilecipher.h"
#include "files/openedfile.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
// Builds the smallest table that loads: a header and the points 1:10 and 2:20, which keysOf()
// shows as "1:10 2:20". Tags for the curve go into the x cell, so a caller's tags must begin with
// that "x".
QByteArray oneCurve(const char* name, const char* tags = "x")
{
    return QByteArray(tags) + "\t" + name + "\t\r\n1 \t10 \t\r\n2 \t20 \t\r\n";
}


// Lists the points as "key:value" in ascending key order. QString::number keeps six significant
// digits, so keys or values that differ only beyond those compare as equal.
QString keysOf(QCPGraph* graph)
{
    QStringList keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys << QString::number(it->key) + QLatin1Char(':') + QString::number(it->value);
    return keys.join(QLatin1Char(' '));
}

// The data folder is a string literal set by the build and joined to the slash at compile time.
QString fixture(const char* name)
{
    return QStringLiteral(TESSALINE_TEST_DATA "/") + QLatin1String(name);
}
} // namespace

// Each test makes its own environment and window. The environment is declared first, so the folder
// with the files is still there when the window is destroyed.
class TestOpenAction : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in this order and pairs a test with the _data slot of the
    // same name; a test with such a slot runs once per row.
    void cancelledDialogOpensNothing();
    void filesOpenInDialogOrderWithDashIds();
    void fileLabel();
    void dispatchBySuffixAndFirstLine_data();
    void dispatchBySuffixAndFirstLine();
    void fileThatCannotOpen();
    void workingSpacePathIsNotRemembered();
    void pathHelpers_data();
    void pathHelpers();
    void dropLimit();
    void customerDropRefusesOtherKinds();
    void edgeFilesLeaveTheChart_data();
    void edgeFilesLeaveTheChart();
    void tagsAreApplied();
    void unitsAndRanges_data();
    void unitsAndRanges();
    void unitsConvertedIntoAFilledChart();
    void unknownXUnitIsNamedOnOpen_data();
    void unknownXUnitIsNamedOnOpen();
    void automaticRangeOnceIntoAnEmptyChart_data();
    void automaticRangeOnceIntoAnEmptyChart();
    void locksAndLoadUnit();
    void writtenFileReadsBack();
    void writeFailureIsReported();
    void eachFileReadAndDecryptedOnce_data();
    void eachFileReadAndDecryptedOnce();
    void titleOnlyAfterSomethingLoaded();
    void loneCarriageReturnsEndLines();
    void unreadableProjectsAreReported_data();
    void unreadableProjectsAreReported();
    void sameNameColumnsAndTheColumnBound();
    void penWidthFromAFileIsClamped();
    void stateTagsInAnyColumn_data();
    void stateTagsInAnyColumn();
    void thirdAxisCurveSavedAsTextReopens();
    void groupIdsSurviveATextSave_data();
    void groupIdsSurviveATextSave();
    void reopenedResultGroupsSelectApart();
    void manySameNameColumnsMakeOneThemePass();
    void listOfThousandsOfWindowsOpensItsLimit_data();
    void listOfThousandsOfWindowsOpensItsLimit();
};

// The prompter has no answer queued, which stands for a cancelled dialog. The remembered folder
// must stay, and the dialog offers the customer edition nothing but *.tsl.
void TestOpenAction::cancelledDialogOpensNothing()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    wb->saveFilePath = QStringLiteral("/before/");
    wb->on_actionOpen_triggered();
    const auto dialogs = wb.prompter->callsOf(QStringLiteral("openFiles"));
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].title, QStringLiteral("Select one or more files to open"));
    QCOMPARE(dialogs[0].text, QStringLiteral("Data Files (*.tsl)"));
    QCOMPARE(wb->saveFilePath, QStringLiteral("/before/"));
    QCOMPARE(wb->getLegendCurveCount(), 0);
    // The file info.txt stands in the test folder even though the dialog was cancelled.
    QVERIFY(QFile::exists(env.filePath(QStringLiteral("info.txt"))));
}

// The suffix is the running number of the open, not a count per name: the second Si comes from the
// third file and becomes Si-3.
void TestOpenAction::filesOpenInDialogOrderWithDashIds()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    wb.prompter->answerFiles({env.writeFile("a.txt", oneCurve("Si")), env.writeFile("b.txt", oneCurve("B")),
                              env.writeFile("c.txt", oneCurve("Si"))});
    wb->on_actionOpen_triggered();
    QCOMPARE(curveNames(wb.window), (QStringList{"Si-1", "B-2", "Si-3"}));
    QCOMPARE(wb->openTimes, 3);
    QCOMPARE(wb->saveFilePath, env.path() + QLatin1Char('/'));
    QCOMPARE(wb.prompter->messageCount(), 0);
}

// The label is cut at the first dot and takes the open counter and the last suffix: run.a.txt with
// the counter at 3 gives run-3.txt, without the "a".
void TestOpenAction::fileLabel()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    wb->openTimes = 3;
    QCOMPARE(wb->openedFileLabel(QStringLiteral("run.a.txt")), QStringLiteral("run-3.txt"));
}

// Nearly all rows use the same valid curve text, so a different outcome comes from the file name;
// the rows with their own content test the first line.
void TestOpenAction::dispatchBySuffixAndFirstLine_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("counted");    // text-path opens of the customer counter
    QTest::addColumn<int>("titled");     // the window title names the file (-1: the reader decides)
    QTest::addColumn<int>("curves");     // -1: the format's own reader decides
    QTest::newRow("curve text") << "run.txt" << oneCurve("Si") << 1 << 1 << 1;
    // Only the end of the name counts: ".json" in the middle leaves this a text file.
    QTest::newRow("json inside a text name") << "report.json.txt" << oneCurve("Si") << 1 << 1 << 1;
    // The match for json is case-sensitive, unlike the one for tsl below, so this name falls
    // through to the text reader and its curve loads.
    QTest::newRow("mixed-case suffix is text") << "notes.Json" << oneCurve("Si") << 1 << 1 << 1;
    // The content is plain curve text, which the project reader cannot use: no curve, no new
    // title, and no step of the counter.
    QTest::newRow("json") << "p.json" << oneCurve("Si") << 0 << 0 << 0;
    QTest::newRow("vlx") << "p.vlx" << oneCurve("Si") << 0 << 0 << 0;
    QTest::newRow("xlsx") << "book.xlsx" << oneCurve("Si") << 0 << 0 << -1;
    QTest::newRow("tsl in any case is encrypted") << "curve.TSL2" << oneCurve("Si") << 1 << -1 << -1;
    // Leading blanks and runs of blanks in the first line do not hide the auto-process mark.
    QTest::newRow("auto-process file with extra blanks")
        << "steps.txt" << QByteArray("  auto-process   file \r\n1\t2\r\n") << 1 << 0 << 0;
    QTest::newRow("colour style") << "c.txt" << QByteArray("Vorlix color style 1\r\nTheme dark\r\n") << 1
                                  << 0 << 0;
    QTest::newRow("spectrum by file name") << "sample spectrum.txt" << oneCurve("Si") << 1 << 1 << -1;
    // Both rules match this file; the first line is decisive, so no curve is loaded and the title
    // stays.
    QTest::newRow("auto-process line wins over a spectrum name")
        << "a spectrum.txt" << QByteArray("auto-process file\r\n") << 1 << 0 << 0;
}

void TestOpenAction::dispatchBySuffixAndFirstLine()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QFETCH(int, counted);
    QFETCH(int, titled);
    QFETCH(int, curves);
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    // Taken before the open, because a row with titled 0 expects exactly this title afterwards.
    const QString before = wb->windowTitle();
    wb->openFile(env.writeFile(fileName, content));
    QCOMPARE(wb->openTimes, counted);
    // The title is built from the file name with three blanks behind it, so the expected text
    // needs them too.
    if (titled >= 0)
        QCOMPARE(wb->windowTitle(), titled ? wb->generateWindowTitle(fileName + QStringLiteral("   ")) : before);
    if (curves >= 0)
        QCOMPARE(wb->getLegendCurveCount(), curves);
    // Holds for each row, whether the file was loaded or refused: no path may be left over for a
    // later open.
    QVERIFY(wb->readFileName.isEmpty());
}

// One warning names the path, and the folder is remembered although the open failed.
void TestOpenAction::fileThatCannotOpen()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    const QString path = env.filePath(QStringLiteral("missing.txt"));
    wb->openFile(path);
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(wb.prompter->lastMessage().text, QStringLiteral("File cannot be opened\n") + path);
    QCOMPARE(wb->saveFilePath, env.path() + QLatin1Char('/'));
}

// A file below this folder name loads like another, but the folder for later saves stays what it
// was.
void TestOpenAction::workingSpacePathIsNotRemembered()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->saveFilePath = QStringLiteral("/kept/");
    wb->openFile(env.writeFile("WorkingSpace_DO_NOT_STORE_DATA_HERE/undo_temp.txt", oneCurve("Si-1")));
    QCOMPARE(wb->saveFilePath, QStringLiteral("/kept/"));
    QCOMPARE(curveNames(wb.window), QStringList{"Si-1"});
}

// Rows marked "reserve" go to reservePathOnly(), those marked "format" to format_strline().
void TestOpenAction::pathHelpers_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    QTest::newRow("folder of a file") << "reserve" << "C:/data/run.txt" << "C:/data/";
    // A dot anywhere makes the helper cut after the last slash, even if the dot belongs to a
    // folder. The next row has no dot and comes back whole.
    QTest::newRow("dot in a folder") << "reserve" << "C:/my.data/file" << "C:/my.data/";
    QTest::newRow("no dot anywhere") << "reserve" << "C:/folder/file" << "C:/folder/file";
    QTest::newRow("no folder") << "reserve" << "run.txt" << "";
    QTest::newRow("key and value") << "format" << "Theme : dark" << "Theme dark";
    // The parts between the first and the last colon are dropped: a:b:c becomes "a c".
    QTest::newRow("first and last part") << "format" << "a:b:c" << "a c";
    // Blanks inside the value go as well, so that the range is one word, 1e15,1e22, after the key.
    QTest::newRow("range value") << "format" << "Vertical_Y: 1e15, 1e22" << "Vertical_Y 1e15,1e22";
}

void TestOpenAction::pathHelpers()
{
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(QString, output);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    // Any name other than "reserve" selects format_strline(), so a new row for another helper
    // needs a branch here.
    QCOMPARE(function == QLatin1String("reserve") ? wb->reservePathOnly(input) : wb->format_strline(input),
             output);
}

// Forty files are dropped and 32 opened. Counting from E0, the last one to load is E31, which
// shows that the first 32 are taken in order.
void TestOpenAction::dropLimit()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    QList<QUrl> urls;
    for (int i = 0; i < 40; ++i) {
        const QByteArray name = "E" + QByteArray::number(i) + "-1";
        urls << QUrl::fromLocalFile(env.writeFile(QStringLiteral("f%1.txt").arg(i), oneCurve(name.constData())));
    }
    // The event only points to the mime data, so this object has to live until the handler has
    // returned.
    QMimeData mime;
    mime.setUrls(urls);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the window's handler: delivery needs a drag in progress.
    static_cast<QObject*>(wb.window)->event(&drop);
    QCOMPARE(wb->getLegendCurveCount(), 32);
    QCOMPARE(wb->getAllCurves().last()->name(), QStringLiteral("E31-1"));
    QVERIFY(wb->readFileName.isEmpty());
}

// The refused b.txt ends the drop between two acceptable files; the open counter at 1 shows that
// a.tsl was tried and c.tsl was not.
void TestOpenAction::customerDropRefusesOtherKinds()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    const QString a = env.writeFile("a.tsl", "x");
    const QString b = env.writeFile("b.txt", oneCurve("Si"));
    const QString c = env.writeFile("c.tsl", "x");
    wb->openDroppedPaths({a, b, c});
    QCOMPARE(wb->openTimes, 1); // a.tsl went through the text path, c.tsl never opened
    QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(wb.prompter->lastMessage().text,
             QStringLiteral("Oops!\nAccept [*.tsl] Files Only\nDenied File:\n") + b);
    QCOMPARE(wb->getLegendCurveCount(), 0);

    // The other editions accept more suffixes, and their message lists them; a csv file is refused
    // there too.
    TestWorkbench engineer(cEngineer);
    engineer->openDroppedPaths({env.writeFile("d.csv", "1,2")});
    QCOMPARE(engineer.prompter->lastMessage().text,
             QStringLiteral("Oops!\nAccept [*.txt, *.tsl, *.vlx, *.json, *.xlsx] Files Only\nDenied File:\n")
                 + env.filePath(QStringLiteral("d.csv")));
}

// Entries of points belong to the entries of added by position, written in the form keysOf()
// gives.
void TestOpenAction::edgeFilesLeaveTheChart_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<bool>("warned");
    QTest::newRow("0 bytes") << "empty_file.txt" << QStringList{} << QStringList{} << true;
    // A table none of whose curves has a point adds nothing.
    QTest::newRow("only a header") << "header_only.txt" << QStringList{} << QStringList{} << true;
    QTest::newRow("random bytes, a blank in the first line")
        << "random_bytes_blank_in_first_line.txt" << QStringList{} << QStringList{} << true;
    // Columns may end at different rows: Si-1 keeps three points and B-1 the single one it has.
    QTest::newRow("short rows") << "short_rows.txt" << QStringList{"Si-1", "B-1"}
                                << QStringList{"0:1 1:2 2:3", "5:6"} << false;
    // Only the rows that hold numbers count; the points on both sides of the stray text are kept.
    QTest::newRow("stray text and blank lines")
        << "stray_text.txt" << QStringList{"Si-1"} << QStringList{"1:10 3:30"} << false;
}

void TestOpenAction::edgeFilesLeaveTheChart()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, added);
    QFETCH(QStringList, points);
    QFETCH(bool, warned);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    // A curve loaded beforehand gives the chart a title, a range and points that a bad file could
    // damage.
    wb->openFile(env.writeFile("first.txt", oneCurve("P-9")));
    QCOMPARE(curveNames(wb.window), QStringList{"P-9"});

    const QString path = QStringLiteral(TESSALINE_TEST_DATA "/") + fixture;
    const QString title = wb->windowTitle();
    const QCPRange xRange = wb->ui->customPlot->xAxis->range();
    // Counted on the plot as well as by curve name, so that a graph left behind by a refused file
    // shows even if it is not listed as a curve.
    const int graphs = wb->plotGraphs().size();
    wb->openFile(path);
    QCOMPARE(curveNames(wb.window), QStringList{"P-9"} + added);
    // Only a file that added nothing has to leave title, range and graph count alone; a loaded one
    // may change them.
    if (added.isEmpty()) {
        QCOMPARE(wb->plotGraphs().size(), graphs);
        QCOMPARE(wb->windowTitle(), title);
        QCOMPARE(wb->ui->customPlot->xAxis->range(), xRange);
    }
    // The earlier curve keeps its points in either case.
    QCOMPARE(keysOf(wb->findGraph(QStringLiteral("P-9"))), QStringLiteral("1:10 2:20"));
    for (int i = 0; i < added.size(); ++i)
        QCOMPARE(keysOf(wb->findGraph(added[i])), points[i]);
    QCOMPARE(wb.prompter->messageCount(), warned ? 1 : 0);
    if (warned)
        QCOMPARE(wb.prompter->lastMessage().text, QStringLiteral("No curve found in\n") + path);
}

// One fixture carries the tags of two curves with opposite states: a is protected, visible and on
// the first axis, b is unprotected, hidden and on the second. A tag applied to the wrong column
// would therefore show.
void TestOpenAction::tagsAreApplied()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->openFile(fixture("tags_full.txt"));
    QCustomPlot* plot = wb->ui->customPlot;
    QCPGraph* a = wb->findGraph(QStringLiteral("Si-1"));
    QCPGraph* b = wb->findGraph(QStringLiteral("b-ABC"));
    QVERIFY(a && b);

    QCOMPARE(a->pen().color(), QColor(0x1f, 0x77, 0xb4));
    // Colours are checked on the pen and in the attribute store, since both hold them and must
    // agree.
    QCOMPARE(wb->curveAttributes()->color(a), QColor(0x1f, 0x77, 0xb4));
    QCOMPARE(a->selectionDecorator()->pen().color(), QColor(Qt::red));
    QCOMPARE(wb->curveAttributes()->highlightColor(a), QColor(Qt::red));
    QVERIFY(wb->curveAttributes()->isProtected(a));
    QCOMPARE(a->valueAxis(), plot->yAxis);
    QVERIFY(a->visible());
    QCOMPARE(wb->curveAttributes()->markerShape(a), 4);
    QCOMPARE(a->scatterStyle().shape(), QCPScatterStyle::ssNone); // markers come off after an open
    QCOMPARE(wb->curveAttributes()->groupId(QStringLiteral("Si-1")), 3);
    QCOMPARE(wb->ui->customPlot->toolTipOf(a), QStringLiteral("Rp: 35.2, Cp: 4.1e19"));
    QCOMPARE(wb->curveAttributes()->yUnit(a), QStringLiteral("atoms cm-3"));

    QCOMPARE(b->valueAxis(), plot->yAxis2);
    QVERIFY(!b->visible());
    QVERIFY(!wb->curveAttributes()->isProtected(b));
    QCOMPARE(wb->curveAttributes()->markerShape(b), 7);
    QCOMPARE(b->scatterStyle().shape(), QCPScatterStyle::ssDiamond); // "_Mshow_M" brings it back
    QCOMPARE(b->pen().widthF(), 4.0);                               // "_W3_W"
    QVERIFY(wb->isSrpFile);
    QCOMPARE(wb->srpScreenShotWidth, 1200);
    QCOMPARE(wb->srpScreenShotHeight, 800);

    // Recorded once when created.
    QCOMPARE(wb->curveAttributes()->length(a), 1.0);
    QCOMPARE(wb->curveAttributes()->height(a), 10.0);
}

// The header decides the chart's unit and axes only under some conditions; the rows differ in
// edition, file name and tags, while the two points stay 1:10 and 2:20.
void TestOpenAction::unitsAndRanges_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("xLower");
    QTest::addColumn<double>("xUpper");
    QTest::addColumn<QString>("y1Label");
    QTest::addColumn<QString>("keys");

    // The axis label is written with underscores for blanks and comes back with blanks; after it
    // follow the lower and upper bound, 1 and 1e22.
    const QByteArray um = "x_#000000_XUum_XU_XR0,5_XR_Y1RLConcentration_(atoms/cm3),1,1e+22_Y1RL";
    // An empty chart takes over the unit of the file, so the keys need no conversion.
    QTest::newRow("um file into an empty nm chart")
        << int(cEngineer) << "um.txt" << um << "um" << 0.0 << 5.0 << "Concentration (atoms/cm3)" << "1:10 2:20";
    // An empty unit tag must not turn into a factor of 0: the chart stays in nm and the keys
    // remain 1 and 2.
    QTest::newRow("empty unit keeps the factor 1")
        << int(cEngineer) << "e.txt" << QByteArray("x_XU_XU_XR0,500_XR") << "nm" << 0.0 << 500.0 << ""
        << "1:10 2:20";
    // Here the chart stays in nm and the keys are converted instead: 1 um becomes 1000 nm. The
    // label stays empty as well.
    QTest::newRow("working-space snapshot keeps the axes")
        << int(cEngineer) << "undo_temp.txt" << um << "nm" << 0.0 << 5.0 << "" << "1000:10 2000:20";
    QTest::newRow("customer edition takes them from a snapshot too")
        << int(cCustomer) << "undo_temp.txt" << um << "um" << 0.0 << 5.0 << "Concentration (atoms/cm3)"
        << "1:10 2:20";
}

void TestOpenAction::unitsAndRanges()
{
    QFETCH(int, edition);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, header);
    QFETCH(QString, unit);
    QFETCH(double, xLower);
    QFETCH(double, xUpper);
    QFETCH(QString, y1Label);
    QFETCH(QString, keys);
    TestEnvironment env;
    TestWorkbench wb(static_cast<UserCharacter>(edition));
    QCustomPlot* plot = wb->ui->customPlot;
    // Start values that are known for each row: the snapshot row must keep this range and the
    // empty label, while e.txt has to move the upper bound to 500.
    plot->xAxis->setRange(0, 5);
    plot->yAxis->setLabel(QString());
    wb->openFile(env.writeFile(fileName, header + "\tSi\t\r\n1\t10\t\r\n2\t20\t\r\n"));
    QCOMPARE(wb->currentXAxisUnit(), unit);
    QCOMPARE(plot->xAxis->range().lower, xLower);
    QCOMPARE(plot->xAxis->range().upper, xUpper);
    QCOMPARE(plot->yAxis->label(), y1Label);
    // A row without a label expects the first axis untouched, so its range is compared only when
    // the label is taken.
    if (!y1Label.isEmpty())
        QCOMPARE(plot->yAxis->range().upper, 1e22);
    QCOMPARE(keysOf(wb->getAllCurves().value(0)), keys);
}

// An empty notice means that no message may appear. The other rows read the same file in two chart
// units, so the last word of the notice must follow the chart.
void TestOpenAction::unknownXUnitIsNamedOnOpen_data()
{
    QTest::addColumn<QString>("chartUnit");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("notice");
    const QString seconds = QStringLiteral(TESSALINE_TEST_DATA "/sputter_time_seconds.txt");
    QTest::newRow("sputter time in an nm chart")
        << "nm" << seconds
        << "The x unit \"s\" is not one of \u00C5, nm, um and cm:\nthe x values of\n" + seconds +
               "\nwere read as nm.";
    QTest::newRow("sputter time in an um chart")
        << "um" << seconds
        << "The x unit \"s\" is not one of \u00C5, nm, um and cm:\nthe x values of\n" + seconds +
               "\nwere read as um.";
    QTest::newRow("a depth unit") << "nm" << fixture("readme_example_two_curves.txt") << "";
}

// A unit outside the four depth units cannot be converted: the values come
// in unchanged, and the user is told which unit they were taken in, the
// one a later save writes.
void TestOpenAction::unknownXUnitIsNamedOnOpen()
{
    QFETCH(QString, chartUnit);
    QFETCH(QString, file);
    QFETCH(QString, notice);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    // Set before the open, since this is the unit that the unconverted values are said to be in.
    wb->setXAxisUnit(chartUnit);
    wb->openFile(file);
    QVERIFY(wb->getLegendCurveCount() > 0);
    if (notice.isEmpty()) {
        QCOMPARE(wb.prompter->messageCount(), 0);
        return;
    }
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Information"));
    QCOMPARE(wb.prompter->lastMessage().icon, QMessageBox::Information);
    QCOMPARE(wb.prompter->lastMessage().text, notice);
    QCOMPARE(wb->currentXAxisUnit(), chartUnit);
    // The keys 0, 60 and 120 are the same numbers in both chart units, so no factor was applied.
    QCOMPARE(keysOf(wb->getAllCurves().value(0)), QStringLiteral("0:1250 60:1248 120:1251"));
    const QString saved = env.filePath(QStringLiteral("again.txt"));
    QCOMPARE(wb->dataSave_toTxt(saved, wb->getAllCurves()), saved);
    QFile again(saved);
    QVERIFY(again.open(QIODevice::ReadOnly));
    // The header is the first line. It must name the chart's unit, for example _XUum_XU, and not
    // the "s" of the file that was read.
    QVERIFY(again.readLine().contains(("_XU" + chartUnit + "_XU").toUtf8()));
}

// Once a chart has curves, its unit and view take precedence: the file's 1 um arrives as 1000 nm,
// and the file's range 0 to 5 does not replace the range set by hand.
void TestOpenAction::unitsConvertedIntoAFilledChart()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    QCustomPlot* plot = wb->ui->customPlot;
    wb->openFile(env.writeFile("first.txt", oneCurve("P-1")));
    plot->xAxis->setRange(0, 7);
    wb->openFile(env.writeFile("um.txt", "x_XUum_XU_XR0,5_XR\tSi-2\t\r\n1\t10\t\r\n"));
    QCOMPARE(wb->currentXAxisUnit(), QStringLiteral("nm"));
    QCOMPARE(plot->xAxis->range().upper, 7.0);
    QCOMPARE(keysOf(wb->findGraph(QStringLiteral("Si-2"))), QStringLiteral("1000:10"));

    // A unit written by an older Windows build in its 8-bit code page.
    TestWorkbench fresh(cEngineer);
    // This chart is empty, so it adopts the file's unit; the single 8-bit character must come out
    // as the Unicode letter and not as a replacement sign.
    fresh->openFile(fixture("windows1252_unit.txt"));
    QCOMPARE(fresh->currentXAxisUnit(), QStringLiteral("\u00C5"));
}

// Count rates from 150 to 2e6 c/s down to 6000 nm, a file without range
// tags: in the default view they would look like an empty chart.
void TestOpenAction::automaticRangeOnceIntoAnEmptyChart_data()
{
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("header");
    // Only read when whole is false; a row with whole set to true checks the view against the data
    // instead.
    QTest::addColumn<double>("xUpper");
    QTest::addColumn<bool>("whole");
    QTest::newRow("no range tags, empty chart") << QByteArray() << QByteArray() << 0.0 << true;
    QTest::newRow("range tags kept")
        << QByteArray() << QByteArray("x_XR0,500_XR") << 500.0 << false;
    // The text in the first column is a mere flag: if it is not empty, a curve is opened
    // beforehand.
    QTest::newRow("chart with curves keeps its view")
        << QByteArray("first") << QByteArray() << 7.0 << false;
}

void TestOpenAction::automaticRangeOnceIntoAnEmptyChart()
{
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, header);
    QFETCH(double, xUpper);
    QFETCH(bool, whole);
    TestEnvironment env;
    TestWorkbench wb(cEngineer, true);
    QCustomPlot* plot = wb->ui->customPlot;
    if (!first.isEmpty())
        wb->openFile(env.writeFile("first.txt", oneCurve("P-9")));
    // Both ranges are far from the data, so the checks at the end cannot pass unless the open has
    // set them.
    plot->xAxis->setRange(0, 7);
    plot->yAxis->setRange(1, 2);
    QString path = fixture("count_rate_without_range_tags.txt");
    if (!header.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        // The fixture's first character is the "x" of the header. Replacing it by the tagged form
        // yields the same table with a range tag in its first cell.
        bytes.replace(0, 1, header);
        path = env.writeFile("with_ranges.txt", bytes);
    }
    wb->openFile(path);
    QCOMPARE(wb.prompter->messageCount(), 0);
    QCPGraph* al = wb->findGraph(QStringLiteral("Al-1"));
    QVERIFY(al);
    // These rows expect a view that was not fitted to the data: 500 from the tag, or 7 as set
    // above.
    if (!whole) {
        QCOMPARE(plot->xAxis->range().upper, xUpper);
        return;
    }
    // Every point in view on both axes.
    bool found = false;
    // keyRange() reports through its argument whether there was any point; without that the
    // returned range means nothing.
    const QCPRange keys = al->data()->keyRange(found);
    QVERIFY(found);
    QVERIFY(plot->xAxis->range().lower <= keys.lower);
    QVERIFY(plot->xAxis->range().upper >= keys.upper);
    const QCPRange values = al->data()->valueRange(found);
    QVERIFY(plot->yAxis->range().lower <= values.lower);
    QVERIFY(plot->yAxis->range().upper >= values.upper);
    // An enormous axis would also contain every point, so the top is bounded: values up to 2e6
    // allow an upper end below 2e8.
    QVERIFY2(plot->yAxis->range().upper < 100 * values.upper,
             qPrintable(QString::number(plot->yAxis->range().upper)));
}

// Start ranges and label all differ from those in the file, 7 against 500, 2 against 50 and 4
// against 60, so each comparison tells a kept value from a loaded one.
void TestOpenAction::locksAndLoadUnit()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    QCustomPlot* plot = wb->ui->customPlot;
    plot->xAxis->setRange(0, 7);
    plot->yAxis->setRange(1, 2);
    plot->yAxis2->setRange(3, 4);
    plot->yAxis->setLabel(QStringLiteral("kept"));
    // The button's text is the lock state: a locked axis offers "Unlock".
    wb->ui->pushButton_Xaxis_lock->setText(QStringLiteral("Unlock"));
    wb->ui->pushButton_Yaxis_lock->setText(QStringLiteral("Unlock"));
    wb->ui->actionSkip_Loading_RangeLabel->setChecked(false);
    wb->openFile(env.writeFile("r.txt", "x_XUnm_XU_XR0,500_XR_Y1RLY1,5,50_Y1RL_Y2RLCounts,6,60_Y2RL\tSi\t\r\n1\t2\t\r\n"));
    // The locked x axis in the chart's own unit and the locked first axis stay;
    // the free second axis takes its label, but no range while "Load Unit" is off.
    QCOMPARE(plot->xAxis->range().upper, 7.0);
    QCOMPARE(plot->yAxis->label(), QStringLiteral("kept"));
    QCOMPARE(plot->yAxis->range().upper, 2.0);
    QCOMPARE(plot->yAxis2->label(), QStringLiteral("Counts"));
    QCOMPARE(plot->yAxis2->range().upper, 4.0);
}

// Saves four graphs, checks the bytes and opens the result in a second window. The reference line
// stands between the curves in the list, so leaving it out must not shift the columns that follow.
void TestOpenAction::writtenFileReadsBack()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->openFile(fixture("tags_full.txt"));
    QCPGraph* reference = wb->addGraph();
    reference->setName(QStringLiteral("`Vertical_1"));
    wb->referenceLines()->adopt(reference, ReferenceLineSet::Vertical);
    QCPGraph* blank = wb->addGraph();
    // The blank in this name cannot stay in the file: it is written as Si_28-1 and is also read
    // back under that name.
    blank->setName(QStringLiteral("Si 28-1"));
    // With a single point this column is shorter than the others, which makes the writer fill its
    // second row.
    blank->data()->set({QCPGraphData(5, 6)}, true);

    const QString path = env.filePath(QStringLiteral("saved.txt"));
    const QList<QCPGraph*> graphs = {wb->findGraph(QStringLiteral("Si-1")), reference,
                                     wb->findGraph(QStringLiteral("b-ABC")), blank};
    QCOMPARE(wb->dataSave_toTxt(path, graphs), path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Splitting at the line feed leaves the carriage return on each line, which is why the
    // expected lines end in \r.
    const QList<QByteArray> lines = bytes.split('\n');
    QVERIFY(!bytes.contains("Vertical"));
    QVERIFY(lines[0].contains("\tSi-1\t"));
    // Marker shape 4 and group 3 are written with two digits, as @04 and G03.
    QVERIFY(lines[0].contains("x_FIX_#1f77b4_H#ff0000_@04_G03_XUnm_XU"));
    // Tag texts contain no blanks: the tool tip simply loses them, and the one in the unit becomes
    // "**". Reading has to restore both, as the tool tip check on the second window shows for the
    // first.
    QVERIFY(lines[0].contains("_FCRp:35.2,Cp:4.1e19_FC_YUatoms**cm-3_YU\tSi-1\t"));
    QVERIFY(lines[0].contains("x_SY2_HIDE_"));
    QVERIFY(lines[0].endsWith("\tSi_28-1\t\r"));
    QCOMPARE(lines[1], QByteArray("1 \t10 \t1 \t5 \t5 \t6 \t\r"));
    // The third curve has no second point, so its two cells hold the filler ":(", and the columns
    // stay aligned.
    QCOMPARE(lines[2], QByteArray("2 \t20 \t2 \t6 \t:(\t:(\t\r"));

    TestWorkbench other(cEngineer);
    other->openFile(path);
    QCOMPARE(curveNames(other.window), (QStringList{"Si-1", "b-ABC", "Si_28-1"}));
    QCOMPARE(other->ui->customPlot->toolTipOf(other->findGraph(QStringLiteral("Si-1"))),
             QStringLiteral("Rp: 35.2, Cp: 4.1e19"));
    QCOMPARE(other->curveAttributes()->groupId(QStringLiteral("Si-1")), 3);
}

// The caller learns of a failure from the returned text, which begins with "error" instead of
// being the path; a path that cannot be written also brings a message with that path.
void TestOpenAction::writeFailureIsReported()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    const QString path = env.filePath(QStringLiteral("no/such/folder/out.txt"));
    QCOMPARE(wb->dataSave_toTxt(path, {}), QStringLiteral("error__file cannot be saved\n") + path);
    QCOMPARE(wb.prompter->lastMessage().text, QStringLiteral("File cannot be saved\n") + path);

    // Cancelling the save dialog.
    QCOMPARE(wb->dataSave_toTxt(QString(), {}), QStringLiteral("error: flieName == empty string"));
}

// The kind is the file name as well: it selects the writer in the test, and its suffix selects the
// reader.
void TestOpenAction::eachFileReadAndDecryptedOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("decryptions");
    QTest::newRow("older encrypted curve text") << "older.tsl" << 1;
    QTest::newRow("encrypted project") << "project.tsl" << 1;
    QTest::newRow("curve text") << "curves.txt" << 0;
    QTest::newRow("plain project") << "plain.json" << 0;
}

// Opens what the program itself wrote and counts the reads and decryptions. Trying one format
// after another must reuse the bytes already read, or the counts would rise above one.
void TestOpenAction::eachFileReadAndDecryptedOnce()
{
    QFETCH(QString, kind);
    TestEnvironment env;
    const QString path = env.filePath(kind);
    {
        // Lives in its own block, so the writing window is gone before the counters are noted.
        TestWorkbench writer(cEngineer);
        addCurve(writer.window, "Si-1", {1, 2}, {3, 4});
        if (kind == "older.tsl")
            writer->dataSave_toTsl(path, writer->getAllCurves());
        else if (kind == "project.tsl")
            writer->dataSave_toTsl_v2(path, writer->getAllCurves());
        else if (kind == "curves.txt")
            writer->dataSave_toTxt(path, writer->getAllCurves());
        else
            writer->dataSave_toJson(path, writer->getAllCurves(), false);
    }
    TestWorkbench wb(cEngineer);
    wb.prompter->answerFiles({path});
    // The counters are static and also run for earlier rows and tests, so only the difference
    // across this one open has a meaning.
    const quint64 reads = OpenedFile::readCount();
    const quint64 decryptions = OpenedFile::decryptionCount();
    wb->on_actionOpen_triggered();
    QCOMPARE(curveNames(wb.window), QStringList{"Si-1"});
    QCOMPARE(keysOf(wb->findGraph(QStringLiteral("Si-1"))), QStringLiteral("1:3 2:4"));
    QCOMPARE(OpenedFile::readCount() - reads, quint64(1));
    QTEST(int(OpenedFile::decryptionCount() - decryptions), "decryptions");
    QCOMPARE(wb.prompter->messageCount(), 0);
    QVERIFY(wb->readFileName.isEmpty());
}

// The same window first meets a file without curves and then a good one: the title stays through
// the first and changes only with the second.
void TestOpenAction::titleOnlyAfterSomethingLoaded()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    const QString before = wb->windowTitle();
    const QString garbage = fixture("binary_garbage.txt");
    wb->openFile(garbage);
    QCOMPARE(wb->getLegendCurveCount(), 0);
    QCOMPARE(wb.prompter->lastMessage().text, QStringLiteral("No curve found in\n") + garbage);
    QCOMPARE(wb->windowTitle(), before);
    wb->openFile(env.writeFile("run.txt", oneCurve("Si")));
    QCOMPARE(wb->windowTitle(), wb->generateWindowTitle(QStringLiteral("run.txt   ")));
}

// The fixture ends its rows with a carriage return alone. Without treating that as a line end, the
// whole file would be one header line and have no points.
void TestOpenAction::loneCarriageReturnsEndLines()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->openFile(fixture("lone_cr_rows.txt"));
    QCOMPARE(curveNames(wb.window), (QStringList{"Si", "B"}));
    QCOMPARE(keysOf(wb->findGraph(QStringLiteral("Si"))), QStringLiteral("1:10 2:20 3:30"));
    QCOMPARE(keysOf(wb->findGraph(QStringLiteral("B"))), QStringLiteral("1:5 2:6"));
}

// A colon in the first column separates the fixture from the name it is copied to, which lets the
// same bytes be opened under another suffix.
void TestOpenAction::unreadableProjectsAreReported_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    const QString decrypt = "File cannot be decrypted: it is damaged or was saved with other pass phrases\n";
    const QString damaged = "File cannot be read: the project is incomplete or damaged\n";
    // Under a project suffix, bytes that are not plain project text are taken for encrypted, so
    // the failure is reported as one of decryption.
    QTest::newRow("garbage .json") << "binary_garbage.txt:g.json" << decrypt;
    QTest::newRow("garbage .vlx") << "binary_garbage.vlx" << decrypt;
    QTest::newRow("project cut short") << "project_cut_short.json" << damaged;
    QTest::newRow("another program's document")
        << "foreign_document.json" << "File cannot be read: it holds no project of this program\n";
    // A curve text renamed: no encrypted project or data file.
    QTest::newRow("plain text .tsl")
        << "lone_cr_rows.txt:plain.tsl"
        << "File cannot be read: it holds no project of this program\n";
}

// Every row expects exactly one message with the path behind it, and the chart's own curve must
// survive.
void TestOpenAction::unreadableProjectsAreReported()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    addCurve(wb.window, "Kept-1", {1, 2}, {3, 4});
    // Section 0 is the whole text when there is no colon, so one expression serves both forms of
    // the column.
    QString path = fixture(qPrintable(file.section(':', 0, 0)));
    if (file.contains(':')) {
        QFile source(path);
        QVERIFY(source.open(QIODevice::ReadOnly));
        // The fixture stays untouched; its bytes are written under the second name in the test
        // folder, and that path is opened and expected in the message.
        path = env.writeFile(file.section(':', 1), source.readAll());
    }
    wb.prompter->answerFiles({path});
    wb->on_actionOpen_triggered();
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().text, message + path);
    QCOMPARE(curveNames(wb.window), QStringList{"Kept-1"});
}

// All three columns come from the first open, so each would be Si-1; a tilde is added until the
// name is free, giving Si-1~ and Si-1~~.
void TestOpenAction::sameNameColumnsAndTheColumnBound()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QByteArray header;
    for (int i = 0; i < 3; ++i)
        header += "x\tSi\t";
    wb->openFile(env.writeFile("same.txt", header + "\r\n1 \t2 \t3 \t4 \t5 \t6 \t\r\n"));
    QCOMPARE(curveNames(wb.window), (QStringList{"Si-1", "Si-1~", "Si-1~~"}));
    // The third pair of cells, 5 and 6, belongs to the third curve, so equal names did not mix the
    // points.
    QCOMPARE(keysOf(wb->findGraph(QStringLiteral("Si-1~~"))), QStringLiteral("5:6"));

    QByteArray wide;
    // The <= makes one column more than the limit, the smallest file that has to be refused.
    for (int i = 0; i <= CurveTextFile::maxCurves; ++i)
        wide += "x\tSi\t";
    const QString path = env.writeFile("wide.txt", wide + "\r\n");
    wb->openFile(path);
    QCOMPARE(wb.prompter->lastMessage().text, QStringLiteral("File is too large to open\n") + path);
    // The refusal is complete: not even the columns within the limit were added to the three
    // curves.
    QCOMPARE(wb->getLegendCurveCount(), 3);
}

// A pen is one wider than the number in its tag, as with _W3_W and a pen of 4, hence the + 1 on
// the limit.
void TestOpenAction::penWidthFromAFileIsClamped()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->openFile(fixture("pen_width_overflow.txt"));
    QCPGraph* si = wb->findGraph(QStringLiteral("Si"));
    QVERIFY(si);
    // The widest the pen-width menu offers: "Width=3", a pen of 4.
    QCOMPARE(si->pen().width(), CurveTags::maxPenWidth + 1);
}

// Without the third-axis tag the curve is expected on the first axis, and without a width tag its
// pen is 1.
void TestOpenAction::stateTagsInAnyColumn_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<bool>("onY3");
    // A pen-width tag and the third-axis tag on the first of two columns:
    // the legend's rows for the later columns are still empty then.
    QTest::newRow("pen width") << "pen_width_tag_first_column.txt" << 3 << false;
    QTest::newRow("third axis") << "third_axis_tag_first_column.txt" << 1 << true;
}

// Only A carries a tag. B must keep the first axis and its own points, so a tag may not spill over
// to the next column.
void TestOpenAction::stateTagsInAnyColumn()
{
    QFETCH(QString, fixture);
    QFETCH(int, penWidth);
    QFETCH(bool, onY3);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->openFile(QStringLiteral(TESSALINE_TEST_DATA "/") + fixture);
    QCOMPARE(curveNames(wb.window), (QStringList{"A", "B"}));
    QCPGraph* a = wb->findGraph(QStringLiteral("A"));
    QCPGraph* b = wb->findGraph(QStringLiteral("B"));
    QCOMPARE(keysOf(a), QStringLiteral("1:2"));
    QCOMPARE(keysOf(b), QStringLiteral("3:4"));
    QCOMPARE(a->pen().width(), penWidth);
    // Compares two truth values, so the row without the tag also proves that A is not on the third
    // axis.
    QCOMPARE(a->valueAxis() == wb->getYAxis3(), onY3);
    QCOMPARE(b->valueAxis(), wb->ui->customPlot->yAxis);
    QCOMPARE(wb.prompter->messageCount(), 0);
}

// Covers the same tag as the fixture above, but in a file that the program has written itself.
void TestOpenAction::thirdAxisCurveSavedAsTextReopens()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->openFile(
        env.writeFile("two.txt", "x\tA\tx\tB\t\r\n1 \t10 \t1 \t20 \t\r\n2 \t30 \t2 \t40 \t\r\n"));
    QCPGraph* a = wb->findGraph(QStringLiteral("A"));
    // setCurveUseY3() is given no curve and works on the selection, so A has to be selectable and
    // selected first, and B must not be.
    a->setSelectable(QCP::stWhole);
    selectWhole(a);
    wb->setCurveUseY3();
    QCOMPARE(a->valueAxis(), wb->getYAxis3());
    const QString path = env.filePath(QStringLiteral("saved.txt"));
    QCOMPARE(wb->dataSave_toTxt(path, wb->getAllCurves()), path);
    // The program's own writer tags the first column with "_SY3".
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readLine().split('\t').value(0).contains("_SY3"));
    saved.close();

    TestWorkbench reader(cEngineer);
    reader->openFile(path);
    QCOMPARE(curveNames(reader.window), (QStringList{"A", "B"}));
    QCOMPARE(reader->findGraph(QStringLiteral("A"))->valueAxis(), reader->getYAxis3());
    QCOMPARE(reader->findGraph(QStringLiteral("B"))->valueAxis(), reader->ui->customPlot->yAxis);
    QCOMPARE(keysOf(reader->findGraph(QStringLiteral("A"))), QStringLiteral("1:10 2:30"));
    QCOMPARE(keysOf(reader->findGraph(QStringLiteral("B"))), QStringLiteral("1:20 2:40"));
}

// The result curves of the calculation windows are in group "source + 100":
// a text save writes such ids in full, and the open must read them whole.
void TestOpenAction::groupIdsSurviveATextSave_data()
{
    QTest::addColumn<int>("group");
    // The values cover 0, ids that fit the two-digit form, and three-digit ids up to 999; reading
    // only two digits would turn 104 into 10.
    for (int group : {0, 7, 42, 100, 104, 999})
        QTest::newRow(qPrintable(QString::number(group))) << group;
}

// Saves through the menu action rather than the writer, so the scripted file name has to be queued
// before the trigger. Si-1 stays in group 0 and shows that the id was not given to its neighbour.
void TestOpenAction::groupIdsSurviveATextSave()
{
    QFETCH(int, group);
    TestEnvironment env;
    const QString path = env.filePath(QStringLiteral("groups.txt"));
    {
        TestWorkbench wb(cManager);
        addCurve(wb.window, QStringLiteral("B-1"), {1, 2, 3}, {10, 20, 30});
        addCurve(wb.window, QStringLiteral("Si-1"), {1, 2, 3}, {5, 5, 5});
        wb->curveAttributes()->setGroupId(QStringLiteral("B-1"), group);
        wb.prompter->answerFile(path);
        wb->on_actionSave_triggered();
        // Checked while still in the writing block, so a failed save is not mistaken for a failed
        // read.
        QVERIFY(QFileInfo(path).isFile());
    }
    TestWorkbench reader(cManager);
    reader->openFile(path);
    QCOMPARE(curveNames(reader.window), (QStringList{"B-1", "Si-1"}));
    QCOMPARE(reader->curveAttributes()->groupId(QStringLiteral("B-1")), group);
    QCOMPARE(reader->curveAttributes()->groupId(QStringLiteral("Si-1")), 0);
}

// Two windows' results, groups 102 and 104, stay apart after a text save: a
// click on one in the legend selects its own group alone.
void TestOpenAction::reopenedResultGroupsSelectApart()
{
    TestEnvironment env;
    const QString path = env.filePath(QStringLiteral("results.txt"));
    {
        TestWorkbench wb(cManager);
        // All four curves have the same points, so the group id is the only thing that ties them
        // together in pairs.
        for (const char* name : {"B-Q1", "B-Q2", "P-Q1", "P-Q2"})
            addCurve(wb.window, QLatin1String(name), {1, 2, 3}, {10, 20, 30});
        wb->curveAttributes()->setGroupId(QStringLiteral("B-Q1"), 102);
        wb->curveAttributes()->setGroupId(QStringLiteral("B-Q2"), 102);
        wb->curveAttributes()->setGroupId(QStringLiteral("P-Q1"), 104);
        wb->curveAttributes()->setGroupId(QStringLiteral("P-Q2"), 104);
        QCOMPARE(wb->dataSave_toTxt(path, wb->getAllCurves()), path);
    }
    TestWorkbench wb(cManager);
    wb->resize(1200, 800);
    // The click goes to a position in the legend, so the window must be shown and given its size
    // first.
    wb->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb.window));
    wb->openFile(path);
    QCustomPlot* plot = wb->ui->customPlot;
    QCPGraph* clicked = wb->findGraph(QStringLiteral("P-Q1"));
    QVERIFY(clicked);
    // Redrawn so that the legend is laid out with the new curves; the rectangle used for the click
    // is only current after that.
    plot->replot();
    clickAt(plot, plot->legend->itemWithPlottable(clicked)->rect().center());
    // Collected in curve order, so the expected list names P-Q1 before P-Q2 whichever was clicked.
    QStringList selected;
    for (QCPGraph* graph : wb->getAllCurves())
        if (graph->selected())
            selected << graph->name();
    QCOMPARE(selected, (QStringList{"P-Q1", "P-Q2"}));
}

// Opens 2000 columns of one name and checks that the work done once per chart is not repeated for
// each curve.
void TestOpenAction::manySameNameColumnsMakeOneThemePass()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QByteArray header;
    for (int i = 0; i < 2000; ++i)
        header += "x\tSi\t";
    // Only the first column has a point. That is enough for the table to load, and the 1999 empty
    // columns become curves too.
    const QString path = env.writeFile("same.txt", header + "\r\n1 \t2 \t\r\n");
    // The window has already run theme passes while it was set up, so the count before the open is
    // subtracted.
    const int before = wb->ui->customPlot->themePasses();
    wb->openFile(path);
    QCOMPARE(wb->getLegendCurveCount(), 2000);
    // Each curve got its offset curve and start line, and the chart its theme once.
    QCOMPARE(wb->offsetCurveManager->getNumber_of_offsetCurves(), 2000);
    QCOMPARE(wb->referenceLines()->unRemovableLines().size(), 2000);
    QCOMPARE(wb->ui->customPlot->themePasses() - before, 1);
}

// A list of 2,000 windows in 72 KB, opened by the user: the list's limit
// of windows opens, the others are named in one warning, and the open
// returns (no window per entry, no endless wait).
void TestOpenAction::listOfThousandsOfWindowsOpensItsLimit_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("listed");
    QTest::addColumn<int>("opened");
    QTest::newRow("2,000 Pcor windows") << "Pcor Vcsel Analysis Window" << 2000 << 50;
    QTest::newRow("20 TOF-SIMS windows") << "TOF-SIMS Analysis Window" << 20 << 2;
}

// Opens a list that is longer than allowed and checks the number of windows, the single warning
// and the curve that was there before.
void TestOpenAction::listOfThousandsOfWindowsOpensItsLimit()
{
    QFETCH(QString, type);
    QFETCH(int, listed);
    QFETCH(int, opened);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    addCurve(wb.window, "Kept-1", {1, 2}, {3, 4});
    QJsonArray windows;
    // Each entry carries nothing but its type, so the count is the only thing that can stop the
    // list.
    for (int i = 0; i < listed; ++i)
        windows.append(QJsonObject{{"type", type}});
    // Written in encoded form although the suffix is json; the open has to decode it before it can
    // recognise a window list.
    const QString path = env.writeFile(QStringLiteral("windows.json"),
                                       encodeDataBytes(AnalysisWindowList::document(windows)));

    wb.prompter->answerFiles({path});
    wb->on_actionOpen_triggered();

    // The window class is a template argument and cannot come from the data row, so the start of
    // the type text picks it.
    const int made = type.startsWith(QLatin1String("TOF"))
                         ? wb->windows()->all<TOF_SIMS_AnalysisWindow>().size()
                         : wb->windows()->all<PcorVcselAnalysisWindow>().size();
    QCOMPARE(made, opened);
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Warning"));
    // The numbers must add up: of 2000 listed windows 50 are opened and 1950 left out, of 20
    // TOF-SIMS windows 2 and 18. One warning covers all of those left out.
    QCOMPARE(wb.prompter->lastMessage().text,
             QStringLiteral("An analysis window list opens at most 50 windows, at most 2 of them "
                            "TOF-SIMS windows; this one lists %1:\n%2\n%3 are opened, these are "
                            "left out:\n%4: %5")
                 .arg(listed)
                 .arg(path)
                 .arg(opened)
                 .arg(type)
                 .arg(listed - opened));
    QCOMPARE(curveNames(wb.window), QStringList{"Kept-1"});
}

// The tests need real widgets, so the generated main() creates an application object; the moc file
// follows because the test class is defined in this source file.
QTEST_MAIN(TestOpenAction)
#include "tst_openaction.moc"

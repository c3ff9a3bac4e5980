/*
 * Drives a whole workbench window through its project files: saving and reopening charts, telling
 * file kinds apart, refusing damaged or oversized files, and exporting labels, text, Excel sheets
 * and pictures. Each test creates a TestEnvironment before any TestWorkbench, so that file paths
 * and settings are in place when the window is built. Dialogs go to a scripted prompter: a test
 * queues the answers first, triggers the action, and then checks the recorded calls and messages.
 * A file dialog without a queued answer counts as cancelled. Where saving and loading are checked
 * together, the reading is done in a second window, so nothing can survive in memory.
 */
#include <QTest>

#include <QImage>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowlinefile.h"
#include "chart/curveattributestore.h"
#include "files/datafilecipher.h"
#include "files/jsonfilereader.h"
#include "interaction/referencelinerules.h"
#include "interaction/referencelineset.h"
#include "labels/label.h"
#include "labels/labelmanager.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {




// Reads with decryption, so it serves encrypted files; a plain or unreadable file gives an empty
// list and the check on its curves fails.
QJsonArray savedCurveList(const QString& path)
{
    return readJsonObject_fromFile(path, true).value(QStringLiteral("curveList")).toArray();
}

// A project of one curve and `lines` vertical reference lines at 1, 2, ...
QByteArray projectWithLines(int lines)
{
    // The leading curve gives the chart something for the legend; with lines at 0 it is all that
    // the list contains.
    QByteArray list =
        R"({"color": "#0000ff", "curveData": [[1, 10], [2, 20]], "name": "B-1", "type": "curve",
        "valueAxis": "yAxis1", "visible": true, "xAxisRange": [0, 100], "xUnit": "nm"})";
    // A vertical line is stored as two points with the same x, here from (i, 1) to (i, 1000). The
    // type and the name with the leading backtick mark it as a line rather than a curve.
    for (int i = 1; i <= lines; ++i)
        list += ", {\"color\": \"#aa00aa\", \"curveData\": [[" + QByteArray::number(i) + ", 1], [" +
                QByteArray::number(i) + ", 1000]], \"name\": \"`Vertical_" + QByteArray::number(i) +
                "\", \"type\": \"referenceLine\", \"valueAxis\": \"yAxis1\"}";
    return "{\"curveList\": [" + list +
           "], \"interfaceAttribute\": {}, \"labelList\": [], \"type\": \"curveList\"}";
}

// The folder is a macro that holds a string literal; it is joined with the slash while compiling.
QString projectFixture(const char* name)
{
    return QStringLiteral(TESSALINE_TEST_DATA "/") + QLatin1String(name);
}

// Compared character by character with the message shown, so this text has to change together with
// the one in the program.
const QString moreThan100 = QStringLiteral(
    "Ohh! You are saveing more than 100 curves at a time!\nPlease decrease some curves before [Save All]\n"
    "or save them separately by [Save Selected]");
const QString lessThan1 = QStringLiteral(
    "Ohh! You are saveing less than 1 curves at a time!\nPlease increase some curves before [Save All]\n"
    "or save them separately by [Save Selected]");

} // namespace

// Holds no state of its own; each test works on windows and files it creates itself, and the rows
// of a _data slot each start with a fresh environment.
class TestProjectFiles : public QObject
{
    Q_OBJECT
private slots:
    void saveAndReopenRestoresTheChart_data();
    void saveAndReopenRestoresTheChart();
    void encryptedSaveIsThePlainSaveEncrypted();
    void customerNamesLoseTheFirstDashId();
    void openCounterOnReading();
    void oldTwoPointLineStaysALine();
    void readerDispatch_data();
    void readerDispatch();
    void referenceLinesOnly();
    void manyLinesCostNoRedrawEach();
    void tooManyLinesAreRefused_data();
    void tooManyLinesAreRefused();
    void damagedTslLeavesTheChart_data();
    void damagedTslLeavesTheChart();
    void olderEncryptedFileStillOpens();
    void saveAllTslAsksWhenSomethingIsSelected();
    void referenceLineWorkbookWithoutLines();
    void dispatcherLimits_data();
    void dispatcherLimits();
    void saveSelectedDropsReferenceLines();
    void textSaveWritesArrowSideFile();
    void failedSaveKeepsTheOldFile();
    void showedOnlyTslSavesWhatIsShown();
    void excelAsksBeforeRemovingHiddenCurves_data();
    void excelAsksBeforeRemovingHiddenCurves();
    void renameForSaving_data();
    void renameForSaving();
    void workingSpacePathIsNotRemembered();
    void analysisWindowListKeepsSettingsUntilWritten();
    void labelExport();
    void doseLabelsMergeOnLoad();
    void doseLabelFollowsTheRenameOnReopen_data();
    void doseLabelFollowsTheRenameOnReopen();
    void labelOptionsAreExclusive();
    void pictureSizeInput_data();
    void pictureSizeInput();
    void pictureExport();
    void pictureExportDrawsNoSelection();
};

// The edition is passed as an int and turned back into UserCharacter in the test, which avoids
// registering the enum as a test data type.
void TestProjectFiles::saveAndReopenRestoresTheChart_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("encrypted");
    QTest::newRow("engineer, encrypted .tsl") << int(cEngineer) << true;
    QTest::newRow("engineer, plain .json") << int(cEngineer) << false;
    QTest::newRow("customer, encrypted .tsl") << int(cCustomer) << true;
}

// Gives three curves different attributes, saves them, and checks every one of these settings in a
// new window. Curves with unlike settings side by side show whether a value went to the wrong
// curve.
void TestProjectFiles::saveAndReopenRestoresTheChart()
{
    QFETCH(int, edition);
    QFETCH(bool, encrypted);
    TestEnvironment env;
    const QString path = env.filePath(encrypted ? "project.tsl" : "project.json");
    const QJsonArray labels{QJsonObject{{"id", "note"}, {"text", "first label"}}};
    {
        // The block ends the life of the first window before the file is read again.
        TestWorkbench wb{UserCharacter(edition)};
        wb->labelManager->createLabel_byJsonArray(labels);
        QCPGraph* b = addCurve(wb.window, "B11-1", {1, 2, 3}, {10, 1e20, 0.5});
        QCPGraph* si = addCurve(wb.window, "Si-1", {0.1, 0.2, 0.3}, {7, 8, 9});
        // A curve with exactly two points has the shape of a reference line; the check on P-1
        // further down makes sure that it comes back as a curve.
        addCurve(wb.window, "P-1", {5, 6}, {50, 60});
        b->setPen(QPen(QColor("#112233")));
        b->selectionDecorator()->setPen(QPen(QColor("#445566")));
        // This curve moves to the second axis and is hidden, while the first one stays visible on
        // the first axis, so both cases are in the file.
        si->setValueAxis(wb->ui->customPlot->yAxis2);
        si->setVisible(false);
        wb->curveAttributes()->setGroupId("B11-1", 2);
        wb->curveAttributes()->edit(b).isProtected = true;
        wb->curveAttributes()->edit(b).yUnit = "atoms/cc";
        wb->ui->customPlot->xAxis->setRange(0.5, 7);
        wb->ui->customPlot->yAxis->setRange(1, 100);
        wb->ui->customPlot->yAxis2->setRange(2, 20);
        // The two axes get opposite scale types, so mixing up their flags cannot pass unnoticed.
        wb->ui->customPlot->yAxis->setScaleType(QCPAxis::stLinear);
        wb->ui->customPlot->yAxis2->setScaleType(QCPAxis::stLogarithmic);
        if (encrypted)
            wb->dataSave_toTsl_v2(path, wb->getAllCurves());
        else
            wb->dataSave_toJson(path, wb->getAllCurves(), false);
        QCOMPARE(wb.prompter->messageCount(), 0);
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A plain project starts with a brace and an encrypted one must not; the one comparison covers
    // both rows.
    QCOMPARE(file.read(1) == "{", !encrypted);
    file.close();

    TestWorkbench wb{UserCharacter(edition)};
    QVERIFY(encrypted ? wb->openTslFile(path) : wb->openJsonFile(path, false));
    // The order of the curves is kept. In the customer edition opening also applies the counter,
    // which becomes 1 here, so the names still end in -1.
    QCOMPARE(curveNames(wb.window), (QStringList{"B11-1", "Si-1", "P-1"}));
    QCPGraph* b = wb->findGraph(QStringLiteral("B11-1"));
    QCPGraph* si = wb->findGraph(QStringLiteral("Si-1"));
    QCPGraph* pair = wb->findGraph(QStringLiteral("P-1"));
    // The points are compared as text in the form key:value, which shows that 1e20 comes back
    // exactly as a large number.
    QCOMPARE(pointsOf(b), QStringLiteral("1:10 2:1e+20 3:0.5"));
    QCOMPARE(pointsOf(pair), QStringLiteral("5:50 6:60"));
    QVERIFY(!wb->isReferenceLine(pair->name()));
    QCOMPARE(b->pen().color(), QColor("#112233"));
    QCOMPARE(b->selectionDecorator()->pen().color(), QColor("#445566"));
    // The colour is kept twice, in the pen and in the attribute store; both have to follow the
    // file.
    QCOMPARE(wb->curveAttributes()->color(b), QColor("#112233"));
    QCOMPARE(si->valueAxis(), wb->ui->customPlot->yAxis2);
    QCOMPARE(b->valueAxis(), wb->ui->customPlot->yAxis);
    QVERIFY(!si->visible());
    QVERIFY(b->visible());
    QCOMPARE(wb->curveAttributes()->groupId("B11-1"), 2);
    // The group was set for B11-1 alone; a curve without one reads as 0.
    QCOMPARE(wb->curveAttributes()->groupId("Si-1"), 0);
    QVERIFY(wb->curveAttributes()->isProtected(b));
    QCOMPARE(wb->curveAttributes()->yUnit(b), QStringLiteral("atoms/cc"));
    QCOMPARE(wb->ui->customPlot->xAxis->range(), QCPRange(0.5, 7));
    QCOMPARE(wb->ui->customPlot->yAxis->range().lower, 1.0);
    QCOMPARE(wb->ui->customPlot->yAxis->range().upper, 100.0);
    QCOMPARE(wb->ui->customPlot->yAxis2->range(), QCPRange(2, 20));
    // The scale type shows up in the menu as well: the checked state of the two actions must match
    // what was saved.
    QVERIFY(wb->ui->actionY2_axis_log_mode->isChecked());
    QVERIFY(!wb->ui->actionY_axis_log_mode->isChecked());
    QCOMPARE(labelTexts(wb.window), QStringList{"first label"});
    QCOMPARE(wb->labelManager->getLabel_byId("note")->getLabelInfo(), QStringLiteral("first label"));
    // An open raises the counter in the customer edition, while the engineer's stays at 0.
    QCOMPARE(wb->openTimes, edition == cCustomer ? 1 : 0);
}

// A chart whose document runs to several megabytes, written piece by piece
// while the next piece is made: the encrypted file is the plain one
// encrypted as a whole, byte for byte.
void TestProjectFiles::encryptedSaveIsThePlainSaveEncrypted()
{
    // Both files are written from the same unchanged window, so any difference between them can
    // only come from the way of writing.
    TestEnvironment env;
    TestWorkbench wb;
    for (const char* name : {"B11-1", "Si-1"}) {
        QVector<double> keys, values;
        for (int i = 0; i < 30000; ++i) {
            keys << i * 0.37;
            // The quotients have long decimal parts, which makes the text grow to several
            // megabytes with 30,000 points per curve.
            values << 1e19 / (1 + i) + 0.1;
        }
        addCurve(wb.window, name, keys, values);
    }
    const QString tsl = env.filePath("large.tsl");
    const QString json = env.filePath("large.json");
    wb->dataSave_toTsl_v2(tsl, wb->getAllCurves());
    wb->dataSave_toJson(json, wb->getAllCurves(), false);
    QCOMPARE(wb.prompter->messageCount(), 0);
    QFile encrypted(tsl), plain(json);
    QVERIFY(encrypted.open(QIODevice::ReadOnly));
    QVERIFY(plain.open(QIODevice::ReadOnly));
    const QByteArray text = plain.readAll();
    // Makes sure that the chart is large enough for the case: more than 4 << 20, that is 4,194,304
    // bytes of plain text.
    QVERIFY(text.size() > (4 << 20));
    const QByteArray bytes = encrypted.readAll();
    // The sizes are compared first because a failure then reports two numbers; the content is
    // checked as a plain yes or no.
    QCOMPARE(bytes.size(), encodeDataBytes(text).size());
    QVERIFY(bytes == encodeDataBytes(text));
}

// In the customer edition "-1" is dropped on saving as long as all curves are from the first open.
// One curve with a higher id is enough to keep the ids of all of them.
void TestProjectFiles::customerNamesLoseTheFirstDashId()
{
    TestEnvironment env;
    const QString firstOpen = env.filePath("first.json");
    const QString secondOpen = env.filePath("second.json");
    TestWorkbench wb(cCustomer);
    addCurve(wb.window, "B11-1", {1}, {2});
    addCurve(wb.window, "Si-1", {1}, {2});
    // The last argument asks for encryption here, in spite of the .json suffix, and
    // savedCurveList() depends on that.
    wb->dataSave_toJson(firstOpen, wb->getAllCurves(), true);
    QCOMPARE(savedCurveList(firstOpen).at(0).toObject().value("name").toString(), QStringLiteral("B11"));
    QCOMPARE(savedCurveList(firstOpen).at(1).toObject().value("name").toString(), QStringLiteral("Si"));
    // Once a later open is on the chart the dash ids name the files and stay.
    addCurve(wb.window, "Si-2", {1}, {2});
    // B11-1 keeps its id although it is itself from the first open, because Si-2 is now on the
    // chart.
    wb->dataSave_toJson(secondOpen, wb->getAllCurves(), true);
    QCOMPARE(savedCurveList(secondOpen).at(0).toObject().value("name").toString(), QStringLiteral("B11-1"));

    // The engineer edition saves the same name unchanged, and it overwrites the first file, so the
    // value read below is the new one.
    TestWorkbench engineer(cEngineer);
    addCurve(engineer.window, "B11-1", {1}, {2});
    engineer->dataSave_toJson(firstOpen, engineer->getAllCurves(), true);
    QCOMPARE(savedCurveList(firstOpen).at(0).toObject().value("name").toString(), QStringLiteral("B11-1"));
}

// The counter is raised once for the open and then carried from curve to curve, so the names
// depend on their order in the file.
void TestProjectFiles::openCounterOnReading()
{
    TestEnvironment env;
    const QString path = env.filePath("counter.json");
    {
        TestWorkbench writer(cEngineer);
        addCurve(writer.window, "B11-1", {1}, {2});
        addCurve(writer.window, "B11-5", {1}, {2});
        // The name contains a backtick, the character that reference line names begin with;
        // reading turns it into an underscore.
        addCurve(writer.window, "As`L", {1}, {2});
        writer->dataSave_toJson(path, writer->getAllCurves(), true);
    }
    TestWorkbench wb(cCustomer);
    // The open raises 2 to 3. B11-1 is lower and becomes B11-1-3, B11-5 is higher and lifts the
    // counter to 5, and As_L has no number and gets that 5.
    wb->openTimes = 2;
    QVERIFY(wb->openJsonFile(path));
    QCOMPARE(curveNames(wb.window), (QStringList{"B11-1-3", "B11-5", "As_L-5"}));
    QCOMPARE(wb->openTimes, 5);
}

// Files of earlier builds wrote two-point curves as lines; they still read as lines.
void TestProjectFiles::oldTwoPointLineStaysALine()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    // The one graph in this file must be known as a reference line, so it counts among the graphs
    // of the plot but not among the curves of the legend.
    QVERIFY(wb->openJsonFile(projectFixture("two_point_curve_old_file.json"), false));
    QCOMPARE(wb->getLegendCurveCount(), 0);
    QCOMPARE(wb->plotGraphs().size(), 1);
    QVERIFY(wb->isReferenceLine(wb->plotGraphs().at(0)->name()));
}

// The reader column picks the method to call and also becomes the suffix of the file. The rows
// show that the content decides, as a plain project opens through openTslFile and an encrypted one
// through openJsonFile.
void TestProjectFiles::readerDispatch_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<int>("curves");
    // The project has neither axis flags nor labels, which shows that a document without them
    // still loads.
    const QByteArray project = R"({"curveList": [{"type": "curve", "name": "Si", "curveData": [[1, 2]]}],
                                   "type": "curveList"})";
    QTest::newRow("plain project through openTslFile") << project << false << "tsl" << true << 1;
    QTest::newRow("encrypted project through openJsonFile") << project << true << "json" << true << 1;
    // Without decryption the bytes are no JSON, so the open fails instead of falling back to
    // decrypting.
    QTest::newRow("encrypted project read without decryption") << project << true << "plainJson" << false << 0;
    QTest::newRow("internal data file") << project << true << "vlx" << true << 1;
    // Valid JSON with a type, but not one that this reader loads, so it returns false.
    QTest::newRow("arrow list") << QByteArray(R"({"type": "arrowList"})") << true << "json" << false << 0;
    QTest::newRow("no type") << QByteArray(R"({"curveList": []})") << false << "json" << false << 0;
    QTest::newRow("array at the top") << QByteArray("[{\"type\": \"curveList\"}]") << false << "json" << false << 0;
    // Loading the list counts as success although it brings no curve and its one window is of an
    // unknown kind.
    QTest::newRow("analysis-window list")
        << QByteArray(R"({"analysisWindowList": [{"type": "Unknown Window"}], "type": "analysisWindowList"})")
        << true << "tsl" << true << 0;
}

void TestProjectFiles::readerDispatch()
{
    QFETCH(QByteArray, document);
    QFETCH(bool, encrypt);
    QFETCH(QString, reader);
    QFETCH(bool, loaded);
    QFETCH(int, curves);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    const QString path = env.writeFile("file." + reader, encrypt ? encodeDataBytes(document) : document);
    bool result = false;
    if (reader == "tsl")
        result = wb->openTslFile(path);
    else if (reader == "json")
        result = wb->openJsonFile(path);
    else if (reader == "plainJson")
        result = wb->openJsonFile(path, false);
    else {
        // The result of this reader is taken from the chart: a curve in the legend means that the
        // file was loaded.
        wb->openVlxFile(path);
        result = wb->getLegendCurveCount() > 0;
    }
    QCOMPARE(result, loaded);
    QCOMPARE(wb->getLegendCurveCount(), curves);
    // These readers stay silent even when they refuse a file; the message for the user appears
    // when the file goes through openFile(), as the tests of damaged and oversized files show.
    QCOMPARE(wb.prompter->messageCount(), 0);
}

// A file with lines but no curves adds to the chart without taking it over: the title and the x
// range stay, while the axis mode and the labels do come from the file.
void TestProjectFiles::referenceLinesOnly()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    // Both values are noted before the open, so the test does not depend on what a new window
    // starts with.
    const QString title = wb->windowTitle();
    const QCPRange xRange = wb->ui->customPlot->xAxis->range();
    QVERIFY(wb->openJsonFile(projectFixture("reference_lines_only.json"), false));
    QCOMPARE(wb->getLegendCurveCount(), 0);
    QCOMPARE(wb->plotGraphs().size(), 2);
    QCOMPARE(wb->windowTitle(), title);
    QCOMPARE(wb->ui->customPlot->xAxis->range(), xRange);
    QVERIFY(wb->ui->actionY2_axis_log_mode->isChecked());
    QCOMPARE(labelTexts(wb.window), QStringList{"kept"});
}

void TestProjectFiles::manyLinesCostNoRedrawEach()
{
    // The theme passes of an open do not grow with the lines it brings.
    QList<int> passes;
    // Each size gets its own window, so the second count is not affected by the lines of the
    // first.
    for (int lines : {10, 10000}) {
        TestEnvironment env;
        TestWorkbench wb(cEngineer);
        const QString path = env.writeFile(QStringLiteral("lines.json"), projectWithLines(lines));
        // The counter belongs to the plot and may already have risen while the window was built;
        // the difference taken further down counts the open alone.
        const int before = wb->ui->customPlot->themePasses();
        wb->openFile(path);
        QCOMPARE(wb->referenceLines()->verticalLines().size(), lines);
        QCOMPARE(curveNames(wb.window), QStringList{"B-1"});
        QCPGraph* last = wb->referenceLines()->verticalLines().last();
        // The x of the last line equals the number of lines, so the lines also arrived in the
        // order of the file.
        QCOMPARE(last->data()->constBegin()->key, double(lines));
        // Every line has the theme's pens.
        QCOMPARE(last->pen().color(), wb->switch_colorBy_uiTheme(QColor(0xaa, 0, 0xaa)));
        passes << wb->ui->customPlot->themePasses() - before;
    }
    // Equal counts for 10 and for 10,000 lines show that the passes do not depend on the number;
    // the bound of 2 keeps the fixed part small as well.
    QCOMPARE(passes.at(1), passes.at(0));
    QVERIFY(passes.at(0) <= 2);
}

// Tests both sides of the limit: a file with exactly the highest number opens, and one line more
// is refused.
void TestProjectFiles::tooManyLinesAreRefused_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the bound") << ReferenceLineRules::maxLinesPerFile << false;
    QTest::newRow("one more") << ReferenceLineRules::maxLinesPerFile + 1 << true;
}

void TestProjectFiles::tooManyLinesAreRefused()
{
    QFETCH(int, lines);
    QFETCH(bool, refused);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    // This curve is on the chart before the open, so that a refusal can be seen to leave the chart
    // as it was.
    addCurve(wb.window, QStringLiteral("Keep"), {1, 2}, {3, 4});
    const QString path = env.writeFile(QStringLiteral("lines.json"), projectWithLines(lines));
    wb->openFile(path);
    if (refused) {
        QCOMPARE(wb.prompter->messageCount(), 1);
        QCOMPARE(wb.prompter->lastMessage().text,
                 QStringLiteral("File is too large to open\n") + path);
        // The file also contains the curve B-1. It must be missing as well, because the file is
        // refused as a whole and not cut down to the limit.
        QCOMPARE(curveNames(wb.window), QStringList{"Keep"});
        QVERIFY(wb->referenceLines()->verticalLines().isEmpty());
    } else {
        QCOMPARE(wb.prompter->messageCount(), 0);
        QCOMPARE(wb->referenceLines()->verticalLines().size(), lines);
    }
}

// The word in the damage column selects what the test does to the file. Two messages tell a
// damaged project from a file that the current pass phrases do not open.
void TestProjectFiles::damagedTslLeavesTheChart_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    const QString incomplete = "File cannot be read: the project is incomplete or damaged\n";
    QTest::newRow("cut short") << "cut" << incomplete;
    QTest::newRow("bytes changed inside") << "corrupt" << incomplete;
    QTest::newRow("other pass phrases")
        << "otherPhrases" << "File cannot be decrypted: it is damaged or was saved with other pass phrases\n";
}

// Saves a proper project, damages it on the disk and opens it again. The file must be checked
// completely before the chart is touched, so the curve Kept has to stay with its points and the
// user gets one message.
void TestProjectFiles::damagedTslLeavesTheChart()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    const QString path = env.filePath("damaged.tsl");
    QCPGraph* kept = addCurve(wb.window, "Kept", {1, 2}, {3, 4});
    QVector<double> keys, values;
    // With 2,000 points the file is long enough for half of it, and for 64 bytes after the middle,
    // to lie inside the curve data.
    for (int i = 0; i < 2000; ++i) {
        keys << i;
        values << i * 0.5;
    }
    QCPGraph* saved = addCurve(wb.window, "Saved", keys, values);
    wb->dataSave_toTsl_v2(path, {saved});
    // Removed after saving, so a curve named Saved on the chart later could only come from the
    // damaged file.
    wb->removeGraphFromCustomPlot(saved);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Cutting leaves the first half of the bytes. The other case flips bits in 64 bytes from the
    // middle on; as the mask is not zero, each of these bytes really changes while the length
    // stays the same.
    if (damage == "cut")
        bytes.truncate(bytes.size() / 2);
    else if (damage == "corrupt")
        for (int i = 0; i < 64; ++i)
            bytes[bytes.size() / 2 + i] = char(bytes[bytes.size() / 2 + i] ^ 0x5a);
    // Here the file itself stays intact. The settings variable is pointed at a file with another
    // key phrase, so the open works with a phrase that the file was not saved with.
    if (damage == "otherPhrases") {
        const QString other = env.writeFile("other.ini", "[cipher]\ndataKeyPhrase=another-key-phrase\n");
        qputenv("TESSALINE_SETTINGS", other.toUtf8());
    }
    // After readAll() the position is at the end; shrinking the file to 0 moves it back to the
    // start, so the bytes are written from there.
    file.resize(0);
    file.write(bytes);
    file.close();

    wb->openFile(path);
    // The settings go back before the first comparison, because a failed QCOMPARE leaves the
    // function at once and the other phrase would stay in force for the tests that follow.
    qputenv("TESSALINE_SETTINGS", env.filePath("tessaline.ini").toUtf8());
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().text, message + path);
    QCOMPARE(curveNames(wb.window), QStringList{"Kept"});
    QCOMPARE(pointsOf(kept), QStringLiteral("1:3 2:4"));
}

// Encrypted curve text of earlier builds is no project; it reaches the text reader.
void TestProjectFiles::olderEncryptedFileStillOpens()
{
    TestEnvironment env;
    const QString path = env.filePath("older.tsl");
    {
        // dataSave_toTsl() writes encrypted curve text, unlike dataSave_toTsl_v2(), which writes
        // the project document.
        TestWorkbench writer(cCustomer);
        addCurve(writer.window, "Si-1", {1, 2}, {3, 4});
        writer->dataSave_toTsl(path, writer->getAllCurves());
    }
    TestWorkbench wb(cCustomer);
    // openFile() decrypts the file, finds no project in it and passes it on without a message on
    // the way.
    wb->openFile(path);
    QCOMPARE(wb.prompter->messageCount(), 0);
    QCOMPARE(curveNames(wb.window), QStringList{"Si-1"});
    QCOMPARE(pointsOf(wb->findGraph(QStringLiteral("Si-1"))), QStringLiteral("1:3 2:4"));
}

void TestProjectFiles::saveAllTslAsksWhenSomethingIsSelected()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    // The selected curve is what brings up the question, as the action would save more than the
    // user has marked.
    wb->setCurveSelected(addCurve(wb.window, "Si", {1}, {2}), true);
    wb.prompter->answerButton(QMessageBox::No);
    wb->on_actionSave_All_tslx_triggered();
    QCOMPARE(wb.prompter->lastMessage().text, QStringLiteral("You are saving all graphs including non-selected graphs."));
    QCOMPARE(wb.prompter->lastMessage().informativeText, QStringLiteral("Are you sure?"));
    // Answering No ends the action before the file dialog, so no file name is asked for.
    QVERIFY(wb.prompter->callsOf("save").isEmpty());
}

// With no reference line on the chart both exports end at once: the flag stays empty and the
// prompter records neither a dialog nor a message.
void TestProjectFiles::referenceLineWorkbookWithoutLines()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    addCurve(wb.window, "Si", {1}, {2});
    wb->on_actionReferenceLineExportExcel_triggered();
    wb->on_actionReferenceLineExport_triggered();
    QVERIFY(wb->referenceLineExportFlag.isEmpty());
    QVERIFY(wb.prompter->calls.isEmpty());
}

// Covers the two ends of the allowed number, 1 to 100 curves. The last row is the exception: a
// file name with " - Certain" may be written without any curve.
void TestProjectFiles::dispatcherLimits_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("written");
    QTest::newRow("101 are refused") << 101 << "many.txt" << moreThan100 << false;
    QTest::newRow("100 are saved") << 100 << "many.txt" << QString() << true;
    QTest::newRow("none is refused") << 0 << "none.txt" << lessThan1 << false;
    QTest::newRow("none with a result-package name") << 0 << "run - Certain.txt" << QString() << true;
}

// Checks the file, the returned path and the message together: a refusal leaves no file, returns
// an empty string and shows one warning.
void TestProjectFiles::dispatcherLimits()
{
    QFETCH(int, curves);
    QFETCH(QString, fileName);
    QFETCH(QString, message);
    QFETCH(bool, written);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    QList<QCPGraph*> graphs;
    for (int i = 0; i < curves; ++i)
        graphs << addCurve(wb.window, QStringLiteral("c%1").arg(i), {1}, {double(i)});
    const QString path = env.filePath(fileName);
    const QString result = wb->dataSave_selected(path, graphs, VorlixWorkbench::fTxt);
    QCOMPARE(QFile::exists(path), written);
    QCOMPARE(result, written ? path : QString());
    QCOMPARE(wb.prompter->messageCount(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        QCOMPARE(wb.prompter->lastMessage().text, message);
        QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Warning"));
    }
    // The path was passed in, so the dispatcher must not open a file dialog itself.
    QVERIFY(wb.prompter->callsOf("save").isEmpty());
}

// Reference lines are taken out of the selection before the curves are counted, and they lose
// their selected state in doing so.
void TestProjectFiles::saveSelectedDropsReferenceLines()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    QCPGraph* curve = addCurve(wb.window, "Si", {1}, {2});
    QCPGraph* line = wb->createReferenceLine(5, "vertical", Qt::red);
    // Creating the line only makes the graph; adopt() enters it in the set of vertical lines.
    wb->referenceLines()->adopt(line, ReferenceLineSet::Vertical);
    wb->setCurveSelected(line, true);
    wb->on_actionSave_selected_triggered();
    // Only the line was selected, so nothing is left after it is dropped, and the message for less
    // than one curve appears.
    QCOMPARE(wb.prompter->lastMessage().text, lessThan1);
    QVERIFY(!line->selected());

    wb->setCurveSelected(curve, true);
    wb->setCurveSelected(line, true);
    // Now a curve is selected along with the line: the save goes ahead and the line must not reach
    // the file.
    wb.prompter->answerFile(env.filePath("selected.txt"));
    wb->on_actionSave_selected_triggered();
    QFile file(env.filePath("selected.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.readLine();
    QVERIFY(header.endsWith("\tSi\t\r\n"));
    // The header has one tab before the name Si and one after it. A column for the line would add
    // more.
    QCOMPARE(header.count('\t'), 2);
    QVERIFY(!line->selected());
}

void TestProjectFiles::textSaveWritesArrowSideFile()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    addCurve(wb.window, "Si", {1}, {2});
    // The name has two dots; the name of the arrow file is made from the part before the first
    // one, which gives "run7 - ArrowLineData.json".
    const QString path = env.filePath("run7.raw.txt");
    wb.prompter->answerFile(path);
    wb->on_actionSave_triggered();
    QVERIFY(QFile::exists(path));
    // Without accepted arrows there is no arrow-line file.
    QVERIFY(!QFile::exists(env.filePath("run7 - ArrowLineData.json")));

    // A cancelled dialog writes neither.
    wb->on_actionSave_triggered();
    // The one queued answer was used by the first save, so the second dialog is cancelled and the
    // folder still holds no .json file.
    QCOMPARE(QDir(env.path()).entryList({"*.json"}).size(), 0);

    // An arrow-line file already there is kept: there are no arrows to write.
    const QString arrows = env.writeFile("run7 - ArrowLineData.json", "{\"arrowList\": [1], \"type\": \"arrowList\"}");
    wb.prompter->answerFile(path);
    wb->on_actionSave_triggered();
    QFile kept(arrows);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The content must be unchanged to the byte; writing an empty arrow list over it would lose
    // the arrows of an earlier save.
    QCOMPARE(kept.readAll(), QByteArray("{\"arrowList\": [1], \"type\": \"arrowList\"}"));

    // A typed name without a suffix gets the dialog's.
    wb.prompter->answerFile(env.filePath("all9"));
    wb->on_actionSave_triggered();
    QVERIFY(QFile::exists(env.filePath("all9.txt")));
    // The remembered path is the completed one with the suffix, not the name as it was typed.
    QCOMPARE(wb->saveFilePath, env.filePath("all9.txt"));

    // With an accepted arrow the text save writes one beside it; a cancelled
    // dialog still writes none.
    wb->createArrowItem(10, 1, 12, 2, false);
    // Drawing an arrow is not enough: this call puts it in the list that the text save writes out
    // later.
    wb->saveArrowDataToArrowList_andExportLater();
    wb->on_actionSave_triggered();
    QVERIFY(!QFile::exists(env.filePath("run8 - ArrowLineData.json")));
    wb.prompter->answerFile(env.filePath("run8.raw.txt"));
    wb->on_actionSave_triggered();
    const QList<ArrowData*> written = ArrowLineFile::readArrows(
        env.filePath("run8 - ArrowLineData.json"), "arrowList", ArrowLineFile::AllKeys);
    QCOMPARE(written.size(), 1);
    // The arrows are returned as bare pointers that the caller has to delete.
    qDeleteAll(written);
}

// A folder that already has the name of the file makes the save fail without any change of access
// rights. The folder has to survive, and the failure is reported once as a message and once in the
// status bar.
void TestProjectFiles::failedSaveKeepsTheOldFile()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    addCurve(wb.window, "Si", {1}, {2});
    QDir(env.path()).mkdir("folder.tsl");
    wb->dataSave_toTsl_v2(env.filePath("folder.tsl"), wb->getAllCurves());
    QCOMPARE(wb.prompter->lastMessage().text, QStringLiteral("File cannot be saved"));
    QVERIFY(QFileInfo(env.filePath("folder.tsl")).isDir());

    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb->statusBar()->currentMessage(), QStringLiteral("File cannot be saved"));
}

// Saving the shown curves leaves out the hidden one, whereas saving all takes both; the same chart
// is used for the two files.
void TestProjectFiles::showedOnlyTslSavesWhatIsShown()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    addCurve(wb.window, "Shown", {1}, {2});
    addCurve(wb.window, "Hidden", {1}, {2})->setVisible(false);
    wb.prompter->answerFile(env.filePath("shown.tsl"));
    wb->on_actionSave_Showed_tsl_triggered();
    QCOMPARE(wb.prompter->callsOf("save").at(0).text, QStringLiteral("Data Files (*.tsl)"));
    const QJsonArray list = savedCurveList(env.filePath("shown.tsl"));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.at(0).toObject().value("name").toString(), QStringLiteral("Shown"));

    wb.prompter->answerFile(env.filePath("all.tsl"));
    wb->on_actionSave_All_tslx_triggered();
    QCOMPARE(savedCurveList(env.filePath("all.tsl")).size(), 2);
}

// The Yes in the first row is queued but not used, because cancelling the file dialog ends the
// action before the question.
void TestProjectFiles::excelAsksBeforeRemovingHiddenCurves_data()
{
    QTest::addColumn<bool>("nameGiven");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<int>("curvesLeft");
    QTest::addColumn<bool>("written");
    QTest::newRow("file dialog cancelled") << false << int(QMessageBox::Yes) << 0 << 2 << false;
    QTest::newRow("removal refused") << true << int(QMessageBox::No) << 1 << 2 << false;
    QTest::newRow("removal accepted") << true << int(QMessageBox::Yes) << 1 << 1 << true;
}

// The export removes the hidden curves from the chart itself, not just from the sheet, so refusing
// the question has to leave both curves and write nothing.
void TestProjectFiles::excelAsksBeforeRemovingHiddenCurves()
{
    QFETCH(bool, nameGiven);
    QFETCH(int, answer);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    addCurve(wb.window, "Shown", {1}, {2});
    addCurve(wb.window, "Hidden", {1}, {2})->setVisible(false);
    const QString path = env.filePath("curves.xlsx");
    if (nameGiven)
        wb.prompter->answerFile(path);
    wb.prompter->answerButton(answer);
    wb->on_actionData_to_Excel_triggered();
    // The file name is asked before anything is removed.
    QCOMPARE(wb.prompter->callsOf("save").size(), 1);
    const auto questions = wb.prompter->callsOf("message");
    // QTEST takes the expected value straight from the named column. The cast is needed because
    // the type has to match the int of that column.
    QTEST(int(questions.size()), "questions");
    if (!questions.isEmpty()) {
        QCOMPARE(questions.at(0).text, QStringLiteral("Before exporting to Excel..."));
        QCOMPARE(questions.at(0).informativeText,
                 QStringLiteral(" All hide curves will be removed, is it okay?"));
    }
    QTEST(wb->getLegendCurveCount(), "curvesLeft");
    QTEST(QFileInfo::exists(path), "written");
}

// The folder and the last suffix are kept, and the base name ends at the first dot: "run7.raw.txt"
// gives "run7" and ".txt", and the "raw" between them is dropped.
void TestProjectFiles::renameForSaving_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder kept") << "D:/a/b.txt" << "D:/a/b - ArrowLineData.txt";
    QTest::newRow("inner suffixes dropped") << "D:/data/run7.raw.txt" << "D:/data/run7 - ArrowLineData.txt";
    QTest::newRow("no folder") << "b.txt" << "b - ArrowLineData.txt";
}

void TestProjectFiles::renameForSaving()
{
    QFETCH(QString, fileName);
    QFETCH(QString, expected);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    QCOMPARE(wb->renameForSaving("ArrowLineData", fileName), expected);
}

// The path for the next dialog is kept in saveFilePath. A file inside the working space is
// returned to the caller like any other, but it does not become the starting place of the next
// dialog.
void TestProjectFiles::workingSpacePathIsNotRemembered()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->saveFilePath = "/kept/";
    const QString inside = env.filePath("workspace/u/Tessaline/WorkingSpace_DO_NOT_STORE_DATA_HERE/undo_temp.txt");
    wb.prompter->answerFile(inside);
    // The chosen path itself is passed on unchanged; only remembering it is left out.
    QCOMPARE(wb->getFileName_fromUser("*.txt"), inside);
    QCOMPARE(wb->saveFilePath, QStringLiteral("/kept/"));
    const auto call = wb.prompter->callsOf("save").at(0);
    QCOMPARE(call.title, QStringLiteral("Save Data file"));
    QCOMPARE(call.text, QStringLiteral("Data Files (*.txt)"));
    // The dialog opened with the path remembered before, and the answer from the working space did
    // not alter it.
    QCOMPARE(call.initialText, QStringLiteral("/kept/"));

    wb.prompter->answerFile(env.filePath("out.txt"));
    wb->getFileName_fromUser("*.txt");
    QCOMPARE(wb->saveFilePath, env.filePath("out.txt"));
    // Cancelled: the next dialog starts where this one did.
    QCOMPARE(wb->getFileName_fromUser("*.txt"), QString());
    QCOMPARE(wb->saveFilePath, env.filePath("out.txt"));
}

// Recorded windows are held in memory until a save has succeeded. A failed save must not lose
// them, and a successful one clears the list so that they are not written twice.
void TestProjectFiles::analysisWindowListKeepsSettingsUntilWritten()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    const QString path = env.filePath("windows.json");
    // With nothing recorded the answer is "done" as well, but no file is created, so the text
    // alone does not show that one was written.
    QCOMPARE(wb->saveAnalysisWindowData_inJsonFormat(path), QStringLiteral("done"));
    QVERIFY(!QFile::exists(path));

    wb->recordQuantitativeAnalysisWindow_jsonObject({{"type", "Quantitative Analysis Window"}, {"n", 1}});
    wb->recordQuantitativeAnalysisWindow_jsonObject({{"type", "Quantitative Analysis Window"}, {"n", 2}});
    // The folder is missing, so the file cannot be created; both records must still be there for
    // the next attempt.
    QCOMPARE(wb->saveAnalysisWindowData_inJsonFormat(env.filePath("missing/folder/windows.json")),
             QStringLiteral("File cannot be saved (in func: ArrowList::saveData())"));
    QCOMPARE(wb->quantitativeAnalysisWindowJsonArray.size(), 2);

    QCOMPARE(wb->saveAnalysisWindowData_inJsonFormat(path), QStringLiteral("done"));
    const QJsonObject saved = readJsonObject_fromFile(path, true);
    QCOMPARE(saved.value("type").toString(), QStringLiteral("analysisWindowList"));
    QCOMPARE(saved.value("analysisWindowList").toArray().size(), 2);
    QVERIFY(wb->quantitativeAnalysisWindowJsonArray.isEmpty());
    // Reading without decryption gives nothing, which shows that the list was written encrypted.
    QVERIFY(readJsonObject_fromFile(path, false).isEmpty());
}

// The menu action writes the labels with an empty curve list, while labelExport_toJson() given
// curves writes them too, with the last dash id taken off their names.
void TestProjectFiles::labelExport()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    // The second object is empty; just one label is found in the file later.
    wb->labelManager->createLabel_byJsonArray({QJsonObject{{"id", "a"}, {"text", "one"}}, QJsonObject{}});
    addCurve(wb.window, "Si-3", {1}, {2});
    const QString path = env.filePath("labels.tsl");
    wb.prompter->answerFile(path);
    wb->on_actionExportLabel_triggered();
    QCOMPARE(wb.prompter->callsOf("save").at(0).text, QStringLiteral("Data Files (*.tsl)"));
    const QJsonObject saved = readJsonObject_fromFile(path, true);
    QCOMPARE(saved.value("curveList").toArray().size(), 0);
    const QJsonArray savedLabels = saved.value("labelList").toArray();
    QCOMPARE(savedLabels.size(), 1);
    // The label was created from the member "text" and is written as editableText, together with
    // its type and the id it was given.
    QCOMPARE(savedLabels.at(0)["labelType"].toString(), QStringLiteral("editableTextLabel"));
    QCOMPARE(savedLabels.at(0)["editableText"].toString(), QStringLiteral("one"));
    QCOMPARE(savedLabels.at(0)["id"].toString(), QStringLiteral("a"));

    addCurve(wb.window, "a-b-3", {1}, {2});
    // The same file is written again. Si-3 becomes Si, and a-b-3 loses only its last piece and
    // becomes a-b.
    wb->labelExport_toJson(path, wb->getAllCurves());
    const QJsonArray list = savedCurveList(path);
    QCOMPARE(list.at(0).toObject().value("name").toString(), QStringLiteral("Si"));
    QCOMPARE(list.at(1).toObject().value("name").toString(), QStringLiteral("a-b"));

    wb->labelExport_toJson(env.filePath("missing/labels.tsl"), {});
    QCOMPARE(wb.prompter->lastMessage().text, "File cannot be saved:\n" + env.filePath("missing/labels.tsl"));
}

// The table in the file is first renamed to fit the opened curves and then merged into the table
// on the chart, so one label remains instead of two.
void TestProjectFiles::doseLabelsMergeOnLoad()
{
    TestEnvironment env;
    const QString path = env.filePath("dose.json");
    {
        TestWorkbench writer(cEngineer);
        writer->labelManager->createLabel_byJsonArray(
            {QJsonObject{{"id", "realTimeDoseLabel"}, {"text", "Name    Rp\nB11     0.2"}}});
        addCurve(writer.window, "B11-2", {1}, {2});
        writer->dataSave_toJson(path, writer->getAllCurves(), false);
    }
    TestWorkbench wb(cCustomer);
    // The open raises 1 to 2. B11-2 has that id already and keeps its name, and the row B11 of the
    // file becomes B11-2, with three blanks instead of five to keep the column.
    wb->openTimes = 1;
    wb->labelManager->createLabel_byJsonArray(
        {QJsonObject{{"id", "realTimeDoseLabel"}, {"text", "Name    Rp\nB11-1   0.1"}}});
    QVERIFY(wb->openJsonFile(path, false));
    QCOMPARE(curveNames(wb.window), QStringList{"B11-2"});
    QCOMPARE(labelTexts(wb.window), QStringList{"Name    Rp\nB11-1   0.1\nB11-2   0.2"});
}

// The table has to show the names that the curves get on reopening. With a counter of 2 the open
// makes it 3, so B-1 becomes B-1-3.
void TestProjectFiles::doseLabelFollowsTheRenameOnReopen_data()
{
    QTest::addColumn<QStringList>("saved");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("openTimes");
    QTest::addColumn<QStringList>("reopened");
    QTest::addColumn<QString>("renamedTable");
    // A later open's dash id goes after the saved one; the rows follow and
    // their columns stay.
    QTest::newRow("dash id kept in the file")
        << QStringList{"B-1", "Si-2"} << "Name    Rp\nB-1     0.2\nSi-2    0.3" << 2
        << QStringList{"B-1-3", "Si-2-3"} << "Name    Rp\nB-1-3   0.2\nSi-2-3  0.3";
    // A project of the first open alone is saved without "-1".
    QTest::newRow("dash id of the first open left out")
        << QStringList{"B-1"} << "Name    Rp\nB-1     0.2" << 1 << QStringList{"B-2"}
        << "Name    Rp\nB-2     0.2";
}

// Writes curves and table in one window and opens them in another whose counter is set beforehand,
// then compares the new curve names and the renamed table.
void TestProjectFiles::doseLabelFollowsTheRenameOnReopen()
{
    QFETCH(QStringList, saved);
    QFETCH(QString, table);
    QFETCH(int, openTimes);
    QFETCH(QStringList, reopened);
    QFETCH(QString, renamedTable);
    TestEnvironment env;
    const QString path = env.filePath("dose.json");
    {
        // The customer edition matters here: it drops "-1" from the name of a curve from the first
        // open, while the table in the label still says B-1.
        TestWorkbench writer(cCustomer);
        writer->labelManager->createLabel_byJsonArray(
            {QJsonObject{{"id", "realTimeDoseLabel"}, {"text", table}}});
        for (const QString& name : saved)
            addCurve(writer.window, name, {1}, {2});
        writer->dataSave_toJson(path, writer->getAllCurves(), false);
    }
    TestWorkbench wb(cCustomer);
    // Set before the open, which adds 1 to it; in the second row 1 becomes 2, the saved B is named
    // B-2, and the row B-1 has to follow.
    wb->openTimes = openTimes;
    QVERIFY(wb->openJsonFile(path, false));
    QCOMPARE(curveNames(wb.window), reopened);
    QCOMPARE(labelTexts(wb.window), QStringList{renamedTable});
}

// Checking one option unchecks the one before it. Unchecking the last one leaves all five off, and
// none of them is switched on in its place.
void TestProjectFiles::labelOptionsAreExclusive()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->ui->actionAlways_Ask->setChecked(true);
    wb->ui->actionUpper_0_75->setChecked(true);
    QVERIFY(!wb->ui->actionAlways_Ask->isChecked());
    QVERIFY(wb->ui->actionUpper_0_75->isChecked());
    wb->ui->actionUpper_0_75->setChecked(false);
    for (QAction* action : {wb->ui->actionAlways_Ask, wb->ui->actionUpper_0_75, wb->ui->actionMedium_0_5,
                            wb->ui->actionLow_0_25, wb->ui->actionDo_Not_Load_Label})
        QVERIFY(!action->isChecked());
}

// An empty size means that the input was refused. The comma separates the pieces, so "800;600" is
// a single piece and is reported as one parameter.
void TestProjectFiles::pictureSizeInput_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QList<int>>("size");
    QTest::addColumn<QString>("message");
    QTest::newRow("initial text") << "600, 100" << QList<int>{600, 100} << QString();
    QTest::newRow("blanks around") << "  800 ,  600 " << QList<int>{800, 600} << QString();
    QTest::newRow("no comma") << "800;600" << QList<int>{} << "You entered 1parameter, please enter 2 parameters";
    QTest::newRow("three pieces") << "1,2,3" << QList<int>{} << "You entered 3parameter, please enter 2 parameters";
    // The comma makes two pieces, so the count is right and it is the empty height that is
    // reported; the message has two blanks where the text would stand.
    QTest::newRow("empty height") << "800," << QList<int>{} << "height:  is not a number :\\";
    // 8e2 would be 800 as a decimal number, but the width must be written as a whole number.
    QTest::newRow("exponent width") << "8e2,600" << QList<int>{} << "width: 8e2 is not a number :\\";
    QTest::newRow("decimal width") << "800.0,600" << QList<int>{} << "width: 800.0 is not a number :\\";
    QTest::newRow("zero passes") << "0,0" << QList<int>{0, 0} << QString();
    // The input checks the form alone and lets zero and negative numbers through; exportPng()
    // refuses a negative width, as pictureExport() shows.
    QTest::newRow("negative passes") << "-600,100" << QList<int>{-600, 100} << QString();
}

void TestProjectFiles::pictureSizeInput()
{
    QFETCH(QString, answer);
    QFETCH(QList<int>, size);
    QFETCH(QString, message);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb.prompter->answerText(answer);
    QCOMPARE(wb->getWidthHeightFromUser(), size);
    // The prompter keeps what was shown, so the suggested size and the first and last line of the
    // explanation can be compared.
    const auto input = wb.prompter->callsOf("text").at(0);
    QCOMPARE(input.title, QStringLiteral("Png format input Dialog"));
    QCOMPARE(input.initialText, QStringLiteral("600, 100"));
    QVERIFY(input.text.startsWith("Parameter Rule: \nwidth,height\n\n"));
    QVERIFY(input.text.endsWith("Example:600,100 for width = 600, height = 100\n"));
    QCOMPARE(wb.prompter->messageCount(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(wb.prompter->lastMessage().text, message);
}

// Follows the menu action from the typed size to the finished picture and then calls exportPng()
// directly with sizes and paths that must fail.
void TestProjectFiles::pictureExport()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->resize(900, 700);
    addCurve(wb.window, "Si", {1, 2}, {3, 4});
    const QString path = env.filePath("chart.png");
    // The answers are kept by kind of dialog: this one is for the size, the next one for the file
    // name.
    wb.prompter->answerText("600, 100");
    wb.prompter->answerFile(path);
    wb->on_actionTo_Png_triggered();
    // The picture has the typed size, not that of the window, which was set to 900 by 700.
    QCOMPARE(QImage(path).size(), QSize(600, 100));
    QCOMPARE(wb.prompter->callsOf("save").at(0).text, QStringLiteral("Data Files (*.png)"));
    QCOMPARE(wb->saveFilePath, path);

    // A huge typed size is refused before any memory is taken; the old picture stays.
    QVERIFY(!wb->exportPng(path, 100000, 100000));
    // 100,000 by 100,000 pixels would take about 40 GB at 4 bytes per pixel. The message repeats
    // the size as it was asked for.
    QVERIFY(wb.prompter->lastMessage().text.startsWith("The picture size 100000,100000 is too large."));
    // The picture from the first export still loads with its old size, so the refusal came before
    // the file was opened for writing.
    QCOMPARE(QImage(path).size(), QSize(600, 100));

    QVERIFY(!wb->exportPng(env.filePath("missing/chart.png"), 600, 100));
    QCOMPARE(wb.prompter->lastMessage().text, "File cannot be saved\n" + env.filePath("missing/chart.png"));
    QVERIFY(!wb->exportPng(path, -600, 100));
}

// Exports the same chart without and with a selection and expects equal pictures. The selection
// has to be left out of the picture and still be there on the screen afterwards.
void TestProjectFiles::pictureExportDrawsNoSelection()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    wb->resize(900, 700);
    TessalinePlot* plot = wb->ui->customPlot;
    QCPGraph* curve = addCurve(wb.window, "Si", {1, 2, 3}, {3, 4, 2}, Qt::blue);
    wb->replot();
    const QString plain = env.filePath("plain.png");
    // This picture, taken before anything is selected, is the reference for the later one.
    QVERIFY(wb->exportPng(plain, 600, 400));

    // The curve, its legend entry and the x axis selected on the screen.
    QVERIFY(wb->setCurveSelected(curve, true));
    plot->xAxis->setSelectedParts(QCPAxis::spAxis);
    // The chart library's own picture shows them.
    QVERIFY(plot->toPixmap(600, 400, 1.0).toImage().convertToFormat(QImage::Format_ARGB32) !=
            QImage(plain).convertToFormat(QImage::Format_ARGB32));
    // The state of the legend entry is noted rather than assumed, since the check is that the
    // export leaves it as it was.
    const bool entrySelected = plot->legend->itemWithPlottable(curve)->selected();
    const QString selected = env.filePath("selected.png");
    QVERIFY(wb->exportPng(selected, 600, 400));
    // Compares the pictures pixel by pixel, as loaded from the two files.
    QCOMPARE(QImage(selected), QImage(plain));
    // The selection stays on the screen.
    QVERIFY(curve->selected());
    QCOMPARE(plot->legend->itemWithPlottable(curve)->selected(), entrySelected);
    // The axis selection is checked too, because the export has to restore it in the same way as
    // that of the curve.
    QCOMPARE(plot->xAxis->selectedParts(), QCPAxis::SelectableParts(QCPAxis::spAxis));
}

// Unlike the tests that need no window, these create widgets and pictures and so start with a full
// application object.
QTEST_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"

/*
 * Drives file readers through the workbench with entries that are not usable files, and checks how
 * they refuse them. readers() is a table of cases, each holding a file name, a size limit, the
 * expected text and a function that reaches the reader as a user would. The data function crosses
 * that table with four kinds of entry and stores only the index of the case. The test then looks
 * the case up again, makes the entry, runs the reader and checks the message, the empty chart and
 * the growth in peak memory.
 */
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "app/vorlixworkbench.h"
#include "autoprocess/apimappingtable.h"
#include "autoprocess/autoprocessfile.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "files/curvetextfile.h"
#include "files/jsonfilereader.h"
#include "files/xlsxreader.h"
#include "support/scriptedprompter.h"
#include "support/otherentries.h"
#include "support/testenvironment.h"

// Every reader a user reaches with a file of their own, fed what a file
// name can stand for besides a file: each ends at once with a message that
// names the file, reads nothing unbounded and leaves the chart as it was.
class TestReaders : public QObject
{
    Q_OBJECT
private slots:
    void refusesWhatIsNoFileItCanRead_data();
    void refusesWhatIsNoFileItCanRead();
};

namespace {
using Reader = std::function<void(TestWorkbench&, const QString&)>;

// One way to reach a reader, with what the test needs to build its input and judge its answer.
struct ReaderCase
{
    const char* name;
    // Seven cases share openAction, so the file name is what sets them apart.
    const char* fileName;
    // Comes from the reader's own constant, so the oversized entry follows when that constant
    // changes.
    qint64 limit;
    // Only a part of the message: the test looks for it with contains() and checks the path
    // separately.
    const char* tooLargeText;
    Reader read;
    // A file named by another file is never reached through a link.
    RegularFile::Links links = RegularFile::Links::Followed;
};

void openAction(TestWorkbench& wb, const QString& path)
{
    wb->openFile(path);
}

// Built afresh at each call. The data function and the test both index into it, so the order must
// not depend on anything that changes between two calls.
QList<ReaderCase> readers()
{
    const qint64 curveText = CurveTextFile::maxFileSize;
    const qint64 json = JsonFileReader::maxFileSize;
    return {
        {"curve text", "run.txt", curveText, "File is too large to open\n", openAction},
        {"project", "run.json", json, "File is too large to open\n", openAction},
        {"encrypted data file", "run.tsl", json, "File is too large to open\n", openAction},
        {"internal data file", "run.vlx", json, "File is too large to open\n", openAction},
        {"spectrum", "x-spectrum.txt", curveText, "File is too large to open\n", openAction},
        {"peak list", "x-peak list.txt", curveText, "File is too large to open\n", openAction},
        {"workbook", "run.xlsx", XlsxReader::maxFileSize, "The workbook is too large to open.",
         openAction},
        {"auto-process file", "steps.txt", AutoProcessFile::maxFileSize,
         "File is too large for an auto-process file:\n",
         [](TestWorkbench& wb, const QString& path) {
             wb->on_actionAuto_Process_Helper_2_triggered()->Load_ButtonClicked(path);
         }},
        {"API mapping table", "table.txt", ApiMappingTable::maxFileSize,
         "File is too large for an API mapping table:\n",
         [](TestWorkbench& wb, const QString& path) {
             // This reader asks for its file, so the answer has to be queued with the prompter
             // before the button is clicked.
             SAutoProcesser* helper = wb->on_actionAuto_Process_Helper_2_triggered();
             wb.prompter->answerFile(path);
             helper->MappingTableButton_Clicked();
         }},
        // An analysis step's Rwk reopens the list file the step names.
        {"analysis-window list of a step", "windows.json", json, "File is too large to open\n",
         [](TestWorkbench& wb, const QString& path) {
             // The list file is named by the step's DesCurve field, not picked by the user. The
             // new step is the last one in the helper, and both fields must be set before the
             // click that reads them.
             SAutoProcesser* helper = wb->on_actionAuto_Process_Helper_2_triggered();
             helper->addManipulate(1);
             SManipulate* step = helper->steps().last();
             step->setManipulate_Process(QStringLiteral("Vcsel Al Depth"));
             step->setManipulate_DesCurve(path);
             step->reworkButton()->click();
         },
         RegularFile::Links::NotFollowed},
    };
}

} // namespace

void TestReaders::refusesWhatIsNoFileItCanRead_data()
{
    QTest::addColumn<int>("reader");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    const QList<ReaderCase> all = readers();
    for (int r = 0; r < all.size(); ++r) {
        const ReaderCase& c = all.at(r);
        // Adds one row for the current case. It captures r and c by reference, so it may only be
        // used within this turn of the loop.
        const auto row = [&](const char* kind, const QString& reason) {
            QTest::addRow("%s, %s", c.name, kind) << r << QString::fromLatin1(kind) << reason;
        };
        row("FIFO", QStringLiteral("It is a FIFO, not a regular file."));
        // The expected reason depends on the case: a followed link is judged by its target, a
        // device, while a link that is not followed is refused as a link.
        row("link to /dev/zero", c.links == RegularFile::Links::Followed
                                     ? QStringLiteral("It is a device, not a regular file.")
                                     : QStringLiteral("It is a link, which is not followed."));
        row("folder", QStringLiteral("It is a folder, not a file."));
        row("over its limit", QString::fromLatin1(c.tooLargeText));
    }
}

void TestReaders::refusesWhatIsNoFileItCanRead()
{
    QFETCH(int, reader);
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const ReaderCase c = readers().at(reader);
    TestEnvironment env;
    TestWorkbench wb(cDeveloper);
    const QString path =
        makeSpecialEntry(env.path(), QString::fromLatin1(c.fileName), kind, c.limit);
    // Measured after the workbench is built, so that its own start-up does not count. The later
    // bound of 64 * 1024 kilobytes is 64 MiB.
    const long before = peakKilobytes();

    c.read(wb, path);

    // A reader may give more than one message; the last one has to hold both the path and the
    // reason.
    QVERIFY(wb.prompter->messageCount() >= 1);
    const QString message = wb.prompter->lastMessage().text;
    QVERIFY2(message.contains(path), qPrintable(message));
    QVERIFY2(message.contains(reason), qPrintable(message));
    QCOMPARE(wb->getLegendCurveCount(), 0);
    // Nothing of the file's claimed size (or of a device's endless bytes)
    // was taken into memory.
    QVERIFY(peakKilobytes() - before < 64 * 1024);
}

QTEST_MAIN(TestReaders)
#include "tst_readers.moc"

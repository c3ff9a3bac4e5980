/*
 * Runs MergeFileDialog on real JSON files in a test directory, with a scripted prompter taking the
 * place of message and file boxes. The helpers build arrow documents, write them and read them
 * back, so a test can compare the destination before and after a merge. A merge adds the source's
 * hand-made arrows to the destination, skipping ids already there. A refusal returns false, shows
 * a warning and leaves both the destination and the dialog as they were. A successful merge closes
 * the dialog, which then deletes itself.
 */
#include <QTest>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "app/vorlixworkbench.h"
#include "arrows/mergefiledialog.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"
#include "support/workbenchtest.h"

namespace {

const QString warning = QStringLiteral("Warning");

// Only the id, the manual flag and the trait length vary, the things a merge decides on.
// traitNumbers = 3 gives [0, 1, 2] for both ends; the default gives empty arrays.
QJsonObject arrowObject(const QString& id, bool manual, int traitNumbers = 0)
{
    QJsonArray traits;
    for (int i = 0; i < traitNumbers; ++i)
        traits.append(i);
    return QJsonObject{{"arrowId", id},
                       {"actionId", 1},
                       {"startPos", QJsonArray{1, 2}},
                       {"endPos", QJsonArray{3, 4}},
                       {"startCurve", "In-1"},
                       {"endCurve", "In-2"},
                       {"startTraitPoints", traits},
                       {"endTraitPoints", traits},
                       {"isCreatedManually", manual}};
}

QJsonObject documentOf(const QJsonArray& arrows, const QJsonObject& extra = QJsonObject())
{
    // The extra fields go in first, so the type and arrow list set below win over any of the same
    // name.
    QJsonObject document = extra;
    document.insert(QStringLiteral("type"), QStringLiteral("arrowList"));
    document.insert(QStringLiteral("arrowList"), arrows);
    return document;
}

QString writeDocument(TestEnvironment& env, const QString& name, const QJsonObject& document)
{
    return env.writeFile(name, QJsonDocument(document).toJson());
}

// An unopenable file and one that holds no JSON object both give an empty object, so a comparison
// with the expected document fails plainly.
QJsonObject readDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Keeps the order of the file, which lets a test check where merged arrows were placed. A document
// without a list gives no ids.
QStringList arrowIds(const QJsonObject& document)
{
    QStringList ids;
    for (const QJsonValue& arrow : document.value("arrowList").toArray())
        ids.append(arrow.toObject().value("arrowId").toString());
    return ids;
}

} // namespace

class TestMergeFileDialog : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void window();
    void fileNameRefusal_data();
    void fileNameRefusal();
    void incompatibleTraitRefusal();
    void handMadeArrowsAreCarriedOnce();
    void missingDestinationIsCreated();
    void unreadableDestinationIsLeftAlone();
    void destinationThatCannotBeWritten();
    void mergeButtonTakesTheLineEdits();
    void fileButtonsAskThroughThePrompter();

private:
    // A dialog of the test's main window, which takes it along at the end.
    QPointer<MergeFileDialog> newDialog()
    {
        // The dialog deletes itself on closing, so tests hold it by QPointer and can see whether
        // it is still there.
        return new MergeFileDialog(m_wb->window->analysisHost());
    }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
};

void TestMergeFileDialog::window()
{
    QPointer<MergeFileDialog> dialog = newDialog();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Merge File Dialog"));
    QVERIFY(dialog->isWindow());
    QVERIFY(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    QStringList texts;
    for (QPushButton* button : buttons)
        texts.append(button->text());
    // Sorted because the check is about which buttons exist, not the order in which the children
    // are found.
    texts.sort();
    QCOMPARE(texts, QStringList({"Merge", "Open", "Open"}));
    dialog->setSrcFilePath(QStringLiteral("D:/a - ArrowLineData.json"));
    QCOMPARE(dialog->getSrcFilePath(), QStringLiteral("D:/a - ArrowLineData.json"));
    dialog->close();
}

// Each row spoils one of the two names and keeps the other valid, so the refusal can only come
// from the spoiled one.
void TestMergeFileDialog::fileNameRefusal_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::newRow("source without ArrowLineData") << "src - Arrows.json"
                                                  << "des - ArrowLineData.json";
    QTest::newRow("destination without .json") << "src - ArrowLineData.json"
                                               << "des - ArrowLineData.txt";
    QTest::newRow("letter case counts") << "src - arrowlinedata.json"
                                        << "des - ArrowLineData.json";
}

void TestMergeFileDialog::fileNameRefusal()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    // The source holds a hand-made arrow that a merge would carry over, so a skipped name check
    // would visibly change the destination.
    const QString src = writeDocument(*m_env, source, documentOf({arrowObject("s1", true)}));
    const QByteArray before = QJsonDocument(documentOf({})).toJson();
    const QString des = m_env->writeFile(destination, before);
    QPointer<MergeFileDialog> dialog = newDialog();
    QVERIFY(!dialog->mergeFiles(src, des));
    // One message and no more: the refusal ends the attempt.
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, warning);
    QCOMPARE(
        prompter()->lastMessage().text,
        QStringLiteral("Please choose filename including \n'ArrowLineData' and .json extention"));
    QFile file(des);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared as raw bytes, so even rewriting the same content in another layout would be
    // noticed.
    QCOMPARE(file.readAll(), before);
    QVERIFY(dialog);
    dialog->close();
}

void TestMergeFileDialog::incompatibleTraitRefusal()
{
    // The ids differ and both arrows are hand-made; what clashes is the trait length, 100 numbers
    // in the source against 18 in the destination.
    const QString src = writeDocument(*m_env, "src - ArrowLineData.json",
                                      documentOf({arrowObject("s1", true, 100)}));
    const QJsonObject stored = documentOf({arrowObject("d1", true, 18)});
    const QString des = writeDocument(*m_env, "des - ArrowLineData.json", stored);
    QPointer<MergeFileDialog> dialog = newDialog();
    QVERIFY(!dialog->mergeFiles(src, des));
    QCOMPARE(prompter()->lastMessage().title, warning);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("The contents in two arrow Line data are incompatible.\nBe sure to use "
                            "the lastest Vorlix to do the [Merge]."));
    // Nothing may be written on refusal, not even arrows that would fit.
    QCOMPARE(readDocument(des), stored);
    QVERIFY(dialog);
    dialog->close();
}

// Of the four source arrows s1 and s3 are carried over. s2 is not hand-made, and d1 is already in
// the destination under that id.
void TestMergeFileDialog::handMadeArrowsAreCarriedOnce()
{
    const QString src =
        writeDocument(*m_env, "src - ArrowLineData.json",
                      documentOf({arrowObject("s1", true, 6), arrowObject("s2", false, 6),
                                  arrowObject("s3", true, 6), arrowObject("d1", true, 6)}));
    // Statistics and axis list belong to the destination and must come through untouched:
    // recordCount stays 4 although the merged list has three arrows.
    const QJsonObject statistics{{"recordCount", 4}, {"version", "v10.6.30"}};
    const QString des = writeDocument(
        *m_env, "des - ArrowLineData.json",
        documentOf({arrowObject("d1", true, 6)},
                   QJsonObject{{"arrowStatistics", statistics}, {"YaxisList", QJsonArray{1}}}));

    QPointer<MergeFileDialog> dialog = newDialog();
    dialog->show();
    QVERIFY(dialog->mergeFiles(src, des));
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Great!"));
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("Merged successfully!."));
    QCOMPARE(prompter()->lastMessage().icon, QMessageBox::Warning);
    // Closing only schedules the deletion. Delivering the deferred events here makes the QPointer
    // null without an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!dialog);

    QJsonObject merged = readDocument(des);
    // The destination's own arrows stay in front, and the new ones follow in source order.
    QCOMPARE(arrowIds(merged), QStringList({"d1", "s1", "s3"}));
    // A carried arrow arrives whole, with positions, curves and traits, not just its id.
    QCOMPARE(merged.value("arrowList").toArray().at(1).toObject(), arrowObject("s1", true, 6));
    QCOMPARE(merged.value("arrowStatistics").toObject(), statistics);
    QCOMPARE(merged.value("YaxisList").toArray(), QJsonArray({1}));
    QCOMPARE(merged.value("type").toString(), QStringLiteral("arrowList"));

    // The same source again adds nothing; so does a file merged onto itself.
    QPointer<MergeFileDialog> again = newDialog();
    QVERIFY(again->mergeFiles(src, des));
    QCOMPARE(arrowIds(readDocument(des)), QStringList({"d1", "s1", "s3"}));
    QPointer<MergeFileDialog> itself = newDialog();
    // Source and destination are one path here, so writing before both sides have been read would
    // lose arrows.
    QVERIFY(itself->mergeFiles(des, des));
    QCOMPARE(arrowIds(readDocument(des)), QStringList({"d1", "s1", "s3"}));
}

// A missing destination counts as an empty list and is no error. Comparing whole documents shows
// that the new file holds the type and the list and nothing else.
void TestMergeFileDialog::missingDestinationIsCreated()
{
    const QString src =
        writeDocument(*m_env, "src - ArrowLineData.json",
                      documentOf({arrowObject("s1", true), arrowObject("s2", false)}));
    const QString des = m_env->filePath("new - ArrowLineData.json");
    QPointer<MergeFileDialog> dialog = newDialog();
    QVERIFY(dialog->mergeFiles(src, des));
    QCOMPARE(readDocument(des), documentOf({arrowObject("s1", true)}));

    // Both missing: an empty list is written.
    const QString empty = m_env->filePath("empty - ArrowLineData.json");
    QPointer<MergeFileDialog> second = newDialog();
    QVERIFY(second->mergeFiles(m_env->filePath("none - ArrowLineData.json"), empty));
    QCOMPARE(readDocument(empty), documentOf({}));
}

// Unlike a missing file, one that exists but does not parse is refused, since writing a fresh list
// would wipe out whatever it holds.
void TestMergeFileDialog::unreadableDestinationIsLeftAlone()
{
    const QString src =
        writeDocument(*m_env, "src - ArrowLineData.json", documentOf({arrowObject("s1", true)}));
    const QString des = m_env->writeFile("des - ArrowLineData.json", "{ \"arrowList\": [ cut");
    QPointer<MergeFileDialog> dialog = newDialog();
    QVERIFY(!dialog->mergeFiles(src, des));
    QCOMPARE(prompter()->lastMessage().title, warning);
    // Only the fixed first line is compared; the text after the line break is left open.
    QVERIFY(prompter()->lastMessage().text.startsWith(
        QStringLiteral("The destination file cannot be read as arrow line data:\n")));
    QFile file(des);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("{ \"arrowList\": [ cut"));
    QVERIFY(dialog);
    dialog->close();
}

void TestMergeFileDialog::destinationThatCannotBeWritten()
{
    const QString src =
        writeDocument(*m_env, "src - ArrowLineData.json", documentOf({arrowObject("s1", true)}));
    // A directory with a valid destination name passes the name check but cannot be opened as a
    // file, which forces the failure without touching permissions.
    QVERIFY(QDir(m_env->path()).mkdir(QStringLiteral("folder - ArrowLineData.json")));
    QPointer<MergeFileDialog> dialog = newDialog();
    // Shown first, so that the visibility check at the end can tell a dialog that stayed open from
    // one that was closed.
    dialog->show();
    QVERIFY(!dialog->mergeFiles(src, m_env->filePath("folder - ArrowLineData.json")));
    QCOMPARE(prompter()->lastMessage().title, warning);
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("File cannot be merged. \nPlease try again..."));
    // Flushes pending deletions first; a dialog closed by mistake would be gone by the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    dialog->close();
}

void TestMergeFileDialog::mergeButtonTakesTheLineEdits()
{
    const QString src =
        writeDocument(*m_env, "src - ArrowLineData.json", documentOf({arrowObject("s1", true)}));
    const QString des = m_env->filePath("des - ArrowLineData.json");
    QPointer<MergeFileDialog> dialog = newDialog();
    dialog->setSrcFilePath(src);
    dialog->setDesFilePath(des);
    QPushButton* merge = nullptr;
    // Looked up by its text, because the dialog has three buttons and the other two both read
    // Open.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->text() == QLatin1String("Merge"))
            merge = button;
    QVERIFY(merge);
    merge->click();
    // The arrow reaches the file with no path passed in the call, so the paths must have come from
    // the line edits.
    QCOMPARE(arrowIds(readDocument(des)), QStringList({"s1"}));
}

void TestMergeFileDialog::fileButtonsAskThroughThePrompter()
{
    QPointer<MergeFileDialog> dialog = newDialog();
    // One answer is queued, enough for the first file question; the second question below finds
    // none and counts as cancelled.
    prompter()->answerFile(QStringLiteral("/data/run - ArrowLineData.json"));
    dialog->srcFileButton_clicked();
    QCOMPARE(dialog->getSrcFilePath(), QStringLiteral("/data/run - ArrowLineData.json"));
    const ScriptedPrompter::Call asked = prompter()->callsOf(QStringLiteral("open")).last();
    QCOMPARE(asked.title, QStringLiteral("Src Arrow Line Data File"));
    QCOMPARE(asked.text, QStringLiteral("Data Files (*.json)"));

    // The next dialog starts at the file chosen last; a cancelled one empties the field.
    dialog->desFileButton_clicked();
    // last() picks the newest open question, the one for the destination. Its starting path is the
    // source file just chosen, so both buttons share that memory.
    const ScriptedPrompter::Call second = prompter()->callsOf(QStringLiteral("open")).last();
    QCOMPARE(second.title, QStringLiteral("Des Arrow Line Data File"));
    QCOMPARE(second.initialText, QStringLiteral("/data/run - ArrowLineData.json"));
    QCOMPARE(dialog->getDesFilePath(), QString());
    dialog->close();
}

QTEST_MAIN(TestMergeFileDialog)
#include "tst_mergefiledialog.moc"

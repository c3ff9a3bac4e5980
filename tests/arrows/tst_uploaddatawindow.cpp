/*
 * Checks a dialog that copies two chosen JSON files into a new named folder below a base folder,
 * lists those folders and deletes the ticked ones. Each test gets a fresh temporary directory, a
 * prompter that answers dialogs from a script and records them, and a window tied to both. Answers
 * have to be queued before the button handler is called, since the handler asks for them while it
 * runs. Results are then read from three places: the recorded messages, the list widget with its
 * name list, and the disk. A marker file inside a folder decides whether the window may delete it.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "arrows/upload_datawindow.h"
#include "arrows/uploadfolders.h"
#include "platform/workbenchsignals.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// The data upload window over a base folder in a temporary directory.
class TestUploadDataWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unsafeNamesAreRefused_data();
    void unsafeNamesAreRefused();
    void twoFilesGoIntoTheNewMarkedFolder();
    void nameMadeAfterTheListingIsRepeated();
    void sameFileNameTwiceFailsTheSecondCopy();
    void wrongFileCountIsRefused();
    void deleteRemovesOnlyMarkedFolders();
    void deleteRemovesLinksWithoutEnteringThem();
    void deleteWithNothingTickedStillAsks();
    void selectAllTogglesEveryEntry();
    void menuOpensAndCloseForgetsTheWindow();

private:
    // Hidden and system entries are included so that the marker file, stray files and broken links
    // count too. A path that does not exist gives an empty list.
    QStringList entriesOf(const QString& path) const
    {
        return QDir(path).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }
    QString jsonFile(const QString& relative)
    {
        return m_env->writeFile(relative, "{\"type\": \"arrowList\"}");
    }
    // Gives null when no entry has exactly this name, because value(0) of an empty list is a
    // default-constructed pointer. Callers must know that the entry is listed.
    QListWidgetItem* itemNamed(const QString& name) const
    {
        const QList<QListWidgetItem*> found =
            m_window->folderList()->findItems(name, Qt::MatchExactly);
        return found.value(0);
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    // A QPointer, so that it turns null if the window is destroyed before cleanup() deletes it.
    QPointer<Upload_DataWindow> m_window;
    QString m_share;
    QString m_base;
};

void TestUploadDataWindow::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_prompter = std::make_unique<ScriptedPrompter>();
    m_share = m_env->filePath("share");
    m_base = m_share + "/uploads/";
    // The window gets a plain pointer to the prompter and a path inside the environment, so both
    // must exist before it and outlive it.
    m_window = new Upload_DataWindow(m_prompter.get(), m_base);
}

void TestUploadDataWindow::cleanup()
{
    // Reverse order of init(): the window goes first because it refers to the prompter, and the
    // temporary directory goes last.
    delete m_window;
    m_prompter.reset();
    m_env.reset();
}

void TestUploadDataWindow::unsafeNamesAreRefused_data()
{
    QTest::addColumn<QString>("name");
    // The name as the warning prints it. It differs from the typed name for control characters,
    // which are replaced by a description so that a tab or line end cannot break up the message.
    QTest::addColumn<QString>("shown");
    QTest::newRow("parent then folder") << "../x"
                                        << "../x";
    QTest::newRow("parent alone") << ".."
                                  << "..";
    QTest::newRow("two levels") << "a/b"
                                << "a/b";
    QTest::newRow("backslash") << "a\\b"
                               << "a\\b";
    QTest::newRow("absolute") << "/tmp/x"
                              << "/tmp/x";
    QTest::newRow("tab") << "run\t1"
                         << "(with control characters)";
    QTest::newRow("line end") << "run\n1"
                              << "(with control characters)";
}

// Refused before the files are asked for; nothing is made in or beside the base.
void TestUploadDataWindow::unsafeNamesAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    // The files are ready although they must not be asked for: a name that slipped through would
    // then really create a folder, and the checks on the disk below would catch it.
    m_prompter->answerFiles({jsonFile("a/one.json"), jsonFile("b/two.json")});
    // Taken one level above the base, since a name such as "../x" would land there.
    const QStringList besideBefore = entriesOf(m_share);
    m_window->folderNameEdit()->setText(name);
    m_window->uploadButtonClicked();

    QCOMPARE(m_prompter->messageCount(), 1);
    QCOMPARE(m_prompter->lastMessage().title, QString("Warning"));
    QCOMPARE(m_prompter->lastMessage().text,
             "The folder name \"" + shown +
                 "\" cannot be used. Please type one folder name without \"/\", \"\\\", \"..\" "
                 "or control characters.");
    QVERIFY(m_prompter->callsOf("openFiles").isEmpty());
    QCOMPARE(entriesOf(m_base), QStringList());
    QCOMPARE(entriesOf(m_share), besideBefore);
    // Where "../x" below share/uploads/ would end up.
    QVERIFY(!QFileInfo::exists(m_share + "/x"));
    QCOMPARE(m_window->folderList()->count(), 0);
}

void TestUploadDataWindow::twoFilesGoIntoTheNewMarkedFolder()
{
    const QString one = jsonFile("a/one.json");
    const QString two = jsonFile("b/two.json");
    m_prompter->answerFiles({one, two});
    m_window->folderNameEdit()->setText("Run 7");
    m_window->uploadButtonClicked();

    const QList<ScriptedPrompter::Call> dialogs = m_prompter->callsOf("openFiles");
    QCOMPARE(dialogs.size(), 1);
    QCOMPARE(dialogs[0].title, QString("Choose JSON files"));
    QCOMPARE(m_prompter->messageCount(), 0);
    // Success is reported through the separate "stayed" call and not as a message, which is why
    // the message count above is 0.
    const QList<ScriptedPrompter::Call> stayed = m_prompter->callsOf("stayed");
    QCOMPARE(stayed.size(), 1);
    QCOMPARE(stayed[0].text, QString("The file has been uploaded successfully."));
    // The entries come sorted by name, with the marker ahead of the two copies. The copies keep
    // the base names of their sources, although these came from different folders.
    QCOMPARE(entriesOf(m_base + "Run 7"),
             QStringList({UploadFolders::markerFileName, "one.json", "two.json"}));
    QCOMPARE(m_window->folderList()->count(), 1);
    QCOMPARE(m_window->folderList()->item(0)->text(), QString("Run 7"));
    QCOMPARE(m_window->folderList()->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(m_window->folderNameList, QStringList{"Run 7"});
}

void TestUploadDataWindow::nameMadeAfterTheListingIsRepeated()
{
    // Made behind the window's back, so its list does not hold the name and the refusal has to
    // come from a look at the disk.
    QDir().mkpath(m_base + "late");
    m_window->folderNameEdit()->setText("late");
    m_window->uploadButtonClicked();
    QCOMPARE(m_prompter->lastMessage().text,
             QString("The folder name is repeated. Please refresh the check."));
    QVERIFY(m_prompter->callsOf("openFiles").isEmpty());

    m_window->folderNameEdit()->clear();
    m_window->uploadButtonClicked();
    QCOMPARE(m_prompter->lastMessage().text, QString("The folder name is null."));
}

void TestUploadDataWindow::sameFileNameTwiceFailsTheSecondCopy()
{
    // The two sources have different contents, so the kept file shows which copy was made.
    m_prompter->answerFiles({jsonFile("a/same.json"), m_env->writeFile("b/same.json", "second")});
    m_window->folderNameEdit()->setText("twice");
    m_window->uploadButtonClicked();
    QCOMPARE(m_prompter->lastMessage().text, QString("Some files failed to copy!"));
    QCOMPARE(m_prompter->lastMessage().icon, QMessageBox::Critical);
    QFile kept(m_base + "twice/same.json");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    // The first file's content: the second copy fails and does not overwrite it.
    QCOMPARE(kept.readAll(), QByteArray("{\"type\": \"arrowList\"}"));
    // A failed copy does not undo the folder. It stays, with what was copied, and is listed.
    QCOMPARE(m_window->folderList()->count(), 1);
}

void TestUploadDataWindow::wrongFileCountIsRefused()
{
    m_prompter->answerFiles({jsonFile("a/one.json")});
    m_window->folderNameEdit()->setText("single");
    m_window->uploadButtonClicked();
    QCOMPARE(m_prompter->lastMessage().text, QString("Please select exactly 2 JSON files!"));
    // The count is checked before the folder is made, so a refused choice leaves nothing behind.
    QVERIFY(!QFileInfo::exists(m_base + "single"));
}

void TestUploadDataWindow::deleteRemovesOnlyMarkedFolders()
{
    m_prompter->answerFiles({jsonFile("a/one.json"), jsonFile("b/two.json")});
    m_window->folderNameEdit()->setText("made here");
    m_window->uploadButtonClicked();
    // A folder made directly on the disk has no marker. The file two levels down shows that its
    // contents are left alone as well.
    QDir().mkpath(m_base + "made by hand/inner");
    m_env->writeFile("share/uploads/made by hand/inner/keep.json", "{}");
    // The window does not see the new folder by itself; it has to list the base again before the
    // folder can be ticked.
    m_window->refreshButtonClicked();
    QCOMPARE(m_window->folderList()->count(), 2);

    m_window->selectallButtonClicked();
    m_prompter->answerButton(QMessageBox::Yes);
    m_window->deleteButtonClicked();

    const QList<ScriptedPrompter::Call> messages = m_prompter->callsOf("message");
    // The question first, then one notice naming the folders that were kept.
    QCOMPARE(messages.size(), 2);
    QCOMPARE(messages[0].text, QString("Confirm whether to delete"));
    QCOMPARE(messages[0].buttons, QMessageBox::Yes | QMessageBox::Cancel);
    // With Cancel as the default, a stray Enter deletes nothing.
    QCOMPARE(messages[0].defaultButton, QMessageBox::Cancel);
    QCOMPARE(messages[1].text,
             QString("These folders were not made by the upload window and are not deleted:\n"
                     "made by hand"));
    QVERIFY(!QFileInfo::exists(m_base + "made here"));
    QVERIFY(QFileInfo::exists(m_base + "made by hand/inner/keep.json"));
    // After a confirmed delete the widget is empty until the next refresh, while the name list
    // already holds what is still on the disk.
    QCOMPARE(m_window->folderList()->count(), 0);
    QCOMPARE(m_window->folderNameList, QStringList{"made by hand"});
}

void TestUploadDataWindow::deleteRemovesLinksWithoutEnteringThem()
{
    m_prompter->answerFiles({jsonFile("a/one.json"), jsonFile("b/two.json")});
    m_window->folderNameEdit()->setText("linked");
    m_window->uploadButtonClicked();
    const QString outside = m_env->filePath("outside");
    m_env->writeFile("outside/precious.json", "{}");
    // One link to a folder and one to a file, both leading out of the base. Following either while
    // deleting would destroy precious.json.
    QVERIFY(QFile::link(outside, m_base + "linked/to outside"));
    QVERIFY(QFile::link(outside + "/precious.json", m_base + "linked/file link"));

    itemNamed("linked")->setCheckState(Qt::Checked);
    m_prompter->answerButton(QMessageBox::Yes);
    m_window->deleteButtonClicked();
    QVERIFY(!QFileInfo::exists(m_base + "linked"));
    QCOMPARE(entriesOf(outside), QStringList{"precious.json"});

    // A link in the base to a marked folder elsewhere is not a folder of the base.
    QString error;
    QVERIFY(UploadFolders::createFolder(m_env->filePath("elsewhere"), "marked", &error));
    QVERIFY(QFile::link(m_env->filePath("elsewhere/marked"), m_base + "alias"));
    // The target does have a marker, so the answer NoMarker shows that the link itself is judged
    // and not what it points to.
    QCOMPARE(UploadFolders::deleteFolder(m_base, "alias"), UploadFolders::DeleteResult::NoMarker);
    QVERIFY(UploadFolders::hasMarker(m_env->filePath("elsewhere/marked")));
}

void TestUploadDataWindow::deleteWithNothingTickedStillAsks()
{
    m_prompter->answerFiles({jsonFile("a/one.json"), jsonFile("b/two.json")});
    m_window->folderNameEdit()->setText("stays");
    m_window->uploadButtonClicked();
    m_prompter->answerButton(QMessageBox::Yes);
    m_window->deleteButtonClicked();
    QCOMPARE(m_prompter->lastMessage().text, QString("Confirm whether to delete"));
    // Nothing was ticked, so even a Yes leaves the folder on the disk. The widget is emptied all
    // the same, and the refresh below brings the entry back.
    QVERIFY(QFileInfo::exists(m_base + "stays/one.json"));
    QCOMPARE(m_window->folderList()->count(), 0);

    // Cancel keeps the entries.
    m_window->refreshButtonClicked();
    m_window->selectallButtonClicked();
    // The Yes queued earlier was used up by the first delete. No new answer is queued, so this
    // question ends in Cancel.
    m_window->deleteButtonClicked();
    QVERIFY(QFileInfo::exists(m_base + "stays/one.json"));
    QCOMPARE(m_window->folderList()->count(), 1);
}

void TestUploadDataWindow::selectAllTogglesEveryEntry()
{
    for (const char* name : {"A", "B", "C"})
        QVERIFY(QDir().mkpath(m_base + QString(name)));
    m_window->refreshButtonClicked();
    QListWidget* list = m_window->folderList();
    QCOMPARE(list->count(), 3);
    // One of three is ticked, so the first click clears the ticks and does not complete them. With
    // none ticked, the second click sets all three.
    list->item(1)->setCheckState(Qt::Checked);
    m_window->selectallButtonClicked();
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->item(i)->checkState(), Qt::Unchecked);
    m_window->selectallButtonClicked();
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->item(i)->checkState(), Qt::Checked);
}

void TestUploadDataWindow::menuOpensAndCloseForgetsTheWindow()
{
    const QString base = m_env->filePath("configured/base/");
    // Must be written before the workbench is built, so that the setting is there when the base
    // folder is looked up.
    m_env->writeFile("tessaline.ini", "[folders]\nuploadBaseFolder=" + base.toUtf8() + "\n");
    TestWorkbench wb;
    Upload_DataWindow* window = wb->on_actionUpload_Data_triggered();
    QCOMPARE(window->windowTitle(), QString("Upload Data"));
    QCOMPARE(window->uploadBaseFolder, base);
    QVERIFY(QFileInfo(base).isDir());
    QCOMPARE(wb->windows()->open<Upload_DataWindow>(), window);
    // The main window's file dialogs put it below them while they are open.
    emit wb->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    // The signal is emitted by hand here, in place of a real file dialog. While one is open the
    // window must not cover it, so the two stacking hints change places and are never set
    // together.
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnBottomHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
    // Qt hides a widget when its window flags change, so the window has to be shown again after
    // each switch.
    QVERIFY(window->isVisible());
    emit wb->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnBottomHint));
    QPointer<Upload_DataWindow> guard = window;
    window->close();
    // The registry forgets the window as soon as it closes, while the object itself is deleted
    // later from the event loop. The check below therefore waits.
    QVERIFY(!wb->windows()->open<Upload_DataWindow>());
    QTRY_VERIFY_WITH_TIMEOUT(guard.isNull(), 10000);
}

QTEST_MAIN(TestUploadDataWindow)
#include "tst_uploaddatawindow.moc"

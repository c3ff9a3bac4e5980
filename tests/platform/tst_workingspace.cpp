/*
 * Checks where the program puts its temporary working folder, who holds it, how it is emptied and
 * which file names may be used in it. The data-driven tests pass one row at a time through a
 * naming function; the others build real trees under QTemporaryDir and look at the disk after
 * WorkingSpace::acquire or WorkingSpace::clear. Environment variables belong to the whole process,
 * so tests that depend on one set it through EnvironmentValue, which puts the old state back when
 * the test function ends, also after a failed check.
 */
#include <QTest>

#include <QLockFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/workingspace.h"

namespace {
// Sets or unsets an environment variable for the lifetime of the object.
class EnvironmentValue
{
public:
    // A null value removes the variable, while an empty but non-null one is still put into the
    // environment. Only the pointer to the name is kept, so the name must outlive the object; the
    // callers pass string literals.
    EnvironmentValue(const char* name, const QByteArray& value) : m_name(name)
    {
        // Both must be read before the change below. Whether the variable existed is kept apart
        // from its value, since a variable can be set and still be empty.
        m_had = qEnvironmentVariableIsSet(name);
        m_old = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    // Two objects for the same name must go in reverse order of creation, as locals do, or the
    // older value is lost.
    ~EnvironmentValue()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had = false;
    QByteArray m_old;
};

// Creates missing parent folders first, so a name such as "sub/deeper/AutoSaved_x.json" works in a
// bare folder. A failed QVERIFY marks the test as failed but returns from this helper only; the
// calling test runs on.
void writeFile(const QString& path, const QByteArray& bytes = "data")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes may sit in the buffer until the QFile is destroyed at the end of this function,
    // which flushes and closes it before the caller looks.
    file.write(bytes);
}
} // namespace

class TestWorkingSpace : public QObject
{
    Q_OBJECT
private slots:
    void root_data();
    void root();
    void safeSegment_data();
    void safeSegment();
    void userSegment_data();
    void userSegment();
    void folderLayout();
    void secondProcessGetsItsOwnFolder();
    void linkInPlaceOfTheFolderIsNotFollowed();
    void clearEmptiesOnlyTheFolder();
    void clearRefusesOtherFolders();
    void safeFileName_data();
    void safeFileName();
};

void TestWorkingSpace::root_data()
{
    QTest::addColumn<QByteArray>("environment");
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QString>("expected");
    // Asked for at run time, because the location depends on the platform and the application
    // name.
    const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QTest::newRow("environment first") << QByteArray("/env/root") << "/set/root"
                                       << "/env/root";
    QTest::newRow("then the setting") << QByteArray() << "/set/root"
                                      << "/set/root";
    // QByteArray("") is not null, so EnvironmentValue really sets the variable to nothing instead
    // of removing it.
    QTest::newRow("empty environment counts as unset") << QByteArray("") << "/set/root"
                                                       << "/set/root";
    QTest::newRow("else application data") << QByteArray() << "" << appData;
}

void TestWorkingSpace::root()
{
    QFETCH(QByteArray, environment);
    QFETCH(QString, configured);
    QFETCH(QString, expected);
    EnvironmentValue env("TESSALINE_WORKSPACE_ROOT", environment);
    QCOMPARE(WorkingSpace::root(configured), expected);
}

// Unfit characters are replaced one for one, so the length stays; a name with nothing usable in it
// falls back to "user".
void TestWorkingSpace::safeSegment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("segment");
    QTest::newRow("plain") << "alice"
                           << "alice";
    QTest::newRow("separators") << "a/b\\c"
                                << "a_b_c";
    QTest::newRow("parent") << ".."
                            << "user";
    QTest::newRow("dot") << "."
                         << "user";
    QTest::newRow("empty") << ""
                           << "user";
    QTest::newRow("blank") << "   "
                           << "user";
    // The colon, the star and the question mark each become one underscore: "C:*x?" gives "C__x_".
    QTest::newRow("drive and reserved") << "C:*x?"
                                        << "C__x_";
    QTest::newRow("control character") << "bob\nroot"
                                       << "bob_root";
    // The dots may stay, because without a separator between them they cannot climb to a parent
    // folder.
    QTest::newRow("parent in a name stays one segment") << "../../etc"
                                                        << ".._.._etc";
    // Written as UTF-8 bytes, so the row does not depend on the encoding the compiler assumes for
    // the source.
    QTest::newRow("non-ASCII kept")
        << QString::fromUtf8("J\xc3\xb6rg") << QString::fromUtf8("J\xc3\xb6rg");
}

void TestWorkingSpace::safeSegment()
{
    QFETCH(QString, text);
    QFETCH(QString, segment);
    QCOMPARE(WorkingSpace::safeSegment(text), segment);
}

void TestWorkingSpace::userSegment_data()
{
    QTest::addColumn<QByteArray>("username");
    QTest::addColumn<QByteArray>("user");
    QTest::addColumn<QString>("segment");
    QTest::newRow("USERNAME first") << QByteArray("win") << QByteArray("unix") << "win";
    QTest::newRow("else USER") << QByteArray() << QByteArray("unix") << "unix";
    QTest::newRow("neither") << QByteArray() << QByteArray() << "user";
    // Environment text goes through the same replacement as safeSegment: the slash in "../x"
    // becomes an underscore.
    QTest::newRow("made safe") << QByteArray("../x") << QByteArray() << ".._x";
}

void TestWorkingSpace::userSegment()
{
    QFETCH(QByteArray, username);
    QFETCH(QByteArray, user);
    QFETCH(QString, segment);
    // Both variables are fixed in every row, as the machine running the test may define either of
    // them.
    EnvironmentValue a("USERNAME", username);
    EnvironmentValue b("USER", user);
    QCOMPARE(WorkingSpace::userSegment(), segment);
}

void TestWorkingSpace::folderLayout()
{
    QTemporaryDir root;
    // USERNAME is looked at before USER, so this alone settles the "alice" part of the path.
    EnvironmentValue user("USERNAME", "alice");
    std::shared_ptr<void> first;
    const QString folder = WorkingSpace::acquire(root.path(), &first);
    QCOMPARE(folder, root.path() + "/alice/Tessaline/WorkingSpace_DO_NOT_STORE_DATA_HERE/");
    QVERIFY(QFileInfo(folder).isDir());
    // The lock lies beside the folder and not in it, so emptying or removing the folder leaves the
    // lock alone.
    QVERIFY(QFileInfo::exists(root.path() + "/alice/Tessaline/WorkingSpace.lock"));
    // Every window of the process shares it, even after it was removed.
    QDir(folder).removeRecursively();
    std::shared_ptr<void> second;
    // The lock is already held by this process, yet the same folder comes back and not an
    // "Instance2" one, and it is created again on the way.
    QCOMPARE(WorkingSpace::acquire(root.path(), &second), folder);
    QVERIFY(QFileInfo(folder).isDir());
    // The last hold lets the lock go.
    first.reset();
    // The second hold is still alive here, so the lock file must survive the end of the first.
    QVERIFY(QFileInfo::exists(root.path() + "/alice/Tessaline/WorkingSpace.lock"));
    second.reset();
    QVERIFY(!QFileInfo::exists(root.path() + "/alice/Tessaline/WorkingSpace.lock"));
}

void TestWorkingSpace::secondProcessGetsItsOwnFolder()
{
    QTemporaryDir root;
    EnvironmentValue user("USERNAME", "alice");
    const QString base = root.path() + "/alice/Tessaline";
    // QLockFile does not create missing folders, so the parent has to be there before the lock is
    // tried.
    QDir().mkpath(base);
    // The lock another running program holds.
    QLockFile other(base + "/WorkingSpace.lock");
    // A timeout of 0 tries once without waiting. The lock object stays in scope until the test
    // ends, so the lock is held during acquire.
    QVERIFY(other.tryLock(0));
    std::shared_ptr<void> hold;
    const QString folder = WorkingSpace::acquire(root.path(), &hold);
    QCOMPARE(folder, base + "/Instance2/WorkingSpace_DO_NOT_STORE_DATA_HERE/");
    // The first folder must not even be created, since it belongs to the holder of the lock.
    QVERIFY(!QFileInfo::exists(base + "/WorkingSpace_DO_NOT_STORE_DATA_HERE"));
}

void TestWorkingSpace::linkInPlaceOfTheFolderIsNotFollowed()
{
    QTemporaryDir root;
    QTemporaryDir outside;
    writeFile(outside.filePath("keep.txt"));
    EnvironmentValue user("USERNAME", "alice");
    const QString base = root.path() + "/alice/Tessaline";
    QDir().mkpath(base);
    QVERIFY(QFile::link(outside.path(), base + "/WorkingSpace_DO_NOT_STORE_DATA_HERE"));
    std::shared_ptr<void> hold;
    const QString folder = WorkingSpace::acquire(root.path(), &hold);
    QVERIFY(!folder.isEmpty());
    // The trailing slash is cut off because with it the path leads through a link to its target,
    // and the link itself would go unnoticed.
    QVERIFY(!QFileInfo(folder.chopped(1)).isSymLink());
    QVERIFY(QFileInfo(folder).isDir());
    QVERIFY(QFileInfo::exists(outside.filePath("keep.txt")));
    // Together with the check above, this shows that the folder is a real one of its own: the file
    // is still at the link's target but cannot be seen through the folder.
    QVERIFY(!QFileInfo::exists(folder + "keep.txt"));
}

void TestWorkingSpace::clearEmptiesOnlyTheFolder()
{
    QTemporaryDir root;
    QTemporaryDir outside;
    writeFile(outside.filePath("file.txt"));
    writeFile(outside.filePath("dir/inner.txt"));
    // The last part has to be the folder name WorkingSpace knows, as clear refuses others.
    const QString folder = root.filePath(WorkingSpace::folderName) + "/";
    writeFile(folder + "undo_temp.txt");
    writeFile(folder + "7.txt");
    writeFile(folder + ".hidden");
    writeFile(folder + "sub/deeper/AutoSaved_x.json");
    writeFile(root.filePath("beside.txt"));
    QVERIFY(QFile::link(outside.filePath("file.txt"), folder + "fileLink"));
    QVERIFY(QFile::link(outside.filePath("dir"), folder + "dirLink"));
    // The target is never created, so an existence check that follows links would overlook this
    // entry.
    QVERIFY(QFile::link(outside.filePath("gone"), folder + "brokenLink"));

    QVERIFY(WorkingSpace::clear(folder));
    QVERIFY(QFileInfo(folder).isDir());
    // Without the Hidden and System filters, a leftover ".hidden" or "brokenLink" would not be
    // listed and the check would pass wrongly.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                    QDir::System),
             QStringList());
    // The links are gone, but what they pointed to must remain, both the single file and the
    // contents of the linked folder.
    QVERIFY(QFileInfo::exists(outside.filePath("file.txt")));
    QVERIFY(QFileInfo::exists(outside.filePath("dir/inner.txt")));
    QVERIFY(QFileInfo::exists(root.filePath("beside.txt")));

    // A missing folder is created again.
    QDir(folder).removeRecursively();
    // The path is also accepted without its trailing slash.
    QVERIFY(WorkingSpace::clear(folder.chopped(1)));
    QVERIFY(QFileInfo(folder).isDir());
}

void TestWorkingSpace::clearRefusesOtherFolders()
{
    QTemporaryDir root;
    writeFile(root.filePath("Documents/thesis.txt"));
    QVERIFY(!WorkingSpace::clear(root.filePath("Documents")));
    QVERIFY(!WorkingSpace::clear(QString()));
    // This names the temporary root itself by way of a folder inside it.
    QVERIFY(!WorkingSpace::clear(root.filePath("Documents/..")));
    QVERIFY(QFileInfo::exists(root.filePath("Documents/thesis.txt")));
}

void TestWorkingSpace::safeFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("safe");
    QTest::newRow("undo file") << "undo_temp.txt" << true;
    // Names the program makes for itself have to pass its own check.
    QTest::newRow("step file") << WorkingSpace::stepFileName(7) << true;
    QTest::newRow("settings file") << "AutoSaved_QuantitativeAnalysisWindow.json" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("climbing out") << "../undo_temp.txt" << false;
    // A separator is refused even where the path would stay inside the folder; only bare file
    // names count as safe.
    QTest::newRow("sub-folder") << "sub/undo_temp.txt" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("backslash") << "..\\x.txt" << false;
    QTest::newRow("drive") << "C:x.txt" << false;
    QTest::newRow("control character") << "a\nb.txt" << false;
}

void TestWorkingSpace::safeFileName()
{
    QFETCH(QString, name);
    QFETCH(bool, safe);
    QCOMPARE(WorkingSpace::isSafeFileName(name), safe);
    // An unsafe name gives an empty path, not a cleaned one, so callers have to handle an empty
    // result. A safe one is simply appended: "/ws/" and "undo_temp.txt" give "/ws/undo_temp.txt".
    QCOMPARE(WorkingSpace::filePath("/ws/", name), safe ? "/ws/" + name : QString());
}

QTEST_GUILESS_MAIN(TestWorkingSpace)
#include "tst_workingspace.moc"

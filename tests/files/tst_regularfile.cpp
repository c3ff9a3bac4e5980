/*
 * Tests RegularFile::open and OpenedFile on real file system entries: plain files, links, a FIFO,
 * a folder, a device and a missing path. make() creates an entry on demand in one temporary folder
 * that the tests share. The tests check the refusal reason, the status, the bytes and the message
 * text, and that a size limit holds both when the reported size is too big and when it says 0.
 * They rely on POSIX calls and on /dev and /proc.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>

#include "files/openedfile.h"
#include "files/regularfile.h"

// The one way the program opens a file for reading: regular files only,
// never waiting, links followed only where the user chose the file, and at
// most the reader's limit + 1 bytes read whatever the size says.
class TestRegularFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void kinds_data();
    void kinds();
    void readsAtMostTheLimitWhateverTheSizeSays_data();
    void readsAtMostTheLimitWhateverTheSizeSays();
    void sizeOverTheLimitIsNotRead();
    void mappedBytesAreTheFiles();
    void messagesNameTheFile_data();
    void messagesNameTheFile();

private:
    // Returns the path of the entry and creates it at the first call; later rows that ask for the
    // same kind get the one already there.
    QString make(const QString& kind);
    QTemporaryDir m_dir;
};

// QTest runs this first and skips the other tests if it fails, so they can rely on the folder.
void TestRegularFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// A file system entry of the kind named, in the test folder.
QString TestRegularFile::make(const QString& kind)
{
    const QString path = m_dir.filePath(kind);
    // exists() follows links and is false for a dangling one. Without the isSymLink() test, a
    // second call for that kind would try to make the link again.
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return path;
    // The plain file is made whatever kind was asked for, because plain-link.txt needs it as its
    // target. Its 13 bytes are what the tests compare with later.
    const QString plain = m_dir.filePath(QStringLiteral("plain.txt"));
    if (!QFileInfo::exists(plain)) {
        QFile file(plain);
        file.open(QIODevice::WriteOnly);
        file.write("x\tSi-1\r\n1\t2\r\n");
    }
    if (kind == QLatin1String("plain.txt"))
        return plain;
    if (kind == QLatin1String("fifo.txt"))
        ::mkfifo(QFile::encodeName(path).constData(), 0600);
    else if (kind == QLatin1String("folder.txt"))
        QDir(m_dir.path()).mkdir(kind);
    else if (kind == QLatin1String("zero-link.txt"))
        QFile::link(QStringLiteral("/dev/zero"), path);
    else if (kind == QLatin1String("plain-link.txt"))
        QFile::link(plain, path);
    else if (kind == QLatin1String("dangling-link.txt"))
        QFile::link(m_dir.filePath(QStringLiteral("nowhere")), path);
    // A name without a branch above, such as absent.txt, leaves nothing on disk; that is how the
    // missing file is made.
    return path;
}

// "Chosen" rows follow links and "named" rows do not. The refusal travels as an int, so the enum
// need not be known to Qt's meta-type system.
void TestRegularFile::kinds_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("followLinks");
    QTest::addColumn<int>("refusal");
    using R = RegularFile::Refusal;
    QTest::newRow("plain file") << "plain.txt" << false << int(R::None);
    QTest::newRow("link to a plain file, chosen") << "plain-link.txt" << true << int(R::None);
    // The same link passes in the row above: when links are not followed, the link itself is
    // refused, however harmless its target.
    QTest::newRow("link to a plain file, named") << "plain-link.txt" << false << int(R::Link);
    QTest::newRow("FIFO") << "fifo.txt" << true << int(R::Fifo);
    QTest::newRow("link to /dev/zero, chosen") << "zero-link.txt" << true << int(R::Device);
    QTest::newRow("link to /dev/zero, named") << "zero-link.txt" << false << int(R::Link);
    QTest::newRow("device") << "/dev/zero" << true << int(R::Device);
    QTest::newRow("folder") << "folder.txt" << true << int(R::Folder);
    QTest::newRow("missing") << "absent.txt" << true << int(R::Missing);
    // The refusal is Link and not Missing, so the link has to be noticed before its target is
    // looked for.
    QTest::newRow("dangling link, named") << "dangling-link.txt" << false << int(R::Link);
}

void TestRegularFile::kinds()
{
    QFETCH(QString, kind);
    QFETCH(bool, followLinks);
    QFETCH(int, refusal);
    // An absolute path such as /dev/zero is used as it stands; other names are made in the test
    // folder.
    const QString path = kind.startsWith(QLatin1Char('/')) ? kind : make(kind);
    const RegularFile::Links links =
        followLinks ? RegularFile::Links::Followed : RegularFile::Links::NotFollowed;

    // A FIFO without a writer would block an ordinary open for ever: this
    // returns, and the test run's time-out is the guard.
    QFile file;
    // The file must be open exactly when there is no refusal, so a caller cannot be left with an
    // open handle to a refused entry.
    QCOMPARE(int(RegularFile::open(path, links, &file)), refusal);
    QCOMPARE(file.isOpen(), refusal == int(RegularFile::Refusal::None));

    OpenedFile opened;
    // The limit is 1,048,576 bytes against a file of 13, so only the kind of the entry can cause a
    // refusal here.
    const OpenedFile::Status status = opened.read(path, 1 << 20, links);
    QCOMPARE(int(opened.refusal()), refusal);
    if (refusal == int(RegularFile::Refusal::None)) {
        QCOMPARE(status, OpenedFile::Status::Read);
        QCOMPARE(opened.bytes(), QByteArray("x\tSi-1\r\n1\t2\r\n"));
    } else {
        // Each refused kind gives the same status; refusal() is what tells them apart.
        QCOMPARE(status, OpenedFile::Status::CannotOpen);
        QVERIFY(opened.bytes().isEmpty());
    }
}

void TestRegularFile::readsAtMostTheLimitWhateverTheSizeSays_data()
{
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("read");
    // The process's status file reports a size of 0 and holds about a
    // kilobyte.
    QTest::newRow("under the limit") << qint64(1 << 20) << true;
    // 64 bytes is less than the file holds, but its reported size of 0 passes a check by size. The
    // excess can only show while reading.
    QTest::newRow("over the limit") << qint64(64) << false;
}

void TestRegularFile::readsAtMostTheLimitWhateverTheSizeSays()
{
    QFETCH(qint64, limit);
    QFETCH(bool, read);
    const QString path = QStringLiteral("/proc/self/status");
    // The test rests on this: if the file reported its real size, the second row would no longer
    // prove that the bytes read are counted.
    QCOMPARE(QFileInfo(path).size(), qint64(0));
    OpenedFile opened;
    QCOMPARE(opened.read(path, limit), read ? OpenedFile::Status::Read : OpenedFile::Status::TooLarge);
    if (read)
        QVERIFY(opened.bytes().startsWith("Name:"));
    else
        QVERIFY(opened.bytes().isEmpty());
    // problem() is empty after a good read and holds text after a refusal.
    QCOMPARE(opened.problem(path).isEmpty(), read);
}

void TestRegularFile::sizeOverTheLimitIsNotRead()
{
    // A sparse file of 3 GiB: refused by its size, before a byte is read.
    const QString path = m_dir.filePath(QStringLiteral("huge.txt"));
    {
        // The inner scope closes the file before it is read. resize() sets the length without
        // writing data, and the cast to qint64 is needed because 3 << 30 (3,221,225,472) does not
        // fit an int.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(qint64(3) << 30));
    }
    // ru_maxrss is the peak of resident memory, in kilobytes on Linux, and does not fall again.
    // The limit used below is 1.5 GiB, half the file's size, so reading up to it would far exceed
    // the 64 MiB allowed.
    struct rusage before;
    ::getrusage(RUSAGE_SELF, &before);
    OpenedFile opened;
    QCOMPARE(opened.read(path, qint64(1536) << 20), OpenedFile::Status::TooLarge);
    struct rusage after;
    ::getrusage(RUSAGE_SELF, &after);
    QVERIFY(after.ru_maxrss - before.ru_maxrss < 64 * 1024);
    QCOMPARE(opened.problem(path), QStringLiteral("File is too large to open\n") + path);
}

// Mapped access has to give the same bytes as the ordinary read in kinds().
void TestRegularFile::mappedBytesAreTheFiles()
{
    const QString path = make(QStringLiteral("plain.txt"));
    OpenedFile opened;
    QCOMPARE(opened.read(path, 1 << 20, RegularFile::Links::NotFollowed,
                         OpenedFile::Access::Mapped),
             OpenedFile::Status::Read);
    QCOMPARE(opened.bytes(), QByteArray("x\tSi-1\r\n1\t2\r\n"));
}

void TestRegularFile::messagesNameTheFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << "fifo.txt" << "\nIt is a FIFO, not a regular file.";
    QTest::newRow("device") << "zero-link.txt" << "\nIt is a device, not a regular file.";
    QTest::newRow("folder") << "folder.txt" << "\nIt is a folder, not a file.";
    // A missing file gets no second line, only the path, and does not count as refused for its
    // kind.
    QTest::newRow("missing") << "absent.txt" << "";
}

void TestRegularFile::messagesNameTheFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = make(kind);
    OpenedFile opened;
    // No link argument is given, so this also fixes the default: zero-link.txt is reported as a
    // device, which means links are followed.
    QCOMPARE(opened.read(path, 1 << 20), OpenedFile::Status::CannotOpen);
    QCOMPARE(opened.problem(path), QStringLiteral("File cannot be opened\n") + path + reason);
    QCOMPARE(opened.refusedForItsKind(), !reason.isEmpty());
}

// These tests need no widgets, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestRegularFile)
#include "tst_regularfile.moc"

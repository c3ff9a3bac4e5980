// A save that fails leaves what stood on disk as it was and says so, also
// for root (as CI runs): the failures come from the paths themselves, which
// no rights bypass, not from folder permissions.
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <clocale>

#include "app/vorlixworkbench.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

QString writeOld(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("old bytes\n");
    return path;
}

// The file name padded to 250 bytes: it can exist, but the save's temporary
// file beside it ("name.XXXXXX") is longer than a file name may be.
QString nameWithoutRoomBesideIt(const QString& suffix)
{
    return QString(250 - suffix.size(), QLatin1Char('n')) + suffix;
}

void save(VorlixWorkbench* wb, const QString& format, const QString& path)
{
    const QList<QCPGraph*> curves = wb->getAllCurves();
    if (format == QLatin1String("txt"))
        wb->dataSave_toTxt(path, curves);
    else if (format == QLatin1String("tsl"))
        wb->dataSave_toTsl_v2(path, curves);
    else
        wb->dataSave_toXlsx(path, curves);
}
} // namespace

class TestFailedSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }
    void oldFileSurvives_data();
    void oldFileSurvives();
};

void TestFailedSave::oldFileSurvives_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("parentIsAFile");
    for (const char* format : {"txt", "tsl", "xlsx"}) {
        QTest::addRow("%s over an existing file", format) << QString::fromLatin1(format) << false;
        QTest::addRow("%s below a file", format) << QString::fromLatin1(format) << true;
    }
}

void TestFailedSave::oldFileSurvives()
{
    QFETCH(QString, format);
    QFETCH(bool, parentIsAFile);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    addCurve(wb.window, "Si-1", {1, 2, 3}, {4, 5, 6});
    const QString suffix = QLatin1Char('.') + format;

    // The old file is the target itself, or a file standing where the
    // target's folder should be.
    const QString old = writeOld(env.filePath(parentIsAFile ? QStringLiteral("run") + suffix
                                                            : nameWithoutRoomBesideIt(suffix)));
    QVERIFY(QFileInfo(old).isFile());
    const QString target = parentIsAFile ? old + QStringLiteral("/out") + suffix : old;

    save(wb.window, format, target);
    QCOMPARE(readAll(old), QByteArray("old bytes\n"));
    QVERIFY(QFileInfo(old).isFile());
    QCOMPARE(wb.prompter->messageCount(), 1);
    QVERIFY2(wb.prompter->lastMessage().text.startsWith(QStringLiteral("File cannot be saved")),
             qPrintable(wb.prompter->lastMessage().text));

    // The same save to a good name works, so the failure above came from
    // the path alone.
    const QString good = env.filePath(QStringLiteral("good") + suffix);
    save(wb.window, format, good);
    QCOMPARE(wb.prompter->messageCount(), 1);
    QVERIFY(QFileInfo(good).size() > 0);
}

QTEST_MAIN(TestFailedSave)
#include "tst_failedsave.moc"

/*
 * Checks what happens when the main window closes or is destroyed: the closing question, the
 * settings saved after a Yes and the release of the label manager. The scripted prompter gives the
 * answer and records what was asked. info.txt serves as the trace, since it changes after an
 * accepted question and is left alone by a refusal, by closing without the question and by plain
 * destruction.
 */
#include <QTest>

#include "app/vorlixworkbench.h"
#include "labels/labelmanager.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

class TestShutdown : public QObject
{
    Q_OBJECT
private slots:
    void closeQuestion_data();
    void closeQuestion();
    void noQuestionWhenWarningIsOff();
    void destructionReleasesManagers_data();
    void destructionReleasesManagers();
};

static QByteArray infoBytes(const TestEnvironment& env)
{
    QFile file(env.filePath(QStringLiteral("info.txt")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestShutdown::closeQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    // A box closed with Escape answers neither Yes nor No.
    QTest::newRow("escape") << int(QMessageBox::Cancel) << false;
}

void TestShutdown::closeQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    TestEnvironment env;
    // The line "kept" is none that the window writes, so it survives only if the file is not
    // rewritten.
    const QByteArray before = "Window Info:\r\nkept\r\n";
    env.writeFile(QStringLiteral("info.txt"), before);
    TestWorkbench wb;
    wb->show();
    QCPGraph* curve = wb->addGraph();
    curve->setName(QStringLiteral("B-1"));
    // Drops what was recorded during start-up, so the count of 1 below refers to the closing
    // question alone.
    wb.prompter->calls.clear();
    wb.prompter->answerButton(answer);

    // close() returns whether the window accepted the close event, so a refused question comes
    // back as false.
    QCOMPARE(wb->close(), closes);

    const auto messages = wb.prompter->callsOf(QStringLiteral("message"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Question"));
    QCOMPARE(messages.first().text, QStringLiteral("Don't forget to save your work!"));
    QCOMPARE(messages.first().informativeText,
             QStringLiteral("Do you really want to close Tessaline?"));
    QCOMPARE(messages.first().buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(messages.first().defaultButton, QMessageBox::No);
    QCOMPARE(wb->isVisible(), !closes);
    QCOMPARE(wb->plotGraphs().size(), 1);
    if (closes) {
        QVERIFY(infoBytes(env) != before);
        QVERIFY(infoBytes(env).startsWith("Window Info:\r\n"));
    } else {
        QCOMPARE(infoBytes(env), before);
    }
}

void TestShutdown::noQuestionWhenWarningIsOff()
{
    TestEnvironment env;
    TestWorkbench wb;
    QVERIFY(wb->closeWindowWarningEnabled);
    wb->show();
    wb.prompter->calls.clear();
    // Switching the warning off skips the save along with the question, which is why no info.txt
    // may exist at the end.
    wb->setCloseWindowWarningEnabled(false);

    QVERIFY(wb->close());
    QVERIFY(!wb->isVisible());
    QVERIFY(wb.prompter->calls.isEmpty());
    QVERIFY(!QFile::exists(env.filePath(QStringLiteral("info.txt"))));
}

void TestShutdown::destructionReleasesManagers_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("manager") << int(cManager);
    QTest::newRow("engineer") << int(cEngineer);
    QTest::newRow("customer") << int(cCustomer);
    QTest::newRow("developer") << int(cDeveloper);
}

void TestShutdown::destructionReleasesManagers()
{
    QFETCH(int, edition);
    TestEnvironment env;
    // Created on the heap so that it can be destroyed in the middle of the case, while the
    // environment still exists for the file check.
    auto* wb = new TestWorkbench(UserCharacter(edition));
    // A QPointer turns null when its object is destroyed. In the developer edition there is no
    // label manager, so it is null from the start and that row tests the file check alone.
    QPointer<LabelManager> labels = (*wb)->labelManager;
    QCOMPARE(labels.isNull(), edition == cDeveloper);
    (*wb)->addGraph()->setName(QStringLiteral("B-1"));
    delete wb;
    QVERIFY(labels.isNull());
    QVERIFY(!QFile::exists(env.filePath(QStringLiteral("info.txt"))));
}

QTEST_MAIN(TestShutdown)
#include "tst_shutdown.moc"

/*
 * Drives the main window's message helpers and checks what each one asked for and what it
 * returned. A test first gives the scripted prompter an answer if it needs one, then calls the
 * helper, then reads the recorded call back, so an answer given after the call would come too
 * late. The prompter's record is shared state: the exact counts hold only if a row starts with an
 * empty one. The stayed message and the status bar are checked on the real widgets as well.
 */
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"
#include "support/workbenchtest.h"

class TestMessages : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void modalBoxes_data();
    void modalBoxes();
    void yesNoAnswers_data();
    void yesNoAnswers();
    void cannotBeUndoneAlwaysAnswersYes_data();
    void cannotBeUndoneAlwaysAnswersYes();
    void inputDialog_data();
    void inputDialog();
    void stayedMessage();
    void statusBar();
    void mouseReleaseBoxIsKept();

private:
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
};

void TestMessages::modalBoxes_data()
{
    // The helper column is a key for the if chain in modalBoxes(), not always a method name:
    // "showMsg Oops!" selects the call with a title.
    QTest::addColumn<QString>("helper");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    // Icons and buttons travel as int, so the table casts the enum values and the test casts the
    // recorded ones; QTEST needs the value and its column to have the same type.
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("defaultButton");
    const int ok = QMessageBox::Ok;
    // The flags combine to one number, 16384 | 65536 = 81920, and the recorded set must equal it
    // exactly, so an extra button fails the row.
    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("showMsg default title") << "showMsg" << int(QMessageBox::Warning) << "Warning"
                                           << "msg"
                                           << "" << ok << int(QMessageBox::NoButton);
    QTest::newRow("showMsg other title keeps warning icon")
        << "showMsg Oops!" << int(QMessageBox::Warning) << "Oops!"
        << "msg"
        << "" << ok << int(QMessageBox::NoButton);
    QTest::newRow("critical") << "showCriticalMsg" << int(QMessageBox::Critical) << "Critical"
                              << "msg"
                              << "" << ok << int(QMessageBox::NoButton);
    QTest::newRow("yes no") << "showYesNoDialog" << int(QMessageBox::Question) << "Question"
                            << "msg"
                            << "really?" << yesNo << int(QMessageBox::No);
    // This helper takes no text, so the row expects the sentence it supplies itself instead of
    // "msg".
    QTest::newRow("cannot be undone")
        << "msgbox_action_cannot_be_undone" << int(QMessageBox::Warning) << "Warning"
        << "This action cannot be undone, so just do it!"
        << "" << ok << int(QMessageBox::NoButton);
    QTest::newRow("mouse release")
        << "showMsg_close_On_MouseRelease" << int(QMessageBox::Warning) << "Warning"
        << "msg"
        << "" << ok << int(QMessageBox::NoButton);
}

void TestMessages::modalBoxes()
{
    QFETCH(QString, helper);
    VorlixWorkbench* wb = m_wb->window;
    const QString msg = QStringLiteral("msg");
    // The last else takes every key not named above it, so a new row needs its own branch or it
    // silently runs the mouse release helper.
    if (helper == QLatin1String("showMsg"))
        wb->showMsg(msg);
    else if (helper == QLatin1String("showMsg Oops!"))
        wb->showMsg(msg, QStringLiteral("Oops!"));
    else if (helper == QLatin1String("showCriticalMsg"))
        wb->showCriticalMsg(msg);
    else if (helper == QLatin1String("showYesNoDialog"))
        wb->showYesNoDialog(msg, QStringLiteral("really?"));
    else if (helper == QLatin1String("msgbox_action_cannot_be_undone"))
        wb->msgbox_action_cannot_be_undone();
    else
        wb->showMsg_close_On_MouseRelease(msg);

    // One call must give exactly one box; this also makes sure that lastMessage() has a record to
    // return.
    QCOMPARE(prompter()->messageCount(), 1);
    const ScriptedPrompter::Call call = prompter()->lastMessage();
    QTEST(int(call.icon), "icon");
    QTEST(call.title, "title");
    QTEST(call.text, "text");
    QTEST(call.informativeText, "informative");
    QTEST(int(call.buttons), "buttons");
    QTEST(int(call.defaultButton), "defaultButton");
}

void TestMessages::yesNoAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("result");
    // -1: no scripted answer, the box closes with its default button.
    QTest::newRow("enter answers no") << -1 << int(QMessageBox::No);
    // The results are written as plain numbers, 0x4000 for Yes and 0x10000 for No, which pins the
    // int that the helper returns and not just the enum names.
    QTest::newRow("yes") << int(QMessageBox::Yes) << 16384;
    QTest::newRow("no") << int(QMessageBox::No) << 65536;
}

void TestMessages::yesNoAnswers()
{
    QFETCH(int, answer);
    // Button values are not negative, so -1 cannot be mistaken for one. For that row nothing is
    // queued and the prompter falls back to the box's default, which modalBoxes() expects to be
    // No.
    if (answer >= 0)
        prompter()->answerButton(answer);
    QTEST(m_wb->window->showYesNoDialog(QStringLiteral("a"), QStringLiteral("b")), "result");
}

void TestMessages::cannotBeUndoneAlwaysAnswersYes_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("ok") << int(QMessageBox::Ok);
    // Cancel is not among the buttons of this box, which offers only Ok; it plays the part of
    // dismissing it.
    QTest::newRow("escape") << int(QMessageBox::Cancel);
}

void TestMessages::cannotBeUndoneAlwaysAnswersYes()
{
    QFETCH(int, answer);
    prompter()->answerButton(answer);
    // The helper's result does not follow the button: both Ok and Cancel must come back as Yes.
    QCOMPARE(m_wb->window->msgbox_action_cannot_be_undone(), int(QMessageBox::Yes));
}

void TestMessages::inputDialog_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("passOk");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("okAfter");
    QTest::newRow("accepted") << true << true << "edited" << true;
    QTest::newRow("cancelled") << false << true << "" << false;
    QTest::newRow("cancelled without ok") << false << false << "" << false;
    // With no pointer passed, the test's own flag keeps its initial false even though the text was
    // accepted, so okAfter is false here.
    QTest::newRow("accepted without ok") << true << false << "edited" << false;
}

void TestMessages::inputDialog()
{
    QFETCH(bool, accept);
    QFETCH(bool, passOk);
    prompter()->answerText(QStringLiteral("edited"), accept);
    bool ok = false;
    const QString text =
        m_wb->window->showInputDialog(QStringLiteral("Title"), QStringLiteral("Label"),
                                      QStringLiteral("start"), passOk ? &ok : nullptr);
    QTEST(text, "result");
    QTEST(ok, "okAfter");
    // QString compares null and empty as equal, so the "" in the table cannot tell them apart; a
    // cancelled dialog must return a null string.
    if (!accept)
        QVERIFY(text.isNull());
    const auto calls = prompter()->callsOf(QStringLiteral("text"));
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls[0].title, QStringLiteral("Title"));
    QCOMPARE(calls[0].text, QStringLiteral("Label"));
    QCOMPARE(calls[0].initialText, QStringLiteral("start"));
}

void TestMessages::stayedMessage()
{
    QMessageBox* box = m_wb->window->showStayedMsg(QStringLiteral("working"));
    QVERIFY(box);
    QCOMPARE(box->icon(), QMessageBox::Information);
    QCOMPARE(box->windowTitle(), QStringLiteral("Information"));
    QCOMPARE(box->text(), QStringLiteral("working"));
    QVERIFY(box->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!box->isModal());
    QVERIFY(!(box->windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(prompter()->messageCount(), 0); // it never blocks

    // The box deletes itself on close, so a plain pointer would dangle; QPointer turns null and
    // lets the end of the test see the deletion.
    QPointer<QMessageBox> second =
        m_wb->window->showStayedMsg(QStringLiteral("b"), QStringLiteral("T"));
    QCOMPARE(second->windowTitle(), QStringLiteral("T"));
    QCOMPARE(prompter()->callsOf(QStringLiteral("stayed")).size(), 2);
    second->show();
    second->close();
    // Closing only schedules the deletion. No event loop runs here, so the deferred delete has to
    // be delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(second.isNull());
}

void TestMessages::statusBar()
{
    QStatusBar* bar = m_wb->window->ui->statusBar;
    m_wb->window->showStatusBarMsg(QStringLiteral("kept"), 0);
    QCOMPARE(bar->currentMessage(), QStringLiteral("kept"));
    m_wb->window->showStatusBarMsg(QStringLiteral("saved"));
    QCOMPARE(bar->currentMessage(), QStringLiteral("saved"));
    // A null string takes the current message off the bar.
    m_wb->window->showStatusBarMsg(QString());
    QVERIFY(bar->currentMessage().isEmpty());
}

void TestMessages::mouseReleaseBoxIsKept()
{
    QVERIFY(!m_wb->window->mouseReleaseMsgBox);
    QMessageBox* first = m_wb->window->showMsg_close_On_MouseRelease(QStringLiteral("a"));
    QMessageBox* second = m_wb->window->showMsg_close_On_MouseRelease(QStringLiteral("b"));
    QVERIFY(first);
    // Both calls must return the same box, so a caller still holding the first pointer sees the
    // box reused for the second message.
    QCOMPARE(first, second);
    QVERIFY(!first->isVisible());
    // Reusing the box does not merge the records: two calls count as two messages, and the last
    // one carries the second text.
    QCOMPARE(prompter()->messageCount(), 2);
    QCOMPARE(prompter()->lastMessage().text, QStringLiteral("b"));
}

QTEST_MAIN(TestMessages)
#include "tst_messages.moc"

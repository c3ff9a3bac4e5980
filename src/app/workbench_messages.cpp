// The message helpers of the main window. Every box goes through the prompter,
// so tool windows share one look and tests read the texts and answer them.
#include "app/vorlixworkbench.h"

#include <QMessageBox>
#include <QStatusBar>

#include "platform/prompter.h"
#include "app/ui_vorlixworkbench.h"

void VorlixWorkbench::showMsg(QString msg, QString title)
{
    prompter()->warn(msg, title);
}

void VorlixWorkbench::showCriticalMsg(QString criticalMsg)
{
    prompter()->critical(criticalMsg);
}

int VorlixWorkbench::showYesNoDialog(QString statusMsg, QString question)
{
    return prompter()->askYesNo(statusMsg, question);
}

QString VorlixWorkbench::showInputDialog(QString title, QString msg, QString inputText, bool* ok)
{
    bool accepted = false;
    const QString text = prompter()->getText(this, title, msg, inputText, &accepted);
    if (ok)
        *ok = accepted;
    return accepted ? text : QString();
}

QMessageBox* VorlixWorkbench::showStayedMsg(QString msg, QString title)
{
    return prompter()->stayedMessage(QMessageBox::Information, title, msg);
}

void VorlixWorkbench::showStatusBarMsg(QString msg, int timeout)
{
    ui->statusBar->showMessage(msg, timeout);
}

QMessageBox* VorlixWorkbench::showMsg_close_On_MouseRelease(QString msg)
{
    // The spare box lives as long as the process; nothing shows it.
    if (!mouseReleaseMsgBox)
        mouseReleaseMsgBox = new QMessageBox;
    showMsg(msg, QStringLiteral("Warning"));
    return mouseReleaseMsgBox;
}

int VorlixWorkbench::msgbox_action_cannot_be_undone()
{
    showMsg(QStringLiteral("This action cannot be undone, so just do it!"),
            QStringLiteral("Warning"));
    return QMessageBox::Yes;
}

/*
 * Builds the fixed message boxes and the save dialog's name rules on the virtual message() and
 * getSaveFileName(), so a subclass supplies only the dialogs.
 */
#include "platform/prompter.h"

#include <QFileInfo>

#include "platform/texthelpers.h"

QString Prompter::askSaveFileName(QWidget* parent, const QString& caption, const QString& lastPath,
                                  const QString& filter, OtherSuffix otherSuffix)
{
    // An empty path has no file name to fit to the filter, so it goes to the dialog unchanged.
    const QString start = lastPath.isEmpty() || QFileInfo(lastPath).isDir()
                              ? lastPath
                              : nameOfFilterKind(lastPath, filter);
    const QString fileName =
        withFilterSuffix(getSaveFileName(parent, caption, start, filter), filter);
    // Tested on the name withFilterSuffix returns; an empty one skips the warning.
    if (otherSuffix == OtherSuffix::Refused && !fileName.isEmpty() &&
        !hasFilterSuffix(fileName, filter)) {
        message(QMessageBox::Warning, QStringLiteral("Warning"),
                QStringLiteral("File cannot be saved:\n") + fileName +
                    QStringLiteral("\nThe file name must end in ") + filterSuffix(filter));
        return QString();
    }
    return fileName;
}

void Prompter::warn(const QString& text, const QString& title)
{
    message(QMessageBox::Warning, title, text);
}

void Prompter::critical(const QString& text)
{
    message(QMessageBox::Critical, QStringLiteral("Critical"), text);
}

int Prompter::askYesNo(const QString& text, const QString& question)
{
    // Callers must compare the result with QMessageBox::Yes: No is nonzero too.
    return message(QMessageBox::Question, QStringLiteral("Question"), text, question,
                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

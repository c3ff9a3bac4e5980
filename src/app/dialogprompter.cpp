/*
 * Shows each question as a Qt dialog and returns the user's answer. Message boxes and the text
 * input are built here, numbers, items and colours go to Qt's static dialog functions, and the
 * four file questions share runFileDialog. All but stayedMessage block in a nested event loop
 * until the user answers, so other events are handled meanwhile.
 */
#include "app/dialogprompter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>

#include "analysis/toolwindowplacer.h"

int DialogPrompter::message(QMessageBox::Icon icon, const QString& title, const QString& text,
                            const QString& informativeText, QMessageBox::StandardButtons buttons,
                            QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons);
    // Set before exec() shows the box, because changing the flags of a visible window hides it.
    box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
    if (!informativeText.isEmpty())
        box.setInformativeText(informativeText);
    // With No as default in a Yes/No box, both Enter and Escape answer No. Given NoButton, Qt
    // picks the default and escape buttons itself.
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
        box.setEscapeButton(defaultButton);
    }
    return box.exec();
}

QMessageBox* DialogPrompter::stayedMessage(QMessageBox::Icon icon, const QString& title,
                                           const QString& text)
{
    // On the heap because the box outlives this call; WA_DeleteOnClose frees it when the user
    // closes it.
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Work goes on while the box stays open.
    box->setWindowModality(Qt::NonModal);
    box->show();
    return box;
}

QString DialogPrompter::getText(QWidget* parent, const QString& title, const QString& label,
                                const QString& text, bool* ok)
{
    QInputDialog dialog(parent, Qt::WindowStaysOnTopHint);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Cancel and an accepted empty text both return an empty string; only ok tells them apart, and
    // it may be null.
    if (ok)
        *ok = accepted;
    return accepted ? dialog.textValue() : QString();
}

int DialogPrompter::getInt(QWidget* parent, const QString& title, const QString& label, int value,
                           int minValue, int maxValue, int step, bool* ok)
{
    // Cancel returns the starting value, so a caller that must notice it has to pass ok. The same
    // holds for getDouble.
    return QInputDialog::getInt(parent, title, label, value, minValue, maxValue, step, ok,
                                Qt::WindowStaysOnTopHint);
}

double DialogPrompter::getDouble(QWidget* parent, const QString& title, const QString& label,
                                 double value, double minValue, double maxValue, int decimals,
                                 bool* ok)
{
    return QInputDialog::getDouble(parent, title, label, value, minValue, maxValue, decimals, ok,
                                   Qt::WindowStaysOnTopHint);
}

QString DialogPrompter::getItem(QWidget* parent, const QString& title, const QString& label,
                                const QStringList& items, int current, bool editable, bool* ok)
{
    // Cancel returns the item at current, not an empty string, so here too ok tells whether the
    // user agreed.
    return QInputDialog::getItem(parent, title, label, items, current, editable, ok,
                                 Qt::WindowStaysOnTopHint);
}

QColor DialogPrompter::getColor(QWidget* parent, const QColor& initial, const QString& title)
{
    // Qt takes the colour before the parent, the reverse of this method's order. Cancel gives an
    // invalid colour, to be tested with isValid().
    return QColorDialog::getColor(initial, parent, title);
}

QStringList DialogPrompter::runFileDialog(QWidget* parent, const QString& caption,
                                          const QString& dir, const QString& filter, bool save,
                                          int fileMode)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The mode arrives as an int and must be a QFileDialog::FileMode value, as it is cast back
    // unchecked.
    dialog.setFileMode(QFileDialog::FileMode(fileMode));
    if (fileMode == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // Placed as the tool windows are: the tool windows stay on top, and a
    // dialog over the menu bar would sit under them or hide the bars.
    ToolWindowPlacer::placeNew(&dialog, m_mainWindow);
    // The empty list stands for cancel; the callers that want one name turn it into an empty
    // string.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

QStringList DialogPrompter::getOpenFileNames(QWidget* parent, const QString& caption,
                                             const QString& dir, const QString& filter)
{
    // ExistingFiles lets the user pick several files, so the whole list is passed on.
    return runFileDialog(parent, caption, dir, filter, false, QFileDialog::ExistingFiles);
}

QString DialogPrompter::getOpenFileName(QWidget* parent, const QString& caption,
                                        const QString& dir, const QString& filter)
{
    // value(0) gives an empty string for the empty list of a cancelled dialog, where at(0) or
    // first() would be out of range.
    return runFileDialog(parent, caption, dir, filter, false, QFileDialog::ExistingFile).value(0);
}

QString DialogPrompter::getSaveFileName(QWidget* parent, const QString& caption,
                                        const QString& dir, const QString& filter)
{
    // AnyFile accepts a name that does not exist yet, which saving to a new file needs.
    return runFileDialog(parent, caption, dir, filter, true, QFileDialog::AnyFile).value(0);
}

QString DialogPrompter::getExistingDirectory(QWidget* parent, const QString& caption,
                                             const QString& dir)
{
    // Directories need no name filter; the mode also makes runFileDialog switch on ShowDirsOnly.
    return runFileDialog(parent, caption, dir, QString(), false, QFileDialog::Directory).value(0);
}

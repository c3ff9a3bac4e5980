/*
 * Answers the Prompter interface with dialogs on the screen. The calls are independent of each
 * other and share only the main window pointer, which serves to place the file dialogs; the other
 * dialogs do without it.
 */
#pragma once

#include <QPointer>

#include "platform/prompter.h"

// The prompter that shows real Qt dialogs. Message boxes have no parent and
// stay on top of the tool windows.
class DialogPrompter : public Prompter
{
public:
    // The file dialogs open by that window's bars, not over them.
    explicit DialogPrompter(QWidget* mainWindow = nullptr) : m_mainWindow(mainWindow) {}
    // Returns the value of the button pressed, as QMessageBox::exec() gives it.
    int message(QMessageBox::Icon icon, const QString& title, const QString& text,
                const QString& informativeText, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton) override;
    // Returns at once with the box still open. The box deletes itself when closed, so a caller
    // that keeps the pointer should guard it with a QPointer.
    QMessageBox* stayedMessage(QMessageBox::Icon icon, const QString& title,
                               const QString& text) override;
    QString getText(QWidget* parent, const QString& title, const QString& label,
                    const QString& text, bool* ok) override;
    int getInt(QWidget* parent, const QString& title, const QString& label, int value,
               int minValue, int maxValue, int step, bool* ok) override;
    double getDouble(QWidget* parent, const QString& title, const QString& label, double value,
                     double minValue, double maxValue, int decimals, bool* ok) override;
    QString getItem(QWidget* parent, const QString& title, const QString& label,
                    const QStringList& items, int current, bool editable, bool* ok) override;
    QColor getColor(QWidget* parent, const QColor& initial, const QString& title) override;
    // Empty after cancel; the three methods below return an empty string then.
    QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) override;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getExistingDirectory(QWidget* parent, const QString& caption,
                                 const QString& dir) override;

private:
    // Runs one modal file dialog for the four methods above; save selects the accept mode, and
    // fileMode is a QFileDialog::FileMode passed as int.
    QStringList runFileDialog(QWidget* parent, const QString& caption, const QString& dir,
                              const QString& filter, bool save, int fileMode);

    // Not owned. It turns null if the main window is destroyed first, so no dialog is placed by a
    // dangling pointer.
    QPointer<QWidget> m_mainWindow;
};

#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

// Every message box, question, input, colour and file dialog of the program
// goes through one prompter owned by the main window. The real one shows Qt
// dialogs; the scripted one of the tests records each call and returns queued
// answers, so no test blocks on a modal dialog.
class Prompter
{
public:
    virtual ~Prompter() = default;

    // A modal message box. Returns the standard button that closed it.
    virtual int message(QMessageBox::Icon icon, const QString& title, const QString& text,
                        const QString& informativeText = QString(),
                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) = 0;

    // The three boxes of the main window's messages: a warning under its
    // title, a "Critical" box, and a "Question" of Yes and No (No the
    // default) that returns the button.
    void warn(const QString& text, const QString& title = QStringLiteral("Warning"));
    void critical(const QString& text);
    int askYesNo(const QString& text, const QString& question);

    // A non-modal message box, shown at once and deleted when closed; the
    // returned box is valid only until then.
    virtual QMessageBox* stayedMessage(QMessageBox::Icon icon, const QString& title,
                                       const QString& text) = 0;

    // One-line text input; *ok tells whether the user accepted.
    virtual QString getText(QWidget* parent, const QString& title, const QString& label,
                            const QString& text, bool* ok) = 0;
    virtual int getInt(QWidget* parent, const QString& title, const QString& label, int value,
                       int minValue, int maxValue, int step, bool* ok) = 0;
    virtual double getDouble(QWidget* parent, const QString& title, const QString& label,
                             double value, double minValue, double maxValue, int decimals,
                             bool* ok) = 0;
    virtual QString getItem(QWidget* parent, const QString& title, const QString& label,
                            const QStringList& items, int current, bool editable, bool* ok) = 0;
    // An invalid colour means the user cancelled.
    virtual QColor getColor(QWidget* parent, const QColor& initial, const QString& title) = 0;

    // File and folder dialogs; an empty result means the user cancelled.
    virtual QStringList getOpenFileNames(QWidget* parent, const QString& caption,
                                         const QString& dir, const QString& filter) = 0;
    virtual QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                    const QString& filter) = 0;
    virtual QString getExistingDirectory(QWidget* parent, const QString& caption,
                                         const QString& dir) = 0;

    // What a save dialog does with a name typed with a suffix other than its
    // filter's: the file takes the name as it is, or the save is refused.
    enum class OtherSuffix { Kept, Refused };
    // The save dialog of every file the user saves. It starts from a name of
    // the filter's kind made from lastPath (the last file saved or opened;
    // a folder is taken as it is), and a name typed without a suffix gets the
    // filter's first one. A refused name is said in a warning and comes back
    // empty, as a cancelled dialog does.
    QString askSaveFileName(QWidget* parent, const QString& caption, const QString& lastPath,
                            const QString& filter, OtherSuffix otherSuffix = OtherSuffix::Kept);
};

#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QQueue>
#include <QStringList>

#include "platform/prompter.h"

// A prompter for tests: records every call and returns queued answers.
// Without a queued answer a message box returns its default button (else the
// first of its buttons), inputs are cancelled and file dialogs return nothing.
class ScriptedPrompter : public Prompter
{
public:
    struct Call
    {
        QString kind; // "message", "stayed", "text", "int", "double", "item", "color", "open", "openFiles", "save", "directory"
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title;
        QString text;
        QString informativeText;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString initialText;
        QStringList items;
    };

    ~ScriptedPrompter() override;

    QList<Call> calls;

    void answerButton(int button) { m_buttons.enqueue(button); }
    void answerText(const QString& text, bool ok = true) { m_texts.enqueue({text, ok}); }
    void answerInt(int value, bool ok = true) { m_ints.enqueue({value, ok}); }
    void answerDouble(double value, bool ok = true) { m_doubles.enqueue({value, ok}); }
    void answerItem(const QString& item, bool ok = true) { m_items.enqueue({item, ok}); }
    void answerColor(const QColor& color) { m_colors.enqueue(color); }
    void answerFiles(const QStringList& files) { m_files.enqueue(files); }
    void answerFile(const QString& file) { m_files.enqueue(QStringList{file}); }

    // The calls of one kind, and the last message's text.
    QList<Call> callsOf(const QString& kind) const;
    Call lastMessage() const;
    int messageCount() const { return callsOf(QStringLiteral("message")).size(); }

    int message(QMessageBox::Icon icon, const QString& title, const QString& text,
                const QString& informativeText, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton) override;
    // Builds the box without showing it; it is deleted with the prompter
    // unless the test closes it first.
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
    QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) override;
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override;
    QString getExistingDirectory(QWidget* parent, const QString& caption,
                                 const QString& dir) override;

private:
    template <typename T> struct Answer
    {
        T value;
        bool ok;
    };
    // Appends a call of the given kind and returns it for the other fields.
    Call& record(const QString& kind, const QString& title, const QString& text = QString(),
                 const QString& initialText = QString());
    // The next queued answer, else the fallback as cancelled; sets *ok.
    template <typename T>
    static T takeAnswer(QQueue<Answer<T>>& queue, const T& fallback, bool* ok)
    {
        const Answer<T> answer = queue.isEmpty() ? Answer<T>{fallback, false} : queue.dequeue();
        if (ok)
            *ok = answer.ok;
        return answer.value;
    }
    // The first queued file, if any.
    QString takeFile() { return m_files.isEmpty() ? QString() : m_files.dequeue().value(0); }

    QQueue<int> m_buttons;
    QQueue<Answer<QString>> m_texts;
    QQueue<Answer<int>> m_ints;
    QQueue<Answer<double>> m_doubles;
    QQueue<Answer<QString>> m_items;
    QQueue<QColor> m_colors;
    QQueue<QStringList> m_files;
    QList<QPointer<QMessageBox>> m_stayed;
};

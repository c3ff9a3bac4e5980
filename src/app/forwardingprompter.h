/*
 * Stands in for another prompter that is looked up at each call rather than fixed at construction.
 * The private target() makes the choice for all overrides, and a prompter of its own covers the
 * times when the lookup yields nothing.
 */
#pragma once

#include <functional>
#include <memory>

#include "platform/prompter.h"

// The prompter of a main window embedded in another window: every dialog
// goes to the prompter its target gives (the owning main window's), and to
// the real dialogs once the target has none.
class ForwardingPrompter : public Prompter
{
public:
    // The function may be empty or return null; both lead to the fallback. A prompter it returns
    // must stay alive until the forwarded call ends, since only a plain pointer is held.
    explicit ForwardingPrompter(std::function<Prompter*()> target);
    ~ForwardingPrompter() override;

    int message(QMessageBox::Icon icon, const QString& title, const QString& text,
                const QString& informativeText, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton) override;
    QMessageBox* stayedMessage(QMessageBox::Icon icon, const QString& title,
                               const QString& text) override;
    QString getText(QWidget* parent, const QString& title, const QString& label,
                    const QString& text, bool* ok) override;
    int getInt(QWidget* parent, const QString& title, const QString& label, int value, int minValue,
               int maxValue, int step, bool* ok) override;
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
    // Gives the prompter for the next call and never null, so the overrides use the result
    // unchecked. Ask again for each dialog instead of storing it: the pointer may belong to
    // someone else.
    Prompter* target();

    // Whatever the function captures must outlive this object or be guarded inside the function.
    std::function<Prompter*()> m_target;
    // Null until a dialog first finds no target. Held through the base class, so users of this
    // header need not include the DialogPrompter one.
    std::unique_ptr<Prompter> m_fallback;
};

/*
 * Passes each dialog request on to another prompter, with the arguments and the answer unchanged.
 * Every method first calls target(), which asks the stored function again, so a change of prompter
 * takes effect at the next dialog. When the function gives none, a DialogPrompter made on demand
 * answers instead.
 */
#include "app/forwardingprompter.h"

#include "app/dialogprompter.h"

// The function is only stored here; its first call comes with the first dialog, so what it looks
// up need not exist yet.
ForwardingPrompter::ForwardingPrompter(std::function<Prompter*()> target)
    : m_target(std::move(target))
{
}

// Frees the fallback if one was made. The prompters that the function returned are not owned and
// stay.
ForwardingPrompter::~ForwardingPrompter() = default;

Prompter* ForwardingPrompter::target()
{
    // An empty std::function would throw when called, so it is tested first and counts as having
    // no prompter.
    if (Prompter* p = m_target ? m_target() : nullptr)
        return p;
    // Made at the first need and kept for later ones. It has no main window, so its file dialogs
    // are placed with a null one. Having it does not end the forwarding: the function is still
    // asked first each time.
    if (!m_fallback)
        m_fallback = std::make_unique<DialogPrompter>();
    return m_fallback.get();
}

int ForwardingPrompter::message(QMessageBox::Icon icon, const QString& title, const QString& text,
                                const QString& informativeText,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    // The prompter is chosen before the dialog opens and not looked up again while it is open.
    return target()->message(icon, title, text, informativeText, buttons, defaultButton);
}

QMessageBox* ForwardingPrompter::stayedMessage(QMessageBox::Icon icon, const QString& title,
                                               const QString& text)
{
    // The box comes from the chosen prompter and follows its ownership rules; with the fallback it
    // deletes itself on closing.
    return target()->stayedMessage(icon, title, text);
}

QString ForwardingPrompter::getText(QWidget* parent, const QString& title, const QString& label,
                                    const QString& text, bool* ok)
{
    // ok is handed through untouched, so whether it may be null depends on the prompter that
    // answers; the fallback accepts null.
    return target()->getText(parent, title, label, text, ok);
}

int ForwardingPrompter::getInt(QWidget* parent, const QString& title, const QString& label,
                               int value, int minValue, int maxValue, int step, bool* ok)
{
    return target()->getInt(parent, title, label, value, minValue, maxValue, step, ok);
}

double ForwardingPrompter::getDouble(QWidget* parent, const QString& title, const QString& label,
                                     double value, double minValue, double maxValue, int decimals,
                                     bool* ok)
{
    return target()->getDouble(parent, title, label, value, minValue, maxValue, decimals, ok);
}

QString ForwardingPrompter::getItem(QWidget* parent, const QString& title, const QString& label,
                                    const QStringList& items, int current, bool editable, bool* ok)
{
    return target()->getItem(parent, title, label, items, current, editable, ok);
}

QColor ForwardingPrompter::getColor(QWidget* parent, const QColor& initial, const QString& title)
{
    // The parent is passed on as given, not replaced by a window of the target.
    return target()->getColor(parent, initial, title);
}

QStringList ForwardingPrompter::getOpenFileNames(QWidget* parent, const QString& caption,
                                                 const QString& dir, const QString& filter)
{
    return target()->getOpenFileNames(parent, caption, dir, filter);
}

QString ForwardingPrompter::getOpenFileName(QWidget* parent, const QString& caption,
                                            const QString& dir, const QString& filter)
{
    return target()->getOpenFileName(parent, caption, dir, filter);
}

QString ForwardingPrompter::getSaveFileName(QWidget* parent, const QString& caption,
                                            const QString& dir, const QString& filter)
{
    return target()->getSaveFileName(parent, caption, dir, filter);
}

QString ForwardingPrompter::getExistingDirectory(QWidget* parent, const QString& caption,
                                                 const QString& dir)
{
    // As in the other file questions, the result for a cancelled dialog is the target's own; the
    // fallback returns an empty string.
    return target()->getExistingDirectory(parent, caption, dir);
}

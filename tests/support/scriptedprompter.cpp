/*
 * Answers the application's prompts from queues that a test fills beforehand, so no dialog waits
 * for a user. Each prompt is first logged in `calls`, then served from the queue of its own type.
 * The open, save and directory dialogs share one queue, so their answers must be queued in the
 * order the dialogs come up. Boxes that stay open are really built and are tracked until the
 * destructor.
 */
#include "support/scriptedprompter.h"

QList<ScriptedPrompter::Call> ScriptedPrompter::callsOf(const QString& kind) const
{
    QList<Call> result;
    for (const Call& call : calls)
        if (call.kind == kind)
            result.append(call);
    return result;
}

// Boxes from stayedMessage() are logged as "stayed" and are not found here. Without a message the
// result is a default Call, whose title and text are empty.
ScriptedPrompter::Call ScriptedPrompter::lastMessage() const
{
    const QList<Call> messages = callsOf(QStringLiteral("message"));
    return messages.isEmpty() ? Call() : messages.last();
}

int ScriptedPrompter::message(QMessageBox::Icon icon, const QString& title, const QString& text,
                              const QString& informativeText,
                              QMessageBox::StandardButtons buttons,
                              QMessageBox::StandardButton defaultButton)
{
    Call call;
    call.kind = QStringLiteral("message");
    call.icon = icon;
    call.title = title;
    call.text = text;
    call.informativeText = informativeText;
    call.buttons = buttons;
    call.defaultButton = defaultButton;
    calls.append(call);
    // A queued button goes back as it is, even if it is not among `buttons`.
    if (!m_buttons.isEmpty())
        return m_buttons.dequeue();
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    // The lowest set bit wins, whatever the order on screen: Yes | No is 0x14000, so bit 14 (Yes,
    // 0x4000) is returned.
    for (int bit = 0; bit < 32; ++bit) {
        const int button = 1 << bit;
        if (buttons & button)
            return button;
    }
    // Reached only when `buttons` is empty; a QMessageBox without buttons gets an OK button too.
    return QMessageBox::Ok;
}

ScriptedPrompter::~ScriptedPrompter()
{
    // The QPointer of a box already deleted is null, and deleting null does nothing, so no box is
    // freed twice.
    for (const QPointer<QMessageBox>& box : m_stayed)
        delete box.data();
}

QMessageBox* ScriptedPrompter::stayedMessage(QMessageBox::Icon icon, const QString& title,
                                             const QString& text)
{
    Call call;
    call.kind = QStringLiteral("stayed");
    call.icon = icon;
    call.title = title;
    call.text = text;
    call.buttons = QMessageBox::Ok;
    calls.append(call);
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Work goes on while the box stays open.
    box->setWindowModality(Qt::NonModal);
    m_stayed.append(box);
    return box;
}

// The reference points into `calls`, so use it before the next call is appended.
ScriptedPrompter::Call& ScriptedPrompter::record(const QString& kind, const QString& title,
                                                 const QString& text, const QString& initialText)
{
    Call call;
    call.kind = kind;
    call.title = title;
    call.text = text;
    call.initialText = initialText;
    calls.append(call);
    return calls.last();
}

// A refused answer loses its text: after answerText("abc", false) the caller gets an empty string.
// The local flag is needed because `ok` may be null.
QString ScriptedPrompter::getText(QWidget*, const QString& title, const QString& label,
                                  const QString& text, bool* ok)
{
    record(QStringLiteral("text"), title, label, text);
    bool accepted = false;
    const QString value = takeAnswer(m_texts, QString(), &accepted);
    if (ok)
        *ok = accepted;
    return accepted ? value : QString();
}

// The limits and the step are ignored, so a queued number outside the range is returned unclamped.
// Without an answer the caller gets `value` back with *ok false.
int ScriptedPrompter::getInt(QWidget*, const QString& title, const QString& label, int value,
                             int, int, int, bool* ok)
{
    record(QStringLiteral("int"), title, label, QString::number(value));
    return takeAnswer(m_ints, value, ok);
}

// The start value is logged with QString::number's six significant digits: 0.12345678 appears as
// "0.123457".
double ScriptedPrompter::getDouble(QWidget*, const QString& title, const QString& label,
                                   double value, double, double, int, bool* ok)
{
    record(QStringLiteral("double"), title, label, QString::number(value));
    return takeAnswer(m_doubles, value, ok);
}

QString ScriptedPrompter::getItem(QWidget*, const QString& title, const QString& label,
                                  const QStringList& items, int current, bool, bool* ok)
{
    record(QStringLiteral("item"), title, label).items = items;
    // value() gives an empty string for an index outside the list, such as -1. A queued item need
    // not be in `items`.
    return takeAnswer(m_items, items.value(current), ok);
}

QColor ScriptedPrompter::getColor(QWidget*, const QColor&, const QString& title)
{
    record(QStringLiteral("color"), title);
    return m_colors.isEmpty() ? QColor() : m_colors.dequeue();
}

// Hands over a whole queued entry, while the single-file dialogs use only its first name. The
// filter is logged as the call's text and the starting folder as its initialText.
QStringList ScriptedPrompter::getOpenFileNames(QWidget*, const QString& caption,
                                               const QString& dir, const QString& filter)
{
    record(QStringLiteral("openFiles"), caption, filter, dir);
    return m_files.isEmpty() ? QStringList() : m_files.dequeue();
}

// An entry of several files is used up by one dialog: after answerFiles({"a", "b"}) this returns
// "a" and "b" is dropped.
QString ScriptedPrompter::getOpenFileName(QWidget*, const QString& caption, const QString& dir,
                                          const QString& filter)
{
    record(QStringLiteral("open"), caption, filter, dir);
    return takeFile();
}

QString ScriptedPrompter::getSaveFileName(QWidget*, const QString& caption, const QString& dir,
                                          const QString& filter)
{
    record(QStringLiteral("save"), caption, filter, dir);
    return takeFile();
}

QString ScriptedPrompter::getExistingDirectory(QWidget*, const QString& caption,
                                               const QString& dir)
{
    record(QStringLiteral("directory"), caption, QString(), dir);
    return takeFile();
}

#include "support/scriptedprompter.h"

QList<ScriptedPrompter::Call> ScriptedPrompter::callsOf(const QString& kind) const
{
    QList<Call> result;
    for (const Call& call : calls)
        if (call.kind == kind)
            result.append(call);
    return result;
}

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
    if (!m_buttons.isEmpty())
        return m_buttons.dequeue();
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    for (int bit = 0; bit < 32; ++bit) {
        const int button = 1 << bit;
        if (buttons & button)
            return button;
    }
    return QMessageBox::Ok;
}

ScriptedPrompter::~ScriptedPrompter()
{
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

QString ScriptedPrompter::getText(QWidget*, const QString& title, const QString& label,
                                  const QString& text, bool* ok)
{
    Call call;
    call.kind = QStringLiteral("text");
    call.title = title;
    call.text = label;
    call.initialText = text;
    calls.append(call);
    Answer<QString> answer{QString(), false};
    if (!m_texts.isEmpty())
        answer = m_texts.dequeue();
    if (ok)
        *ok = answer.ok;
    return answer.ok ? answer.value : QString();
}

int ScriptedPrompter::getInt(QWidget*, const QString& title, const QString& label, int value,
                             int, int, int, bool* ok)
{
    Call call;
    call.kind = QStringLiteral("int");
    call.title = title;
    call.text = label;
    call.initialText = QString::number(value);
    calls.append(call);
    Answer<int> answer{value, false};
    if (!m_ints.isEmpty())
        answer = m_ints.dequeue();
    if (ok)
        *ok = answer.ok;
    return answer.value;
}

double ScriptedPrompter::getDouble(QWidget*, const QString& title, const QString& label,
                                   double value, double, double, int, bool* ok)
{
    Call call;
    call.kind = QStringLiteral("double");
    call.title = title;
    call.text = label;
    call.initialText = QString::number(value);
    calls.append(call);
    Answer<double> answer{value, false};
    if (!m_doubles.isEmpty())
        answer = m_doubles.dequeue();
    if (ok)
        *ok = answer.ok;
    return answer.value;
}

QString ScriptedPrompter::getItem(QWidget*, const QString& title, const QString& label,
                                  const QStringList& items, int current, bool, bool* ok)
{
    Call call;
    call.kind = QStringLiteral("item");
    call.title = title;
    call.text = label;
    call.items = items;
    calls.append(call);
    Answer<QString> answer{items.value(current), false};
    if (!m_items.isEmpty())
        answer = m_items.dequeue();
    if (ok)
        *ok = answer.ok;
    return answer.value;
}

QColor ScriptedPrompter::getColor(QWidget*, const QColor&, const QString& title)
{
    Call call;
    call.kind = QStringLiteral("color");
    call.title = title;
    calls.append(call);
    return m_colors.isEmpty() ? QColor() : m_colors.dequeue();
}

QStringList ScriptedPrompter::getOpenFileNames(QWidget*, const QString& caption,
                                               const QString& dir, const QString& filter)
{
    Call call;
    call.kind = QStringLiteral("openFiles");
    call.title = caption;
    call.text = filter;
    call.initialText = dir;
    calls.append(call);
    return m_files.isEmpty() ? QStringList() : m_files.dequeue();
}

QString ScriptedPrompter::getOpenFileName(QWidget*, const QString& caption, const QString& dir,
                                          const QString& filter)
{
    Call call;
    call.kind = QStringLiteral("open");
    call.title = caption;
    call.text = filter;
    call.initialText = dir;
    calls.append(call);
    return m_files.isEmpty() ? QString() : m_files.dequeue().value(0);
}

QString ScriptedPrompter::getSaveFileName(QWidget*, const QString& caption, const QString& dir,
                                          const QString& filter)
{
    Call call;
    call.kind = QStringLiteral("save");
    call.title = caption;
    call.text = filter;
    call.initialText = dir;
    calls.append(call);
    return m_files.isEmpty() ? QString() : m_files.dequeue().value(0);
}

QString ScriptedPrompter::getExistingDirectory(QWidget*, const QString& caption,
                                               const QString& dir)
{
    Call call;
    call.kind = QStringLiteral("directory");
    call.title = caption;
    call.initialText = dir;
    calls.append(call);
    return m_files.isEmpty() ? QString() : m_files.dequeue().value(0);
}

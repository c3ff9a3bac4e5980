#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstring>

// Collects the debug lines written while it lives, with the debug channel
// switched on for that time: the developer dumps are checked by what they
// write, whether or not the run has the trace output on (TESSALINE_DEBUG,
// QT_LOGGING_RULES). Header only, so that core tests can use it too.
class DebugLines
{
public:
    // A later collector starts an empty list; the channel stays on until the
    // outermost one ends.
    DebugLines()
    {
        s_lines.clear();
        m_previousHandler = qInstallMessageHandler(&DebugLines::collect);
        if (s_alive++ == 0) {
            s_previousFilter = nullptr;
            s_previousFilter = QLoggingCategory::installFilter(&DebugLines::enableDebug);
        }
    }
    ~DebugLines()
    {
        if (--s_alive == 0) {
            QLoggingCategory::installFilter(s_previousFilter);
            s_previousFilter = nullptr;
        }
        qInstallMessageHandler(m_previousHandler);
    }
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    QStringList lines() const { return s_lines; }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtDebugMsg)
            s_lines.append(text);
    }
    static void enableDebug(QLoggingCategory* category)
    {
        if (s_previousFilter)
            s_previousFilter(category);
        if (std::strcmp(category->categoryName(), "default") == 0
            || std::strcmp(category->categoryName(), "tessaline.trace") == 0)
            category->setEnabled(QtDebugMsg, true);
    }

    static inline QStringList s_lines;
    static inline QLoggingCategory::CategoryFilter s_previousFilter = nullptr;
    static inline int s_alive = 0;
    QtMessageHandler m_previousHandler = nullptr;
};

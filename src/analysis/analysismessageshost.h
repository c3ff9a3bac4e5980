#pragma once

#include <QColor>
#include <QString>

class Prompter;

// The messages and dialogs the analysis windows show over the main window.
class AnalysisMessagesHost
{
public:
    virtual ~AnalysisMessagesHost() = default;

    virtual Prompter* prompts() = 0;
    // A modal message box.
    virtual void tell(QString msg, QString title = QStringLiteral("Warning")) = 0;
    virtual int askYesNo(QString statusMsg, QString question) = 0;
    // The colour dialog started from the colour given; invalid when cancelled.
    virtual QColor askColor(QColor inputColor) = 0;
    // The main window's save dialog, started from a name of the filter's kind
    // beside the file its dialogs remember (the windows step below it
    // meanwhile). The answer carries the filter's suffix; empty when
    // cancelled, or refused with a warning for a name with another suffix.
    virtual QString askSaveName(const QString& caption, const QString& filter) = 0;
};

#include "app/workbenchtofsimshost.h"

#include <QPointer>

#include "app/forwardingprompter.h"
#include "app/vorlixworkbench.h"
#include "app/workbenchembeddedplot.h"

// A plot builds its main window when a file first comes to it: a further
// main window of the same edition whose dialogs go through this one's prompter.
EmbeddedWorkbench* WorkbenchTofSimsHost::createPlot(QWidget* parent)
{
    QPointer<VorlixWorkbench> owner = m_vorlix;
    const UserCharacter edition = m_vorlix->userCharacter;
    return new WorkbenchEmbeddedPlot(parent, edition, [owner, edition](QWidget* frame) {
        auto* prompter = new ForwardingPrompter(
            [owner]() -> Prompter* { return owner ? owner->prompter() : nullptr; });
        return new VorlixWorkbench(frame, edition, prompter, VorlixWorkbench::Role::EmbeddedPlot);
    });
}

QString WorkbenchTofSimsHost::dialogFolder()
{
    return m_vorlix->getSaveFilePath();
}

void WorkbenchTofSimsHost::rememberDialogPath(const QString& path)
{
    m_vorlix->setSaveFilePath(path);
}

QString WorkbenchTofSimsHost::saveWindowList(const QString& path, const QJsonArray& windows)
{
    return m_vorlix->saveAnalysisWindowData_inJsonFormat(path, windows);
}

void WorkbenchTofSimsHost::mergeWindows()
{
    m_vorlix->mergeTOF_SIMS_AnalysisWindowList();
}

// Long enough to be read once the user looks from the TOF-SIMS window.
void WorkbenchTofSimsHost::tellInStatusBar(const QString& text)
{
    m_vorlix->showStatusBarMsg(text, 30000);
}

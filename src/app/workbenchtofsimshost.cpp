#include "app/workbenchtofsimshost.h"

#include <QPointer>

#include "app/forwardingprompter.h"
#include "app/vorlixworkbench.h"

EmbeddedWorkbench* WorkbenchTofSimsHost::createPlot(QWidget* parent)
{
    QPointer<VorlixWorkbench> owner = m_vorlix;
    auto* prompter = new ForwardingPrompter(
        [owner]() -> Prompter* { return owner ? owner->prompter() : nullptr; });
    auto* plot = new VorlixWorkbench(parent, m_vorlix->userCharacter, prompter,
                                     VorlixWorkbench::Role::EmbeddedPlot);
    return plot->embeddedPlot();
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

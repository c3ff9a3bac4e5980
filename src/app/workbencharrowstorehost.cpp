/*
 * Serves the arrow store with the main window's repainting, messages, file names and alignment
 * service. Two of the methods also need the auto-process helper and get it from one shared lookup,
 * which may find none.
 */
#include "app/workbencharrowstorehost.h"

#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "service/alignmentservice.h"

void WorkbenchArrowStoreHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchArrowStoreHost::warn(const QString& text, const QString& title)
{
    m_vorlix.showMsg(text, title);
}

void WorkbenchArrowStoreHost::tellStatus(const QString& text)
{
    m_vorlix.showStatusBarMsg(text, 5000);
}

QString WorkbenchArrowStoreHost::sideFileName(const QString& dataFileName, const QString& purpose)
{
    return m_vorlix.renameForSaving(purpose, dataFileName);
}

QString WorkbenchArrowStoreHost::helperFilePath()
{
    return m_vorlix.getLastOpenedAutoProcessorPath();
}

SAutoProcesser* WorkbenchArrowStoreHost::helper()
{
    // List entries turn null when their helper is gone. Dropping them first means that first()
    // below is a live helper, or that the list is empty.
    m_vorlix.autoProcessorList.removeAll(nullptr);
    return m_vorlix.autoProcessorList.isEmpty() ? nullptr
                                                : m_vorlix.autoProcessorList.first().data();
}

QString WorkbenchArrowStoreHost::helperSourceCurveId(int actionId)
{
    SAutoProcesser* open = helper();
    // With no helper open the caller gets the text N/A, not an empty string.
    return open ? open->getSrcCurveId_byActionId(actionId) : QStringLiteral("N/A");
}

void WorkbenchArrowStoreHost::takeRevisedServiceArrows(const QJsonArray& arrows,
                                                       const QJsonArray& yaxisItems)
{
    // The arrows are loaded whether or not a helper is open, and before its play button is
    // enabled.
    m_vorlix.alignmentService()->loadUserRevisedArrows(arrows, yaxisItems);
    if (SAutoProcesser* open = helper())
        open->enableFirstAPIPlayButton_Only();
}

/*
 * Declares the arrow store's view of the main window, with a private lookup for the auto-process
 * helper.
 */
#pragma once

#include "arrows/arrowstorehost.h"

class VorlixWorkbench;

// The main window as its arrow store's host.
class WorkbenchArrowStoreHost : public ArrowStoreHost
{
public:
    explicit WorkbenchArrowStoreHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void redraw() override;
    void warn(const QString& text, const QString& title) override;
    void tellStatus(const QString& text) override;
    QString sideFileName(const QString& dataFileName, const QString& purpose) override;
    QString helperFilePath() override;
    QString helperSourceCurveId(int actionId) override;
    void takeRevisedServiceArrows(const QJsonArray& arrows, const QJsonArray& yaxisItems) override;

private:
    // The open auto-process helper, or null.
    class SAutoProcesser* helper();

    // Being a reference, it requires a main window at construction and cannot be switched to
    // another later; the main window must outlive this host.
    VorlixWorkbench& m_vorlix;
};

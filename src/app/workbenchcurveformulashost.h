/*
 * Declares the adapter that lets curve formulas ask for text, warn, take snapshots and find the
 * clicked curve without depending on the window's class.
 */
#pragma once

#include "rework/curveformulashost.h"

class VorlixWorkbench;

// The main window as the host of its threshold and division.
class WorkbenchCurveFormulasHost : public CurveFormulasHost
{
public:
    explicit WorkbenchCurveFormulasHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void redraw() override;
    void warn(const QString& text) override;
    QString askText(const QString& title, const QString& prompt, const QString& proposal,
                    bool* ok) override;
    void pushSnapshot(const QString& note) override;
    QCPGraph* legendClickedCurve() override;
    void forgetRecords(QCPGraph* curve) override;
    QWidget* dialogParent() override;

private:
    // Not owned: the window has to outlive this host.
    VorlixWorkbench& m_vorlix;
};

/*
 * Passes the redraws, prompts and snapshots of the threshold and division code on to the main
 * window.
 */
#include "app/workbenchcurveformulashost.h"

#include "app/vorlixworkbench.h"

void WorkbenchCurveFormulasHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchCurveFormulasHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

// ok travels on to the input dialog unchanged; this host neither reads nor sets it.
QString WorkbenchCurveFormulasHost::askText(const QString& title, const QString& prompt,
                                            const QString& proposal, bool* ok)
{
    return m_vorlix.showInputDialog(title, prompt, proposal, ok);
}

void WorkbenchCurveFormulasHost::pushSnapshot(const QString& note)
{
    m_vorlix.z_stackPush(note);
}

// The stored pointer as it is, so it can be null.
QCPGraph* WorkbenchCurveFormulasHost::legendClickedCurve()
{
    return m_vorlix.legendClickedGraph;
}

void WorkbenchCurveFormulasHost::forgetRecords(QCPGraph* curve)
{
    m_vorlix.clearCurveQMaps(curve);
}

QWidget* WorkbenchCurveFormulasHost::dialogParent()
{
    return &m_vorlix;
}

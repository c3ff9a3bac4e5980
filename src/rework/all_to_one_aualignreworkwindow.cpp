/*
 * Builds a window for correcting by hand the heights of curves that share a base with one
 * reference curve. The constructor collects those curves from the host and hides the rest, then
 * createUI makes the shift panels and lays them in a row above the end buttons. The panels are
 * made first and laid out second, since the row is filled from the list the first step leaves.
 * Without a host or a reference curve createUI is not run.
 */
#include "rework/all_to_one_aualignreworkwindow.h"

#include <QBoxLayout>
#include <QPushButton>
#include <memory>

#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "rework/reworkhost.h"
#include "rework/shiftcontroller.h"

All_to_One_AUAlignReworkWindow::All_to_One_AUAlignReworkWindow(ReworkHost* reworkHost,
                                                               QString reworkName,
                                                               QString referenceName)
    : ReworkWindow(reworkHost), referenceCurveName(std::move(referenceName))
{
    Q_UNUSED(reworkName)
    setWindowTitle(QStringLiteral("All to One Rework Window - ") + referenceCurveName);
    if (!host)
        return;
    // Without the destination curve the window stays empty; only its close
    // box ends it.
    if (!host->curves().find(referenceCurveName)) {
        qCDebug(lcTrace) << "referenceCurveName is nullptr";
        return;
    }
    // The list is this scope's to free; the curves in it stay with the chart.
    const std::unique_ptr<QList<QCPGraph*>> sameBase(
        host->curves().withSameBase(referenceCurveName));
    for (QCPGraph* curve : *sameBase)
        curves_withSameBaseName.append(curve);
    if (sameBase)
        host->showOnly(*sameBase);
    createUI();
}

void All_to_One_AUAlignReworkWindow::createShiftControllers(const QList<QPointer<QCPGraph>>& curves)
{
    // A second call starts afresh: the panels it replaces go with their copies.
    closeReworkControllers(controllers);
    controllers.clear();
    shiftControllers.clear();
    if (!host)
        return;
    for (const QPointer<QCPGraph>& curve : curves) {
        if (!host->alignments()->checkNull(curve))
            continue;
        qCDebug(lcTrace) << "All_to_One_AUAlignReworkWindow curve:" << curve->name();
        // The reference is the height the others are brought to: with curves A, B and C and B as
        // reference, A and C get panels.
        if (curve->name() == referenceCurveName)
            continue;
        auto* panel = new ShiftController(host, curve->name(), QStringLiteral("yAxis"), false);
        // Both lists hold the same panel: shiftControllers fills the row, controllers is what
        // closeReworkControllers closes.
        shiftControllers.append(panel);
        controllers.append(panel);
    }
}

void All_to_One_AUAlignReworkWindow::addShiftControllers_toLayout()
{
    // The row has no parent yet; createUI puts it into the outer layout, which then owns it.
    m_panelRow = new QHBoxLayout;
    for (const QPointer<ShiftController>& panel : shiftControllers)
        if (panel)
            m_panelRow->addWidget(panel);
}

void All_to_One_AUAlignReworkWindow::createUI()
{
    createShiftControllers(curves_withSameBaseName);
    addShiftControllers_toLayout();
    auto* outer = new QVBoxLayout;
    outer->addLayout(m_panelRow);
    setLayoutOverEndButtons(outer, makeEndButtons(finishedButton, continueButton), true);
    move_to_Vorlix_center();
}

void All_to_One_AUAlignReworkWindow::finished_and_continue()
{
    continueAndEnd();
}

/*
 * Opens the a.u. align panel in a window of its own. The constructor looks both curves up by name,
 * narrows the chart to them and builds the panel; on Continue the rework curve is passed on by
 * name, not by pointer, so the lookup does not depend on the graph found at opening.
 */
#include "rework/aualignreworkwindow.h"

#include <QBoxLayout>
#include <QPushButton>

#include "chart/curvestore.h"
#include "rework/aualigncontroller.h"
#include "rework/reworkhost.h"

AUAlignReworkWindow::AUAlignReworkWindow(ReworkHost* reworkHost, QString reworkName,
                                         QString referenceName)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    setWindowTitle(QStringLiteral("A.U.align Rework Window - ") + reworkCurveName);
    if (!host)
        return;
    QCPGraph* reworkCurve = host->curves().find(reworkCurveName);
    // The chart is narrowed only when both curves exist. A missing reference curve does not stop
    // the panel from being built, since that depends on the rework curve alone.
    if (QCPGraph* referenceCurve = host->curves().find(referenceCurveName);
        reworkCurve && referenceCurve)
        host->showOnly({reworkCurve, referenceCurve});
    // Without its curve the window stays empty; only its close box ends it.
    if (reworkCurve)
        createUI();
}

void AUAlignReworkWindow::createUI()
{
    auAlignController = new AUAlignController(host, reworkCurveName, referenceCurveName);
    controllers.append(auAlignController.data());
    auto* panelRow = new QHBoxLayout;
    panelRow->addWidget(auAlignController);
    QHBoxLayout* endButtons = makeEndButtons(finishedButton, continueButton);
    auto* outer = new QVBoxLayout;
    outer->addLayout(panelRow);
    setLayoutOverEndButtons(outer, endButtons, false);
    move_to_Vorlix_center();
}

void AUAlignReworkWindow::finished_and_continue()
{
    // The pieces Adjust Background left are joined again.
    continueMergingPiecesOf(reworkCurveName);
}

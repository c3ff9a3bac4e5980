/*
 * Builds a window around one rework curve and one reference curve. The constructor goes on to
 * createUI() only when showTwoCurvesOnly() succeeds, so after a failure the buttons and the
 * split-line panel stay null.
 */
#include "rework/interfacealignreworkwindow.h"

#include <QBoxLayout>
#include <QPushButton>

#include "plot/chartwidget.h"
#include "rework/magnifysplitlinecontroller.h"
#include "rework/reworkhost.h"

InterfaceAlignReworkWindow::InterfaceAlignReworkWindow(ReworkHost* reworkHost, QString reworkName,
                                                       QString referenceName)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    if (!showTwoCurvesOnly(reworkCurveName, referenceCurveName, reworkCurve, referenceCurve))
        return;
    createUI();
}

void InterfaceAlignReworkWindow::createUI()
{
    setWindowTitle(QStringLiteral("Interface Align Rework Window - ") + reworkCurveName);
    // The panel is given the graph itself and not its name, so createUI() must not run before the
    // constructor has filled reworkCurve.
    magnifySplitLineController = new MagnifySplitLineController(host, reworkCurve);
    controllers.append(magnifySplitLineController.data());
    QHBoxLayout* endButtons = makeEndButtons(finishedButton, continueButton, MadeFirst::Continue);
    auto* outer = new QVBoxLayout;
    outer->addWidget(magnifySplitLineController);
    setLayoutOverEndButtons(outer, endButtons, true);
    move_to_Vorlix_center();
}

void InterfaceAlignReworkWindow::finished_and_continue()
{
    continueAndEnd();
}

#include "rework/interfacealignreworkwindow.h"

#include <QBoxLayout>
#include <QPushButton>

#include "app/vorlixworkbench.h"
#include "rework/magnifysplitlinecontroller.h"

InterfaceAlignReworkWindow::InterfaceAlignReworkWindow(VorlixWorkbench* mainWindow,
                                                       QString reworkName, QString referenceName)
    : ReworkWindow(mainWindow), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    if (!vorlix)
        return;
    // Without its curves the window stays empty; only its close box ends it.
    reworkCurve = vorlix->findGraph(reworkCurveName);
    if (reworkCurve)
        referenceCurve = vorlix->findGraph(referenceCurveName);
    if (!reworkCurve || !referenceCurve)
        return;
    vorlix->show_TwoCurves_only(reworkCurveName, referenceCurveName);
    createUI();
}

void InterfaceAlignReworkWindow::createUI()
{
    setWindowTitle(QStringLiteral("Interface Align Rework Window - ") + reworkCurveName);
    magnifySplitLineController = new MagnifySplitLineController(vorlix, reworkCurve);
    controllers.append(magnifySplitLineController.data());
    continueButton = new QPushButton(QStringLiteral("Continue"));
    finishedButton = new QPushButton(QStringLiteral("Finished"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(finishedButton);
    buttonRow->addWidget(continueButton);
    auto* buttonBox = new QVBoxLayout;
    buttonBox->addLayout(buttonRow);
    auto* outer = new QVBoxLayout;
    outer->addWidget(magnifySplitLineController);
    outer->addLayout(buttonBox);
    setLayout(outer);
    connect(continueButton, &QPushButton::clicked, this,
            &InterfaceAlignReworkWindow::finished_and_continue);
    connect(finishedButton, &QPushButton::clicked, this,
            &InterfaceAlignReworkWindow::finished_and_stop);
    move_to_Vorlix_center();
}

void InterfaceAlignReworkWindow::finished_and_continue()
{
    if (hasEnded())
        return;
    closeReworkControllers(controllers);
    if (vorlix) {
        vorlix->deSelectAll();
        vorlix->show_AllCurve();
    }
    emit do_the_following();
    endWindow();
}

#include "rework/localfinetuningreworkwindow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

#include "app/vorlixworkbench.h"
#include "rework/curveselectorrow.h"
#include "rework/localfinetuningcontroller.h"
#include "rework/magnifycontroller.h"

LocalFineTuningReworkWindow::LocalFineTuningReworkWindow(VorlixWorkbench* mainWindow,
                                                         QString reworkName, QString referenceName)
    : ReworkWindow(mainWindow), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Local Fine-Tuning Rework Window - ") + reworkCurveName);
    if (!vorlix)
        return;
    reworkCurve = vorlix->findGraph(reworkCurveName);
    referenceCurve = vorlix->findGraph(referenceCurveName);
    // Without both curves the window stays empty; only its close box ends it.
    if (!reworkCurve || !referenceCurve)
        return;
    vorlix->show_TwoCurves_only(reworkCurveName, referenceCurveName);
    createUI();
}

LocalFineTuningReworkWindow::~LocalFineTuningReworkWindow() = default;

void LocalFineTuningReworkWindow::createUI()
{
    // The rework selector offers the curves of the rework curve's file, the
    // reference selectors every curve.
    selectors = std::make_unique<CurveSelectorRow>(
        this, vorlix->get_CurveNames_with_SameGroup(reworkCurveName), vorlix->getLegendCurveNames(),
        reworkCurveName, referenceCurveName);
    fineTuningController = new LocalFineTuningController(vorlix, reworkCurveName);
    fineTuningController->set_SplitLinePos(0);
    controllers.append(fineTuningController.data());
    finishedButton = new QPushButton(QStringLiteral("Finished"));
    continueButton = new QPushButton(QStringLiteral("Continue"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(finishedButton);
    buttonRow->addWidget(continueButton);
    auto* outer = new QVBoxLayout;
    outer->addLayout(selectors->layout);
    outer->addWidget(fineTuningController);
    outer->addLayout(buttonRow);
    setLayout(outer);
    connect(continueButton, &QPushButton::clicked, this,
            &LocalFineTuningReworkWindow::finished_and_continue);
    connect(finishedButton, &QPushButton::clicked, this,
            &LocalFineTuningReworkWindow::finished_and_stop);
    connect(selectors->reworkSelector, &QComboBox::editTextChanged, this,
            &LocalFineTuningReworkWindow::resetMagnifyCurve);
    connect(selectors->reworkSelector, &QComboBox::editTextChanged, this,
            &LocalFineTuningReworkWindow::show_src_des_curves_only);
    for (QComboBox* box : selectors->referenceSelectors)
        connect(box, &QComboBox::editTextChanged, this,
                &LocalFineTuningReworkWindow::show_src_des_curves_only);
}

void LocalFineTuningReworkWindow::show_src_des_curves_only()
{
    if (vorlix && selectors)
        vorlix->show_aBunchofCurves_only(selectors->currentTexts());
}

void LocalFineTuningReworkWindow::resetMagnifyCurve()
{
    // Only the name the panel shows; the curve it stretches stays.
    if (fineTuningController && fineTuningController->get_magnifyController())
        fineTuningController->get_magnifyController()->resetControllerName(
            selectors->reworkSelector->currentText());
}

void LocalFineTuningReworkWindow::finished_and_continue()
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

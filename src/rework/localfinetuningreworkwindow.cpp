/*
 * Builds the local fine-tuning window: a row of curve selectors above the fine-tuning panel, with
 * the end buttons below. The constructor calls createUI() only after both curves have been shown.
 * Later text changes in the selectors go to two slots, which decide the curves visible on the
 * chart and the name displayed by the magnify panel.
 */
#include "rework/localfinetuningreworkwindow.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>

#include "chart/curvestore.h"
#include "rework/curveselectorrow.h"
#include "rework/localfinetuningcontroller.h"
#include "rework/magnifycontroller.h"
#include "rework/reworkhost.h"

LocalFineTuningReworkWindow::LocalFineTuningReworkWindow(ReworkHost* reworkHost, QString reworkName,
                                                         QString referenceName)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    // Set before the curves are looked up, so the window has its title even when the constructor
    // returns early.
    setWindowTitle(QStringLiteral("Local Fine-Tuning Rework Window - ") + reworkCurveName);
    if (!showTwoCurvesOnly(reworkCurveName, referenceCurveName, reworkCurve, referenceCurve))
        return;
    createUI();
}

// Defined here and not in the header, where CurveSelectorRow is only declared: unique_ptr needs
// the complete type to delete it.
LocalFineTuningReworkWindow::~LocalFineTuningReworkWindow() = default;

void LocalFineTuningReworkWindow::createUI()
{
    // The rework selector offers the curves of the rework curve's file, the
    // reference selectors every curve.
    selectors = std::make_unique<CurveSelectorRow>(
        this, host->curves().namesWithSameDashId(reworkCurveName), host->curves().legendNames(),
        reworkCurveName, referenceCurveName);
    fineTuningController = new LocalFineTuningController(host, reworkCurveName);
    // The panel first draws its lines in the middle of the depth range. Depth 0 is the leftmost
    // place the rules allow.
    fineTuningController->set_SplitLinePos(0);
    controllers.append(fineTuningController.data());
    QHBoxLayout* endButtons = makeEndButtons(finishedButton, continueButton);
    auto* outer = new QVBoxLayout;
    outer->addLayout(selectors->layout);
    outer->addWidget(fineTuningController);
    setLayoutOverEndButtons(outer, endButtons, false);
    // Connected after the row is built, so the texts set during its construction start neither
    // slot. Qt runs the slots in the order of connection: the name changes first, then the visible
    // curves.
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
    // editTextChanged also fires while a name is being typed, so this can run with unfinished
    // names.
    if (host && selectors)
        host->showOnlyNamed(selectors->currentTexts());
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
    continueAndEnd();
}

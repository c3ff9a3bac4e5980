// The background adjustment window: its constructors, rows, ends and the
// show and enable helpers the tabbed window calls.
#include "rework/adjustbackgroundreworkwindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "platform/autoprocessicons.h"
#include "features/alignmentprocedures.h"
#include "platform/debugchannel.h"
#include "rework/backgroundvaluerule.h"
#include "rework/constantcontroller.h"
#include "rework/reworkhost.h"
#include "rework/shiftcontroller.h"
#include "rework/tabadjustbackgroundreworkwindow.h"
#include "platform/prompter.h"
#include "chart/curvestore.h"

namespace {
// These two names arrive through the same argument as an element name and are told apart by an
// exact comparison. A text that differs in one letter is taken for an element.
const QString elementConcentration = QStringLiteral("adjust Element concentration");
const QString vcselConcentration = QStringLiteral("adjust VCSEL concentration");

void setWidgetsVisible(const QList<QWidget*>& widgets, bool visible)
{
    // Null entries are skipped, so a caller may name widgets that createUI() has not made, as when
    // the window ended up with only its note.
    for (QWidget* w : widgets)
        if (w)
            w->setVisible(visible);
}

void setWidgetsEnabled(const QList<QWidget*>& widgets, bool enable)
{
    for (QWidget* w : widgets)
        if (w)
            w->setEnabled(enable);
}
} // namespace

const QString AdjustBackGroundReworkWindow::closeMeText =
    QStringLiteral("PLEASE, CLOSE ME FIRST\nBefore touching Auto-Process Helper");
const QString AdjustBackGroundReworkWindow::wrongCurveMessage =
    QStringLiteral("This is only for adjust C or O background : |");
const QString AdjustBackGroundReworkWindow::unusableFactorMessage =
    QStringLiteral("factor is not a finite number other than 0; nothing changed");

AdjustBackGroundReworkWindow::AdjustBackGroundReworkWindow(ReworkHost* reworkHost,
                                                           QString reworkName,
                                                           QString referenceName)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    // Without an element the kind of adjustment is read from the rework curve's name, which must
    // contain "C-" or "O-".
    construct(false, QString());
}

AdjustBackGroundReworkWindow::AdjustBackGroundReworkWindow(ReworkHost* reworkHost,
                                                           QString reworkName,
                                                           QString referenceName, QString element)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    // The last argument is either an element name or one of the two process names;
    // prepareElementOrProcess() sorts that out.
    construct(true, element);
}

AdjustBackGroundReworkWindow::~AdjustBackGroundReworkWindow()
{
    // The hidden copies are this window's alone; the boundary lines are
    // the chart's and were taken away by the window's end.
    removeReworkGraph(originalReworkCurve);
    removeReworkGraph(originalReferenceCurve);
}

// Finds the curves, copies them, checks that they suit the mode, and only then builds the
// controls. A path that returns early leaves panelsRow unset, and revisedUI_based_on_processName()
// relies on that to do nothing.
void AdjustBackGroundReworkWindow::construct(bool elementMode, const QString& elementOrProcess)
{
    isElementMode = elementMode;
    setWindowTitle(QStringLiteral("Adjust Background Rework Window - ") + reworkCurveName);
    if (!host)
        return;
    reworkCurve = host->curves().find(reworkCurveName);
    referenceCurve = host->curves().find(referenceCurveName);
    if (!reworkCurve || !referenceCurve) {
        showCloseMeNote();
        return;
    }
    // The copies are taken before any control exists, so they hold the values from before this
    // window's edits. The average is measured on the rework copy, and rewinding starts from it.
    originalReworkCurve = host->curves().workingCopy(reworkCurve);
    originalReferenceCurve = host->curves().workingCopy(referenceCurve);
    QList<QCPGraph*> shown{reworkCurve.data(), referenceCurve.data()};
    if (isElementMode) {
        // The note has already been put up when this returns false, so there is nothing left to do
        // but leave.
        if (!prepareElementOrProcess(elementOrProcess, shown))
            return;
    } else if (reworkCurveName.contains(QLatin1String("C-"))) {
        // The old curve is shown if it exists, but is not required here. In element mode a missing
        // -OLD curve ends the set-up.
        if (QCPGraph* old = host->curves().find(QStringLiteral("C-OLD")))
            shown.append(old);
        originalReworkAverage =
            procedures().get_avg_afterDepth(originalReworkCurve, averageStartDepth);
        // A NaN would carry through into every number computed from the average, so the window
        // offers no controls in that case.
        if (std::isnan(originalReworkAverage)) {
            host->prompts().warn(QStringLiteral("Come on, this is useless : |\nPlease reload the data "
                                         "and revise C-TEST before doing [Apply All]"),
                          QStringLiteral("Warning"));
            showCloseMeNote();
            return;
        }
    } else if (!reworkCurveName.contains(QLatin1String("O-"))) {
        // Reached when the name contains neither mark. "C-" is tested first and anywhere in the
        // name, so "SiC-TEST" counts as a C curve. An "O-" curve passes without an average being
        // taken.
        host->prompts().warn(wrongCurveMessage, QStringLiteral("Warning"));
        showCloseMeNote();
        return;
    }
    // Comes after the checks, so a refused window does not get as far as changing which curves are
    // shown.
    host->showOnly(shown);
    createUI();
}

bool AdjustBackGroundReworkWindow::prepareElementOrProcess(const QString& elementOrProcess,
                                                           QList<QCPGraph*>& shown)
{
    // A process skips the checks below: the rework curve may have any name and no -OLD curve is
    // needed. isElementMode is true for processes as well, so processName is what tells the two
    // apart later.
    if (elementOrProcess == elementConcentration || elementOrProcess == vcselConcentration) {
        processName = elementOrProcess;
        originalReworkAverage =
            procedures().get_avg_afterDepth(originalReworkCurve, averageStartDepth);
        return true;
    }
    elementName = elementOrProcess;
    // With element "Al" the curve "Al-TEST" passes, and "Al-OLD" must then exist too. The test
    // looks at the start of the name only.
    if (!reworkCurveName.startsWith(elementName)) {
        host->prompts().warn(
            QStringLiteral("Come on, this is useless : | The reworkCurveName must startsWith ") +
                elementName,
            QStringLiteral("Warning"));
        showCloseMeNote();
        return false;
    }
    const QString oldName = elementName + QStringLiteral("-OLD");
    QCPGraph* old = host->curves().find(oldName);
    if (!old) {
        host->prompts().warn(QStringLiteral("Sorry : ( Curve list must contain ") + oldName,
                      QStringLiteral("Warning"));
        showCloseMeNote();
        return false;
    }
    // Added to the caller's list, which construct() shows once everything has been accepted.
    shown.append(old);
    originalReworkAverage = procedures().get_avg_afterDepth(originalReworkCurve, averageStartDepth);
    if (std::isnan(originalReworkAverage)) {
        host->prompts().warn(QStringLiteral("Come on, this is useless : |\nPlease reload the data and "
                                     "revise ") +
                          elementName + QStringLiteral("-TEST before doing [Apply All]"),
                      QStringLiteral("Warning"));
        showCloseMeNote();
        return false;
    }
    return true;
}

void AdjustBackGroundReworkWindow::showCloseMeNote()
{
    // A widget takes one layout, so this note and createUI() exclude each other: each path through
    // construct() must call at most one of them.
    closeMeLabel = new QLabel(closeMeText);
    auto* row = new QHBoxLayout;
    row->addWidget(closeMeLabel);
    auto* outer = new QVBoxLayout;
    outer->addLayout(row);
    setLayout(outer);
    move_to_Vorlix_center();
}

AlignmentProcedures& AdjustBackGroundReworkWindow::procedures()
{
    // The host is used without a test, so call this only where it is known to be set, as after the
    // check in construct().
    return *host->alignments();
}

QCPGraph* AdjustBackGroundReworkWindow::rework()
{
    // When the pointer is null the curve is looked up again by name, which picks up one made anew
    // under that name. The result can still be null.
    if (!reworkCurve && host)
        reworkCurve = host->curves().find(reworkCurveName);
    return reworkCurve;
}

QCPGraph* AdjustBackGroundReworkWindow::reference()
{
    // The same lookup as in rework(), for the reference name.
    if (!referenceCurve && host)
        referenceCurve = host->curves().find(referenceCurveName);
    return referenceCurve;
}

QWidget* AdjustBackGroundReworkWindow::makeRow(const QList<QWidget*>& widgets)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Each widget becomes a child of the row, so hiding the row hides them all at once. Entries
    // must not be null.
    for (QWidget* w : widgets)
        layout->addWidget(w);
    layout->addStretch();
    return row;
}

// The order counts: first all widgets with their starting values, then the choice of what is
// visible, and the connections last, so that filling the inputs sets off none of this window's
// slots.
void AdjustBackGroundReworkWindow::createUI()
{
    shiftController = new ShiftController(host, reworkCurveName, QStringLiteral("yAxis"), false);
    constantController = new ConstantController(host, QStringLiteral("vertical"));
    constantController->set_resolution(1000);
    // Noted before connectWidgets() runs, and so before a control of this window can change the
    // curve.
    host->noteBeforeEdit(QStringLiteral("initial state in Adjust Background Rework Window"));
    shiftController->set_controllerName(QStringLiteral("shiftController"));
    constantController->set_controllerName(QStringLiteral("constantController"));
    controllers.append(shiftController.data());
    controllers.append(constantController.data());

    panelsRow = makeRow({shiftController, constantController});

    formulaLabel = new QLabel(QStringLiteral("formula:"));
    formulaInput = new QLineEdit;
    formulaButton = new QPushButton(QStringLiteral("calculate"));
    formulaRow = makeRow({formulaLabel, formulaInput, formulaButton});

    // The factor starts at 1 and both constants at 0, the values that leave a product and a sum
    // unchanged.
    factorLabel = new QLabel(QStringLiteral("factor:"));
    factorInput = new QLineEdit(QStringLiteral("1.0"));
    constantLabel = new QLabel(QStringLiteral("c1:"));
    constantNegativeBox = new QCheckBox;
    constantInput = new QLineEdit(QStringLiteral("0.0"));
    constant2Label = new QLabel(QStringLiteral("c2:"));
    constant2NegativeBox = new QCheckBox;
    constantInput2 = new QLineEdit(QStringLiteral("0.0"));
    factorConstantRow =
        makeRow({factorLabel, factorInput, constantLabel, constantNegativeBox, constantInput,
                 constant2Label, constant2NegativeBox, constantInput2});

    boundariesLabel = new QLabel(QStringLiteral("applying boundaries:"));
    addBoundaryButton = new QPushButton(
        autoProcessIcon(QStringLiteral(":/Icons/Add.ico"), QStyle::SP_FileDialogNewFolder, this),
        QString());
    addBoundaryButton->setFixedWidth(25);
    applyingBoundariesBox = new QCheckBox;
    boundariesRow = makeRow({boundariesLabel, addBoundaryButton, applyingBoundariesBox});

    scaleLabel = new QLabel(QStringLiteral("scale x:"));
    horizonMagnifyFactorController = new ConstantController(host, QStringLiteral("horizon"));
    horizonMagnifyFactorController->set_resolution(1000);
    horizonMagnifyFactorController->set_controllerName(
        QStringLiteral("horizonMagnifyFactorController"));
    horizonMagnifyFactorController->set_slider_minimum_width(125);
    horizonMagnifyFactorController->set_result_label_maximum_width(10);
    // The starting scale is set while the controller is still unconnected, so calculate_magnify()
    // does not run for it.
    horizonMagnifyFactorController->set_input_text(1.0);
    controllers.append(horizonMagnifyFactorController.data());
    magnifyDoneLabel = new QLabel(QStringLiteral("done"));
    magnifyDoneBox = new QCheckBox;
    scaleRow =
        makeRow({scaleLabel, horizonMagnifyFactorController, magnifyDoneLabel, magnifyDoneBox});

    thresholdLabel = new QLabel(QStringLiteral("threshold:"));
    thresholdInput = new QLineEdit(QStringLiteral("2e16"));
    tLLabel = new QLabel(QStringLiteral("tL:"));
    tLInput = new QLineEdit(QStringLiteral("1000"));
    tRLabel = new QLabel(QStringLiteral("tR:"));
    tRInput = new QLineEdit(QStringLiteral("3000"));
    thresholdRow = makeRow({thresholdLabel, thresholdInput, tLLabel, tLInput, tRLabel, tRInput});

    applyButton = new QPushButton(
        QStringLiteral("apply constant and factor(re-press it until you satisfied)"));
    QHBoxLayout* ends = makeEndButtons(finishedButton, continueButton);
    bottomRow = new QWidget;
    auto* bottom = new QVBoxLayout(bottomRow);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(applyButton);
    bottom->addLayout(ends);

    auto* outer = new QVBoxLayout;
    // The order in this list is the order of the rows from top to bottom.
    for (QWidget* row : {panelsRow, formulaRow, factorConstantRow, boundariesRow, scaleRow,
                         thresholdRow, bottomRow})
        outer->addWidget(row);
    setLayout(outer);

    // Needs all rows in place, since it hides some of them. In runs other than a process it gets
    // no process name, and the mode and the curve name decide.
    revisedUI_based_on_processName(processName);
    connectWidgets();
    move_to_Vorlix_center();
}

// Called once, at the end of createUI(). Controllers report results to the calculating slots.
// Typed text goes the other way: it is recorded on each change, handled when entry finishes, and
// handed to the controllers through the two signals connected at the end.
void AdjustBackGroundReworkWindow::connectWidgets()
{
    using W = AdjustBackGroundReworkWindow;
    connect(shiftController, &ShiftController::before_calculating, this,
            &W::set_boundaries_and_other_properties_for_shiftController);
    connect(shiftController, &ShiftController::resultValueChanged, this, &W::calculate_factor);
    // Qt calls slots in the order they were connected, so the tabbed window gets the rework curve
    // after calculate_factor() has run. Keep this connection second.
    connect(shiftController, &ShiftController::resultValueChanged, this,
            &W::reset_tabMaster_originalReworkCurve);
    // The signal has a text and a number form; qOverload picks the number.
    connect(constantController, qOverload<double>(&ConstantController::resultValueChanged), this,
            &W::calculate_constant);
    connect(constantController, &ConstantController::gotFocus, this, &W::emitFactorInputReturned);
    connect(formulaButton, &QPushButton::clicked, this, &W::formula_calculate);
    // textChanged also fires when code sets the text, whereas editingFinished waits for Return or
    // for the focus to leave. Recording uses the first and acting on the value uses the second.
    connect(factorInput, &QLineEdit::textChanged, this, &W::record_just_input_factor);
    connect(factorInput, &QLineEdit::editingFinished, this, &W::factor_input_entered);
    connect(constantNegativeBox, &QCheckBox::stateChanged, this, &W::set_constant_to_proper_sign);
    connect(constant2NegativeBox, &QCheckBox::stateChanged, this,
            &W::set_constant_2_to_proper_sign);
    connect(constantInput, &QLineEdit::textChanged, this, &W::record_just_input_constant);
    connect(constantInput, &QLineEdit::editingFinished, this, &W::constant_input_entered);
    connect(applyingBoundariesBox, &QCheckBox::stateChanged, this,
            &W::show_applying_boundary_lines);
    connect(addBoundaryButton, &QPushButton::clicked, this, &W::add_appended_boundaries);
    // Both forms of the signal are used: the text is recorded, and the number goes to
    // calculate_magnify().
    connect(horizonMagnifyFactorController,
            qOverload<QString>(&ConstantController::resultValueChanged), this,
            &W::record_just_input_scale);
    connect(horizonMagnifyFactorController,
            qOverload<double>(&ConstantController::resultValueChanged), this,
            &W::calculate_magnify);
    // stateChanged also fires when the state is changed by code, so setMagnifyDoneChecked()
    // reaches renew_interfaces() just as a click does.
    connect(magnifyDoneBox, &QCheckBox::stateChanged, this, &W::renew_interfaces);
    connect(applyButton, &QPushButton::clicked, this, &W::apply_button_clicked);
    connect(this, &W::factor_input_entered_signal, shiftController, &ShiftController::setInputText);
    connect(this, &W::constant_input_entered_signal, constantController,
            &ConstantController::set_input_text);
}

void AdjustBackGroundReworkWindow::revisedUI_based_on_processName(QString process)
{
    // No panels means that construct() stopped before createUI(), so the rows used below do not
    // exist.
    if (!panelsRow)
        return;
    // The two processes must be tested before isElementMode, which is true for them as well. Of
    // the controls above the buttons, this one keeps the formula, the factor and the boundaries.
    if (process == vcselConcentration) {
        set_factor_constant_sliders_visible(false);
        set_constant_input_visible(false);
        set_constant_input_2_visible(false);
        scaleRow->hide();
        thresholdRow->hide();
        set_factor_input_visible(true);
        factorInputEnteredEnabled = false;
    } else if (process == elementConcentration) {
        // Keeps the scale, boundary and threshold rows usable. The sliders, the factor and c1 stay
        // visible but start disabled.
        formulaRow->hide();
        set_constant_input_2_visible(false);
        set_FC_Controllers_enable(false);
    } else if (isElementMode) {
        // A plain element keeps the sliders, the factor, both constants and the threshold row, all
        // enabled.
        formulaRow->hide();
        scaleRow->hide();
        boundariesRow->hide();
    } else if (reworkCurveName.contains(QLatin1String("O-MERGED"))) {
        // Shows the same rows as the element case, but without c2 and with the factor and constant
        // controls disabled at first.
        formulaRow->hide();
        scaleRow->hide();
        boundariesRow->hide();
        set_constant_input_2_visible(false);
        set_FC_Controllers_enable(false);
    } else {
        // The remaining C and O curves, with both constants visible and enabled.
        formulaRow->hide();
        scaleRow->hide();
        boundariesRow->hide();
    }
}

// --- Ends ---

void AdjustBackGroundReworkWindow::rewind_curve_when_finished()
{
    // Outside element mode an O curve keeps its edited values. An O curve opened with an element
    // name is rewound like the others.
    if (reworkCurveName.contains(QLatin1String("O-")) && !isElementMode)
        return;
    if (host)
        host->curves().cover(originalReworkCurve, rework());
}

void AdjustBackGroundReworkWindow::finished_and_continue()
{
    // Does nothing once the window has ended, so a repeated call cannot rewind the curve a second
    // time.
    if (hasEnded())
        return;
    // The rewind must come before the handover, because with a tabbed window in charge this
    // function returns without ending anything itself.
    rewind_curve_when_finished();
    if (tabMaster) {
        tabMaster->finished_and_continue();
        return;
    }
    continueAndEnd();
}

void AdjustBackGroundReworkWindow::finished_and_stop()
{
    if (hasEnded())
        return;
    // The same order as in finished_and_continue(): rewind first, then let the tabbed window
    // finish if there is one.
    rewind_curve_when_finished();
    if (tabMaster) {
        tabMaster->finished_and_stop();
        return;
    }
    // The class name is needed here; without it the function would call itself.
    ReworkWindow::finished_and_stop();
}

void AdjustBackGroundReworkWindow::closeEvent(QCloseEvent* event)
{
    // A window that has ended has already had its boundary lines taken away. This covers closing
    // it without either end button.
    if (!hasEnded())
        vanishAllBoundries();
    ReworkWindow::closeEvent(event);
}

void AdjustBackGroundReworkWindow::showEvent(QShowEvent* event)
{
    // With a parent this is a page inside another window, so the show handling of a rework window
    // of its own is bypassed.
    if (parentWidget())
        QWidget::showEvent(event);
    else
        ReworkWindow::showEvent(event);
}

// --- What the tabbed window sets and reads ---

void AdjustBackGroundReworkWindow::setTabMaster(TabAdjustBackgroundReworkWindow* master)
{
    // A null is reported and refused, so a tabbed window set earlier stays in place.
    if (!master) {
        if (host)
            host->prompts().critical(QStringLiteral(
                "AdjustBackGroundReworkWindow::setTabMaster("
                "TabAdjustBackgroundReworkWindow *tabMaster): tabMaster is nullptr"));
        return;
    }
    tabMaster = master;
}

void AdjustBackGroundReworkWindow::setTabIndex(int index)
{
    // Only the first index counts, with -1 meaning not yet set. After setTabIndex(2) a call with 0
    // changes nothing.
    if (tabIndex == -1)
        tabIndex = index;
}

QCPGraph* AdjustBackGroundReworkWindow::getReworkCurve()
{
    // Goes through rework(), so a lost pointer is looked up again by name.
    return rework();
}

void AdjustBackGroundReworkWindow::setReworkCurve(QCPGraph* curve)
{
    if (!curve) {
        if (host)
            host->prompts().critical(QStringLiteral(
                "AdjustBackGroundReworkWindow::setReworkCurve(QCPGraph *reworkCurve): rewokCurve "
                "is nullptr"));
        return;
    }
    // Replaces the pointer only. The name, the working copy and the controllers stay with the
    // former curve, and a later lookup by name in rework() would find that one.
    reworkCurve = curve;
}

QCPGraph* AdjustBackGroundReworkWindow::getOriginalReworkCurve()
{
    // The copy belongs to this window, which removes it on destruction and whenever it takes a new
    // one. Callers should not hold on to the pointer.
    return originalReworkCurve;
}

void AdjustBackGroundReworkWindow::setOriginalReworkCurve(QCPGraph* curve)
{
    if (!curve) {
        if (host)
            host->prompts().critical(
                QStringLiteral("AdjustBackGroundReworkWindow::setOriginalReworkCurve(QCPGraph "
                               "*originalReworkCurve): originalReworkCurve is nullptr"));
        return;
    }
    // The window's own copy gives way; a copy handed in stays its giver's.
    if (curve != originalReworkCurve && host) {
        // The test above keeps the window's own copy from being removed here and then read in the
        // next line.
        removeReworkGraph(originalReworkCurve);
        originalReworkCurve = host->curves().workingCopy(curve);
    }
}

void AdjustBackGroundReworkWindow::setShiftControllerOriginalReworkCurve(QCPGraph* curve)
{
    // Unlike the other setters, this one ignores a null curve without a message.
    if (shiftController && curve)
        shiftController->setOriginalCurve(curve);
}

void AdjustBackGroundReworkWindow::reset_tabMaster_originalReworkCurve()
{
    // Runs after each result of the shift controller, so the tabbed window takes the adjusted
    // curve as its new original.
    if (tabMaster)
        tabMaster->setOriginalCurve(rework());
}

bool AdjustBackGroundReworkWindow::isMagnifyDoneChecked()
{
    // Counts as not done when the window has no controls.
    return magnifyDoneBox && magnifyDoneBox->isChecked();
}

void AdjustBackGroundReworkWindow::setMagnifyDoneChecked(bool checked)
{
    if (magnifyDoneBox)
        magnifyDoneBox->setChecked(checked);
}

// Brings the window up to date after curves were replaced: both pointers are found again by name,
// the rework copy is taken anew, and fresh controllers are built on the result.
void AdjustBackGroundReworkWindow::renewAllCurves()
{
    if (!host)
        return;
    reworkCurve = host->curves().find(reworkCurveName);
    referenceCurve = host->curves().find(referenceCurveName);
    // Leaves before the old copy is removed, so a missing rework curve does not cost the window
    // the values it could rewind to.
    if (!reworkCurve)
        return;
    removeReworkGraph(originalReworkCurve);
    originalReworkCurve = host->curves().workingCopy(reworkCurve);
    // New panels on the curves as they are now; children of the window, so
    // they go with it.
    auto* shift = new ShiftController(host, reworkCurveName, QStringLiteral("yAxis"), false);
    auto* constantPanel = new ConstantController(host, QStringLiteral("vertical"));
    shift->setParent(this);
    constantPanel->setParent(this);
    // The panels are in no layout. Children hidden explicitly stay hidden when the window is
    // shown, so they do not appear over the other controls.
    shift->hide();
    constantPanel->hide();
    shiftController = shift;
    constantController = constantPanel;
    controllers.append(shift);
    controllers.append(constantPanel);
    // The new controllers start without connections, so their results have to be wired to the
    // calculating slots again.
    connect(shift, &ShiftController::resultValueChanged, this,
            &AdjustBackGroundReworkWindow::calculate_factor);
    connect(constantPanel, qOverload<double>(&ConstantController::resultValueChanged), this,
            &AdjustBackGroundReworkWindow::calculate_constant);
}

void AdjustBackGroundReworkWindow::setGraphApplyingFactorAndConstant(QCPGraph* graph)
{
    if (!graph) {
        if (host)
            host->prompts().critical(
                QStringLiteral("AdjustBackGroundReworkWindow::setGraphApplyingFactorAndConstant("
                               "QCPGraph *graphApplyingFactorAndConstant): "
                               "graphApplyingFactorAndConstant is nullptr"));
        return;
    }
    // Only the pointer is kept. A null is refused above, so a graph set earlier remains.
    graphApplyingFactorAndConstant = graph;
}

// --- Show and enable helpers ---

void AdjustBackGroundReworkWindow::set_factor_constant_sliders_visible(bool visible)
{
    setWidgetsVisible({shiftController, constantController}, visible);
}

void AdjustBackGroundReworkWindow::set_factor_constant_sliders_enable(bool enable)
{
    setWidgetsEnabled({shiftController, constantController}, enable);
}

void AdjustBackGroundReworkWindow::set_factor_input_visible(bool visible)
{
    // Works on single widgets and not on the row, because the factor shares its row with both
    // constants. That is how the VCSEL process can hide c1 and c2 and keep the factor.
    setWidgetsVisible({factorLabel, factorInput}, visible);
}

void AdjustBackGroundReworkWindow::set_factor_input_enable(bool enable)
{
    setWidgetsEnabled({factorLabel, factorInput}, enable);
}

void AdjustBackGroundReworkWindow::set_constant_input_visible(bool visible)
{
    setWidgetsVisible({constantLabel, constantNegativeBox, constantInput}, visible);
}

void AdjustBackGroundReworkWindow::set_constant_input_enable(bool enable)
{
    setWidgetsEnabled({constantLabel, constantNegativeBox, constantInput}, enable);
}

void AdjustBackGroundReworkWindow::set_constant_input_2_visible(bool visible)
{
    // Separate from the first constant because some kinds of adjustment use c1 alone.
    setWidgetsVisible({constant2Label, constant2NegativeBox, constantInput2}, visible);
}

void AdjustBackGroundReworkWindow::set_constant_input_2_enable(bool enable)
{
    setWidgetsEnabled({constant2Label, constant2NegativeBox, constantInput2}, enable);
}

void AdjustBackGroundReworkWindow::set_factor_constant_inputs_visible(bool visible)
{
    set_factor_input_visible(visible);
    set_constant_input_visible(visible);
    // Showing brings back c2 too, even where revisedUI_based_on_processName() had hidden it. To
    // keep it hidden, call set_constant_input_2_visible(false) afterwards.
    set_constant_input_2_visible(visible);
}

void AdjustBackGroundReworkWindow::set_factor_constant_inputs_enable(bool enable)
{
    set_factor_input_enable(enable);
    set_constant_input_enable(enable);
    set_constant_input_2_enable(enable);
}

void AdjustBackGroundReworkWindow::set_FC_Controllers_visible(bool visible)
{
    // Covers the sliders and the typed inputs together, so the remark on c2 holds here as well.
    set_factor_constant_sliders_visible(visible);
    set_factor_constant_inputs_visible(visible);
}

void AdjustBackGroundReworkWindow::set_FC_Controllers_enable(bool enable)
{
    // Enabling leaves visibility alone: a hidden c2 becomes enabled but does not appear.
    set_factor_constant_sliders_enable(enable);
    set_factor_constant_inputs_enable(enable);
}

void AdjustBackGroundReworkWindow::set_Magnify_Controller_visible(bool visible)
{
    // A child shows only while its parent does, so passing true has no visible effect while
    // scaleRow itself is hidden.
    setWidgetsVisible(
        {scaleLabel, horizonMagnifyFactorController, magnifyDoneLabel, magnifyDoneBox}, visible);
}

void AdjustBackGroundReworkWindow::set_Magnify_Controller_enable(bool enable)
{
    // The done box is greyed out for the user as well, but setMagnifyDoneChecked() can still
    // change it.
    setWidgetsEnabled(
        {scaleLabel, horizonMagnifyFactorController, magnifyDoneLabel, magnifyDoneBox}, enable);
}

void AdjustBackGroundReworkWindow::set_Formula_Widgets_visible(bool visible)
{
    // These widgets sit in formulaRow, which is hidden for all cases but the VCSEL process. While
    // the row is hidden, true here shows nothing.
    setWidgetsVisible({formulaLabel, formulaInput, formulaButton}, visible);
}

void AdjustBackGroundReworkWindow::set_Formula_Widgets_enable(bool enable)
{
    setWidgetsEnabled({formulaLabel, formulaInput, formulaButton}, enable);
}

void AdjustBackGroundReworkWindow::set_Applying_Boundaries_visible(bool visible)
{
    // Applies to the controls of the row, not to boundary lines on the chart, which follow the
    // check box through show_applying_boundary_lines().
    setWidgetsVisible({boundariesLabel, addBoundaryButton, applyingBoundariesBox}, visible);
}

void AdjustBackGroundReworkWindow::set_test_widgets_visible(bool visible)
{
    // The test widgets are the threshold and its tL and tR inputs. Their texts are kept while
    // hidden.
    setWidgetsVisible({thresholdLabel, thresholdInput, tLLabel, tLInput, tRLabel, tRInput},
                      visible);
}

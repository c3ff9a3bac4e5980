// The background adjustment window's arithmetic: the factor from the shift
// panel, the typed factor or the formula; the constants c1 and c2; the temp
// curve; the apply button; the threshold test; the segment tag.
#include "rework/adjustbackgroundreworkwindow.h"

#include <QCheckBox>
#include <QDebug>
#include <QLineEdit>
#include <QSignalBlocker>
#include <cmath>

#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "files/undoservice.h"
#include "numerics/curvepoints.h"
#include "numerics/curvesampling.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/backgroundformula.h"
#include "rework/backgroundvaluerule.h"
#include "rework/constantcontroller.h"
#include "rework/reworkaxes.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/segmenttags.h"
#include "rework/shiftcontroller.h"
#include "rework/tabadjustbackgroundreworkwindow.h"

namespace {
// NaN marks a missing or empty curve, which a plain 0 could not do, as 0 is a possible value.
double firstValue(const QCPGraph* graph)
{
    if (!graph || graph->data()->isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    return graph->data()->constBegin()->value;
}

// The fallback covers a missing input field and not a bad entry: text that is no number reads as
// 0.
double number(const QLineEdit* input, double fallback)
{
    return input ? input->text().toDouble() : fallback;
}
} // namespace

// --- Reading and writing the inputs ---

double AdjustBackGroundReworkWindow::getFactor()
{
    return number(factorInput, factor);
}

double AdjustBackGroundReworkWindow::getConstant()
{
    return number(constantInput, constant);
}

double AdjustBackGroundReworkWindow::getConstant_1_plus_2()
{
    return getConstant() + number(constantInput2, 0.0);
}

double AdjustBackGroundReworkWindow::getConstant_forCalculation()
{
    if (tabMaster)
        return getConstant() - tabMaster->getTab0Constant();
    return getConstant();
}

void AdjustBackGroundReworkWindow::setFactorInputText(double value)
{
    if (factorInput)
        factorInput->setText(BackgroundValueRule::factorText(value));
}

void AdjustBackGroundReworkWindow::setConstantInputText(double value)
{
    if (constantInput)
        constantInput->setText(BackgroundValueRule::constantText(value));
}

void AdjustBackGroundReworkWindow::setInitialFactorInputText(double value)
{
    setFactorInputText(value);
    oldInputFactor = value;
}

void AdjustBackGroundReworkWindow::setInitialConstantInputText(double value)
{
    if (constantInput)
        constantInput->setText(BackgroundValueRule::shortConstantText(value));
    oldInputConstant = value;
}

void AdjustBackGroundReworkWindow::record_just_input_factor(QString factorString)
{
    justInputFactor = factorString.toDouble();
}

void AdjustBackGroundReworkWindow::record_just_input_constant(QString constantString)
{
    justInputConstant = constantString.toDouble();
}

void AdjustBackGroundReworkWindow::record_old_input_factor()
{
    oldInputFactor = getFactor();
}

void AdjustBackGroundReworkWindow::record_old_input_constant()
{
    oldInputConstant = getConstant();
}

double AdjustBackGroundReworkWindow::getDeltaFactor()
{
    return justInputFactor / oldInputFactor;
}

double AdjustBackGroundReworkWindow::getDeltaConstant()
{
    return justInputConstant - oldInputConstant;
}

void AdjustBackGroundReworkWindow::renew_all_tabs_factor_caused_by_firstTab()
{
    if (tabMaster && tabIndex == 0)
        tabMaster->renewAllTabsFactor_causedBy_firstTabFactorChanged(getDeltaFactor());
    record_old_input_factor();
}

void AdjustBackGroundReworkWindow::renew_all_tabs_constant_caused_by_firstTab()
{
    if (tabMaster && tabIndex == 0)
        tabMaster->renewAllTabsConstant_causedBy_firstTabConstantChanged(justInputConstant -
                                                                         oldInputConstant);
    record_old_input_constant();
}

// --- Factor ---

void AdjustBackGroundReworkWindow::refuseFactor()
{
    qCDebug(lcTrace) << "AdjustBackGroundReworkWindow: no usable factor for" << reworkCurveName;
    if (m_factorRefusalShown || !host)
        return;
    m_factorRefusalShown = true;
    host->prompts().warn(unusableFactorMessage, QStringLiteral("Warning"));
}

void AdjustBackGroundReworkWindow::calculate_factor()
{
    if (!host || !rework() || !originalReworkCurve)
        return;
    double opening = 0;
    double moved = 0;
    if (applyingBoundariesBox && applyingBoundariesBox->isChecked()) {
        const double left = mainLeftOrWhole();
        const double right = mainRightOrWhole();
        // The opening curve over the same points as the moved one, found by
        // index, with a margin of 1 in depth.
        const CurveView now = curveView(rework());
        const double openingLeft = procedures().get_pointPos_by_index(
            originalReworkCurve, CurveSampling::firstIndexRightOf(now, left));
        const double openingRight = procedures().get_pointPos_by_index(
            originalReworkCurve, CurveSampling::lastIndexAtOrLeft(now, right));
        opening =
            procedures().get_avg_between(originalReworkCurve, openingLeft - 1, openingRight + 1);
        moved = procedures().get_avg_between(rework(), left, right);
    } else {
        opening = firstValue(originalReworkCurve);
        moved = firstValue(rework());
    }
    originalReworkAverage = opening;
    const std::optional<double> f = BackgroundValueRule::factorOfAverages(moved, opening);
    if (!f) {
        refuseFactor();
        return;
    }
    m_factorRefusalShown = false;
    setFactorInputText(*f);
    renew_all_tabs_factor_caused_by_firstTab();
    factor = *f;
    calculate_constant();
}

void AdjustBackGroundReworkWindow::factor_input_entered()
{
    if (!factorInputEnteredEnabled || !host || !originalReworkCurve)
        return;
    const double f = getFactor();
    if (!BackgroundValueRule::isUsableFactor(f)) {
        refuseFactor();
        return;
    }
    m_factorRefusalShown = false;
    const double left = mainLeftOrWhole();
    const double right = mainRightOrWhole();
    // The opening curve scaled by f, worked out on its points.
    NumericPoints points = curvePoints(originalReworkCurve);
    BackgroundValueRule::apply(points, f, 0, {left}, {right});
    const int highest = CurveSampling::highestIndexBetween(
        CurveView::ofPoints(points.constData(), points.size()), left, right);
    if (highest < 0)
        return;
    const double h = points.at(highest).value;
    emit factor_input_entered_signal(host->axes().isValueAxisLog() ? std::log10(h) : h);
}

void AdjustBackGroundReworkWindow::emitFactorInputReturned()
{
    if (factorInput)
        emit factorInput->editingFinished();
}

void AdjustBackGroundReworkWindow::factor_input_editingFinished()
{
    emitFactorInputReturned();
}

void AdjustBackGroundReworkWindow::set_factor_input_entered_enable(bool enable)
{
    factorInputEnteredEnabled = enable;
}

void AdjustBackGroundReworkWindow::forceTriggerFactorConstantInputEntered()
{
    factor_input_entered();
    constant_input_entered();
}

// --- Constants ---

void AdjustBackGroundReworkWindow::calculate_constant()
{
    if (!constantController || !constantInput)
        return;
    const double c = BackgroundValueRule::constantOfExponent(constantController->get_constant(),
                                                             constantNegativeBox->isChecked());
    constantInput->setText(BackgroundValueRule::shortConstantText(c));
    factor = getFactor();
    constant = c;
    renew_all_tabs_constant_caused_by_firstTab();
    applyConstant(c);
}

void AdjustBackGroundReworkWindow::applyConstant(double c)
{
    if (!host)
        return;
    if (tabMaster) {
        tabMaster->applyEachTabConstantToCorrespondingBoundaries();
    } else {
        QList<double> lefts{mainLeftOrWhole()};
        QList<double> rights{mainRightOrWhole()};
        generateGraphApplyingConstant(c, &lefts, &rights);
    }
    host->redraw();
}

void AdjustBackGroundReworkWindow::constant_input_entered()
{
    if (!constantInput)
        return;
    double c = getConstant();
    if (c < 0) {
        c = -c;
        // The box shows the sign; its own reaction would enter the value again.
        const QSignalBlocker block(constantNegativeBox);
        constantNegativeBox->setChecked(true);
    }
    if (c == 0) {
        // The constant panel holds exponents of ten: 0 has none, so it is
        // taken as it stands and the panel stays where it is.
        constant = 0;
        renew_all_tabs_constant_caused_by_firstTab();
        applyConstant(0);
        return;
    }
    // The panel's value is an exponent of ten on either value axis.
    emit constant_input_entered_signal(std::log10(c));
}

double AdjustBackGroundReworkWindow::set_constant_to_proper_sign(int state)
{
    if (!constantInput)
        return constant;
    const double c = BackgroundValueRule::constantForSignBox(getConstant(), state);
    constantInput->setText(BackgroundValueRule::shortConstantText(c));
    emit constantInput->editingFinished();
    constant = c;
    return c;
}

double AdjustBackGroundReworkWindow::set_constant_2_to_proper_sign(int state)
{
    if (!constantInput2)
        return 0;
    const double c =
        BackgroundValueRule::constantForSignBox(constantInput2->text().toDouble(), state);
    constantInput2->setText(BackgroundValueRule::shortConstantText(c));
    return c;
}

// --- The temp curve ---

QString AdjustBackGroundReworkWindow::tempCurveName() const
{
    return BackgroundValueRule::tempCurveName(reworkCurveName);
}

QCPGraph* AdjustBackGroundReworkWindow::tempCurve()
{
    if (!host || !rework())
        return nullptr;
    const QString name = tempCurveName();
    if (QCPGraph* temp = host->curves().find(name))
        return temp;
    QCPGraph* temp = host->edits().duplicateCurve(reworkCurveName, QColor(0, 0, 0, 255), QString());
    if (temp)
        temp->setName(name);
    return temp;
}

QCPGraph* AdjustBackGroundReworkWindow::generateGraphApplyingConstant(
    double c, QList<double>* lefts, QList<double>* rights, QCPGraph* graphAppliedConstant)
{
    if (!host || !rework() || !lefts || !rights)
        return nullptr;
    const UndoService::PauseScope pause(host->undo());
    QCPGraph* temp = tempCurve();
    if (!temp)
        return nullptr;
    NumericPoints points = curvePoints(graphAppliedConstant ? graphAppliedConstant : rework());
    // Mismatched lists or a constant that is no number leave the points as they came.
    BackgroundValueRule::apply(points, 1, BackgroundValueRule::tempCurveConstant(c), *lefts,
                               *rights);
    setGraphPoints(temp, points);
    host->setShown(rework(), false);
    host->setShown(temp, true);
    temp->setName(tempCurveName());
    record_fcBoundaries(rework(), false);
    host->plot()->setToolTipOf(temp,
                               tabMaster ? tabMaster->getAllTabsFCBoundaries() : fcBoundaries);
    return temp;
}

// --- Segment tag ---

void AdjustBackGroundReworkWindow::record_fcBoundaries(QCPGraph* recordedCurve,
                                                       bool need_constant_2)
{
    if (!recordedCurve || !host)
        return;
    const int n = tabMaster ? tabMaster->getTabIndex(this) : 0;
    const double c = need_constant_2 ? getConstant_1_plus_2() : getConstant();
    const QList<double> lefts = getAllBoundariesLeftPos();
    const QList<double> rights = getAllBoundariesRightPos();
    const QList<double> rightIndices =
        procedures().toBoundaryIndexList(recordedCurve, rights, QStringLiteral("RB"));
    const QList<double> leftIndices =
        procedures().toBoundaryIndexList(recordedCurve, lefts, QStringLiteral("LB"));
    fcBoundaries =
        createSegmentTagString(getFactor(), c, leftIndices, rightIndices, getMagnify(), n);
    if (tabMaster)
        tabMaster->renewAllTabsFCBoundaries();
}

void AdjustBackGroundReworkWindow::record_fcBoundaries_forBothGraphs(bool need_constant_2)
{
    record_fcBoundaries(rework(), need_constant_2);
    record_fcBoundaries(reference(), need_constant_2);
}

QString AdjustBackGroundReworkWindow::get_FCBoundaries()
{
    return fcBoundaries;
}

void AdjustBackGroundReworkWindow::set_FCBoundaries(QString FCSBoundaries)
{
    fcBoundaries = std::move(FCSBoundaries);
}

void AdjustBackGroundReworkWindow::load_FCBoundaries_to_Tab() {}

// --- Apply and the threshold test ---

void AdjustBackGroundReworkWindow::apply_button_clicked()
{
    if (!host || !reference())
        return;
    factor = getFactor();
    constant = getConstant_1_plus_2();
    qCDebug(lcTrace).noquote() << QStringLiteral("constant_for_display: ") +
                                      QString::number(constant);
    if (tabMaster) {
        tabMaster->tabApplyButtonClicked();
        host->plot()->setToolTipOf(reference(), tabMaster->getAllTabsFCBoundaries());
        return;
    }
    if (reworkCurveName.contains(QLatin1String("O-MERGED")) && !isElementMode) {
        const QString result = host->edits().levelOxygenBackground(rework(), number(tLInput, 1000),
                                                                   number(tRInput, 3000));
        if (result != QLatin1String("done"))
            host->prompts().warn(result, QStringLiteral("Warning"));
        return;
    }
    if (!originalReferenceCurve)
        return;
    const UndoService::PauseScope pause(host->undo());
    // Always from the opening copy: pressing again replaces the last result.
    const NumericPoints opening = curvePoints(originalReferenceCurve);
    const std::optional<NumericPoints> adjusted = BackgroundValueRule::applied(
        opening, factor, constant, getAllBoundariesLeftPos(), getAllBoundariesRightPos());
    if (!adjusted || !installTransformedPoints(reference(), opening, *adjusted)) {
        host->prompts().warn(unusableFactorMessage, QStringLiteral("Warning"));
        return;
    }
    record_fcBoundaries(reference(), true);
    host->plot()->setToolTipOf(reference(), fcBoundaries);
    host->redraw();
    alarm_test();
}

void AdjustBackGroundReworkWindow::alarm_test()
{
    if (!thresholdInput || !thresholdInput->isVisibleTo(this) || !host || !reference())
        return;
    const double lowest =
        procedures()
            .getLowestPointBetween(reference(), number(tLInput, 1000), number(tRInput, 3000))
            .value;
    if (const std::optional<QString> warning =
            BackgroundValueRule::thresholdWarning(thresholdInput->text(), lowest))
        host->prompts().warn(*warning, QStringLiteral("Warning"));
}

void AdjustBackGroundReworkWindow::rewindToOriginalStatus()
{
    setFactorInputText(1);
    factor_input_entered();
    if (constantInput)
        constantInput->setText(QStringLiteral("0.0"));
    if (constantInput2)
        constantInput2->setText(QStringLiteral("0.0"));
    constant_input_entered();
}

// --- Formula ---

void AdjustBackGroundReworkWindow::formula_calculate()
{
    setFactorInputText(applyFormula(getAverageOfBoundaries()));
}

double AdjustBackGroundReworkWindow::getAverageOfBoundaries()
{
    if (!host)
        return std::numeric_limits<double>::quiet_NaN();
    QList<double> lefts = getAllBoundariesLeftPos();
    QList<double> rights = getAllBoundariesRightPos();
    return procedures().get_avg_betweenBoundaries(rework(), &lefts, &rights);
}

double AdjustBackGroundReworkWindow::applyFormula(double x)
{
    const QString text = formatFormula(formulaInput ? formulaInput->text() : QString());
    const BackgroundFormula::Result result = BackgroundFormula::evaluate(text, x);
    if (!result.warning.isEmpty() && host)
        host->prompts().warn(result.warning, QStringLiteral("Warning"));
    return result.value;
}

QString AdjustBackGroundReworkWindow::formatFormula(QString formula)
{
    const QString formatted = BackgroundFormula::format(formula);
    if (formulaInput)
        formulaInput->setText(formatted);
    return formatted;
}

bool AdjustBackGroundReworkWindow::formulaInValid(QString formula)
{
    return BackgroundFormula::isInvalid(formula);
}

bool AdjustBackGroundReworkWindow::candidateIsOperator(QString candidate)
{
    return BackgroundFormula::isOperator(candidate);
}

// --- Scale and the tab conversions ---

double AdjustBackGroundReworkWindow::getMagnify()
{
    return horizonMagnifyFactorController ? horizonMagnifyFactorController->get_constant() : 1.0;
}

double AdjustBackGroundReworkWindow::tabX_constant_Display_to_Calculation(double value)
{
    Q_UNUSED(value)
    if (tabMaster && tabIndex != 0)
        return factor / tabMaster->getTab0Factor();
    return factor;
}

double AdjustBackGroundReworkWindow::tabX_constant_Calculation_to_Display(double value)
{
    Q_UNUSED(value)
    if (tabMaster && tabIndex != 0)
        return factor * tabMaster->getTab0Factor();
    return factor;
}

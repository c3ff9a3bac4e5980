// Background and concentration adjustment: the chart-facing
// forms of BackgroundAdjustment. Values change, keys never do.
#include "features/alignmentprocedures.h"

#include "chart/curvestore.h"
#include "features/alignmenthost.h"
#include "features/alignmentstate.h"

#include <QDebug>
#include <cmath>

#include "features/backgroundadjustment.h"
#include "numerics/curvepoints.h"
#include "numerics/curvesampling.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

namespace {
// The fixed windows and levels of the carbon and oxygen corrections.
constexpr double carbonLowWindowLeft = 1000;
constexpr double carbonLowWindowRight = 3000;
// The comparison with this limit is strict: a lowest value of 1.5e16 is reported, exactly 2e16 is
// not.
constexpr double carbonLowLimit = 2e16;

// Installs changed values; false when a value that was a number would not be one.
bool installBackgroundValues(QCPGraph* curve, const NumericPoints& before,
                             const NumericPoints& after)
{
    return installTransformedPoints(curve, before, after);
}

// Looks for the lowest value between keys 1000 and 3000. A negative index means there is none, and
// the answer is then NaN, which has to be tested with std::isnan because it compares unequal even
// to itself.
double carbonLowestValue(QCPGraph* curve)
{
    const CurveView view = curveView(curve);
    const int i =
        CurveSampling::lowestIndexBetween(view, carbonLowWindowLeft, carbonLowWindowRight);
    return i >= 0 ? view.value(i) : std::numeric_limits<double>::quiet_NaN();
}

// Serves whichever element is passed in, not just carbon. The text is also the failure result of
// the fit, so it must stay different from "done".
QString carbonTooShort(const QString& element)
{
    return QStringLiteral("Oh no! ") + element + QStringLiteral("-Test is too short! ") +
           QStringLiteral("\n") + QStringLiteral("Please revise it before doing [Apply All]");
}
} // namespace

// NaN stands for a missing graph, since an average could be any ordinary number. The log modes go
// into the view, so the average follows the current axes.
double AlignmentProcedures::calculate_backgroundAverage(QCPGraph* graph, double startLine,
                                                        double endLine)
{
    if (!graph)
        return std::numeric_limits<double>::quiet_NaN();
    return BackgroundAdjustment::backgroundAverage(curveView(graph, isXlogMode(), isYlogMode()),
                                                   startLine, endLine);
}

double AlignmentProcedures::get_Ga_Tolerance(QCPGraph* Ga_Curve)
{
    if (!Ga_Curve)
        return std::numeric_limits<double>::quiet_NaN();
    return BackgroundAdjustment::gaTolerance(curveView(Ga_Curve));
}

QCPGraph* AlignmentProcedures::apply_Formulation_to_adjust_C_Background(
    QCPGraph* curve, double factor, double constant, double boundaryLeft, double boundaryRight)
{
    // Nullptr means only that there was no curve. A refused formula is logged and the curve is
    // still returned, so a non-null answer does not prove that values changed.
    if (!curve)
        return nullptr;
    // The formula works on a copy, and the untouched points are kept because the install step
    // compares old with new to spot numbers that were lost.
    const NumericPoints before = curvePoints(curve);
    NumericPoints after = before;
    BackgroundAdjustment::applyFormula(after, factor, constant, boundaryLeft, boundaryRight);
    if (!installBackgroundValues(curve, before, after))
        qCDebug(lcTrace) << "C background formula refused, values would be no numbers:" << factor
                 << constant;
    m_host.redraw();
    return curve;
}

// Applies one formula over several intervals, paired by position in the two lists. The lists are
// only read and stay with the caller.
QCPGraph* AlignmentProcedures::apply_Formulation_to_adjust_C_Background(
    QCPGraph* curve, double factor, double constant, QList<double>* boundariesLeft,
    QList<double>* boundariesRight)
{
    if (!curve || !boundariesLeft || !boundariesRight)
        return nullptr;
    // The loop below reads both lists with the same index, so unequal lengths must be turned away
    // before at() can run past the shorter one.
    if (boundariesLeft->size() != boundariesRight->size()) {
        qCDebug(lcTrace)
            << "VorlixWorkbench::apply_Formulation_to_adjust_C_Background: boundaries mismatch";
        return nullptr;
    }
    const NumericPoints before = curvePoints(curve);
    NumericPoints after = before;
    // With lefts {0, 500} and rights {100, 900} the passes cover 0 to 100, then 500 to 900. Each
    // pass starts from the values the previous one left, so overlapping intervals can add up. The
    // curve itself is written once, after the last pass.
    for (int i = 0; i < boundariesLeft->size(); ++i)
        BackgroundAdjustment::applyFormula(after, factor, constant, boundariesLeft->at(i),
                                           boundariesRight->at(i));
    installBackgroundValues(curve, before, after);
    m_host.redraw();
    return curve;
}

namespace {
// The refusal of two curves whose names do not hold "C"; empty when both do.
QString carbonCurvesRefusal(const QCPGraph* srcCurve, const QCPGraph* desCurve)
{
    // The null checks come first because the names are read right after them.
    if (!srcCurve)
        return QStringLiteral("cannot find srcCurve");
    if (!desCurve)
        return QStringLiteral("cannot find desCurve");
    // The test is case-sensitive and accepts a "C" anywhere in the name, so "VCSEL" passes here,
    // while the overloads that take an element name want it at the start.
    if (!srcCurve->name().contains(QLatin1String("C")))
        return QStringLiteral("srcCurve is not C");
    if (!desCurve->name().contains(QLatin1String("C")))
        return QStringLiteral("desCurve is not C");
    return QString();
}

// Fits the test curve onto the reference and keeps the combined formula;
// "done" or the failure text, the curve unchanged on a failure.
QString fitBackgroundOnto(QCPGraph* test, QCPGraph* reference, const QString& element,
                          AlignmentTuning& tuning)
{
    const NumericPoints before = curvePoints(test);
    NumericPoints fitted = before;
    // The fit rewrites the fitted points in place and reports its formula and status separately,
    // so the status must be checked before those points are installed.
    const BackgroundAdjustment::Fit fit =
        BackgroundAdjustment::fitBackground(fitted, curveView(reference));
    qCDebug(lcTrace) << "C_Test_Avg: " << fit.sourceAverage << "C_Old_Avg: " << fit.referenceAverage;
    if (fit.status == BackgroundAdjustment::Fit::SourceTooShort)
        return carbonTooShort(element);
    // A reference without a level there would turn every value into no number.
    if (fit.status == BackgroundAdjustment::Fit::ReferenceTooShort)
        return QStringLiteral("fail__ ") + reference->name() +
               QStringLiteral(" has no level after depth 180");
    if (!installBackgroundValues(test, before, fitted))
        return QStringLiteral("fail__ the background fit would leave values that are no numbers");
    qCDebug(lcTrace) << "f1: " << fit.firstStretch << "f2: " << fit.secondStretch;
    // Stored only once the new values are in the curve. A failed fit returns earlier and leaves
    // the previous factor and constant for later callers.
    tuning.C_adjustment_factor = fit.factor;
    tuning.C_adjustment_constant = fit.constant;
    qCDebug(lcTrace) << "shold_factor: " << fit.factor << "shold_constant: " << fit.constant;
    return QStringLiteral("done");
}
} // namespace

// Despite its name this changes srcCurve and, on success, the stored formula; desCurve serves only
// as the reference. The exact text "done" is the success signal that do_adjust_C_background
// compares against.
QString AlignmentProcedures::get_C_adjustment_factor_and_constant(QCPGraph* srcCurve,
                                                                  QCPGraph* desCurve)
{
    const QString refusal = carbonCurvesRefusal(srcCurve, desCurve);
    if (!refusal.isEmpty())
        return refusal;
    const QString result =
        fitBackgroundOnto(srcCurve, desCurve, QStringLiteral("C"), m_state.tuning);
    m_host.redraw();
    return result;
}

// Same fit for a chosen element, with a stricter name check: for "C", a curve called "C-OLD" is
// accepted and "VCSEL" is refused.
QString AlignmentProcedures::get_C_adjustment_factor_and_constant(QCPGraph* srcCurve,
                                                                  QCPGraph* desCurve,
                                                                  QString elementName)
{
    if (!srcCurve)
        return QStringLiteral("cannot find srcCurve");
    if (!desCurve)
        return QStringLiteral("cannot find desCurve");
    if (!srcCurve->name().startsWith(elementName))
        return QStringLiteral("srcCurve is not ") + elementName;
    if (!desCurve->name().startsWith(elementName))
        return QStringLiteral("desCurve is not ") + elementName;
    const QString result = fitBackgroundOnto(srcCurve, desCurve, elementName, m_state.tuning);
    m_host.redraw();
    return result;
}

// Entry 0 is the factor and entry 1 the constant, as last stored in the tuning. The caller owns
// the new list.
QList<double>* AlignmentProcedures::get_C_adjustment_factor_and_constant()
{
    const AlignmentTuning& tuning = m_state.tuning;
    return new QList<double>{tuning.C_adjustment_factor, tuning.C_adjustment_constant};
}

// Fits srcCurve onto C-OLD, then applies the formula found there to desCurve, so both curves
// change while C-OLD stays as it is. The fit must come first because it fills the tuning that the
// second step reads.
QString AlignmentProcedures::do_adjust_C_background(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    qCDebug(lcTrace) << "do_adjust_C_background" << (srcCurve ? srcCurve->name() : QString())
             << (desCurve ? desCurve->name() : QString());
    // Looked up before the arguments are checked, so a missing C-OLD is reported ahead of a
    // missing srcCurve or desCurve.
    QCPGraph* reference = m_host.curveRegistry().find(QStringLiteral("C-OLD"));
    if (!reference)
        return QStringLiteral("cannot find C-OLD");
    const QString refusal = carbonCurvesRefusal(srcCurve, desCurve);
    if (!refusal.isEmpty())
        return refusal;
    const QString fitted = get_C_adjustment_factor_and_constant(srcCurve, reference);
    if (fitted != QLatin1String("done"))
        return fitted;
    const AlignmentTuning& tuning = m_state.tuning;
    // The bounds 0 to 1e20 act as one interval wide enough to need no real right-hand limit.
    apply_Formulation_to_adjust_C_Background(desCurve, tuning.C_adjustment_factor,
                                             tuning.C_adjustment_constant, 0, 1e20);
    const double lowest = carbonLowestValue(desCurve);
    qCDebug(lcTrace) << "lowestPointValue: " << lowest;
    // By now desCurve is already adjusted and redrawn, so this text is a warning about the result
    // and not a sign that nothing happened. A NaN from an empty window compares false and goes on
    // to "done".
    if (lowest < carbonLowLimit)
        return QStringLiteral("lowest value below 2e16");
    return QStringLiteral("done");
}

// Here the formula goes to the registered merged curve, and desCurve only has its name checked.
// For element "C" the names are "C-MERGED" for the curve to adjust and "C-OLD" for the reference.
QString AlignmentProcedures::do_adjust_C_background(QCPGraph* srcCurve, QCPGraph* desCurve,
                                                    QString elementName)
{
    qCDebug(lcTrace) << "do_adjust_C_background element:" << elementName;
    const QString mergedName = elementName + QStringLiteral("-MERGED");
    const QString referenceName = elementName + QStringLiteral("-OLD");
    QCPGraph* merged = m_host.curveRegistry().find(mergedName);
    QCPGraph* reference = m_host.curveRegistry().find(referenceName);
    if (!srcCurve)
        return QStringLiteral("cannot find srcCurve");
    if (!merged)
        return QStringLiteral("cannot find desCurve: ") + mergedName;
    if (!reference)
        return QStringLiteral("cannot find ") + referenceName;
    if (!desCurve || !desCurve->name().startsWith(elementName))
        return QStringLiteral("desCurve is not ") + elementName;
    // From here on srcCurve may change. All lookups and name checks come before it, so a refusal
    // above leaves every curve alone.
    const QString fitted = get_C_adjustment_factor_and_constant(srcCurve, reference, elementName);
    if (fitted != QLatin1String("done"))
        return fitted;
    const AlignmentTuning& tuning = m_state.tuning;
    apply_Formulation_to_adjust_C_Background(merged, tuning.C_adjustment_factor,
                                             tuning.C_adjustment_constant, 0, 1e20);
    // The lowest value is only logged in this overload; the 2e16 limit does not affect the answer.
    qCDebug(lcTrace) << "lowestPointValue: " << carbonLowestValue(merged);
    return QStringLiteral("done");
}

double AlignmentProcedures::get_O_background_average(QCPGraph* Curve_O)
{
    if (!Curve_O || !Curve_O->name().contains(QLatin1String("O")))
        return -1;
    // An empty band has no background; -1 is the one not-found answer.
    const double b = BackgroundAdjustment::oxygenBackground(curveView(Curve_O));
    return std::isnan(b) ? -1 : b;
}

QString AlignmentProcedures::do_adjust_O_background(QCPGraph* srcCurve_O)
{
    if (!srcCurve_O || !srcCurve_O->name().contains(QLatin1String("O")))
        return QStringLiteral("Curve must be element O");
    // Comparing with == is exact here because the helper returns the literal -1 and has already
    // turned NaN into it. The background is measured before any value moves.
    const double b = get_O_background_average(srcCurve_O);
    if (b == -1)
        return QStringLiteral("fail__ no O background between 1000 and 3000 in ") +
               srcCurve_O->name();
    const NumericPoints before = curvePoints(srcCurve_O);
    NumericPoints after = before;
    BackgroundAdjustment::moveOxygenBackground(after, b);
    installBackgroundValues(srcCurve_O, before, after);
    m_host.redraw();
    return QStringLiteral("done");
}

// Unlike do_adjust_O_background, the caller chooses the band in which the background is measured.
QString AlignmentProcedures::apply_O_background_betweenBoundaries(QCPGraph* srcCurve_O,
                                                                  double startLine, double endLine)
{
    if (!srcCurve_O || !srcCurve_O->name().contains(QLatin1String("O")))
        return QStringLiteral("srcCurve is not O");
    // An empty curve counts as done, without a redraw. Tested later, it would have no background
    // in the band and be reported as a failure.
    if (srcCurve_O->data()->isEmpty())
        return QStringLiteral("done");
    const double b =
        BackgroundAdjustment::oxygenBackground(curveView(srcCurve_O), startLine, endLine);
    // An empty band has no background: every value would become no number.
    if (std::isnan(b))
        return QStringLiteral("fail__ no O background between ") + QString::number(startLine) +
               QStringLiteral(" and ") + QString::number(endLine) + QStringLiteral(" in ") +
               srcCurve_O->name();
    const NumericPoints before = curvePoints(srcCurve_O);
    NumericPoints after = before;
    // Only the measured background is passed on, not startLine and endLine, so the band decides
    // where the level is read and does not limit which points are handled.
    BackgroundAdjustment::moveOxygenBackground(after, b);
    installBackgroundValues(srcCurve_O, before, after);
    m_host.redraw();
    return QStringLiteral("done");
}

// srcCurve is only read; the adjusted values go into desCurve. Each refusal returns before
// anything is installed or redrawn.
QString AlignmentProcedures::do_adjust_VCSEL_concentration(QCPGraph* srcCurve, QCPGraph* desCurve)
{
    if (!srcCurve)
        return QStringLiteral("do_adjust_VCSEL_concentration srcCurve is nullptr");
    if (!desCurve)
        return QStringLiteral("do_adjust_VCSEL_concentration desCurve is nullptr");
    if (srcCurve->data()->isEmpty())
        return QStringLiteral("fail__ do_adjust_VCSEL_concentration srcCurve has no points");
    const NumericPoints before = curvePoints(desCurve);
    NumericPoints after = before;
    // Rewrites the working copy of desCurve in place, with srcCurve as the guide and the current
    // log modes passed along.
    BackgroundAdjustment::adjustVcsel(curveView(srcCurve), after, isXlogMode(), isYlogMode());
    installBackgroundValues(desCurve, before, after);
    m_host.redraw();
    return QStringLiteral("done");
}

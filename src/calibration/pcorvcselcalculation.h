#pragma once

#include <QString>
#include <QVector>

#include "numerics/curveview.h"
#include "numerics/pointspan.h"

// The VCSEL correction on plain curve views. Each engineer row turns an
// element curve into "Pcor_" + its name:
//   y' = (C / MAX2) * ((p * r * a + b) * RSF),  p = (percentage / 100) / MAX1
// with C the element's value and r the value of the reference curve REF1 at
// the same point index (the two curves are paired by position, not by depth).
// a, b and RSF come from the row's manager block, the rest from the row.
class PcorVcselCalculation
{
public:
    struct Factors
    {
        double a = 0.0;
        double b = 0.0;
        double rsf = 0.0;
        double percentage = 0.0;
        double max1 = 0.0;
        double max2 = 0.0;
    };

    static QString resultName(const QString& elementName)
    {
        return QStringLiteral("Pcor_") + elementName;
    }

    // Why the row cannot be calculated, empty when it can: a reference with
    // fewer points than the element would leave the element's last points
    // without a partner.
    static QString refusal(const QString& elementName, const CurveView& element,
                           const QString& ref1Name, const CurveView& ref1);

    // The corrected points at the element's keys, in its order, written into
    // `out` (room for the element's points; REF1 holds at least as many, see
    // refusal()) in one pass. A zero MAX1 or MAX2 is used as it is, so its
    // divisions give non-finite values.
    static void correct(const CurveView& element, const CurveView& ref1, const Factors& factors,
                        const PointSpan& out);

    // The part of a curve name after its last "-" (the whole name without one).
    static QString dashId(const QString& curveName);
    // Element and REF1 must be curves of one measurement: the same dash id.
    static bool sameGroup(const QString& elementName, const QString& ref1Name);
    static QString groupMessage(const QString& elementName, const QString& ref1Name);
    // missingCurvesMessage() of those of Element and REF1 that are missing.
    static QString missingCurveMessage(const QString& elementText, bool elementMissing,
                                       const QString& ref1Text, bool ref1Missing);
    // A block at this 0-based index without its a or b.
    static QString missingManagerMessage(int blockIndex, bool engineerEdition);

    // MAX1 over the depth window from LB to RB (either order): the value of
    // the highest point there, else of the first point right of the window's
    // left end, else of the first point; false for a curve without points.
    static bool highestWithin(const CurveView& ref1, double lb, double rb, double* value);
    // MAX1 without a depth window: the largest value at 0 <= x <= 1e20, 0
    // when no point lies there.
    static double largestValue(const CurveView& ref1);
};

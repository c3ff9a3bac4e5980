#pragma once

#include <QString>

// The formula of the background adjustment window, "y = <terms>", whose x is
// the mean of the rework curve over the intervals and whose value becomes
// the factor. Terms are a coefficient and, after an "x", an exponent
// ("2x2" is 2 x^2, "3x" is 3 x, "1" is a constant); "+" and "-" between
// them are the operators. Every "-" is an operator, so negative exponents
// and numbers such as 1e-3 cannot be written.
class BackgroundFormula
{
public:
    static const QString mismatchMessage;

    // A blank before and after every "-", "=" and "+", runs of white space
    // made one blank, the ends trimmed: "y=2x2-3x+1" gives "y = 2x2 - 3x + 1".
    static QString format(const QString& formula);
    // True unless the text holds "=", "y" and "x".
    static bool isInvalid(const QString& formula);
    static bool isOperator(const QString& token);

    struct Result
    {
        double value = 1.0;
        // mismatchMessage when the operators do not fit the terms (the value
        // is then 1); empty otherwise.
        QString warning;
    };
    // The formula's value at x: formatted first; an invalid formula gives 1
    // without a warning. A coefficient or exponent that is no number counts
    // as 0, so "y = x" gives 0 (a term needs its coefficient: "y = 1x").
    static Result evaluate(const QString& formula, double x);
};

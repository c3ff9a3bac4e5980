#pragma once

#include <QString>

// The threshold formula "op1, a, op2, b": every value v with v op1 a becomes
// v op2 b; other values stay. Blanks anywhere in the text are ignored.
class ThresholdFormula
{
public:
    // Which field failed first; None for a usable formula.
    enum class Failure { None, PartCount, Op1, A, Op2, B };

    static ThresholdFormula parse(const QString& text);

    bool isValid() const { return failure == Failure::None; }
    // The warning for a refused formula; empty for a usable one.
    QString errorMessage() const;
    double apply(double value) const;

    // "<" and ">"; any other op is false.
    static bool compare(double n1, const QString& op, double n2);
    // "+", "-", "*", "/" and "=" (n2); any other op gives 0.
    static double opCalculate(double n1, const QString& op, double n2);
    // The rule text that the formula dialogs show.
    static QString ruleText();
    static QString defaultParameters();

    Failure failure = Failure::PartCount;
    int partCount = 0;
    // The text of the failing field.
    QString failedField;
    QString op1;
    double a = 0;
    QString op2;
    double b = 0;
};

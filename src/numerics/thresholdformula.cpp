/*
 * Turns the text of a four-field formula into a checked rule and applies it to single values.
 * parse() splits the text at commas and checks the fields from left to right, so the first bad one
 * decides the failure that errorMessage() words. A refused formula keeps empty operators, for
 * which compare() is false, so apply() then hands its value back unchanged.
 */
#include "numerics/thresholdformula.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace {
// A number as the formula takes it; infinity and NaN are refused, since
// they would put no number into the curve.
bool toNumber(const QString& text, double* number)
{
    // The C locale keeps the point as decimal sign whatever the user's language; a decimal comma
    // would clash with the field separator.
    bool ok = false;
    *number = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(*number);
}
} // namespace

ThresholdFormula ThresholdFormula::parse(const QString& text)
{
    ThresholdFormula formula;
    QString compact = text.simplified();
    // simplified() has already turned tabs and line breaks into spaces, so this takes out the
    // rest: "> , 1 e19" becomes ">,1e19".
    compact.remove(QLatin1Char(' '));
    // Empty fields count: ">,,+,200" has four parts and fails at A, not at the part count. Empty
    // text gives one part.
    const QStringList parts = compact.split(QLatin1Char(','), Qt::KeepEmptyParts);
    formula.partCount = parts.size();
    if (parts.size() != 4)
        return formula;
    // Returns a copy of the formula as filled so far; a may already hold its number when a later
    // field fails.
    const auto fail = [&formula](Failure failure, const QString& field) {
        formula.failure = failure;
        formula.failedField = field;
        return formula;
    };
    if (parts[0] != QLatin1String("<") && parts[0] != QLatin1String(">"))
        return fail(Failure::Op1, parts[0]);
    if (!toNumber(parts[1], &formula.a))
        return fail(Failure::A, parts[1]);
    static const QStringList operations = {QStringLiteral("+"), QStringLiteral("-"),
                                           QStringLiteral("*"), QStringLiteral("/"),
                                           QStringLiteral("=")};
    if (!operations.contains(parts[2]))
        return fail(Failure::Op2, parts[2]);
    if (!toNumber(parts[3], &formula.b))
        return fail(Failure::B, parts[3]);
    // The operators are stored only after all four checks, which keeps a refused formula without
    // effect in apply().
    formula.op1 = parts[0];
    formula.op2 = parts[2];
    formula.failure = Failure::None;
    return formula;
}

QString ThresholdFormula::errorMessage() const
{
    const QString end = QStringLiteral(" :\\");
    switch (failure) {
    case Failure::None:
        return QString();
    case Failure::PartCount:
        return QStringLiteral("You entered ") + QString::number(partCount)
               + QStringLiteral("parameter, please enter 4 parameters");
    // The letters a to d in the messages are the positions of the four fields, so the member a is
    // reported as "b" and the member b as "d".
    case Failure::Op1:
        return QStringLiteral("a: ") + failedField + QStringLiteral(" should be < or >") + end;
    case Failure::A:
        return QStringLiteral("b: ") + failedField + QStringLiteral(" is not a number") + end;
    case Failure::Op2:
        return QStringLiteral("c: ") + failedField
               + QStringLiteral(" should be one of +, -, *, /, =") + end;
    case Failure::B:
        return QStringLiteral("d: ") + failedField + QStringLiteral(" is not a number") + end;
    }
    return QString();
}

double ThresholdFormula::apply(double value) const
{
    // With "<, 5, *, 2" a value of 3 becomes 6, while 5 stays 5 because the comparison is strict.
    // NaN compares false and stays NaN.
    return compare(value, op1, a) ? opCalculate(value, op2, b) : value;
}

bool ThresholdFormula::compare(double n1, const QString& op, double n2)
{
    if (op == QLatin1String("<"))
        return n1 < n2;
    if (op == QLatin1String(">"))
        return n1 > n2;
    return false;
}

double ThresholdFormula::opCalculate(double n1, const QString& op, double n2)
{
    if (op == QLatin1String("+"))
        return n1 + n2;
    if (op == QLatin1String("-"))
        return n1 - n2;
    if (op == QLatin1String("*"))
        return n1 * n2;
    if (op == QLatin1String("/"))
        return n1 / n2;
    if (op == QLatin1String("="))
        return n2;
    return 0;
}

QString ThresholdFormula::ruleText()
{
    return QStringLiteral("Parameter Rule:\n"
                          "op1 should be < or >\n"
                          "a should be a number\n"
                          "op2 should be one of +, -, *, /, =\n"
                          "b should be a number\n"
                          "\n"
                          "Please input op1, a, op2, b parameters for formula:\n"
                          "if yValue op1 a, op2 yValue by b\n"
                          "otherwise remains unchanged.\n"
                          "\n"
                          "Example: >, 1e19, +, 200.\n"
                          "if yValue > 1e19, + yValue by 200\n");
}

QString ThresholdFormula::defaultParameters()
{
    // The same formula as the example in ruleText(); parse() accepts it.
    return QStringLiteral(">, 1e19, +, 200");
}

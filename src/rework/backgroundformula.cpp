/*
 * Evaluates a typed formula in passes: format sets blanks around the operators, the right side is
 * split at those blanks into operators and terms, and the terms are summed with their signs. The
 * blanks are what separates the tokens, so evaluate has to format the text before it splits.
 */
#include "rework/backgroundformula.h"

#include <QStringList>
#include <QVector>
#include <cmath>

const QString BackgroundFormula::mismatchMessage =
    QStringLiteral("operators & coefficients mismatch...");

QString BackgroundFormula::format(const QString& formula)
{
    QString spaced;
    spaced.reserve(formula.size() * 2);
    for (const QChar c : formula) {
        if (c == QLatin1Char('-') || c == QLatin1Char('=') || c == QLatin1Char('+')) {
            spaced += QLatin1Char(' ');
            spaced += c;
            spaced += QLatin1Char(' ');
        } else {
            spaced += c;
        }
    }
    return spaced.simplified();
}

bool BackgroundFormula::isInvalid(const QString& formula)
{
    return !formula.contains(QLatin1Char('=')) || !formula.contains(QLatin1Char('y')) ||
           !formula.contains(QLatin1Char('x'));
}

bool BackgroundFormula::isOperator(const QString& token)
{
    return token == QLatin1String("+") || token == QLatin1String("-");
}

BackgroundFormula::Result BackgroundFormula::evaluate(const QString& formula, double x)
{
    const QString text = format(formula);
    Result result;
    if (isInvalid(text))
        return result;
    // An "=" at the very end has lost its trailing blank to the trimming and is not found. The
    // right side is then empty and the value is 0, without a warning.
    const int equals = text.indexOf(QLatin1String(" = "));
    const QString right = equals < 0 ? QString() : text.mid(equals + 3);
    QStringList operators;
    struct Term
    {
        double coefficient;
        double exponent;
    };
    QVector<Term> terms;
    if (!right.isEmpty()) {
        // "y = 2x2 - 3x + 1" gives the operators "-", "+" and the terms (2, 2), (3, 1), (1, 0); at
        // x = 2 the sum is 8 - 6 + 1 = 3.
        for (const QString& token : right.split(QLatin1Char(' '))) {
            if (isOperator(token)) {
                operators.append(token);
                continue;
            }
            const int at = token.indexOf(QLatin1Char('x'));
            if (at < 0) {
                terms.append({token.toDouble(), 0.0});
            } else {
                const QString exponent = token.mid(at + 1);
                terms.append(
                    {token.left(at).toDouble(), exponent.isEmpty() ? 1.0 : exponent.toDouble()});
            }
        }
    }
    // An unsigned first term gets a "+", so that operator i belongs to term i. "y = -2x" has equal
    // counts already; "y = 2x 3" has two terms and no operator and is refused.
    if (operators.size() + 1 == terms.size())
        operators.prepend(QStringLiteral("+"));
    else if (operators.size() != terms.size()) {
        result.warning = mismatchMessage;
        return result;
    }
    double sum = 0.0;
    for (int i = 0; i < terms.size(); ++i) {
        const double sign = operators.at(i) == QLatin1String("-") ? -1.0 : 1.0;
        sum += sign * terms.at(i).coefficient * std::pow(x, terms.at(i).exponent);
    }
    result.value = sum;
    return result;
}

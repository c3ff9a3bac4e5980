/*
 * Turns chart positions, names and field texts into reference-line values, working on plain
 * numbers and strings so that nothing here touches the plot. The functions keep no state and need
 * no call order. Position codes resolve through the axis centre, the split line's field converts x
 * to text and back, and a saved line's points are classified into a kind whose type text is one
 * that the name prefixes accept.
 */
#include "interaction/referencelinerules.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

namespace ReferenceLineRules {

double axisCentre(double lower, double upper, bool logScale)
{
    // Averages the exponents, so both bounds must be above 0: 1e14 to 1e20 gives 1e17, where the
    // plain mean would sit near the top at about 5e19.
    if (logScale)
        return std::pow(10.0, (std::log10(lower) + std::log10(upper)) / 2);
    return (lower + upper) / 2;
}

double resolvePosition(double pos, double lower, double upper, bool logScale, double mousePos)
{
    if (pos == centreCode)
        return axisCentre(lower, upper, logScale);
    if (pos == mouseCode)
        return mousePos;
    return pos;
}

bool freeLineOnY2(double startY, double endY)
{
    return (startY + endY) * 0.5 < 1e8;
}

bool spacedPosition(const QVector<double>& sortedPositions, bool toRight, double* position)
{
    const int n = sortedPositions.size();
    if (n < 2)
        return false;
    // The outermost gap is repeated: 1, 2, 5 gives 8 to the right and 0 to the left. Unsorted
    // input would measure the wrong gap.
    if (toRight)
        *position = sortedPositions.at(n - 1) + (sortedPositions.at(n - 1) - sortedPositions.at(n - 2));
    else
        *position = sortedPositions.at(0) - (sortedPositions.at(1) - sortedPositions.at(0));
    return true;
}

QString prefixOf(const QString& type)
{
    if (type == QLatin1String("vertical"))
        return QStringLiteral("`Vertical_");
    if (type == QLatin1String("horizon"))
        return QStringLiteral("`Horizon_");
    if (type == QLatin1String("horizonY2"))
        return QStringLiteral("`HorizonY2_");
    if (type == QLatin1String("freeline"))
        return QStringLiteral("`FreeLine_");
    return QString();
}

bool isPresetName(const QString& name)
{
    static const QStringList presets{
        QStringLiteral("`Horizon"),
        QStringLiteral("`Vertical"),
        QStringLiteral("`HorizonY2"),
        QStringLiteral("`Anti-Negtive Line: Up"),
        QStringLiteral("`Anti-Negtive Line: Down"),
        QStringLiteral("mPoint"),
    };
    return presets.contains(name);
}

QString idName(const QString& generatedName, const QString& id)
{
    // A name without "_" is kept whole before the id is added.
    return generatedName.section(QLatin1Char('_'), 0, 0) + QLatin1Char('_') + id;
}

double splitFieldValue(double x, bool logScale)
{
    return logScale ? std::log10(x) : x;
}

QString splitFieldText(double fieldValue)
{
    // Six significant digits, so 123456789 reads back as 123457000.
    return QString::number(fieldValue, 'g', 6);
}

double splitLineX(const QString& fieldText, bool logScale)
{
    bool ok = false;
    double value = QLocale::c().toDouble(fieldText.trimmed(), &ok);
    // Text such as "inf" parses successfully, hence the finite check. The fallback 0 is a field
    // value, so on a logarithmic axis it places the line at x = 1.
    if (!ok || !std::isfinite(value))
        value = 0;
    return logScale ? std::pow(10.0, value) : value;
}

bool anyCurveStartsNegative(const QVector<double>& firstKeys, const QVector<bool>& isReference)
{
    for (int i = 0; i < firstKeys.size(); ++i) {
        // A missing flag counts as an ordinary curve.
        if (isReference.value(i, false))
            continue;
        // NaN (an empty curve) compares false.
        if (firstKeys.at(i) < 0)
            return true;
    }
    return false;
}

QString SavedLine::type() const
{
    switch (kind) {
    case Vertical:
        return QStringLiteral("vertical");
    case Horizon:
        return QStringLiteral("horizon");
    case HorizonY2:
        return QStringLiteral("horizonY2");
    case Free:
        return QStringLiteral("freeline");
    case Invalid:
        break;
    }
    return QString();
}

SavedLine readSavedLine(const QVector<double>& xs, const QVector<double>& ys, const QString& valueAxis)
{
    SavedLine line;
    if (xs.size() < 2 || ys.size() < 2)
        return line;
    for (double v : {xs.at(0), ys.at(0), xs.at(1), ys.at(1)})
        if (!std::isfinite(v))
            return line;
    line.x0 = xs.at(0);
    line.y0 = ys.at(0);
    line.x1 = xs.at(1);
    line.y1 = ys.at(1);
    // Equal x is tested first, so two identical points make a vertical line.
    if (line.x0 == line.x1)
        line.kind = SavedLine::Vertical;
    else if (line.y0 == line.y1)
        line.kind = valueAxis == QLatin1String("yAxis1") ? SavedLine::Horizon : SavedLine::HorizonY2;
    else
        line.kind = SavedLine::Free;
    return line;
}

} // namespace ReferenceLineRules

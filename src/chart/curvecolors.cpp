/*
 * Supplies curve colours as two fixed name lists, a wrapped lookup into such a list, a random
 * colour and a row of fading alphas. The functions keep no state here; only randomCurveColor
 * depends on a shared source, so each call advances it by three draws.
 */
#include "chart/curvecolors.h"

#include <algorithm>
#include <cmath>

#include "platform/randomsource.h"

QStringList CurveColors::lightThemeCandidates()
{
    return {"Red",       "Green",     "Black",       "Purple",          "SteelBlue", "DarkRed",
            "Teal",      "DarkOrange", "Sienna",     "GoldenRod",       "OrangeRed", "ForestGreen",
            "MediumVioletRed", "Crimson", "DarkSlateGrey", "BlueViolet", "DarkSalmon"};
}

QColor CurveColors::randomCurveColor()
{
    RandomSource& random = RandomSource::instance();
    const int k1 = random.draw() % 50;
    const int k2 = random.draw() % 50;
    const int k3 = random.draw() % 50;
    // The sine keeps each channel within 0 to 200, and the cast drops the fraction: three draws of
    // 0 give red 100, green 164, blue 156.
    const int blue = static_cast<int>(100 + 100 * std::sin(0.4 * k1 + 0.6));
    const int green = static_cast<int>(100 + 100 * std::sin(0.6 * k2 + 0.7));
    const int red = static_cast<int>(100 + 100 * std::sin(0.3 * k3));
    return QColor(red, green, blue, 255);
}

QStringList CurveColors::darkThemeCandidates()
{
    // "HotPink " keeps its trailing blank; the named-colour lookup ignores blanks.
    return {"#FF6859", "#1EB980",     "#B15DFF",    "#72DEFF",        "#045D56", "HotPink ",
            "LightSkyBlue", "DarkKhaki", "MediumSeaGreen", "Chocolate", "Peru", "GreenYellow",
            "Wheat",   "DeepSkyBlue", "Pink",       "RoyalBlue",      "Plum"};
}

QColor CurveColors::candidateAt(const QStringList& names, int count)
{
    const int n = names.size();
    if (n == 0)
        return QColor(Qt::red);
    // The remainder of a negative count is negative, hence the added n: with 17 names, -1 gives
    // 16, the last name.
    return QColor(names.at(((count % n) + n) % n));
}

QVector<int> CurveColors::gradientAlphas(int n)
{
    QVector<int> alphas;
    if (n <= 0)
        return alphas;
    // For n = 5 the step is 50, giving 255, 205, 155, 105, 55. From n = 128 it is 0, and above 255
    // it is -1, where the clamp holds every alpha at 255.
    const int step = 255 / n - 1;
    int alpha = 255;
    for (int i = 0; i < n; ++i) {
        alphas.append(std::clamp(alpha, 0, 255));
        alpha -= step;
    }
    return alphas;
}

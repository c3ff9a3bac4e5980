#include "chart/curvecolors.h"

#include <algorithm>

QStringList CurveColors::lightThemeCandidates()
{
    return {"Red",       "Green",     "Black",       "Purple",          "SteelBlue", "DarkRed",
            "Teal",      "DarkOrange", "Sienna",     "GoldenRod",       "OrangeRed", "ForestGreen",
            "MediumVioletRed", "Crimson", "DarkSlateGrey", "BlueViolet", "DarkSalmon"};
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
    return QColor(names.at(((count % n) + n) % n));
}

QVector<int> CurveColors::gradientAlphas(int n)
{
    QVector<int> alphas;
    if (n <= 0)
        return alphas;
    const int step = 255 / n - 1;
    int alpha = 255;
    for (int i = 0; i < n; ++i) {
        alphas.append(std::clamp(alpha, 0, 255));
        alpha -= step;
    }
    return alphas;
}

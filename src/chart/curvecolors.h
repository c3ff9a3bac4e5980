#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// Colour choices for curves: the candidate lists of the two themes, the
// candidate for a running count, the random colour of a new curve and the
// fading alphas of a gradient.
class CurveColors
{
public:
    static constexpr int candidateCount = 17;
    // Qt colour names or "#RRGGBB" texts, in their fixed order.
    static QStringList lightThemeCandidates();
    static QStringList darkThemeCandidates();
    // The entry of names for a running count, taken modulo the list's
    // length (negative counts wrap); Qt red for an empty list.
    static QColor candidateAt(const QStringList& names, int count);
    // A new curve's colour from three draws of the one random source (taken
    // for blue, green and red in that order), every channel between 0 and 200.
    static QColor randomCurveColor();
    // Alphas of n curves fading from opaque: 255, then down by 255 / n - 1
    // per curve (integer division), clamped to 0..255.
    static QVector<int> gradientAlphas(int n);
};

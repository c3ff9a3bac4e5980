#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// Colour choices for curves: the candidate lists of the two themes, the
// candidate for a running count, and the fading alphas of a gradient.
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
    // Alphas of n curves fading from opaque: 255, then down by 255 / n - 1
    // per curve (integer division), clamped to 0..255.
    static QVector<int> gradientAlphas(int n);
};

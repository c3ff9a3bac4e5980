#pragma once

#include <QString>
#include <optional>

// The text the program last wrote into a range edit, with the exact bound
// behind it: the edit shows a rounded number, and leaving the edit untouched
// must not move the axis to that rounded value.
struct WrittenRangeText
{
    QString text;
    double bound = 0;
    bool valid = false;
};

// Rules of the axis-range edits: their number format and how a typed text
// becomes an axis bound. A logarithmic axis's edits hold decimal exponents.
class AxisRangeText
{
public:
    // QString::number(v, 'g', 2 + d), d being the digit count of the integer
    // part of a positive v, 1 for exactly 0 and 0 otherwise.
    static QString format(double v);
    // The text an edit shows for an axis bound, with the exact bound kept.
    static WrittenRangeText written(double bound, bool logScale);
    // A finite number read locale-independently, or nothing.
    static std::optional<double> readNumber(const QString& text);
    // The axis bound an edit stands for: the exact written bound while the
    // text is unchanged, else the typed number (10^n on a logarithmic axis);
    // nothing when that is no finite usable bound.
    static std::optional<double> boundOf(const QString& text, const WrittenRangeText& written,
                                         bool logScale);
    // The new upper (isUpper) or lower bound of an edit that finished, or
    // nothing when it is refused: unreadable, non-finite, or not strictly
    // beyond the other edit's bound (an unreadable other edit reads as 0).
    static std::optional<double> acceptedBound(const QString& text, const WrittenRangeText& written,
                                               const QString& otherText,
                                               const WrittenRangeText& otherWritten, bool logScale,
                                               bool isUpper);
};

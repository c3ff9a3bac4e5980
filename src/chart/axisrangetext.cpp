/*
 * Converts axis bounds to the text of range edits and reads such text back as bounds. A bound goes
 * out through written, which keeps the exact value beside the rounded text. When an edit finishes,
 * acceptedBound reads both edits of the axis through boundOf, then checks their order. No state is
 * kept here, so the caller must store each WrittenRangeText and hand it back.
 */
#include "chart/axisrangetext.h"

#include <QLocale>
#include <cmath>

QString AxisRangeText::format(double v)
{
    int digits = 0;
    const double integral = std::trunc(v);
    // 1234.5 has 4 integer digits and gets 6 significant ones; 0.5 gets 2. A negative value counts
    // no digits, so -250 is written as -2.5e+02.
    if (integral > 0)
        digits = int(std::floor(std::log10(integral))) + 1;
    else if (v == 0)
        digits = 1;
    return QString::number(v, 'g', 2 + digits);
}

WrittenRangeText AxisRangeText::written(double bound, bool logScale)
{
    WrittenRangeText w;
    w.bound = bound;
    w.text = format(logScale ? std::log10(bound) : bound);
    w.valid = true;
    return w;
}

std::optional<double> AxisRangeText::readNumber(const QString& text)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> AxisRangeText::boundOf(const QString& text, const WrittenRangeText& written,
                                             bool logScale)
{
    // 1234.5678 is shown as 1234.57; left untouched, it still gives 1234.5678.
    if (written.valid && text == written.text)
        return written.bound;
    const std::optional<double> n = readNumber(text);
    if (!n)
        return std::nullopt;
    if (!logScale)
        return n;
    const double bound = std::pow(10.0, *n);
    // 10^n beyond the double range, or so small that it reads as 0
    if (!std::isfinite(bound) || bound <= 0)
        return std::nullopt;
    return bound;
}

std::optional<double> AxisRangeText::acceptedBound(const QString& text,
                                                   const WrittenRangeText& written,
                                                   const QString& otherText,
                                                   const WrittenRangeText& otherWritten,
                                                   bool logScale, bool isUpper)
{
    const std::optional<double> bound = boundOf(text, written, logScale);
    if (!bound)
        return std::nullopt;
    // Text that reads as 0 stands for 10^0 on a log axis, hence 1.
    const double other = boundOf(otherText, otherWritten, logScale).value_or(logScale ? 1.0 : 0.0);
    // Equal bounds would give the axis a range of no width.
    if (isUpper ? !(*bound > other) : !(*bound < other))
        return std::nullopt;
    return bound;
}

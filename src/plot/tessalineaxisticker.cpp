/*
 * Decides where an axis puts its ticks and which labels they carry, from settings kept in the
 * ticker itself. Each override looks at those settings first and leaves the rest to the library's
 * ticker. Logarithmic ticks are computed here, as powers of logBase.
 */
#include "plot/tessalineaxisticker.h"

#include <cmath>

QSharedPointer<TessalineAxisTicker> TessalineAxisTicker::of(QCPAxis* axis)
{
    auto ticker = qSharedPointerDynamicCast<TessalineAxisTicker>(axis->ticker());
    if (!ticker) {
        // A ticker of another kind is replaced, and its settings are not carried over.
        ticker.reset(new TessalineAxisTicker);
        axis->setTicker(ticker);
    }
    return ticker;
}

double TessalineAxisTicker::getTickStep(const QCPRange& range)
{
    if (!logScale && !autoTickStep && tickStep > 0) {
        // A fixed step that would flood the axis with ticks falls back to the automatic one.
        if (range.size() / tickStep < 1000)
            return tickStep;
    }
    return QCPAxisTicker::getTickStep(range);
}

int TessalineAxisTicker::getSubTickCount(double step)
{
    // Logarithmic ticks always use the set count, as sub-ticks between two
    // powers are the multiples of the lower power.
    if (logScale || !autoSubTicks)
        return subTickCount;
    return QCPAxisTicker::getSubTickCount(step);
}

QVector<double> TessalineAxisTicker::createTickVector(double step, const QCPRange& range)
{
    if (!logScale)
        return QCPAxisTicker::createTickVector(step, range);
    QVector<double> ticks;
    if (range.lower <= 0 || range.upper <= 0 || logBase <= 1)
        return ticks;
    const double lnBase = std::log(logBase);
    const double first = std::floor(std::log(range.lower) / lnBase);
    const double last = std::ceil(std::log(range.upper) / lnBase);
    // Limits the powers shown to about twice the tick count. With a tick count of 5, powers 0 to
    // 60 give 60 / 10 = 6, so every sixth power gets a tick.
    const int wanted = std::max(1, tickCount() * 2);
    const double powerStep = std::max(1.0, std::ceil((last - first) / wanted));
    for (double e = first; e <= last + 0.5 * powerStep; e += powerStep)
        ticks << std::pow(logBase, e);
    return ticks;
}

QString TessalineAxisTicker::getTickLabel(double tick, const QLocale& locale, QChar formatChar,
                                          int precision)
{
    if (!autoTickLabels)
        return QString();
    return QCPAxisTicker::getTickLabel(tick, locale, formatChar, precision);
}

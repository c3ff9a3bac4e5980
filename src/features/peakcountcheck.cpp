/*
 * Keeps asking for a threshold until the peak search it reruns gives a usable number of peaks or
 * the user cancels. The typed threshold is stored in the tuning by curve name, then used for the
 * next search, whose count decides whether the loop goes on.
 */
#include "features/peakcountcheck.h"

namespace {
constexpr int peakCountLimit = 50;
} // namespace

const QString& PeakCountCheck::title()
{
    static const QString text = QStringLiteral("please input new threshold");
    return text;
}

bool PeakCountCheck::isUsable(int peakCount)
{
    // Usable means 1 to 49 peaks.
    return peakCount >= 1 && peakCount < peakCountLimit;
}

QString PeakCountCheck::message(const QString& curveName, int peakCount, double threshold)
{
    // A count other than 0 takes the second text, so this suits only counts that isUsable()
    // refuses.
    const QString problem = peakCount == 0
                                ? QStringLiteral("there are no peaks above ")
                                : QStringLiteral("there are two many peaks(beyond 50) above ");
    return QStringLiteral("For Curve ") + curveName + QStringLiteral("\n") + problem +
           QString::number(threshold, 'g', 6) + QStringLiteral("\n") +
           QStringLiteral("Please input a new threshold");
}

bool PeakCountCheck::check(const CurveView& view, const QString& curveName, int peakCount,
                           double threshold, double gap, AlignmentTuning& tuning, const Ask& ask,
                           std::optional<QVector<int>>* searched)
{
    const PeakFinders finders(tuning);
    while (!isUsable(peakCount)) {
        const std::optional<QString> typed = ask(title(), message(curveName, peakCount, threshold));
        if (!typed)
            return false;
        // A text that is no number searches with threshold 0.
        threshold = typed->toDouble();
        // Stored before the result is known: a later cancel leaves the tuning at the last typed
        // value.
        if (curveName.contains(QLatin1String("Al-")))
            tuning.alThresholdValue = threshold;
        if (curveName.contains(QLatin1String("In-")))
            tuning.relationship_bottomPeakThreshold = threshold;
        const QVector<int> peaks = finders.peaksAboveThreshold(view, curveName, threshold, gap);
        peakCount = peaks.size();
        // Overwritten by each search, so after a cancel it can hold the last unusable list.
        if (searched)
            *searched = peaks;
    }
    return true;
}

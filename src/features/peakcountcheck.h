#pragma once

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "features/peakfinders.h"

// The check every peak-list procedure makes first: a list with no peak, or
// with 50 or more, is unusable, and the user is asked for a new threshold
// until the list becomes usable or the user cancels. A threshold typed for
// an "Al-" curve becomes the Al threshold value, one for an "In-" curve the
// In threshold value (both for a name holding both).
class PeakCountCheck
{
public:
    // Asks the user (title, message) and answers the typed text, or nothing
    // when the user cancels.
    using Ask = std::function<std::optional<QString>(const QString&, const QString&)>;

    static const QString& title();
    static bool isUsable(int peakCount);
    // The question for an unusable list of that size at that threshold.
    static QString message(const QString& curveName, int peakCount, double threshold);

    // True when a list of peakCount peaks is usable, at once or after a
    // typed threshold; false when the user cancels. When a search ran,
    // *searched holds its peaks (indices into the view), else it stays unset.
    static bool check(const CurveView& view, const QString& curveName, int peakCount,
                      double threshold, double gap, AlignmentTuning& tuning, const Ask& ask,
                      std::optional<QVector<int>>* searched);
};

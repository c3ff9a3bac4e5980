/*
 * Picks the text for one depth out of a segmented tooltip by splitting it at its marker letters.
 * Later segments are tried in order, so where ranges overlap or share a bound the earlier one
 * wins; segment 0 is the fallback. Other texts pass through unchanged.
 */
#include "plot/segmenttooltip.h"

#include <QStringList>

namespace {
QString secondPart(const QString& segment, QChar letter)
{
    const QStringList parts = segment.split(letter);
    return parts.size() > 1 ? parts.at(1) : QString();
}

// The parts between consecutive letters: all but the first and the last.
QStringList innerParts(const QString& segment, QChar letter)
{
    // For "1_F3F_C4C_L2L8L_R5R9R", L gives 2 and 8, and R gives 5 and 9: the ranges are 2 to 5 and
    // 8 to 9.
    QStringList parts = segment.split(letter);
    if (parts.size() < 3)
        return {};
    parts.removeFirst();
    parts.removeLast();
    return parts;
}

QString shown(const QString& segment)
{
    return QStringLiteral("f: ") + secondPart(segment, QLatin1Char('F')) + QStringLiteral(" c: ")
           + secondPart(segment, QLatin1Char('C'));
}
} // namespace

bool SegmentToolTip::isSegmented(const QString& toolTip)
{
    return toolTip.contains(QLatin1String("T0_F"));
}

QString SegmentToolTip::textAt(const QString& toolTip, double key,
                               const std::function<double(int)>& keyAt)
{
    if (!isSegmented(toolTip))
        return toolTip;
    QStringList segments = toolTip.split(QLatin1Char('T'));
    // The piece before the first T is no segment; dropping it puts segment 0 at index 0.
    segments.removeFirst();
    for (int k = 1; k < segments.size(); ++k) {
        const QStringList lefts = innerParts(segments.at(k), QLatin1Char('L'));
        const QStringList rights = innerParts(segments.at(k), QLatin1Char('R'));
        // A left index without its right partner has no range.
        for (int j = 0; j < lefts.size() && j < rights.size(); ++j) {
            const double a = keyAt(lefts.at(j).toInt());
            const double b = keyAt(rights.at(j).toInt());
            if (a <= key && key <= b)
                return shown(segments.at(k));
        }
    }
    return shown(segments.isEmpty() ? QString() : segments.first());
}

#include "arrows/mqwanchorpairing.h"

#include <QVector>
#include <cmath>

#include "numerics/curvesampling.h"

namespace {

// The anchors of `fewer`, each placed proportionally on the span of `more`
// and replaced by the anchor of `more` nearest to that place; false when a
// place is no number.
bool placeOnSpan(const QList<double>& fewer, const QList<double>& more, QList<double>* placed)
{
    const QVector<double> sortedMore(more.begin(), more.end());
    const double fewerFirst = fewer.first();
    const double fewerSpan = fewer.last() - fewerFirst;
    const double moreFirst = more.first();
    const double moreSpan = more.last() - moreFirst;
    placed->clear();
    for (double anchor : fewer) {
        const double proportion = (anchor - fewerFirst) / fewerSpan;
        const double place = moreSpan * proportion + moreFirst;
        if (std::isnan(place))
            return false;
        placed->append(sortedMore.at(CurveSampling::nearestIndex(sortedMore, place)));
    }
    return true;
}

} // namespace

bool MqwAnchorPairing::matchPair(const QList<double>& startAnchors,
                                 const QList<double>& endAnchors, QList<double>* startOut,
                                 QList<double>* endOut)
{
    startOut->clear();
    endOut->clear();
    if (startAnchors.size() == endAnchors.size()) {
        *startOut = startAnchors;
        *endOut = endAnchors;
        return true;
    }
    // A side without anchors gives nothing, and nothing is read from it.
    if (startAnchors.isEmpty() || endAnchors.isEmpty())
        return true;
    if (startAnchors.size() < endAnchors.size()) {
        if (!placeOnSpan(startAnchors, endAnchors, endOut))
            return false;
        *startOut = startAnchors;
        return true;
    }
    if (!placeOnSpan(endAnchors, startAnchors, startOut))
        return false;
    *endOut = endAnchors;
    return true;
}

double MqwAnchorPairing::shortVersionLevel(int arrowIndex)
{
    static const double levels[] = {0.95, 0.90, 0.85, 0.80, 0.75, 0.70, 0.65};
    return levels[((arrowIndex % 7) + 7) % 7];
}

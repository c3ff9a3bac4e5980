/*
 * Converts an element curve and its grouped curves to a new key scale, label by label, with the
 * label checks that go before it. Labels are expected in the order of lessThanByArrowCenter, since
 * the alignment and the conversion carry one position from label to label. The Conversion
 * constructor cuts the element's indices into consecutive spans, one label to a span. Its write
 * pass reuses those indices for the group curves, whose own keys are scaled but don't decide where
 * a label ends.
 */
#include "quantification/quantitativecalculation.h"

#include <algorithm>
#include <limits>

// Equal centres compare false both ways, as a sort needs, and swapped arrow ends change nothing: 0
// to 10 (centre 5) comes before 12 to 4 (centre 8).
bool QuantitativeCalculation::lessThanByArrowCenter(const LabelEdges& a, const LabelEdges& b)
{
    return (b.arrowStart + b.arrowEnd) * 0.5 > (a.arrowStart + a.arrowEnd) * 0.5;
}

// One index runs on across the labels, so a label out of order would find its points already
// passed. Labels still left when the shortest curve has ended come back unchanged.
QVector<QuantitativeCalculation::LabelEdges>
QuantitativeCalculation::alignToDataPoints(const QVector<CurveView>& curves,
                                           QVector<LabelEdges> labels)
{
    int count = curves.isEmpty() ? 0 : curves.first().count();
    for (const CurveView& curve : curves)
        count = std::min(count, curve.count());
    // The smallest and the largest key of one index, as minKeyPoint and
    // maxKeyPoint find them.
    const auto keyExtremes = [&curves](int index, double* smallest, double* largest) {
        // Inverted infinities let the first number replace both. A key that is not a number fails
        // both comparisons and is skipped.
        double u = std::numeric_limits<double>::infinity();
        double a = -u;
        for (const CurveView& curve : curves) {
            const double key = curve.key(index);
            if (key < u)
                u = key;
            if (key > a)
                a = key;
        }
        *smallest = u;
        *largest = a;
    };
    int index = 0;
    for (LabelEdges& label : labels) {
        while (index < count) {
            double u, a;
            keyExtremes(index, &u, &a);
            // With keys 10.0 and 10.4 at one index, a left edge at 10.2 moves to 10.0 and a right
            // edge at 10.2 to 10.4. Where the curves share one key, the strict comparisons move
            // nothing.
            if (u < label.arrowStart && label.arrowStart < a)
                label.arrowStart = u;
            if (u < label.rectLeft && label.rectLeft < a)
                label.rectLeft = u;
            if (u < label.arrowEnd && label.arrowEnd < a)
                label.arrowEnd = a;
            if (u < label.rectRight && label.rectRight < a)
                label.rectRight = a;
            if (a > label.arrowEnd) {
                // The next label starts on the point before, which may
                // reach into it.
                if (index > 0)
                    --index;
                break;
            }
            ++index;
        }
    }
    return labels;
}

int QuantitativeCalculation::firstOverlap(const QVector<LabelEdges>& sortedLabels)
{
    for (int i = 1; i < sortedLabels.size(); ++i) {
        const LabelEdges& previous = sortedLabels[i - 1];
        const LabelEdges& current = sortedLabels[i];
        // The larger end is held against the next arrow's smaller end, so swapped ends don't
        // matter: 0 to 10 then 10 to 20 passes, 0 to 10 then 9 to 20 returns 1.
        if (std::max(previous.arrowStart, previous.arrowEnd) >
            std::min(current.arrowStart, current.arrowEnd))
            return i;
    }
    return -1;
}

int QuantitativeCalculation::firstEmptyHybrid(const QVector<LabelValues>& labels)
{
    for (int i = 0; i < labels.size(); ++i) {
        const LabelValues& label = labels[i];
        // One empty list of the three is enough, the same condition under which Conversion gives a
        // label no span.
        if (!label.single &&
            (label.averageList.isEmpty() || label.srList.isEmpty() || label.rsfList.isEmpty()))
            return i;
    }
    return -1;
}

QString QuantitativeCalculation::emptyHybridMessage(const LabelEdges& label)
{
    return QStringLiteral("The Hybrid Area label from %1 to %2 has no Mtx values to apply.\n"
                          "Check at least one Mtx curve with points inside its arrow in its "
                          "Mtx List.")
        .arg(QString::number(std::min(label.arrowStart, label.arrowEnd), 'g', 6),
             QString::number(std::max(label.arrowStart, label.arrowEnd), 'g', 6));
}

QuantitativeCalculation::Conversion::Conversion(const CurveView& element,
                                                const QVector<LabelValues>& labels)
    : m_element(element), m_labels(labels)
{
    const int count = element.count();
    // Not reset between labels, so spans touch: keys 1 to 5 with arrow ends 2 and 4 give [0, 2)
    // and [2, 4), and the point at 5 stays unconverted. Arrow starts play no part: points before
    // the first arrow, in a gap or under a skipped hybrid label go to the next label reaching
    // them.
    int p = 0;
    for (int l = 0; l < labels.size(); ++l) {
        const LabelValues& label = labels[l];
        // A hybrid label without lists has nothing to apply (Calculate refuses it first).
        if (!label.single &&
            std::min({label.srList.size(), label.rsfList.size(), label.averageList.size()}) == 0)
            continue;
        const int begin = p;
        while (p < count && element.key(p) <= label.arrowEnd)
            ++p;
        if (p > begin)
            m_spans.append(Span{begin, p, l});
    }
    m_converted = p;
}

// Each point's key step is its key less the one before, the first point's
// its key (less 0, which leaves every key as it is); the rate of the label
// times the step, added to the running key, gives the new key.
template <bool ElementValues>
bool QuantitativeCalculation::Conversion::write(const CurveView& curve, int count,
                                                const PointSpan& out) const
{
    double key = 0;
    // Each key against the one written before it, as it is written.
    double last = -std::numeric_limits<double>::infinity();
    bool rising = true;
    for (const Span& span : m_spans) {
        if (span.begin >= count)
            break;
        const int end = std::min(span.end, count);
        const LabelValues& label = m_labels[span.label];
        // The step into a span is charged at the new label's rate: keys 1, 2, 3 with rate 2 up to
        // key 2 and rate 3 after it become 2, 4, 7.
        double previous = span.begin == 0 ? 0.0 : curve.key(span.begin - 1);
        if (label.single) {
            const double rate = label.sr;
            const double factor = label.rsf;
            const double average = label.average;
            for (int p = span.begin; p < end; ++p) {
                const double current = curve.key(p);
                key = rate * (current - previous) + key;
                previous = current;
                rising &= last < key;
                last = key;
                out.set(p, key, ElementValues ? curve.value(p) / average * factor : curve.value(p));
            }
            continue;
        }
        // Entry k of the lists, k counting the label's points from 0, modulo their length.
        const int listSize =
            std::min({label.srList.size(), label.rsfList.size(), label.averageList.size()});
        // Wrapping at the shortest list keeps k in range for all three; with 3 entries the span's
        // fifth point uses entry 1.
        int k = 0;
        for (int p = span.begin; p < end; ++p) {
            const double current = curve.key(p);
            key = label.srList.at(k) * (current - previous) + key;
            previous = current;
            rising &= last < key;
            last = key;
            out.set(p, key,
                    ElementValues ? curve.value(p) / label.averageList.at(k) * label.rsfList.at(k)
                                  : curve.value(p));
            if (++k == listSize)
                k = 0;
        }
    }
    return rising;
}

bool QuantitativeCalculation::Conversion::writeElement(const PointSpan& out) const
{
    return write<true>(m_element, m_converted, out);
}

bool QuantitativeCalculation::Conversion::writeGroup(const CurveView& curve,
                                                     const PointSpan& out) const
{
    return write<false>(curve, groupCount(curve), out);
}

QuantitativeCalculation::Result
QuantitativeCalculation::calculate(const CurveView& element, const QVector<CurveView>& group,
                                   const QVector<LabelValues>& labels)
{
    const Conversion conversion(element, labels);
    Result result;
    // The vectors get their final size before the span is taken, as a later resize could move the
    // storage being written.
    const auto sized = [](CurvePoints& points, int count) {
        points.keys.resize(count);
        points.values.resize(count);
        return PointSpan::ofVectors(points.keys, points.values);
    };
    conversion.writeElement(sized(result.element, conversion.elementCount()));
    result.group.resize(group.size());
    for (int g = 0; g < group.size(); ++g)
        conversion.writeGroup(group[g], sized(result.group[g], conversion.groupCount(group[g])));
    return result;
}

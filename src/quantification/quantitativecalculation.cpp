#include "quantification/quantitativecalculation.h"

#include <algorithm>

#include "quantification/automaticlabelplacement.h"

bool QuantitativeCalculation::lessThanByArrowCenter(const LabelEdges& a, const LabelEdges& b)
{
    return (b.arrowStart + b.arrowEnd) * 0.5 > (a.arrowStart + a.arrowEnd) * 0.5;
}

QVector<QuantitativeCalculation::LabelEdges>
QuantitativeCalculation::alignToDataPoints(const QVector<CurveView>& curves,
                                           QVector<LabelEdges> labels)
{
    int count = curves.isEmpty() ? 0 : curves.first().count();
    for (const CurveView& curve : curves)
        count = std::min(count, curve.count());
    int index = 0;
    for (LabelEdges& label : labels) {
        while (index < count) {
            const double u = AutomaticLabelPlacement::minKeyPoint(curves, index).key;
            const double a = AutomaticLabelPlacement::maxKeyPoint(curves, index).key;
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

QuantitativeCalculation::Result
QuantitativeCalculation::calculate(const CurveView& element, const QVector<CurveView>& group,
                                   const QVector<LabelValues>& labels)
{
    Result result;
    const int count = element.count();
    result.element.keys.reserve(count);
    result.element.values.reserve(count);
    result.group.resize(group.size());
    for (int g = 0; g < group.size(); ++g) {
        const int size = std::min(count, group[g].count());
        result.group[g].keys.reserve(size);
        result.group[g].values.reserve(size);
    }
    QVector<double> groupKeys(group.size(), 0.0);
    double key = 0;
    int p = 0;
    for (const LabelValues& label : labels) {
        const int listSize =
            std::min({label.srList.size(), label.rsfList.size(), label.averageList.size()});
        // A hybrid label without lists has nothing to apply (Calculate refuses it first).
        if (!label.single && listSize == 0)
            continue;
        int k = 0;
        while (p < count && element.key(p) <= label.arrowEnd) {
            if (!label.single)
                k %= listSize;
            const double rate = label.single ? label.sr : label.srList[k];
            const double factor = label.single ? label.rsf : label.rsfList[k];
            const double average = label.single ? label.average : label.averageList[k];
            const double dx = p == 0 ? element.key(p) : element.key(p) - element.key(p - 1);
            key = rate * dx + key;
            result.element.keys.append(key);
            result.element.values.append(element.value(p) / average * factor);
            for (int g = 0; g < group.size(); ++g) {
                const CurveView& curve = group[g];
                if (p >= curve.count())
                    continue;
                const double dxg = p == 0 ? curve.key(p) : curve.key(p) - curve.key(p - 1);
                groupKeys[g] = rate * dxg + groupKeys[g];
                result.group[g].keys.append(groupKeys[g]);
                result.group[g].values.append(curve.value(p));
            }
            ++p;
            if (!label.single)
                ++k;
        }
    }
    return result;
}

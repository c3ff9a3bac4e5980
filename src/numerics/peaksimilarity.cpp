#include "numerics/peaksimilarity.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

double PeakSimilarity::positionWeight(double position1, double position2)
{
    return std::pow(2.71828182846, 0.05 * std::abs(position1 - position2));
}

QList<double> PeakSimilarity::windowValues(const QVector<double>& values, int centre, int window)
{
    const int n = values.size();
    if (centre < 0 || centre >= n)
        return {};
    QList<double> list;
    for (int k = 1; k <= window; ++k)
        list.append(values[std::max(centre - k, 0)]);
    list.append(values[centre]);
    for (int k = 1; k <= window; ++k)
        list.append(values[std::min(centre + k, n - 1)]);
    return list;
}

double PeakSimilarity::similarity(const QList<double>& list1, const QList<double>& list2)
{
    if (list1.size() != list2.size()) {
        qDebug() << "KPeak::similarityBetween derivativeValueList1.count() != "
                    "derivativeValueList2.count())";
        return -1.0;
    }
    if (list1.isEmpty())
        return -1.0;
    double sum = 0.0;
    for (int i = 0; i < list1.size(); ++i) {
        const double a = list1[i], b = list2[i];
        // Two zeros are as alike as two equal values (the quotient would be 0 / 0).
        if (a == b)
            sum += 1.0;
        else
            sum += 1.0 - std::abs(a - b) / (2.0 * std::max(std::abs(a), std::abs(b)));
    }
    return 2.0 * sum / list1.size() - 1.0;
}

#include "numerics/curvesampling.h"

int CurveSampling::nearestIndex(const QVector<double>& sortedKeys, double x)
{
    const int n = sortedKeys.size();
    if (n == 0)
        return -1;
    const int p =
        int(std::lower_bound(sortedKeys.cbegin(), sortedKeys.cend(), x) - sortedKeys.cbegin());
    if (p == 0)
        return 0;
    if (p == n)
        return n - 1;
    return std::abs(sortedKeys[p - 1] - x) <= std::abs(sortedKeys[p] - x) ? p - 1 : p;
}

double CurveSampling::interpolationYPos(double x1, double y1, double x2, double y2, double x,
                                        bool yLog)
{
    if (yLog) {
        y1 = std::log10(y1);
        y2 = std::log10(y2);
    }
    const double y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    return yLog ? std::pow(10.0, y) : y;
}

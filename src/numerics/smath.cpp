/*
 * Numeric helpers for single points, lists of points and JSON points: interpolation on linear and
 * log axes, distances, sorted merging, and comparisons of two curves. They keep no state between
 * calls. The list form of getCorrelation() hands its values to the pointer form, while
 * getDifference() centres its lists through centred(). Both list comparisons return invalidValue
 * when the lengths differ.
 */
#include "numerics/smath.h"

#include <QDebug>
#include <QJsonObject>
#include <cmath>
#include "platform/debugchannel.h"

int SMath::getDigitCount(double x, int offset)
{
    if (x == 0.0)
        return offset + 1;
    // Counted on the double itself so that values beyond the integer range
    // work; an infinite x has no digits to count.
    double n = std::trunc(x);
    int count = 0;
    // With offset 0, 1234.5 goes through 1234, 123, 12 and 1, which counts 4. A negative x or a
    // fraction below 1 never enters the loop and gives the offset alone.
    while (n >= 1.0 && std::isfinite(n)) {
        n = std::trunc(n / 10.0);
        ++count;
    }
    return offset + count;
}

double SMath::getInterpolation_xPos(NumericPoint p1, NumericPoint p2, double y, bool xLog,
                                    bool yLog)
{
    double x1 = p1.key, y1 = p1.value, x2 = p2.key, y2 = p2.value;
    if (xLog)
        x1 = std::log10(x1);
    if (yLog)
        y1 = std::log10(y1);
    // The logarithm of 0 is minus infinity, which would spoil the slope; -100 stands in for it and
    // keeps the line finite. The same is done for the second point, and for infinite values on a
    // linear axis.
    if (std::isinf(y1))
        y1 = -100.0;
    if (xLog)
        x2 = std::log10(x2);
    if (yLog) {
        y2 = std::log10(y2);
        if (std::isinf(y2))
            y2 = -100.0;
        y = std::log10(y);
    } else if (std::isinf(y2)) {
        y2 = -100.0;
    }
    const double slope = (y1 - y2) / (x1 - x2);
    // The line through the points solved for x: (0, 0) and (10, 20) have slope 2, so y = 5 gives
    // 2.5. The points must differ in both key and value, or a division by zero follows.
    const double x = (y - (y1 - x1 * slope)) / slope;
    return xLog ? std::pow(10.0, x) : x;
}

double SMath::getInterpolation_yPos(NumericPoint p1, NumericPoint p2, double x, bool xLog,
                                    bool yLog)
{
    const double X1 = xLog ? std::log10(p1.key) : p1.key;
    const double X2 = xLog ? std::log10(p2.key) : p2.key;
    const double X = xLog ? std::log10(x) : x;
    const double Y1 = yLog ? std::log10(p1.value) : p1.value;
    const double Y2 = yLog ? std::log10(p2.value) : p2.value;
    const double slope = (Y1 - Y2) / (X1 - X2);
    // Computed in the transformed coordinates and converted back at the end. With yLog, the points
    // (1, 10) and (3, 1000) have slope 1 in decades, so x = 2 gives 10^2 = 100.
    const double Y = X * slope + (Y1 - X1 * slope);
    return yLog ? std::pow(10.0, Y) : Y;
}

double SMath::absoluteValue(double x)
{
    return std::abs(x);
}

double SMath::getLogDistance(NumericPoint p1, NumericPoint p2)
{
    // The key difference stays in key units while the value difference is in decades, so both
    // values must be above 0.
    const double dx = p2.key - p1.key;
    const double dy = std::log10(p2.value) - std::log10(p1.value);
    return std::sqrt(dx * dx + dy * dy);
}

double SMath::getPixelDistance(QPoint p1, QPoint p2)
{
    // Widened to 64 bits before subtracting, since the difference of two int coordinates can
    // overflow int.
    const qint64 dx = qint64(p1.x()) - p2.x();
    const qint64 dy = qint64(p1.y()) - p2.y();
    return std::sqrt(double(dx * dx + dy * dy));
}

double SMath::getLogDifference(NumericPoint p1, NumericPoint p2)
{
    // The distance in decades: 10 and 1000 are 2 apart, in either order.
    return std::abs(std::log10(p1.value) - std::log10(p2.value));
}

QString SMath::numberToString(double x, int decimals)
{
    return QString::number(x, 'f', decimals);
}

double SMath::get_LogInterpolation_yPos(double x, double x1, double x2, double y1, double y2)
{
    // A straight line on two log axes, so the range ends must be positive and x1 must differ from
    // x2. With x from 1 to 100 and y from 1e2 to 1e6, x = 10 is halfway in decades and gives 1e4.
    // An x outside its range extrapolates.
    const double ly1 = std::log10(y1);
    return std::pow(10.0, ly1 + (std::log10(y2) - ly1) * (std::log10(x) - std::log10(x1)) /
                                    (std::log10(x2) - std::log10(x1)));
}

double SMath::get_LogInterpolation_xPos(double y, double x1, double x2, double y1, double y2)
{
    // The inverse of get_LogInterpolation_yPos() with the same ranges: there, y = 1e4 leads back
    // to x = 10.
    const double lx1 = std::log10(x1);
    return std::pow(10.0, lx1 + (std::log10(x2) - lx1) * (std::log10(y) - std::log10(y1)) /
                                    (std::log10(y2) - std::log10(y1)));
}

bool SMath::jsonPointLessThanFunc(QJsonValue jsonPoint1, QJsonValue jsonPoint2)
{
    const QJsonObject o1 = jsonPoint1.toObject();
    const QJsonObject o2 = jsonPoint2.toObject();
    // A missing or non-numeric xPos reads as 0, so such a point sorts as if it were at 0.
    const double x1 = o1.value(QLatin1String("xPos")).toDouble();
    const double x2 = o2.value(QLatin1String("xPos")).toDouble();
    qCDebug(lcTrace) << "bool SMath::jsonPointLessThanFunc(QJsonValue *jsonPoint1, QJsonValue "
                "*jsonPoint2) { START";
    qCDebug(lcTrace) << "c1: " << o1.value(QLatin1String("graphName")).toString() << "x1: " << x1
             << "c2: " << o2.value(QLatin1String("graphName")).toString() << " x2: " << x2;
    // Strictly less, as a sort needs: two points at the same position must not each come before
    // the other.
    return x1 < x2;
}

QJsonArray SMath::mergeSortedJsonPoints(QJsonArray points1, QJsonArray points2)
{
    const auto xPos = [](const QJsonValue& v) {
        return v.toObject().value(QLatin1String("xPos")).toDouble();
    };
    QJsonArray merged;
    int i = 0, j = 0;
    while (i < points1.size() && j < points2.size()) {
        // Both arrays must already ascend by xPos. On a tie the point of points2 goes first: 1, 3
        // merged with 3, 4 gives 1, then the 3 of points2, the 3 of points1, and 4.
        if (xPos(points2.at(j)) > xPos(points1.at(i)))
            merged.append(points1.at(i++));
        else
            merged.append(points2.at(j++));
    }
    while (i < points1.size())
        merged.append(points1.at(i++));
    while (j < points2.size())
        merged.append(points2.at(j++));
    return merged;
}

double SMath::getAverage(QList<double> list)
{
    if (list.isEmpty())
        return invalidValue;
    double sum = 0.0;
    for (double v : list)
        sum += v;
    return sum / list.size();
}

QList<double> SMath::getValueList(QList<NumericPoint> list)
{
    QList<double> values;
    values.reserve(list.size());
    for (const NumericPoint& p : list)
        values.append(p.value);
    return values;
}

namespace {
// The y values of both lists about their own means.
struct CentredValues
{
    QList<double> a, b;
};

// Only the first list is tested for being empty, so callers must compare the lengths first, as
// getDifference() does.
CentredValues centred(const QList<NumericPoint>& list1, const QList<NumericPoint>& list2)
{
    CentredValues c{SMath::getValueList(list1), SMath::getValueList(list2)};
    // An empty list has no mean; its (absent) values need no centring.
    if (!c.a.isEmpty()) {
        const double ma = SMath::getAverage(c.a);
        const double mb = SMath::getAverage(c.b);
        for (double& v : c.a)
            v -= ma;
        for (double& v : c.b)
            v -= mb;
    }
    return c;
}
} // namespace

double SMath::getCorrelation(QList<NumericPoint> list1, QList<NumericPoint> list2)
{
    if (list1.size() != list2.size()) {
        qCDebug(lcTrace) << "double SMath::getCorrelation: list1.count() != list2.count()";
        return invalidValue;
    }
    const QVector<double> a = valuesOf(NumericPoints(list1.begin(), list1.end()));
    const QVector<double> b = valuesOf(NumericPoints(list2.begin(), list2.end()));
    return getCorrelation(a.constData(), b.constData(), a.size());
}

double SMath::getCorrelation(const double* values1, const double* values2, int n)
{
    // Means as getAverage takes them; an empty list has none, and its
    // (absent) values need no centring.
    double ma = 0.0, mb = 0.0;
    if (n > 0) {
        for (int i = 0; i < n; ++i) {
            ma += values1[i];
            mb += values2[i];
        }
        ma /= n;
        mb /= n;
    }
    double cov = 0.0, saa = 0.0, sbb = 0.0;
    for (int i = 0; i < n; ++i) {
        const double a = values1[i] - ma;
        const double b = values2[i] - mb;
        cov += a * b;
        saa += a * a;
        sbb += b * b;
    }
    // The sums are not divided by n because it would cancel out. An empty list, or one whose
    // centred values are all 0, makes this 0 / 0, which is NaN.
    return cov / (std::sqrt(sbb) * std::sqrt(saa));
}

QList<NumericPoint> SMath::toLog10DataList(QList<NumericPoint> list)
{
    // The list is a by-value parameter, so the caller's points keep their values. A value of 0
    // becomes minus infinity and a negative one NaN.
    for (NumericPoint& p : list)
        p.value = std::log10(p.value);
    return list;
}

double SMath::getDifference(QList<NumericPoint> list1, QList<NumericPoint> list2)
{
    if (list1.size() != list2.size()) {
        qCDebug(lcTrace) << "double SMath::getDifference: list1.count() != list2.count()";
        return invalidValue;
    }
    // Centring removes a constant offset between the lists: 1, 2, 3 and 11, 12, 13 both become -1,
    // 0, 1 and differ by 0. For lists passed through toLog10DataList(), that offset is a constant
    // factor.
    const CentredValues c = centred(list1, list2);
    double sum = 0.0;
    for (int i = 0; i < c.a.size(); ++i)
        sum += std::abs(c.a[i] - c.b[i]);
    return sum / c.a.size();
}

void SMath::printList(QList<double> list)
{
    QString text;
    if (!list.isEmpty()) {
        text = QLatin1String("[") + QString::number(list.first(), 'g', 6);
        for (int i = 1; i < list.size(); ++i)
            text += QLatin1String(", ") + QString::number(list[i], 'g', 6);
        text += QLatin1String("]");
    }
    qCDebug(lcTrace).noquote().nospace() << "SMath::printList: " + text;
}

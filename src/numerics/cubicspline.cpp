#include "numerics/cubicspline.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>

#include "numerics/bandmatrix.h"

namespace {
constexpr double oneThird = 1.0 / 3.0;
constexpr double twoThirds = 2.0 / 3.0;
} // namespace

bool CubicSpline::refuse(const char* check)
{
    m_lastError = check;
    qDebug() << "CubicSpline: refused, check failed:" << check;
    return false;
}

void CubicSpline::clearPoints()
{
    m_x.clear();
    m_y.clear();
    m_a.clear();
    m_b.clear();
    m_c.clear();
}

bool CubicSpline::setBoundary(SplineBoundaryType leftType, double leftValue,
                              SplineBoundaryType rightType, double rightValue,
                              bool forceLinearExtrapolation)
{
    if (!m_x.empty())
        return refuse("m_x.size()==0");
    m_left = leftType;
    m_leftValue = leftValue;
    m_right = rightType;
    m_rightValue = rightValue;
    m_forceLinearExtrapolation = forceLinearExtrapolation;
    return true;
}

bool CubicSpline::setPoints(const QVector<double>& x, const QVector<double>& y, bool cubic)
{
    clearPoints();
    if (x.size() != y.size())
        return refuse("x.size()==y.size()");
    if (x.size() <= 2)
        return refuse("x.size()>2");
    for (int i = 0; i + 1 < x.size(); ++i)
        if (!(x[i] < x[i + 1])) // a NaN fails the comparison as well
            return refuse("m_x[i]<m_x[i+1]");

    const std::size_t n = std::size_t(x.size());
    const double* px = x.constData();
    const double* py = y.constData();
    std::vector<double> a(n, 0.0), c(n, 0.0);
    std::vector<double> b; // the solve's result, or zeros for the linear form

    if (cubic) {
        BandMatrix A(int(n), 1, 1);
        std::vector<double> r(n, 0.0);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const int row = int(i);
            A.at(row, row - 1) = (px[i] - px[i - 1]) * oneThird;
            A.at(row, row) = (px[i + 1] - px[i - 1]) * twoThirds;
            A.at(row, row + 1) = (px[i + 1] - px[i]) * oneThird;
            r[i] = (py[i + 1] - py[i]) / (px[i + 1] - px[i]) -
                   (py[i] - py[i - 1]) / (px[i] - px[i - 1]);
        }
        const double h0 = px[1] - px[0];
        if (m_left == SecondDerivative) {
            A.at(0, 0) = 2.0;
            A.at(0, 1) = 0.0;
            r[0] = m_leftValue;
        } else if (m_left == FirstDerivative) {
            A.at(0, 0) = 2.0 * h0;
            A.at(0, 1) = h0;
            r[0] = 3.0 * ((py[1] - py[0]) / h0 - m_leftValue);
        } else {
            return refuse("left boundary type");
        }
        const int last = int(n) - 1;
        const double hl = px[n - 1] - px[n - 2];
        if (m_right == SecondDerivative) {
            A.at(last, last) = 2.0;
            A.at(last, last - 1) = 0.0;
            r[n - 1] = m_rightValue;
        } else if (m_right == FirstDerivative) {
            A.at(last, last) = 2.0 * hl;
            A.at(last, last - 1) = hl;
            r[n - 1] = 3.0 * (m_rightValue - (py[n - 1] - py[n - 2]) / hl);
        } else {
            return refuse("right boundary type");
        }
        std::optional<std::vector<double>> solved = A.luSolve(std::move(r), false);
        if (!solved)
            return refuse(A.lastError());
        b = std::move(*solved);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const double h = px[i + 1] - px[i];
            a[i] = (b[i + 1] - b[i]) * oneThird / h;
            c[i] = (py[i + 1] - py[i]) / h - h * ((2.0 * b[i] + b[i + 1]) * oneThird);
        }
    } else {
        b.assign(n, 0.0);
        for (std::size_t i = 0; i + 1 < n; ++i)
            c[i] = (py[i + 1] - py[i]) / (px[i + 1] - px[i]);
    }

    m_b0 = m_forceLinearExtrapolation ? 0.0 : b[0];
    m_c0 = c[0];
    const double h = px[n - 1] - px[n - 2];
    a[n - 1] = 0.0;
    c[n - 1] = h * (h * (3.0 * a[n - 2])) + h * (2.0 * b[n - 2]) + c[n - 2];
    if (m_forceLinearExtrapolation)
        b[n - 1] = 0.0;

    m_x = x;
    m_y = y;
    m_a = std::move(a);
    m_b = std::move(b);
    m_c = std::move(c);
    return true;
}

double CubicSpline::valueAt(double x, std::size_t idx) const
{
    const std::size_t n = m_x.size();
    const double h = x - m_x[idx];
    if (x < m_x[0])
        return (m_b0 * h + m_c0) * h + m_y[0];
    if (x > m_x[n - 1])
        return (m_b[n - 1] * h + m_c[n - 1]) * h + m_y[n - 1];
    return ((m_a[idx] * h + m_b[idx]) * h + m_c[idx]) * h + m_y[idx];
}

double CubicSpline::evaluate(double x) const
{
    if (m_x.empty())
        return std::numeric_limits<double>::quiet_NaN();
    const std::size_t p = std::size_t(std::lower_bound(m_x.cbegin(), m_x.cend(), x) - m_x.cbegin());
    return valueAt(x, p > 0 ? p - 1 : 0);
}

QVector<double> CubicSpline::evaluateSorted(const QVector<double>& xs) const
{
    QVector<double> values(xs.size());
    if (m_x.empty()) {
        values.fill(std::numeric_limits<double>::quiet_NaN());
        return values;
    }
    const std::size_t n = m_x.size();
    std::size_t p = 0; // first position of m_x not below the current x
    double previous = -std::numeric_limits<double>::infinity();
    double* out = values.data();
    for (int k = 0; k < xs.size(); ++k) {
        const double x = xs[k];
        if (!(x >= previous)) {
            // Out of order (or NaN): start the walk again from a search.
            out[k] = evaluate(x);
            if (!std::isnan(x)) {
                p = std::size_t(std::lower_bound(m_x.cbegin(), m_x.cend(), x) - m_x.cbegin());
                previous = x;
            }
            continue;
        }
        while (p < n && m_x[p] < x)
            ++p;
        out[k] = valueAt(x, p > 0 ? p - 1 : 0);
        previous = x;
    }
    return values;
}

#include "numerics/cubicspline.h"

#include <QDebug>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/freshmemory.h"
#include "platform/debugchannel.h"

namespace {
constexpr double oneThird = 1.0 / 3.0;
constexpr double twoThirds = 2.0 / 3.0;

// The working rows of the solve (pivot and scaled upper entry per row). They
// live as long as the thread, so repeated builds reuse memory that is mapped
// already instead of touching fresh pages; very large systems get their own.
constexpr std::size_t keptWorkRows = std::size_t(1) << 18;

std::vector<double>& keptWork()
{
    thread_local std::vector<double> work;
    return work;
}
} // namespace

bool CubicSpline::refuse(const char* check)
{
    m_lastError = check;
    qCDebug(lcTrace) << "CubicSpline: refused, check failed:" << check;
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

bool CubicSpline::solveSecondDerivatives(const double* px, const double* py, std::size_t n,
                                         double* b)
{
    // The system for the b coefficients is tridiagonal: row i couples b[i-1],
    // b[i] and b[i+1]. It is solved by elimination without pivoting (Thomas),
    // each row scaled to a unit diagonal first and the elimination factors
    // applied to the right-hand side as they arise; b holds the right-hand
    // sides until the back substitution turns them into the coefficients.
    std::vector<double> ownWork;
    std::vector<double>& work = n <= keptWorkRows ? keptWork() : ownWork;
    if (work.size() < 2 * n)
        work.resize(2 * n);
    double* pivots = work.data();
    double* uppers = work.data() + n;

    const auto slope = [&](std::size_t i) { return (py[i + 1] - py[i]) / (px[i + 1] - px[i]); };
    const std::size_t last = n - 1;
    double previousSlope = slope(0);
    for (std::size_t i = 0; i < n; ++i) {
        double lower = 0.0, diagonal, upper = 0.0, rhs;
        if (i == 0) {
            const double h0 = px[1] - px[0];
            if (m_left == SecondDerivative) {
                diagonal = 2.0;
                rhs = m_leftValue;
            } else {
                diagonal = 2.0 * h0;
                upper = h0;
                rhs = 3.0 * (previousSlope - m_leftValue);
            }
        } else if (i == last) {
            const double hl = px[last] - px[last - 1];
            if (m_right == SecondDerivative) {
                diagonal = 2.0;
                rhs = m_rightValue;
            } else {
                diagonal = 2.0 * hl;
                lower = hl;
                rhs = 3.0 * (m_rightValue - previousSlope);
            }
        } else {
            lower = (px[i] - px[i - 1]) * oneThird;
            diagonal = (px[i + 1] - px[i - 1]) * twoThirds;
            upper = (px[i + 1] - px[i]) * oneThird;
            const double nextSlope = slope(i);
            rhs = nextSlope - previousSlope;
            previousSlope = nextSlope;
        }
        if (diagonal == 0.0)
            return refuse("this->operator()(i,i)!=0.0");
        const double scale = 1.0 / diagonal;
        lower *= scale;
        upper *= scale;
        double pivot = 1.0;
        // The sums of zero and a product keep the rounding (and the sign of
        // a zero) of a general band solve.
        double forward = rhs * scale - 0.0;
        if (i > 0) {
            if (pivots[i - 1] == 0.0)
                return refuse("this->operator()(k,k)!=0.0");
            const double f = -lower / pivots[i - 1];
            pivot += f * uppers[i - 1];
            forward = rhs * scale - (0.0 + (-f) * b[i - 1]);
        }
        pivots[i] = pivot;
        uppers[i] = upper;
        b[i] = forward;
    }

    b[last] = (b[last] - 0.0) / pivots[last];
    for (std::size_t i = last; i-- > 0;)
        b[i] = (b[i] - (0.0 + uppers[i] * b[i + 1])) / pivots[i];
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
    if (cubic && m_left != SecondDerivative && m_left != FirstDerivative)
        return refuse("left boundary type");
    if (cubic && m_right != SecondDerivative && m_right != FirstDerivative)
        return refuse("right boundary type");

    const std::size_t n = std::size_t(x.size());
    std::vector<double> b;
    FreshMemory::resize(b, n);
    if (cubic && !solveSecondDerivatives(x.constData(), y.constData(), n, b.data()))
        return false;

    m_x = x;
    m_y = y;
    m_b = std::move(b);
    m_cubic = cubic;
    m_lastSolvedB = m_b[n - 1];
    m_b0 = m_forceLinearExtrapolation ? 0.0 : m_b[0];
    m_c0 = pieceC(0);
    const double h = x[int(n) - 1] - x[int(n) - 2];
    m_lastC = h * (h * (3.0 * pieceA(n - 2))) + h * (2.0 * m_b[n - 2]) + pieceC(n - 2);
    if (m_forceLinearExtrapolation)
        m_b[n - 1] = 0.0;
    return true;
}

double CubicSpline::pieceA(std::size_t i) const
{
    if (!m_cubic)
        return 0.0;
    const double h = m_x[int(i) + 1] - m_x[int(i)];
    return (solvedB(i + 1) - m_b[i]) * oneThird / h;
}

double CubicSpline::pieceC(std::size_t i) const
{
    const double h = m_x[int(i) + 1] - m_x[int(i)];
    const double slope = (m_y[int(i) + 1] - m_y[int(i)]) / h;
    if (!m_cubic)
        return slope;
    return slope - h * ((2.0 * m_b[i] + solvedB(i + 1)) * oneThird);
}

const std::vector<double>& CubicSpline::coefficientsA() const
{
    const std::size_t n = m_b.size();
    if (m_a.size() != n) {
        m_a.resize(n);
        for (std::size_t i = 0; i + 1 < n; ++i)
            m_a[i] = pieceA(i);
        if (n > 0)
            m_a[n - 1] = 0.0;
    }
    return m_a;
}

const std::vector<double>& CubicSpline::coefficientsC() const
{
    const std::size_t n = m_b.size();
    if (m_c.size() != n) {
        m_c.resize(n);
        for (std::size_t i = 0; i + 1 < n; ++i)
            m_c[i] = pieceC(i);
        if (n > 0)
            m_c[n - 1] = m_lastC;
    }
    return m_c;
}

double CubicSpline::valueAt(double x, std::size_t idx, double a, double c) const
{
    const std::size_t n = std::size_t(m_x.size());
    const double h = x - m_x[int(idx)];
    if (x < m_x[0])
        return (m_b0 * h + m_c0) * h + m_y[0];
    if (x > m_x[int(n) - 1])
        return (m_b[n - 1] * h + m_lastC) * h + m_y[int(n) - 1];
    return ((a * h + m_b[idx]) * h + c) * h + m_y[int(idx)];
}

double CubicSpline::valueAt(double x, std::size_t idx) const
{
    if (idx + 1 >= m_b.size())
        return valueAt(x, idx, 0.0, m_lastC);
    return valueAt(x, idx, pieceA(idx), pieceC(idx));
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
    QVector<double> values;
    FreshMemory::resize(values, std::size_t(xs.size()));
    if (m_x.empty()) {
        values.fill(std::numeric_limits<double>::quiet_NaN());
        return values;
    }
    const std::size_t n = m_x.size();
    std::size_t p = 0; // first position of m_x not below the current x
    double previous = -std::numeric_limits<double>::infinity();
    std::size_t pieceIndex = n;
    double a = 0.0, c = 0.0;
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
        // The piece's a and c are worked out once for all positions in it.
        const std::size_t idx = p > 0 ? p - 1 : 0;
        if (idx != pieceIndex) {
            pieceIndex = idx;
            a = idx + 1 < n ? pieceA(idx) : 0.0;
            c = idx + 1 < n ? pieceC(idx) : m_lastC;
        }
        out[k] = valueAt(x, idx, a, c);
        previous = x;
    }
    return values;
}

#pragma once

#include <QVector>
#include <vector>

// Kind of end condition at one end of the spline; any other int is a value
// of the type that setPoints refuses.
enum SplineBoundaryType : int { FirstDerivative = 1, SecondDerivative = 2 };

// A piecewise cubic (or piecewise linear) interpolator through points with
// increasing x. The defaults give the natural spline (second derivative 0 at
// both ends), which continues outside the points as straight lines.
class CubicSpline
{
public:
    // Allowed only before points are set; false (settings unchanged) after.
    bool setBoundary(SplineBoundaryType leftType, double leftValue, SplineBoundaryType rightType,
                     double rightValue, bool forceLinearExtrapolation = false);

    // Takes the points and computes the coefficients. Refused (false, no
    // points afterwards) for fewer than 3 points, sizes that differ, x that
    // does not strictly increase (equal neighbours would make every value
    // NaN), an unknown end type or a system that cannot be solved.
    bool setPoints(const QVector<double>& x, const QVector<double>& y, bool cubic = true);

    bool hasPoints() const { return !m_x.empty(); }
    // The value at x, inside or outside the points; NaN without points.
    double evaluate(double x) const;
    // The values at many positions. Ascending positions are served by walking
    // the intervals once; any order gives the same values as evaluate().
    QVector<double> evaluateSorted(const QVector<double>& xs) const;

    // The text of the last refused check, for debug output.
    const char* lastError() const { return m_lastError; }

    // Coefficients of the piece that starts at point i:
    // value = ((a[i] h + b[i]) h + c[i]) h + y[i], h = x - x[i].
    // Only b is kept by the build; a and c follow from b and the points and
    // are worked out per piece where a value needs them, so a build fills one
    // list instead of three. These lists are made on the first call.
    const std::vector<double>& coefficientsA() const;
    const std::vector<double>& coefficientsB() const { return m_b; }
    const std::vector<double>& coefficientsC() const;

private:
    bool refuse(const char* check);
    void clearPoints();
    // Solves the natural (or clamped) system of n >= 3 points into b; false
    // (refused) on a zero pivot.
    bool solveSecondDerivatives(const double* px, const double* py, std::size_t n, double* b);
    // a[i] and c[i] for a piece i < n - 1.
    double pieceA(std::size_t i) const;
    double pieceC(std::size_t i) const;
    // b[i] as solved: the last one is set to 0 afterwards for straight
    // extrapolation, while the last piece still bends with the solved value.
    double solvedB(std::size_t i) const { return i + 1 == m_b.size() ? m_lastSolvedB : m_b[i]; }
    // The value at x within or beyond the piece idx (the piece to the left of
    // the first position not below x), with or without its a and c at hand.
    double valueAt(double x, std::size_t idx) const;
    double valueAt(double x, std::size_t idx, double a, double c) const;

    // The points are shared with the caller's vectors, not copied.
    QVector<double> m_x, m_y;
    std::vector<double> m_b;
    mutable std::vector<double> m_a, m_c;
    double m_b0 = 0.0, m_c0 = 0.0, m_lastC = 0.0, m_lastSolvedB = 0.0;
    bool m_cubic = true;
    SplineBoundaryType m_left = SecondDerivative, m_right = SecondDerivative;
    double m_leftValue = 0.0, m_rightValue = 0.0;
    bool m_forceLinearExtrapolation = false;
    const char* m_lastError = "";
};

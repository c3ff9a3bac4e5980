/*
 * Solves banded linear systems by factorising the matrix in place and then substituting forward
 * and backward. luDecompose() scales the rows and leaves both factors in the band storage;
 * lSolve() and rSolve() read them, and luSolve() runs the steps in order. The factors replace the
 * original entries, so the matrix can't be read as A afterwards. Failures are reported by return
 * value, with the failed check kept as text.
 */
#include "numerics/bandmatrix.h"

#include <QDebug>
#include <algorithm>
#include "platform/debugchannel.h"

BandMatrix::BandMatrix(int dim, int n_u, int n_l)
{
    resize(dim, n_u, n_l);
}

bool BandMatrix::resize(int dim, int n_u, int n_l)
{
    // All three checks come before the first change to the storage, which is what leaves a refused
    // matrix intact.
    if (dim <= 0) {
        refuse("dim>0");
        return false;
    }
    if (n_u < 0) {
        refuse("n_u>=0");
        return false;
    }
    if (n_l < 0) {
        refuse("n_l>=0");
        return false;
    }
    // Each row is allocated once, without a prototype row to copy from.
    m_upper.clear();
    m_upper.resize(std::size_t(n_u) + 1);
    for (std::vector<double>& row : m_upper)
        row.assign(std::size_t(dim), 0.0);
    m_lower.clear();
    m_lower.resize(std::size_t(n_l) + 1);
    for (std::vector<double>& row : m_lower)
        row.assign(std::size_t(dim), 0.0);
    m_dim = dim;
    return true;
}

void BandMatrix::refuse(const char* check) const
{
    // Only the pointer is kept, so the text must outlive the matrix, as a string literal does. A
    // later success doesn't clear it.
    m_lastError = check;
    qCDebug(lcTrace) << "BandMatrix: refused, check failed:" << check;
}

void BandMatrix::refuseCell(int i, int j) const
{
    // A bad row or column is named first; the band check is reported only for an address inside
    // the matrix.
    if (!(inMatrix(i) && inMatrix(j)))
        refuse("(i>=0) && (i<dim()) && (j>=0) && (j<dim())");
    else
        refuse("(-num_lower()<=k) && (k<=num_upper())");
}

bool BandMatrix::fits(const std::vector<double>& v) const
{
    if (dim() == int(v.size()))
        return true;
    refuse("this->dim()==(int)b.size()");
    return false;
}

bool BandMatrix::luDecompose()
{
    const int n = dim();
    const int nu = num_upper();
    const int nl = num_lower();

    // Row scaling: every diagonal entry becomes 1, the reciprocal is kept.
    for (int i = 0; i < n; ++i) {
        if (at(i, i) == 0.0) {
            refuse("this->operator()(i,i)!=0.0");
            return false;
        }
        // The reciprocal must be saved before the loop below, which also scales the diagonal
        // entry. lSolve() needs it to scale the right-hand side the same way.
        savedDiag(i) = 1.0 / at(i, i);
        const int jMin = std::max(0, i - nl);
        const int jMax = std::min(n - 1, i + nu);
        for (int j = jMin; j <= jMax; ++j)
            at(i, j) *= savedDiag(i);
        // Set outright, because a value times its rounded reciprocal need not be exactly 1.
        at(i, i) = 1.0;
    }

    // Gaussian elimination without row exchanges; the multipliers stay in
    // the lower band.
    for (int k = 0; k < n; ++k) {
        const int iMax = std::min(n - 1, k + nl);
        for (int i = k + 1; i <= iMax; ++i) {
            if (at(k, k) == 0.0) {
                refuse("this->operator()(k,k)!=0.0");
                return false;
            }
            // For rows (2, 1) and (1, 2), scaling gives (1, 0.5) and (0.5, 1). Then f is -0.5, the
            // stored multiplier 0.5 and the second pivot 1 - 0.25 = 0.75.
            const double f = -at(i, k) / at(k, k);
            at(i, k) = -f;
            // Row k has no entries beyond k + nu, and without row exchanges the updates stay
            // inside the band, so no extra diagonals are needed.
            const int jMax = std::min(n - 1, k + nu);
            for (int j = k + 1; j <= jMax; ++j)
                at(i, j) += f * at(k, j);
        }
    }
    return true;
}

std::optional<std::vector<double>> BandMatrix::lSolve(std::vector<double> b) const
{
    if (!fits(b))
        return std::nullopt;
    // y[i] needs b[i] and the y before it: b is overwritten from the top.
    const int n = dim();
    const int nl = num_lower();
    for (int i = 0; i < n; ++i) {
        double sum = 0.0;
        for (int j = std::max(0, i - nl); j < i; ++j)
            sum += at(i, j) * b[std::size_t(j)];
        // Continuing the example with b = (3, 3): y is 1.5, then 3 * 0.5 - 0.5 * 1.5 = 0.75.
        b[std::size_t(i)] = b[std::size_t(i)] * savedDiag(i) - sum;
    }
    return b;
}

std::optional<std::vector<double>> BandMatrix::rSolve(std::vector<double> y) const
{
    if (!fits(y))
        return std::nullopt;
    // x[i] needs y[i] and the x after it: y is overwritten from the bottom.
    const int n = dim();
    const int nu = num_upper();
    for (int i = n - 1; i >= 0; --i) {
        double sum = 0.0;
        const int jMax = std::min(n - 1, i + nu);
        for (int j = i + 1; j <= jMax; ++j)
            sum += at(i, j) * y[std::size_t(j)];
        // The example ends with 0.75 / 0.75 = 1 and (1.5 - 0.5 * 1) / 1 = 1.
        y[std::size_t(i)] = (y[std::size_t(i)] - sum) / at(i, i);
    }
    return y;
}

std::optional<std::vector<double>> BandMatrix::luSolve(std::vector<double> b,
                                                       bool alreadyDecomposed)
{
    if (!fits(b))
        return std::nullopt;
    // Pass true for further right-hand sides on the same matrix; otherwise the factors would be
    // factorised again as if they were A. The size check above runs first, so a wrong b leaves the
    // matrix untouched.
    if (!alreadyDecomposed && !luDecompose())
        return std::nullopt;
    std::optional<std::vector<double>> y = lSolve(std::move(b));
    if (!y)
        return std::nullopt;
    return rSolve(std::move(*y));
}

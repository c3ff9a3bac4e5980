#pragma once

#include <optional>
#include <vector>

// A square matrix stored by its diagonals, with an LU solver that does not
// pivot: enough for the tridiagonal systems of the cubic spline, in storage
// and time linear in the dimension.
class BandMatrix
{
public:
    BandMatrix() = default;
    // An all-zero dim x dim matrix with n_u upper and n_l lower diagonals.
    BandMatrix(int dim, int n_u, int n_l);

    // Refused (false, matrix unchanged) unless dim > 0, n_u >= 0 and n_l >= 0.
    bool resize(int dim, int n_u, int n_l);
    int dim() const { return m_dim; }
    int num_upper() const { return int(m_upper.size()) - 1; }
    int num_lower() const { return int(m_lower.size()) - 1; }

    // A(i, j) inside the band. An address outside the matrix or the band is
    // refused with a debug line and gives a scratch cell instead. Inline:
    // the spline's solve goes through here for every entry.
    double& at(int i, int j)
    {
        const double* c = cell(i, j);
        return c ? *const_cast<double*>(c) : scratch();
    }
    double at(int i, int j) const
    {
        const double* c = cell(i, j);
        return c ? *c : 0.0;
    }
    // The row scaling that the decomposition keeps: 1 / A(i, i) before it.
    double& savedDiag(int i)
    {
        const double* c = diagCell(i);
        return c ? *const_cast<double*>(c) : scratch();
    }
    double savedDiag(int i) const
    {
        const double* c = diagCell(i);
        return c ? *c : 0.0;
    }

    // Factorises in place; false on a zero pivot (the matrix is then unusable).
    bool luDecompose();
    // Forward substitution L y = S b on a factorised matrix; nothing when b
    // has the wrong size. Taken by value and worked in place, so a caller
    // that moves its vector in allocates nothing.
    std::optional<std::vector<double>> lSolve(std::vector<double> b) const;
    // Back substitution R x = y on a factorised matrix, in place likewise.
    std::optional<std::vector<double>> rSolve(std::vector<double> y) const;
    // Solves A x = b, factorising first unless that was done already.
    std::optional<std::vector<double>> luSolve(std::vector<double> b,
                                               bool alreadyDecomposed = false);

    // The text of the last refused check, for debug output.
    const char* lastError() const { return m_lastError; }

private:
    bool inMatrix(int i) const { return unsigned(i) < unsigned(m_dim); }
    // The storage of A(i, j), or null (after naming the failed check).
    const double* cell(int i, int j) const
    {
        const int k = j - i;
        if (inMatrix(i) && inMatrix(j) && k <= num_upper() && -k <= num_lower())
            return k >= 0 ? &m_upper[std::size_t(k)][std::size_t(i)]
                          : &m_lower[std::size_t(-k)][std::size_t(i)];
        refuseCell(i, j);
        return nullptr;
    }
    const double* diagCell(int i) const
    {
        if (inMatrix(i))
            return &m_lower[0][std::size_t(i)];
        refuse("(i>=0) && (i<dim())");
        return nullptr;
    }
    void refuseCell(int i, int j) const;
    // Whether a right-hand side has dim() entries (refused otherwise).
    bool fits(const std::vector<double>& v) const;
    double& scratch()
    {
        m_scratch = 0.0;
        return m_scratch;
    }
    void refuse(const char* check) const;

    // Row k of m_upper holds A(i, i+k) at index i; row k >= 1 of m_lower
    // holds A(i, i-k) at index i, row 0 the saved diagonal.
    std::vector<std::vector<double>> m_upper;
    std::vector<std::vector<double>> m_lower;
    int m_dim = 0;
    double m_scratch = 0.0;
    mutable const char* m_lastError = "";
};

#pragma once

#include <QVector>
#include <cmath>

#include "numerics/numericpoint.h"

// The score of a candidate pattern against an arrow's trait points:
// c - 0.5 * D, where c is the Pearson correlation of the plain values and D
// the mean absolute difference of the values about their own means, taken
// on log10 of a side's values where that side is logarithmic (the
// definitions of SMath::getCorrelation and SMath::getDifference).
//
// A pattern search scores a window at every point of a resampled curve, so
// the trait side is centred once here, the candidate's values are read in
// place, and every sum is split over four accumulators. That changes the
// rounding, not the result: scores agree with the SMath helpers to about
// 1e-15, and equal windows still get bit-equal scores.
class TraitScorer
{
public:
    // traitLog: compare log10 of the trait values in the difference.
    TraitScorer(const NumericPoints& traits, bool traitLog)
    {
        const int n = traits.size();
        m_plain.resize(n);
        m_compared.resize(n);
        for (int i = 0; i < n; ++i) {
            m_plain[i] = traits[i].value;
            m_compared[i] = traitLog ? std::log10(traits[i].value) : traits[i].value;
        }
        centre(m_plain);
        centre(m_compared);
        m_sumSquares = 0.0;
        for (double v : m_plain)
            m_sumSquares += v * v;
        m_sqrtSumSquares = std::sqrt(m_sumSquares);
    }

    int count() const { return m_plain.size(); }

    // plain: the candidate's n values; compared: the same values as the
    // difference sees them (log10 for a logarithmic candidate; may be
    // `plain` itself). n must equal count().
    double score(const double* plain, const double* compared) const
    {
        double result = 0.0;
        scoreWindow(compared, nullptr, [plain] { return plain; }, &result);
        return result;
    }

    // The same, but gives up (false) as soon as the window cannot score
    // above `best`: the correlation is at most 1 and the difference only
    // grows as it is summed. The plain values are asked for (plain(), giving
    // their pointer) only then. A window it does score gets the very number
    // score() gives.
    template <class Plain>
    bool scoreAbove(const double* compared, double best, Plain plain, double* result) const
    {
        return scoreWindow(compared, &best, plain, result);
    }

private:
    template <class Plain>
    bool scoreWindow(const double* compared, const double* best, Plain plainValues,
                     double* result) const
    {
        const int n = m_plain.size();
        const double meanCompared = mean(compared, n);
        const double* a = m_plain.constData();
        const double* aCompared = m_compared.constData();
        // Rounding may carry a correlation an ulp past 1.
        const double ceiling = 1.0 + 1e-12;
        double diff[4] = {0, 0, 0, 0};
        int i = 0;
        for (; i + 4 <= n; i += 4) {
            for (int j = 0; j < 4; ++j)
                diff[j] += std::abs(aCompared[i + j] - (compared[i + j] - meanCompared));
            if (best && ceiling - 0.5 * (((diff[0] + diff[1]) + (diff[2] + diff[3])) / n) <= *best)
                return false;
        }
        for (; i < n; ++i)
            diff[0] += std::abs(aCompared[i] - (compared[i] - meanCompared));
        const double* plain = plainValues();
        const double meanPlain = plain == compared ? meanCompared : mean(plain, n);
        double cov[4] = {0, 0, 0, 0};
        double sbb[4] = {0, 0, 0, 0};
        i = 0;
        for (; i + 4 <= n; i += 4) {
            for (int j = 0; j < 4; ++j) {
                const double b = plain[i + j] - meanPlain;
                cov[j] += a[i + j] * b;
                sbb[j] += b * b;
            }
        }
        for (; i < n; ++i) {
            const double b = plain[i] - meanPlain;
            cov[0] += a[i] * b;
            sbb[0] += b * b;
        }
        const double c = ((cov[0] + cov[1]) + (cov[2] + cov[3])) /
                         (std::sqrt((sbb[0] + sbb[1]) + (sbb[2] + sbb[3])) * m_sqrtSumSquares);
        const double d = ((diff[0] + diff[1]) + (diff[2] + diff[3])) / n;
        *result = c - 0.5 * d;
        return true;
    }

    static double mean(const double* values, int n)
    {
        double sum[4] = {0, 0, 0, 0};
        int i = 0;
        for (; i + 4 <= n; i += 4)
            for (int j = 0; j < 4; ++j)
                sum[j] += values[i + j];
        for (; i < n; ++i)
            sum[0] += values[i];
        return ((sum[0] + sum[1]) + (sum[2] + sum[3])) / n;
    }

    static void centre(QVector<double>& values)
    {
        if (values.isEmpty())
            return;
        const double m = mean(values.constData(), values.size());
        for (double& v : values)
            v -= m;
    }

    QVector<double> m_plain;    // trait values about their mean
    QVector<double> m_compared; // the same on the difference's scale
    double m_sumSquares = 0.0;
    double m_sqrtSumSquares = 0.0;
};

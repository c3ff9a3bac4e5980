#pragma once

#include <QVector>
#include <cstdint>

// The one source of random draws. Formulas written for draws of 0..32767
// (dividing by 32767) get them from draw(); tests script the draws.
class RandomSource
{
public:
    static constexpr int maxDraw = 32767;

    static RandomSource& instance();

    void seed(std::uint32_t value);
    void seedFromTime();
    // The next draw, 0..maxDraw. Scripted draws come first, in order.
    int draw();
    // A draw in 0..n-1 (n > 0).
    int bounded(int n);

    void script(const QVector<int>& draws);
    void clearScript();

private:
    std::uint32_t m_state = 1;
    QVector<int> m_scripted;
};

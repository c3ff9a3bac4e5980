/*
 * Gives repeatable draws from one shared 32-bit state; scripted draws are used up first and leave
 * that state untouched.
 */
#include "platform/randomsource.h"

#include <ctime>

RandomSource& RandomSource::instance()
{
    static RandomSource source;
    return source;
}

void RandomSource::seed(std::uint32_t value)
{
    m_state = value;
}

void RandomSource::seedFromTime()
{
    seed(static_cast<std::uint32_t>(std::time(nullptr)));
}

int RandomSource::draw()
{
    if (!m_scripted.isEmpty())
        return qBound(0, m_scripted.takeFirst(), maxDraw);
    // The classic linear congruential generator with 15-bit draws.
    m_state = m_state * 214013u + 2531011u;
    // From state 1 the next state is 2745024, and its bits 16 to 30 give 41.
    return static_cast<int>((m_state >> 16) & 0x7fffu);
}

int RandomSource::bounded(int n)
{
    if (n <= 0)
        return 0;
    // However large n is, the result never exceeds maxDraw.
    return draw() % n;
}

void RandomSource::script(const QVector<int>& draws)
{
    m_scripted = draws;
}

void RandomSource::clearScript()
{
    m_scripted.clear();
}

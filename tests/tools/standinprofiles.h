#pragma once

// Depth profiles as the stand-in service receives them, for its tests and
// benchmarks: a layer stack whose levels span a chosen number of decades on a
// log axis, sampled every half nanometre, and the same stack moved by a
// known shift.
#include <QString>
#include <QVector>
#include <cmath>
#include <limits>

#include "service/servicerequestreader.h"

namespace StandinProfiles {

// A stack of layers 30 to 70 nm thick near 1e21 (log10 levels within 0.6 of
// 21, with 3 nm flanks and a fixed ripple) over a substrate reached at 70 %
// of `depth`, where the profile falls by `decades` decades, seen at key
// k + shift: the layers' steps are a small part of the profile's span. Its
// values are `factor` times those levels (two measurements of one sample
// differ by a constant factor), and beyond the sample's depth `countedTo`
// the instrument counts nothing: the values there are 0.
inline ServiceRequestReader::Curve
layerStack(const QString& name, double decades, double shift, double depth = 1000.0,
           double step = 0.5, double factor = 1.0,
           double countedTo = std::numeric_limits<double>::infinity())
{
    // A fixed sequence of layers: the same stack for every curve.
    QVector<double> edges{0};
    QVector<double> levels;
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) & 0xffff) / 65535.0;
    };
    while (edges.last() < depth + 200) {
        edges.append(edges.last() + 30 + 40 * next());
        levels.append(21 - 0.6 * next());
    }
    ServiceRequestReader::Curve c;
    c.name = name;
    c.isInLogAxis = true;
    const int points = int(depth / step) + 1;
    c.keys.resize(points);
    c.values.resize(points);
    for (int i = 0; i < points; ++i) {
        const double key = i * step;
        const double x = key + shift;
        double level = levels.first();
        for (int l = 1; l < levels.size(); ++l)
            level += (levels[l] - levels[l - 1]) * 0.5 * (1 + std::tanh((x - edges[l]) / 1.5));
        level -= decades * 0.5 * (1 + std::tanh((x - 0.7 * depth) / 10));
        level += 0.02 * std::sin(x * 1.7) + 0.01 * std::sin(x * 5.3);
        c.keys[i] = key;
        c.values[i] = x > countedTo ? 0.0 : factor * std::pow(10.0, level);
    }
    return c;
}

} // namespace StandinProfiles

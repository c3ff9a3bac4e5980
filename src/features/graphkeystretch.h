#pragma once

#include <QDebug>
#include <QVector>
#include <algorithm>
#include <cmath>

#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"

// Moves a curve's keys through an order-keeping stretch: mapAscending(keys)
// rewrites ascending keys in place, each key on its own, so the curve is
// mapped a block of keys at a time. Refused, leaving the curve as it was,
// when a key that was a number would not be one after. The keys are written
// back in place unless rounding has made two of them meet. `block` is
// scratch room of a few thousand keys, reused from curve to curve: the keys
// are mapped once to check them and once more as they are written, rather
// than kept whole beside the curve.
template <typename MapAscending>
bool stretchGraphKeys(QCPGraph* curve, MapAscending mapAscending, QVector<double>& block)
{
    constexpr int blockSize = 4096;
    QCPGraphDataContainer& data = *curve->data();
    const int n = data.size();
    if (n == 0)
        return true;
    // Calls use(first, count) with block holding the mapped keys of points
    // [first, first + count), in order.
    const auto mapBlocks = [&](const QCPGraphData* points, auto use) {
        for (int first = 0; first < n; first += blockSize) {
            const int count = std::min(blockSize, n - first);
            block.resize(count);
            for (int i = 0; i < count; ++i)
                block[i] = points[first + i].key;
            mapAscending(block);
            if (!use(first, count))
                return false;
        }
        return true;
    };
    bool increasing = true;
    double previous = 0;
    const QCPGraphData* points = &*data.constBegin();
    const bool finite = mapBlocks(points, [&](int first, int count) {
        for (int i = 0; i < count; ++i) {
            if (std::isfinite(points[first + i].key) && !std::isfinite(block[i]))
                return false;
            if (first + i > 0 && !(previous < block[i]))
                increasing = false;
            previous = block[i];
        }
        return true;
    });
    if (!finite) {
        qCDebug(lcTrace) << "stretch refused, it would leave keys that are no numbers:"
                         << curve->name();
        return false;
    }
    if (increasing) {
        // Points an undo snapshot shares get their own first, in one copy.
        QCPGraphData* write = &*data.begin();
        mapBlocks(write, [&](int first, int count) {
            for (int i = 0; i < count; ++i)
                write[first + i].key = block[i];
            return true;
        });
        return true;
    }
    QVector<QCPGraphData> moved(data.constBegin(), data.constEnd());
    QCPGraphData* out = moved.data();
    mapBlocks(points, [&](int first, int count) {
        for (int i = 0; i < count; ++i)
            out[first + i].key = block[i];
        return true;
    });
    setGraphPoints(curve, std::move(moved));
    return true;
}

#pragma once

#include <QDebug>
#include <QVector>
#include <cmath>

#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

// Moves a curve's keys through an order-keeping stretch: mapAscending(keys)
// rewrites the curve's ascending keys in place. Refused, leaving the curve as
// it was, when a key that was a number would not be one after. The keys are
// written back in place unless rounding has made two of them meet; `keys` is
// scratch room, reused from curve to curve.
template <typename MapAscending>
bool stretchGraphKeys(QCPGraph* curve, MapAscending mapAscending, QVector<double>& keys)
{
    QCPGraphDataContainer& data = *curve->data();
    const int n = data.size();
    if (n == 0)
        return true;
    keys.resize(n);
    const auto points = data.constBegin();
    for (int i = 0; i < n; ++i)
        keys[i] = points[i].key;
    mapAscending(keys);
    bool increasing = true;
    for (int i = 0; i < n; ++i) {
        if (std::isfinite(points[i].key) && !std::isfinite(keys[i])) {
            qCDebug(lcTrace) << "stretch refused, it would leave keys that are no numbers:" << curve->name();
            return false;
        }
        if (i > 0 && !(keys[i - 1] < keys[i]))
            increasing = false;
    }
    if (increasing) {
        auto write = data.begin();
        for (int i = 0; i < n; ++i)
            write[i].key = keys[i];
        return true;
    }
    QVector<QCPGraphData> moved(n);
    for (int i = 0; i < n; ++i)
        moved[i] = QCPGraphData(keys[i], points[i].value);
    setGraphPoints(curve, std::move(moved));
    return true;
}

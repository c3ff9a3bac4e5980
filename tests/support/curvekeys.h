#pragma once

// A curve's keys as one text ('g', 10 digits, a space between), for
// comparing where a split or a merge put the points.
#include <QStringList>

#include "plot/chartwidget.h"

inline QString keyText(const QCPGraph* graph)
{
    QStringList keys;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        keys << QString::number(it->key, 'g', 10);
    return keys.join(QLatin1Char(' '));
}

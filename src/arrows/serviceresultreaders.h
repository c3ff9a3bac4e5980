#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>

#include "arrows/arrowlist.h"

class ArrowData;

// How the rework windows read the service results kept by the main window:
// the service arrows of one measurement, and the Y-axis items of one curve
// as the flat list of end keys, vertical factors and creators.
class ServiceResultReaders
{
public:
    // The arrows of the list that start on a curve of the dash id, of the
    // creator ("" = every creator), in list order.
    static QList<ArrowData*> arrowsStartingOn(const ArrowList& total, const QString& dashId,
                                              const QString& creator);

    // For the items that start on the curve, are of the creator ("" =
    // every creator) and whose two curves are on the chart, in list order:
    // their end keys, then their factors (start value / end value on a
    // logarithmic value axis, start value - end value on a linear one),
    // then their creators.
    static QVariantList yaxisData(const ArrowList& items, const QString& curveName,
                                  const QString& creator,
                                  const std::function<bool(const QString&)>& onChart,
                                  bool logValueAxis);
    // The three thirds of such a list: the end keys (none for a list of two
    // values or fewer), the factors and the creators.
    static QList<double> endKeysOf(const QVariantList& data);
    static QList<double> factorsOf(const QVariantList& data);
    static QList<QString> creatorsOf(const QVariantList& data);
};

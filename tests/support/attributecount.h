#pragma once

#include <optional>

#include "chart/curveattributestore.h"

// The graphs whose record holds the attribute, as the number of entries of a
// map keyed by graph used to count them.
template <typename T>
int graphsWith(const CurveAttributeStore* store, std::optional<T> CurveAttributes::*attribute)
{
    int count = 0;
    for (QCPGraph* graph : store->graphs())
        if (const CurveAttributes* record = store->find(graph); record && (record->*attribute))
            ++count;
    return count;
}

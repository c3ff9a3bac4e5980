#pragma once

#include <QColor>
#include <QString>
#include <optional>

// What the program keeps of one curve beside its points and its pens: the
// colours its pens are rebuilt from, its y unit, its protection, the marker
// it shows when markers are on, and the metrics recorded when it was opened
// (what magnification is measured against). An attribute never set is
// empty, which is not the same as a default value: the writers leave an
// empty colour out, and an unprotected curve may carry no flag at all.
//
// The group a curve belongs to is not here: groups belong to curve names
// (see CurveAttributeStore).
struct CurveAttributes
{
    std::optional<QColor> color;
    std::optional<QColor> highlightColor;
    std::optional<QString> yUnit;
    std::optional<bool> isProtected;
    std::optional<int> markerShape;
    std::optional<int> markerSize;
    std::optional<double> length;
    std::optional<double> height;
    std::optional<double> dotDistance;

    bool operator==(const CurveAttributes& other) const
    {
        return color == other.color && highlightColor == other.highlightColor &&
               yUnit == other.yUnit && isProtected == other.isProtected &&
               markerShape == other.markerShape && markerSize == other.markerSize &&
               length == other.length && height == other.height && dotDistance == other.dotDistance;
    }
    bool operator!=(const CurveAttributes& other) const { return !(*this == other); }
};

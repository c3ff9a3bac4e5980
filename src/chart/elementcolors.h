#pragma once

#include <QColor>
#include <QMap>
#include <QString>

// Fixed colours for the curves of known elements and isotopes, so that
// silicon or arsenic look the same in every workbook opened; any other name
// gets a random colour from a bounded palette.
class CustomElementColor
{
public:
    CustomElementColor();

    // The preset whose name equals curveName whole and case-sensitively,
    // otherwise a random colour with every channel between 0 and 200.
    QColor getColor(QString curveName) const;

    QMap<QString, QColor> elementColorMap;
};

/*
 * Fills a name-to-colour map in the constructor and answers look-ups from it. A name that misses
 * is logged to the trace channel and gets a colour from CurveColors instead. That colour is not
 * stored, so asking twice for the same unknown name can give two different colours.
 */
#include "chart/elementcolors.h"

#include <QDebug>

#include "chart/curvecolors.h"
#include "platform/randomsource.h"
#include "platform/debugchannel.h"

CustomElementColor::CustomElementColor()
{
    // Runs for each object constructed, so a second CustomElementColor seeds the shared source
    // again.
    RandomSource::instance().seedFromTime();
    // An isotope shares its element's colour.
    const struct
    {
        const char* name;
        int r, g, b;
    } presets[] = {
        {"H", 0, 0, 0},         {"Be", 255, 128, 128},  {"C", 255, 0, 255},
        {"O", 0, 0, 255},       {"14N", 255, 153, 0},   {"N", 255, 153, 0},
        {"28Si", 128, 0, 0},    {"Si", 128, 0, 0},      {"S", 255, 153, 204},
        {"Zn", 204, 153, 255},  {"24Mg", 255, 102, 0},  {"Mg", 255, 102, 0},
        {"Al", 0, 128, 128},    {"27Al", 0, 128, 128},  {"P", 255, 153, 0},
        {"Fe", 128, 0, 128},    {"Ga", 153, 204, 0},    {"69Ga", 153, 204, 0},
        {"75As", 128, 0, 128},  {"As", 128, 0, 128},    {"In", 51, 204, 204},
        {"115In", 51, 204, 204}, {"Te", 255, 0, 0},     {"Na", 0, 170, 127},
        {"K", 0, 170, 255},     {"Ca", 255, 85, 127},
    };
    for (const auto& preset : presets)
        elementColorMap.insert(QString::fromLatin1(preset.name),
                               QColor(preset.r, preset.g, preset.b, 255));
}

QColor CustomElementColor::getColor(QString curveName) const
{
    // Only the whole key matches: "28Si" and "Si" are found because both are listed, while "29Si"
    // goes to the random colour.
    const auto preset = elementColorMap.constFind(curveName);
    if (preset != elementColorMap.constEnd())
        return *preset;

    qCDebug(lcTrace) << "in QColor CustomElementColor::getColor(QString curveName)";
    qCDebug(lcTrace) << "There is no preset color for: " << curveName;
    return CurveColors::randomCurveColor();
}

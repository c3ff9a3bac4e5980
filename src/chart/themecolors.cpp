/*
 * Builds a theme's colour table from rows that pair a member pointer with a dark and a light
 * value. The other colour helper, adjusted, takes its lightness from that same table, so a theme
 * name is checked in one place. An unknown name yields no table, and adjusted then hands its
 * colour back.
 */
#include "chart/themecolors.h"

#include <QLinearGradient>

namespace {
// One colour of the table and its value in each theme.
struct ThemeEntry
{
    // A pointer to member, so one loop can fill whichever field the row names.
    QColor ThemeColors::*field;
    QColor dark;
    QColor light;
};
} // namespace

std::optional<ThemeColors> ThemeColors::of(const QString& theme)
{
    const bool dark = theme == QLatin1String("dark");
    if (!dark && theme != QLatin1String("light"))
        return std::nullopt;

    const QColor qtGray(160, 160, 164);
    const QColor qtLightGray(192, 192, 192);
    // A colour field with neither a row here nor an assignment after the loop would stay an
    // invalid default QColor.
    const ThemeEntry entries[] = {
        // colour, its dark value, its light value
        {&ThemeColors::defaultText, Qt::white, Qt::black},
        {&ThemeColors::otherDefaultText, Qt::black, Qt::white},
        {&ThemeColors::axis, qtLightGray, Qt::black},
        {&ThemeColors::selection, QColor(255, 189, 46), QColor(0, 0, 255)},
        {&ThemeColors::grid, QColor(140, 140, 140), qtGray},
        {&ThemeColors::subGrid, QColor(80, 80, 80), qtGray},
        {&ThemeColors::backgroundGradientTop, QColor(46, 47, 48), Qt::white},
        {&ThemeColors::legendBorder, qtLightGray, Qt::black},
        {&ThemeColors::window, qtGray, QColor(240, 240, 240)},
        {&ThemeColors::selectedCurvesHighLight, QColor(255, 0, 255), QColor(255, 100, 0)},
        {&ThemeColors::legendClickedCurveHighLight, QColor(255, 189, 46), QColor(0, 0, 255)},
        {&ThemeColors::protectedCurve, QColor(255, 95, 86), QColor(130, 50, 50)},
        {&ThemeColors::hiddenCurve, QColor(96, 125, 139), QColor(208, 208, 225)},
        {&ThemeColors::y2LegendText, QColor(0, 180, 0), QColor(0, 120, 0)},
        {&ThemeColors::otherY2LegendText, QColor(0, 120, 0), QColor(0, 180, 0)},
        {&ThemeColors::logo, QColor(75, 198, 255), QColor(0, 38, 104)},
    };

    ThemeColors t;
    t.name = theme;
    for (const ThemeEntry& e : entries)
        t.*e.field = dark ? e.dark : e.light;
    t.lightness = dark ? 150 : 100;
    // These copies must follow the loop that sets the top colour; equal ends make the background
    // flat.
    t.backgroundGradientBottom = t.backgroundGradientTop;
    t.axisRectBottom = t.backgroundGradientTop;
    return t;
}

QColor ThemeColors::adjusted(const QColor& color, const QString& theme)
{
    const std::optional<ThemeColors> t = of(theme);
    if (!t)
        return color;
    // Greys have hue -1, which fromHsl accepts, and saturation 0: black becomes (150, 150, 150) in
    // the dark theme.
    return QColor::fromHsl(color.hslHue(), color.hslSaturation(), t->lightness, 255).toRgb();
}

QBrush ThemeColors::verticalGradient(const QColor& top, const QColor& bottom)
{
    // Past y = 350 the default pad spread continues the bottom colour.
    QLinearGradient gradient(0, 0, 0, 350);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return QBrush(gradient);
}

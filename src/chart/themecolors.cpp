#include "chart/themecolors.h"

std::optional<ThemeColors> ThemeColors::of(const QString& theme)
{
    const QColor qtGray(160, 160, 164);
    const QColor qtLightGray(192, 192, 192);
    ThemeColors t;
    t.name = theme;
    if (theme == QLatin1String("dark")) {
        t.defaultText = Qt::white;
        t.otherDefaultText = Qt::black;
        t.axis = qtLightGray;
        t.selection = QColor(255, 189, 46);
        t.grid = QColor(140, 140, 140);
        t.subGrid = QColor(80, 80, 80);
        t.backgroundGradientTop = QColor(46, 47, 48);
        t.legendBorder = qtLightGray;
        t.window = qtGray;
        t.selectedCurvesHighLight = QColor(255, 0, 255);
        t.legendClickedCurveHighLight = QColor(255, 189, 46);
        t.protectedCurve = QColor(255, 95, 86);
        t.hiddenCurve = QColor(96, 125, 139);
        t.y2LegendText = QColor(0, 180, 0);
        t.otherY2LegendText = QColor(0, 120, 0);
        t.logo = QColor(75, 198, 255);
        t.lightness = 150;
    } else if (theme == QLatin1String("light")) {
        t.defaultText = Qt::black;
        t.otherDefaultText = Qt::white;
        t.axis = Qt::black;
        t.selection = QColor(0, 0, 255);
        t.grid = qtGray;
        t.subGrid = qtGray;
        t.backgroundGradientTop = Qt::white;
        t.legendBorder = Qt::black;
        t.window = QColor(240, 240, 240);
        t.selectedCurvesHighLight = QColor(255, 100, 0);
        t.legendClickedCurveHighLight = QColor(0, 0, 255);
        t.protectedCurve = QColor(130, 50, 50);
        t.hiddenCurve = QColor(208, 208, 225);
        t.y2LegendText = QColor(0, 120, 0);
        t.otherY2LegendText = QColor(0, 180, 0);
        t.logo = QColor(0, 38, 104);
        t.lightness = 100;
    } else {
        return std::nullopt;
    }
    t.backgroundGradientBottom = t.backgroundGradientTop;
    t.axisRectBottom = t.backgroundGradientTop;
    return t;
}

QColor ThemeColors::adjusted(const QColor& color, const QString& theme)
{
    const std::optional<ThemeColors> t = of(theme);
    if (!t)
        return color;
    return QColor::fromHsl(color.hslHue(), color.hslSaturation(), t->lightness, 255).toRgb();
}

#pragma once

#include <QBrush>
#include <QColor>
#include <QString>
#include <optional>

// The fixed colour table of one theme: what the theme pass gives the axes,
// grid, backgrounds, legend, marking colours and the logo watermark.
class ThemeColors
{
public:
    // The table of "light" or "dark" (exact case); nothing for another name.
    static std::optional<ThemeColors> of(const QString& theme);

    // A colour with its HSL hue and saturation kept, the theme's lightness
    // and full opacity; unchanged for a name that is no theme.
    static QColor adjusted(const QColor& color, const QString& theme);
    // The charts' backgrounds: top to bottom over the first 350 pixels.
    static QBrush verticalGradient(const QColor& top, const QColor& bottom);

    QString name;
    QColor defaultText;
    // The other theme's default text and Y2 text colour: legend texts of
    // these colours follow a theme switch.
    QColor otherDefaultText;
    QColor axis;
    QColor selection;
    QColor grid;
    QColor subGrid;
    QColor backgroundGradientTop;
    QColor backgroundGradientBottom;
    QColor axisRectBottom;
    QColor legendBorder;
    QColor window;
    QColor selectedCurvesHighLight;
    QColor legendClickedCurveHighLight;
    QColor protectedCurve;
    QColor hiddenCurve;
    QColor y2LegendText;
    QColor otherY2LegendText;
    QColor logo;
    int lightness = 100;
};

#pragma once

#include <QColor>
#include <QHash>
#include <QMap>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/usercharacter.h"

class ChartLookHost;
class CurveAttributeStore;
class CurveStore;
class CurveVisibility;
class QAction;
class QCPGraph;
class QCPItemPixmap;
class QPixmap;
class QWidget;
class ReferenceLineSet;
class TessalinePlot;
class ThemeColors;

// The widgets of the form that the look sets besides the chart: the window
// (its palette, the colour dialog's parent), the central widget the logo
// centres in, the theme's checkable action and the two magnification readouts.
struct LookControls
{
    QWidget* window = nullptr;
    QWidget* centralWidget = nullptr;
    QAction* darkTheme = nullptr;
    QWidget* readouts[2] = {};
};

// The window's look members that the file readers, the axes and other
// windows read by name; the look reads and writes them where they are.
struct LookMembers
{
    const QMap<QString, QColor>& colorStyles;
};

// The look's own values that the axes, the pointer and the tests read.
struct LookState
{
    // "light" or "dark"; the theme pass and the readers of saved themes set it.
    QString theme = QStringLiteral("light");
    QStringList lightThemeCurveColors;
    QStringList darkThemeCurveColors;
    // Marking colours; the theme pass sets them per theme.
    QColor selectedCurvesHighLight = QColor(0, 102, 255);
    QColor legendClickedCurveHighLight = QColor(255, 51, 153);
    QColor y2LegendText = QColor(0, 120, 0);
    // The watermark; one of the chart's own items, on "LogoLayer".
    QCPItemPixmap* logo = nullptr;
    // The selected pen of the legend-clicked curve.
    QPen highLight;
};

// The look of the chart: the light and dark themes and the one redraw that
// re-applies the current one, the logo watermark, the arrow colours of the
// theme, the colours and highlights of curves, their markers and pen widths.
class ChartLook
{
public:
    ChartLook(TessalinePlot* plot, const LookControls& controls, UserCharacter edition,
              CurveStore& curves, CurveAttributeStore& attributes, ReferenceLineSet& lines,
              CurveVisibility& visibility, LookMembers members,
              std::unique_ptr<ChartLookHost> host);
    ~ChartLook();
    ChartLook(const ChartLook&) = delete;
    ChartLook& operator=(const ChartLook&) = delete;

    const LookState& state() const { return s; }
    LookState& state() { return s; }

    // --- Theme and redraw ---
    void fillCurveColorLists();
    void placeLogo();
    // The one redraw: re-applies the current theme, then a queued replot.
    void replot();
    void renew_ui_theme();
    // "light" or "dark" (exact case); other names do nothing.
    void switch_UI_theme(const QString& theme);
    void setDarkTheme(bool on);
    void switch_UI_theme_checkableMenu(const QString& theme);
    QString get_ui_theme() const;
    bool isUIDarkTheme() const;
    QColor getPanelBackgroundColor() const;
    QColor switch_colorBy_uiTheme(const QColor& inputColor) const;
    QColor generateColorBy_uiTheme(int colorCandidateCount) const;
    void changeLogoColor(QPixmap* logoPixmap, const QColor& color);
    void reLocateLogo();
    void layerChanged();
    QColor get_arrowColor_dependOnCurrentTheme() const;
    QColor get_arrowSelectedColor_dependOnCurrentTheme() const;
    QColor get_arrowColorTransparent_dependOnCurrentTheme() const;
    QPen get_arrowPen_dependOnCurrenTheme() const;
    QPen get_arrowPenTransparent_dependOnCurrenTheme() const;
    // The top colour of both background gradients and the bottom colour of
    // the chart's; invalid until the first theme pass.
    QColor backgroundGradientTop() const { return m_backgroundGradientTop; }
    QColor backgroundGradientBottom() const { return m_backgroundGradientBottom; }

    // --- Legend colours chosen by the user ---
    void setLegendBackgroundColor(const QColor& color);
    void setLegendBorderColor(const QColor& color);

    // --- Curve colours and highlights ---
    void setColorOperation(QCPGraph* graph, const QColor& color);
    void setColor(QCPGraph* curve, const QColor& color);
    void setHighLightColor(QCPGraph* curve, const QColor& color);
    QColor showColorDialog(const QColor& inputColor);
    QColor showColorDialog();
    void setLegendClickedCurveColor();
    void setCurveColor();
    void setGradientLayer(QList<QCPGraph*>* curveSeries, QColor color);
    void setSerialCurveSameColor(const QString& namePattern, const QColor& color);
    void apply_colorStyle();
    void setHighLightColor(const QColor& color);
    void setSelectedHighLightColor(const QColor& color);
    void legendClickedGraph_StandOut();
    void setHighLightColor();
    void setSelectedHighLightColor();
    void setAllHighLightColor();

    // --- Markers and pen width ---
    // The recorded shape and size survive a bare curve, so markers come back
    // as they were.
    void setWidth(QCPGraph* curve, int width);
    void setCurvePenWidth(QCPGraph* curve, int w);
    void setPenWidth(int w);
    void setSelectedPenWidth(int w);
    void setBareOperation(QCPGraph* curve);
    void setCurve_scatterStyle(QCPGraph* curve, int scatterShapeID);
    void setScatterShapeOperation(QCPGraph* graph);
    void setMarkerSizeOperation(QCPGraph* curve);
    void setMarkerShapeOperation(QCPGraph* curve);
    void setLegendClickedCurveBare();
    void setLegendClickedCurveScatterShape();
    void setCurveScatterShape();
    void setLegendClickedCurveMarkerSize();
    void setCurveMarkerSize();
    void setLegendClickedCurveMarkerShape();
    void setCurveMarkerShape();
    void setCurveBare(QList<QCPGraph*> graphList);
    void toggleMarker();

private:
    // The theme's pass; allLines: every reference line takes the theme's
    // pens, else only the lines made or recoloured since the last pass.
    void applyTheme(const QString& theme, bool allLines);
    void applyThemeToLegend(const ThemeColors& theme);
    void applyThemeToGraphs(const ThemeColors& theme, bool allLines);
    void applyLogoColor(const QColor& color);
    // A per-curve marker operation on each selected curve after its undo
    // note, then a chart redraw.
    void runOnSelectedCurves(const QString& action, void (ChartLook::*operation)(QCPGraph*));

    TessalinePlot* m_plot;
    LookControls m_controls;
    UserCharacter m_edition;
    CurveStore& m_curves;
    CurveAttributeStore& m_attributes;
    ReferenceLineSet& m_lines;
    CurveVisibility& m_visibility;
    LookMembers m;
    LookState s;
    std::unique_ptr<ChartLookHost> m_host;

    QColor m_backgroundGradientTop;
    QColor m_backgroundGradientBottom;
    QColor m_legendBorderTheme;
    // The legend colours chosen by the user; this value stands for the theme's.
    QColor m_legendBackground = QColor(10, 10, 10);
    QColor m_legendBorder = QColor(10, 10, 10);
    QColor m_arrowLight = QColor(255, 0, 0);
    QColor m_arrowTransparentLight = QColor(255, 0, 0, 50);
    QColor m_arrowDark = QColor(255, 255, 0);
    QColor m_arrowTransparentDark = QColor(255, 255, 0, 80);
    // The cropped logo picture, recoloured once per colour.
    QHash<QRgb, QPixmap> m_logoPixmaps;
    QColor m_logoColor;
    // Flipped by the marker key K; the first press shows the recorded markers.
    bool m_markerShown = false;
};

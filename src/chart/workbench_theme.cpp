// The light and dark themes, the redraw that re-applies the current theme,
// and the faint logo watermark in the middle of the chart.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QLCDNumber>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "arrows/arrowstore.h"
#include "interaction/referencelineset.h"
#include "chart/curvecolors.h"
#include "chart/logotint.h"
#include "chart/themecolors.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
const QString logoResource = QStringLiteral(":/Logos/Norquil-5.png");
// Tints the logo from its placing until a theme brings its own logo colour.
const QColor constructionLogoColor(0, 38, 104);
// The legend colours chosen by the user hold this value while the theme's apply.
const QColor themeLegendColorMark(10, 10, 10);

// Sets a palette role in every colour group; the palette is left alone
// when it already carries the colour, so a redraw sends no palette events.
void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    bool same = true;
    // One differing group is enough for a change, and the change then covers all three.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        same = same && palette.brush(group, role) == QBrush(color);
    if (same)
        return;
    palette.setBrush(QPalette::All, role, QBrush(color));
    widget->setPalette(palette);
}

// The fade runs from y = 0 to y = 350 whatever the size of the area: y = 175 is halfway between
// the colours, and below 350 the bottom colour simply continues.
QBrush verticalGradient(const QColor& top, const QColor& bottom)
{
    QLinearGradient gradient(0, 0, 0, 350);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    return QBrush(gradient);
}
} // namespace

// --- Constructor steps ---

void VorlixWorkbench::fillCurveColorLists()
{
    // Both lists have to be filled before generateColorBy_uiTheme picks a curve colour from them.
    lightThemeCurveColors = CurveColors::lightThemeCandidates();
    darkThemeCurveColors = CurveColors::darkThemeCandidates();
}

void VorlixWorkbench::placeLogo()
{
    TessalinePlot* plot = ui->customPlot;
    // The layer lies below "main", so curves are drawn over the logo. It must exist before
    // setLayer looks it up by name.
    plot->addLayer(QStringLiteral("LogoLayer"), plot->layer(QStringLiteral("main")),
                   QCustomPlot::limBelow);
    logoItem = new QCPItemPixmap(plot);
    // The program's own item: item walks and removals never meet it.
    plot->addOwnItem(logoItem);
    logoItem->setSelectable(false);
    logoItem->setLayer(QStringLiteral("LogoLayer"));
    logoItem->topLeft->setType(QCPItemPosition::ptAxisRectRatio);
    // Ratios of the axis rect: in one of 800 by 400 pixels the corner lies 71.2 from its left and
    // 100 from its top. reLocateLogo replaces them once the window has a size.
    logoItem->topLeft->setCoords(0.089, 0.25);
    applyLogoColor(constructionLogoColor);
}

// --- Redraw ---

void VorlixWorkbench::replot()
{
    TessalinePlot* plot = ui->customPlot;
    // A reader redraws once, when it is done.
    if (plot->redrawsHeld()) {
        plot->noteRedrawDue();
        return;
    }
    // Between theme changes the theme's line pens go to new lines only.
    applyTheme(uiTheme, referenceLines()->dressedTheme() != uiTheme);
    // applyTheme asks for no redraw when it does not know the theme, so the request is made here
    // as well. Queued requests merge, and asking twice still draws once.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::renew_ui_theme()
{
    // Goes through switch_UI_theme so that all reference lines are dressed again, which a plain
    // replot skips when the theme has not changed.
    switch_UI_theme(uiTheme);
}

// --- Theme ---

void VorlixWorkbench::switch_UI_theme(QString theme)
{
    applyTheme(theme, true);
}

// Gives the theme's colours to the axes, the logo, the legend, the curves, the arrows and the
// window. The arrow colours are looked up through uiTheme and not through the parameter, so
// uiTheme has to name the theme before this is called. allLines says whether existing reference
// lines are dressed too or only new ones.
void VorlixWorkbench::applyTheme(const QString& theme, bool allLines)
{
    const std::optional<ThemeColors> colors = ThemeColors::of(theme);
    // An unknown name changes nothing at all, not even part of the colours.
    if (!colors)
        return;
    const ThemeColors& t = *colors;
    TessalinePlot* plot = ui->customPlot;
    plot->countThemePass();

    const QPen axisPen(t.axis, 1);
    // The third value axis too, once made: in the dark theme it would stay black.
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->yAxis2, yAxis3}) {
        if (!axis)
            continue;
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setSubTickPen(axisPen);
        axis->setTickLabelColor(t.axis);
        axis->setLabelColor(t.axis);
    }
    const QPen selectedAxisPen(t.selection, 2);
    // Only the two main axes get the selected pens and the grid; the other value axes take just
    // the plain colours above.
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setSelectedBasePen(selectedAxisPen);
        axis->setSelectedTickPen(selectedAxisPen);
        axis->setSelectedSubTickPen(selectedAxisPen);
        axis->grid()->setPen(QPen(t.grid, 1, Qt::DotLine));
        axis->grid()->setSubGridPen(QPen(t.subGrid, 1, Qt::DotLine));
        axis->grid()->setZeroLinePen(Qt::NoPen);
    }

    applyLogoColor(t.logo);

    // These members must be set before applyThemeToLegend and applyThemeToGraphs, which read the
    // Y2 and protected text colours from them.
    selectedCurvesHighLightColor = t.selectedCurvesHighLight;
    legendClickedCurveHighLightColor = t.legendClickedCurveHighLight;
    protectedCurveColor = t.protectedCurve;
    hiddenCurveColor = t.hiddenCurve;
    y2LegendTextColor = t.y2LegendText;
    backgroundGradientTopColor = t.backgroundGradientTop;
    backgroundGradientBottomColor = t.backgroundGradientBottom;
    legendBorderThemeColor = t.legendBorder;

    plot->setBackground(verticalGradient(backgroundGradientTopColor, backgroundGradientBottomColor));
    plot->axisRect()->setBackground(verticalGradient(backgroundGradientTopColor, t.axisRectBottom));
    // A colour chosen by the user wins over the theme. Only while the member holds the mark (10,
    // 10, 10) does the legend follow the background's bottom colour; the border below works the
    // same way.
    plot->legend->setBrush(QBrush(legendBackgroundColor == themeLegendColorMark
                                      ? backgroundGradientBottomColor
                                      : legendBackgroundColor));
    plot->legend->setBorderPen(QPen(
        legendBorderColor == themeLegendColorMark ? legendBorderThemeColor : legendBorderColor, 1));

    applyThemeToLegend(t);
    applyThemeToGraphs(t, allLines);
    // The step's arrows take the theme's pens, then their creators' colours.
    ArrowList& arrowsOnChart = arrows()->singleActionArrowList;
    arrowsOnChart.setArrowColor(get_arrowPen_dependOnCurrenTheme().color(),
                                get_arrowPenTransparent_dependOnCurrenTheme().color());
    arrowsOnChart.setArrowColor_byCreatorColor();

    setPaletteColor(this, QPalette::Window, t.window);
    // A widget placed inside another paints its Window colour only with this flag on.
    if (!autoFillBackground())
        setAutoFillBackground(true);
    // The casts give the braced list a single element type, which the loop needs.
    for (QWidget* readout : {static_cast<QWidget*>(ui->magnifyXScaleNumber),
                             static_cast<QWidget*>(ui->magnifyYScaleNumber)})
        setPaletteColor(readout, QPalette::WindowText, t.axis);

    if (userCharacter == cCustomer && infoPointTracer) {
        // The same pen serves both states, so selecting the tracer does not change its look.
        const QPen tracerPen(backgroundGradientTopColor, 2);
        infoPointTracer->setPen(tracerPen);
        infoPointTracer->setSelectedPen(tracerPen);
    }

    plot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::applyThemeToLegend(const ThemeColors& t)
{
    QCPLegend* legend = ui->customPlot->legend;
    for (int i = 0; i < legend->itemCount(); ++i) {
        // A cell of the legend's grid may stand empty.
        QCPAbstractLegendItem* item = legend->item(i);
        if (!item)
            continue;
        // Only text that still carries the other theme's standard colour is changed. On a switch
        // from light to dark, an item in light's default text colour takes dark's, while one in
        // some third colour keeps it.
        if (item->textColor() == t.otherDefaultText)
            item->setTextColor(t.defaultText);
        if (item->textColor() == t.otherY2LegendText)
            item->setTextColor(y2LegendTextColor);
        item->setSelectedTextColor(t.selection);
    }
    legend->setSelectedIconBorderPen(QPen(t.selection, 1));
}

// Updates the legend texts of protected, Y2 and hidden curves and the pens of the reference lines.
// Pens of data curves are not set here directly.
void VorlixWorkbench::applyThemeToGraphs(const ThemeColors& t, bool allLines)
{
    TessalinePlot* plot = ui->customPlot;
    ReferenceLineSet* lines = referenceLines();
    // Built in one pass over the legend, so that each curve finds its item without another walk.
    // Empty cells and items of other kinds fail the cast and are left out.
    QHash<const QCPAbstractPlottable*, QCPAbstractLegendItem*> legendItems;
    for (int i = 0; i < plot->legend->itemCount(); ++i)
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot->legend->item(i)))
            legendItems.insert(item->plottable(), item);

    const int width = lines->referenceLinePenWidth;
    const auto dress = [&](QCPGraph* line) {
        // The split line, the anti-negative band and the red point keep
        // the pens they were made with.
        if (isPreSetReferenceLine(line->name()))
            return;
        // Starts from the line's present colour, so a line keeps its own colour as far as the
        // theme allows.
        const QColor color = ThemeColors::adjusted(line->pen().color(), t.name);
        line->setPen(QPen(color, width, Qt::DashLine));
        // A selected line differs by its solid stroke alone; colour and width stay the same.
        if (line->selectionDecorator())
            line->selectionDecorator()->setPen(QPen(color, width, Qt::SolidLine));
    };
    const QList<QCPGraph*> graphs = plotGraphs();
    for (QCPGraph* graph : graphs) {
        if (lines->isReferenceLineGraph(graph)) {
            if (allLines)
                dress(graph);
            continue;
        }
        QCPAbstractLegendItem* item = legendItems.value(graph);
        // The order decides: a protected curve on yAxis2 gets the protected colour first and ends
        // with the Y2 colour.
        if (item && curveAttributes()->isProtected(graph))
            item->setTextColor(protectedCurveColor);
        if (item && graph->valueAxis() == plot->yAxis2)
            item->setTextColor(y2LegendTextColor);
        // Comes after the two text colours, so whatever it sets for a hidden curve has the last
        // word.
        if (!graph->visible())
            setHiddenOperation(graph);
    }
    if (allLines) {
        // replot compares this name with uiTheme; once they match, later redraws pass allLines as
        // false and leave the existing lines' pens alone.
        lines->setDressedTheme(t.name);
        return;
    }
    // Each waiting line is checked against the set before it is used, since it may have left the
    // set in the meantime.
    for (QCPGraph* line : lines->takeLinesToDress())
        if (lines->isReferenceLineGraph(line))
            dress(line);
}

void VorlixWorkbench::on_actionDarkTheme_toggled(bool on)
{
    // uiTheme is set first because the arrow colours and every later replot read it.
    uiTheme = on ? QStringLiteral("dark") : QStringLiteral("light");
    switch_UI_theme(uiTheme);
}

// Switches by way of the menu action, so that its check mark and the theme agree. setChecked emits
// toggled only on a real change: asking for "dark" while the action is checked does nothing. Names
// other than the two are ignored.
void VorlixWorkbench::switch_UI_theme_checkableMenu(QString theme)
{
    if (theme == QLatin1String("dark"))
        ui->actionDarkTheme->setChecked(true);
    else if (theme == QLatin1String("light"))
        ui->actionDarkTheme->setChecked(false);
}

QString VorlixWorkbench::get_ui_theme()
{
    return uiTheme;
}

bool VorlixWorkbench::isUIDarkTheme()
{
    // Answers from the menu action's check mark, not from uiTheme.
    return ui->actionDarkTheme->isChecked();
}

QColor VorlixWorkbench::getPanelBackgroundColor()
{
    // Reads back the Window colour that applyTheme has put into the palette.
    return palette().color(QPalette::Window);
}

QColor VorlixWorkbench::switch_colorBy_uiTheme(QColor inputColor)
{
    return ThemeColors::adjusted(inputColor, uiTheme);
}

QColor VorlixWorkbench::generateColorBy_uiTheme(int colorCandidateCount)
{
    if (uiTheme == QLatin1String("dark"))
        return CurveColors::candidateAt(darkThemeCurveColors, colorCandidateCount);
    if (uiTheme == QLatin1String("light"))
        return CurveColors::candidateAt(lightThemeCurveColors, colorCandidateCount);
    // Reached only when uiTheme is neither of the two names.
    return QColor(Qt::red);
}

// --- Logo ---

void VorlixWorkbench::changeLogoColor(QPixmap* logoPixmap, QColor color)
{
    if (!logoPixmap) {
        qCDebug(lcTrace) << "logoPixmap == nullptr";
        return;
    }
    *logoPixmap = QPixmap::fromImage(LogoTint::tinted(logoPixmap->toImage(), color));
    // The caller's pixmap has been tinted in place by now; applyLogoColor relies on that when it
    // stores the same pixmap in its cache.
    if (logoItem)
        logoItem->setPixmap(*logoPixmap);
}

void VorlixWorkbench::applyLogoColor(const QColor& color)
{
    // Each redraw comes through here by way of applyTheme, so an unchanged colour must cost
    // nothing. Before the first tint logoItemColor is invalid and the work goes ahead.
    if (!logoItem || (logoItemColor.isValid() && logoItemColor == color))
        return;
    // Each colour is tinted once: going from light to dark and back to light takes the third
    // pixmap from the cache.
    auto cached = logoPixmapCache.constFind(color.rgba());
    if (cached != logoPixmapCache.constEnd()) {
        logoItem->setPixmap(*cached);
    } else {
        QPixmap logo = QPixmap::fromImage(LogoTint::leftPart(QImage(logoResource)));
        changeLogoColor(&logo, color);
        logoPixmapCache.insert(color.rgba(), logo);
    }
    // Set once the item shows the new pixmap, so the early return above matches what is on the
    // chart.
    logoItemColor = color;
}

void VorlixWorkbench::reLocateLogo()
{
    if (logoItem) {
        // The window has just changed its size: the chart's geometry must be current.
        ui->customPlot->layOutNow();
        const int W = ui->centralWidget->width();
        const int H = ui->centralWidget->height();
        const QPointF topRight = logoItem->topRight->pixelPosition();
        const QPointF bottomLeft = logoItem->bottomLeft->pixelPosition();
        // The logo's size in pixels, taken from two opposite corners.
        const double w = topRight.x() - bottomLeft.x();
        const double h = bottomLeft.y() - topRight.y();
        // A window not laid out yet has no size to centre in.
        if (W > 0 && H > 0)
            logoItem->topLeft->setCoords(std::trunc((W - w) * 0.5) / W,
                                         std::trunc((H - h) * 0.5) / H);
    }
    // Runs without a logo too, so a change of size always leads to a redraw request.
    replot();
}

void VorlixWorkbench::layerChanged()
{
    qCDebug(lcTrace) << "VorlixWorkbench::layerChanged()";
}

QFileInfo* VorlixWorkbench::get_OpenFileInfo()
{
    // Callers get null on every call and have to allow for it.
    return nullptr;
}

// --- Arrow colours of the theme ---

QColor VorlixWorkbench::get_arrowColor_dependOnCurrentTheme()
{
    // Any name other than "light" counts as dark here, as in the two colour getters below.
    return uiTheme == QLatin1String("light") ? arrowColor_light : arrowColor_dark;
}

QColor VorlixWorkbench::get_arrowSelectedColor_dependOnCurrentTheme()
{
    return uiTheme == QLatin1String("light") ? QColor(0, 0, 255) : QColor(255, 189, 46);
}

QColor VorlixWorkbench::get_arrowColorTransparent_dependOnCurrentTheme()
{
    return uiTheme == QLatin1String("light") ? arrowColorTransparent_light
                                             : arrowColorTransparent_dark;
}

QPen VorlixWorkbench::get_arrowPen_dependOnCurrenTheme()
{
    return QPen(get_arrowColor_dependOnCurrentTheme(), 2, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

QPen VorlixWorkbench::get_arrowPenTransparent_dependOnCurrenTheme()
{
    // Twice as wide as the plain arrow pen, 4 against 2, with the same cap and join.
    return QPen(get_arrowColorTransparent_dependOnCurrentTheme(), 4, Qt::SolidLine,
                Qt::SquareCap, Qt::BevelJoin);
}

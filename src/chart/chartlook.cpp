/*
 * Dresses the main chart in a light or dark theme and changes how its curves, markers, legend and
 * logo look. A redraw starts with a theme pass: replot() goes through applyTheme(), which finds
 * the colours by theme name, stores those that other methods read, then recolours axes, legend,
 * curves, reference lines and window before it queues the drawing. The name in s.theme links these
 * steps and has to be set before a pass. Edits that must last write both the curve's pen or marker
 * and its record in the attribute store. Several of them push a snapshot through the host before
 * they change anything.
 */
#include "chart/chartlook.h"

#include <QAction>
#include <QDebug>
#include <QWidget>
#include <cmath>

#include "chart/chartlookhost.h"
#include "chart/curveattributestore.h"
#include "chart/curvecolors.h"
#include "chart/curvestore.h"
#include "chart/curvevisibility.h"
#include "chart/logotint.h"
#include "chart/themecolors.h"
#include "interaction/referencelinerules.h"
#include "interaction/referencelineset.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {
const QString logoResource = QStringLiteral(":/Logos/Norquil-5.png");
// Tints the logo until the first theme pass puts the theme's own logo colour in its place.
const QColor constructionLogoColor(0, 38, 104);
// The legend colours chosen by the user hold this value while the theme's apply.
const QColor themeLegendColorMark(10, 10, 10);
// Size wherever none is recorded; shape 0 is no marker.
constexpr int defaultMarkerSize = 6;

// Sets a palette role in every colour group; the palette is left alone
// when it already carries the colour, so a redraw sends no palette events.
void setPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget->palette();
    // One group with another brush is enough to write the role again for all three.
    bool same = true;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        same = same && palette.brush(group, role) == QBrush(color);
    if (same)
        return;
    palette.setBrush(QPalette::All, role, QBrush(color));
    widget->setPalette(palette);
}

void setSelectedPen(QCPGraph* curve, const QPen& pen)
{
    // A curve without a selection decorator has nowhere to keep this pen, so the call does nothing
    // for it.
    if (curve->selectionDecorator())
        curve->selectionDecorator()->setPen(pen);
}

QPen selectedPenOf(QCPGraph* curve)
{
    // Without a decorator the caller gets a default pen, black and one pixel wide, and can go on
    // changing it without a null check.
    return curve->selectionDecorator() ? curve->selectionDecorator()->pen() : QPen();
}

// The shape dialog's names; list index = shape number - 2.
const QStringList& markerShapeNames()
{
    // The order follows QCustomPlot's shape numbers from 2 on and must stay so: "Disc" at index 3
    // is shape 5. Shapes 0 (none) and 1 (dot) are not offered.
    static const QStringList names = {QStringLiteral("Cross"),
                                      QStringLiteral("Plus"),
                                      QStringLiteral("Circle"),
                                      QStringLiteral("Disc"),
                                      QStringLiteral("Square"),
                                      QStringLiteral("Diamond"),
                                      QStringLiteral("Star"),
                                      QStringLiteral("Triangle"),
                                      QStringLiteral("Triangle Inverted"),
                                      QStringLiteral("Cross Square"),
                                      QStringLiteral("Plus Square"),
                                      QStringLiteral("Cross Circle"),
                                      QStringLiteral("Plus Circle"),
                                      QStringLiteral("Peace")};
    return names;
}

void setMarker(QCPGraph* curve, int shape, int size)
{
    // The number is cast unchecked, so callers must pass a valid shape. The style gets no pen of
    // its own, so the marker is drawn with the curve's pen and follows its colour.
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(shape), size));
}

void setBothPens(QCPGraph* curve, const QPen& pen)
{
    // The selected look becomes the same as the normal one, colour included, so a highlight colour
    // set earlier no longer shows.
    curve->setPen(pen);
    if (curve->selectionDecorator())
        curve->selectionDecorator()->setPen(pen);
}
} // namespace

// Nothing is drawn or coloured here. The colour lists and the logo come from fillCurveColorLists()
// and placeLogo(), which are called as steps of their own.
ChartLook::ChartLook(TessalinePlot* plot, const LookControls& controls, UserCharacter edition,
                     CurveStore& curves, CurveAttributeStore& attributes, ReferenceLineSet& lines,
                     CurveVisibility& visibility, LookMembers members,
                     std::unique_ptr<ChartLookHost> host)
    : m_plot(plot), m_controls(controls), m_edition(edition), m_curves(curves),
      m_attributes(attributes), m_lines(lines), m_visibility(visibility), m(members),
      m_host(std::move(host))
{
}

ChartLook::~ChartLook() = default;

// --- Constructor steps ---

void ChartLook::fillCurveColorLists()
{
    // generateColorBy_uiTheme() picks from these lists, so they have to be filled before a curve
    // asks it for a colour.
    s.lightThemeCurveColors = CurveColors::lightThemeCandidates();
    s.darkThemeCurveColors = CurveColors::darkThemeCandidates();
}

void ChartLook::placeLogo()
{
    TessalinePlot* plot = m_plot;
    // The layer lies under "main", so the curves are drawn over the logo. It has to exist before
    // setLayer() below looks it up by name.
    plot->addLayer(QStringLiteral("LogoLayer"), plot->layer(QStringLiteral("main")),
                   QCustomPlot::limBelow);
    s.logo = new QCPItemPixmap(plot);
    // The program's own item: item walks and removals never meet it.
    plot->addOwnItem(s.logo);
    s.logo->setSelectable(false);
    s.logo->setLayer(QStringLiteral("LogoLayer"));
    // Coordinates are now fractions of the axis rectangle, so the start place is 8.9 % from its
    // left edge and 25 % from its top, whatever its size. The type is set first because
    // setCoords() is read in the current type.
    s.logo->topLeft->setType(QCPItemPosition::ptAxisRectRatio);
    s.logo->topLeft->setCoords(0.089, 0.25);
    // Comes after s.logo is set, since applyLogoColor() returns at once without a logo item.
    applyLogoColor(constructionLogoColor);
}

// --- Redraw ---

void ChartLook::replot()
{
    TessalinePlot* plot = m_plot;
    // A reader redraws once, when it is done.
    if (plot->redrawsHeld()) {
        // The theme pass is put off together with the drawing, so colours changed meanwhile in the
        // stored members show after the reader's final redraw.
        plot->noteRedrawDue();
        return;
    }
    // Between theme changes the theme's line pens go to new lines only.
    applyTheme(s.theme, m_lines.dressedTheme() != s.theme);
    // applyTheme() has queued a replot already unless the theme name was unknown. Queued replots
    // asked for before the event loop runs merge into one, so the second request costs no extra
    // drawing.
    plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::renew_ui_theme()
{
    // Unlike replot(), this dresses all reference lines again even when they already carry the
    // current theme.
    switch_UI_theme(s.theme);
}

// --- Theme ---

void ChartLook::switch_UI_theme(const QString& theme)
{
    // s.theme is left as it is, so the next replot() applies the recorded theme again. A lasting
    // change goes through setDarkTheme().
    applyTheme(theme, true);
}

void ChartLook::applyTheme(const QString& theme, bool allLines)
{
    // An unknown name gives no colours, and the chart keeps its look: nothing has been touched
    // before this test.
    const std::optional<ThemeColors> colors = ThemeColors::of(theme);
    if (!colors)
        return;
    const ThemeColors& t = *colors;
    TessalinePlot* plot = m_plot;
    plot->countThemePass();

    const QPen axisPen(t.axis, 1);
    // The third value axis too, once made: in the dark theme it would stay black.
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->yAxis2, m_host->thirdAxis()}) {
        if (!axis)
            continue;
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setSubTickPen(axisPen);
        axis->setTickLabelColor(t.axis);
        axis->setLabelColor(t.axis);
    }
    const QPen selectedAxisPen(t.selection, 2);
    // Selected pens and grids are set for X and Y1 alone; the loop above gives Y2 and the third
    // axis just their normal colours.
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis}) {
        axis->setSelectedBasePen(selectedAxisPen);
        axis->setSelectedTickPen(selectedAxisPen);
        axis->setSelectedSubTickPen(selectedAxisPen);
        axis->grid()->setPen(QPen(t.grid, 1, Qt::DotLine));
        axis->grid()->setSubGridPen(QPen(t.subGrid, 1, Qt::DotLine));
        // With no pen for it, the line at zero is drawn like any other grid line.
        axis->grid()->setZeroLinePen(Qt::NoPen);
    }

    // Cheap on a plain redraw: applyLogoColor() returns when the logo already has this colour.
    applyLogoColor(t.logo);

    // These colours are stored before the legend and graph steps below, which read s.y2LegendText
    // and the protected colour from here. Moved after them, those steps would paint with the
    // previous theme's values.
    s.selectedCurvesHighLight = t.selectedCurvesHighLight;
    s.legendClickedCurveHighLight = t.legendClickedCurveHighLight;
    m_visibility.protectedCurveColor = t.protectedCurve;
    m_visibility.hiddenCurveColor = t.hiddenCurve;
    s.y2LegendText = t.y2LegendText;
    m_backgroundGradientTop = t.backgroundGradientTop;
    m_backgroundGradientBottom = t.backgroundGradientBottom;
    m_legendBorderTheme = t.legendBorder;

    plot->setBackground(ThemeColors::verticalGradient(m_backgroundGradientTop, m_backgroundGradientBottom));
    plot->axisRect()->setBackground(ThemeColors::verticalGradient(m_backgroundGradientTop, t.axisRectBottom));
    // A background chosen by the user outlives theme changes: the theme's colour is used just
    // while the member holds the mark. The border below follows the same rule.
    plot->legend->setBrush(QBrush(m_legendBackground == themeLegendColorMark
                                      ? m_backgroundGradientBottom
                                      : m_legendBackground));
    plot->legend->setBorderPen(
        QPen(m_legendBorder == themeLegendColorMark ? m_legendBorderTheme : m_legendBorder, 1));

    // The order matters: the legend step swaps the general text colours, and the graph step then
    // paints protected curves and curves on Y2 over them.
    applyThemeToLegend(t);
    applyThemeToGraphs(t, allLines);
    // The step's arrows take the theme's pens, then their creators' colours.
    m_host->dressStepArrows(get_arrowPen_dependOnCurrenTheme().color(),
                            get_arrowPenTransparent_dependOnCurrenTheme().color());

    QWidget* window = m_controls.window;
    setPaletteColor(window, QPalette::Window, t.window);
    if (!window->autoFillBackground())
        window->setAutoFillBackground(true);
    // The readouts take the axis colour for their text, so they match the numbers on the chart.
    for (QWidget* readout : m_controls.readouts)
        setPaletteColor(readout, QPalette::WindowText, t.axis);

    // The host may have no hover marker yet. In the customer edition its normal and selected pens
    // are the same, so selecting it does not change its look.
    QCPItemTracer* hoverMarker = m_host->hoverMarker();
    if (m_edition == cCustomer && hoverMarker) {
        const QPen tracerPen(m_backgroundGradientTop, 2);
        hoverMarker->setPen(tracerPen);
        hoverMarker->setSelectedPen(tracerPen);
    }

    plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::applyThemeToLegend(const ThemeColors& t)
{
    QCPLegend* legend = m_plot->legend;
    for (int i = 0; i < legend->itemCount(); ++i) {
        // A cell of the legend's grid may stand empty.
        QCPAbstractLegendItem* item = legend->item(i);
        if (!item)
            continue;
        // Texts are recognised by their colour, not by a flag: an item that has neither of the two
        // colours tested here keeps its text colour. The second test reads the colour again and so
        // sees what the first one set.
        if (item->textColor() == t.otherDefaultText)
            item->setTextColor(t.defaultText);
        if (item->textColor() == t.otherY2LegendText)
            item->setTextColor(s.y2LegendText);
        item->setSelectedTextColor(t.selection);
    }
    legend->setSelectedIconBorderPen(QPen(t.selection, 1));
}

void ChartLook::applyThemeToGraphs(const ThemeColors& t, bool allLines)
{
    TessalinePlot* plot = m_plot;
    ReferenceLineSet* lines = &m_lines;
    // Built once per pass, so that finding the legend item of a curve does not mean walking the
    // whole legend for each graph.
    QHash<const QCPAbstractPlottable*, QCPAbstractLegendItem*> legendItems;
    // The cast gives null for an empty cell and for items that belong to no plottable, and both
    // are left out.
    for (int i = 0; i < plot->legend->itemCount(); ++i)
        if (auto* item = qobject_cast<QCPPlottableLegendItem*>(plot->legend->item(i)))
            legendItems.insert(item->plottable(), item);

    const int width = lines->referenceLinePenWidth;
    const auto dress = [&](QCPGraph* line) {
        // The split line, the anti-negative band and the red point keep
        // the pens they were made with.
        if (ReferenceLineRules::isPresetName(line->name()))
            return;
        // The selected pen has the same colour and width as the normal one; a selected line stands
        // out by being solid instead of dashed.
        const QColor color = ThemeColors::adjusted(line->pen().color(), t.name);
        line->setPen(QPen(color, width, Qt::DashLine));
        if (line->selectionDecorator())
            line->selectionDecorator()->setPen(QPen(color, width, Qt::SolidLine));
    };
    const QList<QCPGraph*> graphs = m_curves.graphs();
    for (QCPGraph* graph : graphs) {
        // Reference lines leave the loop here whether dressed or not, so the legend and
        // hidden-curve steps below apply to curves alone.
        if (lines->isReferenceLineGraph(graph)) {
            if (allLines)
                dress(graph);
            continue;
        }
        QCPAbstractLegendItem* item = legendItems.value(graph);
        // A curve without a legend item yields null from the hash and is skipped. The Y2 test
        // comes second and wins: a protected curve on Y2 ends with the Y2 text colour.
        if (item && m_attributes.isProtected(graph))
            item->setTextColor(m_visibility.protectedCurveColor);
        if (item && graph->valueAxis() == plot->yAxis2)
            item->setTextColor(s.y2LegendText);
        // A hidden curve is put through the hiding step again, now that the new theme's hidden
        // colour is stored.
        if (!graph->visible())
            m_visibility.setHiddenOperation(graph);
    }
    if (allLines) {
        // Recording the name is what makes later redraws cheap: after a full pass in "dark",
        // replot() finds dressedTheme() equal to s.theme and passes allLines as false.
        lines->setDressedTheme(t.name);
        return;
    }
    // Taken lines are checked again before dressing, because one may have stopped being a
    // reference line since it was noted.
    for (QCPGraph* line : lines->takeLinesToDress())
        if (lines->isReferenceLineGraph(line))
            dress(line);
}

void ChartLook::setDarkTheme(bool on)
{
    // Set before the pass, because the arrow pens inside applyTheme() are chosen by s.theme and
    // not by the name passed in.
    s.theme = on ? QStringLiteral("dark") : QStringLiteral("light");
    switch_UI_theme(s.theme);
}

void ChartLook::switch_UI_theme_checkableMenu(const QString& theme)
{
    // Only the menu action is set here; s.theme and the pens are not touched directly. Checking an
    // action that is already in that state emits no toggled signal. Other names are ignored.
    if (theme == QLatin1String("dark"))
        m_controls.darkTheme->setChecked(true);
    else if (theme == QLatin1String("light"))
        m_controls.darkTheme->setChecked(false);
}

QString ChartLook::get_ui_theme() const
{
    return s.theme;
}

bool ChartLook::isUIDarkTheme() const
{
    // Asks the menu action, whereas get_ui_theme() returns the recorded name.
    return m_controls.darkTheme->isChecked();
}

QColor ChartLook::getPanelBackgroundColor() const
{
    return m_controls.window->palette().color(QPalette::Window);
}

QColor ChartLook::switch_colorBy_uiTheme(const QColor& inputColor) const
{
    return ThemeColors::adjusted(inputColor, s.theme);
}

QColor ChartLook::generateColorBy_uiTheme(int colorCandidateCount) const
{
    // The name must match exactly here: anything but "dark" or "light" ends in red, while the
    // arrow colours below treat every name other than "light" as dark.
    if (s.theme == QLatin1String("dark"))
        return CurveColors::candidateAt(s.darkThemeCurveColors, colorCandidateCount);
    if (s.theme == QLatin1String("light"))
        return CurveColors::candidateAt(s.lightThemeCurveColors, colorCandidateCount);
    return QColor(Qt::red);
}

// --- Logo ---

void ChartLook::changeLogoColor(QPixmap* logoPixmap, const QColor& color)
{
    // The caller's pixmap is changed in place and also put on the chart. applyLogoColor() needs
    // both: the logo shows at once and the tinted pixmap can go into the cache.
    if (!logoPixmap) {
        qCDebug(lcTrace) << "logoPixmap == nullptr";
        return;
    }
    *logoPixmap = QPixmap::fromImage(LogoTint::tinted(logoPixmap->toImage(), color));
    if (s.logo)
        s.logo->setPixmap(*logoPixmap);
}

void ChartLook::applyLogoColor(const QColor& color)
{
    // Until a first colour is recorded m_logoColor is invalid, so the first call with a logo gets
    // through.
    if (!s.logo || (m_logoColor.isValid() && m_logoColor == color))
        return;
    // The key includes alpha. Going from light to dark and back tints twice at most; the third
    // change takes its pixmap from here.
    auto cached = m_logoPixmaps.constFind(color.rgba());
    if (cached != m_logoPixmaps.constEnd()) {
        s.logo->setPixmap(*cached);
    } else {
        // Each tint starts from the resource and not from the pixmap on show, so one tint is not
        // laid over another.
        QPixmap logo = QPixmap::fromImage(LogoTint::leftPart(QImage(logoResource)));
        changeLogoColor(&logo, color);
        m_logoPixmaps.insert(color.rgba(), logo);
    }
    m_logoColor = color;
}

void ChartLook::reLocateLogo()
{
    if (QCPItemPixmap* logo = s.logo) {
        // The window has just changed its size: the chart's geometry must be current.
        m_plot->layOutNow();
        const int W = m_controls.centralWidget->width();
        const int H = m_controls.centralWidget->height();
        const QPointF topRight = logo->topRight->pixelPosition();
        const QPointF bottomLeft = logo->bottomLeft->pixelPosition();
        // The logo's size in pixels comes from its drawn corners. With W = 1000 and w = 201 the
        // left edge is 399.5, cut to 399, and the coordinate becomes 0.399; the height works the
        // same way.
        const double w = topRight.x() - bottomLeft.x();
        const double h = bottomLeft.y() - topRight.y();
        // A window not laid out yet has no size to centre in.
        if (W > 0 && H > 0)
            logo->topLeft->setCoords(std::trunc((W - w) * 0.5) / W, std::trunc((H - h) * 0.5) / H);
    }
    // Runs even without a logo, so a resize still gets its redraw.
    replot();
}

void ChartLook::layerChanged()
{
    qCDebug(lcTrace) << "VorlixWorkbench::layerChanged()";
}

// --- Arrow colours of the theme ---

QColor ChartLook::get_arrowColor_dependOnCurrentTheme() const
{
    return s.theme == QLatin1String("light") ? m_arrowLight : m_arrowDark;
}

QColor ChartLook::get_arrowSelectedColor_dependOnCurrentTheme() const
{
    return s.theme == QLatin1String("light") ? QColor(0, 0, 255) : QColor(255, 189, 46);
}

QColor ChartLook::get_arrowColorTransparent_dependOnCurrentTheme() const
{
    return s.theme == QLatin1String("light") ? m_arrowTransparentLight : m_arrowTransparentDark;
}

QPen ChartLook::get_arrowPen_dependOnCurrenTheme() const
{
    // The normal arrow line is 2 pixels wide; the transparent one below has the same caps and
    // joins but is 4 wide.
    return QPen(get_arrowColor_dependOnCurrentTheme(), 2, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

QPen ChartLook::get_arrowPenTransparent_dependOnCurrenTheme() const
{
    return QPen(get_arrowColorTransparent_dependOnCurrentTheme(), 4, Qt::SolidLine, Qt::SquareCap,
                Qt::BevelJoin);
}

// --- Legend colours chosen by the user ---

void ChartLook::setLegendBackgroundColor(const QColor& color)
{
    m_plot->legend->setBrush(QBrush(color));
    // Must be stored before replot(): its theme pass sets the legend brush from this member and
    // would otherwise bring back the earlier colour.
    m_legendBackground = color;
    replot();
}

void ChartLook::setLegendBorderColor(const QColor& color)
{
    m_plot->legend->setBorderPen(QPen(color));
    // Stored before the redraw for the same reason as the background: the theme pass builds the
    // border pen from this member.
    m_legendBorder = color;
    replot();
}

// --- Curve colours and highlights: the pens of a curve and the colour and
// highlight of its record, from which its look is rebuilt ---

void ChartLook::setColorOperation(QCPGraph* graph, const QColor& color)
{
    // Working copies are curves in the making: they take their colour too.
    if (!graph || !(m_curves.isGraphInLegend(graph) ||
                    (isWorkingCopy(graph) && !m_lines.isReferenceLine(graph->name()))))
        return;
    QPen pen = graph->pen();
    // An unchanged colour ends the call before the record, the legend text and the redraw are
    // touched.
    if (pen.color() == color)
        return;
    pen.setColor(color);
    TessalinePlot* plot = m_plot;
    // The text goes back to its basic colour first. Unless redraws are held, the theme pass in
    // replot() then gives a protected curve its own text colour again.
    if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(graph))
        item->setTextColor(graph->valueAxis() == plot->yAxis2 ? s.y2LegendText
                                                              : QColor(0, 0, 0, 255));
    m_attributes.edit(graph).color = color;
    graph->setPen(pen);
    replot();
}

void ChartLook::setColor(QCPGraph* curve, const QColor& color)
{
    if (!curve)
        return;
    // Changes the pen alone and not the record, so a look rebuilt from the record does not keep
    // this colour. setColorOperation() is the lasting variant.
    QPen pen = curve->pen();
    pen.setColor(color);
    curve->setPen(pen);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::setHighLightColor(QCPGraph* curve, const QColor& color)
{
    if (!curve)
        return;
    // Keeps the line style of the selected pen but sets its width to 1. The record is not written.
    QPen pen = selectedPenOf(curve);
    pen.setColor(color);
    pen.setWidth(1);
    setSelectedPen(curve, pen);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

QColor ChartLook::showColorDialog(const QColor& inputColor)
{
    // An invalid colour means that nothing was chosen, which is why the callers here test
    // isValid() before they use it.
    return m_host->prompts().getColor(m_controls.window, inputColor, QString());
}

QColor ChartLook::showColorDialog()
{
    return showColorDialog(QColor(Qt::green));
}

void ChartLook::setLegendClickedCurveColor()
{
    // The clicked curve is looked up anew, as it may be gone by now; then there is nothing to
    // colour and no snapshot is pushed.
    QCPGraph* curve = m_curves.find(m_visibility.legendClickedCurve());
    if (!curve)
        return;
    const QColor initial = curve->pen().color();
    // Taken before the dialog opens, so the undo note is there even when the user cancels.
    m_host->pushSnapshot(curve->name() + QStringLiteral(" | before [Set Color]"));
    const QColor color = showColorDialog(initial);
    if (!color.isValid())
        return;
    setColorOperation(curve, color);
    m_visibility.getCurveInfo(curve);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::setCurveColor()
{
    const QList<QCPGraph*> selected = m_plot->selectedGraphs();
    if (selected.isEmpty())
        return;
    // Without a legend-clicked curve the dialog starts from the first selected one.
    QCPGraph* clicked = m_curves.find(m_visibility.legendClickedCurve());
    const QColor initial = (clicked ? clicked : selected.first())->pen().color();
    m_host->pushSnapshot(QStringLiteral("selected curves | before [Set Color]"));
    const QColor color = showColorDialog(initial);
    if (!color.isValid())
        return;
    // setColorOperation() decides for each curve whether it may be coloured, so a selected graph
    // that is neither in the legend nor a working copy keeps its colour.
    for (QCPGraph* curve : selected)
        setColorOperation(curve, color);
    m_visibility.getCurveInfo(selected.last());
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::setGradientLayer(QList<QCPGraph*>* curveSeries, QColor color)
{
    if (!curveSeries || curveSeries->isEmpty())
        return;
    // One alpha per curve, in list order. The colour is a copy, so changing its alpha does not
    // reach the caller.
    const QVector<int> alphas = CurveColors::gradientAlphas(curveSeries->size());
    for (int i = 0; i < curveSeries->size(); ++i) {
        color.setAlpha(alphas.at(i));
        setColorOperation(curveSeries->at(i), color);
    }
}

void ChartLook::setSerialCurveSameColor(const QString& namePattern, const QColor& color)
{
    // All curves of one opened file share the dash id of the pattern.
    const QString key = CurveStore::curveId(namePattern);
    for (QCPGraph* curve : m_curves.graphs())
        if (!m_lines.isReferenceLine(curve->name()) && CurveStore::curveId(curve->name()) == key)
            setColorOperation(curve, color);
}

void ChartLook::apply_colorStyle()
{
    // Entries whose name finds no curve are passed over, and the others still apply.
    if (m.colorStyles.isEmpty())
        return;
    // The map stays as it is, so it applies again after later openings.
    for (auto it = m.colorStyles.cbegin(); it != m.colorStyles.cend(); ++it)
        if (QCPGraph* curve = m_curves.find(it.key()))
            setColorOperation(curve, it.value());
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::setHighLightColor(const QColor& color)
{
    QCPGraph* curve = m_curves.find(m_visibility.legendClickedCurve());
    if (!curve || m_lines.isReferenceLine(curve->name()))
        return;
    // A fresh pen: besides the colour, the selected look goes back to a solid line of width 1. The
    // record gets the colour too, so the highlight survives a rebuild.
    setSelectedPen(curve, QPen(color));
    m_attributes.edit(curve).highlightColor = color;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::setSelectedHighLightColor(const QColor& color)
{
    for (QCPGraph* curve : m_plot->selectedGraphs()) {
        setSelectedPen(curve, QPen(color));
        m_attributes.edit(curve).highlightColor = color;
    }
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::legendClickedGraph_StandOut()
{
    // The selection comes first and the clicked curve second: a clicked curve that is also
    // selected would otherwise lose its own highlight.
    setSelectedHighLightColor(s.selectedCurvesHighLight);
    setHighLightColor(s.legendClickedCurveHighLight);
}

void ChartLook::setHighLightColor()
{
    const QColor color = showColorDialog();
    if (color.isValid())
        setHighLightColor(color);
}

void ChartLook::setSelectedHighLightColor()
{
    const QColor color = showColorDialog();
    if (color.isValid())
        setSelectedHighLightColor(color);
}

void ChartLook::setAllHighLightColor()
{
    const QColor color = showColorDialog();
    if (!color.isValid())
        return;
    // The shared pen keeps its width and style and changes its colour; curves get this whole pen,
    // not a fresh one as in the variants above.
    s.highLight.setColor(color);
    for (QCPGraph* curve : m_curves.graphs()) {
        if (m_lines.isReferenceLine(curve->name()))
            continue;
        setSelectedPen(curve, s.highLight);
        m_attributes.edit(curve).highlightColor = color;
    }
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Markers and pen width. The marker shape and size a curve was given are
// recorded in the curve's record, so a curve made bare gets its markers back
// as they were ---

void ChartLook::setWidth(QCPGraph* curve, int width)
{
    if (!curve)
        return;
    // Here the width is in pixels as given, and the selected pen stays as it was.
    // setCurvePenWidth() adds one and sets both pens.
    QPen pen = curve->pen();
    pen.setWidth(width);
    curve->setPen(pen);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// The menu's "Width=0" to "Width=3" and a curve file's width tag w draw w + 1 pixels.
void ChartLook::setCurvePenWidth(QCPGraph* curve, int w)
{
    if (!curve)
        return;
    QPen pen = curve->pen();
    pen.setWidth(w + 1);
    setBothPens(curve, pen);
    replot();
}

void ChartLook::setPenWidth(int w)
{
    QCPGraph* curve = m_curves.find(m_visibility.legendClickedCurve());
    // Changes the clicked curve alone, yet does nothing while no curve is selected.
    if (!curve || m_curves.selectedCurves().isEmpty())
        return;
    // A new solid pen: a dashed or dotted line becomes solid.
    setBothPens(curve, QPen(curve->pen().color(), 1 + w));
    m_visibility.getCurveInfo(curve);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::setSelectedPenWidth(int w)
{
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (selected.isEmpty())
        return;
    for (QCPGraph* curve : selected)
        setCurvePenWidth(curve, w);
    m_visibility.getCurveInfo(selected.last());
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::setBareOperation(QCPGraph* curve)
{
    // The record is left alone on purpose of restoring: a curve recorded with shape 5 and size 8
    // is drawn with shape 0 now, and setScatterShapeOperation() brings back 5 and 8.
    if (curve)
        setMarker(curve, 0, defaultMarkerSize);
}

void ChartLook::setCurve_scatterStyle(QCPGraph* curve, int scatterShapeID)
{
    if (!curve)
        return;
    // Drawn at the default size, while just the shape is recorded. A size recorded earlier stays
    // and is used again when the markers are next shown from the record.
    setMarker(curve, scatterShapeID, defaultMarkerSize);
    m_attributes.edit(curve).markerShape = scatterShapeID;
}

void ChartLook::setScatterShapeOperation(QCPGraph* graph)
{
    if (graph)
        setMarker(graph, m_attributes.markerShape(graph),
                  m_attributes.markerSize(graph, defaultMarkerSize));
}

void ChartLook::setMarkerSizeOperation(QCPGraph* curve)
{
    if (!curve)
        return;
    bool ok = false;
    // The dialog starts from the recorded size, or from 6 when there is none.
    const int size = m_host->prompts().getInt(
        nullptr, QStringLiteral("Set Marker Size"), QStringLiteral("Select Size:"),
        m_attributes.markerSize(curve, defaultMarkerSize), 1, 18, 1, &ok);
    if (!ok)
        return;
    m_attributes.edit(curve).markerSize = size;
    // Draws with the recorded shape, so a curve that was made bare shows its recorded marker again
    // in the new size.
    setMarker(curve, m_attributes.markerShape(curve), size);
}

void ChartLook::setMarkerShapeOperation(QCPGraph* curve)
{
    if (!curve)
        return;
    const QStringList& names = markerShapeNames();
    int current = 0;
    const CurveAttributes recorded = m_attributes.of(curve);
    // Starts at the first name unless both shape and size are recorded. The bounds keep the index
    // inside the list: shape 5 gives 3, "Disc"; shape 0 would give -2 and becomes 0.
    if (recorded.markerShape && recorded.markerSize)
        current = qBound(0, *recorded.markerShape - 2, names.size() - 1);
    bool ok = false;
    const QString answer =
        m_host->prompts().getItem(nullptr, QStringLiteral("Set Marker Shape"),
                                  QStringLiteral("Select Shape:"), names, current, false, &ok);
    // The answer comes back as text and is turned into its list index. Cancelling, or a text not
    // in the list, leaves marker and record as they are.
    const int index = names.indexOf(answer);
    if (!ok || index < 0)
        return;
    // The reverse of the step above: "Square" at index 4 becomes shape 6.
    const int shape = index + 2;
    m_attributes.edit(curve).markerShape = shape;
    setMarker(curve, shape, m_attributes.markerSize(curve, defaultMarkerSize));
}

// The selected-curve variants push their note even when nothing is selected.
void ChartLook::runOnSelectedCurves(const QString& action, void (ChartLook::*operation)(QCPGraph*))
{
    // The snapshot comes before the first change, so one undo step covers the whole selection. The
    // operation runs per curve: the size and shape variants open their dialog once for each
    // selected curve.
    m_host->pushSnapshot(m_visibility.selectedCurvesNote(action));
    for (QCPGraph* curve : m_curves.selectedCurves())
        (this->*operation)(curve);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartLook::setLegendClickedCurveBare()
{
    m_visibility.runOnLegendClickedCurve(QStringLiteral("Hide Marker"),
                                         [this](QCPGraph* curve) { setBareOperation(curve); });
}

void ChartLook::setLegendClickedCurveScatterShape()
{
    m_visibility.runOnLegendClickedCurve(QStringLiteral("Show Marker"), [this](QCPGraph* curve) {
        setScatterShapeOperation(curve);
    });
}

void ChartLook::setCurveScatterShape()
{
    runOnSelectedCurves(QStringLiteral("Show Marker"), &ChartLook::setScatterShapeOperation);
}

void ChartLook::setLegendClickedCurveMarkerSize()
{
    m_visibility.runOnLegendClickedCurve(
        QStringLiteral("Set Marker Size"),
        [this](QCPGraph* curve) { setMarkerSizeOperation(curve); });
}

void ChartLook::setCurveMarkerSize()
{
    runOnSelectedCurves(QStringLiteral("Set Marker Size"), &ChartLook::setMarkerSizeOperation);
}

void ChartLook::setLegendClickedCurveMarkerShape()
{
    m_visibility.runOnLegendClickedCurve(
        QStringLiteral("Set Marker Shape"),
        [this](QCPGraph* curve) { setMarkerShapeOperation(curve); });
}

void ChartLook::setCurveMarkerShape()
{
    runOnSelectedCurves(QStringLiteral("Set Marker Shape"), &ChartLook::setMarkerShapeOperation);
}

void ChartLook::setCurveBare(QList<QCPGraph*> graphList)
{
    m_host->pushSnapshot(m_visibility.selectedCurvesNote(QStringLiteral("Hide Marker")));
    // An empty list stands for the current selection. The snapshot above is pushed in either case,
    // also when there turns out to be nothing to change.
    if (graphList.isEmpty())
        graphList = m_curves.selectedCurves();
    for (QCPGraph* curve : graphList)
        setBareOperation(curve);
    replot();
}

// The first press after start shows the recorded markers.
void ChartLook::toggleMarker()
{
    // One flag serves all curves, not one per curve: if the first press shows the markers of one
    // curve and another is then selected, the next press hides that one's markers.
    m_markerShown = !m_markerShown;
    for (QCPGraph* curve : m_curves.selectedCurves()) {
        if (m_markerShown)
            setScatterShapeOperation(curve);
        else
            setBareOperation(curve);
    }
    replot();
}

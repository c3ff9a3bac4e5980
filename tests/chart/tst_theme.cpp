/*
 * Checks what a theme change does to a workbench window: axis and grid pens, legend, palette,
 * highlight colours, reference lines and the logo. Two ways in are compared. The dark theme action
 * and switch_UI_theme_checkableMenu change the window's own theme, while switch_UI_theme only
 * paints, so the next replot goes back to the window's theme. The tests read the result from the
 * plot and from the state behind chartLook() and curveVisibility(), which a switch rewrites. Each
 * test declares its TestEnvironment before the TestWorkbench, so the environment outlives the
 * window.
 */
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "chart/chartlook.h"
#include "chart/curveattributestore.h"
#include "chart/curvevisibility.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
// The graph must have a legend item, since the item found for it is used at once.
QColor themeLegendText(VorlixWorkbench* wb, QCPGraph* graph)
{
    return wb->ui->customPlot->legend->itemWithPlottable(graph)->textColor();
}

// Writes to the legend item alone and leaves the graph's pen as it is, so a test can choose the
// text colour that the next theme pass meets.
void setLegendText(VorlixWorkbench* wb, QCPGraph* graph, const QColor& color)
{
    wb->ui->customPlot->legend->itemWithPlottable(graph)->setTextColor(color);
}

// What the theme pass sets, in one comparable text.
QString themeState(VorlixWorkbench* wb)
{
    TessalinePlot* plot = wb->ui->customPlot;
    QStringList parts;
    // HexArgb keeps the alpha in the text: QColor(0, 0, 255, 100) becomes #640000ff, where the
    // default format would give #0000ff and hide a change of opacity.
    const auto name = [](const QColor& c) { return c.name(QColor::HexArgb); };
    // Only colours of these three axes go into the text. Pen widths and styles and the third value
    // axis are left out; themeTable checks those one by one.
    for (QCPAxis* axis : {plot->xAxis, plot->yAxis, plot->yAxis2})
        parts << name(axis->basePen().color()) << name(axis->tickLabelColor())
              << name(axis->selectedBasePen().color());
    parts << name(plot->xAxis->grid()->pen().color()) << name(plot->xAxis->grid()->subGridPen().color())
          << name(plot->legend->brush().color()) << name(plot->legend->borderPen().color())
          << name(wb->palette().color(QPalette::Window)) << name(wb->chartLook().state().selectedCurvesHighLight)
          << name(wb->chartLook().state().legendClickedCurveHighLight) << name(wb->curveVisibility().protectedCurveColor)
          << name(wb->curveVisibility().hiddenCurveColor) << name(wb->chartLook().state().y2LegendText);
    // Legend texts are appended in item order, so two states can be compared only while the window
    // holds the same curves in the same order.
    for (int i = 0; i < plot->legend->itemCount(); ++i)
        parts << name(plot->legend->item(i)->textColor());
    return parts.join(QLatin1Char(' '));
}

// Pixmaps keep premultiplied pixels: a faint colour is compared in that form.
QRgb premultipliedPixel(const QPixmap& pixmap, int x, int y)
{
    // One fixed format makes the pixel comparable with faint(), whatever format the pixmap's own
    // image comes in.
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied).pixel(x, y);
}

// Gives the expected logo pixel for a colour at alpha 10. Premultiplying rounds each channel to
// about c * 10 / 255, so (0, 38, 104) becomes (0, 1, 4) and (200, 0, 0) becomes (8, 0, 0). Colours
// close to each other can therefore give the same value.
QRgb faint(int r, int g, int b)
{
    return qPremultiply(qRgba(r, g, b, 10));
}

// The first pixel of the logo that is not transparent.
QRgb logoColour(VorlixWorkbench* wb)
{
    const QImage image =
        wb->chartLook().state().logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Rows are scanned from the top, each from the left. One pixel stands for the whole logo, so
    // this tells the colour but not whether the logo is coloured evenly.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return image.pixel(x, y);
    // An image without a visible pixel gives 0, which no faint() value equals because those carry
    // alpha 10. A blank logo thus fails the comparison.
    return 0;
}
} // namespace

// QTest runs the private slots in the order of declaration. A slot ending in _data is not a test
// of its own: it fills the rows for its namesake, which then runs once for each row.
class TestTheme : public QObject
{
    Q_OBJECT
private slots:
    void themeTable_data();
    void themeTable();
    void roundTripRestoresLight();
    void capitalisedNameChangesNothing();
    void replotReappliesCurrentTheme();
    void checkableMenuFollowsNames_data();
    void checkableMenuFollowsNames();
    void curveColourSequence_data();
    void curveColourSequence();
    void switchColourByTheme_data();
    void switchColourByTheme();
    void referenceLinePensAfterSwitch();
    void userLegendColoursOutlastSwitches();
    void hiddenProtectedAndY2LegendTexts();
    void logoSitsOnItsOwnLayer();
    void logoRecolouredOncePerColour();
    void changeLogoColorOnTinyPixmap();
    void arrowPensFollowTheme();
};

// Values must follow the order of the columns, and the column names and types must match the
// QFETCH lines in themeTable. In the light row the grid and sub grid share (160, 160, 164), so
// only the dark row, with 140 against 80, can tell the two pens apart.
void TestTheme::themeTable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("axis");
    QTest::addColumn<QColor>("selection");
    QTest::addColumn<QColor>("grid");
    QTest::addColumn<QColor>("subGrid");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("selectedHighLight");
    QTest::addColumn<QColor>("clickedHighLight");
    QTest::addColumn<QColor>("protectedColour");
    QTest::addColumn<QColor>("hiddenColour");
    QTest::addColumn<QColor>("y2Text");
    QTest::newRow("dark") << true << QColor(192, 192, 192) << QColor(255, 189, 46)
                          << QColor(140, 140, 140) << QColor(80, 80, 80) << QColor(46, 47, 48)
                          << QColor(160, 160, 164) << QColor(255, 0, 255) << QColor(255, 189, 46)
                          << QColor(255, 95, 86) << QColor(96, 125, 139) << QColor(0, 180, 0);
    QTest::newRow("light") << false << QColor(0, 0, 0) << QColor(0, 0, 255)
                           << QColor(160, 160, 164) << QColor(160, 160, 164) << QColor(255, 255, 255)
                           << QColor(240, 240, 240) << QColor(255, 100, 0) << QColor(0, 0, 255)
                           << QColor(130, 50, 50) << QColor(208, 208, 225) << QColor(0, 120, 0);
}

void TestTheme::themeTable()
{
    QFETCH(bool, dark);
    QFETCH(QColor, axis);
    QFETCH(QColor, selection);
    QFETCH(QColor, grid);
    QFETCH(QColor, subGrid);
    QFETCH(QColor, background);
    QFETCH(QColor, window);
    QFETCH(QColor, selectedHighLight);
    QFETCH(QColor, clickedHighLight);
    QFETCH(QColor, protectedColour);
    QFETCH(QColor, hiddenColour);
    QFETCH(QColor, y2Text);

    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    TessalinePlot* plot = wb->ui->customPlot;
    // The opposite state comes first because setChecked signals only a real change. In the light
    // row the window goes dark and back, so the colours checked come from a switch and not merely
    // from start-up.
    wb->ui->actionDarkTheme->setChecked(!dark);
    wb->ui->actionDarkTheme->setChecked(dark);
    QCOMPARE(wb->get_ui_theme(), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    QCOMPARE(wb->isUIDarkTheme(), dark);

    // The third value axis takes the theme's colours like the others.
    QVERIFY(wb->chartAxes().thirdAxis());
    for (QCPAxis* a : {plot->xAxis, plot->yAxis, plot->yAxis2, wb->chartAxes().thirdAxis()}) {
        // Comparing whole pens also fixes the width at 1 and the style at solid, not just the
        // colour.
        QCOMPARE(a->basePen(), QPen(axis, 1));
        QCOMPARE(a->tickPen(), QPen(axis, 1));
        QCOMPARE(a->subTickPen(), QPen(axis, 1));
        QCOMPARE(a->tickLabelColor(), axis);
        QCOMPARE(a->labelColor(), axis);
    }
    // Selection and grid pens are checked here for the x axis and the first y axis only.
    for (QCPAxis* a : {plot->xAxis, plot->yAxis}) {
        QCOMPARE(a->selectedBasePen(), QPen(selection, 2));
        QCOMPARE(a->grid()->pen(), QPen(grid, 1, Qt::DotLine));
        QCOMPARE(a->grid()->subGridPen(), QPen(subGrid, 1, Qt::DotLine));
        // With no zero line pen, QCustomPlot draws the line at zero like the other grid lines.
        QCOMPARE(a->grid()->zeroLinePen().style(), Qt::NoPen);
    }

    // gradient() is null for a brush that is not a gradient, so it is verified before the stops
    // are read. Equal first and last stops mean that the background starts and ends in the same
    // colour.
    const QGradient* gradient = plot->axisRect()->backgroundBrush().gradient();
    QVERIFY(gradient);
    QCOMPARE(gradient->stops().first().second, background);
    QCOMPARE(gradient->stops().last().second, background);
    QCOMPARE(plot->legend->brush().color(), background);
    QCOMPARE(plot->legend->borderPen().color(), axis);
    QCOMPARE(plot->legend->selectedIconBorderPen(), QPen(selection, 1));
    QCOMPARE(wb->palette().color(QPalette::Window), window);
    QCOMPARE(wb->getPanelBackgroundColor(), window);
    QCOMPARE(wb->ui->magnifyXScaleNumber->palette().color(QPalette::WindowText), axis);
    QCOMPARE(wb->infoPointTracer->pen(), QPen(background, 2));

    QCOMPARE(wb->chartLook().state().selectedCurvesHighLight, selectedHighLight);
    QCOMPARE(wb->chartLook().state().legendClickedCurveHighLight, clickedHighLight);
    QCOMPARE(wb->curveVisibility().protectedCurveColor, protectedColour);
    QCOMPARE(wb->curveVisibility().hiddenCurveColor, hiddenColour);
    QCOMPARE(wb->chartLook().state().y2LegendText, y2Text);
}

// Three legend texts stand for three cases: black turns white in the dark theme, a colour such as
// red stays, and the text of a curve on yAxis2 takes the theme's own Y2 colour.
void TestTheme::roundTripRestoresLight()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* black = addCurve(wb.window, QStringLiteral("Si-1"), {1, 2}, {1, 2}, Qt::red);
    QCPGraph* red = addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {1, 2}, Qt::red);
    QCPGraph* y2 = addCurve(wb.window, QStringLiteral("O-1"), {1, 2}, {1, 2}, Qt::red);
    // The axis is set before the replot, so the snapshot below already counts this curve as one of
    // yAxis2.
    y2->setValueAxis(wb->ui->customPlot->yAxis2);
    setLegendText(wb.window, black, Qt::black);
    setLegendText(wb.window, red, Qt::red);
    setLegendText(wb.window, y2, QColor(0, 120, 0));
    // The snapshot is taken after a redraw, so it holds the colours that a theme pass settles on
    // and not just those set by hand above.
    wb->replot();
    const QString light = themeState(wb.window);

    // No replot follows: the switch itself has to bring the new colours.
    wb->switch_UI_theme_checkableMenu(QStringLiteral("dark"));
    QCOMPARE(themeLegendText(wb.window, black), QColor(Qt::white));
    QCOMPARE(themeLegendText(wb.window, red), QColor(Qt::red));
    QCOMPARE(themeLegendText(wb.window, y2), QColor(0, 180, 0));
    QCOMPARE(wb->ui->customPlot->legend->itemWithPlottable(red)->selectedTextColor(),
             QColor(255, 189, 46));
    // Without this check the final comparison would also pass if neither switch had done anything.
    QVERIFY(themeState(wb.window) != light);

    wb->switch_UI_theme_checkableMenu(QStringLiteral("light"));
    QCOMPARE(themeLegendText(wb.window, black), QColor(Qt::black));
    QCOMPARE(themeLegendText(wb.window, red), QColor(Qt::red));
    QCOMPARE(themeLegendText(wb.window, y2), QColor(0, 120, 0));
    QCOMPARE(themeState(wb.window), light);
}

// Theme names are matched by exact case. Both routes are tried: "Dark" and "LIGHT" passed to
// switch_UI_theme paint nothing, and "Dark" passed to the checkable route leaves the window light.
void TestTheme::capitalisedNameChangesNothing()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    addCurve(wb.window, QStringLiteral("Si-1"), {1, 2}, {1, 2}, Qt::red);
    wb->replot();
    const QString before = themeState(wb.window);
    wb->switch_UI_theme(QStringLiteral("Dark"));
    wb->switch_UI_theme(QStringLiteral("LIGHT"));
    QCOMPARE(themeState(wb.window), before);
    wb->switch_UI_theme_checkableMenu(QStringLiteral("Dark"));
    QVERIFY(!wb->isUIDarkTheme());
    QCOMPARE(wb->get_ui_theme(), QStringLiteral("light"));
}

void TestTheme::replotReappliesCurrentTheme()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    wb->replot();
    const QString light = themeState(wb.window);
    // A theme that is not the window's lasts only until the next redraw.
    wb->switch_UI_theme(QStringLiteral("dark"));
    // Shows that the dark colours really were painted; otherwise the return to light after the
    // replot would prove nothing.
    QCOMPARE(wb->ui->customPlot->xAxis->basePen().color(), QColor(192, 192, 192));
    wb->replot();
    QCOMPARE(themeState(wb.window), light);
    QCOMPARE(wb->get_ui_theme(), QStringLiteral("light"));
}

// Unknown names are tried from both sides, so that ignoring them is not mistaken for falling back
// to light: "Light" given to a dark window must leave it dark.
void TestTheme::checkableMenuFollowsNames_data()
{
    QTest::addColumn<bool>("startDark");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("dark");
    QTest::newRow("dark checks") << false << "dark" << true;
    QTest::newRow("light clears") << true << "light" << false;
    QTest::newRow("other name ignored in light") << false << "black" << false;
    QTest::newRow("other name ignored in dark") << true << "Light" << true;
}

void TestTheme::checkableMenuFollowsNames()
{
    QFETCH(bool, startDark);
    QFETCH(QString, name);
    QFETCH(bool, dark);
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    wb->ui->actionDarkTheme->setChecked(startDark);
    wb->switch_UI_theme_checkableMenu(name);
    QCOMPARE(wb->isUIDarkTheme(), dark);
    QCOMPARE(wb->get_ui_theme(), dark ? QStringLiteral("dark") : QStringLiteral("light"));
    // The axis pen is read as well as the flag and the name, so that the stored theme and the
    // painted one cannot drift apart unnoticed.
    QCOMPARE(wb->ui->customPlot->xAxis->basePen().color(),
             dark ? QColor(192, 192, 192) : QColor(0, 0, 0));
}

// The count wraps around a list of 17 colours: 17 % 17 is entry 0 and 22 % 17 is entry 5. A name
// that is neither "light" nor "dark" gives red, here for count 3.
void TestTheme::curveColourSequence_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("count");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("light 17 is entry 0") << "light" << 17 << QColor(Qt::red);
    QTest::newRow("light 2") << "light" << 2 << QColor(Qt::black);
    QTest::newRow("dark 22 is entry 5") << "dark" << 22 << QColor(QStringLiteral("HotPink"));
    QTest::newRow("dark 0") << "dark" << 0 << QColor(0xFF, 0x68, 0x59);
    QTest::newRow("other name") << "Dark" << 3 << QColor(Qt::red);
}

void TestTheme::curveColourSequence()
{
    QFETCH(QString, theme);
    QFETCH(int, count);
    QFETCH(QColor, expected);
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    // The row numbers hold only for lists of 17 entries. If a list grows or shrinks, this fails
    // first and points to the cause.
    QCOMPARE(wb->chartLook().state().lightThemeCurveColors.size(), 17);
    QCOMPARE(wb->chartLook().state().darkThemeCurveColors.size(), 17);
    // The name is put straight into the state, past the menu, which would ignore "Dark". That lets
    // the lookup be tested with a name no switch would store.
    wb->chartLook().state().theme = theme;
    QCOMPARE(wb->generateColorBy_uiTheme(count), expected);
}

// Blue keeps its hue and changes in lightness, the mean of the largest and smallest channel: about
// 127 becomes 150 in the dark theme, (45 + 255) / 2, and 100 in the light one, (0 + 200) / 2. The
// dark row starts with alpha 100 and expects an opaque result, while an unknown name hands the
// input back with its alpha.
void TestTheme::switchColourByTheme_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("input");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("blue in dark") << "dark" << QColor(0, 0, 255, 100) << QColor(45, 45, 255);
    QTest::newRow("blue in light") << "light" << QColor(0, 0, 255) << QColor(0, 0, 200);
    QTest::newRow("other name keeps it") << "Dark" << QColor(0, 0, 255, 100)
                                         << QColor(0, 0, 255, 100);
}

void TestTheme::switchColourByTheme()
{
    QFETCH(QString, theme);
    QFETCH(QColor, input);
    QFETCH(QColor, expected);
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    wb->chartLook().state().theme = theme;
    QCOMPARE(wb->switch_colorBy_uiTheme(input), expected);
}

void TestTheme::referenceLinePensAfterSwitch()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* line = addCurve(wb.window, QStringLiteral("`Vertical_1"), {5, 5}, {0, 10});
    // Colour, width and style all differ from what is expected later, so every part of the pen
    // checked below has to have been set.
    line->setPen(QPen(QColor(0, 0, 255), 3));
    // The line is adopted before the width is set, so the new width of 2 reaches it in place of
    // the 3 above.
    wb->referenceLines()->adopt(line, ReferenceLineSet::Vertical);
    wb->set_referenceLine_penWidth(2);

    wb->ui->actionDarkTheme->setChecked(true);
    QCOMPARE(line->pen().color(), QColor(45, 45, 255));
    QCOMPARE(line->pen().color().hslHue(), 240);
    QCOMPARE(line->pen().style(), Qt::DashLine);
    QCOMPARE(line->pen().widthF(), 2.0);
    // The selected line takes the same colour and width but a solid stroke, which sets it apart
    // from the dashed unselected one.
    QCOMPARE(line->selectionDecorator()->pen(), QPen(QColor(45, 45, 255), 2, Qt::SolidLine));

    wb->ui->actionDarkTheme->setChecked(false);
    // Going back to light does not restore the first pen colour (0, 0, 255); it gives the light
    // theme's version, (0, 0, 200).
    QCOMPARE(line->pen().color(), QColor(0, 0, 200));
    QCOMPARE(line->pen().style(), Qt::DashLine);
}

// Legend colours chosen by the user stay through a switch, but not in every case: in the dark
// theme a near-black choice gives way to the theme's colours.
void TestTheme::userLegendColoursOutlastSwitches()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPLegend* legend = wb->ui->customPlot->legend;
    wb->setLegendBackgroundColor(QColor(250, 240, 200));
    wb->setLegendBorderColor(QColor(20, 90, 20));
    wb->ui->actionDarkTheme->setChecked(true);
    QCOMPARE(legend->brush().color(), QColor(250, 240, 200));
    QCOMPARE(legend->borderPen().color(), QColor(20, 90, 20));

    wb->setLegendBackgroundColor(QColor(10, 10, 10));
    wb->setLegendBorderColor(QColor(10, 10, 10));
    // The window is still dark here. The redraw replaces (10, 10, 10) by the theme's background
    // (46, 47, 48) and axis colour (192, 192, 192).
    wb->replot();
    QCOMPARE(legend->brush().color(), QColor(46, 47, 48));
    QCOMPARE(legend->borderPen().color(), QColor(192, 192, 192));
}

// All four curves start red, so any other colour seen later was set by the theme pass. The curve
// that is both protected and on yAxis2 settles which rule wins for its legend text: the Y2 colour
// does.
void TestTheme::hiddenProtectedAndY2LegendTexts()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* hidden = addCurve(wb.window, QStringLiteral("Si-1"), {1, 2}, {1, 2}, Qt::red);
    QCPGraph* fixed = addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {1, 2}, Qt::red);
    QCPGraph* fixedY2 = addCurve(wb.window, QStringLiteral("O-1"), {1, 2}, {1, 2}, Qt::red);
    QCPGraph* plain = addCurve(wb.window, QStringLiteral("C-1"), {1, 2}, {1, 2}, Qt::red);
    fixedY2->setValueAxis(wb->ui->customPlot->yAxis2);
    // The attribute is edited directly; the replot in the loop is what carries it to the legend.
    wb->curveAttributes()->edit(fixed).isProtected = true;
    wb->curveAttributes()->edit(fixedY2).isProtected = true;
    hidden->setVisible(false);

    // The window starts light, so each step is a real switch, and the second dark step shows that
    // colours left by the light theme are replaced again.
    for (bool dark : {true, false, true}) {
        wb->ui->actionDarkTheme->setChecked(dark);
        wb->replot();
        // Expected colours are read from the live state, which changes with each switch, so these
        // lines check agreement and not fixed values. A hidden curve has its pen recoloured too,
        // not just its legend text.
        QCOMPARE(hidden->pen().color(), wb->curveVisibility().hiddenCurveColor);
        QCOMPARE(themeLegendText(wb.window, hidden), wb->curveVisibility().hiddenCurveColor);
        QCOMPARE(themeLegendText(wb.window, fixed), wb->curveVisibility().protectedCurveColor);
        QCOMPARE(themeLegendText(wb.window, fixedY2), wb->chartLook().state().y2LegendText);
        // Pens of shown curves are the curves' own.
        QCOMPARE(plain->pen().color(), QColor(Qt::red));
        QCOMPARE(fixed->pen().color(), QColor(Qt::red));
    }
    // The loop ended in the dark theme, so this ties the live value to the dark row's number.
    QCOMPARE(wb->curveVisibility().hiddenCurveColor, QColor(96, 125, 139));
}

void TestTheme::logoSitsOnItsOwnLayer()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    TessalinePlot* plot = wb->ui->customPlot;
    QCPLayer* logo = plot->layer(QStringLiteral("LogoLayer"));
    QVERIFY(logo);
    // Layers are drawn by rising index, so the logo lies directly beneath "main", and "TopLayer"
    // follows directly above it.
    QCOMPARE(logo->index() + 1, plot->layer(QStringLiteral("main"))->index());
    QCOMPARE(plot->layer(QStringLiteral("main"))->index() + 1,
             plot->layer(QStringLiteral("TopLayer"))->index());
    QCOMPARE(wb->chartLook().state().logo->layer(), logo);
    QVERIFY(!wb->chartLook().state().logo->selectable());
    // The position is a fraction of the axis rect, so it moves with the plot's size: in a rect of
    // 400 by 200 pixels, (0.089, 0.25) lies 35.6 pixels from the left and 50 from the top.
    QCOMPARE(wb->chartLook().state().logo->topLeft->type(), QCPItemPosition::ptAxisRectRatio);
    QCOMPARE(wb->chartLook().state().logo->topLeft->coords(), QPointF(0.089, 0.25));
    // The logo counts as the plot's own item and stays out of chartItems(), so code that walks
    // that list does not meet it.
    QVERIFY(plot->isOwnItem(wb->chartLook().state().logo));
    QVERIFY(!plot->chartItems().contains(wb->chartLook().state().logo));
    // The left 60 % of the 400-pixel picture, in the light theme's colour.
    QCOMPARE(wb->chartLook().state().logo->pixmap().width(), 240);
    QCOMPARE(logoColour(wb.window), faint(0, 38, 104));
}

void TestTheme::logoRecolouredOncePerColour()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    wb->replot();
    // The cache key names the pixmap's contents: copies share it and a newly made pixmap gets
    // another. Equal keys therefore show that the logo was reused, where equal pixels alone would
    // not.
    const qint64 light = wb->chartLook().state().logo->pixmap().cacheKey();
    wb->replot();
    wb->replot();
    QCOMPARE(wb->chartLook().state().logo->pixmap().cacheKey(), light);

    wb->ui->actionDarkTheme->setChecked(true);
    QCOMPARE(logoColour(wb.window), faint(75, 198, 255));
    const qint64 dark = wb->chartLook().state().logo->pixmap().cacheKey();
    QVERIFY(dark != light);
    wb->replot();
    QCOMPARE(wb->chartLook().state().logo->pixmap().cacheKey(), dark);

    wb->ui->actionDarkTheme->setChecked(false);
    // The old key comes back, so the light picture was kept during the dark spell and not coloured
    // again.
    QCOMPARE(wb->chartLook().state().logo->pixmap().cacheKey(), light);
    QCOMPARE(logoColour(wb.window), faint(0, 38, 104));
}

void TestTheme::changeLogoColorOnTinyPixmap()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    wb->changeLogoColor(nullptr, Qt::red); // says so in the debug output, nothing else

    // The smallest picture with each case: one pixel at alpha 1, one fully opaque and two
    // transparent.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    image.setPixel(0, 0, qRgba(255, 255, 255, 1));
    image.setPixel(1, 1, qRgba(10, 200, 30, 255));
    QPixmap pixmap = QPixmap::fromImage(image);
    // The pixmap is changed through the pointer, so the caller's own copy carries the result.
    wb->changeLogoColor(&pixmap, QColor(200, 0, 0));
    QCOMPARE(pixmap.size(), QSize(2, 2));
    // Both visible pixels end at alpha 10 whether they began at 1 or 255, so the old opacity and
    // colour do not matter; premultiplied, each is (8, 0, 0, 10).
    QCOMPARE(premultipliedPixel(pixmap, 0, 0), faint(200, 0, 0));
    QCOMPARE(premultipliedPixel(pixmap, 1, 1), faint(200, 0, 0));
    // A transparent pixel must stay so, or the logo would turn into a filled rectangle.
    QCOMPARE(qAlpha(premultipliedPixel(pixmap, 1, 0)), 0);
    // The item carries the recoloured pixmap.
    QCOMPARE(wb->chartLook().state().logo->pixmap().size(), QSize(2, 2));
}

// The pens are asked for again after the switch, since a QPen fetched earlier is a value and keeps
// its old colour. The transparent one is twice as wide, with alpha 50 in light and 80 in dark.
void TestTheme::arrowPensFollowTheme()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCOMPARE(wb->get_arrowPen_dependOnCurrenTheme(), QPen(QColor(255, 0, 0), 2));
    QCOMPARE(wb->get_arrowPenTransparent_dependOnCurrenTheme(), QPen(QColor(255, 0, 0, 50), 4));
    wb->ui->actionDarkTheme->setChecked(true);
    QCOMPARE(wb->get_arrowPen_dependOnCurrenTheme(), QPen(QColor(255, 255, 0), 2));
    QCOMPARE(wb->get_arrowPenTransparent_dependOnCurrenTheme(), QPen(QColor(255, 255, 0, 80), 4));
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"

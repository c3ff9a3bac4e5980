// The chart's look on a bare chart, without a main window: the theme pass
// with the members and arrows it dresses, curve colours through the colour
// dialog, the colour-style map and markers that come back as recorded.
#include <QTest>

#include "lookchart.h"

// QTest stores and fetches column values through Qt's meta-type system, so the list of colours
// used as a column has to be known there.
Q_DECLARE_METATYPE(QList<QColor>)

class TestChartLook : public QObject
{
    Q_OBJECT
private slots:
    void themeDressesChartMembersAndArrows_data();
    void themeDressesChartMembersAndArrows();
    void curveColourFromTheDialog_data();
    void curveColourFromTheDialog();
    void colourStylesApplyAndStay();
    void markersComeBackAsRecorded();
    void markerSizeFromTheDialog_data();
    void markerSizeFromTheDialog();
};

void TestChartLook::themeDressesChartMembersAndArrows_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QColor>("hidden");
    QTest::addColumn<QColor>("fixed");
    QTest::addColumn<QColor>("axis");
    QTest::addColumn<QColor>("window");
    // The arrows take two colours, the plain one and the same one made translucent: alpha 80 of
    // 255 in the dark theme, 50 in the light one.
    QTest::addColumn<QList<QColor>>("arrows");
    QTest::newRow("dark") << true << "dark" << QColor(96, 125, 139) << QColor(255, 95, 86)
                          << QColor(192, 192, 192) << QColor(160, 160, 164)
                          << QList<QColor>{QColor(255, 255, 0), QColor(255, 255, 0, 80)};
    QTest::newRow("light") << false << "light" << QColor(208, 208, 225) << QColor(130, 50, 50)
                           << QColor(Qt::black) << QColor(240, 240, 240)
                           << QList<QColor>{QColor(255, 0, 0), QColor(255, 0, 0, 50)};
}

void TestChartLook::themeDressesChartMembersAndArrows()
{
    QFETCH(bool, dark);
    QFETCH(QString, theme);
    QFETCH(QColor, hidden);
    QFETCH(QColor, fixed);
    QFETCH(QColor, axis);
    QFETCH(QColor, window);
    QFETCH(QList<QColor>, arrows);
    LookChart chart;
    QCPGraph* shown = chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {3, 4});
    QCPGraph* hiddenCurve = chart.addCurve(QStringLiteral("B-1"), {1, 2}, {3, 4});
    QCPGraph* fixedCurve = chart.addCurve(QStringLiteral("As-1"), {1, 2}, {3, 4});
    // Hidden and protected are set before the themes change, because the theme pass picks a
    // curve's colour by these states.
    hiddenCurve->setVisible(false);
    chart.attributes->edit(fixedCurve).isProtected = true;

    // The other theme first, so that the switch changes every colour.
    chart.look->setDarkTheme(!dark);
    chart.look->setDarkTheme(dark);

    QCOMPARE(chart.look->state().theme, theme);
    QCOMPARE(chart.look->get_ui_theme(), theme);
    QCOMPARE(chart.visibility->hiddenCurveColor, hidden);
    QCOMPARE(chart.visibility->protectedCurveColor, fixed);
    // The hidden curve is recoloured in both pen and legend; the shown curve further down keeps
    // its own blue in both themes.
    QCOMPARE(hiddenCurve->pen().color(), hidden);
    QCOMPARE(chart.legendText(hiddenCurve), hidden);
    QCOMPARE(chart.legendText(fixedCurve), fixed);
    QCOMPARE(shown->pen().color(), QColor(Qt::blue));
    QCOMPARE(chart.plot->xAxis->basePen().color(), axis);
    QCOMPARE(chart.look->getPanelBackgroundColor(), window);
    QCOMPARE(chart.readouts[0].palette().color(QPalette::WindowText), axis);
    QCOMPARE(chart.lookHost->arrowColours, arrows);
}

void TestChartLook::curveColourFromTheDialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QColor>("expected");
    // An invalid QColor is what the colour dialog returns on cancel, so that row expects the blue
    // the curves started with.
    QTest::newRow("chosen") << QColor(Qt::darkGreen) << QColor(Qt::darkGreen);
    QTest::newRow("cancelled") << QColor() << QColor(Qt::blue);
}

void TestChartLook::curveColourFromTheDialog()
{
    QFETCH(QColor, answer);
    QFETCH(QColor, expected);
    LookChart chart;
    QCPGraph* a = chart.addCurve(QStringLiteral("A-1"), {1, 2, 3}, {1, 2, 3});
    QCPGraph* b = chart.addCurve(QStringLiteral("B-1"), {1, 2, 3}, {1, 2, 3});
    QCPGraph* other = chart.addCurve(QStringLiteral("C-1"), {1, 2, 3}, {1, 2, 3});
    // The selection decides which curves are coloured; the third curve is left out to show that it
    // keeps its blue.
    chart.visibility->select_Curve_And_Item(a, true);
    chart.visibility->select_Curve_And_Item(b, true);
    // The answer has to be laid ready before the call, which asks for the colour while it runs.
    chart.prompter.answerColor(answer);

    chart.look->setCurveColor();

    // The note is taken before the dialog is answered, so it is expected in the cancelled row as
    // well.
    QCOMPARE(chart.log.notes, QStringList{QStringLiteral("selected curves | before [Set Color]")});
    QCOMPARE(chart.prompter.callsOf(QStringLiteral("color")).size(), 1);
    for (QCPGraph* curve : {a, b}) {
        // The colour must reach both the pen and the curve's record; if only the pen had it, a
        // later recolouring from the record would lose it.
        QCOMPARE(curve->pen().color(), expected);
        QCOMPARE(chart.attributes->color(curve), expected);
    }
    QCOMPARE(other->pen().color(), QColor(Qt::blue));
    // The panel follows the last selected curve when a colour was chosen.
    QCOMPARE(chart.panelEdits[0].text(),
             answer.isValid() ? QStringLiteral("B-1 [c/s]") : QString());
}

void TestChartLook::colourStylesApplyAndStay()
{
    LookChart chart;
    QCPGraph* si = chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    QCPGraph* b = chart.addCurve(QStringLiteral("B-1"), {1, 2}, {1, 2});
    chart.colorStyles[QStringLiteral("Si-1")] = Qt::red;
    // No curve has this name. The entry must be passed over without an error and still be in the
    // map afterwards, which the size of 2 confirms.
    chart.colorStyles[QStringLiteral("Ga-1")] = Qt::green;

    chart.look->apply_colorStyle();

    QCOMPARE(si->pen().color(), QColor(Qt::red));
    QCOMPARE(chart.attributes->color(si), QColor(Qt::red));
    QCOMPARE(b->pen().color(), QColor(Qt::blue));
    QCOMPARE(chart.colorStyles.size(), 2);
}

void TestChartLook::markersComeBackAsRecorded()
{
    LookChart chart;
    QCPGraph* curve = chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    // Records the shape number and draws the marker; setBareOperation then removes the drawing but
    // leaves the record, and the toggle brings the marker back from there.
    chart.look->setCurve_scatterStyle(curve, 5);
    chart.look->setBareOperation(curve);
    QCOMPARE(curve->scatterStyle().shape(), QCPScatterStyle::ssNone);
    chart.visibility->select_Curve_And_Item(curve, true);

    chart.look->toggleMarker();
    QCOMPARE(int(curve->scatterStyle().shape()), 5);
    QCOMPARE(curve->scatterStyle().size(), 6.0);

    // Hiding works on the drawing only, so the record still says 5 and another toggle could show
    // the same marker.
    chart.look->toggleMarker();
    QCOMPARE(curve->scatterStyle().shape(), QCPScatterStyle::ssNone);
    QCOMPARE(chart.attributes->markerShape(curve), 5);
}

void TestChartLook::markerSizeFromTheDialog_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<double>("size");
    QTest::newRow("chosen") << true << 11.0;
    // On cancel the marker keeps size 6, the one it got when its style was set.
    QTest::newRow("cancelled") << false << 6.0;
}

void TestChartLook::markerSizeFromTheDialog()
{
    QFETCH(bool, answered);
    QFETCH(double, size);
    LookChart chart;
    QCPGraph* curve = chart.addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    chart.look->setCurve_scatterStyle(curve, 4);
    // This action works on the curve clicked in the legend, so no curve is selected here.
    chart.legendClicked = curve;
    // The number 11 is handed back in both rows; only the flag tells whether it was accepted, so
    // the code has to look at the flag.
    chart.prompter.answerInt(11, answered);

    chart.look->setLegendClickedCurveMarkerSize();

    QCOMPARE(chart.log.notes, QStringList{QStringLiteral("Si-1 | before [Set Marker Size]")});
    // Taking value(0) yields an empty entry when no dialog was opened, so the comparison fails
    // instead of reading past the list.
    QCOMPARE(chart.prompter.callsOf(QStringLiteral("int")).value(0).title,
             QStringLiteral("Set Marker Size"));
    QCOMPARE(curve->scatterStyle().size(), size);
    // Changing the size must rebuild the marker with its old shape.
    QCOMPARE(int(curve->scatterStyle().shape()), 4);
}

QTEST_MAIN(TestChartLook)
#include "tst_chartlook.moc"

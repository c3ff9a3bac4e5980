// The curve colours and highlights of the chart's look on a bare chart: the
// colour of one curve, of a series and of a colour style, the highlights of
// the selection and of the legend-clicked curve, and the colour dialogs.
#include <QTest>

#include "chart/curveattributestore.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "lookchart.h"

namespace {
// The curves start out gray unless told otherwise, so a colour set by the code under test stands
// out.
QCPGraph* paintedCurve(LookChart& chart, const QString& name, const QColor& color = Qt::gray)
{
    return chart.addCurve(name, {1, 2, 3}, {1, 4, 9}, color);
}

// Reads the pen that is drawn while the curve is selected. The highlight noted in the attribute
// store is separate and is checked on its own.
QColor highlightOf(QCPGraph* graph)
{
    return graph->selectionDecorator()->pen().color();
}

// The dark theme's menu entry checked or not, and what its toggle does.
void toggleDarkTheme(LookChart& chart, bool on)
{
    chart.darkTheme.setChecked(on);
    chart.look->setDarkTheme(on);
}
} // namespace

// Each test builds its own LookChart, so there is no init or cleanup slot. A colour can show up in
// two places, the pen of the graph and its record in the attribute store, and the tests check
// which of them a call changes.
class TestColorsWorkbench : public QObject
{
    Q_OBJECT
private slots:
    void colourAndLegendTextByAxis_data();
    void colourAndLegendTextByAxis();
    void sameColourLeavesMapAlone();
    void colourOperationSkipsWhatIsNoCurve();
    void gradientOverFourCurves();
    void serialColourByDashId_data();
    void serialColourByDashId();
    void colourStyleKeepsUnmatchedEntries();
    void highlightOfSelectionAndClickedCurve();
    void standOutUsesThemeColours();
    void curveColourDialog_data();
    void curveColourDialog();
    void legendClickedColourDialog();
    void allHighlightDialog();
};

void TestColorsWorkbench::colourAndLegendTextByAxis_data()
{
    QTest::addColumn<int>("axis");
    QTest::addColumn<QColor>("text");
    QTest::newRow("Y1") << 1 << QColor(0, 0, 0);
    // Only the second axis has a legend text colour of its own; curves on Y1 and Y3 share the
    // default black.
    QTest::newRow("Y2") << 2 << QColor(0, 120, 0);
    QTest::newRow("Y3") << 3 << QColor(0, 0, 0);
}

void TestColorsWorkbench::colourAndLegendTextByAxis()
{
    QFETCH(int, axis);
    QFETCH(QColor, text);
    LookChart chart(cCustomer);
    QCPGraph* si = paintedCurve(chart, QStringLiteral("Si-1"));
    // A wide dashed pen shows that width and style survive a change of colour.
    si->setPen(QPen(QColor(Qt::gray), 3, Qt::DashLine));
    if (axis == 2)
        si->setValueAxis(chart.plot->yAxis2);
    else if (axis == 3)
        si->setValueAxis(chart.plot->axisRect()->addAxis(QCPAxis::atRight));
    // Neither expected text colour is magenta, so the call has to set the text itself.
    chart.plot->legend->itemWithPlottable(si)->setTextColor(Qt::magenta);

    chart.look->setColorOperation(si, QColor(10, 20, 30));
    QCOMPARE(si->pen(), QPen(QColor(10, 20, 30), 3, Qt::DashLine));
    QCOMPARE(chart.attributes->color(si), QColor(10, 20, 30));
    QCOMPARE(chart.legendText(si), text);
}

void TestColorsWorkbench::sameColourLeavesMapAlone()
{
    LookChart chart(cCustomer);
    QCPGraph* si = paintedCurve(chart, QStringLiteral("Si-1"));
    // Empties the record, so that a write by the next call would show.
    chart.attributes->edit(si).color.reset();
    // The pen is gray already, and the call returns before it reaches the record.
    chart.look->setColorOperation(si, QColor(Qt::gray));
    QVERIFY(!chart.attributes->of(si).color.has_value());

    // The record now disagrees with the gray pen. It stays cyan, which shows that the new colour
    // is compared with the pen and not with the record.
    chart.attributes->edit(si).color = Qt::cyan;
    chart.look->setColorOperation(si, QColor(Qt::gray));
    QCOMPARE(chart.attributes->color(si), QColor(Qt::cyan));
    // Alpha counts: the same colour half transparent is a change.
    chart.look->setColorOperation(si, QColor(160, 160, 164, 128));
    QCOMPARE(chart.attributes->color(si), QColor(160, 160, 164, 128));
}

void TestColorsWorkbench::colourOperationSkipsWhatIsNoCurve()
{
    LookChart chart(cCustomer);
    // The name starts with a backtick, like the other reference lines of these tests; such a line
    // keeps its pen.
    QCPGraph* line = paintedCurve(chart, QStringLiteral("`Horizon"), Qt::gray);
    chart.look->setColorOperation(line, Qt::red);
    chart.look->setColorOperation(nullptr, Qt::red);
    QCOMPARE(line->pen().color(), QColor(Qt::gray));
    // Asking for the record of a null graph is allowed and gives an empty one.
    QVERIFY(!chart.attributes->of(nullptr).color.has_value());
    QCOMPARE(chart.attributes->color(line), QColor(Qt::gray));
}

void TestColorsWorkbench::gradientOverFourCurves()
{
    LookChart chart(cCustomer);
    QList<QCPGraph*> series;
    for (const char* name : {"Si-1", "B-1", "O-1", "C-1"})
        series << paintedCurve(chart, QString::fromLatin1(name));
    chart.look->setGradientLayer(&series, QColor(0, 100, 200));
    QVector<int> alphas;
    for (QCPGraph* graph : series) {
        // rgb() leaves out the alpha, so this compares the base colour alone; the alphas are
        // collected and compared below.
        QCOMPARE(graph->pen().color().rgb(), QColor(0, 100, 200).rgb());
        QCOMPARE(chart.attributes->color(graph), graph->pen().color());
        alphas << graph->pen().color().alpha();
    }
    // The opacity falls in list order by 62 per curve, starting opaque with Si-1.
    QCOMPARE(alphas, (QVector<int>{255, 193, 131, 69}));
    // Neither a null pointer nor an empty list may touch a curve; the first one stays as the
    // gradient left it.
    chart.look->setGradientLayer(nullptr, Qt::red);
    QList<QCPGraph*> none;
    chart.look->setGradientLayer(&none, Qt::red);
    QCOMPARE(series.first()->pen().color(), QColor(0, 100, 200));
}

void TestColorsWorkbench::serialColourByDashId_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("coloured");
    // Only the id behind the dash counts: B is not even on the chart, yet Si-3 and O-3 are
    // coloured. Ids are compared whole, so Si-13 does not match 3.
    QTest::newRow("B-3") << "B-3" << QStringList{"Si-3", "O-3"};
    QTest::newRow("without dash") << "3" << QStringList{"Si-3", "O-3"};
    QTest::newRow("B-13") << "B-13" << QStringList{"Si-13"};
    QTest::newRow("no such id") << "B-4" << QStringList{};
}

void TestColorsWorkbench::serialColourByDashId()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, coloured);
    LookChart chart(cCustomer);
    const QStringList names{"Si-3", "Si-13", "O-3", "Al-2"};
    for (const QString& name : names)
        paintedCurve(chart, name);
    QCPGraph* line = paintedCurve(chart, QStringLiteral("`Vertical_1"));
    // A line in the reference set must keep its colour for each pattern.
    chart.lines->adopt(line, ReferenceLineSet::Vertical);
    chart.look->setSerialCurveSameColor(pattern, QColor(Qt::darkGreen));
    // Compares two yes-or-no values, so a curve painted by mistake fails just like one left out.
    for (const QString& name : names)
        QCOMPARE(chart.curves->find(name)->pen().color() == QColor(Qt::darkGreen), coloured.contains(name));
    QVERIFY(line->pen().color() != QColor(Qt::darkGreen));
}

void TestColorsWorkbench::colourStyleKeepsUnmatchedEntries()
{
    LookChart chart(cCustomer);
    QCPGraph* si = paintedCurve(chart, QStringLiteral("Si-1"));
    chart.colorStyles[QStringLiteral("Si-1")] = Qt::blue;
    // No curve of this name exists yet. The entry must outlast the first apply, so that it can
    // colour B-2 once that curve is added.
    chart.colorStyles[QStringLiteral("B-2")] = Qt::darkRed;
    chart.look->apply_colorStyle();
    QCOMPARE(si->pen().color(), QColor(Qt::blue));
    QCOMPARE(chart.colorStyles.size(), 2);

    QCPGraph* b = paintedCurve(chart, QStringLiteral("B-2"));
    chart.look->apply_colorStyle();
    QCOMPARE(b->pen().color(), QColor(Qt::darkRed));
    QCOMPARE(chart.attributes->color(b), QColor(Qt::darkRed));
}

void TestColorsWorkbench::highlightOfSelectionAndClickedCurve()
{
    LookChart chart(cCustomer);
    QCPGraph* si = paintedCurve(chart, QStringLiteral("Si-1"));
    QCPGraph* line = paintedCurve(chart, QStringLiteral("`Horizon"));
    selectWhole(si);
    selectWhole(line);
    chart.look->setSelectedHighLightColor(QColor(Qt::cyan));
    QCOMPARE(chart.attributes->highlightColor(si), QColor(Qt::cyan));
    // Selected reference lines take the highlight too.
    QCOMPARE(highlightOf(line), QColor(Qt::cyan));
    // The whole pen is compared: the line gets a plain solid pen in the new colour.
    QCOMPARE(line->selectionDecorator()->pen(), QPen(QColor(Qt::cyan)));

    // A legend-clicked reference line is left out, unlike a selected one: it keeps the cyan from
    // above.
    chart.legendClicked = line;
    chart.look->setHighLightColor(QColor(Qt::yellow));
    QCOMPARE(highlightOf(line), QColor(Qt::cyan));
    chart.legendClicked = si;
    chart.look->setHighLightColor(QColor(Qt::yellow));
    QCOMPARE(highlightOf(si), QColor(Qt::yellow));
    QCOMPARE(chart.attributes->highlightColor(si), QColor(Qt::yellow));

    // The curve form keeps the pen's width at 1 and touches no map.
    si->selectionDecorator()->setPen(QPen(QColor(Qt::red), 4, Qt::DotLine));
    chart.look->setHighLightColor(si, QColor(Qt::blue));
    // The width of 4 goes back to 1 while the dotted style stays.
    QCOMPARE(si->selectionDecorator()->pen(), QPen(QColor(Qt::blue), 1, Qt::DotLine));
    QCOMPARE(chart.attributes->highlightColor(si), QColor(Qt::yellow));
}

void TestColorsWorkbench::standOutUsesThemeColours()
{
    LookChart chart(cCustomer);
    QCPGraph* si = paintedCurve(chart, QStringLiteral("Si-1"));
    QCPGraph* b = paintedCurve(chart, QStringLiteral("B-1"));
    selectWhole(si);
    selectWhole(b);
    // B-1 is both selected and legend-clicked; the colour for the clicked curve must win over the
    // one for the selection.
    chart.legendClicked = b;
    toggleDarkTheme(chart, true);
    chart.look->legendClickedGraph_StandOut();
    QCOMPARE(highlightOf(si), QColor(255, 0, 255));
    QCOMPARE(highlightOf(b), QColor(255, 189, 46));
    toggleDarkTheme(chart, false);
    // The theme colours are applied by this call, so it is made again after the toggle.
    chart.look->legendClickedGraph_StandOut();
    QCOMPARE(highlightOf(si), QColor(255, 100, 0));
    QCOMPARE(highlightOf(b), QColor(0, 0, 255));
}

void TestColorsWorkbench::curveColourDialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("chosen") << QColor(Qt::darkBlue) << QColor(Qt::darkBlue);
    // An invalid colour stands for a cancelled dialog; the curves then keep their gray.
    QTest::newRow("cancelled") << QColor() << QColor(Qt::gray);
}

void TestColorsWorkbench::curveColourDialog()
{
    QFETCH(QColor, answer);
    QFETCH(QColor, expected);
    LookChart chart(cEngineer);
    QCPGraph* si = paintedCurve(chart, QStringLiteral("Si-1"));
    QCPGraph* b = paintedCurve(chart, QStringLiteral("B-1"));
    QCPGraph* o = paintedCurve(chart, QStringLiteral("O-1"));

    chart.look->setCurveColor(); // nothing selected: no dialog, no note
    QCOMPARE(chart.prompter.callsOf(QStringLiteral("color")).size(), 0);
    // Taken before the dialog runs, so that the check below counts only the note of that one call.
    const int notes = chart.log.notes.size();

    selectWhole(si);
    selectWhole(o);
    chart.prompter.answerColor(answer);
    chart.look->setCurveColor();
    QCOMPARE(chart.prompter.callsOf(QStringLiteral("color")).size(), 1);
    // The note is expected in the cancelled row too, and there is one for both curves together.
    QCOMPARE(chart.log.notes.size(), notes + 1);
    QCOMPARE(chart.log.notes.last(), QStringLiteral("selected curves | before [Set Color]"));
    QCOMPARE(si->pen().color(), expected);
    QCOMPARE(o->pen().color(), expected);
    QCOMPARE(b->pen().color(), QColor(Qt::gray));
}

void TestColorsWorkbench::legendClickedColourDialog()
{
    LookChart chart(cEngineer);
    QCPGraph* si = paintedCurve(chart, QStringLiteral("Si-1"));
    chart.legendClicked = si;
    chart.prompter.answerColor(QColor(Qt::darkCyan));
    chart.look->setLegendClickedCurveColor();
    QCOMPARE(chart.log.notes.last(), QStringLiteral("Si-1 | before [Set Color]"));
    QCOMPARE(si->pen().color(), QColor(Qt::darkCyan));
    QCOMPARE(chart.attributes->color(si), QColor(Qt::darkCyan));

    chart.legendClicked = nullptr;
    chart.look->setLegendClickedCurveColor();
    // The count is still 1 from the first call: without a clicked curve no dialog opens.
    QCOMPARE(chart.prompter.callsOf(QStringLiteral("color")).size(), 1);
}

void TestColorsWorkbench::allHighlightDialog()
{
    LookChart chart(cCustomer);
    QCPGraph* si = paintedCurve(chart, QStringLiteral("Si-1"));
    QCPGraph* line = paintedCurve(chart, QStringLiteral("`Horizon"));
    const QPen before = line->selectionDecorator()->pen();
    const QColor pen = chart.highLight.color();

    // No answer is queued, which the prompter treats as cancelling; neither the shared pen nor the
    // record may change.
    chart.look->setAllHighLightColor(); // cancelled
    QCOMPARE(chart.highLight.color(), pen);
    QVERIFY(!chart.attributes->of(si).highlightColor.has_value());

    chart.prompter.answerColor(QColor(Qt::darkMagenta));
    chart.look->setAllHighLightColor();
    QCOMPARE(chart.highLight.color(), QColor(Qt::darkMagenta));
    // The curve takes over the shared pen as a whole, with width and style, and not just its
    // colour.
    QCOMPARE(si->selectionDecorator()->pen(), chart.highLight);
    QCOMPARE(chart.attributes->highlightColor(si), QColor(Qt::darkMagenta));
    // Here reference lines are passed over, whereas setSelectedHighLightColor recolours a selected
    // one.
    QCOMPARE(line->selectionDecorator()->pen(), before);
}

QTEST_MAIN(TestColorsWorkbench)
#include "tst_colorsworkbench.moc"

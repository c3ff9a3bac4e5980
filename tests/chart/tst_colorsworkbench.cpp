#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
QCPGraph* curve(VorlixWorkbench* wb, const QString& name, const QColor& color = Qt::gray)
{
    return addCurve(wb, name, {1, 2, 3}, {1, 4, 9}, color);
}

QColor legendText(VorlixWorkbench* wb, QCPGraph* graph)
{
    return wb->ui->customPlot->legend->itemWithPlottable(graph)->textColor();
}

QColor selectedColour(QCPGraph* graph)
{
    return graph->selectionDecorator()->pen().color();
}

void select(QCPGraph* graph)
{
    graph->setSelection(QCPDataSelection(graph->data()->dataRange()));
}

QString lastNote(VorlixWorkbench* wb)
{
    return wb->extract_z_stack_state_info(wb->undo.history.newest().curves.firstKey());
}
} // namespace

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
    QTest::newRow("Y2") << 2 << QColor(0, 120, 0);
    QTest::newRow("Y3") << 3 << QColor(0, 0, 0);
}

void TestColorsWorkbench::colourAndLegendTextByAxis()
{
    QFETCH(int, axis);
    QFETCH(QColor, text);
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* si = curve(wb.window, QStringLiteral("Si-1"));
    si->setPen(QPen(QColor(Qt::gray), 3, Qt::DashLine));
    if (axis == 2)
        si->setValueAxis(wb->ui->customPlot->yAxis2);
    else if (axis == 3)
        wb->setGraph_to_yAxis3(si);
    wb->ui->customPlot->legend->itemWithPlottable(si)->setTextColor(Qt::magenta);

    wb->setColorOperation(si, QColor(10, 20, 30));
    QCOMPARE(si->pen(), QPen(QColor(10, 20, 30), 3, Qt::DashLine));
    QCOMPARE(wb->curveAttributes()->color(si), QColor(10, 20, 30));
    QCOMPARE(legendText(wb.window, si), text);
}

void TestColorsWorkbench::sameColourLeavesMapAlone()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* si = curve(wb.window, QStringLiteral("Si-1"));
    wb->curveAttributes()->edit(si).color.reset();
    wb->setColorOperation(si, QColor(Qt::gray));
    QVERIFY(!wb->curveAttributes()->of(si).color.has_value());

    wb->curveAttributes()->edit(si).color = Qt::cyan;
    wb->setColorOperation(si, QColor(Qt::gray));
    QCOMPARE(wb->curveAttributes()->color(si), QColor(Qt::cyan));
    // Alpha counts: the same colour half transparent is a change.
    wb->setColorOperation(si, QColor(160, 160, 164, 128));
    QCOMPARE(wb->curveAttributes()->color(si), QColor(160, 160, 164, 128));
}

void TestColorsWorkbench::colourOperationSkipsWhatIsNoCurve()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* line = curve(wb.window, QStringLiteral("`Horizon"), Qt::gray);
    wb->setColorOperation(line, Qt::red);
    wb->setColorOperation(nullptr, Qt::red);
    QCOMPARE(line->pen().color(), QColor(Qt::gray));
    QVERIFY(!wb->curveAttributes()->of(nullptr).color.has_value());
    QCOMPARE(wb->curveAttributes()->color(line), QColor(Qt::gray));
}

void TestColorsWorkbench::gradientOverFourCurves()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QList<QCPGraph*> series;
    for (const char* name : {"Si-1", "B-1", "O-1", "C-1"})
        series << curve(wb.window, QString::fromLatin1(name));
    wb->setGradientLayer(&series, QColor(0, 100, 200));
    QVector<int> alphas;
    for (QCPGraph* graph : series) {
        QCOMPARE(graph->pen().color().rgb(), QColor(0, 100, 200).rgb());
        QCOMPARE(wb->curveAttributes()->color(graph), graph->pen().color());
        alphas << graph->pen().color().alpha();
    }
    QCOMPARE(alphas, (QVector<int>{255, 193, 131, 69}));
    wb->setGradientLayer(nullptr, Qt::red);
    QList<QCPGraph*> none;
    wb->setGradientLayer(&none, Qt::red);
    QCOMPARE(series.first()->pen().color(), QColor(0, 100, 200));
}

void TestColorsWorkbench::serialColourByDashId_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("coloured");
    QTest::newRow("B-3") << "B-3" << QStringList{"Si-3", "O-3"};
    QTest::newRow("without dash") << "3" << QStringList{"Si-3", "O-3"};
    QTest::newRow("B-13") << "B-13" << QStringList{"Si-13"};
    QTest::newRow("no such id") << "B-4" << QStringList{};
}

void TestColorsWorkbench::serialColourByDashId()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, coloured);
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    const QStringList names{"Si-3", "Si-13", "O-3", "Al-2"};
    for (const QString& name : names)
        curve(wb.window, name);
    QCPGraph* line = curve(wb.window, QStringLiteral("`Vertical_1"));
    wb->referenceLines()->adopt(line, ReferenceLineSet::Vertical);
    wb->setSerialCurveSameColor(pattern, QColor(Qt::darkGreen));
    for (const QString& name : names)
        QCOMPARE(wb->findGraph(name)->pen().color() == QColor(Qt::darkGreen), coloured.contains(name));
    QVERIFY(line->pen().color() != QColor(Qt::darkGreen));
}

void TestColorsWorkbench::colourStyleKeepsUnmatchedEntries()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* si = curve(wb.window, QStringLiteral("Si-1"));
    wb->colorStyleMap[QStringLiteral("Si-1")] = Qt::blue;
    wb->colorStyleMap[QStringLiteral("B-2")] = Qt::darkRed;
    wb->apply_colorStyle();
    QCOMPARE(si->pen().color(), QColor(Qt::blue));
    QCOMPARE(wb->colorStyleMap.size(), 2);

    QCPGraph* b = curve(wb.window, QStringLiteral("B-2"));
    wb->apply_colorStyle();
    QCOMPARE(b->pen().color(), QColor(Qt::darkRed));
    QCOMPARE(wb->curveAttributes()->color(b), QColor(Qt::darkRed));
}

void TestColorsWorkbench::highlightOfSelectionAndClickedCurve()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* si = curve(wb.window, QStringLiteral("Si-1"));
    QCPGraph* line = curve(wb.window, QStringLiteral("`Horizon"));
    select(si);
    select(line);
    wb->setSelectedHighLightColor(QColor(Qt::cyan));
    QCOMPARE(wb->curveAttributes()->highlightColor(si), QColor(Qt::cyan));
    // Selected reference lines take the highlight too.
    QCOMPARE(selectedColour(line), QColor(Qt::cyan));
    QCOMPARE(line->selectionDecorator()->pen(), QPen(QColor(Qt::cyan)));

    wb->legendClickedGraph = line;
    wb->setHighLightColor(QColor(Qt::yellow));
    QCOMPARE(selectedColour(line), QColor(Qt::cyan));
    wb->legendClickedGraph = si;
    wb->setHighLightColor(QColor(Qt::yellow));
    QCOMPARE(selectedColour(si), QColor(Qt::yellow));
    QCOMPARE(wb->curveAttributes()->highlightColor(si), QColor(Qt::yellow));

    // The curve form keeps the pen's width at 1 and touches no map.
    si->selectionDecorator()->setPen(QPen(QColor(Qt::red), 4, Qt::DotLine));
    wb->setHighLightColor(si, QColor(Qt::blue));
    QCOMPARE(si->selectionDecorator()->pen(), QPen(QColor(Qt::blue), 1, Qt::DotLine));
    QCOMPARE(wb->curveAttributes()->highlightColor(si), QColor(Qt::yellow));
}

void TestColorsWorkbench::standOutUsesThemeColours()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* si = curve(wb.window, QStringLiteral("Si-1"));
    QCPGraph* b = curve(wb.window, QStringLiteral("B-1"));
    select(si);
    select(b);
    wb->legendClickedGraph = b;
    wb->ui->actionDarkTheme->setChecked(true);
    wb->legendClickedGraph_StandOut();
    QCOMPARE(selectedColour(si), QColor(255, 0, 255));
    QCOMPARE(selectedColour(b), QColor(255, 189, 46));
    wb->ui->actionDarkTheme->setChecked(false);
    wb->legendClickedGraph_StandOut();
    QCOMPARE(selectedColour(si), QColor(255, 100, 0));
    QCOMPARE(selectedColour(b), QColor(0, 0, 255));
}

void TestColorsWorkbench::curveColourDialog_data()
{
    QTest::addColumn<QColor>("answer");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("chosen") << QColor(Qt::darkBlue) << QColor(Qt::darkBlue);
    QTest::newRow("cancelled") << QColor() << QColor(Qt::gray);
}

void TestColorsWorkbench::curveColourDialog()
{
    QFETCH(QColor, answer);
    QFETCH(QColor, expected);
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    QCPGraph* si = curve(wb.window, QStringLiteral("Si-1"));
    QCPGraph* b = curve(wb.window, QStringLiteral("B-1"));
    QCPGraph* o = curve(wb.window, QStringLiteral("O-1"));

    wb->setCurveColor(); // nothing selected: no dialog, no note
    QCOMPARE(wb.prompter->callsOf(QStringLiteral("color")).size(), 0);
    const int notes = wb->get_g_stack_count();

    select(si);
    select(o);
    wb.prompter->answerColor(answer);
    wb->setCurveColor();
    QCOMPARE(wb.prompter->callsOf(QStringLiteral("color")).size(), 1);
    QCOMPARE(wb->get_g_stack_count(), notes + 1);
    QCOMPARE(lastNote(wb.window), QStringLiteral("selected curves | before [Set Color]"));
    QCOMPARE(si->pen().color(), expected);
    QCOMPARE(o->pen().color(), expected);
    QCOMPARE(b->pen().color(), QColor(Qt::gray));
}

void TestColorsWorkbench::legendClickedColourDialog()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    QCPGraph* si = curve(wb.window, QStringLiteral("Si-1"));
    wb->legendClickedGraph = si;
    wb.prompter->answerColor(QColor(Qt::darkCyan));
    wb->setLegendClickedCurveColor();
    QCOMPARE(lastNote(wb.window), QStringLiteral("Si-1 | before [Set Color]"));
    QCOMPARE(si->pen().color(), QColor(Qt::darkCyan));
    QCOMPARE(wb->curveAttributes()->color(si), QColor(Qt::darkCyan));

    wb->legendClickedGraph = nullptr;
    wb->setLegendClickedCurveColor();
    QCOMPARE(wb.prompter->callsOf(QStringLiteral("color")).size(), 1);
}

void TestColorsWorkbench::allHighlightDialog()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    QCPGraph* si = curve(wb.window, QStringLiteral("Si-1"));
    QCPGraph* line = curve(wb.window, QStringLiteral("`Horizon"));
    const QPen before = line->selectionDecorator()->pen();
    const QColor pen = wb->highLightPen.color();

    wb->setAllHighLightColor(); // cancelled
    QCOMPARE(wb->highLightPen.color(), pen);
    QVERIFY(!wb->curveAttributes()->of(si).highlightColor.has_value());

    wb.prompter->answerColor(QColor(Qt::darkMagenta));
    wb->setAllHighLightColor();
    QCOMPARE(wb->highLightPen.color(), QColor(Qt::darkMagenta));
    QCOMPARE(si->selectionDecorator()->pen(), wb->highLightPen);
    QCOMPARE(wb->curveAttributes()->highlightColor(si), QColor(Qt::darkMagenta));
    QCOMPARE(line->selectionDecorator()->pen(), before);
}

QTEST_MAIN(TestColorsWorkbench)
#include "tst_colorsworkbench.moc"

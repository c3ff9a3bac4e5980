/*
 * Drives a whole chart window through its menu actions, its slots and direct calls, and checks the
 * reference lines that result: their names, places, pens, axes and membership of the window's line
 * lists. A typical test creates lines, marks some as selected, calls one window operation and then
 * reads the graphs and lists back. Selection, the legend-clicked graph and queued prompter answers
 * are inputs the window picks up by itself, so they have to be set before the call. Tests that
 * save a project load it into a second window, so that nothing left in the first can help the
 * result.
 */
#include <QTest>

#include <QAction>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QMouseEvent>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
// The index is not checked, so i must be below the line's data count. Points are stored sorted by
// key, so index 0 is the leftmost point.
double keyOf(const QCPGraph* line, int i = 0)
{
    return (line->data()->constBegin() + i)->key;
}

double valueOf(const QCPGraph* line, int i = 0)
{
    return (line->data()->constBegin() + i)->value;
}

// Selects the whole data range in code, without a click. Operations on selected lines read this
// state from the graph, so the line needs its data before this is called.
void select(QCPGraph* line)
{
    line->setSelection(QCPDataSelection(line->data()->dataRange()));
}

// Builds the project form of a line. The name is one that no test expects back: a loaded line is
// numbered afresh by the window, and a test that found `Saved_7 would show that the stored name
// had been taken over.
QJsonObject savedLine(const QJsonArray& points, const QString& axis, const QString& color)
{
    return QJsonObject{{"type", "referenceLine"}, {"name", "`Saved_7"}, {"valueAxis", axis},
                       {"color", color}, {"curveData", points}};
}
} // namespace

// Reference lines: names, the test every curve list uses, position codes,
// the spacing keys, removal, the project objects and the menu.
class TestReferenceLines : public WorkbenchTest
{
    Q_OBJECT
private slots:
    // Qt Test runs the private slots in the order of declaration. A slot ending in _data is not a
    // test of its own: it fills the table from which the slot of the same name is run once per
    // row.
    void menuLinesOnAnEmptyChart();
    void isReferenceLineNames();
    void namesAfterARemoval();
    void verticalAtTheCentre_data();
    void verticalAtTheCentre();
    void mousePositionCode();
    void mouseMoveRecordsThePosition();
    void horizonByValue_data();
    void horizonByValue();
    void freeLineAxis_data();
    void freeLineAxis();
    void projectObjectBecomesALine_data();
    void projectObjectBecomesALine();
    void projectObjectWithoutTwoFinitePointsIsSkipped_data();
    void projectObjectWithoutTwoFinitePointsIsSkipped();
    void projectRoundTripKeepsFreeLineAndTwoPointCurve();
    void spacingKeys();
    void spacingNeedsTwoSelectedLines();
    void removeAllKeepsUnremovableSplitAndBand();
    void removeSelectedSkipsUnremovable();
    void unremovableLinesWithIds();
    void lineRemovedByAnotherRoadLeavesTheList();
    void moveSelectedByDialog();
    void verticalLineMovesKeepBothPoints_data();
    void verticalLineMovesKeepBothPoints();
    void themePensGoToNewLinesAndOnThemeChanges();
    void removeMenuReachesItsSlots();
    void warpingLines();
    void averageBoundaryLines();
};

// Goes through the actions, so a missing connection fails here too. Horizontal lines of both value
// axes share one list and its numbering: the Y1 line takes 0 and the Y2 line therefore becomes
// `HorizonY2_1, while vertical lines count from 0 on their own.
void TestReferenceLines::menuLinesOnAnEmptyChart()
{
    VorlixWorkbench* w = m_wb->window;
    w->ui->actionVertical_Line->trigger();
    w->ui->actionHorizon_Line->trigger();
    w->ui->actionHorizon_Line_Y2->trigger();
    QCOMPARE(graphNames(w), (QStringList{"`Vertical_0", "`Horizon_0", "`HorizonY2_1"}));
    QCOMPARE(w->getLegendCurveCount(), 0);
    QCOMPARE(w->ui->customPlot->legend->itemCount(), 0);
    QCPGraph* y2 = w->findGraph(QStringLiteral("`HorizonY2_1"));
    QCOMPARE(y2->valueAxis(), w->ui->customPlot->yAxis2);
    QCOMPARE(y2->pen().color(), w->switch_colorBy_uiTheme(QColor(170, 0, 170)));
    QCOMPARE(y2->pen().style(), Qt::DashLine);
    // The line is dashed at rest and solid while selected, so the decorator's pen has to be set
    // apart from the line's own.
    QCOMPARE(y2->selectionDecorator()->pen().style(), Qt::SolidLine);
}

// The test works on names alone. An empty name and the fixed names count as lines even with no
// such graph on the chart, and a leading backtick is not enough, as `Foo shows.
void TestReferenceLines::isReferenceLineNames()
{
    VorlixWorkbench* w = m_wb->window;
    addCurve(w, QStringLiteral("B-1"), {1, 2, 3}, {4, 5, 6});
    w->on_actionVertical_Line_triggered();
    QVERIFY(w->isReferenceLine(QString()));
    QVERIFY(w->isReferenceLine(QStringLiteral("mPoint")));
    QVERIFY(w->isReferenceLine(QStringLiteral("`Vertical_0")));
    QVERIFY(w->isReferenceLine(QStringLiteral("`Anti-Negtive Line: Down")));
    QVERIFY(!w->isReferenceLine(QStringLiteral("`Foo")));
    QVERIFY(!w->isReferenceLine(QStringLiteral("B-1")));
    QCOMPARE(w->getLegendCurveCount(), 1);
    QCOMPARE(curveNames(w), QStringList{"B-1"});
    // A curve that carries a listed line's name counts as a line too.
    addCurve(w, QStringLiteral("`Vertical_0"), {1, 2}, {1, 2});
    // Two curves were added, but the second shares its name with the listed line, so the legend
    // count stays at 1.
    QCOMPARE(w->getLegendCurveCount(), 1);
}

void TestReferenceLines::namesAfterARemoval()
{
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* first = w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 10);
    w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 20);
    w->deleteVerticalReferenceLine(first);
    QCPGraph* third = w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 30);
    QCOMPARE(graphNames(w), (QStringList{"`Vertical_1", "`Vertical_1"}));
    QCOMPARE(third->name(), QStringLiteral("`Vertical_1"));
    // Removal goes by pointer and takes one of the two namesakes. If the name were struck off
    // along with it, the line that remains would be counted as a curve.
    w->deleteVerticalReferenceLine(third);
    // The other line of that name still counts.
    QVERIFY(w->isReferenceLine(QStringLiteral("`Vertical_1")));
    QCOMPARE(w->getLegendCurveCount(), 0);
}

void TestReferenceLines::verticalAtTheCentre_data()
{
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("expected");
    // The centre is the middle of the axis as seen on screen. On a logarithmic axis that is the
    // geometric mean, the root of 10 * 1000 = 100; on a linear one it is (0 + 1000) / 2 = 500.
    QTest::newRow("log 10..1000") << true << 10.0 << 100.0;
    QTest::newRow("linear 0..1000") << false << 0.0 << 500.0;
}

void TestReferenceLines::verticalAtTheCentre()
{
    QFETCH(bool, log);
    QFETCH(double, lower);
    QFETCH(double, expected);
    VorlixWorkbench* w = m_wb->window;
    // The scale type is set before the range, because a logarithmic axis cannot hold a range that
    // touches zero and may adjust the one it has when it is switched.
    w->on_actionX_axis_log_mode_toggled(log);
    w->ui->customPlot->xAxis->setRange(lower, 1000);
    w->on_actionVertical_Line_triggered();
    QCPGraph* line = w->findGraph(QStringLiteral("`Vertical_0"));
    QCOMPARE(line->dataCount(), 2);
    QCOMPARE(keyOf(line, 0), expected);
    QCOMPARE(keyOf(line, 1), expected);
    // A vertical line runs over the Y1 range in force when it is made, lower end first.
    const QCPRange y = w->ui->customPlot->yAxis->range();
    QCOMPARE(valueOf(line, 0), y.lower);
    QCOMPARE(valueOf(line, 1), y.upper);
    // An unremovable line asked for at -1 lands there too; -1.5 stands.
    QCOMPARE(keyOf(w->createUnRemovable_VerticalReferenceLine(-1)), expected);
    QCOMPARE(keyOf(w->createUnRemovable_VerticalReferenceLine(-1.5)), -1.5);
}

void TestReferenceLines::mousePositionCode()
{
    VorlixWorkbench* w = m_wb->window;
    w->interaction()->mouseXPos = 321;
    w->interaction()->mouseY1Pos = 4e17;
    w->interaction()->mouseY2Pos = 55;
    w->createVertical_Line_byMousePos();
    w->createHorizon_Line_byMousePos();
    w->createHorizon_Line_Y2_byMousePos();
    QCOMPARE(keyOf(w->findGraph(QStringLiteral("`Vertical_0"))), 321.0);
    QCOMPARE(valueOf(w->findGraph(QStringLiteral("`Horizon_0"))), 4e17);
    QCOMPARE(valueOf(w->findGraph(QStringLiteral("`HorizonY2_1"))), 55.0);
}

void TestReferenceLines::mouseMoveRecordsThePosition()
{
    VorlixWorkbench* w = m_wb->window;
    TessalinePlot* plot = w->ui->customPlot;
    w->resize(1200, 800);
    // The axes get their final pixel geometry from the layout of a shown window. Without the
    // exposure and the replot, the conversion to pixels below would work on a stale size.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    plot->replot();
    // QPoint holds whole pixels, so the fractions are cut off here. The exact expectations are
    // therefore converted back from this point, and the asked-for 600 is only required to within
    // 5.
    const QPoint at(plot->xAxis->coordToPixel(600), plot->yAxis->coordToPixel(1e19));
    QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so the position is already recorded when the
    // next line is created.
    QCoreApplication::sendEvent(plot, &move);
    w->createVertical_Line_byMousePos();
    w->createHorizon_Line_byMousePos();
    QCOMPARE(keyOf(w->findGraph(QStringLiteral("`Vertical_0"))), plot->xAxis->pixelToCoord(at.x()));
    QCOMPARE(valueOf(w->findGraph(QStringLiteral("`Horizon_0"))), plot->yAxis->pixelToCoord(at.y()));
    QVERIFY(qAbs(keyOf(w->findGraph(QStringLiteral("`Vertical_0"))) - 600) < 5);
}

void TestReferenceLines::horizonByValue_data()
{
    QTest::addColumn<bool>("log");
    QTest::newRow("log Y1") << true;
    QTest::newRow("linear Y1") << false;
}

void TestReferenceLines::horizonByValue()
{
    QFETCH(bool, log);
    VorlixWorkbench* w = m_wb->window;
    w->on_actionY_axis_log_mode_toggled(log);
    // This overload takes the position first. The value is used as it stands on both scale types,
    // and the line spans the X range of that moment.
    QCPGraph* line = w->createReferenceLine(5e17, QStringLiteral("horizon"), Qt::blue);
    QCOMPARE(valueOf(line, 0), 5e17);
    QCOMPARE(valueOf(line, 1), 5e17);
    QCOMPARE(line->valueAxis(), w->ui->customPlot->yAxis);
    const QCPRange x = w->ui->customPlot->xAxis->range();
    QCOMPARE(keyOf(line, 0), x.lower);
    QCOMPARE(keyOf(line, 1), x.upper);
}

void TestReferenceLines::freeLineAxis_data()
{
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    QTest::addColumn<bool>("onY2");
    // No axis is passed for a free line: it is chosen from the size of the values. Values up to
    // 1e5 land on Y2 here, and 1e8 on Y1.
    QTest::newRow("1e3 to 1e5") << 1e3 << 1e5 << true;
    QTest::newRow("1e8 to 1e8") << 1e8 << 1e8 << false;
}

void TestReferenceLines::freeLineAxis()
{
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(bool, onY2);
    VorlixWorkbench* w = m_wb->window;
    // The four numbers are two points, key before value: (0, y1) and (10, y2).
    QCPGraph* line = w->createReferenceLine(QStringLiteral("freeline"), Qt::green, 0, y1, 10, y2);
    QCOMPARE(line->name(), QStringLiteral("`FreeLine_0"));
    QCOMPARE(line->valueAxis(), onY2 ? w->ui->customPlot->yAxis2 : w->ui->customPlot->yAxis);
    QCOMPARE(pointsOf(line), QString::number(0) + ":" + QString::number(y1) + " 10:" + QString::number(y2));
    QCOMPARE(w->referenceLines()->freeLines(), QList<QCPGraph*>{line});
    // An unknown kind yields a null pointer, so a caller passing a kind from outside has to check
    // the result.
    QVERIFY(!w->createReferenceLine(QStringLiteral("diagonal"), Qt::green, 0, 1, 2, 3));
}

void TestReferenceLines::projectObjectBecomesALine_data()
{
    QTest::addColumn<QJsonArray>("points");
    QTest::addColumn<QString>("axis");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expectedPoints");
    // The kind is read from the points, not from the stored name: equal keys make a vertical line,
    // equal values a horizontal one, anything else a free line. The stored axis decides between
    // the Y1 and Y2 form of a horizontal line. Expected points are left empty where just the
    // position is compared.
    QTest::newRow("vertical") << QJsonArray{QJsonArray{40, 1}, QJsonArray{40, 9}} << "yAxis1" << "`Vertical_0"
                              << "";
    QTest::newRow("horizon Y1") << QJsonArray{QJsonArray{0, 7e17}, QJsonArray{9, 7e17}} << "yAxis1"
                                << "`Horizon_0" << "";
    QTest::newRow("horizon Y2") << QJsonArray{QJsonArray{0, 70}, QJsonArray{9, 70}} << "yAxis2"
                                << "`HorizonY2_0" << "";
    QTest::newRow("free") << QJsonArray{QJsonArray{1, 2}, QJsonArray{3, 4}} << "yAxis2" << "`FreeLine_0"
                          << "1:2 3:4";
}

void TestReferenceLines::projectObjectBecomesALine()
{
    QFETCH(QJsonArray, points);
    QFETCH(QString, axis);
    QFETCH(QString, name);
    QFETCH(QString, expectedPoints);
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* line = w->createReferenceLine_byJsonObject(savedLine(points, axis, "#12ab34"));
    QVERIFY(line);
    QCOMPARE(line->name(), name);
    QCOMPARE(line->pen().color(), w->switch_colorBy_uiTheme(QColor(0x12, 0xab, 0x34)));
    QVERIFY(w->isReferenceLine(name));
    if (!expectedPoints.isEmpty())
        QCOMPARE(pointsOf(line), expectedPoints);
    else if (name.startsWith("`Vertical"))
        QCOMPARE(keyOf(line), 40.0);
    else
        QCOMPARE(valueOf(line), points.at(0).toArray().at(1).toDouble());
    // Compares two truths, so it fails both when a Y2 line lands on Y1 and when a Y1 line lands on
    // Y2.
    QCOMPARE(line->valueAxis() == w->ui->customPlot->yAxis2, axis == "yAxis2");
}

void TestReferenceLines::projectObjectWithoutTwoFinitePointsIsSkipped_data()
{
    QTest::addColumn<QJsonArray>("points");
    QTest::newRow("one point") << QJsonArray{QJsonArray{1, 2}};
    QTest::newRow("no points") << QJsonArray{};
    // A JSON string read as a number gives 0, so without a check of the type these two points
    // would become a line at key 0 instead of being refused.
    QTest::newRow("text") << QJsonArray{QJsonArray{"a", 2}, QJsonArray{"b", 2}};
    // The first point has a key but no value, which leaves a single complete point.
    QTest::newRow("short point") << QJsonArray{QJsonArray{1}, QJsonArray{2, 3}};
}

void TestReferenceLines::projectObjectWithoutTwoFinitePointsIsSkipped()
{
    QFETCH(QJsonArray, points);
    VorlixWorkbench* w = m_wb->window;
    QVERIFY(!w->createReferenceLine_byJsonObject(savedLine(points, "yAxis1", "#ff0000")));
    // A refused object must not leave a half-built graph behind, so the chart is checked as well
    // as the returned pointer.
    QVERIFY(w->plotGraphs().isEmpty());
}

void TestReferenceLines::projectRoundTripKeepsFreeLineAndTwoPointCurve()
{
    VorlixWorkbench* w = m_wb->window;
    // The curve has two points, just like a line, so the number of points must not decide what is
    // loaded as a reference line.
    QCPGraph* curve = addCurve(w, QStringLiteral("B-1"), {10, 20}, {3e17, 4e17}, QColor(0, 0, 255));
    QCPGraph* free = w->createReferenceLine(QStringLiteral("freeline"), QColor(255, 20, 147), 1, 2, 3, 4);
    const QString path = m_env->filePath(QStringLiteral("lines.json"));
    w->dataSave_toJson(path, {curve, free}, false);

    TestWorkbench other;
    QVERIFY(other->openJsonFile(path, false));
    QCOMPARE(curveNames(other.window), QStringList{"B-1"});
    QCOMPARE(pointsOf(other->findGraph(QStringLiteral("B-1"))), QStringLiteral("10:3e+17 20:4e+17"));
    QCOMPARE(other->referenceLines()->freeLines().size(), 1);
    QCPGraph* line = other->referenceLines()->freeLines().first();
    QCOMPARE(pointsOf(line), QStringLiteral("1:2 3:4"));
    // The colour after loading is the one given at creation, put through the theme once. Saving
    // the already adjusted colour could shift it a little further on each round.
    QCOMPARE(line->pen().color(), other->switch_colorBy_uiTheme(QColor(255, 20, 147)));
    QCOMPARE(line->valueAxis(), other->ui->customPlot->yAxis2);
}

// The new line repeats the outermost gap on its side. Sorted, the lines stand at 10, 20 and 35: to
// the right the gap is 15, giving 50 and then 65, and to the left it is 10, giving 0. The lines
// are created out of order on purpose, as the gap must come from sorted positions.
void TestReferenceLines::spacingKeys()
{
    VorlixWorkbench* w = m_wb->window;
    for (double x : {20.0, 10.0, 35.0})
        select(w->createReferenceLine(QStringLiteral("vertical"), Qt::red, x));
    w->addReferenceLine_toTheRight();
    QCOMPARE(w->getSelectedReferenceLines_sortedPos(), (QList<double>{10, 20, 35, 50}));
    w->addReferenceLine_toTheRight();
    QCOMPARE(w->getSelectedReferenceLines_sortedPos().last(), 65.0);
    w->addReferenceLine_toTheLeft();
    QCOMPARE(w->getSelectedReferenceLines_sortedPos().first(), 0.0);
    // Three original lines and three added ones: a new line is selected as it is made, which is
    // what lets repeated key presses carry on from it.
    QCOMPARE(w->selectedReferenceCount(), 6);
    // An added line takes the default colour of the menu lines, not the red of its neighbours.
    QCOMPARE(w->referenceLines()->verticalLines().last()->pen().color(), w->switch_colorBy_uiTheme(QColor(170, 0, 170)));
    QCOMPARE(m_wb->prompter->messageCount(), 0);
}

void TestReferenceLines::spacingNeedsTwoSelectedLines()
{
    VorlixWorkbench* w = m_wb->window;
    select(w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 10));
    // The second line exists but is not selected, and it is the selected ones that count. The
    // warning comes once and no line is added.
    w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 20);
    w->addReferenceLine_toTheRight();
    QCOMPARE(m_wb->prompter->messageCount(), 1);
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(m_wb->prompter->lastMessage().text, QStringLiteral("selected vertical reference lines must >= 2"));
    QCOMPARE(w->referenceLines()->verticalLines().size(), 2);
}

void TestReferenceLines::removeAllKeepsUnremovableSplitAndBand()
{
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* curve = addCurve(w, QStringLiteral("B-1"), {1, 2, 3}, {4, 5, 6});
    w->on_actionVertical_Line_triggered();
    w->on_actionHorizon_Line_triggered();
    w->createReferenceLine(QStringLiteral("freeline"), Qt::red, 1, 2, 3, 4);
    QCPGraph* keptV = w->createUnRemovable_VerticalReferenceLine(7, QStringLiteral("left"));
    // Created without an id, so it takes the next number. `Horizon_0 from the menu is still on the
    // chart, which makes this `Horizon_1, and the name does not change when the other goes.
    QCPGraph* keptH = w->createUnRemovable_HorizonReferenceLineOn_yAxis(5e17);
    // setChecked does not emit clicked, so the slot is called by hand. The action further down
    // needs no such call, as setChecked on an action emits toggled.
    w->ui->checkBox_LinePos->setChecked(true);
    w->on_checkBox_LinePos_clicked(true);
    w->ui->actionAnti_Negtive_mode->setChecked(true);
    w->ui->actionRemoveAllReferenceLine->trigger();
    // `Vertical and the two Anti-Negtive lines belong to other features. They count as reference
    // lines by name but are not in the lists compared below, so the removal has to pass them by.
    QCOMPARE(graphNames(w), (QStringList{"B-1", "`Vertical_left", "`Horizon_1", "`Vertical",
                                         "`Anti-Negtive Line: Up", "`Anti-Negtive Line: Down"}));
    QCOMPARE(w->referenceLines()->verticalLines(), QList<QCPGraph*>{keptV});
    QCOMPARE(w->referenceLines()->horizonLines(), QList<QCPGraph*>{keptH});
    QVERIFY(w->referenceLines()->freeLines().isEmpty());
    // The lookup by pointer returns the same pointer while the graph is still on the chart.
    QCOMPARE(w->findGraph(curve), curve);
    QCOMPARE(w->interaction()->currentMode, int(InteractionState::mWindow));

    // The owner removes its line by itself; an unlisted line is left alone.
    w->deleteUnRemovable_ReferenceLine(curve);
    // Called without a line it must do nothing, so an owner may call it even when it has no line
    // to give up.
    w->deleteUnRemovable_ReferenceLine();
    QCOMPARE(w->findGraph(curve), curve);
    w->deleteUnRemovable_ReferenceLine(keptV);
    QVERIFY(!w->findGraph(QStringLiteral("`Vertical_left")));
    QVERIFY(w->referenceLines()->verticalLines().isEmpty());
    QVERIFY(w->isUnRemovableReferenceLine(keptH));
}

// Each case appears once: a and the free line are selected and go, b is not selected and stays,
// and the last line is selected but stays because it is unremovable.
void TestReferenceLines::removeSelectedSkipsUnremovable()
{
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* a = w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 1);
    QCPGraph* b = w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 2);
    QCPGraph* free = w->createReferenceLine(QStringLiteral("freeline"), Qt::red, 1, 2, 3, 4);
    QCPGraph* kept = w->createUnRemovable_VerticalReferenceLine(3);
    for (QCPGraph* line : {a, free, kept})
        select(line);
    w->ui->actionRemoveSelectedReferenceLine->trigger();
    QCOMPARE(w->referenceLines()->verticalLines(), (QList<QCPGraph*>{b, kept}));
    QVERIFY(w->referenceLines()->freeLines().isEmpty());
}

// An id replaces the number in the name, after the same prefix per kind. `Vertical_0 is therefore
// unknown although a vertical line exists, and an owner can find its line by a name that does not
// depend on creation order.
void TestReferenceLines::unremovableLinesWithIds()
{
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* v = w->createUnRemovable_VerticalReferenceLine(12, QStringLiteral("doseLeft"));
    QCPGraph* h = w->createUnRemovable_HorizonReferenceLineOn_yAxis(3e17, Qt::red, QStringLiteral("bg"));
    QCPGraph* h2 = w->createUnRemovable_HorizonReferenceLineOn_yAxis2(40, Qt::red, QStringLiteral("bg2"));
    QCOMPARE(v->name(), QStringLiteral("`Vertical_doseLeft"));
    QCOMPARE(h->name(), QStringLiteral("`Horizon_bg"));
    QCOMPARE(h2->name(), QStringLiteral("`HorizonY2_bg2"));
    QCOMPARE(v->pen().color(), w->switch_colorBy_uiTheme(QColor(153, 102, 51)));
    QCOMPARE(h->pen().color(), w->switch_colorBy_uiTheme(QColor(255, 0, 0)));
    QCOMPARE(valueOf(h2), 40.0);
    QVERIFY(w->isReferenceLine(QStringLiteral("`Vertical_doseLeft")));
    QVERIFY(!w->isReferenceLine(QStringLiteral("`Vertical_0")));
    for (QCPGraph* line : {v, h, h2})
        QVERIFY(w->isUnRemovableReferenceLine(line));
    // This colour is returned as it is, without the theme's adjustment that the pens above go
    // through.
    QCOMPARE(w->getUnRemovableReferenceLineHighLightColor(), QColor(102, 51, 0));
    w->deleteUnRemovable_ReferenceLine(h);
    QVERIFY(!w->isReferenceLine(QStringLiteral("`Horizon_bg")));
    // Lines on both value axes share the horizontal list, so removing the Y1 line must leave the
    // Y2 entry in place.
    QCOMPARE(w->referenceLines()->horizonLines(), QList<QCPGraph*>{h2});
}

void TestReferenceLines::lineRemovedByAnotherRoadLeavesTheList()
{
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* line = w->createUnRemovable_VerticalReferenceLine(5);
    // Removing a graph destroys it, and this call does not go through the line set. Both lists
    // have to drop their pointer all the same, or later calls would use a destroyed graph.
    w->removeGraphFromCustomPlot(line);
    QVERIFY(w->referenceLines()->verticalLines().isEmpty());
    QVERIFY(w->referenceLines()->unRemovableLines().isEmpty());
    QVERIFY(!w->isReferenceLine(QStringLiteral("`Vertical_0")));
}

void TestReferenceLines::moveSelectedByDialog()
{
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* clicked = w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 30);
    QCPGraph* other = w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 40);
    select(clicked);
    select(other);
    // The clicked graph is the reference for the move. It goes from 30 to the typed 50, and this
    // shift of 20 is applied to the other selected line as well, taking it from 40 to 60 rather
    // than to 50.
    w->legendClickedGraph = clicked;
    const double low = valueOf(clicked, 0);
    const double high = valueOf(clicked, 1);
    QVERIFY(low < high);
    // The answer is queued beforehand, because the call below asks for it and finishes the move
    // before it returns.
    m_wb->prompter->answerText(QStringLiteral("50"));
    w->moveSelectedReferenceLine_byDialog();
    // Both points of each line move; their values stay.
    QCOMPARE(pointsOf(clicked), QStringLiteral("50:%1 50:%2").arg(low).arg(high));
    QCOMPARE(pointsOf(other), QStringLiteral("60:%1 60:%2").arg(low).arg(high));
    const auto texts = m_wb->prompter->callsOf(QStringLiteral("text"));
    QCOMPARE(texts.size(), 1);
    QCOMPARE(texts.first().title, QStringLiteral("Reference lines will be moved to the location you desired."));
    QCOMPARE(texts.first().text, QStringLiteral("Please input a position"));
    // Text that is no number moves nothing.
    m_wb->prompter->answerText(QStringLiteral("far"));
    w->moveSelectedReferenceLine_byDialog();
    QCOMPARE(pointsOf(clicked), QStringLiteral("50:%1 50:%2").arg(low).arg(high));
}

void TestReferenceLines::verticalLineMovesKeepBothPoints_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("Move To") << "dialog";
    QTest::newRow("arrow key") << "key";
    QTest::newRow("to a position") << "position";
}

void TestReferenceLines::verticalLineMovesKeepBothPoints()
{
    QFETCH(QString, road);
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* line = w->createReferenceLine(QStringLiteral("vertical"), Qt::red, 30);
    const double low = valueOf(line, 0);
    const double high = valueOf(line, 1);
    select(line);
    // The dialog and the arrow key find the line through the selection and the clicked graph,
    // while the third road gets it as an argument. Setting both here lets one body serve the
    // three.
    w->legendClickedGraph = line;
    // Two moves: the second must move the depth again, not the value.
    for (double target : {50.0, 70.0}) {
        const double before = keyOf(line);
        if (road == QLatin1String("dialog")) {
            m_wb->prompter->answerText(QString::number(target));
            w->moveSelectedReferenceLine_byDialog();
        } else if (road == QLatin1String("key")) {
            w->shift_LegendClickedGraph_Right();
        } else {
            w->shiftVerticalReferenceLineToPosition(line, target);
        }
        QCOMPARE(line->data()->size(), 2);
        const double x = keyOf(line);
        // The arrow key's step is not fixed by this test, so that road is only required to go
        // right; the other two must hit the target exactly.
        QVERIFY(x > before);
        if (road != QLatin1String("key"))
            QCOMPARE(x, target);
        // %1 stands in both points, so this also requires that the two keys stayed equal. Were one
        // point lost or the value shifted, the line would no longer pass as vertical.
        QCOMPARE(pointsOf(line), QStringLiteral("%1:%2 %1:%3").arg(x).arg(low).arg(high));
        QVERIFY(w->isReferenceLineVertical(line));
    }
    const double moved = keyOf(line);

    // A project saved in that state keeps the line, with both its points.
    const QString path = m_env->filePath(QStringLiteral("moved.json"));
    w->dataSave_toJson(path, {line}, false);
    TestWorkbench other;
    QVERIFY(other->openJsonFile(path, false));
    QCOMPARE(other->referenceLines()->verticalLines().size(), 1);
    QCPGraph* back = other->referenceLines()->verticalLines().first();
    // A loaded vertical line is drawn over the Y1 range of the window that loads it. The expected
    // values come from that range, and only the key is carried over from the file.
    const QCPRange y1 = other->ui->customPlot->yAxis->range();
    QCOMPARE(pointsOf(back), QStringLiteral("%1:%2 %1:%3").arg(moved).arg(y1.lower).arg(y1.upper));
}

void TestReferenceLines::themePensGoToNewLinesAndOnThemeChanges()
{
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* first = w->createReferenceLine(QStringLiteral("vertical"), QColor(0, 0, 255), 30);
    QCOMPARE(first->pen().color(), w->switch_colorBy_uiTheme(QColor(0, 0, 255)));
    // The count of theme passes shows that creating a line costs exactly one more pass, and the
    // pen set by hand shows that this pass leaves older lines alone.
    const int passes = w->ui->customPlot->themePasses();
    // Pens set by hand on a line stay until the theme changes...
    first->setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
    QCPGraph* second = w->createReferenceLine(QStringLiteral("vertical"), QColor(255, 0, 0), 40);
    QCOMPARE(w->ui->customPlot->themePasses(), passes + 1);
    QCOMPARE(second->pen().color(), w->switch_colorBy_uiTheme(QColor(255, 0, 0)));
    QCOMPARE(first->pen().color(), QColor(0, 0, 255));
    // ... or the line is recoloured.
    w->setReferenceLineColor(first, QColor(0, 255, 0));
    w->replot();
    QCOMPARE(first->pen().color(), w->switch_colorBy_uiTheme(QColor(0, 255, 0)));
    QCOMPARE(first->selectionDecorator()->pen().style(), Qt::SolidLine);
    first->setPen(QPen(QColor(0, 0, 255), 1, Qt::DashLine));
    // The theme change takes each line's present pen as its base: the first line turns into the
    // dark form of the hand-set blue, not of the green it was given before.
    w->ui->actionDarkTheme->setChecked(true);
    QCOMPARE(first->pen().color(), w->switch_colorBy_uiTheme(QColor(0, 0, 255)));
    // Plain numbers instead of the window's own conversion, which would agree with itself even if
    // it did nothing. Red keeps its hue of 0 and is raised to lightness 150 for the dark theme.
    QCOMPARE(second->pen().color().hslHue(), 0);
    QCOMPARE(second->pen().color().lightness(), 150);
}

void TestReferenceLines::removeMenuReachesItsSlots()
{
    VorlixWorkbench* w = m_wb->window;
    const QList<QAction*> add = w->ui->menuAdd->actions();
    // Compares whole lists, so an extra entry, a separator or another order in the menu fails too.
    QCOMPARE(add, (QList<QAction*>{w->ui->actionVertical_Line, w->ui->actionHorizon_Line,
                                   w->ui->actionHorizon_Line_Y2}));
    QCOMPARE(w->ui->menuRemove_2->actions(), (QList<QAction*>{w->ui->actionRemoveSelectedReferenceLine,
                                                             w->ui->actionRemoveAllReferenceLine}));
    w->ui->actionVertical_Line->trigger();
    select(w->referenceLines()->verticalLines().first());
    // The second line is added after the first was selected and stays unselected, so removing the
    // selected lines leaves exactly one.
    w->ui->actionVertical_Line->trigger();
    w->ui->actionRemoveSelectedReferenceLine->trigger();
    QCOMPARE(w->referenceLines()->verticalLines().size(), 1);
    w->ui->actionRemoveAllReferenceLine->trigger();
    QVERIFY(w->plotGraphs().isEmpty());
}

void TestReferenceLines::warpingLines()
{
    VorlixWorkbench* w = m_wb->window;
    QCPGraph* a = addCurve(w, QStringLiteral("A-1"), {1, 2, 3}, {10, 20, 30});
    QCPGraph* b = addCurve(w, QStringLiteral("B-1"), {5, 6, 7}, {1e9, 2e9, 3e9});
    // Each pair holds an index into the first curve and one into the second. (2, 1) joins point 2
    // of A-1, 3:30, to point 1 of B-1, 6:2e9. (2, 9) points past the three points of B-1 and is
    // dropped, so four pairs give three lines.
    w->createWrapingReferenceLine({QPoint(0, 0), QPoint(1, 1), QPoint(2, 1), QPoint(2, 9)}, a, b);
    const QList<QCPGraph*> lines = w->referenceLines()->freeLines();
    QCOMPARE(lines.size(), 3);
    QCOMPARE(pointsOf(lines.at(2)), QStringLiteral("3:30 6:2e+09"));
    QCOMPARE(lines.at(0)->pen().color(), w->switch_colorBy_uiTheme(QColor(255, 20, 147)));
    QCOMPARE(w->getLegendCurveCount(), 2);
}

void TestReferenceLines::averageBoundaryLines()
{
    VorlixWorkbench* w = m_wb->window;
    w->on_actionX_axis_log_mode_toggled(false);
    w->ui->customPlot->xAxis->setRange(0, 100);
    w->on_checkBox_avgBoundaryLines_toggled(true);
    ReferenceLineSet* set = w->referenceLines();
    // The lines start halfway between the centre of the range and its ends: for 0 to 100 the
    // centre is 50, hence 25 and 75.
    QCOMPARE(keyOf(set->avgBoundaryLineLeft), 25.0);
    QCOMPARE(keyOf(set->avgBoundaryLineRight), 75.0);
    QVERIFY(w->isUnRemovableReferenceLine(set->avgBoundaryLineLeft));
    w->shiftVerticalReferenceLineToPosition(set->avgBoundaryLineLeft, 30);
    // Index 1 is the second point: a move that took just the first would leave it at 25.
    QCOMPARE(keyOf(set->avgBoundaryLineLeft, 1), 30.0);
    w->on_checkBox_avgBoundaryLines_toggled(false);
    QVERIFY(w->plotGraphs().isEmpty());
    // The lines were destroyed when switched off, so the set has to keep their places apart from
    // the graphs. The moved line returns at 30, and the pointers in the set are new ones.
    w->on_checkBox_avgBoundaryLines_toggled(true);
    QCOMPARE(keyOf(set->avgBoundaryLineLeft), 30.0);
    QCOMPARE(keyOf(set->avgBoundaryLineRight), 75.0);
    // Remembered places outside the range fall back to the quarter points.
    w->on_checkBox_avgBoundaryLines_toggled(false);
    w->ui->customPlot->xAxis->setRange(200, 400);
    w->on_checkBox_avgBoundaryLines_toggled(true);
    // 30 and 75 both lie outside 200 to 400. The centre is now 300, which gives 250 and 350.
    QCOMPARE(keyOf(set->avgBoundaryLineLeft), 250.0);
    QCOMPARE(keyOf(set->avgBoundaryLineRight), 350.0);
}

// The test class is declared in a source file, so the moc output must be included here, after the
// class, for its slots to be known.
QTEST_MAIN(TestReferenceLines)
#include "tst_referencelines.moc"

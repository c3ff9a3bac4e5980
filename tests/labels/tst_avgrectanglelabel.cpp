// The average-rectangle label on a chart of its own, made and deleted
// through the label manager: its items, the arrow at the middle value, the
// texts around the rectangle, colours and visibility, and the mouse fine
// tuning of its handles.
#include <QTest>

#include <QJsonArray>
#include <QMenu>
#include <cmath>
#include <memory>

#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "plot/chartwidget.h"

namespace {
// One finetuningPointRenewed signal as received: the handle's name and its place in axis
// coordinates, not pixels.
struct Renewed
{
    QString name;
    double key;
    double value;
};

QCPGraphData point(double key, double value)
{
    return QCPGraphData(key, value);
}

// The window's inputs as a table of rates by curve name.
class FakeRates : public MtxRateSource
{
public:
    // QMap::value() gives 0 for a name that was not inserted, which ratesReReadByName() relies on.
    QMap<QString, double> sr, rsf;
    double getSR_byMtxName(const QString& name) const override { return sr.value(name); }
    double getRSF_byMtxName(const QString& name) const override { return rsf.value(name); }
};
} // namespace

// Each test gets a new plot and manager from init() and makes its labels through makeLabel() or
// makeMtxLabel(). The label under test stays in the manager, so tests hold plain pointers and
// delete nothing themselves. Signals are collected in renewed, but only for a label passed to
// record().
class TestAvgRectangleLabel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void createdThroughTheManager();
    void deletedThroughTheManager();
    void arrowAtTheGeometricMiddleOnALogAxis();
    void arrowBoundariesReportBothEnds();
    void textsStandAboveAndBelowTheRectangle();
    void levelLineOfACurve();
    void mtxTexts();
    void colours();
    void disableAndEnable();
    void fineTuningKeepsItsHandleForTheDrag();
    void fineTuningCorner();
    void followsTheViewAndTheUnit();

    void checkedStateShowsInTextAndColour_data();
    void checkedStateShowsInTextAndColour();
    void mtxsApplyStateMenu();
    void deSelectOthers();
    void ratesReReadByName();
    void hybridLists();
    void vanishedCurveCountsAsAbsent();
    void reversedCornersKeepANumber();
    void jsonObject();
    void jsonRoundTrip();
    void jsonOfAnotherLengthOrWithoutMtxCurves();
    void quantitativeEdgesAndValues();

private:
    // The standard label: a rectangle with keys 200..600 and values 20..80. Its arrow starts on
    // the same keys at the middle value 50, and many expected numbers below follow from these.
    AvgRectangleLabel* makeLabel();
    // Two Mtx curves over 0..1000 in steps of 100: "Si-1" at 5e22 and
    // "Ge-1" rising 1, 2, 3, ...
    AvgRectangleLabel* makeMtxLabel();
    // The plot pixel of a chart position, for fineTuning(), which takes mouse positions.
    QPoint pixelOf(double key, double value) const;
    void record(AvgRectangleLabel* label);

    // The plot is declared before the manager, so that it outlives it when the members are
    // destroyed in reverse order.
    std::unique_ptr<QCustomPlot> plot;
    std::unique_ptr<LabelManager> manager;
    QList<Renewed> renewed;
};

void TestAvgRectangleLabel::init()
{
    plot = std::make_unique<QCustomPlot>();
    // The plot is never shown, so the viewport is given by hand and replot() lays out the axes in
    // it. Without a real axis rectangle, the conversions between coordinates and pixels would mean
    // nothing.
    plot->setViewport(QRect(0, 0, 800, 600));
    plot->xAxis->setRange(0, 1000);
    plot->yAxis->setRange(0, 100);
    plot->replot();
    manager = std::make_unique<LabelManager>(plot.get());
    renewed.clear();
}

void TestAvgRectangleLabel::cleanup()
{
    // The manager goes first because it was built on a plain pointer to the plot.
    manager.reset();
    plot.reset();
}

AvgRectangleLabel* TestAvgRectangleLabel::makeLabel()
{
    return manager->createAvgRectangleLabel(point(200, 80), point(600, 20), QStringLiteral("nm"),
                                            QStringLiteral("avgRectangleLabel"));
}

AvgRectangleLabel* TestAvgRectangleLabel::makeMtxLabel()
{
    QCPGraph* si = plot->addGraph();
    si->setName(QStringLiteral("Si-1"));
    QCPGraph* ge = plot->addGraph();
    ge->setName(QStringLiteral("Ge-1"));
    // Eleven points at keys 0, 100, ..., 1000. "Ge-1" has the value k / 100 + 1, so key 300 gives
    // 4 and the keys 200..600 give 3, 4, 5, 6, 7, whose mean is 5.
    for (int k = 0; k <= 1000; k += 100) {
        si->addData(k, 5e22);
        ge->addData(k, k / 100 + 1);
    }
    AvgRectangleLabel* label = makeLabel();
    // Each curve brings its SR and RSF, here 2 and 1e20, and starts checked. The order of
    // appending is the order of the flags in the checked list.
    label->appendMtxGraph(si, 2, 1e20);
    label->appendMtxGraph(ge, 4, 3e20);
    return label;
}

QPoint TestAvgRectangleLabel::pixelOf(double key, double value) const
{
    // Rounding to whole pixels shifts the position slightly, so tests that expect exact
    // coordinates convert the pixel back instead of reusing their input.
    return QPoint(qRound(plot->xAxis->coordToPixel(key)), qRound(plot->yAxis->coordToPixel(value)));
}

void TestAvgRectangleLabel::record(AvgRectangleLabel* label)
{
    // The test object is the connection's context. Signals sent before this call are missed, so
    // tests call it after the label is made when creation must not count.
    connect(label, &AvgRectangleLabel::finetuningPointRenewed, this,
            [this](QString name, QCPGraphData p) {
                renewed.append({name, p.key, p.value});
            });
}

void TestAvgRectangleLabel::createdThroughTheManager()
{
    const int itemsBefore = plot->itemCount();
    AvgRectangleLabel* label = makeLabel();
    QCOMPARE(label->getLabelType(), QStringLiteral("avgRectangleLabel"));
    QCOMPARE(label->getUnit(), QStringLiteral("nm"));
    QCOMPARE(manager->getLabels(), QList<Label*>{label});
    QCOMPARE(manager->getAvgRectangleLabels(), QList<AvgRectangleLabel*>{label});
    // A label adds four items to the plot, and the list below also fixes the order in which
    // items() returns them.
    QCOMPARE(plot->itemCount(), itemsBefore + 4);
    const QList<QCPAbstractItem*> items{label->getTwoWayArrow(), label->getAvgRectangle(),
                                        label->getAreaTypeText(), label->getMtxListText()};
    QCOMPARE(label->items(), items);
    QCOMPARE(label->getTopLeft(), QPointF(200, 80));
    QCOMPARE(label->getBottomRight(), QPointF(600, 20));
    QCOMPARE(label->getArrowLeftKey(), 200.0);
    QCOMPARE(label->getArrowRightKey(), 600.0);
    // Both are (80 + 20) / 2.
    QCOMPARE(label->getArrowValue(), 50.0);
    QCOMPARE(label->getRectangleMidValue(), 50.0);
    for (const QCPLineEnding& ending :
         {label->getTwoWayArrow()->head(), label->getTwoWayArrow()->tail()}) {
        QCOMPARE(ending.style(), QCPLineEnding::esSpikeArrow);
        QCOMPARE(ending.width(), 8.0);
        QCOMPARE(ending.length(), 10.0);
        QVERIFY(!ending.inverted());
    }
    QVERIFY(label->isLabelEnabled());
    QVERIFY(label->getMtxGraphList().isEmpty());
    QCOMPARE(label->getValueAxis(), plot->yAxis);
    // Selecting one item selects the whole label.
    label->getTwoWayArrow()->setSelected(true);
    QVERIFY(label->getAvgRectangle()->selected());
    QCOMPARE(manager->getSelectedAvgRectangleLabel(), label);
    label->setSelected(false);
    // The cast gives null the type of the other argument, as QCOMPARE needs two values of one type
    // here.
    QCOMPARE(manager->getSelectedAvgRectangleLabel(), static_cast<AvgRectangleLabel*>(nullptr));
}

void TestAvgRectangleLabel::deletedThroughTheManager()
{
    AvgRectangleLabel* label = makeLabel();
    // A second label shows that the deletion takes one label and its four items and leaves the
    // other alone.
    manager->createTextLabel(QStringLiteral("kept"), QStringLiteral("editableTextLabel"));
    const int itemsBefore = plot->itemCount();
    QList<Label*> noticed;
    connect(manager.get(), &LabelManager::deleteLabelSignal, this,
            [&noticed](Label* deleted) { noticed << deleted; });
    manager->deleteLabel(label);
    // After deleteLabel() the pointer serves as an address to compare and is not dereferenced.
    QCOMPARE(noticed, QList<Label*>{label});
    QCOMPARE(manager->getLabelCount(), 1);
    QVERIFY(manager->getAvgRectangleLabels().isEmpty());
    QCOMPARE(plot->itemCount(), itemsBefore - 4);
}

void TestAvgRectangleLabel::arrowAtTheGeometricMiddleOnALogAxis()
{
    // The scale is set before the label is made, so that the arrow's first position is computed
    // for a logarithmic axis.
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis->setRange(1e15, 1e21);
    AvgRectangleLabel* label =
        manager->createAvgRectangleLabel(point(200, 1e20), point(600, 1e18), QStringLiteral("nm"),
                                         QStringLiteral("avgRectangleLabel"));
    // The geometric middle is sqrt(1e20 * 1e18) = 1e19, while the arithmetic one would be 5.05e19.
    QCOMPARE(label->getRectangleMidValue(), 1e19);
    QCOMPARE(label->getArrowValue(), 1e19);
}

void TestAvgRectangleLabel::arrowBoundariesReportBothEnds()
{
    AvgRectangleLabel* label = makeLabel();
    record(label);
    label->setTwoWayArrowBoundaries(700, 300);
    // Used in the order given.
    QCOMPARE(label->getArrowLeftKey(), 700.0);
    QCOMPARE(label->getArrowRightKey(), 300.0);
    // One call reports both ends, left before right, each with the arrow's value. The names follow
    // the argument order, so the left point may have the larger key.
    QCOMPARE(renewed.size(), 2);
    QCOMPARE(renewed.at(0).name, QStringLiteral("arrowLeftPoint"));
    QCOMPARE(renewed.at(0).key, 700.0);
    QCOMPARE(renewed.at(0).value, 50.0);
    QCOMPARE(renewed.at(1).name, QStringLiteral("arrowRightPoint"));
    QCOMPARE(renewed.at(1).key, 300.0);
    // A new rectangle leaves the arrow where it is until the boundaries are set again.
    label->setAvgRectangle(point(200, 90), point(600, 70));
    // The rectangle's middle is already (90 + 70) / 2 = 80, but the arrow takes it over only with
    // the next call for its boundaries.
    QCOMPARE(label->getArrowValue(), 50.0);
    label->setTwoWayArrowBoundaries(200, 600);
    QCOMPARE(label->getArrowValue(), 80.0);
}

void TestAvgRectangleLabel::textsStandAboveAndBelowTheRectangle()
{
    AvgRectangleLabel* label = makeLabel();
    // Both texts are centred on the rectangle, (200 + 600) / 2 = 400.
    QCOMPARE(label->getAreaTypeText()->position->key(), 400.0);
    QCOMPARE(label->getMtxListText()->position->key(), 400.0);
    // The value axis runs upwards, so above the rectangle means more than 80 and below it less
    // than 20. Just the side is checked, because the distance depends on the size of the text.
    QVERIFY(label->getAreaTypeText()->position->value() > 80);
    QVERIFY(label->getMtxListText()->position->value() < 20);
    QCOMPARE(label->getXPos(), 400.0);
    QCOMPARE(label->getYPos(), 50.0);
}

void TestAvgRectangleLabel::levelLineOfACurve()
{
    // The average-horizon rework's level line: both corners on the curve's
    // mean in the middle of the view, the arrow over its middle half.
    QCPGraph* curve = plot->addGraph();
    curve->setName(QStringLiteral("Al-1"));
    curve->setPen(QPen(QColor(200, 40, 40)));
    for (int k = 0; k <= 1000; k += 100)
        curve->addData(k, k < 500 ? 20 : 60);
    // Keys 0 to 400 are five points at 20, and keys 500 to 1000 are six at 60, so the mean is 460
    // / 11, about 41.8.
    const double mean = (5 * 20 + 6 * 60) / 11.0;
    // With both corners on one point the rectangle has no extent, and its middle value is exactly
    // the mean.
    AvgRectangleLabel* label =
        manager->createAvgRectangleLabel(point(500, mean), point(500, mean), QStringLiteral("nm"),
                                         QStringLiteral("avgRectangleLabel"));
    // The arrow no longer follows the rectangle's keys, since both of those are 500 here.
    label->setTwoWayArrowBoundaries(250, 750);
    label->appendMtxGraph(curve, 1.0, 1.0);
    label->hideMtxListText();
    label->hideAreaTypeText();
    label->hideRectangle();
    // The colour is set after the curve is appended, because appending gives the label the colour
    // of its checked state.
    label->setColor(curve->pen().color(), Qt::blue, true);
    QCOMPARE(label->getRectangleMidValue(), mean);
    QCOMPARE(label->getArrowLeftKey(), 250.0);
    QCOMPARE(label->getArrowRightKey(), 750.0);
    QCOMPARE(label->getArrowValue(), mean);
    QVERIFY(label->getTwoWayArrow()->visible());
    QVERIFY(!label->getAvgRectangle()->visible());
    QVERIFY(!label->getAreaTypeText()->visible());
    QVERIFY(!label->getMtxListText()->visible());
    QCOMPARE(label->getTwoWayArrow()->pen().color(), QColor(200, 40, 40));
    QCOMPARE(label->getTwoWayArrow()->selectedPen().color(), QColor(Qt::blue));
    QCOMPARE(label->getMtxGraphList(), QList<QCPGraph*>{curve});
    QCOMPARE(label->getCheckedList(), QList<bool>{true});
    // Greyed and hidden while aligned; back in the curve's colour, and only
    // the arrow, when the window keeps that colour as the label's own.
    label->setSoloLabelColor(curve->pen().color());
    label->disableLabel();
    QVERIFY(!label->isLabelEnabled());
    QVERIFY(!label->getTwoWayArrow()->visible());
    QCOMPARE(label->getColor(), QColor(QStringLiteral("Grey")));
    label->enableLabel();
    // enableLabel() shows every item again, so the three that a level line does without have to be
    // hidden once more.
    label->hideMtxListText();
    label->hideAreaTypeText();
    label->hideRectangle();
    QCOMPARE(label->getTwoWayArrow()->pen().color(), QColor(200, 40, 40));
    QVERIFY(label->getTwoWayArrow()->visible());
    QVERIFY(!label->getAvgRectangle()->visible());
}

void TestAvgRectangleLabel::mtxTexts()
{
    QCPGraph* a = plot->addGraph();
    a->setName(QStringLiteral("Ga-1"));
    for (int k = 0; k <= 1000; k += 100)
        a->addData(k, k);
    QCPGraph* b = plot->addGraph();
    b->setName(QStringLiteral("As-1"));
    AvgRectangleLabel* label = makeLabel();
    label->appendMtxGraph(a, 2.0, 3.0);
    // One curve: the mean of its points in [200, 600], in 'e' with 4 decimals.
    QCOMPARE(label->getCheckedCount(), 1);
    // The points at 200, 300, 400, 500 and 600 are averaged. Both edges of the rectangle belong to
    // the range.
    QCOMPARE(label->getMtxAverage(), 400.0);
    QCOMPARE(label->getLabelInfo(), QStringLiteral("4.0000e+02"));
    QCOMPARE(label->getMtxListText()->text(), QStringLiteral("Ga-1"));
    QCOMPARE(label->getColor(), QColor(QStringLiteral("CornflowerBlue")));
    label->appendMtxGraph(b, 1.0, 1.0);
    // With two curves checked there is no single average to show: the text changes to the hybrid
    // one, getMtxAverage() gives 0 and the colour turns from blue to green.
    QCOMPARE(label->getLabelInfo(), QStringLiteral("Hybrid Area"));
    QCOMPARE(label->getMtxListText()->text(), QStringLiteral("Ga-1\nAs-1"));
    QCOMPARE(label->getMtxAverage(), 0.0);
    QCOMPARE(label->getColor(), QColor(QStringLiteral("SeaGreen")));
}

void TestAvgRectangleLabel::colours()
{
    AvgRectangleLabel* label = makeLabel();
    label->setColor(QColor(10, 20, 30), QColor(40, 50, 60), true);
    QCOMPARE(label->getAvgRectangle()->pen().color(), QColor(10, 20, 30));
    // The brush takes its colour from the pen's pair and adds the Dense6 pattern, in the normal
    // state as in the selected one.
    QCOMPARE(label->getAvgRectangle()->brush(), QBrush(QColor(10, 20, 30), Qt::Dense6Pattern));
    QCOMPARE(label->getAvgRectangle()->selectedBrush(),
             QBrush(QColor(40, 50, 60), Qt::Dense6Pattern));
    QCOMPARE(label->getMtxListText()->selectedColor(), QColor(40, 50, 60));
    // Red while fine-tuned, not remembered: leaving brings the pair back.
    label->enterFineTuningMode(QPoint(), nullptr);
    QCOMPARE(label->getColor(), QColor(255, 0, 0));
    QVERIFY(label->isInFineTuningMode());
    label->leaveFineTuningMode();
    QCOMPARE(label->getColor(), QColor(10, 20, 30));
    QCOMPARE(label->getTwoWayArrow()->selectedPen().color(), QColor(40, 50, 60));
    // The base's one-colour form does nothing on this label.
    static_cast<Label*>(label)->setColor(QColor(1, 2, 3));
    QCOMPARE(label->getColor(), QColor(10, 20, 30));
}

void TestAvgRectangleLabel::disableAndEnable()
{
    AvgRectangleLabel* label = makeLabel();
    // Hidden beforehand to show that enabling does not restore the earlier visibility: the
    // rectangle is visible afterwards too.
    label->hideRectangle();
    label->disableLabel();
    for (QCPAbstractItem* item : label->items())
        QVERIFY(!item->visible());
    QCOMPARE(label->getColor(), QColor(QStringLiteral("Grey")));
    QCOMPARE(label->getTwoWayArrow()->selectedPen().color(), QColor(Qt::blue));
    label->enableLabel();
    for (QCPAbstractItem* item : label->items())
        QVERIFY(item->visible());
    // Without Mtx curves the state colour is the hybrid one.
    QCOMPARE(label->getColor(), QColor(QStringLiteral("SeaGreen")));
}

void TestAvgRectangleLabel::fineTuningKeepsItsHandleForTheDrag()
{
    AvgRectangleLabel* label = makeLabel();
    record(label);
    label->enterFineTuningMode(QPoint(), nullptr);
    // Grab the arrow's right end and drag it to 800.
    label->fineTuning(pixelOf(600, 50) + QPoint(2, 1));
    // Reports of the grab are dropped, so the three counted below come from the next move alone.
    renewed.clear();
    const QPoint to = pixelOf(800, 60);
    label->fineTuning(to);
    // The expected place is read back from the rounded pixel, so it is close to 800 and 60 but
    // need not equal them.
    const double key = plot->xAxis->pixelToCoord(to.x());
    const double value = plot->yAxis->pixelToCoord(to.y());
    QCOMPARE(label->getArrowRightKey(), key);
    QCOMPARE(label->getArrowLeftKey(), 200.0);
    // An arrow end follows the mouse in its key only. The arrow stays at the rectangle's middle
    // value although the mouse is near 60.
    QCOMPARE(label->getArrowValue(), 50.0);
    QCOMPARE(label->getTopLeft(), QPointF(200, 80));
    // Setting the arrow reports both ends, and the move then reports the dragged handle once more.
    // That last report carries the mouse's own value, not the arrow's 50.
    QCOMPARE(renewed.size(), 3);
    QCOMPARE(renewed.at(0).name, QStringLiteral("arrowLeftPoint"));
    QCOMPARE(renewed.at(1).name, QStringLiteral("arrowRightPoint"));
    QCOMPARE(renewed.at(2).name, QStringLiteral("arrowRightPoint"));
    QCOMPARE(renewed.at(2).key, key);
    QCOMPARE(renewed.at(2).value, value);
    // Passing close to the top-left corner in the same drag still moves the arrow's end.
    label->fineTuning(pixelOf(210, 78));
    QCOMPARE(label->getTopLeft(), QPointF(200, 80));
    // The end followed the mouse to about 210, while the corner close by did not move.
    QVERIFY(label->getArrowRightKey() < 250);
    // After the release the next drag chooses again.
    manager->setFineTuningHasSet_returnToFalse();
    // The mouse is now nearest to the top-left corner at (200, 80), so the corner is taken and the
    // arrow's end is let go.
    label->fineTuning(pixelOf(205, 79));
    QCOMPARE(label->getTopLeft().x(), plot->xAxis->pixelToCoord(pixelOf(205, 79).x()));
}

void TestAvgRectangleLabel::fineTuningCorner()
{
    AvgRectangleLabel* label = makeLabel();
    label->enterFineTuningMode(QPoint(), nullptr);
    // The bottom-left corner: its key is the top left's, its value the bottom right's.
    label->fineTuning(pixelOf(200, 20));
    // The first call chose the corner, and this second position is the drag itself.
    const QPoint to = pixelOf(100, 10);
    label->fineTuning(to);
    const double key = plot->xAxis->pixelToCoord(to.x());
    const double value = plot->yAxis->pixelToCoord(to.y());
    // One corner handle changes a number in each stored corner: the left key goes to about 100 and
    // the bottom value to about 10. The top value 80 and the right key 600 stay.
    QCOMPARE(label->getTopLeft(), QPointF(key, 80));
    QCOMPARE(label->getBottomRight(), QPointF(600, value));
    // The arrow keeps its ends and moves to the new middle.
    QCOMPARE(label->getArrowLeftKey(), 200.0);
    // With the bottom near 10, the new middle is about (80 + 10) / 2 = 45.
    QCOMPARE(label->getArrowValue(), (80 + value) / 2);
}

void TestAvgRectangleLabel::followsTheViewAndTheUnit()
{
    AvgRectangleLabel* label = makeLabel();
    label->shiftDelta(10, 5, 1, 1);
    // The whole label moves by 10 in key and 5 in value: 200 becomes 210, 80 becomes 85 and the
    // texts go from 400 to 410.
    QCOMPARE(label->getTopLeft(), QPointF(210, 85));
    QCOMPARE(label->getArrowLeftKey(), 210.0);
    QCOMPARE(label->getAreaTypeText()->position->key(), 410.0);
    label->resetShiftDeltaRecord();
    label->transformXPos_byUnitFactor(10);
    // The unit factor applies to the shifted keys, 210 * 10 = 2100 and 610 * 10 = 6100, and leaves
    // the values alone. The arrow is then at (85 + 25) / 2 = 55.
    QCOMPARE(label->getTopLeft(), QPointF(2100, 85));
    QCOMPARE(label->getBottomRight(), QPointF(6100, 25));
    QCOMPARE(label->getArrowLeftKey(), 2100.0);
    QCOMPARE(label->getArrowRightKey(), 6100.0);
    QCOMPARE(label->getArrowValue(), 55.0);
}

void TestAvgRectangleLabel::checkedStateShowsInTextAndColour_data()
{
    QTest::addColumn<bool>("si");
    QTest::addColumn<bool>("ge");
    QTest::addColumn<QString>("areaType");
    QTest::addColumn<QString>("mtxList");
    QTest::addColumn<QString>("colour");
    // The line break follows each checked curve that is not the last in the label's list, whether
    // or not a later one is checked. "Si-1" alone therefore ends in a break, and "Ge-1" alone does
    // not.
    QTest::newRow("one") << true << false << "5.0000e+22"
                         << "Si-1\n"
                         << "CornflowerBlue";
    QTest::newRow("the last one") << false << true << "5.0000e+00"
                                  << "Ge-1"
                                  << "CornflowerBlue";
    QTest::newRow("both") << true << true << "Hybrid Area"
                          << "Si-1\nGe-1"
                          << "SeaGreen";
    // With nothing checked the label shows the hybrid state, the same text and colour as with
    // both, but an empty list.
    QTest::newRow("none") << false << false << "Hybrid Area"
                          << ""
                          << "SeaGreen";
}

void TestAvgRectangleLabel::checkedStateShowsInTextAndColour()
{
    QFETCH(bool, si);
    QFETCH(bool, ge);
    QFETCH(QString, areaType);
    QFETCH(QString, mtxList);
    QFETCH(QString, colour);
    AvgRectangleLabel* label = makeMtxLabel();
    label->setCheckedList_byJsonArray(QJsonArray{si, ge});
    QCOMPARE(label->getCheckedList(), (QList<bool>{si, ge}));
    QCOMPARE(label->getLabelInfo(), areaType);
    QCOMPARE(label->getMtxListText()->text(), mtxList);
    QCOMPARE(label->getColor(), QColor(colour));
    // The selected colour stays blue whatever the state is.
    QCOMPARE(label->getTwoWayArrow()->selectedPen().color(), QColor(Qt::blue));
}

void TestAvgRectangleLabel::mtxsApplyStateMenu()
{
    AvgRectangleLabel* label = makeMtxLabel();
    QMenu* menu = label->createMtxsApplyStateMenu();
    QCOMPARE(menu->title(), QStringLiteral("Mtxs Apply State"));
    // A closed menu deletes itself, so a pointer to it must not be kept beyond that.
    QVERIFY(menu->testAttribute(Qt::WA_DeleteOnClose));
    const QList<QAction*> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(1)->text(), QStringLiteral("Ge-1"));
    QVERIFY(actions.at(1)->isCheckable() && actions.at(1)->isChecked());
    // Choosing an entry toggles it and applies the flags.
    actions.at(1)->trigger();
    // The flags are in the order of the actions, which is that of the curves.
    QCOMPARE(label->getCheckedList(), (QList<bool>{true, false}));
    QCOMPARE(label->getLabelInfo(), QStringLiteral("5.0000e+22"));
    // Unchecking the only checked entry changes nothing.
    actions.at(0)->trigger();
    QCOMPARE(label->getCheckedList(), (QList<bool>{true, false}));
    // A new menu shows the flags as they are now; the label keeps the latest only.
    QMenu* next = label->createMtxsApplyStateMenu();
    QVERIFY(next->actions().at(0)->isChecked());
    QVERIFY(!next->actions().at(1)->isChecked());
    // Creating a second menu replaces the stored pointer, although the first has not been closed
    // here.
    QCOMPARE(label->getMtxsApplyStateMenu(), next);
}

void TestAvgRectangleLabel::deSelectOthers()
{
    AvgRectangleLabel* label = makeMtxLabel();
    QCPGraph* ge = label->getMtxGraphList().at(1);
    label->setMtxGraphDeSelectOthers(ge);
    QCOMPARE(label->getCheckedList(), (QList<bool>{false, true}));
    QCOMPARE(label->getCheckedMtxGraphList(), QList<QCPGraph*>{ge});
    // With exactly one curve checked, the single rates are those given when it was appended, 4 and
    // 3e20 for "Ge-1".
    QCOMPARE(label->getSingleSR(), 4.0);
    QCOMPARE(label->getSingleRSF(), 3e20);
    // A curve that is not in the list: nothing checked, its axes taken.
    QCPGraph* other = plot->addGraph(plot->xAxis, plot->yAxis2);
    label->setMtxGraphDeSelectOthers(other);
    QCOMPARE(label->getCheckedList(), (QList<bool>{false, false}));
    QCOMPARE(label->getValueAxis(), plot->yAxis2);
    QCOMPARE(label->getLabelInfo(), QStringLiteral("Hybrid Area"));
    // Without a single checked curve the rates fall back to 1, which leaves a product unchanged,
    // while the average falls back to 0.
    QCOMPARE(label->getSingleSR(), 1.0);
    QCOMPARE(label->getSingleRSF(), 1.0);
    QCOMPARE(label->getMtxAverage(), 0.0);
}

void TestAvgRectangleLabel::ratesReReadByName()
{
    AvgRectangleLabel* label = makeMtxLabel();
    FakeRates rates;
    // Each map holds just one of the two names, so both lists have to cope with a missing one. The
    // rates given at appending are overwritten, also by the 0.
    rates.sr.insert(QStringLiteral("Si-1"), 7);
    rates.rsf.insert(QStringLiteral("Ge-1"), 9e19);
    label->regetSRList(&rates);
    label->regetRSFList(&rates);
    // A name the inputs do not hold reads 0.
    QCOMPARE(label->getSRList(), (QList<double>{7, 0}));
    QCOMPARE(label->getRSFList(), (QList<double>{0, 9e19}));
}

void TestAvgRectangleLabel::hybridLists()
{
    AvgRectangleLabel* label = makeMtxLabel();
    // The arrow, not the rectangle, chooses the points. Keys 300, 400 and 500 lie inside it, hence
    // the three entries in each list.
    label->setTwoWayArrowBoundaries(300, 500);
    // Si-1 at 5e22 everywhere and Ge-1 at 4, 5, 6: weights from the values
    // scaled by each curve's maximum in the arrow (Ge-1: 6).
    const QList<double> averages = label->getHybridAvgList();
    QCOMPARE(averages.size(), 3);
    // At key 300 "Si-1" scales to 5e22 / 5e22 = 1 and "Ge-1" to 4 / 6, so the weight of "Si-1" is
    // 1 / (1 + 2 / 3) = 0.6. Scaling keeps the much larger curve from taking nearly all the
    // weight.
    const double w = 1.0 / (1.0 + 4.0 / 6.0);
    QCOMPARE(averages.at(0), w * 5e22 + (1 - w) * 4);
    // The rates are mixed with the same weight: 0.6 * 2 + 0.4 * 4 = 2.8.
    QCOMPARE(label->getHybridSRList().at(0), w * 2 + (1 - w) * 4);
    // At key 500 both curves are at their maximum, so each weighs one half and the RSF is 2e20.
    QCOMPARE(label->getHybridRSFList().at(2), 0.5 * 1e20 + 0.5 * 3e20);
    QCOMPARE(label->getHybridRatioList().size(), 3);
    // Only one checked: the lists repeat that curve.
    label->setCheckedList_byJsonArray(QJsonArray{false, true});
    QCOMPARE(label->getHybridAvgList(), (QList<double>{4, 5, 6}));
    QCOMPARE(label->getHybridSRList(), (QList<double>{4, 4, 4}));
    // None checked: no per-point values at all.
    label->setCheckedList_byJsonArray(QJsonArray{false, false});
    QVERIFY(label->getHybridAvgList().isEmpty());
    QVERIFY(label->getHybridRatioList().isEmpty());
    QVERIFY(label->quantValues().averageList.isEmpty());

    // A label of exactly one Mtx curve has none either, checked or not.
    AvgRectangleLabel* solo = makeLabel();
    solo->appendMtxGraph(label->getMtxGraphList().first(), 2, 1e20);
    // What counts is how many curves the label has, not how many are checked: the label of two
    // above filled its lists with one checked, and this label of one does not.
    QVERIFY(solo->getHybridAvgList().isEmpty());
    QVERIFY(solo->getHybridRatioList().isEmpty());
}

void TestAvgRectangleLabel::vanishedCurveCountsAsAbsent()
{
    AvgRectangleLabel* label = makeMtxLabel();
    QCPGraph* si = label->getMtxGraphList().at(0);
    // This deletes the curve, so si is not used afterwards.
    plot->removeGraph(si);
    // The entry stays in the list as null. The curves after it keep their index, and with it their
    // rates and flags.
    QCOMPARE(label->getMtxGraphList().at(0), nullptr);
    QCOMPARE(label->getCheckedCount(), 1);
    // The vanished curve no longer counts as checked, which leaves "Ge-1" as the single one with
    // its rate 4.
    QCOMPARE(label->getSingleSR(), 4.0);
    label->setMtxGraphDeSelectOthers(label->getMtxGraphList().at(1));
    QCOMPARE(label->getMtxAverage(), 5.0);
    QCOMPARE(label->getMtxListText()->text(), QStringLiteral("Ge-1"));
    // The arrow still spans 200..600, and the one remaining curve gives its own values there.
    QCOMPARE(label->getHybridAvgList(), (QList<double>{3, 4, 5, 6, 7}));
}

void TestAvgRectangleLabel::reversedCornersKeepANumber()
{
    AvgRectangleLabel* label = makeMtxLabel();
    label->setMtxGraphDeSelectOthers(label->getMtxGraphList().at(1));
    // The top-left corner dragged past the bottom-right one: kept as it is,
    // and the mean still covers the keys between the two.
    label->setAvgRectangle(point(550, 80), point(250, 20));
    QCOMPARE(label->getTopLeft(), QPointF(550, 80));
    // The keys between 250 and 550 are 300, 400 and 500, with the values 4, 5 and 6. Without
    // putting the edges in order, the range would be empty and have no mean.
    QCOMPARE(label->getMtxAverage(), 5.0);
    label->renewAreaTypeText();
    QCOMPARE(label->getLabelInfo(), QStringLiteral("5.0000e+00"));
}

void TestAvgRectangleLabel::jsonObject()
{
    AvgRectangleLabel* label = makeMtxLabel();
    label->setCheckedList_byJsonArray(QJsonArray{true, false});
    // The arrow's keys differ from the rectangle's, so an object that mixed them up would fail
    // below.
    label->setTwoWayArrowBoundaries(150, 650);
    const QJsonObject object = label->toJsonObject();
    // QJsonObject lists its keys in sorted order, whatever the order of insertion. The curves and
    // their rates are not among them, so whoever loads the object has to append the curves first.
    QCOMPARE(object.keys(),
             (QStringList{"avgRectangle", "checkedList", "twoWayArrow", "valueAxis"}));
    const QJsonObject rectangle = object.value("avgRectangle").toObject();
    QCOMPARE(rectangle.value("topLeftPoint").toObject(),
             (QJsonObject{{"key", 200}, {"value", 80}}));
    QCOMPARE(rectangle.value("bottomRightPoint").toObject(),
             (QJsonObject{{"key", 600}, {"value", 20}}));
    QCOMPARE(object.value("twoWayArrow").toObject(),
             (QJsonObject{{"leftBoundary", 150}, {"rightBoundary", 650}}));
    QCOMPARE(object.value("checkedList").toArray(), (QJsonArray{true, false}));
    // The left axis is stored as "yAxis1", although the plot calls it yAxis.
    QCOMPARE(object.value("valueAxis").toString(), QStringLiteral("yAxis1"));
    label->setAxes(plot->xAxis, plot->yAxis2);
    QCOMPARE(label->toJsonObject().value("valueAxis").toString(), QStringLiteral("yAxis2"));
}

void TestAvgRectangleLabel::jsonRoundTrip()
{
    AvgRectangleLabel* saved = makeMtxLabel();
    saved->setAvgRectangle(point(300, 70), point(700, 30));
    saved->setTwoWayArrowBoundaries(310, 690);
    saved->setCheckedList_byJsonArray(QJsonArray{false, true});
    const QJsonObject object = saved->toJsonObject();

    // The window makes a fresh label with all its Mtx curves, then loads.
    AvgRectangleLabel* restored = makeLabel();
    // The rates here differ from the saved label's. They are not part of the object, so the
    // comparison at the end still holds.
    for (QCPGraph* graph : saved->getMtxGraphList())
        restored->appendMtxGraph(graph, 1, 1);
    record(restored);
    restored->loadJsonObject(object);
    QCOMPARE(restored->getTopLeft(), QPointF(300, 70));
    QCOMPARE(restored->getBottomRight(), QPointF(700, 30));
    QCOMPARE(restored->getArrowLeftKey(), 310.0);
    QCOMPARE(restored->getArrowRightKey(), 690.0);
    QCOMPARE(restored->getArrowValue(), 50.0);
    QCOMPARE(restored->getCheckedList(), (QList<bool>{false, true}));
    // The rectangle now spans 300..700, where "Ge-1" has 4, 5, 6, 7 and 8, with a mean of 6. The
    // text is therefore renewed from the loaded corners and flags.
    QCOMPARE(restored->getLabelInfo(), QStringLiteral("6.0000e+00"));
    // Loading reports the two arrow ends once each.
    QCOMPARE(renewed.size(), 2);
    QCOMPARE(restored->toJsonObject(), object);
}

void TestAvgRectangleLabel::jsonOfAnotherLengthOrWithoutMtxCurves()
{
    AvgRectangleLabel* label = makeMtxLabel();
    label->setCheckedList_byJsonArray(QJsonArray{false});
    // One flag for two curves does not fit, so the array is ignored as a whole and both curves
    // stay checked.
    QCOMPARE(label->getCheckedList(), (QList<bool>{true, true}));
    // No "twoWayArrow": both ends at key 0; flags that are no booleans read false.
    label->loadJsonObject(QJsonObject{{"checkedList", QJsonArray{1, true}}});
    QCOMPARE(label->getArrowLeftKey(), 0.0);
    QCOMPARE(label->getArrowRightKey(), 0.0);
    QCOMPARE(label->getCheckedList(), (QList<bool>{false, true}));

    // A label without Mtx curves keeps its axes.
    AvgRectangleLabel* bare = makeLabel();
    bare->setAxes(plot->xAxis, plot->yAxis2);
    bare->setCheckedList_byJsonArray(QJsonArray{});
    // There is no curve to take an axis from, so the one set just before must remain.
    QCOMPARE(bare->getValueAxis(), plot->yAxis2);
}

void TestAvgRectangleLabel::quantitativeEdgesAndValues()
{
    AvgRectangleLabel* label = makeMtxLabel();
    label->setMtxGraphDeSelectOthers(label->getMtxGraphList().at(0));
    label->setTwoWayArrowBoundaries(650, 150);
    QuantitativeCalculation::LabelEdges edges = label->quantEdges();
    // The edges are handed over as they are set, so an arrow drawn from right to left starts at
    // 650 and ends at 150.
    QCOMPARE((QVector<double>{edges.arrowStart, edges.arrowEnd, edges.rectLeft, edges.rectRight}),
             (QVector<double>{650, 150, 200, 600}));
    const QuantitativeCalculation::LabelValues values = label->quantValues();
    QVERIFY(values.single);
    // Here the arrow's end is the larger key of the two, unlike in the edges above.
    QCOMPARE(values.arrowEnd, 650.0);
    QCOMPARE(values.sr, 2.0);
    QCOMPARE(values.rsf, 1e20);
    QCOMPARE(values.average, 5e22);
    edges.arrowStart = 100;
    edges.rectRight = 700;
    // All four edges are written back, including the two left unchanged: the arrow becomes
    // 100..150 and the rectangle 200..700, and the corner values stay at 80 and 20.
    label->setQuantEdges(edges);
    QCOMPARE(label->getArrowLeftKey(), 100.0);
    QCOMPARE(label->getArrowRightKey(), 150.0);
    QCOMPARE(label->getBottomRight(), QPointF(700, 20));
    QCOMPARE(label->getTopLeft(), QPointF(200, 80));
}

// The plot and the menus are widgets, so these tests need the full application object that
// QTEST_MAIN creates.
QTEST_MAIN(TestAvgRectangleLabel)
#include "tst_avgrectanglelabel.moc"

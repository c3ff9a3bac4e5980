// The average-rectangle label on a chart of its own, made and deleted
// through the label manager: its items, the arrow at the middle value, the
// texts around the rectangle, colours and visibility, and the mouse fine
// tuning of its handles.
#include <QTest>

#include <memory>

#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "plot/chartwidget.h"

namespace {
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
} // namespace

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

private:
    AvgRectangleLabel* makeLabel();
    QPoint pixelOf(double key, double value) const;
    void record(AvgRectangleLabel* label);

    std::unique_ptr<QCustomPlot> plot;
    std::unique_ptr<LabelManager> manager;
    QList<Renewed> renewed;
};

void TestAvgRectangleLabel::init()
{
    plot = std::make_unique<QCustomPlot>();
    plot->setViewport(QRect(0, 0, 800, 600));
    plot->xAxis->setRange(0, 1000);
    plot->yAxis->setRange(0, 100);
    plot->replot();
    manager = std::make_unique<LabelManager>(plot.get());
    renewed.clear();
}

void TestAvgRectangleLabel::cleanup()
{
    manager.reset();
    plot.reset();
}

AvgRectangleLabel* TestAvgRectangleLabel::makeLabel()
{
    return manager->createAvgRectangleLabel(point(200, 80), point(600, 20), QStringLiteral("nm"),
                                            QStringLiteral("avgRectangleLabel"));
}

QPoint TestAvgRectangleLabel::pixelOf(double key, double value) const
{
    return QPoint(qRound(plot->xAxis->coordToPixel(key)), qRound(plot->yAxis->coordToPixel(value)));
}

void TestAvgRectangleLabel::record(AvgRectangleLabel* label)
{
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
    QCOMPARE(plot->itemCount(), itemsBefore + 4);
    const QList<QCPAbstractItem*> items{label->getTwoWayArrow(), label->getAvgRectangle(),
                                        label->getAreaTypeText(), label->getMtxListText()};
    QCOMPARE(label->items(), items);
    QCOMPARE(label->getTopLeft(), QPointF(200, 80));
    QCOMPARE(label->getBottomRight(), QPointF(600, 20));
    QCOMPARE(label->getArrowLeftKey(), 200.0);
    QCOMPARE(label->getArrowRightKey(), 600.0);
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
    QCOMPARE(manager->getSelectedAvgRectangleLabel(), static_cast<AvgRectangleLabel*>(nullptr));
}

void TestAvgRectangleLabel::deletedThroughTheManager()
{
    AvgRectangleLabel* label = makeLabel();
    manager->createTextLabel(QStringLiteral("kept"), QStringLiteral("editableTextLabel"));
    const int itemsBefore = plot->itemCount();
    QList<Label*> noticed;
    connect(manager.get(), &LabelManager::deleteLabelSignal, this,
            [&noticed](Label* deleted) { noticed << deleted; });
    manager->deleteLabel(label);
    QCOMPARE(noticed, QList<Label*>{label});
    QCOMPARE(manager->getLabelCount(), 1);
    QVERIFY(manager->getAvgRectangleLabels().isEmpty());
    QCOMPARE(plot->itemCount(), itemsBefore - 4);
}

void TestAvgRectangleLabel::arrowAtTheGeometricMiddleOnALogAxis()
{
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis->setRange(1e15, 1e21);
    AvgRectangleLabel* label =
        manager->createAvgRectangleLabel(point(200, 1e20), point(600, 1e18), QStringLiteral("nm"),
                                         QStringLiteral("avgRectangleLabel"));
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
    QCOMPARE(renewed.size(), 2);
    QCOMPARE(renewed.at(0).name, QStringLiteral("arrowLeftPoint"));
    QCOMPARE(renewed.at(0).key, 700.0);
    QCOMPARE(renewed.at(0).value, 50.0);
    QCOMPARE(renewed.at(1).name, QStringLiteral("arrowRightPoint"));
    QCOMPARE(renewed.at(1).key, 300.0);
    // A new rectangle leaves the arrow where it is until the boundaries are set again.
    label->setAvgRectangle(point(200, 90), point(600, 70));
    QCOMPARE(label->getArrowValue(), 50.0);
    label->setTwoWayArrowBoundaries(200, 600);
    QCOMPARE(label->getArrowValue(), 80.0);
}

void TestAvgRectangleLabel::textsStandAboveAndBelowTheRectangle()
{
    AvgRectangleLabel* label = makeLabel();
    QCOMPARE(label->getAreaTypeText()->position->key(), 400.0);
    QCOMPARE(label->getMtxListText()->position->key(), 400.0);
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
    const double mean = (5 * 20 + 6 * 60) / 11.0;
    AvgRectangleLabel* label =
        manager->createAvgRectangleLabel(point(500, mean), point(500, mean), QStringLiteral("nm"),
                                         QStringLiteral("avgRectangleLabel"));
    label->setTwoWayArrowBoundaries(250, 750);
    label->appendMtxGraph(curve, 1.0, 1.0);
    label->hideMtxListText();
    label->hideAreaTypeText();
    label->hideRectangle();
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
    QCOMPARE(label->getMtxAverage(), 400.0);
    QCOMPARE(label->getLabelInfo(), QStringLiteral("4.0000e+02"));
    QCOMPARE(label->getMtxListText()->text(), QStringLiteral("Ga-1"));
    QCOMPARE(label->getColor(), QColor(QStringLiteral("CornflowerBlue")));
    label->appendMtxGraph(b, 1.0, 1.0);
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
    renewed.clear();
    const QPoint to = pixelOf(800, 60);
    label->fineTuning(to);
    const double key = plot->xAxis->pixelToCoord(to.x());
    const double value = plot->yAxis->pixelToCoord(to.y());
    QCOMPARE(label->getArrowRightKey(), key);
    QCOMPARE(label->getArrowLeftKey(), 200.0);
    QCOMPARE(label->getArrowValue(), 50.0);
    QCOMPARE(label->getTopLeft(), QPointF(200, 80));
    QCOMPARE(renewed.size(), 3);
    QCOMPARE(renewed.at(0).name, QStringLiteral("arrowLeftPoint"));
    QCOMPARE(renewed.at(1).name, QStringLiteral("arrowRightPoint"));
    QCOMPARE(renewed.at(2).name, QStringLiteral("arrowRightPoint"));
    QCOMPARE(renewed.at(2).key, key);
    QCOMPARE(renewed.at(2).value, value);
    // Passing close to the top-left corner in the same drag still moves the arrow's end.
    label->fineTuning(pixelOf(210, 78));
    QCOMPARE(label->getTopLeft(), QPointF(200, 80));
    QVERIFY(label->getArrowRightKey() < 250);
    // After the release the next drag chooses again.
    manager->setFineTuningHasSet_returnToFalse();
    label->fineTuning(pixelOf(205, 79));
    QCOMPARE(label->getTopLeft().x(), plot->xAxis->pixelToCoord(pixelOf(205, 79).x()));
}

void TestAvgRectangleLabel::fineTuningCorner()
{
    AvgRectangleLabel* label = makeLabel();
    label->enterFineTuningMode(QPoint(), nullptr);
    // The bottom-left corner: its key is the top left's, its value the bottom right's.
    label->fineTuning(pixelOf(200, 20));
    const QPoint to = pixelOf(100, 10);
    label->fineTuning(to);
    const double key = plot->xAxis->pixelToCoord(to.x());
    const double value = plot->yAxis->pixelToCoord(to.y());
    QCOMPARE(label->getTopLeft(), QPointF(key, 80));
    QCOMPARE(label->getBottomRight(), QPointF(600, value));
    // The arrow keeps its ends and moves to the new middle.
    QCOMPARE(label->getArrowLeftKey(), 200.0);
    QCOMPARE(label->getArrowValue(), (80 + value) / 2);
}

void TestAvgRectangleLabel::followsTheViewAndTheUnit()
{
    AvgRectangleLabel* label = makeLabel();
    label->shiftDelta(10, 5, 1, 1);
    QCOMPARE(label->getTopLeft(), QPointF(210, 85));
    QCOMPARE(label->getArrowLeftKey(), 210.0);
    QCOMPARE(label->getAreaTypeText()->position->key(), 410.0);
    label->resetShiftDeltaRecord();
    label->transformXPos_byUnitFactor(10);
    QCOMPARE(label->getTopLeft(), QPointF(2100, 85));
    QCOMPARE(label->getBottomRight(), QPointF(6100, 25));
    QCOMPARE(label->getArrowLeftKey(), 2100.0);
    QCOMPARE(label->getArrowRightKey(), 6100.0);
    QCOMPARE(label->getArrowValue(), 55.0);
}

QTEST_MAIN(TestAvgRectangleLabel)
#include "tst_avgrectanglelabel.moc"

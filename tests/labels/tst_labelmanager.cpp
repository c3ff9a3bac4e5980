// The label manager on a chart of its own: registry, deletion notice, mouse
// routing, placement and the label list.
#include <QTest>

#include <QMouseEvent>
#include <QSignalSpy>
#include <memory>

#include "labels/arrowlabel.h"
#include "labels/curveinfolabel.h"
#include "labels/junctiondepthlabel.h"
#include "labels/labelhost.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "labels/thicknesslabel.h"
#include "plot/chartwidget.h"

namespace {

// Answers the manager's calls in place of the main window. Calls that the tests check append a
// fixed word to a string list, so one comparison covers both which calls came and in what order.
// The others do nothing, and the curve lookup finds no curve.
class RecordingManagerHost : public LabelHost
{
public:
    // The list belongs to the test object and is written through this pointer, so it has to
    // outlive the host. Keeping it outside lets a test read the calls without holding on to the
    // host.
    explicit RecordingManagerHost(QStringList* calls) : m_calls(calls) {}
    void enterCurveShiftMode() override { *m_calls << QStringLiteral("mode"); }
    void renewAxisLock() override { *m_calls << QStringLiteral("lock"); }
    QList<QCPGraph*> curvesNamed(const QList<QString>&) override { return {}; }
    void openCurveInfoLabelWindow(CurveInfoLabel*, const QList<QCPGraph*>&) override {}
    void openThicknessLabelWindow(ThicknessLabel*) override { *m_calls << QStringLiteral("thickness window"); }
    void openJunctionDepthWindow(JunctionDepthLabel*) override {}
    void openTextLabelWindow(TextLabel*) override { *m_calls << QStringLiteral("text window"); }

private:
    QStringList* m_calls;
};

// A release event carries the button that went up in the first button argument. The second holds
// the buttons still down, which is none here. Only the local position is given, in widget pixels.
QMouseEvent releaseAt(const QPointF& pos, Qt::MouseButton button = Qt::LeftButton)
{
    return QMouseEvent(QEvent::MouseButtonRelease, pos, button, Qt::NoButton, Qt::NoModifier);
}

// Texts in list order. Labels read back from JSON are new objects, so two managers are compared by
// these texts and not by their pointers.
QStringList infos(const QList<Label*>& labels)
{
    QStringList texts;
    for (Label* label : labels)
        texts << label->getLabelInfo();
    return texts;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs init() and cleanup() around
// each test function, once per row where a slot of the same name ending in _data supplies rows. No
// test can rely on labels left by another.
class TestLabelManager : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void creatorsTypeAndRegister();
    void removeAllKeepsTheLiveDoseLabel();
    void removeAllSelectableKeepsUnselectable();
    void deleteSignalOncePerLabelWhileAlive();
    void lookups();
    void fineTuningNeedsOneSelectedLabel();
    void shiftingSelectedLabelsOnBothAxes();
    void dragAndReleaseEntryPoints();
    void unselectableLabelsMoveWithinTheAxisRect();
    void excludeAndMoveEditableLabels();

    void overlap();
    void alignUp();
    void alignLeftRunningTarget_data();
    void alignLeftRunningTarget();
    void alignToYPos();

    void jsonRoundTrip();
    void jsonSkipsUnknownTypes();
    void jsonCurveInfoLabelData();
    void jsonTextPositionType_data();
    void jsonTextPositionType();
    void jsonJunctionDepthLabelFindsItsCurve();
    void jsonAxes();
    void jsonBoundsOutsideInput();
    void jsonLongTexts();
    void jsonFirstForm();

private:
    // The chart is declared before the manager, so even plain member destruction, which runs in
    // reverse order, takes the manager down first.
    std::unique_ptr<QCustomPlot> plot;
    std::unique_ptr<LabelManager> manager;
    QStringList hostCalls;
};

// Size and ranges are set before the replot, because the replot lays out the axis rectangle on
// which pixel and coordinate conversion depends. The second value axis spans a tenth of the first,
// so a position converted on the wrong one shows up.
void TestLabelManager::init()
{
    plot = std::make_unique<QCustomPlot>();
    plot->setViewport(QRect(0, 0, 800, 600));
    plot->xAxis->setRange(0, 1000);
    plot->yAxis->setRange(0, 100);
    plot->yAxis2->setRange(0, 10);
    plot->replot();
    hostCalls.clear();
    manager = std::make_unique<LabelManager>(plot.get(), new RecordingManagerHost(&hostCalls));
}

// The manager goes first: destroying it removes its labels' items from the chart, which must still
// exist then.
void TestLabelManager::cleanup()
{
    manager.reset();
    plot.reset();
}

// Runs through the five creators, whose last argument is the label type. The "nm" in the record is
// taken from the text "(1nm ~ 2nm)".
void TestLabelManager::creatorsTypeAndRegister()
{
    // The type comes before the record, so the record follows the type.
    CurveInfoLabel* range = manager->createCurveInfoLabel("B-1 (1nm ~ 2nm)", "rangeAnalysisLabel");
    QCOMPARE(range->getLabelType(), QStringLiteral("rangeAnalysisLabel"));
    QCOMPARE(range->getLabelData().value("recordUnit").toString(), QStringLiteral("nm"));
    manager->createTextLabel("t", "editableTextLabel");
    manager->createThicknessLabel(1, 2, "nm", "thicknessLabel");
    manager->createArrowLabel(1, 2, 3, 4, "arrowLabel");
    manager->createJunctionDepthLabel(plot->addGraph(), 1, 2, 3, "nm", "junctionDepthLabel");
    QCOMPARE(manager->getLabelCount(), 5);
    // Five labels less the one text label. The arrow was created fourth and sits at index 3, so
    // the registry keeps the order of creation.
    QCOMPARE(manager->getNumber_of_nonTextLabels(), 4);
    QCOMPARE(manager->getLabels().at(3)->getLabelType(), QStringLiteral("arrowLabel"));
}

void TestLabelManager::removeAllKeepsTheLiveDoseLabel()
{
    TextLabel* dose = manager->createTextLabel("dose table", "editableTextLabel");
    // Both text labels have the same type, so this id is what spares the first one from
    // removeAllLabel(). Changing the string here or in the manager alone would make the live label
    // disappear with the rest.
    dose->setId("realTimeDoseLabel");
    manager->createTextLabel("other", "editableTextLabel");
    manager->createArrowLabel(1, 2, 3, 4, "arrowLabel");
    manager->removeAllLabel();
    QCOMPARE(manager->getLabels(), QList<Label*>{dose});
}

void TestLabelManager::removeAllSelectableKeepsUnselectable()
{
    TextLabel* fileName = manager->createTextLabel("file", "editableTextLabel");
    // This removal goes by the selectable flag, not by the id: the label has no id set and still
    // stays.
    fileName->setSelectable(false);
    manager->createTextLabel("other", "editableTextLabel");
    QVERIFY(manager->isUnSelectableLabelExist());
    manager->removeAllSelectableLabel();
    QCOMPARE(manager->getLabels(), QList<Label*>{fileName});
}

void TestLabelManager::deleteSignalOncePerLabelWhileAlive()
{
    TextLabel* a = manager->createTextLabel("a", "editableTextLabel");
    TextLabel* b = manager->createTextLabel("b", "editableTextLabel");
    a->setSelected(true);
    QStringList seen;
    // Sender and receiver live in one thread, so the lambda runs inside the deleting call. It
    // copies the text at once, since the pointer is not to be used after the signal. The "+" or
    // "-" tells whether the label was still registered at that moment.
    connect(manager.get(), &LabelManager::deleteLabelSignal, this, [&](Label* label) {
        // The receiver still sees the label and its text.
        seen << label->getLabelInfo() + (manager->getLabels().contains(label) ? "+" : "-");
    });
    manager->removeSelectedLabel();
    QCOMPARE(seen, QStringList{"a+"});

    // Lives on the stack and was not made by the manager. deleteLabel() has to look it up in the
    // registry before acting, or it would delete an automatic object and announce a label it does
    // not hold.
    TextLabel stray(plot.get(), "stray");
    manager->deleteLabel(&stray);
    QCOMPARE(seen.size(), 1);
    manager->deleteLabel(b);
    // By now the pointer has left the registry. The expected list holds "b+" once, so the repeated
    // call sends no second signal.
    manager->deleteLabel(b);
    QCOMPARE(seen, (QStringList{"a+", "b+"}));

    manager->createTextLabel("c", "editableTextLabel");
    // The spy starts after "c" is made and stays readable after its sender is gone. Destroying the
    // manager takes the one item of "c" off the chart without a signal, while the item of the
    // stray label remains, hence a drop of exactly one.
    QSignalSpy spy(manager.get(), &LabelManager::deleteLabelSignal);
    const int itemsBefore = plot->itemCount();
    manager.reset();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(plot->itemCount(), itemsBefore - 1);
}

// Ids need not be unique: with "twin" given twice, the lookup returns the label registered first.
// The comparison is case-sensitive, so "Twin" finds nothing.
void TestLabelManager::lookups()
{
    TextLabel* first = manager->createTextLabel("first", "editableTextLabel");
    TextLabel* second = manager->createTextLabel("second", "editableTextLabel");
    first->setId("twin");
    second->setId("twin");
    QCOMPARE(manager->getLabel_byId("twin"), first);
    QVERIFY(!manager->isLabelExisted_byId("Twin"));
    // Looking a label up by its chart item also selects it, which is why the next checks see the
    // second label as selected without a setSelected() call.
    QCOMPARE(manager->selectLabel_byItem(second->getTextItem()), second);
    QVERIFY(second->isSelected());
    QCOMPARE(manager->getSelectedEditableTextLabels(), QList<TextLabel*>{second});
    manager->createCurveInfoLabel("B-1 Dose: 1 (1nm ~ 2nm)", "doseAnalysisLabel");
    QCOMPARE(manager->getDoseLabels().size(), 1);
    manager->deSelectAllLabels();
    QCOMPARE(manager->getNumber_of_selectedLabels(), 0);
    QCOMPARE(manager->getSelectedLabel(), nullptr);
}

// With two labels selected the request is dropped and the host hears nothing. With one, the label
// decides what happens: a text label asks for its window, an arrow is tuned on the chart itself.
void TestLabelManager::fineTuningNeedsOneSelectedLabel()
{
    ThicknessLabel* thickness = manager->createThicknessLabel(1, 2, "nm", "thicknessLabel");
    TextLabel* text = manager->createTextLabel("text", "editableTextLabel");
    thickness->setSelected(true);
    text->setSelected(true);
    manager->setSelectedLabel_toFineTuningMode(QPoint());
    QVERIFY(hostCalls.isEmpty());
    thickness->setSelected(false);
    manager->setSelectedLabel_toFineTuningMode(QPoint());
    QCOMPARE(hostCalls, QStringList{"text window"});

    ArrowLabel* arrow = manager->createArrowLabel(1, 2, 3, 4, "arrowLabel");
    // The text label is still selected from the step above. Without this call two labels would be
    // selected and the arrow would not enter fine-tuning.
    manager->deSelectAllLabels();
    arrow->setSelected(true);
    manager->setSelectedLabel_toFineTuningMode(QPoint());
    QVERIFY(manager->isAnyLabelInFineTuningMode());
    // mid(1) skips the "text window" entry recorded earlier. The order counts too: curve shift
    // mode is entered before the axis lock is renewed.
    QCOMPARE(hostCalls.mid(1), (QStringList{"mode", "lock"}));
    manager->leaveFineTuningMode_allLabels();
    QVERIFY(!manager->isAnyLabelInFineTuningMode());
}

void TestLabelManager::shiftingSelectedLabelsOnBothAxes()
{
    TextLabel* onY1 = manager->createTextLabel("y1", "editableTextLabel");
    TextLabel* onY2 = manager->createTextLabel("y2", "editableTextLabel");
    TextLabel* still = manager->createTextLabel("still", "editableTextLabel");
    onY2->setAxes(plot->xAxis, plot->yAxis2);
    for (TextLabel* label : {onY1, onY2, still})
        label->setCoords(10, 5);
    onY1->setSelected(true);
    onY2->setSelected(true);
    // One key shift, then a value shift for each of the two value axes, then three magnifications
    // of 1 that change nothing. From (10, 5) the label on the first axis goes to 5 + 2 = 7 and the
    // one on the second to 5 + 3 = 8, while both keys become 11.
    manager->shiftDeltaSelectedLabels(1, 2, 3, 1, 1, 1);
    QCOMPARE(onY1->getTextItem()->position->coords(), QPointF(11, 7));
    QCOMPARE(onY2->getTextItem()->position->coords(), QPointF(11, 8));
    QCOMPARE(still->getTextItem()->position->coords(), QPointF(10, 5));
}

void TestLabelManager::dragAndReleaseEntryPoints()
{
    TextLabel* label = manager->createTextLabel("drag me", "editableTextLabel");
    label->setCoords(500, 50);
    label->setSelected(true);
    // Totals from the press: out and back again.
    manager->followDragStep(QPoint(), 10, 5, 0, 1, 1, 1);
    // Each step passes the whole distance since the press, not the distance since the last step.
    // The key is therefore 500 + 25 = 525 and not 500 + 10 + 25 = 535, and a step with totals of 0
    // puts the label back at its start.
    manager->followDragStep(QPoint(), 25, -5, 0, 1, 1, 1);
    QCOMPARE(label->getTextItem()->position->coords(), QPointF(525, 45));
    manager->followDragStep(QPoint(), 0, 0, 0, 1, 1, 1);
    QCOMPARE(label->getTextItem()->position->coords(), QPointF(500, 50));

    // Released over the label: nothing changes; over empty space with no
    // curve selected: labels deselected, back to window mode.
    plot->replot();
    // The replot just before brings the layout up to date, so this pixel position is where the
    // label is drawn and the release really hits it.
    const QPointF over = label->getTextItem()->position->pixelPosition();
    QMouseEvent onLabel = releaseAt(over);
    QVERIFY(!manager->followRelease(&onLabel, false));
    QVERIFY(label->isSelected());
    QMouseEvent empty = releaseAt(QPointF(5, 5));
    // The second argument says that a curve is selected. With it the release over empty space
    // leaves the labels alone, and so does a right button release below. The same place with the
    // left button and no curve returns true and deselects.
    QVERIFY(!manager->followRelease(&empty, true));
    QMouseEvent right = releaseAt(QPointF(5, 5), Qt::RightButton);
    QVERIFY(!manager->followRelease(&right, false));
    QVERIFY(manager->followRelease(&empty, false));
    QVERIFY(!label->isSelected());
    // The release closed the drag: the next one starts from the press again.
    label->setSelected(true);
    manager->followDragStep(QPoint(), 10, 0, 0, 1, 1, 1);
    QCOMPARE(label->getTextItem()->position->key(), 510.0);
}

void TestLabelManager::unselectableLabelsMoveWithinTheAxisRect()
{
    TextLabel* fileName = manager->createTextLabel("file", "editableTextLabel");
    fileName->setPositionType(2);
    // With position type 2 the coordinates are ratios of the axis rectangle from 0 to 1, not axis
    // values. The move to the right ends at 1.0 and a further one stays there. From 0.05 the move
    // to the left ends at 0.0, and the vertical ratio 0.2 is untouched.
    fileName->setCoords(0.95, 0.2);
    fileName->setSelectable(false);
    manager->moveUnSelectableLabel_toRight();
    QCOMPARE(fileName->getTextItem()->position->key(), 1.0);
    manager->moveUnSelectableLabel_toRight();
    QCOMPARE(fileName->getTextItem()->position->key(), 1.0);
    fileName->setCoords(0.05, 0.2);
    manager->moveUnSelectableLabel_toLeft();
    QCOMPARE(fileName->getTextItem()->position->key(), 0.0);
    QCOMPARE(fileName->getTextItem()->position->value(), 0.2);
}

void TestLabelManager::excludeAndMoveEditableLabels()
{
    TextLabel* text = manager->createTextLabel("t", "editableTextLabel");
    text->setCoords(100, 1);
    manager->createArrowLabel(1, 2, 3, 4, "arrowLabel");
    // The arrow is removed and the editable text stays, with its key multiplied by the factor: 100
    // * 10 = 1000.
    manager->deleteAllLabel_excludeAndMoveEditableLabel(10);
    QCOMPARE(manager->getLabels(), QList<Label*>{text});
    QCOMPARE(text->getTextItem()->position->key(), 1000.0);
}

void TestLabelManager::overlap()
{
    ThicknessLabel* a = manager->createThicknessLabel(0, 1, "nm", "thicknessLabel");
    Q_UNUSED(a);
    TextLabel* small = manager->createTextLabel("small", "editableTextLabel");
    TextLabel* big = manager->createTextLabel("a much wider text\nof two lines", "editableTextLabel");
    small->setCoords(500, 50);
    big->setCoords(500, 50);
    plot->replot();
    // The wider and taller label does not overlap the smaller one, the other way round it does.
    QVERIFY(!manager->isLabelOverlapped(small, big));
    QVERIFY(manager->isLabelOverlapped(big, small));
    // Touching edges overlap.
    TextLabel* right = manager->createTextLabel("small", "editableTextLabel");
    // Text width depends on the machine's fonts, so the distance is taken from the measured width.
    // Both labels read "small" and are equally wide. With centres one width apart, the right edge
    // of one, 500 + w / 2, is the left edge of the other.
    right->setCoords(500 + small->getWidth(), 50);
    // Checks the premise of the next line: the edges really meet, apart from rounding.
    QVERIFY(qAbs(right->getLeft() - small->getRight()) < 1e-9);
    QVERIFY(manager->isLabelOverlapped(small, right));
    // A file-name label in axis-rect ratio over the tested label is ignored.
    manager->deleteLabel(big);
    manager->deleteLabel(right);
    // Takes out the thickness label, the first one registered. Only "small" is left, so the checks
    // against all other labels below depend on nothing but the labels added from here on.
    manager->deleteLabel(manager->getLabels().first());
    TextLabel* fileName = manager->createTextLabel("file name over everything", "editableTextLabel");
    fileName->setPositionType(2);
    fileName->setCoords(0.5, 0.5);
    QVERIFY(!manager->isLabelOverlapped_withOtherLabels(small));
    TextLabel* near = manager->createTextLabel("small", "editableTextLabel");
    // Five keys of a range of 1000 on a chart 800 pixels wide are under four pixels, far less than
    // the text's width, so these two labels surely overlap.
    near->setCoords(505, 50);
    QVERIFY(manager->isLabelOverlapped_withOtherLabels(small));
}

void TestLabelManager::alignUp()
{
    QList<TextLabel*> labels;
    QList<double> tops;
    for (double pixelTop : {120.0, 80.0, 150.0}) {
        TextLabel* label = manager->createTextLabel("t", "editableTextLabel");
        // A first placement, so that the height can be measured. The list size is read before the
        // label is appended, which gives the keys 100, 200 and 300.
        label->setCoords(100 * (labels.size() + 1), 0);
        const double height = label->getHeight();
        // A label's position is its centre, so half the height is added to the wanted top: with a
        // height of 20, a top of 120 needs the centre at pixel 130. Pixels grow downwards and
        // values upwards, and the axis conversion takes care of that.
        label->setCoords(label->getXPos(), plot->yAxis->pixelToCoord(pixelTop + height / 2));
        label->setSelected(true);
        labels << label;
        tops << label->getPixelTop();
    }
    // Text boxes stand on whole pixels.
    QVERIFY(qAbs(tops.at(0) - 120) <= 1 && qAbs(tops.at(1) - 80) <= 1 && qAbs(tops.at(2) - 150) <= 1);
    // Mode 1 aligns the tops to the highest selected label. Highest on screen means the smallest
    // pixel value, here the second label near 80. Keys stay as they were, so the labels move
    // straight up.
    manager->alignSelectedLabels(1, 0);
    for (int i = 0; i < labels.size(); ++i) {
        QVERIFY2(qAbs(labels.at(i)->getPixelTop() - tops.at(1)) <= 1,
                 qPrintable(QString::number(labels.at(i)->getPixelTop())));
        QCOMPARE(labels.at(i)->getXPos(), 100.0 * (i + 1));
    }
}

void TestLabelManager::alignLeftRunningTarget_data()
{
    QTest::addColumn<double>("firstLeft");
    QTest::addColumn<double>("secondLeft");
    QTest::addColumn<double>("aligned");
    QTest::addColumn<int>("fontSize");
    // The label at -5 is visited first and sets the target. The one at 3 lies further right and
    // does not replace it, so both end at -5.
    QTest::newRow("-5 and 3") << -5.0 << 3.0 << -5.0 << 10;
    // A running target of 0 counts as unset, whatever the text's width.
    QTest::newRow("0 and 3") << 0.0 << 3.0 << 3.0 << 10;
    QTest::newRow("0 and 3, small font") << 0.0 << 3.0 << 3.0 << 7;
    QTest::newRow("0 and 3, large font") << 0.0 << 3.0 << 3.0 << 23;
}

void TestLabelManager::alignLeftRunningTarget()
{
    QFETCH(double, firstLeft);
    QFETCH(double, secondLeft);
    QFETCH(int, fontSize);
    // A fixed axis rectangle 512 pixels wide over 0 to 512: pixels and keys
    // convert exactly, so a left edge of 0 stays exactly 0 whatever width the
    // fonts of the machine give the text (its anchors lie whole pixels apart).
    plot->axisRect()->setAutoMargins(QCP::msNone);
    // 800 - 144 - 144 = 512. Automatic margins have to be off, or the width of the tick labels
    // would decide the size of the axis rectangle.
    plot->axisRect()->setMargins(QMargins(144, 50, 144, 50));
    plot->xAxis->setRange(0, 512);
    plot->replot();
    QCOMPARE(plot->axisRect()->width(), 512);
    // Alignment walks the selected labels from the last registered to the first.
    QList<TextLabel*> labels;
    // The second label is created first because alignment starts with the last one registered.
    // That way firstLeft is the value that meets the running target while it is still unset.
    for (double left : {secondLeft, firstLeft}) {
        TextLabel* label = manager->createTextLabel("label", "editableTextLabel");
        label->setFontSize(fontSize);
        // Placed once to measure its width in key units, then moved so that the centre lies half a
        // width to the right of the wanted left edge.
        label->setCoords(0, 50);
        label->setCoords(left + label->getWidth() / 2, 50);
        // QCOMPARE on doubles allows a relative difference, which shrinks to nothing at 0. For a
        // left edge of 0 this line therefore passes only if the value is exactly 0, and the two "0
        // and 3" cases depend on that.
        QCOMPARE(label->getLeft(), left);
        label->setSelected(true);
        labels << label;
    }
    manager->alignSelectedLabels(3, 0);
    QFETCH(double, aligned);
    for (TextLabel* label : labels)
        QVERIFY2(qAbs(label->getLeft() - aligned) < 1e-9, qPrintable(QString::number(label->getLeft())));
}

void TestLabelManager::alignToYPos()
{
    TextLabel* a = manager->createTextLabel("a", "editableTextLabel");
    TextLabel* b = manager->createTextLabel("b", "editableTextLabel");
    TextLabel* c = manager->createTextLabel("c", "editableTextLabel");
    for (TextLabel* label : {a, b, c})
        label->setCoords(10, 1);
    a->setSelected(true);
    b->setSelected(true);
    // Mode 5 sets the selected labels to the value in the second argument and leaves the
    // unselected one at 1. Mode 9 below is not an alignment, so the value 7 is not applied.
    manager->alignSelectedLabels(5, 2.5);
    QCOMPARE(a->getYPos(), 2.5);
    QCOMPARE(b->getYPos(), 2.5);
    QCOMPARE(c->getYPos(), 1.0);
    manager->alignSelectedLabels(9, 7);
    QCOMPARE(a->getYPos(), 2.5);
}

// Range label, arrow, unselectable axis-rect text with an id and thickness
// label through the list and a fresh manager.
void TestLabelManager::jsonRoundTrip()
{
    CurveInfoLabel* range = manager->createCurveInfoLabel("B-1 (10.00nm ~ 250.00nm)| Mean 1.5e+18",
                                                          "rangeAnalysisLabel");
    range->setColor(QColor("#112233"));
    range->setFontSize(12);
    // Colour, size and axis are set to other than default values, so that a member lost on the way
    // would come back as a default and be noticed.
    range->setAxes(plot->xAxis, plot->yAxis2);
    range->setCoords(130, 4);
    ArrowLabel* arrow = manager->createArrowLabel(130, 4, 130, 0.4, "arrowLabel");
    arrow->setColor(QColor("#00aa00"), QColor(Qt::yellow), true);
    TextLabel* fileName = manager->createTextLabel("sample.txt", "editableTextLabel");
    fileName->setPositionType(2);
    fileName->setCoords(0.9, 0.2);
    fileName->setSelectable(false);
    fileName->setId("fileName");
    fileName->setColor(Qt::black);
    fileName->setFontSize(15);
    ThicknessLabel* thickness = manager->createThicknessLabel(100, 250, "nm", "thicknessLabel");
    thickness->setColor(QColor("#aa00aa"));
    thickness->setCoords(175, 60);

    const QJsonArray list = manager->toJsonArray();
    QCOMPARE(list.size(), 4);
    // A second manager on the same chart, without a host. While it lives, both sets of labels are
    // on the chart. It is destroyed at the end of the function, before cleanup() deletes the
    // chart.
    LabelManager fresh(plot.get());
    const QList<Label*> read = fresh.createLabel_byJsonArray(list);
    QCOMPARE(read.size(), 4);
    QCOMPARE(fresh.getLabels(), read);
    QCOMPARE(infos(read), infos(manager->getLabels()));
    // Writing the list again must give the same list. That alone would miss a property dropped by
    // writer and reader alike, so the objects are checked one by one below.
    QCOMPARE(fresh.toJsonArray(), list);

    auto* range2 = qobject_cast<CurveInfoLabel*>(read.at(0));
    QVERIFY(range2);
    QCOMPARE(range2->getColor(), QColor("#112233"));
    QCOMPARE(range2->getFontSize(), 12);
    QCOMPARE(range2->getValueAxis(), plot->yAxis2);
    QCOMPARE(range2->getTextItem()->position->coords(), QPointF(130, 4));
    QCOMPARE(range2->getLabelData(), range->getLabelData());

    auto* arrow2 = qobject_cast<ArrowLabel*>(read.at(1));
    QVERIFY(arrow2);
    QCOMPARE(arrow2->getPosList(), (QList<double>{130, 4, 130, 0.4}));
    QCOMPARE(arrow2->getColor(), QColor("#00aa00"));
    // The selected colour was set to yellow but comes back as the default blue: the list carries
    // the arrow's own colour and not this one.
    QCOMPARE(arrow2->getSelectedColor(), QColor(Qt::blue));

    auto* text2 = qobject_cast<TextLabel*>(read.at(2));
    QVERIFY(text2);
    QCOMPARE(text2->getPositionType(), 2);
    QCOMPARE(text2->getTextItem()->position->coords(), QPointF(0.9, 0.2));
    QVERIFY(!text2->isSelectable());
    QCOMPARE(text2->getId(), QStringLiteral("fileName"));
    QCOMPARE(text2->getFontSize(), 15);

    auto* thickness2 = qobject_cast<ThicknessLabel*>(read.at(3));
    QVERIFY(thickness2);
    QCOMPARE(thickness2->getLeftBoundary(), 100.0);
    QCOMPARE(thickness2->getRightBoundary(), 250.0);
    QCOMPARE(thickness2->getColor(), QColor("#aa00aa"));
    QCOMPARE(thickness2->getTextItem()->position->coords(), QPointF(175, 60));
}

void TestLabelManager::jsonSkipsUnknownTypes()
{
    QVERIFY(manager->createLabel_byJsonArray(QJsonArray()).isEmpty());
    QVERIFY(manager->toJsonArray().isEmpty());
    // Five entries of which the first makes a label. Type names are case-sensitive, so
    // "ArrowLabel" is not "arrowLabel", and an array element that is no object is passed over
    // without stopping the rest.
    const QJsonArray list{
        QJsonObject{{"labelType", "rangeAnalysisLabel"}, {"curveInfo", "B-1 (1nm ~ 2nm)"}},
        QJsonObject{{"labelType", "avgRectangleLabel"}},
        QJsonObject{{"labelType", "somethingElse"}, {"editableText", "x"}},
        QJsonObject{{"labelType", "ArrowLabel"}},
        QJsonValue(3),
    };
    const QList<Label*> read = manager->createLabel_byJsonArray(list);
    QCOMPARE(read.size(), 1);
    QVERIFY(qobject_cast<CurveInfoLabel*>(read.first()));
}

void TestLabelManager::jsonCurveInfoLabelData()
{
    const QJsonObject empty{{"labelType", "rangeAnalysisLabel"}, {"curveInfo", "B-1 (10nm ~ 20nm)"},
                            {"labelData", QJsonObject()}};
    QJsonObject kept = empty;
    // The stored record differs from the text on purpose: 1 to 2 um against 10 to 20 nm. A usable
    // record wins over the text, while an empty one is rebuilt from it.
    kept.insert("labelData", QJsonObject{{"leftBoundary", "1"}, {"rightBoundary", "2"}, {"recordUnit", "um"},
                                         {"correspondingCurveName", "B-1"}});
    // A record taken from the dose line by an older version: no depth unit.
    const QJsonObject damaged{{"labelType", "doseAnalysisLabel"},
                              {"curveInfo", "B-1 Dose: 1.23e+15 [atoms/cm2]\nRp: 12.34 nm\n(10.00nm ~ 50.00nm)\n"},
                              {"labelData", QJsonObject{{"leftBoundary", "1.23e+15[atoms/c"},
                                                        {"rightBoundary", "1.23e+15[atoms/c"},
                                                        {"recordUnit", "2]"},
                                                        {"correspondingCurveName", "B-1"},
                                                        {"Rp", "12.34"}}}};
    const QList<Label*> read = manager->createLabel_byJsonArray({empty, kept, damaged});
    QCOMPARE(read.at(0)->getLabelData().value("recordUnit").toString(), QStringLiteral("nm"));
    QCOMPARE(read.at(1)->getLabelData().value("recordUnit").toString(), QStringLiteral("um"));
    QCOMPARE(read.at(1)->getLabelData().value("leftBoundary").toString(), QStringLiteral("1"));
    // The damaged unit "2]" causes the record to be rebuilt from the text, whose range line gives
    // "10.00" and "nm". The numbers in the dose line are not taken for a range.
    QCOMPARE(read.at(2)->getLabelData().value("leftBoundary").toString(), QStringLiteral("10.00"));
    QCOMPARE(read.at(2)->getLabelData().value("recordUnit").toString(), QStringLiteral("nm"));
}

void TestLabelManager::jsonTextPositionType_data()
{
    QTest::addColumn<int>("saved");
    QTest::addColumn<int>("read");
    QTest::newRow("2") << 2 << 2;
    // Only 2, the ratio of the axis rectangle, is kept as saved. A saved 1 is read as 3, the type
    // a new text label has.
    QTest::newRow("1") << 1 << 3;
    QTest::newRow("3") << 3 << 3;
}

void TestLabelManager::jsonTextPositionType()
{
    QFETCH(int, saved);
    const QList<Label*> read = manager->createLabel_byJsonArray(
        {QJsonObject{{"labelType", "editableTextLabel"}, {"editableText", "t"}, {"positionType", saved}}});
    QTEST(read.first()->getPositionType(), "read");
    // Saved without "isSelectable", a text comes back unselectable.
    QVERIFY(!read.first()->isSelectable());
}

void TestLabelManager::jsonJunctionDepthLabelFindsItsCurve()
{
    QCPGraph* early = plot->addGraph();
    early->setName("B-1");
    QCPGraph* late = plot->addGraph();
    late->setName("B-7");
    plot->addGraph()->setName("Si-1");
    const QJsonObject object{{"labelType", "junctionDepthLabel"}, {"curveName", "B-3"}, {"unit", "nm"},
                             {"junctionDepthXPos", 120.5}, {"junctionDepthYPos", 40}, {"concentrationPos", 1e18},
                             {"concentrationVisible", true}, {"xPos", 150}, {"yPos", 45}};
    QJsonObject missing = object;
    missing.insert("curveName", "As-1");
    // No curve is called "B-3". The label goes to "B-7", the later of the two curves whose names
    // begin with "B", and not to the unrelated "Si-1". For "As-1" there is no such curve, so that
    // label is left out.
    const QList<Label*> read = manager->createLabel_byJsonArray({object, missing});
    QCOMPARE(read.size(), 1);
    auto* junction = qobject_cast<JunctionDepthLabel*>(read.first());
    QCOMPARE(junction->getCurve(), late);
    // The text is built anew with the name of the curve found, not the saved name, and the depth
    // has three decimals.
    QCOMPARE(junction->getTextItem()->text(), QStringLiteral("Xj B-7: 120.500nm\n"));
    QVERIFY(junction->isConcentrationVisible());
    // The text stands where it was saved, the junction stays at its depth.
    QCOMPARE(junction->getTextItem()->position->coords(), QPointF(150, 45));
    QCOMPARE(junction->getJunctionDepth(), 120.5);
    QCOMPARE(junction->getConcentrationLine()->end->key(), 120.5);
}

void TestLabelManager::jsonAxes()
{
    QCPAxis* third = plot->axisRect()->addAxis(QCPAxis::atRight);
    TextLabel* onThird = manager->createTextLabel("y3", "editableTextLabel");
    onThird->setAxes(plot->xAxis, third);
    const QJsonArray list = manager->toJsonArray();
    QCOMPARE(list.at(0)["valueAxis"].toString(), QStringLiteral("yAxis3"));
    QJsonObject unknown = list.at(0).toObject();
    // An empty value axis and the name "xAxis2", which labels do not use, both fall back to the
    // main axes. Writing the label again then gives the valid names.
    unknown.insert("valueAxis", "");
    unknown.insert("keyAxis", "xAxis2");
    LabelManager fresh(plot.get());
    const QList<Label*> read = fresh.createLabel_byJsonArray({list.at(0), unknown});
    QCOMPARE(read.at(0)->getValueAxis(), third);
    QCOMPARE(read.at(1)->getValueAxis(), plot->yAxis);
    QCOMPARE(read.at(1)->toJsonObject().value("valueAxis").toString(), QStringLiteral("yAxis1"));
    QCOMPARE(read.at(1)->toJsonObject().value("keyAxis").toString(), QStringLiteral("xAxis"));
}

void TestLabelManager::jsonBoundsOutsideInput()
{
    auto text = [](const QJsonValue& fontSize) {
        QJsonObject object{{"labelType", "editableTextLabel"}, {"editableText", "t"}, {"xPos", 1}, {"yPos", 2}};
        // Without a size the member is left out altogether, which tests the default of 10 and not
        // a conversion of some value.
        if (!fontSize.isUndefined())
            object.insert("fontSize", fontSize);
        return object;
    };
    QJsonObject notFinite = text(10);
    notFinite.insert("yPos", qInf());
    QJsonObject thicknessNotFinite{{"labelType", "thicknessLabel"}, {"leftBoundaryPos", qQNaN()},
                                   {"rightBoundaryPos", 1}};
    // Six entries give four labels. Sizes are bounded to 1 to 200, so 500 becomes 200 and both -3
    // and 0 become 1. An infinite or NaN position has no sensible bound and drops its label. JSON
    // text cannot hold such numbers, so the entries are built in memory.
    const QList<Label*> read = manager->createLabel_byJsonArray(
        {text(500), text(-3), text(0), text(QJsonValue::Undefined), notFinite, thicknessNotFinite});
    QCOMPARE(read.size(), 4);
    QCOMPARE(read.at(0)->getFontSize(), 200);
    QCOMPARE(read.at(1)->getFontSize(), 1);
    QCOMPARE(read.at(2)->getFontSize(), 1);
    QCOMPARE(read.at(3)->getFontSize(), 10);
}

// The first form of the label list held a text and an id only.
void TestLabelManager::jsonFirstForm()
{
    // An entry without a type but with a text becomes a text label, and an empty object gives
    // nothing. Unlike a typed entry without "isSelectable", this label comes back selectable.
    const QList<Label*> read =
        manager->createLabel_byJsonArray({QJsonObject{{"id", "note"}, {"text", "kept"}}, QJsonObject()});
    QCOMPARE(read.size(), 1);
    auto* text = qobject_cast<TextLabel*>(read.first());
    QVERIFY(text);
    QCOMPARE(text->getEditableText(), QStringLiteral("kept"));
    QCOMPARE(text->getId(), QStringLiteral("note"));
    QVERIFY(text->isSelectable());
}

// Texts read from a file: a long range text is read at once, a text beyond
// the bound leaves its label out and the others are read.
void TestLabelManager::jsonLongTexts()
{
    QString pairs;
    // Puts 400,000 bracket characters before the real range. The reader has to reach "(10nm ~
    // 20nm)" at the end without retrying from each bracket at growing cost.
    for (int i = 0; i < 200000; ++i)
        pairs += QStringLiteral("()");
    const QJsonObject longRange{{"labelType", "rangeAnalysisLabel"},
                                {"curveInfo", "B-1 " + pairs + " (10nm ~ 20nm)"}};
    const QJsonObject tooLong{
        {"labelType", "editableTextLabel"},
        {"editableText", QString(LabelManager::maxLabelTextRead + 1, QLatin1Char('x'))}};
    QJsonArray results;
    // Each result is half the bound and would pass alone, but three of them make one and a half
    // times the bound. The texts in a record therefore have to be counted together.
    for (int i = 0; i < 3; ++i)
        results.append(QString(LabelManager::maxLabelTextRead / 2, QLatin1Char('r')));
    const QJsonObject tooLongRecord{{"labelType", "doseStatisticsLabel"},
                                    {"curveInfo", "Name"},
                                    {"labelData", QJsonObject{{"doseResultsList", results}}}};
    const QJsonObject kept{{"labelType", "editableTextLabel"}, {"editableText", "kept"}};
    const QList<Label*> read =
        manager->createLabel_byJsonArray({longRange, tooLong, tooLongRecord, kept});
    QCOMPARE(read.size(), 2);
    QCOMPARE(read.at(0)->getLabelData().value("leftBoundary").toString(), QStringLiteral("10"));
    QCOMPARE(read.at(0)->getLabelData().value("rightBoundary").toString(), QStringLiteral("20"));
    QCOMPARE(qobject_cast<TextLabel*>(read.at(1))->getEditableText(), QStringLiteral("kept"));
}

// Q_OBJECT stands in a source file here, so the generated meta-object code has to be included
// after the class.
QTEST_MAIN(TestLabelManager)
#include "tst_labelmanager.moc"

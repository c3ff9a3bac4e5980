// The label classes on a chart of their own: the base class bookkeeping,
// shifts, hover and axis names, and each label kind's own behaviour.
#include <QTest>

#include <QMouseEvent>
#include <memory>

#include "labels/arrowlabel.h"
#include "labels/curveinfolabel.h"
#include "labels/junctiondepthlabel.h"
#include "labels/labelhost.h"
#include "labels/textlabel.h"
#include "labels/thicknesslabel.h"
#include "plot/chartwidget.h"

namespace {

// A label with one text item, to see the base class's defaults.
class PlainLabel : public Label
{
public:
    // Without an item the label is left with the bare base class state. With one, the text is
    // created on the chart and handed to addItem(), which makes it part of the label for moving,
    // selecting and removal.
    explicit PlainLabel(QCustomPlot* plot, bool withItem) : Label(plot, nullptr)
    {
        if (withItem) {
            text = new QCPItemText(plot);
            text->setText(QStringLiteral("plain"));
            text->position->setCoords(10, 20);
            addItem(text);
        }
    }
    // Stays null when the label was made without an item.
    QCPItemText* text = nullptr;
};

// Records what labels ask of the main window.
class RecordingHost : public LabelHost
{
public:
    void enterCurveShiftMode() override { calls << QStringLiteral("mode"); }
    void renewAxisLock() override { calls << QStringLiteral("lock"); }
    QList<QCPGraph*> curvesNamed(const QList<QString>& names) override
    {
        // The names are recorded with the call, so a test can see which curves the label asked
        // for. The answer is whatever the test put into "curves", whatever the names.
        calls << QStringLiteral("lookup ") + names.join(QLatin1Char(','));
        return curves;
    }
    void openCurveInfoLabelWindow(CurveInfoLabel* label, const QList<QCPGraph*>&) override
    {
        // The type goes into the entry to show which label asked for its window.
        calls << QStringLiteral("curve info window ") + label->getLabelType();
    }
    void openThicknessLabelWindow(ThicknessLabel*) override { calls << QStringLiteral("thickness window"); }
    void openJunctionDepthWindow(JunctionDepthLabel*) override { calls << QStringLiteral("junction window"); }
    void openTextLabelWindow(TextLabel*) override { calls << QStringLiteral("text window"); }
    QStringList calls;
    // Empty unless a test fills it, which plays the case of curves that are no longer on the
    // chart.
    QList<QCPGraph*> curves;
};

QPointF pixelOf(QCPItemPosition* position)
{
    return position->pixelPosition();
}

} // namespace

class TestLabels : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void baseDefaults();
    void labelWithoutItems();
    void itemBookkeeping();
    void shiftFollowsTheDragTotals_data();
    void shiftFollowsTheDragTotals();
    void shiftInFineTuningChangesNothing();
    void hoverTest();
    void axisNames();
    void fineTuningEntry();

    void curveInfoLabel();
    void curveInfoLabelReopensItsWindow();
    void arrowLabel();
    void arrowFineTuning();
    void thicknessLabel();
    void thicknessLayout();
    void textLabel();
    void textIndicator();
    void junctionDepthLabel();

private:
    std::unique_ptr<QCustomPlot> plot;
};

void TestLabels::init()
{
    // A new chart for each test. The replot comes last, as the pixel positions used by the hover
    // and fine-tuning tests need a finished layout for this size and these ranges.
    plot = std::make_unique<QCustomPlot>();
    plot->resize(800, 600);
    plot->xAxis->setRange(0, 1000);
    plot->yAxis->setRange(0, 100);
    plot->yAxis2->setRange(0, 10);
    plot->replot();
}

void TestLabels::cleanup()
{
    plot.reset();
}

void TestLabels::baseDefaults()
{
    PlainLabel label(plot.get(), false);
    QCOMPARE(label.items().size(), 0);
    QCOMPARE(label.getColor(), QColor(Qt::red));
    QCOMPARE(label.getLabelType(), QString());
    const QJsonObject json = label.toJsonObject();
    QCOMPARE(json.value("color").toString(), QStringLiteral("#ff0000"));
    QCOMPARE(json.value("fontFamily").toString(), QStringLiteral("Consolas"));
    QCOMPARE(json.value("fontSize").toInt(), 10);
    QCOMPARE(json.value("keyAxis").toString(), QStringLiteral("xAxis"));
    QCOMPARE(json.value("valueAxis").toString(), QStringLiteral("yAxis1"));
    for (const char* key : {"xPos", "yPos", "x2Pos", "y2Pos"})
        QCOMPARE(json.value(QLatin1String(key)).toDouble(), 0.0);
    // The record is written even when nothing was recorded, as an empty object, and the positions
    // are written as 0.
    QCOMPARE(json.value("labelData").toObject(), QJsonObject());
}

void TestLabels::labelWithoutItems()
{
    PlainLabel label(plot.get(), false);
    label.recordCoords(3, 4);
    // The extent starts from limits of 1e20 on the left and -1e20 on the right, which items would
    // pull in. With no items the width stays -1e20 - 1e20 = -2e20, and half of it on either side
    // of the recorded 3 gives the swapped edges below.
    QCOMPARE(label.getWidth(), -2e20);
    QCOMPARE(label.getHeight(), -2e20);
    QCOMPARE(label.getPixelCenterY(), 0.0);
    QCOMPARE(label.getLeft(), 3 + 1e20);
    QCOMPARE(label.getRight(), 3 - 1e20);
}

void TestLabels::itemBookkeeping()
{
    const int itemsBefore = plot->itemCount();
    // Held by pointer so that it can be destroyed in the middle of the test while the other label
    // lives on.
    auto label = std::make_unique<PlainLabel>(plot.get(), true);
    PlainLabel other(plot.get(), true);
    QCOMPARE(plot->itemCount(), itemsBefore + 2);
    // Adding an item a second time must not list it twice, or a shift would be applied to it
    // twice.
    label->addItem(label->text);
    QCOMPARE(label->items().size(), 1);
    // Another label's item is left alone.
    label->removeItem(other.text);
    QVERIFY(other.containsItem(other.text));
    QCOMPARE(plot->itemCount(), itemsBefore + 2);

    label->setSelectable(false);
    QVERIFY(!label->isSelectable());
    label->setSelectable(true);
    label->setSelected(true);
    QVERIFY(label->isSelected());
    QVERIFY(!other.isSelected());
    label.reset();
    // Destroying a label takes its items off the chart. What is left above the starting count is
    // the other label's text.
    QCOMPARE(plot->itemCount(), itemsBefore + 1);
}

void TestLabels::shiftFollowsTheDragTotals_data()
{
    QTest::addColumn<QList<double>>("steps"); // x shift, x magnification per step
    QTest::addColumn<double>("x");
    QTest::newRow("no drag") << QList<double>{0, 1} << 10.0;
    QTest::newRow("2 then 5: moved by 5") << QList<double>{2, 1, 5, 1} << 15.0;
    // Back to the press point: back to where it was.
    QTest::newRow("there and back") << QList<double>{2, 1, 5, 1, 0, 1} << 10.0;
    // Magnification is also a total since the press: 2 and then 3 gives 10 * 3 = 30, not 60, and
    // going back to 1 restores 10.
    QTest::newRow("magnify 2") << QList<double>{0, 2} << 20.0;
    QTest::newRow("magnify 2 then 3") << QList<double>{0, 2, 0, 3} << 30.0;
    QTest::newRow("magnify 2 then back to 1") << QList<double>{0, 2, 0, 1} << 10.0;
    // 10 * 0 = 0, and from there no later factor can bring the old position back, so the label
    // stays at 0.
    QTest::newRow("magnify through 0") << QList<double>{0, 0, 0, 2} << 0.0;
}

void TestLabels::shiftFollowsTheDragTotals()
{
    QFETCH(QList<double>, steps);
    PlainLabel label(plot.get(), true);
    // Takes the list in pairs of shift and magnification. The value axis gets half the shift and
    // no magnification, so a mix-up of the two directions would change the key.
    for (int i = 0; i + 1 < steps.size(); i += 2)
        label.shiftDelta(steps.at(i), steps.at(i) / 2, steps.at(i + 1), 1);
    QTEST(label.text->position->key(), "x");
    QCOMPARE(label.getXPos(), label.text->position->key());
    // Ends the drag. After "2 then 5" the recorded total is 5, and without the reset a new total
    // of 1 would be taken as a step of -4. With it the label moves by the full 1.
    label.resetShiftDeltaRecord();
    // After the reset the next drag starts from identity again.
    const double before = label.text->position->key();
    label.shiftDelta(1, 0, 1, 1);
    QCOMPARE(label.text->position->key(), before + 1);
}

void TestLabels::shiftInFineTuningChangesNothing()
{
    PlainLabel label(plot.get(), true);
    // Fine-tuning also works without a host. Shift and magnification are both ignored while it
    // lasts.
    label.enterFineTuningMode(QPoint(), nullptr);
    label.shiftDelta(5, 5, 2, 2);
    QCOMPARE(label.text->position->coords(), QPointF(10, 20));
    label.leaveFineTuningMode();
    label.shiftDelta(5, 0, 1, 1);
    // The record was not touched, so the whole 5 is applied now.
    QCOMPARE(label.text->position->key(), 15.0);
}

void TestLabels::hoverTest()
{
    PlainLabel label(plot.get(), true);
    plot->replot();
    // The replot above places the text's corner anchors, from which the rectangle is taken in
    // pixels.
    const QRectF rect(label.text->topLeft->pixelPosition(), label.text->bottomRight->pixelPosition());
    auto hoveredAt = [&](double x, double y) {
        QMouseEvent event(QEvent::MouseMove, QPointF(x, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        return label.isHoveredByMouse(&event);
    };
    QVERIFY(hoveredAt(rect.center().x(), rect.center().y()));
    // The hover area reaches 10 pixels beyond the text: 9 pixels outside still counts, 11 does
    // not. An unselectable label is not hovered even at its centre.
    QVERIFY(hoveredAt(rect.right() + 9, rect.center().y()));
    QVERIFY(!hoveredAt(rect.right() + 11, rect.center().y()));
    label.setSelectable(false);
    QVERIFY(!hoveredAt(rect.center().x(), rect.center().y()));
}

void TestLabels::axisNames()
{
    PlainLabel label(plot.get(), false);
    QCOMPARE(label.getAxisName(plot->xAxis), QStringLiteral("xAxis"));
    QCOMPARE(label.getAxisName(plot->yAxis), QStringLiteral("yAxis1"));
    QCOMPARE(label.getAxisName(plot->yAxis2), QStringLiteral("yAxis2"));
    // The upper key axis has no name in the label list, so it gives an empty string. In the other
    // direction names are matched exactly, and "yaxis1" finds no axis.
    QCOMPARE(label.getAxisName(plot->xAxis2), QString());
    QCOMPARE(label.getAxis("yaxis1"), nullptr);
    QCOMPARE(label.getAxis("other"), nullptr);
    // The third value axis exists only once it is made.
    QCOMPARE(label.getAxis("yAxis3"), nullptr);
    QCPAxis* third = plot->axisRect()->addAxis(QCPAxis::atRight);
    QCOMPARE(label.getAxisName(third), QStringLiteral("yAxis3"));
    QCOMPARE(label.getAxis("yAxis3"), third);
    QCOMPARE(label.getAxis("yAxis2"), plot->yAxis2);
}

void TestLabels::fineTuningEntry()
{
    RecordingHost host;
    PlainLabel label(plot.get(), true);
    // Entering the base class mode asks the host for the shift mode first and the axis lock
    // second, and also selects the label's two axes.
    label.enterFineTuningMode(QPoint(1, 1), &host);
    QCOMPARE(host.calls, (QStringList{"mode", "lock"}));
    QVERIFY(label.isInFineTuningMode());
    QCOMPARE(plot->xAxis->selectedParts(), QCPAxis::spAxis);
    QCOMPARE(plot->yAxis->selectedParts(), QCPAxis::spAxis);
}

void TestLabels::curveInfoLabel()
{
    CurveInfoLabel label(plot.get(), QStringLiteral("B-1 (10.00nm ~ 250.00nm)| Mean 1.5e+18"));
    label.setLabelType(QStringLiteral("rangeAnalysisLabel"));
    label.recordLabelData();
    QCOMPARE(label.getTextItem()->padding(), QMargins(20, 0, 20, 0));
    QCOMPARE(label.getTextItem()->textAlignment(), Qt::AlignLeft);
    // -1 means that no boundary has been set. The range in the text does not fill it; that takes
    // setBoundaries(). Asked for "X" instead of "L", the label returns the right boundary.
    QCOMPARE(label.getBoundary("L"), -1.0);
    label.setBoundaries(10, 250);
    QCOMPARE(label.getBoundary("L"), 10.0);
    QCOMPARE(label.getBoundary("X"), 250.0);
    label.setColor(QColor("#123456"));
    label.setFontSize(14);
    label.setAxes(plot->xAxis, plot->yAxis2);
    label.setCoords(100, 5);
    label.setFontBigger();
    QCOMPARE(label.getFontSize(), 15);
    QCOMPARE(label.getCorrespondingCurveNames(), QList<QString>{"B-1"});

    // A fresh label's entry in the label list, member by member.
    const QJsonObject json = label.toJsonObject();
    // QJsonObject keeps its keys sorted, so the list is alphabetical whatever the order in which
    // they were inserted. A new member of the file format has to be added here at its sorted
    // place.
    QCOMPARE(json.keys(), (QStringList{"color", "curveInfo", "fontFamily", "fontSize", "keyAxis", "labelData",
                                       "labelType", "valueAxis", "x2Pos", "xPos", "y2Pos", "yPos"}));
    QCOMPARE(json.value("labelType").toString(), QStringLiteral("rangeAnalysisLabel"));
    QCOMPARE(json.value("curveInfo").toString(), QStringLiteral("B-1 (10.00nm ~ 250.00nm)| Mean 1.5e+18"));
    QCOMPARE(json.value("color").toString(), QStringLiteral("#123456"));
    QCOMPARE(json.value("fontFamily").toString(), QStringLiteral("Consolas"));
    QCOMPARE(json.value("fontSize").toInt(), 15);
    QCOMPARE(json.value("keyAxis").toString(), QStringLiteral("xAxis"));
    QCOMPARE(json.value("valueAxis").toString(), QStringLiteral("yAxis2"));
    QCOMPARE(json.value("xPos").toDouble(), 100.0);
    QCOMPARE(json.value("yPos").toDouble(), 5.0);
    QCOMPARE(json.value("x2Pos").toDouble(), 0.0);
    QCOMPARE(json.value("y2Pos").toDouble(), 0.0);
    // The record keeps the numbers as written in the text, "10.00" and "250.00", and not the 10
    // and 250 given to setBoundaries().
    QCOMPARE(json.value("labelData").toObject(),
             (QJsonObject{{"leftBoundary", "10.00"}, {"rightBoundary", "250.00"}, {"recordUnit", "nm"},
                          {"correspondingCurveName", "B-1"}}));

    // "curveInfoLabel" records nothing and keeps its text on a unit change.
    CurveInfoLabel plain(plot.get(), QStringLiteral("B-1 (10nm ~ 20nm)"));
    plain.setLabelType(QStringLiteral("curveInfoLabel"));
    plain.recordLabelData();
    QVERIFY(plain.getLabelData().isEmpty());
    plain.transformLabelContent_byUnit(QStringLiteral("um"));
    QCOMPARE(plain.getLabelInfo(), QStringLiteral("B-1 (10nm ~ 20nm)"));
    QVERIFY(!plain.isDoseLabel());
}

void TestLabels::curveInfoLabelReopensItsWindow()
{
    RecordingHost host;
    CurveInfoLabel label(plot.get(), QStringLiteral("B-1 Dose: 1e15\n(10.00nm ~ 50.00nm)\n"));
    label.setLabelType(QStringLiteral("doseAnalysisLabel"));
    // The curve name for the lookup comes from this record, so the type has to be set and the data
    // recorded before the label can reopen its window.
    label.recordLabelData();
    label.enterFineTuningMode(QPoint(), &host);
    // Without the curves on the chart nothing opens.
    QCOMPARE(host.calls, QStringList{"lookup B-1"});
    // The host now answers with a curve, and the same call goes on from the lookup to the window.
    host.curves = {plot->addGraph()};
    label.enterFineTuningMode(QPoint(), &host);
    QCOMPARE(host.calls.last(), QStringLiteral("curve info window doseAnalysisLabel"));
    // Its own mode is not the base's.
    QVERIFY(!label.isInFineTuningMode());
    QVERIFY(label.isDoseLabel());
}

void TestLabels::arrowLabel()
{
    ArrowLabel arrow(plot.get(), 100, 10, 300, 50);
    QCOMPARE(arrow.getPosList(), (QList<double>{100, 10, 300, 50}));
    QCOMPARE(arrow.getArrowItem()->pen().color(), QColor(Qt::blue));
    QCOMPARE(arrow.getArrowItem()->pen().widthF(), 2.0);
    QCOMPARE(arrow.getArrowItem()->head().style(), QCPLineEnding::esSpikeArrow);
    // An arrow has two ends and two colours, so the one-point setCoords() and the one-colour
    // setColor() of the base class leave it unchanged.
    arrow.setCoords(1, 1);
    arrow.setColor(QColor(Qt::green));
    QCOMPARE(arrow.getPosList(), (QList<double>{100, 10, 300, 50}));
    QCOMPARE(arrow.getArrowItem()->pen().color(), QColor(Qt::blue));
    QCOMPARE(arrow.getLabelInfo(), QString());

    // The unit factor applies to the keys of both ends, 100 to 1000 and 300 to 3000. The values
    // are concentrations or the like on the other axis and stay.
    arrow.transformXPos_byUnitFactor(10);
    QCOMPARE(arrow.getPosList(), (QList<double>{1000, 10, 3000, 50}));
    const QJsonObject json = arrow.toJsonObject();
    QCOMPARE(json.value("xPos").toDouble(), 1000.0);
    QCOMPARE(json.value("y2Pos").toDouble(), 50.0);
}

void TestLabels::arrowFineTuning()
{
    ArrowLabel arrow(plot.get(), 100, 10, 800, 90);
    arrow.setColor(QColor("#00aa00"), QColor(Qt::yellow), true);
    arrow.enterFineTuningMode(QPoint(), nullptr);
    QCOMPARE(arrow.getArrowItem()->pen().color(), QColor(255, 0, 0));
    // Saved while red, it keeps its own colour in the file.
    QCOMPARE(arrow.toJsonObject().value("color").toString(), QStringLiteral("#00aa00"));

    const QPointF start = pixelOf(arrow.getArrowItem()->start);
    const QPointF end = pixelOf(arrow.getArrowItem()->end);
    // A drag that starts nearer the start keeps moving the start, even past the end.
    arrow.fineTuning((start + QPointF(5, 0)).toPoint());
    const QPoint pastTheEnd = (end + QPointF(2, 0)).toPoint();
    arrow.fineTuning(pastTheEnd);
    QCOMPARE(arrow.getPosList().at(2), 800.0);
    // toPoint() rounds to whole pixels, so the expected key is computed from the rounded point.
    QCOMPARE(arrow.getPosList().at(0), plot->xAxis->pixelToCoord(pastTheEnd.x()));
    // The choice is made again after the release.
    arrow.setFineTuningHasSet_returnToFalse();
    const QList<double> before = arrow.getPosList();
    // The start now lies about two pixels to the right of the end. A point three pixels below the
    // end is 3 away from it and about 3.6 from the start, so this time the end is chosen.
    const QPoint nearTheEnd = (pixelOf(arrow.getArrowItem()->end) + QPointF(0, 3)).toPoint();
    arrow.fineTuning(nearTheEnd);
    QCOMPARE(arrow.getPosList().mid(0, 2), before.mid(0, 2));
    QCOMPARE(arrow.getPosList().at(2), plot->xAxis->pixelToCoord(nearTheEnd.x()));
    QCOMPARE(arrow.getPosList().at(3), plot->yAxis->pixelToCoord(nearTheEnd.y()));

    // Deselecting ends fine-tuning and gives the colours back.
    arrow.setSelected(true);
    arrow.getArrowItem()->setSelected(false);
    QVERIFY(!arrow.isInFineTuningMode());
    QCOMPARE(arrow.getArrowItem()->pen().color(), QColor("#00aa00"));
    QCOMPARE(arrow.getSelectedColor(), QColor(Qt::yellow));
}

void TestLabels::thicknessLabel()
{
    ThicknessLabel label(plot.get(), 200, 100, QStringLiteral("nm"));
    // The boundaries were given as 200 and 100 and come back sorted, with a positive thickness of
    // 100.
    QCOMPARE(label.getLeftBoundary(), 100.0);
    QCOMPARE(label.getRightBoundary(), 200.0);
    QCOMPARE(label.getLabelInfo(), QStringLiteral("ThicknessLabel: 100nm"));
    label.setColor(QColor("#aa0000"));
    QCOMPARE(label.getColor(), QColor("#aa0000"));
    QCOMPARE(label.toJsonObject().value("color").toString(), QStringLiteral("#aa0000"));
    label.setCoords(150, 50);

    // nm to um: lines, text position and text follow.
    label.setRightBoundary(250);
    label.transformXPos_byUnitFactor(0.001);
    label.transformLabelContent_byUnit(QStringLiteral("um"));
    QCOMPARE(label.getLeftBoundary(), 0.1);
    QCOMPARE(label.getRightBoundary(), 0.25);
    QCOMPARE(label.getTextItem()->text(), QStringLiteral("0.15um"));
    QCOMPARE(label.getTextItem()->position->key(), 0.15);
    const QJsonObject json = label.toJsonObject();
    QCOMPARE(json.value("leftBoundaryPos").toDouble(), 0.1);
    QCOMPARE(json.value("rightBoundaryPos").toDouble(), 0.25);
    QCOMPARE(json.value("unit").toString(), QStringLiteral("um"));

    // A drag moves text and arrows up and down only, never the lines.
    label.shiftDelta(0.05, 0, 1, 1);
    QCOMPARE(label.getTextItem()->position->key(), 0.15);
    // The totals now include a value shift of 10, so text and arrows go from 50 to 60. The key
    // shift of 0.05 is dropped again.
    label.shiftDelta(0.05, 10, 1, 1);
    QCOMPARE(label.getTextItem()->position->value(), 60.0);
    QCOMPARE(label.getLeftArrow()->start->value(), 60.0);
    QCOMPARE(label.getLeftBoundary(), 0.1);
}

void TestLabels::thicknessLayout()
{
    ThicknessLabel label(plot.get(), 490, 510, QStringLiteral("nm"));
    // A gap of 20 keys in a range of 1000 is under 16 pixels here, too little for the text lying
    // flat.
    label.setCoords(500, 50);
    // Too narrow a gap: upright, no arrows.
    QCOMPARE(label.getTextItem()->rotation(), 270.0);
    QVERIFY(!label.getLeftArrow()->visible());
    label.setLeftBoundary(100);
    label.setRightBoundary(900);
    // The coordinates are set again after each change of the boundaries, so that the layout is
    // checked for a label placed in its present gap.
    label.setCoords(500, 50);
    QCOMPARE(label.getTextItem()->rotation(), 0.0);
    QVERIFY(label.getLeftArrow()->visible() && label.getRightArrow()->visible());
    QCOMPARE(label.getLeftArrow()->start->value(), 50.0);
    label.setLeftBoundary(490);
    label.setRightBoundary(510);
    label.setCoords(500, 50);
    // Making the label visible shows the arrows as well, even in a gap where the layout would hide
    // them.
    label.setLabelVisible(true);
    QVERIFY(label.getLeftArrow()->visible() && label.getRightArrow()->visible());
}

void TestLabels::textLabel()
{
    TextLabel label(plot.get(), QStringLiteral("one\ntwo\nthree"));
    QCOMPARE(label.getTextItem()->textAlignment(), Qt::AlignLeft);
    QCOMPARE(label.getTextItem()->padding(), QMargins(20, 0, 20, 0));
    QCOMPARE(label.getPositionType(), 3);
    label.setCoords(500, 50);

    // Move modes: 1 only vertically, 0 only horizontally.
    label.moveMode = 1;
    label.shiftDelta(100, 0, 1, 1);
    QCOMPARE(label.getTextItem()->position->coords(), QPointF(500, 50));
    // Starts a new drag, so that the horizontal total of 100 from the first mode does not count in
    // the next one.
    label.resetShiftDeltaRecord();
    label.moveMode = 0;
    label.shiftDelta(0, 10, 1, 1);
    QCOMPARE(label.getTextItem()->position->coords(), QPointF(500, 50));
    // Totals again: the key follows to 500 + 20 = 520, and the value part of 10 is dropped as
    // before.
    label.shiftDelta(20, 10, 1, 1);
    QCOMPARE(label.getTextItem()->position->coords(), QPointF(520, 50));

    label.transformXPos_byUnitFactor(0.001);
    QCOMPARE(label.getTextItem()->position->key(), 0.52);
    QCOMPARE(label.toJsonObject().value("xPos").toDouble(), 0.52);

    TextLabel fileName(plot.get(), QStringLiteral("file"));
    fileName.setPositionType(2);
    fileName.setCoords(0.9, 0.2);
    // A ratio of the axis rectangle has no unit, so a change of unit leaves 0.9 as it is, while a
    // label in axis coordinates went from 520 to 0.52.
    fileName.transformXPos_byUnitFactor(0.001);
    QCOMPARE(fileName.getTextItem()->position->key(), 0.9);
    const QJsonObject json = fileName.toJsonObject();
    QCOMPARE(json.value("xPos").toDouble(), 0.9);
    QCOMPARE(json.value("positionType").toInt(), 2);
    // Written as 0 when the text has no indicator.
    QCOMPARE(json.value("indicatorTargetTracerKey").toDouble(), 0.0);
    QCOMPARE(json.value("editableText").toString(), QStringLiteral("file"));
    QCOMPARE(json.value("isSelectable").toBool(), true);
    QCOMPARE(json.value("id").toString(), QString());
}

void TestLabels::textIndicator()
{
    const int itemsBefore = plot->itemCount();
    {
        // The inner scope ends the label's life before the last count, which then shows whether
        // everything it held was removed.
        TextLabel label(plot.get(), QStringLiteral("peak"));
        QCPGraph* curve = plot->addGraph();
        curve->addData(QVector<double>{1, 2, 3}, QVector<double>{10, 20, 30});
        auto* first = new QCPItemTracer(plot.get());
        first->setGraph(curve);
        first->setGraphKey(2);
        // Setting the graph key alone does not move a tracer until the next redraw. This puts it
        // on the curve now, so its coordinates can be read without a replot.
        first->updatePosition();
        label.setIndicatorArrow(first);
        // The guard turns null when the tracer is deleted. The label owns the tracer it is given,
        // so setting the second one has to delete the first, and at once.
        QPointer<QCPItemTracer> firstGuard(first);
        auto* second = new QCPItemTracer(plot.get());
        second->setGraph(curve);
        second->setGraphKey(3);
        second->updatePosition();
        label.setIndicatorArrow(second);
        QVERIFY(firstGuard.isNull());
        QCOMPARE(label.getIndicatorTargetTracerKey(), 3.0);
        QCOMPARE(label.getIndicatorTargetTracerValue(), 30.0);
        QCOMPARE(label.getIndicatorArrow()->pen().style(), Qt::DotLine);
        // The dotted line is tied to anchors at both ends, the tracer and the bottom of the text,
        // and so follows either of them without being moved itself.
        QCOMPARE(label.getIndicatorArrow()->end->parentAnchor(), second->position);
        QCOMPARE(label.getIndicatorArrow()->start->parentAnchor(), label.getTextItem()->bottom);
        QCOMPARE(label.toJsonObject().value("indicatorTargetTracerKey").toDouble(), 3.0);
        // Text, indicator and tracer.
        QCOMPARE(plot->itemCount(), itemsBefore + 3);
    }
    QCOMPARE(plot->itemCount(), itemsBefore);
}

void TestLabels::junctionDepthLabel()
{
    QCPGraph* curve = plot->addGraph();
    curve->setName(QStringLiteral("B-1"));
    JunctionDepthLabel label(plot.get(), curve, 123.4567, 50, 1e18, QStringLiteral("nm"));
    // Depth to three decimals, 123.4567 as 123.457. The concentration is left out until
    // appendConcentrationText() adds it.
    QCOMPARE(label.getTextItem()->text(), QStringLiteral("Xj B-1: 123.457nm\n"));
    QVERIFY(!label.isConcentrationVisible());
    label.appendConcentrationText();
    QCOMPARE(label.getTextItem()->text(), QStringLiteral("Xj B-1: 123.457nm, @1.000e+18\n"));
    label.setCoords(123.4567, 50);

    // A drag moves the text, not the line or the junction.
    label.shiftDelta(100, 10, 1, 1);
    QCOMPARE(label.getTextItem()->position->coords(), QPointF(223.4567, 60));
    // The text moved to 123.4567 + 100 = 223.4567, but the line still ends at the junction. The
    // two positions are saved under separate names for that reason.
    QCOMPARE(label.getConcentrationLine()->end->key(), 123.4567);
    QJsonObject json = label.toJsonObject();
    QCOMPARE(json.value("xPos").toDouble(), 223.4567);
    QCOMPARE(json.value("yPos").toDouble(), 60.0);
    QCOMPARE(json.value("junctionDepthXPos").toDouble(), 123.4567);
    QCOMPARE(json.value("curveName").toString(), QStringLiteral("B-1"));
    QCOMPARE(json.value("concentrationTextVisible").toBool(), true);

    // nm to um: the junction's own depth is converted, whatever the text's place.
    label.transformXPos_byUnitFactor(0.001);
    label.transformLabelContent_byUnit(QStringLiteral("um"));
    // The depth comes from the junction, 0.1234567 shown as 0.123, and not from the text's key of
    // 0.2234567.
    QCOMPARE(label.getTextItem()->text(), QStringLiteral("Xj B-1: 0.123um, @1.000e+18\n"));
    QCOMPARE(label.getTextItem()->position->key(), 0.2234567);
    QCOMPARE(label.getConcentrationLine()->end->key(), 0.1234567);

    RecordingHost host;
    label.enterFineTuningMode(QPoint(), &host);
    QCOMPARE(host.calls, QStringList{"junction window"});
    // The label follows its curve's axes.
    curve->setValueAxis(plot->yAxis2);
    // The label has to be told after its curve has changed axes; renewAxes() then reads the value
    // axis from the curve again.
    label.renewAxes();
    QCOMPARE(label.getValueAxis(), plot->yAxis2);
}

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"

// The MQW ratio panel on a host without a main window: its widgets, the
// MQW align it runs for each change of slider or input (undo pushes paused),
// the read-out of the rework curve's length, and its failures.
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include "files/undoservice.h"
#include "rework/mqwaligncontroller.h"
#include "support/fakereworkhost.h"

namespace {
// Picks the align entries out of the host's log by substring and keeps their order, so redraws and
// status messages do not disturb a comparison.
QStringList alignCalls(const FakeReworkHost& host)
{
    return host.calls.filter(QStringLiteral("alignMqw"));
}
} // namespace

class TestMQWAlignController : public QObject
{
    Q_OBJECT
private slots:
    void panelStartsAtTheDefaultRatio();
    void eachChangeAligns_data();
    void eachChangeAligns();
    void missingReworkCurveLeavesAnEmptyPanel();
    void failedAlignIsSaid();
};

// In each test the host is declared before the panel, so the panel, which keeps a pointer to it,
// is destroyed first.
void TestMQWAlignController::panelStartsAtTheDefaultRatio()
{
    FakeReworkHost host;
    host.addCurve("In-2", {0, 100, 200}, {1, 5, 1});
    host.addCurve("In-1", {0, 150, 300}, {1, 5, 1});
    MQWAlignController panel(&host, "In-2", "In-1");
    QCOMPARE(panel.nameLabel()->text(), QStringLiteral("MQW Auto Align"));
    // The slider counts thousandths of the ratio: 0.66667 rounds to 667, and 600 to 1000 stands
    // for 0.6 to 1.0.
    QCOMPARE(panel.ratioInput()->text(), QStringLiteral("0.66667"));
    QCOMPARE(panel.ratioInput()->minimumWidth(), 50);
    QCOMPARE(panel.ratioInput()->maximumWidth(), 50);
    QCOMPARE(panel.ratioSlider()->minimum(), 600);
    QCOMPARE(panel.ratioSlider()->maximum(), 1000);
    QCOMPARE(panel.ratioSlider()->value(), 667);
    // Until an align has run the read-out holds this word instead of a number.
    QCOMPARE(panel.magnifyValueLabel()->text(), QStringLiteral("magnifyValue"));
    // Making the panel aligns nothing.
    QVERIFY(alignCalls(host).isEmpty());
}

// A slider value of -1 marks a row that types its ratio instead. For 0.8 the curve ends at 240,
// and 240 / 200 gives 1.2; for 1.5 it ends at 450, which gives 2.25, while the slider stops at its
// maximum of 1000.
void TestMQWAlignController::eachChangeAligns_data()
{
    QTest::addColumn<int>("slider");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("sliderAfter");
    QTest::addColumn<QString>("magnify");
    // The fake ends In-2 at ratio × 300, so its length becomes 300 × ratio / 200.
    QTest::newRow("slider") << 800 << QString() << "alignMqw In-2 In-1 0.8 paused"
                            << "0.8" << 800 << "1.2";
    QTest::newRow("typed") << -1 << "0.7"
                           << "alignMqw In-2 In-1 0.7 paused"
                           << "0.7" << 700 << "1.05";
    // The slider keeps within its range; the ratio goes as typed.
    QTest::newRow("typed beyond the slider") << -1 << "1.5"
                                             << "alignMqw In-2 In-1 1.5 paused"
                                             << "1.5" << 1000 << "2.25";
}

void TestMQWAlignController::eachChangeAligns()
{
    QFETCH(int, slider);
    QFETCH(QString, typed);
    QFETCH(QString, call);
    QFETCH(QString, input);
    QFETCH(int, sliderAfter);
    QFETCH(QString, magnify);
    FakeReworkHost host;
    host.addCurve("In-2", {0, 100, 200}, {1, 5, 1});
    host.addCurve("In-1", {0, 150, 300}, {1, 5, 1});
    MQWAlignController panel(&host, "In-2", "In-1");
    if (slider >= 0) {
        panel.ratioSlider()->setValue(slider);
    } else {
        panel.ratioInput()->setText(typed);
        // setText() alone does not emit editingFinished, so the end of typing is signalled by
        // hand.
        emit panel.ratioInput()->editingFinished();
    }
    // Exactly one align per change: the slider and the input are brought into line with each other
    // without setting off a second one.
    QCOMPARE(alignCalls(host), QStringList{call});
    QCOMPARE(panel.ratioInput()->text(), input);
    QCOMPARE(panel.ratioSlider()->value(), sliderAfter);
    QCOMPARE(panel.magnifyValueLabel()->text(), magnify);
    // The pause lasts only for the align; undo pushes must work again afterwards.
    QVERIFY(!host.undo().paused());
    QCOMPARE(host.calls.last(), QStringLiteral("redraw"));
}

void TestMQWAlignController::missingReworkCurveLeavesAnEmptyPanel()
{
    FakeReworkHost host;
    host.addCurve("In-1", {0, 150, 300}, {1, 5, 1});
    MQWAlignController panel(&host, "In-2", "In-1");
    QCOMPARE(host.messages(), QStringList{"cannot find reworkCurve"});
    // The constructor reports the missing curve and makes no controls, so these pointers have to
    // be tested before use on such a panel.
    QVERIFY(!panel.ratioSlider() && !panel.ratioInput());
}

void TestMQWAlignController::failedAlignIsSaid()
{
    FakeReworkHost host;
    host.addCurve("In-2", {0, 100, 200}, {1, 5, 1});
    // Only the curve to rework must exist for the panel to be built. The missing reference shows
    // up at the first align, where the log has "-" in its place.
    MQWAlignController panel(&host, "In-2", "Gone");
    panel.ratioSlider()->setValue(900);
    QCOMPARE(alignCalls(host), QStringList{"alignMqw In-2 - 0.9 paused"});
    QVERIFY(host.calls.contains(QStringLiteral("statusMessage")));
    // The curve stayed as it was.
    QCOMPARE(panel.magnifyValueLabel()->text(), QStringLiteral("1"));
}

QTEST_MAIN(TestMQWAlignController)
#include "tst_mqwaligncontroller.moc"

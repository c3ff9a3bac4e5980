// The arrows on a bare chart with the real arrow and curve stores and a
// host that records what they ask: the arrow drawn with key A after the
// hover marker found its curves, the arrows of an arrow-line file, the MQW
// anchors through the host's peak finder, and the start/end curve window
// over the curve store's legend.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrowitem.h"
#include "arrows/chartarrows.h"
#include "arrows/chartarrowshost.h"
#include "arrows/startendcurvesettingwindow.h"
#include "platform/workbenchsignals.h"
#include "support/barechart.h"

namespace {

class ChartArrowsTestHost : public ChartArrowsHost
{
public:
    void redraw() override { ++redraws; }
    // The two pens differ in colour and width, so a test can tell which one ended up on the
    // preview and which on the finished arrow's selected state.
    QPen arrowPen() override { return QPen(Qt::magenta, 2); }
    QPen selectedArrowPen() override { return QPen(Qt::cyan, 4); }
    QCPItemTracer* pointMarker() override { return marker; }
    QCPItemCurve* previewArrow() override { return preview; }
    QPointF mousePosition() override { return mouse; }
    bool isArrowReworkOpen() override { return reworkOpen; }
    void showHoverPoint(double key, double value, const QCPGraph* curve) override
    {
        // One entry per call as name, key and value, for example "Si-1 30 20".
        hoverPoints << QStringLiteral("%1 %2 %3").arg(curve->name()).arg(key).arg(value);
    }
    QList<double> peakKeys(QCPGraph* curve, double from, double to, int gap,
                           const QString& direction) override
    {
        // The full question is kept as text, so a test can check the curve, span, gap and
        // direction in one comparison.
        peakQuestions << QStringLiteral("%1 %2..%3 gap %4 %5")
                             .arg(curve->name())
                             .arg(from)
                             .arg(to)
                             .arg(gap)
                             .arg(direction);
        // The answer depends on the curve's name alone and ignores the span: two keys for names
        // starting with C-II, four for others. The unequal counts matter to the anchor test.
        return curve->name().startsWith(QLatin1String("C-II")) ? QList<double>{12, 18}
                                                               : QList<double>{40, 50, 60, 70};
    }
    void showOnly(const QList<QCPGraph*>& curves) override { shownAlone = curves; }
    void warn(const QString& text) override { warnings << text; }
    void showMqwPairNote() override { ++pairNotes; }

    int redraws = 0;
    QCPItemTracer* marker = nullptr;
    QCPItemCurve* preview = nullptr;
    QPointF mouse;
    // Starts true because the A and R keys act only while this window counts as open.
    bool reworkOpen = true;
    QStringList hoverPoints;
    QStringList peakQuestions;
    QList<QCPGraph*> shownAlone;
    QStringList warnings;
    int pairNotes = 0;
};

// The cast relies on the arrows here being drawn through ChartArrowItem. An arrow without an item
// gives null.
QCPItemCurve* itemOf(const ArrowData* arrow)
{
    auto* item = static_cast<ChartArrowItem*>(arrow->getArrowItem());
    return item ? item->curveItem() : nullptr;
}

// ChartArrows creates the window itself, so the test looks for it among the application's
// top-level widgets. Hidden windows are passed over, and null means that none is showing.
StartEndCurveSettingWindow* openWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<StartEndCurveSettingWindow*>(widget))
            if (window->isVisible())
                return window;
    return nullptr;
}

} // namespace

class TestChartArrows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void keyADrawsTheUsersArrowBetweenTwoCurves();
    void fileArrowOfTheStep_data();
    void fileArrowOfTheStep();
    void mqwAnchorsComeFromThePeakFinder();
    void startEndWindowChecksTheLegend();

private:
    ArrowStore& store() const { return *m_store; }

    // Declared in order of dependence: the store uses the chart, and ChartArrows uses the chart,
    // store and notices. Destruction has to run the other way round.
    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<WorkbenchSignals> m_notices;
    std::unique_ptr<ArrowStore> m_store;
    // Borrowed from m_arrows, so it is valid only between init() and cleanup().
    ChartArrowsTestHost* m_host = nullptr;
    std::unique_ptr<ChartArrows> m_arrows;
    QCPGraph* m_si1 = nullptr;
    QCPGraph* m_si2 = nullptr;
};

// Qt Test calls this before each test function and again for each data row, so no arrow, count or
// recorded call carries over.
void TestChartArrows::init()
{
    m_chart = std::make_unique<BareChart>();
    m_notices = std::make_unique<WorkbenchSignals>();
    // The store gets an empty host pointer; only ChartArrows has a host in these tests.
    m_store = std::make_unique<ArrowStore>(m_chart->plot.get(), *m_chart->curves,
                                           std::unique_ptr<ArrowStoreHost>());
    auto host = std::make_unique<ChartArrowsTestHost>();
    // Taken before the move below, which empties the unique_ptr but leaves the object where it is.
    m_host = host.get();
    // Marker and preview belong to the plot, which deletes them; the host merely hands them out.
    m_host->marker = new QCPItemTracer(m_chart->plot.get());
    m_host->preview = new QCPItemCurve(m_chart->plot.get());
    m_arrows = std::make_unique<ChartArrows>(m_chart->plot.get(), *m_store, *m_chart->curves,
                                             *m_notices, std::move(host));
    // Two flat curves of six points, at 20 and 80, so a value read from an arrow or the marker
    // names its curve. The point count also serves as the yardstick for the gaps in the anchor
    // test.
    const QVector<double> keys{0, 20, 40, 60, 80, 100};
    m_si1 = m_chart->addCurve(QStringLiteral("Si-1"), keys, QVector<double>(6, 20));
    m_si2 = m_chart->addCurve(QStringLiteral("Si-2"), keys, QVector<double>(6, 80));
    m_chart->plot->replot();
}

void TestChartArrows::cleanup()
{
    // A window can outlive its test, for instance after a failed check. It goes first, while the
    // store and the arrows still exist. topLevelWidgets() returns its own list, so deleting during
    // the loop does not disturb it.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<StartEndCurveSettingWindow*>(widget))
            delete widget;
    // Users go before what they use, the reverse of init().
    m_arrows.reset();
    m_store.reset();
    m_notices.reset();
    m_chart.reset();
}

void TestChartArrows::keyADrawsTheUsersArrowBetweenTwoCurves()
{
    // A spy records only what is emitted after it is made, so it has to exist before the first key
    // press.
    QSignalSpy created(m_notices.get(), &WorkbenchSignals::arrowCreated_byKeyA);
    // Limits where an arrow may start to Si-1. The mouse value 70 below is 10 away from Si-2 but
    // 50 away from Si-1, so plain nearness would choose wrongly.
    store().setReworkCurves({m_si1});
    // Near Si-2, the start still snaps to the rework curve.
    m_host->mouse = QPointF(30, 70);
    m_arrows->moveHoverMarker();
    QCOMPARE(store().hoveredCurveName, QStringLiteral("Si-1"));
    // Key 30 lies between the curve's points at 20 and 40; the marker keeps the mouse's key and
    // takes the curve's value, 20.
    QCOMPARE(m_host->hoverPoints, QStringList{QStringLiteral("Si-1 30 20")});
    QVERIFY(m_host->marker->visible());
    QCOMPARE(m_host->marker->position->coords(), QPointF(30, 20));
    // The first press fixes the start at the curve the marker found, so the hover update has to
    // come before it.
    m_arrows->onKeyA();
    QVERIFY(m_host->preview->visible());
    QCOMPARE(m_host->preview->pen(), QPen(Qt::magenta, 2));

    // After the start the arrow ends on another curve.
    m_host->mouse = QPointF(50, 30);
    m_arrows->moveHoverMarker();
    // Value 30 is nearer to Si-1 at 20, yet the end goes to Si-2 because the start curve no longer
    // qualifies.
    QCOMPARE(store().hoveredCurveName, QStringLiteral("Si-2"));
    // The preview's end follows the mouse itself, not the curve, whose value is 80.
    QCOMPARE(m_host->preview->end->coords(), QPointF(50, 30));
    // The second press completes the arrow: one signal, one arrow in the store, and the preview
    // hidden again.
    m_arrows->onKeyA();
    QCOMPARE(created.size(), 1);
    QVERIFY(!m_host->preview->visible());
    QCOMPARE(store().singleActionArrowList.count(), 1);
    const ArrowData* arrow = store().singleActionArrowList.at(0);
    QCOMPARE(arrow->getStartCurveName(), QStringLiteral("Si-1"));
    QCOMPARE(arrow->getEndCurveName(), QStringLiteral("Si-2"));
    QCOMPARE(arrow->getArrowCreator(), QStringLiteral("User"));
    QCOMPARE(itemOf(arrow)->selectedPen(), QPen(Qt::cyan, 4));

    // Without the arrows rework window the keys do nothing.
    m_host->reworkOpen = false;
    QSignalSpy rewound(m_notices.get(), &WorkbenchSignals::arrowRewind_byKeyR);
    m_arrows->onKeyA();
    m_arrows->onKeyR();
    // The count still holds the two presses from before, so the third one was not counted.
    QCOMPARE(store().keyAPressCount, 2);
    QCOMPARE(rewound.size(), 0);
}

// The expected end value tells the cases apart: 80 comes from Si-2, 55 from the file when its
// curve is missing. The 0.0 of the last row is never compared, because the test returns once it
// has seen that no arrow was drawn.
void TestChartArrows::fileArrowOfTheStep_data()
{
    QTest::addColumn<int>("actionId");
    QTest::addColumn<QString>("endCurve");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<double>("endValue");
    QTest::newRow("both curves on the chart") << 3 << "Si-2" << true << 80.0;
    QTest::newRow("end curve missing") << 3 << "Si-9" << true << 55.0;
    QTest::newRow("another step") << 4 << "Si-2" << false << 0.0;
}

void TestChartArrows::fileArrowOfTheStep()
{
    QFETCH(int, actionId);
    QFETCH(QString, endCurve);
    QFETCH(bool, drawn);
    QFETCH(double, endValue);
    // With Si-2 on yAxis2, an end that takes its curve's axes differs from one left on the default
    // yAxis.
    m_si2->setValueAxis(m_chart->plot->yAxis2);
    // The file's values, 1 and 55, differ on purpose from the curves' 20 and 80, so a position
    // copied straight from the file cannot pass for one set on the curve.
    const QJsonObject object{{"actionId", actionId},          {"arrowId", "id-7"},
                             {"startPos", QJsonArray{30, 1}}, {"endPos", QJsonArray{70, 55}},
                             {"startCurve", "Si-1"},          {"endCurve", endCurve},
                             {"arrowCreator", "User"}};
    // The second argument is the step being drawn; an object with another actionId leaves the
    // store empty.
    m_arrows->drawFileArrow(object, 3);
    QCOMPARE(store().singleActionArrowList.count(), drawn ? 1 : 0);
    if (!drawn)
        return;
    const ArrowData* arrow = store().singleActionArrowList.at(0);
    QCOMPARE(arrow->getArrowId(), QStringLiteral("id-7"));
    // An end whose curve is on the chart sits on it, on that curve's axes.
    QCOMPARE(arrow->getStartValue(), 20.0);
    QCOMPARE(arrow->getEndValue(), endValue);
    QCOMPARE(arrow->getEndValueAxis(),
             endCurve == QLatin1String("Si-2") ? m_chart->plot->yAxis2 : m_chart->plot->yAxis);
    QCOMPARE(arrow->getArrowCreator(), QStringLiteral("User"));
}

void TestChartArrows::mqwAnchorsComeFromThePeakFinder()
{
    // Twelve points against the six of Si-1: every second point is a candidate.
    m_chart->addCurve(QStringLiteral("C-II-1"), {0, 3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33},
                      QVector<double>(12, 1));
    // The keys of the arrows become the spans put to the peak finder: 10 to 20 for the first and
    // 40 to 70 for the second.
    ArrowData* first = m_arrows->createItem(10, 1, 20, 1, false, QString());
    ArrowData* second = m_arrows->createItem(40, 1, 70, 1, false, QString());
    first->setStartCurveName(QStringLiteral("C-II-1"));
    first->setEndCurveName(QStringLiteral("Si-1"));
    second->setStartCurveName(QStringLiteral("Si-1"));
    second->setEndCurveName(QStringLiteral("Si-2"));
    // Serial numbers mark MQW arrows and give the order of a pair.
    second->setMqwSerialNum(2);
    // Numbered after its partner, so pairing by the order of these calls would swap the two arrows
    // and change the questions asked.
    first->setMqwSerialNum(1);
    const QList<QList<double>> anchors = m_arrows->mqwAnchorPairs(nullptr);
    // The first arrow of the pair gives its start curve's valleys, the
    // second its end curve's peaks, placed one to one on the first's span.
    QCOMPARE(m_host->peakQuestions,
             (QStringList{"C-II-1 10..20 gap 2 pointDown", "Si-2 40..70 gap 1 pointUp"}));
    QCOMPARE(anchors.size(), 2);
    QCOMPARE(anchors.at(0), (QList<double>{12, 18}));
    // The host offers four peaks for Si-2 but two valleys for C-II-1; the second list comes out
    // with two, so each valley has one partner.
    QCOMPARE(anchors.at(1).size(), 2);
    // An odd count of MQW arrows gives nothing.
    second->setMqwSerialNum(0);
    QVERIFY(m_arrows->mqwAnchorPairs(nullptr).isEmpty());
}

void TestChartArrows::startEndWindowChecksTheLegend()
{
    ArrowData* arrow = m_arrows->createItem(30, 20, 60, 80, false, QString());
    arrow->setStartCurveName(QStringLiteral("Si-1"));
    arrow->setEndCurveName(QStringLiteral("Si-2"));
    m_arrows->openStartEndCurveWindow(arrow);
    StartEndCurveSettingWindow* window = openWindow();
    QVERIFY(window);
    // The two curves on the chart make three entries, with Si-2 at index 2.
    QCOMPARE(window->startCurveBox()->count(), 3);
    QCOMPARE(window->startCurveBox()->itemText(2), QStringLiteral("Si-2"));
    // The box is editable, so a name that is on no curve can be typed; the confirmation has to
    // catch it.
    window->endCurveBox()->setEditText(QStringLiteral("Si-9"));
    window->findChild<QPushButton*>("confirmedButton")->click();
    QCOMPARE(m_host->warnings,
             QStringList{QStringLiteral(
                 "Please type a curveName that exists in vorlix legend, thank you")});
    // The refusal leaves the same window open for another try.
    QCOMPARE(openWindow(), window);

    // Marking the arrow counts it in the store; an odd count at the
    // confirmation brings the note that its partner is due.
    window->mqwCheckBox()->setChecked(true);
    // The store counts the mark at once, before any confirmation.
    QCOMPARE(store().mqwArrowCount, 1);
    QPointer<StartEndCurveSettingWindow> guard = window;
    window->findChild<QPushButton*>("confirmedButton")->click();
    // The window is deleted through a deferred event. The test does not go back to the event loop,
    // so the event has to be delivered by hand before the guard can read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
    QCOMPARE(m_host->pairNotes, 1);
    QCOMPARE(store().lastStartCurveName, QStringLiteral("Si-1"));
}

QTEST_MAIN(TestChartArrows)
#include "tst_chartarrows.moc"

// The rework window of the "API a.u. align" step: the service's vertical
// factor of a creator applied through the a.u. align panel (input log10(H /
// factor), blue for a service creator, red for the user's own record), the
// reset on every box change, the user's result recorded as the pair's one
// "User" Y-axis item, and the rework curve on the reference curve's value
// axis while the window is open.
//
// The chart, the rework test host's bare chart: a logarithmic Y1 axis; Al-2
// (the rework curve, highest value 1e19) and Al-1 (the reference).
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <cmath>

#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "rework/apiaualignreworkwindow.h"
#include "rework/aualigncontroller.h"
#include "rework/shiftcontroller.h"
#include "chart/curvestore.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/fakereworkhost.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// Works on the fake host instead of the main window, so a test sees just the curves and Y-axis
// items it put there. Heights are compared with a relative tolerance, since a value passes through
// log10 and back on its way from the input to the curve.
class TestAPIAUAlignRework : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each data row, so no item recorded by one
    // row is seen by the next.
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_host = std::make_unique<FakeReworkHost>();
    }
    void cleanup()
    {
        // The host goes before the environment it was created in, the reverse of init().
        m_host.reset();
        m_env.reset();
    }
    void serviceFactorOfACreator_data();
    void serviceFactorOfACreator();
    void finishedRecordsOneUserItem();
    void userRevisedItemShowsRed();
    void serviceItemsTakeTheUsersValues();
    void reworkCurveComparesOnTheReferenceAxis();
    void continueRecordsAndPlaysOn();
    void missingReworkCurveLeavesAnEmptyWindow();

private:
    ScriptedPrompter* prompter() const { return &m_host->scriptedPrompter(); }
    ArrowStore* store() const { return &m_host->arrowStore(); }
    QCPGraph* graph(const QString& name) const { return m_host->curves().find(name); }
    // Both curves peak at index 1, key 100, which is why the tests read valuesOf(...).at(1). The
    // keys end at 0 and 300, the start and end keys expected in a recorded item.
    void chart()
    {
        useProfileAxes(m_host->plot());
        m_host->addCurve("Al-2", {0, 100, 200, 300}, {1e17, 1e19, 1e18, 1e17}, Qt::red);
        m_host->addCurve("Al-1", {0, 100, 200, 300}, {1e16, 1e18, 1e17, 1e16}, Qt::blue);
    }
    // The ratio of start to end value is the factor the item proposes: 1e19 to 1e18 is 10, 1e20 to
    // 1e18 is 100.
    void yaxisItem(const QString& creator, double startValue, double endValue)
    {
        auto* item = new ArrowData(3, nullptr, "Al-2", "Al-1", QString());
        item->setStartKey(0);
        item->setEndKey(300);
        item->setStartValue(startValue);
        item->setEndValue(endValue);
        item->setArrowCreator(creator);
        store()->totalYaxisList.append(item);
    }
    APIAUAlignReworkWindow* open(int stepId = 3)
    {
        auto* window = new APIAUAlignReworkWindow(m_host.get(), "Al-2", "Al-1");
        // The step number has to be set before the window ends, because the recorded item carries
        // it as its action id.
        window->setActionId(stepId);
        return window;
    }
    static ShiftController* shift(APIAUAlignReworkWindow* window)
    {
        return window->auAlignController->curveShiftController;
    }
    // The input holds the log10 of the curve's height, 19 for a peak of 1e19, and not the height
    // itself.
    static double input(APIAUAlignReworkWindow* window)
    {
        return shift(window)->input()->text().toDouble();
    }
    static QColor resultColor(APIAUAlignReworkWindow* window)
    {
        // The result's colour is carried by the label's palette, so it can be read without showing
        // the window.
        return shift(window)->resultLabel()->palette().color(QPalette::WindowText);
    }
    // Lists the items of whatever creator, not just the user's, so a leftover service item would
    // show up in a comparison.
    QStringList userItems() const
    {
        QStringList items;
        // Numbers are formatted with QString's default six significant digits: 10^18.5 becomes
        // 3.16228e+18.
        for (const ArrowData* item : store()->totalYaxisList.arrowList)
            items << QStringLiteral("%1 %2>%3 %4 %5")
                         .arg(item->getArrowCreator(), item->getStartCurveName(),
                              item->getEndCurveName())
                         .arg(item->getStartValue())
                         .arg(item->getEndValue());
        return items;
    }

    // Declared before the host and therefore destroyed after it, which keeps the order of
    // cleanup() even if that did not run.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeReworkHost> m_host;
};

// The expected shift is minus log10 of the factor: 10 gives -1, so the input goes from 19 to 18,
// and 100 gives -2, so it goes to 17.
void TestAPIAUAlignRework::serviceFactorOfACreator_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<double>("shiftBy");
    QTest::addColumn<QColor>("colour");
    // RoRuz proposed a factor of 10, Pruv one of 100.
    QTest::newRow("RoRuz API") << "RoRuz API" << -1.0 << QColor(Qt::blue);
    // This box picks the items of the creator Pruv, whose ratio 1e20 / 1e18 is 100.
    QTest::newRow("Internal API") << "Internal API" << -2.0 << QColor(Qt::blue);
    // Every creator: the first item of the curve, RoRuz's.
    QTest::newRow("UserRevised API") << "UserRevised API" << -1.0 << QColor(Qt::blue);
}

void TestAPIAUAlignRework::serviceFactorOfACreator()
{
    QFETCH(QString, box);
    QFETCH(double, shiftBy);
    QFETCH(QColor, colour);
    chart();
    yaxisItem("RoRuz", 1e19, 1e18);
    yaxisItem("Pruv", 1e20, 1e18);
    QPointer<APIAUAlignReworkWindow> window = open();
    QCOMPARE(window->windowTitle(), QStringLiteral("API A.U.align Rework Window - Al-2"));
    // The window is not shown in this test, so isVisible() would be false for any of its widgets;
    // isVisibleTo() tells whether the box itself was hidden.
    QVERIFY(!window->ziDarazaAPICheckBox->isVisibleTo(window));
    const double high = window->auAlignController->getcurveHighValue();
    QCOMPARE(high, 1e19);
    QCOMPARE(window->logCurveHigh, 19.0);
    QCheckBox* chosen = nullptr;
    // The box is found by its label, so one row of data can name any of them. A label that no box
    // carries leaves the pointer null and stops the test at the check below.
    for (QCheckBox* candidate : window->findChildren<QCheckBox*>())
        if (candidate->text() == box)
            chosen = candidate;
    QVERIFY(chosen);
    chosen->setChecked(true);
    QVERIFY(std::abs(input(window) - (std::log10(high) + shiftBy)) < 1e-9);
    QCOMPARE(resultColor(window), colour);
    // The curve itself has moved, not just the input: with a shift of -1 its peak is 1e18.
    QVERIFY(std::abs(valuesOf(graph("Al-2")).at(1) - std::pow(10.0, 19 + shiftBy)) <
            1e-6 * std::pow(10.0, 19 + shiftBy));
    // Unchecked, the curve goes back to where it was.
    chosen->setChecked(false);
    QVERIFY(std::abs(input(window) - std::log10(high)) < 1e-9);
    QVERIFY(std::abs(valuesOf(graph("Al-2")).at(1) - 1e19) < 1e-6 * 1e19);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestAPIAUAlignRework::finishedRecordsOneUserItem()
{
    chart();
    QPointer<APIAUAlignReworkWindow> window = open(3);
    // 18.5 is the wanted log10 height, so the peak goes from 1e19 to about 3.16e18. The item keeps
    // the old height as start value and the new one as end value.
    shift(window)->setInputText(18.5);
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(store()->totalYaxisList.count(), 1);
    const ArrowData* item = store()->totalYaxisList.at(0);
    QCOMPARE(item->getArrowCreator(), QStringLiteral("User"));
    QCOMPARE(item->getActionId(), 3);
    QCOMPARE(item->getStartValue(), 1e19);
    QVERIFY(std::abs(item->getEndValue() - std::pow(10.0, 18.5)) < 1e-6 * item->getEndValue());
    QCOMPARE(item->getStartKey(), 0.0);
    QCOMPARE(item->getEndKey(), 300.0);
    closeAndDelete(nullptr);

    // Reworked again: the pair's item takes the new result, none is added.
    QPointer<APIAUAlignReworkWindow> again = open(3);
    shift(again)->setInputText(17.0);
    again->finishedButton->click();
    // Had the second run appended its result, the pair would now have two User items; the existing
    // one holds 1e17 instead.
    QCOMPARE(store()->totalYaxisList.count(), 1);
    QCOMPARE(store()->totalYaxisList.at(0)->getArrowCreator(), QStringLiteral("User"));
    QVERIFY(std::abs(store()->totalYaxisList.at(0)->getEndValue() - 1e17) < 1e-6 * 1e17);
    closeAndDelete(nullptr);
}

void TestAPIAUAlignRework::userRevisedItemShowsRed()
{
    chart();
    // The ratio 1e19 / 1e17 is 100, so the input becomes 19 - 2 = 17. The same box shows blue in
    // the data rows above, where the first item is a service's.
    yaxisItem("User", 1e19, 1e17);
    QPointer<APIAUAlignReworkWindow> window = open();
    window->userRevisedAPICheckBox->setChecked(true);
    QVERIFY(std::abs(input(window) - 17.0) < 1e-9);
    QCOMPARE(resultColor(window), QColor(Qt::red));
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

// The pair already has two items, and both are rewritten in place with the user's creator and
// values. Pruv's start value 1e20 is replaced by the measured 1e19, and no third item is added.
void TestAPIAUAlignRework::serviceItemsTakeTheUsersValues()
{
    chart();
    yaxisItem("RoRuz", 1e19, 1e18);
    yaxisItem("Pruv", 1e20, 1e18);
    QPointer<APIAUAlignReworkWindow> window = open();
    shift(window)->setInputText(18.5);
    window->finishedButton->click();
    QCOMPARE(userItems(),
             (QStringList{"User Al-2>Al-1 1e+19 3.16228e+18", "User Al-2>Al-1 1e+19 3.16228e+18"}));
    closeAndDelete(nullptr);
}

void TestAPIAUAlignRework::reworkCurveComparesOnTheReferenceAxis()
{
    chart();
    QCustomPlot* plot = m_host->plot();
    plot->yAxis2->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis2->setRange(1e15, 1e21);
    QCPGraph* rework = graph("Al-2");
    // The curve must be on Y2 before the window opens, since the move to the reference's axis is
    // expected right after opening.
    rework->setValueAxis(plot->yAxis2);
    QPointer<APIAUAlignReworkWindow> window = open();
    QVERIFY(window->valueAxisMoved);
    QCOMPARE(rework->valueAxis(), plot->yAxis);
    // Ending the window gives the curve its former axis back.
    window->finishedButton->click();
    QCOMPARE(rework->valueAxis(), plot->yAxis2);
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

void TestAPIAUAlignRework::continueRecordsAndPlaysOn()
{
    chart();
    QPointer<APIAUAlignReworkWindow> window = open(6);
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    window->continueButton->click();
    QCOMPARE(following.count(), 1);
    // The input was left as it opened, and the unchanged height is recorded all the same: start
    // and end value are equal, a factor of 1.
    QCOMPARE(userItems(), QStringList{"User Al-2>Al-1 1e+19 1e+19"});
    QCOMPARE(store()->totalYaxisList.at(0)->getActionId(), 6);
    QVERIFY(graph("Al-1")->visible());
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

// Without the rework curve the window builds neither panel nor buttons, so a user of these
// pointers has to expect null. Ending it must not record an item.
void TestAPIAUAlignRework::missingReworkCurveLeavesAnEmptyWindow()
{
    chart();
    auto* window = new APIAUAlignReworkWindow(m_host.get(), "Al-9", "Al-1");
    QVERIFY(!window->auAlignController);
    QVERIFY(!window->finishedButton);
    window->vanishedSilently();
    closeAndDelete(nullptr);
    QVERIFY(store()->totalYaxisList.isEmpty());
}

QTEST_MAIN(TestAPIAUAlignRework)
#include "tst_apiaualignrework.moc"

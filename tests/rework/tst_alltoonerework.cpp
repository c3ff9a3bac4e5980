/*
 * Builds a small chart of four curves, opens the rework window on it and checks which curves stay
 * visible, which get a shift panel and what the window's buttons signal. Each test starts with
 * chart(), since the host gets its curves only there, then constructs a window from two curve
 * names, of which the last is the destination. Qt Test runs init() and cleanup() around every
 * test, so shifts and hidden curves never carry over to the next.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "chart/curvestore.h"
#include "plot/tessalineplot.h"
#include "rework/all_to_one_aualignreworkwindow.h"
#include "rework/shiftcontroller.h"
#include "support/chartfixtures.h"
#include "support/fakereworkhost.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// The all-to-one a.u. align rework, on the rework host's bare chart: only
// the curves of the destination curve's base are shown, each of them but
// the destination with a vertical shift panel, in chart order.
class TestAllToOneRework : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_env = std::make_unique<TestEnvironment>();
        m_host = std::make_unique<FakeReworkHost>();
    }
    void cleanup()
    {
        // The host goes first because it was created while the environment existed; this is the
        // reverse of init().
        m_host.reset();
        m_env.reset();
    }
    void onePanelPerOtherCurveOfTheBase();
    void destinationAloneGetsNoPanel();
    void missingDestinationLeavesAnEmptyWindow();

private:
    FakeReworkHost* host() const { return m_host.get(); }
    ScriptedPrompter* prompter() const { return &m_host->scriptedPrompter(); }
    TessalinePlot* plot() const { return m_host->plot(); }
    // Callers dereference the result at once, so name must be one that chart() added.
    QCPGraph* graph(const QString& name) const { return m_host->curves().find(name); }
    // Ga-1 sits between the Al curves so that a test can tell filtering by base from taking
    // neighbours. The middle values 900, 700 and 800 differ, which lets a shift be traced to its
    // curve.
    void chart()
    {
        plot()->yAxis->setScaleType(QCPAxis::stLinear);
        plot()->yAxis->setRange(0, 1000);
        m_host->addCurve(QStringLiteral("Al-1"), {0, 10, 20}, {100, 900, 100});
        m_host->addCurve(QStringLiteral("Ga-1"), {0, 10, 20}, {1, 2, 3});
        m_host->addCurve(QStringLiteral("Al-2"), {0, 10, 20}, {100, 700, 100});
        m_host->addCurve(QStringLiteral("Al-3"), {0, 10, 20}, {100, 800, 100});
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeReworkHost> m_host;
};

void TestAllToOneRework::onePanelPerOtherCurveOfTheBase()
{
    chart();
    // QPointer turns null when the window is destroyed, which the later !window check relies on.
    QPointer<All_to_One_AUAlignReworkWindow> window = new All_to_One_AUAlignReworkWindow(
        host(), QStringLiteral("Al-1"), QStringLiteral("Al-3"));
    QCOMPARE(window->windowTitle(), QStringLiteral("All to One Rework Window - Al-3"));
    for (const char* name : {"Al-1", "Al-2", "Al-3"})
        QVERIFY2(graph(QLatin1String(name))->visible(), name);
    QVERIFY(!graph(QStringLiteral("Ga-1"))->visible());
    // Three Al curves less the destination Al-3 leave two panels.
    QCOMPARE(window->shiftControllers.size(), 2);
    QCOMPARE(window->controllers.size(), 2);
    QCOMPARE(window->shiftControllers.at(0)->curveName, QStringLiteral("Al-1"));
    QCOMPARE(window->shiftControllers.at(1)->curveName, QStringLiteral("Al-2"));
    for (const QPointer<ShiftController>& panel : window->shiftControllers) {
        QCOMPARE(panel->axis, QStringLiteral("yAxis"));
        QVERIFY(panel->lockBox()->isHidden());
    }
    // Each panel moves its own curve; the destination stays.
    window->shiftControllers.at(1)->slider()->setValue(100);
    // Al-2 started at 700 in the middle, and slider value 100 raises it to 800.
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-2"))).at(1), 800.0);
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-1"))).at(1), 900.0);
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-3"))).at(1), 800.0);

    // The spy counts only signals emitted after its construction, so it must precede the click.
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    window->continueButton->click();
    QCOMPARE(following.count(), 1);
    QVERIFY(graph(QStringLiteral("Ga-1"))->visible());
    // Continuing brings Ga-1 back but keeps the shift.
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-2"))).at(1), 800.0);
    closeAndDelete(nullptr);
    QVERIFY(!window);
    QCOMPARE(m_host->curveNames(), (QStringList{"Al-1", "Ga-1", "Al-2", "Al-3"}));
}

void TestAllToOneRework::destinationAloneGetsNoPanel()
{
    chart();
    // Ga-1 is the only curve of its base, so there is nothing to shift, yet both buttons must
    // exist for the user to leave the step.
    All_to_One_AUAlignReworkWindow window(host(), QString(), QStringLiteral("Ga-1"));
    QVERIFY(window.shiftControllers.isEmpty());
    QVERIFY(window.continueButton);
    QVERIFY(window.finishedButton);
    QVERIFY(!graph(QStringLiteral("Al-1"))->visible());
    QSignalSpy finished(&window, &ReworkWindow::rework_finished);
    window.finishedButton->click();
    QCOMPARE(finished.count(), 1);
    QVERIFY(graph(QStringLiteral("Al-1"))->visible());
}

void TestAllToOneRework::missingDestinationLeavesAnEmptyWindow()
{
    chart();
    // Al-9 is not in the chart. The window then builds no layout, hides no curve and shows no
    // message.
    All_to_One_AUAlignReworkWindow window(host(), QStringLiteral("Al-1"),
                                          QStringLiteral("Al-9"));
    QVERIFY(!window.layout());
    QVERIFY(window.controllers.isEmpty());
    QVERIFY(graph(QStringLiteral("Ga-1"))->visible());
    QCOMPARE(prompter()->messageCount(), 0);
    window.vanishedSilently();
}

// The moc include has to follow because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestAllToOneRework)
#include "tst_alltoonerework.moc"

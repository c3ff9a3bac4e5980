#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/tessalineplot.h"
#include "rework/all_to_one_aualignreworkwindow.h"
#include "rework/shiftcontroller.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The all-to-one a.u. align rework: only the curves of the destination
// curve's base are shown, each of them but the destination with a vertical
// shift panel, in chart order.
class TestAllToOneRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestAllToOneRework() : WorkbenchTest(cEngineer) {}

private slots:
    void onePanelPerOtherCurveOfTheBase();
    void destinationAloneGetsNoPanel();
    void missingDestinationLeavesAnEmptyWindow();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    void chart()
    {
        plot()->yAxis->setScaleType(QCPAxis::stLinear);
        plot()->yAxis->setRange(0, 1000);
        addCurve(wb(), QStringLiteral("Al-1"), {0, 10, 20}, {100, 900, 100});
        addCurve(wb(), QStringLiteral("Ga-1"), {0, 10, 20}, {1, 2, 3});
        addCurve(wb(), QStringLiteral("Al-2"), {0, 10, 20}, {100, 700, 100});
        addCurve(wb(), QStringLiteral("Al-3"), {0, 10, 20}, {100, 800, 100});
    }
};

void TestAllToOneRework::onePanelPerOtherCurveOfTheBase()
{
    chart();
    QPointer<All_to_One_AUAlignReworkWindow> window = new All_to_One_AUAlignReworkWindow(
        wb()->reworkHost(), QStringLiteral("Al-1"), QStringLiteral("Al-3"));
    QCOMPARE(window->windowTitle(), QStringLiteral("All to One Rework Window - Al-3"));
    for (const char* name : {"Al-1", "Al-2", "Al-3"})
        QVERIFY2(graph(QLatin1String(name))->visible(), name);
    QVERIFY(!graph(QStringLiteral("Ga-1"))->visible());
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
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-2"))).at(1), 800.0);
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-1"))).at(1), 900.0);
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-3"))).at(1), 800.0);

    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    window->continueButton->click();
    QCOMPARE(following.count(), 1);
    QVERIFY(graph(QStringLiteral("Ga-1"))->visible());
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-2"))).at(1), 800.0);
    closeAndDelete(nullptr);
    QVERIFY(!window);
    QCOMPARE(curveNames(wb()), (QStringList{"Al-1", "Ga-1", "Al-2", "Al-3"}));
}

void TestAllToOneRework::destinationAloneGetsNoPanel()
{
    chart();
    All_to_One_AUAlignReworkWindow window(wb()->reworkHost(), QString(), QStringLiteral("Ga-1"));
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
    All_to_One_AUAlignReworkWindow window(wb()->reworkHost(), QStringLiteral("Al-1"),
                                          QStringLiteral("Al-9"));
    QVERIFY(!window.layout());
    QVERIFY(window.controllers.isEmpty());
    QVERIFY(graph(QStringLiteral("Ga-1"))->visible());
    QCOMPARE(prompter()->messageCount(), 0);
    window.vanishedSilently();
}

QTEST_MAIN(TestAllToOneRework)
#include "tst_alltoonerework.moc"

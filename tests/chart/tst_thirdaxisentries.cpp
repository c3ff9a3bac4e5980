// The Axis menu's entries of the third value axis do to it what their Y2
// siblings do to the second one, and are kept with them.
#include <QAction>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "plot/tessalineaxisticker.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/testenvironment.h"
#include "support/workbenchtest.h"

namespace {
// What the axis entries change, with the axis's own name in its label
// written as "Yn".
QString describe(QCPAxis* axis, const QString& ownName)
{
    // The axis must carry a TessalineAxisTicker, because its fields are read below without a
    // check.
    const QSharedPointer<TessalineAxisTicker> ticker = TessalineAxisTicker::of(axis);
    // The label is copied first, as replace() works in place. "Y3 Axis Resistivity(Ohm-cm)" and
    // its Y2 counterpart both become "Yn Axis Resistivity(Ohm-cm)", so equal texts mean equal
    // axes. The sub tick count is written only when automatic sub ticks are off.
    return QStringList{QString(axis->label()).replace(ownName, QStringLiteral("Yn")),
                       QString::number(axis->padding()),
                       QString::number(axis->labelPadding()),
                       axis->scaleType() == QCPAxis::stLogarithmic ? QStringLiteral("log")
                                                                   : QStringLiteral("linear"),
                       axis->numberFormat(),
                       QString::number(axis->numberPrecision()),
                       axis->tickLabels() ? QStringLiteral("tick labels") : QStringLiteral("-"),
                       axis->ticks() ? QStringLiteral("ticks") : QStringLiteral("-"),
                       ticker->autoSubTicks ? QStringLiteral("auto sub ticks")
                                            : QString::number(ticker->subTickCount),
                       ticker->autoTickStep ? QStringLiteral("auto step") : QStringLiteral("-")}
        .join(QLatin1Char('|'));
}
} // namespace

// Runs the same menu steps on both right axes and compares their descriptions, then follows the
// third axis's settings through the settings file and through project files. A restart is played
// by replacing m_wb with a new TestWorkbench.
class TestThirdAxisEntries : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void actsAsItsY2Sibling_data();
    void actsAsItsY2Sibling();
    void keptInTheSettingsFile();
    void logModeKeptInProjects();

private:
    // Reads m_wb at each call, so it is right after a restart too. Axes, actions and curves
    // fetched before a restart belong to the old window and must be fetched again.
    VorlixWorkbench* wb() const { return m_wb->window; }
    // The third axis shown, and both right axes alike to start with.
    void showAlikeRightAxes() const;
};

void TestThirdAxisEntries::showAlikeRightAxes() const
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("R-1"), {1, 2}, {10, 1000});
    // Giving the third axis a curve is what brings it and its menu entries into view, as the two
    // checks below confirm.
    wb()->setGraph_to_yAxis3(curve);
    QVERIFY(wb()->chartAxes().thirdAxis()->visible());
    QVERIFY(wb()->ui->actionY3_Axis_Label->isVisible());
    for (QCPAxis* axis : {wb()->ui->customPlot->yAxis2, wb()->chartAxes().thirdAxis()}) {
        axis->setLabel(axis == wb()->chartAxes().thirdAxis() ? QStringLiteral("Y3 Axis Resistivity(Ohm-cm)")
                                            : QStringLiteral("Y2 Axis Resistivity(Ohm-cm)"));
        // Padding and label padding are set alike by hand. Scale, number format and ticks are left
        // as the window made them, and the comparison at the end shows that they already agree.
        axis->setPadding(7);
        axis->setLabelPadding(3);
    }
    QCOMPARE(describe(wb()->chartAxes().thirdAxis(), QStringLiteral("Y3")),
             describe(wb()->ui->customPlot->yAxis2, QStringLiteral("Y2")));
}

// An entry cell may name several actions, parted by commas. Step i uses action i, and the last
// action again once the list runs out. An empty third-axis cell means that the other entry alone
// has to change both axes.
void TestThirdAxisEntries::actsAsItsY2Sibling_data()
{
    QTest::addColumn<QString>("y2Entry");
    QTest::addColumn<QString>("y3Entry");
    // The check marks given to both entries, one after the other.
    QTest::addColumn<QList<bool>>("steps");
    QTest::newRow("log mode off and on") << "actionY2_axis_log_mode"
                                         << "actionY3_axis_log_mode" << QList<bool>{false, true};
    QTest::newRow("axis label off and on") << "actionY2_Axis_Label"
                                           << "actionY3_Axis_Label" << QList<bool>{false, true};
    QTest::newRow("tick label off and on") << "actionY2_Tick_Label"
                                           << "actionY3_Tick_Label" << QList<bool>{false, true};
    QTest::newRow("ticks off and on") << "actionY2_Axis_Ticks"
                                      << "actionY3_Axis_Ticks" << QList<bool>{false, true};
    QTest::newRow("sub ticks off and on") << "actionY2_Axis_SubTicks"
                                          << "actionY3_Axis_SubTicks" << QList<bool>{false, true};
    // Step 0 turns the log mode off, step 1 turns the sub ticks off and step 2 turns them on, so
    // the sub ticks are tried on a linear scale.
    QTest::newRow("sub ticks of a linear axis")
        << "actionY2_axis_log_mode,actionY2_Axis_SubTicks"
        << "actionY3_axis_log_mode,actionY3_Axis_SubTicks" << QList<bool>{false, false, true};
    // "All" sets the third axis's entry with the others.
    QTest::newRow("all axis labels") << "actionAll_Axis_Label"
                                     << "" << QList<bool>{false, true};
    QTest::newRow("all tick labels") << "actionAll_Tick_Label"
                                     << "" << QList<bool>{false, true};
    QTest::newRow("all ticks") << "actionAll_Axis_Ticks"
                               << "" << QList<bool>{false, true};
    QTest::newRow("all sub ticks") << "actionAll_SubTicks"
                                   << "" << QList<bool>{false, true};
}

void TestThirdAxisEntries::actsAsItsY2Sibling()
{
    QFETCH(QString, y2Entry);
    QFETCH(QString, y3Entry);
    QFETCH(QList<bool>, steps);
    showAlikeRightAxes();
    const QStringList y2Entries = y2Entry.split(QLatin1Char(','));
    // SkipEmptyParts turns an empty cell into an empty list; a plain split would give one empty
    // name and the loop would look for an action called that.
    const QStringList y3Entries = y3Entry.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Kept to prove that the first step has an effect.
    const QString start = describe(wb()->chartAxes().thirdAxis(), QStringLiteral("Y3"));
    for (int i = 0; i < steps.size(); ++i) {
        // With two entries and three steps this yields 0, 1, 1; with one entry it stays 0. The
        // same index serves both lists, so a third-axis list that is not empty must be as long as
        // the other.
        const int which = std::min(i, int(y2Entries.size()) - 1);
        QAction* y2 = wb()->findChild<QAction*>(y2Entries.at(which));
        // findChild gives null for an unknown object name, so a misspelt row stops here and not at
        // the call below.
        QVERIFY(y2 && y2->isCheckable());
        y2->setChecked(steps.at(i));
        if (!y3Entries.isEmpty()) {
            QAction* y3 = wb()->findChild<QAction*>(y3Entries.at(which));
            QVERIFY(y3 && y3->isCheckable());
            y3->setChecked(steps.at(i));
        }
        // Compared only after both entries were set, since between the two calls the axes may
        // differ.
        QCOMPARE(describe(wb()->chartAxes().thirdAxis(), QStringLiteral("Y3")),
                 describe(wb()->ui->customPlot->yAxis2, QStringLiteral("Y2")));
        // Two axes that both ignored their entries would still be alike, so the first step must
        // also change the description.
        if (i == 0)
            QVERIFY(describe(wb()->chartAxes().thirdAxis(), QStringLiteral("Y3")) != start);
    }
}

// Each setting is a row of digits whose fourth belongs to the third axis. The test goes from the
// menu to the file, from the file to a new window, and then reads a file written by hand.
void TestThirdAxisEntries::keptInTheSettingsFile()
{
    for (const char* name : {"actionY3_Axis_Label", "actionY3_Tick_Label", "actionY3_Axis_Ticks",
                             "actionY3_Axis_SubTicks"})
        wb()->findChild<QAction*>(QLatin1String(name))->setChecked(false);
    // Saved before the restart, because the new window is built before m_wb lets go of the old one
    // and has to find the file complete.
    wb()->saveInfo();
    QFile file(m_env->filePath(QStringLiteral("info.txt")));
    // Opened without the Text flag, so the line ends stay as \r\n and the searches below can
    // include them.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    // Only the last digit is 0, which also shows that the other axes' entries were left checked.
    // On failure the whole file is printed.
    for (const char* line : {"AxisLabelSetting:[1110]\r\n", "TickLabelSetting:[1110]\r\n",
                             "TicksSetting:[1110]\r\n", "SubTicksSetting:[1110]\r\n"})
        QVERIFY2(written.contains(line), written.constData());

    // A later start takes them back, and the axis follows.
    m_wb.reset(new TestWorkbench);
    QVERIFY(!wb()->ui->actionY3_Axis_Label->isChecked());
    QVERIFY(!wb()->ui->actionY3_Tick_Label->isChecked());
    QVERIFY(!wb()->ui->actionY3_Axis_Ticks->isChecked());
    QVERIFY(!wb()->ui->actionY3_Axis_SubTicks->isChecked());
    // Both sides are checked: the menu entries above and the axis here. An axis label that is
    // switched off shows as an empty text on the axis.
    QCOMPARE(wb()->chartAxes().thirdAxis()->label(), QString());
    QVERIFY(!wb()->chartAxes().thirdAxis()->tickLabels());
    QVERIFY(!wb()->chartAxes().thirdAxis()->ticks());
    // Sub ticks that are switched off show as a count of 0 in the ticker, not as a flag on the
    // axis.
    QCOMPARE(TessalineAxisTicker::of(wb()->chartAxes().thirdAxis())->subTickCount, 0);

    // A file of three digits says nothing of the third axis; the log mode
    // is read like its siblings'.
    m_env->writeFile(QStringLiteral("info.txt"),
                     "Window Info:\r\nTicksSetting:[111]\r\nSubTicksSetting:[0001]\r\n"
                     "actionY3_axis_log_mode:0\r\n");
    wb()->readInfo();
    // The three digits leave this entry unchecked, as the start before had set it; a missing digit
    // does not count as 1. The four digits of [0001] flip both ways: the third axis's sub ticks
    // come on and those of the first y axis go off.
    QVERIFY(!wb()->ui->actionY3_Axis_Ticks->isChecked());
    QVERIFY(wb()->ui->actionY3_Axis_SubTicks->isChecked());
    QVERIFY(!wb()->ui->actionY_Axis_SubTicks->isChecked());
    QVERIFY(!wb()->ui->actionY3_axis_log_mode->isChecked());
    QCOMPARE(wb()->chartAxes().thirdAxis()->scaleType(), QCPAxis::stLinear);
}

// A project carries the third axis's log mode. It is saved as linear, the opposite of what a new
// window starts with, so the value can only come from the file.
void TestThirdAxisEntries::logModeKeptInProjects()
{
    QCPGraph* curve = addCurve(wb(), QStringLiteral("R-1"), {1, 2}, {10, 1000});
    wb()->setGraph_to_yAxis3(curve);
    wb()->ui->actionY3_axis_log_mode->setChecked(false);
    const QString project = m_env->filePath(QStringLiteral("linear.json"));
    wb()->dataSave_toJson(project, wb()->getAllCurves(), false);

    m_wb.reset(new TestWorkbench);
    // Confirms the starting point: the new window is logarithmic until the project is opened.
    QCOMPARE(wb()->chartAxes().thirdAxis()->scaleType(), QCPAxis::stLogarithmic);
    QVERIFY(wb()->openJsonFile(project, false));
    QVERIFY(!wb()->ui->actionY3_axis_log_mode->isChecked());
    QCOMPARE(wb()->chartAxes().thirdAxis()->scaleType(), QCPAxis::stLinear);

    // A project without the third axis's mode leaves it as it is.
    m_wb.reset(new TestWorkbench);
    const QString older = m_env->writeFile(
        QStringLiteral("older.json"),
        R"({"curveList": [{"color": "#0000ff", "curveData": [[1, 10], [2, 20]], "name": "B-1",
            "type": "curve", "valueAxis": "yAxis1", "visible": true, "xUnit": "nm"}],
            "interfaceAttribute": {"isYAxisLogMode": false}, "labelList": [], "type": "curveList"})");
    QVERIFY(wb()->openJsonFile(older, false));
    // The first y axis did become linear, so the project's interface settings were read; the third
    // axis keeping its log mode is therefore not due to the block being skipped.
    QVERIFY(!wb()->ui->actionY_axis_log_mode->isChecked());
    QVERIFY(wb()->ui->actionY3_axis_log_mode->isChecked());
    QCOMPARE(wb()->chartAxes().thirdAxis()->scaleType(), QCPAxis::stLogarithmic);
}

QTEST_MAIN(TestThirdAxisEntries)
#include "tst_thirdaxisentries.moc"

// Curve removal by its keys and commands: what goes and what stays, the one
// undo note, the mode, the open counter, the live dose and statistics
// labels, and no pointer of the main window left on a removed curve.
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>

#include "analysis/offsetcurvemanager.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/interactionstate.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {

QCPGraph* removalCurve(VorlixWorkbench* wb, const QString& name, double scale = 1)
{
    return addCurve(wb, name, {10, 20, 30}, {1e18 * scale, 2e18 * scale, 3e18 * scale}, QColor(0, 0, 255));
}

QString result(const QString& name, const QString& dose, const QString& cp, const QString& rp)
{
    return name + QStringLiteral(" Dose: ") + dose + QStringLiteral(" [atoms/cm2]\nCp: ") + cp +
           QStringLiteral(" [atoms/cm3]\nRp: ") + rp + QStringLiteral(" nm\n(10.00nm ~ 50.00nm)\n");
}

} // namespace

class TestCurveRemoval : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_env.reset(new TestEnvironment); }
    void cleanup() { m_env.reset(); }

    void deleteKey_data();
    void deleteKey();
    void removeAllKeys_data();
    void removeAllKeys();
    void menuSelectedLeavesReferenceLines();
    void liveLabelsFollowTheRemoval();
    void nothingDanglesAfterRemoval_data();
    void nothingDanglesAfterRemoval();
    void hiddenCurvesGoBeforeAnExport();
    void removeAllKeepsTheAntiNegativeBand();
    void offsetCurvesGoWithTheirCurves();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestCurveRemoval::deleteKey_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<bool>("bothCurves");
    QTest::addColumn<bool>("unremovableSelected");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("openTimes");
    QTest::newRow("engineer, one curve") << int(cEngineer) << false << true << int(InteractionState::mCurveShift) << 2;
    QTest::newRow("customer, one curve") << int(cCustomer) << false << false << int(InteractionState::mWindow) << 2;
    QTest::newRow("customer, last curves") << int(cCustomer) << true << false << int(InteractionState::mWindow) << 0;
    QTest::newRow("engineer, last curves") << int(cEngineer) << true << false << int(InteractionState::mWindow) << 2;
}

void TestCurveRemoval::deleteKey()
{
    QFETCH(int, edition);
    QFETCH(bool, bothCurves);
    QFETCH(bool, unremovableSelected);
    QFETCH(int, mode);
    QFETCH(int, openTimes);
    TestWorkbench wb{UserCharacter(edition)};
    QCPGraph* a = removalCurve(wb.window, QStringLiteral("A-2"));
    QCPGraph* b = removalCurve(wb.window, QStringLiteral("B-2"));
    QCPGraph* line = wb->createReferenceLine(15.0);
    QCPGraph* fixedLine = wb->createUnRemovable_VerticalReferenceLine(25, QStringLiteral("boundary"));
    TextLabel* note = wb->getLabelManager()->createTextLabel(QStringLiteral("note"), QStringLiteral("editableTextLabel"));
    TextLabel* kept = wb->getLabelManager()->createTextLabel(QStringLiteral("kept"), QStringLiteral("editableTextLabel"));
    const QString fixedName = fixedLine->name();
    wb->openTimes = 2;
    selectWhole(a);
    if (bothCurves)
        selectWhole(b);
    selectWhole(line);
    if (unremovableSelected)
        selectWhole(fixedLine);
    note->setSelected(true);
    wb->legendClickedGraph = a;
    wb->interaction()->currentMode = InteractionState::mCurveShift;
    const int notesBefore = stackNotes(wb.window).size();
    QVERIFY(activateForKeys(wb.window));

    QTest::keyClick(wb.window, Qt::Key_Delete);

    QCOMPARE(curveNames(wb.window), bothCurves ? QStringList() : QStringList{QStringLiteral("B-2")});
    QVERIFY(!wb->findGraph(line));
    QVERIFY(wb->findGraph(fixedName));
    QCOMPARE(labelTexts(wb.window), QStringList{QStringLiteral("kept")});
    Q_UNUSED(kept);
    const QStringList notes = stackNotes(wb.window).mid(notesBefore);
    if (edition == cCustomer) {
        QVERIFY(notes.isEmpty()); // the delivered edition keeps no history
    } else {
        QCOMPARE(notes, QStringList{QStringLiteral("selected curves | before [Remove Curve] with A-2")});
    }
    QCOMPARE(wb->interaction()->currentMode, mode);
    QCOMPARE(wb->openTimes, openTimes);
    QCOMPARE(wb->legendClickedGraph, wb->plotGraphs().value(0));
    wb->setCloseWindowWarningEnabled(false);
}

void TestCurveRemoval::removeAllKeys_data()
{
    QTest::addColumn<bool>("everything");
    QTest::newRow("Ctrl+Delete") << false;
    QTest::newRow("Ctrl+Shift+Delete") << true;
}

void TestCurveRemoval::removeAllKeys()
{
    QFETCH(bool, everything);
    TestWorkbench wb(cEngineer);
    removalCurve(wb.window, QStringLiteral("A-1"));
    removalCurve(wb.window, QStringLiteral("B-1"));
    QCPGraph* line = wb->createReferenceLine(15.0);
    const QString lineName = line->name();
    const QString fixedName = wb->createUnRemovable_VerticalReferenceLine(25)->name();
    LabelManager* labels = wb->getLabelManager();
    labels->createTextLabel(QStringLiteral("note"), QStringLiteral("editableTextLabel"));
    TextLabel* live = labels->createTextLabel(QStringLiteral("A-1     10.00 ~ 50.00"), QStringLiteral("editableTextLabel"));
    live->setId(QStringLiteral("realTimeDoseLabel"));
    const int notesBefore = stackNotes(wb.window).size();
    QVERIFY(activateForKeys(wb.window));

    QTest::keyClick(wb.window, Qt::Key_Delete, everything ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);

    QVERIFY(curveNames(wb.window).isEmpty());
    QCOMPARE(stackNotes(wb.window).mid(notesBefore), QStringList{QStringLiteral("before [Remove All Curves]")});
    QVERIFY(wb->findGraph(fixedName));
    QCOMPARE(wb->findGraph(lineName) != nullptr, !everything);
    // The live dose label stays, emptied.
    QCOMPARE(labelTexts(wb.window), everything ? QStringList{QString()} : (QStringList{"note", QString()}));
    QCOMPARE(wb->interaction()->currentMode, int(InteractionState::mWindow));
    QCOMPARE(wb->legendClickedGraph, wb->plotGraphs().value(0));
    wb->setCloseWindowWarningEnabled(false);
}

void TestCurveRemoval::menuSelectedLeavesReferenceLines()
{
    TestWorkbench wb(cEngineer);
    QCPGraph* a = removalCurve(wb.window, QStringLiteral("A-1"));
    QCPGraph* line = wb->createReferenceLine(15.0);
    selectWhole(a);
    selectWhole(line);
    wb->ui->actionRemove_selected->trigger();
    QVERIFY(curveNames(wb.window).isEmpty());
    QVERIFY(wb->findGraph(line));
    // The line stays selected, and is what the legend-clicked curve is now.
    QCOMPARE(wb->legendClickedGraph, line);
}

void TestCurveRemoval::liveLabelsFollowTheRemoval()
{
    TestWorkbench wb(cCustomer);
    const QString longName = QStringLiteral("Boron11-123456");
    QCPGraph* a = removalCurve(wb.window, QStringLiteral("A"));
    removalCurve(wb.window, QStringLiteral("XA"), 2);
    removalCurve(wb.window, longName, 3);
    LabelManager* labels = wb->getLabelManager();
    TextLabel* dose = labels->createTextLabel(QStringLiteral("Name    Depth            Rp        Cp          Dose\n"
                                                             "A       10.00 ~ 50.00    40.00     2.00e+18    1.00e+13\n"
                                                             "XA      10.00 ~ 50.00    40.00     4.00e+18    2.00e+13\n"
                                                             "Boron11-12345610.00 ~ 50.00    40.00     6.00e+18    3.00e+13"),
                                              QStringLiteral("editableTextLabel"));
    dose->setId(QStringLiteral("realTimeDoseLabel"));
    const QString header = QStringLiteral("Name    Depth             Rp     Cp           Dose");
    const QString units = QStringLiteral("        nm                nm     [atoms/cm3]  [atoms/cm2]");
    const QString dashes = QStringLiteral("---------------------------------------------------------");
    CurveInfoLabel* statistics = labels->createCurveInfoLabel(
        QStringList{header, units, QStringLiteral("A       10.00 ~ 50.00     40.00  2.00e+18     1.00e+13"),
                    QStringLiteral("XA      10.00 ~ 50.00     40.00  4.00e+18     2.00e+13"),
                    QStringLiteral("Boron11-12345610.00 ~ 50.00     40.00  6.00e+18     3.00e+13"), dashes,
                    QStringLiteral("Avg                       40.00  4.00e+18     2.00e+13"),
                    QStringLiteral("SD                        0      2.00e+18     1.00e+13"),
                    QStringLiteral("RSD                       0%     50.00%       50.00%")}
            .join(QLatin1Char('\n')),
        QStringLiteral("doseStatisticsLabel"));
    statistics->setId(QStringLiteral("realTimeStatisticsLabel"));
    QJsonObject data = statistics->getLabelData();
    data.insert(QStringLiteral("doseResultsList"),
                QJsonArray{result("A", "1.00e+13", "2.00e+18", "40.00"), result("XA", "2.00e+13", "4.00e+18", "40.00"),
                           result(longName, "3.00e+13", "6.00e+18", "40.00")});
    statistics->setLabelData(data);

    selectWhole(a);
    wb->removeSelectedGraph();

    QCOMPARE(dose->getEditableText(),
             QStringLiteral("Name    Depth            Rp        Cp          Dose\n"
                            "XA      10.00 ~ 50.00    40.00     4.00e+18    2.00e+13\n"
                            "Boron11-12345610.00 ~ 50.00    40.00     6.00e+18    3.00e+13"));
    QCOMPARE(statistics->getLabelInfo(),
             QStringList({header, units, QStringLiteral("XA      10.00 ~ 50.00     40.00  4.00e+18     2.00e+13"),
                          QStringLiteral("Boron11-12345610.00 ~ 50.00     40.00  6.00e+18     3.00e+13"), dashes,
                          QStringLiteral("Avg                       40.00  5.00e+18     2.50e+13"),
                          QStringLiteral("SD                        0.00   1.41e+18     7.07e+12"),
                          QStringLiteral("RSD                       0.00%  28.28%       28.28%")})
                 .join(QLatin1Char('\n')));
    const QJsonArray kept = statistics->getLabelData().value(QStringLiteral("doseResultsList")).toArray();
    QCOMPARE(kept.size(), 2);
    // The table record follows the text.
    QCOMPARE(statistics->getLabelData().value(QStringLiteral("nameList")).toArray().size(), 8);

    // The long name's row goes with its curve; one result left: no spread.
    wb->setCurveSelected(wb->findGraph(longName), true);
    wb->removeSelectedGraph();
    const QStringList rows = statistics->getLabelInfo().split(QLatin1Char('\n'));
    QCOMPARE(rows.size(), 7);
    QCOMPARE(rows.at(2), QStringLiteral("XA      10.00 ~ 50.00     40.00  4.00e+18     2.00e+13"));
    QCOMPARE(rows.at(5), QStringLiteral("SD                        nan    nan          nan"));
    QCOMPARE(dose->getEditableText().count(QLatin1Char('\n')), 1);
}

void TestCurveRemoval::nothingDanglesAfterRemoval_data()
{
    QTest::addColumn<bool>("all");
    QTest::newRow("selected") << false;
    QTest::newRow("all") << true;
}

void TestCurveRemoval::nothingDanglesAfterRemoval()
{
    QFETCH(bool, all);
    TestWorkbench wb(cEngineer);
    QCPGraph* a = removalCurve(wb.window, QStringLiteral("A-1"));
    QCPGraph* b = removalCurve(wb.window, QStringLiteral("B-1"));
    removalCurve(wb.window, QStringLiteral("C-1"));
    // B is the legend-clicked curve, the clicked curve and the red point's.
    wb->legendClickedGraph = b;
    wb->plottableClickedGraph = b;
    wb->lastClickedGraph = b;
    wb->setCurveSelected(b, true);
    wb->mPointEntry(b, 20);
    QCOMPARE(wb->mPointTracer->graph(), b);
    QCOMPARE(wb->interaction()->currentMode, int(InteractionState::mPoint));

    all ? wb->on_actionRemove_ALL_triggered() : wb->removeSelectedGraph();

    QCPGraph* first = all ? nullptr : a;
    QCOMPARE(wb->legendClickedGraph, first);
    QCOMPARE(wb->plottableClickedGraph, first);
    QCOMPARE(wb->lastClickedGraph, nullptr);
    QCOMPARE(wb->mPointTracer->graph(), nullptr);
    QVERIFY(!wb->mPointTracer->visible());
    QVERIFY(wb->interaction()->currentMode != InteractionState::mPoint);
    for (QCPGraph* graph : wb->curveAttributes()->graphs())
        if (wb->curveAttributes()->of(graph).color)
            QVERIFY(wb->findGraph(graph));
    // The chart draws and the keys act without the removed curve.
    wb->ui->customPlot->replot();
    wb->shift_LegendClickedGraph_Up();
    wb->shift_LegendClickedPoint_Right();
    QCOMPARE(wb->getLegendClickedGraphName(), all ? QStringLiteral("No Name") : QStringLiteral("A-1"));
}

void TestCurveRemoval::hiddenCurvesGoBeforeAnExport()
{
    TestWorkbench wb(cEngineer);
    removalCurve(wb.window, QStringLiteral("A-1"));
    QCPGraph* b = removalCurve(wb.window, QStringLiteral("B-1"));
    wb->setCurveHidden_forGraph(b);
    const int notesBefore = stackNotes(wb.window).size();
    wb->removeHiddenGraphs();
    QCOMPARE(curveNames(wb.window), QStringList{QStringLiteral("A-1")});
    QCOMPARE(stackNotes(wb.window).mid(notesBefore).last(),
             QStringLiteral("selected curves | before [Remove Curve] with A-1"));

    // Without hidden curves: still one snapshot, and the window mode.
    wb->interaction()->currentMode = InteractionState::mCurveShift;
    wb->removeHiddenGraphs();
    QCOMPARE(curveNames(wb.window), QStringList{QStringLiteral("A-1")});
    QCOMPARE(wb->interaction()->currentMode, int(InteractionState::mWindow));
}

void TestCurveRemoval::removeAllKeepsTheAntiNegativeBand()
{
    TestWorkbench wb(cEngineer, true);
    removalCurve(wb.window, QStringLiteral("A-1"));
    QVERIFY(wb->ui->actionAnti_Negtive_mode->isChecked());
    wb->on_actionRemove_ALL_triggered();
    QVERIFY(curveNames(wb.window).isEmpty());
    QVERIFY(wb->ui->actionAnti_Negtive_mode->isChecked());
    QVERIFY(wb->findGraph(QStringLiteral("`Anti-Negtive Line: Up")));
}

void TestCurveRemoval::offsetCurvesGoWithTheirCurves()
{
    TestWorkbench wb(cCustomer);
    QCPGraph* a = removalCurve(wb.window, QStringLiteral("A-1"));
    QCPGraph* b = removalCurve(wb.window, QStringLiteral("B-1"));
    removalCurve(wb.window, QStringLiteral("C-1"));
    wb->addOpenedCurves_to_offsetCurveManager({a, b, wb->findGraph(QStringLiteral("C-1"))},
                                              {"run-1.txt", "run-1.txt", "run-1.txt"});
    OffsetCurveManager* offsets = wb->offsetCurveManager;
    QCOMPARE(offsets->getNumber_of_offsetCurves(), 3);
    selectWhole(a);
    wb->removeSelectedGraph();
    QCOMPARE(offsets->getNumber_of_offsetCurves(), 2);
    QVERIFY(!offsets->getOffsetCurve(QStringLiteral("A-1")));
    QVERIFY(offsets->getOffsetCurve(QStringLiteral("B-1")));
    wb->on_actionRemove_ALL_triggered();
    QCOMPARE(offsets->getNumber_of_offsetCurves(), 0);
}

QTEST_MAIN(TestCurveRemoval)
#include "tst_curveremoval.moc"

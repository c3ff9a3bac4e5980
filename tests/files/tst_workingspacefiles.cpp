/*
 * Tests how the chart window writes its curves to files in the user's working folder and brings
 * them back, for undo, for autoprocess steps and for a cancelled rework. Each test makes a
 * temporary environment first and a workbench second, so the window is destroyed before the
 * environment it works in. Most then fill the chart, save or open a rework, change the chart,
 * restore it and compare. The comparisons use names, points and texts where a restore makes curves
 * anew, and pointers where nothing may have been touched. Other tests check which paths may be
 * written, read or cleared, and that saving an old history state leaves the current chart alone.
 */
#include <QSignalSpy>
#include <QTest>

#include <QApplication>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "chart/curveattributestore.h"
#include "files/curvetextfile.h"
#include "labels/labelmanager.h"
#include "platform/workingspace.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/anchorsalignreworkwindow.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"
#include "support/chartfixtures.h"

namespace {

// Rows of one test run in the customer and in the engineer edition.
void addEditionRows()
{
    // The edition travels as an int, and the tests cast it back to UserCharacter when they make
    // the workbench.
    QTest::addColumn<int>("edition");
    QTest::newRow("customer") << int(cCustomer);
    QTest::newRow("engineer") << int(cEngineer);
}

// Flattens the points to key, value, key, value, so one comparison covers number, order and
// content: points (0.5, 7) and (1, 8) give {0.5, 7, 1, 8}.
QVector<double> graphValues(QCPGraph* graph)
{
    QVector<double> out;
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        out << it->key << it->value;
    return out;
}

// Two curves of the second opened file, one on the second axis and
// protected, one hidden.
void fillChart(VorlixWorkbench* w)
{
    QCPGraph* si =
        addCurve(w, QStringLiteral("Si-2"), {1, 2.5, 4}, {1e17, 2e18, 3e19}, QColor(0, 128, 255));
    // The second value axis, the protection, the highlight colour and the unit all differ from a
    // plain curve, so a restore that drops one of them shows up.
    si->setValueAxis(w->ui->customPlot->yAxis2);
    w->curveAttributes()->edit(si).isProtected = true;
    w->curveAttributes()->edit(si).highlightColor = QColor(255, 0, 0);
    w->curveAttributes()->edit(si).yUnit = QStringLiteral("atoms/cm3");
    QCPGraph* b = addCurve(w, QStringLiteral("B-2"), {0.5, 1}, {7, 8}, QColor(0, 200, 0));
    b->setVisible(false);
    // Agrees with the "-2" at the end of the curve names. The round trip checks that restoring
    // neither moves this counter nor renames the curves.
    w->openTimes = 2;
}

// Everything a cancel must bring back, one line per curve and for the axes.
QStringList chartState(VorlixWorkbench* w)
{
    // The state is plain text and holds no pointers, so it can be compared after a restore has
    // replaced the curve objects. Curves are listed in the window's order, so a changed order
    // counts as a difference too.
    QCustomPlot* plot = w->ui->customPlot;
    QStringList state;
    for (QCPGraph* g : w->getAllCurves()) {
        // A curve without a legend entry gives a null item, written as "none" in place of its text
        // colour.
        QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(g);
        state << QStringLiteral("%1 axis %2 %3 pen %4 marker %5 kept %6 highlight %7 fixed %8 unit "
                                "%9 legend %10 "
                                "colour %11 | %12")
                     .arg(g->name())
                     .arg(g->valueAxis() == plot->yAxis2 ? 2 : 1)
                     .arg(g->visible() ? "shown" : "hidden")
                     .arg(g->pen().color().name())
                     .arg(int(g->scatterStyle().shape()))
                     .arg(w->curveAttributes()->markerShape(g))
                     .arg(w->curveAttributes()->highlightColor(g).name())
                     .arg(w->curveAttributes()->isProtected(g))
                     .arg(w->curveAttributes()->yUnit(g))
                     .arg(item ? item->textColor().name() : QStringLiteral("none"))
                     .arg(w->curveAttributes()->color(g).name())
                     .arg(pointsOf(g));
    }
    // The arg calls apply to the literal only, not to the label in front of it, so a percent sign
    // in an axis label stays as it is. An axis labelled Intensity from 1 to 1e6 reads "Intensity
    // 1..1e+06".
    auto range = [](QCPAxis* axis) {
        return axis->label() + QStringLiteral(" %1..%2").arg(axis->range().lower).arg(axis->range().upper);
    };
    state << QStringLiteral("x unit ") + w->currentXAxisUnit() << range(plot->xAxis) << range(plot->yAxis)
          << range(plot->yAxis2);
    state << QStringLiteral("clicked ") + (w->legendClickedGraph ? w->legendClickedGraph->name() : QString());
    state << labelTexts(w);
    return state;
}

// A file that cannot be opened gives the same empty array as an empty file, so comparing with
// known content also fails when the file is gone.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestWorkingSpaceFiles : public QObject
{
    Q_OBJECT
private slots:
    void folderOfTheUser();
    void saveAndRestoreRoundTrip_data();
    void saveAndRestoreRoundTrip();
    void referenceLinesOnlyLeaveNoFile();
    void fileThatCannotBeRestored_data();
    void fileThatCannotBeRestored();
    void filesOutsideTheFolderAreNotTouched();
    void clearingEmptiesTheFolder();
    void stepFilesReplayTheStep();
    void closeBoxOfAReworkRestoresTheChart();
    void cancelledReworkRestoresTheWholeChart_data();
    void cancelledReworkRestoresTheWholeChart();
    void historySnapshotSavedToAFile();
};

// The folder lies below the environment's workspace, in a part of its own for the user, and exists
// once the window is up. The path ends in a slash; the other tests rely on this when they append a
// file name directly.
void TestWorkingSpaceFiles::folderOfTheUser()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    const QString expected = env.filePath(QStringLiteral("workspace")) + QLatin1Char('/') +
                             WorkingSpace::userSegment() +
                             QStringLiteral("/Tessaline/WorkingSpace_DO_NOT_STORE_DATA_HERE/");
    QCOMPARE(wb->getDummyPath(), expected);
    QVERIFY(QFileInfo(expected).isDir());
}

void TestWorkingSpaceFiles::saveAndRestoreRoundTrip_data()
{
    addEditionRows();
}

// The chart comes back as it was: names are not renamed after the open
// counter, the counter stays, and the curves keep their state.
void TestWorkingSpaceFiles::saveAndRestoreRoundTrip()
{
    QFETCH(int, edition);
    TestEnvironment env;
    TestWorkbench wb(static_cast<UserCharacter>(edition));
    VorlixWorkbench* w = wb.window;
    fillChart(w);
    w->labelManager->createLabel_byJsonArray(
        QJsonArray{QJsonObject{{"id", "peak"}, {"text", "Si peak"}}});
    w->saveCurves(w->getDummyPath() + QStringLiteral("undo_temp.txt"));
    QVERIFY(QFileInfo::exists(w->getDummyPath() + QStringLiteral("undo_temp.txt")));

    // Three kinds of change for the restore to undo: a curve is removed, one is recoloured and a
    // new one is added. The names checked below show that B-2 is back and new-3 is gone.
    w->removeGraphFromCustomPlot(w->findGraph(QStringLiteral("B-2")));
    w->setColorOperation(w->findGraph(QStringLiteral("Si-2")), Qt::yellow);
    addCurve(w, QStringLiteral("new-3"), {1}, {1}, Qt::black);
    w->get_undoData_from_dummyFile(QStringLiteral("undo_temp.txt"));

    QCOMPARE(graphNames(w), (QStringList{"Si-2", "B-2"}));
    QCOMPARE(w->openTimes, 2);
    QCOMPARE(labelTexts(w), QStringList{"Si peak"});
    // Looked up again by name, because the restore may have replaced the curve objects.
    QCPGraph* si = w->findGraph(QStringLiteral("Si-2"));
    QCOMPARE(graphValues(si), (QVector<double>{1, 1e17, 2.5, 2e18, 4, 3e19}));
    QCOMPARE(si->pen().color(), QColor(0, 128, 255));
    QCOMPARE(w->curveAttributes()->highlightColor(si), QColor(255, 0, 0));
    QCOMPARE(si->valueAxis(), w->ui->customPlot->yAxis2);
    QVERIFY(w->curveAttributes()->isProtected(si));
    QCOMPARE(w->curveAttributes()->yUnit(si), QStringLiteral("atoms/cm3"));
    QCPGraph* b = w->findGraph(QStringLiteral("B-2"));
    QVERIFY(!b->visible());
    QCOMPARE(graphValues(b), (QVector<double>{0.5, 7, 1, 8}));
    // Saving and restoring must both go without a message to the user.
    QCOMPARE(wb.prompter->messageCount(), 0);
}

// A reference line does not count as a curve to save. With nothing else on the chart, saving tells
// the user so and also removes the file already at that path, so that no older state is left to be
// restored by mistake.
void TestWorkingSpaceFiles::referenceLinesOnlyLeaveNoFile()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    VorlixWorkbench* w = wb.window;
    QCPGraph* line = w->addGraph();
    line->setName(QStringLiteral("`Vertical"));
    setGraphData(line, {5, 5}, {0, 1});
    const QString path = w->getDummyPath() + QStringLiteral("undo_temp.txt");
    // Puts a file at the target path beforehand; without it the last check would pass even if
    // saving simply did nothing.
    QFile::copy(QString::fromUtf8(TESSALINE_TEST_DATA) +
                    QStringLiteral("/working_space_header_without_name.txt"),
                path);
    QVERIFY(QFileInfo::exists(path));

    w->saveCurves(path);
    // The text is compared character by character, so the spelling here has to follow the message
    // in the program.
    QCOMPARE(wb.prompter->lastMessage().text,
             QStringLiteral("Ohh! You are saveing less than 1 curves at a time!\nPlease increase "
                            "some curves before [Save All]\nor save them separately by [Save "
                            "Selected]"));
    QVERIFY(!QFileInfo::exists(path));
}

void TestWorkingSpaceFiles::fileThatCannotBeRestored_data()
{
    // The name is what the restore is asked for; the fixture, when given, is copied to that name
    // in the working folder first.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("fixture");
    // Nothing is left under this name, since the test moves its own snapshot one level up before
    // restoring.
    QTest::newRow("missing") << "undo_temp.txt"
                             << "";
    QTest::newRow("header without a curve") << "undo_temp.txt"
                                            << "working_space_header_without_name.txt";
    // This path leads to the moved snapshot, which is a complete, readable file. Only a check of
    // the folder can keep it from being restored.
    QTest::newRow("outside the folder") << "../undo_temp.txt"
                                        << "";
    QTest::newRow("a folder") << "sub"
                              << "";
    QTest::newRow("empty name") << ""
                                << "";
}

// Whatever the reason a file cannot be restored, the chart stays untouched and the user gets no
// message.
void TestWorkingSpaceFiles::fileThatCannotBeRestored()
{
    QFETCH(QString, fileName);
    QFETCH(QString, fixture);
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    VorlixWorkbench* w = wb.window;
    fillChart(w);
    // A readable snapshot one level up, which must not be reached.
    w->saveCurves(w->getDummyPath() + QStringLiteral("undo_temp.txt"));
    // A failed rename would leave the snapshot in the folder and turn the "missing" row into a
    // normal restore, so it is verified.
    QVERIFY(QFile::rename(w->getDummyPath() + QStringLiteral("undo_temp.txt"),
                          w->getDummyPath() + QStringLiteral("../undo_temp.txt")));
    QDir(w->getDummyPath()).mkdir(QStringLiteral("sub"));
    if (!fixture.isEmpty())
        QVERIFY(QFile::copy(QString::fromUtf8(TESSALINE_TEST_DATA) + QLatin1Char('/') + fixture,
                            w->getDummyPath() + fileName));
    const QList<QCPGraph*> before = w->plotGraphs();
    // Made after the snapshot, in a colour neither curve was saved with. If the restore did run,
    // the yellow would be lost.
    w->setColorOperation(before.first(), Qt::yellow);

    w->get_undoData_from_dummyFile(fileName);
    // The same pointers in the same order: no curve was removed, added or made again.
    QCOMPARE(w->plotGraphs(), before);
    QCOMPARE(before.first()->pen().color(), QColor(Qt::yellow));
    QCOMPARE(wb.prompter->messageCount(), 0);
}

// Saving and clearing are both limited to the working folder. The user's file must survive a save
// to its own path, and then a clearing after the folder setting has been pointed at the directory
// that holds it.
void TestWorkingSpaceFiles::filesOutsideTheFolderAreNotTouched()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    VorlixWorkbench* w = wb.window;
    fillChart(w);
    const QString mine = env.writeFile(QStringLiteral("thesis.txt"), "keep me");
    w->saveCurves(mine);
    w->saveCurves(w->getDummyPath() + QStringLiteral("../thesis.txt"));
    QCOMPARE(fileBytes(mine), QByteArray("keep me"));

    // The setting now names the directory in which thesis.txt lies, so a clearing that trusted the
    // setting alone would delete it.
    w->setDummyPath(env.path() + QLatin1Char('/'));
    w->clearDummyPath();
    QCOMPARE(fileBytes(mine), QByteArray("keep me"));
}

void TestWorkingSpaceFiles::clearingEmptiesTheFolder()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    VorlixWorkbench* w = wb.window;
    fillChart(w);
    // One undo file and two step files, with a low and a three-digit step number, so the clearing
    // meets more than one form of name.
    for (const QString& name : {QStringLiteral("undo_temp.txt"), WorkingSpace::stepFileName(1),
                                WorkingSpace::stepFileName(100)})
        w->saveCurves(w->getDummyPath() + name);
    QCOMPARE(QDir(w->getDummyPath()).entryList(QDir::Files).size(), 3);
    w->clearDummyPath();
    // The folder itself stays, ready for the next save; only its content goes. The check below
    // includes hidden files and subfolders.
    QVERIFY(QFileInfo(w->getDummyPath()).isDir());
    QVERIFY(
        QDir(w->getDummyPath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestWorkingSpaceFiles::stepFilesReplayTheStep()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    VorlixWorkbench* w = wb.window;
    fillChart(w);
    SAutoProcesser* helper = w->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(helper);
    // Steps are added up to number 3 so that get_Manipulate(3) has one to return; its address is
    // used without a check.
    for (int id = 1; id <= 3; ++id)
        helper->addManipulate(id);
    SManipulate& step = *helper->get_Manipulate(3);
    // The step saves the whole chart under its own number, here 3.txt.
    step.saveCurrentCurvesStatus_toDummyFile();
    QVERIFY(QFileInfo::exists(w->getDummyPath() + QStringLiteral("3.txt")));
    w->removeGraphFromCustomPlot(w->findGraph(QStringLiteral("Si-2")));
    // A played step without the file changes nothing.
    step.setPlayButtonEnabled(false);
    // With Si-2 already removed, asking for a step that has no file must leave B-2 alone on the
    // chart, neither clearing it nor bringing Si-2 back.
    step.get_undoData_from_dummyFile(4); // no such step file
    QCOMPARE(graphNames(w), QStringList{"B-2"});
    // Step 3 was saved before the removal, so Si-2 returns, and in its old place before B-2.
    step.get_undoData_from_dummyFile(3);
    QCOMPARE(graphNames(w), (QStringList{"Si-2", "B-2"}));
}

void TestWorkingSpaceFiles::closeBoxOfAReworkRestoresTheChart()
{
    TestEnvironment env;
    TestWorkbench wb(cCustomer);
    VorlixWorkbench* w = wb.window;
    fillChart(w);
    // Chooses the curve to be reworked: the window opened next takes it over as its
    // reworkCurveName.
    w->legendClickedGraphName = QStringLiteral("Si-2");
    w->setCurrentGroupAnchorsAlign();
    AnchorsAlignReworkWindow* rework = nullptr;
    // The call above hands back no window, so it is looked for by type among the application's
    // top-level widgets.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<AnchorsAlignReworkWindow*>(widget))
            rework = found;
    QVERIFY(rework);
    QCOMPARE(rework->reworkCurveName, QStringLiteral("Si-2"));
    QCOMPARE(rework->undoStamp, -1);

    // Stands for what a rework does to the curve: three points become one with a negative value.
    setGraphData(w->findGraph(QStringLiteral("Si-2")), {1}, {-5});
    // The spy has to be connected before close(), since it records only signals sent after it was
    // made.
    QSignalSpy closed(rework, &ReworkWindow::reworkWindow_closed);
    rework->close();
    QCOMPARE(closed.count(), 1);
    // The old points can only come from the state kept when the rework began, as the chart itself
    // no longer had them.
    QCOMPARE(graphValues(w->findGraph(QStringLiteral("Si-2"))),
             (QVector<double>{1, 1e17, 2.5, 2e18, 4, 3e19}));
}

void TestWorkingSpaceFiles::cancelledReworkRestoresTheWholeChart_data()
{
    addEditionRows();
}

// A rework cancelled with the close box returns the chart exactly as it was
// when the rework began: the colour style's colours, which curves show their
// markers and which are bare, the depth unit and the axis ranges and labels,
// with every curve's points and state; then every curve is shown.
void TestWorkingSpaceFiles::cancelledReworkRestoresTheWholeChart()
{
    QFETCH(int, edition);
    TestEnvironment env;
    TestWorkbench wb(static_cast<UserCharacter>(edition));
    VorlixWorkbench* w = wb.window;
    QCustomPlot* plot = w->ui->customPlot;
    fillChart(w);
    QCPGraph* as = addCurve(w, QStringLiteral("As-2"), {0.5, 2}, {40, 50}, QColor(200, 0, 0));
    // The colour style goes by curve name. Si-2 gets no entry, so it must keep its own colour
    // #0080ff, while B-2 and As-2 take theirs when the style is applied.
    w->colorStyleMap.insert(QStringLiteral("B-2"), QColor(10, 20, 30));
    w->colorStyleMap.insert(QStringLiteral("As-2"), QColor(30, 20, 10));
    w->apply_colorStyle();
    w->setCurve_scatterStyle(w->findGraph(QStringLiteral("Si-2")), 5); // markers shown
    w->setCurve_scatterStyle(as, 3);
    w->setBareOperation(as); // bare, its shape kept
    w->setXAxisUnit(QStringLiteral("um"));
    plot->xAxis->setRange(0, 0.25);
    plot->yAxis->setRange(1e15, 1e21);
    plot->yAxis->setLabel(QStringLiteral("Concentration"));
    plot->yAxis2->setRange(1, 1e6);
    plot->yAxis2->setLabel(QStringLiteral("Intensity"));
    w->alignAxisRanges();
    // The name decides which curve the rework takes; the pointer is what chartState reports as
    // clicked. Both are set so that they agree.
    w->legendClickedGraphName = QStringLiteral("Si-2");
    w->legendClickedGraph = w->findGraph(QStringLiteral("Si-2"));
    const QStringList before = chartState(w);
    const QString shown = before.join(QLatin1Char('\n'));
    // The hidden curve keeps its style colour while it is drawn grey.
    QVERIFY2(shown.contains(QLatin1String("B-2 axis 1 hidden pen #d0d0e1")), qPrintable(shown));
    // This is the style colour given above: 10, 20, 30 is 0a, 14, 1e in hexadecimal.
    QVERIFY2(shown.contains(QLatin1String("colour #0a141e")), qPrintable(shown));
    QVERIFY2(shown.contains(QLatin1String("Si-2 axis 2 shown pen #0080ff marker 5 kept 5")), qPrintable(shown));
    // Here is the bare curve: marker 0 is drawn, but shape 3 is kept. Its pen has the style colour
    // 30, 20, 10, which is #1e140a.
    QVERIFY2(shown.contains(QLatin1String("As-2 axis 1 shown pen #1e140a marker 0 kept 3")), qPrintable(shown));

    // The close box ends by showing every curve: B-2 comes back shown.
    w->show_AllCurve();
    // Taken now as the expected result of the close box. B-2 is then hidden again, and the
    // comparison below makes sure the rework really starts from the earlier state and not from
    // this one.
    const QStringList allShown = chartState(w);
    w->setCurveHidden_forGraph(w->findGraph(QStringLiteral("B-2")));
    QCOMPARE(chartState(w), before);

    w->setCurrentGroupAnchorsAlign();
    AnchorsAlignReworkWindow* rework = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<AnchorsAlignReworkWindow*>(widget))
            rework = found;
    QVERIFY(rework);

    // The rework changes everything it can reach.
    QCPGraph* si = w->findGraph(QStringLiteral("Si-2"));
    // Each change from here on touches another part of the state: points, colour, markers, depth
    // unit, axis ranges and label, and finally the set of curves itself.
    setGraphData(si, {1}, {-5});
    w->setColorOperation(w->findGraph(QStringLiteral("B-2")), Qt::yellow);
    w->setBareOperation(si);
    w->setScatterShapeOperation(w->findGraph(QStringLiteral("As-2")));
    w->on_actionX_Unit_Nanometer_triggered();
    plot->xAxis->setRange(5, 50);
    plot->yAxis->setRange(1, 10);
    plot->yAxis->setLabel(QStringLiteral("other"));
    plot->yAxis2->setRange(2, 20);
    // With the curve gone, the restore has to make it anew, with its axis, colour and kept marker
    // shape, rather than just reset values on an existing one.
    w->removeGraphFromCustomPlot(w->findGraph(QStringLiteral("As-2")));
    // Guards the test itself: if the changes had no effect, the comparison after closing would
    // prove nothing.
    QVERIFY(chartState(w) != before);

    rework->close();
    QCOMPARE(chartState(w), allShown);
    QCOMPARE(wb.prompter->messageCount(), 0);
}

// Three states can be told apart by their points: entry A has (1, 10) and (2, 20), entry B has
// only (1, 99), and the chart now shows (1, 77). Saving an old entry must write that entry without
// making it the current chart.
void TestWorkingSpaceFiles::historySnapshotSavedToAFile()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    VorlixWorkbench* w = wb.window;
    QCPGraph* curve = addCurve(w, QStringLiteral("A-1"), {1, 2}, {10, 20}, Qt::red);
    w->z_stackPush(QStringLiteral("A"));
    setGraphData(curve, {1}, {99});
    w->z_stackPush(QStringLiteral("B"));
    setGraphData(curve, {1}, {77});

    const QString path = w->getDummyPath() + QStringLiteral("old.txt");
    // The number is the position in the history, so 0 picks the oldest entry, A.
    w->saveCurves(0, path);
    const QVector<CurveTextFile::Column> columns = CurveTextFile::read(fileBytes(path));
    QCOMPARE(columns.size(), 1);
    QCOMPARE(columns.at(0).header.name, QStringLiteral("A-1"));
    QCOMPARE(columns.at(0).points.size(), 2);
    // Two points with 20 as the second value can only be entry A; B and the current chart have one
    // point each.
    QCOMPARE(columns.at(0).points.at(1).value, 20.0);
    // The chart still shows 77, so writing the old entry did not leave it on display.
    QCOMPARE(graphValues(w->findGraph(QStringLiteral("A-1"))), (QVector<double>{1, 77}));
    // The history is as it was (the closing deselection may add its own push).
    QVERIFY(w->get_undoStack_Size() >= 2);
    // The pointer still stands at the end of the history, so saving entry 0 did not move the user
    // back to it.
    QCOMPARE(w->getStacCurrentkPointr(), w->get_undoStack_Size());
    // The note given at the push is read from the first curve of the entry. Finding "A" and "B" in
    // their places shows that saving neither replaced nor reordered them.
    QCOMPARE(w->extract_z_stack_state_info(w->undo.history.at(0).curves.firstKey()),
             QStringLiteral("A"));
    QCOMPARE(w->extract_z_stack_state_info(w->undo.history.at(1).curves.firstKey()),
             QStringLiteral("B"));
}

QTEST_MAIN(TestWorkingSpaceFiles)
#include "tst_workingspacefiles.moc"

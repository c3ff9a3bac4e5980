/*
 * Drives the offset manager window, the file element list and the mirror element list on a
 * complete workbench, and checks that rows, curves, start lines and axis ranges stay in step.
 * Every test begins with a new environment and workbench holding three curves from two files on a
 * log Y1 axis. Actions go in at one end, such as a check box, a typed value, a mouse drag or a
 * menu slot, and the outcome is read at the other. A window exists once its menu slot has run, so
 * the slot comes before the lookup in the window registry. Other tests save and reopen the chart
 * to see that splits, file labels and start lines survive.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "analysis/demarcationcontroller.h"
#include "analysis/mirrorwindow.h"
#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvecontroller.h"
#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetfixtures.h"
#include "analysis/offsetmanagerwindow.h"
#include "analysis/showhidewindow.h"
#include "analysis/togglecontroller.h"
#include "analysis/windowregistry.h"
#include "chart/axisrangetext.h"
#include "chart/curveattributestore.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "platform/workbenchsignals.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"

// The offset manager window and the two element lists, on two opened files:
// a.txt (Si-1, B-1) and b.txt (Si-2).
class TestOffsetWindows : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void managerRowsUnderFileHeaders();
    void typedValuesAndReset();
    void logAndLinearRefusedInModeY();
    void enablingWidensTheXRange();
    void rangeFieldsShowTheWidenedRange();
    void fileHeaderEnablesItsRows();
    void closingDisablesEveryRow();
    void removedCurvesTakeTheirRows();
    void dragOfTheRightPartSetsTheOffset();
    void elementListHeadersInOrder();
    void fileToggleHidesAndShows();
    void allToggleOfOneElement();
    void hideThroughTheMainWindowUnchecksTheRow();
    void splitCurveShownAndHiddenWithBothParts();
    void mirrorListRenamesRows();
    void mirrorListRefusedWhileManagerShown();
    void restoredChartKeepsItsOffsetCurves();
    void splitKeepsTheCurvesColours();
    void removalThroughTheMainWindowTakesThePartner_data();
    void removalThroughTheMainWindowTakesThePartner();
    void windowsStepBelowFileDialogs_data();
    void windowsStepBelowFileDialogs();
    void dragOnTheYAxisSetsTheMultiplier();
    void dragOfTheStartLineMovesIt();
    void reopenedProjectKeepsItsFileRows();
    void projectWithoutFileLabelsGroupsUnderItsName();
    void saveAndReopenAddsNoLines_data();
    void saveAndReopenAddsNoLines();

private:
    // Declared before the workbench so that it is destroyed after it; cleanup() keeps the same
    // order.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TestWorkbench> m_wb;
    VorlixWorkbench* wb() const { return m_wb->window; }
    OffsetCurveManager* manager() const { return wb()->offsetCurveManager; }
    OffsetManagerWindow* openManager();
    // Si-1 enabled in the manager and split at 150.
    OffsetCurveController* splitSi1(OffsetManagerWindow* w);
    // The main window shown with the profiles in view, for mouse work.
    void showChart();
    OffsetCurve* curve(const char* name) const
    {
        // The name is the one the curve was opened with: Si-1 is still found as "Si-1" after its
        // graphs became Si-1_L and Si-1_R. The result is null once the curve is removed.
        return manager()->getOffsetCurve(QString::fromLatin1(name));
    }
};

namespace {
// Evenly spaced, so that a start line at 150 cuts a curve into two points on each side.
const QVector<double> kWindowKeys{0, 100, 200, 300};
// Not symmetric, so mirroring gives a visibly different order: 1e17, 1e18, 1e17, 1e16.
const QVector<double> kWindowValues{1e16, 1e17, 1e18, 1e17};

// Joins both captions of a row, its own curve and its element's "-all" box, so that one comparison
// covers them.
QStringList rowTexts(const QList<ToggleController*>& rows)
{
    QStringList texts;
    for (ToggleController* r : rows)
        texts << r->singleToggle()->text() + QLatin1Char('|') + r->sameElementToggle()->text();
    return texts;
}

QList<bool> rowStates(const QList<ToggleController*>& rows)
{
    QList<bool> states;
    for (ToggleController* r : rows)
        states << r->isSelected();
    return states;
}
} // namespace

void TestOffsetWindows::init()
{
    m_env.reset(new TestEnvironment);
    m_wb.reset(new TestWorkbench);
    // The scale is set before the files are opened. The multiplier drag and the refusal of mixed
    // axes both count on Si-1 standing on a log axis.
    wb()->ui->customPlot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    // The file's number becomes part of its curve names and its label: a.txt gives Si-1, B-1 and
    // the label a-1.txt, the next file gives Si-2 and b-2.txt.
    openProfile(*m_env, wb(), QStringLiteral("a.txt"), {QStringLiteral("Si"), QStringLiteral("B")}, kWindowKeys,
                {kWindowValues, kWindowValues});
    openProfile(*m_env, wb(), QStringLiteral("b.txt"), {QStringLiteral("Si")}, kWindowKeys, {kWindowValues});
}

namespace {
QStringList fileHeaders(OffsetManagerWindow* w)
{
    QStringList headers;
    for (QCheckBox* box : w->fileCheckBoxes())
        headers << box->text();
    return headers;
}

// One label for each curve, not for each file, so a file with two curves appears twice.
QStringList fileLabels(OffsetCurveManager* manager)
{
    QStringList labels;
    for (OffsetCurve* c : manager->getAll_offsetCurves())
        labels << c->getFileName();
    return labels;
}
} // namespace

void TestOffsetWindows::reopenedProjectKeepsItsFileRows()
{
    curve("Si-2")->setSelected(true);
    // Splits Si-2 between 100 and 200 and moves its right part to 220 and 320. The largest key
    // drawn is then 320 while the largest key read from the file is 300, which tells the two apart
    // below.
    curve("Si-2")->setStartLinePos_Offset_Multiplier(150, 20, 2);
    curve("Si-2")->setSelected(false);
    const QString path = m_env->filePath(QStringLiteral("both.tsl"));
    // The answer has to be waiting before the save slot runs, because the slot asks for the file
    // name while it runs.
    m_wb->prompter->answerFile(path);
    wb()->on_actionSave_All_tslx_triggered();

    TestWorkbench reader;
    reader->openFile(path);
    OffsetCurveManager* readerManager = reader->offsetCurveManager;
    // The labels come back from the project as they were, without the project's own name and
    // without a further number.
    QCOMPARE(fileLabels(readerManager), (QStringList{"a-1.txt", "a-1.txt", "b-2.txt"}));
    reader->on_actionOffset_Manager_triggered();
    QCOMPARE(fileHeaders(reader->windows()->open<OffsetManagerWindow>()),
             (QStringList{"a-1.txt", "b-2.txt"}));
    QCOMPARE(reader->windows()->open<OffsetManagerWindow>()->controllers().size(), 3);
    // Each file keeps its own largest x: the split curve's untouched points reach 300.
    QCOMPARE(readerManager->getMaxXPos_ofElementsInFile(QStringLiteral("b-2.txt")), 300.0);
    QCOMPARE(readerManager->getMaxXPos_ofElementsInFile(QStringLiteral("a-1.txt")), 300.0);
    reader->windows()->open<OffsetManagerWindow>()->frame()->close();

    // Opened a second time beside itself, the project's files get rows of their own.
    reader->openFile(path);
    QCOMPARE(fileLabels(readerManager),
             (QStringList{"a-1.txt", "a-1.txt", "b-2.txt", "a-1-3.txt", "a-1-3.txt", "b-2-3.txt"}));
}

void TestOffsetWindows::projectWithoutFileLabelsGroupsUnderItsName()
{
    // A project written before the file labels were kept.
    const QByteArray curve = R"({"color": "#ff0000", "curveData": [[0, 1], [10, 2]], "fixed": false,
        "group": 0, "name": "%1", "scatterShape": 2, "selectedColor": "#00ff00", "tooltip": "",
        "type": "curve", "valueAxis": "yAxis1", "visible": true, "xAxisRange": [0, 40], "xUnit": "nm",
        "yAxis2Label": "", "yAxis2Range": [0, 1], "yAxisLabel": "", "yAxisRange": [1, 1000], "yUnit": ""})";
    // The template has no entry for a file label, which is the case under test. Each curve is made
    // from its own copy, because replace() changes the array in place and would use up the %1.
    const QByteArray project =
        "{\"curveList\": [" + QByteArray(curve).replace("%1", "Si-1") + ", " +
        QByteArray(curve).replace("%1", "B-2") +
        "], \"interfaceAttribute\": {}, \"labelList\": [], \"type\": \"curveList\"}";
    TestWorkbench reader;
    reader->openFile(m_env->writeFile(QStringLiteral("old.json"), project));
    // Both curves fall back to one label made from the project's file name, so they share a single
    // group.
    QCOMPARE(fileLabels(reader->offsetCurveManager), (QStringList{"old-2.json", "old-2.json"}));
}

void TestOffsetWindows::saveAndReopenAddsNoLines_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("Save All (.tsl)") << false;
    // The JSON save takes every graph but the preset lines.
    QTest::newRow("to Json") << true;
}

void TestOffsetWindows::saveAndReopenAddsNoLines()
{
    QFETCH(bool, json);
    const QString path =
        m_env->filePath(json ? QStringLiteral("cycle.json") : QStringLiteral("cycle.tsl"));
    // Points at the workbench that saves next: first the one from init(), later the reader of the
    // previous cycle. It owns nothing.
    auto* current = m_wb.get();
    std::unique_ptr<TestWorkbench> reader;
    // Each cycle saves what the one before it read, so a line added by a single save or load would
    // pile up and break the counts.
    for (int cycle = 0; cycle < 3; ++cycle) {
        current->prompter->answerFile(path);
        if (json)
            current->window->on_actionData_to_Json_triggered();
        else
            current->window->on_actionSave_All_tslx_triggered();
        // The file is read by a new workbench while the one that saved it is still alive, so
        // nothing can carry over except through the file.
        auto next = std::make_unique<TestWorkbench>();
        next->window->openFile(path);
        VorlixWorkbench* w = next->window;
        QCOMPARE(curveNames(w), (QStringList{"Si-1", "B-1", "Si-2"}));
        // One start line per curve, and no line of any other kind.
        QCOMPARE(w->referenceLines()->verticalLines().size(), 3);
        QCOMPARE(w->referenceLines()->unRemovableLines().size(), 3);
        QVERIFY(w->referenceLines()->horizonLines().isEmpty());
        QVERIFY(w->referenceLines()->freeLines().isEmpty());
        QCOMPARE(w->offsetCurveManager->getNumber_of_offsetCurves(), 3);
        // The move destroys the previous reader, which current may still point to, so current is
        // set again straight away.
        reader = std::move(next);
        current = reader.get();
    }
}

void TestOffsetWindows::cleanup()
{
    // The workbench goes before the environment it was working in, the reverse of init().
    m_wb.reset();
    m_env.reset();
}

OffsetManagerWindow* TestOffsetWindows::openManager()
{
    // The slot makes the window and the registry hands it out, so the lookup has to come second.
    wb()->on_actionOffset_Manager_triggered();
    return wb()->windows()->open<OffsetManagerWindow>();
}

void TestOffsetWindows::managerRowsUnderFileHeaders()
{
    OffsetManagerWindow* w = openManager();
    QVERIFY(w && w->isShown());
    QCOMPARE(w->frame()->windowTitle(), QStringLiteral("Offset Manager Window"));
    QVERIFY(qobject_cast<QScrollArea*>(w->frame()));
    QCOMPARE(w->controllers().size(), 3);
    QStringList headers;
    for (QCheckBox* box : w->fileCheckBoxes())
        headers << box->text();
    QCOMPARE(headers, (QStringList{"a-1.txt", "b-2.txt"}));
    OffsetCurveController* row = w->controllers().at(0);
    QCOMPARE(row->enableCheckBox()->text(), QStringLiteral("Si-1"));
    QCOMPARE(row->startInput()->text(), QStringLiteral("0"));
    QCOMPARE(row->multiplierInput()->text(), QStringLiteral("1"));
    // A row that is not enabled shows its values but cannot be edited or reset.
    QVERIFY(!row->startInput()->isEnabled() && !row->resetButton()->isEnabled());
    // Opening frees the chart and starts in mode X.
    QVERIFY(!wb()->ui->checkBox_AdvancedLocker->isChecked());
    QVERIFY(w->is_xSettingCheckBox_checked() && !w->is_ySettingCheckBox_checked());
    QVERIFY(wb()->ui->actionCan_be_shifted_on_X->isChecked());
    // The two mode boxes exclude each other: checking Y unchecks X and switches the chart's shift
    // action along with it.
    w->yCheckBox()->setChecked(true);
    QVERIFY(!w->is_xSettingCheckBox_checked());
    QVERIFY(wb()->ui->actionCan_be_shifted_on_Y->isChecked());
}

void TestOffsetWindows::typedValuesAndReset()
{
    OffsetManagerWindow* w = openManager();
    OffsetCurveController* si1 = w->controllers().at(0);
    OffsetCurveController* b1 = w->controllers().at(1);
    si1->setSelected(true);
    b1->setSelected(true);
    // Mode X edits the start line and leaves the multiplier locked.
    QVERIFY(si1->startInput()->isEnabled() && !si1->multiplierInput()->isEnabled());
    si1->startInput()->setText(QStringLiteral("150"));
    // setText() does not emit editingFinished(), so the handler is called directly here and after
    // the other typed values.
    si1->startInputEditingFinished();
    si1->offsetInput()->setText(QStringLiteral("12.5"));
    si1->offsetInputEditingFinished();
    // The other enabled row follows, its inputs written back by its curve.
    QCOMPARE(b1->startInput()->text(), QStringLiteral("150"));
    QCOMPARE(b1->offsetInput()->text(), QStringLiteral("12.5"));
    // The left parts keep the places of their curves and the right parts follow at the end, in row
    // order. Si-2 was not enabled and stays whole.
    QCOMPARE(curveNames(wb()), (QStringList{"Si-1_L", "B-1_L", "Si-2", "Si-1_R", "B-1_R"}));
    // The keys right of 150 are 200 and 300, each moved by 12.5.
    QCOMPARE(keysOf(curve("B-1")->getCurve_R()), (QVector<double>{212.5, 312.5}));
    // Text that is no number reads as 0.
    si1->offsetInput()->setText(QStringLiteral("abc"));
    si1->offsetInputEditingFinished();
    QCOMPARE(curve("Si-1")->getOffset(), 0.0);
    // Reset on one row acts on the other enabled row too: both curves are joined again under their
    // first names, and the keys of B-1 return without a trace of the shift.
    si1->resetButtonClicked();
    QCOMPARE(si1->startInput()->text(), QStringLiteral("0"));
    QCOMPARE(curveNames(wb()), (QStringList{"Si-1", "B-1", "Si-2"}));
    QCOMPARE(keysOf(curve("B-1")->getCurve()), kWindowKeys);
}

void TestOffsetWindows::logAndLinearRefusedInModeY()
{
    TessalinePlot* plot = wb()->ui->customPlot;
    plot->yAxis2->setScaleType(QCPAxis::stLinear);
    // Puts B-1 on a linear axis while Si-1 stays on the log one, the mix that mode Y refuses.
    curve("B-1")->getCurve()->setValueAxis(plot->yAxis2);
    OffsetManagerWindow* w = openManager();
    OffsetCurveController* si1 = w->controllers().at(0);
    OffsetCurveController* b1 = w->controllers().at(1);
    const QString warning = QStringLiteral(
        "Curve in Log Axis:\nSi-1\n\nCurve in Linear Axis:\nB-1\n\n"
        "Please do not select curves in Log Y Axis and Linear Y Axis simultaneously\n"
        "Try to move them separately.");
    // Mode X allows both; switching to Y warns and falls back to X.
    si1->setSelected(true);
    b1->setSelected(true);
    QCOMPARE(m_wb->prompter->messageCount(), 0);
    // Here the mix exists already and the mode changes, so the mode gives way and both rows stay
    // as they are.
    w->yCheckBox()->setChecked(true);
    QCOMPARE(m_wb->prompter->lastMessage().text, warning);
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    QVERIFY(w->is_xSettingCheckBox_checked() && !w->is_ySettingCheckBox_checked());
    // In mode Y the newly enabled linear row is disabled again.
    b1->setSelected(false);
    w->yCheckBox()->setChecked(true);
    QVERIFY(w->is_ySettingCheckBox_checked());
    // Emptied so that the message checked next must come from the new attempt and not from the
    // earlier one.
    m_wb->prompter->calls.clear();
    b1->setSelected(true);
    QCOMPARE(m_wb->prompter->lastMessage().text, warning);
    // This time the mode exists already and the row changes, so the row gives way. The curve
    // behind it has to be unselected too, or it would move along with Si-1.
    QVERIFY(!b1->isSelected());
    QVERIFY(!curve("B-1")->isSelected());
    QVERIFY(w->is_ySettingCheckBox_checked());
}

void TestOffsetWindows::enablingWidensTheXRange()
{
    wb()->setXRange(0, 400);
    OffsetManagerWindow* w = openManager();
    w->controllers().at(0)->setSelected(true);
    const QCPRange x = wb()->ui->customPlot->xAxis->range();
    // The lower end alone moves, from 0 to -20, which leaves room to the left of the first key.
    // The upper end at 400 lies beyond the last key, 300, and stays.
    QCOMPARE(x.lower, -20.0);
    QCOMPARE(x.upper, 400.0);
}

// The Axis Range box shows the range the manager gave the x axis, and the
// range a shifted curve is fitted into.
void TestOffsetWindows::rangeFieldsShowTheWidenedRange()
{
    wb()->setXRange(0, 400);
    QCOMPARE(wb()->ui->lineEdit_Xaxis_min->text(), QStringLiteral("0"));
    OffsetManagerWindow* w = openManager();
    OffsetCurveController* si1 = w->controllers().at(0);
    si1->setSelected(true);
    QCOMPARE(wb()->ui->customPlot->xAxis->range().lower, -20.0);
    QCOMPARE(wb()->ui->lineEdit_Xaxis_min->text(), QStringLiteral("-20"));
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(), QStringLiteral("400"));
    si1->startInput()->setText(QStringLiteral("150"));
    si1->startInputEditingFinished();
    si1->offsetInput()->setText(QStringLiteral("12.5"));
    si1->offsetInputEditingFinished();
    // Read again after the shift, since fitting the curve may have changed the range. The expected
    // texts go through the same formatter as the fields, so rounding cannot make them differ.
    const QCPRange x = wb()->ui->customPlot->xAxis->range();
    QCOMPARE(wb()->ui->lineEdit_Xaxis_min->text(), AxisRangeText::format(x.lower));
    QCOMPARE(wb()->ui->lineEdit_Xaxis_max->text(), AxisRangeText::format(x.upper));
}

void TestOffsetWindows::fileHeaderEnablesItsRows()
{
    OffsetManagerWindow* w = openManager();
    w->fileCheckBoxes().at(0)->setChecked(true);
    QList<bool> enabled;
    for (OffsetCurveController* row : w->controllers())
        enabled << row->isSelected();
    // The header of a-1.txt reaches its own two rows and leaves Si-2 of the other file alone.
    QCOMPARE(enabled, (QList<bool>{true, true, false}));
    QCOMPARE(manager()->getNumber_of_selectedOffsetCurves(), 2);
    // Collapsing hides the rows and keeps them enabled.
    w->collapseCheckBoxes().at(0)->setChecked(true);
    QVERIFY(w->controllers().at(0)->isHidden() && w->controllers().at(0)->isSelected());
    QVERIFY(!w->controllers().at(2)->isHidden());
    // Unchecking the header works on collapsed rows as well: both are disabled while hidden.
    w->fileCheckBoxes().at(0)->setChecked(false);
    QCOMPARE(manager()->getNumber_of_selectedOffsetCurves(), 0);
}

void TestOffsetWindows::closingDisablesEveryRow()
{
    OffsetManagerWindow* w = openManager();
    w->controllers().at(0)->setSelected(true);
    QVERIFY(curve("Si-1")->getStartLine()->visible());
    w->frame()->close();
    // A deferred delete waits for the event loop, which the test does not return to here, so it is
    // carried out by hand. The registry finds no window afterwards, and w must not be used from
    // here on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!wb()->windows()->open<OffsetManagerWindow>());
    QVERIFY(!curve("Si-1")->isSelected());
    QVERIFY(!curve("Si-1")->getStartLine()->visible());
    QVERIFY(wb()->ui->checkBox_AdvancedLocker->isChecked());
    // A second window starts with every row disabled.
    OffsetManagerWindow* again = openManager();
    for (OffsetCurveController* row : again->controllers())
        QVERIFY(!row->isSelected());
}

void TestOffsetWindows::removedCurvesTakeTheirRows()
{
    OffsetManagerWindow* w = openManager();
    // The comma operator runs the menu slot first and then gives the window it opened as the
    // initial value.
    ShowHideWindow* list =
        (wb()->on_actionFile_Element_List_triggered(), wb()->windows()->open<ShowHideWindow>());
    // The removal goes through the manager and not through a window, so both windows have to learn
    // of it. Si-2 was the only curve of b-2.txt, so the file's header goes along with the row.
    manager()->removeOffsetCurve(QStringLiteral("Si-2"));
    QCOMPARE(w->controllers().size(), 2);
    QCOMPARE(w->fileCheckBoxes().size(), 1);
    QCOMPARE(list->toggleControllers().size(), 2);
    QCOMPARE(list->demarcationControllers().size(), 1);
    manager()->removeAllOffsetCurves();
    QVERIFY(w->controllers().isEmpty() && w->fileCheckBoxes().isEmpty());
    QVERIFY(list->toggleControllers().isEmpty() && list->demarcationControllers().isEmpty());
}

void TestOffsetWindows::dragOfTheRightPartSetsTheOffset()
{
    // A drag needs real pixel positions, so the window gets a fixed size and must be exposed
    // before coordinates are turned into pixels.
    wb()->resize(1200, 800);
    wb()->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb()));
    wb()->setXRange(-50, 400);
    wb()->setY1Range(1e15, 1e19);
    OffsetManagerWindow* w = openManager();
    OffsetCurveController* row = w->controllers().at(0);
    row->setSelected(true);
    row->startInput()->setText(QStringLiteral("150"));
    row->startInputEditingFinished();
    // Enabling the row afresh, now that the curve is split, leaves the right part selected, which
    // is the part that an offset moves.
    row->setSelected(false);
    row->setSelected(true);
    OffsetCurve* si = curve("Si-1");
    QCPGraph* right = si->getCurve_R();
    QVERIFY(right && si->isCurve_R_selected());
    // Sets the state a click on the legend would leave, then lets the workbench react to it, so
    // the drag below takes hold of the right part.
    wb()->legendClickedGraph = right;
    wb()->selectionChanged();
    QVERIFY(wb()->ui->actionCan_be_shifted_on_X->isChecked());

    TessalinePlot* plot = wb()->ui->customPlot;
    const QPoint from(qRound(plot->xAxis->coordToPixel(250)), qRound(plot->yAxis->coordToPixel(1e17)));
    drag(plot, from, from + QPoint(60, 0), 3);
    // Measured between the same rounded pixels the mouse used, so rounding the start point to a
    // pixel adds no error. On the linear x axis, 60 pixels are the same distance wherever they are
    // taken.
    const double dx = plot->xAxis->pixelToCoord(from.x() + 60) - plot->xAxis->pixelToCoord(from.x());
    QVERIFY(qAbs(si->getOffset() - dx) < 1e-9);
    // The curve keeps the full value while the field shows six significant digits, so the text is
    // compared with the number formatted in that way.
    QCOMPARE(row->offsetInput()->text(), QString::number(si->getOffset(), 'g', 6));
    // The left part never moved.
    QCOMPARE(keysOf(si->getCurve()), (QVector<double>{0, 100}));
    QVERIFY(qAbs(keysOf(si->getCurve_R()).value(0) - (200 + dx)) < 1e-9);
}

void TestOffsetWindows::elementListHeadersInOrder()
{
    wb()->on_actionFile_Element_List_triggered();
    ShowHideWindow* list = wb()->windows()->open<ShowHideWindow>();
    QVERIFY(list && list->isShown());
    QStringList headers;
    for (DemarcationController* h : list->demarcationControllers())
        headers << h->fileCheckBox()->text();
    QCOMPARE(headers, (QStringList{"a-1.txt", "b-2.txt"}));
    QCOMPARE(rowTexts(list->toggleControllers()),
             (QStringList{"Si-1|Si-all", "B-1|B-all", "Si-2|Si-all"}));
    // Every curve is shown, so every row is checked.
    QCOMPARE(rowStates(list->toggleControllers()), (QList<bool>{true, true, true}));
    QCOMPARE(list->frame()->size(), QSize(400, 200));
}

void TestOffsetWindows::fileToggleHidesAndShows()
{
    wb()->on_actionFile_Element_List_triggered();
    ShowHideWindow* list = wb()->windows()->open<ShowHideWindow>();
    DemarcationController* a = list->demarcationControllers().at(0);
    // setChecked() signals nothing unless the state changes. Checking the box first makes sure
    // that unchecking it is a change, whatever state it began in.
    a->fileCheckBox()->setChecked(true);
    a->fileCheckBox()->setChecked(false);
    QCOMPARE(rowStates(list->toggleControllers()), (QList<bool>{false, false, true}));
    QVERIFY(!wb()->findGraph(QStringLiteral("Si-1"))->visible());
    QVERIFY(!wb()->findGraph(QStringLiteral("B-1"))->visible());
    QVERIFY(wb()->findGraph(QStringLiteral("Si-2"))->visible());
    a->fileCheckBox()->setChecked(true);
    QCOMPARE(rowStates(list->toggleControllers()), (QList<bool>{true, true, true}));
    QVERIFY(wb()->findGraph(QStringLiteral("B-1"))->visible());
    // Collapsing only folds the rows away.
    a->collapseCheckBox()->setChecked(true);
    QVERIFY(list->toggleControllers().at(0)->isHidden());
    QVERIFY(wb()->findGraph(QStringLiteral("Si-1"))->visible());
    // Unchecking one row of a fully checked file leaves its header checked;
    // checking the last unchecked row checks it again.
    list->toggleControllers().at(1)->setSelected(false);
    QVERIFY(a->fileCheckBox()->isChecked());
    // Clears both rows through the header, so that they can be checked one by one: after the first
    // the header must stay off, after the second it must come on.
    a->fileCheckBox()->setChecked(false);
    list->toggleControllers().at(0)->setSelected(true);
    QVERIFY(!a->fileCheckBox()->isChecked());
    list->toggleControllers().at(1)->setSelected(true);
    QVERIFY(a->fileCheckBox()->isChecked());
}

void TestOffsetWindows::allToggleOfOneElement()
{
    wb()->on_actionFile_Element_List_triggered();
    ShowHideWindow* list = wb()->windows()->open<ShowHideWindow>();
    // Rows 0 and 2 are the Si curves of the two files. Row 1 is a B curve and shows that another
    // element is left alone.
    list->toggleControllers().at(0)->setSelected(false);
    list->toggleControllers().at(2)->setSelected(false);
    // The box belongs to a row of b-2.txt and still shows Si-1 of a-1.txt: it works by element,
    // across files.
    list->toggleControllers().at(2)->sameElementToggle()->setChecked(true);
    QCOMPARE(rowStates(list->toggleControllers()), (QList<bool>{true, true, true}));
    QVERIFY(wb()->findGraph(QStringLiteral("Si-1"))->visible());
    list->toggleControllers().at(2)->sameElementToggle()->setChecked(false);
    QCOMPARE(rowStates(list->toggleControllers()), (QList<bool>{false, true, false}));
    QVERIFY(!wb()->findGraph(QStringLiteral("Si-2"))->visible());
    // The other row's "-all" box is not touched.
    QVERIFY(!list->toggleControllers().at(0)->sameElementToggle()->isChecked());
}

void TestOffsetWindows::hideThroughTheMainWindowUnchecksTheRow()
{
    wb()->on_actionFile_Element_List_triggered();
    ShowHideWindow* list = wb()->windows()->open<ShowHideWindow>();
    // Closing a list hides it and keeps it alive, so its rows go on following the chart and may
    // still be read. The offset manager window, by contrast, is gone after closing.
    list->frame()->close();
    wb()->setCurveHidden_forGraphName(QStringLiteral("B-1"));
    QCOMPARE(rowStates(list->toggleControllers()), (QList<bool>{true, false, true}));
    wb()->setCurveVisible_forGraphName(QStringLiteral("B-1"));
    QCOMPARE(rowStates(list->toggleControllers()), (QList<bool>{true, true, true}));
}

void TestOffsetWindows::splitCurveShownAndHiddenWithBothParts()
{
    OffsetCurve* si = curve("Si-1");
    si->setSelected(true);
    // Splits the curve without any window. The start line is set while the curve is selected, and
    // the selection is dropped before the list is opened.
    si->setStartLinePos(150);
    si->setSelected(false);
    wb()->on_actionFile_Element_List_triggered();
    ShowHideWindow* list = wb()->windows()->open<ShowHideWindow>();
    // A split curve has one row under its first name, with no _L or _R, and that row stands for
    // both parts.
    QCOMPARE(rowTexts(list->toggleControllers()).value(0), QStringLiteral("Si-1|Si-all"));
    list->toggleControllers().at(0)->setSelected(false);
    QVERIFY(!si->getCurve()->visible() && !si->getCurve_R()->visible());
    list->toggleControllers().at(0)->setSelected(true);
    QVERIFY(si->getCurve()->visible() && si->getCurve_R()->visible());
}

void TestOffsetWindows::mirrorListRenamesRows()
{
    wb()->on_actionMirror_Element_List_triggered();
    MirrorWindow* list = wb()->windows()->open<MirrorWindow>();
    QVERIFY(list && list->isShown());
    QCOMPARE(list->frame()->windowTitle(), QStringLiteral("Mirror Element List"));
    QCOMPARE(rowStates(list->toggleControllers()), (QList<bool>{false, false, false}));
    // Checking a row mirrors its curve and renames it on the chart, and both captions of the row
    // follow the new name.
    list->toggleControllers().at(0)->setSelected(true);
    QCOMPARE(rowTexts(list->toggleControllers()).value(0), QStringLiteral("(mirror)Si-1|(mirror)Si-all"));
    QCOMPARE(curveNames(wb()).value(0), QStringLiteral("(mirror)Si-1"));
    // The keys read the same because they are evenly spaced from 0 to 300. What changes is the
    // order of the values: 1e16 goes from key 0 to key 300.
    QCOMPARE(keysOf(wb()->findGraph(QStringLiteral("(mirror)Si-1"))), (QVector<double>{0, 100, 200, 300}));
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("(mirror)Si-1"))),
             (QVector<double>{1e17, 1e18, 1e17, 1e16}));
    // Unchecking brings back the first name and the values in the order they were read.
    list->toggleControllers().at(0)->setSelected(false);
    QCOMPARE(rowTexts(list->toggleControllers()).value(0), QStringLiteral("Si-1|Si-all"));
    QCOMPARE(valuesOf(wb()->findGraph(QStringLiteral("Si-1"))), kWindowValues);
    // The header of a fully mirrored file is checked.
    list->demarcationControllers().at(1)->fileCheckBox()->setChecked(true);
    QCOMPARE(curveNames(wb()).value(2), QStringLiteral("(mirror)Si-2"));
}

void TestOffsetWindows::mirrorListRefusedWhileManagerShown()
{
    openManager();
    wb()->on_actionMirror_Element_List_triggered();
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("Please close Offset Manager before using Mirror Element List"));
    // The request ends with the message: no mirror window is made, not even a hidden one.
    QVERIFY(!wb()->windows()->open<MirrorWindow>());
}

// Expects a window in mode X with Si-1 in its first row. As 150 lies between 100 and 200, the
// curve becomes Si-1_L with keys 0 and 100 and Si-1_R with 200 and 300. The row is left enabled,
// which the callers build on.
OffsetCurveController* TestOffsetWindows::splitSi1(OffsetManagerWindow* w)
{
    OffsetCurveController* row = w->controllers().at(0);
    row->setSelected(true);
    row->startInput()->setText(QStringLiteral("150"));
    row->startInputEditingFinished();
    return row;
}

// The ranges hold all keys, 0 to 300, and all values, 1e16 to 1e18, with a margin for a drag to
// move into.
void TestOffsetWindows::showChart()
{
    QVERIFY(showForClicks(wb()));
    wb()->setXRange(-50, 400);
    wb()->setY1Range(1e15, 1e19);
}

void TestOffsetWindows::restoredChartKeepsItsOffsetCurves()
{
    OffsetManagerWindow* w = openManager();
    ShowHideWindow* list =
        (wb()->on_actionFile_Element_List_triggered(), wb()->windows()->open<ShowHideWindow>());
    OffsetCurveController* row = splitSi1(w);
    // A rework window keeps the chart aside in the working space; a file
    // opened meanwhile goes again when the window closes and restores it.
    wb()->saveCurves(wb()->getDummyPath() + QStringLiteral("undo_temp.txt"));
    openProfile(*m_env, wb(), QStringLiteral("c.txt"), {QStringLiteral("As")}, kWindowKeys, {kWindowValues});
    // Noted while the curve exists, since after the restore there is no offset curve left to ask
    // for the name of its line.
    const QString asLine = curve("As-3")->getStartLineName();
    QCOMPARE(w->controllers().size(), 4);
    wb()->get_undoData_from_dummyFile(QStringLiteral("undo_temp.txt"));

    QCOMPARE(curveNames(wb()), (QStringList{"Si-1_L", "B-1", "Si-2", "Si-1_R"}));
    QCOMPARE(manager()->getNumber_of_offsetCurves(), 3);
    QVERIFY(!wb()->findGraph(asLine));
    // Restoring replaces the graphs, so each offset curve must point to one that is on the chart
    // now. On failure the message names the curve concerned.
    for (OffsetCurve* c : manager()->getAll_offsetCurves())
        QVERIFY2(c->getCurve() && wb()->getAllCurves().contains(c->getCurve()), qPrintable(c->getCurveName()));
    OffsetCurve* si = curve("Si-1");
    QCOMPARE(si->getCurve(), wb()->findGraph(QStringLiteral("Si-1_L")));
    QCOMPARE(si->getCurve_R(), wb()->findGraph(QStringLiteral("Si-1_R")));
    // The rows are those of the chart: the enabled one selects its moving part again.
    QCOMPARE(w->controllers().size(), 3);
    QCOMPARE(w->fileCheckBoxes().size(), 2);
    QCOMPARE(rowTexts(list->toggleControllers()), (QStringList{"Si-1|Si-all", "B-1|B-all", "Si-2|Si-all"}));
    // The row taken before the restore is still the same object and still enabled, so an open
    // manager window need not be reopened.
    QVERIFY(row->isSelected() && si->isCurve_R_selected());
    // And the row goes on working on the restored parts.
    row->offsetInput()->setText(QStringLiteral("10"));
    row->offsetInputEditingFinished();
    // The right part starts again from 200 and 300 and moves by 10. The names checked next show
    // that no second split took place.
    QCOMPARE(keysOf(wb()->findGraph(QStringLiteral("Si-1_R"))), (QVector<double>{210, 310}));
    QCOMPARE(curveNames(wb()), (QStringList{"Si-1_L", "B-1", "Si-2", "Si-1_R"}));
}

void TestOffsetWindows::splitKeepsTheCurvesColours()
{
    // The attributes are noted before the split, because afterwards the curve is drawn by two
    // graphs and both are measured against the undivided one.
    const QColor si = curve("Si-1")->getCurve()->pen().color();
    const QColor b = curve("B-1")->getCurve()->pen().color();
    const QColor highlight = wb()->curveAttributes()->highlightColor(curve("Si-1")->getCurve());
    const int shape = wb()->curveAttributes()->markerShape(curve("Si-1")->getCurve());
    OffsetManagerWindow* w = openManager();
    splitSi1(w);
    QCPGraph* left = wb()->findGraph(QStringLiteral("Si-1_L"));
    QCPGraph* right = wb()->findGraph(QStringLiteral("Si-1_R"));
    QVERIFY(left && right);
    // The right part is drawn, listed and saved in its curve's colours.
    QCOMPARE(left->pen().color(), si);
    QCOMPARE(right->pen().color(), si);
    QCOMPARE(wb()->curveAttributes()->color(right), si);
    QCOMPARE(wb()->curveAttributes()->highlightColor(right), highlight);
    QCOMPARE(wb()->curveAttributes()->markerShape(right), shape);
    QVERIFY(!wb()->curveAttributes()->isProtected(right));
    QCOMPARE(wb()->findGraph(QStringLiteral("B-1"))->pen().color(), b);
    // So a chart rebuilt from the working space draws it so again.
    wb()->saveCurves(wb()->getDummyPath() + QStringLiteral("undo_temp.txt"));
    wb()->get_undoData_from_dummyFile(QStringLiteral("undo_temp.txt"));
    // Comparing two QColor objects also compares how the colour is stored, which may differ after
    // a trip through a file. rgba() compares the channels alone.
    QCOMPARE(wb()->findGraph(QStringLiteral("Si-1_R"))->pen().color().rgba(), si.rgba());
    QCOMPARE(wb()->findGraph(QStringLiteral("Si-1_L"))->pen().color().rgba(), si.rgba());
    QCOMPARE(wb()->findGraph(QStringLiteral("B-1"))->pen().color().rgba(), b.rgba());
}

void TestOffsetWindows::removalThroughTheMainWindowTakesThePartner_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("rows");
    // Deleting either half has to give the same result as deleting the whole curve, so both rows
    // expect the same two curves to be left.
    QTest::newRow("the left part, Delete") << "Si-1_L" << QStringList{"B-1", "Si-2"} << 2;
    QTest::newRow("the right part, Delete") << "Si-1_R" << QStringList{"B-1", "Si-2"} << 2;
    // An empty name selects the Remove All action in place of a single curve.
    QTest::newRow("Remove All") << QString() << QStringList{} << 0;
}

void TestOffsetWindows::removalThroughTheMainWindowTakesThePartner()
{
    QFETCH(QString, selected);
    QFETCH(QStringList, left);
    QFETCH(int, rows);
    OffsetManagerWindow* w = openManager();
    splitSi1(w);
    // Kept as text, because the offset curve that knows the name is gone when the line is looked
    // for at the end.
    const QString startLine = curve("Si-1")->getStartLineName();
    QVERIFY(wb()->findGraph(startLine));
    // Enabling the row selected a part of Si-1. That is cleared so that Delete starts from the one
    // graph chosen below and the partner has to go by itself.
    wb()->deSelectAll();
    if (selected.isEmpty()) {
        wb()->on_actionRemove_ALL_triggered();
    } else {
        selectWhole(wb()->findGraph(selected));
        wb()->on_Key_Delete_pressed();
    }
    QCOMPARE(curveNames(wb()), left);
    QVERIFY(!wb()->findGraph(startLine));
    // The offset curve must vanish together with its graphs, line and row; otherwise the name
    // would still be found in the manager.
    QVERIFY(!curve("Si-1"));
    QCOMPARE(w->controllers().size(), rows);
    QCOMPARE(manager()->getNumber_of_offsetCurves(), rows);
}

void TestOffsetWindows::windowsStepBelowFileDialogs_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("offset manager") << "manager" << false;
    QTest::newRow("file element list") << "file list" << false;
    QTest::newRow("mirror element list") << "mirror list" << false;
    // Closing hides this frame without deleting it, so the pointer stays usable for the checks.
    QTest::newRow("hidden file element list") << "file list" << true;
}

void TestOffsetWindows::windowsStepBelowFileDialogs()
{
    QFETCH(QString, window);
    QFETCH(bool, hidden);
    QWidget* frame = nullptr;
    if (window == QLatin1String("manager")) {
        frame = openManager()->frame();
    } else if (window == QLatin1String("file list")) {
        wb()->on_actionFile_Element_List_triggered();
        frame = wb()->windows()->open<ShowHideWindow>()->frame();
    } else {
        wb()->on_actionMirror_Element_List_triggered();
        frame = wb()->windows()->open<MirrorWindow>()->frame();
    }
    if (hidden)
        frame->close();
    QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    // The main window's file dialogs come with "Opening" and "Closing".
    emit wb()->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    // The flags and the visibility are noted between the two signals, because "Closing" turns them
    // back.
    const Qt::WindowFlags during = frame->windowFlags();
    // Qt hides a widget whose window flags change, so it has to be shown again each time. That is
    // why visibility is checked both during and after the dialog.
    const bool shownDuring = frame->isVisible();
    emit wb()->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    if (hidden) {
        // A hidden list is left alone.
        QVERIFY(during & Qt::WindowStaysOnTopHint);
        QVERIFY(!frame->isVisible());
        return;
    }
    QVERIFY((during & Qt::WindowStaysOnBottomHint) && !(during & Qt::WindowStaysOnTopHint));
    QVERIFY(shownDuring);
    QVERIFY((frame->windowFlags() & Qt::WindowStaysOnTopHint) &&
            !(frame->windowFlags() & Qt::WindowStaysOnBottomHint));
    QVERIFY(frame->isVisible());
}

void TestOffsetWindows::dragOnTheYAxisSetsTheMultiplier()
{
    showChart();
    OffsetManagerWindow* w = openManager();
    OffsetCurveController* row = w->controllers().at(0);
    row->setSelected(true);
    w->yCheckBox()->setChecked(true);
    // Mode Y swaps the editable fields: the multiplier opens and the offset is locked.
    QVERIFY(row->multiplierInput()->isEnabled() && !row->offsetInput()->isEnabled());
    OffsetCurve* si = curve("Si-1");
    // With the start line at 0 the curve is not split, so the whole curve is selected and moves,
    // not a right part.
    QVERIFY(si->isCurve_selected());
    wb()->legendClickedGraph = si->getCurve();
    wb()->selectionChanged();
    QVERIFY(wb()->ui->actionCan_be_shifted_on_Y->isChecked());

    TessalinePlot* plot = wb()->ui->customPlot;
    // The point (200, 1e18) is the peak of the curve, so the drag begins on one of its data
    // points.
    const QPoint from(qRound(plot->xAxis->coordToPixel(200)), qRound(plot->yAxis->coordToPixel(1e18)));
    // Pixel rows count downwards, so subtracting 50 drags up and the factor comes out above 1.
    drag(plot, from, from - QPoint(0, 50), 3);
    // The factor the drag moved the curve by on the log axis.
    const double factor = plot->yAxis->pixelToCoord(from.y() - 50) / plot->yAxis->pixelToCoord(from.y());
    QVERIFY2(qAbs(si->getMultiplier() / factor - 1) < 1e-9, qPrintable(QString::number(si->getMultiplier())));
    QCOMPARE(row->multiplierInput()->text(), QString::number(si->getMultiplier(), 'g', 6));
    // Keys stay; every value carries the factor of the untouched copy.
    QCOMPARE(keysOf(si->getCurve()), kWindowKeys);
    // The error is taken relative to the expected value: near 1e16 an absolute limit of 1e-9 would
    // be finer than a double can resolve.
    QVERIFY(qAbs(valuesOf(si->getCurve()).value(0) / (1e16 * si->getMultiplier()) - 1) < 1e-9);
}

void TestOffsetWindows::dragOfTheStartLineMovesIt()
{
    showChart();
    OffsetManagerWindow* w = openManager();
    OffsetCurveController* row = splitSi1(w);
    OffsetCurve* si = curve("Si-1");
    QCPGraph* line = si->getStartLine();
    QVERIFY(line && line->visible());
    // Enabling the row left a part of the curve selected. The line has to be the one selected
    // graph, or the drag could move the part and change the offset.
    wb()->deSelectAll();
    selectWhole(line);
    wb()->legendClickedGraph = line;
    wb()->selectionChanged();

    TessalinePlot* plot = wb()->ui->customPlot;
    const QPoint from(qRound(plot->xAxis->coordToPixel(150)), qRound(plot->yAxis->coordToPixel(1e17)));
    drag(plot, from, from + QPoint(40, 0), 4);
    // Where the line lands depends on the width of the plot, so the new position is read from the
    // line itself and the other values are compared with it.
    const double moved = keysOf(si->getStartLine()).value(0);
    QVERIFY2(moved > 150, qPrintable(QString::number(moved)));
    // The start line is where it was dragged to, and the curve split there.
    QCOMPARE(si->getStartLinePos(), moved);
    QCOMPARE(row->startInput()->text(), QString::number(moved, 'g', 6));
    // The line is moved and not replaced by a new graph, so pointers to it stay good through a
    // drag.
    QCOMPARE(si->getStartLine(), line);
    // In a narrow plot the drag can carry the line past key 200, which then joins the left part.
    // The x range is 450 wide: on an axis of 900 pixels, 40 pixels are 20 units and the line ends
    // near 170, while on 300 pixels they are 60 units and it ends near 210.
    const QVector<double> leftKeys = moved > 200 ? QVector<double>{0, 100, 200} : QVector<double>{0, 100};
    QCOMPARE(keysOf(si->getCurve()), leftKeys);
    // Moving the line changes where the curve is cut but shifts neither part, so the offset stays
    // exactly 0.
    QCOMPARE(si->getOffset(), 0.0);
}

QTEST_MAIN(TestOffsetWindows)
#include "tst_offsetwindows.moc"

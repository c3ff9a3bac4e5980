// The analysis window frame: the boundary row and its two lines, the colour
// row, the stacking around the main window's file dialogs, and the curve
// boxes of the windows that measure several curves.
#include <QTest>

#include <QCheckBox>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/curveinfolabelwindow.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "chart/xaxisunit.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/dosestatisticswindow.h"
#include "statistics/rangeanalysiswindow.h"
#include "statistics/tabdoseanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

class TestAnalyzeWindow : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void boundaryDefaults_data();
    void boundaryDefaults();
    void sentinelsWhileUnchecked();
    void typedBoundariesAreDepths_data();
    void typedBoundariesAreDepths();
    void samePositionRedrawsNothing();
    void draggedLinesWriteTheirInputs_data();
    void draggedLinesWriteTheirInputs();
    void colourRow();
    void stackingAroundFileDialogs();
    void tabWindowHidesItself();
    void checkBoxRows_data();
    void checkBoxRows();
    void allBoxAndPartition();
    void namesAndRanges();
    void ampersandInACurveName();
    void closedWindowsLeaveNoLine();
};

namespace {

QList<QCPGraph*> curvesNamed(VorlixWorkbench* wb, const QStringList& names)
{
    QList<QCPGraph*> curves;
    for (const QString& name : names)
        curves.append(addCurve(wb, name, {10, 20, 30}, {1e18, 2e18, 3e18}, QColor(0, 128, 0)));
    return curves;
}

// A window of the frame with its rows in place, as the range and dose
// windows build it.
CurveInfoLabelWindow* frameWindow(VorlixWorkbench* wb, const QList<QCPGraph*>& curves)
{
    auto* window = new CurveInfoLabelWindow(wb->analysisHost(), curves,
                                            QStringLiteral("Data Analysis Window"),
                                            AnalyzeWindow::NotForgotten);
    window->createUI();
    window->showFrame();
    return window;
}

// The depth of a boundary line; not a number unless both its points stand there.
double linePosition(QCPGraph* line)
{
    const auto data = line->data();
    if (data->size() != 2 || data->constBegin()->key != (data->constBegin() + 1)->key)
        return qQNaN();
    return data->constBegin()->key;
}

int unremovableLineCount(VorlixWorkbench* wb)
{
    int count = 0;
    for (QCPGraph* graph : wb->plotGraphs())
        count += wb->isUnRemovableReferenceLine(graph) ? 1 : 0;
    return count;
}

} // namespace

void TestAnalyzeWindow::boundaryDefaults_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("nm") << "nm" << 1000.0 << "300" << "700";
    QTest::newRow("um") << "um" << 1.0 << "0.3" << "0.7";
}

void TestAnalyzeWindow::boundaryDefaults()
{
    QFETCH(QString, unit);
    QFETCH(double, upper);
    QFETCH(QString, left);
    QFETCH(QString, right);
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addImplantProfile(wb);
    wb->getXAxisUnit()->setUnit(unit);
    wb->getCustomPlot()->xAxis->setRange(0, upper);
    CurveInfoLabelWindow* window = frameWindow(wb, {curve});
    QVERIFY(window->leftBoundary_input->text().isEmpty());
    QVERIFY(!window->leftBoundary_input->isEnabled());

    window->showBounudaries_checkBox->setChecked(true);
    QCOMPARE(window->leftBoundary_input->text(), left);
    QCOMPARE(window->rightBoundary_input->text(), right);
    QVERIFY(window->leftBoundary_input->isEnabled());
    QVERIFY(window->leftBoundaryLine && window->rightBoundaryLine);
    QCOMPARE(linePosition(window->leftBoundaryLine), left.toDouble());
    QCOMPARE(linePosition(window->rightBoundaryLine), right.toDouble());
    QVERIFY(wb->isUnRemovableReferenceLine(window->leftBoundaryLine));
    QCOMPARE(window->getLeftBoundaryPos(), left.toDouble());
    QCOMPARE(window->getRightBoudaryPos(), right.toDouble());
    window->frame()->close();
}

void TestAnalyzeWindow::sentinelsWhileUnchecked()
{
    VorlixWorkbench* wb = m_wb->window;
    CurveInfoLabelWindow* window = frameWindow(wb, {addImplantProfile(wb)});
    QCOMPARE(window->getLeftBoundaryPos(), -1e20);
    QCOMPARE(window->getRightBoudaryPos(), 1e20);
    window->showBounudaries_checkBox->setChecked(true);
    window->leftBoundary_input->setText(QStringLiteral("10"));
    emit window->leftBoundary_input->editingFinished();
    QPointer<QCPGraph> left = window->leftBoundaryLine;
    QPointer<QCPGraph> right = window->rightBoundaryLine;

    // Unchecked: the lines stay on the chart, hidden, and the positions read
    // as the whole range whatever the inputs hold.
    window->showBounudaries_checkBox->setChecked(false);
    QCOMPARE(window->getLeftBoundaryPos(), -1e20);
    QCOMPARE(window->getRightBoudaryPos(), 1e20);
    QVERIFY(left && wb->findGraph(left.data()) && !left->visible() && !right->visible());
    QCOMPARE(window->leftBoundary_input->text(), QStringLiteral("10"));
    QVERIFY(!window->leftBoundary_input->isEnabled());

    // Checked again: the same lines where they were.
    window->showBounudaries_checkBox->setChecked(true);
    QCOMPARE(window->leftBoundaryLine.data(), left.data());
    QCOMPARE(window->rightBoundaryLine.data(), right.data());
    QVERIFY(left->visible() && right->visible());
    QCOMPARE(window->getLeftBoundaryPos(), 10.0);
    QCOMPARE(window->getRightBoudaryPos(), 700.0);
    window->frame()->close();
}

void TestAnalyzeWindow::typedBoundariesAreDepths_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("position");
    // -1 and -2 are no position codes in a typed field: before the mend the
    // line went to the centre or the mouse while the field kept "-1".
    QTest::newRow("-1") << "-1" << -1.0;
    QTest::newRow("-2") << "-2" << -2.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("12.3456789") << "12.3456789" << 12.3456789;
}

void TestAnalyzeWindow::typedBoundariesAreDepths()
{
    QFETCH(QString, typed);
    QFETCH(double, position);
    VorlixWorkbench* wb = m_wb->window;
    wb->interaction()->mouseXPos = 640;
    CurveInfoLabelWindow* window = frameWindow(wb, {addImplantProfile(wb)});
    window->showBounudaries_checkBox->setChecked(true);
    window->leftBoundary_input->setText(typed);
    emit window->leftBoundary_input->editingFinished();
    QCOMPARE(linePosition(window->leftBoundaryLine), position);
    QCOMPARE(window->getLeftBoundaryPos(), position);
    QCOMPARE(window->leftBoundary_input->text(), QString::number(position, 'g', 6));
    window->frame()->close();
}

void TestAnalyzeWindow::samePositionRedrawsNothing()
{
    VorlixWorkbench* wb = m_wb->window;
    CurveInfoLabelWindow* window = frameWindow(wb, {addImplantProfile(wb)});
    window->showBounudaries_checkBox->setChecked(true);
    QPointer<QCPGraph> left = window->leftBoundaryLine;
    window->setLeftBoundary(300);
    QCOMPARE(window->leftBoundaryLine.data(), left.data());
    window->setLeftBoundary(301);
    QVERIFY(left.isNull());
    QCOMPARE(linePosition(window->leftBoundaryLine), 301.0);
    QCOMPARE(unremovableLineCount(wb), 2);
    window->frame()->close();
}

void TestAnalyzeWindow::draggedLinesWriteTheirInputs_data()
{
    QTest::addColumn<bool>("leftSelected");
    QTest::addColumn<bool>("rightSelected");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("left") << true << false << "325" << "700";
    QTest::newRow("both") << true << true << "325" << "725";
    QTest::newRow("right") << false << true << "300" << "725";
    QTest::newRow("neither") << false << false << "300" << "700";
}

// The chart's drag handlers move a selected line and then call the
// window's entry point; here the line is moved as a drag step moves it.
void TestAnalyzeWindow::draggedLinesWriteTheirInputs()
{
    QFETCH(bool, leftSelected);
    QFETCH(bool, rightSelected);
    QFETCH(QString, left);
    QFETCH(QString, right);
    VorlixWorkbench* wb = m_wb->window;
    CurveInfoLabelWindow* window = frameWindow(wb, {addImplantProfile(wb)});
    window->showBounudaries_checkBox->setChecked(true);
    for (QCPGraph* line : {window->leftBoundaryLine.data(), window->rightBoundaryLine.data()}) {
        const bool selected = line == window->leftBoundaryLine ? leftSelected : rightSelected;
        if (selected)
            line->setSelection(QCPDataSelection(line->data()->dataRange()));
        for (auto it = line->data()->begin(); it != line->data()->end(); ++it)
            it->key += 25;
    }
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(window->leftBoundary_input->text(), left);
    QCOMPARE(window->rightBoundary_input->text(), right);

    // Nothing is written while the boundaries are not shown.
    window->leftBoundary_input->setText(QStringLiteral("1"));
    window->showBounudaries_checkBox->setChecked(false);
    window->renewBoundariesInput_byMouseDragging();
    QCOMPARE(window->leftBoundary_input->text(), QStringLiteral("1"));
    window->frame()->close();
}

void TestAnalyzeWindow::colourRow()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addImplantProfile(wb, QStringLiteral("B-1"), 1, QColor(0, 0, 255));
    CurveInfoLabelWindow* window = frameWindow(wb, {curve});
    QVERIFY(window->useCurveColor_checkBox->isChecked());
    QVERIFY(!window->useCustomColor_button->isEnabled());
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));
    window->useCurveColor_checkBox->setChecked(false);
    QVERIFY(window->useCustomColor_button->isEnabled());

    // A cancelled dialog keeps the colour; an invalid colour is never shown.
    m_wb->prompter->answerColor(QColor());
    window->useCustomColor_button->click();
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));
    QCOMPARE(m_wb->prompter->callsOf(QStringLiteral("color")).size(), 1);
    window->setColorPreview_widgetColor(QColor());
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));
    m_wb->prompter->answerColor(QColor(200, 10, 10));
    window->useCustomColor_button->click();
    QCOMPARE(window->getPreviewColor(), QColor(200, 10, 10));
    window->useCurveColor_checkBox->setChecked(true);
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));
    QCOMPARE(window->fontSize_input->text(), QStringLiteral("10"));
    window->frame()->close();
}

void TestAnalyzeWindow::stackingAroundFileDialogs()
{
    VorlixWorkbench* wb = m_wb->window;
    QPointer<RangeAnalysisWindow> window =
        new RangeAnalysisWindow(wb->analysisHost(), {addImplantProfile(wb)});
    window->showFrame();
    emit wb->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnBottomHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
    QVERIFY(window->isVisible());
    emit wb->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnBottomHint));
    QVERIFY(window->isVisible());
    // Only the two exact texts change the flags.
    const Qt::WindowFlags flags = window->windowFlags();
    window->changeWindowStaysOnTopFlag(QStringLiteral("opening"));
    QCOMPARE(window->windowFlags(), flags);
    window->frame()->close();
}

void TestAnalyzeWindow::tabWindowHidesItself()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    wb->on_actionDose_Analysis_2_triggered();
    TabDoseAnalysisWindow* tabs = wb->windows()->open<TabDoseAnalysisWindow>();
    QVERIFY(tabs && tabs->isVisible());
    const Qt::WindowFlags doseFlags = wb->windows()->open<DoseAnalysisWindow>()->windowFlags();
    emit wb->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    QVERIFY(!tabs->isVisible());
    // The tabs are cut from the notice: only their window reacts.
    QCOMPARE(wb->windows()->open<DoseAnalysisWindow>()->windowFlags(), doseFlags);
    emit wb->workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    QVERIFY(tabs->isVisible());
    QCOMPARE(wb->windows()->open<DoseAnalysisWindow>()->windowFlags(), doseFlags);
    m_wb->prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(tabs);
}

void TestAnalyzeWindow::checkBoxRows_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<QList<int>>("rowSizes");
    QTest::addColumn<bool>("allShown");
    QTest::newRow("four") << 4 << QList<int>{3, 2} << true;
    QTest::newRow("three") << 3 << QList<int>{3, 1} << true;
    QTest::newRow("one") << 1 << QList<int>{2} << false;
}

void TestAnalyzeWindow::checkBoxRows()
{
    QFETCH(int, curves);
    QFETCH(QList<int>, rowSizes);
    QFETCH(bool, allShown);
    VorlixWorkbench* wb = m_wb->window;
    const QStringList names{"A-1", "B-1", "C-1", "D-1"};
    CurveInfoLabelWindow* window = frameWindow(wb, curvesNamed(wb, names.mid(0, curves)));
    auto* boxes = qobject_cast<QVBoxLayout*>(window->mainLayout->itemAt(1)->layout());
    QVERIFY(boxes);
    QList<int> sizes;
    for (int r = 0; r < boxes->count(); ++r)
        sizes.append(boxes->itemAt(r)->layout()->count());
    QCOMPARE(sizes, rowSizes);
    QLayout* lastRow = boxes->itemAt(boxes->count() - 1)->layout();
    QCOMPARE(lastRow->itemAt(lastRow->count() - 1)->widget(), static_cast<QWidget*>(window->checkAll_checkBox));
    QCOMPARE(window->checkAll_checkBox->isVisible(), allShown);
    QCOMPARE(window->getCheckedCurves_curveInfoList().size(), curves);
    window->frame()->close();
}

void TestAnalyzeWindow::allBoxAndPartition()
{
    VorlixWorkbench* wb = m_wb->window;
    CurveInfoLabelWindow* window = frameWindow(wb, curvesNamed(wb, {"A-1", "B-1", "C-1", "D-1"}));
    const QList<CurveInfo*> all = window->getCurveInfoList();
    window->checkAll_checkBox->setChecked(false);
    QVERIFY(window->getCheckedCurves_curveInfoList().isEmpty());
    QCOMPARE(window->getUnCheckedCurves_curveInfoList(), all);
    window->getCheckBoxList_curveInfoList().at(2)->setChecked(true);
    window->getCheckBoxList_curveInfoList().at(0)->setChecked(true);
    QVERIFY(!window->checkAll_checkBox->isChecked());
    QCOMPARE(window->getCheckedCurves_curveInfoList(), (QList<CurveInfo*>{all.at(0), all.at(2)}));
    QCOMPARE(window->getUnCheckedCurves_curveInfoList(), (QList<CurveInfo*>{all.at(1), all.at(3)}));
    window->frame()->close();
}

void TestAnalyzeWindow::namesAndRanges()
{
    VorlixWorkbench* wb = m_wb->window;
    CurveInfoLabelWindow* five = frameWindow(wb, curvesNamed(wb, {"A", "B", "C", "D", "E"}));
    QCOMPARE(five->curveNames_labelString(), QStringLiteral("Curves: A, B, C..."));
    QCOMPARE(five->getBoundaryRangeString(12.346, 100), QStringLiteral("(12.35nm ~ 100.00nm)"));
    five->frame()->close();
    CurveInfoLabelWindow* two = frameWindow(wb, curvesNamed(wb, {"F", "G"}));
    QCOMPARE(two->curveNames_labelString(), QStringLiteral("Curves: F, G"));
    two->frame()->close();
}

void TestAnalyzeWindow::ampersandInACurveName()
{
    VorlixWorkbench* wb = m_wb->window;
    CurveInfoLabelWindow* window = frameWindow(wb, curvesNamed(wb, {"Al&Ga-1"}));
    // Shown as it stands, not as a mnemonic.
    QCOMPARE(window->getCheckBoxList_curveInfoList().at(0)->text(), QStringLiteral("Al&&Ga-1"));
    QCOMPARE(window->curveNames_labelString(), QStringLiteral("Curves: Al&Ga-1"));
    window->frame()->close();
}

// Before the mend the lines stayed on the chart, hidden, and went into the
// next project that saved every graph.
void TestAnalyzeWindow::closedWindowsLeaveNoLine()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addImplantProfile(wb);
    auto* range = new RangeAnalysisWindow(wb->analysisHost(), {curve});
    range->showFrame();
    wb->on_actionDose_Analysis_2_triggered();
    DoseAnalysisWindow* dose = wb->windows()->open<DoseAnalysisWindow>();
    dose->showBounudaries_checkBox->setChecked(true);
    // Two range lines, two dose boundary lines and the background line.
    QCOMPARE(unremovableLineCount(wb), 5);

    closeAndDelete(range->frame());
    QCOMPARE(unremovableLineCount(wb), 3);
    m_wb->prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(wb->windows()->open<TabDoseAnalysisWindow>()->frame());
    QCOMPARE(unremovableLineCount(wb), 0);
    QCOMPARE(wb->plotGraphs(), QList<QCPGraph*>{curve});

    const QString path = m_env->filePath(QStringLiteral("after.json"));
    wb->dataSave_toJson(path, wb->plotGraphs(), false);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonArray curves = QJsonDocument::fromJson(file.readAll()).object().value("curveList").toArray();
    QCOMPARE(curves.size(), 1);
    QCOMPARE(curves.at(0).toObject().value("type").toString(), QStringLiteral("curve"));
}

QTEST_MAIN(TestAnalyzeWindow)
#include "tst_analyzewindow.moc"

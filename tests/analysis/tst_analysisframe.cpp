// The analysis window frame on a bare chart (FakeAnalysisHost): the boundary
// row and its two lines, the colour row, the stacking around the main
// window's file dialogs, and the curve boxes of the windows that measure
// several curves.
#include <QTest>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "analysis/curveinfolabelwindow.h"
#include "chart/xaxisunit.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "numerics/curveinfo.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "statistics/rangeanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/fakeanalysishost.h"

// Each test drives the widgets as a user would, then compares what the inputs, the chart lines and
// the position getters say, since these three have to agree. A test closes its frame at its end,
// while the host that the window works on still exists.
class TestAnalysisFrame : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls init() before every test function and every data row, and cleanup() after
    // each, even a failed one. So curves, boundary lines and scripted dialog answers never carry
    // over.
    void init() { m_host = std::make_unique<FakeAnalysisHost>(cCustomer); }
    void cleanup() { m_host.reset(); }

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
    void checkBoxRows_data();
    void checkBoxRows();
    void allBoxAndPartition();
    void namesAndRanges();
    void ampersandInACurveName();

private:
    std::unique_ptr<FakeAnalysisHost> m_host;
};

namespace {

// A selected curve B-1 with keys 10, 20, ..., 50 and the values 1e18,
// 2e18, ..., 5e18 on the fake's profile axes.
QCPGraph* implantProfile(FakeAnalysisHost* host)
{
    QCPGraph* curve = host->addCurve(QStringLiteral("B-1"), {10, 20, 30, 40, 50},
                                     {1e18, 2e18, 3e18, 4e18, 5e18}, QColor(0, 0, 255));
    selectWhole(curve);
    return curve;
}

// The curves differ in name only, which is enough for tests of boxes and name lists.
QList<QCPGraph*> curvesNamed(FakeAnalysisHost* host, const QStringList& names)
{
    QList<QCPGraph*> curves;
    for (const QString& name : names)
        curves.append(host->addCurve(name, {10, 20, 30}, {1e18, 2e18, 3e18}, QColor(0, 128, 0)));
    return curves;
}

// A window of the frame with its rows in place, as the range and dose
// windows build it.
CurveInfoLabelWindow* frameWindow(AnalysisHost* host, const QList<QCPGraph*>& curves)
{
    // The window is not deleted here; the caller closes its frame.
    auto* window = new CurveInfoLabelWindow(host, curves, QStringLiteral("Data Analysis Window"),
                                            AnalyzeWindow::NotForgotten);
    window->createUI();
    window->showFrame();
    return window;
}

// The depth of a boundary line; not a number unless both its points stand there.
double linePosition(QCPGraph* line)
{
    // A boundary is a vertical line, so its two points must share one key exactly. Not a number
    // matches none of the finite depths the tests expect, so a malformed line fails the
    // comparison.
    const auto data = line->data();
    if (data->size() != 2 || data->constBegin()->key != (data->constBegin() + 1)->key)
        return qQNaN();
    return data->constBegin()->key;
}

int unremovableLineCount(FakeAnalysisHost* host)
{
    // Counts over the whole chart and not over the window's two pointers, so a replaced line that
    // was left behind would show up as one too many.
    int count = 0;
    for (QCPGraph* graph : host->inChartOrder())
        count += host->lineSet()->isUnRemovable(graph) ? 1 : 0;
    return count;
}

} // namespace

void TestAnalysisFrame::boundaryDefaults_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The defaults lie at 30 and 70 per cent of the x axis: an axis from 0 to 1000 gives 300 and
    // 700, one from 0 to 1 gives 0.3 and 0.7.
    QTest::newRow("nm") << "nm" << 1000.0 << "300" << "700";
    QTest::newRow("um") << "um" << 1.0 << "0.3" << "0.7";
}

void TestAnalysisFrame::boundaryDefaults()
{
    QFETCH(QString, unit);
    QFETCH(double, upper);
    QFETCH(QString, left);
    QFETCH(QString, right);
    FakeAnalysisHost* wb = m_host.get();
    QCPGraph* curve = implantProfile(wb);
    wb->depthUnit()->setUnit(unit);
    // The range has to be set before the box is checked, because the defaults are taken from the
    // axis.
    wb->plot()->xAxis->setRange(0, upper);
    CurveInfoLabelWindow* window = frameWindow(wb, {curve});
    // Showing the window writes no defaults; the inputs stay empty and disabled until the box is
    // checked.
    QVERIFY(window->leftBoundary_input->text().isEmpty());
    QVERIFY(!window->leftBoundary_input->isEnabled());

    window->showBounudaries_checkBox->setChecked(true);
    QCOMPARE(window->leftBoundary_input->text(), left);
    QCOMPARE(window->rightBoundary_input->text(), right);
    QVERIFY(window->leftBoundary_input->isEnabled());
    QVERIFY(window->leftBoundaryLine && window->rightBoundaryLine);
    QCOMPARE(linePosition(window->leftBoundaryLine), left.toDouble());
    QCOMPARE(linePosition(window->rightBoundaryLine), right.toDouble());
    QVERIFY(wb->lineSet()->isUnRemovable(window->leftBoundaryLine));
    QCOMPARE(window->getLeftBoundaryPos(), left.toDouble());
    QCOMPARE(window->getRightBoudaryPos(), right.toDouble());
    window->frame()->close();
}

void TestAnalysisFrame::sentinelsWhileUnchecked()
{
    FakeAnalysisHost* wb = m_host.get();
    CurveInfoLabelWindow* window = frameWindow(wb, {implantProfile(wb)});
    // With the boundaries off, the getters give limits far beyond the curve's depths, so that a
    // range test against them takes in the whole curve.
    QCOMPARE(window->getLeftBoundaryPos(), -1e20);
    QCOMPARE(window->getRightBoudaryPos(), 1e20);
    window->showBounudaries_checkBox->setChecked(true);
    window->leftBoundary_input->setText(QStringLiteral("10"));
    // setText() does not raise editingFinished, so the test raises it by hand, as Return or a lost
    // focus would.
    emit window->leftBoundary_input->editingFinished();
    // Taken after the edit, because moving a boundary replaces its line and an earlier pointer
    // would be null by now.
    QPointer<QCPGraph> left = window->leftBoundaryLine;
    QPointer<QCPGraph> right = window->rightBoundaryLine;

    // Unchecked: the lines stay on the chart, hidden, and the positions read
    // as the whole range whatever the inputs hold.
    window->showBounudaries_checkBox->setChecked(false);
    QCOMPARE(window->getLeftBoundaryPos(), -1e20);
    QCOMPARE(window->getRightBoudaryPos(), 1e20);
    // The live pointer alone would not prove that the line is still on the chart, hence the
    // lookup; the order of the tests also keeps a null line from being dereferenced.
    QVERIFY(left && wb->find(left.data()) && !left->visible() && !right->visible());
    QCOMPARE(window->leftBoundary_input->text(), QStringLiteral("10"));
    QVERIFY(!window->leftBoundary_input->isEnabled());

    // Checked again: the same lines where they were.
    window->showBounudaries_checkBox->setChecked(true);
    QCOMPARE(window->leftBoundaryLine.data(), left.data());
    QCOMPARE(window->rightBoundaryLine.data(), right.data());
    QVERIFY(left->visible() && right->visible());
    QCOMPARE(window->getLeftBoundaryPos(), 10.0);
    // The right boundary was never typed, so it comes back at its default.
    QCOMPARE(window->getRightBoudaryPos(), 700.0);
    window->frame()->close();
}

void TestAnalysisFrame::typedBoundariesAreDepths_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("position");
    // -1 and -2 are no position codes in a typed field: before the mend the
    // line went to the centre or the mouse while the field kept "-1".
    QTest::newRow("-1") << "-1" << -1.0;
    QTest::newRow("-2") << "-2" << -2.0;
    // Text that cannot be read as a number counts as 0, and the input is rewritten to match the
    // line.
    QTest::newRow("no number") << "abc" << 0.0;
    // The line and the getter keep the full value, while the input shows six significant digits:
    // 12.3457.
    QTest::newRow("12.3456789") << "12.3456789" << 12.3456789;
}

void TestAnalysisFrame::typedBoundariesAreDepths()
{
    QFETCH(QString, typed);
    QFETCH(double, position);
    FakeAnalysisHost* wb = m_host.get();
    // A mouse position unlike any expected depth, so that a line sent to the mouse would be
    // noticed.
    wb->interaction().mouseXPos = 640;
    CurveInfoLabelWindow* window = frameWindow(wb, {implantProfile(wb)});
    window->showBounudaries_checkBox->setChecked(true);
    window->leftBoundary_input->setText(typed);
    emit window->leftBoundary_input->editingFinished();
    QCOMPARE(linePosition(window->leftBoundaryLine), position);
    QCOMPARE(window->getLeftBoundaryPos(), position);
    QCOMPARE(window->leftBoundary_input->text(), QString::number(position, 'g', 6));
    window->frame()->close();
}

void TestAnalysisFrame::samePositionRedrawsNothing()
{
    FakeAnalysisHost* wb = m_host.get();
    CurveInfoLabelWindow* window = frameWindow(wb, {implantProfile(wb)});
    window->showBounudaries_checkBox->setChecked(true);
    QPointer<QCPGraph> left = window->leftBoundaryLine;
    // 300 is already the default position, so the very same line object must survive the call.
    window->setLeftBoundary(300);
    QCOMPARE(window->leftBoundaryLine.data(), left.data());
    window->setLeftBoundary(301);
    // A real move deletes the old line and draws another, which the weak pointer shows by turning
    // null.
    QVERIFY(left.isNull());
    QCOMPARE(linePosition(window->leftBoundaryLine), 301.0);
    // Still two, so the new line took the place of the old one and was not added beside it.
    QCOMPARE(unremovableLineCount(wb), 2);
    window->frame()->close();
}

void TestAnalysisFrame::draggedLinesWriteTheirInputs_data()
{
    QTest::addColumn<bool>("leftSelected");
    QTest::addColumn<bool>("rightSelected");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The boundaries start at 300 and 700 and the drag adds 25, so a selected line's input reads
    // 325 or 725 and the other keeps its default.
    QTest::newRow("left") << true << false << "325" << "700";
    QTest::newRow("both") << true << true << "325" << "725";
    QTest::newRow("right") << false << true << "300" << "725";
    QTest::newRow("neither") << false << false << "300" << "700";
}

// The chart's drag handlers move a selected line and then call the
// window's entry point; here the line is moved as a drag step moves it.
void TestAnalysisFrame::draggedLinesWriteTheirInputs()
{
    QFETCH(bool, leftSelected);
    QFETCH(bool, rightSelected);
    QFETCH(QString, left);
    QFETCH(QString, right);
    FakeAnalysisHost* wb = m_host.get();
    CurveInfoLabelWindow* window = frameWindow(wb, {implantProfile(wb)});
    window->showBounudaries_checkBox->setChecked(true);
    for (QCPGraph* line : {window->leftBoundaryLine.data(), window->rightBoundaryLine.data()}) {
        const bool selected = line == window->leftBoundaryLine ? leftSelected : rightSelected;
        // The selection spans all of the line's points, so the line counts as selected.
        if (selected)
            line->setSelection(QCPDataSelection(line->data()->dataRange()));
        // Both lines are moved whether selected or not. An input that keeps its old text therefore
        // shows that the selection decides, not the line's position. Shifting all keys by the same
        // amount keeps the data sorted.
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

void TestAnalysisFrame::colourRow()
{
    FakeAnalysisHost* wb = m_host.get();
    QCPGraph* curve = implantProfile(wb);
    CurveInfoLabelWindow* window = frameWindow(wb, {curve});
    // The curve's own colour is the starting choice, so the preview is the curve's blue and the
    // custom button is off.
    QVERIFY(window->useCurveColor_checkBox->isChecked());
    QVERIFY(!window->useCustomColor_button->isEnabled());
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));
    window->useCurveColor_checkBox->setChecked(false);
    QVERIFY(window->useCustomColor_button->isEnabled());

    // A cancelled dialog keeps the colour; an invalid colour is never shown.
    m_host->prompter.answerColor(QColor());
    window->useCustomColor_button->click();
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));
    // One call proves that the dialog was really asked, so the unchanged colour comes from the
    // cancel and not from a dead button.
    QCOMPARE(m_host->prompter.callsOf(QStringLiteral("color")).size(), 1);
    window->setColorPreview_widgetColor(QColor());
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));
    m_host->prompter.answerColor(QColor(200, 10, 10));
    window->useCustomColor_button->click();
    QCOMPARE(window->getPreviewColor(), QColor(200, 10, 10));
    // Going back to the curve's colour overrides the custom one just chosen.
    window->useCurveColor_checkBox->setChecked(true);
    QCOMPARE(window->getPreviewColor(), QColor(0, 0, 255));
    QCOMPARE(window->fontSize_input->text(), QStringLiteral("10"));
    window->frame()->close();
}

void TestAnalysisFrame::stackingAroundFileDialogs()
{
    FakeAnalysisHost* wb = m_host.get();
    QPointer<RangeAnalysisWindow> window =
        new RangeAnalysisWindow(wb, {implantProfile(wb)});
    window->showFrame();
    emit wb->dialogNotices()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnBottomHint);
    // The two stacking hints contradict each other, so setting one has to clear the other.
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnTopHint));
    // Qt hides a widget when its window flags are changed, so the window must show itself again
    // after each switch.
    QVERIFY(window->isVisible());
    emit wb->dialogNotices()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowStaysOnBottomHint));
    QVERIFY(window->isVisible());
    // Only the two exact texts change the flags.
    const Qt::WindowFlags flags = window->windowFlags();
    window->changeWindowStaysOnTopFlag(QStringLiteral("opening"));
    QCOMPARE(window->windowFlags(), flags);
    window->frame()->close();
}

void TestAnalysisFrame::checkBoxRows_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<QList<int>>("rowSizes");
    QTest::addColumn<bool>("allShown");
    // A row holds three boxes, and the box for all curves takes the place after the last curve.
    // Four curves make five boxes, in rows of 3 and 2; three curves make 3 and 1. With one curve
    // that box is there but hidden.
    QTest::newRow("four") << 4 << QList<int>{3, 2} << true;
    QTest::newRow("three") << 3 << QList<int>{3, 1} << true;
    QTest::newRow("one") << 1 << QList<int>{2} << false;
}

void TestAnalysisFrame::checkBoxRows()
{
    QFETCH(int, curves);
    QFETCH(QList<int>, rowSizes);
    QFETCH(bool, allShown);
    FakeAnalysisHost* wb = m_host.get();
    const QStringList names{"A-1", "B-1", "C-1", "D-1"};
    CurveInfoLabelWindow* window = frameWindow(wb, curvesNamed(wb, names.mid(0, curves)));
    // The rows of boxes are the second item of the main layout. Should that order change, the cast
    // gives null and the check below stops the test before it is used.
    auto* boxes = qobject_cast<QVBoxLayout*>(window->mainLayout->itemAt(1)->layout());
    QVERIFY(boxes);
    QList<int> sizes;
    // A layout counts hidden widgets too, which is why a single curve still gives a row of 2.
    for (int r = 0; r < boxes->count(); ++r)
        sizes.append(boxes->itemAt(r)->layout()->count());
    QCOMPARE(sizes, rowSizes);
    QLayout* lastRow = boxes->itemAt(boxes->count() - 1)->layout();
    // The cast gives both sides the same type, which QCOMPARE needs for pointers.
    QCOMPARE(lastRow->itemAt(lastRow->count() - 1)->widget(), static_cast<QWidget*>(window->checkAll_checkBox));
    QCOMPARE(window->checkAll_checkBox->isVisible(), allShown);
    // Every curve starts checked, also when the box for all of them is hidden.
    QCOMPARE(window->getCheckedCurves_curveInfoList().size(), curves);
    window->frame()->close();
}

void TestAnalysisFrame::allBoxAndPartition()
{
    FakeAnalysisHost* wb = m_host.get();
    CurveInfoLabelWindow* window = frameWindow(wb, curvesNamed(wb, {"A-1", "B-1", "C-1", "D-1"}));
    // The entries are compared by pointer, so the expected lists are built from this one.
    const QList<CurveInfo*> all = window->getCurveInfoList();
    window->checkAll_checkBox->setChecked(false);
    QVERIFY(window->getCheckedCurves_curveInfoList().isEmpty());
    QCOMPARE(window->getUnCheckedCurves_curveInfoList(), all);
    // Checked in reverse order, 2 before 0, while the expected list runs 0, 2: the result follows
    // the order of the curves and not that of the clicks.
    window->getCheckBoxList_curveInfoList().at(2)->setChecked(true);
    window->getCheckBoxList_curveInfoList().at(0)->setChecked(true);
    // Two of four are checked, which is not enough to set the box for all.
    QVERIFY(!window->checkAll_checkBox->isChecked());
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(window->getCheckedCurves_curveInfoList(), (QList<CurveInfo*>{all.at(0), all.at(2)}));
    QCOMPARE(window->getUnCheckedCurves_curveInfoList(), (QList<CurveInfo*>{all.at(1), all.at(3)}));
    window->frame()->close();
}

void TestAnalysisFrame::namesAndRanges()
{
    FakeAnalysisHost* wb = m_host.get();
    CurveInfoLabelWindow* five = frameWindow(wb, curvesNamed(wb, {"A", "B", "C", "D", "E"}));
    // Only the first three names are listed and dots stand for the rest; the two curves below are
    // listed in full without dots.
    QCOMPARE(five->curveNames_labelString(), QStringLiteral("Curves: A, B, C..."));
    // Both ends get two decimals, so 12.346 is rounded to 12.35 and 100 is padded to 100.00.
    QCOMPARE(five->getBoundaryRangeString(12.346, 100), QStringLiteral("(12.35nm ~ 100.00nm)"));
    five->frame()->close();
    CurveInfoLabelWindow* two = frameWindow(wb, curvesNamed(wb, {"F", "G"}));
    QCOMPARE(two->curveNames_labelString(), QStringLiteral("Curves: F, G"));
    two->frame()->close();
}

void TestAnalysisFrame::ampersandInACurveName()
{
    FakeAnalysisHost* wb = m_host.get();
    CurveInfoLabelWindow* window = frameWindow(wb, curvesNamed(wb, {"Al&Ga-1"}));
    // Shown as it stands, not as a mnemonic.
    QCOMPARE(window->getCheckBoxList_curveInfoList().at(0)->text(), QStringLiteral("Al&&Ga-1"));
    // The doubling is for the box text only; the list of names keeps the single ampersand.
    QCOMPARE(window->curveNames_labelString(), QStringLiteral("Curves: Al&Ga-1"));
    window->frame()->close();
}

// Before the mend the lines stayed on the chart, hidden, and went into the
// next project that saved every graph.

QTEST_MAIN(TestAnalysisFrame)
#include "tst_analysisframe.moc"

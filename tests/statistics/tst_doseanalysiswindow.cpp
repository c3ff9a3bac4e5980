// The dose window: its live result, the statistics tab it feeds, the live
// dose table on the chart (and where a project puts it back), the dose
// labels, the smoothed copies, and the replace mode of a reopened window.
#include <QTest>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "chart/curveattributestore.h"
#include "chart/themecolors.h"
#include "labels/arrowlabel.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/dosestatisticswindow.h"
#include "statistics/rpwidget.h"
#include "statistics/sdosewidget.h"
#include "statistics/tabdoseanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// QVariant must know the enum before a data table can hold it: the addColumn<UserCharacter> and
// QFETCH(UserCharacter, ...) calls below rest on this line, which has to stand outside any
// namespace.
Q_DECLARE_METATYPE(UserCharacter)

class TestDoseAnalysisWindow : public WorkbenchTest
{
    Q_OBJECT
private slots:
    // Qt Test pairs slots by name. A slot ending in _data is not run as a test; it fills the
    // table, and the slot without the suffix then runs once for each row. Renaming one of a pair
    // without the other breaks the link.
    void resultText_data();
    void resultText();
    void draggedLeftLineWritesLB_data();
    void draggedLeftLineWritesLB();
    void nothingChecked();
    void addToStatisticsOnceAndTwice();
    void appendAndDisappendTheLiveLabel();
    void addOrReplaceTheLiveLabel();
    void projectKeepsTheSavedLiveLabelWhereItWas();
    void liveLabelStaysAfterSaveRemoveAllAndOpen();
    void doseLabels();
    void backgroundLine();
    void smoothedCopiesFollowEachPass();
    void everyCurveGetsItsOwnSmoothedCopy();
    void cachedSmoothingGivesTheSameResults();
    void reopenedFromADoseLabel();
    void closingAsksFirst();
    void windowKeepsItsSizeAndPlaceOverTicks_data();
    void windowKeepsItsSizeAndPlaceOverTicks();
};

namespace {

// Goes through the menu action, as a user would, and then asks the registry for the window that
// came of it. Where the action can fail to open one, check the pointer before use.
DoseAnalysisWindow* openDose(VorlixWorkbench* wb)
{
    wb->on_actionDose_Analysis_2_triggered();
    return wb->windows()->open<DoseAnalysisWindow>();
}

// Shows the boundary lines and types both ends. setText() alone does not emit editingFinished, so
// the signal is sent by hand, as if the user had left the field. The left end is applied first, so
// the window passes through a state with the new left and the old right end.
void setLines(DoseAnalysisWindow* window, const QString& left, const QString& right)
{
    window->showBounudaries_checkBox->setChecked(true);
    window->leftBoundary_input->setText(left);
    emit window->leftBoundary_input->editingFinished();
    window->rightBoundary_input->setText(right);
    emit window->rightBoundary_input->editingFinished();
}

// The Yes has to be queued before the frame is closed, because closing asks its question at once.
// The frame belongs to the tab window, so the dose and statistics tabs go together.
void closeDoseSet(VorlixWorkbench* wb, ScriptedPrompter* prompter)
{
    prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(wb->windows()->open<TabDoseAnalysisWindow>()->frame());
}

// Names come back in the order of the plot's graphs, so callers can compare the whole list and not
// just its length.
QStringList graphNamesStartingWith(VorlixWorkbench* wb, const QString& prefix)
{
    QStringList names;
    for (QCPGraph* graph : wb->plotGraphs())
        if (graph->name().startsWith(prefix))
            names.append(graph->name());
    return names;
}

// How far the label's right edge stands from the axis rectangle's right edge,
// and its top below the rectangle's top as a fraction of the height.
QPointF topRightGaps(VorlixWorkbench* wb, Label* label)
{
    // Only the axis rectangle counts, not the whole plot widget. The anchors are in the same
    // widget pixels, so both can be subtracted directly, but they are up to date only on a chart
    // that has been laid out.
    const QRect rect = wb->getCustomPlot()->axisRect()->rect();
    // The start values lie far outside any chart, so the first anchor replaces them. A label
    // without items keeps them and yields huge gaps, which standsTopRight() turns down.
    double right = -1e9, top = 1e9;
    for (QCPAbstractItem* item : label->items())
        for (QCPItemAnchor* anchor : item->anchors()) {
            right = std::max(right, anchor->pixelPosition().x());
            top = std::min(top, anchor->pixelPosition().y());
        }
    // QRect::right() is left + width - 1, hence the + 1 to reach the true edge. The x gap is in
    // pixels, the y gap a fraction of the height: a top 20 px down in a rectangle 800 px high
    // gives 0.025.
    return {rect.right() + 1 - right, (top - rect.top()) / rect.height()};
}

// Accepts a right edge less than 2 px from the rectangle's edge and a top between 2 and 3 % of the
// height below its top. The fraction lets the check hold for any window size.
bool standsTopRight(VorlixWorkbench* wb, Label* label)
{
    const QPointF gaps = topRightGaps(wb, label);
    return std::abs(gaps.x()) < 2 && std::abs(gaps.y() - 0.025) < 0.005;
}

// The profile has samples at 10, 20, 30, 40 and 50 nm with values 1e18 to 5e18. The trapezoid
// means of its four intervals are 1.5, 2.5, 3.5 and 4.5e18, together 12e18; times 10 nm = 1e-6 cm
// this gives 1.20e+13.
const QString b1Result = QStringLiteral("B-1 Dose: 1.20e+13 [atoms/cm2] (10.00nm ~ 50.00nm)");

} // namespace

void TestDoseAnalysisWindow::resultText_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("cpAndRp");
    QTest::addColumn<QString>("text");
    QTest::newRow("lines at 10 and 50") << "10" << "50" << false << b1Result;
    // The order of the two fields must not matter: the window sorts the ends, so the text still
    // prints the lower depth first and the dose stays positive.
    QTest::newRow("lines swapped") << "50" << "10" << false << b1Result;
    // The interval ending at the left line counts.
    QTest::newRow("lines at 20 and 40")
        << "20" << "40" << false << "B-1 Dose: 7.50e+12 [atoms/cm2] (20.00nm ~ 40.00nm)";
    // For the 20 to 40 row above, the intervals 10-20, 20-30 and 30-40 count: (1.5 + 2.5 + 3.5)e18
    // * 1e-6 cm = 7.50e+12. Here Cp and Rp are put between the dose and the range, on the same
    // line.
    QTest::newRow("with Cp and Rp at 70 %")
        << "10" << "50" << true
        << "B-1 Dose: 1.20e+13 [atoms/cm2] Cp: 3.80e+18 [atoms/cm3] Rp: 40.00 nm (10.00nm ~ 50.00nm)";
    QTest::newRow("Cp and Rp swapped") << "50" << "10" << true
                                       << "B-1 Dose: 1.20e+13 [atoms/cm2] Cp: 3.80e+18 [atoms/cm3] Rp: 40.00 nm "
                                          "(10.00nm ~ 50.00nm)";
}

void TestDoseAnalysisWindow::resultText()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, cpAndRp);
    QFETCH(QString, text);
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    DoseAnalysisWindow* window = openDose(wb);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Dose Analysis Window"));
    QCOMPARE(wb->windows()->open<TabDoseAnalysisWindow>()->tabWidget()->tabText(0),
             QStringLiteral("Dose Label"));
    QCOMPARE(wb->windows()->open<TabDoseAnalysisWindow>()->tabWidget()->tabText(1),
             QStringLiteral("Dose Statistics"));
    // Without shown boundaries the whole curve counts.
    QCOMPARE(window->resultLabel->text(), b1Result);

    SDoseWidget* inputs = window->getDoseWidget();
    // The percentage is set in every row, also where Cp and Rp stay off; those rows show that it
    // leaves the plain dose text alone.
    inputs->percentage_spinBox->setValue(70);
    inputs->cp_checkBox->setChecked(cpAndRp);
    inputs->rp_checkBox->setChecked(cpAndRp);
    setLines(window, left, right);
    QCOMPARE(window->resultLabel->text(), text);
    if (cpAndRp) {
        // The Rp points are marked on the curve.
        RpWidget* row = inputs->rpWidget(QStringLiteral("B-1"));
        QVERIFY(row->leftTracer()->visible() && row->rightTracer()->visible());
        // The tracer rests on the sample at 40 nm, whose value is 4e18. The Rp in the text and
        // both values in the read-out come from this one point.
        QCOMPARE(row->leftTracer()->graphKey(), 40.0);
        QCOMPARE(row->getReadOut(), QStringLiteral("(rpL: 4.00e+18, rpR: 4.00e+18)"));
    }
    closeDoseSet(wb, m_wb->prompter);
}

void TestDoseAnalysisWindow::draggedLeftLineWritesLB_data()
{
    QTest::addColumn<UserCharacter>("edition");
    QTest::newRow("delivered edition") << cCustomer;
    QTest::newRow("engineer edition") << cEngineer;
}

// The left boundary line clicked and dragged through the chart's own mouse
// handlers: "LB:" and the live result follow it, the right line stays.
void TestDoseAnalysisWindow::draggedLeftLineWritesLB()
{
    QFETCH(UserCharacter, edition);
    // The edition is fixed when a workbench is made, so each row builds its own instead of using
    // the shared one.
    TestWorkbench workbench(edition);
    VorlixWorkbench* wb = workbench.window;
    // The clicks are worked out in pixels, which needs a shown window with its final layout.
    QVERIFY(showForClicks(wb));
    QCPGraph* curve = addImplantProfile(wb);
    QCustomPlot* plot = wb->getCustomPlot();
    DoseAnalysisWindow* window = openDose(wb);
    window->showBounudaries_checkBox->setChecked(true);
    // Ticking the box has put the lines on the chart; they need a drawn position before a click
    // can hit them.
    plot->replot();
    QCOMPARE(window->leftBoundary_input->text(), QStringLiteral("300"));

    // Turns a depth into a pixel at the height 1e17. The curve's lowest value is 1e18, so the
    // pointer runs below the curve and can pick up the line alone, even when the drag ends among
    // the samples.
    const auto at = [plot](double x) {
        return QPoint(qRound(plot->xAxis->coordToPixel(x)), qRound(plot->yAxis->coordToPixel(1e17)));
    };
    const QPoint onLine = at(300);
    clickAt(plot, onLine);
    QVERIFY(window->leftBoundaryLine->selected());
    QVERIFY(!window->rightBoundaryLine->selected() && !curve->selected());

    // One step at a time, as the mouse reports it.
    const QVector<QPoint> path{onLine, at(250), at(120), at(30)};
    dragThrough(plot, path);
    // The drag moves the line by the distance between two whole pixels, so the end is not exactly
    // 30. Adding the same pixel distance to the starting 300 gives the key to expect, with the
    // rounding of both points in it.
    const double moved = 300 + plot->xAxis->pixelToCoord(path.last().x()) - plot->xAxis->pixelToCoord(onLine.x());
    // Makes sure the line ended inside the profile, between the first and the last sample;
    // otherwise the live result would not depend on the left line in a telling way.
    QVERIFY(moved > 10 && moved < 50);
    QCOMPARE(window->leftBoundaryLine->data()->constBegin()->key, moved);
    QCOMPARE(window->leftBoundary_input->text(), QString::number(moved, 'g', 6));
    QCOMPARE(window->rightBoundary_input->text(), QStringLiteral("700"));
    // The curve's own keys are unchanged: the drag took the boundary line along and not the data
    // beneath it.
    QCOMPARE(keysOf(curve), (QVector<double>{10, 20, 30, 40, 50}));
    // The live result is the one of the range "LB:" now shows.
    const QString live = window->resultLabel->text();
    // The text rounds to two decimals while "LB:" shows up to six significant digits, so the same
    // key is formatted in two ways here. The right end is still its starting 700.
    QVERIFY(live.contains(QStringLiteral("(%1nm ~ 700.00nm)").arg(moved, 0, 'f', 2)));
    // Leaving the field reads the rounded text back in. The result must be the same as during the
    // drag, or it would jump as soon as the user clicked elsewhere.
    emit window->leftBoundary_input->editingFinished();
    QCOMPARE(window->resultLabel->text(), live);
    closeDoseSet(wb, workbench.prompter);
}

void TestDoseAnalysisWindow::nothingChecked()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    DoseAnalysisWindow* window = openDose(wb);
    // One curve: the curve's own box, no "[All]".
    window->getCheckBoxList_curveInfoList().at(0)->setChecked(false);
    QCOMPARE(window->resultLabel->text(), QStringLiteral("Dose Analysis Result"));
    // With nothing checked the label holds its placeholder, not a result, and the placeholder must
    // not end up in the statistics list.
    window->addToStatisticsButton_pressed();
    QVERIFY(wb->windows()->open<DoseStatisticsWindow>()->getDoseResultsList().isEmpty());
    window->addLabelButton->click();
    QCOMPARE(m_wb->prompter->lastMessage().text,
             QStringLiteral("Please check at least one curve before adding label :)"));
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    // The warning comes in place of the label, not along with one.
    QCOMPARE(wb->getLabelManager()->getLabelCount(), 0);
    closeDoseSet(wb, m_wb->prompter);
}

void TestDoseAnalysisWindow::addToStatisticsOnceAndTwice()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    // The last argument multiplies the profile's values, so the doses are two and three times that
    // of B-1: 2.40e+13 and 3.60e+13.
    addImplantProfile(wb, QStringLiteral("B-2"), 2);
    addImplantProfile(wb, QStringLiteral("B-3"), 3);
    DoseAnalysisWindow* window = openDose(wb);
    setLines(window, QStringLiteral("10"), QStringLiteral("50"));
    DoseStatisticsWindow* statistics = wb->windows()->open<DoseStatisticsWindow>();

    window->addToStatistics_button->click();
    QCOMPARE(statistics->getDoseResultsList(),
             (QStringList{b1Result, "B-2 Dose: 2.40e+13 [atoms/cm2] (10.00nm ~ 50.00nm)",
                          "B-3 Dose: 3.60e+13 [atoms/cm2] (10.00nm ~ 50.00nm)"}));
    // The notice stands in the middle of the three result lines.
    QCOMPARE(window->resultLabel->text(), QStringLiteral("\nResults Added >>>\n"));
    // Nothing was computed since the first press and the label holds the notice, so this press
    // must leave the list at three entries.
    window->addToStatistics_button->click();
    QCOMPARE(statistics->getDoseResultsList().size(), 3);

    // Once recomputed, the results may go again.
    window->getCheckBoxList_curveInfoList().at(1)->setChecked(false);
    window->getCheckBoxList_curveInfoList().at(2)->setChecked(false);
    window->addToStatistics_button->click();
    // Three entries plus the one curve still checked make four. Its line is already in the list,
    // since the boundaries did not change: equal lines are not filtered out, only a press without
    // a new result is held back.
    QCOMPARE(statistics->getDoseResultsList().size(), 4);
    // One result line needs no padding, so the notice has no line breaks around it. The label
    // keeps the height of the results it stands in for.
    QCOMPARE(window->resultLabel->text(), QStringLiteral("Results Added >>>"));
    closeDoseSet(wb, m_wb->prompter);
}

void TestDoseAnalysisWindow::appendAndDisappendTheLiveLabel()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    DoseAnalysisWindow* window = openDose(wb);
    setLines(window, QStringLiteral("10"), QStringLiteral("50"));
    // Without a live label there is nothing to take from.
    window->disappendRealTimeTextLabel_button->click();
    QCOMPARE(wb->getLabelManager()->getLabelCount(), 0);

    window->appendRealTimeTextLabel_button->click();
    // The live label is found by its fixed id, not through the window. That is what lets a later
    // window or an opened project take it up again.
    auto* label = qobject_cast<TextLabel*>(wb->getLabelManager()->getLabel_byId(QStringLiteral("realTimeDoseLabel")));
    QVERIFY(label);
    QCOMPARE(label->getLabelType(), QStringLiteral("editableTextLabel"));
    QVERIFY(!label->isSelectable());
    QCOMPARE(label->getColor(), QColor(160, 160, 164));
    // 2 is QCPItemPosition::ptAxisRectRatio: the coordinates are fractions of the axis rectangle,
    // so the table keeps its place when the axes are zoomed or moved.
    QCOMPARE(label->getPositionType(), 2);
    // The columns start at characters 0, 8, 25, 35 and 47. The unit line reaches the dose column
    // with 10 + 37 characters, the row with 8 for the name, 13 for the depth range and 26 spaces
    // for the empty Rp and Cp.
    const QString header = QStringLiteral("Name    Depth            Rp        Cp          Dose");
    const QString units = QStringLiteral("        nm") + QString(37, ' ') + QStringLiteral("[atoms/cm2]");
    const QString row = QStringLiteral("B-1     10.00 ~ 50.00") + QString(26, ' ') + QStringLiteral("1.20e+13");
    QCOMPARE(label->getEditableText(), header + "\n" + units + "\n" + row);

    // A second press adds the rows alone.
    setLines(window, QStringLiteral("20"), QStringLiteral("40"));
    window->appendRealTimeTextLabel_button->click();
    const QString row2 = QStringLiteral("B-1     20.00 ~ 40.00") + QString(26, ' ') + QStringLiteral("7.50e+12");
    QCOMPARE(label->getEditableText(), header + "\n" + units + "\n" + row + "\n" + row2);
    QCOMPARE(wb->getLabelManager()->getLabelCount(), 1);

    // Takes off the row added last and leaves the heading lines and the earlier row as they were.
    window->disappendRealTimeTextLabel_button->click();
    QCOMPARE(label->getEditableText(), header + "\n" + units + "\n" + row);
    // The label outlives its window, and a later window finds it by its id.
    closeDoseSet(wb, m_wb->prompter);
    QCOMPARE(wb->getLabelManager()->getLabel_byId(QStringLiteral("realTimeDoseLabel")), label);
    // The text still has three lines: names, units and one row. Three presses in the new window
    // empty it, yet the label itself stays on the chart, as the count of one shows.
    DoseAnalysisWindow* later = openDose(wb);
    later->disappendRealTimeTextLabel_button->click();
    later->disappendRealTimeTextLabel_button->click();
    later->disappendRealTimeTextLabel_button->click();
    QCOMPARE(label->getEditableText(), QString());
    QCOMPARE(wb->getLabelManager()->getLabelCount(), 1);
    closeDoseSet(wb, m_wb->prompter);
}

void TestDoseAnalysisWindow::addOrReplaceTheLiveLabel()
{
    // Hidden in the delivered edition; the other editions show it.
    {
        VorlixWorkbench* wb = m_wb->window;
        addImplantProfile(wb);
        DoseAnalysisWindow* window = openDose(wb);
        QVERIFY(!window->addRealTimeTextLabel_button->isVisible());
        QVERIFY(!(window->resultLabel->textInteractionFlags() & Qt::TextSelectableByMouse));
        closeDoseSet(wb, m_wb->prompter);
    }
    // A second workbench is needed for the other edition. It has its own prompter, so the answer
    // to its closing question must be queued there and not on m_wb->prompter.
    TestWorkbench engineer(cEngineer);
    VorlixWorkbench* wb = engineer.window;
    addImplantProfile(wb);
    DoseAnalysisWindow* window = openDose(wb);
    QVERIFY(window->addRealTimeTextLabel_button->isVisible());
    QVERIFY(window->resultLabel->textInteractionFlags() & Qt::TextSelectableByMouse);
    setLines(window, QStringLiteral("10"), QStringLiteral("50"));
    window->addRealTimeTextLabel_button->click();
    auto* label = qobject_cast<TextLabel*>(wb->getLabelManager()->getLabel_byId(QStringLiteral("realTimeDoseLabel")));
    QVERIFY(label);
    // The expected text comes from the window's own conversion of the result line. This checks
    // that the button writes that table into the label; the column layout itself is spelled out in
    // appendAndDisappendTheLiveLabel().
    const QString table = window->getDoseResultTableString(window->resultLabel->text(), true);
    QCOMPARE(label->getEditableText(), table);
    QVERIFY(!label->isSelectable());
    // The same table again: the text stays, the label is greyed and placed.
    label->setColor(Qt::red);
    // Moves the label to the lower left, so that the check on getXPos() can only pass if the
    // second press places it again.
    label->setCoords(0.1, 0.9);
    window->addRealTimeTextLabel_button->click();
    QCOMPARE(label->getEditableText(), table);
    QCOMPARE(label->getColor(), QColor(160, 160, 164));
    QVERIFY(label->getXPos() != 0.1);
    engineer.prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(wb->windows()->open<TabDoseAnalysisWindow>()->frame());
}

void TestDoseAnalysisWindow::projectKeepsTheSavedLiveLabelWhereItWas()
{
    VorlixWorkbench* wb = m_wb->window;
    // The placement measures the label on a laid-out chart.
    wb->resize(1200, 800);
    wb->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb));
    QCPGraph* curve = addImplantProfile(wb);
    // The new curve has to be drawn before the label is placed, since its position is measured
    // from the laid-out chart.
    wb->getCustomPlot()->replot();
    DoseAnalysisWindow* window = openDose(wb);
    setLines(window, QStringLiteral("10"), QStringLiteral("50"));
    window->appendRealTimeTextLabel_button->click();
    TextLabel* label = window->getRealTimeTextLabel();
    QVERIFY(standsTopRight(wb, label));
    closeDoseSet(wb, m_wb->prompter);
    // Saved somewhere else on the chart, it opens where it was saved.
    label->setCoords(0.1, 0.9);
    const QString withLabel = m_env->filePath(QStringLiteral("dose.json"));
    wb->dataSave_toJson(withLabel, {curve}, false);
    // The second file must be written after the label is gone. Both files then hold the same curve
    // and differ in the live label alone.
    wb->getLabelManager()->deleteLabel(label);
    const QString withoutLabel = m_env->filePath(QStringLiteral("plain.json"));
    wb->dataSave_toJson(withoutLabel, {curve}, false);

    // A fresh workbench has no live label yet, so the first project's label is the only one that
    // can decide the position.
    TestWorkbench other;
    other->resize(1200, 800);
    other->show();
    QVERIFY(QTest::qWaitForWindowExposed(other.window));
    QVERIFY(other->openJsonFile(withLabel));
    auto* loaded = qobject_cast<TextLabel*>(other->getLabelManager()->getLabel_byId(QStringLiteral("realTimeDoseLabel")));
    QVERIFY(loaded);
    // The kind of position has to survive the file too: 0.1 and 0.9 read as plot coordinates would
    // be a depth and a concentration instead of fractions.
    QCOMPARE(loaded->getPositionType(), int(QCPItemPosition::ptAxisRectRatio));
    for (QCPAbstractItem* item : loaded->items())
        for (QCPItemPosition* position : item->positions())
            QCOMPARE(position->coords(), QPointF(0.1, 0.9));

    // A live label already on the chart is put in the top right corner,
    // also when the project brings none.
    QVERIFY(!standsTopRight(other.window, loaded));
    // Opened into the same chart, where the label from the first file still stands at (0.1, 0.9).
    // The pointer stays valid because the label is moved, not made anew.
    QVERIFY(other->openJsonFile(withoutLabel));
    QVERIFY(standsTopRight(other.window, loaded));
}

// The analyst's road in a window of a real size: the table appended with
// Cp, the project saved, every curve removed and the project opened again;
// the table stands where it stood, at the top right, clear of the legend.
void TestDoseAnalysisWindow::liveLabelStaysAfterSaveRemoveAllAndOpen()
{
    VorlixWorkbench* wb = m_wb->window;
    wb->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(wb));
    // Lets the maximized size reach the chart before anything is placed; a layout that changed
    // later would spoil the comparison of the two positions.
    QCoreApplication::processEvents();
    wb->openPaths({QStringLiteral(TESSALINE_TEST_DATA "/boron_implant_profile.txt")});
    QCoreApplication::processEvents();
    for (QCPGraph* curve : wb->getAllCurves())
        wb->setCurveSelected(curve, true);
    DoseAnalysisWindow* window = openDose(wb);
    QVERIFY(window);
    // Fills the Cp column as well, so the saved rows carry more than the dose.
    window->getDoseWidget()->cp_checkBox->setChecked(true);
    window->appendRealTimeTextLabel_button->click();
    QCoreApplication::processEvents();
    TextLabel* label = window->getRealTimeTextLabel();
    QVERIFY(label);
    // Kept as text, because the label is looked up anew after the project is opened. The row names
    // the curve B-1-1, five characters; a new name is padded to five in the comparison so the
    // columns still line up.
    const QString table = label->getEditableText();
    wb->getCustomPlot()->replot();
    QVERIFY(standsTopRight(wb, label));
    // Measured after the replot, so that the anchors belong to the picture as drawn. The same is
    // done after loading, which makes the two gaps comparable.
    const QPointF before = topRightGaps(wb, label);
    closeDoseSet(wb, m_wb->prompter);

    const QString path = m_env->filePath(QStringLiteral("boron.tsl"));
    wb->deSelectAll();
    // The file name has to be waiting before the save action runs, because the action asks for it
    // at once.
    m_wb->prompter->answerFile(path);
    wb->on_actionSave_All_tslx_triggered();
    QVERIFY(QFileInfo::exists(path));
    wb->on_actionRemove_ALL_triggered();
    QCoreApplication::processEvents();
    wb->openPaths({path});
    QCoreApplication::processEvents();
    wb->getCustomPlot()->replot();
    auto* loaded = qobject_cast<TextLabel*>(
        wb->getLabelManager()->getLabel_byId(QStringLiteral("realTimeDoseLabel")));
    QVERIFY(loaded);
    // The same rows, under the name the curve has now: no blank line above.
    QCOMPARE(loaded->getEditableText(),
             QString(table).replace("B-1-1", wb->getAllCurves().value(0)->name().leftJustified(5)));
    // The x gap is already in pixels, the y gap is a fraction and is multiplied by the height. A
    // shift of 0.001 in a rectangle 900 px high is 0.9 px and passes; the limit is 1.5 px either
    // way.
    const QPointF after = topRightGaps(wb, loaded);
    const double height = wb->getCustomPlot()->axisRect()->rect().height();
    QVERIFY2(std::abs((after.y() - before.y()) * height) < 1.5 &&
                 std::abs(after.x() - before.x()) < 1.5,
             qPrintable(QStringLiteral("moved by %1, %2 px")
                            .arg(after.x() - before.x())
                            .arg((after.y() - before.y()) * height)));
}

void TestDoseAnalysisWindow::doseLabels()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb, QStringLiteral("B-1"), 1, QColor(0, 0, 255));
    DoseAnalysisWindow* window = openDose(wb);
    // The ends are entered the wrong way round on purpose: the label must print 10 to 50 all the
    // same.
    setLines(window, QStringLiteral("50"), QStringLiteral("10"));
    window->addArrow_checkBox->setChecked(true);
    window->fontSize_input->setText(QStringLiteral("12"));
    window->addLabelButton->click();
    QList<CurveInfoLabel*> labels;
    int arrows = 0;
    for (Label* label : wb->getLabelManager()->getLabels()) {
        if (label->getLabelType() == QLatin1String("doseAnalysisLabel"))
            labels.append(qobject_cast<CurveInfoLabel*>(label));
        // The arrow is a label of its own in the manager, so it is counted by its class while the
        // dose label is found by its type string.
        arrows += qobject_cast<ArrowLabel*>(label) ? 1 : 0;
    }
    QCOMPARE(labels.size(), 1);
    QCOMPARE(arrows, 1);
    // On the chart the range goes to a second line and the text ends with a line break, unlike the
    // single line in the window.
    QCOMPARE(labels.first()->getLabelInfo(), QStringLiteral("B-1 Dose: 1.20e+13 [atoms/cm2]\n(10.00nm ~ 50.00nm)\n"));
    // The label stands halfway between the boundaries, (10 + 50) / 2 = 30. The curve's value there
    // is 3e18, and the label sits at ten times that.
    QCOMPARE(labels.first()->getXPos(), 30.0);
    QCOMPARE(labels.first()->getYPos(), 3e19);
    QCOMPARE(labels.first()->getColor(), QColor(0, 0, 255));
    QCOMPARE(labels.first()->getFontSize(), 12);
    QVERIFY(window->isVisible());
    closeDoseSet(wb, m_wb->prompter);
}

void TestDoseAnalysisWindow::backgroundLine()
{
    VorlixWorkbench* wb = m_wb->window;
    QCPGraph* curve = addImplantProfile(wb);
    DoseAnalysisWindow* window = openDose(wb);
    setLines(window, QStringLiteral("10"), QStringLiteral("50"));
    SDoseWidget* inputs = window->getDoseWidget();
    QCPGraph* line = inputs->substractLine(window->getCurveInfoList().first());
    // The line exists as soon as the window opens and is merely hidden until its box is ticked.
    // While hidden it counts as a background of 0.
    QVERIFY(line && !line->visible());
    QVERIFY(line->name().contains(QStringLiteral("substract_B-1")));
    // The line takes the curve's colour as every reference line takes the theme.
    QCOMPARE(line->pen().color(), ThemeColors::adjusted(curve->pen().color(), wb->get_ui_theme()));
    QCOMPARE(inputs->getSubstractBoundary(window->getCurveInfoList().first()), 0.0);

    // The line moved to 1e18 and shown: each interval loses the background.
    for (auto it = line->data()->begin(); it != line->data()->end(); ++it)
        it->value = 1e18;
    // The values were written straight into the data, which tells the window nothing. Ticking the
    // box afterwards is what brings the line up and the result up to date, so the order matters.
    inputs->substract_checkBox->setChecked(true);
    QVERIFY(line->visible());
    // A background of 1e18 over each of the four 10 nm intervals takes away 4 * 1e18 * 1e-6 cm =
    // 4e12, so 1.20e+13 becomes 8.00e+12.
    QCOMPARE(window->resultLabel->text(), QStringLiteral("B-1 Dose: 8.00e+12 [atoms/cm2] (10.00nm ~ 50.00nm)"));
    window->addToStatistics_button->click();
    // The statistics entry also names the background, which the window's own text leaves out, so
    // it can be told apart from a dose without one.
    QCOMPARE(
        wb->windows()->open<DoseStatisticsWindow>()->getDoseResultsList(),
        QStringList{"B-1 Dose: 8.00e+12 [atoms/cm2] (10.00nm ~ 50.00nm) Background: 1.00e+18"});
    // An unchecked curve never shows its line.
    window->getCheckBoxList_curveInfoList().at(0)->setChecked(false);
    QVERIFY(!line->visible());
    closeDoseSet(wb, m_wb->prompter);
    // Closing takes the line off the chart with the window. From here on the pointer is only
    // looked up, not followed.
    QVERIFY(!wb->findGraph(line));
}

// The delivered edition keeps the smoothing off; the others show it.
void TestDoseAnalysisWindow::smoothedCopiesFollowEachPass()
{
    TestWorkbench engineer(cEngineer);
    VorlixWorkbench* wb = engineer.window;
    addImplantProfile(wb);
    DoseAnalysisWindow* window = openDose(wb);
    SDoseWidget* inputs = window->getDoseWidget();
    // Taken before the first smoothing, so that the comparison near the end covers every copy
    // made, replaced and removed in between.
    const QStringList notes = stackNotes(wb);
    inputs->smooth_checkBox->setChecked(true);
    inputs->smooth_spinBox->setValue(2);
    QCOMPARE(graphNamesStartingWith(wb, "(smooth)"), QStringList{"(smooth)B-1"});
    // QPointer turns null when the graph is deleted. This tells a copy that was replaced from one
    // that was reused, which the name alone cannot, since both are called "(smooth)B-1".
    QPointer<QCPGraph> copy = window->garbageGraphList.value(0);
    QVERIFY(copy);
    QVERIFY(wb->isDoseAnalysisWindowGarbageGraph(QStringLiteral("(smooth)B-1")));

    // Boundary drags reuse the copy of their curve's data and passes.
    setLines(window, QStringLiteral("10"), QStringLiteral("50"));
    window->renewRealTimeDoseResult();
    QCOMPARE(window->garbageGraphList.value(0).data(), copy.data());
    QCOMPARE(graphNamesStartingWith(wb, "(smooth)").size(), 1);

    // Other passes: the copy of the earlier pass leaves the chart.
    inputs->smooth_spinBox->setValue(3);
    QVERIFY(copy.isNull());
    QCOMPARE(graphNamesStartingWith(wb, "(smooth)"), QStringList{"(smooth)B-1"});
    // Nothing checked: no copy stays, not even of the earlier pass.
    window->getCheckBoxList_curveInfoList().at(0)->setChecked(false);
    QVERIFY(graphNamesStartingWith(wb, "(smooth)").isEmpty());
    QVERIFY(window->garbageGraphList.isEmpty());
    window->getCheckBoxList_curveInfoList().at(0)->setChecked(true);
    QCOMPARE(graphNamesStartingWith(wb, "(smooth)").size(), 1);
    // A copy removed by other means is made again and never read gone.
    wb->removeGraphFromCustomPlot(window->garbageGraphList.value(0));
    // The list entry now stands for a deleted graph. Renewing must notice that and build one new
    // copy instead of using the old entry.
    window->renewRealTimeDoseResult();
    QCOMPARE(graphNamesStartingWith(wb, "(smooth)").size(), 1);
    // The copies are no edits of the user's.
    QCOMPARE(stackNotes(wb), notes);

    engineer.prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(wb->windows()->open<TabDoseAnalysisWindow>()->frame());
    QVERIFY(graphNamesStartingWith(wb, "(smooth)").isEmpty());
    // Only the user's curve is left: neither the copies nor the other graphs the window put on the
    // chart remain after closing.
    QCOMPARE(curveNames(wb), QStringList{"B-1"});
}

void TestDoseAnalysisWindow::everyCurveGetsItsOwnSmoothedCopy()
{
    TestWorkbench engineer(cEngineer);
    VorlixWorkbench* wb = engineer.window;
    const QList<QColor> colors{QColor(0, 0, 255), QColor(200, 0, 0), QColor(0, 150, 0)};
    for (int i = 0; i < colors.size(); ++i)
        addImplantProfile(wb, QStringLiteral("B%1-1").arg(i), i + 1, colors.at(i));
    // The expected values below are plain arithmetic means, worked out for a linear value axis. It
    // is set before the window opens, so the first smoothing already runs on it.
    wb->getCustomPlot()->yAxis->setScaleType(QCPAxis::stLinear);
    DoseAnalysisWindow* window = openDose(wb);
    SDoseWidget* inputs = window->getDoseWidget();
    inputs->smooth_checkBox->setChecked(true);
    inputs->smooth_spinBox->setValue(1);
    QCOMPARE(graphNamesStartingWith(wb, "(smooth)"),
             (QStringList{"(smooth)B0-1", "(smooth)B1-1", "(smooth)B2-1"}));
    QCOMPARE(window->garbageGraphList.size(), 3);
    for (int i = 0; i < colors.size(); ++i) {
        QCPGraph* copy = wb->findGraph(QStringLiteral("(smooth)B%1-1").arg(i));
        QVERIFY(copy);
        // A duplicate of its own curve (its shade, no markers, its metrics)
        // holding that curve's smoothed values.
        QCOMPARE(copy->pen().color(), colors.at(i).darker(130));
        QCOMPARE(copy->scatterStyle().shape(), QCPScatterStyle::ssNone);
        QVERIFY(wb->curveAttributes()->of(copy).height.has_value());
        QCOMPARE(keysOf(copy), (QVector<double>{10, 20, 30, 40, 50}));
        // One pass takes the mean of three neighbours and repeats the end sample. For the first
        // curve, in units of 1e18: (1 + 1 + 2) / 3 = 4/3, (1 + 2 + 3) / 3 = 2, and at the end (4 +
        // 5 + 5) / 3 = 14/3. The other curves scale by 2 and 3.
        const double scale = (i + 1) * 1e18;
        const QVector<double> smoothed{4.0 / 3 * scale, 2 * scale, 3 * scale, 4 * scale,
                                       14.0 / 3 * scale};
        const QVector<double> values = valuesOf(copy);
        // A failed QCOMPARE leaves the test, so the loop below never indexes past the shorter
        // list.
        QCOMPARE(values.size(), smoothed.size());
        for (int k = 0; k < values.size(); ++k)
            QCOMPARE(values.at(k), smoothed.at(k));
    }
    engineer.prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(wb->windows()->open<TabDoseAnalysisWindow>()->frame());
    QVERIFY(graphNamesStartingWith(wb, "(smooth)").isEmpty());
}

void TestDoseAnalysisWindow::cachedSmoothingGivesTheSameResults()
{
    TestWorkbench engineer(cEngineer);
    VorlixWorkbench* wb = engineer.window;
    wb->getCustomPlot()->yAxis->setScaleType(QCPAxis::stLinear);
    QVector<double> keys, values;
    // A bell around 90 with a small sawtooth on top, at most 6e15 against a peak of 1e18. The
    // ripple gives the four passes something to even out.
    for (int i = 0; i < 200; ++i) {
        keys.append(i);
        values.append(1e18 * std::exp(-0.5 * std::pow((i - 90) / 15.0, 2)) + 1e15 * (i % 7));
    }
    QCPGraph* curve = addCurve(wb, QStringLiteral("B-1"), keys, values, QColor(0, 0, 255));
    // The curve is selected by hand over its whole data range before the window is opened.
    curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
    wb->getCustomPlot()->xAxis->setRange(0, 200);
    // Puts the same inputs into whichever window it is given, so two results can differ only
    // through the data or through smoothing that was kept.
    const auto resultOf = [&](DoseAnalysisWindow* window) {
        SDoseWidget* inputs = window->getDoseWidget();
        inputs->cp_checkBox->setChecked(true);
        inputs->rp_checkBox->setChecked(true);
        inputs->smooth_checkBox->setChecked(true);
        inputs->smooth_spinBox->setValue(4);
        setLines(window, QStringLiteral("20"), QStringLiteral("180"));
        return window->resultLabel->text();
    };
    DoseAnalysisWindow* cached = openDose(wb);
    const QString before = resultOf(cached);
    QVERIFY(before.contains(QStringLiteral("Rp: ")));

    // The curve changes in place (a drag, the point editor): the kept
    // smoothing is of other data and must not be used.
    for (auto it = curve->data()->begin(); it != curve->data()->end(); ++it)
        if (it->key >= 100 && it->key <= 110)
            it->value *= 1.6;
    // The graph, its keys and its number of points are the same as before; only the values from
    // 100 to 110 grew. At 100 the value goes from about 0.80e18 to 1.28e18, above the old peak, so
    // a stale copy would show in the result.
    cached->renewRealTimeDoseResult();
    const QString after = cached->resultLabel->text();
    // Without this the comparison with the fresh window would prove nothing, as an unchanged
    // result would pass it too.
    QVERIFY(after != before);
    engineer.prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(wb->windows()->open<TabDoseAnalysisWindow>()->frame());

    // The first window is closed by now, so this one starts without any kept smoothing and gives
    // the result the other has to match.
    DoseAnalysisWindow* fresh = openDose(wb);
    QCOMPARE(resultOf(fresh), after);
    engineer.prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(wb->windows()->open<TabDoseAnalysisWindow>()->frame());
}

void TestDoseAnalysisWindow::reopenedFromADoseLabel()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    DoseAnalysisWindow* first = openDose(wb);
    setLines(first, QStringLiteral("10"), QStringLiteral("50"));
    first->addLabelButton->click();
    // The set is closed before the double click, so the window found afterwards must have been
    // opened by the label.
    closeDoseSet(wb, m_wb->prompter);
    CurveInfoLabel* label = nullptr;
    for (Label* candidate : wb->getLabelManager()->getLabels())
        if (candidate->getLabelType() == QLatin1String("doseAnalysisLabel"))
            label = qobject_cast<CurveInfoLabel*>(candidate);
    QVERIFY(label);
    // A colour the curve does not have: the preview colour checked below can then only come from
    // the label.
    label->setColor(QColor(90, 20, 160));

    QVERIFY(showForClicks(wb));
    // The double click aims at the label's centre in pixels, which is known only once the label
    // has been drawn.
    wb->getCustomPlot()->replot();
    doubleClickAt(wb->getCustomPlot(), labelCentre(label));
    DoseAnalysisWindow* window = wb->windows()->open<DoseAnalysisWindow>();
    QVERIFY(window && wb->windows()->open<TabDoseAnalysisWindow>()->isVisible());
    QCOMPARE(window->getReplacedCurveInfoLabel(), label);
    // Both tabs point to the same label, so the statistics window works on the label that the dose
    // window replaces.
    QCOMPARE(wb->windows()->open<DoseStatisticsWindow>()->getFineTuningLabel(), label);
    QCOMPARE(window->addLabelButton->text(), QStringLiteral("Replace Label"));
    QCOMPARE(window->getPreviewColor(), QColor(90, 20, 160));
    setLines(window, QStringLiteral("20"), QStringLiteral("40"));
    window->addLabelButton->click();
    QCOMPARE(label->getLabelInfo(), QStringLiteral("B-1 Dose: 7.50e+12 [atoms/cm2]\n(20.00nm ~ 40.00nm)\n"));
    // A replace keeps the window open and makes no other label.
    QVERIFY(window->isVisible());
    int doseLabels = 0;
    for (Label* candidate : wb->getLabelManager()->getLabels())
        doseLabels += candidate->getLabelType() == QLatin1String("doseAnalysisLabel") ? 1 : 0;
    QCOMPARE(doseLabels, 1);

    // The label deleted meanwhile: a warning, nothing else.
    wb->getLabelManager()->deleteLabel(label);
    // The window is still in replace mode although its label is gone. The press must not touch the
    // deleted label, so the test uses nothing but the message from here on.
    window->addLabelButton->click();
    QCOMPARE(m_wb->prompter->lastMessage().title, QStringLiteral("Warning"));
    closeDoseSet(wb, m_wb->prompter);
}

void TestDoseAnalysisWindow::closingAsksFirst()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    DoseAnalysisWindow* window = openDose(wb);
    window->addToStatistics_button->click();
    // Guards against a window that closes in spite of the No: the pointer would turn null and the
    // check below fails instead of reading freed memory.
    QPointer<TabDoseAnalysisWindow> tabs = wb->windows()->open<TabDoseAnalysisWindow>();
    m_wb->prompter->answerButton(QMessageBox::No);
    closeAndDelete(tabs->frame());
    const ScriptedPrompter::Call question = m_wb->prompter->lastMessage();
    QCOMPARE(question.title, QStringLiteral("Question"));
    QCOMPARE(question.text,
             QStringLiteral("The Dose Result List in Statistics Tab will be cleared after closing the window."));
    QCOMPARE(question.informativeText, QStringLiteral("Are you sure you want to close it?"));
    // No is the default, so pressing Enter without reading keeps the results.
    QCOMPARE(question.defaultButton, QMessageBox::No);
    // No keeps both tabs and every result.
    QVERIFY(tabs && tabs->isVisible());
    QCOMPARE(wb->windows()->open<DoseStatisticsWindow>()->getDoseResultsList(), QStringList{b1Result});
    QVERIFY(wb->windows()->open<DoseAnalysisWindow>());

    closeDoseSet(wb, m_wb->prompter);
    QVERIFY(tabs.isNull());
    // One Yes closes all three windows, and the registry must not go on handing out any of them.
    QVERIFY(!wb->windows()->open<DoseAnalysisWindow>() && !wb->windows()->open<DoseStatisticsWindow>());
}

void TestDoseAnalysisWindow::windowKeepsItsSizeAndPlaceOverTicks_data()
{
    QTest::addColumn<UserCharacter>("edition");
    QTest::newRow("customer") << cCustomer;
    QTest::newRow("manager") << cManager;
}

// The boxes stay under the pointer: ticking Cp, Rp or a curve box neither
// widens nor moves the window (it takes its widest content when it opens).
void TestDoseAnalysisWindow::windowKeepsItsSizeAndPlaceOverTicks()
{
    QFETCH(UserCharacter, edition);
    TestWorkbench bench(edition);
    VorlixWorkbench* wb = bench.window;
    addImplantProfile(wb);
    // A second curve with a much longer name and a peak of 1.2e20, so that the rows and the result
    // text have widely different widths to cope with.
    addSelectedCurve(wb, QStringLiteral("Boron_implant_profile-2"), {10, 20, 30, 40, 50},
                     {1e17, 3e19, 1.2e20, 2e19, 1e16});
    DoseAnalysisWindow* window = openDose(wb);
    QWidget* frame = wb->windows()->open<TabDoseAnalysisWindow>()->frame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    // Layout work posted while opening is done first; otherwise the size taken as the reference
    // might still change by itself.
    QCoreApplication::sendPostedEvents();
    const QSize size = frame->size();
    const QPoint place = frame->pos();
    SDoseWidget* inputs = window->getDoseWidget();
    // Positions are taken relative to the frame, so they show a box that shifts inside the window
    // even when the frame itself stays put.
    const QPoint boxes = inputs->rp_checkBox->mapTo(frame, QPoint(0, 0));
    const QPoint background = inputs->substract_checkBox->mapTo(frame, QPoint(0, 0));
    // The first call delivers all waiting events, which may post new layout requests; the second
    // delivers those. A failing QVERIFY2 leaves only this lambda: the failure is recorded under
    // the step's name, and the test goes on with the next step.
    const auto settled = [&](const char* step) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY2(frame->size() == size, step);
        QVERIFY2(frame->pos() == place, step);
        QVERIFY2(inputs->rp_checkBox->mapTo(frame, QPoint(0, 0)) == boxes, step);
        QVERIFY2(inputs->substract_checkBox->mapTo(frame, QPoint(0, 0)) == background, step);
    };
    setLines(window, QStringLiteral("10"), QStringLiteral("50"));
    settled("boundaries");
    // click() goes the way of a user's press, with the clicked signal, where setChecked() would
    // only report the toggle.
    inputs->cp_checkBox->click();
    settled("Cp");
    inputs->rp_checkBox->click();
    settled("Rp");
    window->getCheckBoxList_curveInfoList().at(0)->click();
    settled("first curve off");
    window->getCheckBoxList_curveInfoList().at(0)->click();
    settled("first curve on");
    inputs->percentage_spinBox->setValue(50);
    settled("percentage");
    inputs->cp_checkBox->click();
    inputs->rp_checkBox->click();
    settled("Cp and Rp off");
    // Keeping the size must not come at the cost of the text: the label is still at least as wide
    // as its content asks for.
    QVERIFY(window->resultLabel->width() >= window->resultLabel->sizeHint().width());
    closeDoseSet(wb, bench.prompter);
}

// Supplies main() with the application object that the widgets need. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestDoseAnalysisWindow)
#include "tst_doseanalysiswindow.moc"

// The statistics tab: result rows, Avg, SD and RSD of the checked rows, the
// text and csv tables, the statistics label and its replace mode.
#include <QTest>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "labels/curveinfolabel.h"
#include "labels/labelmanager.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/dosestatisticswindow.h"
#include "statistics/sdosewidget.h"
#include "statistics/tabdoseanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Runs the statistics tab inside a real workbench, with clicks, check boxes and the clipboard.
// Most cases start from twoResults() and read the rows back from the layouts;
// closeStatisticsDoseSet() then closes the dose windows, so that the next case does not meet them.
class TestDoseStatisticsWindow : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void rowsShowWhenTheTabIsShown();
    void statisticsOfTheCheckedRows();
    void tableAndCsvOfTwoResults();
    void noResultNoTable();
    void statisticsLabelAndItsReplace();
};

namespace {

// Expected text with both results and the three statistics rows checked. The table case and the
// label case compare against this same text.
const QString table = QStringLiteral("Name    Depth             Rp     Cp           Dose\n"
                                     "        nm                nm     [atoms/cm3]  [atoms/cm2]\n"
                                     "B-1     10.00 ~ 50.00     40.00  3.80e+18     1.20e+13\n"
                                     "B-2     10.00 ~ 50.00     40.00  7.60e+18     2.40e+13\n"
                                     "---------------------------------------------------------\n"
                                     "Avg                       40.00  5.70e+18     1.80e+13\n"
                                     "SD                        0      2.69e+18     8.49e+12\n"
                                     "RSD                       0%     47.14%       47.14%\n");

// Two results, B-1 and B-2 (twice B-1), with Cp and Rp at 70 %, in the
// statistics tab and the tab shown.
DoseStatisticsWindow* twoResults(VorlixWorkbench* wb)
{
    // The second profile is the first one times 2, which fixes the statistics: for values 1 and 2
    // the average is 1.5 and the deviation 0.7071, so the RSD is 47.14 percent for both Cp and
    // Dose. Rp is equal in both, so its deviation is 0.
    addImplantProfile(wb);
    addImplantProfile(wb, QStringLiteral("B-2"), 2);
    wb->on_actionDose_Analysis_2_triggered();
    DoseAnalysisWindow* dose = wb->windows()->open<DoseAnalysisWindow>();
    SDoseWidget* inputs = dose->getDoseWidget();
    inputs->percentage_spinBox->setValue(70);
    inputs->cp_checkBox->setChecked(true);
    inputs->rp_checkBox->setChecked(true);
    dose->showBounudaries_checkBox->setChecked(true);
    dose->leftBoundary_input->setText(QStringLiteral("10"));
    // setText() does not emit editingFinished(), which a line edit sends on Return or when it
    // loses the focus, so the signal is emitted by hand after each boundary.
    emit dose->leftBoundary_input->editingFinished();
    dose->rightBoundary_input->setText(QStringLiteral("50"));
    emit dose->rightBoundary_input->editingFinished();
    // Comes after the percentage, the check boxes and the boundaries, because the results are
    // added with the settings in force at the click.
    dose->addToStatistics_button->click();
    // The rows are laid out when the tab is shown, so the switch to index 1 has to follow the
    // adding of the results.
    wb->windows()->open<TabDoseAnalysisWindow>()->tabWidget()->setCurrentIndex(1);
    return wb->windows()->open<DoseStatisticsWindow>();
}

// Row 0 is Avg, row 1 is SD and row 2 is RSD; there is no title row in this layout.
QStringList statisticsRow(DoseStatisticsWindow* window, int row)
{
    return window->rowTexts(window->statisticsLayout, row);
}

void closeStatisticsDoseSet(VorlixWorkbench* wb, ScriptedPrompter* prompter)
{
    // The answer has to be waiting before the close, which asks its question while it runs.
    prompter->answerButton(QMessageBox::Yes);
    closeAndDelete(wb->windows()->open<TabDoseAnalysisWindow>()->frame());
}

} // namespace

void TestDoseStatisticsWindow::rowsShowWhenTheTabIsShown()
{
    VorlixWorkbench* wb = m_wb->window;
    DoseStatisticsWindow* window = twoResults(wb);
    QCOMPARE(window->windowTitle(), QStringLiteral("Dose Statistics Window"));
    QCOMPARE(window->addLabelButton->text(), QStringLiteral("Add Statistics Label"));
    // isVisible() is false for a child of a hidden page as well, so this check has weight only
    // because twoResults() has already switched to the tab.
    QVERIFY(!window->useCurveColor_checkBox->isVisible() && !window->addArrow_checkBox->isVisible());
    QCOMPARE(window->getPreviewColor(), QColor(Qt::black));
    // Header, units and one row per result, each result unchecked.
    QCOMPARE(window->doseResultsLayout->count(), 4);
    // Row 0 holds the titles and row 1 the units, so the result at index i of the list stands in
    // row i + 2.
    QCOMPARE(window->rowTexts(window->doseResultsLayout, 0), (QStringList{"Name", "Depth", "Rp", "Cp", "Dose"}));
    QCOMPARE(window->rowTexts(window->doseResultsLayout, 1),
             (QStringList{"", "nm", "nm", "[atoms/cm3]", "[atoms/cm2]"}));
    QCOMPARE(window->rowTexts(window->doseResultsLayout, 3),
             (QStringList{"B-2", "10.00 ~ 50.00", "40.00", "7.60e+18", "2.40e+13"}));
    // The list holds the boxes of the results alone, without those of the title and units rows.
    // Index 0 is therefore B-1.
    QCOMPARE(window->getDoseCheckBoxList().size(), 2);
    for (QCheckBox* box : window->getDoseCheckBoxList())
        QVERIFY(!box->isChecked());
    // The units row has a box as well, but it is disabled and cannot be used to leave the units
    // out.
    QVERIFY(!window->rowCheckBox(window->doseResultsLayout, 1)->isEnabled());

    // Results added meanwhile appear when the tab is shown again.
    wb->windows()->open<TabDoseAnalysisWindow>()->tabWidget()->setCurrentIndex(0);
    window->appendDoseResult(QStringLiteral("B-1 Dose: 1.00e+13 [atoms/cm2] (0.00nm ~ 5.00nm)"));
    // The result is stored, but the layout keeps its old rows while the other tab is in front.
    QCOMPARE(window->doseResultsLayout->count(), 4);
    wb->windows()->open<TabDoseAnalysisWindow>()->tabWidget()->setCurrentIndex(1);
    // Two fixed rows and now three results.
    QCOMPARE(window->doseResultsLayout->count(), 5);
    closeStatisticsDoseSet(wb, m_wb->prompter);
}

void TestDoseStatisticsWindow::statisticsOfTheCheckedRows()
{
    VorlixWorkbench* wb = m_wb->window;
    DoseStatisticsWindow* window = twoResults(wb);
    // None checked: nothing to average.
    QCOMPARE(statisticsRow(window, 0), (QStringList{"Avg", "", "nan", "nan", "nan"}));
    // The percent sign is added to NaN too.
    QCOMPARE(statisticsRow(window, 2), (QStringList{"RSD", "", "nan%", "nan%", "nan%"}));
    // One checked: its values, and no deviation.
    window->getDoseCheckBoxList().at(0)->setChecked(true);
    // The statistics rows follow the check box at once, without a further call.
    QCOMPARE(statisticsRow(window, 0), (QStringList{"Avg", "", "40.00", "3.80e+18", "1.20e+13"}));
    // One value has an average but no deviation, so SD is NaN here and not 0.
    QCOMPARE(statisticsRow(window, 1), (QStringList{"SD", "", "nan", "nan", "nan"}));
    // The header box checks every row.
    window->rowCheckBox(window->doseResultsLayout, 0)->setChecked(true);
    for (QCheckBox* box : window->getDoseCheckBoxList())
        QVERIFY(box->isChecked());
    QCOMPARE(statisticsRow(window, 0), (QStringList{"Avg", "", "40.00", "5.70e+18", "1.80e+13"}));
    // Rp is 40.00 in both results and its deviation is written as "0". For Dose the values lie
    // 0.6e13 on either side of 1.8e13, and dividing by n - 1 = 1 gives 8.49e12.
    QCOMPARE(statisticsRow(window, 1), (QStringList{"SD", "", "0", "2.69e+18", "8.49e+12"}));
    QCOMPARE(statisticsRow(window, 2), (QStringList{"RSD", "", "0%", "47.14%", "47.14%"}));
    // A result without Cp or Rp leaves those lists alone.
    wb->windows()->open<TabDoseAnalysisWindow>()->tabWidget()->setCurrentIndex(0);
    window->appendDoseResult(QStringLiteral("B-3 Dose: 3.60e+13 [atoms/cm2] (10.00nm ~ 50.00nm)"));
    wb->windows()->open<TabDoseAnalysisWindow>()->tabWidget()->setCurrentIndex(1);
    // Showing the tab again has laid out the rows with B-3 among them; the header box brings it
    // into the statistics.
    window->rowCheckBox(window->doseResultsLayout, 0)->setChecked(true);
    // Dose is averaged over three values, (1.2 + 2.4 + 3.6) / 3 = 2.4, but Cp still over two.
    // Counting the missing Cp as zero would give 3.80e+18 instead of 5.70e+18.
    QCOMPARE(statisticsRow(window, 0), (QStringList{"Avg", "", "40.00", "5.70e+18", "2.40e+13"}));
    closeStatisticsDoseSet(wb, m_wb->prompter);
}

void TestDoseStatisticsWindow::tableAndCsvOfTwoResults()
{
    VorlixWorkbench* wb = m_wb->window;
    DoseStatisticsWindow* window = twoResults(wb);
    window->rowCheckBox(window->doseResultsLayout, 0)->setChecked(true);
    QCOMPARE(window->getStatisticsTableString(QStringLiteral("txt")), table);
    // The button copies the csv form, not the txt form compared above.
    window->copy_button->click();
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("Name    ,Depth             ,Rp     ,Cp           ,Dose\n"
                            "        ,nm                ,nm     ,[atoms/cm3]  ,[atoms/cm2]\n"
                            "B-1     ,10.00 ~ 50.00     ,40.00  ,3.80e+18     ,1.20e+13\n"
                            "B-2     ,10.00 ~ 50.00     ,40.00  ,7.60e+18     ,2.40e+13\n"
                            "--------,------------------,-------,-------------,-----------\n"
                            "Avg     ,                  ,40.00  ,5.70e+18     ,1.80e+13\n"
                            "SD      ,                  ,0      ,2.69e+18     ,8.49e+12\n"
                            "RSD     ,                  ,0%     ,47.14%       ,47.14%\n"
                            "        ,                  ,       ,             ,\n"));

    // An unchecked result leaves the table and the statistics; an unchecked
    // statistics row leaves the table.
    window->getDoseCheckBoxList().at(1)->setChecked(false);
    // Rows 1 and 2 are SD and RSD, so Avg is the one statistics row left in the table.
    window->rowCheckBox(window->statisticsLayout, 1)->setChecked(false);
    window->rowCheckBox(window->statisticsLayout, 2)->setChecked(false);
    // Avg now repeats the values of B-1, since it is worked out from the checked results and not
    // from the list as a whole.
    QCOMPARE(window->getStatisticsTableString(QStringLiteral("txt")),
             QStringLiteral("Name    Depth             Rp     Cp           Dose\n"
                            "        nm                nm     [atoms/cm3]  [atoms/cm2]\n"
                            "B-1     10.00 ~ 50.00     40.00  3.80e+18     1.20e+13\n"
                            "---------------------------------------------------------\n"
                            "Avg                       40.00  3.80e+18     1.20e+13\n"));
    closeStatisticsDoseSet(wb, m_wb->prompter);
}

void TestDoseStatisticsWindow::noResultNoTable()
{
    VorlixWorkbench* wb = m_wb->window;
    addImplantProfile(wb);
    // A profile is loaded and the windows are open, but nothing has been added to the statistics.
    wb->on_actionDose_Analysis_2_triggered();
    DoseStatisticsWindow* window = wb->windows()->open<DoseStatisticsWindow>();
    wb->windows()->open<TabDoseAnalysisWindow>()->tabWidget()->setCurrentIndex(1);
    QCOMPARE(window->getStatisticsTableString(QStringLiteral("txt")), QString());
    // A known text is put in first, so that the empty clipboard afterwards proves that the button
    // replaced it and did not simply do nothing.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    window->copy_button->click();
    QCOMPARE(QApplication::clipboard()->text(), QString());
    window->addLabelButton->click();
    // With an empty table the button makes no label.
    QCOMPARE(wb->getLabelManager()->getLabelCount(), 0);
    closeStatisticsDoseSet(wb, m_wb->prompter);
}

void TestDoseStatisticsWindow::statisticsLabelAndItsReplace()
{
    VorlixWorkbench* wb = m_wb->window;
    DoseStatisticsWindow* window = twoResults(wb);
    window->rowCheckBox(window->doseResultsLayout, 0)->setChecked(true);
    window->setColorPreview_widgetColor(QColor(20, 40, 60));
    window->fontSize_input->setText(QStringLiteral("11"));
    window->addLabelButton->click();
    // The label is found by a fixed id, and the cast gives null if the id is missing or belongs to
    // another kind of label. The check after it must stay ahead of the uses of the pointer.
    auto* label = qobject_cast<CurveInfoLabel*>(wb->getLabelManager()->getLabel_byId(QStringLiteral("realTimeStatisticsLabel")));
    QVERIFY(label);
    QCOMPARE(label->getLabelType(), QStringLiteral("doseStatisticsLabel"));
    QCOMPARE(label->getLabelInfo(), table);
    QCOMPARE(label->getColor(), QColor(20, 40, 60));
    QCOMPARE(label->getFontSize(), 11);
    // A new label is placed at the centre of the x axis. The replace below must not do this again.
    QCOMPARE(label->getXPos(), wb->get_center_of_xAxis());
    // The label carries its results as JSON, and reading them back has to give the same list in
    // the same order. Reopening the tab from the label depends on it.
    QCOMPARE(window->getDoseResultsList_byJsonObject(label->getLabelData()), window->getDoseResultsList());
    QCOMPARE(window->getDoseResultsList().size(), 2);
    QVERIFY(window->isVisible());
    // The label is used again after this close, so it must outlive the window that made it.
    closeStatisticsDoseSet(wb, m_wb->prompter);

    // Reopened from the label, the tab brings the label's results back and
    // replaces the label's text, keeping its id and place.
    label->setCoords(100, 1e17);
    QVERIFY(showForClicks(wb));
    // Brings the label to its new coordinates on the plot before labelCentre() works out where to
    // click; otherwise the double click could land on the old place.
    wb->getCustomPlot()->replot();
    doubleClickAt(wb->getCustomPlot(), labelCentre(label));
    DoseStatisticsWindow* reopened = wb->windows()->open<DoseStatisticsWindow>();
    QVERIFY(reopened);
    // The button text shows the replace mode, in which a click changes the label that was double
    // clicked.
    QCOMPARE(reopened->addLabelButton->text(), QStringLiteral("Replace Label"));
    // Both results come back from the label, not from the closed window, and so does the font size
    // below.
    QCOMPARE(reopened->getDoseResultsList().size(), 2);
    QCOMPARE(reopened->fontSize_input->text(), QStringLiteral("11"));
    wb->windows()->open<TabDoseAnalysisWindow>()->tabWidget()->setCurrentIndex(1);
    // Checks B-1 alone, so the new text must differ from the old one by losing B-2.
    reopened->getDoseCheckBoxList().at(0)->setChecked(true);
    reopened->addLabelButton->click();
    // Still one label: the click changed the existing one and added none.
    QCOMPARE(wb->getLabelManager()->getLabelCount(), 1);
    QVERIFY(label->getLabelInfo().startsWith(
        QStringLiteral("Name    Depth             Rp     Cp           Dose\n")));
    QVERIFY(!label->getLabelInfo().contains(QStringLiteral("B-2")));
    // The x position set above survives, where a newly added label would stand at the centre of
    // the axis.
    QCOMPARE(label->getXPos(), 100.0);
    QCOMPARE(label->getId(), QStringLiteral("realTimeStatisticsLabel"));
    closeStatisticsDoseSet(wb, m_wb->prompter);
}

// Widgets and the clipboard need an application object, so this test uses the macro that creates
// one.
QTEST_MAIN(TestDoseStatisticsWindow)
#include "tst_dosestatisticswindow.moc"

/*
 * Drives the tool windows of the main window through its menu functions and checks when they are
 * refused, reused, listed, placed and destroyed. wb->windows() is the shared record: open<T>()
 * gives the current window of a type or null, and all<T>() lists the open ones in the order they
 * were opened. Some windows are hidden on closing and used again, while others are deleted later,
 * so cases have pending deletions carried out before they look. The prompter collects messages and
 * is cleared where a case counts those of one step.
 */
#include <QTest>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "analysis/mirrorwindow.h"
#include "analysis/offsetmanagerwindow.h"
#include "analysis/showhidewindow.h"
#include "analysis/thicknesslabelwindow.h"
#include "analysis/toolwindowplacer.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "calibration/embeddedworkbench.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "chart/curveattributestore.h"
#include "numerics/curveinfo.h"
#include "platform/desktopopener.h"
#include "plot/tessalineplot.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/quantitativeanalysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/dosestatisticswindow.h"
#include "statistics/sdosewidget.h"
#include "statistics/tabdoseanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

class TestTools : public QObject
{
    Q_OBJECT
private slots:
    void refusals_data();
    void refusals();
    void markerOpenerOnReferenceLine();
    void newWindowEachTimeAndClearedOnClose();
    void elementListsReuseOneWindow();
    void offsetManagerAndMirrorListExcludeEachOther();
    void mirrorListOnlyInCustomerEdition();
    void autoProcessHelperOneAtATime();
    void tofSimsListAndMerge();
    void quantitativeFocusAndClose();
    void doseWindowsAndGarbageGraphs();
    void specialReworkWindowList();
    void toolBarEntryAndWindowFlag();
    void arrowPreviewItem();
    void fonts();
    void manuals_data();
    void manuals();
    void manualTheDesktopRefuses();
    void manualPathRefused_data();
    void manualPathRefused();
    void toolWindowsGoWithTheMainWindow();
    void newToolWindowsOpenBelowTheBars_data();
    void newToolWindowsOpenBelowTheBars();
    void elementListsOpenApart();
    void growingWindowStaysInside_data();
    void growingWindowStaysInside();
    void doseWindowStaysInsideTheScreen();
    void removedGraphLeavesNoSideMapEntry();
};

namespace {
// The thickness, decay length and junction depth tools work on one clicked curve and use this
// text. Data and dose analysis take several curves and use the plural one below.
const QString selectCurve =
    QStringLiteral("Please select a curve first\nUse mouse click on the legend.");
const QString selectCurves =
    QStringLiteral("Please select curves first\nMouse click or CTRL + Mouse Click on the legend.");

// Closes the frame, which may be a scroll area around the window, and then carries out the pending
// deletion at once. Otherwise the object would live until the event loop runs and the checks after
// it would still find it. The pointer passed in must not be used afterwards, except through a
// QPointer.
void closeFrame(AnalyzeWindow* window)
{
    window->frame()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

void TestTools::refusals_data()
{
    // The opener is the name of a function of the main window, called through the meta-object, so
    // one test body serves all the rows.
    QTest::addColumn<QByteArray>("opener");
    QTest::addColumn<bool>("withCurve");
    QTest::addColumn<QString>("text");
    QTest::newRow("offset manager, empty chart")
        << QByteArray("on_actionOffset_Manager_triggered") << false
        << "Please open some curve files first \nbefore using the offset manager";
    QTest::newRow("data analysis, none selected")
        << QByteArray("on_actionCurve_Info_Label_triggered") << true << selectCurves;
    QTest::newRow("dose analysis, none selected")
        << QByteArray("on_actionDose_Analysis_2_triggered") << true << selectCurves;
    QTest::newRow("thickness marker, none selected")
        << QByteArray("on_actionThickness_Marker_triggered") << true << selectCurve;
    // The chart of this row is not literally empty: refusals() adds a reference line to it, which
    // must not count as a curve.
    QTest::newRow("decay length, empty chart")
        << QByteArray("on_actionSlope_Marker_triggered") << false << selectCurve;
    QTest::newRow("junction depth, none selected")
        << QByteArray("on_actionJunction_Depth_triggered") << true << selectCurve;
    QTest::newRow("editable text, empty chart")
        << QByteArray("on_actionEditable_Text_triggered") << false
        << "Editable Text can only be used after loading data.";
}

void TestTools::refusals()
{
    QFETCH(QByteArray, opener);
    QFETCH(bool, withCurve);
    QFETCH(QString, text);
    TestEnvironment env;
    TestWorkbench wb;
    // Reference lines are no curves.
    wb->createReferenceLine(5, QStringLiteral("vertical"), Qt::red);
    if (withCurve)
        addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {3, 4});
    // Only the difference matters, so the number of windows is taken before the call instead of
    // being assumed to be 0.
    const int windowsBefore = wb->findChildren<AnalyzeWindow*>().size();
    wb.prompter->calls.clear();
    // invokeMethod() returns false for a name it cannot call, so a misspelt row fails here and not
    // as a puzzling missing message.
    QVERIFY(QMetaObject::invokeMethod(wb.window, opener.constData()));
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(wb.prompter->lastMessage().text, text);
    QCOMPARE(wb->findChildren<AnalyzeWindow*>().size(), windowsBefore);
}

void TestTools::markerOpenerOnReferenceLine()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {3, 4});
    QCPGraph* line = wb->createReferenceLine(5, QStringLiteral("vertical"), Qt::red);
    // The curve is selected while the last legend click was on the reference line. The opener goes
    // by the click and refuses, although a usable curve is selected.
    curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
    wb->legendClickedGraph = line;
    wb->on_actionThickness_Marker_triggered();
    QCOMPARE(wb.prompter->lastMessage().text, selectCurve);
    QVERIFY(!wb->windows()->open<ThicknessLabelWindow>());

    // Only the clicked graph changes here. That the marker now opens without a message shows that
    // this was what stood in the way.
    wb->legendClickedGraph = curve;
    wb.prompter->calls.clear();
    wb->on_actionThickness_Marker_triggered();
    QCOMPARE(wb.prompter->messageCount(), 0);
    QVERIFY(wb->windows()->open<ThicknessLabelWindow>());
    QVERIFY(wb->windows()->open<ThicknessLabelWindow>()->isVisible());
    QCOMPARE(wb->windows()->open<ThicknessLabelWindow>()->frame()->windowTitle(),
             QStringLiteral("Thickness Marker"));
}

void TestTools::newWindowEachTimeAndClearedOnClose()
{
    TestEnvironment env;
    TestWorkbench wb;
    // Unlike the element lists, this tool makes a new window on each call, and the registry's open
    // entry moves on to the newest.
    PcorVcselAnalysisWindow* first = wb->on_actionPcor_Vcsel_Analysis_triggered();
    PcorVcselAnalysisWindow* second = wb->on_actionPcor_Vcsel_Analysis_triggered();
    QVERIFY(first != second);
    QCOMPARE(wb->windows()->open<PcorVcselAnalysisWindow>(), second);
    // The scroll area is the visible frame and carries the title.
    QVERIFY(second->frame() != second);
    QVERIFY(second->frame()->isVisible());
    QCOMPARE(second->frame()->windowTitle(), QStringLiteral("Pcor Vcsel Analysis Window"));

    // The guard is set up before closing, because the plain pointer says nothing about whether its
    // object still exists.
    QPointer<PcorVcselAnalysisWindow> firstGuard(first);
    closeFrame(first);
    QVERIFY(firstGuard.isNull());
    // Closing the older window clears the member; the newer one stays open.
    QVERIFY(!wb->windows()->open<PcorVcselAnalysisWindow>());
    QVERIFY(second->frame()->isVisible());
}

void TestTools::elementListsReuseOneWindow()
{
    TestEnvironment env;
    TestWorkbench wb;
    wb->on_actionFile_Element_List_triggered();
    ShowHideWindow* window = wb->windows()->open<ShowHideWindow>();
    QVERIFY(window);
    QVERIFY(window->isShown());
    QCOMPARE(window->frame()->windowTitle(), QStringLiteral("File Element List"));
    // Only the customer edition has the offset-curve manager the lists work on.
    QVERIFY(wb->offsetCurveManager);
    QCOMPARE(window->manager(), wb->offsetCurveManager);
    // The pending deletions are carried out here as in closeFrame(), but for the opposite reason:
    // the window must not be among them, since it is used again right after.
    window->frame()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing hides the window; the next use shows the same one again.
    QCOMPARE(wb->windows()->open<ShowHideWindow>(), window);
    QVERIFY(!window->isShown());
    wb->on_actionFile_Element_List_triggered();
    QCOMPARE(wb->windows()->open<ShowHideWindow>(), window);
    QVERIFY(window->isShown());
    // Counting the children rules out a second window that the registry does not know about.
    QCOMPARE(wb->findChildren<ShowHideWindow*>().size(), 1);
}

void TestTools::offsetManagerAndMirrorListExcludeEachOther()
{
    TestEnvironment env;
    TestWorkbench wb;
    addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {3, 4});
    // This opens the first of two tools that block each other, and the case then goes round in
    // both directions. What counts is whether the other window is shown, not whether it exists.
    wb->on_actionMirror_Element_List_triggered();
    QVERIFY(wb->windows()->open<MirrorWindow>() && wb->windows()->open<MirrorWindow>()->isShown());
    wb->on_actionOffset_Manager_triggered();
    QCOMPARE(wb.prompter->lastMessage().text,
             QStringLiteral("Please close Mirror Element List before using the offset manager"));
    // The refused call must leave the in-use flag alone, or the mirror list would be blocked by an
    // offset manager that never opened.
    QVERIFY(!wb->isOffsetManagerWindow_inUse());

    // A hidden mirror list no longer stands in the way.
    wb->windows()->open<MirrorWindow>()->frame()->close();
    // Clearing the record lets the next count show that opening brings no message, as the refusal
    // above is still stored.
    wb.prompter->calls.clear();
    wb->on_actionOffset_Manager_triggered();
    QCOMPARE(wb.prompter->messageCount(), 0);
    QVERIFY(wb->isOffsetManagerWindow_inUse());
    QVERIFY(wb->windows()->open<OffsetManagerWindow>()->isShown());
    QCOMPARE(wb->windows()->open<OffsetManagerWindow>()->manager(), wb->offsetCurveManager);

    wb->on_actionMirror_Element_List_triggered();
    QCOMPARE(wb.prompter->lastMessage().text,
             QStringLiteral("Please close Offset Manager before using Mirror Element List"));
    // The mirror window still exists, hidden since it was closed, so it can be asked directly
    // whether the refused call brought it back.
    QVERIFY(!wb->windows()->open<MirrorWindow>()->isShown());

    // The flag is released when the offset manager closes. If it stayed set, the mirror list would
    // remain blocked for good.
    closeFrame(wb->windows()->open<OffsetManagerWindow>());
    QVERIFY(!wb->isOffsetManagerWindow_inUse());
}

void TestTools::mirrorListOnlyInCustomerEdition()
{
    TestEnvironment env;
    TestWorkbench wb(cEngineer);
    // The element lists work on the offset-curve manager, which this edition lacks. Both openers
    // then do nothing at all: no window and no message.
    QVERIFY(!wb->offsetCurveManager);
    wb->on_actionMirror_Element_List_triggered();
    wb->on_actionFile_Element_List_triggered();
    QVERIFY(!wb->windows()->open<MirrorWindow>());
    QVERIFY(!wb->windows()->open<ShowHideWindow>());
    QCOMPARE(wb.prompter->messageCount(), 0);
}

void TestTools::autoProcessHelperOneAtATime()
{
    TestEnvironment env;
    TestWorkbench wb;
    // Leaves a file from an imagined earlier run. The name is appended to the folder without a
    // separator, so getDummyPath() has to end with one for the file to lie inside it.
    QFile stale(wb->getDummyPath() + QStringLiteral("3.txt"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    // Any value other than 0 would do; it lets the check below see that starting a helper resets
    // the count.
    wb->arrows()->pointToPointAlignCount = 4;

    SAutoProcesser* helper = wb->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(helper && helper->isVisible());
    QCOMPARE(wb->autoProcessorList.size(), 1);
    QVERIFY(!QFile::exists(stale.fileName()));
    QCOMPARE(wb->arrows()->pointToPointAlignCount, 0);

    // While a helper is open, the call returns null and the list keeps its single entry.
    QVERIFY(!wb->on_actionAuto_Process_Helper_2_triggered());
    QCOMPARE(wb.prompter->lastMessage().text,
             QStringLiteral(
                 "Please close the current auto processor first\nbefore calling another one."));
    QCOMPARE(wb->autoProcessorList.size(), 1);

    helper->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Closing has to take the helper off the list, since a leftover entry would make the next call
    // refuse.
    QVERIFY(wb->autoProcessorList.isEmpty());
    SAutoProcesser* next = wb->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(next);
    // This is the third call but the second helper, so its id is 2: the refused call used up no
    // number.
    QCOMPARE(next->autoProcess_id, 2);
}

void TestTools::tofSimsListAndMerge()
{
    TestEnvironment env;
    TestWorkbench wb;
    TOF_SIMS_AnalysisWindow* a = wb->on_actionTOF_SIMS_AnalysisWindow_triggered();
    TOF_SIMS_AnalysisWindow* b = wb->on_actionTOF_SIMS_AnalysisWindow_triggered();
    TOF_SIMS_AnalysisWindow* c = wb->on_actionTOF_SIMS_AnalysisWindow_triggered();
    QCOMPARE(wb->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 3);
    QCOMPARE(wb->windows()->open<TOF_SIMS_AnalysisWindow>(), c);
    // Closing one drops it from the list, the others stay in their order.
    TOF_SIMS_AnalysisWindow* d = wb->on_actionTOF_SIMS_AnalysisWindow_triggered();
    closeFrame(d);
    // The list is back to a, b, c. Positions 1 and 2 are compared because the merge below depends
    // on this order.
    QCOMPARE(wb->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 3);
    QCOMPARE(wb->windows()->all<TOF_SIMS_AnalysisWindow>().at(1), b);
    QCOMPARE(wb->windows()->all<TOF_SIMS_AnalysisWindow>().at(2), c);

    // The first window takes over the others, from the last to the second,
    // and they close.
    const QList<EmbeddedWorkbench*> bPlots = b->vorlixList;
    const QList<EmbeddedWorkbench*> cPlots = c->vorlixList;
    wb->mergeTOF_SIMS_AnalysisWindowList();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Three windows with 6 plots each make 18. The first window keeps its own at 0 to 5, then come
    // those of c at 6 to 11 and those of b at 12 to 17. Pointers are compared, so the plots
    // themselves must move over and not be rebuilt.
    QCOMPARE(a->vorlixList.size(), 18);
    QCOMPARE(a->vorlixList.mid(6, 6), cPlots);
    QCOMPARE(a->vorlixList.mid(12), bPlots);
    QCOMPARE(wb->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 1);
    QCOMPARE(wb->windows()->all<TOF_SIMS_AnalysisWindow>().at(0), a);
    // The newest open one is the one left.
    QCOMPARE(wb->windows()->open<TOF_SIMS_AnalysisWindow>(), a);
}

void TestTools::quantitativeFocusAndClose()
{
    TestEnvironment env;
    TestWorkbench wb;
    wb->on_actionQuantitative_Analysis_triggered();
    wb->on_actionQuantitative_Analysis_triggered();
    QCOMPARE(wb->windows()->all<QuantitativeAnalysisWindow>().size(), 2);
    QuantitativeAnalysisWindow* first = wb->windows()->all<QuantitativeAnalysisWindow>().at(0);
    QuantitativeAnalysisWindow* second = wb->windows()->all<QuantitativeAnalysisWindow>().at(1);
    // The signal is emitted by hand, so the case does not depend on the desktop really giving a
    // window the focus. The labels belong to the window that reported focus last, and the other
    // one has to give them up.
    emit first->gotFocus(first);
    QVERIFY(first->labelsEnabled());
    QVERIFY(!second->labelsEnabled());
    emit second->gotFocus(second);
    QVERIFY(!first->labelsEnabled());
    QVERIFY(second->labelsEnabled());

    // Keeping a window records its settings for the list file and closes it.
    first->loadJsonObject(QJsonObject{{"quantitativeElement", "Al"}});
    first->keepButtonClicked();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Keeping the window removes it from the open list and adds one object to the array, so its
    // settings outlive the window itself.
    QCOMPARE(wb->windows()->all<QuantitativeAnalysisWindow>().size(), 1);
    QCOMPARE(wb->windows()->all<QuantitativeAnalysisWindow>().at(0), second);
    QCOMPARE(wb->quantitativeAnalysisWindowJsonArray.size(), 1);
    const QJsonObject kept = wb->quantitativeAnalysisWindowJsonArray.at(0).toObject();
    // The type was not in the object loaded above; it is added when the window is kept. The
    // element must come through unchanged.
    QCOMPARE(kept.value("type").toString(), QStringLiteral("Quantitative Analysis Window"));
    QCOMPARE(kept.value("quantitativeElement").toString(), QStringLiteral("Al"));
}

void TestTools::doseWindowsAndGarbageGraphs()
{
    TestEnvironment env;
    TestWorkbench wb;
    // Without a dose window nothing counts as garbage, not even an empty name. The same question
    // is asked again below while the window is open and after it has closed.
    QVERIFY(!wb->isDoseAnalysisWindowGarbageGraph(QString()));
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {3, 4});
    curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
    wb->on_actionDose_Analysis_2_triggered();
    // One call opens all three: the tab window and the analysis and statistics windows.
    QVERIFY(wb->windows()->open<DoseAnalysisWindow>() && wb->windows()->open<DoseStatisticsWindow>() &&
            wb->windows()->open<TabDoseAnalysisWindow>());
    QCOMPARE(wb->windows()->open<DoseAnalysisWindow>()->getNumber_of_curveInfo(), 1);
    QCOMPARE(wb->windows()->open<DoseAnalysisWindow>()->curveOf(
                 wb->windows()->open<DoseAnalysisWindow>()->getCurveInfoList().first()),
             curve);
    QCOMPARE(wb->windows()->open<TabDoseAnalysisWindow>()->tabCount(), 2);
    QCOMPARE(wb->windows()->open<DoseAnalysisWindow>()->getParentTabWindow(),
             wb->windows()->open<TabDoseAnalysisWindow>());
    QVERIFY(wb->windows()->open<TabDoseAnalysisWindow>()->isVisible());
    // With the dose window open an unnamed graph counts as garbage, while the measured curve B-1
    // does not.
    QVERIFY(wb->isDoseAnalysisWindowGarbageGraph(QString()));
    QVERIFY(!wb->isDoseAnalysisWindowGarbageGraph(QStringLiteral("B-1")));
    QCPGraph* auxiliary = addCurve(wb.window, QStringLiteral("dose area"), {1, 2}, {0, 0});
    // The auxiliary graph has an ordinary name, so only its place in this list can mark it as
    // garbage.
    wb->windows()->open<DoseAnalysisWindow>()->garbageGraphList.append(auxiliary);
    QVERIFY(wb->isDoseAnalysisWindowGarbageGraph(QStringLiteral("dose area")));

    // Closing the tab window (after its question) ends the tabs too: no
    // destroyed tab is handed out.
    wb.prompter->answerButton(QMessageBox::Yes);
    closeFrame(wb->windows()->open<TabDoseAnalysisWindow>());
    QVERIFY(!wb->getDoseStatisticsWindow());
    QVERIFY(!wb->windows()->open<DoseAnalysisWindow>());
    QVERIFY(!wb->isDoseAnalysisWindowGarbageGraph(QString()));
}

void TestTools::specialReworkWindowList()
{
    TestEnvironment env;
    TestWorkbench wb;
    // The list has five fixed places, one for each kind of window, and a null where none is open.
    // Code that walks through it must expect nulls.
    QCOMPARE(wb->getSpecialReworkWindowList(),
             QList<AnalyzeWindow*>({nullptr, nullptr, nullptr, nullptr, nullptr}));
    AnalyzeWindow* pcor = wb->on_actionPcor_Vcsel_Analysis_triggered();
    AnalyzeWindow* rsf = wb->on_actionRSF_Quantification_triggered();
    // The position depends on the kind and not on the order of opening: the Pcor window is at 1
    // and the RSF window at 4, with the places between them left null.
    QCOMPARE(wb->getSpecialReworkWindowList(),
             QList<AnalyzeWindow*>({nullptr, pcor, nullptr, nullptr, rsf}));
    AnalyzeWindow* x = wb->on_actionElement_Conc_xAxis_triggered();
    QVERIFY(wb->isAdjustElementConcentration_xAxis_AnalysisWindowExist());
    QVERIFY(!wb->isAdjustElementConcentration_yAxis_AnalysisWindowExist());
    // The cast is needed because QCOMPARE wants the same pointer type on both sides. x was stored
    // as the base class.
    QCOMPARE(static_cast<AnalyzeWindow*>(wb->getAdjustElementConcentration_xAxis_AnalysisWindow()),
             x);
    closeFrame(x);
    QVERIFY(!wb->getAdjustElementConcentration_xAxis_AnalysisWindow());
}

void TestTools::toolBarEntryAndWindowFlag()
{
    TestEnvironment env;
    TestWorkbench wb;
    // The main window stays at the bottom so that its tool windows remain visible above it; both
    // hints together would contradict each other.
    QVERIFY(wb->windowFlags() & Qt::WindowStaysOnBottomHint);
    QVERIFY(!(wb->windowFlags() & Qt::WindowStaysOnTopHint));
    const QList<QAction*> entries = wb->ui->mainToolBar->actions();
    QAction* entry = nullptr;
    // The entry is looked up by its text, as a user would find it, and then compared with the
    // member that the window keeps for it.
    for (QAction* action : entries)
        if (action->text() == QLatin1String("TOF-SIMS"))
            entry = action;
    QVERIFY(entry);
    QCOMPARE(entry, wb->tofSimsToolBarAction);
    QVERIFY(wb->ui->toolBar->isHidden());
    // Triggering the entry tests the connection behind it, which a direct call of the opener would
    // bypass.
    entry->trigger();
    QCOMPARE(wb->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 1);
    QVERIFY(wb->windows()->open<TOF_SIMS_AnalysisWindow>()->isVisible());
    // The menu action opens one too.
    wb->ui->actionTOF_SIMS_AnalysisWindow->trigger();
    QCOMPARE(wb->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 2);
}

void TestTools::arrowPreviewItem()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPItemCurve* item = wb->arrowPreviewItem;
    QVERIFY(item);
    // The item has to be in the plot and also be known there as one of its own, so that the
    // preview can be told apart from the arrows a user draws.
    QVERIFY(wb->getCustomPlot()->hasItem(item));
    QVERIFY(wb->ui->customPlot->isOwnItem(item));
    // The preview exists from the start but stays hidden, and it cannot be selected by a click.
    QVERIFY(!item->visible());
    QVERIFY(!item->selectable());
    QCOMPARE(item->head().style(), QCPLineEnding::esLineArrow);
    QCOMPARE(item->head().width(), 8.0);
    // The length is 8 times the square root of 3 divided by 2, about 6.928: the height of an
    // equilateral triangle whose side is the width of 8. Whoever changes the width has to change
    // the length with it.
    QCOMPARE(item->head().length(), 6.928203230275509);
    QCOMPARE(item->start->coords(), QPointF(100, 1e21));
    QCOMPARE(item->end->coords(), QPointF(500, 1e21));
}

void TestTools::fonts()
{
    TestEnvironment env;
    TestWorkbench wb;
    // One font is read from the bottom axis and the other from the right one, so a setting that
    // reaches only some of the axes has a chance to show.
    const QFont axisLabel = wb->getCustomPlot()->xAxis->labelFont();
    QCOMPARE(axisLabel.family(), axisLabelFontFamily);
    QCOMPARE(axisLabel.pointSize(), axisLabelFontSize_Small);
    const QFont tickLabel = wb->getCustomPlot()->yAxis2->tickLabelFont();
    QCOMPARE(tickLabel.family(), tickLabelFontFamily);
    QCOMPARE(tickLabel.pointSize(), tickLabelFontSize_Small);
    // The casts give the braced list a single element type; three different widget classes would
    // not compile here.
    for (QWidget* widget : {static_cast<QWidget*>(wb->ui->lineEdit_curve_count),
                            static_cast<QWidget*>(wb->ui->doubleSpinBox_Param_4),
                            static_cast<QWidget*>(wb->ui->statusBar)}) {
        QCOMPARE(widget->font().family(), widgetFontFamily);
        QCOMPARE(widget->font().pointSize(), widgetFontSize);
    }
    QCOMPARE(QApplication::font().family(), appFontFamily);
}

void TestTools::manuals_data()
{
    QTest::addColumn<QByteArray>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("present");
    QTest::newRow("English") << QByteArray("on_actionEnglishManual_triggered") << "UserManual.pdf"
                             << true;
    QTest::newRow("user manual") << QByteArray("on_actionUser_Manual_triggered") << "UserManual.pdf"
                                 << true;
    QTest::newRow("Chinese") << QByteArray("on_actionChineseManual_Simplified_triggered")
                             << "UserManual_Chinese_Simplified.pdf" << true;
    QTest::newRow("Chinese (Traditional)")
        << QByteArray("on_actionChineseManual_Traditional_triggered")
        << "UserManual_Chinese_Traditional.pdf" << true;
    // A missing manual is not handed to the desktop at all; the user is told
    // where it was looked for.
    QTest::newRow("missing") << QByteArray("on_actionEnglishManual_triggered") << "UserManual.pdf"
                             << false;
    QTest::newRow("missing Chinese") << QByteArray("on_actionChineseManual_Simplified_triggered")
                                     << "UserManual_Chinese_Simplified.pdf" << false;
}

void TestTools::manuals()
{
    QFETCH(QByteArray, action);
    QFETCH(QString, file);
    QFETCH(bool, present);
    TestEnvironment env;
    // The file is created only for the rows that expect it, so the same action can be tried with
    // and without its manual.
    if (present)
        env.writeFile(file, "%PDF-1.4\n");
    TestWorkbench wb;
    QList<QUrl> opened;
    // Catches the address that would go to the desktop, so no viewer starts during the test.
    // Returning true reports success and keeps the window from showing its failure message.
    DesktopOpener::setOpener([&opened](const QUrl& url) {
        opened.append(url);
        return true;
    });
    // The user manual entry is a plain function: no form entry carries its name.
    if (action == "on_actionUser_Manual_triggered")
        wb->on_actionUser_Manual_triggered();
    else
        QVERIFY(QMetaObject::invokeMethod(wb.window, action.constData()));
    // Taken out before the results are checked, as the function above refers to the local list and
    // must not be called once that is gone.
    DesktopOpener::setOpener(nullptr);
    if (!present) {
        // The opener must not have been called at all. The message names the full path, so the
        // user can see where the file belongs.
        QVERIFY(opened.isEmpty());
        QCOMPARE(wb.prompter->messageCount(), 1);
        QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(wb.prompter->lastMessage().text,
                 QStringLiteral("The user manual was not found.\nIt was looked for as\n") +
                     QFileInfo(env.filePath(file)).absoluteFilePath());
        return;
    }
    QCOMPARE(wb.prompter->messageCount(), 0);
    QCOMPARE(opened.size(), 1);
    // The path goes out as a file address and must turn back into the same absolute path, or the
    // desktop would look somewhere else.
    QVERIFY(opened.first().isLocalFile());
    QCOMPARE(opened.first().toLocalFile(), QFileInfo(env.filePath(file)).absoluteFilePath());
}

void TestTools::manualTheDesktopRefuses()
{
    TestEnvironment env;
    env.writeFile(QStringLiteral("UserManual.pdf"), "%PDF-1.4\n");
    TestWorkbench wb;
    // The manual exists, but the desktop reports failure. This has to give a different message
    // from the one for a missing file.
    DesktopOpener::setOpener([](const QUrl&) { return false; });
    wb->on_actionEnglishManual_triggered();
    DesktopOpener::setOpener(nullptr);
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().text,
             QStringLiteral("The user manual could not be opened:\n") +
                 QFileInfo(env.filePath(QStringLiteral("UserManual.pdf"))).absoluteFilePath());
}

void TestTools::manualPathRefused_data()
{
    QTest::addColumn<QString>("name");
    // Only a bare file name is accepted. This file does exist, so it is the folder part that gets
    // it refused.
    QTest::newRow("folder part") << "sub/UserManual.pdf";
    QTest::newRow("parent folder") << "../UserManual.pdf";
    QTest::newRow("backslash") << "sub\\UserManual.pdf";
    QTest::newRow("not a PDF") << "notes.txt";
    // The ending alone is not enough: the name must belong to a file, and this one is a folder.
    QTest::newRow("folder named like a PDF") << "folder.pdf";
    QTest::newRow("empty") << "";
}

void TestTools::manualPathRefused()
{
    QFETCH(QString, name);
    TestEnvironment env;
    // sub/UserManual.pdf, notes.txt and folder.pdf are all created, so those rows are refused by
    // the rules for names and types and not because nothing is there.
    env.writeFile(QStringLiteral("sub/UserManual.pdf"), "%PDF-1.4\n");
    env.writeFile(QStringLiteral("notes.txt"), "text");
    QVERIFY(QDir(env.path()).mkpath(QStringLiteral("folder.pdf")));
    QVERIFY(QDir(env.path()).mkpath(QStringLiteral("inner")));
    // An empty folder right below the one that holds the manual. The lookup must not climb to the
    // parent to find it.
    const QString inner = env.filePath(QStringLiteral("inner"));
    env.writeFile(QStringLiteral("UserManual.pdf"), "%PDF-1.4\n");
    QCOMPARE(DesktopOpener::pdfPath(env.path(), name), QString());
    // The same file name is found in its own folder only.
    QCOMPARE(DesktopOpener::pdfPath(inner, QStringLiteral("UserManual.pdf")), QString());
    // The accepted case stands last: the same call with a proper name gives the absolute path, so
    // the refusals above do not come from a lookup that always fails.
    QCOMPARE(DesktopOpener::pdfPath(env.path(), QStringLiteral("UserManual.pdf")),
             QFileInfo(env.filePath(QStringLiteral("UserManual.pdf"))).absoluteFilePath());
}

void TestTools::toolWindowsGoWithTheMainWindow()
{
    TestEnvironment env;
    // The guards are declared outside the inner block, so they can still be asked after the
    // workbench has gone.
    QPointer<MirrorWindow> mirror;
    QPointer<ShowHideWindow> showHide;
    QPointer<PcorVcselAnalysisWindow> pcor;
    {
        TestWorkbench wb;
        wb->on_actionMirror_Element_List_triggered();
        wb->on_actionFile_Element_List_triggered();
        mirror = wb->windows()->open<MirrorWindow>();
        showHide = wb->windows()->open<ShowHideWindow>();
        pcor = wb->on_actionPcor_Vcsel_Analysis_triggered();
        QVERIFY(mirror && showHide && pcor);
    }
    // None outlives the window whose chart it works on.
    QVERIFY(mirror.isNull());
    QVERIFY(showHide.isNull());
    QVERIFY(pcor.isNull());
}

void TestTools::newToolWindowsOpenBelowTheBars_data()
{
    QTest::addColumn<QByteArray>("opener");
    // The edition is part of the row because some of these openers are tried in the engineer or
    // developer edition instead of the customer one.
    QTest::addColumn<int>("edition");
    QTest::newRow("offset manager")
        << QByteArray("on_actionOffset_Manager_triggered") << int(cCustomer);
    QTest::newRow("data analysis")
        << QByteArray("on_actionCurve_Info_Label_triggered") << int(cCustomer);
    QTest::newRow("dose analysis")
        << QByteArray("on_actionDose_Analysis_2_triggered") << int(cCustomer);
    QTest::newRow("junction depth")
        << QByteArray("on_actionJunction_Depth_triggered") << int(cCustomer);
    QTest::newRow("thickness marker")
        << QByteArray("on_actionThickness_Marker_triggered") << int(cCustomer);
    QTest::newRow("decay length") << QByteArray("on_actionSlope_Marker_triggered")
                                  << int(cCustomer);
    QTest::newRow("editable text")
        << QByteArray("on_actionEditable_Text_triggered") << int(cCustomer);
    QTest::newRow("anchors align") << QByteArray("setCurrentGroupAnchorsAlign") << int(cEngineer);
    QTest::newRow("auto-process helper")
        << QByteArray("on_actionAuto_Process_Helper_2_triggered") << int(cDeveloper);
    QTest::newRow("upload data") << QByteArray("on_actionUpload_Data_triggered") << int(cDeveloper);
}

void TestTools::newToolWindowsOpenBelowTheBars()
{
    QFETCH(QByteArray, opener);
    QFETCH(int, edition);
    TestEnvironment env;
    TestWorkbench wb{UserCharacter(edition)};
    // Size and position are fixed so that the free space around the window is the same for each
    // row.
    wb->resize(1400, 875);
    wb->move(0, 0);
    wb->show();
    // The frame and the bars have their final place only once the window system has shown the
    // window, and the comparisons below rely on those numbers.
    QVERIFY(QTest::qWaitForWindowExposed(wb.window));
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {3, 4});
    // The openers differ in what they ask for: a selected curve, a clicked graph or its name. All
    // are set, so that no row ends in a refusal instead of a window.
    curve->setSelection(QCPDataSelection(curve->data()->dataRange()));
    wb->legendClickedGraph = curve;
    wb->legendClickedGraphName = curve->name();
    // Taken just before the call, so that the new window can be recognised as the visible one
    // missing from this list, whatever its class.
    const QWidgetList before = QApplication::topLevelWidgets();
    QVERIFY(QMetaObject::invokeMethod(wb.window, opener.constData()));
    QCOMPARE(wb.prompter->messageCount(), 0);
    QWidget* opened = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && !before.contains(widget))
            opened = widget;
    QVERIFY(opened);
    const QRect frame = opened->frameGeometry();
    const int barsBottom = ToolWindowPlacer::barsBottom(wb.window);
    // Makes sure that the measured edge lies below the top of the window. An edge of no height
    // would let the next check pass without meaning.
    QVERIFY(barsBottom > wb->frameGeometry().top());
    // Clear of the menu and tool bars: below them, or beside the main window.
    QVERIFY2(frame.top() >= barsBottom || frame.left() > wb->frameGeometry().right(),
             qPrintable(QStringLiteral("%1,%2 bars end at %3")
                            .arg(frame.left())
                            .arg(frame.top())
                            .arg(barsBottom)));
    // A window larger than the available area cannot lie inside it, so the check is left out in
    // that case. Otherwise it waits up to 10 seconds, since layout and window system may still be
    // moving the window.
    const QRect screen = opened->screen()->availableGeometry();
    // A window that grows as it is laid out moves back inside at once.
    if (frame.width() <= screen.width() && frame.height() <= screen.height())
        QTRY_VERIFY2_WITH_TIMEOUT(screen.contains(opened->frameGeometry()),
                                  qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                 .arg(opened->frameGeometry().left())
                                                 .arg(opened->frameGeometry().top())
                                                 .arg(opened->frameGeometry().width())
                                                 .arg(opened->frameGeometry().height())
                                                 .arg(screen.width())
                                                 .arg(screen.height())),
                                  10000);
    opened->close();
}

void TestTools::elementListsOpenApart()
{
    TestEnvironment env;
    TestWorkbench wb;
    wb->resize(1400, 875);
    wb->move(0, 0);
    wb->on_actionFile_Element_List_triggered();
    wb->on_actionMirror_Element_List_triggered();
    QVERIFY(wb->windows()->open<ShowHideWindow>() && wb->windows()->open<ShowHideWindow>()->isShown());
    QVERIFY(wb->windows()->open<MirrorWindow>() && wb->windows()->open<MirrorWindow>()->isShown());
    // Frame geometry includes the title bar and borders, so the two lists may not overlap even
    // with those.
    const QRect file = wb->windows()->open<ShowHideWindow>()->frame()->frameGeometry();
    const QRect mirror = wb->windows()->open<MirrorWindow>()->frame()->frameGeometry();
    QVERIFY2(!file.intersects(mirror), qPrintable(QStringLiteral("%1,%2 and %3,%4")
                                                      .arg(file.left())
                                                      .arg(file.top())
                                                      .arg(mirror.left())
                                                      .arg(mirror.top())));
    const QRect screen = wb->screen()->availableGeometry();
    QVERIFY(screen.contains(file));
    QVERIFY(screen.contains(mirror));
}

// A placed window that grows past the screen's available area moves back
// inside it, as far as it fits.
void TestTools::growingWindowStaysInside_data()
{
    QTest::addColumn<QSize>("grown");
    // Each of the first two rows grows mainly in one direction from 200 by 100, so a correction
    // that works for one edge alone would fail the other row.
    QTest::newRow("wider") << QSize(600, 100);
    QTest::newRow("taller") << QSize(200, 450);
    QTest::newRow("larger than the screen") << QSize(5000, 4000);
}

// A placed window in the screen's bottom right corner that grows moves back
// inside the available area, as far as it fits.
void TestTools::growingWindowStaysInside()
{
    QFETCH(QSize, grown);
    TestEnvironment env;
    TestWorkbench wb;
    wb->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb.window));
    // Declared after the workbench and therefore destroyed before it, so it does not outlive the
    // window it was placed against.
    QWidget window;
    window.resize(200, 100);
    // Placing comes before show(). From then on the window is looked after, which the resize
    // further down depends on.
    ToolWindowPlacer::placeNew(&window, wb.window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    // The edges of a QRect are inclusive, hence the minus 1: a frame 200 wide whose right edge is
    // to be at 1919 has to start at 1720.
    window.move(screen.bottomRight() -
                QPoint(window.frameGeometry().width() - 1, window.frameGeometry().height() - 1));
    // The window system moves windows in its own time. The corner has to be reached before the
    // window grows, or the growth would start somewhere else and might fit without any correction.
    QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().bottomRight(), screen.bottomRight(), 10000);
    window.resize(grown);
    // If the grown window fits, it must lie fully inside. If it does not, its top left corner goes
    // to that of the screen, which keeps the title bar within reach.
    if (grown.width() <= screen.width() && grown.height() <= screen.height())
        QTRY_VERIFY_WITH_TIMEOUT(screen.contains(window.frameGeometry()), 10000);
    else
        QTRY_COMPARE_WITH_TIMEOUT(window.frameGeometry().topLeft(), screen.topLeft(), 10000);
}

// The dose window keeps its width when Cp and Rp are ticked, so at the
// screen's edge it stays on the screen.
void TestTools::doseWindowStaysInsideTheScreen()
{
    TestEnvironment env;
    TestWorkbench wb;
    wb->show();
    QVERIFY(QTest::qWaitForWindowExposed(wb.window));
    // A measured profile is loaded so that the dose window has real data to evaluate. The data
    // folder is joined to the name as a string literal at compile time.
    wb->openPaths({QStringLiteral(TESSALINE_TEST_DATA "/boron_implant_profile.txt")});
    for (QCPGraph* curve : wb->getAllCurves())
        wb->setCurveSelected(curve, true);
    wb->on_actionDose_Analysis_2_triggered();
    DoseAnalysisWindow* dose = wb->windows()->open<DoseAnalysisWindow>();
    QVERIFY(dose);
    // The tab window's frame is measured because it is the window on the screen; the dose window
    // is a tab inside it.
    QWidget* frame = wb->windows()->open<TabDoseAnalysisWindow>()->frame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    const QRect screen = frame->screen()->availableGeometry();
    // At the screen's right edge, as a window placed beside the main window is.
    frame->move(screen.right() + 1 - frame->frameGeometry().width(), frame->y());
    // Read after the window is on the screen, so that it is the laid out width that gets compared.
    const int narrow = frame->width();
    dose->getDoseWidget()->cp_checkBox->setChecked(true);
    dose->getDoseWidget()->rp_checkBox->setChecked(true);
    // Gives the layout its chance to react to the two boxes. Comparing at once could miss a width
    // that changes when the events are handled.
    QCoreApplication::processEvents();
    QCOMPARE(frame->width(), narrow);
    QTRY_VERIFY_WITH_TIMEOUT(screen.contains(frame->frameGeometry()), 10000);
    // Closing the tab window asks a question, so the answer is prepared first.
    wb.prompter->answerButton(QMessageBox::Yes);
    frame->close();
}

void TestTools::removedGraphLeavesNoSideMapEntry()
{
    TestEnvironment env;
    TestWorkbench wb;
    QCPGraph* curve = addCurve(wb.window, QStringLiteral("B-1"), {1, 2}, {3, 4}, Qt::blue);
    // Each attribute gets a value, with the colour coming from the Qt::blue passed to addCurve().
    // An attribute left unset here would pass the checks below without testing anything.
    wb->curveAttributes()->edit(curve).isProtected = true;
    wb->curveAttributes()->edit(curve).highlightColor = Qt::green;
    wb->curveAttributes()->edit(curve).markerShape = 5;
    wb->curveAttributes()->edit(curve).markerSize = 9;
    wb->curveAttributes()->edit(curve).yUnit = QStringLiteral("c/s");
    wb->curveAttributes()->setGroupId(QStringLiteral("B-1"), 3);
    wb->removeGraphFromCustomPlot(curve);
    // The graph has been removed, so from here on the pointer serves as a key for the lookup and
    // must not be followed.
    QVERIFY(!wb->curveAttributes()->of(curve).color.has_value());
    QVERIFY(!wb->curveAttributes()->of(curve).isProtected.has_value());
    QVERIFY(!wb->curveAttributes()->of(curve).highlightColor.has_value());
    QVERIFY(!wb->curveAttributes()->of(curve).markerShape.has_value());
    QVERIFY(!wb->curveAttributes()->of(curve).markerSize.has_value());
    QVERIFY(!wb->curveAttributes()->of(curve).yUnit.has_value());
    // The group belongs to the name, which a clone may still carry.
    QCOMPARE(wb->curveAttributes()->groupId(QStringLiteral("B-1")), 3);
    // A new graph starts without a removed one's colour or protection.
    QCPGraph* next = wb->addGraph();
    // The new graph may get the very address that was just freed. An entry left under that address
    // would then silently apply to it.
    QVERIFY(!wb->curveAttributes()->of(next).color.has_value());
    QVERIFY(!wb->curveAttributes()->isProtected(next));
}

QTEST_MAIN(TestTools)
#include "tst_tools.moc"

// The tool-window registry: one opener per window kind with its checks and
// refusal texts, the setters that reopened windows call, and the queries
// through which windows find each other. The registry keeps the windows by
// kind (WindowRegistry); windows end their own life when closed, and a
// closing window makes it forget its kind.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QDir>
#include <QScrollArea>
#include <memory>

#include "analysis/analysishost.h"
#include "analysis/mirrorwindow.h"
#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetmanagerwindow.h"
#include "analysis/showhidewindow.h"
#include "analysis/thicknesslabelwindow.h"
#include "analysis/toolwindowplacer.h"
#include "analysis/windowregistry.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveoperations.h"
#include "app/workbenchtofsimshost.h"
#include "arrows/arrowstore.h"
#include "arrows/upload_datawindow.h"
#include "autoprocess/sautoprocesser.h"
#include "app/workbenchautoprocesshost.h"
#include "calibration/fouryuananalysiswindow.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "features/featurealignment.h"
#include "interaction/referencelineset.h"
#include "labels/textlabelwindow.h"
#include "platform/desktopopener.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/quantitativeanalysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "statistics/doseanalysiswindow.h"
#include "statistics/dosestatisticswindow.h"
#include "statistics/junctiondepthwindow.h"
#include "statistics/rangeanalysiswindow.h"
#include "statistics/slopelabelwindow.h"
#include "statistics/tabdoseanalysiswindow.h"

namespace {
const QString selectCurvesFirst =
    QStringLiteral("Please select curves first\nMouse click or CTRL + Mouse Click on the legend.");

// A new window on every call; it becomes the newest of its kind.
template <typename Window> Window* openNew(AnalysisHost* host)
{
    // Serves the window kinds that need nothing but the host. The window is registered before it
    // is shown. Openers with extra connections or constructor arguments do these steps themselves.
    auto* window = new Window(host);
    host->home().openWindows().add(window);
    window->showFrame();
    return window;
}

// The curve condition of the marker openers; shows the refusal itself.
bool markerCurveChosen(VorlixWorkbench& w)
{
    // The legend click and the chart selection are separate states, and both must be present. The
    // null test stands before the reference-line test because that one reads the curve's name.
    QCPGraph* curve = w.getLegendClickedGraph();
    if (w.getLegendCurveCount() == 0 || !curve || w.ui->customPlot->selectedGraphs().isEmpty() ||
        w.isReferenceLine(curve->name())) {
        w.showMsg(QStringLiteral("Please select a curve first\nUse mouse click on the legend."));
        return false;
    }
    return true;
}

void openManual(VorlixWorkbench& w, const QString& fileName)
{
    // The manuals are looked for in the current folder; none ships with the
    // program, so the user is told where to put one.
    const QString place = QDir::current().absoluteFilePath(fileName);
    // Two different failures get two messages: no file at the expected place, or a file that is
    // there but could not be opened. Both name the full path.
    if (DesktopOpener::pdfPath(QDir::currentPath(), fileName).isEmpty())
        w.showMsg(QStringLiteral("The user manual was not found.\nIt was looked for as\n") + place,
                  QStringLiteral("Warning"));
    else if (!DesktopOpener::openPdf(fileName))
        w.showMsg(QStringLiteral("The user manual could not be opened:\n") + place,
                  QStringLiteral("Warning"));
}

// The selected curves in chart order; selected reference lines are no curves.
QList<QCPGraph*> selectedAnalysisCurves(VorlixWorkbench& w)
{
    // Collected anew on each call, so the result reflects the selection at that moment. It is
    // empty when nothing or nothing but reference lines is selected.
    QList<QCPGraph*> curves;
    for (QCPGraph* graph : w.curveStore()->selectedCurves())
        if (!w.referenceLines()->isReferenceLineGraph(graph))
            curves.append(graph);
    return curves;
}

// Tests the filtered list and not the raw selection: with only a reference line selected, the user
// is still asked to select curves.
bool selectedCurvesChosen(VorlixWorkbench& w)
{
    if (selectedAnalysisCurves(w).isEmpty()) {
        w.showMsg(selectCurvesFirst);
        return false;
    }
    return true;
}
} // namespace

// --- Openers ---

Upload_DataWindow* VorlixWorkbench::on_actionUpload_Data_triggered()
{
    // This window takes a prompter and a base folder instead of the analysis host, so it cannot go
    // through openNew.
    auto* window = new Upload_DataWindow(prompter(), Upload_DataWindow::configuredBaseFolder());
    // With this as the context object, Qt drops the connection when either side is destroyed, so
    // the captured pointers are not used after that.
    connect(window, &Upload_DataWindow::closed, this,
            [this, window] { windows()->forgetKindOf(window); });
    connect(workbenchSignals(), &WorkbenchSignals::openSaveWarningDialogStatus, window,
            &Upload_DataWindow::changeWindowStaysOnTopFlag);
    windows()->add(window);
    ToolWindowPlacer::placeNew(window, this);
    window->show();
    return window;
}

FourYuanAnalysisWindow* VorlixWorkbench::on_actionFour_Yuan_Analysis_triggered()
{
    // Nothing checks for an open window of this kind, so triggering the action twice gives two
    // windows. The same holds for the other openers that consist of a call to openNew.
    return openNew<FourYuanAnalysisWindow>(analysisHost());
}

PcorVcselAnalysisWindow* VorlixWorkbench::on_actionPcor_Vcsel_Analysis_triggered()
{
    return openNew<PcorVcselAnalysisWindow>(analysisHost());
}

VcselAlConcentrationCalibrationAnalysisWindow* VorlixWorkbench::on_actionVcsel_Al_Concentration_triggered()
{
    return openNew<VcselAlConcentrationCalibrationAnalysisWindow>(analysisHost());
}

VcselAlDepthCalibrationAnalysisWindow* VorlixWorkbench::on_actionVcsel_Al_Depth_triggered()
{
    return openNew<VcselAlDepthCalibrationAnalysisWindow>(analysisHost());
}

RSFQuantificationCalibrationAnalysisWindow* VorlixWorkbench::on_actionRSF_Quantification_triggered()
{
    return openNew<RSFQuantificationCalibrationAnalysisWindow>(analysisHost());
}

AdjustElementConcentration_xAxis_AnalysisWindow* VorlixWorkbench::on_actionElement_Conc_xAxis_triggered()
{
    return openNew<AdjustElementConcentration_xAxis_AnalysisWindow>(analysisHost());
}

AdjustElementConcentration_yAxis_AnalysisWindow* VorlixWorkbench::on_actionElement_Conc_yAxis_triggered()
{
    return openNew<AdjustElementConcentration_yAxis_AnalysisWindow>(analysisHost());
}

TOF_SIMS_AnalysisWindow* VorlixWorkbench::on_actionTOF_SIMS_AnalysisWindow_triggered()
{
    // Apart from the common analysis host, the window receives a host object made for it alone and
    // owns it through the unique pointer.
    auto* window =
        new TOF_SIMS_AnalysisWindow(analysisHost(), std::make_unique<WorkbenchTofSimsHost>(this));
    // Connected before the window is shown, so that an early close still takes it out of the
    // registry.
    connect(window, &TOF_SIMS_AnalysisWindow::closeSignal, this,
            &VorlixWorkbench::removeTof_SIMS_AnalysisWindow_fromList);
    window->showFrame();
    windows()->add(window);
    return window;
}

void VorlixWorkbench::on_actionQuantitative_Analysis_triggered()
{
    // Several of these windows can be open together. Through gotFocus the one in use shows its
    // labels while the others have theirs disabled.
    auto* window = new QuantitativeAnalysisWindow(analysisHost());
    connect(window, &QuantitativeAnalysisWindow::quantitativeAnalysisWindowDestroied, this,
            &VorlixWorkbench::quantitativeAnalysisWindowDestroiedOperation);
    connect(window, &QuantitativeAnalysisWindow::gotFocus, this,
            &VorlixWorkbench::quantitativeAnalysisWindowGotFocusOperation);
    window->showFrame();
    windows()->add(window);
}

// Allows one helper at a time and returns null when it refuses, so callers have to check the
// result.
SAutoProcesser* VorlixWorkbench::on_actionAuto_Process_Helper_2_triggered()
{
    // Null entries are swept out first; otherwise an entry whose helper is gone would count as
    // open and block the new one.
    autoProcessorList.removeAll(nullptr);
    if (!autoProcessorList.isEmpty()) {
        showMsg(QStringLiteral("Please close the current auto processor first\nbefore calling another one."));
        return nullptr;
    }
    SAutoProcesser* helper = showAutoProcessWindow();
    autoProcessorList.append(helper);
    // The signal carries the helper's id, by which remove_AutoProcessor finds the entry. Until the
    // entry is gone, no further helper can be opened from here.
    connect(helper, &SAutoProcesser::sAutoProcesserClosed, this, &VorlixWorkbench::remove_AutoProcessor);
    clearDummyPath();
    // A new helper collects the accepted arrows of its own steps.
    arrows()->clearExportArrowList();
    // The alignment count starts over together with the arrow list, so nothing counted for an
    // earlier helper carries into this one.
    arrows()->pointToPointAlignCount = 0;
    return helper;
}

SAutoProcesser* VorlixWorkbench::showAutoProcessWindow()
{
    // The counter is raised before use: if it stands at 4, this helper gets id 5. Each helper made
    // here thus has an id of its own, which the lookups below rely on.
    auto* helper = new SAutoProcesser(std::make_unique<WorkbenchAutoProcessHost>(this),
                                      getLegendCurveNames(), ++nextAutoProcessId);
    // By signature, as the step executor attaches a helper with a unique
    // connection: a typed connection here would not count as the same one,
    // and every step would run twice.
    connect(helper, SIGNAL(manipulateExecute(int, int, QStringList)), this,
            SLOT(doManipulateExecute(int, int, QStringList)));
    ToolWindowPlacer::placeNew(helper->helperWindow(), this);
    helper->helperWindow()->show();
    return helper;
}

void VorlixWorkbench::remove_AutoProcessor(int autoProcess_id)
{
    // Runs backwards because removeAt moves the later entries down: with entries 0, 1 and 2,
    // removing 1 leaves the index of 0, the next one visited, unchanged.
    for (int i = autoProcessorList.size() - 1; i >= 0; --i) {
        SAutoProcesser* helper = autoProcessorList.at(i);
        // The null test protects the id access after it and clears out empty entries along the
        // way.
        if (!helper || helper->autoProcess_id == autoProcess_id)
            autoProcessorList.removeAt(i);
    }
}

SAutoProcesser* VorlixWorkbench::get_AutoProcessor(int autoProcess_id)
{
    // Null entries can remain in the list between sweeps, so each is tested before its id is read.
    // An unknown id gives null.
    for (SAutoProcesser* helper : autoProcessorList)
        if (helper && helper->autoProcess_id == autoProcess_id)
            return helper;
    return nullptr;
}

SManipulate* VorlixWorkbench::getManipulate(SAutoProcesser* autoProcessor, int manipulate_id)
{
    // Accepts null, so the result of get_AutoProcessor can be passed in without a check in
    // between.
    return autoProcessor ? autoProcessor->get_Manipulate(manipulate_id) : nullptr;
}

void VorlixWorkbench::on_actionOffset_Manager_triggered()
{
    if (getLegendCurveCount() == 0) {
        showMsg(QStringLiteral("Please open some curve files first \nbefore using the offset manager"));
        return;
    }
    // The offset manager and the mirror list work on the same offsetCurveManager and are not shown
    // together. A mirror window that is registered but hidden does not block. The mirror opener
    // makes the opposite check.
    if (windows()->open<MirrorWindow>() && windows()->open<MirrorWindow>()->isShown()) {
        showMsg(QStringLiteral("Please close Mirror Element List before using the offset manager"));
        return;
    }
    auto* window = new OffsetManagerWindow(analysisHost(), offsetCurveManager);
    windows()->add(window);
    window->show();
}

void VorlixWorkbench::on_actionCurve_Info_Label_triggered()
{
    if (!selectedCurvesChosen(*this))
        return;
    // The check above guarantees a list with at least one entry, and reference lines are left out
    // of it.
    auto* window = new RangeAnalysisWindow(analysisHost(), selectedAnalysisCurves(*this));
    windows()->add(window);
    window->showFrame();
}

void VorlixWorkbench::on_actionDose_Analysis_2_triggered()
{
    if (!selectedCurvesChosen(*this))
        return;
    // The window is made by the static function, so nothing is registered here.
    // setDoseAnalysisWindow is the way for a dose window to get into the registry.
    TabDoseAnalysisWindow::openDoseAnalysis(analysisHost(), selectedAnalysisCurves(*this));
}

void VorlixWorkbench::on_actionThickness_Marker_triggered()
{
    // The marker openers need a curve that was clicked in the legend and a selection in the chart;
    // the check has already told the user why when it fails.
    if (!markerCurveChosen(*this))
        return;
    auto* window = new ThicknessLabelWindow(analysisHost(), nullptr);
    windows()->add(window);
    window->showFrame();
}

void VorlixWorkbench::on_actionSlope_Marker_triggered()
{
    if (!markerCurveChosen(*this))
        return;
    auto* window = new SlopeLabelWindow(analysisHost(), nullptr);
    windows()->add(window);
    window->showFrame();
}

void VorlixWorkbench::on_actionJunction_Depth_triggered()
{
    if (!markerCurveChosen(*this))
        return;
    auto* window = new JunctionDepthWindow(analysisHost(), nullptr);
    windows()->add(window);
    window->showFrame();
}

void VorlixWorkbench::on_actionEditable_Text_triggered()
{
    // Needs loaded curves but no selection, unlike the marker openers. The label window is shown
    // without being added to the registry here.
    if (getLegendCurveCount() == 0) {
        showMsg(QStringLiteral("Editable Text can only be used after loading data."));
        return;
    }
    (new TextLabelWindow(analysisHost()))->showFrame();
}

void VorlixWorkbench::on_actionFile_Element_List_triggered()
{
    // For any other kind of user the action does nothing and gives no message.
    if (userCharacter != cCustomer)
        return;
    // One window of this kind is enough: a registered one, even if hidden, is shown again instead
    // of making a second.
    if (windows()->open<ShowHideWindow>()) {
        windows()->open<ShowHideWindow>()->show();
        return;
    }
    auto* window = new ShowHideWindow(analysisHost(), offsetCurveManager);
    windows()->add(window);
}

void VorlixWorkbench::on_actionMirror_Element_List_triggered()
{
    // The counterpart of the check in the offset manager's opener. It stands before the user
    // check, so the message can appear for every kind of user.
    if (windows()->open<OffsetManagerWindow>() && windows()->open<OffsetManagerWindow>()->isShown()) {
        showMsg(QStringLiteral("Please close Offset Manager before using Mirror Element List"));
        return;
    }
    if (userCharacter != cCustomer)
        return;
    // A mirror window that was hidden is still registered and is brought back here, so whatever it
    // holds is kept.
    if (windows()->open<MirrorWindow>()) {
        windows()->open<MirrorWindow>()->show();
        return;
    }
    auto* window = new MirrorWindow(analysisHost(), offsetCurveManager);
    windows()->add(window);
}

// --- Registration by reopened windows ---

void VorlixWorkbench::setRangeAnalysisWindow(RangeAnalysisWindow* window)
{
    // Only registers: the window was made by the caller, and this neither shows nor positions it.
    // The other setters of this section do the same for their kinds.
    windows()->add(window);
}

void VorlixWorkbench::setDoseAnalysisWindow(DoseAnalysisWindow* window)
{
    windows()->add(window);
}

void VorlixWorkbench::setThicknessLabelWindow(ThicknessLabelWindow* window)
{
    windows()->add(window);
}

void VorlixWorkbench::setJunctionDepthWindow(JunctionDepthWindow* window)
{
    windows()->add(window);
}

void VorlixWorkbench::setSlopeLabelWindow(SlopeLabelWindow* window)
{
    windows()->add(window);
}

// --- Queries ---

bool VorlixWorkbench::isOffsetManagerWindow_inUse()
{
    // The pointer turns into a bool, so the answer is whether such a window is registered. A
    // hidden one counts too, unlike in the mirror opener, which also asks isShown.
    return windows()->open<OffsetManagerWindow>();
}

bool VorlixWorkbench::isAdjustElementConcentration_xAxis_AnalysisWindowExist()
{
    return windows()->open<AdjustElementConcentration_xAxis_AnalysisWindow>();
}

bool VorlixWorkbench::isAdjustElementConcentration_yAxis_AnalysisWindowExist()
{
    return windows()->open<AdjustElementConcentration_yAxis_AnalysisWindow>();
}

AdjustElementConcentration_xAxis_AnalysisWindow* VorlixWorkbench::getAdjustElementConcentration_xAxis_AnalysisWindow()
{
    // Null when no such window is open, so callers have to test the result. The other getters that
    // return open<...>() behave alike.
    return windows()->open<AdjustElementConcentration_xAxis_AnalysisWindow>();
}

AdjustElementConcentration_yAxis_AnalysisWindow* VorlixWorkbench::getAdjustElementConcentration_yAxis_AnalysisWindow()
{
    return windows()->open<AdjustElementConcentration_yAxis_AnalysisWindow>();
}

DoseStatisticsWindow* VorlixWorkbench::getDoseStatisticsWindow()
{
    return windows()->open<DoseStatisticsWindow>();
}

QList<AnalyzeWindow*> VorlixWorkbench::getSpecialReworkWindowList()
{
    // The list has five entries in this fixed order, whatever is open. A kind without a window
    // leaves a null in its place, so each entry must be tested before use.
    return {windows()->open<FourYuanAnalysisWindow>(), windows()->open<PcorVcselAnalysisWindow>(),
            windows()->open<VcselAlConcentrationCalibrationAnalysisWindow>(),
            windows()->open<VcselAlDepthCalibrationAnalysisWindow>(),
            windows()->open<RSFQuantificationCalibrationAnalysisWindow>()};
}

bool VorlixWorkbench::isDoseAnalysisWindowGarbageGraph(QString name)
{
    // Without a dose window there is no such list, so every name, even an empty one, gives false.
    if (!windows()->open<DoseAnalysisWindow>())
        return false;
    // While a dose window is open, a graph without a name counts as one of its leftovers without a
    // look at the list.
    if (name.isEmpty())
        return true;
    for (QCPGraph* graph : windows()->open<DoseAnalysisWindow>()->garbageGraphList) {
        // The list can hold pointers to graphs the chart has already deleted. hasPlottable only
        // compares pointers, so it must come before name(), which reads the graph.
        if (graph && ui->customPlot->hasPlottable(graph) && graph->name() == name)
            return true;
    }
    return false;
}

QCustomPlot* VorlixWorkbench::getCustomPlot()
{
    return ui->customPlot;
}

void VorlixWorkbench::removeTof_SIMS_AnalysisWindow_fromList(TOF_SIMS_AnalysisWindow* tof_sims_window)
{
    windows()->remove(tof_sims_window);
}

void VorlixWorkbench::mergeTOF_SIMS_AnalysisWindowList()
{
    // A list of its own, so windows that leave the registry during the merging do not disturb the
    // loop.
    const QList<TOF_SIMS_AnalysisWindow*> open = windows()->all<TOF_SIMS_AnalysisWindow>();
    if (open.size() < 2)
        return;
    TOF_SIMS_AnalysisWindow* target = open.first();
    // The first window is the target and takes in the others from the last to the second: with
    // three open, index 2 is merged first, then index 1.
    for (int i = open.size() - 1; i >= 1; --i)
        target->mergeAnotherTOF_SIMS_AnslysisWindow(open.at(i));
}

void VorlixWorkbench::quantitativeAnalysisWindowGotFocusOperation(QuantitativeAnalysisWindow* qWindow)
{
    for (QuantitativeAnalysisWindow* window : windows()->all<QuantitativeAnalysisWindow>()) {
        // The focused window enables its labels first and then runs its two check-box handlers, as
        // if the boxes had been clicked, so that their settings apply again on top.
        if (window == qWindow) {
            window->enableAllLabel();
            window->areaTypeCheckBoxClicked();
            window->mtxListCheckBoxClicked();
        } else {
            window->disableAllLabel();
        }
    }
}

void VorlixWorkbench::quantitativeAnalysisWindowDestroiedOperation(QuantitativeAnalysisWindow* qWindow)
{
    // Takes out this one window by pointer; other quantitative windows stay registered and go on
    // taking part in the focus switching.
    windows()->remove(qWindow);
}

// --- Help and window actions ---

void VorlixWorkbench::on_actionEnglishManual_triggered()
{
    openManual(*this, QStringLiteral("UserManual.pdf"));
}

void VorlixWorkbench::on_actionUser_Manual_triggered()
{
    // Opens the same file as the English entry; the two actions differ only in where they are
    // triggered.
    openManual(*this, QStringLiteral("UserManual.pdf"));
}

void VorlixWorkbench::on_actionChineseManual_Simplified_triggered()
{
    openManual(*this, QStringLiteral("UserManual_Chinese_Simplified.pdf"));
}

void VorlixWorkbench::on_actionChineseManual_Traditional_triggered()
{
    openManual(*this, QStringLiteral("UserManual_Chinese_Traditional.pdf"));
}

void VorlixWorkbench::on_actionClose_triggered()
{
    // close() sends a close event, which the window may refuse, so the program can still be
    // running after this call.
    close();
}

void VorlixWorkbench::closeVorlix()
{
    close();
}

// --- Offset curves ---

void VorlixWorkbench::addOpenedCurves_to_offsetCurveManager(QList<QCPGraph*> graphList,
                                                            QList<QString> fileNameList)
{
    // Without a manager the call has no effect, so curves can be opened before one exists.
    if (offsetCurveManager)
        offsetCurveManager->registerOpenedCurves(graphList, fileNameList);
}


/*
 * Builds the chart window out of its services and looks after its title and its prompter. The
 * constructor makes the shared state first, lets the form create the chart, and then makes the
 * services one by one, handing over the earlier services each one works with and a host object
 * made from this window. Only then does it configure the chart, connect its signals and read the
 * settings. The order is part of the design, because services receive each other by reference or
 * raw pointer. The role decides which parts an embedded plot goes without.
 */
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QInputDialog>
#include <optional>

#include "app/aboutpage.h"
#include "platform/appresources.h"
#include "app/dialogprompter.h"
#include "app/ui_vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "app/workbenchanalysishost.h"
#include "app/workbenchconstruction.h"
#include "app/workbencharrowstorehost.h"
#include "app/workbenchchartarrowshost.h"
#include "app/workbenchchartaxeshost.h"
#include "app/workbenchchartlookhost.h"
#include "app/workbenchcurveformulashost.h"
#include "app/workbenchcurveoperationshost.h"
#include "app/workbenchcurveremovalhost.h"
#include "app/workbenchcurvestorehost.h"
#include "app/workbenchcurvevisibilityhost.h"
#include "app/workbenchfileopeninghost.h"
#include "app/workbenchpointerinteractionhost.h"
#include "app/workbenchprojectfileshost.h"
#include "app/workbenchprojectloaderhost.h"
#include "app/workbenchreferencelinesethost.h"
#include "app/workbenchlabelhost.h"
#include "app/workbenchmathpanelhost.h"
#include "app/workbenchreworkhost.h"
#include "app/workbenchsnapshotstorehost.h"
#include "app/workbenchsplitmergehost.h"
#include "app/workbenchworkbookimporthost.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrows.h"
#include "chart/axisunits.h"
#include "chart/chartaxes.h"
#include "chart/chartlook.h"
#include "chart/curveattributestore.h"
#include "chart/curveoperations.h"
#include "chart/curveremoval.h"
#include "chart/curvestore.h"
#include "chart/curvevisibility.h"
#include "files/fileopening.h"
#include "files/projectfiles.h"
#include "files/projectloader.h"
#include "files/snapshotstore.h"
#include "files/workbookimport.h"
#include "interaction/interactionstate.h"
#include "interaction/keymap.h"
#include "interaction/pointerinteraction.h"
#include "interaction/referencelineset.h"
#include "labels/labelcommands.h"
#include "platform/debugchannel.h"
#include "platform/fonts.h"
#include "platform/randomsource.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "rework/curveformulas.h"
#include "rework/mathpanel.h"
#include "rework/splitmerge.h"
#include "service/alignmentservice.h"

// In the initialiser list, ::versionText needs its scope operator: the member of the same name
// hides the global and would otherwise be initialised from itself. A null prompter is replaced by
// a DialogPrompter, so later steps can already show dialogs. That object receives the window while
// ui is still null and must not touch the form in its constructor.
VorlixWorkbench::VorlixWorkbench(QWidget* parent, UserCharacter edition, Prompter* prompter,
                                 Role role)
    : QMainWindow(parent), userCharacter(edition), versionText(::versionText),
      m_windows(std::make_unique<WindowRegistry>()),
      m_signals(std::make_unique<WorkbenchSignals>()),
      m_prompter(prompter ? prompter : new DialogPrompter(this))
{
    const bool main = role == Role::Main;
    // --- Member defaults ---
    initAppResources();
    // The TOF-SIMS notices carry this window: queued receivers and spies
    // find its pointer type by name.
    qRegisterMetaType<VorlixWorkbench*>();
    ui = new Ui::VorlixWorkbench;
    // The interaction state and the curve attributes need no chart, so they can exist before
    // setupUi(). The services below take ui->customPlot and have to wait for it.
    m_interaction = std::make_unique<InteractionState>();
    m_curveAttributes = std::make_unique<CurveAttributeStore>();
    m_analysisHost = std::make_unique<WorkbenchAnalysisHost>(this);
    // The result is not stored because the host is a child of the window, which keeps it and
    // deletes it with its other children.
    new WorkbenchReworkHost(this);
    // --- The form, and the services on its chart ---
    ui->setupUi(this);
    // The reference lines and the curve store live on the form's chart.
    m_referenceLines = std::make_unique<ReferenceLineSet>(
        ui->customPlot, *m_interaction, std::make_unique<WorkbenchReferenceLineSetHost>(*this));
    // From here on, a service may only be given services made above it. Dereferencing a unique_ptr
    // that is still empty is undefined behaviour, so moving one of these blocks up can break the
    // start without a compile error.
    m_curveStore = std::make_unique<CurveStore>(ui->customPlot, m_curveAttributes.get(),
                                                m_referenceLines.get(), &undo,
                                                std::make_unique<WorkbenchCurveStoreHost>(*this));
    m_snapshots = std::make_unique<SnapshotStore>(
        ui->customPlot, *m_curveStore, *m_curveAttributes, undo,
        std::make_unique<WorkbenchSnapshotStoreHost>(*this));
    m_opening = std::make_unique<FileOpening>(ui->customPlot, *m_curveStore, *m_curveAttributes,
                                              std::make_unique<WorkbenchFileOpeningHost>(*this));
    // Takes both the opening service and the snapshots, so it has to follow them.
    m_projectFiles = std::make_unique<ProjectFiles>(
        ui->customPlot, *m_curveStore, *m_curveAttributes, *m_opening, *m_snapshots, undo,
        std::make_unique<WorkbenchProjectFilesHost>(*this));
    m_projectLoader = std::make_unique<ProjectLoader>(
        ui->customPlot, *m_curveStore, *m_curveAttributes,
        std::make_unique<WorkbenchProjectLoaderHost>(*this));
    m_workbooks = std::make_unique<WorkbookImport>(
        ui->customPlot, *m_curveStore, std::make_unique<WorkbenchWorkbookImportHost>(*this));
    m_curveOperations = std::make_unique<CurveOperations>(
        ui->customPlot, *m_curveStore, *m_curveAttributes, *m_referenceLines,
        std::make_unique<WorkbenchCurveOperationsHost>(*this));
    m_arrows = std::make_unique<ArrowStore>(ui->customPlot, *m_curveStore,
                                            std::make_unique<WorkbenchArrowStoreHost>(*this));
    m_pointer = std::make_unique<PointerInteraction>(
        ui->customPlot, WorkbenchPointerInteractionHost::controlsOf(*this), userCharacter,
        *m_interaction, *m_curveStore, *m_curveAttributes, *m_referenceLines, undo,
        std::make_unique<WorkbenchPointerInteractionHost>(*this));
    // Besides the arrow store made just before, this needs m_signals, which the initialiser list
    // has already created.
    m_chartArrows = std::make_unique<ChartArrows>(
        ui->customPlot, *m_arrows, *m_curveStore, *m_signals,
        std::make_unique<WorkbenchChartArrowsHost>(*this));
    m_labelCommands = std::make_unique<LabelCommands>(ui->customPlot, *m_curveStore,
                                                      std::make_unique<WorkbenchLabelHost>(this));
    m_chartAxes = std::make_unique<ChartAxes>(
        ui->customPlot, WorkbenchChartAxesHost::controlsOf(*this), *m_curveStore, *m_referenceLines,
        *m_interaction,
        std::make_unique<WorkbenchChartAxesHost>(*this));
    // Works through the axes service, so ChartAxes must come first.
    m_axisUnits = std::make_unique<AxisUnits>(ui->customPlot, *m_chartAxes, *m_curveStore,
                                              *m_referenceLines, *m_curveAttributes,
                                              std::make_unique<WorkbenchAxisUnitsHost>(*this));
    // Which curves are shown and selected, then the look that dresses them
    // and the removal that takes them off.
    SelectionControls selection;
    selection.xLock = ui->pushButton_Xaxis_lock;
    selection.y1Lock = ui->pushButton_Yaxis_lock;
    // The slots of moveActions are chosen by the enumerators of InteractionState, not by position,
    // so these lines may be reordered but each action must keep its own index.
    selection.moveActions[InteractionState::ShiftOnX] = ui->actionCan_be_shifted_on_X;
    selection.moveActions[InteractionState::ShiftOnY] = ui->actionCan_be_shifted_on_Y;
    selection.moveActions[InteractionState::MagnifyOnX] = ui->actionCan_be_magnified_on_X;
    selection.moveActions[InteractionState::MagnifyOnY] = ui->actionCan_be_magnified_on_Y;
    selection.curveMerge = ui->pushButton_curve_merge;
    selection.curveSplit = ui->pushButton_curve_split;
    selection.locked = ui->checkBox_AdvancedLocker;
    CurveInfoPanel panel;
    panel.name = ui->lineEdit_curve_name;
    panel.count = ui->lineEdit_curve_count;
    panel.minMax = ui->lineEdit_curve_MinMax;
    panel.maxX = ui->lineEdit_curve_max_x;
    panel.minX = ui->lineEdit_curve_min_x;
    // The first index is the Y axis counted from 0, the second is 0 for the maximum and 1 for the
    // minimum. So values[2][1] is the minimum on Y3, shown in lineEdit_curve_min_y3.
    panel.values[0][0] = ui->lineEdit_curve_max_y;
    panel.values[0][1] = ui->lineEdit_curve_min_y;
    panel.values[1][0] = ui->lineEdit_curve_max_y2;
    panel.values[1][1] = ui->lineEdit_curve_min_y2;
    panel.values[2][0] = ui->lineEdit_curve_max_y3;
    panel.values[2][1] = ui->lineEdit_curve_min_y3;
    panel.description = ui->lineEdit_curveDescription;
    panel.average = ui->lineEdit_curveAvgValue;
    panel.fileName = ui->lineEdit_file_name;
    panel.y2Badge = ui->label_3;
    panel.y1Badge = ui->label_CurveInfo_Vertical;
    // Made before the look and the removal because both take it by dereferencing the pointer.
    m_curveVisibility = std::make_unique<CurveVisibility>(
        ui->customPlot, selection, panel, userCharacter, *m_curveStore, *m_curveAttributes,
        *m_referenceLines, *m_interaction, undo,
        VisibilityMembers{legendClickedGraph},
        std::make_unique<WorkbenchCurveVisibilityHost>(*this));
    LookControls look;
    look.window = this;
    look.centralWidget = ui->centralWidget;
    look.darkTheme = ui->actionDarkTheme;
    // Index 0 is the X read-out and index 1 the Y read-out.
    look.readouts[0] = ui->magnifyXScaleNumber;
    look.readouts[1] = ui->magnifyYScaleNumber;
    m_chartLook = std::make_unique<ChartLook>(
        ui->customPlot, look, userCharacter, *m_curveStore, *m_curveAttributes, *m_referenceLines,
        *m_curveVisibility,
        LookMembers{colorStyleMap},
        std::make_unique<WorkbenchChartLookHost>(*this));
    m_curveRemoval = std::make_unique<CurveRemoval>(
        ui->customPlot, ui->actionAnti_Negtive_mode, userCharacter, *m_curveStore,
        *m_referenceLines, *m_interaction, undo, *m_curveVisibility,
        std::make_unique<WorkbenchCurveRemovalHost>(*this));
    // Takes the curve operations as well as the store, since splitting and merging work on the
    // same curves as shift and scale.
    m_splitMerge = std::make_unique<SplitMerge>(
        ui->customPlot, *m_curveStore, *m_curveAttributes, *m_curveOperations, *m_referenceLines,
        *m_interaction, undo, std::make_unique<WorkbenchSplitMergeHost>(*this));
    m_mathPanel = std::make_unique<MathPanel>(
        ui->customPlot, WorkbenchMathPanelHost::controlsOf(*this), *m_curveStore,
        *m_curveAttributes, *m_referenceLines, std::make_unique<WorkbenchMathPanelHost>(*this));
    // Many steps style an embedded plot's chart and draw it at once: it is
    // drawn once, after them. (The main window's chart keeps the margins
    // those drawings leave.)
    std::optional<TessalinePlot::SetupHold> drawnOnceBuilt;
    // The hold lives in a local declared outside this if, so it lasts until the constructor
    // returns and covers all the steps below, even if one throws. Declared inside the if, it would
    // end at once. For the main window the optional stays empty.
    if (!main)
        drawnOnceBuilt.emplace(ui->customPlot);
    setAcceptDrops(true);
    // With no window text the title is the edition part alone: in a release build, cCustomer gives
    // "Tessaline v10.6.30".
    setWindowTitle(generateWindowTitle(QString()));
    RandomSource::instance().seedFromTime();
    WorkbenchConstruction::configureChart(*this);
    WorkbenchConstruction::createTracers(*this);
    WorkbenchConstruction::styleParameterSliders(*this);
    // Qt calls the slots of a signal in the order they were connected. The two connect steps
    // therefore decide which handler sees a chart event first, and swapping them, or connecting to
    // the same signals earlier, changes that order.
    WorkbenchConstruction::connectChartSignalsFirst(*this);
    WorkbenchConstruction::freeLegendPlacement(*this);
    WorkbenchConstruction::connectChartSignalsSecond(*this);
    // Goes through m_pointer, so the pointer service must exist by now. The list keeps the
    // shortcuts at hand for the rest of the window.
    keyShortcuts = m_pointer->keys().createShortcuts();
    WorkbenchConstruction::finishChartSetup(*this);
    WorkbenchConstruction::applyStartModes(*this);
    // Placed after the chart setup and the start modes; whatever a later step might record is not
    // covered by this call.
    WorkbenchConstruction::clearUndoHistory(*this);
    WorkbenchConstruction::connectMathAndLegendDefaults(*this);
    // Goes through the window's own method because the box's slot listens to clicked, which Qt
    // does not emit when a box is checked from code.
    setAdvancedLockerChecked(true);
    m_chartAxes->startWithGrid();
    WorkbenchConstruction::initThirdAxis(*this);
    if (main)
        WorkbenchConstruction::createTipBoxes(*this);
    // Run in both roles: an embedded plot needs a working-space folder for its undo files just as
    // the main window does.
    m_projectFiles->acquireWorkingSpace();
    if (main)
        WorkbenchConstruction::createServiceClients(*this);
    // The depth unit is made in both roles, while the dialogs for the Y units belong to the main
    // window only.
    m_axisUnits->createDepthUnit();
    if (main) {
        m_axisUnits->createYUnitDialogs();
        WorkbenchConstruction::createUnitDialogsAndAboutPage(*this);
    }
    m_chartLook->fillCurveColorLists();
    if (main)
        m_chartLook->placeLogo();
    // Has to come before applyFonts below. A QFont that names a family Qt does not know yet is
    // silently given a substitute.
    loadCustomFonts();
    WorkbenchConstruction::prepareEditionBlock(*this);
    WorkbenchConstruction::runEditionBlock(*this);
    WorkbenchConstruction::createArrowPreview(*this);
    WorkbenchConstruction::applyFonts(*this);
    // Reads info.txt from the current directory, so the result depends on where the program was
    // started. It runs after the defaults above, so whatever it sets replaces them.
    readInfo();
    WorkbenchConstruction::addToolBarEntries(*this);
    // The tool windows stay on top; the main window stays below them.
    setWindowFlags(Qt::WindowStaysOnBottomHint);
    // Checked: the new points are evenly spaced; the box is a developer's check.
    ui->mathOperation_addPoint_checkBox->setChecked(true);
    // Hiding a box does not change its state: code that asks isChecked() still gets true.
    ui->mathOperation_addPoint_checkBox->setVisible(false);
    // Made last, so m_curveFormulas is empty during all the steps above and none of them may use
    // it.
    m_curveFormulas = std::make_unique<CurveFormulas>(
        *m_curveStore, *m_curveOperations, undo, std::make_unique<WorkbenchCurveFormulasHost>(*this));
}

// The window keeps ownership. The pointer is valid only until the next setPrompter() or the end of
// the window, so callers should ask again rather than store it.
Prompter* VorlixWorkbench::prompter() const
{
    return m_prompter.get();
}

// Deletes the previous prompter at once. Null is not replaced by the real dialogs here, unlike in
// the constructor, and leaves the window without a prompter. The object already installed must not
// be passed in again, since reset() would delete it and keep the pointer.
void VorlixWorkbench::setPrompter(Prompter* prompter)
{
    m_prompter.reset(prompter);
}

// --- Edition and window title ---

QString VorlixWorkbench::getTitle_byUserCharacter()
{
    // Uses the window's own edition, not the build's, so a window constructed with another edition
    // shows that edition's title. For cEngineer this gives "Vorlix v10.6.30 (Engineer)".
    return titlePrefixByCharacter(userCharacter) + versionText
           + titleSuffixByCharacter(userCharacter);
}

QString VorlixWorkbench::generateWindowTitle(QString windowInfo)
{
    // The edition belongs to the window but the release flag to the whole build, so all windows of
    // a debug build carry the debug mark.
    return composeWindowTitle(windowInfo, getTitle_byUserCharacter(), isReleaseBuild);
}

void VorlixWorkbench::toolbarFunction()
{
    // Only writes to the trace category, so it has no visible effect unless that category is
    // enabled.
    qCDebug(lcTrace) << "Tool Bar success!!";
}


#include "app/vorlixworkbench.h"

#include <QDebug>
#include <optional>

#include "app/aboutpage.h"
#include "platform/appresources.h"
#include "app/dialogprompter.h"
#include "app/ui_vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "app/workbenchanalysishost.h"
#include "app/workbencharrowstorehost.h"
#include "app/workbenchchartarrowshost.h"
#include "app/workbenchchartaxeshost.h"
#include "app/workbenchcurveoperationshost.h"
#include "app/workbenchcurvestorehost.h"
#include "app/workbenchfileopeninghost.h"
#include "app/workbenchpointerinteractionhost.h"
#include "app/workbenchprojectfileshost.h"
#include "app/workbenchreferencelinesethost.h"
#include "app/workbenchlabelhost.h"
#include "app/workbenchreworkhost.h"
#include "app/workbenchsnapshotstorehost.h"
#include "app/workbenchworkbookimporthost.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrows.h"
#include "chart/axisunits.h"
#include "chart/chartaxes.h"
#include "chart/curveattributestore.h"
#include "chart/curveoperations.h"
#include "chart/curvestore.h"
#include "files/fileopening.h"
#include "files/projectfiles.h"
#include "files/snapshotstore.h"
#include "files/workbookimport.h"
#include "interaction/interactionstate.h"
#include "interaction/pointerinteraction.h"
#include "interaction/referencelineset.h"
#include "labels/labelcommands.h"
#include "platform/debugchannel.h"
#include "platform/randomsource.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "service/alignmentservice.h"

VorlixWorkbench::VorlixWorkbench(QWidget* parent, UserCharacter edition, Prompter* prompter,
                                 Role role)
    : QMainWindow(parent), userCharacter(edition), versionText(::versionText),
      m_windows(std::make_unique<WindowRegistry>()),
      m_signals(std::make_unique<WorkbenchSignals>()),
      m_prompter(prompter ? prompter : new DialogPrompter(this))
{
    const bool main = role == Role::Main;
    initMemberDefaults();
    setupForm();
    // Many steps style an embedded plot's chart and draw it at once: it is
    // drawn once, after them. (The main window's chart keeps the margins
    // those drawings leave.)
    std::optional<TessalinePlot::SetupHold> drawnOnceBuilt;
    if (!main)
        drawnOnceBuilt.emplace(ui->customPlot);
    acceptDrops();
    initWindowTitle();
    seedRandomGenerator();
    configureChart();
    createTracers();
    styleParameterSliders();
    connectChartSignalsFirst();
    freeLegendPlacement();
    connectChartSignalsSecond();
    createShortcuts();
    finishChartSetup();
    applyStartModes();
    clearUndoHistory();
    connectMathAndLegendDefaults();
    createHeapContainers();
    initLockersAndGrid();
    initThirdAxis();
    if (main)
        createTipBoxes();
    createWorkingSpace();
    if (main)
        createServiceClients();
    createDepthUnit();
    if (main) {
        createYUnitDialogs();
        createUnitDialogsAndAboutPage();
    }
    fillCurveColorLists();
    if (main)
        placeLogo();
    registerFonts();
    prepareEditionBlock();
    runEditionBlock();
    createArrowPreview();
    applyFonts();
    readSettingsFile();
    addToolBarEntries();
    setStayOnBottom();
    hideAddPointCheckBox();
    createPreviewInputDialog();
}

Prompter* VorlixWorkbench::prompter() const
{
    return m_prompter.get();
}

void VorlixWorkbench::setPrompter(Prompter* prompter)
{
    m_prompter.reset(prompter);
}

// --- Constructor steps ---

void VorlixWorkbench::initMemberDefaults()
{
    initAppResources();
    // The TOF-SIMS notices carry this window: queued receivers and spies
    // find its pointer type by name.
    qRegisterMetaType<VorlixWorkbench*>();
    ui = new Ui::VorlixWorkbench;
    m_interaction = std::make_unique<InteractionState>();
    m_curveAttributes = std::make_unique<CurveAttributeStore>();
    m_analysisHost = std::make_unique<WorkbenchAnalysisHost>(this);
    new WorkbenchReworkHost(this);
}

void VorlixWorkbench::setupForm()
{
    ui->setupUi(this);
    // The reference lines and the curve store live on the form's chart.
    m_referenceLines = std::make_unique<ReferenceLineSet>(
        ui->customPlot, *m_interaction, std::make_unique<WorkbenchReferenceLineSetHost>(*this));
    m_curveStore = std::make_unique<CurveStore>(ui->customPlot, m_curveAttributes.get(),
                                                m_referenceLines.get(), &undo,
                                                std::make_unique<WorkbenchCurveStoreHost>(*this));
    m_snapshots = std::make_unique<SnapshotStore>(
        ui->customPlot, *m_curveStore, *m_curveAttributes, undo,
        std::make_unique<WorkbenchSnapshotStoreHost>(*this));
    m_opening = std::make_unique<FileOpening>(ui->customPlot, *m_curveStore, *m_curveAttributes,
                                              std::make_unique<WorkbenchFileOpeningHost>(*this));
    m_projectFiles = std::make_unique<ProjectFiles>(ui->customPlot, *m_curveStore, *m_curveAttributes,
                                                    std::make_unique<WorkbenchProjectFilesHost>(*this));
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
    m_chartArrows = std::make_unique<ChartArrows>(
        ui->customPlot, *m_arrows, *m_curveStore, *m_signals,
        std::make_unique<WorkbenchChartArrowsHost>(*this));
    m_labelCommands = std::make_unique<LabelCommands>(ui->customPlot, *m_curveStore,
                                                      std::make_unique<WorkbenchLabelHost>(this));
    m_chartAxes = std::make_unique<ChartAxes>(
        ui->customPlot, WorkbenchChartAxesHost::controlsOf(*this), *m_curveStore, *m_referenceLines,
        *m_interaction,
        std::make_unique<WorkbenchChartAxesHost>(*this));
    m_axisUnits = std::make_unique<AxisUnits>(ui->customPlot, *m_chartAxes, *m_curveStore,
                                              *m_referenceLines, *m_curveAttributes,
                                              std::make_unique<WorkbenchAxisUnitsHost>(*this));
}

void VorlixWorkbench::acceptDrops()
{
    setAcceptDrops(true);
}

void VorlixWorkbench::initWindowTitle()
{
    setWindowTitle(generateWindowTitle(QString()));
}

void VorlixWorkbench::seedRandomGenerator()
{
    RandomSource::instance().seedFromTime();
}

void VorlixWorkbench::createHeapContainers() {}

// --- Edition and window title ---

QString VorlixWorkbench::getTitle_byUserCharacter()
{
    return titlePrefixByCharacter(userCharacter) + versionText
           + titleSuffixByCharacter(userCharacter);
}

QString VorlixWorkbench::generateWindowTitle(QString windowInfo)
{
    return composeWindowTitle(windowInfo, getTitle_byUserCharacter(), isReleaseBuild);
}

void VorlixWorkbench::toolbarFunction()
{
    qCDebug(lcTrace) << "Tool Bar success!!";
}

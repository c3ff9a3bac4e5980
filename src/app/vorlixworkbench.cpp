#include "app/vorlixworkbench.h"

#include <QDebug>

#include "app/dialogprompter.h"
#include "app/ui_vorlixworkbench.h"
#include "platform/randomsource.h"
#include "plot/tessalineplot.h"

namespace {
std::function<Prompter*()>& prompterFactory()
{
    static std::function<Prompter*()> factory;
    return factory;
}

Prompter* makePrompter()
{
    if (prompterFactory())
        return prompterFactory()();
    return new DialogPrompter;
}
} // namespace

void VorlixWorkbench::setPrompterFactory(std::function<Prompter*()> factory)
{
    prompterFactory() = std::move(factory);
}

VorlixWorkbench::VorlixWorkbench(QWidget* parent, UserCharacter edition)
    : QMainWindow(parent), userCharacter(edition), versionText(::versionText),
      m_prompter(makePrompter())
{
    initMemberDefaults();
    setupForm();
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
    createTipBoxes();
    createWorkingSpace();
    createServiceClients();
    createDepthUnit();
    createUnitDialogsAndAboutPage();
    fillCurveColorLists();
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

VorlixWorkbench::~VorlixWorkbench()
{
    delete ui;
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
    ui = new Ui::VorlixWorkbench;
}

void VorlixWorkbench::setupForm()
{
    ui->setupUi(this);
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

void VorlixWorkbench::configureChart() {}
void VorlixWorkbench::createTracers() {}
void VorlixWorkbench::styleParameterSliders() {}
void VorlixWorkbench::connectChartSignalsFirst() {}
void VorlixWorkbench::freeLegendPlacement() {}
void VorlixWorkbench::connectChartSignalsSecond() {}
void VorlixWorkbench::createShortcuts() {}
void VorlixWorkbench::finishChartSetup() {}
void VorlixWorkbench::applyStartModes() {}
void VorlixWorkbench::clearUndoHistory() {}
void VorlixWorkbench::connectMathAndLegendDefaults() {}
void VorlixWorkbench::createHeapContainers() {}
void VorlixWorkbench::initLockersAndGrid() {}
void VorlixWorkbench::initThirdAxis() {}
void VorlixWorkbench::createTipBoxes() {}
void VorlixWorkbench::createWorkingSpace() {}
void VorlixWorkbench::createServiceClients() {}
void VorlixWorkbench::createDepthUnit() {}
void VorlixWorkbench::createUnitDialogsAndAboutPage() {}
void VorlixWorkbench::fillCurveColorLists() {}
void VorlixWorkbench::placeLogo() {}
void VorlixWorkbench::registerFonts() {}
void VorlixWorkbench::prepareEditionBlock() {}
void VorlixWorkbench::runEditionBlock() {}
void VorlixWorkbench::createArrowPreview() {}
void VorlixWorkbench::applyFonts() {}
void VorlixWorkbench::readSettingsFile() {}
void VorlixWorkbench::addToolBarEntries() {}
void VorlixWorkbench::setStayOnBottom() {}
void VorlixWorkbench::hideAddPointCheckBox() {}
void VorlixWorkbench::createPreviewInputDialog() {}

// --- Edition and window title ---

QString VorlixWorkbench::getTitle_byUserCharacter()
{
    return titlePrefixByCharacter(userCharacter) + versionText
           + titleSuffixByCharacter(userCharacter);
}

QString VorlixWorkbench::generateWindowTitle(QString windowInfo)
{
    QString title = windowInfo + getTitle_byUserCharacter();
    if (!isReleaseBuild)
        title += QStringLiteral(" [DEBUG VERSION]");
    return title;
}

void VorlixWorkbench::toolbarFunction()
{
    qDebug() << "Tool Bar success!!";
}

#pragma once

class VorlixWorkbench;

// The constructor's steps that need nothing but the window's own members and
// services, in the order the constructor runs them: the chart
// (workbench_chartsetup.cpp), the undo history (workbench_undo.cpp), the tip
// box and service clients (workbench_services.cpp, also made when first
// asked), the about page (workbench_about.cpp), the edition block
// (workbench_edition.cpp) and the tail every edition runs (workbench_tail.cpp).
namespace WorkbenchConstruction {
void configureChart(VorlixWorkbench& w);
void createTracers(VorlixWorkbench& w);
void styleParameterSliders(VorlixWorkbench& w);
void connectChartSignalsFirst(VorlixWorkbench& w);
void freeLegendPlacement(VorlixWorkbench& w);
void connectChartSignalsSecond(VorlixWorkbench& w);
void finishChartSetup(VorlixWorkbench& w);
void applyStartModes(VorlixWorkbench& w);
void clearUndoHistory(VorlixWorkbench& w);
void connectMathAndLegendDefaults(VorlixWorkbench& w);
void initThirdAxis(VorlixWorkbench& w);
void createTipBoxes(VorlixWorkbench& w);
void createServiceClients(VorlixWorkbench& w);
void createUnitDialogsAndAboutPage(VorlixWorkbench& w);
void prepareEditionBlock(VorlixWorkbench& w);
void runEditionBlock(VorlixWorkbench& w);
void createArrowPreview(VorlixWorkbench& w);
void applyFonts(VorlixWorkbench& w);
void addToolBarEntries(VorlixWorkbench& w);
} // namespace WorkbenchConstruction

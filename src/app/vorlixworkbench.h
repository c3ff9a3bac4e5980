#pragma once

#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include <qcustomplot.h>

#include "app/usercharacter.h"

class Prompter;
class TessalinePlot;
namespace Ui {
class VorlixWorkbench;
}

// The main window and hub of the program: it owns the chart and its curves,
// the per-curve side maps, the undo history, the unit objects, the service
// clients and the registry of open tool windows. Each subsystem's member
// functions live in that subsystem's folder (src/<subsystem>/workbench_*.cpp).
class VorlixWorkbench : public QMainWindow
{
    Q_OBJECT

public:
    // The edition defaults to the build's; tests construct any edition.
    explicit VorlixWorkbench(QWidget* parent = nullptr,
                             UserCharacter edition = buildUserCharacter);
    ~VorlixWorkbench() override;

    // --- Seams: the prompter that carries every dialog ---
    Prompter* prompter() const;
    // Takes ownership; tests install a scripted prompter.
    void setPrompter(Prompter* prompter);
    // Makes the prompter of windows constructed from now on (null: the real
    // dialogs). Tests use it so that even the constructor's dialogs are scripted.
    static void setPrompterFactory(std::function<Prompter*()> factory);

    // --- Identity and edition ---
    UserCharacter userCharacter;
    QString versionText;

    Ui::VorlixWorkbench* ui = nullptr;

public slots:
    // --- Edition and window title ---
    QString getTitle_byUserCharacter();
    QString generateWindowTitle(QString windowInfo = QString());
    void toolbarFunction();

    // Each subsystem keeps its declarations in its own section below, with
    // its own access specifiers; the definitions live in its folder.

    // ===== Application shell: form slots, messages, about page, registry (src/app) =====

    // ===== Curve store: registry and naming (src/chart/workbench_registry.cpp) =====

    // ===== Chart view: set-up, axes, ranges, labels, legend, layout (src/chart) =====

    // ===== Opening files and per-curve metrics (src/files) =====

    // ===== Saving, projects and cipher settings (src/files) =====

    // ===== Workbooks and small text formats (src/files) =====

    // ===== Curve operations and numerics (src/numerics) =====

    // ===== Signals of the main window =====

private:
    // --- Constructor steps, in their fixed order ---
    void initMemberDefaults();
    void setupForm();
    void acceptDrops();
    void initWindowTitle();
    void seedRandomGenerator();
    void configureChart();
    void createTracers();
    void styleParameterSliders();
    void connectChartSignalsFirst();
    void freeLegendPlacement();
    void connectChartSignalsSecond();
    void createShortcuts();
    void finishChartSetup();
    void applyStartModes();
    void clearUndoHistory();
    void connectMathAndLegendDefaults();
    void createHeapContainers();
    void initLockersAndGrid();
    void initThirdAxis();
    void createTipBoxes();
    void createWorkingSpace();
    void createServiceClients();
    void createDepthUnit();
    void createUnitDialogsAndAboutPage();
    void fillCurveColorLists();
    void placeLogo();
    void registerFonts();
    void prepareEditionBlock();
    void runEditionBlock();
    void createArrowPreview();
    void applyFonts();
    void readSettingsFile();
    void addToolBarEntries();
    void setStayOnBottom();
    void hideAddPointCheckBox();
    void createPreviewInputDialog();

    std::unique_ptr<Prompter> m_prompter;
};

// The save actions, writers, save dialogs, label and picture export and
// the working-space files, forwarded to the main window's ProjectFiles; the
// per-curve and project readers, forwarded to its ProjectLoader.
#include "app/vorlixworkbench.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "app/ui_vorlixworkbench.h"
#include "files/projectfiles.h"
#include "files/projectloader.h"
#include "rework/anchorsalignreworkwindow.h"

// --- The dispatcher ---

QString VorlixWorkbench::dataSave_selected(QString fileName, QList<QCPGraph*> graphs, int fileFormat) { return m_projectFiles->saveCurves(fileName, graphs, fileFormat); }
// Leaving out the format means text: the call is the same as passing fTxt to the three-argument
// form.
QString VorlixWorkbench::dataSave_selected(QString fileName, QList<QCPGraph*> graphs) { return m_projectFiles->saveCurves(fileName, graphs, fTxt); }
// With only a name there is no list of curves to pass, so ProjectFiles works out the selection
// itself, by a different method from the two forms above.
QString VorlixWorkbench::dataSave_selected(QString fileName) { return m_projectFiles->saveSelectedAsText(fileName); }
// The format comes first and the name second, the reverse of dataSave_selected.
QString VorlixWorkbench::saveAllGraphs_withFormat(int fileFormat, QString fileName) { return m_projectFiles->saveAll(fileFormat, fileName); }

// --- Writers ---

void VorlixWorkbench::dataSave_toTsl(QString fileName, QList<QCPGraph*> graphs) { m_projectFiles->writeOlderEncrypted(fileName, graphs); }
// The suffix separates two encrypted forms: this one goes to writeEncrypted, while the name
// without it goes to writeOlderEncrypted. Choosing between them decides what ends up on disk.
void VorlixWorkbench::dataSave_toTsl_v2(QString fileName, QList<QCPGraph*> graphs) { m_projectFiles->writeEncrypted(fileName, graphs); }
void VorlixWorkbench::dataSave_toVlx(QString fileName, QList<QCPGraph*> graphs) { m_projectFiles->writeInternal(fileName, graphs); }
// doEncode is the writing side of openJsonFile's doDecode, so the two choices have to agree for a
// file to be read back.
void VorlixWorkbench::dataSave_toJson(QString fileName, QList<QCPGraph*> graphs, bool doEncode) { m_projectFiles->writeProject(fileName, graphs, doEncode); }

// --- Save dialogs and side files ---

QString VorlixWorkbench::getFileName_fromUser(QString fileFormat) { return m_projectFiles->askSavePath(fileFormat); }
QString VorlixWorkbench::getFileFolder_fromUser() { return m_projectFiles->askSaveFolder(); }
// Called on the class and not on m_projectFiles, so it uses no state of that object.
QString VorlixWorkbench::renameForSaving(QString savePurpose, QString fileName) { return ProjectFiles::renamedForSaving(savePurpose, fileName); }
QString VorlixWorkbench::getSaveFilePath() { return saveFilePath; }
// Only remembers the path for getSaveFilePath; nothing is written or checked here.
void VorlixWorkbench::setSaveFilePath(QString fileName) { saveFilePath = fileName; }

// --- Save actions ---

void VorlixWorkbench::on_actionSave_triggered() { m_projectFiles->saveAllText(); }
// The save slots come in threes for text and for the encrypted form: all curves, the selected ones
// and the shown ones. Where they are connected by name, Qt matches the on_object_signal pattern at
// run time, so renaming a slot breaks its menu entry without a compile error.
void VorlixWorkbench::on_actionSave_selected_triggered() { m_projectFiles->saveSelectedText(); }
void VorlixWorkbench::on_actionSave_Showed_triggered() { m_projectFiles->saveShownText(); }
void VorlixWorkbench::on_actionSave_All_tslx_triggered() { m_projectFiles->saveAllEncrypted(); }
void VorlixWorkbench::on_actionSave_Selected_tslx_triggered() { m_projectFiles->saveSelectedEncrypted(); }
void VorlixWorkbench::on_actionSave_Showed_tsl_triggered() { m_projectFiles->saveShownEncrypted(); }
// A menu action has no path to give, so an empty one is passed and exportWorkbook has to settle
// where to write.
void VorlixWorkbench::on_actionData_to_Excel_triggered() { m_projectFiles->exportWorkbook(QString()); }
void VorlixWorkbench::on_actionData_to_Json_triggered() { m_projectFiles->exportProjectJson(); }
void VorlixWorkbench::on_actionReferenceLineExport_triggered() { m_projectFiles->exportReferenceLines(); }
void VorlixWorkbench::on_actionReferenceLineExportExcel_triggered() { m_projectFiles->exportReferenceLinesToWorkbook(); }

// --- Label export ---

void VorlixWorkbench::on_actionExportLabel_triggered() { m_projectFiles->exportLabels(QString(), QList<QCPGraph*>()); }
// Shares exportLabels with the menu action, which passes an empty name and an empty list; a caller
// here names the file and the curves itself.
QString VorlixWorkbench::labelExport_selected(QString fileName, QList<QCPGraph*> graphs) { return m_projectFiles->exportLabels(fileName, graphs); }
void VorlixWorkbench::labelExport_toTsl(QString fileName, QList<QCPGraph*> graphs) { m_projectFiles->exportLabelsEncrypted(fileName, graphs); }
void VorlixWorkbench::labelExport_toJson(QString fileName, QList<QCPGraph*> graphs) { m_projectFiles->exportLabelsJson(fileName, graphs); }

// --- Picture export ---

QList<int> VorlixWorkbench::getWidthHeightFromUser() { return m_projectFiles->askPictureSize(); }
void VorlixWorkbench::on_actionTo_Png_triggered() { m_projectFiles->exportAskedPicture(); }
// Takes the size from the caller, so unlike exportAskedPicture it suits calls made from code.
bool VorlixWorkbench::exportPng(QString fileName, int width, int height) { return m_projectFiles->exportPicture(fileName, width, height); }

// --- The working space ---

QString VorlixWorkbench::getDummyPath() { return dummyPath; }
// Stored as given, but setCurrentGroupAnchorsAlign puts a file name straight after it, so it must
// end with a separator: "work/" gives "work/undo_temp.txt", while "work" would give
// "workundo_temp.txt" beside the folder.
void VorlixWorkbench::setDummyPath(QString path) { dummyPath = path; }
void VorlixWorkbench::clearDummyPath() { m_projectFiles->clearWorkingSpace(); }
void VorlixWorkbench::saveCurves(QString fileName) { m_projectFiles->saveChartToScratch(fileName); }
// The extra number selects a step of the history in place of the chart as it stands, which is what
// the overload above saves.
void VorlixWorkbench::saveCurves(int stackPointer, QString fileName) { m_projectFiles->saveHistoryStepToScratch(stackPointer, fileName); }
void VorlixWorkbench::get_undoData_from_dummyFile(QString fileName) { m_projectFiles->loadScratchFile(fileName); }

// Opens the anchors-align rework on the legend-clicked group, with the
// chart kept as "undo_temp.txt" for the window's close box to restore.
void VorlixWorkbench::setCurrentGroupAnchorsAlign()
{
    // Checked before anything is created, so a refusal leaves the open rework window, the chart
    // and the scratch file as they were.
    if (ReworkWindow::openWindowOf(reworkHost())) {
        showMsg(ReworkWindow::oneAtATimeMessage, QStringLiteral("Warning"));
        return;
    }
    auto* window = new AnchorsAlignReworkWindow(reworkHost(), legendClickedGraphName,
                                                legendClickedGraphName, true);
    window->show();
    // The folder may not exist yet, and it has to before the chart is saved into it. mkpath also
    // creates missing parent folders.
    if (!QFileInfo(dummyPath).isDir())
        QDir().mkpath(dummyPath);
    // The name is fixed because the restoring side looks for this very file; change it in both
    // places or closing the window finds nothing to restore.
    m_projectFiles->saveChartToScratch(dummyPath + QStringLiteral("undo_temp.txt"));
}

// --- The per-curve and project readers ---

QCPGraph* VorlixWorkbench::createCurve_byJsonObject(QJsonObject curveJsonObject) { return m_projectLoader->readCurve(curveJsonObject); }
// The short form asks for decoding. For plain JSON use the overload below with doDecode false.
bool VorlixWorkbench::openJsonFile(QString jsonFilePath) { return m_projectLoader->openProject(jsonFilePath, true); }
bool VorlixWorkbench::openJsonFile(QString jsonFilePath, bool doDecode) { return m_projectLoader->openProject(jsonFilePath, doDecode); }
// Whether to decode comes from the ProjectFiles setting, not from the caller. The outcome of
// openProject is dropped, so a caller that must know of a failure cannot learn it here.
void VorlixWorkbench::openVlxFile(QString vlxFilePath) { m_projectLoader->openProject(vlxFilePath, ProjectFiles::isVlxEncrypted); }
bool VorlixWorkbench::openTslFile(QString tslFilePath) { return m_projectLoader->openEncryptedProject(tslFilePath); }

// --- The analysis-window list file ---

QString VorlixWorkbench::saveAnalysisWindowData_inJsonFormat(QString fileName) { return m_projectFiles->saveAnalysisWindowList(fileName, QJsonArray()); }
// Here the caller supplies the windows' entries; the shorter form passes an empty array.
QString VorlixWorkbench::saveAnalysisWindowData_inJsonFormat(QString fileName, QJsonArray jsonArray) { return m_projectFiles->saveAnalysisWindowList(fileName, jsonArray); }

// --- Label-loading options: at most one is checked ---

namespace {
// Unchecks every option but the given one. Unchecking an action that was checked emits
// toggled(false), which comes back to the slots below during this loop; they ignore false, so it
// ends there. Checking Medium while Upper is checked therefore leaves just Medium.
void checkOnlyLabelOption(Ui::VorlixWorkbench* ui, QAction* checkedAction)
{
    for (QAction* action : {ui->actionAlways_Ask, ui->actionUpper_0_75, ui->actionMedium_0_5,
                            ui->actionLow_0_25, ui->actionDo_Not_Load_Label})
        if (action && action != checkedAction)
            action->setChecked(false);
}
} // namespace

// The test for checked is what stops the slots from answering each other. It also lets the user
// uncheck the current option, after which none is checked.
void VorlixWorkbench::on_actionAlways_Ask_toggled(bool checked) { if (checked) checkOnlyLabelOption(ui, ui->actionAlways_Ask); }
void VorlixWorkbench::on_actionUpper_0_75_toggled(bool checked) { if (checked) checkOnlyLabelOption(ui, ui->actionUpper_0_75); }
void VorlixWorkbench::on_actionMedium_0_5_toggled(bool checked) { if (checked) checkOnlyLabelOption(ui, ui->actionMedium_0_5); }
void VorlixWorkbench::on_actionLow_0_25_toggled(bool checked) { if (checked) checkOnlyLabelOption(ui, ui->actionLow_0_25); }
void VorlixWorkbench::on_actionDo_Not_Load_Label_toggled(bool checked) { if (checked) checkOnlyLabelOption(ui, ui->actionDo_Not_Load_Label); }

// --- Kept window settings and the window in use ---

void VorlixWorkbench::recordQuantitativeAnalysisWindow_jsonObject(QJsonObject quantitativeAnalysisWindowJsonObject) { quantitativeAnalysisWindowJsonArray.append(quantitativeAnalysisWindowJsonObject); }
// Kept as a name and not as a pointer, so it cannot dangle when the window closes, but it also
// does not clear itself.
void VorlixWorkbench::setReworkWindow_inUse(QString name) { reworkwindow_inUse_Name = name; }

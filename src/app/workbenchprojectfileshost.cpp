/*
 * Serves the saving and loading of project files from the main window: dialogs and messages, curve
 * and axis queries, the writing of tables and workbooks, and the refresh of the view. The offset
 * curve manager and the label manager may be missing, and each method that uses them then returns
 * an empty result or does nothing, so a project without them needs no special path in the caller.
 * Folders, the export flag and the kept window settings live in fields of the window and last from
 * one call to the next.
 */
#include "app/workbenchprojectfileshost.h"

#include <QMessageBox>

#include "analysis/offsetcurvemanager.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "files/fileopening.h"
#include "labels/labelmanager.h"
#include "platform/prompter.h"
#include "platform/workbenchsignals.h"

Prompter& WorkbenchProjectFilesHost::userDialogs()
{
    // The prompter must exist by the time of the first call, because the pointer is turned into a
    // reference here.
    return *m_vorlix.prompter();
}

QWidget* WorkbenchProjectFilesHost::dialogParent()
{
    return &m_vorlix;
}

void WorkbenchProjectFilesHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

void WorkbenchProjectFilesHost::noteInStatusBar(const QString& text)
{
    m_vorlix.showStatusBarMsg(text, 3000);
}

bool WorkbenchProjectFilesHost::confirm(const QString& status, const QString& question)
{
    // Only a Yes counts as consent; any other result of the dialog gives false.
    return m_vorlix.showYesNoDialog(status, question) == QMessageBox::Yes;
}

QString WorkbenchProjectFilesHost::askText(const QString& title, const QString& prompt,
                                           const QString& initial, bool* ok)
{
    return m_vorlix.showInputDialog(title, prompt, initial, ok);
}

void WorkbenchProjectFilesHost::announceFileDialog(const QString& status)
{
    // Only sends the signal; showing the file dialog is left to the caller.
    emit m_vorlix.workbenchSignals()->openSaveWarningDialogStatus(status);
}

QString WorkbenchProjectFilesHost::dialogFolder() const
{
    return m_vorlix.saveFilePath;
}

void WorkbenchProjectFilesHost::setDialogFolder(const QString& folder)
{
    // Kept in the window's field, so the next dialogFolder call returns this folder.
    m_vorlix.saveFilePath = folder;
}

bool WorkbenchProjectFilesHost::isCustomerEdition() const
{
    return m_vorlix.userCharacter == cCustomer;
}

bool WorkbenchProjectFilesHost::isReferenceLineName(const QString& name) const
{
    return m_vorlix.isReferenceLine(name);
}

bool WorkbenchProjectFilesHost::isPresetLineName(const QString& name) const
{
    return m_vorlix.isPreSetReferenceLine(name);
}

bool WorkbenchProjectFilesHost::isUnremovableLine(QCPGraph* line)
{
    return m_vorlix.isUnRemovableReferenceLine(line);
}

void WorkbenchProjectFilesHost::markSelected(QCPGraph* curve, bool selected)
{
    m_vorlix.setCurveSelected(curve, selected);
}

void WorkbenchProjectFilesHost::removeHiddenCurves()
{
    m_vorlix.removeHiddenGraphs();
}

QPen WorkbenchProjectFilesHost::selectedPen() const
{
    return m_vorlix.selectedCurvePen;
}

QString WorkbenchProjectFilesHost::xUnit()
{
    return m_vorlix.currentXAxisUnit();
}

QCPAxis* WorkbenchProjectFilesHost::thirdValueAxis()
{
    return m_vorlix.getYAxis3();
}

QCPAxis* WorkbenchProjectFilesHost::thirdValueAxisIfAny() const
{
    return m_vorlix.chartAxes().thirdAxis();
}

QSet<const QCPGraph*> WorkbenchProjectFilesHost::offsetStartLines() const
{
    // Without a manager the set is empty, so a caller can test any curve against it without asking
    // first whether offset curves exist.
    return m_vorlix.offsetCurveManager ? m_vorlix.offsetCurveManager->startLines()
                                       : QSet<const QCPGraph*>();
}

QString WorkbenchProjectFilesHost::wholeCurveNameOf(const QString& name) const
{
    // Without a manager the name comes back unchanged: "A" gives "A", so callers can use the
    // result as a curve name in both cases.
    return m_vorlix.offsetCurveManager ? m_vorlix.offsetCurveManager->wholeCurveName(name) : name;
}

QJsonObject WorkbenchProjectFilesHost::offsetSettingOf(const QCPGraph* curve) const
{
    // An empty object stands for no setting, which is also the answer when there is no manager.
    return m_vorlix.offsetCurveManager ? m_vorlix.offsetCurveManager->savedSetting(curve) : QJsonObject();
}

QJsonArray WorkbenchProjectFilesHost::labelsAsJson() const
{
    return m_vorlix.labelManager ? m_vorlix.labelManager->toJsonArray() : QJsonArray();
}

QString WorkbenchProjectFilesHost::writeCurveText(const QString& path, const QList<QCPGraph*>& curves)
{
    return m_vorlix.fileOpening().saveCurveText(path, curves);
}

QByteArray WorkbenchProjectFilesHost::curveTable(const QList<QCPGraph*>& curves)
{
    // The two flags are fixed here, so each caller of this method gets the same form of table.
    return m_vorlix.fileOpening().curveTableBytes(curves, true, false);
}

void WorkbenchProjectFilesHost::writeWorkbook(const QString& path, const QList<QCPGraph*>& curves)
{
    m_vorlix.dataSave_toXlsx(path, curves);
}

void WorkbenchProjectFilesHost::setWorkbookTakesReferenceLines(bool lines)
{
    // The window keeps this choice as text: true stores "1" and false empties the string. It stays
    // until the next call, so set it before each workbook instead of relying on the last value.
    if (lines)
        m_vorlix.referenceLineExportFlag = QStringLiteral("1");
    else
        m_vorlix.referenceLineExportFlag.clear();
}

void WorkbenchProjectFilesHost::writeArrowsBeside(const QString& path)
{
    m_vorlix.arrowDataSaved(path);
}

QString WorkbenchProjectFilesHost::workingSpaceFolder() const
{
    return m_vorlix.dummyPath;
}

void WorkbenchProjectFilesHost::setWorkingSpaceFolder(const QString& folder)
{
    m_vorlix.dummyPath = folder;
}

void WorkbenchProjectFilesHost::unselectAll()
{
    m_vorlix.deSelectAll();
}

void WorkbenchProjectFilesHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchProjectFilesHost::refreshCurveInfo()
{
    m_vorlix.getCurveInfo();
}

void WorkbenchProjectFilesHost::recordCurveMetrics()
{
    // Lengths and heights are renewed together, so both maps describe the same state of the
    // curves. Call this after the curves have their final data.
    m_vorlix.renewCurveLengthMap(false);
    m_vorlix.renewCurveHeightMap(false);
}

void WorkbenchProjectFilesHost::paintByColorStyle()
{
    m_vorlix.apply_colorStyle();
}

void WorkbenchProjectFilesHost::alignRangeFields()
{
    m_vorlix.alignAxisRanges();
}

void WorkbenchProjectFilesHost::showMarkers(QCPGraph* curve)
{
    m_vorlix.setScatterShapeOperation(curve);
}

void WorkbenchProjectFilesHost::setLegendClickedCurve(QCPGraph* curve)
{
    // Stores the pointer without taking ownership, in the same field that the chart's pointer
    // handling uses.
    m_vorlix.legendClickedGraph = curve;
}

void WorkbenchProjectFilesHost::reattachOffsetCurves()
{
    // The window itself is passed as the chart. With no manager there are no offset curves to
    // attach, and the call does nothing.
    if (m_vorlix.offsetCurveManager)
        m_vorlix.offsetCurveManager->reattachToChart(&m_vorlix);
}

void WorkbenchProjectFilesHost::announceLegend()
{
    // The names are collected at the moment of sending, so call this after curves have been added,
    // removed or renamed; otherwise listeners receive the former list.
    emit m_vorlix.workbenchSignals()->legendChangedSignal(m_vorlix.getLegendCurveNames());
}

QJsonArray WorkbenchProjectFilesHost::keptWindowSettings() const
{
    // Returned by value, so an array fetched here keeps its contents after dropKeptWindowSettings.
    return m_vorlix.quantitativeAnalysisWindowJsonArray;
}

void WorkbenchProjectFilesHost::dropKeptWindowSettings()
{
    // From now on keptWindowSettings returns an empty array, so fetch the settings before dropping
    // them.
    m_vorlix.quantitativeAnalysisWindowJsonArray = QJsonArray();
}

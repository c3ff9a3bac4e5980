/*
 * Does the main window's part in exporting a result package: it picks files, saves curves, arrows,
 * Y axis items and analysis windows, and tidies the chart at the end. Curves are saved either from
 * the window's current selection, which deselectAll(), selectCurve() and selectAllDataCurves() set
 * up beforehand, or from a list of names. The helper methods share helpers(), which leaves out the
 * ones already destroyed.
 */
#include "app/workbenchresultpackagehost.h"

#include <QJsonArray>

#include "app/vorlixworkbench.h"
#include "arrows/arrowstore.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulate.h"
#include "features/alignmentprocedures.h"
#include "features/featurealignment.h"
#include "files/resultpackage.h"
#include "plot/tessalineplot.h"

WorkbenchResultPackageHost::WorkbenchResultPackageHost(VorlixWorkbench& workbench) : m_wb(workbench)
{
}

QString WorkbenchResultPackageHost::chooseTxtFile()
{
    return m_wb.getFileName_fromUser(QStringLiteral("*.txt"));
}

void WorkbenchResultPackageHost::showWarning(const QString& text)
{
    m_wb.showMsg(text, QStringLiteral("Warning"));
}

QString WorkbenchResultPackageHost::workingSpaceFolder()
{
    return m_wb.dummyPath;
}

void WorkbenchResultPackageHost::moveFiles(const QString& fromFolder, const QString& toFolder,
                                           const QString& keyWord)
{
    m_wb.moveFile(fromFolder, toFolder, keyWord);
}

bool WorkbenchResultPackageHost::curveExists(const QString& name)
{
    return m_wb.findGraph(name) != nullptr;
}

void WorkbenchResultPackageHost::deselectAll()
{
    m_wb.deSelectAll();
}

bool WorkbenchResultPackageHost::selectCurve(const QString& name)
{
    return m_wb.setGraphSelected(name);
}

void WorkbenchResultPackageHost::selectAllDataCurves()
{
    m_wb.dataCurves_setSelect_all();
}

bool WorkbenchResultPackageHost::saveSelectedCurves(const QString& fileName)
{
    // Success means the save returned exactly the requested name; any other return value counts as
    // failure.
    return m_wb.dataSave_selected(fileName) == fileName;
}

// Names without a curve are skipped and don't by themselves make the result false; ask
// curveExists() first if each one matters. With A and C on the chart, the names A, B, C pass on A
// and C in that order.
bool WorkbenchResultPackageHost::writeNamedCurves(const QString& fileName, const QStringList& names)
{
    QList<QCPGraph*> curves;
    for (const QString& name : names)
        if (QCPGraph* curve = m_wb.findGraph(name))
            curves.append(curve);
    return m_wb.dataSave_selected(fileName, curves, fTxt) == fileName;
}

QString WorkbenchResultPackageHost::saveAnchorsAlignHistory(const QString& fileName)
{
    return m_wb.featureAlignment().procedures().saveAnchorsAlignHistory_toTxtFile(fileName);
}

QString WorkbenchResultPackageHost::savePlaceholder(const QString& fileName)
{
    return m_wb.featureAlignment().procedures().create_txtFile(fileName);
}

bool WorkbenchResultPackageHost::userArrowFileMissing()
{
    return m_wb.arrowLineDataJsonFormatDoesNotExist();
}

QString WorkbenchResultPackageHost::saveExportArrows(const QString& fileName)
{
    return m_wb.arrows()->exportArrowList.saveArrowData_inJsonFormat(fileName, false);
}

QString WorkbenchResultPackageHost::saveServiceArrows(const QString& fileName)
{
    return m_wb.arrows()->totalArrowList.saveArrowData_inJsonFormat(fileName, false);
}

QString WorkbenchResultPackageHost::saveYaxisItems(const QString& fileName)
{
    return m_wb.arrows()->totalYaxisList.saveYaxisData_inJsonFormat(fileName, false);
}

QString WorkbenchResultPackageHost::saveKeptAnalysisWindows(const QString& fileName)
{
    return m_wb.saveAnalysisWindowData_inJsonFormat(fileName, QJsonArray());
}

// A QPointer turns null when its object is destroyed, so the list can hold gaps. With entries A,
// null, B, null this gives A and B: the count is 2 and the last helper is B.
QList<SAutoProcesser*> WorkbenchResultPackageHost::helpers() const
{
    QList<SAutoProcesser*> open;
    for (const QPointer<SAutoProcesser>& helper : m_wb.autoProcessorList)
        if (helper)
            open.append(helper);
    return open;
}

int WorkbenchResultPackageHost::helperCount()
{
    return helpers().size();
}

// Returns false without writing if no helper is open. Otherwise the last one's steps get their new
// destinations first, and then that helper saves itself.
bool WorkbenchResultPackageHost::saveLastHelperActionList(const QString& folder,
                                                          const QString& fileName,
                                                          const QStringList& settingsFiles)
{
    const QList<SAutoProcesser*> open = helpers();
    if (open.isEmpty())
        return false;
    SAutoProcesser* helper = open.last();
    for (SManipulate* step : helper->steps()) {
        const QString destination = ResultPackage::autoSavedDestination(
            settingsFiles, step->getManipulate_Process(), folder);
        // An empty destination leaves the step's own one in place. The change is made on the live
        // step and stays after saving.
        if (!destination.isEmpty())
            step->setManipulate_DesCurve(destination);
    }
    return helper->Save(fileName);
}

// IDs follow helper order, then step order, with repeats kept.
QList<int> WorkbenchResultPackageHost::helperStepIds()
{
    QList<int> ids;
    for (SAutoProcesser* helper : helpers())
        for (SManipulate* step : helper->steps())
            ids.append(step->getID());
    return ids;
}

void WorkbenchResultPackageHost::finishChart()
{
    if (m_wb.mPointTracer)
        m_wb.mPointTracer->setVisible(false);
    m_wb.deSelectAll();
    // The redraw comes last so that it shows the tracer hidden and the selection cleared.
    m_wb.replot();
}

void WorkbenchResultPackageHost::noteInStatusBar(const QString& text)
{
    m_wb.showStatusBarMsg(text, 10000);
}

/*
 * Gives the result-package export its access to the main window's files, curves, arrows and
 * helpers. The export calls the ResultPackageHost interface and the overrides pass the work to the
 * window, with the current chart selection as shared state: what is selected through one call is
 * what saveSelectedCurves() writes in a later one.
 */
#pragma once

#include "files/resultpackagehost.h"

class VorlixWorkbench;

// The main window as the result-package export sees it.
class WorkbenchResultPackageHost : public ResultPackageHost
{
public:
    explicit WorkbenchResultPackageHost(VorlixWorkbench& workbench);

    QString chooseTxtFile() override;
    void showWarning(const QString& text) override;
    QString workingSpaceFolder() override;
    void moveFiles(const QString& fromFolder, const QString& toFolder,
                   const QString& keyWord) override;
    bool curveExists(const QString& name) override;
    void deselectAll() override;
    bool selectCurve(const QString& name) override;
    void selectAllDataCurves() override;
    bool saveSelectedCurves(const QString& fileName) override;
    bool writeNamedCurves(const QString& fileName, const QStringList& names) override;
    QString saveAnchorsAlignHistory(const QString& fileName) override;
    QString savePlaceholder(const QString& fileName) override;
    bool userArrowFileMissing() override;
    QString saveExportArrows(const QString& fileName) override;
    QString saveServiceArrows(const QString& fileName) override;
    QString saveYaxisItems(const QString& fileName) override;
    QString saveKeptAnalysisWindows(const QString& fileName) override;
    int helperCount() override;
    bool saveLastHelperActionList(const QString& folder, const QString& fileName,
                                  const QStringList& settingsFiles) override;
    QList<int> helperStepIds() override;
    void finishChart() override;
    void noteInStatusBar(const QString& text) override;

private:
    // Naming the class inside the return type also declares it, so no separate forward declaration
    // is needed. The list holds plain pointers that don't notice a helper's destruction, so use it
    // at once and don't store it.
    QList<class SAutoProcesser*> helpers() const;

    // Not owned; must outlive this host.
    VorlixWorkbench& m_wb;
};

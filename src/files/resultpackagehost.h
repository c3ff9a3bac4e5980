#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the result-package export needs of the main window: the save dialog,
// messages, the working space, the curve selection and the writers of the
// curves, arrows, anchors-align history, analysis-window settings and the
// open auto-process helpers. Writers answer "done" or their failure text
// unless said otherwise.
class ResultPackageHost
{
public:
    virtual ~ResultPackageHost() = default;

    // The save dialog for "*.txt"; empty when cancelled.
    virtual QString chooseTxtFile() = 0;
    virtual void showWarning(const QString& text) = 0;
    // The working-space folder, ending in "/".
    virtual QString workingSpaceFolder() = 0;
    // Moves the files of one folder whose names hold the key word into
    // another (ending in "/"); a file that cannot be copied stays.
    virtual void moveFiles(const QString& fromFolder, const QString& toFolder,
                           const QString& keyWord) = 0;

    virtual bool curveExists(const QString& name) = 0;
    virtual void deselectAll() = 0;
    // Selects the curve; one that is not on the chart is reported ("cannot
    // find curve: " + name) and everything is deselected.
    virtual bool selectCurve(const QString& name) = 0;
    virtual void selectAllDataCurves() = 0;
    // The curve text file of the selected curves (chart order), or of the
    // named curves on the chart in that order; whether it was written (the
    // curve writer reports its own failures).
    virtual bool saveSelectedCurves(const QString& fileName) = 0;
    virtual bool writeNamedCurves(const QString& fileName, const QStringList& names) = 0;

    virtual QString saveAnchorsAlignHistory(const QString& fileName) = 0;
    virtual QString savePlaceholder(const QString& fileName) = 0;
    // Whether the user's arrow-line file beside the last opened auto-process
    // file is missing or not a ".json" file.
    virtual bool userArrowFileMissing() = 0;
    virtual QString saveExportArrows(const QString& fileName) = 0;
    virtual QString saveServiceArrows(const QString& fileName) = 0;
    virtual QString saveYaxisItems(const QString& fileName) = 0;
    virtual QString saveKeptAnalysisWindows(const QString& fileName) = 0;

    // The open auto-process helpers, in opening order.
    virtual int helperCount() = 0;
    // Points the last helper's analysis steps at the package copies of their
    // auto-saved settings (the names of the settings files now in the
    // folder), then writes its action list: whether it was written.
    virtual bool saveLastHelperActionList(const QString& folder, const QString& fileName,
                                          const QStringList& settingsFiles) = 0;
    // The step ids of every open helper, in order.
    virtual QList<int> helperStepIds() = 0;
    // Hides the first mouse tracer, deselects everything and redraws.
    virtual void finishChart() = 0;
    // A line in the main window's status bar.
    virtual void noteInStatusBar(const QString& text) = 0;
};

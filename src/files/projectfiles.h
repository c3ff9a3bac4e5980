#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class CurveAttributeStore;
class CurveStore;
class FileOpening;
class ProjectFilesHost;
class QCPGraph;
class SnapshotStore;
class TessalinePlot;
class UndoService;

// The saving of the chart: the format dispatcher with its 100-curve limit,
// the writers of encrypted data files, internal data files and projects,
// the save actions, the save dialog with its remembered folder, side-file
// names, the label export and the picture export. Every file goes through
// QSaveFile, so a failed save leaves the old file as it was. And the
// working space: the chart saved as a curve text file before a rework or an
// auto-process step, and loaded back to cancel or replay it.
class ProjectFiles
{
public:
    // Both set in the delivered build: encrypted data files hold the encrypted
    // project document, and internal data files and label exports are encrypted.
    static constexpr bool isTslJsonFormat = true;
    static constexpr bool isVlxEncrypted = true;
    static constexpr int maxCurvesPerSave = 100;
    // The longest side of an exported picture; larger sizes are refused.
    static constexpr int maxPictureSide = 16384;

    ProjectFiles(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
                 FileOpening& opening, SnapshotStore& snapshots, UndoService& undo,
                 std::unique_ptr<ProjectFilesHost> host);
    ~ProjectFiles();
    ProjectFiles(const ProjectFiles&) = delete;
    ProjectFiles& operator=(const ProjectFiles&) = delete;

    // --- The dispatcher: a FileFormat; the curve text's name or an error text ---
    QString saveCurves(QString fileName, const QList<QCPGraph*>& graphs, int fileFormat);
    QString saveSelectedAsText(const QString& fileName);
    QString saveAll(int fileFormat, const QString& fileName);

    // --- Writers (an empty name asks for one) ---
    void writeOlderEncrypted(QString fileName, const QList<QCPGraph*>& graphs);
    void writeEncrypted(QString fileName, const QList<QCPGraph*>& graphs);
    void writeInternal(QString fileName, const QList<QCPGraph*>& graphs);
    void writeProject(QString fileName, const QList<QCPGraph*>& graphs, bool encrypt);

    // --- Save dialogs and side files ---
    // The save dialog of the main window and its analysis windows: it starts
    // from the file saved last (Prompter::askSaveFileName), and the chosen
    // file is the one saved last for the next dialog, unless it lies in the
    // working space or the dialog was cancelled.
    QString askSaveName(const QString& caption, const QString& filter, bool otherSuffixRefused);
    // The dialog "Save Data file" for one suffix ("*.txt").
    QString askSavePath(const QString& fileFormat);
    QString askSaveFolder();
    // "a/run.tsl" saved for "Certain" gives "a/run - Certain.tsl".
    static QString renamedForSaving(const QString& savePurpose, const QString& fileName);

    // --- Save actions ---
    void saveAllText();
    void saveSelectedText();
    void saveShownText();
    void saveAllEncrypted();
    void saveSelectedEncrypted();
    // What "Save All(.tsl)" takes, without the hidden curves.
    void saveShownEncrypted();
    void exportWorkbook(QString fileName);
    void exportProjectJson();
    void exportReferenceLines();
    void exportReferenceLinesToWorkbook();

    // --- Label export ---
    QString exportLabels(const QString& fileName, const QList<QCPGraph*>& graphs);
    void exportLabelsEncrypted(QString fileName, const QList<QCPGraph*>& graphs);
    void exportLabelsJson(QString fileName, const QList<QCPGraph*>& graphs);

    // --- Picture export ---
    // Width and height as the user types them; empty when refused or cancelled.
    QList<int> askPictureSize();
    void exportAskedPicture();
    // False (reported) when the size is refused or the picture cannot be written.
    bool exportPicture(const QString& fileName, int width, int height);

    // --- The analysis-window list file ---
    // Writes the settings given, or (none given) the kept ones, which stay
    // kept until a write succeeds; "done" or an error text.
    QString saveAnalysisWindowList(const QString& fileName, QJsonArray settings);

    // --- The working space (they work in every edition, beside the in-memory history) ---
    // Takes this window's working-space folder and holds its lock.
    void acquireWorkingSpace();
    void clearWorkingSpace();
    bool isScratchFile(const QString& path) const;
    // The whole chart as a curve text file of the working space.
    void saveChartToScratch(const QString& fileName);
    // The chart as it was at a step of the history, the chart and the
    // history's pointer left as they are.
    void saveHistoryStepToScratch(int stackPointer, const QString& fileName);
    // The chart as a working-space file holds it, recorded in the history first.
    void loadScratchFile(const QString& fileName);

private:
    // The chosen file or folder becomes the next dialog's start.
    void rememberForNextDialog(const QString& path);
    bool writeProjectDocument(const QString& fileName, const QList<QCPGraph*>& graphs, bool encrypt,
                              bool alwaysDropDashId, const QString& cannotSaveMessage);
    // Deselects the selected graphs that dropped() names and returns the rest
    // of the selection in chart order.
    QList<QCPGraph*> deselectAndTakeSelection(const std::function<bool(QCPGraph*)>& dropped);
    // The graphs the ".tsl" actions take: all but unremovable and preset lines;
    // reference lines only where the encrypted form is the project document.
    bool tslKeeps(QCPGraph* graph);
    QList<QCPGraph*> userReferenceLines();
    int largestDashId();

    TessalinePlot* m_plot;
    CurveStore& m_curves;
    CurveAttributeStore& m_attributes;
    FileOpening& m_opening;
    SnapshotStore& m_snapshots;
    UndoService& m_undo;
    std::unique_ptr<ProjectFilesHost> m_host;
    // The lock on the working-space folder.
    std::shared_ptr<void> m_workingSpaceHold;
};

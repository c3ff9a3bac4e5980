#pragma once

#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class CurveAttributeStore;
class CurveStore;
struct CurveTags;
class FileOpeningHost;
class OpenedFile;
class QCPGraph;
class QCPPlottableLegendItem;
class QFile;
class QMimeData;
class TessalinePlot;

// The open action and what it reads itself: the dispatch of a path to its
// reader (projects, workbooks, curve text, the small text formats), the
// curve table with its tags, the drop of files, and the curve text writer.
// The open action is the one road by which files reach the chart: the menu,
// a preset path (set_readFileName or openFile) and a drop all end in
// openPaths, which opens each path in turn.
class FileOpening
{
public:
    FileOpening(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
                std::unique_ptr<FileOpeningHost> host);
    ~FileOpening();
    FileOpening(const FileOpening&) = delete;
    FileOpening& operator=(const FileOpening&) = delete;

    // --- The open action ---
    void openChosenFiles();
    void openPaths(const QStringList& paths);
    void openPath(const QString& path);
    // The preset path (taken and cleared) when there is one, else the
    // files the user chooses.
    QStringList takeReadFileNames(const QString& filter);
    QStringList askOpenPaths(const QString& title, const QString& folder, const QString& filter);
    // Remembers the folder of a path that lies outside the working space.
    void rememberOpenedFolder(const QString& path);
    // Opens the file for reading; says "File cannot be opened" when it cannot.
    bool openForReading(QFile& file, const QString& path);
    // run.a.txt as the third open gives run-3.txt.
    QString openedFileLabel(const QString& fileName) const;

    // --- Dropped files: at most 32, spectrum files first ---
    void drop(const QMimeData* data);
    void openDroppedPaths(QStringList paths);

    // --- Curve tables ---
    // True when the tags show the curve's markers.
    bool applyCurveTags(QCPGraph* graph, QCPPlottableLegendItem* legendItem, const CurveTags& tags,
                        bool takeRanges, double* xFactor);
    CurveTags curveTagsOf(QCPGraph* graph);
    // The table of a curve list as the writers store it (reference lines left
    // out); the older encrypted writer encrypts these bytes.
    QByteArray curveTableBytes(const QList<QCPGraph*>& graphs, bool olderEncryptedForm,
                               bool withMarkerState);
    // The file name, or an error text.
    QString saveCurveText(QString fileName, const QList<QCPGraph*>& graphs);

    // --- The small text formats ---
    void applyColorStyleLines(const QStringList& lines);
    void openSpectrumLines(const QFileInfo& fileInfo, const QStringList& lines, bool decrypted);
    void openPeakListLines(const QStringList& lines);
    // A spectrum or a peak list already read (a plot restoring a saved
    // arrangement): its lines as the open action takes a text file of that
    // name, and no other kind of file.
    void openSpectrumOrPeakList(const QString& path, OpenedFile& file, bool encrypted);

private:
    enum class TextKinds { All, SpectraAndPeakLists };
    void openTextFile(const QString& path, OpenedFile& file, bool encrypted,
                      TextKinds kinds = TextKinds::All);
    QList<QCPGraph*> readCurveTable(const QString& path, const QString& header,
                                    const QByteArray& bytes, qsizetype rowsStart,
                                    QStringList* fileLabels, QList<QCPGraph*>* markerShown);
    void finishCurveTableOpen(const QList<QCPGraph*>& curves, const QStringList& fileLabels,
                              const QList<QCPGraph*>& markerShown);

    TessalinePlot* m_plot;
    CurveStore& m_curves;
    CurveAttributeStore& m_attributes;
    std::unique_ptr<FileOpeningHost> m_host;
};

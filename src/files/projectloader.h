#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "files/projectdocument.h"

class CurveAttributeStore;
class CurveStore;
class OpenedFile;
class ProjectLoaderHost;
class QCPGraph;
class TessalinePlot;
class UniqueCurveNames;

// The reading of projects: the per-curve reader, the project reader behind
// ".json", ".tsl" and ".vlx" (curves, reference lines, the axis view, the
// log modes and the labels), and the analysis-window list file, whose
// windows come back through the host's creator. A project is parsed
// completely before anything reaches the chart, so a file that cannot be
// read leaves the chart as it was.
class ProjectLoader
{
public:
    ProjectLoader(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
                  std::unique_ptr<ProjectLoaderHost> host);
    ~ProjectLoader();
    ProjectLoader(const ProjectLoader&) = delete;
    ProjectLoader& operator=(const ProjectLoader&) = delete;

    // --- The per-curve reader ---
    // One curve object of a project on the chart, its points in "curveData".
    QCPGraph* readCurve(const QJsonObject& object);
    // The same with the points given; names, when given, makes the names
    // unique for a whole file at once.
    QCPGraph* readCurve(const QJsonObject& object, const QVector<double>& xs,
                        const QVector<double>& ys, UniqueCurveNames* names = nullptr);

    // --- The project reader ---
    // A project, plain or (decode) possibly encrypted, or an analysis-window
    // list; false when the file holds neither.
    bool openProject(const QString& path, bool decode);
    // The same over a file already read (at most one decryption).
    bool openProject(OpenedFile& file, const QString& path, bool decode);
    // A file the open action cannot place by its suffix: true when it was
    // read as a project, or (a ".tsl" file) reported as unreadable.
    bool openEncryptedProject(const QString& path);
    bool openEncryptedProject(OpenedFile& file, const QString& path);
    // A document of labels alone (a label file, already read): its labels
    // and axis modes onto the chart as the project reader places them.
    // False, and nothing read, for a document that holds curves.
    bool openLabelFile(const QString& path, const ProjectDocument::Parsed& parsed);
    // Why a project file opened through the open action gave nothing.
    void explainUnreadableProject(OpenedFile& file, const QString& path);

    // --- Parts of a project read ---
    // The ranges, the x unit and the axis labels of the reference curve, on
    // every axis that is free; the ranges only while ranges and labels are taken.
    void applyAxisView(const QJsonObject& reference, double xFactor);
    // The project's labels, from the file's x unit to the one in force, the
    // dose table's lines renamed for the created curves and merged into the
    // table on the chart.
    void loadLabels(const QJsonObject& document, double xFactor,
                    const QList<QCPGraph*>& createdCurves, const QStringList& savedNames);

private:
    bool dispatch(const QString& path, const ProjectDocument::Parsed& parsed);
    void load(const QString& path, const ProjectDocument::Parsed& parsed);
    // A read curve under its final name; its group goes along.
    void rename(QCPGraph* graph, const QString& name);
    QStringList projectFileLabels(const QStringList& saved, const QString& projectLabel);

    TessalinePlot* m_plot;
    CurveStore& m_curves;
    CurveAttributeStore& m_attributes;
    std::unique_ptr<ProjectLoaderHost> m_host;
};

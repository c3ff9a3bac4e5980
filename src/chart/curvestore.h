#pragma once

#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class CurveAttributeStore;
class CurveStoreHost;
class QCPGraph;
class TessalinePlot;
class QWidget;
class ReferenceLineSet;
class UndoService;

// The curve registry of a chart: its graphs found by name in plot order,
// the curve groups, the working copies with their write-back, the clone of
// a curve and the protection of curves. The chart's graphs are the store:
// there is no index by name, so renaming needs no bookkeeping. Every curve
// list, count and lookup walks graphs(), which leaves out working copies.
class CurveStore
{
public:
    CurveStore(TessalinePlot* plot, CurveAttributeStore* attributes, const ReferenceLineSet* lines,
               UndoService* undo, std::unique_ptr<CurveStoreHost> host);
    ~CurveStore();
    CurveStore(const CurveStore&) = delete;
    CurveStore& operator=(const CurveStore&) = delete;

    // --- Registry and lookup ---
    QList<QCPGraph*> graphs() const;
    QCPGraph* find(const QString& name) const;
    // The graph itself while the store holds it, else null.
    QCPGraph* find(QCPGraph* graph) const;
    int indexOf(const QString& name) const;
    QCPGraph* addGraph();
    QCPGraph* createEmptyGraph();
    // A graph that works behind the scenes: off the legend and out of every curve list.
    QCPGraph* addWorkingCopyGraph();
    // A graph the chart does not hold is left alone.
    void deleteGraph(QCPGraph* graph);
    void removeGraph(QCPGraph* graph);

    // --- Names: "<base>-<dash id>" ---
    QString uniqueName(const QString& name) const;
    // The names of every graph in plot order, reference lines included.
    QStringList names() const;
    static QString upperCaseDashParts(const QString& name);
    static QString curveBase(const QString& name);
    static QString curveId(const QString& name);
    // As curveBase and curveId, with a refusal text for a reference line.
    QString dashName(const QString& name) const;
    QString dashId(const QString& name) const;
    // The largest numeric dash id of the legend's curves, at least 1.
    int maxCurveId() const;

    // --- The legend's curves ---
    // The legend's names after one empty entry, in plot order.
    QStringList legendNames() const;
    bool isInLegend(const QString& name) const;
    bool isGraphInLegend(QCPGraph* graph) const;
    QCPGraph* legendFirstGraph() const;
    int legendCount() const;
    int hiddenCount() const;
    // Every curve that is no reference line.
    QList<QCPGraph*> allCurves() const;
    QList<QCPGraph*> shownCurves() const;
    QList<QCPGraph*> selectedCurves() const;
    QList<QCPGraph*> withDashId(const QString& dashId) const;
    QStringList namesWithSameDashId(const QString& name) const;
    // "Si-3": Si-3, Si-2, Si-1 as far as they exist; null without a dash.
    // The caller owns the lists these three return.
    QList<QCPGraph*>* series(const QString& name) const;
    QList<QCPGraph*>* withSameBase(const QString& name) const;
    // Entries "base-id", "*-id" (every base) and "base-*" (every id).
    QList<QCPGraph*>* matching(const QList<QString>& patterns) const;
    // The named curves found; a warning lists the missing ones.
    QList<QCPGraph*> byNames(const QList<QString>& names);

    // --- Key range of the curves (the axis range when there are none) ---
    double maxKey() const;
    double minKey() const;
    void fitKeyAxis();

    // --- Groups: an id per group key; 0 is no group ---
    static QString groupKey(const QString& name);
    int groupId(QCPGraph* graph) const;
    void setGroupId(QCPGraph* graph, int id);
    // The graph of a group key, or its mirror.
    QCPGraph* findByGroupKey(const QString& key) const;
    // The selected graphs join the lowest free id.
    void groupSelected();
    void ungroupSelected();
    void ungroupAll();
    void setGrouped(const QList<QCPGraph*>& graphs, bool grouped);
    // The pieces of split curves: each former group's left and right pieces
    // become two groups.
    void regroupSplitPieces();
    void groupByDashId(const QString& dashId);
    void autoGroup();
    // Group entries without a graph go.
    void dropStaleGroupEntries();
    QList<QCPGraph*>* groupMembers(int groupId);
    QList<QCPGraph*> groupMembersInPlotOrder(int groupId);
    // The graph's group, or the graph alone; null for a null graph.
    QList<QCPGraph*>* groupOf(QCPGraph* graph);
    QList<QCPGraph*> groupOfInPlotOrder(QCPGraph* graph);
    // The groups of every listed graph, each member once.
    QList<QCPGraph*> groupsOf(const QList<QCPGraph*>& graphs);
    void showGroupSettingWindow();
    QWidget* groupSettingWindow() const { return m_groupSettingWindow.get(); }
    static void printGroups(const QMap<QCPGraph*, int>& groups);
    // Filled by the split just before it splits: group id -> selected curve
    // (null once the curve is deleted).
    QMultiMap<int, QPointer<QCPGraph>>& splitGroups() { return m_splitGroups; }

    // --- Working copies and cover ---
    // A working copy with the graph's points and record: a hidden graph on its
    // source's axes, outside every curve list; the caller deletes it.
    QCPGraph* workingCopy(QCPGraph* graph);
    QList<QCPGraph*>* workingCopies(QList<QCPGraph*>* graphs);
    // target takes the points and record of source.
    void cover(QCPGraph* source, QCPGraph* target);
    // Pairwise; lists of unequal length change nothing, a null entry stops.
    void cover(QList<QCPGraph*>* sources, QList<QCPGraph*>* targets);
    // Pairwise with one redraw for all (Rewind of a group); lists of unequal
    // length change nothing, a pair with a null entry is passed over.
    void coverGroup(const QList<QCPGraph*>& sources, const QList<QCPGraph*>& targets);

    // --- Clone and dash-id exchange ---
    // A copy of the context-menu curve under a typed name that contains the source's.
    void cloneContextMenuCurve();
    // The legend-clicked curve's dash id and a typed one change places; the
    // curves that arrive get reference copies, grouped.
    void exchangeDashIds();

    // --- Protection: "Fixed" curves are left alone by the moving operations ---
    void protect(QCPGraph* curve);
    // Also gives the pen, selected pen and legend text their free colours back.
    void unprotect(QCPGraph* curve);
    void setProtected(QCPGraph* curve);
    void setUnprotected(QCPGraph* curve);
    void protectLegendClickedCurve();
    void protectSelectedCurves();
    // Frees the legend-clicked curve and fixes the rest of the selection.
    void unprotectLegendClickedCurve();
    void unprotectSelectedCurves();

private:
    // cover() without the redraw; false when nothing was covered.
    bool coverPoints(QCPGraph* source, QCPGraph* target);
    bool isReferenceLine(const QString& name) const;

    TessalinePlot* m_plot;
    CurveAttributeStore* m_attributes;
    const ReferenceLineSet* m_lines;
    UndoService* m_undo;
    std::unique_ptr<CurveStoreHost> m_host;
    QMultiMap<int, QPointer<QCPGraph>> m_splitGroups;
    std::unique_ptr<QWidget> m_groupSettingWindow;
};

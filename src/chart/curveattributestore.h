#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVector>

#include "chart/curveattributes.h"
#include "plot/chartwidget.h"

// The per-curve state of one chart beside its graphs: one CurveAttributes
// record per graph, the group table and the math-mode copies. A record is
// made the first time something of the graph is written and goes with the
// graph: whatever deletes a graph (a removal, a merge, a restore, the chart
// itself) leaves nothing behind, so a later graph at the same address
// inherits nothing. A curve made from another one takes the other's record
// through copy(), and only through it.
class CurveAttributeStore : public QObject
{
    Q_OBJECT
public:
    explicit CurveAttributeStore(QObject* parent = nullptr);
    ~CurveAttributeStore() override;

    // --- Records ---
    // The graph's record, or null when it has none.
    const CurveAttributes* find(const QCPGraph* graph) const;
    // The graph's record as it is; empty when it has none.
    CurveAttributes of(const QCPGraph* graph) const;
    // The graph's record to write, made empty when it has none.
    CurveAttributes& edit(QCPGraph* graph);
    // The record of `to` becomes that of `from` (copies, covers and the right
    // piece of a split). A source without a record leaves `to` as it was.
    void copy(const QCPGraph* from, QCPGraph* to);
    void remove(const QCPGraph* graph);
    // Every record (the group table and the math-mode copies stay).
    void clear();
    bool contains(const QCPGraph* graph) const;
    // The graphs that have a record, in no particular order.
    QList<QCPGraph*> graphs() const;
    int count() const { return int(m_records.size()); }

    // The attributes read with the values that stand for "not set".
    QColor color(const QCPGraph* graph) const;
    QColor highlightColor(const QCPGraph* graph) const;
    QString yUnit(const QCPGraph* graph) const;
    bool isProtected(const QCPGraph* graph) const;
    int markerShape(const QCPGraph* graph, int fallback = 0) const;
    int markerSize(const QCPGraph* graph, int fallback) const;
    double length(const QCPGraph* graph) const;
    double height(const QCPGraph* graph) const;
    double dotDistance(const QCPGraph* graph) const;

    // --- Groups ---
    // A group id per group key, 0 meaning no group. The key is the curve
    // name without a mirror prefix: a mirrored curve, a clone and a working
    // copy share the group of their name, and an entry outlives the curves
    // of its name until the table is synchronised with the chart.
    static QString groupKey(const QString& curveName);
    int groupId(const QString& key, int fallback = 0) const;
    int groupIdOf(const QCPGraph* graph) const;
    bool hasGroupEntry(const QString& key) const;
    void setGroupId(const QString& key, int id);
    void removeGroupEntry(const QString& key);
    void clearGroups();
    const QMap<QString, int>& groupTable() const { return m_groups; }

    // --- Math mode ---
    // The points of the selected curves as they were when math mode was
    // entered; every live step recomputes from them.
    void setMathModeCopy(QCPGraph* graph, const QVector<QCPGraphData>& points);
    bool hasMathModeCopy(const QCPGraph* graph) const;
    QVector<QCPGraphData> mathModeCopy(const QCPGraph* graph) const;
    // The graphs with a copy, in the order of their addresses.
    QList<QCPGraph*> mathModeGraphs() const;
    void removeMathModeCopy(const QCPGraph* graph);
    void clearMathModeCopies();

private:
    struct Record
    {
        QCPGraph* graph = nullptr;
        CurveAttributes attributes;
    };
    struct MathModeCopy
    {
        QCPGraph* graph = nullptr;
        QVector<QCPGraphData> points;
    };
    // Drops the graph's record and copy when the graph is deleted.
    void watch(QCPGraph* graph);
    void forget(QObject* graph);

    QHash<const QObject*, Record> m_records;
    QMap<QString, int> m_groups;
    QMap<const QObject*, MathModeCopy> m_mathModeCopies;
};

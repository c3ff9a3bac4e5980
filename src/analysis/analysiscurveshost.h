#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "numerics/numericpoint.h"

class QCPGraph;
class QCPGraphData;

// The curves of the main window's chart as the analysis windows see them:
// finding and listing them, their groups, the result curves the windows
// draw, and which of them show.
class AnalysisCurvesHost
{
public:
    virtual ~AnalysisCurvesHost() = default;

    // --- Finding and listing ---
    // The graph while it is a curve or line of the chart, else null.
    virtual QCPGraph* find(QCPGraph* graph) = 0;
    // The first curve of that name in chart order, else null.
    virtual QCPGraph* find(const QString& name) = 0;
    // An empty first entry, then every curve that is no reference line, in
    // chart order: what the curve choosers offer.
    virtual QStringList chooserNames() = 0;
    virtual QList<QCPGraph*> inChartOrder() const = 0;
    // The curve last clicked in the legend (the first curve without one).
    virtual QCPGraph* legendClicked() = 0;
    virtual void forgetLegendClicked() = 0;
    virtual void remove(QCPGraph* graph) = 0;
    virtual QCPGraphData nearestPoint(QCPGraph* graph, double key) = 0;
    // The keys where the curve crosses the level between the two bounds;
    // the caller owns the list.
    virtual QList<double>* levelCrossingKeys(QCPGraph* graph, double level, double boundaryLeft,
                                             double boundaryRight, bool countTouching) = 0;
    // The points of a smoothed copy of the curve, and chart curves showing
    // such points; making them is no edit of the user's (no undo record).
    virtual NumericPoints smoothed(QCPGraph* source, int passes) = 0;
    virtual QList<QCPGraph*> addSmoothedCopies(const QList<QCPGraph*>& sources,
                                               const QList<NumericPoints>& points) = 0;
    // Whether the curve is drawn on the first value axis.
    virtual bool isOnY1(QCPGraph* curve) = 0;

    // --- Groups and result curves ---
    // 0: no group.
    virtual int group(QCPGraph* graph) = 0;
    virtual void assignGroup(QCPGraph* graph, int id) = 0;
    // Each curve's group (the curve alone without one), in order, no repeats.
    virtual QList<QCPGraph*> withTheirGroups(QList<QCPGraph*> graphs) = 0;
    // A new curve with a copy of the points and tooltip of the curve of
    // that name, in `color`, named newName (the source's name when empty);
    // null when no curve has the name.
    virtual QCPGraph* copy(const QString& curveName, QColor color, const QString& newName) = 0;
    // The curve's points become these (one point per key, the later wins).
    virtual void replaceData(QCPGraph* graph, const QVector<double>& keys,
                             const QVector<double>& values) = 0;
    // The name with "~" appended once per curve that has it.
    virtual QString uniqueName(QString curveName) = 0;
    // The name's part before its first "-".
    virtual QString namePrefix(QString curveName) = 0;
    // The automatic assignment of the curves to the value axes.
    virtual void assignValueAxes() = 0;
    // The value axes that these curves are drawn on fitted to their curves,
    // as Auto Range fits them; the range inputs follow.
    virtual void fitValueAxesTo(const QList<QCPGraph*>& curves) = 0;
    // The text the chart's tooltip shows over the curve.
    virtual void setTooltip(QCPGraph* graph, QString tooltip) = 0;

    // --- What shows ---
    // These curves selected and shown, every other curve hidden.
    virtual void showOnly(QList<QCPGraph*> curves) = 0;
    // Per curve of the legend, in its order: shown, respectively mirrored.
    virtual QList<bool> visibleFlags() = 0;
    virtual QList<bool> mirrorFlags() = 0;
    virtual void showByName(QString graphName) = 0;
    virtual void hideByName(QString graphName) = 0;
    virtual void mirrorByName(QString graphName) = 0;
    virtual void clearSelection() = 0;
};

#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include "chart/curveoperations.h"

class KeyColumns;
class QCPGraph;
class SplitMerge;

// The curve operations that a rework panel runs as one step: the shift,
// scale and magnify of a curve or its group, the pieces beside a split line
// and the duplicate of a curve, which are the chart's curve operations
// (operations()), the split of a curve at a line or point and the merges,
// which are the split-and-merge service's (splitMerge()), then the
// alignments a panel re-runs, which are the main window's own. The
// rework host hands them out as one role (ReworkHost::edits()).
class ReworkEditHost
{
public:
    virtual ~ReworkEditHost() = default;

    // The chart's curve operations, which the verbs below run on.
    virtual CurveOperations& operations() = 0;

    // --- Shift, scale, magnify ---
    // The values between the two keys move by delta (a factor on a log axis).
    virtual void shiftValues(QCPGraph* curve, double delta, double fromKey = -1e20,
                             double toKey = 1e20)
    {
        operations().shiftValues(curve, delta, fromKey, toKey);
    }
    // The same between each pair of boundaries; lists of unequal length move nothing.
    virtual void shiftValues(QCPGraph* curve, double delta, QList<double>* fromKeys,
                             QList<double>* toKeys)
    {
        operations().shiftValues(curve, delta, fromKeys, toKeys);
    }
    // The curve's group moves along the keys (Qt::Horizontal) or values.
    virtual void shiftGroup(QCPGraph* curve, Qt::Orientation along, double delta)
    {
        operations().shiftGroup(curve, along, delta);
    }
    virtual void scaleValues(QCPGraph* curve, double power, double factor)
    {
        operations().scaleValues(curve, power, factor);
    }
    // The named curve takes the source's values to the power scale.
    virtual void magnifyValues(QCPGraph* source, const QString& targetName, double scale)
    {
        operations().magnifyValues(source, targetName, scale);
    }
    // The keys between the two lines stretch by scale, in place.
    virtual void magnifyKeys(QCPGraph* curve, double scale, double effectLine = 0,
                             double endLine = 1e20)
    {
        operations().magnifyKeys(curve, scale, effectLine, endLine);
    }
    // Each source "A:B" writes its keys stretched about the line into B.
    virtual void magnifyGroupKeys(QList<QCPGraph*>* sources, double scale, double line = 0)
    {
        operations().magnifyGroupKeys(sources, scale, line);
    }
    // The same about three lines; copyKeys: the keys of the sources, where
    // the panel kept them.
    virtual void magnifyGroupKeysBetween(QList<QCPGraph*>* sources, double scale,
                                         double effectLine = 0, double inbetweenLine = -1,
                                         double endLine = -1,
                                         const KeyColumns* copyKeys = nullptr)
    {
        operations().magnifyGroupKeysBetween(sources, scale, effectLine, inbetweenLine, endLine,
                                             copyKeys);
    }

    // --- Split ---
    // The piece of the named curve whose first key is nearest the line.
    virtual QCPGraph* pieceBeside(const QString& curveName, QCPGraph* splitLine)
    {
        return operations().pieceBeside(curveName, splitLine);
    }
    virtual QCPGraph* pieceBeside(const QString& curveName, double linePos)
    {
        return operations().pieceBeside(curveName, linePos);
    }
    // The index of the first point of the named curve at or after pos.
    virtual int cutIndex(const QString& curveName, double pos)
    {
        return operations().cutIndex(curveName, pos);
    }
    // The split of a curve at a line or point and the merges, which answer
    // "done" or why not.
    virtual SplitMerge& splitMerge() = 0;

    // --- New curves ---
    // A chart curve copying the named one; newName, when given, renames it.
    virtual QCPGraph* duplicateCurve(const QString& curveName,
                                     const QColor& color = QColor(0, 0, 0, 255),
                                     const QString& newName = QString())
    {
        return operations().duplicate(curveName, color, newName);
    }
    // The made curve named and drawn bare, its marker shape recorded.
    virtual void dressAsHidden(QCPGraph* curve, const QString& name, int scatterStyle = 5)
    {
        operations().dressAsHidden(curve, name, scatterStyle);
    }
    // --- Alignments a panel runs again: "done" or why not ---
    virtual QString alignAtomicUnits(QCPGraph* rework, QCPGraph* reference) = 0;
    virtual QString alignPeakByMagnify(QCPGraph* rework, QCPGraph* reference) = 0;
    virtual QString levelOxygenBackground(QCPGraph* curve, double startLine, double endLine) = 0;
    // The rework curve's group stretched so that its MQW block meets the
    // reference's at the threshold ratio (a text; one that is no ratio
    // between 0 and 1 takes the tuned default).
    virtual QString alignMqw(QCPGraph* rework, QCPGraph* reference, const QString& ratio) = 0;
};

#pragma once

#include "numerics/derivedcurvelayer.h"

class VorlixWorkbench;

// The derived-curve layer on the main window's chart, and the duplicate of a
// chart curve that its smoothed chart curves are made from. The derived
// curves are hidden working copies, except the normalised curve, which is a
// chart curve.
class WorkbenchDerivedCurves : public DerivedCurveLayer
{
public:
    explicit WorkbenchDerivedCurves(VorlixWorkbench* vorlix) : m_vorlix(vorlix) {}

    // A new chart curve named like the source with its points: a black pen
    // for a moment, then the source's shade (darker on the light theme,
    // lighter on the dark one) or color when that is not opaque black; the
    // source's marker shape recorded but drawn bare; its tooltip; the curves
    // classified to their axes and the recorded lengths and heights renewed.
    // newName, when given, renames it and announces the legend. Null for a
    // null source.
    QCPGraph* duplicate(QCPGraph* source, const QColor& color, const QString& newName);

protected:
    bool isLogMode() override;
    QCPGraph* newChartCurve() override;
    QList<QCPGraph*> newDuplicates(const QList<QCPGraph*>& sources) override;
    void setCurveColour(QCPGraph* graph, const QColor& colour) override;
    double curveAverage(QCPGraph* graph) override;
    double curveStandardDeviation(QCPGraph* graph) override;
    void redraw() override;

private:
    // The duplicate's own part, without the work over all curves.
    QCPGraph* duplicateAlone(QCPGraph* source, const QColor& color);
    // What every new duplicate asks of all curves: axes and metrics.
    void renewAfterDuplicates();

    VorlixWorkbench* m_vorlix;
};

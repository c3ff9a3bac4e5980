#pragma once

#include <QColor>
#include <QList>
#include <QString>

class Label;
class LabelManager;
class QCPAbstractItem;
class QCPAxis;
class QCPGraph;
class QCPItemLine;
class QCPItemTracer;
class QCustomPlot;
class ReferenceLineSet;
class XAxisUnit;

// The main window's chart as the analysis windows draw on it: the plot and
// its axes, the depth unit, the theme, the redraw, and the items the windows
// place: fixed reference lines, markers, lines and labels.
class AnalysisChartHost
{
public:
    virtual ~AnalysisChartHost() = default;

    // --- The plot ---
    virtual QCustomPlot* plot() = 0;
    virtual QCPAxis* y1Axis() = 0;
    virtual bool isY1Log() = 0;
    // The middle of each axis's visible range.
    virtual double xCenter() = 0;
    virtual double y1Center() = 0;
    virtual double y2Center() = 0;
    virtual XAxisUnit* depthUnit() = 0;
    // Result curves take the source's colour lighter in the dark theme and
    // darker in the light one.
    virtual bool isDarkTheme() = 0;
    virtual QColor selectedArrowColor() = 0;
    // The main window's redraw (theme first).
    virtual void redraw() = 0;
    // The chart's lock that keeps the pointer from moving curves.
    virtual void lockShifts(bool locked) = 0;
    // The move action that shifts curves along x only, respectively y only,
    // chosen as its key chooses it.
    virtual void allowShiftAlongX() = 0;
    virtual void allowShiftAlongY() = 0;

    // --- Items ---
    virtual ReferenceLineSet* lineSet() = 0;
    // Horizontal reference lines that the analyst cannot remove.
    virtual QCPGraph* addFixedLevelOnY1(double pos, QColor color, QString id) = 0;
    virtual QCPGraph* addFixedLevelOnY2(double pos, QColor color, QString id) = 0;
    virtual void removeFixedLine(QCPGraph* referenceLine) = 0;
    // White stands for the curve's own pen colour.
    virtual QCPItemTracer* addMarker(double key, QCPGraph* graph,
                                     QColor color = QColor(Qt::white)) = 0;
    virtual QCPItemLine* addLine(double startX, double startY, double endX, double endY,
                                 QCPGraph* curve) = 0;
    virtual void removeItem(QCPAbstractItem* item) = 0;
    // Null when the main window has no labels.
    virtual LabelManager* labels() = 0;
    // The value axes grow until each label lies inside whole, as moved
    // curves are brought into view; the range inputs follow.
    virtual void bringIntoView(const QList<Label*>& labels) = 0;
};

#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QPen>
#include <QString>

class AnalysisWindowCreator;
class LabelManager;
class OffsetCurveManager;
class QCPGraph;

// What the project reader asks of the window whose chart it fills: its
// messages and title, the edition and its open counter, the services the
// window may lack (offset curves, labels) and the one that recreates
// analysis windows, handed out whole; the axes a project sets and its
// reference lines; the look of the read curves and the notices once they
// are on the chart.
class ProjectLoaderHost
{
public:
    virtual ~ProjectLoaderHost() = default;

    // --- Messages and the window ---
    virtual void warn(const QString& text) = 0;
    virtual void noteInStatusBar(const QString& text) = 0;
    // The window's title made from the text.
    virtual void setTitle(const QString& text) = 0;
    // The one redraw: a queued replot.
    virtual void redraw() = 0;
    virtual bool isCustomerEdition() const = 0;
    // The customer edition's open counter; a read name may move it on.
    virtual int& openCounter() = 0;
    // "run.a.txt" as the third open gives "run-3.txt".
    virtual QString fileLabelForThisOpen(const QString& fileName) const = 0;

    // --- The services ---
    // Null while the window keeps no offset curves, or no labels.
    virtual OffsetCurveManager* offsetCurves() = 0;
    virtual LabelManager* labels() = 0;
    virtual AnalysisWindowCreator& analysisWindows() = 0;

    // --- Axes ---
    virtual QString xUnit() const = 0;
    virtual void changeXUnit(const QString& unit) = 0;
    // 0 the x axis, 1 and 2 the value axes.
    virtual bool isAxisLocked(int axis) const = 0;
    virtual bool takesRangesAndLabels() const = 0;
    // 0 the x axis, 1 and 2 the value axes; the range fields follow.
    virtual void setAxisRange(int axis, double lower, double upper) = 0;
    // 0 the x axis, 1 to 3 the value axes: the log-mode toggle checked or
    // not, which switches the scale and sets the axis label.
    virtual void setLogScale(int axis, bool logScale) = 0;
    virtual void moveToThirdValueAxis(QCPGraph* curve) = 0;

    // --- Reference lines ---
    // A line as a project keeps it, its points in "curveData", on the chart.
    virtual void drawSavedLine(const QJsonObject& line) = 0;

    // --- Curves once read ---
    virtual QPen selectedPen() const = 0;
    virtual QColor hiddenColor() const = 0;
    virtual void setLegendClickedCurve(QCPGraph* curve) = 0;
    virtual void hideMarkers(const QList<QCPGraph*>& curves) = 0;
    // Lengths, heights, the colour style and the aligned ranges after curves were read.
    virtual void settleOpenedCurves() = 0;
    // The current theme given again to the chart.
    virtual void renewTheme() = 0;
    virtual void endXMagnify() = 0;
    // Tells the windows that follow the legend its current names.
    virtual void announceLegend() = 0;

    // --- A plot of the TOF-SIMS window ---
    virtual bool isSpectrumWindowInUse() const = 0;
    // Its compact axes, and its peak labels pointing at the spectrum again.
    virtual void restoreSpectrumLook() = 0;
};

#pragma once

#include <QFileInfo>
#include <QJsonArray>
#include <QObject>
#include <QString>
#include <QVector>

class LabelManager;
class QCPGraph;
class QCustomPlot;
class QWidget;

// One plot of the TOF-SIMS window, seen only through what the window needs
// of it: a chart in a child widget of the window, which becomes a complete
// main window once a file is opened into it. Its side of the main window
// lives with the main window (src/app); the plot goes with its widget.
class EmbeddedWorkbench : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~EmbeddedWorkbench() override;

    virtual QWidget* widget() = 0;
    virtual QCustomPlot* chart() = 0;
    // Null when the plot has no labels.
    virtual LabelManager* labelManager() = 0;

    // Opens the file as the plot's own open action would, without a dialog.
    virtual void openFile(const QString& path) = 0;
    // Opens a file that a saved arrangement names: a spectrum, a peak list
    // or a label file and nothing else (never a project or a list), a
    // regular file only, no link followed. Why it was not opened ("is a
    // FIFO, not a regular file"), or empty once it is.
    virtual QString openSavedFile(const QString& path) = 0;
    // Styles the instance as a compact plot of the given size: no close
    // question, no panels, bars, legend, grid or logo, x 0..100, Y1
    // 1..100000, no undo; lockedRanges switches mouse drag and zoom off for
    // good.
    virtual void embed(int width, int height, bool lockedRanges) = 0;
    // The axis part of that styling (linear Y1, ticks, no paddings or axis labels).
    virtual void applyAxisStyle() = 0;
    virtual void setFixedWindowSize(int width, int height) = 0;
    virtual void setCustomPlotGeometry(int x, int y, int width, int height) = 0;
    virtual void setTickLabelsShown(bool x, bool y1, bool y2) = 0;

    // Ranges and the plot's own x limits (both 0 until an arrangement is restored).
    virtual double xLower() = 0;
    virtual double xUpper() = 0;
    virtual double y1Lower() = 0;
    virtual double y1Upper() = 0;
    virtual void setXRange(double lower, double upper) = 0;
    virtual void setY1Range(double lower, double upper) = 0;
    virtual double xMinLimit() = 0;
    virtual double xMaxLimit() = 0;
    virtual void setXLimits(double xMinLimit, double xMaxLimit) = 0;
    // The tallest point of the plot's curves between the two keys.
    virtual double maxY(double lower, double upper) = 0;

    // Curves: the count and the first that is no reference line.
    virtual int curveCount() = 0;
    virtual QCPGraph* firstCurve() = 0;

    // Peak assignments: "done" when a label was placed for the peak.
    virtual QString locatePeakAssignment(const QString& assignment, double centerMassXPos,
                                         bool enforce) = 0;
    // The peaks of a peak-assignment array ("assignment", "centerMassXPos"),
    // placed one after the other as locatePeakAssignment places each:
    // whether each was placed.
    virtual QVector<bool> locatePeakAssignments(const QJsonArray& peaks, bool enforce) = 0;
    virtual void recordPeakAssignmentY1Range() = 0;
    virtual void relocatePeakAssignment() = 0;

    // Label commands of the plot.
    virtual void deselectAll() = 0;
    virtual void deleteSelected() = 0;
    virtual void removeAllSelectableLabels() = 0;
    virtual void moveUnselectableLabels(bool toRight) = 0;
    // Writes the plot's labels as an encrypted label file.
    virtual void exportLabels(const QString& path) = 0;
    virtual void replot() = 0;

signals:
    // A spectrum file is being opened into the plot.
    void fileOpened(QFileInfo fileInfo);
    // A peak list was read in the plot.
    void peakAssignmentsOpened(QJsonArray assignments);
};

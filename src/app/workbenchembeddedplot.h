#pragma once

#include <QRect>
#include <functional>

#include "calibration/embeddedworkbench.h"

class QEvent;
class QShortcut;
class TessalinePlot;
class VorlixWorkbench;

// A plot of the TOF-SIMS window. While it shows nothing it is a bare chart
// styled as an embedded main window's chart is (TofSimsPlotLook: its axes,
// fonts, ranges and locks), in a frame of the plot's size: a window of
// empty plots opens without building a main window for each. The first file opened or
// dropped into it builds the main window that reads, labels and places
// peaks, inside the same frame and with the chart's ranges and tick labels,
// and from then on the plot is that main window's chart. The plot is a
// child object of its frame (it goes with it); it holds the plot's own x
// limits and passes on the main window's spectrum and peak-list reports.
class WorkbenchEmbeddedPlot : public EmbeddedWorkbench
{
    Q_OBJECT
public:
    // The main window of a plot, a child widget of the given frame.
    using WorkbenchFactory = std::function<VorlixWorkbench*(QWidget* frame)>;
    // A plot in a new frame, a child widget of parent.
    WorkbenchEmbeddedPlot(QWidget* parent, int edition, WorkbenchFactory factory);
    // A main window of its own seen as a plot (it is its own frame).
    explicit WorkbenchEmbeddedPlot(VorlixWorkbench* vorlix);

    // The axis part of the plot's styling, on any main window.
    static void applyAxisStyle(VorlixWorkbench* v);

    QWidget* widget() override;
    QCustomPlot* chart() override;
    LabelManager* labelManager() override;
    void openFile(const QString& path) override;
    QString openSavedFile(const QString& path) override;
    void embed(int width, int height, bool lockedRanges) override;
    void applyAxisStyle() override;
    void setFixedWindowSize(int width, int height) override;
    void setCustomPlotGeometry(int x, int y, int width, int height) override;
    void setTickLabelsShown(bool x, bool y1, bool y2) override;
    double xLower() override;
    double xUpper() override;
    double y1Lower() override;
    double y1Upper() override;
    void setXRange(double lower, double upper) override;
    void setY1Range(double lower, double upper) override;
    double xMinLimit() override { return m_xMinLimit; }
    double xMaxLimit() override { return m_xMaxLimit; }
    void setXLimits(double xMinLimit, double xMaxLimit) override;
    double maxY(double lower, double upper) override;
    int curveCount() override;
    QCPGraph* firstCurve() override;
    QString locatePeakAssignment(const QString& assignment, double centerMassXPos,
                                 bool enforce) override;
    QVector<bool> locatePeakAssignments(const QJsonArray& peaks, bool enforce) override;
    void recordPeakAssignmentY1Range() override;
    void relocatePeakAssignment() override;
    void deselectAll() override;
    void deleteSelected() override;
    void removeAllSelectableLabels() override;
    void moveUnselectableLabels(bool toRight) override;
    void exportLabels(const QString& path) override;
    void replot() override;

    // The main window behind the plot; null while the plot is a bare chart.
    VorlixWorkbench* workbench() const { return m_vorlix; }

protected:
    // Files dropped on the bare chart open into the plot.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The main window, built on first use in place of the bare chart.
    VorlixWorkbench* builtWorkbench();
    void relayReports();

    QWidget* m_frame = nullptr;
    TessalinePlot* m_bare = nullptr;
    QShortcut* m_openShortcut = nullptr;
    VorlixWorkbench* m_vorlix = nullptr;
    WorkbenchFactory m_factory;
    int m_edition = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_locked = false;
    bool m_embedded = false;
    bool m_tickLabels[3] = {true, true, false};
    QRect m_chartGeometry;
    double m_xMinLimit = 0;
    double m_xMaxLimit = 0;
};

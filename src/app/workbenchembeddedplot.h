#pragma once

#include "calibration/embeddedworkbench.h"

class VorlixWorkbench;

// A main window as a plot of the TOF-SIMS window: a child object of that
// main window (it goes with it), holding the plot's own x limits and
// passing on the main window's spectrum and peak-list reports.
class WorkbenchEmbeddedPlot : public EmbeddedWorkbench
{
    Q_OBJECT
public:
    explicit WorkbenchEmbeddedPlot(VorlixWorkbench* vorlix);

    QWidget* widget() override;
    QCustomPlot* chart() override;
    LabelManager* labelManager() override;
    void openFile(const QString& path) override;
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

private:
    VorlixWorkbench* m_vorlix;
    double m_xMinLimit = 0;
    double m_xMaxLimit = 0;
};

#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include "plot/chartwidget.h"

class QLabel;
class QLineEdit;
class JunctionDepthWindow;
class AnalysisHost;

// The measuring row of the junction depth window: the concentration input,
// the horizontal line at that level on the chart, one tracer on the curve at
// each crossing and the read-out of the selected one. The chart items are
// guarded: whatever left the chart meanwhile is simply gone from the row.
class JunctionDepthWidget : public QWidget
{
    Q_OBJECT
public:
    // Builds the row and applies the default concentration at once.
    explicit JunctionDepthWidget(JunctionDepthWindow* window);
    ~JunctionDepthWidget() override;

    // The crossings of the curve with the level, as points (depth, level).
    QList<QCPGraphData> getJunctionPoints(QCPGraph* curve, double concentration);
    void renewJunctionTracers(const QList<QCPGraphData>& points);
    void selectLastJunctionTracer();
    QList<QCPItemTracer*> getSelectedJunctionTracers() const;
    // The tracers on the chart, in the order of the crossings.
    QList<QCPItemTracer*> getJunctionTracers() const;
    QCPItemTracer* getCurrentJunctionTracer() const { return currentJunctionTracer.data(); }
    void updateCurrentJunctionTracer();
    void renewDepthValueText();
    void selectNearestJunctionTracer(double x);
    // 0: the crossing before the selected one, 1: the one after it.
    void selectNeighbourJunctionTracer(int direction);
    void renewConcentrationInput_byConcentrationLine();
    QCPGraph* getConcentrationLine() const;
    // The level of the line (the value of its first point); 0 without a line.
    double getConcentration() const;
    // The line and every tracer leave the chart.
    void removeChartItems();

    QLineEdit* concentration_input = nullptr;
    QLabel* depthValue_label = nullptr;

public slots:
    void concentrationInput_editingFinished();

private:
    void renewCrossings();

    JunctionDepthWindow* window = nullptr;
    AnalysisHost* host = nullptr;
    QPointer<QCPGraph> concentrationLine;
    QList<QPointer<QCPItemTracer>> junctionTracerList;
    QString lastConcentrationText;
    QPointer<QCPItemTracer> currentJunctionTracer;
    // The read-out stays as built until a crossing has been current once.
    bool hadCurrentTracer = false;
};

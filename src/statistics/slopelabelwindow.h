#pragma once

#include <QPointer>

#include "analysis/analyzewindow.h"
#include "numerics/curveinfo.h"

class CurveInfoLabel;
class QCPItemLine;
class QCPItemTracer;

// "Decay Length": the depth per decade of signal between the first and the
// last data point of one curve inside LB and RB, live while the boundary
// lines move. Two markers and a line show the two points on the chart; "Add
// Label" puts the result on the chart as a "slopeAnalysisLabel", which
// reopens this window in replace mode.
class SlopeLabelWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    // A null curve: the main window's legend-clicked curve.
    SlopeLabelWindow(AnalysisHost* host, QCPGraph* graph = nullptr);
    // It follows drags in the delivered edition only.
    int dragPlace(DragMoment moment) const override;
    // The boundary inputs, then the result.
    void followDragStep() override;
    ~SlopeLabelWindow() override;

    void createUI() override;
    void setFineTuningInterface_forLabel(Label* label) override;
    virtual void setFineTuningInterface_forLabel(CurveInfoLabel* label);

    QLabel* curveName_label = nullptr;
    QPointer<QCPItemTracer> leftMarker;
    QPointer<QCPItemTracer> rightMarker;
    QPointer<QCPItemLine> decayLine;
    // The label being replaced; null in add mode or once it is deleted.
    QPointer<CurveInfoLabel> editedLabel;

    // The label's text and place for the current boundaries.
    QString getLabelText();
    void getLabelPosition(double* x, double* y);

public slots:
    void renewRealTimeResultLabel() override;
    void replaceLabelButton_clicked() override;
    void addLabelButton_clicked() override;

protected:
    void windowClosing() override;

private:
    void createDecayMarkers();
    void renewDecayMarkers(double left, double right);
    void removeDecayMarkers();
    QString unitText() const;
    // The window's CurveInfo on the curve while it is on the chart.
    const CurveInfo& curveInfo();
    // Colour, font size, axes and place of a new or replaced label.
    void styleAndPlace(CurveInfoLabel* label, QCPGraph* curve);

    CurveInfo m_curveInfo{nullptr, -1e20, 1e20};
};

/*
 * Declares the adapter between curve visibility and the main window. Its calls fall into groups:
 * drawing and theme, the two point markers, drag modes and axis lock, curve measurements, and
 * offset curves with their mirroring. Pointers it returns belong to the chart, and some can be
 * null.
 */
#pragma once

#include "chart/curvevisibilityhost.h"

class VorlixWorkbench;

// The main window as the host of its curves' visibility and selection.
class WorkbenchCurveVisibilityHost : public CurveVisibilityHost
{
public:
    explicit WorkbenchCurveVisibilityHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    void redraw() override;
    void renewTheme() override;
    void standOutLegendCurve() override;
    void warn(const QString& text) override;
    void pushSnapshot(const QString& note) override;
    QCPGraph* legendCurveOrFirst() override;
    QCPGraph* curveOfLegendItem(QCPAbstractLegendItem* item) override;
    QCPItemTracer* redPoint() override;
    QCPItemTracer* hoverMarker() override;
    void hideRedPoint() override;
    void leaveMathOperation() override;
    void lineUpAxisRanges() override;
    // Chooses one of three drag modes, whereas magnifyOnX asks for its mode regardless of other
    // windows.
    void lockForFreshSelection() override;
    void magnifyOnX() override;
    void enterShiftMode() override;
    void freeAxes() override;
    void followAxisLock() override;
    void deselectLabels() override;
    void leaveLabelFineTuning() override;
    QString yUnitText(QCPGraph* curve) override;
    double curveLength(QCPGraph* curve) override;
    double curveAverage(QCPGraph* curve, double left, double right) override;
    double dotDistance(QCPGraph* curve, double left, double right) override;
    // An empty optional and an empty string mean different things: no manager, or no such curve.
    std::optional<QString> offsetCurveFile(const QString& name) override;
    void followLegendVisibility() override;
    void mirrorCurve(QCPGraph* curve, double mirrorLine) override;
    void mirrorOffsetCurve(const QString& name) override;
    double largestKey(const QList<QCPGraph*>& curves) override;

private:
    // Not owned: the window has to outlive this host.
    VorlixWorkbench& m_vorlix;
};

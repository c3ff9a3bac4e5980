/*
 * Declares the host through which offset curve code reads and changes the main window. It owns
 * nothing and keeps only a reference to the window.
 */
#pragma once

#include "analysis/offsetcurvehost.h"

class VorlixWorkbench;

// The main window as the host of its offset curves.
class WorkbenchOffsetCurveHost : public OffsetCurveHost
{
public:
    // The window must outlive this host, because each call goes through the stored reference.
    explicit WorkbenchOffsetCurveHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    CurveStore& curveRegistry() override;
    ReferenceLineSet& lineSet() override;
    bool keyAxisLineSelected() override;
    bool valueAxisLineSelected() override;
    QCPGraph* legendClickedCurve() override;
    void clearLegendCurve() override;
    void resetLegendCurve() override;
    // Returns null when the curve is null; otherwise the new piece, with its protection cleared.
    QCPGraph* addRightPart(QCPGraph* curve, const QString& name) override;
    bool markSelected(QCPGraph* curve, bool selected) override;
    void keepLegendBottomInView() override;
    double largestKeyOf(const QList<QCPGraph*>& curves) override;
    void redraw() override;

private:
    VorlixWorkbench& m_vorlix;
};

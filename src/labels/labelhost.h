#pragma once

#include <QList>
#include <QString>

class QCPGraph;
class CurveInfoLabel;
class JunctionDepthLabel;
class TextLabel;
class ThicknessLabel;

// What the labels need of the main window beyond their chart: the mode
// switch of the default fine-tuning entry, the curve lookup, and the windows
// a double-clicked label reopens in replace mode. The label manager hands it
// to the labels; tests give a recording one.
class LabelHost
{
public:
    virtual ~LabelHost() = default;

    // Curve-shift mode, as a label entering fine-tuning asks.
    virtual void enterCurveShiftMode() = 0;
    // The axis lock recomputed from the axis selection.
    virtual void renewAxisLock() = 0;
    // The curves of these names that are on the chart (the lookup warns
    // about the missing ones).
    virtual QList<QCPGraph*> curvesNamed(const QList<QString>& curveNames) = 0;

    // The window that made the label, opened in replace mode for it.
    virtual void openCurveInfoLabelWindow(CurveInfoLabel* label, const QList<QCPGraph*>& curves) = 0;
    virtual void openThicknessLabelWindow(ThicknessLabel* label) = 0;
    virtual void openJunctionDepthWindow(JunctionDepthLabel* label) = 0;
    virtual void openTextLabelWindow(TextLabel* label) = 0;
};

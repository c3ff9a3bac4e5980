#pragma once

#include <QString>
#include <memory>

class QCPGraph;
class ReworkHost;

// The automatic alignments the peak align rework window runs on Auto Align
// All and on a peak panel's Done: the main window's peak alignment of an Al
// curve, its feature alignment of a Ga curve, and the Ga fine-tune that
// follows. While they work they report to the window through the main
// window's six signals (undo stamps, cut points, split lines, magnify
// values); tests put a scripted one in their place.
class PeakAutoAligner
{
public:
    virtual ~PeakAutoAligner() = default;
    // "done" or why not.
    virtual QString auto_peakAlign(QCPGraph* alCurve, int peakIndex, double splitLinePos,
                                   QCPGraph* designateGraph) = 0;
    virtual QString auto_featureAlign(QCPGraph* gaCurve, QCPGraph* alCurve, int peakIndex,
                                      double splitLinePos) = 0;
    virtual void do_Ga_fineTune() = 0;

    // The main window's own procedures.
    static std::unique_ptr<PeakAutoAligner> ofWorkbench(ReworkHost* host);
};

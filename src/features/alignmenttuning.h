#pragma once

#include <limits>

// The numbers that the feature finders and alignment procedures read, with
// the values the main window starts with. Only the two threshold values
// change while the program runs: the peak-count check stores a threshold the
// user types for an aluminium or indium curve in them.
struct AlignmentTuning
{
    // High threshold of the falling-edge alignment; takes a threshold typed
    // for an "Al-" curve.
    double alThresholdValue = 17404.0;
    // Low threshold of the quantum-well bottom point and of the falling-edge alignment.
    double peakAlign_QWBottomLowThreshold = 100.0;
    // Threshold of the four anchors of the single-peak bowl-cover alignment.
    double singlePeakAlign_anchorThreshold = 1000.0;
    // Merge gap of the aluminium peak lists, threshold runs and peak-count
    // checks. The procedures that use it were tuned with 100; an older start
    // value of 1000 merged neighbouring aluminium peaks into one.
    double peakAlign_gapTolerance = 100.0;
    // In threshold value: threshold of the indium bottom-peak lists; takes a
    // threshold typed for an "In-" curve.
    double relationship_bottomPeakThreshold = 35.0;
    // In peak gap: merge gap of the indium peak and bottom-peak lists.
    double relationship_bottomPeakGap = 7.0;
    // Level of the silicon split test, the silicon split and the silicon peak centre.
    double SiPeakCenter_param = 1.54363e18;
    // Bottom peaks of the reference curve "InN-VII".
    double InPeak_threshold = 50.0;
    double InPeak_gapTolerance = 10.0;
    // Curves with more points than these are dense (peak search neighbours,
    // silicon wall finders, the half-height valley test, anchor narrowing).
    double SiWall_param1 = 400.0;
    double SiWall_param2 = 1000.0;
    // Ratio passed to the indium thresholds and of the MQW alignment.
    double In_thresholdRatio = 0.66667;
    // The last carbon background fit.
    double C_adjustment_factor = 1.0;
    double C_adjustment_constant = 0.0;
    // First row and column of the warping cost matrix.
    double warpingStartValue = std::numeric_limits<double>::infinity();
    // The largest warping table (cells) built; larger pairs of curves are
    // refused rather than taking the memory of their product.
    double warpingCellLimit = 2e8;
};

#pragma once

class AnalysisHost;
class QComboBox;
class QWidget;

// What the VCSEL aluminium calibration windows do alike in their layout
// (their result curves and settings files: analysis/settingswindowsupport.h).
namespace CalibrationWindowSupport {

// The scroll area that frames `content` widens, when needed, to show the
// widest row whole: it has no horizontal scroll bar.
void widenFrameToFit(QWidget* content);

// A row's curve chooser: the legend's curve names as the chart has them
// now, wide enough for a name to be read.
QComboBox* createCurvesComboBox(QWidget* parent, AnalysisHost* host);

} // namespace CalibrationWindowSupport

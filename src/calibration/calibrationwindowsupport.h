#pragma once

#include <QHash>
#include <QPointer>

class AnalysisHost;
class QComboBox;
class QCPAxis;
class QCPGraph;
class QWidget;

// What the VCSEL aluminium calibration windows do alike in their layout
// (their result curves and settings files: analysis/settingswindowsupport.h).
namespace CalibrationWindowSupport {

// Wide enough for a curve name (or "choose") to be read.
constexpr int curveChooserMinimumWidth = 85;

// A row's curve chooser: the legend's curve names as the chart has them
// now, wide enough for a name to be read.
QComboBox* createCurvesComboBox(QWidget* parent, AnalysisHost* host);

// A calculation's new result curves make the main window sort every curve
// onto the value axes again. Made before the calculation, it notes each
// curve's axis; afterwards a curve that landed on another axis is brought
// into view there.
class MovedCurvesInView
{
public:
    explicit MovedCurvesInView(AnalysisHost* host);
    void bringIntoView() const;

private:
    AnalysisHost* m_host;
    QHash<QCPGraph*, QPointer<QCPAxis>> m_axes;
};

} // namespace CalibrationWindowSupport

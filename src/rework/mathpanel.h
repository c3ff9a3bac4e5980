#pragma once

#include <QList>
#include <QString>
#include <memory>

class QColor;
class CurveAttributeStore;
class CurveStore;
class MathPanelHost;
class QAction;
class QCPAbstractLegendItem;
class QCPAxis;
class QCPGraph;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QSlider;
class QSpinBox;
class QWidget;
class ReferenceLineSet;
class TessalinePlot;

// The controls of the panel "Mathematical Operation" that the math panel
// reads and sets.
struct MathPanelControls
{
    // Its text, "Enable Math" or "Disable Math", is the state of math mode.
    QPushButton* enable = nullptr;
    QLabel* active = nullptr;
    QGroupBox* operations = nullptr;
    // Points, noise, smoothing passes, point pitch: index 0 to 3.
    QDoubleSpinBox* values[4] = {};
    QSlider* sliders[4] = {};
    QLineEdit* pitchText = nullptr;
    // Shown with the pitch for a single selected curve, besides its box, slider and text.
    QLabel* pitchLabel = nullptr;
    QSpinBox* backgroundLayer = nullptr;
    // Unchecked: the new points keep the saved keys; a developer's box.
    QCheckBox* addPoints = nullptr;
    QAction* addPointsShown = nullptr;
    QCheckBox* referenceInterval = nullptr;
};

// Math mode and the background adjustment of the panel "Mathematical
// Operation".
//
// Math mode resamples, smooths and adds noise to the selected curves live,
// always from the copies taken when the mode was entered (MathMode holds the
// numerics); the state is the enable button's text. Entering draws the range
// lines and the background level line (unremovable), records the
// legend-clicked curve and fills the boxes from it; leaving keeps the lines'
// places for the next time, unless a line or the recorded curve is still in
// use. A drag or an edit of a value records one undo note, armed again by
// the release or the end of the edit. A legend click on a curve of another
// group leaves math mode.
//
// "Adjust BG": the points of one curve inside the range lines become
// background levels drawn from a reference interval of the curve's saved
// data (Background holds the rule).
class MathPanel
{
public:
    MathPanel(TessalinePlot* plot, MathPanelControls controls, CurveStore& curves,
              CurveAttributeStore& attributes, ReferenceLineSet& lines,
              std::unique_ptr<MathPanelHost> host);
    ~MathPanel();
    MathPanel(const MathPanel&) = delete;
    MathPanel& operator=(const MathPanel&) = delete;

    // --- The enable button and the two states ---
    // Refused without a selected curve; else on, or off with everything deselected.
    void enableClicked();
    void switchOn();
    void switchOff();
    // The left-button legend click recorded for the background adjustment.
    void legendClicked(QCPAbstractLegendItem* item, QMouseEvent* event);

    // --- Recomputing ---
    // From the boxes, while math mode is on.
    void apply();
    void resample(double newCount, double noiseFigure, double smoothPasses);

    // --- The panel's controls ---
    // The three values at the press of a slider, for the undo note.
    void recordSettings();
    void setPitchShown(bool shown);
    void showAddPointsBoxAsChecked();
    // Outside the visible range of the axis, a position on a limit included.
    bool isOutside(double pos, const QCPAxis* axis) const;
    void sliderMoved(int param, int value);
    // Points, noise or smoothing passes (param 1 to 3).
    void valueChanged(int param, double value);
    void pitchChanged(double pitch);
    void sliderPressed(int param);
    // A release or the end of an edit arms the next undo note.
    void armUndoNote() { mathUndoNoteCount = 0; }
    // Selects again every curve that has a saved copy; the curve recorded on
    // entering becomes the legend-clicked curve.
    void reselectCopiedCurves();

    // --- "Adjust BG" ---
    // The range lines and, when checked, the reference-interval lines as boundaries.
    void adjustBackground();
    void adjustCurveBackground(double leftBoundary, double rightBoundary, double topBoundary,
                               double leftBoundary2, double rightBoundary2, double topBoundary2,
                               QCPGraph* curve);

    // The legend-clicked curve when math mode was entered; empty when none.
    QString adjustBG_recordLegendClickedGraphName;
    // The curve of the last left-button legend click for the background
    // adjustment; empty when none is recorded.
    QString adjustBG_legendClickedCurveName;
    // The spin-box values at the last press on slider 1, 2 or 3.
    double recordedMathPoints = 500;
    double recordedMathNoise = 120;
    double recordedMathSmooth = 0;
    // Value changes since the last slider release or end of editing.
    int mathUndoNoteCount = 0;
    // Set while the pitch slider and the pitch box update each other.
    bool pointPitchGuard = false;
    // The legend-clicked curve's name just before a legend click.
    QString adjustBG_recordLegendClickedGraphName_BEFORE;

private:
    bool isOn() const;
    void setPanelOn(bool on);
    void noteChange(const QString& setting, double recordedValue);
    QCPGraph* createBackgroundLevelLine(const QCPGraph* curve, double y1Level, const QColor& color);
    double backgroundLineY1Level(const QCPGraph* line) const;

    TessalinePlot* m_plot;
    MathPanelControls m_controls;
    CurveStore& m_curves;
    CurveAttributeStore& m_attributes;
    ReferenceLineSet& m_lines;
    std::unique_ptr<MathPanelHost> m_host;
};

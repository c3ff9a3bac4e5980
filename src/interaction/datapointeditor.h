#pragma once

class PointerInteraction;
class QCPGraph;
class QString;

// The data-point editor: the red point marks one data point of one curve;
// in point mode drags and the arrow keys move it, and "Get" places it at the
// split line's position field.
class DataPointEditor
{
public:
    explicit DataPointEditor(PointerInteraction& pointer) : m_pointer(pointer) {}

    // The red point on the first point at or right of pos, in point mode;
    // nothing for a reference line, or beyond the curve's last key.
    void enter(QCPGraph* graph, double pos);
    // A selected curve while any curve is selected.
    bool canEdit(QCPGraph* graph) const;
    // "Get": the red point at the position field, on the legend-clicked curve.
    void enterAtField();
    // The red point's tooltip and the curve information; an open PCOR-SIMS
    // window gets the value for its focused field.
    void showInfo(double x, double y);
    // The red point's data point moved by x in key and by y steps in value.
    void nudge(double x, double y);
    // To the neighbouring data point.
    void stepLeft();
    void stepRight();
    // One value step up or down, after its undo note (nothing while locked).
    void stepUp();
    void stepDown();
    void hide();
    // Hidden unless the chart is in point mode.
    void hideUnlessEditing();

private:
    void stepValue(double steps, const QString& keyName);

    PointerInteraction& m_pointer;
};

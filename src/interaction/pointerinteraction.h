#pragma once

#include <QPoint>
#include <memory>

#include "interaction/pointercontrols.h"
#include "platform/usercharacter.h"

class CurveAttributeStore;
class CurveStore;
class DataPointEditor;
class InteractionModes;
class InteractionState;
class KeyMap;
class MarkerItems;
class PointerInteractionHost;
class QCPAbstractItem;
class QCPAbstractLegendItem;
class QCPAbstractPlottable;
class QCPGraph;
class QMouseEvent;
class QWheelEvent;
class ReferenceLineSet;
class SplitLine;
class TessalinePlot;
class UndoService;

// The chart's pointer and keys: the press, move and release handlers with
// the drags that shift or magnify the selected curves or move the red
// point, the clicks and double clicks on curves, items and legend entries,
// the legend box's drag, the wheel and the context menu. Its parts hold the
// rest: the modes and axis locks with the move actions and the "Locked"
// box (InteractionModes), the data-point editor (DataPointEditor), the split
// line and the anti-negative band (SplitLine), the marker items that
// windows put on curves (MarkerItems), and the keyboard (KeyMap). The drag
// state is InteractionState's, its arithmetic DragStep's; DragCompanions
// tells the windows, labels and offset curves that follow a drag.
class PointerInteraction
{
public:
    PointerInteraction(TessalinePlot* plot, const PointerControls& controls, UserCharacter edition,
                       InteractionState& state, CurveStore& curves,
                       const CurveAttributeStore& attributes, ReferenceLineSet& lines,
                       const UndoService& undo, std::unique_ptr<PointerInteractionHost> host);
    ~PointerInteraction();
    PointerInteraction(const PointerInteraction&) = delete;
    PointerInteraction& operator=(const PointerInteraction&) = delete;

    InteractionModes& modes() { return *m_modes; }
    DataPointEditor& dataPoint() { return *m_dataPoint; }
    SplitLine& splitLine() { return *m_splitLine; }
    MarkerItems& markers() { return *m_markers; }
    KeyMap& keys() { return *m_keys; }

    // --- The chart's signals, in the order the window connects them ---
    void press(QMouseEvent* event);
    void move(QMouseEvent* event);
    void release(QMouseEvent* event);
    // Over the legend the wheel scrolls the legend box; elsewhere the
    // selected axis lines and the locks choose what zooms.
    void wheel(QWheelEvent* event);
    void curveClicked(QCPAbstractPlottable* curve);
    void curveDoubleClicked(QMouseEvent* event);
    void itemClicked(QCPAbstractItem* item, QMouseEvent* event);
    void itemDoubleClicked(QCPAbstractItem* item, QMouseEvent* event);
    // A selectable item (with the whole label it belongs to) changes its selection.
    void toggleItem(QCPAbstractItem* item);
    void noteLegendCurveBeforeClick();
    void legendClicked(QCPAbstractLegendItem* item);
    // The legend box follows a press on it until the release.
    bool isOverLegend(QMouseEvent* event) const;
    void legendPress(QMouseEvent* event);
    void legendMove(QMouseEvent* event);
    void legendRelease();
    void openContextMenu(QPoint pos);

    // --- What the parts share ---
    TessalinePlot& plot() const { return *m_plot; }
    const PointerControls& controls() const { return m_controls; }
    bool customer() const { return m_edition == cCustomer; }
    InteractionState& state() const { return m_state; }
    CurveStore& curves() const { return m_curves; }
    const CurveAttributeStore& attributes() const { return m_attributes; }
    ReferenceLineSet& lines() const { return m_lines; }
    const UndoService& undo() const { return m_undo; }
    PointerInteractionHost& host() const { return *m_host; }
    // The legend-clicked curve while the chart holds it, else null.
    QCPGraph* legendCurveOnChart() const;
    // The lines that span the view again after it moved: the split line,
    // the anti-negative band and the reference lines.
    void stretchLines();

private:
    void moveHoverMarker();
    void runDragStep(QMouseEvent* event);

    TessalinePlot* m_plot;
    PointerControls m_controls;
    UserCharacter m_edition;
    InteractionState& m_state;
    CurveStore& m_curves;
    const CurveAttributeStore& m_attributes;
    ReferenceLineSet& m_lines;
    const UndoService& m_undo;
    std::unique_ptr<PointerInteractionHost> m_host;
    std::unique_ptr<InteractionModes> m_modes;
    std::unique_ptr<DataPointEditor> m_dataPoint;
    std::unique_ptr<SplitLine> m_splitLine;
    std::unique_ptr<MarkerItems> m_markers;
    std::unique_ptr<KeyMap> m_keys;
};

#pragma once

#include <QPoint>

class PointerInteraction;
class QMenu;
class QString;

// The chart's right-click menu. Its content follows what is selected: an
// average rectangle its "Mtx List" of checkable Mtx curves, a
// reference line "Move To", nothing selected "Select ALL", selected
// curves the curve tree of the legend-clicked curve (the delivered edition
// shows less of it). Every entry only triggers a main-window slot.
class ChartContextMenu
{
public:
    explicit ChartContextMenu(PointerInteraction& pointer) : m_pointer(pointer) {}

    // The chart's request at pos (chart pixels), which the chart sends at
    // the right button's release: after a right drag, which magnifies, none.
    void request(QPoint pos);

    // Builds the menu for the chart as it is, parented to the window and
    // deleting itself when closed; null when no menu is due.
    QMenu* build();

    // More than this many pixels (|dx| + |dy|) between the right press and
    // the request: the button was dragged.
    static constexpr int dragThreshold = 5;

private:
    void addEntry(QMenu* menu, const QString& text, const char* slot);
    void addCurveTree(QMenu* menu, const QString& curveName);

    PointerInteraction& m_pointer;
};

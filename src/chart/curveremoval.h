#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "platform/usercharacter.h"

class CurveRemovalHost;
class CurveStore;
class CurveVisibility;
class InteractionState;
class QAction;
class QCPGraph;
class ReferenceLineSet;
class TessalinePlot;
class UndoService;

// Takes curves off the chart: the selected ones, all of them (with or
// without the labels and reference lines), or the hidden ones. A removed
// curve also leaves its record and group entry, its offset curve, the rows of
// the live dose label and of the dose statistics label, and every pointer
// of the window that named it; the interaction state is consistent
// again afterwards. Each removal pushes one undo snapshot first.
class CurveRemoval
{
public:
    // antiNegativeBand: the action of the anti-negative band, which stands
    // aside while all curves go.
    CurveRemoval(TessalinePlot* plot, QAction* antiNegativeBand, UserCharacter edition,
                 CurveStore& curves, ReferenceLineSet& lines, InteractionState& interaction,
                 UndoService& undo, CurveVisibility& visibility,
                 std::unique_ptr<CurveRemovalHost> host);
    ~CurveRemoval();
    CurveRemoval(const CurveRemoval&) = delete;
    CurveRemoval& operator=(const CurveRemoval&) = delete;

    // The selected curves; selected reference lines stay.
    void removeSelected();
    // The Delete key: selected reference lines, curves, arrow items and labels.
    void removeSelectedItems();
    // Every curve that is no reference line; labels and lines stay.
    void removeAll();
    // Every curve, then the labels (but the live dose label) and the
    // removable reference lines.
    void removeEverything();
    // Every hidden curve.
    void removeHidden();

private:
    QList<QCPGraph*> selectedGraphs() const;
    void removeCurve(QCPGraph* curve);
    // After any removal: nothing of the window points at a removed curve.
    void resetCurvePointers();

    TessalinePlot* m_plot;
    QAction* m_antiNegativeBand;
    UserCharacter m_edition;
    CurveStore& m_curves;
    ReferenceLineSet& m_lines;
    InteractionState& m_interaction;
    UndoService& m_undo;
    CurveVisibility& m_visibility;
    std::unique_ptr<CurveRemovalHost> m_host;
};

#pragma once

#include <QString>
#include <memory>

#include "files/undosnapshot.h"

class CurveAttributeStore;
class CurveStore;
class SnapshotStoreHost;
class TessalinePlot;
class UndoService;

// Takes the snapshots of the undo history and puts them back: every curve
// with its points (shared while unchanged) and its state in the snapshot's
// keys, and the rebuild of the chart's curves from one. UndoService decides
// whether a snapshot is recorded and keeps what is; this class knows the
// chart. Every edit pushes a snapshot of all curves before it changes them;
// undo, redo and the stamps of rework windows rebuild the chart from one.
// The customer edition keeps no history; the working-space files work in all.
class SnapshotStore
{
public:
    SnapshotStore(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
                  UndoService& undo, std::unique_ptr<SnapshotStoreHost> host);
    ~SnapshotStore();
    SnapshotStore(const SnapshotStore&) = delete;
    SnapshotStore& operator=(const SnapshotStore&) = delete;

    // --- Recording ---
    // Every curve but the reference lines, under the action's note.
    UndoSnapshot take(const QString& actionRecord);
    // Takes and records a snapshot, where the history records one now.
    void push(const QString& actionRecord);
    // A compound edit: one snapshot before it, then a pause until stop();
    // gives the snapshot's index.
    int startCompound(const QString& info);
    void stopCompound();
    // A stamp: one snapshot, recording open again at once.
    int stamp(const QString& info);
    // Pauses nest with the compound edits.
    void setPaused(bool pause);

    // --- Moving through the history ---
    // The chart rebuilt from the snapshot at the index, which becomes the
    // current one; an index outside the history changes nothing.
    void restoreAt(int index);
    void restore(const UndoSnapshot& snapshot);
    void undoStep();
    void redoStep();

    // --- Rebuild ---
    // Every curve off the chart (reference lines stay), their records with
    // them; the legend-clicked curve's name is kept for the rebuild.
    void clearCurves();
    // The curves of the snapshot put on the chart with their state.
    void rebuild(const UndoSnapshot& snapshot);
    // Every curve unselected, and no legend entry left selected without its
    // curve.
    void dropSelection();

private:
    bool selectionHoldsOnlyReferenceLines() const;

    TessalinePlot* m_plot;
    CurveStore& m_curves;
    CurveAttributeStore& m_attributes;
    UndoService& m_undo;
    std::unique_ptr<SnapshotStoreHost> m_host;
};

#pragma once

#include <QList>
#include <QString>

class QCPGraph;
class VorlixWorkbench;

// Takes curves off the chart: the selected ones, all of them (with or
// without the labels and reference lines), or the hidden ones. A removed
// curve also leaves its record and group entry, its offset curve, the rows of
// the live dose label and of the dose statistics label, and every pointer
// of the main window that named it; the interaction state is consistent
// again afterwards. Each removal pushes one undo snapshot first.
class CurveRemoval
{
public:
    explicit CurveRemoval(VorlixWorkbench* window) : w(window) {}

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
    void dropFromDoseLabel(const QString& curveName);
    void dropFromStatisticsLabel(const QString& curveName);
    // After any removal: nothing of the main window points at a removed curve.
    void resetCurvePointers();

    VorlixWorkbench* w;
};

#pragma once

#include <QColor>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>

#include "arrows/arrowlist.h"

class AlignmentProcedures;
class ArrowStore;
class ChartArrows;
class CurveStore;
class LabelManager;
class Prompter;
class QCPGraph;
class ReferenceLineSet;
class ReworkAxes;
class ReworkEditHost;
class TessalinePlot;
class QWidget;
class UndoService;
class WorkbenchSignals;
class XAxisUnit;

// What the rework windows, their panels and the step rework need of the main
// window. It hands out the services the main window owns (the chart, its
// curve store, undo history, prompter, reference lines, labels, arrows, axes
// and notices), the main window's curve operations as one role (edits()),
// and the few verbs that are the main window's own: snapshots and the saved
// chart of the close box, which curves show and which are selected, the
// redraw and status line, the look, the rework window in use, the merge of
// split pieces and the helper's order of the arrows.
//
// A window that outlives the host (the main window has gone) learns it from
// the host's destroyed(). The main window's form is WorkbenchReworkHost.
class ReworkHost : public QObject
{
    Q_OBJECT
public:
    explicit ReworkHost(QObject* parent = nullptr);
    ~ReworkHost() override = default;

    // --- The main window and its services ---
    // Where new tool windows are placed; none for a host without a window.
    virtual QWidget* mainWindow() = 0;
    // The main window's frame position (x, y) with its width and height, as
    // the windows place themselves by them.
    virtual QRect windowFrame() = 0;
    virtual TessalinePlot* plot() = 0;
    virtual CurveStore& curves() = 0;
    virtual UndoService& undo() = 0;
    virtual Prompter& prompts() = 0;
    virtual ReferenceLineSet& lines() = 0;
    // None while the main window has made no labels yet.
    virtual LabelManager* labels() = 0;
    virtual ArrowStore& arrowStore() = 0;
    // The arrows on the chart (items, views, files drawn).
    virtual ChartArrows& arrowItems() = 0;
    virtual ReworkAxes& axes() = 0;
    // The main window's notices (the history dropping its oldest snapshot,
    // the peak-align stamps and renewals, the legend, the arrow keys).
    virtual WorkbenchSignals& notices() = 0;
    virtual XAxisUnit* depthUnit() = 0;
    // None for a host without a main window.
    virtual AlignmentProcedures* alignments() = 0;
    virtual ReworkEditHost& edits() = 0;

    // --- Snapshots and the chart the close box restores ---
    // A snapshot under the note; its undo stamp.
    virtual int snapshotStamp(const QString& note) = 0;
    // The chart as the snapshot of the stamp holds it.
    virtual void rollBackTo(int stamp) = 0;
    // The snapshot an edit is undone to, under its note.
    virtual void noteBeforeEdit(const QString& note) = 0;
    // Every curve written to, and read back from, a file of the working space.
    virtual void saveChartTo(const QString& workingSpaceFile) = 0;
    virtual void reloadChartFrom(const QString& workingSpaceFile) = 0;

    // --- Which curves show, which are selected ---
    virtual void showAll() = 0;
    virtual void showOnly(const QList<QCPGraph*>& curves) = 0;
    // "Si-3": Si-3, Si-2, Si-1 as far as they exist, with or without the rest.
    virtual void showSeries(const QString& curveName, bool only) = 0;
    virtual void setShown(QCPGraph* curve, bool shown) = 0;
    // Nothing selected; the snapshot a group edit is undone to.
    virtual void clearSelection() = 0;
    virtual void markSelected(QCPGraph* curve, bool selected) = 0;
    virtual QCPGraph* selectFirstContaining(const QString& text) = 0;
    // The curve information panel measures the curve.
    virtual void showInfo(QCPGraph* curve) = 0;
    // The curves of these names that exist, and only them.
    void showOnlyNamed(const QStringList& names);

    // --- The chart and the window ---
    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    virtual void recolour(QCPGraph* curve, const QColor& color) = 0;
    virtual void setCurveWidth(QCPGraph* curve, int width) = 0;
    virtual void statusMessage(const QString& text, int timeout = 3000) = 0;
    virtual bool darkTheme() = 0;
    virtual QColor panelColour() = 0;
    // The name of the open rework window; empty when it ends.
    virtual void setWindowInUse(const QString& name) = 0;
    // Every split curve made whole again.
    virtual void mergeSplitPieces() = 0;

    // --- The arrows in the open helper's order of its steps ---
    virtual QList<ArrowList> arrowsInHelperOrder(const ArrowList& arrows,
                                                 const QString& startOrder = QString()) = 0;
    virtual QJsonArray rewindArrowFile(const QJsonArray& arrows,
                                       const QString& discontinueOrder = QString()) = 0;
};

// A line of a rework panel at pos ("vertical" or "horizon"), drawn but none
// of the chart's curves; the given line is reused. Null for pos below 0.
QCPGraph* drawPanelLine(ReworkHost& host, QCPGraph* line, double pos, const QString& lineType,
                        const QColor& color = QColor(0, 204, 255));

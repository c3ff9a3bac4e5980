#pragma once

#include <QStringList>
#include <memory>

#include "rework/reworkaxes.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"

class AlignmentProcedures;
struct AlignmentState;
class ArrowStore;
class ChartArrows;
class CurveOperations;
class LabelManager;
class ScriptedPrompter;
class SplitMerge;
struct BareChart;

// A rework host with no main window behind it: a bare chart with the real
// services (curve store, reference lines, undo history, scripted prompter,
// labels, arrows, notices, curve operations), so that what a window asks of
// them happens on the fake's chart. The main window's own verbs and the
// curve operations are written down in calls, by name, in the order called;
// the curve operations (shift, scale, magnify, split-piece lookups,
// duplicate) then run on the real service, the split and merges run on a
// real SplitMerge, and a few of the main window's own act as its do:
// snapshots (numbered from 1), the recolour of a curve's pen, the showing
// and hiding of curves (reference lines left alone) and
// the MQW align (see alignMqw). The alignment procedures are real,
// on a host whose moves are the fake's curve operations.
class FakeReworkHost : public ReworkHost, private ReworkEditHost, private ReworkAxes
{
    Q_OBJECT
public:
    FakeReworkHost();
    ~FakeReworkHost() override;

    // A curve of the given points in the fake's curve store; a valid colour
    // is set as its pen and in its record.
    QCPGraph* addCurve(const QString& name, const QVector<double>& keys,
                       const QVector<double>& values, const QColor& color = QColor());
    // The names of the curves in the fake's curve store, in chart order.
    QStringList curveNames();
    // The keys of a curve, in order.
    static QVector<double> keysOf(const QCPGraph* curve);
    // The texts of the message boxes shown, in order.
    QStringList messages() const;
    ScriptedPrompter& scriptedPrompter() { return *m_prompter; }
    // The bare chart the services stand on.
    BareChart& chart() { return *m_chart; }

    QStringList calls;
    int lastSnapshot = 0;

    QWidget* mainWindow() override { return nullptr; }
    QRect windowFrame() override { return QRect(100, 100, 800, 600); }
    TessalinePlot* plot() override;
    CurveStore& curves() override;
    UndoService& undo() override;
    Prompter& prompts() override;
    ReferenceLineSet& lines() override;
    LabelManager* labels() override;
    ArrowStore& arrowStore() override;
    ChartArrows& arrowItems() override;
    ReworkAxes& axes() override { return *this; }
    WorkbenchSignals& notices() override;
    XAxisUnit* depthUnit() override { return nullptr; }
    AlignmentProcedures* alignments() override;
    ReworkEditHost& edits() override { return *this; }

    int snapshotStamp(const QString& note) override;
    void rollBackTo(int stamp) override;
    void noteBeforeEdit(const QString& note) override;
    void saveChartTo(const QString& workingSpaceFile) override;
    void reloadChartFrom(const QString& workingSpaceFile) override;
    void showAll() override;
    void showOnly(const QList<QCPGraph*>& curves) override;
    void showSeries(const QString& curveName, bool only) override;
    void setShown(QCPGraph* curve, bool shown) override;
    void clearSelection() override;
    void markSelected(QCPGraph* curve, bool selected) override;
    QCPGraph* selectFirstContaining(const QString& text) override;
    void showInfo(QCPGraph* curve) override;
    void redraw() override;
    void recolour(QCPGraph* curve, const QColor& color) override;
    void setCurveWidth(QCPGraph* curve, int width) override;
    void statusMessage(const QString& text, int timeout) override;
    bool darkTheme() override { return false; }
    QColor panelColour() override { return QColor(240, 240, 240); }
    void setWindowInUse(const QString& name) override;
    void mergeSplitPieces() override;
    QList<ArrowList> arrowsInHelperOrder(const ArrowList& arrows,
                                         const QString& startOrder) override;
    QJsonArray rewindArrowFile(const QJsonArray& arrows, const QString& discontinueOrder) override;

private:
    // ReworkEditHost: each is recorded; the curve operations then run on the
    // fake's own, alignMqw see below; the other alignments change nothing.
    // The split and merges are a real SplitMerge on the bare chart, not
    // recorded.
    CurveOperations& operations() override;
    void shiftValues(QCPGraph* curve, double delta, double fromKey, double toKey) override;
    void shiftValues(QCPGraph* curve, double delta, QList<double>* fromKeys,
                     QList<double>* toKeys) override;
    void shiftGroup(QCPGraph* curve, Qt::Orientation along, double delta) override;
    void scaleValues(QCPGraph* curve, double power, double factor) override;
    void magnifyValues(QCPGraph* source, const QString& targetName, double scale) override;
    void magnifyKeys(QCPGraph* curve, double scale, double effectLine, double endLine) override;
    void magnifyGroupKeys(QList<QCPGraph*>* sources, double scale, double line) override;
    void magnifyGroupKeysBetween(QList<QCPGraph*>* sources, double scale, double effectLine,
                                 double inbetweenLine, double endLine,
                                 const KeyColumns* copyKeys) override;
    QCPGraph* pieceBeside(const QString& curveName, QCPGraph* splitLine) override;
    QCPGraph* pieceBeside(const QString& curveName, double linePos) override;
    int cutIndex(const QString& curveName, double pos) override;
    SplitMerge& splitMerge() override;
    QCPGraph* duplicateCurve(const QString& curveName, const QColor& color,
                             const QString& newName) override;
    void dressAsHidden(QCPGraph* curve, const QString& name, int scatterStyle) override;
    QString alignAtomicUnits(QCPGraph* rework, QCPGraph* reference) override;
    QString alignPeakByMagnify(QCPGraph* rework, QCPGraph* reference) override;
    QString levelOxygenBackground(QCPGraph* curve, double startLine, double endLine) override;
    // Records "alignMqw <rework> <reference> <ratio>" and whether undo pushes
    // were paused ("paused" or "recording"); for a ratio r that is a number
    // it moves the rework curve's keys so that its last key is r times the
    // reference's, keeping its first key, and answers "done".
    QString alignMqw(QCPGraph* rework, QCPGraph* reference, const QString& ratio) override;

    // ReworkAxes on the bare chart's axes.
    bool isKeyAxisLog() override;
    bool isValueAxisLog() override;
    double keyCentre() override;
    double valueCentre() override;
    void drawAgainstSecondAxis(QCPGraph* curve, bool second) override;
    double furthestKey(const QList<QCPGraph*>& curves) override;

    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<ScriptedPrompter> m_prompter;
    std::unique_ptr<WorkbenchSignals> m_notices;
    std::unique_ptr<LabelManager> m_labels;
    std::unique_ptr<ArrowStore> m_arrows;
    std::unique_ptr<ChartArrows> m_chartArrows;
    std::unique_ptr<CurveOperations> m_operations;
    std::unique_ptr<SplitMerge> m_splitMerge;
    class BareAlignmentHost;
    std::unique_ptr<AlignmentState> m_alignmentState;
    std::unique_ptr<BareAlignmentHost> m_alignmentHost;
    std::unique_ptr<AlignmentProcedures> m_alignments;
};

/*
 * Puts one adapter between the main window and code that knows just an interface, so that code can
 * run without the window's header. The three interfaces end at the same window, and the object
 * holds a reference to it and nothing else: curves, selection and undo history are shared with the
 * rest of the window, and a change made through one interface shows through the others. A compound
 * edit opened with beginCompoundEdit() has to be closed with endCompoundEdit().
 */
#pragma once

#include "features/alignmenthost.h"
#include "features/arrowalignmenthost.h"
#include "features/stepreplysink.h"

// A forward declaration is enough for a reference; the window's full header is needed only where
// the methods are defined.
class VorlixWorkbench;

// The main window as the chart of the alignment procedures, the arrows of
// the alignment by arrows, and the sender of the step executor's replies.
class WorkbenchAlignmentHost : public AlignmentHost,
                               public ArrowAlignmentHost,
                               public StepReplySink
{
public:
    // The window is not owned and has to outlive this object, since the methods reach it through
    // the reference. The explicit keeps a window from being turned into a host unasked.
    explicit WorkbenchAlignmentHost(VorlixWorkbench& workbench) : m_wb(workbench) {}

    CurveStore& curveRegistry() override;
    const CurveAttributeStore& curveRecords() override;
    QCustomPlot& plot() override;
    Prompter& prompts() override;
    QWidget* dialogParent() override;
    WorkbenchSignals& notices() override;

    double averageBetween(QCPGraph* curve, double left, double right) override;
    void shiftKeys(QCPGraph* curve, double delta) override;
    void shiftValues(QCPGraph* curve, double delta, double left, double right) override;
    void shiftValues(QCPGraph* curve, double delta, QList<double>* lefts,
                     QList<double>* rights) override;
    void scaleKeys(QCPGraph* curve, double power, double magnify, double line) override;
    void shiftGroupKeys(QCPGraph* curve, double delta) override;
    void shiftGroupValues(QCPGraph* curve, double delta) override;
    void scaleGroupKeys(QCPGraph* curve, double power, double magnify, double line) override;
    void classifyCurves() override;
    void makeOneGroup(QCPGraph* first, QCPGraph* second) override;
    void switchSplitLineOff() override;
    void redraw() override;
    void refresh() override;

    void splitGroupAt(QCPGraph* curve, QCPGraphData point) override;
    void splitCurveAt(QCPGraph* curve, QCPGraphData point) override;
    void splitSilicon(QCPGraph* siCurve, double startLine) override;
    int cutPointIndex(QString curveName, double splitLinePos) override;
    QString mergePieces(QCPGraph* curve) override;
    void setDiscardOverlapped(bool discard) override;
    QString replaceAndMerge(QCPGraph* source, QCPGraph* destination) override;
    QString alignAtomicUnitsByPanel(QString srcCurveName, QString desCurveName) override;

    void pushSnapshot(QString note) override;
    int beginCompoundEdit(QString info) override;
    void endCompoundEdit() override;

    std::optional<QString> previousStepSourceCurveId(int autoProcessId, int manipulateId) override;
    AnchorsHistoryFile::AxisRanges axisRangeTexts() override;

    ArrowStore& arrowStore() override;
    bool arrowLineFileMissing() override;
    QJsonArray arrowLines() override;
    ArrowData* arrowWithoutItem(const QJsonObject& object) override;
    QList<QList<double>> mqwArrowAnchors(QList<ArrowData*>* mqwArrows) override;
    QList<ArrowList> manualArrowsPerAction(const ArrowList& serviceArrows) override;
    std::optional<QStringList> helperPointToPointOrder() override;
    void showStatus(const QString& msg, int timeout) override;

    void stepStarted(int manipulateId, int autoProcessId, int undoStackPointer) override;
    void stepDone(int manipulateId, int autoProcessId, const QString& reply) override;
    bool attachHelper(QObject* helper) override;

private:
    // Being a reference, it is bound once in the constructor, cannot be null and rules out
    // assigning one host to another.
    VorlixWorkbench& m_wb;
};

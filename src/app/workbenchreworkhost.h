#pragma once

#include "rework/reworkaxes.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"

class VorlixWorkbench;

// The main window as the rework windows' host: a child of the main window,
// made by VorlixWorkbench::reworkHost(). It hands out the main window's
// services with its curve operations, its split and merge steps to the
// main window's SplitMerge, and its own verbs, its alignment steps and the
// axis verbs to the main window's members.
class WorkbenchReworkHost : public ReworkHost, private ReworkEditHost, private ReworkAxes
{
    Q_OBJECT
public:
    explicit WorkbenchReworkHost(VorlixWorkbench* vorlix);

    QWidget* mainWindow() override;
    QRect windowFrame() override;
    TessalinePlot* plot() override;
    CurveStore& curves() override;
    UndoService& undo() override;
    Prompter& prompts() override;
    ReferenceLineSet& lines() override;
    LabelManager* labels() override;
    ArrowStore& arrowStore() override;
    ChartArrows& arrowItems() override;
    ReworkAxes& axes() override;
    WorkbenchSignals& notices() override;
    XAxisUnit* depthUnit() override;
    AlignmentProcedures* alignments() override;
    ReworkEditHost& edits() override;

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
    bool darkTheme() override;
    QColor panelColour() override;
    void setWindowInUse(const QString& name) override;
    void mergeSplitPieces() override;

    QList<ArrowList> arrowsInHelperOrder(const ArrowList& arrows,
                                         const QString& startOrder) override;
    QJsonArray rewindArrowFile(const QJsonArray& arrows, const QString& discontinueOrder) override;

private:
    // ReworkEditHost
    CurveOperations& operations() override;
    SplitMerge& splitMerge() override;
    QString alignAtomicUnits(QCPGraph* rework, QCPGraph* reference) override;
    QString alignPeakByMagnify(QCPGraph* rework, QCPGraph* reference) override;
    QString levelOxygenBackground(QCPGraph* curve, double startLine, double endLine) override;
    QString alignMqw(QCPGraph* rework, QCPGraph* reference, const QString& ratio) override;

    // ReworkAxes, until the chart's axes are a service of their own
    bool isKeyAxisLog() override;
    bool isValueAxisLog() override;
    double keyCentre() override;
    double valueCentre() override;
    void drawAgainstSecondAxis(QCPGraph* curve, bool second) override;
    double furthestKey(const QList<QCPGraph*>& curves) override;

    VorlixWorkbench* m_vorlix;
};

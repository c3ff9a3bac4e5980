#pragma once

#include <QJsonArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

#include "analysis/analysishost.h"
#include "analysis/windowregistry.h"
#include "chart/xaxisunit.h"
#include "platform/workbenchsignals.h"
#include "support/scriptedprompter.h"

struct BareChart;
class CurveAttributeStore;
class CurveStore;
class InteractionState;
class ReferenceLineSet;
class TessalinePlot;
class UndoService;

// The analysis windows' host with no main window behind it: a bare chart of
// its own (laid out, x 0 ... 1000, Y1 logarithmic 1e15 ... 1e21) with the
// real small services (CurveStore, ReferenceLineSet, a depth unit, a window
// registry), a scripted prompter for the messages and dialogs, and a
// working-space folder of its own. No labels: labels() is null. The save
// dialog goes through the prompter as the main window's does (a name of
// another suffix refused with its warning), and the windows' lists are
// written as the main window writes them, encrypted. What has no service of
// its own here is kept simple and written down: the kept quantitative
// settings, the redraws, the shift locks.
class FakeAnalysisHost : public AnalysisHost,
                         public AnalysisCurvesHost,
                         public AnalysisChartHost,
                         public AnalysisMessagesHost,
                         public AnalysisWindowsHost
{
public:
    explicit FakeAnalysisHost(UserCharacter edition = cDeveloper);
    ~FakeAnalysisHost() override;

    // A curve of these points at the end of chart order, on Y1.
    QCPGraph* addCurve(const QString& name, const QVector<double>& keys,
                       const QVector<double>& values, const QColor& color = QColor(Qt::blue));
    // The names of the curves on the chart (no reference lines), in chart order.
    QStringList curveNames() const;
    // The tooltip the chart shows over a curve.
    QString tooltipOf(QCPGraph* graph) const;
    // A new window of kind W over this host, the newest of its kind, shown:
    // as the main window's menu opens one.
    template <typename W> W* openWindow()
    {
        auto* window = new W(this);
        m_registry.add(window);
        window->showFrame();
        return window;
    }

    // The pointer's state that the reference lines read.
    InteractionState& interaction();

    ScriptedPrompter prompter;
    UserCharacter userEdition;
    QCPGraph* legendCurve = nullptr;
    QJsonArray keptQuantitative;
    QStringList shiftLocks;
    int redraws = 0;

    AnalysisCurvesHost& curveSet() override { return *this; }
    AnalysisChartHost& chartItems() override { return *this; }
    AnalysisMessagesHost& messages() override { return *this; }
    AnalysisWindowsHost& home() override { return *this; }

    // --- Curves ---
    QCPGraph* find(QCPGraph* graph) override;
    QCPGraph* find(const QString& name) override;
    QStringList chooserNames() override;
    QList<QCPGraph*> inChartOrder() const override;
    QCPGraph* legendClicked() override;
    void forgetLegendClicked() override;
    void remove(QCPGraph* graph) override;
    QCPGraphData nearestPoint(QCPGraph* graph, double key) override;
    QList<double>* levelCrossingKeys(QCPGraph* graph, double level, double boundaryLeft,
                                     double boundaryRight, bool countTouching) override;
    NumericPoints smoothed(QCPGraph* source, int passes) override;
    QList<QCPGraph*> addSmoothedCopies(const QList<QCPGraph*>& sources,
                                       const QList<NumericPoints>& points) override;
    bool isOnY1(QCPGraph* curve) override;
    int group(QCPGraph* graph) override;
    void assignGroup(QCPGraph* graph, int id) override;
    QList<QCPGraph*> withTheirGroups(QList<QCPGraph*> graphs) override;
    QCPGraph* copy(const QString& curveName, QColor color, const QString& newName) override;
    void replaceData(QCPGraph* graph, const QVector<double>& keys,
                     const QVector<double>& values) override;
    QString uniqueName(QString curveName) override;
    QString namePrefix(QString curveName) override;
    void assignValueAxes() override {}
    void fitValueAxesTo(const QList<QCPGraph*>& curves) override;
    void setTooltip(QCPGraph* graph, QString tooltip) override;
    void showOnly(QList<QCPGraph*> curves) override;
    QList<bool> visibleFlags() override;
    QList<bool> mirrorFlags() override;
    void showByName(QString graphName) override;
    void hideByName(QString graphName) override;
    void mirrorByName(QString) override {}
    void clearSelection() override;

    // --- The chart ---
    QCustomPlot* plot() override;
    QCPAxis* y1Axis() override;
    bool isY1Log() override;
    double xCenter() override;
    double y1Center() override;
    double y2Center() override;
    XAxisUnit* depthUnit() override { return &m_unit; }
    bool isDarkTheme() override { return false; }
    QColor selectedArrowColor() override { return QColor(Qt::red); }
    void redraw() override;
    void lockShifts(bool locked) override;
    void allowShiftAlongX() override { shiftLocks << QStringLiteral("x free"); }
    void allowShiftAlongY() override { shiftLocks << QStringLiteral("y free"); }
    ReferenceLineSet* lineSet() override;
    QCPGraph* addFixedLevelOnY1(double pos, QColor color, QString id) override;
    QCPGraph* addFixedLevelOnY2(double pos, QColor color, QString id) override;
    void removeFixedLine(QCPGraph* referenceLine) override;
    QCPItemTracer* addMarker(double key, QCPGraph* graph, QColor color) override;
    QCPItemLine* addLine(double startX, double startY, double endX, double endY,
                         QCPGraph* curve) override;
    void removeItem(QCPAbstractItem* item) override;
    LabelManager* labels() override { return nullptr; }
    // Without labels there is none to bring into view.
    void bringIntoView(const QList<Label*>&) override {}

    // --- Messages ---
    Prompter* prompts() override { return &prompter; }
    void tell(QString msg, QString title) override;
    int askYesNo(QString statusMsg, QString question) override;
    QColor askColor(QColor inputColor) override;
    QString askSaveName(const QString& caption, const QString& filter) override;

    // --- The windows' home ---
    QWidget* parentWindow() override { return &m_window; }
    UserCharacter edition() const override { return userEdition; }
    WorkbenchSignals* dialogNotices() override { return &m_signals; }
    WindowRegistry& openWindows() override { return m_registry; }
    void keepQuantitativeSettings(QJsonObject settings) override;
    QString writeWindowList(QString fileName, QJsonArray windows) override;
    void openFromDisk() override {}
    QString workingFolder() override;

private:
    QWidget m_window;
    WorkbenchSignals m_signals;
    XAxisUnit m_unit;
    WindowRegistry m_registry;
    QTemporaryDir m_workingSpace;
    std::unique_ptr<BareChart> m_chart;
};

/*
 * Declares one object that plays several host roles for the analysis windows. It inherits the
 * general host and four role interfaces, and the role accessors return this same object as the
 * base asked for, so a window can hold just the role it needs. Calls made through different roles
 * still reach one main window and see each other's effects. References from the accessors are
 * valid only as long as the host itself.
 */
#pragma once

#include "analysis/analysishost.h"

class VorlixWorkbench;

// The main window as the analysis windows' host, in all four roles.
class WorkbenchAnalysisHost : public AnalysisHost,
                              public AnalysisCurvesHost,
                              public AnalysisChartHost,
                              public AnalysisMessagesHost,
                              public AnalysisWindowsHost
{
public:
    // Stores the pointer unchecked and takes no ownership; the forwarding methods dereference it,
    // so pass a live main window. The explicit keyword stops a main window pointer from turning
    // into a temporary host by accident.
    explicit WorkbenchAnalysisHost(VorlixWorkbench* vorlix) : m_vorlix(vorlix) {}

    // Returns the object itself, converted to one of its bases. No role object is created, so
    // there is nothing to free and no state to keep in step between roles.
    AnalysisCurvesHost& curveSet() override { return *this; }
    AnalysisChartHost& chartItems() override { return *this; }
    AnalysisMessagesHost& messages() override { return *this; }
    AnalysisWindowsHost& home() override { return *this; }

    QWidget* parentWindow() override;
    WorkbenchSignals* dialogNotices() override;
    UserCharacter edition() const override;
    WindowRegistry& openWindows() override;
    void keepQuantitativeSettings(QJsonObject settings) override;
    QString writeWindowList(QString fileName, QJsonArray windows) override;
    void openFromDisk() override;
    QString askSaveName(const QString& caption, const QString& filter) override;

    Prompter* prompts() override;
    void tell(QString msg, QString title) override;
    int askYesNo(QString statusMsg, QString question) override;
    QColor askColor(QColor inputColor) override;

    // The argument type picks the lookup: a graph pointer comes here, a string goes to the
    // overload below. A literal nullptr also lands here, because the string version would need a
    // user-defined conversion.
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
    // First half of a two-step sequence: get the points for each source, then hand sources and
    // points together to addSmoothedCopies.
    NumericPoints smoothed(QCPGraph* source, int passes) override;
    QList<QCPGraph*> addSmoothedCopies(const QList<QCPGraph*>& sources,
                                       const QList<NumericPoints>& points) override;

    int group(QCPGraph* graph) override;
    void assignGroup(QCPGraph* graph, int id) override;
    QList<QCPGraph*> withTheirGroups(QList<QCPGraph*> graphs) override;
    QCPGraph* copy(const QString& curveName, QColor color,
                             const QString& newName) override;
    // Accepts a null graph and then does nothing.
    void replaceData(QCPGraph* graph, const QVector<double>& keys,
                          const QVector<double>& values) override;
    QString uniqueName(QString curveName) override;
    void assignValueAxes() override;
    // Affects only the axes the curves use, whereas bringIntoView works from labels and their own
    // axes.
    void fitValueAxesTo(const QList<QCPGraph*>& curves) override;
    void bringIntoView(const QList<Label*>& labels) override;

    QCustomPlot* plot() override;
    QCPAxis* y1Axis() override;
    bool isY1Log() override;
    bool isOnY1(QCPGraph* curve) override;
    double xCenter() override;
    double y1Center() override;
    double y2Center() override;
    XAxisUnit* depthUnit() override;
    QColor selectedArrowColor() override;
    void redraw() override;

    ReferenceLineSet* lineSet() override;
    QCPGraph* addFixedLevelOnY1(double pos, QColor color,
                                                             QString id) override;
    QCPGraph* addFixedLevelOnY2(double pos, QColor color,
                                                              QString id) override;
    // Counterpart of the two addFixedLevel calls; ordinary curves go through remove() instead.
    void removeFixedLine(QCPGraph* referenceLine) override;
    QCPItemTracer* addMarker(double key, QCPGraph* graph, QColor color) override;
    QCPItemLine* addLine(double startX, double startY, double endX, double endY,
                                QCPGraph* curve) override;
    void removeItem(QCPAbstractItem* item) override;
    LabelManager* labels() override;

    QList<bool> visibleFlags() override;
    QList<bool> mirrorFlags() override;
    void showByName(QString graphName) override;
    void hideByName(QString graphName) override;
    void mirrorByName(QString graphName) override;
    void lockShifts(bool checked) override;
    void allowShiftAlongX() override;
    void allowShiftAlongY() override;
    void clearSelection() override;

    // The quantification and calibration windows.
    bool isDarkTheme() override;
    QString workingFolder() override;
    QString namePrefix(QString curveName) override;
    void showOnly(QList<QCPGraph*> curves) override;
    void setTooltip(QCPGraph* graph, QString tooltip) override;

private:
    // Not owned, and not cleared when the main window is destroyed, unlike a QPointer. The main
    // window therefore has to outlive every use of this host.
    VorlixWorkbench* m_vorlix;
};

#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/usercharacter.h"
#include "numerics/numericpoint.h"

class LabelManager;
class Prompter;
class QCPAbstractItem;
class QCPAxis;
class QCPGraph;
class QCPGraphData;
class QCPItemLine;
class QCPItemTracer;
class QCustomPlot;
class QObject;
class QWidget;
class ReferenceLineSet;
class WindowRegistry;
class WorkbenchSignals;
class XAxisUnit;

// What the analysis and marker windows need of the main window: its chart
// and curves, the reference lines and chart items they place, the labels,
// the depth unit, messages and dialogs, redraws, and the registry of
// open windows. The windows are told of drags and releases
// by the main window through their slots; the dialog notices come from
// notifier(), the main window's WorkbenchSignals. The main window's form
// is WorkbenchAnalysisHost.
class AnalysisHost
{
public:
    virtual ~AnalysisHost() = default;

    // --- The main window ---
    // The windows' parent, by which new windows are placed.
    virtual QWidget* mainWindow() = 0;
    // Sends openSaveWarningDialogStatus(QString): "Opening" before a dialog
    // of the main window, "Closing" after it.
    virtual WorkbenchSignals* notifier() = 0;
    virtual UserCharacter edition() const = 0;
    // The main window's open tool and analysis windows.
    virtual WindowRegistry& windows() = 0;
    virtual void recordQuantitativeAnalysisWindow_jsonObject(QJsonObject settings) = 0;

    // --- Analysis-window files ---
    // Writes the windows' settings objects as an encrypted analysis-window
    // list; "done", or the reason it could not be written.
    virtual QString saveAnalysisWindowData_inJsonFormat(QString fileName, QJsonArray windows) = 0;
    // The open action: a saved window comes back through it.
    virtual void openFiles() = 0;
    // The main window's save dialog, started from a name of the filter's kind
    // beside the file its dialogs remember (the windows step below it
    // meanwhile). The answer carries the filter's suffix; empty when
    // cancelled, or refused with a warning for a name with another suffix.
    virtual QString askSaveFileName(const QString& caption, const QString& filter) = 0;

    // --- Messages and dialogs ---
    virtual Prompter* prompter() = 0;
    virtual void showMsg(QString msg, QString title = QStringLiteral("Warning")) = 0;
    virtual int showYesNoDialog(QString statusMsg, QString question) = 0;
    virtual QColor showColorDialog(QColor inputColor) = 0;

    // --- Curves ---
    // The graph while it is a curve or line of the chart, else null.
    virtual QCPGraph* findGraph(QCPGraph* graph) = 0;
    // The first curve of that name in chart order, else null.
    virtual QCPGraph* findGraph(const QString& name) = 0;
    // An empty first entry, then every curve that is no reference line, in
    // chart order: what the curve choosers offer.
    virtual QStringList getLegendCurveNames() = 0;
    virtual QList<QCPGraph*> plotGraphs() const = 0;
    virtual QCPGraph* getLegendClickedGraph() = 0;
    virtual void resetLegendClickedGraph() = 0;
    virtual void removeGraphFromCustomPlot(QCPGraph* graph) = 0;
    virtual QCPGraphData binarySearchNearestQCPData(QCPGraph* graph, double key) = 0;
    // The caller owns the list.
    virtual QList<double>* getCrossPoints_posX_List(QCPGraph* graph, double level,
                                                    double boundaryLeft, double boundaryRight,
                                                    bool countTouching) = 0;
    // The points of a smoothed copy of the curve, and chart curves showing
    // such points; making them is no edit of the user's (no undo record).
    virtual NumericPoints smoothedPoints(QCPGraph* source, int passes) = 0;
    virtual QList<QCPGraph*> addSmoothedCurves(const QList<QCPGraph*>& sources,
                                               const QList<NumericPoints>& points) = 0;

    // --- Groups and result curves ---
    // 0: no group.
    virtual int getGroupId(QCPGraph* graph) = 0;
    virtual void setGroupId(QCPGraph* graph, int id) = 0;
    // Each curve's group (the curve alone without one), in order, no repeats.
    virtual QList<QCPGraph*> getGroupedGraphs_byGroupList(QList<QCPGraph*> graphs) = 0;
    // A new curve with a copy of the points and tooltip of the curve of
    // that name, in `color`, named newName (the source's name when empty);
    // null when no curve has the name.
    virtual QCPGraph* duplicateCurve(const QString& curveName, QColor color,
                                     const QString& newName) = 0;
    // The curve's points become these (one point per key, the later wins).
    virtual void replaceCurveData(QCPGraph* graph, const QVector<double>& keys,
                                  const QVector<double>& values) = 0;
    // The same from points, which are taken over without a copy.
    virtual void replaceCurvePoints(QCPGraph* graph, QVector<QCPGraphData> points) = 0;
    // The name with "~" appended once per curve that has it.
    virtual QString makeCurveNameUnique(QString curveName) = 0;
    // The automatic assignment of the curves to the value axes.
    virtual void classifyCurves() = 0;
    // The value axes that these curves are drawn on fitted to their curves,
    // as Auto Range fits them; the range inputs follow.
    virtual void fitValueAxesOf(const QList<QCPGraph*>& curves) = 0;

    // --- The chart ---
    virtual QCustomPlot* getCustomPlot() = 0;
    virtual QCPAxis* getYAxis() = 0;
    virtual bool isYlogMode() = 0;
    virtual bool isCurvePlottingOn_yAxis(QCPGraph* curve) = 0;
    virtual double get_center_of_xAxis() = 0;
    virtual double get_center_of_yAxis() = 0;
    virtual double get_center_of_yAxis2() = 0;
    virtual XAxisUnit* getXAxisUnit() = 0;
    virtual QColor get_arrowSelectedColor_dependOnCurrentTheme() = 0;
    // The main window's redraw (theme first).
    virtual void replot() = 0;

    // --- Reference lines and chart items ---
    virtual ReferenceLineSet* referenceLines() = 0;
    virtual QCPGraph* createUnRemovable_HorizonReferenceLineOn_yAxis(double pos, QColor color,
                                                                     QString id) = 0;
    virtual QCPGraph* createUnRemovable_HorizonReferenceLineOn_yAxis2(double pos, QColor color,
                                                                      QString id) = 0;
    virtual void deleteUnRemovable_ReferenceLine(QCPGraph* referenceLine) = 0;
    // White stands for the curve's own pen colour.
    virtual QCPItemTracer* createMarkerItem(double key, QCPGraph* graph,
                                            QColor color = QColor(Qt::white)) = 0;
    virtual QCPItemLine* createLineItem(double startX, double startY, double endX, double endY,
                                        QCPGraph* curve) = 0;
    virtual void deleteAbstractItem(QCPAbstractItem* item) = 0;
    // Null when the main window has no labels.
    virtual LabelManager* getLabelManager() = 0;

    // --- The element lists and the offset manager ---
    virtual QList<bool> getLegendCurveVisibleStatus_forShowHideWindow() = 0;
    virtual QList<bool> getLegendCurveMirrorStatus_forMirrorWindow() = 0;
    virtual void setCurveVisible_forGraphName(QString graphName) = 0;
    virtual void setCurveHidden_forGraphName(QString graphName) = 0;
    virtual void setCurveMirror_forGraphName(QString graphName) = 0;
    virtual void setAdvancedLockerChecked(bool checked) = 0;
    virtual void can_be_shifted_on_X_ShortCut_Pressed() = 0;
    virtual void can_be_shifted_on_Y_ShortCut_Pressed() = 0;
    virtual void deSelectAll() = 0;

    // --- The quantification and calibration windows ---
    // Their result curves take the source's colour lighter in the dark
    // theme and darker in the light one; their settings are auto-saved in
    // the working-space folder (with its trailing separator) when they close.
    virtual bool isUIDarkTheme() = 0;
    virtual QString getDummyPath() = 0;
    // The element-concentration adjustment windows hand their rows to each
    // other and show a preview curve beside its reference.
    // The name's part before its first "-".
    virtual QString get_dash_Name(QString curveName) = 0;
    // These curves selected and shown, every other curve hidden.
    virtual void show_aBunchofCurves_only(QList<QCPGraph*> curves) = 0;
    // The text the chart's tooltip shows over the curve.
    virtual void setGraphTooltip(QCPGraph* graph, QString tooltip) = 0;
};

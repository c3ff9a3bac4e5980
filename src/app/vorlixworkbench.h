#pragma once

#include <QFileInfo>
#include <QJsonArray>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>

#include "plot/chartwidget.h"

#include "platform/usercharacter.h"
#include "arrows/arrowlist.h"
#include "arrows/traitpattern.h"
#include "chart/elementcolors.h"
#include "files/undoservice.h"

class AboutPage;
class AxisUnits;
class ChartAxes;
class ArrowData;
class AnalyzeWindow;
class CurveAttributeStore;
class QDropEvent;
class Prompter;
class QAction;
class QMessageBox;
class InteractionState;
class PointerInteraction;
class KeyColumns;
class ReferenceLineSet;
class XAxisUnit;
namespace Ui {
class VorlixWorkbench;
}

// The main window and hub of the program: it owns the chart and its curves,
// the per-curve records, the undo history, the unit objects, the service
// clients and the registry of open tool windows; its services do the work.
// Each group's slots keep the names that the form, files, keys, windows and
// the step executor call, as forwarders to the service its first line names.
class VorlixWorkbench : public QMainWindow
{
    Q_OBJECT

public:
    // The edition defaults to the build's; tests construct any edition.
    // Takes ownership of the prompter (null: the real dialogs), which
    // carries even the constructor's dialogs. A plot of the TOF-SIMS window
    // builds none of what it never shows (logo, about page, unit dialogs,
    // tip boxes, service clients): those it may still need come when asked.
    enum class Role { Main, EmbeddedPlot };
    explicit VorlixWorkbench(QWidget* parent = nullptr, UserCharacter edition = buildUserCharacter,
                             Prompter* prompter = nullptr, Role role = Role::Main);
    ~VorlixWorkbench() override;

    Prompter* prompter() const;
    // Takes ownership; tests install a scripted prompter.
    void setPrompter(Prompter* prompter);

    UserCharacter userCharacter;
    QString versionText;

    Ui::VorlixWorkbench* ui = nullptr;

    // --- State, service accessors and plain functions, in the order of the groups of slots ---
    QMessageBox* mouseReleaseMsgBox = nullptr;
    AboutPage* aboutPage = nullptr;
    bool aboutPageHasShown = false;

    // File-open counter: the dash id of the curves of the next opened file.
    int openTimes = 0;
    // One record per curve, the group table and the math-mode copies.
    CurveAttributeStore* curveAttributes() const { return m_curveAttributes.get(); }
    std::unique_ptr<CurveAttributeStore> m_curveAttributes;
    // Registry, groups, working copies, clone and protection of the chart's curves.
    class CurveStore* curveStore() const;
    // Shift, scale, magnify, split-piece lookups and duplicate of the chart's curves.
    class CurveOperations& curveOperations() const { return *m_curveOperations; }

    // Mode, axis lock and move actions (InteractionState, PointerInteraction); the lines.
    InteractionState* interaction() const;
    ReferenceLineSet* referenceLines() const;
    // The chart's pointer and keys with their parts.
    PointerInteraction& pointerInteraction();

    // The undo state (UndoService; snapshot_start and setUndoPause(true) each open a pause).
    UndoService undo;
    QMenu* historyMenu = nullptr;
    // Carries the legend-clicked curve across a rebuild.
    QString legendClickedGraphName;
    // The working-space folder, ending in "/" (its lock is held by ProjectFiles).
    QString dummyPath;

    ChartAxes& chartAxes() const;
    QCPItemTracer* mPointTracer = nullptr;
    QCPItemTracer* infoPointTracer = nullptr;
    int controlPanelHeight = 210;
    int chartBottomGap = -35;

    QPointer<QCPGraph> lastClickedGraph;

    // The feature points and the alignment (FeatureAlignment).
    class FeatureAlignment& featureAlignment();
    // The O background of the O background rework window, between tL and tR.
    QString apply_O_background_betweenBoundaries(QCPGraph* srcCurve_O, double startLine,
                                                 double endLine);

    class ArrowStore* arrows() const;
    class ChartArrows& chartArrows() const;

    QString readFileName;
    QString saveFilePath;
    QString lastOpenAutoProcessorPath;
    bool magnifyDragging = false;
    // The open action, its readers and the curve text writer (FileOpening).
    class FileOpening& fileOpening() const { return *m_opening; }
    QMap<QString, QColor> colorStyleMap;
    QPointer<QCPGraph> legendClickedGraph;
    QPen selectedCurvePen = QPen(QColor(255, 0, 0), 2);
    bool isSrpFile = false;
    int srpScreenShotWidth = 0;
    int srpScreenShotHeight = 0;

    enum FileFormat { fTxt = 0, fXlsx = 1, fTsl = 2, fVlx = 3, fJson = 4 };
    class ProjectFiles& projectFiles() const { return *m_projectFiles; }

    // "1" while the reference lines go to a workbook, empty at all other times.
    QString referenceLineExportFlag;
    // Settings objects kept from quantitative analysis windows.
    QJsonArray quantitativeAnalysisWindowJsonArray;
    // The rework or analysis window in use; empty when none.
    QString reworkwindow_inUse_Name;
    // The chart's labels; a window may have none, and then labels are skipped.
    class LabelManager* labelManager = nullptr;
    class LabelManager* getLabelManager() const { return labelManager; }

    // Label commands: curve names, peak assignments, the "Tool" > "Labels" menu.
    class LabelCommands& labelCommands() const;

    struct AxisInputResult
    {
        int dialogResult = 0;
        double minExponent = 0;
        double maxExponent = 0;
    };
    AxisInputResult showdoubleDialog(QWidget* parent, QString Ylabel, double ymin, double ymax);
    bool isConvertingToTsl = false;
    QColor referenceLineColorY2 = QColor(0, 170, 0);
    // Runs the program's own modal dialogs (the sheet chooser, the range
    // dialog); tests replace it to answer them without blocking.
    std::function<void(class QDialog*)> modalDialogRunner;

    bool closeWindowWarningEnabled = true;

    // The window's shortcut objects in their order of creation (KeyMap).
    QList<class QShortcut*> keyShortcuts;

    // Plain functions: as slots, the form's connection by name would miss their objects.
    void on_Key_Delete_pressed();
    void on_actionRemove_ALL_CurveLabelReference_triggered();

    // Name of the curve the context menu opened on: the source of a clone.
    QString contextMenuCurveName;
    QPointer<QCPGraph> plottableClickedGraph;

    // The theme, the logo, the curve colours and markers.
    class ChartLook& chartLook() const;

    // Shown and selected curves, the legend's place, the curve information (CurveVisibility).
    class CurveVisibility& curveVisibility() const;

    AxisUnits& axisUnits() const;
    CustomElementColor customElementColor;

    // A plain function: the form has no entry of this name (see the removal keys).
    void on_actionUser_Manual_triggered();

    void printArray(const class ArrowList& array);

    // The MQW arrow tip box, a child of the window
    class QErrorMessage* mqwArrowTip = nullptr;
    QString mqwArrowTipText;

    // The alignment service and its clients; a TOF-SIMS plot makes them when first asked.
    class AlignmentService* alignmentService();
    std::unique_ptr<class AlignmentService> m_service;
    class AnalysisHost* analysisHost() const { return m_analysisHost.get(); }
    std::unique_ptr<class AnalysisHost> m_analysisHost;
    // What the rework windows are given of this window: a child of it (WorkbenchReworkHost).
    class ReworkHost* reworkHost() const;

    class OffsetCurveManager* offsetCurveManager = nullptr;
    // The open tool and analysis windows of this main window, by kind.
    class WindowRegistry* windows() const { return m_windows.get(); }
    std::unique_ptr<class WindowRegistry> m_windows;
    QList<QPointer<class SAutoProcesser>> autoProcessorList;
    int nextAutoProcessId = 0;

    // The common tail of the constructor (src/app/workbench_tail.cpp)
    QCPItemCurve* arrowPreviewItem = nullptr;
    QAction* tofSimsToolBarAction = nullptr;

    // A plain function: the form has no button of this name.
    void on_pushButton_math_restore_clicked();
    // Threshold and division; math mode and "Adjust BG"; split and merge.
    class CurveFormulas& curveFormulas() const;
    class MathPanel& mathPanel() const;
    class SplitMerge& splitMerge() const;

public slots:
    QString getTitle_byUserCharacter();
    QString generateWindowTitle(QString windowInfo = QString());
    void toolbarFunction();

    // ===== Application shell: form slots, messages, about page, registry (src/app) =====
    // Messages: every box goes through the prompter, so tests read and answer them.
    void showMsg(QString msg, QString title = QStringLiteral("Warning"));
    void showCriticalMsg(QString criticalMsg);
    int showYesNoDialog(QString statusMsg, QString question);
    QString showInputDialog(QString title, QString msg, QString inputText, bool* ok = nullptr);
    QMessageBox* showStayedMsg(QString msg, QString title = QStringLiteral("Information"));
    void showStatusBarMsg(QString msg, int timeout = 3000);
    QMessageBox* showMsg_close_On_MouseRelease(QString msg);
    int msgbox_action_cannot_be_undone();

    void showAboutPage();
    bool isAboutPageHasShown();
    void on_actionAbout_triggered();

    // Settings file "info.txt" in the current directory
    void saveInfo();
    void readInfo();
    QString getAxisFontSizeSetting();

    // ===== Curve store: registry, naming, groups, copies, clone, protection (chart/curvestore.h) =====
    QList<QCPGraph*> plotGraphs() const;

    QCPGraph* findGraph(QString name);
    QCPGraph* findGraph(QCPGraph* graph);
    int get_Curve_index(QString curveName);
    QCPGraph* addGraph();
    QCPGraph* createEmptyGraph();
    QCPGraph* addWorkingCopyGraph();
    void deleteGraph(QCPGraph* graph);
    void removeGraphFromCustomPlot(QCPGraph* graph);

    QString makeCurveNameUnique(QString curveName);
    QStringList graphNames();
    QString setCurveNameDashDescriptionToUpperCase(QString curveName);
    QString getCurveBase(QString curveName);
    QString getCurveId(QString curveName);
    QString get_dash_Name(QString curveName);
    QString get_dash_ID(QString curveName);
    int getMaxCurveId();
    bool all_of(QString text, int from, int to);

    QStringList getLegendCurveNames();
    bool isCurveName_inVorlixLegend(QString curveName);
    bool isGraphInLegend(QCPGraph* graph);
    QCPGraph* getLegendFirstGraph();
    int getLegendCurveCount();
    int getHiddenCurveCount();
    QList<QCPGraph*> getAllCurves();
    QList<QCPGraph*> getShowedGraphList();
    QList<QCPGraph*> getGraphsWithDashId(QString dashId);
    QStringList get_CurveNames_with_SameGroup(QString curveName);
    QList<QCPGraph*>* get_CurveSeries(QString CurveName);
    QList<QCPGraph*>* get_Curves_with_SameBaseName(QString CurveName);
    QList<QCPGraph*>* get_aBunchof_QCPGraphs(QList<QString> curveNames);
    QList<QCPGraph*> getGraphsByCurveNames(QList<QString> curveNames);

    double getXAxisMax();
    double getXAxisMin();
    void recaleXAxis();

    // ===== Chart interaction: interaction state and reference lines (src/interaction) =====
    // Modes and view interaction
    void setCurrentMode_to_mCurveShift();
    void setCurrentMode_to_mWindow();
    void setDisable_CurrentMode_to_mWindow();
    void setCurveMagnifyModeEnabled(bool enabled);
    QString debugCurrentMode();
    void mPointSetting();
    void setRangeDragEnabled(bool enabled);
    void setRangeZoomEnabled(bool enabled);
    // Axis locks and the four move actions
    void autoSetLockState();
    void setLockState_to_XYFree();
    void on_actionCan_be_shifted_on_X_toggled(bool checked);
    void on_actionCan_be_shifted_on_Y_toggled(bool checked);
    void on_actionCan_be_magnified_on_X_toggled(bool checked);
    void on_actionCan_be_magnified_on_Y_toggled(bool checked);
    void can_be_shifted_on_X_ShortCut_Pressed();
    void can_be_shifted_on_Y_ShortCut_Pressed();
    void can_be_magnified_on_X_ShortCut_Pressed();
    void can_be_magnified_on_Y_ShortCut_Pressed();
    bool is_xAxisSelected();
    bool is_yAxisSelected();
    // The "Locked" box
    void on_checkBox_AdvancedLocker_clicked(bool checked);
    void setAdvancedLockerChecked(bool checked);
    bool isInLockedMode();
    // The legend-clicked curve
    QCPGraph* getLegendClickedGraph();
    QString getLegendClickedGraphName();
    void resetLegendClickedGraph();
    void setLegendClickedCurve_toNULL();
    QCPGraph* GraphwithLegendItem(QCPAbstractLegendItem* item);

    // Reference lines: forwarders to ReferenceLineSet (src/app/workbench_referencelines.cpp)
    QCPGraph* createReferenceLine(QString type, QColor color = QColor(0, 204, 255), double start_x = 0,
                                  double start_y = 0, double end_x = 0, double end_y = 0);
    QCPGraph* createReferenceLine(double pos, QString type = QStringLiteral("vertical"),
                                  QColor color = QColor(0, 204, 255));
    QCPGraph* createReferenceLine(QString description, double pos, QString type = QStringLiteral("vertical"),
                                  QColor color = QColor(0, 204, 255));
    void on_actionVertical_Line_triggered();
    void on_actionHorizon_Line_triggered();
    void on_actionHorizon_Line_Y2_triggered();
    void createVertical_Line_byMousePos();
    void createHorizon_Line_byMousePos();
    void createHorizon_Line_Y2_byMousePos();
    void addReferenceLine_toTheRight();
    void addReferenceLine_toTheLeft();
    void createWrapingReferenceLine(QList<QPoint> warpingPath_index, QCPGraph* curve_1, QCPGraph* curve_2);
    QCPGraph* createUnRemovable_VerticalReferenceLine(double pos, QString id = QString());
    QCPGraph* createUnRemovable_HorizonReferenceLineOn_yAxis(double pos, QColor color = QColor(255, 0, 0),
                                                             QString id = QString());
    QCPGraph* createUnRemovable_HorizonReferenceLineOn_yAxis2(double pos, QColor color = QColor(255, 0, 0),
                                                              QString id = QString());
    QCPGraph* createReferenceLine_byJsonObject(QJsonObject referenceLineJsonObject);
    void on_checkBox_avgBoundaryLines_toggled(bool checked);
    void on_checkBox_BG_reference_interval_toggled(bool checked);
    // Queries: isReferenceLine is the test of every curve list and count.
    bool isReferenceLine(QString name);
    bool isPreSetReferenceLine(QString curveName);
    bool isReferenceLineVertical(QCPGraph* graph);
    bool isUnRemovableReferenceLine(QCPGraph* referenceLine);
    int selectedReferenceCount();
    QList<double> getSelectedReferenceLines_sortedPos();
    QCPGraph* isReferenceLineSelected();
    QColor getUnRemovableReferenceLineColor();
    QColor getUnRemovableReferenceLineHighLightColor();
    QColor getBoundaryLeftColor();
    QColor getBoundaryRightColor();
    void setReferenceLineColor(QCPGraph* referenceLine, QColor color);
    void set_referenceLineColor(QColor color);
    void set_referenceLine_penWidth(int width);
    void shiftVerticalReferenceLineToPosition(QCPGraph* referenceLine, double pos);
    void moveSelectedReferenceLine_byDialog();
    void stretchReferenceLine();
    void on_actionRemoveSelectedReferenceLine_triggered();
    void on_actionRemoveAllReferenceLine_triggered();
    void deleteVerticalReferenceLine(QCPGraph* referenceLine);
    void deleteUnRemovable_ReferenceLine(QCPGraph* referenceLine = nullptr);
    void afterOperation_of_deletingReferenceLine();

    // Split line, cross line and the anti-negative band
    void on_checkBox_LinePos_clicked(bool checked);
    void on_lineEdit_Xaxis_Pos_editingFinished();
    void stretchCross_Line();
    void duplicateSplitLine();
    QCPGraph* createSplitLine(QCPGraph* splitLine, double pos, QString lineType,
                              QColor color = QColor(0, 204, 255));
    void on_actionAnti_Negtive_mode_toggled(bool checked);
    void stretchAnti_Negtive_Line();
    bool isAnyCurveNegtive(QList<QSharedPointer<QCPGraphDataContainer>>* dataMaps, QList<QString>* names);

    // ===== Chart marker items (MarkerItems, src/interaction/markeritems.h) =====
    QCPItemTracer* createMarkerItem(double key, QCPGraph* graph, QColor color = QColor(Qt::white),
                                    QString needInterpolating = QString());
    QList<QCPItemTracer*> showJunctionMarker(QCPGraph* graph, double concentration,
                                             QColor color = QColor(Qt::black));
    QCPItemLine* createLineItem(double startX, double startY, double endX, double endY, QCPGraph* curve);
    void deleteAbstractItem(QCPAbstractItem* item);

    // ===== Undo: snapshot history and working-space files (SnapshotStore, src/app/workbench_undo.cpp; src/files/workbench_workingspace.cpp) =====
    void z_stackPush(QString actionRecord);
    int snapshot_start(QString info);
    int snapshot(QString info);
    void snapshot_stop();
    void setUndoPause(bool pause);
    void setUndoDisabled(bool disabled);
    void replotCurves(int stackPointer);
    void z_stackUndo();
    void z_stackRedo();
    int getNextStackPointer(QString op);
    void set_z_stack_pointer(int stackPointer);
    int getStacCurrentkPointr();
    int get_g_stack_count();
    int get_undoStack_Size();
    void z_stackClear();
    void UndoRedo_Clicked();
    void stackElementTriggered();
    void z_stackState();
    void resetCurves(UndoSnapshot display);
    void clearCurves();
    QString extract_z_stack_state_info(QString logInfo);

    // The working-space folder and its files ("undo_temp.txt", step id + ".txt")
    QString getDummyPath();
    void setDummyPath(QString path);
    void clearDummyPath();
    void saveCurves(QString fileName);
    void saveCurves(int stackPointer, QString fileName);
    void setCurrentGroupAnchorsAlign();
    void get_undoData_from_dummyFile(QString fileName);

    // ===== Chart view: axes, ranges, labels, legend, layout (ChartAxes, chart/chartaxes.h) =====
    QCPAxis* getYAxis();
    bool isXlogMode();
    bool isYlogMode();
    bool isY2logMode();
    void initializeYAxis3();
    void on_checkBox_ShowY3Axis_clicked(bool checked);
    void on_actionX_axis_log_mode_toggled(bool arg1);
    void on_actionY_axis_log_mode_toggled(bool arg1);
    void on_actionY2_axis_log_mode_toggled(bool arg1);
    void on_actionY3_axis_log_mode_toggled(bool arg1);

    // Range queries
    double getXRangeUpper();
    double getXRangeLower();
    double get_upper_of_xAxis();
    double get_lower_of_xAxis();
    double getY1RangeUpper();
    double getY1RangeLower();
    double getY2RangeUpper();
    double getY2RangeLower();
    double get_center_of_xAxis();
    double get_center_of_yAxis();
    double get_center_of_yAxis2();
    double get_rangePercent_xAxis(double percent);
    double get_rangePercent_yAxis(double percent, QCPAxis* valueAxis);
    double get_rangePercent_yAxis(double percent);
    double pixelToCoord_xAxis(double posX);
    double pixelToCoord_yAxis(double posY);
    double getY1Coord_toPixel(double value);
    double getY2Coord_toPixel(double value);
    QCPGraphData getGoldenPoint(QString goldenPos, QCPAxis* yAxis);

    // Data extents
    double getYAxisMax();
    double getYAxis2Max();
    double getYAxisMin();
    double getYAxis2Min();
    void recaleyAxis();
    void recaleyAxis2();
    QCPGraph* getGraph_withMaxXPos_ofGraphList(QList<QCPGraph*> graphList);
    double getMaxXPos_ofGraphList(QList<QCPGraph*> graphList);
    double getMaxYPos_ofGraphList(QList<QCPGraph*> graphList, double LB = 0, double RB = 1e20);
    double getMaxYPos_ofGraphList(QList<QString> graphNameList, double LB = 0, double RB = 1e20);

    // Range setting and the range edits
    void setXRange(double lower, double upper);
    void setY1Range(double lower, double upper);
    void setY2Range(double lower, double upper);
    void setY3Range(double lower, double upper);
    void setXRange(QCPRange xRange);
    void setY1Range(QCPRange y1Range);
    void setY2Range(QCPRange y2Range);
    void setY3Range(QCPRange y3Range);
    void on_actionAuto_Range_triggered();
    void key_F5Pressed();
    void on_lineEdit_Xaxis_max_editingFinished();
    void on_lineEdit_Xaxis_min_editingFinished();
    void on_lineEdit_Yaxis_max_editingFinished();
    void on_lineEdit_Yaxis_min_editingFinished();
    void on_lineEdit_Y2axis_max_editingFinished();
    void on_lineEdit_Y2axis_min_editingFinished();
    void on_lineEdit_Y3axis_max_editingFinished();
    void on_lineEdit_Y3axis_min_editingFinished();
    void customerDefaultSetting();

    // Locks and the drag and zoom axes
    void on_pushButton_Xaxis_lock_clicked();
    void on_pushButton_Yaxis_lock_clicked();
    void on_pushButton_Y2axis_lock_clicked();
    void on_pushButton_Y3axis_lock_clicked();
    void update_range_interaction_setting();
    void setDisable_update_range_interaction_setting();

    // Axis labels, ticks, fonts and grid
    void on_actionAxisSize_Small_triggered();
    void on_actionAxisSize_Big_triggered();
    void on_actionX_Axis_Label_toggled(bool checked);
    void on_actionY_Axis_Label_toggled(bool checked);
    void on_actionY2_Axis_Label_toggled(bool checked);
    void on_actionX_Tick_Label_toggled(bool checked);
    void on_actionY_Tick_Label_toggled(bool checked);
    void on_actionY2_Tick_Label_toggled(bool checked);
    void on_actionX_Axis_Ticks_toggled(bool checked);
    void on_actionY_Axis_Ticks_toggled(bool checked);
    void on_actionY2_Axis_Ticks_toggled(bool checked);
    void on_actionX_Axis_SubTicks_toggled(bool checked);
    void on_actionY_Axis_SubTicks_toggled(bool checked);
    void on_actionY2_Axis_SubTicks_toggled(bool checked);
    void on_actionY3_Axis_Label_toggled(bool checked);
    void on_actionY3_Tick_Label_toggled(bool checked);
    void on_actionY3_Axis_Ticks_toggled(bool checked);
    void on_actionY3_Axis_SubTicks_toggled(bool checked);
    void on_actionAll_Axis_Label_toggled(bool checked);
    void on_actionAll_Tick_Label_toggled(bool checked);
    void on_actionAll_Axis_Ticks_toggled(bool checked);
    void on_actionAll_SubTicks_toggled(bool checked);
    void on_actionLegend_toggled(bool checked);
    void on_checkBox_GridLine_clicked(bool checked);
    void on_checkBox_SubGridLine_clicked(bool checked);
    void setXAxisPadding(int padding);
    void setY1AxisPadding(int padding);
    void setY2AxisPadding(int padding);
    void setXAxisLabelPadding(int padding);
    void setY1AxisLabelPadding(int padding);
    void setY2AxisLabelPadding(int padding);
    void setXAxisTickLabelPadding(int padding);
    void setY1AxisTickLabelPadding(int padding);
    void setY2AxisTickLabelPadding(int padding);
    void setXAxisFineTuneParameter(bool isNeedAutoTickStep, double tickStep, bool isNeedAutoSubTicks,
                                   double subTickCount);
    void setYAxisFineTuneParameter(bool isNeedAutoTickStep, double tickStep, bool isNeedAutoSubTicks,
                                   double subTickCount);
    void setY2AxisFineTuneParameter(bool isNeedAutoTickStep, double tickStep,
                                    bool isNeedAutoSubTicks, double subTickCount);
    void setY1AxisNumberFormat(QString format);
    void setY1AxisNumberPrecision(int precision);
    void setY1AutoTickLabel(bool isNeed);
    void setY1AutoTickStep(bool isNeed);
    void setY1TickStep(double step);
    void setY1AxisScaleLogBase(double scaleLogBase);
    void setY2AxisScaleLogBase(double scaleLogBase);
    void setXAxisScaleLogBase(double scaleLogBase);
    void setXTickLength(int inside, int outside);
    void setY1TickLength(int inside, int outside);
    void setXSubTickLength(int inside, int outside);
    void setY1SubTickLength(int inside, int outside);
    void setCustomPlotMargins(int left, int top, int right, int bottom);

    // Legend placement (CurveVisibility; setLegendTopLeft is declared with the open action's needs)
    void setLegendTopRight(QPointF pos);
    void resetLegendLocation();
    void resetLegendLocation_ifItDisappear();
    void grabLegend_backToCustomplot();
    void resetLegendLocation_toShowLegendBottom();

    // Window layout, full screen, control panel and the embedding interface (src/app/workbench_layout.cpp)
    void reLocateCustomPlot();
    void reLocateLayoutWidget();
    void toggleFullScreen();
    void toggleControlPanel();
    void on_actionFullScreen_toggled(bool);
    void on_actionControlPanel_toggled(bool);
    void setCustomPlotGeometry(int x, int y, int w, int h);
    void setControlPanelVisible(bool visible);
    void setFixedWindowSize(int w, int h);
    void setMenuBarVisible(bool visible);
    void setMainToolBarVisible(bool visible);
    void setStatusBarVisible(bool visible);
    void setToolBarVisible(bool visible);
    void setLogoVisible(bool visible);
    // As a plot of the TOF-SIMS window, with its own x limits (WorkbenchEmbeddedPlot).
    void setTOF_SIMS_AxisStyle();
    void setTOF_SIMS_xMinLimit(double xMinLimit);
    double getTOF_SIMS_xMinLimit();
    void setTOF_SIMS_xMaxLimit(double xMaxLimit);
    double getTOF_SIMS_xMaxLimit();

    // ===== Chart interaction: mouse handlers and the data-point editor (PointerInteraction) =====
    // The chart's signals reach the handlers in the order the constructor connects them.
    void itemClick(QCPAbstractItem* item, QMouseEvent* event);
    void itemDoubleClick(QCPAbstractItem* item, QMouseEvent* event);
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    void mouseWheel(QWheelEvent* event);
    // The chart's click signals carry the index of the data point clicked.
    void plottableClick(QCPAbstractPlottable* curve, int dataIndex, QMouseEvent* event);
    void plottableDoubleClick(QCPAbstractPlottable* curve, int dataIndex, QMouseEvent* event);
    void mouseMoveSignal(QMouseEvent* event);
    void mousePressSignal(QMouseEvent* event);
    void mouseReleaseSignal(QMouseEvent* event);
    void beforeReplot();
    void legendClickedRecord_forAdjustBG_BRFORE(QCPLegend* legend, QCPAbstractLegendItem* item,
                                                QMouseEvent* event);
    void legendClick(QCPLegend* legend, QCPAbstractLegendItem* item, QMouseEvent* event);
    void legendClickedRecord_forAdjustBG(QCPLegend* legend, QCPAbstractLegendItem* item,
                                         QMouseEvent* event);
    void contextMenuRequest(QPoint pos);
    double getMouse_X_pos();
    double getMouse_Y1_pos();

    // The data-point editor (DataPointEditor)
    void mPointEntry(QCPGraph* graph, double pos);
    void on_pushButton_Get_point_clicked();
    void renew_mPointInfo(double x, double y);
    void shiftPoint(double x, double y);
    void shift_LegendClickedPoint_Left();
    void shift_LegendClickedPoint_Right();
    void shift_LegendClickedPoint_Up();
    void shift_LegendClickedPoint_Down();
    void mPointTracerOff();

    // ===== Feature points and automatic alignment (AlignmentProcedures, src/features) =====
    // Procedures the step executor runs: "done" or their failure text.
    bool do_Al_PeakAlign(QCPGraph* srcCurve, QCPGraph* desCurve, QString* failure = nullptr);
    bool do_Si_PeakAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString do_Al2_PeakAlign_Al1(QCPGraph* Al2_Curve, QCPGraph* Al1_Curve,
                                 QString mqwRatio = QStringLiteral("0.6667"));
    QString do_Al3_PeakAlign_Al2(QCPGraph* Al3_Curve, QCPGraph* Al2_Curve);
    QString doAtomicUnitAlign_forIn_4(VorlixWorkbench* vorlix, QString srcCurveName,
                                      QString desCurveName);
    QString doAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString doFallingEdgeAlign(QCPGraph* srcCurve, QCPGraph* desCurve, double high_threshold,
                               double low_threshold);
    QString doMQWAlign(QCPGraph* srcCurve, QCPGraph* desCurve,
                       QString mqwRatio = QStringLiteral("0.66667"));
    bool do_Ga_feture_point_align(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString shift_C_to_localMinima_closet_to_In(QCPGraph* Curve_C, QCPGraph* Curve_In);
    QString do_Ga1_FeaturePointAlign_Al3(QCPGraph* Ga1_Curve, QCPGraph* Al3_Curve);
    QString do_PeakAlign_by_Magnify(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString do_checkRelationship(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString do_adjust_O_background(QCPGraph* srcCurve_O);
    QString do_adjust_C_background(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString do_adjust_C_background(QCPGraph* srcCurve, QCPGraph* desCurve, QString elementName);
    QString do_adjust_VCSEL_concentration(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString get_C_adjustment_factor_and_constant(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString get_C_adjustment_factor_and_constant(QCPGraph* srcCurve, QCPGraph* desCurve,
                                                 QString elementName);
    QList<double>* get_C_adjustment_factor_and_constant();
    QString do_All_to_One_AtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString do_GroupAlign(QCPGraph* srcCurve, QCPGraph* desCurve, int autoProcess_id,
                          int manipulate_id);
    QString do_AnchorsAlign(QMap<double, QList<double>>* anchorsMap);
    QString doAverageHorizon_crossPointsAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString doAverageHorizon_crossPointsAlign_byIn2(QCPGraph* srcCurve, QCPGraph* desCurve);
    QString doGroupNormalize(QCPGraph* srcCurve, QCPGraph* desCurve);
    // Finders and samplers the chart, the rework windows and the labels use.
    QCPGraphData binarySearchNearestQCPData(QCPGraph* graph, double key);
    bool checkNull(QCPGraph* graph);
    double fx(QCPGraphData p1, QCPGraphData p2, double x, QCPAxis* yValueAxis = nullptr);
    double fx(QCPGraph* graph, double key);
    QList<QCPGraphData> getCrossPointsList(QCPGraph* graph, double horizonPos,
                                           double boundaryLeft = 0, double boundaryRight = 1e20,
                                           bool countTouching = false);
    QList<double>* getCrossPoints_posX_List(QCPGraph* graph, double horizonPos,
                                            double boundaryLeft = 0, double boundaryRight = 1e20,
                                            bool countTouching = false);
    QCPGraphData getHighestPoint(QCPGraph* graph);
    QCPGraphData getLowestPoint(QCPGraph* graph);
    int get_1stValueCounts_CutPointIndex(QCPGraph* graph, double threshold);
    double get_1stValueCounts_PointValue(QCPGraph* graph);
    double get_pointPos_by_index(QCPGraph* curve, int targetPoint_index);
    double get_pointPos_by_index(QString curveName, int targetPoint_index);

    // The auto-process step executor
    void doManipulateExecute(int manipulate_id, int autoProcess_id, QStringList manipulateDetail);
    bool misMatch_checking(QString srcName, QString processName, QString desName);
    void clear_AnchorsCollection();

    // ===== Arrows on the main window (ArrowStore, ChartArrows; src/app/workbench_arrows.cpp) =====
    // Items, keys and the hover marker.
    ArrowData* createArrowItem(double startX, double startY, double endX, double endY,
                               bool showImmediately = true, QString arrowId = QString());
    void haveArrowPointStickyOnCurveLine(ArrowData* arrowData, QCPGraph* startCurve, QCPGraph* endCurve);
    void haveArrowPointStickyOnCurveAxis(ArrowData* arrowData, QCPGraph* startCurve, QCPGraph* endCurve);
    QList<double> getNormalArrowItems_startPos();
    QList<double> getNormalArrowItems_endPos();
    void setAllArrowItemsVisible(bool visible);
    void deleteAllArrowItemsByArrowMemo(QString arrowMemo);
    void deleteAllArrowItemsByCreator(QString arrowCreator);
    void deleteSelectedArrowItems();
    void deleteAllArrowItems();
    void deSelectAllItems();
    void setShowInfoPointVisible(bool visible);
    void createArrowStartAnchor();
    void deleteArrowStartAnchor();
    void createArrow_byShortCutKey_A();
    void rewindArrow_byShortCutKey_R();
    void shiftRewindArrow_byShortCutKey_ShiftR();
    void showStartEndCurveSettingWindow(ArrowData* arrow);
    // The lists.
    ArrowList getSingleActionArrowList();
    void appendSingleActionArrowList(ArrowList arrowList);
    ArrowData* popSingleActionArrowList();
    void clearArrowDataInSingleActionArrowList();
    void setId_andDefaultStartEndName_andExtractProfileTraits(int actionId, QString srcCurveName,
                                                              QString desCurveName);
    bool isAnyStartEndNameIdentical();
    void optimizeAllArrowItems();
    void saveArrowDataToArrowList_andExportLater();
    void arrowDataSaved(QString fileName);
    int appendArrowList_toTotalArrowList(ArrowList arrowList);
    int appendSingleActionArrowList_toTotalarrowList();
    void insertArrowData_toTotalArrowList(int index, ArrowData* arrowData);
    int revisedArrowDataInTotalArrowList_byArrowList(ArrowList revisedArrowList);
    int removeArrowDataInTotalArrowList_byArrowData(ArrowData* arrowData);
    int removeArrowDataInTotalArrowList_byArrowList(ArrowList candidateArrowList);
    int removeArrowDataInTotalArrowList_byCurveId(QString curveId);
    int removeArrowDataInTotalArrowList_byArrowCreator(QString arrowCreator);
    void clearTotalAPIArrowList();
    void updateYaxisTotalArrowList(QString startCurve, QString endCurve, double startValue,
                                   double EndValue, int actionId = 0);
    QString getArrowCreator_byApiId(int apiId);
    QString reviseCurveId_byActionId(QString curveName, int actionId);
    void setArrowsAlignReworkWindow_reworkCurves(QList<QCPGraph*> reworkCurves);
    QList<QCPGraph*> getStartEndCurveList_fromArrowList(ArrowList arrowList);
    // The service results for the rework windows.
    void loadArrowData_from88TotalArrowList(QString curveId, QString arrowCreator = QString(),
                                            QString arrowMemo = QString());
    QVariantList loadAPIData_from88TotalYaxisList(QString curveName,
                                                  QString arrowCreator = QString());
    // Arrow-line files.
    QString getArrowLineDataFileName(QString arrowCreator = QStringLiteral("User"));
    bool arrowLineDataJsonFormatDoesNotExist(QString arrowLineDataPath = QString());
    QJsonArray getArrowLineJsonArray(QString arrowLineDataPath = QString(),
                                     QString listname = QStringLiteral("arrowList"));
    ArrowData* createArrowData_byJsonObject_withoutArrowItem(QJsonObject jsonObject);
    void loadArrowLineData_fromJsonFormat(int actionId, QString arrowCreator = QStringLiteral("User"));
    void showArrowLineDataOfActionId(int actionId);
    // MQW anchors, short and sticky views, the MQW count.
    QList<QList<double>> getMQWArrowItems_anchors(QList<ArrowData*>* MQWArrowList = nullptr);
    void changeSingleActionArrowListToShortVersion();
    void changeSingleActionArrowListToStickyVersion();
    int getMQWArrowCount();
    // Alignment by the user's arrows (ArrowAlignment, src/features/arrowalignment.cpp).
    QString arrowListAlign(ArrowList arrowList);
    QString doPointToPointAlign(int manipulate_id, QCPGraph* reworkCurve, QCPGraph* referenceCurve);
    // Alignment by the service's arrows and Y-axis items (the same file).
    QString doAlignBy88TotalArrowList();
    QString doTalvik88PointToPointAlign();
    QString doAPIAtomicUnitAlign(QCPGraph* srcCurve, QCPGraph* desCurve);
    // Service arrows action by action: grouping, key transform, rewind (ArrowGrouping).
    QList<ArrowList> getAPIToManualTransformedList_of_ArrowList(ArrowList arrowList,
                                                                QString startOrder = QString());
    QMap<QString, ArrowList> getArrowGroupedBy(QString curveType, ArrowList arrowList);
    QMap<QString, ArrowList>
    sortArrowList_inCurveIdMap(QMap<QString, ArrowList> curveIdMap,
                               QString sortType = QStringLiteral("center"));
    void fineTuningEffectedList_byArrowList(ArrowList effectedList, ArrowList arrowList);
    QList<QCPGraph*> getStartEndCurveList_from88TotalArrowList();
    void rewindTuningEffectedList_byRewindList(ArrowList effectedList, ArrowList rewindList,
                                               QString effectedType = QStringLiteral("endPos"));
    QJsonArray doRewindOnArrowListJsonArray(QJsonArray arrowListJsonArray,
                                            QString discontinueOrder = QString());
    QString doTalvik88PointToPointAlignRewind();
    QList<ArrowData*> paintRedundancyArrow();
    QList<ArrowData*> paintRedundancyArrow_byTotalArrowList();
    void loadUserRevisedAPIArrowData();

    // ===== Alignment arrows: trait patterns (TraitPatternSearch over ChartArrowCurves) =====
    NumericPoints resamplingCurveByDotDistance(QCPGraph* curve, double dotDistance);
    QList<TraitPattern> getTraitPatternList_compareToArrowData(ArrowData* arrowData,
                                                               QString compareArea);
    TraitPattern extractBestPattern_compareToArrowData(ArrowData* arrowData, QString compareArea);

    // ===== Opening files (FileOpening, src/app/workbench_open.cpp) and per-curve metrics =====
    void on_actionOpen_triggered();
    void openPaths(const QStringList& paths);
    void set_readFileName(QString fileName);
    void openFile(QString fileName);
    QString getLastOpenedAutoProcessorPath();
    void update_on_actionOpenTimes();
    void checkWhetherOpenTimesNeedToBeReset();
    QStringList getOpenFileNames(QString title, QString defaultPath, QString fileFormat);
    QString reservePathOnly(QString fileName);

    QString format_strline(QString lineString);
    bool isPreservedUndoFile(QString fileName);
    // The label that names the file of a newly opened curve.
    QString openedFileLabel(QString fileName);
    // The drop road without an event: at most 32 paths, spectrum files first.
    void openDroppedPaths(QStringList paths);
    // Curve text file writer; returns the file name, or an error text.
    QString dataSave_toTxt(QString fileName, QList<QCPGraph*> graphs);
    // The table of a curve list as the writers store it.
    QByteArray curveTableBytes(QList<QCPGraph*> graphs, bool olderEncryptedForm,
                               bool withMarkerState = false);

    // Per-curve metrics and the length, height and dot-distance maps
    double getCurveLength(QCPGraph* graph);
    double getOriginalLength(QCPGraph* graph, double scale);
    double getCurveHeight(QCPGraph* graph);
    double getMinYpos(QCPGraph* graph, double LB = 0, double RB = 1e20);
    double getMaxYpos(QCPGraph* graph, double LB = 0, double RB = 1e20);
    double getCurveAverage(QCPGraph* curve, double LBoundary = -1e20, double RBoundary = 1e20);
    double getCurveStandardDeviation(QCPGraph* graph);
    double getDotDistance(QCPGraph* curve, double LBoundary = -1e20, double RBoundary = 1e20);
    double getCurveDotDistance(QCPGraph* graph);
    void setCurveLengthMap(QCPGraph* graph, bool reset);
    void setCurveHeightMap(QCPGraph* graph, bool reset);
    void setCurveDotDistanceMap(QCPGraph* graph, bool reset);
    void renewCurveLengthMap(bool reset);
    void renewCurveHeightMap(bool reset);
    void renewCurveDotDistanceMap(bool reset);
    double getMagnify_X(QCPGraph* graph);
    double getMagnify_Y(QCPGraph* graph);
    double getMagnify_X_byDotDistance(QCPGraph* graph);
    void showMagnifyScale(double scaleX, double scaleY);
    void clearCurveQMaps();
    void clearCurveQMaps(QCPGraph* graph);
    double getPreviousCurveLastKey(QCPGraph* curve);
    QString truncateSpecialSymbol(QString curveName);

    // --- What the open action calls of its neighbouring services (forwarders of their groups) ---
    QCPAxis* getYAxis3();
    void alignAxisRanges();
    void setLegendTopLeft(QPointF pos);
    void addOpenedCurves_to_offsetCurveManager(QList<QCPGraph*> graphList, QList<QString> fileNameList);
    void set_isSrpFile(bool value);
    void set_srpScreenShotWidth(int width);
    void set_srpScreenShotHeight(int height);
    // Readers of other formats: each is one call from the open action.
    bool openJsonFile(QString jsonFilePath, bool doDecode);
    void openVlxFile(QString vlxFilePath);
    bool openTslFile(QString tslFilePath);
    void openXlsxFile(QString xlsxFilePath);
    QString getFileName_fromUser(QString fileFormat);
    // A curve's tooltip text (kept by the chart in its side map).
    void setGraphTooltip(QCPGraph* graph, QString tooltip);
    QString getGraphTooltip(QCPGraph* graph);

    // ===== Saving, projects and cipher settings (src/files) =====
    // Saving (ProjectFiles; forwarders in src/app/workbench_project.cpp).
    QString dataSave_selected(QString fileName, QList<QCPGraph*> graphs, int fileFormat);
    QString dataSave_selected(QString fileName, QList<QCPGraph*> graphs);
    QString dataSave_selected(QString fileName);
    QString saveAllGraphs_withFormat(int fileFormat, QString fileName = QString());
    void dataSave_toTsl(QString fileName, QList<QCPGraph*> graphs);
    void dataSave_toTsl_v2(QString fileName, QList<QCPGraph*> graphs);
    void dataSave_toVlx(QString fileName, QList<QCPGraph*> graphs);
    void dataSave_toJson(QString fileName, QList<QCPGraph*> graphs, bool doEncode = true);
    QString getFileFolder_fromUser();
    QString renameForSaving(QString savePurpose, QString fileName);
    QString getSaveFilePath();
    void setSaveFilePath(QString fileName);
    void on_actionSave_triggered();
    void on_actionSave_selected_triggered();
    void on_actionSave_Showed_triggered();
    void on_actionSave_All_tslx_triggered();
    void on_actionSave_Selected_tslx_triggered();
    void on_actionSave_Showed_tsl_triggered();
    void on_actionData_to_Excel_triggered();
    void on_actionData_to_Json_triggered();
    void on_actionReferenceLineExport_triggered();
    void on_actionReferenceLineExportExcel_triggered();
    void on_actionExportLabel_triggered();
    QString labelExport_selected(QString fileName, QList<QCPGraph*> graphs);
    void labelExport_toTsl(QString fileName, QList<QCPGraph*> graphs);
    void labelExport_toJson(QString fileName, QList<QCPGraph*> graphs);
    QList<int> getWidthHeightFromUser();
    void on_actionTo_Png_triggered();
    // The picture export with its file name; false (reported) when it fails.
    bool exportPng(QString fileName, int width, int height);

    // Projects (ProjectLoader; src/app/workbench_project.cpp); readers sit with the open action.
    class ProjectLoader& projectLoader() const { return *m_projectLoader; }
    QCPGraph* createCurve_byJsonObject(QJsonObject curveJsonObject);
    bool openJsonFile(QString jsonFilePath);
    QString saveAnalysisWindowData_inJsonFormat(QString fileName, QJsonArray jsonArray);
    QString saveAnalysisWindowData_inJsonFormat(QString fileName);
    void on_actionAlways_Ask_toggled(bool checked);
    void on_actionUpper_0_75_toggled(bool checked);
    void on_actionMedium_0_5_toggled(bool checked);
    void on_actionLow_0_25_toggled(bool checked);
    void on_actionDo_Not_Load_Label_toggled(bool checked);
    // A kept quantitative window's settings join the saved list; the window in use ("" for none).
    void recordQuantitativeAnalysisWindow_jsonObject(QJsonObject quantitativeAnalysisWindowJsonObject);
    void setReworkWindow_inUse(QString name);

    // Label commands (LabelCommands; forwarders in src/app/workbench_labels.cpp)
    void addCurveTextLabel(QCPGraph* element, double xPos, double yPos);
    void addCurvesTextLabel(QList<QCPGraph*> sheetCurveList, double yRangePercent = 0.8);
    void addEditableText_forlegendClickedCurve();
    QString locatePeakAssignment(QString assignment, double centerMassXPos, bool enforceLocateAssignment = true);
    void relocatePeakAssignment();
    void on_actionRemoveSelectedLabel_triggered();
    void on_actionRemoveAllLabel_triggered();
    void removeAllSelectableLabel();
    void moveUnSelectableLabel_toLeft();
    void moveUnSelectableLabel_toRight();
    void on_actionAlignUpSelectedLabel_triggered();
    void on_actionAlignDownSelectedLabel_triggered();
    void on_actionAlignLeftSelectedLabel_triggered();
    void on_actionAlignRightSelectedLabel_triggered();
    void on_actionAlignYPosSelectedLabel_triggered();

    // ===== Workbooks and small text formats (src/files) =====
    // WorkbookImport (src/app/workbench_workbook.cpp); the small-format readers are FileOpening's.
    void importXlsxWorkbook(QString xlsxFilePath);
    void applyColorStyleLines(QStringList lines);
    void openSpectrumLines(QFileInfo fileInfo, QStringList lines, bool decrypted);
    void openPeakListLines(QStringList lines);
    QString formatXlsxUnitInfo(QString unit);
    // Curves, or (with referenceLineExportFlag "1") reference lines, to a workbook.
    void dataSave_toXlsx(QString fileName, QList<QCPGraph*> graphs);
    // Converts workbooks into encrypted data files, one per curve sheet.
    void on_actionTo_TSL_triggered();

    // ===== Edition switch, close question and shutdown (src/app/workbench_edition.cpp, src/app/workbench_shutdown.cpp) =====
    // Embedding windows switch the close question off for their instances.
    void setCloseWindowWarningEnabled(bool enabled);

    // ===== Keyboard: shortcuts, key handler and nudges (KeyMap, src/interaction/keymap.h) =====
    // Arrow-key nudges of the selected curves (or of the red point).
    void shift_LegendClickedGraph_Up();
    void shift_LegendClickedGraph_Down();
    void shift_LegendClickedGraph_BigUp();
    void shift_LegendClickedGraph_BigDown();
    void shift_LegendClickedGraph_Right();
    void shift_LegendClickedGraph_Left();
    void shift_LegendClickedGraph_BigRight();
    void shift_LegendClickedGraph_BigLeft();

    // ===== Result packages (ResultPackageWriter, src/app/workbench_resultpackages.cpp) =====
    // "File" > "Export", the merge offer; anchors-align history, placeholder: "done" or why not.
    void on_actionNormal_triggered();
    void on_actionNegtive_triggered();
    void on_actionFour_Yuan_triggered();
    void askUserForMergingArrowData(QString defaultSrcArrowDataPath = QString(),
                                    bool funcActivated = false);
    QString saveAnchorsAlignHistory_toTxtFile(QString fileName);
    QString create_txtFile(QString fileName);

    // ===== Developer tools (DeveloperTools, src/app/workbench_developertools.cpp) =====
    // All of them do nothing in the delivered build, by key or by name.
    void press_key_0();
    void press_key_1();
    void press_key_7();
    void press_key_8();
    void press_key_9();
    void test();
    void buildRewindArrowDataAndCoppespondingFolderStructure();
    void createRewindArrowDirectoryStructure();
    void printScreenAlignTask_byActionId(QString filePath);
    void moveRewindedArrowDataToPresetDirectory();
    void printFileName_byRandomTargetList(QList<QString> srcFolderList, QList<int> randomTargetList);
    void printStatisticsResult();
    void updateTimeRecord();
    QString DBTest();
    void generateRequestJsonFile(QList<QString> srcFolderList, QString desFolderPath = QString());
    void saveAPI_Result_In_PNG(QStringList apiCreatorList, QStringList folderInputList = QStringList());
    void dieSec(int sec);
    QString dieUntilAPIReady();
    int getDeleteCount_ofTwoList(QList<int> list1, QList<int> list2);
    int getAddCount_ofTwoList(QList<int> list1, QList<int> list2);
    ArrowData* createArrowData_byTalvik88JsonObject(QJsonObject arrowObject);
    QJsonObject getTalvik88RequestObj();

    // ===== Curve removal (CurveRemoval, src/chart/curveremoval.h; forwarders in src/app/workbench_visibility.cpp) =====
    void removeSelectedGraph();
    void on_actionRemove_selected_triggered();
    void on_actionRemove_ALL_triggered();
    void removeHiddenGraphs();

    // ===== Curve selection, groups, clone and dash-id switch (CurveVisibility, chart/curvestore.h) =====
    // Selection (forwarders in src/app/workbench_visibility.cpp)
    void selectionChanged();
    void legendSelectionChanged(QCPLegend* legend, QCPAbstractLegendItem* item, QMouseEvent* event);
    void groupSetSelected(QCPAbstractLegendItem* clickedItem, bool selected);
    void setGraphSelected_byLegendItemStatus();
    void select_Curve_And_Item(QCPGraph* graph, bool setSelect);
    void select_Curve_And_Item(int index, bool setSelect);
    void select_singleCurve_And_singleItem(QCPGraph* graph, bool setSelect);
    bool setCurveSelected(QCPGraph* curve, bool selected);
    void setGraphsSelected(QList<QCPGraph*> graphs, bool selected);
    bool setGraphSelected(QString curveName);
    QCPGraph* select_a_Curve_Contains(QString curveNameBase);
    void deSelect_all_Curve_Contains(QString curveNameBase);
    QCPGraph* getSelectedFirstCurve();
    bool isY2CurveInSelectedGroup();
    void dataCurves_setSelect_all();
    void deSelectAll();
    void deSelectAllSelectedGraphs();
    void keyBoardSelect_Curve(int direction);
    bool keyBoardSelect_BoundaryChecking_OK(int selectionPos);
    int getCurrentGraphIndex(QCPGraph* currentGraph);
    void setSelection(int currentGraphIndex, int nextGraphIndex);
    bool groupChangeChecking_True(int currentGraphIndex, int nextGraphIndex);
    void selectLastGraphGroup();
    void add_selectedGraphs_to_offsetManager();

    // Groups: an id per group key; 0 is no group.
    QString groupMap_keyTransformer(QString graphName);
    int getGroupId(QCPGraph* graph);
    void setGroupId(QCPGraph* graph, int Id);
    QCPGraph* findGraphFromGroupMapKey(QString groundMapKey);
    void setGroup();
    void deGroup();
    void deGroupAll();
    void setGraphsGrouped(QList<QCPGraph*> graphs, bool grouped);
    void Curves_L_Curves_R_setGroup();
    void autoGrouping_by_dashID(QString dash_ID);
    void on_actionAuto_Grouping_triggered();
    void setGroupAll();
    void synchronizeGroupMap();
    QList<QCPGraph*>* getGroupedGraphs_byGroupId(int groupId);
    QList<QCPGraph*> getGroupedGraphs_byGroupId_obj(int groupId);
    QList<QCPGraph*>* getGroupedGraphs(QCPGraph* graph);
    QList<QCPGraph*> getGroupedGraphs_obj(QCPGraph* graph);
    QList<QCPGraph*> getGroupedGraphs_byGroupList(QList<QCPGraph*> graphList);
    void on_actionSetting_triggered();
    void printGroupMap(QMap<QCPGraph*, int> map);

    // Clone and dash-id switch
    void duplicate_a_Graph_from_contextMenu();
    void showSwitchGraphDialog();

    // ===== Theme, logo, redraw, curve colour and markers (ChartLook, src/chart/chartlook.h; forwarders in src/app/workbench_look.cpp) =====
    void replot();
    void renew_ui_theme();
    void switch_UI_theme(QString theme);
    void on_actionDarkTheme_toggled(bool on);
    void switch_UI_theme_checkableMenu(QString theme);
    QString get_ui_theme();
    bool isUIDarkTheme();
    QColor getPanelBackgroundColor();
    QColor switch_colorBy_uiTheme(QColor inputColor);
    QColor generateColorBy_uiTheme(int colorCandidateCount);
    void changeLogoColor(QPixmap* logoPixmap, QColor color);
    void reLocateLogo();
    void layerChanged();
    QFileInfo* get_OpenFileInfo();
    QPen get_arrowPen_dependOnCurrenTheme();
    QPen get_arrowPenTransparent_dependOnCurrenTheme();
    QColor get_arrowColor_dependOnCurrentTheme();
    QColor get_arrowColorTransparent_dependOnCurrentTheme();
    // The selected colour of the analysis windows' arrow labels.
    QColor get_arrowSelectedColor_dependOnCurrentTheme();

    void setLegendBackgroundColor(QColor color);
    void setLegendBorderColor(QColor color);

    // Curve colour and highlight
    void setColorOperation(QCPGraph* graph, QColor color);
    void setColor(QCPGraph* curve, QColor color);
    void setHighLightColor(QCPGraph* curve, QColor color);
    QColor showColorDialog(QColor inputColor);
    QColor showColorDialog();
    void setLegendClickedCurveColor();
    void setCurveColor();
    void setGradientLayer(QList<QCPGraph*>* curveSeries, QColor color);
    void setSerialCurveSameColor(QString namePattern, QColor color);
    void apply_colorStyle();
    void setHighLightColor(QColor color);
    void setSelectedHighLightColor(QColor color);
    void legendClickedGraph_StandOut();
    void setHighLightColor();
    void setSelectedHighLightColor();
    void setAllHighLightColor();

    // ===== Curve visibility, mirror, protection, markers and pen width (CurveVisibility, curvestore.h, ChartLook) =====
    // Visibility (CurveVisibility)
    void setHiddenOperation(QCPGraph* curve);
    void setVisibleOperation(QCPGraph* curve);
    void showCurve(QCPGraph* curve);
    void setCurveVisible_forGraph(QCPGraph* graph);
    void setCurveVisible_forGraphName(QString graphName);
    void setCurveHidden_forGraph(QCPGraph* graph);
    void setCurveHidden_forGraphName(QString graphName);
    void setLegendClickedCurveVisible();
    void setLegendClickedCurveHidden();
    void setCurveVisible();
    void setCurveHidden();
    void showSelectedCurveVisible_hideOther();
    void setElementCurveVisible();
    void setElementCurveHidden();
    void show_AllCurve();
    void hide_AllCurve();
    void show_CurveSeries(QString CurveName);
    void show_CurveSeries_only(QString CurveName);
    void show_aBunchofCurves_only(QList<QCPGraph*>* a_bunch_of_curves);
    void show_aBunchofCurves_only(QList<QCPGraph*> a_bunch_of_curves);
    void show_aBunchofCurves_only(QStringList a_bunch_of_curves);
    void show_OneCurve_only(QString curveName);
    void show_TwoCurves_only(QString curve1, QString curve2);
    QList<bool> getLegendCurveVisibleStatus_forShowHideWindow();
    QList<bool> getLegendCurveMirrorStatus_forMirrorWindow();
    // Mirror along the depth axis; a mirror line of 0 stands for the curve's largest depth.
    void setCurveMirror_forGraph(QCPGraph* graph, double mirrorLine = 0);
    void setCurveMirror_forGraphName(QString graphName);
    void setLegendClickedCurveMirror();
    void setSelectedCurveMirror();

    // Protection: "Fixed" curves are left alone by the moving operations.
    void setProtectedOperation(QCPGraph* curve);
    void setUnProtectedOperation(QCPGraph* curve);
    void setCurveProtected(QCPGraph* curve);
    void setCurveUnProtected(QCPGraph* curve);
    void setLegendClickedCurveProtected();
    void setSelectedCurveProtected();
    void setLegendClickedCurveUnProtected();
    void setSelectedCurveUnProtected();
    void toggleProtection();

    // Markers and pen width (ChartLook)
    void setWidth(QCPGraph* curve, int width);
    void setCurvePenWidth(QCPGraph* curve, int w);
    void setPenWidth(int w);
    void setPenWidth0();
    void setPenWidth1();
    void setPenWidth2();
    void setPenWidth3();
    void setSelectedPenWidth(int w);
    void setSelectedPenWidth0();
    void setSelectedPenWidth1();
    void setSelectedPenWidth2();
    void setSelectedPenWidth3();
    void setBareOperation(QCPGraph* curve);
    void setCurve_scatterStyle(QCPGraph* curve, int scatterShapeID = 2);
    void setScatterShapeOperation(QCPGraph* graph);
    void setMarkerSizeOperation(QCPGraph* curve);
    void setMarkerShapeOperation(QCPGraph* curve);
    void setLegendClickedCurveBare();
    void setLegendClickedCurveScatterShape();
    void setCurveScatterShape();
    void setLegendClickedCurveMarkerSize();
    void setCurveMarkerSize();
    void setLegendClickedCurveMarkerShape();
    void setCurveMarkerShape();
    void setCurveBare(QList<QCPGraph*> graphList);
    void setCurveBare();
    void toggleMarker();

    // ===== Depth and y units, curve information, axis assignment, element colours (src/app/workbench_units.cpp, CurveVisibility, src/app/workbench_axes.cpp) =====
    // Depth unit (AxisUnits, chart/axisunits.h)
    XAxisUnit* getXAxisUnit();
    QString currentXAxisUnit();
    void setXAxisUnit(QString unit);
    void on_actionX_Unit_Angstrom_triggered();
    void on_actionX_Unit_Nanometer_triggered();
    void on_actionX_Unit_Micron_triggered();
    void xAxisUnitChanged(QString fromUnitString, QString toUnitString);
    void doDataXUnitTransformation(double factor);
    void doXAxisRangeTransformation(double factor);
    void setXAxisUnitLabel(QString unit);

    // Y units (AxisUnits)
    void setCurveYUnit(QCPGraph* graph, QString yUnit);
    QString getCurveYUnit(QCPGraph* graph, QString brackets);
    QString getCurveYUnit(QCPGraph* graph);
    void setLegendClickedCurveYUnit();
    void setSelectedCurveYUnit();
    void setLegendClickedCurveYUnit_byDialogYesButtonPressed(QString yUnit);
    void setSelectedCurveYUnit_byDialogYesButtonPressed(QString yUnit);
    void on_actionY1_Unit_Intensity_a_u_triggered();
    void on_actionY1_Unit_Intensity_c_s_triggered();
    void on_actionY1_Unit_Concentration_atoms_cm3_triggered();
    void on_actionY1_Unit_Concentration_atom_triggered();
    void on_actionY1_Unit_Fr_atom_triggered();
    void on_actionY1_Carrier_density_atoms_cm3_triggered();
    void on_actionY1_Unit_None_triggered();
    void on_actionY2_Unit_Intensity_a_u_triggered();
    void on_actionY2_Unit_Intensity_c_s_triggered();
    void on_actionY2_Unit_Fr_atom_triggered();
    void on_actionY2_Unit_Concentration_atom_triggered();
    void on_actionY2_Resistance_ohm_triggered();
    void on_actionY2_Unit_None_triggered();
    void on_actionY3_Unit_Intensity_a_u_triggered();
    void on_actionY3_Unit_Intensity_c_s_triggered();
    void on_actionY3_Unit_Concentration_atoms_cm3_triggered();
    void on_actionY3_Unit_Concentration_atom_triggered();
    void on_actionY3_Unit_Carrier_density_atoms_cm3_triggered();
    void on_actionY3_Unit_Fr_atom_fr_triggered();
    void on_actionY3_Unit_Resistance_ohm_triggered();
    void on_actionY3_Unit_None_triggered();

    // Curve information panel (CurveVisibility); without a curve it clears.
    void getCurveInfo(QCPGraph* graph);
    void getCurveInfo(QCPItemTracer* mPointRed);
    void getCurveInfo();
    void displayCurveAverage();
    void displayCurveAverage(QCPGraph* curve);

    // Curve-to-axis assignment (ChartAxes)
    bool isCurvePlottingOn_yAxis(QCPGraph* curve);
    void setGraph_to_yAxis1(QCPGraph* graph);
    void setGraph_to_yAxis2(QCPGraph* graph);
    void setGraph_to_yAxis3(QCPGraph* graph);
    void setCurveUseY1();
    void setCurveUseY2();
    void setCurveUseY3();
    void classifyCurvesToAxis(QList<QCPGraph*> graphList, QCPAxis* yAxis);
    void classifyAllCurveToAxis(QCPAxis* yAxis);
    void classifyCurvesToAxesAutomatically(QList<QCPGraph*> graphList);
    void on_actionClassify_triggered();

    // ===== Shell services: service clients, unit objects, tips, tool-window registry, diagnostics (src/app/workbench_tools.cpp, ...) =====
    // The alignment service (AlignmentService; forwarders in src/app/workbench_services.cpp)
    void talvik88P2PReady(int apiP2PId);
    void talvik88P2PStop(int apiP2PId);
    void talvik88P2PRespond(QString respond, int apiP2PId = 0);
    void talvik88P2PRespondTime(QString respondTime, int apiP2PId = 0);
    class Talvik88P2P* getTalvik88P2P();
    void setTalvik88RequestAPI_url(int apiP2PId, QString url);
    void setTalvik88QueryAPI_url(int apiP2PId, QString url);
    void setTalvik88ArrowIncludeList(QJsonArray talvik88ArrowIncludeList, int apiP2PId = 0);
    void setTalvik88DedupedNeeded(bool isDedupedNeeded);
    void setTalvik88MatchScoreThreshold(double matchScoreThreshold);
    void setTalvik88APIMappingTable(int apiP2PId);
    void getTalvik88TotalArrowList(int apiP2PId = 0);
    void showMQWArrowCreateNoteMessage();

    // Tool-window openers and registry (src/app/workbench_tools.cpp); refusals are "Warning" boxes.
    class Upload_DataWindow* on_actionUpload_Data_triggered();
    class FourYuanAnalysisWindow* on_actionFour_Yuan_Analysis_triggered();
    class PcorVcselAnalysisWindow* on_actionPcor_Vcsel_Analysis_triggered();
    class VcselAlConcentrationCalibrationAnalysisWindow* on_actionVcsel_Al_Concentration_triggered();
    class VcselAlDepthCalibrationAnalysisWindow* on_actionVcsel_Al_Depth_triggered();
    class RSFQuantificationCalibrationAnalysisWindow* on_actionRSF_Quantification_triggered();
    class AdjustElementConcentration_xAxis_AnalysisWindow* on_actionElement_Conc_xAxis_triggered();
    class AdjustElementConcentration_yAxis_AnalysisWindow* on_actionElement_Conc_yAxis_triggered();
    class TOF_SIMS_AnalysisWindow* on_actionTOF_SIMS_AnalysisWindow_triggered();
    void on_actionQuantitative_Analysis_triggered();
    class SAutoProcesser* on_actionAuto_Process_Helper_2_triggered();
    void on_actionOffset_Manager_triggered();
    void on_actionCurve_Info_Label_triggered();
    void on_actionDose_Analysis_2_triggered();
    void on_actionThickness_Marker_triggered();
    void on_actionSlope_Marker_triggered();
    void on_actionJunction_Depth_triggered();
    void on_actionEditable_Text_triggered();
    void on_actionFile_Element_List_triggered();
    void on_actionMirror_Element_List_triggered();

    void setRangeAnalysisWindow(class RangeAnalysisWindow* rangeAnalysisWindow);
    void setDoseAnalysisWindow(class DoseAnalysisWindow* doseAnalysisWindow);
    void setThicknessLabelWindow(class ThicknessLabelWindow* thicknessLabelWindow);
    void setJunctionDepthWindow(class JunctionDepthWindow* junctionDepthWindow);
    void setSlopeLabelWindow(class SlopeLabelWindow* slopeLabelWindow);

    bool isOffsetManagerWindow_inUse();
    bool isAdjustElementConcentration_xAxis_AnalysisWindowExist();
    bool isAdjustElementConcentration_yAxis_AnalysisWindowExist();
    class AdjustElementConcentration_xAxis_AnalysisWindow* getAdjustElementConcentration_xAxis_AnalysisWindow();
    class AdjustElementConcentration_yAxis_AnalysisWindow* getAdjustElementConcentration_yAxis_AnalysisWindow();
    class DoseStatisticsWindow* getDoseStatisticsWindow();
    // Always five entries, nulls for closed windows.
    QList<AnalyzeWindow*> getSpecialReworkWindowList();
    bool isDoseAnalysisWindowGarbageGraph(QString name);
    QCustomPlot* getCustomPlot();
    void recordPeakAssignmentY1Range();
    void removeTof_SIMS_AnalysisWindow_fromList(class TOF_SIMS_AnalysisWindow* tof_sims_window);
    void mergeTOF_SIMS_AnalysisWindowList();
    void quantitativeAnalysisWindowGotFocusOperation(class QuantitativeAnalysisWindow* qWindow);
    void quantitativeAnalysisWindowDestroiedOperation(class QuantitativeAnalysisWindow* qWindow);
    // The auto-process helper registry: one helper at a time (src/app/workbench_tools.cpp).
    class SAutoProcesser* showAutoProcessWindow();
    void remove_AutoProcessor(int autoProcess_id);
    // The open helper with that id, null when none; the step row with that id
    // of a helper, null when either is missing.
    class SAutoProcesser* get_AutoProcessor(int autoProcess_id);
    class SManipulate* getManipulate(class SAutoProcesser* autoProcessor, int manipulate_id);

    // Help and window actions: a manual opens only as an existing PDF of the current directory.
    void on_actionEnglishManual_triggered();
    void on_actionChineseManual_Simplified_triggered();
    void on_actionChineseManual_Traditional_triggered();
    void on_actionClose_triggered();
    void closeVorlix();

    // Analysis windows reopened from a list file (src/app/workbench_restore.cpp)
    void createQuantitativeAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject);
    void createFourYuanAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject);
    void createPcorVcselAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject);
    void createVcselAlConcentrationCalibrationAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject);
    void createVcselAlDepthCalibrationAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject);
    void createRSFQuantificationCalibrationAnalysisWindow_byJsonObject(QJsonObject analysisWindowObject);
    void createAdjustElementConcentration_xAxis_AnalysisWindow_byJsonObject(QJsonObject analysisWindowObject);
    void createAdjustElementConcentration_yAxis_AnalysisWindow_byJsonObject(QJsonObject analysisWindowObject);
    void createTOF_SIMS_AnalysisWindow_byJsonObject(QJsonObject analysisWindowObject);
    // Moves the files of fromPath whose names hold keyWord into filePath (which
    // ends in a separator); a file whose copy fails, or whose name is taken
    // there, stays where it was. Returns the last destination, or empty.
    QString moveFile(QString fromPath, QString filePath, QString keyWord);

    // Diagnostic dumps, changing no data (src/app/workbench_diagnostics.cpp)
    void debugVariable(QString description);
    void debugVariable(QString description, QMap<double, QList<double>>* anchorsMap);
    void debugVariable(QString description, double variable);
    void debugVariable(QString description, int variable);
    void debugVariable(QString description, QString variable);
    void debugVariable(QString description, bool variable);
    void debugVariable(QString description, QPoint variable);
    void debugVariable(QString description, QList<QPoint> variable);
    void debugVariable(QString description, QCPGraphData point);
    void debugVariable(QString description, QStringList stringList);
    void debugVariable(QString description, QJsonObject jsonObject);
    void debugVariable(QString description, QVarLengthArray<QVarLengthArray<double>> twoDArray);
    void debugVariable(QString description, QVarLengthArray<QVarLengthArray<QString>> twoDArray);
    void debugVariable(QString description, QList<QCPGraphData> variable,
                       QString type = QStringLiteral("vertical"), QColor color = QColor(0, 204, 255));
    void debugVariable(QString description, QList<double> variable,
                       QString type = QStringLiteral("vertical"), QColor color = QColor(0, 204, 255));
    void debugVariable(QString description, QJsonArray jsonArray, QString type);
    void debugIndexList(QString description, QList<double>* variable, QCPGraph* curve,
                        QString type = QStringLiteral("vertical"), QColor color = QColor(0, 204, 255));
    void printJson(QJsonObject json);
    void printArray(std::vector<double> array);
    void printArray(QList<double> array);
    void showMatrix(QList<QList<double>*>* matrix);

    // ===== Curve transforms: copies, shift, scale, mirror, magnify, derived, threshold, divide (src/app/workbench_transforms.cpp, CurveFormulas) =====
    // Working copies and write-back (CurveStore)
    QCPGraph* copyGraph(QCPGraph* graph);
    QList<QCPGraph*>* copyGraphs(QList<QCPGraph*>* groupedGraphs);
    void coverGraph(QCPGraph* graph1, QCPGraph* graph2);
    void coverGraphs(QList<QCPGraph*>* graphList1, QList<QCPGraph*>* graphList2);
    void replaceDataList(QCPGraph* graph, QList<QCPGraphData> dataList);
    QCPGraph* duplicate_a_Graph_and_DrawOnCustomplot(QString curveName,
                                                     QColor color = QColor(0, 0, 0, 255),
                                                     QString dupGraphName = QString());
    void createHideCurve_Operation(QCPGraph* createdCurve, QString curveName, int scatterStyle = 5);
    QCPGraph* getReverseCurve(QCPGraph* graph);
    // In-place shift, scale and mirror (CurveOperations); none records an undo snapshot.
    void shiftCurve_in_yAxis(QCPGraph* graph, double delta, double boundaryLeft = -1e20,
                             double boundaryRight = 1e20);
    void shiftCurve_in_yAxis(QCPGraph* graph, double delta, QList<double>* boundariesLeft,
                             QList<double>* boundariesRight);
    void shiftSelectedCurve_in_yAxis(double delta);
    void shiftCurve_in_xAxis(QCPGraph* graph, double delta);
    void shiftSelectedCurve_in_xAxis(double delta);
    void scaleCurve_in_yAxis(QCPGraph* graph, double scale_power, double scale_magnify);
    void scaleCurve_in_xAxis(QCPGraph* graph, double scale_power, double scale_magnify,
                             double line = 0);
    void setCurveMirrorOperation(QCPGraph* graph, double mirrorLine);
    void shiftGroupCurve_in_yAxis(QCPGraph* curve, double delta);
    void shiftGroupCurve_in_xAxis(QCPGraph* curve, double delta);
    void scaleGroupCurve_in_yAxis(QCPGraph* graph, double scale_power, double scale_magnify);
    void scaleGroupCurve_in_xAxis(QCPGraph* graph, double scale_power, double scale_magnify,
                                  double line = 0);

    // Magnify (CurveOperations; src/app/workbench_magnify.cpp)
    void setMagnify_for_Curve_yAxis(QCPGraph* originalCurve, QString curveName, double scale_y);
    void setMagnify_for_GroupedCurve_yAxis(QList<QCPGraph*>* originalCurve, double scale_y);
    void setMagnify_for_Curve_xAxis(QCPGraph* originalCurve, QString curveName, double scaleX,
                                    double effectLine = 0);
    void setMagnify_for_GroupedCurve_xAxis(QList<QCPGraph*>* originalCurve, double scale_x,
                                           double line = 0);
    void setMagnify_for_Curve_xAxis_twoLines(QCPGraph* curveGoingToBeChanged, double scaleX,
                                             double effectLine = 0, double endLine = 1e20);
    void setMagnify_for_GroupedCurve_xAxis_twoLines(QList<QCPGraph*>* curves, double scaleX,
                                                    double effectLine = 0, double endLine = 1e20);
    void setMagnify_for_Curve_xAxis_threeLines(QCPGraph* originalCurve, QString curveName,
                                               double scale_x, double effectLine = 0,
                                               double inbetweenLine = -1, double endLine = -1);
    void setMagnify_for_GroupedCurve_xAxis_threeLines(QList<QCPGraph*>* originalCurve,
                                                      double scale_x, double effectLine = 0,
                                                      double inbetweenLine = -1,
                                                      double endLine = -1,
                                                      const KeyColumns* copyKeys = nullptr);

    // Derived curves (WorkbenchDerivedCurves; src/app/workbench_derived.cpp)
    QCPGraph* smoothOperation(QCPGraph* graph, int smoothTimes = 2);
    QCPGraph* derivativeOperation(QCPGraph* graph, int derivativeTimes = 2);
    QCPGraph* normalizeOperation(QCPGraph* graph);
    QCPGraph* getBaseLine(QCPGraph* graph, double windowSize = 100);
    QCPGraph* graphMinusGraph(QCPGraph* graph1, QCPGraph* graph2);
    QCPGraph* enhanceOperation(QCPGraph* graph, double factor = 1.0);
    QCPGraph* KAlign_Preprocessing(QCPGraph* graph);

    // Threshold and division: forwarders to CurveFormulas (src/app/workbench_transforms.cpp).
    QString showPreviewDialog();
    void previewThresholdCurve(QString parameterString);
    void previewDialogFinished(int result);
    void calculateThresholdGraphs_andShowOnCustomplot(QString parameterString = QString());
    bool compare(double n1, QString op, double n2);
    double opCalculate(double n1, QString op, double n2);
    QCPGraphData createDataPoint(double x, double y);
    void calculateDevideGraphs_andShowOnCustomplot();
    QCPGraph* createDevideGraph(QCPGraph* graphA, QCPGraph* graphB);

    // ===== Math mode, background adjustment, split, merge (MathPanel, SplitMerge; src/rework) =====

    // Math mode and "Adjust BG": forwarders to MathPanel (src/app/workbench_mathpanel.cpp).
    void on_pushButton_Math_enable_clicked();
    void on_pushButton_Math_enable_pressed();
    void mathOperationOn();
    void mathOperationOff();
    void math_apply_ALL();
    void mathOperation(double p_newcount, double p_noisefigure, double p_smooth);
    QVector<double> pointMapping(QVector<double> originalPoints, QVector<double> newPoints);
    void user_define_operation(const double& p1, const double& p2, const double& p3,
                               const double& p4, const QCPGraphDataContainer& org,
                               QCPGraphDataContainer& out);
    void user_define_operation(const double& p1, const double& p2, const double& p3,
                               const double& p4, const QVector<double>& org_x,
                               const QVector<double>& org_y, QVector<double>& out_x,
                               QVector<double>& out_y);
    void recordMathOperationSetting();
    void setPointPitchVisible(bool checked);
    void on_actionAP_Checker_Show_Hide_triggered();
    bool isBoundaryNeedToBeReset(double boundaryPos);
    bool isBoundaryNeedToBeResetY1(double boundaryPos);
    bool isBoundaryNeedToBeResetY2(double boundaryPos);
    void on_horizontalSlider_Param_1_valueChanged(int value);
    void on_horizontalSlider_Param_2_valueChanged(int value);
    void on_horizontalSlider_Param_3_valueChanged(int value);
    void on_horizontalSlider_Param_4_valueChanged(int value);
    void on_doubleSpinBox_Param_1_valueChanged(double value);
    void on_doubleSpinBox_Param_2_valueChanged(double value);
    void on_doubleSpinBox_Param_3_valueChanged(double value);
    void on_doubleSpinBox_Param_4_valueChanged(double value);
    void on_horizontalSlider_Param_1_sliderPressed();
    void on_horizontalSlider_Param_2_sliderPressed();
    void on_horizontalSlider_Param_3_sliderPressed();
    void on_horizontalSlider_Param_4_sliderPressed();
    void on_horizontalSlider_Param_1_sliderReleased();
    void on_horizontalSlider_Param_2_sliderReleased();
    void on_horizontalSlider_Param_3_sliderReleased();
    void on_horizontalSlider_Param_4_sliderReleased();
    void on_doubleSpinBox_Param_1_editingFinished();
    void on_doubleSpinBox_Param_2_editingFinished();
    void on_doubleSpinBox_Param_3_editingFinished();
    void on_doubleSpinBox_Param_4_editingFinished();

    void reselectSelectedGraph_byOrgDataMap();
    void on_adjustBG_pushbutton_clicked();
    void adjustCurveBackground(double leftBoundary, double rightBoundary, double topBoundary,
                               double leftBoundary2, double rightBoundary2, double topBoundary2,
                               QCPGraph* curve = nullptr);

    // Split and merge: forwarders to SplitMerge (src/app/workbench_splitmerge.cpp).
    void curveSplit(QCPGraph* graph);
    void on_pushButton_curve_split_clicked();
    bool isSplitLineOverlapped(QCPGraph* graph);
    void on_actionSplit_selected_triggered();
    void splitGroupGraph_by_line(QCPGraph* graph, double line_x);
    void splitGroupGraph_by_point(QCPGraph* graph, QCPGraphData point);
    void splitSingleGraph_by_point(QCPGraph* graph, QCPGraphData point);
    void select_and_splitCurve(QString curveName, double splitLine_pos);
    void Si_Split(QCPGraph* Si_Curve, double startLine);
    QCPGraph* getSegment_NextTo_SplitLine(QString curveName, QCPGraph* splitLine);
    QCPGraph* getSegment_NextTo_SplitLine(QString curveName, double splitLine_pos);
    QCPGraph* findGraph_bySplitLine_Overlapped(QString curveName, double splitLine_pos);
    int get_CutPointIndex(QString curveName, double splitLinePos);
    QCPGraph* curveMerge(QCPGraph* graphMaster, QCPGraph* graphSlave);
    void curveMerge();
    QCPGraph* Alt_Merge(QCPGraph* curve_1, QCPGraph* curve_2);
    void on_pushButton_curve_merge_clicked();
    void overlapped_operation(QCPGraph* graphMaster, QCPGraph* graphSlave);
    void reconnect_operation(QCPGraph* graphMaster, QCPGraph* graphSlave);
    QString on_actionMerge_selected_2_triggered();
    void on_pushButton_Merge_curve_clicked();
    QString doAutoProcess_ManipulateMerge(QCPGraph* graph);
    void merge_all_spllitedCurves();
    void on_actionMerge_ALL_2_triggered();
    void on_actionDiscard_Overlapped_toggled(bool checked);
    void extendCurve_byShortCutKey_E();
    QString doReplace_and_Merge(QCPGraph* inputCurve_1, QCPGraph* inputCurve_2);

    // ===== The notices other windows follow (platform/workbenchsignals.h) =====
    class WorkbenchSignals* workbenchSignals() const { return m_signals.get(); }

protected:
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(class QCloseEvent* event) override;

private:
    // The services, each reached through its accessor above.
    std::unique_ptr<class FileOpening> m_opening;
    std::unique_ptr<class ProjectLoader> m_projectLoader;
    std::unique_ptr<class ProjectFiles> m_projectFiles;
    std::unique_ptr<class LabelCommands> m_labelCommands;
    std::unique_ptr<class CurveStore> m_curveStore;
    std::unique_ptr<class CurveOperations> m_curveOperations;
    std::unique_ptr<InteractionState> m_interaction;
    std::unique_ptr<ReferenceLineSet> m_referenceLines;
    std::unique_ptr<PointerInteraction> m_pointer;
    std::unique_ptr<class SnapshotStore> m_snapshots;
    std::unique_ptr<ChartAxes> m_chartAxes;
    std::unique_ptr<AxisUnits> m_axisUnits;
    class FeatureAlignment* m_featureAlignment = nullptr;
    std::unique_ptr<class ArrowStore> m_arrows;
    std::unique_ptr<class ChartArrows> m_chartArrows;
    std::unique_ptr<class WorkbookImport> m_workbooks;
    std::unique_ptr<class ChartLook> m_chartLook;
    std::unique_ptr<class CurveVisibility> m_curveVisibility;
    std::unique_ptr<class CurveRemoval> m_curveRemoval;
    std::unique_ptr<class SplitMerge> m_splitMerge;
    std::unique_ptr<class MathPanel> m_mathPanel;
    std::unique_ptr<class CurveFormulas> m_curveFormulas;
    std::unique_ptr<class WorkbenchSignals> m_signals;
    std::unique_ptr<Prompter> m_prompter;
};

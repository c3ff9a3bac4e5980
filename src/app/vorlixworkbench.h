#pragma once

#include <QFileInfo>
#include <QJsonArray>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>

#include <qcustomplot.h>

#include "app/usercharacter.h"
#include "files/undohistory.h"
#include "files/undosnapshot.h"

class AboutPage;
class AnalyzeWindow;
struct CurveTags;
class QDropEvent;
class Prompter;
class QFile;
class QAction;
class QMessageBox;
class TessalinePlot;
namespace Ui {
class VorlixWorkbench;
}

// The main window and hub of the program: it owns the chart and its curves,
// the per-curve side maps, the undo history, the unit objects, the service
// clients and the registry of open tool windows. Each subsystem's member
// functions live in that subsystem's folder (src/<subsystem>/workbench_*.cpp).
class VorlixWorkbench : public QMainWindow
{
    Q_OBJECT

public:
    // The edition defaults to the build's; tests construct any edition.
    explicit VorlixWorkbench(QWidget* parent = nullptr,
                             UserCharacter edition = buildUserCharacter);
    ~VorlixWorkbench() override;

    // --- Seams: the prompter that carries every dialog ---
    Prompter* prompter() const;
    // Takes ownership; tests install a scripted prompter.
    void setPrompter(Prompter* prompter);
    // Makes the prompter of windows constructed from now on (null: the real
    // dialogs). Tests use it so that even the constructor's dialogs are scripted.
    static void setPrompterFactory(std::function<Prompter*()> factory);

    // --- Identity and edition ---
    UserCharacter userCharacter;
    QString versionText;

    Ui::VorlixWorkbench* ui = nullptr;

public slots:
    // --- Edition and window title ---
    QString getTitle_byUserCharacter();
    QString generateWindowTitle(QString windowInfo = QString());
    void toolbarFunction();

    // Each subsystem keeps its declarations in its own section below, with
    // its own access specifiers; the definitions live in its folder.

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

    // About page
    void showAboutPage();
    bool isAboutPageHasShown();
    void on_actionAbout_triggered();

    // Settings file "info.txt" in the current directory
    void saveInfo();
    void readInfo();
    QString getAxisFontSizeSetting();

public:
    QMessageBox* mouseReleaseMsgBox = nullptr;
    AboutPage* aboutPage = nullptr;
    bool aboutPageHasShown = false;
    // "light" or "dark"
    QString uiTheme = QStringLiteral("light");
    // "small" or "big"; set by the axis-size actions
    QString axisFontSizeSetting = QStringLiteral("small");

private:
    QString formatAxisLabelCheckStates();
    QString formatTickLabelCheckStates();
    QString formatTicksCheckStates();
    QString formatSubTicksCheckStates();
    void applySettingsLine(const QString& key, const QString& value);
    // The five label-loading options with their keys in "info.txt"
    QList<QPair<QString, QAction*>> labelLoadingOptions();
    QAction* labelLoadingOption(const QString& key);

public slots:

    // ===== Curve store: registry and naming (src/chart/workbench_registry.cpp) =====
    // The chart's graphs are the curve store; curves are found by name, in plot order.
    // Every curve list, count, lookup, save and snapshot walks plotGraphs(),
    // which leaves out hidden working copies.
    QList<QCPGraph*> plotGraphs() const;

    QCPGraph* findGraph(QString name);
    QCPGraph* findGraph(QCPGraph* graph);
    int get_Curve_index(QString curveName);
    QCPGraph* addGraph();
    QCPGraph* createEmptyGraph();
    // A graph that works behind the scenes: off the legend and out of every curve list.
    QCPGraph* addWorkingCopyGraph();
    void deleteGraph(QCPGraph* graph);
    void removeGraphFromCustomPlot(QCPGraph* graph);

    QString makeCurveNameUnique(QString curveName);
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

public:
    // File-open counter: the dash id of the curves of the next opened file.
    int openTimes = 0;

public slots:

    // ===== Chart interaction: reference lines (least form) =====
    bool isReferenceLine(QString name);
    bool isPreSetReferenceLine(QString curveName);

public:
    QVector<QCPGraph*> verticalReferenceLines;
    // Horizontal lines of Y1 and of Y2
    QVector<QCPGraph*> horizonReferenceLines;
    QVector<QCPGraph*> freeReferenceLines;
    // Lines that ordinary removal leaves alone; each is also in one of the lists above.
    QList<QCPGraph*>* unRemovableReferenceLineList = nullptr;

public slots:

    // ===== Undo: snapshot history and working-space files (src/files/workbench_undo.cpp, workbench_workingspace.cpp) =====
    // Every edit pushes a snapshot of all curves before it changes them; undo,
    // redo and the stamps of rework windows rebuild the chart from one. The
    // customer edition keeps no history; the working-space files work in all.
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

public:
    UndoHistory<UndoSnapshot> z_stack;
    bool undoPaused = false;
    bool undoDisabled = false;
    bool snapshotRestoring = false;
    // Held by operations that loop over several curves, so that the pushes
    // of their single steps are skipped.
    bool multiCurveOperating = false;
    // Set by compound edits while they call operations that would record their own snapshots.
    bool undoRecordingSuppressed = false;
    QMenu* historyMenu = nullptr;
    // Carries the legend-clicked curve across a rebuild.
    QString legendClickedGraphName;
    // The working-space folder, ending in "/", and the hold on its lock.
    QString dummyPath;
    std::shared_ptr<void> workingSpaceHold;

private:
    UndoSnapshot takeSnapshot(const QString& actionRecord);
    void restoreSnapshot(const UndoSnapshot& snapshot);
    bool isWorkingSpaceFile(const QString& path) const;
    bool selectionHoldsOnlyReferenceLines();
    void deselectCurves();
    void hideCurve(QCPGraph* graph);

public slots:

    // ===== Chart view: set-up, axes, ranges, labels, legend, layout (src/chart) =====
    // Axes: X (xAxis), Y1 (yAxis), Y2 (yAxis2) and the third value axis yAxis3.
    QCPAxis* getYAxis();
    bool isXlogMode();
    bool isYlogMode();
    bool isY2logMode();
    void initializeYAxis3();
    void on_checkBox_ShowY3Axis_clicked(bool checked);
    void on_actionX_axis_log_mode_toggled(bool arg1);
    void on_actionY_axis_log_mode_toggled(bool arg1);
    void on_actionY2_axis_log_mode_toggled(bool arg1);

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

    // Legend placement (setLegendTopLeft is declared with the open action's needs)
    void setLegendTopRight(QPointF pos);
    void resetLegendLocation();
    void resetLegendLocation_ifItDisappear();
    void grabLegend_backToCustomplot();
    void resetLegendLocation_toShowLegendBottom();
    void setLegendBackgroundColor(QColor color);
    void setLegendBorderColor(QColor color);

    // Window layout, full screen, control panel and the embedding interface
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

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;

public:
    QCPAxis* yAxis3 = nullptr;
    bool updateRangeInteractionDisabled = false;
    QCPItemTracer* mPointTracer = nullptr;
    QCPItemTracer* infoPointTracer = nullptr;
    QPen highLightPen;
    QString savedXAxisLabel;
    QString savedY1AxisLabel;
    QString savedY2AxisLabel;
    int savedXAxisPadding = 0;
    int savedY1AxisPadding = 0;
    int savedY2AxisPadding = 0;
    int savedXAxisLabelPadding = 0;
    int savedY1AxisLabelPadding = 0;
    int savedY2AxisLabelPadding = 0;
    QPointF legendDefaultTopLeft;
    QPointF legendDefaultBottomLeft;
    QColor legendBackgroundColor = QColor(10, 10, 10);
    QColor legendBorderColor = QColor(10, 10, 10);
    int controlPanelHeight = 210;
    int chartBottomGap = -35;

private:
    // One range edit of the panel with its axis and its partner edit.
    void applyRangeEdit(class QLineEdit* edit);
    void toggleAxisLock(class QPushButton* lockButton);
    void setAxisLabelShown(QCPAxis* axis, bool shown, QString* savedLabel, int* savedPadding,
                           int* savedLabelPadding);
    void setLogScale(QCPAxis* axis, bool logScale, bool switchTickStep, const QString& label);
    void setAxisFonts(int labelSize, int tickLabelSize, const QString& setting);
    // The exact bound behind each range text the program wrote.
    QHash<const QLineEdit*, QPair<QString, double>> writtenRangeTexts;
    // Set while the drag and zoom axes are recomputed: the selection handlers
    // that run inside come back here and must not start it again.
    bool rangeInteractionUpdating = false;

public slots:

    // ===== Chart interaction: handlers (least form) =====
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
    void setAdvancedLockerChecked(bool checked);
    void on_checkBox_AdvancedLocker_clicked(bool checked);
    void stretchCross_Line();
    void stretchAnti_Negtive_Line();
    void stretchReferenceLine();

protected:
    void keyPressEvent(QKeyEvent* event) override;

public:
    // mWindow 0, mCurveShift 1, mCurveMagnify 2, mPoint 3
    int currentMode = 0;
    // Set by the forwarding mouse slots
    bool mouseForwardingFlag = false;
    QCPGraph* lastClickedGraph = nullptr;

public slots:

    // ===== Curve selection (least form) =====
    void selectionChanged();
    void legendSelectionChanged(QCPLegend* legend, QCPAbstractLegendItem* item, QMouseEvent* event);
    void deSelectAll();
    void setCurveSelected(QCPGraph* curve, bool selected);

    // ===== Feature points: extremes (least form) =====
    QCPGraphData getHighestPoint(QCPGraph* graph);
    QCPGraphData getLowestPoint(QCPGraph* graph);

public slots:

    // ===== Opening files and per-curve metrics (src/files) =====
    // The open action is the one road by which files reach the chart: the menu,
    // a preset path (set_readFileName or openFile) and a drop all run it.
    void on_actionOpen_triggered();
    void set_readFileName(QString fileName);
    void openFile(QString fileName);
    QString getLastOpenedAutoProcessorPath();
    void update_on_actionOpenTimes();
    void checkWhetherOpenTimesNeedToBeReset();
    QStringList getOpenFileNames(QString title, QString defaultPath, QString fileFormat);
    QString reservePathOnly(QString fileName);
public:
    // The start that file-taking actions share: with a preset path, takes it
    // (and remembers its folder unless it lies in the working space); without
    // one, asks for files and runs the action once per chosen file, then
    // returns empty.
    QString takeReadFileName(const QString& filter, void (VorlixWorkbench::*action)());
    // Opens the file for reading; says "File cannot open" when it cannot.
    bool openForReading(QFile& file, const QString& path);
public slots:
    QString format_strline(QString lineString);
    bool isPreservedUndoFile(QString fileName);
    // The label that names the file of a newly opened curve: run.a.txt as the
    // third open gives run-3.txt.
    QString openedFileLabel(QString fileName);
    // The drop road without an event: at most 32 paths, spectrum files first.
    void openDroppedPaths(QStringList paths);
    // Curve text file writer; returns the file name, or an error text.
    QString dataSave_toTxt(QString fileName, QList<QCPGraph*> graphs);
    // The table of a curve list as the writers store it (reference lines left
    // out); the older encrypted writer encrypts these bytes.
    QByteArray curveTableBytes(QList<QCPGraph*> graphs, bool olderEncryptedForm);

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

protected:
    void dropEvent(QDropEvent* event) override;

public:
    QString readFileName;
    QString saveFilePath;
    QString lastOpenAutoProcessorPath;
    QList<QCPGraph*> showMarkerGraphList;
    QMap<QCPGraph*, double> curveLengthMap;
    QMap<QCPGraph*, double> curveHeightMap;
    QMap<QCPGraph*, double> curveDotDistanceMap;
    bool magnifyDragging = false;

private:
    // The text path of the open action: a curve table, or a small text format.
    void openTextFile(const QString& path, const QByteArray& bytes, bool encrypted);
    QList<QCPGraph*> readCurveTable(const QString& path, const QString& header,
                                    const QByteArray& bytes, qsizetype rowsStart,
                                    QStringList* fileLabels);
    void applyCurveTags(QCPGraph* graph, const CurveTags& tags, bool takeRanges, double* xFactor);
    void finishCurveTableOpen(const QList<QCPGraph*>& curves, const QStringList& fileLabels);
    CurveTags curveTagsOf(QCPGraph* graph);

public slots:
    // --- Neighbouring services that the open action calls. getYAxis3,
    // alignAxisRanges and setLegendTopLeft are defined by the chart view
    // (src/chart); openJsonFile, openVlxFile, openTslFile and
    // getFileName_fromUser by the project files (workbench_project.cpp,
    // workbench_save.cpp); openXlsxFile and the three small-format readers
    // hand over to the workbook readers. The rest are least forms in
    // src/files/workbench_openservices.cpp until their subsystems land ---
    QString groupMap_keyTransformer(QString graphName);
    void setCurveBare(QList<QCPGraph*> graphList);
    void setScatterShapeOperation(QCPGraph* graph);
    void setCurvePenWidth(QCPGraph* curve, int w);
    QCPAxis* getYAxis3();
    void setGraph_to_yAxis3(QCPGraph* graph);
    void setColorOperation(QCPGraph* graph, QColor color);
    void apply_colorStyle();
    void alignAxisRanges();
    void replot();
    QColor switch_colorBy_uiTheme(QColor inputColor);
    void setLegendTopLeft(QPointF pos);
    QString currentXAxisUnit();
    void setXAxisUnit(QString unit);
    void addOpenedCurves_to_offsetCurveManager(QList<QCPGraph*> graphList, QList<QString> fileNameList);
    void set_isSrpFile(bool value);
    void set_referenceLineColor(QColor color);
    void set_referenceLine_penWidth(int width);
    void set_srpScreenShotWidth(int width);
    void set_srpScreenShotHeight(int height);
    // Readers of other formats: each is one call from the open action.
    bool openJsonFile(QString jsonFilePath, bool doDecode);
    void openVlxFile(QString vlxFilePath);
    bool openTslFile(QString tslFilePath);
    void openXlsxFile(QString xlsxFilePath);
    bool loadAutoProcessFile(QString path);
    QString getFileName_fromUser(QString fileFormat);
    // A curve's tooltip text (kept by the chart in its side map).
    void setGraphTooltip(QCPGraph* graph, QString tooltip);
    QString getGraphTooltip(QCPGraph* graph);
    void readColorStyleFile(QStringList lines);
    void readSpectrumFile(QFileInfo fileInfo, QStringList lines, bool decrypted);
    void readPeakListFile(QStringList lines);

public:
    QMap<QCPGraph*, QColor> curveColorMap;
    QMap<QCPGraph*, QColor> curveHighLightColorMap;
    QMap<QCPGraph*, QString> curveYUnitMap;
    QMap<QCPGraph*, bool> curveProtectedMap;
    QMap<QCPGraph*, int> curveScatterShapeMap;
    QMap<QCPGraph*, int> curveMarkerSizeMap;
    QMap<QString, int> groupMap;
    QMap<QString, QColor> colorStyleMap;
    QCPGraph* legendClickedGraph = nullptr;
    QPen selectedCurvePen = QPen(QColor(255, 0, 0), 2);
    QColor hiddenCurveColor = QColor(200, 200, 200);
    QString xAxisUnitName = QStringLiteral("nm");
    bool isSrpFile = false;
    QColor referenceLineColor = QColor(170, 0, 170);
    int referenceLinePenWidth = 1;
    int srpScreenShotWidth = 0;
    int srpScreenShotHeight = 0;

public slots:


    // ===== Saving, projects and cipher settings (src/files) =====
    // Saving (src/files/workbench_save.cpp): the formats, the dispatcher with
    // its 100-curve limit, the writers, the save dialog with its remembered
    // path, the label export and the picture export. Every file goes through
    // QSaveFile, so a failed save leaves the old file as it was.
public:
    enum FileFormat { fTxt = 0, fXlsx = 1, fTsl = 2, fVlx = 3, fJson = 4 };
    // Both set in the delivered build: encrypted data files hold the encrypted
    // project document, and internal data files and label exports are encrypted.
    static constexpr bool isTslJsonFormat = true;
    static constexpr bool isVlxEncrypted = true;
    static constexpr int maxCurvesPerSave = 100;
    // The longest side of an exported picture; larger sizes are refused.
    static constexpr int maxPictureSide = 16384;

public slots:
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
    // The same with the workbook's path given (empty: ask for it).
    void exportToExcel(QString fileName);
    void on_actionData_to_Json_triggered();
    void on_actionReferenceLineExport_triggered();
    void on_actionReferenceLineExportExcel_triggered();
    void on_actionExportLabel_triggered();
    QString labelExport_selected(QString fileName, QList<QCPGraph*> graphs);
    void labelExport_toTsl(QString fileName, QList<QCPGraph*> graphs);
    void labelExport_toJson(QString fileName, QList<QCPGraph*> graphs);
    QList<int> getWidthHeightFromUser();
    void on_actionTo_Png_triggered();
    // The picture export with its file name; false (reported) when the size
    // is refused or the picture cannot be written.
    bool exportPng(QString fileName, int width, int height);

    // Least forms of neighbouring services the save actions call, until their
    // own subsystems provide them (src/files/workbench_save.cpp).
    void arrowDataSaved(QString fileName);
    void removeHiddenGraphs();

    // Projects (src/files/workbench_project.cpp): the per-curve reader, the
    // project reader (openJsonFile, openVlxFile and openTslFile are declared
    // with the open action), the analysis-window list and the label options.
    QCPGraph* createCurve_byJsonObject(QJsonObject curveJsonObject);
    bool openJsonFile(QString jsonFilePath);
    QString saveAnalysisWindowData_inJsonFormat(QString fileName, QJsonArray jsonArray);
    QString saveAnalysisWindowData_inJsonFormat(QString fileName);
    void on_actionAlways_Ask_toggled(bool checked);
    void on_actionUpper_0_75_toggled(bool checked);
    void on_actionMedium_0_5_toggled(bool checked);
    void on_actionLow_0_25_toggled(bool checked);
    void on_actionDo_Not_Load_Label_toggled(bool checked);
    // Least forms (src/files/workbench_project.cpp) until the shell and the
    // interaction subsystems provide them.
    void recordQuantitativeAnalysisWindow_jsonObject(QJsonObject quantitativeAnalysisWindowJsonObject);
    void setReworkWindow_inUse(QString name);
    QCPGraph* createReferenceLine_byJsonObject(QJsonObject referenceLineJsonObject);

public:
    // "1" while the reference lines go to a workbook, empty at all other times.
    QString referenceLineExportFlag;
    // Settings objects kept from quantitative analysis windows.
    QJsonArray quantitativeAnalysisWindowJsonArray;
    // The rework or analysis window in use; empty when none.
    QString reworkwindow_inUse_Name;
    // The chart's labels; a window may have none, and then labels are skipped.
    class LabelManager* labelManager = nullptr;

private:
    QCPGraph* createCurveFromPoints(const QJsonObject& curveJsonObject, const QVector<double>& xs,
                                    const QVector<double>& ys);
    bool writeProjectDocument(const QString& fileName, const QList<QCPGraph*>& graphs, bool encrypt,
                              bool alwaysDropDashId, const QString& cannotSaveMessage);
    // Deselects the selected graphs that dropped() names and returns the rest
    // of the selection in chart order.
    QList<QCPGraph*> deselectAndTakeSelection(const std::function<bool(QCPGraph*)>& dropped);
    bool isUnRemovableReferenceLineGraph(QCPGraph* graph);
    void applyProjectAxisView(const QJsonObject& reference, double xFactor);
    void loadProjectLabels(const QJsonObject& document, double xFactor,
                           const QList<QCPGraph*>& createdCurves);
    void checkOnlyLabelOption(QAction* checkedAction);
    // Loads a parsed project onto the chart (src/files/workbench_project.cpp).
    friend struct ProjectLoader;

public slots:

    // ===== Workbooks and small text formats (src/files) =====
    // Workbook import, export and conversion (src/files/workbench_workbook.cpp)
    // and the colour-style, spectrum and peak-list readers
    // (src/files/workbench_textformats.cpp).
    // The readers the open action calls; openXlsxFile, readColorStyleFile,
    // readSpectrumFile and readPeakListFile hand over to them.
    void importXlsxWorkbook(QString xlsxFilePath);
    void applyColorStyleLines(QStringList lines);
    void openSpectrumLines(QFileInfo fileInfo, QStringList lines, bool decrypted);
    void openPeakListLines(QStringList lines);
    QString formatXlsxUnitInfo(QString unit);
    // Curves, or (with referenceLineExportFlag "1") reference lines, to a workbook.
    void dataSave_toXlsx(QString fileName, QList<QCPGraph*> graphs);
    // Converts workbooks into encrypted data files, one per curve sheet.
    void on_actionTo_TSL_triggered();
    // Least forms of reference-line and label services (src/files/workbench_workbook.cpp).
    QCPGraph* createReferenceLine(double pos, QString type, QColor color);
    void addCurvesTextLabel(QList<QCPGraph*> sheetCurveList, double yRangePercent);
    QString getCurveYUnit(QCPGraph* graph, QString bracket);

public:
    struct AxisInputResult
    {
        int dialogResult = 0;
        double minExponent = 0;
        double maxExponent = 0;
    };
    // The range question of the conversion, as powers of ten.
    AxisInputResult showdoubleDialog(QWidget* parent, QString Ylabel, double ymin, double ymax);
    bool isConvertingToTsl = false;
    QString labelYPos = QStringLiteral("0.8");
    double yAxis2CurveThreshold = 1e13;
    QColor referenceLineColorY2 = QColor(0, 170, 0);
    // Runs the program's own modal dialogs (the sheet chooser, the range
    // dialog); tests replace it to answer them without blocking.
    std::function<void(class QDialog*)> modalDialogRunner;

private:
    void runModalDialog(class QDialog* dialog);
    void readWorkbookCurveSheet(const QString& sheetName, const class XlsxCellTable& table, bool oneSheet);
    void readWorkbookLabelSheet(const class XlsxCellTable& table);
    void readWorkbookReferenceSheet(const class XlsxCellTable& table);
    void finishWorkbookOpen(const QString& titleText);
    bool showdoubleDialog_checkRange(class QDialog* dialog, class QDoubleSpinBox* minBox,
                                     class QDoubleSpinBox* maxBox);
    QString workbookAxisName(QCPGraph* line);
    bool writeReferenceLineWorkbook(const QString& fileName, const QList<QCPGraph*>& graphs);
    bool writeCurveWorkbook(const QString& fileName, const QList<QCPGraph*>& graphs);
    // Saves what one converted sheet brought and takes it off the chart.
    void convertedSheetSave(const QString& path, const QList<QCPGraph*>& graphs,
                            const QList<QCPAbstractItem*>& keptItems);

public slots:


    // ===== Curve operations and numerics (src/numerics) =====
    // Sampling helpers (src/numerics/workbench_sampling.cpp); the rules are CurveSampling's.
public:
    // y at x on the line through (x1, y1) and (x2, y2), in log10 of y when
    // the first value axis is logarithmic.
    double get_Interpolation_yPos(double x1, double y1, double x2, double y2, double x);
    // The lowest point with start <= key <= end; the curve's first point when
    // the range holds none.
    QCPGraphData getLowestPointBetween(QCPGraph* graph, double start, double end);
    int binarySearchNearest(QList<double> list, double key);
    bool checkNull(QCPGraph* graph);
    double positive(double x);
    double max(double a, double b);


    // ===== Edition switch, close question and shutdown (src/app/workbench_edition.cpp, src/app/workbench_shutdown.cpp) =====
public slots:
    // Embedding windows switch the close question off for their instances.
    void setCloseWindowWarningEnabled(bool enabled);

protected:
    void closeEvent(class QCloseEvent* event) override;

public:
    bool closeWindowWarningEnabled = true;

private:
    void runInternalEditionBlock();
    void runCustomerEditionBlock();
    // The sub-menu entries of split, merge, move mode and reference-line export.
    QList<QAction*> editionRemovableMenuEntries;

public slots:

    // ===== Keyboard shortcuts (src/interaction/workbench_shortcuts.cpp) =====
public:
    // The window's shortcut objects in their order of creation.
    QList<class QShortcut*> keyShortcuts;

public slots:

    // ===== Shortcut targets (least form) =====
    void toggleMarker();
    void show_AllCurve();
    void hide_AllCurve();
    void setLegendClickedCurveVisible();
    void setLegendClickedCurveHidden();
    void setCurveVisible();
    void setCurveHidden();
    void setElementCurveVisible();
    void setElementCurveHidden();
    void shift_LegendClickedGraph_Up();
    void shift_LegendClickedGraph_Down();
    void shift_LegendClickedGraph_BigUp();
    void shift_LegendClickedGraph_BigDown();
    void shift_LegendClickedGraph_Right();
    void shift_LegendClickedGraph_Left();
    void shift_LegendClickedGraph_BigRight();
    void shift_LegendClickedGraph_BigLeft();
    void selectLastGraphGroup();
    void extendCurve_byShortCutKey_E();
    void createArrow_byShortCutKey_A();
    void rewindArrow_byShortCutKey_R();
    void shiftRewindArrow_byShortCutKey_ShiftR();
    void createVertical_Line_byMousePos();
    void createHorizon_Line_byMousePos();
    void createHorizon_Line_Y2_byMousePos();
    void duplicateSplitLine();
    void on_actionClassify_triggered();
    void on_actionAuto_Grouping_triggered();
    void renew_ui_theme();
    void on_Key_Delete_pressed();
    void on_actionRemove_ALL_triggered();
    void on_actionRemove_ALL_CurveLabelReference_triggered();
    void deGroup();
    void can_be_shifted_on_X_ShortCut_Pressed();
    void can_be_shifted_on_Y_ShortCut_Pressed();
    void can_be_magnified_on_X_ShortCut_Pressed();
    void can_be_magnified_on_Y_ShortCut_Pressed();

    // ===== Signals of the main window =====
signals:
    void vorlixExecute_Done(int manipulate_id, int autoProcess_id, QString warningMessage);
    void vorlixBefore_Excute(int manipulate_id, int autoProcess_id, int undoStackPointer);
    void legendChangedSignal(QStringList candidateList);
    void peakAlign_undoStamp(int interest_peakID, int undoStamp);
    void peakSplit_undoStamp(double splitLine_pos, int undoStamp);
    void peakSplit_got_cutPointIndex(double splitLine_pos, int cutPoint_index);
    void renew_SplitLines();
    void renew_MagnifyValue(int, double);
    void record_AllCutPointIndex();
    void undoStack_full();
    void save_all_actions(QString path);
    void specialReworkWindowCreated(AnalyzeWindow*);
    void TOF_SIMS_FileOpened(QFileInfo, VorlixWorkbench*);
    void TOF_SIMS_PeakAssignmentOpened(QJsonArray assignmentJsonArray, VorlixWorkbench* initialVorlix);
    void arrowCreated_byKeyA();
    void arrowRewind_byKeyR();
    void arrowShiftRewind_byKeyShiftR();
    void openSaveWarningDialogStatus(QString);

public slots:

private:
    // --- Constructor steps, in their fixed order ---
    void initMemberDefaults();
    void setupForm();
    void acceptDrops();
    void initWindowTitle();
    void seedRandomGenerator();
    void configureChart();
    void createTracers();
    void styleParameterSliders();
    void connectChartSignalsFirst();
    void freeLegendPlacement();
    void connectChartSignalsSecond();
    void createShortcuts();
    void finishChartSetup();
    void applyStartModes();
    void clearUndoHistory();
    void connectMathAndLegendDefaults();
    void createHeapContainers();
    void initLockersAndGrid();
    void initThirdAxis();
    void createTipBoxes();
    void createWorkingSpace();
    void createServiceClients();
    void createDepthUnit();
    void createUnitDialogsAndAboutPage();
    void fillCurveColorLists();
    void placeLogo();
    void registerFonts();
    void prepareEditionBlock();
    void runEditionBlock();
    void createArrowPreview();
    void applyFonts();
    void readSettingsFile();
    void addToolBarEntries();
    void setStayOnBottom();
    void hideAddPointCheckBox();
    void createPreviewInputDialog();

    std::unique_ptr<Prompter> m_prompter;
};

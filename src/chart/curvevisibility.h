#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/usercharacter.h"

class CurveAttributeStore;
class CurveStore;
class CurveVisibilityHost;
class InteractionState;
class QAction;
class QCheckBox;
class QCPAbstractLegendItem;
class QCPGraph;
class QCPItemTracer;
class QLabel;
class QLineEdit;
class QPushButton;
class ReferenceLineSet;
class TessalinePlot;
class UndoService;

// The "Curve Information" panel of the form: one curve at a time.
struct CurveInfoPanel
{
    QLineEdit* name = nullptr;
    QLineEdit* count = nullptr;
    QLineEdit* minMax = nullptr;
    QLineEdit* maxX = nullptr;
    QLineEdit* minX = nullptr;
    // Y1, Y2 and the third value axis, largest value first.
    QLineEdit* values[3][2] = {};
    QLineEdit* description = nullptr;
    QLineEdit* average = nullptr;
    QLineEdit* fileName = nullptr;
    // "Y2" (or "Y2-Hidden") and "Y1" (or "Y1-Fixed").
    QLabel* y2Badge = nullptr;
    QLabel* y1Badge = nullptr;
};

// The controls of the form that a change of the selection reads and sets:
// the X and Y1 locks, the four move actions in the order of
// InteractionState::MoveAction, the split and merge buttons and "Locked".
struct SelectionControls
{
    QPushButton* xLock = nullptr;
    QPushButton* y1Lock = nullptr;
    QAction* moveActions[4] = {};
    QPushButton* curveMerge = nullptr;
    QPushButton* curveSplit = nullptr;
    QCheckBox* locked = nullptr;
};

// The window's members that the rest of the program reads by name: the
// legend-clicked curve; read and written where it is. A curve that leaves
// the chart reads as none, whatever took it off.
struct VisibilityMembers
{
    QPointer<QCPGraph>& legendClicked;
};

// Which curves are shown and which are selected: hiding and showing (a
// hidden curve keeps its data, name, legend entry, record and selection;
// only its visible flag and colours change), the mirror, the selected flags
// of curves and legend items kept in step with the legend-clicked curve and
// the groups (moving the interaction mode), keyboard selection, the legend's place, and the curve
// information panel that nearly every curve operation refreshes.
class CurveVisibility
{
public:
    CurveVisibility(TessalinePlot* plot, const SelectionControls& controls,
                    const CurveInfoPanel& panel, UserCharacter edition, CurveStore& curves,
                    CurveAttributeStore& attributes, ReferenceLineSet& lines,
                    InteractionState& interaction, const UndoService& undo,
                    VisibilityMembers members, std::unique_ptr<CurveVisibilityHost> host);
    ~CurveVisibility();
    CurveVisibility(const CurveVisibility&) = delete;
    CurveVisibility& operator=(const CurveVisibility&) = delete;

    // The legend-clicked curve as recorded; null once its curve is deleted.
    QCPGraph* legendClickedCurve() const;
    void setLegendClickedCurve(QCPGraph* curve);
    // A removal starts the axis lock afresh for the next single selection.
    void forgetLastSingleSelected() { m_lastSingleSelected.clear(); }

    // --- Undo notes and the legend-clicked run ---
    QString legendClickedNote(const QString& action) const;
    QString selectedCurvesNote(const QString& action) const;
    enum LegendClickedRun { AnyLegendClickedCurve = 0, SkipReferenceLine = 1, RenewCurveInfo = 2 };
    // The operation on the legend-clicked curve after its undo note, the
    // curve information when asked, then a chart redraw; nothing without a
    // legend-clicked curve (or for a reference line when they are skipped).
    void runOnLegendClickedCurve(const QString& action,
                                 const std::function<void(QCPGraph*)>& operation,
                                 int run = AnyLegendClickedCurve);

    // --- Visibility ---
    void setHiddenOperation(QCPGraph* curve);
    void setVisibleOperation(QCPGraph* curve);
    void showCurve(QCPGraph* curve);
    void setCurveVisible_forGraph(QCPGraph* graph);
    void setCurveVisible_forGraphName(const QString& graphName);
    void setCurveHidden_forGraph(QCPGraph* graph);
    void setCurveHidden_forGraphName(const QString& graphName);
    void setLegendClickedCurveVisible();
    void setLegendClickedCurveHidden();
    void setCurveVisible();
    void setCurveHidden();
    void showSelectedCurveVisible_hideOther();
    void setElementCurveVisible();
    void setElementCurveHidden();
    void show_AllCurve();
    void hide_AllCurve();
    void show_CurveSeries(const QString& curveName);
    void show_CurveSeries_only(const QString& curveName);
    void show_aBunchofCurves_only(const QList<QCPGraph*>& curves);
    void show_aBunchofCurves_only(const QStringList& curveNames);
    void show_OneCurve_only(const QString& curveName);
    void show_TwoCurves_only(const QString& curve1, const QString& curve2);
    QList<bool> getLegendCurveVisibleStatus_forShowHideWindow();
    QList<bool> getLegendCurveMirrorStatus_forMirrorWindow();
    void setCurveMirror_forGraph(QCPGraph* graph, double mirrorLine);
    void setCurveMirror_forGraphName(const QString& graphName);
    void setLegendClickedCurveMirror();
    void setSelectedCurveMirror();

    // --- Selection ---
    // The one way a curve's selected flag is set, with or without its legend item.
    void setGraphSelectedFlag(QCPGraph* graph, bool selected);
    void setLegendItemSelected(QCPGraph* graph, bool selected);
    void setGraphSelected_byLegendItemStatus();
    void select_Curve_And_Item(QCPGraph* graph, bool setSelect);
    void select_Curve_And_Item(int index, bool setSelect);
    void select_singleCurve_And_singleItem(QCPGraph* graph, bool setSelect);
    bool setCurveSelected(QCPGraph* curve, bool selected);
    void setGraphsSelected(const QList<QCPGraph*>& graphs, bool selected);
    bool setGraphSelected(const QString& curveName);
    QCPGraph* select_a_Curve_Contains(const QString& curveNameBase);
    void deSelect_all_Curve_Contains(const QString& curveNameBase);
    QCPGraph* getSelectedFirstCurve();
    bool isY2CurveInSelectedGroup();
    // What follows every change of the selection.
    void selectionChanged();
    // A click on a legend entry selects the entry's whole group.
    void legendSelectionChanged(QCPAbstractLegendItem* item);
    void groupSetSelected(QCPAbstractLegendItem* clickedItem, bool selected);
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

    // --- The legend's place inside the plot area ---
    // Sizes the legend to its entries after every layout of the chart.
    void fitLegendToEntries();
    void setLegendTopLeft(QPointF pos);
    void setLegendTopRight(QPointF pos);
    void resetLegendLocation();
    void resetLegendLocation_ifItDisappear();
    void grabLegend_backToCustomplot();
    void resetLegendLocation_toShowLegendBottom();
    // The legend's home corners, where the chart's first layout put it.
    QPointF legendDefaultTopLeft;
    QPointF legendDefaultBottomLeft;
    // The pen and legend text of hidden and of protected curves; the theme
    // pass sets them per theme.
    QColor hiddenCurveColor = QColor(208, 208, 225);
    QColor protectedCurveColor = QColor(130, 50, 50);

    // --- The curve information panel; without a curve it clears ---
    void getCurveInfo(QCPGraph* graph);
    void getCurveInfo(QCPItemTracer* mPointRed);
    void getCurveInfo();
    // The average between the two average-boundary lines, for the curve that
    // the panel names, or for the curve given.
    void displayCurveAverage();
    void displayCurveAverage(QCPGraph* curve);

private:
    void synchronizeShowHideWindow();
    void setElementCurvesShown(bool show);
    // Selects every curve of the series of a curve name; false, selecting
    // nothing, for a name without a series part.
    bool selectCurveSeries(const QString& curveName);
    QList<bool> legendCurveStatus(const std::function<bool(QCPGraph*)>& status);
    QString curveInfoNameText(QCPGraph* graph);
    void setCurveInfoBadges(QCPGraph* graph);

    TessalinePlot* m_plot;
    SelectionControls m_controls;
    CurveInfoPanel m_panel;
    UserCharacter m_edition;
    CurveStore& m_curves;
    CurveAttributeStore& m_attributes;
    ReferenceLineSet& m_lines;
    InteractionState& m_interaction;
    const UndoService& m_undo;
    VisibilityMembers m;
    std::unique_ptr<CurveVisibilityHost> m_host;
    // The only selected curve when the axis lock was last reset; compared,
    // never read, and null once deleted (a new curve may take its address).
    QPointer<QCPGraph> m_lastSingleSelected;
};

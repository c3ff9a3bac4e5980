/*
 * Gathers the pointers to the menu-side actions, menus and bars of a main window and declares
 * three protected steps that take that window. Each pointer starts as null and the class declares
 * no constructor or destructor, so creating an object builds no widget and destroying it deletes
 * none. The pointers are public while the steps are protected: outside code can use a member, but
 * only a derived class can run the steps. Code that reads a member before it has been assigned
 * gets null, so the steps belong ahead of other use.
 */
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

namespace Ui {

// The half of the main window's form that the user reaches through menus:
// every action, the menu bar with its menus and sub-menus, the two tool bars
// and the status bar. Members are named by their object names.
class VorlixWorkbenchMenus
{
public:
    // One QAction can sit in several menus and tool bars at once, and its text, enabled and
    // checked state are shared by all of them. A change made through one of these pointers
    // therefore shows wherever that action has been added.
    QAction* actionOpen = nullptr;
    QAction* actionSkip_Loading_RangeLabel = nullptr;
    QAction* actionDon_t_Load_ExcelLabel = nullptr;
    QAction* actionSave = nullptr;
    QAction* actionSave_selected = nullptr;
    QAction* actionSave_Showed = nullptr;
    QAction* actionSave_All_tslx = nullptr;
    QAction* actionSave_Selected_tslx = nullptr;
    // Ends in tsl, while the two members before it end in tslx. Object names are plain strings
    // that the compiler does not check, so a lookup by name has to use this exact spelling.
    QAction* actionSave_Showed_tsl = nullptr;
    QAction* actionClose = nullptr;
    QAction* actionAlways_Ask = nullptr;
    QAction* actionDo_Not_Load_Label = nullptr;
    QAction* actionUpper_0_75 = nullptr;
    QAction* actionMedium_0_5 = nullptr;
    QAction* actionLow_0_25 = nullptr;
    QAction* actionNormal = nullptr;
    // The spelling Negtive comes back in actionAnti_Negtive_mode, so a search for the usual
    // spelling finds neither.
    QAction* actionNegtive = nullptr;
    QAction* actionFour_Yuan = nullptr;
    QAction* actionTOF_SIMS = nullptr;
    QAction* actionData_to_Excel = nullptr;
    QAction* actionData_to_Json = nullptr;
    QAction* actionTo_Png = nullptr;
    QAction* actionTo_TSL = nullptr;
    // The first vertical axis is plain Y in this group and in the label and tick groups, but Y1 in
    // the unit group below.
    QAction* actionX_axis_log_mode = nullptr;
    QAction* actionY_axis_log_mode = nullptr;
    QAction* actionY2_axis_log_mode = nullptr;
    QAction* actionY3_axis_log_mode = nullptr;
    QAction* actionAnti_Negtive_mode = nullptr;
    QAction* actionLegend = nullptr;
    QAction* actionAuto_Range = nullptr;
    // The X axis has three unit actions and, unlike the three vertical axes, no None entry.
    QAction* actionX_Unit_Angstrom = nullptr;
    QAction* actionX_Unit_Nanometer = nullptr;
    QAction* actionX_Unit_Micron = nullptr;
    // The unit sets differ by axis: seven actions for Y1, six for Y2 and eight for Y3. Code that
    // handles the axes alike must allow for an axis without a given unit.
    QAction* actionY1_Unit_Intensity_a_u = nullptr;
    QAction* actionY1_Unit_Intensity_c_s = nullptr;
    QAction* actionY1_Unit_Fr_atom = nullptr;
    QAction* actionY1_Unit_Concentration_atoms_cm3 = nullptr;
    QAction* actionY1_Unit_Concentration_atom = nullptr;
    QAction* actionY1_Carrier_density_atoms_cm3 = nullptr;
    QAction* actionY1_Unit_None = nullptr;
    // Compared with Y1, this set has no atoms_cm3 concentration and no carrier density, but adds a
    // resistance.
    QAction* actionY2_Unit_Intensity_a_u = nullptr;
    QAction* actionY2_Unit_Intensity_c_s = nullptr;
    QAction* actionY2_Unit_Fr_atom = nullptr;
    QAction* actionY2_Unit_Concentration_atom = nullptr;
    QAction* actionY2_Resistance_ohm = nullptr;
    QAction* actionY2_Unit_None = nullptr;
    // Holds a counterpart for each Y1 and Y2 unit, in a different order. The names cannot be
    // derived by swapping the axis prefix: actionY1_Unit_Fr_atom pairs with
    // actionY3_Unit_Fr_atom_fr, and actionY2_Resistance_ohm with actionY3_Unit_Resistance_ohm.
    QAction* actionY3_Unit_Intensity_a_u = nullptr;
    QAction* actionY3_Unit_Intensity_c_s = nullptr;
    QAction* actionY3_Unit_Concentration_atoms_cm3 = nullptr;
    QAction* actionY3_Unit_Concentration_atom = nullptr;
    QAction* actionY3_Unit_Carrier_density_atoms_cm3 = nullptr;
    QAction* actionY3_Unit_Fr_atom_fr = nullptr;
    QAction* actionY3_Unit_Resistance_ohm = nullptr;
    QAction* actionY3_Unit_None = nullptr;
    QAction* actionAxisSize_Small = nullptr;
    QAction* actionAxisSize_Big = nullptr;
    // Starts four groups of the same shape, for axis labels, tick labels, ticks and sub-ticks.
    // Each has one action for X, Y, Y2 and Y3 and one for all, so a further axis would need a new
    // member in each group.
    QAction* actionX_Axis_Label = nullptr;
    QAction* actionY_Axis_Label = nullptr;
    QAction* actionY2_Axis_Label = nullptr;
    QAction* actionY3_Axis_Label = nullptr;
    QAction* actionAll_Axis_Label = nullptr;
    QAction* actionX_Tick_Label = nullptr;
    QAction* actionY_Tick_Label = nullptr;
    QAction* actionY2_Tick_Label = nullptr;
    QAction* actionY3_Tick_Label = nullptr;
    QAction* actionAll_Tick_Label = nullptr;
    QAction* actionX_Axis_Ticks = nullptr;
    QAction* actionY_Axis_Ticks = nullptr;
    QAction* actionY2_Axis_Ticks = nullptr;
    QAction* actionY3_Axis_Ticks = nullptr;
    QAction* actionAll_Axis_Ticks = nullptr;
    QAction* actionX_Axis_SubTicks = nullptr;
    QAction* actionY_Axis_SubTicks = nullptr;
    QAction* actionY2_Axis_SubTicks = nullptr;
    QAction* actionY3_Axis_SubTicks = nullptr;
    // Breaks the pattern of its group: the other four names contain Axis_SubTicks, this one does
    // not.
    QAction* actionAll_SubTicks = nullptr;
    QAction* actionSplit_selected = nullptr;
    QAction* actionMerge_selected_2 = nullptr;
    QAction* actionMerge_ALL_2 = nullptr;
    QAction* actionDiscard_Overlapped = nullptr;
    QAction* actionRemove_selected = nullptr;
    QAction* actionRemove_ALL = nullptr;
    // Four separate actions pair shifting or magnifying with X or Y; Y2 and Y3 have no action of
    // their own here.
    QAction* actionCan_be_shifted_on_X = nullptr;
    QAction* actionCan_be_shifted_on_Y = nullptr;
    QAction* actionCan_be_magnified_on_X = nullptr;
    QAction* actionCan_be_magnified_on_Y = nullptr;
    QAction* actionClassify = nullptr;
    QAction* actionAuto_Grouping = nullptr;
    QAction* actionVertical_Line = nullptr;
    QAction* actionHorizon_Line = nullptr;
    QAction* actionHorizon_Line_Y2 = nullptr;
    QAction* actionRemoveSelectedReferenceLine = nullptr;
    QAction* actionRemoveAllReferenceLine = nullptr;
    QAction* actionReferenceLineExport = nullptr;
    QAction* actionReferenceLineExportExcel = nullptr;
    QAction* actionFullScreen = nullptr;
    QAction* actionControlPanel = nullptr;
    QAction* actionDarkTheme = nullptr;
    QAction* actionAuto_Process_Helper_2 = nullptr;
    QAction* actionUpload_Data = nullptr;
    QAction* actionOffset_Manager = nullptr;
    QAction* actionCurve_Info_Label = nullptr;
    QAction* actionDose_Analysis_2 = nullptr;
    QAction* actionQuantitative_Analysis = nullptr;
    QAction* actionFour_Yuan_Analysis = nullptr;
    QAction* actionPcor_Vcsel_Analysis = nullptr;
    QAction* actionTOF_SIMS_AnalysisWindow = nullptr;
    QAction* actionVcsel_Al_Concentration = nullptr;
    QAction* actionVcsel_Al_Depth = nullptr;
    QAction* actionRSF_Quantification = nullptr;
    QAction* actionElement_Conc_xAxis = nullptr;
    QAction* actionElement_Conc_yAxis = nullptr;
    QAction* actionThickness_Marker = nullptr;
    QAction* actionSlope_Marker = nullptr;
    QAction* actionJunction_Depth = nullptr;
    QAction* actionEditable_Text = nullptr;
    QAction* actionFile_Element_List = nullptr;
    QAction* actionMirror_Element_List = nullptr;
    QAction* actionAP_Checker_Show_Hide = nullptr;
    QAction* actionRemoveSelectedLabel = nullptr;
    QAction* actionRemoveAllLabel = nullptr;
    QAction* actionExportLabel = nullptr;
    QAction* actionAlignUpSelectedLabel = nullptr;
    QAction* actionAlignDownSelectedLabel = nullptr;
    QAction* actionAlignLeftSelectedLabel = nullptr;
    QAction* actionAlignRightSelectedLabel = nullptr;
    QAction* actionAlignYPosSelectedLabel = nullptr;
    QAction* actionAbout = nullptr;
    QAction* actionEnglishManual = nullptr;
    QAction* actionChineseManual_Simplified = nullptr;
    QAction* actionChineseManual_Traditional = nullptr;
    QAction* actionSetting = nullptr;

    // Has the same name as QMainWindow::menuBar(), as statusBar below has with
    // QMainWindow::statusBar(). A class that inherited both this one and QMainWindow would find
    // the bare names ambiguous, whereas holding this form as a member avoids the clash.
    QMenuBar* menuBar = nullptr;
    QMenu* menuFile = nullptr;
    QMenu* menuLoad_Label_Option = nullptr;
    QMenu* menuExport = nullptr;
    QMenu* menuBatch = nullptr;
    QMenu* menuYes = nullptr;
    QMenu* menuAxis = nullptr;
    QMenu* menuX_Axis_Unit = nullptr;
    QMenu* menuY1_Axis_Unit = nullptr;
    QMenu* menuY2_Axis_Unit = nullptr;
    QMenu* menuY3_Axis_Unit = nullptr;
    QMenu* menuAxis_Size = nullptr;
    QMenu* menuAxis_Label = nullptr;
    QMenu* menuTick_Label = nullptr;
    QMenu* menuTicks = nullptr;
    QMenu* menuSub_Ticks = nullptr;
    QMenu* menuCurve = nullptr;
    QMenu* menuSplit = nullptr;
    QMenu* menuMerge_2 = nullptr;
    QMenu* menuRemove = nullptr;
    QMenu* menuMoveMode = nullptr;
    QMenu* menuAuto_Set = nullptr;
    QMenu* menuReferenceLine = nullptr;
    QMenu* menuAdd = nullptr;
    // The suffix keeps this member apart from menuRemove, as it does for menuExport_2 and
    // menuExport. The two of each pair are different menus, so check which one is meant before
    // adding an action.
    QMenu* menuRemove_2 = nullptr;
    QMenu* menuExport_2 = nullptr;
    QMenu* menuWindow = nullptr;
    QMenu* menuTool = nullptr;
    QMenu* menuLabels = nullptr;
    QMenu* menuAlign = nullptr;
    QMenu* menuHelp = nullptr;
    QMenu* menuUser_Manual = nullptr;
    QToolBar* mainToolBar = nullptr;
    QStatusBar* statusBar = nullptr;
    // The mouse position, at the right of the status bar: a message there
    // (why a drag does nothing) stays readable while the mouse moves on.
    QLabel* label_mousePosition = nullptr;
    QToolBar* toolBar = nullptr;

protected:
    // The three steps return nothing and are not virtual. A derived class calls them by name, and
    // a same-named function there would hide the one here, not override it.
    void setupActions(QMainWindow* window);
    void setupMenus(QMainWindow* window);
    void retranslateMenus(QMainWindow* window);
};

} // namespace Ui

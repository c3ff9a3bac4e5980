/*
 * Turns three constant tables into the main window's actions, menus and menu entries, and adds its
 * two tool bars and status bar. The tables hold pointers to members, so the loops reach the
 * matching action or menu of whichever form object they run on. setupActions has to run first, as
 * setupMenus reads the action pointers it stored; setupMenus creates the menus and only then fills
 * them. retranslateMenus comes last, because until then actions and menus carry no text. A new
 * action needs a member, a row in actionRows and a row in entryRows.
 */
#include "app/ui_vorlixworkbench_menus.h"

#include <QCoreApplication>

namespace Ui {

namespace {
using M = VorlixWorkbenchMenus;

// Three states in one value, since not being checkable differs from being checkable and off: Open
// is a plain command, Dark Theme starts as an unticked switch and Legend as a ticked one.
enum Check { NotCheckable, Unchecked, Checked };

// One action of the form. The row is plain data, used in two passes: setupActions creates the
// QAction from member, name and check, and retranslateMenus later applies text through the same
// member.
struct ActionRow
{
    // Says which pointer of the form to fill; it is bound to an object only by this->*row.member,
    // which lets one constant table serve any form object. Two rows with the same member would
    // leave it pointing at the later action, while the earlier one stayed owned by the window but
    // out of reach of the entry rows.
    QAction* M::*member;
    // Spelled like the member in every row. The compiler does not compare the two, so a rename has
    // to change both. It must stay plain ASCII or Latin-1, because setupActions reads it as
    // Latin-1.
    const char* name;
    // Source text for the translation lookup, and what is shown when no translation is found. It
    // is read as UTF-8, unlike the name. That matters for the unit "Å", which takes two bytes in
    // UTF-8 and would appear as two characters if read as Latin-1.
    const char* text;
    // The state right after set-up only. Later changes live in the QAction and are not written
    // back to the table.
    Check check;
};

// Every action of the form, with its text and check state after set-up.
const ActionRow actionRows[] = {
    {&M::actionOpen, "actionOpen", "Open", NotCheckable},
    {&M::actionSkip_Loading_RangeLabel, "actionSkip_Loading_RangeLabel", "Load Unit", Checked},
    {&M::actionDon_t_Load_ExcelLabel, "actionDon_t_Load_ExcelLabel", "Don't Load Label", Checked},
    {&M::actionSave, "actionSave", "Save All", NotCheckable},
    {&M::actionSave_selected, "actionSave_selected", "Save Selected", NotCheckable},
    {&M::actionSave_Showed, "actionSave_Showed", "Save Showed Only", NotCheckable},
    {&M::actionSave_All_tslx, "actionSave_All_tslx", "Save All(.tsl)", NotCheckable},
    {&M::actionSave_Selected_tslx, "actionSave_Selected_tslx", "Save Selected(.tsl)", NotCheckable},
    {&M::actionSave_Showed_tsl, "actionSave_Showed_tsl", "Save Showed Only", NotCheckable},
    {&M::actionClose, "actionClose", "Close", NotCheckable},
    {&M::actionAlways_Ask, "actionAlways_Ask", "Always Ask", Unchecked},
    {&M::actionDo_Not_Load_Label, "actionDo_Not_Load_Label", "Do Not Load", Unchecked},
    {&M::actionUpper_0_75, "actionUpper_0_75", "upper 0.75", Unchecked},
    {&M::actionMedium_0_5, "actionMedium_0_5", "medium 0.5", Unchecked},
    {&M::actionLow_0_25, "actionLow_0_25", "low 0.25", Unchecked},
    {&M::actionNormal, "actionNormal", "Normal", NotCheckable},
    {&M::actionNegtive, "actionNegtive", "Negtive", NotCheckable},
    {&M::actionFour_Yuan, "actionFour_Yuan", "Four Yuan", NotCheckable},
    {&M::actionTOF_SIMS, "actionTOF_SIMS", "TOF-SIMS", NotCheckable},
    {&M::actionData_to_Excel, "actionData_to_Excel", "to Excel", NotCheckable},
    {&M::actionData_to_Json, "actionData_to_Json", "to Json", NotCheckable},
    {&M::actionTo_Png, "actionTo_Png", "to Png", NotCheckable},
    {&M::actionTo_TSL, "actionTo_TSL", "To .tsl", NotCheckable},
    {&M::actionX_axis_log_mode, "actionX_axis_log_mode", "X Axis in Log Mode", Unchecked},
    {&M::actionY_axis_log_mode, "actionY_axis_log_mode", "Y Axis in Log Mode", Unchecked},
    {&M::actionY2_axis_log_mode, "actionY2_axis_log_mode", "Y2 Axis in Log Mode", Unchecked},
    {&M::actionY3_axis_log_mode, "actionY3_axis_log_mode", "Y3 Axis in Log Mode", Unchecked},
    {&M::actionAnti_Negtive_mode, "actionAnti_Negtive_mode", "Anti-Negtive Mode", Unchecked},
    {&M::actionLegend, "actionLegend", "Legend", Checked},
    {&M::actionAuto_Range, "actionAuto_Range", "Auto Range (F5)", NotCheckable},
    {&M::actionX_Unit_Angstrom, "actionX_Unit_Angstrom", "Å", NotCheckable},
    {&M::actionX_Unit_Nanometer, "actionX_Unit_Nanometer", "nm", NotCheckable},
    {&M::actionX_Unit_Micron, "actionX_Unit_Micron", "um", NotCheckable},
    {&M::actionY1_Unit_Intensity_a_u, "actionY1_Unit_Intensity_a_u", "Intensity(a.u.)",
     NotCheckable},
    {&M::actionY1_Unit_Intensity_c_s, "actionY1_Unit_Intensity_c_s", "Intensity(c/s)",
     NotCheckable},
    {&M::actionY1_Unit_Fr_atom, "actionY1_Unit_Fr_atom", "fr(atom fr)", NotCheckable},
    {&M::actionY1_Unit_Concentration_atoms_cm3, "actionY1_Unit_Concentration_atoms_cm3",
     "Concentration(atoms/cm3)", NotCheckable},
    {&M::actionY1_Unit_Concentration_atom, "actionY1_Unit_Concentration_atom",
     "Concentration(atom%)", NotCheckable},
    {&M::actionY1_Carrier_density_atoms_cm3, "actionY1_Carrier_density_atoms_cm3",
     "Carrier density(atoms/cm3)", NotCheckable},
    {&M::actionY1_Unit_None, "actionY1_Unit_None", "None", NotCheckable},
    {&M::actionY2_Unit_Intensity_a_u, "actionY2_Unit_Intensity_a_u", "Intensity(a.u.)",
     NotCheckable},
    {&M::actionY2_Unit_Intensity_c_s, "actionY2_Unit_Intensity_c_s", "Intensity(c/s)",
     NotCheckable},
    {&M::actionY2_Unit_Fr_atom, "actionY2_Unit_Fr_atom", "fr(atom fr)", NotCheckable},
    {&M::actionY2_Unit_Concentration_atom, "actionY2_Unit_Concentration_atom",
     "Concentration(atom%)", NotCheckable},
    {&M::actionY2_Resistance_ohm, "actionY2_Resistance_ohm", "Resistance(ohm)", NotCheckable},
    {&M::actionY2_Unit_None, "actionY2_Unit_None", "None", NotCheckable},
    {&M::actionY3_Unit_Intensity_a_u, "actionY3_Unit_Intensity_a_u", "Intensity(a.u.)",
     NotCheckable},
    {&M::actionY3_Unit_Intensity_c_s, "actionY3_Unit_Intensity_c_s", "Intensity(c/s)",
     NotCheckable},
    {&M::actionY3_Unit_Concentration_atoms_cm3, "actionY3_Unit_Concentration_atoms_cm3",
     "Concentration(atoms/cm3)", NotCheckable},
    {&M::actionY3_Unit_Concentration_atom, "actionY3_Unit_Concentration_atom",
     "Concentration(atom%)", NotCheckable},
    {&M::actionY3_Unit_Carrier_density_atoms_cm3, "actionY3_Unit_Carrier_density_atoms_cm3",
     "Carrier density(atoms/cm3)", NotCheckable},
    {&M::actionY3_Unit_Fr_atom_fr, "actionY3_Unit_Fr_atom_fr", "fr(atom fr)", NotCheckable},
    {&M::actionY3_Unit_Resistance_ohm, "actionY3_Unit_Resistance_ohm", "Resistance(ohm)",
     NotCheckable},
    {&M::actionY3_Unit_None, "actionY3_Unit_None", "None", NotCheckable},
    {&M::actionAxisSize_Small, "actionAxisSize_Small", "small", NotCheckable},
    {&M::actionAxisSize_Big, "actionAxisSize_Big", "big", NotCheckable},
    {&M::actionX_Axis_Label, "actionX_Axis_Label", "X Axis", Checked},
    {&M::actionY_Axis_Label, "actionY_Axis_Label", "Y Axis", Checked},
    {&M::actionY2_Axis_Label, "actionY2_Axis_Label", "Y2 Axis", Checked},
    {&M::actionY3_Axis_Label, "actionY3_Axis_Label", "Y3 Axis", Checked},
    {&M::actionAll_Axis_Label, "actionAll_Axis_Label", "All", Checked},
    {&M::actionX_Tick_Label, "actionX_Tick_Label", "X Axis", Checked},
    {&M::actionY_Tick_Label, "actionY_Tick_Label", "Y Axis", Checked},
    {&M::actionY2_Tick_Label, "actionY2_Tick_Label", "Y2 Axis", Checked},
    {&M::actionY3_Tick_Label, "actionY3_Tick_Label", "Y3 Axis", Checked},
    {&M::actionAll_Tick_Label, "actionAll_Tick_Label", "All", Checked},
    {&M::actionX_Axis_Ticks, "actionX_Axis_Ticks", "X Axis", Checked},
    {&M::actionY_Axis_Ticks, "actionY_Axis_Ticks", "Y Axis", Checked},
    {&M::actionY2_Axis_Ticks, "actionY2_Axis_Ticks", "Y2 Axis", Checked},
    {&M::actionY3_Axis_Ticks, "actionY3_Axis_Ticks", "Y3 Axis", Checked},
    {&M::actionAll_Axis_Ticks, "actionAll_Axis_Ticks", "All", Checked},
    {&M::actionX_Axis_SubTicks, "actionX_Axis_SubTicks", "X Axis", Checked},
    {&M::actionY_Axis_SubTicks, "actionY_Axis_SubTicks", "Y Axis", Checked},
    {&M::actionY2_Axis_SubTicks, "actionY2_Axis_SubTicks", "Y2 Axis", Checked},
    {&M::actionY3_Axis_SubTicks, "actionY3_Axis_SubTicks", "Y3 Axis", Checked},
    {&M::actionAll_SubTicks, "actionAll_SubTicks", "All", Checked},
    {&M::actionSplit_selected, "actionSplit_selected", "Selected", NotCheckable},
    {&M::actionMerge_selected_2, "actionMerge_selected_2", "Selected", NotCheckable},
    {&M::actionMerge_ALL_2, "actionMerge_ALL_2", "ALL", NotCheckable},
    {&M::actionDiscard_Overlapped, "actionDiscard_Overlapped", "Discard Overlapped", Unchecked},
    {&M::actionRemove_selected, "actionRemove_selected", "Selected", NotCheckable},
    {&M::actionRemove_ALL, "actionRemove_ALL", "All", NotCheckable},
    {&M::actionCan_be_shifted_on_X, "actionCan_be_shifted_on_X", "Shift on X", Unchecked},
    {&M::actionCan_be_shifted_on_Y, "actionCan_be_shifted_on_Y", "Shift on Y", Unchecked},
    {&M::actionCan_be_magnified_on_X, "actionCan_be_magnified_on_X", "Magify on X", Unchecked},
    {&M::actionCan_be_magnified_on_Y, "actionCan_be_magnified_on_Y", "Magify on Y", Unchecked},
    {&M::actionClassify, "actionClassify", "Y1, Y2", NotCheckable},
    {&M::actionAuto_Grouping, "actionAuto_Grouping", "Grouping", NotCheckable},
    {&M::actionVertical_Line, "actionVertical_Line", "Vertical Line", NotCheckable},
    {&M::actionHorizon_Line, "actionHorizon_Line", "Horizon Line", NotCheckable},
    {&M::actionHorizon_Line_Y2, "actionHorizon_Line_Y2", "Horizon Line Y2", NotCheckable},
    {&M::actionRemoveSelectedReferenceLine, "actionRemoveSelectedReferenceLine", "Selected",
     NotCheckable},
    {&M::actionRemoveAllReferenceLine, "actionRemoveAllReferenceLine", "All", NotCheckable},
    {&M::actionReferenceLineExport, "actionReferenceLineExport", "to Json", NotCheckable},
    {&M::actionReferenceLineExportExcel, "actionReferenceLineExportExcel", "to Excel",
     NotCheckable},
    {&M::actionFullScreen, "actionFullScreen", "FullScreen", Unchecked},
    {&M::actionControlPanel, "actionControlPanel", "Hide ControlPanel", Unchecked},
    {&M::actionDarkTheme, "actionDarkTheme", "Dark Theme", Unchecked},
    {&M::actionAuto_Process_Helper_2, "actionAuto_Process_Helper_2", "Auto-Process Helper",
     NotCheckable},
    {&M::actionUpload_Data, "actionUpload_Data", "Upload Data", NotCheckable},
    {&M::actionOffset_Manager, "actionOffset_Manager", "Offset Manager", NotCheckable},
    {&M::actionCurve_Info_Label, "actionCurve_Info_Label", "Data Analysis", NotCheckable},
    {&M::actionDose_Analysis_2, "actionDose_Analysis_2", "Dose Analysis", NotCheckable},
    {&M::actionQuantitative_Analysis, "actionQuantitative_Analysis", "Quantitative Analysis",
     NotCheckable},
    {&M::actionFour_Yuan_Analysis, "actionFour_Yuan_Analysis", "Four Yuan Depth Calibration",
     NotCheckable},
    {&M::actionPcor_Vcsel_Analysis, "actionPcor_Vcsel_Analysis", "Pcor Vcsel Analysis",
     NotCheckable},
    {&M::actionTOF_SIMS_AnalysisWindow, "actionTOF_SIMS_AnalysisWindow", "TOF SIMS Analysis",
     NotCheckable},
    {&M::actionVcsel_Al_Concentration, "actionVcsel_Al_Concentration", "Vcsel Al Concentration",
     NotCheckable},
    {&M::actionVcsel_Al_Depth, "actionVcsel_Al_Depth", "Vcsel Al Depth", NotCheckable},
    {&M::actionRSF_Quantification, "actionRSF_Quantification", "RSF Quantification", NotCheckable},
    {&M::actionElement_Conc_xAxis, "actionElement_Conc_xAxis", "Element Conc xAxis", NotCheckable},
    {&M::actionElement_Conc_yAxis, "actionElement_Conc_yAxis", "Element Conc yAxis", NotCheckable},
    {&M::actionThickness_Marker, "actionThickness_Marker", "Thickness Marker", NotCheckable},
    {&M::actionSlope_Marker, "actionSlope_Marker", "Decay Length", NotCheckable},
    {&M::actionJunction_Depth, "actionJunction_Depth", "Junction Depth", NotCheckable},
    {&M::actionEditable_Text, "actionEditable_Text", "Editable Text", NotCheckable},
    {&M::actionFile_Element_List, "actionFile_Element_List", "File Element List", NotCheckable},
    {&M::actionMirror_Element_List, "actionMirror_Element_List", "Mirror Element List",
     NotCheckable},
    {&M::actionAP_Checker_Show_Hide, "actionAP_Checker_Show_Hide", "Show AP Checker", Unchecked},
    {&M::actionRemoveSelectedLabel, "actionRemoveSelectedLabel", "Remove Selected", NotCheckable},
    {&M::actionRemoveAllLabel, "actionRemoveAllLabel", "Remove All", NotCheckable},
    {&M::actionExportLabel, "actionExportLabel", "Export", NotCheckable},
    {&M::actionAlignUpSelectedLabel, "actionAlignUpSelectedLabel", "Up", NotCheckable},
    {&M::actionAlignDownSelectedLabel, "actionAlignDownSelectedLabel", "Down", NotCheckable},
    {&M::actionAlignLeftSelectedLabel, "actionAlignLeftSelectedLabel", "Left", NotCheckable},
    {&M::actionAlignRightSelectedLabel, "actionAlignRightSelectedLabel", "Right", NotCheckable},
    {&M::actionAlignYPosSelectedLabel, "actionAlignYPosSelectedLabel", "YPos", NotCheckable},
    {&M::actionAbout, "actionAbout", "About...", NotCheckable},
    {&M::actionEnglishManual, "actionEnglishManual", "English", NotCheckable},
    {&M::actionChineseManual_Simplified, "actionChineseManual_Simplified", "Chinese", NotCheckable},
    {&M::actionChineseManual_Traditional, "actionChineseManual_Traditional", "Chinese(Traditional)",
     NotCheckable},
    {&M::actionSetting, "actionSetting", "Setting", NotCheckable},
};

// One menu of the form. The row creates the menu and settles who owns it, but shows it nowhere:
// that takes a SubMenu row in entryRows. A parent has to stand above its children, because
// setupMenus reads the parent's pointer while it creates the child. menuTool, menuLabels and
// menuAlign form such a chain, each the parent of the next.
struct MenuRow
{
    // Filled as soon as the menu exists, so that later rows can name it as their parent and entry
    // rows can name it as a container.
    QMenu* M::*member;
    const char* name;
    // Translation source like an action's text. It ends up as the label of the entry that opens
    // the menu.
    const char* title;
    // The QObject parent, which deletes the menu together with itself. It is stated separately
    // from the container in entryRows, so moving a sub-menu means changing both rows if ownership
    // and display are to stay in step.
    QMenu* M::*parent; // null: the menu bar
};

// Top-level menus in menu-bar order, each followed by its sub-menus.
const MenuRow menuRows[] = {
    {&M::menuFile, "menuFile", "File", nullptr},
    {&M::menuLoad_Label_Option, "menuLoad_Label_Option", "Load Label Option", &M::menuFile},
    {&M::menuExport, "menuExport", "Export", &M::menuFile},
    {&M::menuBatch, "menuBatch", "Batch", &M::menuFile},
    {&M::menuYes, "menuYes", "Yes", &M::menuLoad_Label_Option},
    {&M::menuAxis, "menuAxis", "Axis", nullptr},
    {&M::menuX_Axis_Unit, "menuX_Axis_Unit", "X   Axis Unit", &M::menuAxis},
    {&M::menuY1_Axis_Unit, "menuY1_Axis_Unit", "Y1 Axis Unit", &M::menuAxis},
    {&M::menuY2_Axis_Unit, "menuY2_Axis_Unit", "Y2 Axis Unit", &M::menuAxis},
    {&M::menuY3_Axis_Unit, "menuY3_Axis_Unit", "Y3 Axis Unit", &M::menuAxis},
    {&M::menuAxis_Size, "menuAxis_Size", "Axis Size", &M::menuAxis},
    {&M::menuAxis_Label, "menuAxis_Label", "Axis Label", &M::menuAxis},
    {&M::menuTick_Label, "menuTick_Label", "Tick Label", &M::menuAxis},
    {&M::menuTicks, "menuTicks", "Ticks", &M::menuAxis},
    {&M::menuSub_Ticks, "menuSub_Ticks", "Sub Ticks", &M::menuAxis},
    {&M::menuCurve, "menuCurve", "Curve", nullptr},
    {&M::menuSplit, "menuSplit", "Split", &M::menuCurve},
    {&M::menuMerge_2, "menuMerge_2", "Merge", &M::menuCurve},
    {&M::menuRemove, "menuRemove", "Remove", &M::menuCurve},
    {&M::menuMoveMode, "menuMoveMode", "Move Mode", &M::menuCurve},
    {&M::menuAuto_Set, "menuAuto_Set", "Auto Set", &M::menuCurve},
    {&M::menuReferenceLine, "menuReferenceLine", "ReferenceLine", nullptr},
    {&M::menuAdd, "menuAdd", "Add", &M::menuReferenceLine},
    {&M::menuRemove_2, "menuRemove_2", "Remove", &M::menuReferenceLine},
    {&M::menuExport_2, "menuExport_2", "Export", &M::menuReferenceLine},
    {&M::menuWindow, "menuWindow", "Window", nullptr},
    {&M::menuTool, "menuTool", "Tool", nullptr},
    {&M::menuLabels, "menuLabels", "Labels", &M::menuTool},
    {&M::menuAlign, "menuAlign", "Align", &M::menuLabels},
    {&M::menuHelp, "menuHelp", "Help", nullptr},
    {&M::menuUser_Manual, "menuUser_Manual", "User Manual", &M::menuHelp},
};

// Decides what an entry row adds and therefore which of its pointers is read: Action reads action,
// SubMenu reads menu, and Separator reads neither.
enum Kind { Action, SubMenu, Separator };

// One entry in the menu bar or in a menu. Entries are appended in table order, so a position
// follows from the order among rows with the same container; rows of other containers in between
// have no effect. Load Label Option, for example, gets Always Ask, then the Yes sub-menu, then Do
// Not Load.
struct EntryRow
{
    Kind kind;
    // Null is used here only by the SubMenu rows that put the top-level menus in the bar. A
    // Separator row has to name a menu, because setupMenus casts its container to QMenu.
    QMenu* M::*container; // null: the menu bar
    // Set in Action rows and null in the others. The action needs a row in actionRows as well, or
    // the member read through this pointer was never filled.
    QAction* M::*action;
    // Set in SubMenu rows and null in the others. What the sub-menu itself contains is listed in
    // further rows that name it as their container.
    QMenu* M::*menu;
};

// The entries of the menu bar and of every menu, top to bottom.
const EntryRow entryRows[] = {
    {SubMenu, nullptr, nullptr, &M::menuFile},
    {Action, &M::menuFile, &M::actionOpen, nullptr},
    {Action, &M::menuFile, &M::actionSkip_Loading_RangeLabel, nullptr},
    {Action, &M::menuFile, &M::actionDon_t_Load_ExcelLabel, nullptr},
    {SubMenu, &M::menuFile, nullptr, &M::menuLoad_Label_Option},
    {Separator, &M::menuFile, nullptr, nullptr},
    {Action, &M::menuFile, &M::actionSave, nullptr},
    {Action, &M::menuFile, &M::actionSave_selected, nullptr},
    {Action, &M::menuFile, &M::actionSave_Showed, nullptr},
    {Separator, &M::menuFile, nullptr, nullptr},
    {Action, &M::menuFile, &M::actionSave_All_tslx, nullptr},
    {Action, &M::menuFile, &M::actionSave_Selected_tslx, nullptr},
    {Action, &M::menuFile, &M::actionSave_Showed_tsl, nullptr},
    {Separator, &M::menuFile, nullptr, nullptr},
    {SubMenu, &M::menuFile, nullptr, &M::menuExport},
    {Separator, &M::menuFile, nullptr, nullptr},
    {SubMenu, &M::menuFile, nullptr, &M::menuBatch},
    {Separator, &M::menuFile, nullptr, nullptr},
    {Action, &M::menuFile, &M::actionClose, nullptr},
    {Action, &M::menuLoad_Label_Option, &M::actionAlways_Ask, nullptr},
    {SubMenu, &M::menuLoad_Label_Option, nullptr, &M::menuYes},
    {Action, &M::menuLoad_Label_Option, &M::actionDo_Not_Load_Label, nullptr},
    {Action, &M::menuYes, &M::actionUpper_0_75, nullptr},
    {Action, &M::menuYes, &M::actionMedium_0_5, nullptr},
    {Action, &M::menuYes, &M::actionLow_0_25, nullptr},
    {Action, &M::menuExport, &M::actionNormal, nullptr},
    {Action, &M::menuExport, &M::actionNegtive, nullptr},
    {Action, &M::menuExport, &M::actionFour_Yuan, nullptr},
    {Action, &M::menuExport, &M::actionTOF_SIMS, nullptr},
    {Action, &M::menuExport, &M::actionData_to_Excel, nullptr},
    {Action, &M::menuExport, &M::actionData_to_Json, nullptr},
    {Action, &M::menuExport, &M::actionTo_Png, nullptr},
    {Action, &M::menuBatch, &M::actionTo_TSL, nullptr},
    {SubMenu, nullptr, nullptr, &M::menuAxis},
    {Action, &M::menuAxis, &M::actionX_axis_log_mode, nullptr},
    {Action, &M::menuAxis, &M::actionY_axis_log_mode, nullptr},
    {Action, &M::menuAxis, &M::actionY2_axis_log_mode, nullptr},
    {Action, &M::menuAxis, &M::actionY3_axis_log_mode, nullptr},
    {Action, &M::menuAxis, &M::actionAnti_Negtive_mode, nullptr},
    {Action, &M::menuAxis, &M::actionLegend, nullptr},
    {Separator, &M::menuAxis, nullptr, nullptr},
    {SubMenu, &M::menuAxis, nullptr, &M::menuX_Axis_Unit},
    {SubMenu, &M::menuAxis, nullptr, &M::menuY1_Axis_Unit},
    {SubMenu, &M::menuAxis, nullptr, &M::menuY2_Axis_Unit},
    {SubMenu, &M::menuAxis, nullptr, &M::menuY3_Axis_Unit},
    {Separator, &M::menuAxis, nullptr, nullptr},
    {Action, &M::menuAxis, &M::actionAuto_Range, nullptr},
    {Separator, &M::menuAxis, nullptr, nullptr},
    {SubMenu, &M::menuAxis, nullptr, &M::menuAxis_Size},
    {SubMenu, &M::menuAxis, nullptr, &M::menuAxis_Label},
    {SubMenu, &M::menuAxis, nullptr, &M::menuTick_Label},
    {SubMenu, &M::menuAxis, nullptr, &M::menuTicks},
    {SubMenu, &M::menuAxis, nullptr, &M::menuSub_Ticks},
    {Separator, &M::menuAxis, nullptr, nullptr},
    {Action, &M::menuX_Axis_Unit, &M::actionX_Unit_Angstrom, nullptr},
    {Action, &M::menuX_Axis_Unit, &M::actionX_Unit_Nanometer, nullptr},
    {Action, &M::menuX_Axis_Unit, &M::actionX_Unit_Micron, nullptr},
    {Action, &M::menuY1_Axis_Unit, &M::actionY1_Unit_Intensity_a_u, nullptr},
    {Action, &M::menuY1_Axis_Unit, &M::actionY1_Unit_Intensity_c_s, nullptr},
    {Action, &M::menuY1_Axis_Unit, &M::actionY1_Unit_Fr_atom, nullptr},
    {Action, &M::menuY1_Axis_Unit, &M::actionY1_Unit_Concentration_atoms_cm3, nullptr},
    {Action, &M::menuY1_Axis_Unit, &M::actionY1_Unit_Concentration_atom, nullptr},
    {Action, &M::menuY1_Axis_Unit, &M::actionY1_Carrier_density_atoms_cm3, nullptr},
    {Action, &M::menuY1_Axis_Unit, &M::actionY1_Unit_None, nullptr},
    {Action, &M::menuY2_Axis_Unit, &M::actionY2_Unit_Intensity_a_u, nullptr},
    {Action, &M::menuY2_Axis_Unit, &M::actionY2_Unit_Intensity_c_s, nullptr},
    {Action, &M::menuY2_Axis_Unit, &M::actionY2_Unit_Fr_atom, nullptr},
    {Action, &M::menuY2_Axis_Unit, &M::actionY2_Unit_Concentration_atom, nullptr},
    {Action, &M::menuY2_Axis_Unit, &M::actionY2_Resistance_ohm, nullptr},
    {Action, &M::menuY2_Axis_Unit, &M::actionY2_Unit_None, nullptr},
    {Action, &M::menuY3_Axis_Unit, &M::actionY3_Unit_Intensity_a_u, nullptr},
    {Action, &M::menuY3_Axis_Unit, &M::actionY3_Unit_Intensity_c_s, nullptr},
    {Action, &M::menuY3_Axis_Unit, &M::actionY3_Unit_Concentration_atoms_cm3, nullptr},
    {Action, &M::menuY3_Axis_Unit, &M::actionY3_Unit_Concentration_atom, nullptr},
    {Action, &M::menuY3_Axis_Unit, &M::actionY3_Unit_Carrier_density_atoms_cm3, nullptr},
    {Action, &M::menuY3_Axis_Unit, &M::actionY3_Unit_Fr_atom_fr, nullptr},
    {Action, &M::menuY3_Axis_Unit, &M::actionY3_Unit_Resistance_ohm, nullptr},
    {Action, &M::menuY3_Axis_Unit, &M::actionY3_Unit_None, nullptr},
    {Action, &M::menuAxis_Size, &M::actionAxisSize_Small, nullptr},
    {Action, &M::menuAxis_Size, &M::actionAxisSize_Big, nullptr},
    {Action, &M::menuAxis_Label, &M::actionX_Axis_Label, nullptr},
    {Action, &M::menuAxis_Label, &M::actionY_Axis_Label, nullptr},
    {Action, &M::menuAxis_Label, &M::actionY2_Axis_Label, nullptr},
    {Action, &M::menuAxis_Label, &M::actionY3_Axis_Label, nullptr},
    {Action, &M::menuAxis_Label, &M::actionAll_Axis_Label, nullptr},
    {Action, &M::menuTick_Label, &M::actionX_Tick_Label, nullptr},
    {Action, &M::menuTick_Label, &M::actionY_Tick_Label, nullptr},
    {Action, &M::menuTick_Label, &M::actionY2_Tick_Label, nullptr},
    {Action, &M::menuTick_Label, &M::actionY3_Tick_Label, nullptr},
    {Action, &M::menuTick_Label, &M::actionAll_Tick_Label, nullptr},
    {Action, &M::menuTicks, &M::actionX_Axis_Ticks, nullptr},
    {Action, &M::menuTicks, &M::actionY_Axis_Ticks, nullptr},
    {Action, &M::menuTicks, &M::actionY2_Axis_Ticks, nullptr},
    {Action, &M::menuTicks, &M::actionY3_Axis_Ticks, nullptr},
    {Action, &M::menuTicks, &M::actionAll_Axis_Ticks, nullptr},
    {Action, &M::menuSub_Ticks, &M::actionX_Axis_SubTicks, nullptr},
    {Action, &M::menuSub_Ticks, &M::actionY_Axis_SubTicks, nullptr},
    {Action, &M::menuSub_Ticks, &M::actionY2_Axis_SubTicks, nullptr},
    {Action, &M::menuSub_Ticks, &M::actionY3_Axis_SubTicks, nullptr},
    {Action, &M::menuSub_Ticks, &M::actionAll_SubTicks, nullptr},
    {SubMenu, nullptr, nullptr, &M::menuCurve},
    {SubMenu, &M::menuCurve, nullptr, &M::menuSplit},
    {SubMenu, &M::menuCurve, nullptr, &M::menuMerge_2},
    {SubMenu, &M::menuCurve, nullptr, &M::menuRemove},
    {Separator, &M::menuCurve, nullptr, nullptr},
    {SubMenu, &M::menuCurve, nullptr, &M::menuMoveMode},
    {Separator, &M::menuCurve, nullptr, nullptr},
    {SubMenu, &M::menuCurve, nullptr, &M::menuAuto_Set},
    {Action, &M::menuSplit, &M::actionSplit_selected, nullptr},
    {Action, &M::menuMerge_2, &M::actionMerge_selected_2, nullptr},
    {Action, &M::menuMerge_2, &M::actionMerge_ALL_2, nullptr},
    {Separator, &M::menuMerge_2, nullptr, nullptr},
    {Action, &M::menuMerge_2, &M::actionDiscard_Overlapped, nullptr},
    {Action, &M::menuRemove, &M::actionRemove_selected, nullptr},
    {Action, &M::menuRemove, &M::actionRemove_ALL, nullptr},
    {Action, &M::menuMoveMode, &M::actionCan_be_shifted_on_X, nullptr},
    {Action, &M::menuMoveMode, &M::actionCan_be_shifted_on_Y, nullptr},
    {Action, &M::menuMoveMode, &M::actionCan_be_magnified_on_X, nullptr},
    {Action, &M::menuMoveMode, &M::actionCan_be_magnified_on_Y, nullptr},
    {Action, &M::menuAuto_Set, &M::actionClassify, nullptr},
    {Action, &M::menuAuto_Set, &M::actionAuto_Grouping, nullptr},
    {SubMenu, nullptr, nullptr, &M::menuReferenceLine},
    {Separator, &M::menuReferenceLine, nullptr, nullptr},
    {SubMenu, &M::menuReferenceLine, nullptr, &M::menuAdd},
    {SubMenu, &M::menuReferenceLine, nullptr, &M::menuRemove_2},
    {Separator, &M::menuReferenceLine, nullptr, nullptr},
    {SubMenu, &M::menuReferenceLine, nullptr, &M::menuExport_2},
    {Action, &M::menuAdd, &M::actionVertical_Line, nullptr},
    {Action, &M::menuAdd, &M::actionHorizon_Line, nullptr},
    {Action, &M::menuAdd, &M::actionHorizon_Line_Y2, nullptr},
    {Action, &M::menuRemove_2, &M::actionRemoveSelectedReferenceLine, nullptr},
    {Action, &M::menuRemove_2, &M::actionRemoveAllReferenceLine, nullptr},
    {Action, &M::menuExport_2, &M::actionReferenceLineExport, nullptr},
    {Action, &M::menuExport_2, &M::actionReferenceLineExportExcel, nullptr},
    {SubMenu, nullptr, nullptr, &M::menuWindow},
    {Action, &M::menuWindow, &M::actionFullScreen, nullptr},
    {Action, &M::menuWindow, &M::actionControlPanel, nullptr},
    {Action, &M::menuWindow, &M::actionDarkTheme, nullptr},
    {SubMenu, nullptr, nullptr, &M::menuTool},
    {Action, &M::menuTool, &M::actionAuto_Process_Helper_2, nullptr},
    {Action, &M::menuTool, &M::actionUpload_Data, nullptr},
    {Separator, &M::menuTool, nullptr, nullptr},
    {Action, &M::menuTool, &M::actionOffset_Manager, nullptr},
    {Action, &M::menuTool, &M::actionCurve_Info_Label, nullptr},
    {Action, &M::menuTool, &M::actionDose_Analysis_2, nullptr},
    {Action, &M::menuTool, &M::actionQuantitative_Analysis, nullptr},
    {Action, &M::menuTool, &M::actionFour_Yuan_Analysis, nullptr},
    {Action, &M::menuTool, &M::actionPcor_Vcsel_Analysis, nullptr},
    {Action, &M::menuTool, &M::actionTOF_SIMS_AnalysisWindow, nullptr},
    {Action, &M::menuTool, &M::actionVcsel_Al_Concentration, nullptr},
    {Action, &M::menuTool, &M::actionVcsel_Al_Depth, nullptr},
    {Action, &M::menuTool, &M::actionRSF_Quantification, nullptr},
    {Action, &M::menuTool, &M::actionElement_Conc_xAxis, nullptr},
    {Action, &M::menuTool, &M::actionElement_Conc_yAxis, nullptr},
    {Action, &M::menuTool, &M::actionThickness_Marker, nullptr},
    {Action, &M::menuTool, &M::actionSlope_Marker, nullptr},
    {Action, &M::menuTool, &M::actionJunction_Depth, nullptr},
    {Action, &M::menuTool, &M::actionEditable_Text, nullptr},
    {SubMenu, &M::menuTool, nullptr, &M::menuLabels},
    {Separator, &M::menuTool, nullptr, nullptr},
    {Action, &M::menuTool, &M::actionFile_Element_List, nullptr},
    {Action, &M::menuTool, &M::actionMirror_Element_List, nullptr},
    {Separator, &M::menuTool, nullptr, nullptr},
    {Action, &M::menuTool, &M::actionAP_Checker_Show_Hide, nullptr},
    {Action, &M::menuLabels, &M::actionRemoveSelectedLabel, nullptr},
    {Action, &M::menuLabels, &M::actionRemoveAllLabel, nullptr},
    {Separator, &M::menuLabels, nullptr, nullptr},
    {SubMenu, &M::menuLabels, nullptr, &M::menuAlign},
    {Separator, &M::menuLabels, nullptr, nullptr},
    {Action, &M::menuLabels, &M::actionExportLabel, nullptr},
    {Action, &M::menuAlign, &M::actionAlignUpSelectedLabel, nullptr},
    {Action, &M::menuAlign, &M::actionAlignDownSelectedLabel, nullptr},
    {Action, &M::menuAlign, &M::actionAlignLeftSelectedLabel, nullptr},
    {Action, &M::menuAlign, &M::actionAlignRightSelectedLabel, nullptr},
    {Action, &M::menuAlign, &M::actionAlignYPosSelectedLabel, nullptr},
    {SubMenu, nullptr, nullptr, &M::menuHelp},
    {SubMenu, &M::menuHelp, nullptr, &M::menuUser_Manual},
    {Action, &M::menuHelp, &M::actionAbout, nullptr},
    {Action, &M::menuUser_Manual, &M::actionEnglishManual, nullptr},
    {Action, &M::menuUser_Manual, &M::actionChineseManual_Simplified, nullptr},
    {Action, &M::menuUser_Manual, &M::actionChineseManual_Traditional, nullptr},
};
} // namespace

// Creates one action per table row and stores it in the form. Afterwards the actions have names
// and check states, but no text and no place in a menu. It is meant to run once per form: a second
// call would create a new set and overwrite the pointers, while the old actions stayed alive as
// children of the window.
void VorlixWorkbenchMenus::setupActions(QMainWindow* window)
{
    for (const ActionRow& row : actionRows) {
        // With the window as parent, the actions are deleted along with it and do not depend on
        // the menus that display them. The parent alone does not make an action appear anywhere.
        auto* action = new QAction(window);
        // The name is set well before setupUi calls connectSlotsByName, so the action can already
        // be found by its name at that point.
        action->setObjectName(QLatin1String(row.name));
        // A NotCheckable row keeps QAction's default, so choosing the action triggers it without
        // leaving a tick.
        if (row.check != NotCheckable) {
            // Comes before setChecked, since a checked state takes effect only on a checkable
            // action.
            action->setCheckable(true);
            // Unchecked is already QAction's default, so this changes something only for Checked
            // rows. The toggled signal sent then comes before setupUi connects slots by name, so
            // such a slot does not hear of the starting state and code that depends on it has to
            // read isChecked.
            action->setChecked(row.check == Checked);
        }
        // From here on the form can reach the action; setupMenus and retranslateMenus use this
        // pointer without a null check.
        this->*row.member = action;
    }
}

// Makes two passes over different tables: the first creates all the menus, the second fills them.
// Because of the split, an entry row can refer to any menu, wherever that menu stands in menuRows.
// setupActions has to have run before, since the second pass hands its pointers to addAction. The
// tool bars and the status bar are made between the passes and depend on neither table.
void VorlixWorkbenchMenus::setupMenus(QMainWindow* window)
{
    // Made before the first loop because the top-level menus take it as their parent.
    menuBar = new QMenuBar(window);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    // The width is the 1583 that setupUi gives the window. It is only a starting size: once the
    // bar is installed, the main window's layout sets its geometry.
    menuBar->setGeometry(QRect(0, 0, 1583, 21));
    // A direction set explicitly is not replaced by one inherited from the window or the
    // application.
    menuBar->setLayoutDirection(Qt::LeftToRight);
    // For the menuYes row, row.parent names menuLoad_Label_Option, which was created and stored
    // three rows earlier, so the new menu becomes its child. With the two rows swapped, the parent
    // pointer would be read before it was filled.
    for (const MenuRow& row : menuRows) {
        // The conditional needs one common type. QMenu and QMenuBar are related only through
        // QWidget, so one side is cast and the other then converts by itself.
        QWidget* parent = row.parent ? static_cast<QWidget*>(this->*row.parent) : menuBar;
        // Giving a menu a parent adds no entry to that parent; the menu stays out of sight until
        // its menuAction is added in the last loop.
        auto* menu = new QMenu(parent);
        menu->setObjectName(QLatin1String(row.name));
        this->*row.member = menu;
    }
    // The window takes ownership of the bar here. Entries can still be added afterwards, which the
    // last loop does.
    window->setMenuBar(menuBar);

    mainToolBar = new QToolBar(window);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    // Right to left places the first item added to this bar at its right end. This method adds no
    // items to either tool bar.
    mainToolBar->setLayoutDirection(Qt::RightToLeft);
    // Added before toolBar, so the two stand in the top area in this order.
    window->addToolBar(Qt::TopToolBarArea, mainToolBar);
    // Has to exist before the mouse position label, which takes it as parent.
    statusBar = new QStatusBar(window);
    statusBar->setObjectName(QStringLiteral("statusBar"));
    window->setStatusBar(statusBar);
    label_mousePosition = new QLabel(statusBar);
    label_mousePosition->setObjectName(QStringLiteral("label_mousePosition"));
    // A permanent widget sits at the far end of the status bar and is not covered by temporary
    // messages, so the label stays visible while one is shown. It stays blank until some code sets
    // its text.
    statusBar->addPermanentWidget(label_mousePosition);
    toolBar = new QToolBar(window);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    window->addToolBar(Qt::TopToolBarArea, toolBar);

    // The fifth row, for example, is a SubMenu with menuFile as container and
    // menuLoad_Label_Option as menu. After Open, Load Unit and Don't Load Label it becomes the
    // fourth entry of the File menu, and the Separator row after it becomes the fifth.
    for (const EntryRow& row : entryRows) {
        QWidget* container =
            row.container ? static_cast<QWidget*>(this->*row.container) : menuBar;
        // There is no default branch: a value added to Kind needs its own case, or its rows would
        // add nothing.
        switch (row.kind) {
        case Action:
            // QWidget's addAction serves both kinds of container, since QMenu and QMenuBar each
            // react to the event it sends. An action listed twice for one container would not show
            // twice; the later row would move it to the end.
            container->addAction(this->*row.action);
            break;
        case SubMenu:
            // A menu is entered through the action it owns: in the menu bar that action becomes a
            // heading, in another menu it becomes a sub-menu entry. Its label is the menu's title,
            // so it is still empty here and is filled when retranslateMenus calls setTitle.
            container->addAction((this->*row.menu)->menuAction());
            break;
        case Separator:
            // The cast is unchecked and holds because the Separator rows all name a menu as
            // container, none the menu bar. ReferenceLine begins with a separator and Axis ends
            // with one; by default QMenu collapses separators at its edges, so those two are not
            // drawn.
            static_cast<QMenu*>(container)->addSeparator();
            break;
        }
    }
}

// Only sets texts on existing objects, so both set-up methods have to have run. It can be called
// again after a change of translator: check states, entries and their order are left alone.
// Everything is reached through the form's own members, which is why the window parameter has no
// name.
void VorlixWorkbenchMenus::retranslateMenus(QMainWindow*)
{
    // The lookup uses only the context and the source text, with no disambiguation, so equal texts
    // share one translation. "X Axis", for example, stands in the Axis Label, Tick Label, Ticks
    // and Sub Ticks menus and reads the same in all four.
    for (const ActionRow& row : actionRows)
        (this->*row.member)->setText(QCoreApplication::translate("VorlixWorkbench", row.text));
    // Setting the title also relabels the entry that opens the menu, since both belong to the same
    // menuAction. Equal titles share a translation here too, such as "Export" under File and under
    // ReferenceLine.
    for (const MenuRow& row : menuRows)
        (this->*row.member)->setTitle(QCoreApplication::translate("VorlixWorkbench", row.title));
    // A tool bar's window title is its label in the main window's context menu for showing and
    // hiding bars.
    toolBar->setWindowTitle(QCoreApplication::translate("VorlixWorkbench", "toolBar"));
}

} // namespace Ui

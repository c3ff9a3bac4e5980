/*
 * Fits the main window's form to the edition held in userCharacter. prepareEditionBlock sets the
 * starting panel height and chart gap, and must run before runEditionBlock, which adds to them.
 * runEditionBlock picks one block for manager and engineer and another for the customer; each sets
 * menus, box heights and the label manager. Then, for every edition, the panel is fitted to the
 * boxes still shown, so this step has to stay last. The blocks are meant for one run per window,
 * since they add to the heights and create managers.
 */
#include "app/vorlixworkbench.h"
#include "app/workbenchconstruction.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <memory>

#include "analysis/offsetcurvemanager.h"
#include "app/ui_vorlixworkbench.h"
#include "app/workbenchlabelhost.h"
#include "app/workbenchoffsetcurvehost.h"
#include "labels/labelmanager.h"
#include "plot/tessalineplot.h"

// The edition block: each edition shows only its own menus, actions and
// panel boxes. What a block does not touch keeps the form's state.

namespace {
void setShown(std::initializer_list<QAction*> actions, bool shown)
{
    for (QAction* action : actions)
        action->setVisible(shown);
}

// A menu's entry in its parent menu is its menuAction(). Calling setVisible on the QMenu itself
// would act on the pop-up window and leave the entry in place.
void setShown(std::initializer_list<QMenu*> menus, bool shown)
{
    for (QMenu* menu : menus)
        menu->menuAction()->setVisible(shown);
}

// Closing hides a widget and, without the delete-on-close attribute, keeps the object, so the ui
// pointers stay usable. A closed box counts as hidden in fitControlPanel and adds nothing to the
// height.
void closeWidgets(std::initializer_list<QWidget*> widgets)
{
    for (QWidget* widget : widgets)
        widget->close();
}

void setMaximumHeights(std::initializer_list<QWidget*> widgets, int height)
{
    for (QWidget* widget : widgets)
        widget->setMaximumHeight(height);
}

// The panel's boxes as high as their rows need and the panel as high as
// its boxes, so neither a box nor the window's bottom cuts the last row
// ("Min", "Enable Math"); the chart ends above the panel as in the
// delivered edition. Heights only grow: a panel that fits stays as it is.
void fitControlPanel(Ui::VorlixWorkbench* ui, int* panelHeight, int* bottomGap)
{
    int need = 0;
    for (QWidget* box : {ui->groupBox_curve_info, ui->groupBox_Axis_range,
                         ui->groupBox_curve_section, ui->groupBox_math_operation}) {
        // isHidden() and not !isVisible(): before the window is first shown no box is visible, and
        // such a test would skip them all and leave need at 0.
        if (box->isHidden())
            continue;
        // A box limited to 210 whose rows need 230 is raised to 230; one that needs 190 keeps its
        // limit of 210. The limit has to go up too, or the box would stay cut inside a taller
        // container.
        const int height = box->minimumSizeHint().height();
        if (box->maximumHeight() < height)
            box->setMaximumHeight(height);
        need = std::max(need, height);
    }
    // This rectangle also gives the panel height below. QRect::bottom() is top + height - 1, hence
    // the + 1: with top 10 and height 230, bottom is 239 and the panel gets at least 239 + 1 + 8 =
    // 248.
    QRect boxes = ui->layoutWidget1->geometry();
    if (boxes.height() < need) {
        boxes.setHeight(need);
        ui->layoutWidget1->setGeometry(boxes);
    }
    *panelHeight = std::max(*panelHeight, boxes.bottom() + 1 + 8);
    *bottomGap = std::max(*bottomGap, -5);
}

void runInternalEditionBlock(VorlixWorkbench& w)
{
    // The chart gets its own number for the edition: 0 for the manager, 1 for the engineer and, in
    // the customer block, 2.
    const bool manager = w.userCharacter == cManager;
    w.ui->customPlot->setUserCharacter(manager ? 0 : 1);
    w.ui->actionSkip_Loading_RangeLabel->setVisible(true);
    w.ui->actionDon_t_Load_ExcelLabel->setVisible(false);
    w.ui->menuLoad_Label_Option->menuAction()->setVisible(true);
    w.ui->actionData_to_Json->setVisible(!isReleaseBuild);
    setShown({w.ui->actionSave, w.ui->actionSave_selected, w.ui->actionSave_Showed,
              w.ui->actionSave_All_tslx, w.ui->actionSave_Selected_tslx},
             true);
    w.ui->actionSave_Showed_tsl->setVisible(false);
    w.ui->actionData_to_Excel->setVisible(true);
    w.ui->actionTOF_SIMS->setVisible(false);
    w.ui->actionTo_Png->setVisible(true);
    w.ui->actionOffset_Manager->setVisible(false);
    setShown({w.ui->actionCurve_Info_Label, w.ui->actionThickness_Marker, w.ui->actionDose_Analysis_2,
              w.ui->actionJunction_Depth},
             true);
    setShown({w.ui->actionFile_Element_List, w.ui->actionMirror_Element_List, w.ui->actionSlope_Marker},
             false);
    // Needs both conditions: a manager, and a build that is not a release build.
    w.ui->actionEditable_Text->setVisible(manager && !isReleaseBuild);
    setShown({w.ui->actionChineseManual_Simplified, w.ui->actionChineseManual_Traditional}, false);
    setMaximumHeights({w.ui->groupBox_Axis_range, w.ui->groupBox_curve_info, w.ui->groupBox_curve_section,
                       w.ui->groupBox_math_operation},
                      210);
    w.ui->lineEdit_file_name->setVisible(false);
    w.ui->label_File->setVisible(false);
    // Added to the values from prepareEditionBlock: the height goes from 210 to 240 and the gap
    // from -35 to -5. That gap equals the minimum in fitControlPanel, which therefore leaves it
    // alone.
    w.controlPanelHeight += 30;
    w.chartBottomGap += 30;
    w.labelManager = new LabelManager(w.ui->customPlot, new WorkbenchLabelHost(&w), &w);
    w.ui->customPlot->yAxis->setLabel(
        QStringLiteral("Y1 Axis in LOG mode Concentration (atoms/cm3)"));
    w.ui->customPlot->yAxis2->setLabel(QStringLiteral("Y2 Axis in LOG mode Intensity (c/s)"));
}

void runCustomerEditionBlock(VorlixWorkbench& w)
{
    // The sub-menus that this block takes out of their menus.
    const QList<QAction*> removableMenuEntries = {
        w.ui->menuSplit->menuAction(), w.ui->menuMerge_2->menuAction(),
        w.ui->menuMoveMode->menuAction(), w.ui->menuExport_2->menuAction()};
    w.ui->customPlot->setUserCharacter(2);
    w.ui->actionSkip_Loading_RangeLabel->setVisible(false);
    // Hidden but checked: code that reads this action finds it switched on, and the user has no
    // menu entry to switch it off.
    w.ui->actionSkip_Loading_RangeLabel->setChecked(true);
    w.ui->actionDon_t_Load_ExcelLabel->setVisible(false);
    setShown({w.ui->menuLoad_Label_Option, w.ui->menuBatch}, false);
    w.ui->actionData_to_Json->setVisible(false);
    // The order of the list matters: its first three entries leave menuCurve here, and the fourth
    // leaves menuReferenceLine further down. removeAction takes an entry out of the menu without
    // deleting it.
    for (QAction* entry : removableMenuEntries.mid(0, 3))
        w.ui->menuCurve->removeAction(entry);
    setShown({w.ui->actionAuto_Grouping, w.ui->actionDarkTheme, w.ui->actionNormal, w.ui->actionNegtive,
              w.ui->actionFour_Yuan, w.ui->actionAuto_Process_Helper_2, w.ui->actionUpload_Data,
              w.ui->actionQuantitative_Analysis, w.ui->actionFour_Yuan_Analysis,
              w.ui->actionPcor_Vcsel_Analysis, w.ui->actionVcsel_Al_Concentration,
              w.ui->actionVcsel_Al_Depth, w.ui->actionRSF_Quantification, w.ui->actionElement_Conc_xAxis,
              w.ui->actionElement_Conc_yAxis},
             false);
    w.ui->actionTOF_SIMS_AnalysisWindow->setVisible(true);
    setShown({w.ui->actionSave, w.ui->actionSave_selected, w.ui->actionSave_Showed}, false);
    setShown({w.ui->actionSave_All_tslx, w.ui->actionSave_Selected_tslx, w.ui->actionSave_Showed_tsl},
             true);
    w.ui->actionAP_Checker_Show_Hide->setVisible(false);
    w.ui->actionData_to_Excel->setVisible(true);
    w.ui->actionTOF_SIMS->setVisible(false);
    w.ui->actionTo_Png->setVisible(false);
    w.ui->menuReferenceLine->removeAction(removableMenuEntries.at(3));
    // Two boxes are enough here, because the other two of the panel are closed next.
    setMaximumHeights({w.ui->groupBox_Axis_range, w.ui->groupBox_curve_info}, 210);
    closeWidgets({w.ui->groupBox_curve_section, w.ui->groupBox_math_operation,
                  w.ui->checkBox_avgBoundaryLines, w.ui->lineEdit_curveAvgValue,
                  w.ui->lineEdit_curve_MinMax});
    w.ui->horizontalLayout->addStretch(0);
    w.controlPanelHeight += 30;
    w.chartBottomGap += 30;
    // Only this edition has offset curves; the other editions' operations
    // skip their offset work while the manager is null.
    w.offsetCurveManager = new OffsetCurveManager(std::make_unique<WorkbenchOffsetCurveHost>(w));
    w.labelManager = new LabelManager(w.ui->customPlot, new WorkbenchLabelHost(&w), &w);
}
} // namespace

void WorkbenchConstruction::prepareEditionBlock(VorlixWorkbench& w)
{
    w.controlPanelHeight = 210;
    // The customer and internal blocks raise this to -5 themselves. In the developer edition
    // fitControlPanel does it, so all editions end with at least -5.
    w.chartBottomGap = -35;
    w.openTimes = 0;
}

void WorkbenchConstruction::runEditionBlock(VorlixWorkbench& w)
{
    switch (w.userCharacter) {
    case cManager:
    case cEngineer:
        runInternalEditionBlock(w);
        break;
    case cCustomer:
        runCustomerEditionBlock(w);
        break;
    default:
        // The developer edition sets nothing up beyond the form; its managers stay null.
        break;
    }
    // Has to follow the switch: it reads which boxes are hidden and their maximum heights, both
    // set by the edition blocks.
    fitControlPanel(w.ui, &w.controlPanelHeight, &w.chartBottomGap);
}

#include "app/vorlixworkbench.h"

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

void setShown(std::initializer_list<QMenu*> menus, bool shown)
{
    for (QMenu* menu : menus)
        menu->menuAction()->setVisible(shown);
}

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
        if (box->isHidden())
            continue;
        const int height = box->minimumSizeHint().height();
        if (box->maximumHeight() < height)
            box->setMaximumHeight(height);
        need = std::max(need, height);
    }
    QRect boxes = ui->layoutWidget1->geometry();
    if (boxes.height() < need) {
        boxes.setHeight(need);
        ui->layoutWidget1->setGeometry(boxes);
    }
    *panelHeight = std::max(*panelHeight, boxes.bottom() + 1 + 8);
    *bottomGap = std::max(*bottomGap, -5);
}
} // namespace

void VorlixWorkbench::prepareEditionBlock()
{
    // The sub-menus that the customer block takes out of their menus.
    editionRemovableMenuEntries = {ui->menuSplit->menuAction(), ui->menuMerge_2->menuAction(),
                                   ui->menuMoveMode->menuAction(), ui->menuExport_2->menuAction()};
    controlPanelHeight = 210;
    chartBottomGap = -35;
    openTimes = 0;
}

void VorlixWorkbench::runEditionBlock()
{
    switch (userCharacter) {
    case cManager:
    case cEngineer:
        runInternalEditionBlock();
        break;
    case cCustomer:
        runCustomerEditionBlock();
        break;
    default:
        // The developer edition sets nothing up beyond the form; its managers stay null.
        break;
    }
    fitControlPanel(ui, &controlPanelHeight, &chartBottomGap);
}

void VorlixWorkbench::runInternalEditionBlock()
{
    const bool manager = userCharacter == cManager;
    ui->customPlot->setUserCharacter(manager ? 0 : 1);
    ui->actionSkip_Loading_RangeLabel->setVisible(true);
    ui->actionDon_t_Load_ExcelLabel->setVisible(false);
    ui->menuLoad_Label_Option->menuAction()->setVisible(true);
    ui->actionData_to_Json->setVisible(!isReleaseBuild);
    setShown({ui->actionSave, ui->actionSave_selected, ui->actionSave_Showed,
              ui->actionSave_All_tslx, ui->actionSave_Selected_tslx},
             true);
    ui->actionSave_Showed_tsl->setVisible(false);
    ui->actionData_to_Excel->setVisible(true);
    ui->actionTOF_SIMS->setVisible(false);
    ui->actionTo_Png->setVisible(true);
    ui->actionOffset_Manager->setVisible(false);
    setShown({ui->actionCurve_Info_Label, ui->actionThickness_Marker, ui->actionDose_Analysis_2,
              ui->actionJunction_Depth},
             true);
    setShown({ui->actionFile_Element_List, ui->actionMirror_Element_List, ui->actionSlope_Marker},
             false);
    ui->actionEditable_Text->setVisible(manager && !isReleaseBuild);
    setShown({ui->actionChineseManual_Simplified, ui->actionChineseManual_Traditional}, false);
    setMaximumHeights({ui->groupBox_Axis_range, ui->groupBox_curve_info, ui->groupBox_curve_section,
                       ui->groupBox_math_operation},
                      210);
    ui->lineEdit_file_name->setVisible(false);
    ui->label_File->setVisible(false);
    controlPanelHeight += 30;
    chartBottomGap += 30;
    labelManager = new LabelManager(ui->customPlot, new WorkbenchLabelHost(this), this);
    ui->customPlot->yAxis->setLabel(
        QStringLiteral("Y1 Axis in LOG mode Concentration (atoms/cm3)"));
    ui->customPlot->yAxis2->setLabel(QStringLiteral("Y2 Axis in LOG mode Intensity (c/s)"));
}

void VorlixWorkbench::runCustomerEditionBlock()
{
    ui->customPlot->setUserCharacter(2);
    ui->actionSkip_Loading_RangeLabel->setVisible(false);
    ui->actionSkip_Loading_RangeLabel->setChecked(true);
    ui->actionDon_t_Load_ExcelLabel->setVisible(false);
    setShown({ui->menuLoad_Label_Option, ui->menuBatch}, false);
    ui->actionData_to_Json->setVisible(false);
    for (QAction* entry : editionRemovableMenuEntries.mid(0, 3))
        ui->menuCurve->removeAction(entry);
    setShown({ui->actionAuto_Grouping, ui->actionDarkTheme, ui->actionNormal, ui->actionNegtive,
              ui->actionFour_Yuan, ui->actionAuto_Process_Helper_2, ui->actionUpload_Data,
              ui->actionQuantitative_Analysis, ui->actionFour_Yuan_Analysis,
              ui->actionPcor_Vcsel_Analysis, ui->actionVcsel_Al_Concentration,
              ui->actionVcsel_Al_Depth, ui->actionRSF_Quantification, ui->actionElement_Conc_xAxis,
              ui->actionElement_Conc_yAxis},
             false);
    ui->actionTOF_SIMS_AnalysisWindow->setVisible(true);
    setShown({ui->actionSave, ui->actionSave_selected, ui->actionSave_Showed}, false);
    setShown({ui->actionSave_All_tslx, ui->actionSave_Selected_tslx, ui->actionSave_Showed_tsl},
             true);
    ui->actionAP_Checker_Show_Hide->setVisible(false);
    ui->actionData_to_Excel->setVisible(true);
    ui->actionTOF_SIMS->setVisible(false);
    ui->actionTo_Png->setVisible(false);
    ui->menuReferenceLine->removeAction(editionRemovableMenuEntries.at(3));
    setMaximumHeights({ui->groupBox_Axis_range, ui->groupBox_curve_info}, 210);
    closeWidgets({ui->groupBox_curve_section, ui->groupBox_math_operation,
                  ui->checkBox_avgBoundaryLines, ui->lineEdit_curveAvgValue,
                  ui->lineEdit_curve_MinMax});
    ui->horizontalLayout->addStretch(0);
    controlPanelHeight += 30;
    chartBottomGap += 30;
    // Only this edition has offset curves; the other editions' operations
    // skip their offset work while the manager is null.
    offsetCurveManager = new OffsetCurveManager(std::make_unique<WorkbenchOffsetCurveHost>(*this));
    labelManager = new LabelManager(ui->customPlot, new WorkbenchLabelHost(this), this);
}

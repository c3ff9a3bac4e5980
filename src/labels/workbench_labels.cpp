/*
 * Forwards label calls on the main window to a LabelCommands object that is built from the window
 * pointer for that one call and destroyed when the statement ends. Nothing can be remembered in
 * that object between two calls, so state that must last has to live in the window or in something
 * reached from it. Arguments and results pass through as they are, while several menu slots add a
 * fixed number or flag that selects the variant of a shared operation.
 */
#include "app/vorlixworkbench.h"

#include <QDebug>

#include "labels/labelcommands.h"
#include "platform/debugchannel.h"

// The main window's label operations live in LabelCommands; these keep the
// names that the menus, the context menu, the readers and other windows call.

bool VorlixWorkbench::isLabelExist() { return LabelCommands(this).isLabelExist(); }
void VorlixWorkbench::addCurveTextLabel(QCPGraph* element, double xPos, double yPos) { LabelCommands(this).addCurveTextLabel(element, xPos, yPos); }
// The list arrives by value, which for a QList shares its data until someone writes to it. Adding
// or removing entries further down therefore can't alter the caller's list, though the graphs
// pointed to are the same ones.
void VorlixWorkbench::addCurvesTextLabel(QList<QCPGraph*> sheetCurveList, double yRangePercent) { LabelCommands(this).addCurvesTextLabel(sheetCurveList, yRangePercent); }
void VorlixWorkbench::addEditableText_forlegendClickedCurve() { LabelCommands(this).addEditableText_forlegendClickedCurve(); }
QString VorlixWorkbench::locatePeakAssignment(QString assignment, double centerMassXPos, bool enforceLocateAssignment) { return LabelCommands(this).locatePeakAssignment(assignment, centerMassXPos, enforceLocateAssignment); }
void VorlixWorkbench::relocatePeakAssignment() { LabelCommands(this).relocatePeakAssignment(); }
void VorlixWorkbench::recordPeakAssignmentY1Range() { LabelCommands(this).recordPeakAssignmentY1Range(); }
bool VorlixWorkbench::isTextLabel_outOfPlot(TextLabel* textLabel) { return LabelCommands(this).isTextLabel_outOfPlot(textLabel); }
void VorlixWorkbench::keepTextLabel_intoPlot(TextLabel* textLabel) { LabelCommands(this).keepTextLabel_intoPlot(textLabel); }
// Slots named on_object_signal match the pattern of Qt's connectSlotsByName, so renaming one
// silently drops a connection made that way.
void VorlixWorkbench::on_actionRemoveSelectedLabel_triggered() { LabelCommands(this).removeSelected(); }
void VorlixWorkbench::on_actionRemoveAllLabel_triggered() { LabelCommands(this).removeAll(); }
void VorlixWorkbench::removeAllSelectableLabel() { LabelCommands(this).removeAllSelectable(); }
// The flag is the direction: false moves left, true moves right.
void VorlixWorkbench::moveUnSelectableLabel_toLeft() { LabelCommands(this).moveUnSelectable(false); }
void VorlixWorkbench::moveUnSelectableLabel_toRight() { LabelCommands(this).moveUnSelectable(true); }
bool VorlixWorkbench::isUnSelectableLabelExist() { return LabelCommands(this).isUnSelectableLabelExist(); }
// The number picks the edge: 1 up, 2 down, 3 left, 4 right. It is a plain int, so the compiler
// won't notice a swapped value.
void VorlixWorkbench::on_actionAlignUpSelectedLabel_triggered() { LabelCommands(this).alignSelected(1); }
void VorlixWorkbench::on_actionAlignDownSelectedLabel_triggered() { LabelCommands(this).alignSelected(2); }
void VorlixWorkbench::on_actionAlignLeftSelectedLabel_triggered() { LabelCommands(this).alignSelected(3); }
void VorlixWorkbench::on_actionAlignRightSelectedLabel_triggered() { LabelCommands(this).alignSelected(4); }
void VorlixWorkbench::on_actionAlignYPosSelectedLabel_triggered() { LabelCommands(this).alignSelectedToTypedY(); }
void VorlixWorkbench::activateLabel_byLabelManager() { LabelCommands(this).setSelectedLabelsEnabled(true); }
void VorlixWorkbench::deActivateLabel_byLabelManager() { LabelCommands(this).setSelectedLabelsEnabled(false); }
bool VorlixWorkbench::isAllSelectedLabel() { return LabelCommands(this).isAllSelectedLabel(); }

void VorlixWorkbench::activateDeactivateLabel_byLabelManager()
{
    qCDebug(lcTrace) << "void VorlixWorkbench::activateDeactivateLabel_byLabelManager(){ START";
    qCDebug(lcTrace) << "void VorlixWorkbench::activateDeactivateLabel_byLabelManager(){ END";
}

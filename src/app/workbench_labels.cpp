// The label slots that the menus, the context menu, the readers and other
// windows call by name; each forwards to the label commands.
#include "app/vorlixworkbench.h"

#include "labels/labelcommands.h"

// Passes label requests from the window to the one object behind m_labelCommands, keeping no label
// state in these methods. That object must exist before any of them runs, since they go straight
// through the pointer, and labelCommands() lends it out by reference without giving up ownership.
LabelCommands& VorlixWorkbench::labelCommands() const { return *m_labelCommands; }

void VorlixWorkbench::addCurveTextLabel(QCPGraph* element, double xPos, double yPos) { m_labelCommands->addCurveTextLabel(element, xPos, yPos); }
void VorlixWorkbench::addCurvesTextLabel(QList<QCPGraph*> sheetCurveList, double yRangePercent) { m_labelCommands->addCurvesTextLabel(sheetCurveList, yRangePercent); }
void VorlixWorkbench::addEditableText_forlegendClickedCurve() { m_labelCommands->addEditableText_forlegendClickedCurve(); }
QString VorlixWorkbench::locatePeakAssignment(QString assignment, double centerMassXPos, bool enforceLocateAssignment) { return m_labelCommands->locatePeakAssignment(assignment, centerMassXPos, enforceLocateAssignment); }
void VorlixWorkbench::relocatePeakAssignment() { m_labelCommands->relocatePeakAssignment(); }
void VorlixWorkbench::recordPeakAssignmentY1Range() { m_labelCommands->recordPeakAssignmentY1Range(); }
// The on_object_signal pattern is what Qt's connectSlotsByName looks for; where that hookup is
// used, a renamed slot still compiles but its action no longer reaches it.
void VorlixWorkbench::on_actionRemoveSelectedLabel_triggered() { m_labelCommands->removeSelected(); }
void VorlixWorkbench::on_actionRemoveAllLabel_triggered() { m_labelCommands->removeAll(); }
void VorlixWorkbench::removeAllSelectableLabel() { m_labelCommands->removeAllSelectable(); }
// Both directions share one command; the flag is false for left and true for right.
void VorlixWorkbench::moveUnSelectableLabel_toLeft() { m_labelCommands->moveUnSelectable(false); }
void VorlixWorkbench::moveUnSelectableLabel_toRight() { m_labelCommands->moveUnSelectable(true); }
// The four slots differ only in the code they pass: 1 up, 2 down, 3 left, 4 right.
void VorlixWorkbench::on_actionAlignUpSelectedLabel_triggered() { m_labelCommands->alignSelected(1); }
void VorlixWorkbench::on_actionAlignDownSelectedLabel_triggered() { m_labelCommands->alignSelected(2); }
void VorlixWorkbench::on_actionAlignLeftSelectedLabel_triggered() { m_labelCommands->alignSelected(3); }
void VorlixWorkbench::on_actionAlignRightSelectedLabel_triggered() { m_labelCommands->alignSelected(4); }
void VorlixWorkbench::on_actionAlignYPosSelectedLabel_triggered() { m_labelCommands->alignSelectedToTypedY(); }

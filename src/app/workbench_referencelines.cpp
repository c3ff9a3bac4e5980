// The reference-line slots: creation, the boundary and interval boxes,
// queries, colours, moves and removals. Each forwards to ReferenceLineSet.
#include "app/vorlixworkbench.h"

#include "interaction/referencelinerules.h"
#include "interaction/referencelineset.h"

// Lends out the set without giving it away: the window's smart pointer stays the owner, so callers
// must not delete it or keep it longer than the window.
ReferenceLineSet* VorlixWorkbench::referenceLines() const
{
    return m_referenceLines.get();
}

// --- Creation ---

QCPGraph* VorlixWorkbench::createReferenceLine(QString type, QColor color, double start_x,
                                               double start_y, double end_x, double end_y)
{
    // Takes both end points, whereas the overload below gives a single position and leaves the
    // ends to the set.
    return m_referenceLines->draw(type, color, start_x, start_y, end_x, end_y);
}

QCPGraph* VorlixWorkbench::createReferenceLine(double pos, QString type, QColor color)
{
    return m_referenceLines->drawAt(pos, type, color);
}

QCPGraph* VorlixWorkbench::createReferenceLine(QString description, double pos, QString type,
                                               QColor color)
{
    return m_referenceLines->drawDescribed(description, pos, type, color);
}

// The type travels as plain text, spelled out in this slot and the five after it, so a misspelling
// would pass the compiler. The second argument says where the line goes: the menu slots pass
// centreCode.
void VorlixWorkbench::on_actionVertical_Line_triggered()
{
    m_referenceLines->drawNew(QStringLiteral("vertical"), ReferenceLineRules::centreCode);
}

void VorlixWorkbench::on_actionHorizon_Line_triggered()
{
    m_referenceLines->drawNew(QStringLiteral("horizon"), ReferenceLineRules::centreCode);
}

void VorlixWorkbench::on_actionHorizon_Line_Y2_triggered()
{
    m_referenceLines->drawNew(QStringLiteral("horizonY2"), ReferenceLineRules::centreCode);
}

// Differs from the menu slot only in passing mouseCode. No coordinates are handed over, so drawNew
// has to find the position itself when it is called.
void VorlixWorkbench::createVertical_Line_byMousePos()
{
    m_referenceLines->drawNew(QStringLiteral("vertical"), ReferenceLineRules::mouseCode);
}

void VorlixWorkbench::createHorizon_Line_byMousePos()
{
    m_referenceLines->drawNew(QStringLiteral("horizon"), ReferenceLineRules::mouseCode);
}

void VorlixWorkbench::createHorizon_Line_Y2_byMousePos()
{
    m_referenceLines->drawNew(QStringLiteral("horizonY2"), ReferenceLineRules::mouseCode);
}

void VorlixWorkbench::addReferenceLine_toTheRight()
{
    // The flag is the side: true is right, and the slot below passes false for left.
    m_referenceLines->addSpaced(true);
}

void VorlixWorkbench::addReferenceLine_toTheLeft()
{
    m_referenceLines->addSpaced(false);
}

void VorlixWorkbench::createWrapingReferenceLine(QList<QPoint> warpingPath_index, QCPGraph* curve_1,
                                                 QCPGraph* curve_2)
{
    m_referenceLines->drawWarpingPath(warpingPath_index, curve_1, curve_2);
}

QCPGraph* VorlixWorkbench::createUnRemovable_VerticalReferenceLine(double pos, QString id)
{
    return m_referenceLines->drawUnRemovableVertical(pos, id);
}

// This and the yAxis2 version call the same method; the last argument alone picks the axis, false
// here and true there.
QCPGraph* VorlixWorkbench::createUnRemovable_HorizonReferenceLineOn_yAxis(double pos, QColor color,
                                                                          QString id)
{
    return m_referenceLines->drawUnRemovableHorizon(pos, color, id, false);
}

QCPGraph* VorlixWorkbench::createUnRemovable_HorizonReferenceLineOn_yAxis2(double pos, QColor color,
                                                                           QString id)
{
    return m_referenceLines->drawUnRemovableHorizon(pos, color, id, true);
}

QCPGraph* VorlixWorkbench::createReferenceLine_byJsonObject(QJsonObject referenceLineJsonObject)
{
    return m_referenceLines->drawSaved(referenceLineJsonObject);
}

void VorlixWorkbench::on_checkBox_avgBoundaryLines_toggled(bool checked)
{
    // The state is passed on as it is, so unticking the box reaches the set too and does not just
    // stop later drawing.
    m_referenceLines->showAverageBoundaries(checked);
}

void VorlixWorkbench::on_checkBox_BG_reference_interval_toggled(bool checked)
{
    m_referenceLines->showBackgroundInterval(checked);
}

// --- Queries ---

bool VorlixWorkbench::isReferenceLine(QString name)
{
    // The length, height and point spacing records ask this to leave reference lines out. It goes
    // by the name alone, so renaming a curve or changing the rule changes which curves get
    // records.
    return m_referenceLines->isReferenceLine(name);
}

bool VorlixWorkbench::isPreSetReferenceLine(QString curveName)
{
    // Preset lines are told by a fixed rule on the name, without asking the set which lines it
    // holds.
    return ReferenceLineRules::isPresetName(curveName);
}

bool VorlixWorkbench::isReferenceLineVertical(QCPGraph* graph)
{
    return ReferenceLineSet::isVertical(graph);
}

bool VorlixWorkbench::isUnRemovableReferenceLine(QCPGraph* referenceLine)
{
    return m_referenceLines->isUnRemovable(referenceLine);
}

// Counts the selected vertical lines only, although the name does not say so; a selected
// horizontal line does not add to it.
int VorlixWorkbench::selectedReferenceCount()
{
    return m_referenceLines->selectedVerticalCount();
}

// Covers the same vertical lines as selectedReferenceCount, as positions instead of a count.
QList<double> VorlixWorkbench::getSelectedReferenceLines_sortedPos()
{
    return m_referenceLines->selectedVerticalPositions();
}

// Returns the line itself and not a bool. With several lines selected the caller gets just the
// first.
QCPGraph* VorlixWorkbench::isReferenceLineSelected()
{
    return m_referenceLines->firstSelectedLine();
}

QColor VorlixWorkbench::getUnRemovableReferenceLineColor()
{
    // This colour and the highlight below are fields of the set, whereas the two boundary colours
    // come from the class and are the same for every set.
    return m_referenceLines->unRemovableReferenceLineColor;
}

QColor VorlixWorkbench::getUnRemovableReferenceLineHighLightColor()
{
    return m_referenceLines->unRemovableReferenceLineHighLightColor;
}

QColor VorlixWorkbench::getBoundaryLeftColor()
{
    return ReferenceLineSet::boundaryLeftColor();
}

QColor VorlixWorkbench::getBoundaryRightColor()
{
    return ReferenceLineSet::boundaryRightColor();
}

// --- Colour and pen ---

void VorlixWorkbench::setReferenceLineColor(QCPGraph* referenceLine, QColor color)
{
    // Recolours one line that is already drawn; set_referenceLineColor below changes the set's
    // stored colour instead.
    m_referenceLines->recolour(referenceLine, color);
}

void VorlixWorkbench::set_referenceLineColor(QColor color)
{
    // Only the stored colour changes here. The slot neither goes through the existing lines nor
    // asks for a replot, and the same holds for the pen width below.
    m_referenceLines->referenceLineColor = color;
}

void VorlixWorkbench::set_referenceLine_penWidth(int width)
{
    m_referenceLines->referenceLinePenWidth = width;
}

// --- Moving ---

void VorlixWorkbench::shiftVerticalReferenceLineToPosition(QCPGraph* referenceLine, double pos)
{
    // Moves the line it is given to a known position. The dialog version below takes neither,
    // working on the selection and asking the user.
    m_referenceLines->shiftVerticalTo(referenceLine, pos);
}

void VorlixWorkbench::moveSelectedReferenceLine_byDialog()
{
    m_referenceLines->askAndMoveSelected();
}

void VorlixWorkbench::stretchReferenceLine()
{
    m_referenceLines->stretchInView();
}

// --- Removal ---

void VorlixWorkbench::on_actionRemoveSelectedReferenceLine_triggered()
{
    m_referenceLines->dropSelected();
}

void VorlixWorkbench::on_actionRemoveAllReferenceLine_triggered()
{
    m_referenceLines->dropAll();
}

void VorlixWorkbench::deleteVerticalReferenceLine(QCPGraph* referenceLine)
{
    // Ordinary vertical lines and unremovable ones have separate ways out, this one and the next,
    // so the caller has to know which kind it holds; isUnRemovableReferenceLine tells.
    m_referenceLines->dropVertical(referenceLine);
}

void VorlixWorkbench::deleteUnRemovable_ReferenceLine(QCPGraph* referenceLine)
{
    m_referenceLines->dropUnRemovable(referenceLine);
}

// The removal slots above do not call this themselves; they leave any settling to the set. It is
// here for callers that need that step on its own.
void VorlixWorkbench::afterOperation_of_deletingReferenceLine()
{
    m_referenceLines->settleAfterRemoval();
}

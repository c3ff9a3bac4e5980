/*
 * Owns the labels of one chart and creates, finds, selects, moves, aligns, deletes, saves and
 * reloads them. The creators pass their new label through registered, which puts it into
 * labelList; the other operations walk that list, many of them picking out the selected labels,
 * and the ones that change what is seen mostly end with a queued replot. Reading a saved list
 * tries one reader per kind of label until one accepts the entry, then applies the colour, font,
 * axes and place shared by all kinds. Deletion announces the label before destroying it, so
 * pointers held elsewhere can be dropped in time.
 */
#include "labels/labelmanager.h"

#include <QDebug>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "chart/xaxisunit.h"
#include "labels/arrowlabel.h"
#include "labels/avgrectanglelabel.h"
#include "labels/curveinfolabel.h"
#include "labels/curveinfotext.h"
#include "labels/junctiondepthlabel.h"
#include "labels/labelhost.h"
#include "labels/textlabel.h"
#include "labels/thicknesslabel.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "platform/debugchannel.h"

namespace {

// Lookups and the text reader compare this exact string, so changing it would leave saved text
// labels unrecognised.
const QString editableTextLabelType = QStringLiteral("editableTextLabel");

double numberOf(const QJsonObject& object, const char* key)
{
    // A missing key, or a value that is no number, reads as 0.
    return object.value(QLatin1String(key)).toDouble();
}

// Numbers read from a file that cannot place a label.
bool allFinite(const QJsonObject& object, std::initializer_list<const char*> keys)
{
    // Since a missing key reads as 0, it passes; only a value that is present can fail.
    for (const char* key : keys)
        if (!std::isfinite(numberOf(object, key)))
            return false;
    return true;
}

// Texts of a label read from a file beyond the bound: the label, its
// record or the strings of a record's lists.
bool holdsOverlongText(const QJsonObject& object, int depth = 0)
{
    // Nested objects are entered one level deep, which reaches a label's record but nothing inside
    // it. The strings of an array are added up and held to the bound together, so many short
    // strings can exceed it as one long string does. A text of exactly the bound passes.
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue value = it.value();
        if (value.isString() && value.toString().size() > LabelManager::maxLabelTextRead)
            return true;
        if (depth == 0 && value.isObject() && holdsOverlongText(value.toObject(), depth + 1))
            return true;
        if (value.isArray()) {
            qsizetype total = 0;
            for (const QJsonValue& element : value.toArray())
                total += element.isString() ? element.toString().size() : 0;
            if (total > LabelManager::maxLabelTextRead)
                return true;
        }
    }
    return false;
}

QString curveBaseOf(const QString& curveName)
{
    // The part before the first dash: "B-11-x" gives "B", and a name without a dash is returned
    // whole.
    return curveName.section(QLatin1Char('-'), 0, 0);
}

// Labels of the first form of the label list carried only their text and id.
QJsonObject withCurrentForm(QJsonObject object)
{
    // An entry that names its type, or has no text to carry over, passes through unchanged.
    if (object.contains(QStringLiteral("labelType")) || !object.contains(QStringLiteral("text")))
        return object;
    object.insert(QStringLiteral("labelType"), editableTextLabelType);
    object.insert(QStringLiteral("editableText"), object.value(QStringLiteral("text")));
    // Set here because the text reader takes a missing flag as false, which would leave the label
    // fixed.
    object.insert(QStringLiteral("isSelectable"), true);
    return object;
}

bool isRecordUnit(const QString& unit)
{
    // A factor of 0 is taken to mean that XAxisUnit does not know the unit.
    return XAxisUnit().getFactor(unit) != 0;
}

} // namespace

const QString LabelManager::liveDoseLabelId = QStringLiteral("realTimeDoseLabel");

LabelManager::LabelManager(QCustomPlot* plot, LabelHost* host, QObject* parent)
    : QObject(parent), customPlot(plot), m_host(host)
{
}

LabelManager::~LabelManager()
{
    // The list is emptied before the first delete, so a call back into the manager while labels
    // are being destroyed finds no half-deleted entries. deleteLabelSignal is not emitted on this
    // path.
    const QList<Label*> labels = labelList;
    labelList.clear();
    for (Label* label : labels)
        delete label;
}

void LabelManager::setHost(LabelHost* host)
{
    // The manager holds the host through an owning pointer: the previous host is destroyed here,
    // and the caller must not delete the new one.
    m_host.reset(host);
}

void LabelManager::redraw()
{
    // Queued replots asked for within one pass of the event loop are merged, so methods that
    // redraw can call one another cheaply. Without a chart nothing happens.
    if (customPlot)
        customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// Sets the type, adds the label to the list and hands back the same pointer in its own class. From
// here on the manager owns the label, so a creator that bypassed this would make one that is
// neither found, saved nor deleted with the others.
template <class T> T* LabelManager::registered(T* label, const QString& labelType)
{
    label->setLabelType(labelType);
    labelList.append(label);
    return label;
}

// --- Creators ---

CurveInfoLabel* LabelManager::createCurveInfoLabel(QString curveInfo, QString labelType)
{
    CurveInfoLabel* label = registered(new CurveInfoLabel(customPlot, curveInfo), labelType);
    // The record follows the type, so the type goes first.
    label->recordLabelData();
    return label;
}

TextLabel* LabelManager::createTextLabel(QString text, QString labelType)
{
    return registered(new TextLabel(customPlot, text), labelType);
}

ThicknessLabel* LabelManager::createThicknessLabel(double leftBoundaryPos, double rightBoundaryPos, QString unit,
                                                   QString labelType)
{
    return registered(new ThicknessLabel(customPlot, leftBoundaryPos, rightBoundaryPos, unit), labelType);
}

JunctionDepthLabel* LabelManager::createJunctionDepthLabel(QCPGraph* curve, double junctionDepthXPos,
                                                           double junctionDepthYPos, double concentrationPos,
                                                           QString unit, QString labelType)
{
    return registered(
        new JunctionDepthLabel(customPlot, curve, junctionDepthXPos, junctionDepthYPos, concentrationPos, unit),
        labelType);
}

ArrowLabel* LabelManager::createArrowLabel(double xPos, double yPos, double x2Pos, double y2Pos, QString labelType)
{
    return registered(new ArrowLabel(customPlot, xPos, yPos, x2Pos, y2Pos), labelType);
}

AvgRectangleLabel* LabelManager::createAvgRectangleLabel(QCPGraphData topLeftPoint,
                                                         QCPGraphData bottomRightPoint,
                                                         QString unit, QString labelType)
{
    return registered(new AvgRectangleLabel(customPlot, topLeftPoint, bottomRightPoint, unit),
                      labelType);
}

// --- Deletion ---

void LabelManager::deleteLabel(Label* label, int index)
{
    // The signal goes out while the label still exists, so directly connected receivers can read
    // it and drop their pointers. The index must be the label's own place, because the entry is
    // removed by position; an index outside the list removes no entry.
    emit deleteLabelSignal(label);
    delete label;
    if (index >= 0 && index < labelList.size())
        labelList.removeAt(index);
}

void LabelManager::deleteLabel(Label* label)
{
    // The pointer is only compared until it is found, so a null or unknown label is neither
    // announced nor deleted.
    for (int i = labelList.size() - 1; i >= 0; --i)
        if (labelList.at(i) == label) {
            deleteLabel(label, i);
            return;
        }
}

void LabelManager::removeSelectedLabel()
{
    // Walks backwards because removing an entry shifts those after it: deleting index 3 of 5 moves
    // the last label to 3, while the next one looked at is 2. The other deleting loops rely on
    // this too.
    for (int i = labelList.size() - 1; i >= 0; --i)
        if (labelList.at(i)->isSelected())
            deleteLabel(labelList.at(i), i);
    redraw();
}

void LabelManager::removeAllLabel()
{
    // The live dose label is recognised by its id and survives, whatever its type or selection.
    for (int i = labelList.size() - 1; i >= 0; --i)
        if (labelList.at(i)->getId() != LabelManager::liveDoseLabelId)
            deleteLabel(labelList.at(i), i);
    redraw();
}

void LabelManager::removeAllSelectableLabel()
{
    // Labels that cannot be selected stay, unlike in removeAllLabel, which spares by id alone.
    for (int i = labelList.size() - 1; i >= 0; --i)
        if (labelList.at(i)->isItemSelectable())
            deleteLabel(labelList.at(i), i);
    redraw();
}

void LabelManager::deleteAllLabel_excludeAndMoveEditableLabel(double factor)
{
    for (int i = labelList.size() - 1; i >= 0; --i) {
        Label* label = labelList.at(i);
        qCDebug(lcTrace).noquote() << label->getLabelInfo();
        // The class decides here, not the type string, so a TextLabel registered under another
        // type is kept and moved as well.
        if (auto* text = qobject_cast<TextLabel*>(label))
            text->transformXPos_byUnitFactor(factor);
        else
            deleteLabel(label, i);
    }
    redraw();
}

// --- Selection and lookup ---

Label* LabelManager::getLabel_byItem(QCPAbstractItem* item) const
{
    for (int i = labelList.size() - 1; i >= 0; --i)
        if (labelList.at(i)->containsItem(item))
            return labelList.at(i);
    return nullptr;
}

Label* LabelManager::selectLabel_byItem(QCPAbstractItem* item)
{
    // Adds to the selection: labels already selected stay so, and no redraw is requested here.
    // Returns null when the item belongs to no label.
    Label* label = getLabel_byItem(item);
    if (label)
        label->setSelected(true);
    return label;
}

void LabelManager::selectLabel(Label* label)
{
    // The membership test comes before the label is touched, so a pointer that is not in the list
    // is ignored.
    if (labelList.contains(label))
        label->setSelected(true);
}

void LabelManager::deSelectAllLabels()
{
    for (Label* label : labelList)
        label->setSelected(false);
    redraw();
}

void LabelManager::setAllLabelsSelectable(bool selectable)
{
    for (Label* label : labelList)
        label->setSelectable(selectable);
    redraw();
}

Label* LabelManager::getSelectedLabel() const
{
    // With several selected, the one created first is returned, as new labels go to the end of the
    // list.
    for (Label* label : labelList)
        if (label->isSelected())
            return label;
    return nullptr;
}

QList<Label*> LabelManager::getSelectedLabels() const
{
    QList<Label*> selected;
    for (Label* label : labelList)
        if (label->isSelected())
            selected.append(label);
    return selected;
}

int LabelManager::getNumber_of_selectedLabels() const
{
    return getSelectedLabels().size();
}

QList<TextLabel*> LabelManager::getSelectedEditableTextLabels() const
{
    QList<TextLabel*> labels;
    // Both the type string and the class must match, so a TextLabel registered under another type
    // is left out.
    for (Label* label : labelList)
        if (label->isSelected() && label->getLabelType() == editableTextLabelType)
            if (auto* text = qobject_cast<TextLabel*>(label))
                labels.append(text);
    return labels;
}

QList<TextLabel*> LabelManager::getSelectableEditableTextLabels() const
{
    QList<TextLabel*> labels;
    for (Label* label : labelList)
        if (label->isItemSelectable() && label->getLabelType() == editableTextLabelType)
            if (auto* text = qobject_cast<TextLabel*>(label))
                labels.append(text);
    return labels;
}

QList<Label*> LabelManager::getDoseLabels() const
{
    QList<Label*> labels;
    for (Label* label : labelList)
        if (label->isDoseLabel())
            labels.append(label);
    return labels;
}

QList<AvgRectangleLabel*> LabelManager::getAvgRectangleLabels() const
{
    QList<AvgRectangleLabel*> labels;
    for (Label* label : labelList)
        if (auto* rectangle = qobject_cast<AvgRectangleLabel*>(label))
            labels.append(rectangle);
    return labels;
}

AvgRectangleLabel* LabelManager::getSelectedAvgRectangleLabel() const
{
    for (AvgRectangleLabel* label : getAvgRectangleLabels())
        if (label->isSelected())
            return label;
    return nullptr;
}

bool LabelManager::isUnSelectableLabelExist() const
{
    for (Label* label : labelList)
        if (!label->isItemSelectable())
            return true;
    return false;
}

int LabelManager::getNumber_of_nonTextLabels() const
{
    int count = 0;
    for (Label* label : labelList)
        if (!qobject_cast<TextLabel*>(label))
            ++count;
    return count;
}

Label* LabelManager::getLabel_byId(QString id) const
{
    // Uniqueness of ids is not enforced here; of several labels with the same id, the one earliest
    // in the list is found.
    for (Label* label : labelList)
        if (label->getId() == id)
            return label;
    return nullptr;
}

bool LabelManager::isLabelExisted_byId(QString id) const
{
    return getLabel_byId(id) != nullptr;
}

// --- Mouse and fine-tuning ---

Label* LabelManager::getHoveredLabel(QMouseEvent* event) const
{
    // Where labels lie on top of each other, the one earliest in the list wins.
    for (Label* label : labelList)
        if (label->isHoveredByMouse(event))
            return label;
    return nullptr;
}

void LabelManager::shiftDeltaSelectedLabels(double xShift, double yShift, double y2Shift, double xMagnified,
                                            double yMagnified, double y2Magnified)
{
    // The x amounts are shared by all selected labels. A label whose value axis is not the chart's
    // yAxis takes the y2 amounts, even if that axis is neither of the two.
    for (Label* label : labelList) {
        if (!label->isSelected())
            continue;
        // Each vertical axis moves by its own amount.
        if (label->getValueAxis() == customPlot->yAxis)
            label->shiftDelta(xShift, yShift, xMagnified, yMagnified);
        else
            label->shiftDelta(xShift, y2Shift, xMagnified, y2Magnified);
    }
    redraw();
}

void LabelManager::resetShiftDeltaRecord_ofSelectedLabels()
{
    for (Label* label : labelList)
        if (label->isSelected())
            label->resetShiftDeltaRecord();
}

void LabelManager::setSelectedLabel_toFineTuningMode(QPoint pos)
{
    // Needs exactly one selected label. This also guarantees that getSelectedLabel below does not
    // return null.
    if (getNumber_of_selectedLabels() != 1)
        return;
    getSelectedLabel()->enterFineTuningMode(pos, m_host.get());
    redraw();
}

void LabelManager::fineTuning(QPoint pos)
{
    for (Label* label : labelList)
        if (label->isInFineTuningMode())
            label->fineTuning(pos);
    redraw();
}

void LabelManager::setFineTuningHasSet_returnToFalse()
{
    for (Label* label : labelList)
        if (label->isInFineTuningMode())
            label->setFineTuningHasSet_returnToFalse();
}

bool LabelManager::isAnyLabelInFineTuningMode() const
{
    for (Label* label : labelList)
        if (label->isInFineTuningMode())
            return true;
    return false;
}

void LabelManager::leaveFineTuningMode()
{
    for (Label* label : labelList)
        if (label->isInFineTuningMode())
            label->leaveFineTuningMode();
    redraw();
}

void LabelManager::leaveFineTuningMode_allLabels()
{
    // Called on every label, whether it is in fine-tuning or not, unlike leaveFineTuningMode,
    // which asks first.
    for (Label* label : labelList)
        label->leaveFineTuningMode();
    redraw();
}

void LabelManager::followDragStep(QPoint pos, double xShift, double yShift, double y2Shift, double xMagnified,
                                  double yMagnified, double y2Magnified)
{
    // One mouse move serves both kinds of drag: selected labels are shifted, then labels in
    // fine-tuning follow the pointer. Each step queues a replot, and the two merge into one.
    shiftDeltaSelectedLabels(xShift, yShift, y2Shift, xMagnified, yMagnified, y2Magnified);
    fineTuning(pos);
}

bool LabelManager::followRelease(QMouseEvent* event, bool anyCurveSelected)
{
    // These two resets end the drag step and must run on every release, so they stand before the
    // early return.
    resetShiftDeltaRecord_ofSelectedLabels();
    setFineTuningHasSet_returnToFalse();
    // Only a left release away from labels, with no curve selected, counts as a click on empty
    // ground. Then fine-tuning and selection are cleared and true is returned; otherwise both are
    // left as they are.
    if (getHoveredLabel(event) || anyCurveSelected || event->button() != Qt::LeftButton)
        return false;
    leaveFineTuningMode_allLabels();
    deSelectAllLabels();
    return true;
}

// --- Units, axes, fonts and text labels ---

void LabelManager::xUnitTransformation(double factor, QString toUnit)
{
    // Each label gets its position converted first, then its content. No redraw is requested here,
    // so the caller has to ask for one, as with renewLabelsAxes.
    for (int i = labelList.size() - 1; i >= 0; --i) {
        labelList.at(i)->transformXPos_byUnitFactor(factor);
        labelList.at(i)->transformLabelContent_byUnit(toUnit);
    }
}

void LabelManager::renewLabelsAxes()
{
    for (Label* label : labelList)
        label->renewAxes();
}

void LabelManager::setSelectedLabelsFontBigger()
{
    for (Label* label : labelList)
        if (label->isSelected())
            label->setFontBigger();
    redraw();
}

void LabelManager::setSelectedLabelsFontSmaller()
{
    for (Label* label : labelList)
        if (label->isSelected())
            label->setFontSmaller();
    redraw();
}

void LabelManager::setEditableTextLabelsMoveMode(int moveMode)
{
    // Sets the mode on all editable text labels, selected or not; other labels keep theirs.
    for (Label* label : labelList)
        if (label->getLabelType() == editableTextLabelType)
            if (auto* text = qobject_cast<TextLabel*>(label))
                text->moveMode = moveMode;
    redraw();
}

void LabelManager::moveUnSelectableLabel_toRight()
{
    for (int i = labelList.size() - 1; i >= 0; --i) {
        Label* label = labelList.at(i);
        if (label->isItemSelectable())
            continue;
        // Fixed labels move in steps of 0.1 and stop at 1, so 0.95 goes to 1.0, while the last
        // value, y, is kept. getPosList must not be empty here.
        const QList<double> p = label->getPosList();
        label->setCoords(std::min(p.first() + 0.1, 1.0), p.last());
    }
    redraw();
}

void LabelManager::moveUnSelectableLabel_toLeft()
{
    for (int i = labelList.size() - 1; i >= 0; --i) {
        Label* label = labelList.at(i);
        if (label->isItemSelectable())
            continue;
        // The mirror of moving right: the step stops at 0, so 0.05 goes to 0.
        const QList<double> p = label->getPosList();
        label->setCoords(std::max(p.first() - 0.1, 0.0), p.last());
    }
    redraw();
}

// --- Placement ---

bool LabelManager::isLabelOverlapped(Label* label1, Label* label2)
{
    // label1 is the standing label and label2 the one being placed; swapping them can change the
    // result. coversOne in labelextent.cpp makes the same comparison on measured extents, so the
    // two must be changed together.
    const double left1 = label1->getLeft(), right1 = label1->getRight();
    const double left2 = label2->getLeft(), right2 = label2->getRight();
    const double top1 = label1->getPixelTop(), bottom1 = label1->getPixelBottom();
    const double top2 = label2->getPixelTop(), bottom2 = label2->getPixelBottom();
    const bool horizontal = (left1 <= left2 && left2 <= right1) || (left1 <= right2 && right2 <= right1);
    const bool vertical = (top1 <= top2 && top2 <= bottom1) || (top1 <= bottom2 && bottom2 <= bottom1);
    qCDebug(lcTrace) << "overlap test:" << left1 << right1 << top1 << bottom1 << label1->getYPos() << "|" << left2 << right2
             << top2 << bottom2 << label2->getYPos() << "| horizontal" << horizontal << "vertical" << vertical;
    return horizontal && vertical;
}

bool LabelManager::isLabelOverlapped_withOtherLabels(TextLabel* textLabel)
{
    // Skips the label itself and those placed by axis-rect ratio; otherLabelExtents makes the same
    // choice and has to stay in step with this one.
    for (Label* label : labelList) {
        if (label == textLabel || label->getPositionType() == QCPItemPosition::ptAxisRectRatio)
            continue;
        if (isLabelOverlapped(label, textLabel))
            return true;
    }
    return false;
}

void LabelManager::alignSelectedLabels(int alignType, double yPos)
{
    QList<Label*> aligned;
    // The labels are gathered from last to first, which does not affect the result: the edge
    // targets are a minimum or maximum, and a given y is the same for all.
    for (int i = labelList.size() - 1; i >= 0; --i)
        if (labelList.at(i)->isSelected())
            aligned.append(labelList.at(i));
    // 1 aligns top edges, 2 bottom edges, 3 left edges, 4 right edges, and 5 puts the labels at
    // yPos, which the other cases ignore. An unknown number moves nothing.
    switch (alignType) {
    case 1:
        alignUpLabelOperation(aligned);
        break;
    case 2:
        alignDownLabelOperation(aligned);
        break;
    case 3:
        alignLeftLabelOperation(aligned);
        break;
    case 4:
        alignRightLabelOperation(aligned);
        break;
    case 5:
        alignYPosLabelOperation(aligned, yPos);
        break;
    default:
        break;
    }
    redraw();
}

namespace {

// A running target of exactly 0 counts as not yet set.
double runningTarget(double target, double value, bool smallest)
{
    // Looking for the smallest of 120, 80 and 100, the target goes from 0 to 120, then to 80, and
    // stays there.
    if (target == 0)
        return value;
    return smallest ? std::min(target, value) : std::max(target, value);
}

} // namespace

void LabelManager::alignUpLabelOperation(QList<Label*> alignedLabel)
{
    // Pixels grow downwards, so the highest top edge is the smallest value. It has to be known
    // before any label moves, hence two passes. Centres at 100 and 150 with heights 20 and 40 have
    // tops at 90 and 130, so the target is 90 and the new centres are 100 and 110.
    double target = 0;
    for (Label* label : alignedLabel)
        target = runningTarget(target, label->getPixelCenterY() - label->getHeight() / 2, true);
    for (Label* label : alignedLabel)
        label->setCoords(label->getXPos(), customPlot->yAxis->pixelToCoord(target + label->getHeight() / 2));
}

void LabelManager::alignDownLabelOperation(QList<Label*> alignedLabel)
{
    // The lowest bottom edge is the largest pixel value. Centres at 100 and 150 with heights 20
    // and 40 have bottoms at 110 and 170, so the centres become 160 and 150.
    double target = 0;
    for (Label* label : alignedLabel)
        target = runningTarget(target, label->getPixelCenterY() + label->getHeight() / 2, false);
    for (Label* label : alignedLabel)
        label->setCoords(label->getXPos(), customPlot->yAxis->pixelToCoord(target - label->getHeight() / 2));
}

void LabelManager::alignLeftLabelOperation(QList<Label*> alignedLabel)
{
    // Works in plot coordinates throughout, so no pixel conversion is needed. Labels at x 10 and
    // 20 with widths 4 and 6 have left edges at 8 and 17; they end up at 10 and 11.
    double target = 0;
    for (Label* label : alignedLabel)
        target = runningTarget(target, label->getXPos() - label->getWidth() / 2, true);
    for (Label* label : alignedLabel)
        label->setCoords(target + label->getWidth() / 2, label->getYPos());
}

void LabelManager::alignRightLabelOperation(QList<Label*> alignedLabel)
{
    // The same labels, at x 10 and 20 with widths 4 and 6, have right edges at 12 and 23, so they
    // end up at 21 and 20.
    double target = 0;
    for (Label* label : alignedLabel)
        target = runningTarget(target, label->getXPos() + label->getWidth() / 2, false);
    for (Label* label : alignedLabel)
        label->setCoords(target - label->getWidth() / 2, label->getYPos());
}

void LabelManager::alignYPosLabelOperation(QList<Label*> alignedLabel, double yPos)
{
    // Sets the y of the labels themselves, not of an edge, so labels of different heights share a
    // y but not their tops.
    for (Label* label : alignedLabel)
        label->setCoords(label->getXPos(), yPos);
}

// --- The label list ---

QJsonArray LabelManager::toJsonArray() const
{
    QJsonArray array;
    for (Label* label : labelList) {
        // A label that gives an empty object is left out of the saved list.
        const QJsonObject object = label->toJsonObject();
        if (!object.isEmpty())
            array.append(object);
    }
    return array;
}

QList<Label*> LabelManager::createLabel_byJsonArray(QJsonArray labelJsonArray)
{
    // Holds only the labels made by this call, in the order of the array; labels already on the
    // chart stay. No redraw is requested here.
    QList<Label*> created;
    // Entries past the limit are ignored rather than making the whole list fail.
    const int count = std::min(int(labelJsonArray.size()), maxLabelsRead);
    qCDebug(lcTrace) << "reading" << count << "labels";
    for (int i = 0; i < count; ++i) {
        // Brought to the current form first, because the checks and readers below look for its
        // keys. An element that is no object becomes an empty one, which has no type and is
        // refused by every reader.
        const QJsonObject object = withCurrentForm(labelJsonArray.at(i).toObject());
        if (!allFinite(object, {"xPos", "yPos", "x2Pos", "y2Pos"}))
            continue;
        if (holdsOverlongText(object)) {
            qWarning() << "label left out: its text is longer than" << maxLabelTextRead
                       << "characters";
            continue;
        }
        // Each reader returns null for a type that is not its own, so at most one makes a label
        // and their order does not matter. An entry with a known type but unusable numbers falls
        // through the rest and is skipped.
        Label* label = createCurveInfoLabel_byJsonObject(object);
        if (!label)
            label = createTextLabel_byJsonObject(object);
        if (!label)
            label = createThicknessLabel_byJsonObject(object);
        if (!label)
            label = createJunctionDepthLabel_byJsonObject(object);
        if (!label)
            label = createArrowLabel_byJsonObject(object);
        if (!label)
            continue;

        const QString colorName = object.value(QStringLiteral("color")).toString();
        qCDebug(lcTrace).noquote() << "label colour" << colorName;
        const QColor color(colorName);
        // A missing or unreadable colour leaves the one the label was created with.
        if (color.isValid())
            label->setColor(color);
        // The size is clamped so a saved number cannot push the font past the limits; without the
        // key the label keeps its default.
        if (object.contains(QStringLiteral("fontSize")))
            label->setFontSize(std::clamp(object.value(QStringLiteral("fontSize")).toInt(), minFontSize, maxFontSize));
        const QString family = object.value(QStringLiteral("fontFamily")).toString();
        if (!family.isEmpty())
            label->setFontFamily(family);
        // An unknown axis name reads as the chart's first axes.
        QCPAxis* keyAxis = label->getAxis(object.value(QStringLiteral("keyAxis")).toString());
        QCPAxis* valueAxis = label->getAxis(object.value(QStringLiteral("valueAxis")).toString());
        // The axes are set before the coordinates, so x and y below are applied to the axes the
        // label was saved on.
        label->setAxes(keyAxis ? keyAxis : customPlot->xAxis, valueAxis ? valueAxis : customPlot->yAxis);
        const double x = numberOf(object, "xPos");
        const double y = numberOf(object, "yPos");
        // For a junction label xPos and yPos place the text; the junction point itself was already
        // given at creation.
        if (auto* junction = qobject_cast<JunctionDepthLabel*>(label))
            junction->setTextCoords(x, y);
        else
            label->setCoords(x, y);
        created.append(label);
    }
    return created;
}

CurveInfoLabel* LabelManager::createCurveInfoLabel_byJsonObject(QJsonObject labelJsonObject)
{
    // These five types share one class and differ in their record, so the type string has to be
    // kept as saved.
    static const QStringList types{QStringLiteral("curveInfoLabel"), QStringLiteral("doseStatisticsLabel"),
                                   QStringLiteral("doseAnalysisLabel"), QStringLiteral("rangeAnalysisLabel"),
                                   QStringLiteral("slopeAnalysisLabel")};
    const QString labelType = labelJsonObject.value(QStringLiteral("labelType")).toString();
    if (!types.contains(labelType))
        return nullptr;
    CurveInfoLabel* label =
        createCurveInfoLabel(labelJsonObject.value(QStringLiteral("curveInfo")).toString(), labelType);
    QJsonObject saved = labelJsonObject.value(QStringLiteral("labelData")).toObject();
    // Without a saved record the label keeps the one createCurveInfoLabel has just taken from its
    // text.
    if (saved.isEmpty())
        return label;
    // Read before the saved record is set, as this is what the text alone yields.
    const QJsonObject fresh = label->getLabelData();
    // True for the dose analysis, range analysis and slope analysis types; the other two take
    // their saved record as it is.
    const bool rangeRecord = labelType != QLatin1String("doseStatisticsLabel")
                             && labelType != QLatin1String("curveInfoLabel");
    // A range record whose unit is no depth unit was taken from the wrong
    // line of its text by older versions; the text's own record replaces it.
    if (rangeRecord && !isRecordUnit(saved.value(QStringLiteral("recordUnit")).toString())
        && isRecordUnit(fresh.value(QStringLiteral("recordUnit")).toString()))
        return label;
    // Keys the saved record lacks (such as the decay length) come from the text.
    for (auto it = fresh.constBegin(); it != fresh.constEnd(); ++it)
        if (!saved.contains(it.key()) && rangeRecord)
            saved.insert(it.key(), it.value());
    // Where both records hold a key the saved value wins, as only lacking keys were filled in
    // above.
    label->setLabelData(saved);
    return label;
}

TextLabel* LabelManager::createTextLabel_byJsonObject(QJsonObject labelJsonObject)
{
    const QString labelType = labelJsonObject.value(QStringLiteral("labelType")).toString();
    if (labelType != editableTextLabelType)
        return nullptr;
    TextLabel* label = createTextLabel(labelJsonObject.value(QStringLiteral("editableText")).toString(), labelType);
    // A saved 2 means a place as a ratio of the axis rect; any other value, or none, reads as plot
    // coordinates. The type is settled here, before createLabel_byJsonArray sets the coordinates.
    label->setPositionType(labelJsonObject.value(QStringLiteral("positionType")).toInt() == 2
                               ? QCPItemPosition::ptAxisRectRatio
                               : QCPItemPosition::ptPlotCoords);
    // A missing flag reads as false and makes a fixed label.
    label->setSelectable(labelJsonObject.value(QStringLiteral("isSelectable")).toBool());
    label->setId(labelJsonObject.value(QStringLiteral("id")).toString());
    const double key = numberOf(labelJsonObject, "indicatorTargetTracerKey");
    label->setIndicatorTargetTracerKey(std::isfinite(key) ? key : 0);
    return label;
}

ThicknessLabel* LabelManager::createThicknessLabel_byJsonObject(QJsonObject labelJsonObject)
{
    const QString labelType = labelJsonObject.value(QStringLiteral("labelType")).toString();
    // The boundaries are checked here because the shared check in createLabel_byJsonArray covers
    // only the x and y keys.
    if (labelType != QLatin1String("thicknessLabel") || !allFinite(labelJsonObject, {"leftBoundaryPos", "rightBoundaryPos"}))
        return nullptr;
    return createThicknessLabel(numberOf(labelJsonObject, "leftBoundaryPos"),
                                numberOf(labelJsonObject, "rightBoundaryPos"),
                                labelJsonObject.value(QStringLiteral("unit")).toString(), labelType);
}

JunctionDepthLabel* LabelManager::createJunctionDepthLabel_byJsonObject(QJsonObject labelJsonObject)
{
    const QString labelType = labelJsonObject.value(QStringLiteral("labelType")).toString();
    if (labelType != QLatin1String("junctionDepthLabel")
        || !allFinite(labelJsonObject, {"concentrationPos", "junctionDepthXPos", "junctionDepthYPos"}))
        return nullptr;
    // The label needs its curve: if no graph on the chart has the same base name, the entry is
    // dropped.
    QCPGraph* curve = findGraph_byCurveBase(labelJsonObject.value(QStringLiteral("curveName")).toString());
    if (!curve)
        return nullptr;
    JunctionDepthLabel* label = createJunctionDepthLabel(
        curve, numberOf(labelJsonObject, "junctionDepthXPos"), numberOf(labelJsonObject, "junctionDepthYPos"),
        numberOf(labelJsonObject, "concentrationPos"), labelJsonObject.value(QStringLiteral("unit")).toString(),
        labelType);
    // A label saved on its curve's axes goes back onto them.
    if (label->getAxis(labelJsonObject.value(QStringLiteral("valueAxis")).toString()) == curve->valueAxis())
        label->renewAxes();
    label->setConcentrationVisible(labelJsonObject.value(QStringLiteral("concentrationVisible")).toBool());
    if (labelJsonObject.value(QStringLiteral("concentrationTextVisible")).toBool())
        label->appendConcentrationText();
    // createLabel_byJsonArray places the text again after setting the axes; this call serves a
    // caller that uses the reader alone.
    label->setTextCoords(numberOf(labelJsonObject, "xPos"), numberOf(labelJsonObject, "yPos"));
    return label;
}

ArrowLabel* LabelManager::createArrowLabel_byJsonObject(QJsonObject labelJsonObject)
{
    const QString labelType = labelJsonObject.value(QStringLiteral("labelType")).toString();
    if (labelType != QLatin1String("arrowLabel"))
        return nullptr;
    ArrowLabel* label = createArrowLabel(numberOf(labelJsonObject, "xPos"), numberOf(labelJsonObject, "yPos"),
                                         numberOf(labelJsonObject, "x2Pos"), numberOf(labelJsonObject, "y2Pos"),
                                         labelType);
    const QColor color(labelJsonObject.value(QStringLiteral("color")).toString());
    // A missing or unreadable colour falls back to blue.
    label->setColor(color.isValid() ? color : QColor(Qt::blue), Qt::blue, true);
    return label;
}

QCPGraph* LabelManager::findGraph_byCurveBase(QString curveName) const
{
    const QString base = curveBaseOf(curveName);
    const WorkingCopySet copies(customPlot);
    // Searched from the last graph back, so the latest of several with the same base wins: with
    // "B-1" and "B-2" on the chart, a label saved for "B-7" finds "B-2". Working copies are passed
    // over, even when their base matches.
    for (int i = customPlot->graphCount() - 1; i >= 0; --i) {
        QCPGraph* graph = customPlot->graph(i);
        if (!copies.contains(graph) && curveBaseOf(graph->name()) == base)
            return graph;
    }
    return nullptr;
}

// The background adjustment window's depth intervals (the main and the
// appended boundary pairs) and its horizontal scale.
#include "rework/adjustbackgroundreworkwindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDebug>
#include <QSignalBlocker>
#include <algorithm>

#include "features/alignmentprocedures.h"
#include "files/undoservice.h"
#include "interaction/referencelineset.h"
#include "platform/debugchannel.h"
#include "plot/graphdata.h"
#include "rework/constantcontroller.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/shiftcontroller.h"
#include "rework/tabadjustbackgroundreworkwindow.h"

namespace {
// The boundary lines of a stretched interval stand this far outside its points.
constexpr double boundaryMargin = 0.0001;

// Reads a vertical line's position from its first point: the points of such a line share one key,
// so the first is enough. A missing or empty line gives false and leaves *pos as it was.
bool linePosition(const QCPGraph* line, double* pos)
{
    if (!line || line->data()->isEmpty())
        return false;
    *pos = line->data()->constBegin()->key;
    return true;
}
} // namespace

// Returns a reference to the stored pointer, so that applyBoundaryChanges can fill or clear the
// member through it. An appended index must already lie inside appendedLeftLines; nothing here
// checks it.
QPointer<QCPGraph>& AdjustBackGroundReworkWindow::leftLine(int index)
{
    return index == BoundaryPairs::mainPair ? firstBoundaryLeftLine : appendedLeftLines[index];
}

QPointer<QCPGraph>& AdjustBackGroundReworkWindow::rightLine(int index)
{
    return index == BoundaryPairs::mainPair ? firstBoundaryRightLine : appendedRightLines[index];
}

// Copies the positions of the drawn lines back into boundaryPairs, so that lines which have moved
// on the plot since the last call count in what is computed next. The getters and the check box
// handlers call it first for that reason.
void AdjustBackGroundReworkWindow::syncBoundaryPositions()
{
    // The loop runs from mainPair straight on into the appended indices, which relies on mainPair
    // standing directly before 0.
    for (int i = BoundaryPairs::mainPair; i < boundaryPairs.appendedCount(); ++i) {
        double left = 0, right = 0;
        // Both lines must yield a position before the pair is updated. A hidden or half-drawn pair
        // keeps the positions it had.
        if (boundaryPairs.isShown(i) && linePosition(leftLine(i), &left) &&
            linePosition(rightLine(i), &right))
            boundaryPairs.moved(i, left, right);
    }
}

// Brings the drawn lines into step with the changes that boundaryPairs.setChecked returned. The
// pairs already hold the new state at this point; this part handles the plot and the highest value
// shown in the shift panel.
void AdjustBackGroundReworkWindow::applyBoundaryChanges(
    const QVector<BoundaryPairs::Change>& changes)
{
    if (!host)
        return;
    for (const BoundaryPairs::Change& change : changes) {
        // References to the members, not copies: the assignments below have to reach the stored
        // pointers.
        QPointer<QCPGraph>& left = leftLine(change.index);
        QPointer<QCPGraph>& right = rightLine(change.index);
        if (change.shown) {
            // A line that still exists stays where it stands and is just recoloured, so
            // change.left and change.right matter for newly drawn lines.
            if (!left)
                left = host->lines().drawUnRemovableVertical(change.left, QString());
            if (!right)
                right = host->lines().drawUnRemovableVertical(change.right, QString());
            host->lines().recolour(left, ReferenceLineSet::boundaryLeftColor());
            host->lines().recolour(right, ReferenceLineSet::boundaryRightColor());
        } else {
            // Iterates over addresses so that setting nullptr clears the members themselves. The
            // pointer is cleared after the drop, which needs it to find the line, and a later show
            // then draws a new one.
            for (QPointer<QCPGraph>* line : {&left, &right}) {
                if (*line)
                    host->lines().dropUnRemovable(*line);
                *line = nullptr;
            }
        }
        // The shift panel follows the main pair alone. Hiding that pair widens the search for the
        // highest point to the whole curve.
        if (change.index == BoundaryPairs::mainPair) {
            if (change.shown)
                showHighestOfRework(change.left, change.right);
            else
                showHighestOfRework(BoundaryPairs::wholeCurveLeft, BoundaryPairs::wholeCurveRight);
        }
    }
}

// Makes the check boxes show what boundaryPairs holds, which is needed because checking one box
// may change other pairs too. The flag makes both box handlers return at once, and the blocker
// keeps other listeners from hearing the change.
void AdjustBackGroundReworkWindow::syncBoundaryBoxes()
{
    m_settingBoxes = true;
    const auto set = [](QCheckBox* box, bool checked) {
        if (box && box->isChecked() != checked) {
            const QSignalBlocker block(box);
            box->setChecked(checked);
        }
    };
    set(applyingBoundariesBox, boundaryPairs.isShown(BoundaryPairs::mainPair));
    for (int i = 0; i < appendedBoundaryBoxes.size(); ++i)
        set(appendedBoundaryBoxes.at(i), boundaryPairs.isShown(i));
    m_settingBoxes = false;
}

// Writes the highest rework value between two depths into the shift panel. The setter without
// editingFinished is used because this is a display update, not an entry by the user.
void AdjustBackGroundReworkWindow::showHighestOfRework(double left, double right)
{
    if (!shiftController || !host || !rework())
        return;
    shiftController->setInputText_withoutEditingFinished(
        procedures().getHighestPointBetween(rework(), left, right).value);
}

// Finds a line by interval number: 0 is the main pair, higher numbers count the appended lines
// that exist. The number is therefore not an index into appendedLeftLines, since hidden pairs
// leave null entries there that are passed over. The result can be null.
QCPGraph* AdjustBackGroundReworkWindow::intervalLine(bool left, int interval)
{
    if (interval == 0)
        return left ? firstBoundaryLeftLine : firstBoundaryRightLine;
    QList<QCPGraph*> lines;
    for (const QPointer<QCPGraph>& line : left ? appendedLeftLines : appendedRightLines)
        lines.append(line.data());
    return get_UnNULL_Boundary(&lines, interval);
}

// Takes the first left position in the list, or the whole-curve limit when the list is empty.
// Callers can thus use the result as an interval end without testing whether a boundary is shown.
double AdjustBackGroundReworkWindow::mainLeftOrWhole()
{
    return getAllBoundariesLeftPos().value(0, BoundaryPairs::wholeCurveLeft);
}

double AdjustBackGroundReworkWindow::mainRightOrWhole()
{
    return getAllBoundariesRightPos().value(0, BoundaryPairs::wholeCurveRight);
}

// --- The pairs ---

void AdjustBackGroundReworkWindow::show_applying_boundary_lines(int state)
{
    // Changes made by syncBoundaryBoxes itself must not be taken for clicks.
    if (m_settingBoxes)
        return;
    // Line positions are saved before setChecked, because the changes that follow may remove
    // lines, and with them the place they had been moved to. The boxes come last, once the pairs
    // have settled.
    syncBoundaryPositions();
    applyBoundaryChanges(boundaryPairs.setChecked(BoundaryPairs::mainPair, state == Qt::Checked));
    syncBoundaryBoxes();
    if (host)
        host->redraw();
}

// Adds a hidden pair with its check box. The box list and both line lists grow together with
// boundaryPairs, so one index fits all four; adding to one alone would attach boxes to the wrong
// lines.
void AdjustBackGroundReworkWindow::add_appended_boundaries()
{
    const int index = boundaryPairs.add();
    auto* box = new QCheckBox;
    // The index is captured by value and stays tied to this box, so appended pairs must keep their
    // order for as long as the box lives.
    connect(box, &QCheckBox::stateChanged, this,
            [this, index](int state) { show_appended_boundaries_lines(state, index); });
    appendedBoundaryBoxes.append(box);
    appendedLeftLines.append(nullptr);
    appendedRightLines.append(nullptr);
    // The box goes in front of the row's last item, which stays at the end: with three items in
    // the row it is inserted at position 2. The cast is unchecked, so the row's layout has to be a
    // QBoxLayout.
    if (boundariesRow)
        static_cast<QBoxLayout*>(boundariesRow->layout())
            ->insertWidget(boundariesRow->layout()->count() - 1, box);
}

void AdjustBackGroundReworkWindow::show_appended_boundaries_lines(int state, int index)
{
    if (m_settingBoxes)
        return;
    // An index of -1 means the caller does not know which box changed, so it is found by
    // comparison. That may give -1 again, which the range check below catches.
    if (index == -1)
        index = detectCheckBoxIndex_thatChanged();
    if (index < 0 || index >= boundaryPairs.appendedCount())
        return;
    syncBoundaryPositions();
    applyBoundaryChanges(boundaryPairs.setChecked(index, state == Qt::Checked));
    syncBoundaryBoxes();
    if (host)
        host->redraw();
}

// Returns the first appended box whose state differs from boundaryPairs, or -1 when they agree.
// This works between the click and the call to setChecked; afterwards both sides match and the
// trace of the click is gone.
int AdjustBackGroundReworkWindow::detectCheckBoxIndex_thatChanged()
{
    for (int i = 0; i < appendedBoundaryBoxes.size(); ++i)
        if (appendedBoundaryBoxes.at(i)->isChecked() != boundaryPairs.isShown(i))
            return i;
    return -1;
}

void AdjustBackGroundReworkWindow::reget_all_boundariesPos()
{
    syncBoundaryPositions();
}

// Reads the lines first, so the list reflects where they stand now and not where they were first
// drawn.
QList<double> AdjustBackGroundReworkWindow::getAllBoundariesLeftPos()
{
    syncBoundaryPositions();
    return boundaryPairs.allLefts();
}

QList<double> AdjustBackGroundReworkWindow::getAllBoundariesRightPos()
{
    syncBoundaryPositions();
    return boundaryPairs.allRights();
}

QList<double> AdjustBackGroundReworkWindow::get_added_boundaries_leftPos()
{
    syncBoundaryPositions();
    return boundaryPairs.addedLefts();
}

QList<double> AdjustBackGroundReworkWindow::get_added_boundaries_rightPos()
{
    syncBoundaryPositions();
    return boundaryPairs.addedRights();
}

// Turns the left positions into point indices of the named curve. Indices keep pointing at the
// same points when a stretch changes the keys, which is why the magnify functions below work with
// them.
QList<int> AdjustBackGroundReworkWindow::getAllBoundariesLeftIndex(QString curveType)
{
    QCPGraph* curve = curveType == QLatin1String("reworkCurve")      ? rework()
                      : curveType == QLatin1String("referenceCurve") ? reference()
                                                                     : nullptr;
    // An unknown curve name and a curve that is not there both end here with an empty list.
    if (!curve)
        return {};
    return BoundaryPairs::leftIndices(curveView(curve), getAllBoundariesLeftPos());
}

QList<int> AdjustBackGroundReworkWindow::getAllBoundariesRightIndex(QString curveType)
{
    QCPGraph* curve = curveType == QLatin1String("reworkCurve")      ? rework()
                      : curveType == QLatin1String("referenceCurve") ? reference()
                                                                     : nullptr;
    if (!curve)
        return {};
    return BoundaryPairs::rightIndices(curveView(curve), getAllBoundariesRightPos());
}

// The main box comes first, so the box of appended pair i is element i + 1 of the result.
QList<QCheckBox*> AdjustBackGroundReworkWindow::getAllBoundaries_CheckBoxList()
{
    return QList<QCheckBox*>{applyingBoundariesBox} + appendedBoundaryBoxes;
}

// Hidden pairs leave null entries in the list, which keeps appended pair i at element i + 1.
// Callers have to test each line before using it.
QList<QCPGraph*> AdjustBackGroundReworkWindow::getAllBoundariesLeft_List()
{
    QList<QCPGraph*> lines{firstBoundaryLeftLine.data()};
    for (const QPointer<QCPGraph>& line : qAsConst(appendedLeftLines))
        lines.append(line.data());
    return lines;
}

QList<QCPGraph*> AdjustBackGroundReworkWindow::getAllBoundariesRight_List()
{
    QList<QCPGraph*> lines{firstBoundaryRightLine.data()};
    for (const QPointer<QCPGraph>& line : qAsConst(appendedRightLines))
        lines.append(line.data());
    return lines;
}

QCPGraph* AdjustBackGroundReworkWindow::get_UnNULL_Boundary(QList<QCPGraph*>* boundariesList,
                                                            int unNullCount)
{
    return boundariesList ? BoundaryPairs::nthPresent(*boundariesList, unNullCount) : nullptr;
}

double AdjustBackGroundReworkWindow::get_first_boundary_leftPos()
{
    return mainLeftOrWhole();
}

double AdjustBackGroundReworkWindow::get_first_boundary_rightPos()
{
    return mainRightOrWhole();
}

// Hands the shift panel the main interval, with the whole curve as fallback, and the appended
// intervals separately. The lists are local, so the pointers are valid just for the duration of
// the call.
void AdjustBackGroundReworkWindow::set_boundaries_and_other_properties_for_shiftController()
{
    if (!shiftController)
        return;
    shiftController->setFirstBoundary(mainLeftOrWhole(), mainRightOrWhole());
    QList<double> lefts = get_added_boundaries_leftPos();
    QList<double> rights = get_added_boundaries_rightPos();
    shiftController->addOtherBoundaries(&lefts, &rights);
}

// Gives left and right lines the same colour. The usual two colours return when
// applyBoundaryChanges or one of the reallocate functions next handles the line.
void AdjustBackGroundReworkWindow::setBoundariesColor(QColor color)
{
    if (!firstBoundaryLeftLine || !host)
        return;
    for (QCPGraph* line : getAllBoundariesLeft_List() + getAllBoundariesRight_List())
        if (line)
            host->lines().recolour(line, color);
    host->redraw();
}

// Changes what is drawn and nothing else: boundaryPairs still counts the pairs as shown, so their
// positions go on being used in calculations.
void AdjustBackGroundReworkWindow::setBoundariesVisible(bool visible)
{
    if (!firstBoundaryLeftLine || !host)
        return;
    for (int i = BoundaryPairs::mainPair; i < boundaryPairs.appendedCount(); ++i)
        if (leftLine(i) && rightLine(i)) {
            leftLine(i)->setVisible(visible);
            rightLine(i)->setVisible(visible);
        }
    host->redraw();
}

// Unchecks the main box with its signals live, unlike syncBoundaryBoxes, so whatever listens to
// the box does the removal.
void AdjustBackGroundReworkWindow::vanishAllBoundries()
{
    if (applyingBoundariesBox && applyingBoundariesBox->isChecked())
        applyingBoundariesBox->setChecked(false);
}

// Logs one letter per appended box: boxes "TF" against saved "TT" means that box 1 was changed and
// not yet taken over.
void AdjustBackGroundReworkWindow::show_addedBoundaryIntervals_checkBoxState_List()
{
    QString boxes, saved;
    for (int i = 0; i < appendedBoundaryBoxes.size(); ++i) {
        boxes += appendedBoundaryBoxes.at(i)->isChecked() ? QLatin1Char('T') : QLatin1Char('F');
        saved += boundaryPairs.isShown(i) ? QLatin1Char('T') : QLatin1Char('F');
    }
    qCDebug(lcTrace) << "appended boundary boxes:" << boxes << "saved:" << saved;
    qCDebug(lcTrace) << "changed box:" << detectCheckBoxIndex_thatChanged();
}

// --- Horizontal scale ---

void AdjustBackGroundReworkWindow::record_just_input_scale(QString scaleString)
{
    justInputScale = scaleString.toDouble();
}

// Sets both remembered scales to the same number, so that getDeltaScale gives 1 until another
// scale is recorded (for a scale other than 0).
void AdjustBackGroundReworkWindow::setInitialScaleInputText(double scale)
{
    oldInputScale = scale;
    justInputScale = scale;
    if (horizonMagnifyFactorController) {
        // Shown, not applied: the stretch follows the user's next move.
        const QSignalBlocker block(horizonMagnifyFactorController);
        horizonMagnifyFactorController->set_input_text(scale);
    }
}

void AdjustBackGroundReworkWindow::record_old_input_scale()
{
    oldInputScale = getMagnify();
}

// The step from the old scale to the new one as a ratio: from 1.2 to 1.5 it is 1.25.
double AdjustBackGroundReworkWindow::getDeltaScale()
{
    return justInputScale / oldInputScale;
}

// The stretching is done through tabMaster; without one this merely redraws. The shift panel gets
// its curve afterwards, because it has to start from the stretched keys.
void AdjustBackGroundReworkWindow::calculate_magnify()
{
    if (!host)
        return;
    if (tabMaster) {
        tabMaster->applyEachTabMagnifyToCorrespondingBoundaries();
        // Later vertical moves start from the stretched curve.
        if (shiftController)
            shiftController->setOriginalCurve(rework());
    }
    host->redraw();
}

// The two groups of controls exclude each other: factor and constant open once the scale is marked
// as done, and the scale is locked from then on.
void AdjustBackGroundReworkWindow::renew_interfaces()
{
    const bool done = isMagnifyDoneChecked();
    set_FC_Controllers_enable(done);
    set_Magnify_Controller_enable(!done);
    if (tabMaster)
        tabMaster->renew_eachTabsInterfaces();
}

void AdjustBackGroundReworkWindow::generateGraphApplyingMagnify(double magnify, QList<int>* lefts,
                                                                QList<int>* rights, QCPGraph* curve)
{
    if (!curve || !host) {
        qCDebug(lcTrace) << "tempGraphAppliedMagnify == nullptr return;";
        return;
    }
    if (!lefts || !rights || lefts->size() != rights->size()) {
        qCDebug(lcTrace) << "allBoundariesLeftIndex->count() != allBoundariesRightIndex->count() "
                            "return;";
        return;
    }
    // Undo recording is paused until the function returns, on every path out of it.
    const UndoService::PauseScope pause(host->undo());
    // Keys are read after the earlier intervals were stretched: each
    // interval is found by its point indices.
    for (int i = 0; i < lefts->size(); ++i) {
        // The margin puts the end points themselves inside the stretched range: end points at 10
        // and 20 give a range from 9.9999 to 20.0001.
        const double left =
            procedures().get_pointPos_by_index(curve, lefts->at(i)) - boundaryMargin;
        const double right =
            procedures().get_pointPos_by_index(curve, rights->at(i)) + boundaryMargin;
        host->edits().magnifyKeys(curve, magnify, left, right);
    }
}

// Places each pair of lines around the stretched interval of both curves at once. The lists hold
// point indices, those of each curve in its own numbering, and entry i of all four must describe
// the same interval.
void AdjustBackGroundReworkWindow::reallocateBoundariesAfterMagnify_byBoundaryChecking(
    QList<int>* reworkLefts, QList<int>* reworkRights, QCPGraph* reworkStretched,
    QList<int>* referenceLefts, QList<int>* referenceRights, QCPGraph* referenceStretched)
{
    if (!reworkStretched || !referenceStretched || !host || !reworkLefts || !reworkRights ||
        !referenceLefts || !referenceRights)
        return;
    for (int i = 0; i < reworkLefts->size(); ++i) {
        // The shortest list sets how many intervals are handled.
        if (i >= reworkRights->size() || i >= referenceLefts->size() ||
            i >= referenceRights->size())
            break;
        QCPGraph* left = intervalLine(true, i);
        QCPGraph* right = intervalLine(false, i);
        if (!left || !right)
            continue;
        const double rL = procedures().get_pointPos_by_index(reworkStretched, reworkLefts->at(i)) -
                          boundaryMargin;
        const double rR = procedures().get_pointPos_by_index(reworkStretched, reworkRights->at(i)) +
                          boundaryMargin;
        const double fL =
            procedures().get_pointPos_by_index(referenceStretched, referenceLefts->at(i)) -
            boundaryMargin;
        const double fR =
            procedures().get_pointPos_by_index(referenceStretched, referenceRights->at(i)) +
            boundaryMargin;
        // The outermost ends win, so the interval covers both curves: rework from 10 to 20 and
        // reference from 9.5 to 20.4 put the lines at 9.4999 and 20.4001.
        drawPanelLine(*host, left, std::min(rL, fL), QStringLiteral("vertical"),
                      ReferenceLineSet::boundaryLeftColor());
        drawPanelLine(*host, right, std::max(rR, fR), QStringLiteral("vertical"),
                      ReferenceLineSet::boundaryRightColor());
    }
}

// The same placement for a single curve: the lines stand just outside the first and last point of
// each interval, read from the keys after the stretch. Intervals without both lines are skipped
// and the shorter index list ends the loop.
void AdjustBackGroundReworkWindow::reallocateBoundariesAfterMagnify(QList<int>* leftIndices,
                                                                    QList<int>* rightIndices,
                                                                    QCPGraph* stretched)
{
    if (!stretched || !host || !leftIndices || !rightIndices)
        return;
    for (int i = 0; i < leftIndices->size() && i < rightIndices->size(); ++i) {
        QCPGraph* left = intervalLine(true, i);
        QCPGraph* right = intervalLine(false, i);
        if (!left || !right)
            continue;
        drawPanelLine(*host, left,
                      procedures().get_pointPos_by_index(stretched, leftIndices->at(i)) -
                          boundaryMargin,
                      QStringLiteral("vertical"), ReferenceLineSet::boundaryLeftColor());
        drawPanelLine(*host, right,
                      procedures().get_pointPos_by_index(stretched, rightIndices->at(i)) +
                          boundaryMargin,
                      QStringLiteral("vertical"), ReferenceLineSet::boundaryRightColor());
    }
}

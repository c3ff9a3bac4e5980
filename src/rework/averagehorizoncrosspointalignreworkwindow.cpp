/*
 * Aligns a group of curves with a reference by the depths at which each curve crosses a level the
 * user sets. The constructor draws one level line per curve and takes copies of the rework curve's
 * group. Align reads the lines back, turns them into two lists of crossings and hands these to the
 * host's alignment procedure only when the check accepts them. It then locks itself and the lines
 * until Rewind writes the copies back over the group. Curves, copies and labels are held in
 * QPointers, which turn null when the object is deleted while the window is open.
 */
#include "rework/averagehorizoncrosspointalignreworkwindow.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <memory>

#include "chart/curvestore.h"
#include "chart/xaxisunit.h"
#include "features/alignmentprocedures.h"
#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/horizonlevels.h"
#include "rework/reworkaxes.h"
#include "rework/reworkhost.h"

const QString AverageHorizonCrossPointAlignReworkWindow::notAlignableMessage =
    QStringLiteral("cross points cannot be aligned:\n"
                   "they must lie right of depth 0, each on a depth of its own.\n"
                   "nothing changed");
const QString AverageHorizonCrossPointAlignReworkWindow::levelLineRedrawnMessage =
    QStringLiteral("the level line of %1 was deleted; it is drawn again at the curve's mean.\n"
                   "Please place it and press [Align] again.");

AverageHorizonCrossPointAlignReworkWindow::AverageHorizonCrossPointAlignReworkWindow(
    ReworkHost* reworkHost, QString reworkName, QString referenceName)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Average Horizon Cross Point Align Rework Window - ") +
                   reworkCurveName);
    if (!host)
        return;
    // Without both curves the window stays empty; only its close box ends it.
    reworkCurve = host->curves().find(reworkCurveName);
    if (!reworkCurve)
        return;
    referenceCurve = host->curves().find(referenceCurveName);
    if (!referenceCurve)
        return;
    host->showOnly({reworkCurve, referenceCurve});
    reworkLevelLabel = createAverageLevelLabel(reworkCurve);
    referenceLevelLabel = createAverageLevelLabel(referenceCurve);
    // The lists returned here are owned by this code through unique_ptr. Only the lists are freed
    // at the end of the scope; the graphs in them live on.
    const std::unique_ptr<QList<QCPGraph*>> group(host->curves().groupOf(reworkCurve));
    if (group) {
        // Rewind pairs members and copies by index, so both lists are filled in the order they
        // come in and must not be sorted or pruned later.
        for (QCPGraph* member : *group)
            reworkGroup.append(member);
        const std::unique_ptr<QList<QCPGraph*>> copies(host->curves().workingCopies(group.get()));
        if (copies)
            for (QCPGraph* copy : *copies)
                reworkGroupBackup.append(copy);
    }
    createUI();
}

AverageHorizonCrossPointAlignReworkWindow::~AverageHorizonCrossPointAlignReworkWindow()
{
    // The hidden copies are this window's alone; the level lines leave the
    // chart with it (those the user deleted already are gone).
    for (const QPointer<QCPGraph>& copy : reworkGroupBackup)
        removeReworkGraph(copy);
    LabelManager* labels = host ? host->labels() : nullptr;
    // Deleting a label turns its QPointer null but does not shorten the list, so the loop can go
    // on over it.
    for (const QPointer<AvgRectangleLabel>& label : levelLabels)
        if (label && labels)
            labels->deleteLabel(label);
}

// Places the line from the visible depth range and the curve's mean, then strips the label down to
// its arrow. The result is null when the curve or the label manager is missing, so callers have to
// test it.
AvgRectangleLabel*
AverageHorizonCrossPointAlignReworkWindow::createAverageLevelLabel(QCPGraph* curve)
{
    LabelManager* labels = host ? host->labels() : nullptr;
    if (!curve || !labels)
        return nullptr;
    const QCPRange visible = host->plot()->xAxis->range();
    HorizonLevels::LevelLine line =
        HorizonLevels::levelLine(visible.lower, visible.upper, curveView(curve));
    // A curve without points has no mean: its line starts in the middle of
    // its value axis.
    if (!std::isfinite(line.level) && curve->valueAxis())
        line.level = curve->valueAxis()->range().center();
    // Both corners are the same point, so the rectangle starts without any extent. The width the
    // user sees comes from the arrow boundaries set below.
    const QCPGraphData corner(line.centre, line.level);
    AvgRectangleLabel* label = labels->createAvgRectangleLabel(
        corner, corner, host->depthUnit()->getUnit(QString()), QStringLiteral("avgRectangleLabel"));
    label->setTwoWayArrowBoundaries(line.left, line.right);
    // Ties the label to its curve. setLevelLabelsEnabled later takes the first graph of this list
    // to find the line's colour again.
    label->appendMtxGraph(curve, 1.0, 1.0);
    label->hideMtxListText();
    label->hideAreaTypeText();
    label->hideRectangle();
    label->setColor(curve->pen().color(), Qt::blue, true);
    // Each line made is collected here, redrawn ones too, so that the destructor and
    // setLevelLabelsEnabled reach it whichever curve it belongs to.
    levelLabels.append(label);
    return label;
}

void AverageHorizonCrossPointAlignReworkWindow::createUI()
{
    tipsLabel = new QLabel(
        QStringLiteral("Tips: \n"
                       "1. Drag the corresponding reference lines to the proper position.\n"
                       "2. Press [Align], then cross points will be aligned respectively.\n"));
    alignButton = new QPushButton(QStringLiteral("Align"));
    rewindButton = new QPushButton(QStringLiteral("Rewind"));
    QHBoxLayout* endButtons = makeEndButtons(finishedButton, continueButton);
    auto* outer = new QVBoxLayout;
    outer->addWidget(tipsLabel);
    outer->addWidget(alignButton);
    outer->addWidget(rewindButton);
    setLayoutOverEndButtons(outer, endButtons, false);
    move_to_Vorlix_center();
    connect(alignButton, &QPushButton::clicked, this,
            &AverageHorizonCrossPointAlignReworkWindow::alignButtonClicked);
    connect(rewindButton, &QPushButton::clicked, this,
            &AverageHorizonCrossPointAlignReworkWindow::rewindButtonClicked);
    // The level lines were added to the chart before this method ran; the redraw brings them onto
    // the screen.
    host->redraw();
}

// The label comes in by reference, so a redrawn line takes the place of the lost one and is found
// at the next press. The result is null even when drawing worked, which makes Align stop: the new
// line stands at the mean and not where the user had dragged the old one.
AvgRectangleLabel*
AverageHorizonCrossPointAlignReworkWindow::levelLabelFor(QPointer<AvgRectangleLabel>& label,
                                                         QCPGraph* curve)
{
    if (label)
        return label;
    // Entries of deleted labels are dropped before a new one is added, so the list does not grow
    // with every deletion.
    levelLabels.removeAll(nullptr);
    label = createAverageLevelLabel(curve);
    if (label)
        host->prompts().warn(levelLineRedrawnMessage.arg(curve->name()), QStringLiteral("Warning"));
    return nullptr;
}

// Level and depth bounds are read from the label at the moment of the press, so its latest dragged
// position counts. Host, curve and label must exist; alignButtonClicked has tested all three.
QList<double> AverageHorizonCrossPointAlignReworkWindow::crossingsOf(QCPGraph* curve,
                                                                     AvgRectangleLabel* label)
{
    return HorizonLevels::crossings(curveView(curve, false, host->axes().isValueAxisLog()),
                                    label->getRectangleMidValue(), label->getArrowLeftKey(),
                                    label->getArrowRightKey());
}

// All checks come before the one call that moves curves: curves found, both lines present,
// crossings accepted. A check that fails returns with Align still enabled, so the user can move
// the lines and press again.
void AverageHorizonCrossPointAlignReworkWindow::alignButtonClicked()
{
    if (!host || hasEnded())
        return;
    // A restore of the chart may have replaced the curves under their names.
    if (!reworkCurve)
        reworkCurve = host->curves().find(reworkCurveName);
    if (!referenceCurve)
        referenceCurve = host->curves().find(referenceCurveName);
    if (!reworkCurve || !referenceCurve) {
        // The message names one curve only; when both are missing it is the rework curve.
        host->prompts().warn(QStringLiteral("cannot find ") +
                                 (reworkCurve ? referenceCurveName : reworkCurveName),
                             QStringLiteral("Warning"));
        return;
    }
    // Both lines are fetched before either is tested. If the user deleted both, a single press
    // draws both again.
    AvgRectangleLabel* reworkLabel = levelLabelFor(reworkLevelLabel, reworkCurve);
    AvgRectangleLabel* referenceLabel = levelLabelFor(referenceLevelLabel, referenceCurve);
    if (!reworkLabel || !referenceLabel) {
        // Shows the line that was just drawn again, since this press ends here.
        host->redraw();
        return;
    }
    QList<double> reworkCrossings = crossingsOf(reworkCurve, reworkLabel);
    QList<double> referenceCrossings = crossingsOf(referenceCurve, referenceLabel);
    switch (HorizonLevels::check(reworkCrossings, referenceCrossings)) {
    case HorizonLevels::Check::CountMismatch:
        host->prompts().warn(
            HorizonLevels::countMismatchMessage(reworkCrossings.size(), referenceCrossings.size())
                .value_or(QString()),
            QStringLiteral("Warning"));
        return;
    case HorizonLevels::Check::NotAlignable:
        host->prompts().warn(notAlignableMessage, QStringLiteral("Warning"));
        return;
    case HorizonLevels::Check::Alignable:
        break;
    }
    host->alignments()->verticalList_align(reworkCurve, &reworkCrossings, referenceCurve,
                                           &referenceCrossings, QStringLiteral("group align"));
    // Align and the lines stay disabled until Rewind, so a second align cannot be stacked on the
    // first without one in between.
    alignButton->setEnabled(false);
    setLevelLabelsEnabled(false);
}

// Goes back to the state at opening, however far the curves have moved since. The copies are kept,
// so Rewind works again after another Align. If the two lists differ in length no curve is
// touched, but Align and the lines are enabled all the same.
void AverageHorizonCrossPointAlignReworkWindow::rewindButtonClicked()
{
    if (!host || hasEnded())
        return;
    // Pairwise; a member or copy that has gone is passed over.
    if (reworkGroup.size() == reworkGroupBackup.size())
        for (int i = 0; i < reworkGroup.size(); ++i)
            if (reworkGroup.at(i) && reworkGroupBackup.at(i))
                host->curves().cover(reworkGroupBackup.at(i), reworkGroup.at(i));
    alignButton->setEnabled(true);
    setLevelLabelsEnabled(true);
}

void AverageHorizonCrossPointAlignReworkWindow::setLevelLabelsEnabled(bool enabled)
{
    for (const QPointer<AvgRectangleLabel>& label : levelLabels) {
        if (!label)
            continue;
        if (enabled) {
            label->enableLabel();
            // Enabling gives the label its state colour; a level line wears
            // its curve's colour again.
            const QList<QCPGraph*> curves = label->getMtxGraphList();
            if (!curves.isEmpty() && curves.first())
                label->setColor(curves.first()->pen().color(), Qt::blue, true);
            // The same hiding as at creation, so that the line is a bare arrow again whatever
            // enabling has put back.
            label->hideMtxListText();
            label->hideAreaTypeText();
            label->hideRectangle();
        } else {
            label->disableLabel();
        }
    }
    if (host)
        host->redraw();
}

void AverageHorizonCrossPointAlignReworkWindow::finished_and_stop()
{
    qCDebug(lcTrace)
        << "void AverageHorizonCrossPointAlignReworkWindow::finished_and_stop() { START";
    if (host)
        host->setWindowInUse(QString());
    ReworkWindow::finished_and_stop();
    qCDebug(lcTrace) << "void AverageHorizonCrossPointAlignReworkWindow::finished_and_stop() { END";
}

// Does not go through the base class method as the stop path does, but emits the signal and ends
// the window itself. The hasEnded test keeps a second click from starting the following step
// twice.
void AverageHorizonCrossPointAlignReworkWindow::finished_and_continue()
{
    if (hasEnded())
        return;
    qCDebug(lcTrace)
        << "void AverageHorizonCrossPointAlignReworkWindow::finished_and_continue() { START";
    if (host)
        host->setWindowInUse(QString());
    // Emitted before the window is ended, so directly connected slots run while it still stands.
    emit do_the_following();
    endWindow();
}

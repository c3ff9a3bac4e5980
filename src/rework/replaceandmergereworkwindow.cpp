/*
 * Joins two curves at a split line the user places, and keeps the result under a temporary name
 * while the window is open. Each Merge looks the curves up again and either splices them into a
 * fresh temporary curve or, for a line outside their common range, runs the whole-curve merge.
 * mergedCurveName and tempCurveName tell the end of the window which of the two ran last: when
 * filled, the temporary curve is renamed; when empty, there is nothing left to rename.
 */
#include "rework/replaceandmergereworkwindow.h"

#include <QBoxLayout>
#include <QPushButton>

#include "chart/curvestore.h"
#include "platform/prompter.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "rework/replacemerge.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/splitlinecontroller.h"
#include "rework/splitmerge.h"

ReplaceAndMergeReworkWindow::ReplaceAndMergeReworkWindow(ReworkHost* reworkHost, QString reworkName,
                                                         QString referenceName)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Replace And Merge Rework Window - ") + reworkCurveName);
    // When this fails no controls are built, so splitLineController stays null and the merge slot
    // returns at its first check.
    if (!showTwoCurvesOnly(reworkCurveName, referenceCurveName, reworkCurve, referenceCurve))
        return;
    createUI();
}

void ReplaceAndMergeReworkWindow::createUI()
{
    splitLineController =
        new SplitLineController(host, 1, reworkCurveName, QStringLiteral("vertical"));
    mergeButton = new QPushButton(QStringLiteral("Merge"), this);
    QHBoxLayout* endRow = makeEndButtons(finishedButton, continueButton, MadeFirst::Continue, this);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(mergeButton);
    buttons->addLayout(endRow);
    auto* outer = new QVBoxLayout;
    outer->addWidget(splitLineController);
    outer->addLayout(buttons);
    setLayout(outer);
    connect(mergeButton, &QPushButton::clicked, this,
            &ReplaceAndMergeReworkWindow::mergeButton_clicked);
    controllers.append(splitLineController.data());
}

void ReplaceAndMergeReworkWindow::mergeButton_clicked()
{
    if (!host || hasEnded() || !splitLineController)
        return;
    // Text that is no number counts as 0.
    const double line = splitLineController->getSplitLinePos().toDouble();
    // Looked up by name at each press, since a curve may have been removed or replaced after the
    // window opened.
    reworkCurve = host->curves().find(reworkCurveName);
    referenceCurve = host->curves().find(referenceCurveName);
    if (!reworkCurve) {
        host->prompts().warn(
            QStringLiteral("reworkCurve is nullptr, please be sure its in the legend."),
            QStringLiteral("Warning"));
        return;
    }
    if (!referenceCurve) {
        host->prompts().warn(
            QStringLiteral("referenceCurve is nullptr, please be sure its in the legend."),
            QStringLiteral("Warning"));
        return;
    }
    const CurveView rework = curveView(reworkCurve);
    const CurveView reference = curveView(referenceCurve);
    if (!ReplaceMerge::isSplitMerge(rework, reference, line)) {
        // The whole-curve form writes base + "-MERGED" itself. A result of an
        // earlier split Merge goes, so that the window ends with the result
        // of the last Merge pressed.
        if (QCPGraph* earlier =
                tempCurveName.isEmpty() ? nullptr : host->curves().find(tempCurveName))
            host->curves().removeGraph(earlier);
        // Empty names make clean_temp_graph return at once; left filled, they would make it remove
        // the "-MERGED" curve that the whole-curve merge is about to write.
        mergedCurveName.clear();
        tempCurveName.clear();
        host->edits().splitMerge().replaceAndMerge(reworkCurve, referenceCurve);
        host->redraw();
        return;
    }
    // The result is built from the two curves as they are, in a new curve
    // drawn like a copy of the rework curve; the curves themselves are
    // never split, so none of them can be lost on the way.
    const NumericPoints spliced = ReplaceMerge::splice(rework, reference, line);
    mergedCurveName = ReplaceMerge::mergedCurveName(reworkCurveName);
    tempCurveName = ReplaceMerge::tempCurveName(reworkCurveName);
    // The previous result goes before the new one takes its name, so repeated merges do not pile
    // up temporary curves.
    if (QCPGraph* earlier = host->curves().find(tempCurveName))
        host->curves().removeGraph(earlier);
    QCPGraph* merged =
        host->edits().duplicateCurve(reworkCurveName, QColor(0, 0, 0, 255), QString());
    if (!merged)
        return;
    setGraphPoints(merged, spliced);
    host->edits().dressAsHidden(merged, tempCurveName, 5);
    host->redraw();
}

void ReplaceAndMergeReworkWindow::clean_temp_graph()
{
    if (!host || mergedCurveName.isEmpty())
        return;
    // The old merged curve goes first, so that the temporary curve does not share its name with it
    // after the rename.
    host->curves().removeGraph(host->curves().find(mergedCurveName));
    if (QCPGraph* temp = host->curves().find(tempCurveName)) {
        temp->setName(mergedCurveName);
        // setName is called on the graph itself, so the changed legend names are announced here.
        emit host->notices().legendChangedSignal(host->curves().legendNames());
    }
}

void ReplaceAndMergeReworkWindow::finished_and_continue()
{
    if (hasEnded())
        return;
    // The rename comes first, so that the chart already carries the final name when the following
    // steps play.
    clean_temp_graph();
    continueAndEnd();
}

void ReplaceAndMergeReworkWindow::finished_and_stop()
{
    if (hasEnded())
        return;
    clean_temp_graph();
    ReworkWindow::finished_and_stop();
}

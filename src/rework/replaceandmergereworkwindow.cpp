#include "rework/replaceandmergereworkwindow.h"

#include <QBoxLayout>
#include <QPushButton>

#include "app/vorlixworkbench.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "rework/replacemerge.h"
#include "rework/splitlinecontroller.h"

ReplaceAndMergeReworkWindow::ReplaceAndMergeReworkWindow(VorlixWorkbench* mainWindow,
                                                         QString reworkName, QString referenceName)
    : ReworkWindow(mainWindow), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    setWindowTitle(QStringLiteral("Replace And Merge Rework Window - ") + reworkCurveName);
    if (!showTwoCurvesOnly(reworkCurveName, referenceCurveName, reworkCurve, referenceCurve))
        return;
    createUI();
}

void ReplaceAndMergeReworkWindow::createUI()
{
    splitLineController =
        new SplitLineController(vorlix, 1, reworkCurveName, QStringLiteral("vertical"));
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
    if (!vorlix || hasEnded() || !splitLineController)
        return;
    // Text that is no number counts as 0.
    const double line = splitLineController->getSplitLinePos().toDouble();
    reworkCurve = vorlix->findGraph(reworkCurveName);
    referenceCurve = vorlix->findGraph(referenceCurveName);
    if (!reworkCurve) {
        vorlix->showMsg(QStringLiteral("reworkCurve is nullptr, please be sure its in the legend."),
                        QStringLiteral("Warning"));
        return;
    }
    if (!referenceCurve) {
        vorlix->showMsg(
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
                tempCurveName.isEmpty() ? nullptr : vorlix->findGraph(tempCurveName))
            vorlix->removeGraphFromCustomPlot(earlier);
        mergedCurveName.clear();
        tempCurveName.clear();
        vorlix->doReplace_and_Merge(reworkCurve, referenceCurve);
        vorlix->replot();
        return;
    }
    // The result is built from the two curves as they are, in a new curve
    // drawn like a copy of the rework curve; the curves themselves are
    // never split, so none of them can be lost on the way.
    const NumericPoints spliced = ReplaceMerge::splice(rework, reference, line);
    mergedCurveName = ReplaceMerge::mergedCurveName(reworkCurveName);
    tempCurveName = ReplaceMerge::tempCurveName(reworkCurveName);
    if (QCPGraph* earlier = vorlix->findGraph(tempCurveName))
        vorlix->removeGraphFromCustomPlot(earlier);
    QCPGraph* merged = vorlix->duplicate_a_Graph_and_DrawOnCustomplot(
        reworkCurveName, QColor(0, 0, 0, 255), QString());
    if (!merged)
        return;
    setGraphPoints(merged, spliced);
    vorlix->createHideCurve_Operation(merged, tempCurveName, 5);
    vorlix->replot();
}

void ReplaceAndMergeReworkWindow::clean_temp_graph()
{
    if (!vorlix || mergedCurveName.isEmpty())
        return;
    vorlix->removeGraphFromCustomPlot(vorlix->findGraph(mergedCurveName));
    if (QCPGraph* temp = vorlix->findGraph(tempCurveName)) {
        temp->setName(mergedCurveName);
        emit vorlix->workbenchSignals()->legendChangedSignal(vorlix->getLegendCurveNames());
    }
}

void ReplaceAndMergeReworkWindow::finished_and_continue()
{
    if (hasEnded())
        return;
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

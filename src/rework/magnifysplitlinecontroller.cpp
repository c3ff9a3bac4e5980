/*
 * Puts a magnify panel and a movable split line side by side and brings their results together
 * only when Align is clicked. The end line drawn at opening holds the target key. A click reads
 * that key and the split position, stretches a copy of the group's points and installs them on the
 * curves only if a factor was found. Closing shuts both child panels and removes the end line
 * before the panel deletes itself.
 */
#include "rework/magnifysplitlinecontroller.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QPushButton>

#include "chart/curvestore.h"
#include "interaction/referencelineset.h"
#include "numerics/curvepoints.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/chartwidget.h"
#include "rework/magnifycontroller.h"
#include "rework/magnifysplitlinealign.h"
#include "rework/reworkaxes.h"
#include "rework/reworkhost.h"
#include "rework/shiftcontroller.h"

const QString MagnifySplitLineController::cannotAlignMessage =
    QStringLiteral("Align cannot bring the curves' end back to the end line from this split "
                   "line; nothing changed.");

MagnifySplitLineController::MagnifySplitLineController(ReworkHost* reworkHost, QCPGraph* curve)
    : ReworkController(reworkHost), reworkCurve(curve)
{
    if (!host)
        return;
    if (!reworkCurve) {
        host->prompts().warn(QStringLiteral("cannot find reworkCurve"), QStringLiteral("Warning"));
        return;
    }
    m_reworkCurveName = reworkCurve->name();
    // Drawn before createUI, so the line marks the group's end before either child panel can move
    // it.
    endLine = host->lines().drawUnRemovableVertical(
        host->axes().furthestKey(host->curves().groupOfInPlotOrder(reworkCurve)), QString());
    createUI();
}

QCPGraph* MagnifySplitLineController::getEndLine() const
{
    return endLine;
}

void MagnifySplitLineController::createUI()
{
    shiftController =
        new ShiftController(host, QStringLiteral("vertical"), QStringLiteral("xAxis"), false);
    magnifyController =
        new MagnifyController(host, m_reworkCurveName, QStringLiteral("xAxis"), false);
    alignButton = new QPushButton(QStringLiteral("Align"));
    auto* outer = new QVBoxLayout;
    outer->addWidget(magnifyController);
    outer->addWidget(shiftController);
    outer->addWidget(alignButton);
    setLayout(outer);
    connect(alignButton, &QPushButton::clicked, this,
            &MagnifySplitLineController::alignButtonClicked);
}

QCPGraph* MagnifySplitLineController::curve()
{
    if (!reworkCurve && host)
        reworkCurve = host->curves().find(m_reworkCurveName);
    return reworkCurve;
}

void MagnifySplitLineController::alignButtonClicked()
{
    qCDebug(lcTrace) << "void MagnifySplitLineController::alignButtonClicked() { START";
    if (!host || !shiftController || !endLine || endLine->data()->isEmpty() || !curve())
        return;
    const double end = endLine->data()->constBegin()->key;
    const double split = shiftController->getVerticalPos();
    const QList<QCPGraph*> group = host->curves().groupOfInPlotOrder(curve());
    QVector<NumericPoints> points;
    for (QCPGraph* member : group)
        points.append(curvePoints(member));
    // align works in place, so the points as they were are kept aside; installTransformedPoints
    // takes both versions, matched to the curves by index.
    const QVector<NumericPoints> before = points;
    // Only the local points have been touched so far, so returning here leaves the chart as it
    // was.
    if (!MagnifySplitLineAlign::align(points, split, end)) {
        host->prompts().warn(cannotAlignMessage, QStringLiteral("Warning"));
        return;
    }
    for (int i = 0; i < group.size(); ++i)
        installTransformedPoints(group.at(i), before.at(i), points.at(i));
    host->redraw();
    qCDebug(lcTrace) << "void MagnifySplitLineController::alignButtonClicked() { END";
}

void MagnifySplitLineController::closeEvent(QCloseEvent* event)
{
    if (shiftController)
        shiftController->close();
    if (magnifyController) {
        // The curve keeps its own colour, whichever way it was magnified.
        magnifyController->setReworkCurveOriginalColor();
        magnifyController->close();
    }
    if (endLine && host)
        host->lines().dropUnRemovable(endLine);
    endLine = nullptr;
    event->accept();
    // Deletion waits for the event loop because the panel is still inside its own close event.
    deleteLater();
}

#include "rework/magnifysplitlinecontroller.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QPushButton>

#include "numerics/curvepoints.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "rework/magnifycontroller.h"
#include "rework/magnifysplitlinealign.h"
#include "rework/reworkhost.h"
#include "rework/shiftcontroller.h"

const QString MagnifySplitLineController::cannotAlignMessage =
    QStringLiteral("Align cannot bring the curves' end back to the end line from this split "
                   "line; nothing changed.");

MagnifySplitLineController::MagnifySplitLineController(ReworkHost* mainWindow, QCPGraph* curve)
    : ReworkController(mainWindow), reworkCurve(curve)
{
    if (!vorlix)
        return;
    if (!reworkCurve) {
        vorlix->showMsg(QStringLiteral("cannot find reworkCurve"), QStringLiteral("Warning"));
        return;
    }
    m_reworkCurveName = reworkCurve->name();
    endLine = vorlix->createUnRemovable_VerticalReferenceLine(
        vorlix->getMaxXPos_ofGraphList(vorlix->getGroupedGraphs_obj(reworkCurve)), QString());
    createUI();
}

QCPGraph* MagnifySplitLineController::getEndLine() const
{
    return endLine;
}

void MagnifySplitLineController::createUI()
{
    shiftController =
        new ShiftController(vorlix, QStringLiteral("vertical"), QStringLiteral("xAxis"), false);
    magnifyController =
        new MagnifyController(vorlix, m_reworkCurveName, QStringLiteral("xAxis"), false);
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
    if (!reworkCurve && vorlix)
        reworkCurve = vorlix->findGraph(m_reworkCurveName);
    return reworkCurve;
}

void MagnifySplitLineController::alignButtonClicked()
{
    qCDebug(lcTrace) << "void MagnifySplitLineController::alignButtonClicked() { START";
    if (!vorlix || !shiftController || !endLine || endLine->data()->isEmpty() || !curve())
        return;
    const double end = endLine->data()->constBegin()->key;
    const double split = shiftController->getVerticalPos();
    const QList<QCPGraph*> group = vorlix->getGroupedGraphs_obj(curve());
    QVector<NumericPoints> points;
    for (QCPGraph* member : group)
        points.append(curvePoints(member));
    const QVector<NumericPoints> before = points;
    if (!MagnifySplitLineAlign::align(points, split, end)) {
        vorlix->showMsg(cannotAlignMessage, QStringLiteral("Warning"));
        return;
    }
    for (int i = 0; i < group.size(); ++i)
        installTransformedPoints(group.at(i), before.at(i), points.at(i));
    vorlix->replot();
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
    if (endLine && vorlix)
        vorlix->deleteUnRemovable_ReferenceLine(endLine);
    endLine = nullptr;
    event->accept();
    deleteLater();
}

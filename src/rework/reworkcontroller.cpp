/*
 * Gives the rework panels their shared behaviour: a panel holds an undo stamp, rolls the chart
 * back to it when pressed, then reports its name so that the focus can move. The stamp is set from
 * outside and lowered by one whenever the host signals undoStack_full, and the host pointer is
 * dropped when the host dies. The free functions for lists of panels skip those already deleted.
 */
#include "rework/reworkcontroller.h"

#include <QFontMetrics>
#include <QPalette>
#include <algorithm>

#include "platform/workbenchsignals.h"
#include "plot/chartwidget.h"
#include "rework/reworkhost.h"

ReworkController::ReworkController(ReworkHost* reworkHost) : QWidget(nullptr), host(reworkHost)
{
    if (!host)
        return;
    connect(&host->notices(), &WorkbenchSignals::undoStack_full, this,
            &ReworkController::undoStamp_minus_one);
    // The host is half destroyed when it says so: a panel that outlives it
    // must not reach it.
    connect(host, &QObject::destroyed, this, [this] { host = nullptr; });
}

void ReworkController::setHighlighted(bool highlighted)
{
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window,
                 QBrush(highlighted ? QColor(119, 136, 153, 100) : QColor(Qt::transparent)));
    setPalette(pal);
    // Auto fill is what makes a child widget paint its Window brush; the plain state uses a
    // transparent brush instead of turning the fill off.
    setAutoFillBackground(true);
    isFocused = highlighted;
}

void ReworkController::undoStamp_minus_one()
{
    --undoStamp;
}

void ReworkController::set_undoStamp(int stamp)
{
    undoStamp = stamp;
}

void ReworkController::set_controllerName(QString name)
{
    controllerName = std::move(name);
}

// The rollback comes before getFocus, so a directly connected receiver finds it already done.
void ReworkController::mousePressEvent(QMouseEvent* event)
{
    // A negative stamp restores nothing; the history refuses it.
    if (host)
        host->rollBackTo(undoStamp);
    emit getFocus(controllerName);
    QWidget::mousePressEvent(event);
}

void closeReworkControllers(const QList<QPointer<ReworkController>>& controllers)
{
    for (const QPointer<ReworkController>& controller : controllers)
        if (controller)
            controller->close();
}

void hideReworkControllers(const QList<QPointer<ReworkController>>& controllers)
{
    for (const QPointer<ReworkController>& controller : controllers)
        if (controller)
            controller->hide();
}

void showReworkControllers(const QList<QPointer<ReworkController>>& controllers)
{
    for (const QPointer<ReworkController>& controller : controllers)
        if (controller)
            controller->show();
}

void removeReworkGraph(QCPGraph* graph)
{
    if (graph && graph->parentPlot())
        graph->parentPlot()->removeGraph(graph);
}

void ReworkController::fitNumberWidth(QWidget* field)
{
    if (!field)
        return;
    // The text, the frame and the inner margins of a line edit.
    const int text = field->fontMetrics().horizontalAdvance(QStringLiteral("-1.23457e+18"));
    // A sample text 80 pixels wide gives a field of 92; one of 30 gives the minimum of 50.
    field->setFixedWidth(std::max(50, text + 12));
}

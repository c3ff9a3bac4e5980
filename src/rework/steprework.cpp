#include "rework/steprework.h"

#include <QCheckBox>
#include <QDebug>
#include <QGuiApplication>
#include <QScreen>
#include <QSlider>

#include "analysis/toolwindowplacement.h"
#include "chart/curvestore.h"
#include "chart/xaxisunit.h"
#include "features/alignmentprocedures.h"
#include "features/processtable.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "rework/arrowsalignreworkwindow.h"
#include "rework/reworkchoice.h"
#include "rework/reworkhost.h"
#include "rework/reworkwindow.h"
#include "rework/reworkwindowfactory.h"
#include "rework/stepreworkrow.h"

namespace {

void applyHelperArrowSettings(ArrowsAlignReworkWindow* window, StepReworkRow* row)
{
    window->setSaveArrowCheckBoxChecked(row->saveArrowDecision() != 0);
    // A window without its curves has no widgets.
    if (window->filterDedupedCheckBox)
        window->filterDedupedCheckBox->setChecked(row->isDedupeChecked());
    if (window->matchScoreSlider)
        window->matchScoreSlider->setValue(static_cast<int>(
            row->matchScoreThreshold() * ArrowsAlignReworkWindow::matchScoreSliderScale));
    QObject::connect(window, &ArrowsAlignReworkWindow::saveArrowCheckboxStateChangedSignal,
                     row->rowObject(), [row](int state) { row->passSaveArrowDecision(state); });
}

} // namespace

ReworkWindow* StepRework::rework(ReworkHost* host, const Step& step, StepReworkRow* row)
{
    if (!host || !row)
        return nullptr;
    // "undo_temp.txt" is what the open window's close box restores.
    if (ReworkWindow::openWindowOf(host)) {
        host->prompts().warn(ReworkWindow::oneAtATimeMessage, QStringLiteral("Warning"));
        return nullptr;
    }
    host->depthUnit()->setUnit(QStringLiteral("nm"));
    row->uncheckFilterBox();
    // An analysis step opens no rework window, whose close box alone brings
    // "undo_temp.txt" back: it keeps no such file (nor warns of an empty
    // chart while doing so).
    if (!row->isSpecialProcess(step.process))
        host->saveChartTo(QStringLiteral("undo_temp.txt"));
    row->loadStepSnapshot();
    if (row->isSpecialProcess(step.process)) {
        row->openSpecialReworkWindow(step.process);
        return nullptr;
    }

    ReworkChoice::Chart chart;
    chart.curveExists = [host](const QString& name) {
        return host->curves().find(name) != nullptr;
    };
    chart.alPeakCount = [host](const QString& name) {
        return host->alignments()->get_Al_peakPoints_counts(host->curves().find(name));
    };
    const ReworkChoice choice =
        ReworkChoice::choose(step.process, step.source, step.destination, chart);
    if (!choice.missingCurve.isNull()) {
        host->prompts().warn(QStringLiteral("cannot find ") + choice.missingCurve,
                             QStringLiteral("Warning"));
        return nullptr;
    }
    if (!choice.opensWindow()) {
        if (choice.showAllCurvesFirst)
            host->showAll();
        host->prompts().warn(QStringLiteral("not avalilable: ") + choice.refusal,
                             QStringLiteral("Warning"));
        row->setRowFocus(false);
        return nullptr;
    }

    ReworkWindow* window =
        ReworkWindowFactory::create(choice, host, step.source, step.destination, step.id);
    if (!window)
        return nullptr;
    if (auto* arrows = qobject_cast<ArrowsAlignReworkWindow*>(window))
        applyHelperArrowSettings(arrows, row);
    window->setWindowTitle(ReworkChoice::windowTitle(step.id, step.process));
    // The sizes the constructor gave, before showing lays the window out.
    const QSize size = window->size();
    window->show();
    const QPoint place = ReworkChoice::windowPosition(host->windowFrame(), size, choice.k);
    // A window taller than the size it had before showing would reach below
    // the screen there, its end buttons out of reach: it is kept on screen.
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    window->move(screen ? ToolWindowPlacement::inside(place, window->frameGeometry().size(),
                                                      screen->availableGeometry())
                        : place);

    QObject* context = row->rowObject();
    QObject::connect(window, &ReworkWindow::do_the_following, context,
                     [row, step] { continued(row, step); });
    QObject::connect(window, &ReworkWindow::rework_finished, context,
                     [row](int undoStamp) { finished(row, undoStamp); });
    QObject::connect(window, &ReworkWindow::reworkWindow_closed, context, [row] { closed(row); });
    row->setRowFocus(false);
    return window;
}

void StepRework::continued(StepReworkRow* row, const Step& step)
{
    qCDebug(lcTrace) << "do the following after: " << step.id;
    if (step.process == QLatin1String("adjust Element concentration"))
        row->saveStepSnapshot();
    if (ProcessTable::isPointToPointServiceStep(step.process))
        row->playFirstServiceStep();
    else
        row->playFollowingSteps();
    row->setRowFocus(false);
    row->showDoneIcon();
    row->uncheckFilterBox();
}

void StepRework::finished(StepReworkRow* row, int undoStamp)
{
    row->showDoneIcon();
    // A stamp whose snapshot was never taken or has been dropped keeps the
    // row's previous pointer.
    if (undoStamp >= 0)
        row->setUndoPointer(undoStamp);
    row->uncheckFilterBox();
}

void StepRework::closed(StepReworkRow* row)
{
    row->uncheckFilterBox();
}

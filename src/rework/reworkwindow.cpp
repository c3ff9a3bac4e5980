/*
 * Runs the life of a rework window from its opening snapshot to its own deletion. The constructor
 * ties the window to its host, takes the undo stamp and colours the background. Each way of ending
 * checks m_ended, closes the panels, does its chart work only if the host is still there, and
 * finishes with endWindow; all but the silent one emit a signal just before that. The remaining
 * helpers build the end buttons and pick the curves for derived windows.
 */
#include "rework/reworkwindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>

#include "analysis/toolwindowplacer.h"
#include "chart/curvestore.h"
#include "platform/debugchannel.h"
#include "platform/workbenchsignals.h"
#include "plot/chartwidget.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/splitmerge.h"

const QString ReworkWindow::oneAtATimeMessage =
    QStringLiteral("Please finish or close the current rework window first\n"
                   "before opening another one.");

ReworkWindow::ReworkWindow(ReworkHost* reworkHost) : QWidget(nullptr)
{
    undoStamp = -100;
    if (reworkHost) {
        // Connected before the stamp is taken: should that snapshot itself push out the oldest
        // one, the decrement touches only the placeholder, which the returned stamp then
        // overwrites.
        connect(&reworkHost->notices(), &WorkbenchSignals::undoStack_full, this,
                &ReworkWindow::undoStamp_minus_one);
        // A host that goes (its main window is going) takes the rework
        // window with it: nothing would be left to restore or to accept. It
        // is half destroyed when it says so, so no panel may reach it any more.
        connect(reworkHost, &QObject::destroyed, this, [this] {
            host = nullptr;
            // Searches the child widgets at any depth instead of the controllers list, so a panel
            // not entered there loses its host pointer too.
            for (ReworkController* panel : findChildren<ReworkController*>())
                panel->host = nullptr;
            vanishedSilently();
        });
        const QRect main = reworkHost->windowFrame();
        // Four fifths of the way down the main window: a frame at y 100 with height 1000 gives
        // 900.
        move(main.x(), int(main.y() + main.height() / 1.25));
    }
    host = reworkHost;
    if (host)
        undoStamp =
            host->snapshotStamp(QStringLiteral("Rework Window | before Opening Rework Window"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    // A tool of the main window: it never keeps the program running alone.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(50, 50);
    if (host) {
        QColor background = host->panelColour();
        if (host->darkTheme())
            background = background.lighter(130);
        QPalette pal = palette();
        pal.setBrush(QPalette::All, QPalette::Window, QBrush(background));
        setPalette(pal);
        setAutoFillBackground(true);
    }
}

ReworkWindow::~ReworkWindow() = default;

ReworkWindow* ReworkWindow::openWindowOf(const ReworkHost* host)
{
    if (!host)
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<ReworkWindow*>(widget);
        // An ended window stays among the top-level widgets until its deferred deletion runs, so
        // m_ended has to be tested as well as the host.
        if (window && !window->m_ended && window->host == host)
            return window;
    }
    return nullptr;
}

void ReworkWindow::setFocus_for_reworkController(QString controllerName)
{
    qCDebug(lcTrace) << "[test] setting focus for reworkController: " << controllerName;
    // Panels that do not match are switched off in the same pass, so a name that fits none clears
    // every highlight.
    for (const QPointer<ReworkController>& controller : controllers)
        if (controller)
            controller->setHighlighted(controller->controllerName == controllerName);
    qCDebug(lcTrace) << "[test] setting focus for reworkController: " << controllerName << "END";
}

void ReworkWindow::setButtonColor(QPushButton* button, QColor color)
{
    if (!button)
        return;
    button->setAutoFillBackground(true);
    QPalette pal = button->palette();
    pal.setColor(QPalette::All, QPalette::Button, color);
    pal.setColor(QPalette::All, QPalette::ButtonText, color);
    button->setPalette(pal);
}

void ReworkWindow::undoStamp_minus_one()
{
    // The remaining snapshots move down one place, so stamp 7 becomes 6 and still names the same
    // one.
    --undoStamp;
}

void ReworkWindow::initializeExitNContinue() {}

void ReworkWindow::move_to_Vorlix_center()
{
    if (host) {
        const QRect main = host->windowFrame();
        // Places the window's top-left corner, not its middle: a 1200 by 800 frame at (0, 0) gives
        // (400, 400).
        move(main.x() + main.width() / 3, main.y() + main.height() / 2);
    }
}

void ReworkWindow::set_undoStamp(int stamp)
{
    undoStamp = stamp;
}

void ReworkWindow::finished_and_stop()
{
    if (m_ended)
        return;
    // Panels go first, so their own close handling runs before the pieces are merged.
    closeReworkControllers(controllers);
    if (host) {
        host->mergeSplitPieces();
        host->showAll();
        host->setWindowInUse(QString());
    }
    // Emitted even without a host. m_ended is still false here, so while the host lives a directly
    // connected slot that asks openWindowOf still finds this window.
    emit rework_finished(undoStamp);
    endWindow();
}

// Makes no call on the host, so the destroyed() handler can use it after clearing the host
// pointers.
void ReworkWindow::vanishedSilently()
{
    if (m_ended)
        return;
    closeReworkControllers(controllers);
    endWindow();
}

void ReworkWindow::finished_and_continue() {}

void ReworkWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A window that has ended is only waiting to go; closing it again
    // restores nothing.
    if (m_ended)
        return;
    qCDebug(lcTrace) << "ReworkWindow::closeEvent START";
    qCDebug(lcTrace) << "1";
    closeReworkControllers(controllers);
    qCDebug(lcTrace) << "2";
    // Comes after the panels have closed, so that their close handling does not act on the
    // restored curves.
    if (host)
        host->reloadChartFrom(QStringLiteral("undo_temp.txt"));
    qCDebug(lcTrace) << "3";
    if (host)
        host->showAll();
    qCDebug(lcTrace) << "4";
    emit reworkWindow_closed();
    qCDebug(lcTrace) << "5";
    endWindow();
    qCDebug(lcTrace) << "ReworkWindow::closeEvent END";
}

void ReworkWindow::endWindow()
{
    // Set before the deletion is queued: until the event loop deletes the window, a further end
    // call or close event returns early on this flag.
    m_ended = true;
    hide();
    deleteLater();
}

void ReworkWindow::showEvent(QShowEvent* event)
{
    // Wide enough for the whole title ("Rework Window 3 point-to-point
    // align") beside the title bar's icon and buttons.
    // The window system draws the title in a font of its own, often wider
    // than the program's condensed one: room to spare.
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    // A title 200 pixels wide gives 200 * 5 / 4 + 130 = 380, so a window still 50 wide grows to
    // 380, while a wider one keeps its width.
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) * 5 / 4 + 130;
    if (width() < titleWidth)
        resize(titleWidth, height());
    ToolWindowPlacer::placeNew(this, host ? host->mainWindow() : nullptr);
    QWidget::showEvent(event);
}

QHBoxLayout* ReworkWindow::makeEndButtons(QPushButton*& finished, QPushButton*& continueButton,
                                          MadeFirst first, QWidget* parent)
{
    if (first == MadeFirst::Continue) {
        continueButton = new QPushButton(QStringLiteral("Continue"), parent);
        finished = new QPushButton(QStringLiteral("Finished"), parent);
    } else {
        finished = new QPushButton(QStringLiteral("Finished"), parent);
        continueButton = new QPushButton(QStringLiteral("Continue"), parent);
    }
    auto* row = new QHBoxLayout;
    row->addWidget(finished);
    row->addWidget(continueButton);
    // Both slots are virtual, so a click runs the derived window's override where there is one.
    connect(continueButton, &QPushButton::clicked, this, &ReworkWindow::finished_and_continue);
    connect(finished, &QPushButton::clicked, this, &ReworkWindow::finished_and_stop);
    return row;
}

void ReworkWindow::setLayoutOverEndButtons(QVBoxLayout* outer, QHBoxLayout* endButtons, bool boxed)
{
    if (boxed) {
        auto* box = new QVBoxLayout;
        box->addLayout(endButtons);
        outer->addLayout(box);
    } else {
        outer->addLayout(endButtons);
    }
    // The window takes ownership of the layouts here and becomes the parent of buttons made
    // without one. Qt refuses a second layout on a widget that already has one, so this works once
    // per window.
    setLayout(outer);
}

void ReworkWindow::continueAndEnd()
{
    if (m_ended)
        return;
    closeReworkControllers(controllers);
    if (host) {
        host->clearSelection();
        host->showAll();
    }
    emit do_the_following();
    endWindow();
}

void ReworkWindow::continueMergingPiecesOf(const QString& curveName)
{
    if (m_ended)
        return;
    closeReworkControllers(controllers);
    if (host) {
        // The merge works on the selection, so the curve is marked first and the selection cleared
        // only afterwards. Without a match the merge is skipped, but the window still ends as
        // accepted.
        if (QCPGraph* curve = host->selectFirstContaining(curveName)) {
            host->markSelected(curve, true);
            host->edits().splitMerge().mergeSelectedGroups();
        }
        host->clearSelection();
        host->showAll();
    }
    emit do_the_following();
    endWindow();
}

bool ReworkWindow::showTwoCurvesOnly(const QString& reworkName, const QString& referenceName,
                                     QPointer<QCPGraph>& reworkCurve,
                                     QPointer<QCPGraph>& referenceCurve)
{
    if (!host)
        return false;
    // Both results are written before the check, so after a false return one may be set and the
    // other null; without a host neither is touched.
    reworkCurve = host->curves().find(reworkName);
    referenceCurve = host->curves().find(referenceName);
    // Without both curves the window stays empty; only its close box ends it.
    if (!reworkCurve || !referenceCurve)
        return false;
    host->showOnly({reworkCurve, referenceCurve});
    return true;
}

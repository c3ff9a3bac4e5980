/*
 * Runs a scrolling list of curve rows under file headers. Construction fills it from the manager's
 * present curves, then connects to the manager, whose signals add rows, remove rows and ask for a
 * new synchronization. Header and same-element boxes work by changing the rows' single toggles,
 * whose signals reach the virtual singleCurveToggleOn() and singleCurveToggleOff(), where a
 * subclass supplies the effect. m_rows, m_headers and the layout describe the same list and have
 * to change together, with the headers in the order of the file groups.
 */
#include "analysis/togglewindow.h"

#include <QDebug>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/demarcationcontroller.h"
#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvemanager.h"
#include "analysis/togglecontroller.h"
#include "analysis/toolwindowplacement.h"
#include "analysis/analysishost.h"
#include "plot/chartwidget.h"
#include "platform/debugchannel.h"

ToggleWindow::ToggleWindow(AnalysisHost* host, OffsetCurveManager* manager, const QString& title)
    : AnalyzeWindow(host, title, NotForgotten, ScrollFrame, HideOnClose), m_manager(manager)
{
    AnalyzeWindow::createUI();
    // Inside this constructor the call reaches ToggleWindow's own createUI(), not a subclass's
    // override.
    createUI();
}

ToggleWindow::~ToggleWindow() = default;

void ToggleWindow::createUI()
{
    m_mainLayout = new QVBoxLayout;
    // The stretch goes in first and stays the last item. It takes up the spare height, so the rows
    // inserted before it sit at the top.
    m_mainLayout->addStretch();
    addToggleControllersToWindow();
    // Gives the rows and headers inserted so far this widget as their parent; later ones get it on
    // insertion.
    setLayout(m_mainLayout);
    // Relies on the ScrollFrame passed to the base constructor: with another kind of frame the
    // cast would give null, and the next lines use it unchecked.
    auto* scroll = qobject_cast<QScrollArea*>(frame());
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWindowFlags(scroll->windowFlags() | Qt::WindowStaysOnTopHint);
    // Comes after the flags, because changing window flags hides a window.
    scroll->show();
    // The base already follows the main window's file dialogs.
    if (m_manager) {
        // Connected after the first fill, so existing curves come from the loop and later ones
        // from signals. qOverload picks between the list and the single-curve slot of the same
        // name.
        connect(m_manager, &OffsetCurveManager::removeOffsetCurveSignal_forOffsetCurveList, this,
                qOverload<QList<OffsetCurve*>>(&ToggleWindow::removeToggleControllerFromWindow));
        connect(m_manager, &OffsetCurveManager::removeOffsetCurveSignal, this,
                qOverload<OffsetCurve*>(&ToggleWindow::removeToggleControllerFromWindow));
        connect(m_manager, &OffsetCurveManager::addOffsetCurveSignal, this,
                &ToggleWindow::addToggleControllerToWindow);
        // The slot is virtual, so the signal runs the subclass's version although the base class
        // is named here.
        connect(m_manager, &OffsetCurveManager::offsetCurveCountChanged, this,
                &ToggleWindow::synchronizeToggleStatus_withVorlixLegend);
    }
}

bool ToggleWindow::isShown() const
{
    // Asks the frame, since the scroll area is the window that opens and closes, while this widget
    // is its content.
    return frame()->isVisible();
}

void ToggleWindow::show()
{
    showFrame();
}

void ToggleWindow::hide()
{
    frame()->hide();
}

void ToggleWindow::setDefaultGeometry(int place)
{
    QWidget* w = host() ? host()->home().parentWindow() : nullptr;
    if (!w)
        return;
    const QSize size(400, 200);
    // A main window at (100, 50) sized 1200 by 800 gives (850, 640), which leaves 50 pixels at the
    // right and 10 at the bottom of the 400 by 200 list.
    QPoint topLeft(w->x() + w->width() - 450, w->y() + w->height() - 210);
    // The frame around the list, once the window system has put one on.
    QWidget* list = frame();
    // The frame's extra size is added to the inner size: a frame adding 16 by 39 makes 416 by 239.
    const QSize outer = size + list->frameGeometry().size() - list->geometry().size();
    const QPoint frameOffset = list->geometry().topLeft() - list->frameGeometry().topLeft();
    // Moved into the screen first, so that a small screen keeps the lists apart too.
    const QScreen* screen = w->screen();
    // setGeometry() takes the inner corner but the whole frame has to fit, so the frame offset is
    // taken off for the check and added back afterwards.
    const auto inside = [&](QPoint at) {
        return screen ? ToolWindowPlacement::inside(at - frameOffset, outer,
                                                    screen->availableGeometry()) +
                            frameOffset
                      : at;
    };
    topLeft = inside(topLeft);
    // With an outer width of 416, place 1 lies 426 pixels further left, so 850 becomes 424. The
    // last inside() call covers a shift that leaves the screen.
    if (place > 0) {
        // Left of the first list, or above it where the screen leaves no room.
        const int left = topLeft.x() - place * (outer.width() + ToolWindowPlacement::gap);
        if (!screen || left - frameOffset.x() >= screen->availableGeometry().left())
            topLeft.setX(left);
        else
            topLeft.ry() -= place * (outer.height() + ToolWindowPlacement::gap);
        topLeft = inside(topLeft);
    }
    list->setGeometry(QRect(topLeft, size));
}

void ToggleWindow::resizeEvent(QResizeEvent* event)
{
    qCDebug(lcTrace) << "ToggleWindow resizing...";
    qCDebug(lcTrace) << "width: " << event->size().width();
    qCDebug(lcTrace) << "height: " << event->size().height();
    AnalyzeWindow::resizeEvent(event);
}

void ToggleWindow::changeWindowStaysOnTopFlag(QString status)
{
    // A hidden list stays as it is.
    if (!frame()->isVisible())
        return;
    qCDebug(lcTrace) << "void ToggleWindow::changeWindowStaysOnTopFlag(QString status)" << status;
    AnalyzeWindow::changeWindowStaysOnTopFlag(status);
}

// --- The three toggle operations of the lists ---

void ToggleWindow::synchronizeToggleStatus_withVorlixLegend()
{
    qCDebug(lcTrace) << "void ToggleWindow::synchronizeToggleStatus_withVorlixLegend() do nothing";
}

void ToggleWindow::singleCurveToggleOn(ToggleController*) {}

void ToggleWindow::singleCurveToggleOff(ToggleController*) {}

bool ToggleWindow::setRowsFrom(const QList<bool>& status)
{
    // Flags and rows are matched by position alone. The lengths are compared before the first row
    // is touched, so a mismatch leaves the list unchanged.
    const QList<ToggleController*> rows = m_rows.rows();
    if (status.size() != rows.size())
        return false;
    // Each row that changes emits its toggle signal at once, so the slots run while later rows
    // still hold their old state.
    for (int i = 0; i < status.size(); ++i)
        rows.at(i)->setSelected(status.at(i));
    return true;
}

// --- Rows and headers ---

void ToggleWindow::addToggleControllersToWindow()
{
    m_rows.clear();
    m_headers.clear();
    if (m_manager)
        for (OffsetCurve* c : m_manager->getAll_offsetCurves())
            addToggleControllerToWindow(c);
}

void ToggleWindow::addToggleControllerToWindow(OffsetCurve* offsetCurve)
{
    // A curve not drawn on the chart gets no row, which also keeps it out of the count
    // setRowsFrom() compares.
    if (!offsetCurve || !offsetCurve->isDrawnOnChart())
        return;
    // Before the closing stretch.
    const int at = m_mainLayout->count() - 1;
    // A new header takes the place at index at, so the row has to go one further down; without a
    // header the row goes to at itself.
    int inserted = 0;
    // Asked before the new row is appended, while m_rows still describes the list without it.
    if (m_rows.opensGroup(offsetCurve->getFileName())) {
        auto* header = new DemarcationController(offsetCurve->getFileName());
        connect(header, &DemarcationController::demarcationCheckBoxStateChangedSignal, this,
                &ToggleWindow::demarcationCheckBoxStateChangedSignal);
        connect(header, &DemarcationController::collapseCheckBoxStateChangedSignal, this,
                &ToggleWindow::collapseCheckBoxStateChangedSignal);
        m_headers << header;
        m_mainLayout->insertWidget(at, header);
        ++inserted;
    }
    auto* row = new ToggleController(offsetCurve);
    m_mainLayout->insertWidget(at + inserted, row);
    m_rows.append(row);
    connect(row, &ToggleController::singleElementToggleOnSignal, this,
            &ToggleWindow::singleCurveToggleOn);
    connect(row, &ToggleController::singleElementToggleOffSignal, this,
            &ToggleWindow::singleCurveToggleOff);
    connect(row, &ToggleController::sameElementToggleOnSignal, this,
            &ToggleWindow::sameElementToggleOn);
    connect(row, &ToggleController::sameElementToggleOffSignal, this,
            &ToggleWindow::sameElementToggleOff);
}

void ToggleWindow::sameElementToggle(ToggleController* row, bool checked)
{
    if (!row)
        return;
    // Matches across all files: a row named "abc-1" also switches "abc-2" from another file, but
    // not "abcd-1".
    const QString element = ToggleController::elementOf(row->getOffsetCurveName());
    // Loops over its own copy of the list, because setSelected() runs slots in between. It changes
    // only single toggles, never a same-element box, so this method is not started again by it.
    const QList<ToggleController*> rows = m_rows.rows();
    for (ToggleController* r : rows)
        if (ToggleController::elementOf(r->getOffsetCurveName()) == element &&
            r->isSelected() != checked)
            r->setSelected(checked);
}

void ToggleWindow::sameElementToggleOn(ToggleController* row)
{
    sameElementToggle(row, true);
}

void ToggleWindow::sameElementToggleOff(ToggleController* row)
{
    sameElementToggle(row, false);
}

void ToggleWindow::sameFileToggle(const QString& fileName, bool checked)
{
    // Rows hidden by collapsing are still in m_rows and are switched too. Rows already in the
    // wanted state are skipped.
    const QList<ToggleController*> rows = m_rows.rows();
    for (ToggleController* r : rows)
        if (r->getOffsetCurveFileName() == fileName && r->isSelected() != checked)
            r->setSelected(checked);
}

void ToggleWindow::sameFileToggleControllerOn(QString fileName)
{
    sameFileToggle(fileName, true);
}

void ToggleWindow::sameFileToggleControllerOff(QString fileName)
{
    sameFileToggle(fileName, false);
}

void ToggleWindow::demarcationCheckBoxStateChangedSignal(int state, QString fileName)
{
    // If synchronizeDemarcationStatus() ticks a header and that arrives here, the file's rows are
    // all ticked already. None of them changes, and the exchange ends.
    if (state == Qt::Checked)
        sameFileToggleControllerOn(fileName);
    else
        sameFileToggleControllerOff(fileName);
}

void ToggleWindow::collapseCheckBoxStateChangedSignal(int checkBoxState, QString fileName)
{
    // Collapsing hides only the row widgets; their ticks, and so their curves, stay as they are.
    if (checkBoxState == Qt::Checked)
        hideTogglecontorllers_forFileName(fileName);
    else
        showToggleControllers_forFileName(fileName);
}

void ToggleWindow::showToggleControllers_forFileName(QString fileName)
{
    for (ToggleController* r : m_rows.rows())
        if (r->getOffsetCurveFileName() == fileName)
            r->show();
}

void ToggleWindow::hideTogglecontorllers_forFileName(QString fileName)
{
    for (ToggleController* r : m_rows.rows())
        if (r->getOffsetCurveFileName() == fileName)
            r->hide();
}

void ToggleWindow::synchronizeDemarcationStatus()
{
    // Pairs the n-th run of rows sharing a file name with the n-th header, so the rows of a file
    // must stand together and in header order. Rows of files A, A, B ticked yes, yes, no tick
    // header 0 and leave header 1 alone.
    const QList<ToggleController*> rows = m_rows.rows();
    int header = 0;
    int i = 0;
    while (i < rows.size()) {
        const QString fileName = rows.at(i)->getOffsetCurveFileName();
        bool allChecked = true;
        // The inner loop continues from the outer index and takes at least the row that gave the
        // file name, so the outer loop moves on.
        for (; i < rows.size() && rows.at(i)->getOffsetCurveFileName() == fileName; ++i)
            allChecked = allChecked && rows.at(i)->isSelected();
        // The bound protects the lookup when there are more runs than headers.
        if (allChecked && header < m_headers.size())
            m_headers.at(header)->setFileNameChecked(true);
        ++header;
    }
}

void ToggleWindow::removeToggleControllerFromWindow(QList<OffsetCurve*> offsetCurves)
{
    for (OffsetCurve* c : offsetCurves)
        removeToggleControllerFromWindow(c);
}

void ToggleWindow::removeToggleControllerFromWindow(OffsetCurve* offsetCurve)
{
    QString fileName;
    // The row goes first, because the header check looks at the rows that remain. The file name
    // comes back through the pointer for that check.
    if (m_rows.closeRowOf(offsetCurve, &fileName))
        checkWhetherDemarcationNeedToBeClose(fileName);
}

void ToggleWindow::checkWhetherDemarcationNeedToBeClose(QString fileName)
{
    // A header stays while its file still has a row.
    if (allToggleControllerInFileIsClosed(fileName))
        closeDemarcationWidgets(fileName);
}

bool ToggleWindow::allToggleControllerInFileIsClosed(QString fileName) const
{
    return m_rows.noRowOfFile(fileName);
}

void ToggleWindow::closeDemarcationWidgets(QString fileName)
{
    // Runs backwards so that removeAt() does not shift the entries still to be visited.
    for (int i = m_headers.size() - 1; i >= 0; --i) {
        DemarcationController* header = m_headers.at(i);
        if (header->getFileName() != fileName)
            continue;
        // Taken out of the list before it is deleted, so that synchronizeDemarcationStatus()
        // neither meets a dead pointer nor counts this header.
        m_headers.removeAt(i);
        header->close();
        // Deletion waits for the event loop, so a signal of the header still being handled can
        // finish; close() already takes it out of view.
        header->deleteLater();
    }
}

OffsetCurveManager* ToggleWindow::manager() const
{
    return m_manager;
}

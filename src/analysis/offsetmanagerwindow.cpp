/*
 * Builds the window of offset curve rows and keeps its boxes, its rows, the manager and the chart
 * in one mode. Manager signals add and remove rows; a row that reports a change leads to
 * valueAxesLogLinearChecker, which refuses a mix of log and linear curves in Y mode and otherwise
 * ends in radioCheckBoxStateChanged, where the mode is passed on. X and Y are kept opposite by
 * slots that block each other's signals. File and collapse boxes each have a parallel list of
 * recorded states, and box and state must be added and removed together, since comparing them is
 * how a changed box is found.
 */
#include "analysis/offsetmanagerwindow.h"

#include <QCheckBox>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include "analysis/demarcationcontroller.h"
#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvecontroller.h"
#include "analysis/offsetcurvemanager.h"
#include "analysis/analysishost.h"
#include "analysis/windowregistry.h"
#include "plot/chartwidget.h"
#include "platform/debugchannel.h"

namespace {
// Finds the box that was just clicked, as the shared slots are not told which one it was. With
// boxes at false, true, false and three recorded false values it gives 1. When no state differs it
// gives the last index, so -1 means an empty list alone. A box with no recorded state counts as
// recorded unchecked.
int firstChanged(const QList<QCheckBox*>& boxes, const QList<bool>& recorded)
{
    if (boxes.isEmpty())
        return -1;
    for (int i = 0; i < boxes.size(); ++i)
        if (boxes.at(i)->isChecked() != recorded.value(i, false))
            return i;
    return boxes.size() - 1;
}
} // namespace

OffsetManagerWindow::OffsetManagerWindow(AnalysisHost* host, OffsetCurveManager* manager)
    : AnalyzeWindow(host, QStringLiteral("Offset Manager Window"), ForgottenOnClose,
                    ScrollFrame, DeleteOnClose),
      m_manager(manager)
{
    AnalyzeWindow::createUI();
    createUI();
}

OffsetManagerWindow::~OffsetManagerWindow()
{
    // windowClosing closes the rows but not the file headers, which go here.
    removeDemarcationWidgetMap();
}

void OffsetManagerWindow::createUI()
{
    m_mainLayout = new QVBoxLayout;
    m_x = new QCheckBox(QStringLiteral("X"), this);
    m_y = new QCheckBox(QStringLiteral("Y"), this);
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(m_x);
    modeRow->addWidget(new QLabel(QStringLiteral("     "), this));
    modeRow->addWidget(m_y);
    modeRow->addStretch();
    auto* columns = new QHBoxLayout;
    for (const char* title : {"Curve", "Start", "Offset", "Multiplier"})
        columns->addWidget(new QLabel(QString::fromLatin1(title), this));
    for (QWidget* w : {static_cast<QWidget*>(m_x), static_cast<QWidget*>(m_y)})
        w->setMaximumHeight(m_rowHeight);
    m_mainLayout->addLayout(modeRow);
    m_mainLayout->addLayout(columns);

    if (m_manager)
        for (OffsetCurve* c : m_manager->getAll_offsetCurves())
            addOffsetCurveToWindow(c);
    m_mainLayout->addStretch();
    setLayout(m_mainLayout);

    auto* scroll = qobject_cast<QScrollArea*>(frame());
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setMaximumHeight(500);
    // setWindowFlags hides a widget, so show has to come after it.
    scroll->setWindowFlags(scroll->windowFlags() | Qt::WindowStaysOnTopHint);
    scroll->show();

    // Qt runs slots in the order they were connected. The radiolize slots must come first, since
    // radioCheckBoxStateChanged reads m_y alone and would see the old mode if X was clicked and Y
    // had not yet been brought round.
    connect(m_x, &QCheckBox::stateChanged, this, &OffsetManagerWindow::x_checkBoxRadiolize);
    connect(m_y, &QCheckBox::stateChanged, this, &OffsetManagerWindow::y_checkBoxRadiolize);
    connect(m_x, &QCheckBox::stateChanged, this, &OffsetManagerWindow::radioCheckBoxStateChanged);
    connect(m_y, &QCheckBox::stateChanged, this, &OffsetManagerWindow::radioCheckBoxStateChanged);
    // The lambdas drop the signal's number and let the checker run with its defaults: no row just
    // enabled, no row named.
    connect(m_x, &QCheckBox::stateChanged, this, [this] { valueAxesLogLinearChecker(); });
    connect(m_y, &QCheckBox::stateChanged, this, [this] { valueAxesLogLinearChecker(); });
    if (m_manager) {
        connect(m_manager, &OffsetCurveManager::removeOffsetCurveSignal_forOffsetCurveList, this,
                &OffsetManagerWindow::removeOffsetCurveFromWindow_forCurveList);
        connect(m_manager, &OffsetCurveManager::removeOffsetCurveSignal, this,
                &OffsetManagerWindow::removeOffsetCurveFromWindow);
        connect(m_manager, &OffsetCurveManager::addOffsetCurveSignal, this,
                &OffsetManagerWindow::addOffsetCurveToWindow);
    }
    // Checked after the connections so that the slots run now: Y is kept off, the existing rows
    // take the X setting and the chart's shifts go along x.
    m_x->setChecked(true);
}

// --- Showing and the two modes ---

void OffsetManagerWindow::show()
{
    showFrame();
    if (host())
        host()->chartItems().lockShifts(false);
}

bool OffsetManagerWindow::is_xSettingCheckBox_checked() const
{
    return m_x && m_x->isChecked();
}

bool OffsetManagerWindow::is_ySettingCheckBox_checked() const
{
    return m_y && m_y->isChecked();
}

QList<OffsetCurveController*> OffsetManagerWindow::getSelectedLogCurveControllerList() const
{
    QList<OffsetCurveController*> rows;
    // A row without a curve is left out here and in the linear list, so it never counts towards a
    // mixed selection.
    for (OffsetCurveController* row : m_controllers.rows())
        if (row->isSelected() && row->getOffsetCurve() && row->getOffsetCurve()->isValueAxisLog())
            rows << row;
    return rows;
}

QList<OffsetCurveController*> OffsetManagerWindow::getSelectedLinearCurveControllerList() const
{
    QList<OffsetCurveController*> rows;
    for (OffsetCurveController* row : m_controllers.rows())
        if (row->isSelected() && row->getOffsetCurve() && row->getOffsetCurve()->isValueAxisLinear())
            rows << row;
    return rows;
}

bool OffsetManagerWindow::isValueAxesLogLinearBothSelected() const
{
    return !getSelectedLogCurveControllerList().isEmpty() &&
           !getSelectedLinearCurveControllerList().isEmpty();
}

void OffsetManagerWindow::setWindowTitle(QString title)
{
    frame()->setWindowTitle(title);
}

void OffsetManagerWindow::x_checkBoxRadiolize()
{
    // Blocked so that changing Y does not fire its own slots, which would set X in turn and run
    // the mode slots a second time.
    const QSignalBlocker blocker(m_y);
    m_y->setChecked(!m_x->isChecked());
}

void OffsetManagerWindow::y_checkBoxRadiolize()
{
    const QSignalBlocker blocker(m_x);
    m_x->setChecked(!m_y->isChecked());
}

void OffsetManagerWindow::radioCheckBoxStateChanged()
{
    const bool y = m_y->isChecked();
    set_ySettingEnabled(y);
    set_xSettingEnabled(!y);
    // Editing the start line and the offset leaves every multiplier as it is.
    if (m_manager)
        m_manager->setMultiplierSynchronized(y);
    if (!host())
        return;
    if (y)
        host()->chartItems().allowShiftAlongY();
    else
        host()->chartItems().allowShiftAlongX();
}

void OffsetManagerWindow::changeWindowStaysOnTopFlag(QString status)
{
    AnalyzeWindow::changeWindowStaysOnTopFlag(status);
    // Shown again whatever the status.
    frame()->show();
}

void OffsetManagerWindow::set_xSettingEnabled(bool enable)
{
    for (OffsetCurveController* row : m_controllers.rows())
        row->set_xSettingEnabled(enable);
}

void OffsetManagerWindow::set_ySettingEnabled(bool enable)
{
    for (OffsetCurveController* row : m_controllers.rows())
        row->set_ySettingEnabled(enable);
}

// --- Log and linear curves kept apart ---

void OffsetManagerWindow::valueAxesLogLinearChecker(bool controllerCheckState,
                                                    QString offsetControllerCurveName)
{
    // Log and linear curves may be selected together in X mode; only in Y mode, where the
    // multiplier is edited, is the mix refused.
    if (m_y->isChecked() && isValueAxesLogLinearBothSelected()) {
        QStringList logNames;
        for (OffsetCurveController* row : getSelectedLogCurveControllerList())
            logNames << row->getOffsetCurveName();
        QStringList linearNames;
        for (OffsetCurveController* row : getSelectedLinearCurveControllerList())
            linearNames << row->getOffsetCurveName();
        if (host())
            host()->messages().tell(QStringLiteral("Curve in Log Axis:\n") +
                                logNames.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
                                QStringLiteral("Curve in Linear Axis:\n") +
                                linearNames.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
                                QStringLiteral("Please do not select curves in Log Y Axis and "
                                               "Linear Y Axis simultaneously\n") +
                                QStringLiteral("Try to move them separately."),
                            QStringLiteral("Warning"));
        // When a row's own check caused the mix, unselecting that row ends it and Y mode stays.
        // From the X or Y box the name is the default, which normally matches no row, so the loop
        // falls through and the window goes back to X mode.
        for (OffsetCurveController* row : m_controllers.rows()) {
            if (row->getOffsetCurveName() == offsetControllerCurveName) {
                row->setSelected(false);
                row->enableCheckBoxStateChanged();
                return;
            }
        }
        // Checking X fires its slots at once. They uncheck Y before the checker runs again inside
        // this call, so the nested run skips the warning.
        m_x->setChecked(true);
        x_checkBoxRadiolize();
        radioCheckBoxStateChanged();
        return;
    }
    if (controllerCheckState) {
        resetVorlixXRange_toSeeStartLineEasier(true);
        synchronizeToExistedOffsetSettings(true);
    }
    radioCheckBoxStateChanged();
}

void OffsetManagerWindow::resetVorlixXRange_toSeeStartLineEasier(bool offsetControllerIsEnabled)
{
    if (!offsetControllerIsEnabled || !host())
        return;
    QCPAxis* x = host()->chartItems().plot()->xAxis;
    const QCPRange range = x->range();
    // Moves the lower end left by a twentieth of the width: 0 to 100 becomes -5 to 100. A range
    // that already starts below zero is kept, so enabling more rows does not widen that view
    // further.
    if (range.lower >= 0)
        x->setRange(range.lower - (range.upper - range.lower) / 20, range.upper);
    host()->chartItems().redraw();
}

void OffsetManagerWindow::synchronizeToExistedOffsetSettings(bool synchronize)
{
    if (!synchronize || !m_manager)
        return;
    if (m_manager->getNumber_of_selectedOffsetCurves() == 1)
        m_manager->synchronizeTo_selectedOffsetCurveSetting();
    else
        m_manager->renewAllOffsetCurves_bySetting();
}

// --- File headers ---

int OffsetManagerWindow::detectChangedDemarcationCheckBox() const
{
    return firstChanged(m_fileBoxes, m_recordedFileStates);
}

void OffsetManagerWindow::demarcationCheckBoxStateChanged()
{
    const int i = detectChangedDemarcationCheckBox();
    if (i < 0)
        return;
    QCheckBox* box = m_fileBoxes.at(i);
    // Rows are matched by the box's text, so a header's box must carry exactly the file name its
    // rows report.
    for (OffsetCurveController* row : m_controllers.rows())
        if (row->getOffsetCurveFileName() == box->text())
            row->setSelected(box->isChecked());
    // Recorded last, so that the next click is compared with the states as they are now.
    recordDemarcationCheckBoxesState();
}

void OffsetManagerWindow::recordDemarcationCheckBoxesState()
{
    m_recordedFileStates.clear();
    for (QCheckBox* box : m_fileBoxes)
        m_recordedFileStates << box->isChecked();
}

int OffsetManagerWindow::detectChangedShowHideCheckBox() const
{
    return firstChanged(m_collapseBoxes, m_recordedCollapseStates);
}

void OffsetManagerWindow::showHideCheckBoxStateChanged()
{
    const int i = detectChangedShowHideCheckBox();
    if (i < 0)
        return;
    QCheckBox* collapse = m_collapseBoxes.at(i);
    QCheckBox* file = m_collapseToFile.value(collapse);
    // A checked collapse box hides the rows; this slot does not change which of them are selected.
    if (file)
        for (OffsetCurveController* row : m_controllers.rows())
            if (row->getOffsetCurveFileName() == file->text())
                row->setVisible(!collapse->isChecked());
    recordShowHideCheckBoxesState();
}

void OffsetManagerWindow::recordShowHideCheckBoxesState()
{
    m_recordedCollapseStates.clear();
    for (QCheckBox* box : m_collapseBoxes)
        m_recordedCollapseStates << box->isChecked();
}

// --- Rows ---

void OffsetManagerWindow::removeOffsetCurveFromWindow_forCurveList(QList<OffsetCurve*> offsetCurveList)
{
    qCDebug(lcTrace) << "void OffsetManagerWindow::removeOffsetCurveFromWindow_forCurveList { START"
             << offsetCurveList.size();
    for (OffsetCurve* c : offsetCurveList)
        removeOffsetCurveFromWindow(c);
    qCDebug(lcTrace) << "void OffsetManagerWindow::removeOffsetCurveFromWindow_forCurveList { END";
}

void OffsetManagerWindow::removeOffsetCurveFromWindow(OffsetCurve* offsetCurve)
{
    qCDebug(lcTrace) << "void OffsetManagerWindow::removeOffsetCurveFromWindow(OffsetCurve*)";
    // The manager emits before it deletes the curve, so closing the row still reaches it.
    QString fileName;
    // closeRowOf fills in the file name, which is needed once the row is closed to see whether its
    // header is left without rows.
    if (m_controllers.closeRowOf(offsetCurve, &fileName))
        checkWhetherDemarcationNeedToBeClose(fileName);
}

void OffsetManagerWindow::removeDemarcationWidgetMap()
{
    // keys gives a separate list, so taking headers out of the map during the loop does not
    // disturb it.
    for (const QString& fileName : m_headers.keys())
        closeDemarcationWidgets(fileName);
    qCDebug(lcTrace) << "demarcation widgets left: " << m_headers.size();
    m_fileBoxes.clear();
}

void OffsetManagerWindow::addOffsetCurveToWindow(OffsetCurve* offsetCurve)
{
    if (!offsetCurve || !offsetCurve->isDrawnOnChart())
        return;
    const QString fileName = offsetCurve->getFileName();
    if (m_controllers.opensGroup(fileName)) {
        auto* header = new DemarcationController(fileName);
        header->setMaximumHeight(m_rowHeight);
        QCheckBox* file = header->fileCheckBox();
        QCheckBox* collapse = header->collapseCheckBox();
        m_mainLayout->addWidget(header);
        // Box and recorded state go in at the same index, and before the connections, so the first
        // click finds both lists in step.
        m_fileBoxes << file;
        m_recordedFileStates << false;
        m_collapseBoxes << collapse;
        m_recordedCollapseStates << false;
        m_collapseToFile.insert(collapse, file);
        m_headers.insert(fileName, header);
        connect(file, &QCheckBox::stateChanged, this,
                &OffsetManagerWindow::demarcationCheckBoxStateChanged);
        connect(collapse, &QCheckBox::stateChanged, this,
                &OffsetManagerWindow::showHideCheckBoxStateChanged);
    }
    auto* row = new OffsetCurveController(offsetCurve);
    row->setMaximumHeight(m_rowHeight);
    m_mainLayout->addWidget(row);
    m_controllers.append(row);
    connect(row, &OffsetCurveController::offsetCurveControllerEnabled, this,
            &OffsetManagerWindow::valueAxesLogLinearChecker);
}

void OffsetManagerWindow::checkWhetherDemarcationNeedToBeClose(QString fileName)
{
    if (allOffsetCurveInFileIsClosed(fileName))
        closeDemarcationWidgets(fileName);
}

bool OffsetManagerWindow::allOffsetCurveInFileIsClosed(QString fileName) const
{
    return m_controllers.noRowOfFile(fileName);
}

// Takes a file's header out of the map, the box lists and the collapse map before the widget goes,
// so no later comparison reads a box of a deleted header. A second call for the same file finds
// nothing and returns.
void OffsetManagerWindow::closeDemarcationWidgets(QString fileName)
{
    DemarcationController* header = m_headers.take(fileName);
    if (!header)
        return;
    // Box and state leave together. If only the second box were removed, the third box would be
    // compared with the second's record.
    const int i = m_fileBoxes.indexOf(header->fileCheckBox());
    if (i >= 0) {
        m_fileBoxes.removeAt(i);
        m_recordedFileStates.removeAt(i);
    }
    const int j = m_collapseBoxes.indexOf(header->collapseCheckBox());
    if (j >= 0) {
        m_collapseBoxes.removeAt(j);
        m_recordedCollapseStates.removeAt(j);
    }
    m_collapseToFile.remove(header->collapseCheckBox());
    header->close();
    header->deleteLater();
}

// --- Closing ---

void OffsetManagerWindow::windowClosing()
{
    qCDebug(lcTrace) << "void OffsetManagerWindow::closeEvent(QCloseEvent* event) { START";
    // A local copy, so that the loop holds whatever closing a row does to the list.
    const QList<OffsetCurveController*> rows = m_controllers.rows();
    for (OffsetCurveController* row : rows)
        row->close();
    m_shown = false;
    if (AnalysisHost* h = host()) {
        // Forgotten before the lock and the selection change, which ask
        // whether an offset manager is open.
        h->home().openWindows().forgetKindOf(this);
        h->chartItems().lockShifts(true);
        h->curveSet().clearSelection();
    }
    // Goes back to the value that Y mode sets, so closing in X mode does not leave the multipliers
    // unsynchronised. The pointer is null if the manager was deleted first.
    if (m_manager)
        m_manager->setMultiplierSynchronized(true);
    qCDebug(lcTrace) << "void OffsetManagerWindow::closeEvent(QCloseEvent* event) { END";
}

// Null once the manager has been deleted, as m_manager is a QPointer.
OffsetCurveManager* OffsetManagerWindow::manager() const
{
    return m_manager;
}

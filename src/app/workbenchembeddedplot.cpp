/*
 * Shows a plot first as a bare chart in a frame and replaces it with a full main window once a
 * file has to be opened. builtWorkbench() makes that switch: before it m_bare is set and m_vorlix
 * is null, after it the other way round, and the methods choose their target by testing m_vorlix.
 * Size, chart geometry, locks and tick labels are recorded as they are set, so that they can be
 * repeated on the window built later. An object made around an existing main window has neither
 * frame nor bare chart and starts in the second state.
 */
#include "app/workbenchembeddedplot.h"

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"

#include <QDropEvent>
#include <QJsonObject>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>

#include "calibration/tof_sims_plotlook.h"
#include "calibration/tofsimsrecords.h"
#include "files/fileopening.h"
#include "files/openedfile.h"
#include "files/projectloader.h"
#include "labels/labelcommands.h"
#include "platform/workbenchsignals.h"
#include "plot/chartwidget.h"
#include "plot/tessalineplot.h"

namespace {
// Used by both the bare chart and the embedded main window, so either kind of plot starts with the
// same view.
constexpr double embeddedXLower = TofSimsPlotLook::xLower, embeddedXUpper = TofSimsPlotLook::xUpper;
constexpr double embeddedY1Lower = TofSimsPlotLook::y1Lower, embeddedY1Upper = TofSimsPlotLook::y1Upper;

// The styling of a main window as a compact plot.
void embedWorkbench(VorlixWorkbench* v, int width, int height, bool lockedRanges)
{
    // The hold has to be a named local: it lasts to the end of the scope and so covers all the
    // styling calls below, where a temporary would end at once.
    const TessalinePlot::SetupHold drawnOnceStyled(v->ui->customPlot);
    v->setCloseWindowWarningEnabled(false);
    v->setControlPanelVisible(false);
    v->setFixedWindowSize(width, height);
    // This also hides the menu bar, the tool bars and the status bar, not just axis parts.
    WorkbenchEmbeddedPlot::applyAxisStyle(v);
    v->on_actionLegend_toggled(false);
    v->setLegendBackgroundColor(Qt::transparent);
    v->setLegendBorderColor(Qt::transparent);
    v->setLegendTopLeft(QPointF(0.8, 0));
    v->on_checkBox_GridLine_clicked(false);
    v->setLogoVisible(false);
    // These are the starting ranges. builtWorkbench() sets the bare chart's current ranges after
    // this function, so they replace these.
    v->setXRange(embeddedXLower, embeddedXUpper);
    v->setY1Range(embeddedY1Lower, embeddedY1Upper);
    // The locks are applied here and not lifted: a call with lockedRanges false leaves the range
    // settings as they are.
    if (lockedRanges) {
        v->setDisable_update_range_interaction_setting();
        v->setDisable_CurrentMode_to_mWindow();
        v->setRangeDragEnabled(false);
        v->setRangeZoomEnabled(false);
    }
    v->setCurveMagnifyModeEnabled(false);
    v->on_actionAxisSize_Small_triggered();
    v->setReworkWindow_inUse(QStringLiteral("TOF_SIMS_AnalysisWindow_inTessaline"));
    v->setUndoDisabled(true);
    // The plots share one window: each one's keys act where the focus is.
    for (QShortcut* shortcut : v->findChildren<QShortcut*>())
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
}

} // namespace

WorkbenchEmbeddedPlot::WorkbenchEmbeddedPlot(QWidget* parent, int edition, WorkbenchFactory factory)
    : EmbeddedWorkbench(nullptr), m_factory(std::move(factory)), m_edition(edition)
{
    // The frame does not exist when the base class is constructed, so the base gets a null parent
    // and is attached here. From then on, deleting the frame deletes this object as well.
    m_frame = new QWidget(parent);
    setParent(m_frame);
    m_frame->setAcceptDrops(true);
    m_frame->installEventFilter(this);
    m_bare = new TessalinePlot(m_frame);
    m_bare->xAxis->setRange(embeddedXLower, embeddedXUpper);
    m_bare->yAxis->setRange(embeddedY1Lower, embeddedY1Upper);
    // The plot's open key, as its main window will have it.
    m_openShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+O"), QKeySequence::PortableText),
                                   m_frame);
    // Several plots share one window. With a window-wide context the same key on two plots would
    // be ambiguous, and Qt would then not emit activated() for either.
    m_openShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_openShortcut, &QShortcut::activated, this, [this] {
        if (VorlixWorkbench* v = builtWorkbench())
            v->on_actionOpen_triggered();
    });
}

// The main window is also the parent, so this object goes with it. Frame, bare chart and factory
// stay empty, which makes widget() return the window itself and builtWorkbench() return it at
// once.
WorkbenchEmbeddedPlot::WorkbenchEmbeddedPlot(VorlixWorkbench* vorlix)
    : EmbeddedWorkbench(vorlix), m_vorlix(vorlix), m_edition(vorlix->userCharacter)
{
    relayReports();
}

// Needs m_vorlix to be set, and must run once per main window: a second call would connect again
// and each report would be emitted twice. The window argument is dropped, since a listener knows
// the plot as the sender.
void WorkbenchEmbeddedPlot::relayReports()
{
    connect(m_vorlix->workbenchSignals(), &WorkbenchSignals::TOF_SIMS_FileOpened, this,
            [this](QFileInfo fileInfo, VorlixWorkbench*) { emit fileOpened(fileInfo); });
    connect(m_vorlix->workbenchSignals(), &WorkbenchSignals::TOF_SIMS_PeakAssignmentOpened, this,
            [this](QJsonArray peaks, VorlixWorkbench*) { emit peakAssignmentsOpened(peaks); });
}

// Returns the main window, building it on the first call. The bare chart's ranges are read, the
// factory makes the window in the frame, the recorded settings are repeated on it, and the bare
// chart is deleted. Without a factory the result is null, so callers test it. Pointers to the bare
// chart or its axes, taken earlier from chart(), are invalid after the switch and must be fetched
// again.
VorlixWorkbench* WorkbenchEmbeddedPlot::builtWorkbench()
{
    if (m_vorlix || !m_factory || !m_frame)
        return m_vorlix;
    // Kept before the build because embedWorkbench() sets the default ranges. If the bare x range
    // was 50 to 120, the new window gets the default first and then 50 to 120 again.
    const QCPRange x = m_bare->xAxis->range();
    const QCPRange y1 = m_bare->yAxis->range();
    m_vorlix = m_factory(m_frame);
    relayReports();
    // Its main window's own keys take over.
    delete m_openShortcut;
    m_openShortcut = nullptr;
    {
        // The inner block ends the hold before the bare chart is deleted, once style, ranges and
        // geometry are all in place.
        const TessalinePlot::SetupHold drawnOnceStyled(m_vorlix->ui->customPlot);
        // Without an earlier embed() the window keeps its own style; just the ranges, tick labels
        // and geometry below are carried over.
        if (m_embedded)
            embedWorkbench(m_vorlix, m_width, m_height, m_locked);
        m_vorlix->setXRange(x.lower, x.upper);
        m_vorlix->setY1Range(y1.lower, y1.upper);
        m_vorlix->on_actionX_Tick_Label_toggled(m_tickLabels[0]);
        m_vorlix->on_actionY_Tick_Label_toggled(m_tickLabels[1]);
        m_vorlix->on_actionY2_Tick_Label_toggled(m_tickLabels[2]);
        // Shown at its plot size, then its chart set over what showing laid out.
        m_vorlix->move(0, 0);
        m_vorlix->show();
        // A default QRect is invalid, so a plot whose chart geometry was not set keeps the layout
        // that show() produced. A width or height of 0 counts as invalid too.
        if (m_chartGeometry.isValid())
            m_vorlix->setCustomPlotGeometry(m_chartGeometry.x(), m_chartGeometry.y(),
                                            m_chartGeometry.width(), m_chartGeometry.height());
    }
    delete m_bare;
    m_bare = nullptr;
    return m_vorlix;
}

bool WorkbenchEmbeddedPlot::eventFilter(QObject* watched, QEvent* event)
{
    // The special handling ends as soon as the main window exists; from then on, events go to the
    // base class.
    if (watched != m_frame || m_vorlix)
        return EmbeddedWorkbench::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Drag enter and drag move events both derive from QDropEvent, so the cast holds for
        // either. The drag is accepted whatever it carries, because Qt sends no drop to a target
        // that refused it; the content is looked at on the drop.
        static_cast<QDropEvent*>(event)->acceptProposedAction();
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        QStringList paths;
        if (drop->mimeData()->hasUrls())
            for (const QUrl& url : drop->mimeData()->urls())
                paths.append(url.toLocalFile());
        // A drop without URLs, such as plain text, builds nothing and leaves the chart bare.
        if (!paths.isEmpty())
            if (VorlixWorkbench* v = builtWorkbench())
                v->openDroppedPaths(paths);
        drop->acceptProposedAction();
        return true;
    }
    default:
        return EmbeddedWorkbench::eventFilter(watched, event);
    }
}

QWidget* WorkbenchEmbeddedPlot::widget()
{
    return m_frame ? m_frame : m_vorlix;
}

QCustomPlot* WorkbenchEmbeddedPlot::chart()
{
    // The answer changes when the main window is built, so callers should ask each time instead of
    // keeping the pointer.
    return m_vorlix ? m_vorlix->getCustomPlot() : m_bare;
}

LabelManager* WorkbenchEmbeddedPlot::labelManager()
{
    return m_vorlix ? m_vorlix->getLabelManager() : nullptr;
}

void WorkbenchEmbeddedPlot::openFile(const QString& path)
{
    if (VorlixWorkbench* v = builtWorkbench())
        v->openPaths({path});
}

QString WorkbenchEmbeddedPlot::openSavedFile(const QString& path)
{
    OpenedFile file;
    ProjectDocument::Parsed parsed;
    // The file is read and judged before a window is built, so a file of another kind returns its
    // reason and leaves the plot as it was. An empty string means that the file was handed to its
    // loader; what the loader makes of it is not reported here.
    const TofSimsRecords::SavedFileCheck check =
        TofSimsRecords::readSavedFile(path, &file, &parsed);
    if (check.kind == TofSimsRecords::SavedFileKind::Other)
        return check.what;
    VorlixWorkbench* v = builtWorkbench();
    if (!v)
        return RegularFile::reason(RegularFile::Refusal::CannotOpen);
    // Read here, by its kind: the open action's road, which would take a
    // project or a list, is not taken.
    if (check.kind == TofSimsRecords::SavedFileKind::LabelFile)
        v->projectLoader().openLabelFile(path, parsed);
    else
        v->fileOpening().openSpectrumOrPeakList(path, file, check.encrypted);
    return QString();
}

void WorkbenchEmbeddedPlot::embed(int width, int height, bool lockedRanges)
{
    // Recorded even while the chart is bare, since builtWorkbench() repeats the styling from these
    // values.
    m_width = width;
    m_height = height;
    m_locked = lockedRanges;
    m_embedded = true;
    if (m_frame)
        m_frame->setFixedSize(width, height);
    if (m_vorlix) {
        embedWorkbench(m_vorlix, width, height, lockedRanges);
        return;
    }
    // The style decides which tick labels show, so they are read back from the chart in the order
    // x, y, y2. This overwrites earlier choices: on a bare chart, setTickLabelsShown() has to come
    // after embed().
    TofSimsPlotLook::apply(m_bare, m_edition, lockedRanges);
    for (int i = 0; i < 3; ++i)
        m_tickLabels[i] = (i == 0 ? m_bare->xAxis : i == 1 ? m_bare->yAxis : m_bare->yAxis2)
                              ->tickLabels();
}

void WorkbenchEmbeddedPlot::applyAxisStyle()
{
    if (m_vorlix)
        applyAxisStyle(m_vorlix);
}

void WorkbenchEmbeddedPlot::applyAxisStyle(VorlixWorkbench* v)
{
    const TessalinePlot::SetupHold drawnOnceStyled(v->ui->customPlot);
    v->on_actionY_axis_log_mode_toggled(false);
    // In QCustomPlot's number format, e means scientific notation and b typesets the power of ten.
    // With the precision of 1 set next, 12000 reads as 1.2 times 10 to the 4th.
    v->setY1AxisNumberFormat(QStringLiteral("eb"));
    v->setY1AxisNumberPrecision(1);
    v->setXAxisFineTuneParameter(true, -1, true, -1);
    v->setYAxisFineTuneParameter(true, 2, true, -1);
    v->on_actionX_Axis_Ticks_toggled(true);
    v->on_actionY_Axis_Ticks_toggled(true);
    v->on_actionY2_Axis_Ticks_toggled(false);
    v->on_actionX_Axis_SubTicks_toggled(true);
    v->on_actionY_Axis_SubTicks_toggled(false);
    v->on_actionY2_Axis_SubTicks_toggled(false);
    v->setMenuBarVisible(false);
    v->setMainToolBarVisible(false);
    v->setStatusBarVisible(false);
    v->setToolBarVisible(false);
    v->setXTickLength(0, 5);
    v->setXSubTickLength(0, 2);
    v->setY1TickLength(0, 5);
    v->setY1SubTickLength(0, 2);
    // Calls each listed setter with 0. The list holds member function pointers of one type, so a
    // setter with another signature cannot be added to it.
    for (void (VorlixWorkbench::*padding)(int) :
         {&VorlixWorkbench::setXAxisPadding, &VorlixWorkbench::setXAxisLabelPadding,
          &VorlixWorkbench::setXAxisTickLabelPadding, &VorlixWorkbench::setY1AxisPadding,
          &VorlixWorkbench::setY1AxisLabelPadding, &VorlixWorkbench::setY1AxisTickLabelPadding,
          &VorlixWorkbench::setY2AxisPadding, &VorlixWorkbench::setY2AxisLabelPadding,
          &VorlixWorkbench::setY2AxisTickLabelPadding})
        (v->*padding)(0);
    // The window's own captions stand in for the axis labels.
    v->on_actionX_Axis_Label_toggled(false);
    v->on_actionY_Axis_Label_toggled(false);
    v->on_actionY2_Axis_Label_toggled(false);
}

void WorkbenchEmbeddedPlot::setFixedWindowSize(int width, int height)
{
    m_width = width;
    m_height = height;
    // While the chart is bare this resizes the frame alone; the chart inside gets its place from
    // setCustomPlotGeometry().
    if (m_frame)
        m_frame->setFixedSize(width, height);
    if (m_vorlix) {
        const TessalinePlot::SetupHold drawnOnceSized(m_vorlix->ui->customPlot);
        m_vorlix->setFixedWindowSize(width, height);
    }
}

void WorkbenchEmbeddedPlot::setCustomPlotGeometry(int x, int y, int width, int height)
{
    // Stored in both states, because builtWorkbench() sets this geometry again after showing the
    // new window.
    m_chartGeometry = QRect(x, y, width, height);
    if (!m_vorlix) {
        m_bare->setGeometry(m_chartGeometry);
        return;
    }
    const TessalinePlot::SetupHold drawnOnceSized(m_vorlix->ui->customPlot);
    m_vorlix->setCustomPlotGeometry(x, y, width, height);
}

void WorkbenchEmbeddedPlot::setTickLabelsShown(bool x, bool y1, bool y2)
{
    // Stored as well as applied: builtWorkbench() passes these three flags to the window it
    // builds.
    m_tickLabels[0] = x;
    m_tickLabels[1] = y1;
    m_tickLabels[2] = y2;
    if (!m_vorlix) {
        m_bare->xAxis->setTickLabels(x);
        m_bare->yAxis->setTickLabels(y1);
        m_bare->yAxis2->setTickLabels(y2);
        // A queued replot runs once when control returns to the event loop, so several changes
        // made in a row cost one drawing.
        m_bare->replot(QCustomPlot::rpQueuedReplot);
        return;
    }
    const TessalinePlot::SetupHold drawnOnceStyled(m_vorlix->ui->customPlot);
    m_vorlix->on_actionX_Tick_Label_toggled(x);
    m_vorlix->on_actionY_Tick_Label_toggled(y1);
    m_vorlix->on_actionY2_Tick_Label_toggled(y2);
}

double WorkbenchEmbeddedPlot::xLower()
{
    return m_vorlix ? m_vorlix->getXRangeLower() : m_bare->xAxis->range().lower;
}

double WorkbenchEmbeddedPlot::xUpper()
{
    return m_vorlix ? m_vorlix->getXRangeUpper() : m_bare->xAxis->range().upper;
}

double WorkbenchEmbeddedPlot::y1Lower()
{
    return m_vorlix ? m_vorlix->getY1RangeLower() : m_bare->yAxis->range().lower;
}

double WorkbenchEmbeddedPlot::y1Upper()
{
    return m_vorlix ? m_vorlix->getY1RangeUpper() : m_bare->yAxis->range().upper;
}

// A range the window sets is shown at the next turn of the event loop, once
// for all the plots and ranges changed in this one.
void WorkbenchEmbeddedPlot::setXRange(double lower, double upper)
{
    // The bare axis itself keeps the range, with no separate record: builtWorkbench() reads it
    // from there.
    if (m_vorlix)
        m_vorlix->setXRange(lower, upper);
    else
        m_bare->xAxis->setRange(lower, upper);
    chart()->replot(QCustomPlot::rpQueuedReplot);
}

void WorkbenchEmbeddedPlot::setY1Range(double lower, double upper)
{
    if (m_vorlix)
        m_vorlix->setY1Range(lower, upper);
    else
        m_bare->yAxis->setRange(lower, upper);
    chart()->replot(QCustomPlot::rpQueuedReplot);
}

void WorkbenchEmbeddedPlot::setXLimits(double xMinLimit, double xMaxLimit)
{
    // The limits are just stored for xMinLimit() and xMaxLimit(). They do not change the shown
    // range, and setXRange() does not clamp to them.
    m_xMinLimit = xMinLimit;
    m_xMaxLimit = xMaxLimit;
}

// A bare chart has no curves: nothing to measure, label or place.
double WorkbenchEmbeddedPlot::maxY(double lower, double upper)
{
    return m_vorlix ? m_vorlix->getMaxYPos_ofGraphList(m_vorlix->getLegendCurveNames(), lower, upper)
                    : 0;
}

int WorkbenchEmbeddedPlot::curveCount()
{
    return m_vorlix ? m_vorlix->getLegendCurveCount() : 0;
}

QCPGraph* WorkbenchEmbeddedPlot::firstCurve()
{
    return m_vorlix ? m_vorlix->getLegendFirstGraph() : nullptr;
}

QString WorkbenchEmbeddedPlot::locatePeakAssignment(const QString& assignment,
                                                    double centerMassXPos, bool enforce)
{
    return m_vorlix ? m_vorlix->locatePeakAssignment(assignment, centerMassXPos, enforce)
                    : QStringLiteral("skip");
}

QVector<bool> WorkbenchEmbeddedPlot::locatePeakAssignments(const QJsonArray& peaks, bool enforce)
{
    // One false for each peak, so the answer has the same length as the input even when nothing
    // can be placed.
    if (!m_vorlix)
        return QVector<bool>(peaks.size(), false);
    QVector<LabelCommands::Peak> list;
    list.reserve(peaks.size());
    // An entry without a text assignment gives an empty string, and one without a numeric
    // centerMassXPos gives 0. Such peaks still go into the list, so that its indexes match those
    // of the array.
    for (const QJsonValue& value : peaks) {
        const QJsonObject peak = value.toObject();
        list.append({peak.value(QStringLiteral("assignment")).toString(),
                     peak.value(QStringLiteral("centerMassXPos")).toDouble()});
    }
    return m_vorlix->labelCommands().locatePeakAssignments(list, enforce);
}

void WorkbenchEmbeddedPlot::recordPeakAssignmentY1Range()
{
    if (m_vorlix)
        m_vorlix->recordPeakAssignmentY1Range();
}

void WorkbenchEmbeddedPlot::relocatePeakAssignment()
{
    if (m_vorlix)
        m_vorlix->relocatePeakAssignment();
}

void WorkbenchEmbeddedPlot::deselectAll()
{
    if (m_vorlix)
        m_vorlix->deSelectAll();
}

void WorkbenchEmbeddedPlot::deleteSelected()
{
    // Takes the same path as the Delete key, so it acts on whatever is selected in the main
    // window.
    if (m_vorlix)
        m_vorlix->on_Key_Delete_pressed();
}

void WorkbenchEmbeddedPlot::removeAllSelectableLabels()
{
    if (m_vorlix)
        m_vorlix->removeAllSelectableLabel();
}

void WorkbenchEmbeddedPlot::moveUnselectableLabels(bool toRight)
{
    if (!m_vorlix)
        return;
    if (toRight)
        m_vorlix->moveUnSelectableLabel_toRight();
    else
        m_vorlix->moveUnSelectableLabel_toLeft();
}

void WorkbenchEmbeddedPlot::exportLabels(const QString& path)
{
    if (m_vorlix)
        m_vorlix->labelExport_toJson(path, {});
}

void WorkbenchEmbeddedPlot::replot()
{
    // Draws the bare chart at once, unlike the range and tick label setters, which queue their
    // drawing.
    if (m_vorlix)
        m_vorlix->replot();
    else
        m_bare->replot();
}

/*
 * Carries out what the project reader asks of the main window while a saved project is being
 * opened. Most methods pass straight to a window member, so the state lives in the window; the
 * rest choose a button or action by axis number, or run several window steps in order. Saved
 * analysis windows take a separate path: the reader gets the creator object from
 * analysisWindows(), and its create() calls a window slot by name.
 */
#include "app/workbenchprojectloaderhost.h"

#include <QMetaObject>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "files/fileopening.h"
#include "labels/labelcommands.h"
#include "platform/workbenchsignals.h"

void WorkbenchAnalysisWindowCreator::create(const char* creator, const QJsonObject& settings)
{
    // The slot is looked up by name at run time, so renaming it in the window breaks this without
    // a compile error. It must be invokable and take one QJsonObject. The direct connection runs
    // it before create() returns, so settings only has to live for this call.
    QMetaObject::invokeMethod(&m_window, creator, Qt::DirectConnection, Q_ARG(QJsonObject, settings));
}

WorkbenchProjectLoaderHost::WorkbenchProjectLoaderHost(VorlixWorkbench& vorlix)
    : m_vorlix(vorlix), m_windows(vorlix)
{
}

void WorkbenchProjectLoaderHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

void WorkbenchProjectLoaderHost::noteInStatusBar(const QString& text)
{
    m_vorlix.showStatusBarMsg(text, 3000);
}

void WorkbenchProjectLoaderHost::setTitle(const QString& text)
{
    m_vorlix.setWindowTitle(m_vorlix.generateWindowTitle(text));
}

void WorkbenchProjectLoaderHost::redraw()
{
    m_vorlix.replot();
}

bool WorkbenchProjectLoaderHost::isCustomerEdition() const
{
    return m_vorlix.userCharacter == cCustomer;
}

// Hands out the window's own counter by reference, so a caller that increments it changes
// openTimes itself.
int& WorkbenchProjectLoaderHost::openCounter()
{
    return m_vorlix.openTimes;
}

QString WorkbenchProjectLoaderHost::fileLabelForThisOpen(const QString& fileName) const
{
    return m_vorlix.fileOpening().openedFileLabel(fileName);
}

OffsetCurveManager* WorkbenchProjectLoaderHost::offsetCurves()
{
    return m_vorlix.offsetCurveManager;
}

LabelManager* WorkbenchProjectLoaderHost::labels()
{
    return m_vorlix.labelManager;
}

AnalysisWindowCreator& WorkbenchProjectLoaderHost::analysisWindows()
{
    return m_windows;
}

QString WorkbenchProjectLoaderHost::xUnit() const
{
    return m_vorlix.currentXAxisUnit();
}

void WorkbenchProjectLoaderHost::changeXUnit(const QString& unit)
{
    m_vorlix.setXAxisUnit(unit);
}

// The lock state is read from the button's caption, so changing or translating that text changes
// the answer. A missing button counts as locked.
bool WorkbenchProjectLoaderHost::isAxisLocked(int axis) const
{
    // Axis 0 is X, 1 is Y, and any other number reads the Y2 button.
    const QPushButton* lock = axis == 0   ? m_vorlix.ui->pushButton_Xaxis_lock
                              : axis == 1 ? m_vorlix.ui->pushButton_Yaxis_lock
                                          : m_vorlix.ui->pushButton_Y2axis_lock;
    // A free axis's lock button reads "Lock".
    return !lock || lock->text() != QLatin1String("Lock");
}

bool WorkbenchProjectLoaderHost::takesRangesAndLabels() const
{
    return m_vorlix.ui->actionSkip_Loading_RangeLabel->isChecked();
}

void WorkbenchProjectLoaderHost::setAxisRange(int axis, double lower, double upper)
{
    // The cast is unchecked, so the caller's numbers must match the values of ChartAxes::Axis.
    m_vorlix.chartAxes().setRange(ChartAxes::Axis(axis), lower, upper);
}

void WorkbenchProjectLoaderHost::setLogScale(int axis, bool logScale)
{
    Ui::VorlixWorkbench* ui = m_vorlix.ui;
    // 0 is X, 1 is Y, 2 is Y2, and anything else, such as 3, means Y3.
    QAction* toggle = axis == 0   ? ui->actionX_axis_log_mode
                      : axis == 1 ? ui->actionY_axis_log_mode
                      : axis == 2 ? ui->actionY2_axis_log_mode
                                  : ui->actionY3_axis_log_mode;
    // Works by way of the action's signals: if the toggle already has this state, Qt emits no
    // toggled signal and its handlers don't run.
    toggle->setChecked(logScale);
}

void WorkbenchProjectLoaderHost::moveToThirdValueAxis(QCPGraph* curve)
{
    m_vorlix.setGraph_to_yAxis3(curve);
}

void WorkbenchProjectLoaderHost::drawSavedLine(const QJsonObject& line)
{
    m_vorlix.createReferenceLine_byJsonObject(line);
}

QPen WorkbenchProjectLoaderHost::selectedPen() const
{
    return m_vorlix.selectedCurvePen;
}

QColor WorkbenchProjectLoaderHost::hiddenColor() const
{
    return m_vorlix.hiddenCurveColor;
}

void WorkbenchProjectLoaderHost::setLegendClickedCurve(QCPGraph* curve)
{
    m_vorlix.legendClickedGraph = curve;
}

void WorkbenchProjectLoaderHost::hideMarkers(const QList<QCPGraph*>& curves)
{
    m_vorlix.setCurveBare(curves);
}

void WorkbenchProjectLoaderHost::settleOpenedCurves()
{
    m_vorlix.renewCurveLengthMap(false);
    m_vorlix.renewCurveHeightMap(false);
    m_vorlix.apply_colorStyle();
    m_vorlix.alignAxisRanges();
}

void WorkbenchProjectLoaderHost::renewTheme()
{
    m_vorlix.switch_UI_theme(m_vorlix.uiTheme);
}

void WorkbenchProjectLoaderHost::endXMagnify()
{
    if (m_vorlix.ui->actionCan_be_magnified_on_X)
        m_vorlix.ui->actionCan_be_magnified_on_X->setChecked(false);
}

void WorkbenchProjectLoaderHost::announceLegend()
{
    emit m_vorlix.workbenchSignals()->legendChangedSignal(m_vorlix.getLegendCurveNames());
}

bool WorkbenchProjectLoaderHost::isSpectrumWindowInUse() const
{
    // An exact, case-sensitive comparison, so the window name must stay spelled as it is here.
    return m_vorlix.reworkwindow_inUse_Name == QLatin1String("TOF_SIMS_AnalysisWindow_inTessaline");
}

void WorkbenchProjectLoaderHost::restoreSpectrumLook()
{
    m_vorlix.setTOF_SIMS_AxisStyle();
    m_vorlix.labelCommands().restorePeakIndicators();
}

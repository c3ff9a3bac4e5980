/*
 * Does for the file-opening code what it needs from the main window: dialogs and messages,
 * remembered paths, project loading, axis ranges, curve looks and the signals that report an
 * opened file. Each request is passed to m_vorlix or an object reached through it, and paths,
 * counts and colours are kept in the window's own fields, so a change made here is seen by the
 * rest of the window. The window is used without a null test and must outlive this host. Curves
 * have to be on the chart before the steps that settle, colour or announce them.
 */
#include "app/workbenchfileopeninghost.h"

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "chart/chartlook.h"
#include "chart/curvevisibility.h"
#include "files/projectfiles.h"
#include "files/projectloader.h"
#include "labels/labelcommands.h"
#include "labels/labelmanager.h"
#include "platform/prompter.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"

Prompter& WorkbenchFileOpeningHost::userDialogs()
{
    // The pointer is dereferenced without a test, so the main window must have its prompter by the
    // time files are opened.
    return *m_vorlix.prompter();
}

QWidget* WorkbenchFileOpeningHost::dialogParent()
{
    return &m_vorlix;
}

void WorkbenchFileOpeningHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

void WorkbenchFileOpeningHost::noteInStatusBar(const QString& text)
{
    m_vorlix.showStatusBarMsg(text, 3000);
}

void WorkbenchFileOpeningHost::announceFileDialog(const QString& status)
{
    emit m_vorlix.workbenchSignals()->openSaveWarningDialogStatus(status);
}

QString WorkbenchFileOpeningHost::askSavePath(const QString& filter)
{
    return m_vorlix.getFileName_fromUser(filter);
}

void WorkbenchFileOpeningHost::keepSettings()
{
    m_vorlix.saveInfo();
}

void WorkbenchFileOpeningHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchFileOpeningHost::setTitle(const QString& text)
{
    // The text is not used as it stands: the window builds its full title from it.
    m_vorlix.setWindowTitle(m_vorlix.generateWindowTitle(text));
}

bool WorkbenchFileOpeningHost::isCustomerEdition() const
{
    return m_vorlix.userCharacter == cCustomer;
}

QString WorkbenchFileOpeningHost::presetPath() const
{
    return m_vorlix.readFileName;
}

void WorkbenchFileOpeningHost::setPresetPath(const QString& path)
{
    m_vorlix.readFileName = path;
}

QString WorkbenchFileOpeningHost::dialogFolder() const
{
    return m_vorlix.saveFilePath;
}

void WorkbenchFileOpeningHost::setDialogFolder(const QString& folder)
{
    m_vorlix.saveFilePath = folder;
}

void WorkbenchFileOpeningHost::setLastStepFile(const QString& path)
{
    m_vorlix.lastOpenAutoProcessorPath = path;
}

bool WorkbenchFileOpeningHost::isScratchFile(const QString& path) const
{
    return m_vorlix.projectFiles().isScratchFile(path);
}

int WorkbenchFileOpeningHost::openCount() const
{
    return m_vorlix.openTimes;
}

void WorkbenchFileOpeningHost::countOpen()
{
    ++m_vorlix.openTimes;
}

bool WorkbenchFileOpeningHost::openProject(OpenedFile& file, const QString& path, bool decode)
{
    return m_vorlix.projectLoader().openProject(file, path, decode);
}

bool WorkbenchFileOpeningHost::openEncryptedProject(OpenedFile& file, const QString& path)
{
    return m_vorlix.projectLoader().openEncryptedProject(file, path);
}

void WorkbenchFileOpeningHost::explainUnreadableProject(OpenedFile& file, const QString& path)
{
    m_vorlix.projectLoader().explainUnreadableProject(file, path);
}

bool WorkbenchFileOpeningHost::vlxFilesAreEncrypted() const
{
    // A static member, so there is one answer for the whole program and not one per file or
    // window.
    return ProjectFiles::isVlxEncrypted;
}

void WorkbenchFileOpeningHost::openWorkbook(const QString& path)
{
    m_vorlix.openXlsxFile(path);
}

bool WorkbenchFileOpeningHost::loadStepFile(const QString& path)
{
    // Goes through the same handler as the menu action, which may give no helper. The result tells
    // whether there was a helper to take the file, not whether its steps could be loaded.
    SAutoProcesser* helper = m_vorlix.on_actionAuto_Process_Helper_2_triggered();
    if (helper)
        helper->Load_ButtonClicked(path);
    return helper;
}

QString WorkbenchFileOpeningHost::xUnit() const
{
    return m_vorlix.currentXAxisUnit();
}

void WorkbenchFileOpeningHost::changeXUnit(const QString& unit)
{
    m_vorlix.setXAxisUnit(unit);
}

bool WorkbenchFileOpeningHost::isAxisLocked(int axis) const
{
    // 0 is the x axis, 1 the y axis, and any other number the Y2 axis. applyStyleRange() falls
    // back differently: there, numbers other than 1 and 2 mean the x axis.
    const QPushButton* lock = axis == 0   ? m_vorlix.ui->pushButton_Xaxis_lock
                              : axis == 1 ? m_vorlix.ui->pushButton_Yaxis_lock
                                          : m_vorlix.ui->pushButton_Y2axis_lock;
    // A free axis's lock button reads "Lock".
    return lock->text() != QLatin1String("Lock");
}

bool WorkbenchFileOpeningHost::takesRangesAndLabels() const
{
    return m_vorlix.ui->actionSkip_Loading_RangeLabel->isChecked();
}

QCPAxis* WorkbenchFileOpeningHost::thirdValueAxis()
{
    return m_vorlix.getYAxis3();
}

void WorkbenchFileOpeningHost::moveToThirdValueAxis(QCPGraph* curve)
{
    m_vorlix.setGraph_to_yAxis3(curve);
}

void WorkbenchFileOpeningHost::rangeToCurves()
{
    // Runs what the F5 key runs, so opening a file and pressing the key set the ranges in the same
    // way.
    m_vorlix.key_F5Pressed();
}

bool WorkbenchFileOpeningHost::isReferenceLineName(const QString& name) const
{
    return m_vorlix.isReferenceLine(name);
}

QColor WorkbenchFileOpeningHost::themedColor(const QColor& color)
{
    return m_vorlix.switch_colorBy_uiTheme(color);
}

QPen WorkbenchFileOpeningHost::selectedPen() const
{
    return m_vorlix.selectedCurvePen;
}

QColor WorkbenchFileOpeningHost::hiddenColor() const
{
    return m_vorlix.curveVisibility().hiddenCurveColor;
}

void WorkbenchFileOpeningHost::givePenWidth(QCPGraph* curve, int width)
{
    m_vorlix.setCurvePenWidth(curve, width);
}

void WorkbenchFileOpeningHost::setSrpLook(bool srp)
{
    // The flag is written in both cases, so a file of another kind clears it. The line, screenshot
    // and legend values below are set when srp is true and stay untouched otherwise.
    m_vorlix.set_isSrpFile(srp);
    if (!srp)
        return;
    m_vorlix.set_referenceLineColor(QColor(0, 0, 0));
    m_vorlix.set_referenceLine_penWidth(4);
    m_vorlix.set_srpScreenShotWidth(1200);
    m_vorlix.set_srpScreenShotHeight(800);
    m_vorlix.setLegendTopLeft(QPointF(0.7, 0.1));
}

void WorkbenchFileOpeningHost::registerOffsetCurves(const QList<QCPGraph*>& curves,
                                                    const QStringList& fileLabels)
{
    // The labels come as a separate list beside the curves, so the caller has to build the two
    // together.
    m_vorlix.addOpenedCurves_to_offsetCurveManager(curves, fileLabels);
}

void WorkbenchFileOpeningHost::setLegendClickedCurve(QCPGraph* curve)
{
    m_vorlix.legendClickedGraph = curve;
}

void WorkbenchFileOpeningHost::hideMarkers(const QList<QCPGraph*>& curves)
{
    m_vorlix.setCurveBare(curves);
}

void WorkbenchFileOpeningHost::showMarkers(QCPGraph* curve)
{
    m_vorlix.setScatterShapeOperation(curve);
}

void WorkbenchFileOpeningHost::settleOpenedCurves()
{
    // Takes no list of curves, so it belongs after the opened curves have been added. The recorded
    // lengths and heights are renewed before the colours are applied and the axis ranges aligned.
    m_vorlix.renewCurveLengthMap(false);
    m_vorlix.renewCurveHeightMap(false);
    m_vorlix.apply_colorStyle();
    m_vorlix.alignAxisRanges();
}

void WorkbenchFileOpeningHost::endXMagnify()
{
    // setChecked() emits toggled() when the state changes, but not triggered(); if the action was
    // already off, nothing is emitted.
    m_vorlix.ui->actionCan_be_magnified_on_X->setChecked(false);
}

void WorkbenchFileOpeningHost::announceLegend()
{
    // The names are collected at the moment of the signal, so curves added or renamed later need
    // another call.
    emit m_vorlix.workbenchSignals()->legendChangedSignal(m_vorlix.getLegendCurveNames());
}

QMap<QString, QColor>& WorkbenchFileOpeningHost::colorStyle()
{
    // Hands out the window's own map, not a copy, so writing to it changes the window's style at
    // once. The curves are repainted when apply_colorStyle() next runs, through
    // paintByColorStyle() or settleOpenedCurves().
    return m_vorlix.colorStyleMap;
}

void WorkbenchFileOpeningHost::paintByColorStyle()
{
    m_vorlix.apply_colorStyle();
}

// Sets a range as if it had been typed: the texts go into the two fields and the handlers are
// called by hand, because setText() does not emit editingFinished().
void WorkbenchFileOpeningHost::applyStyleRange(int axis, const QString& lower, const QString& upper)
{
    Ui::VorlixWorkbench* ui = m_vorlix.ui;
    VorlixWorkbench& w = m_vorlix;
    if (axis == 1) {
        // Both fields are filled before either handler runs. In a move from 0 to 10 to a range of
        // 20 to 30, a handler called after the first text would find 20 beside the old 10.
        ui->lineEdit_Yaxis_min->setText(lower);
        ui->lineEdit_Yaxis_max->setText(upper);
        w.on_lineEdit_Yaxis_max_editingFinished();
        w.on_lineEdit_Yaxis_min_editingFinished();
    } else if (axis == 2) {
        ui->lineEdit_Y2axis_min->setText(lower);
        ui->lineEdit_Y2axis_max->setText(upper);
        w.on_lineEdit_Y2axis_min_editingFinished();
        w.on_lineEdit_Y2axis_max_editingFinished();
    } else {
        ui->lineEdit_Xaxis_min->setText(lower);
        ui->lineEdit_Xaxis_max->setText(upper);
        w.on_lineEdit_Xaxis_max_editingFinished();
        w.on_lineEdit_Xaxis_min_editingFinished();
    }
}

void WorkbenchFileOpeningHost::setThemeName(const QString& theme)
{
    // The name is stored before the action changes, because setChecked() can emit toggled() and
    // run its listeners at once; they then find the new theme in place.
    m_vorlix.chartLook().state().theme = theme;
    // Any name other than exactly "dark" unchecks the action.
    m_vorlix.ui->actionDarkTheme->setChecked(theme == QLatin1String("dark"));
}

void WorkbenchFileOpeningHost::announceSpectrum(const QFileInfo& file)
{
    // The window goes along with the file, so a listener serving several windows can tell which
    // one opened it.
    emit m_vorlix.workbenchSignals()->TOF_SIMS_FileOpened(file, &m_vorlix);
}

void WorkbenchFileOpeningHost::announcePeakAssignments(const QJsonArray& assignments)
{
    emit m_vorlix.workbenchSignals()->TOF_SIMS_PeakAssignmentOpened(assignments, &m_vorlix);
}

void WorkbenchFileOpeningHost::addSpectrumLabel(const QString& name)
{
    m_vorlix.labelCommands().addFileNameLabel(name);
}

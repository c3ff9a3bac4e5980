/*
 * Serves the workbook import from the main window: dialogs, file access, axis ranges and locks,
 * curves, labels and reference lines. Many calls are plain forwards, but some translate between
 * the import's terms and the window's, such as axis numbers, menu choices given as a ratio, and a
 * temporary threshold. Theme colours and the settling of read curves are borrowed from
 * WorkbenchFileOpeningHost, so both ways of opening data share one rule. The host keeps no state
 * of its own; what must last, such as the converting flag, is stored in the workbench.
 */
#include "app/workbenchworkbookimporthost.h"

#include <QDialog>
#include <QFile>
#include <algorithm>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "app/workbenchfileopeninghost.h"
#include "chart/chartaxes.h"
#include "files/fileopening.h"
#include "files/projectdocument.h"
#include "files/projectloader.h"
#include "interaction/referencelineset.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "platform/prompter.h"
#include "plot/tessalineplot.h"

Prompter& WorkbenchWorkbookImportHost::userDialogs()
{
    // Dereferenced without a check, so the workbench must have a prompter by the time the import
    // asks for it.
    return *m_vorlix.prompter();
}

QWidget* WorkbenchWorkbookImportHost::dialogParent()
{
    return &m_vorlix;
}

void WorkbenchWorkbookImportHost::runDialog(QDialog* dialog)
{
    // A runner set on the workbench replaces the blocking exec() call. Neither way returns a
    // result, so the caller has to read the outcome from the dialog itself.
    if (m_vorlix.modalDialogRunner)
        m_vorlix.modalDialogRunner(dialog);
    else
        dialog->exec();
}

void WorkbenchWorkbookImportHost::warn(const QString& text)
{
    m_vorlix.showMsg(text, QStringLiteral("Warning"));
}

void WorkbenchWorkbookImportHost::noteInStatusBar(const QString& text)
{
    m_vorlix.showStatusBarMsg(text, 3000);
}

QString WorkbenchWorkbookImportHost::askSavePath(const QString& filter)
{
    return m_vorlix.getFileName_fromUser(filter);
}

QStringList WorkbenchWorkbookImportHost::askPathsToConvert()
{
    // The edition decides the file type offered: .tsl for the customer edition, .xlsx for the
    // others.
    return m_vorlix.fileOpening().takeReadFileNames(m_vorlix.userCharacter == cCustomer
                                          ? QStringLiteral("Data Files (*.tsl)")
                                          : QStringLiteral("Data Files (*.xlsx)"));
}

void WorkbenchWorkbookImportHost::rememberFolder(const QString& path)
{
    m_vorlix.fileOpening().rememberOpenedFolder(path);
}

bool WorkbenchWorkbookImportHost::canRead(const QString& path)
{
    // The file is opened only as a test and closes when this local object is destroyed, so the
    // caller must open it again to read it.
    QFile file;
    return m_vorlix.fileOpening().openForReading(file, path);
}

void WorkbenchWorkbookImportHost::keepSettings()
{
    m_vorlix.saveInfo();
}

void WorkbenchWorkbookImportHost::redraw()
{
    m_vorlix.replot();
}

void WorkbenchWorkbookImportHost::setTitle(const QString& text)
{
    m_vorlix.setWindowTitle(m_vorlix.generateWindowTitle(text));
}

bool WorkbenchWorkbookImportHost::converting() const
{
    return m_vorlix.isConvertingToTsl;
}

void WorkbenchWorkbookImportHost::setConverting(bool converting)
{
    m_vorlix.isConvertingToTsl = converting;
}

bool WorkbenchWorkbookImportHost::exportsReferenceLines() const
{
    // The flag is text, and only exactly "1" means yes; an empty flag or "true" means no.
    return m_vorlix.referenceLineExportFlag == QLatin1String("1");
}

QString WorkbenchWorkbookImportHost::xUnit() const
{
    return m_vorlix.currentXAxisUnit();
}

void WorkbenchWorkbookImportHost::changeXUnit(const QString& unit)
{
    m_vorlix.setXAxisUnit(unit);
}

bool WorkbenchWorkbookImportHost::isAxisLocked(int axis) const
{
    // Axis 0 is X and 1 is Y; every other number falls to Y2.
    const QPushButton* lock = axis == 0   ? m_vorlix.ui->pushButton_Xaxis_lock
                              : axis == 1 ? m_vorlix.ui->pushButton_Yaxis_lock
                                          : m_vorlix.ui->pushButton_Y2axis_lock;
    // A free axis's lock button reads "Lock".
    return lock && lock->text() != QLatin1String("Lock");
}

// Axis 1 means Y and every other number means Y2, so 0 must not be passed for X. Setting a
// QAction's check state emits toggled when it changes, but not triggered.
void WorkbenchWorkbookImportHost::setValueAxisLog(int axis, bool log)
{
    (axis == 1 ? m_vorlix.ui->actionY_axis_log_mode : m_vorlix.ui->actionY2_axis_log_mode)
        ->setChecked(log);
}

void WorkbenchWorkbookImportHost::setAxisRange(int axis, double lower, double upper)
{
    // Uses the same numbering as isAxisLocked, with Y2 as the fallback.
    if (axis == 0)
        m_vorlix.setXRange(lower, upper);
    else if (axis == 1)
        m_vorlix.setY1Range(lower, upper);
    else
        m_vorlix.setY2Range(lower, upper);
}

bool WorkbenchWorkbookImportHost::takesRangesAndLabels() const
{
    return m_vorlix.ui->actionSkip_Loading_RangeLabel->isChecked();
}

QCPAxis* WorkbenchWorkbookImportHost::thirdValueAxisIfAny() const
{
    return m_vorlix.chartAxes().thirdAxis();
}

double WorkbenchWorkbookImportHost::xAtRatio(double ratio)
{
    return m_vorlix.get_rangePercent_xAxis(ratio);
}

double WorkbenchWorkbookImportHost::yAtRatio(double ratio)
{
    return m_vorlix.get_rangePercent_yAxis(ratio);
}

double WorkbenchWorkbookImportHost::yCentre()
{
    return m_vorlix.get_center_of_yAxis();
}

bool WorkbenchWorkbookImportHost::isReferenceLineName(const QString& name) const
{
    return m_vorlix.isReferenceLine(name);
}

int WorkbenchWorkbookImportHost::referenceLineLimit() const
{
    // Taken from ProjectDocument, so the import and that class keep to one limit.
    return ProjectDocument::maxReferenceLines;
}

bool WorkbenchWorkbookImportHost::isFixedLine(QCPGraph* line)
{
    // The line must not be null: its name is read whenever the first test fails.
    return m_vorlix.isUnRemovableReferenceLine(line) ||
           m_vorlix.isPreSetReferenceLine(line->name());
}

QColor WorkbenchWorkbookImportHost::elementColor(const QString& element)
{
    return m_vorlix.customElementColor.getColor(element);
}

QColor WorkbenchWorkbookImportHost::themedColor(const QColor& color)
{
    return WorkbenchFileOpeningHost(m_vorlix).themedColor(color);
}

QCPGraph* WorkbenchWorkbookImportHost::addCurve(const QJsonObject& object,
                                                const QVector<double>& xs,
                                                const QVector<double>& ys)
{
    // Goes through the project loader, so a workbook curve is built from its JSON description by
    // the same code as a project's curve.
    return m_vorlix.projectLoader().readCurve(object, xs, ys);
}

double WorkbenchWorkbookImportHost::highestKey(const QList<QCPGraph*>& curves)
{
    return m_vorlix.getMaxXPos_ofGraphList(curves);
}

void WorkbenchWorkbookImportHost::spreadOverValueAxes(const QList<QCPGraph*>& curves,
                                                      double threshold)
{
    // The classification takes no threshold argument, so the shared one is swapped for this call
    // and put back after it. With 100 kept and 10 passed in, the curves are sorted by 10 and
    // spreadThreshold gives 100 again afterwards. An early return added in between would leave the
    // temporary value behind.
    const double kept = m_vorlix.chartAxes().classifyThreshold;
    m_vorlix.chartAxes().classifyThreshold = threshold;
    m_vorlix.classifyCurvesToAxesAutomatically(curves);
    m_vorlix.chartAxes().classifyThreshold = kept;
}

double WorkbenchWorkbookImportHost::spreadThreshold() const
{
    return m_vorlix.chartAxes().classifyThreshold;
}

void WorkbenchWorkbookImportHost::putOnFirstValueAxis(const QList<QCPGraph*>& curves)
{
    m_vorlix.classifyCurvesToAxis(curves, m_vorlix.ui->customPlot->yAxis);
}

void WorkbenchWorkbookImportHost::labelCurves(const QList<QCPGraph*>& curves, double ratio)
{
    m_vorlix.addCurvesTextLabel(curves, ratio);
}

double WorkbenchWorkbookImportHost::curveLabelChoice() const
{
    // Gives the label height as a ratio: 0.75, 0.5 or 0.25. A result of 0 means that no labels are
    // wanted, and -1 that none of the four menu entries is checked, so callers must test for both
    // before using it as a position.
    const Ui::VorlixWorkbench* ui = m_vorlix.ui;
    if (ui->actionUpper_0_75->isChecked())
        return 0.75;
    if (ui->actionMedium_0_5->isChecked())
        return 0.5;
    if (ui->actionLow_0_25->isChecked())
        return 0.25;
    return ui->actionDo_Not_Load_Label->isChecked() ? 0 : -1;
}

void WorkbenchWorkbookImportHost::hideMarkers(const QList<QCPGraph*>& curves)
{
    m_vorlix.setCurveBare(curves);
}

QString WorkbenchWorkbookImportHost::yUnitText(QCPGraph* curve)
{
    return m_vorlix.getCurveYUnit(curve, QStringLiteral("[]"));
}

// The curves a workbook brings settle as those of a curve text open do.
void WorkbenchWorkbookImportHost::settleReadCurves()
{
    // A short-lived host is enough, as it is built from the workbench alone.
    WorkbenchFileOpeningHost(m_vorlix).settleOpenedCurves();
}

// Auto Range's fit, without the deselection of F5, which would be an undo
// step of its own among the import's.
void WorkbenchWorkbookImportHost::rangeToCurves()
{
    m_vorlix.on_actionAuto_Range_triggered();
}

void WorkbenchWorkbookImportHost::setLegendClickedCurve(QCPGraph* curve)
{
    m_vorlix.legendClickedGraph = curve;
}

void WorkbenchWorkbookImportHost::endXMagnify()
{
    m_vorlix.ui->actionCan_be_magnified_on_X->setChecked(false);
}

void WorkbenchWorkbookImportHost::paintInTheme()
{
    m_vorlix.renew_ui_theme();
}

void WorkbenchWorkbookImportHost::addTextLabel(const QString& text, double x, double y,
                                               int fontSize, const QColor& color)
{
    // Without a label manager the text is dropped silently.
    LabelManager* labels = m_vorlix.labelManager;
    if (!labels)
        return;
    TextLabel* label = labels->createTextLabel(text, QStringLiteral("editableTextLabel"));
    label->setColor(color);
    // A size outside the manager's limits is moved to the nearer limit instead of being refused,
    // so a workbook's odd size still gives a label.
    label->setFontSize(std::clamp(fontSize, LabelManager::minFontSize, LabelManager::maxFontSize));
    label->setCoords(x, y);
}

void WorkbenchWorkbookImportHost::addReferenceLine(double position, const QString& type)
{
    // Only the type "horizonY2" takes the Y2 colour; other types share the colour of the reference
    // line set.
    m_vorlix.createReferenceLine(position, type,
                                 type == QLatin1String("horizonY2")
                                     ? m_vorlix.referenceLineColorY2
                                     : m_vorlix.referenceLines()->referenceLineColor);
}

void WorkbenchWorkbookImportHost::saveEncrypted(const QString& path, const QList<QCPGraph*>& curves)
{
    m_vorlix.dataSave_selected(path, curves, VorlixWorkbench::fTsl);
}

void WorkbenchWorkbookImportHost::removeLabelsExcept(const QList<QCPAbstractItem*>& keptItems)
{
    LabelManager* labels = m_vorlix.labelManager;
    if (!labels)
        return;
    // Loops over a copy of the list, because deleting a label may change the manager's own list
    // during the loop. A label is matched by its first item only, so keptItems must hold that one;
    // a label without items is left alone.
    for (Label* label : QList<Label*>(labels->getLabels()))
        if (!label->items().isEmpty() && !keptItems.contains(label->items().first()))
            labels->deleteLabel(label);
}

void WorkbenchWorkbookImportHost::removeCurve(QCPGraph* curve)
{
    // The records go first, while the pointer still refers to a living curve; in the other order
    // the lookup would use a removed one.
    m_vorlix.clearCurveQMaps(curve);
    m_vorlix.removeGraphFromCustomPlot(curve);
}

QSize WorkbenchWorkbookImportHost::pictureSize() const
{
    // An empty size tells the caller that the file brings no picture size.
    if (!m_vorlix.isSrpFile)
        return QSize(0, 0);
    // Width and height fall back separately: a stored width of 0 with a height of 600 gives 1200
    // by 600.
    return QSize(m_vorlix.srpScreenShotWidth > 0 ? m_vorlix.srpScreenShotWidth : 1200,
                 m_vorlix.srpScreenShotHeight > 0 ? m_vorlix.srpScreenShotHeight : 800);
}

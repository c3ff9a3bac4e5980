/*
 * Stands in for the main window while files are opened, so that a test can run the opening code
 * and then read from public fields what it asked for. Texts are appended to string lists in the
 * order of the calls, repeated actions raise counters, and title, theme, unit and paths keep just
 * the last value set. The other overrides give a fixed answer or do nothing. The plot and the
 * lines are the caller's: both pointers start null, are not owned here, and have to be set before
 * an override that reads them is reached.
 */
#pragma once

#include <QColor>
#include <QFileInfo>
#include <QJsonArray>
#include <QMap>
#include <QPen>
#include <QStringList>

#include "files/fileopeninghost.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"
#include "support/scriptedprompter.h"

// The engineer's window in a few fields: no project reader takes the file,
// every axis is free, ranges and labels are taken; records what is asked.
class FakeOpeningHost : public FileOpeningHost
{
public:
    Prompter& userDialogs() override { return prompter; }
    QWidget* dialogParent() override { return nullptr; }
    void warn(const QString& text) override { warnings << text; }
    void noteInStatusBar(const QString& text) override { notes << text; }
    void announceFileDialog(const QString& status) override { dialogNotices << status; }
    // Answers with an empty path and leaves the prompter out of it, so a save name cannot be
    // scripted through this host.
    QString askSavePath(const QString&) override { return {}; }
    void keepSettings() override {}
    void redraw() override { ++redraws; }
    void setTitle(const QString& text) override { title = text; }
    bool isCustomerEdition() const override { return customer; }
    QString presetPath() const override { return preset; }
    void setPresetPath(const QString& path) override { preset = path; }
    QString dialogFolder() const override { return folder; }
    void setDialogFolder(const QString& value) override { folder = value; }
    void setLastStepFile(const QString&) override {}
    bool isScratchFile(const QString&) const override { return false; }
    int openCount() const override { return opens; }
    void countOpen() override { ++opens; }
    bool openProject(OpenedFile&, const QString&, bool) override { return false; }
    bool openEncryptedProject(OpenedFile&, const QString&) override { return false; }
    void explainUnreadableProject(OpenedFile&, const QString& path) override
    {
        // Goes into the same list as warn(), so both kinds keep their common order there.
        warnings << "unreadable project " + path;
    }
    bool vlxFilesAreEncrypted() const override { return true; }
    void openWorkbook(const QString& path) override { workbooks << path; }
    bool loadStepFile(const QString&) override { return false; }
    QString xUnit() const override { return unit; }
    void changeXUnit(const QString& value) override { unit = value; }
    bool isAxisLocked(int) const override { return false; }
    bool takesRangesAndLabels() const override { return true; }
    // The plot's own second value axis serves as the third one; no axis is added to the chart.
    QCPAxis* thirdValueAxis() override { return plot->yAxis2; }
    void moveToThirdValueAxis(QCPGraph*) override {}
    void rangeToCurves() override { ++rangedToCurves; }
    bool isReferenceLineName(const QString& name) const override
    {
        return lines->isReferenceLine(name);
    }
    QColor themedColor(const QColor& color) override { return color; }
    QPen selectedPen() const override { return QPen(Qt::red, 2); }
    QColor hiddenColor() const override { return QColor(208, 208, 225); }
    void givePenWidth(QCPGraph* curve, int width) override
    {
        // QCPGraph::pen() returns a copy, so the changed pen has to be set again; colour and line
        // style are kept that way.
        QPen pen = curve->pen();
        pen.setWidth(width);
        curve->setPen(pen);
    }
    void setSrpLook(bool srp) override { srpLooks << srp; }
    void registerOffsetCurves(const QList<QCPGraph*>&, const QStringList&) override {}
    void setLegendClickedCurve(QCPGraph* curve) override { legendClicked = curve; }
    void hideMarkers(const QList<QCPGraph*>& curves) override
    {
        // ssNone draws nothing at the points; the curve's line is left as it was.
        for (QCPGraph* curve : curves)
            curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    }
    void showMarkers(QCPGraph*) override {}
    void settleOpenedCurves() override { ++settled; }
    void endXMagnify() override {}
    void announceLegend() override { ++legendNotices; }
    // Handed out by reference: the opening code writes straight into style, and a test can fill it
    // beforehand.
    QMap<QString, QColor>& colorStyle() override { return style; }
    void paintByColorStyle() override { ++painted; }
    void applyStyleRange(int axis, const QString& lower, const QString& upper) override
    {
        // Axis 1 with "0" and "500" is kept as "1:0,500". The limits stay text and no axis range
        // changes.
        ranges << QString::number(axis) + ':' + lower + ',' + upper;
    }
    void setThemeName(const QString& value) override { theme = value; }
    void announceSpectrum(const QFileInfo&) override {}
    void announcePeakAssignments(const QJsonArray&) override {}
    void addSpectrumLabel(const QString&) override {}

    TessalinePlot* plot = nullptr;
    const ReferenceLineSet* lines = nullptr;
    ScriptedPrompter prompter;
    bool customer = false;
    QString preset, folder, title, theme, unit = QStringLiteral("nm");
    QStringList warnings, notes, dialogNotices, workbooks, ranges;
    QList<bool> srpLooks;
    QMap<QString, QColor> style;
    QCPGraph* legendClicked = nullptr;
    int opens = 0, redraws = 0, rangedToCurves = 0, settled = 0, legendNotices = 0, painted = 0;
};

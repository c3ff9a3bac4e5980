#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPen>
#include <QSet>
#include <QString>

class Prompter;
class QCPAxis;
class QCPGraph;
class QWidget;

// What the project files (the save actions and writers, the save dialog,
// the label and picture export) ask of the window whose chart they write:
// its messages and dialogs, the remembered folder, the names of lines and
// offset curves, the labels, and the writers of other formats.
class ProjectFilesHost
{
public:
    virtual ~ProjectFilesHost() = default;

    // --- Messages and dialogs ---
    virtual Prompter& userDialogs() = 0;
    virtual QWidget* dialogParent() = 0;
    virtual void warn(const QString& text) = 0;
    virtual void noteInStatusBar(const QString& text) = 0;
    // True when the user answers yes.
    virtual bool confirm(const QString& status, const QString& question) = 0;
    virtual QString askText(const QString& title, const QString& prompt, const QString& initial,
                            bool* ok) = 0;
    // Told before ("Opening") and after ("Closing") a file dialog.
    virtual void announceFileDialog(const QString& status) = 0;
    // The folder the file dialogs open in.
    virtual QString dialogFolder() const = 0;
    virtual void setDialogFolder(const QString& folder) = 0;
    virtual bool isCustomerEdition() const = 0;

    // --- Lines and curves ---
    virtual bool isReferenceLineName(const QString& name) const = 0;
    virtual bool isPresetLineName(const QString& name) const = 0;
    virtual bool isUnremovableLine(QCPGraph* line) = 0;
    virtual void markSelected(QCPGraph* curve, bool selected) = 0;
    virtual void removeHiddenCurves() = 0;
    virtual QPen selectedPen() const = 0;
    virtual QString xUnit() = 0;
    // The third value axis; the second one while there is none.
    virtual QCPAxis* thirdValueAxis() = 0;
    // The third value axis, null while there is none.
    virtual QCPAxis* thirdValueAxisIfAny() const = 0;

    // --- Offset curves ---
    // The start lines of the offset curves: no lines of a project.
    virtual QSet<const QCPGraph*> offsetStartLines() const = 0;
    // The whole curve's name of an offset curve's part, else the name.
    virtual QString wholeCurveNameOf(const QString& name) const = 0;
    virtual QJsonObject offsetSettingOf(const QCPGraph* curve) const = 0;

    // --- Labels ---
    virtual QJsonArray labelsAsJson() const = 0;

    // --- Writers of other formats ---
    // The file name, or an error text.
    virtual QString writeCurveText(const QString& path, const QList<QCPGraph*>& curves) = 0;
    virtual QByteArray curveTable(const QList<QCPGraph*>& curves) = 0;
    virtual void writeWorkbook(const QString& path, const QList<QCPGraph*>& curves) = 0;
    // While set, the workbook holds the reference lines.
    virtual void setWorkbookTakesReferenceLines(bool lines) = 0;
    // The arrows' export beside a saved curve text.
    virtual void writeArrowsBeside(const QString& path) = 0;

    // --- Settings kept from quantitative analysis windows ---
    virtual QJsonArray keptWindowSettings() const = 0;
    virtual void dropKeptWindowSettings() = 0;

    // --- The working space ---
    // Its folder, ending in "/"; empty while there is none.
    virtual QString workingSpaceFolder() const = 0;
    virtual void setWorkingSpaceFolder(const QString& folder) = 0;
    virtual void unselectAll() = 0;

    // --- A chart loaded back from the working space ---
    virtual void redraw() = 0;
    // The information panel speaks of the chart's curves again.
    virtual void refreshCurveInfo() = 0;
    // Lengths and heights of the curves, recorded where missing.
    virtual void recordCurveMetrics() = 0;
    virtual void paintByColorStyle() = 0;
    virtual void alignRangeFields() = 0;
    virtual void showMarkers(QCPGraph* curve) = 0;
    virtual void setLegendClickedCurve(QCPGraph* curve) = 0;
    // The offset curves find their chart curves again.
    virtual void reattachOffsetCurves() = 0;
    // Tells the windows that follow the legend its current names.
    virtual void announceLegend() = 0;
};

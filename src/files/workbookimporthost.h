#pragma once

#include <QColor>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class Prompter;
class QCPAbstractItem;
class QCPAxis;
class QCPGraph;
class QDialog;
class QJsonObject;
class QWidget;

// What the workbook import, export and conversion ask of the window whose
// chart they fill: its messages and dialogs, the axis set-up of a curve
// sheet, the curves and labels a sheet makes, the settling of newly read
// curves, and the encrypted save of a converted sheet.
class WorkbookImportHost
{
public:
    virtual ~WorkbookImportHost() = default;

    // --- Messages and dialogs ---
    virtual Prompter& userDialogs() = 0;
    virtual QWidget* dialogParent() = 0;
    // Runs a modal dialog of the program's own (the sheet chooser, the range dialog).
    virtual void runDialog(QDialog* dialog) = 0;
    virtual void warn(const QString& text) = 0;
    virtual void noteInStatusBar(const QString& text) = 0;
    virtual QString askSavePath(const QString& filter) = 0;
    // The paths to convert: the one handed over, else the user's choice.
    virtual QStringList askPathsToConvert() = 0;
    // The folder of the path becomes the one the next file dialog opens in.
    virtual void rememberFolder(const QString& path) = 0;
    // Whether the file opens for reading; the refusal is reported.
    virtual bool canRead(const QString& path) = 0;
    virtual void keepSettings() = 0;
    virtual void redraw() = 0;
    virtual void setTitle(const QString& text) = 0;

    // --- Conversion mode: each curve sheet saved apart and removed again ---
    virtual bool converting() const = 0;
    virtual void setConverting(bool converting) = 0;
    // With reference lines chosen for the export, the workbook holds them.
    virtual bool exportsReferenceLines() const = 0;

    // --- Axes ---
    virtual QString xUnit() const = 0;
    virtual void changeXUnit(const QString& unit) = 0;
    // 0 the x axis, 1 and 2 the value axes.
    virtual bool isAxisLocked(int axis) const = 0;
    virtual void setValueAxisLog(int axis, bool log) = 0;
    virtual void setAxisRange(int axis, double lower, double upper) = 0;
    // Whether the file's ranges and labels are taken.
    virtual bool takesRangesAndLabels() const = 0;
    // The third value axis, null while there is none.
    virtual QCPAxis* thirdValueAxisIfAny() const = 0;
    virtual double xAtRatio(double ratio) = 0;
    virtual double yAtRatio(double ratio) = 0;
    virtual double yCentre() = 0;

    // --- Curves ---
    virtual bool isReferenceLineName(const QString& name) const = 0;
    // The most reference lines one file may bring.
    virtual int referenceLineLimit() const = 0;
    // A line the user cannot remove, or one of the program's preset lines.
    virtual bool isFixedLine(QCPGraph* line) = 0;
    virtual QColor elementColor(const QString& element) = 0;
    // The colour in the lightness of the current theme, as a curve text
    // open gives its new curves theirs.
    virtual QColor themedColor(const QColor& color) = 0;
    // A new curve from a project's curve object, its points given apart.
    virtual QCPGraph* addCurve(const QJsonObject& object, const QVector<double>& xs,
                               const QVector<double>& ys) = 0;
    virtual double highestKey(const QList<QCPGraph*>& curves) = 0;
    // Spread over the value axes by their highest values (the threshold
    // given for this once, or the window's), each with its undo note.
    virtual void spreadOverValueAxes(const QList<QCPGraph*>& curves, double threshold) = 0;
    virtual double spreadThreshold() const = 0;
    virtual void putOnFirstValueAxis(const QList<QCPGraph*>& curves) = 0;
    // Names beside the curves at the ratio of the value range (-1: at
    // their ends).
    virtual void labelCurves(const QList<QCPGraph*>& curves, double ratio) = 0;
    // The label option of the menu: a ratio, 0 for none, -1 to ask.
    virtual double curveLabelChoice() const = 0;
    virtual void hideMarkers(const QList<QCPGraph*>& curves) = 0;
    virtual QString yUnitText(QCPGraph* curve) = 0;
    // Lengths, heights, the colour style and ranges after curves were read,
    // as after a curve text open.
    virtual void settleReadCurves() = 0;
    // The axes fitted to the curves, as Auto Range fits them and as a curve
    // text opened into an empty chart gets them.
    virtual void rangeToCurves() = 0;
    virtual void setLegendClickedCurve(QCPGraph* curve) = 0;
    virtual void endXMagnify() = 0;
    virtual void paintInTheme() = 0;

    // --- Labels and lines of LABEL and REFERENCE sheets ---
    virtual void addTextLabel(const QString& text, double x, double y, int fontSize,
                              const QColor& color) = 0;
    // "vertical", "horizon" or "horizonY2", in the colour of its kind.
    virtual void addReferenceLine(double position, const QString& type) = 0;

    // --- Conversion ---
    virtual void saveEncrypted(const QString& path, const QList<QCPGraph*>& curves) = 0;
    // Labels whose first item is not among the kept ones go.
    virtual void removeLabelsExcept(const QList<QCPAbstractItem*>& keptItems) = 0;
    virtual void removeCurve(QCPGraph* curve) = 0;
    // The picture of the workbook's plot sheet; (0, 0) for the chart's own size.
    virtual QSize pictureSize() const = 0;
};

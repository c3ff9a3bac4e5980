#pragma once

#include <QColor>
#include <QFileInfo>
#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QPen>
#include <QString>
#include <QStringList>

class OpenedFile;
class Prompter;
class QCPAxis;
class QCPGraph;
class QWidget;

// What the open action, the curve text reader and writer and the small
// text formats ask of the window whose chart they fill: its messages and
// dialogs, the remembered paths, the readers of other formats, the axis
// and look of newly read curves, and the notices to the windows that
// follow the chart.
class FileOpeningHost
{
public:
    virtual ~FileOpeningHost() = default;

    // --- Messages and dialogs ---
    virtual Prompter& userDialogs() = 0;
    virtual QWidget* dialogParent() = 0;
    virtual void warn(const QString& text) = 0;
    virtual void noteInStatusBar(const QString& text) = 0;
    // Told before ("Opening") and after ("Closing") a file dialog.
    virtual void announceFileDialog(const QString& status) = 0;
    virtual QString askSavePath(const QString& filter) = 0;
    virtual void keepSettings() = 0;
    virtual void redraw() = 0;
    virtual void setTitle(const QString& text) = 0;
    virtual bool isCustomerEdition() const = 0;

    // --- Remembered paths ---
    // The path handed over for the next file-taking action.
    virtual QString presetPath() const = 0;
    virtual void setPresetPath(const QString& path) = 0;
    // The folder the file dialogs open in.
    virtual QString dialogFolder() const = 0;
    virtual void setDialogFolder(const QString& folder) = 0;
    virtual void setLastStepFile(const QString& path) = 0;
    // A file of this window's working space.
    virtual bool isScratchFile(const QString& path) const = 0;
    // The dash id of the next opened file's curves (customer edition).
    virtual int openCount() const = 0;
    virtual void countOpen() = 0;

    // --- Readers of other formats ---
    virtual bool openProject(OpenedFile& file, const QString& path, bool decode) = 0;
    virtual bool openEncryptedProject(OpenedFile& file, const QString& path) = 0;
    virtual void explainUnreadableProject(OpenedFile& file, const QString& path) = 0;
    virtual bool vlxFilesAreEncrypted() const = 0;
    virtual void openWorkbook(const QString& path) = 0;
    virtual bool loadStepFile(const QString& path) = 0;

    // --- Axes and view ---
    virtual QString xUnit() const = 0;
    virtual void changeXUnit(const QString& unit) = 0;
    // 0 the x axis, 1 and 2 the value axes.
    virtual bool isAxisLocked(int axis) const = 0;
    virtual bool takesRangesAndLabels() const = 0;
    // The third value axis; the second one while there is none.
    virtual QCPAxis* thirdValueAxis() = 0;
    virtual void moveToThirdValueAxis(QCPGraph* curve) = 0;
    // The automatic range over every curve.
    virtual void rangeToCurves() = 0;

    // --- Curves ---
    virtual bool isReferenceLineName(const QString& name) const = 0;
    // The colour as the current theme shows it.
    virtual QColor themedColor(const QColor& color) = 0;
    virtual QPen selectedPen() const = 0;
    virtual QColor hiddenColor() const = 0;
    virtual void givePenWidth(QCPGraph* curve, int width) = 0;
    // The SRP look (black reference lines of width 4, 1200 x 800 pictures,
    // the legend at the top left), or its flag cleared.
    virtual void setSrpLook(bool srp) = 0;
    virtual void registerOffsetCurves(const QList<QCPGraph*>& curves,
                                      const QStringList& fileLabels) = 0;
    virtual void setLegendClickedCurve(QCPGraph* curve) = 0;
    virtual void hideMarkers(const QList<QCPGraph*>& curves) = 0;
    virtual void showMarkers(QCPGraph* curve) = 0;
    // Lengths, heights, the colour style and the aligned ranges after curves were read.
    virtual void settleOpenedCurves() = 0;
    virtual void endXMagnify() = 0;
    // Tells the windows that follow the legend its current names.
    virtual void announceLegend() = 0;

    // --- Colour styles ---
    virtual QMap<QString, QColor>& colorStyle() = 0;
    virtual void paintByColorStyle() = 0;
    // The range edits of an axis (0 x, 1 and 2 the value axes) set from the
    // two texts, then their handlers run as the panel runs them.
    virtual void applyStyleRange(int axis, const QString& lower, const QString& upper) = 0;
    // "light" or "dark".
    virtual void setThemeName(const QString& theme) = 0;

    // --- TOF-SIMS files ---
    virtual void announceSpectrum(const QFileInfo& file) = 0;
    virtual void announcePeakAssignments(const QJsonArray& assignments) = 0;
    // The file name on the chart, placed by its ratio of the axis rectangle.
    virtual void addSpectrumLabel(const QString& name) = 0;
};

/*
 * Declares the adapter through which file opening reaches the main window: code that knows only
 * FileOpeningHost calls these overrides and needs nothing from the window's own header. The object
 * keeps a reference to the window and no other state, so what one call sets and a later call
 * reads, such as the preset path or the dialog folder, has to live outside this class.
 */
#pragma once

#include "files/fileopeninghost.h"

// A forward declaration is enough because the class only holds a reference; the file that
// implements the methods has to include the full window class.
class VorlixWorkbench;

// The main window as its file opening's host.
class WorkbenchFileOpeningHost : public FileOpeningHost
{
public:
    // Stores the reference without taking ownership, so the window must outlive this host.
    explicit WorkbenchFileOpeningHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    // Handed out by reference, so a caller has no null case to handle.
    Prompter& userDialogs() override;
    QWidget* dialogParent() override;
    void warn(const QString& text) override;
    void noteInStatusBar(const QString& text) override;
    void announceFileDialog(const QString& status) override;
    QString askSavePath(const QString& filter) override;
    void keepSettings() override;
    void redraw() override;
    void setTitle(const QString& text) override;
    bool isCustomerEdition() const override;
    QString presetPath() const override;
    void setPresetPath(const QString& path) override;
    QString dialogFolder() const override;
    void setDialogFolder(const QString& folder) override;
    void setLastStepFile(const QString& path) override;
    bool isScratchFile(const QString& path) const override;
    int openCount() const override;
    void countOpen() override;
    bool openProject(OpenedFile& file, const QString& path, bool decode) override;
    bool openEncryptedProject(OpenedFile& file, const QString& path) override;
    void explainUnreadableProject(OpenedFile& file, const QString& path) override;
    bool vlxFilesAreEncrypted() const override;
    void openWorkbook(const QString& path) override;
    bool loadStepFile(const QString& path) override;
    QString xUnit() const override;
    void changeXUnit(const QString& unit) override;
    bool isAxisLocked(int axis) const override;
    bool takesRangesAndLabels() const override;
    QCPAxis* thirdValueAxis() override;
    void moveToThirdValueAxis(QCPGraph* curve) override;
    void rangeToCurves() override;
    bool isReferenceLineName(const QString& name) const override;
    QColor themedColor(const QColor& color) override;
    QPen selectedPen() const override;
    QColor hiddenColor() const override;
    void givePenWidth(QCPGraph* curve, int width) override;
    void setSrpLook(bool srp) override;
    void registerOffsetCurves(const QList<QCPGraph*>& curves,
                              const QStringList& fileLabels) override;
    void setLegendClickedCurve(QCPGraph* curve) override;
    void hideMarkers(const QList<QCPGraph*>& curves) override;
    void showMarkers(QCPGraph* curve) override;
    void settleOpenedCurves() override;
    void endXMagnify() override;
    void announceLegend() override;
    // Returned as a non-const reference: a caller that writes to the map changes the host's own
    // map, not a copy.
    QMap<QString, QColor>& colorStyle() override;
    void paintByColorStyle() override;
    void applyStyleRange(int axis, const QString& lower, const QString& upper) override;
    void setThemeName(const QString& theme) override;
    void announceSpectrum(const QFileInfo& file) override;
    void announcePeakAssignments(const QJsonArray& assignments) override;
    void addSpectrumLabel(const QString& name) override;

private:
    // A reference member cannot be pointed at another window later, and it rules out assigning one
    // host to another.
    VorlixWorkbench& m_vorlix;
};

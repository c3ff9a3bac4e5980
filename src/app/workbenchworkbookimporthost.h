/*
 * Declares the adapter through which the workbook import drives the main window by way of the
 * WorkbookImportHost interface. The import makes its calls on the interface, and the .cpp turns
 * them into work on the workbench.
 */
#pragma once

#include "files/workbookimporthost.h"

// Enough for the reference below; users of this header do not pull in the workbench's own header.
class VorlixWorkbench;

// The main window as its workbook import's host.
class WorkbenchWorkbookImportHost : public WorkbookImportHost
{
public:
    // Does no more than bind the reference, so making a host is cheap and changes nothing in the
    // window.
    explicit WorkbenchWorkbookImportHost(VorlixWorkbench& vorlix) : m_vorlix(vorlix) {}

    Prompter& userDialogs() override;
    QWidget* dialogParent() override;
    void runDialog(QDialog* dialog) override;
    void warn(const QString& text) override;
    void noteInStatusBar(const QString& text) override;
    QString askSavePath(const QString& filter) override;
    QStringList askPathsToConvert() override;
    void rememberFolder(const QString& path) override;
    bool canRead(const QString& path) override;
    void keepSettings() override;
    void redraw() override;
    void setTitle(const QString& text) override;
    bool converting() const override;
    // The flag lives in the workbench, so it outlasts this host and must be cleared by whoever set
    // it.
    void setConverting(bool converting) override;
    bool exportsReferenceLines() const override;
    QString xUnit() const override;
    void changeXUnit(const QString& unit) override;
    // Axis numbers are 0 for X, 1 for Y and 2 for Y2, here and in setAxisRange; setValueAxisLog
    // takes only the value axes.
    bool isAxisLocked(int axis) const override;
    void setValueAxisLog(int axis, bool log) override;
    void setAxisRange(int axis, double lower, double upper) override;
    bool takesRangesAndLabels() const override;
    QCPAxis* thirdValueAxisIfAny() const override;
    double xAtRatio(double ratio) override;
    double yAtRatio(double ratio) override;
    double yCentre() override;
    bool isReferenceLineName(const QString& name) const override;
    int referenceLineLimit() const override;
    bool isFixedLine(QCPGraph* line) override;
    QColor elementColor(const QString& element) override;
    QColor themedColor(const QColor& color) override;
    QCPGraph* addCurve(const QJsonObject& object, const QVector<double>& xs,
                       const QVector<double>& ys) override;
    double highestKey(const QList<QCPGraph*>& curves) override;
    // The threshold holds for this one call; spreadThreshold gives the lasting value.
    void spreadOverValueAxes(const QList<QCPGraph*>& curves, double threshold) override;
    double spreadThreshold() const override;
    void putOnFirstValueAxis(const QList<QCPGraph*>& curves) override;
    void labelCurves(const QList<QCPGraph*>& curves, double ratio) override;
    // Besides a ratio it may give 0 for no labels or -1 for no choice made.
    double curveLabelChoice() const override;
    void hideMarkers(const QList<QCPGraph*>& curves) override;
    QString yUnitText(QCPGraph* curve) override;
    void settleReadCurves() override;
    void rangeToCurves() override;
    void setLegendClickedCurve(QCPGraph* curve) override;
    void endXMagnify() override;
    void paintInTheme() override;
    void addTextLabel(const QString& text, double x, double y, int fontSize,
                      const QColor& color) override;
    void addReferenceLine(double position, const QString& type) override;
    void saveEncrypted(const QString& path, const QList<QCPGraph*>& curves) override;
    // Compares chart items, not labels: a label stays if its first item is in the list.
    void removeLabelsExcept(const QList<QCPAbstractItem*>& keptItems) override;
    void removeCurve(QCPGraph* curve) override;
    QSize pictureSize() const override;

private:
    // Borrowed from the caller; the workbench must outlive the host.
    VorlixWorkbench& m_vorlix;
};

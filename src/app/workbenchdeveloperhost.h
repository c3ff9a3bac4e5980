/*
 * Declares the adapter through which the developer tools drive the main window by way of the
 * DeveloperToolsHost interface. Requests enter through the overrides, go on to the window or its
 * services, and come back as values or as pointers the host does not own. The window pointer is
 * the one piece of state, so each answer reflects the window at the time of the call.
 */
#pragma once

#include <QPointer>

#include "service/developertoolshost.h"

class VorlixWorkbench;
class ServicePanel;
class SAutoProcesser;

// The main window as the developer tools see it. The service batch runs the
// event loop while it waits; a main window gone meanwhile answers nothing
// and ends every wait.
class WorkbenchDeveloperHost : public DeveloperToolsHost
{
public:
    // Takes a reference because the window must exist at this point; later it may go away, and the
    // stored pointer then turns null.
    explicit WorkbenchDeveloperHost(VorlixWorkbench& workbench);

    Prompter* prompts() override;
    void showWarning(const QString& text) override;
    void copyToClipboard(const QString& text) override;
    QString fileDialogFolder() override;
    void setFileDialogFolder(const QString& folder) override;
    void openDataFile(const QString& path) override;
    void removeAllCurves() override;
    void removeAllLabels() override;
    void removeAllCurvesLabelsAndLines() override;
    QStringList chartGraphNames() override;
    void showOnly(const QStringList& names) override;
    double largestKey(const QStringList& names) override;
    void setRanges(double xLower, double xUpper, double yLower, double yUpper) override;
    bool savePicture(const QString& fileName, int width, int height) override;
    bool saveAllCurves(const QString& fileName) override;
    void showArrowLinesOfStep(int actionId) override;
    void redraw() override;
    QJsonObject requestForAllCurves() override;
    QJsonObject plainRequestForAllCurves() override;
    QCPAxis* mainKeyAxis() override;
    QCPAxis* mainValueAxis() override;
    bool isServiceReady() override;
    void clearServiceReady() override;
    bool rewindArrowFiles() override;
    bool hasHelper() override;
    bool checkArrowSource(int apiId) override;
    void setHelperBatchMode(bool on) override;
    void applyAllSteps() override;
    QStringList helperFailures() override;
    void closeHelpers() override;

private:
    // Both lookups are made anew at each use instead of being stored, and both may return null.
    SAutoProcesser* firstHelper() const;
    ServicePanel* panel() const;

    QPointer<VorlixWorkbench> m_wb;
};

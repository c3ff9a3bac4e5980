#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class Prompter;
class QCPAxis;

// What the developer batch tools need of the main window: its dialogs and
// messages, its files (open, save curves and pictures), the chart's curves
// and ranges, the alignment service's ready flag and request, and the first
// auto-process helper with its service panel.
class DeveloperToolsHost
{
public:
    virtual ~DeveloperToolsHost() = default;

    // The main window's prompter; null once the main window is gone.
    virtual Prompter* prompts() = 0;
    // A "Warning" box.
    virtual void showWarning(const QString& text) = 0;
    virtual void copyToClipboard(const QString& text) = 0;
    // The folder the file dialogs remember (the data folder), and setting it.
    virtual QString fileDialogFolder() = 0;
    virtual void setFileDialogFolder(const QString& folder) = 0;

    // --- Files and the chart ---
    // Opens a file as the open action does without its dialog (an
    // auto-process file opens an auto-process helper with it).
    virtual void openDataFile(const QString& path) = 0;
    virtual void removeAllCurves() = 0;
    virtual void removeAllLabels() = 0;
    virtual void removeAllCurvesLabelsAndLines() = 0;
    // Every graph of the chart, reference lines included.
    virtual QStringList chartGraphNames() = 0;
    // Only the named graphs are shown.
    virtual void showOnly(const QStringList& names) = 0;
    virtual double largestKey(const QStringList& names) = 0;
    virtual void setRanges(double xLower, double xUpper, double yLower, double yUpper) = 0;
    // A chart picture; width and height 0 take the chart's size.
    virtual bool savePicture(const QString& fileName, int width, int height) = 0;
    virtual bool saveAllCurves(const QString& fileName) = 0;
    // The arrow-line file's arrows of the step with that action id, on the chart.
    virtual void showArrowLinesOfStep(int actionId) = 0;
    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;

    // --- The alignment service ---
    // Client 0's request object for every curve of the chart, and its
    // earlier form (the names as shown, no "isInLogAxis").
    virtual QJsonObject requestForAllCurves() = 0;
    virtual QJsonObject plainRequestForAllCurves() = 0;
    // The chart's main key and value axes.
    virtual QCPAxis* mainKeyAxis() = 0;
    virtual QCPAxis* mainValueAxis() = 0;
    virtual bool isServiceReady() = 0;
    virtual void clearServiceReady() = 0;
    // Step 1 of the rewind chain (rewound copies of chosen arrow files);
    // false when the main window has no such step.
    virtual bool rewindArrowFiles() = 0;

    // --- The first auto-process helper and its service panel ---
    virtual bool hasHelper() = 0;
    // Checks the helper's arrow-source box of the client, which sends the
    // chart's curves to it; false without a service panel.
    virtual bool checkArrowSource(int apiId) = 0;
    virtual void setHelperBatchMode(bool on) = 0;
    virtual void applyAllSteps() = 0;
    // The step results other than "done" that the helper recorded, in order.
    virtual QStringList helperFailures() = 0;
    // Closes every helper and forgets them.
    virtual void closeHelpers() = 0;
};

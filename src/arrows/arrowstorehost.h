#pragma once

#include <QJsonArray>
#include <QString>

// What the arrow store asks of the window whose arrows it keeps: the redraw,
// the warning box and the status line, the name a saved data file gives its
// side files, and what the open auto-process helper knows of its steps.
class ArrowStoreHost
{
public:
    virtual ~ArrowStoreHost() = default;

    // The one redraw: the current theme applied, then a queued replot.
    virtual void redraw() = 0;
    virtual void warn(const QString& text, const QString& title) = 0;
    // A passing note in the status line.
    virtual void tellStatus(const QString& text) = 0;
    // "<folder>/<base> - <purpose>.<suffix>" for the data file's name.
    virtual QString sideFileName(const QString& dataFileName, const QString& purpose) = 0;

    // The auto-process file the helper last opened; empty when none.
    virtual QString helperFilePath() = 0;
    // The id of the source curve of the helper's step; "N/A" without a helper.
    virtual QString helperSourceCurveId(int actionId) = 0;
    // The user-revised service arrows and Y-axis items were read: the
    // service takes them as its total lists and the helper offers its first
    // service step alone.
    virtual void takeRevisedServiceArrows(const QJsonArray& arrows,
                                          const QJsonArray& yaxisItems) = 0;
};

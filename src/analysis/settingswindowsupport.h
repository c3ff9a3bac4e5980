#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVector>

#include "analysis/layouthelpers.h"
#include "analysis/settingsrowlimit.h"
#include "numerics/numericpoint.h"

class AnalysisHost;
class AnalyzeWindow;
class QCPGraph;

// What the quantification and calibration windows do alike: their result
// curves and their settings files.
namespace SettingsWindowSupport {

// A new copy of `source` named `name`, in resultCurveColor() of the source's
// pen for the theme, in the source's group + 100 (group 0 too) and on the
// source's value axis. Null when the source is not on the chart or no copy
// could be made.
QCPGraph* createResultCurve(AnalysisHost* host, QCPGraph* source, const QString& name);

// The curve `name` when the chart has it (its colour, group and value axis
// kept), otherwise a new one from createResultCurve().
QCPGraph* resultCurve(AnalysisHost* host, QCPGraph* source, const QString& name);

// resultCurve() gets `keys` and `values` and the chart is redrawn. Null when
// no curve could be made.
QCPGraph* refillResultCurve(AnalysisHost* host, QCPGraph* source, const QString& name,
                            const QVector<double>& keys, const QVector<double>& values);
QCPGraph* refillResultCurve(AnalysisHost* host, QCPGraph* source, const QString& name,
                            const NumericPoints& points);

// Writes the window's settings object as a one-window list file
// (encrypted); "done", or the reason it could not be written.
QString writeSettings(AnalysisHost* host, const QString& fileName, const QJsonObject& settings);

// Auto-saved settings go to the working-space folder; nothing is written
// while the main window has no working space. A write that fails is logged.
void autoSaveSettings(AnalysisHost* host, const QString& fileName, const QJsonObject& settings);

// The Save button: a window opened for an auto-process step in the engineer
// edition only says that its settings are saved with the step; otherwise the
// user names a ".json" file, and a write that fails is said.
void askAndSaveSettings(AnalysisHost* host, bool openedForStep, const QJsonObject& settings);

// The saved rows of a window's settings, {"inputWidgetList": [...]}, for the
// window to add and fill one each.
inline QJsonArray savedRows(const QJsonObject& settings)
{
    return settings.value(QStringLiteral("inputWidgetList")).toArray();
}

// A window's restore from a settings object: at most `limit` rows come in
// (SettingsRowLimit: blocks and their rows together), and while this object
// lives a window in a scroll frame is hidden, so that its rows are shown and
// laid out together. When it goes the window shows again, and when rows were
// left out one "Warning" names the window and its limit.
class RestoredRows
{
public:
    RestoredRows(AnalyzeWindow* window, const QJsonObject& settings, int limit,
                 const QString& rowNoun = QStringLiteral("rows"),
                 const QStringList& listKeys = SettingsRowLimit::rowListKeys());
    ~RestoredRows();
    RestoredRows(const RestoredRows&) = delete;
    RestoredRows& operator=(const RestoredRows&) = delete;

    // The settings with the rows past the limit left out.
    const QJsonObject& settings() const { return m_bounded.settings; }
    // Their saved rows (savedRows()).
    QJsonArray rows() const { return savedRows(m_bounded.settings); }

private:
    AnalyzeWindow* m_window;
    SettingsRowLimit::Bounded m_bounded;
    int m_limit;
    QString m_rowNoun;
    HiddenWhileFilling m_hidden;
};

} // namespace SettingsWindowSupport

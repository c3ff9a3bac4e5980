/*
 * Shared work of the settings windows: making and refilling result curves, writing settings files,
 * and guarding a restore. The refill functions get their curve from resultCurve(), which creates
 * one only when the name is not found. Both ways of saving end in writeSettings(), whose returned
 * text is compared with "done" to tell success from failure. RestoredRows does its work in its
 * constructor and destructor, so its scope decides how long the restore lasts.
 */
#include "analysis/settingswindowsupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>

#include "analysis/analysishost.h"
#include "analysis/analyzewindow.h"
#include "analysis/resultcurvecolor.h"
#include "platform/usercharacter.h"
#include "plot/chartwidget.h"

namespace SettingsWindowSupport {

namespace {
const QString settingsWarning = QStringLiteral("Warning");
}

QCPGraph* createResultCurve(AnalysisHost* host, QCPGraph* source, const QString& name)
{
    if (!host || !source || !host->curveSet().find(source))
        return nullptr;
    const QColor color = resultCurveColor(source->pen().color(), host->chartItems().isDarkTheme());
    QCPGraph* result = host->curveSet().copy(source->name(), color, name);
    if (!result)
        return nullptr;
    // A source in group 2 gives a result in group 102.
    host->curveSet().assignGroup(result, host->curveSet().group(source) + 100);
    // Without a value axis on the source, the result keeps the one that copy() gave it.
    if (QCPAxis* axis = source->valueAxis())
        result->setValueAxis(axis);
    return result;
}

QCPGraph* resultCurve(AnalysisHost* host, QCPGraph* source, const QString& name)
{
    if (!host || !source)
        return nullptr;
    // The name is looked up before the source is checked against the chart, so an existing curve
    // is returned even when the source is no longer there; the source only has to be non-null.
    if (QCPGraph* existing = host->curveSet().find(name))
        return existing;
    return createResultCurve(host, source, name);
}

QCPGraph* refillResultCurve(AnalysisHost* host, QCPGraph* source, const QString& name,
                            const QVector<double>& keys, const QVector<double>& values)
{
    QCPGraph* result = resultCurve(host, source, name);
    if (!result)
        return nullptr;
    // The old points are replaced, not added to, so repeated calculations under one name reuse a
    // single curve.
    host->curveSet().replaceData(result, keys, values);
    host->chartItems().redraw();
    return result;
}

QCPGraph* refillResultCurve(AnalysisHost* host, QCPGraph* source, const QString& name,
                            const NumericPoints& points)
{
    return refillResultCurve(host, source, name, keysOf(points), valuesOf(points));
}

QString writeSettings(AnalysisHost* host, const QString& fileName, const QJsonObject& settings)
{
    // A missing host is reported as text like any other failure, so callers need only the
    // comparison with "done".
    if (!host)
        return QStringLiteral("no main window");
    return host->home().writeWindowList(fileName, QJsonArray{settings});
}

void autoSaveSettings(AnalysisHost* host, const QString& fileName, const QJsonObject& settings)
{
    // Without a working space the name alone would land in the current folder.
    if (!host || host->home().workingFolder().isEmpty())
        return;
    // Folder and name are joined as they stand, so the folder text has to end with its own
    // separator.
    const QString path = host->home().workingFolder() + fileName;
    const QString result = writeSettings(host, path, settings);
    if (result != QLatin1String("done"))
        qWarning().noquote() << "auto-saved settings not written:" << path << result;
}

void askAndSaveSettings(AnalysisHost* host, bool openedForStep, const QJsonObject& settings)
{
    if (!host)
        return;
    // This return comes before the file dialog, so a step's window in this edition writes nothing
    // from here.
    if (openedForStep && host->home().edition() == cEngineer) {
        host->messages().tell(QStringLiteral("For Engineer\nSetting will be save automatically when "
                                     "doing [Export Normal, Negative, and FourYuan]\nyou may "
                                     "just close this window."),
                      settingsWarning);
        return;
    }
    const QString fileName =
        host->messages().askSaveName(QCoreApplication::translate("AnalyzeWindow", "Save Analysis Window"),
                              QCoreApplication::translate("AnalyzeWindow", "Data Files (*.json)"));
    // Cancelled, or refused with its own warning.
    if (fileName.isEmpty())
        return;
    // The user asked for the file: a failed write is said, not swallowed.
    if (writeSettings(host, fileName, settings) != QLatin1String("done"))
        host->messages().tell(QStringLiteral("File cannot be saved:\n") + fileName, settingsWarning);
}

// The rows are cut while the members are initialised, before m_hidden is built from the window.
// m_hidden is declared last and is therefore destroyed first.
RestoredRows::RestoredRows(AnalyzeWindow* window, const QJsonObject& settings, int limit,
                           const QString& rowNoun, const QStringList& listKeys)
    : m_window(window), m_bounded(SettingsRowLimit::bound(settings, limit, listKeys)),
      m_limit(limit), m_rowNoun(rowNoun), m_hidden(window)
{
}

// The window and its host are used again here, so both must outlive this object. With nothing cut,
// the body returns early and showing the window is left to m_hidden's own destruction.
RestoredRows::~RestoredRows()
{
    if (!m_bounded.cut() || !m_window || !m_window->host())
        return;
    // Said once the window has shown again with the rows it took.
    m_hidden.showAgain();
    m_window->host()->messages().tell(SettingsRowLimit::leftOutMessage(m_window->frame()->windowTitle(),
                                                               m_limit, m_bounded.brought,
                                                               m_rowNoun),
                              settingsWarning);
}

} // namespace SettingsWindowSupport

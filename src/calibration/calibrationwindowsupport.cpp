#include "calibration/calibrationwindowsupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

#include "analysis/analysishost.h"
#include "platform/usercharacter.h"
#include "plot/chartwidget.h"
#include "quantification/scombobox.h"

namespace CalibrationWindowSupport {

namespace {
const QString calibrationWarning = QStringLiteral("Warning");
}

QCPGraph* refillResultCurve(AnalysisHost* host, QCPGraph* source, const QString& name,
                            const NumericPoints& points)
{
    if (!host || !source)
        return nullptr;
    QCPGraph* result = host->findGraph(name);
    if (!result) {
        const QColor pen = source->pen().color();
        const QColor color = host->isUIDarkTheme() ? pen.lighter(150) : pen.darker(200);
        result = host->duplicateCurve(source->name(), color, name);
        if (!result)
            return nullptr;
        host->setGroupId(result, host->getGroupId(source) + 100);
        if (source->valueAxis())
            result->setValueAxis(source->valueAxis());
    }
    host->replaceCurveData(result, keysOf(points), valuesOf(points));
    host->replot();
    return result;
}

QString writeSettings(AnalysisHost* host, const QString& fileName, const QJsonObject& settings)
{
    if (!host)
        return QStringLiteral("no main window");
    return host->saveAnalysisWindowData_inJsonFormat(fileName, QJsonArray{settings});
}

void autoSaveSettings(AnalysisHost* host, const QString& fileName, const QJsonObject& settings)
{
    // Without a working space the name alone would land in the current folder.
    if (!host || host->getDummyPath().isEmpty())
        return;
    writeSettings(host, host->getDummyPath() + fileName, settings);
}

void askAndSaveSettings(AnalysisHost* host, bool openedForStep, const QJsonObject& settings)
{
    if (!host)
        return;
    if (openedForStep && host->edition() == cEngineer) {
        host->showMsg(QStringLiteral("For Engineer\nSetting will be save automatically when "
                                     "doing [Export Normal, Negative, and FourYuan]\nyou may "
                                     "just close this window."),
                      calibrationWarning);
        return;
    }
    const QString fileName =
        host->askSaveFileName(QCoreApplication::translate("AnalyzeWindow", "Save Analysis Window"),
                              QCoreApplication::translate("AnalyzeWindow", "Data Files (*.json)"));
    if (!fileName.contains(QLatin1String(".json")))
        return;
    // The user asked for the file: a failed write is said, not swallowed.
    if (writeSettings(host, fileName, settings) != QLatin1String("done"))
        host->showMsg(QStringLiteral("File cannot be saved:\n") + fileName, calibrationWarning);
}

QComboBox* createCurvesComboBox(QWidget* parent, AnalysisHost* host)
{
    QComboBox* box = createCurveNameComboBox(parent, host);
    box->setMinimumWidth(85);
    return box;
}

void widenFrameToFit(QWidget* content)
{
    auto* frame = content ? qobject_cast<QScrollArea*>(content->window()) : nullptr;
    if (!frame || !frame->widget())
        return;
    if (QLayout* layout = frame->widget()->layout())
        layout->activate();
    const int needed = frame->widget()->minimumSizeHint().width() + 2 * frame->frameWidth() +
                       frame->verticalScrollBar()->sizeHint().width();
    if (frame->width() < needed)
        frame->resize(needed, frame->height());
}

} // namespace CalibrationWindowSupport

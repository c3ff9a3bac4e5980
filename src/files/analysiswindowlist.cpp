#include "files/analysiswindowlist.h"

#include <QJsonDocument>

#include "files/jsonfilereader.h"

QByteArray AnalysisWindowList::document(const QJsonArray& settingsObjects)
{
    QJsonObject top;
    top.insert(QStringLiteral("analysisWindowList"), settingsObjects);
    top.insert(QStringLiteral("type"), QStringLiteral("analysisWindowList"));
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

const char* AnalysisWindowList::creatorFor(const QString& type)
{
    static const struct
    {
        const char* type;
        const char* creator;
    } table[] = {
        {"Quantitative Analysis Window", "createQuantitativeAnalysisWindow_byJsonObject"},
        {"Four Yuan Analysis Window", "createFourYuanAnalysisWindow_byJsonObject"},
        {"Pcor Vcsel Analysis Window", "createPcorVcselAnalysisWindow_byJsonObject"},
        {"Vcsel Al Concentration Calibration Analysis Window",
         "createVcselAlConcentrationCalibrationAnalysisWindow_byJsonObject"},
        {"Vcsel Al Depth Calibration Analysis Window",
         "createVcselAlDepthCalibrationAnalysisWindow_byJsonObject"},
        {"RSF Quantification Calibration Analysis Window",
         "createRSFQuantificationCalibrationAnalysisWindow_byJsonObject"},
        {"Adjust Element Concentration xAxis Analysis Window",
         "createAdjustElementConcentration_xAxis_AnalysisWindow_byJsonObject"},
        {"Adjust Element Concentration yAxis Analysis Window",
         "createAdjustElementConcentration_yAxis_AnalysisWindow_byJsonObject"},
        {"TOF-SIMS Analysis Window", "createTOF_SIMS_AnalysisWindow_byJsonObject"},
    };
    for (const auto& row : table)
        if (type == QLatin1String(row.type))
            return row.creator;
    return nullptr;
}

QVector<AnalysisWindowList::Creation> AnalysisWindowList::creations(const QJsonObject& document,
                                                                     const QFileInfo& openedFile)
{
    QVector<Creation> result;
    for (const QJsonValue& value : document.value(QStringLiteral("analysisWindowList")).toArray()) {
        QJsonObject settings = value.toObject();
        settings.insert(QStringLiteral("loadFilePath"), openedFile.filePath());
        settings.insert(QStringLiteral("fileName"), openedFile.fileName());
        if (const char* creator = creatorFor(settings.value(QStringLiteral("type")).toString()))
            result.append({creator, settings});
    }
    return result;
}

void AnalysisWindowList::open(AnalysisWindowCreator& windows, const QJsonObject& document,
                              const QFileInfo& openedFile)
{
    for (const Creation& creation : creations(document, openedFile))
        windows.create(creation.creator, creation.settings);
}

QString AnalysisWindowList::readForReopening(const QString& path, QJsonObject* document)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("The analysis window file of this step cannot be found:\n") + path;
    const QString notOne =
        QStringLiteral("This is not a saved analysis window file, so the step opens nothing:\n") +
        path;
    // A FIFO or a device is never opened: reading one could wait for ever.
    if (!info.isFile())
        return notOne;
    const QJsonObject top = readJsonObject_fromFile(path, true);
    if (top.value(QStringLiteral("type")).toString() != QLatin1String("analysisWindowList"))
        return notOne;
    *document = top;
    return QString();
}

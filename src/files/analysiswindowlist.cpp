/*
 * Writes the settings of analysis windows into one JSON document and turns such a document back
 * into windows. On the way back, readForReopening checks the file and hands over its top object,
 * creations picks the entries to open within the two limits, and open passes each pick to the
 * AnalysisWindowCreator. The top-level type is checked only in readForReopening; creations looks
 * just at the array, so a caller with a document from elsewhere has to check the type itself. No
 * state is kept between calls.
 */
#include "files/analysiswindowlist.h"

#include <QJsonDocument>
#include <QStringList>

#include "files/jsonfilereader.h"
#include "files/openedfile.h"

QByteArray AnalysisWindowList::document(const QJsonArray& settingsObjects)
{
    QJsonObject top;
    top.insert(QStringLiteral("analysisWindowList"), settingsObjects);
    // This top-level type is what readForReopening demands; the type inside each settings object
    // is a different one, which creatorFor looks up.
    top.insert(QStringLiteral("type"), QStringLiteral("analysisWindowList"));
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

const char* AnalysisWindowList::creatorFor(const QString& type)
{
    // The names are string literals in a static table, so the returned pointer stays valid for the
    // whole run and a Creation can hold it without a copy. The match is exact, including case.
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

AnalysisWindowList::Creations AnalysisWindowList::creations(const QJsonObject& document,
                                                            const QFileInfo& openedFile)
{
    const QString tofSims = QStringLiteral("TOF-SIMS Analysis Window");
    Creations result;
    // Counts the entries of a known type, opened or left out; it is the total that the warning
    // reports.
    int listed = 0, tofSimsTaken = 0;
    // The kinds left out in order of first appearance, with their counts.
    QStringList leftOutTypes;
    QVector<int> leftOutCounts;
    // A missing key or a value that is no array gives an empty array here, so the result has no
    // windows and no warning.
    for (const QJsonValue& value : document.value(QStringLiteral("analysisWindowList")).toArray()) {
        const QJsonObject object = value.toObject();
        const QString type = object.value(QStringLiteral("type")).toString();
        const char* creator = creatorFor(type);
        if (!creator)
            continue;
        ++listed;
        const bool isTofSims = type == tofSims;
        // Both limits apply at once, and a refused entry does not end the loop. Three TOF-SIMS
        // entries followed by 50 of another kind open 2 + 48 = 50 windows; the warning then says
        // 53 are listed, with 1 TOF-SIMS and 2 of the other kind left out.
        if (result.windows.size() < maxWindows &&
            (!isTofSims || tofSimsTaken < maxTofSimsWindows)) {
            QJsonObject settings = object;
            // Replaces any path or name saved in the entry, so a list that was moved or renamed
            // points at the file just opened.
            settings.insert(QStringLiteral("loadFilePath"), openedFile.filePath());
            settings.insert(QStringLiteral("fileName"), openedFile.fileName());
            result.windows.append({creator, settings});
            tofSimsTaken += isTofSims;
            continue;
        }
        // The two lists run in parallel: the count at an index belongs to the type at the same
        // index, so both must grow together.
        const int at = leftOutTypes.indexOf(type);
        if (at < 0) {
            leftOutTypes.append(type);
            leftOutCounts.append(1);
        } else {
            ++leftOutCounts[at];
        }
    }
    if (leftOutTypes.isEmpty())
        return result;
    QString text = QStringLiteral("An analysis window list opens at most %1 windows, at most %2 of "
                                  "them TOF-SIMS windows; this one lists %3:\n%4\n%5 are opened, "
                                  "these are left out:")
                       .arg(maxWindows)
                       .arg(maxTofSimsWindows)
                       .arg(listed)
                       .arg(openedFile.filePath())
                       .arg(result.windows.size());
    for (int i = 0; i < leftOutTypes.size(); ++i)
        text += QStringLiteral("\n%1: %2").arg(leftOutTypes[i]).arg(leftOutCounts[i]);
    result.leftOut = text;
    return result;
}

QString AnalysisWindowList::open(AnalysisWindowCreator& windows, const QJsonObject& document,
                                 const QFileInfo& openedFile)
{
    // The whole selection is made before the first window is created, so creating windows cannot
    // change which ones are taken.
    const Creations taken = creations(document, openedFile);
    for (const Creation& creation : taken.windows)
        windows.create(creation.creator, creation.settings);
    return taken.leftOut;
}

QString AnalysisWindowList::readForReopening(const QString& path, QJsonObject* document,
                                             RegularFile::Links links)
{
    const QString notOne =
        QStringLiteral("This is not a saved analysis window file, so the step opens nothing:\n") +
        path;
    // A FIFO or a device is never opened: reading one could wait for ever.
    OpenedFile file;
    // Only the Read status goes on to parsing; the other cases return a warning and leave
    // *document untouched.
    switch (file.read(path, JsonFileReader::maxFileSize, links)) {
    case OpenedFile::Status::TooLarge:
        return file.problem(path);
    case OpenedFile::Status::CannotOpen:
        // A missing file gets its own text, because notOne would claim that something was found
        // there and had the wrong content.
        if (file.refusal() == RegularFile::Refusal::Missing)
            return QStringLiteral("The analysis window file of this step cannot be found:\n") +
                   path;
        if (file.refusedForItsKind())
            return notOne + QStringLiteral("\nIt ") + RegularFile::reason(file.refusal()) +
                   QLatin1Char('.');
        return notOne;
    case OpenedFile::Status::Read:
        break;
    }
    ProjectDocument::Parsed parsed;
    // The type is tested only after a successful parse, since parsed.top has no meaning before it.
    // *document is assigned after both tests pass, so a caller never sees a rejected document.
    if (JsonFileReader::parse(file, true, false, &parsed) != JsonFileReader::Outcome::Read ||
        parsed.top.value(QStringLiteral("type")).toString() != QLatin1String("analysisWindowList"))
        return notOne;
    *document = parsed.top;
    return QString();
}

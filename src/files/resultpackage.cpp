#include "files/resultpackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ResultPackage {

const QString anchorsHistorySuffix = QStringLiteral(" - AnchorsAlignHistory.txt");
const QString certainSuffix = QStringLiteral(" - Certain.txt");
const QString totalSuffix = QStringLiteral(" - Total.txt");
const QString arrowLineDataSuffix = QStringLiteral(" - ArrowLineData.json");
const QString serviceArrowsSuffix = QStringLiteral(" - UserRevisedApiArrowData.json");
const QString analysisWindowSuffix = QStringLiteral(" - AnalysisWindowData.json");
const QString actionListSuffix = QStringLiteral(" - ActionList.txt");
const QString placeholderName = QStringLiteral("replace.txt");
const QByteArray placeholderText = QByteArrayLiteral("dummy File");

namespace {

QString joinedWithSlashes(const QStringList& parts)
{
    QString joined;
    for (const QString& part : parts)
        joined += part + QLatin1Char('/');
    return joined;
}

// A package's placeholder: a plain file (no link) that begins with the
// placeholder text.
bool isPlaceholder(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(placeholderText.size()) == placeholderText;
}

} // namespace

bool layoutFor(const QString& chosen, Layout* layout, QString* error)
{
    error->clear();
    if (!chosen.contains(QLatin1String(".txt"), Qt::CaseInsensitive))
        return false;
    QStringList parts = chosen.split(QLatin1Char('/'));
    QString name = parts.takeLast();
    QString folder = joinedWithSlashes(parts);
    Layout result;
    if (name.compare(placeholderName, Qt::CaseInsensitive) == 0) {
        // The old package is the folder that holds the placeholder; it must
        // be one, below some parent, before anything of it is removed.
        const QString replaced = parts.join(QLatin1Char('/'));
        // (The typed letter case need not be the stored one.)
        if (parts.size() < 2 || parts.last().isEmpty() ||
            !(isPlaceholder(chosen) ||
              isPlaceholder(replaced + QLatin1Char('/') + placeholderName))) {
            *error = QStringLiteral("%1 is not the placeholder of a result package, so its "
                                    "folder is not replaced.")
                         .arg(chosen);
            return false;
        }
        result.replaceMode = true;
        result.replacedFolder = replaced;
        name = parts.takeLast() + QStringLiteral(".txt");
        folder = joinedWithSlashes(parts);
    }
    result.name = name.section(QLatin1Char('.'), 0, 0);
    if (result.name.isEmpty()) {
        *error = QStringLiteral("The package needs a name before its first \".\": %1").arg(chosen);
        return false;
    }
    result.folder = folder + result.name + QLatin1Char('/');
    *layout = result;
    return true;
}

QStringList certainCurveNames(Variant variant)
{
    switch (variant) {
    case Normal:
        return {QStringLiteral("Si-1"), QStringLiteral("Ga-1"), QStringLiteral("In-4"),
                QStringLiteral("Al-MERGED"), QStringLiteral("Mg-MERGED")};
    case Negtive:
        return {
            QStringLiteral("H-MERGED"),  QStringLiteral("C-MERGED"),  QStringLiteral("O-MERGED"),
            QStringLiteral("Mg-MERGED"), QStringLiteral("Al-MERGED"), QStringLiteral("Si-MERGED"),
            QStringLiteral("N-I"),       QStringLiteral("Ga-1"),      QStringLiteral("In-4")};
    case FourYuan:
        return {};
    }
    return {};
}

bool writesAnchorsHistory(Variant variant)
{
    return variant != Negtive;
}

bool writesAnalysisWindows(Variant variant)
{
    return variant == FourYuan;
}

bool savesCertainInListedOrder(Variant variant)
{
    return variant == Negtive;
}

QList<int> copyStepSnapshots(const QString& workingSpace, const QString& folder,
                             const QList<int>& stepIds)
{
    QDir().mkdir(folder);
    QList<int> failed;
    for (int id : stepIds) {
        const QString name = QString::number(id) + QStringLiteral(".txt");
        const QString target = folder + name;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink() ||
            !QFile::copy(workingSpace + name, target))
            failed.append(id);
    }
    return failed;
}

namespace {

// Copies every file of fromFolder whose name holds keyWord into toFolder;
// links are passed over, a copy never replaces a file nor writes through a
// link, and a moved file leaves fromFolder only once its copy is made.
FileTransfer transferFilesContaining(const QString& fromFolder, const QString& toFolder,
                                     const QString& keyWord, bool move)
{
    FileTransfer transfer;
    const QFileInfoList entries =
        QDir(fromFolder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot | QDir::System,
                                       QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (!entry.fileName().contains(keyWord) || entry.isSymLink())
            continue;
        const QString target = toFolder + entry.fileName();
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink() ||
            !QFile::copy(entry.filePath(), target)) {
            transfer.failed.append(entry.fileName());
            continue;
        }
        if (move)
            QFile::remove(entry.filePath());
        transfer.done.append(entry.fileName());
    }
    return transfer;
}

} // namespace

QStringList copyFilesContaining(const QString& fromFolder, const QString& toFolder,
                                const QString& keyWord)
{
    return transferFilesContaining(fromFolder, toFolder, keyWord, false).failed;
}

FileTransfer moveFilesContaining(const QString& fromFolder, const QString& toFolder,
                                 const QString& keyWord)
{
    return transferFilesContaining(fromFolder, toFolder, keyWord, true);
}

QString autoSavedDestination(const QStringList& autoSavedFileNames, const QString& process,
                             const QString& folder)
{
    // The four-element window's settings file carries its long name
    // (FourYuanDepthCalibrationAnalysisWindow); one named by its class
    // matches too.
    static const QList<QPair<QString, QString>> windows = {
        {QStringLiteral("FourYuanDepthCalibrationAnalysisWindow"),
         QStringLiteral("Four Yuan Depth Calibration")},
        {QStringLiteral("FourYuanAnalysisWindow"), QStringLiteral("Four Yuan Depth Calibration")},
        {QStringLiteral("PcorVcselAnalysisWindow"), QStringLiteral("Pcor Vcsel Analysis")},
        {QStringLiteral("VcselAlConcentrationCalibrationAnalysisWindow"),
         QStringLiteral("Vcsel Al Concentration")},
        {QStringLiteral("VcselAlDepthCalibrationAnalysisWindow"), QStringLiteral("Vcsel Al Depth")},
        {QStringLiteral("RSFQuantificationCalibrationAnalysisWindow"),
         QStringLiteral("Vcsel Al RSF")}};
    QString destination;
    for (const QString& fileName : autoSavedFileNames)
        for (const auto& window : windows)
            if (fileName.contains(window.first) && process.contains(window.second))
                destination = folder + fileName;
    return destination;
}

} // namespace ResultPackage

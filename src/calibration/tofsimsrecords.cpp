#include "calibration/tofsimsrecords.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <algorithm>

#include "files/datafilecipher.h"
#include "files/jsonfilereader.h"

namespace TofSimsRecords {

namespace {
QString fileNameOf(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).path();
}

// Moves every record whose number satisfies `from` to the number `to` gives.
template <typename Pick, typename Move> void renumber(QStringList* records, Pick from, Move to)
{
    for (QString& r : *records) {
        if (!hasIndex(r))
            continue;
        const int index = indexOfRecord(r);
        if (from(index))
            r = withIndex(r, to(index));
    }
}
} // namespace

QString record(const QString& folder, int index, const QString& fileName)
{
    return folder + QLatin1Char('/') + QString::number(index) + separator + fileName;
}

int indexOfFileName(const QString& name)
{
    return name.split(separator).first().toInt();
}

int indexOfRecord(const QString& record)
{
    return indexOfFileName(fileNameOf(record));
}

bool hasIndex(const QString& record)
{
    const QString name = fileNameOf(record);
    if (!name.contains(separator))
        return false;
    bool ok = false;
    name.split(separator).first().toInt(&ok);
    return ok;
}

QString originalFileName(const QString& name)
{
    return name.split(separator).last();
}

QString originalFilePath(const QString& record)
{
    return folderOf(record) + QLatin1Char('/') + originalFileName(fileNameOf(record));
}

QString withIndex(const QString& record, int index)
{
    return TofSimsRecords::record(folderOf(record), index, originalFileName(fileNameOf(record)));
}

QStringList sorted(const QStringList& records)
{
    QStringList spectra, peakLists, others;
    for (const QString& r : records) {
        if (r.contains(QLatin1String("spectrum")))
            spectra.append(r);
        else if (r.contains(QLatin1String("peak list")))
            peakLists.append(r);
        else
            others.append(r);
    }
    return spectra + peakLists + others;
}

void exchange(QStringList* records, int index1, int index2)
{
    if (index1 == index2)
        return;
    renumber(
        records, [&](int i) { return i == index1 || i == index2; },
        [&](int i) { return i == index1 ? index2 : index1; });
}

void inserted(QStringList* records, int index)
{
    renumber(
        records, [&](int i) { return i >= index; }, [](int i) { return i + 1; });
}

void removed(QStringList* records, int index)
{
    for (int i = records->size() - 1; i >= 0; --i)
        if (hasIndex(records->at(i)) && indexOfRecord(records->at(i)) == index)
            records->removeAt(i);
    renumber(
        records, [&](int i) { return i > index; }, [](int i) { return i - 1; });
}

QStringList shifted(const QStringList& records, int offset)
{
    QStringList out;
    for (const QString& r : records)
        out.append(withIndex(r, indexOfRecord(r) + offset));
    return out;
}

QString copyName(const QString& fileName, int index)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (fileName.mid(dot + 1) == QLatin1String("tsl"))
        return fileName;
    if (dot < 0)
        return fileName + QString::number(index);
    return fileName.left(dot) + QString::number(index) + fileName.mid(dot);
}

QString labelFileName(const QString& fileName, int index)
{
    const int cut = fileName.indexOf(QLatin1String("-spectrum"));
    const QString stem = cut >= 0 ? fileName.left(cut) : fileName;
    return stem + QStringLiteral("-label") + QString::number(index) + QStringLiteral(".tsl");
}

QString savedEntryKey(int index, const QString& kind)
{
    return QString::number(index) + separator + kind;
}

Range mappedXRange(double plotMin, double plotMax, double windowMin, double windowMax, double xMin,
                   double xMax)
{
    if (plotMin == 0 && plotMax == 0) {
        plotMin = windowMin;
        plotMax = windowMax;
    }
    if (windowMax == windowMin)
        return {xMin, xMax};
    const double scale = (plotMax - plotMin) / (windowMax - windowMin);
    return {plotMin + scale * (xMin - windowMin), plotMin + scale * (xMax - windowMin)};
}

XRangeCheck checkXRange(double xMin, double xMax, double windowMin, double windowMax)
{
    XRangeCheck check;
    if (windowMin > xMin) {
        check.resetText = QString::number(windowMin, 'g', 6);
        check.message = QStringLiteral("Oops! xMin should >= ") + check.resetText;
        check.resetsMin = true;
    } else if (xMax > windowMax) {
        check.resetText = QString::number(windowMax, 'g', 6);
        check.message = QStringLiteral("Oops! xMax should <= ") + check.resetText;
    } else if (xMin >= xMax) {
        check.message = QStringLiteral("Warning! xMin >= xMax ");
    }
    return check;
}

QString plotLimitText()
{
    return QStringLiteral("A TOF-SIMS window holds at most ") + QString::number(maxPlotCount) +
           QStringLiteral(" plots.");
}

int plotHeight(int plotCount)
{
    return plotCount > 0 ? std::max(minPlotHeight, 600 / plotCount) : 600;
}

PlotView plotView(int plotsHeight, int captionHeight, int rest, int available)
{
    const int whole = plotsHeight + captionHeight;
    int height = std::min(plotsHeight, 600) + captionHeight;
    height = std::min(height, available - rest);
    height = std::max(height, std::min(whole, minPlotHeight + captionHeight));
    return {height, height < whole};
}

namespace {
// A JSON document begins with "{" after white space; an encrypted one does
// so once decrypted (the cipher decrypts a head on its own).
bool beginsLikeDocument(const QByteArray& head)
{
    for (const char c : head) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            continue;
        return c == '{';
    }
    return false;
}
} // namespace

SavedFileCheck checkSavedFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {SavedFileKind::Other, QStringLiteral("cannot be opened")};
    const QByteArray head = file.read(4096);
    file.close();
    const bool plain = beginsLikeDocument(head);
    if (plain || beginsLikeDocument(decodeDataBytes(head))) {
        ProjectDocument::Parsed parsed;
        if (JsonFileReader::read(path, !plain, false, &parsed) != JsonFileReader::Outcome::Read)
            return {SavedFileKind::Other, QStringLiteral("cannot be read")};
        const QString type = parsed.top.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("curveList") &&
            parsed.top.value(QStringLiteral("curveList")).toArray().isEmpty())
            return {SavedFileKind::LabelFile, QString()};
        if (type == QLatin1String("analysisWindowList"))
            return {SavedFileKind::Other, QStringLiteral("is an analysis window list")};
        return {SavedFileKind::Other, QStringLiteral("is a project")};
    }
    const QString name = QFileInfo(path).fileName();
    // The open action tells the two apart by these names, in this order.
    if (name.contains(QLatin1String("spectrum")))
        return {SavedFileKind::Spectrum, QString()};
    if (name.contains(QLatin1String("peak list")))
        return {SavedFileKind::PeakList, QString()};
    return {SavedFileKind::Other, QStringLiteral("is no spectrum, peak list or label file")};
}

} // namespace TofSimsRecords

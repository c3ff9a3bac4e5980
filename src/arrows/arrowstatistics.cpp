/*
 * Works out how long arrow work took from its time stamps and folds the statistics of a fresh save
 * into those of a stored document. Times pass through one text format in both directions, and a
 * span with an unreadable end counts as 0 minutes. mergeArrowStatistics appends the fresh stamps
 * to the stored ones, has arrowTimeObject recompute both durations over the joined list, and then
 * updates counts and version. The durations depend on the order of the stamps, which nothing here
 * sorts.
 */
#include "arrows/arrowstatistics.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QStringList>
#include <QTimer>
#include <cmath>
#include <cstdio>

namespace {

// Shared by writing and parsing, so a written time can be read back; fractions of a second are
// lost.
const QString arrowTimeFormat = QStringLiteral("yyyy.MM.dd hh:mm:ss");

// Minutes between two time texts; 0 when either does not parse.
double arrowMinutesBetween(const QString& from, const QString& to)
{
    const QDateTime start = arrowTimeFromText(from);
    const QDateTime end = arrowTimeFromText(to);
    if (!start.isValid() || !end.isValid())
        return 0;
    // 90 seconds give 1.5. The result is signed, so an end before its start counts as negative
    // minutes.
    return double(start.msecsTo(end)) / 60000.0;
}

QString timeStampText(const QJsonValue& stamp, const char* key)
{
    return stamp.toObject().value(QLatin1String(key)).toString();
}

// For every key of stored that fresh also holds, the fresh count.
QJsonObject updatedAnalysisCounts(QJsonObject stored, const QJsonObject& fresh)
{
    // Stored a_b 2 and c_d 1 with fresh a_b 5 and e_f 3 give a_b 5 and c_d 1: a pair missing from
    // fresh keeps its count, and a pair new in fresh is not added.
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const auto found = fresh.constFind(it.key());
        if (found != fresh.constEnd())
            it.value() = found.value().toInt();
    }
    return stored;
}

} // namespace

QString arrowTimeText(const QDateTime& time)
{
    return time.isValid() ? time.toString(arrowTimeFormat) : QString();
}

QDateTime arrowTimeFromText(const QString& text)
{
    return QDateTime::fromString(text, arrowTimeFormat);
}

double getTotalTime_ofTimeStamps(const QJsonArray& timeStamp)
{
    if (timeStamp.isEmpty())
        return 0;
    // Pauses between stamps are included: 9:00 to 9:10 and 10:00 to 10:05 give 65 minutes, where
    // the accumulated time is 15.
    return arrowMinutesBetween(timeStampText(timeStamp.first(), "startTime"),
                               timeStampText(timeStamp.last(), "endTime"));
}

double getAccumulatedTime_ofTimeStamps(const QJsonArray& timeStamp)
{
    const int n = timeStamp.size();
    if (n == 0)
        return 0;
    if (n == 1)
        return arrowMinutesBetween(timeStampText(timeStamp.first(), "startTime"),
                                   timeStampText(timeStamp.first(), "endTime"));
    double total = 0;
    QString runStart;
    bool inRun = false;
    for (int i = 1; i < n; ++i) {
        const QJsonValue previous = timeStamp.at(i - 1);
        const QJsonValue next = timeStamp.at(i);
        if (!inRun) {
            runStart = timeStampText(previous, "startTime");
            inRun = true;
        }
        const QDateTime nextStart = arrowTimeFromText(timeStampText(next, "startTime"));
        const QDateTime previousEnd = arrowTimeFromText(timeStampText(previous, "endTime"));
        // Overlapping neighbours form one run, so shared minutes count once: 9:00 to 9:30, 9:20 to
        // 9:40 and 10:00 to 10:05 give 40 + 5 = 45. A stamp that starts exactly at the previous
        // end, or an unreadable time, closes the run.
        if (nextStart.isValid() && previousEnd.isValid() && nextStart < previousEnd)
            continue;
        // The sum is cut to whole minutes at each closed run, so two runs of 1.5 minutes give 1
        // and then 2, not 3.
        total =
            std::trunc(total + arrowMinutesBetween(runStart, timeStampText(previous, "endTime")));
        inRun = false;
    }
    if (!inRun)
        runStart = timeStampText(timeStamp.last(), "startTime");
    return std::trunc(total +
                      arrowMinutesBetween(runStart, timeStampText(timeStamp.last(), "endTime")));
}

QJsonObject arrowTimeObject(const QJsonArray& timeStamp)
{
    QJsonObject time;
    time.insert(QStringLiteral("timeStamp"), timeStamp);
    time.insert(QStringLiteral("totalTime"), getTotalTime_ofTimeStamps(timeStamp));
    time.insert(QStringLiteral("accumulatedTime"), getAccumulatedTime_ofTimeStamps(timeStamp));
    return time;
}

QString mergedVersionText(const QString& storedVersion, const QString& freshVersion)
{
    if (storedVersion.isEmpty())
        return freshVersion;
    // Just the last entry is compared: "A, B" with a fresh "B" stays, while a fresh "A" gives "A,
    // B, A".
    if (storedVersion.split(QStringLiteral(", ")).last() == freshVersion)
        return storedVersion;
    return storedVersion + QStringLiteral(", ") + freshVersion;
}

QJsonObject mergeArrowStatistics(const QJsonObject& storedDocument,
                                 const QJsonObject& freshDocument)
{
    const QString statisticsKey = QStringLiteral("arrowStatistics");
    QJsonObject stored = storedDocument.value(statisticsKey).toObject();
    const QJsonObject fresh = freshDocument.value(statisticsKey).toObject();

    QJsonObject time = stored.value(QStringLiteral("time")).toObject();
    QJsonArray stamps = time.value(QStringLiteral("timeStamp")).toArray();
    for (const QJsonValue& stamp : fresh.value(QStringLiteral("time"))
                                       .toObject()
                                       .value(QStringLiteral("timeStamp"))
                                       .toArray())
        stamps.append(stamp);
    const QJsonObject recomputed = arrowTimeObject(stamps);
    // Inserted key by key, so other entries of the stored time object survive.
    for (auto it = recomputed.begin(); it != recomputed.end(); ++it)
        time.insert(it.key(), it.value());
    stored.insert(QStringLiteral("time"), time);

    stored.insert(QStringLiteral("resultAnalysis"), fresh.value(QStringLiteral("resultAnalysis")));
    // Taken from the stored side, unlike the three counts below; a missing value becomes 0.
    stored.insert(QStringLiteral("recordCount"),
                  stored.value(QStringLiteral("recordCount")).toInt());
    for (const char* key : {"totalCount", "deleteCount", "addCount"})
        stored.insert(QLatin1String(key), fresh.value(QLatin1String(key)).toInt());
    stored.insert(QStringLiteral("version"),
                  mergedVersionText(stored.value(QStringLiteral("version")).toString(),
                                    fresh.value(QStringLiteral("version")).toString()));
    for (const char* key : {"addCountAnalysis", "deleteCountAnalysis"})
        stored.insert(QLatin1String(key),
                      updatedAnalysisCounts(stored.value(QLatin1String(key)).toObject(),
                                            fresh.value(QLatin1String(key)).toObject()));

    // Everything outside the statistics comes from the stored document.
    QJsonObject merged = storedDocument;
    merged.insert(statisticsKey, stored);
    return merged;
}

bool timeStampLessThan_byEndTime(const QJsonObject& a, const QJsonObject& b)
{
    return arrowTimeFromText(a.value(QStringLiteral("endTime")).toString()) <
           arrowTimeFromText(b.value(QStringLiteral("endTime")).toString());
}

void printJsonObject(const QJsonObject& object)
{
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    if (!QCoreApplication::instance())
        return;
    // Gives the rest of the program a second to go on while the text is read.
    QEventLoop loop;
    // The nested loop handles events while it waits, so other code can run and change state before
    // the call returns.
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
}

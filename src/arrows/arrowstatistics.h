#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The "arrowStatistics" of the arrow-line files: working periods as time
// stamps ("startTime" to "endTime"), their total and accumulated minutes, and
// the merge of a stored file's statistics with those of a fresh save.

// Time texts: local time as "yyyy.MM.dd hh:mm:ss"; a null time gives "".
QString arrowTimeText(const QDateTime& time);
// The time of a text; invalid when it does not parse.
QDateTime arrowTimeFromText(const QString& text);

// Minutes from the first stamp's start to the last stamp's end; 0 for none.
double getTotalTime_ofTimeStamps(const QJsonArray& timeStamp);
// Minutes of the working periods, overlapping periods joined into runs in
// array order; with two or more stamps each run is added in whole minutes.
double getAccumulatedTime_ofTimeStamps(const QJsonArray& timeStamp);
// The "time" object of a list of stamps.
QJsonObject arrowTimeObject(const QJsonArray& timeStamp);

// The stored document with its "arrowStatistics" merged with the fresh
// document's: the fresh stamps appended, the first "recordCount" kept, the
// counts and creator shares of the fresh save, the count-analysis keys that
// the stored file has updated, the version list extended.
QJsonObject mergeArrowStatistics(const QJsonObject& storedDocument,
                                 const QJsonObject& freshDocument);
// The version list after a save by freshVersion: the fresh text alone when
// none is stored, else appended unless it is already the last listed.
QString mergedVersionText(const QString& storedVersion, const QString& freshVersion);

bool timeStampLessThan_byEndTime(const QJsonObject& a, const QJsonObject& b);
// Debugging aid: the object in indented form on standard output.
void printJsonObject(const QJsonObject& object);

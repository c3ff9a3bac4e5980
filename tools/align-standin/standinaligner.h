#pragma once

#include <QJsonArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include "service/servicerequestreader.h"

// The arrows of the stand-in alignment service. The curves sent are grouped
// by dash id (the text after the last "-" of a name); the group of the first
// curve sent is the reference. Every other curve is matched to the reference
// curve of the same element (the text before the first "-"): a dynamic time
// warping of the two, resampled and levelled, pairs their points roughly;
// the corners of the moving curve's edges (the feature finders' valleys and
// peaks after a steep step) are then placed exactly by the local shift that
// best lays the curve's neighbourhood onto the reference. The arrows of a
// pair rise monotonically in both keys, stay inside both key ranges and keep
// a spacing; one that nearly repeats a better arrow comes back marked
// "deduped". Each pair also gives one Y-axis item with the two curves'
// levels. Curves of one element pair up through one lookup by element, so
// the work grows with the number of curves, not its square.
class StandinAligner
{
public:
    struct Result
    {
        QJsonArray arrowList;
        QJsonArray yaxisList;
        // The pairs left out, each with why: curves so far apart or so
        // finely stepped that no shift search means anything.
        QStringList skipped;
    };

    // Pairs are worked on by up to `threads` threads.
    static Result align(const QVector<ServiceRequestReader::Curve>& curves, int threads = 4);

    static QString dashId(const QString& name);
    static QString element(const QString& name);
};

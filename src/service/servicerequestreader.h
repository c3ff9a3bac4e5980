#pragma once

#include <QString>
#include <QVector>
#include <QtGlobal>
#include <cstddef>

// Reads the request of the alignment service (the form ServiceRequest
// writes) from its JSON text in one pass, numbers straight into vectors.
// The text is untrusted: strict JSON, nesting at most 64 deep, every curve
// with as many keys as values; keys the request does not use are skipped.
class ServiceRequestReader
{
public:
    struct Curve
    {
        QString name;
        QVector<double> keys;
        QVector<double> values;
        bool isInLogAxis = false;
    };

    // The most numbers one list of a request may hold: about 16.8 million,
    // 128 MiB as doubles, far above any depth profile.
    static constexpr qint64 defaultMaxListNumbers = qint64(1) << 24;

    // Empty on success, else what is wrong and where. A list of more than
    // maxListNumbers numbers is refused before any room is made for it.
    static QString read(const char* data, std::size_t size, QVector<Curve>& curves,
                        qint64 maxListNumbers = defaultMaxListNumbers);
};

#pragma once

#include <QString>
#include <QVector>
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

    // Empty on success, else what is wrong and where.
    static QString read(const char* data, std::size_t size, QVector<Curve>& curves);
};

#pragma once

#include <QNetworkAccessManager>

// The network access of the service clients. Qt hands a request body to its
// network thread 16 KiB at a time, each piece asked for, copied and passed
// on through the event loop: a request that carries the chart's curves
// (hundreds of megabytes) then takes longer to send than the service takes
// to work. A post to an http address is sent here by the HTTP library on a
// thread of its own, the body written in large pieces straight from the
// caller's bytes; the reply behaves as Qt's does (progress, abort, finished,
// the answer to read). Everything else (https, polls) is Qt's own.
class BulkUploadAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    // The body goes out in pieces of this size, each one reported as
    // upload progress (so a transfer that moves keeps its time-out away).
    static constexpr qint64 pieceSize = qint64(8) << 20;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};

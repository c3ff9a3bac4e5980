/*
 * Sends a plain http POST through httplib on a detached thread and presents the outcome as an
 * ordinary QNetworkReply. The access manager picks the requests that go this way; the reply's
 * constructor fills a shared Transfer and starts the thread. The sending thread never touches the
 * reply directly: it queues progress and one final Outcome through Transfer::post, and they run on
 * the reply's own thread. There the outcome becomes attributes, headers, readable bytes and
 * signals. Abort, completion and destruction cut the tie through letGo, after which the thread may
 * run on alone with its share of the Transfer.
 */
#include "service/bulkuploadaccessmanager.h"

#include <QBuffer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <httplib.h>

namespace {

// What a sending thread shares with its reply. The thread may outlive the
// reply (a peer that does not answer is left to its time-outs), so the
// reply lets go of it under the lock, and from then on nothing is posted.
struct Transfer
{
    Transfer(const std::string& host, int port) : client(host, port) {}

    // Guards receiver. stopped is atomic besides, because the body and answer callbacks read it
    // without the lock.
    std::mutex mutex;
    QObject* receiver = nullptr;
    std::atomic<bool> stopped{false};
    httplib::Client client;
    QByteArray body;

    template <typename F> void post(F&& f)
    {
        // The lock is held over the posting too, so the reply cannot be destroyed between the
        // check and invokeMethod. Calls still queued when the reply dies are discarded by Qt, so
        // the raw pointer in them is not used afterwards.
        const std::lock_guard<std::mutex> lock(mutex);
        if (receiver && !stopped)
            QMetaObject::invokeMethod(receiver, std::forward<F>(f), Qt::QueuedConnection);
    }
};

// What the sending thread hands over in one go. sent is true once a response arrived, whatever its
// status: a 404 is sent with status 404, while error counts only when sent is false.
struct Outcome
{
    bool sent = false;
    httplib::Error error = httplib::Error::Success;
    int status = 0;
    std::string reason;
    httplib::Headers headers;
    std::string answer;
};

QNetworkReply::NetworkError networkError(httplib::Error error)
{
    switch (error) {
    case httplib::Error::Connection:
        return QNetworkReply::ConnectionRefusedError;
    case httplib::Error::ConnectionTimeout:
        return QNetworkReply::TimeoutError;
    case httplib::Error::Read:
    case httplib::Error::Write:
        return QNetworkReply::RemoteHostClosedError;
    case httplib::Error::Canceled:
        return QNetworkReply::OperationCanceledError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

// Everything below 400 is no error, redirects included. Codes without a case fall to their class:
// 503 gives InternalServerError, 418 gives UnknownContentError.
QNetworkReply::NetworkError httpError(int status)
{
    if (status < 400)
        return QNetworkReply::NoError;
    switch (status) {
    case 401:
        return QNetworkReply::AuthenticationRequiredError;
    case 403:
        return QNetworkReply::ContentAccessDenied;
    case 404:
        return QNetworkReply::ContentNotFoundError;
    case 409:
        return QNetworkReply::ContentConflictError;
    default:
        return status >= 500 ? QNetworkReply::InternalServerError
                             : QNetworkReply::UnknownContentError;
    }
}

// Lives on the thread that made the request. The answer becomes readable in one piece when the
// transfer completes, so m_answer and m_read need no lock.
class BulkPostReply : public QNetworkReply
{
public:
    BulkPostReply(const QNetworkRequest& request, QByteArray body, QObject* parent)
        : QNetworkReply(parent)
    {
        setRequest(request);
        setUrl(request.url());
        setOperation(QNetworkAccessManager::PostOperation);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);

        const QUrl url = request.url();
        m_transfer = std::make_shared<Transfer>(url.host().toStdString(), url.port(80));
        m_transfer->receiver = this;
        // The body belongs to the Transfer, not the reply, because the thread may still be writing
        // from it after the reply is gone.
        m_transfer->body = std::move(body);
        // The library's own time-outs only bound a peer that never answers;
        // the client's transfer timer decides before them.
        m_transfer->client.set_connection_timeout(60, 0);
        m_transfer->client.set_read_timeout(3600, 0);
        m_transfer->client.set_write_timeout(3600, 0);

        QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
        if (target.isEmpty())
            target = "/";
        if (url.hasQuery())
            target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
        // A Content-Length set by the caller is left out and replaced by the body's real size, so
        // the header matches the bytes that are written.
        httplib::Headers headers;
        for (const QByteArray& name : request.rawHeaderList())
            if (name.compare("Content-Length", Qt::CaseInsensitive) != 0)
                headers.emplace(name.toStdString(), request.rawHeader(name).toStdString());
        headers.emplace("Content-Length", std::to_string(m_transfer->body.size()));
        // The thread takes its own shared pointer and is detached, so destroying the reply does
        // not wait for the network.
        std::thread(&BulkPostReply::send, m_transfer, this, target.toStdString(),
                    std::move(headers))
            .detach();
    }

    ~BulkPostReply() override { letGo(); }

    // Ends the reply at once, with the signals emitted before abort returns. A second call, or one
    // after completion, does nothing.
    void abort() override
    {
        if (isFinished())
            return;
        letGo();
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        emit errorOccurred(OperationCanceledError);
        setFinished(true);
        emit finished();
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_answer.size() - m_read + QNetworkReply::bytesAvailable();
    }

protected:
    // With nothing left to read, 0 means more may come and -1, once finished, means the end.
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = std::min(maxSize, qint64(m_answer.size()) - m_read);
        if (n <= 0)
            return isFinished() ? -1 : 0;
        std::memcpy(data, m_answer.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    // On the sending thread.
    static void send(std::shared_ptr<Transfer> transfer, BulkPostReply* reply, std::string target,
                     httplib::Headers headers)
    {
        const char* data = transfer->body.constData();
        const qint64 total = transfer->body.size();
        httplib::Request request;
        request.method = "POST";
        request.path = std::move(target);
        request.headers = std::move(headers);
        request.content_length_ = size_t(total);
        // httplib calls this repeatedly, with length as what remains from offset. A body of 20 MiB
        // goes out as 8, 8 and 4 MiB, reported as 8, 16 and 20. Returning false ends the transfer.
        // Capturing transfer by reference is enough, as the client's send blocks until the
        // provider is done with.
        request.content_provider_ = [&transfer, data, total, reply](size_t offset, size_t length,
                                                                    httplib::DataSink& sink) {
            if (transfer->stopped)
                return false;
            const size_t piece =
                std::min<size_t>(length, size_t(BulkUploadAccessManager::pieceSize));
            if (!sink.write(data + offset, piece))
                return false;
            const qint64 sent = qint64(offset + piece);
            transfer->post([reply, sent, total] { emit reply->uploadProgress(sent, total); });
            return true;
        };
        auto outcome = std::make_shared<Outcome>();
        qint64 reported = 0;
        request.content_receiver = [&transfer, &outcome, &reported, reply](
                                       const char* bytes, size_t size, uint64_t, uint64_t total) {
            outcome->answer.append(bytes, size);
            const qint64 received = qint64(outcome->answer.size());
            // Now and then, so the client can end an answer that is too large.
            if (received - reported >= (qint64(1) << 20)) {
                reported = received;
                // httplib gives a total of 0 when the length is not known; Qt's signal expects -1
                // for that.
                const qint64 expected = total ? qint64(total) : -1;
                transfer->post([reply, received, expected] {
                    emit reply->downloadProgress(received, expected);
                });
            }
            return !transfer->stopped;
        };
        httplib::Response response;
        outcome->sent = transfer->client.send(request, response, outcome->error);
        outcome->status = response.status;
        outcome->reason = response.reason;
        outcome->headers = response.headers;
        // Posted for failures as well, since this call is what finishes the reply. The shared
        // pointer spares copying a large answer into the queue.
        transfer->post([reply, outcome] { reply->complete(*outcome); });
    }

    void complete(Outcome& outcome)
    {
        // A completion already queued when abort ran still arrives here, and must not finish the
        // reply twice.
        if (isFinished())
            return;
        letGo();
        if (outcome.sent) {
            setAttribute(QNetworkRequest::HttpStatusCodeAttribute, outcome.status);
            setAttribute(QNetworkRequest::HttpReasonPhraseAttribute,
                         QByteArray::fromStdString(outcome.reason));
            // Headers and answer are filled in before the error is raised, so a handler can read
            // the service's message even with a 4xx or 5xx status.
            for (const auto& [name, value] : outcome.headers)
                setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
            m_answer = QByteArray::fromStdString(outcome.answer);
            emit metaDataChanged();
            const NetworkError error = httpError(outcome.status);
            if (error != NoError) {
                setError(error, QString::fromStdString(outcome.reason));
                emit errorOccurred(error);
            }
            emit downloadProgress(m_answer.size(), m_answer.size());
            if (!m_answer.isEmpty())
                emit readyRead();
        } else {
            const NetworkError error = networkError(outcome.error);
            setError(error, QString::fromStdString(httplib::to_string(outcome.error)));
            emit errorOccurred(error);
        }
        // Set before the signal, so its handlers see isFinished() true and reading ends with -1.
        setFinished(true);
        emit finished();
    }

    // Ends the sending thread's work for this reply: nothing more is posted
    // to it, and a transfer under way is cut off.
    void letGo()
    {
        // Abort or completion has usually let go already when the destructor calls this again.
        if (!m_transfer)
            return;
        {
            const std::lock_guard<std::mutex> lock(m_transfer->mutex);
            m_transfer->receiver = nullptr;
            m_transfer->stopped = true;
        }
        // Closes the socket to wake a thread blocked on it. Posting is shut off first, so the
        // failure this causes is not reported to the reply.
        m_transfer->client.stop();
        m_transfer.reset();
    }

    std::shared_ptr<Transfer> m_transfer;
    QByteArray m_answer;
    qint64 m_read = 0;
};

} // namespace

// Takes over POSTs with a body to an http address; the rest goes to the base class. The body is
// taken before returning, so the reply does not need outgoingData afterwards. The manager is the
// reply's parent and deletes it if nobody did so earlier.
QNetworkReply* BulkUploadAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                      QIODevice* outgoingData)
{
    if (op != PostOperation || !outgoingData ||
        request.url().scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) != 0)
        return QNetworkAccessManager::createRequest(op, request, outgoingData);
    // A body handed over as bytes is shared, not copied.
    QByteArray body;
    // A buffer read part way is not at position 0, and data() would send its beginning again;
    // readAll takes just the rest.
    if (auto* buffer = qobject_cast<QBuffer*>(outgoingData); buffer && buffer->pos() == 0)
        body = buffer->data();
    else
        body = outgoingData->readAll();
    return new BulkPostReply(request, std::move(body), this);
}

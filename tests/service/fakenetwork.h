/*
 * Replaces Qt's network layer in tests, so that a request is recorded instead of being sent. A
 * client posts through the manager as usual; createRequest() reads the outgoing body, logs the
 * request in sent and hands back an unfinished reply. The reply stays open until the test calls
 * answer() or someone calls abort(), and whichever comes first settles it.
 */
#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

// A network reply that answers when the test says so, with the body the
// test gives, in any order and at any time.
class FakeReply : public QNetworkReply
{
    Q_OBJECT
public:
    FakeReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
              QByteArray sent, QObject* parent)
        : QNetworkReply(parent), sentBody(std::move(sent))
    {
        setOperation(operation);
        setRequest(request);
        setUrl(request.url());
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    QByteArray sentBody;
    bool aborted = false;

    void answer(const QByteArray& body)
    {
        // A reply finishes once: after an abort or an earlier answer this call does nothing.
        if (isFinished())
            return;
        m_body = body;
        emit downloadProgress(body.size(), body.size());
        // A slot on downloadProgress may have called abort(), which has already emitted
        // finished(); going on would emit it a second time.
        if (isFinished())
            return;
        setFinished(true);
        emit readyRead();
        emit finished();
    }

    void abort() override
    {
        aborted = true;
        if (isFinished())
            return;
        setError(OperationCanceledError, QStringLiteral("Operation canceled"));
        setFinished(true);
        emit finished();
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return m_body.size() - m_read + QNetworkReply::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 n = qMin<qint64>(maxSize, m_body.size() - m_read);
        // With the body drained, 0 means more may come and -1 means the end, so the end shows only
        // once the reply is finished.
        if (n <= 0)
            return isFinished() ? -1 : 0;
        memcpy(data, m_body.constData() + m_read, size_t(n));
        m_read += n;
        return n;
    }

private:
    QByteArray m_body;
    qint64 m_read = 0;
};

// Records every request and hands out FakeReply objects for them.
class FakeNetwork : public QNetworkAccessManager
{
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    // What each request sent, kept after its reply is gone.
    struct Sent
    {
        Operation operation;
        QNetworkRequest request;
        QByteArray body;
    };
    QList<Sent> sent;
    // A QPointer turns null when its reply is deleted, so last() can return null although requests
    // were made.
    QList<QPointer<FakeReply>> replies;

    FakeReply* last() const { return replies.isEmpty() ? nullptr : replies.last().data(); }
    int count(Operation operation) const
    {
        int n = 0;
        for (const Sent& s : sent)
            n += s.operation == operation;
        return n;
    }

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoing) override
    {
        auto* reply =
            new FakeReply(operation, request, outgoing ? outgoing->readAll() : QByteArray(), this);
        sent.append({operation, request, reply->sentBody});
        replies.append(reply);
        return reply;
    }
};

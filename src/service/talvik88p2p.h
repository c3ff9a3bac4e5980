#pragma once

#include <QByteArray>
#include <QColor>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include "arrows/arrowlist.h"

class ArrowData;
class QCPAxis;
class QCPGraph;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One client of the outside curve-alignment service, bound to one endpoint
// and stamping its own creator name and colour on what it produces. It POSTs
// the curves, polls for the result where the endpoint answers later (at
// once when the request is taken, then once a queryInterval), and keeps the result as JSON until
// the owner asks for it as arrows (getTotalArrowList, getTotalYaxisList), which hands the new
// arrows over to the caller. A service may hold a poll until the result is there; a poll it held
// that long is followed by the next one at once instead of at the next tick, so that the result is
// asked for as soon as it can be.
//
// Every reply is untrusted. Each request has a generation: replies of an
// older one, and any reply after the request's DONE or failure, are dropped.
// At most one transfer is in flight, each with a transfer timeout; a reply
// larger than the cap, of the wrong shape, naming curves that were not sent
// or carrying an unsafe request id is a failure. Redirects stay on the same
// scheme, host and port; https addresses are checked by their certificates.
class Talvik88P2P : public QObject
{
    Q_OBJECT
public:
    explicit Talvik88P2P(QObject* parent = nullptr);
    ~Talvik88P2P() override;

    bool isReady = false;
    bool dedupedNeeded = false;
    double matchScoreThreshold = -1.0;
    QString talvik88RequestUid;
    QJsonArray talvik88arrowJsonArray;
    QJsonArray talvik88ArrowIncludeList;
    QJsonArray yaxisJsonArray;
    // The axes of each curve sent so far, by the curve's own name; an axis
    // the chart has deleted since reads as null.
    QMap<QString, QPointer<QCPAxis>> curveValueAxisMap;
    QMap<QString, QPointer<QCPAxis>> curveKeyAxisMap;
    QTimer* queryTimer = nullptr;
    int elapsedSeconds = 0;
    int queryInterval = 1000;
    QString requestAP_url;
    QString queryAPI_url;
    QString arrowCreator;
    QColor creatorColor = QColor(0, 0, 0);
    int apiP2PId = 0;
    // The last request as sent: its indented JSON text (the request object
    // is read from it on demand, so a large request is held once).
    QByteArray requestBody;
    QJsonObject replyObject;
    QJsonObject apiToLocalTable;
    QJsonObject localToApiTable;
    // From the settings at construction: the transfer timeout of the POST
    // and of each poll, and the largest reply read.
    int transferTimeoutMs = 60000;
    qint64 replySizeCap = 0;
    // A poll answered PROCESSING after this long was held by the service: the
    // next poll goes at once. One answered sooner waits for the next tick.
    int heldPollMs = 500;

    // The manager that carries the requests; one of the client's own is made
    // on first use. A manager handed in is not owned (tests pass a fake that
    // scripts the replies).
    QNetworkAccessManager* networkAccessManager();
    void setNetworkAccessManager(QNetworkAccessManager* manager);

    bool getIsReady() const { return isReady; }
    double getMatchedScore() const { return matchScoreThreshold; }
    bool isDedupedNeeded() const { return dedupedNeeded; }
    // The last request object (empty before the first request).
    QJsonObject requestObject() const;
    // The request object of the graphs under their names as shown (no
    // mapping) and without "isInLogAxis": the earlier form of the request.
    static QJsonObject plainRequestObj(const QList<QCPGraph*>& graphs);
    void recordCurveAxes(const QList<QCPGraph*>& graphs);
    // Sends one request with the curves: nothing at all without a request URL.
    void build88ArrowList(QList<QCPGraph*> totalCurves);
    // Ends the running request without a signal; whether one was running.
    bool cancel();

    ArrowList getTotalArrowList();
    ArrowList getTotalYaxisList();
    // The last reply and the last request as indented JSON: "done" or the
    // failure text.
    QString saveArrowList_inJsonFormat(QString fileName);
    QString saveRequestObj_inJsonFormat(QString fileName);
    static QString arrowDataToString(const ArrowData* arrow);

signals:
    void ready(int apiP2PId);
    void stop(int apiP2PId);
    void respond(QString status, int apiP2PId);
    void respondTime(QString text, int apiP2PId);

public slots:
    QJsonObject getTalvik88RequestObj(QList<QCPGraph*> graphList);
    void networkAccessManagerFinished(QNetworkReply* reply);
    void queryTalvik88ArrayList();
    ArrowData* createArrowData_byTalvik88JsonObject(QJsonObject arrowObj);
    ArrowData* createYaxisData_byTalvik88JsonObject(QJsonObject arrowObj);
    void timerEchoTimeout();
    QString getRespondTime();
    QString MappingTable_to_API(QString CurveName);
    QJsonObject API_to_MappingTable(QJsonObject replyObject);

private:
    void send(QNetworkReply* reply);
    void dropInFlight();
    void transferTimedOut();
    // The four-line report on respondTime, then stop; the exchange is over.
    void fail(const QString& errorMessage, const QString& requestId);
    void setAxes(ArrowData* arrow) const;

    QNetworkAccessManager* m_manager = nullptr;
    bool m_ownsManager = false;
    // The request's generation, carried on each of its replies.
    quint64 m_generation = 0;
    // DONE or a failure has ended the current request.
    bool m_over = false;
    QPointer<QNetworkReply> m_inFlight;
    // Since the last poll went out.
    QElapsedTimer m_pollClock;
    QTimer* m_transferTimer = nullptr;
    // The reply being read grew past the cap and was cut off.
    bool m_tooLarge = false;
    // The names of the last request, as sent.
    QSet<QString> m_sentNames;
};

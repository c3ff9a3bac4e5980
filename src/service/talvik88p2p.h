#pragma once

#include <QColor>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class QCPAxis;
class QCPGraph;
class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// One client of the outside curve-alignment service, bound to one endpoint
// and stamping its own creator name and colour on what it produces. This
// form is configured and idle: it builds requests and names, but sends
// nothing; sending and the reply handling come with the service subsystem.
class Talvik88P2P : public QObject
{
    Q_OBJECT
public:
    explicit Talvik88P2P(QObject* parent = nullptr);

    bool isReady = false;
    bool dedupedNeeded = false;
    double matchScoreThreshold = -1.0;
    // Made at the first request, so that an idle client costs no network set-up.
    QNetworkAccessManager* networkAccessManager = nullptr;
    QString talvik88RequestUid;
    QJsonArray talvik88arrowJsonArray;
    QJsonArray talvik88ArrowIncludeList;
    QJsonArray yaxisJsonArray;
    QMap<QString, QCPAxis*> curveValueAxisMap;
    QMap<QString, QCPAxis*> curveKeyAxisMap;
    QTimer* queryTimer = nullptr;
    int elapsedSeconds = 0;
    int queryInterval = 1000;
    QString requestAP_url;
    QString queryAPI_url;
    QString arrowCreator;
    QColor creatorColor = QColor(0, 0, 0);
    int apiP2PId = 0;
    QJsonObject requestObject;
    QJsonObject replyObject;
    QJsonObject apiToLocalTable;
    QJsonObject localToApiTable;

    bool getIsReady() const { return isReady; }
    double getMatchedScore() const { return matchScoreThreshold; }
    bool isDedupedNeeded() const { return dedupedNeeded; }
    void recordCurveAxes(const QList<QCPGraph*>& graphs);

signals:
    void ready(int apiP2PId);
    void stop(int apiP2PId);
    void respond(QString status, int apiP2PId);
    void respondTime(QString text, int apiP2PId);

public slots:
    QJsonObject getTalvik88RequestObj(QList<QCPGraph*> graphList);
    void networkAccessManagerFinished(QNetworkReply* reply);
    void queryTalvik88ArrayList();
    void timerEchoTimeout();
    QString getRespondTime();
    QString MappingTable_to_API(QString CurveName);

private:
    QNetworkAccessManager* network();
};

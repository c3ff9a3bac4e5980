#include "service/talvik88p2p.h"

#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "plot/chartwidget.h"

Talvik88P2P::Talvik88P2P(QObject* parent)
    : QObject(parent), queryTimer(new QTimer(this))
{
    queryTimer->setInterval(queryInterval);
    connect(queryTimer, SIGNAL(timeout()), this, SLOT(queryTalvik88ArrayList()));
}

QNetworkAccessManager* Talvik88P2P::network()
{
    if (!networkAccessManager) {
        networkAccessManager = new QNetworkAccessManager(this);
        connect(networkAccessManager, SIGNAL(finished(QNetworkReply*)), this,
                SLOT(networkAccessManagerFinished(QNetworkReply*)));
    }
    return networkAccessManager;
}

void Talvik88P2P::recordCurveAxes(const QList<QCPGraph*>& graphs)
{
    for (QCPGraph* graph : graphs) {
        if (!graph)
            continue;
        curveValueAxisMap.insert(graph->name(), graph->valueAxis());
        curveKeyAxisMap.insert(graph->name(), graph->keyAxis());
    }
}

QJsonObject Talvik88P2P::getTalvik88RequestObj(QList<QCPGraph*> graphList)
{
    QJsonArray curveList;
    for (QCPGraph* graph : graphList) {
        if (!graph)
            continue;
        QJsonArray xs;
        QJsonArray ys;
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it) {
            xs.append(it->key);
            ys.append(it->value);
        }
        QJsonObject curveData;
        curveData.insert(QStringLiteral("x"), xs);
        curveData.insert(QStringLiteral("y"), ys);
        QJsonObject element;
        element.insert(QStringLiteral("curveData"), curveData);
        element.insert(QStringLiteral("name"), MappingTable_to_API(graph->name()));
        element.insert(QStringLiteral("isInLogAxis"),
                       graph->valueAxis() && graph->valueAxis()->scaleType() == QCPAxis::stLogarithmic);
        curveList.append(element);
    }
    QJsonObject requestData;
    requestData.insert(QStringLiteral("curveList"), curveList);
    QJsonObject request;
    request.insert(QStringLiteral("requestData"), requestData);
    return request;
}

void Talvik88P2P::networkAccessManagerFinished(QNetworkReply* reply)
{
    // Nothing is sent by this form; a reply that still arrives is released.
    if (reply)
        reply->deleteLater();
}

void Talvik88P2P::queryTalvik88ArrayList()
{
    if (queryAPI_url.isEmpty()) {
        queryTimer->stop();
        qDebug() << "return because of this->queryAPI_url.isEmpty() ";
        return;
    }
    if (isReady) {
        queryTimer->stop();
        qDebug() << "return because of isReady == true, the timer has stopped";
        return;
    }
    if (!talvik88RequestUid.isEmpty()) {
        qDebug() << "request arrowList for id: " << talvik88RequestUid;
        network()->get(QNetworkRequest(QUrl(queryAPI_url + talvik88RequestUid)));
        return;
    }
    qDebug() << "return because talvik88RequestUid.isEmpty() || talvik88RequestUid == ''";
    qDebug() << "talvik88RequestUid: " << talvik88RequestUid;
}

void Talvik88P2P::timerEchoTimeout()
{
    qDebug() << "timerEcho timeout!!";
}

QString Talvik88P2P::getRespondTime()
{
    const int minutes = elapsedSeconds / 60;
    const int seconds = elapsedSeconds % 60;
    if (minutes > 0)
        return QString::number(minutes) + QStringLiteral(" min ") + QString::number(seconds) +
               QStringLiteral(" sec");
    return QString::number(seconds) + QStringLiteral(" sec");
}

QString Talvik88P2P::MappingTable_to_API(QString CurveName)
{
    // A local curve that bears another curve's API name is sent marked, so
    // that the reply cannot mistake it for that curve.
    if (apiToLocalTable.contains(CurveName)) {
        if (apiToLocalTable.value(CurveName).toString() != CurveName)
            return CurveName + QStringLiteral("_old");
        return CurveName;
    }
    if (localToApiTable.contains(CurveName))
        return localToApiTable.value(CurveName).toString();
    return CurveName;
}

// The objects that live as long as the main window: the MQW arrow tip and the
// four clients of the outside alignment service. The clients are configured
// from the settings file and stay idle until a request is made.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QErrorMessage>

#include "service/serviceendpoints.h"
#include "service/talvik88p2p.h"

void VorlixWorkbench::createTipBoxes()
{
    // The y-unit tip box is made with the y-unit dialogs.
    mqwArrowTip = new QErrorMessage(this);
    mqwArrowTipText = QStringLiteral("Please be aware that ONE MQW Arrow is useless...\n") +
                      QStringLiteral("MQW Arrow should be created pairwise.\n") +
                      QStringLiteral("When you create an MQW Arrow,\n") +
                      QStringLiteral("you should create the corresponding MQW Arrow(another one) immediately.\n");
}

void VorlixWorkbench::createServiceClients()
{
    static const struct
    {
        const char* creator;
        QColor color;
    } clients[] = {{"RoRuz", QColor(230, 92, 0)},
                   {"Qor", QColor(255, 108, 55)},
                   {"ZiDaraza", QColor(128, 51, 0)},
                   {"Pruv", QColor(60, 179, 113)}};
    Talvik88P2P** members[] = {&talvik88P2P_0, &talvik88P2P_1, &talvik88P2P_2, &talvik88P2P_3};
    for (int id = 0; id < 4; ++id) {
        auto* client = new Talvik88P2P(this);
        *members[id] = client;
        client->apiP2PId = id;
        client->arrowCreator = QString::fromLatin1(clients[id].creator);
        client->creatorColor = clients[id].color;
        client->requestAP_url = ServiceEndpoints::requestUrl(id);
        client->queryAPI_url = ServiceEndpoints::queryUrl(id);
        connect(client, SIGNAL(ready(int)), this, SLOT(talvik88P2PReady(int)));
        connect(client, SIGNAL(stop(int)), this, SLOT(talvik88P2PStop(int)));
        connect(client, SIGNAL(respond(QString, int)), this, SLOT(talvik88P2PRespond(QString, int)));
        connect(client, SIGNAL(respondTime(QString, int)), this,
                SLOT(talvik88P2PRespondTime(QString, int)));
        talvik88P2PList.append(client);
    }
}

Talvik88P2P* VorlixWorkbench::getTalvik88P2P()
{
    return talvik88P2P_0;
}

void VorlixWorkbench::setTalvik88RequestAPI_url(int apiP2PId, QString url)
{
    if (Talvik88P2P* client = talvik88P2PList.value(apiP2PId))
        client->requestAP_url = url;
}

void VorlixWorkbench::setTalvik88QueryAPI_url(int apiP2PId, QString url)
{
    if (Talvik88P2P* client = talvik88P2PList.value(apiP2PId))
        client->queryAPI_url = url;
}

void VorlixWorkbench::showMQWArrowCreateNoteMessage()
{
    mqwArrowTip->showMessage(mqwArrowTipText);
}

// Least forms of the receiving slots: the service subsystem turns the replies into arrows.
void VorlixWorkbench::talvik88P2PReady(int apiP2PId)
{
    qDebug() << "talvik88P2PReady" << apiP2PId;
}

void VorlixWorkbench::talvik88P2PStop(int apiP2PId)
{
    qDebug() << "talvik88P2PStop" << apiP2PId;
}

void VorlixWorkbench::talvik88P2PRespond(QString respond, int apiP2PId)
{
    qDebug().noquote() << "talvik88P2PRespond" << respond << apiP2PId;
}

void VorlixWorkbench::talvik88P2PRespondTime(QString respondTime, int apiP2PId)
{
    qDebug().noquote() << "talvik88P2PRespondTime" << respondTime << apiP2PId;
}

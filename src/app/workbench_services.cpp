// The objects that live as long as the main window: the MQW arrow tip and the
// alignment service with its four clients, configured from the settings file;
// the slots the clients' signals reach forward to the service.
#include "app/vorlixworkbench.h"
#include "app/workbenchconstruction.h"

#include <QDebug>
#include <QErrorMessage>

#include "arrows/arrowstore.h"
#include "service/alignmentservice.h"
#include "service/talvik88p2p.h"

// Makes the arrow tip box and the alignment service when they are first missed, and passes the
// window's alignment calls on to that service. Making the service also connects its clients'
// signals to slots of the window, so a client's news goes from client to window slot to service.
// In the other direction the service reaches the window through a host adapter that holds a plain
// reference, so the window has to outlive the service. The tip box is a child of the window, which
// deletes it.
void WorkbenchConstruction::createTipBoxes(VorlixWorkbench& w)
{
    // The y-unit tip box is made with the y-unit dialogs.
    w.mqwArrowTip = new QErrorMessage(&w);
    w.mqwArrowTipText = QStringLiteral("Please be aware that ONE MQW Arrow is useless...\n") +
                      QStringLiteral("MQW Arrow should be created pairwise.\n") +
                      QStringLiteral("When you create an MQW Arrow,\n") +
                      QStringLiteral("you should create the corresponding MQW Arrow(another one) immediately.\n");
}

namespace {

// The main window as the alignment service sees it.
class WorkbenchServiceHost : public AlignmentServiceHost
{
public:
    explicit WorkbenchServiceHost(VorlixWorkbench& wb) : m_wb(wb) {}
    QList<QCPGraph*> serviceCurves() override { return m_wb.getAllCurves(); }
    void showServiceWarning(const QString& text) override
    {
        m_wb.showMsg(text, QStringLiteral("Warning"));
    }
    QString exchangeFolder() const override { return m_wb.saveFilePath; }
    QString workingSpaceFolder() const override { return m_wb.dummyPath; }
    // The pointer is dereferenced unchecked, so the arrow store must exist before the service asks
    // for it.
    ArrowStore& serviceArrows() override { return *m_wb.arrows(); }
    QCustomPlot* servicePlot() override { return m_wb.getCustomPlot(); }

private:
    VorlixWorkbench& m_wb;
};

} // namespace

void WorkbenchConstruction::createServiceClients(VorlixWorkbench& w)
{
    // Set before the loop, which takes the clients from it. A second call would replace the
    // service, so alignmentService() calls this just while m_service is empty.
    w.m_service = std::make_unique<AlignmentService>(std::make_unique<WorkbenchServiceHost>(w));
    for (Talvik88P2P* client : w.m_service->clients) {
        // The clients share these four slots; the apiP2PId that arrives with a signal tells the
        // service which client is meant. Qt drops the connections when the client or the window is
        // destroyed.
        QObject::connect(client, &Talvik88P2P::ready, &w, &VorlixWorkbench::talvik88P2PReady);
        QObject::connect(client, &Talvik88P2P::stop, &w, &VorlixWorkbench::talvik88P2PStop);
        QObject::connect(client, &Talvik88P2P::respond, &w, &VorlixWorkbench::talvik88P2PRespond);
        QObject::connect(client, &Talvik88P2P::respondTime, &w,
                         &VorlixWorkbench::talvik88P2PRespondTime);
    }
}

AlignmentService* VorlixWorkbench::alignmentService()
{
    // The forwarders go through here, so none of them has to check for a service or care about
    // being the first caller. It must not be called once shutdown has released m_service, since
    // the empty pointer would make it build another.
    if (!m_service)
        WorkbenchConstruction::createServiceClients(*this);
    return m_service.get();
}

Talvik88P2P* VorlixWorkbench::getTalvik88P2P()
{
    // Callers that name no id get client 0; asking for it also creates the service if there is
    // none yet.
    return alignmentService()->client(0);
}

void VorlixWorkbench::setTalvik88RequestAPI_url(int apiP2PId, QString url)
{
    alignmentService()->setTalvik88RequestAPI_url(apiP2PId, url);
}

void VorlixWorkbench::setTalvik88QueryAPI_url(int apiP2PId, QString url)
{
    alignmentService()->setTalvik88QueryAPI_url(apiP2PId, url);
}

void VorlixWorkbench::setTalvik88ArrowIncludeList(QJsonArray talvik88ArrowIncludeList,
                                                  int apiP2PId)
{
    alignmentService()->setTalvik88ArrowIncludeList(talvik88ArrowIncludeList, apiP2PId);
}

void VorlixWorkbench::setTalvik88DedupedNeeded(bool isDedupedNeeded)
{
    alignmentService()->setTalvik88DedupedNeeded(isDedupedNeeded);
}

void VorlixWorkbench::setTalvik88MatchScoreThreshold(double matchScoreThreshold)
{
    alignmentService()->setTalvik88MatchScoreThreshold(matchScoreThreshold);
}

void VorlixWorkbench::setTalvik88APIMappingTable(int apiP2PId)
{
    alignmentService()->setTalvik88APIMappingTable(apiP2PId);
}

void VorlixWorkbench::getTalvik88TotalArrowList(int apiP2PId)
{
    alignmentService()->getTalvik88TotalArrowList(apiP2PId);
}

void VorlixWorkbench::showMQWArrowCreateNoteMessage()
{
    // Box and text are set together in createTipBoxes(), so testing the box covers both.
    if (!mqwArrowTip)
        WorkbenchConstruction::createTipBoxes(*this);
    // QErrorMessage leaves out a message the user has chosen not to see again, so this call may
    // show nothing.
    mqwArrowTip->showMessage(mqwArrowTipText);
}

void VorlixWorkbench::talvik88P2PReady(int apiP2PId)
{
    alignmentService()->talvik88P2PReady(apiP2PId);
}

void VorlixWorkbench::talvik88P2PStop(int apiP2PId)
{
    alignmentService()->talvik88P2PStop(apiP2PId);
}

void VorlixWorkbench::talvik88P2PRespond(QString respond, int apiP2PId)
{
    alignmentService()->talvik88P2PRespond(respond, apiP2PId);
}

void VorlixWorkbench::talvik88P2PRespondTime(QString respondTime, int apiP2PId)
{
    alignmentService()->talvik88P2PRespondTime(respondTime, apiP2PId);
}

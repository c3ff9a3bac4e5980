/*
 * Sends the chart's curves to four alignment clients and puts the arrows they return into the
 * host's arrow store. getTalvik88TotalArrowList() starts a request or refuses it;
 * talvik88P2PReady() takes a good answer, talvik88P2PStop() a failed one, and the two respond
 * slots pass texts to the panel. Exchange files are written beside the remembered dialog path, the
 * request bodies by a worker thread. Panels and warnings can vanish or run event loops in between,
 * so panel() is asked again after a warning.
 */
#include "service/alignmentservice.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QThreadPool>

#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "platform/userfolders.h"
#include "service/serviceendpoints.h"
#include "service/servicepanel.h"
#include "service/servicereply.h"
#include "service/talvik88p2p.h"

AlignmentService::AlignmentService(std::unique_ptr<AlignmentServiceHost> host, QObject* parent)
    : QObject(parent), m_host(std::move(host)), m_dumps(std::make_unique<QThreadPool>())
{
    // With a single thread the dumps are written one after another in the order they were started,
    // so two dumps to the same file name cannot mix.
    m_dumps->setMaxThreadCount(1);
    static const struct
    {
        const char* creator;
        QColor color;
    } table[] = {{"RoRuz", QColor(230, 92, 0)},
                 {"Qor", QColor(255, 108, 55)},
                 {"ZiDaraza", QColor(128, 51, 0)},
                 {"Pruv", QColor(60, 179, 113)}};
    // The id is the row in the table as well as the key for both service addresses, so reordering
    // the rows would give a client another creator's name and colour.
    for (int id = 0; id < 4; ++id) {
        auto* c = new Talvik88P2P(this);
        c->apiP2PId = id;
        c->arrowCreator = QString::fromLatin1(table[id].creator);
        c->creatorColor = table[id].color;
        c->requestAP_url = ServiceEndpoints::requestUrl(id);
        c->queryAPI_url = ServiceEndpoints::queryUrl(id);
        clients.append(c);
    }
}

// The dumps under way are finished first; then the clients go: a transfer
// they end still reaches no one.
AlignmentService::~AlignmentService()
{
    waitForExchangeFiles();
    qDeleteAll(clients);
    clients.clear();
}

void AlignmentService::clearMappingTables()
{
    apiToLocalTable = QJsonObject();
    localToApiTable = QJsonObject();
}

void AlignmentService::attachPanel(QObject* panel)
{
    // Objects that are not a ServicePanel are ignored, and attaching the same panel twice leaves
    // one entry.
    if (qobject_cast<ServicePanel*>(panel) && !m_panels.contains(panel))
        m_panels.append(panel);
}

// Gives the panel attached first among those still alive. Deleted panels read as null and are
// passed over, so the result can change from one call to the next, and is null when none is left.
ServicePanel* AlignmentService::panel() const
{
    for (const QPointer<QObject>& object : m_panels)
        if (object)
            return qobject_cast<ServicePanel*>(object.data());
    return nullptr;
}

void AlignmentService::setTalvik88ArrowIncludeList(QJsonArray includeList, int apiP2PId)
{
    if (Talvik88P2P* c = client(apiP2PId))
        c->talvik88ArrowIncludeList = includeList;
}

void AlignmentService::setTalvik88DedupedNeeded(bool isDedupedNeeded)
{
    // Reaches only the first client, the one with id 0, as does the score threshold below.
    clients.first()->dedupedNeeded = isDedupedNeeded;
}

void AlignmentService::setTalvik88MatchScoreThreshold(double matchScoreThreshold)
{
    clients.first()->matchScoreThreshold = matchScoreThreshold;
}

void AlignmentService::setTalvik88APIMappingTable(int apiP2PId)
{
    if (Talvik88P2P* c = client(apiP2PId)) {
        // The client gets the tables as they are at this moment; after a change or
        // clearMappingTables() this has to be called again to take effect there.
        c->apiToLocalTable = apiToLocalTable;
        c->localToApiTable = localToApiTable;
    }
}

void AlignmentService::setTalvik88RequestAPI_url(int apiP2PId, QString url)
{
    if (Talvik88P2P* c = client(apiP2PId))
        c->requestAP_url = url;
}

void AlignmentService::setTalvik88QueryAPI_url(int apiP2PId, QString url)
{
    if (Talvik88P2P* c = client(apiP2PId))
        c->queryAPI_url = url;
}

void AlignmentService::applyAlignMethod(int item)
{
    for (const ServiceEndpoints::Repoint& repoint : ServiceEndpoints::alignMethodRepoints(item)) {
        setTalvik88RequestAPI_url(repoint.apiP2PId, repoint.requestUrl);
        // An entry with keepQuery changes only the request address and leaves the client's query
        // address as it was.
        if (!repoint.keepQuery)
            setTalvik88QueryAPI_url(repoint.apiP2PId, repoint.queryUrl);
    }
}

QString AlignmentService::loadCurvesFirstText()
{
    return QStringLiteral("Please load curves first");
}

QString AlignmentService::notConfiguredText(const QString& creator)
{
    return QStringLiteral("The alignment service of ") + creator +
           QStringLiteral(" is not configured: set its host under [service] in the settings file");
}

QString AlignmentService::batchFailureText()
{
    return QStringLiteral("FAIL__please check API error msg by redo this case in non_batch mode");
}

void AlignmentService::getTalvik88TotalArrowList(int apiP2PId)
{
    Talvik88P2P* c = client(apiP2PId);
    if (!c)
        return;
    const QList<QCPGraph*> curves = m_host->serviceCurves();
    ServicePanel* p = panel();
    // Missing curves are reported ahead of a missing address, so when both apply the user is told
    // to load curves first.
    if (curves.isEmpty() || c->requestAP_url.isEmpty()) {
        const QString refusal =
            curves.isEmpty() ? loadCurvesFirstText() : notConfiguredText(c->arrowCreator);
        if (p)
            p->setApiProgressBarState(QStringLiteral("RESET"), apiP2PId);
        // A batch would wait for an answer that never comes: the refusal is
        // its failure, recorded like a failure answer and not shown.
        if (p && p->isBatchMode())
            talvik88P2PRespondTime(ServiceReply::failureReport(c->arrowCreator, refusal, QString()),
                                   apiP2PId);
        else
            m_host->showServiceWarning(refusal);
        return;
    }
    c->build88ArrowList(curves);
    if (p)
        p->setApiProgressBarState(QStringLiteral("BUSY"), apiP2PId);
}

void AlignmentService::cancelRequest(int apiP2PId)
{
    Talvik88P2P* c = client(apiP2PId);
    // When cancel() reports false the progress bar is left alone, so a finished request keeps its
    // state.
    if (!c || !c->cancel())
        return;
    if (ServicePanel* p = panel())
        p->setApiProgressBarState(QStringLiteral("RESET"), apiP2PId);
}

void AlignmentService::loadUserRevisedArrows(const QJsonArray& arrowList,
                                             const QJsonArray& yaxisList)
{
    // Client 1 serves as the parser here: its two JSON arrays are overwritten and no request is
    // sent. The axes must be recorded before the arrow lists are built from them.
    Talvik88P2P* reader = client(1);
    reader->talvik88arrowJsonArray = arrowList;
    reader->yaxisJsonArray = yaxisList;
    // The arrows take the axes of the curves on the chart now.
    reader->recordCurveAxes(m_host->serviceCurves());
    ArrowList arrows = reader->getTotalArrowList();
    ArrowList items = reader->getTotalYaxisList();
    const QString memo = QStringLiteral("UserRevisedArrow_Loaded");
    // Set before the lists are stored, so that the clone taken below is made from arrows that
    // already carry the memo.
    for (ArrowData* arrow : arrows.arrowList + items.arrowList)
        arrow->setArrowMemo(memo);

    ArrowStore& store = m_host->serviceArrows();
    QCustomPlot* plot = m_host->servicePlot();
    const QDateTime now = QDateTime::currentDateTime();
    // Loading replaces what is in the store, whereas talvik88P2PReady() appends to it. The old
    // arrows are deleted with the plot at hand before their list is refilled.
    store.totalArrowList.deleteAllArrowData(plot);
    store.totalArrowList.appendArrowList(arrows, plot, true);
    store.totalArrowList.setRecordList(store.totalArrowList.arrowList);
    store.totalArrowList.startTime = now;
    store.originalTotalArrowList.deleteAllArrowData(plot);
    // Cloned after the append, so the original list holds separate arrows with the state just
    // loaded.
    store.originalTotalArrowList = store.totalArrowList.clone();
    store.totalYaxisList.deleteAllArrowData(plot);
    store.totalYaxisList.appendArrowList(items, plot, true);
    store.totalYaxisList.setRecordList(store.totalYaxisList.arrowList);
    store.totalYaxisList.startTime = now;
}

QString AlignmentService::exchangeFile(const QString& prefix, const Talvik88P2P* c) const
{
    // The remembered dialog path may name the file last saved; the files go
    // beside it, joined with a separator so that they land in the folder.
    QString folder = UserFolders::folderOf(m_host->exchangeFolder());
    // With the folder /data/run, the prefix respond_ and the creator Qor this gives
    // /data/run/respond_Qor.json. An empty folder gets no separator, as that would point to the
    // root; the result is then relative to the current directory.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder + prefix + c->arrowCreator + QStringLiteral(".json");
}

void AlignmentService::showIfNotDone(const QString& result)
{
    if (result != QLatin1String("done"))
        m_host->showServiceWarning(result);
}

void AlignmentService::dumpRequest(const Talvik88P2P* c, const QString& fileName)
{
    // An empty body is written as an empty JSON object, so the file still holds valid JSON. The
    // text is taken here, on the calling thread, because the client may change its body before the
    // worker runs.
    const QByteArray text = c->requestBody.isEmpty()
                                ? QJsonDocument(QJsonObject()).toJson(QJsonDocument::Indented)
                                : c->requestBody;
    // The task uses this, so the service must outlive it; the destructor waits for that reason. A
    // failure is queued back to the service's own thread, since a warning must not be opened from
    // the worker.
    m_dumps->start([this, text, fileName] {
        const QString result = ServiceReply::saveJsonInPlace(text, fileName);
        if (result != QLatin1String("done"))
            QMetaObject::invokeMethod(
                this, [this, result] { showIfNotDone(result); }, Qt::QueuedConnection);
    });
}

// Blocks until the files are written. Warnings about failed dumps are only queued by then and
// appear once the event loop runs again.
void AlignmentService::waitForExchangeFiles()
{
    m_dumps->waitForDone();
}

void AlignmentService::talvik88P2PReady(int apiP2PId)
{
    // Set before the checks, so that readiness is reported even when there is no client or panel.
    isAPIReady = true;
    Talvik88P2P* c = client(apiP2PId);
    if (!c || !panel())
        return;
    const QString respondFile = exchangeFile(QStringLiteral("respond_"), c);
    // Saved directly and not through the worker, because the copy below needs the file to exist
    // already.
    showIfNotDone(c->saveArrowList_inJsonFormat(respondFile));
    dumpRequest(c, exchangeFile(QStringLiteral("request_"), c));
    const QString workingSpace = m_host->workingSpaceFolder();
    if (QFileInfo::exists(respondFile) && !workingSpace.isEmpty()) {
        const QString copy = QDir(workingSpace).filePath(QFileInfo(respondFile).fileName());
        // A file of that name already in the working space is kept; QFile::copy() would not
        // overwrite it anyway.
        if (!QFileInfo::exists(copy))
            QFile::copy(respondFile, copy);
    }

    // A warning above runs a nested event loop; the lists are read now.
    ArrowStore& store = m_host->serviceArrows();
    QCustomPlot* plot = m_host->servicePlot();
    // Appended and not replaced, so answers from several clients gather in one list. The original
    // list is then cloned anew from the whole of it.
    store.totalArrowList.appendArrowList(c->getTotalArrowList(), plot, true);
    store.totalArrowList.setRecordList(store.totalArrowList.arrowList);
    store.totalArrowList.startTime = QDateTime::currentDateTime();
    store.originalTotalArrowList.deleteAllArrowData(plot);
    store.originalTotalArrowList = store.totalArrowList.clone();
    store.totalYaxisList.appendArrowList(c->getTotalYaxisList(), plot, true);
    store.totalYaxisList.setRecordList(store.totalYaxisList.arrowList);
    store.totalYaxisList.startTime = QDateTime::currentDateTime();
    if (ServicePanel* p = panel())
        p->setApiProgressBarState(QStringLiteral("DONE"), apiP2PId);
}

// Writes the failed exchange under names of its own, so the respond_ and request_ files of the
// last good answer remain, and leaves the arrow store untouched.
void AlignmentService::talvik88P2PStop(int apiP2PId)
{
    Talvik88P2P* c = client(apiP2PId);
    ServicePanel* p = panel();
    if (!c || !p)
        return;
    p->setApiProgressBarState(QStringLiteral("DONE"), apiP2PId);
    showIfNotDone(c->saveArrowList_inJsonFormat(exchangeFile(QStringLiteral("errorRespond_"), c)));
    dumpRequest(c, exchangeFile(QStringLiteral("errorRequest_"), c));
}

void AlignmentService::talvik88P2PRespond(QString respond, int apiP2PId)
{
    if (ServicePanel* p = panel())
        p->setApiRespondLabelText(respond, apiP2PId);
}

void AlignmentService::talvik88P2PRespondTime(QString text, int apiP2PId)
{
    // Any text containing FAIL in capitals counts as a failure. It sets isAPIReady even without a
    // panel, so that whatever waits for the answer is released.
    const bool failed = text.contains(QStringLiteral("FAIL"));
    if (failed)
        isAPIReady = true;
    ServicePanel* p = panel();
    if (!p)
        return;
    if (failed) {
        if (!p->isBatchMode())
            m_host->showServiceWarning(text);
        // The warning may have closed the helper.
        p = panel();
        if (!p)
            return;
        // The full text is kept with the failed step, while the label gets the fixed text of
        // batchFailureText(). The step must be added before text is overwritten.
        p->addFailedStep(999, text);
        text = batchFailureText();
    }
    p->setApiRespondTimeLabelText(text, apiP2PId);
}

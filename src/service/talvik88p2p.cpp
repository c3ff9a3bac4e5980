/*
 * Runs one exchange at a time with an HTTP service: build88ArrowList posts the curves,
 * networkAccessManagerFinished judges each answer, and queryTalvik88ArrayList asks again by
 * request id while the answer is PROCESSING. The steps share m_generation, m_over and m_inFlight,
 * which decide whether an answer still counts and whether a new transfer may start. A DONE answer
 * is kept as stamped JSON arrays and announced by ready, while a failure goes through fail and
 * ends in stop. Arrows are built from the arrays only on request and get their axes from the maps
 * filled when the curves were sent, so recording must come before building.
 */
#include "service/talvik88p2p.h"

#include <QDebug>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <cstdio>
#include <functional>

#include "arrows/arrowdata.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "service/bulkuploadaccessmanager.h"
#include "service/servicearrows.h"
#include "service/serviceendpoints.h"
#include "service/servicereply.h"
#include "service/servicerequest.h"

namespace {

// The dynamic property that ties a reply to its request: send writes it and
// networkAccessManagerFinished compares it with m_generation.
const char* const generationProperty = "talvik88Generation";

// Redirects are followed only to the same scheme, host and port; an https
// address keeps the manager's certificate checks, which nothing here relaxes.
QNetworkRequest serviceRequest(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

} // namespace

namespace {

// Each reply as indented JSON on standard output, while trace output is on
// (a large result would otherwise flood the terminal).
void traceReply(const QJsonObject& object)
{
    if (!DebugChannel::isOn())
        return;
    const QByteArray text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    std::fputc('\n', stdout);
    // Flushed at once so that the trace shows up while the program runs, even when standard output
    // is a buffered pipe.
    std::fflush(stdout);
}

} // namespace

// Both timers are children of the client and go with it. Neither runs yet: build88ArrowList starts
// the repeating poll timer and send starts the single-shot transfer timer.
Talvik88P2P::Talvik88P2P(QObject* parent)
    : QObject(parent), queryTimer(new QTimer(this)),
      transferTimeoutMs(ServiceEndpoints::transferTimeoutSeconds() * 1000),
      replySizeCap(ServiceEndpoints::replySizeCapBytes()), m_transferTimer(new QTimer(this))
{
    queryTimer->setInterval(queryInterval);
    connect(queryTimer, &QTimer::timeout, this, &Talvik88P2P::queryTalvik88ArrayList);
    m_transferTimer->setSingleShot(true);
    connect(m_transferTimer, &QTimer::timeout, this, &Talvik88P2P::transferTimedOut);
}

Talvik88P2P::~Talvik88P2P()
{
    // A transfer still under way ends with the client, unheard.
    if (m_inFlight) {
        // Disconnected before the abort, because abort emits finished and would otherwise call
        // networkAccessManagerFinished on an object being destroyed.
        m_inFlight->disconnect(this);
        m_inFlight->abort();
    }
}

QNetworkAccessManager* Talvik88P2P::networkAccessManager()
{
    // Made at the first request, so that an idle client costs no network set-up.
    if (!m_manager) {
        m_manager = new BulkUploadAccessManager(this);
        m_ownsManager = true;
    }
    return m_manager;
}

// Passing null brings back the lazy default, since networkAccessManager then makes a manager of
// its own again.
void Talvik88P2P::setNetworkAccessManager(QNetworkAccessManager* manager)
{
    // Done while the old manager still exists, because its replies are its children and would be
    // deleted with it.
    dropInFlight();
    if (m_ownsManager)
        delete m_manager;
    m_manager = manager;
    m_ownsManager = false;
}

QJsonObject Talvik88P2P::requestObject() const
{
    return ServiceReply::parse(requestBody);
}

// Keyed by the graph's own name, not the name sent, because replies are mapped back to local names
// before arrows are built. Entries of earlier requests stay, and a later graph of the same name
// replaces the earlier one.
void Talvik88P2P::recordCurveAxes(const QList<QCPGraph*>& graphs)
{
    for (QCPGraph* graph : graphs) {
        if (!graph)
            continue;
        curveValueAxisMap.insert(graph->name(), graph->valueAxis());
        curveKeyAxisMap.insert(graph->name(), graph->keyAxis());
    }
}

namespace {

// The two callers differ only in nameAsSent: one maps names for the service, the other passes them
// through. Null graphs are skipped, and a graph without a value axis counts as not logarithmic.
QVector<ServiceRequest::Curve> requestCurves(const QList<QCPGraph*>& graphs,
                                             const std::function<QString(QString)>& nameAsSent)
{
    QVector<ServiceRequest::Curve> curves;
    for (QCPGraph* graph : graphs) {
        if (!graph)
            continue;
        curves.append(
            {nameAsSent(graph->name()), curveView(graph),
             graph->valueAxis() && graph->valueAxis()->scaleType() == QCPAxis::stLogarithmic});
    }
    return curves;
}

} // namespace

QJsonObject Talvik88P2P::getTalvik88RequestObj(QList<QCPGraph*> graphList)
{
    return ServiceRequest::object(requestCurves(
        graphList, [this](const QString& name) { return MappingTable_to_API(name); }));
}

QJsonObject Talvik88P2P::plainRequestObj(const QList<QCPGraph*>& graphs)
{
    return ServiceRequest::object(requestCurves(graphs, [](const QString& name) { return name; }),
                                  false);
}

// Starts a new exchange and replaces any running one. Without a request URL it returns before
// touching any state, so an exchange under way simply goes on.
void Talvik88P2P::build88ArrowList(QList<QCPGraph*> totalCurves)
{
    if (requestAP_url.isEmpty()) {
        qCDebug(lcTrace) << "return becausethis->requestAP_url.isEmpty() ";
        return;
    }
    const QVector<ServiceRequest::Curve> curves = requestCurves(
        totalCurves, [this](const QString& name) { return MappingTable_to_API(name); });
    dropInFlight();
    // Makes everything left of the previous exchange stale, both late replies and a refusal still
    // waiting in the event queue.
    ++m_generation;
    m_over = false;
    // The dumps of this exchange never show an earlier exchange's reply.
    replyObject = QJsonObject();
    requestBody = ServiceRequest::body(curves);
    // Kept as sent, since the reply is checked against these names before its own names are mapped
    // back.
    m_sentNames.clear();
    for (const ServiceRequest::Curve& curve : curves)
        m_sentNames.insert(curve.name);
    isReady = false;
    elapsedSeconds = 0;
    talvik88RequestUid.clear();
    // Runs before the POST is answered. Ticks until then find no request id and do nothing, but
    // the timer must be active for the immediate poll after the first PROCESSING answer.
    queryTimer->start(queryInterval);
    recordCurveAxes(totalCurves);

    const QUrl url(requestAP_url);
    QString refusal;
    // An empty body stands for curves too large to send. Otherwise the address must be a valid
    // http or https one before a transfer is made.
    if (requestBody.isEmpty())
        refusal = ServiceReply::requestTooLargeMessage();
    else if (!url.isValid() ||
             (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        refusal = ServiceReply::unsupportedAddressMessage();
    if (!refusal.isEmpty()) {
        // Reported once the caller has taken the request as sent.
        const quint64 generation = m_generation;
        QMetaObject::invokeMethod(
            this,
            [this, generation, refusal] {
                // A newer request raises m_generation and cancel sets m_over, so a refusal still
                // queued at that moment reports nothing.
                if (generation == m_generation && !m_over)
                    fail(refusal, QString());
            },
            Qt::QueuedConnection);
        return;
    }
    QNetworkRequest request = serviceRequest(url);
    request.setRawHeader("Content-Type", "application/json");
    send(networkAccessManager()->post(request, requestBody));
}

// Answers false on a client that has sent nothing, after DONE or a failure, and on a second call
// in a row.
bool Talvik88P2P::cancel()
{
    const bool running = m_generation > 0 && !m_over;
    m_over = true;
    queryTimer->stop();
    dropInFlight();
    return running;
}

// Expects no other transfer in flight: build88ArrowList drops the old one first, and
// queryTalvik88ArrayList returns while one is unanswered.
void Talvik88P2P::send(QNetworkReply* reply)
{
    reply->setProperty(generationProperty, m_generation);
    m_inFlight = reply;
    m_tooLarge = false;
    connect(reply, &QNetworkReply::finished, this,
            [this, reply] { networkAccessManagerFinished(reply); });
    // Each sign of progress restarts the timer, so the timeout limits silence and not the whole
    // duration. With 60000 ms, a five-minute transfer that moves data every ten seconds is not cut
    // off.
    auto progress = [this, reply](qint64 bytes, qint64 total) {
        if (reply != m_inFlight)
            return;
        m_transferTimer->start(transferTimeoutMs);
        Q_UNUSED(bytes)
        Q_UNUSED(total)
    };
    connect(reply, &QNetworkReply::uploadProgress, this, progress);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this, reply, progress](qint64 received, qint64 total) {
                progress(received, total);
                // The announced total is tested too, so an oversized reply can stop before it has
                // arrived; an unknown total is -1 and never exceeds the cap. m_tooLarge must be
                // set before abort, because abort emits finished and the handler reads the flag.
                if (reply == m_inFlight && (received > replySizeCap || total > replySizeCap)) {
                    m_tooLarge = true;
                    reply->abort();
                }
            });
    // Started here as well, so that a connection that never reports progress still times out.
    m_transferTimer->start(transferTimeoutMs);
}

// The pointer is cleared and the signals cut before abort, so the finished signal it emits reaches
// no handler here. That handler would have released the reply, so deleteLater is called here
// instead.
void Talvik88P2P::dropInFlight()
{
    m_transferTimer->stop();
    if (QNetworkReply* reply = m_inFlight.data()) {
        m_inFlight = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void Talvik88P2P::transferTimedOut()
{
    if (!m_inFlight || m_over)
        return;
    fail(ServiceReply::timeoutMessage(transferTimeoutMs / 1000), talvik88RequestUid);
    dropInFlight();
}

// The end state is set before the signals, so a directly connected slot already sees the exchange
// as over and cancel answers false there. isReady stays false.
void Talvik88P2P::fail(const QString& errorMessage, const QString& requestId)
{
    m_over = true;
    queryTimer->stop();
    emit respondTime(ServiceReply::failureReport(arrowCreator, errorMessage, requestId), apiP2PId);
    emit stop(apiP2PId);
}

void Talvik88P2P::networkAccessManagerFinished(QNetworkReply* reply)
{
    if (!reply)
        return;
    // Placed ahead of the early returns so that dropped replies are released too. It is deferred
    // because this runs inside the reply's own signal.
    reply->deleteLater();
    const bool current =
        reply == m_inFlight && reply->property(generationProperty).toULongLong() == m_generation;
    if (!current || m_over) {
        qCDebug(lcTrace) << "dropped a reply of an earlier request or after its end";
        return;
    }
    // Cleared before the answer is handled, as queryTalvik88ArrayList would otherwise take this
    // reply for an unanswered poll and skip the immediate next one.
    m_inFlight = nullptr;
    m_transferTimer->stop();
    // One byte beyond the cap is enough to tell a full reply from an oversized one: with a cap of
    // 1000, a body of 1000 bytes passes and one that yields 1001 is refused.
    const QByteArray body = reply->read(replySizeCap + 1);
    if (m_tooLarge || body.size() > replySizeCap) {
        fail(ServiceReply::tooLargeMessage(replySizeCap), talvik88RequestUid);
        return;
    }

    const QJsonObject received = ServiceReply::parse(body);
    const ServiceReply::Status status = ServiceReply::status(received);
    // Judged on the names as received, because m_sentNames holds the mapped names. Only after this
    // check are the names turned back into local ones.
    const QString untrusted = ServiceReply::untrustedReason(received, m_sentNames);
    if (!untrusted.isEmpty()) {
        // The error dump shows the reply as it came.
        replyObject = received;
        fail(untrusted, talvik88RequestUid);
        return;
    }
    const QJsonObject object = API_to_MappingTable(received);
    traceReply(object);
    const QString statusText = object.value(QStringLiteral("status")).toString();

    if (status == ServiceReply::Failed) {
        replyObject = object;
        fail(object.value(QStringLiteral("errorMessage")).toString(),
             object.value(QStringLiteral("requestId")).toString());
        return;
    }
    // True for the answer to the POST, since polls go out only once an id is kept. Later answers
    // never replace that id.
    const bool requestTaken = talvik88RequestUid.isEmpty();
    if (requestTaken) {
        // The id goes into the poll URL: only a safe one is taken, and a poll
        // that cannot go on is a failure.
        const QString id = object.value(QStringLiteral("requestId")).toString();
        // An unusable id matters only if a poll must follow. A DONE answer already brings its
        // result, and without a poll URL no id is needed, so both go on with the id left empty.
        if (ServiceReply::isValidRequestId(id)) {
            talvik88RequestUid = id;
        } else if (status == ServiceReply::Processing && !queryAPI_url.isEmpty()) {
            replyObject = object;
            fail(ServiceReply::invalidRequestIdMessage(), QString());
            return;
        }
    }
    if (status == ServiceReply::Processing) {
        // Empties what an earlier exchange left, so getTotalArrowList has no old result to build
        // from while this one is pending.
        talvik88arrowJsonArray = QJsonArray();
        yaxisJsonArray = QJsonArray();
        // Counts PROCESSING answers, not clock time: three of them at an interval of 2000 ms make
        // 6.
        elapsedSeconds += queryInterval / 1000;
        emit respond(statusText, apiP2PId);
        emit respondTime(getRespondTime(), apiP2PId);
        // The service has taken the request: it is asked for the result at
        // once (a service that holds a poll until the result is there then
        // answers as soon as it is), and from then on once an interval. A
        // poll the service held is followed by the next at once: the result
        // may come any moment, and the service holds that one too.
        const bool held = reply->operation() == QNetworkAccessManager::GetOperation &&
                          m_pollClock.isValid() && m_pollClock.elapsed() >= heldPollMs;
        // A slot on the two signals above may have called cancel, which stops the timer, or begun
        // a new request, which empties the id; neither leads to a poll here. As for held, with
        // heldPollMs at 500 an answer after 800 ms brings the next poll at once, one after 40 ms
        // waits for the tick. The GET test keeps a clock value from an earlier exchange from
        // counting for a POST.
        if ((requestTaken || held) && !talvik88RequestUid.isEmpty() && queryTimer->isActive()) {
            // Restarted so that the next tick comes a full interval after this poll, not shortly
            // behind it.
            queryTimer->start(queryInterval);
            queryTalvik88ArrayList();
        }
        return;
    }
    // The poll timer is not stopped here; its next tick sees isReady and stops itself. The flags
    // and arrays are set before ready goes out, since its slots may fetch the arrows straight
    // away.
    isReady = true;
    m_over = true;
    // Creator and colour are written in now, so changing them later does not alter a result
    // already received.
    talvik88arrowJsonArray =
        ServiceReply::stamped(object.value(QStringLiteral("arrowList")).toArray(), arrowCreator,
                              creatorColor.name(QColor::HexRgb));
    yaxisJsonArray =
        ServiceReply::stamped(object.value(QStringLiteral("YaxisList")).toArray(), arrowCreator);
    replyObject = object;
    emit ready(apiP2PId);
    emit respondTime(statusText, apiP2PId);
}

// Called by each timer tick and directly after some PROCESSING answers. A missing poll URL, a
// result or an ended exchange stops the timer; a missing id only skips the tick.
void Talvik88P2P::queryTalvik88ArrayList()
{
    if (queryAPI_url.isEmpty()) {
        queryTimer->stop();
        qCDebug(lcTrace) << "return because of this->queryAPI_url.isEmpty() ";
        return;
    }
    if (isReady) {
        queryTimer->stop();
        qCDebug(lcTrace) << "return because of isReady == true, the timer has stopped";
        return;
    }
    if (m_over) {
        queryTimer->stop();
        return;
    }
    if (!talvik88RequestUid.isEmpty()) {
        // Ticks are skipped, not queued: at an interval of 1000 ms, a poll held for 3.5 seconds
        // lets three ticks pass.
        if (m_inFlight) {
            qCDebug(lcTrace) << "the last poll is still unanswered: no new poll";
            return;
        }
        qCDebug(lcTrace) << "request arrowList for id: " << talvik88RequestUid;
        m_pollClock.start();
        send(networkAccessManager()->get(
            serviceRequest(QUrl(ServiceReply::pollUrl(queryAPI_url, talvik88RequestUid)))));
        return;
    }
    qCDebug(lcTrace) << "return because talvik88RequestUid.isEmpty() || talvik88RequestUid == ''";
    qCDebug(lcTrace) << "talvik88RequestUid: " << talvik88RequestUid;
}

// A curve name that was never recorded gives null axes, the same as an axis deleted since.
void Talvik88P2P::setAxes(ArrowData* arrow) const
{
    arrow->setStartAxes(curveKeyAxisMap.value(arrow->getStartCurveName()).data(),
                        curveValueAxisMap.value(arrow->getStartCurveName()).data());
    arrow->setEndAxes(curveKeyAxisMap.value(arrow->getEndCurveName()).data(),
                      curveValueAxisMap.value(arrow->getEndCurveName()).data());
}

ArrowData* Talvik88P2P::createArrowData_byTalvik88JsonObject(QJsonObject arrowObj)
{
    // The result may be null, which is passed on to the caller without axes.
    ArrowData* arrow = ServiceArrows::arrowFromObject(arrowObj);
    if (arrow)
        setAxes(arrow);
    return arrow;
}

ArrowData* Talvik88P2P::createYaxisData_byTalvik88JsonObject(QJsonObject arrowObj)
{
    return ServiceArrows::yaxisFromObject(arrowObj);
}

// Builds new arrows on each call with the filter members as they are now, so a changed threshold
// takes effect by calling again, without a new request.
ArrowList Talvik88P2P::getTotalArrowList()
{
    ServiceArrows::Filters filters;
    filters.matchScoreThreshold = matchScoreThreshold;
    filters.includeList = talvik88ArrowIncludeList;
    filters.dedupedNeeded = dedupedNeeded;
    ArrowList list;
    list.arrowList = ServiceArrows::filteredArrows(talvik88arrowJsonArray, filters);
    for (ArrowData* arrow : list.arrowList)
        setAxes(arrow);
    return list;
}

// Unlike the arrows, these items are neither filtered nor given axes.
ArrowList Talvik88P2P::getTotalYaxisList()
{
    ArrowList list;
    list.arrowList = ServiceArrows::yaxisItems(yaxisJsonArray);
    return list;
}

// Holds a reply only after DONE, a reported failure or a rejected reply. While PROCESSING, after a
// timeout or after an oversized reply, an empty object is saved.
QString Talvik88P2P::saveArrowList_inJsonFormat(QString fileName)
{
    return ServiceReply::saveJson(replyObject, fileName);
}

QString Talvik88P2P::saveRequestObj_inJsonFormat(QString fileName)
{
    // The body is the request object's indented JSON already.
    return requestBody.isEmpty() ? ServiceReply::saveJson(QJsonObject(), fileName)
                                 : ServiceReply::saveJson(requestBody, fileName);
}

QString Talvik88P2P::arrowDataToString(const ArrowData* arrow)
{
    return ServiceArrows::arrowDataToString(arrow);
}

void Talvik88P2P::timerEchoTimeout()
{
    qCDebug(lcTrace) << "timerEcho timeout!!";
}

QString Talvik88P2P::getRespondTime()
{
    return ServiceReply::respondTime(elapsedSeconds);
}

QString Talvik88P2P::MappingTable_to_API(QString CurveName)
{
    return ServiceRequest::nameAsSent(CurveName, apiToLocalTable, localToApiTable);
}

// The parameter hides the member replyObject, which stays unchanged here.
QJsonObject Talvik88P2P::API_to_MappingTable(QJsonObject replyObject)
{
    return ServiceReply::toLocalNames(replyObject, apiToLocalTable);
}

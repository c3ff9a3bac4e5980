#include "service/serviceendpoints.h"

#include <QRegularExpression>

#include "platform/appsettings.h"

const QString ServiceEndpoints::host1Key = QStringLiteral("service/host1");
const QString ServiceEndpoints::host2Key = QStringLiteral("service/host2");
const QString ServiceEndpoints::host3Key = QStringLiteral("service/host3");
const QString ServiceEndpoints::defaultHost = QStringLiteral("127.0.0.1");

QString ServiceEndpoints::host(const QString& key)
{
    static const QRegularExpression bareHost(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]{0,252})$"));
    const QString value = AppSettings::value(key, defaultHost).trimmed();
    return bareHost.match(value).hasMatch() ? value : defaultHost;
}

QString ServiceEndpoints::url(const QString& host, int port, const QString& path)
{
    return QStringLiteral("http://") + host + QLatin1Char(':') + QString::number(port) + path;
}

namespace {
// Client id to host setting, port, request path and result path (empty for
// the services that answer the request itself).
struct Endpoint
{
    const QString* hostKey;
    int port;
    const char* requestPath;
    const char* queryPath;
};

const Endpoint* endpoint(int apiP2PId)
{
    static const Endpoint endpoints[] = {
        {&ServiceEndpoints::host1Key, 8080, "/key", "/return/"},
        {&ServiceEndpoints::host2Key, 2000, "/pred", ""},
        {&ServiceEndpoints::host3Key, 4002, "/key", "/return/"},
        {&ServiceEndpoints::host3Key, 4001, "/pred", ""},
    };
    return apiP2PId >= 0 && apiP2PId < int(sizeof endpoints / sizeof *endpoints)
               ? &endpoints[apiP2PId]
               : nullptr;
}

QString endpointUrl(int apiP2PId, const char* Endpoint::*path)
{
    const Endpoint* e = endpoint(apiP2PId);
    if (!e || !*(e->*path))
        return QString();
    return ServiceEndpoints::url(ServiceEndpoints::host(*e->hostKey), e->port,
                                 QString::fromLatin1(e->*path));
}
} // namespace

QString ServiceEndpoints::requestUrl(int apiP2PId)
{
    return endpointUrl(apiP2PId, &Endpoint::requestPath);
}

QString ServiceEndpoints::queryUrl(int apiP2PId)
{
    return endpointUrl(apiP2PId, &Endpoint::queryPath);
}

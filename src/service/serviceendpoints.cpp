/*
 * Builds the service URLs from the host settings and fixed ports and paths. A client id selects a
 * row of the address table, the row names an endpoint, and the endpoint names a settings key and a
 * port. The host is asked from AppSettings and checked on each call, nothing being stored here. An
 * unset or refused host gives an empty text, which every later step passes on as an empty URL.
 */
#include "service/serviceendpoints.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/appsettings.h"

const QString ServiceEndpoints::host1Key = QStringLiteral("service/host1");
const QString ServiceEndpoints::host2Key = QStringLiteral("service/host2");
const QString ServiceEndpoints::host3Key = QStringLiteral("service/host3");
const QString ServiceEndpoints::transferTimeoutKey =
    QStringLiteral("service/transferTimeoutSeconds");
const QString ServiceEndpoints::replySizeCapKey = QStringLiteral("service/replySizeCapMiB");

QString ServiceEndpoints::schemeAndHost(const QString& value)
{
    // The host may hold letters, digits, dots and hyphens, up to 253 characters, and starts with a
    // letter or digit. With no ":" or "/" allowed after the scheme, "myhost:9000" and "myhost/x"
    // are refused.
    static const QRegularExpression form(
        QStringLiteral("^(https?://)?([A-Za-z0-9]([A-Za-z0-9.-]{0,252}))$"));
    const QRegularExpressionMatch match = form.match(value.trimmed());
    if (!match.hasMatch())
        return QString();
    const QString scheme =
        match.captured(1).isEmpty() ? QStringLiteral("http://") : match.captured(1);
    return scheme + match.captured(2);
}

QString ServiceEndpoints::host(const QString& key)
{
    return schemeAndHost(AppSettings::value(key));
}

QString ServiceEndpoints::url(const QString& schemeAndHost, int port, const QString& path)
{
    // Without this check an unset host would give a text such as ":8080/key", which no longer
    // tests as empty.
    if (schemeAndHost.isEmpty())
        return QString();
    return schemeAndHost + QLatin1Char(':') + QString::number(port) + path;
}

namespace {

struct EndpointSetting
{
    const QString* hostKey;
    int port;
};

EndpointSetting endpointSetting(ServiceEndpoints::Endpoint endpoint)
{
    switch (endpoint) {
    case ServiceEndpoints::RoRuzEndpoint:
        return {&ServiceEndpoints::host1Key, 8080};
    case ServiceEndpoints::QorEndpoint:
        return {&ServiceEndpoints::host2Key, 2000};
    case ServiceEndpoints::InternalEndpoint:
        return {&ServiceEndpoints::host3Key, 4001};
    case ServiceEndpoints::ZiDarazaEndpoint:
        return {&ServiceEndpoints::host3Key, 4002};
    case ServiceEndpoints::ZiDarazaEndpoint2b:
        return {&ServiceEndpoints::host3Key, 4003};
    }
    // Reached by a value outside the enum; the switch has no default, so compilers that check enum
    // switches can point out a new endpoint left without a case.
    return {&ServiceEndpoints::host1Key, 8080};
}

// Client id to its start endpoint, request path and result path (empty for
// the services that answer the request itself).
struct ClientAddress
{
    ServiceEndpoints::Endpoint endpoint;
    const char* requestPath;
    const char* queryPath;
};

const ClientAddress* clientAddress(int apiP2PId)
{
    // The row number is the client id, so rows must not be reordered. The order differs from the
    // enum: row 2 is ZiDarazaEndpoint and row 3 InternalEndpoint.
    static const ClientAddress addresses[] = {
        {ServiceEndpoints::RoRuzEndpoint, "/key", "/return/"},
        {ServiceEndpoints::QorEndpoint, "/pred", ""},
        {ServiceEndpoints::ZiDarazaEndpoint, "/key", "/return/"},
        {ServiceEndpoints::InternalEndpoint, "/pred", ""},
    };
    return apiP2PId >= 0 && apiP2PId < int(sizeof addresses / sizeof *addresses)
               ? &addresses[apiP2PId]
               : nullptr;
}

QString withPath(const QString& endpoint, const char* path)
{
    // An empty path gives an empty URL, not the bare endpoint, so the result URL of clients 1 and
    // 3 is empty even with their host set.
    return endpoint.isEmpty() || !*path ? QString() : endpoint + QString::fromLatin1(path);
}

int positiveSetting(const QString& key, int defaultValue)
{
    bool ok = false;
    const int value = AppSettings::value(key).toInt(&ok);
    // Text that is no number, zero and negative values all fall back to the default: a timeout of
    // "0" gives 60.
    return ok && value > 0 ? value : defaultValue;
}

} // namespace

QString ServiceEndpoints::endpoint(Endpoint endpoint)
{
    const EndpointSetting setting = endpointSetting(endpoint);
    return url(host(*setting.hostKey), setting.port, QString());
}

QString ServiceEndpoints::requestUrl(int apiP2PId)
{
    const ClientAddress* address = clientAddress(apiP2PId);
    return address ? withPath(endpoint(address->endpoint), address->requestPath) : QString();
}

QString ServiceEndpoints::queryUrl(int apiP2PId)
{
    const ClientAddress* address = clientAddress(apiP2PId);
    return address ? withPath(endpoint(address->endpoint), address->queryPath) : QString();
}

int ServiceEndpoints::transferTimeoutSeconds()
{
    return positiveSetting(transferTimeoutKey, 60);
}

qint64 ServiceEndpoints::replySizeCapBytes()
{
    // Widened to 64 bits before multiplying, since 2048 MiB would already overflow an int. The
    // default 64 gives 67108864 bytes.
    return qint64(positiveSetting(replySizeCapKey, 64)) * 1024 * 1024;
}

// The position of a text is the item number that alignMethodRepoints takes, so the two must change
// together.
QStringList ServiceEndpoints::alignMethodTexts()
{
    return {QStringLiteral("Negative ions - 負離子"), QStringLiteral("Tpower - Tellic power"),
            QStringLiteral("Cor - Corvanta"), QStringLiteral("Negative ions Model - 負離子模型")};
}

QVector<ServiceEndpoints::Repoint> ServiceEndpoints::alignMethodRepoints(int item)
{
    const QString internal = endpoint(InternalEndpoint);
    // The query URL stays empty here and keepQuery is true, so whoever applies the change must
    // test the flag before using that field.
    auto client3 = [&internal](const char* path) {
        return Repoint{3, withPath(internal, path), QString(), true};
    };
    auto client2 = [](Endpoint e) {
        const QString base = endpoint(e);
        return Repoint{2, withPath(base, "/key"), withPath(base, "/return/"), false};
    };
    switch (item) {
    case 0:
        return {client3("/pred"), client2(ZiDarazaEndpoint)};
    case 1:
        return {client3("/Tp_pred"), client2(ZiDarazaEndpoint2b)};
    case 2:
        return {client3("/Cor_pred")};
    default:
        // The model variant answers every index past the named ones.
        return {client3("/model_pred")};
    }
}

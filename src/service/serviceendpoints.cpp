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

QString ServiceEndpoints::requestUrl(int apiP2PId)
{
    switch (apiP2PId) {
    case 0:
        return url(host(host1Key), 8080, QStringLiteral("/key"));
    case 1:
        return url(host(host2Key), 2000, QStringLiteral("/pred"));
    case 2:
        return url(host(host3Key), 4002, QStringLiteral("/key"));
    case 3:
        return url(host(host3Key), 4001, QStringLiteral("/pred"));
    default:
        return QString();
    }
}

QString ServiceEndpoints::queryUrl(int apiP2PId)
{
    switch (apiP2PId) {
    case 0:
        return url(host(host1Key), 8080, QStringLiteral("/return/"));
    case 2:
        return url(host(host3Key), 4002, QStringLiteral("/return/"));
    default:
        return QString();
    }
}

#pragma once

#include <QString>

// The addresses of the outside curve-alignment service. The three hosts are
// settings ("[service] host1", "host2", "host3" of the settings file; each
// defaults to 127.0.0.1); ports and paths are fixed by the service. Every
// URL is "http://" + host + ":" + port + path.
class ServiceEndpoints
{
public:
    static const QString host1Key; // "service/host1"
    static const QString host2Key; // "service/host2"
    static const QString host3Key; // "service/host3"
    static const QString defaultHost;

    // A host text is taken only when it is a bare host name or address:
    // anything that would change the scheme, port or path gives the default.
    static QString host(const QString& key);
    static QString url(const QString& host, int port, const QString& path);

    // The request (POST) and result (GET prefix, empty for the services that
    // answer the request itself) URLs of client 0 to 3; empty for any other id.
    static QString requestUrl(int apiP2PId);
    static QString queryUrl(int apiP2PId);
};

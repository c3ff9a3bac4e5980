#pragma once

#include <QString>
#include <QVector>

// The addresses of the outside curve-alignment service. The three hosts are
// settings ("[service] host1", "host2", "host3" of the settings file), empty
// by default: a client whose host is not set has no address and is not
// configured. A host is a bare host name or address, optionally preceded by
// "http://" or "https://" (the scheme, http when none is given); the ports
// and paths are fixed by the service. Every URL is scheme + "://" + host +
// ":" + port + path.
class ServiceEndpoints
{
public:
    static const QString host1Key; // "service/host1"
    static const QString host2Key; // "service/host2"
    static const QString host3Key; // "service/host3"
    // Transfer timeout of each request and poll, in seconds (default 60).
    static const QString transferTimeoutKey; // "service/transferTimeoutSeconds"
    // Largest reply read, in MiB (default 64).
    static const QString replySizeCapKey; // "service/replySizeCapMiB"

    // One service instance: the scheme, host and port its addresses begin with.
    enum Endpoint {
        RoRuzEndpoint,      // host1, port 8080 (client 0)
        QorEndpoint,        // host2, port 2000 (client 1)
        InternalEndpoint,   // host3, port 4001 (client 3: "endpoint 3")
        ZiDarazaEndpoint,   // host3, port 4002 (client 2: "endpoint 2a")
        ZiDarazaEndpoint2b, // host3, port 4003 (a second instance of client 2's service)
    };

    // The scheme and host of a setting value, "http://" added when it has
    // none; empty for an empty value or one that is not a bare host (it
    // could change the port or path).
    static QString schemeAndHost(const QString& value);
    static QString host(const QString& key);
    static QString url(const QString& schemeAndHost, int port, const QString& path);
    // scheme://host:port of an endpoint, empty while its host is not set.
    static QString endpoint(Endpoint endpoint);

    // The request (POST) and result (GET prefix, empty for the services that
    // answer the request itself) URLs of client 0 to 3; empty for any other
    // id and for a client whose host is not set.
    static QString requestUrl(int apiP2PId);
    static QString queryUrl(int apiP2PId);

    static int transferTimeoutSeconds();
    static qint64 replySizeCapBytes();

    // --- The align methods of the auto-process helper ---

    // The method texts in item order.
    static QStringList alignMethodTexts();
    // One address change of a method: the client and its new request URL,
    // and its new query URL unless keepQuery.
    struct Repoint
    {
        int apiP2PId;
        QString requestUrl;
        QString queryUrl;
        bool keepQuery;
    };
    // The changes of a method item, client 3 first: item 0 restores the
    // start addresses of clients 3 and 2, item 1 sends client 3 to
    // "/Tp_pred" and client 2 to the second instance, items 2 and 3 send
    // client 3 to "/Cor_pred" and "/model_pred" and leave client 2 alone;
    // any other item is the model variant, as item 3.
    static QVector<Repoint> alignMethodRepoints(int item);
};

#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class ArrowStore;
class QCPGraph;
class QCustomPlot;
class QThreadPool;
class ServicePanel;
class Talvik88P2P;

// What the alignment service needs of the main window.
class AlignmentServiceHost
{
public:
    virtual ~AlignmentServiceHost() = default;
    // Every curve of the chart, reference lines excluded.
    virtual QList<QCPGraph*> serviceCurves() = 0;
    virtual void showServiceWarning(const QString& text) = 0;
    // Where the exchange files go (the folder of the last data file opened)
    // and the working-space folder that keeps a copy of each reply.
    virtual QString exchangeFolder() const = 0;
    virtual QString workingSpaceFolder() const = 0;
    virtual ArrowStore& serviceArrows() = 0;
    virtual QCustomPlot* servicePlot() = 0;
};

// The main window's side of the outside alignment service: its four clients
// (ids 0 to 3, creators "RoRuz", "Qor", "ZiDaraza", "Pruv"), the settings
// that the helper's service panel pushes into them, the start of a request,
// and what becomes of each answer: progress texts on the panel, the exchange
// files, the arrows and Y-axis items merged into the main window's lists.
class AlignmentService : public QObject
{
    Q_OBJECT
public:
    explicit AlignmentService(std::unique_ptr<AlignmentServiceHost> host,
                              QObject* parent = nullptr);
    ~AlignmentService() override;

    // The clients in id order, children of the service, configured from the
    // settings file.
    QList<Talvik88P2P*> clients;
    Talvik88P2P* client(int apiP2PId) const { return clients.value(apiP2PId); }

    // Set by every answer and failure text; a waiting developer routine
    // clears it.
    bool isAPIReady = false;
    // The main window's curve-name tables (API name to local name and the
    // reverse), filled from the helper's API mapping table.
    QJsonObject apiToLocalTable;
    QJsonObject localToApiTable;
    // Both tables emptied.
    void clearMappingTables();

    // A QObject that implements ServicePanel; it leaves when destroyed.
    void attachPanel(QObject* panel);
    ServicePanel* panel() const;

    // --- Settings ---
    void setTalvik88ArrowIncludeList(QJsonArray includeList, int apiP2PId);
    // Client 0 only.
    void setTalvik88DedupedNeeded(bool isDedupedNeeded);
    void setTalvik88MatchScoreThreshold(double matchScoreThreshold);
    void setTalvik88APIMappingTable(int apiP2PId);
    void setTalvik88RequestAPI_url(int apiP2PId, QString url);
    void setTalvik88QueryAPI_url(int apiP2PId, QString url);
    // The addresses of clients 3 and 2 for an item of the align-method combo.
    void applyAlignMethod(int item);

    // Sends the chart's curves to the client: with none, "Please load curves
    // first" and progress "RESET"; to a client without address, a warning
    // and "RESET"; otherwise the request goes and the progress is "BUSY".
    // In batch mode the two refusals are failures of the client instead,
    // recorded as a failure answer is (talvik88P2PRespondTime).
    void getTalvik88TotalArrowList(int apiP2PId);
    // The client's request, if one runs, ends unheard (its arrow source was
    // switched off); its progress is "RESET".
    void cancelRequest(int apiP2PId);

    // The user-revised service arrows (the arrow and Y-axis arrays of that
    // file) pass client 1's reader and filters and replace the total lists,
    // each marked "UserRevisedArrow_Loaded".
    void loadUserRevisedArrows(const QJsonArray& arrowList, const QJsonArray& yaxisList);

    // --- Answers ---
    void talvik88P2PReady(int apiP2PId);
    void talvik88P2PStop(int apiP2PId);
    void talvik88P2PRespond(QString respond, int apiP2PId);
    void talvik88P2PRespondTime(QString text, int apiP2PId);

    // Waits until the request dumps asked for so far are written.
    void waitForExchangeFiles();

    static QString loadCurvesFirstText();
    static QString notConfiguredText(const QString& creator);
    static QString batchFailureText();

private:
    QString exchangeFile(const QString& prefix, const Talvik88P2P* client) const;
    void showIfNotDone(const QString& result);
    // The client's last request as indented JSON to the file, written on a
    // thread of its own (a request can be hundreds of megabytes, and the
    // answer need not wait for the disk), one dump after another, each put
    // in place whole; a failure is shown as the other dumps' are.
    void dumpRequest(const Talvik88P2P* client, const QString& fileName);

    std::unique_ptr<AlignmentServiceHost> m_host;
    QList<QPointer<QObject>> m_panels;
    std::unique_ptr<QThreadPool> m_dumps;
};

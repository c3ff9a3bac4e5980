#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "service/developerbatch.h"

class ArrowData;
class DeveloperToolsHost;
class UsageRecordStore;

// The developer tools around the alignment service: key tools that dump a
// request or show one action's arrows, the rewind chain that files rewound
// arrow files into a folder tree, listings and the arrow statistics report
// over folders of cases, the request and service batches, the picture tool,
// two waiting helpers and the usage-record test. In the delivered build
// (release flag set) every one of them returns at once, whether a key or a
// call by name reaches it. The tools keep nothing between calls.
class DeveloperTools
{
public:
    DeveloperTools(std::unique_ptr<DeveloperToolsHost> host, bool releaseBuild);
    ~DeveloperTools();

    // From the settings file when made: the longest wait for the service
    // ([developer] serviceWaitMinutes, 15 by default), the statistics folder
    // ([developer] statisticsFolder), the preset rewind folder ([developer]
    // presetRewindFolder), and the service batch's folders ([developer]
    // batchBrowseFolder and batchOutputFolder).
    qint64 serviceWaitLimitMs = 0;
    QString statisticsFolder;
    QString presetRewindFolder;
    QString batchBrowseFolder;
    QString batchOutputFolder;
    // Where DBTest writes (not owned); null: the configured ODBC database.
    UsageRecordStore* usageRecordStore = nullptr;

    // --- Keys ---
    void press_key_0();
    void press_key_1();
    void press_key_7();
    void press_key_8();
    void press_key_9();
    void test();

    // --- The rewind chain ---
    void buildRewindArrowDataAndCoppespondingFolderStructure();
    void createRewindArrowDirectoryStructure();
    void printScreenAlignTask_byActionId(const QString& filePath);
    void moveRewindedArrowDataToPresetDirectory();

    // --- Listings, statistics, usage records ---
    void printFileName_byRandomTargetList(const QStringList& srcFolderList,
                                          const QList<int>& randomTargetList);
    void printStatisticsResult();
    void updateTimeRecord();
    // "done", or the failure text ("" when the release flag stops it).
    QString DBTest();

    // --- Batches ---
    void generateRequestJsonFile(const QStringList& srcFolderList, const QString& desFolderPath);
    void saveAPI_Result_In_PNG(const QStringList& apiCreatorList,
                               const QStringList& folderInputList);

    // --- The earlier forms of the service client's reader and builder ---
    // An arrow of a reply's arrow object, its names as they stand, on the
    // chart's main axes, owned by the caller; null when its two curves are
    // the same.
    ArrowData* createArrowData_byTalvik88JsonObject(const QJsonObject& arrowObject);
    // The request of every curve under its name as shown, without "isInLogAxis".
    QJsonObject getTalvik88RequestObj();

    // --- Waiting with the event loop running ---
    void dieSec(int sec);
    // "done" once the service-ready flag is set (it is cleared then), or
    // "fail__API timeout" when the wait limit passes first.
    QString dieUntilAPIReady();

private:
    bool off() const { return m_release; }
    // One slice of at most 100 ms in which pending events are handled.
    static void waitSlice(int ms);
    QString chooseFolder(const QString& caption, const QString& start);
    // One case of the service batch; false when the batch must end.
    bool runServiceCase(const QString& creator, const DeveloperBatch::BatchCase& batchCase,
                        const QString& base);

    std::unique_ptr<DeveloperToolsHost> m_host;
    const bool m_release;
};

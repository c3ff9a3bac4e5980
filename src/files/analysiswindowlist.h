#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QVector>

#include "files/regularfile.h"

// Whoever recreates analysis windows: a window of the kind whose creator is
// named, from its settings.
class AnalysisWindowCreator
{
public:
    virtual ~AnalysisWindowCreator() = default;
    virtual void create(const char* creator, const QJsonObject& settings) = 0;
};

// The analysis-window list file: the settings objects of quantification and
// calibration windows in a document of type "analysisWindowList", stored
// encrypted. Reading one back recreates each window through the creator
// for its "type".
class AnalysisWindowList
{
public:
    // The document text, as QJsonDocument writes it indented.
    static QByteArray document(const QJsonArray& settingsObjects);

    // The main-window slot that recreates a window of the given "type"; null
    // for a type that names no window.
    static const char* creatorFor(const QString& type);

    // The windows one list opens: as many as a user keeps open and saves
    // together. A TOF-SIMS window saves itself alone into its list and may
    // hold 48 whole charts, each a main window of its own: a list opens
    // fewer of them. A list is outside input: a few kilobytes of it could
    // otherwise name thousands of windows, each a window of widgets.
    static constexpr int maxWindows = 50;
    static constexpr int maxTofSimsWindows = 2;

    struct Creation
    {
        const char* creator;
        QJsonObject settings; // with "loadFilePath" and "fileName" of the opened file
    };
    struct Creations
    {
        QVector<Creation> windows;
        // The "Warning" naming the windows past the limits, empty when
        // every window is opened.
        QString leftOut;
    };
    // The windows to create from a list document, in list order, at most
    // the limits above; objects of an unknown type are skipped.
    static Creations creations(const QJsonObject& document, const QFileInfo& openedFile);
    // Recreates the windows of a list document, in list order; the warning
    // naming the ones left out (empty when there are none), for the caller
    // to show once the others are open.
    static QString open(AnalysisWindowCreator& windows, const QJsonObject& document,
                        const QFileInfo& openedFile);

    // The list document of a file that is to reopen its windows: only a
    // regular file (reached through a link only with links Followed, for a
    // file the user chose) whose decrypted document has "type"
    // "analysisWindowList" gives one. Empty when *document holds it, else
    // the warning that names the file.
    static QString readForReopening(const QString& path, QJsonObject* document,
                                    RegularFile::Links links);
};

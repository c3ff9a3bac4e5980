#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QVector>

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

    struct Creation
    {
        const char* creator;
        QJsonObject settings; // with "loadFilePath" and "fileName" of the opened file
    };
    // The windows to create from a list document, in list order; objects of
    // an unknown type are skipped.
    static QVector<Creation> creations(const QJsonObject& document, const QFileInfo& openedFile);
    // Recreates the windows of a list document, in list order.
    static void open(AnalysisWindowCreator& windows, const QJsonObject& document,
                     const QFileInfo& openedFile);

    // The list document of a file that is to reopen its windows: only an
    // existing plain file whose decrypted document has "type"
    // "analysisWindowList" gives one. Empty when *document holds it, else
    // the warning that names the file.
    static QString readForReopening(const QString& path, QJsonObject* document);
};

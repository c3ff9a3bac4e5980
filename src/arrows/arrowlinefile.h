#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

class ArrowData;

// The arrow-line data files ({"type": "arrowList", "arrowList": [...],
// "arrowStatistics": {...}}, plain indented JSON) and the Y-axis list files:
// reading them back as outside input, writing them safely, and carrying the
// hand-made arrows of one file into another.
class ArrowLineFile
{
public:
    // Trait points per arrow end that a file may carry.
    static constexpr int maxTraitPoints = 10000;

    // The document of a file: false when the file cannot be read, is too
    // large (JsonFileReader's bound) or holds no JSON object.
    static bool readDocument(const QString& path, QJsonObject* document);
    // The document in indented form through a temporary file; false when the
    // file cannot be written, the old file then left as it was.
    static bool writeDocument(const QString& path, const QJsonObject& document,
                              qint64* bytesWritten = nullptr);

    enum ObjectForm { ArrowForm, YaxisForm };
    // The document with the members and, under listName, the arrows as
    // arrow (or Y-axis item) objects, in the same indented form, streamed
    // from the arrows without building their JSON objects.
    static QByteArray documentText(const QJsonObject& members, const QString& listName,
                                   const QList<ArrowData*>& arrows, ObjectForm form);
    static bool writeDocument(const QString& path, const QJsonObject& members,
                              const QString& listName, const QList<ArrowData*>& arrows,
                              ObjectForm form, qint64* bytesWritten = nullptr);

    // Whether the path text names a JSON arrow file (it contains ".json" and
    // "UserRevisedApiArrowData", "apiArrowData" or "ArrowLineData").
    static bool isArrowLineJsonPath(const QString& path);
    // The array under listName of such a file; empty for any other path, a
    // file that cannot be read, or a member that is no array.
    static QJsonArray readJsonArray(const QString& path,
                                    const QString& listName = QStringLiteral("arrowList"));

    // --- Where the files lie ---
    // The folder searched for a project's arrow files: the one holding the
    // auto-process file, or the parent of the current directory before any
    // auto-process file was opened.
    static QString searchFolderOf(const QString& autoProcessFilePath);
    // Whether a file name is the arrow file of a creator: "User" (the user's
    // ArrowLineData file, also the older ".txt" form, never a "Qor" one),
    // "Qor", or "UserRevisedAPIArrow"; any other creator has none.
    static bool fileNameMatchesCreator(const QString& fileName, const QString& creator);
    // The absolute path of the creator's file among the folder's files in
    // name order; empty when none matches. For "User" a file whose name
    // ends in "ArrowLineData.json" wins over an older ".txt" one or a copy
    // such as "….json.bak" that sorts before it.
    static QString findCreatorFile(const QString& folder, const QString& creator);
    // The side file of a saved text file: its renamed path with only a
    // final ".txt" suffix turned into ".json".
    static QString sideFileJsonPath(const QString& renamedPath);

    // Whether an arrow object has the shape a reader relies on: "startPos"
    // and "endPos" of two finite numbers, trait arrays of finite numbers
    // within maxTraitPoints, numbers and texts where the keys are numbers and
    // texts. The problem goes to *problem.
    static bool isValidArrowObject(const QJsonObject& object, QString* problem = nullptr);

    enum KeysTaken {
        // Every key the writer stores: a saved arrow comes back as it was.
        AllKeys,
        // A step's arrow: a new id, no creator, not made by hand.
        GeometryOnly
    };
    // A new arrow without chart item from a checked object; null (and the
    // problem) when the shape is wrong. Trait arrays of odd length end on a
    // point whose value is 0. The caller owns the arrow.
    static ArrowData* arrowFromJsonObject(const QJsonObject& object, KeysTaken keys,
                                          QString* problem = nullptr);
    // The arrows of a file's list, objects of a wrong shape left out and
    // counted in *rejected.
    static QList<ArrowData*> readArrows(const QString& path, const QString& listName,
                                        KeysTaken keys, int* rejected = nullptr);

    // Carrying the hand-made arrows of a source file into a destination file.
    struct MergeResult
    {
        enum Outcome { BadFileName, Incompatible, UnreadableDestination, WriteFailed, Merged };
        Outcome outcome = BadFileName;
        int appended = 0;
        // Hand-made arrows of the source already in the destination, or of a wrong shape.
        int skipped = 0;
    };
    // Both paths must contain "ArrowLineData" and ".json". The first arrows
    // of both files must carry trait arrays of one length. Hand-made source
    // arrows whose id the destination does not hold yet are appended; the
    // destination keeps its other keys. A destination that does not exist is
    // created; one that exists but cannot be read is left alone.
    static MergeResult mergeManualArrows(const QString& srcPath, const QString& desPath);
};

#pragma once

#include <QString>
#include <QStringList>

// The folders of the data upload window under its base folder. A folder is
// made from one typed name only, stays inside the base, and carries the
// program's creator marker; only folders with that marker are deleted, and
// deleting never follows a link out of the folder.
namespace UploadFolders {

// The hidden file that marks a folder as made by the upload window.
extern const QString markerFileName; // ".tessaline_upload"

// Empty when the name is one safe folder name; otherwise the text that says
// why it is refused (a "/" or "\", "..", a control character).
QString nameRefusal(const QString& name);

// base + "/" + name cleaned, or empty when the name is refused or the
// cleaned path is not a direct child of the base.
QString targetFolder(const QString& base, const QString& name);

// The names of the base's sub-folders: no files, no links, no hidden
// folders, in the file system's order.
QStringList folderNames(const QString& base);

// Makes the base (with its parents), then the folder for the name with its
// marker. False, with the reason in *error, when the name is refused or the
// folder exists in any form or cannot be made.
bool createFolder(const QString& base, const QString& name, QString* error);

// Copies the file into the folder under its own file name; never replaces
// a file (or link) there.
bool copyInto(const QString& sourceFile, const QString& folder);

// Whether the folder carries the creator marker (a plain file, not a link).
bool hasMarker(const QString& folder);

enum class DeleteResult { Deleted, Missing, NoMarker, Failed };

// Deletes a folder of the base that carries the marker, with its content.
// Links inside are removed as links and never entered. Hidden entries other
// than the marker are not removed, so a folder that holds them stays
// (Failed). Each failure is written to the debug channel.
DeleteResult deleteFolder(const QString& base, const QString& name);

} // namespace UploadFolders

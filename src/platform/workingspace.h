#pragma once

#include <QString>
#include <memory>

// The working-space folder, where the program keeps the snapshot files of
// reworks and auto-process steps and the auto-saved window settings:
// <root>/<user>/Tessaline/WorkingSpace_DO_NOT_STORE_DATA_HERE/.
//
// One running process owns one folder: a lock file beside it keeps a second
// process out, and that one takes <root>/<user>/Tessaline/Instance<n>/...
// instead. Every main window of a process shares its folder and holds the
// lock while it lives. Nothing is
// ever removed outside the folder, and links in it are removed, not followed.
class WorkingSpace
{
public:
    static const QString folderName; // "WorkingSpace_DO_NOT_STORE_DATA_HERE"

    // The root: TESSALINE_WORKSPACE_ROOT when set, else the configured one,
    // else the user's writable application-data location.
    static QString root(const QString& configuredRoot = QString());
    // USERNAME, else USER, else "user", made safe as one path segment.
    static QString userSegment();
    // Any text as one harmless path segment: separators, "..", control and
    // reserved characters become "_"; an empty result becomes "user".
    static QString safeSegment(const QString& text);

    // This process's folder below root, created and locked, ending in "/";
    // the same path on every call with the same root while a hold of it
    // lives. *hold keeps the lock (the last hold to go releases it). Empty,
    // with *error set, when no folder can be created or all are locked by
    // other processes.
    static QString acquire(const QString& root, std::shared_ptr<void>* hold,
                           QString* error = nullptr);

    // Empties the folder: files and links are removed (links never
    // followed), sub-folders recursively. Refuses any folder whose last
    // component is not folderName. Creates the folder when it is missing.
    static bool clear(const QString& folder);

    // A file name that stays inside the folder: not empty, no separators,
    // no "..", no control characters.
    static bool isSafeFileName(const QString& name);
    // The snapshot file of an auto-process step: the id + ".txt".
    static QString stepFileName(int stepId);
    // folder + name, or an empty text when the name is not safe.
    static QString filePath(const QString& folder, const QString& name);
};

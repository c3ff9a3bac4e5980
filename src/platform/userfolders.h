#pragma once

#include <QString>

// The folders the program starts in when the user has chosen none.
class UserFolders
{
public:
    // The user's documents folder when it exists, else the home folder;
    // never the program's current folder.
    static QString defaultFolder();
    // The folder a remembered dialog path stands for: an existing folder
    // as it is, the folder of a file (an existing one, or a name with a
    // suffix such as "Saved.txt"), the default folder for an empty path.
    static QString folderOf(const QString& rememberedPath);
};

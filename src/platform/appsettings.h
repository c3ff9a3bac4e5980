#pragma once

#include <QString>

// The settings that are ours to choose (cipher pass phrases, service
// addresses, folders) live in one settings file: TESSALINE_SETTINGS when set,
// else "tessaline.ini" in the user's configuration folder. A missing file or
// key gives the built-in default. Values are read once per settings file and
// then kept, so they stay the same while the process runs.
//
// Secrets read here never go to the debug output.
class AppSettings
{
public:
    // Key names in the settings file.
    static const QString dataKeyPhraseKey; // "cipher/dataKeyPhrase"
    static const QString dataIvPhraseKey;  // "cipher/dataIvPhrase"

    static QString filePath();
    // The value of a key, or defaultValue when the file does not set it.
    static QString value(const QString& key, const QString& defaultValue = QString());

    // The two pass phrases of the data-file cipher.
    static QString dataKeyPhrase();
    static QString dataIvPhrase();
};

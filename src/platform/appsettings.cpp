/*
 * Looks up settings in an INI file through a cache shared by the whole process. The first value()
 * call reads all keys of the file under a mutex, and later calls answer from memory while
 * filePath() stays the same. The phrase getters go through value() with their built-in defaults.
 */
#include "platform/appsettings.h"

#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QStandardPaths>

const QString AppSettings::dataKeyPhraseKey = QStringLiteral("cipher/dataKeyPhrase");
const QString AppSettings::dataIvPhraseKey = QStringLiteral("cipher/dataIvPhrase");

namespace {

// Defaults of the data-file cipher; a deployment that must read files of
// another installation sets that installation's phrases in the settings file.
const char* const defaultKeyPhrase = "TessalineDataKey18";
const char* const defaultIvPhrase = "TessalineDataVector2023";

struct Cache
{
    QMutex mutex;
    QString path;
    QHash<QString, QString> values;
    bool loaded = false;
};

Cache& cache()
{
    static Cache c;
    return c;
}

} // namespace

QString AppSettings::filePath()
{
    const QString overridden = qEnvironmentVariable("TESSALINE_SETTINGS");
    if (!overridden.isEmpty())
        return overridden;
    // Without an application folder the generic one serves, with a subfolder of its own.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                 + QStringLiteral("/Tessaline");
    return folder + QStringLiteral("/tessaline.ini");
}

QString AppSettings::value(const QString& key, const QString& defaultValue)
{
    Cache& c = cache();
    QMutexLocker lock(&c.mutex);
    // The path is worked out at each call, so a changed TESSALINE_SETTINGS drops the cached values
    // and loads the other file. Edits to the same file go unnoticed.
    const QString path = filePath();
    if (!c.loaded || c.path != path) {
        c.values.clear();
        QSettings settings(path, QSettings::IniFormat);
        for (const QString& k : settings.allKeys())
            c.values.insert(k, settings.value(k).toString());
        c.path = path;
        c.loaded = true;
    }
    const auto it = c.values.constFind(key);
    // A key that is present but empty counts as not set and gives the default.
    return it == c.values.constEnd() || it->isEmpty() ? defaultValue : *it;
}

QString AppSettings::dataKeyPhrase()
{
    return value(dataKeyPhraseKey, QString::fromLatin1(defaultKeyPhrase));
}

QString AppSettings::dataIvPhrase()
{
    return value(dataIvPhraseKey, QString::fromLatin1(defaultIvPhrase));
}

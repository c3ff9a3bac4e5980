/*
 * Finds a Python 3 interpreter by letting each candidate import openpyxl and returning the first
 * that exits with 0.
 */
#pragma once

#include <QProcess>
#include <QString>

// The interpreter that has openpyxl, or an empty text.
inline QString pythonWithOpenpyxl()
{
    for (const QString& candidate : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
        QProcess process;
        process.start(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        // A candidate that cannot be started fails this too, and one that hangs is given up after
        // 60 seconds.
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
            && process.exitCode() == 0)
            return candidate;
    }
    return QString();
}

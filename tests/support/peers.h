#pragma once

// The programs that round-trip tests talk to (openssl, Python's openpyxl).
// Without its peer a test skips on a developer's machine, but fails where
// TESSALINE_REQUIRE_PEERS=1 is set (as .ci/run does), so that a missing
// install step cannot pass for a green run. Header only: core tests use it
// too.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTest>

inline bool peersRequired()
{
    return qEnvironmentVariable("TESSALINE_REQUIRE_PEERS") == QLatin1String("1");
}

// Skips the test, or fails it where peers are required, when the peer is
// missing; what names it in the message.
#define TESSALINE_REQUIRE_PEER(available, what)                                                    \
    do {                                                                                           \
        if (!(available)) {                                                                        \
            if (peersRequired())                                                                   \
                QFAIL(qPrintable(QStringLiteral("%1 is not available, and TESSALINE_REQUIRE_PEERS=1 " \
                                                "requires it").arg(QStringLiteral(what))));         \
            QSKIP(qPrintable(QStringLiteral("%1 is not available").arg(QStringLiteral(what))));     \
        }                                                                                          \
    } while (false)

// The interpreter that has openpyxl, or an empty text; asked once per run.
inline QString pythonWithOpenpyxl()
{
    static const QString found = [] {
        for (const QString& candidate : {QStringLiteral("python3"), QStringLiteral("/usr/bin/python3")}) {
            QProcess process;
            process.start(candidate, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
            if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
                && process.exitCode() == 0)
                return candidate;
        }
        return QString();
    }();
    return found;
}

inline QString opensslProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("openssl"));
}

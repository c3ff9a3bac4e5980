#pragma once

#include <QFile>
#include <QString>
#include <QTest>

#include "support/scriptedprompter.h"

// The warning for a settings file name that does not end in ".json", with %1
// for the path.
inline const QString notJsonNameRefusal =
    QStringLiteral("File cannot be saved:\n%1\nThe file name must end in .json");

// The Save of an analysis window's settings, refused: the name the save
// dialog answers (empty: cancelled) and the warning that follows, with %1 for
// the path (empty: none). "blocker" is a regular file the test writes, so a
// path below it cannot be written.
inline void addSaveRefusalRows()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a .json name") << "window.tsl" << notJsonNameRefusal;
    QTest::newRow("cancelled") << QString() << QString();
    QTest::newRow("cannot be written") << "blocker/window.json" << "File cannot be saved:\n%1";
}

// After such a Save: no file at the path, and the warning or no message.
inline void verifySaveRefused(const ScriptedPrompter& prompter, const QString& path,
                              const QString& message)
{
    QVERIFY(path.isEmpty() || !QFile::exists(path));
    if (message.isEmpty()) {
        QCOMPARE(prompter.messageCount(), 0);
    } else {
        QCOMPARE(prompter.messageCount(), 1);
        QCOMPARE(prompter.lastMessage().title, QStringLiteral("Warning"));
        QCOMPARE(prompter.lastMessage().text, message.arg(path));
    }
}

// What Save says in the Engineer edition in a window a processing step opened:
// the step saves the settings itself.
inline const QString stepWindowSaveNote = QStringLiteral(
    "For Engineer\nSetting will be save automatically when doing [Export Normal, Negative, and "
    "FourYuan]\nyou may just close this window.");

// After such a Save: no file at the path, no save dialog past the ones asked
// before, and the note as a warning.
inline void verifyStepWindowSavedNothing(const ScriptedPrompter& prompter, const QString& path,
                                         int earlierSaveDialogs = 0)
{
    QVERIFY(!QFile::exists(path));
    QCOMPARE(prompter.callsOf(QStringLiteral("save")).size(), earlierSaveDialogs);
    QCOMPARE(prompter.lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter.lastMessage().text, stepWindowSaveNote);
}

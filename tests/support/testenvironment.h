#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "platform/usercharacter.h"

class VorlixWorkbench;
class ScriptedPrompter;

// A temporary current directory with its own working-space root and settings
// file, restored when the object goes.
class TestEnvironment
{
public:
    TestEnvironment();
    ~TestEnvironment();

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // Writes a file below the temporary directory and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

// A main window of the chosen edition with a scripted prompter installed.
// The manager, engineer and developer editions start with the two lines of
// the anti-negative band on the chart; tests of other subjects get the chart
// without them unless they ask for the start lines.
struct TestWorkbench
{
    explicit TestWorkbench(UserCharacter edition = cCustomer, bool withStartLines = false);
    ~TestWorkbench();
    VorlixWorkbench* operator->() const { return window; }

    VorlixWorkbench* window = nullptr;
    ScriptedPrompter* prompter = nullptr; // owned by the window
};

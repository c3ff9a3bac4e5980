/*
 * Keeps a test's files, current directory and settings inside a temporary folder, and builds the
 * main window with a prompter the test controls.
 */
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "support/scriptedprompter.h"

TestEnvironment::TestEnvironment() : m_previousDir(QDir::currentPath())
{
    QDir::setCurrent(m_dir.path());
    QDir(m_dir.path()).mkpath(QStringLiteral("workspace"));
    qputenv("TESSALINE_WORKSPACE_ROOT", m_dir.filePath(QStringLiteral("workspace")).toUtf8());
    qputenv("TESSALINE_SETTINGS", m_dir.filePath(QStringLiteral("tessaline.ini")).toUtf8());
}

TestEnvironment::~TestEnvironment()
{
    // Leaves the folder before m_dir's own destructor, which runs after this body, removes it;
    // some systems refuse to remove a current directory.
    QDir::setCurrent(m_previousDir);
}

QString TestEnvironment::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString path = m_dir.filePath(name);
    // Lets `name` contain subfolders: "a/b.txt" creates "a" first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

TestWorkbench::TestWorkbench(UserCharacter edition, bool withStartLines)
{
    prompter = new ScriptedPrompter;
    window = new VorlixWorkbench(nullptr, edition, prompter);
    if (!withStartLines)
        window->ui->actionAnti_Negtive_mode->setChecked(false);
}

TestWorkbench::~TestWorkbench()
{
    // The window owns the prompter, so deleting that here as well would free it twice.
    delete window;
}

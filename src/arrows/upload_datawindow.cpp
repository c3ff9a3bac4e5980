/*
 * Turns the window's button clicks into folder work: UploadFolders holds the rules for names,
 * markers and deletion, and questions and messages go through the prompter. The disk is the
 * source; folderNameList and the list rows are copies of it, read when the window opens and on
 * refresh. An upload reads the disk again, passes its checks, makes the folder, copies the files
 * and adds the rows last. Closing empties both copies before closed() goes out.
 */
#include "arrows/upload_datawindow.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/toolwindowplacer.h"
#include "platform/prompter.h"
#include "arrows/uploadfolders.h"
#include "platform/appsettings.h"
#include "platform/debugchannel.h"

// The prompter is kept as a plain pointer and not deleted here, so it must outlive the window.
Upload_DataWindow::Upload_DataWindow(Prompter* prompter, const QString& uploadBaseFolder)
    : uploadBaseFolder(uploadBaseFolder), m_prompter(prompter)
{
    setWindowTitle(QStringLiteral("Upload Data"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Without a base folder the window still opens, and uploadButtonClicked refuses the upload
    // later with a message.
    if (!uploadBaseFolder.isEmpty())
        QDir().mkpath(uploadBaseFolder);

    // The row layouts start without a parent; layout->addLayout below hands them to the window's
    // layout, which then owns them.
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(QStringLiteral("Upload Folder Name:"), this));
    m_folderName = new QLineEdit(this);
    m_folderName->setMaximumWidth(200);
    nameRow->addWidget(m_folderName);
    m_upload = new QPushButton(QStringLiteral("Upload Data (2 file)"), this);
    nameRow->addWidget(m_upload);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);

    auto* listRow = new QHBoxLayout;
    listRow->addStretch();
    m_refresh = new QPushButton(QStringLiteral("refresh"), this);
    m_selectAll = new QPushButton(QStringLiteral("select All"), this);
    listRow->addWidget(m_refresh);
    listRow->addWidget(m_selectAll);

    m_folderList = new QListWidget(this);

    auto* deleteRow = new QHBoxLayout;
    deleteRow->addStretch();
    m_delete = new QPushButton(QStringLiteral("Delete select"), this);
    deleteRow->addWidget(m_delete);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addWidget(line);
    layout->addLayout(listRow);
    layout->addWidget(m_folderList);
    layout->addLayout(deleteRow);

    connect(m_upload, &QPushButton::clicked, this, &Upload_DataWindow::uploadButtonClicked);
    connect(m_refresh, &QPushButton::clicked, this, &Upload_DataWindow::refreshButtonClicked);
    connect(m_selectAll, &QPushButton::clicked, this, &Upload_DataWindow::selectallButtonClicked);
    connect(m_delete, &QPushButton::clicked, this, &Upload_DataWindow::deleteButtonClicked);

    folderNameList = getUploadedFolderNames();
    addFolderItems(folderNameList);
}

Upload_DataWindow::~Upload_DataWindow() = default;

QString Upload_DataWindow::configuredBaseFolder()
{
    return AppSettings::value(QStringLiteral("folders/uploadBaseFolder"));
}

QStringList Upload_DataWindow::getUploadedFolderNames() const
{
    return UploadFolders::folderNames(uploadBaseFolder);
}

// Appends rows without looking for ones already there, so a caller that refills the list must
// clear it first.
void Upload_DataWindow::addFolderItems(const QStringList& names)
{
    for (const QString& name : names)
        addFolderItem(name);
}

void Upload_DataWindow::addFolderItem(const QString& name)
{
    // Giving the list as parent both appends the row and makes the list its owner. The text is the
    // bare folder name, which deleteButtonClicked hands back to UploadFolders, so nothing may be
    // added to it for display.
    auto* item = new QListWidgetItem(name, m_folderList);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // The tick box is drawn only once a check state is set; the checkable flag alone does not show
    // it.
    item->setCheckState(Qt::Unchecked);
}

void Upload_DataWindow::showWarning(const QString& text)
{
    m_prompter->message(QMessageBox::Warning, QStringLiteral("Warning"), text);
}

// The checks run from cheap to costly, and each one returns before anything is made on disk;
// createFolder is the first step that changes it.
void Upload_DataWindow::uploadButtonClicked()
{
    // Read from disk before the new folder is made, so this list lacks the new name and it can be
    // appended once at the end.
    const QStringList existing = getUploadedFolderNames();
    const QString name = m_folderName->text();
    if (existing.contains(name)) {
        showWarning(QStringLiteral("The folder name is repeated. Please refresh the check."));
        return;
    }
    if (name.isEmpty()) {
        showWarning(QStringLiteral("The folder name is null."));
        return;
    }
    // Refused before the files are asked for: nothing is made for such a name.
    const QString refusal = UploadFolders::nameRefusal(name);
    if (!refusal.isEmpty()) {
        showWarning(refusal);
        return;
    }
    if (uploadBaseFolder.isEmpty()) {
        showWarning(QStringLiteral("No upload folder is set. Please set uploadBaseFolder under "
                                   "[folders] in the settings file."));
        return;
    }
    const QStringList files =
        m_prompter->getOpenFileNames(this, QStringLiteral("Choose JSON files"), QString(),
                                     QStringLiteral("JSON Files (*.json)"));
    // A cancelled dialog gives an empty list and ends the upload without a message.
    if (files.isEmpty())
        return;
    if (files.size() != 2) {
        showWarning(QStringLiteral("Please select exactly 2 JSON files!"));
        return;
    }
    QString error;
    // createFolder tests the name against the disk again: the folder may have appeared while the
    // dialog was open, and files, links and hidden folders of that name are not in the list
    // checked above.
    if (!UploadFolders::createFolder(uploadBaseFolder, name, &error)) {
        showWarning(error);
        return;
    }
    const QString folder = UploadFolders::targetFolder(uploadBaseFolder, name);
    bool allCopied = true;
    // A failed copy does not stop the loop or undo anything: the folder stays with what was
    // copied, and still gets its row below.
    for (const QString& file : files) {
        if (!UploadFolders::copyInto(file, folder)) {
            qWarning().noquote() << QStringLiteral("複製失敗:") + file;
            allCopied = false;
        }
    }
    if (allCopied)
        m_prompter->stayedMessage(QMessageBox::Information, QStringLiteral("Information"),
                                  QStringLiteral("The file has been uploaded successfully."));
    else
        m_prompter->message(QMessageBox::Critical, QStringLiteral("Critical"),
                            QStringLiteral("Some files failed to copy!"));
    // Folders that others made since the last reading get their rows too. With a and b known, c
    // found on disk and d uploaded, c is added here and d after it, and folderNameList becomes the
    // disk's a, b, c plus d.
    for (const QString& known : existing)
        if (!folderNameList.contains(known))
            addFolderItem(known);
    addFolderItem(name);
    folderNameList = existing;
    folderNameList.append(name);
}

void Upload_DataWindow::refreshButtonClicked()
{
    // Clearing first prevents double rows; it also drops the ticks, as the new rows start
    // unticked.
    m_folderList->clear();
    folderNameList = getUploadedFolderNames();
    addFolderItems(folderNameList);
}

// Works as a toggle: with one of three rows ticked, the first click unticks all three and the next
// ticks all three.
void Upload_DataWindow::selectallButtonClicked()
{
    // The ticks are looked at in a pass of their own, because changing rows during the look would
    // alter the answer.
    bool anyTicked = false;
    for (int i = 0; i < m_folderList->count(); ++i)
        anyTicked = anyTicked || m_folderList->item(i)->checkState() == Qt::Checked;
    for (int i = 0; i < m_folderList->count(); ++i)
        m_folderList->item(i)->setCheckState(anyTicked ? Qt::Unchecked : Qt::Checked);
}

void Upload_DataWindow::deleteButtonClicked()
{
    // An empty list skips the question; the loop then has nothing to do and only folderNameList is
    // read again.
    if (m_folderList->count() > 0) {
        const int answer =
            m_prompter->message(QMessageBox::Warning, QStringLiteral("Warning"),
                                QStringLiteral("Confirm whether to delete"), QString(),
                                QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        // Cancel is the default button, and an answer other than Yes leaves the disk and the list
        // untouched.
        if (answer != QMessageBox::Yes)
            return;
    }
    QStringList kept;
    // Runs from the last row up, because taking a row out shifts the ones after it and a forward
    // index would skip rows.
    for (int i = m_folderList->count() - 1; i >= 0; --i) {
        QListWidgetItem* item = m_folderList->item(i);
        if (item->checkState() == Qt::Checked) {
            const UploadFolders::DeleteResult result =
                UploadFolders::deleteFolder(uploadBaseFolder, item->text());
            // Only NoMarker is reported to the user, by the warning below; UploadFolders writes
            // Missing and Failed to the debug channel. The names are prepended because the loop
            // runs backwards, which puts them in list order again.
            if (result == UploadFolders::DeleteResult::Deleted)
                qCDebug(lcTrace).noquote() << QStringLiteral("資料夾刪除成功");
            else if (result == UploadFolders::DeleteResult::NoMarker)
                kept.prepend(item->text());
        }
        delete m_folderList->takeItem(i);
    }
    folderNameList = getUploadedFolderNames();
    if (!kept.isEmpty())
        showWarning(QStringLiteral("These folders were not made by the upload window and are "
                                   "not deleted:\n") +
                    kept.join(QLatin1Char('\n')));
}

void Upload_DataWindow::changeWindowStaysOnTopFlag(QString status)
{
    ToolWindowPlacer::restack(this, status);
}

void Upload_DataWindow::closeEvent(QCloseEvent* event)
{
    folderNameList.clear();
    m_folderList->clear();
    // The object still exists while closed() is handled, since WA_DeleteOnClose takes effect only
    // after the close event, but its lists are already empty.
    emit closed();
    QWidget::closeEvent(event);
}

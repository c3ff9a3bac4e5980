#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class Prompter;
class QLineEdit;
class QListWidget;
class QPushButton;

// The data upload window: copies two chosen JSON files into a new folder
// under the upload base folder, lists the folders there and deletes the
// ticked ones. Only folders this window made (they carry its marker) are
// deleted. A top-level window that deletes itself when closed; closed()
// tells the main window to forget it.
class Upload_DataWindow : public QWidget
{
    Q_OBJECT
public:
    // The base folder is made (with its parents) at once.
    Upload_DataWindow(Prompter* prompter, const QString& uploadBaseFolder);
    ~Upload_DataWindow() override;

    // The setting [folders] uploadBaseFolder; empty when it is not set.
    static QString configuredBaseFolder();

    QString uploadBaseFolder;
    QStringList folderNameList;

    QLineEdit* folderNameEdit() const { return m_folderName; }
    QListWidget* folderList() const { return m_folderList; }
    QPushButton* uploadButton() const { return m_upload; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* selectAllButton() const { return m_selectAll; }
    QPushButton* deleteButton() const { return m_delete; }

    QStringList getUploadedFolderNames() const;
    void addFolderItems(const QStringList& names);
    void addFolderItem(const QString& name);

signals:
    void closed();

public slots:
    void uploadButtonClicked();
    void refreshButtonClicked();
    void selectallButtonClicked();
    void deleteButtonClicked();
    // The main window's file dialogs ("Opening", "Closing") put this window
    // below them while they are open, and on top again afterwards.
    void changeWindowStaysOnTopFlag(QString status);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void showWarning(const QString& text);

    Prompter* m_prompter;
    QLineEdit* m_folderName = nullptr;
    QListWidget* m_folderList = nullptr;
    QPushButton* m_upload = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_selectAll = nullptr;
    QPushButton* m_delete = nullptr;
};

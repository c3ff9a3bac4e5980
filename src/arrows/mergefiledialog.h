#pragma once

#include <QString>

#include "analysis/analyzewindow.h"

class QLineEdit;
class QPushButton;

// Carries the arrows made by hand in one arrow-line data file (the source)
// over into another (the destination), so that manual work done on
// different occasions accumulates in one file. A top-level window that
// stays on top and deletes itself when closed.
class MergeFileDialog : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit MergeFileDialog(AnalysisHost* host);
    ~MergeFileDialog() override;

    void setSrcFilePath(QString path);
    void setDesFilePath(QString path);
    QString getSrcFilePath() const;
    QString getDesFilePath() const;

    // The merge of the two paths, with its messages; closes the dialog when
    // it succeeds. Whether it did.
    bool mergeFiles(const QString& srcPath, const QString& desPath);

public slots:
    void srcFileButton_clicked();
    void desFileButton_clicked();
    void mergeButton_clicked();

private:
    // The chosen file goes into the line edit and becomes the next start folder.
    void chooseFile(QLineEdit* edit, const QString& caption);

    QLineEdit* srcFilePathEdit = nullptr;
    QPushButton* srcFileButton = nullptr;
    QLineEdit* desFilePathEdit = nullptr;
    QPushButton* desFileButton = nullptr;
    QPushButton* mergeButton = nullptr;
    QString lastFilePath;
    QString srcFilePath;
    QString desFilePath;
};

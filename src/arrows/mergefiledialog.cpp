/*
 * Lets the user name two arrow line files and merges the manual arrows of the source with the
 * destination. The Open buttons only fill the path boxes; the Merge button reads the boxes at the
 * moment of the click, so typed paths count as much as chosen ones. ArrowLineFile does the
 * merging, and mergeFiles() turns its outcome into a message and closes the dialog on success.
 */
#include "arrows/mergefiledialog.h"

#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/prompter.h"
#include "analysis/analysishost.h"
#include "arrows/arrowlinefile.h"
#include "platform/debugchannel.h"

namespace {

QHBoxLayout* mergeFileRow(const QString& labelText, QLineEdit* edit, QPushButton* button)
{
    // Made without a parent: adding the row to the dialog's main layout later hands the row and
    // its widgets to the dialog.
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(labelText));
    row->addWidget(edit);
    row->addWidget(button);
    return row;
}

// The program's picture where it ships one, else the style's own.
QIcon mergeDialogIcon(const QString& resource, QStyle::StandardPixmap fallback, QWidget* widget)
{
    // Tested first, because an icon made from a missing file draws nothing and would leave the
    // button or label bare.
    if (QFile::exists(resource))
        return QIcon(resource);
    return widget->style()->standardIcon(fallback);
}

} // namespace

MergeFileDialog::MergeFileDialog(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Merge File Dialog"), NotForgotten)
{
    // Adds to the flags the base class set instead of replacing them. Qt hides a visible window
    // whose flags change, so this belongs here and not after show().
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    // Starting place for the first file choice; chooseFile() moves it on from there.
    lastFilePath = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);

    const QIcon loadIcon =
        mergeDialogIcon(QStringLiteral(":/Icons/Load.ico"), QStyle::SP_DialogOpenButton, this);
    // Room for a folder and a file name.
    srcFilePathEdit = new QLineEdit;
    srcFilePathEdit->setMinimumWidth(420);
    srcFileButton = new QPushButton(loadIcon, QStringLiteral("Open"));
    desFilePathEdit = new QLineEdit;
    desFilePathEdit->setMinimumWidth(420);
    desFileButton = new QPushButton(loadIcon, QStringLiteral("Open"));
    mergeButton = new QPushButton(QStringLiteral("Merge"));

    auto* arrowRow = new QHBoxLayout;
    auto* arrowLabel = new QLabel;
    arrowLabel->setPixmap(
        mergeDialogIcon(QStringLiteral(":/Icons/ArrowDown.ico"), QStyle::SP_ArrowDown, this)
            .pixmap(20, 20));
    // The stretches on both sides keep the arrow centred between the two file rows.
    arrowRow->addStretch();
    arrowRow->addWidget(arrowLabel);
    arrowRow->addStretch();

    // Built with the dialog as parent, which installs it as the dialog's layout.
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setAlignment(Qt::AlignCenter);
    mainLayout->addLayout(
        mergeFileRow(QStringLiteral("Src File Path"), srcFilePathEdit, srcFileButton));
    mainLayout->addLayout(arrowRow);
    mainLayout->addLayout(
        mergeFileRow(QStringLiteral("Des File Path"), desFilePathEdit, desFileButton));
    mainLayout->addWidget(mergeButton);

    connect(srcFileButton, &QPushButton::clicked, this, &MergeFileDialog::srcFileButton_clicked);
    connect(desFileButton, &QPushButton::clicked, this, &MergeFileDialog::desFileButton_clicked);
    connect(mergeButton, &QPushButton::clicked, this, &MergeFileDialog::mergeButton_clicked);
}

MergeFileDialog::~MergeFileDialog()
{
    qCDebug(lcTrace) << "MergeFileDialog::~MergeFileDialog() { START";
    qCDebug(lcTrace) << "MergeFileDialog::~MergeFileDialog() { END";
}

void MergeFileDialog::setSrcFilePath(QString path)
{
    // Fills the box only; the srcFilePath member changes when a merge is run.
    srcFilePathEdit->setText(path);
}

void MergeFileDialog::setDesFilePath(QString path)
{
    desFilePathEdit->setText(path);
}

QString MergeFileDialog::getSrcFilePath() const
{
    // Gives what the box shows now, which can differ from the path of the last merge.
    return srcFilePathEdit->text();
}

QString MergeFileDialog::getDesFilePath() const
{
    return desFilePathEdit->text();
}

void MergeFileDialog::chooseFile(QLineEdit* edit, const QString& caption)
{
    // Both Open buttons share lastFilePath, so after a source file is chosen the search for the
    // destination starts from it.
    const QString chosen =
        host()->messages().prompts()->getOpenFileName(this, caption, lastFilePath, tr("Data Files (*.json)"));
    edit->setText(chosen);
    lastFilePath = chosen;
}

void MergeFileDialog::srcFileButton_clicked()
{
    qCDebug(lcTrace) << "void MergeFileDialog::srcFileButton_clicked() { START";
    chooseFile(srcFilePathEdit, tr("Src Arrow Line Data File"));
    qCDebug(lcTrace) << "void MergeFileDialog::srcFileButton_clicked() { END";
}

void MergeFileDialog::desFileButton_clicked()
{
    qCDebug(lcTrace) << "void MergeFileDialog::desFileButton_clicked() { START";
    chooseFile(desFilePathEdit, tr("Des Arrow Line Data File"));
    qCDebug(lcTrace) << "void MergeFileDialog::desFileButton_clicked() { END";
}

void MergeFileDialog::mergeButton_clicked()
{
    qCDebug(lcTrace) << "void MergeFileDialog::mergeButton_clicked() { START";
    // The result can be ignored, as mergeFiles() tells the user about success and failure itself.
    mergeFiles(srcFilePathEdit->text(), desFilePathEdit->text());
}

// Can be called with paths that never went through the boxes. Returns true only after a completed
// merge; each failure shows its warning and leaves the dialog open, so the paths can be corrected
// and tried again.
bool MergeFileDialog::mergeFiles(const QString& srcPath, const QString& desPath)
{
    // Remembers the paths of this attempt, whether or not it succeeds.
    srcFilePath = srcPath;
    desFilePath = desPath;
    const QString warning = QStringLiteral("Warning");
    const ArrowLineFile::MergeResult result = ArrowLineFile::mergeManualArrows(srcPath, desPath);
    // Whatever leaves the switch is reported as a success, so a new outcome that means failure
    // needs its own case with a return.
    switch (result.outcome) {
    case ArrowLineFile::MergeResult::BadFileName:
        host()->messages().tell(
            QStringLiteral(
                "Please choose filename including \n'ArrowLineData' and .json extention"),
            warning);
        return false;
    case ArrowLineFile::MergeResult::Incompatible:
        host()->messages().tell(QStringLiteral("The contents in two arrow Line data are incompatible.\nBe "
                                       "sure to use the lastest Vorlix to do the [Merge]."),
                        warning);
        return false;
    case ArrowLineFile::MergeResult::UnreadableDestination:
        // Names the file, since two paths are in play and only the destination is at fault here.
        host()->messages().tell(
            QStringLiteral("The destination file cannot be read as arrow line data:\n") + desPath +
                QStringLiteral("\nIt was left as it was."),
            warning);
        return false;
    case ArrowLineFile::MergeResult::WriteFailed:
        host()->messages().tell(QStringLiteral("File cannot be merged. \nPlease try again..."), warning);
        return false;
    case ArrowLineFile::MergeResult::Merged:
        break;
    }
    host()->messages().tell(QStringLiteral("Merged successfully!."), QStringLiteral("Great!"));
    close();
    return true;
}

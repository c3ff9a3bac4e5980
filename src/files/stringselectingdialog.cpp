/*
 * Shows one check box per given text and keeps the user's choice for the caller to read once the
 * window has closed. Each button stores a result word and closes, so the caller asks getResult()
 * first and then getSelectedStrings(); the ticks stay readable after a cancel too.
 */
#include "files/stringselectingdialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

StringSelectingDialog::StringSelectingDialog(QStringList strings, QWidget* parent)
    : QDialog(parent), strings(strings)
{
    setWindowTitle(QStringLiteral("Selecting Dialog"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);

    promptLabel = new QLabel(QStringLiteral("Please choose what you desired"), this);
    selectAllCheckBox = new QCheckBox(QStringLiteral("All"), this);
    checkBoxList = new QList<QCheckBox*>;
    for (const QString& text : strings)
        checkBoxList->append(new QCheckBox(text, this));
    okButton = new QPushButton(QStringLiteral("OK"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(okButton);
    buttonLayout->addWidget(cancelButton);
    mainLayout = new QVBoxLayout;
    mainLayout->addWidget(promptLabel);
    mainLayout->addWidget(selectAllCheckBox);
    for (QCheckBox* box : *checkBoxList)
        mainLayout->addWidget(box);
    mainLayout->addLayout(buttonLayout);
    setLayout(mainLayout);

    connect(selectAllCheckBox, &QCheckBox::stateChanged, this,
            &StringSelectingDialog::selectAllCheckBox_stateChanged);
    connect(okButton, &QPushButton::clicked, this, &StringSelectingDialog::okButton_clicked);
    connect(cancelButton, &QPushButton::clicked, this, &StringSelectingDialog::cancelButton_clicked);
}

StringSelectingDialog::~StringSelectingDialog()
{
    // The widgets are children and the layouts belong to the dialog; only the
    // list itself is ours alone.
    delete checkBoxList;
}

void StringSelectingDialog::setLabelText(QString text)
{
    promptLabel->setText(text);
}

QString StringSelectingDialog::labelText() const
{
    return promptLabel->text();
}

QString StringSelectingDialog::getResult()
{
    // The result starts empty, so a window closed by its frame before either button was clicked
    // falls to the Cancel side.
    return result == QLatin1String("OK") ? QStringLiteral("OK") : QStringLiteral("Cancel");
}

QStringList StringSelectingDialog::getSelectedStrings()
{
    QStringList selected;
    // The select-all box is not in this list; the text test leaves out a listed text that itself
    // reads "All", even when ticked.
    for (QCheckBox* box : *checkBoxList)
        if (box->isChecked() && box->text() != QLatin1String("All"))
            selected << box->text();
    return selected;
}

void StringSelectingDialog::okButton_clicked()
{
    // Closing a QDialog rejects it, so exec() returns the same code for both buttons and only this
    // text tells them apart.
    result = QStringLiteral("OK");
    close();
}

void StringSelectingDialog::cancelButton_clicked()
{
    result = QStringLiteral("Cancel");
    close();
}

void StringSelectingDialog::selectAllCheckBox_stateChanged(int state)
{
    // This works one way: unticking a single box leaves the select-all box ticked, so its next
    // click clears the rest.
    for (QCheckBox* box : *checkBoxList)
        box->setChecked(state == Qt::Checked);
}

/*
 * Lets the user pick or type a y unit and reports it by signal; it changes no curve itself. Each
 * button emits its signal and then closes the dialog, which can be shown again.
 */
#include "chart/yunitsettingdialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

YUnitSettingDialog::YUnitSettingDialog()
    : yUnitList{QStringLiteral("a.u."), QStringLiteral("atoms/cm3"), QStringLiteral("c/s"),
                QStringLiteral("atom%")}
{
    setWindowTitle(QStringLiteral("yUnit Setting Dialog"));
    label = new QLabel(QStringLiteral("Please select a YUnit below:"), this);
    comboBox = new QComboBox(this);
    comboBox->setEditable(true);
    comboBox->addItems(yUnitList);
    // Typed text is not added to the list, so the choices stay the same for each opening.
    comboBox->setInsertPolicy(QComboBox::NoInsert);
    comboBox->lineEdit()->setPlaceholderText(QStringLiteral("choose yUnit"));
    completer = new QCompleter(yUnitList, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    comboBox->setCompleter(completer);
    confirmButton = new QPushButton(QStringLiteral("Confirmed"), this);
    cancelButton = new QPushButton(QStringLiteral("Cancel"), this);

    // Made without a parent; addLayout below hands it to the main layout.
    buttonLayout = new QHBoxLayout;
    buttonLayout->addWidget(confirmButton);
    buttonLayout->addWidget(cancelButton);
    mainLayout = new QVBoxLayout(this);
    mainLayout->addWidget(label);
    mainLayout->addWidget(comboBox);
    mainLayout->addLayout(buttonLayout);

    connect(confirmButton, &QPushButton::clicked, this, &YUnitSettingDialog::Yes_buttonPressed);
    connect(cancelButton, &QPushButton::clicked, this, &YUnitSettingDialog::Cancel_buttonPressed);
}

YUnitSettingDialog::~YUnitSettingDialog() = default;

void YUnitSettingDialog::Yes_buttonPressed()
{
    // Taken from the edit line, so a unit outside the list is passed on as typed, and an empty
    // line as an empty text.
    emit yesButtonPressed(comboBox->lineEdit()->text());
    close();
}

void YUnitSettingDialog::Cancel_buttonPressed()
{
    emit cancelButtonPressed();
    close();
}

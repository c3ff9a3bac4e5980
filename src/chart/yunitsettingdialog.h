#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QCompleter;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Chooser of a curve's y unit: an editable list of the usual units; any
// typed text is accepted and never added to the list. Closing only hides
// the window, so the text typed last shows again when it is reopened.
class YUnitSettingDialog : public QWidget
{
    Q_OBJECT
public:
    YUnitSettingDialog();
    ~YUnitSettingDialog() override;

    QStringList yUnitList;
    QLabel* label = nullptr;
    QComboBox* comboBox = nullptr;
    QPushButton* confirmButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QVBoxLayout* mainLayout = nullptr;
    QCompleter* completer = nullptr;

public slots:
    void Yes_buttonPressed();
    void Cancel_buttonPressed();

signals:
    void yesButtonPressed(QString yUnit);
    void cancelButtonPressed();
};

#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// Lets the user tick any number of texts: one box per text, an "All" box that
// ticks or clears them all, and OK / Cancel. Only the result text counts:
// closing the window without a button reads as "Cancel".
class StringSelectingDialog : public QDialog
{
    Q_OBJECT
public:
    StringSelectingDialog(QStringList strings, QWidget* parent = nullptr);
    ~StringSelectingDialog() override;

    void setLabelText(QString text);
    QString getResult();
    // The ticked texts in list order; a text "All" is never part of it.
    QStringList getSelectedStrings();

    // For tests and callers that drive the dialog by hand.
    QCheckBox* allCheckBox() const { return selectAllCheckBox; }
    QList<QCheckBox*> textCheckBoxes() const { return *checkBoxList; }
    QPushButton* okPushButton() const { return okButton; }
    QPushButton* cancelPushButton() const { return cancelButton; }
    QString labelText() const;

public slots:
    void okButton_clicked();
    void cancelButton_clicked();
    void selectAllCheckBox_stateChanged(int state);

private:
    QString result;
    QStringList strings;
    QLabel* promptLabel = nullptr;
    QCheckBox* selectAllCheckBox = nullptr;
    QList<QCheckBox*>* checkBoxList = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;
    QHBoxLayout* buttonLayout = nullptr;
    QVBoxLayout* mainLayout = nullptr;
};

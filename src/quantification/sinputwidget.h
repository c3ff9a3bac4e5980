#pragma once

#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QString>

#include "analysis/settingsrow.h"

class AnalysisHost;
class QCheckBox;
class QLabel;
class SBoundaryLineEdit;
class SInputListWidget;
class SLineEdit;

// One row of an input list: up to two numbers, the left and right boundary
// of its depth interval (each with its line on the chart, shown together
// when either has the focus) and a tag. Numbers stay the texts typed and
// are read as numbers when used (text that is no number counts as 0).
class SInputWidget : public SettingsRow
{
    Q_OBJECT
public:
    SInputWidget(SInputListWidget* list, AnalysisHost* host);

    AnalysisHost* host = nullptr;
    SInputListWidget* list = nullptr;
    QLabel* label1 = nullptr;
    QLabel* label2 = nullptr;
    SLineEdit* lineEdit1 = nullptr;
    SLineEdit* lineEdit2 = nullptr;
    SBoundaryLineEdit* LBLineEdit = nullptr;
    SBoundaryLineEdit* RBLineEdit = nullptr;
    QCheckBox* linkedCheckBox = nullptr;
    SLineEdit* tagLineEdit = nullptr;

    void setInput1Visible(bool visible);
    void setInput2Visible(bool visible);
    // "lineEdit1", "lineEdit2", "LB", "RB" (texts), "Linked" (bool), "Tag".
    QJsonObject toJsonObject() const { return rowSettings(); }
    // Texts as they stand (no line moves), the box checked without a click.
    void loadJsonObject(QJsonObject object) { loadRowSettings(object); }

    // The links that make this row's RB and the next row's LB follow each
    // other; they end with either row.
    void linkToNext(SInputWidget* next);
    void unlinkFromNext();

signals:
    void tagTextChanged(QString tagText, QString changedText, QString widget);
    void linkedCheckBoxChecked(QCheckBox* linkedCheckBox);
    void inputTextEditingFinished();

public slots:
    void setLinkedCheckBoxChecked(bool checked);
    // The text, and the line moved there when the boundary has one.
    void setLBLineEditText(QString text);
    void setRBLineEditText(QString text);
    // As if the LB input had gained the focus: this row's two lines show,
    // every other boundary line of the window hides.
    void showBoundary();
    void deleteInputButtonClicked();
    void lineEdit1TextChanged(QString changedText);
    void lineEdit2TextChanged(QString changedText);
    // A locked list copies a change into the rows of the same tag.
    void synchronizeFactorByTag(QString tagText, QString changedText, QString widget);
    void emitLinkedCheckBoxClicked(bool checked);
    void emitInputTextEditingFinished();

protected:
    // The boundaries' lines leave the chart with the row.
    void closeEvent(QCloseEvent* event) override;

private:
    void setBoundaryText(SBoundaryLineEdit* edit, const QString& text);

    QList<QMetaObject::Connection> m_nextLinks;
};

/*
 * Builds one input row and passes its changes on. An edited number goes out with the row's tag to
 * the list, which may send it back to be taken over by rows with the same tag. A ticked Linked box
 * is reported to the list, which finds the row below and calls linkToNext(), and from then on the
 * facing boundary inputs follow each other. The row can be made without a list; it then has no
 * analysis window for its boundary inputs and hears no list signals.
 */
#include "quantification/sinputwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "analysis/analysishost.h"
#include "analysis/settingsrowbutton.h"
#include "analysis/settingsrowcaption.h"
#include "interaction/referencelineset.h"
#include "plot/chartwidget.h"
#include "quantification/sboundarylineedit.h"
#include "quantification/sinputlistwidget.h"

SInputWidget::SInputWidget(SInputListWidget* owner, AnalysisHost* mainHost)
    : SettingsRow(nullptr), host(mainHost), list(owner)
{
    auto* deleteButton = new SettingsRowButton<QPushButton>(QStringLiteral("-"), this);
    deleteButton->setMaximumWidth(20);
    label1 = new SettingsRowCaption(QStringLiteral("label1:"), this);
    lineEdit1 = new SLineEdit(this);
    label2 = new SettingsRowCaption(QStringLiteral("label2:"), this);
    lineEdit2 = new SLineEdit(this);
    AnalyzeWindow* window = owner ? owner->analyzeWindow : nullptr;
    LBLineEdit = new SBoundaryLineEdit(window, QStringLiteral("LB"));
    RBLineEdit = new SBoundaryLineEdit(window, QStringLiteral("RB"));
    linkedCheckBox = new SettingsRowButton<QCheckBox>(QStringLiteral("Linked"), this);
    tagLineEdit = new SLineEdit(QStringLiteral("Layer"), this);
    for (SBoundaryLineEdit* edit : {LBLineEdit, RBLineEdit})
        edit->setMinimumWidth(50);
    for (QLineEdit* edit :
         {static_cast<QLineEdit*>(lineEdit1), static_cast<QLineEdit*>(lineEdit2),
          static_cast<QLineEdit*>(LBLineEdit), static_cast<QLineEdit*>(RBLineEdit)})
        edit->setAlignment(Qt::AlignCenter);
    SBoundaryLineEdit::pair(LBLineEdit, RBLineEdit);
    // These names become the keys of the saved row. Renaming one means that rows saved earlier no
    // longer fill that input.
    bindText(QLatin1String("lineEdit1"), lineEdit1);
    bindText(QLatin1String("lineEdit2"), lineEdit2);
    bindText(QLatin1String("LB"), LBLineEdit);
    bindText(QLatin1String("RB"), RBLineEdit);
    bindChecked(QLatin1String("Linked"), linkedCheckBox);
    bindText(QLatin1String("Tag"), tagLineEdit);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(deleteButton);
    layout->addWidget(label1);
    layout->addWidget(lineEdit1);
    layout->addWidget(label2);
    layout->addWidget(lineEdit2);
    layout->addWidget(new SettingsRowCaption(QStringLiteral("LB:"), this));
    layout->addWidget(LBLineEdit);
    layout->addWidget(new SettingsRowCaption(QStringLiteral("RB:"), this));
    layout->addWidget(RBLineEdit);
    layout->addWidget(linkedCheckBox);
    layout->addWidget(tagLineEdit);

    connect(deleteButton, &QPushButton::clicked, this, &SInputWidget::deleteInputButtonClicked);
    if (owner) {
        // Both signals go to the rows at large, and each row decides for itself: the first applies
        // to all, the second only to rows with a matching tag.
        connect(owner, &SInputListWidget::linkedAllCheckBoxClicked, this,
                &SInputWidget::setLinkedCheckBoxChecked);
        connect(owner, &SInputListWidget::tagTextChanged, this,
                &SInputWidget::synchronizeFactorByTag);
    }
    connect(lineEdit1, &QLineEdit::textChanged, this, &SInputWidget::lineEdit1TextChanged);
    connect(lineEdit2, &QLineEdit::textChanged, this, &SInputWidget::lineEdit2TextChanged);
    // The two boundary inputs are not in this list, since showBoundary() itself speaks for the LB
    // input.
    for (SLineEdit* edit : {tagLineEdit, lineEdit1, lineEdit2})
        connect(edit, &SLineEdit::gotFocus, this, &SInputWidget::showBoundary);
    connect(lineEdit1, &QLineEdit::editingFinished, this,
            &SInputWidget::emitInputTextEditingFinished);
    connect(lineEdit2, &QLineEdit::editingFinished, this,
            &SInputWidget::emitInputTextEditingFinished);
    // Uses clicked so that a box set by code makes no link by itself. setLinkedCheckBoxChecked()
    // therefore emits the signal on its own.
    connect(linkedCheckBox, &QCheckBox::clicked, this, &SInputWidget::emitLinkedCheckBoxClicked);
}

void SInputWidget::setInput1Visible(bool visible)
{
    label1->setVisible(visible);
    lineEdit1->setVisible(visible);
}

void SInputWidget::setInput2Visible(bool visible)
{
    label2->setVisible(visible);
    lineEdit2->setVisible(visible);
}

void SInputWidget::linkToNext(SInputWidget* next)
{
    // Ticking can be reported again for a row that is already linked. Dropping the old connections
    // first keeps one pair instead of piling them up.
    unlinkFromNext();
    // Setting an input to the text it holds changes nothing, so the two
    // follow each other without looping.
    m_nextLinks.append(
        connect(RBLineEdit, &QLineEdit::textChanged, next, &SInputWidget::setLBLineEditText));
    m_nextLinks.append(
        connect(next->LBLineEdit, &QLineEdit::textChanged, this, &SInputWidget::setRBLineEditText));
}

void SInputWidget::unlinkFromNext()
{
    // When the next row is already destroyed, Qt has dropped its connections, and disconnecting
    // such a handle does nothing.
    for (const QMetaObject::Connection& link : m_nextLinks)
        disconnect(link);
    m_nextLinks.clear();
}

void SInputWidget::setLinkedCheckBoxChecked(bool checked)
{
    linkedCheckBox->setChecked(checked);
    // Emitted even if the box already had this state, so the list makes or drops the link again
    // each time.
    emit linkedCheckBoxChecked(linkedCheckBox);
}

void SInputWidget::setBoundaryText(SBoundaryLineEdit* edit, const QString& text)
{
    edit->setText(text);
    // The line moves only while the chart's curve set still has it; otherwise just the text
    // changes. Text that is no number moves the line to 0.
    if (host && host->curveSet().find(edit->boundaryLine.data())) {
        host->chartItems().lineSet()->moveVertical(edit->boundaryLine.data(), text.toDouble());
        host->chartItems().redraw();
    }
}

void SInputWidget::setLBLineEditText(QString text)
{
    setBoundaryText(LBLineEdit, text);
}

void SInputWidget::setRBLineEditText(QString text)
{
    setBoundaryText(RBLineEdit, text);
}

void SInputWidget::showBoundary()
{
    // Emits the signal on behalf of the LB input, so whoever listens to that input reacts without
    // the keyboard focus leaving the field the user is in.
    emit LBLineEdit->gotFocus(LBLineEdit);
}

void SInputWidget::deleteInputButtonClicked()
{
    // Closing comes first because closeEvent() closes the two boundary inputs; hide() and
    // deleteLater() alone would not run it.
    close();
    // Out of the list at once; the row itself goes once its button's
    // click has returned.
    if (list)
        list->inputWidgetLayout->removeWidget(this);
    hide();
    deleteLater();
}

void SInputWidget::lineEdit1TextChanged(QString changedText)
{
    // The tag is read at the moment of the change, and the third argument names the input, as the
    // number must land in the same one of the other rows.
    emit tagTextChanged(tagLineEdit->text(), changedText, QStringLiteral("lineEdit1"));
}

void SInputWidget::lineEdit2TextChanged(QString changedText)
{
    emit tagTextChanged(tagLineEdit->text(), changedText, QStringLiteral("lineEdit2"));
}

void SInputWidget::synchronizeFactorByTag(QString tagText, QString changedText, QString widget)
{
    // Rows with an empty tag are never tied together. The match is exact, so a change from "Layer"
    // does not reach a row tagged "layer".
    if (tagText.isEmpty() || tagText != tagLineEdit->text())
        return;
    // The two names must stay the same as those sent by lineEdit1TextChanged() and
    // lineEdit2TextChanged(); an unknown name changes nothing.
    if (widget == QLatin1String("lineEdit1"))
        lineEdit1->setText(changedText);
    else if (widget == QLatin1String("lineEdit2"))
        lineEdit2->setText(changedText);
}

void SInputWidget::emitLinkedCheckBoxClicked(bool)
{
    emit linkedCheckBoxChecked(linkedCheckBox);
}

void SInputWidget::emitInputTextEditingFinished()
{
    emit inputTextEditingFinished();
}

void SInputWidget::closeEvent(QCloseEvent* event)
{
    // The inputs are children and get no close event from the row's closing, so each is closed by
    // hand.
    LBLineEdit->close();
    RBLineEdit->close();
    QWidget::closeEvent(event);
}

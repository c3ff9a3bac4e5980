/*
 * Runs one input form in two modes, told apart by editedLabel and by the slot the button is
 * connected to. It starts by adding; setFineTuningInterface_forLabel switches it to replacing, and
 * switchToAddMode turns it back when the edited label is deleted. Either action writes to the
 * label, redraws the chart and closes the frame.
 */
#include "labels/textlabelwindow.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"

TextLabelWindow::TextLabelWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Editable Text Window"), NotForgotten, OwnFrame)
{
    // Inside a constructor a virtual call goes no further than this class, so both steps are named
    // explicitly, the base part first.
    AnalyzeWindow::createUI();
    TextLabelWindow::createUI();
    // A new label goes where the chart's centre was when the window opened.
    newLabelXPos = host->chartItems().xCenter();
    newLabelYPos = host->chartItems().y1Center();
    if (LabelManager* manager = host->chartItems().labels())
        connect(manager, &LabelManager::deleteLabelSignal, this, &TextLabelWindow::labelDeleted);
}

void TextLabelWindow::createUI()
{
    plainTextEdit = new QPlainTextEdit(this);
    auto* layout = new QVBoxLayout();
    layout->addWidget(plainTextEdit);
    finishWithLabelRows(layout);
    setColorPreview_widgetColor(Qt::black);
    addArrow_checkBox->hide();
    useCurveColor_checkBox->setChecked(false);
    useCurveColor_checkBox->hide();
}

TextLabel* TextLabelWindow::getEditedLabel() const
{
    return editedLabel.data();
}

void TextLabelWindow::setPlainText(QString text)
{
    plainTextEdit->setPlainText(text);
}

void TextLabelWindow::setFineTuningInterface_forLabel(Label* label)
{
    // The cast gives null for a label of another type, and the overload then leaves the window as
    // it was.
    setFineTuningInterface_forLabel(qobject_cast<TextLabel*>(label));
}

void TextLabelWindow::setFineTuningInterface_forLabel(TextLabel* label)
{
    if (!label)
        return;
    addLabelButton->setText(QStringLiteral("Replace Label"));
    // The add slot is taken off before the replace slot is put on, since one click would otherwise
    // run both. The slots are virtual, so the base class pointers reach the overrides here. The
    // typed text is not filled in here; setPlainText does that.
    disconnect(addLabelButton, &QPushButton::clicked, this, &AnalyzeWindow::addLabelButton_clicked);
    connect(addLabelButton, &QPushButton::clicked, this, &AnalyzeWindow::replaceLabelButton_clicked);
    editedLabel = label;
    fontSize_input->setText(QString::number(label->getFontSize()));
    setColorPreview_widgetColor(label->getColor());
}

void TextLabelWindow::switchToAddMode()
{
    editedLabel = nullptr;
    addLabelButton->setText(QStringLiteral("Add Label"));
    disconnect(addLabelButton, &QPushButton::clicked, this,
               &AnalyzeWindow::replaceLabelButton_clicked);
    // The unique connection keeps a repeated switch from adding two labels on one click.
    connect(addLabelButton, &QPushButton::clicked, this, &AnalyzeWindow::addLabelButton_clicked,
            Qt::UniqueConnection);
}

void TextLabelWindow::labelDeleted(Label* label)
{
    // The edited label is gone: what is typed can still become a new label.
    if (editedLabel && label == editedLabel)
        switchToAddMode();
}

void TextLabelWindow::addLabelButton_clicked()
{
    const QString text = plainTextEdit->toPlainText();
    LabelManager* manager = host()->chartItems().labels();
    // With no text or no label manager nothing is created and the window stays open.
    if (text.isEmpty() || !manager)
        return;
    // The label gets a trailing line break, so "Si" is stored as "Si" plus a newline.
    TextLabel* label = manager->createTextLabel(text + QLatin1Char('\n'), QStringLiteral("editableTextLabel"));
    label->setColor(getPreviewColor());
    label->setFontSize(getFontSizeInput());
    label->setCoords(newLabelXPos, newLabelYPos);
    host()->chartItems().redraw();
    frame()->close();
}

void TextLabelWindow::replaceLabelButton_clicked()
{
    // The pointer clears itself when the label is destroyed, so a late click adds a label instead
    // of touching a dead one.
    if (!editedLabel) {
        addLabelButton_clicked();
        return;
    }
    editedLabel->setColor(getPreviewColor());
    editedLabel->setFontSize(getFontSizeInput());
    const QString text = plainTextEdit->toPlainText();
    // An empty field keeps the old text, while colour and font size are still applied.
    if (!text.isEmpty())
        editedLabel->setText(text);
    host()->chartItems().redraw();
    frame()->close();
}

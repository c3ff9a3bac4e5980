#pragma once

#include <QPointer>

#include "analysis/analyzewindow.h"

class QPlainTextEdit;
class TextLabel;

// "Editable Text Window": adds a text label with the typed text, colour and
// font size at the centre the chart had when the window opened, or, opened
// from a text label, replaces that label's text, colour and font size. It
// follows the label: when the label is deleted meanwhile, it adds again.
class TextLabelWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit TextLabelWindow(AnalysisHost* host);

    void createUI() override;
    void setPlainText(QString text);
    void setFineTuningInterface_forLabel(TextLabel* label);
    void setFineTuningInterface_forLabel(Label* label) override;

    QPlainTextEdit* getPlainTextEdit() const { return plainTextEdit; }
    TextLabel* getEditedLabel() const;
    double getNewLabelXPos() const { return newLabelXPos; }
    double getNewLabelYPos() const { return newLabelYPos; }

public slots:
    void replaceLabelButton_clicked() override;
    void addLabelButton_clicked() override;

private slots:
    void labelDeleted(Label* label);

private:
    void switchToAddMode();

    QPlainTextEdit* plainTextEdit = nullptr;
    QPointer<TextLabel> editedLabel;
    double newLabelXPos = 0;
    double newLabelYPos = 0;
};

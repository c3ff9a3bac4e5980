#pragma once

#include <QJsonObject>
#include <QList>
#include <QPointer>

#include "analysis/settingsrowlistwindow.h"
#include "interaction/pointerwindows.h"

class InputWidget;
class EngineerInputWidget;
class QScrollArea;
class QVBoxLayout;
class SLineEdit;

// VCSEL correction: every engineer row turns its element curve into
// "Pcor_" + the element's name, corrected by the row's reference curve REF1,
// its percentage and its two divisors MAX1 and MAX2, with the calibration
// (a, b, RSF) of the manager block that holds the row. The MAX1 depth window
// (LB, RB) is common to all rows, and so is the percentage of every row whose
// box is unchecked. The window sits in a scroll area that is its visible
// frame and writes its settings to the working space when it closes.
class PcorVcselAnalysisWindow : public SettingsRowListWindow, public RedPointValueTaker
{
    Q_OBJECT
public:
    explicit PcorVcselAnalysisWindow(AnalysisHost* host);
    int dragPlace(DragMoment) const override { return 10; }

    static QString autoSavedFileName()
    {
        return QStringLiteral("AutoSaved_PcorVcselAnalysisWindow.json");
    }

    // The blocks, in display order.
    QVBoxLayout* inputListLayout = nullptr;
    // The visible frame: it holds this window.
    QScrollArea* scrollArea = nullptr;
    // The MAX1 input that last had the focus; a point picked on the chart
    // goes into it.
    QPointer<QLineEdit> focusedLineEdit;

    void createUI() override;
    QList<InputWidget*> blocks() const;
    // Every row of every block, in display order.
    QList<EngineerInputWidget*> engineerRows() const;

    // A new row joins the common MAX1 depth window and, with its box
    // unchecked, the common percentage, as the rows there hold them.
    void takeSharedInputs(EngineerInputWidget* newRow) const;

    // {"inputWidgetList": [...]}; with "type" for the window lists.
    QJsonObject getParameters() const;
    QJsonObject getAnalysisWindowJsonObject() const;

public slots:
    InputWidget* addInputButtonClicked();
    // Checks every block's calibration first; calculates only when all have one.
    void calculateButtonClicked();
    void saveButtonClicked();
    // Writes the window's settings object as an analysis-window list; "done",
    // or the reason it could not be written.
    QString saveAnalysisWindowData_byFileName(QString fileName);
    // Adds and fills a block for each entry of "inputWidgetList"; the blocks
    // already there stay.
    void loadJsonObject(QJsonObject settings);
    // The row that owns the input shows its MAX1 lines, every other row hides its own.
    void showCorrespondingMax1BoundariesHideOthers(SLineEdit* lineEdit);
    void renewAll_Max1LBLineEditText(QString text);
    void renewAll_Max1RBLineEditText(QString text);
    // Into every row whose percentage box is unchecked.
    void renewAll_PercentageLineEditText(QString text);
    void setFocusedLineEdit(QLineEdit* lineEdit);
    // The y of the red point, into the last focused MAX1 input.
    void setFocusedLineEditText(QString text) override;
    void closeAllEngineerWidget();
    void renewBoundariesInput_byMouseDragging() override;

protected:
    SettingsRow* newRow() override;
    // The rows take their MAX1 lines off the chart.
    void closeRows() override;
};

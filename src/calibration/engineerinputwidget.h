#pragma once

#include <QJsonObject>
#include <QPointer>

#include "analysis/settingsrow.h"

class AnalysisHost;
class InputWidget;
class PcorVcselAnalysisWindow;
class QCheckBox;
class QComboBox;
class QCPGraph;
class QLineEdit;
class ResultBatch;
class SLineEdit;

// One engineer row of a VCSEL correction block: the element curve to
// correct, its reference curve REF1, the percentage, MAX1 (read from REF1
// within the depth window LB to RB, shown on the chart as two vertical
// lines while the row is being edited) and MAX2. All values are kept as
// the texts typed; a text that is not a number counts as 0.
class EngineerInputWidget : public SettingsRow
{
    Q_OBJECT
public:
    EngineerInputWidget(AnalysisHost* host, InputWidget* parentInputWidget);

    QComboBox* elementComboBox = nullptr;
    QComboBox* ref1ComboBox = nullptr;
    // Checked: the row keeps a percentage of its own.
    QCheckBox* percentageCheckBox = nullptr;
    SLineEdit* percentageLineEdit = nullptr;
    SLineEdit* max1LineEdit = nullptr;
    SLineEdit* max1LBLineEdit = nullptr;
    SLineEdit* max1RBLineEdit = nullptr;
    // The row's unremovable lines at LB and RB; none until first shown.
    QPointer<QCPGraph> max1LeftBoundaryLine;
    QPointer<QCPGraph> max1RightBoundaryLine;
    // Hidden; kept with the settings only.
    QComboBox* ref2ComboBox = nullptr;
    SLineEdit* max2LineEdit = nullptr;

    InputWidget* parentInputWidget() const { return m_block; }
    // Whether the input is one of this row's.
    bool owns(const QObject* lineEdit) const;

    // Makes the row's "Pcor_" curve if it is not there and adds the refill
    // of its points to `batch`; warns and leaves it when a curve is missing,
    // the two belong to different measurements or REF1 is the shorter.
    void calculate(double a, double b, double RSF, ResultBatch& batch);
    // The lines at LB and RB, placed 200 nm either side of the view's
    // centre when a boundary is still empty.
    void showMax1Bounudaries();
    void hideMax1Boundaries();
    // A visible line's position goes into its boundary input.
    void renewMax1BoundariesInput_byMouseDragging();
    QJsonObject getParameters() const { return rowSettings(); }
    void loadJsonObject(const QJsonObject& settings) { loadRowSettings(settings); }

public slots:
    void renewMax1LeftBoundary_byEditingFinished();
    void renewMax1RightBoundary_byEditingFinished();
    void renewMax1LineEditText_byBoundaries();
    void percentageLineEditTextChanged(QString text);
    void deleteEngineerInputButtonClicked();
    QComboBox* createCurvesComboBox(QWidget* widget);
    void ref1ComboBoxCurrentTextChanged(QString elementName);
    void emitLineEditGotFocused(SLineEdit* lineEdit);

signals:
    void focusedLineEditSetted(QLineEdit* lineEdit);

protected:
    // The two lines leave the chart.
    void closeEvent(QCloseEvent* event) override;

private:
    void createUI();
    // The line of a side at the boundary text's value, replacing the old one.
    void renewBoundaryLine(QPointer<QCPGraph>& line, SLineEdit* edit);
    void showBoundary(QPointer<QCPGraph>& line, SLineEdit* edit, double fallback);
    void removeBoundaryLine(QPointer<QCPGraph>& line);
    QCPGraph* liveLine(const QPointer<QCPGraph>& line) const;
    PcorVcselAnalysisWindow* window() const;

    AnalysisHost* m_host = nullptr;
    InputWidget* m_block = nullptr;
};

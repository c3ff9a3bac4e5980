#pragma once

#include <QJsonObject>
#include <QPointer>
#include <QString>

#include "analysis/settingsrow.h"

class AnalysisHost;
class QCheckBox;
class QCPGraph;
class QLineEdit;
class QPushButton;
class RSFQuantificationCalibrationAnalysisWindow;
class SComboBox;
class SLineEdit;

// One calculation row of the RSF quantification calibration window: an
// element curve and a reference (REF) curve, each with a depth range whose
// mean signal the row's "Count" shows, the element's known concentration,
// and the RSF that "Calculate" derives from them. The row draws the four
// boundary lines of its ranges on the chart while one of its boundary
// inputs has the focus; "Linked" makes the REF range follow the element's.
class RSFQuantificationCalibrationInputWidget : public SettingsRow
{
    Q_OBJECT
public:
    RSFQuantificationCalibrationInputWidget(RSFQuantificationCalibrationAnalysisWindow* window,
                                            AnalysisHost* host);

    // The boundary lines this row drew, while they are on the chart.
    QCPGraph* elementLeftLine() const;
    QCPGraph* elementRightLine() const;
    QCPGraph* refLeftLine() const;
    QCPGraph* refRightLine() const;

    // The lines of the pair that `focused` belongs to show, drawn or put at
    // their defaults when missing or empty; the other pair hides. A boundary
    // input of another row hides all four.
    void showBoundaries(SLineEdit* focused);
    // The visible lines' places go into their inputs.
    void renewBoundaries_byDragging();
    // Takes the row's lines off the chart; the window calls it when it
    // closes (the main window may be gone by the time the row is deleted).
    void closeRow();

    SComboBox* elementComboBox = nullptr;
    SComboBox* refComboBox = nullptr;
    QLineEdit* elementCountLineEdit = nullptr;
    SLineEdit* elementLeftLineEdit = nullptr;
    SLineEdit* elementRightLineEdit = nullptr;
    QLineEdit* refCountLineEdit = nullptr;
    SLineEdit* refLeftLineEdit = nullptr;
    SLineEdit* refRightLineEdit = nullptr;
    SLineEdit* concentrationLineEdit = nullptr;
    QLineEdit* rsfLineEdit = nullptr;
    QCheckBox* linkedCheckBox = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* calculateButton = nullptr;

public slots:
    void renewLB_1_byEditingFinished();
    void renewRB_1_byEditingFinished();
    void renewLB_2_byEditingFinished();
    void renewRB_2_byEditingFinished();
    void renewElementCount_1_byBoundaries();
    void renewREFCount_1_byBoundaries();
    void LB_LinkedOperation(QString linkedLB);
    void RB_LinkedOperation(QString linkedRB);
    void LBRBLinked_CheckBoxChecked(bool checked);
    void deleteInputButtonClicked();
    void calculateButtonClicked();

private:
    void createUI();
    // The line is redrawn at the input's number; a line not drawn yet stays undrawn.
    void redraw(QPointer<QCPGraph>& line, SLineEdit* input, bool hidden);
    // One pair's inputs and lines brought to the chart for the focused input.
    void showPair(SLineEdit* left, QPointer<QCPGraph>& leftLine, SLineEdit* right,
                  QPointer<QCPGraph>& rightLine, double defaultLeft, double defaultRight);
    void hidePair(QPointer<QCPGraph>& leftLine, QPointer<QCPGraph>& rightLine);
    QCPGraph* drawLine(double pos);
    void removeLine(QPointer<QCPGraph>& line);
    QCPGraph* onChart(const QPointer<QCPGraph>& line) const;
    // The mean of the named curve over the two inputs' range; 0 without the curve.
    double meanOf(QCPGraph* curve, const QLineEdit* left, const QLineEdit* right) const;
    void renewCount(SComboBox* box, const QLineEdit* left, const QLineEdit* right,
                    QLineEdit* count);

    QPointer<QCPGraph> m_elementLeftLine;
    QPointer<QCPGraph> m_elementRightLine;
    QPointer<QCPGraph> m_refLeftLine;
    QPointer<QCPGraph> m_refRightLine;
    AnalysisHost* m_host = nullptr;
    RSFQuantificationCalibrationAnalysisWindow* m_window = nullptr;
    bool m_closed = false;
};

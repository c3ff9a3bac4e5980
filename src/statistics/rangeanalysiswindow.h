#pragma once

#include <QList>
#include <QPointer>

#include "analysis/curveinfolabelwindow.h"

class QComboBox;
class QHBoxLayout;
class QVBoxLayout;
class ArrowLabel;
class CurveInfoLabel;
class SLineEdit;
namespace RangeResultText {
struct Checked;
}

// Mean, sample standard deviation, RSD, minimum and maximum of curves over
// one or more depth ranges, one row (LB, RB, curve) per range. The focused
// row shows its range as two unremovable boundary lines. Results go to the
// clipboard and onto the chart as range labels in the block ("Add Label1")
// or the compact form ("Add Label2"); a range label reopens the window in
// replace mode.
class RangeAnalysisWindow : public CurveInfoLabelWindow
{
    Q_OBJECT
public:
    RangeAnalysisWindow(AnalysisHost* host, QList<QCPGraph*> curves);
    int dragPlace(DragMoment) const override { return 80; }

    void createUI() override;
    // The row input at that position (1 LB, 3 RB) read as a number.
    double getRangeRowValue(int row, int column);
    // The CurveInfo each row's curve box selects; null for a row whose curve
    // has left the chart.
    QList<CurveInfo*> getRangeRowCurveInfoList();
    QString getRangeResultString(CurveInfo* curveInfo, int row);
    QString getRangeClipboardString();
    int rangeRowCount() const;
    // The inputs and the curve box of a row.
    SLineEdit* rowInput(int row, int column) const;
    QComboBox* rowCurveBox(int row) const;
    virtual void setFineTuningInterface_forLabel(CurveInfoLabel* label);
    void setFineTuningInterface_forLabel(Label* label) override;

    QCheckBox* mean_checkBox = nullptr;
    QCheckBox* sd_checkBox = nullptr;
    QCheckBox* rsd_checkBox = nullptr;
    QCheckBox* minMax_checkBox = nullptr;
    QVBoxLayout* rangeRowsLayout = nullptr;
    QPushButton* addItem_button = nullptr;
    QPushButton* removeItem_button = nullptr;
    QPushButton* copy_button = nullptr;
    QPushButton* addLabel2_button = nullptr;
    int focusedRowIndex = 0;
    QPointer<QCPGraph> rangeLeftBoundaryLine;
    QPointer<QCPGraph> rangeRightBoundaryLine;
    bool compactTextMode = false;
    // Labels may be deleted by the user at any time: guarded, and dropped
    // on the label manager's notice.
    QList<QPointer<CurveInfoLabel>> rangeLabelList;
    QList<QPointer<ArrowLabel>> rangeArrowList;
    QList<int> deletedLabelIndexList;
    QPointer<CurveInfoLabel> replacedCurveInfoLabel;

public slots:
    void renewBoundariesInput_byMouseDragging() override;
    void replaceLabelButton_clicked() override;
    void createCurveInfoLabels() override;
    void addRangeRow();
    void removeLastRangeRow();
    void copyResultToClipboard();
    void addLabel2Button_clicked();
    void rangeLabel_deleted(Label* label);
    void rangeRow_gotFocus(SLineEdit* input);
    void rowLeftBoundary_editingFinished();
    void rowRightBoundary_editingFinished();

protected:
    void windowClosing() override;

private:
    void hideBaseLayoutItems(const QList<int>& indices);
    // The result lines the boxes ask for.
    RangeResultText::Checked checkedLines() const;
    // A typed LB (column 1) or RB (column 3) of the focused row: the input
    // shows the number read, and that boundary's line moves there.
    void rowBoundaryEdited(int column, QPointer<QCPGraph>& line);
    QHBoxLayout* rangeRow(int row) const;
    // Both lines at the focused row's LB and RB.
    void remakeRangeLines();
    void remakeRangeLine(QPointer<QCPGraph>& line, double pos);
    void removeRangeLine(QPointer<QCPGraph>& line);
    bool warnWithoutRowCurves(const QList<CurveInfo*>& rowCurves);
    // The label colour of a curve: its pen or the preview's colour.
    QColor labelColorFor(QCPGraph* curve);
    // Where a new label of a row goes: the middle of its range when both
    // ends lie on the chart, the centre of the x axis otherwise.
    void labelPosition(CurveInfo* curveInfo, QCPGraph* curve, double left, double right, double* x, double* y);
    void addArrowFor(double x, double y, QCPGraph* curve, QColor color, bool listed);
    // Deleted through the label manager only while the manager still holds it.
    void deleteOwnLabel(Label* label);
};

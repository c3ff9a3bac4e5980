#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QString>

#include "analysis/analyzewindow.h"
#include "calibration/fouryuandepthcorrection.h"
#include "plot/chartwidget.h"

class AvgRectangleLabel;
class LabelManager;
class QComboBox;
class QRadioButton;
class SInputListWidget;

// Prepares and runs a four-element (quaternary) depth calibration. The user
// picks a Base curve and either a known sputter rate ("SR") or a known depth
// ("Depth"), and the depth ranges that the correction averages over; three
// horizontal two-way arrows on the chart, one per row, follow the row's L
// and R inputs and write them back when dragged. Optional "Inverse" ranges
// invert the Base ratio. "Calculate" rebuilds the depth scale of every curve
// of the Base's group as "Four_" + its name; "Save" writes the settings to a
// file, and closing the window writes them to the auto-saved file in the
// working-space folder.
class FourYuanAnalysisWindow : public AnalyzeWindow
{
    Q_OBJECT
public:
    explicit FourYuanAnalysisWindow(AnalysisHost* host);
    // A step tells it before the range window, a release after it.
    int dragPlace(DragMoment moment) const override { return moment == DragMoment::Step ? 70 : 85; }
    void followDragStep() override { emitRenewBoundariesInputSignal_byMouseDragging(); }
    // The arrows leave the chart with the window.
    ~FourYuanAnalysisWindow() override;

    static const QColor baseColor;
    static const QColor srColor;
    static const QColor depthColor;
    static const QColor disabledColor;

    QString srUnitText;
    QString depthUnitText;

    QCheckBox* baseCheckBox = nullptr;
    QComboBox* baseComboBox = nullptr;
    QLineEdit* baseLInput = nullptr;
    QLineEdit* baseRInput = nullptr;
    QLabel* baseAverageLabel = nullptr;
    QPointer<AvgRectangleLabel> baseTwoWayArrow;

    QRadioButton* srRadioButton = nullptr;
    QLineEdit* srInput = nullptr;
    QLineEdit* srLInput = nullptr;
    QLineEdit* srRInput = nullptr;
    QLabel* srAverageLabel = nullptr;
    QPointer<AvgRectangleLabel> srTwoWayArrow;

    QRadioButton* depthRadioButton = nullptr;
    QLineEdit* depthInput = nullptr;
    QLineEdit* depthLInput = nullptr;
    QLineEdit* depthRInput = nullptr;
    QLabel* depthAverageLabel = nullptr;
    QPointer<AvgRectangleLabel> depthTwoWayArrow;

    QCheckBox* inverseCheckBox = nullptr;
    QPointer<SInputListWidget> inverseInputList;
    QPushButton* calculateButton = nullptr;
    QPushButton* saveButton = nullptr;

    // The three arrows; the label manager owns them, and an arrow it deletes
    // by itself (the user removing all labels) reads as null here.
    QList<QPointer<AvgRectangleLabel>> createdArrows;
    QList<QHBoxLayout*> rowLayouts;

    void createUI() override;

    // The settings object without, respectively with, "type".
    QJsonObject getParameters() const;
    QJsonObject getAnalysisWindowJsonObject() const;

    // The correction: factors per Base point (none when "base" names no
    // curve or the factors cannot be used), with the rate 1 for Depth mode.
    QList<double> getCorrectionFactors(QJsonObject settings);
    QList<double> getUnitSRCorrectionFactors(QJsonObject settings);
    void calculateFourYuanCorrection(QJsonObject settings, QList<QCPGraph*> curves);
    void doCorrectionBySR(QJsonObject settings, QList<QCPGraph*> curves);
    void doCorrectionByDepth(QJsonObject settings, QList<QCPGraph*> curves);

public slots:
    void emitRenewBoundariesInputSignal_byMouseDragging() override;
    void renewBaseBoundaryInput(QString pointName, QCPGraphData fineTuningPoint);
    void renewSRBoundaryInput(QString pointName, QCPGraphData fineTuningPoint);
    void renewDepthBoundaryInput(QString pointName, QCPGraphData fineTuningPoint);
    void sr_RadioToggled(bool checked);
    void depth_RadioToggled(bool checked);
    void base_ComboBoxTextChanged(QString graphName);
    void inverseCheckBoxClicked(bool visible);
    void synchronizeInverseInputElement1Text(QString text);
    void calculateButtonClicked();
    void saveButtonClicked();
    void saveAnalysisWindowData_byFileName(QString fileName);
    void changeBaseTwoWayArrowLeftBoundary();
    void changeBaseTwoWayArrowRightBoundary();
    void changeSRTwoWayArrowLeftBoundary();
    void changeSRTwoWayArrowRightBoundary();
    void changeDepthTwoWayArrowLeftBoundary();
    void changeDepthTwoWayArrowRightBoundary();
    void depthBoundaryInvalidOperation();
    void changeTwoWayArrowToBaseElementFullLength(AvgRectangleLabel* twoWayArrow, QCPGraph* graph);
    void changeTwoWayArrowToGroupElementFullLength(AvgRectangleLabel* twoWayArrow,
                                                   QCPGraph* graph);
    void enableBaseBoundaries();
    void disableBaseBoundaries();
    void enableSRBoundaries();
    void disableSRBoundaries();
    void enableDepthBoundaries();
    void disableDepthBoundaries();
    void enableRadioButtons();
    void disableRadioButtons();
    void enableSRRow();
    void disableSRRow();
    void enableDepthRow();
    void disableDepthRow();

    void loadJsonObject(QJsonObject analysisWindowObject);

protected:
    void windowClosing() override;

private:
    enum Row { BaseRow, SRRow, DepthRow };
    // What a row's range is made of: its inputs, its average, its arrow and
    // where the arrow stood when the inputs last took its ends.
    struct RangeRow
    {
        QLineEdit* left = nullptr;
        QLineEdit* right = nullptr;
        QLabel* average = nullptr;
        QPointer<AvgRectangleLabel>* arrow = nullptr;
        QColor color;
        double height = 0;
        double syncedLeft = 0;
        double syncedRight = 0;
    };
    RangeRow& range(Row row);

    // A mode's radio button: without a Base neither row can be used; the
    // checked mode's row is enabled and the other's disabled.
    void modeToggled(bool checked, bool srMode);
    // A bare two-way arrow at height in the row colour, over the middle half
    // of the depth axis; null without a label manager.
    AvgRectangleLabel* createTwoWayArrow(double height, const QColor& color);
    // The row's arrow; one the user deleted on the chart is made again at
    // the row's inputs (the whole group for "Full Length", the middle half
    // of the axis for inputs that give no range). Null without labels.
    AvgRectangleLabel* arrowOf(Row row);
    // The arrow's ends are those the row's inputs show.
    void noteSynced(Row row);
    // The row's L and R inputs, its average label and its arrow, in the row
    // colour or greyed.
    void setBoundariesEnabled(Row row, bool enabled);
    // An arrow end written into the row's input, and the row's average.
    void renewBoundaryInput(const QString& pointName, const QCPGraphData& point, Row row);
    // Moves one end of the row's arrow to its input unless that would leave
    // the arrow without length; an empty other input does not count.
    void moveArrowEnd(Row row, bool leftEnd);
    // Factors for these settings, or why there are none.
    FourYuanDepthCorrection::Factors factorsFor(const QJsonObject& settings);
    bool refuse(const QString& problem);
    QCPGraph* baseCurve();

    QPointer<LabelManager> m_labelManager;
    RangeRow m_ranges[3];
};

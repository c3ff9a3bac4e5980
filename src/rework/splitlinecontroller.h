#pragma once

#include <QPointer>
#include <QString>

#include "rework/reworkcontroller.h"
#include "rework/splitlineposition.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The panel that owns one vertical split line on the main chart: a base
// position in the input, an offset of up to 50 depth units from the slider,
// and the resulting position in the label, where the main window draws the
// line. It remembers the index of the data point at which the rework curve
// was cut at the line (the cut point), so that the line can follow that
// point when the curve is stretched. Closing the panel takes its line off
// the chart; from then on only the input still changes.
class SplitLineController : public ReworkController
{
    Q_OBJECT
public:
    SplitLineController(ReworkHost* host, int id, QString reworkCurveName, QString lineType);
    ~SplitLineController() override;

    void createUI() override;
    // The base's set_undoStamp(int) stays reachable beside this panel's own.
    using ReworkController::set_undoStamp;

    // The line on the chart; none while no position of 0 or more was set.
    QCPGraph* getSplitLine() const;
    bool isClosing() const { return m_position.isClosing(); }

    QPushButton* splitButton = nullptr;
    int id = 0;
    QLabel* lineLabel = nullptr;
    QLineEdit* posInput = nullptr;
    QSlider* posSlider = nullptr;
    QLabel* posLabel = nullptr;
    QString reworkCurveName;
    int cutPointIndex = -1;
    QString lineType;

    // The main window's split-line colour.
    static const QColor splitLineColor;

signals:
    void splitButtonClicked_ForwardingSplitLine(QCPGraph* splitLine);

public slots:
    void reset_posSlider();
    void calculateSplitLinePos();
    void create_Vorlix_SplitLine(double pos);
    void deleteSplitLine();
    // Takes the stamp only when the label's number is splitLine_pos exactly.
    void set_undoStamp(double splitLine_pos, int undoStamp);
    void call_Vorlix_toSplit();
    void setSplitLinePos(double pos);
    // At the key of data point number cutPoint_index of the named curve.
    void setSplitLinePos(QString curveName, int cutPoint_index);
    void record_CutPointIndex();
    // Takes the index only when the label's number is splitLine_pos exactly.
    void record_CutPointIndex(double splitLine_pos, int CutPointIndex);
    int get_cutPoint_index();
    QString getSplitLinePos();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Enter in the input.
    void inputEntered();
    // The widgets show the rules' texts; the line follows their answer.
    void apply(const SplitLinePosition::LineUpdate& update);

    SplitLinePosition m_position;
    QPointer<QCPGraph> splitLine;
};

#pragma once

#include <QList>
#include <QPointer>
#include <QString>

#include "rework/reworkcontroller.h"

class PeakAlignReworkWindow;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

// The panel of one peak of the peak align rework window. After the
// automatic alignment has stretched every piece of the rework curve, it
// shows the total stretch of its piece (the accumulated multiply: its own
// magnify value times those of the peaks before it) and lets the user set
// it with the input and a fine slider; the piece and its group stretch live
// from copies taken when the panel got its piece, so changes never add up.
// Done merges the pieces and lets the automatic alignment redo the peaks
// after this one. Input, slider and Done act only while the panel is
// highlighted (a click on it, which also returns the chart to the state
// just before its peak was stretched).
class PeakAlignController : public ReworkController
{
    Q_OBJECT
public:
    PeakAlignController(ReworkHost* host, int id, QString reworkCurveName,
                        PeakAlignReworkWindow* reworkWindow);
    ~PeakAlignController() override;

    void createUI() override;
    // The base's set_undoStamp(int) stays reachable beside this panel's own.
    using ReworkController::set_undoStamp;

    QCPGraph* getClosetSegment() const;
    QList<QCPGraph*> getOriginalSegments() const;
    double getSplitLinePos() const { return splitLinePos; }

    int id = 0;
    QLabel* peakLabel = nullptr;
    QLineEdit* magnifyInput = nullptr;
    QSlider* magnifySlider = nullptr;
    QLabel* magnifyValueLabel = nullptr;
    QLabel* accumulateMultiplyLabel = nullptr;
    QPushButton* doneButton = nullptr;
    double sliderDivisor = 1000;
    QString reworkCurveName;

signals:
    void magnifyChanged(int peak_id);
    void accumulateMultiplyChanged(int peak_id);

public slots:
    void showUp(QCPGraph* splitLine);
    void renew_originalSegment();
    void setClosetSegment(QCPGraph* segment);
    void set_default_originalSegment();
    void setMagnifyInput(double magnifyValue);
    // The peak's own stretch, as the automatic alignment found it.
    void setMagnifyvalue(double magnifyValue);
    // The peak's own stretch derived from the accumulated multiply the user set.
    void setMagnifyResult_causedby_AMValueChanged(double magnifyValue);
    void setAccumulateMultiplyVisible(bool visible);
    void setAccumulateMultiplyValue(double value);
    void magnifyCurve();
    QString getReworkCurveName();
    void get_originalSegment(QCPGraph* splitLine = nullptr);
    double get_MagnifyValue();
    double get_AMValue();
    int get_id();
    void reset_magnifySlider();
    void calculate_magnifyValue();
    void change_magnifyInput(int valueFromSlider);
    void change_magnifySlider();
    void alignButton_clicked();
    // Takes the stamp only for the panel of peak number peak_index + 1.
    void set_undoStamp(int peak_index, int undoStamp);
    void clearSegmentData();
    void clearSegmentsData();
    void clearOriginalData();
    void showSegmentsData();
    void calculate_AMValue();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The piece found (or none): the copies of it and of its group are
    // taken anew, the ones before are dropped.
    void takePiece(QCPGraph* segment, bool copyNow = true);
    // Enter in the input.
    void inputEntered();

    QPointer<QCPGraph> closetSegment;
    QPointer<QCPGraph> originalSegment;
    QList<QPointer<QCPGraph>> originalSegments;
    double splitLinePos = -1;
    QPointer<PeakAlignReworkWindow> reworkWindow;
    // The numbers the labels show, kept as numbers: what the panel shows is
    // what the piece gets.
    double m_magnifyValue = 1.0;
    double m_accumulateMultiply = 0.0;
    // The default piece's copies are taken at its first stretch.
    bool m_copiesPending = false;
};

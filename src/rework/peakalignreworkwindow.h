#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

#include "plot/chartwidget.h"
#include "rework/reworkwindow.h"

class PeakAlignController;
class PeakAutoAligner;
class QBoxLayout;
class QPushButton;
class SplitLineController;
class SplitLineMagnifyController;

// The rework window of the steps that align a curve with several peaks to
// a reference peak by peak ("peak align", "feature-point align"). It cuts
// the rework curve at its cut points (one between each two neighbouring
// peaks): one split line panel per cut point, where the user may move the
// cut, and one peak panel per peak. Auto Align All lets the automatic
// alignment (of Al curves by their peaks, of Ga curves by their feature
// points) split the curve at every line and stretch each piece in depth;
// the peak panels then show each stretch and the user corrects peak by
// peak. A curve without cut points gets the split-line magnify panel
// instead. Continue merges the pieces and lets the following steps play.
class PeakAlignReworkWindow : public ReworkWindow
{
    Q_OBJECT
public:
    PeakAlignReworkWindow(ReworkHost* host, QString reworkCurveName, QString referenceCurveName);
    ~PeakAlignReworkWindow() override;

    void createUI() override;

    // Every peak after line `index` is aligned again, from that line on
    // (-1: every peak, the first one on the whole curve).
    void autoPeakAlign_afterSplitLine(int index);
    // The automatic alignments in use (the main window's by default).
    void setAutoAligner(std::unique_ptr<PeakAutoAligner> aligner);

    QPushButton* continueButton = nullptr;
    QPushButton* finishedButton = nullptr;
    QPushButton* autoAlignAllButton = nullptr;
    QString reworkCurveName;
    QString referenceCurveName;
    QPointer<QCPGraph> reworkCurve;
    QPointer<QCPGraph> referenceCurve;
    QList<QCPGraphData> cutPointsList;
    QList<QPointer<PeakAlignController>> peakControllers;
    QList<QPointer<SplitLineController>> lineControllers;
    QPointer<SplitLineMagnifyController> splitLineMagnifyController;

    // The panels and their wiring, as createUI lays them out.
    QList<QPointer<PeakAlignController>> createPeakControllers(int counts);
    QList<QPointer<SplitLineController>> createLineControllers(int counts);
    void
    setConnect_for_peak_and_line_controllers(const QList<QPointer<PeakAlignController>>& peaks,
                                             const QList<QPointer<SplitLineController>>& lines);
    void interlace_peak_and_line_controllers_to_layout(
        const QList<QPointer<PeakAlignController>>& peaks,
        const QList<QPointer<SplitLineController>>& lines);
    void
    setLineControllers_based_on_cutPointsList(const QList<QPointer<SplitLineController>>& lines);
    void setFocusConnection(const QList<ReworkController*>& panels);

public slots:
    void reset_all_splitLine_for_Curve_under_SplittedState(int peak_id);
    void reset_all_splitLine_for_Curve();
    void alignAllButton_clicked();
    void reset_SplitLines_under_SplittedState(int peak_id);
    void reset_SplitLines_under_SplittedState(QString peakName);
    void reset_SplitLines_for_WholeCurve(int peak_id);
    void reset_SplitLines_for_WholeCurve(QString peakName);
    void reset_MagnifyValue_for_peak_id(int id, double magnifyValue);
    void showAccumulateMulitiply();
    void reCalculate_AllAMValue();
    void record_AllCutPointIndex();
    void calculate_and_set_magnifyValue_causedby_AMValueChanged(int peak_id);
    void resetOriginalData_for_peakAlineController(QString controllerName);
    void finished_and_continue() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Every panel of the window: peaks, lines and the split-line magnify panel.
    void closeAllPanels();
    // The peak panels make the window taller than the lines did: its bottom,
    // with Finished and Continue, stays on its screen.
    void keepOnScreen();

    QBoxLayout* m_layout = nullptr;
    std::unique_ptr<PeakAutoAligner> m_aligner;
};

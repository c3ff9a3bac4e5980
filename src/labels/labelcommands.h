#pragma once

#include <QList>
#include <QString>
#include <QVector>
#include <memory>

class CurveStore;
class LabelCommandsHost;
class LabelManager;
class QCPGraph;
class TessalinePlot;
class TextLabel;

// The label operations of a main window: text labels that name curves, the
// placement of peak assignments of a spectrum and their re-placement after
// the y range changes, and the "Tool" > "Labels" commands, which forward to
// the label manager. It keeps no state of its own; every command does
// nothing while the window has no label manager.
class LabelCommands
{
public:
    LabelCommands(TessalinePlot* plot, const CurveStore& curves,
                  std::unique_ptr<LabelCommandsHost> host);
    ~LabelCommands();
    LabelCommands(const LabelCommands&) = delete;
    LabelCommands& operator=(const LabelCommands&) = delete;

    bool isLabelExist() const;
    // The curve's name (" ->" appended for a curve off Y1) at (x, y).
    TextLabel* addCurveTextLabel(QCPGraph* curve, double x, double y);
    // One name label per curve, from 10 % of the x range on in steps of
    // 1/(n + 1) of it, at the fraction yRangePercent of the Y1 range (-1:
    // twice the curve's average, carried to Y1's scale for a curve off Y1).
    void addCurvesTextLabel(const QList<QCPGraph*>& curves, double yRangePercent);
    void addEditableText_forlegendClickedCurve();
    // The label that names the file of a spectrum: black, 15 pt, at 0.9 and
    // 0.2 of the axis rectangle, not selectable. Null without a label manager.
    TextLabel* addFileNameLabel(const QString& name);

    // "done" with the label placed above the peak, or "skip".
    QString locatePeakAssignment(const QString& assignment, double centerMassXPos, bool enforce);
    // The same for a list of peaks, placed one after the other as one call
    // each would place them; whether each was placed. The chart is laid
    // out once and the labels already there are measured once, each new
    // label once when it is placed.
    struct Peak
    {
        QString assignment;
        double centerMassXPos = 0;
    };
    QVector<bool> locatePeakAssignments(const QVector<Peak>& peaks, bool enforce);
    void relocatePeakAssignment();
    // Peak labels read from a file point at the first curve again, at the
    // key they were tied to, as when they were placed.
    void restorePeakIndicators();
    void recordPeakAssignmentY1Range();
    bool isTextLabel_outOfPlot(TextLabel* label) const;
    void keepTextLabel_intoPlot(TextLabel* label);

    // The menu commands; nothing without a label manager.
    void removeSelected();
    void removeAll();
    void removeAllSelectable();
    void moveUnSelectable(bool toRight);
    bool isUnSelectableLabelExist() const;
    // 1 up, 2 down, 3 left, 4 right.
    void alignSelected(int kind);
    // Asks for the height and aligns the selected labels onto it.
    void alignSelectedToTypedY();
    void setSelectedLabelsEnabled(bool enabled);
    // No curve is selected and at least one label is.
    bool isAllSelectedLabel() const;

    // The most steps a peak label is raised to get free of other labels.
    static constexpr int maxRaiseSteps = 100;

private:
    LabelManager* labels() const;

    TessalinePlot* m_plot;
    const CurveStore& m_curves;
    std::unique_ptr<LabelCommandsHost> m_host;
};

#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "analysis/offsetcurverecord.h"
#include "numerics/numericpoint.h"
#include "plot/chartwidget.h"

class OffsetCurveHost;
class OffsetCurveManager;

// One curve of an opened file redrawn with a start line, an offset and a
// multiplier: the part at or right of the start line moves along x by the
// offset, and every value follows the multiplier. The object keeps the
// curve's untouched points and rebuilds the visible curve from them whenever
// a setting changes; while the start line splits the curve, the left part is
// named curveName + "_L" (protected) and the right part curveName + "_R".
// A widget only to carry signals and slots; it is never shown.
class OffsetCurve : public QWidget
{
    Q_OBJECT
public:
    // Without a host the curve keeps its points and draws nothing on a chart.
    OffsetCurve(QCPGraph* curve, QString fileName, OffsetCurveHost* host);
    ~OffsetCurve() override;

    // A curve reopened from a project with the record kept beside it, and
    // for a split one its right part with that part's record.
    struct Reopened
    {
        OffsetCurveRecord record;
        QCPGraph* right = nullptr;
        OffsetCurveRecord rightRecord;
    };
    // Takes the setting, the untouched points (from the drawn ones) and the
    // right part back; the chart curves stay as they were read.
    void restoreReopened(const Reopened& reopened);
    // Whether a project should keep this curve's setting: anything but a
    // whole, unmirrored curve with the neutral setting.
    bool hasSettingToKeep() const;
    // What a project keeps beside one of this curve's chart curves.
    OffsetCurveRecord recordFor(const QCPGraph* graph) const;
    // Takes the chart curves of a rebuilt chart, keeping the setting and the
    // untouched points; an enabled curve is selected on the chart again.
    void reattach(QCPGraph* curve, QCPGraph* right);

    QString getFileName() const { return fileName; }
    QString getCurveName() const { return curveName; }
    // "nullptr" when there is no start line.
    QString getStartLineName() const;
    // Whether the chart holds a curve of this curve's name, or its right
    // part's: only such curves get rows in the windows.
    bool isDrawnOnChart() const;

    // The chart curves of the object (null when gone), and its untouched points.
    QCPGraph* getCurve() const { return curve; }
    QCPGraph* getCurve_R() const { return curve_R; }
    QCPGraph* getStartLine() const { return startLine; }
    const NumericPoints& originalPoints() const { return originalCurve; }
    int getRenewCount() const { return renewCurveData_bySettingCount; }
    // Keeps the legend's bottom in view and redraws the chart.
    void finishRenewal();
    // One part of the curve to be rewritten in place from the untouched
    // points: the write a synchronised pass leaves to its end, where the
    // parts of every curve are written side by side.
    struct PartWrite
    {
        const NumericPoints* original;
        int from;
        int to;
        double keyShift;
        double multiplier;
        bool logAxis;
        QCPGraphData* out;
    };
    // The writes left due by the pass, on the parts as they now stand;
    // empty when none is due.
    QVector<PartWrite> takeDueWrites();

signals:
    void startLinePosChanged(double startLinePos);
    void offsetChanged(double offset);
    void multiplierChanged(double multiplier);
    void curveNameResetSignal(QString);

public slots:
    void setStartLinePos(double startLinePos, bool byMouseDragging = false, bool syncNeeded = true,
                         bool enforce = false);
    void setStartLinePos_programmatically(double startLinePos);
    void setOffset(double offset, bool syncNeeded = true);
    void setOffset_programmatically(double offset);
    void setMultiplier(double multiplier, bool syncNeeded = true);
    void setSelected(bool selected);
    void setStartLineVisible(bool visible);
    void setStartLinePos_Offset_Multiplier(double startLinePos, double offset, double multiplier);
    void setOffsetCurveManager(OffsetCurveManager* offsetCurveManager);
    void removeOffsetCurveManager();
    double getStartLinePos() const { return startLinePos; }
    double getOffset() const { return offset; }
    double getMultiplier() const { return multiplier; }
    bool isSelected() const { return selected; }
    bool isStartLine_selected() const;
    bool isCurve_R_selected() const;
    bool isCurve_selected() const;
    bool isValueAxisLog() const;
    bool isValueAxisLinear() const;
    // The multiplier that changes nothing on the curve's value axis.
    double neutralMultiplier() const;
    // A multiplier still neutral for the kind of axis it was given on
    // becomes neutral for the kind the curve's value axis is of now, so a
    // log toggle or a move to another axis never lifts or scales the curve.
    void followValueAxisKind();
    void resetToOriginalCurve();
    void renewSetting_byMouseDragging(bool syncNeeded = true);
    void selectCurve_R();
    void deSelectCurve_R();
    void selectCurve();
    void deSelectCurve();
    void deSelectCurve_and_CurveR();
    void reCreate_startLine(double startLinePos);
    void xUnitTransformation(double factor);
    void doMirrorOperation();
    void renewCurveData_bySetting(bool syncNeeded = true);
    void renewSetting_byDraggingCurveData_xAxis(bool syncNeeded = true);
    void renewSetting_byDraggingCurveData_yAxis(bool syncNeeded = true);
    void renewSetting_byDraggingStartLine(bool syncNeeded = true);
    void callManagerToSynchronize();
    // Mirrors a chart curve about its file's largest x and toggles its "(mirror)" prefix.
    void mirror(QCPGraph* graph);
    void mirrorStartLine();
    void swap(QCPGraph* curveA, QCPGraph* curveB);
    void setCurveName(QString curveName);

private:
    // The untouched points mirrored about the file's largest x, with their name.
    void mirrorOriginal(double maxX);
    double fileMaxX() const;
    void setChartSelected(QCPGraph* graph, bool selected);
    void replotChart();

    QPointer<QCPGraph> curve;
    QPointer<QCPGraph> curve_R;
    QPointer<QCPGraph> startLine;
    // The untouched copy is plain point data, so that no curve list, legend,
    // unit change or save of the chart ever meets it.
    NumericPoints originalCurve;
    QString fileName;
    QString curveName;
    double startLinePos = 0;
    double offset = 0;
    double multiplier = 1.0;
    // The kind of axis the multiplier was given for.
    bool multiplierOnLogAxis = true;
    bool selected = false;
    int renewCurveData_bySettingCount = 0;
    // A part of the same size was left to be rewritten at the end of the pass.
    bool pointsDue = false;
    OffsetCurveManager* offsetCurveManager = nullptr;
    OffsetCurveHost* host = nullptr;
};

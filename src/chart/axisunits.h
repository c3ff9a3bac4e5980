#pragma once

#include <QString>
#include <memory>

class AxisUnitsHost;
class ChartAxes;
class CurveAttributeStore;
class CurveStore;
class QCPAxis;
class ReferenceLineSet;
class QCPGraph;
class QErrorMessage;
class TessalinePlot;
class XAxisUnit;
class YUnitSettingDialog;

// Depth and y units of the main chart. All curves share one depth unit: a
// switch rescales every key, the x range, the labels and the average
// boundaries. The y units live in the value-axis labels (set by the y-unit
// menus, which change only labels, log modes and ranges, never data) and,
// per curve, in the curve's record: a curve's own unit first, else the unit
// in its value axis's label.
class AxisUnits
{
public:
    AxisUnits(TessalinePlot* plot, ChartAxes& axes, CurveStore& curves,
              const ReferenceLineSet& lines, CurveAttributeStore& attributes,
              std::unique_ptr<AxisUnitsHost> host);
    ~AxisUnits();
    AxisUnits(const AxisUnits&) = delete;
    AxisUnits& operator=(const AxisUnits&) = delete;

    // --- Depth unit ---
    void createDepthUnit();
    // Null until the depth unit is made.
    XAxisUnit* depthUnit() const { return m_depthUnit.get(); }
    // "nm" until the depth unit is made.
    QString currentDepthUnit() const;
    // The readers' switch to a unit stored in a file; other names are ignored.
    void setDepthUnit(const QString& unit);
    // A menu's switch: nothing when already in the unit, else the undo note first.
    void switchDepthUnit(const QString& unit, const QString& undoNote);
    // Follows a switch of the depth unit: keys, x range, label, and what
    // lives outside the chart.
    void depthUnitChanged(const QString& from, const QString& to);
    // Every graph's keys times the factor, reference lines and working copies included.
    void scaleKeys(double factor);
    void scaleXRange(double factor);
    void setDepthLabel(const QString& unit);

    // --- Y units of curves ---
    // The y-unit dialogs and the y-unit message; made when first needed.
    void createYUnitDialogs();
    YUnitSettingDialog* legendClickedCurveDialog() const { return m_legendClickedDialog.get(); }
    YUnitSettingDialog* selectedCurvesDialog() const { return m_selectedDialog.get(); }
    QErrorMessage* yUnitMessage() const { return m_yUnitMessage; }
    // Kept only for a curve in the legend.
    void setCurveYUnit(QCPGraph* curve, const QString& yUnit);
    // The curve's own unit, else the text in its value axis's label between
    // "(" and ")"; inside the two brackets when two are given.
    QString curveYUnit(QCPGraph* curve, const QString& brackets = QString()) const;
    void askLegendClickedCurveYUnit();
    void askSelectedCurvesYUnit();
    void setLegendClickedCurveYUnit(const QString& yUnit);
    void setSelectedCurvesYUnit(const QString& yUnit);

    // --- Y-unit menus: labels, log modes and ranges of the value axes ---
    // The message that only labels change, the log mode, the range when
    // asked and the label of value axis 1, 2 or 3.
    void applyYUnit(int axisNumber, bool logMode, bool setRange, double lower, double upper,
                    const QString& label);
    // The plain label of the axis in its scale (none without a name).
    void clearYUnit(QCPAxis* axis, const QString& axisName);

private:
    void showYUnitDialog(YUnitSettingDialog* dialog);

    TessalinePlot* m_plot;
    ChartAxes& m_axes;
    CurveStore& m_curves;
    const ReferenceLineSet& m_lines;
    CurveAttributeStore& m_attributes;
    std::unique_ptr<AxisUnitsHost> m_host;
    std::unique_ptr<XAxisUnit> m_depthUnit;
    std::unique_ptr<YUnitSettingDialog> m_legendClickedDialog;
    std::unique_ptr<YUnitSettingDialog> m_selectedDialog;
    // Owned by the message parent.
    QErrorMessage* m_yUnitMessage = nullptr;
    QString m_yUnitChangeMessage = QStringLiteral("When you change Y1/Y2 unit,\n")
                                   + QStringLiteral("only the Y1/Y2 axis label text will be changed.\n")
                                   + QStringLiteral("The element data's y value will remain the same.");
};

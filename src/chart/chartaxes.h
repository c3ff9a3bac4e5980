#pragma once

#include <QObject>

#include <QColor>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <memory>

class ChartAxesHost;
class CurveStore;
class InteractionState;
class ReferenceLineSet;
class QAction;
class QCPAxis;
class QCPGraph;
class QCPGraphData;
class QFont;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class TessalinePlot;

// The controls of the main window's form that the axes read and set: per
// axis (X, Y1, Y2, Y3) its range fields, lock button, range label, log-mode
// action and the label, tick-label, tick and sub-tick switches (which the
// "All" switches check together); what shows with the third axis; the grid
// boxes and the anti-negative action that Auto Range by F5 lifts for its
// run. The form keeps them; every one is set.
struct AxisControls
{
    QLineEdit* rangeMax[4] = {};
    QLineEdit* rangeMin[4] = {};
    // An axis whose button reads "Unlock" keeps its range.
    QPushButton* lock[4] = {};
    QLabel* rangeLabel[4] = {};
    QAction* logMode[4] = {};
    QAction* axisLabel[4] = {};
    QAction* tickLabel[4] = {};
    QAction* ticks[4] = {};
    QAction* subTicks[4] = {};

    // Shown and hidden with the third axis, besides its range column and switches.
    QCheckBox* showThirdAxis = nullptr;
    QList<QWidget*> thirdAxisWidgets;
    QList<QAction*> thirdAxisActions;

    QCheckBox* gridLine = nullptr;
    QCheckBox* subGridLine = nullptr;
    QAction* antiNegtiveMode = nullptr;
};

// The four axes of the main chart: X (xAxis), Y1 (yAxis), Y2 (yAxis2) and
// the third value axis Y3 made at set-up. Their scales, ranges and range
// fields, the locks that choose which axes the mouse drags and zooms, how
// they look (fonts, labels, ticks, grid, fine-tuning) and which value axis
// each curve is drawn on.
class ChartAxes
{
public:
    enum Axis { X = 0, Y1 = 1, Y2 = 2, Y3 = 3 };

    ChartAxes(TessalinePlot* plot, AxisControls controls, CurveStore& curves,
              const ReferenceLineSet& lines, InteractionState& interaction,
              std::unique_ptr<ChartAxesHost> host);
    ~ChartAxes();
    ChartAxes(const ChartAxes&) = delete;
    ChartAxes& operator=(const ChartAxes&) = delete;

    // --- Set-up ---
    // Tickers, labels, start ranges and log modes of the axes, the legend
    // in the given font and the top layer.
    void setUpChart(const QFont& legendFont);
    // Makes the third axis (once) in log mode, 1 to 1e6, and keeps it hidden.
    void makeThirdAxis();
    void startHidingThirdAxis();
    void startWithGrid();
    // The customer's start ranges, typed into the range fields.
    void applyCustomerRanges();

    // --- Axes and scales ---
    // Null for Y3 until it is made.
    QCPAxis* axis(Axis which) const;
    QCPAxis* thirdAxis() const { return m_thirdAxis; }
    // The third axis, or Y2 while there is none.
    QCPAxis* thirdAxisOrY2() const;
    bool isLog(Axis which) const;
    // The log-mode switch of an axis: scale, ticks, number format and label.
    void setLogMode(Axis which, bool logScale);
    // Checks the log-mode action, whose handler then switches the scale.
    void checkLogMode(Axis which, bool checked);
    void showThirdAxis(bool shown);

    // --- Ranges ---
    // The value at a fraction of the axis's range, geometric on log axes;
    // a null axis means Y1.
    double atFraction(QCPAxis* axis, double fraction) const;
    // A point at a named place of the chart ("topLeft", "bottomRight",
    // "subTopRight", "subTopLeft", "subBottomRight") on the value axis.
    QCPGraphData goldenPoint(const QString& place, QCPAxis* valueAxis) const;
    // The extreme value of the curves drawn on the axis: hidden curves
    // count, reference lines and empty curves do not; without any, the
    // axis's own range end.
    double valueExtent(QCPAxis* axis, bool highest) const;
    // Y1 or Y2 fitted to its curves.
    void fitToCurves(Axis which);
    static QCPGraph* curveReachingFarthest(const QList<QCPGraph*>& curves);
    static double farthestKey(const QList<QCPGraph*>& curves);
    double highestValueBetween(const QList<QCPGraph*>& curves, double from, double to) const;
    double highestValueBetween(const QList<QString>& names, double from, double to) const;
    // A range, then the range fields and the drag and zoom axes aligned to it.
    void setRange(Axis which, double lower, double upper);
    void autoRange();
    // Auto Range with the anti-negative band lifted, then the legend back in
    // place and nothing selected.
    void autoRangeAndReset();
    // The range fields show the ranges; the drag and zoom axes and the lines
    // that span the ranges follow them.
    void alignRangeFields();
    // One range field typed: its bound taken when the axis can draw it.
    void applyRangeEdit(QLineEdit* field);

    // --- Locks and the drag and zoom axes ---
    void toggleLock(Axis which);
    void updateDragAndZoomAxes();
    void freezeDragAndZoomAxes();

    // --- Looks ---
    void useSmallFonts();
    void useBigFonts();
    // "small" or "big"
    QString fontSizeSetting() const { return m_fontSizeSetting; }
    // Without a label the axis keeps no room for it; shown again it gets
    // its label and paddings back.
    void showAxisLabel(Axis which, bool shown);
    void showTickLabels(Axis which, bool shown);
    void showTicks(Axis which, bool shown);
    // On: automatic, or the eight between two powers of a log axis.
    void showSubTicks(Axis which, bool shown);
    void checkAllAxisLabels(bool checked);
    void checkAllTickLabels(bool checked);
    void checkAllTicks(bool checked);
    void checkAllSubTicks(bool checked);
    void showLegend(bool shown);
    void showGrid(bool shown);
    void showSubGrid(bool shown);

    // Fine-tuning for embedding windows: no redraw, the caller redraws.
    void setPadding(Axis which, int padding);
    void setLabelPadding(Axis which, int padding);
    void setTickLabelPadding(Axis which, int padding);
    // Y1 takes an automatic step's number as the count of ticks to aim at.
    void fineTune(Axis which, bool autoTickStep, double tickStep, bool autoSubTicks,
                  double subTickCount);
    void setNumberFormat(Axis which, const QString& format);
    void setNumberPrecision(Axis which, int precision);
    void setAutoTickLabels(Axis which, bool automatic);
    void setAutoTickStep(Axis which, bool automatic);
    void setTickStep(Axis which, double step);
    void setLogBase(Axis which, double base);
    void setTickLength(Axis which, int inside, int outside);
    void setSubTickLength(Axis which, int inside, int outside);
    void setMargins(int left, int top, int right, int bottom);

    // --- Curves on the value axes: Y1 concentrations, Y2 intensities, Y3 resistivity ---
    bool isOnY1(QCPGraph* curve) const;
    void putOnY1(QCPGraph* curve);
    void putOnY2(QCPGraph* curve);
    // Warns while there is no third axis; shows it.
    void putOnY3(QCPGraph* curve);
    // The selected curves moved to Y1, Y2 or Y3 (1, 2 or 3) after their undo
    // note, their legend texts in the axis's colour.
    void moveSelectedTo(int axisNumber);
    // The curves to Y1 when the axis is Y1, else to Y2, as one edit.
    void classify(const QList<QCPGraph*>& curves, QCPAxis* valueAxis);
    // Below the threshold to Y2, else to Y1, as one edit.
    void classifyAutomatically(const QList<QCPGraph*>& curves);
    // Automatic classification: a curve whose highest value is below it goes to Y2.
    double classifyThreshold = 1e13;
    QColor thirdAxisLegendTextColor() const { return m_y3LegendTextColor; }

private:
    struct HiddenLabel
    {
        QString label;
        int padding = 0;
        int labelPadding = 0;
    };

    void setLogScale(QCPAxis* axis, bool logScale, bool switchTickStep, const QString& label);
    // The two range fields of one axis show its range.
    void showRange(Axis which);
    // One range field shows one bound.
    void showBound(QLineEdit* field, double bound, bool logScale);
    // Every change of the axis's range, whoever makes it, shows in its fields.
    void followRange(Axis which);
    void setAxisFonts(int labelSize, int tickLabelSize, const QString& setting);
    void stretchLines();
    bool logModeChecked(Axis which) const;
    void setLegendTextColor(QCPGraph* curve, const QColor& color);

    TessalinePlot* m_plot;
    AxisControls m_controls;
    CurveStore& m_curves;
    const ReferenceLineSet& m_lines;
    InteractionState& m_interaction;
    std::unique_ptr<ChartAxesHost> m_host;
    QCPAxis* m_thirdAxis = nullptr;
    // "small" or "big"; set by the axis-size actions
    QString m_fontSizeSetting = QStringLiteral("small");
    // What each axis gave up while its label is switched off.
    QHash<const QCPAxis*, HiddenLabel> m_hiddenLabels;
    // The exact bound behind each range text written here.
    QHash<const QLineEdit*, QPair<QString, double>> m_writtenRangeTexts;
    // Holds the range connections, which go with this object.
    QObject m_rangeFollower;
    // Set while the drag and zoom axes are recomputed: the selection
    // handlers that run inside come back and must not start it again.
    bool m_updatingDragAndZoom = false;
    QColor m_y3LegendTextColor = QColor(0, 160, 0);
};

#pragma once

#include <QColor>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <QVector>

class Label;
class QCPGraph;
class QCustomPlot;
class QPoint;
class QWidget;
class VorlixWorkbench;

// Small chart fixtures shared by the tests.

// A curve of the given points at the end of plot order; a valid colour is
// set as its pen and in its record.
QCPGraph* addCurve(VorlixWorkbench* wb, const QString& name, const QVector<double>& keys,
                   const QVector<double>& values, const QColor& color = QColor());
// A linear x axis 0 ... 1000 and a logarithmic Y1 axis 1e15 ... 1e21 (the
// first value axis decides how crossings interpolate).
void useProfileAxes(VorlixWorkbench* wb);
void useProfileAxes(QCustomPlot* plot);
// A curve of the given points, selected as a whole, so the analysis and
// marker actions take it (it is the legend-clicked curve while it is the
// first one).
QCPGraph* addSelectedCurve(VorlixWorkbench* wb, const QString& name, const QVector<double>& keys,
                           const QVector<double>& values, const QColor& color = QColor(0, 0, 255));
// The profile of the analysis tests: a linear x axis 0 ... 1000 nm, a
// logarithmic Y1 axis 1e15 ... 1e21 labelled "Concentration (atoms/cm3)",
// and a selected curve (B-1 by default) with keys 10, 20, ..., 50 and the
// values 1e18, 2e18, ..., 5e18 times scale.
QCPGraph* addImplantProfile(VorlixWorkbench* wb, const QString& name = QStringLiteral("B-1"), double scale = 1,
                            const QColor& color = QColor(0, 0, 255));
// Sends a close to the window's frame and lets the deferred deletions run.
void closeAndDelete(QWidget* frame);

// The names of the legend curves, and of every graph the chart lists.
QStringList curveNames(VorlixWorkbench* wb);
QStringList graphNames(VorlixWorkbench* wb);
// The keys and the values of a graph's data, in order.
QVector<double> keysOf(const QCPGraph* graph);
QVector<double> valuesOf(const QCPGraph* graph);
// "key:value" pairs of a graph's data, blank-separated.
QString pointsOf(QCPGraph* graph);

// The texts of the window's labels in registration order (empty without a label manager).
QStringList labelTexts(VorlixWorkbench* wb);

// Shows the main window at 1200 x 800 so the chart is laid out for clicks;
// false when it never appears.
bool showForClicks(VorlixWorkbench* wb);
// Shows the main window and makes it the active one, so that its keys and
// shortcuts reach it; false when it never becomes active.
bool activateForKeys(VorlixWorkbench* wb);
// Selects every point of the graph (the chart's own selection, no handler runs).
void selectWhole(QCPGraph* graph);
// The pixel in the middle of the label's items, where a click reaches it
// (the chart must have been laid out).
QPoint labelCentre(Label* label);

// The note of every snapshot on the undo stack, oldest first.
QStringList stackNotes(VorlixWorkbench* wb);

// Counts the objects that join a chart (graphs, working copies, items,
// legend entries) while it lives, even those removed again before the end.
class ChartAdditions : public QObject
{
public:
    explicit ChartAdditions(QObject* chart) : m_chart(chart) { chart->installEventFilter(this); }
    ~ChartAdditions() override { m_chart->removeEventFilter(this); }
    int count() const { return m_count; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_chart && event->type() == QEvent::ChildAdded)
            ++m_count;
        return false;
    }

private:
    QObject* m_chart;
    int m_count = 0;
};

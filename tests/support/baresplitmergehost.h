#pragma once

// The window as the split and merge see it, on a bare chart: it selects as
// the chart does, keeps the legend-clicked curve and the texts of its
// warnings, status lines and undo notes, shows the split line among the
// chart's reference lines and puts the red point where the point editor
// would.
#include <QStringList>

#include "rework/splitmergehost.h"
#include "support/barechart.h"

class BareSplitMergeHost : public SplitMergeHost
{
public:
    explicit BareSplitMergeHost(BareChart& chart) : m_chart(chart)
    {
        m_redPoint = new QCPItemTracer(chart.plot.get());
        m_redPoint->setVisible(false);
    }

    void redraw() override {}
    void warn(const QString& text) override { warnings << text; }
    void statusMessage(const QString& text) override { statuses << text; }
    void pushSnapshot(const QString& note) override { notes << note; }
    void deselectAll() override { m_chart.deselectAll(); }
    void markSelected(QCPGraph* curve, bool selected) override
    {
        BareChart::markSelected(curve, selected);
    }
    void markSelectedWithGroup(QCPGraph* curve, bool selected) override
    {
        markSelected(curve, selected);
    }
    void followSelection() override {}
    QCPGraph* legendClickedCurve() override { return clicked; }
    void setLegendClickedCurve(QCPGraph* curve) override { clicked = curve; }
    void showCurveInfo(QCPGraph*) override {}
    void showClickedCurveInfo() override {}
    void placeLegendBack() override {}
    double keySpan(QCPGraph* curve) override
    {
        return curve->data()->isEmpty() ? 0 : lastKey(curve) - firstKey(curve);
    }
    double keyMagnification(QCPGraph* curve) override
    {
        return keySpan(curve) / m_chart.attributes->length(curve);
    }
    void renewHeightRecord(QCPGraph*) override {}
    void forgetRecords(QCPGraph* curve) override { m_chart.attributes->remove(curve); }
    bool splitLineShown() override { return m_chart.lines->splitLine(); }
    void showSplitLineAt(double x) override
    {
        if (m_chart.lines->splitLine())
            m_chart.lines->placeSplitLine(x);
        else
            m_chart.lines->showSplitLine(x);
    }
    void hideSplitLine() override { m_chart.lines->removeSplitLine(); }
    QCPItemTracer* redPoint() override { return m_redPoint; }
    // The point editor: the first point at or after the line, in the point mode.
    void placeRedPointAtSplitLine() override
    {
        if (!clicked || !m_chart.lines->splitLine())
            return;
        const double x = m_chart.lines->splitLine()->data()->constBegin()->key;
        const auto target = clicked->data()->findBegin(x, false);
        if (target == clicked->data()->constEnd())
            return;
        m_chart.state->currentMode = InteractionState::mPoint;
        m_redPoint->setGraph(clicked);
        m_redPoint->setGraphKey(target->key);
        m_redPoint->setVisible(true);
    }

    QCPGraph* clicked = nullptr;
    QStringList warnings;
    QStringList statuses;
    QStringList notes;

private:
    BareChart& m_chart;
    QCPItemTracer* m_redPoint;
};

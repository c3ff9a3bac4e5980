#pragma once

// A curve operations host on a bare chart whose duplicate is a chart copy
// of the curve under its own name, on its axis, as the window's duplicate.
#include "chart/curveoperationshost.h"
#include "support/barechart.h"

class CopyingOperationsHost : public CurveOperationsHost
{
public:
    explicit CopyingOperationsHost(BareChart& chart) : m_chart(chart) {}
    void redraw() override {}
    void unselectAll() override {}
    QCPGraph* copyOf(QCPGraph* source, const QColor&, const QString&) override
    {
        if (!source)
            return nullptr;
        ++copies;
        if (m_chart.undo->paused())
            ++copiesWhilePaused;
        QCPGraph* copy = m_chart.curves->addGraph();
        copy->setName(source->name());
        copy->setValueAxis(source->valueAxis());
        copy->data()->set(*source->data());
        return copy;
    }
    void drawWithoutMarkers(QCPGraph*, int) override {}

    // The copies made, and those made while the history was paused.
    int copies = 0;
    int copiesWhilePaused = 0;

private:
    BareChart& m_chart;
};

#pragma once

// A chart without a main window: the chart, its curve store with the
// reference lines and records it takes, and a curve store host that only
// counts. The arrow and label services are built on it in their tests, and
// the rework windows' test host (FakeReworkHost) stands on it.
#include <QStringList>
#include <QVector>
#include <memory>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "chart/curvestorehost.h"
#include "files/undoservice.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

class BareChartCurveHost : public CurveStoreHost
{
public:
    void redraw() override {}
    void warn(const QString& text) override { warnings << text; }
    QString askText(const QString&, const QString&, const QString&, bool* ok) override
    {
        *ok = false;
        return {};
    }
    void setSelectedFlag(QCPGraph*, bool) override {}
    void deselectAll() override {}
    void pushSnapshot(const QString&) override {}
    void beginCompoundEdit(const QString&) override {}
    void endCompoundEdit() override {}
    bool isCustomerEdition() const override { return false; }
    QCPGraph* duplicateCurve(const QString&) override { return nullptr; }
    void announceLegend() override {}
    QCPGraph* legendClickedCurve() override { return nullptr; }
    QString contextMenuCurveName() override { return {}; }
    void runOnLegendClickedCurve(const QString&, const std::function<void(QCPGraph*)>&) override {}
    QString selectedCurvesNote(const QString& action) override { return action; }
    void showCurveInfo(QCPGraph*) override {}
    void renewAxisLock() override {}

    QStringList warnings;
};

struct BareChart
{
    BareChart()
        : plot(std::make_unique<TessalinePlot>()), state(std::make_unique<InteractionState>()),
          lines(std::make_unique<ReferenceLineSet>(
              plot.get(), state.get(), [this](QCPGraph* line) { plot->removeGraph(line); })),
          attributes(std::make_unique<CurveAttributeStore>()),
          undo(std::make_unique<UndoService>()),
          curves(std::make_unique<CurveStore>(plot.get(), attributes.get(), lines.get(), undo.get(),
                                              std::make_unique<BareChartCurveHost>()))
    {
        plot->resize(800, 600);
        plot->xAxis->setRange(0, 100);
        plot->yAxis->setRange(0, 100);
        plot->yAxis2->setRange(0, 100);
    }

    QCPGraph* addCurve(const QString& name, const QVector<double>& keys,
                       const QVector<double>& values)
    {
        QCPGraph* curve = curves->addGraph();
        curve->setName(name);
        setGraphData(curve, keys, values);
        return curve;
    }

    // The selection as the main window's host sets it: a curve whole or not at all.
    void deselectAll()
    {
        for (QCPGraph* graph : curves->graphs())
            graph->setSelection(QCPDataSelection());
    }
    static void markSelected(QCPGraph* curve, bool selected)
    {
        curve->setSelectable(QCP::stWhole);
        curve->setSelection(selected
                                ? QCPDataSelection(QCPDataRange(0, qMax(1, curve->dataCount())))
                                : QCPDataSelection());
    }

    std::unique_ptr<TessalinePlot> plot;
    std::unique_ptr<InteractionState> state;
    std::unique_ptr<ReferenceLineSet> lines;
    std::unique_ptr<CurveAttributeStore> attributes;
    std::unique_ptr<UndoService> undo;
    std::unique_ptr<CurveStore> curves;
};

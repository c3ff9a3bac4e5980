// The TOF-SIMS window: opening it with its six embedded plots, spreading a
// peak list over the plots, and a change of the common x range redrawn on
// every plot.
//
// bench_tof [plots] [peaks] [points per spectrum] [points per plot for the
// range change] [runs] [--quick]
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/vorlixworkbench.h"
#include "benchsupport.h"
#include "calibration/embeddedworkbench.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "labels/labelmanager.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"

namespace {
// A spectrum over m/z 0 .. 600 with a peak at every whole m/z.
void fillSpectrum(EmbeddedWorkbench* plot, int points)
{
    auto* vorlix = qobject_cast<VorlixWorkbench*>(plot->widget());
    QVector<QCPGraphData> data(points);
    for (int i = 0; i < points; ++i) {
        const double mz = 600.0 * i / points;
        const double frac = mz - std::floor(mz);
        data[i] = QCPGraphData(mz, 10 + 1000 * std::exp(-frac * frac * 400));
    }
    QCPGraph* curve = vorlix->addGraph();
    curve->setName(QStringLiteral("S"));
    setGraphPoints(curve, std::move(data));
}

void print(const char* figure, double value)
{
    std::printf("tof.%s: %.1f ms\n", figure, value);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);
    const QVector<int> n = benchNumbers(benchArguments(argc, argv), {6, 500, 100000, 1000000, 5},
                                        {6, 50, 10000, 50000, 3}, {1, 1, 10, 10, 1});
    const int plots = n[0], peaks = n[1], spectrumPoints = n[2], rangePoints = n[3], runs = n[4];
    VorlixWorkbench main(nullptr, cCustomer);

    const double open = medianMs(runs, [&] {
        TOF_SIMS_AnalysisWindow* window = main.on_actionTOF_SIMS_AnalysisWindow_triggered();
        while (window->vorlixList.size() < plots)
            window->addPlotButtonClicked();
        QApplication::processEvents();
        delete window;
    });
    print(("window_open_" + std::to_string(plots) + "_plots_ms").c_str(), open);

    TOF_SIMS_AnalysisWindow* window = main.on_actionTOF_SIMS_AnalysisWindow_triggered();
    while (window->vorlixList.size() < plots)
        window->addPlotButtonClicked();
    while (window->vorlixList.size() > plots)
        delete window->vorlixList.last()->widget();
    for (int i = 0; i < plots; ++i) {
        fillSpectrum(window->vorlixList.at(i), spectrumPoints);
        window->vorlixList.at(i)->setXRange(100.0 * i, 100.0 * (i + 1));
    }
    window->frame()->show();
    QJsonArray list;
    for (int p = 0; p < peaks; ++p)
        list.append(QJsonObject{{"assignment", QStringLiteral("P%1").arg(p)},
                                {"centerMassXPos", 600.0 * (p + 0.5) / peaks}});
    const double peakTime = medianMs(runs, [&] {
        for (EmbeddedWorkbench* plot : window->vorlixList)
            plot->labelManager()->removeAllLabel();
        window->locatePeakAssignment_fromVorlix(list, window->vorlixList.first());
    });
    print(("peaks_" + std::to_string(peaks) + "_over_" + std::to_string(plots) + "_plots_" +
           std::to_string(spectrumPoints) + "_ms")
              .c_str(),
          peakTime);

    for (EmbeddedWorkbench* plot : window->vorlixList) {
        plot->labelManager()->removeAllLabel();
        auto* vorlix = qobject_cast<VorlixWorkbench*>(plot->widget());
        for (QCPGraph* graph : vorlix->plotGraphs())
            vorlix->getCustomPlot()->removeGraph(graph);
        fillSpectrum(plot, rangePoints);
        plot->setXLimits(0, 600);
    }
    bool wide = false;
    const double rangeTime = medianMs(runs, [&] {
        wide = !wide;
        window->xRangeLowerLineEdit->setText(wide ? QStringLiteral("0") : QStringLiteral("20"));
        window->xRangeUpperLineEdit->setText(wide ? QStringLiteral("100") : QStringLiteral("60"));
        window->renewCustomPlotXRange();
        // What the user waits for: every plot drawn with its new range.
        for (EmbeddedWorkbench* plot : window->vorlixList)
            plot->chart()->replot();
    });
    print(
        ("common_range_change_" + std::to_string(plots) + "x" + std::to_string(rangePoints) + "_ms")
            .c_str(),
        rangeTime);
    return 0;
}

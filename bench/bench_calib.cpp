// The calibration windows' "Calculate" on a main window: the VCSEL
// correction turning every engineer row's element into its "Pcor_" curve,
// and the VCSEL Al concentration turning every row's element into its
// "VcselAl%_" curve, each timed as a recalculation that refills curves made
// before. Beside each the same arithmetic in numpy (python3-numpy), in
// whole-array passes on the same curves; numpy's results stay plain arrays,
// where ours reach the chart's curves.
//
//   bench_calib [rows] [points] [runs] [--quick]
// Defaults: 50 rows of curves of 100,000 points, 9 runs; --quick: 5 rows of
// 10,000 points, 3 runs. Run it pinned (taskset -c 2,3): numpy runs on the
// same cores.

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <cstdio>

#include "app/vorlixworkbench.h"
#include "calibration/engineerinputwidget.h"
#include "calibration/inputwidget.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationinputwidget.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "quantification/slineedit.h"

#include "benchsupport.h"

namespace {

// The curves of row c, as the numpy side makes them too.
double elementValue(int i, int c)
{
    return 1e4 * (2.0 + std::sin(i * 1e-3 + c));
}
double ref1Value(int i, int c)
{
    return 3e3 * (1.5 + std::cos(i * 7e-4 + c));
}
double ref2Value(int i, int c)
{
    return 5e2 * (1.2 + std::sin(i * 1.3e-3 + c));
}

const char* const numpyRows = R"PY(
import sys
import numpy as np

rows, points, runs = (int(a) for a in sys.argv[1:4])
i = np.arange(points, dtype=float)
keys = i * 0.01
element = [1e4 * (2.0 + np.sin(i * 1e-3 + c)) for c in range(rows)]
ref1 = [3e3 * (1.5 + np.cos(i * 7e-4 + c)) for c in range(rows)]
ref2 = [5e2 * (1.2 + np.sin(i * 1.3e-3 + c)) for c in range(rows)]
last = keys[-1]


def pcor():
    a, b, rsf, percentage, max2 = 2.0, 0.5, 1.3, 50.0, 10.0
    out = []
    for c in range(rows):
        max1 = ref1[c].max()
        p = (percentage / 100) / max1
        out.append((element[c] / max2) * ((p * ref1[c] * a + b) * rsf))
    return out


def vcsel_al():
    lb, rb, rsf1, rsf2 = last * 0.2, last * 0.6, 3.0, 6.0
    inside = (keys >= lb) & (keys <= rb)
    out = []
    for c in range(rows):
        part = ref1[c][inside]
        spread = part.max() - part.min()
        part.mean()
        r = ref1[c] / spread
        y = element[c] / ref2[c] * (r * rsf1 + (1.0 - r) * rsf2)
        kept = np.isfinite(y)
        out.append((keys[kept], y[kept]))
    return out


chosen = pcor if sys.argv[4] == 'pcor' else vcsel_al


def work(r):
    chosen()
)PY";

QString numberText(double value)
{
    return QString::number(value, 'g', 17);
}

} // namespace

int main(int argc, char* argv[])
{
    const BenchSizes sizes = parseSizes(benchArguments(argc, argv), {50, 100000, 9});
    BenchApplication app(argc, argv);

    VorlixWorkbench wb;
    QVector<double> keys(sizes.points), values(sizes.points);
    for (int i = 0; i < sizes.points; ++i)
        keys[i] = i * 0.01;
    const auto add = [&](const QString& name, double (*value)(int, int), int c) {
        for (int i = 0; i < sizes.points; ++i)
            values[i] = value(i, c);
        QCPGraph* graph = wb.addGraph();
        graph->setName(name);
        setGraphData(graph, keys, values);
    };
    for (int c = 0; c < sizes.curves; ++c) {
        add(QStringLiteral("E%1-1").arg(c), elementValue, c);
        add(QStringLiteral("R%1-1").arg(c), ref1Value, c);
        add(QStringLiteral("Q%1-1").arg(c), ref2Value, c);
    }
    const QStringList args{QString::number(sizes.curves), QString::number(sizes.points),
                           QString::number(sizes.runs)};

    // The correction: one block, a row per element; MAX1 is REF1's largest value.
    PcorVcselAnalysisWindow* pcor = wb.on_actionPcor_Vcsel_Analysis_triggered();
    InputWidget* block = pcor->addInputButtonClicked();
    block->aLineEdit->setText(QStringLiteral("2"));
    block->bLineEdit->setText(QStringLiteral("0.5"));
    block->RSFLineEdit->setText(QStringLiteral("1.3"));
    for (int c = 0; c < sizes.curves; ++c) {
        EngineerInputWidget* row = block->addEnginnerInputLayoutButtonClicked();
        row->elementComboBox->setCurrentText(QStringLiteral("E%1-1").arg(c));
        row->ref1ComboBox->setCurrentText(QStringLiteral("R%1-1").arg(c));
        row->percentageLineEdit->setText(QStringLiteral("50"));
        row->max2LineEdit->setText(QStringLiteral("10"));
    }
    const double pcorMs = medianMs(sizes.runs, [&] { pcor->calculateButtonClicked(); });
    if (!wb.findGraph(QStringLiteral("Pcor_E0-1"))) {
        std::fprintf(stderr, "the correction made no curve\n");
        return 1;
    }
    const QByteArray pcorFigure = QStringLiteral("calib.pcor_%1_rows").arg(sizes.curves).toUtf8();
    std::printf("%s: %.2f ms\n", pcorFigure.constData(), pcorMs);
    std::printf("calib.pcor_per_point: %.2f ns\n",
                pcorMs * 1e6 / (double(sizes.curves) * sizes.points));
    printNumpyPeer(pcorFigure.constData(), pcorMs,
                   numpyMedianMs(numpyRows, args + QStringList{QStringLiteral("pcor")}));

    // The concentration: a row per element, REF1's range over 20 % ... 60 %.
    VcselAlConcentrationCalibrationAnalysisWindow* al =
        wb.on_actionVcsel_Al_Concentration_triggered();
    const double last = keys.last();
    for (int c = 0; c < sizes.curves; ++c) {
        VcselAlConcentrationCalibrationInputWidget* row = al->addInputButtonClicked();
        row->elementComboBox->setCurrentText(QStringLiteral("E%1-1").arg(c));
        row->rsf1LineEdit->setText(QStringLiteral("3"));
        row->rsf2LineEdit->setText(QStringLiteral("6"));
        row->ref1ComboBox->setCurrentText(QStringLiteral("R%1-1").arg(c));
        row->leftBoundaryLineEdit->setText(numberText(last * 0.2));
        row->rightBoundaryLineEdit->setText(numberText(last * 0.6));
        row->ref2ComboBox->setCurrentText(QStringLiteral("Q%1-1").arg(c));
    }
    const double alMs = medianMs(sizes.runs, [&] { al->calculateButtonClicked(); });
    if (!wb.findGraph(QStringLiteral("VcselAl%_E0-1"))) {
        std::fprintf(stderr, "the concentration made no curve\n");
        return 1;
    }
    std::printf("calib.vcsel_al: %.2f ms\n", alMs);
    std::printf("calib.vcsel_al_per_point: %.2f ns\n",
                alMs * 1e6 / (double(sizes.curves) * sizes.points));
    printNumpyPeer("calib.vcsel_al", alMs,
                   numpyMedianMs(numpyRows, args + QStringList{QStringLiteral("vcsel_al")}));
    return 0;
}

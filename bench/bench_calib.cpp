// The calibration windows' "Calculate" on a main window: the VCSEL
// correction turning every engineer row's element into its "Pcor_" curve,
// and the VCSEL Al concentration turning every row's element into its
// "VcselAl%_" curve, each timed as a recalculation that refills curves made
// before, with the program's helper threads and on one thread alone. Beside
// each the same arithmetic in numpy (python3-numpy), in whole-array passes
// on the same curves, its checksum (the bits of every point) compared with
// ours before its ratio is quoted; numpy's results stay plain arrays, where
// ours reach the chart's curves. Ours and numpy's take turns, three rounds
// (one with --quick): the times are the medians over the rounds, the ratios
// the medians of the rounds' ratios.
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

// The same rows in numpy on the same curves (written into its folder), one
// part per run of the script; each part prints its median and the checksum
// of its last result.
const char* const numpyRows = R"PY(
import sys
import numpy as np

folder = sys.argv[1]
rows, points, runs = (int(a) for a in sys.argv[2:5])
part = sys.argv[5]
def load(name):
    return np.fromfile(folder + '/' + name, dtype=np.float64)

keys = load('keys.f64')
element = list(load('element.f64').reshape(rows, points))
ref1 = list(load('ref1.f64').reshape(rows, points))
ref2 = list(load('ref2.f64').reshape(rows, points))
last = keys[-1]


def pcor(r):
    """The VCSEL correction of every row: y = (C / MAX2) * ((p * REF1 * a + b)
    * RSF) with p = (percentage / 100) / MAX1, MAX1 the row's field as
    Calculate reads it (filled when REF1 was chosen), at the element's keys.
    The plainest numpy for it: whole-array passes in place on one new array
    per row, the keys left where they are."""
    a, b, rsf, percentage, max2 = 2.0, 0.5, 1.3, 50.0, 10.0
    out = []
    for c in range(rows):
        p = (percentage / 100) / max1[c]
        t = p * ref1[c]
        t *= a
        t += b
        t *= rsf
        y = element[c] / max2
        y *= t
        out.append((keys, y))
    return out


def vcsel_al(r):
    """The VCSEL Al concentration of every row: R = REF1 / (Max - Min) with
    Max and Min REF1's highest and lowest value over [LB, RB], and y =
    C / REF2 * (R * RSF1 + (1 - R) * RSF2) at the element's keys, a point
    with no finite y left out (the program leaves such points out too; there
    are none here, so the look is all it costs). The plainest numpy for it:
    the range by searchsorted, whole-array passes in place."""
    lb, rb, rsf1, rsf2 = last * 0.2, last * 0.6, 3.0, 6.0
    first = np.searchsorted(keys, lb, 'left')
    end = np.searchsorted(keys, rb, 'right')
    out = []
    for c in range(rows):
        inside = ref1[c][first:end]
        spread = inside.max() - inside.min()
        ratio = ref1[c] / spread
        mixed = 1.0 - ratio
        mixed *= rsf2
        ratio *= rsf1
        ratio += mixed
        y = element[c] / ref2[c]
        y *= ratio
        finite = np.isfinite(y)
        out.append((keys, y) if finite.all() else (keys[finite], y[finite]))
    return out


def checksum(result):
    return [sum(y.size for _, y in result)] + _bits(*(a for curve in result for a in curve))


if part == 'pcor':
    max1 = [float(x) for x in sys.argv[6].split(',')]
_print_part('peer', pcor if part == 'pcor' else vcsel_al, runs, checksum)
)PY";

// The points of the rows' result curves: how many, and their bits.
QVector<double> resultChecksum(VorlixWorkbench& wb, const QString& prefix, int rows)
{
    int count = 0;
    PointBits bits;
    for (int c = 0; c < rows; ++c) {
        const QCPGraph* curve = wb.findGraph(prefix + QStringLiteral("E%1-1").arg(c));
        if (!curve)
            return {};
        count += curve->dataCount();
        bits.addPoints(curve->data()->constBegin(), curve->data()->constEnd());
    }
    return QVector<double>{double(count)} + bits.halves();
}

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
    QVector<QVector<double>> curves[3];
    const auto add = [&](const QString& name, double (*value)(int, int), int c,
                         QVector<QVector<double>>& all) {
        for (int i = 0; i < sizes.points; ++i)
            values[i] = value(i, c);
        QCPGraph* graph = wb.addGraph();
        graph->setName(name);
        setGraphData(graph, keys, values);
        all.append(values);
    };
    for (int c = 0; c < sizes.curves; ++c) {
        add(QStringLiteral("E%1-1").arg(c), elementValue, c, curves[0]);
        add(QStringLiteral("R%1-1").arg(c), ref1Value, c, curves[1]);
        add(QStringLiteral("Q%1-1").arg(c), ref2Value, c, curves[2]);
    }
    // numpy's copy of the curves.
    QTemporaryDir peerDir;
    if (!peerDir.isValid() || !writeNumbers(peerDir, "keys.f64", keys) ||
        !writeNumbers(peerDir, "element.f64", joined(curves[0])) ||
        !writeNumbers(peerDir, "ref1.f64", joined(curves[1])) ||
        !writeNumbers(peerDir, "ref2.f64", joined(curves[2])))
        std::fprintf(stderr, "cannot write numpy's curves\n");
    const QStringList args{peerDir.path(), QString::number(sizes.curves),
                           QString::number(sizes.points), QString::number(sizes.runs)};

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
    QStringList max1;
    for (InputWidget* b : pcor->blocks())
        for (EngineerInputWidget* row : b->rows())
            max1 << row->max1LineEdit->text();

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

    const QByteArray pcorFigure = QStringLiteral("calib.pcor_%1_rows").arg(sizes.curves).toUtf8();
    const QVector<NumpyPart> parts{
        {pcorFigure, "pcor", [&] { pcor->calculateButtonClicked(); }},
        {"calib.vcsel_al", "vcsel_al", [&] { al->calculateButtonClicked(); }}};
    const NumpyTurns turns =
        numpyTurns(numpyRounds(benchArguments(argc, argv)), sizes.runs, parts, [&] {
            QHash<QByteArray, PeerFigure> numpy;
            numpy.insert("pcor",
                         runNumpyPeer(numpyRows, args + QStringList{QStringLiteral("pcor"),
                                                                    max1.join(QLatin1Char(','))}));
            numpy.insert("vcsel_al",
                         runNumpyPeer(numpyRows, args + QStringList{QStringLiteral("vcsel_al")}));
            return numpy;
        });
    if (!wb.findGraph(QStringLiteral("Pcor_E0-1")) ||
        !wb.findGraph(QStringLiteral("VcselAl%_E0-1"))) {
        std::fprintf(stderr, "the calculations made no curves\n");
        return 1;
    }
    const double pointCount = double(sizes.curves) * sizes.points;
    std::printf("%s: %.2f ms\n", pcorFigure.constData(), turns.ours[0].ms);
    std::printf("%s_one_thread: %.2f ms\n", pcorFigure.constData(), turns.ours[0].oneThreadMs);
    std::printf("calib.pcor_per_point: %.2f ns\n", turns.ours[0].ms * 1e6 / pointCount);
    printNumpyTurn(turns, parts, 0, resultChecksum(wb, QStringLiteral("Pcor_"), sizes.curves), 0);
    std::printf("calib.vcsel_al: %.2f ms\n", turns.ours[1].ms);
    std::printf("calib.vcsel_al_one_thread: %.2f ms\n", turns.ours[1].oneThreadMs);
    std::printf("calib.vcsel_al_per_point: %.2f ns\n", turns.ours[1].ms * 1e6 / pointCount);
    printNumpyTurn(turns, parts, 1, resultChecksum(wb, QStringLiteral("VcselAl%_"), sizes.curves),
                   0);
    return 0;
}

// "Adjust BG" of the math panel: the points of one curve inside the range
// lines become background levels drawn from a reference interval of the
// curve's saved data (Background holds the rule).
#include "app/vorlixworkbench.h"

#include <QDebug>

#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "interaction/referencelineset.h"
#include "numerics/background.h"
#include "numerics/curvepoints.h"
#include "platform/randomsource.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "platform/debugchannel.h"

namespace {
// Turns the positions of the reference lines into two intervals, each with an upper limit, and
// rewrites a curve from them. The slot reads and orders the lines, and adjustCurveBackground then
// takes statistics from the saved copy in the reference interval and replaces values among the
// present points in the adjusted one.
double firstValueOr(QCPGraph* line, double none)
{
    // A missing or empty line means no limit, so callers need no null test.
    return line && !line->data()->isEmpty() ? line->data()->constBegin()->value : none;
}
} // namespace

void VorlixWorkbench::on_adjustBG_pushbutton_clicked()
{
    reselectSelectedGraph_byOrgDataMap();
    if (!m_referenceLines->adjustBackgroundLineLeft || !m_referenceLines->adjustBackgroundLineRight)
        return; // the panel is only enabled with the range lines; guard anyway
    const double a = firstKey(m_referenceLines->adjustBackgroundLineLeft);
    const double b = firstKey(m_referenceLines->adjustBackgroundLineRight);
    // The lines may stand in either order: with a = 8 and b = 3 the range becomes 3 to 8.
    const double left = qMin(a, b), right = qMax(a, b);
    const double top = firstValueOr(m_referenceLines->adjustBackgroundLineHorizon, Background::noTop);
    // The adjusted range is its own reference unless the box is ticked and both interval lines
    // exist. In that case a missing level line gives noTop, not the first range's top.
    double left2 = left, right2 = right, top2 = top;
    if (ui->checkBox_BG_reference_interval->isChecked() && referenceLines()->intervalLineLeft
        && referenceLines()->intervalLineRight) {
        const double c = firstKey(referenceLines()->intervalLineLeft);
        const double d = firstKey(referenceLines()->intervalLineRight);
        left2 = qMin(c, d);
        right2 = qMax(c, d);
        top2 = firstValueOr(referenceLines()->intervalLineLevel, Background::noTop);
    }
    adjustCurveBackground(left, right, top, left2, right2, top2, legendClickedGraph);
}

void VorlixWorkbench::adjustCurveBackground(double leftBoundary, double rightBoundary,
                                            double topBoundary, double leftBoundary2,
                                            double rightBoundary2, double topBoundary2,
                                            QCPGraph* curve)
{
    // A null curve stands for the one last clicked in the legend.
    if (!curve)
        curve = legendClickedGraph;
    if (!curve)
        return;
    qCDebug(lcTrace) << "adjust background of" << curve->name();
    const QVector<QCPGraphData> saved = curveAttributes()->mathModeCopy(curve);
    QVector<double> savedKeys, savedValues;
    for (const QCPGraphData& point : saved) {
        savedKeys << point.key;
        savedValues << point.value;
    }
    const Background::Statistics statistics =
        Background::statistics(savedKeys, savedValues, leftBoundary2, rightBoundary2, topBoundary2,
                               ui->spinBox_BGlayer->value());

    // Replacement starts from the present points, so other edits since the saved copy survive.
    const NumericPoints points = curvePoints(curve);
    QVector<double> keys = keysOf(points);
    QVector<double> values = valuesOf(points);
    Background::replace(keys, values, leftBoundary, rightBoundary, topBoundary, statistics,
                        [] { return RandomSource::instance().draw(); });
    setGraphData(curve, keys, values);
    qCDebug(lcTrace) << "adjust background done";
    replot();
}

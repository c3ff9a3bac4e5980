#include "chart/axisunits.h"

#include <QErrorMessage>

#include "chart/axisunitshost.h"
#include "chart/chartaxes.h"
#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "chart/xaxisunit.h"
#include "chart/yunitsettingdialog.h"
#include "interaction/referencelineset.h"
#include "plot/tessalineplot.h"

AxisUnits::AxisUnits(TessalinePlot* plot, ChartAxes& axes, CurveStore& curves,
                     const ReferenceLineSet& lines, CurveAttributeStore& attributes,
                     std::unique_ptr<AxisUnitsHost> host)
    : m_plot(plot), m_axes(axes), m_curves(curves), m_lines(lines), m_attributes(attributes),
      m_host(std::move(host))
{
}

AxisUnits::~AxisUnits()
{
    // A message without a window to own it is ours.
    if (m_yUnitMessage && !m_yUnitMessage->parent())
        delete m_yUnitMessage;
}

// --- Depth unit ---

void AxisUnits::createDepthUnit()
{
    m_depthUnit = std::make_unique<XAxisUnit>();
    QObject::connect(
        m_depthUnit.get(), &XAxisUnit::unitChanged, m_depthUnit.get(),
        [this](QString from, QString to) { depthUnitChanged(from, to); }, Qt::DirectConnection);
}

QString AxisUnits::currentDepthUnit() const
{
    return m_depthUnit ? m_depthUnit->getUnit() : QStringLiteral("nm");
}

void AxisUnits::setDepthUnit(const QString& unit)
{
    if (m_depthUnit)
        m_depthUnit->setUnit(unit);
}

void AxisUnits::switchDepthUnit(const QString& unit, const QString& undoNote)
{
    if (m_depthUnit->getUnit() == unit)
        return;
    m_host->pushSnapshot(undoNote);
    // The chart is converted inside, by the connected depthUnitChanged.
    m_depthUnit->setUnit(unit);
    m_host->redraw();
}

void AxisUnits::depthUnitChanged(const QString& from, const QString& to)
{
    const double factor = m_depthUnit->getTransformFactor(from, to);
    scaleKeys(factor);
    scaleXRange(factor);
    setDepthLabel(to);
    // The "not set" average boundaries, -1e20, scale too and stay far
    // outside any range.
    m_host->followDepthRescale(factor, to);
    // The panel shows the clicked curve in the new unit.
    m_host->showCurveInfo(m_host->legendClickedCurve());
    m_host->redraw();
}

void AxisUnits::scaleKeys(double factor)
{
    // Every graph of the chart, reference lines and working copies included,
    // so that nothing is left in the old unit. Equal keys stay apart: the two
    // points of a vertical line share one.
    for (int i = 0; i < m_plot->graphCount(); ++i) {
        QCPGraph* graph = m_plot->graph(i);
        QVector<QCPGraphData> points;
        points.reserve(graph->data()->size());
        for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
            points.append(QCPGraphData(it->key * factor, it->value));
        graph->data()->set(points, factor > 0);
    }
}

void AxisUnits::scaleXRange(double factor)
{
    QCPAxis* x = m_plot->xAxis;
    x->setRange(x->range().lower * factor, x->range().upper * factor);
    m_axes.alignRangeFields();
    m_host->redraw();
}

void AxisUnits::setDepthLabel(const QString& unit)
{
    m_plot->xAxis->setLabel(QStringLiteral("Horizontal Axis (") + unit + QLatin1Char(')'));
}

// --- Y units of curves ---

void AxisUnits::createYUnitDialogs()
{
    m_legendClickedDialog = std::make_unique<YUnitSettingDialog>();
    m_selectedDialog = std::make_unique<YUnitSettingDialog>();
    QObject::connect(m_legendClickedDialog.get(), &YUnitSettingDialog::yesButtonPressed,
                     m_legendClickedDialog.get(),
                     [this](QString yUnit) { setLegendClickedCurveYUnit(yUnit); });
    QObject::connect(m_selectedDialog.get(), &YUnitSettingDialog::yesButtonPressed,
                     m_selectedDialog.get(),
                     [this](QString yUnit) { setSelectedCurvesYUnit(yUnit); });
    m_yUnitMessage = new QErrorMessage(m_host->messageParent());
}

void AxisUnits::setCurveYUnit(QCPGraph* curve, const QString& yUnit)
{
    if (m_curves.isGraphInLegend(curve))
        m_attributes.edit(curve).yUnit = yUnit;
}

QString AxisUnits::curveYUnit(QCPGraph* curve, const QString& brackets) const
{
    if (!curve)
        return QString();
    QString unit = m_attributes.yUnit(curve);
    if (unit.isEmpty()) {
        QCPAxis* axis = curve->valueAxis();
        QString label;
        if (axis
            && (axis == m_plot->yAxis || axis == m_plot->yAxis2 || axis == m_axes.thirdAxis()))
            label = axis->label();
        // The text between the first "(" and the first ")".
        const int a = label.indexOf(QLatin1Char('(')) + 1;
        const int b = label.indexOf(QLatin1Char(')'));
        if (a < b)
            unit = label.mid(a, b - a);
    }
    if (unit.isEmpty())
        return QString();
    if (brackets.size() == 2)
        unit = brackets.at(0) + unit + brackets.at(1);
    return unit;
}

void AxisUnits::showYUnitDialog(YUnitSettingDialog* dialog)
{
    if (!m_host->hasLegendClickedCurve())
        return;
    m_host->dialogOpening();
    dialog->show();
    m_host->dialogOpened();
}

// A main window makes the y-unit dialogs after its depth unit; a TOF-SIMS
// plot, which shows neither its legend nor its menus, when first asked.
void AxisUnits::askLegendClickedCurveYUnit()
{
    if (!m_legendClickedDialog)
        createYUnitDialogs();
    showYUnitDialog(m_legendClickedDialog.get());
}

void AxisUnits::askSelectedCurvesYUnit()
{
    if (!m_selectedDialog)
        createYUnitDialogs();
    showYUnitDialog(m_selectedDialog.get());
}

void AxisUnits::setLegendClickedCurveYUnit(const QString& yUnit)
{
    // The dialog stays open while the user works on: the curve may be gone.
    QCPGraph* curve = m_host->legendClickedCurve();
    if (!curve)
        return;
    setCurveYUnit(curve, yUnit);
    m_host->showCurveInfo(curve);
}

void AxisUnits::setSelectedCurvesYUnit(const QString& yUnit)
{
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (selected.isEmpty())
        return;
    for (QCPGraph* curve : selected)
        if (!m_lines.isReferenceLine(curve->name()))
            setCurveYUnit(curve, yUnit);
    m_host->showCurveInfo(selected.last());
}

// --- Y-unit menus ---

void AxisUnits::applyYUnit(int axisNumber, bool logMode, bool setRange, double lower,
                           double upper, const QString& label)
{
    if (!m_yUnitMessage)
        createYUnitDialogs();
    m_yUnitMessage->showMessage(m_yUnitChangeMessage);
    const ChartAxes::Axis which = axisNumber == 1   ? ChartAxes::Y1
                                  : axisNumber == 2 ? ChartAxes::Y2
                                                    : ChartAxes::Y3;
    // The actions' handlers switch the axis scale.
    m_axes.checkLogMode(which, logMode);
    if (setRange)
        m_axes.setRange(which, lower, upper);
    if (QCPAxis* axis = m_axes.axis(which))
        axis->setLabel(label);
    m_host->redraw();
}

void AxisUnits::clearYUnit(QCPAxis* axis, const QString& axisName)
{
    if (!axis)
        return;
    const bool logScale = axis->scaleType() == QCPAxis::stLogarithmic;
    axis->setLabel(axisName.isEmpty()    ? QString()
                   : logScale            ? axisName + QStringLiteral(" Axis in LOG mode")
                                         : axisName + QStringLiteral(" Axis"));
    m_host->redraw();
}

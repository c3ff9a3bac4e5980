// Least forms of the neighbouring services that the open action and the
// curve text writer call, kept here until their own subsystems (curve style,
// depth unit, offset curves, the auto-process helper) provide them, and the
// hand-over to the workbook and small-format readers. Each does the least its
// callers rely on; an auto-process file says that it cannot be opened yet.

#include "app/vorlixworkbench.h"

#include "app/ui_vorlixworkbench.h"
#include "files/curvetags.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {
void notSupportedYet(VorlixWorkbench* window, const QString& what, const QString& path)
{
    window->showMsg(what + QStringLiteral(" cannot be opened yet\n") + path, QStringLiteral("Warning"));
}
} // namespace

// --- Curve store: style, markers, groups ---

QString VorlixWorkbench::groupMap_keyTransformer(QString graphName)
{
    const QString mirror = QStringLiteral("(mirror)");
    return graphName.startsWith(mirror) ? graphName.mid(mirror.size()) : graphName;
}

void VorlixWorkbench::setCurveBare(QList<QCPGraph*> graphList)
{
    z_stackPush(QStringLiteral("selected curves | before [Hide Marker] with ")
                + (legendClickedGraph ? legendClickedGraph->name() : QString()));
    for (QCPGraph* graph : graphList)
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setScatterShapeOperation(QCPGraph* graph)
{
    if (!graph)
        return;
    const int shape = curveScatterShapeMap.value(graph, 0);
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(shape),
                                           curveMarkerSizeMap.value(graph, 6)));
}

void VorlixWorkbench::setCurvePenWidth(QCPGraph* curve, int w)
{
    if (!curve)
        return;
    QPen pen = curve->pen();
    pen.setWidth(w + 1);
    curve->setPen(pen);
    if (curve->selectionDecorator()) {
        QPen selected = curve->selectionDecorator()->pen();
        selected.setWidth(w + 1);
        curve->selectionDecorator()->setPen(selected);
    }
}

void VorlixWorkbench::setGraph_to_yAxis3(QCPGraph* graph)
{
    QCPAxis* axis = getYAxis3();
    if (!axis) {
        showMsg(QStringLiteral("yAxis 3 is not initialized yet"), QStringLiteral("Warning"));
        return;
    }
    graph->setValueAxis(axis);
    axis->setVisible(true);
}

void VorlixWorkbench::setColorOperation(QCPGraph* graph, QColor color)
{
    if (!graph)
        return;
    QPen pen = graph->pen();
    pen.setColor(color);
    graph->setPen(pen);
    if (QCPPlottableLegendItem* item = ui->customPlot->legend->itemWithPlottable(graph))
        item->setTextColor(color);
    curveColorMap[graph] = color;
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::apply_colorStyle()
{
    if (colorStyleMap.isEmpty())
        return;
    for (auto it = colorStyleMap.cbegin(); it != colorStyleMap.cend(); ++it) {
        if (QCPGraph* graph = findGraph(it.key()))
            setColorOperation(graph, it.value());
    }
}

void VorlixWorkbench::setGraphTooltip(QCPGraph* graph, QString tooltip)
{
    if (graph)
        ui->customPlot->setToolTipOf(graph, tooltip);
}

QString VorlixWorkbench::getGraphTooltip(QCPGraph* graph)
{
    return ui->customPlot->toolTipOf(graph);
}

// --- Chart view: redraw, theme, depth unit ---

void VorlixWorkbench::replot()
{
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

QColor VorlixWorkbench::switch_colorBy_uiTheme(QColor inputColor)
{
    int lightness;
    if (uiTheme == QLatin1String("dark"))
        lightness = 150;
    else if (uiTheme == QLatin1String("light"))
        lightness = 100;
    else
        return inputColor;
    return QColor::fromHsl(qMax(0, inputColor.hslHue()), inputColor.hslSaturation(), lightness, 255);
}

QString VorlixWorkbench::currentXAxisUnit()
{
    return xAxisUnitName;
}

void VorlixWorkbench::setXAxisUnit(QString unit)
{
    static const QStringList units = {QStringLiteral("\u00C5"), QStringLiteral("nm"),
                                      QStringLiteral("um"), QStringLiteral("cm")};
    if (!units.contains(unit) || unit == xAxisUnitName)
        return;
    const double factor = CurveTags::xUnitTransformFactor(xAxisUnitName, unit);
    xAxisUnitName = unit;
    for (QCPGraph* graph : plotGraphs()) {
        QVector<QCPGraphData> points(graph->data()->constBegin(), graph->data()->constEnd());
        for (QCPGraphData& point : points)
            point.key *= factor;
        setGraphPoints(graph, std::move(points));
    }
    QCPAxis* x = ui->customPlot->xAxis;
    x->setRange(x->range().lower * factor, x->range().upper * factor);
    x->setLabel(QStringLiteral("Horizontal Axis (") + unit + QLatin1Char(')'));
}

void VorlixWorkbench::set_isSrpFile(bool value)
{
    isSrpFile = value;
}

void VorlixWorkbench::set_referenceLineColor(QColor color)
{
    referenceLineColor = color;
}

void VorlixWorkbench::set_referenceLine_penWidth(int width)
{
    referenceLinePenWidth = width;
}

void VorlixWorkbench::set_srpScreenShotWidth(int width)
{
    srpScreenShotWidth = width;
}

void VorlixWorkbench::set_srpScreenShotHeight(int height)
{
    srpScreenShotHeight = height;
}

// --- Offset curves ---

void VorlixWorkbench::addOpenedCurves_to_offsetCurveManager(QList<QCPGraph*>, QList<QString>) {}

// --- Readers and dialogs of other subsystems ---

void VorlixWorkbench::openXlsxFile(QString xlsxFilePath)
{
    importXlsxWorkbook(xlsxFilePath);
}

bool VorlixWorkbench::loadAutoProcessFile(QString path)
{
    notSupportedYet(this, QStringLiteral("Auto-process files"), path);
    return false;
}

void VorlixWorkbench::readColorStyleFile(QStringList lines)
{
    applyColorStyleLines(lines);
}

void VorlixWorkbench::readSpectrumFile(QFileInfo fileInfo, QStringList lines, bool decrypted)
{
    openSpectrumLines(fileInfo, lines, decrypted);
}

void VorlixWorkbench::readPeakListFile(QStringList lines)
{
    openPeakListLines(lines);
}


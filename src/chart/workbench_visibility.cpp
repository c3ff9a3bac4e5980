// Visibility and mirror of curves. A hidden curve keeps its data, name,
// legend entry, record and selection; only its visible flag and its
// colours change. Showing it again rebuilds its pens from its record.
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetmanagerwindow.h"
#include "analysis/showhidewindow.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {
// A graph without a legend entry is passed over, so callers need not check for one.
void setLegendText(QCustomPlot* plot, QCPGraph* graph, const QColor& color)
{
    if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(graph))
        item->setTextColor(color);
}

// The mirror state of a curve is read from its name by looking for this text anywhere in it.
const QString mirrorPrefix = QStringLiteral("(mirror)");
} // namespace

// --- Shared by the curve-style operations ---

QString VorlixWorkbench::legendClickedNote(const QString& action) const
{
    // Gives for example "B | before [Hide Curve]"; with no clicked curve the part before the bar
    // is empty.
    return (legendClickedGraph ? legendClickedGraph->name() : QString()) +
           QStringLiteral(" | before [") + action + QLatin1Char(']');
}

QString VorlixWorkbench::selectedCurvesNote(const QString& action) const
{
    return QStringLiteral("selected curves | before [") + action + QStringLiteral("] with ") +
           (legendClickedGraph ? legendClickedGraph->name() : QString());
}

// --- Per-curve operations ---

// The file element list window's check boxes follow the legend, shown or not.
void VorlixWorkbench::synchronizeShowHideWindow()
{
    // Does nothing outside the customer edition or while that window is not open.
    ShowHideWindow* list = windows()->open<ShowHideWindow>();
    if (userCharacter == cCustomer && list)
        list->synchronizeToggleStatus_withVorlixLegend();
}

// Safe to repeat on a curve that is already hidden. It has no test for reference lines, so callers
// that work on several curves filter them out first.
void VorlixWorkbench::setHiddenOperation(QCPGraph* curve)
{
    if (!curve)
        return;
    // Starting from a copy of the curve's pen keeps width and line style. The hidden colour goes
    // only into the pen and the legend text, not into the record, from which setVisibleOperation
    // later takes the real colours.
    QPen pen = curve->pen();
    pen.setColor(hiddenCurveColor);
    curve->setPen(pen);
    curve->setVisible(false);
    setLegendText(ui->customPlot, curve, hiddenCurveColor);
    synchronizeShowHideWindow();
}

void VorlixWorkbench::setVisibleOperation(QCPGraph* curve)
{
    // A curve already shown is left alone. Without this test, showing all curves would also reset
    // the width and line style of those that were never hidden.
    if (!curve || curve->visible())
        return;
    // Showing starts from default pens: width and line style go back to 1 and solid.
    QPen pen;
    QPen selectedPen;
    QColor legendText(0, 0, 0, 255);
    if (userCharacter == cCustomer) {
        // The right part of an offset curve wears the colours of its left part.
        QString source = curve->name();
        // "B_R" becomes "B_L": the text before the first "_R" is kept and "_L" is added. A name
        // that also contains "_L" is used unchanged.
        if (source.contains(QLatin1String("_R")) && !source.contains(QLatin1String("_L")))
            source = source.section(QStringLiteral("_R"), 0, 0) + QStringLiteral("_L");
        QCPGraph* recorded = findGraph(source);
        pen.setColor(curveAttributes()->color(recorded));
        selectedPen.setColor(curveAttributes()->highlightColor(recorded));
    } else if (curveAttributes()->isProtected(curve)) {
        // A protected curve takes the fixed colour for both line and legend text instead of its
        // recorded one; its selection pen stays the default pen.
        pen.setColor(protectedCurveColor);
        legendText = protectedCurveColor;
    } else {
        pen.setColor(curveAttributes()->color(curve));
        selectedPen.setColor(curveAttributes()->highlightColor(curve));
    }
    curve->setPen(pen);
    if (curve->selectionDecorator())
        curve->selectionDecorator()->setPen(selectedPen);
    setLegendText(ui->customPlot, curve, legendText);
    curve->setVisible(true);
    // Comes last, so that the check boxes are matched when the visible flag already has its new
    // value.
    synchronizeShowHideWindow();
}

void VorlixWorkbench::showCurve(QCPGraph* curve)
{
    setVisibleOperation(curve);
    // A queued replot waits for the event loop, so several calls in a row end in a single drawing.
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setCurveVisible_forGraph(QCPGraph* graph)
{
    // Adds the test for reference lines that setVisibleOperation lacks. The null test also covers
    // the call by name, where findGraph may find nothing.
    if (!graph || isReferenceLine(graph->name()))
        return;
    setVisibleOperation(graph);
    replot();
}

void VorlixWorkbench::setCurveVisible_forGraphName(QString graphName)
{
    setCurveVisible_forGraph(findGraph(graphName));
}

void VorlixWorkbench::setCurveHidden_forGraph(QCPGraph* graph)
{
    if (!graph || isReferenceLine(graph->name()))
        return;
    setHiddenOperation(graph);
    replot();
}

void VorlixWorkbench::setCurveHidden_forGraphName(QString graphName)
{
    setCurveHidden_forGraph(findGraph(graphName));
}

// --- The legend-clicked curve and the selected curves ---

void VorlixWorkbench::setLegendClickedCurveVisible()
{
    runOnLegendClickedCurve(
        QStringLiteral("Show Curve"), [this](QCPGraph* curve) { setVisibleOperation(curve); },
        SkipReferenceLine | RenewCurveInfo);
}

void VorlixWorkbench::setLegendClickedCurveHidden()
{
    runOnLegendClickedCurve(
        QStringLiteral("Hide Curve"), [this](QCPGraph* curve) { setHiddenOperation(curve); },
        SkipReferenceLine | RenewCurveInfo);
}

void VorlixWorkbench::setCurveVisible()
{
    const QList<QCPGraph*> selected = selectedCurves();
    if (selected.isEmpty())
        return;
    // The undo state is stored before the first curve changes, and only once it is certain that
    // there is something to show.
    z_stackPush(selectedCurvesNote(QStringLiteral("Show Curve")));
    for (QCPGraph* curve : selected)
        setVisibleOperation(curve);
    getCurveInfo(selected.last());
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setCurveHidden()
{
    const QList<QCPGraph*> selected = selectedCurves();
    if (selected.isEmpty())
        return;
    z_stackPush(selectedCurvesNote(QStringLiteral("Hide Curve")));
    // A reference line can be part of the selection; it is skipped and stays visible.
    for (QCPGraph* curve : selected)
        if (!isReferenceLine(curve->name()))
            setHiddenOperation(curve);
    getCurveInfo(selected.last());
    replot();
}

void VorlixWorkbench::showSelectedCurveVisible_hideOther()
{
    // With nothing selected the loop below would hide every curve, so the call ends here.
    if (selectedCurves().isEmpty())
        return;
    z_stackPush(selectedCurvesNote(QStringLiteral("Show Curve")));
    for (QCPGraph* curve : plotGraphs()) {
        if (isReferenceLine(curve->name()))
            continue;
        // The selection decides which curves stay, so it must last until the loop is over;
        // deSelectAll comes after it.
        if (curve->selected()) {
            setVisibleOperation(curve);
            getCurveInfo(curve);
        } else {
            setHiddenOperation(curve);
        }
    }
    deSelectAll();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Every curve of one element, every curve ---

namespace {
enum class Showing { Show, Hide };

// Shared by the show and hide commands for one element. The clicked curve supplies the element,
// and each curve whose name has the same base according to getCurveBase is treated alike, the
// clicked one included.
void setElementCurvesShown(VorlixWorkbench* window, Showing showing)
{
    QCPGraph* clicked = window->getLegendClickedGraph();
    if (!clicked || window->isReferenceLine(clicked->name()))
        return;
    // Pushed after the checks and before the first change, so undo returns to the state before the
    // command.
    window->z_stackPush(QStringLiteral("selected curves | before [") +
                        (showing == Showing::Show ? QStringLiteral("Show Element")
                                                  : QStringLiteral("Hide Element")) +
                        QStringLiteral("] with ") + clicked->name());
    const QString element = window->getCurveBase(clicked->name());
    const QList<QCPGraph*> graphs = window->plotGraphs();
    for (QCPGraph* curve : graphs) {
        if (window->isReferenceLine(curve->name()) ||
            window->getCurveBase(curve->name()) != element)
            continue;
        if (showing == Showing::Show)
            window->setVisibleOperation(curve);
        else
            window->setHiddenOperation(curve);
    }
    // The panel ends on the last graph of the plot, whether or not it belongs to the element.
    window->getCurveInfo(graphs.last());
    window->replot();
}
} // namespace

void VorlixWorkbench::setElementCurveVisible()
{
    setElementCurvesShown(this, Showing::Show);
}

void VorlixWorkbench::setElementCurveHidden()
{
    setElementCurvesShown(this, Showing::Hide);
}

// Pushes no undo state, unlike the commands for selected curves.
void VorlixWorkbench::show_AllCurve()
{
    for (QCPGraph* curve : plotGraphs())
        if (!isReferenceLine(curve->name()))
            setVisibleOperation(curve);
    renew_ui_theme();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::hide_AllCurve()
{
    for (QCPGraph* curve : plotGraphs())
        if (!isReferenceLine(curve->name()))
            setHiddenOperation(curve);
    // The tracer marks a point on a curve; with all curves hidden it would be left standing alone
    // in the chart.
    if (infoPointTracer)
        infoPointTracer->setVisible(false);
    renew_ui_theme();
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Show only these curves ---

namespace {
// Selects every curve of the series of a curve name; false, selecting
// nothing, for a name without a series part.
bool selectCurveSeries(VorlixWorkbench* window, const QString& curveName)
{
    // A "-" marks a name with a series part: "7-B" passes, "B" does not.
    if (!curveName.contains(QLatin1Char('-')))
        return false;
    // get_CurveSeries hands over a list that the caller must delete. The unique_ptr does so on
    // return, and a null result is skipped.
    std::unique_ptr<QList<QCPGraph*>> series(window->get_CurveSeries(curveName));
    if (series)
        for (QCPGraph* curve : *series)
            window->setCurveSelected(curve, true);
    // True says that the name has a series part, not that a curve was selected. Curves selected
    // earlier stay selected and count in the command that follows.
    return true;
}
} // namespace

void VorlixWorkbench::show_CurveSeries(QString CurveName)
{
    if (!selectCurveSeries(this, CurveName))
        return;
    // setCurveVisible works on the selection, so the series is selected before it and released
    // after it.
    setCurveVisible();
    deSelectAll();
}

void VorlixWorkbench::show_CurveSeries_only(QString CurveName)
{
    if (selectCurveSeries(this, CurveName))
        showSelectedCurveVisible_hideOther();
}

void VorlixWorkbench::show_aBunchofCurves_only(QList<QCPGraph*>* a_bunch_of_curves)
{
    // The caller keeps its list: it is copied for the other overload and not deleted here.
    if (!a_bunch_of_curves)
        return;
    show_aBunchofCurves_only(*a_bunch_of_curves);
}

void VorlixWorkbench::show_aBunchofCurves_only(QList<QCPGraph*> a_bunch_of_curves)
{
    if (a_bunch_of_curves.isEmpty())
        return;
    // The old selection must go first, because showSelectedCurveVisible_hideOther keeps every
    // selected curve visible.
    deSelectAll();
    for (QCPGraph* curve : a_bunch_of_curves)
        setCurveSelected(findGraph(curve), true);
    showSelectedCurveVisible_hideOther();
}

void VorlixWorkbench::show_aBunchofCurves_only(QStringList a_bunch_of_curves)
{
    QList<QCPGraph*> curves;
    // Unknown names are dropped. If none is left, the list is empty and the chart stays as it is.
    for (const QString& name : a_bunch_of_curves)
        if (QCPGraph* curve = findGraph(name))
            curves << curve;
    show_aBunchofCurves_only(curves);
}

void VorlixWorkbench::show_OneCurve_only(QString curveName)
{
    if (QCPGraph* curve = findGraph(curveName))
        show_aBunchofCurves_only(QList<QCPGraph*>{curve});
}

void VorlixWorkbench::show_TwoCurves_only(QString curve1, QString curve2)
{
    QCPGraph* first = findGraph(curve1);
    QCPGraph* second = findGraph(curve2);
    // Both names must be found, otherwise nothing changes; the list version above shows those it
    // finds.
    if (first && second)
        show_aBunchofCurves_only(QList<QCPGraph*>{first, second});
}

// --- Status lists of the file element list windows ---

namespace {
// The flags carry no names, so their order, that of plotGraphs, is the only link to the curves.
// "_R" parts are left out so that an offset curve counts once: "B_L", "B_R" and "Si_L" give two
// flags. Other editions get an empty list.
QList<bool> legendCurveStatus(VorlixWorkbench* window, const std::function<bool(QCPGraph*)>& status)
{
    QList<bool> result;
    if (window->userCharacter != cCustomer)
        return result;
    for (QCPGraph* curve : window->plotGraphs())
        if (!window->isReferenceLine(curve->name()) && !curve->name().contains(QLatin1String("_R")))
            result << status(curve);
    return result;
}
} // namespace

QList<bool> VorlixWorkbench::getLegendCurveVisibleStatus_forShowHideWindow()
{
    return legendCurveStatus(this, [](QCPGraph* curve) { return curve->visible(); });
}

QList<bool> VorlixWorkbench::getLegendCurveMirrorStatus_forMirrorWindow()
{
    return legendCurveStatus(this,
                             [](QCPGraph* curve) { return curve->name().contains(mirrorPrefix); });
}

// --- Mirror ---

void VorlixWorkbench::setCurveMirror_forGraph(QCPGraph* graph, double mirrorLine)
{
    if (!graph || isReferenceLine(graph->name()))
        return;
    // The customer edition mirrors offset curves about their file's largest
    // x, and a curve without an offset curve stays as it is.
    if (userCharacter != cCustomer) {
        // Only this branch uses mirrorLine; the customer branch ignores it.
        setCurveMirrorOperation(graph, mirrorLine);
    } else if (OffsetCurve* offsetCurve =
                   offsetCurveManager ? offsetCurveManager->getOffsetCurve(graph->name()) : nullptr) {
        offsetCurve->doMirrorOperation();
        // The start line stays visible only while the offset manager window is open.
        if (!windows()->open<OffsetManagerWindow>())
            offsetCurve->setStartLineVisible(false);
    }
    replot();
}

void VorlixWorkbench::setCurveMirror_forGraphName(QString graphName)
{
    QCPGraph* curve = findGraph(graphName);
    // In the customer edition a curve may be stored under its left part, so after "B" fails "B_L"
    // is tried. If both fail, the null ends in setCurveMirror_forGraph.
    if (!curve && userCharacter == cCustomer)
        curve = findGraph(graphName + QStringLiteral("_L"));
    setCurveMirror_forGraph(curve, 0);
}

void VorlixWorkbench::setLegendClickedCurveMirror()
{
    runOnLegendClickedCurve(
        QStringLiteral("Mirror"), [this](QCPGraph* curve) { setCurveMirror_forGraph(curve, 0); },
        SkipReferenceLine | RenewCurveInfo);
}

void VorlixWorkbench::setSelectedCurveMirror()
{
    QList<QCPGraph*> selected = selectedCurves();
    // Reference lines are taken out before the mirror line is worked out, so their x positions
    // cannot shift it.
    selected.erase(
        std::remove_if(selected.begin(), selected.end(),
                       [this](QCPGraph* graph) { return isReferenceLine(graph->name()); }),
        selected.end());
    // The clicked curve must still exist too, because its info is renewed at the end.
    if (selected.isEmpty() || !findGraph(legendClickedGraph))
        return;
    z_stackPush(QStringLiteral("selected curves | before [Mirror Selected Curves]"));
    // One line for the whole selection, fixed before the first curve changes. Worked out inside
    // the loop, it would be based on data already mirrored.
    const double mirrorLine = getMaxXPos_ofGraphList(selected);
    for (QCPGraph* curve : selected)
        setCurveMirror_forGraph(curve, mirrorLine);
    getCurveInfo(legendClickedGraph);
    replot();
}

/*
 * Shows, hides, mirrors and selects the curves of a chart, keeps the legend placed and sized, and
 * fills the information panel with one curve's figures. A command usually finds its curves through
 * the curve store, leaves reference lines out, pushes an undo snapshot, changes pens and flags,
 * then refreshes the panel and asks for a redraw. Selection lives twice, on the graph and on its
 * legend item, and selectionChanged copies the legend's state to the graphs before it moves the
 * interaction mode. The legend-clicked curve is shared state: notes, keyboard steps and the panel
 * start from it, and deselecting puts it back to the first graph. The per-curve operations neither
 * redraw nor record undo, so their callers do both around them.
 */
#include "chart/curvevisibility.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <memory>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "chart/curvevisibilityhost.h"
#include "chart/legendplacement.h"
#include "chart/lineedithelpers.h"
#include "files/undoservice.h"
#include "interaction/dragmemory.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "numerics/curvestatistics.h"
#include "platform/debugchannel.h"
#include "plot/curvelegend.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {
// Not every graph has a legend entry; one without an entry is passed over.
void setLegendText(QCustomPlot* plot, QCPGraph* graph, const QColor& color)
{
    if (QCPPlottableLegendItem* item = plot->legend->itemWithPlottable(graph))
        item->setTextColor(color);
}

// Matched with contains(), so the marker counts wherever it stands in a curve's name.
const QString mirrorPrefix = QStringLiteral("(mirror)");

const QString kY2Hidden = QStringLiteral(
    "<html><head/><body><p><span style=\" color:#0000ff;\">Y2-Hidden</span></p></body></html>");
const QString kY1Fixed = QStringLiteral(
    "<html><head/><body><p><span style=\" color:#aa0000;\">Y1-Fixed</span></p></body></html>");

// Rounded up to hundredths. The tolerance keeps a spacing such as
// 0.4 - 0.1 (0.30000000000000004) at 0.3 instead of 0.31.
double ceilToHundredths(double value)
{
    // Worked through: 0.30000000000000004 scales to just above 30, the tolerance takes it below
    // 30, and ceil gives 30, so 0.3. A true excess survives: 0.301 scales to 30.1 and ends as
    // 0.31. The tolerance grows with the value, because the rounding error of a double does too.
    const double scaled = value * 100;
    return std::ceil(scaled - 1e-9 * std::max(1.0, std::fabs(scaled))) / 100;
}

QString number(double value)
{
    return QStringLiteral("%1").arg(value);
}

// --- The legend's rows ---

QCPLayoutInset* insetOf(QCustomPlot* plot)
{
    // The helpers here address the legend as element 0 of this layout. Its rectangle is measured
    // in fractions of the axis rect, not in pixels, so positions survive a resize of the window.
    return plot->axisRect()->insetLayout();
}

void moveInset(QCustomPlot* plot, QPointF topLeft)
{
    // Size is kept and the corner alone moves; fitLegendToEntries is what changes the size.
    QRectF rect = insetOf(plot)->insetRect(0);
    rect.moveTopLeft(topLeft);
    insetOf(plot)->setInsetRect(0, rect);
}

// Writes just the properties that differ, so applying the form already in force leaves the legend
// untouched. The selected font is set along with the normal one; otherwise a selected entry would
// keep its old text size and change the row's height.
void setRowForm(QCPLegend* legend, const LegendPlacement::RowForm& form)
{
    if (legend->font().pointSize() != form.pointSize) {
        QFont font = legend->font();
        font.setPointSize(form.pointSize);
        legend->setFont(font);
        legend->setSelectedFont(font);
    }
    if (legend->iconSize().height() != form.iconHeight)
        legend->setIconSize(legend->iconSize().width(), form.iconHeight);
    if (legend->rowSpacing() != form.rowSpacing)
        legend->setRowSpacing(form.rowSpacing);
}

// Measures on a copy of the font, which lets applyRowForm try a form without changing the legend.
// The taller of icon and text decides: a 12 pixel icon beside 15 pixel text needs a row of 15.
int rowHeightOf(const QCPLegend* legend, const LegendPlacement::RowForm& form)
{
    QFont font = legend->font();
    font.setPointSize(form.pointSize);
    return std::max(form.iconHeight, QFontMetrics(font).height());
}

// The first row form whose rows fit the plot's height in one column; else
// columns of the normal text in tight rows, or of smaller text where those
// columns would be wider than the plot; else the tightest form in columns.
void applyRowForm(QCPLegend* legend, QSize area)
{
    const QVector<LegendPlacement::RowForm> forms = LegendPlacement::rowForms();
    const int frame = legend->margins().top() + legend->margins().bottom();
    // Null for a plain QCPLegend, which cannot flow into columns.
    auto* flowing = qobject_cast<CurveLegend*>(legend);
    const int count = legend->itemCount();
    for (const LegendPlacement::RowForm& form : forms) {
        const int rowHeight = rowHeightOf(legend, form);
        // A plain legend takes the last form even when it is too tall. That return also keeps the
        // column loop below, which uses flowing without a test, for legends that can flow.
        if (LegendPlacement::height(count, rowHeight, form.rowSpacing, frame) <= area.height() ||
            (!flowing && &form == &forms.last())) {
            setRowForm(legend, form);
            if (flowing)
                flowing->setFlowColumns(1);
            return;
        }
    }
    // The first form is left out of the column search. Unlike the loop above, each pass really
    // applies its form, because the size hints are asked of the legend itself. If no form is
    // narrow enough, the last one tried stays in force with its columns.
    for (int i = 1; i < forms.size(); ++i) {
        const LegendPlacement::RowForm& form = forms.at(i);
        setRowForm(legend, form);
        int columns = LegendPlacement::columnsToFit(count, rowHeightOf(legend, form),
                                                    form.rowSpacing, frame, area.height());
        // The computed column count is a starting value. The loop below adds columns one at a time
        // until the height fits, and it ends at the latest with one column per entry.
        flowing->setFlowColumns(columns);
        // The entries' own heights decide, where the text is taller than its metrics say.
        while (legend->minimumOuterSizeHint().height() > area.height() && columns < count)
            flowing->setFlowColumns(++columns);
        if (legend->minimumOuterSizeHint().width() <= area.width())
            return;
    }
}
} // namespace

CurveVisibility::CurveVisibility(TessalinePlot* plot, const SelectionControls& controls,
                                 const CurveInfoPanel& panel, UserCharacter edition,
                                 CurveStore& curves, CurveAttributeStore& attributes,
                                 ReferenceLineSet& lines, InteractionState& interaction,
                                 const UndoService& undo, VisibilityMembers members,
                                 std::unique_ptr<CurveVisibilityHost> host)
    : m_plot(plot), m_controls(controls), m_panel(panel), m_edition(edition), m_curves(curves),
      m_attributes(attributes), m_lines(lines), m_interaction(interaction), m_undo(undo),
      m(members), m_host(std::move(host))
{
}

CurveVisibility::~CurveVisibility() = default;

// The pointer as recorded, which says nothing about whether the chart still holds the curve. Pass
// it through m_curves.find() before using it, as runOnLegendClickedCurve does; that gives null for
// a curve that is gone.
QCPGraph* CurveVisibility::legendClickedCurve() const
{
    return m.legendClicked;
}

void CurveVisibility::setLegendClickedCurve(QCPGraph* curve)
{
    m.legendClicked = curve;
}

// --- Shared by the curve-style operations ---

QString CurveVisibility::legendClickedNote(const QString& action) const
{
    // For the curve Si-3 and the action Hide Curve this reads "Si-3 | before [Hide Curve]".
    // Without a legend-clicked curve the part before the bar is empty.
    return (m.legendClicked ? m.legendClicked->name() : QString()) + QStringLiteral(" | before [") +
           action + QLatin1Char(']');
}

QString CurveVisibility::selectedCurvesNote(const QString& action) const
{
    // Gives for example "selected curves | before [Hide Curve] with Si-3".
    return QStringLiteral("selected curves | before [") + action + QStringLiteral("] with ") +
           (m.legendClicked ? m.legendClicked->name() : QString());
}

// The frame for an operation on the legend-clicked curve. run is a set of flags: SkipReferenceLine
// refuses a reference line, RenewCurveInfo refreshes the panel. When the curve is gone or refused,
// nothing is recorded, so no undo step without effect arises.
void CurveVisibility::runOnLegendClickedCurve(const QString& action,
                                              const std::function<void(QCPGraph*)>& operation,
                                              int run)
{
    QCPGraph* curve = m_curves.find(m.legendClicked);
    if (!curve || ((run & SkipReferenceLine) && m_lines.isReferenceLine(curve->name())))
        return;
    // Has to come before the operation, since the snapshot must hold the state that undo returns
    // to. The panel follows after it, so that it shows the changed curve.
    m_host->pushSnapshot(legendClickedNote(action));
    operation(curve);
    if (run & RenewCurveInfo)
        getCurveInfo(curve);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Per-curve operations ---

// The file element list window's check boxes follow the legend, shown or not.
void CurveVisibility::synchronizeShowHideWindow()
{
    // The other editions do not get this call, just as legendCurveStatus gives them an empty list.
    if (m_edition == cCustomer)
        m_host->followLegendVisibility();
}

// Works on a curve that is already hidden too, unlike its counterpart, which returns early. The
// pen is copied first, so width and line style stay on the hidden curve until it is shown again.
void CurveVisibility::setHiddenOperation(QCPGraph* curve)
{
    if (!curve)
        return;
    QPen pen = curve->pen();
    pen.setColor(hiddenCurveColor);
    curve->setPen(pen);
    curve->setVisible(false);
    setLegendText(m_plot, curve, hiddenCurveColor);
    synchronizeShowHideWindow();
}

void CurveVisibility::setVisibleOperation(QCPGraph* curve)
{
    // A curve already on view keeps its pen. Without this test, a "show all" would reset the width
    // and line style of curves that were never hidden.
    if (!curve || curve->visible())
        return;
    // Showing starts from default pens: width and line style go back to 1 and solid.
    QPen pen;
    QPen selectedPen;
    QColor legendText(0, 0, 0, 255);
    if (m_edition == cCustomer) {
        // The right part of an offset curve wears the colours of its left part.
        QString source = curve->name();
        // Cuts at the first "_R" and appends "_L": "Si-3_R" takes its colours from "Si-3_L". A
        // name that holds both parts is looked up as it stands.
        if (source.contains(QLatin1String("_R")) && !source.contains(QLatin1String("_L")))
            source = source.section(QStringLiteral("_R"), 0, 0) + QStringLiteral("_L");
        QCPGraph* recorded = m_curves.find(source);
        pen.setColor(m_attributes.color(recorded));
        selectedPen.setColor(m_attributes.highlightColor(recorded));
    } else if (m_attributes.isProtected(curve)) {
        // A protected curve wears the fixed colour in line and legend text instead of its recorded
        // one, so showing it again does not make it look free. The selected pen keeps its default.
        pen.setColor(protectedCurveColor);
        legendText = protectedCurveColor;
    } else {
        pen.setColor(m_attributes.color(curve));
        selectedPen.setColor(m_attributes.highlightColor(curve));
    }
    curve->setPen(pen);
    if (curve->selectionDecorator())
        curve->selectionDecorator()->setPen(selectedPen);
    setLegendText(m_plot, curve, legendText);
    curve->setVisible(true);
    // Comes after the flag is set, because the status list for that window reads visible().
    synchronizeShowHideWindow();
}

// The bare variant: no reference line test, no undo note, no panel refresh, and a queued replot in
// place of the host's redraw.
void CurveVisibility::showCurve(QCPGraph* curve)
{
    setVisibleOperation(curve);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void CurveVisibility::setCurveVisible_forGraph(QCPGraph* graph)
{
    if (!graph || m_lines.isReferenceLine(graph->name()))
        return;
    setVisibleOperation(graph);
    m_host->redraw();
}

void CurveVisibility::setCurveVisible_forGraphName(const QString& graphName)
{
    // An unknown name gives null, which setCurveVisible_forGraph ignores, so nothing is redrawn
    // either.
    setCurveVisible_forGraph(m_curves.find(graphName));
}

void CurveVisibility::setCurveHidden_forGraph(QCPGraph* graph)
{
    if (!graph || m_lines.isReferenceLine(graph->name()))
        return;
    setHiddenOperation(graph);
    m_host->redraw();
}

void CurveVisibility::setCurveHidden_forGraphName(const QString& graphName)
{
    setCurveHidden_forGraph(m_curves.find(graphName));
}

// --- The legend-clicked curve and the selected curves ---

void CurveVisibility::setLegendClickedCurveVisible()
{
    runOnLegendClickedCurve(
        QStringLiteral("Show Curve"), [this](QCPGraph* curve) { setVisibleOperation(curve); },
        SkipReferenceLine | RenewCurveInfo);
}

void CurveVisibility::setLegendClickedCurveHidden()
{
    runOnLegendClickedCurve(
        QStringLiteral("Hide Curve"), [this](QCPGraph* curve) { setHiddenOperation(curve); },
        SkipReferenceLine | RenewCurveInfo);
}

void CurveVisibility::setCurveVisible()
{
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (selected.isEmpty())
        return;
    m_host->pushSnapshot(selectedCurvesNote(QStringLiteral("Show Curve")));
    for (QCPGraph* curve : selected)
        setVisibleOperation(curve);
    // One refresh after the loop, not one per curve: the panel holds a single curve and filling it
    // walks over all points.
    getCurveInfo(selected.last());
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void CurveVisibility::setCurveHidden()
{
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (selected.isEmpty())
        return;
    m_host->pushSnapshot(selectedCurvesNote(QStringLiteral("Hide Curve")));
    for (QCPGraph* curve : selected)
        if (!m_lines.isReferenceLine(curve->name()))
            setHiddenOperation(curve);
    getCurveInfo(selected.last());
    m_host->redraw();
}

void CurveVisibility::showSelectedCurveVisible_hideOther()
{
    if (m_curves.selectedCurves().isEmpty())
        return;
    m_host->pushSnapshot(selectedCurvesNote(QStringLiteral("Show Curve")));
    // Visibility follows the selected flag alone. Curves that are not selected are hidden whatever
    // their state was, while reference lines keep theirs.
    for (QCPGraph* curve : m_curves.graphs()) {
        if (m_lines.isReferenceLine(curve->name()))
            continue;
        if (curve->selected()) {
            setVisibleOperation(curve);
            getCurveInfo(curve);
        } else {
            setHiddenOperation(curve);
        }
    }
    // Must follow the loop, which reads the selected flags; deselecting first would hide every
    // curve. It also pushes a snapshot of its own and blanks the panel.
    deSelectAll();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Every curve of one element, every curve ---

void CurveVisibility::setElementCurvesShown(bool show)
{
    QCPGraph* clicked = m_host->legendCurveOrFirst();
    if (!clicked || m_lines.isReferenceLine(clicked->name()))
        return;
    m_host->pushSnapshot(QStringLiteral("selected curves | before [") +
                         (show ? QStringLiteral("Show Element") : QStringLiteral("Hide Element")) +
                         QStringLiteral("] with ") + clicked->name());
    // The element is the part of the name that curveBase returns. With names of the form base-id,
    // a click on Si-3 reaches Si-1 and Si-2 as well, but not Al-3.
    const QString element = CurveStore::curveBase(clicked->name());
    const QList<QCPGraph*> graphs = m_curves.graphs();
    for (QCPGraph* curve : graphs) {
        if (m_lines.isReferenceLine(curve->name()) ||
            CurveStore::curveBase(curve->name()) != element)
            continue;
        if (show)
            setVisibleOperation(curve);
        else
            setHiddenOperation(curve);
    }
    getCurveInfo(graphs.last());
    m_host->redraw();
}

void CurveVisibility::setElementCurveVisible()
{
    setElementCurvesShown(true);
}

void CurveVisibility::setElementCurveHidden()
{
    setElementCurvesShown(false);
}

void CurveVisibility::show_AllCurve()
{
    // Pushes no snapshot, unlike the operations on selected curves. Curves already visible pass
    // through setVisibleOperation unchanged.
    for (QCPGraph* curve : m_curves.graphs())
        if (!m_lines.isReferenceLine(curve->name()))
            setVisibleOperation(curve);
    m_host->renewTheme();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void CurveVisibility::hide_AllCurve()
{
    for (QCPGraph* curve : m_curves.graphs())
        if (!m_lines.isReferenceLine(curve->name()))
            setHiddenOperation(curve);
    // The marker is an item of its own and does not vanish with its curve; it would be left
    // standing in an empty plot.
    if (QCPItemTracer* hoverMarker = m_host->hoverMarker())
        hoverMarker->setVisible(false);
    m_host->renewTheme();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

// --- Show only these curves ---

bool CurveVisibility::selectCurveSeries(const QString& curveName)
{
    // The result says whether the name has a dash, not whether a curve was found: "Si-9" without
    // any such curve still gives true. Curves are added to the current selection, which is not
    // cleared here.
    if (!curveName.contains(QLatin1Char('-')))
        return false;
    // The store hands over the list, so the unique_ptr frees it. For Si-3 it holds Si-3, Si-2 and
    // Si-1 as far as they exist.
    std::unique_ptr<QList<QCPGraph*>> series(m_curves.series(curveName));
    if (series)
        for (QCPGraph* curve : *series)
            setCurveSelected(curve, true);
    return true;
}

void CurveVisibility::show_CurveSeries(const QString& curveName)
{
    if (!selectCurveSeries(curveName))
        return;
    // Works on the whole selection, so curves that were selected before the call are shown along
    // with the series.
    setCurveVisible();
    deSelectAll();
}

void CurveVisibility::show_CurveSeries_only(const QString& curveName)
{
    if (selectCurveSeries(curveName))
        showSelectedCurveVisible_hideOther();
}

void CurveVisibility::show_aBunchofCurves_only(const QList<QCPGraph*>& curves)
{
    if (curves.isEmpty())
        return;
    // Clears the old selection first, since whatever is still selected at the end counts as a
    // curve to show.
    deSelectAll();
    for (QCPGraph* curve : curves)
        setCurveSelected(m_curves.find(curve), true);
    showSelectedCurveVisible_hideOther();
}

void CurveVisibility::show_aBunchofCurves_only(const QStringList& curveNames)
{
    QList<QCPGraph*> curves;
    // Names without a curve are left out. If none is found, the empty list makes the call below
    // return before it touches selection or visibility.
    for (const QString& name : curveNames)
        if (QCPGraph* curve = m_curves.find(name))
            curves << curve;
    show_aBunchofCurves_only(curves);
}

void CurveVisibility::show_OneCurve_only(const QString& curveName)
{
    if (QCPGraph* curve = m_curves.find(curveName))
        show_aBunchofCurves_only(QList<QCPGraph*>{curve});
}

void CurveVisibility::show_TwoCurves_only(const QString& curve1, const QString& curve2)
{
    QCPGraph* first = m_curves.find(curve1);
    QCPGraph* second = m_curves.find(curve2);
    // Needs both curves. With one missing nothing changes, whereas the list version shows those it
    // finds.
    if (first && second)
        show_aBunchofCurves_only(QList<QCPGraph*>{first, second});
}

// --- Status lists of the file element list windows ---

QList<bool> CurveVisibility::legendCurveStatus(const std::function<bool(QCPGraph*)>& status)
{
    QList<bool> result;
    if (m_edition != cCustomer)
        return result;
    // One value per curve in plot order. The right parts of offset curves are left out, so a pair
    // "Si-3_L" and "Si-3_R" gives a single entry, read from the left part.
    for (QCPGraph* curve : m_curves.graphs())
        if (!m_lines.isReferenceLine(curve->name()) && !curve->name().contains(QLatin1String("_R")))
            result << status(curve);
    return result;
}

QList<bool> CurveVisibility::getLegendCurveVisibleStatus_forShowHideWindow()
{
    return legendCurveStatus([](QCPGraph* curve) { return curve->visible(); });
}

QList<bool> CurveVisibility::getLegendCurveMirrorStatus_forMirrorWindow()
{
    return legendCurveStatus([](QCPGraph* curve) { return curve->name().contains(mirrorPrefix); });
}

// --- Mirror ---

void CurveVisibility::setCurveMirror_forGraph(QCPGraph* graph, double mirrorLine)
{
    if (!graph || m_lines.isReferenceLine(graph->name()))
        return;
    // The customer edition mirrors offset curves about their file's largest
    // x, and a curve without an offset curve stays as it is.
    if (m_edition != cCustomer)
        m_host->mirrorCurve(graph, mirrorLine);
    else
        m_host->mirrorOffsetCurve(graph->name());
    m_host->redraw();
}

void CurveVisibility::setCurveMirror_forGraphName(const QString& graphName)
{
    QCPGraph* curve = m_curves.find(graphName);
    // The customer edition also accepts the name without its side part: "Si-3" finds the curve
    // "Si-3_L", whose full name then goes on to the mirror operation.
    if (!curve && m_edition == cCustomer)
        curve = m_curves.find(graphName + QStringLiteral("_L"));
    setCurveMirror_forGraph(curve, 0);
}

void CurveVisibility::setLegendClickedCurveMirror()
{
    runOnLegendClickedCurve(
        QStringLiteral("Mirror"), [this](QCPGraph* curve) { setCurveMirror_forGraph(curve, 0); },
        SkipReferenceLine | RenewCurveInfo);
}

void CurveVisibility::setSelectedCurveMirror()
{
    QList<QCPGraph*> selected = m_curves.selectedCurves();
    selected.erase(
        std::remove_if(selected.begin(), selected.end(),
                       [this](QCPGraph* graph) { return m_lines.isReferenceLine(graph->name()); }),
        selected.end());
    // Without a legend-clicked curve on the chart nothing is mirrored, even with curves selected,
    // as the panel refresh at the end is meant for that curve.
    if (selected.isEmpty() || !m_curves.find(m.legendClicked))
        return;
    m_host->pushSnapshot(QStringLiteral("selected curves | before [Mirror Selected Curves]"));
    // Taken once over all selected curves and before the first is mirrored, so they share one line
    // and keep their positions relative to each other. Asked for inside the loop, it could shift
    // as curves are mirrored.
    const double mirrorLine = m_host->largestKey(selected);
    for (QCPGraph* curve : selected)
        setCurveMirror_forGraph(curve, mirrorLine);
    getCurveInfo(m.legendClicked);
    m_host->redraw();
}

// --- Selection flags: the selected flags of curves and of their legend
// items kept in step ---

void CurveVisibility::setGraphSelectedFlag(QCPGraph* graph, bool selected)
{
    if (!graph)
        return;
    if (!selected) {
        // An empty selection is how QCustomPlot stores "not selected"; this works on unselectable
        // graphs too, so selectable is left alone.
        graph->setSelection(QCPDataSelection());
        return;
    }
    // The chart keeps no selection on a graph that is not selectable, and
    // curves are made unselectable for the chart's own clicks. A selected
    // curve may be selectable: a click on it ends, like a click beside it,
    // in the legend's state (setGraphSelected_byLegendItemStatus).
    if (graph->selectable() == QCP::stNone)
        graph->setSelectable(QCP::stWhole);
    // The range spans at least one index. With 200 points it is 0 to 200; with none it is 0 to 1,
    // because an empty range would select nothing and a curve without points could never count as
    // selected.
    graph->setSelection(QCPDataSelection(QCPDataRange(0, qMax(1, graph->data()->size()))));
}

void CurveVisibility::setLegendItemSelected(QCPGraph* graph, bool selected)
{
    if (!graph)
        return;
    if (QCPPlottableLegendItem* item = m_plot->legend->itemWithPlottable(graph))
        item->setSelected(selected);
}

// The legend wins: a flag set on the graph alone is overwritten here by the state of its item.
// Reference lines and graphs without an entry keep their own flags.
void CurveVisibility::setGraphSelected_byLegendItemStatus()
{
    QCPLegend* legend = m_plot->legend;
    for (QCPGraph* graph : m_curves.graphs()) {
        if (m_lines.isReferenceLine(graph->name()))
            continue;
        if (QCPPlottableLegendItem* item = legend->itemWithPlottable(graph))
            setGraphSelectedFlag(graph, item->selected());
    }
}

void CurveVisibility::select_Curve_And_Item(QCPGraph* graph, bool setSelect)
{
    if (!graph)
        return;
    setGraphSelectedFlag(graph, setSelect);
    setLegendItemSelected(graph, setSelect);
    // The graph's flag has to be set before this, because groupSetSelected does nothing while no
    // curve is selected. For the same reason, deselecting the last selected curve ends there at
    // once.
    groupSetSelected(m_plot->legend->itemWithPlottable(graph), setSelect);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void CurveVisibility::select_Curve_And_Item(int index, bool setSelect)
{
    // An index outside the list gives null, which the overload ignores.
    select_Curve_And_Item(m_curves.graphs().value(index), setSelect);
}

// Leaves the other members of the curve's group as they are; select_Curve_And_Item takes them
// along.
void CurveVisibility::select_singleCurve_And_singleItem(QCPGraph* graph, bool setSelect)
{
    if (!graph)
        return;
    setGraphSelectedFlag(graph, setSelect);
    setLegendItemSelected(graph, setSelect);
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

bool CurveVisibility::setCurveSelected(QCPGraph* curve, bool selected)
{
    // The curve's name is read before the lookup, so the pointer must still be valid. False means
    // null or no curve of that name.
    if (!curve || !m_curves.find(curve->name()))
        return false;
    setGraphSelectedFlag(curve, selected);
    // A reference line gets the flag alone and no redraw; a caller that wants it seen at once has
    // to redraw.
    if (m_lines.isReferenceLine(curve->name()))
        return true;
    setLegendItemSelected(curve, selected);
    m_host->redraw();
    return true;
}

void CurveVisibility::setGraphsSelected(const QList<QCPGraph*>& graphs, bool selected)
{
    for (QCPGraph* graph : graphs)
        setGraphSelectedFlag(graph, selected);
}

bool CurveVisibility::setGraphSelected(const QString& curveName)
{
    QCPGraph* graph = m_curves.find(curveName);
    if (!graph) {
        // A failed lookup costs the present selection as well: after the warning everything is
        // deselected.
        m_host->warn(QStringLiteral("cannot find curve: ") + curveName);
        deSelectAll();
        return false;
    }
    // The legend item is not touched. If it stays unselected, the next
    // setGraphSelected_byLegendItemStatus takes this flag off again.
    setGraphSelectedFlag(graph, true);
    return true;
}

QCPGraph* CurveVisibility::select_a_Curve_Contains(const QString& curveNameBase)
{
    for (QCPGraph* graph : m_curves.graphs()) {
        // A case-sensitive match anywhere in the name: "Si" finds "Si-3" and also "SiO2-1",
        // whichever comes first in plot order. Reference lines take part in the search.
        if (graph->name().contains(curveNameBase)) {
            setGraphSelectedFlag(graph, true);
            return graph;
        }
    }
    return nullptr;
}

void CurveVisibility::deSelect_all_Curve_Contains(const QString& curveNameBase)
{
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->name().contains(curveNameBase))
            setGraphSelectedFlag(graph, false);
}

QCPGraph* CurveVisibility::getSelectedFirstCurve()
{
    // A selected reference line counts as well, as graphs() includes them.
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->selected())
            return graph;
    return nullptr;
}

// The group meant here is the current selection, not the curves that share a group id.
bool CurveVisibility::isY2CurveInSelectedGroup()
{
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->selected() && graph->valueAxis() == m_plot->yAxis2)
            return true;
    return false;
}

// --- The central handler: the interaction mode that a change of the
// selection moves ---

void CurveVisibility::selectionChanged()
{
    qCDebug(lcTrace) << "void VorlixWorkbench::selectionChanged(){ START";
    TessalinePlot* plot = m_plot;
    InteractionState& s = m_interaction;
    // The note needs a name, so no snapshot is pushed when the legend-clicked curve is gone.
    if (QCPGraph* current = m_curves.find(m.legendClicked))
        m_host->pushSnapshot(QStringLiteral("selected curves | before [Change] from ") +
                             current->name());

    // Has to run first: the list below and all decisions after it rest on the graphs' own flags.
    setGraphSelected_byLegendItemStatus();
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->selected())
            selected.append(graph);

    if (selected.isEmpty()) {
        s.currentMode = InteractionState::mWindow;
        // The lock state is read from the button texts. Dragging the range comes back when both
        // buttons read "Lock", so changing these texts changes what happens here.
        if (m_controls.xLock->text() == QLatin1String("Lock") &&
            m_controls.y1Lock->text() == QLatin1String("Lock"))
            plot->setInteraction(QCP::iRangeDrag, true);
        m_host->hideRedPoint();
        m_host->leaveMathOperation();
        m_host->lineUpAxisRanges();
        QCPItemTracer* hoverMarker = m_host->hoverMarker();
        if (m_edition == cCustomer && hoverMarker)
            hoverMarker->setVisible(false);
        m_host->deselectLabels();
        for (QAction* action : m_controls.moveActions)
            action->setChecked(false);
        m_host->freeAxes();
    } else {
        // Window mode means nothing was selected before, so this is a fresh selection. The test
        // must come before the mode is changed further down.
        if (s.currentMode == InteractionState::mWindow)
            m_host->lockForFreshSelection();
        // Moving from one single curve to another counts as fresh too, though the mode has already
        // left mWindow. The remembered pointer is compared here and not dereferenced, so it does
        // not matter if that graph has been deleted.
        if (selected.size() == 1 && selected.first() != m_lastSingleSelected) {
            m_host->lockForFreshSelection();
            m_lastSingleSelected = selected.first();
        }
        QCPItemTracer* redPoint = m_host->redPoint();
        // Point mode survives when the red point sits on the legend-clicked curve. Otherwise the
        // point is hidden and dragging moves the curve, which is why range dragging is switched
        // off.
        const bool redPointOnCurrent = s.currentMode == InteractionState::mPoint && redPoint &&
                                       redPoint->graph() == m.legendClicked;
        if (!redPointOnCurrent) {
            s.currentMode = InteractionState::mCurveShift;
            plot->setInteraction(QCP::iRangeDrag, false);
            m_host->hideRedPoint();
            m_host->leaveMathOperation();
        }
    }

    m_controls.curveMerge->setEnabled(false);
    if (s.currentMode == InteractionState::mPoint && selected.size() == 1) {
        if (!m_controls.locked->isChecked())
            m_controls.curveSplit->setEnabled(true);
    } else {
        m_controls.curveSplit->setEnabled(false);
    }

    // With several curves selected the panel is left as it is. For a single one, point mode shows
    // the red point's curve; in other modes the legend-clicked curve goes before the selected one.
    if (selected.size() == 1) {
        if (s.currentMode == InteractionState::mPoint) {
            getCurveInfo(m_host->redPoint());
        } else {
            QCPGraph* shown = m_curves.find(m.legendClicked);
            if (!shown)
                shown = selected.first();
            getCurveInfo(shown);
        }
    }

    // A selected reference line takes over: both axes are marked and the curves let go. The line
    // itself stays selected, because deSelectAllSelectedGraphs passes over reference lines.
    if (m_lines.firstSelectedLine()) {
        plot->xAxis->setSelectedParts(QCPAxis::spAxis);
        plot->yAxis->setSelectedParts(QCPAxis::spAxis);
        deSelectAllSelectedGraphs();
        if (m_edition == cCustomer)
            m_host->enterShiftMode();
    }

    m_host->followAxisLock();
    m_host->deselectLabels();
    if (m_edition != cCustomer && m_undo.records())
        DragMemory::prepareFor(selected);
    qCDebug(lcTrace) << "void VorlixWorkbench::selectionChanged(){ END";
}

// --- Legend and groups ---

void CurveVisibility::legendSelectionChanged(QCPAbstractLegendItem* item)
{
    qCDebug(lcTrace) << "void VorlixWorkbench::legendSelectionChanged(){ START";
    // Extends the click to the rest of the group. It passes true in all cases, so this path adds
    // to the selection and takes nothing away.
    groupSetSelected(item, true);
    qCDebug(lcTrace) << "void VorlixWorkbench::legendSelectionChanged(){ END";
}

void CurveVisibility::groupSetSelected(QCPAbstractLegendItem* clickedItem, bool selected)
{
    if (!getSelectedFirstCurve())
        return;
    QCPGraph* clicked = m_host->curveOfLegendItem(clickedItem);
    if (!clicked)
        return;
    // Membership goes by id, and 0 stands for no group. With Si-1 and Si-2 under id 2 and Al-1
    // under id 1, a click on Si-1 also reaches Si-2 and leaves Al-1 alone.
    const int id = m_curves.groupId(clicked);
    if (id == 0)
        return;
    const QMap<QString, int>& groups = m_attributes.groupTable();
    // The panel ends on the last member; each member's figures would only
    // be written over by the next one's, on a walk over every point.
    QCPGraph* shown = nullptr;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it) {
        if (it.value() != id)
            continue;
        // A group entry can outlive its graph; such an entry is passed over.
        QCPGraph* member = m_curves.findByGroupKey(it.key());
        if (!member)
            continue;
        setLegendItemSelected(member, selected);
        setGraphSelectedFlag(member, selected);
        if (!member->name().isEmpty())
            shown = member;
    }
    if (shown)
        getCurveInfo(shown);
}

// --- Select all, deselect all ---

void CurveVisibility::dataCurves_setSelect_all()
{
    // Starts from window mode so that selectionChanged treats the result as a fresh selection and
    // moves on to curve shift mode.
    m_interaction.currentMode = InteractionState::mWindow;
    m_host->pushSnapshot(QStringLiteral("selected curves | before [Select All]"));
    for (QCPGraph* graph : m_curves.graphs()) {
        if (m_lines.isReferenceLine(graph->name()))
            continue;
        setGraphSelectedFlag(graph, true);
        // Needed next to the graph's flag: selectionChanged copies the items' state back to the
        // graphs and would otherwise undo the selection.
        setLegendItemSelected(graph, true);
    }
    selectionChanged();
    if (QCPGraph* first = getSelectedFirstCurve())
        m.legendClicked = first;
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void CurveVisibility::deSelectAll()
{
    m_host->pushSnapshot(QStringLiteral("before [Deselect All]"));
    // Set by hand, as this path does not go through selectionChanged, which otherwise returns the
    // mode to mWindow when nothing is selected.
    m_interaction.currentMode = InteractionState::mWindow;
    m_host->hideRedPoint();
    if (QCPItemTracer* hoverMarker = m_host->hoverMarker())
        hoverMarker->setVisible(false);
    m_attributes.clearMathModeCopies();
    getCurveInfo();
    deSelectAllSelectedGraphs();
    m_host->deselectLabels();
    m_host->leaveLabelFineTuning();
    // Takes what the call on the selected graphs left out, such as selected reference lines and
    // axes.
    m_plot->deselectAll();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void CurveVisibility::deSelectAllSelectedGraphs()
{
    const QList<QCPGraph*> graphs = m_curves.graphs();
    for (QCPGraph* graph : graphs) {
        if (!graph->selected() || m_lines.isReferenceLine(graph->name()))
            continue;
        setGraphSelectedFlag(graph, false);
        setLegendItemSelected(graph, false);
    }
    // Falls back to the first graph in plot order, or to null on an empty chart. That graph can be
    // a reference line, a case keyBoardSelect_Curve tests for.
    m.legendClicked = graphs.value(0);
}

// --- Keyboard selection ---

void CurveVisibility::keyBoardSelect_Curve(int direction)
{
    const QList<QCPGraph*> graphs = m_curves.graphs();
    if (graphs.isEmpty())
        return;
    QCPGraph* current = m_curves.find(m.legendClicked);
    if (!current || m_lines.isReferenceLine(current->name())) {
        // Without a usable start the walk begins in the middle: index 2 of 5 graphs. The step in
        // the given direction is then taken from there.
        current = graphs.at(graphs.size() / 2);
        m.legendClicked = current;
    }
    const int currentIndex = getCurrentGraphIndex(current);
    const int nextIndex = currentIndex + direction;
    // There is no wrap-around. At either end, or in front of a reference line, the key press
    // leaves the selection as it is.
    if (!keyBoardSelect_BoundaryChecking_OK(nextIndex))
        return;
    setSelection(currentIndex, nextIndex);
    m.legendClicked = graphs.at(nextIndex);
    m_host->standOutLegendCurve();
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

bool CurveVisibility::keyBoardSelect_BoundaryChecking_OK(int selectionPos)
{
    const QList<QCPGraph*> graphs = m_curves.graphs();
    return selectionPos >= 0 && selectionPos < graphs.size() &&
           !m_lines.isReferenceLine(graphs.at(selectionPos)->name());
}

int CurveVisibility::getCurrentGraphIndex(QCPGraph* currentGraph)
{
    if (!currentGraph)
        return 0;
    // A name the store does not find counts as index 0, so the result is never negative.
    return qMax(0, m_curves.indexOf(currentGraph->name()));
}

void CurveVisibility::setSelection(int currentGraphIndex, int nextGraphIndex)
{
    // With curves 2 and 3 in one group, selecting 3 marks both, deselecting 2 clears both, and the
    // third call marks both again. In different groups, or when the current curve has no group,
    // the first two calls are enough.
    select_Curve_And_Item(nextGraphIndex, true);
    select_Curve_And_Item(currentGraphIndex, false);
    // Both in one group: the deselection of the current one took the next one along.
    if (!groupChangeChecking_True(currentGraphIndex, nextGraphIndex))
        select_Curve_And_Item(nextGraphIndex, true);
    // Comes last because the group step leaves the panel on the last member of a group, which need
    // not be the curve moved to.
    getCurveInfo(m_curves.graphs().value(nextGraphIndex));
}

bool CurveVisibility::groupChangeChecking_True(int currentGraphIndex, int nextGraphIndex)
{
    const QList<QCPGraph*> graphs = m_curves.graphs();
    const int currentId = m_curves.groupId(graphs.value(currentGraphIndex));
    const int nextId = m_curves.groupId(graphs.value(nextGraphIndex));
    // Two curves without a group count as a change, though their ids are equal: 0 and 0 gives
    // true, 2 and 2 false, 2 and 3 true.
    return currentId == 0 || currentId != nextId;
}

void CurveVisibility::selectLastGraphGroup()
{
    deSelectAll();
    QCPLegend* legend = m_plot->legend;
    if (legend->itemCount() == 0)
        return;
    QCPGraph* last = m_host->curveOfLegendItem(legend->item(legend->itemCount() - 1));
    if (!last)
        return;
    select_Curve_And_Item(last, true);
    getCurveInfo(last);
    // This and the mode below must follow deSelectAll, which sets the legend-clicked curve to the
    // first graph and the mode to mWindow.
    m.legendClicked = last;
    m_interaction.currentMode = InteractionState::mCurveMagnify;
    m_host->magnifyOnX();
}

void CurveVisibility::add_selectedGraphs_to_offsetManager()
{
    qCDebug(lcTrace) << "void VorlixWorkbench::add_selectedGraphs_to_offsetManager()";
}

// --- Where the legend sits inside the plot area and how it comes back
// when it has strayed ---

void CurveVisibility::fitLegendToEntries()
{
    QCustomPlot* plot = m_plot;
    QCPLegend* legend = plot->legend;
    QCPLayoutInset* inset = insetOf(plot);
    const QRect area = inset->rect();
    // A chart not laid out yet (never shown) has no plot area to fit into.
    if (area.width() <= 0 || area.height() <= 0)
        return;
    // No box without entries; the legend's layer holds the legend alone.
    if (legend->layer())
        legend->layer()->setVisible(legend->itemCount() > 0);
    // Comes before the size hint is read, since font, icons, spacing and columns decide how large
    // the legend wants to be.
    applyRowForm(legend, area.size());
    const QSize hint = legend->itemCount() > 0 ? legend->minimumOuterSizeHint() : QSize(0, 0);
    const QRectF current = inset->insetRect(0);
    // The hint is in pixels and the inset rectangle in fractions of the plot area: a legend 120
    // pixels wide in an area of 600 takes a width of 0.2.
    const QRectF rect = LegendPlacement::fitted(
        current, QSizeF(double(hint.width()) / area.width(), double(hint.height()) / area.height()),
        legendDefaultTopLeft.x());
    // Nothing moved, so no further layout is needed.
    if (rect == current)
        return;
    inset->setInsetRect(0, rect);
    // Places the legend by the new rectangle at once; setting the rectangle alone would take
    // effect at the next layout.
    inset->update(QCPLayoutElement::upLayout);
}

void CurveVisibility::setLegendTopLeft(QPointF pos)
{
    moveInset(m_plot, pos);
}

void CurveVisibility::setLegendTopRight(QPointF pos)
{
    // The width follows the entries at each layout: lay out first.
    m_plot->layOutNow();
    // The right edge is turned into a left one: x 0.98 with a width of 0.2 puts the left edge at
    // 0.78.
    const double width = insetOf(m_plot)->insetRect(0).width();
    moveInset(m_plot, QPointF(pos.x() - width, pos.y()));
}

void CurveVisibility::resetLegendLocation()
{
    moveInset(m_plot, legendDefaultTopLeft);
    m_plot->replot();
}

void CurveVisibility::resetLegendLocation_ifItDisappear()
{
    // The stored rectangle may date from before the last change of entries, so a layout brings it
    // up to date before it is judged.
    m_plot->layOutNow();
    if (!LegendPlacement::isGone(insetOf(m_plot)->insetRect(0)))
        return;
    resetLegendLocation();
    m_host->redraw();
}

void CurveVisibility::grabLegend_backToCustomplot()
{
    const QRectF rect = insetOf(m_plot)->insetRect(0);
    // No value means the legend can stay where it is. Otherwise the top alone changes and the
    // horizontal position is kept.
    const std::optional<double> top =
        LegendPlacement::grabbedTop(m_plot->legend->elementCount(), rect.y());
    if (!top)
        return;
    moveInset(m_plot, QPointF(rect.x(), *top));
    m_plot->replot();
}

void CurveVisibility::resetLegendLocation_toShowLegendBottom()
{
    const int curves = m_curves.legendCount();
    // Up to 14 curves the legend simply goes to its default place; from 15 on its real height,
    // known after a layout, decides how far up it moves.
    if (curves < 15) {
        resetLegendLocation();
        return;
    }
    m_plot->layOutNow();
    const double height = insetOf(m_plot)->insetRect(0).height();
    moveInset(m_plot, LegendPlacement::bottomShownTopLeft(curves, legendDefaultTopLeft,
                                                          legendDefaultBottomLeft, height));
    m_host->redraw();
}

// --- The "Curve Information" panel: one curve at a time, the last one
// worked on ---

QString CurveVisibility::curveInfoNameText(QCPGraph* graph)
{
    // displayCurveAverage() recognises the curve by exactly this text, so both have to build it
    // here.
    return graph->name() + QLatin1Char(' ') + m_host->yUnitText(graph);
}

void CurveVisibility::getCurveInfo(QCPGraph* graph)
{
    if (!graph || graph->name().isEmpty())
        return;
    TessalinePlot* plot = m_plot;
    const CurveInfoPanel& p = m_panel;

    const QSharedPointer<QCPGraphDataContainer> data = graph->data();
    const QString nameText = curveInfoNameText(graph);
    // Must come before the figures are read, as there is no first or last point to take them from.
    // The panel is blanked first and the name written afterwards, because blanking overwrites the
    // name too.
    if (data->isEmpty()) {
        // Nothing to measure: the panel names the curve and shows no figures.
        getCurveInfo();
        setCurveInfoBadges(graph);
        p.name->setText(nameText);
        moveLineEditCursorToFront(p.name);
        return;
    }
    setCurveInfoBadges(graph);

    // QCustomPlot keeps a graph's points sorted by key, so the first and last point hold the
    // smallest and largest x without a search.
    const double xMin = data->constBegin()->key;
    const double xMax = (data->constEnd() - 1)->key;
    const int n = data->size();
    const auto extents = CurveStatistics<QCPGraphData>(&*data->constBegin(), n).extents();
    const double yMax = extents.maxValue, yMin = extents.minValue;
    const double maxStep = extents.maxStep, minStep = extents.minStep;

    p.name->setText(nameText);
    // The second figure is the curve's length per step between neighbouring points: 101 points on
    // a length of 50 make 100 steps and show "101 / 0.5".
    p.count->setText(
        QStringLiteral("%1 / %2").arg(n).arg(m_host->curveLength(graph) / (n - 1), 0, 'g', 2));
    // Largest spacing first, both rounded up: 0.1234 and 0.1 show as "0.13 / 0.1".
    p.minMax->setText(
        QStringLiteral("%1 / %2").arg(ceilToHundredths(maxStep)).arg(ceilToHundredths(minStep)));
    p.maxX->setText(number(xMax));
    p.minX->setText(number(xMin));

    const QString none = QStringLiteral("-");
    // Row 0 is the left axis, row 1 the right one and row 2 any other. Just the curve's own row
    // gets figures; the other two show a dash, so values of the previous curve do not stay.
    const int row = graph->valueAxis() == plot->yAxis    ? 0
                    : graph->valueAxis() == plot->yAxis2 ? 1
                                                         : 2;
    for (int r = 0; r < 3; ++r) {
        p.values[r][0]->setText(r == row ? number(yMax) : none);
        p.values[r][1]->setText(r == row ? number(yMin) : none);
    }

    // setText leaves the cursor at the end, and a long text would then show its tail instead of
    // its beginning.
    for (QLineEdit* edit :
         {p.name, p.count, p.maxX, p.minX, p.minMax, p.values[0][0], p.values[0][1], p.values[1][0],
          p.values[1][1], p.values[2][0], p.values[2][1]})
        moveLineEditCursorToFront(edit);

    const QString toolTip = plot->graphToolTip(graph, m_interaction.mouseXPos);
    if (m_edition != cCustomer)
        p.description->setText(toolTip);

    displayCurveAverage(graph);
    m_host->renewTheme();
}

void CurveVisibility::setCurveInfoBadges(QCPGraph* graph)
{
    // The customer edition keeps its plain axis names and names the file
    // the curve came from.
    if (m_edition == cCustomer) {
        // When no file is known for the curve, the field keeps its previous text.
        if (const std::optional<QString> file = m_host->offsetCurveFile(graph->name())) {
            m_panel.fileName->setText(*file);
            moveLineEditCursorToFront(m_panel.fileName);
        }
        return;
    }
    // In spite of their labels the badges tell the state of the curve, not its axis: the first
    // whether it is visible, the second whether it is protected.
    m_panel.y2Badge->setText(graph->visible() ? QStringLiteral("Y2") : kY2Hidden);
    m_panel.y1Badge->setText(m_attributes.isProtected(graph) ? kY1Fixed : QStringLiteral("Y1"));
}

void CurveVisibility::getCurveInfo(QCPItemTracer* mPointRed)
{
    if (!mPointRed)
        return;
    // Has to come before the next line, since filling the panel can write the graph's own tool tip
    // into the description, which the point's text then replaces.
    getCurveInfo(mPointRed->graph());
    m_panel.description->setText(m_plot->toolTipOf(mPointRed));
}

// Puts the panel into its state without a curve. deSelectAll uses it, and so does the overload for
// a graph, when that graph has no points.
void CurveVisibility::getCurveInfo()
{
    const CurveInfoPanel& p = m_panel;
    const QString none = QStringLiteral("-");
    p.name->setText(none);
    p.count->setText(QStringLiteral("0"));
    for (QLineEdit* edit :
         {p.maxX, p.minX, p.values[0][0], p.values[0][1], p.values[1][0], p.values[1][1]})
        edit->setText(none);
    p.minMax->setText(QStringLiteral("0"));
    p.description->setText(none);
    p.average->setText(none);
    p.y2Badge->setText(QStringLiteral("Y2"));
    p.y1Badge->setText(QStringLiteral("Y1"));
}

void CurveVisibility::displayCurveAverage()
{
    // The panel shows the name followed by a blank and the unit; names may
    // hold blanks themselves, so the whole text is matched rather than the
    // part before the first blank.
    const QString text = m_panel.name->text();
    // The panel keeps a text and no pointer, so the curve is searched by that text. With equal
    // names the first in plot order is taken.
    for (QCPGraph* graph : m_curves.graphs()) {
        if (graph->name().isEmpty())
            continue;
        if (text == graph->name() || text == curveInfoNameText(graph)) {
            displayCurveAverage(graph);
            return;
        }
    }
    // No curve of that name: an average of another curve must not stay.
    m_panel.average->clear();
}

void CurveVisibility::displayCurveAverage(QCPGraph* curve)
{
    if (!curve || curve->name().isEmpty())
        return;
    if (m_lines.isReferenceLine(curve->name())) {
        // A reference line has no average to show, and blanking the field removes the one of the
        // curve shown before.
        m_panel.average->setText(QString());
        return;
    }
    // A boundary line's position is the key of its first point. A line that is missing, gone from
    // the chart or without points gives the default: 0 on the left and 1e20 on the right, in
    // effect no upper limit.
    const auto firstKey = [this](QCPGraph* line, double absent) {
        line = m_curves.find(line);
        return line && !line->data()->isEmpty() ? line->data()->constBegin()->key : absent;
    };
    double lb = firstKey(m_lines.avgBoundaryLineLeft, 0);
    double rb = firstKey(m_lines.avgBoundaryLineRight, 1e20);
    // The two lines may have been dragged past each other: left at 30 and right at 10 gives the
    // range 10 to 30. With one line present its default partner takes part too, so a lone right
    // line at -2 gives -2 to 0.
    if ((m_curves.find(m_lines.avgBoundaryLineLeft) ||
         m_curves.find(m_lines.avgBoundaryLineRight)) &&
        lb >= rb)
        std::swap(lb, rb);
    const double average = m_host->curveAverage(curve, lb, rb);
    const double step = m_host->dotDistance(curve, lb, rb);
    // An average of 1234.56 with a step of 0.5 reads "1.2346e+03 / 0.5".
    m_panel.average->setText(
        QStringLiteral("%1 / %2").arg(average, 0, 'e', 4).arg(step, 0, 'g', 2));
}

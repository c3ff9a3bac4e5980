// Markers and pen width of curves. The marker shape and size a curve was
// given are recorded in the curve's record (marker shape and size), so a
// curve made bare gets its markers back as they were.
#include "app/vorlixworkbench.h"

#include "platform/prompter.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "plot/tessalineplot.h"

namespace {
// Size wherever none is recorded; shape 0 is no marker.
constexpr int defaultMarkerSize = 6;

// The shape dialog's names; list index = shape number - 2.
const QStringList& markerShapeNames()
{
    // The order follows QCPScatterStyle::ScatterShape from ssCross (2) to ssPeace (15). Inserting
    // or moving a name would make the dialog store a different shape than the one it shows.
    static const QStringList names = {QStringLiteral("Cross"),
                                      QStringLiteral("Plus"),
                                      QStringLiteral("Circle"),
                                      QStringLiteral("Disc"),
                                      QStringLiteral("Square"),
                                      QStringLiteral("Diamond"),
                                      QStringLiteral("Star"),
                                      QStringLiteral("Triangle"),
                                      QStringLiteral("Triangle Inverted"),
                                      QStringLiteral("Cross Square"),
                                      QStringLiteral("Plus Square"),
                                      QStringLiteral("Cross Circle"),
                                      QStringLiteral("Plus Circle"),
                                      QStringLiteral("Peace")};
    return names;
}

void setMarker(QCPGraph* curve, int shape, int size)
{
    // This changes only what is drawn. Callers that want the choice remembered write it to the
    // curve's record themselves.
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(shape), size));
}

void setBothPens(QCPGraph* curve, const QPen& pen)
{
    // A selected curve is drawn with its decorator's pen, so a change made to the normal pen alone
    // would not show until the curve is deselected.
    curve->setPen(pen);
    if (curve->selectionDecorator())
        curve->selectionDecorator()->setPen(pen);
}
} // namespace

// --- Pen width ---

void VorlixWorkbench::setWidth(QCPGraph* curve, int width)
{
    if (!curve)
        return;
    // The width is taken as given, without the added pixel of setCurvePenWidth, and the selection
    // pen stays as it is.
    QPen pen = curve->pen();
    pen.setWidth(width);
    curve->setPen(pen);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// The menu's "Width=0" to "Width=3" and a curve file's width tag w draw w + 1 pixels.
void VorlixWorkbench::setCurvePenWidth(QCPGraph* curve, int w)
{
    if (!curve)
        return;
    // Working on a copy of the pen keeps colour and line style; w = 2 gives a width of 3.
    QPen pen = curve->pen();
    pen.setWidth(w + 1);
    setBothPens(curve, pen);
    replot();
}

void VorlixWorkbench::setPenWidth(int w)
{
    // The selection only has to be non-empty; the width goes to the legend-clicked curve alone,
    // even when others are selected.
    QCPGraph* curve = findGraph(legendClickedGraph);
    if (!curve || selectedCurves().isEmpty())
        return;
    // A new solid pen: a dashed or dotted line becomes solid.
    setBothPens(curve, QPen(curve->pen().color(), 1 + w));
    getCurveInfo(curve);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setPenWidth0()
{
    setPenWidth(0);
}

void VorlixWorkbench::setPenWidth1()
{
    setPenWidth(1);
}

void VorlixWorkbench::setPenWidth2()
{
    setPenWidth(2);
}

void VorlixWorkbench::setPenWidth3()
{
    setPenWidth(3);
}

void VorlixWorkbench::setSelectedPenWidth(int w)
{
    // The empty check must come before last() below, which needs at least one element.
    const QList<QCPGraph*> selected = selectedCurves();
    if (selected.isEmpty())
        return;
    for (QCPGraph* curve : selected)
        setCurvePenWidth(curve, w);
    getCurveInfo(selected.last());
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setSelectedPenWidth0()
{
    setSelectedPenWidth(0);
}

void VorlixWorkbench::setSelectedPenWidth1()
{
    setSelectedPenWidth(1);
}

void VorlixWorkbench::setSelectedPenWidth2()
{
    setSelectedPenWidth(2);
}

void VorlixWorkbench::setSelectedPenWidth3()
{
    setSelectedPenWidth(3);
}

// --- Per-curve marker operations ---

void VorlixWorkbench::setBareOperation(QCPGraph* curve)
{
    // The record is left untouched, which is what lets setScatterShapeOperation bring the old
    // marker back.
    if (curve)
        setMarker(curve, 0, defaultMarkerSize);
}

void VorlixWorkbench::setCurve_scatterStyle(QCPGraph* curve, int scatterShapeID)
{
    if (!curve)
        return;
    // The marker is drawn at size 6 and only the shape is recorded; a size already in the record
    // stays there for later operations.
    setMarker(curve, scatterShapeID, defaultMarkerSize);
    curveAttributes()->edit(curve).markerShape = scatterShapeID;
}

void VorlixWorkbench::setScatterShapeOperation(QCPGraph* graph)
{
    // Redraws the marker from the record alone, with size 6 if no size was recorded.
    if (graph)
        setMarker(graph, curveAttributes()->markerShape(graph),
                  curveAttributes()->markerSize(graph, defaultMarkerSize));
}

void VorlixWorkbench::setMarkerSizeOperation(QCPGraph* curve)
{
    if (!curve)
        return;
    bool ok = false;
    // The dialog starts at the recorded size, or 6, and accepts 1 to 18 in steps of 1. Cancelling
    // leaves ok false, and neither record nor marker changes.
    const int size = prompter()->getInt(
        nullptr, QStringLiteral("Set Marker Size"), QStringLiteral("Select Size:"),
        curveAttributes()->markerSize(curve, defaultMarkerSize), 1, 18, 1, &ok);
    if (!ok)
        return;
    curveAttributes()->edit(curve).markerSize = size;
    // The shape comes from the record, not from what is drawn, so a curve whose recorded marker
    // was hidden shows it again after a change of size.
    setMarker(curve, curveAttributes()->markerShape(curve), size);
}

void VorlixWorkbench::setMarkerShapeOperation(QCPGraph* curve)
{
    if (!curve)
        return;
    const QStringList& names = markerShapeNames();
    int current = 0;
    const CurveAttributes recorded = curveAttributes()->of(curve);
    // The recorded shape is preselected only if a size is recorded too; otherwise the list starts
    // at "Cross". Shape 8 gives index 6, "Star". The bounds keep shapes 0 and 1 at index 0 and
    // anything above 15 at the last name.
    if (recorded.markerShape && recorded.markerSize)
        current = qBound(0, *recorded.markerShape - 2, names.size() - 1);
    bool ok = false;
    const QString answer =
        prompter()->getItem(nullptr, QStringLiteral("Set Marker Shape"),
                            QStringLiteral("Select Shape:"), names, current, false, &ok);
    // The dialog answers with text, so it is searched in the list; text that is not a name gives
    // -1 and is dropped like a cancel.
    const int index = names.indexOf(answer);
    if (!ok || index < 0)
        return;
    // Reverses the offset used for the preselection: "Disc" at index 3 is stored as shape 5.
    const int shape = index + 2;
    curveAttributes()->edit(curve).markerShape = shape;
    setMarker(curve, shape, curveAttributes()->markerSize(curve, defaultMarkerSize));
}

// --- The legend-clicked curve and the selected curves ---

void VorlixWorkbench::runOnLegendClickedCurve(const QString& action,
                                              const std::function<void(QCPGraph*)>& operation,
                                              int run)
{
    QCPGraph* curve = findGraph(legendClickedGraph);
    // run is a set of bit flags. An unknown curve, or a reference line when those are to be
    // skipped, returns before any note is pushed.
    if (!curve || ((run & SkipReferenceLine) && isReferenceLine(curve->name())))
        return;
    // The note must go on the stack before the operation alters the curve. It stays there even if
    // the operation opens a dialog that is cancelled.
    z_stackPush(legendClickedNote(action));
    operation(curve);
    if (run & RenewCurveInfo)
        getCurveInfo(curve);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

// The selected-curve variants push their note even when nothing is selected.
void VorlixWorkbench::runOnSelectedCurves(const QString& action,
                                          void (VorlixWorkbench::*operation)(QCPGraph*))
{
    z_stackPush(selectedCurvesNote(action));
    // The operation runs once per curve, so one that asks the user opens a dialog for each
    // selected curve in turn.
    for (QCPGraph* curve : selectedCurves())
        (this->*operation)(curve);
    ui->customPlot->replot(QCustomPlot::rpQueuedReplot);
}

void VorlixWorkbench::setLegendClickedCurveBare()
{
    runOnLegendClickedCurve(QStringLiteral("Hide Marker"),
                            [this](QCPGraph* curve) { setBareOperation(curve); });
}

void VorlixWorkbench::setLegendClickedCurveScatterShape()
{
    runOnLegendClickedCurve(QStringLiteral("Show Marker"),
                            [this](QCPGraph* curve) { setScatterShapeOperation(curve); });
}

void VorlixWorkbench::setCurveScatterShape()
{
    runOnSelectedCurves(QStringLiteral("Show Marker"), &VorlixWorkbench::setScatterShapeOperation);
}

void VorlixWorkbench::setLegendClickedCurveMarkerSize()
{
    runOnLegendClickedCurve(QStringLiteral("Set Marker Size"),
                            [this](QCPGraph* curve) { setMarkerSizeOperation(curve); });
}

void VorlixWorkbench::setCurveMarkerSize()
{
    runOnSelectedCurves(QStringLiteral("Set Marker Size"),
                        &VorlixWorkbench::setMarkerSizeOperation);
}

void VorlixWorkbench::setLegendClickedCurveMarkerShape()
{
    runOnLegendClickedCurve(QStringLiteral("Set Marker Shape"),
                            [this](QCPGraph* curve) { setMarkerShapeOperation(curve); });
}

void VorlixWorkbench::setCurveMarkerShape()
{
    runOnSelectedCurves(QStringLiteral("Set Marker Shape"),
                        &VorlixWorkbench::setMarkerShapeOperation);
}

void VorlixWorkbench::setCurveBare(QList<QCPGraph*> graphList)
{
    z_stackPush(selectedCurvesNote(QStringLiteral("Hide Marker")));
    // An empty list stands for the current selection, which is how the overload without arguments
    // works.
    if (graphList.isEmpty())
        graphList = selectedCurves();
    for (QCPGraph* curve : graphList)
        setBareOperation(curve);
    replot();
}

void VorlixWorkbench::setCurveBare()
{
    setCurveBare(QList<QCPGraph*>());
}

// The first press after start shows the recorded markers.
void VorlixWorkbench::toggleMarker()
{
    // One flag serves all curves, so a selection with mixed markers ends up uniformly shown or
    // bare. Neither branch writes to the record, so toggling loses no shape or size.
    isMarkerShown = !isMarkerShown;
    for (QCPGraph* curve : selectedCurves()) {
        if (isMarkerShown)
            setScatterShapeOperation(curve);
        else
            setBareOperation(curve);
    }
    replot();
}

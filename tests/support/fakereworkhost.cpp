/*
 * Runs curve reworking on a bare chart, with real services for curves, arrows, splitting and
 * alignment behind it and a text log of what was asked. A request made to FakeReworkHost itself is
 * first appended to calls; verbs of the main window then stop or make a small change to the curve,
 * while curve operations go on to the ReworkEditHost implementation. Small host classes tie the
 * services to the same chart. The alignment procedures reach the curve operations through
 * BareAlignmentHost without passing the log, so their moves show in the curves' data but not in
 * calls, whereas their snapshots do appear there.
 */
#include "support/fakereworkhost.h"

#include <algorithm>

#include "arrows/arrowstore.h"
#include "arrows/arrowstorehost.h"
#include "arrows/chartarrows.h"
#include "arrows/chartarrowshost.h"
#include "chart/curveoperations.h"
#include "chart/curveoperationshost.h"
#include "features/alignmenthost.h"
#include "features/alignmentprocedures.h"
#include "features/alignmentstate.h"
#include "labels/labelmanager.h"
#include "platform/workbenchsignals.h"
#include "rework/splitmerge.h"
#include "support/barechart.h"
#include "support/baresplitmergehost.h"
#include "support/scriptedprompter.h"

namespace {

// The arrows on the fake's chart: redraws replot, and nothing is under the mouse.
class BareChartArrowsHost : public ChartArrowsHost
{
public:
    explicit BareChartArrowsHost(QCustomPlot* plot) : m_plot(plot) {}
    // A queued replot is done in the next pass of the event loop, and several requests before that
    // become one. Curve data can be checked at once; painted output needs the loop to run.
    void redraw() override { m_plot->replot(QCustomPlot::rpQueuedReplot); }
    QPen arrowPen() override { return QPen(Qt::black); }
    QPen selectedArrowPen() override { return QPen(Qt::blue, 2); }
    QCPItemTracer* pointMarker() override { return nullptr; }
    QCPItemCurve* previewArrow() override { return nullptr; }
    QPointF mousePosition() override { return {}; }
    bool isArrowReworkOpen() override { return false; }
    void showHoverPoint(double, double, const QCPGraph*) override {}
    QList<double> peakKeys(QCPGraph*, double, double, int, const QString&) override { return {}; }
    void showOnly(const QList<QCPGraph*>&) override {}
    void warn(const QString&) override {}
    void showMqwPairNote() override {}

private:
    QCustomPlot* m_plot;
};

// The curve operations on the fake's chart: redraws replot, the selection
// is cleared on the chart alone, a copy is a plain new curve of the store.
class BareChartOperationsHost : public CurveOperationsHost
{
public:
    BareChartOperationsHost(QCustomPlot* plot, CurveStore& curves) : m_plot(plot), m_curves(curves)
    {
    }
    void redraw() override { m_plot->replot(QCustomPlot::rpQueuedReplot); }
    void unselectAll() override { m_plot->deselectAll(); }
    QCPGraph* copyOf(QCPGraph* source, const QColor& color, const QString& newName) override
    {
        // Checked before addGraph(), so that a missing source leaves no empty curve behind in the
        // store.
        if (!source)
            return nullptr;
        // QCPGraph::data() is a shared pointer to the container, so the contents are assigned
        // below and not the pointer. With a shared container, a later shift of the copy would move
        // the source too.
        QCPGraph* copy = m_curves.addGraph();
        // Without a new name the copy takes that of its source, and two curves then answer to the
        // same name.
        copy->setName(newName.isEmpty() ? source->name() : newName);
        *copy->data() = *source->data();
        // A fresh solid pen: width and line style of the source are not carried over.
        copy->setPen(QPen(color));
        return copy;
    }
    void drawWithoutMarkers(QCPGraph* curve, int) override
    {
        curve->setScatterStyle(QCPScatterStyle::ssNone);
    }

private:
    QCustomPlot* m_plot;
    CurveStore& m_curves;
};

} // namespace

// The alignment procedures on the fake's chart: the moves of a curve or its
// group are the fake's curve operations, the snapshots its recorded ones;
// split, merge and the helper's steps are none of the fake's and do nothing.
class FakeReworkHost::BareAlignmentHost : public AlignmentHost
{
public:
    // Merely stores the reference, because the fake is still under construction when it creates
    // this object.
    explicit BareAlignmentHost(FakeReworkHost& fake) : m_fake(fake) {}

    CurveStore& curveRegistry() override { return m_fake.curves(); }
    const CurveAttributeStore& curveRecords() override { return *m_fake.m_chart->attributes; }
    QCustomPlot& plot() override { return *m_fake.plot(); }
    Prompter& prompts() override { return m_fake.prompts(); }
    QWidget* dialogParent() override { return nullptr; }
    WorkbenchSignals& notices() override { return m_fake.notices(); }

    // The plain mean of the values whose keys lie between the bounds, both bounds included. With
    // keys 10, 20, 30 and values 1, 3, 8, the bounds 10 and 20 give (1 + 3) / 2 = 2. The spacing
    // of the points carries no weight.
    double averageBetween(QCPGraph* curve, double left, double right) override
    {
        double sum = 0;
        int n = 0;
        for (const QCPGraphData& p : *curve->data())
            if (p.key >= left && p.key <= right) {
                sum += p.value;
                ++n;
            }
        // No point between the bounds gives 0 instead of a division by zero; the caller cannot
        // tell this from a true mean of 0.
        return n ? sum / n : 0;
    }
    void shiftKeys(QCPGraph* curve, double delta) override { ops().shiftKeys(curve, delta); }
    void shiftValues(QCPGraph* curve, double delta, double left, double right) override
    {
        ops().shiftValues(curve, delta, left, right);
    }
    void shiftValues(QCPGraph* curve, double delta, QList<double>* lefts,
                     QList<double>* rights) override
    {
        ops().shiftValues(curve, delta, lefts, rights);
    }
    void scaleKeys(QCPGraph* curve, double power, double magnify, double line) override
    {
        ops().scaleKeys(curve, power, magnify, line);
    }
    void shiftGroupKeys(QCPGraph* curve, double delta) override
    {
        // The orientation picks the column: Qt::Horizontal moves the keys, Qt::Vertical the
        // values.
        ops().shiftGroup(curve, Qt::Horizontal, delta);
    }
    void shiftGroupValues(QCPGraph* curve, double delta) override
    {
        ops().shiftGroup(curve, Qt::Vertical, delta);
    }
    void scaleGroupKeys(QCPGraph* curve, double power, double magnify, double line) override
    {
        // Members are scaled one after another with the same power, magnification and line. A
        // curve without a group is scaled only if groupOfInPlotOrder() lists the curve itself.
        for (QCPGraph* member : m_fake.curves().groupOfInPlotOrder(curve))
            ops().scaleKeys(member, power, magnify, line);
    }
    void classifyCurves() override {}
    void makeOneGroup(QCPGraph* first, QCPGraph* second) override
    {
        m_fake.curves().setGrouped({first, second}, true);
    }
    void switchSplitLineOff() override {}
    // Goes to the plot and not to the fake's redraw(), so redraws asked by the alignment
    // procedures leave no "redraw" entry in calls.
    void redraw() override { m_fake.plot()->replot(QCustomPlot::rpQueuedReplot); }
    void refresh() override { m_fake.plot()->replot(QCustomPlot::rpQueuedReplot); }
    void splitGroupAt(QCPGraph*, QCPGraphData) override {}
    void splitCurveAt(QCPGraph*, QCPGraphData) override {}
    void splitSilicon(QCPGraph*, double) override {}
    // Asks the service directly; the "cutIndex" entries in calls come only from the fake's own
    // cutIndex().
    int cutPointIndex(QString curveName, double pos) override
    {
        return ops().cutIndex(curveName, pos);
    }
    // Reports completion although the pieces stay as they are; the same holds for the two other
    // "done" answers below.
    QString mergePieces(QCPGraph*) override { return QStringLiteral("done"); }
    void setDiscardOverlapped(bool) override {}
    QString replaceAndMerge(QCPGraph*, QCPGraph*) override { return QStringLiteral("done"); }
    QString alignAtomicUnitsByPanel(QString, QString) override { return QStringLiteral("done"); }
    // Appears in calls as "noteBeforeEdit" followed by the note, and uses up no stamp.
    void pushSnapshot(QString note) override { m_fake.noteBeforeEdit(note); }
    // Takes the stamp first and pauses the undo service after it. Each call needs its
    // endCompoundEdit(), or the service stays paused for the edits that follow.
    int beginCompoundEdit(QString info) override
    {
        const int stamp = m_fake.snapshotStamp(info);
        m_fake.undo().pause();
        return stamp;
    }
    void endCompoundEdit() override { m_fake.undo().resume(); }
    std::optional<QString> previousStepSourceCurveId(int, int) override { return std::nullopt; }
    AnchorsHistoryFile::AxisRanges axisRangeTexts() override { return {}; }

private:
    CurveOperations& ops() { return m_fake.operations(); }

    FakeReworkHost& m_fake;
};

namespace {

// The dash for a null curve lets the verbs below write their entry before they check the pointer.
QString nameOf(const QCPGraph* curve)
{
    return curve ? curve->name() : QStringLiteral("-");
}

} // namespace

// Members are initialised in the order of their declarations, not of this list, and many
// initialisers read earlier members. The declarations must keep the chart ahead of all that is
// built on it, the notices and the arrow store ahead of the chart arrows, the operations ahead of
// split and merge, and the alignment host and state ahead of the procedures. Destruction runs the
// other way round, so the services go before the chart they point to. The arrow store gets an
// empty host pointer.
FakeReworkHost::FakeReworkHost()
    : m_chart(std::make_unique<BareChart>()), m_prompter(std::make_unique<ScriptedPrompter>()),
      m_notices(std::make_unique<WorkbenchSignals>()),
      m_labels(std::make_unique<LabelManager>(m_chart->plot.get())),
      m_arrows(std::make_unique<ArrowStore>(m_chart->plot.get(), *m_chart->curves,
                                            std::unique_ptr<ArrowStoreHost>())),
      m_chartArrows(std::make_unique<ChartArrows>(
          m_chart->plot.get(), *m_arrows, *m_chart->curves, *m_notices,
          std::make_unique<BareChartArrowsHost>(m_chart->plot.get()))),
      m_operations(std::make_unique<CurveOperations>(
          m_chart->plot.get(), *m_chart->curves, *m_chart->attributes, *m_chart->lines,
          std::make_unique<BareChartOperationsHost>(m_chart->plot.get(), *m_chart->curves))),
      m_splitMerge(std::make_unique<SplitMerge>(m_chart->plot.get(), *m_chart->curves,
                                                *m_chart->attributes, *m_operations,
                                                *m_chart->lines, *m_chart->state, *m_chart->undo,
                                                std::make_unique<BareSplitMergeHost>(*m_chart))),
      m_alignmentState(std::make_unique<AlignmentState>()),
      m_alignmentHost(std::make_unique<BareAlignmentHost>(*this)),
      m_alignments(std::make_unique<AlignmentProcedures>(*m_alignmentHost, *m_alignmentState))
{
}

// Defined here because a unique_ptr needs the complete type to delete its object, and
// BareAlignmentHost is complete only in this file.
FakeReworkHost::~FakeReworkHost() = default;

QCPGraph* FakeReworkHost::addCurve(const QString& name, const QVector<double>& keys,
                                   const QVector<double>& values, const QColor& color)
{
    QCPGraph* curve = m_chart->addCurve(name, keys, values);
    // An invalid colour means no wish: the curve keeps the look the bare chart gave it.
    if (color.isValid()) {
        curve->setPen(QPen(color, 1));
        // The colour is held twice, in the pen that draws and in the attribute record. Both are
        // set, so that code reading either one finds the same colour.
        m_chart->attributes->edit(curve).color = color;
    }
    return curve;
}

// Lists what the store holds, in its order, without the check for reference lines that showAll()
// makes.
QStringList FakeReworkHost::curveNames()
{
    QStringList names;
    for (QCPGraph* curve : curves().graphs())
        names << curve->name();
    return names;
}

// The keys come out ascending, as QCustomPlot keeps a graph's data sorted by key. A null curve
// gives an empty list, just as a curve without points does.
QVector<double> FakeReworkHost::keysOf(const QCPGraph* curve)
{
    QVector<double> keys;
    if (curve)
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
            keys.append(it->key);
    return keys;
}

// Picks the prompter's calls of the kind "message"; other kinds of call are not included.
QStringList FakeReworkHost::messages() const
{
    QStringList texts;
    for (const ScriptedPrompter::Call& call : m_prompter->callsOf(QStringLiteral("message")))
        texts << call.text;
    return texts;
}

// --- The services of the bare chart ---

AlignmentProcedures* FakeReworkHost::alignments()
{
    return m_alignments.get();
}

TessalinePlot* FakeReworkHost::plot()
{
    return m_chart->plot.get();
}
CurveStore& FakeReworkHost::curves()
{
    return *m_chart->curves;
}
UndoService& FakeReworkHost::undo()
{
    return *m_chart->undo;
}
Prompter& FakeReworkHost::prompts()
{
    return *m_prompter;
}
ReferenceLineSet& FakeReworkHost::lines()
{
    return *m_chart->lines;
}
LabelManager* FakeReworkHost::labels()
{
    return m_labels.get();
}
ArrowStore& FakeReworkHost::arrowStore()
{
    return *m_arrows;
}
ChartArrows& FakeReworkHost::arrowItems()
{
    return *m_chartArrows;
}
WorkbenchSignals& FakeReworkHost::notices()
{
    return *m_notices;
}

// --- The main window's own verbs: recorded ---

int FakeReworkHost::snapshotStamp(const QString& note)
{
    // Nothing is saved under the stamp. It is a counter that rises by one per call, so a test can
    // match the number with a later "rollBackTo" entry.
    calls.append(QStringLiteral("snapshotStamp ") + note);
    return ++lastSnapshot;
}

void FakeReworkHost::rollBackTo(int stamp)
{
    // The curves keep their edits; what can be checked is that the right stamp came back, as in
    // "rollBackTo 2".
    calls.append(QStringLiteral("rollBackTo %1").arg(stamp));
}
void FakeReworkHost::noteBeforeEdit(const QString& note)
{
    calls.append(QStringLiteral("noteBeforeEdit ") + note);
}
void FakeReworkHost::saveChartTo(const QString& file)
{
    // No file is written here, and reloadChartFrom() reads none, so the path need not exist.
    calls.append(QStringLiteral("saveChartTo ") + file);
}
void FakeReworkHost::reloadChartFrom(const QString& file)
{
    calls.append(QStringLiteral("reloadChartFrom ") + file);
}
void FakeReworkHost::showAll()
{
    calls.append(QStringLiteral("showAll"));
    // Reference lines are passed over and stay shown or hidden as they were.
    for (QCPGraph* curve : curves().graphs())
        if (!lines().isReferenceLine(curve->name()))
            curve->setVisible(true);
}

void FakeReworkHost::showOnly(const QList<QCPGraph*>& shown)
{
    QStringList names;
    for (const QCPGraph* curve : shown)
        names << nameOf(curve);
    calls.append(QStringLiteral("showOnly ") + names.join(QLatin1Char(' ')));
    // An empty list is recorded but hides nothing. Without this return, contains() would be false
    // for each curve and the whole chart would go blank except for the reference lines.
    if (shown.isEmpty())
        return;
    // Works both ways: listed curves are shown and the rest hidden. A reference line keeps its
    // state even when it is in the list.
    for (QCPGraph* curve : curves().graphs())
        if (!lines().isReferenceLine(curve->name()))
            curve->setVisible(shown.contains(curve));
}

void FakeReworkHost::showSeries(const QString& name, bool only)
{
    calls.append(QStringLiteral("showSeries %1 %2").arg(name).arg(only));
}
void FakeReworkHost::setShown(QCPGraph* curve, bool shown)
{
    // A flag is written as 1 or 0: showing a curve named Al gives "setShown Al 1". A null curve
    // gives "setShown - 1" and changes nothing.
    calls.append(QStringLiteral("setShown %1 %2").arg(nameOf(curve)).arg(shown));
    if (curve && !lines().isReferenceLine(curve->name()))
        curve->setVisible(shown);
}
void FakeReworkHost::clearSelection()
{
    calls.append(QStringLiteral("clearSelection"));
}
void FakeReworkHost::markSelected(QCPGraph* curve, bool selected)
{
    // The curve's own selection is not touched, here or in clearSelection(), so it has to be
    // checked through calls.
    calls.append(QStringLiteral("markSelected %1 %2").arg(nameOf(curve)).arg(selected));
}

QCPGraph* FakeReworkHost::selectFirstContaining(const QString& text)
{
    // The answer is null whatever the chart holds, so the calling code sees a search without a
    // match.
    calls.append(QStringLiteral("selectFirstContaining ") + text);
    return nullptr;
}

void FakeReworkHost::showInfo(QCPGraph* curve)
{
    calls.append(QStringLiteral("showInfo ") + nameOf(curve));
}
void FakeReworkHost::redraw()
{
    // Only an entry, without a replot; the hosts of the services above queue real ones.
    calls.append(QStringLiteral("redraw"));
}
void FakeReworkHost::recolour(QCPGraph* curve, const QColor& color)
{
    calls.append(QStringLiteral("recolour ") + nameOf(curve));
    if (curve) {
        // Changes the colour within the present pen, so the width stays. The attribute record is
        // not written, unlike in addCurve().
        QPen pen = curve->pen();
        pen.setColor(color);
        curve->setPen(pen);
    }
}
void FakeReworkHost::setCurveWidth(QCPGraph* curve, int width)
{
    // The width is found in calls alone; the pen keeps its own.
    calls.append(QStringLiteral("setCurveWidth %1 %2").arg(nameOf(curve)).arg(width));
}
void FakeReworkHost::statusMessage(const QString&, int)
{
    // The text is left out, so a test can count the messages and see their place in the log but
    // not their wording.
    calls.append(QStringLiteral("statusMessage"));
}
void FakeReworkHost::setWindowInUse(const QString& name)
{
    calls.append(QStringLiteral("setWindowInUse ") + name);
}
void FakeReworkHost::mergeSplitPieces()
{
    calls.append(QStringLiteral("mergeSplitPieces"));
}

QList<ArrowList> FakeReworkHost::arrowsInHelperOrder(const ArrowList&, const QString&)
{
    calls.append(QStringLiteral("arrowsInHelperOrder"));
    return {};
}

QJsonArray FakeReworkHost::rewindArrowFile(const QJsonArray& arrows, const QString&)
{
    // Hands the array back unchanged, whatever name comes with it.
    calls.append(QStringLiteral("rewindArrowFile"));
    return arrows;
}

// --- The curve operations: recorded, then run on the real service ---

CurveOperations& FakeReworkHost::operations()
{
    // Gives out the service itself: work done through this reference leaves no entry in calls.
    return *m_operations;
}

void FakeReworkHost::shiftValues(QCPGraph* curve, double delta, double fromKey, double toKey)
{
    // The key range is not part of the entry, and the overload with lists writes the same form, so
    // the log does not tell which of the two was called.
    calls.append(QStringLiteral("shiftValues %1 %2").arg(nameOf(curve)).arg(delta));
    // The class name in front is needed: it picks the base implementation, where the bare name
    // would call this override again without end.
    ReworkEditHost::shiftValues(curve, delta, fromKey, toKey);
}
void FakeReworkHost::shiftValues(QCPGraph* curve, double delta, QList<double>* fromKeys,
                                 QList<double>* toKeys)
{
    calls.append(QStringLiteral("shiftValues %1 %2").arg(nameOf(curve)).arg(delta));
    ReworkEditHost::shiftValues(curve, delta, fromKeys, toKeys);
}

void FakeReworkHost::shiftGroup(QCPGraph* curve, Qt::Orientation along, double delta)
{
    const bool keys = along == Qt::Horizontal;
    // Moving the group of Al by 5 along the keys gives "shiftGroup Al x 5". The entry is written
    // before the work starts, so anything the work itself records comes after it.
    calls.append(QStringLiteral("shiftGroup %1 %2 %3")
                     .arg(nameOf(curve), keys ? QStringLiteral("x") : QStringLiteral("y"))
                     .arg(delta));
    ReworkEditHost::shiftGroup(curve, along, delta);
}

void FakeReworkHost::scaleValues(QCPGraph* curve, double power, double factor)
{
    // Power and factor are not recorded; their effect is to be read from the curve's values.
    calls.append(QStringLiteral("scaleValues ") + nameOf(curve));
    ReworkEditHost::scaleValues(curve, power, factor);
}
void FakeReworkHost::magnifyValues(QCPGraph* source, const QString& target, double scale)
{
    calls.append(QStringLiteral("magnifyValues %1 %2").arg(nameOf(source), target));
    ReworkEditHost::magnifyValues(source, target, scale);
}
void FakeReworkHost::magnifyKeys(QCPGraph* curve, double scale, double effectLine, double endLine)
{
    calls.append(QStringLiteral("magnifyKeys ") + nameOf(curve));
    ReworkEditHost::magnifyKeys(curve, scale, effectLine, endLine);
}
void FakeReworkHost::magnifyGroupKeys(QList<QCPGraph*>* sources, double scale, double line)
{
    // Neither names nor numbers are in the entry. The list is passed on as the same pointer and
    // stays the caller's.
    calls.append(QStringLiteral("magnifyGroupKeys"));
    ReworkEditHost::magnifyGroupKeys(sources, scale, line);
}
void FakeReworkHost::magnifyGroupKeysBetween(QList<QCPGraph*>* sources, double scale,
                                             double effectLine, double inbetweenLine,
                                             double endLine, const KeyColumns* copyKeys)
{
    calls.append(QStringLiteral("magnifyGroupKeysBetween"));
    ReworkEditHost::magnifyGroupKeysBetween(sources, scale, effectLine, inbetweenLine, endLine,
                                            copyKeys);
}

QCPGraph* FakeReworkHost::pieceBeside(const QString& name, QCPGraph* splitLine)
{
    // The same text is written for a split line and for a plain position, so the entry names the
    // curve but not the place.
    calls.append(QStringLiteral("pieceBeside ") + name);
    return ReworkEditHost::pieceBeside(name, splitLine);
}

QCPGraph* FakeReworkHost::pieceBeside(const QString& name, double linePos)
{
    calls.append(QStringLiteral("pieceBeside ") + name);
    return ReworkEditHost::pieceBeside(name, linePos);
}

int FakeReworkHost::cutIndex(const QString& name, double pos)
{
    // A question that moves nothing is recorded too, and so counts when a test compares the whole
    // log.
    calls.append(QStringLiteral("cutIndex ") + name);
    return ReworkEditHost::cutIndex(name, pos);
}

SplitMerge& FakeReworkHost::splitMerge()
{
    return *m_splitMerge;
}

QCPGraph* FakeReworkHost::duplicateCurve(const QString& name, const QColor& color,
                                         const QString& newName)
{
    // Holds the name of the source; the new name shows in the curve that is returned.
    calls.append(QStringLiteral("duplicateCurve ") + name);
    return ReworkEditHost::duplicateCurve(name, color, newName);
}

void FakeReworkHost::dressAsHidden(QCPGraph* curve, const QString& name, int scatterStyle)
{
    calls.append(QStringLiteral("dressAsHidden ") + name);
    ReworkEditHost::dressAsHidden(curve, name, scatterStyle);
}

QString FakeReworkHost::alignAtomicUnits(QCPGraph* rework, QCPGraph* reference)
{
    // Answers "done" with both curves left where they are, so a test of the caller sees success
    // without an alignment. alignPeakByMagnify() and levelOxygenBackground() do likewise.
    calls.append(QStringLiteral("alignAtomicUnits %1 %2").arg(nameOf(rework), nameOf(reference)));
    return QStringLiteral("done");
}

QString FakeReworkHost::alignPeakByMagnify(QCPGraph* rework, QCPGraph* reference)
{
    calls.append(QStringLiteral("alignPeakByMagnify %1 %2").arg(nameOf(rework), nameOf(reference)));
    return QStringLiteral("done");
}

QString FakeReworkHost::levelOxygenBackground(QCPGraph* curve, double, double)
{
    calls.append(QStringLiteral("levelOxygenBackground ") + nameOf(curve));
    return QStringLiteral("done");
}

// The one alignment verb of the fake that really moves points: it stretches the rework curve's
// keys about its first key until the last one lies at ratio times the reference's last key. Keys
// 100, 200, 300 against a reference ending at 500 with the ratio "0.8" give the target 400 and the
// factor 300 / 200 = 1.5, hence 100, 250, 400. The values stay.
QString FakeReworkHost::alignMqw(QCPGraph* rework, QCPGraph* reference, const QString& ratioText)
{
    // The entry ends with the state of the undo service at the time of the call, which shows
    // whether the caller paused it first. It is written before the checks, so failing calls are
    // recorded as well.
    calls.append(
        QStringLiteral("alignMqw %1 %2 %3 %4")
            .arg(nameOf(rework), nameOf(reference), ratioText,
                 undo().paused() ? QStringLiteral("paused") : QStringLiteral("recording")));
    bool ok = false;
    const double ratio = ratioText.toDouble(&ok);
    // The ratio must read as a number. The rework curve needs two points, since the stretch
    // divides by the distance from first to last; the reference needs one, for its last key.
    // Otherwise the answer starts with "fail__" and the curve is untouched.
    if (!rework || !reference || !ok || rework->data()->size() < 2 || reference->data()->isEmpty())
        return QStringLiteral("fail__ no MQW block");
    const double first = rework->data()->constBegin()->key;
    // The end iterator stands behind the last point, so one step back is the greatest key. This
    // needs a curve with points, which the check above ensures.
    const double last = (rework->data()->constEnd() - 1)->key;
    const double target = ratio * (reference->data()->constEnd() - 1)->key;
    const double factor = (target - first) / (last - first);
    QVector<double> keys, values;
    for (auto it = rework->data()->constBegin(); it != rework->data()->constEnd(); ++it) {
        keys.append(first + (it->key - first) * factor);
        values.append(it->value);
    }
    // The last argument tells the graph that the keys already ascend, so it does not sort them. A
    // factor above 0 keeps their order, which means a target to the right of the first key.
    rework->setData(keys, values, true);
    return QStringLiteral("done");
}

// --- The axes of the bare chart ---

bool FakeReworkHost::isKeyAxisLog()
{
    return plot()->xAxis->scaleType() == QCPAxis::stLogarithmic;
}
bool FakeReworkHost::isValueAxisLog()
{
    return plot()->yAxis->scaleType() == QCPAxis::stLogarithmic;
}
double FakeReworkHost::keyCentre()
{
    return plot()->xAxis->range().center();
}
double FakeReworkHost::valueCentre()
{
    // The arithmetic middle, on a logarithmic axis too: a range of 1e15 to 1e21 gives about 5e20,
    // close to the upper end, and not 1e18.
    return plot()->yAxis->range().center();
}
void FakeReworkHost::drawAgainstSecondAxis(QCPGraph* curve, bool second)
{
    // The points are unchanged; they are just read against the other axis. The curve must not be
    // null.
    curve->setValueAxis(second ? plot()->yAxis2 : plot()->yAxis);
}

double FakeReworkHost::furthestKey(const QList<QCPGraph*>& shown)
{
    double furthest = 0;
    // Tells "nothing found yet" from a furthest key of 0. Starting from 0 alone, curves ending at
    // -5 and -2 would give 0 instead of -2.
    bool any = false;
    for (const QCPGraph* curve : shown)
        if (curve && !curve->data()->isEmpty()) {
            // Sorted data makes the last point the one with the greatest key, so the others need
            // no look. Null and empty curves were skipped before this, and if no curve is left the
            // result is 0.
            const double last = (curve->data()->constEnd() - 1)->key;
            furthest = any ? std::max(furthest, last) : last;
            any = true;
        }
    return furthest;
}

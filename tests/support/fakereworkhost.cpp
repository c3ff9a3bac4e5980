#include "support/fakereworkhost.h"

#include <algorithm>

#include "arrows/arrowstore.h"
#include "arrows/arrowstorehost.h"
#include "arrows/chartarrows.h"
#include "arrows/chartarrowshost.h"
#include "labels/labelmanager.h"
#include "numerics/curvepoints.h"
#include "platform/workbenchsignals.h"
#include "support/barechart.h"
#include "support/scriptedprompter.h"

namespace {

// The arrows on the fake's chart: redraws replot, and nothing is under the mouse.
class BareChartArrowsHost : public ChartArrowsHost
{
public:
    explicit BareChartArrowsHost(QCustomPlot* plot) : m_plot(plot) {}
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

QString nameOf(const QCPGraph* curve)
{
    return curve ? curve->name() : QStringLiteral("-");
}

} // namespace

FakeReworkHost::FakeReworkHost()
    : m_chart(std::make_unique<BareChart>()), m_prompter(std::make_unique<ScriptedPrompter>()),
      m_notices(std::make_unique<WorkbenchSignals>()),
      m_labels(std::make_unique<LabelManager>(m_chart->plot.get())),
      m_arrows(std::make_unique<ArrowStore>(m_chart->plot.get(), *m_chart->curves,
                                            std::unique_ptr<ArrowStoreHost>())),
      m_chartArrows(std::make_unique<ChartArrows>(
          m_chart->plot.get(), *m_arrows, *m_chart->curves, *m_notices,
          std::make_unique<BareChartArrowsHost>(m_chart->plot.get())))
{
}

FakeReworkHost::~FakeReworkHost() = default;

QCPGraph* FakeReworkHost::addCurve(const QString& name, const QVector<double>& keys,
                                   const QVector<double>& values)
{
    return m_chart->addCurve(name, keys, values);
}

QVector<double> FakeReworkHost::keysOf(const QCPGraph* curve)
{
    QVector<double> keys;
    if (curve)
        for (auto it = curve->data()->constBegin(); it != curve->data()->constEnd(); ++it)
            keys.append(it->key);
    return keys;
}

QStringList FakeReworkHost::messages() const
{
    QStringList texts;
    for (const ScriptedPrompter::Call& call : m_prompter->callsOf(QStringLiteral("message")))
        texts << call.text;
    return texts;
}

// --- The services of the bare chart ---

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
    calls.append(QStringLiteral("snapshotStamp ") + note);
    return ++lastSnapshot;
}

void FakeReworkHost::rollBackTo(int stamp)
{
    calls.append(QStringLiteral("rollBackTo %1").arg(stamp));
}
void FakeReworkHost::noteBeforeEdit(const QString& note)
{
    calls.append(QStringLiteral("noteBeforeEdit ") + note);
}
void FakeReworkHost::saveChartTo(const QString& file)
{
    calls.append(QStringLiteral("saveChartTo ") + file);
}
void FakeReworkHost::reloadChartFrom(const QString& file)
{
    calls.append(QStringLiteral("reloadChartFrom ") + file);
}
void FakeReworkHost::showAll()
{
    calls.append(QStringLiteral("showAll"));
}

void FakeReworkHost::showOnly(const QList<QCPGraph*>& shown)
{
    QStringList names;
    for (const QCPGraph* curve : shown)
        names << nameOf(curve);
    calls.append(QStringLiteral("showOnly ") + names.join(QLatin1Char(' ')));
}

void FakeReworkHost::showSeries(const QString& name, bool only)
{
    calls.append(QStringLiteral("showSeries %1 %2").arg(name).arg(only));
}
void FakeReworkHost::setShown(QCPGraph* curve, bool shown)
{
    calls.append(QStringLiteral("setShown %1 %2").arg(nameOf(curve)).arg(shown));
}
void FakeReworkHost::clearSelection()
{
    calls.append(QStringLiteral("clearSelection"));
}
void FakeReworkHost::markSelected(QCPGraph* curve, bool selected)
{
    calls.append(QStringLiteral("markSelected %1 %2").arg(nameOf(curve)).arg(selected));
}

QCPGraph* FakeReworkHost::selectFirstContaining(const QString& text)
{
    calls.append(QStringLiteral("selectFirstContaining ") + text);
    return nullptr;
}

void FakeReworkHost::showInfo(QCPGraph* curve)
{
    calls.append(QStringLiteral("showInfo ") + nameOf(curve));
}
void FakeReworkHost::redraw()
{
    calls.append(QStringLiteral("redraw"));
}
void FakeReworkHost::recolour(QCPGraph* curve, const QColor&)
{
    calls.append(QStringLiteral("recolour ") + nameOf(curve));
}
void FakeReworkHost::setCurveWidth(QCPGraph* curve, int width)
{
    calls.append(QStringLiteral("setCurveWidth %1 %2").arg(nameOf(curve)).arg(width));
}
void FakeReworkHost::statusMessage(const QString&, int)
{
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
    calls.append(QStringLiteral("rewindArrowFile"));
    return arrows;
}

// --- The main window's curve operations: recorded ---

void FakeReworkHost::shiftValues(QCPGraph* curve, double delta, double, double)
{
    calls.append(QStringLiteral("shiftValues %1 %2").arg(nameOf(curve)).arg(delta));
}
void FakeReworkHost::shiftValues(QCPGraph* curve, double delta, QList<double>*, QList<double>*)
{
    calls.append(QStringLiteral("shiftValues %1 %2").arg(nameOf(curve)).arg(delta));
}

void FakeReworkHost::shiftGroup(QCPGraph* curve, Qt::Orientation along, double delta)
{
    const bool keys = along == Qt::Horizontal;
    calls.append(QStringLiteral("shiftGroup %1 %2 %3")
                     .arg(nameOf(curve), keys ? QStringLiteral("x") : QStringLiteral("y"))
                     .arg(delta));
    if (keys && curve)
        shiftKeysInPlace(curve, delta);
}

void FakeReworkHost::scaleValues(QCPGraph* curve, double, double)
{
    calls.append(QStringLiteral("scaleValues ") + nameOf(curve));
}
void FakeReworkHost::magnifyValues(QCPGraph* source, const QString& target, double)
{
    calls.append(QStringLiteral("magnifyValues %1 %2").arg(nameOf(source), target));
}
void FakeReworkHost::magnifyKeys(QCPGraph* curve, double, double, double)
{
    calls.append(QStringLiteral("magnifyKeys ") + nameOf(curve));
}
void FakeReworkHost::magnifyGroupKeys(QList<QCPGraph*>*, double, double)
{
    calls.append(QStringLiteral("magnifyGroupKeys"));
}
void FakeReworkHost::magnifyGroupKeysBetween(QList<QCPGraph*>*, double, double, double, double,
                                             const KeyColumns*)
{
    calls.append(QStringLiteral("magnifyGroupKeysBetween"));
}

QCPGraph* FakeReworkHost::pieceBeside(const QString& name, QCPGraph*)
{
    calls.append(QStringLiteral("pieceBeside ") + name);
    return nullptr;
}

QCPGraph* FakeReworkHost::pieceBeside(const QString& name, double)
{
    calls.append(QStringLiteral("pieceBeside ") + name);
    return nullptr;
}

int FakeReworkHost::cutIndex(const QString& name, double)
{
    calls.append(QStringLiteral("cutIndex ") + name);
    return 0;
}

void FakeReworkHost::splitAt(const QString& name, double)
{
    calls.append(QStringLiteral("splitAt ") + name);
}
void FakeReworkHost::splitAtPoint(QCPGraph* curve, const QCPGraphData&)
{
    calls.append(QStringLiteral("splitAtPoint ") + nameOf(curve));
}

QString FakeReworkHost::mergeSelected()
{
    calls.append(QStringLiteral("mergeSelected"));
    return QStringLiteral("done");
}

QString FakeReworkHost::mergePiecesOf(QCPGraph* curve)
{
    calls.append(QStringLiteral("mergePiecesOf ") + nameOf(curve));
    return QStringLiteral("done");
}

QString FakeReworkHost::replaceAndMerge(QCPGraph* first, QCPGraph* second)
{
    calls.append(QStringLiteral("replaceAndMerge %1 %2").arg(nameOf(first), nameOf(second)));
    return QStringLiteral("done");
}

QCPGraph* FakeReworkHost::duplicateCurve(const QString& name, const QColor&, const QString&)
{
    calls.append(QStringLiteral("duplicateCurve ") + name);
    return nullptr;
}

void FakeReworkHost::dressAsHidden(QCPGraph*, const QString& name, int)
{
    calls.append(QStringLiteral("dressAsHidden ") + name);
}

QString FakeReworkHost::alignAtomicUnits(QCPGraph* rework, QCPGraph* reference)
{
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

QString FakeReworkHost::alignMqw(QCPGraph* rework, QCPGraph* reference, const QString& ratioText)
{
    calls.append(
        QStringLiteral("alignMqw %1 %2 %3 %4")
            .arg(nameOf(rework), nameOf(reference), ratioText,
                 undo().paused() ? QStringLiteral("paused") : QStringLiteral("recording")));
    bool ok = false;
    const double ratio = ratioText.toDouble(&ok);
    if (!rework || !reference || !ok || rework->data()->size() < 2 || reference->data()->isEmpty())
        return QStringLiteral("fail__ no MQW block");
    const double first = rework->data()->constBegin()->key;
    const double last = (rework->data()->constEnd() - 1)->key;
    const double target = ratio * (reference->data()->constEnd() - 1)->key;
    const double factor = (target - first) / (last - first);
    QVector<double> keys, values;
    for (auto it = rework->data()->constBegin(); it != rework->data()->constEnd(); ++it) {
        keys.append(first + (it->key - first) * factor);
        values.append(it->value);
    }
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
    return plot()->yAxis->range().center();
}
void FakeReworkHost::drawAgainstSecondAxis(QCPGraph* curve, bool second)
{
    curve->setValueAxis(second ? plot()->yAxis2 : plot()->yAxis);
}

double FakeReworkHost::furthestKey(const QList<QCPGraph*>& shown)
{
    double furthest = 0;
    bool any = false;
    for (const QCPGraph* curve : shown)
        if (curve && !curve->data()->isEmpty()) {
            const double last = (curve->data()->constEnd() - 1)->key;
            furthest = any ? std::max(furthest, last) : last;
            any = true;
        }
    return furthest;
}

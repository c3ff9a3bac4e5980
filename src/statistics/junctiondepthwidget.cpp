/*
 * Ties a typed concentration to a horizontal line on the chart and to tracers where the junction
 * curve crosses that level. Finishing the input moves or creates the line, and a changed text
 * leads through renewCrossings to new tracers, a selected one and the depth read-out. Line and
 * tracers live in the chart and can vanish there, so they are looked up again before use.
 * Selection has two steps: the select methods only mark a tracer, then updateCurrentJunctionTracer
 * settles which one is current and renewDepthValueText shows it.
 */
#include "statistics/junctiondepthwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

#include "platform/fonts.h"
#include "analysis/analysishost.h"
#include "chart/xaxisunit.h"
#include "statistics/junctiondepthwindow.h"

JunctionDepthWidget::JunctionDepthWidget(JunctionDepthWindow* parentWindow)
    : QWidget(parentWindow), window(parentWindow), host(parentWindow->host())
{
    // The static initializer runs once per process, so the fonts are loaded with the first widget
    // and before the QFont below is made.
    static const bool fontsLoaded = (loadCustomFonts(), true);
    Q_UNUSED(fontsLoaded);
    auto* inputRow = new QHBoxLayout();
    inputRow->setContentsMargins(0, 0, 0, 0);
    concentration_input = new QLineEdit(this);
    concentration_input->setFont(QFont(widgetFontFamily, widgetFontSize));
    concentration_input->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    inputRow->addWidget(new QLabel(QStringLiteral("Concentration:"), this));
    inputRow->addWidget(concentration_input);
    depthValue_label = new QLabel(QStringLiteral("Depth: "), this);
    auto* layout = new QVBoxLayout();
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(inputRow);
    layout->addWidget(depthValue_label);
    setLayout(layout);

    connect(concentration_input, &QLineEdit::editingFinished, this,
            &JunctionDepthWidget::concentrationInput_editingFinished);
    concentration_input->setText(window->isJunctionCurveOnY1() ? QStringLiteral("1e+18")
                                                               : window->getY2CenterText());
    // setText does not emit editingFinished, so it is emitted by hand. The slot connected above
    // then creates the line and the first crossings during construction.
    emit concentration_input->editingFinished();
}

JunctionDepthWidget::~JunctionDepthWidget()
{
    // The window's close has removed them. A row that goes with the main
    // window finds them gone with the chart; any other leaves the chart
    // clean here.
    if (host && (concentrationLine || !getJunctionTracers().isEmpty()))
        removeChartItems();
}

// Takes the line and the tracers off the chart and forgets them, so a second call finds nothing to
// remove. The loop runs over the copy that getJunctionTracers returns, not over the member list.
void JunctionDepthWidget::removeChartItems()
{
    if (QCPGraph* line = getConcentrationLine())
        host->chartItems().removeFixedLine(line);
    concentrationLine = nullptr;
    for (QCPItemTracer* tracer : getJunctionTracers())
        host->chartItems().removeItem(tracer);
    junctionTracerList.clear();
    currentJunctionTracer = nullptr;
}

QCPGraph* JunctionDepthWidget::getConcentrationLine() const
{
    return host->curveSet().find(concentrationLine.data());
}

// The first point stands for the whole line, because the input handler gives all its points the
// same value. Without a line or points the level is 0.
double JunctionDepthWidget::getConcentration() const
{
    QCPGraph* line = getConcentrationLine();
    return (line && !line->data()->isEmpty()) ? line->data()->constBegin()->value : 0.0;
}

QList<QCPItemTracer*> JunctionDepthWidget::getJunctionTracers() const
{
    QList<QCPItemTracer*> tracers;
    for (const QPointer<QCPItemTracer>& tracer : junctionTracerList)
        if (tracer)
            tracers.append(tracer.data());
    return tracers;
}

// --- The level ---

void JunctionDepthWidget::concentrationInput_editingFinished()
{
    // Text that is no number gives 0 and puts the level there.
    const double concentration = concentration_input->text().toDouble();
    if (QCPGraph* line = getConcentrationLine()) {
        for (auto it = line->data()->begin(); it != line->data()->end(); ++it)
            it->value = concentration;
    } else {
        concentrationLine = window->createConcentrationLine(concentration);
    }
    window->replot();
    // editingFinished also comes when the field merely loses focus. With unchanged text the
    // tracers and the user's selection then stay. The texts are compared, not the numbers, so
    // "1e18" after "1e+18" renews the crossings.
    if (concentration_input->text() != lastConcentrationText)
        renewCrossings();
    lastConcentrationText = concentration_input->text();
}

void JunctionDepthWidget::renewConcentrationInput_byConcentrationLine()
{
    // The text keeps five significant digits: 1.23456e18 is shown as 1.2346e+18.
    // lastConcentrationText is left alone, so the next editingFinished sees a changed text and
    // renews the crossings.
    if (!getConcentrationLine())
        return;
    // Written without editingFinished: the crossings follow on release.
    concentration_input->setText(QString::number(getConcentration(), 'e', 4));
}

// --- Crossings and their tracers ---

QList<QCPGraphData> JunctionDepthWidget::getJunctionPoints(QCPGraph* curve, double concentration)
{
    // A point exactly on the level between neighbours on opposite sides is
    // a junction at that point.
    const std::unique_ptr<QList<double>> depths(
        host->curveSet().levelCrossingKeys(curve, concentration, 0, 1e20, true));
    QList<QCPGraphData> points;
    for (double depth : *depths)
        points.append(QCPGraphData(depth, concentration));
    return points;
}

// The order matters: the tracers are moved first, then one is selected, and the read-out is taken
// from that one.
void JunctionDepthWidget::renewCrossings()
{
    const QList<QCPGraphData> points = getJunctionPoints(window->getJunctionCurve(), getConcentration());
    renewJunctionTracers(points);
    if (!getJunctionTracers().isEmpty())
        selectLastJunctionTracer();
    renewDepthValueText();
}

void JunctionDepthWidget::renewJunctionTracers(const QList<QCPGraphData>& points)
{
    // Tracers the chart lost meanwhile are not reused.
    const QList<QCPItemTracer*> kept = getJunctionTracers();
    junctionTracerList.clear();
    for (QCPItemTracer* tracer : kept)
        junctionTracerList.append(tracer);
    QCPGraph* curve = window->getJunctionCurve();
    // Existing tracers are moved before new ones are made. With one tracer and three points the
    // first is moved and two are added; with five tracers and two points the last three are
    // removed below. Moved tracers are deselected, so that renewCrossings can leave just the last
    // one selected.
    for (int i = 0; i < points.size(); ++i) {
        if (i < junctionTracerList.size()) {
            junctionTracerList[i]->setGraphKey(points[i].key);
            junctionTracerList[i]->setSelected(false);
        } else if (QCPItemTracer* tracer = host->chartItems().addMarker(points[i].key, curve)) {
            junctionTracerList.append(tracer);
        }
    }
    while (junctionTracerList.size() > points.size())
        host->chartItems().removeItem(junctionTracerList.takeLast().data());
}

QList<QCPItemTracer*> JunctionDepthWidget::getSelectedJunctionTracers() const
{
    QList<QCPItemTracer*> selected;
    for (QCPItemTracer* tracer : getJunctionTracers())
        if (tracer->selected())
            selected.append(tracer);
    return selected;
}

void JunctionDepthWidget::selectLastJunctionTracer()
{
    const QList<QCPItemTracer*> tracers = getJunctionTracers();
    if (tracers.isEmpty())
        return;
    tracers.last()->setSelected(true);
    currentJunctionTracer = tracers.last();
    // From now on renewDepthValueText may write. Before the first tracer it leaves the label at
    // its bare "Depth: ".
    hadCurrentTracer = true;
}

// Settles the selection after a click or a key. If A is current and B has been selected as well, A
// is deselected and B becomes current. With nothing selected the last tracer is selected again, so
// the read-out keeps a source while there are tracers.
void JunctionDepthWidget::updateCurrentJunctionTracer()
{
    QList<QCPItemTracer*> selected = getSelectedJunctionTracers();
    if (currentJunctionTracer && selected.size() > 1) {
        currentJunctionTracer->setSelected(false);
        selected.removeAll(currentJunctionTracer.data());
    }
    if (selected.isEmpty()) {
        selectLastJunctionTracer();
        return;
    }
    // One tracer stays selected, and it is the one the read-out shows (a
    // chart click may have deselected the current one meanwhile).
    currentJunctionTracer = selected.last();
    hadCurrentTracer = true;
}

void JunctionDepthWidget::renewDepthValueText()
{
    if (!hadCurrentTracer)
        return;
    const QString unit = host->chartItems().depthUnit()->getUnit(QString());
    if (getJunctionTracers().isEmpty()) {
        depthValue_label->setText(QStringLiteral("Depth: 0.00 ") + unit);
        return;
    }
    QCPItemTracer* tracer = currentJunctionTracer.data();
    // The current tracer may be gone while others remain; the old text then stays until another
    // one becomes current.
    if (!tracer)
        return;
    // setGraphKey only stores the key. Without this call the position could still be that of the
    // last replot, and the text would show the old depth.
    tracer->updatePosition();
    depthValue_label->setText(QStringLiteral("Depth: ") + QString::number(tracer->position->key(), 'f', 2) +
                              QLatin1Char(' ') + unit + QStringLiteral(", Value: ") +
                              QString::number(tracer->position->value(), 'e', 2));
}

// Selects the tracer closest to x; with tracers at 50 and 120, x = 100 takes the one at 120. At
// equal distances the earlier one wins. The former tracer stays selected until
// updateCurrentJunctionTracer drops it.
void JunctionDepthWidget::selectNearestJunctionTracer(double x)
{
    QCPItemTracer* nearest = nullptr;
    double distance = 0;
    for (QCPItemTracer* tracer : getJunctionTracers()) {
        const double d = std::abs(tracer->graphKey() - x);
        if (!nearest || d < distance) {
            nearest = tracer;
            distance = d;
        }
    }
    if (nearest)
        nearest->setSelected(true);
}

void JunctionDepthWidget::selectNeighbourJunctionTracer(int direction)
{
    const QList<QCPItemTracer*> tracers = getJunctionTracers();
    int index = -1;
    for (int i = 0; i < tracers.size() && index < 0; ++i)
        if (tracers[i]->selected())
            index = i;
    if (index < 0)
        return;
    // 0 steps back, 1 steps forward, and other values stay on the first selected tracer. There is
    // no wrapping: from the last of three, a step forward gives 3, which is out of range and
    // changes nothing.
    const int target = direction == 0 ? index - 1 : direction == 1 ? index + 1 : index;
    if (target >= 0 && target < tracers.size())
        tracers[target]->setSelected(true);
}

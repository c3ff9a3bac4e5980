/*
 * Shows one curve's shift inputs and moves its two chart tracers. A change in either spin box
 * leaves as one common signal; the resulting keys come back separately through setRpPosition,
 * which places the tracers and refreshes the read-out. Curve and tracers can vanish with the chart
 * while the row still stands, so they are held by guarded pointers and checked before use.
 */
#include "statistics/rpwidget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "plot/chartwidget.h"
#include "platform/debugchannel.h"

// A null graph is accepted: the row then has an empty name and setRpPosition does nothing.
RpWidget::RpWidget(QCPGraph* graph, QCPItemTracer* leftTracer, QCPItemTracer* rightTracer, QWidget* parent)
    : QWidget(parent), m_graph(graph), m_curveName(graph ? graph->name() : QString()), m_leftTracer(leftTracer),
      m_rightTracer(rightTracer)
{
    lShiftSpinBox = new QSpinBox(this);
    rShiftSpinBox = new QSpinBox(this);
    for (QSpinBox* box : {lShiftSpinBox, rShiftSpinBox}) {
        box->setRange(-100, 100);
        box->setValue(0);
    }
    m_readOut = new QLabel(QStringLiteral("(rpL: , rpR:)"), this);
    auto* name = new QLabel(m_curveName, this);
    // Curve names come from files.
    name->setTextFormat(Qt::PlainText);
    m_readOut->setTextFormat(Qt::PlainText);
    // Room for the widest read-out from the start: the row does not widen
    // the window once the Rp points are found.
    m_readOut->setMinimumWidth(m_readOut->fontMetrics().horizontalAdvance(
        QStringLiteral("(rpL: -8.88e+88, rpR: -8.88e+88)")));
    // A row shown or hidden with its curve's box keeps its room, so the
    // boxes below it stay where they are.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(name);
    layout->addWidget(lShiftSpinBox);
    layout->addWidget(new QLabel(QStringLiteral("LShift"), this));
    layout->addWidget(rShiftSpinBox);
    layout->addWidget(new QLabel(QStringLiteral("RShift"), this));
    layout->addWidget(m_readOut);
    layout->addStretch();

    // Connected after the boxes have their range and start value, so building the row announces no
    // change.
    connect(lShiftSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &RpWidget::lShiftSpinBoxValueChanged);
    connect(rShiftSpinBox, qOverload<int>(&QSpinBox::valueChanged), this,
            &RpWidget::rShiftSpinBoxValueChanged);
}

RpWidget::~RpWidget()
{
    // Only the chart is touched: the row may go while its window is torn down.
    for (QCPItemTracer* tracer : {m_leftTracer.data(), m_rightTracer.data()})
        if (tracer && tracer->parentPlot())
            tracer->parentPlot()->removeItem(tracer);
}

int RpWidget::getLShift() const
{
    return lShiftSpinBox->value();
}

int RpWidget::getRShift() const
{
    return rShiftSpinBox->value();
}

void RpWidget::lShiftSpinBoxValueChanged(int value)
{
    // The signal does not say which side changed; a receiver reads both shifts through getLShift
    // and getRShift.
    qCDebug(lcTrace) << "RpWidget::lShiftSpinBoxValueChanged(int value): " << value;
    emit spinBoxValueChanged(value);
}

void RpWidget::rShiftSpinBoxValueChanged(int value)
{
    qCDebug(lcTrace) << "RpWidget::rShiftSpinBoxValueChanged(int value) {: " << value;
    emit spinBoxValueChanged(value);
}

void RpWidget::setTracersVisible(bool visible)
{
    // A tracer that has been deleted already is passed over.
    for (QCPItemTracer* tracer : {m_leftTracer.data(), m_rightTracer.data()})
        if (tracer)
            tracer->setVisible(visible);
}

void RpWidget::setRpPosition(double rpL, double rpR)
{
    QCPGraph* graph = m_graph.data();
    // The curve may be deleted, or off its chart while the object still exists; tracers and
    // read-out then stay as they were.
    if (!graph || !m_leftTracer || !m_rightTracer || !graph->parentPlot() ||
        !graph->parentPlot()->hasPlottable(graph))
        return;
    QString values[2];
    const double keys[2] = {rpL, rpR};
    QCPItemTracer* tracers[2] = {m_leftTracer.data(), m_rightTracer.data()};
    for (int i = 0; i < 2; ++i) {
        tracers[i]->setGraph(graph);
        tracers[i]->setGraphKey(keys[i]);
        // The tracer works out its position only when asked or drawn; without this call the value
        // read next would still belong to the previous key.
        tracers[i]->updatePosition();
        // Two decimals in exponent form: 1234 reads "1.23e+03".
        values[i] = QString::number(tracers[i]->position->value(), 'e', 2);
    }
    m_readOut->setText(QStringLiteral("(rpL: ") + values[0] + QStringLiteral(", rpR: ") + values[1] +
                       QLatin1Char(')'));
}

QString RpWidget::getReadOut() const
{
    return m_readOut->text();
}

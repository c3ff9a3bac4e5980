/*
 * Aligns two named curves at one ratio that a text box and a slider both set. Each control copies
 * its value to the other with that one's signals blocked, then calls align(), which finds the
 * curves by name, runs the host's align, renews the read-out and redraws. The read-out compares
 * the present key span with the one measured in the constructor, so that measurement has to come
 * before the first align.
 */
#include "rework/mqwaligncontroller.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <cmath>

#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "platform/prompter.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"

namespace mqwpanel {
// A null or empty curve gives 0, which renewMagnifyValue() refuses as a base length, so nothing is
// divided by it.
double keySpan(const QCPGraph* curve)
{
    if (!curve || curve->data()->isEmpty())
        return 0.0;
    return lastKey(curve) - firstKey(curve);
}
} // namespace mqwpanel

MQWAlignController::MQWAlignController(ReworkHost* reworkHost, QString reworkName,
                                       QString referenceName)
    : ReworkController(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName))
{
    controllerName = QStringLiteral("MQW Auto Align");
    if (!host)
        return;
    m_reworkCurve = host->curves().find(reworkCurveName);
    if (!m_reworkCurve) {
        host->prompts().warn(QStringLiteral("cannot find reworkCurve"), QStringLiteral("Warning"));
        return;
    }
    m_initialLength = mqwpanel::keySpan(m_reworkCurve);
    createUI();
}

void MQWAlignController::createUI()
{
    if (m_nameLabel)
        return;
    m_nameLabel = new QLabel(QStringLiteral("MQW Auto Align"), this);
    m_ratioInput = new QLineEdit(QStringLiteral("0.66667"), this);
    m_ratioInput->setFixedWidth(50);
    m_ratioSlider = new QSlider(Qt::Horizontal, this);
    m_ratioSlider->setRange(sliderMinimum, sliderMaximum);
    // Set before the connections below, so building the panel does not start an align.
    m_ratioSlider->setValue(667);
    m_magnifyValueLabel = new QLabel(QStringLiteral("magnifyValue"), this);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_nameLabel);
    layout->addWidget(m_ratioInput);
    layout->addWidget(m_ratioSlider);
    layout->addWidget(m_magnifyValueLabel);

    connect(m_ratioSlider, &QSlider::valueChanged, this, &MQWAlignController::ratioSliderChanged);
    connect(m_ratioInput, &QLineEdit::editingFinished, this,
            &MQWAlignController::ratioInputEditingFinished);
}

void MQWAlignController::ratioSliderChanged(int value)
{
    const QString ratio = QString::number(value / sliderDivisor, 'g', 6);
    {
        const QSignalBlocker quiet(m_ratioInput);
        m_ratioInput->setText(ratio);
    }
    align(ratio);
}

void MQWAlignController::ratioInputEditingFinished()
{
    const QString ratio = m_ratioInput->text();
    bool ok = false;
    const double value = ratio.toDouble(&ok);
    if (ok && std::isfinite(value)) {
        // Unblocked, the slider's move would call ratioSliderChanged(), which would replace the
        // typed text and align a second time. A typed 0.66667 gives 666.67 and puts the slider at
        // 667. A typed 0.5 stops it at 600, yet the align below still gets 0.5.
        const QSignalBlocker quiet(m_ratioSlider);
        // The slider keeps the position within its range.
        m_ratioSlider->setValue(static_cast<int>(std::lround(std::max(
            double(sliderMinimum), std::min(double(sliderMaximum), value * sliderDivisor)))));
    }
    align(ratio);
}

QString MQWAlignController::align(const QString& ratio)
{
    if (!host)
        return QString();
    QCPGraph* rework = host->curves().find(reworkCurveName);
    QCPGraph* reference = host->curves().find(referenceCurveName);
    QString result;
    {
        // A drag of the slider is one edit of the user's, not one per tick.
        const UndoService::PauseScope pause(host->undo());
        result = host->edits().alignMqw(rework, reference, ratio);
    }
    // Another answer than "done" goes to the status line, but the read-out, the redraw and the
    // signal follow either way.
    if (result != QLatin1String("done"))
        host->statusMessage(result);
    m_reworkCurve = rework;
    renewMagnifyValue();
    host->redraw();
    emit aligned(result);
    return result;
}

void MQWAlignController::renewMagnifyValue()
{
    const double length = mqwpanel::keySpan(m_reworkCurve);
    // The negated test also refuses a NaN length. A panel whose constructor stopped before
    // createUI() still has length 0, so its null label is not touched.
    if (!(m_initialLength > 0.0) || !m_reworkCurve)
        return;
    // A span of 100 that is now 95 reads 0.95.
    m_magnifyValueLabel->setText(QString::number(length / m_initialLength, 'g', 3));
}

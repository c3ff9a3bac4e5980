/*
 * One engineer row turns its two curve names, thickness and bounds into the input of the depth
 * calculation and writes the answer into result curves. The calculation runs to its end before the
 * first curve is refilled, and missing curves or a refusal end the row with a warning. The
 * boundary line object shares the LB and RB fields with the row: typing moves the lines, dragging
 * writes the fields. Which row shows its lines is decided by the block, since that concerns the
 * neighbouring rows too.
 */
#include "calibration/vcselaldepthcalibrationengineerinputwidget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "analysis/analysishost.h"
#include "analysis/settingsrowbutton.h"
#include "analysis/settingsrowcaption.h"
#include "analysis/settingswindowsupport.h"
#include "calibration/calibrationwindowsupport.h"
#include "calibration/missingcurvesmessage.h"
#include "calibration/vcselaldepthcalculation.h"
#include "calibration/vcselaldepthcalibrationinputwidget.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "quantification/slineedit.h"

VcselAlDepthCalibrationEngineerInputWidget::VcselAlDepthCalibrationEngineerInputWidget(
    VcselAlDepthCalibrationInputWidget* block, AnalysisHost* host)
    : SettingsRow(block), m_host(host), m_lines(host)
{
    deleteButton = new SettingsRowButton<QPushButton>(QStringLiteral("-"), this);
    deleteButton->setMaximumWidth(20);
    elementComboBox = createCurvesComboBox(this);
    percentCurveComboBox = createCurvesComboBox(this);
    depthLineEdit = new QLineEdit(this);
    depthLineEdit->setMinimumWidth(85);
    depthLineEdit->setAlignment(Qt::AlignCenter);
    leftBoundaryLineEdit = new SLineEdit(this);
    rightBoundaryLineEdit = new SLineEdit(this);
    for (SLineEdit* edit : {leftBoundaryLineEdit, rightBoundaryLineEdit}) {
        edit->setMinimumWidth(50);
        edit->setAlignment(Qt::AlignCenter);
    }
    // The line object works on these two fields, so they have to be created first.
    m_lines.setEdits(leftBoundaryLineEdit, rightBoundaryLineEdit);
    bindText(QLatin1String("element"), elementComboBox);
    bindText(QLatin1String("percentCurve"), percentCurveComboBox);
    bindText(QLatin1String("depth"), depthLineEdit);
    bindText(QLatin1String("leftBoundary"), leftBoundaryLineEdit);
    bindText(QLatin1String("rightBoundary"), rightBoundaryLineEdit);

    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    const auto label = [this, layout](const QString& text) {
        layout->addWidget(new SettingsRowCaption(text, this));
    };
    layout->addWidget(deleteButton);
    label(QStringLiteral("Elmt:"));
    layout->addWidget(elementComboBox);
    label(QStringLiteral("%Curve:"));
    layout->addWidget(percentCurveComboBox);
    label(QStringLiteral("Depth:"));
    layout->addWidget(depthLineEdit);
    label(QStringLiteral("LB:"));
    layout->addWidget(leftBoundaryLineEdit);
    label(QStringLiteral("RB:"));
    layout->addWidget(rightBoundaryLineEdit);

    connect(deleteButton, &QPushButton::clicked, this,
            &VcselAlDepthCalibrationEngineerInputWidget::deleteEngineerInputButtonClicked);
    // Focus is reported to the block and not to this row, because showing these lines also means
    // hiding those of the other rows.
    for (SLineEdit* edit : {leftBoundaryLineEdit, rightBoundaryLineEdit})
        connect(edit, &SLineEdit::gotFocus, block,
                &VcselAlDepthCalibrationInputWidget::showCorrespondingBoundariesHideOthers);
    // This signal comes on Return or when the field loses focus, so a line does not jump with each
    // typed digit. Text set by the program does not send it, so a position written during a drag
    // does not come back here as an edit.
    connect(leftBoundaryLineEdit, &QLineEdit::editingFinished, this,
            &VcselAlDepthCalibrationEngineerInputWidget::renewLeftBoundary_byEditingFinished);
    connect(rightBoundaryLineEdit, &QLineEdit::editingFinished, this,
            &VcselAlDepthCalibrationEngineerInputWidget::renewRightBoundary_byEditingFinished);
}

QComboBox* VcselAlDepthCalibrationEngineerInputWidget::createCurvesComboBox(QWidget* widget)
{
    return CalibrationWindowSupport::createCurvesComboBox(widget, m_host);
}

bool VcselAlDepthCalibrationEngineerInputWidget::isBoundaryEdit(const SLineEdit* edit) const
{
    return m_lines.isEdit(edit);
}

void VcselAlDepthCalibrationEngineerInputWidget::showBoundaries()
{
    // Without a host, or with a name the curve set does not hold, the lines are shown with no
    // curve to take their ends from.
    m_lines.show(m_host ? m_host->curveSet().find(elementComboBox->currentText()) : nullptr);
}

void VcselAlDepthCalibrationEngineerInputWidget::hideBoundaries()
{
    m_lines.hide();
}

void VcselAlDepthCalibrationEngineerInputWidget::renewLeftBoundary_byEditingFinished()
{
    m_lines.moveLeftToEdit();
}

void VcselAlDepthCalibrationEngineerInputWidget::renewRightBoundary_byEditingFinished()
{
    m_lines.moveRightToEdit();
}

void VcselAlDepthCalibrationEngineerInputWidget::renewBoundariesInput_byMouseDragging()
{
    m_lines.takeDraggedPositions();
}

void VcselAlDepthCalibrationEngineerInputWidget::calculate(double a, double b)
{
    if (!m_host)
        return;
    using Calc = VcselAlDepthCalculation;
    Calc::Inputs in;
    in.elementName = elementComboBox->currentText();
    in.percentName = percentCurveComboBox->currentText();
    QCPGraph* element = m_host->curveSet().find(in.elementName);
    QCPGraph* percent = m_host->curveSet().find(in.percentName);
    // Both names are checked before the message, so one warning can list two missing curves.
    QStringList missing;
    if (!element)
        missing << in.elementName;
    if (!percent)
        missing << in.percentName;
    if (!missing.isEmpty()) {
        m_host->messages().tell(missingCurvesMessage(missing), QStringLiteral("Warning"));
        return;
    }
    QList<QCPGraph*> others = m_host->curveSet().withTheirGroups({element});
    // The element has its own list in the result; left among the others it would be rebuilt twice.
    others.removeAll(element);
    in.element = curveView(element);
    in.percent = curveView(percent);
    for (const QCPGraph* other : others)
        in.others.append(curveView(other));
    in.a = a;
    in.b = b;
    // Text that is not a number reads as 0. With LB and RB both empty the layer is only the key 0,
    // and for an element whose first key is 0 the step there is 0 too, so the sum is 0 and the row
    // is refused.
    in.depth = depthLineEdit->text().toDouble();
    in.lb = leftBoundaryLineEdit->text().toDouble();
    in.rb = rightBoundaryLineEdit->text().toDouble();
    // The views read the curves in place: every new point list is made
    // before any curve changes.
    const Calc::Result result = Calc::calculate(in);
    qCDebug(lcTrace) << "VCSEL Al depth of" << in.elementName << "layer sum" << result.layerSum
                     << "factor" << result.factor;
    // Leaving here keeps result curves of an earlier calculation as they were, since nothing has
    // been refilled yet.
    if (!result.refusal.isEmpty()) {
        m_host->messages().tell(result.refusal, QStringLiteral("Warning"));
        return;
    }
    SettingsWindowSupport::refillResultCurve(m_host, element, Calc::resultName(element->name()),
                                             result.element);
    // The result lists stand in the order in which the views were appended, so index c means the
    // same curve in both; reordering one list alone would give curves each other's depths.
    for (int c = 0; c < others.size(); ++c)
        SettingsWindowSupport::refillResultCurve(
            m_host, others[c], Calc::resultName(others[c]->name()), result.others[c]);
}

// close() comes first, because its close event takes the boundary lines off the chart.
void VcselAlDepthCalibrationEngineerInputWidget::deleteEngineerInputButtonClicked()
{
    close();
    // Out of the block's layout at once, so the next Calculate skips it.
    setParent(nullptr);
    // The click comes from a button that is a child of this row, so the row has to outlive the
    // running signal and is deleted later by the event loop.
    deleteLater();
}

// The row's own delete button and the closing of the whole block both end up here, so the lines
// are removed in one place.
void VcselAlDepthCalibrationEngineerInputWidget::closeEvent(QCloseEvent* event)
{
    m_lines.remove();
    QWidget::closeEvent(event);
}

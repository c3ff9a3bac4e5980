/*
 * Makes new curves from existing ones by a threshold formula or by division, each starting as a
 * duplicate whose points are then replaced. The preview path runs from the dialog's text signal to
 * previewThreshold, which swaps one temporary curve, and ends in previewDialogFinished, which
 * removes it and on acceptance passes the stored text to applyThreshold. Edits push their own
 * snapshot first and then pause the undo service while duplicating; the preview only pauses. The
 * host supplies the prompts, warnings, snapshots and redraws.
 */
#include "rework/curveformulas.h"

#include <QDebug>
#include <QInputDialog>

#include "chart/curveoperations.h"
#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "numerics/curvepoints.h"
#include "numerics/thresholdformula.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "rework/curveformulashost.h"

namespace {
QString thresholdDialogTitle()
{
    return QStringLiteral("Threshold Adjust Input Dialog");
}

void applyThresholdFormula(QCPGraph* graph, QCPGraph* source, const ThresholdFormula& formula)
{
    qCDebug(lcTrace) << "op1: " << formula.op1 << " a: " << formula.a << " op2: " << formula.op2
                     << " b: " << formula.b;
    // From the source itself: the duplicate was found by name, and names can repeat.
    NumericPoints points = curvePoints(source);
    for (NumericPoint& p : points)
        p.value = formula.apply(p.value);
    setFinitePoints(graph, points);
}
} // namespace

CurveFormulas::CurveFormulas(CurveStore& curves, CurveOperations& operations, UndoService& undo,
                             std::unique_ptr<CurveFormulasHost> host)
    : m_curves(curves), m_operations(operations), m_undo(undo), m_host(std::move(host))
{
    // The host argument has been moved from by now, so the parent is asked of m_host.
    thresholdInputDialog = new QInputDialog(m_host->dialogParent());
}

// Both lambdas capture this but have the dialog as their context object, so Qt would drop them by
// itself only when the dialog goes.
CurveFormulas::~CurveFormulas()
{
    // The dialog belongs to the window and may outlive this.
    QObject::disconnect(m_textConnection);
    QObject::disconnect(m_finishConnection);
}

// The pointer is a QPointer, so a preview already deleted elsewhere reads as null and is skipped.
// The records are forgotten while the curve still exists, since they are looked up by its pointer.
void CurveFormulas::removePreview()
{
    if (thresholdPreviewGraph) {
        m_host->forgetRecords(thresholdPreviewGraph);
        m_curves.removeGraph(thresholdPreviewGraph);
    }
}

// --- Threshold ---

void CurveFormulas::showPreviewDialog()
{
    QInputDialog* dialog = thresholdInputDialog;
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    dialog->setWindowTitle(thresholdDialogTitle());
    dialog->setLabelText(ThresholdFormula::ruleText());
    dialog->setInputMode(QInputDialog::TextInput);
    // The default text goes in before the connection: no preview until the
    // user edits it.
    dialog->setTextValue(ThresholdFormula::defaultParameters());
    dialog->setModal(true);
    // Connected once however often it is shown.
    if (!m_textConnection)
        m_textConnection =
            QObject::connect(dialog, &QInputDialog::textValueChanged, dialog,
                             [this](const QString& text) { previewThreshold(text); });
    if (!m_finishConnection)
        m_finishConnection =
            QObject::connect(dialog, &QDialog::finished, dialog,
                             [this](int result) { previewDialogFinished(result); });
    dialog->show();
}

void CurveFormulas::previewThreshold(const QString& parameterString)
{
    // Stored before it is parsed, so an invalid text is kept as well; if the dialog is accepted
    // with it, applyThreshold warns and makes no curve.
    thresholdParameterString = parameterString;
    const ThresholdFormula formula = ThresholdFormula::parse(parameterString);
    if (!formula.isValid()) {
        qCDebug(lcTrace) << "threshold preview:" << formula.errorMessage();
        return;
    }
    // The old preview goes before the new one is named, so its name is not in the way when
    // uniqueName is asked. With no legend-clicked curve the chart is left without a preview.
    removePreview();
    QCPGraph* clicked = m_curves.find(m_host->legendClickedCurve());
    if (!clicked)
        return;
    // The preview is no edit: it records no snapshot.
    // The duplicates would each record a snapshot: one user action is one
    // step back.
    const UndoService::PauseScope pause(m_undo);
    QCPGraph* preview = m_operations.duplicate(clicked->name(), QColor(0, 0, 0, 255), QString());
    if (!preview)
        return;
    preview->setName(m_curves.uniqueName(QStringLiteral("PreviewThreshold_") + clicked->name()));
    preview->setValueAxis(clicked->valueAxis());
    thresholdPreviewGraph = preview;
    applyThresholdFormula(preview, clicked, formula);
    m_host->redraw();
}

void CurveFormulas::previewDialogFinished(int result)
{
    // The preview goes before the formula is applied, so it is in neither the snapshot nor the
    // selection that applyThreshold works on.
    removePreview();
    thresholdPreviewGraph = nullptr;
    if (result == QDialog::Accepted)
        applyThreshold(thresholdParameterString);
    QObject::disconnect(m_textConnection);
    QObject::disconnect(m_finishConnection);
    // Cleared handles test as false, which is how showPreviewDialog knows to connect again. Until
    // then the default text can be set without starting a preview.
    m_textConnection = {};
    m_finishConnection = {};
    m_host->redraw();
}

void CurveFormulas::applyThreshold(QString parameterString)
{
    m_host->pushSnapshot(QStringLiteral("threshold selected graphs"));
    if (parameterString.isEmpty()) {
        bool ok = false;
        parameterString = m_host->askText(thresholdDialogTitle(), ThresholdFormula::ruleText(),
                                          ThresholdFormula::defaultParameters(), &ok);
        if (!ok)
            return;
    }
    const ThresholdFormula formula = ThresholdFormula::parse(parameterString);
    if (!formula.isValid()) {
        m_host->warn(formula.errorMessage());
        return;
    }
    // The duplicates would each record a snapshot: one user action is one
    // step back.
    const UndoService::PauseScope pause(m_undo);
    for (QCPGraph* curve : m_curves.selectedCurves()) {
        QCPGraph* result = m_operations.duplicate(curve->name(), QColor(0, 0, 0, 255), QString());
        // A curve that could not be duplicated is skipped, and the rest of the selection is still
        // processed.
        if (!result)
            continue;
        result->setName(m_curves.uniqueName(QStringLiteral("Threshold_") + curve->name()));
        // A source in group 3 puts its result in group 103; a source without a positive group id
        // leaves the result's group untouched.
        const int group = m_curves.groupId(curve);
        if (group > 0)
            m_curves.setGroupId(result, group + 100);
        result->setValueAxis(curve->valueAxis());
        applyThresholdFormula(result, curve, formula);
    }
    m_host->redraw();
}

// --- Division ---

void CurveFormulas::divideSelected()
{
    const QList<QCPGraph*> selected = m_curves.selectedCurves();
    if (selected.size() != 2) {
        m_host->warn(QStringLiteral("Oops! Number of selected graphs should be 2."));
        return;
    }
    // Pushed after the count check, so a refused selection leaves no undo step, and before the
    // pause, which is meant for the duplicates.
    m_host->pushSnapshot(QStringLiteral("devide selected graphs"));
    // The duplicates would each record a snapshot: one user action is one
    // step back.
    const UndoService::PauseScope pause(m_undo);
    // Both calls use the list taken at the start, so the first result cannot change what the
    // second one divides.
    divide(selected[0], selected[1]);
    divide(selected[1], selected[0]);
    m_host->redraw();
}

// Takes no snapshot, pauses nothing and does not redraw; divideSelected does that around its two
// calls, and any other caller has to see to it.
QCPGraph* CurveFormulas::divide(QCPGraph* graphA, QCPGraph* graphB)
{
    if (!graphA || !graphB)
        return nullptr;
    if (graphA->data()->size() != graphB->data()->size()) {
        m_host->warn(QStringLiteral("Oops! Data counts of selected graphs shoud be the same."));
        return nullptr;
    }
    // Points pair by position; the denominator's keys are not compared.
    NumericPoints points = curvePoints(graphA);
    const NumericPoints denominators = curvePoints(graphB);
    // The equal counts checked above keep the index in range for both lists. A zero denominator
    // does not stop the loop: 6 / 0 becomes infinity and 0 / 0 no number.
    for (int i = 0; i < points.size(); ++i)
        points[i].value /= denominators[i].value;
    QCPGraph* result = m_operations.duplicate(graphA->name(), QColor(0, 0, 0, 255), QString());
    if (!result)
        return nullptr;
    setFinitePoints(result, points);
    result->setName(m_curves.uniqueName(QStringLiteral("devide_") + graphA->name()));
    return result;
}

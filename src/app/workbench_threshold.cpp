// Threshold formulas with their live preview, and the division of two
// selected curves. The source curves never change: results are duplicates.
#include "app/vorlixworkbench.h"

#include <QDebug>
#include <QInputDialog>

#include "app/ui_vorlixworkbench.h"
#include "numerics/curvepoints.h"
#include "numerics/thresholdformula.h"
#include "platform/debugchannel.h"
#include "chart/curvestore.h"

namespace {
// One title for both ways to enter a formula, the preview dialog and the plain input dialog of
// calculateThresholdGraphs_andShowOnCustomplot.
QString thresholdDialogTitle()
{
    return QStringLiteral("Threshold Adjust Input Dialog");
}

// Holds the undo pause while the duplicates are made: each would record a
// snapshot of its own, and one user action is one step back.
class UndoPauseScope
{
public:
    explicit UndoPauseScope(VorlixWorkbench* window) : m_window(window)
    {
        m_window->setUndoPause(true);
    }
    // Runs on every way out of the enclosing block, early returns included. It passes false
    // whatever the state was before the scope began; no earlier state is remembered.
    ~UndoPauseScope() { m_window->setUndoPause(false); }
    // A copy would lift the pause at its own end while the first scope is still at work.
    UndoPauseScope(const UndoPauseScope&) = delete;
    UndoPauseScope& operator=(const UndoPauseScope&) = delete;

private:
    // Not owned. The scopes here are locals in the window's own methods, so the window outlives
    // them.
    VorlixWorkbench* m_window;
};

// Reads the points of source, replaces each value by the formula's result and writes them to
// graph. The keys stay as they are, and source is only read.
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

// Shows the dialog and returns at once with an empty string. The text and the decision arrive
// later through previewThresholdCurve and previewDialogFinished, so a caller gets nothing from the
// return value.
QString VorlixWorkbench::showPreviewDialog()
{
    QInputDialog* dialog = thresholdInputDialog;
    // Added to the present flags, so that the others survive. It has to come before show(),
    // because changing window flags hides a widget that is visible.
    dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    dialog->setWindowTitle(thresholdDialogTitle());
    dialog->setLabelText(ThresholdFormula::ruleText());
    dialog->setInputMode(QInputDialog::TextInput);
    // The default text goes in before the connection: no preview until the
    // user edits it.
    dialog->setTextValue(ThresholdFormula::defaultParameters());
    dialog->setModal(true);
    // The dialog object is reused. The unique connection keeps a second call from connecting the
    // slot twice, which would build the preview twice for each edit.
    connect(dialog, &QInputDialog::textValueChanged, this,
            &VorlixWorkbench::previewThresholdCurve, Qt::UniqueConnection);
    connect(dialog, &QDialog::finished, this, &VorlixWorkbench::previewDialogFinished,
            Qt::UniqueConnection);
    dialog->show();
    return QString();
}

void VorlixWorkbench::previewThresholdCurve(QString parameterString)
{
    // Stored before the text is parsed, so an invalid text is kept as well. If the user accepts
    // it, the final calculation parses it again and shows the error.
    thresholdParameterString = parameterString;
    const ThresholdFormula formula = ThresholdFormula::parse(parameterString);
    // Half-typed text is normal here, so the error goes to the trace only and the last valid
    // preview stays on the chart.
    if (!formula.isValid()) {
        qCDebug(lcTrace) << "threshold preview:" << formula.errorMessage();
        return;
    }
    // The old preview goes before a new one is made, so at most one is shown. Its map entries are
    // cleared first, while the graph still exists.
    if (thresholdPreviewGraph) {
        clearCurveQMaps(thresholdPreviewGraph);
        removeGraphFromCustomPlot(thresholdPreviewGraph);
    }
    QCPGraph* clicked = findGraph(legendClickedGraph);
    if (!clicked)
        return;
    // The preview is no edit: it records no snapshot.
    const UndoPauseScope pause(this);
    QCPGraph* preview = duplicate_a_Graph_and_DrawOnCustomplot(clicked->name());
    if (!preview)
        return;
    preview->setName(makeCurveNameUnique(QStringLiteral("PreviewThreshold_") + clicked->name()));
    // The duplicate is put on the clicked curve's value axis, so that both are read against the
    // same scale.
    preview->setValueAxis(clicked->valueAxis());
    thresholdPreviewGraph = preview;
    // Calculated from the clicked curve and not from the last preview, so successive edits do not
    // pile up.
    applyThresholdFormula(preview, clicked, formula);
    replot();
}

// The preview is removed whether the user accepted or cancelled. On acceptance the formula is
// applied anew to all selected curves, not just to the clicked one that was previewed.
void VorlixWorkbench::previewDialogFinished(int result)
{
    if (thresholdPreviewGraph) {
        clearCurveQMaps(thresholdPreviewGraph);
        removeGraphFromCustomPlot(thresholdPreviewGraph);
    }
    thresholdPreviewGraph = nullptr;
    if (result == QDialog::Accepted)
        calculateThresholdGraphs_andShowOnCustomplot(thresholdParameterString);
    // Without this, the default text that showPreviewDialog sets on the next opening would already
    // trigger a preview.
    disconnect(thresholdInputDialog, &QInputDialog::textValueChanged, this,
               &VorlixWorkbench::previewThresholdCurve);
    disconnect(thresholdInputDialog, &QDialog::finished, this,
               &VorlixWorkbench::previewDialogFinished);
    replot();
}

void VorlixWorkbench::calculateThresholdGraphs_andShowOnCustomplot(QString parameterString)
{
    // Pushed before the pause below starts, so this one snapshot covers all the curves made in the
    // loop.
    z_stackPush(QStringLiteral("threshold selected graphs"));
    // An empty text means that no formula was given yet: the user is asked for one, and a cancel
    // leaves the chart without new curves.
    if (parameterString.isEmpty()) {
        bool ok = false;
        parameterString = showInputDialog(thresholdDialogTitle(), ThresholdFormula::ruleText(),
                                          ThresholdFormula::defaultParameters(), &ok);
        if (!ok)
            return;
    }
    const ThresholdFormula formula = ThresholdFormula::parse(parameterString);
    if (!formula.isValid()) {
        showMsg(formula.errorMessage(), QStringLiteral("Warning"));
        return;
    }
    const UndoPauseScope pause(this);
    for (QCPGraph* curve : m_curveStore->selectedCurves()) {
        QCPGraph* result = duplicate_a_Graph_and_DrawOnCustomplot(curve->name());
        if (!result)
            continue;
        result->setName(makeCurveNameUnique(QStringLiteral("Threshold_") + curve->name()));
        // Results of grouped curves form a group of their own: sources in group 3 give results in
        // group 103. An id of 0 or less is not carried over.
        const int group = getGroupId(curve);
        if (group > 0)
            setGroupId(result, group + 100);
        result->setValueAxis(curve->valueAxis());
        applyThresholdFormula(result, curve, formula);
    }
    replot();
}

bool VorlixWorkbench::compare(double n1, QString op, double n2)
{
    return ThresholdFormula::compare(n1, op, n2);
}

double VorlixWorkbench::opCalculate(double n1, QString op, double n2)
{
    return ThresholdFormula::opCalculate(n1, op, n2);
}

QCPGraphData VorlixWorkbench::createDataPoint(double x, double y)
{
    return QCPGraphData(x, y);
}

void VorlixWorkbench::calculateDevideGraphs_andShowOnCustomplot()
{
    // A list of its own, so the selection is fixed before any duplicate is added. Exactly two
    // curves are needed, as both quotients, first by second and second by first, are made.
    const QList<QCPGraph*> selected = m_curveStore->selectedCurves();
    if (selected.size() != 2) {
        showMsg(QStringLiteral("Oops! Number of selected graphs should be 2."),
                QStringLiteral("Warning"));
        return;
    }
    z_stackPush(QStringLiteral("devide selected graphs"));
    const UndoPauseScope pause(this);
    createDevideGraph(selected[0], selected[1]);
    createDevideGraph(selected[1], selected[0]);
    replot();
}

QCPGraph* VorlixWorkbench::createDevideGraph(QCPGraph* graphA, QCPGraph* graphB)
{
    if (!graphA || !graphB)
        return nullptr;
    // The loop below indexes the denominators with the numerator's positions, so unequal sizes
    // would read past the end.
    if (graphA->data()->size() != graphB->data()->size()) {
        showMsg(QStringLiteral("Oops! Data counts of selected graphs shoud be the same."),
                QStringLiteral("Warning"));
        return nullptr;
    }
    // Points pair by position; the denominator's keys are not compared.
    NumericPoints points = curvePoints(graphA);
    const NumericPoints denominators = curvePoints(graphB);
    // Values 6 and 8 over 2 and 4 give 3 and 2, at graphA's keys. A zero denominator raises no
    // error in floating point; it yields an infinity or NaN, which goes on to setFinitePoints.
    for (int i = 0; i < points.size(); ++i)
        points[i].value /= denominators[i].value;
    // The duplicate supplies the new chart curve; its copied points are then replaced by the
    // quotients. Null tells the caller that no curve was made.
    QCPGraph* result = duplicate_a_Graph_and_DrawOnCustomplot(graphA->name());
    if (!result)
        return nullptr;
    setFinitePoints(result, points);
    result->setName(makeCurveNameUnique(QStringLiteral("devide_") + graphA->name()));
    return result;
}

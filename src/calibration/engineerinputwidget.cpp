/*
 * Turns a row of inputs into a corrected result curve: it takes an element curve and a reference
 * curve, reads the reference's maximum between two depth bounds and queues the correction in a
 * batch that the caller runs. The bounds live twice, as texts and as vertical chart lines: a
 * finished edit replaces a line, dragging rewrites the text, and a changed text rereads the
 * maximum once both bounds are filled. Boundary texts also go to the shared window, as does the
 * percentage of a row that keeps none of its own. The lines can vanish from the chart, so they are
 * looked up in the curve set before use.
 */
#include "calibration/engineerinputwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "analysis/analysishost.h"
#include "analysis/settingsrowbutton.h"
#include "analysis/settingsrowcaption.h"
#include "analysis/settingswindowsupport.h"
#include "calibration/inputwidget.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/pcorvcselcalculation.h"
#include "calibration/resultbatch.h"
#include "chart/xaxisunit.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "quantification/slineedit.h"

namespace {
const QString pcorRowWarning = QStringLiteral("Warning");

// Gives six significant digits, so 1234567 becomes 1.23457e+06 and a text read back can differ
// slightly from the value it came from.
QString pcorNumberText(double value)
{
    return QString::number(value, 'g', 6);
}

// The points of a vertical line share one key, so the first gives the position; a line without
// points reads as 0.
double pcorLinePosition(const QCPGraph* line)
{
    return line->data()->isEmpty() ? 0.0 : line->data()->constBegin()->key;
}
} // namespace

// The block is stored before createUI runs because the curve choosers are made through it, and the
// inputs must exist before they are connected.
EngineerInputWidget::EngineerInputWidget(AnalysisHost* host, InputWidget* parentInputWidget)
    : SettingsRow(parentInputWidget), m_host(host), m_block(parentInputWidget)
{
    createUI();
    PcorVcselAnalysisWindow* shared = window();
    connect(ref1ComboBox, &QComboBox::currentTextChanged, this,
            &EngineerInputWidget::ref1ComboBoxCurrentTextChanged);
    connect(max1LineEdit, &SLineEdit::gotFocus, this, &EngineerInputWidget::emitLineEditGotFocused);
    // These are the same five inputs that owns() recognises; an input added here has to be added
    // there too.
    for (SLineEdit* edit :
         {max1LineEdit, max1LBLineEdit, max1RBLineEdit, max2LineEdit, percentageLineEdit})
        connect(edit, &SLineEdit::gotFocus, shared,
                &PcorVcselAnalysisWindow::showCorrespondingMax1BoundariesHideOthers);
    // A finished edit moves the chart line, while textChanged below also answers to setText. Since
    // setText emits no editingFinished, writing a dragged line's position into its input does not
    // rebuild that line.
    connect(max1LBLineEdit, &QLineEdit::editingFinished, this,
            &EngineerInputWidget::renewMax1LeftBoundary_byEditingFinished);
    connect(max1RBLineEdit, &QLineEdit::editingFinished, this,
            &EngineerInputWidget::renewMax1RightBoundary_byEditingFinished);
    for (SLineEdit* edit : {max1LBLineEdit, max1RBLineEdit})
        connect(edit, &QLineEdit::textChanged, this,
                &EngineerInputWidget::renewMax1LineEditText_byBoundaries);
    connect(max1LBLineEdit, &QLineEdit::textChanged, shared,
            &PcorVcselAnalysisWindow::renewAll_Max1LBLineEditText);
    connect(max1RBLineEdit, &QLineEdit::textChanged, shared,
            &PcorVcselAnalysisWindow::renewAll_Max1RBLineEditText);
    connect(percentageLineEdit, &QLineEdit::textChanged, this,
            &EngineerInputWidget::percentageLineEditTextChanged);
}

PcorVcselAnalysisWindow* EngineerInputWidget::window() const
{
    return m_block->parentWindow();
}

QComboBox* EngineerInputWidget::createCurvesComboBox(QWidget* widget)
{
    return m_block->createCurvesComboBox(widget);
}

void EngineerInputWidget::createUI()
{
    // A width of 0 leaves that limit unset.
    const auto edit = [this](int minimumWidth, int maximumWidth) {
        auto* input = new SLineEdit(this);
        if (minimumWidth > 0)
            input->setMinimumWidth(minimumWidth);
        if (maximumWidth > 0)
            input->setMaximumWidth(maximumWidth);
        input->setAlignment(Qt::AlignCenter);
        return input;
    };
    auto* deleteButton = new SettingsRowButton<QPushButton>(QStringLiteral("-"), this);
    deleteButton->setMaximumWidth(20);
    elementComboBox = createCurvesComboBox(this);
    ref1ComboBox = createCurvesComboBox(this);
    percentageCheckBox = new SettingsRowButton<QCheckBox>(this);
    percentageLineEdit = edit(50, 0);
    max1LineEdit = edit(85, 0);
    max1LBLineEdit = edit(0, 50);
    max1RBLineEdit = edit(0, 50);
    ref2ComboBox = createCurvesComboBox(this);
    max2LineEdit = edit(85, 0);
    // The hidden chooser is still laid out and bound, so its value travels with the settings. The
    // REF2 caption that the user sees stands before the MAX2 input.
    auto* ref2Label = new SettingsRowCaption(QStringLiteral("REF2:"), this);
    ref2Label->hide();
    ref2ComboBox->hide();

    auto* row = new QHBoxLayout(this);
    row->setAlignment(Qt::AlignCenter);
    row->addWidget(deleteButton);
    row->addWidget(elementComboBox);
    row->addWidget(new SettingsRowCaption(QStringLiteral("REF1:"), this));
    row->addWidget(ref1ComboBox);
    row->addWidget(new SettingsRowCaption(QStringLiteral("%:"), this));
    row->addWidget(percentageCheckBox);
    row->addWidget(percentageLineEdit);
    row->addWidget(new SettingsRowCaption(QStringLiteral("MAX1:"), this));
    row->addWidget(max1LineEdit);
    row->addWidget(new SettingsRowCaption(QStringLiteral("LB:"), this));
    row->addWidget(max1LBLineEdit);
    row->addWidget(new SettingsRowCaption(QStringLiteral("RB:"), this));
    row->addWidget(max1RBLineEdit);
    row->addWidget(ref2Label);
    row->addWidget(ref2ComboBox);
    row->addWidget(new SettingsRowCaption(QStringLiteral("REF2: "), this));
    row->addWidget(max2LineEdit);

    connect(deleteButton, &QPushButton::clicked, this,
            &EngineerInputWidget::deleteEngineerInputButtonClicked);

    // In this order: REF1 and the boundaries recompute MAX1 from the chart
    // as they arrive.
    bindText(QLatin1String("element"), elementComboBox);
    bindText(QLatin1String("REF1"), ref1ComboBox);
    bindText(QLatin1String("percentage"), percentageLineEdit);
    bindText(QLatin1String("MAX1"), max1LineEdit);
    bindText(QLatin1String("MAX1LeftBoundary"), max1LBLineEdit);
    bindText(QLatin1String("MAX1RightBoundary"), max1RBLineEdit);
    bindText(QLatin1String("REF2"), ref2ComboBox);
    bindText(QLatin1String("MAX2"), max2LineEdit);
}

bool EngineerInputWidget::owns(const QObject* lineEdit) const
{
    // The null test comes first, so "no input has the focus" is answered with false.
    return lineEdit && (lineEdit == max1LineEdit || lineEdit == max1LBLineEdit ||
                        lineEdit == max1RBLineEdit || lineEdit == max2LineEdit ||
                        lineEdit == percentageLineEdit);
}

// --- MAX1 ---

void EngineerInputWidget::renewMax1LineEditText_byBoundaries()
{
    // One bound alone describes no window, so MAX1 keeps its text until both are filled. It also
    // stays when REF1 names no curve or highestWithin answers false.
    if (!m_host || max1LBLineEdit->text().isEmpty() || max1RBLineEdit->text().isEmpty())
        return;
    QCPGraph* ref1 = m_host->curveSet().find(ref1ComboBox->currentText());
    if (!ref1)
        return;
    double highest = 0.0;
    if (PcorVcselCalculation::highestWithin(curveView(ref1), max1LBLineEdit->text().toDouble(),
                                            max1RBLineEdit->text().toDouble(), &highest))
        max1LineEdit->setText(pcorNumberText(highest));
}

void EngineerInputWidget::ref1ComboBoxCurrentTextChanged(QString elementName)
{
    // A text that names no curve on the chart leaves MAX1 as it is.
    if (!m_host || !m_host->curveSet().find(elementName))
        return;
    // With both bounds filled, MAX1 is the highest value between them; with one or both empty it
    // is the largest value of the whole curve.
    if (!max1LBLineEdit->text().isEmpty() && !max1RBLineEdit->text().isEmpty()) {
        renewMax1LineEditText_byBoundaries();
        return;
    }
    max1LineEdit->setText(
        pcorNumberText(PcorVcselCalculation::largestValue(curveView(m_host->curveSet().find(elementName)))));
}

void EngineerInputWidget::percentageLineEditTextChanged(QString text)
{
    // An unchecked row hands its percentage to the window, a checked one keeps it to itself.
    // Setting a line edit to the text it already has emits no textChanged, so a text that comes
    // back to this row goes no further.
    if (!percentageCheckBox->isChecked())
        window()->renewAll_PercentageLineEditText(text);
}

void EngineerInputWidget::emitLineEditGotFocused(SLineEdit* lineEdit)
{
    emit focusedLineEditSetted(lineEdit);
}

// --- The boundary lines ---

QCPGraph* EngineerInputWidget::liveLine(const QPointer<QCPGraph>& line) const
{
    // Goes by the curve set and not by the weak pointer alone: a line that the set no longer lists
    // must not be shown, moved or removed.
    return m_host ? m_host->curveSet().find(line.data()) : nullptr;
}

void EngineerInputWidget::removeBoundaryLine(QPointer<QCPGraph>& line)
{
    // The pointer is cleared even if the line has already left the chart, so the next showBoundary
    // starts with a new line.
    if (QCPGraph* live = liveLine(line))
        m_host->chartItems().removeFixedLine(live);
    line = nullptr;
}

void EngineerInputWidget::renewBoundaryLine(QPointer<QCPGraph>& line, SLineEdit* edit)
{
    // Without a line on the chart nothing is drawn here; the typed text is used when showBoundary
    // makes the line.
    if (!liveLine(line))
        return;
    // The old line goes before its pointer is overwritten, otherwise it would stay on the chart
    // with nothing left to remove it by.
    removeBoundaryLine(line);
    // A typed depth is a depth: -1 and -2 are no position codes here.
    line = m_host->chartItems().lineSet()->createUnRemovableVertical(edit->text().toDouble(), QString(),
                                                               false);
    m_host->chartItems().redraw();
}

void EngineerInputWidget::renewMax1LeftBoundary_byEditingFinished()
{
    renewBoundaryLine(max1LeftBoundaryLine, max1LBLineEdit);
}

void EngineerInputWidget::renewMax1RightBoundary_byEditingFinished()
{
    renewBoundaryLine(max1RightBoundaryLine, max1RBLineEdit);
}

// A filled input wins: its line is shown again or made at the typed depth. An empty input takes
// the fallback, and its line is moved there or made there. The host must be set, which the caller
// checks.
void EngineerInputWidget::showBoundary(QPointer<QCPGraph>& line, SLineEdit* edit, double fallback)
{
    ReferenceLineSet* lines = m_host->chartItems().lineSet();
    if (!edit->text().isEmpty()) {
        if (QCPGraph* live = liveLine(line))
            live->setVisible(true);
        else
            line = lines->createUnRemovableVertical(edit->text().toDouble(), QString(), false);
        return;
    }
    if (liveLine(line)) {
        edit->setText(pcorNumberText(fallback));
        // setText emits no editingFinished, so it is emitted by hand to have renewBoundaryLine put
        // the existing line where the new text says.
        emit edit->editingFinished();
        return;
    }
    // The line stands at the exact fallback while the input shows six digits: 1234.5678 appears as
    // 1234.57.
    line = lines->createUnRemovableVertical(fallback, QString(), false);
    edit->setText(pcorNumberText(fallback));
}

void EngineerInputWidget::showMax1Bounudaries()
{
    if (!m_host)
        return;
    XAxisUnit* unit = m_host->chartItems().depthUnit();
    // The 200 nm are converted to the unit of the depth axis. On an axis in µm half is 0.2, so a
    // view centred at 1.5 gets the bounds 1.3 and 1.7.
    const double half =
        200 * unit->getTransformFactor(QStringLiteral("nm"), unit->getUnit(QString()));
    const double centre = m_host->chartItems().xCenter();
    showBoundary(max1LeftBoundaryLine, max1LBLineEdit, centre - half);
    showBoundary(max1RightBoundaryLine, max1RBLineEdit, centre + half);
    m_host->chartItems().redraw();
}

void EngineerInputWidget::hideMax1Boundaries()
{
    // The lines are hidden and not removed, so showBoundary finds them where they were. No redraw
    // happens here.
    for (const QPointer<QCPGraph>& line : {max1LeftBoundaryLine, max1RightBoundaryLine})
        if (QCPGraph* live = liveLine(line))
            live->setVisible(false);
}

void EngineerInputWidget::renewMax1BoundariesInput_byMouseDragging()
{
    // Hidden lines are passed over, so a row that is not being edited keeps its texts. A text that
    // does change sets off textChanged, which rereads MAX1 and tells the window.
    QCPGraph* left = liveLine(max1LeftBoundaryLine);
    if (left && left->visible())
        max1LBLineEdit->setText(pcorNumberText(pcorLinePosition(left)));
    QCPGraph* right = liveLine(max1RightBoundaryLine);
    if (right && right->visible())
        max1RBLineEdit->setText(pcorNumberText(pcorLinePosition(right)));
}

void EngineerInputWidget::closeEvent(QCloseEvent* event)
{
    // The delete button comes through here as well, by way of close(), so a deleted row takes its
    // lines off the chart.
    removeBoundaryLine(max1LeftBoundaryLine);
    removeBoundaryLine(max1RightBoundaryLine);
    if (m_host)
        m_host->chartItems().redraw();
    QWidget::closeEvent(event);
}

void EngineerInputWidget::deleteEngineerInputButtonClicked()
{
    // close() has to run while the row still has its host and pointers, because closeEvent is what
    // removes the boundary lines.
    close();
    hide();
    // Out of the block's rows at once: a calculation before the deletion runs
    // no longer sees it.
    m_block->engineerInputListLayout->removeWidget(this);
    // Deferred, because this slot is called from a button that is a child of the row and must
    // outlive its own click.
    deleteLater();
}

// --- Calculate ---

void EngineerInputWidget::calculate(double a, double b, double RSF, ResultBatch& batch)
{
    if (!m_host)
        return;
    const QString elementText = elementComboBox->currentText();
    const QString ref1Text = ref1ComboBox->currentText();
    QCPGraph* element = m_host->curveSet().find(elementText);
    QCPGraph* ref1 = m_host->curveSet().find(ref1Text);
    // Both missing flags are passed, so one message can cover either curve or both.
    if (!element || !ref1) {
        m_host->messages().tell(
            PcorVcselCalculation::missingCurveMessage(elementText, !element, ref1Text, !ref1),
            pcorRowWarning);
        return;
    }
    if (!PcorVcselCalculation::sameGroup(element->name(), ref1->name())) {
        m_host->messages().tell(PcorVcselCalculation::groupMessage(element->name(), ref1->name()),
                        pcorRowWarning);
        return;
    }
    const CurveView elementPoints = curveView(element);
    const CurveView ref1Points = curveView(ref1);
    // All refusals come before resultCurve is called, so a refused row adds no curve to the chart.
    const QString refusal =
        PcorVcselCalculation::refusal(element->name(), elementPoints, ref1->name(), ref1Points);
    if (!refusal.isEmpty()) {
        m_host->messages().tell(refusal, pcorRowWarning);
        return;
    }
    // The numbers are copied into the batch entry, so editing the row afterwards does not change a
    // correction already queued. A text that is no number gives 0.
    PcorVcselCalculation::Factors factors;
    factors.a = a;
    factors.b = b;
    factors.rsf = RSF;
    factors.percentage = percentageLineEdit->text().toDouble();
    factors.max1 = max1LineEdit->text().toDouble();
    factors.max2 = max2LineEdit->text().toDouble();
    const QString name = PcorVcselCalculation::resultName(element->name());
    QCPGraph* result = SettingsWindowSupport::resultCurve(m_host, element, name);
    if (!result)
        return;
    // Written where the result curve takes them over, with the curves read
    // where they are when the batch runs.
    const int count = elementPoints.count();
    // The entry holds the curve pointers and a count fixed now, so until the batch runs both
    // curves must stay alive and the element must keep its length. An element of 500 points asks
    // for 500 and reports 500 written.
    batch.add(result, count, {element, ref1}, ResultPoints::Ascending,
              [element, ref1, factors, count](const PointSpan& out) {
                  PcorVcselCalculation::correct(curveView(element), curveView(ref1), factors, out);
                  return count;
              });
}

// --- Settings ---


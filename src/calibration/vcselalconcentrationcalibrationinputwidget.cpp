/*
 * One row of the calibration: its edits and combo boxes hold the inputs, and curves are looked up
 * by name in the host's curve set whenever they are needed. Two paths start from the boundary
 * edits: each text change recomputes the REF1 range values, while a finished edit moves the
 * matching line on the chart through m_lines. calculate() checks the inputs at once but leaves the
 * arithmetic to closures that the batch runs later.
 */
#include "calibration/vcselalconcentrationcalibrationinputwidget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/settingsrowbutton.h"
#include "analysis/settingsrowcaption.h"
#include "analysis/settingswindowsupport.h"
#include "calibration/calibrationwindowsupport.h"
#include "calibration/missingcurvesmessage.h"
#include "calibration/resultbatch.h"
#include "calibration/vcselalconcentrationcalculation.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "quantification/slineedit.h"

namespace {
const QString ref1NotAvailable = QStringLiteral("N/A");

// Six significant digits, with an exponent when the number is large or small: 1234567 becomes
// 1.23457e+06.
QString ref1ValueText(double value)
{
    return QString::number(value, 'g', 6);
}
} // namespace

VcselAlConcentrationCalibrationInputWidget::VcselAlConcentrationCalibrationInputWidget(
    VcselAlConcentrationCalibrationAnalysisWindow* window, AnalysisHost* host)
    : SettingsRow(window), m_host(host), m_window(window), m_lines(host)
{
    deleteButton = new SettingsRowButton<QPushButton>(QStringLiteral("-"), this);
    deleteButton->setMaximumWidth(20);
    elementComboBox = createCurvesComboBox(this);
    const auto centred = [this](QLineEdit* edit) {
        edit->setAlignment(Qt::AlignCenter);
        return edit;
    };
    rsf1LineEdit = centred(new QLineEdit(this));
    rsf2LineEdit = centred(new QLineEdit(this));
    ref1ComboBox = createCurvesComboBox(this);
    ref1AvgLabel = new SettingsRowCaption(ref1NotAvailable, this);
    ref1MaxLabel = new SettingsRowCaption(ref1NotAvailable, this);
    ref1MinLabel = new SettingsRowCaption(ref1NotAvailable, this);
    leftBoundaryLineEdit = new SLineEdit(this);
    rightBoundaryLineEdit = new SLineEdit(this);
    for (SLineEdit* edit : {leftBoundaryLineEdit, rightBoundaryLineEdit}) {
        edit->setMinimumWidth(50);
        centred(edit);
    }
    ref2ComboBox = createCurvesComboBox(this);
    m_lines.setEdits(leftBoundaryLineEdit, rightBoundaryLineEdit);
    // Loaded in this order; the range's values only travel in the settings.
    bindText(QLatin1String("element"), elementComboBox);
    bindText(QLatin1String("RSF1"), rsf1LineEdit);
    bindText(QLatin1String("RSF2"), rsf2LineEdit);
    // REF1 stands before its boundaries because a change of either boundary text recomputes the
    // range from the curve named at that moment.
    bindText(QLatin1String("REF1"), ref1ComboBox);
    bindText(QLatin1String("Ref1LB"), leftBoundaryLineEdit);
    bindText(QLatin1String("Ref1RB"), rightBoundaryLineEdit);
    // Loaded after the boundaries, the saved values replace those that the boundaries' text
    // changes have just computed.
    bindText(QLatin1String("Ref1Avg"), ref1AvgLabel);
    bindText(QLatin1String("Ref1Max"), ref1MaxLabel);
    bindText(QLatin1String("Ref1Min"), ref1MinLabel);
    bindText(QLatin1String("REF2"), ref2ComboBox);

    auto* layout = new QHBoxLayout(this);
    const auto label = [this, layout](const QString& text) {
        layout->addWidget(new SettingsRowCaption(text, this));
    };
    layout->addWidget(deleteButton);
    layout->addWidget(elementComboBox);
    label(QStringLiteral("RSF1:"));
    layout->addWidget(rsf1LineEdit);
    label(QStringLiteral("RSF2:"));
    layout->addWidget(rsf2LineEdit);
    label(QStringLiteral("REF1:"));
    layout->addWidget(ref1ComboBox);
    // The range's values only travel in the settings object.
    auto* values = new QVBoxLayout();
    const std::pair<const char*, QLabel*> pairs[] = {
        {"Avg:", ref1AvgLabel}, {"Max:", ref1MaxLabel}, {"Min:", ref1MinLabel}};
    // Captions and values are hidden explicitly, so showing the row does not bring them up; the
    // labels still hold their text for the bindings above.
    for (const auto& pair : pairs) {
        auto* row = new QHBoxLayout();
        auto* caption = new SettingsRowCaption(QLatin1String(pair.first), this);
        caption->hide();
        pair.second->hide();
        row->addWidget(caption);
        row->addWidget(pair.second);
        values->addLayout(row);
    }
    layout->addLayout(values);
    label(QStringLiteral("LB:"));
    layout->addWidget(leftBoundaryLineEdit);
    label(QStringLiteral("RB:"));
    layout->addWidget(rightBoundaryLineEdit);
    label(QStringLiteral("REF2:"));
    layout->addWidget(ref2ComboBox);

    connect(deleteButton, &QPushButton::clicked, this,
            &VcselAlConcentrationCalibrationInputWidget::deleteInputButtonClicked);
    // The focus signal goes to the window, not to this row, since the other rows must hide their
    // lines. textChanged also fires when code sets the text, so loaded boundaries update the range
    // values as typed ones do.
    for (SLineEdit* edit : {leftBoundaryLineEdit, rightBoundaryLineEdit}) {
        connect(edit, &SLineEdit::gotFocus, window,
                &VcselAlConcentrationCalibrationAnalysisWindow::
                    showCorrespondingRef1BoundariesHideOthers);
        connect(edit, &QLineEdit::textChanged, this,
                &VcselAlConcentrationCalibrationInputWidget::renewRef1ValLabel_byBoundaries);
    }
    connect(leftBoundaryLineEdit, &QLineEdit::editingFinished, this,
            &VcselAlConcentrationCalibrationInputWidget::renewRef1LeftBoundary_byEditingFinished);
    connect(rightBoundaryLineEdit, &QLineEdit::editingFinished, this,
            &VcselAlConcentrationCalibrationInputWidget::renewRef1RightBoundary_byEditingFinished);
}

QComboBox* VcselAlConcentrationCalibrationInputWidget::createCurvesComboBox(QWidget* widget)
{
    return CalibrationWindowSupport::createCurvesComboBox(widget, m_host);
}

bool VcselAlConcentrationCalibrationInputWidget::isBoundaryEdit(const SLineEdit* edit) const
{
    return m_lines.isEdit(edit);
}

void VcselAlConcentrationCalibrationInputWidget::showRef1Boundaries()
{
    qCDebug(lcTrace)
        << "void VcselAlConcentrationCalibrationInputWidget::showRef1Boundaries() { START";
    // The curve is looked up anew at each call, so the lines follow the name REF1 has now; without
    // a host a null curve is passed.
    m_lines.show(m_host ? m_host->curveSet().find(ref1ComboBox->currentText()) : nullptr);
    qCDebug(lcTrace)
        << "void VcselAlConcentrationCalibrationInputWidget::showRef1Boundaries() { END";
}

void VcselAlConcentrationCalibrationInputWidget::hideRef1Boundaries()
{
    m_lines.hide();
}

// Runs on Return or loss of focus, so a half-typed number, such as the 1 of 150, does not move the
// line.
void VcselAlConcentrationCalibrationInputWidget::renewRef1LeftBoundary_byEditingFinished()
{
    m_lines.moveLeftToEdit();
}

void VcselAlConcentrationCalibrationInputWidget::renewRef1RightBoundary_byEditingFinished()
{
    m_lines.moveRightToEdit();
}

// Any boundary text this changes emits textChanged, which brings the range values up to date as
// well.
void VcselAlConcentrationCalibrationInputWidget::renewBoundariesInput_byMouseDragging()
{
    m_lines.takeDraggedPositions();
}

void VcselAlConcentrationCalibrationInputWidget::renewRef1ValLabel_byBoundaries()
{
    // With a boundary empty or the curve not found, the labels keep their earlier text. N/A
    // appears only when the range was searched and held no number, as with LB 5 and RB 2, because
    // the ends are not swapped. Text that is no number, such as a lone minus sign, reads as 0.
    if (!m_host || leftBoundaryLineEdit->text().isEmpty() ||
        rightBoundaryLineEdit->text().isEmpty())
        return;
    const QCPGraph* ref1 = m_host->curveSet().find(ref1ComboBox->currentText());
    if (!ref1)
        return;
    const VcselAlConcentrationCalculation::Ref1Range range =
        VcselAlConcentrationCalculation::ref1Range(curveView(ref1),
                                                   leftBoundaryLineEdit->text().toDouble(),
                                                   rightBoundaryLineEdit->text().toDouble());
    ref1AvgLabel->setText(range.found ? ref1ValueText(range.average) : ref1NotAvailable);
    ref1MaxLabel->setText(range.found ? ref1ValueText(range.maximum) : ref1NotAvailable);
    ref1MinLabel->setText(range.found ? ref1ValueText(range.minimum) : ref1NotAvailable);
}

// Works in two steps: everything that can refuse the row happens here, with a message for missing
// curves or a failed check, and only then are the closures queued that write the points and report
// on them.
void VcselAlConcentrationCalibrationInputWidget::calculate(ResultBatch& batch)
{
    if (!m_host)
        return;
    using Calc = VcselAlConcentrationCalculation;
    Calc::Inputs in;
    in.elementName = elementComboBox->currentText();
    in.ref1Name = ref1ComboBox->currentText();
    in.ref2Name = ref2ComboBox->currentText();
    QCPGraph* element = m_host->curveSet().find(in.elementName);
    QCPGraph* ref1 = m_host->curveSet().find(in.ref1Name);
    QCPGraph* ref2 = m_host->curveSet().find(in.ref2Name);
    // All missing names are collected first, so one message covers the three curves.
    QStringList missing;
    if (!element)
        missing << in.elementName;
    if (!ref1)
        missing << in.ref1Name;
    if (!ref2)
        missing << in.ref2Name;
    if (!missing.isEmpty()) {
        m_host->messages().tell(missingCurvesMessage(missing), QStringLiteral("Warning"));
        return;
    }
    in.element = curveView(element);
    in.ref1 = curveView(ref1);
    in.ref2 = curveView(ref2);
    in.lb = leftBoundaryLineEdit->text().toDouble();
    in.rb = rightBoundaryLineEdit->text().toDouble();
    in.rsf1 = rsf1LineEdit->text().toDouble();
    in.rsf2 = rsf2LineEdit->text().toDouble();
    // Checked before the result curve is requested, so a refused row does not ask for one. The
    // check also ensures that REF1 and REF2 have a point for every element point, as calculate()
    // pairs them by index.
    const Calc::Check check = Calc::check(in);
    if (!check.refusal.isEmpty()) {
        m_host->messages().tell(check.refusal, QStringLiteral("Warning"));
        return;
    }
    QCPGraph* resultCurve =
        SettingsWindowSupport::resultCurve(m_host, element, Calc::resultName(in.elementName));
    if (!resultCurve)
        return;
    // The curves are read where they are when the batch runs.
    const int count = in.element.count();
    // The spread is fixed here and not computed again in the batch. With REF1 between 200 and 1000
    // in the range it is 800; a REF1 value of 400 gives R = 0.5, so RSF1 = 2 and RSF2 = 4 mix to
    // 3, and an element value of 50 over a REF2 of 10 becomes 15.
    const double spread = check.spread;
    // Copied to a local so that the closures capture the host itself and no pointer to this row.
    AnalysisHost* host = m_host;
    // The count is the room for points, an upper limit: points without a finite value are left
    // out, and the rest keep the element's order.
    batch.add(
        resultCurve, count, {element, ref1, ref2}, ResultPoints::Ascending,
        [in, element, ref1, ref2, spread](const PointSpan& out) mutable {
            // The views taken for the check may no longer match the curves' storage, so they are
            // taken again from the graphs; mutable lets the closure overwrite its own copy of the
            // inputs.
            in.element = curveView(element);
            in.ref1 = curveView(ref1);
            in.ref2 = curveView(ref2);
            return Calc::calculate(in, spread, out).count;
        },
        [in, count, host](int kept) {
            // Only the number of kept points arrives here, so the result is rebuilt from it: 97
            // kept of 100 means 3 left out. With none left out the note is empty and nothing is
            // told.
            Calc::Result result;
            result.count = kept;
            result.leftOut = count - kept;
            const QString note = Calc::leftOutMessage(in, result);
            if (!note.isEmpty())
                host->messages().tell(note, QStringLiteral("Warning"));
        });
}

void VcselAlConcentrationCalibrationInputWidget::deleteInputButtonClicked()
{
    // close() leads to closeEvent(), which takes the boundary lines off the chart.
    close();
    // Out of the window's layout at once, so the next Calculate skips it.
    setParent(nullptr);
    // Deletion waits for the event loop because the delete button, a child of this row, is still
    // emitting the click that led here.
    deleteLater();
}

void VcselAlConcentrationCalibrationInputWidget::closeEvent(QCloseEvent* event)
{
    // The lines are drawn on the chart, not in this widget, so hiding the row would not remove
    // them.
    m_lines.remove();
    QWidget::closeEvent(event);
}

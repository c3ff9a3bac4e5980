/*
 * Turns two curves, two depth ranges and a concentration into an RSF, keeping boundary inputs and
 * chart lines in step both ways. The texts are the values that count: means and the calculation
 * read them, and the lines mirror them. A finished edit redraws a line that is already drawn,
 * while a drag writes the line's place into the text, which renews the mean. Lines first appear on
 * focus, which travels through the window and returns as showBoundaries. After closeRow the row
 * draws no more lines.
 */
#include "quantification/rsfquantificationcalibrationinputwidget.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/settingsrowbutton.h"
#include "analysis/settingsrowcaption.h"
#include "chart/xaxisunit.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "quantification/rsfcalibration.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "quantification/scombobox.h"
#include "quantification/slineedit.h"

// Named, so that a batch of the unity build meets no second definition.
namespace rsfrow {
// Two boundary inputs share one caption, so each gets under half a field: 2 × 47 = 94, which
// leaves some room for spacing within about 100.
constexpr int fieldWidth = 100;
constexpr int boundaryWidth = 47;

void fixWidth(QWidget* widget, int width)
{
    widget->setMinimumWidth(width);
    widget->setMaximumWidth(width);
}

// A caption and its field side by side.
QHBoxLayout* pair(const QString& caption, QWidget* field, QWidget* second = nullptr)
{
    // Neither the layout nor the caption has a parent yet. The caller must add the layout to a
    // column, and the captions get their parent once that column joins the row's own layout.
    auto* layout = new QHBoxLayout;
    layout->addWidget(new SettingsRowCaption(caption));
    layout->addWidget(field);
    if (second)
        layout->addWidget(second);
    return layout;
}

double linePosition(const QCPGraph* line)
{
    // The points of a vertical line share one key, so the first gives its depth. Without points
    // there is nothing to dereference, and the result is 0.
    return line->data()->isEmpty() ? 0.0 : line->data()->constBegin()->key;
}
} // namespace rsfrow

RSFQuantificationCalibrationInputWidget::RSFQuantificationCalibrationInputWidget(
    RSFQuantificationCalibrationAnalysisWindow* window, AnalysisHost* host)
    : SettingsRow(window), m_host(host), m_window(window)
{
    createUI();
}

void RSFQuantificationCalibrationInputWidget::createUI()
{
    deleteButton = new SettingsRowButton<QPushButton>(QStringLiteral("-"), this);
    deleteButton->setMaximumWidth(20);

    elementComboBox = createCurveNameComboBox(this, m_host);
    refComboBox = createCurveNameComboBox(this, m_host);
    elementCountLineEdit = new QLineEdit(this);
    refCountLineEdit = new QLineEdit(this);
    elementLeftLineEdit = new SLineEdit(this);
    elementRightLineEdit = new SLineEdit(this);
    refLeftLineEdit = new SLineEdit(this);
    refRightLineEdit = new SLineEdit(this);
    concentrationLineEdit = new SLineEdit(this);
    rsfLineEdit = new QLineEdit(this);
    calculateButton = new SettingsRowButton<QPushButton>(QStringLiteral("Calculate"), this);
    linkedCheckBox = new SettingsRowButton<QCheckBox>(QStringLiteral("Linked"), this);

    // The casts give the braced list a single element type, which the mixed pointer types would
    // not deduce.
    for (QWidget* field :
         {static_cast<QWidget*>(elementComboBox), static_cast<QWidget*>(refComboBox),
          static_cast<QWidget*>(elementCountLineEdit), static_cast<QWidget*>(refCountLineEdit),
          static_cast<QWidget*>(concentrationLineEdit), static_cast<QWidget*>(rsfLineEdit)})
        rsfrow::fixWidth(field, rsfrow::fieldWidth);
    for (SLineEdit* boundary :
         {elementLeftLineEdit, elementRightLineEdit, refLeftLineEdit, refRightLineEdit}) {
        rsfrow::fixWidth(boundary, rsfrow::boundaryWidth);
        boundary->setAlignment(Qt::AlignCenter);
    }
    concentrationLineEdit->setAlignment(Qt::AlignCenter);

    auto* elementColumn = new QVBoxLayout;
    elementColumn->addLayout(rsfrow::pair(QStringLiteral("Elemt"), elementComboBox));
    elementColumn->addLayout(rsfrow::pair(QStringLiteral("Count"), elementCountLineEdit));
    elementColumn->addLayout(
        rsfrow::pair(QStringLiteral("LB RB"), elementLeftLineEdit, elementRightLineEdit));
    auto* refColumn = new QVBoxLayout;
    refColumn->addLayout(rsfrow::pair(QStringLiteral("REF"), refComboBox));
    refColumn->addLayout(rsfrow::pair(QStringLiteral("Count"), refCountLineEdit));
    refColumn->addLayout(rsfrow::pair(QStringLiteral("LB RB"), refLeftLineEdit, refRightLineEdit));
    auto* calculateColumn = new QVBoxLayout;
    calculateColumn->addWidget(calculateButton);
    calculateColumn->addLayout(rsfrow::pair(QStringLiteral("Conc"), concentrationLineEdit));
    calculateColumn->addWidget(linkedCheckBox);
    auto* rsfColumn = new QVBoxLayout;
    rsfColumn->addLayout(rsfrow::pair(QStringLiteral("RSF"), rsfLineEdit));

    auto* row = new QHBoxLayout(this);
    row->addWidget(deleteButton);
    row->addLayout(elementColumn);
    row->addLayout(refColumn);
    row->addLayout(calculateColumn);
    row->addLayout(rsfColumn);
    row->addStretch();

    using Row = RSFQuantificationCalibrationInputWidget;
    connect(calculateButton, &QPushButton::clicked, this, &Row::calculateButtonClicked);
    connect(deleteButton, &QPushButton::clicked, this, &Row::deleteInputButtonClicked);
    // Focus is reported to the window and not handled here, because the other rows have to hide
    // their lines too.
    for (SLineEdit* boundary :
         {elementLeftLineEdit, elementRightLineEdit, refLeftLineEdit, refRightLineEdit})
        connect(boundary, &SLineEdit::gotFocus, m_window,
                &RSFQuantificationCalibrationAnalysisWindow::showCorrespondingBoundariesHideOthers);
    // Lines follow editingFinished, so they move once per completed entry and not at each
    // keystroke. The means follow textChanged, which setText emits as well. Since setText does not
    // emit editingFinished, code that fills an input and wants the line moved must emit it by
    // hand.
    connect(elementLeftLineEdit, &QLineEdit::editingFinished, this,
            &Row::renewLB_1_byEditingFinished);
    connect(elementRightLineEdit, &QLineEdit::editingFinished, this,
            &Row::renewRB_1_byEditingFinished);
    connect(refLeftLineEdit, &QLineEdit::editingFinished, this, &Row::renewLB_2_byEditingFinished);
    connect(refRightLineEdit, &QLineEdit::editingFinished, this, &Row::renewRB_2_byEditingFinished);
    connect(elementLeftLineEdit, &QLineEdit::textChanged, this,
            &Row::renewElementCount_1_byBoundaries);
    connect(elementRightLineEdit, &QLineEdit::textChanged, this,
            &Row::renewElementCount_1_byBoundaries);
    connect(refLeftLineEdit, &QLineEdit::textChanged, this, &Row::renewREFCount_1_byBoundaries);
    connect(refRightLineEdit, &QLineEdit::textChanged, this, &Row::renewREFCount_1_byBoundaries);
    // The clicked signal does not come from setChecked, so code that ticks the box that way must
    // call the slot itself.
    connect(linkedCheckBox, &QCheckBox::clicked, this, &Row::LBRBLinked_CheckBoxChecked);

    // The settings object's texts; the Linked state is not kept.
    bindText(QLatin1String("element"), elementComboBox);
    // The keys name the values in the settings object; a renamed key would no longer match
    // settings saved earlier.
    bindText(QLatin1String("REF"), refComboBox);
    bindText(QLatin1String("ELMTCount"), elementCountLineEdit);
    bindText(QLatin1String("REFCount"), refCountLineEdit);
    bindText(QLatin1String("ELMT_LB"), elementLeftLineEdit);
    bindText(QLatin1String("ELMT_RB"), elementRightLineEdit);
    bindText(QLatin1String("REF_LB"), refLeftLineEdit);
    bindText(QLatin1String("REF_RB"), refRightLineEdit);
    bindText(QLatin1String("Conc"), concentrationLineEdit);
    bindText(QLatin1String("RSF"), rsfLineEdit);
}

// --- Lines ---

QCPGraph* RSFQuantificationCalibrationInputWidget::onChart(const QPointer<QCPGraph>& line) const
{
    // Null stands for three cases: no host, a line already destroyed (QPointer has cleared
    // itself), and a line the curve set does not find. The callers treat them alike, as not drawn.
    return m_host && line ? m_host->curveSet().find(line.data()) : nullptr;
}

QCPGraph* RSFQuantificationCalibrationInputWidget::elementLeftLine() const
{
    return onChart(m_elementLeftLine);
}

QCPGraph* RSFQuantificationCalibrationInputWidget::elementRightLine() const
{
    return onChart(m_elementRightLine);
}

QCPGraph* RSFQuantificationCalibrationInputWidget::refLeftLine() const
{
    return onChart(m_refLeftLine);
}

QCPGraph* RSFQuantificationCalibrationInputWidget::refRightLine() const
{
    return onChart(m_refRightLine);
}

// Each call asks for a new line. The caller must store the result and take the former line off
// first, or the old one would stay on the chart with no pointer left to remove it by.
QCPGraph* RSFQuantificationCalibrationInputWidget::drawLine(double pos)
{
    // A typed depth is a depth: -1 and -2 are no position codes here.
    return m_host ? m_host->chartItems().lineSet()->createUnRemovableVertical(pos, QString(), false)
                  : nullptr;
}

void RSFQuantificationCalibrationInputWidget::removeLine(QPointer<QCPGraph>& line)
{
    // The pointer is cleared even when nothing was on the chart, so that a stale one is not kept.
    if (QCPGraph* drawn = onChart(line))
        m_host->chartItems().removeFixedLine(drawn);
    line = nullptr;
}

void RSFQuantificationCalibrationInputWidget::redraw(QPointer<QCPGraph>& line, SLineEdit* input,
                                                     bool hidden)
{
    // Lines are introduced by focus alone. This lets linked inputs announce editingFinished freely
    // without drawing lines for a range the user has not opened.
    if (!onChart(line))
        return;
    // The line is replaced, not moved. Removal has to come first because it resets the same
    // pointer that the new line is stored in.
    removeLine(line);
    line = drawLine(RsfCalibration::number(input->text()));
    // Hiding comes before the chart's redraw, so that a line meant to be hidden does not flash up.
    if (line && hidden)
        line->setVisible(false);
    m_host->chartItems().redraw();
}

void RSFQuantificationCalibrationInputWidget::renewLB_1_byEditingFinished()
{
    // Leaving the input also finishes the edit. The new line stays visible then, and it is the
    // focus of another boundary input that hides it.
    redraw(m_elementLeftLine, elementLeftLineEdit, false);
}

void RSFQuantificationCalibrationInputWidget::renewRB_1_byEditingFinished()
{
    redraw(m_elementRightLine, elementRightLineEdit, false);
}

void RSFQuantificationCalibrationInputWidget::renewLB_2_byEditingFinished()
{
    // While linked, the REF text changes because the element's input did, so the new REF line must
    // stay hidden behind the element pair. Unlinked, the user is editing REF itself and needs to
    // see it.
    redraw(m_refLeftLine, refLeftLineEdit, linkedCheckBox->isChecked());
}

void RSFQuantificationCalibrationInputWidget::renewRB_2_byEditingFinished()
{
    redraw(m_refRightLine, refRightLineEdit, linkedCheckBox->isChecked());
}

void RSFQuantificationCalibrationInputWidget::showPair(SLineEdit* left,
                                                       QPointer<QCPGraph>& leftLine,
                                                       SLineEdit* right,
                                                       QPointer<QCPGraph>& rightLine,
                                                       double defaultLeft, double defaultRight)
{
    // Text wins over the default: a filled input keeps its value, and only its line is shown or
    // drawn. The default is used for an empty input alone.
    const auto show = [this](SLineEdit* input, QPointer<QCPGraph>& line, double fallback) {
        if (!input->text().isEmpty()) {
            if (QCPGraph* drawn = onChart(line))
                drawn->setVisible(true);
            else
                line = drawLine(RsfCalibration::number(input->text()));
        } else if (onChart(line)) {
            // The text has to be set before the signal, because the slot behind it reads the text
            // to place the new line.
            input->setText(RsfCalibration::text(fallback));
            emit input->editingFinished();
        } else {
            // With no line on the chart the editingFinished slot would return early, so the line
            // is drawn directly.
            line = drawLine(fallback);
            input->setText(RsfCalibration::text(fallback));
        }
    };
    // Starting from an empty pair, filling the left input leaves the count alone because the right
    // is still empty; filling the right one then computes the mean over both.
    show(left, leftLine, defaultLeft);
    show(right, rightLine, defaultRight);
}

void RSFQuantificationCalibrationInputWidget::hidePair(QPointer<QCPGraph>& leftLine,
                                                       QPointer<QCPGraph>& rightLine)
{
    // Hidden lines stay on the chart, so the next focus only has to make them visible again.
    for (QPointer<QCPGraph>* line : {&leftLine, &rightLine})
        if (QCPGraph* drawn = onChart(*line))
            drawn->setVisible(false);
}

void RSFQuantificationCalibrationInputWidget::showBoundaries(SLineEdit* focused)
{
    // A focus signal arriving after closeRow would otherwise draw new lines, and closeRow does not
    // run twice to remove them.
    if (!m_host || m_closed)
        return;
    QCPGraph* reference = m_host->curveSet().find(refComboBox->currentText());
    // The view is made even when no REF curve was found, but it is passed on only when there is
    // one.
    const CurveView referencePoints = curveView(reference);
    XAxisUnit* unit = m_host->chartItems().depthUnit();
    // Without a depth unit the factor is 1.0, which takes the axis as nanometres.
    const double nmToUnit =
        unit ? unit->getTransformFactor(QStringLiteral("nm"), unit->getUnit()) : 1.0;
    // Both pairs take their defaults from this one range, based on the REF curve, so empty element
    // and REF inputs start at the same depths.
    const RsfCalibration::Range range = RsfCalibration::defaultRange(
        reference ? &referencePoints : nullptr, m_host->chartItems().xCenter(), nmToUnit);

    if (focused == elementLeftLineEdit || focused == elementRightLineEdit)
        showPair(elementLeftLineEdit, m_elementLeftLine, elementRightLineEdit, m_elementRightLine,
                 range.left, range.right);
    else
        hidePair(m_elementLeftLine, m_elementRightLine);
    if (focused == refLeftLineEdit || focused == refRightLineEdit)
        showPair(refLeftLineEdit, m_refLeftLine, refRightLineEdit, m_refRightLine, range.left,
                 range.right);
    else
        hidePair(m_refLeftLine, m_refRightLine);
}

void RSFQuantificationCalibrationInputWidget::renewBoundaries_byDragging()
{
    // The list holds the addresses of the members, not their values. With Linked on, setText on an
    // element input replaces the REF line during this loop, and the later entry must find the new
    // one.
    const QList<QPair<QPointer<QCPGraph>*, SLineEdit*>> lines = {
        {&m_elementLeftLine, elementLeftLineEdit},
        {&m_elementRightLine, elementRightLineEdit},
        {&m_refLeftLine, refLeftLineEdit},
        {&m_refRightLine, refRightLineEdit}};
    for (const auto& line : lines) {
        QCPGraph* drawn = onChart(*line.first);
        // A hidden line cannot have been dragged, so its input keeps the text it has. setText does
        // not emit editingFinished, so the dragged line itself is not redrawn.
        if (drawn && drawn->visible())
            line.second->setText(RsfCalibration::text(rsfrow::linePosition(drawn)));
    }
}

// --- Counts and the calculation ---

double RSFQuantificationCalibrationInputWidget::meanOf(QCPGraph* curve, const QLineEdit* left,
                                                       const QLineEdit* right) const
{
    if (!curve)
        return 0.0;
    return RsfCalibration::meanBetween(curveView(curve), RsfCalibration::number(left->text()),
                                       RsfCalibration::number(right->text()));
}

void RSFQuantificationCalibrationInputWidget::renewCount(SComboBox* box, const QLineEdit* left,
                                                         const QLineEdit* right, QLineEdit* count)
{
    // While an input is empty, as in the middle of retyping, the last count stays instead of a
    // mean over half a range.
    if (!m_host || left->text().isEmpty() || right->text().isEmpty())
        return;
    QCPGraph* curve = m_host->curveSet().find(box->currentText());
    // An unknown or empty curve name keeps the old count too.
    if (!curve)
        return;
    count->setText(RsfCalibration::text(meanOf(curve, left, right)));
}

void RSFQuantificationCalibrationInputWidget::renewElementCount_1_byBoundaries()
{
    renewCount(elementComboBox, elementLeftLineEdit, elementRightLineEdit, elementCountLineEdit);
}

void RSFQuantificationCalibrationInputWidget::renewREFCount_1_byBoundaries()
{
    renewCount(refComboBox, refLeftLineEdit, refRightLineEdit, refCountLineEdit);
}

void RSFQuantificationCalibrationInputWidget::calculateButtonClicked()
{
    if (!m_host)
        return;
    const QString elementName = elementComboBox->currentText();
    const QString refName = refComboBox->currentText();
    QCPGraph* element = m_host->curveSet().find(elementName);
    QCPGraph* reference = m_host->curveSet().find(refName);
    // Without both curves there is no RSF to derive: the one shown stays.
    if (!element || !reference) {
        m_host->messages().tell(QStringLiteral("Cannot find graph: ") + elementName +
                            QStringLiteral(" or ") + refName,
                        QStringLiteral("Warning"));
        return;
    }
    // Both means at once, so that their sums share the threads.
    const QVector<double> means = RsfCalibration::meansBetween(
        {{curveView(element), RsfCalibration::number(elementLeftLineEdit->text()),
          RsfCalibration::number(elementRightLineEdit->text())},
         {curveView(reference), RsfCalibration::number(refLeftLineEdit->text()),
          RsfCalibration::number(refRightLineEdit->text())}});
    // The results come in the order of the requests, element first. They are computed afresh from
    // the curves; the Count fields are not read, since they can be edited and may be older than
    // the ranges.
    const double elementMean = means.at(0);
    const double refMean = means.at(1);
    const double concentration = RsfCalibration::number(concentrationLineEdit->text());
    // REF goes before element in the arguments. With concentration 2, REF mean 300 and element
    // mean 100 the RSF is 2 × 300 / 100 = 6; swapped means would give about 0.67.
    rsfLineEdit->setText(
        RsfCalibration::text(RsfCalibration::rsf(concentration, refMean, elementMean)));
}

// --- Linked ranges ---

void RSFQuantificationCalibrationInputWidget::LB_LinkedOperation(QString linkedLB)
{
    refLeftLineEdit->setText(linkedLB);
    // setText has already renewed the REF count through textChanged, but the line moves only on
    // this signal.
    emit refLeftLineEdit->editingFinished();
}

void RSFQuantificationCalibrationInputWidget::RB_LinkedOperation(QString linkedRB)
{
    refRightLineEdit->setText(linkedRB);
    emit refRightLineEdit->editingFinished();
}

void RSFQuantificationCalibrationInputWidget::LBRBLinked_CheckBoxChecked(bool checked)
{
    using Row = RSFQuantificationCalibrationInputWidget;
    if (checked) {
        // The slot may run again while already linked; the unique connection keeps each change
        // from being copied twice.
        connect(elementLeftLineEdit, &QLineEdit::textChanged, this, &Row::LB_LinkedOperation,
                Qt::UniqueConnection);
        connect(elementRightLineEdit, &QLineEdit::textChanged, this, &Row::RB_LinkedOperation,
                Qt::UniqueConnection);
        // Disabled inputs take neither typing nor focus, so the element's range stays the single
        // source for REF.
        refLeftLineEdit->setEnabled(false);
        refRightLineEdit->setEnabled(false);
        // The connections act on later changes only, so the present texts are copied once here.
        // After a click the box already counts as checked, so REF lines redrawn by this come up
        // hidden.
        LB_LinkedOperation(elementLeftLineEdit->text());
        RB_LinkedOperation(elementRightLineEdit->text());
    } else {
        // Naming the slot removes the copying alone and leaves the count's own textChanged
        // connection in place. The REF inputs keep the last copied values.
        disconnect(elementLeftLineEdit, &QLineEdit::textChanged, this, &Row::LB_LinkedOperation);
        disconnect(elementRightLineEdit, &QLineEdit::textChanged, this, &Row::RB_LinkedOperation);
        refLeftLineEdit->setEnabled(true);
        refRightLineEdit->setEnabled(true);
    }
}

// --- The row's end ---

void RSFQuantificationCalibrationInputWidget::closeRow()
{
    if (m_closed)
        return;
    // Set before the lines go, this also bars showBoundaries from drawing them again.
    m_closed = true;
    removeLine(m_elementLeftLine);
    removeLine(m_elementRightLine);
    removeLine(m_refLeftLine);
    removeLine(m_refRightLine);
    if (m_host)
        m_host->chartItems().redraw();
}

void RSFQuantificationCalibrationInputWidget::deleteInputButtonClicked()
{
    // The row only points to its lines, so deleting the row would leave them on the chart.
    // Deletion is deferred because this runs inside a signal of the row's own child button, which
    // must outlive the call.
    closeRow();
    deleteLater();
}

/*
 * Stretches one peak's piece of a curve by a factor made from a typed number and a slider.
 * takePiece() keeps the live piece and working copies of its group, and magnifyCurve() hands those
 * copies with the current stretch to the host. A change of the controls runs calculate_AMValue(),
 * which announces the accumulated multiply, lets the window answer with this peak's own stretch,
 * and then applies it. Done merges the pieces and passes on to the window's next step. Most entry
 * points do nothing unless the panel is focused or a host exists.
 */
#include "rework/peakaligncontroller.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <memory>

#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "rework/depthstretchlimit.h"
#include "rework/peakalignreworkwindow.h"
#include "rework/peakmultiplies.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/splitmerge.h"

namespace {
const QColor peakCoral(255, 127, 80, 150);
const QColor buttonCoral(255, 127, 80, 255);
const QString doneTrace = QStringLiteral("void PeakAlignController::alignButton_clicked()");
const QString segmentTrace =
    QStringLiteral("PeakAlignController::get_originalSegment(QCPGraph *splitLine)");

void fillBackground(QWidget* widget, const QColor& color)
{
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    widget->setPalette(pal);
}
} // namespace

PeakAlignController::PeakAlignController(ReworkHost* reworkHost, int peakId, QString curveName,
                                         PeakAlignReworkWindow* window)
    : ReworkController(reworkHost), id(peakId), reworkCurveName(std::move(curveName)),
      reworkWindow(window)
{
    controllerName = QStringLiteral("Peak ") + QString::number(id);
    setMinimumWidth(1000);
    // Comes after controllerName is set, because the peak label takes its text from it.
    createUI();
}

// The copies are the panel's own: they go with it.
PeakAlignController::~PeakAlignController()
{
    clearOriginalData();
}

void PeakAlignController::createUI()
{
    peakLabel = new QLabel(controllerName);
    magnifyInput = new QLineEdit(QStringLiteral("1.00"));
    magnifyInput->setFixedWidth(50);
    magnifySlider = new QSlider(Qt::Horizontal);
    magnifySlider->setRange(PeakMultiplies::sliderMinimum, PeakMultiplies::sliderMaximum);
    magnifyValueLabel = new QLabel(QStringLiteral("1.0"));
    magnifyValueLabel->setFixedWidth(50);
    // Hidden but still in use: calculate_magnifyValue() reads its number back from this label.
    magnifyValueLabel->hide();
    accumulateMultiplyLabel = new QLabel(QStringLiteral("accumulateMultiply"));
    doneButton = new QPushButton(QStringLiteral("Done"));

    fillBackground(peakLabel, peakCoral);
    fillBackground(magnifySlider, peakCoral);
    fillBackground(doneButton, buttonCoral);
    QPalette pal = doneButton->palette();
    pal.setColor(QPalette::All, QPalette::Button, buttonCoral);
    pal.setColor(QPalette::All, QPalette::ButtonText, buttonCoral);
    doneButton->setPalette(pal);

    auto* row = new QHBoxLayout;
    row->setAlignment(Qt::AlignCenter);
    row->addWidget(peakLabel);
    row->addWidget(magnifyInput);
    row->addWidget(magnifySlider);
    row->addWidget(magnifyValueLabel);
    row->addWidget(accumulateMultiplyLabel);
    row->addWidget(doneButton);
    setLayout(row);

    connect(magnifyInput, &QLineEdit::editingFinished, this, &PeakAlignController::inputEntered);
    connect(doneButton, &QPushButton::clicked, this, &PeakAlignController::alignButton_clicked);
    connect(magnifySlider, &QSlider::valueChanged, this, &PeakAlignController::calculate_AMValue);
}

void PeakAlignController::inputEntered()
{
    // The slider's return to 0 runs the calculation once itself when it moves.
    reset_magnifySlider();
    // Needed when the slider already stood at 0, since setValue() then emits nothing. After a real
    // move it repeats the calculation with the same input.
    calculate_AMValue();
}

QCPGraph* PeakAlignController::getClosetSegment() const
{
    return closetSegment;
}

// Copies deleted elsewhere have become null and are left out, so the result can be shorter than
// originalSegments.
QList<QCPGraph*> PeakAlignController::getOriginalSegments() const
{
    QList<QCPGraph*> copies;
    for (const QPointer<QCPGraph>& copy : originalSegments)
        if (copy)
            copies.append(copy);
    return copies;
}

// --- The piece ---

void PeakAlignController::takePiece(QCPGraph* segment, bool copyNow)
{
    // The old copies leave the chart before the pointers to them are overwritten; later nothing
    // would lead to them.
    clearOriginalData();
    closetSegment = segment;
    // Marks a piece whose copies are still owed; magnifyCurve() takes them before its first
    // stretch. Without a piece nothing is owed.
    m_copiesPending = segment && !copyNow;
    if (!segment || !copyNow || !host)
        return;
    originalSegment = host->curves().workingCopy(segment);
    // The caller owns the two lists but not the curves in them, so the unique_ptrs free only the
    // lists.
    const std::unique_ptr<QList<QCPGraph*>> group(host->curves().groupOf(segment));
    const std::unique_ptr<QList<QCPGraph*>> copies(host->curves().workingCopies(group.get()));
    for (QCPGraph* copy : *copies)
        originalSegments.append(copy);
}

void PeakAlignController::showUp(QCPGraph* splitLine)
{
    Q_UNUSED(splitLine)
    show();
}

void PeakAlignController::renew_originalSegment()
{
    // A position of -1 means there is no place to look beside, so the present piece and copies
    // stay.
    if (splitLinePos == -1 || !host)
        return;
    takePiece(host->edits().pieceBeside(reworkCurveName, splitLinePos));
}

// Changes only the target. The copies and the pending mark stay as they were, whereas takePiece()
// renews all of them together.
void PeakAlignController::setClosetSegment(QCPGraph* segment)
{
    closetSegment = segment;
}

void PeakAlignController::set_default_originalSegment()
{
    if (!host)
        return;
    // The panels are made before any alignment, and a click takes the piece
    // again: the copies of this one wait for its first stretch, so that a
    // window of many peaks holds no copies of long groups it never uses.
    takePiece(host->edits().pieceBeside(reworkCurveName, 0.0), false);
    // From here on the position is no longer -1, so renew_originalSegment() can search beside key
    // 0.
    splitLinePos = 0;
}

void PeakAlignController::get_originalSegment(QCPGraph* splitLine)
{
    qCDebug(lcTrace) << segmentTrace + QStringLiteral(" START");
    if (!splitLine || !host)
        return;
    qCDebug(lcTrace) << segmentTrace + QStringLiteral(" 1");
    QCPGraph* segment = host->edits().pieceBeside(reworkCurveName, splitLine);
    qCDebug(lcTrace) << segmentTrace + QStringLiteral(" 2");
    takePiece(segment);
    qCDebug(lcTrace) << segmentTrace + QStringLiteral(" 3");
    // Without a piece or a point on the line the former splitLinePos stays, although takePiece()
    // has already replaced the piece and its copies.
    if (!segment || splitLine->data()->isEmpty())
        return;
    qCDebug(lcTrace) << segmentTrace + QStringLiteral(" 4");
    // The key of the line's first point stands for the position of the whole line.
    splitLinePos = splitLine->data()->constBegin()->key;
    qCDebug(lcTrace) << segmentTrace + QStringLiteral(" 5");
    qCDebug(lcTrace) << segmentTrace + QStringLiteral(" END");
}

void PeakAlignController::clearSegmentData()
{
    // A dropped copy is gone from the chart, so nothing can take it for a curve.
    removeReworkGraph(originalSegment);
    originalSegment = nullptr;
}

void PeakAlignController::clearSegmentsData()
{
    for (const QPointer<QCPGraph>& copy : originalSegments)
        removeReworkGraph(copy);
    originalSegments.clear();
}

// Drops only the panel's copies. closetSegment is a curve of the chart and is left alone.
void PeakAlignController::clearOriginalData()
{
    clearSegmentData();
    clearSegmentsData();
}

void PeakAlignController::showSegmentsData()
{
    for (int i = 0; i < originalSegments.size(); ++i)
        if (originalSegments.at(i))
            qCDebug(lcTrace) << "i: " + QString::number(i) +
                                    " groupedSegmentName: " + originalSegments.at(i)->name();
}

// --- Texts and numbers ---

void PeakAlignController::setMagnifyInput(double magnifyValue)
{
    if (magnifyInput)
        magnifyInput->setText(PeakMultiplies::inputText(magnifyValue));
}

void PeakAlignController::setMagnifyvalue(double magnifyValue)
{
    // A stretch that is no valid depth stretch keeps the last valid one.
    // The piece gets the number the panel shows, not more digits.
    const QString text = PeakMultiplies::inputText(magnifyValue);
    // Both numbers are tested because rounding to text can turn a tiny valid stretch into 0. On
    // refusal the number, the input and the label all stay unchanged.
    if (!DepthStretchLimit::isValid(magnifyValue) || !DepthStretchLimit::isValid(text.toDouble()))
        return;
    m_magnifyValue = text.toDouble();
    if (magnifyInput)
        magnifyInput->setText(text);
    if (magnifyValueLabel)
        magnifyValueLabel->setText(text);
}

// Follows the same rule as setMagnifyvalue() but leaves magnifyInput alone: the accumulated
// multiply is calculated from that text, so writing the result there would change the next
// calculation.
void PeakAlignController::setMagnifyResult_causedby_AMValueChanged(double magnifyValue)
{
    const QString text = PeakMultiplies::magnifyResultText(magnifyValue);
    if (!DepthStretchLimit::isValid(magnifyValue) || !DepthStretchLimit::isValid(text.toDouble()))
        return;
    m_magnifyValue = text.toDouble();
    if (magnifyValueLabel)
        magnifyValueLabel->setText(text);
}

void PeakAlignController::setAccumulateMultiplyVisible(bool visible)
{
    if (accumulateMultiplyLabel)
        accumulateMultiplyLabel->setVisible(visible);
}

// Stores and shows the value without a signal or a stretch, so setting it from outside starts no
// further calculation.
void PeakAlignController::setAccumulateMultiplyValue(double value)
{
    const QString text = PeakMultiplies::accumulatedText(value);
    if (!DepthStretchLimit::isValid(value) || !DepthStretchLimit::isValid(text.toDouble()))
        return;
    m_accumulateMultiply = text.toDouble();
    if (accumulateMultiplyLabel)
        accumulateMultiplyLabel->setText(text);
}

QString PeakAlignController::getReworkCurveName()
{
    return reworkCurveName;
}

double PeakAlignController::get_MagnifyValue()
{
    return m_magnifyValue;
}

double PeakAlignController::get_AMValue()
{
    return m_accumulateMultiply;
}

int PeakAlignController::get_id()
{
    return id;
}

void PeakAlignController::set_undoStamp(int peak_index, int stamp)
{
    // Peak indexes count from 0 and ids from 1: index 2 belongs to the panel with id 3. Other
    // panels ignore the call.
    if (id == peak_index + 1)
        undoStamp = stamp;
}

// --- Stretching ---

void PeakAlignController::magnifyCurve()
{
    if (!closetSegment || !host)
        return;
    // Last moment for the postponed copies: they have to be taken before the piece is stretched.
    // takePiece() also clears the pending mark, so this happens once per piece.
    if (m_copiesPending)
        takePiece(closetSegment, true);
    qCDebug(lcTrace) << "reworkCurveName: " + reworkCurveName;
    QList<QCPGraph*> copies = getOriginalSegments();
    // Each slider tick comes through here, so without the pause one drag could push many undo
    // steps.
    const UndoService::PauseScope pause(host->undo());
    host->edits().magnifyGroupKeys(&copies, m_magnifyValue, 0);
    host->redraw();
}

void PeakAlignController::reset_magnifySlider()
{
    // A slider that really moves emits valueChanged, which runs calculate_AMValue() before this
    // returns.
    if (isFocused && magnifySlider)
        magnifySlider->setValue(0);
}

// Takes the product of input and slider directly as this piece's stretch, without announcing an
// accumulated multiply first as calculate_AMValue() does.
void PeakAlignController::calculate_magnifyValue()
{
    if (!isFocused || !magnifyInput || !magnifySlider)
        return;
    const std::optional<double> m =
        PeakMultiplies::accumulatedOfInput(magnifyInput->text(), magnifySlider->value());
    if (!m)
        return;
    magnifyValueLabel->setText(PeakMultiplies::accumulatedText(*m));
    // Read back from the label, so that the stretch applied equals the number in the text.
    m_magnifyValue = magnifyValueLabel->text().toDouble();
    magnifyCurve();
    emit magnifyChanged(id);
}

// setText() does not emit editingFinished, so this changes the text without starting a
// calculation.
void PeakAlignController::change_magnifyInput(int valueFromSlider)
{
    if (magnifyInput)
        magnifyInput->setText(PeakMultiplies::accumulatedText(valueFromSlider / sliderDivisor));
}

void PeakAlignController::change_magnifySlider()
{
    if (!magnifyInput || !magnifySlider)
        return;
    // Text that is not a number is passed on as 0. When no slider position comes back the slider
    // stays; a move runs calculate_AMValue() if the panel is focused.
    if (const std::optional<int> steps =
            PeakMultiplies::sliderOfInput(magnifyInput->text().toDouble()))
        magnifySlider->setValue(*steps);
}

void PeakAlignController::calculate_AMValue()
{
    if (!isFocused || !magnifyInput || !magnifySlider)
        return;
    // An accumulated multiply that is no valid stretch (0 or less, not a
    // number) is refused: the piece keeps the last valid one.
    const std::optional<double> a =
        PeakMultiplies::accumulatedOfInput(magnifyInput->text(), magnifySlider->value());
    if (!a)
        return;
    accumulateMultiplyLabel->setText(PeakMultiplies::accumulatedText(*a));
    m_accumulateMultiply = accumulateMultiplyLabel->text().toDouble();
    // The window derives this peak's own stretch before it is applied.
    emit accumulateMultiplyChanged(id);
    // Uses m_magnifyValue, which this method does not set itself. The receiver of the signal above
    // has to set it during the emit; over a queued connection the stretch would still use the
    // previous value.
    magnifyCurve();
    emit magnifyChanged(id);
}

void PeakAlignController::alignButton_clicked()
{
    qCDebug(lcTrace) << doneTrace + QStringLiteral(" START");
    if (!isFocused || !host)
        return;
    qCDebug(lcTrace) << doneTrace + QStringLiteral(" 1");
    // Keeps the part before the first backtick, so "Al-2`3" gives "Al-2"; a name without one stays
    // whole.
    const QString base = reworkCurveName.section(QLatin1Char('`'), 0, 0);
    host->selectFirstContaining(base);
    qCDebug(lcTrace) << doneTrace + QStringLiteral(" 1.1");
    host->edits().splitMerge().mergeSelectedGroups();
    qCDebug(lcTrace) << doneTrace + QStringLiteral(" 1.2");
    // The window counts peaks from 0, the panel's id from 1.
    if (reworkWindow)
        reworkWindow->autoPeakAlign_afterSplitLine(id - 1);
    qCDebug(lcTrace) << doneTrace + QStringLiteral(" 1.3");
    // Tested again because the window's step has run other code since the first test.
    if (!host)
        return;
    qCDebug(lcTrace) << doneTrace + QStringLiteral(" 2");
    // Looked up by name only now, after the merge and the window's step, instead of keeping a
    // pointer across them.
    host->edits().splitMerge().mergePiecesOf(host->curves().find(reworkCurveName));
    qCDebug(lcTrace) << doneTrace + QStringLiteral(" 3");
    setHighlighted(false);
    qCDebug(lcTrace) << doneTrace + QStringLiteral(" END");
}

void PeakAlignController::showEvent(QShowEvent* event)
{
    ReworkController::showEvent(event);
}

void PeakAlignController::closeEvent(QCloseEvent* event)
{
    // The copies go with the panel at once, not when the window is deleted.
    clearOriginalData();
    // deleteLater() leaves the panel alive until control returns to the event loop. With no piece
    // and no pending copies, a late magnifyCurve() returns at once.
    closetSegment = nullptr;
    m_copiesPending = false;
    event->accept();
    deleteLater();
}

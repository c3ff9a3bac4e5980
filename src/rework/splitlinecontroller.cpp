/*
 * Turns edits in the panel's widgets, and positions handed in through its slots, into one line on
 * the chart. The input, the slider and setSplitLinePos() pass their value to m_position, which
 * answers with a LineUpdate; apply() then writes the texts back and draws or removes the line.
 * Splits and cut-index lookups read the position from the label's number, not from the drawn
 * graph. The line is held by a guarded pointer, and the slots that need the host do nothing
 * without one.
 */
#include "rework/splitlinecontroller.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "features/alignmentprocedures.h"
#include "platform/debugchannel.h"
#include "plot/chartwidget.h"
#include "rework/reworkedithost.h"
#include "rework/reworkhost.h"
#include "rework/splitmerge.h"

const QColor SplitLineController::splitLineColor = QColor(0, 204, 255, 255);

namespace {
const QColor lineBlue(30, 144, 255, 150);
const QColor buttonBlue(30, 144, 255, 255);

void fillBackground(QWidget* widget, const QColor& color)
{
    // Without auto-fill, a child widget shows its parent's background and the Window brush set
    // below would not be painted.
    widget->setAutoFillBackground(true);
    QPalette pal = widget->palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(color));
    widget->setPalette(pal);
}
} // namespace

SplitLineController::SplitLineController(ReworkHost* reworkHost, int lineId, QString curveName,
                                         QString type)
    : ReworkController(reworkHost), id(lineId), reworkCurveName(std::move(curveName)),
      lineType(std::move(type))
{
    setMinimumWidth(1000);
    // Runs last because it builds the caption from id. A virtual call made inside a constructor
    // reaches this class's version, not that of a derived class.
    createUI();
}

// The line is the panel's own: it goes with the panel even when the panel
// is deleted without being closed.
SplitLineController::~SplitLineController()
{
    removeReworkGraph(splitLine);
}

QCPGraph* SplitLineController::getSplitLine() const
{
    return splitLine;
}

void SplitLineController::createUI()
{
    controllerName = QStringLiteral("Line ") + QString::number(id);
    lineLabel = new QLabel(controllerName);
    posInput = new QLineEdit(m_position.inputText());
    fitNumberWidth(posInput);
    posSlider = new QSlider(Qt::Horizontal);
    // These are the limits moveSlider() clamps to, so a value coming from the widget passes
    // through it unchanged.
    posSlider->setRange(SplitLinePosition::sliderMinimum, SplitLinePosition::sliderMaximum);
    posLabel = new QLabel(m_position.labelText());
    fitNumberWidth(posLabel);
    splitButton = new QPushButton(QStringLiteral("Split"));

    fillBackground(lineLabel, lineBlue);
    fillBackground(posSlider, lineBlue);
    fillBackground(splitButton, buttonBlue);
    QPalette pal = splitButton->palette();
    pal.setColor(QPalette::All, QPalette::Button, buttonBlue);
    pal.setColor(QPalette::All, QPalette::ButtonText, buttonBlue);
    splitButton->setPalette(pal);
    // No window shows it: the split chain is there for one that does.
    splitButton->hide();

    auto* row = new QHBoxLayout;
    row->addWidget(lineLabel);
    row->addWidget(posInput);
    row->addWidget(posSlider);
    row->addWidget(posLabel);
    row->addWidget(splitButton);
    setLayout(row);

    connect(posSlider, &QSlider::valueChanged, this, &SplitLineController::calculateSplitLinePos);
    // editingFinished comes on Enter and can also come when the field loses focus, so leaving the
    // input may return the slider to 0 as well.
    connect(posInput, &QLineEdit::editingFinished, this, &SplitLineController::inputEntered);
    // Slots run in the order they were connected: the cut index is looked up while the curve is
    // still whole, and only then does the next connection split it. The empty qOverload picks the
    // version that takes no arguments.
    connect(splitButton, &QPushButton::clicked, this,
            qOverload<>(&SplitLineController::record_CutPointIndex));
    connect(splitButton, &QPushButton::clicked, this, &SplitLineController::call_Vorlix_toSplit);
}

// The texts are taken from m_position, not from the update, so the input is refreshed even when
// the action is None. After closing, the label text no longer changes and writing it again has no
// effect.
void SplitLineController::apply(const SplitLinePosition::LineUpdate& update)
{
    if (posInput)
        posInput->setText(m_position.inputText());
    if (posLabel)
        posLabel->setText(m_position.labelText());
    // An unblocked setValue() would emit valueChanged and come back here through
    // calculateSplitLinePos(). With the slider at 20 and 100 typed in the input, the slider
    // returns to 0 and the line would be placed at 100 twice.
    if (posSlider && posSlider->value() != m_position.slider()) {
        const QSignalBlocker block(posSlider);
        posSlider->setValue(m_position.slider());
    }
    switch (update.action) {
    case SplitLinePosition::LineAction::None:
        break;
    case SplitLinePosition::LineAction::Place:
        create_Vorlix_SplitLine(update.position);
        break;
    case SplitLinePosition::LineAction::Remove:
        // The main window draws no line below 0; the old one must not
        // stay behind at a place the label no longer shows.
        deleteSplitLine();
        if (host)
            host->redraw();
        break;
    }
}

void SplitLineController::inputEntered()
{
    if (posInput)
        apply(m_position.editInput(posInput->text()));
}

// --- Slots ---

void SplitLineController::reset_posSlider()
{
    // Signals stay on here on purpose of the result: a slider that was elsewhere emits
    // valueChanged, and the line moves back to the base position in the input. At 0 already,
    // nothing is emitted and nothing moves.
    if (posSlider)
        posSlider->setValue(0);
}

void SplitLineController::calculateSplitLinePos()
{
    if (posSlider)
        apply(m_position.moveSlider(posSlider->value()));
}

void SplitLineController::create_Vorlix_SplitLine(double pos)
{
    if (!host)
        return;
    // The present line, null before the first one is drawn, goes in, and the graph that comes back
    // is the one the panel keeps from here on.
    QCPGraph* line = drawPanelLine(*host, splitLine, pos, lineType, splitLineColor);
    if (!line) {
        // Refused: the panel never keeps a line the label does not show.
        deleteSplitLine();
        return;
    }
    splitLine = line;
}

void SplitLineController::deleteSplitLine()
{
    // The pointer is cleared after the removal, so the destructor that follows a close hands over
    // null and not the graph already taken off.
    removeReworkGraph(splitLine);
    splitLine = nullptr;
}

void SplitLineController::set_undoStamp(double splitLine_pos, int stamp)
{
    // The label carries six significant digits, so a stamp reported for 1234.567 does not match
    // the label 1234.57 and is ignored.
    if (m_position.labelEquals(splitLine_pos))
        undoStamp = stamp;
}

void SplitLineController::call_Vorlix_toSplit()
{
    if (!host)
        return;
    // The split uses the curve's name and the label's number, so it does not depend on a drawn
    // line. The graph is tested afterwards because the guarded pointer turns null if the line was
    // deleted meanwhile.
    host->edits().splitMerge().splitNamedAt(reworkCurveName, m_position.position());
    if (splitLine)
        emit splitButtonClicked_ForwardingSplitLine(splitLine);
}

void SplitLineController::setSplitLinePos(double pos)
{
    // The position passes through text: 1234.567 becomes the input 1234.57, and the line is placed
    // at that rounded number with the slider back at 0.
    apply(m_position.setSplitLinePos(pos));
    if (host)
        host->redraw();
}

void SplitLineController::setSplitLinePos(QString curveName, int cutPoint_index)
{
    if (!host)
        return;
    setSplitLinePos(host->alignments()->get_pointPos_by_index(curveName, cutPoint_index));
}

void SplitLineController::record_CutPointIndex()
{
    // Without a host the last recorded index stays, which is -1 until one has been recorded.
    if (host)
        cutPointIndex = host->edits().cutIndex(reworkCurveName, m_position.position());
}

void SplitLineController::record_CutPointIndex(double splitLine_pos, int index)
{
    if (m_position.labelEquals(splitLine_pos))
        cutPointIndex = index;
}

int SplitLineController::get_cutPoint_index()
{
    return cutPointIndex;
}

QString SplitLineController::getSplitLinePos()
{
    return m_position.labelText();
}

void SplitLineController::closeEvent(QCloseEvent* event)
{
    qCDebug(lcTrace) << "virtual void SplitLineController::closeEvent(QCloseEvent*)";
    // Comes first, so that a position arriving between here and the actual deletion is answered
    // with None and draws no new line.
    m_position.close();
    deleteSplitLine();
    if (host)
        host->redraw();
    event->accept();
    // The object is still handling its own event, so deletion waits until control is back in the
    // event loop.
    deleteLater();
}

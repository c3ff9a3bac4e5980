/*
 * Base for the analysis windows: it builds shared rows of controls, keeps two vertical boundary
 * lines on the chart in step with two inputs, and takes the lines off again when the window
 * closes. The host gives access to the chart and may be null, in which case the chart work is
 * skipped. createUI() has to run before the rows are laid out, shown or read for boundaries,
 * because it makes the widgets they use. Edits go from an input through editingFinished to
 * moveBoundary(), while drags go the other way, from the line to the input's text. Chart curves
 * can vanish at any time, so remembered pointers are looked up in the host's curve set before use.
 */
#include "analysis/analyzewindow.h"
#include "analysis/toolwindowplacer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "platform/fonts.h"
#include "platform/usercharacter.h"
#include "interaction/referencelineset.h"
#include "analysis/analysishost.h"
#include "analysis/oneredraw.h"
#include "analysis/windowregistry.h"
#include "chart/xaxisunit.h"
#include "labels/label.h"
#include "platform/workbenchsignals.h"
#include "statistics/tabdoseanalysiswindow.h"
#include "platform/debugchannel.h"

// Title, delete-on-close and event filter all go to frame(), the widget that is really the
// top-level window. The registration is only stored here and is read when the window closes.
AnalyzeWindow::AnalyzeWindow(AnalysisHost* host, const QString& title, Registration registration,
                             Frame frame, CloseBehaviour behaviour)
    : QWidget(host ? host->home().parentWindow() : nullptr, Qt::Window), m_host(host),
      m_registration(registration)
{
    // setWidget() makes this window a child of the scroll area, which from then on owns it. The
    // scroll area is the top-level window and receives the show and close events.
    if (frame == ScrollFrame) {
        m_scrollArea = new QScrollArea(host ? host->home().parentWindow() : nullptr);
        m_scrollArea->setWindowFlags(Qt::Window);
        m_scrollArea->setWidgetResizable(true);
        m_scrollArea->setWidget(this);
    }
    QWidget* shown = this->frame();
    shown->setWindowTitle(title);
    // With a scroll frame the deletion starts at the scroll area and takes this window along as
    // its child.
    shown->setAttribute(Qt::WA_DeleteOnClose, behaviour == DeleteOnClose);
    // Without a scroll area the window filters its own events, so eventFilter() serves both kinds
    // of frame.
    shown->installEventFilter(this);
    if (host) {
        // The curve is taken once, at construction; a later click in the legend does not change
        // the window's curve.
        graph = host->curveSet().legendClicked();
        connect(host->home().dialogNotices(), &WorkbenchSignals::openSaveWarningDialogStatus, this,
                &AnalyzeWindow::changeWindowStaysOnTopFlag);
    }
}

QWidget* AnalyzeWindow::frame() const
{
    if (m_scrollArea)
        return m_scrollArea;
    // The cast is needed because a const method hands out the window itself as a widget that
    // callers may change.
    return const_cast<AnalyzeWindow*>(this);
}

void AnalyzeWindow::showFrame()
{
    frame()->show();
}

void AnalyzeWindow::loadJsonObject(QJsonObject settings)
{
    m_loadedSettings = settings;
}

void AnalyzeWindow::changeWindowStaysOnTopFlag(QString status)
{
    // Stacking belongs to the top-level window, so the frame is restacked and not the content
    // inside a scroll area.
    ToolWindowPlacer::restack(frame(), status);
}

void AnalyzeWindow::disconnectOpenSaveWarningDialogStatus()
{
    if (m_host)
        disconnect(m_host->home().dialogNotices(), &WorkbenchSignals::openSaveWarningDialogStatus, this,
                   &AnalyzeWindow::changeWindowStaysOnTopFlag);
}

QCPGraph* AnalyzeWindow::getGraph() const
{
    // Looks the remembered curve up anew on each call, so the answer is null once the curve has
    // left the chart, and callers must check it.
    return m_host ? m_host->curveSet().find(graph.data()) : nullptr;
}

void AnalyzeWindow::setParentTabWindow(TabDoseAnalysisWindow* tabWindow)
{
    m_parentTabWindow = tabWindow;
}

TabDoseAnalysisWindow* AnalyzeWindow::getParentTabWindow() const
{
    return m_parentTabWindow.data();
}

void AnalyzeWindow::replot()
{
    if (m_host)
        m_host->chartItems().redraw();
}

bool AnalyzeWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A new window opens by the main window's bars, not over them.
    // Placed at the size it shows.
    if (watched == frame() && event->type() == QEvent::Show) {
        ToolWindowPlacer::fitContent(this);
        ToolWindowPlacer::placeNew(frame(), m_host ? m_host->home().parentWindow() : nullptr);
    }
    // Closing runs in a fixed order: ask closeAllowed(), clean up with windowClosing(), then leave
    // the registry. The event goes on to the widget afterwards, so the cleanup happens while the
    // window still exists.
    if (watched == frame() && event->type() == QEvent::Close) {
        if (!closeAllowed()) {
            // Ignoring the event keeps the window open, and returning true keeps it from reaching
            // the widget's own close handling, which could accept it again.
            event->ignore();
            return true;
        }
        // Each row takes its boundary lines off the chart as it closes: the
        // chart is redrawn once for the window, not once for every line.
        const OneRedraw redraw(m_host);
        windowClosing();
        if (m_host && m_registration == ForgottenOnClose)
            m_host->home().openWindows().forgetKindOf(this);
    }
    return QWidget::eventFilter(watched, event);
}

int AnalyzeWindow::dragPlace(DragMoment) const
{
    return NoDragPlace;
}

void AnalyzeWindow::followDragStep()
{
    renewBoundariesInput_byMouseDragging();
}

void AnalyzeWindow::followDragRelease(QMouseEvent*)
{
    // The release counts as one more drag step, so the input ends at the place where the line was
    // dropped.
    followDragStep();
}

bool AnalyzeWindow::closeAllowed()
{
    return true;
}

void AnalyzeWindow::windowClosing()
{
    // The flag guards the checkbox, which exists only after createUI(). Unchecking runs the
    // checkbox's slot while the lines are still there; they are removed below.
    if (rangeLayoutVisible)
        showBounudaries_checkBox->setChecked(false);
    // Hidden lines would stay on the chart with the window gone, and go
    // into the next saved project.
    removeBoundaryLine(leftBoundaryLine);
    removeBoundaryLine(rightBoundaryLine);
    // Sent last, so that receivers find the boundary lines already gone from the chart.
    emit closeSignal();
}

void AnalyzeWindow::setUpScrollFrame(int width, int height)
{
    // A window without a scroll area keeps its own size and flags.
    if (!m_scrollArea)
        return;
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Changing a window flag hides a window that is already showing, so this belongs before
    // showFrame().
    m_scrollArea->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    m_scrollArea->resize(width, height);
    ToolWindowPlacer::growWithContent(m_scrollArea, m_host ? m_host->home().parentWindow() : nullptr,
                                      QSize(width, height));
}

// Takes the pointer by reference and clears it, so a second call does nothing. A line that already
// left the chart is only forgotten, not removed again.
void AnalyzeWindow::removeBoundaryLine(QPointer<QCPGraph>& line)
{
    if (m_host && m_host->curveSet().find(line.data()))
        m_host->chartItems().removeFixedLine(line.data());
    line = nullptr;
}

// Turns the Add Label button into a replace button and loads the label's colour and font size into
// the controls. The label must not be null, and createUI() must have run.
void AnalyzeWindow::switchToReplacing(Label* label, const QString& caption)
{
    addLabelButton->setText(caption);
    // Without this, one click would both add a label and replace one. The unique connection below
    // keeps repeated calls from replacing several times per click.
    disconnect(addLabelButton, &QPushButton::clicked, this, &AnalyzeWindow::addLabelButton_clicked);
    connect(addLabelButton, &QPushButton::clicked, this, &AnalyzeWindow::replaceLabelButton_clicked,
            Qt::UniqueConnection);
    setColorPreview_widgetColor(label->getColor());
    fontSize_input->setText(QString::number(label->getFontSize()));
}

// True means the label is gone and the caller should stop. Without a host the answer is the same,
// but no message appears.
bool AnalyzeWindow::warnLabelGone(const QObject* label)
{
    if (label)
        return false;
    if (m_host)
        m_host->messages().tell(QStringLiteral("The label to replace is no longer on the chart."),
                        QStringLiteral("Warning"));
    return true;
}

// Works as warnLabelGone() does, for the window's curve: true when it is null.
bool AnalyzeWindow::warnCurveGone(const QCPGraph* curve)
{
    if (curve)
        return false;
    if (m_host)
        m_host->messages().tell(QStringLiteral("The curve of this window is no longer on the chart."),
                        QStringLiteral("Warning"));
    return true;
}

AnalyzeWindow::~AnalyzeWindow()
{
    // createUI() makes the rows without a parent, and a row gets one only when it is added to a
    // layout. Rows a window never laid out have no other owner and are deleted here; the others go
    // with their layout. The widgets in them are children of the window either way.
    for (QHBoxLayout* row : {rangeLayout, chooseColorLayout, fontSizeAddArrowLayout, addLabelButtonLayout})
        if (row && !row->parent())
            delete row;
}

// --- The rows ---

void AnalyzeWindow::createUI()
{
    // This checkbox doubles as the mark that the controls exist, so a second call changes nothing.
    if (useCurveColor_checkBox)
        return;
    // A static initialiser runs once per process, so the fonts are loaded for the first window
    // only.
    static const bool fontsLoaded = (loadCustomFonts(), true);
    Q_UNUSED(fontsLoaded);
    const QFont inputFont(widgetFontFamily, widgetFontSize);
    const auto makeInput = [this, &inputFont]() {
        auto* input = new QLineEdit(this);
        input->setMaximumWidth(inputWidth);
        input->setFont(inputFont);
        input->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        return input;
    };

    realTimeResultLabel = new QLabel(QString(), this);
    // Plain text keeps characters such as "<" in a result from being read as markup.
    realTimeResultLabel->setTextFormat(Qt::PlainText);

    showBounudaries_checkBox = new QCheckBox(QStringLiteral("Show Boundaries"), this);
    leftBoundary_label = new QLabel(QStringLiteral("LB:"), this);
    leftBoundary_input = makeInput();
    // Both inputs start disabled to match the unchecked box; its slot enables them.
    leftBoundary_input->setEnabled(false);
    rightBoundary_label = new QLabel(QStringLiteral("RB:"), this);
    rightBoundary_input = makeInput();
    rightBoundary_input->setEnabled(false);
    rangeLayout = new QHBoxLayout();
    rangeLayout->addWidget(showBounudaries_checkBox);
    rangeLayout->addWidget(leftBoundary_label);
    rangeLayout->addWidget(leftBoundary_input);
    rangeLayout->addWidget(rightBoundary_label);
    rangeLayout->addWidget(rightBoundary_input);

    useCurveColor_checkBox = new QCheckBox(QStringLiteral("Use Curve Color"), this);
    useCurveColor_checkBox->setChecked(true);
    colorPreview_widget = new QWidget(this);
    colorPreview_widget->setMaximumWidth(25);
    useCustomColor_button = new QPushButton(QStringLiteral("Choose Color"), this);
    useCustomColor_button->setMaximumWidth(100);
    chooseColorLayout = new QHBoxLayout();
    chooseColorLayout->addWidget(useCurveColor_checkBox);
    chooseColorLayout->addWidget(colorPreview_widget);
    chooseColorLayout->addWidget(useCustomColor_button);

    fontSize_label = new QLabel(QStringLiteral("Font Size:"), this);
    fontSize_label->setMaximumWidth(60);
    fontSize_input = makeInput();
    addArrow_checkBox = new QCheckBox(QStringLiteral("Add Arrow"), this);
    fontSizeAddArrowLayout = new QHBoxLayout();
    fontSizeAddArrowLayout->addWidget(fontSize_label);
    fontSizeAddArrowLayout->addWidget(fontSize_input);
    fontSizeAddArrowLayout->addWidget(addArrow_checkBox);

    addLabelButton = new QPushButton(QStringLiteral("Add Label"), this);
    addLabelButtonLayout = new QHBoxLayout();
    addLabelButtonLayout->addWidget(addLabelButton);

    // Rows start hidden, and a window shows those it uses. These calls touch the widgets of every
    // row, so they come after all of them are made.
    setRangeLayoutVisible(false);
    setChooseColorLayoutVisible(false);
    setFontSizeAddArrowLayoutVisible(false);
    setAddLabelButtonLayoutVisible(false);
    setRealTimeResultLabelVisible(false);

    // By signature, so that a subclass's override of a slot receives them.
    connect(showBounudaries_checkBox, &QCheckBox::stateChanged, this,
            &AnalyzeWindow::showBounudaries_checkBox_stateChanged);
    connect(leftBoundary_input, &QLineEdit::editingFinished, this,
            &AnalyzeWindow::leftBoundary_input_editingFinished);
    connect(rightBoundary_input, &QLineEdit::editingFinished, this,
            &AnalyzeWindow::rightBoundary_input_editingFinished);
    connect(useCurveColor_checkBox, &QCheckBox::stateChanged, this,
            &AnalyzeWindow::useCurveColor_checkBox_stateChanged);
    connect(useCustomColor_button, &QPushButton::clicked, this,
            &AnalyzeWindow::useCustomColor_button_clicked);
    connect(addLabelButton, &QPushButton::clicked, this, &AnalyzeWindow::addLabelButton_clicked);

    // The box was checked before its signal was connected, so its slot has not run and the button
    // is disabled by hand to match.
    useCustomColor_button->setEnabled(false);
    fontSize_input->setText(QStringLiteral("10"));
    showBounudaries_checkBox->setChecked(false);
}

// Lays out the curve's name, the result if wanted, the boundaries and then the label rows. Call it
// after createUI().
void AnalyzeWindow::layOutRangeMarkerRows(QLabel* curveName, bool withResult, const QCPGraph* curve)
{
    auto* layout = new QVBoxLayout();
    layout->addWidget(curveName);
    if (withResult)
        layout->addWidget(realTimeResultLabel);
    layout->addLayout(rangeLayout);
    finishWithLabelRows(layout);
    setRangeLayoutVisible(true);
    if (withResult)
        setRealTimeResultLabelVisible(true);

    if (curve)
        setColorPreview_widgetColor(curve->pen().color());
    // Has to follow finishWithLabelRows(), which shows the whole font row, this checkbox included.
    addArrow_checkBox->hide();
    // Checking the box runs its slot, which fills empty inputs and so creates both lines.
    // Disabling it afterwards keeps the user from hiding them, while windowClosing() can still
    // uncheck it from code.
    showBounudaries_checkBox->setChecked(true);
    showBounudaries_checkBox->setEnabled(false);
    fontSizeAddArrowLayout->addStretch();
}

void AnalyzeWindow::setFineTuningInterface_forLabel(Label*) {}
void AnalyzeWindow::renewRealTimeResultLabel() {}
// Does nothing in this class, so after switchToReplacing() a click has an effect only where a
// subclass overrides the slot.
void AnalyzeWindow::replaceLabelButton_clicked() {}

void AnalyzeWindow::addLabelButton_clicked()
{
    qCDebug(lcTrace) << "void AnalyzeWindow::addLabelButton_clicked()";
}

void AnalyzeWindow::emitRenewBoundariesInputSignal_byMouseDragging()
{
    emit renewBoundaryInput_byMouseDragging();
}

void AnalyzeWindow::emitFocusedLineEdit(SBoundaryLineEdit* focusedLineEdit)
{
    emit gotFocusedLineEdit(focusedLineEdit);
}

QColor AnalyzeWindow::getPreviewColor() const
{
    // The preview's palette is where the chosen colour is kept; setColorPreview_widgetColor()
    // writes the same role. Before createUI() the answer is an invalid colour.
    return colorPreview_widget ? colorPreview_widget->palette().color(QPalette::Window) : QColor();
}

int AnalyzeWindow::getFontSizeInput() const
{
    // Gives 0 for text that is no whole number as well as for a missing input.
    return fontSize_input ? fontSize_input->text().toInt() : 0;
}

// --- The boundary row ---

void AnalyzeWindow::showBounudaries_checkBox_stateChanged()
{
    const bool shown = showBounudaries_checkBox->isChecked();
    leftBoundary_input->setEnabled(shown);
    rightBoundary_input->setEnabled(shown);
    if (shown && m_host) {
        // 200 nm either side of the centre, in the unit in force.
        const QString unit = m_host->chartItems().depthUnit()->getUnit(QString());
        // For example, a factor of 0.001 gives d = 0.2, so a centre of 1.5 puts the boundaries at
        // 1.3 and 1.7.
        const double d =
            200 * m_host->chartItems().depthUnit()->getTransformFactor(QStringLiteral("nm"), unit);
        const double centre = m_host->chartItems().xCenter();
        // Only an empty input gets a default, so a position set earlier survives hiding and
        // showing the boundaries.
        if (leftBoundary_input->text().isEmpty()) {
            leftBoundary_input->setText(QString::number(centre - d, 'g', 6));
            // setText() does not send editingFinished, so it is sent by hand to have the slot
            // create the line at the position just written.
            emit leftBoundary_input->editingFinished();
        }
        if (rightBoundary_input->text().isEmpty()) {
            rightBoundary_input->setText(QString::number(centre + d, 'g', 6));
            emit rightBoundary_input->editingFinished();
        }
    }
    // Runs after the defaults above, so that lines created there are covered too. Unchecking only
    // hides the lines, and they keep their positions.
    for (QCPGraph* line : {leftBoundaryLine.data(), rightBoundaryLine.data()})
        if (m_host && m_host->curveSet().find(line))
            line->setVisible(shown);
    replot();
}

void AnalyzeWindow::moveBoundary(QPointer<QCPGraph>& line, QLineEdit* input, double pos)
{
    if (!m_host)
        return;
    QCPGraph* current = m_host->curveSet().find(line.data());
    // An unchanged position needs no new line and no redraw, as when Enter and then the loss of
    // focus both report the same text.
    if (current && !current->data()->isEmpty() && current->data()->constBegin()->key == pos)
        return;
    // A boundary moves by replacement: the old line goes and a new one is made at the new
    // position. The pointer is a reference to the member, so the window then holds the new line.
    if (current)
        m_host->chartItems().removeFixedLine(current);
    // A typed depth is a depth: -1 and -2 are no position codes here.
    line = m_host->chartItems().lineSet()->createUnRemovableVertical(pos, QString(), false);
    // Shows six significant digits: for 1234.567 the line stands at 1234.567 and the input reads
    // 1234.57. Setting the text sends no editingFinished, so this does not call itself again.
    input->setText(QString::number(pos, 'g', 6));
    replot();
}

void AnalyzeWindow::setLeftBoundary(double pos)
{
    moveBoundary(leftBoundaryLine, leftBoundary_input, pos);
}

void AnalyzeWindow::setRightBoundary(double pos)
{
    moveBoundary(rightBoundaryLine, rightBoundary_input, pos);
}

void AnalyzeWindow::leftBoundary_input_editingFinished()
{
    // Text that is no number reads as 0. The right input is read in the same way.
    setLeftBoundary(leftBoundary_input->text().toDouble());
}

void AnalyzeWindow::rightBoundary_input_editingFinished()
{
    setRightBoundary(rightBoundary_input->text().toDouble());
}

namespace {
double analyzeWindowLinePosition(QCPGraph* line)
{
    // A vertical line's position is the key of its first point. The check keeps an empty line from
    // being read through an invalid iterator.
    return line->data()->isEmpty() ? 0.0 : line->data()->constBegin()->key;
}
} // namespace

// A missing or hidden line means no limit on the left, given as -1e20, so callers can compare keys
// with the result without a special case.
double AnalyzeWindow::getLeftBoundaryPos()
{
    QCPGraph* line = m_host ? m_host->curveSet().find(leftBoundaryLine.data()) : nullptr;
    if (!line || !line->visible())
        return -1e20;
    return analyzeWindowLinePosition(line);
}

// The counterpart of getLeftBoundaryPos(), with 1e20 for no limit on the right. With neither line
// showing, the range is -1e20 to 1e20.
double AnalyzeWindow::getRightBoudaryPos()
{
    QCPGraph* line = m_host ? m_host->curveSet().find(rightBoundaryLine.data()) : nullptr;
    if (!line || !line->visible())
        return 1e20;
    return analyzeWindowLinePosition(line);
}

void AnalyzeWindow::renewBoundariesInput_byMouseDragging()
{
    if (!m_host || !showBounudaries_checkBox || !showBounudaries_checkBox->isChecked())
        return;
    QCPGraph* left = m_host->curveSet().find(leftBoundaryLine.data());
    QCPGraph* right = m_host->curveSet().find(rightBoundaryLine.data());
    // Both lines must still be on the chart. The left one's visibility stands for both, since the
    // checkbox shows and hides them together.
    if (!left || !right || !left->visible())
        return;
    // Written without editingFinished, so the lines are not rebuilt.
    if (left->selected())
        leftBoundary_input->setText(QString::number(analyzeWindowLinePosition(left), 'g', 6));
    // Only a selected line's input is rewritten, so the text of the boundary that stays put is
    // left as it was typed.
    if (right->selected())
        rightBoundary_input->setText(QString::number(analyzeWindowLinePosition(right), 'g', 6));
}

// --- Colour, font and label rows ---

void AnalyzeWindow::useCurveColor_checkBox_stateChanged()
{
    // Only the button follows the box; the preview keeps its colour.
    useCustomColor_button->setEnabled(!useCurveColor_checkBox->isChecked());
}

void AnalyzeWindow::useCustomColor_button_clicked()
{
    if (!m_host)
        return;
    // The dialog starts from green, whatever the preview shows. Cancelling gives an invalid
    // colour, which leaves the preview as it was.
    const QColor chosen = m_host->messages().askColor(QColor(Qt::green));
    if (chosen.isValid())
        setColorPreview_widgetColor(chosen);
}

void AnalyzeWindow::setColorPreview_widgetColor(QColor color)
{
    // An invalid colour never reaches a label through the preview.
    if (!color.isValid())
        return;
    QPalette palette = colorPreview_widget->palette();
    // Set for all colour groups, so the preview looks and reads the same whether the window is
    // active, inactive or disabled.
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(color, Qt::SolidPattern));
    colorPreview_widget->setPalette(palette);
    // A plain child widget does not paint its own background unless told to, and the colour would
    // not show.
    colorPreview_widget->setAutoFillBackground(true);
    colorPreview_widget->repaint();
}

void AnalyzeWindow::setRangeLayoutVisible(bool visible)
{
    for (QWidget* widget : {static_cast<QWidget*>(showBounudaries_checkBox), static_cast<QWidget*>(leftBoundary_label),
                            static_cast<QWidget*>(leftBoundary_input), static_cast<QWidget*>(rightBoundary_label),
                            static_cast<QWidget*>(rightBoundary_input)})
        widget->setVisible(visible);
    // Kept apart from the widgets' own visibility, which is false as long as the window itself is
    // not showing. windowClosing() relies on this flag.
    rangeLayoutVisible = visible;
}

// Adding the rows gives them an owner, so the destructor leaves them alone. Call it once per
// window: a widget that has a layout does not accept another.
void AnalyzeWindow::finishWithLabelRows(QVBoxLayout* layout)
{
    layout->addLayout(chooseColorLayout);
    layout->addLayout(fontSizeAddArrowLayout);
    layout->addLayout(addLabelButtonLayout);
    setLayout(layout);
    setChooseColorLayoutVisible(true);
    setFontSizeAddArrowLayoutVisible(true);
    setAddLabelButtonLayoutVisible(true);
}

void AnalyzeWindow::setChooseColorLayoutVisible(bool visible)
{
    for (QWidget* widget : {static_cast<QWidget*>(useCurveColor_checkBox), colorPreview_widget,
                            static_cast<QWidget*>(useCustomColor_button)})
        widget->setVisible(visible);
    chooseColorLayoutVisible = visible;
}

void AnalyzeWindow::setFontSizeAddArrowLayoutVisible(bool visible)
{
    for (QWidget* widget : {static_cast<QWidget*>(fontSize_label), static_cast<QWidget*>(fontSize_input),
                            static_cast<QWidget*>(addArrow_checkBox)})
        widget->setVisible(visible);
    fontSizeAddArrowLayoutVisible = visible;
}

void AnalyzeWindow::setAddLabelButtonLayoutVisible(bool visible)
{
    addLabelButton->setVisible(visible);
    addLabelButtonLayoutVisible = visible;
}

void AnalyzeWindow::setRealTimeResultLabelVisible(bool visible)
{
    // The label has a place only if it was added to a layout; otherwise it would show in the
    // window's corner over other controls. layOutRangeMarkerRows() therefore adds it before
    // showing it.
    realTimeResultLabel->setVisible(visible);
    realTimeResultLabelVisible = visible;
}

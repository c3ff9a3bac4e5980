/*
 * Corrects depth profiles with factors taken from a Base curve. The Base, SR and Depth rows hold a
 * left and a right bound each, mirrored by an arrow on the chart: typing moves the arrow, dragging
 * writes the inputs, and remembered keys tell which end moved. SR mode uses a typed rate; Depth
 * mode first solves the rate from a typed depth and then runs the same path as SR mode. A
 * calculation works on a JSON copy of the inputs, in the form that is saved and loaded, but the
 * averaging range also depends on which row is enabled.
 */
#include "calibration/fouryuananalysiswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/oneredraw.h"
#include "analysis/settingswindowsupport.h"
#include "calibration/calibrationwindowsupport.h"
#include "calibration/resultbatch.h"
#include "chart/xaxisunit.h"
#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "numerics/curvesampling.h"
#include "platform/debugchannel.h"
#include "platform/usercharacter.h"
#include "plot/graphdata.h"
#include "quantification/scombobox.h"
#include "quantification/sinputlistwidget.h"

// A row's colour serves both its arrow and the border of its enabled inputs; a row that is off has
// grey inputs.
const QColor FourYuanAnalysisWindow::baseColor(37, 155, 36);
const QColor FourYuanAnalysisWindow::srColor(156, 39, 176);
const QColor FourYuanAnalysisWindow::depthColor(86, 119, 252);
const QColor FourYuanAnalysisWindow::disabledColor(128, 128, 128);

namespace {
using FY = FourYuanDepthCorrection;

const QString warning = QStringLiteral("Warning");
const QString fullLength = QStringLiteral("Full Length");
const QString notAvailable = QStringLiteral("N/A");
// The two names must equal those sent with finetuningPointRenewed, because renewBoundaryInput
// tells the ends apart by them.
const QString arrowLeftPoint = QStringLiteral("arrowLeftPoint");
const QString arrowRightPoint = QStringLiteral("arrowRightPoint");
const QString autoSavedFileName =
    QStringLiteral("AutoSaved_FourYuanDepthCalibrationAnalysisWindow.json");

// An empty or unreadable text reads as 0, and so does "Full Length". Two such inputs therefore
// compare equal, which the depth slots take as the whole profile.
double numberIn(const QLineEdit* input)
{
    return input->text().toDouble();
}

// Six significant digits, so an arrow end at 123.4567 shows as 123.457. The exact keys are kept
// separately in syncedLeft and syncedRight.
QString positionText(double key)
{
    return QString::number(key, 'g', 6);
}

// Depth mode solves the rate from the factors at rate 1.
QJsonObject withUnitRate(QJsonObject settings)
{
    // The settings came by value, so the caller's own rate stays as it was. It is a text because
    // the inputs' values are stored as texts.
    settings.insert(QStringLiteral("sr"), QStringLiteral("1"));
    return settings;
}
} // namespace

FourYuanAnalysisWindow::FourYuanAnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Four Yuan Depth Calibration"),
                    ForgottenOnClose, OwnFrame)
{
    // Without a host the label manager is null and no arrows are made; the code below and the row
    // methods cope with rows that have none.
    m_labelManager = host ? host->chartItems().labels() : nullptr;
    const double yCentre = host ? host->chartItems().y1Center() : 0.0;
    qCDebug(lcTrace) << "yCenter: " << yCentre;
    // Made before any connection: their first positions do not reach the
    // inputs, which start empty.
    m_ranges[BaseRow].arrow = &baseTwoWayArrow;
    m_ranges[BaseRow].color = baseColor;
    m_ranges[BaseRow].height = yCentre;
    // The row points at the member pointer and not at the arrow, so an arrow made again later is
    // seen under both names.
    m_ranges[SRRow].arrow = &srTwoWayArrow;
    m_ranges[SRRow].color = srColor;
    // One decade below the Base arrow, with the Depth arrow another decade down: a centre of 1000
    // gives heights of 1000, 100 and 10, which lie evenly apart on a logarithmic axis.
    m_ranges[SRRow].height = yCentre / 10;
    m_ranges[DepthRow].arrow = &depthTwoWayArrow;
    m_ranges[DepthRow].color = depthColor;
    m_ranges[DepthRow].height = yCentre / 100;
    for (Row row : {BaseRow, SRRow, DepthRow}) {
        *m_ranges[row].arrow = createTwoWayArrow(m_ranges[row].height, m_ranges[row].color);
        noteSynced(row);
    }
    // The unit texts have to be ready before createUI, which builds them into the row captions.
    if (host && host->chartItems().depthUnit()) {
        srUnitText =
            QStringLiteral("(") + host->chartItems().depthUnit()->getUnit(QString()) + QStringLiteral("/s)");
        depthUnitText = host->chartItems().depthUnit()->getUnit(QStringLiteral("()"));
    }
    AnalyzeWindow::createUI();
    createUI();
}

FourYuanAnalysisWindow::~FourYuanAnalysisWindow()
{
    if (!m_labelManager)
        return;
    // Covers the arrows made again later as well as the first three. The weak pointers skip those
    // that were deleted from the chart before.
    for (const QPointer<AvgRectangleLabel>& arrow : createdArrows)
        if (arrow)
            m_labelManager->deleteLabel(arrow.data());
}

// Makes an arrow over the middle half of the view: for an x range of 0 to 100 the centre is 50 and
// the ends stand at 25 and 75. Gives null when there is no label manager, host or plot, and the
// row then goes without an arrow.
AvgRectangleLabel* FourYuanAnalysisWindow::createTwoWayArrow(double height, const QColor& color)
{
    if (!m_labelManager || !host() || !host()->chartItems().plot())
        return nullptr;
    const QCPRange x = host()->chartItems().plot()->xAxis->range();
    const double xCentre = x.center();
    AvgRectangleLabel* arrow = m_labelManager->createAvgRectangleLabel(
        QCPGraphData(xCentre, height), QCPGraphData(xCentre, height),
        host()->chartItems().depthUnit()->getUnit(QString()), QStringLiteral("avgRectangleLabel"));
    arrow->setTwoWayArrowBoundaries((xCentre + x.lower) * 0.5, (xCentre + x.upper) * 0.5);
    // The label is made for averaging over a rectangle; with the rectangle and its texts hidden it
    // serves as a range arrow.
    arrow->hideRectangle();
    arrow->hideAreaTypeText();
    arrow->hideMtxListText();
    arrow->setColor(color, Qt::blue, true);
    arrow->setSoloLabelColor(color);
    // Pointers whose arrow was deleted compare equal to an empty one and are dropped here, so the
    // list does not grow each time an arrow is made again.
    createdArrows.removeAll(QPointer<AvgRectangleLabel>());
    createdArrows.append(arrow);
    return arrow;
}

FourYuanAnalysisWindow::RangeRow& FourYuanAnalysisWindow::range(Row row)
{
    return m_ranges[row];
}

// Takes the arrow's present ends as known, so the next drag signal does not mistake them for ends
// the user moved. Without an arrow the old keys stay.
void FourYuanAnalysisWindow::noteSynced(Row row)
{
    RangeRow& r = range(row);
    if (AvgRectangleLabel* arrow = r.arrow->data()) {
        r.syncedLeft = arrow->getArrowLeftKey();
        r.syncedRight = arrow->getArrowRightKey();
    }
}

// Gives the row's arrow and makes it again if it has been deleted from the chart. Callers must
// still expect null, since the arrow may be impossible to make.
AvgRectangleLabel* FourYuanAnalysisWindow::arrowOf(Row row)
{
    RangeRow& r = range(row);
    // Until createUI has set the row's inputs there is nothing to place a new arrow by, so the
    // pointer is handed back as it is.
    if (*r.arrow || !r.left)
        return r.arrow->data();
    AvgRectangleLabel* arrow = createTwoWayArrow(r.height, r.color);
    if (!arrow)
        return nullptr;
    // Placed before it is connected: the inputs keep what they show.
    bool leftIsNumber = false, rightIsNumber = false;
    const double left = r.left->text().toDouble(&leftIsNumber);
    const double right = r.right->text().toDouble(&rightIsNumber);
    // "Full Length" on both sides spans the Base's group, and two different numbers are taken as
    // they stand. In the remaining cases, such as an empty input or equal bounds, the arrow stays
    // over the middle half of the view.
    if (row == DepthRow && r.left->text() == fullLength && r.right->text() == fullLength)
        changeTwoWayArrowToGroupElementFullLength(arrow, baseCurve());
    else if (leftIsNumber && rightIsNumber && left != right)
        arrow->setTwoWayArrowBoundaries(left, right);
    *r.arrow = arrow;
    // createUI connects the arrows that exist at that time; one made later needs its connection
    // here, or dragging it by its points would not reach the inputs.
    const auto renew = row == BaseRow ? &FourYuanAnalysisWindow::renewBaseBoundaryInput
                       : row == SRRow ? &FourYuanAnalysisWindow::renewSRBoundaryInput
                                      : &FourYuanAnalysisWindow::renewDepthBoundaryInput;
    connect(arrow, &AvgRectangleLabel::finetuningPointRenewed, this, renew);
    // Follows the input's state, so an arrow made again for a row that is off stays hidden.
    arrow->setTwoWayArrowVisible(r.left->isEnabled());
    // The ends were placed by code. Without this the next drag on the chart would take them for
    // moved and overwrite what was typed.
    noteSynced(row);
    return arrow;
}

void FourYuanAnalysisWindow::createUI()
{
    AnalyzeWindow::createUI();
    // The constructor and the base class can both lead here; a second run must not build and
    // connect a second set of widgets.
    if (baseComboBox)
        return;
    const auto boundaryInput = [this] {
        auto* input = new QLineEdit(this);
        input->setMaximumWidth(75);
        input->setAlignment(Qt::AlignCenter);
        return input;
    };
    const auto valueInput = [this] {
        auto* input = new QLineEdit(this);
        input->setMaximumWidth(100);
        return input;
    };
    const auto label = [this](const QString& text) { return new QLabel(text, this); };
    // As wide as the widest mean it can show: a new text moves no input.
    const auto averageLabel = [this] {
        auto* average = new QLabel(notAvailable, this);
        average->setFixedWidth(
            average->fontMetrics().horizontalAdvance(QStringLiteral("-8.8888e+888")) +
            2 * average->margin() + 4);
        return average;
    };
    // A row of the mode's switch, its caption, its value, the L and R of its
    // range and the range's average.
    const auto boundedRow = [&label](QWidget* toggle, const QString& caption, QWidget* value,
                                     QLineEdit* left, QLineEdit* right, QLabel* average) {
        auto* row = new QHBoxLayout();
        row->addWidget(toggle);
        row->addWidget(label(caption));
        row->addStretch();
        row->addWidget(value);
        row->addWidget(label(QStringLiteral("L")));
        row->addWidget(left);
        row->addWidget(label(QStringLiteral("R")));
        row->addWidget(right);
        row->addWidget(average);
        return row;
    };

    baseCheckBox = new QCheckBox(this);
    // Base takes part in both modes, so its box is checked and cannot be switched.
    baseCheckBox->setChecked(true);
    baseCheckBox->setEnabled(false);
    baseComboBox = createCurveNameComboBox(this, host());
    baseComboBox->setMaximumWidth(100);
    baseLInput = boundaryInput();
    baseRInput = boundaryInput();
    baseAverageLabel = averageLabel();
    auto* baseRow = boundedRow(baseCheckBox, QStringLiteral("Base"), baseComboBox, baseLInput,
                               baseRInput, baseAverageLabel);

    srRadioButton = new QRadioButton(this);
    srInput = valueInput();
    srLInput = boundaryInput();
    srRInput = boundaryInput();
    srAverageLabel = averageLabel();
    auto* srRow = boundedRow(srRadioButton, QStringLiteral("SR") + srUnitText, srInput, srLInput,
                             srRInput, srAverageLabel);

    depthRadioButton = new QRadioButton(this);
    depthInput = valueInput();
    depthLInput = boundaryInput();
    depthRInput = boundaryInput();
    depthAverageLabel = averageLabel();
    auto* depthRow = boundedRow(depthRadioButton, QStringLiteral("Depth") + depthUnitText,
                                depthInput, depthLInput, depthRInput, depthAverageLabel);
    rowLayouts = {baseRow, srRow, depthRow};
    // Once the inputs are entered here, arrowOf can make missing arrows, because it places them by
    // these texts.
    range(BaseRow).left = baseLInput;
    range(BaseRow).right = baseRInput;
    range(BaseRow).average = baseAverageLabel;
    range(SRRow).left = srLInput;
    range(SRRow).right = srRInput;
    range(SRRow).average = srAverageLabel;
    range(DepthRow).left = depthLInput;
    range(DepthRow).right = depthRInput;
    range(DepthRow).average = depthAverageLabel;

    inverseCheckBox = new QCheckBox(QStringLiteral("Inverse"), this);
    inverseInputList = new SInputListWidget(this, host());
    inverseInputList->element1Label->setText(QStringLiteral("Base"));
    // Element 1 is hidden but still follows the Base chooser, through
    // synchronizeInverseInputElement1Text.
    inverseInputList->setElement1Visible(false);
    inverseInputList->setElement2Visible(false);
    inverseInputList->setInput1Visible(false);
    inverseInputList->setInput2Visible(false);
    inverseInputList->hide();
    auto* inverseColumn = new QVBoxLayout();
    inverseColumn->setAlignment(Qt::AlignLeft);
    inverseColumn->addWidget(inverseCheckBox, 0, Qt::AlignLeft);
    inverseColumn->addWidget(inverseInputList, 0, Qt::AlignLeft);

    auto* group = new QGroupBox(this);
    auto* groupLayout = new QVBoxLayout(group);
    for (QHBoxLayout* row : rowLayouts)
        groupLayout->addLayout(row);
    groupLayout->addLayout(inverseColumn);

    calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    saveButton = new QPushButton(QStringLiteral("Save"), this);
    auto* layout = new QVBoxLayout();
    layout->addWidget(group);
    layout->addWidget(calculateButton);
    layout->addWidget(saveButton);
    setLayout(layout);

    // The inputs are connected by editingFinished and not textChanged, so the texts written while
    // an arrow is dragged do not come back and move that arrow.
    connect(baseLInput, &QLineEdit::editingFinished, this,
            &FourYuanAnalysisWindow::changeBaseTwoWayArrowLeftBoundary);
    connect(baseRInput, &QLineEdit::editingFinished, this,
            &FourYuanAnalysisWindow::changeBaseTwoWayArrowRightBoundary);
    connect(srLInput, &QLineEdit::editingFinished, this,
            &FourYuanAnalysisWindow::changeSRTwoWayArrowLeftBoundary);
    connect(srRInput, &QLineEdit::editingFinished, this,
            &FourYuanAnalysisWindow::changeSRTwoWayArrowRightBoundary);
    connect(depthLInput, &QLineEdit::editingFinished, this,
            &FourYuanAnalysisWindow::changeDepthTwoWayArrowLeftBoundary);
    connect(depthRInput, &QLineEdit::editingFinished, this,
            &FourYuanAnalysisWindow::changeDepthTwoWayArrowRightBoundary);
    // An arrow may be missing here, without a host for example; arrowOf connects the ones it makes
    // later.
    if (baseTwoWayArrow)
        connect(baseTwoWayArrow.data(), &AvgRectangleLabel::finetuningPointRenewed, this,
                &FourYuanAnalysisWindow::renewBaseBoundaryInput);
    if (srTwoWayArrow)
        connect(srTwoWayArrow.data(), &AvgRectangleLabel::finetuningPointRenewed, this,
                &FourYuanAnalysisWindow::renewSRBoundaryInput);
    if (depthTwoWayArrow)
        connect(depthTwoWayArrow.data(), &AvgRectangleLabel::finetuningPointRenewed, this,
                &FourYuanAnalysisWindow::renewDepthBoundaryInput);
    connect(calculateButton, &QPushButton::clicked, this,
            &FourYuanAnalysisWindow::calculateButtonClicked);
    connect(saveButton, &QPushButton::clicked, this, &FourYuanAnalysisWindow::saveButtonClicked);
    connect(srRadioButton, &QRadioButton::toggled, this, &FourYuanAnalysisWindow::sr_RadioToggled);
    connect(depthRadioButton, &QRadioButton::toggled, this,
            &FourYuanAnalysisWindow::depth_RadioToggled);
    connect(baseComboBox, &QComboBox::currentTextChanged, this,
            &FourYuanAnalysisWindow::base_ComboBoxTextChanged);
    connect(baseComboBox, &QComboBox::currentTextChanged, this,
            &FourYuanAnalysisWindow::synchronizeInverseInputElement1Text);
    // clicked comes from the user and not from setChecked, which is why loadJsonObject sets the
    // list's visibility itself.
    connect(inverseCheckBox, &QCheckBox::clicked, this,
            &FourYuanAnalysisWindow::inverseCheckBoxClicked);

    // The buttons are locked until a Base is chosen, but setChecked works on a locked button too.
    // The toggle runs modeToggled, which greys both rows as long as no Base curve is found.
    disableRadioButtons();
    depthRadioButton->setChecked(true);
    depthLInput->setText(fullLength);
    depthRInput->setText(fullLength);
    inverseInputList->hide();
    // Comes last, so that the chosen Base meets connected slots, Depth mode and the "Full Length"
    // texts: the depth arrow is then fitted to its group and the rows are enabled.
    if (host())
        if (QCPGraph* legendClicked = host()->curveSet().legendClicked())
            baseComboBox->setCurrentText(legendClicked->name());
}

// The curve is looked up by name at each call and not kept, since curves can leave the chart. Null
// when the chooser's text names none.
QCPGraph* FourYuanAnalysisWindow::baseCurve()
{
    return host() ? host()->curveSet().find(baseComboBox->currentText()) : nullptr;
}

// --- Arrows and inputs ---

void FourYuanAnalysisWindow::renewBoundaryInput(const QString& pointName, const QCPGraphData& point,
                                                Row row)
{
    RangeRow& r = range(row);
    // Just the named end is written. The other input keeps its text, which may still be "Full
    // Length" after one end was dragged.
    if (pointName == arrowLeftPoint) {
        r.left->setText(positionText(point.key));
        r.syncedLeft = point.key;
    } else if (pointName == arrowRightPoint) {
        r.right->setText(positionText(point.key));
        r.syncedRight = point.key;
    }
    AvgRectangleLabel* arrow = r.arrow->data();
    if (!arrow)
        return;
    // No Base curve reads as 0.
    QCPGraph* base = baseCurve();
    // The mean runs between the arrow's own ends and not the texts, so it covers both sides even
    // while one input is empty. 12345.6 is shown as 1.2346e+04.
    const double mean =
        base ? CurveSampling::averageBetween(curveView(base), arrow->getArrowLeftKey(),
                                             arrow->getArrowRightKey())
             : 0.0;
    r.average->setText(QString::number(mean, 'e', 4));
}

// The signal names the end but not the row, so each row has a slot of its own that adds it.
void FourYuanAnalysisWindow::renewBaseBoundaryInput(QString pointName, QCPGraphData point)
{
    renewBoundaryInput(pointName, point, BaseRow);
}

void FourYuanAnalysisWindow::renewSRBoundaryInput(QString pointName, QCPGraphData point)
{
    renewBoundaryInput(pointName, point, SRRow);
}

void FourYuanAnalysisWindow::renewDepthBoundaryInput(QString pointName, QCPGraphData point)
{
    renewBoundaryInput(pointName, point, DepthRow);
}

void FourYuanAnalysisWindow::emitRenewBoundariesInputSignal_byMouseDragging()
{
    emit renewBoundaryInput_byMouseDragging();
    // Every drag on the chart and every release come here. Only an end that
    // was moved reaches its input: what the user typed stays otherwise.
    const auto renew = [this](Row row, auto slot) {
        const RangeRow& r = range(row);
        AvgRectangleLabel* arrow = r.arrow->data();
        // A row without an arrow is passed over here and not given a new one; arrows are made
        // again through arrowOf alone.
        if (!arrow || !arrow->isLabelEnabled())
            return;
        // Exact keys are compared, not texts: an end at 123.4567 shows as 123.457 and would look
        // moved each time. The slot notes the new key, so the same move is not reported twice. Of
        // the point it uses the key alone, so the 1e15 does not reach the input.
        if (arrow->getArrowLeftKey() != r.syncedLeft)
            (this->*slot)(arrowLeftPoint, QCPGraphData(arrow->getArrowLeftKey(), 1e15));
        if (arrow->getArrowRightKey() != r.syncedRight)
            (this->*slot)(arrowRightPoint, QCPGraphData(arrow->getArrowRightKey(), 1e15));
    };
    renew(BaseRow, &FourYuanAnalysisWindow::renewBaseBoundaryInput);
    renew(SRRow, &FourYuanAnalysisWindow::renewSRBoundaryInput);
    renew(DepthRow, &FourYuanAnalysisWindow::renewDepthBoundaryInput);
}

void FourYuanAnalysisWindow::moveArrowEnd(Row row, bool leftEnd)
{
    const RangeRow& r = range(row);
    AvgRectangleLabel* arrow = arrowOf(row);
    if (!arrow)
        return;
    // The arrow gets the typed end and keeps its other one: an empty (or
    // unreadable) other input says nothing about where the arrow ends.
    const double typed = numberIn(leftEnd ? r.left : r.right);
    const double other = leftEnd ? arrow->getArrowRightKey() : arrow->getArrowLeftKey();
    // Both ends at one place would leave no range, so the arrow stays where it was while the input
    // keeps the typed text.
    if (typed == other)
        return;
    // The arguments go left end first. An arrow from 25 to 75 becomes 40 to 75 when 40 is typed on
    // the left, and 25 to 40 when it is typed on the right.
    if (leftEnd)
        arrow->setTwoWayArrowBoundaries(typed, other);
    else
        arrow->setTwoWayArrowBoundaries(other, typed);
}

void FourYuanAnalysisWindow::changeBaseTwoWayArrowLeftBoundary()
{
    moveArrowEnd(BaseRow, true);
}

void FourYuanAnalysisWindow::changeBaseTwoWayArrowRightBoundary()
{
    moveArrowEnd(BaseRow, false);
}

void FourYuanAnalysisWindow::changeSRTwoWayArrowLeftBoundary()
{
    moveArrowEnd(SRRow, true);
}

void FourYuanAnalysisWindow::changeSRTwoWayArrowRightBoundary()
{
    moveArrowEnd(SRRow, false);
}

// "Full Length" reads as 0, so with it on the right a typed 30 differs and moves the left end
// alone, while an empty text or a 0 counts as equal and brings the whole profile back.
void FourYuanAnalysisWindow::changeDepthTwoWayArrowLeftBoundary()
{
    // Equal bounds (both "Full Length" among them) mean the whole profile.
    if (numberIn(depthLInput) == numberIn(depthRInput))
        depthBoundaryInvalidOperation();
    else
        moveArrowEnd(DepthRow, true);
}

// Applies the same test as the left side, so whichever input is finished last decides with both
// texts as they are then.
void FourYuanAnalysisWindow::changeDepthTwoWayArrowRightBoundary()
{
    if (numberIn(depthLInput) == numberIn(depthRInput))
        depthBoundaryInvalidOperation();
    else
        moveArrowEnd(DepthRow, false);
}

void FourYuanAnalysisWindow::depthBoundaryInvalidOperation()
{
    // The arrow goes first: should it report its new ends while it moves, the numbers land in the
    // inputs before the texts below replace them. A missing arrow or Base is accepted and leaves
    // the arrow alone.
    changeTwoWayArrowToGroupElementFullLength(arrowOf(DepthRow), baseCurve());
    depthLInput->setText(fullLength);
    depthRInput->setText(fullLength);
    depthAverageLabel->setText(notAvailable);
    // The Base range is the averaging range of Depth mode only: a re-fit
    // while SR mode is restored must not switch it on.
    if (depthRadioButton->isChecked())
        enableBaseBoundaries();
}

void FourYuanAnalysisWindow::changeTwoWayArrowToGroupElementFullLength(
    AvgRectangleLabel* twoWayArrow, QCPGraph* graph)
{
    if (!graph || !twoWayArrow || !host())
        return;
    // These start values suit depths from 0 to 1e10, where the first curve with points replaces
    // them.
    double left = 1e10;
    double right = 0;
    bool anyPoint = false;
    for (QCPGraph* curve : host()->curveSet().withTheirGroups({graph})) {
        if (curve->data()->isEmpty())
            continue;
        anyPoint = true;
        // A curve's points are sorted by key, so its first and last point give its extent. Curves
        // from 5 to 90 and from 0 to 80 together give an arrow from 0 to 90.
        left = std::min(left, curve->data()->constBegin()->key);
        right = std::max(right, (curve->data()->constEnd() - 1)->key);
    }
    // A group without points has no length to span.
    if (anyPoint)
        twoWayArrow->setTwoWayArrowBoundaries(left, right);
}

void FourYuanAnalysisWindow::changeTwoWayArrowToBaseElementFullLength(
    AvgRectangleLabel* twoWayArrow, QCPGraph* graph)
{
    // Takes this one curve and not its group. An empty curve has to be left out, because the step
    // back from constEnd() would leave the data.
    if (!graph || !twoWayArrow || graph->data()->isEmpty())
        return;
    twoWayArrow->setTwoWayArrowBoundaries(graph->data()->constBegin()->key,
                                          (graph->data()->constEnd() - 1)->key);
}

// --- Rows enabled and greyed ---

void FourYuanAnalysisWindow::setBoundariesEnabled(Row row, bool enabled)
{
    const RangeRow& r = range(row);
    // The inputs are switched before the arrow is asked for, because arrowOf shows a new arrow by
    // the state of the left input. For the Base row that state also tells factorsFor which range
    // to average over.
    r.left->setEnabled(enabled);
    r.right->setEnabled(enabled);
    r.average->setEnabled(enabled);
    // A row that is switched on shows its arrow, made again when needed.
    if (AvgRectangleLabel* arrow = enabled ? arrowOf(row) : r.arrow->data())
        arrow->setTwoWayArrowVisible(enabled);
    // The style sheet replaces the look of a disabled input, so the grey has to be set along with
    // the state.
    const QColor border = enabled ? r.color : disabledColor;
    const QColor background = enabled ? QColor(Qt::white) : disabledColor;
    const QString style = QStringLiteral("border: 1px solid ") + border.name() +
                          QStringLiteral("; background: ") + background.name() +
                          QStringLiteral(";");
    r.left->setStyleSheet(style);
    r.right->setStyleSheet(style);
}

void FourYuanAnalysisWindow::enableBaseBoundaries()
{
    setBoundariesEnabled(BaseRow, true);
}

void FourYuanAnalysisWindow::disableBaseBoundaries()
{
    setBoundariesEnabled(BaseRow, false);
}

void FourYuanAnalysisWindow::enableSRBoundaries()
{
    setBoundariesEnabled(SRRow, true);
}

void FourYuanAnalysisWindow::disableSRBoundaries()
{
    setBoundariesEnabled(SRRow, false);
}

// Brings the Base range along, since Depth mode averages over it. disableDepthBoundaries does not
// take it back, so SR mode has to switch the Base range off itself.
void FourYuanAnalysisWindow::enableDepthBoundaries()
{
    setBoundariesEnabled(DepthRow, true);
    enableBaseBoundaries();
}

void FourYuanAnalysisWindow::disableDepthBoundaries()
{
    setBoundariesEnabled(DepthRow, false);
}

void FourYuanAnalysisWindow::enableRadioButtons()
{
    srRadioButton->setEnabled(true);
    depthRadioButton->setEnabled(true);
}

// Locks the buttons but keeps the choice, so the same mode is in force again when the next Base is
// chosen.
void FourYuanAnalysisWindow::disableRadioButtons()
{
    srRadioButton->setEnabled(false);
    depthRadioButton->setEnabled(false);
}

void FourYuanAnalysisWindow::enableSRRow()
{
    srInput->setEnabled(true);
    enableSRBoundaries();
}

void FourYuanAnalysisWindow::disableSRRow()
{
    srInput->setEnabled(false);
    disableSRBoundaries();
}

void FourYuanAnalysisWindow::enableDepthRow()
{
    depthInput->setEnabled(true);
    enableDepthBoundaries();
}

void FourYuanAnalysisWindow::disableDepthRow()
{
    depthInput->setEnabled(false);
    disableDepthBoundaries();
}

// --- Modes ---

void FourYuanAnalysisWindow::sr_RadioToggled(bool checked)
{
    modeToggled(checked, true);
}

void FourYuanAnalysisWindow::depth_RadioToggled(bool checked)
{
    modeToggled(checked, false);
}

// A change of mode arrives twice, from the button that goes off and from the one that goes on. The
// one that goes on arranges the rows; without a Base curve either call greys them.
void FourYuanAnalysisWindow::modeToggled(bool checked, bool srMode)
{
    if (!baseCurve()) {
        disableSRRow();
        disableDepthRow();
        return;
    }
    if (!checked)
        return;
    if (srMode) {
        // With the Base range off, factorsFor takes its mean over the SR range.
        disableBaseBoundaries();
        enableSRRow();
        disableDepthRow();
        return;
    }
    disableSRRow();
    enableDepthRow();
    // Equal bounds stand for the whole profile, so the arrow is fitted again to the present Base's
    // group whenever Depth mode comes on.
    if (numberIn(depthLInput) == numberIn(depthRInput))
        depthBoundaryInvalidOperation();
}

void FourYuanAnalysisWindow::base_ComboBoxTextChanged(QString graphName)
{
    if (graphName.isEmpty())
        disableRadioButtons();
    else
        enableRadioButtons();
    // A text that names no curve unlocks the radio buttons above but still leaves both rows off.
    if (!baseCurve()) {
        disableSRRow();
        disableDepthRow();
        return;
    }
    if (srRadioButton->isChecked())
        enableSRRow();
    if (depthRadioButton->isChecked()) {
        // The whole-profile depth range follows the new Base's group.
        if (depthLInput->text() == fullLength && depthRInput->text() == fullLength) {
            // Both inputs read as 0, so the slots take the path for equal bounds and fit the arrow
            // to the new group. setText would not start them, hence the signals by hand.
            emit depthLInput->editingFinished();
            emit depthRInput->editingFinished();
        }
        enableDepthRow();
    }
}

void FourYuanAnalysisWindow::inverseCheckBoxClicked(bool visible)
{
    if (inverseInputList)
        inverseInputList->setVisible(visible);
}

void FourYuanAnalysisWindow::synchronizeInverseInputElement1Text(QString text)
{
    if (inverseInputList)
        inverseInputList->element1ComboBox->setCurrentText(text);
}

// --- Calculate ---

bool FourYuanAnalysisWindow::refuse(const QString& problem)
{
    // True means that the caller has to stop. That holds without a host too, when the problem
    // cannot be shown.
    if (problem.isEmpty())
        return false;
    if (host())
        host()->messages().tell(problem, warning);
    return true;
}

FY::Factors FourYuanAnalysisWindow::factorsFor(const QJsonObject& settings)
{
    FY::Factors factors;
    const QString baseName = settings.value(QStringLiteral("base")).toString();
    QCPGraph* base = host() ? host()->curveSet().find(baseName) : nullptr;
    // Without a Base curve the factors go back as constructed, with nothing computed.
    if (!base)
        return factors;
    // The range that the mean is taken over follows the mode in force.
    QString leftKey = QStringLiteral("srL"), rightKey = QStringLiteral("srR");
    // The numbers come from the settings, but the widgets decide which pair counts. Depth mode
    // normally has the Base inputs enabled and uses baseL and baseR; if they are off it falls back
    // to depthL and depthR. SR mode keeps srL and srR.
    if (baseLInput->isEnabled()) {
        leftKey = QStringLiteral("baseL");
        rightKey = QStringLiteral("baseR");
    } else if (depthRadioButton->isChecked()) {
        leftKey = QStringLiteral("depthL");
        rightKey = QStringLiteral("depthR");
    }
    return FY::correctionFactors(baseName, curveView(base), FY::numberOf(settings, leftKey),
                                 FY::numberOf(settings, rightKey),
                                 FY::numberOf(settings, QStringLiteral("sr")),
                                 FY::inverseRangesInForce(settings));
}

QList<double> FourYuanAnalysisWindow::getCorrectionFactors(QJsonObject settings)
{
    // Only the values go out; a problem text found by factorsFor is not passed on.
    const QVector<double> values = factorsFor(settings).values;
    return QList<double>(values.cbegin(), values.cend());
}

QList<double> FourYuanAnalysisWindow::getUnitSRCorrectionFactors(QJsonObject settings)
{
    return getCorrectionFactors(withUnitRate(settings));
}

void FourYuanAnalysisWindow::calculateButtonClicked()
{
    qCDebug(lcTrace) << "void FourYuanAnalysisWindow::calculateButtonClicked() { START";
    if (!host())
        return;
    if (baseComboBox->currentText().isEmpty()) {
        host()->messages().tell(
            QStringLiteral("Please assign value in [Base] row before pressing [Calculate]"),
            warning);
        return;
    }
    QCPGraph* base = baseCurve();
    // The redraw guard is declared first and so ends last, after the curves have been brought into
    // view. The axes must be noted before the calculation, as it can move curves to another axis.
    const OneRedraw redraw(host());
    const CalibrationWindowSupport::MovedCurvesInView axes(host());
    // A Base text that names no curve gives an empty list, so no curve is rebuilt.
    calculateFourYuanCorrection(getParameters(), base ? host()->curveSet().withTheirGroups({base})
                                                      : QList<QCPGraph*>());
    axes.bringIntoView();
}

void FourYuanAnalysisWindow::calculateFourYuanCorrection(QJsonObject settings,
                                                         QList<QCPGraph*> curves)
{
    qCDebug(lcTrace) << "void FourYuanAnalysisWindow::calculateFourYuanCorrection START";
    // A choice other than these two calculates nothing; getParameters writes just "sr" or "depth".
    const QString choice = settings.value(QStringLiteral("radioChoice")).toString();
    if (choice == QLatin1String("sr"))
        doCorrectionBySR(settings, curves);
    else if (choice == QLatin1String("depth"))
        doCorrectionByDepth(settings, curves);
    qCDebug(lcTrace) << "void FourYuanAnalysisWindow::calculateFourYuanCorrection END";
}

void FourYuanAnalysisWindow::doCorrectionBySR(QJsonObject settings, QList<QCPGraph*> curves)
{
    qCDebug(lcTrace) << "void FourYuanAnalysisWindow::doCorrectionBySR START";
    if (!host())
        return;
    // The rate is read from the settings, which is how Depth mode hands over the one it has
    // solved.
    const FY::Factors factors = factorsFor(settings);
    if (refuse(factors.problem))
        return;
    // A curve sampled at more points than the Base has no factor for its
    // last ones: nothing is rebuilt rather than a part of it.
    const QString baseName = settings.value(QStringLiteral("base")).toString();
    // The curves are compared before the first result is made. With 400 factors a curve of 401
    // points stops the whole run, while one of 400 or fewer passes.
    for (const QCPGraph* curve : curves)
        if (curve->data()->size() > factors.values.size()) {
            refuse(QStringLiteral("Cannot calculate: ") + curve->name() +
                   QStringLiteral(" has more points (") + QString::number(curve->data()->size()) +
                   QStringLiteral(") than the Base curve ") + baseName + QStringLiteral(" (") +
                   QString::number(factors.values.size()) + QStringLiteral(")"));
            return;
        }
    ResultBatch batch;
    // Each batch entry below holds a copy. A QVector shares its data until one copy is changed, so
    // this costs little even for many curves.
    const QVector<double> rates = factors.values;
    for (QCPGraph* curve : curves) {
        // Adaptive sampling thins out what is drawn; the points that the calculation reads stay
        // complete.
        curve->setAdaptiveSampling(true);
        const QString name = QStringLiteral("Four_") + curve->name();
        QCPGraph* result = SettingsWindowSupport::resultCurve(host(), curve, name);
        // A curve without a result curve is passed over, and the others are still corrected.
        if (!result)
            continue;
        // Rebuilt where the result curve takes the points over, from the
        // curve where it is when the batch runs.
        const int count = curve->data()->size();
        // The count is fixed now but the points are written later, so a source curve must keep its
        // length until run() below.
        batch.add(result, count, {curve}, ResultPoints::AnyOrder,
                  [curve, rates, count](const PointSpan& out) {
                      FY::rebuild(curveView(curve), rates, out);
                      return count;
                  });
    }
    // The result points are written during this call, so the redraw has to follow it.
    batch.run();
    host()->chartItems().redraw();
    qCDebug(lcTrace) << "void FourYuanAnalysisWindow::doCorrectionBySR END";
}

void FourYuanAnalysisWindow::doCorrectionByDepth(QJsonObject settings, QList<QCPGraph*> curves)
{
    if (!host())
        return;
    // The given rate plays no part here: the depth between the bounds is worked out at rate 1, and
    // solvedRateText then gets it together with the typed depth.
    const FY::Factors unit = factorsFor(withUnitRate(settings));
    const QString baseName = settings.value(QStringLiteral("base")).toString();
    QCPGraph* base = host()->curveSet().find(baseName);
    // A missing Base ends the calculation without a message, because refuse is then not reached.
    if (!base || refuse(unit.problem))
        return;
    const CurveView view = curveView(base);
    // The factors exist, so the Base has points.
    const double left = settings.value(QStringLiteral("depthL")).toString() == fullLength
                            ? view.key(0)
                            : FY::numberOf(settings, QStringLiteral("depthL"));
    // Each side is judged on its own: "Full Length" on the left with 80 on the right runs from the
    // Base's first key to 80. The whole profile here is the Base's own, while the arrow spans its
    // whole group.
    const double right = settings.value(QStringLiteral("depthR")).toString() == fullLength
                             ? view.key(view.count() - 1)
                             : FY::numberOf(settings, QStringLiteral("depthR"));
    base->setAdaptiveSampling(true);
    QString problem;
    const QString rate = FY::solvedRateText(
        baseName, FY::numberOf(settings, QStringLiteral("depth")),
        FY::depthAtUnitRate(view, unit.values, left, right), left, right, &problem);
    if (refuse(problem))
        return;
    // The SR input and the settings get the same text, so the correction runs with exactly the
    // rate that the user sees, at its written precision.
    srInput->setText(rate);
    settings.insert(QStringLiteral("sr"), rate);
    // The factors are computed anew in there with the solved rate; the averaging range is still
    // that of Depth mode, since no row was switched.
    doCorrectionBySR(settings, curves);
}

// --- Settings and files ---

QJsonObject FourYuanAnalysisWindow::getParameters() const
{
    // The bounds are stored as the texts typed and not as numbers, so "Full Length" and an empty
    // input come back unchanged on loading.
    QJsonObject object;
    object.insert(QStringLiteral("base"), baseComboBox->currentText());
    object.insert(QStringLiteral("baseL"), baseLInput->text());
    object.insert(QStringLiteral("baseR"), baseRInput->text());
    object.insert(QStringLiteral("sr"), srInput->text());
    object.insert(QStringLiteral("srL"), srLInput->text());
    object.insert(QStringLiteral("srR"), srRInput->text());
    object.insert(QStringLiteral("depth"), depthInput->text());
    object.insert(QStringLiteral("depthL"), depthLInput->text());
    object.insert(QStringLiteral("depthR"), depthRInput->text());
    object.insert(QStringLiteral("radioChoice"),
                  srRadioButton->isChecked() ? QStringLiteral("sr") : QStringLiteral("depth"));
    object.insert(QStringLiteral("inverseChecked"), inverseCheckBox->isChecked());
    object.insert(QStringLiteral("inverseInputList"),
                  inverseInputList ? inverseInputList->toJsonObject() : QJsonObject());
    return object;
}

QJsonObject FourYuanAnalysisWindow::getAnalysisWindowJsonObject() const
{
    QJsonObject object = getParameters();
    // The type goes into the saved form only; a calculation gets the settings without it.
    object.insert(QStringLiteral("type"), QStringLiteral("Four Yuan Analysis Window"));
    return object;
}

void FourYuanAnalysisWindow::loadJsonObject(QJsonObject analysisWindowObject)
{
    qCDebug(lcTrace) << "void FourYuanAnalysisWindow::loadJsonObject START";
    AnalyzeWindow::loadJsonObject(analysisWindowObject);
    const auto text = [&analysisWindowObject](const char* key) {
        return analysisWindowObject.value(QLatin1String(key)).toString();
    };
    // Base is restored first, so that the mode and the arrows below find their curve. Its slots
    // still see the old texts and may fit the depth arrow to them, which the later steps put
    // right.
    baseComboBox->setCurrentText(text("base"));
    baseLInput->setText(text("baseL"));
    baseRInput->setText(text("baseR"));
    srInput->setText(text("sr"));
    srLInput->setText(text("srL"));
    srRInput->setText(text("srR"));
    depthInput->setText(text("depth"));
    depthLInput->setText(text("depthL"));
    depthRInput->setText(text("depthR"));
    // Settings without a "radioChoice", or with another value, load as Depth mode.
    const bool srChosen = text("radioChoice") == QLatin1String("sr");
    // One of these two calls sets a button to true, and that is the one that switches: the checked
    // button of an exclusive pair ignores setChecked(false).
    srRadioButton->setChecked(srChosen);
    depthRadioButton->setChecked(!srChosen);
    // The bounds are read from the settings and not from the inputs, which a slot may have
    // rewritten by now. A text that is no number counts as 0.
    if (AvgRectangleLabel* arrow = arrowOf(BaseRow))
        arrow->setTwoWayArrowBoundaries(text("baseL").toDouble(), text("baseR").toDouble());
    if (AvgRectangleLabel* arrow = arrowOf(SRRow))
        arrow->setTwoWayArrowBoundaries(text("srL").toDouble(), text("srR").toDouble());
    // "Full Length" would turn into 0 as a number, so the arrow is fitted through the slots that a
    // finished edit uses.
    if (text("depthL") == fullLength) {
        emit depthLInput->editingFinished();
        emit depthRInput->editingFinished();
    } else if (AvgRectangleLabel* arrow = arrowOf(DepthRow)) {
        arrow->setTwoWayArrowBoundaries(text("depthL").toDouble(), text("depthR").toDouble());
    }
    inverseCheckBox->setChecked(
        analysisWindowObject.value(QStringLiteral("inverseChecked")).toBool());
    if (inverseInputList) {
        // A settings file brings at most 1000 rows.
        const SettingsWindowSupport::RestoredRows restored(this, analysisWindowObject, 1000);
        // The rows are read from the restored settings and not from the object passed in,
        // otherwise the row limit would not apply. The guard stays alive while the list loads.
        inverseInputList->loadJsonObject(
            restored.settings().value(QStringLiteral("inverseInputList")).toObject());
        // setChecked above emits no clicked, so the list has to be shown or hidden here.
        inverseInputList->setVisible(inverseCheckBox->isChecked());
    }
    qCDebug(lcTrace) << "void FourYuanAnalysisWindow::loadJsonObject END";
}

void FourYuanAnalysisWindow::saveButtonClicked()
{
    SettingsWindowSupport::askAndSaveSettings(host(), openedForAutoProcess,
                                              getAnalysisWindowJsonObject());
}

void FourYuanAnalysisWindow::saveAnalysisWindowData_byFileName(QString fileName)
{
    SettingsWindowSupport::writeSettings(host(), fileName, getAnalysisWindowJsonObject());
}

void FourYuanAnalysisWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    // The settings are gathered before the inverse list is closed, so that its rows are still
    // there to be saved.
    SettingsWindowSupport::autoSaveSettings(host(), autoSavedFileName,
                                            getAnalysisWindowJsonObject());
    if (inverseInputList)
        inverseInputList->close();
}

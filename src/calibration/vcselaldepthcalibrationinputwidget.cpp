/*
 * A block joins one pair of coefficients to a list of engineer rows and hands both numbers to each
 * row when it calculates. The row layout is itself the list of rows: a new row is added to it, a
 * deleted one leaves it, and calculating, dragging, focus changes and closing all walk through it.
 * Closing matters beyond the widgets, because each row has lines on the chart that only its own
 * close event takes away.
 */
#include "calibration/vcselaldepthcalibrationinputwidget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/layouthelpers.h"
#include "analysis/settingsrowbutton.h"
#include "analysis/settingsrowcaption.h"
#include "calibration/calibrationwindowsupport.h"
#include "calibration/vcselaldepthcalibrationengineerinputwidget.h"
#include "platform/usercharacter.h"
#include "quantification/slineedit.h"

VcselAlDepthCalibrationInputWidget::VcselAlDepthCalibrationInputWidget(QWidget* window,
                                                                       AnalysisHost* host)
    : SettingsRow(window), m_host(host)
{
    deleteButton = new SettingsRowButton<QPushButton>(QStringLiteral("-"), this);
    deleteButton->setMaximumWidth(20);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(deleteButton);
    // The two layout functions also create the fields and the row layout, so they have to run
    // before the code below hides, binds or connects them.
    layout->addLayout(createManagerLayout());
    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    layout->addWidget(separator);
    layout->addLayout(createEngineerLayout());

    // The coefficients are the manager's: an engineer works with loaded ones.
    if (m_host && m_host->home().edition() == cEngineer) {
        // The fields are hidden and not left out: they stay bound to the settings, and calculate()
        // still reads a and b from their text.
        formulaLabel->hide();
        elementBaseComboBox->setEnabled(false);
        // The list type is spelled out because labels and line edits have no common pointer type
        // the compiler could deduce.
        for (QWidget* widget :
             std::initializer_list<QWidget*>{aLabel, bLabel, aLineEdit, bLineEdit})
            widget->hide();
    }

    bindText(QLatin1String("a"), aLineEdit);
    bindText(QLatin1String("b"), bLineEdit);
    bindText(QLatin1String("elementBase"), elementBaseComboBox);
    // The function passed here makes a row in the same way as the "+" button, so such a row is
    // also put into the layout and reported through rowAdded().
    bindRows(QLatin1String("engineerInputList"), engineerInputListLayout,
             [this] { return addEnginnerInputButtonClicked(); });

    connect(deleteButton, &QPushButton::clicked, this,
            &VcselAlDepthCalibrationInputWidget::deleteInputButtonClicked);
    connect(addEngineerInputButton, &QPushButton::clicked, this,
            &VcselAlDepthCalibrationInputWidget::addEnginnerInputButtonClicked);
}

QComboBox* VcselAlDepthCalibrationInputWidget::createCurvesComboBox(QWidget* widget)
{
    return CalibrationWindowSupport::createCurvesComboBox(widget, m_host);
}

// The stretches at both ends share the spare height, which keeps the column in the middle beside a
// tall list of rows.
QVBoxLayout* VcselAlDepthCalibrationInputWidget::createManagerLayout()
{
    auto* column = new QVBoxLayout();
    column->addStretch();
    auto* manager = new SettingsRowCaption(QStringLiteral("Manager"), this);
    manager->setAlignment(Qt::AlignCenter);
    formulaLabel = new SettingsRowCaption(QStringLiteral("y = ax + b"), this);
    formulaLabel->setAlignment(Qt::AlignCenter);
    column->addWidget(manager);
    column->addWidget(formulaLabel);
    column->addLayout(createManagerInputLayout());
    column->addStretch();
    return column;
}

QHBoxLayout* VcselAlDepthCalibrationInputWidget::createManagerInputLayout()
{
    auto* row = new QHBoxLayout();
    auto* element = new SettingsRowCaption(QStringLiteral("Element"), this);
    element->setAlignment(Qt::AlignCenter);
    elementBaseComboBox = createCurvesComboBox(this);
    row->addWidget(element);
    row->addWidget(elementBaseComboBox);
    auto* coefficients = new QVBoxLayout();
    // The label and edit pointers are taken by reference, so the call for "a" fills aLabel and
    // aLineEdit themselves; taken by value, the members would stay null.
    const auto coefficient = [this, coefficients](const QString& name, QLabel*& label,
                                                  QLineEdit*& edit) {
        auto* line = new QHBoxLayout();
        label = new SettingsRowCaption(name, this);
        label->setAlignment(Qt::AlignCenter);
        edit = new QLineEdit(this);
        edit->setMinimumWidth(85);
        edit->setAlignment(Qt::AlignCenter);
        line->addWidget(label);
        line->addWidget(edit);
        coefficients->addLayout(line);
    };
    coefficient(QStringLiteral("a"), aLabel, aLineEdit);
    coefficient(QStringLiteral("b"), bLabel, bLineEdit);
    row->addLayout(coefficients);
    return row;
}

QVBoxLayout* VcselAlDepthCalibrationInputWidget::createEngineerLayout()
{
    auto* column = new QVBoxLayout();
    // The list gets its own layout above the button, so new rows appear over the "+" and never
    // below it. It starts empty, and a block without rows calculates nothing.
    engineerInputListLayout = new QVBoxLayout();
    column->addLayout(engineerInputListLayout);
    addEngineerInputButton = new SettingsRowButton<QPushButton>(QStringLiteral("+"), this);
    column->addWidget(addEngineerInputButton);
    return column;
}

QList<VcselAlDepthCalibrationEngineerInputWidget*>
VcselAlDepthCalibrationInputWidget::engineerInputWidgets() const
{
    return widgetsOfLayout<VcselAlDepthCalibrationEngineerInputWidget>(engineerInputListLayout);
}

VcselAlDepthCalibrationEngineerInputWidget*
VcselAlDepthCalibrationInputWidget::addEnginnerInputButtonClicked()
{
    // The block is the row's parent and also the receiver of its focus signals, which is why the
    // row needs this type and not just any widget.
    auto* row = new VcselAlDepthCalibrationEngineerInputWidget(this, m_host);
    engineerInputListLayout->addWidget(row);
    rowAdded(row);
    return row;
}

// The coefficients are read once, so all rows of a run use the same pair. An empty field counts as
// 0: with a empty and b 2 the rate is 2 at every point with a finite percentage, while with both
// empty the layer sum cannot be scaled and the row is refused.
void VcselAlDepthCalibrationInputWidget::calculate()
{
    const double a = aLineEdit->text().toDouble();
    const double b = bLineEdit->text().toDouble();
    for (VcselAlDepthCalibrationEngineerInputWidget* row : engineerInputWidgets())
        row->calculate(a, b);
}

// If the focus goes to RB of the second of three rows, that row shows its lines and the first and
// third hide theirs. The chart is redrawn once after the loop, not once per row.
void VcselAlDepthCalibrationInputWidget::showCorrespondingBoundariesHideOthers(
    SLineEdit* focusedBoundaryLineEdit)
{
    for (VcselAlDepthCalibrationEngineerInputWidget* row : engineerInputWidgets()) {
        if (row->isBoundaryEdit(focusedBoundaryLineEdit))
            row->showBoundaries();
        else
            row->hideBoundaries();
    }
    if (m_host)
        m_host->chartItems().redraw();
}

void VcselAlDepthCalibrationInputWidget::renewBoundariesInput_byMouseDragging()
{
    for (VcselAlDepthCalibrationEngineerInputWidget* row : engineerInputWidgets())
        row->renewBoundariesInput_byMouseDragging();
}

// The rows are only closed, not taken out of the layout; as children of the block they are deleted
// together with it.
void VcselAlDepthCalibrationInputWidget::closeAllEngineerInputWidget()
{
    for (VcselAlDepthCalibrationEngineerInputWidget* row : engineerInputWidgets())
        row->close();
}

// The block is closed while its rows are still in place, so that their lines go first. Deletion
// waits for the event loop, because the click comes from a button inside this block.
void VcselAlDepthCalibrationInputWidget::deleteInputButtonClicked()
{
    close();
    // Out of the window's layout at once, so the next Calculate skips it.
    setParent(nullptr);
    deleteLater();
}

// Qt sends no close event to the children of a closed widget, so without this call the rows' lines
// would stay on the chart.
void VcselAlDepthCalibrationInputWidget::closeEvent(QCloseEvent* event)
{
    closeAllEngineerInputWidget();
    QWidget::closeEvent(event);
}

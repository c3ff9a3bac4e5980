/*
 * Builds one block of the correction window, with the calibration inputs on one side and a growing
 * column of engineer rows on the other. createUI binds the inputs and the row layout to settings
 * keys, which the base class uses to save and load them. The + button and the row binding share
 * one slot, so rows from either way are set up alike. On a calculation the block reads its texts
 * once and passes the numbers with the caller's batch to each row.
 */
#include "calibration/inputwidget.h"

#include <QComboBox>
#include <QDebug>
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
#include "analysis/settingsrowchooser.h"
#include "calibration/calibrationwindowsupport.h"
#include "calibration/engineerinputwidget.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "platform/debugchannel.h"
#include "quantification/scombobox.h"

InputWidget::InputWidget(AnalysisHost* host, PcorVcselAnalysisWindow* parentWindow)
    : SettingsRow(parentWindow), m_host(host), m_window(parentWindow)
{
    createUI();
}

// Without a host there are no curve names, and the chooser gets a single empty entry.
QComboBox* InputWidget::createCurvesComboBox(QWidget* widget)
{
    auto* box = new SettingsRowChooser(widget);
    setUpCurveNameComboBox(box, widget,
                           m_host ? m_host->curveSet().chooserNames() : QStringList{QString()});
    box->setMinimumWidth(CalibrationWindowSupport::curveChooserMinimumWidth);
    return box;
}

void InputWidget::createUI()
{
    const auto centred = [this](const QString& text) {
        auto* label = new SettingsRowCaption(text, this);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    const auto managerEdit = [this]() {
        auto* edit = new QLineEdit(this);
        edit->setMinimumWidth(85);
        edit->setMaximumWidth(85);
        edit->setAlignment(Qt::AlignCenter);
        return edit;
    };
    auto* deleteButton = new SettingsRowButton<QPushButton>(QStringLiteral("-"), this);
    deleteButton->setMaximumWidth(20);

    m_managerLabel = centred(QStringLiteral("Manager"));
    m_formulaLabel = centred(QStringLiteral("y = ax + b"));
    elementBaseComboBox = createCurvesComboBox(this);
    m_aLabel = centred(QStringLiteral("a"));
    m_bLabel = centred(QStringLiteral("b"));
    aLineEdit = managerEdit();
    bLineEdit = managerEdit();
    // The inner layouts are made without a parent and get their owner when they are added to an
    // outer layout; the widgets belong to this block from the start.
    auto* aRow = new QHBoxLayout();
    aRow->addWidget(m_aLabel);
    aRow->addWidget(aLineEdit);
    auto* bRow = new QHBoxLayout();
    bRow->addWidget(m_bLabel);
    bRow->addWidget(bLineEdit);
    auto* abColumn = new QVBoxLayout();
    abColumn->addLayout(aRow);
    abColumn->addLayout(bRow);
    auto* managerInputs = new QHBoxLayout();
    managerInputs->setAlignment(Qt::AlignLeft);
    managerInputs->addWidget(new SettingsRowCaption(QStringLiteral("Element"), this));
    managerInputs->addWidget(elementBaseComboBox);
    managerInputs->addLayout(abColumn);
    auto* managerColumn = new QVBoxLayout();
    managerColumn->addStretch();
    managerColumn->addWidget(m_managerLabel);
    managerColumn->addWidget(m_formulaLabel);
    managerColumn->addLayout(managerInputs);
    managerColumn->addStretch();

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);

    RSFLineEdit = new QLineEdit(this);
    RSFLineEdit->setMinimumWidth(85);
    RSFLineEdit->setAlignment(Qt::AlignCenter);
    // This layout is kept apart from the + button, which sits in the column around it, so new rows
    // appear above the button and the layout holds rows alone.
    engineerInputListLayout = new QVBoxLayout();
    auto* addRowButton = new SettingsRowButton<QPushButton>(QStringLiteral("+"), this);
    auto* rowsColumn = new QVBoxLayout();
    rowsColumn->addLayout(engineerInputListLayout);
    rowsColumn->addWidget(addRowButton);
    auto* rsfAndRows = new QHBoxLayout();
    rsfAndRows->addWidget(new SettingsRowCaption(QStringLiteral("RSF:"), this));
    rsfAndRows->addWidget(RSFLineEdit);
    rsfAndRows->addLayout(rowsColumn);
    auto* engineerColumn = new QVBoxLayout();
    engineerColumn->addWidget(centred(QStringLiteral("Engineer")));
    engineerColumn->addLayout(rsfAndRows);

    // Made on the block itself, so this becomes the block's own layout and takes in all the
    // columns above.
    auto* block = new QHBoxLayout(this);
    block->addWidget(deleteButton);
    block->addLayout(managerColumn);
    block->addWidget(separator);
    block->addLayout(engineerColumn);

    // Without a host the block looks as it does for a customer: the two captions are hidden, but a
    // and b stay open for typing. Only the engineer edition hides those as well.
    const UserCharacter edition = m_host ? m_host->home().edition() : cCustomer;
    if (edition == cEngineer || edition == cCustomer) {
        m_managerLabel->hide();
        m_formulaLabel->hide();
    }
    if (edition == cEngineer) {
        // a and b come only from a manager's settings.
        elementBaseComboBox->setEnabled(false);
        // Hidden inputs keep their texts. hasManagerParameters and calculate read them all the
        // same, so values loaded from settings take effect without being shown.
        for (QWidget* widget : {static_cast<QWidget*>(m_aLabel), static_cast<QWidget*>(m_bLabel),
                                static_cast<QWidget*>(aLineEdit), static_cast<QWidget*>(bLineEdit)})
            widget->hide();
    }

    // a, b and RSF travel as numbers.
    bindNumber(QLatin1String("a"), aLineEdit);
    bindNumber(QLatin1String("b"), bLineEdit);
    bindNumber(QLatin1String("RSF"), RSFLineEdit);
    bindText(QLatin1String("elementBase"), elementBaseComboBox);
    // The row maker is the slot of the + button, so a row made through the binding also takes the
    // shared inputs and gets its focus signal connected.
    bindRows(QLatin1String("engineerInputList"), engineerInputListLayout,
             [this] { return addEnginnerInputLayoutButtonClicked(); });

    connect(deleteButton, &QPushButton::clicked, this, &InputWidget::deleteInputButtonClicked);
    connect(addRowButton, &QPushButton::clicked, this,
            &InputWidget::addEnginnerInputLayoutButtonClicked);
}

QList<EngineerInputWidget*> InputWidget::rows() const
{
    // The layout is the only record of the rows; there is no second list to keep in step when one
    // comes or goes.
    return widgetsOfLayout<EngineerInputWidget>(engineerInputListLayout);
}

EngineerInputWidget* InputWidget::addEnginnerInputLayoutButtonClicked()
{
    auto* row = new EngineerInputWidget(m_host, this);
    // Without them, the row's empty boundaries would reach every row the
    // first time they change, as when a saved window is loaded.
    m_window->takeSharedInputs(row);
    // Added only after the shared texts are set, so a walk over this layout that those changes
    // start does not meet the half-filled row.
    engineerInputListLayout->addWidget(row);
    // The signal is passed on unchanged; the window listens to the block and so needs no
    // connection to the single rows.
    connect(row, &EngineerInputWidget::focusedLineEditSetted, this,
            &InputWidget::focusedLineEditSetted);
    rowAdded(row);
    return row;
}

void InputWidget::deleteInputButtonClicked()
{
    // The rows' lines are unremovable by hand: they go with their rows.
    for (EngineerInputWidget* row : rows())
        row->close();
    close();
    // Taken off the layout at once, so that blocks() no longer returns this block while its
    // deletion is still pending.
    m_window->inputListLayout->removeWidget(this);
    // The click comes from a button that belongs to this block. Deleting at once would destroy the
    // sender while its signal is still being handled, so deletion waits for the event loop.
    deleteLater();
}

bool InputWidget::hasManagerParameters() const
{
    // The texts are tested, not the numbers, so a typed 0 counts as given.
    return !aLineEdit->text().isEmpty() && !bLineEdit->text().isEmpty();
}

void InputWidget::calculate(ResultBatch& batch)
{
    qCDebug(lcTrace) << "void InputWidget::calculate() start";
    const double a = aLineEdit->text().toDouble();
    const double b = bLineEdit->text().toDouble();
    const double rsf = RSFLineEdit->text().toDouble();
    qCDebug(lcTrace).noquote() << "engineerInputListLayout->count(): " +
                                      QString::number(engineerInputListLayout->count());
    // All rows of the block get the same three numbers, parsed once before the loop.
    for (EngineerInputWidget* row : rows())
        row->calculate(a, b, rsf, batch);
    qCDebug(lcTrace) << "void InputWidget::calculate() end";
}

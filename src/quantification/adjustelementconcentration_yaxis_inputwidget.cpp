/*
 * Builds the block's widgets and runs its two corrections through one helper, which copies a
 * source curve under a derived name and writes the corrected points into the copy. The Controller
 * path starts when an edit there ends and narrows the chart to preview and reference; the Sample
 * path starts from the Calculate button and ends in the threshold test. Both find their curves by
 * name at each run, so no curve pointer outlives a run. The bothLocked flag, taken from the two
 * Locked boxes, decides whether Controller texts flow on into the Sample list.
 */
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analysishost.h"
#include "analysis/analyzewindow.h"
#include "analysis/settingsrowbutton.h"
#include "analysis/settingsrowcaption.h"
#include "analysis/settingswindowsupport.h"
#include "numerics/curvepoints.h"
#include "platform/debugchannel.h"
#include "platform/usercharacter.h"
#include "plot/chartwidget.h"
#include "plot/graphdata.h"
#include "quantification/concentrationadjustment.h"
#include "quantification/sboundarylineedit.h"
#include "quantification/scombobox.h"
#include "quantification/sinputlistwidget.h"
#include "quantification/sinputwidget.h"

namespace {
using CA = ConcentrationAdjustment;

// The curve named `name` made anew from source with the rows applied to its
// values. A curve of that name already there gives way to the new one (made
// first, so that a source of that very name still serves as the source).
QCPGraph* correctedCopy(AnalysisHost* host, QCPGraph* source, const QString& name,
                        const QJsonArray& rows, CA::ZeroBound zero)
{
    // Looked up before the copy is made, while the name can only mean the older curve.
    QCPGraph* previous = host->curveSet().find(name);
    // The points are read out before the older curve is removed. When source is that curve, its
    // pointer is no longer usable after the removal, so the later steps work on points and result
    // alone.
    NumericPoints points = curvePoints(source);
    QCPGraph* result = SettingsWindowSupport::createResultCurve(host, source, name);
    // A failed creation leaves the older curve of this name on the chart.
    if (!result)
        return nullptr;
    if (previous)
        host->curveSet().remove(previous);
    CA::applyPieces(points, CA::piecesOf(rows), zero);
    host->curveSet().replaceData(result, keysOf(points), valuesOf(points));
    return result;
}

// Reached only once a curve was made, and for the preview only once its reference was found too,
// so a run that stops early leaves the label as it was.
void showCreated(SInputListWidget* list, const QString& name)
{
    list->createdElementLabel->setText(QStringLiteral("Created: ") + name);
    list->createdElementLabel->setVisible(true);
}
} // namespace

AdjustElementConcentration_yAxis_InputWidget::AdjustElementConcentration_yAxis_InputWidget(
    AnalyzeWindow* window, AnalysisHost* mainHost)
    : SettingsRow(window), parentWindow(window), host(mainHost)
{
    auto* deleteButton = new SettingsRowButton<QPushButton>(QStringLiteral("-"), this);
    deleteButton->setMaximumWidth(20);

    managerLabel = new SettingsRowCaption(QStringLiteral("Manager"), this);
    numberLabel = new SettingsRowCaption(QString(), this);
    for (QLabel* label : {managerLabel, numberLabel})
        label->setAlignment(Qt::AlignCenter);
    // Without a host the edition counts as cCustomer, so the Manager caption is hidden then as
    // well.
    const UserCharacter edition = host ? host->home().edition() : cCustomer;
    if (edition == cEngineer || edition == cCustomer)
        managerLabel->hide();
    auto* managerColumn = new QVBoxLayout();
    managerColumn->addStretch();
    managerColumn->addWidget(managerLabel);
    managerColumn->addWidget(numberLabel);
    managerColumn->addStretch();

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);

    // The block is not handed to the list constructors. Qt makes both lists its children when
    // engineerColumn joins the layout installed on the block.
    controllerListWidget = new SInputListWidget(window, host);
    controllerListWidget->titleLabel->setText(QStringLiteral("Controller"));
    SettingsRowCaption::setColoured(controllerListWidget->titleLabel, QColor(0x00, 0x27, 0x5a),
                                    Qt::white, 6);
    controllerListWidget->element1Label->setText(QStringLiteral("*-TEST"));
    controllerListWidget->element2Label->setText(QStringLiteral("*-OLD"));
    inputListWidget = new SInputListWidget(window, host);
    inputListWidget->titleLabel->setText(QStringLiteral("Sample"));
    inputListWidget->element1Label->setText(QStringLiteral("Element"));
    inputListWidget->setElement2Visible(false);
    for (SInputListWidget* list : {controllerListWidget, inputListWidget}) {
        list->label1Text = QStringLiteral("Factor");
        list->label2Text = QStringLiteral("Constant");
        // A factor of 1 is neutral in value * factor - constant: with constant 0, a value of 8
        // stays 8.
        list->defaultInput1Text = QStringLiteral("1");
    }

    // Its work is done as each Controller edit finishes.
    auto* calculateTempButton =
        new SettingsRowButton<QPushButton>(QStringLiteral("Calculate TEMP"), this);
    calculateTempButton->hide();
    lockedArrowLabel = new SettingsRowCaption(QStringLiteral("_↓_↓_↓_↓_↓_"), this);
    lockedArrowLabel->setAlignment(Qt::AlignCenter);
    auto* arrowRow = new QHBoxLayout();
    arrowRow->addWidget(lockedArrowLabel, 0, Qt::AlignCenter);

    thresholdLineEdit = new QLineEdit(this);
    thresholdLBLineEdit = new SBoundaryLineEdit(window, QStringLiteral("LB"));
    thresholdRBLineEdit = new SBoundaryLineEdit(window, QStringLiteral("RB"));
    for (QLineEdit* edit : {thresholdLineEdit, static_cast<QLineEdit*>(thresholdLBLineEdit),
                            static_cast<QLineEdit*>(thresholdRBLineEdit)})
        edit->setFixedWidth(50);
    thresholdLBLineEdit->setAlignment(Qt::AlignCenter);
    thresholdRBLineEdit->setAlignment(Qt::AlignCenter);
    SBoundaryLineEdit::pair(thresholdLBLineEdit, thresholdRBLineEdit);
    thresholdCalculateButton =
        new SettingsRowButton<QPushButton>(QStringLiteral("Calculate"), this);
    auto* thresholdRow = new QHBoxLayout();
    thresholdRow->addWidget(new SettingsRowCaption(QStringLiteral("Threshold"), this));
    thresholdRow->addWidget(thresholdLineEdit);
    thresholdRow->addWidget(new SettingsRowCaption(QStringLiteral("LB"), this));
    thresholdRow->addWidget(thresholdLBLineEdit);
    thresholdRow->addWidget(new SettingsRowCaption(QStringLiteral("RB"), this));
    thresholdRow->addWidget(thresholdRBLineEdit);
    thresholdRow->addWidget(thresholdCalculateButton);
    thresholdRow->addStretch();

    auto* engineerLabel = new SettingsRowCaption(QStringLiteral("Engineer"), this);
    engineerLabel->setAlignment(Qt::AlignCenter);
    auto* engineerColumn = new QVBoxLayout();
    engineerColumn->addStretch();
    engineerColumn->addWidget(engineerLabel);
    engineerColumn->addWidget(controllerListWidget);
    engineerColumn->addWidget(calculateTempButton);
    engineerColumn->addLayout(arrowRow);
    engineerColumn->addWidget(inputListWidget);
    engineerColumn->addLayout(thresholdRow);
    engineerColumn->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(deleteButton);
    layout->addLayout(managerColumn);
    layout->addWidget(separator);
    layout->addLayout(engineerColumn);

    using Block = AdjustElementConcentration_yAxis_InputWidget;
    connect(deleteButton, &QPushButton::clicked, this, &Block::deleteInputButtonClicked);
    connect(thresholdCalculateButton, &QPushButton::clicked, this, &Block::calculateButton2Clicked);
    connect(calculateTempButton, &QPushButton::clicked, this, &Block::calculateButton1Clicked);
    // Both lists report to the same slot because the status depends on the two boxes together,
    // whichever of them changed.
    for (SInputListWidget* list : {controllerListWidget, inputListWidget})
        connect(list, &SInputListWidget::lockedCheckBoxChecked, this, &Block::renewBothLockedStatus);
    connect(controllerListWidget, &SInputListWidget::tagTextChanged, this,
            &Block::synchronizeinputListWidgetFactor);
    connect(controllerListWidget, &SInputListWidget::inputTextEditingFinished, this,
            &Block::calculateButton1Clicked);
    // No signal has reached the slots yet, so this call brings the flag and the arrow in line with
    // the boxes' initial state.
    renewBothLockedStatus();

    // The key names are the format of the saved settings: renaming one here cuts the link to
    // settings stored under the old name.
    bindObject(QLatin1String("C_TESTCorrection"), [this] { return controllerListWidget->toJsonObject(); },
               [this](const QJsonObject& list) { controllerListWidget->loadJsonObject(list); });
    bindObject(QLatin1String("inputListWidget"), [this] { return inputListWidget->toJsonObject(); },
               [this](const QJsonObject& list) { inputListWidget->loadJsonObject(list); });
    bindText(QLatin1String("threshold"), thresholdLineEdit);
    bindText(QLatin1String("thresholdLB"), thresholdLBLineEdit);
    bindText(QLatin1String("thresholdRB"), thresholdRBLineEdit);
}

QJsonObject AdjustElementConcentration_yAxis_InputWidget::toJsonObject(QString options) const
{
    // The object is a local copy, so removing a key does not touch the list itself. The key must
    // match the one bound in the constructor. Options "default" gives five keys, any other text
    // four.
    QJsonObject object = rowSettings();
    // The Controller's rows alone leave the Sample list out.
    if (options != QLatin1String("default"))
        object.remove(QStringLiteral("inputListWidget"));
    return object;
}

// Runs after each finished Controller edit, so a missing curve ends it with a trace line instead
// of a message to the user.
void AdjustElementConcentration_yAxis_InputWidget::calculateButton1Clicked()
{
    if (!host)
        return;
    host->curveSet().clearSelection();
    const QJsonObject list = controllerListWidget->toJsonObject();
    QCPGraph* test = host->curveSet().find(controllerListWidget->element1ComboBox->currentText());
    if (!test) {
        qCDebug(lcTrace) << "return because the test curve is not on the chart";
        return;
    }
    // The name depends only on the test curve's prefix. The next edit yields the same name, and
    // the new preview replaces the last one instead of adding another curve.
    const QString name = CA::previewName(host->curveSet().namePrefix(test->name()));
    // The preview passes CurveEnd and the Sample correction OpenEnd, so the two calls are not
    // interchangeable.
    QCPGraph* preview =
        correctedCopy(host, test, name, list.value(QStringLiteral("inputWidgetList")).toArray(),
                      CA::ZeroBound::CurveEnd);
    if (!preview)
        return;
    // Looked up after the preview is made: if the chosen reference bears the preview's name, an
    // earlier lookup would have returned the curve that correctedCopy removes.
    QCPGraph* reference = host->curveSet().find(controllerListWidget->element2ComboBox->currentText());
    if (!reference) {
        qCDebug(lcTrace) << "return because the reference curve is not on the chart";
        // The preview is already in the curve set at this point, so the chart needs a redraw even
        // though the comparison is given up.
        host->chartItems().redraw();
        return;
    }
    host->curveSet().showOnly({preview, reference});
    showCreated(controllerListWidget, name);
    host->curveSet().setTooltip(preview, controllerListWidget->getSegmentTagString());
    host->chartItems().redraw();
}

void AdjustElementConcentration_yAxis_InputWidget::calculateButton2Clicked()
{
    if (!host)
        return;
    host->curveSet().clearSelection();
    const QJsonObject list = inputListWidget->toJsonObject();
    QCPGraph* element = host->curveSet().find(list.value(QStringLiteral("element1")).toString());
    if (!element) {
        qCDebug(lcTrace) << "return because the element curve is not on the chart";
        return;
    }
    // The correction starts from the element curve and not from the last result, so repeated
    // clicks do not add up: a value of 5 with factor 2 and constant 0 gives 10 each time.
    const QString name = CA::yResultName(element->name());
    QCPGraph* result =
        correctedCopy(host, element, name, list.value(QStringLiteral("inputWidgetList")).toArray(),
                      CA::ZeroBound::OpenEnd);
    if (!result)
        return;
    showCreated(inputListWidget, name);
    host->curveSet().setTooltip(result, inputListWidget->getSegmentTagString());
    // Redrawn before the threshold test, so the result shows whether the test is skipped, passes
    // or warns.
    host->chartItems().redraw();

    if (thresholdLBLineEdit->text().isEmpty() || thresholdRBLineEdit->text().isEmpty())
        return;
    const QString threshold = thresholdLineEdit->text();
    if (CA::isBelowThreshold(curveView(result), threshold.toDouble(),
                             thresholdLBLineEdit->text().toDouble(),
                             thresholdRBLineEdit->text().toDouble()))
        host->messages().tell(name + QStringLiteral(" lowestValue below ") + threshold,
                      QStringLiteral("Warning"));
}

void AdjustElementConcentration_yAxis_InputWidget::deleteInputButtonClicked()
{
    // Closing comes first because it sends the close event in which the lists and boundary edits
    // are closed; deleteLater alone would send none.
    close();
    hide();
    // Leaving its parent takes it out of the window's layout at once; the
    // block itself goes once its button's click has returned.
    setParent(nullptr);
    deleteLater();
}

void AdjustElementConcentration_yAxis_InputWidget::renewBothLockedStatus()
{
    // Unlocking stops further copying only; texts already passed to the Sample rows are not taken
    // back.
    if (!controllerListWidget->lockedCheckBox->isChecked() ||
        !inputListWidget->lockedCheckBox->isChecked()) {
        bothLocked = false;
        lockedArrowLabel->hide();
        return;
    }
    bothLocked = true;
    lockedArrowLabel->show();
    // Sends the current Controller texts once, so that edits made while unlocked catch up. A row
    // tagged A with texts 1.2 and 3 leads to two calls: A, 1.2, lineEdit1 and then A, 3,
    // lineEdit2. Rows go in list order, so of two rows with one tag the later is sent last.
    for (const QJsonValue& value :
         controllerListWidget->toJsonObject().value(QStringLiteral("inputWidgetList")).toArray()) {
        const QJsonObject row = value.toObject();
        const QString tag = row.value(QStringLiteral("Tag")).toString();
        // Each name serves twice, as the key in the row's JSON and as the widget name passed on,
        // so both uses must stay in step.
        for (const char* widget : {"lineEdit1", "lineEdit2"})
            inputListWidget->emitTagTextChanged(tag, row.value(QLatin1String(widget)).toString(),
                                                QLatin1String(widget));
    }
}

// A change that arrives while bothLocked is false is dropped here; renewBothLockedStatus sends the
// text then current once both boxes are checked.
void AdjustElementConcentration_yAxis_InputWidget::synchronizeinputListWidgetFactor(QString tag,
                                                                                   QString text,
                                                                                   QString widget)
{
    // The Sample list passes it on only while its own Locked box is checked.
    if (bothLocked)
        inputListWidget->emitTagTextChanged(tag, text, widget);
}

void AdjustElementConcentration_yAxis_InputWidget::closeEvent(QCloseEvent* event)
{
    // Qt sends no close event to the children of a closing widget, so each one is closed
    // explicitly.
    controllerListWidget->close();
    inputListWidget->close();
    thresholdLBLineEdit->close();
    thresholdRBLineEdit->close();
    QWidget::closeEvent(event);
}

/*
 * Lets the user pick an element curve and up to five Mtx curves, places average rectangle labels
 * on the chart and converts the curves into result curves from what the labels hold. Create plans
 * labels from the data, Append adds one in the middle of the view, and Calculate snaps their edges
 * to data points, checks them and fills the results. The window's label list is shared by these
 * actions and holds guarded pointers, since labels can also be deleted elsewhere. Settings are
 * saved as JSON; on loading, the input fields must be restored before the labels, which are built
 * from them.
 */
#include "quantification/quantitativeanalysiswindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "analysis/analysishost.h"
#include "analysis/settingswindowsupport.h"
#include "platform/usercharacter.h"
#include "chart/xaxisunit.h"
#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "plot/graphdata.h"
#include "plot/resultpoints.h"
#include "quantification/automaticlabelplacement.h"
#include "quantification/quantitativecalculation.h"
#include "quantification/scombobox.h"

namespace {
const QString hybridArea = QStringLiteral("Hybrid Area");
const QString warning = QStringLiteral("Warning");
const QString quanPrefix = QStringLiteral("Quan_");
const QString noChartLabels =
    QStringLiteral("This edition of the program has no chart labels, so the Quantitative "
                   "Analysis Window cannot place any: Create, Append and Calculate have "
                   "nothing to work with.");

// A missing axis counts as linear, so callers need no null test of their own for the axis.
bool isLog(const QCPAxis* axis)
{
    return axis && axis->scaleType() == QCPAxis::stLogarithmic;
}

// A Mtx curve is read in decimal logarithms when it is shown on a
// logarithmic axis.
CurveView viewOf(const QCPGraph* curve)
{
    // This view serves the planning of labels. The calculation takes plain curveView instead,
    // without asking for logarithms.
    return curveView(curve, false, isLog(curve->valueAxis()));
}

QJsonArray textsOf(const QList<QComboBox*>& boxes)
{
    QJsonArray texts;
    for (const QComboBox* box : boxes)
        texts.append(box->currentText());
    return texts;
}

QJsonArray textsOf(const QList<QLineEdit*>& edits)
{
    QJsonArray texts;
    for (const QLineEdit* edit : edits)
        texts.append(edit->text());
    return texts;
}
} // namespace

QuantitativeAnalysisWindow::QuantitativeAnalysisWindow(AnalysisHost* host)
    : AnalyzeWindow(host, QStringLiteral("Quantitative Analysis Window"), NotForgotten, OwnFrame)
{
    // The label manager must be known before createUI runs, because createUI connects to its
    // deletion signal. It stays null without a host or without chart labels, and the label actions
    // test for that.
    m_labelManager = host ? host->chartItems().labels() : nullptr;
    createUI();
}

QuantitativeAnalysisWindow::~QuantitativeAnalysisWindow()
{
    // A window deleted without being closed still takes its labels along,
    // while the label manager is there.
    if (!m_closed && m_labelManager)
        deleteLabelButtonClicked();
}

QComboBox* QuantitativeAnalysisWindow::newCurveChooser()
{
    auto* box = new QComboBox(this);
    // The window is as narrow as its rows allow: wide enough for a curve name.
    box->setMinimumWidth(85);
    // An empty text means that nothing is chosen. Without a host the list offers just that one
    // empty entry.
    setUpCurveNameComboBox(box, this,
                           host() ? host()->curveSet().chooserNames() : QStringList{QString()});
    return box;
}

void QuantitativeAnalysisWindow::createUI()
{
    AnalyzeWindow::createUI();
    // The first chooser doubles as the sign that the widgets exist. A second run would append more
    // rows to the lists and connect the buttons twice, so that one click would act twice.
    if (quantitativeElementComboBox)
        return;
    const auto rightLabel = [this](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    const auto numberField = [this](const QString& text) {
        auto* field = new QLineEdit(text, this);
        field->setMaximumWidth(fieldWidth);
        field->setAlignment(Qt::AlignCenter);
        return field;
    };

    auto* layout = new QVBoxLayout();
    auto* elementRow = new QHBoxLayout();
    quantitativeElementComboBox = newCurveChooser();
    elementRow->addWidget(rightLabel(QStringLiteral("Elmt")));
    elementRow->addWidget(quantitativeElementComboBox);
    elementRow->addStretch();
    layout->addLayout(elementRow);

    // The four lists grow in step: index i in each of them belongs to the row shown as i + 1. The
    // lookups by Mtx name and the restoring of columns depend on this.
    for (int n = 1; n <= rowCount; ++n) {
        auto* row = new QHBoxLayout();
        mtxComboBoxList.append(newCurveChooser());
        rsfLineEditList.append(numberField(QString()));
        srLineEditList.append(numberField(QString()));
        refComboBoxList.append(newCurveChooser());
        row->addWidget(rightLabel(QStringLiteral("Mtx") + QString::number(n)));
        row->addWidget(mtxComboBoxList.last());
        row->addWidget(rightLabel(QStringLiteral("Rsf") + QString::number(n)));
        row->addWidget(rsfLineEditList.last());
        row->addWidget(rightLabel(QStringLiteral("SR") + QString::number(n)));
        row->addWidget(srLineEditList.last());
        row->addWidget(rightLabel(QStringLiteral("Ref") + QString::number(n)));
        row->addWidget(refComboBoxList.last());
        row->addStretch();
        layout->addLayout(row);
    }

    auto* textsRow = new QHBoxLayout();
    areaTypeCheckBox = new QCheckBox(QStringLiteral("Area Type"), this);
    mtxListCheckBox = new QCheckBox(QStringLiteral("Mtx List"), this);
    areaTypeCheckBox->setChecked(true);
    mtxListCheckBox->setChecked(true);
    auto* thresholdLabel = new QLabel(QStringLiteral("Threshold"), this);
    thresholdLabel->setAlignment(Qt::AlignCenter);
    thresholdLineEdit = numberField(QStringLiteral("0.8"));
    textsRow->addWidget(areaTypeCheckBox);
    textsRow->addWidget(mtxListCheckBox);
    textsRow->addStretch();
    textsRow->addWidget(thresholdLabel);
    textsRow->addWidget(thresholdLineEdit);
    layout->addLayout(textsRow);

    auto* labelButtons = new QHBoxLayout();
    createButton = new QPushButton(QStringLiteral("Create"), this);
    deleteButton = new QPushButton(QStringLiteral("Delete"), this);
    appendButton = new QPushButton(QStringLiteral("Append"), this);
    for (QPushButton* button : {createButton, deleteButton, appendButton})
        labelButtons->addWidget(button);
    layout->addLayout(labelButtons);
    calculateButton = new QPushButton(QStringLiteral("Calculate"), this);
    layout->addWidget(calculateButton);
    auto* fileButtons = new QHBoxLayout();
    loadButton =
        new QPushButton(QIcon(QStringLiteral(":/Icons/Load.ico")), QStringLiteral("Load"), this);
    saveButton =
        new QPushButton(QIcon(QStringLiteral(":/Icons/Save.ico")), QStringLiteral("Save"), this);
    keepButton = new QPushButton(QStringLiteral("Keep"), this);
    keepButton->hide();
    for (QPushButton* button : {loadButton, saveButton, keepButton})
        fileButtons->addWidget(button);
    layout->addLayout(fileButtons);
    setLayout(layout);
    // The rows' minimum width prevails: the window stays as narrow as they allow.
    setMaximumWidth(100);

    // textChanged also fires when the text is set by code, so restoring settings sends the same
    // signals as typing does.
    for (QLineEdit* field : rsfLineEditList)
        connect(field, &QLineEdit::textChanged, this,
                &QuantitativeAnalysisWindow::emitRSF_textChanged);
    for (QLineEdit* field : srLineEditList)
        connect(field, &QLineEdit::textChanged, this,
                &QuantitativeAnalysisWindow::emitSR_textChanged);
    connect(createButton, &QPushButton::clicked, this,
            &QuantitativeAnalysisWindow::createLabelButtonClicked);
    connect(deleteButton, &QPushButton::clicked, this,
            &QuantitativeAnalysisWindow::deleteLabelButtonClicked);
    connect(appendButton, &QPushButton::clicked, this,
            &QuantitativeAnalysisWindow::appendLabelButtonClicked);
    connect(calculateButton, &QPushButton::clicked, this,
            &QuantitativeAnalysisWindow::calculateButtonClicked);
    connect(loadButton, &QPushButton::clicked, this,
            &QuantitativeAnalysisWindow::loadButtonClicked);
    connect(saveButton, &QPushButton::clicked, this,
            &QuantitativeAnalysisWindow::saveButtonClicked);
    connect(keepButton, &QPushButton::clicked, this,
            &QuantitativeAnalysisWindow::keepButtonClicked);
    // clicked is not emitted by setChecked, so these slots run on user clicks. New labels get
    // their text visibility from applyTextVisibility instead.
    connect(areaTypeCheckBox, &QCheckBox::clicked, this,
            &QuantitativeAnalysisWindow::areaTypeCheckBoxClicked);
    connect(mtxListCheckBox, &QCheckBox::clicked, this,
            &QuantitativeAnalysisWindow::mtxListCheckBoxClicked);
    // A label deleted through the manager by someone else has to leave this window's list too.
    if (m_labelManager)
        connect(m_labelManager.data(), &LabelManager::deleteLabelSignal, this,
                &QuantitativeAnalysisWindow::deleteLabelInAvgRectangleLabelList);
}

QList<AvgRectangleLabel*> QuantitativeAnalysisWindow::labels() const
{
    // Guarded pointers turn null when their label is destroyed. They are skipped here and the rest
    // keep their list order, so an index into this result matches the list only after the null
    // entries were removed from it.
    QList<AvgRectangleLabel*> alive;
    for (const QPointer<AvgRectangleLabel>& label : avgRectangleLabelList)
        if (label)
            alive.append(label.data());
    return alive;
}

// --- Inputs ---

QList<QCPGraph*> QuantitativeAnalysisWindow::getMtxGraphList() const
{
    // Empty rows and names without a curve are left out silently, so an index here is not a row
    // index: with rows 1 and 3 filled, row 3's curve has index 1. A curve chosen in two rows
    // appears twice.
    QList<QCPGraph*> curves;
    if (!host())
        return curves;
    for (const QComboBox* box : mtxComboBoxList)
        if (!box->currentText().isEmpty())
            if (QCPGraph* curve = host()->curveSet().find(box->currentText()))
                curves.append(curve);
    return curves;
}

double QuantitativeAnalysisWindow::getSR_byMtxName(const QString& name) const
{
    // The search runs from the last row back, so when two rows name the same curve the lower row's
    // rate counts. A name in no row gives 0, and so does a text that is no number.
    // getRSF_byMtxName follows the same order, which keeps both rates from the same row.
    for (int i = rowCount - 1; i >= 0; --i)
        if (mtxComboBoxList[i]->currentText() == name)
            return srLineEditList[i]->text().toDouble();
    return 0.0;
}

double QuantitativeAnalysisWindow::getRSF_byMtxName(const QString& name) const
{
    for (int i = rowCount - 1; i >= 0; --i)
        if (mtxComboBoxList[i]->currentText() == name)
            return rsfLineEditList[i]->text().toDouble();
    return 0.0;
}

// Stops at the first problem and tells the user about it. After true, mtxGraphs as made by
// getMtxGraphList has at least one curve, because one name is filled in and every filled name was
// found; appendLabelButtonClicked relies on that when it takes the last curve.
bool QuantitativeAnalysisWindow::checkQuantitativeInputs(QCPGraph* element,
                                                         const QList<QCPGraph*>& mtxGraphs)
{
    if (!host())
        return false;
    if (!element) {
        host()->messages().tell(QStringLiteral("Cannot find the quantitative element: ") +
                            quantitativeElementComboBox->currentText(),
                        warning);
        return false;
    }
    if (std::all_of(mtxComboBoxList.cbegin(), mtxComboBoxList.cend(),
                    [](const QComboBox* box) { return box->currentText().isEmpty(); })) {
        host()->messages().tell(QStringLiteral("Please choose at least one Mtx element"), warning);
        return false;
    }
    // getMtxGraphList has already dropped unknown names, so the boxes are searched again here to
    // be able to name the missing curve.
    for (const QComboBox* box : mtxComboBoxList) {
        if (!box->currentText().isEmpty() && !host()->curveSet().find(box->currentText())) {
            host()->messages().tell(QStringLiteral("Cannot find the Mtx element: ") + box->currentText(),
                            warning);
            return false;
        }
    }
    for (const QCPGraph* mtx : mtxGraphs) {
        if (mtx->data()->size() != element->data()->size()) {
            host()->messages().tell(
                QStringLiteral("Quantitative element and mtx elements' data count should be the "
                               "same.\n") +
                    element->name() + QStringLiteral("'s data count: ") +
                    QString::number(element->data()->size()) + QStringLiteral("\n") + mtx->name() +
                    QStringLiteral("'s data count: ") + QString::number(mtx->data()->size()),
                warning);
            return false;
        }
    }
    return true;
}

// --- Labels ---

void QuantitativeAnalysisWindow::applyTextVisibility(AvgRectangleLabel* label) const
{
    if (areaTypeCheckBox->isChecked())
        label->showAreaTypeText();
    else
        label->hideAreaTypeText();
    if (mtxListCheckBox->isChecked())
        label->showMtxListText();
    else
        label->hideMtxListText();
}

// Makes one label, gives it the Mtx curves with their rates from the rows, and adds it to the
// window's list. It does not redraw, so a caller can add many labels and redraw once. Returns null
// without a host or a label manager.
AvgRectangleLabel* QuantitativeAnalysisWindow::addAvgRectangleLabel(QCPGraphData topLeft,
                                                                    QCPGraphData bottomRight,
                                                                    QString areaType)
{
    if (!m_labelManager || !host())
        return nullptr;
    const QList<QCPGraph*> mtxGraphs = getMtxGraphList();
    AvgRectangleLabel* label = m_labelManager->createAvgRectangleLabel(
        topLeft, bottomRight, host()->chartItems().depthUnit()->getUnit(QString()),
        QStringLiteral("avgRectangleLabel"));
    for (QCPGraph* mtx : mtxGraphs)
        label->appendMtxGraph(mtx, getSR_byMtxName(mtx->name()), getRSF_byMtxName(mtx->name()));
    // The signals carry this window, from which the label can read its rates again after an edit.
    // Labels made earlier therefore follow later changes of the input fields.
    connect(this, &QuantitativeAnalysisWindow::SR_textChanged, label,
            &AvgRectangleLabel::regetSRList);
    connect(this, &QuantitativeAnalysisWindow::RSF_textChanged, label,
            &AvgRectangleLabel::regetRSFList);
    avgRectangleLabelList.append(label);
    // A hybrid label keeps the selection it was made with. Otherwise the curve with the area
    // type's name becomes the selected one; a name that matches no chosen curve changes nothing.
    if (areaType != hybridArea)
        for (QCPGraph* mtx : mtxGraphs)
            if (mtx->name() == areaType)
                label->setMtxGraphDeSelectOthers(mtx);
    applyTextVisibility(label);
    return label;
}

bool QuantitativeAnalysisWindow::hasChartLabels()
{
    // Besides answering, this tells the user why nothing will happen, so callers just return on
    // false.
    if (m_labelManager)
        return true;
    if (host())
        host()->messages().tell(noChartLabels, warning);
    return false;
}

// Labels already placed stay: pressing Create again adds the new plan to them. Nothing is placed
// unless the inputs pass the check.
void QuantitativeAnalysisWindow::createLabelButtonClicked()
{
    if (!host() || !hasChartLabels())
        return;
    QCPGraph* element = host()->curveSet().find(quantitativeElementComboBox->currentText());
    const QList<QCPGraph*> mtxGraphs = getMtxGraphList();
    if (!checkQuantitativeInputs(element, mtxGraphs))
        return;
    QVector<AutomaticLabelPlacement::PlannedLabel> plan;
    {
        // The views read the curves' points in place: the plan is made
        // before any label changes the chart.
        QVector<CurveView> mtxViews;
        // The views are in the order of mtxGraphs, which is what lets mtxIndex of a planned label
        // be used as an index into that list below.
        for (const QCPGraph* mtx : mtxGraphs)
            mtxViews.append(viewOf(mtx));
        plan = AutomaticLabelPlacement::planLabels(
            mtxViews, curveView(element),
            AutomaticLabelPlacement::thresholdOf(thresholdLineEdit->text()));
    }
    for (const AutomaticLabelPlacement::PlannedLabel& planned : plan)
        addAvgRectangleLabel(
            QCPGraphData(planned.topLeftPoint.key, planned.topLeftPoint.value),
            QCPGraphData(planned.bottomRightPoint.key, planned.bottomRightPoint.value),
            planned.mtxIndex < 0 ? hybridArea : mtxGraphs.at(planned.mtxIndex)->name());
    // One redraw after the whole plan, as adding a label does not redraw.
    host()->chartItems().redraw();
}

void QuantitativeAnalysisWindow::deleteLabelButtonClicked()
{
    // The labels are copied and the list is emptied before the first deletion. The manager's
    // deletion signal then finds nothing to remove, and the loop runs over a list that no slot
    // changes. If the manager is gone, emptying the list is all that is left to do.
    const QList<AvgRectangleLabel*> doomed = labels();
    avgRectangleLabelList.clear();
    if (!m_labelManager)
        return;
    for (AvgRectangleLabel* label : doomed)
        m_labelManager->deleteLabel(label);
}

AvgRectangleLabel* QuantitativeAnalysisWindow::appendLabelButtonClicked()
{
    if (!host() || !hasChartLabels())
        return nullptr;
    QCPGraph* element = host()->curveSet().find(quantitativeElementComboBox->currentText());
    const QList<QCPGraph*> mtxGraphs = getMtxGraphList();
    if (!checkQuantitativeInputs(element, mtxGraphs))
        return nullptr;
    // The last chosen Mtx curve decides the height, since the curves may use different value axes.
    // The new label spans the middle half of the range: 0 to 100 gives a bottom of 25 and a top of
    // 75.
    const QCPAxis* valueAxis = mtxGraphs.last()->valueAxis();
    const QCPRange y = valueAxis ? valueAxis->range() : QCPRange(0, 1);
    const double yc = (y.lower + y.upper) / 2;
    double top = (yc + y.upper) / 2;
    double bottom = (yc + y.lower) / 2;
    // On a logarithmic axis the halfway points are taken between logarithms, starting from the
    // arithmetic centre. A range of 1 to 10000 has its centre at 5000.5, which gives a top of
    // about 7071 and a bottom of about 71.
    if (isLog(valueAxis)) {
        top = std::pow(10.0, (std::log10(y.upper) + std::log10(yc)) / 2);
        bottom = std::pow(10.0, (std::log10(y.lower) + std::log10(yc)) / 2);
    }
    // Along x the label also takes the middle half of the visible range, always computed linearly.
    const QCPRange x = host()->chartItems().plot()->xAxis->range();
    const double xc = (x.lower + x.upper) / 2;
    AvgRectangleLabel* label =
        addAvgRectangleLabel(QCPGraphData((xc + x.lower) / 2, top),
                             QCPGraphData((xc + x.upper) / 2, bottom), hybridArea);
    host()->chartItems().redraw();
    return label;
}

// Each stored label is first appended like a new one in the middle of the view and then
// overwritten from its object. The element and Mtx inputs must therefore be in place before this
// is called.
void QuantitativeAnalysisWindow::appendAvgRectangleLabel_byJsonArray(QJsonArray labelObjects)
{
    // Said once; the inputs stay, and the window with them.
    if (!labelObjects.isEmpty() && !hasChartLabels())
        return;
    for (const QJsonValue& object : labelObjects) {
        AvgRectangleLabel* label = appendLabelButtonClicked();
        // The append has already told its own reason, such as a missing curve. The remaining
        // labels are given up and the window closes, because the same inputs would fail for them
        // too.
        if (!label) {
            if (host())
                host()->messages().tell(QStringLiteral("Please solve the problem before opening the "
                                               "quantitative analysis window : |"),
                                warning);
            close();
            return;
        }
        label->loadJsonObject(object.toObject());
    }
}

void QuantitativeAnalysisWindow::deleteLabelInAvgRectangleLabelList(Label* label)
{
    // Labels that do not belong to this window match no entry and are ignored. The return right
    // after removeAt ends the loop before a shifted index could be used.
    for (int i = avgRectangleLabelList.size() - 1; i >= 0; --i) {
        if (avgRectangleLabelList[i].data() == label) {
            avgRectangleLabelList.removeAt(i);
            return;
        }
    }
}

void QuantitativeAnalysisWindow::enableAllLabel()
{
    // The state is kept in the window as well as passed on to the labels that exist now.
    m_labelsEnabled = true;
    for (AvgRectangleLabel* label : labels())
        label->enableLabel();
}

void QuantitativeAnalysisWindow::disableAllLabel()
{
    m_labelsEnabled = false;
    for (AvgRectangleLabel* label : labels())
        label->disableLabel();
}

void QuantitativeAnalysisWindow::areaTypeCheckBoxClicked()
{
    for (AvgRectangleLabel* label : labels()) {
        if (areaTypeCheckBox->isChecked())
            label->showAreaTypeText();
        else
            label->hideAreaTypeText();
    }
    // One replot for all labels, after the last of them was switched.
    replot();
}

void QuantitativeAnalysisWindow::mtxListCheckBoxClicked()
{
    for (AvgRectangleLabel* label : labels()) {
        if (mtxListCheckBox->isChecked())
            label->showMtxListText();
        else
            label->hideMtxListText();
    }
    replot();
}

// --- Calculate ---

QCPGraph* QuantitativeAnalysisWindow::copyOf(const QString& curveName)
{
    // The copy is opaque black. The host is not tested here: calculateButtonClicked has done so
    // before takeResultCurve gets this far.
    return host()->curveSet().copy(curveName, QColor(0, 0, 0, 255), QString());
}

// Finds the curve that receives the result for source, in this order: the one remembered in slot,
// a chart curve that already has the result's name, a fresh copy of the source. The choice is
// stored in slot for the next calculation and in taken, so that no two sources of one run write
// into the same curve. Returns null if the copy fails.
QCPGraph* QuantitativeAnalysisWindow::takeResultCurve(QPointer<QCPGraph>& slot, QCPGraph* source,
                                                      QStringList& givenNames,
                                                      QSet<const QCPGraph*>& taken,
                                                      const QSet<const QCPGraph*>& sources)
{
    // A source whose name already contains the prefix keeps it as the base, so repeated
    // calculations do not pile up prefixes.
    const QString base =
        source->name().contains(quanPrefix) ? source->name() : quanPrefix + source->name();
    // The element's own copy among the group's comes after its result:
    // "Quan_" + its name + "~".
    const QString name = base + QString(givenNames.count(base), QLatin1Char('~'));
    // The plain base is recorded, not the name with its tildes, so the count goes on rising: the
    // first source with a base gets no tilde, the second one and the third two.
    givenNames.append(base);
    // The guarded pointer covers a destroyed curve; the search covers one that still exists but is
    // no longer in the chart.
    QCPGraph* curve = slot && host()->curveSet().find(slot.data()) ? slot.data() : nullptr;
    // A remembered "Quan_Ca44" is refused for the source "Al27", which happens after another
    // element was chosen or the group changed its order.
    if (curve && (!curve->name().contains(source->name()) || taken.contains(curve)))
        curve = nullptr;
    bool made = false;
    if (!curve) {
        // The chart's curve of that name: the results of these curves from
        // before (a window restored from its file, the same file opened
        // again) are refilled, never a source.
        QCPGraph* named = host()->curveSet().find(name);
        // A source named "Quan_Ca44" has that same name as its result name, so the search would
        // find the source itself. Refilling it would overwrite an input of this calculation.
        if (named && !sources.contains(named) && !taken.contains(named))
            curve = named;
    }
    if (!curve) {
        curve = copyOf(source->name());
        made = true;
    }
    slot = curve;
    if (!curve)
        return nullptr;
    taken.insert(curve);
    // calculateButtonClicked has already raised the count, so 1 means this window's first
    // successful start. Then the name is made unique; later copies take it as it is. A reused
    // curve is not renamed.
    if (made)
        curve->setName(calculationCount == 1 ? host()->curveSet().uniqueName(name) : name);
    // Results are grouped like their sources, 100 higher: sources of group 3 give results in group
    // 103. For a source with no positive group number the result's group is left alone.
    const int groupId = host()->curveSet().group(source);
    if (groupId > 0)
        host()->curveSet().assignGroup(curve, groupId + 100);
    return curve;
}

// All checks come before the first result curve is touched, so a calculation that stops leaves the
// earlier results as they were. The labels' order and edges may have changed by then.
void QuantitativeAnalysisWindow::calculateButtonClicked()
{
    using QC = QuantitativeCalculation;
    if (!host() || !hasChartLabels())
        return;
    // Null entries must go before the sort, whose comparison dereferences both pointers. It also
    // makes a list of dead labels count as empty.
    avgRectangleLabelList.removeAll(nullptr);
    if (avgRectangleLabelList.isEmpty()) {
        host()->messages().tell(QStringLiteral("Please press [Create] first"), warning);
        return;
    }
    const QString elementName = quantitativeElementComboBox->currentText();
    QCPGraph* element = host()->curveSet().find(elementName);
    if (!element) {
        host()->messages().tell(QStringLiteral("cannot find quantitativeElement: ") + elementName, warning);
        return;
    }

    // Label edges onto whole point indices, in arrow-centre order; the
    // changed edges and order stay, also when an overlap stops here.
    std::stable_sort(
        avgRectangleLabelList.begin(), avgRectangleLabelList.end(),
        [](const QPointer<AvgRectangleLabel>& a, const QPointer<AvgRectangleLabel>& b) {
            // Labels with equal centres keep their order, since the sort is stable.
            return QC::lessThanByArrowCenter(a->quantEdges(), b->quantEdges());
        });
    const QList<AvgRectangleLabel*> sorted = labels();
    // A Mtx curve opened again since its label was made has its rates
    // from the inputs as they stand.
    for (AvgRectangleLabel* label : sorted) {
        label->regetSRList(this);
        label->regetRSFList(this);
    }
    const QList<QCPGraph*> mtxGraphs = getMtxGraphList();
    QVector<QC::LabelEdges> edges;
    // From here on edges[i], values[i] and sorted[i] describe the same label. The overlap and
    // hybrid checks return indices that are used across these lists.
    for (const AvgRectangleLabel* label : sorted)
        edges.append(label->quantEdges());
    {
        QVector<CurveView> curves;
        for (const QCPGraph* curve : mtxGraphs)
            curves.append(curveView(curve));
        // The element is aligned against together with the Mtx curves, as the last view. The views
        // go out of scope before the labels are changed.
        curves.append(curveView(element));
        edges = QC::alignToDataPoints(curves, edges);
    }
    for (int i = 0; i < sorted.size(); ++i)
        sorted[i]->setQuantEdges(edges[i]);
    replot();

    // The result is the index of the second label of the overlapping pair: 2 means that labels 1
    // and 2 collide, and both turn orange. An index of 0 would have no predecessor, hence the test
    // for more than 0.
    const int overlap = QC::firstOverlap(edges);
    if (overlap > 0) {
        const QColor orange(251, 119, 0);
        sorted[overlap - 1]->setColor(orange, orange, true);
        sorted[overlap]->setColor(orange, orange, true);
        replot();
        host()->messages().tell(QStringLiteral("Some of 'Two Way Arrows' are overlapped : |"), warning);
        return;
    }
    // The values are read after the aligned edges and the fresh rates were written into the
    // labels, so they reflect both.
    QVector<QC::LabelValues> values;
    for (const AvgRectangleLabel* label : sorted)
        values.append(label->quantValues());
    const int emptyHybrid = QC::firstEmptyHybrid(values);
    if (emptyHybrid >= 0) {
        host()->messages().tell(QC::emptyHybridMessage(edges[emptyHybrid]), warning);
        return;
    }

    // Counted once the checks have passed, because takeResultCurve treats the first calculation
    // differently. A refused attempt does not use it up.
    ++calculationCount;
    const QList<QCPGraph*> group = host()->curveSet().withTheirGroups(mtxGraphs);
    // Each result is written once into the points the chart takes over.
    const QC::Conversion conversion(curveView(element), values);

    // A result curve that left the chart, or that belongs to another
    // element than the one chosen now, gives way to the chart's curve of
    // its name or to a new copy; the old one stays.
    QSet<const QCPGraph*> sources{element};
    for (const QCPGraph* curve : group)
        sources.insert(curve);
    QSet<const QCPGraph*> taken;
    QStringList givenNames;
    const QList<const QCPGraph*> inputs(sources.cbegin(), sources.cend());
    if (QCPGraph* curve = takeResultCurve(resultCurve, element, givenNames, taken, sources))
        ResultPoints::write(curve, conversion.elementCount(), inputs,
                            [&](const PointSpan& out) { return conversion.writeElement(out); });
    for (int i = 0; i < group.size(); ++i) {
        // The slots go by position in the group and grow when the group does. If the group changed
        // since the last run, a slot may hold another curve's result, which takeResultCurve then
        // refuses by its name.
        if (i >= groupedResultCopies.size())
            groupedResultCopies.append(nullptr);
        QCPGraph* copy =
            takeResultCurve(groupedResultCopies[i], group[i], givenNames, taken, sources);
        // A failed copy costs this one result; the other curves are still converted.
        if (!copy)
            continue;
        const CurveView source = curveView(group[i]);
        ResultPoints::write(copy, conversion.groupCount(source), inputs, [&](const PointSpan& out) {
            return conversion.writeGroup(source, out);
        });
        // The result is shown on its source's value axis, also when a reused curve had been on
        // another one.
        copy->setValueAxis(group[i]->valueAxis());
    }
    host()->curveSet().assignValueAxes();
    replot();
}

// --- Files ---

QJsonObject QuantitativeAnalysisWindow::getAnalysisWindowJsonObject() const
{
    // Labels deleted meanwhile are left out, and the others are stored in list order, which is by
    // arrow centre once a calculation has sorted them.
    QJsonArray labelObjects;
    for (AvgRectangleLabel* label : labels())
        labelObjects.append(label->toJsonObject());
    QJsonObject object;
    object.insert(QStringLiteral("type"), QStringLiteral("Quantitative Analysis Window"));
    object.insert(QStringLiteral("msg"), QStringLiteral("it works!!"));
    object.insert(QStringLiteral("quantitativeElement"),
                  quantitativeElementComboBox->currentText());
    // The inputs are stored as the texts typed, not as numbers, so an empty or unfinished field
    // comes back as it was.
    object.insert(QStringLiteral("mtxList"), textsOf(mtxComboBoxList));
    object.insert(QStringLiteral("rsfList"), textsOf(rsfLineEditList));
    object.insert(QStringLiteral("srList"), textsOf(srLineEditList));
    object.insert(QStringLiteral("refList"), textsOf(refComboBoxList));
    object.insert(QStringLiteral("threshold"), thresholdLineEdit->text());
    object.insert(QStringLiteral("avgRectangleLabelList"), labelObjects);
    return object;
}

void QuantitativeAnalysisWindow::loadJsonObject(QJsonObject settings)
{
    AnalyzeWindow::loadJsonObject(settings);
    quantitativeElementComboBox->setCurrentText(
        settings.value(QStringLiteral("quantitativeElement")).toString());
    // A column is restored only from a list of all five rows.
    const auto column = [&settings](const char* key, auto apply) {
        const QJsonArray texts = settings.value(QLatin1String(key)).toArray();
        // A list of any other length, or a missing one, leaves the column as it stands: four texts
        // change nothing.
        if (texts.size() == rowCount)
            for (int i = 0; i < rowCount; ++i)
                apply(i, texts.at(i).toString());
    };
    column("mtxList", [this](int i, const QString& t) { mtxComboBoxList[i]->setCurrentText(t); });
    column("rsfList", [this](int i, const QString& t) { rsfLineEditList[i]->setText(t); });
    column("srList", [this](int i, const QString& t) { srLineEditList[i]->setText(t); });
    column("refList", [this](int i, const QString& t) { refComboBoxList[i]->setCurrentText(t); });
    // A missing threshold is not skipped like a column: it empties the field.
    thresholdLineEdit->setText(settings.value(QStringLiteral("threshold")).toString());
    const SettingsWindowSupport::RestoredRows restored(this, settings, labelLimit,
                                                       QStringLiteral("labels"),
                                                       {QStringLiteral("avgRectangleLabelList")});
    // The labels come last because appending one checks the element and Mtx inputs restored above.
    // They are taken from the restored settings, not from the argument.
    appendAvgRectangleLabel_byJsonArray(
        restored.settings().value(QStringLiteral("avgRectangleLabelList")).toArray());
}

void QuantitativeAnalysisWindow::loadButtonClicked()
{
    if (host())
        host()->home().openFromDisk();
}

void QuantitativeAnalysisWindow::saveButtonClicked()
{
    SettingsWindowSupport::askAndSaveSettings(host(), openedForAutoProcess,
                                              getAnalysisWindowJsonObject());
}

void QuantitativeAnalysisWindow::keepButtonClicked()
{
    // The settings must be collected before close: closing deletes the labels, and the stored list
    // would be empty.
    if (host())
        host()->home().keepQuantitativeSettings(getAnalysisWindowJsonObject());
    close();
}

void QuantitativeAnalysisWindow::emitSR_textChanged()
{
    // Passing the window lets each connected label look up its own rates, so the signal need not
    // say which row changed.
    emit SR_textChanged(this);
}

void QuantitativeAnalysisWindow::emitRSF_textChanged()
{
    emit RSF_textChanged(this);
}

// --- Window events ---

void QuantitativeAnalysisWindow::changeEvent(QEvent* event)
{
    // The event arrives when the window loses activation too; isActiveWindow keeps gotFocus to the
    // gaining side. The base class receives the event in either case.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        emit gotFocus(this);
    AnalyzeWindow::changeEvent(event);
}

void QuantitativeAnalysisWindow::windowClosing()
{
    AnalyzeWindow::windowClosing();
    // Told while the main window's list and the labels are all still there.
    m_closed = true;
    emit quantitativeAnalysisWindowDestroied(this);
    // With m_closed already set, the destructor does not delete the labels a second time.
    deleteLabelButtonClicked();
}

/*
 * Builds the helper's rows for the alignment clients and turns their check boxes into requests
 * for, or removal of, service arrows. A box change goes through arrowSourceChanged, which tells
 * the service or the host what to do and records the chosen model in the helper. In the other
 * direction the attached service reports progress and reply texts through the setApi methods. The
 * client id is the index into the widget lists and text lists alike. Batch mode and failed steps
 * are kept by the helper, and the panel only forwards them.
 */
#include "autoprocess/alignmentservicepanel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "arrows/arrowdata.h"
#include "autoprocess/autoprocesshost.h"
#include "autoprocess/sautoprocesser.h"
#include "platform/autoprocessicons.h"
#include "platform/debugchannel.h"
#include "service/alignmentservice.h"

// The index is the client id, as in apiModelTexts, so a change of order has to be made in both
// lists.
const QStringList AlignmentServicePanel::arrowCheckBoxTexts = {
    QStringLiteral("RoRuz Arrow"), QStringLiteral("Qor Arrow"), QStringLiteral("ZiDaraza Arrow"),
    QStringLiteral("Internal Arrow")};
const QStringList AlignmentServicePanel::apiModelTexts = {
    QStringLiteral("RoRuz"), QStringLiteral("Qor"), QStringLiteral("ZiDaraza"),
    QStringLiteral("Internal")};
const QString AlignmentServicePanel::infoText =
    QStringLiteral("new case about 3 min, please be relaxed and come back later");

namespace {

// The leading stretch here and the trailing one from endRow centre the widgets between them, so
// each row needs both calls.
QHBoxLayout* centredRow(QVBoxLayout* panel)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    panel->addLayout(row);
    return row;
}

void endRow(QHBoxLayout* row)
{
    row->addStretch();
}

} // namespace

// The helper is the parent widget and so owns the panel. The host is only kept as a pointer and
// has to outlive the panel's use of it.
AlignmentServicePanel::AlignmentServicePanel(SAutoProcesser* helper, AutoProcessHost* host)
    : QWidget(helper), m_helper(helper), m_host(host)
{
    auto* panel = new QVBoxLayout(this);
    panel->setContentsMargins(0, 0, 0, 0);

    QHBoxLayout* row = centredRow(panel);
    m_mappingTableButton = new QPushButton(
        autoProcessIcon(QStringLiteral(":/Icons/Load.ico"), QStyle::SP_DialogOpenButton, this),
        QStringLiteral("API Mapping Table"), this);
    m_mappingTableLabel = new QLabel(this);
    row->addWidget(m_mappingTableButton);
    row->addWidget(m_mappingTableLabel);
    endRow(row);

    row = centredRow(panel);
    row->addWidget(new QLabel(infoText, this));
    endRow(row);

    row = centredRow(panel);
    m_loadUserRevisedCheckBox = new QCheckBox(QStringLiteral("Load UserRevisedAPIArrow"), this);
    m_apiToManualButton = new QPushButton(QStringLiteral("ApiArrow_to_ManualArrow"), this);
    row->addWidget(m_loadUserRevisedCheckBox);
    row->addWidget(m_apiToManualButton);
    endRow(row);

    // One row per client; its widgets are kept in id order.
    for (int id : apiIdList) {
        // Appending in step keeps one index for a client's box, bar and labels; the at(id) calls
        // elsewhere depend on it.
        auto* box = new QCheckBox(arrowCheckBoxTexts.at(id), this);
        auto* bar = new QProgressBar(this);
        bar->setRange(0, 100);
        bar->setValue(0);
        m_checkBoxes.append(box);
        apiProgressBarList.append(bar);
        apiRespondLabelList.append(new QLabel(this));
        apiRespondTimeLabelList.append(new QLabel(this));
    }
    m_matchScoreSlider = new QSlider(Qt::Horizontal, this);
    // The slider counts hundredths: 0 to 300 stands for thresholds from 0.00 to 3.00.
    m_matchScoreSlider->setRange(0, 300);
    // The configured start, -1.0, lies below the range: the slider stands at
    // 0 without telling anyone, so client 0 keeps its own threshold.
    m_matchScoreSlider->setValue(-1);
    m_matchScoreLabel = new QLabel(QStringLiteral("0"), this);
    m_dedupeCheckBox = new QCheckBox(QStringLiteral("Dedupe"), this);
    // This is the order on screen only: client 3 is shown above client 2, while the lists stay
    // indexed by id.
    for (int id : {0, 1, 3, 2}) {
        row = centredRow(panel);
        row->addWidget(m_checkBoxes.at(id));
        row->addWidget(apiProgressBarList.at(id));
        row->addWidget(apiRespondLabelList.at(id));
        row->addWidget(apiRespondTimeLabelList.at(id));
        if (id == 0) {
            row->addWidget(m_matchScoreSlider);
            row->addWidget(m_matchScoreLabel);
            row->addWidget(m_dedupeCheckBox);
        }
        endRow(row);
    }
    // Client 0 shows its box and bar only; client 1 nothing.
    apiRespondLabelList.at(0)->hide();
    apiRespondTimeLabelList.at(0)->hide();
    m_matchScoreSlider->hide();
    m_matchScoreLabel->hide();
    m_dedupeCheckBox->hide();
    m_checkBoxes.at(1)->hide();
    apiProgressBarList.at(1)->hide();
    apiRespondLabelList.at(1)->hide();
    apiRespondTimeLabelList.at(1)->hide();

    connect(m_checkBoxes.at(0), &QCheckBox::stateChanged, this,
            &AlignmentServicePanel::talvik88ArrowCheckBox_stateChanged);
    connect(m_checkBoxes.at(1), &QCheckBox::stateChanged, this,
            &AlignmentServicePanel::QorArrowCheckBox_stateChanged);
    connect(m_checkBoxes.at(2), &QCheckBox::stateChanged, this,
            &AlignmentServicePanel::QhArrowCheckBox_stateChanged);
    connect(m_checkBoxes.at(3), &QCheckBox::stateChanged, this,
            &AlignmentServicePanel::PruvArrowCheckBox_stateChanged);
    // Qt calls slots in the order they were connected, so the redundancy check runs after the
    // box's own handler has asked for or removed its arrows. Connected earlier, it would look at
    // the list from before the change.
    for (QCheckBox* box : qAsConst(m_checkBoxes))
        connect(box, &QCheckBox::stateChanged, this, &AlignmentServicePanel::alarmArrowRedundancy);
    connect(m_dedupeCheckBox, &QCheckBox::stateChanged, this,
            &AlignmentServicePanel::talvik88DedupeCheckBox_stateChanged);
    connect(m_matchScoreSlider, &QSlider::valueChanged, this,
            &AlignmentServicePanel::matchScoreSliderValueChanged);
    connect(m_loadUserRevisedCheckBox, &QCheckBox::stateChanged, this,
            &AlignmentServicePanel::loadUserRevisedAPIArrowCheckBox_stateChanged);
    connect(m_mappingTableButton, &QPushButton::clicked, helper,
            &SAutoProcesser::MappingTableButton_Clicked);
    connect(m_apiToManualButton, &QPushButton::clicked, helper,
            &SAutoProcesser::apiArrow_to_manualArrow_transform);
    // Checked after its connection: the main window is told to dedupe.
    m_dedupeCheckBox->setChecked(true);
    // Attached last, when every widget and connection exists, so the service can report to the
    // panel from here on.
    if (AlignmentService* service = m_host->serviceClients())
        service->attachPanel(this);
}

bool AlignmentServicePanel::isDedupeChecked() const
{
    return m_dedupeCheckBox->isChecked();
}

// --- The align method ---

void AlignmentServicePanel::AlignMethod_Change(int idx)
{
    qCDebug(lcTrace) << "AlignmentServicePanel::AlignMethod_Change" << idx;
    // Only a box that was checked emits a change, and its handler then takes that client's arrows
    // away. This happens before the service is told of the new method.
    for (int id : {0, 3, 2})
        m_checkBoxes.at(id)->setChecked(false);
    m_checkBoxes.at(0)->setEnabled(false);
    // Client 2 can be chosen with methods 0 and 1 only; box 0 is disabled for every method and box
    // 3 keeps its state.
    m_checkBoxes.at(2)->setEnabled(idx == 0 || idx == 1);
    if (AlignmentService* service = m_host->serviceClients())
        service->applyAlignMethod(idx);
}

// --- The arrow sources ---

void AlignmentServicePanel::arrowSourceChanged(int id, int state)
{
    // The model is emptied first and named again only after the checked operation has run, so
    // unchecking leaves it empty.
    m_helper->setApiModel(QString());
    if (state == Qt::Checked) {
        apiArrowCheckBox_checkedOperation(apiIdList.at(id));
        m_helper->setApiModel(apiModelTexts.at(id));
    } else {
        apiArrowCheckBox_uncheckedOperation(apiIdList.at(id));
    }
}

void AlignmentServicePanel::talvik88ArrowCheckBox_stateChanged(int state)
{
    arrowSourceChanged(0, state);
}

void AlignmentServicePanel::QorArrowCheckBox_stateChanged(int state)
{
    arrowSourceChanged(1, state);
}

void AlignmentServicePanel::QhArrowCheckBox_stateChanged(int state)
{
    arrowSourceChanged(2, state);
}

void AlignmentServicePanel::PruvArrowCheckBox_stateChanged(int state)
{
    arrowSourceChanged(3, state);
}

void AlignmentServicePanel::apiArrowCheckBox_checkedOperation(int apiId)
{
    // The mapping table and include list are set before the arrows are asked for, so the service
    // already holds them at the request.
    if (AlignmentService* service = m_host->serviceClients()) {
        service->setTalvik88APIMappingTable(apiId);
        service->setTalvik88ArrowIncludeList(m_helper->getArrowIncludeFilterList(), apiId);
        service->getTalvik88TotalArrowList(apiId);
    }
    // Runs without a service as well, since it concerns the helper's buttons only.
    m_helper->enableFirstAPIPlayButton_Only();
}

void AlignmentServicePanel::apiArrowCheckBox_uncheckedOperation(int apiId)
{
    m_host->removeServiceArrows(apiId);
}

void AlignmentServicePanel::loadUserRevisedAPIArrowCheckBox_stateChanged(int state)
{
    if (state == Qt::Checked)
        m_host->loadUserRevisedServiceArrows();
    else
        m_host->clearServiceArrows();
}

// Called after a change of any client box. Each arrow is reported with its keys to six decimals,
// as in A (12.500000, 13.250000) B; with no redundant arrows there is no message.
void AlignmentServicePanel::alarmArrowRedundancy()
{
    const QList<ArrowData*> redundant = m_host->redundantServiceArrows();
    if (redundant.isEmpty())
        return;
    QString message = QStringLiteral("Please check redundancy arrow\n");
    for (const ArrowData* arrow : redundant)
        message += arrow->getStartCurveName() + QStringLiteral(" (") +
                   QString::number(arrow->getStartKey(), 'f', 6) + QStringLiteral(", ") +
                   QString::number(arrow->getEndKey(), 'f', 6) + QStringLiteral(") ") +
                   arrow->getEndCurveName();
    m_host->showWarning(message, QStringLiteral("Warning"));
}

void AlignmentServicePanel::talvik88DedupeCheckBox_stateChanged(int state)
{
    if (AlignmentService* service = m_host->serviceClients())
        service->setTalvik88DedupedNeeded(state == Qt::Checked);
}

void AlignmentServicePanel::matchScoreSliderValueChanged(int value)
{
    // A slider value of 125 becomes 1.25, which is both shown with two decimals and sent to the
    // service.
    matchScoreThreshold = value / 100.0;
    m_matchScoreLabel->setText(QString::number(matchScoreThreshold, 'f', 2));
    if (AlignmentService* service = m_host->serviceClients())
        service->setTalvik88MatchScoreThreshold(matchScoreThreshold);
}

// --- What the service reports ---

void AlignmentServicePanel::setApiProgressBarState(QString state, int apiId)
{
    // An id without a bar ends the call here, before the label lists are indexed with it.
    QProgressBar* bar = progressBar(apiId);
    if (!bar)
        return;
    if (state == QLatin1String("BUSY")) {
        // An empty range makes Qt show a moving busy bar, since the length of the wait is not
        // known. DONE and RESET have to restore 0 to 100 before they set a value.
        bar->setRange(0, 0);
        apiRespondLabelList.at(apiId)->show();
        apiRespondTimeLabelList.at(apiId)->show();
    } else if (state == QLatin1String("DONE")) {
        bar->setRange(0, 100);
        bar->setValue(100);
        // The time label is left visible, so the time taken can still be read after DONE; RESET
        // hides both labels.
        apiRespondLabelList.at(apiId)->hide();
    } else if (state == QLatin1String("RESET")) {
        bar->setRange(0, 100);
        bar->setValue(0);
        apiRespondLabelList.at(apiId)->hide();
        apiRespondTimeLabelList.at(apiId)->hide();
    }
}

// An id without a label is ignored.
void AlignmentServicePanel::setApiRespondLabelText(QString text, int apiId)
{
    if (QLabel* label = respondLabel(apiId))
        label->setText(text);
}

void AlignmentServicePanel::setApiRespondTimeLabelText(QString text, int apiId)
{
    if (QLabel* label = respondTimeLabel(apiId))
        label->setText(text);
}

bool AlignmentServicePanel::isBatchMode() const
{
    return m_helper->isBatchMode();
}

void AlignmentServicePanel::addFailedStep(int stepId, QString message)
{
    m_helper->addFailedStep(stepId, message);
}

void AlignmentServicePanel::setBatchMode(bool on)
{
    m_helper->setBatchMode(on);
}

QStringList AlignmentServicePanel::failedStepMessages() const
{
    return m_helper->failedStepMessages();
}

// Returns false when the id has no box. Otherwise the client's arrows are requested afresh, even
// if the box was checked already.
bool AlignmentServicePanel::checkArrowSource(int apiId)
{
    QCheckBox* box = arrowCheckBox(apiId);
    if (!box)
        return false;
    // Hidden and disabled boxes too: the batch names the client itself.
    if (box->isChecked())
        box->setChecked(false);
    // setChecked emits nothing when the state stays the same, so a checked box is cleared first;
    // that removes the old arrows, and this call then starts the new request.
    box->setChecked(true);
    return true;
}

/*
 * Runs one step of an auto-process as a row of widgets: source curve, process and destination,
 * with play, rework, delete and filter controls. A normal play writes the chart to the step's
 * snapshot file, then emits execute with the three texts. The answer comes back through the
 * helper's vorlix_Done signal to showResult_forUser, which passes "done" on to StepRework. The
 * row's id ties this together: it names the snapshot file, gives the place in the helper's list
 * and picks out the answers meant for this row. Analysis steps open windows instead of reaching
 * the executor, and the engineer edition locks most of the row.
 */
#include "autoprocess/smanipulate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/analyzewindow.h"
#include "analysis/toolwindowplacer.h"
#include "autoprocess/autoprocesshost.h"
#include "autoprocess/processvocabulary.h"
#include "autoprocess/sautoprocesser.h"
#include "autoprocess/smanipulatereworkrow.h"
#include "files/analysiswindowlist.h"
#include "files/jsonfilereader.h"
#include "platform/autoprocessicons.h"
#include "platform/debugchannel.h"
#include "platform/usercharacter.h"
#include "platform/workbenchsignals.h"
#include "platform/workingspace.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"
#include "quantification/sinputlistwidget.h"

namespace {
// Pairs the icon resource with a standard style icon by the ending of its name; a name with
// neither ending gets the media-play icon.
QIcon playIconFor(const QString& resource, const QWidget* widget)
{
    if (resource.endsWith(QLatin1String("Select.ico")))
        return autoProcessIcon(resource, QStyle::SP_DialogOpenButton, widget);
    if (resource.endsWith(QLatin1String("Go_Back.ico")))
        return autoProcessIcon(resource, QStyle::SP_ArrowBack, widget);
    return autoProcessIcon(resource, QStyle::SP_MediaPlay, widget);
}

// The window object of an analysis-window list file that holds one.
QJsonObject firstWindowObject(const QJsonObject& settings)
{
    // A missing key or an empty list yields an empty object here, because QJsonArray::at() returns
    // an undefined value when out of range.
    return settings.value(QStringLiteral("analysisWindowList")).toArray().at(0).toObject();
}
} // namespace

const QString SManipulate::analysisStepNotPlayedText =
    QStringLiteral("An analysis step is not played with the others: press Rwk to open its "
                   "analysis window.");
const QString SManipulate::incompleteStepText =
    QStringLiteral("The step needs a source curve, a process and a destination.");

// Helper and host may both be null: the row then has no outside connections or no chart access,
// and the edition falls back to 0. The boxes are filled before their signals are connected, so the
// first fill does not run the slots that react to edits.
SManipulate::SManipulate(SAutoProcesser* helper, int id, QStringList nameList,
                         AutoProcessHost* host)
    : QWidget(nullptr), m_id(id), m_helper(helper), m_host(host), m_curveNames(std::move(nameList)),
      m_edition(host ? host->edition() : 0)
{
    if (m_host && m_host->notifier())
        connect(m_host->notifier(), &WorkbenchSignals::undoStack_full, this,
                &SManipulate::undoStackPointer_minus_one);

    m_idLabel = new QLabel(this);
    m_srcBox = createCurvesComboBox(this);
    m_desBox = createCurvesComboBox(this);
    m_processBox = createProcessComboBox(this);
    const QSize buttonSize(50, 25);
    m_playButton = new QPushButton(playIconFor(QStringLiteral(":/Icons/Play_Icon.ico"), this),
                                   QStringLiteral("Ply"), this);
    m_deleteButton = new QPushButton(
        autoProcessIcon(QStringLiteral(":/Icons/Delete_Icon.ico"), QStyle::SP_TrashIcon, this),
        QStringLiteral("Del"), this);
    m_reworkButton = new QPushButton(
        autoProcessIcon(QStringLiteral(":/Icons/Refine3.ico"), QStyle::SP_BrowserReload, this),
        QStringLiteral("Rwk"), this);
    for (QPushButton* button : {m_playButton, m_deleteButton, m_reworkButton})
        button->setMaximumSize(buttonSize);
    m_filterBox = new QCheckBox(this);

    m_warningPixmap =
        autoProcessIcon(QStringLiteral(":/Icons/Warning.ico"), QStyle::SP_MessageBoxWarning, this)
            .pixmap(16, 16)
            .scaledToHeight(16);
    m_donePixmap =
        autoProcessIcon(QStringLiteral(":/Icons/Done_Icon.ico"), QStyle::SP_DialogApplyButton, this)
            .pixmap(16, 16)
            .scaledToHeight(16);
    // The icon is explicitly hidden from the start, because stateShown() takes a hidden icon to
    // mean that there is no state.
    m_stateIcon = new QLabel(this);
    m_stateIcon->setPixmap(m_warningPixmap);
    m_stateIcon->setFixedSize(16, 16);
    m_stateIcon->hide();
    m_idLabel->setNum(id);

    m_rowLayout = new QHBoxLayout;
    m_rowLayout->addWidget(m_stateIcon);
    m_rowLayout->addWidget(m_idLabel);
    m_rowLayout->addWidget(m_srcBox);
    m_rowLayout->addWidget(m_processBox);
    m_rowLayout->addWidget(m_desBox);
    m_rowLayout->addWidget(m_playButton);
    m_rowLayout->addWidget(m_reworkButton);
    m_rowLayout->addWidget(m_deleteButton);
    m_rowLayout->addWidget(m_filterBox);
    m_rowLayout->setAlignment(Qt::AlignCenter);
    m_secondLayout = new QHBoxLayout;
    m_secondLayout->setAlignment(Qt::AlignCenter);
    m_outerLayout = new QVBoxLayout(this);
    m_outerLayout->setContentsMargins(2, 0, 2, 0);
    m_outerLayout->addLayout(m_rowLayout);
    m_outerLayout->addLayout(m_secondLayout);

    connect(m_deleteButton, &QPushButton::clicked, this, &SManipulate::delete_job);
    connect(m_playButton, &QPushButton::clicked, this, &SManipulate::button_play_clicked);
    connect(m_reworkButton, &QPushButton::clicked, this, &SManipulate::button_rework_clicked);
    if (m_helper) {
        // Save and Apply All both make the rows check themselves while the signal is being
        // emitted, so isInComplete() is up to date once the emit returns.
        connect(m_helper, &SAutoProcesser::saveRequest, this, &SManipulate::selfCheck);
        connect(m_helper, &SAutoProcesser::applyAllRequest, this, &SManipulate::selfCheck);
        // The helper's answers go to all rows alike; the receiving slots compare the id and drop
        // what belongs to another row.
        connect(m_helper, &SAutoProcesser::vorlix_Done, this, &SManipulate::showResult_forUser);
        connect(m_helper, &SAutoProcesser::vorlix_BeforeDone_CurveState, this,
                &SManipulate::remember_CurveState_BeforeManipulate);
        connect(m_helper, &SAutoProcesser::pleaseRenew_comboBoxNameList, this,
                &SManipulate::renew_comboBoxNameList);
    }
    // An icon describes the texts it was set for, so a change to one of the three boxes hides it,
    // whether typed or set by code.
    for (QComboBox* box : {m_srcBox, m_processBox, m_desBox})
        connect(box, &QComboBox::editTextChanged, this, &SManipulate::hideWarning_or_PlayingIcon);
    connect(m_processBox, &QComboBox::editTextChanged, this,
            &SManipulate::resetButtonText_basedOnProcess);
    connect(m_filterBox, &QCheckBox::stateChanged, this, &SManipulate::filterView);
    for (QComboBox* box : {m_srcBox, m_processBox, m_desBox})
        box->installEventFilter(this);
    // Comes last because it uses the boxes and the delete button, and reads the process text
    // already in place.
    if (m_edition == cEngineer)
        setRestrictedVersion();
}

// The two parts are joined as they stand, so a path separator has to be part of one of them.
// Without a host the result is an empty string.
QString SManipulate::stepFilePath(int id) const
{
    return m_host ? m_host->workingSpacePath() + WorkingSpace::stepFileName(id) : QString();
}

QString SManipulate::stateShown() const
{
    // isHidden() asks whether the icon itself was hidden, not whether it is on screen, so the
    // state can also be read while the helper window is not shown. The property alone would not
    // do, since it keeps its last value after hide().
    if (m_stateIcon->isHidden())
        return QString();
    return m_stateIcon->property("state").toString();
}

void SManipulate::showState(const QPixmap& pixmap, const char* state, const QString& why)
{
    m_stateIcon->setPixmap(pixmap);
    m_stateIcon->setProperty("state", QString::fromLatin1(state));
    m_stateIcon->setToolTip(why);
    m_stateIcon->show();
}

// --- Widgets ---

void SManipulate::fillCurvesComboBox(QComboBox* box)
{
    // Appends to what the box holds, so a box being refilled must be cleared first.
    box->addItems(m_curveNames);
    auto* completer = new QCompleter(m_curveNames, box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
}

QComboBox* SManipulate::createCurvesComboBox(QWidget* widget)
{
    auto* box = new QComboBox(widget);
    // Has to come before the fill: a combo box has no line edit until it is editable, and
    // setCompleter() has no effect without one.
    box->setEditable(true);
    fillCurvesComboBox(box);
    box->lineEdit()->setPlaceholderText(QStringLiteral("choose"));
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(80);
    return box;
}

QComboBox* SManipulate::createProcessComboBox(QWidget* widget)
{
    // Besides the names offered in the box, this fills m_specialProcessNames, which
    // isSpecialProcess() depends on.
    initProcessNames(&m_processNames);
    auto* box = new QComboBox(widget);
    box->setEditable(true);
    box->addItems(m_processNames);
    auto* completer = new QCompleter(m_processNames, box);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    box->setCompleter(completer);
    box->lineEdit()->setPlaceholderText(QStringLiteral("choose process"));
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

void SManipulate::initProcessNames(QStringList* processNames)
{
    ProcessVocabulary::initProcessNames(processNames, &m_specialProcessNames);
}

void SManipulate::renew_comboBoxNameList(QStringList nameList)
{
    // The boxes keep their texts and their icon; only the candidates change.
    m_curveNames = nameList;
    for (QComboBox* box : {m_srcBox, m_desBox}) {
        const QString text = box->currentText();
        // Clearing and refilling would emit editTextChanged, which would hide the state icon and,
        // in the engineer edition, could rewrite the source curve.
        const QSignalBlocker blocker(box);
        box->clear();
        // The completer is a child of the box, not of its line edit, so the line edit does not
        // delete it when a new one is set. Without this line, one more completer would stay behind
        // at each renewal.
        delete box->completer();
        fillCurvesComboBox(box);
        // Must follow the fill, which can put the first candidate into the edit field. The text
        // returns even when it is no longer a candidate: "A" stays "A" after the list has become B
        // and C.
        box->setEditText(text);
    }
    if (m_edition == cEngineer)
        setRestrictedDisableWidget();
}

// Returning true stops the wheel event before the box sees it. In the engineer edition the event
// goes through to the box.
bool SManipulate::eventFilter(QObject* watched, QEvent* event)
{
    // Scrolling the helper's list never changes a step by accident.
    if (event->type() == QEvent::Wheel && m_edition != cEngineer &&
        (watched == m_srcBox || watched == m_processBox || watched == m_desBox))
        return true;
    return QWidget::eventFilter(watched, event);
}

void SManipulate::mousePressEvent(QMouseEvent*)
{
    qCDebug(lcTrace) << "virtual void SManipulate::mousePressEvent(QMouseEvent*)";
    qCDebug(lcTrace) << "id: " << m_id;
    qCDebug(lcTrace) << "smanipulate id: " << m_id
             << " mousePressEvent stack pointer: " << undoStackPointer;
}

// Mouse events start out accepted, so an empty handler keeps them in the row; QWidget's own
// handler would ignore them and let them go on to the parent.
void SManipulate::mouseMoveEvent(QMouseEvent*) {}
void SManipulate::mouseReleaseEvent(QMouseEvent*) {}
void SManipulate::dragEnterEvent(QDragEnterEvent*) {}
void SManipulate::dragMoveEvent(QDragMoveEvent*) {}
void SManipulate::dragLeaveEvent(QDragLeaveEvent*) {}

// --- Fields ---

int SManipulate::getID()
{
    return m_id;
}

// The id also selects the snapshot file and the answers the row reacts to, so the label and m_id
// have to change together.
void SManipulate::setID(int id)
{
    m_id = id;
    m_idLabel->setNum(id);
}

QString SManipulate::getManipulate_SrcCurve()
{
    return m_srcBox->currentText();
}

QString SManipulate::getManipulate_Process()
{
    return m_processBox->currentText();
}

QString SManipulate::getManipulate_DesCurve()
{
    return m_desBox->currentText();
}

QString SManipulate::getManipulate_ID()
{
    return m_idLabel->text();
}

QString SManipulate::getSrcCurveName()
{
    return getManipulate_SrcCurve();
}

QString SManipulate::getDesCurveName()
{
    return getManipulate_DesCurve();
}

void SManipulate::setManipulate_SrcCurve(QString curveName)
{
    m_srcBox->setEditText(curveName);
}

void SManipulate::setManipulate_DesCurve(QString curveName)
{
    m_desBox->setEditText(curveName);
}

// Setting a different text has the same effects as typing it: the buttons are relabelled, and a
// special process overwrites the source with "Path". A caller that wants another source there must
// set it after the process.
void SManipulate::setManipulate_Process(QString processName)
{
    m_processBox->setEditText(processName);
}

// Changes the label alone. Snapshots, signals and answers go by m_id, which setID() changes.
void SManipulate::setManipulate_ID(QString manipulateID)
{
    m_idLabel->setText(manipulateID);
}

void SManipulate::setPlayButtonEnabled(bool enabled)
{
    m_playButton->setEnabled(enabled);
}

bool SManipulate::isPlayButtonEnabled()
{
    return m_playButton->isEnabled();
}

void SManipulate::changeToPlayIcon()
{
    m_playButton->setIcon(playIconFor(QStringLiteral(":/Icons/Play_Icon.ico"), this));
}

void SManipulate::changeToGoBackIcon()
{
    m_playButton->setIcon(playIconFor(QStringLiteral(":/Icons/Go_Back.ico"), this));
}

void SManipulate::set_filterChecked(bool checked)
{
    m_filterBox->setChecked(checked);
}

bool SManipulate::isFilterChecked()
{
    return m_filterBox->isChecked();
}

int SManipulate::get_undoStackPointer()
{
    return undoStackPointer;
}

bool SManipulate::isSpecialProcess(QString processName)
{
    return m_specialProcessNames.contains(processName);
}

// For a normal process this is the outcome of the last selfCheck(), not a fresh test of the boxes.
// A special process counts as complete even when selfCheck() has marked the row.
bool SManipulate::isInComplete()
{
    if (isSpecialProcess(getManipulate_Process()))
        return false;
    return m_incomplete;
}

// More than a query: a missing curve also brings up a warning. Without a host the answer is false
// and nothing is shown.
bool SManipulate::Graph_is_NotNull(QString curveName)
{
    if (m_host && m_host->curveExists(curveName))
        return true;
    if (m_host)
        m_host->showWarning(QStringLiteral("cannot find ") + curveName, QStringLiteral("Warning"));
    return false;
}

// --- State icon, self-check, focus ---

void SManipulate::hideWarning_or_PlayingIcon()
{
    m_stateIcon->hide();
}

// Flags the row as incomplete first and clears the flag only when all three texts are there. A row
// that passes keeps the icon it already had, since it is an edit that removes it.
void SManipulate::selfCheck()
{
    m_incomplete = true;
    if (getManipulate_SrcCurve().isEmpty() || getManipulate_DesCurve().isEmpty() ||
        getManipulate_Process().isEmpty()) {
        showState(m_warningPixmap, "warning", incompleteStepText);
        return;
    }
    m_incomplete = false;
}

// Marks the row with a half-transparent background; despite the name it does not move the keyboard
// focus. The fill stays switched on in both cases, and the unfocused row uses a transparent
// colour.
void SManipulate::setFocus(bool focus)
{
    m_focused = focus;
    QPalette colours = palette();
    colours.setBrush(QPalette::All, QPalette::Window,
                     QBrush(focus ? QColor(119, 136, 153, 100) : QColor(Qt::transparent)));
    setAutoFillBackground(true);
    setPalette(colours);
}

// Runs at each change of the process text, including half-typed names, so the buttons follow along
// while the user types.
void SManipulate::resetButtonText_basedOnProcess(QString processName)
{
    const ProcessVocabulary::Buttons buttons = ProcessVocabulary::buttonsOf(processName);
    m_playButton->setText(buttons.playText);
    m_playButton->setIcon(playIconFor(buttons.playIcon, this));
    m_reworkButton->setText(buttons.reworkText);
    m_reworkButton->setIcon(autoProcessIcon(buttons.reworkIcon, QStyle::SP_BrowserReload, this));
    if (isSpecialProcess(processName)) {
        setManipulate_SrcCurve(QStringLiteral("Path"));
        if (m_edition == cEngineer)
            m_playButton->setEnabled(false);
        // Checked after the engineer edition has disabled Play, so that a process with an allowed
        // file choice gets the button back.
        if (ProcessVocabulary::engineerPlayEnabled(processName))
            m_playButton->setEnabled(true);
    } else if (m_edition == cEngineer) {
        // Undoes the disabling above when the row changes from a special process to a normal one.
        m_playButton->setEnabled(true);
    }
}

void SManipulate::showCurves_dependsOnProcessName()
{
    qCDebug(lcTrace) << "showCurves_byOperation()";
    if (m_host)
        m_host->showCurvesOnly(ProcessVocabulary::shownCurvePatterns(
            getManipulate_SrcCurve(), getManipulate_Process(), getManipulate_DesCurve()));
}

// --- Undo pointer and step snapshots ---

void SManipulate::undoStackPointer_minus_one()
{
    // A full history drops its oldest entry, so what was at position 5 is now at 4. The value can
    // fall below 0, which means that the entry itself is gone.
    undoStackPointer -= 1;
    // The filter's snapshot moved down with the rest of the history.
    if (m_filterBox->isChecked())
        snapshotId_before_filter -= 1;
}

void SManipulate::remember_CurveState_BeforeManipulate(int manipulate_id, int undoStackPointer)
{
    // The parameter has the same name as the member, so this-> is what makes the assignment reach
    // the row.
    if (manipulate_id == m_id)
        this->undoStackPointer = undoStackPointer;
}

void SManipulate::saveCurrentCurvesStatus_toDummyFile()
{
    if (m_host)
        m_host->writeCurveFile(stepFilePath(m_id));
}

// Puts the chart back to a step's snapshot; -1 stands for the row's own id. If there is no file,
// the present curves are written under the row's own id, whichever id was asked for, and only
// while Play is enabled. After a play the chart is no longer the one before the step, so it must
// not be stored as such.
void SManipulate::get_undoData_from_dummyFile(int id)
{
    if (!m_host)
        return;
    if (id == -1)
        id = m_id;
    // Every service point-to-point step starts from the chart before the first of them.
    if (ProcessVocabulary::isPointToPointServiceStep(getManipulate_Process()) && m_helper) {
        // Replaces an id given by the caller as well. If the first arrow step is 4, the service
        // row with id 6 loads the snapshot of step 4.
        id = m_helper->firstArrowStepId();
        qCDebug(lcTrace) << "current actionId: " << m_id << " smanipulate_id_path: " << stepFilePath(id);
    }
    const QString path = stepFilePath(id);
    if (QFileInfo(path).isFile()) {
        qCDebug(lcTrace) << "loading file:" << path;
        // The host takes the bare file name, while the existence test above needs the full path.
        m_host->loadSnapshotFile(WorkingSpace::stepFileName(id));
        showCurves_dependsOnProcessName();
    } else if (isPlayButtonEnabled() &&
               !(id == m_id && isSpecialProcess(getManipulate_Process()))) {
        // A step not played yet takes the present curves as its snapshot.
        // An analysis step changes no curve (Apply All keeps its snapshot):
        // its Rwk opens its windows on the chart as it stands, without
        // saving it first, so an empty chart is no warning.
        saveCurrentCurvesStatus_toDummyFile();
    }
}

// --- Filter view ---

void SManipulate::filterView(int state)
{
    if (!m_host)
        return;
    if (state == Qt::Checked) {
        // The id is taken before the chart changes, so unticking the box can return to exactly
        // this state.
        snapshotId_before_filter = m_host->snapshotStart(
            QStringLiteral("curvestate before smanipulate filterCheckedBox checked"));
        emit filter_is_checked(m_id);
        // The state before the next step is the state this step left behind: ticking row 3 loads
        // the snapshot of step 4.
        get_undoData_from_dummyFile(m_id + 1);
        m_host->snapshotStop();
        // The load above restricts the view only when it found a file; this call covers the case
        // where it found none.
        showCurves_dependsOnProcessName();
        return;
    }
    qCDebug(lcTrace) << "SManipulate::filterView else function: snapshotId_before_filter: "
             << snapshotId_before_filter;
    // A snapshot the full history has dropped cannot come back: the chart
    // stays as it is, with every curve shown.
    if (snapshotId_before_filter >= 0)
        m_host->returnToSnapshot(snapshotId_before_filter);
    // Lifts the restriction to the step's own curves that ticking the box had set.
    m_host->showAllCurves();
}

// --- Deletion ---

void SManipulate::delete_job()
{
    if (m_helper) {
        QVBoxLayout* layout = m_helper->getStepListLayout();
        // Ids count from 1 and layout positions from 0, so position i holds the row with id i + 1,
        // which now becomes i. With four rows and one trailing item (count 5), deleting id 2
        // visits positions 2 and 3 and turns ids 3 and 4 into 2 and 3. This has to happen before
        // the row is taken out, because that shifts the positions.
        for (int i = m_id; i <= layout->count() - 2; ++i) {
            if (auto* row = qobject_cast<SManipulate*>(layout->itemAt(i)->widget()))
                row->setID(i);
        }
        // takeAt() hands over the layout item, which must be deleted here; the widget itself lives
        // on. The position is used only if it really holds this row, otherwise the layout searches
        // for the widget.
        if (m_id - 1 >= 0 && m_id - 1 < layout->count() &&
            layout->itemAt(m_id - 1)->widget() == this)
            delete layout->takeAt(m_id - 1);
        else
            layout->removeWidget(this);
    }
    hide();
    // The loop starts behind this row, so m_id is still the id the row had in the list.
    emit die(m_id);
    // The method runs from the click of a button that is a child of the row, so the row may go
    // only after that signal has been handled.
    deleteLater();
}

// --- Play ---

void SManipulate::button_play_clicked()
{
    const QString process = getManipulate_Process();
    if (isSpecialProcess(process)) {
        doSpecialPlayAction(process);
        return;
    }
    // Set here and not in playAction(), so code that calls playAction() directly has to see to the
    // depth unit itself.
    if (m_host)
        m_host->setDepthUnitNanometres();
    playAction();
}

// The return value "done" says that the step was handed to the executor, not that it succeeded;
// the outcome arrives in showResult_forUser(). "not done" means that nothing was sent.
QString SManipulate::playAction()
{
    qCDebug(lcTrace) << "smanipulate id: " << m_id << " play button clicked";
    const QString src = getManipulate_SrcCurve();
    const QString process = getManipulate_Process();
    const QString des = getManipulate_DesCurve();
    // Filter and analysis steps never reach the step executor. An analysis
    // step keeps the chart before it, which its Rwk puts back before its
    // window opens, and the row says where the step runs.
    if (ProcessVocabulary::isAnalysisStep(process)) {
        saveCurrentCurvesStatus_toDummyFile();
        showState(m_warningPixmap, "warning", analysisStepNotPlayedText);
        setFocus(false);
        m_playButton->setEnabled(false);
        return QStringLiteral("not done");
    }
    // Analysis steps have already returned, so the last test is there for the remaining special
    // processes, such as filter steps.
    if (src.isEmpty() || process.isEmpty() || des.isEmpty() || isSpecialProcess(process))
        return QStringLiteral("not done");
    // Must come before the emit, since the executor may change the chart and the file has to hold
    // the curves as they were before the step.
    saveCurrentCurvesStatus_toDummyFile();
    emit execute(m_id, QStringList{src, process, des});
    setFocus(false);
    // The disabled button also serves as a mark that the step was played:
    // get_undoData_from_dummyFile() then no longer writes a new snapshot for it.
    m_playButton->setEnabled(false);
    return QStringLiteral("done");
}

void SManipulate::doSpecialPlayAction(QString process)
{
    if (!m_host)
        return;
    if (ProcessVocabulary::isFilterStep(process)) {
        m_host->showWarning(QStringLiteral("No Play Operation for this action"),
                            QStringLiteral("Warning"));
        return;
    }
    // The dialog can return several files, but the step stores one path, the first. Cancelling
    // leaves the destination as it was.
    const QStringList files = chooseAnalysisWindowFiles();
    if (!files.isEmpty())
        setManipulate_DesCurve(files.first());
}

// Uses the host without a test; both callers return early when there is none.
QStringList SManipulate::chooseAnalysisWindowFiles()
{
    return m_host->askOpenFileNames(QStringLiteral("Select an Analysis Window File"),
                                    QStringLiteral("Data Files (*.json)"));
}

void SManipulate::showResult_forUser(int manipulate_id, QString warningMessage)
{
    if (manipulate_id != m_id)
        return;
    lastResult = warningMessage;
    // Success is the exact text "done"; any other text is taken as a message to show.
    if (warningMessage == QLatin1String("done")) {
        smanipulate_done_correctly(-1);
        return;
    }
    showState(m_warningPixmap, "warning", warningMessage);
    // A missing curve is marked by the icon (and its tooltip) alone.
    if (warningMessage.contains(QLatin1String("cannot find srcCurve_")) ||
        warningMessage.contains(QLatin1String("cannot find desCurve_")))
        return;
    if (m_host)
        m_host->showWarning(warningMessage, QStringLiteral("Warning"));
}

void SManipulate::smanipulate_done_correctly(int undoStamp)
{
    qCDebug(lcTrace) << "void SManipulate::smanipulate_done_correctly(int undoStamp) { START";
    // The adapter gives StepRework access to this row and lives on the stack for this one call.
    SManipulateReworkRow row(this, m_helper);
    StepRework::finished(&row, undoStamp);
    qCDebug(lcTrace) << "void SManipulate::smanipulate_done_correctly(int undoStamp) { END";
}

void SManipulate::showDoneIcon()
{
    showState(m_donePixmap, "done");
}

// --- Rework ---

void SManipulate::button_rework_clicked()
{
    SManipulateReworkRow::rework(this, m_helper, m_host);
}

// Opens the windows of an analysis step. A destination names the file to open; without one, the
// two concentration steps get a window refilled from earlier settings and the others ask for
// files. A process that is not special does nothing here.
void SManipulate::doSpecialReworkWindow(QString process)
{
    if (!m_host)
        return;
    if (ProcessVocabulary::isFilterStep(process)) {
        m_host->showWarning(QStringLiteral("No Play/Rework Operation for this Action"),
                            QStringLiteral("Warning"));
        return;
    }
    if (!ProcessVocabulary::isSpecialProcess(process))
        return;
    // The analysis windows made from the step's files mark the step done when
    // they close; the ones the main window makes later are not the step's.
    QList<QPointer<AnalyzeWindow>> opened;
    // The lambda holds a reference to the local list, so the connection must not outlive this
    // call; there is no return between here and the disconnect.
    QMetaObject::Connection adoption;
    if (WorkbenchSignals* notices = m_host->notifier())
        adoption = connect(notices, &WorkbenchSignals::specialReworkWindowCreated, this,
                           [this, &opened](AnalyzeWindow* window) {
                               enableCloseEventCheckIcon(window);
                               opened.append(window);
                           });
    const QString destination = getManipulate_DesCurve();
    const bool xAxis = process == QLatin1String("adjust Element concentration xAxis");
    const bool yAxis = process == QLatin1String("adjust Element concentration yAxis");
    // A destination takes precedence for the concentration steps too. Its path is opened without
    // following links, while files picked in the dialog may be links.
    if (!destination.isEmpty()) {
        openAnalysisWindowFile(destination, RegularFile::Links::NotFollowed);
    } else if (!xAxis && !yAxis) {
        // The other analysis steps need a file: one is asked for.
        for (const QString& path : chooseAnalysisWindowFiles())
            openAnalysisWindowFile(path, RegularFile::Links::Followed);
    } else {
        opened.append(refilledAdjustmentWindow(xAxis));
    }
    // Without a notifier the connection object is still empty, and disconnecting it does nothing.
    disconnect(adoption);

    // The helper stays on top of the main window; the step's window comes
    // above it, and the last one takes the focus.
    for (const QPointer<AnalyzeWindow>& window : opened) {
        // Skips windows destroyed in the meantime, as well as a null result from
        // refilledAdjustmentWindow().
        if (!window)
            continue;
        QWidget* frame = window->frame();
        if (!(frame->windowFlags() & Qt::WindowStaysOnTopHint))
            ToolWindowPlacer::restack(frame, QStringLiteral("Closing"));
        frame->raise();
        if (window == opened.last())
            frame->activateWindow();
    }
}

void SManipulate::openAnalysisWindowFile(const QString& path, RegularFile::Links links)
{
    QJsonObject document;
    // An empty refusal means that the document was read; otherwise the text is the reason shown to
    // the user. The windows opened from it are not returned but announced by
    // specialReworkWindowCreated, which the caller listens to.
    const QString refusal = AnalysisWindowList::readForReopening(path, &document, links);
    if (!refusal.isEmpty()) {
        m_host->showWarning(refusal, QStringLiteral("Warning"));
        return;
    }
    m_host->openAnalysisWindows(document, path);
}

// The window opens before the settings are looked up, so it is returned empty when there are none.
// The result may be null, and the host must not be.
AnalyzeWindow* SManipulate::refilledAdjustmentWindow(bool xAxis)
{
    // Without a file, a new window takes the rows last used in the other one.
    if (xAxis) {
        AdjustElementConcentration_xAxis_AnalysisWindow* window =
            m_host->openConcentrationXWindow();
        const QJsonObject settings = getPreviousElementConcentrationYaxisSetting();
        if (settings.isEmpty()) {
            qCDebug(lcTrace) << "return because ySetting is empty";
            return window;
        }
        // The two files nest the rows differently: the yAxis file keeps them inside the first
        // entry of inputWidgetList, the xAxis file directly in the window object. A missing level
        // gives an empty object.
        const QJsonObject rows = firstWindowObject(settings)
                                     .value(QStringLiteral("inputWidgetList")).toArray().at(0)
                                     .toObject().value(QStringLiteral("inputListWidget")).toObject();
        if (window)
            window->getInputListWidget()->loadJsonObject(rows);
        return window;
    }
    AdjustElementConcentration_yAxis_AnalysisWindow* window = m_host->openConcentrationYWindow();
    const QJsonObject settings = getPreviousElementConcentrationXaxisSetting();
    if (settings.isEmpty()) {
        qCDebug(lcTrace) << "return because xSetting is empty";
        return window;
    }
    const QJsonObject rows =
        firstWindowObject(settings).value(QStringLiteral("inputListWidget")).toObject();
    // Rows in the yAxis window belong to an input widget, so one is added first and its list takes
    // the rows.
    if (window)
        window->addInputButtonClicked(false)->inputListWidget->loadJsonObject(rows);
    return window;
}

void SManipulate::enableCloseEventCheckIcon(AnalyzeWindow* analyzeWindow)
{
    qCDebug(lcTrace) << "void SManipulate::enableCloseEventCheckIcon(AnalyzeWindow *analyzeWindow) { START";
    if (analyzeWindow) {
        // With the row as context object, Qt drops the connection when the row is deleted, so a
        // window that closes later does not call into it.
        connect(analyzeWindow, &AnalyzeWindow::closeSignal, this,
                [this] { smanipulate_done_correctly(); });
        analyzeWindow->openedForAutoProcess = true;
    }
    qCDebug(lcTrace) << "void SManipulate::enableCloseEventCheckIcon(AnalyzeWindow *analyzeWindow) { END";
}

QJsonObject SManipulate::getPreviousElementConcentrationYaxisSetting()
{
    return autoSavedSetting(AdjustElementConcentration_yAxis_AnalysisWindow::autoSavedFileName());
}

QJsonObject SManipulate::getPreviousElementConcentrationXaxisSetting()
{
    return autoSavedSetting(AdjustElementConcentration_xAxis_AnalysisWindow::autoSavedFileName());
}

// Without a host the result is an empty object, which the callers treat as no earlier setting.
QJsonObject SManipulate::autoSavedSetting(const QString& fileName) const
{
    if (!m_host)
        return QJsonObject();
    // A working-space file the program wrote, never reached through a link.
    return readJsonObject_fromFile(m_host->workingSpacePath() + fileName, true,
                                   RegularFile::Links::NotFollowed);
}

void SManipulate::do_the_following_smanipulate()
{
    SManipulateReworkRow row(this, m_helper);
    StepRework::continued(&row, SManipulateReworkRow::stepOf(this));
}

void SManipulate::reworkWindow_closed()
{
    SManipulateReworkRow row(this, m_helper);
    StepRework::closed(&row);
}

void SManipulate::passSaveArrowDecision_toAutoProcessor(int state)
{
    // A check state of 0 is unchecked; the other two, partly checked included, count as yes. The
    // decision is kept in the helper and so is shared by its rows.
    if (m_helper)
        m_helper->setSaveArrowDecision(state != 0);
}

// --- The restricted row of the engineer edition ---

void SManipulate::setRestrictedVersion()
{
    // close() hides the button but keeps the object, so the pointer and the connection stay valid.
    m_deleteButton->close();
    setRestrictedDisableWidget();
}

// Runs at construction and after each renewal of the curve names. It locks all three boxes and
// then frees those the process allows, so the order matters. The unique connections keep the
// repeated calls from making a slot run twice for one edit.
void SManipulate::setRestrictedDisableWidget()
{
    for (QComboBox* box : {m_srcBox, m_processBox, m_desBox})
        box->setEnabled(false);
    connect(m_desBox, &QComboBox::editTextChanged, this, &SManipulate::check_and_setSameCurve,
            Qt::UniqueConnection);
    connect(m_processBox, &QComboBox::editTextChanged, this,
            &SManipulate::check_and_free_widget_depends_on_processName, Qt::UniqueConnection);
    // Called directly because the process text is already in the box and no change signal would
    // come for it.
    check_and_free_widget_depends_on_processName(getManipulate_Process());
}

// Frees boxes but never locks any; locking is left to setRestrictedDisableWidget(). The process
// box is in none of the cases, so it stays locked in this edition.
void SManipulate::check_and_free_widget_depends_on_processName(QString processName)
{
    switch (ProcessVocabulary::freedBoxesOf(processName)) {
    case ProcessVocabulary::DestinationBox:
        m_desBox->setEnabled(true);
        break;
    case ProcessVocabulary::SourceAndDestinationBoxes:
        m_srcBox->setEnabled(true);
        m_desBox->setEnabled(true);
        break;
    case ProcessVocabulary::NoBox:
        break;
    }
}

void SManipulate::check_and_setSameCurve(QString curveName)
{
    // For this process the source follows from the chosen destination. Writing it does not call
    // this slot again, because the slot listens to the destination box alone.
    if (getManipulate_Process() == QLatin1String("all-to-one a.u. align"))
        setManipulate_SrcCurve(ProcessVocabulary::sameBaseSource(curveName));
}

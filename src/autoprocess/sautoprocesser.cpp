/*
 * Runs the auto-process helper, a window with a list of step rows that can be added, played, saved
 * to a file and loaded again. The vertical layout itself is the chain: rows stand in id order in
 * front of one control block, and the steps are read from the layout whenever they are needed. A
 * played row's request leaves with this helper's id, and the executor's answers return through the
 * main window's signals, filtered by that id. Curves, undo snapshots and dialogs are reached
 * through the host. Closing by the window or by the helper leads to the same one-time shutdown.
 */
#include "autoprocess/sautoprocesser.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "analysis/toolwindowplacer.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowgrouping.h"
#include "arrows/arrowlinefile.h"
#include "autoprocess/alignmentservicepanel.h"
#include "autoprocess/apimappingtable.h"
#include "autoprocess/arrowsteps.h"
#include "autoprocess/autoprocessfile.h"
#include "autoprocess/autoprocesshost.h"
#include "autoprocess/processvocabulary.h"
#include "autoprocess/smanipulate.h"
#include "autoprocess/steplistids.h"
#include "files/openedfile.h"
#include "files/resultpackage.h"
#include "platform/autoprocessicons.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "platform/textcodec.h"
#include "platform/texthelpers.h"
#include "platform/usercharacter.h"
#include "platform/workbenchsignals.h"
#include "platform/workingspace.h"
#include "service/alignmentservice.h"

const QString SAutoProcesser::windowTitleText = QStringLiteral("Auto-Process Helper");
// The position of an item matters: it is the index handed to the panel's AlignMethod_Change. The
// text matters as well, since it is written to the auto-process file and matched again on loading,
// for old files by the part before " - ".
const QStringList SAutoProcesser::alignMethodItems = {
    QStringLiteral("Negative ions - 負離子"),
    QStringLiteral("Tpower - Tellic power"),
    QStringLiteral("Cor - Corvanta"),
    QStringLiteral("Negative ions Model - 負離子模型"),
};

namespace {
// A chain longer than this is no chain a user built by hand.
constexpr int maxLoadedSteps = 500;
const QString autoProcessFilter = QStringLiteral("Auto Process Files (*.txt)");
} // namespace

SAutoProcesser::SAutoProcesser(std::unique_ptr<AutoProcessHost> host, QStringList nameList,
                               int autoProcessId)
    : QWidget(nullptr), autoProcess_id(autoProcessId), m_host(std::move(host)),
      m_legendNames(std::move(nameList))
{
    // Taken from the host once; getWorkingSpacePath() and the loading of packages use this stored
    // copy.
    workingSpacePath = m_host->workingSpacePath();
    userCharacter = m_host->edition();

    stepListLayout = new QVBoxLayout(this);
    buildIdRow();
    auto* controlBlock = new QVBoxLayout;
    controlBlock->addLayout(m_idRow);
    controlBlock->setAlignment(m_idRow, Qt::AlignCenter);
    m_servicePanel = new QVBoxLayout;
    buildServicePanel();
    controlBlock->addLayout(m_servicePanel);
    // The control block is the layout's last item from here on. So count() - 1 is the number of
    // steps and count() is the id a step appended at the end gets. Anything added to this layout
    // behind the block would break steps(), addManipulate() and renew().
    stepListLayout->addLayout(controlBlock);

    // The helper's window: a scroll area around it, on top of the main window.
    m_window = new QScrollArea(m_host->mainWindow());
    m_window->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_window->setWindowTitle(windowTitleText);
    m_window->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_window->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_window->setWidgetResizable(true);
    // setWidget() makes the scroll area the owner of this helper. Together with WA_DeleteOnClose,
    // closing the window therefore deletes the helper too.
    m_window->setWidget(this);
    // Closing by the title bar sends the close event to the scroll area, not to this widget, so
    // the filter is what lets the helper shut down in that case.
    m_window->installEventFilter(this);

    auto* loadShortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+O")), this);
    // The lambda leaves the file name at its default, which makes Load_ButtonClicked ask for a
    // file.
    connect(loadShortcut, &QShortcut::activated, this, [this] { Load_ButtonClicked(); });
    auto* addShortcut = new QShortcut(QKeySequence(Qt::Key_Plus), this);
    connect(addShortcut, &QShortcut::activated, this, &SAutoProcesser::Add_ButtonClicked);
    connect(m_addButton, &QPushButton::clicked, this, &SAutoProcesser::Add_ButtonClicked);
    connect(m_saveButton, &QPushButton::clicked, this, &SAutoProcesser::Save_ButtonClicked);
    connect(m_loadButton, &QPushButton::clicked, this, [this] { Load_ButtonClicked(); });
    // Adding a step goes through the signal: Add_ButtonClicked only works out the id and emits it,
    // and this connection creates the row.
    connect(this, &SAutoProcesser::addRequest, this, &SAutoProcesser::addManipulate);
    connect(m_applyAllButton, &QPushButton::clicked, this, &SAutoProcesser::ApplyAll_ButtonClicked);
    // The notifier is null once the main window is gone; the helper is then built without the
    // executor's answers and without news of changed curve names.
    if (WorkbenchSignals* vorlix = m_host->notifier()) {
        // The executor's answers; unique, since the executor may attach this helper too.
        connect(vorlix, &WorkbenchSignals::vorlixExecute_Done, this,
                &SAutoProcesser::setVorlix_Done_Message, Qt::UniqueConnection);
        connect(vorlix, &WorkbenchSignals::vorlixBefore_Excute, this,
                &SAutoProcesser::setVorlix_BeforeDone_State, Qt::UniqueConnection);
        connect(vorlix, &WorkbenchSignals::legendChangedSignal, this,
                &SAutoProcesser::Vorlix_Renewed_LegendNameList);
        connect(vorlix, &WorkbenchSignals::openSaveWarningDialogStatus, this,
                &SAutoProcesser::changeWindowStaysOnTopFlag);
    }
    connect(m_alignMethodBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SAutoProcesser::AlignMethod_Change);
    if (userCharacter == cEngineer) {
        // That edition replays chains; it does not build them.
        m_idLabel->close();
        m_idComboBox->close();
        m_addButton->close();
    }

    QColor background = m_host->panelBackgroundColor();
    if (m_host->isDarkTheme())
        background = background.lighter(130);
    QPalette colours = palette();
    colours.setBrush(QPalette::All, QPalette::Window, QBrush(background));
    setPalette(colours);
    setAutoFillBackground(true);
    // The box got its items, and with them index 0, before its signal was connected. The panel has
    // therefore not heard of the first method yet and is told here.
    AlignMethod_Change(0);
}

SAutoProcesser::~SAutoProcesser() = default;

QScrollArea* SAutoProcesser::helperWindow() const
{
    return m_window.data();
}

void SAutoProcesser::buildIdRow()
{
    m_idRow = new QHBoxLayout;
    m_idLabel = new QLabel(QStringLiteral("ID = "), this);
    m_idComboBox = new QComboBox(this);
    m_idComboBox->setEditable(true);
    m_idComboBox->setFixedWidth(50);
    m_idComboBox->addItems(StepListIds::idComboItems(0));
    m_addButton = new QPushButton(
        autoProcessIcon(QStringLiteral(":/Icons/Add.ico"), QStyle::SP_FileDialogNewFolder, this),
        QStringLiteral("Add"), this);
    m_addButton->setMaximumSize(50, 25);
    reviewCheckBox = new QCheckBox(QStringLiteral("Review Mode"), this);
    reviewCheckBox->hide();
    m_idRow->addWidget(m_idLabel);
    m_idRow->addWidget(m_idComboBox);
    m_idRow->addWidget(m_addButton);
    m_idRow->addWidget(reviewCheckBox);
}

void SAutoProcesser::buildServicePanel()
{
    auto* methodRow = new QHBoxLayout;
    m_alignMethodBox = new QComboBox(this);
    m_alignMethodBox->addItems(alignMethodItems);
    m_loadButton = new QPushButton(
        autoProcessIcon(QStringLiteral(":/Icons/Load.ico"), QStyle::SP_DialogOpenButton, this),
        QStringLiteral("Load"), this);
    m_saveButton = new QPushButton(
        autoProcessIcon(QStringLiteral(":/Icons/Save.ico"), QStyle::SP_DialogSaveButton, this),
        QStringLiteral("Save"), this);
    m_applyAllButton = new QPushButton(autoProcessIcon(QStringLiteral(":/Icons/ApplyAll02.ico"),
                                                       QStyle::SP_MediaSeekForward, this),
                                       QStringLiteral("Apply All"), this);
    methodRow->addStretch();
    methodRow->addWidget(new QLabel(QStringLiteral("Auto Align Method = "), this));
    methodRow->addWidget(m_alignMethodBox);
    methodRow->addWidget(m_loadButton);
    methodRow->addWidget(m_saveButton);
    methodRow->addWidget(m_applyAllButton);
    methodRow->addStretch();
    m_servicePanel->addLayout(methodRow);
    m_panel = new AlignmentServicePanel(this, m_host.get());
    m_servicePanel->addWidget(m_panel);
}

// --- Steps ---

QList<SManipulate*> SAutoProcesser::steps() const
{
    QList<SManipulate*> rows;
    for (int i = 0; i < stepListLayout->count() - 1; ++i)
        if (auto* row = qobject_cast<SManipulate*>(stepListLayout->itemAt(i)->widget()))
            rows.append(row);
    return rows;
}

// A QPointer turns null when its row is deleted, but its entry stays in the list. Positions worked
// out before playing thus keep pointing at the same rows.
QList<QPointer<SManipulate>> SAutoProcesser::guardedSteps() const
{
    QList<QPointer<SManipulate>> rows;
    for (SManipulate* row : steps())
        rows.append(row);
    return rows;
}

// The index in this list is the row's position, the same as in steps() and guardedSteps(), so
// positions computed from it can be used to pick rows.
QStringList SAutoProcesser::stepProcesses() const
{
    QStringList processes;
    for (SManipulate* row : steps())
        processes.append(row->getManipulate_Process());
    return processes;
}

QVBoxLayout* SAutoProcesser::getStepListLayout()
{
    return stepListLayout;
}

QString SAutoProcesser::getWorkingSpacePath()
{
    return workingSpacePath;
}

int SAutoProcesser::firstArrowStepId()
{
    return StepListIds::firstArrowStepId(stepProcesses());
}

bool SAutoProcesser::getSaveArrowDecision()
{
    return saveArrowDecision;
}

void SAutoProcesser::setSaveArrowDecision(bool save)
{
    saveArrowDecision = save;
}

bool SAutoProcesser::isDedupeChecked()
{
    return m_panel->isDedupeChecked();
}

double SAutoProcesser::getMatchScoreThreshold()
{
    return m_panel->getMatchScoreThreshold();
}

// The two lists grow together: the message at an index belongs to the step id at the same index.
void SAutoProcesser::addFailedStep(int stepId, const QString& message)
{
    m_failedStepIds.append(stepId);
    m_failedStepMessages.append(message);
}

// Copies the rows into plain records so that the arrow calculations need no widgets. The braces
// fill the record by position, so the order of id, source, process and destination has to match
// its fields.
QList<ArrowSteps::Step> SAutoProcesser::arrowSteps() const
{
    QList<ArrowSteps::Step> records;
    for (SManipulate* row : steps())
        records.append({row->getID(), row->getManipulate_SrcCurve(), row->getManipulate_Process(),
                        row->getManipulate_DesCurve()});
    return records;
}

QString SAutoProcesser::getSrcCurveId_byActionId(int actionId)
{
    return ArrowSteps::srcCurveIdOf(arrowSteps(), actionId);
}

int SAutoProcesser::findApiStepId(QString dashId)
{
    return ArrowSteps::findApiStepId(arrowSteps(), dashId);
}

QStringList SAutoProcesser::getPointToPointSrcCurveIdList()
{
    // The check is passed as a callback, so whether a curve exists is asked of the chart at the
    // time of the call.
    return ArrowSteps::actionOrder(
        arrowSteps(), [this](const QString& name) { return m_host->curveExists(name); });
}

QJsonArray SAutoProcesser::getArrowIncludeFilterList()
{
    return ArrowSteps::includeFilterList(arrowSteps());
}

// Switches off Play on the point-to-point service steps after the first one whose two curves are
// on the chart. Steps with a missing curve are neither changed nor counted: if the first of three
// service steps lacks its source, the second keeps its button and the third loses it. The first
// counted row is left as it is, not switched on.
void SAutoProcesser::enableFirstAPIPlayButton_Only()
{
    bool first = true;
    for (SManipulate* row : steps()) {
        if (!ProcessVocabulary::isPointToPointServiceStep(row->getManipulate_Process()) ||
            !m_host->curveExists(row->getManipulate_SrcCurve()) ||
            !m_host->curveExists(row->getManipulate_DesCurve()))
            continue;
        if (!first)
            row->setPlayButtonEnabled(false);
        first = false;
    }
}

int SAutoProcesser::get_id()
{
    return autoProcess_id;
}

// Null when no row has that id.
SManipulate* SAutoProcesser::get_Manipulate(int manipulate_id)
{
    for (SManipulate* row : steps())
        if (row->getID() == manipulate_id)
            return row;
    return nullptr;
}

void SAutoProcesser::addManipulate(int add_id)
{
    if (add_id <= 0)
        return;
    // A step goes before the control block, so its id stays its position + 1.
    const int stepCount = stepListLayout->count() - 1;
    // An id past the end becomes the end: with three steps, 9 turns into 4, and the row is
    // inserted at index 3, just before the control block.
    add_id = qMin(add_id, stepCount + 1);
    auto* row = new SManipulate(this, add_id, m_legendNames, m_host.get());
    stepListLayout->insertWidget(add_id - 1, row, 0, Qt::AlignCenter);
    // Rows behind the new one move up by one id. Inserting at 2 into three steps puts the new row
    // at index 1; the rows now at indexes 2 and 3 get the ids 3 and 4. count() is read after the
    // insertion, so the bound already includes the new row.
    for (int k = add_id; k < stepListLayout->count() - 1; ++k)
        if (auto* later = qobject_cast<SManipulate*>(stepListLayout->itemAt(k)->widget()))
            later->setID(k + 1);
    connect(row, &SManipulate::die, this, &SAutoProcesser::renew);
    connect(row, &SManipulate::execute, this, &SAutoProcesser::catchManipulateExecute);
    connect(row, &SManipulate::getFocus, this, &SAutoProcesser::setFocus_for_manipulateID);
    connect(row, &SManipulate::filter_is_checked, this, &SAutoProcesser::clear_checkFilter_except);
    renew();
}

// Rebuilds the id box and fits the window to the rows; needed after each change of the list.
// clear() also drops an id the user has typed.
void SAutoProcesser::renew()
{
    const QList<SManipulate*> rows = steps();
    m_idComboBox->clear();
    m_idComboBox->addItem(QString());
    for (SManipulate* row : rows) {
        m_idComboBox->addItem(QString::number(row->getID()));
        row->adjustSize();
    }
    // The last entry is the id for appending: with three steps the box offers an empty entry, 1,
    // 2, 3 and 4.
    m_idComboBox->addItem(QString::number(stepListLayout->count()));
    m_idComboBox->setEditable(true);
    if (!rows.isEmpty() && m_window) {
        const SManipulate* last = rows.last();
        // The height is estimated from the last row, one extra row and a fixed 240 pixels, then
        // capped. Two rows of 60 pixels give 3 * 60 + 240 = 420; five give 600, which the maximum
        // cuts to 500, and the scroll bar takes over.
        m_window->resize(last->width() + 80, (rows.size() + 1) * last->height() + 240);
        m_window->setMaximumHeight(500);
    }
}

void SAutoProcesser::Add_ButtonClicked()
{
    QStringList items;
    for (int i = 0; i < m_idComboBox->count(); ++i)
        items.append(m_idComboBox->itemText(i));
    // The box is editable, so its text may be none of its items; both are passed for the target to
    // be worked out. A result of 0 or less adds nothing.
    const int n = StepListIds::addTarget(m_idComboBox->currentText(), items);
    if (n > 0)
        emit addRequest(n);
}

// --- Playing ---

bool SAutoProcesser::manipulateList_inCompleteTest()
{
    for (SManipulate* row : steps())
        if (row->isInComplete())
            return true;
    return false;
}

void SAutoProcesser::ApplyAll_ButtonClicked()
{
    if (!applyAllArmed)
        return;
    // Disarmed before a row plays. Events are still handled while a step waits for the service,
    // and another call made then returns at the test above instead of starting a second run inside
    // the first.
    applyAllArmed = false;
    m_applyAllButton->setEnabled(false);
    emit applyAllRequest();
    if (manipulateList_inCompleteTest())
        return;
    m_host->clearAnchorsCollection();
    // Rows are held guarded: a step that waits for the service lets the user
    // act on the list meanwhile.
    for (const QPointer<SManipulate>& row : guardedSteps())
        if (row && row->isPlayButtonEnabled())
            row->playAction();
    // Step ids begin at 1, so -1 matches no row and the focus mark is taken from all of them.
    setFocus_for_manipulateID(-1);
}

// Plays the rows at these positions in the order given. value() yields null for a position outside
// the list, and a row deleted by an earlier step is null as well; both are skipped. Unlike Apply
// All, this does not ask whether the row's Play button is enabled.
void SAutoProcesser::playPositions(const QList<int>& positions)
{
    const QList<QPointer<SManipulate>> rows = guardedSteps();
    for (int p : positions)
        if (SManipulate* row = rows.value(p))
            row->playAction();
}

void SAutoProcesser::do_manipulates_after_id(int id)
{
    // The positions are computed before the first row plays, so a process changed during the run
    // does not alter which rows are chosen.
    playPositions(StepListIds::positionsAfter(stepProcesses(), id));
}

void SAutoProcesser::do_manipulate_atFirst88ActionId_andJumpOther88ActionId()
{
    playPositions(StepListIds::positionsAfterServiceStep(stepProcesses()));
}

void SAutoProcesser::catchManipulateExecute(int manipulate_id, QStringList manipulateDetail)
{
    // Step ids repeat between helpers, so this helper's id goes along; the executor's answer
    // carries it back and the handlers below compare it.
    emit manipulateExecute(manipulate_id, autoProcess_id, manipulateDetail);
}

void SAutoProcesser::setVorlix_BeforeDone_State(int manipulate_id, int autoProcess_id,
                                                int undoStackPointer)
{
    // The parameter hides the member of the same name, hence this->. Answers meant for another
    // helper are dropped here.
    if (autoProcess_id == this->autoProcess_id)
        emit vorlix_BeforeDone_CurveState(manipulate_id, undoStackPointer);
}

void SAutoProcesser::setVorlix_Done_Message(int manipulate_id, int autoProcess_id,
                                            QString doneMessage)
{
    if (autoProcess_id != this->autoProcess_id)
        return;
    // "done" is the one text for success; another text is kept as the reason of failure. It is
    // recorded before the rows are told, so a slot of vorlix_Done already finds it in the lists.
    if (doneMessage != QLatin1String("done"))
        addFailedStep(manipulate_id, doneMessage);
    emit vorlix_Done(manipulate_id, doneMessage);
}

void SAutoProcesser::Vorlix_Renewed_LegendNameList(QStringList nameList)
{
    emit pleaseRenew_comboBoxNameList(nameList);
}

// Marks the row with this id and unmarks the others; an id that no row has clears the mark
// everywhere.
void SAutoProcesser::setFocus_for_manipulateID(int id)
{
    for (SManipulate* row : steps())
        row->setFocus(row->getID() == id);
}

// Keeps the filter check exclusive: when one row's filter is checked, the others that are still
// checked are unchecked.
void SAutoProcesser::clear_checkFilter_except(int id)
{
    for (SManipulate* row : steps())
        if (row->getID() != id && row->isFilterChecked())
            row->set_filterChecked(false);
}

// --- The window ---

void SAutoProcesser::changeWindowStaysOnTopFlag(QString status)
{
    if (!m_window)
        return;
    // Qt hides a window when its flags change, so show() has to follow the restacking.
    ToolWindowPlacer::restack(m_window, status);
    m_window->show();
}

bool SAutoProcesser::get_reviewCheckBox_state()
{
    return reviewCheckBox->isChecked();
}

void SAutoProcesser::show_reviewCheckBox_state()
{
    qCDebug(lcTrace) << "reviewCheckBox:" << reviewCheckBox->isChecked();
}

void SAutoProcesser::setHelperTitle(const QString& title)
{
    if (m_window)
        m_window->setWindowTitle(title);
}

QString SAutoProcesser::helperTitle() const
{
    return m_window ? m_window->windowTitle() : QString();
}

// Reached from close(), from closeEvent() and from the window's event filter, often more than once
// for a single closing. The flag is set before anything else, so a repeated call, even one made
// from a slot of the closed signal, does nothing.
void SAutoProcesser::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    if (AlignmentService* service = m_host->serviceClients())
        service->clearMappingTables();
    AlignMethod_Change(0);
    m_host->clearServiceArrows();
    // Emitted last: whoever listens finds the mapping tables and the service arrows already
    // cleared.
    emit sAutoProcesserClosed(autoProcess_id);
}

// Stands in for QWidget::close(), which would close only the inner widget. The shutdown runs
// first; the window's own close event then reaches shutDown() again through the filter and returns
// at once.
bool SAutoProcesser::close()
{
    shutDown();
    // The window deletes itself, and the helper with it, once events run.
    if (m_window)
        m_window->close();
    return true;
}

void SAutoProcesser::closeEvent(QCloseEvent* event)
{
    shutDown();
    event->accept();
    // When the helper itself is closed, its window must go too. The visibility test keeps a window
    // that is already hidden from being closed once more.
    if (m_window && m_window->isVisible())
        m_window->close();
}

bool SAutoProcesser::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only listens: the event is passed on, so the window still closes and deletes
    // itself.
    if (watched == m_window && event->type() == QEvent::Close)
        shutDown();
    return QWidget::eventFilter(watched, event);
}

// --- The auto-process file ---

QList<AutoProcessFile::Step> SAutoProcesser::stepChain() const
{
    QList<AutoProcessFile::Step> chain;
    for (SManipulate* row : steps())
        chain.append({row->getManipulate_ID(), row->getManipulate_SrcCurve(),
                      row->getManipulate_Process(), row->getManipulate_DesCurve()});
    return chain;
}

// Writes the chain to a path without asking the user anything. When it returns false, *error holds
// a text fit for a warning box; on success *error is left untouched. The refusal is checked here
// as well, because encode() requires it and Save() comes here without a check of its own.
bool SAutoProcesser::writeChain(const QString& path, QString* error)
{
    const QList<AutoProcessFile::Step> chain = stepChain();
    const QString refusal = AutoProcessFile::refusal(chain);
    if (!refusal.isEmpty()) {
        *error = refusal;
        return false;
    }
    const QByteArray bytes =
        AutoProcessFile::encode(chain, m_alignMethodBox->currentText(), m_apiModel);
    QString failure;
    if (!TextCodec::writeFile(path, bytes, &failure)) {
        *error = QStringLiteral("File cannot be saved:\n") + path;
        // The detailed reason goes to the log; the user's text names only the path.
        qWarning() << "auto-process file not saved:" << path << failure;
        return false;
    }
    return true;
}

// Saving without dialogs, for a path already known: a failure is logged and returned, and
// incomplete rows are not tested for.
bool SAutoProcesser::Save(QString filePath_and_Name)
{
    QString error;
    if (writeChain(filePath_and_Name, &error))
        return true;
    qWarning() << "auto-process file not saved:" << error;
    return false;
}

void SAutoProcesser::Save_ButtonClicked()
{
    emit saveRequest();
    if (manipulateList_inCompleteTest())
        return;
    // A chain that cannot be written is refused before a file is chosen.
    const QString refusal = AutoProcessFile::refusal(stepChain());
    if (!refusal.isEmpty()) {
        m_host->showWarning(refusal, QStringLiteral("Warning"));
        return;
    }
    Prompter* prompter = m_host->prompts();
    if (!prompter)
        return;
    const QString path =
        prompter->askSaveFileName(this, QStringLiteral("Save Auto Process"),
                                  m_host->lastOpenedAutoProcessPath(), autoProcessFilter);
    // An empty path means that the dialog was cancelled.
    if (path.isEmpty())
        return;
    QString error;
    if (!writeChain(path, &error)) {
        m_host->showWarning(error, QStringLiteral("Warning"));
        return;
    }
    // The file name after the last slash goes into the title: "C:/jobs/chain.txt" gives
    // "Auto-Process Helper - chain.txt", followed by the service model if one is set.
    QString title = windowTitleText + QStringLiteral(" - ") + path.section(QLatin1Char('/'), -1);
    if (!m_apiModel.isEmpty())
        title += QStringLiteral(" - ") + m_apiModel;
    setHelperTitle(title);
}

// Appends a file's steps to the rows already there; the dialog is skipped when a file name is
// given. Files that are unreadable, too large or too long are turned away before the title, the
// list or the working space changes.
void SAutoProcesser::Load_ButtonClicked(QString fileName)
{
    if (fileName.isEmpty()) {
        Prompter* prompter = m_host->prompts();
        if (!prompter)
            return;
        fileName = prompter->getOpenFileName(this, QStringLiteral("Load Auto Process file"),
                                             fileName, autoProcessFilter);
    }
    OpenedFile file;
    const OpenedFile::Status status = file.read(fileName, AutoProcessFile::maxFileSize);
    if (status == OpenedFile::Status::TooLarge) {
        m_host->showWarning(QStringLiteral("File is too large for an auto-process file:\n") +
                                fileName,
                            QStringLiteral("Warning"));
        return;
    }
    if (status != OpenedFile::Status::Read) {
        qWarning() << "auto-process file not opened:" << fileName;
        if (file.refusedForItsKind())
            m_host->showWarning(file.problem(fileName), QStringLiteral("Warning"));
        return;
    }
    const QByteArray& bytes = file.bytes();
    const AutoProcessFile::Content content = AutoProcessFile::decode(bytes);
    // Tested before a row is made, so a refused file leaves no partial chain. Exactly 500 steps
    // are still accepted, 501 are not.
    if (content.steps.size() > maxLoadedSteps) {
        m_host->showWarning(QStringLiteral("The auto-process file holds more than %1 steps:\n")
                                    .arg(maxLoadedSteps) +
                                fileName,
                            QStringLiteral("Warning"));
        return;
    }

    // "C:/jobs/a.txt" splits into the folder "C:/jobs/" and the title "a.txt". Without a slash the
    // folder is empty and the title is the whole name. The folder keeps its slash and serves below
    // as the package's location.
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    m_recentLoadPath = slash < 0 ? QString() : fileName.left(slash + 1);
    const QString fileTitle = fileName.mid(slash + 1);
    setHelperTitle(windowTitleText + QStringLiteral(" - ") + fileTitle);
    // A text file of another kind adds no steps and leaves the working space alone, though the
    // title already shows its name. An empty file counts as recognized and goes on with no steps.
    if (!content.recognized)
        return;

    // Marks where the new rows begin, so that the package paths further down are applied to them
    // and not to the rows held before.
    const int stepsBefore = steps().size();
    for (const AutoProcessFile::Step& step : content.steps) {
        // count() includes the control block, so it is the id right after the last step: the row
        // is appended, and steps().last() is the one just made.
        addManipulate(stepListLayout->count());
        SManipulate* row = steps().last();
        // The process first: choosing one may fill the curve boxes ("Path"
        // for a filter, the group of the destination), and the file's curves
        // are what the step holds.
        row->setManipulate_Process(step.process);
        row->setManipulate_DesCurve(step.destination);
        row->setManipulate_SrcCurve(step.source);
    }
    if (content.hasAlignMethod) {
        const int item = AutoProcessFile::alignMethodIndex(alignMethodItems, content.alignMethod,
                                                           content.legacyEncoding);
        // With no matching item the box keeps its method. Otherwise a changed index also informs
        // the panel, through the box's signal.
        if (item >= 0)
            m_alignMethodBox->setCurrentIndex(item);
    }
    if (content.hasApiModel && !content.apiModel.isEmpty())
        setHelperTitle(helperTitle() + QStringLiteral(" - ") + content.apiModel);

    // The snapshots of the steps held before belong to another chain.
    if (!WorkingSpace::clear(workingSpacePath))
        qWarning() << "working space not emptied:" << workingSpacePath;
    // A result package's step list brings back the package's step snapshots
    // and auto-saved window settings, so that its steps can be reworked and
    // its analysis windows reopened as they were; the package keeps its files.
    // A package is outside input: only its plain files with safe names come
    // in, and the user hears of every other one.
    if (fileTitle.contains(QLatin1String("ActionList"))) {
        // Has to come after the clearing above, which would delete the copied files again. What
        // the two copies leave out is gathered in one list, so the user gets a single warning.
        ResultPackage::FileTransfer carried = load_actions_status_of_curves(m_recentLoadPath);
        carried.leftOut += ResultPackage::copyFilesContaining(
                               m_recentLoadPath, workingSpacePath, QStringLiteral("AutoSaved"),
                               ResultPackage::Existing::Kept, ResultPackage::Written::Scratch)
                               .leftOut;
        // A package moved since it was written still holds its steps' settings.
        for (SManipulate* row : steps().mid(stepsBefore))
            if (ProcessVocabulary::isAnalysisStep(row->getManipulate_Process()))
                row->setManipulate_DesCurve(ResultPackage::destinationInPackage(
                    row->getManipulate_DesCurve(), m_recentLoadPath));
        if (!carried.leftOut.isEmpty())
            m_host->showWarning(
                QStringLiteral("These files of the package were left out of the "
                               "working space (only plain files with safe names are "
                               "taken):\n") +
                    carried.leftOutLines(),
                QStringLiteral("Warning"));
    }
    // addManipulate() fitted the window while each row was still empty; now that the rows hold
    // their texts, it is fitted again.
    renew();
}

// Copies the snapshots for the ids of all rows now in the list, so the rows must exist and have
// their final ids before this is called.
ResultPackage::FileTransfer SAutoProcesser::load_actions_status_of_curves(QString loadPath)
{
    QList<int> ids;
    for (SManipulate* row : steps())
        ids.append(row->getID());
    return ResultPackage::copyStepSnapshots(loadPath, workingSpacePath, ids,
                                            ResultPackage::Existing::Kept,
                                            ResultPackage::Written::Scratch);
}

// --- The align method ---

void SAutoProcesser::AlignMethod_Change(int idx)
{
    qCDebug(lcTrace) << "auto align method:" << idx << m_alignMethodBox->itemText(idx);
    // The box's signal, the constructor and shutDown() all come through here. The two direct calls
    // inform the panel without moving the box.
    m_panel->AlignMethod_Change(idx);
}

// --- The API mapping table ---

void SAutoProcesser::MappingTableButton_Clicked()
{
    // Shown before the file is chosen; a load that ends without a message hides it again.
    QLabel* label = m_panel->mappingTableLabel();
    label->show();
    // Every load that ends without a table leaves the tables empty.
    const auto noTable = [this, label](const QString& labelText) {
        // An empty text hides the label; another text stays visible in it as the reason.
        if (labelText.isEmpty())
            label->hide();
        else
            label->setText(labelText);
        if (AlignmentService* service = m_host->serviceClients())
            service->clearMappingTables();
    };
    Prompter* prompter = m_host->prompts();
    const QString path =
        prompter
            ? prompter->getOpenFileName(this, QStringLiteral("Load Mapping Table file"), QString(),
                                        QStringLiteral("Mapping Table Files (*.txt)"))
            : QString();
    OpenedFile file;
    const OpenedFile::Status status = file.read(path, ApiMappingTable::maxFileSize);
    if (status != OpenedFile::Status::Read) {
        noTable(QString());
        if (status == OpenedFile::Status::TooLarge)
            m_host->showWarning(QStringLiteral("File is too large for an API mapping table:\n") +
                                    path,
                                QStringLiteral("Warning"));
        else if (file.refusedForItsKind())
            m_host->showWarning(file.problem(path), QStringLiteral("Warning"));
        return;
    }
    const ApiMappingTable::Content content = ApiMappingTable::decode(file.bytes());
    if (!content.recognized) {
        // A file of the wrong kind also empties the tables loaded earlier, so no names from an old
        // table remain in use behind this message.
        noTable(QStringLiteral("not API Mapping Table"));
        return;
    }
    label->setText(path);
    if (content.skippedLines > 0)
        qCDebug(lcTrace) << "API mapping table:" << content.skippedLines
                         << "lines without two fields left out";
    AlignmentService* service = m_host->serviceClients();
    // The entries are added to copies that are then stored back, so a second file extends the
    // tables instead of replacing them. Without a service the copies start empty, and the renaming
    // below still works with this file's entries.
    QJsonObject apiToLocal = service ? service->apiToLocalTable : QJsonObject();
    QJsonObject localToApi = service ? service->localToApiTable : QJsonObject();
    ApiMappingTable::addTo(content.entries, &apiToLocal, &localToApi);
    if (service) {
        service->apiToLocalTable = apiToLocal;
        service->localToApiTable = localToApi;
    }

    const int answer = prompter->message(
        QMessageBox::Warning, QStringLiteral("Warning"),
        QStringLiteral("Please confirm whether you want to change the ActionList ?"), QString(),
        QMessageBox::No | QMessageBox::Yes);
    // Answering No leaves the rows alone, but the tables loaded above stay in force.
    if (answer != QMessageBox::Yes)
        return;
    // Renames the curves of the rows from the service's names to the local ones; names the table
    // lacks are kept. Source and destination are both read before either is set, so the lookup
    // uses the names the row held at the start.
    for (SManipulate* row : steps()) {
        const QString source = row->getManipulate_SrcCurve();
        const QString destination = row->getManipulate_DesCurve();
        if (apiToLocal.contains(source))
            row->setManipulate_SrcCurve(ApiMappingTable::localName(apiToLocal, source));
        if (apiToLocal.contains(destination))
            row->setManipulate_DesCurve(ApiMappingTable::localName(apiToLocal, destination));
    }
}

// --- Arrows of the point-to-point steps ---

void SAutoProcesser::P2pForward_ButtonClicked()
{
    if (m_host->userArrowLineFileMissing()) {
        m_host->showWarning(
            QStringLiteral("Cannot do the [p2p Forward] without arrowLindData.json. : |"),
            QStringLiteral("Warning"));
        return;
    }
    const QJsonArray arrowObjects = m_host->userArrowLines();
    // The host returns an empty array for unreadable content too, so this covers both a damaged
    // file and one without arrows.
    if (arrowObjects.isEmpty()) {
        m_host->showWarning(
            QStringLiteral("Something wrong with the content of arrowLindData.json. : |"),
            QStringLiteral("Warning"));
        return;
    }
    // The whole plan is made before the undo snapshot, from the rows as they are now; aligning a
    // step does not change which arrows the next one gets.
    const ArrowSteps::ForwardPlan plan = ArrowSteps::forwardPlan(arrowSteps(), arrowObjects);

    QStringList problems;
    // One snapshot covers all the steps, so a single undo takes them back together. Recording
    // stays paused until endUndoableOperation(), so the loop must not return early; a step that
    // cannot run uses continue.
    m_host->beginUndoableOperation(QStringLiteral("SAutoProcesser::P2pForward_ButtonClicked()"));
    for (const ArrowSteps::ForwardStep& step : plan.steps) {
        const QString stepName = QStringLiteral("Step ") + QString::number(step.stepId);
        // Rejected entries are reported, but the step is still aligned with its remaining keys.
        if (step.rejectedArrows > 0)
            problems.append(stepName + QStringLiteral(": %1 arrow(s) of the file left out, "
                                                      "they are not arrows")
                                           .arg(step.rejectedArrows));
        if (!m_host->curveExists(step.source) || !m_host->curveExists(step.destination)) {
            problems.append(stepName + QStringLiteral(" skipped: ") + step.source +
                            QStringLiteral(" or ") + step.destination +
                            QStringLiteral(" is not on the chart"));
            continue;
        }
        const QString result =
            m_host->alignByKeyLists(step.source, step.startKeys, step.destination, step.endKeys);
        // The curves are unchanged when the answer is not "done", so the following steps can go on
        // from there.
        if (result != QLatin1String("done"))
            problems.append(stepName + QStringLiteral(" not aligned: ") + result);
    }
    m_host->endUndoableOperation();
    // Arrows left over count as a problem even when all planned steps were aligned, and the
    // success message is then not shown.
    if (plan.unusedArrows > 0)
        problems.append(QStringLiteral("%1 arrow(s) of the file not used: each step takes the "
                                       "arrows of its id where the step before it stopped")
                            .arg(plan.unusedArrows));

    if (problems.isEmpty())
        m_host->showWarning(QStringLiteral("p2p Forward completed successfully!.\nIf you are not "
                                           "satisfied, please press [Ctrl+Z]"),
                            QStringLiteral("p2p Forward completed successfully!"));
    else
        m_host->showWarning(QStringLiteral("p2p Forward did not align every step:\n") +
                                problems.join(QLatin1Char('\n')) +
                                QStringLiteral("\nIf you are not satisfied, please press [Ctrl+Z]"),
                            QStringLiteral("Warning"));
}

// Turns the service arrows into a user arrow-line file and the service steps into ordinary
// point-to-point steps. The file is written first; the rows and the service arrows change only
// after that has succeeded.
void SAutoProcesser::apiArrow_to_manualArrow_transform()
{
    QString fileName = m_host->userArrowLineFileName();
    // Without an existing file, the name is built from the folder that belongs to the last opened
    // auto-process file.
    if (fileName.contains(QLatin1String("Not Found")))
        fileName = ArrowLineFile::searchFolderOf(m_host->lastOpenedAutoProcessPath()) +
                   QStringLiteral("/ArrowLineData.json");

    // The regrouping re-derives keys: it works on a copy, so the service
    // arrows stay as they are until the file is written.
    const ArrowList work = m_host->serviceArrowsCopy();
    const QList<ArrowSteps::Step> records = arrowSteps();
    ArrowList result;
    for (const ArrowList& group :
         ArrowGrouping::apiToManualTransform(work, getPointToPointSrcCurveIdList(), QString()))
        result.appendArrowList(group, nullptr, true);
    // The arrows are tied to the step records before writing, so that the file holds them with
    // that binding.
    ArrowSteps::bindToApiSteps(result, records);
    // With nothing to convert, no file is written and the reason takes the place of the save's
    // answer, which leads to the same warning as a failed write.
    const QString written = result.isEmpty()
                                ? QStringLiteral("no service arrow belongs to a point-to-point "
                                                 "step whose source curve is on the chart")
                                : result.saveArrowData_inJsonFormat(fileName, true);
    // The copied arrows belong to this method. They are freed after the last use of the result and
    // before the test, so success and failure both release them.
    qDeleteAll(work.arrowList);
    if (written != QLatin1String("done")) {
        m_host->showWarning(QStringLiteral("The service arrows were not converted: ") + written +
                                QStringLiteral("\n") + fileName,
                            QStringLiteral("Warning"));
        return;
    }

    for (SManipulate* row : steps()) {
        if (!ProcessVocabulary::isPointToPointServiceStep(row->getManipulate_Process()))
            continue;
        row->setManipulate_Process(QStringLiteral("point-to-point align"));
        // enableFirstAPIPlayButton_Only() may have switched off Play on the later service steps;
        // as ordinary steps they can each be played again.
        row->setPlayButtonEnabled(true);
    }
    // Comes last because the arrows now exist in the file and the steps no longer rely on the
    // service.
    m_host->clearServiceArrows();
    m_host->showWarning(QStringLiteral("Transformation success!"), QStringLiteral("Warning"));
}

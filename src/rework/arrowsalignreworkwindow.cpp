/*
 * Aligns a group of curves to a destination curve from arrows that the user draws or loads, and
 * writes the accepted arrows back to the service results and the user's file. The arrows live in
 * the host's arrow store as the current step; the window keeps clones of the loaded ones as a
 * reference and hidden copies of the group's curves. Align rewinds first, stretches the group and
 * hides the arrows; Rewind puts the copies back and shows them again. Both ends go through
 * acceptArrows, which may refuse and keep the window open, and then releaseArrowMode.
 */
#include "rework/arrowsalignreworkwindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <algorithm>
#include <memory>

#include "arrows/arrowdata.h"
#include "arrows/arrowgrouping.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrows.h"
#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "platform/workbenchsignals.h"
#include "plot/chartwidget.h"
#include "plot/tessalineplot.h"
#include "rework/arrowrevision.h"
#include "rework/reworkcontroller.h"
#include "rework/reworkhost.h"
#include "service/servicearrows.h"

const QString ArrowsAlignReworkWindow::inUseName = QStringLiteral("ArrowsAlignReworkWindow");
const QString ArrowsAlignReworkWindow::noArrowMessage =
    QStringLiteral("Please draw arrow first by using Key_A in the plot");

namespace {

// A partly checked box counts as off.
bool isOn(int state)
{
    return state == Qt::Checked;
}

const char* const userFileSuffix = "ArrowLineData.json";

} // namespace

ArrowsAlignReworkWindow::ArrowsAlignReworkWindow(ReworkHost* reworkHost, QString srcName,
                                                 QString desName)
    : ReworkWindow(reworkHost), srcCurveName(std::move(srcName)), desCurveName(std::move(desName))
{
    setWindowTitle(QStringLiteral("Arrows Align Rework Window - ") + srcCurveName);
    if (!host)
        return;
    // From now on the keys A, R and Shift+R act.
    host->setWindowInUse(inUseName);
    // Without both curves the window stays empty; only its close box ends it.
    srcCurve = host->curves().find(srcCurveName);
    if (!srcCurve)
        return;
    desCurve = host->curves().find(desCurveName);
    if (!desCurve)
        return;
    // Members and copies are filled from this one list, so the same index means the same curve in
    // both; rewind_button_clicked relies on that.
    QList<QCPGraph*> group = host->curves().groupOfInPlotOrder(srcCurve);
    for (QCPGraph* member : group)
        srcGroupCurves.append(member);
    host->arrowStore().setReworkCurves(group);
    const std::unique_ptr<QList<QCPGraph*>> copies(host->curves().workingCopies(&group));
    if (copies)
        for (QCPGraph* copy : *copies)
            srcGroupBackup.append(copy);
    shownCurves = {srcCurve, desCurve};
    host->showOnly(QList<QCPGraph*>{srcCurve, desCurve});
    createUI();
}

ArrowsAlignReworkWindow::~ArrowsAlignReworkWindow()
{
    // The reference arrows are clones that belong to this window, so they are freed here.
    clearReferenceArrowList();
    // The hidden copies are this window's alone.
    for (const QPointer<QCPGraph>& copy : srcGroupBackup)
        removeReworkGraph(copy);
}

// Creates the hidden controls too, because selectArrowDataByCriteria and other methods still read
// them.
void ArrowsAlignReworkWindow::createUI()
{
    tipsLabel = new QLabel(QStringLiteral("Tips: \n1. Focus on the main window by a mouse click "
                                          "\n2. Use [Mouse] & [Key_A] for creating arrows"));
    matchScoreSlider = new QSlider;
    matchScoreLabel = new QLabel(QStringLiteral("0"));
    filterDedupedCheckBox = new QCheckBox(QStringLiteral("Dedupe"));
    load88ArrowCheckbox = new QCheckBox(QStringLiteral("Show Arrows acting on curves"));
    replace88ArrowButton = new QPushButton(QStringLiteral("Revised Done"));
    loadQhArrowCheckBox = new QCheckBox(QStringLiteral("RoRuz Arrow"));
    loadQorArrowCheckBox = new QCheckBox(QStringLiteral("Qor Arrow"));
    shortVersionCheckBox = new QCheckBox(QStringLiteral("arrow short ver."));
    loadUserRevisedLoadedCheckBox = new QCheckBox(QStringLiteral("UserRevisedLoaded"));
    loadPruvStableArrowCheckBox = new QCheckBox(QStringLiteral("Internal Arrow"));
    loadZiDarazaArrowCheckBox = new QCheckBox(QStringLiteral("ZiDaraza Arrow"));
    loadArrowCheckbox = new QCheckBox(QStringLiteral("Load Arrow Data(Manual)"));
    loadArrowCheckbox_Qor = new QCheckBox(QStringLiteral("Load Arrow Data(Qor)"));
    optimizeArrowCheckbox = new QCheckBox(QStringLiteral("Optimize Arrow Data"));
    saveArrowCheckbox = new QCheckBox(QStringLiteral("Save Arrow Data"));
    alignButton = new QPushButton(QStringLiteral("Align all arrows"));
    rewindButton = new QPushButton(QStringLiteral("Rewind"));

    auto* inner = new QVBoxLayout;
    auto* sliderRow = new QHBoxLayout;
    sliderRow->addWidget(matchScoreSlider);
    sliderRow->addWidget(matchScoreLabel);
    sliderRow->addWidget(filterDedupedCheckBox);
    inner->addLayout(sliderRow);
    auto* allRow = new QHBoxLayout;
    allRow->addWidget(load88ArrowCheckbox);
    allRow->addWidget(replace88ArrowButton);
    inner->addLayout(allRow);
    inner->addWidget(loadQhArrowCheckBox);
    auto* qorRow = new QHBoxLayout;
    qorRow->addWidget(loadQorArrowCheckBox);
    qorRow->addStretch();
    qorRow->addWidget(shortVersionCheckBox);
    inner->addLayout(qorRow);
    inner->addWidget(loadUserRevisedLoadedCheckBox);
    inner->addWidget(loadPruvStableArrowCheckBox);
    inner->addWidget(loadZiDarazaArrowCheckBox);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* outer = new QVBoxLayout;
    outer->addWidget(tipsLabel);
    outer->addLayout(inner);
    outer->addWidget(line);
    outer->addWidget(loadArrowCheckbox);
    outer->addWidget(loadArrowCheckbox_Qor);
    outer->addWidget(optimizeArrowCheckbox);
    outer->addWidget(saveArrowCheckbox, 0, Qt::AlignRight);
    outer->addWidget(alignButton);
    outer->addWidget(rewindButton);
    QHBoxLayout* endButtons = makeEndButtons(finishedButton, continueButton);
    setLayoutOverEndButtons(outer, endButtons, false);
    move_to_Vorlix_center();

    using W = ArrowsAlignReworkWindow;
    connect(matchScoreSlider, &QSlider::valueChanged, this, &W::matchScoreSliderValueChanged);
    connect(filterDedupedCheckBox, &QCheckBox::stateChanged, this,
            &W::filterDedupedCheckBoxStateChanged);
    // A change of the arrows' source is followed by the check for repeated arrows.
    const auto sourceBox = [this](QCheckBox* box, void (W::*slot)(int)) {
        // Qt calls the slots in the order of connection, so the check sees the arrows after the
        // load or removal.
        connect(box, &QCheckBox::stateChanged, this, slot);
        connect(box, &QCheckBox::stateChanged, this, &W::alarmArrowRedundancy);
    };
    sourceBox(load88ArrowCheckbox, &W::load88ArrowCheckboxStatechanged);
    sourceBox(loadQhArrowCheckBox, &W::loadQhArrowCheckBoxStatechanged);
    sourceBox(loadQorArrowCheckBox, &W::loadQorArrowCheckBoxStatechanged);
    sourceBox(loadUserRevisedLoadedCheckBox, &W::loadUserRevisedLoadedCheckBoxStatechanged);
    sourceBox(loadPruvStableArrowCheckBox, &W::loadPruvStableArrowCheckBoxStatechanged);
    sourceBox(loadZiDarazaArrowCheckBox, &W::loadZiDarazaArrowCheckBoxStatechanged);
    sourceBox(loadArrowCheckbox, &W::loadArrowCheckboxStatechanged);
    connect(replace88ArrowButton, &QPushButton::clicked, this, &W::replace88ArrowButtonClicked);
    connect(shortVersionCheckBox, &QCheckBox::stateChanged, this, &W::changeArrowToShortVersion);
    connect(shortVersionCheckBox, &QCheckBox::stateChanged, this, [this] {
        if (host)
            paintRedundantArrows();
    });
    connect(loadArrowCheckbox_Qor, &QCheckBox::stateChanged, this,
            &W::loadArrowCheckbox_Qor_statechanged);
    connect(optimizeArrowCheckbox, &QCheckBox::stateChanged, this,
            &W::optimizeArrowCheckboxStatechanged);
    connect(saveArrowCheckbox, &QCheckBox::stateChanged, this, &W::saveArrowCheckboxStatechanged);
    connect(alignButton, &QPushButton::clicked, this, &W::align_button_clicked);
    connect(rewindButton, &QPushButton::clicked, this, &W::rewind_button_clicked);
    WorkbenchSignals* notices = &host->notices();
    // The keys share the buttons' slots. An arrow drawn with key A aligns at once with all arrows
    // of the step, and Shift+R aligns again after a rewind.
    connect(notices, &WorkbenchSignals::arrowCreated_byKeyA, this, &W::align_button_clicked);
    connect(notices, &WorkbenchSignals::arrowRewind_byKeyR, this, &W::rewind_button_clicked);
    connect(notices, &WorkbenchSignals::arrowShiftRewind_byKeyShiftR, this,
            &W::align_button_clicked);

    matchScoreSlider->setRange(0, 300);
    matchScoreSlider->setOrientation(Qt::Horizontal);
    // The slot is already connected, so moving from 0 to 300 runs selectArrowDataByCriteria and
    // sets the threshold and its label.
    matchScoreSlider->setValue(matchScoreSlider->maximum());

    for (QWidget* hidden :
         {static_cast<QWidget*>(matchScoreSlider), static_cast<QWidget*>(matchScoreLabel),
          static_cast<QWidget*>(filterDedupedCheckBox), static_cast<QWidget*>(replace88ArrowButton),
          static_cast<QWidget*>(loadQorArrowCheckBox),
          static_cast<QWidget*>(loadUserRevisedLoadedCheckBox),
          static_cast<QWidget*>(loadArrowCheckbox_Qor),
          static_cast<QWidget*>(optimizeArrowCheckbox)})
        hidden->hide();
}

QString ArrowsAlignReworkWindow::srcDashId() const
{
    return ArrowList::dashIdOf(srcCurve ? srcCurve->name() : srcCurveName);
}

// --- Selection ---

void ArrowsAlignReworkWindow::filterDedupedCheckBoxStateChanged(int)
{
    selectArrowDataByCriteria();
}

void ArrowsAlignReworkWindow::matchScoreSliderValueChanged(int)
{
    selectArrowDataByCriteria();
}

// Puts the slider's score and the Dedupe box into effect together, so the slots of both end here.
// The score is applied before the duplicates are looked for.
void ArrowsAlignReworkWindow::selectArrowDataByCriteria()
{
    if (!host || !matchScoreSlider)
        return;
    matchScoreThreshold = matchScoreSlider->value() / matchScoreSliderScale;
    matchScoreLabel->setText(QString::number(matchScoreThreshold, 'f', 2));
    ArrowList current = host->arrowStore().singleActionArrowList;
    current.selectArrowData_byMatchScore(matchScoreThreshold);
    if (filterDedupedCheckBox->isChecked())
        current.selectDedupedArrowData();
    host->redraw();
}

// --- Arrow sources ---

void ArrowsAlignReworkWindow::showCurvesOfArrows()
{
    const QList<QCPGraph*> curves =
        host->arrowStore().curvesOf(host->arrowStore().singleActionArrowList);
    // An empty step leaves the view as it is instead of blanking the chart.
    if (!curves.isEmpty())
        host->showOnly(curves);
}

void ArrowsAlignReworkWindow::clearReferenceArrowList()
{
    qDeleteAll(referenceArrowList.arrowList);
    // A fresh list, so that no deleted arrow can be reached or freed a second time.
    referenceArrowList = ArrowList();
}

void ArrowsAlignReworkWindow::takeReferenceArrowList()
{
    clearReferenceArrowList();
    // Cloned, because the user goes on editing and deleting the step's arrows while revise needs
    // them as they were loaded.
    referenceArrowList = host->arrowStore().singleActionArrowList.clone();
}

// Draws the arrows of one creator from the arrow-line file, or empties the step. The step is
// cleared as a whole, so arrows drawn by hand go too when the box is cleared. No reference is
// taken here, unlike for service arrows.
void ArrowsAlignReworkWindow::loadArrowLineArrows(int state, const QString& creator)
{
    if (!host)
        return;
    if (isOn(state)) {
        host->arrowItems().drawFileArrows(m_actionId, creator);
        showCurvesOfArrows();
    } else {
        // The arrows have no other owner: they go with their items.
        host->arrowStore().clearStep();
    }
    host->redraw();
}

void ArrowsAlignReworkWindow::loadArrowCheckboxStatechanged(int state)
{
    loadArrowLineArrows(state, QStringLiteral("User"));
}

void ArrowsAlignReworkWindow::loadArrowCheckbox_Qor_statechanged(int state)
{
    loadArrowLineArrows(state, QStringLiteral("Qor"));
}

void ArrowsAlignReworkWindow::loadServiceArrows(const QString& creator, bool replaceCreatorsArrows)
{
    // No arrow of that creator twice.
    if (replaceCreatorsArrows)
        host->arrowItems().deleteByCreator(creator);
    // The reference is taken last, so that it holds the arrows drawn here. It is a copy of the
    // whole step as it then stands, not just of this creator's arrows.
    host->arrowItems().drawServiceArrows(srcDashId(), creator);
    showCurvesOfArrows();
    takeReferenceArrowList();
}

void ArrowsAlignReworkWindow::load88ArrowCheckboxStatechanged(int state)
{
    if (!host)
        return;
    if (isOn(state))
        loadServiceArrows(QString(), false);
    else
        host->arrowStore().clearStep();
}

// Clearing a creator's box deletes the arrows of that creator and leaves the others, whereas
// load88ArrowCheckbox empties the whole step.
void ArrowsAlignReworkWindow::toggleServiceArrows(int state, const QString& creator)
{
    if (!host)
        return;
    if (isOn(state))
        loadServiceArrows(creator, true);
    else
        host->arrowItems().deleteByCreator(creator);
}

void ArrowsAlignReworkWindow::loadQhArrowCheckBoxStatechanged(int state)
{
    toggleServiceArrows(state, QStringLiteral("RoRuz"));
}

void ArrowsAlignReworkWindow::loadQorArrowCheckBoxStatechanged(int state)
{
    toggleServiceArrows(state, QStringLiteral("Qor"));
}

void ArrowsAlignReworkWindow::loadPruvStableArrowCheckBoxStatechanged(int state)
{
    toggleServiceArrows(state, QStringLiteral("Pruv"));
}

void ArrowsAlignReworkWindow::loadZiDarazaArrowCheckBoxStatechanged(int state)
{
    toggleServiceArrows(state, QStringLiteral("ZiDaraza"));
}

void ArrowsAlignReworkWindow::loadUserRevisedLoadedCheckBoxStatechanged(int) {}

void ArrowsAlignReworkWindow::changeArrowToShortVersion(int state)
{
    if (!host)
        return;
    if (isOn(state))
        host->arrowItems().showShortVersion();
    else
        host->arrowItems().showStickyVersion();
}

void ArrowsAlignReworkWindow::optimizeArrowCheckboxStatechanged(int state)
{
    if (!host)
        return;
    QElapsedTimer timer;
    timer.start();
    if (isOn(state)) {
        // When the manual box is checked it has already drawn the user's arrows; drawing them
        // again would put them on the chart twice.
        if (!loadArrowCheckbox->isChecked())
            host->arrowItems().drawFileArrows(m_actionId, QStringLiteral("User"));
        host->arrowStore().optimiseStep();
    } else {
        host->arrowStore().clearStep();
        // The step is empty now, so the box must not claim loaded arrows. Its own slot runs
        // through this and clears the empty step again.
        if (loadArrowCheckbox->isChecked())
            loadArrowCheckbox->setChecked(false);
    }
    host->redraw();
    qCDebug(lcTrace) << "optimizeArrowCheckboxStatechanged:" << timer.elapsed() << "ms";
}

void ArrowsAlignReworkWindow::saveArrowCheckboxStatechanged(int state)
{
    qCDebug(lcTrace) << (state == Qt::Checked ? "qt Checked!" : "qt unChecked!");
    emit saveArrowCheckboxStateChangedSignal(state);
}

void ArrowsAlignReworkWindow::setSaveArrowCheckBoxChecked(bool checked)
{
    if (saveArrowCheckbox)
        saveArrowCheckbox->setChecked(checked);
}

// The chart is redrawn as it stands: the one redraw would give the step's
// arrows their theme and creator colours back at once.
QList<ArrowData*> ArrowsAlignReworkWindow::paintRedundantArrows()
{
    const QList<ArrowData*> redundant =
        host->arrowStore().singleActionArrowList.paintRedundancyArrow();
    host->plot()->replot(QCustomPlot::rpQueuedReplot);
    return redundant;
}

void ArrowsAlignReworkWindow::alarmArrowRedundancy()
{
    if (!host)
        return;
    // Runs after a box is cleared as well, so the marks are brought up to date even when there is
    // nothing left to warn about.
    const QList<ArrowData*> repeated = paintRedundantArrows();
    if (repeated.isEmpty())
        return;
    QList<ArrowRevision::RedundantArrow> entries;
    for (const ArrowData* arrow : repeated)
        entries.append({arrow->getStartCurveName(), arrow->getStartKey(), arrow->getEndKey(),
                        arrow->getEndCurveName()});
    host->prompts().warn(ArrowRevision::redundancyText(entries), QStringLiteral("Warning"));
}

// --- Align and Rewind ---

void ArrowsAlignReworkWindow::align_button_clicked()
{
    // Each alignment starts from the unaligned curves: check the step, rewind the last alignment,
    // gather the depths, stretch, then hide the arrows. The early returns all come before the
    // rewind, so a refused call leaves the curves and alignCount alone.
    if (!host || hasEnded())
        return;
    if (host->arrowStore().singleActionArrowList.isEmpty()) {
        host->prompts().warn(noArrowMessage, QStringLiteral("Warning"));
        return;
    }
    host->arrowStore().prepareStep(m_actionId, srcCurve ? srcCurve->name() : srcCurveName,
                                   desCurve ? desCurve->name() : desCurveName);
    // The question comes up only when such arrows were found. Yes ends here with nothing aligned;
    // any other answer goes on with them.
    if (host->arrowStore().markOneCurveArrows() &&
        host->prompts().askYesNo(QStringLiteral("Some arrows start end arrow are identical"),
                                 QStringLiteral("Do you want to check it again?")) ==
            QMessageBox::Yes)
        return;
    // Undoes the last alignment, so stretches do not pile up; it does nothing while alignCount is
    // 0.
    rewind_button_clicked();
    const QList<QList<double>> anchors = host->arrowItems().mqwAnchorPairs(nullptr);
    // Service arrows of a group's curves share depths: each depth counts once.
    QList<ArrowData*> shared;
    const ArrowList aligning = host->arrowStore().singleActionArrowList.withDistinctDepths(&shared);
    QStringList leftOut;
    for (const ArrowData* arrow : shared)
        leftOut.append(ArrowList::leftOutItem(arrow));
    QList<double> startKeys = aligning.getStartKeyList();
    QList<double> endKeys = aligning.getEndKeyList();
    // Each list is sorted on its own, so the k-th start stands against the k-th end. Arrows 100 to
    // 220 and 200 to 110 give starts 100, 200 and ends 110, 220: the pairs no longer cross.
    std::sort(startKeys.begin(), startKeys.end());
    std::sort(endKeys.begin(), endKeys.end());
    // Anchors join only as two lists of equal length, so starts and ends grow by the same number.
    // Starts 100 and 300 with an anchor at 200 must become 100, 200, 300, which is why both lists
    // are sorted again.
    if (anchors.size() == 2 && anchors.at(0).size() == anchors.at(1).size()) {
        startKeys += anchors.at(0);
        endKeys += anchors.at(1);
        std::sort(startKeys.begin(), startKeys.end());
        std::sort(endKeys.begin(), endKeys.end());
    }
    const QString result = host->alignments()->verticalList_align(
        srcCurve, &startKeys, desCurve, &endKeys, QStringLiteral("group align"));
    // The arrows go out of view and the window counts the alignment as
    // made whatever the stretch answered; the user sees why it did not move.
    QStringList notes;
    if (result != QLatin1String("done"))
        notes.append(QStringLiteral("The curves were not aligned: ") + result);
    if (!leftOut.isEmpty())
        notes.append(ArrowList::leftOutText(leftOut));
    if (!notes.isEmpty())
        host->statusMessage(notes.join(QStringLiteral("; ")), 10000);
    host->arrowItems().setAllVisible(false);
    // Arrows beyond this count are the ones rewind_button_clicked treats as drawn after the
    // alignment.
    arrowCountBeforeAlign = host->arrowStore().singleActionArrowList.count();
    ++alignCount;
}

// Puts the unaligned curves back, moves the starts of arrows drawn since the alignment back with
// them, and shows the arrows again. Without an alignment, or after the end, nothing happens, so
// callers need not test for it.
void ArrowsAlignReworkWindow::rewind_button_clicked()
{
    if (!host || hasEnded() || alignCount == 0)
        return;
    // Pairwise; a member or copy that has gone is passed over.
    QList<QCPGraph*> backups;
    // Both lists are filled only when members and copies are equally many; otherwise an index
    // could pair a curve with another curve's copy, and none is put back.
    QList<QCPGraph*> members;
    if (srcGroupCurves.size() == srcGroupBackup.size())
        for (int i = 0; i < srcGroupCurves.size(); ++i)
            if (srcGroupCurves.at(i) && srcGroupBackup.at(i)) {
                backups.append(srcGroupBackup.at(i));
                members.append(srcGroupCurves.at(i));
            }
    if (!members.isEmpty())
        host->curves().coverGroup(backups, members);
    // The arrows drawn on the aligned curves since the last Align start where
    // the alignment put their curve: their starts go back with it.
    ArrowList drawnSince;
    // With 5 arrows at the alignment and 7 now, n is 2 and the last two are taken out. If arrows
    // were deleted meanwhile, n can be 0 or negative and the loop does not run.
    for (int n = host->arrowStore().singleActionArrowList.count() - arrowCountBeforeAlign; n > 0;
         --n)
        if (ArrowData* arrow = host->arrowStore().takeLastOfStep())
            drawnSince.append(arrow);
    // The new arrows are out of the step by now, so they are not among the arrows they are rewound
    // by. They return to the step right after.
    ArrowGrouping::rewindTuningEffectedList_byRewindList(
        drawnSince, host->arrowStore().singleActionArrowList.withDistinctDepths(),
        QStringLiteral("startPos"));
    host->arrowStore().appendToStep(drawnSince);
    host->arrowItems().setAllVisible(true);
    // Marks the curves as unaligned, so a second rewind does nothing until the next alignment.
    alignCount = 0;
}

// --- Revision of the service results and of the user's arrow-line file ---

void ArrowsAlignReworkWindow::replace88ArrowButtonClicked()
{
    reviseServiceArrows();
}

// Aligns, checks where the arrows start, and writes the differences from the reference into the
// service results. Answers false when the caller must not go on: no host, a window that has ended,
// or an arrow that starts on a curve of another dash id.
bool ArrowsAlignReworkWindow::reviseServiceArrows()
{
    if (!host || hasEnded())
        return false;
    align_button_clicked();
    const QString dashId = srcDashId();
    if (!host->arrowStore().singleActionArrowList.paintArrow_ifStartDashIdDiffers(dashId)) {
        // The curves go back and every arrow comes into view, the offending
        // ones marked, so the user can find them; nothing is lost.
        rewind_button_clicked();
        // Marked a second time, after the rewind has shown the arrows again, so the marks stand
        // when the chart is redrawn.
        host->arrowStore().singleActionArrowList.paintArrow_ifStartDashIdDiffers(dashId);
        host->plot()->replot(QCustomPlot::rpQueuedReplot);
        host->prompts().warn(ArrowRevision::startNameWarning(dashId), QStringLiteral("Warning"));
        return false;
    }
    // The list is copied but its arrows are shared, so the creator and colour that revise gives a
    // moved arrow reach the chart's own arrow.
    const ArrowList current = host->arrowStore().singleActionArrowList;
    QPointer<ReworkHost> main = host;
    ArrowRevision::TotalLists totals;
    totals.removeMatching = [main](const ArrowList& list) {
        return main ? main->arrowStore().removeFromTotal_byArrowList(list) : 0;
    };
    totals.appendCopies = [main](const ArrowList& list) {
        return main ? main->arrowStore().appendToTotal(list) : 0;
    };
    const ArrowRevision::Counts counts = ArrowRevision::revise(current, referenceArrowList, totals);
    // Asked after revise, when moved arrows already carry the service's creator.
    host->arrowStore().reviseTotal_byArrowList(current.getUserRevisedArrowList());
    // The new state becomes the reference, so another click on Revised Done, or the end of the
    // window after it, compares only with what stands now.
    takeReferenceArrowList();
    host->prompts().warn(ArrowRevision::summaryText(counts), QStringLiteral("Warning"));
    return true;
}

// Rewrites the user's arrow-line file after a change in this step: the recorded arrows are
// rewound, joined with copies of this step's arrows, put in order per action, and saved under the
// same name. Nothing is written when the file is missing or its name has another ending.
void ArrowsAlignReworkWindow::oneArrowChange_butterflyEffect_otherArrows()
{
    if (!host)
        return;
    const QString fileName = host->arrowStore().lineDataFileName(QStringLiteral("User"));
    if (host->arrowStore().isLineDataFileMissing(fileName))
        return;
    // Only the user's file itself is rewritten, never a copy whose name
    // merely holds its name (an older text form or a "….json.bak").
    if (!QFileInfo(fileName).fileName().endsWith(QLatin1String(userFileSuffix)))
        return;
    const QString dashId = srcDashId();
    const QJsonArray rewound = host->rewindArrowFile(
        host->arrowStore().lineDataArray(fileName, QStringLiteral("arrowList")), dashId);
    // Every arrow of the run is the run's own: the recorded ones read back,
    // and copies of this step's arrows, so the chart's arrows stay as they are.
    ArrowList chain;
    chain.arrowList = ServiceArrows::filteredArrows(rewound, ServiceArrows::Filters());
    chain.appendArrowList(host->arrowStore().singleActionArrowList.clone(), host->plot(), false);
    const QList<ArrowList> perAction = host->arrowsInHelperOrder(chain, dashId);
    ArrowList result;
    for (const ArrowList& action : perAction)
        result.appendArrowList(action, host->plot(), true);
    const QString written = result.saveArrowData_inJsonFormat(fileName, true);
    // Only after saving, because the lists built from chain may point to the same arrows.
    qDeleteAll(chain.arrowList);
    qCDebug(lcTrace).noquote() << "oneArrowChange_butterflyEffect_otherArrows:" << written;
    if (written != QLatin1String("done"))
        host->prompts().warn(written + QStringLiteral("\n") + fileName, QStringLiteral("Warning"));
}

// --- Ends ---

bool ArrowsAlignReworkWindow::acceptArrows()
{
    if (!host)
        return true;
    // The service results come first, since this step can refuse; the file and the export are
    // touched only once it has answered true.
    if (!reviseServiceArrows())
        return false;
    oneArrowChange_butterflyEffect_otherArrows();
    // The export needs the ticked box and a standing alignment; after a rewind alignCount is 0 and
    // nothing is stored.
    if (saveArrowCheckbox && saveArrowCheckbox->isChecked() && alignCount > 0)
        host->arrowStore().saveSingleActionArrowsForExport();
    return true;
}

// Takes back what the constructor and the user set up on the host: the step's arrows go and the
// window's name is withdrawn. It accepts and saves nothing, so acceptArrows has to run before it.
void ArrowsAlignReworkWindow::releaseArrowMode()
{
    if (!host)
        return;
    host->arrowStore().clearStep();
    host->setWindowInUse(QString());
    // The marker of arrow mode does not stay behind on the chart.
    host->arrowItems().setPointMarkerVisible(false);
}

void ArrowsAlignReworkWindow::finished_and_stop()
{
    if (hasEnded())
        return;
    qCDebug(lcTrace) << "void ArrowsAlignReworkWindow::finished_and_stop() { START";
    // A refusal leaves the window open with its arrows, so the user can correct them and finish
    // again.
    if (!acceptArrows())
        return;
    releaseArrowMode();
    ReworkWindow::finished_and_stop();
    qCDebug(lcTrace) << "void ArrowsAlignReworkWindow::finished_and_stop() { END";
}

void ArrowsAlignReworkWindow::finished_and_continue()
{
    if (hasEnded())
        return;
    if (!acceptArrows())
        return;
    // Before releaseArrowMode and endWindow: the rewind needs the step's arrows and does nothing
    // once the window has ended.
    if (rewindOnContinue)
        rewind_button_clicked();
    // Released before the signal goes out, since a window opened by a directly connected receiver
    // could otherwise lose its own name and arrows.
    releaseArrowMode();
    emit do_the_following();
    endWindow();
}

void ArrowsAlignReworkWindow::closeEvent(QCloseEvent* event)
{
    // The close box accepts nothing and only leaves arrow mode. After a normal end this was done
    // already, and a second release could clear the arrows of a following window.
    if (!hasEnded())
        releaseArrowMode();
    ReworkWindow::closeEvent(event);
}

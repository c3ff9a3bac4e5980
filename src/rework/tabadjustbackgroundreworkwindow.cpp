/*
 * Hosts one background adjustment page per tab and applies their factors, constants and scales to
 * the rework and reference curves. The constructor finds the two curves, takes working copies and
 * calls createUI(), which adds the first page, the trailing new-tab tab and the tabs described by
 * the temp curve's tooltip. Later work starts from tab signals or from the apply slots, which walk
 * the real tabs in index order and feed each one the points left by its predecessor. The working
 * copies are the starting point for stretching and for the apply button, so a repeated step does
 * not pile up on its own result. recordCurrentIndex remembers the tab being left, and the
 * tab-change code depends on it being updated last.
 */
#include "rework/tabadjustbackgroundreworkwindow.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVector>
#include <optional>

#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "files/undoservice.h"
#include "interaction/referencelineset.h"
#include "numerics/curvepoints.h"
#include "platform/debugchannel.h"
#include "platform/prompter.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/adjustbackgroundreworkwindow.h"
#include "rework/backgroundvaluerule.h"
#include "rework/boundaryoverlap.h"
#include "rework/reworkhost.h"
#include "rework/segmenttags.h"

namespace {
const QString elementConcentration = QStringLiteral("adjust Element concentration");
const QString noInput = QStringLiteral("noInput");

// Takes the key of the line's first point as the position of the whole line, since a boundary line
// is vertical. *pos is written only on success; a null line or one without points gives false.
bool linePosition(const QCPGraph* line, double* pos)
{
    if (!line || line->data()->isEmpty())
        return false;
    *pos = line->data()->constBegin()->key;
    return true;
}
} // namespace

const QString TabAdjustBackgroundReworkWindow::overlapTitle =
    QStringLiteral("Oops! Boundaries are overlapped!!");

TabAdjustBackgroundReworkWindow::TabAdjustBackgroundReworkWindow(ReworkHost* reworkHost,
                                                                 QString reworkName,
                                                                 QString referenceName,
                                                                 QString process)
    : ReworkWindow(reworkHost), reworkCurveName(std::move(reworkName)),
      referenceCurveName(std::move(referenceName)), processName(noInput)
{
    processName = std::move(process);
    setWindowTitle(QStringLiteral("Tab Adjust Background Rework Window - ") + reworkCurveName);
    // On either early return tabWidget stays null, which is why the methods below test it, or go
    // through tab() and realTabCount(), before they touch pages.
    if (!host)
        return;
    reworkCurve = host->curves().find(reworkCurveName);
    referenceCurve = host->curves().find(referenceCurveName);
    // Without both curves the window stays empty; only its close box ends it.
    if (!reworkCurve || !referenceCurve)
        return;
    // The copies must exist before createUI(), because tabs and apply steps can use them as soon
    // as the pages are there.
    originalReworkCurve = host->curves().workingCopy(reworkCurve);
    originalReferenceCurve = host->curves().workingCopy(referenceCurve);
    createUI();
}

TabAdjustBackgroundReworkWindow::~TabAdjustBackgroundReworkWindow()
{
    // The window owns these four graphs, so they have to leave the plot with it. The pointers are
    // QPointers, so a graph that was deleted earlier shows up here as null and not as a dangling
    // address.
    for (QCPGraph* copy : {originalReworkCurve.data(), originalReferenceCurve.data(),
                           m_reworkStretch.data(), m_referenceStretch.data()})
        removeReworkGraph(copy);
}

// The last page is the new-tab tab and is no adjustment window, so the upper limit is count() - 1:
// with three pages, 0 and 1 give a window and 2 gives null. Callers use the null result as their
// range check.
AdjustBackGroundReworkWindow* TabAdjustBackgroundReworkWindow::tab(int index) const
{
    if (!tabWidget || index < 0 || index >= tabWidget->count() - 1)
        return nullptr;
    return qobject_cast<AdjustBackGroundReworkWindow*>(tabWidget->widget(index));
}

QDialog* TabAdjustBackgroundReworkWindow::overlapDialog() const
{
    return m_overlapDialog;
}

int TabAdjustBackgroundReworkWindow::realTabCount() const
{
    // An empty tab widget would give -1 without the lower limit of 0.
    return tabWidget ? std::max(0, tabWidget->count() - 1) : 0;
}

AdjustBackGroundReworkWindow* TabAdjustBackgroundReworkWindow::makeTabWindow()
{
    if (processName != noInput)
        return new AdjustBackGroundReworkWindow(host, reworkCurveName, referenceCurveName,
                                                processName);
    return new AdjustBackGroundReworkWindow(host, reworkCurveName, referenceCurveName);
}

void TabAdjustBackgroundReworkWindow::addTabPage(AdjustBackGroundReworkWindow* page)
{
    // The label and the index come from the BackgroundTabs counter and not from the page's
    // position in tabWidget, so the two can differ once a tab has been closed.
    const BackgroundTabs::NewTab made = tabs.take();
    tabWidget->addTab(page, made.label);
    page->setTabIndex(made.index);
}

void TabAdjustBackgroundReworkWindow::createUI()
{
    tabWidget = new QTabWidget;
    tabWidget->setTabsClosable(true);
    AdjustBackGroundReworkWindow* first = makeTabWindow();
    first->setTabMaster(this);
    addTabPage(first);
    mountTab_ThatCreatingNewTab_ToTabController();
    // Connected only after the first page is in place: adding a page to an empty tab widget makes
    // it current and emits currentChanged(0), which would ask the first-tab question while the
    // window is still being built.
    connect(tabWidget, &QTabWidget::currentChanged, this,
            &TabAdjustBackgroundReworkWindow::tabCurrentChanged);
    connect(tabWidget, &QTabWidget::tabCloseRequested, this,
            &TabAdjustBackgroundReworkWindow::tabControllerClosingTab);
    auto* outer = new QVBoxLayout;
    outer->addWidget(tabWidget);
    setLayout(outer);
    // Runs last because it calls createNewTab(), which needs the first page, the new-tab tab and
    // the connections above.
    reBirthTabsBoundariesLinesAndParameters();
}

// Must be called after the last real page has been added, since tab() and realTabCount() take the
// final page to be this one.
void TabAdjustBackgroundReworkWindow::mountTab_ThatCreatingNewTab_ToTabController()
{
    const int index = tabWidget->addTab(new QWidget, QString());
    // The new-tab tab offers no close button.
    auto* noButton = new QWidget;
    noButton->setMaximumSize(5, 5);
    // The style decides whether close buttons sit left or right. The small empty widget has to go
    // on that same side to take the place of the close button; on the other side both would show.
    const auto side = static_cast<QTabBar::ButtonPosition>(tabWidget->style()->styleHint(
        QStyle::SH_TabBar_CloseButtonPosition, nullptr, tabWidget->tabBar()));
    tabWidget->tabBar()->setTabButton(index, side, noButton);
}

// Puts a new page where the new-tab tab was and mounts a fresh new-tab tab behind it. With three
// pages (two real), page 1 is selected, page 2 is removed, the new page becomes 2, the new-tab tab
// becomes 3 and page 2 is selected. Both selections run tabCurrentChanged() inside this call.
void TabAdjustBackgroundReworkWindow::createNewTab()
{
    // Keeps tabCurrentChanged() from asking the first-tab question: with only one real tab the
    // selection below passes through index 0 although the user did not choose it.
    isCreatingNewTab = true;
    const int pages = tabWidget->count();
    AdjustBackGroundReworkWindow* page = makeTabWindow();
    // Moves off the new-tab tab before it is removed, so that the tab widget does not pick a
    // neighbour by itself. If the first tab was the one being left, this is also where its changes
    // go out to the other tabs.
    tabWidget->setCurrentIndex(pages - 2);
    QWidget* newTabTab = tabWidget->widget(pages - 1);
    tabWidget->removeTab(pages - 1);
    // removeTab() only takes the page out and does not delete it. Deletion is deferred because
    // this code can be running inside a signal that the tab widget is still emitting.
    newTabTab->deleteLater();
    addTabPage(page);
    mountTab_ThatCreatingNewTab_ToTabController();
    tabWidget->setCurrentIndex(tabWidget->count() - 2);

    if (AdjustBackGroundReworkWindow* first = tab(0))
        page->setOriginalReworkCurve(first->getOriginalReworkCurve());
    page->setTabMaster(this);
    // A new tab starts with the first tab's factor and constant as they stand now. When tabs are
    // being rebuilt, the stored values replace these afterwards.
    page->setInitialFactorInputText(getTab0Factor());
    page->setInitialConstantInputText(getTab0Constant());
    // In this process the new page takes over the state of the first tab's magnify check box. The
    // two groups of controls exclude each other: done enables factor and constant and disables
    // magnify, not done does the reverse.
    if (processName == elementConcentration && tab(0)) {
        const bool done = tab(0)->isMagnifyDoneChecked();
        page->setMagnifyDoneChecked(done);
        page->set_FC_Controllers_enable(done);
        page->set_Magnify_Controller_enable(!done);
    }
    // Opening the tab showed only the two curves.
    if (QCPGraph* temp = host->curves().find(BackgroundValueRule::tempCurveName(reworkCurveName)))
        host->setShown(temp, true);
    isCreatingNewTab = false;
}

// --- Tab changes ---

void TabAdjustBackgroundReworkWindow::tabCurrentChanged(int index)
{
    if (!tabWidget || index < 0 || !host)
        return;
    if (index == 0 && !isCreatingNewTab) {
        AdjustBackGroundReworkWindow* left = tab(recordCurrentIndex);
        if (left && tab(0))
            tab(0)->setShiftControllerOriginalReworkCurve(left->getReworkCurve());
        const int answer = host->prompts().message(
            QMessageBox::Question, QStringLiteral("Question"),
            QStringLiteral("The factor and constant will be apply to the whole curve"),
            QStringLiteral("Do you want to enter the first tab?"),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel);
        // Going back emits currentChanged again, and that nested call ends with recordCurrentIndex
        // at the tab the user stayed on. This call must return here, or it would record index 0 as
        // current.
        if (answer != QMessageBox::Yes) {
            tabWidget->setCurrentIndex(recordCurrentIndex);
            showCurrentTabBoundariesHideOthers();
            return;
        }
    }
    // The new-tab tab is never stayed on: selecting it creates a page, which then takes over this
    // very index.
    if (index == tabWidget->count() - 1)
        createNewTab();
    AdjustBackGroundReworkWindow* current = tab(tabWidget->currentIndex());
    AdjustBackGroundReworkWindow* before = tab(recordCurrentIndex);
    // The page entered continues from the rework curve of the page just left.
    if (current && before)
        current->setShiftControllerOriginalReworkCurve(before->getReworkCurve());
    // Each delta is read and carried to the other tabs before the matching record call on the
    // first tab; keep the two steps in this order.
    if (recordCurrentIndex == 0 && tab(0)) {
        // The first tab is left: its changes reach the other tabs.
        AdjustBackGroundReworkWindow* first = tab(0);
        renewAllTabsFactor_causedBy_firstTabFactorChanged(first->getDeltaFactor());
        first->record_old_input_factor();
        renewAllTabsConstant_causedBy_firstTabConstantChanged(first->getDeltaConstant());
        first->record_old_input_constant();
    }
    showCurrentTabBoundariesHideOthers();
    // Also right after createNewTab(): if index was 2 for the new-tab tab, the new page now sits
    // at 2 and the new-tab tab has moved on to 3.
    recordCurrentIndex = index;
}

// Closing takes two clicks for a tab in the background: the first only brings it to the front, so
// the user sees what is about to be closed.
void TabAdjustBackgroundReworkWindow::tabControllerClosingTab(int index)
{
    if (!tabWidget)
        return;
    if (index != tabWidget->currentIndex()) {
        tabWidget->setCurrentIndex(index);
        return;
    }
    // Leaves the tab before removing it. For index 0 this asks for -1, which the tab widget
    // ignores, so the first tab cannot be closed. For index 1 it enters the first tab and so asks
    // the question; Cancel returns to tab 1. In both cases the current index is unchanged and the
    // check below keeps the tab.
    tabWidget->setCurrentIndex(index - 1);
    if (tabWidget->currentIndex() == index) {
        qCDebug(lcTrace) << "TabAdjustBackgroundReworkWindow: tab" << index << "stays";
        return;
    }
    AdjustBackGroundReworkWindow* closing = tab(index);
    if (!closing)
        return;
    // The page undoes its changes and drops its lines while it is still a tab, and only then is it
    // removed. Deletion is deferred because the tab bar's close signal is still being handled.
    closing->rewindToOriginalStatus();
    closing->vanishAllBoundries();
    tabWidget->removeTab(index);
    closing->deleteLater();
}

// --- Keeping the tabs in step with the first one ---

int TabAdjustBackgroundReworkWindow::getCurrentTabIndex()
{
    return tabWidget ? tabWidget->currentIndex() : -1;
}

int TabAdjustBackgroundReworkWindow::getTabIndex(QWidget* widget)
{
    return tabWidget ? tabWidget->indexOf(widget) : -1;
}

// Falls back to 1.0, the factor that changes nothing, when there is no first tab;
// getTab0Constant() does the same with 0.0.
double TabAdjustBackgroundReworkWindow::getTab0Factor()
{
    return tab(0) ? tab(0)->getFactor() : 1.0;
}

double TabAdjustBackgroundReworkWindow::getTab0Constant()
{
    return tab(0) ? tab(0)->getConstant() : 0.0;
}

// Passes a change of the first tab's factor on to the later tabs. Fewer than three pages means one
// real tab plus the new-tab tab, so there is nothing to pass on.
void TabAdjustBackgroundReworkWindow::renewAllTabsFactor_causedBy_firstTabFactorChanged(
    double delta_factor)
{
    if (!tabWidget || tabWidget->count() < 3)
        return;
    QVector<double> factors, constants;
    for (int i = 0; i < realTabCount(); ++i)
        factors.append(tab(i)->getFactor());
    const QVector<double> before = factors;
    // The constants list is left empty and its delta is 0.0, so this call deals with factors only.
    // The constant version below mirrors it with a factor delta of 1.0.
    BackgroundTabs::carryFirstTabChange(factors, constants, delta_factor, 0.0);
    // Starts at 1 because the first tab is the source of the change. Only inputs whose value
    // really differs are rewritten, so an untouched tab keeps its text as typed.
    for (int i = 1; i < realTabCount(); ++i)
        if (factors.at(i) != before.at(i))
            tab(i)->setFactorInputText(factors.at(i));
}

void TabAdjustBackgroundReworkWindow::renewAllTabsConstant_causedBy_firstTabConstantChanged(
    double delta_constant)
{
    if (!tabWidget || tabWidget->count() < 3)
        return;
    QVector<double> factors, constants;
    for (int i = 0; i < realTabCount(); ++i)
        constants.append(tab(i)->getConstant());
    const QVector<double> before = constants;
    BackgroundTabs::carryFirstTabChange(factors, constants, 1.0, delta_constant);
    for (int i = 1; i < realTabCount(); ++i)
        if (constants.at(i) != before.at(i))
            tab(i)->setConstantInputText(constants.at(i));
}

void TabAdjustBackgroundReworkWindow::renewAllTabsFCBoundaries()
{
    // Cleared before the page check, so that too few pages leave an empty text and not an outdated
    // one. The parts are joined in tab order.
    allTabsFCBoundaries.clear();
    if (!tabWidget || tabWidget->count() < 2)
        return;
    for (int i = 0; i < realTabCount(); ++i)
        allTabsFCBoundaries += tab(i)->get_FCBoundaries();
}

QString TabAdjustBackgroundReworkWindow::getAllTabsFCBoundaries()
{
    return allTabsFCBoundaries;
}

void TabAdjustBackgroundReworkWindow::broadcastChangedReworkCurve(QCPGraph* changedReworkCurve)
{
    // A null curve is stored too, but the tabs are not told;
    // applyEachTabConstantToCorrespondingBoundaries() then looks the curve up by name again. The
    // current tab is left out of the broadcast.
    reworkCurve = changedReworkCurve;
    if (!changedReworkCurve)
        return;
    for (int i = 0; i < realTabCount(); ++i)
        if (i != getCurrentTabIndex())
            tab(i)->setReworkCurve(changedReworkCurve);
}

void TabAdjustBackgroundReworkWindow::setOriginalCurve(QCPGraph* graph)
{
    if (!graph || !host)
        return;
    // One copy, refreshed: this runs at every step of a shift panel.
    if (originalReworkCurve)
        host->curves().cover(graph, originalReworkCurve);
    else
        originalReworkCurve = host->curves().workingCopy(graph);
}

// --- The tabs applied in order ---

void TabAdjustBackgroundReworkWindow::tabApplyButtonClicked()
{
    if (!host || !referenceCurve || !originalReferenceCurve)
        return;
    // Undo recording stays paused until the function returns, so the scope has to cover the
    // writing of the points as well as the calculation.
    const UndoService::PauseScope pause(host->undo());
    // From the opening copy, each tab on the result of the ones before it.
    const NumericPoints opening = curvePoints(originalReferenceCurve);
    NumericPoints points = opening;
    bool refused = false;
    for (int i = 0; i < realTabCount(); ++i) {
        AdjustBackGroundReworkWindow* page = tab(i);
        const double f = page->getFactor();
        // The first tab's constant is used as entered, later tabs use the value prepared for
        // calculation, because the points already carry the result of the tabs before them.
        const double c = i == 0 ? page->getConstant() : page->getConstant_forCalculation();
        const QList<double> lefts = page->getAllBoundariesLeftPos();
        const QList<double> rights = page->getAllBoundariesRightPos();
        page->record_fcBoundaries(referenceCurve, false);
        const BackgroundValueRule::Status status =
            BackgroundValueRule::apply(points, f, c, lefts, rights);
        // Collected over all tabs and not acted on at once, so the remaining tabs are still
        // processed and the user gets one warning at most.
        refused = refused || status == BackgroundValueRule::Status::FactorNotUsable ||
                  status == BackgroundValueRule::Status::ConstantNotFinite;
    }
    if (!installTransformedPoints(referenceCurve, opening, points))
        refused = true;
    if (refused)
        host->prompts().warn(AdjustBackGroundReworkWindow::unusableFactorMessage,
                             QStringLiteral("Warning"));
    host->redraw();
    if (tab(0))
        tab(0)->alarm_test();
}

void TabAdjustBackgroundReworkWindow::applyEachTabConstantToCorrespondingBoundaries()
{
    if (!tabWidget || tabWidget->count() < 2 || !host)
        return;
    if (!reworkCurve)
        reworkCurve = host->curves().find(reworkCurveName);
    AdjustBackGroundReworkWindow* first = tab(0);
    if (!reworkCurve || !first)
        return;
    const UndoService::PauseScope pause(host->undo());
    // Each tab starts from the previous tab's result, the first from the
    // rework curve; the temp curve is written once.
    NumericPoints points = curvePoints(reworkCurve);
    for (int i = 0; i < realTabCount(); ++i) {
        AdjustBackGroundReworkWindow* page = tab(i);
        const double c = i == 0 ? first->getConstant() : page->getConstant_forCalculation();
        // Only constants matter for the temp curve, so the factor is fixed at 1. The status is not
        // needed here, unlike in tabApplyButtonClicked().
        BackgroundValueRule::apply(points, 1, BackgroundValueRule::tempCurveConstant(c),
                                   page->getAllBoundariesLeftPos(),
                                   page->getAllBoundariesRightPos());
        page->record_fcBoundaries(reworkCurve, false);
    }
    QCPGraph* temp = first->tempCurve();
    if (!temp)
        return;
    setGraphPoints(temp, points);
    // The temp curve takes the place of the rework curve on the plot; the rework curve's own
    // points are left as they were.
    host->setShown(reworkCurve, false);
    host->setShown(temp, true);
    // This tooltip is the store that reBirthTabsBoundariesLinesAndParameters() reads, so its text
    // must stay in the form SegmentTags can rebuild.
    host->plot()->setToolTipOf(temp, allTabsFCBoundaries);
}

// Stretches both curves by every tab's scale in three passes: collect the inputs, stretch the two
// working copies, then move the boundaries. The live curves are overwritten only at the end, so
// they never show a state in which just some of the tabs have been applied.
void TabAdjustBackgroundReworkWindow::applyEachTabMagnifyToCorrespondingBoundaries()
{
    if (!host || !originalReworkCurve || !originalReferenceCurve || !reworkCurve || !referenceCurve)
        return;
    const UndoService::PauseScope pause(host->undo());
    // Fresh copies of the opening curves, in the same two working copies
    // at every step.
    if (m_reworkStretch)
        host->curves().cover(originalReworkCurve, m_reworkStretch);
    else
        m_reworkStretch = host->curves().workingCopy(originalReworkCurve);
    if (m_referenceStretch)
        host->curves().cover(originalReferenceCurve, m_referenceStretch);
    else
        m_referenceStretch = host->curves().workingCopy(originalReferenceCurve);

    struct TabStretch
    {
        double scale;
        QList<int> reworkLefts, reworkRights, referenceLefts, referenceRights;
    };
    QVector<TabStretch> stretches;
    // All scales and indexes are read before the first stretch, so no tab's values are fetched
    // after an earlier tab has altered the working copies.
    for (int i = 0; i < realTabCount(); ++i) {
        AdjustBackGroundReworkWindow* page = tab(i);
        stretches.append({page->getDeltaScale(),
                          page->getAllBoundariesLeftIndex(QStringLiteral("reworkCurve")),
                          page->getAllBoundariesRightIndex(QStringLiteral("reworkCurve")),
                          page->getAllBoundariesLeftIndex(QStringLiteral("referenceCurve")),
                          page->getAllBoundariesRightIndex(QStringLiteral("referenceCurve"))});
    }
    for (int i = 0; i < stretches.size(); ++i) {
        // A reference, because the calls take the addresses of the index lists. Whatever a stretch
        // writes into them is kept and handed to the boundary pass below.
        TabStretch& s = stretches[i];
        tab(i)->generateGraphApplyingMagnify(s.scale, &s.reworkLefts, &s.reworkRights,
                                             m_reworkStretch);
        tab(i)->generateGraphApplyingMagnify(s.scale, &s.referenceLefts, &s.referenceRights,
                                             m_referenceStretch);
    }
    // A separate loop, since the boundaries can be placed only when every tab has been applied and
    // the copies have their final shape.
    for (int i = 0; i < stretches.size(); ++i) {
        TabStretch& s = stretches[i];
        tab(i)->reallocateBoundariesAfterMagnify_byBoundaryChecking(
            &s.reworkLefts, &s.reworkRights, m_reworkStretch, &s.referenceLefts, &s.referenceRights,
            m_referenceStretch);
    }
    host->curves().cover(m_reworkStretch, reworkCurve);
    host->curves().cover(m_referenceStretch, referenceCurve);
    host->redraw();
}

// Brings every tab's magnify check box and controls in line with the current tab. The flag stops a
// second entry while the boxes are being set, in case a changed box leads back to this slot.
void TabAdjustBackgroundReworkWindow::renew_eachTabsInterfaces()
{
    if (m_renewingInterfaces || !tab(getCurrentTabIndex()))
        return;
    m_renewingInterfaces = true;
    const bool done = tab(getCurrentTabIndex())->isMagnifyDoneChecked();
    for (int i = 0; i < realTabCount(); ++i) {
        tab(i)->setMagnifyDoneChecked(done);
        tab(i)->set_FC_Controllers_enable(done);
        tab(i)->set_Magnify_Controller_enable(!done);
    }
    // The stretched reference is the base the apply button starts from.
    if (host)
        host->curves().cover(referenceCurve, originalReferenceCurve);
    m_renewingInterfaces = false;
}

// --- Boundaries of the tabs ---

void TabAdjustBackgroundReworkWindow::highLightCurrentTabBoundaries()
{
    if (!tabWidget || tabWidget->count() < 2 || !host)
        return;
    for (int i = 0; i < realTabCount(); ++i)
        setTabBoundariesColor(i, i == getCurrentTabIndex()
                                     ? host->lines().unRemovableReferenceLineHighLightColor
                                     : host->lines().unRemovableReferenceLineColor);
}

void TabAdjustBackgroundReworkWindow::showCurrentTabBoundariesHideOthers()
{
    if (!tabWidget || tabWidget->count() < 2)
        return;
    for (int i = 0; i < realTabCount(); ++i)
        setTabBoundariesVisible(i, i == getCurrentTabIndex());
}

void TabAdjustBackgroundReworkWindow::setTabBoundariesColor(int index, QColor color)
{
    if (AdjustBackGroundReworkWindow* page = tab(index))
        page->setBoundariesColor(color);
}

void TabAdjustBackgroundReworkWindow::setTabBoundariesVisible(int index, bool visible)
{
    if (AdjustBackGroundReworkWindow* page = tab(index))
        page->setBoundariesVisible(visible);
}

void TabAdjustBackgroundReworkWindow::vanishAllTabsBoundaries()
{
    if (!tabWidget || tabWidget->count() < 2)
        return;
    for (int i = 0; i < realTabCount(); ++i)
        tab(i)->vanishAllBoundries();
}

void TabAdjustBackgroundReworkWindow::reBirthTabsBoundariesLinesAndParameters()
{
    if (!host)
        return;
    const QString tempName = BackgroundValueRule::tempCurveName(reworkCurveName);
    QCPGraph* temp = host->curves().find(tempName);
    if (!temp)
        return;
    // leftOut receives the text about whatever bounded() left out of the restore; it is shown at
    // the very end, after the tabs that could be restored are drawn.
    QString leftOut;
    const QVector<SegmentTags::TabRestore> restores =
        SegmentTags::bounded(SegmentTags::rebuild(host->plot()->toolTipOf(temp)), &leftOut);
    for (int i = 0; i < restores.size(); ++i) {
        // A page that refused its curves (it shows only its close-me note)
        // has no boxes or lines to restore, and every further page would
        // refuse them too.
        if (i > 0)
            createNewTab();
        if (!tab(i) || tab(i)->isCloseMeNote())
            break;
        AdjustBackGroundReworkWindow* page = tab(i);
        if (restores.at(i).keepDefaults)
            continue;
        const SegmentTag& tag = restores.at(i).tag;
        page->setInitialFactorInputText(tag.factor);
        page->setInitialConstantInputText(tag.constant);
        page->setInitialScaleInputText(tag.scale);
        // The two stored lists may differ in length. With three lefts and two rights, three
        // boundary pairs are added and ticked, but only the first two are moved to stored
        // positions.
        const int intervals = std::min(tag.lefts.size(), tag.rights.size());
        for (int n = 0; n < tag.lefts.size(); ++n)
            page->add_appended_boundaries();
        const QList<QCheckBox*> boxes = page->getAllBoundaries_CheckBoxList();
        for (int n = 0; n < tag.lefts.size() && n < boxes.size(); ++n)
            if (boxes.at(n))
                boxes.at(n)->setChecked(true);
        // Read only after the pairs have been added and ticked; lists fetched earlier could lack
        // the new lines.
        const QList<QCPGraph*> lefts = page->getAllBoundariesLeft_List();
        const QList<QCPGraph*> rights = page->getAllBoundariesRight_List();
        for (int n = 0; n < intervals && n < lefts.size(); ++n) {
            // The tag stores point indexes, not positions, and they count points of the temp
            // curve. Each is turned into a position on that curve before the line is moved.
            host->lines().shiftVerticalTo(
                lefts.at(n),
                SegmentTags::restoredLeftPosition(
                    host->alignments()->get_pointPos_by_index(tempName, tag.lefts.at(n))));
            host->lines().shiftVerticalTo(
                rights.at(n),
                SegmentTags::restoredRightPosition(
                    host->alignments()->get_pointPos_by_index(tempName, tag.rights.at(n))));
        }
    }
    host->redraw();
    if (!leftOut.isEmpty())
        host->prompts().warn(leftOut, QStringLiteral("Warning"));
}

// --- Overlaps ---

bool TabAdjustBackgroundReworkWindow::isTabsBoundariesOverlapped()
{
    overlappedLeftBoundaries.clear();
    overlappedRightBoundaries.clear();
    QVector<QList<QCPGraph*>> lefts, rights;
    QVector<QVector<std::optional<BoundaryOverlap::Interval>>> intervals;
    for (int i = 0; i < realTabCount(); ++i) {
        lefts.append(tab(i)->getAllBoundariesLeft_List());
        rights.append(tab(i)->getAllBoundariesRight_List());
        QVector<std::optional<BoundaryOverlap::Interval>> tabIntervals;
        for (int j = 0; j < lefts.last().size() && j < rights.last().size(); ++j) {
            BoundaryOverlap::Interval interval;
            if (linePosition(lefts.last().at(j), &interval.left) &&
                linePosition(rights.last().at(j), &interval.right))
                tabIntervals.append(interval);
            else
                tabIntervals.append(std::nullopt);
        }
        intervals.append(tabIntervals);
    }
    for (const BoundaryOverlap::Overlap& o : BoundaryOverlap::find(intervals)) {
        overlappedLeftBoundaries << lefts.at(o.tabA).at(o.intervalA)
                                 << lefts.at(o.tabB).at(o.intervalB);
        overlappedRightBoundaries << rights.at(o.tabA).at(o.intervalA)
                                  << rights.at(o.tabB).at(o.intervalB);
    }
    return !overlappedLeftBoundaries.isEmpty();
}

void TabAdjustBackgroundReworkWindow::showOverlappedBoundaries()
{
    // The lines of tabs in the background are normally hidden by
    // showCurrentTabBoundariesHideOthers(); they are shown here so that the user can drag either
    // side of an overlap. A line deleted since the check reads as null and is skipped.
    for (QCPGraph* line : overlappedLeftBoundaries + overlappedRightBoundaries)
        if (line)
            line->setVisible(true);
    if (host)
        host->redraw();
}

void TabAdjustBackgroundReworkWindow::setIsOverlappedDialogShownedToFalse()
{
    isOverlappedDialogShowned = false;
}

void TabAdjustBackgroundReworkWindow::showOverlapDialog()
{
    auto* dialog = new QDialog(this);
    // The dialog deletes itself on closing. m_overlapDialog is a QPointer and turns null by then,
    // so overlapDialog() never returns a deleted dialog.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(overlapTitle);
    auto* layout = new QVBoxLayout(dialog);
    auto* first = new QLabel(QStringLiteral("Some of the Boundaries are overlapped!!"));
    first->setFont(QFont(QStringLiteral("Times"), 10, 75));
    auto* second = new QLabel(
        QStringLiteral("Please drag the boundaries to proper position, then press \"OK\" "));
    second->setFont(QFont(QStringLiteral("Times"), 10, 50));
    auto* ok = new QPushButton(QStringLiteral("OK"));
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(ok);
    connect(ok, &QPushButton::clicked, dialog, &QDialog::close);
    // Pressing OK clears the flag, so a later activation that still finds an overlap can open the
    // dialog again.
    connect(ok, &QPushButton::clicked, this,
            &TabAdjustBackgroundReworkWindow::setIsOverlappedDialogShownedToFalse);
    m_overlapDialog = dialog;
    dialog->show();
}

void TabAdjustBackgroundReworkWindow::changeEvent(QEvent* event)
{
    // The order of the tests matters. hasEnded() comes before the overlap check, so lines already
    // removed are not read, and the overlap check comes before the dialog flag, so the lists are
    // renewed at every activation even when no new dialog is opened.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !hasEnded() &&
        isTabsBoundariesOverlapped() && !isOverlappedDialogShowned) {
        showOverlappedBoundaries();
        showOverlapDialog();
        isOverlappedDialogShowned = true;
    }
    ReworkWindow::changeEvent(event);
}

// --- Ends ---

void TabAdjustBackgroundReworkWindow::finished_and_continue()
{
    if (hasEnded())
        return;
    // The lines are removed while the window has not yet ended; the check above makes a second
    // call do nothing.
    vanishAllTabsBoundaries();
    continueAndEnd();
}

void TabAdjustBackgroundReworkWindow::finished_and_stop()
{
    if (hasEnded())
        return;
    vanishAllTabsBoundaries();
    ReworkWindow::finished_and_stop();
}

void TabAdjustBackgroundReworkWindow::closeEvent(QCloseEvent* event)
{
    // Covers a window closed without one of the finish slots, which remove the lines themselves.
    if (!hasEnded())
        vanishAllTabsBoundaries();
    ReworkWindow::closeEvent(event);
}

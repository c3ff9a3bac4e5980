// The start/end curve window of an arrow: opened by a double click on an
// arrow of the step, refusing names that are not legend curves, colouring a
// confirmed arrow, remembering the last names, and the MQW marking.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QErrorMessage>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "arrows/chartarrowitem.h"
#include "arrows/startendcurvesettingwindow.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/mouseevents.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
// Scans the top-level widgets and returns the visible setting window, or null if there is none. A
// window that is closed but still waits for its deferred deletion is hidden and so does not count.
// With several visible windows the last one found wins.
StartEndCurveSettingWindow* openWindow()
{
    StartEndCurveSettingWindow* found = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<StartEndCurveSettingWindow*>(widget))
            if (window->isVisible())
                found = window;
    return found;
}

QCPItemCurve* curveItemOf(const ArrowData* arrow)
{
    // The cast is unchecked, so the arrow's item has to be a `ChartArrowItem`. An arrow without an
    // item gives null.
    auto* item = static_cast<ChartArrowItem*>(arrow->getArrowItem());
    return item ? item->curveItem() : nullptr;
}

// Clicks the button and then delivers pending deferred deletions, which would otherwise wait for
// an event loop that does not run here. After an accepted confirmation the passed pointer may
// dangle, so callers ask `openWindow` again or hold a `QPointer`.
void confirm(StartEndCurveSettingWindow* window)
{
    window->findChild<QPushButton*>("confirmedButton")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestStartEndCurveSettingWindow : public WorkbenchTest
{
    Q_OBJECT
public:
    TestStartEndCurveSettingWindow() : WorkbenchTest(cEngineer) {}

private slots:
    void doubleClickOnAnArrowOpensTheWindow();
    void nameWithALeadingBlankIsRefused();
    void confirmColoursTheArrowAndRemembersTheNames();
    void emptyStartPasses();
    void userArrowsGoByCreator();
    void mqwMarking();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    // Also leaves no window of an earlier test and no remembered names.
    ArrowData* arrowBetweenCurves()
    {
        // Deleting a window deletes its completer pop-ups, top-level too.
        QList<QPointer<StartEndCurveSettingWindow>> windows;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<StartEndCurveSettingWindow*>(widget))
                windows << window;
        // Deleting one window can take other collected widgets with it. Their `QPointer` then
        // turns null, and deleting null does nothing.
        for (const QPointer<StartEndCurveSettingWindow>& window : windows)
            delete window.data();
        // Names left by an earlier test would show up in the window of an arrow without names, so
        // both are cleared before anything is opened.
        wb()->arrows()->lastStartCurveName = QString();
        wb()->arrows()->lastEndCurveName = QString();
        // Two flat curves at the values 20 and 80. The arrow made below runs from (30, 20) on the
        // first to (60, 80) on the second, which fits the names it is given.
        addCurve(wb(), "Si-1", {0, 100}, {20, 20});
        addCurve(wb(), "Si-2", {0, 100}, {80, 80});
        ArrowData* arrow = wb()->createArrowItem(30, 20, 60, 80, false);
        arrow->setStartCurveName("Si-1");
        arrow->setEndCurveName("Si-2");
        arrow->setArrowCreator("User");
        return arrow;
    }
};

void TestStartEndCurveSettingWindow::doubleClickOnAnArrowOpensTheWindow()
{
    ArrowData* arrow = arrowBetweenCurves();
    arrow->setArrowMemo("memo 1");
    TessalinePlot* plot = wb()->ui->customPlot;
    // The click point is worked out for a linear axis. On a logarithmic one the halfway pixel
    // between 20 and 80 would lie at sqrt(20 * 80) = 40 and not at 50. The fixed ranges keep the
    // whole arrow in view.
    plot->yAxis->setScaleType(QCPAxis::stLinear);
    plot->xAxis->setRange(0, 100);
    plot->yAxis->setRange(0, 100);
    // Showing and replotting come before the coordinates are turned into pixels, because the
    // conversion depends on the laid-out size of the axis rect.
    wb()->show();
    plot->replot();
    // The midpoint of the arrow: (30 + 60) / 2 = 45 and (20 + 80) / 2 = 50.
    const QPoint middle(qRound(plot->xAxis->coordToPixel(45)), qRound(plot->yAxis->coordToPixel(50)));
    doubleClickAt(plot, middle);
    StartEndCurveSettingWindow* window = openWindow();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Start Curve / End Curve Setting Window"));
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->startCurveBox()->currentText(), QStringLiteral("Si-1"));
    QCOMPARE(window->endCurveBox()->currentText(), QStringLiteral("Si-2"));
    // An empty entry at index 0 followed by the two legend curves.
    QCOMPARE(window->startCurveBox()->count(), 3);
    QCOMPARE(window->startCurveBox()->itemText(0), QString());
    QVERIFY(!window->mqwCheckBox()->isVisible());
    // Hidden labels are skipped, so the texts checked below are ones the user can see.
    QStringList labels;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible())
            labels << label->text();
    QVERIFY(labels.contains("ArrowCreator: User"));
    QVERIFY(labels.contains("ArrowMemo: memo 1"));
    // A double click beside every arrow opens nothing more.
    window->close();
    // With `WA_DeleteOnClose` the close only schedules the deletion. It is carried out here so
    // that the next double click starts without the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    doubleClickAt(plot, QPoint(qRound(plot->xAxis->coordToPixel(90)), qRound(plot->yAxis->coordToPixel(10))));
    QVERIFY(!openWindow());
    wb()->setCloseWindowWarningEnabled(false);
}

void TestStartEndCurveSettingWindow::nameWithALeadingBlankIsRefused()
{
    ArrowData* arrow = arrowBetweenCurves();
    wb()->showStartEndCurveSettingWindow(arrow);
    StartEndCurveSettingWindow* window = openWindow();
    QVERIFY(window);
    // The blank is not trimmed away before the name is looked up, so " Si-1" fails although "Si-1"
    // is in the legend. A refusal leaves the window open and the arrow as it was.
    window->startCurveBox()->setEditText(" Si-1");
    confirm(window);
    const ScriptedPrompter::Call message = m_wb->prompter->lastMessage();
    QCOMPARE(message.text, QStringLiteral("Please type a curveName that exists in vorlix legend, thank you"));
    QCOMPARE(message.title, QStringLiteral("Warning"));
    QCOMPARE(openWindow(), window);
    QCOMPARE(arrow->getStartCurveName(), QStringLiteral("Si-1"));
    QVERIFY(!arrow->isUserRevisedArrow());
    // A name typed in another case is no legend name either.
    window->startCurveBox()->setEditText("Si-1");
    window->endCurveBox()->setEditText("si-2");
    confirm(window);
    QCOMPARE(m_wb->prompter->messageCount(), 2);
    QCOMPARE(openWindow(), window);
}

void TestStartEndCurveSettingWindow::confirmColoursTheArrowAndRemembersTheNames()
{
    ArrowData* arrow = arrowBetweenCurves();
    // Selected beforehand, so that the later check shows the confirmation clearing the selection.
    arrow->setSelected(true);
    wb()->showStartEndCurveSettingWindow(arrow);
    StartEndCurveSettingWindow* window = openWindow();
    // The names are swapped against those the arrow came with, so the checks below can tell
    // confirmed names from the initial ones.
    window->startCurveBox()->setEditText("Si-2");
    window->endCurveBox()->setEditText("Si-1");
    // The raw pointer cannot be used once the window is gone. The guard turning null proves the
    // deletion.
    QPointer<StartEndCurveSettingWindow> guard = window;
    confirm(window);
    QVERIFY(guard.isNull());
    QCOMPARE(m_wb->prompter->messageCount(), 0);
    QCOMPARE(arrow->getStartCurveName(), QStringLiteral("Si-2"));
    QCOMPARE(arrow->getEndCurveName(), QStringLiteral("Si-1"));
    QVERIFY(arrow->isUserRevisedArrow());
    QVERIFY(!arrow->isSelected());
    QCOMPARE(curveItemOf(arrow)->pen().color(), QColor(0, 170, 0));
    QCOMPARE(curveItemOf(arrow)->pen().width(), 2);
    // The theme pass leaves a revised arrow green.
    wb()->replot();
    QCOMPARE(curveItemOf(arrow)->pen().color(), QColor(0, 170, 0));
    QCOMPARE(wb()->arrows()->lastStartCurveName, QStringLiteral("Si-2"));

    // A new arrow without names opens with the names confirmed last.
    ArrowData* fresh = wb()->createArrowItem(40, 20, 70, 80, false);
    wb()->showStartEndCurveSettingWindow(fresh);
    QCOMPARE(openWindow()->startCurveBox()->currentText(), QStringLiteral("Si-2"));
    QCOMPARE(openWindow()->endCurveBox()->currentText(), QStringLiteral("Si-1"));
}

void TestStartEndCurveSettingWindow::emptyStartPasses()
{
    ArrowData* arrow = arrowBetweenCurves();
    wb()->showStartEndCurveSettingWindow(arrow);
    // An empty start is accepted without a legend lookup and stored as empty, while the end name
    // stays "Si-2".
    openWindow()->startCurveBox()->setEditText(QString());
    confirm(openWindow());
    QVERIFY(!openWindow());
    QCOMPARE(arrow->getStartCurveName(), QString());
    QCOMPARE(arrow->getEndCurveName(), QStringLiteral("Si-2"));
}

void TestStartEndCurveSettingWindow::userArrowsGoByCreator()
{
    ArrowData* arrow = arrowBetweenCurves();
    ArrowData* service = wb()->createArrowItem(10, 20, 20, 80, false);
    service->setArrowCreator("Qor");
    wb()->showStartEndCurveSettingWindow(arrow);
    // Confirming first makes this a user-revised arrow, which must not keep it from being deleted
    // by its creator.
    confirm(openWindow());
    // Held in a `QPointer` because the deletion below should destroy the chart item as well.
    // `arrow` itself is not touched after that.
    QPointer<QCPItemCurve> item = curveItemOf(arrow);
    wb()->deleteAllArrowItemsByCreator("User");
    QVERIFY(item.isNull());
    QCOMPARE(wb()->arrows()->singleActionArrowList.arrowList, QList<ArrowData*>{service});
}

void TestStartEndCurveSettingWindow::mqwMarking()
{
    ArrowData* arrow = arrowBetweenCurves();
    // A marker value that differs from both curve names, so the later check shows that ticking the
    // box replaced it.
    wb()->arrows()->lastStartCurveName = "kept";
    wb()->showStartEndCurveSettingWindow(arrow);
    StartEndCurveSettingWindow* window = openWindow();
    window->startCurveBox()->setEditText("Si-1");
    // Ticking acts at once, before any confirmation. The arrow gets serial number 1, the start
    // name is copied over the end name "Si-2", the head becomes a disc and the start name is
    // remembered.
    window->mqwCheckBox()->setChecked(true);
    QCOMPARE(arrow->getMqwSerialNum(), 1);
    QCOMPARE(window->mqwCheckBox()->text(), QStringLiteral("MQW Align Arrow 1"));
    QCOMPARE(window->endCurveBox()->currentText(), QStringLiteral("Si-1"));
    QCOMPARE(wb()->getMQWArrowCount(), 1);
    QCOMPARE(curveItemOf(arrow)->head().style(), QCPLineEnding::esDisc);
    QCOMPARE(wb()->arrows()->lastStartCurveName, QStringLiteral("Si-1"));

    // An MQW arrow checks no names; an odd count shows the pairing note.
    window->startCurveBox()->setEditText(" odd name");
    confirm(window);
    QVERIFY(!openWindow());
    // On this path the leading blank is stripped and the name is stored, where an unmarked arrow
    // would be refused. The remembered name stays the one from the ticking.
    QCOMPARE(arrow->getStartCurveName(), QStringLiteral("odd name"));
    QCOMPARE(m_wb->prompter->messageCount(), 0);
    QVERIFY(wb()->mqwArrowTip->isVisible());
    QCOMPARE(wb()->arrows()->lastStartCurveName, QStringLiteral("Si-1"));
    wb()->mqwArrowTip->hide();

    // The second arrow of the pair takes the end's name into the start.
    ArrowData* second = wb()->createArrowItem(50, 20, 70, 80, false);
    second->setStartCurveName("Si-1");
    second->setEndCurveName("Si-2");
    wb()->showStartEndCurveSettingWindow(second);
    // With one MQW arrow already there this one gets number 2. The names flow the other way than
    // for the first arrow: the end "Si-2" replaces the start "Si-1".
    openWindow()->mqwCheckBox()->setChecked(true);
    QCOMPARE(second->getMqwSerialNum(), 2);
    QCOMPARE(openWindow()->startCurveBox()->currentText(), QStringLiteral("Si-2"));
    QCOMPARE(wb()->getMQWArrowCount(), 2);
    // Unticking undoes the marking: the serial number returns to 0, which stands for no MQW arrow,
    // the text loses its number and the count falls from 2 to 1.
    openWindow()->mqwCheckBox()->setChecked(false);
    QCOMPARE(second->getMqwSerialNum(), 0);
    QCOMPARE(openWindow()->mqwCheckBox()->text(), QStringLiteral("MQW Align Arrow"));
    QCOMPARE(wb()->getMQWArrowCount(), 1);
}

// Widgets need a `QApplication`, which this macro creates before the tests run.
QTEST_MAIN(TestStartEndCurveSettingWindow)
#include "tst_startendcurvesettingwindow.moc"

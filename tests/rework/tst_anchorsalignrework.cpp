/*
 * Drives the anchors align rework window through its selectors, panel inputs and buttons, and
 * reads the outcome from the main window. Each test first builds one chart of six curves, then
 * opens the window directly or through the context menu call. The panel writes scales into the
 * window's copy of the history, so a test sets the split position before the magnification and
 * looks at the main window's history before and after the ending button. Curve visibility is the
 * second shared state: opening narrows it, and ending with Continue brings the six curves back.
 */
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "features/alignmentprocedures.h"
#include "features/featurealignment.h"
#include "plot/tessalineplot.h"
#include "rework/anchorsalignreworkwindow.h"
#include "rework/curveselectorrow.h"
#include "rework/magnifycontroller.h"
#include "rework/shiftcontroller.h"
#include "rework/splitlinemagnifycontroller.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

using History = QMap<QString, QMap<double, double>>;

// The anchors align rework: the rework curve with its group members as
// references, the split-line magnify panel recording the scale at each
// split position into its copy of the anchors-align history, Continue
// handing that copy to the main window and Finished leaving it; and the
// same window for a group from the chart's context menu.
class TestAnchorsAlignRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestAnchorsAlignRework() : WorkbenchTest(cEngineer) {}

private slots:
    void groupMembersFillTheReferenceSelectors();
    void ungroupedCurveShowsItselfOnly();
    void continueReplacesTheHistory();
    void finishedLeavesTheHistory();
    void reworkSelectorRenamesOnlyTheLabel();
    void groupModeFromTheContextMenu();
    void missingCurveLeavesAnEmptyWindow();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    AlignmentProcedures& procedures() const { return wb()->featureAlignment().procedures(); }
    // Six points, one every 100 keys, so the split position 100 used by magnify() falls on a data
    // point.
    QCPGraph* curve(const QString& name)
    {
        return addCurve(wb(), name, {0, 100, 200, 300, 400, 500}, {1, 5, 2, 6, 3, 7});
    }
    // Al-2, Ga-2, In-2 and C-2 in one group; Al-1 and B-1 alone.
    void chart()
    {
        // The ranges hold the whole chart: keys 0 to 500 and values 1 to 7 on a linear axis.
        plot()->xAxis->setRange(0, 1000);
        plot()->yAxis->setScaleType(QCPAxis::stLinear);
        plot()->yAxis->setRange(0, 10);
        // The curves are created in this order, which visibleCurves() reports; the reference
        // selectors list the same group by name instead, with C-2 first.
        QList<QCPGraph*> group;
        for (const char* name : {"Al-2", "Ga-2", "In-2", "C-2"})
            group << curve(QLatin1String(name));
        curve(QStringLiteral("Al-1"));
        curve(QStringLiteral("B-1"));
        groupCurves(wb(), group);
    }
    // Al-2 is the rework curve and Al-1 the reference. The window lives on the heap, so the
    // calling test has to end it; holding it in a QPointer lets the test see when it has been
    // deleted.
    AnchorsAlignReworkWindow* open()
    {
        return new AnchorsAlignReworkWindow(wb()->reworkHost(), QStringLiteral("Al-2"),
                                            QStringLiteral("Al-1"), false);
    }
    // The split line at 100, then a magnification of 1.2 from it.
    static void magnify(AnchorsAlignReworkWindow* window)
    {
        // The position comes first because the scale is recorded under the split position in
        // force: 100 and then 1.2 give the history pair {100, 1.2}.
        window->splitLineMagnifyController->set_SplitLinePos(100);
        QLineEdit* input = window->splitLineMagnifyController->getMagnifyController()->input();
        input->setText(QStringLiteral("1.2"));
        // QLineEdit::setText does not emit editingFinished, so the signal is sent by hand; without
        // it the panel would not learn of the new text.
        emit input->editingFinished();
    }
    // Names come in the order of getAllCurves(), not in that of the selectors, and the tests
    // compare whole lists, so this order is part of what they expect.
    QStringList visibleCurves() const
    {
        QStringList names;
        for (QCPGraph* g : wb()->getAllCurves())
            if (g->visible())
                names << g->name();
        return names;
    }
};

void TestAnchorsAlignRework::groupMembersFillTheReferenceSelectors()
{
    chart();
    QPointer<AnchorsAlignReworkWindow> window = open();
    QVERIFY(!window->reworkSelectedCurve);
    const QList<QComboBox*> references = window->selectors->referenceSelectors;
    // Six selectors face three other group members, so the last three fall back to the reference
    // name Al-1.
    QCOMPARE(references.size(), 6);
    // In group order, which is the order of the names.
    const QStringList expected{"C-2", "Ga-2", "In-2", "Al-1", "Al-1", "Al-1"};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(references.at(i)->currentText(), expected.at(i));
    // Selected as items; the others keep the reference's name as their text.
    QCOMPARE(references.at(0)->currentIndex(), references.at(0)->findText("C-2"));
    // The text reads Al-1 while the index is still 0: a fallback name is put into the edit field
    // without choosing an item.
    QCOMPARE(references.at(3)->currentIndex(), 0);
    QCOMPARE(window->selectors->reworkSelector->currentText(), QStringLiteral("Al-2"));
    QCOMPARE(window->selectors->reworkSelector->count(), 4); // the curves of file 2
    // The group and the reference are shown; B-1, named by no selector, is hidden.
    QCOMPARE(visibleCurves(), (QStringList{"Al-2", "Ga-2", "In-2", "C-2", "Al-1"}));
    QCOMPARE(window->controllers.size(), 1);
    QCOMPARE(window->splitLineMagnifyController->getShiftController()->getVerticalPos(), 0.0);
    QVERIFY(!window->splitLineMagnifyController->originalScaleInput);
    window->vanishedSilently();
}

void TestAnchorsAlignRework::ungroupedCurveShowsItselfOnly()
{
    chart();
    // The window is an automatic variable here and is destroyed with the test, so it is ended with
    // vanishedSilently() and not handed to closeAndDelete().
    AnchorsAlignReworkWindow window(wb()->reworkHost(), QStringLiteral("B-1"),
                                    QStringLiteral("Al-1"), false);
    // B-1 has no group members to offer, so the fallback name fills all the selectors.
    for (QComboBox* box : window.selectors->referenceSelectors)
        QCOMPARE(box->currentText(), QStringLiteral("Al-1"));
    // At opening the fallback text Al-1 does not make that curve visible. It appears after the
    // first edit below, when visibility is worked out from the selector texts.
    QCOMPARE(visibleCurves(), QStringList{"B-1"});
    // Editing a selector shows what the selectors name.
    window.selectors->referenceSelectors.at(1)->setEditText(QStringLiteral("Ga-2"));
    QCOMPARE(visibleCurves(), (QStringList{"Ga-2", "Al-1", "B-1"}));
    window.vanishedSilently();
}

void TestAnchorsAlignRework::continueReplacesTheHistory()
{
    chart();
    // An entry for a curve outside this chart shows that the window starts from a copy of the
    // existing history: Old-1 must still be there after Continue.
    procedures().setAnchorsAlignHistory(History{{QStringLiteral("Old-1"), {{5, 1.5}}}});
    QPointer<AnchorsAlignReworkWindow> window = open();
    magnify(window);
    QCOMPARE(window->splitLineMagnifyController->originalScaleValueLabel->text(),
             QStringLiteral("1.2"));
    // The main window's history is untouched until Continue.
    QCOMPARE(procedures().getAnchorsAlignHistory().size(), 1);
    QSignalSpy following(window.data(), &ReworkWindow::do_the_following);
    window->continueButton->click();
    QCOMPARE(following.count(), 1);
    const History history = procedures().getAnchorsAlignHistory();
    // QMap keeps its keys sorted, so the list is alphabetical whatever the order of recording.
    QCOMPARE(history.keys(), (QStringList{"Al-2", "C-2", "Ga-2", "In-2", "Old-1"}));
    // One magnification is recorded for the whole group, the rework curve included, each member
    // with the same pair.
    for (const char* name : {"Al-2", "Ga-2", "In-2", "C-2"})
        QCOMPARE(history.value(QLatin1String(name)), (QMap<double, double>{{100, 1.2}}));
    QCOMPARE(visibleCurves().size(), 6);

    // The result package's history file lists the pairs.
    const QString path = m_env->filePath(QStringLiteral("history.txt"));
    procedures().saveAnchorsAlignHistory_toTxtFile(path);
    QFile file(path);
    // Opened without QIODevice::Text, so the \r\n line ends reach the comparison unchanged on
    // every platform.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char* line : {"Al-2: 100, 1.2; \r\n", "Ga-2: 100, 1.2; \r\n", "In-2: 100, 1.2; \r\n",
                             "C-2: 100, 1.2; \r\n", "Old-1: 5, 1.5; \r\n"})
        QVERIFY2(text.contains(line), line);
    closeAndDelete(nullptr);
    QVERIFY(!window);
}

// The input is the same as in the Continue test; the difference lies in the button, after which
// the main window must still hold the history set before opening.
void TestAnchorsAlignRework::finishedLeavesTheHistory()
{
    chart();
    const History before{{QStringLiteral("Old-1"), {{5, 1.5}}}};
    procedures().setAnchorsAlignHistory(before);
    QPointer<AnchorsAlignReworkWindow> window = open();
    magnify(window);
    QSignalSpy finished(window.data(), &ReworkWindow::rework_finished);
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    QCOMPARE(procedures().getAnchorsAlignHistory(), before);
    closeAndDelete(nullptr);
}

void TestAnchorsAlignRework::reworkSelectorRenamesOnlyTheLabel()
{
    chart();
    QPointer<AnchorsAlignReworkWindow> window = open();
    // The local variable hides the static helper magnify() inside this function.
    MagnifyController* magnify = window->splitLineMagnifyController->getMagnifyController();
    window->selectors->reworkSelector->setEditText(QStringLiteral("Ga-2"));
    QCOMPARE(magnify->nameLabel()->text(), QStringLiteral("Ga-2"));
    // The panel's label follows the edited selector, but the curve it magnifies stays the one the
    // window was opened with.
    QCOMPARE(magnify->get_MagnifyCurve(), QStringLiteral("Al-2"));
    window->vanishedSilently();
}

void TestAnchorsAlignRework::groupModeFromTheContextMenu()
{
    chart();
    // The clicked legend name has to be set before the call, which takes the curve from it.
    wb()->legendClickedGraphName = QStringLiteral("Al-2");
    wb()->setCurrentGroupAnchorsAlign();
    auto* window =
        qobject_cast<AnchorsAlignReworkWindow*>(ReworkWindow::openWindowOf(wb()->reworkHost()));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->reworkSelectedCurve);
    // Opened for a group, the window has the clicked curve as its own reference.
    QCOMPARE(window->referenceCurveName, QStringLiteral("Al-2"));
    // The selector holds no items, so its text can come from the edit field alone.
    QCOMPARE(window->selectors->reworkSelector->count(), 0);
    QCOMPARE(window->selectors->reworkSelector->currentText(), QStringLiteral("Al-2"));
    QCOMPARE(window->selectors->referenceSelectors.at(0)->count(),
             wb()->getLegendCurveNames().size());
    // The absolute scale is typed in the panel; its magnify input is read-only.
    QVERIFY(window->splitLineMagnifyController->originalScaleInput);
    QVERIFY(window->splitLineMagnifyController->getMagnifyController()->input()->isReadOnly());
    QVERIFY(QFile::exists(wb()->getDummyPath() + QStringLiteral("undo_temp.txt")));
    // A second one waits until this one has ended.
    wb()->setCurrentGroupAnchorsAlign();
    // A count of one also shows that the first opening gave no message.
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().text, ReworkWindow::oneAtATimeMessage);
    QCOMPARE(ReworkWindow::openWindowOf(wb()->reworkHost()), window);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

// The rework curve exists but the reference Al-9 does not. The window then has neither layout nor
// controllers, and the six curves stay visible.
void TestAnchorsAlignRework::missingCurveLeavesAnEmptyWindow()
{
    chart();
    AnchorsAlignReworkWindow window(wb()->reworkHost(), QStringLiteral("Al-2"),
                                    QStringLiteral("Al-9"), false);
    QVERIFY(!window.layout());
    QVERIFY(window.controllers.isEmpty());
    QCOMPARE(visibleCurves().size(), 6);
    window.vanishedSilently();
}

// QTEST_MAIN supplies the QApplication the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestAnchorsAlignRework)
#include "tst_anchorsalignrework.moc"

/*
 * Applies threshold formulas and divisions to the selected curves of a workbench and checks the
 * new curves, the messages and the undo count. Each test builds its own TwoCurves, whose curves
 * start out selected; a scripted prompter stands in for the user by giving prepared answers and
 * recording what was shown. Formulas arrive as an argument, through a text prompt or through the
 * preview dialog, which shows one curve while typing and applies the last text to the selection
 * when accepted. Results are added as new curves, and the sources stay as they were.
 */
#include <QTest>

#include <QInputDialog>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "numerics/thresholdformula.h"
#include "plot/tessalineplot.h"
#include "rework/curveformulas.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
// Both curves have three points but different keys, so they can be divided point by point. With a
// level of 5, each has values on both sides: 2, 6, 4 and 8, 3, 2.
struct TwoCurves
{
    explicit TwoCurves(UserCharacter edition = cCustomer) : wb(edition)
    {
        wb->ui->customPlot->yAxis->setScaleType(QCPAxis::stLinear);
        b = addCurve(wb.window, "B-1", {1, 2, 3}, {2, 6, 4});
        si = addCurve(wb.window, "Si-1", {10, 20, 30}, {8, 3, 2});
        // On the second axis, so that a copy which falls back to the default axis is noticed.
        si->setValueAxis(wb->ui->customPlot->yAxis2);
        wb->setCurveSelected(b, true);
        wb->setCurveSelected(si, true);
    }
    // Owns the window that b and si live in, so the two pointers must not outlast it.
    TestWorkbench wb;
    QCPGraph* b = nullptr;
    QCPGraph* si = nullptr;
};

// The note is stored inside the key of the entry's first curve and has to be extracted from it.
// Needs at least one entry on the stack, and that entry must hold a curve.
QString lastNote(VorlixWorkbench* w)
{
    return w->extract_z_stack_state_info(w->undo.history.at(w->get_g_stack_count() - 1).curves.firstKey());
}
} // namespace

class TestThreshold : public QObject
{
    Q_OBJECT
private slots:
    void appliedToCopiesOfTheSelectedCurves();
    void groupedCurveCopyGoesToGroupPlus100();
    void refusedWithItsMessage_data();
    void refusedWithItsMessage();
    void emptyFormulaAsksForOne();
    void previewFollowsTheText();
    void previewAcceptedAppliesTheLastText();
    void divideNamesAndKeys();
    void divideRefusals();

private:
    // One environment serves the whole run, and it exists before any test builds its window.
    TestEnvironment env;
};

void TestThreshold::appliedToCopiesOfTheSelectedCurves()
{
    TwoCurves c(cManager);
    const int before = c.wb->get_g_stack_count();
    // Values below 5 become 0: B-1 keeps only its 6 and Si-1 only its 8. The blanks around the
    // fields make no difference.
    c.wb->calculateThresholdGraphs_andShowOnCustomplot(QStringLiteral(" < , 5 , = , 0 "));
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1", "Threshold_B-1", "Threshold_Si-1"}));
    QCPGraph* tb = c.wb->findGraph(QStringLiteral("Threshold_B-1"));
    QCPGraph* tsi = c.wb->findGraph(QStringLiteral("Threshold_Si-1"));
    QCOMPARE(pointsOf(tb), QStringLiteral("1:0 2:6 3:0"));
    QCOMPARE(pointsOf(tsi), QStringLiteral("10:8 20:0 30:0"));
    QCOMPARE(tsi->valueAxis(), c.wb->ui->customPlot->yAxis2);
    // The formula works on a copy, so the source must still hold its old values.
    QCOMPARE(pointsOf(c.b), QStringLiteral("1:2 2:6 3:4"));
    QCOMPARE(c.wb->get_g_stack_count(), before + 1);
    QCOMPARE(lastNote(c.wb.window), QStringLiteral("threshold selected graphs"));

    // Names are made unique.
    c.wb->calculateThresholdGraphs_andShowOnCustomplot(QStringLiteral("<,5,=,0"));
    QVERIFY(c.wb->findGraph(QStringLiteral("Threshold_B-1~")));
}

void TestThreshold::groupedCurveCopyGoesToGroupPlus100()
{
    TwoCurves c;
    c.wb->curveAttributes()->setGroupId(QStringLiteral("B-1"), 3);
    c.wb->calculateThresholdGraphs_andShowOnCustomplot(QStringLiteral(">, 1e19, *, 2"));
    // The copy is put in the source's group number plus 100, here 3 + 100, which keeps it apart
    // from the source's own group.
    QCOMPARE(c.wb->curveAttributes()->groupId(QStringLiteral("Threshold_B-1")), 103);
    // The second argument is what comes back when there is no entry, so -1 shows that the copy of
    // an ungrouped curve gets none.
    QCOMPARE(c.wb->curveAttributes()->groupId(QStringLiteral("Threshold_Si-1"), -1), -1);
    // Nothing above 1e19: the copies hold the values as they were.
    QCOMPARE(pointsOf(c.wb->findGraph(QStringLiteral("Threshold_B-1"))), QStringLiteral("1:2 2:6 3:4"));
}

void TestThreshold::refusedWithItsMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("two parts") << ">, 1e19" << "You entered 2parameter, please enter 4 parameters";
    QTest::newRow("op1") << ">=, 5, +, 1" << "a: >= should be < or > :\\";
    QTest::newRow("op2") << ">, 5, x, 1" << "c: x should be one of +, -, *, /, = :\\";
    // The row is named after the formula's field b, while the letter in the message counts
    // positions, and b is the fourth.
    QTest::newRow("b") << ">, 5, +, one" << "d: one is not a number :\\";
}

void TestThreshold::refusedWithItsMessage()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    TwoCurves c(cManager);
    const int before = c.wb->get_g_stack_count();
    c.wb->calculateThresholdGraphs_andShowOnCustomplot(text);
    QCOMPARE(c.wb.prompter->messageCount(), 1);
    QCOMPARE(c.wb.prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(c.wb.prompter->lastMessage().text, message);
    // One bad field stops the whole action; neither curve gets a copy.
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1"}));
    // The snapshot is taken before the check.
    QCOMPARE(c.wb->get_g_stack_count(), before + 1);
}

void TestThreshold::emptyFormulaAsksForOne()
{
    TwoCurves c;
    // Answers are laid down before the call that will ask for them. The false makes the prompt
    // count as not confirmed, so no curve is added.
    c.wb.prompter->answerText(QString(), false);
    c.wb->calculateThresholdGraphs_andShowOnCustomplot();
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1"}));
    const auto asked = c.wb.prompter->callsOf(QStringLiteral("text"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].title, QStringLiteral("Threshold Adjust Input Dialog"));
    QCOMPARE(asked[0].text, ThresholdFormula::ruleText());
    QCOMPARE(asked[0].initialText, QStringLiteral(">, 1e19, +, 200"));

    c.wb.prompter->answerText(QStringLiteral("<,3,+,10"));
    // An empty text asks just as a missing argument does. The answer raises values below 3 by 10,
    // so only the 2 changes, to 12.
    c.wb->calculateThresholdGraphs_andShowOnCustomplot(QString());
    QCOMPARE(pointsOf(c.wb->findGraph(QStringLiteral("Threshold_B-1"))), QStringLiteral("1:12 2:6 3:4"));
}

void TestThreshold::previewFollowsTheText()
{
    TwoCurves c;
    // The preview follows the curve last clicked in the legend, not the selection, which holds
    // both curves.
    c.wb->legendClickedGraph = c.si;
    c.wb->showPreviewDialog();
    QInputDialog* dialog = c.wb->curveFormulas().thresholdInputDialog;
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Threshold Adjust Input Dialog"));
    QCOMPARE(dialog->textValue(), QStringLiteral(">, 1e19, +, 200"));
    // Opening the dialog draws nothing yet, even with a valid default text; the first change of
    // the text does.
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1"}));

    dialog->setTextValue(QStringLiteral("<, 5, =, 0"));
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1", "PreviewThreshold_Si-1"}));
    QCPGraph* preview = c.wb->findGraph(QStringLiteral("PreviewThreshold_Si-1"));
    QCOMPARE(pointsOf(preview), QStringLiteral("10:8 20:0 30:0"));
    QCOMPARE(preview->valueAxis(), c.wb->ui->customPlot->yAxis2);

    // An invalid text keeps the last preview; a valid one replaces it.
    dialog->setTextValue(QStringLiteral("<, 5, ="));
    QCOMPARE(pointsOf(c.wb->findGraph(QStringLiteral("PreviewThreshold_Si-1"))),
             QStringLiteral("10:8 20:0 30:0"));
    dialog->setTextValue(QStringLiteral("<, 5, =, 1"));
    // Still one preview under the same name: the old one is removed first, otherwise each
    // keystroke would leave a curve behind.
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1", "PreviewThreshold_Si-1"}));
    QCOMPARE(pointsOf(c.wb->findGraph(QStringLiteral("PreviewThreshold_Si-1"))),
             QStringLiteral("10:8 20:1 30:1"));

    dialog->reject();
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1"}));
    // The incomplete text above raised no message, since half-typed formulas are normal while
    // typing.
    QCOMPARE(c.wb.prompter->calls.size(), 0);
}

void TestThreshold::previewAcceptedAppliesTheLastText()
{
    TwoCurves c;
    c.wb->legendClickedGraph = c.b;
    c.wb->showPreviewDialog();
    // With two connections the formula would be applied twice on accepting, and the list below
    // would hold extra curves.
    c.wb->showPreviewDialog(); // a second opening connects once
    QInputDialog* dialog = c.wb->curveFormulas().thresholdInputDialog;
    dialog->setTextValue(QStringLiteral("<,5,*,10"));
    // Accepting applies the text to both selected curves, although only B-1 was previewed, and
    // takes the preview away.
    dialog->done(QDialog::Accepted);
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1", "Threshold_B-1", "Threshold_Si-1"}));
    QCOMPARE(pointsOf(c.wb->findGraph(QStringLiteral("Threshold_B-1"))), QStringLiteral("1:20 2:6 3:40"));
    // The dialog is disconnected once it is closed.
    dialog->setTextValue(QStringLiteral("<,5,*,2"));
    QCOMPARE(curveNames(c.wb.window).size(), 4);
}

void TestThreshold::divideNamesAndKeys()
{
    TwoCurves c(cManager);
    const int before = c.wb->get_g_stack_count();
    c.wb->calculateDevideGraphs_andShowOnCustomplot();
    QCOMPARE(c.wb->get_g_stack_count(), before + 1);
    QCOMPARE(lastNote(c.wb.window), QStringLiteral("devide selected graphs"));
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1", "devide_B-1", "devide_Si-1"}));
    QCPGraph* bOverSi = c.wb->findGraph(QStringLiteral("devide_B-1"));
    QCPGraph* siOverB = c.wb->findGraph(QStringLiteral("devide_Si-1"));
    // Points are paired by position, not by key: 2/8, 6/3 and 4/2. The quotient keeps the keys and
    // the name of its numerator, and one call makes both directions.
    QCOMPARE(pointsOf(bOverSi), QStringLiteral("1:0.25 2:2 3:2"));
    QCOMPARE(pointsOf(siOverB), QStringLiteral("10:4 20:0.5 30:0.5"));
    QCOMPARE(c.wb.prompter->calls.size(), 0);

    c.wb->calculateDevideGraphs_andShowOnCustomplot();
    QVERIFY(c.wb->findGraph(QStringLiteral("devide_B-1~")));
    QVERIFY(c.wb->findGraph(QStringLiteral("devide_Si-1~")));
}

void TestThreshold::divideRefusals()
{
    TwoCurves c;
    QCPGraph* longer = addCurve(c.wb.window, "C-1", {1, 2, 3, 4}, {1, 1, 1, 1});
    c.wb->setCurveSelected(c.si, false);
    c.wb->setCurveSelected(longer, true);
    c.wb->calculateDevideGraphs_andShowOnCustomplot();
    // One call gives two messages here, as many as the quotients it would have made.
    QCOMPARE(c.wb.prompter->messageCount(), 2);
    QCOMPARE(c.wb.prompter->lastMessage().text,
             QStringLiteral("Oops! Data counts of selected graphs shoud be the same."));
    QCOMPARE(c.wb.prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(curveNames(c.wb.window), (QStringList{"B-1", "Si-1", "C-1"}));

    c.wb->setCurveSelected(c.si, true);
    c.wb->calculateDevideGraphs_andShowOnCustomplot();
    // Three selected curves are refused with a single message, which brings the total from two to
    // three.
    QCOMPARE(c.wb.prompter->messageCount(), 3);
    QCOMPARE(c.wb.prompter->lastMessage().text,
             QStringLiteral("Oops! Number of selected graphs should be 2."));
    QCOMPARE(curveNames(c.wb.window).size(), 3);

    // A zero denominator leaves its point out rather than storing infinity.
    QCPGraph* zero = addCurve(c.wb.window, "Z-1", {1, 2, 3}, {1, 0, 2});
    // 6/0 is dropped, leaving 2/1 and 4/2, so a quotient can have fewer points than its sources.
    // The curves are passed in directly, so the selection plays no part.
    QCOMPARE(pointsOf(c.wb->createDevideGraph(c.b, zero)), QStringLiteral("1:2 3:2"));
}

QTEST_MAIN(TestThreshold)
#include "tst_threshold.moc"

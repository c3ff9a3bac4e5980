// The background adjustment rework windows: C, O and element background,
// and the tabbed concentration adjustment with its boundary pairs, scale,
// segment tags and overlap check.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "rework/adjustbackgroundreworkwindow.h"
#include "rework/constantcontroller.h"
#include "rework/segmenttags.h"
#include "rework/shiftcontroller.h"
#include "rework/tabadjustbackgroundreworkwindow.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

namespace {
// A concentration name is passed in the same constructor place as an element name such as Ga, and
// the window picks its rows by it: element concentration has the scale and threshold rows, VCSEL
// concentration the formula row instead. Both have boundaries.
const QString elementConcentration = QStringLiteral("adjust Element concentration");
const QString vcselConcentration = QStringLiteral("adjust VCSEL concentration");

// Joins title and text into one string, so that a single list comparison checks the wording, the
// number and the order of messages. An empty list means that nothing was said.
QStringList messageTexts(ScriptedPrompter* prompter)
{
    QStringList texts;
    for (const ScriptedPrompter::Call& call : prompter->callsOf(QStringLiteral("message")))
        texts << call.title + QStringLiteral(": ") + call.text;
    return texts;
}

// The first key of a vertical reference line is its position. A null or empty line gives -1, which
// no line in these tests has as its position, so a pair that is not shown can be told apart.
double linePos(const QCPGraph* line)
{
    return line && !line->data()->isEmpty() ? line->data()->constBegin()->key : -1;
}

QList<double> linePositions(const QList<QCPGraph*>& lines)
{
    QList<double> positions;
    for (const QCPGraph* line : lines)
        positions << linePos(line);
    return positions;
}
} // namespace

// A typical test adds its curves, opens a window, drives its widgets as a user would and reads the
// result from the chart. Curves the window has to find, such as the reference or an -OLD curve,
// are added before it is constructed. Windows made with new end through closeAndDelete(nullptr); a
// window on the stack goes at the end of its scope.
class TestBackgroundRework : public WorkbenchTest
{
    Q_OBJECT
public:
    TestBackgroundRework() : WorkbenchTest(cEngineer) {}

private slots:
    void cBackgroundAppliesFactorAndConstants();
    void thresholdWarning();
    void windowsThatCannotWork_data();
    void windowsThatCannotWork();
    void rowsOfTheProcesses_data();
    void rowsOfTheProcesses();
    void shiftAndConstantPanelsMakeTheTempCurve();
    void unusableFactorChangesNothingAndWarns();
    void signBoxesAndTypedConstant();
    void formula_data();
    void formula();
    void vcselTypedFactorMovesNothing();
    void boundaryPairs();
    void oMergedApplyMovesTheBandToTheTarget();
    void oBackgroundBetweenBoundaries();
    void endsRewindTheReworkCurve_data();
    void endsRewindTheReworkCurve();
    void closeBoxTakesTheLinesAway();
    void tabLabelsAreNotReused();
    void firstTabQuestion();
    void leavingTheFirstTabCarriesItsChange();
    void overlap_data();
    void overlap();
    void tabsApplyInOrder();
    void constantOfAllTabsInTheTempCurve();
    void threeTagsRebuildThreeTabs();
    void scaleStretchesInsideTheInterval();
    void tabbedEndsAndEmptyWindow();
    void segmentTagsWithARefusingTab_data();
    void segmentTagsWithARefusingTab();
    void segmentTagsOfMoreTabsThanTheWindowOpens();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    QCPGraph* graph(const QString& name) const { return wb()->findGraph(name); }
    // The y scale decides what the shift panel holds: log10 of the curve's position on the log
    // axis, the value itself on the linear one. The constant panel holds a power of ten on both.
    // The log range starts at 1e14, since a log axis cannot show 0.
    void axes(bool yLog)
    {
        plot()->xAxis->setScaleType(QCPAxis::stLinear);
        plot()->xAxis->setRange(0, 3000);
        plot()->yAxis->setScaleType(yLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        plot()->yAxis->setRange(yLog ? 1e14 : 0, 1e18);
    }
    // Points every 10 from 10 to 3000 at one value.
    QCPGraph* flat(const QString& name, double value)
    {
        // This makes 300 points with index i at depth 10 * (i + 1): index 149 is depth 1500 and
        // the last index is 299. No point stands at depth 0, which is why a tag over the whole
        // curve starts at L0 here.
        QVector<double> keys, values;
        for (int k = 10; k <= 3000; k += 10) {
            keys << k;
            values << value;
        }
        return addCurve(wb(), name, keys, values, QColor(200, 0, 0));
    }
    // Points every 1 from 0 to 400 at one value.
    QCPGraph* dense(const QString& name, double value)
    {
        // This makes 401 points whose index equals their depth, so indexes in tags can be read as
        // depths. The first point stands exactly at 0, the left position used when no boundary is
        // set. A left bound leaves out a point lying on it, so whole-curve tags on this curve
        // start at L1.
        QVector<double> keys, values;
        for (int k = 0; k <= 400; ++k) {
            keys << k;
            values << value;
        }
        return addCurve(wb(), name, keys, values, QColor(0, 0, 200));
    }
    // The rework curve stands at 2 and the reference at 5, so a result shows at once which of the
    // two was changed, and the expected numbers stay small enough to work out by hand.
    TabAdjustBackgroundReworkWindow*
    concentrationWindow(const QString& process = elementConcentration)
    {
        axes(false);
        dense(QStringLiteral("Al-TEST"), 2);
        dense(QStringLiteral("Al-1"), 5);
        return new TabAdjustBackgroundReworkWindow(wb()->reworkHost(), QStringLiteral("Al-TEST"),
                                                   QStringLiteral("Al-1"), process);
    }
    // Tab n's main pair checked and moved to [left, right].
    static void mainInterval(AdjustBackGroundReworkWindow* page, double left, double right,
                             VorlixWorkbench* wb)
    {
        // Checking the box comes first: the lines of an unchecked pair are null, and there would
        // be nothing to shift.
        page->applyingBoundariesBox->setChecked(true);
        wb->shiftVerticalReferenceLineToPosition(page->firstBoundaryLeftLine, left);
        wb->shiftVerticalReferenceLineToPosition(page->firstBoundaryRightLine, right);
    }
    // The temp curve of the rework curve's element, with a tooltip read from
    // a fixture file.
    void tempCurveWithTags(const QString& element, const QString& fixture)
    {
        // Call this before the window is constructed, as the tabs are rebuilt from the tooltip of
        // the -TEMP curve at that point. A failed QVERIFY returns from this helper only, so the
        // calling test goes on with the failure recorded.
        QFile file(QStringLiteral(TESSALINE_TEST_DATA "/") + fixture);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCPGraph* temp = dense(element + QStringLiteral("-TEMP"), 2);
        wb()->setGraphTooltip(temp, QString::fromUtf8(file.readAll()));
    }
    static void newTab(TabAdjustBackgroundReworkWindow* window)
    {
        // The last tab is an empty one without a label, and selecting it opens a new real tab.
        // tabWidget->count() is therefore one more than realTabCount().
        window->tabWidget->setCurrentIndex(window->tabWidget->count() - 1);
    }
};

void TestBackgroundRework::cBackgroundAppliesFactorAndConstants()
{
    axes(true);
    flat(QStringLiteral("C-TEST"), 4e16);
    flat(QStringLiteral("C-1"), 5e16);
    flat(QStringLiteral("C-OLD"), 3e16);
    flat(QStringLiteral("Ga-1"), 1e17);
    auto* window = new AdjustBackGroundReworkWindow(wb()->reworkHost(), QStringLiteral("C-TEST"),
                                                    QStringLiteral("C-1"));
    QVERIFY(!window->isCloseMeNote());
    QCOMPARE(window->originalReworkAverage, 4e16);
    // Only the two curves and C-OLD stay shown.
    QVERIFY(graph(QStringLiteral("C-OLD"))->visible());
    QVERIFY(!graph(QStringLiteral("Ga-1"))->visible());
    QCOMPARE(window->controllers.size(), 3);

    // Apply computes value * factor - constants from the opening reference curve: 5e16 * 2 - 1e16
    // = 9e16. The second click gives 9e16 again; had it started from the first result, it would
    // give 9e16 * 2 - 1e16 = 1.7e17.
    window->factorInput->setText(QStringLiteral("2"));
    window->constantInput->setText(QStringLiteral("1e16"));
    window->constantInput2->setText(QStringLiteral("0"));
    window->applyButton->click();
    QCOMPARE(valuesOf(graph(QStringLiteral("C-1"))).first(), 9e16);
    QCOMPARE(valuesOf(graph(QStringLiteral("C-1"))).last(), 9e16);
    const QVector<double> once = valuesOf(graph(QStringLiteral("C-1")));
    window->applyButton->click();
    QCOMPARE(valuesOf(graph(QStringLiteral("C-1"))), once);
    // The tab-0 tag over the whole curve, points 0 to 299.
    QCOMPARE(wb()->getGraphTooltip(graph(QStringLiteral("C-1"))),
             QStringLiteral("T0_F2F_C1e+16C_S1S_L0L_R299R_"));
    QCOMPARE(plot()->graphToolTip(graph(QStringLiteral("C-1")), 1500),
             QStringLiteral("f: 2 c: 1e+16"));
    QCOMPARE(prompter()->messageCount(), 0);
    // The rework curve did not move; the reference keeps its new values.
    QCOMPARE(valuesOf(graph(QStringLiteral("C-TEST"))).first(), 4e16);
    QSignalSpy finished(window, &ReworkWindow::rework_finished);
    window->finishedButton->click();
    QCOMPARE(finished.count(), 1);
    closeAndDelete(nullptr);
    QCOMPARE(valuesOf(graph(QStringLiteral("C-1"))), once);
    QVERIFY(graph(QStringLiteral("Ga-1"))->visible());
}

void TestBackgroundRework::thresholdWarning()
{
    axes(true);
    flat(QStringLiteral("C-TEST"), 4e16);
    QCPGraph* reference = flat(QStringLiteral("C-1"), 5e16);
    // One low point inside tL ... tR.
    QVector<double> values = valuesOf(reference);
    // With the other 299 points at 5e16 the mean stays far above the threshold of 2e16 named in
    // the message, so the warning can only come from comparing the lowest point.
    values[149] = 1.5e16; // depth 1500
    setGraphData(reference, keysOf(reference), values);
    AdjustBackGroundReworkWindow window(wb()->reworkHost(), QStringLiteral("C-TEST"),
                                        QStringLiteral("C-1"));
    window.applyButton->click();
    QCOMPARE(messageTexts(prompter()), QStringList{"Warning: lowest value below 2e16"});
    // The adjustment stays applied (factor 1, c1 0: unchanged values).
    QCOMPARE(valuesOf(graph(QStringLiteral("C-1"))).at(149), 1.5e16);
    window.vanishedSilently();
}

void TestBackgroundRework::windowsThatCannotWork_data()
{
    // An empty element selects the constructor for C and O background, a filled one that for
    // element background. With reachesDepth180 false the curves have points at 10 and 100 only,
    // which leaves nothing to average. An empty message list stands for a window that refuses
    // silently, as with the missing curve.
    QTest::addColumn<QString>("rework");
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("reachesDepth180");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("neither C nor O")
        << "Al-TEST"
        << "" << true << QStringList{"Warning: " + AdjustBackGroundReworkWindow::wrongCurveMessage};
    QTest::newRow("missing curve") << "C-NONE"
                                   << "" << true << QStringList{};
    QTest::newRow("C too short") << "C-TEST"
                                 << "" << false
                                 << QStringList{"Warning: Come on, this is useless : |\nPlease "
                                                "reload the data and revise C-TEST before doing "
                                                "[Apply All]"};
    QTest::newRow("element not first")
        << "C-TEST"
        << "Ga" << true
        << QStringList{"Warning: Come on, this is useless : | The reworkCurveName must "
                       "startsWith Ga"};
    QTest::newRow("element without -OLD")
        << "Si-TEST"
        << "Si" << true << QStringList{"Warning: Sorry : ( Curve list must contain Si-OLD"};
    QTest::newRow("element too short")
        << "Ga-TEST"
        << "Ga" << false
        << QStringList{"Warning: Come on, this is useless : |\nPlease reload the data and revise "
                       "Ga-TEST before doing [Apply All]"};
}

void TestBackgroundRework::windowsThatCannotWork()
{
    QFETCH(QString, rework);
    QFETCH(QString, element);
    QFETCH(bool, reachesDepth180);
    QFETCH(QStringList, messages);
    axes(true);
    for (const char* name : {"Al-TEST", "C-TEST", "Si-TEST", "Ga-TEST"}) {
        if (reachesDepth180)
            flat(QString::fromLatin1(name), 1e17);
        else
            addCurve(wb(), QString::fromLatin1(name), {10, 100}, {1e17, 1e17});
    }
    flat(QStringLiteral("Ref-1"), 1e17);
    flat(QStringLiteral("Ga-OLD"), 1e17);
    AdjustBackGroundReworkWindow* window =
        element.isEmpty()
            ? new AdjustBackGroundReworkWindow(wb()->reworkHost(), rework, QStringLiteral("Ref-1"))
            : new AdjustBackGroundReworkWindow(wb()->reworkHost(), rework, QStringLiteral("Ref-1"),
                                               element);
    // The messages come from the constructor, so they are complete before any widget is touched. A
    // refused window holds just the note: the boundary box is null and there are no controllers,
    // so callers must ask isCloseMeNote() before they use the members.
    QCOMPARE(messageTexts(prompter()), messages);
    QVERIFY(window->isCloseMeNote());
    QCOMPARE(window->closeMeLabel->text(),
             QStringLiteral("PLEASE, CLOSE ME FIRST\nBefore touching Auto-Process Helper"));
    QVERIFY(!window->applyingBoundariesBox);
    QVERIFY(window->controllers.isEmpty());
    // The close box only restores the chart and ends.
    wb()->saveCurves(wb()->getDummyPath() + QStringLiteral("undo_temp.txt"));
    // The snapshot saved just before is there for the restore that closing triggers. The spy has
    // to exist before close(), which emits the signal before it returns.
    QSignalSpy closed(window, &ReworkWindow::reworkWindow_closed);
    window->close();
    QCOMPARE(closed.count(), 1);
    closeAndDelete(nullptr);
}

void TestBackgroundRework::rowsOfTheProcesses_data()
{
    QTest::addColumn<QString>("rework");
    QTest::addColumn<QString>("elementOrProcess");
    // Rows shown: formula, boundaries, scale, threshold; then whether the
    // panels are enabled and c2 is shown.
    QTest::addColumn<QString>("rows");
    // How to read a row: "---T PE C2" means formula, boundaries and scale hidden, threshold shown,
    // shift panel enabled, factor input enabled, c2 shown. A small p or e is a disabled control,
    // "c2" a hidden second constant, and a dash in the place of P a hidden shift panel.
    QTest::newRow("C background") << "C-TEST"
                                  << ""
                                  << "---T PE C2";
    QTest::newRow("O background") << "O-TEST"
                                  << ""
                                  << "---T PE C2";
    QTest::newRow("O merged") << "O-MERGED"
                              << ""
                              << "---T pe c2";
    QTest::newRow("element background") << "Ga-TEST"
                                        << "Ga"
                                        << "---T PE C2";
    // The panels start disabled here because the scale comes first; marking it done enables them,
    // as scaleStretchesInsideTheInterval checks.
    QTest::newRow("element concentration") << "Ga-TEST" << elementConcentration << "-BST pe c2";
    QTest::newRow("VCSEL concentration") << "Ga-TEST" << vcselConcentration << "FB-- -E c2";
}

void TestBackgroundRework::rowsOfTheProcesses()
{
    QFETCH(QString, rework);
    QFETCH(QString, elementOrProcess);
    QFETCH(QString, rows);
    axes(true);
    flat(rework, 1e17);
    flat(QStringLiteral("Ref-1"), 1e17);
    flat(QStringLiteral("Ga-OLD"), 1e17);
    AdjustBackGroundReworkWindow* w =
        elementOrProcess.isEmpty()
            ? new AdjustBackGroundReworkWindow(wb()->reworkHost(), rework, QStringLiteral("Ref-1"))
            : new AdjustBackGroundReworkWindow(wb()->reworkHost(), rework, QStringLiteral("Ref-1"),
                                               elementOrProcess);
    QVERIFY(!w->isCloseMeNote());
    // isHidden() tells whether a row was hidden explicitly. The window is never shown in this
    // test, so isVisible() would be false for every row and could not tell them apart.
    const auto shown = [](QWidget* row, QChar letter) { return row->isHidden() ? '-' : letter; };
    QString seen;
    seen += shown(w->formulaRow, 'F');
    seen += shown(w->boundariesRow, 'B');
    seen += shown(w->scaleRow, 'S');
    seen += shown(w->thresholdRow, 'T');
    seen += ' ';
    seen += w->shiftController->isHidden() ? '-' : (w->shiftController->isEnabled() ? 'P' : 'p');
    seen += w->factorInput->isEnabled() ? 'E' : 'e';
    seen += ' ';
    seen += w->constantInput2->isHidden() ? QStringLiteral("c2") : QStringLiteral("C2");
    QCOMPARE(seen, rows);
    w->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::shiftAndConstantPanelsMakeTheTempCurve()
{
    axes(true);
    flat(QStringLiteral("C-TEST"), 4e16);
    flat(QStringLiteral("C-1"), 5e16);
    auto* window = new AdjustBackGroundReworkWindow(wb()->reworkHost(), QStringLiteral("C-TEST"),
                                                    QStringLiteral("C-1"));
    const int undoSize = wb()->get_undoStack_Size();
    window->shiftController->slider()->setValue(100);
    const double moved = valuesOf(graph(QStringLiteral("C-TEST"))).first();
    QVERIFY(moved > 4e16);
    // The factor is the moved first value over the opening one.
    QCOMPARE(window->factorInput->text(), QString::number(moved / 4e16, 'g', 4));
    // The constant panel at 0 gives 10^0 = 1, which the temp curve takes as 0.
    QCOMPARE(window->constantInput->text(), QStringLiteral("1"));
    QCPGraph* temp = graph(QStringLiteral("C-TEMP"));
    QVERIFY(temp);
    // With the constant taken as 0 the temp curve equals the moved rework curve. It also takes
    // that curve's place on the chart: the temp curve is visible and the rework curve hidden, so
    // only one of the two is seen at a time.
    QCOMPARE(valuesOf(temp), valuesOf(graph(QStringLiteral("C-TEST"))));
    QVERIFY(temp->visible());
    QVERIFY(!graph(QStringLiteral("C-TEST"))->visible());

    window->constantController->set_input_text(16);
    QCOMPARE(window->constantInput->text(), QStringLiteral("1e+16"));
    // The panel's input took the focus, so the typed factor was taken
    // first: the temp curve is the rework curve as it now stands, less c1.
    QVERIFY(qFuzzyCompare(valuesOf(temp).at(10),
                          valuesOf(graph(QStringLiteral("C-TEST"))).at(10) - 1e16));
    // The factor input holds 4 digits, which the tag writes as they stand.
    QCOMPARE(wb()->getGraphTooltip(temp), QStringLiteral("T0_F") + window->factorInput->text() +
                                              QStringLiteral("F_C1e+16C_S1S_L0L_R299R_"));
    // Slider steps add no undo snapshot.
    QCOMPARE(wb()->get_undoStack_Size(), undoSize);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    // The reference curve changes only by the apply button.
    QCOMPARE(valuesOf(graph(QStringLiteral("C-1"))).first(), 5e16);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::unusableFactorChangesNothingAndWarns()
{
    axes(false);
    QCPGraph* rework = flat(QStringLiteral("C-TEST"), 4e16);
    QVector<double> values = valuesOf(rework);
    // With the first point at 0, a factor computed as moved value over opening value would divide
    // by 0. The linear axis is needed for this case, as 0 has no logarithm.
    values[0] = 0;
    setGraphData(rework, keysOf(rework), values);
    flat(QStringLiteral("C-1"), 5e16);
    {
        // Unchecked boundaries: the first values, the opening one 0.
        AdjustBackGroundReworkWindow window(wb()->reworkHost(), QStringLiteral("C-TEST"),
                                            QStringLiteral("C-1"));
        // Two slider steps give one message: the warning is not repeated for the second step. The
        // factor input keeps its opening text and no temp curve is made.
        window.shiftController->slider()->setValue(50);
        window.shiftController->slider()->setValue(60);
        QCOMPARE(messageTexts(prompter()),
                 QStringList{"Warning: " + AdjustBackGroundReworkWindow::unusableFactorMessage});
        QCOMPARE(window.factorInput->text(), QStringLiteral("1.0"));
        QVERIFY(!graph(QStringLiteral("C-TEMP")));
        window.vanishedSilently();
    }
    prompter()->calls.clear();
    axes(true);
    values[0] = 4e16;
    setGraphData(rework, keysOf(rework), values);
    AdjustBackGroundReworkWindow window(wb()->reworkHost(), QStringLiteral("C-TEST"),
                                        QStringLiteral("C-1"));
    const QString shiftInput = window.shiftController->input()->text();
    window.factorInput->setText(QStringLiteral("0"));
    // setText() does not emit editingFinished, so the signal is emitted by hand to have the typed
    // factor taken. The factor 0 is refused here and again by the apply button, with one message
    // each, and neither curve changes.
    emit window.factorInput->editingFinished();
    QCOMPARE(window.shiftController->input()->text(), shiftInput);
    QCOMPARE(valuesOf(graph(QStringLiteral("C-TEST"))), values);
    window.applyButton->click();
    QCOMPARE(valuesOf(graph(QStringLiteral("C-1"))).first(), 5e16);
    QCOMPARE(messageTexts(prompter()),
             (QStringList{"Warning: " + AdjustBackGroundReworkWindow::unusableFactorMessage,
                          "Warning: " + AdjustBackGroundReworkWindow::unusableFactorMessage}));
    // A usable typed factor moves the rework curve through the shift panel.
    window.factorInput->setText(QStringLiteral("2"));
    // The factor 2 asks for 4e16 * 2 = 8e16. Its logarithm 16.903089987 is held as 16.90309, so
    // the curve lands very close to 8e16 but not exactly on it, hence the relative tolerance in
    // the check below.
    emit window.factorInput->editingFinished();
    // The shift panel holds log10 of the position to 7 digits.
    QVERIFY(std::abs(valuesOf(graph(QStringLiteral("C-TEST"))).at(5) / 8e16 - 1) < 1e-5);
    QCOMPARE(window.factorInput->text(), QStringLiteral("2"));
    window.vanishedSilently();
}

void TestBackgroundRework::signBoxesAndTypedConstant()
{
    axes(true);
    flat(QStringLiteral("C-TEST"), 4e16);
    flat(QStringLiteral("C-1"), 5e16);
    AdjustBackGroundReworkWindow window(wb()->reworkHost(), QStringLiteral("C-TEST"),
                                        QStringLiteral("C-1"));
    window.constantInput->setText(QStringLiteral("5e+16"));
    // The sign lives in the box and in the text, while the panel holds only the magnitude: for
    // -5e+16 it shows log10(5e16), about 16.699. Unchecking the box takes the sign off the text
    // again.
    window.constantNegativeBox->setChecked(true);
    QCOMPARE(window.constantInput->text(), QStringLiteral("-5e+16"));
    QCOMPARE(window.constantController->input()->text(), QString::number(std::log10(5e16), 'g', 6));
    window.constantNegativeBox->setChecked(false);
    QCOMPARE(window.constantInput->text(), QStringLiteral("5e+16"));

    window.constantInput->setText(QStringLiteral("-3e16"));
    // A typed minus sign checks the box by itself. The panel is rounded to 16.4771, which alone
    // would give about 2.99985e16; getConstant() still returns -3e16, so the typed number is kept
    // and not worked out again from the panel.
    emit window.constantInput->editingFinished();
    QVERIFY(window.constantNegativeBox->isChecked());
    QCOMPARE(window.constantController->input()->text(), QStringLiteral("16.4771"));
    QCOMPARE(window.constantInput->text(), QStringLiteral("-3e+16"));
    QCOMPARE(window.getConstant(), -3e16);

    // c2 follows its own box and changes nothing else.
    window.constantInput2->setText(QStringLiteral("2e16"));
    window.constant2NegativeBox->setChecked(true);
    QCOMPARE(window.constantInput2->text(), QStringLiteral("-2e+16"));
    QCOMPARE(window.constantInput->text(), QStringLiteral("-3e+16"));
    QCOMPARE(window.getConstant_1_plus_2(), -5e16);

    // A typed 0 is taken as it stands.
    window.constantNegativeBox->setChecked(false);
    window.constantInput->setText(QStringLiteral("0"));
    emit window.constantInput->editingFinished();
    // 0 has no logarithm, so it cannot come from the panel, whose own 0 means 10^0 = 1. The temp
    // curve equals the rework curve although c2 was last set to -2e+16, which shows that the temp
    // curve takes c1 alone.
    QCOMPARE(window.getConstant(), 0.0);
    QCOMPARE(valuesOf(graph(QStringLiteral("C-TEMP"))), valuesOf(graph(QStringLiteral("C-TEST"))));
    QCOMPARE(prompter()->messageCount(), 0);
    window.vanishedSilently();
}

void TestBackgroundRework::formula_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QStringList>("messages");
    // A digit after x is its power, so at the curve's value 2 the formula gives 2 * 4 - 3 * 2 + 1
    // = 3. The input is also rewritten with spaces around the operators.
    QTest::newRow("quadratic at 2") << "y=2x2-3x+1"
                                    << "y = 2x2 - 3x + 1"
                                    << "3" << QStringList{};
    // A coefficient of 1 is not assumed: a bare x adds nothing, so the factor becomes 0 and not 2.
    QTest::newRow("x needs its coefficient") << "y = x"
                                             << "y = x"
                                             << "0" << QStringList{};
    // Without an operator between 2x and 3 the formula is refused with a warning and the factor is
    // 1. A formula without y gives 1 as well, but no message.
    QTest::newRow("operator missing")
        << "y = 2x 3"
        << "y = 2x 3"
        << "1" << QStringList{"Warning: operators & coefficients mismatch..."};
    QTest::newRow("no y") << "z = 2x"
                          << "z = 2x"
                          << "1" << QStringList{};
}

void TestBackgroundRework::formula()
{
    QFETCH(QString, formula);
    QFETCH(QString, formatted);
    QFETCH(QString, factor);
    QFETCH(QStringList, messages);
    // The rework curve stands at 2: the mean over the intervals is 2.
    TabAdjustBackgroundReworkWindow* window = concentrationWindow(vcselConcentration);
    AdjustBackGroundReworkWindow* page = window->tab(0);
    QVERIFY(!page->formulaRow->isHidden());
    page->formulaInput->setText(formula);
    page->formulaButton->click();
    QCOMPARE(page->formulaInput->text(), formatted);
    QCOMPARE(page->factorInput->text(), factor);
    QCOMPARE(messageTexts(prompter()), messages);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::vcselTypedFactorMovesNothing()
{
    TabAdjustBackgroundReworkWindow* window = concentrationWindow(vcselConcentration);
    AdjustBackGroundReworkWindow* page = window->tab(0);
    QVERIFY(page->shiftController->isHidden());
    // The shift panel is hidden for the VCSEL process, and a typed factor does not reach the
    // rework curve, which stays at 2. The factor takes effect through the apply button, on the
    // reference: 5 * 3 - 0 = 15.
    page->factorInput->setText(QStringLiteral("3"));
    emit page->factorInput->editingFinished();
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-TEST"))).at(10), 2.0);
    page->applyButton->click();
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-1"))).at(10), 15.0);
    // No threshold test in VCSEL tabs.
    QCOMPARE(prompter()->messageCount(), 0);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::boundaryPairs()
{
    TabAdjustBackgroundReworkWindow* window = concentrationWindow();
    AdjustBackGroundReworkWindow* page = window->tab(0);
    QVERIFY(!page->boundariesRow->isHidden());
    page->applyingBoundariesBox->setChecked(true);
    // Default pairs are 50 wide and start 100 apart: 50 to 100, 150 to 200, 250 to 300. A pair's
    // place follows from its number and not from the order of checking, so checking the second
    // appended pair first makes no difference.
    QCOMPARE(linePos(page->firstBoundaryLeftLine), 50.0);
    QCOMPARE(linePos(page->firstBoundaryRightLine), 100.0);
    QVERIFY(wb()->isUnRemovableReferenceLine(page->firstBoundaryLeftLine));
    page->addBoundaryButton->click();
    page->addBoundaryButton->click();
    QCOMPARE(page->appendedBoundaryBoxes.size(), 2);
    QVERIFY(!page->appendedLeftLines.at(0));
    page->appendedBoundaryBoxes.at(1)->setChecked(true);
    page->appendedBoundaryBoxes.at(0)->setChecked(true);
    QCOMPARE(page->getAllBoundariesLeftPos(), (QList<double>{50, 150, 250}));
    QCOMPARE(page->getAllBoundariesRightPos(), (QList<double>{100, 200, 300}));
    // On this curve index equals depth. A left line at 50 gives index 51, the first point to its
    // right, while a right line at 100 gives index 100, the point on it. The interval is open on
    // the left and closed on the right, so two pairs that touch share no point.
    QCOMPARE(page->getAllBoundariesLeftIndex(QStringLiteral("reworkCurve")),
             (QList<int>{51, 151, 251}));
    QCOMPARE(page->getAllBoundariesRightIndex(QStringLiteral("referenceCurve")),
             (QList<int>{100, 200, 300}));
    QVERIFY(page->getAllBoundariesLeftIndex(QStringLiteral("otherCurve")).isEmpty());

    // A dragged pair comes back where it was left.
    wb()->shiftVerticalReferenceLineToPosition(page->appendedLeftLines.at(0), 160);
    page->appendedBoundaryBoxes.at(0)->setChecked(false);
    QCOMPARE(page->getAllBoundariesLeftPos(), (QList<double>{50, 250}));
    page->appendedBoundaryBoxes.at(0)->setChecked(true);
    QCOMPARE(linePos(page->appendedLeftLines.at(0)), 160.0);

    // Unchecking the main box hides every pair; the lists cover the whole curve.
    QPointer<QCPGraph> mainLeft = page->firstBoundaryLeftLine.data();
    page->applyingBoundariesBox->setChecked(false);
    QVERIFY(!mainLeft);
    for (QCheckBox* box : page->getAllBoundaries_CheckBoxList())
        QVERIFY(!box->isChecked());
    for (QCPGraph* line : page->getAllBoundariesLeft_List() + page->getAllBoundariesRight_List())
        QVERIFY(!line);
    // With no pair shown the lists still hold one interval, from 0 to 1e20, which ends far past
    // the last depth. Code that loops over the intervals needs no special case for an unbounded
    // curve.
    QCOMPARE(page->getAllBoundariesLeftPos(), QList<double>{0});
    QCOMPARE(page->getAllBoundariesRightPos(), QList<double>{1e20});
    QCOMPARE(page->shiftController->input()->text(), QStringLiteral("2"));

    // Showing an appended pair shows the main pair too, both where they were.
    page->appendedBoundaryBoxes.at(1)->setChecked(true);
    QVERIFY(page->applyingBoundariesBox->isChecked());
    QCOMPARE(linePositions(page->getAllBoundariesLeft_List()), (QList<double>{50, -1, 250}));
    QList<QCPGraph*> lefts = page->getAllBoundariesLeft_List();
    // The second argument counts the shown lines from 1, not the places in the list: number 2 is
    // the third entry, because the entry between is null. Asking for number 3 when two lines are
    // shown gives null.
    QCOMPARE(page->get_UnNULL_Boundary(&lefts, 2), lefts.at(2));
    QCOMPARE(page->get_UnNULL_Boundary(&lefts, 3), nullptr);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::oMergedApplyMovesTheBandToTheTarget()
{
    axes(true);
    flat(QStringLiteral("O-MERGED"), 1e17);
    flat(QStringLiteral("O-1"), 5e16);
    AdjustBackGroundReworkWindow window(wb()->reworkHost(), QStringLiteral("O-MERGED"),
                                        QStringLiteral("O-1"));
    QVERIFY(!window.shiftController->isEnabled());
    // For a merged O curve the apply button works on the rework curve and leaves the reference
    // alone. The band mean is 1e17, so the curve is lowered by 1e17 - 6e16 = 4e16 to reach 6e16.
    window.applyButton->click();
    QVERIFY(qFuzzyCompare(valuesOf(graph(QStringLiteral("O-MERGED"))).at(100), 6e16));
    QCOMPARE(valuesOf(graph(QStringLiteral("O-1"))).at(100), 5e16);
    // A band without the first value's level names the band.
    window.tLInput->setText(QStringLiteral("5000"));
    // The curve ends at 3000, so the band 5000 to 6000 holds no point. The apply is refused with a
    // message that names the band, and the curve keeps the 6e16 of the click before.
    window.tRInput->setText(QStringLiteral("6000"));
    window.applyButton->click();
    QCOMPARE(messageTexts(prompter()),
             QStringList{"Warning: fail__ no O background between 5000 and 6000 in O-MERGED"});
    QVERIFY(qFuzzyCompare(valuesOf(graph(QStringLiteral("O-MERGED"))).at(100), 6e16));
    window.vanishedSilently();
}

void TestBackgroundRework::oBackgroundBetweenBoundaries()
{
    axes(true);
    addCurve(wb(), QStringLiteral("Al-1"), {100, 200}, {1, 2});
    QCOMPARE(wb()->apply_O_background_betweenBoundaries(graph(QStringLiteral("Al-1")), 100, 200),
             QStringLiteral("srcCurve is not O"));
    // The first value at or right of 100 is 1e17; 1e18 lies outside half to one
    // and a half times it and is left out of the mean.
    QCPGraph* o = addCurve(wb(), QStringLiteral("O-1"), {50, 100, 150, 200, 250},
                           {3e17, 1e17, 1e18, 1.5e17, 1e17});
    QCOMPARE(wb()->apply_O_background_betweenBoundaries(o, 100, 200), QStringLiteral("done"));
    // Half to one and a half times 1e17 is 5e16 to 1.5e17, the upper limit included, so the mean
    // is (1e17 + 1.5e17) / 2 = 1.25e17. The shift 1.25e17 - 6e16 = 6.5e16 is taken from all five
    // points, also from those outside 100 to 200 and from the one left out of the mean: 3e17
    // becomes 2.35e17.
    const double b = 1.25e17;
    const QVector<double> expected{3e17 - (b - 6e16), 1e17 - (b - 6e16), 1e18 - (b - 6e16),
                                   1.5e17 - (b - 6e16), 1e17 - (b - 6e16)};
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY(qFuzzyCompare(valuesOf(o).at(i), expected.at(i)));
    QCPGraph* empty = addCurve(wb(), QStringLiteral("O-2"), {}, {});
    QCOMPARE(wb()->apply_O_background_betweenBoundaries(empty, 100, 200), QStringLiteral("done"));
}

void TestBackgroundRework::endsRewindTheReworkCurve_data()
{
    QTest::addColumn<QString>("rework");
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("byContinue");
    QTest::addColumn<bool>("rewound");
    // The C and element background rows expect the rework curve back at 4e16 after the end. An O
    // rework curve keeps its moved values, and for it the choice of button makes no difference.
    QTest::newRow("C background, Continue") << "C-TEST"
                                            << "" << true << true;
    QTest::newRow("O background, Continue") << "O-TEST"
                                            << "" << true << false;
    QTest::newRow("O background, Finished") << "O-TEST"
                                            << "" << false << false;
    QTest::newRow("element background, Finished") << "Ga-TEST"
                                                  << "Ga" << false << true;
}

void TestBackgroundRework::endsRewindTheReworkCurve()
{
    QFETCH(QString, rework);
    QFETCH(QString, element);
    QFETCH(bool, byContinue);
    QFETCH(bool, rewound);
    axes(true);
    flat(rework, 4e16);
    flat(QStringLiteral("Ref-1"), 5e16);
    flat(QStringLiteral("Ga-OLD"), 5e16);
    const int graphs = plot()->graphCount();
    auto* window =
        element.isEmpty()
            ? new AdjustBackGroundReworkWindow(wb()->reworkHost(), rework, QStringLiteral("Ref-1"))
            : new AdjustBackGroundReworkWindow(wb()->reworkHost(), rework, QStringLiteral("Ref-1"),
                                               element);
    window->shiftController->slider()->setValue(100);
    const double moved = valuesOf(graph(rework)).first();
    QVERIFY(moved > 4e16);
    QSignalSpy following(window, &ReworkWindow::do_the_following);
    QSignalSpy finished(window, &ReworkWindow::rework_finished);
    (byContinue ? window->continueButton : window->finishedButton)->click();
    QCOMPARE(following.count(), byContinue ? 1 : 0);
    QCOMPARE(finished.count(), byContinue ? 0 : 1);
    QCOMPARE(valuesOf(graph(rework)).first(), rewound ? 4e16 : moved);
    closeAndDelete(nullptr);
    // The temp curve stays; the window's copies went with it.
    const QString temp = rework.section('-', 0, 0) + QStringLiteral("-TEMP");
    // The part of the name before the first dash is the element, so "Ga-TEST" leads to "Ga-TEMP".
    // That curve is the one extra graph allowed for in the count below.
    QVERIFY(graph(temp));
    QCOMPARE(plot()->graphCount(), graphs + 1);
    QVERIFY(graph(rework)->visible());
}

void TestBackgroundRework::closeBoxTakesTheLinesAway()
{
    TabAdjustBackgroundReworkWindow* window = concentrationWindow();
    wb()->saveCurves(wb()->getDummyPath() + QStringLiteral("undo_temp.txt"));
    AdjustBackGroundReworkWindow* page = window->tab(0);
    page->applyingBoundariesBox->setChecked(true);
    page->addBoundaryButton->click();
    page->appendedBoundaryBoxes.at(0)->setChecked(true);
    QPointer<QCPGraph> left = page->firstBoundaryLeftLine.data();
    QPointer<QCPGraph> appended = page->appendedRightLines.at(0).data();
    QVERIFY(left && appended);
    QSignalSpy closed(window, &ReworkWindow::reworkWindow_closed);
    window->close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!left);
    QVERIFY(!appended);
    closeAndDelete(nullptr);
    // No line and no copy is left: only the two curves.
    QCOMPARE(plot()->graphCount(), 2);
    QCOMPARE(curveNames(wb()), (QStringList{"Al-TEST", "Al-1"}));
}

void TestBackgroundRework::tabLabelsAreNotReused()
{
    TabAdjustBackgroundReworkWindow* window = concentrationWindow();
    QTabWidget* tabs = window->tabWidget;
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Tab 1"));
    newTab(window);
    newTab(window);
    QCOMPARE(tabs->tabText(2), QStringLiteral("Tab 3"));
    QCOMPARE(tabs->currentIndex(), 2);
    QCOMPARE(window->tab(2)->tabIndex, 2);
    // Closing a tab that is not current only selects it.
    window->tabControllerClosingTab(1);
    // Four means Tab 1 to Tab 3 and the empty last tab: closing a tab in the background only
    // brings it to the front, and a second request, with the tab current, removes it.
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 1);
    tabs->setCurrentIndex(2);
    window->tabControllerClosingTab(2);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->currentIndex(), 1);
    newTab(window);
    // The number in a label goes on from the tabs opened so far, not from those still open: after
    // Tab 3 was closed the next one is Tab 4, although it stands at index 2.
    QCOMPARE(tabs->tabText(2), QStringLiteral("Tab 4"));
    QCOMPARE(tabs->tabText(3), QString());
    // The first tab is never closed.
    prompter()->answerButton(QMessageBox::Yes);
    tabs->setCurrentIndex(0);
    window->tabControllerClosingTab(0);
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->currentIndex(), 0);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::firstTabQuestion()
{
    TabAdjustBackgroundReworkWindow* window = concentrationWindow();
    newTab(window);
    QCOMPARE(window->tabWidget->currentIndex(), 1);
    QVERIFY(prompter()->calls.isEmpty());
    // Going back to the first tab asks, while opening the second one did not. With no answer
    // scripted the prompter returns the default button.
    window->tabWidget->setCurrentIndex(0);
    const QList<ScriptedPrompter::Call> asked = prompter()->callsOf(QStringLiteral("message"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).icon, QMessageBox::Question);
    QCOMPARE(asked.at(0).title, QStringLiteral("Question"));
    QCOMPARE(asked.at(0).text,
             QStringLiteral("The factor and constant will be apply to the whole curve"));
    QCOMPARE(asked.at(0).informativeText, QStringLiteral("Do you want to enter the first tab?"));
    QCOMPARE(asked.at(0).buttons, QMessageBox::Yes | QMessageBox::Cancel);
    QCOMPARE(asked.at(0).defaultButton, QMessageBox::Cancel);
    // Cancel (the default) keeps the tab that was current.
    QCOMPARE(window->tabWidget->currentIndex(), 1);
    // The answer is queued before the switch, because the question is asked while
    // setCurrentIndex() runs.
    prompter()->answerButton(QMessageBox::Yes);
    window->tabWidget->setCurrentIndex(0);
    QCOMPARE(window->tabWidget->currentIndex(), 0);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::leavingTheFirstTabCarriesItsChange()
{
    TabAdjustBackgroundReworkWindow* window = concentrationWindow();
    // With one tab nothing is carried.
    window->renewAllTabsFactor_causedBy_firstTabFactorChanged(2);
    QCOMPARE(window->tab(0)->factorInput->text(), QStringLiteral("1.0"));
    newTab(window);
    newTab(window);
    prompter()->answerButton(QMessageBox::Yes);
    window->tabWidget->setCurrentIndex(0);
    window->tab(1)->setFactorInputText(2);
    window->tab(1)->setConstantInputText(10);
    window->tab(2)->setFactorInputText(4);
    window->tab(2)->setConstantInputText(20);
    AdjustBackGroundReworkWindow* first = window->tab(0);
    // The initial inputs mark the state from which a change of the first tab is measured. What is
    // carried to the other tabs is the change from there: 3 / 2 = 1.5 for the factor and 6 - 5 = 1
    // for the constant.
    first->setInitialFactorInputText(2);
    first->factorInput->setText(QStringLiteral("3"));
    first->setInitialConstantInputText(5);
    first->constantInput->setText(QStringLiteral("6"));
    QCOMPARE(first->getDeltaFactor(), 1.5);
    QCOMPARE(first->getDeltaConstant(), 1.0);
    // On leaving, the other tabs' factors are multiplied and their constants added to: 2 * 1.5 = 3
    // and 10 + 1 = 11 in tab(1), 4 * 1.5 = 6 and 20 + 1 = 21 in tab(2). The change is then reset
    // to 1 and 0, so that leaving the first tab again without new input does not carry it twice.
    window->tabWidget->setCurrentIndex(1);
    QCOMPARE(window->tab(1)->factorInput->text(), QStringLiteral("3"));
    QCOMPARE(window->tab(1)->constantInput->text(), QStringLiteral("11"));
    QCOMPARE(window->tab(2)->factorInput->text(), QStringLiteral("6"));
    QCOMPARE(window->tab(2)->constantInput->text(), QStringLiteral("21"));
    QCOMPARE(first->getDeltaFactor(), 1.0);
    QCOMPARE(first->getDeltaConstant(), 0.0);
    // Leaving another tab carries nothing.
    window->tab(1)->factorInput->setText(QStringLiteral("9"));
    window->tabWidget->setCurrentIndex(2);
    QCOMPARE(window->tab(2)->factorInput->text(), QStringLiteral("6"));
    QCOMPARE(first->factorInput->text(), QStringLiteral("3"));
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::overlap_data()
{
    // The intervals column lists left and right of one tab after the other, so its length is twice
    // the number of tabs. secondTab is the tab expected to clash with tab 0.
    QTest::addColumn<QList<double>>("intervals");
    QTest::addColumn<bool>("overlapped");
    QTest::addColumn<int>("secondTab");
    QTest::newRow("sharing depths") << QList<double>{10, 25, 20, 30} << true << 1;
    // Two intervals that meet at 20 are accepted, since a point on the shared line belongs to the
    // left interval only.
    QTest::newRow("only touching") << QList<double>{10, 20, 20, 30} << false << 1;
    // 80 to 60 does not reach 10 to 20; the pair counts as overlapped because its right line lies
    // left of its left line.
    QTest::newRow("right line left of the left one") << QList<double>{10, 20, 80, 60} << true << 1;
    QTest::newRow("first and third tab") << QList<double>{10, 25, 200, 250, 20, 30} << true << 2;
}

void TestBackgroundRework::overlap()
{
    QFETCH(QList<double>, intervals);
    QFETCH(bool, overlapped);
    QFETCH(int, secondTab);
    TabAdjustBackgroundReworkWindow* window = concentrationWindow();
    for (int t = 1; t < intervals.size() / 2; ++t)
        newTab(window);
    for (int t = 0; t < intervals.size() / 2; ++t)
        mainInterval(window->tab(t), intervals.at(2 * t), intervals.at(2 * t + 1), wb());
    QCOMPARE(window->isTabsBoundariesOverlapped(), overlapped);
    if (overlapped) {
        // The two lists name just the clashing pairs, in tab order, so in the last row the lines
        // of the middle tab must be absent.
        QCOMPARE(window->overlappedLeftBoundaries,
                 (QList<QPointer<QCPGraph>>{window->tab(0)->firstBoundaryLeftLine,
                                            window->tab(secondTab)->firstBoundaryLeftLine}));
        QCOMPARE(window->overlappedRightBoundaries,
                 (QList<QPointer<QCPGraph>>{window->tab(0)->firstBoundaryRightLine,
                                            window->tab(secondTab)->firstBoundaryRightLine}));
    }
    // Activating the window tells about an overlap in its dialog.
    window->show();
    QApplication::setActiveWindow(window);
    // The overlap check runs when the window becomes active, so the test has to wait for the
    // activation before it asks for the dialog.
    QVERIFY(QTest::qWaitForWindowActive(window));
    QCOMPARE(bool(window->overlapDialog()), overlapped);
    if (overlapped) {
        QDialog* dialog = window->overlapDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Oops! Boundaries are overlapped!!"));
        QStringList texts;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        QCOMPARE(texts, (QStringList{"Some of the Boundaries are overlapped!!",
                                     "Please drag the boundaries to proper position, then press "
                                     "\"OK\" "}));
        // A tab's lines are otherwise shown only while it is current. The current tab here is the
        // last one, so a visible line of tab 0 means that the clashing lines were brought up to be
        // dragged.
        QVERIFY(window->tab(0)->firstBoundaryLeftLine->visible());
        dialog->findChild<QPushButton*>()->click();
        QVERIFY(!window->isOverlappedDialogShowned);
    }
    QCOMPARE(prompter()->messageCount(), 0);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::tabsApplyInOrder()
{
    TabAdjustBackgroundReworkWindow* window = concentrationWindow();
    AdjustBackGroundReworkWindow* first = window->tab(0);
    // The values here are around 10, far below the threshold the window opens with, so it is set
    // to 0 to keep the warning away.
    first->thresholdInput->setText(QStringLiteral("0"));
    first->factorInput->setText(QStringLiteral("2"));
    newTab(window);
    AdjustBackGroundReworkWindow* second = window->tab(1);
    QCOMPARE(second->factorInput->text(), QStringLiteral("2"));
    mainInterval(second, 100, 200, wb());
    second->factorInput->setText(QStringLiteral("3"));
    second->constantInput->setText(QStringLiteral("1"));
    // The apply button of one page applies all tabs, starting with the first. The order shows in
    // the result: 5 * 2 = 10, then 10 * 3 - 1 = 29. The second tab first would give (5 * 3 - 1) *
    // 2 = 28.
    second->applyButton->click();
    const QVector<double> values = valuesOf(graph(QStringLiteral("Al-1")));
    QCOMPARE(values.at(50), 10.0);  // the first tab alone: 5 x 2
    QCOMPARE(values.at(150), 29.0); // then the second: 10 x 3 - 1
    QCOMPARE(values.at(200), 29.0); // bounds included
    QCOMPARE(values.at(250), 10.0);
    QCOMPARE(wb()->getGraphTooltip(graph(QStringLiteral("Al-1"))),
             QStringLiteral("T0_F2F_C0C_S1S_L1L_R400R_T1_F3F_C1C_S1S_L101L_R200R_"));
    // Again with the same inputs: the same curve.
    second->applyButton->click();
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-1"))), values);
    QCOMPARE(prompter()->messageCount(), 0);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::constantOfAllTabsInTheTempCurve()
{
    TabAdjustBackgroundReworkWindow* window = concentrationWindow();
    newTab(window);
    prompter()->answerButton(QMessageBox::Yes);
    window->tabWidget->setCurrentIndex(0);
    mainInterval(window->tab(1), 100, 200, wb());
    window->tab(0)->constantController->set_input_text(1); // 10^1
    window->tab(1)->constantInput->setText(QStringLiteral("13"));
    window->applyEachTabConstantToCorrespondingBoundaries();
    QCPGraph* temp = graph(QStringLiteral("Al-TEMP"));
    QVERIFY(temp);
    // Inside its interval the second tab's constant replaces the first one's and does not add to
    // it: 10 is taken off first, then only the difference 13 - 10 = 3, which gives 2 - 13 = -11 at
    // depth 150. At depth 50, outside the interval, the curve stays at 2 - 10 = -8.
    QCOMPARE(valuesOf(temp).at(50), 2.0 - 10);
    QCOMPARE(valuesOf(temp).at(150), 2.0 - 10 - 3);
    QVERIFY(!graph(QStringLiteral("Al-TEST"))->visible());
    QCOMPARE(wb()->getGraphTooltip(temp),
             QStringLiteral("T0_F1F_C10C_S1S_L1L_R400R_T1_F1F_C13C_S1S_L101L_R200R_"));
    // Every step reuses what it has: nothing new on the chart.
    const int graphs = plot()->graphCount();
    for (int i = 0; i < 10; ++i)
        window->tab(0)->constantController->slider()->setValue(i * 10);
    QCOMPARE(plot()->graphCount(), graphs);
    QCOMPARE(wb()->undo.pauseLevel(), 0);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::threeTagsRebuildThreeTabs()
{
    axes(false);
    dense(QStringLiteral("Al-TEST"), 2);
    dense(QStringLiteral("Al-1"), 5);
    // The temp curve and its tags must be there before the window is constructed, because the
    // constructor reads them to rebuild the tabs.
    QCPGraph* temp = dense(QStringLiteral("Al-TEMP"), 2);
    wb()->setGraphTooltip(
        temp, createSegmentTagString(1.5, 10, QList<int>{10, 50}, QList<int>{20, 60}, 1, 0) +
                  createSegmentTagString(0.5, -2e16, QList<int>{100}, QList<int>{120}, 1.1, 1) +
                  createSegmentTagString(2, 5, QList<int>{200}, QList<int>{250}, 1, 2));
    auto* window =
        new TabAdjustBackgroundReworkWindow(wb()->reworkHost(), QStringLiteral("Al-TEST"),
                                            QStringLiteral("Al-1"), elementConcentration);
    QCOMPARE(window->realTabCount(), 3);
    QCOMPARE(window->tabWidget->tabText(2), QStringLiteral("Tab 3"));
    QCOMPARE(window->tabWidget->currentIndex(), 2);
    AdjustBackGroundReworkWindow* first = window->tab(0);
    QCOMPARE(first->factorInput->text(), QStringLiteral("1.5"));
    QCOMPARE(first->constantInput->text(), QStringLiteral("10"));
    // Two intervals: the main pair and the first appended one; one box more.
    QCOMPARE(first->appendedBoundaryBoxes.size(), 2);
    QVERIFY(first->appendedBoundaryBoxes.at(0)->isChecked());
    QVERIFY(!first->appendedBoundaryBoxes.at(1)->isChecked());
    // The lines are put one point outside the tagged indexes: 10 to 20 gives 9 and 21. The left
    // line cannot stand on the tagged point itself, as a point on the left line is not part of the
    // interval.
    QCOMPARE(first->getAllBoundariesLeftPos(), (QList<double>{9, 49}));
    QCOMPARE(first->getAllBoundariesRightPos(), (QList<double>{21, 61}));
    AdjustBackGroundReworkWindow* second = window->tab(1);
    QCOMPARE(second->factorInput->text(), QStringLiteral("0.5"));
    QCOMPARE(second->constantInput->text(), QStringLiteral("-2e+16"));
    QCOMPARE(second->getMagnify(), 1.1);
    // A restored scale is no new change: getMagnify() gives back 1.1 from the tag, while the
    // change counted from there is still 1.
    QCOMPARE(second->getDeltaScale(), 1.0);
    QCOMPARE(second->getAllBoundariesLeftPos(), QList<double>{99});
    QCOMPARE(second->getAllBoundariesRightPos(), QList<double>{121});
    QCOMPARE(window->tab(2)->getAllBoundariesLeftPos(), QList<double>{199});
    QCOMPARE(window->tab(2)->getAllBoundariesRightPos(), QList<double>{251});
    // Only the current tab's lines are shown.
    QVERIFY(!first->firstBoundaryLeftLine->visible());
    QVERIFY(window->tab(2)->firstBoundaryLeftLine->visible());
    QCOMPARE(prompter()->messageCount(), 0);
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::scaleStretchesInsideTheInterval()
{
    TabAdjustBackgroundReworkWindow* window = concentrationWindow();
    AdjustBackGroundReworkWindow* page = window->tab(0);
    QVERIFY(!page->scaleRow->isHidden());
    mainInterval(page, 100, 200, wb());
    page->horizonMagnifyFactorController->set_input_text(2);
    QCOMPARE(page->getDeltaScale(), 2.0);
    const QVector<double> keys = keysOf(graph(QStringLiteral("Al-TEST")));
    QCOMPARE(keys.size(), 401);
    // Points 101 to 200 from 100.9999: twice their span, the later points
    // moved by the growth.
    const double left = 101 - 0.0001;
    const double right = 200 + 0.0001;
    // In numbers, the span is 200.0001 - 100.9999 = 99.0002, so doubling it adds 99.0002. Point
    // 100 stays, point 200 goes to 100.9999 + 99.0001 * 2 = 299.0001, and point 300, right of the
    // interval, is pushed to 399.0002, so the keys stay in ascending order.
    const double grown = (right - left) * 2 - (right - left);
    QVERIFY(qFuzzyCompare(keys.at(100), 100.0));
    QVERIFY(qFuzzyCompare(keys.at(200), left + (200 - left) * 2));
    QVERIFY(qFuzzyCompare(keys.at(300), 300 + grown));
    QCOMPARE(keysOf(graph(QStringLiteral("Al-1"))), keys);
    // The lines move along with their points and end 0.0001 outside the first and last of them, so
    // the same points are still inside for the next step.
    QVERIFY(qFuzzyCompare(linePos(page->firstBoundaryLeftLine), keys.at(101) - 0.0001));
    QVERIFY(qFuzzyCompare(linePos(page->firstBoundaryRightLine), keys.at(200) + 0.0001));
    // Each step starts again from the opening curves, in the same copies.
    const int graphs = plot()->graphCount();
    page->horizonMagnifyFactorController->set_input_text(2);
    QCOMPARE(keysOf(graph(QStringLiteral("Al-TEST"))), keys);
    QCOMPARE(plot()->graphCount(), graphs);
    // Scale done in the current tab: the factor and constant controls take
    // over in every tab.
    newTab(window);
    window->tab(window->getCurrentTabIndex())->setMagnifyDoneChecked(true);
    for (int i = 0; i < window->realTabCount(); ++i) {
        QVERIFY(window->tab(i)->isMagnifyDoneChecked());
        QVERIFY(window->tab(i)->shiftController->isEnabled());
        QVERIFY(!window->tab(i)->horizonMagnifyFactorController->isEnabled());
    }
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::tabbedEndsAndEmptyWindow()
{
    {
        axes(false);
        dense(QStringLiteral("Al-TEST"), 2);
        TabAdjustBackgroundReworkWindow empty(wb()->reworkHost(), QStringLiteral("Al-TEST"),
                                              QStringLiteral("Al-1"), elementConcentration);
        // With Al-1 not on the chart yet there is nothing to adjust: the window has no tabs and no
        // layout and gives no message. Code that uses the window must therefore test tabWidget
        // first.
        QVERIFY(!empty.tabWidget);
        QVERIFY(!empty.layout());
        QCOMPARE(prompter()->messageCount(), 0);
        empty.vanishedSilently();
    }
    dense(QStringLiteral("Al-1"), 5);
    auto* window =
        new TabAdjustBackgroundReworkWindow(wb()->reworkHost(), QStringLiteral("Al-TEST"),
                                            QStringLiteral("Al-1"), elementConcentration);
    newTab(window);
    AdjustBackGroundReworkWindow* second = window->tab(1);
    // Concentration pages open with these panels disabled until the scale is done. This call
    // enables them directly, so that the slider can move the rework curve.
    second->set_FC_Controllers_enable(true);
    second->shiftController->slider()->setValue(5);
    QVERIFY(valuesOf(graph(QStringLiteral("Al-TEST"))).at(3) != 2.0);
    QSignalSpy following(window, &ReworkWindow::do_the_following);
    // The button belongs to the page, but the signal comes from the tabbed window around it, and
    // the whole window ends.
    second->continueButton->click();
    QCOMPARE(following.count(), 1);
    QVERIFY(window->hasEnded());
    closeAndDelete(nullptr);
    // The rework curve is back at its opening data; the temp curve stays.
    QCOMPARE(valuesOf(graph(QStringLiteral("Al-TEST"))).at(3), 2.0);
    QVERIFY(graph(QStringLiteral("Al-TEMP")));
}

void TestBackgroundRework::segmentTagsWithARefusingTab_data()
{
    QTest::addColumn<QString>("rework");
    QTest::addColumn<QString>("message");
    // A tab page for C or O background refuses other curves, and a C curve
    // whose points end before the averaging depth.
    QTest::newRow("not a C or O curve")
        << "Si-TEST"
        << "Warning: " + AdjustBackGroundReworkWindow::wrongCurveMessage;
    QTest::newRow("C curve without points past 180 nm")
        << "C-TEST"
        << "Warning: Come on, this is useless : |\nPlease reload the data and revise C-TEST "
           "before doing [Apply All]";
}

void TestBackgroundRework::segmentTagsWithARefusingTab()
{
    QFETCH(QString, rework);
    QFETCH(QString, message);
    axes(false);
    // Points at 10 and 100 serve both rows: the Si curve is refused for its name whatever its
    // depth, while the C curve passes the name test and is refused because it is too short.
    addCurve(wb(), rework, {10, 100}, {1e17, 1e17});
    dense(QStringLiteral("Ref-1"), 5);
    // The tags of two tabs, as the window writes them.
    tempCurveWithTags(rework.section('-', 0, 0), QStringLiteral("segment_tags_refused_tab.txt"));
    auto* window =
        new TabAdjustBackgroundReworkWindow(wb()->reworkHost(), rework, QStringLiteral("Ref-1"));
    // Without a process name the pages are those for C or O background. The first page refuses,
    // and no further tab is built for the second tag, so one tab is left that holds just the note.
    QCOMPARE(window->realTabCount(), 1);
    QVERIFY(window->tab(0)->isCloseMeNote());
    // The refusal is said once, not once per tag.
    QCOMPARE(messageTexts(prompter()), QStringList{message});
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

void TestBackgroundRework::segmentTagsOfMoreTabsThanTheWindowOpens()
{
    axes(false);
    dense(QStringLiteral("Al-TEST"), 2);
    dense(QStringLiteral("Al-1"), 5);
    tempCurveWithTags(QStringLiteral("Al"), QStringLiteral("segment_tags_200_tabs.txt"));
    auto* window =
        new TabAdjustBackgroundReworkWindow(wb()->reworkHost(), QStringLiteral("Al-TEST"),
                                            QStringLiteral("Al-1"), elementConcentration);
    // The number of tags in a tooltip does not decide how many tabs are opened beyond maxTabs: of
    // the 200 tags the first 10 are used, and one message names the rest.
    QCOMPARE(window->realTabCount(), SegmentTags::maxTabs);
    QCOMPARE(window->tabWidget->tabText(9), QStringLiteral("Tab 10"));
    // Tag 10 (tab index 9): constant 9 % 7, its interval at points 181 to 191.
    QCOMPARE(window->tab(9)->constantInput->text(), QStringLiteral("2"));
    QCOMPARE(window->tab(9)->getAllBoundariesLeftPos(), QList<double>{180});
    QCOMPARE(window->tab(9)->getAllBoundariesRightPos(), QList<double>{192});
    QCOMPARE(messageTexts(prompter()),
             QStringList{"Warning: The segment tags name 200 tabs and the window opens at most "
                         "10: tags 11 to 200 were left out."});
    window->vanishedSilently();
    closeAndDelete(nullptr);
}

QTEST_MAIN(TestBackgroundRework)
#include "tst_backgroundrework.moc"

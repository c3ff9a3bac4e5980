// The quantitative analysis window: its checks and warnings, the labels of
// Create and Append, the "Quan_" curves of Calculate with their groups and
// keys, the overlap refusal, and its settings object through the encrypted
// analysis-window file.
#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>

#include "analysis/analysishost.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "labels/avgrectanglelabel.h"
#include "labels/labelmanager.h"
#include "quantification/quantitativeanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/saverefusals.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// The tests drive a real window on a real workbench and read the outcome from the chart, the
// labels and the scripted prompter, which answers file dialogs and records messages in place of
// the user. Message counts are compared from zero, so a test relies on starting with a fresh
// workbench and prompter.
class TestQuantitativeWindow : public WorkbenchTest
{
    Q_OBJECT
public:
    // The fixture's workbench is made for cManager; the tests for cEngineer and cDeveloper build a
    // TestWorkbench of their own.
    TestQuantitativeWindow() : WorkbenchTest(cManager) {}

private slots:
    void inputWarnings_data();
    void inputWarnings();
    void calculateWarnings_data();
    void calculateWarnings();
    void calculateConvertsTheElementAndTheGroup();
    void recalculationRefillsTheSameCurves();
    void vanishedResultCurveIsMadeAgain();
    void curvesOpenedAgainServeTheirLabels();
    void restoredWindowRefillsItsCurves();
    void hybridLabelWithoutValuesIsRefused();
    void createOnOneMtxWithoutStepsMakesOneLabel();
    void createTwiceOverlaps();
    void appendPutsAHybridLabelInTheView();
    void inputChangesReachOnlyOwnLabels();
    void focusShowsOnlyOwnLabels();
    void settingsObject();
    void saveAndRestore();
    void saveRefusals_data();
    void saveRefusals();
    void restoreWithoutElementCloses();
    void engineerStepWindowSavesNothing();
    void editionWithoutChartLabelsSaysSo();

private:
    // Goes through the menu action, as a user would, and takes the last window in the list as the
    // new one. Tests with two windows depend on that order.
    QuantitativeAnalysisWindow* openWindow()
    {
        m_wb->window->on_actionQuantitative_Analysis_triggered();
        return m_wb->window->windows()->all<QuantitativeAnalysisWindow>().last();
    }
    // E-1 at keys 1 ... 4 (10, 20, 30, 40) and Si-1 at 5e22, Si-1 chosen
    // as Mtx1 with RSF 1e20 and SR 2.
    QuantitativeAnalysisWindow* elementAndMatrix();
    // The recorder of the fixture's workbench. A test with its own TestWorkbench has to ask that
    // one's prompter instead.
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
};

namespace {

// The colour that labels take when Calculate refuses them for overlapping.
const QColor overlapOrange(251, 119, 0);

// Returns the window it was given so that opening and filling can be one expression. Mtx names go
// into the rows from the top; rows past the list keep what they had.
QuantitativeAnalysisWindow* fill(QuantitativeAnalysisWindow* window, const QString& element,
                                 const QStringList& mtx)
{
    // Tests also pass names that are not on the chart, which the box can take only while it is
    // editable: on a fixed list setCurrentText ignores unknown text.
    window->quantitativeElementComboBox->setCurrentText(element);
    for (int i = 0; i < mtx.size(); ++i)
        window->mtxComboBoxList[i]->setCurrentText(mtx[i]);
    return window;
}

// The window holds its labels by QPointer, so a deleted label leaves a null entry in the list.
// Those are passed over, and the result can be shorter than the window's own list.
QList<AvgRectangleLabel*> windowLabels(QuantitativeAnalysisWindow* window)
{
    QList<AvgRectangleLabel*> labels;
    for (const QPointer<AvgRectangleLabel>& label : window->avgRectangleLabelList)
        if (label)
            labels.append(label.data());
    return labels;
}

// Counts the labels of the whole chart, whichever window made them. It needs a label manager,
// which the cDeveloper workbench does not have.
int avgLabelCount(VorlixWorkbench* wb)
{
    return wb->getLabelManager()->getAvgRectangleLabels().size();
}

// The corners lie at 6e22 and 4e22, so the rectangle encloses Si-1's level of 5e22. The area type
// is the name of an Mtx curve or "Hybrid Area".
AvgRectangleLabel* labelOver(QuantitativeAnalysisWindow* window, double left, double right,
                             const QString& areaType)
{
    return window->addAvgRectangleLabel(QCPGraphData(left, 6e22), QCPGraphData(right, 4e22),
                                        areaType);
}

} // namespace

QuantitativeAnalysisWindow* TestQuantitativeWindow::elementAndMatrix()
{
    addCurve(m_wb->window, QStringLiteral("E-1"), {1, 2, 3, 4}, {10, 20, 30, 40});
    addCurve(m_wb->window, QStringLiteral("Si-1"), {1, 2, 3, 4}, {5e22, 5e22, 5e22, 5e22});
    QuantitativeAnalysisWindow* window = fill(openWindow(), "E-1", {"Si-1"});
    // RSF and SR go into row 0, the row that names Si-1, because a label looks up its rate and
    // factor by the Mtx name.
    window->rsfLineEditList[0]->setText(QStringLiteral("1e20"));
    window->srLineEditList[0]->setText(QStringLiteral("2"));
    return window;
}

void TestQuantitativeWindow::inputWarnings_data()
{
    // Each row has one fault, and the message must name the curve at fault: in the last row Si-1
    // matches the element's four points and S-3 has three.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QStringList>("mtx");
    QTest::addColumn<QString>("message");
    QTest::newRow("no element") << "X-1" << QStringList{"Si-1"}
                                << "Cannot find the quantitative element: X-1";
    QTest::newRow("no Mtx") << "E-1" << QStringList{} << "Please choose at least one Mtx element";
    QTest::newRow("Mtx not on the chart")
        << "E-1" << QStringList{"Si-1", "Q-7"} << "Cannot find the Mtx element: Q-7";
    QTest::newRow("point counts differ")
        << "E-1" << QStringList{"Si-1", "S-3"}
        << "Quantitative element and mtx elements' data count should be the same.\n"
           "E-1's data count: 4\nS-3's data count: 3";
}

void TestQuantitativeWindow::inputWarnings()
{
    QFETCH(QString, element);
    QFETCH(QStringList, mtx);
    QFETCH(QString, message);
    addCurve(m_wb->window, "E-1", {1, 2, 3, 4}, {1, 2, 3, 4});
    addCurve(m_wb->window, "Si-1", {1, 2, 3, 4}, {1, 1, 1, 1});
    addCurve(m_wb->window, "S-3", {1, 2, 3}, {1, 1, 1});
    QuantitativeAnalysisWindow* window = fill(openWindow(), element, mtx);
    // Append and Create make nothing and say why, each once.
    QVERIFY(!window->appendLabelButtonClicked());
    window->createLabelButtonClicked();
    // One message from Append and one from Create; a check that ran twice within one click would
    // show up here.
    QCOMPARE(prompter()->messageCount(), 2);
    for (const ScriptedPrompter::Call& call : prompter()->callsOf("message")) {
        QCOMPARE(call.title, QStringLiteral("Warning"));
        QCOMPARE(call.text, message);
    }
    // Neither the window's list nor the chart may keep a label from a refused click.
    QVERIFY(window->avgRectangleLabelList.isEmpty());
    QCOMPARE(avgLabelCount(m_wb->window), 0);
}

void TestQuantitativeWindow::calculateWarnings_data()
{
    QTest::addColumn<bool>("withLabel");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("message");
    // The element exists in this row, so the missing label alone causes the refusal. The next row
    // has a label, so the check reaches the element.
    QTest::newRow("no label") << false << "E-1"
                              << "Please press [Create] first";
    QTest::newRow("element gone") << true << "Z-2"
                                  << "cannot find quantitativeElement: Z-2";
}

void TestQuantitativeWindow::calculateWarnings()
{
    QFETCH(bool, withLabel);
    QFETCH(QString, element);
    QFETCH(QString, message);
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    if (withLabel)
        QVERIFY(labelOver(window, 0, 5, "Si-1"));
    // Taken after the label is made and before Calculate, so that the comparison below shows that
    // a refused calculation adds no curve.
    const QStringList before = curveNames(m_wb->window);
    // Changed after the label is placed, since Create and Append refuse an element that is not on
    // the chart.
    window->quantitativeElementComboBox->setCurrentText(element);
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text, message);
    QCOMPARE(curveNames(m_wb->window), before);
    // A refused calculation is not counted.
    QCOMPARE(window->calculationCount, 0);
}

void TestQuantitativeWindow::calculateConvertsTheElementAndTheGroup()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    // O-1 shares Si-1's group 3, so it is converted with it.
    QCPGraph* oxygen = addCurve(m_wb->window, "O-1", {1, 2, 3, 4}, {7, 8, 9, 10});
    // The groups are set before Calculate, which takes its companion curves from the group of the
    // Mtx curve.
    m_wb->window->setGroupId(m_wb->window->findGraph(QStringLiteral("Si-1")), 3);
    m_wb->window->setGroupId(oxygen, 3);
    AvgRectangleLabel* label = labelOver(window, 0, 5, "Si-1");
    QVERIFY(label);
    QCOMPARE(label->getCheckedCount(), 1);
    // The label took SR from the window's row for Si-1.
    QCOMPARE(label->getSingleSR(), 2.0);

    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    QCPGraph* quanE = m_wb->window->findGraph(QStringLiteral("Quan_E-1"));
    QCPGraph* quanSi = m_wb->window->findGraph(QStringLiteral("Quan_Si-1"));
    QCPGraph* quanO = m_wb->window->findGraph(QStringLiteral("Quan_O-1"));
    QVERIFY(quanE && quanSi && quanO);
    // SR 2 times steps of 1, with the first step counted from 0.
    QCOMPARE(keysOf(quanE), (QVector<double>{2, 4, 6, 8}));
    const QVector<double> values = valuesOf(quanE);
    const QVector<double> expected{0.02, 0.04, 0.06, 0.08};
    QCOMPARE(values.size(), 4);
    // The differences are checked against a small bound because the quotients, such as 10 / 5e22 *
    // 1e20, need not be the exact doubles written above.
    for (int i = 0; i < 4; ++i)
        QVERIFY2(qAbs(values[i] - expected[i]) < 1e-15, qPrintable(QString::number(values[i])));
    QCOMPARE(keysOf(quanSi), (QVector<double>{2, 4, 6, 8}));
    QCOMPARE(valuesOf(quanSi), (QVector<double>{5e22, 5e22, 5e22, 5e22}));
    // O-1 is named in no Mtx row; it is converted for its group alone, and its values stay as they
    // were.
    QCOMPARE(valuesOf(quanO), (QVector<double>{7, 8, 9, 10}));
    // Grouped sources give grouped results; the element has no group.
    QCOMPARE(m_wb->window->getGroupId(quanSi), 103);
    // Sources in group 3 have their results in group 103, so the results belong together but not
    // with their sources.
    QCOMPARE(m_wb->window->getGroupId(quanO), 103);
    QCOMPARE(m_wb->window->getGroupId(quanE), 0);
    // The result is drawn against the same value axis as its source.
    QCOMPARE(quanSi->valueAxis(), m_wb->window->findGraph(QStringLiteral("Si-1"))->valueAxis());
    // The sources keep their points.
    QCOMPARE(keysOf(m_wb->window->findGraph(QStringLiteral("E-1"))), (QVector<double>{1, 2, 3, 4}));
}

void TestQuantitativeWindow::recalculationRefillsTheSameCurves()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    labelOver(window, 0, 5, "Si-1");
    window->calculateButtonClicked();
    const QStringList names = curveNames(m_wb->window);
    // A QPointer becomes null when its curve is deleted, so the later checks can tell a refilled
    // curve from a replaced one.
    QPointer<QCPGraph> first = m_wb->window->findGraph(QStringLiteral("Quan_E-1"));
    window->srLineEditList[0]->setText(QStringLiteral("3"));
    window->calculateButtonClicked();
    QCOMPARE(curveNames(m_wb->window), names);
    QCOMPARE(m_wb->window->findGraph(QStringLiteral("Quan_E-1")), first.data());
    // The label follows the changed input without being made again: SR 3 on steps of 1 gives 3, 6,
    // 9, 12.
    QCOMPARE(keysOf(first), (QVector<double>{3, 6, 9, 12}));
    QCOMPARE(window->calculationCount, 2);

    // Another element: a new curve, the old one stays.
    addCurve(m_wb->window, "F-1", {1, 2, 3, 4}, {1, 1, 1, 1});
    window->quantitativeElementComboBox->setCurrentText("F-1");
    window->calculateButtonClicked();
    // Still set, so calculating for F-1 did not delete the curve made for E-1.
    QVERIFY(first);
    QVERIFY(m_wb->window->findGraph(QStringLiteral("Quan_F-1")));
}

void TestQuantitativeWindow::vanishedResultCurveIsMadeAgain()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    labelOver(window, 0, 5, "Si-1");
    window->calculateButtonClicked();
    // Removes both results behind the window's back, so the second Calculate may not count on the
    // curves it filled the first time.
    for (const QString& name : {QStringLiteral("Quan_E-1"), QStringLiteral("Quan_Si-1")})
        m_wb->window->removeGraphFromCustomPlot(m_wb->window->findGraph(name));
    window->calculateButtonClicked();
    QCPGraph* quanE = m_wb->window->findGraph(QStringLiteral("Quan_E-1"));
    QCPGraph* quanSi = m_wb->window->findGraph(QStringLiteral("Quan_Si-1"));
    QVERIFY(quanE && quanSi);
    // Inputs and label are unchanged, so the new curves have to hold the same keys as the removed
    // ones.
    QCOMPARE(keysOf(quanE), (QVector<double>{2, 4, 6, 8}));
    QCOMPARE(keysOf(quanSi), (QVector<double>{2, 4, 6, 8}));
}

void TestQuantitativeWindow::curvesOpenedAgainServeTheirLabels()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    AvgRectangleLabel* label = labelOver(window, 0, 5, "Si-1");
    // Remove ALL, then the same file opened again.
    m_wb->window->on_actionRemove_ALL_triggered();
    QVERIFY(curveNames(m_wb->window).isEmpty());
    // The label outlives its curves and is left with none checked.
    QCOMPARE(label->getCheckedCount(), 0);
    // New curve objects under the old names: the label can find them by name only, since the
    // earlier objects are gone from the chart.
    addCurve(m_wb->window, QStringLiteral("E-1"), {1, 2, 3, 4}, {10, 20, 30, 40});
    addCurve(m_wb->window, QStringLiteral("Si-1"), {1, 2, 3, 4}, {5e22, 5e22, 5e22, 5e22});
    QCOMPARE(label->getCheckedCount(), 1);
    // The label has to refer to the new curve, not merely count one.
    QCOMPARE(label->getMtxGraphList().first(), m_wb->window->findGraph(QStringLiteral("Si-1")));
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    QCOMPARE(keysOf(m_wb->window->findGraph(QStringLiteral("Quan_E-1"))),
             (QVector<double>{2, 4, 6, 8}));
    QCOMPARE(keysOf(m_wb->window->findGraph(QStringLiteral("Quan_Si-1"))),
             (QVector<double>{2, 4, 6, 8}));
}

void TestQuantitativeWindow::restoredWindowRefillsItsCurves()
{
    // The element in the group of its Mtx curve: its own copy among the
    // group's takes a "~".
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    // With E-1 in group 3 it is converted twice, as the element and as a member of the group. Both
    // would be named "Quan_E-1", so one of them becomes "Quan_E-1~".
    m_wb->window->setGroupId(m_wb->window->findGraph(QStringLiteral("E-1")), 3);
    m_wb->window->setGroupId(m_wb->window->findGraph(QStringLiteral("Si-1")), 3);
    labelOver(window, 0, 5, "Si-1");
    window->calculateButtonClicked();
    const QStringList names{"E-1", "Si-1", "Quan_E-1", "Quan_E-1~", "Quan_Si-1"};
    QCOMPARE(curveNames(m_wb->window), names);
    // Kept across closing the window, so that the check at the end looks at these same curves.
    const QList<QCPGraph*> results{m_wb->window->findGraph(QStringLiteral("Quan_E-1")),
                                   m_wb->window->findGraph(QStringLiteral("Quan_E-1~")),
                                   m_wb->window->findGraph(QStringLiteral("Quan_Si-1"))};
    // Read while the window still exists; the settings are all that passes from it to the restored
    // one.
    QJsonObject settings = window->getAnalysisWindowJsonObject();
    closeAndDelete(window);

    // Five texts, one for each row. The new rate 3 differs from the 2 used before, so keys of 3,
    // 6, 9, 12 can only come from a fresh calculation.
    settings.insert("srList", QJsonArray{"3", "", "", "", ""});
    m_wb->window->createQuantitativeAnalysisWindow_byJsonObject(settings);
    QuantitativeAnalysisWindow* restored =
        m_wb->window->windows()->all<QuantitativeAnalysisWindow>().last();
    restored->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    // The same curves, refilled with the rate of the restored window.
    QCOMPARE(curveNames(m_wb->window), names);
    // The names are unchanged and the old pointers now show the new keys, so the curves were
    // refilled and not replaced.
    for (QCPGraph* result : results)
        QCOMPARE(keysOf(result), (QVector<double>{3, 6, 9, 12}));
    QCOMPARE(valuesOf(results[2]), (QVector<double>{5e22, 5e22, 5e22, 5e22}));
    // The element is in group 3 here, so unlike an ungrouped element its result lands in group
    // 103.
    QCOMPARE(m_wb->window->getGroupId(results[0]), 103);
}

void TestQuantitativeWindow::hybridLabelWithoutValuesIsRefused()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    // A hybrid label takes its values from the Mtx curves checked in its list, so it can end up
    // with none.
    AvgRectangleLabel* label = labelOver(window, 0, 5, "Hybrid Area");
    // Its only Mtx curve unchecked: nothing to apply to its points.
    label->setMtxGraphDeSelectOthers(nullptr);
    QCOMPARE(label->getCheckedCount(), 0);
    const QStringList before = curveNames(m_wb->window);
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    // The message names the label by its arrow's edges, which is how a user finds it among
    // several.
    QVERIFY(prompter()->lastMessage().text.contains(QStringLiteral("from 0 to 5")));
    QCOMPARE(curveNames(m_wb->window), before);
    QCOMPARE(window->calculationCount, 0);
}

void TestQuantitativeWindow::createOnOneMtxWithoutStepsMakesOneLabel()
{
    QVector<double> keys, flat, element;
    // Twenty points at 0, 5 ... 95 with a constant Mtx value, so there is no step at which Create
    // could split the range.
    for (int i = 0; i < 20; ++i) {
        keys << i * 5;
        flat << 5e22;
        element << 1e18;
    }
    addCurve(m_wb->window, "B-1", keys, element);
    addCurve(m_wb->window, "Si-1", keys, flat);
    QuantitativeAnalysisWindow* window = fill(openWindow(), "B-1", {"Si-1"});
    window->createLabelButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    const QList<AvgRectangleLabel*> labels = windowLabels(window);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0]->getCheckedCount(), 1);
    // The one arrow runs from the curve's first key to its last, 19 * 5 = 95.
    QCOMPARE(labels[0]->getArrowLeftKey(), 0.0);
    QCOMPARE(labels[0]->getArrowRightKey(), 95.0);
    // The mean of the constant Mtx curve, shown with four decimals.
    QCOMPARE(labels[0]->getLabelInfo(), QStringLiteral("5.0000e+22"));
}

void TestQuantitativeWindow::createTwiceOverlaps()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    window->createLabelButtonClicked();
    // The second Create adds to the first label and does not replace it. Both come from the same
    // curves, so their arrows cover the same keys.
    window->createLabelButtonClicked();
    const QList<AvgRectangleLabel*> labels = windowLabels(window);
    QCOMPARE(labels.size(), 2);
    window->calculateButtonClicked();
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text,
             QStringLiteral("Some of 'Two Way Arrows' are overlapped : |"));
    // Both labels of the pair are coloured, not just the later one.
    for (AvgRectangleLabel* label : labels)
        QCOMPARE(label->getColor(), overlapOrange);
    QVERIFY(!m_wb->window->findGraph(QStringLiteral("Quan_E-1")));
}

void TestQuantitativeWindow::appendPutsAHybridLabelInTheView()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    QCustomPlot* plot = m_wb->window->getCustomPlot();
    // Both axes are set to 0 ... 8 so that the label's place in the view comes out in whole
    // numbers.
    plot->xAxis->setRange(0, 8);
    QCPAxis* valueAxis = m_wb->window->findGraph(QStringLiteral("Si-1"))->valueAxis();
    // A linear scale makes the quarter points of the range 2 and 6; on a logarithmic axis they
    // would lie elsewhere, and 0 could not be a limit.
    valueAxis->setScaleType(QCPAxis::stLinear);
    valueAxis->setRange(0, 8);
    AvgRectangleLabel* label = window->appendLabelButtonClicked();
    QVERIFY(label);
    // The rectangle runs from a quarter to three quarters of each axis: 2 to 6 across, and from 6
    // at the top down to 2.
    QCOMPARE(label->getTopLeft(), QPointF(2, 6));
    QCOMPARE(label->getBottomRight(), QPointF(6, 2));
    // Its one Mtx curve stays checked: the label shows that curve's mean.
    QCOMPARE(label->getCheckedCount(), 1);
    QCOMPARE(label->getLabelInfo(), QStringLiteral("5.0000e+22"));
}

void TestQuantitativeWindow::inputChangesReachOnlyOwnLabels()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    // A second window with the same element and Mtx curve, so that the curve's name alone cannot
    // tell the two windows' labels apart.
    QuantitativeAnalysisWindow* other = fill(openWindow(), "E-1", {"Si-1"});
    other->srLineEditList[0]->setText(QStringLiteral("7"));
    AvgRectangleLabel* own = labelOver(window, 0, 5, "Si-1");
    AvgRectangleLabel* foreign = labelOver(other, 0, 5, "Si-1");
    window->srLineEditList[0]->setText(QStringLiteral("4"));
    // Text that is not a number reaches the label as an RSF of 0.
    window->rsfLineEditList[0]->setText(QStringLiteral("abc"));
    QCOMPARE(own->getSingleSR(), 4.0);
    QCOMPARE(own->getSingleRSF(), 0.0);
    QCOMPARE(foreign->getSingleSR(), 7.0);
    // The lower row of two naming the same curve wins.
    window->mtxComboBoxList[2]->setCurrentText("Si-1");
    // Rows 0 and 2 now both name Si-1, with SR 4 and 9; the lookup by name returns 9.
    window->srLineEditList[2]->setText(QStringLiteral("9"));
    QCOMPARE(window->getSR_byMtxName("Si-1"), 9.0);
    // The list follows the rows, so Si-1 counts twice.
    QCOMPARE(window->getMtxGraphList().size(), 2);
}

void TestQuantitativeWindow::focusShowsOnlyOwnLabels()
{
    QuantitativeAnalysisWindow* first = elementAndMatrix();
    QuantitativeAnalysisWindow* second = fill(openWindow(), "E-1", {"Si-1"});
    AvgRectangleLabel* a = labelOver(first, 0, 2, "Si-1");
    AvgRectangleLabel* b = labelOver(second, 3, 5, "Si-1");
    // Switched off in the second window alone: its labels hide their area text, while the first
    // window's box stays as it was.
    second->areaTypeCheckBox->setChecked(false);
    // Called directly, so the test does not depend on the platform giving a window the focus.
    m_wb->window->quantitativeAnalysisWindowGotFocusOperation(second);
    QVERIFY(!a->isLabelEnabled());
    QVERIFY(!a->getAvgRectangle()->visible());
    QVERIFY(b->isLabelEnabled());
    QVERIFY(b->getAvgRectangle()->visible());
    QVERIFY(!b->getAreaTypeText()->visible());
    QVERIFY(b->getMtxListText()->visible());
    // Going back has to undo both effects: the first window's label reappears with its area text,
    // and the other one is disabled.
    m_wb->window->quantitativeAnalysisWindowGotFocusOperation(first);
    QVERIFY(a->isLabelEnabled() && a->getAreaTypeText()->visible());
    QVERIFY(!b->isLabelEnabled());
}

void TestQuantitativeWindow::settingsObject()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    labelOver(window, 0, 5, "Si-1");
    // The last row is filled so that the saved array shows whether positions are kept.
    window->refComboBoxList[4]->setCurrentText("R-1");
    const QJsonObject object = window->getAnalysisWindowJsonObject();
    // QJsonObject returns its keys in sorted order, so this list is alphabetical whatever order
    // the window wrote them in.
    QCOMPARE(object.keys(),
             (QStringList{"avgRectangleLabelList", "msg", "mtxList", "quantitativeElement",
                          "refList", "rsfList", "srList", "threshold", "type"}));
    QCOMPARE(object.value("type").toString(), QStringLiteral("Quantitative Analysis Window"));
    QCOMPARE(object.value("msg").toString(), QStringLiteral("it works!!"));
    // Empty rows are saved as empty texts. Dropping them would move later entries up, and R-1 in
    // row 4 of refList would come back in another row.
    QCOMPARE(object.value("mtxList").toArray(), (QJsonArray{"Si-1", "", "", "", ""}));
    // Inputs are saved as the text in the field, not as numbers.
    QCOMPARE(object.value("srList").toArray(), (QJsonArray{"2", "", "", "", ""}));
    QCOMPARE(object.value("refList").toArray(), (QJsonArray{"", "", "", "", "R-1"}));
    QCOMPARE(object.value("threshold").toString(), QStringLiteral("0.8"));
    QCOMPARE(object.value("avgRectangleLabelList").toArray().size(), 1);

    // A column of another length is left as it is; the others are restored.
    QuantitativeAnalysisWindow* restored = openWindow();
    QJsonObject changed = object;
    // Four entries for five rows: the column is passed over as a whole, so Si-1 is not put into
    // row 0 either.
    changed.insert("mtxList", QJsonArray{"Si-1", "", "", ""});
    // Without labels, the restore is about the input columns alone.
    changed.insert("avgRectangleLabelList", QJsonArray());
    restored->loadJsonObject(changed);
    QCOMPARE(restored->mtxComboBoxList[0]->currentText(), QString());
    QCOMPARE(restored->srLineEditList[0]->text(), QStringLiteral("2"));
    QCOMPARE(restored->refComboBoxList[4]->currentText(), QStringLiteral("R-1"));
    QCOMPARE(prompter()->messageCount(), 0);
}

void TestQuantitativeWindow::saveAndRestore()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    AvgRectangleLabel* label = labelOver(window, 0.5, 4.5, "Si-1");
    // The arrow gets other edges than the rectangle, 1 to 4 inside 0.5 to 4.5, so a restore that
    // mixed the two up would be noticed.
    label->setTwoWayArrowBoundaries(1, 4);
    const QString path = m_env->filePath(QStringLiteral("boron run.json"));
    // Queues the answer to the file dialog; without it the Save click would have no path to use.
    prompter()->answerFile(path);
    window->saveButtonClicked();
    QCOMPARE(prompter()->messageCount(), 0);
    QCOMPARE(prompter()->callsOf("save").size(), 1);
    QCOMPARE(prompter()->callsOf("save").first().title, QStringLiteral("Save Analysis Window"));
    QVERIFY(QFile::exists(path));
    // Encrypted: no JSON text in the file.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The type name stands in the settings object, so finding it in the bytes would mean that
    // plain text was written.
    QVERIFY(!file.readAll().contains("Quantitative"));
    file.close();

    closeAndDelete(window);
    QVERIFY(m_wb->window->windows()->all<QuantitativeAnalysisWindow>().isEmpty());
    // Closing the window takes its label off the chart, so the label found after reopening comes
    // from the file.
    QCOMPARE(avgLabelCount(m_wb->window), 0);
    // This window writes no auto-saved settings.
    QVERIFY(QDir(m_wb->window->getDummyPath())
                .entryList({QStringLiteral("AutoSaved_*")}, QDir::Files)
                .isEmpty());

    // Opened the way any file is; the program has to recognise it as a quantitative analysis
    // window by itself.
    m_wb->window->openPaths({path});
    QCOMPARE(m_wb->window->windows()->all<QuantitativeAnalysisWindow>().size(), 1);
    QuantitativeAnalysisWindow* restored =
        m_wb->window->windows()->all<QuantitativeAnalysisWindow>().first();
    // The title starts with the file's name without its suffix.
    QCOMPARE(restored->windowTitle(), QStringLiteral("boron run - Quantitative Analysis Window"));
    QCOMPARE(restored->quantitativeElementComboBox->currentText(), QStringLiteral("E-1"));
    QCOMPARE(restored->rsfLineEditList[0]->text(), QStringLiteral("1e20"));
    const QList<AvgRectangleLabel*> labels = windowLabels(restored);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0]->getTopLeft().x(), 0.5);
    QCOMPARE(labels[0]->getArrowLeftKey(), 1.0);
    QCOMPARE(labels[0]->getArrowRightKey(), 4.0);
    QCOMPARE(labels[0]->getCheckedCount(), 1);
    QCOMPARE(prompter()->messageCount(), 0);
    restored->calculateButtonClicked();
    // The arrow ends at 4, exactly on the last key, which is still included, so all four points
    // are converted.
    QCOMPARE(keysOf(m_wb->window->findGraph(QStringLiteral("Quan_E-1"))),
             (QVector<double>{2, 4, 6, 8}));
}

void TestQuantitativeWindow::saveRefusals_data()
{
    // The rows come from a shared helper; saveRefusals() reads their name and message columns.
    addSaveRefusalRows();
}

void TestQuantitativeWindow::saveRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    // A plain file under this name: a path that treats it as a folder cannot be created.
    m_env->writeFile(QStringLiteral("blocker"), "not a folder");
    const QString path = name.isEmpty() ? QString() : m_env->filePath(name);
    // A row without a name queues no answer for the file dialog, and the path handed to the check
    // stays empty.
    if (!path.isEmpty())
        prompter()->answerFile(path);
    window->saveButtonClicked();
    verifySaveRefused(*prompter(), path, message);
}

void TestQuantitativeWindow::restoreWithoutElementCloses()
{
    QuantitativeAnalysisWindow* window = elementAndMatrix();
    labelOver(window, 0, 5, "Si-1");
    // Real settings with a single value changed, so the missing element is the sole reason for the
    // restore to fail.
    QJsonObject object = window->getAnalysisWindowJsonObject();
    object.insert("quantitativeElement", "Gone-1");
    // Held by QPointer because the window deletes itself, and the test must see that without
    // touching freed memory.
    QPointer<QuantitativeAnalysisWindow> restored = openWindow();
    restored->loadJsonObject(object);
    QCOMPARE(prompter()->messageCount(), 2);
    const QList<ScriptedPrompter::Call> calls = prompter()->callsOf("message");
    // The cause comes first, then the request to solve it before opening the window.
    QCOMPARE(calls[0].text, QStringLiteral("Cannot find the quantitative element: Gone-1"));
    QCOMPARE(calls[1].text, QStringLiteral("Please solve the problem before opening the "
                                           "quantitative analysis window : |"));
    QCOMPARE(calls[1].title, QStringLiteral("Warning"));
    // deleteLater() waits for the event loop, which does not run inside a test function, so the
    // pending deletion is carried out by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!restored);
    QCOMPARE(m_wb->window->windows()->all<QuantitativeAnalysisWindow>().size(), 1);
    // The first window keeps its label.
    QCOMPARE(avgLabelCount(m_wb->window), 1);
}

void TestQuantitativeWindow::engineerStepWindowSavesNothing()
{
    // A separate workbench with its own prompter. Paths still come from the fixture's m_env.
    TestWorkbench engineer(cEngineer);
    engineer->on_actionQuantitative_Analysis_triggered();
    QuantitativeAnalysisWindow* window = engineer->windows()->all<QuantitativeAnalysisWindow>().last();
    // Marks the window as one opened for a step of an automatic process, which is what makes Save
    // write nothing.
    window->openedForAutoProcess = true;
    const QString path = m_env->filePath(QStringLiteral("step.json"));
    // An answer is ready all the same, so a Save that did go ahead would have a path to write to.
    engineer.prompter->answerFile(path);
    window->saveButtonClicked();
    verifyStepWindowSavedNothing(*engineer.prompter, path);
}

void TestQuantitativeWindow::editionWithoutChartLabelsSaysSo()
{
    TestWorkbench developer(cDeveloper);
    QVERIFY(!developer->getLabelManager());
    // Element and Mtx curve are both present and of equal length, so none of the input warnings
    // can come before the one about labels.
    addCurve(developer.window, QStringLiteral("E-1"), {1, 2, 3, 4}, {10, 20, 30, 40});
    addCurve(developer.window, QStringLiteral("Si-1"), {1, 2, 3, 4}, {5e22, 5e22, 5e22, 5e22});
    developer->on_actionQuantitative_Analysis_triggered();
    QuantitativeAnalysisWindow* window =
        fill(developer->windows()->all<QuantitativeAnalysisWindow>().last(), "E-1", {"Si-1"});
    const QString noLabels = QStringLiteral(
        "This edition of the program has no chart labels, so the Quantitative Analysis Window "
        "cannot place any: Create, Append and Calculate have nothing to work with.");
    // Clears the record after checking so that the next action is counted from zero. A failed
    // check returns from the lambda only: the calls then stay recorded, and the following counts
    // fail as well.
    const auto saidOnce = [&](const char* what) {
        QVERIFY2(developer.prompter->messageCount() == 1, what);
        QCOMPARE(developer.prompter->lastMessage().text, noLabels);
        QCOMPARE(developer.prompter->lastMessage().title, QStringLiteral("Warning"));
        developer.prompter->calls.clear();
    };
    window->createLabelButtonClicked();
    saidOnce("Create");
    QVERIFY(!window->appendLabelButtonClicked());
    saidOnce("Append");
    window->calculateButtonClicked();
    saidOnce("Calculate");

    // A window restored with three labels says it once and stays open with its inputs.
    QJsonObject settings = window->getAnalysisWindowJsonObject();
    // Three label objects, though empty, would give three messages if the restore complained once
    // for each label.
    settings.insert("avgRectangleLabelList",
                    QJsonArray{QJsonObject(), QJsonObject(), QJsonObject()});
    settings.insert("rsfList", QJsonArray{"1e20", "", "", "", ""});
    developer->createQuantitativeAnalysisWindow_byJsonObject(settings);
    saidOnce("restore");
    QuantitativeAnalysisWindow* restored =
        developer->windows()->all<QuantitativeAnalysisWindow>().last();
    // Makes sure that the restore opened a window of its own and that the checks below do not read
    // the first one.
    QVERIFY(restored != window);
    // Had the restore scheduled the window for deletion, as it does for a missing element, it
    // would be gone after this.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(restored->isVisible());
    QCOMPARE(restored->rsfLineEditList[0]->text(), QStringLiteral("1e20"));
    QCOMPARE(restored->mtxComboBoxList[0]->currentText(), QStringLiteral("Si-1"));
}

// Makes a QApplication first, which the widgets in these tests need before they can be created.
QTEST_MAIN(TestQuantitativeWindow)
#include "tst_quantitativewindow.moc"

// The main window's label commands: curve-name labels at their places, the
// Y2 arrow texts, aligning onto a typed height, and peak assignments that
// always come to rest.
#include <QTest>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

// Drives a whole workbench window in each test and reads the results back from its label manager.
// The window is a local of the test function, so it is gone before cleanup() drops the environment
// it ran in. The commands are called on the window directly, except for aligning, which goes
// through the menu action while the scripted prompter answers the question. Labels are picked by
// their place in the manager's list, which the tests expect in order of creation.
class TestLabelCommands : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls init() before each data row as well as before each plain test function, so each
    // row gets a fresh environment. cleanup() has already emptied the pointer by then, so two
    // environments never exist side by side.
    void init() { m_env.reset(new TestEnvironment); }
    void cleanup() { m_env.reset(); }

    void curveNameLabels_data();
    void curveNameLabels();
    void curveOnY2GetsAnArrow();
    void alignToATypedHeight_data();
    void alignToATypedHeight();
    void peakAssignmentComesToRest_data();
    void peakAssignmentComesToRest();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestLabelCommands::curveNameLabels_data()
{
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<QVector<double>>("xs");
    // Labels stand at 10 %, 35 % and 60 % of the visible width, counted from the lower bound: in
    // 200..300 the second one is at 200 + 0.35 * 100 = 235. A range from 0 alone would not show
    // whether the lower bound is added.
    QTest::newRow("from 0") << 0.0 << 100.0 << QVector<double>{10, 35, 60};
    QTest::newRow("from 200") << 200.0 << 300.0 << QVector<double>{210, 235, 260};
}

void TestLabelCommands::curveNameLabels()
{
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(QVector<double>, xs);
    TestWorkbench wb(cCustomer);
    QList<QCPGraph*> curves;
    for (const QString& name : {QStringLiteral("B-1"), QStringLiteral("As-1"), QStringLiteral("P-1")})
        curves << addCurve(wb.window, name, {10, 20}, {1e17, 1e18}, QColor(200, 0, 0));
    TessalinePlot* plot = wb->ui->customPlot;
    plot->xAxis->setRange(lower, upper);
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis->setRange(1e15, 1e21);
    wb->addCurvesTextLabel(curves);
    const QList<Label*>& labels = wb->getLabelManager()->getLabels();
    QCOMPARE(labelTexts(wb.window), (QStringList{"B-1", "As-1", "P-1"}));
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(qFuzzyCompare(labels.at(i)->getXPos(), xs.at(i)), qPrintable(QString::number(labels.at(i)->getXPos())));
        // 80 % of the logarithmic range: 10^(15 + 0.8 * 6).
        QVERIFY(qFuzzyCompare(labels.at(i)->getYPos(), std::pow(10.0, 19.8)));
        QCOMPARE(labels.at(i)->getColor(), QColor(200, 0, 0));
    }
}

void TestLabelCommands::curveOnY2GetsAnArrow()
{
    TestWorkbench wb(cCustomer);
    QCPGraph* y1 = addCurve(wb.window, QStringLiteral("B-1"), {10, 20}, {1, 2});
    QCPGraph* y2 = addCurve(wb.window, QStringLiteral("Si-1"), {10, 20}, {1, 2});
    wb->setGraph_to_yAxis2(y2);
    // The two routes spell the arrow differently, and the list below pins both:
    // addCurveTextLabel() puts a blank before it, the legend route does not.
    wb->addCurveTextLabel(y1, 10, 1);
    wb->addCurveTextLabel(y2, 10, 1);
    wb->legendClickedGraph = y2;
    wb->addEditableText_forlegendClickedCurve();
    wb->legendClickedGraph = y1;
    wb->addEditableText_forlegendClickedCurve();
    QCOMPARE(labelTexts(wb.window), (QStringList{"B-1", "Si-1 ->", "Si-1->", "B-1"}));
    // last() is the B-1 text from the legend route, because B-1 was the second curve set as
    // clicked. Its x is the middle of the axis, not a place on the curve.
    TextLabel* centred = qobject_cast<TextLabel*>(wb->getLabelManager()->getLabels().last());
    QCOMPARE(centred->getFontSize(), 10);
    QVERIFY(qFuzzyCompare(centred->getXPos(), wb->get_center_of_xAxis()));
    // Without a legend-clicked curve nothing is added.
    wb->legendClickedGraph = nullptr;
    wb->addEditableText_forlegendClickedCurve();
    QCOMPARE(wb->getLabelManager()->getLabelCount(), 4);
}

void TestLabelCommands::alignToATypedHeight_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    // The height both labels must reach. 0 marks the rows where nothing may move, and the labels
    // then keep their own 1e16 and 1e17.
    QTest::addColumn<double>("y");
    QTest::newRow("1e18") << "1e18" << true << 1e18;
    QTest::newRow("cancelled") << "1e18" << false << 0.0;
    QTest::newRow("no number") << "high" << true << 0.0;
}

void TestLabelCommands::alignToATypedHeight()
{
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(double, y);
    TestWorkbench wb(cCustomer);
    LabelManager* labels = wb->getLabelManager();
    TextLabel* first = labels->createTextLabel(QStringLiteral("one"), QStringLiteral("editableTextLabel"));
    TextLabel* second = labels->createTextLabel(QStringLiteral("two"), QStringLiteral("editableTextLabel"));
    first->setCoords(10, 1e16);
    second->setCoords(50, 1e17);
    first->setSelected(true);
    second->setSelected(true);
    // The answer has to be queued before the trigger, because the action asks for the text while
    // trigger() is still running.
    wb.prompter->answerText(typed, ok);
    wb->ui->actionAlignYPosSelectedLabel->trigger();
    // Exactly one question in each row: text that is no number ends the command without asking
    // again.
    QCOMPARE(wb.prompter->callsOf(QStringLiteral("text")).size(), 1);
    QCOMPARE(wb.prompter->callsOf(QStringLiteral("text")).first().title, QStringLiteral("Align to YPos"));
    QCOMPARE(wb.prompter->callsOf(QStringLiteral("text")).first().text, QStringLiteral("Please input YPos"));
    QCOMPARE(first->getYPos(), y ? y : 1e16);
    QCOMPARE(second->getYPos(), y ? y : 1e17);
}

void TestLabelCommands::peakAssignmentComesToRest_data()
{
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<bool>("enforce");
    QTest::addColumn<QString>("answer");
    QTest::newRow("log, enforced") << true << true << "done";
    QTest::newRow("log, not enforced") << true << false << "skip";
    QTest::newRow("linear, at or below 0") << false << true << "done";
}

void TestLabelCommands::peakAssignmentComesToRest()
{
    QFETCH(bool, logAxis);
    QFETCH(bool, enforce);
    QFETCH(QString, answer);
    TestWorkbench wb(cCustomer);
    TessalinePlot* plot = wb->ui->customPlot;
    plot->resize(1000, 700);
    plot->xAxis->setRange(0, 100);
    if (logAxis) {
        plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
        plot->yAxis->setRange(1, 1e6);
        addCurve(wb.window, QStringLiteral("spectrum-1"), {10, 50, 90}, {10, 1e3, 10});
    } else {
        plot->yAxis->setRange(-100, 0);
        addCurve(wb.window, QStringLiteral("spectrum-1"), {10, 50, 90}, {-90, -50, -90});
    }
    // A wide label over the whole upper chart, which a raised label never leaves.
    TextLabel* wall = wb->getLabelManager()->createTextLabel(QString(400, QLatin1Char('W')) +
                                                                 QString(QStringLiteral("\nW")).repeated(40),
                                                             QStringLiteral("editableTextLabel"));
    // On the linear axis -25 is halfway between the peak at -50 and the top at 0, so the wall
    // covers the space into which a label above the peak would go.
    wall->setCoords(50, logAxis ? 1e4 : -25);
    plot->replot();

    // No free place can be found under the wall, so the search must end by itself: enforced it
    // settles for a place and answers "done", otherwise it gives up with "skip".
    QCOMPARE(wb->locatePeakAssignment(QStringLiteral("Si+"), 50, enforce), answer);
    const QStringList texts = labelTexts(wb.window);
    QCOMPARE(texts.contains(QStringLiteral("Si+")), answer == QLatin1String("done"));
    // After a skip the last label is the wall, so the checks on last() make sense only for a
    // finished assignment.
    if (answer == QLatin1String("done")) {
        auto* label = qobject_cast<TextLabel*>(wb->getLabelManager()->getLabels().last());
        QCOMPARE(label->moveMode, 1);
        QVERIFY(label->getIndicatorArrow());
        // It stays below the top of Y1 (or where it started, at or below 0).
        QVERIFY(label->getYPos() <= plot->yAxis->range().upper);
    }
}

QTEST_MAIN(TestLabelCommands)
#include "tst_labelcommands.moc"

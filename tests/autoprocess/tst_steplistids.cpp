/*
 * Checks the functions that number the helper's steps and choose which of them play on, with plain
 * lists and no widgets. Ids count from 1 as the user sees them, while positions count from 0, so
 * step 2 sits at position 1. The data rows keep the two apart: "after" and the first arrow step
 * are ids, the expected lists hold positions.
 */
#include <QTest>

#include "autoprocess/steplistids.h"

// The numbering of the helper's steps and the steps a chain plays on.
class TestStepListIds : public QObject
{
    Q_OBJECT
private slots:
    void idItems();
    void addTarget_data();
    void addTarget();
    void chains_data();
    void chains();
};

void TestStepListIds::idItems()
{
    // For n steps the items are an empty one and 1 to n + 1; the last number is the place after
    // the final step.
    QCOMPARE(StepListIds::idComboItems(0), (QStringList{"", "1"}));
    QCOMPARE(StepListIds::idComboItems(4), (QStringList{"", "1", "2", "3", "4", "5"}));
}

void TestStepListIds::addTarget_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("stepCount");
    QTest::addColumn<int>("target");
    QTest::newRow("empty item on a new helper") << "" << 0 << 1;
    // With three steps the items end at 4, so appending yields id 4. Text that is no number counts
    // as 0 and appends as well.
    QTest::newRow("empty item appends") << "" << 3 << 4;
    QTest::newRow("zero appends") << "0" << 3 << 4;
    QTest::newRow("no number appends") << "abc" << 3 << 4;
    QTest::newRow("insert at 2") << "2" << 3 << 2;
    QTest::newRow("one after the last") << "4" << 3 << 4;
    QTest::newRow("beyond the items") << "5" << 3 << -1;
    QTest::newRow("negative") << "-1" << 3 << -1;
}

void TestStepListIds::addTarget()
{
    QFETCH(QString, text);
    QFETCH(int, stepCount);
    QFETCH(int, target);
    // The items come from idComboItems(), so both functions have to agree on the highest id.
    QCOMPARE(StepListIds::addTarget(text, StepListIds::idComboItems(stepCount)), target);
}

void TestStepListIds::chains_data()
{
    const QString peak = QStringLiteral("peak align");
    const QString p2p88 = QStringLiteral("88 point-to-point align");
    const QString p2pApi = QStringLiteral("API point-to-point align");
    const QString mqw = QStringLiteral("MQW align");
    QTest::addColumn<QStringList>("processes");
    QTest::addColumn<int>("after");
    QTest::addColumn<QList<int>>("positionsAfter");
    QTest::addColumn<QList<int>>("afterServiceStep");
    // An id, or -1 when the chain has no service step.
    QTest::addColumn<int>("firstArrowStep");
    // Steps 2 and 3 are service steps: after step 1 only the first of them plays.
    QTest::newRow("two service steps")
        << QStringList{peak, p2p88, p2p88, mqw} << 1 << QList<int>{1, 3} << QList<int>{2, 3} << 2;
    QTest::newRow("after the last step")
        << QStringList{peak, mqw} << 2 << QList<int>{} << QList<int>{} << -1;
    QTest::newRow("only service step is the last")
        << QStringList{peak, mqw, p2pApi} << 3 << QList<int>{} << QList<int>{} << 3;
    // The service steps are at positions 0 and 3. Playing from the start skips just 3. The list
    // after the service step takes 1, which follows the first of them, then 4, which follows the
    // last, and leaves out 2.
    QTest::newRow("steps between the service steps stay")
        << QStringList{p2p88, peak, mqw, p2pApi, peak} << 0 << QList<int>{0, 1, 2, 4}
        << QList<int>{1, 4} << 1;
    // The step after the one service step plays once, then the rest.
    QTest::newRow("one service step and steps after it")
        << QStringList{peak, p2p88, mqw, peak} << 2 << QList<int>{2, 3} << QList<int>{2, 3} << 2;
    QTest::newRow("one service step and one step after it")
        << QStringList{p2pApi, mqw} << 1 << QList<int>{1} << QList<int>{1} << 1;
}

void TestStepListIds::chains()
{
    QFETCH(QStringList, processes);
    QFETCH(int, after);
    QFETCH(QList<int>, positionsAfter);
    QFETCH(QList<int>, afterServiceStep);
    QFETCH(int, firstArrowStep);
    QCOMPARE(StepListIds::positionsAfter(processes, after), positionsAfter);
    QCOMPARE(StepListIds::positionsAfterServiceStep(processes), afterServiceStep);
    QCOMPARE(StepListIds::firstArrowStepId(processes), firstArrowStep);
}

QTEST_GUILESS_MAIN(TestStepListIds)
#include "tst_steplistids.moc"

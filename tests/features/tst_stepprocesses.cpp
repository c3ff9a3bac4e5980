/*
 * Pins the table that ties the names of auto-process steps to numbered processes, and the wording
 * of the replies sent when a step cannot run. The tests call StepProcesses directly without an
 * object, and they share no state, so their order does not matter. Slots ending in _data fill a
 * table of rows, and Qt Test runs the slot of the same name once for each row. Replies are
 * compared as whole texts, so spelling, blanks and underscores are part of what is held fixed.
 */
#include <QTest>

#include "features/stepprocesses.h"

// The auto-process step vocabulary and the texts of the refusals.
class TestStepProcesses : public QObject
{
    Q_OBJECT
private slots:
    void tableOfNames();
    void exactNamesOnly_data();
    void exactNamesOnly();
    void mismatch_data();
    void mismatch();
    void missingCurves();
    void outgoingReplies_data();
    void outgoingReplies();
};

void TestStepProcesses::tableOfNames()
{
    QCOMPARE(StepProcesses::names().size(), 37);
    // The list and the enumeration are counted separately, so a name added without its process, or
    // the reverse, is noticed.
    QCOMPARE(int(StepProcesses::ProcessCount), 37);
    QCOMPARE(StepProcesses::processOf(QStringLiteral("peak align")), StepProcesses::PeakAlign);
    QCOMPARE(StepProcesses::processOf(QStringLiteral("concurrent")), StepProcesses::Concurrent);
    // A fixed number notices an entry inserted further up, which would shift the later rows while
    // names and processes still agreed with each other.
    QCOMPARE(int(StepProcesses::Concurrent), 11);
    QCOMPARE(StepProcesses::processOf(QStringLiteral("replace & merge")),
             StepProcesses::ReplaceAndMerge);
    QCOMPARE(int(StepProcesses::AverageHorizonCrossPointsAlign), 31);
    QCOMPARE(StepProcesses::processOf(QStringLiteral("average horizon cross points align(by In-2)")),
             StepProcesses::AverageHorizonCrossPointsAlignByIn2);
    QCOMPARE(StepProcesses::processOf(QStringLiteral("group normalize")),
             StepProcesses::GroupNormalize);
    // Every name finds its own row.
    for (int row = 1; row <= 37; ++row)
        QCOMPARE(int(StepProcesses::processOf(StepProcesses::nameOf(StepProcesses::Process(row)))),
                 row);
    QCOMPARE(StepProcesses::nameOf(StepProcesses::None), QString());
}

void TestStepProcesses::exactNamesOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("capital letter") << "Peak align";
    QTest::newRow("trailing blank") << "peak align ";
    QTest::newRow("empty") << "";
    // A slot name from a file is no process.
    QTest::newRow("a slot name") << "deleteGraph";
    // The table has a longer name that begins with these words, so a lookup by prefix would
    // wrongly find a process here.
    QTest::newRow("part of a name") << "average horizon cross points";
}

void TestStepProcesses::exactNamesOnly()
{
    QFETCH(QString, name);
    QCOMPARE(StepProcesses::processOf(name), StepProcesses::None);
}

void TestStepProcesses::mismatch_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("process");
    // True means that the source may be used, and misMatch_checking() returns the same sense,
    // although its name suggests the opposite.
    QTest::addColumn<bool>("fits");
    QTest::newRow("MQW align without In") << "Al-1" << "MQW align" << false;
    QTest::newRow("MQW align with In") << "In-3" << "MQW align" << true;
    // "GaInN-3" holds "In" from its third character on, so a test of the beginning alone would
    // refuse it.
    QTest::newRow("In anywhere in the name") << "GaInN-3" << "MQW align" << true;
    QTest::newRow("case counts") << "in-3" << "MQW align" << false;
    QTest::newRow("the unlocked form is not checked") << "Al-1" << "MQW align - unlocked" << true;
    QTest::newRow("another process") << "Al-1" << "peak align" << true;
}

void TestStepProcesses::mismatch()
{
    QFETCH(QString, source);
    QFETCH(QString, process);
    QFETCH(bool, fits);
    QCOMPARE(StepProcesses::misMatch_checking(source, process, QStringLiteral("ignored")), fits);
    // Only a refused pair has a reply to compare. Step 7 with "Al-1" gives "fail__7 MQW align
    // srcCurve should contains In_Al-1".
    if (!fits)
        QCOMPARE(StepProcesses::mismatchReply(7, source),
                 QStringLiteral("fail__7 MQW align srcCurve should contains In_") + source);
}

void TestStepProcesses::missingCurves()
{
    QVERIFY(StepProcesses::runsWithoutSource(QStringLiteral("*-*")));
    QVERIFY(StepProcesses::runsWithoutSource(QStringLiteral("pass")));
    QVERIFY(!StepProcesses::runsWithoutSource(QStringLiteral("Al-1")));
    QVERIFY(StepProcesses::runsWithoutDestination(QStringLiteral("bypass-2")));
    // "*-*" excuses a missing source but not a missing destination, so the two checks cannot share
    // one list of names.
    QVERIFY(!StepProcesses::runsWithoutDestination(QStringLiteral("*-*")));
    QCOMPARE(StepProcesses::sourceMissingReply(3, QStringLiteral("Al-9")),
             QStringLiteral("Warning__3 cannot find srcCurve_Al-9"));
    // This reply has a blank between "Warning__" and the step number, which the one for the source
    // lacks.
    QCOMPARE(StepProcesses::destinationMissingReply(3, QStringLiteral("Al-9")),
             QStringLiteral("Warning__ 3 cannot find desCurve_Al-9"));
    QCOMPARE(StepProcesses::notBuiltYetReply(4, QStringLiteral("grouped align")),
             QStringLiteral("fail__4 grouped align is not built yet"));
}

void TestStepProcesses::outgoingReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("outgoing");
    QTest::newRow("done") << "done" << "done";
    QTest::newRow("the Si text") << "need Curve In to do the Si Peak Align"
                                 << "need Curve In to do the Si Peak Align";
    // Each asterisk turns into two underscores, so "_*-*" becomes "___-__": the first underscore
    // was there before.
    QTest::newRow("asterisks") << "Warning__ 2 cannot find desCurve_*-*"
                               << "Warning__ 2 cannot find desCurve___-__";
    QTest::newRow("line breaks kept") << "Oops! somthing wrong \n[MQWAlign] \n"
                                      << "Oops! somthing wrong \n[MQWAlign] \n";
    // Nine characters that Windows does not allow in file names are each replaced by two
    // underscores, while the letters between them show that nothing else is lost.
    QTest::newRow("every unsafe character") << "a\\b/c:d*e?f\"g<h>i|j"
                                            << "a__b__c__d__e__f__g__h__i__j";
}

void TestStepProcesses::outgoingReplies()
{
    QFETCH(QString, reply);
    QFETCH(QString, outgoing);
    QCOMPARE(StepProcesses::outgoingReply(reply), outgoing);
}

// The tests need no event loop, so this main() creates no application object. The moc file is
// included below because the Q_OBJECT class is declared in a source file.
QTEST_APPLESS_MAIN(TestStepProcesses)
#include "tst_stepprocesses.moc"

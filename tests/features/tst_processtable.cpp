/*
 * Checks that the process table and the code reading it agree on each process name. The first
 * tests walk the table itself and compare every row with StepProcesses, ProcessVocabulary and
 * ReworkChoice, so a row changed on one side alone fails. The later ones pin what each reader does
 * with a name: exact lookup and reply texts, box order and shown curves, and the choice, title and
 * place of a rework window. ReworkChoice asks about curves through two callbacks in a Chart, which
 * lets the tests describe a chart without any window.
 */
#include <QSet>
#include <QTest>

#include "autoprocess/processvocabulary.h"
#include "features/processtable.h"
#include "features/stepprocesses.h"
#include "rework/reworkchoice.h"

// Lets the enum travel through QVariant, which the kind column of choice_data() and its QFETCH
// rely on. It has to stand at global scope and before that use.
Q_DECLARE_METATYPE(ReworkChoice::Kind)

// The process table and its three readers: the step row's vocabulary, the
// step executor's processes and the choice of rework window. Every process
// of the table is checked against all three; then the texts and rules of
// each reader.
class TestProcessTable : public QObject
{
    Q_OBJECT
private slots:
    // The table against its readers, one row a process.
    void rows_data();
    void rows();
    // Works from the box inwards, where rows() works from the table outwards; together they catch
    // a name that exists on one side only.
    void everyOfferedProcessIsPlayedAndReworked();
    void namesOutsideTheTable_data();
    void namesOutsideTheTable();
    // The executor: its order, the exact names, the refusal texts.
    void tableOfNames();
    void exactNamesOnly_data();
    void exactNamesOnly();
    void mismatch_data();
    void mismatch();
    void executorMissingCurves();
    void outgoingReplies_data();
    void outgoingReplies();
    // The step row: its box, the special steps, buttons, shown curves, boxes.
    void listOfNames();
    void everyExecutedNameTheExecutorKnowsIsOffered();
    void specialProcesses_data();
    void specialProcesses();
    void buttons_data();
    void buttons();
    void shownCurves_data();
    void shownCurves();
    void restrictedRow_data();
    void restrictedRow();
    // The rework window: the choice, its conditions, title and place.
    void choice_data();
    void choice();
    void missingCurves_data();
    void missingCurves();
    void refusals_data();
    void refusals();
    void flagsOfTheSteps();
    void title_data();
    void title();
    void position_data();
    void position();
};

namespace {

// Gives the kind as text, so a failed comparison shows a word. The switch has no default, which
// lets the compiler warn when an enumerator is added; a value outside the enum ends in the empty
// string.
const char* kindName(ProcessTable::Kind kind)
{
    switch (kind) {
    case ProcessTable::Kind::Executed:
        return "executed";
    case ProcessTable::Kind::Filter:
        return "filter";
    case ProcessTable::Kind::Analysis:
        return "analysis";
    }
    return "";
}

// A chart on which every curve the choice asks for exists.
ReworkChoice::Chart everyCurve()
{
    ReworkChoice::Chart chart;
    chart.curveExists = [](const QString&) { return true; };
    // Two peaks matter to the peak align rule: with two it picks PeakAlign, with one it falls back
    // to MQWAlign, as choice_data() shows.
    chart.alPeakCount = [](const QString&) { return 2; };
    return chart;
}

} // namespace

void TestProcessTable::rows_data()
{
    // The index is passed instead of the row, so that rows() can reach the table's own entry and
    // compare its address. The process name serves as the tag that a failure prints.
    QTest::addColumn<int>("index");
    for (int i = 0; i < ProcessTable::rows().size(); ++i)
        QTest::newRow(qPrintable(ProcessTable::rows().at(i).name)) << i;
}

void TestProcessTable::rows()
{
    QFETCH(int, index);
    const ProcessTable::Row& row = ProcessTable::rows().at(index);
    // Comparing addresses also proves the names unique: of two rows with the same name, one would
    // get the other's address back from find().
    QCOMPARE(ProcessTable::find(row.name), &row);

    // The box: the row's place after the empty entry, or not offered.
    const QStringList box = ProcessVocabulary::processNames();
    // Entry 0 of the box is the empty one, so a boxOrder of 1 or more is directly the index. A
    // boxOrder of 0 means not offered, and indexOf() must then answer -1.
    QCOMPARE(box.indexOf(row.name), row.boxOrder > 0 ? row.boxOrder : -1);
    if (row.boxOrder > 0) {
        // The box is made of two lists only. Filter and analysis rows share the special one, so
        // every kind other than Executed is looked up there.
        const QStringList& ofKind = row.kind == ProcessTable::Kind::Executed
                                        ? ProcessVocabulary::executedProcesses()
                                        : ProcessVocabulary::specialProcesses();
        QVERIFY(ofKind.contains(row.name));
    }

    // The executor runs exactly the rows with an entry, under the same name.
    QCOMPARE(StepProcesses::processOf(row.name), row.executor);
    // None has an empty name, so the way back from process to name can be compared only for real
    // entries. An executor entry also rules out the filter and analysis kinds.
    if (row.executor != StepProcesses::None) {
        QCOMPARE(StepProcesses::nameOf(row.executor), row.name);
        QCOMPARE(row.kind, ProcessTable::Kind::Executed);
    }
    // A step that Play leaves to its rework window has one.
    if (row.reworkWindowOnly)
        QVERIFY(row.rework != ProcessTable::Rework::None);

    // The row's own decisions follow the kind.
    const bool special = row.kind != ProcessTable::Kind::Executed;
    // Filter and analysis steps both count as special, but only the filter kind may pass the
    // filter test on the next line.
    QCOMPARE(ProcessVocabulary::isSpecialProcess(row.name), special);
    QCOMPARE(ProcessVocabulary::isFilterStep(row.name), row.kind == ProcessTable::Kind::Filter);
    QCOMPARE(ProcessVocabulary::buttonsOf(row.name).playText,
             special ? QStringLiteral("Set") : QStringLiteral("Ply"));
    // This comes from a column of its own and cannot be derived from the kind: buttons_data() has
    // two special steps, one with engineer play and one without.
    QCOMPARE(ProcessVocabulary::engineerPlayEnabled(row.name), row.engineerPlay);

    // The rework choice decides by the row's rule.
    const ReworkChoice choice = ReworkChoice::choose(row.name, QStringLiteral("Al-3"),
                                                     QStringLiteral("Al-2"), everyCurve());
    // The choice numbers its rules like the enumerators of Rework, so reordering either side
    // breaks this line.
    QCOMPARE(choice.row, int(row.rework));
    if (row.rework == ProcessTable::Rework::None)
        QCOMPARE(choice.refusal, ReworkChoice::noWindowReason);
    // Exactly one of the two must hold: a window opens, or a reason is given. A missing curve
    // would leave both sides empty, as missingCurves() shows, which is why the chart here has to
    // report every curve as present.
    QVERIFY(choice.opensWindow() != !choice.refusal.isEmpty());
}

void TestProcessTable::everyOfferedProcessIsPlayedAndReworked()
{
    // Every name of the box: Play has an executor entry for it (or leaves
    // the step to its rework window) unless it is a filter or analysis step,
    // and Rwk opens a window or says why not.
    QStringList unplayed;
    QStringList unreworked;
    const QStringList box = ProcessVocabulary::processNames();
    // mid(1) skips the empty entry, which has no row in the table.
    for (const QString& name : box.mid(1)) {
        const ProcessTable::Row* row = ProcessTable::find(name);
        QVERIFY2(row, qPrintable(name));
        // Two ways count as played: an executor entry, or a step that Play hands to its rework
        // window. Filter and analysis steps are excused from both by the next condition.
        const bool played = row->executor != StepProcesses::None || row->reworkWindowOnly;
        if (!played && row->kind == ProcessTable::Kind::Executed)
            unplayed.append(name);
        const ReworkChoice choice = ReworkChoice::choose(name, QStringLiteral("Al-3"),
                                                         QStringLiteral("Al-2"), everyCurve());
        if (!choice.opensWindow() && choice.refusal.isEmpty())
            unreworked.append(name);
    }
    QCOMPARE(unplayed, QStringList());
    QCOMPARE(unreworked, QStringList());
    // One empty entry, 40 executed processes and 9 special ones make 50. The size is checked
    // before the two lookups below, which read entries 41 and 43.
    QCOMPARE(box.size(), 50);
    // The special steps begin at index 41. The loop has already returned on any name without a
    // row, so find() cannot give null here.
    QCOMPARE(kindName(ProcessTable::find(box.at(41))->kind), "filter");
    QCOMPARE(kindName(ProcessTable::find(box.at(43))->kind), "analysis");
}

void TestProcessTable::namesOutsideTheTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("reworkRow");
    // A name read from a file runs nothing and is no special step; the
    // rework rules that test part of a name still hold for it.
    QTest::newRow("capital letter") << "Peak align" << 21;
    QTest::newRow("part of a peak align") << "Ga peak align Al-1" << 2;
    QTest::newRow("part of an MQW align") << "MQW align - locked" << 3;
    QTest::newRow("part of a feature-point align") << "Ga feature-point align" << 7;
    // Both rules match this name. Row 2 wins, so the peak align rule has to be asked before the
    // MQW align rule, wherever the words stand in the name.
    QTest::newRow("peak align before MQW align") << "MQW align then peak align" << 2;
    QTest::newRow("empty") << "" << 21;
}

void TestProcessTable::namesOutsideTheTable()
{
    QFETCH(QString, name);
    QFETCH(int, reworkRow);
    // The table and the executor look for the whole name, while the rework choice searches for
    // parts of it. That is why a name can be unknown to the first checks and still reach a rule in
    // the last one.
    QVERIFY(!ProcessTable::find(name));
    QCOMPARE(StepProcesses::processOf(name), StepProcesses::None);
    QVERIFY(!ProcessVocabulary::isSpecialProcess(name));
    QVERIFY(!ProcessTable::isPointToPointServiceStep(name));
    const ReworkChoice choice = ReworkChoice::choose(name, QStringLiteral("Al-3"),
                                                     QStringLiteral("Al-2"), everyCurve());
    QCOMPARE(choice.row, reworkRow);
}


void TestProcessTable::tableOfNames()
{
    QCOMPARE(StepProcesses::names().size(), 37);
    // ProcessCount equals the number of names, and the processes are numbered from 1 to 37. It is
    // therefore the highest valid number, not one past it.
    QCOMPARE(int(StepProcesses::ProcessCount), 37);
    QCOMPARE(StepProcesses::processOf(QStringLiteral("peak align")), StepProcesses::PeakAlign);
    QCOMPARE(StepProcesses::processOf(QStringLiteral("concurrent")), StepProcesses::Concurrent);
    // The numbers 11 here and 31 below pin the order of the enum, so an entry inserted in the
    // middle is noticed even if its name is in the right place.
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
    // An empty text stands for no process in both directions: the empty name also gives None in
    // exactNamesOnly().
    QCOMPARE(StepProcesses::nameOf(StepProcesses::None), QString());
}

void TestProcessTable::exactNamesOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("capital letter") << "Peak align";
    // The lookup does not trim, so a single blank at the end is enough to make the name unknown.
    QTest::newRow("trailing blank") << "peak align ";
    QTest::newRow("empty") << "";
    // A slot name from a file is no process.
    QTest::newRow("a slot name") << "deleteGraph";
    // Unlike the rework rules, the executor does not accept the beginning of a longer name.
    QTest::newRow("part of a name") << "average horizon cross points";
}

void TestProcessTable::exactNamesOnly()
{
    QFETCH(QString, name);
    QCOMPARE(StepProcesses::processOf(name), StepProcesses::None);
}

void TestProcessTable::mismatch_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("process");
    // True means that source and process go together, although the function is named after the
    // mismatch.
    QTest::addColumn<bool>("fits");
    QTest::newRow("MQW align without In") << "Al-1" << "MQW align" << false;
    QTest::newRow("MQW align with In") << "In-3" << "MQW align" << true;
    // The test is for the two letters anywhere, not for a curve name starting with them: GaInN-3
    // has them in the middle.
    QTest::newRow("In anywhere in the name") << "GaInN-3" << "MQW align" << true;
    QTest::newRow("case counts") << "in-3" << "MQW align" << false;
    // Only the exact name is checked. A test for a part of the name would catch the unlocked form
    // too and refuse Al-1 here.
    QTest::newRow("the unlocked form is not checked") << "Al-1" << "MQW align - unlocked" << true;
    QTest::newRow("another process") << "Al-1" << "peak align" << true;
}

void TestProcessTable::mismatch()
{
    QFETCH(QString, source);
    QFETCH(QString, process);
    QFETCH(bool, fits);
    // The third argument does not influence the result; the text passed shows that.
    QCOMPARE(StepProcesses::misMatch_checking(source, process, QStringLiteral("ignored")), fits);
    // The reply is built only for the two rows that do not fit. For step 7 and Al-1 it ends in
    // In_Al-1, the source name following the underscore directly.
    if (!fits)
        QCOMPARE(StepProcesses::mismatchReply(7, source),
                 QStringLiteral("fail__7 MQW align srcCurve should contains In_") + source);
}

void TestProcessTable::executorMissingCurves()
{
    QVERIFY(StepProcesses::runsWithoutSource(QStringLiteral("*-*")));
    QVERIFY(StepProcesses::runsWithoutSource(QStringLiteral("pass")));
    QVERIFY(!StepProcesses::runsWithoutSource(QStringLiteral("Al-1")));
    // The word pass inside a longer name is enough for a destination.
    QVERIFY(StepProcesses::runsWithoutDestination(QStringLiteral("bypass-2")));
    // The two sides differ: *-* stands for no source, but as a destination it is an ordinary name
    // that has to be found.
    QVERIFY(!StepProcesses::runsWithoutDestination(QStringLiteral("*-*")));
    // The two replies are not built alike. The source text has the step number right after the
    // underscores, the destination text has a blank between them, and the exact spelling is
    // compared.
    QCOMPARE(StepProcesses::sourceMissingReply(3, QStringLiteral("Al-9")),
             QStringLiteral("Warning__3 cannot find srcCurve_Al-9"));
    QCOMPARE(StepProcesses::destinationMissingReply(3, QStringLiteral("Al-9")),
             QStringLiteral("Warning__ 3 cannot find desCurve_Al-9"));
}

void TestProcessTable::outgoingReplies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("outgoing");
    QTest::newRow("done") << "done" << "done";
    QTest::newRow("the Si text") << "need Curve In to do the Si Peak Align"
                                 << "need Curve In to do the Si Peak Align";
    // Each asterisk becomes two underscores, so *-* turns into __-__. With the underscore already
    // in front of it, three stand in a row.
    QTest::newRow("asterisks") << "Warning__ 2 cannot find desCurve_*-*"
                               << "Warning__ 2 cannot find desCurve___-__";
    QTest::newRow("line breaks kept") << "Oops! somthing wrong \n[MQWAlign] \n"
                                      << "Oops! somthing wrong \n[MQWAlign] \n";
    // These nine characters are the ones Windows does not allow in file names. Each is replaced by
    // two underscores, so the text grows by one character per replacement.
    QTest::newRow("every unsafe character") << "a\\b/c:d*e?f\"g<h>i|j"
                                            << "a__b__c__d__e__f__g__h__i__j";
}

void TestProcessTable::outgoingReplies()
{
    QFETCH(QString, reply);
    QFETCH(QString, outgoing);
    QCOMPARE(StepProcesses::outgoingReply(reply), outgoing);
}



void TestProcessTable::listOfNames()
{
    QStringList names;
    QStringList special;
    // One call fills both lists, so the box and its special part can be compared with the lists
    // that the other functions return.
    ProcessVocabulary::initProcessNames(&names, &special);
    QCOMPARE(names.size(), 50);
    QCOMPARE(names.first(), QString());
    QCOMPARE(names.at(1), QStringLiteral("concurrent"));
    QCOMPARE(names.at(40), QStringLiteral("API a.u. align"));
    // The first special step follows directly on the last executed one at index 40; code that
    // splits the box by index depends on this border.
    QCOMPARE(names.at(41), QStringLiteral("88 Arrow Include Filter"));
    QCOMPARE(names.last(), QStringLiteral("adjust Element concentration yAxis"));
    QCOMPARE(ProcessVocabulary::executedProcesses().size(), 40);
    QCOMPARE(special, ProcessVocabulary::specialProcesses());
    QCOMPARE(special.size(), 9);
    // The nine special steps form the tail of the box, indexes 41 to 49, in the same order as in
    // their own list.
    QCOMPARE(names.mid(41), special);
    // removeDuplicates() changes the list and returns how many entries it dropped. With 0 the list
    // is still whole for the comparison that follows.
    QCOMPARE(names.removeDuplicates(), 0);
    QCOMPARE(ProcessVocabulary::processNames(), names);
}

void TestProcessTable::everyExecutedNameTheExecutorKnowsIsOffered()
{
    // The executor's table has one process no row offers; every other of its
    // names is in the row's list, spelled the same.
    QStringList missing;
    for (const QString& name : StepProcesses::names())
        if (!ProcessVocabulary::executedProcesses().contains(name))
            missing.append(name);
    // Of the executor's 37 names 36 are offered, while the box has 40 executed ones. The other 4
    // have no executor entry and must be steps left to their rework window, as
    // everyOfferedProcessIsPlayedAndReworked() demands.
    QCOMPARE(missing, QStringList{"get C adjust factor and constant"});
}

void TestProcessTable::specialProcesses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("serviceStep");
    QTest::newRow("analysis step") << "Vcsel Al RSF" << true << false << false;
    // The special names are compared with case, so this spelling is treated like any unknown name.
    QTest::newRow("other letter case") << "vcsel al rsf" << false << false << false;
    QTest::newRow("filter step") << "API Arrow Include Filter" << true << true << false;
    QTest::newRow("executed") << "peak align" << false << false << false;
    QTest::newRow("88 point-to-point") << "88 point-to-point align" << false << false << true;
    QTest::newRow("API point-to-point") << "API point-to-point align" << false << false << true;
    // The plain form and the two prefixed forms end in the same words; only the prefixed ones are
    // service steps, so a test for the common part would be too wide.
    QTest::newRow("plain point-to-point") << "point-to-point align" << false << false << false;
}

void TestProcessTable::specialProcesses()
{
    QFETCH(QString, name);
    QFETCH(bool, special);
    QFETCH(bool, filter);
    QFETCH(bool, serviceStep);
    QCOMPARE(ProcessVocabulary::isSpecialProcess(name), special);
    QCOMPARE(ProcessVocabulary::isFilterStep(name), filter);
    QCOMPARE(ProcessVocabulary::isPointToPointServiceStep(name), serviceStep);
}

void TestProcessTable::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("playText");
    QTest::addColumn<QString>("playIcon");
    QTest::addColumn<bool>("sourceIsPath");
    QTest::addColumn<bool>("engineerPlay");
    QTest::newRow("analysis step") << "Vcsel Al RSF"
                                   << "Set"
                                   << ":/Icons/Select.ico" << true << false;
    // Special like the row above, with the same text, icon and path source, yet engineers may play
    // it. Engineer play thus needs its own rule.
    QTest::newRow("element concentration") << "adjust Element concentration yAxis"
                                           << "Set"
                                           << ":/Icons/Select.ico" << true << true;
    QTest::newRow("executed") << "a.u. align"
                              << "Ply"
                              << ":/Icons/Play_Icon.ico" << false << true;
    // A name that is not in the table gets the buttons of an executed step, and its play button
    // stays enabled for engineers.
    QTest::newRow("unknown name") << "no such"
                                  << "Ply"
                                  << ":/Icons/Play_Icon.ico" << false << true;
}

void TestProcessTable::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, playText);
    QFETCH(QString, playIcon);
    QFETCH(bool, sourceIsPath);
    QFETCH(bool, engineerPlay);
    const ProcessVocabulary::Buttons buttons = ProcessVocabulary::buttonsOf(name);
    QCOMPARE(buttons.playText, playText);
    QCOMPARE(buttons.playIcon, playIcon);
    // The rework button looks the same for each row, special or not.
    QCOMPARE(buttons.reworkText, QStringLiteral("Rwk"));
    QCOMPARE(buttons.reworkIcon, QStringLiteral(":/Icons/Refine3.ico"));
    QCOMPARE(buttons.sourceIsPath, sourceIsPath);
    QCOMPARE(ProcessVocabulary::engineerPlayEnabled(name), engineerPlay);
}

void TestProcessTable::shownCurves_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("des");
    QTest::addColumn<QStringList>("patterns");
    // The usual answer is source, destination and a wildcard built from the source's part after
    // the dash: Al-3 gives *-3. The lists are compared with order and repeats, not as sets.
    QTest::newRow("any other") << "Al-3"
                               << "a.u. align"
                               << "Al-1" << QStringList{"Al-3", "Al-1", "*-3"};
    // A path source has no dash, so the whole word goes behind the wildcard: *-Path.
    QTest::newRow("special step") << "Path"
                                  << "Vcsel Al Depth"
                                  << "/a/b.json" << QStringList{"Path", "/a/b.json", "*-Path"};
    // The list depends on the source here and leaves out the destination Al-I. The pattern *-II
    // stands at both ends, and the repeat is part of the expected result.
    QTest::newRow("local fine-tuning of Al-II")
        << "Al-II"
        << "local fine-tuning"
        << "Al-I" << QStringList{"*-II", "Al-MERGED", "Si-1", "*-VII", "In-4", "*-II"};
    QTest::newRow("local fine-tuning of SiN-IV")
        << "SiN-IV"
        << "local fine-tuning"
        << "x" << QStringList{"Al-MERGED", "SiN-IV", "Si-I", "Si-II", "Si-1", "In-4", "*-IV"};
    QTest::newRow("local fine-tuning of Si-III")
        << "Si-III"
        << "local fine-tuning"
        << "x" << QStringList{"In-4", "SiN-IV", "Si-III", "*-III"};
    // Only certain sources have a list of their own for this process. Ga-2 is not one of them and
    // gets the usual three patterns.
    QTest::newRow("local fine-tuning of another") << "Ga-2"
                                                  << "local fine-tuning"
                                                  << "Ga-1" << QStringList{"Ga-2", "Ga-1", "*-2"};
    // A fixed set of curves replaces source and destination; only the closing wildcard still
    // depends on the source.
    QTest::newRow("peak align by magnify")
        << "Al-2"
        << "peak align by magnify"
        << "Al-1" << QStringList{"Al-I", "O-I", "Si-I", "Si-1", "Al-MERGED", "*-2"};
    // Exactly the two curves involved, without the wildcard that the usual answer adds.
    QTest::newRow("replace & merge") << "Al-2"
                                     << "replace & merge"
                                     << "Al-1" << QStringList{"Al-2", "Al-1"};
    QTest::newRow("adjust C background") << "C-2"
                                         << "adjust C background"
                                         << "C-1" << QStringList{"C-MERGED", "C-OLD", "C-TEST"};
    // The element is the part of the source before the dash, so Ga-2 leads to Ga-MERGED and
    // Ga-OLD. The destination Ga-1 is not shown.
    QTest::newRow("adjust Element background")
        << "Ga-2"
        << "adjust Element background"
        << "Ga-1" << QStringList{"Ga-MERGED", "Ga-OLD", "Ga-2"};
    // Without a dash the element is empty, not the whole name, which leaves -MERGED and -OLD as
    // patterns.
    QTest::newRow("adjust Element background without dash")
        << "Ga"
        << "adjust Element background"
        << "Ga-1" << QStringList{"-MERGED", "-OLD", "Ga"};
    QTest::newRow("Al-2 peak align Al-1")
        << "Al-2"
        << "Al-2 peak align Al-1"
        << "Al-1" << QStringList{"Al-2", "Al-1", "In-2", "In-1", "*-2"};
    QTest::newRow("source without dash") << "Al"
                                         << "peak align"
                                         << "Al-1" << QStringList{"Al", "Al-1", "*-Al"};
}

void TestProcessTable::shownCurves()
{
    QFETCH(QString, src);
    QFETCH(QString, process);
    QFETCH(QString, des);
    QFETCH(QStringList, patterns);
    QCOMPARE(ProcessVocabulary::shownCurvePatterns(src, process, des), patterns);
}

void TestProcessTable::restrictedRow_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<int>("freed");
    QTest::newRow("all-to-one") << "all-to-one a.u. align"
                                << int(ProcessVocabulary::DestinationBox);
    QTest::newRow("replace & merge")
        << "replace & merge" << int(ProcessVocabulary::SourceAndDestinationBoxes);
    // Being unlocked is enough to free both boxes, whatever the process in front of it is.
    QTest::newRow("any unlocked") << "local fine tuning - unlocked"
                                  << int(ProcessVocabulary::SourceAndDestinationBoxes);
    QTest::newRow("adjust VCSEL") << "adjust VCSEL concentration"
                                  << int(ProcessVocabulary::SourceAndDestinationBoxes);
    // A process without a rule of its own frees nothing, so the row stays fixed.
    QTest::newRow("peak align") << "peak align" << int(ProcessVocabulary::NoBox);
}

void TestProcessTable::restrictedRow()
{
    QFETCH(QString, process);
    QFETCH(int, freed);
    QCOMPARE(int(ProcessVocabulary::freedBoxesOf(process)), freed);
    QCOMPARE(ProcessVocabulary::sameBaseSource(QStringLiteral("Al-3")), QStringLiteral("Al-*"));
    // A name without a dash counts as its own base here. This differs from the element background
    // patterns in shownCurves_data(), where such a name gives an empty element.
    QCOMPARE(ProcessVocabulary::sameBaseSource(QStringLiteral("Al")), QStringLiteral("Al-*"));
}



namespace {
// Builds a chart holding just the given curves, matched by their exact names. Both callbacks
// capture by value, so the chart stays usable after this function has returned.
ReworkChoice::Chart chartOf(const QStringList& curves, int alPeaks = 2)
{
    ReworkChoice::Chart chart;
    const QSet<QString> names(curves.cbegin(), curves.cend());
    chart.curveExists = [names](const QString& name) { return names.contains(name); };
    chart.alPeakCount = [alPeaks](const QString&) { return alPeaks; };
    return chart;
}
} // namespace

void TestProcessTable::choice_data()
{
    using K = ReworkChoice::Kind;
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("alPeaks");
    // The number of the rule that matched, the same numbering that rows() compares with the table.
    QTest::addColumn<int>("row");
    QTest::addColumn<ReworkChoice::Kind>("kind");
    QTest::addColumn<QString>("argument");
    // The height factor for windowPosition(): the window's top edge lies k window heights above
    // the lower end of the main window.
    QTest::addColumn<int>("k");
    // The name also contains peak align, so this rule must come before row 2. The process name
    // itself is handed on as the argument.
    QTest::newRow("peak align by magnify")
        << "peak align by magnify"
        << "Al-3" << 2 << 1 << K::MQWAlign << "peak align by magnify" << 4;
    QTest::newRow("peak align, two Al peaks") << "Al-3 peak align Al-2"
                                              << "Al-3" << 2 << 2 << K::PeakAlign << "" << 4;
    // Same names as the row before, but with one Al peak. The rule stays 2 while the window
    // changes from PeakAlign to MQWAlign.
    QTest::newRow("peak align, one Al peak") << "Al-3 peak align Al-2"
                                             << "Al-3" << 1 << 2 << K::MQWAlign << "" << 4;
    QTest::newRow("MQW align") << "MQW align"
                               << "Al-3" << 2 << 3 << K::MQWAlign << "" << 4;
    QTest::newRow("a.u. align") << "a.u. align"
                                << "Al-3" << 2 << 4 << K::AUAlign << "" << 10;
    // This name and the all-to-one form below both contain a.u. align, yet they reach rows 5 and
    // 8. The longer names have to be tested before row 4 can take them.
    QTest::newRow("API a.u. align") << "API a.u. align"
                                    << "Al-3" << 2 << 5 << K::APIAUAlign << "" << 10;
    // Opens the same kind of window as a.u. align; the difference is the shiftWholeGroup flag
    // checked in flagsOfTheSteps().
    QTest::newRow("group normalize") << "group normalize"
                                     << "Al-3" << 2 << 6 << K::AUAlign << "" << 10;
    QTest::newRow("feature-point align") << "Ga feature-point align"
                                         << "Al-3" << 2 << 7 << K::PeakAlign << "" << 4;
    QTest::newRow("all-to-one a.u. align") << "all-to-one a.u. align"
                                           << "Gone-1" << 2 << 8 << K::AllToOneAUAlign << "" << 10;
    QTest::newRow("replace & merge") << "replace & merge"
                                     << "Gone-1" << 2 << 9 << K::ReplaceAndMerge << "" << 4;
    QTest::newRow("adjust C background") << "adjust C background"
                                         << "C-1" << 2 << 10 << K::AdjustBackground << "" << 10;
    // The argument is the element taken from the source, Ga from Ga-2. The window opens only
    // because Ga-OLD is among the curves that choice() puts on the chart.
    QTest::newRow("adjust Element background")
        << "adjust Element background"
        << "Ga-2" << 2 << 11 << K::AdjustBackground << "Ga" << 10;
    QTest::newRow("anchors align") << "anchors align"
                                   << "Gone-1" << 2 << 12 << K::AnchorsAlign << "" << 4;
    QTest::newRow("local fine-tuning") << "local fine-tuning"
                                       << "Gone-1" << 2 << 13 << K::LocalFineTuning << "" << 6;
    // Spelled with a blank where the row above has a hyphen; both spellings must lead to rule 13.
    QTest::newRow("local fine tuning - unlocked")
        << "local fine tuning - unlocked"
        << "Gone-1" << 2 << 13 << K::LocalFineTuning << "" << 6;
    QTest::newRow("adjust O background") << "adjust O background"
                                         << "O-1" << 2 << 14 << K::AdjustBackground << "" << 10;
    QTest::newRow("adjust Element concentration")
        << "adjust Element concentration"
        << "Gone-1" << 2 << 15 << K::TabAdjustBackground << "adjust Element concentration" << 10;
    QTest::newRow("adjust VCSEL concentration")
        << "adjust VCSEL concentration"
        << "Gone-1" << 2 << 16 << K::TabAdjustBackground << "adjust VCSEL concentration" << 4;
    QTest::newRow("average horizon cross points align")
        << "average horizon cross points align"
        << "Gone-1" << 2 << 17 << K::AverageHorizonCrossPointAlign << "" << 4;
    // The text before the bracket is the name in the row above, so this longer form needs the
    // earlier test to reach rule 18 and its different window.
    QTest::newRow("average horizon cross points align(by In-2)")
        << "average horizon cross points align(by In-2)"
        << "Gone-1" << 2 << 18 << K::MQWAlign << "" << 4;
    // The plain, unlocked, 88 and API forms share rule 19 and the window kind. What separates them
    // is the serviceArrowStep flag.
    QTest::newRow("point-to-point align") << "point-to-point align"
                                          << "Al-3" << 2 << 19 << K::ArrowsAlign << "" << 4;
    QTest::newRow("point-to-point align - unlocked")
        << "point-to-point align - unlocked"
        << "Al-3" << 2 << 19 << K::ArrowsAlign << "" << 4;
    QTest::newRow("88 point-to-point align") << "88 point-to-point align"
                                             << "Al-3" << 2 << 19 << K::ArrowsAlign << "" << 4;
    QTest::newRow("API point-to-point align") << "API point-to-point align"
                                              << "Al-3" << 2 << 19 << K::ArrowsAlign << "" << 4;
    QTest::newRow("interface align") << "interface align"
                                     << "Al-3" << 2 << 20 << K::InterfaceAlign << "" << 4;
}

void TestProcessTable::choice()
{
    QFETCH(QString, process);
    QFETCH(QString, source);
    QFETCH(int, alPeaks);
    // Rows that need no source work on a chart without it ("Gone-1").
    const ReworkChoice choice =
        ReworkChoice::choose(process, source, QStringLiteral("Al-2"),
                             chartOf({"Al-3", "Al-2", "C-1", "O-1", "Ga-2", "Ga-OLD"}, alPeaks));
    QFETCH(int, row);
    QFETCH(ReworkChoice::Kind, kind);
    QFETCH(QString, argument);
    QFETCH(int, k);
    QCOMPARE(choice.row, row);
    QCOMPARE(choice.kind, kind);
    QCOMPARE(choice.argument, argument);
    QCOMPARE(choice.k, k);
    QVERIFY(choice.opensWindow());
    // Opening a window excludes the other two outcomes, a missing curve and a refusal.
    QVERIFY(choice.missingCurve.isNull());
    QVERIFY(choice.refusal.isEmpty());
}

void TestProcessTable::missingCurves_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("missing");
    // Both curves are missing and the destination is the one reported, which fixes the order of
    // the two checks.
    QTest::newRow("destination first") << "a.u. align"
                                       << "Gone-1"
                                       << "Gone-2"
                                       << "Gone-2";
    // The destination is checked before the process is looked at: this one has no window, but the
    // missing curve is reported instead of that reason.
    QTest::newRow("destination, any process") << "collect C anchors"
                                              << "Al-3"
                                              << "Gone-2"
                                              << "Gone-2";
    // These processes need their source on the chart. With the destination present, the missing
    // source is what gets reported.
    for (const char* process : {"peak align by magnify", "Al-3 peak align Al-2", "MQW align",
                                "a.u. align", "API a.u. align", "group normalize",
                                "feature-point align", "point-to-point align", "interface align"})
        QTest::newRow(process) << process << "Gone-1"
                               << "Al-2"
                               << "Gone-1";
}

void TestProcessTable::missingCurves()
{
    QFETCH(QString, process);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, missing);
    int asked = 0;
    ReworkChoice::Chart chart = chartOf({"Al-3", "Al-2"});
    // Replaces the fixed peak count by one that records each call, so that a single question about
    // peaks shows up in the final check.
    chart.alPeakCount = [&asked](const QString&) { return ++asked; };
    const ReworkChoice choice = ReworkChoice::choose(process, source, destination, chart);
    QCOMPARE(choice.missingCurve, missing);
    QVERIFY(!choice.opensWindow());
    // A missing curve is reported in its own field and not as a refusal, so a caller has to look
    // at both.
    QVERIFY(choice.refusal.isEmpty());
    // The Al peaks of a missing source are never counted.
    QCOMPARE(asked, 0);
}

void TestProcessTable::refusals_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("showAll");
    // The source Si-1 is on the chart of refusals(), so the refusal comes from the C rule and not
    // from a missing curve.
    QTest::newRow("C background without a C curve")
        << "adjust C background"
        << "Si-1" << 10 << "Need C-XXX Curve(left side)" << false;
    QTest::newRow("O background without an O curve")
        << "adjust O background"
        << "Si-1" << 14 << "Need O-XXX Curve(left side)" << false;
    QTest::newRow("element background without its -OLD curve")
        << "adjust Element background"
        << "Ga-2" << 11 << "Ga-OLD must be in legend" << true;
    // The element before the dash is empty for this name, so the reason asks for -OLD without an
    // element in front.
    QTest::newRow("element of a name without a dash")
        << "adjust Element background"
        << "Ga" << 11 << "-OLD must be in legend" << true;
    QTest::newRow("a process with no window")
        << "collect C anchors"
        << "Si-1" << 21 << "hey, function doesn't exist..." << false;
    QTest::newRow("tests are case-sensitive")
        << "A.U. align"
        << "Si-1" << 21 << "hey, function doesn't exist..." << false;
}

void TestProcessTable::refusals()
{
    QFETCH(QString, process);
    QFETCH(QString, source);
    QFETCH(int, row);
    QFETCH(QString, reason);
    QFETCH(bool, showAll);
    // Every source of the rows is on this chart, which rules out the missing-curve outcome. Ga-OLD
    // is left out on purpose, as its absence is what the two element rows need.
    const ReworkChoice choice = ReworkChoice::choose(process, source, QStringLiteral("Al-2"),
                                                     chartOf({"Si-1", "Al-2", "Ga-2", "Ga"}));
    QCOMPARE(choice.row, row);
    QVERIFY(!choice.opensWindow());
    QCOMPARE(choice.refusal, reason);
    // Only the refusals about an -OLD curve ask for all curves to be shown first; the other rows
    // expect false.
    QCOMPARE(choice.showAllCurvesFirst, showAll);
    QVERIFY(choice.missingCurve.isNull());
}

void TestProcessTable::flagsOfTheSteps()
{
    const ReworkChoice::Chart chart = chartOf({"Al-3", "Al-2"});
    // Source and destination stay the same for each call and both are on the chart, so the flags
    // can differ only through the process name.
    const auto choose = [&chart](const char* process) {
        return ReworkChoice::choose(QString::fromLatin1(process), QStringLiteral("Al-3"),
                                    QStringLiteral("Al-2"), chart);
    };
    QVERIFY(choose("group normalize").shiftWholeGroup);
    QVERIFY(!choose("a.u. align").shiftWholeGroup);
    // The action id is taken by steps of different rules, here rows 5 and 19, so it is not tied to
    // one window kind.
    QVERIFY(choose("API a.u. align").takesActionId);
    QVERIFY(choose("point-to-point align").takesActionId);
    QVERIFY(!choose("point-to-point align").serviceArrowStep);
    // The unlocked form behaves like the plain one; only the 88 and API prefixes below turn the
    // flag on.
    QVERIFY(!choose("point-to-point align - unlocked").serviceArrowStep);
    QVERIFY(choose("88 point-to-point align").serviceArrowStep);
    QVERIFY(choose("API point-to-point align").serviceArrowStep);
    QVERIFY(!choose("anchors align").anchorsFlag);
    QCOMPARE(ReworkChoice::kindName(choose("interface align").kind),
             QStringLiteral("InterfaceAlignReworkWindow"));
}

void TestProcessTable::title_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("title");
    // The number is padded with a zero to two digits.
    QTest::newRow("step 3") << 3 << "a.u. align"
                            << "Rework Window 03 - a.u. align";
    QTest::newRow("step 12") << 12 << "interface align"
                             << "Rework Window 12 - interface align";
    // Two digits are a minimum width, so a third digit is kept and not cut off.
    QTest::newRow("step 123") << 123 << "anchors align"
                              << "Rework Window 123 - anchors align";
}

void TestProcessTable::title()
{
    QFETCH(int, id);
    QFETCH(QString, process);
    QFETCH(QString, title);
    QCOMPARE(ReworkChoice::windowTitle(id, process), title);
}

void TestProcessTable::position_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("k");
    QTest::addColumn<QPoint>("position");
    // x = 100 + (1200 - 50) / 4 = 387 (truncated), y = 40 + 800 - k * 50.
    QTest::newRow("a.u. align, k 10")
        << QRect(100, 40, 1200, 800) << QSize(50, 50) << 10 << QPoint(387, 340);
    // Only k differs from the row above: 840 - 4 * 50 = 640, a window placed lower, with x
    // unchanged.
    QTest::newRow("interface align, k 4")
        << QRect(100, 40, 1200, 800) << QSize(50, 50) << 4 << QPoint(387, 640);
    // The division truncates again: (1203 - 300) / 4 = 225.75 becomes 225, and y = 801 - 6 * 120 =
    // 81. The height is added to the top edge; QRect::bottom() is one less and would give 80.
    QTest::newRow("local fine-tuning, k 6")
        << QRect(0, 0, 1203, 801) << QSize(300, 120) << 6 << QPoint(225, 81);
}

void TestProcessTable::position()
{
    QFETCH(QRect, main);
    QFETCH(QSize, window);
    QFETCH(int, k);
    QFETCH(QPoint, position);
    QCOMPARE(ReworkChoice::windowPosition(main, window, k), position);
}


// Runs with a QCoreApplication and needs no display. The rectangles, sizes and points used above
// belong to Qt Core, so no GUI application is required.
QTEST_GUILESS_MAIN(TestProcessTable)
#include "tst_processtable.moc"

/*
 * Pins down the process names a step row offers and what is decided from a name: its kind, its
 * buttons, the curves to show and the boxes that are freed. The checks call ProcessVocabulary
 * directly and need neither a window nor files. Two tests compare whole lists, one of them with
 * the executor's own table, so adding or moving a name means changing the counts and positions
 * here. The others run over rows: a _data slot fills them, and the slot of the same name fetches
 * the columns and compares. No state is shared between the tests.
 */
#include <QTest>

#include "autoprocess/processvocabulary.h"
#include "features/stepprocesses.h"

// The process names a step row offers and what the row decides by them.
class TestProcessVocabulary : public QObject
{
    Q_OBJECT
private slots:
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
};

void TestProcessVocabulary::listOfNames()
{
    QStringList names;
    QStringList special;
    ProcessVocabulary::initProcessNames(&names, &special);
    // The list is made of 1 empty name, 40 executed ones and 9 special ones: 1 + 40 + 9 = 50. The
    // executed names therefore end at index 40 and the special ones begin at 41.
    QCOMPARE(names.size(), 50);
    QCOMPARE(names.first(), QString());
    QCOMPARE(names.at(1), QStringLiteral("concurrent"));
    QCOMPARE(names.at(40), QStringLiteral("API a.u. align"));
    QCOMPARE(names.at(41), QStringLiteral("88 Arrow Include Filter"));
    QCOMPARE(names.last(), QStringLiteral("adjust Element concentration yAxis"));
    QCOMPARE(ProcessVocabulary::executedProcesses().size(), 40);
    QCOMPARE(special, ProcessVocabulary::specialProcesses());
    QCOMPARE(special.size(), 9);
    // The order counts as well: the special names close the list in the order in which
    // specialProcesses() gives them.
    QCOMPARE(names.mid(41), special);
    // removeDuplicates() changes the list and returns how many entries it took out. With 0 the
    // list is still whole for the comparison that follows.
    QCOMPARE(names.removeDuplicates(), 0);
    QCOMPARE(ProcessVocabulary::processNames(), names);
}

void TestProcessVocabulary::everyExecutedNameTheExecutorKnowsIsOffered()
{
    // The executor's table has one process no row offers; every other of its
    // names is in the row's list, spelled the same.
    QStringList missing;
    // The names are collected first, so a failure shows the full set and not just the first one.
    for (const QString& name : StepProcesses::names())
        if (!ProcessVocabulary::executedProcesses().contains(name))
            missing.append(name);
    // An exact comparison works both ways: it fails when the executor gains another name that no
    // row offers, and also when this one is offered after all.
    QCOMPARE(missing, QStringList{"get C adjust factor and constant"});
}

void TestProcessVocabulary::specialProcesses_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("serviceStep");
    QTest::newRow("analysis step") << "Vcsel Al RSF" << true << false << false;
    // Names are compared with their letter case, so another spelling is not recognised as special.
    QTest::newRow("other letter case") << "vcsel al rsf" << false << false << false;
    // A filter step is a special process as well; the two answers do not exclude each other.
    QTest::newRow("filter step") << "API Arrow Include Filter" << true << true << false;
    QTest::newRow("executed") << "peak align" << false << false << false;
    QTest::newRow("88 point-to-point") << "88 point-to-point align" << false << false << true;
    QTest::newRow("API point-to-point") << "API point-to-point align" << false << false << true;
    // The words alone do not make a service step: without "88" or "API" in front the answer is
    // false.
    QTest::newRow("plain point-to-point") << "point-to-point align" << false << false << false;
}

void TestProcessVocabulary::specialProcesses()
{
    QFETCH(QString, name);
    QFETCH(bool, special);
    QFETCH(bool, filter);
    QFETCH(bool, serviceStep);
    QCOMPARE(ProcessVocabulary::isSpecialProcess(name), special);
    QCOMPARE(ProcessVocabulary::isFilterStep(name), filter);
    QCOMPARE(ProcessVocabulary::isPointToPointServiceStep(name), serviceStep);
}

void TestProcessVocabulary::buttons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("playText");
    QTest::addColumn<QString>("playIcon");
    QTest::addColumn<bool>("sourceIsPath");
    QTest::addColumn<bool>("engineerPlay");
    QTest::newRow("analysis step") << "Vcsel Al RSF"
                                   << "Set"
                                   << ":/Icons/Select.ico" << true << false;
    // Also a special step with a path as its source, yet its play button stays enabled for the
    // engineer. The last column therefore cannot be derived from sourceIsPath.
    QTest::newRow("element concentration") << "adjust Element concentration yAxis"
                                           << "Set"
                                           << ":/Icons/Select.ico" << true << true;
    QTest::newRow("executed") << "a.u. align"
                              << "Ply"
                              << ":/Icons/Play_Icon.ico" << false << true;
    // An unknown name is no error; it gets the same buttons as an executed process.
    QTest::newRow("unknown name") << "no such"
                                  << "Ply"
                                  << ":/Icons/Play_Icon.ico" << false << true;
}

void TestProcessVocabulary::buttons()
{
    QFETCH(QString, name);
    QFETCH(QString, playText);
    QFETCH(QString, playIcon);
    QFETCH(bool, sourceIsPath);
    QFETCH(bool, engineerPlay);
    const ProcessVocabulary::Buttons buttons = ProcessVocabulary::buttonsOf(name);
    QCOMPARE(buttons.playText, playText);
    QCOMPARE(buttons.playIcon, playIcon);
    // The rework button is the same in all rows, so it is compared with constants and has no
    // column.
    QCOMPARE(buttons.reworkText, QStringLiteral("Rwk"));
    QCOMPARE(buttons.reworkIcon, QStringLiteral(":/Icons/Refine3.ico"));
    QCOMPARE(buttons.sourceIsPath, sourceIsPath);
    QCOMPARE(ProcessVocabulary::engineerPlayEnabled(name), engineerPlay);
}

void TestProcessVocabulary::shownCurves_data()
{
    QTest::addColumn<QString>("src");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("des");
    QTest::addColumn<QStringList>("patterns");
    // The general rule gives the source, the destination and "*-" with what follows the dash in
    // the source: Al-3 gives "*-3".
    QTest::newRow("any other") << "Al-3"
                               << "a.u. align"
                               << "Al-1" << QStringList{"Al-3", "Al-1", "*-3"};
    QTest::newRow("special step") << "Path"
                                  << "Vcsel Al Depth"
                                  << "/a/b.json" << QStringList{"Path", "/a/b.json", "*-Path"};
    // "*-II" appears twice, once from the list for this source and once from the closing suffix
    // pattern. Duplicates stay in the result.
    QTest::newRow("local fine-tuning of Al-II")
        << "Al-II"
        << "local fine-tuning"
        << "Al-I" << QStringList{"*-II", "Al-MERGED", "Si-1", "*-VII", "In-4", "*-II"};
    // The destination "x" does not appear in the result: for this source the list is fixed,
    // followed by the suffix pattern.
    QTest::newRow("local fine-tuning of SiN-IV")
        << "SiN-IV"
        << "local fine-tuning"
        << "x" << QStringList{"Al-MERGED", "SiN-IV", "Si-I", "Si-II", "Si-1", "In-4", "*-IV"};
    QTest::newRow("local fine-tuning of Si-III")
        << "Si-III"
        << "local fine-tuning"
        << "x" << QStringList{"In-4", "SiN-IV", "Si-III", "*-III"};
    // Local fine-tuning of a source without a list of its own falls back to the general rule.
    QTest::newRow("local fine-tuning of another") << "Ga-2"
                                                  << "local fine-tuning"
                                                  << "Ga-1" << QStringList{"Ga-2", "Ga-1", "*-2"};
    // Neither the source nor the destination is listed by name; Al-2 is covered by the pattern
    // "*-2".
    QTest::newRow("peak align by magnify")
        << "Al-2"
        << "peak align by magnify"
        << "Al-1" << QStringList{"Al-I", "O-I", "Si-I", "Si-1", "Al-MERGED", "*-2"};
    // Here the suffix pattern is missing, so just the two curves named in the step are shown.
    QTest::newRow("replace & merge") << "Al-2"
                                     << "replace & merge"
                                     << "Al-1" << QStringList{"Al-2", "Al-1"};
    QTest::newRow("adjust C background") << "C-2"
                                         << "adjust C background"
                                         << "C-1" << QStringList{"C-MERGED", "C-OLD", "C-TEST"};
    // The part before the dash makes the first two names, Ga-MERGED and Ga-OLD; the source itself
    // closes the list.
    QTest::newRow("adjust Element background")
        << "Ga-2"
        << "adjust Element background"
        << "Ga-1" << QStringList{"Ga-MERGED", "Ga-OLD", "Ga-2"};
    // Without a dash the part in front counts as empty, which leaves "-MERGED" and "-OLD".
    QTest::newRow("adjust Element background without dash")
        << "Ga"
        << "adjust Element background"
        << "Ga-1" << QStringList{"-MERGED", "-OLD", "Ga"};
    QTest::newRow("Al-2 peak align Al-1")
        << "Al-2"
        << "Al-2 peak align Al-1"
        << "Al-1" << QStringList{"Al-2", "Al-1", "In-2", "In-1", "*-2"};
    // For the suffix it is the other way round: without a dash the whole name is used, giving
    // "*-Al".
    QTest::newRow("source without dash") << "Al"
                                         << "peak align"
                                         << "Al-1" << QStringList{"Al", "Al-1", "*-Al"};
}

void TestProcessVocabulary::shownCurves()
{
    QFETCH(QString, src);
    QFETCH(QString, process);
    QFETCH(QString, des);
    QFETCH(QStringList, patterns);
    // The patterns are compared as a list, so their order and any repeats count.
    QCOMPARE(ProcessVocabulary::shownCurvePatterns(src, process, des), patterns);
}

void TestProcessVocabulary::restrictedRow_data()
{
    QTest::addColumn<QString>("process");
    // The enum values travel as int, which spares registering the enum with Qt's type system for a
    // test column.
    QTest::addColumn<int>("freed");
    QTest::newRow("all-to-one") << "all-to-one a.u. align"
                                << int(ProcessVocabulary::DestinationBox);
    QTest::newRow("replace & merge")
        << "replace & merge" << int(ProcessVocabulary::SourceAndDestinationBoxes);
    QTest::newRow("any unlocked") << "local fine tuning - unlocked"
                                  << int(ProcessVocabulary::SourceAndDestinationBoxes);
    QTest::newRow("adjust VCSEL") << "adjust VCSEL concentration"
                                  << int(ProcessVocabulary::SourceAndDestinationBoxes);
    // The ordinary case: a process without a rule of its own frees neither box.
    QTest::newRow("peak align") << "peak align" << int(ProcessVocabulary::NoBox);
}

void TestProcessVocabulary::restrictedRow()
{
    QFETCH(QString, process);
    QFETCH(int, freed);
    QCOMPARE(int(ProcessVocabulary::freedBoxesOf(process)), freed);
    // These two checks do not depend on the row. A suffix is cut off at the dash and a name
    // without one is used whole, so both give "Al-*".
    QCOMPARE(ProcessVocabulary::sameBaseSource(QStringLiteral("Al-3")), QStringLiteral("Al-*"));
    QCOMPARE(ProcessVocabulary::sameBaseSource(QStringLiteral("Al")), QStringLiteral("Al-*"));
}

QTEST_GUILESS_MAIN(TestProcessVocabulary)
#include "tst_processvocabulary.moc"

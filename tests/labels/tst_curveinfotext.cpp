// The text rules of the chart labels: range records, rewrites for another
// depth unit, thickness and junction depth texts.
#include <QTest>

#include <QJsonArray>

#include "labels/curveinfotext.h"

using namespace CurveInfoText;

namespace {
// Written as an escape, so the value does not depend on the encoding the source is read in. It is
// U+00C5; the separate angstrom sign U+212B looks alike but compares unequal.
const QString angstrom = QStringLiteral("\u00c5");
}

// Most slots feed a label text to a record function, then hand text and record to the matching
// rewrite function and compare whole strings, so blanks, decimals and line ends are part of what
// is pinned. The record holds numbers as the strings first read, and rewrites take their values
// from it, which is why one record serves both the change to another unit and the way back. The
// remaining slots check the bracket search, the statistics table, the name and value map, and the
// short thickness and junction texts.
class TestCurveInfoText : public QObject
{
    Q_OBJECT
private slots:
    void parseRangeInfoString_data();
    void parseRangeInfoString();
    void findRangeGroup_data();
    void findRangeGroup();
    void findRangeGroupInALongText();
    void doseRecordTakesTheRangeLine();
    void rangeRewrites_data();
    void rangeRewrites();
    void doseRewriteAndBack();
    void unknownRecordUnitKeepsValues();
    void slopeRewritesTheDecayLength();
    void doseStatisticsRecordAndRewrite();
    void doseStatisticsCurveNames();
    void labelInfoMap();
    void thicknessText_data();
    void thicknessText();
    void junctionDepthText();
};

void TestCurveInfoText::parseRangeInfoString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("name");
    QTest::newRow("bracket form") << "B-1 (10.00nm ~ 250.00nm)" << "10.00" << "250.00" << "nm" << "B-1";
    QTest::newRow("colon form") << "B-1: 10.0 to 250.0nm" << "10.0" << "250.0" << "nm" << "B-1";
    // The + binds tighter than <<, so the text is joined before it goes into the row.
    QTest::newRow("angstrom") << "Si-1 (10.000 ~ 250.000" + angstrom + ")" << "10.000" << "250.000" << angstrom
                              << "Si-1";
    QTest::newRow("letter A") << "Si-1 (1.0A ~ 2.5A)" << "1.0" << "2.5" << "A" << "Si-1";
    QTest::newRow("micrometre") << "B-1 (0.01 ~ 0.25um)" << "0.01" << "0.25" << "um" << "B-1";
    QTest::newRow("mirror name, bracket form")
        << "(mirror)B-1 (10.00nm ~ 250.00nm)" << "10.00" << "250.00" << "nm" << "(mirror)B-1";
    QTest::newRow("mirror name, colon form") << "(mirror)B-1: 10.0 to 250.0nm" << "10.0" << "250.0" << "nm"
                                             << "(mirror)B-1";
    // With nothing ahead of the bracket, the expected name is the text up to the first blank,
    // bracket and unit included.
    QTest::newRow("range alone") << "(10.00nm ~ 50.00nm)" << "10.00" << "50.00" << "nm" << "(10.00nm";
}

void TestCurveInfoText::parseRangeInfoString()
{
    QFETCH(QString, text);
    // The namespace must be spelled out: inside the class the plain name finds the slot of the
    // same name, in spite of the using directive. Functions that share no name with a slot can be
    // called without it.
    const QJsonObject record = CurveInfoText::parseRangeInfoString(text);
    // QTEST fetches the expected value from the named column of the current row. The boundaries
    // are compared as strings, so "10.00" and "10.0" are different results and the digits must
    // survive as written.
    QTEST(record.value("leftBoundary").toString(), "left");
    QTEST(record.value("rightBoundary").toString(), "right");
    QTEST(record.value("recordUnit").toString(), "unit");
    QTEST(record.value("correspondingCurveName").toString(), "name");
}

void TestCurveInfoText::findRangeGroup_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("close");
    QTest::newRow("plain") << "B-1 (1 ~ 2)" << 4 << 10;
    QTest::newRow("after a name in brackets") << "(mirror)B-1 (1 ~ 2)" << 12 << 18;
    // The opening bracket nearest before the tilde wins, at 1 and not at 0.
    QTest::newRow("a bracket inside the group") << "((1 ~ 2)" << 1 << 7;
    QTest::newRow("a tilde after a closed group") << "(a) ~ (1 ~ 2)" << 6 << 12;
    QTest::newRow("a tilde outside every group") << "a ~ b (1)" << -1 << -1;
    QTest::newRow("never closed") << "(1 ~ 2" << -1 << -1;
    QTest::newRow("closed before the tilde only") << "(x) (1 ~ 2" << -1 << -1;
    // The group ends at the first closing bracket after the tilde, at 7, even though that one
    // belongs to the inner pair; brackets are not balanced here.
    QTest::newRow("a closing bracket inside") << "(1 ~ (2) 3)" << 0 << 7;
    QTest::newRow("empty") << "" << -1 << -1;
}

void TestCurveInfoText::findRangeGroup()
{
    QFETCH(QString, text);
    QFETCH(int, open);
    QFETCH(int, close);
    // Both start at -1, the value the rows without a group expect, so a failed search must not
    // leave a half-found position behind, such as the opening bracket of "(1 ~ 2".
    int o = -1;
    int c = -1;
    QCOMPARE(CurveInfoText::findRangeGroup(text, &o, &c), open >= 0);
    QCOMPARE(o, open);
    QCOMPARE(c, close);
}

void TestCurveInfoText::findRangeGroupInALongText()
{
    // 400,000 characters of empty bracket pairs, then the range.
    QString text = QStringLiteral("B-1 ");
    // A search that scanned the rest of the text again from each opening bracket would take about
    // 200,000 * 200,000 = 4e10 steps here, so this loop makes such a change show up as a very long
    // run.
    for (int i = 0; i < 200000; ++i)
        text += QStringLiteral("()");
    int o = -1;
    int c = -1;
    QVERIFY(!CurveInfoText::findRangeGroup(text, &o, &c));
    // Taken before the range is added, this is the index its opening bracket will get: 4 + 400,000
    // = 400,004.
    const int at = text.size();
    text += QStringLiteral("(10.00nm ~ 20.00nm)");
    QVERIFY(CurveInfoText::findRangeGroup(text, &o, &c));
    QCOMPARE(o, at);
    QCOMPARE(c, text.size() - 1);
    QCOMPARE(CurveInfoText::parseRangeInfoString(text).value("rightBoundary").toString(),
             QStringLiteral("20.00"));
}

// The dose window writes the dose first and the range last; the range must
// come from its own line, the curve from the first.
void TestCurveInfoText::doseRecordTakesTheRangeLine()
{
    const QString text = QStringLiteral(
        "B-1 Dose: 1.23e+15 [atoms/cm2]\nCp: 4.56e+19 [atoms/cm3]\nRp: 12.34 nm\n(10.00nm ~ 50.00nm)\n");
    const QJsonObject record = doseAnalysisRecord(text);
    QCOMPARE(record.value("leftBoundary").toString(), QStringLiteral("10.00"));
    QCOMPARE(record.value("rightBoundary").toString(), QStringLiteral("50.00"));
    QCOMPARE(record.value("recordUnit").toString(), QStringLiteral("nm"));
    QCOMPARE(record.value("correspondingCurveName").toString(), QStringLiteral("B-1"));
    QCOMPARE(record.value("Rp").toString(), QStringLiteral("12.34"));

    // 12.34 nm is 0.01234 um and shows as 0.01 with two decimals. The lines for dose and Cp hold
    // no depth and must come back unchanged.
    const QString inUm = doseAnalysisText_inUnit(text, record, QStringLiteral("um"));
    QCOMPARE(inUm, QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2]\nCp: 4.56e+19 [atoms/cm3]\nRp: 0.01 um\n"
                                  "(0.01 ~ 0.05um)\n"));
    // The text now says 0.01 um, which would turn back into 10.00 nm; 12.34 can only come from the
    // record. The range does not return to its first form, since a rewrite puts the unit after the
    // second number only.
    QCOMPARE(doseAnalysisText_inUnit(inUm, record, QStringLiteral("nm")),
             QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2]\nCp: 4.56e+19 [atoms/cm3]\nRp: 12.34 nm\n"
                            "(10.00 ~ 50.00nm)\n"));

    // Two Rp lines: the last one counts; none: empty.
    QCOMPARE(doseAnalysisRecord("B-1 (1nm ~ 2nm)\nRp: 1.00 nm\nRp: 2.00 nm\n").value("Rp").toString(),
             QStringLiteral("2.00"));
    QCOMPARE(doseAnalysisRecord("B-1 (1nm ~ 2nm)\n").value("Rp").toString(), QString());
}

void TestCurveInfoText::rangeRewrites_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toUnit");
    QTest::addColumn<QString>("expected");
    // 10.0 nm is 100.00 angstrom. The word "to" and everything from the bar on stay as they were.
    QTest::newRow("colon form to angstrom")
        << "B-1: 10.0 to 250.0nm| Mean 1.5e+18" << angstrom << "B-1: 100.00 to 2500.00" + angstrom + "| Mean 1.5e+18";
    QTest::newRow("bracket form to um")
        << "B-1 (10.00nm ~ 250.00nm)| Mean 1.5e+18" << "um" << "B-1 (0.01 ~ 0.25um)| Mean 1.5e+18";
    // The unit does not change, yet the range is still written anew: two decimals, and one unit in
    // place of two.
    QTest::newRow("bracket form to its own unit")
        << "B-1 (10nm ~ 250nm)| Mean" << "nm" << "B-1 (10.00 ~ 250.00nm)| Mean";
    QTest::newRow("mirror name keeps its name")
        << "(mirror)B-1 (10.00nm ~ 250.00nm)| Mean" << "um" << "(mirror)B-1 (0.01 ~ 0.25um)| Mean";
    QTest::newRow("mirror name, colon form")
        << "(mirror)B-1: 10.0 to 250.0nm| Mean" << "um" << "(mirror)B-1: 0.01 to 0.25um| Mean";
}

void TestCurveInfoText::rangeRewrites()
{
    QFETCH(QString, text);
    QFETCH(QString, toUnit);
    QFETCH(QString, expected);
    // The record is read from the same text, so an error in either step makes the row fail.
    QCOMPARE(rangeAnalysisText_inUnit(text, rangeAnalysisRecord(text), toUnit), expected);
}

void TestCurveInfoText::doseRewriteAndBack()
{
    const QString text = QStringLiteral("B-1 (10.00nm ~ 250.00nm)\nRp: 55.20 nm\n");
    const QJsonObject record = doseAnalysisRecord(text);
    const QString inUm = doseAnalysisText_inUnit(text, record, QStringLiteral("um"));
    QCOMPARE(inUm, QStringLiteral("B-1 (0.01 ~ 0.25um)\nRp: 0.06 um\n"));
    // Rounding hid 55.20 nm behind 0.06 um, which alone would give 60.00 nm.
    QCOMPARE(doseAnalysisText_inUnit(inUm, record, QStringLiteral("nm")),
             QStringLiteral("B-1 (10.00 ~ 250.00nm)\nRp: 55.20 nm\n"));
    // No range at all: only the Rp line changes.
    const QString bare = QStringLiteral("B-1 Dose\nRp: 55.20 nm\n");
    // This copy still holds the range 10.00 to 250.00 from the text above, so the result also
    // shows that a rewrite does not add a range to a text that has none.
    QJsonObject bareRecord = record;
    QCOMPARE(doseAnalysisText_inUnit(bare, bareRecord, QStringLiteral("um")), QStringLiteral("B-1 Dose\nRp: 0.06 um\n"));
}

void TestCurveInfoText::unknownRecordUnitKeepsValues()
{
    QJsonObject record{{"leftBoundary", "10"}, {"rightBoundary", "20"}, {"recordUnit", "xx"}};
    // With a record unit that is not known there is no factor to apply: 10 stays 10 and only gains
    // its decimals, while the target unit is still written.
    QCOMPARE(rangeAnalysisText_inUnit("B-1 (10xx ~ 20xx)| M", record, "um"), QStringLiteral("B-1 (10.00 ~ 20.00um)| M"));
}

void TestCurveInfoText::slopeRewritesTheDecayLength()
{
    const QString text = QStringLiteral("B-1 (10.000 ~ 250.000nm)\nDecay Length: 1.234e+01 nm/decade\n");
    const QJsonObject record = slopeAnalysisRecord(text);
    QCOMPARE(record.value("DecayLength").toString(), QStringLiteral("1.234e+01"));
    QCOMPARE(record.value("Slope").toString(), QString());
    const QString inUm = slopeAnalysisText_inUnit(text, record, QStringLiteral("um"));
    // 12.34 nm is 0.01234 um, so the exponent moves from +01 to -02 and the four digits stay. The
    // boundaries go from three recorded decimals to two.
    QCOMPARE(inUm, QStringLiteral("B-1 (0.01 ~ 0.25um)\nDecay Length: 1.234e-02 um/decade\n"));
    QCOMPARE(slopeAnalysisText_inUnit(inUm, record, QStringLiteral("nm")),
             QStringLiteral("B-1 (10.00 ~ 250.00nm)\nDecay Length: 1.234e+01 nm/decade\n"));
    // A line holding "Slope" is rewritten in the general format.
    const QString slope = QStringLiteral("B-1 (10nm ~ 20nm)\nSlope: 1500 nm/decade\n");
    // 1500 / 1000 is written as 1.5, neither with an exponent nor with padding zeros.
    QCOMPARE(slopeAnalysisText_inUnit(slope, slopeAnalysisRecord(slope), "um"),
             QStringLiteral("B-1 (0.01 ~ 0.02um)\nSlope: 1.5 um/decade\n"));
}

void TestCurveInfoText::doseStatisticsRecordAndRewrite()
{
    const QString table = QStringLiteral("Name    Depth            Rp        Cp          Dose\n"
                                         "        nm               nm        [atoms/cm3] [atoms/cm2]\n"
                                         "B-1     10.00 ~ 50.00    12.34     4.56e+19    1.23e+15\n"
                                         "B-2     10.00 ~ 50.00    nan       4.56e+19    1.23e+15\n"
                                         "-----   -------------    -----     -----       -----\n"
                                         "RSD                      5.0%      1.0%        2.0%\n");
    const QJsonObject record = doseStatisticsRecord(table, QJsonObject{{"doseResultsList", QJsonArray{"x"}}});
    QCOMPARE(record.value("recordUnit").toString(), QStringLiteral("nm"));
    // Each line of the table gives one entry, including both heading lines, the dashes and the RSD
    // line, so an index means the same line in each of the lists.
    QCOMPARE(record.value("nameList").toArray().size(), 6);
    // The trailing blanks belong to the cell: 13 characters and 4 blanks make the width of 17 that
    // the rewrite relies on to keep the columns aligned.
    QCOMPARE(record.value("depthList").toArray().at(2).toString(), QStringLiteral("10.00 ~ 50.00    "));
    QCOMPARE(record.value("doseList").toArray().at(1).toString(), QStringLiteral("[atoms/cm2]"));
    QVERIFY(record.contains("doseResultsList"));
    QVERIFY(!doseStatisticsRecord(table, QJsonObject{{"doseResultsList", ""}}).contains("doseResultsList"));

    // The call needs its namespace because the variable being declared already hides the function
    // of the same name.
    const QStringList lines = CurveInfoText::lines(doseStatisticsText_inUnit(record, angstrom));
    QCOMPARE(lines.size(), 6);
    // Each cell keeps its recorded blanks and one blank joins two cells; the
    // units cell is two wide.
    QCOMPARE(lines.at(1), QString(9, ' ') + angstrom + QString(17, ' ') + angstrom + QString(10, ' ')
                              + QStringLiteral("[atoms/cm3]  [atoms/cm2]"));
    // The longer range uses up blanks of its own cell: 15 characters and 2 blanks are still 17,
    // and the joining blank makes the gap 3.
    QCOMPARE(lines.at(2), QStringLiteral("B-1      100.00 ~ 500.00   123.40     4.56e+19     1.23e+15"));
    // "nan" stays as recorded.
    QCOMPARE(lines.at(3), QStringLiteral("B-2      100.00 ~ 500.00   nan        4.56e+19     1.23e+15"));
    // Separators stay dashes, percentages stay.
    QCOMPARE(lines.at(4), QStringLiteral("-----    -------------     -----      -----        -----"));
    // The empty depth cell keeps its place: 5 blanks after the name, 1 joining, 17 for the depth
    // and 1 joining make 24.
    QCOMPARE(lines.at(5), QStringLiteral("RSD") + QString(24, ' ') + QStringLiteral("5.0%") + QString(7, ' ')
                              + QStringLiteral("1.0%") + QString(9, ' ') + QStringLiteral("2.0%"));
}

void TestCurveInfoText::doseStatisticsCurveNames()
{
    const QJsonObject record{
        {"nameList", QJsonArray{"Name    ", "        ", "B-1     ", "B-2 x   ", "-----   ", "Avg", "SD", "RSD"}}};
    // The two heading entries and everything from the dashes on are left out. Names lose their
    // padding at the end, but the blank inside "B-2 x" is part of the name and stays.
    QCOMPARE(CurveInfoText::doseStatisticsCurveNames(record), (QStringList{"B-1", "B-2 x"}));
}

void TestCurveInfoText::labelInfoMap()
{
    const QMap<QString, QString> map = CurveInfoText::labelInfoMap(
        QStringLiteral("B-1 (10.00nm ~ 50.00nm)\nDose: 1.2e15 [atoms/cm2]\nCp: 4e19 [c]\n"));
    QCOMPARE(map.value("Name"), QStringLiteral("B-1"));
    // The blanks around the tilde are dropped, while both units stay.
    QCOMPARE(map.value("Depth"), QStringLiteral("(10.00nm~50.00nm)"));
    QCOMPARE(map.value("Dose"), QStringLiteral("1.2e15"));
    QCOMPARE(map.value("Dose Unit"), QStringLiteral("[atoms/cm2]"));
    QCOMPARE(map.value("Cp"), QStringLiteral("4e19"));
}

void TestCurveInfoText::thicknessText_data()
{
    QTest::addColumn<double>("thickness");
    QTest::addColumn<QString>("text");
    QTest::newRow("123.456") << 123.456 << "123.46nm";
    QTest::newRow("0.123456") << 0.123456 << "0.12nm";
    // Zeros at the end are cut together with the point, so whole numbers show as "0nm" and
    // "100nm", not "0.00nm" or "100.00nm".
    QTest::newRow("0") << 0.0 << "0nm";
    QTest::newRow("100") << 100.0 << "100nm";
    // The nearest double to 0.15 lies slightly below it, so cutting after two decimals instead of
    // rounding would give 0.14.
    QTest::newRow("0.15") << 0.15 << "0.15nm";
    // An infinite value must pass through the rounding and trimming as text; there is no point or
    // zero to cut.
    QTest::newRow("infinite") << qInf() << "infnm";
}

void TestCurveInfoText::thicknessText()
{
    QFETCH(double, thickness);
    QTEST(CurveInfoText::thicknessText(thickness, "nm"), "text");
}

void TestCurveInfoText::junctionDepthText()
{
    const QString text = CurveInfoText::junctionDepthText("B-1", 123.4567, "nm");
    // Three decimals here, against two in the thickness text: 123.4567 rounds to 123.457.
    QCOMPARE(text, QStringLiteral("Xj B-1: 123.457nm\n"));
    // The text ends in a line break, so the concentration has to go in before it; put at the very
    // end, it would start a second line.
    QCOMPARE(withConcentration(text, 1e18), QStringLiteral("Xj B-1: 123.457nm, @1.000e+18\n"));
}

// This main creates no application object, so the functions under test must work without one. The
// moc file is included after it because the class with Q_OBJECT is defined in this source and not
// in a header.
QTEST_APPLESS_MAIN(TestCurveInfoText)
#include "tst_curveinfotext.moc"

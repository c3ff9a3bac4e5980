// The dose result texts: the parser of result lines, the list statistics
// and the fixed-column table of the live dose label.
#include <QTest>

#include <cmath>

#include "statistics/doseresults.h"

using Fields = QMap<QString, QString>;
// Makes the map usable as a test column, since addColumn<Fields>() and QFETCH go by the metatype.
// The alias also keeps the comma between the map's two template arguments out of the macro, which
// would otherwise read them as two arguments.
Q_DECLARE_METATYPE(Fields)

class TestDoseResults : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test pairs the two slots by name: parse_data() runs first and parse() then runs once per
    // row. Rename both together, or parse() loses its data.
    void parse_data();
    void parse();
    void listStatistics();
    void boundaryRange();
    void resultStringOrder();
    void table_data();
    void table();
};

// Each row holds a result line and the complete map expected from it. Numbers stay text exactly as
// written in the line; nothing is converted to double here.
void TestDoseResults::parse_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Fields>("fields");
    // The value and the unit after a key are separate tokens, so "Rp: 12.34 nm" gives two entries.
    // In the range the unit is attached to each number and is cut off: "(10.00nm ~ 50.00nm)"
    // becomes "10.00 ~ 50.00".
    QTest::newRow("dose, Cp, Rp and range")
        << QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2] Cp: 4.56e+19 [atoms/cm3] Rp: 12.34 nm (10.00nm ~ 50.00nm)")
        << Fields{{"Name", "B-1"},         {"Depth", "10.00 ~ 50.00"},  {"Dose", "1.23e+15"},
                  {"Dose Unit", "[atoms/cm2]"}, {"Cp", "4.56e+19"},      {"Cp Unit", "[atoms/cm3]"},
                  {"Rp", "12.34"},          {"Rp Unit", "nm"}};
    // The range stands before the background part; before the mend the
    // Depth came from the last three tokens.
    QTest::newRow("background after the range")
        << QStringLiteral("B-1 Dose: 1.20e+13 [atoms/cm2] (100.00nm ~ 250.00nm) Background: 1.00e+17")
        << Fields{{"Name", "B-1"},
                  {"Depth", "100.00 ~ 250.00"},
                  {"Dose", "1.20e+13"},
                  {"Dose Unit", "[atoms/cm2]"}};
    // The line end between the dose unit and the range counts as a blank, so a result spread over
    // several lines parses like a single line. Here "um" is cut off the range just as "nm" is
    // above.
    QTest::newRow("line ends and blanks simplified, um")
        << QStringLiteral("  B-1 Dose: 1.20e+13 [atoms/cm2]\n(0.01um ~ 0.05um)\n")
        << Fields{{"Name", "B-1"}, {"Depth", "0.01 ~ 0.05"}, {"Dose", "1.20e+13"}, {"Dose Unit", "[atoms/cm2]"}};
    // Depth keeps "cm" on both numbers, so the unit of such a range is not lost.
    QTest::newRow("other units stay on the numbers")
        << QStringLiteral("B-1 Dose: 1.20e+13 [atoms/cm2] (0.00cm ~ 0.01cm)")
        << Fields{{"Name", "B-1"}, {"Depth", "0.00cm ~ 0.01cm"}, {"Dose", "1.20e+13"}, {"Dose Unit", "[atoms/cm2]"}};
    // A "(mirror)" name is no range.
    QTest::newRow("mirrored name")
        << QStringLiteral("(mirror)B-1 Dose: 1.20e+13 [atoms/cm2] (10.00nm ~ 50.00nm)")
        << Fields{{"Name", "(mirror)B-1"}, {"Depth", "10.00 ~ 50.00"}, {"Dose", "1.20e+13"},
                  {"Dose Unit", "[atoms/cm2]"}};
    // These four keys take a value and no unit: the token after "5.0" is already the next key, and
    // no "SD Unit" entry appears.
    QTest::newRow("range statistics keys")
        << QStringLiteral("B-1 SD: 5.0 RSD: 3.0 Min: 1.0 Max: 9.0")
        << Fields{{"Name", "B-1"}, {"SD", "5.0"}, {"RSD", "3.0"}, {"Min", "1.0"}, {"Max", "9.0"}};
    // "Max" in the unit place of a key still sets Max from what follows it.
    QTest::newRow("Max after a unit place")
        << QStringLiteral("B-1 Rp: 4 Max 7")
        << Fields{{"Name", "B-1"}, {"Rp", "4"}, {"Rp Unit", "Max"}, {"Max", "7"}};
    // The line ends right after "Max", so the token serves as the unit of Cp and no Max entry is
    // made.
    QTest::newRow("Max as the last token") << QStringLiteral("B-1 Cp 2 Max")
                                           << Fields{{"Name", "B-1"}, {"Cp", "2"}, {"Cp Unit", "Max"}};
    // Short lines: what is missing stays empty, nothing is read beyond the end.
    QTest::newRow("one token") << QStringLiteral("B-1") << Fields{{"Name", "B-1"}};
    // A value without a unit still makes the unit entry, with empty text. That differs from the
    // next row, where the value is missing too and neither entry is made.
    QTest::newRow("key without unit") << QStringLiteral("B-1 Dose: 1e13")
                                      << Fields{{"Name", "B-1"}, {"Dose", "1e13"}, {"Dose Unit", ""}};
    QTest::newRow("key at the end") << QStringLiteral("B-1 Dose:") << Fields{{"Name", "B-1"}};
    // Without its second number the range gives no Depth at all, while the dose before it is still
    // read.
    QTest::newRow("open range") << QStringLiteral("B-1 Dose: 1 u (10.00nm ~") << Fields{{"Name", "B-1"}, {"Dose", "1"}, {"Dose Unit", "u"}};
    // The window's notices and empty lines are no results.
    QTest::newRow("prompt") << QStringLiteral("Dose Analysis Result") << Fields{};
    // Not even Name is set here, although the line has a first token that could pass for one.
    QTest::newRow("notice") << QStringLiteral("\nResults Added >>>\n") << Fields{};
    QTest::newRow("empty") << QString() << Fields{};
    QTest::newRow("blanks") << QStringLiteral("   ") << Fields{};
}

void TestDoseResults::parse()
{
    QFETCH(QString, line);
    QFETCH(Fields, fields);
    // Compares whole maps, so an extra key fails a row just as a missing key does, and an entry
    // with empty text is not equal to an absent one.
    QCOMPARE(parseInfoStringToMap(line), fields);
}

void TestDoseResults::listStatistics()
{
    QCOMPARE(getListAverage({1.2e13, 2.4e13}), 1.8e13);
    // The sum of squares is divided by n - 1. Both values lie 0.6e13 from the average, so the
    // result is the root of 2 * 0.6e13^2 / 1; dividing by n would give 0.6e13.
    QCOMPARE(getListStandardDeviation({1.2e13, 2.4e13}), std::sqrt(2.0) * 0.6e13);
    // Average 4, squared distances 4 + 0 + 4 = 8, divided by 2 gives 4, so the deviation is 2 and
    // 2 / 4 is 50 percent.
    QCOMPARE(getListRSD({2, 4, 6}), 50.0);
    // One value has no deviation, none has no average.
    QVERIFY(std::isnan(getListAverage({})));
    QVERIFY(std::isnan(getListStandardDeviation({})));
    // With one value n - 1 is 0, and the result is NaN rather than a deviation of 0. The relative
    // deviation below is NaN as well.
    QVERIFY(std::isnan(getListStandardDeviation({3})));
    QVERIFY(std::isnan(getListRSD({3})));
    QCOMPARE(getListAverage({3}), 3.0);
}

void TestDoseResults::boundaryRange()
{
    // Both ends get two decimals, so 12.346 rounds to 12.35, and the unit follows without a blank.
    // This is the form of range that parse() reads back as Depth.
    QCOMPARE(DoseResults::boundaryRangeString(12.346, 100, QStringLiteral("nm")),
             QStringLiteral("(12.35nm ~ 100.00nm)"));
    // A negative start is written as it is, not raised to 0, and the numbers are not converted to
    // the unit passed in.
    QCOMPARE(DoseResults::boundaryRangeString(-1, 0.5, QStringLiteral("um")), QStringLiteral("(-1.00um ~ 0.50um)"));
}

void TestDoseResults::resultStringOrder()
{
    // The dose, Cp and Rp texts bring their own line end; the range and the background do not, and
    // get theirs from resultString().
    DoseResults::ResultParts parts;
    parts.name = QStringLiteral("B-1");
    parts.dose = QStringLiteral("Dose: 1.23e+15 [atoms/cm2]\n");
    parts.cp = QStringLiteral("Cp: 4.56e+19 [atoms/cm3]\n");
    parts.rp = QStringLiteral("Rp: 12.34 nm\n");
    parts.depth = QStringLiteral("(10.00nm ~ 50.00nm)");
    parts.background = QStringLiteral("Background: 1.00e+17");
    QCOMPARE(DoseResults::resultString(parts, true, true, true),
             QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2]\nCp: 4.56e+19 [atoms/cm3]\nRp: 12.34 nm\n"
                            "(10.00nm ~ 50.00nm)\nBackground: 1.00e+17\n"));
    // With the three flags off, the dose, range and background are left out although their parts
    // are filled. Cp and Rp stay, and the name is followed by whichever part comes first.
    QCOMPARE(DoseResults::resultString(parts, false, false, false),
             QStringLiteral("B-1 Cp: 4.56e+19 [atoms/cm3]\nRp: 12.34 nm\n"));
    parts.background.clear();
    // An empty background leaves no blank line behind, even with the flags on.
    QCOMPARE(DoseResults::resultString(parts, true, true, true),
             QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2]\nCp: 4.56e+19 [atoms/cm3]\nRp: 12.34 nm\n"
                            "(10.00nm ~ 50.00nm)\n"));
}

void TestDoseResults::table_data()
{
    // The columns start at characters 0, 8, 25, 35 and 47; the header, the units and the rows
    // below must agree on them.
    const QString header = QStringLiteral("Name    Depth            Rp        Cp          Dose");
    const QString units = QStringLiteral("        nm               nm        [atoms/cm3] [atoms/cm2]");
    const QString b1 = QStringLiteral("B-1 Dose: 1.23e+15 [atoms/cm2] Cp: 4.56e+19 [atoms/cm3] Rp: 12.34 nm (10.00nm ~ 50.00nm)");
    const QString b1Row = QStringLiteral("B-1     10.00 ~ 50.00    12.34     4.56e+19    1.23e+15");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withHeader");
    QTest::addColumn<QString>("table");
    QTest::newRow("header, units, one row") << b1 << true << header + "\n" + units + "\n" + b1Row;
    // Lines are joined by line ends, with none after the last row.
    QTest::newRow("rows only") << b1 + "\n" + b1 << false << b1Row + "\n" + b1Row;
    // A name of 8 characters or more runs straight into the depth cell.
    QTest::newRow("long name")
        << QStringLiteral("Boron11-12 Dose: 1.23e+15 [atoms/cm2] (10.00nm ~ 50.00nm)") << false
        << QStringLiteral("Boron11-1210.00 ~ 50.00") + QString(24, ' ') + QStringLiteral("1.23e+15");
    // The window's notices give no rows; the units come from the results.
    QTest::newRow("notices left out")
        << QStringLiteral("\nResults Added >>>\n") + "\n" + b1 << true << header + "\n" + units + "\n" + b1Row;
    // The Depth unit comes from the argument of the call, the other units from results. With no
    // result they stay blank: 8 + 2 + 37 characters reach column 47, where the dose unit would
    // begin.
    QTest::newRow("prompt only")
        << QStringLiteral("Dose Analysis Result") << true << header + "\n        nm" + QString(37, ' ');
    QTest::newRow("no result, no header") << QStringLiteral("Dose Analysis Result") << false << QString();
}

void TestDoseResults::table()
{
    QFETCH(QString, text);
    QFETCH(bool, withHeader);
    QFETCH(QString, table);
    // In the long name row the cells after Depth still meet their columns: 10 + 13 characters and
    // 24 blanks put the dose at 47.
    QCOMPARE(DoseResults::doseResultTableString(text, withHeader, QStringLiteral("nm")), table);
}

// No application object is created, so these cases must keep to functions on text and numbers and
// build no widgets.
QTEST_APPLESS_MAIN(TestDoseResults)
#include "tst_doseresults.moc"

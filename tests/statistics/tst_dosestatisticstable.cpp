// The text table of the dose statistics tab: column starts, the rows laid
// out under the titles, the csv form and the number forms of the Avg, SD
// and RSD rows.
#include <QTest>

#include <cmath>
#include <limits>

#include "statistics/dosestatisticstable.h"

using namespace DoseStatisticsTable;

// Follows a table through its stages: columnWidth() turns the texts of a column into a pixel
// width, titleIndices() turns the widths into the characters where the titles start, and
// layoutTableString() and statisticsTableString() place the cells at those starts. The five
// columns keep the order Name, Depth, Rp, Cp, Dose throughout.
class TestDoseStatisticsTable : public QObject
{
    Q_OBJECT
private slots:
    void columnWidths();
    void titleStarts_data();
    void titleStarts();
    void rowsUnderTheTitles();
    void tableAndCsv();
    void noResultNoTable();
    void statisticsCells_data();
    void statisticsCells();
};

namespace {
const double noNumber = std::numeric_limits<double>::quiet_NaN();

// Builds a table row from its cells. A row with included set to false keeps its place in the list
// but gives no line in the text.
Row row(const QStringList& cells, bool included = true)
{
    return Row{cells, included};
}
} // namespace

void TestDoseStatisticsTable::columnWidths()
{
    // A width is 9 pixels per character of the longest text, the title included. "Name" is longer
    // than "B-1", so the width is 4 * 9 = 36.
    QCOMPARE(columnWidth(QStringLiteral("Name"), {QStringLiteral("B-1")}), 36);
    // The unit is the longest text here: 11 characters * 9 = 99.
    QCOMPARE(columnWidth(QStringLiteral("Cp"), {QStringLiteral("3.80e+18"), QStringLiteral("[atoms/cm3]")}), 99);
    QCOMPARE(columnWidth(QStringLiteral("Rp"), {}), 18);
}

void TestDoseStatisticsTable::titleStarts_data()
{
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("starts");
    // Each title is followed by one blank per 9 pixels begun of its spare width.
    QTest::newRow("two results") << QList<int>{36, 117, 45, 99, 99} << QList<int>{0, 8, 26, 33, 46, -1};
    // With zero widths the titles touch: the starts are the sums of the title lengths, 4, 4 + 5 =
    // 9 and so on. The closing -1 stands where the last column would have an end.
    QTest::newRow("no widths yet") << QList<int>{0, 0, 0, 0, 0} << QList<int>{0, 4, 9, 11, 13, -1};
    // 41 pixels hold four full groups of 9 and begin a fifth, so Depth starts at 4 + 5 = 9.
    // Rounding down would give 8.
    QTest::newRow("a begun 9 pixels") << QList<int>{41, 45, 18, 18, 36} << QList<int>{0, 9, 19, 23, 27, -1};
}

void TestDoseStatisticsTable::titleStarts()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, starts);
    QCOMPARE(titleIndices(widths), starts);
}

void TestDoseStatisticsTable::rowsUnderTheTitles()
{
    const QList<int> starts{0, 8, 26, 33, 46, -1};
    // The title row is laid out like any other row, which is why the titles land on the starts
    // themselves.
    const QList<Row> rows{row(titles()), row({"B-1", "10.00 ~ 50.00", "40.00", "3.80e+18", "1.20e+13"}),
                          row({"B-2", "x", "x", "x", "x"}, false),
                          // A cell past its column is followed directly by the next one.
                          row({"Boron11-12", "0.00 ~ 1000.00 long range", "1", "2", "3"})};
    // In the last row the name ends at 10, past 8, and the 25 characters of the range then end at
    // 35, past both 26 and 33. So "1" and "2" follow at 35 and 36, and nine blanks bring "3" back
    // to its column at 46.
    QCOMPARE(layoutTableString(rows, starts),
             QStringLiteral("Name    Depth             Rp     Cp           Dose\n"
                            "B-1     10.00 ~ 50.00     40.00  3.80e+18     1.20e+13\n"
                            "Boron11-120.00 ~ 1000.00 long range12         3\n"));
    // No rows or no starts give an empty text, without a line end.
    QCOMPARE(layoutTableString({}, starts), QString());
    QCOMPARE(layoutTableString(rows, {}), QString());
}

void TestDoseStatisticsTable::tableAndCsv()
{
    // These widths give the starts 0, 8, 26, 33 and 46 used in the case above; 117, for instance,
    // is the 13 characters of "10.00 ~ 50.00" times 9.
    const QList<int> starts = titleIndices({36, 117, 45, 99, 99});
    const QList<Row> results{row(titles()), row({"", "nm", "nm", "[atoms/cm3]", "[atoms/cm2]"}),
                             row({"B-1", "10.00 ~ 50.00", "40.00", "3.80e+18", "1.20e+13"}),
                             row({"B-2", "10.00 ~ 50.00", "40.00", "7.60e+18", "2.40e+13"})};
    // Depth has no statistics, but its empty cell must stay so that the later cells keep their
    // columns.
    const QList<Row> statistics{row({"Avg", "", "40.00", "5.70e+18", "1.80e+13"}),
                                row({"SD", "", "0", "2.69e+18", "8.49e+12"}),
                                row({"RSD", "", "0%", "47.14%", "47.14%"})};
    // The dashes stand between results and statistics and are as long as the units line, 46 + 11 =
    // 57. The csv form keeps the padding and puts commas at 8, 26, 33 and 46, so a line still
    // splits into five cells.
    QCOMPARE(statisticsTableString(results, statistics, starts, QStringLiteral("txt")),
             QStringLiteral("Name    Depth             Rp     Cp           Dose\n"
                            "        nm                nm     [atoms/cm3]  [atoms/cm2]\n"
                            "B-1     10.00 ~ 50.00     40.00  3.80e+18     1.20e+13\n"
                            "B-2     10.00 ~ 50.00     40.00  7.60e+18     2.40e+13\n"
                            "---------------------------------------------------------\n"
                            "Avg                       40.00  5.70e+18     1.80e+13\n"
                            "SD                        0      2.69e+18     8.49e+12\n"
                            "RSD                       0%     47.14%       47.14%\n"));
    // Every line, the dashes and the empty part after the last line end
    // included, has its commas where the titles begin.
    QCOMPARE(statisticsTableString(results, statistics, starts, QStringLiteral("csv")),
             QStringLiteral("Name    ,Depth             ,Rp     ,Cp           ,Dose\n"
                            "        ,nm                ,nm     ,[atoms/cm3]  ,[atoms/cm2]\n"
                            "B-1     ,10.00 ~ 50.00     ,40.00  ,3.80e+18     ,1.20e+13\n"
                            "B-2     ,10.00 ~ 50.00     ,40.00  ,7.60e+18     ,2.40e+13\n"
                            "--------,------------------,-------,-------------,-----------\n"
                            "Avg     ,                  ,40.00  ,5.70e+18     ,1.80e+13\n"
                            "SD      ,                  ,0      ,2.69e+18     ,8.49e+12\n"
                            "RSD     ,                  ,0%     ,47.14%       ,47.14%\n"
                            "        ,                  ,       ,             ,\n"));
}

void TestDoseStatisticsTable::noResultNoTable()
{
    const QList<int> starts = titleIndices({36, 45, 18, 18, 36});
    // Statistics rows alone make no table: the Avg row is dropped with the missing results. In csv
    // form too the text is empty, without the closing line of commas.
    QCOMPARE(statisticsTableString({}, {row({"Avg", "", "nan", "nan", "nan"})}, starts, QStringLiteral("txt")),
             QString());
    QCOMPARE(statisticsTableString({}, {}, starts, QStringLiteral("csv")), QString());
}

void TestDoseStatisticsTable::statisticsCells_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("dose");
    QTest::addColumn<double>("cp");
    QTest::addColumn<double>("rp");
    QTest::addColumn<QStringList>("cells");
    // The numbers go in as dose, Cp, Rp but come out in the order of the columns, Rp, Cp, Dose:
    // 1.8e13 is passed first and returned last.
    QTest::newRow("Avg") << "Avg" << 1.8e13 << 5.7e18 << 40.0 << QStringList{"40.00", "5.70e+18", "1.80e+13"};
    // Zero is written as a plain "0", without the decimals or the exponent of other values.
    QTest::newRow("zeros") << "SD" << 0.0 << 0.0 << 0.0 << QStringList{"0", "0", "0"};
    // The average of no value and the deviation of one are no numbers.
    QTest::newRow("no numbers") << "SD" << noNumber << noNumber << noNumber << QStringList{"nan", "nan", "nan"};
    // The RSD title selects the percent form, two decimals and a percent sign. Zero and NaN get
    // the sign as well.
    QTest::newRow("RSD") << "RSD" << 47.1404 << 0.0 << noNumber << QStringList{"nan%", "0%", "47.14%"};
}

void TestDoseStatisticsTable::statisticsCells()
{
    QFETCH(QString, title);
    QFETCH(double, dose);
    QFETCH(double, cp);
    QFETCH(double, rp);
    QFETCH(QStringList, cells);
    QCOMPARE(statisticsValueCells(title, dose, cp, rp), cells);
}

// Needs no application object, as the cases work on strings, lists and numbers.
QTEST_APPLESS_MAIN(TestDoseStatisticsTable)
#include "tst_dosestatisticstable.moc"

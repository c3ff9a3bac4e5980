/*
 * Checks how an axis bound becomes the text of a range field and how that text becomes a bound
 * again. Formatting rounds, so a written text travels with the exact value behind it, and reading
 * gets both fields' texts with their records. A text equal to its record gives back the exact
 * value; another text is parsed, taken as an exponent on a log axis, and refused if it is unusable
 * or on the wrong side of the other bound.
 */
#include <QTest>

#include "chart/axisrangetext.h"

class TestAxisRangeText : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void typedBound_data();
    void typedBound();
    void untouchedTextKeepsExactBound();
    void changedTextIsReadAgain();
};

void TestAxisRangeText::format_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("thousands") << 1500.0 << "1500";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("two digits") << 15.0 << "15";
    QTest::newRow("decimals") << 123.456 << "123.46";
    QTest::newRow("small") << 0.00123 << "0.0012";
    QTest::newRow("negative fraction") << -3.14159 << "-3.1";
    // Negative values get two significant digits whatever their size, so -123 turns to exponent
    // form while 123.456 keeps two decimals.
    QTest::newRow("negative integer") << -123.0 << "-1.2e+02";
    QTest::newRow("log exponent") << 20.69897 << "20.7";
}

void TestAxisRangeText::format()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(AxisRangeText::format(value), text);
}

void TestAxisRangeText::typedBound_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("other");
    QTest::addColumn<bool>("logScale");
    QTest::addColumn<bool>("isUpper");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("bound");

    QTest::newRow("linear maximum") << "1200" << "0" << false << true << true << 1200.0;
    QTest::newRow("linear minimum") << "-5.5" << "100" << false << false << true << -5.5;
    QTest::newRow("log maximum is a power") << "20" << "15" << true << true << true << 1e20;
    QTest::newRow("log minimum is a power") << "-2" << "8" << true << false << true << 0.01;
    QTest::newRow("spaces around") << " 42 " << "0" << false << true << true << 42.0;
    QTest::newRow("unreadable other reads 0") << "3" << "abc" << false << true << true << 3.0;
    // The unreadable other end counts as exponent 0, a bound of 1, and 10^-1 = 0.1 lies below it.
    QTest::newRow("unreadable other below a log minimum") << "-1" << "x" << true << false << true
                                                          << 0.1;

    // From here on the rows are refused; their last column is a filler that the test does not
    // compare.
    QTest::newRow("not a number") << "abc" << "0" << false << true << false << 0.0;
    QTest::newRow("empty") << "" << "0" << false << true << false << 0.0;
    QTest::newRow("inf") << "inf" << "0" << false << true << false << 0.0;
    QTest::newRow("nan") << "nan" << "0" << false << true << false << 0.0;
    QTest::newRow("overflowing literal") << "1e400" << "0" << false << true << false << 0.0;
    // 10^400 is infinite as a double, and in the next row 10^-400 underflows to 0, which a log
    // axis cannot draw.
    QTest::newRow("power beyond doubles") << "400" << "15" << true << true << false << 0.0;
    QTest::newRow("power reads as zero") << "-400" << "8" << true << false << false << 0.0;
    QTest::newRow("equal bounds") << "15" << "15" << true << true << false << 0.0;
    QTest::newRow("equal linear bounds") << "7" << "7" << false << false << false << 0.0;
    QTest::newRow("maximum below minimum") << "10" << "20" << false << true << false << 0.0;
    QTest::newRow("minimum above maximum") << "30" << "20" << false << false << false << 0.0;
    QTest::newRow("decimal comma is no number") << "1,5" << "0" << false << true << false << 0.0;
}

void TestAxisRangeText::typedBound()
{
    QFETCH(QString, typed);
    QFETCH(QString, other);
    QFETCH(bool, logScale);
    QFETCH(bool, isUpper);
    QFETCH(bool, accepted);
    QFETCH(double, bound);
    // The blank records mean that no text was written beforehand, so both texts are parsed.
    const std::optional<double> result =
        AxisRangeText::acceptedBound(typed, {}, other, {}, logScale, isUpper);
    QCOMPARE(result.has_value(), accepted);
    if (accepted)
        QCOMPARE(*result, bound);
}

void TestAxisRangeText::untouchedTextKeepsExactBound()
{
    // 1234.5678 shows as "1234.57"; leaving the edit must give back 1234.5678.
    const WrittenRangeText upper = AxisRangeText::written(1234.5678, false);
    const WrittenRangeText lower = AxisRangeText::written(0.00123, false);
    QCOMPARE(upper.text, QStringLiteral("1234.57"));
    QCOMPARE(lower.text, QStringLiteral("0.0012"));
    QCOMPARE(AxisRangeText::acceptedBound(upper.text, upper, lower.text, lower, false, true),
             std::optional<double>(1234.5678));
    QCOMPARE(AxisRangeText::acceptedBound(lower.text, lower, upper.text, upper, false, false),
             std::optional<double>(0.00123));

    // On a logarithmic axis the edit shows the rounded exponent.
    const WrittenRangeText logUpper = AxisRangeText::written(5e20, true);
    const WrittenRangeText logLower = AxisRangeText::written(2e15, true);
    QCOMPARE(logUpper.text, QStringLiteral("20.7"));
    QCOMPARE(logLower.text, QStringLiteral("15.3"));
    // Reading "20.7" afresh would give 10^20.7, about 5.01e20, so only the record can return 5e20.
    QCOMPARE(AxisRangeText::acceptedBound(logUpper.text, logUpper, logLower.text, logLower, true,
                                          true),
             std::optional<double>(5e20));
}

void TestAxisRangeText::changedTextIsReadAgain()
{
    const WrittenRangeText upper = AxisRangeText::written(1234.5678, false);
    // The added zero leaves the number the same but not the text. The match is made on the text,
    // so the field is parsed and gives 1234.57, not the recorded 1234.5678.
    QCOMPARE(AxisRangeText::acceptedBound(QStringLiteral("1234.570"), upper, QStringLiteral("0"), {},
                                          false, true),
             std::optional<double>(1234.57));
}

QTEST_APPLESS_MAIN(TestAxisRangeText)
#include "tst_axisrangetext.moc"

/*
 * Checks the threshold formula by itself, without a window: a text of four fields separated by
 * commas is parsed, then applied to single values. A value is changed by op2 and b only if it
 * compares with a as op1 says; otherwise it comes back unchanged. Parsing reports failure through
 * isValid and errorMessage, so a caller has to ask isValid before using apply.
 */
#include <QTest>

#include "numerics/thresholdformula.h"

class TestThresholdFormula : public QObject
{
    Q_OBJECT
private slots:
    void sameFormulaWithAndWithoutBlanks_data();
    void sameFormulaWithAndWithoutBlanks();
    void apply_data();
    void apply();
    void refusedWithItsMessage_data();
    void refusedWithItsMessage();
    void operations_data();
    void operations();
    void ruleText();
};

void TestThresholdFormula::sameFormulaWithAndWithoutBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("compact") << "<,5,=,0";
    QTest::newRow("blanks around every field") << " < , 5 , = , 0 ";
    // Tabs and line feeds are trimmed like blanks, so text pasted over two lines still parses.
    QTest::newRow("tabs and line feeds") << "<\t,5 ,\n=, 0";
}

void TestThresholdFormula::sameFormulaWithAndWithoutBlanks()
{
    QFETCH(QString, text);
    const ThresholdFormula formula = ThresholdFormula::parse(text);
    QVERIFY(formula.isValid());
    QCOMPARE(formula.op1, QStringLiteral("<"));
    QCOMPARE(formula.a, 5.0);
    QCOMPARE(formula.op2, QStringLiteral("="));
    QCOMPARE(formula.b, 0.0);
    // 4.9 is below 5 and is replaced by 0, while 5.0 is not below 5 and stays.
    QCOMPARE(formula.apply(4.9), 0.0);
    QCOMPARE(formula.apply(5.0), 5.0);
}

void TestThresholdFormula::apply_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("doubles above") << ">, 1e19, *, 2" << 2e19 << 4e19;
    // Both comparisons are strict, so a value equal to the level is not touched.
    QTest::newRow("exactly the level stays") << ">, 1e19, *, 2" << 1e19 << 1e19;
    QTest::newRow("default raises by 200") << ThresholdFormula::defaultParameters() << 2e19
                                           << 2e19 + 200;
    // The value is the left operand: 4 - 1.5 gives 2.5, and in the next row 2 / 4 gives 0.5.
    QTest::newRow("below, subtract") << "<, 10, -, 1.5" << 4.0 << 2.5;
    QTest::newRow("below, divide") << "<, 10, /, 4" << 2.0 << 0.5;
    QTest::newRow("not below") << "<, 10, /, 4" << 12.0 << 12.0;
}

void TestThresholdFormula::apply()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(double, expected);
    const ThresholdFormula formula = ThresholdFormula::parse(text);
    QVERIFY(formula.isValid());
    QCOMPARE(formula.apply(value), expected);
}

void TestThresholdFormula::refusedWithItsMessage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("two parts") << ">, 1e19"
                               << "You entered 2parameter, please enter 4 parameters";
    // Splitting an empty text still gives one empty part, hence 1 and not 0 in the message.
    QTest::newRow("empty") << "" << "You entered 1parameter, please enter 4 parameters";
    // The closing comma opens a fifth, empty part, and this counts as one too many even though the
    // first four are good.
    QTest::newRow("five parts") << ">,1,+,2,"
                                << "You entered 5parameter, please enter 4 parameters";
    QTest::newRow("op1") << ">=, 5, +, 1" << "a: >= should be < or > :\\";
    QTest::newRow("a") << ">, five, +, 1" << "b: five is not a number :\\";
    QTest::newRow("op2") << ">, 5, x, 1" << "c: x should be one of +, -, *, /, = :\\";
    // The blank field is trimmed to nothing before it is put into the message, which leaves two
    // blanks in a row.
    QTest::newRow("b") << ">, 5, +, " << "d:  is not a number :\\";
    // All four fields are bad here; they are checked from left to right and only the first is
    // reported.
    QTest::newRow("first failing field decides") << "=, x, y, z" << "a: = should be < or > :\\";
    // A NaN or infinite operand would put no number into the curve.
    QTest::newRow("b not finite") << "<, 5, =, nan" << "d: nan is not a number :\\";
}

void TestThresholdFormula::refusedWithItsMessage()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    const ThresholdFormula formula = ThresholdFormula::parse(text);
    QVERIFY(!formula.isValid());
    QCOMPARE(formula.errorMessage(), message);
}

void TestThresholdFormula::operations_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<double>("result");
    // 6 op 3
    QTest::newRow("+") << "+" << 9.0;
    QTest::newRow("-") << "-" << 3.0;
    QTest::newRow("*") << "*" << 18.0;
    QTest::newRow("/") << "/" << 2.0;
    // Assignment ignores the left operand and returns the right one, 3.
    QTest::newRow("=") << "=" << 3.0;
    // An unknown operator gives 0, not the unchanged value; parse keeps such operators out of a
    // valid formula.
    QTest::newRow("other") << "%" << 0.0;
}

void TestThresholdFormula::operations()
{
    QFETCH(QString, op);
    QFETCH(double, result);
    QCOMPARE(ThresholdFormula::opCalculate(6, op, 3), result);
    QVERIFY(ThresholdFormula::compare(2, QStringLiteral("<"), 3));
    QVERIFY(ThresholdFormula::compare(4, QStringLiteral(">"), 3));
    // None of the operators in the rows is < or >, and compare answers false to anything else,
    // even = .
    QVERIFY(!ThresholdFormula::compare(4, op, 3));
}

void TestThresholdFormula::ruleText()
{
    const QStringList lines = ThresholdFormula::ruleText().split(QLatin1Char('\n'));
    // The line feed after the last line leaves an empty thirteenth piece when split.
    QCOMPARE(lines.size(), 13); // twelve lines, each ended by a line feed
    QCOMPARE(lines[0], QStringLiteral("Parameter Rule:"));
    QCOMPARE(lines[5], QString());
    QCOMPARE(lines[9], QString());
    QCOMPARE(lines[10], QStringLiteral("Example: >, 1e19, +, 200."));
    QCOMPARE(lines[11], QStringLiteral("if yValue > 1e19, + yValue by 200"));
}

// No application object is needed, as only strings and numbers are handled.
QTEST_APPLESS_MAIN(TestThresholdFormula)
#include "tst_thresholdformula.moc"

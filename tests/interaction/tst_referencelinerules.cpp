/*
 * Checks the arithmetic and naming behind reference lines on plain numbers and strings, without a
 * chart or a window. Five of the seven tests take their cases from a _data function, which Qt Test
 * runs first; its column names must match those fetched in the test. The tests share no state, so
 * each can run alone and in any order. The cases lie close to the limits where a rule changes, so
 * a new rule is best given a row on either side of its limit.
 */
#include <QtTest>
#include <cmath>

#include "interaction/referencelinerules.h"

using namespace ReferenceLineRules;

// Position codes, names, the spacing keys, the free-line axis, the split
// line's field, the anti-negative check and the reading of saved lines.
class TestReferenceLineRules : public QObject
{
    Q_OBJECT
private slots:
    void positionCodes_data();
    void positionCodes();
    void freeLineAxis_data();
    void freeLineAxis();
    void spacing_data();
    void spacing();
    void names();
    void splitField_data();
    void splitField();
    void negativeStart();
    void savedLines_data();
    void savedLines();
};

void TestReferenceLineRules::positionCodes_data()
{
    QTest::addColumn<double>("pos");
    QTest::addColumn<double>("lower");
    QTest::addColumn<double>("upper");
    QTest::addColumn<bool>("log");
    QTest::addColumn<double>("expected");
    // On a logarithmic axis the centre is the geometric mean, sqrt(10 * 1000) = 100; the plain
    // mean would be 505.
    QTest::newRow("centre, log 10..1000") << -1.0 << 10.0 << 1000.0 << true << 100.0;
    QTest::newRow("centre, linear 0..1000") << -1.0 << 0.0 << 1000.0 << false << 500.0;
    // The test passes 77 as the mouse position. It differs from both centres, so mixing up the two
    // codes would show.
    QTest::newRow("mouse") << -2.0 << 0.0 << 1000.0 << false << 77.0;
    QTest::newRow("mouse on log") << -2.0 << 10.0 << 1000.0 << true << 77.0;
    // The codes are exact values, not a range: a negative position between them is taken as it
    // stands.
    QTest::newRow("-1.5 stands") << -1.5 << 0.0 << 1000.0 << false << -1.5;
    QTest::newRow("plain") << 42.0 << 10.0 << 1000.0 << true << 42.0;
}

void TestReferenceLineRules::positionCodes()
{
    QFETCH(double, pos);
    QFETCH(double, lower);
    QFETCH(double, upper);
    QFETCH(bool, log);
    QFETCH(double, expected);
    QCOMPARE(resolvePosition(pos, lower, upper, log, 77.0), expected);
}

void TestReferenceLineRules::freeLineAxis_data()
{
    QTest::addColumn<double>("y1");
    QTest::addColumn<double>("y2");
    QTest::addColumn<bool>("onY2");
    QTest::newRow("1e3 to 1e5") << 1e3 << 1e5 << true;
    // The rule looks at the mean of both ends. A mean of exactly 1e8 no longer belongs to Y2.
    QTest::newRow("1e8 to 1e8") << 1e8 << 1e8 << false;
    // The mean is (0 + 2e8 - 2) / 2 = 1e8 - 1, just under the limit, so the line goes on Y2.
    QTest::newRow("mean just below") << 0.0 << 2e8 - 2 << true;
}

void TestReferenceLineRules::freeLineAxis()
{
    QFETCH(double, y1);
    QFETCH(double, y2);
    QFETCH(bool, onY2);
    QCOMPARE(freeLineOnY2(y1, y2), onY2);
}

void TestReferenceLineRules::spacing_data()
{
    QTest::addColumn<QVector<double>>("positions");
    QTest::addColumn<bool>("toRight");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("expected");
    // The gap at the end that grows is repeated: 35 - 20 = 15, so the next line is at 35 + 15 =
    // 50.
    QTest::newRow("right of 10 20 35") << QVector<double>{10, 20, 35} << true << true << 50.0;
    QTest::newRow("then 65") << QVector<double>{10, 20, 35, 50} << true << true << 65.0;
    // To the left the first gap counts: 20 - 10 = 10, so the new line is at 10 - 10 = 0.
    QTest::newRow("left of 10 20 35") << QVector<double>{10, 20, 35} << false << true << 0.0;
    // One line has no gap to repeat, so the function returns false and the expected number is not
    // compared.
    QTest::newRow("one line") << QVector<double>{10} << true << false << 0.0;
    QTest::newRow("none") << QVector<double>{} << false << false << 0.0;
}

void TestReferenceLineRules::spacing()
{
    QFETCH(QVector<double>, positions);
    QFETCH(bool, toRight);
    QFETCH(bool, ok);
    QFETCH(double, expected);
    double pos = 0;
    QCOMPARE(spacedPosition(positions, toRight, &pos), ok);
    if (ok)
        QCOMPARE(pos, expected);
}

void TestReferenceLineRules::names()
{
    QCOMPARE(prefixOf(QStringLiteral("vertical")), QStringLiteral("`Vertical_"));
    QCOMPARE(prefixOf(QStringLiteral("horizon")), QStringLiteral("`Horizon_"));
    QCOMPARE(prefixOf(QStringLiteral("horizonY2")), QStringLiteral("`HorizonY2_"));
    QCOMPARE(prefixOf(QStringLiteral("freeline")), QStringLiteral("`FreeLine_"));
    // The type is matched with its case, and an unknown one gives an empty prefix instead of a
    // guess.
    QVERIFY(prefixOf(QStringLiteral("Vertical")).isEmpty());
    for (const char* preset : {"`Horizon", "`Vertical", "`HorizonY2", "`Anti-Negtive Line: Up",
                               "`Anti-Negtive Line: Down", "mPoint"})
        QVERIFY2(isPresetName(QString::fromUtf8(preset)), preset);
    // A numbered line is not a preset, although its name begins with one.
    QVERIFY(!isPresetName(QStringLiteral("`Vertical_0")));
    QVERIFY(!isPresetName(QStringLiteral("`Foo")));
    // The part after the underscore is replaced by the id, while the prefix with its underscore is
    // kept.
    QCOMPARE(idName(QStringLiteral("`Vertical_3"), QStringLiteral("leftBoundary")),
             QStringLiteral("`Vertical_leftBoundary"));
    QCOMPARE(idName(QStringLiteral("`HorizonY2_1"), QStringLiteral("bg")), QStringLiteral("`HorizonY2_bg"));
}

void TestReferenceLineRules::splitField_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<bool>("log");
    QTest::addColumn<QString>("text");
    QTest::newRow("log 100") << 100.0 << true << "2";
    QTest::newRow("linear 100") << 100.0 << false << "100";
    // The text keeps six significant digits, so 123.456789 is rounded to 123.457.
    QTest::newRow("six digits") << 123.456789 << false << "123.457";
}

void TestReferenceLineRules::splitField()
{
    QFETCH(double, x);
    QFETCH(bool, log);
    QFETCH(QString, text);
    QCOMPARE(splitFieldText(splitFieldValue(x, log)), text);
    // The way back from the field: on a logarithmic axis the text is an exponent, so "3" gives
    // 10^3 = 1000.
    QCOMPARE(splitLineX(QStringLiteral("3"), true), 1000.0);
    QCOMPARE(splitLineX(QStringLiteral("3"), false), 3.0);
    // Text that is no number puts the line at 0, that is at 1 on a log axis.
    QCOMPARE(splitLineX(QStringLiteral("abc"), false), 0.0);
    QCOMPARE(splitLineX(QStringLiteral("abc"), true), 1.0);
}

void TestReferenceLineRules::negativeStart()
{
    const double nan = std::nan("");
    // A true flag leaves that curve out, so its -5 does not count.
    QVERIFY(!anyCurveStartsNegative({-5}, {true}));
    QVERIFY(anyCurveStartsNegative({-0.001}, {false}));
    QVERIFY(!anyCurveStartsNegative({}, {}));
    // NaN compares false with everything and zero is not negative, so neither counts.
    QVERIFY(!anyCurveStartsNegative({nan, 0}, {false, false}));
    // The search must go on past the skipped first curve and the positive second one to find the
    // -1.
    QVERIFY(anyCurveStartsNegative({-5, 1, -1}, {true, false, false}));
}

void TestReferenceLineRules::savedLines_data()
{
    QTest::addColumn<QVector<double>>("xs");
    QTest::addColumn<QVector<double>>("ys");
    QTest::addColumn<QString>("valueAxis");
    QTest::addColumn<QString>("type");
    QTest::addColumn<double>("position");
    const double inf = std::numeric_limits<double>::infinity();
    // Equal x values make a vertical line and equal y values a horizontal one; the position is the
    // shared value.
    QTest::newRow("vertical") << QVector<double>{5, 5} << QVector<double>{1, 9} << "yAxis1" << "vertical" << 5.0;
    QTest::newRow("horizon on Y1") << QVector<double>{0, 9} << QVector<double>{3, 3} << "yAxis1" << "horizon" << 3.0;
    QTest::newRow("horizon on Y2") << QVector<double>{0, 9} << QVector<double>{3, 3} << "yAxis2" << "horizonY2"
                                   << 3.0;
    QTest::newRow("horizon on Y3 goes to Y2") << QVector<double>{0, 9} << QVector<double>{3, 3} << "yAxis3"
                                              << "horizonY2" << 3.0;
    QTest::newRow("free") << QVector<double>{1, 3} << QVector<double>{2, 4} << "yAxis2" << "freeline" << 2.0;
    QTest::newRow("one point") << QVector<double>{1} << QVector<double>{2} << "yAxis1" << "" << 0.0;
    // The y values are equal, which would make a horizontal line, but one coordinate that is not
    // finite makes the whole line invalid.
    QTest::newRow("infinite") << QVector<double>{1, inf} << QVector<double>{2, 2} << "yAxis1" << "" << 0.0;
    QTest::newRow("not a number") << QVector<double>{1, 1} << QVector<double>{std::nan(""), 2} << "yAxis1" << ""
                                  << 0.0;
}

void TestReferenceLineRules::savedLines()
{
    QFETCH(QVector<double>, xs);
    QFETCH(QVector<double>, ys);
    QFETCH(QString, valueAxis);
    QFETCH(QString, type);
    QFETCH(double, position);
    const SavedLine line = readSavedLine(xs, ys, valueAxis);
    QCOMPARE(line.type(), type);
    QCOMPARE(line.kind == SavedLine::Invalid, type.isEmpty());
    // An invalid line has no meaningful position, so it is compared only when there is a type.
    if (!type.isEmpty())
        QCOMPARE(line.position(), position);
    // A free line also needs its ends; x1 and y1 hold the second point, (3, 4).
    if (line.kind == SavedLine::Free) {
        QCOMPARE(line.x1, 3.0);
        QCOMPARE(line.y1, 4.0);
    }
}

// No application object is created, which is enough because nothing here uses widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestReferenceLineRules)
#include "tst_referencelinerules.moc"

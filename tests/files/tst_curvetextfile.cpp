/*
 * Checks the writer and the reader of the curve text table, against each other and against bytes
 * made independently of them. Points are built in vectors, view() lends them to the writer without
 * copying, and the bytes that come out are compared with literals, with std::to_chars or with the
 * table of oneThreadTable(). The reading tests go the other way, from literal cells, headers and
 * fixture files to points, names and counts. A view holds bare pointers, so the vector behind it
 * must stay alive and unchanged until the write is over.
 */
#include <QTest>
#include <QThreadPool>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <numeric>

#include "files/curvetextfile.h"

using Point = CurveTextFile::Point;

namespace {
// A file that cannot be opened gives a text instead of an empty array, so it cannot pass for the
// fixture of 0 bytes. Read as a table, its two words make one header pair, a curve named
// "fixture", which fits none of the expected lists.
QByteArray readFixture(const QString& name)
{
    QFile file(QStringLiteral(TESSALINE_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("missing fixture");
    return file.readAll();
}

// Describes the points in place: keys and values point into the vector's own buffer. Appending to
// the vector or destroying it leaves the view dangling.
CurveTextFile::ColumnView view(const QString& tagField, const QString& name,
                               const QVector<Point>& points)
{
    CurveTextFile::ColumnView v;
    v.tagField = tagField;
    v.name = name;
    // front() must not be called on an empty vector. A curve without points keeps the default
    // pointers and a count of 0, and with that count no row reads through them.
    if (!points.isEmpty()) {
        v.keys = &points.front().key;
        v.values = &points.front().value;
    }
    v.count = points.size();
    // The stride counts doubles, not bytes, because it multiplies an index into a double pointer.
    // With a Point of two doubles it is 2, so keys[3 * 2] is the key of the fourth point.
    v.stride = sizeof(Point) / sizeof(double);
    return v;
}

// Makes point lists comparable in one QCOMPARE whose failure message shows the points. arg()
// prints a double in its short default form, so differences in the last digits do not show here;
// readNumbersExactly() covers those.
QString pointsText(const QVector<Point>& points)
{
    QStringList parts;
    for (const Point& p : points)
        parts << QStringLiteral("%1:%2").arg(p.key).arg(p.value);
    return parts.join(QLatin1Char(' '));
}

// The table as one pass over every row on one thread writes it: the bytes
// every snapshot and save had before rows were written side by side.
QByteArray oneThreadTable(const QVector<CurveTextFile::ColumnView>& columns,
                          CurveTextFile::NumberForm form)
{
    const bool text = form == CurveTextFile::NumberForm::Text;
    const auto format = text ? std::chars_format::general : std::chars_format::fixed;
    // In the text form a blank stands between a number and its tab; the older form has the tab
    // alone. Header fields and ":(" cells have no blank in either form.
    const QByteArray separator = text ? " \t" : "\t";
    QByteArray out;
    for (const CurveTextFile::ColumnView& column : columns)
        out += column.tagField.toUtf8() + '\t' + CurveTextFile::headerName(column.name).toUtf8() +
               '\t';
    out += "\r\n";
    qsizetype rows = 0;
    // The longest curve sets the number of rows; shorter ones are filled up below. Without columns
    // it stays 0 and the table is the header's line end alone.
    for (const CurveTextFile::ColumnView& column : columns)
        rows = std::max(rows, column.count);
    // The fixed form needs the room: -DBL_MAX takes a sign, 309 digits, a point and 15 decimals,
    // 326 bytes in all.
    char cell[400];
    const auto number = [&](double v) {
        // to_chars writes no terminating NUL, so the length has to come from the end pointer it
        // returns.
        out.append(cell, int(std::to_chars(cell, cell + sizeof cell, v, format, 15).ptr - cell));
    };
    for (qsizetype r = 0; r < rows; ++r) {
        for (const CurveTextFile::ColumnView& column : columns) {
            // A curve that has ended still fills both of its cells, since a reader finds a curve
            // by its position in the row. With lengths 3 and 1, the second and third rows end in
            // ":(\t:(\t".
            if (r < column.count) {
                number(column.keys[r * column.stride]);
                out += separator;
                number(column.values[r * column.stride]);
                out += separator;
            } else {
                out += ":(\t:(\t";
            }
        }
        out += "\r\n";
    }
    return out;
}
} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The type in each QFETCH must be the type given to addColumn for that
// column, or the test aborts.
class TestCurveTextFile : public QObject
{
    Q_OBJECT
private slots:
    void writeTwoCurvesOfDifferentLength();
    void writeEmptyList();
    void writeNumberForms_data();
    void writeNumberForms();
    void writeNameWithBlankAndTab();
    void fifteenDigitsAsToChars_data();
    void fifteenDigitsAsToChars();
    void largeTableAsOnePassWritesIt_data();
    void largeTableAsOnePassWritesIt();
    void roundTrip();
    void topOfTheDoubleRangeRoundTrip_data();
    void topOfTheDoubleRangeRoundTrip();
    void headerFields_data();
    void headerFields();
    void readRows_data();
    void readRows();
    void readNumbersExactly_data();
    void readNumbersExactly();
    void readFixtures_data();
    void readFixtures();
};

// The writer's own 15-digit form gives the bytes of to_chars for every kind
// of number: any bit pattern, decimal grids, values whose 16th digit is a 5
// (ties once cut to 15 digits), the edges of the fixed and exponent forms,
// and the extremes of the range.
void TestCurveTextFile::fifteenDigitsAsToChars_data()
{
    // One data row carries a whole vector, so hundreds of thousands of numbers run as a handful of
    // test rows.
    QTest::addColumn<QVector<double>>("numbers");
    // A fixed seed gives the same numbers on every run and platform, so a failing number can be
    // found again.
    std::mt19937_64 random(20261217);
    QVector<double> bits;
    while (bits.size() < 300000) {
        const std::uint64_t word = random();
        double d;
        // Copying the bits spreads the numbers over all exponents, subnormals included. About one
        // pattern in 2048 has all exponent bits set and is an infinity or a NaN.
        std::memcpy(&d, &word, sizeof d);
        bits.append(d);
    }
    QTest::newRow("any bit pattern") << bits;

    QVector<double> grid, ties, profile;
    for (int e = -30; e <= 30; ++e)
        for (int m = 1; m < 2000; m += 7) {
            grid.append(m * std::pow(10.0, e));
            // Thirds have no short decimal form, so these numbers really are rounded at the 15th
            // digit, while many in the line above end earlier and test the dropping of trailing
            // zeros.
            grid.append(-m / 3.0 * std::pow(10.0, e));
        }
    QTest::newRow("decimal grids") << grid;
    // Each decimal has 16 digits and ends in 5, but the nearest double mostly lies a little above
    // or below that tie. The exact binary value must decide the rounding, and the neighbours from
    // nextafter() fall on either side. For 9.999999999999995 rounding up carries through every
    // digit and gives 10.
    for (int e = -20; e <= 20; ++e) {
        for (const char* digits : {"1.000000000000005", "1.234567890123455", "9.999999999999995",
                                   "5.000000000000005", "1.000000000000015", "2.675000000000005"}) {
            const double base = std::strtod(digits, nullptr) * std::pow(10.0, e);
            ties << base << std::nextafter(base, 0.0) << std::nextafter(base, 1e300) << -base;
        }
    }
    QTest::newRow("ties at the 16th digit") << ties;
    // With 15 digits the general form turns to an exponent below 1e-4 and from 1e15 on, and the
    // choice is made after rounding. So 999999999999999.4 stays a plain row of nines, while
    // 999999999999999.6 rounds up to 1e15 and is written as 1e+15.
    QTest::newRow("edges of the forms") << QVector<double>{1e-5,
                                                           1e-4,
                                                           0.0001,
                                                           0.00009999999999999999,
                                                           0.000099999999999999995,
                                                           1e15,
                                                           1e15 - 1,
                                                           999999999999999.4,
                                                           999999999999999.5,
                                                           999999999999999.6,
                                                           1e14,
                                                           99999999999999.99,
                                                           123456789012345.0,
                                                           1234567890123456.0,
                                                           0.1,
                                                           0.2,
                                                           0.30000000000000004,
                                                           1.0 / 3,
                                                           2.0 / 3,
                                                           100,
                                                           1e16,
                                                           1e21,
                                                           1e22,
                                                           1e23};
    // Zero must keep its sign ("0" and "-0"), infinities and NaN have no digits to round, and the
    // smallest subnormal comes out as 4.94065645841247e-324, with a three-digit exponent.
    QTest::newRow("extremes") << QVector<double>{0.0,
                                                 -0.0,
                                                 std::numeric_limits<double>::denorm_min(),
                                                 std::numeric_limits<double>::min(),
                                                 std::numeric_limits<double>::max(),
                                                 -std::numeric_limits<double>::max(),
                                                 1e-200,
                                                 1e200,
                                                 9.99e-201,
                                                 1.01e200,
                                                 1e-250,
                                                 1e250,
                                                 std::numeric_limits<double>::infinity(),
                                                 -std::numeric_limits<double>::infinity(),
                                                 std::numeric_limits<double>::quiet_NaN()};
    for (int i = 0; i < 100000; ++i) {
        profile.append(i * 0.9 + 0.0123);
        // These values lie between 1e15 and about 3.2e15, so they take the exponent form, while
        // the keys above stay in the plain one.
        profile.append(1e15 * (2 + std::sin(i * 0.0037)) * (1 + 0.01 * (i % 7)));
    }
    QTest::newRow("depth profile points") << profile;
}

void TestCurveTextFile::fifteenDigitsAsToChars()
{
    QFETCH(QVector<double>, numbers);
    // The longest text is 22 bytes, as in -1.79769313486232e+308, so 32 are enough for both
    // buffers.
    char mine[32], theirs[32];
    for (const double d : numbers) {
        const char* end = curvetextdetail::writeFifteenDigits(mine, d);
        const char* expectedEnd =
            std::to_chars(theirs, theirs + sizeof theirs, d, std::chars_format::general, 15).ptr;
        // Neither text is terminated, so both lengths come from the end pointers.
        const QByteArray got(mine, int(end - mine)), expected(theirs, int(expectedEnd - theirs));
        // The first mismatch ends the row. The message gives the number with 17 digits, enough to
        // identify a double exactly, since 15 could hide which one failed.
        if (got != expected)
            QFAIL(qPrintable(QStringLiteral("%1: %2 instead of %3")
                                 .arg(QString::number(d, 'g', 17), QString::fromLatin1(got),
                                      QString::fromLatin1(expected))));
    }
}

// The shorter curve is filled up with ":(" cells on writing, and these must vanish again on
// reading, so that B-1 comes back with its single point and not with three.
void TestCurveTextFile::writeTwoCurvesOfDifferentLength()
{
    const QVector<Point> si = {{0, 1}, {1.5, 2}, {3, 1e19}};
    const QVector<Point> b = {{0.1, 7}};
    const QByteArray bytes =
        CurveTextFile::write({view("x_#ff0000", "Si-1", si), view("x_SY2", "B-1", b)});
    QCOMPARE(bytes, QByteArray("x_#ff0000\tSi-1\tx_SY2\tB-1\t\r\n"
                               "0 \t1 \t0.1 \t7 \t\r\n"
                               "1.5 \t2 \t:(\t:(\t\r\n"
                               "3 \t1e+19 \t:(\t:(\t\r\n"));

    const QVector<CurveTextFile::Column> back = CurveTextFile::read(bytes);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back[0].header.name, QStringLiteral("Si-1"));
    QCOMPARE(back[0].header.tagField, QStringLiteral("x_#ff0000"));
    QCOMPARE(pointsText(back[0].points), pointsText(si));
    QCOMPARE(pointsText(back[1].points), pointsText(b));
}

// No curves still give a header line, an empty one, and reading that line must not invent a curve.
void TestCurveTextFile::writeEmptyList()
{
    const QByteArray bytes = CurveTextFile::write({});
    QCOMPARE(bytes, QByteArray("\r\n"));
    QVERIFY(CurveTextFile::read(bytes).isEmpty());
}

void TestCurveTextFile::writeNumberForms_data()
{
    // The enum travels as an int, a type Qt's metatype system knows without a declaration, and is
    // cast back in the test.
    QTest::addColumn<int>("form");
    QTest::addColumn<QByteArray>("rows");
    // Fifteen significant digits count from the first nonzero one, so 1234.5678901234567 keeps
    // eleven decimals and -2.5e-300 survives.
    QTest::newRow("curve text: 15 significant digits")
        << int(CurveTextFile::NumberForm::Text)
        << QByteArray("1e-05 \t100000 \t\r\n0.1 \t1234.56789012346 \t\r\n-2.5e-300 \t0 \t\r\n");
    // Fifteen decimals count from the point. 1234.5678901234567 shows the stored double further
    // out, as ...456664, and -2.5e-300 loses its digits but keeps its minus sign.
    QTest::newRow("older encrypted: 15 decimals")
        << int(CurveTextFile::NumberForm::OlderEncrypted)
        << QByteArray("0.000010000000000\t100000.000000000000000\t\r\n"
                      "0.100000000000000\t1234.567890123456664\t\r\n"
                      "-0.000000000000000\t0.000000000000000\t\r\n");
}

void TestCurveTextFile::writeNumberForms()
{
    QFETCH(int, form);
    QFETCH(QByteArray, rows);
    const QVector<Point> points = {{1e-05, 100000}, {0.1, 1234.5678901234567}, {-2.5e-300, 0}};
    const QByteArray bytes =
        CurveTextFile::write({view("x", "c", points)}, CurveTextFile::NumberForm(form));
    QCOMPARE(bytes, QByteArray("x\tc\t\r\n") + rows);
}

// The reader splits the header at blanks as well as tabs, so the writer turns both into
// underscores inside a name. Unchanged, "Si 28\tfit-1" would be three fields; the header would
// then hold six fields and read as three curves instead of two.
void TestCurveTextFile::writeNameWithBlankAndTab()
{
    const QVector<Point> p = {{1, 2}};
    const QByteArray bytes =
        CurveTextFile::write({view("x", "Si 28\tfit-1", p), view("x", "B-1", p)});
    QVERIFY(bytes.startsWith("x\tSi_28_fit-1\tx\tB-1\t\r\n"));
    const QVector<CurveTextFile::Column> back = CurveTextFile::read(bytes);
    QCOMPARE(back.size(), 2);
    QCOMPARE(back[0].header.name, QStringLiteral("Si_28_fit-1"));
    QCOMPARE(back[1].header.name, QStringLiteral("B-1"));
    QCOMPARE(back[1].points.size(), 1);
}

void TestCurveTextFile::largeTableAsOnePassWritesIt_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<QVector<int>>("lengths");
    // Curves of one depth scale share their keys; -1 is the first scale
    // mirrored, whose first key is -0.
    QTest::addColumn<QVector<int>>("depthScales");
    const int text = int(CurveTextFile::NumberForm::Text);
    const int older = int(CurveTextFile::NumberForm::OlderEncrypted);
    // Numbers the scales 0, 1, 2 and so on. The scale is added to each key, so neighbouring
    // columns never share a key in the same row.
    const auto ownScales = [](int curves) {
        QVector<int> scales(curves);
        std::iota(scales.begin(), scales.end(), 0);
        return scales;
    };
    // Curves that end at different rows put ":(" cells in every run of rows.
    const QVector<int> uneven{60000, 59999, 1, 0, 31337, 45000};
    // The fourth curve is empty and the third has one point, so rows with missing cells start at
    // the very first row, and the last row has numbers in one column only.
    QTest::newRow("text, curves of different lengths") << text << uneven << ownScales(6);
    QTest::newRow("older encrypted form") << older << uneven << ownScales(6);
    // More curves than rows: fewer runs of rows than threads.
    QTest::newRow("three rows of many curves") << text << QVector<int>(40000, 3) << ownScales(40000);
    // Keys the column before has in the same row, some of its rows empty,
    // and 0 beside -0.
    const QVector<int> shared{0, 0, 0, -1, 0, 2, 2, 0};
    // The sixth and seventh curves share scale 2 but end at 40000 and 50000. In the last 10000
    // rows the seventh has no key beside it to share, although the scales are equal.
    const QVector<int> sharedLengths{50000, 50000, 30000, 50000, 50000, 40000, 50000, 50000};
    QTest::newRow("text, curves sharing their depths") << text << sharedLengths << shared;
    QTest::newRow("older form, curves sharing their depths") << older << sharedLengths << shared;
}

// A long table is written in runs of rows side by side: the bytes must be
// those of one pass, in both number forms.
void TestCurveTextFile::largeTableAsOnePassWritesIt()
{
    QFETCH(int, form);
    QFETCH(QVector<int>, lengths);
    QFETCH(QVector<int>, depthScales);
    // Side by side even on a machine of one core.
    QThreadPool::globalInstance()->setMaxThreadCount(
        std::max(4, QThreadPool::globalInstance()->maxThreadCount()));
    QVector<QVector<Point>> curves;
    QVector<CurveTextFile::ColumnView> columns;
    curves.reserve(lengths.size());
    for (int c = 0; c < lengths.size(); ++c) {
        QVector<Point> points;
        for (int i = 0; i < lengths[c]; ++i) {
            // Integers, fractions, negatives, the very small and the very large.
            const int scale = depthScales[c];
            // In row 0 a mirrored curve has the key -0 next to 0. The two compare equal as doubles
            // but are written as "-0" and "0", so equality alone does not allow one text to be
            // used for both.
            const double key = scale < 0 ? -(i * 0.3) : i * 0.3 + scale;
            // Cell widths vary widely on purpose of the check: in the older form 1e300 / 2 takes
            // 316 bytes, while 3 takes 17. For the first curve the values begin -1, 5e299, 3e-300,
            // 3.
            const double value = (i % 5 == 0)   ? -1.0 / (i + 1)
                                 : (i % 5 == 1) ? 1e300 / (i + c + 1)
                                 : (i % 5 == 2) ? 1e-300 * (i + 1)
                                 : (i % 5 == 3) ? double(i)
                                                : 1e17 * (2 + std::sin(i + c));
            points.append(Point(key, value));
        }
        curves.append(points);
        // The view is taken from the vector kept in curves, not from the local one, which ends
        // with this pass of the loop. The buffers must last until the final write below.
        columns.append(
            view(QStringLiteral("x_G%1").arg(c), QStringLiteral("El %1-1").arg(c), curves.last()));
    }
    const auto numberForm = CurveTextFile::NumberForm(form);
    const QByteArray written = CurveTextFile::write(columns, numberForm);
    const QByteArray expected = oneThreadTable(columns, numberForm);
    // The sizes go first because QCOMPARE prints both when they differ; the plain QVERIFY after it
    // does not try to print tables of this length.
    QCOMPARE(written.size(), expected.size());
    QVERIFY(written == expected);

    // Handed on piece by piece (as a file is written), the same bytes in order.
    QByteArray joined;
    int pieces = 0;
    // The callback changes joined and pieces without a lock, so it relies on being called for one
    // piece at a time and in table order, however many threads format the rows.
    QVERIFY(CurveTextFile::write(columns, numberForm, [&](const QByteArray& piece) {
        joined += piece;
        ++pieces;
        return true;
    }));
    // A single piece would make the next check empty: refusing the second piece needs a table that
    // has one.
    QVERIFY(pieces > 1);
    QVERIFY(joined == expected);

    // A piece that cannot be taken ends the table: nothing follows it.
    int offered = 0;
    // The first call returns true (1 < 2) and the second false (2 < 2). The write must then report
    // failure, and a count still at 2 shows that no third piece was offered.
    QVERIFY(!CurveTextFile::write(columns, numberForm,
                                  [&](const QByteArray&) { return ++offered < 2; }));
    QCOMPARE(offered, 2);
}

void TestCurveTextFile::roundTrip()
{
    QVector<Point> a, b;
    // The values climb from about 1.2 to about 6e21, so the column passes from the plain form to
    // the exponent form on the way. The second curve has 10 points, which leaves 990 rows with
    // missing cells.
    for (int i = 0; i < 1000; ++i)
        a.append({i * 0.37 + 1e-9, std::exp(i * 0.05) * 1.234567890123});
    for (int i = 0; i < 10; ++i)
        b.append({-i * 3.0, 1.0 / (i + 1)});
    const QVector<CurveTextFile::Column> back =
        CurveTextFile::read(CurveTextFile::write({view("x", "A-1", a), view("x", "B-1", b)}));
    QCOMPARE(back.size(), 2);
    QCOMPARE(back[0].points.size(), a.size());
    for (int i = 0; i < a.size(); ++i) {
        // 15 significant digits keep every double to within one part in 1e14.
        QVERIFY(qAbs(back[0].points[i].key - a[i].key) <= 1e-14 * qAbs(a[i].key));
        QVERIFY(qAbs(back[0].points[i].value - a[i].value) <= 1e-14 * qAbs(a[i].value));
    }
    QCOMPARE(pointsText(back[1].points), pointsText(b));
}

void TestCurveTextFile::topOfTheDoubleRangeRoundTrip_data()
{
    QTest::addColumn<int>("form");
    QTest::newRow("curve text") << int(CurveTextFile::NumberForm::Text);
    QTest::newRow("older encrypted") << int(CurveTextFile::NumberForm::OlderEncrypted);
}

// 15 significant digits write DBL_MAX as a number just past it; the point
// comes back at the largest double of its sign instead of being dropped.
void TestCurveTextFile::topOfTheDoubleRangeRoundTrip()
{
    QFETCH(int, form);
    // The extremes stand as key and as value and with both signs, because losing either number of
    // a pair would lose the whole point.
    const QVector<Point> points = {{-DBL_MAX, DBL_MAX}, {0, -DBL_MAX}, {DBL_MAX, 1}};
    const QByteArray bytes =
        CurveTextFile::write({view("x", "c", points)}, CurveTextFile::NumberForm(form));
    // The older form writes all 309 digits of DBL_MAX exactly, so only the text form has a rounded
    // number to look for.
    if (form == int(CurveTextFile::NumberForm::Text))
        QVERIFY(bytes.contains("-1.79769313486232e+308 \t1.79769313486232e+308 \t\r\n"));
    const QVector<CurveTextFile::Column> back = CurveTextFile::read(bytes);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back[0].points.size(), 3);
    QCOMPARE(back[0].points[0].key, -DBL_MAX);
    QCOMPARE(back[0].points[0].value, DBL_MAX);
    QCOMPARE(back[0].points[1].value, -DBL_MAX);
    QCOMPARE(back[0].points[2].key, DBL_MAX);
}

void TestCurveTextFile::headerFields_data()
{
    QTest::addColumn<QString>("header");
    // The expected fields lie flat in one list, tag field and name in turn, so a shifted or lost
    // pair shows as a plain list difference.
    QTest::addColumn<QStringList>("fields");
    // Under AsStored the name keeps its grave accents, but the tag field still has them read as
    // underscores: x_FCa`b_FC becomes x_FCa_b_FC.
    QTest::addColumn<bool>("asStored");
    QTest::newRow("tabs") << "x_#ff0000\tSi-1\tx\tB-1\t"
                          << QStringList{"x_#ff0000", "Si-1", "x", "B-1"} << false;
    QTest::newRow("blanks and runs of separators")
        << "  x  Si-1 \t\t x B-1  " << QStringList{"x", "Si-1", "x", "B-1"} << false;
    QTest::newRow("odd count drops the last field")
        << "x\tSi-1\tx\t" << QStringList{"x", "Si-1"} << false;
    QTest::newRow("grave accent reads as underscore")
        << "x\tSi-1`L\t" << QStringList{"x", "Si-1_L"} << false;
    // The working space's snapshots keep split pieces under their names.
    QTest::newRow("names as stored keep their grave accents")
        << "x_FCa`b_FC\tSi-1`L\t" << QStringList{"x_FCa_b_FC", "Si-1`L"} << true;
    // Five fields make the pairs x, Si and 1, x; B-1 is left without a partner and dropped.
    QTest::newRow("blank in a name shifts the pairs")
        << "x\tSi 1\tx\tB-1\t" << QStringList{"x", "Si", "1", "x"} << false;
    QTest::newRow("empty") << "" << QStringList{} << false;
}

void TestCurveTextFile::headerFields()
{
    QFETCH(QString, header);
    QFETCH(QStringList, fields);
    QFETCH(bool, asStored);
    QStringList got;
    const CurveTextFile::Names names =
        asStored ? CurveTextFile::Names::AsStored : CurveTextFile::Names::Normalised;
    for (const CurveTextFile::HeaderField& f : CurveTextFile::headerFields(header, names))
        got << f.tagField << f.name;
    QCOMPARE(got, fields);
}

void TestCurveTextFile::readRows_data()
{
    QTest::addColumn<QByteArray>("rows");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("missing cells skip a point")
        << QByteArray("1\t2\t:(\t:(\t\r\n3\t4\t5\t6\t\r\n") << "1:2 3:4"
        << "5:6";
    QTest::newRow("LF line ends and no final line end")
        << QByteArray("1 \t2 \t3 \t4 \n5 \t6 \t7 \t8") << "1:2 5:6"
        << "3:4 7:8";
    QTest::newRow("short row adds nothing to later curves")
        << QByteArray("1\t2\r\n3\t4\t5\t6\r\n") << "1:2 3:4"
        << "5:6";
    QTest::newRow("cells beyond the curves are ignored")
        << QByteArray("1\t2\t3\t4\t9\t9\t9\t9\t\r\n") << "1:2"
        << "3:4";
    // A cell must be a number from end to end. "12abc" is not read as 12, so its pair gives no
    // point, while 5 and 6 in the same row still reach the second curve.
    QTest::newRow("stray text and blank lines")
        << QByteArray("\r\nnotes here\r\n1\t2\t3\t4\r\n\r\n12abc\t1\t5\t6\r\n") << "1:2"
        << "3:4 5:6";
    QTest::newRow("only one cell of a pair") << QByteArray("1\t2\t3\r\n") << "1:2"
                                             << "";
    QTest::newRow("signs, exponents and blanks")
        << QByteArray("+1.5e+2 \t -3 \t.5\t1E3\r\n") << "150:-3"
        << "0.5:1000";
    // Either half can spoil a pair: "inf" does so as a key and "-inf" as a value. Only that pair
    // is dropped, not the row.
    QTest::newRow("non-finite numbers are no points")
        << QByteArray("inf\t1\tnan\t2\r\n1\t-inf\t3\t4\r\n") << ""
        << "3:4";
    // Reading neither sorts nor merges the points.
    QTest::newRow("equal keys stay in file order")
        << QByteArray("1\t2\t\r\n1\t3\t\r\n") << "1:2 1:3"
        << "";
}

void TestCurveTextFile::readRows()
{
    QFETCH(QByteArray, rows);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // The number of vectors handed in says how many curves a row has; cells after the second pair
    // are then ignored.
    QVector<QVector<Point>> columns(2);
    CurveTextFile::readRows(rows, 0, columns);
    QCOMPARE(pointsText(columns[0]), first);
    QCOMPARE(pointsText(columns[1]), second);
}

void TestCurveTextFile::readNumbersExactly_data()
{
    // Each cell must give the double nearest to its decimal value, the one
    // the compiler makes of the same literal, for short and long forms alike.
    QTest::addColumn<QByteArray>("cell");
    // NaN as the expected value stands for "no point at all".
    QTest::addColumn<double>("expected");
    QTest::newRow("tenth") << QByteArray("0.1") << 0.1;
    QTest::newRow("15 digits") << QByteArray("1234.56789012346") << 1234.56789012346;
    QTest::newRow("six digits and exponent") << QByteArray("9.80198e+18") << 9.80198e+18;
    QTest::newRow("small exponent") << QByteArray("1e-05") << 1e-05;
    // 1e22 is the largest power of ten a double holds exactly. From 1e23 on, scaling by such a
    // power can round twice and miss the nearest double.
    QTest::newRow("exponent beyond 22") << QByteArray("1e23") << 1e23;
    // Twenty-three digits do not fit a 64-bit integer, so they cannot simply be gathered in one.
    QTest::newRow("more than 19 digits")
        << QByteArray("12345678901234567890123") << 12345678901234567890123.0;
    // This is 2^53 + 1, halfway between two doubles; the tie goes to the even one,
    // 9007199254740992.
    QTest::newRow("digits beyond 2^53") << QByteArray("9007199254740993") << 9007199254740993.0;
    QTest::newRow("far below one")
        << QByteArray("2.2250738585072014e-308") << 2.2250738585072014e-308;
    QTest::newRow("subnormal") << QByteArray("4.9e-324") << 4.9e-324;
    QTest::newRow("negative zero") << QByteArray("-0") << -0.0;
    QTest::newRow("point without digits after it") << QByteArray("5.e3") << 5000.0;
    QTest::newRow("exponent without digits is text") << QByteArray("5e") << qQNaN();
    // An overflowing number is dropped with its point instead of becoming infinity.
    QTest::newRow("out of range") << QByteArray("1e400") << qQNaN();
    QTest::newRow("top of the range in 15 digits")
        << QByteArray("1.79769313486232e+308") << DBL_MAX;
    QTest::newRow("its negative") << QByteArray("-1.79769313486232e+308") << -DBL_MAX;
    // 2e308 is DBL_MAX rounded to one digit, the furthest that rounding can carry it. Up to there
    // a number is taken as the largest double; the row after next lies just beyond and gives no
    // point.
    QTest::newRow("top of the range in one digit") << QByteArray("2e308") << DBL_MAX;
    QTest::newRow("beyond any rounding of the top") << QByteArray("2.0000001e308") << qQNaN();
    // Too small even for a subnormal: the point is dropped, not set to 0.
    QTest::newRow("below the range") << QByteArray("1e-400") << qQNaN();
}

void TestCurveTextFile::readNumbersExactly()
{
    QFETCH(QByteArray, cell);
    QFETCH(double, expected);
    QVector<QVector<Point>> columns(1);
    // The cell serves as key and as value, so both places in a pair are tested by one row.
    CurveTextFile::readRows(cell + "\t" + cell + "\r\n", 0, columns);
    if (std::isnan(expected)) {
        QVERIFY(columns[0].isEmpty());
        return;
    }
    QCOMPARE(columns[0].size(), 1);
    // Compared bit for bit: a last-digit rounding difference must show.
    const double got[] = {columns[0][0].key, columns[0][0].value};
    // QCOMPARE on doubles allows a small tolerance and takes 0 and -0 as equal, hence the
    // comparison of raw bytes.
    for (double value : got)
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(&value), sizeof value),
                 QByteArray(reinterpret_cast<const char*>(&expected), sizeof expected));
}

void TestCurveTextFile::readFixtures_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("0 bytes") << "empty_file.txt" << QStringList{} << QList<int>{};
    // A curve without rows is still returned, with its name and no points.
    QTest::newRow("header only") << "header_only.txt" << QStringList{"Si-1", "B-1"}
                                 << QList<int>{0, 0};
    QTest::newRow("short rows") << "short_rows.txt" << QStringList{"Si-1", "B-1"}
                                << QList<int>{3, 1};
    QTest::newRow("crlf header") << "crlf_header.txt" << QStringList{"Si-1"} << QList<int>{2};
    // The blank shifts the pairs as in headerFields_data(), so a tag field ends up as the second
    // curve's name.
    QTest::newRow("name with blank written by an old build")
        << "name_with_blank.txt" << QStringList{"Si", "x_#00ff00"} << QList<int>{2, 2};
    QTest::newRow("top of the double range")
        << "top_of_double_range.txt" << QStringList{"Si-1"} << QList<int>{2};
    QTest::newRow("the README's example")
        << "readme_example_two_curves.txt" << QStringList{"B-1", "Si-1"} << QList<int>{4, 3};
}

void TestCurveTextFile::readFixtures()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, counts);
    const QVector<CurveTextFile::Column> columns = CurveTextFile::read(readFixture(fixture));
    QStringList gotNames;
    QList<int> gotCounts;
    for (const CurveTextFile::Column& c : columns) {
        gotNames << c.header.name;
        gotCounts << c.points.size();
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotCounts, counts);
}

// Makes a main() without an application object. The .moc file is included below because the class
// with Q_OBJECT is declared in this source file.
QTEST_APPLESS_MAIN(TestCurveTextFile)
#include "tst_curvetextfile.moc"

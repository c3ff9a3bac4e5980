/*
 * Checks colour rules that need no window: the candidate lists with their wrapping lookup, the
 * falling opacity along a series, the fitting of a colour to a theme, the two theme tables, and
 * the tinting and cropping of a logo image. Every test passes fixed input and compares what comes
 * back, so the tests share no state and do not depend on their order. They run without an
 * application object, which QColor and QImage do not need here.
 */
#include <QTest>

#include "chart/curvecolors.h"
#include "chart/logotint.h"
#include "chart/themecolors.h"

class TestColors : public QObject
{
    Q_OBJECT
private slots:
    void candidateListsHoldSeventeenNamedColours();
    void candidateAt_data();
    void candidateAt();
    void gradientAlphas_data();
    void gradientAlphas();
    void themeAdjusted_data();
    void themeAdjusted();
    void themeTablesDiffer();
    void tintColoursEveryVisiblePixel();
    void leftPartKeepsSixTenths();
};

void TestColors::candidateListsHoldSeventeenNamedColours()
{
    for (const QStringList& names :
         {CurveColors::lightThemeCandidates(), CurveColors::darkThemeCandidates()}) {
        QCOMPARE(names.size(), CurveColors::candidateCount);
        for (const QString& name : names)
            QVERIFY2(QColor(name).isValid(), qPrintable(name));
    }
    QCOMPARE(CurveColors::lightThemeCandidates().first(), QStringLiteral("Red"));
    QCOMPARE(CurveColors::lightThemeCandidates().last(), QStringLiteral("DarkSalmon"));
    // The trailing blank is part of the entry. Qt ignores blanks when it looks up a colour name,
    // so the entry still passes the validity check above.
    QCOMPARE(CurveColors::darkThemeCandidates().at(5), QStringLiteral("HotPink "));
    QCOMPARE(CurveColors::darkThemeCandidates().last(), QStringLiteral("Plum"));
}

void TestColors::candidateAt_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<int>("count");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("light first") << false << 0 << QColor(Qt::red);
    // The count is taken modulo the 17 entries, so 17 leads back to entry 0.
    QTest::newRow("light 17 wraps to first") << false << 17 << QColor(Qt::red);
    QTest::newRow("light last") << false << 16 << QColor(233, 150, 122);
    // 22 - 17 = 5, the entry "HotPink " with the blank at its end.
    QTest::newRow("dark 22 is entry 5 despite its blank") << true << 22 << QColor(255, 105, 180);
    QTest::newRow("dark hex entry") << true << 1 << QColor(0x1E, 0xB9, 0x80);
    // In C++ -1 % 17 is -1, which is no valid index; the lookup has to bring it to 16, the last
    // entry.
    QTest::newRow("negative wraps") << false << -1 << QColor(233, 150, 122);
}

void TestColors::candidateAt()
{
    QFETCH(bool, dark);
    QFETCH(int, count);
    QFETCH(QColor, expected);
    const QStringList names =
        dark ? CurveColors::darkThemeCandidates() : CurveColors::lightThemeCandidates();
    QCOMPARE(CurveColors::candidateAt(names, count), expected);
    // An empty list has no entry to wrap to and must give red for each count, without dividing by
    // its size.
    QCOMPARE(CurveColors::candidateAt(QStringList(), count), QColor(Qt::red));
}

void TestColors::gradientAlphas_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QVector<int>>("expected");
    // The steps named in these rows fit 255 / n - 1 in whole numbers: 255 / 4 is 63, so the step
    // is 62 and the alphas run 255, 193, 131, 69.
    QTest::newRow("four curves, step 62") << 4 << QVector<int>{255, 193, 131, 69};
    QTest::newRow("one curve") << 1 << QVector<int>{255};
    QTest::newRow("three curves, step 84") << 3 << QVector<int>{255, 171, 87};
    // Zero curves give an empty list; a step must not be worked out by dividing by zero.
    QTest::newRow("none") << 0 << QVector<int>{};
    QVector<int> opaque(200, 255);
    // 255 / 200 is 1, which leaves a step of 0.
    QTest::newRow("step 0 keeps all opaque") << 200 << opaque;
    QVector<int> rising(300, 255);
    // 255 / 300 is 0, so the step is -1 and the alphas would climb to 256 and beyond, outside the
    // range of a colour.
    QTest::newRow("step -1 is clamped") << 300 << rising;
}

void TestColors::gradientAlphas()
{
    QFETCH(int, n);
    QFETCH(QVector<int>, expected);
    QCOMPARE(CurveColors::gradientAlphas(n), expected);
}

void TestColors::themeAdjusted_data()
{
    QTest::addColumn<QColor>("input");
    QTest::addColumn<QString>("theme");
    QTest::addColumn<int>("lightness");
    // The input alpha of 40 is not kept: the adjusted colour must come out opaque.
    QTest::newRow("blue in dark") << QColor(0, 0, 255, 40) << "dark" << 150;
    QTest::newRow("blue in light") << QColor(0, 0, 255) << "light" << 100;
    QTest::newRow("red in dark") << QColor(200, 10, 10) << "dark" << 150;
    // Grey has no hue, so the hue comparison is skipped for this row.
    QTest::newRow("grey in light") << QColor(128, 128, 128) << "light" << 100;
}

void TestColors::themeAdjusted()
{
    QFETCH(QColor, input);
    QFETCH(QString, theme);
    QFETCH(int, lightness);
    const QColor out = ThemeColors::adjusted(input, theme);
    // Equality also compares the colour model: this holds for an RGB colour only.
    QCOMPARE(out, out.toRgb());
    QCOMPARE(out.alpha(), 255);
    // Going through HSL and back to whole RGB values can shift the lightness by one.
    QVERIFY(qAbs(out.lightness() - lightness) <= 1);
    if (input.hslSaturation() > 0)
        QCOMPARE(out.hslHue(), input.hslHue());
    // Names are compared with exact case.
    QCOMPARE(ThemeColors::adjusted(input, QStringLiteral("Dark")), input);
}

void TestColors::themeTablesDiffer()
{
    // An unknown or empty name gives nothing, so the result may be dereferenced only for a known
    // theme, as below.
    QVERIFY(!ThemeColors::of(QStringLiteral("Dark")));
    QVERIFY(!ThemeColors::of(QString()));
    const ThemeColors dark = *ThemeColors::of(QStringLiteral("dark"));
    const ThemeColors light = *ThemeColors::of(QStringLiteral("light"));
    // Each theme turns the other's default and Y2 texts into its own.
    QCOMPARE(dark.otherDefaultText, light.defaultText);
    QCOMPARE(light.otherDefaultText, dark.defaultText);
    QCOMPARE(dark.otherY2LegendText, light.y2LegendText);
    QCOMPARE(light.otherY2LegendText, dark.y2LegendText);
    QCOMPARE(dark.logo, QColor(75, 198, 255));
    QCOMPARE(light.logo, QColor(0, 38, 104));
    QCOMPARE(dark.window, QColor(160, 160, 164));
    QCOMPARE(light.window, QColor(240, 240, 240));
}

void TestColors::tintColoursEveryVisiblePixel()
{
    // The three pixels cover the edges of the alpha range: 0 is invisible, 1 is the faintest
    // visible value and 255 is opaque.
    QImage logo(3, 1, QImage::Format_ARGB32);
    logo.setPixel(0, 0, qRgba(10, 20, 30, 0));
    logo.setPixel(1, 0, qRgba(200, 100, 50, 1));
    logo.setPixel(2, 0, qRgba(255, 255, 255, 255));
    const QImage tinted = LogoTint::tinted(logo, QColor(0, 38, 104));
    QCOMPARE(tinted.size(), logo.size());
    QCOMPARE(qAlpha(tinted.pixel(0, 0)), 0);
    // Barely visible and fully opaque pixels end alike: the colour at 4 % opacity.
    for (int x : {1, 2}) {
        const QRgb p = tinted.pixel(x, 0);
        // fromRgba keeps the alpha, which the QColor constructor taking a QRgb drops; 10 of 255 is
        // about 4 %.
        QCOMPARE(QColor::fromRgba(p), QColor(0, 38, 104, 10));
    }
}

void TestColors::leftPartKeepsSixTenths()
{
    // A width of 11 tells cutting from rounding: 0.6 * 11 = 6.6 gives 6 columns, where rounding
    // would give 7.
    QImage logo(11, 4, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before one pixel is set.
    logo.fill(Qt::transparent);
    // Column 6 is the first one that must be cut off; the kept part ends with the transparent
    // column 5.
    logo.setPixel(6, 0, qRgba(1, 2, 3, 255));
    const QImage part = LogoTint::leftPart(logo);
    QCOMPARE(part.size(), QSize(6, 4)); // trunc(6.6)
    QCOMPARE(qAlpha(part.pixel(5, 0)), 0);
}

QTEST_APPLESS_MAIN(TestColors)
#include "tst_colors.moc"

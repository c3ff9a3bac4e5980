/*
 * Pins the colours that getColor returns: a name that matches a preset exactly gives a fixed
 * colour, and a name without one gives a colour computed from three random draws. The draws are
 * scripted through RandomSource, so the expected channels can be worked out by hand. That source
 * is one shared instance, so cleanup clears the script after each test row; numbers left over
 * could otherwise reach the next one.
 */
#include <QTest>

#include "chart/elementcolors.h"
#include "platform/randomsource.h"

class TestElementColors : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void presets_data();
    void presets();
    void twentySixPresets();
    void noPartialMatching_data();
    void noPartialMatching();
    void randomColourFromScriptedDraws_data();
    void randomColourFromScriptedDraws();
};

void TestElementColors::cleanup()
{
    RandomSource::instance().clearScript();
}

void TestElementColors::presets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("color");
    QTest::newRow("28Si") << QStringLiteral("28Si") << QColor(128, 0, 0);
    QTest::newRow("Si") << QStringLiteral("Si") << QColor(128, 0, 0);
    QTest::newRow("H is black") << QStringLiteral("H") << QColor(0, 0, 0);
    QTest::newRow("14N orange") << QStringLiteral("14N") << QColor(255, 153, 0);
    QTest::newRow("P shares the orange") << QStringLiteral("P") << QColor(255, 153, 0);
    QTest::newRow("75As purple") << QStringLiteral("75As") << QColor(128, 0, 128);
    QTest::newRow("Fe shares the purple") << QStringLiteral("Fe") << QColor(128, 0, 128);
    QTest::newRow("115In") << QStringLiteral("115In") << QColor(51, 204, 204);
    QTest::newRow("Ca") << QStringLiteral("Ca") << QColor(255, 85, 127);
}

void TestElementColors::presets()
{
    QFETCH(QString, name);
    QFETCH(QColor, color);
    // A preset draws nothing from the random source.
    RandomSource::instance().script({7, 7, 7});
    CustomElementColor colors;
    QCOMPARE(colors.getColor(name), color);
    // A random colour takes three draws, as many as the script holds, so a 7 still waiting means
    // that none was made.
    QCOMPARE(RandomSource::instance().draw(), 7);
}

void TestElementColors::twentySixPresets()
{
    QCOMPARE(CustomElementColor().elementColorMap.size(), 26);
}

// The first four names would find a preset if the lookup ignored case, cut at the dash, trimmed
// blanks or dropped the mass number.
void TestElementColors::noPartialMatching_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lower case") << QStringLiteral("si");
    QTest::newRow("curve name") << QStringLiteral("Si-1");
    QTest::newRow("trailing blank") << QStringLiteral("28Si ");
    QTest::newRow("isotope without preset") << QStringLiteral("30Si");
    QTest::newRow("empty") << QString();
}

void TestElementColors::noPartialMatching()
{
    QFETCH(QString, name);
    RandomSource::instance().script({0, 0, 0});
    QCOMPARE(CustomElementColor().getColor(name), QColor(100, 164, 156));
}

void TestElementColors::randomColourFromScriptedDraws_data()
{
    // The rows fit red = 100 + 100 sin(0.3 k3), green = 100 + 100 sin(0.6 k2 + 0.7) and blue = 100
    // + 100 sin(0.4 k1 + 0.6). QColor takes red first while the draws begin with blue, so the
    // expected triple runs against the order of the draws.
    QTest::addColumn<QVector<int>>("draws");
    QTest::addColumn<QColor>("color");
    // Draws k1, k2, k3 give blue, green and red, each truncated toward zero.
    QTest::newRow("zeros") << QVector<int>{0, 0, 0} << QColor(100, 164, 156);
    // Only the draw modulo 50 counts: 50 acts as 0, 32767 as 17.
    QTest::newRow("modulo 50") << QVector<int>{50, 100, 150} << QColor(100, 164, 156);
    // k1 = 17: 100 + 100 sin(7.4) = 189.9; k2 = 10: 100 + 100 sin(6.7) = 140.5;
    // k3 = 5: 100 + 100 sin(1.5) = 199.7.
    QTest::newRow("mixed") << QVector<int>{32767, 10, 5} << QColor(199, 140, 189);
    // k3 = 16: 100 + 100 sin(4.8) = 0.4, the lowest a channel gets.
    QTest::newRow("dark red") << QVector<int>{0, 0, 16} << QColor(0, 164, 156);
}

void TestElementColors::randomColourFromScriptedDraws()
{
    QFETCH(QVector<int>, draws);
    QFETCH(QColor, color);
    CustomElementColor colors;
    RandomSource::instance().script(draws);
    QCOMPARE(colors.getColor(QStringLiteral("Unobtainium")), color);
}

// QColor needs no application object, so the appless main is enough.
QTEST_APPLESS_MAIN(TestElementColors)
#include "tst_elementcolors.moc"

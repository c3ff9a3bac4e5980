/*
 * Checks on tiny curves how a background is measured and then written over part of a curve.
 * Background::statistics reduces the points of a key interval to a few low levels with counts and
 * cumulative probabilities; Background::replace takes that result and overwrites points in place,
 * choosing a level for a drawn number. The draws come from a function passed in, so the tests
 * script them and can expect exact values. Statistics must therefore be taken before replacing,
 * and an empty reference leaves the curve alone.
 */
#include <QTest>

#include <cmath>

#include "numerics/background.h"

class TestBackground : public QObject
{
    Q_OBJECT
private slots:
    void levelsCountsAndProbabilities();
    void levelsBeyondTheDistinctValues();
    void topBoundaryOfTheReference();
    void replacementFollowsTheDraws_data();
    void replacementFollowsTheDraws();
    void whichPointsAreReplaced_data();
    void whichPointsAreReplaced();
    void emptyReferenceChangesNothing();

private:
    // Hands out the listed draws in order and starts again at the end, so a single entry serves
    // any number of points. The list must not be empty, since its size is the divisor.
    static std::function<int()> scripted(QVector<int> draws)
    {
        return [draws, i = 0]() mutable { return draws.at(i++ % draws.size()); };
    }
};

void TestBackground::levelsCountsAndProbabilities()
{
    // The point at key 99 lies outside 1 to 5, so its value 1 does not become the lowest level.
    const Background::Statistics s = Background::statistics(
        {1, 2, 3, 4, 5, 99}, {10, 10, 10.1, 20, 30, 1}, 1, 5, Background::noTop, 2);
    QCOMPARE(s.levels, (QVector<double>{10, 10.1}));
    // 10 and 10.1 lie within 2 % of each other: each counts the three points.
    QCOMPARE(s.counts, (QVector<int>{3, 3}));
    // The total is the sum of the counts, 3 + 3, not the number of points: neighbouring levels may
    // count the same point twice. The probabilities accumulate to 3/6 and 6/6.
    QCOMPARE(s.total, 6);
    QCOMPARE(s.probabilities, (QVector<double>{0.5, 1.0}));
}

void TestBackground::levelsBeyondTheDistinctValues()
{
    const Background::Statistics s =
        Background::statistics({1, 2, 3}, {5, 7, 5}, 0, 10, Background::noTop, 4);
    // Four levels are asked for but only 5 and 7 exist. The spare places hold infinity with count
    // 0, which keeps the cumulative probability at 1.
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(s.levels, (QVector<double>{5, 7, inf, inf}));
    QCOMPARE(s.counts, (QVector<int>{2, 1, 0, 0}));
    QCOMPARE(s.probabilities, (QVector<double>{2.0 / 3, 1, 1, 1}));

    // The extra levels are never drawn.
    QVector<double> values{100, 100, 100};
    // Draw 99 stands for 0.99, above 2/3, so 7 is taken: the first level whose probability reaches
    // the draw. The infinite levels behind it are not reached.
    Background::replace({1, 2, 3}, values, 0, 10, Background::noTop, s, scripted({99}));
    QCOMPARE(values, (QVector<double>{7, 7, 7}));
}

void TestBackground::topBoundaryOfTheReference()
{
    // The top of 2.5 shuts out 3 and 4, leaving two points and two real levels.
    const Background::Statistics s =
        Background::statistics({1, 2, 3, 4}, {1, 2, 3, 4}, 0, 10, 2.5, 5);
    const double inf = std::numeric_limits<double>::infinity();
    QCOMPARE(s.levels, (QVector<double>{1, 2, inf, inf, inf}));
    QCOMPARE(s.total, 2);
}

void TestBackground::replacementFollowsTheDraws_data()
{
    QTest::addColumn<int>("draw");
    QTest::addColumn<double>("expected");
    QTest::newRow("0") << 0 << 10.0;
    // 50 gives 0.50, which equals the first level's probability and still belongs to it; 51 is the
    // first draw to pass on to 10.1.
    QTest::newRow("50 is within the first half") << 50 << 10.0;
    QTest::newRow("51") << 51 << 10.1;
    QTest::newRow("99") << 99 << 10.1;
    QTest::newRow("150 counts by its remainder") << 150 << 10.0;
    // The remainder by 100 is 67, above 50, hence the second level.
    QTest::newRow("32767 counts by its remainder") << 32767 << 10.1;
}

void TestBackground::replacementFollowsTheDraws()
{
    QFETCH(int, draw);
    QFETCH(double, expected);
    const QVector<double> keys{1, 2, 3, 4, 5};
    const Background::Statistics s =
        Background::statistics(keys, {10, 10, 10.1, 20, 30}, 1, 5, Background::noTop, 2);
    QVector<double> values{500, 600, 700, 800, 900};
    // The return value is the number of points replaced, here those at keys 2 and 3.
    QCOMPARE(Background::replace(keys, values, 2, 3, Background::noTop, s, scripted({draw})), 2);
    QCOMPARE(values, (QVector<double>{500, expected, expected, 800, 900}));
}

void TestBackground::whichPointsAreReplaced_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("top");
    QTest::addColumn<QVector<double>>("expected");
    QTest::newRow("no top replaces every point of the interval")
        << 2.0 << 4.0 << -1.0 << QVector<double>{50, 1, 1, 1, 50};
    // The top is inclusive as well: 30 equals it and is replaced, while 40 lies above and stays.
    QTest::newRow("points on the boundaries are replaced")
        << 2.0 << 4.0 << 30.0 << QVector<double>{50, 1, 40, 1, 50};
    QTest::newRow("a top below every value replaces none")
        << 1.0 << 5.0 << 5.0 << QVector<double>{50, 30, 40, 20, 50};
    QTest::newRow("an interval outside the curve replaces none")
        << 10.0 << 20.0 << -1.0 << QVector<double>{50, 30, 40, 20, 50};
}

void TestBackground::whichPointsAreReplaced()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, top);
    QFETCH(QVector<double>, expected);
    // A single reference point gives one level, 1, with probability 1. Any draw then yields 1, so
    // the rows depend only on which points are chosen.
    const Background::Statistics s = Background::statistics({0}, {1}, 0, 0, Background::noTop, 1);
    const QVector<double> keys{1, 2, 3, 4, 5};
    QVector<double> values{50, 30, 40, 20, 50};
    Background::replace(keys, values, left, right, top, s, scripted({7}));
    QCOMPARE(values, expected);
}

void TestBackground::emptyReferenceChangesNothing()
{
    const Background::Statistics s =
        Background::statistics({1, 2}, {3, 4}, 10, 20, Background::noTop, 5);
    QCOMPARE(s.total, 0);
    QVector<double> values{3, 4};
    // Counts the calls to show that no number is even drawn when there is no level to choose.
    int draws = 0;
    QCOMPARE(Background::replace({1, 2}, values, 0, 10, Background::noTop, s,
                                 [&] { return ++draws; }),
             0);
    QCOMPARE(values, (QVector<double>{3, 4}));
    QCOMPARE(draws, 0);
}

QTEST_APPLESS_MAIN(TestBackground)
#include "tst_background.moc"

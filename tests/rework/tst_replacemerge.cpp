// The replace-and-merge rework on plain curves: the names of the result, the
// form chosen by the line's place, and the splice.
#include <QTest>

#include <cmath>

#include "rework/replacemerge.h"

namespace {
// Flat curve with a point every 10 keys from first to last, both ends included, all at one value,
// so the value of a spliced point tells which curve it came from. Curve(0, 1000, 1) has 101
// points; a last below first, as in Curve(10, 0, 1), gives none.
struct Curve
{
    Curve(int first, int last, double value)
    {
        for (int k = first; k <= last; k += 10) {
            keys.append(k);
            values.append(value);
        }
    }
    CurveView view() const { return CurveView::ofVectors(keys, values); }
    QVector<double> keys, values;
};
} // namespace

class TestReplaceMerge : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
    void lineWithinBothCurvesSplits_data();
    void lineWithinBothCurvesSplits();
    void spliceTakesEachSideFromItsCurve();
    void spliceBetweenPoints();
};

void TestReplaceMerge::names_data()
{
    QTest::addColumn<QString>("rework");
    QTest::addColumn<QString>("base");
    QTest::newRow("curve") << "C-12"
                           << "C";
    QTest::newRow("split piece") << "C-12`L"
                                 << "C";
    // The cut is at the last dash, so a base that has a dash itself stays whole.
    QTest::newRow("two dashes") << "Si-a-3"
                                << "Si-a";
    QTest::newRow("no dash") << "Ga"
                             << "Ga";
}

void TestReplaceMerge::names()
{
    QFETCH(QString, rework);
    QFETCH(QString, base);
    QCOMPARE(ReplaceMerge::baseName(rework), base);
    QCOMPARE(ReplaceMerge::tempCurveName(rework), base + QStringLiteral("-TEMP"));
    QCOMPARE(ReplaceMerge::mergedCurveName(rework), base + QStringLiteral("-MERGED"));
}

void TestReplaceMerge::lineWithinBothCurvesSplits_data()
{
    QTest::addColumn<double>("line");
    QTest::addColumn<bool>("split");
    QTest::newRow("inside both") << 600.0 << true;
    QTest::newRow("beyond the rework curve") << 1200.0 << false;
    // The range of the rework curve includes its last key, so 1000 still splits while 1200 does
    // not.
    QTest::newRow("on the rework curve's last point") << 1000.0 << true;
    QTest::newRow("left of both") << -5.0 << false;
    QTest::newRow("no number") << std::nan("") << false;
}

void TestReplaceMerge::lineWithinBothCurvesSplits()
{
    QFETCH(double, line);
    QFETCH(bool, split);
    const Curve c12(0, 1000, 1), c7(0, 1500, 2);
    QCOMPARE(ReplaceMerge::isSplitMerge(c12.view(), c7.view(), line), split);
    // Without points there is no range for a line to lie in, so even 600, which splits the filled
    // curves, must give false.
    const Curve empty(10, 0, 1);
    QVERIFY(!ReplaceMerge::isSplitMerge(empty.view(), c7.view(), 600));
}

void TestReplaceMerge::spliceTakesEachSideFromItsCurve()
{
    const Curve c12(0, 1000, 1), c7(0, 1500, 2);
    const NumericPoints merged = ReplaceMerge::splice(c12.view(), c7.view(), 600);
    // 60 rework points at 0 to 590 and 91 reference points at 600 to 1500. Both curves have a
    // point at 600 and only the reference one is kept, so no key comes twice.
    QCOMPARE(merged.size(), 60 + 91);
    QCOMPARE(merged.first().key, 0.0);
    QCOMPARE(merged.at(59).key, 590.0);
    QCOMPARE(merged.at(59).value, 1.0);
    QCOMPARE(merged.at(60).key, 600.0);
    QCOMPARE(merged.at(60).value, 2.0);
    QCOMPARE(merged.last().key, 1500.0);
    QCOMPARE(merged.last().value, 2.0);
    // The sources are read, not changed.
    QCOMPARE(c12.keys.size(), 101);
    QCOMPARE(c7.values.first(), 2.0);
}

void TestReplaceMerge::spliceBetweenPoints()
{
    const Curve rework(0, 1000, 1), reference(5, 1505, 2);
    // 602 falls between points of both curves: the rework keys 0 to 600 fill indexes 0 to 60, and
    // 605 is the first of the reference keys 5, 15, 25 and so on past the line.
    const NumericPoints merged = ReplaceMerge::splice(rework.view(), reference.view(), 602);
    // Rework points up to 600, reference points from 605 on.
    QCOMPARE(merged.at(60).key, 600.0);
    QCOMPARE(merged.at(61).key, 605.0);
    QCOMPARE(merged.at(61).value, 2.0);
    // Keys must rise strictly over the whole result, the seam included.
    for (int i = 1; i < merged.size(); ++i)
        QVERIFY(merged.at(i - 1).key < merged.at(i).key);
}

QTEST_APPLESS_MAIN(TestReplaceMerge)
#include "tst_replacemerge.moc"

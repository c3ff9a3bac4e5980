/*
 * Checks how anchors, the index pairs that line up two curves, are found and stored. Small
 * hand-made curves go through CurveView::ofVectors into the finders, and the results are compared
 * with exact lists. An anchor list is flat: its first half indexes the source curve and its second
 * half the destination, so both halves must be equally long before they are pushed into a
 * collection. The threshold and silicon finders are built from a shared default tuning, while the
 * static helpers need no object.
 */
#include <QTest>

#include "features/anchorfinders.h"
#include "features/siliconfinders.h"

// Runs above a threshold, anchor halves, the warping map and the collection.
class TestAnchorFinders : public QObject
{
    Q_OBJECT
private slots:
    // QTest ties a _data slot to the test of the same name and runs that test once per row, so the
    // two must be renamed together.
    void runsAboveThreshold_data();
    void runsAboveThreshold();
    void aCurveStartingAboveStartsAtItsSixthPoint();
    void halves();
    void destinationsAlongTheWarpingPath_data();
    void destinationsAlongTheWarpingPath();
    void anAnchorAtAnEqualKeyReplacesTheEarlier();
    void unequalHalvesStoreNothing();
    void oneAnchorIsTheIndexOfTheKey();
    void similarityOfACurveWithItself();
    void siliconAnchorsMissingOnOneCurveAreDroppedOnBoth();

private:
    AlignmentTuning m_tuning;
};

void TestAnchorFinders::runsAboveThreshold_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QVector<double>>("expected");
    // Runs are listed as start and end keys. With a gap of 100, the points 10 to 30 stay together,
    // and the distance of 170 from 30 to 200 opens a second run.
    QTest::newRow("Al: gap 100") << "Al-1" << true << QVector<double>{10, 30, 200, 210};
    // The high points lie at least 10 apart, more than the gap of 7, so each one is a run of its
    // own with the same key as start and end.
    QTest::newRow("In: gap 7") << "In-1" << true
                               << QVector<double>{10, 10, 20, 20, 30, 30, 200, 200, 210, 210};
    QTest::newRow("neither") << "Ga-1" << false << QVector<double>{};
}

void TestAnchorFinders::runsAboveThreshold()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QVector<double>, expected);
    QVector<double> keys, values;
    for (int k = 0; k <= 300; k += 10) {
        keys.append(k);
        // The high value equals the threshold of 50, so a value exactly on the threshold has to
        // count as above it.
        values.append(k == 10 || k == 20 || k == 30 || k == 200 || k == 210 ? 50 : 1);
    }
    const AnchorFinders finders(m_tuning);
    const CurveView view = CurveView::ofVectors(keys, values);
    const std::optional<QVector<double>> runs = finders.runsAboveThreshold(view, name, 50);
    QCOMPARE(bool(runs), found);
    // For a name of neither kind, runsAboveThreshold gives an unset optional, but fourByThreshold
    // gives a set one that holds an empty list. A caller cannot use the same check for both.
    if (runs)
        QCOMPARE(*runs, expected);
    else
        QCOMPARE(finders.fourByThreshold(view, name, 50), std::optional<AnchorFinders::Indices>(
                                                               AnchorFinders::Indices()));
}

// With no rise to start from, the run begins at index 5, key 50. Key 60 is already below the
// threshold, so the run also ends at 50.
void TestAnchorFinders::aCurveStartingAboveStartsAtItsSixthPoint()
{
    const QVector<double> keys{0, 10, 20, 30, 40, 50, 60, 70}, values{9, 9, 9, 9, 9, 9, 1, 1};
    const std::optional<QVector<double>> runs = AnchorFinders(m_tuning).runsAboveThreshold(
        CurveView::ofVectors(keys, values), QStringLiteral("Al-1"), 5);
    QCOMPARE(*runs, (QVector<double>{50, 50}));
}

void TestAnchorFinders::halves()
{
    const AnchorFinders::Indices five{1, 2, 3, 4, 5};
    // The halving rounds down, 5 / 2 = 2, so an odd element goes to the destination and a single
    // index leaves the source half empty.
    QCOMPARE(AnchorFinders::sourceHalf(five), (AnchorFinders::Indices{1, 2}));
    QCOMPARE(AnchorFinders::destinationHalf(five), (AnchorFinders::Indices{3, 4, 5}));
    QCOMPARE(AnchorFinders::sourceHalf({7}), AnchorFinders::Indices());
    AnchorFinders::Indices a{1, 2, 3}, b{4};
    // Both lists are changed in place: the longer one loses elements from its end, the shorter one
    // stays as it is.
    AnchorFinders::equalizeLength(a, b);
    QCOMPARE(a, AnchorFinders::Indices{1});
    QCOMPARE(b, AnchorFinders::Indices{4});
}

void TestAnchorFinders::destinationsAlongTheWarpingPath_data()
{
    QTest::addColumn<QList<double>>("sources");
    QTest::addColumn<QVector<QPoint>>("path");
    QTest::addColumn<QList<double>>("expected");
    // Each point pairs a source index with a destination index. Source 2 occurs with 1 and with 2,
    // and the first pair wins.
    const QVector<QPoint> path{{0, 0}, {1, 0}, {2, 1}, {2, 2}, {3, 3}};
    QTest::newRow("first pair with the index") << QList<double>{2, 3} << path << QList<double>{1, 3};
    QTest::newRow("indices truncate") << QList<double>{2.9} << path << QList<double>{1};
    QTest::newRow("a later pair when the index is passed")
        << QList<double>{3} << QVector<QPoint>{{0, 0}, {1, 1}, {3, 3}, {3, 4}} << QList<double>{3};
    QTest::newRow("past the path's end: its last pair")
        << QList<double>{9} << path << QList<double>{3};
}

void TestAnchorFinders::destinationsAlongTheWarpingPath()
{
    QFETCH(QList<double>, sources);
    QFETCH(QVector<QPoint>, path);
    QFETCH(QList<double>, expected);
    QCOMPARE(AnchorFinders::destinationByWarping(sources, path), expected);
}

void TestAnchorFinders::anAnchorAtAnEqualKeyReplacesTheEarlier()
{
    const QVector<double> keys{0, 10, 20}, values{1, 2, 3};
    const CurveView src = CurveView::ofVectors(keys, values);
    AnchorFinders::Collection collection;
    // The collection is keyed by the source key, here keys[1] = 10, not by the index. The second
    // push has the same key and so overwrites all four numbers of the first.
    AnchorFinders::push(collection, 0, src, {1}, 2, {5});
    AnchorFinders::push(collection, 1, src, {1}, 3, {6});
    QCOMPARE(collection.size(), 1);
    QCOMPARE(collection.value(10.0), (QList<double>{1, 1, 3, 6}));
}

void TestAnchorFinders::unequalHalvesStoreNothing()
{
    const QVector<double> keys{0, 10, 20}, values{1, 2, 3};
    const CurveView src = CurveView::ofVectors(keys, values);
    AnchorFinders::Collection collection;
    AnchorFinders::push(collection, 0, src, {1, 2}, 1, {1});
    // A curve number of -1 stores nothing, even though the halves match.
    AnchorFinders::push(collection, -1, src, {1}, 1, {1});
    QVERIFY(collection.isEmpty());
}

void TestAnchorFinders::oneAnchorIsTheIndexOfTheKey()
{
    const QVector<double> keys{0, 10, 20}, values{1, 2, 3};
    const CurveView view = CurveView::ofVectors(keys, values);
    // The index is that of the first point at or right of the key: 15 leads to key 20. For 25 it
    // is 3, one past the last point, so the result is not always a valid index.
    QCOMPARE(AnchorFinders::one(view, 15), AnchorFinders::Indices{2});
    QCOMPARE(AnchorFinders::one(view, 25), AnchorFinders::Indices{3});
    QVERIFY(AnchorFinders::one(view, -1).isEmpty());
    QVERIFY(AnchorFinders::four(view, -1, 2).isEmpty());
}

void TestAnchorFinders::similarityOfACurveWithItself()
{
    const QVector<double> keys{0, 10, 20, 30}, values{1, 4, 2, 8};
    const QVector<double> shifted{2, 5, 3, 9};
    const CurveView a = CurveView::ofVectors(keys, values);
    QCOMPARE(AnchorFinders::similarityScore(a, a), 0.0);
    // Three shared points right of the first, each one off.
    QCOMPARE(AnchorFinders::similarityScore(a, CurveView::ofVectors(keys, shifted)), 3.0);
}

void TestAnchorFinders::siliconAnchorsMissingOnOneCurveAreDroppedOnBoth()
{
    // A steep rise of two decades at key 100 on one curve; the other is flat.
    QVector<double> keys, wall, flat;
    for (int i = 0; i < 20; ++i) {
        keys.append(i * 10);
        wall.append(i < 10 ? 1e17 : 1e19);
        flat.append(1e17);
    }
    const SiliconFinders finders(m_tuning);
    // The last flag makes the value axis logarithmic, where the rise from 1e17 to 1e19 counts as
    // two decades.
    const CurveView src = CurveView::ofVectors(keys, wall, false, true);
    const CurveView des = CurveView::ofVectors(keys, flat, false, true);
    QCOMPARE(finders.wallBottom(src), 90.0);
    QCOMPARE(finders.wallTop(src), 110.0);
    // A wall that is not found gives key -1, which becomes slot -1 in anchorSlots.
    QCOMPARE(finders.wallTop(des), -1.0);
    // Wall bottom, wall top and local high on the source; only the local high on the flat curve.
    QCOMPARE(finders.anchorSlots(src, SiliconFinders::Area3, 0, 0), (QVector<int>{9, 11, 10}));
    QCOMPARE(finders.anchorSlots(des, SiliconFinders::Area3, 0, 0), (QVector<int>{-1, -1, 1}));
    // Slots are compared position by position. The first two are -1 on the flat curve, so 9 and 11
    // go as well, leaving source index 10 and destination index 1.
    QCOMPARE(finders.anchors(src, des, SiliconFinders::Area3, 0, 0),
             (AnchorFinders::Indices{10, 1}));
}

QTEST_APPLESS_MAIN(TestAnchorFinders)
#include "tst_anchorfinders.moc"

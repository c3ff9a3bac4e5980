// Segment tags: written and read back, large point indices, and the tabs a
// temp curve's tooltip rebuilds.
#include <QTest>

#include "plot/segmenttooltip.h"
#include "rework/segmenttags.h"

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for the slot
// named before the suffix, which then runs once per row.
class TestSegmentTags : public QObject
{
    Q_OBJECT
private slots:
    void write_data();
    void write();
    void readBack_data();
    void readBack();
    void largeIndexRoundTrips();
    void indicesFromTheMainWindowsNumberLists();
    void rightIndicesFollowTheLeftOnes();
    void threeTagsRebuildThreeTabs();
    void firstTagOverTheWholeCurveKeepsTheDefaults();
    void boundedToTheWindowsLimits_data();
    void boundedToTheWindowsLimits();
    void tooltipWithoutTheFirstTagRebuildsNothing();
    void chartTooltipReadsTheTags();
};

// Shared by write and readBack, so a row's tag has to be both what the writer produces and text
// that survives parsing and writing again.
void TestSegmentTags::write_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("constant");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("rights");
    QTest::addColumn<QString>("tag");
    QTest::newRow("one interval") << 0 << 1.25 << 3e16 << 1.0 << QList<int>{12} << QList<int>{40}
                                  << "T0_F1.25F_C3e+16C_S1S_L12L_R40R_";
    // One letter opens an index list and one closes each number: lefts 3 and 20 become L3L20L,
    // rights 9 and 31 become R9R31R.
    QTest::newRow("two intervals") << 2 << 0.5 << -2e16 << 1.1 << QList<int>{3, 20}
                                   << QList<int>{9, 31} << "T2_F0.5F_C-2e+16C_S1.1S_L3L20L_R9R31R_";
    // Factors are cut to six significant digits, 1.23456789 to 1.23457, and an empty list still
    // leaves its single letter, so the L and R parts stay in place.
    QTest::newRow("six digits") << 1 << 1.23456789 << 1.23456789e16 << 0.987654321 << QList<int>{}
                                << QList<int>{} << "T1_F1.23457F_C1.23457e+16C_S0.987654S_L_R_";
}

void TestSegmentTags::write()
{
    QFETCH(int, tab);
    QFETCH(double, factor);
    QFETCH(double, constant);
    QFETCH(double, scale);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, rights);
    QFETCH(QString, tag);
    // The arguments run factor, constant, lefts, rights, scale, tab, while the text runs T, F, C,
    // S, L, R.
    QCOMPARE(createSegmentTagString(factor, constant, lefts, rights, scale, tab), tag);
}

void TestSegmentTags::readBack_data()
{
    write_data();
}

void TestSegmentTags::readBack()
{
    QFETCH(int, tab);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, rights);
    QFETCH(QString, tag);
    const QVector<SegmentTag> tags = SegmentTags::parse(tag);
    // A failed QCOMPARE leaves the function, so at(0) below is reached only with one tag present.
    QCOMPARE(tags.size(), 1);
    // The three numbers are not compared with their columns, because the tag holds six digits:
    // 1.23456789 comes back as 1.23457. Writing the tag again covers them.
    QCOMPARE(tags.at(0).tab, tab);
    QCOMPARE(tags.at(0).lefts, lefts);
    QCOMPARE(tags.at(0).rights, rights);
    // Written again it is the same text.
    QCOMPARE(createSegmentTagString(tags.at(0).factor, tags.at(0).constant, tags.at(0).lefts,
                                    tags.at(0).rights, tags.at(0).scale, tags.at(0).tab),
             tag);
}

// Indices need all their digits. In the six-digit form of the factors 1234567 would turn into
// 1.23457e+06 and point at another place on the curve.
void TestSegmentTags::largeIndexRoundTrips()
{
    const QString tag =
        createSegmentTagString(1.25, 3e16, QList<int>{1234567}, QList<int>{2000000}, 1, 0);
    QCOMPARE(tag, QStringLiteral("T0_F1.25F_C3e+16C_S1S_L1234567L_R2000000R_"));
    // value(0) gives a default tag if nothing was parsed, so the test fails on a comparison
    // instead of an out-of-range access.
    const SegmentTag read = SegmentTags::parse(tag).value(0);
    QCOMPARE(read.lefts, QList<int>{1234567});
    QCOMPARE(read.rights, QList<int>{2000000});
    QCOMPARE(read.factor, 1.25);
    QCOMPARE(read.constant, 3e16);
    QCOMPARE(read.scale, 1.0);
}

void TestSegmentTags::indicesFromTheMainWindowsNumberLists()
{
    // Here the indices arrive as doubles; 1234567.0 still has to be written as a whole number,
    // without exponent or decimals.
    QCOMPARE(createSegmentTagString(2, 0, QList<double>{1234567.0, 5}, QList<double>{1234999.0, 9},
                                    1, 3),
             QStringLiteral("T3_F2F_C0C_S1S_L1234567L5L_R1234999R9R_"));
}

void TestSegmentTags::rightIndicesFollowTheLeftOnes()
{
    // A left index without its right partner is left out with it.
    QCOMPARE(createSegmentTagString(1, 0, QList<int>{3, 20}, QList<int>{9}, 1, 0),
             QStringLiteral("T0_F1F_C0C_S1S_L3L_R9R_"));
}

void TestSegmentTags::threeTagsRebuildThreeTabs()
{
    // Tags are joined without a separator; the underscore that ends one is followed by the next
    // one's T.
    const QString toolTip = createSegmentTagString(1.5, 1e16, QList<int>{0, 50}, {40, 90}, 1, 0) +
                            createSegmentTagString(0.5, -2e16, QList<int>{3, 20}, {9, 31}, 1.1, 1) +
                            createSegmentTagString(2, 5, QList<int>{100}, {120}, 1, 2);
    const QVector<SegmentTags::TabRestore> tabs = SegmentTags::rebuild(toolTip);
    QCOMPARE(tabs.size(), 3);
    QVERIFY(!tabs.at(0).keepDefaults);
    QCOMPARE(tabs.at(0).tag.factor, 1.5);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(tabs.at(0).tag.lefts, (QList<int>{0, 50}));
    QCOMPARE(tabs.at(1).tag.constant, -2e16);
    QCOMPARE(tabs.at(1).tag.scale, 1.1);
    QCOMPARE(tabs.at(1).tag.rights, (QList<int>{9, 31}));
    QCOMPARE(tabs.at(2).tag.tab, 2);
    QCOMPARE(tabs.at(2).tag.lefts, QList<int>{100});
    // A restored line stands 1 outside its point.
    QCOMPARE(SegmentTags::restoredLeftPosition(120.5), 119.5);
    QCOMPARE(SegmentTags::restoredRightPosition(130.0), 131.0);
}

// A first tag with the one interval 0 to 499 leaves its tab at the defaults. rebuild is passed
// just the text here, without the curve's number of points.
void TestSegmentTags::firstTagOverTheWholeCurveKeepsTheDefaults()
{
    const QString toolTip = createSegmentTagString(1.2, 1e16, QList<int>{0}, {499}, 1, 0) +
                            createSegmentTagString(0.5, 0, QList<int>{3}, {9}, 1, 1);
    const QVector<SegmentTags::TabRestore> tabs = SegmentTags::rebuild(toolTip);
    QCOMPARE(tabs.size(), 2);
    QVERIFY(tabs.at(0).keepDefaults);
    // Only the first tab keeps its defaults for one interval.
    QVERIFY(!tabs.at(1).keepDefaults);
}

// Restoring depends on the tag of tab 0: a well-formed T1 tag on its own gives no tabs, as does an
// empty tooltip.
void TestSegmentTags::tooltipWithoutTheFirstTagRebuildsNothing()
{
    QVERIFY(SegmentTags::rebuild(QStringLiteral("T1_F2F_C0C_S1S_L3L_R9R_")).isEmpty());
    QVERIFY(SegmentTags::rebuild(QString()).isEmpty());
    QVERIFY(!SegmentTags::isSegmented(QStringLiteral("measured on tool 3")));
}

void TestSegmentTags::chartTooltipReadsTheTags()
{
    const QString toolTip =
        createSegmentTagString(1.25, 3e16, QList<int>{0}, {9}, 1, 0) +
        createSegmentTagString(0.5, -2e16, QList<int>{1200000}, {1200010}, 1, 1);
    // Turns a point index into a key: indices 1200000 to 1200010 cover the keys 120000 to 120001,
    // which hold 120000.5.
    const auto keyAt = [](int index) { return index * 0.1; };
    QCOMPARE(SegmentToolTip::textAt(toolTip, 120000.5, keyAt), QStringLiteral("f: 0.5 c: -2e+16"));
    // Key 5 lies in neither interval, as the first ends at 0.9 (index 9); the first tag's factor
    // and constant are shown.
    QCOMPARE(SegmentToolTip::textAt(toolTip, 5, keyAt), QStringLiteral("f: 1.25 c: 3e+16"));
}

void TestSegmentTags::boundedToTheWindowsLimits_data()
{
    QTest::addColumn<int>("tags");
    QTest::addColumn<int>("intervals");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<QString>("leftOut");
    // Exactly 10 tags of 10 intervals still fit, and the message is empty.
    QTest::newRow("within") << 10 << 10 << 10 << QString();
    QTest::newRow("one tag too many")
        << 11 << 1 << 10
        << "The segment tags name 11 tabs and the window opens at most 10: tags 11 to 11 were "
           "left out.";
    // The message counts tags from 1, so tag 1, 2 are the tabs numbered 0 and 1.
    QTest::newRow("intervals too many")
        << 2 << 12 << 2
        << "A tab holds at most 10 intervals: the intervals after the first 10 of tag 1, 2 were "
           "left out.";
    // The second line names just the ten kept tags, although the other 190 have 11 intervals too.
    QTest::newRow("both")
        << 200 << 11 << 10
        << "The segment tags name 200 tabs and the window opens at most 10: tags 11 to 200 were "
           "left out.\nA tab holds at most 10 intervals: the intervals after the first 10 of tag "
           "1, 2, 3, 4, 5, 6, 7, 8, 9, 10 were left out.";
}

void TestSegmentTags::boundedToTheWindowsLimits()
{
    QFETCH(int, tags);
    QFETCH(int, intervals);
    QFETCH(int, tabs);
    QFETCH(QString, leftOut);
    QString toolTip;
    for (int t = 0; t < tags; ++t) {
        QList<int> lefts, rights;
        for (int i = 0; i < intervals; ++i) {
            // Interval i runs from 10i to 10i + 5, so a left and a right index belong together
            // exactly when they differ by 5.
            lefts << 10 * i;
            rights << 10 * i + 5;
        }
        // The constant repeats the tab number and so tells later which tags were kept.
        toolTip += createSegmentTagString(1, t, lefts, rights, 1, t);
    }
    // Preset, so that the row without a message proves that bounded clears the text.
    QString said = QStringLiteral("not set");
    const QVector<SegmentTags::TabRestore> kept =
        SegmentTags::bounded(SegmentTags::rebuild(toolTip), &said);
    QCOMPARE(said, leftOut);
    QCOMPARE(kept.size(), tabs);
    // With 10 tabs kept the last constant is 9: the surplus is cut from the end.
    QCOMPARE(kept.last().tag.constant, double(tabs - 1));
    for (const SegmentTags::TabRestore& tab : kept) {
        QCOMPARE(tab.tag.lefts.size(), std::min(intervals, SegmentTags::maxIntervals));
        // Of 12 intervals 10 stay, ending with 90 and 95; lists cut at different lengths would
        // break the pair.
        QCOMPARE(tab.tag.rights.last(), tab.tag.lefts.last() + 5);
    }
}

QTEST_APPLESS_MAIN(TestSegmentTags)
#include "tst_segmenttags.moc"

/*
 * Checks the chain that moves curve keys so that source anchors land on their destinations, and
 * the text file that records such alignments. AnchorStretch::make builds one stretch, which moves
 * keys right of a line and keeps those left of it. AnchorStretchPlan chains stretches: each anchor
 * is first carried through the steps already planned for its group, and each one used sets the
 * line for the next, so the order of the anchors matters. The history tests compare whole files
 * byte by byte, line ends included.
 */
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "features/anchorshistoryfile.h"
#include "features/anchorstretch.h"
#include "features/levelmatching.h"

// The anchor stretch and its plan, the level shift of the level matchings,
// and the anchors-align history file's bytes.
class TestAnchorStretch : public QObject
{
    Q_OBJECT
private slots:
    void stretchPutsTheSourceOnTheDestination_data();
    void stretchPutsTheSourceOnTheDestination();
    void unusableStretchesAreRefused_data();
    void unusableStretchesAreRefused();
    void twoAnchorsOnALinearAxis();
    void manyAnchorsMoveKeysAsStepByStep();
    void refusedAnchorPlansNothing();
    void anchorLeftOfTheLineIsPassedOver();
    void anchorInPlaceTakesNoStretch();
    void alternatingLinesOfTheBowlCover();
    void anotherGroupStaysWhereItWas();
    void levelShiftRatioOnLogDifferenceOnLinear_data();
    void levelShiftRatioOnLogDifferenceOnLinear();
    void historyFileBytes();
    void historyCurveLinesInTextOrder();
    void emptyHistoryWritesNoFile();
    void historyFileReplacesAPreviousOne();
    void placeholderFileIsExactlyItsText();
};

void TestAnchorStretch::stretchPutsTheSourceOnTheDestination_data()
{
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("line");
    QTest::newRow("linear, from 0") << false << 100.0 << 125.0 << 0.0;
    // These are the numbers of the second step in twoAnchorsOnALinearAxis: 375 is where the first
    // stretch has put key 300.
    QTest::newRow("linear, from a line") << false << 375.0 << 340.0 << 124.0;
    QTest::newRow("linear, negative line counts as 0") << false << 100.0 << 80.0 << -5.0;
    QTest::newRow("logarithmic, from 0") << true << 100.0 << 125.0 << 0.0;
}

void TestAnchorStretch::stretchPutsTheSourceOnTheDestination()
{
    QFETCH(bool, xLog);
    QFETCH(double, s);
    QFETCH(double, d);
    QFETCH(double, line);
    const std::optional<AnchorStretch> stretch = AnchorStretch::make(s, d, line, xLog);
    QVERIFY(stretch);
    // The tolerance is relative to the destination, since the logarithmic mapping cannot be
    // expected to hit it to the last bit.
    QVERIFY(qAbs(stretch->map(s) - d) < 1e-9 * d);
    // One left of the line must not move. A negative line is raised to 0 first, so for -5 the key
    // tested is -1 and not -6.
    const double kept = std::max(line, 0.0) - 1;
    QCOMPARE(stretch->map(kept), kept);
}

void TestAnchorStretch::unusableStretchesAreRefused_data()
{
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("line");
    // The linear factor is (d - line) / (s - line). A source on the line makes it a division by
    // zero, a destination on the line makes it 0 and would squeeze all keys right of the line onto
    // it, and one left of the line makes it negative and would reverse their order.
    QTest::newRow("source on the line") << false << 124.0 << 200.0 << 124.0;
    QTest::newRow("destination on the line") << false << 200.0 << 124.0 << 124.0;
    QTest::newRow("destination left of the line") << false << 200.0 << 110.0 << 124.0;
    // Comparisons with NaN are false, so a check written as "s <= line" alone would let this row
    // through.
    QTest::newRow("not a number") << false << qQNaN() << 110.0 << 0.0;
    // Here 125 - 124 = 1, and the logarithm of 1 is 0, which leaves no usable ratio on either
    // side.
    QTest::newRow("logarithmic, destination one from the line") << true << 200.0 << 125.0 << 124.0;
    QTest::newRow("logarithmic, source one from the line") << true << 125.0 << 200.0 << 124.0;
}

void TestAnchorStretch::unusableStretchesAreRefused()
{
    QFETCH(bool, xLog);
    QFETCH(double, s);
    QFETCH(double, d);
    QFETCH(double, line);
    QVERIFY(!AnchorStretch::make(s, d, line, xLog));
}

void TestAnchorStretch::twoAnchorsOnALinearAxis()
{
    // 100 onto 125, then 300 onto 340, from line 0.
    AnchorStretchPlan plan;
    // An anchor is source group, source key, destination group, destination key. OneLeft puts the
    // next line one left of the destination just reached, so the key placed there is still touched
    // by the next stretch.
    QVERIFY(plan.plan({{0, 100, 1, 125}, {0, 300, 1, 340}}, 0.0,
                      AnchorStretchPlan::NextLine::OneLeft, false));
    QCOMPARE(plan.steps().size(), 2);
    const AnchorStretch& first = plan.steps()[0].stretch;
    QCOMPARE(first.map(300), 375.0);
    QCOMPARE(plan.steps()[1].stretch.line, 124.0);
    QVERIFY(qAbs(plan.mapped(0, 300) - 340) < 1e-9);
    QVERIFY(qAbs(plan.mapped(0, 100) - (124 + 216.0 / 251)) < 1e-9);
    QCOMPARE(plan.finalLine(), plan.mapped(0, 300) - 1);
    // The destination's group takes no stretch.
    QCOMPARE(plan.mapped(1, 340), 340.0);
    QVector<double> keys{0, 100, 200, 300, 400};
    plan.mapKeys(0, keys);
    QCOMPARE(keys[0], 0.0);
    for (int i = 1; i < keys.size(); ++i)
        QVERIFY(qAbs(keys[i] - plan.mapped(0, i * 100.0)) < 1e-9);
}

void TestAnchorStretch::manyAnchorsMoveKeysAsStepByStep()
{
    // 40 uneven anchors: the keys moved at once equal the keys moved
    // stretch by stretch.
    QVector<AnchorStretchPlan::Anchor> anchors;
    // The sine moves a destination by at most 4, so neighbours stay at least 17 apart and in
    // rising order. No anchor is refused or passed over, which the count of 40 steps relies on.
    for (int a = 1; a <= 40; ++a)
        anchors.append({0, a * 25.0, 1, a * 25.0 + 4 * std::sin(a * 1.7)});
    AnchorStretchPlan plan;
    QVERIFY(plan.plan(anchors, 0.0, AnchorStretchPlan::NextLine::OneLeft, false));
    QCOMPARE(plan.steps().size(), 40);
    QVector<double> keys;
    // The keys rise to 1199.4, beyond the last anchor at 1000, so the part right of all anchors is
    // compared too.
    for (int i = 0; i < 2000; ++i)
        keys.append(i * 0.6);
    QVector<double> stepByStep = keys;
    for (const AnchorStretchPlan::Step& step : plan.steps())
        step.stretch.mapAscending(stepByStep);
    plan.mapKeys(0, keys);
    for (int i = 0; i < keys.size(); ++i)
        QVERIFY2(qAbs(keys[i] - stepByStep[i]) < 1e-9, qPrintable(QString::number(i)));
    // The last anchor sits on its destination; the earlier ones, one right of
    // the next line, stay near theirs.
    QVERIFY(qAbs(plan.mapped(0, anchors.last().srcKey) - anchors.last().desKey) < 1e-9);
    // After its own stretch an anchor is moved by the next one only, and there it lies 1 right of
    // the line. It drifts by the difference between that factor and 1, hence the limit of 1.0.
    for (const AnchorStretchPlan::Anchor& anchor : anchors)
        QVERIFY(qAbs(plan.mapped(0, anchor.srcKey) - anchor.desKey) < 1.0);
}

void TestAnchorStretch::refusedAnchorPlansNothing()
{
    // The second destination falls behind the line the first left (124).
    AnchorStretchPlan plan;
    QVERIFY(!plan.plan({{0, 100, 1, 125}, {0, 300, 1, 110}}, 0.0,
                       AnchorStretchPlan::NextLine::OneLeft, false));
    // Refusal drops the whole plan, including the good first step: key 300 stays at 300 instead of
    // going to 375.
    QCOMPARE(plan.refusedAnchor(), 1);
    QVERIFY(plan.steps().isEmpty());
    QCOMPARE(plan.mapped(0, 300), 300.0);
}

void TestAnchorStretch::anchorLeftOfTheLineIsPassedOver()
{
    AnchorStretchPlan plan;
    QVERIFY(plan.plan({{0, 100, 1, 125}, {0, 50, 1, 60}}, 0.0,
                      AnchorStretchPlan::NextLine::OneLeft, false));
    QCOMPARE(plan.steps().size(), 1);
    QCOMPARE(plan.finalLine(), 124.0);
}

void TestAnchorStretch::anchorInPlaceTakesNoStretch()
{
    // Also on the line, where a stretch would be 0 / 0.
    AnchorStretchPlan plan;
    QVERIFY(plan.plan({{0, 0, 1, 0}, {0, 100, 1, 100}, {0, 200, 1, 220}}, 0.0,
                      AnchorStretchPlan::NextLine::Alternating, false));
    QCOMPARE(plan.steps().size(), 1);
    // An anchor in place adds no step but still sets the line and counts in the alternation: the
    // first takes one left, the second 100 + 1 = 101, the third 220 - 1 = 219.
    QCOMPARE(plan.steps()[0].stretch.line, 101.0);
    QCOMPARE(plan.finalLine(), 219.0);
}

void TestAnchorStretch::alternatingLinesOfTheBowlCover()
{
    // Anchors 2 and 3 of a bowl cover from line 150.
    AnchorStretchPlan plan;
    QVERIFY(plan.plan({{0, 300, 1, 330}, {0, 400, 1, 460}}, 150.0,
                      AnchorStretchPlan::NextLine::Alternating, false));
    // The factor is (330 - 150) / (300 - 150) = 1.2, so 400 goes to 150 + 250 * 1.2 = 450, the
    // source of the second step.
    QCOMPARE(plan.steps()[0].stretch.map(400), 450.0);
    QCOMPARE(plan.steps()[1].stretch.line, 329.0);
    QVERIFY(qAbs(plan.finalLine() - 461) < 1e-9);
}

void TestAnchorStretch::anotherGroupStaysWhereItWas()
{
    // The second anchor's destination moved with the first stretch.
    AnchorStretchPlan plan;
    QVERIFY(plan.plan({{0, 100, 1, 125}, {1, 200, 0, 300}}, 0.0,
                      AnchorStretchPlan::NextLine::OneLeft, false));
    QCOMPARE(plan.steps()[1].group, 1);
    // The destination is looked up where the first stretch has put it, 300 * 1.25 = 375. The
    // second step belongs to group 1, so group 0 keeps 375 as well.
    QVERIFY(qAbs(plan.mapped(1, 200) - 375) < 1e-9);
    QCOMPARE(plan.mapped(0, 300), 375.0);
}

void TestAnchorStretch::levelShiftRatioOnLogDifferenceOnLinear_data()
{
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<double>("src");
    QTest::addColumn<double>("des");
    QTest::addColumn<double>("shift");
    // Dividing the source level by the shift gives the destination on a log axis, subtracting it
    // does so on a linear one. The shifts that change nothing are therefore 1 and 0.
    QTest::newRow("log") << true << 2e18 << 1e18 << 2.0;
    QTest::newRow("log onto itself") << true << 5.0 << 5.0 << 1.0;
    QTest::newRow("linear") << false << 20.0 << 12.0 << 8.0;
    QTest::newRow("linear onto itself") << false << 5.0 << 5.0 << 0.0;
}

void TestAnchorStretch::levelShiftRatioOnLogDifferenceOnLinear()
{
    QFETCH(bool, logAxis);
    QFETCH(double, src);
    QFETCH(double, des);
    QFETCH(double, shift);
    QCOMPARE(levelShift(src, des, logAxis), shift);
}

namespace {
AnchorsHistoryFile::AxisRanges typedRanges()
{
    // The first three texts go to the Max line, the rest to the Min line. They are written as
    // typed: "1.50" keeps its zero.
    return {QStringLiteral("0"), QStringLiteral("1e6"), QStringLiteral("100"),
            QStringLiteral("-5"), QStringLiteral("1.50"), QStringLiteral("0.1")};
}

QByteArray readAll(const QString& path)
{
    // Opened without QIODevice::Text, so line ends are compared untranslated. The marker keeps a
    // file that cannot be opened apart from an empty one.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}
} // namespace

void TestAnchorStretch::historyFileBytes()
{
    AnchorsHistoryFile::History history;
    history[QStringLiteral("Al-2")] = {{10.5, 12.25}, {300, 301.125}};
    // Numbers are written with six significant digits, so 1.0 / 3 is cut to 0.333333 and 1234567
    // changes to exponent form. The file does not hold the exact keys.
    history[QStringLiteral("In-3")] = {{1.0 / 3, 2e-5}, {1234567, 0.0001}};
    // A curve without anchors keeps its line, with only the name on it. The second line of the
    // file ends in a bare line feed, unlike the others.
    history[QStringLiteral("Ga-1")] = {};
    QCOMPARE(AnchorsHistoryFile::bytes(typedRanges(), history),
             QByteArray("actions process history file\r\n"
                        "\n"
                        "Max: 0,1e6,100\r\n"
                        "Min: -5,1.50,0.1\r\n"
                        "\r\n"
                        "Al-2: 10.5, 12.25; 300, 301.125; \r\n"
                        "Ga-1: \r\n"
                        "In-3: 0.333333, 2e-05; 1.23457e+06, 0.0001; \r\n"));
}

void TestAnchorStretch::historyCurveLinesInTextOrder()
{
    AnchorsHistoryFile::History history;
    history[QStringLiteral("Al-2")] = {{1, 2}};
    history[QStringLiteral("Al-10")] = {{3, 4}};
    const QByteArray bytes = AnchorsHistoryFile::bytes(typedRanges(), history);
    // Names are ordered as text, where "1" sorts before "2", so Al-10 comes before Al-2.
    QVERIFY(bytes.endsWith("Al-10: 3, 4; \r\nAl-2: 1, 2; \r\n"));
}

void TestAnchorStretch::emptyHistoryWritesNoFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pkg - AnchorsAlignHistory.txt"));
    QVERIFY(!AnchorsHistoryFile::write(path, typedRanges(), {}));
    QVERIFY(!QFile::exists(path));
}

void TestAnchorStretch::historyFileReplacesAPreviousOne()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pkg - AnchorsAlignHistory.txt"));
    {
        // The old file is longer than the new text, so anything not cut off would show at the end.
        // The inner block closes it before the write under test.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4000, 'x'));
    }
    AnchorsHistoryFile::History history;
    history[QStringLiteral("Al-2")] = {{10.5, 12.25}};
    QVERIFY(AnchorsHistoryFile::write(path, typedRanges(), history));
    QCOMPARE(readAll(path), AnchorsHistoryFile::bytes(typedRanges(), history));
}

void TestAnchorStretch::placeholderFileIsExactlyItsText()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pkg.txt"));
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("abcdefghijklmnop");
    }
    QVERIFY(AnchorsHistoryFile::writePlaceholder(path));
    // The old text has 16 characters and the new one 10, so overwriting without truncation would
    // leave "klmnop". No line end follows the text.
    QCOMPARE(readAll(path), QByteArray("dummy File"));
    const QString fresh = dir.filePath(QStringLiteral("new.txt"));
    QVERIFY(AnchorsHistoryFile::writePlaceholder(fresh));
    QCOMPARE(readAll(fresh), QByteArray("dummy File"));
}

QTEST_APPLESS_MAIN(TestAnchorStretch)
#include "tst_anchorstretch.moc"

/*
 * Checks how curves on a chart are stretched along the key axis so that listed depths of a source
 * land on the listed depths of a destination. A test gets a new chart from init(), puts curves on
 * it, calls a procedure and reads the points back from the graphs. verticalList_align puts 0.0 in
 * front of both lists, turns the gaps between depths into factors and scales the source piece by
 * piece; the cross-point alignments work out the two lists and hand them on. Refusals come back as
 * text, with the curve unmoved.
 */
#include <QTest>
#include <cmath>
#include <limits>
#include <memory>

#include "chart/curvestore.h"
#include "features/alignmentprocedures.h"
#include "features/graphkeystretch.h"
#include "plot/tessalineplot.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/fakereworkhost.h"
#include "support/testenvironment.h"

// Alignment by position lists on chart curves, and the two cross-point
// alignments that feed it, on a bare chart with the real procedures.
class TestPositionListAlign : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void stretchesOntoTheDestinationDepths_data();
    void stretchesOntoTheDestinationDepths();
    void failuresMoveNothing_data();
    void failuresMoveNothing();
    void groupAlignMovesTheGroup();
    void factorListAlignGuards();
    void gapAndFactorLists();
    void crossPointsAlign();
    void crossPointsAlignPassesOnTheStretchFailure();
    void crossPointsAlignRefusals();
    void crossPointsAlignByIn2();
    void stretchedKeys_data();
    void stretchedKeys();
    void stretchSideBySideLeavesSharedPoints();

private:
    AlignmentProcedures& procedures() const { return *m_host->alignments(); }
    // The first value axis starts logarithmic, as on the main window; the
    // crossings below are on linear values.
    void linearValues() { m_host->plot()->yAxis->setScaleType(QCPAxis::stLinear); }
    QCPGraph* curve(const QString& name, const QVector<double>& keys, const QVector<double>& values)
    {
        return m_host->addCurve(name, keys, values);
    }
    // The two-bump profiles: the source crosses its mean at 15 and 55, the
    // destination at 18 and 65.
    QCPGraph* bumpSource(const QString& name = QStringLiteral("Al-1"))
    {
        // The mean is 40 / 8 = 5, half of the top of 10, so the line crosses it midway along each
        // flank: between 10 and 20 at 15, between 50 and 60 at 55.
        return curve(name, {0, 10, 20, 30, 40, 50, 60, 70}, {0, 0, 10, 10, 10, 10, 0, 0});
    }
    QCPGraph* bumpDestination(const QString& name = QStringLiteral("Al-2"))
    {
        return curve(name, {0, 12, 24, 36, 48, 60, 70, 80}, {0, 0, 10, 10, 10, 10, 0, 0});
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<FakeReworkHost> m_host;
};

void TestPositionListAlign::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_host = std::make_unique<FakeReworkHost>();
    m_host->plot()->yAxis->setScaleType(QCPAxis::stLogarithmic);
}

void TestPositionListAlign::cleanup()
{
    m_host.reset();
    m_env.reset();
}

void TestPositionListAlign::stretchesOntoTheDestinationDepths_data()
{
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<bool>("yLog");
    QTest::newRow("linear axes") << false << false;
    // Depths stretch linearly whatever the axes show.
    QTest::newRow("logarithmic value axis") << false << true;
    QTest::newRow("logarithmic axes") << true << true;
}

void TestPositionListAlign::stretchesOntoTheDestinationDepths()
{
    QFETCH(bool, xLog);
    QFETCH(bool, yLog);
    TessalinePlot* plot = m_host->plot();
    plot->xAxis->setScaleType(xLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    plot->yAxis->setScaleType(yLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    QCPGraph* src = curve(QStringLiteral("Al-1"), {0, 50, 100, 200, 300, 400}, {1, 2, 3, 4, 5, 6});
    QCPGraph* des = curve(QStringLiteral("Al-2"), {0, 1}, {1, 1});
    QList<double> srcList{100, 300}, desList{110, 290};
    QCOMPARE(procedures().verticalList_align(src, &srcList, des, &desList), QStringLiteral("done"));
    // With the leading 0 the gaps are 100 and 200 in the source, 110 and 180 in the destination,
    // so the factors are 1.1 and 0.9. 50 * 1.1 = 55; 200 lies 100 past the first depth and becomes
    // 110 + 100 * 0.9 = 200; 400 lies past the last depth and goes on with the last factor, 290 +
    // 100 * 0.9 = 380.
    const QVector<double> expected{0, 55, 110, 200, 290, 380};
    const QVector<double> keys = keysOf(src);
    QCOMPARE(keys.size(), expected.size());
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(keys[i], expected[i]);
    QCOMPARE(valuesOf(src), QVector<double>({1, 2, 3, 4, 5, 6}));
    QCOMPARE(srcList, QList<double>({0, 100, 300}));
    QCOMPARE(desList, QList<double>({0, 110, 290}));
    // The destination's data are not read or changed.
    QCOMPARE(keysOf(des), QVector<double>({0, 1}));
}

void TestPositionListAlign::failuresMoveNothing_data()
{
    QTest::addColumn<QList<double>>("srcList");
    QTest::addColumn<QList<double>>("desList");
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<bool>("withDestination");
    QTest::addColumn<QString>("reply");
    const QString prefix = QStringLiteral("VorlixWorkbench::verticalList_align ");
    QTest::newRow("lists of different lengths")
        << QList<double>{100, 300} << QList<double>{110} << true << true
        << prefix + QStringLiteral("verticalList mismatch");
    QTest::newRow("mismatch checked before the curves")
        << QList<double>{100} << QList<double>{} << false << false
        << prefix + QStringLiteral("verticalList mismatch");
    QTest::newRow("no source curve") << QList<double>{100} << QList<double>{120} << false << true
                                     << prefix + QStringLiteral("srcCurve nullptr");
    QTest::newRow("no destination curve") << QList<double>{100} << QList<double>{120} << true
                                          << false << prefix + QStringLiteral("desCurve nullptr");
    // With the 0 in front the list reads 0, 300, 100; both lists have to rise strictly.
    QTest::newRow("falling source depths")
        << QList<double>{300, 100} << QList<double>{110, 290} << true << true
        << prefix + QStringLiteral("verticalList not increasing");
    QTest::newRow("equal destination depths")
        << QList<double>{100, 300} << QList<double>{110, 110} << true << true
        << prefix + QStringLiteral("verticalList not increasing");
    // Becomes 0, 0, 300: the first gap would be 0 and its factor a division by 0.
    QTest::newRow("a source depth on the leading 0")
        << QList<double>{0, 300} << QList<double>{110, 290} << true << true
        << prefix + QStringLiteral("verticalList not increasing");
    QTest::newRow("a negative destination depth")
        << QList<double>{100} << QList<double>{-20} << true << true
        << prefix + QStringLiteral("verticalList not increasing");
    // Both lists rise, so this row passes the order check; the factor 1e300 / 1e-300 is past the
    // largest double and becomes infinite.
    QTest::newRow("a stretch beyond every number")
        << QList<double>{1e-300} << QList<double>{1e300} << true << true
        << prefix + QStringLiteral("factorList not finite");
}

void TestPositionListAlign::failuresMoveNothing()
{
    QFETCH(QList<double>, srcList);
    QFETCH(QList<double>, desList);
    QFETCH(bool, withSource);
    QFETCH(bool, withDestination);
    QFETCH(QString, reply);
    QCPGraph* src = curve(QStringLiteral("Al-1"), {0, 50, 100, 200}, {1, 2, 3, 4});
    QCPGraph* des = curve(QStringLiteral("Al-2"), {0, 60}, {1, 2});
    const QString before = pointsOf(src);
    const int srcLength = srcList.size(), desLength = desList.size();
    QCOMPARE(procedures().verticalList_align(withSource ? src : nullptr, &srcList,
                                      withDestination ? des : nullptr, &desList),
             reply);
    QCOMPARE(pointsOf(src), before);
    // The leading 0.0 stays in the caller's lists.
    QCOMPARE(srcList.size(), srcLength + 1);
    QCOMPARE(desList.size(), desLength + 1);
    QCOMPARE(srcList.first(), 0.0);
    QCOMPARE(desList.first(), 0.0);
    // Another call adds another.
    procedures().verticalList_align(src, &srcList, des, &desList);
    // With 0, 0 in front a list no longer rises strictly, so lists that went through one call have
    // to be built anew for the next.
    QCOMPARE(srcList.mid(0, 2), QList<double>({0, 0}));
}

void TestPositionListAlign::groupAlignMovesTheGroup()
{
    QCPGraph* src = curve(QStringLiteral("Al-1"), {0, 100, 200}, {1, 2, 3});
    QCPGraph* partner = curve(QStringLiteral("In-1"), {-5, 50, 150}, {1, 2, 3});
    QCPGraph* fixed = curve(QStringLiteral("Ga-1"), {0, 100}, {1, 2});
    QCPGraph* other = curve(QStringLiteral("C-2"), {0, 100}, {1, 2});
    QCPGraph* des = curve(QStringLiteral("Al-2"), {0, 1}, {1, 1});
    // Membership and protection are told apart here: the partner follows because it shares the
    // group, fixed is in the group but protected, and other is outside it.
    groupCurves(m_host->curves(), {src, partner, fixed});
    m_host->curves().setProtected(fixed);

    QList<double> srcList{100}, desList{120};
    QCOMPARE(procedures().verticalList_align(src, &srcList, des, &desList), QStringLiteral("done"));
    // One stretch by 1.2 from 0 over everything right of it; -5 stays.
    QCOMPARE(keysOf(src), QVector<double>({0, 120, 240}));
    QCOMPARE(keysOf(partner), QVector<double>({-5, 60, 180}));
    QCOMPARE(keysOf(fixed), QVector<double>({0, 100}));
    QCOMPARE(keysOf(other), QVector<double>({0, 100}));

    // "single align" moves the curve alone, and so does "group align" on a
    // curve without group.
    srcList = {120};
    // Both lists are assigned afresh, since the last call left its 0 in them. The source now
    // stands at 0, 120, 240, and 60 / 120 halves that.
    desList = {60};
    QCOMPARE(procedures().verticalList_align(src, &srcList, des, &desList, QStringLiteral("single align")),
             QStringLiteral("done"));
    QCOMPARE(keysOf(src), QVector<double>({0, 60, 120}));
    QCOMPARE(keysOf(partner), QVector<double>({-5, 60, 180}));
    srcList = {100};
    desList = {50};
    QCOMPARE(procedures().verticalList_align(other, &srcList, des, &desList), QStringLiteral("done"));
    QCOMPARE(keysOf(other), QVector<double>({0, 50}));
    QCOMPARE(keysOf(src), QVector<double>({0, 60, 120}));
}

void TestPositionListAlign::factorListAlignGuards()
{
    QCPGraph* src = curve(QStringLiteral("Al-1"), {0, 100, 200}, {1, 2, 3});
    const QString before = pointsOf(src);
    QList<double> vertical{0, 100, 200};
    // Three positions bound two pieces, so exactly two factors are needed; this list is short by
    // one.
    QList<double> tooFew{2};
    QList<double> none;
    // A factor of 0 would press the points of the second piece together on one key.
    QList<double> zero{1, 0};
    QList<double> one{0};
    procedures().factorListAlign(src, &vertical, &tooFew);
    procedures().factorListAlign(src, &vertical, &none);
    procedures().factorListAlign(src, &vertical, &zero);
    procedures().factorListAlign(src, &one, &tooFew);
    procedures().factorListAlign(nullptr, &vertical, &tooFew);
    procedures().factorListAlign(src, nullptr, &tooFew);
    QCOMPARE(pointsOf(src), before);
    QList<double> two{2, 0.5};
    procedures().factorListAlign(src, &vertical, &two);
    // 100 * 2 = 200, then 200 + 100 * 0.5 = 250: the second piece starts where the stretched first
    // one ended.
    QCOMPARE(keysOf(src), QVector<double>({0, 200, 250}));
}

void TestPositionListAlign::gapAndFactorLists()
{
    QList<double> positions{0, 100, 300};
    // The lists come back as raw pointers that the caller has to delete, hence the unique_ptr
    // around them.
    const std::unique_ptr<QList<double>> gaps(procedures().getGapList(&positions));
    QCOMPARE(*gaps, QList<double>({100, 200}));
    QList<double> longer{1, 2, 3};
    const std::unique_ptr<QList<double>> mismatched(procedures().getFactorList(gaps.get(), &longer));
    // An empty list, not null, answers lists of unequal length, and factorListAlign takes an empty
    // factor list as nothing to do.
    QVERIFY(mismatched->isEmpty());
    QList<double> desGaps{110, 180};
    const std::unique_ptr<QList<double>> factors(procedures().getFactorList(gaps.get(), &desGaps));
    QCOMPARE(*factors, QList<double>({1.1, 0.9}));
    const std::unique_ptr<QList<double>> fromNothing(procedures().getGapList(nullptr));
    QVERIFY(fromNothing->isEmpty());

    QList<double> list{10, 30};
    // The list is extended in place and the same pointer returned, so it must not go into a
    // unique_ptr: it lives on the stack. The spacing of 20 goes on from 30 to 50.
    QCOMPARE(procedures().extendPosList_byWidth(&list, QStringLiteral("right"), 2), &list);
    QCOMPARE(list, QList<double>({10, 30, 50}));
    const std::unique_ptr<QList<double>> made(
        procedures().extendPosList_byAverageWidth(nullptr, QStringLiteral("left"), 2));
    QVERIFY(made->isEmpty());
}

void TestPositionListAlign::crossPointsAlign()
{
    // init() leaves the value axis logarithmic; the depths 15, 55, 18 and 65 hold for straight
    // lines between linear values, so the axis has to be switched before the alignment.
    linearValues();
    QCPGraph* src = bumpSource();
    QCPGraph* partner = curve(QStringLiteral("In-1"), {5, 15, 100}, {1, 2, 3});
    QCPGraph* des = bumpDestination();
    groupCurves(m_host->curves(), {src, partner});
    QCOMPARE(procedures().doAverageHorizon_crossPointsAlign(src, des), QStringLiteral("done"));
    // 0..15 stretched by 1.2, 15..55 by 47 / 40 onto 18..65, the rest carried along.
    const QVector<double> expected{0, 12, 23.875, 35.625, 47.375, 59.125, 70.875, 82.625};
    const QVector<double> keys = keysOf(src);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(keys[i], expected[i]);
    const QVector<double> partnerKeys = keysOf(partner);
    QCOMPARE(partnerKeys[0], 6.0);
    QCOMPARE(partnerKeys[1], 18.0);
    QCOMPARE(partnerKeys[2], 117.875);
    QCOMPARE(keysOf(des), QVector<double>({0, 12, 24, 36, 48, 60, 70, 80}));
}

void TestPositionListAlign::crossPointsAlignPassesOnTheStretchFailure()
{
    linearValues();
    // The source crosses its mean exactly at depth 0, on the leading 0.0.
    QCPGraph* src = curve(QStringLiteral("Al-1"), {-10, 10, 20, 30}, {10, 0, 0, 10});
    // Its mean of 5 is crossed at 10 and 30, the source's at 0 and 25, so the counts agree and the
    // lists get as far as verticalList_align, where 0, 0, 25 does not rise strictly.
    QCPGraph* des = curve(QStringLiteral("Al-2"), {5, 15, 25, 35}, {10, 0, 0, 10});
    const QString before = pointsOf(src);
    QCOMPARE(procedures().doAverageHorizon_crossPointsAlign(src, des),
             QStringLiteral("VorlixWorkbench::verticalList_align verticalList not increasing"));
    QCOMPARE(pointsOf(src), before);
}

void TestPositionListAlign::crossPointsAlignRefusals()
{
    linearValues();
    QCPGraph* src = bumpSource();
    // One crossing of its mean against the source's two.
    QCPGraph* oneBump = curve(QStringLiteral("Al-2"), {0, 10, 20}, {0, 10, 10});
    const QString before = pointsOf(src);
    QCOMPARE(procedures().doAverageHorizon_crossPointsAlign(src, oneBump),
             QStringLiteral("srcCurve & desCurve crossData_posX_List.count() mismatch"));
    QCOMPARE(pointsOf(src), before);
    QCOMPARE(procedures().doAverageHorizon_crossPointsAlign(nullptr, oneBump),
             QStringLiteral("srcCurve == nullptr"));
    QCOMPARE(procedures().doAverageHorizon_crossPointsAlign(src, nullptr),
             QStringLiteral("desCurve == nullptr"));

    // Has to run before an In-2 is put on the chart below: the procedure finds that curve by its
    // name, not through an argument.
    QCOMPARE(procedures().doAverageHorizon_crossPointsAlign_byIn2(src, oneBump),
             QStringLiteral("no In-2, not done"));
    curve(QStringLiteral("In-2"), {0, 10, 20}, {4, 4, 4});
    // A level In-2 equals its own mean all along and does not cross it, so it opens no window.
    QCOMPARE(procedures().doAverageHorizon_crossPointsAlign_byIn2(src, oneBump),
             QStringLiteral("In2_crossData_posX_List->count() == 0, not done"));
    QCOMPARE(pointsOf(src), before);
}

void TestPositionListAlign::crossPointsAlignByIn2()
{
    linearValues();
    // In-2 crosses its mean at 5 and 25: the window runs from 5 to 45.
    curve(QStringLiteral("In-2"), {0, 10, 20, 30}, {0, 10, 10, 0});
    QCPGraph* src = bumpSource();
    QCPGraph* des = bumpDestination();
    // The source's mean inside the window is 7.5; both curves cross it once
    // there, at 17.5 and 21.
    QCOMPARE(procedures().doAverageHorizon_crossPointsAlign_byIn2(src, des), QStringLiteral("done"));
    // The source holds 0, 10, 10, 10 in the window, mean 30 / 4 = 7.5. That lies three quarters up
    // the rising flanks: 10 + 0.75 * 10 = 17.5 and 12 + 0.75 * 12 = 21. The falling flanks cross
    // beyond 45, so one pair is left, and 21 / 17.5 = 1.2 scales the whole curve.
    const QVector<double> keys = keysOf(src);
    const QVector<double> original{0, 10, 20, 30, 40, 50, 60, 70};
    for (int i = 0; i < keys.size(); ++i)
        QCOMPARE(keys[i], original[i] * 1.2);
}

void TestPositionListAlign::stretchedKeys_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("ceiling");
    QTest::addColumn<bool>("listedTwice");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("points");
    // An infinite ceiling leaves min() without effect, so 10 * 1e308 becomes infinite and stays
    // so.
    const double none = std::numeric_limits<double>::infinity();
    QTest::newRow("stretched") << 2.0 << none << false << 0 << QStringLiteral("0:1 20:2 40:3");
    QTest::newRow("listed twice, moved once")
        << 2.0 << none << true << 0 << QStringLiteral("0:1 20:2 40:3");
    // Keys that are no numbers after: the curve stays as it was.
    QTest::newRow("beyond every number")
        << 1e308 << none << false << 1 << QStringLiteral("0:1 10:2 20:3");
    // Two keys that meet keep the later point.
    QTest::newRow("keys that meet") << 1.0 << 10.0 << false << 0 << QStringLiteral("0:1 10:3");
}

void TestPositionListAlign::stretchedKeys()
{
    QFETCH(double, factor);
    QFETCH(double, ceiling);
    QFETCH(bool, listedTwice);
    QFETCH(int, refused);
    QFETCH(QString, points);
    QCPGraph* moved = curve(QStringLiteral("Al-1"), {0, 10, 20}, {1, 2, 3});
    QList<QCPGraph*> curves{moved};
    if (listedTwice)
        curves.append(moved);
    // The answer is the number of curves left alone, not the number moved. With a ceiling of 10
    // the keys 0, 10, 20 become 0, 10, 10, and the value 3 wins the shared key.
    const int left = stretchGraphKeys(curves, [&](QVector<double>& keys) {
        for (double& key : keys)
            key = std::min(key * factor, ceiling);
    });
    QCOMPARE(left, refused);
    QCOMPARE(pointsOf(moved), points);
}

void TestPositionListAlign::stretchSideBySideLeavesSharedPoints()
{
    // Enough points for the curves to be moved on several threads; one curve
    // shares its points with a kept copy, as after Rewind.
    const int n = 150000;
    QVector<double> keys(n), values(n);
    // A double holds these numbers exactly: halves, three times a half plus 1, and whole numbers
    // near 1e15, which is below 2^53. The comparisons can therefore be exact, and a point that
    // ends up in the wrong place shows.
    for (int i = 0; i < n; ++i) {
        keys[i] = i * 0.5;
        values[i] = 1e15 + i;
    }
    QCPGraph* first = curve(QStringLiteral("Al-1"), keys, values);
    QCPGraph* second = curve(QStringLiteral("In-1"), keys, values);
    QCPGraph* kept = curve(QStringLiteral("Al-1 kept"), keys, values);
    *first->data() = *kept->data();
    // After the assignment both containers refer to one set of points. Moving first has to part
    // them before it writes, or kept would move along; kept is not in the list and must hold its
    // keys.
    QCOMPARE(stretchGraphKeys({first, second},
                              [](QVector<double>& k) {
                                  for (double& key : k)
                                      key = key * 3 + 1;
                              }),
             0);
    QCOMPARE(keysOf(kept), keys);
    QVector<double> stretched(n);
    for (int i = 0; i < n; ++i)
        stretched[i] = keys[i] * 3 + 1;
    QCOMPARE(keysOf(first), stretched);
    QCOMPARE(keysOf(second), stretched);
    QCOMPARE(valuesOf(first), values);
    QCOMPARE(valuesOf(second), values);
}

// QTEST_MAIN creates the application object that a plot built on widgets needs before it can
// exist.
QTEST_MAIN(TestPositionListAlign)
#include "tst_positionlistalign.moc"

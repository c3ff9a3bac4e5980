// The background adjustment's arithmetic: the formula, the value rule with
// its refusals, the threshold text, the boundary pairs and their point
// indices, the overlap test and the tabs' labels and carried changes.
#include <QTest>

#include <cmath>
#include <limits>

#include "rework/backgroundformula.h"
#include "rework/backgroundtabs.h"
#include "rework/backgroundvaluerule.h"
#include "rework/boundaryoverlap.h"
#include "rework/boundarypairs.h"

using Interval = BoundaryOverlap::Interval;

namespace {
// Builds a flat curve: the same value at each key, in the order given. With equal opening values,
// a difference in a result can only come from which keys lay inside an interval.
NumericPoints pointsAt(const QVector<double>& keys, double value)
{
    NumericPoints points;
    for (double k : keys)
        points.append({k, value});
    return points;
}
} // namespace

// Each private slot is run by Qt Test as its own test. A slot with a partner ending in _data runs
// once per row of that table, and QFETCH reads the row's columns by name and type, so both halves
// must change together.
class TestBackgroundRules : public QObject
{
    Q_OBJECT
private slots:
    void formatSpacesTheSigns_data();
    void formatSpacesTheSigns();
    void evaluate_data();
    void evaluate();

    void cBackgroundExample();
    void applyingTwiceEqualsOnce();
    void onlyInsideTheIntervals();
    void unusableFactorChangesNothing_data();
    void unusableFactorChangesNothing();
    void mismatchedIntervalsChangeNothing();
    void factorOfAverages_data();
    void factorOfAverages();
    void constantsAndSigns();
    void tempCurve();
    void thresholdWarning();
    void inputTexts();

    void boundaryPairsStartPositions();
    void hiddenPairComesBackWhereItWasLeft();
    void appendedPairShowsTheMainPair();
    void uncheckingTheMainBoxHidesEveryPair();
    void listEndsWhileTheMainPairIsHidden();
    void positionsToPointIndices();
    void nthPresent();

    void overlapTest_data();
    void overlapTest();
    void overlapsAcrossAllTabs();

    void tabLabelsAreNotReused();
    void leavingTheFirstTabCarriesItsChange();
};

// Any mix of spaces must end in the same text: one space on both sides of the equals sign and of
// each operator. A leading minus is treated as an operator too, so it is followed by a space and
// y=-x becomes y = - x.
void TestBackgroundRules::formatSpacesTheSigns_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("formatted");
    QTest::newRow("compact") << "y=2x2-3x+1"
                             << "y = 2x2 - 3x + 1";
    QTest::newRow("spaced") << "  y =  2x2 -3x+ 1 "
                            << "y = 2x2 - 3x + 1";
    QTest::newRow("leading minus") << "y=-x"
                                   << "y = - x";
}

void TestBackgroundRules::formatSpacesTheSigns()
{
    QFETCH(QString, formula);
    QFETCH(QString, formatted);
    QCOMPARE(BackgroundFormula::format(formula), formatted);
}

// The value is checked together with the warning, because a formula that cannot be used still
// returns a number. In those rows the result is 1, and only a mismatch between operators and terms
// also sets the text.
void TestBackgroundRules::evaluate_data()
{
    QTest::addColumn<QString>("formula");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("warning");
    const QString none;
    const QString mismatch = QStringLiteral("operators & coefficients mismatch...");
    // The digit after x is its power: at x = 2 this is 2*4 - 3*2 + 1 = 3.
    QTest::newRow("quadratic") << "y=2x2-3x+1" << 2.0 << 3.0 << none;
    // A bare x counts as 0, not as 1x, and gives no warning. The next row shows that the 1 has to
    // be written out.
    QTest::newRow("x needs its coefficient") << "y = x" << 2.0 << 0.0 << none;
    QTest::newRow("one x") << "y = 1x" << 2.5 << 2.5 << none;
    QTest::newRow("first term signed") << "y = - 2x + 5" << 2.0 << 1.0 << none;
    // Two terms with a single implied sign do not match up, so the result falls back to 1 with the
    // warning. The row after it has the opposite imbalance, two operators for one term, and ends
    // the same way.
    QTest::newRow("missing operator") << "y = 2x 3" << 2.0 << 1.0 << mismatch;
    QTest::newRow("two operators before one term") << "y = + - 2x" << 2.0 << 1.0 << mismatch;
    // Without the y or the equals sign the result is also 1, but the warning stays empty. A caller
    // looking only at the warning cannot tell this from a formula whose value really is 1.
    QTest::newRow("no y") << "z = 2x" << 2.0 << 1.0 << none;
    QTest::newRow("no equals sign") << "y 2x" << 2.0 << 1.0 << none;
    QTest::newRow("constant") << "y = 0x + 4" << 7.0 << 4.0 << none;
}

void TestBackgroundRules::evaluate()
{
    QFETCH(QString, formula);
    QFETCH(double, x);
    QFETCH(double, value);
    QFETCH(QString, warning);
    const BackgroundFormula::Result result = BackgroundFormula::evaluate(formula, x);
    QCOMPARE(result.value, value);
    QCOMPARE(result.warning, warning);
}

void TestBackgroundRules::cBackgroundExample()
{
    // Factor 2, c1 1e16, c2 0, the interval the whole curve.
    NumericPoints points = pointsAt({100, 200, 300}, 5e16);
    // The rule multiplies first and subtracts the constant afterwards: 5e16 * 2 - 1e16 = 9e16.
    // Subtracting first would give 8e16. The two constants are passed as one sum.
    QCOMPARE(BackgroundValueRule::apply(points, 2, 1e16 + 0, {0}, {1e20}),
             BackgroundValueRule::Status::Applied);
    for (const NumericPoint& p : points)
        QCOMPARE(p.value, 9e16);
}

// The adjustment is worked out from the opening values, not from the last result. applied()
// returns a new list and leaves its input alone, so repeating it cannot pile up; feeding 9e16 back
// in would give 17e16 instead.
void TestBackgroundRules::applyingTwiceEqualsOnce()
{
    const NumericPoints opening = pointsAt({100, 200, 300}, 5e16);
    const std::optional<NumericPoints> once =
        BackgroundValueRule::applied(opening, 2, 1e16, {0}, {1e20});
    // QVERIFY leaves the test when the optional is empty, so the later dereference of once is
    // reached only with a value in it.
    QVERIFY(once);
    const std::optional<NumericPoints> twice =
        BackgroundValueRule::applied(opening, 2, 1e16, {0}, {1e20});
    QCOMPARE(valuesOf(*twice), valuesOf(*once));
    QCOMPARE(valuesOf(opening), (QVector<double>{5e16, 5e16, 5e16}));
}

void TestBackgroundRules::onlyInsideTheIntervals()
{
    NumericPoints points = pointsAt({50, 100, 150, 200, 250}, 10);
    // Both ends belong to the interval: the points at 100 and 200 change to 10 * 4 - 4 = 36, while
    // 50 and 250 keep their 10.
    BackgroundValueRule::apply(points, 4, 4, {100}, {200});
    QCOMPARE(valuesOf(points), (QVector<double>{10, 36, 36, 36, 10}));
    // Two intervals of one tab: each in turn.
    NumericPoints two = pointsAt({50, 150, 250}, 10);
    // Lefts and rights are parallel lists paired by position, here 0 to 100 and 200 to 300. The
    // point at 150 lies in the gap and stays at 10; the other two become 20.
    BackgroundValueRule::apply(two, 2, 0, {0, 200}, {100, 300});
    QCOMPARE(valuesOf(two), (QVector<double>{20, 10, 20}));
}

// A factor of 0 would flatten the curve to minus the constant, and an infinite or NaN factor would
// leave no finite values, so the rule refuses these before it touches a point.
void TestBackgroundRules::unusableFactorChangesNothing_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("no number") << std::nan("");
}

void TestBackgroundRules::unusableFactorChangesNothing()
{
    QFETCH(double, factor);
    NumericPoints points = pointsAt({100, 200}, 5e16);
    // apply() works in place and reports a refusal through its status, whereas applied() reports
    // it as an empty optional. Both must agree with isUsableFactor().
    QCOMPARE(BackgroundValueRule::apply(points, factor, 1e16, {0}, {1e20}),
             BackgroundValueRule::Status::FactorNotUsable);
    QCOMPARE(valuesOf(points), (QVector<double>{5e16, 5e16}));
    QVERIFY(!BackgroundValueRule::applied(points, factor, 1e16, {0}, {1e20}));
    QVERIFY(!BackgroundValueRule::isUsableFactor(factor));
}

void TestBackgroundRules::mismatchedIntervalsChangeNothing()
{
    NumericPoints points = pointsAt({100, 200}, 5e16);
    // Two lefts against one right: nothing is applied, not even for the first interval, which does
    // have both ends.
    QCOMPARE(BackgroundValueRule::apply(points, 2, 0, {0, 150}, {1e20}),
             BackgroundValueRule::Status::IntervalsMismatch);
    // The lists match in this call, so the refusal comes from the constant alone. The values are
    // compared after both calls, which shows that neither one changed a point.
    QCOMPARE(
        BackgroundValueRule::apply(points, 2, std::numeric_limits<double>::infinity(), {0}, {1e20}),
        BackgroundValueRule::Status::ConstantNotFinite);
    QCOMPARE(valuesOf(points), (QVector<double>{5e16, 5e16}));
}

// The factor is the moved average divided by the opening average, 4e16 / 2e16 = 2. There is none
// when the division has a 0 on either side or when an average is NaN, so a result can be passed on
// as a usable factor.
void TestBackgroundRules::factorOfAverages_data()
{
    QTest::addColumn<double>("moved");
    QTest::addColumn<double>("opening");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<double>("factor");
    QTest::newRow("doubled") << 4e16 << 2e16 << true << 2.0;
    QTest::newRow("first value 0") << 4e16 << 0.0 << false << 0.0;
    QTest::newRow("both 0") << 0.0 << 0.0 << false << 0.0;
    QTest::newRow("moved onto 0") << 0.0 << 2e16 << false << 0.0;
    QTest::newRow("no points in the interval") << std::nan("") << 2e16 << false << 0.0;
}

void TestBackgroundRules::factorOfAverages()
{
    QFETCH(double, moved);
    QFETCH(double, opening);
    QFETCH(bool, usable);
    QFETCH(double, factor);
    const std::optional<double> f = BackgroundValueRule::factorOfAverages(moved, opening);
    // The optional is turned into a bool to compare it with the usable column. The factor column
    // means something only in rows where that is true.
    QCOMPARE(bool(f), usable);
    if (usable)
        QCOMPARE(*f, factor);
}

void TestBackgroundRules::constantsAndSigns()
{
    // The exponent gives the size and the flag the sign: 10^16 with false is 1e16, with true
    // -1e16.
    QCOMPARE(BackgroundValueRule::constantOfExponent(16, false), 1e16);
    QCOMPARE(BackgroundValueRule::constantOfExponent(16, true), -1e16);
    // The second argument is a check state, where Qt uses 2 for checked and 0 for unchecked. The
    // sign is set rather than flipped: -5e16 with 2 stays -5e16, so handling the same state twice
    // does no harm.
    QCOMPARE(BackgroundValueRule::constantForSignBox(5e16, 2), -5e16);
    QCOMPARE(BackgroundValueRule::constantForSignBox(-5e16, 0), 5e16);
    QCOMPARE(BackgroundValueRule::constantForSignBox(-5e16, 2), -5e16);
    QCOMPARE(BackgroundValueRule::constantForSignBox(5e16, 1), 5e16);
    // A constant panel standing at 0 gives 10^0 = 1, which the temp curve takes as 0.
    QCOMPARE(
        BackgroundValueRule::tempCurveConstant(BackgroundValueRule::constantOfExponent(0, false)),
        0.0);
    // Only the 1 is replaced by 0; other constants such as 2 pass through unchanged.
    QCOMPARE(BackgroundValueRule::tempCurveConstant(2.0), 2.0);
}

void TestBackgroundRules::tempCurve()
{
    // The name is cut at its first hyphen and gets -TEMP, so Si-12-a becomes Si-TEMP and not
    // Si-12-TEMP. A name without a hyphen is kept whole.
    QCOMPARE(BackgroundValueRule::tempCurveName(QStringLiteral("C-TEST")),
             QStringLiteral("C-TEMP"));
    QCOMPARE(BackgroundValueRule::tempCurveName(QStringLiteral("Si-12-a")),
             QStringLiteral("Si-TEMP"));
    QCOMPARE(BackgroundValueRule::tempCurveName(QStringLiteral("In")), QStringLiteral("In-TEMP"));
}

void TestBackgroundRules::thresholdWarning()
{
    // The warning repeats the threshold as it was typed, 2e16, and not a reformatted number. The
    // comparison is strict: a lowest value equal to the threshold passes.
    QCOMPARE(
        BackgroundValueRule::thresholdWarning(QStringLiteral("2e16"), 1.5e16).value_or(QString()),
        QStringLiteral("lowest value below 2e16"));
    QVERIFY(!BackgroundValueRule::thresholdWarning(QStringLiteral("2e16"), 2e16));
    QVERIFY(!BackgroundValueRule::thresholdWarning(QStringLiteral("2e16"), 3e16));
    // No point between tL and tR: no lowest value, no warning.
    QVERIFY(!BackgroundValueRule::thresholdWarning(QStringLiteral("2e16"), std::nan("")));
}

void TestBackgroundRules::inputTexts()
{
    // The three texts differ in precision: the factor is rounded to 1.235, while the longer
    // constant text keeps six significant digits, 1.23457e+16.
    QCOMPARE(BackgroundValueRule::factorText(1.234567), QStringLiteral("1.235"));
    QCOMPARE(BackgroundValueRule::shortConstantText(5e16), QStringLiteral("5e+16"));
    QCOMPARE(BackgroundValueRule::constantText(1.234567e16), QStringLiteral("1.23457e+16"));
}

void TestBackgroundRules::boundaryPairsStartPositions()
{
    BoundaryPairs pairs;
    QVERIFY(!pairs.isShown(BoundaryPairs::mainPair));
    // setChecked() returns the list of pairs whose visibility changed, with their positions, so
    // the caller can update just those lines.
    const QVector<BoundaryPairs::Change> main = pairs.setChecked(BoundaryPairs::mainPair, true);
    QCOMPARE(main.size(), 1);
    QCOMPARE(main.at(0).left, 50.0);
    QCOMPARE(main.at(0).right, 100.0);
    const int first = pairs.add();
    const int second = pairs.add();
    // However many pairs are hidden, each starts at its own place.
    const QVector<BoundaryPairs::Change> b = pairs.setChecked(second, true);
    QCOMPARE(b.size(), 1);
    QCOMPARE(b.at(0).index, second);
    QCOMPARE(b.at(0).left, 250.0);
    QCOMPARE(b.at(0).right, 300.0);
    const QVector<BoundaryPairs::Change> a = pairs.setChecked(first, true);
    QCOMPARE(a.at(0).left, 150.0);
    QCOMPARE(a.at(0).right, 200.0);
    // The lists follow the order of the pairs, not the order in which they were checked, and lefts
    // and rights stay matched by position.
    QCOMPARE(pairs.allLefts(), (QList<double>{50, 150, 250}));
    QCOMPARE(pairs.allRights(), (QList<double>{100, 200, 300}));
    // The same state again changes nothing.
    QVERIFY(pairs.setChecked(first, true).isEmpty());
}

void TestBackgroundRules::hiddenPairComesBackWhereItWasLeft()
{
    BoundaryPairs pairs;
    pairs.setChecked(BoundaryPairs::mainPair, true);
    const int i = pairs.add();
    pairs.setChecked(i, true);
    // moved() stores the dragged position in the pair itself, which is why hiding and showing it
    // again brings back 170 and 230 instead of the start at 150 and 200.
    pairs.moved(i, 170, 230);
    pairs.moved(BoundaryPairs::mainPair, 40, 90);
    const QVector<BoundaryPairs::Change> hidden = pairs.setChecked(i, false);
    QCOMPARE(hidden.size(), 1);
    QVERIFY(!hidden.at(0).shown);
    // The added list is empty here although the main pair is still shown: addedLefts() leaves the
    // main pair out, and hidden pairs too.
    QCOMPARE(pairs.addedLefts(), QList<double>());
    const QVector<BoundaryPairs::Change> again = pairs.setChecked(i, true);
    QCOMPARE(again.at(0).left, 170.0);
    QCOMPARE(again.at(0).right, 230.0);
    QCOMPARE(pairs.allLefts(), (QList<double>{40, 170}));
    // A hidden pair's lines cannot be dragged.
    pairs.setChecked(i, false);
    pairs.moved(i, 999, 1000);
    QCOMPARE(pairs.pair(i).left, 170.0);
}

void TestBackgroundRules::appendedPairShowsTheMainPair()
{
    BoundaryPairs pairs;
    const int i = pairs.add();
    // An added pair is not shown without the main pair, so checking it yields two changes. The
    // main pair comes first, and a caller working through the list shows it before the added one.
    const QVector<BoundaryPairs::Change> changes = pairs.setChecked(i, true);
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.at(0).index, int(BoundaryPairs::mainPair));
    QVERIFY(changes.at(0).shown);
    QCOMPARE(changes.at(1).index, i);
    QVERIFY(pairs.isShown(BoundaryPairs::mainPair));
}

void TestBackgroundRules::uncheckingTheMainBoxHidesEveryPair()
{
    BoundaryPairs pairs;
    pairs.setChecked(BoundaryPairs::mainPair, true);
    const int a = pairs.add();
    const int b = pairs.add();
    const int c = pairs.add();
    pairs.setChecked(a, true);
    pairs.setChecked(c, true);
    pairs.moved(c, 360, 380);
    const QVector<BoundaryPairs::Change> changes = pairs.setChecked(BoundaryPairs::mainPair, false);
    // The three changes are the pairs a and c and the main pair. Pair b was never shown, so it is
    // not reported. The main pair comes last, the reverse of the order used for showing.
    QCOMPARE(changes.size(), 3);
    for (const BoundaryPairs::Change& change : changes)
        QVERIFY(!change.shown);
    QCOMPARE(changes.last().index, int(BoundaryPairs::mainPair));
    for (int i : {a, b, c})
        QVERIFY(!pairs.isShown(i));
    // Every position is remembered.
    QCOMPARE(pairs.pair(c).left, 360.0);
    QCOMPARE(pairs.pair(BoundaryPairs::mainPair).right, 100.0);
    // With the main pair hidden the list holds one 0 instead of being empty, so it still describes
    // an interval.
    QCOMPARE(pairs.allLefts(), QList<double>{0.0});
}

// The fallback of 0 to 1e20 is the same interval the value rule tests use for the whole curve.
// Both lists hold one entry, which keeps them the equal length that rule demands.
void TestBackgroundRules::listEndsWhileTheMainPairIsHidden()
{
    BoundaryPairs pairs;
    QCOMPARE(pairs.allLefts(), QList<double>{0.0});
    QCOMPARE(pairs.allRights(), QList<double>{1e20});
}

void TestBackgroundRules::positionsToPointIndices()
{
    const QVector<double> keys{0, 10, 20, 30, 40, 50};
    const QVector<double> values(keys.size(), 1.0);
    const CurveView curve = CurveView::ofVectors(keys, values);
    // [15, 40]: the first point right of 15 and the last point at or left of 40.
    QCOMPARE(BoundaryPairs::leftIndices(curve, {15, 20, -5}), (QList<int>{2, 3, 0}));
    // A right boundary includes a point it stands on, so 40 and 45 both give 4. Left of the first
    // point there is nothing to return and the index is -1, which must not be used to read a
    // point.
    QCOMPARE(BoundaryPairs::rightIndices(curve, {40, 45, -5}), (QList<int>{4, 4, -1}));
}

void TestBackgroundRules::nthPresent()
{
    int a = 1, b = 2;
    const QList<int*> list{nullptr, &a, nullptr, &b};
    // Counting starts at 1 and skips null entries, so the second one present is b at list position
    // 3. Asking for more than there are returns null.
    QCOMPARE(BoundaryPairs::nthPresent(list, 2), &b);
    QCOMPARE(BoundaryPairs::nthPresent(list, 1), &a);
    QCOMPARE(BoundaryPairs::nthPresent(QList<int*>{&a}, 2), static_cast<int*>(nullptr));
}

void TestBackgroundRules::overlapTest_data()
{
    QTest::addColumn<double>("u");
    QTest::addColumn<double>("v");
    QTest::addColumn<double>("e");
    QTest::addColumn<double>("f");
    QTest::addColumn<bool>("overlapping");
    QTest::newRow("sharing depths") << 10.0 << 25.0 << 20.0 << 30.0 << true;
    // Intervals sharing only an end do not overlap, whichever of the two comes first. Neighbouring
    // intervals may therefore meet at one depth.
    QTest::newRow("touching") << 10.0 << 20.0 << 20.0 << 30.0 << false;
    QTest::newRow("touching from the right") << 20.0 << 30.0 << 10.0 << 20.0 << false;
    QTest::newRow("apart") << 10.0 << 20.0 << 60.0 << 80.0 << false;
    // The ends are taken in the order entered: 80 to 60 counts as overlapping 10 to 20, while 60
    // to 80 in the row above does not. Sorting the ends beforehand would change this result.
    QTest::newRow("second entered backwards") << 10.0 << 20.0 << 80.0 << 60.0 << true;
    QTest::newRow("inside") << 10.0 << 50.0 << 20.0 << 30.0 << true;
}

void TestBackgroundRules::overlapTest()
{
    QFETCH(double, u);
    QFETCH(double, v);
    QFETCH(double, e);
    QFETCH(double, f);
    QFETCH(bool, overlapping);
    QCOMPARE(BoundaryOverlap::overlaps({u, v}, {e, f}), overlapping);
}

void TestBackgroundRules::overlapsAcrossAllTabs()
{
    using Tab = QVector<std::optional<Interval>>;
    // The first tab has an interval that is not set, which takes part in no comparison. The rest
    // give two hits: 15 to 18 lies within 10 to 20, and 35 to 50 shares 35 to 40 with 30 to 40.
    const QVector<Tab> tabs{Tab{Interval{10, 20}, std::nullopt}, Tab{Interval{30, 40}},
                            Tab{Interval{15, 18}, Interval{35, 50}}};
    const QVector<BoundaryOverlap::Overlap> found = BoundaryOverlap::find(tabs);
    QCOMPARE(found.size(), 2);
    // The first and the third tab, then the second and the third.
    QCOMPARE(found.at(0).tabA, 0);
    QCOMPARE(found.at(0).intervalA, 0);
    QCOMPARE(found.at(0).tabB, 2);
    QCOMPARE(found.at(0).intervalB, 0);
    QCOMPARE(found.at(1).tabA, 1);
    QCOMPARE(found.at(1).tabB, 2);
    QCOMPARE(found.at(1).intervalB, 1);
}

void TestBackgroundRules::tabLabelsAreNotReused()
{
    BackgroundTabs tabs;
    // Each take() moves the count on by one. The label counts from 1 and the index from 0, so the
    // third tab is Tab 3 with index 2.
    QCOMPARE(tabs.take().label, QStringLiteral("Tab 1"));
    QCOMPARE(tabs.take().label, QStringLiteral("Tab 2"));
    const BackgroundTabs::NewTab third = tabs.take();
    QCOMPARE(third.label, QStringLiteral("Tab 3"));
    QCOMPARE(third.index, 2);
    // Tab 3 is closed; the next new tab is still the fourth made.
    QCOMPARE(tabs.take().label, QStringLiteral("Tab 4"));
}

void TestBackgroundRules::leavingTheFirstTabCarriesItsChange()
{
    QVector<double> factors{1.5, 2.0, 0.5};
    QVector<double> constants{1e16, 3.0, -2.0};
    // The last two arguments are the ratio and the difference by which the first tab changed. The
    // other tabs follow: 2 * 1.5 = 3 and 0.5 * 1.5 = 0.75 for the factors, 3 + 1 = 4 and -2 + 1 =
    // -1 for the constants. Entry 0 is the first tab itself and is left as it is.
    BackgroundTabs::carryFirstTabChange(factors, constants, 1.5, 1.0);
    QCOMPARE(factors, (QVector<double>{1.5, 3.0, 0.75}));
    QCOMPARE(constants, (QVector<double>{1e16, 4.0, -1.0}));
    // Only the first tab: nothing to carry.
    QVector<double> one{2.0}, oneConstant{5.0};
    BackgroundTabs::carryFirstTabChange(one, oneConstant, 1.5, 1.0);
    QCOMPARE(one, QVector<double>{2.0});
    // A ratio from a factor of 0 carries no factor; the constant still goes.
    BackgroundTabs::carryFirstTabChange(factors, constants, std::numeric_limits<double>::infinity(),
                                        2.0);
    QCOMPARE(factors, (QVector<double>{1.5, 3.0, 0.75}));
    QCOMPARE(constants, (QVector<double>{1e16, 6.0, 1.0}));
}

// This main creates no application object, which is enough as long as the tests make no widgets.
// The moc file has to be included because the Q_OBJECT class is defined in a source file.
QTEST_APPLESS_MAIN(TestBackgroundRules)
#include "tst_backgroundrules.moc"

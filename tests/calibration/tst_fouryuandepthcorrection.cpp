// The four-element depth correction on plain vectors: the inverse ranges read
// from the settings, the factors and their refusals, the rebuilt depths, and
// the sputter rate solved from a known depth.
#include <QTest>

#include <QJsonArray>
#include <algorithm>
#include <cmath>

#include "calibration/fouryuandepthcorrection.h"
#include "numerics/curvesampling.h"
#include "numerics/numericpoint.h"
#include "support/closevalues.h"
#include "support/samebits.h"

using FY = FourYuanDepthCorrection;

namespace {
// Builds the settings the way a list widget stores them: bounds as text under LB and RB, plus a
// Tag that the reader has to pass over.
QJsonObject inverseList(const QList<QPair<QString, QString>>& rows)
{
    QJsonArray array;
    for (const auto& row : rows)
        array.append(QJsonObject{{"LB", row.first}, {"RB", row.second}, {"Tag", "ignored"}});
    return QJsonObject{{"type", "SInputListWidget"}, {"inputWidgetList", array}};
}

// Takes the bounds in pairs, so {20, 20, 50, 60} gives two ranges; a last bound without a partner
// is dropped.
QVector<FY::InverseRange> ranges(const QVector<double>& bounds)
{
    QVector<FY::InverseRange> list;
    for (int i = 0; i + 1 < bounds.size(); i += 2)
        list.append({bounds[i], bounds[i + 1]});
    return list;
}

// The curve rebuilt into room for its points.
NumericPoints rebuiltPoints(const CurveView& curve, const QVector<double>& factors)
{
    // rebuild() writes into room supplied by the caller, so the room is sized first, to the
    // shorter of curve and factors.
    NumericPoints room(std::min(curve.count(), factors.size()));
    FY::rebuild(curve, factors, PointSpan::ofPoints(room.data(), room.size()));
    return room;
}

// Undoes ranges(), so that the comparison works on plain numbers.
QVector<double> flat(const QVector<FY::InverseRange>& list)
{
    QVector<double> bounds;
    for (const FY::InverseRange& range : list)
        bounds << range.left << range.right;
    return bounds;
}
} // namespace

class TestFourYuanDepthCorrection : public QObject
{
    Q_OBJECT

private slots:
    void inverseRanges_data();
    void inverseRanges();
    void factors_data();
    void factors();
    void factorRefusals_data();
    void factorRefusals();
    void rebuiltDepths_data();
    void rebuiltDepths();
    void sameBitsAsPointByPoint();
    void depthAtUnitRate_data();
    void depthAtUnitRate();
    void solvedRate_data();
    void solvedRate();
};

void TestFourYuanDepthCorrection::inverseRanges_data()
{
    QTest::addColumn<QJsonObject>("settings");
    QTest::addColumn<QVector<double>>("bounds");
    // An empty right bound and a right bound of 0 both become 1e20, and a left bound that is no
    // number becomes 0. The rows are neither sorted nor merged.
    const QJsonObject rows = inverseList({{"100", ""}, {"5", "0"}, {"x", "7.5"}, {"2", "3"}});
    QTest::newRow("rows in order, open right ends")
        << QJsonObject{{"inverseChecked", true}, {"inverseInputList", rows}}
        << QVector<double>{100, 1e20, 5, 1e20, 0, 7.5, 2, 3};
    // The flag decides: without it the rows are ignored, and a missing flag counts as unchecked.
    QTest::newRow("unchecked") << QJsonObject{{"inverseChecked", false}, {"inverseInputList", rows}}
                               << QVector<double>{};
    QTest::newRow("flag missing") << QJsonObject{{"inverseInputList", rows}} << QVector<double>{};
    QTest::newRow("no list") << QJsonObject{{"inverseChecked", true}} << QVector<double>{};
}

void TestFourYuanDepthCorrection::inverseRanges()
{
    QFETCH(QJsonObject, settings);
    QFETCH(QVector<double>, bounds);
    QCOMPARE(flat(FY::inverseRangesInForce(settings)), bounds);
}

void TestFourYuanDepthCorrection::factors_data()
{
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QVector<double>>("inverse");
    QTest::addColumn<QVector<double>>("factors");
    // Keys 10, 20, 30, 40, 50.
    const QVector<double> values{1, 2, 4, 2, 1};
    // The mean of 1, 2, 4, 2, 1 is 2, and each factor is the value over the mean: 4 / 2 = 2 at key
    // 30.
    QTest::newRow("mean of all, rate 1") << values << 0.0 << 100.0 << 1.0 << QVector<double>{}
                                         << QVector<double>{0.5, 1, 2, 1, 0.5};
    // Both ends of the averaging range count: the mean of 2, 4, 2 is 8/3.
    QTest::newRow("range ends included, rate after the ratio")
        << values << 20.0 << 40.0 << 3.0 << QVector<double>{}
        << QVector<double>{1.125, 2.25, 4.5, 2.25, 1.125};
    // Inside an inverse range the ratio is turned over: at 30 it is 2 / 4 = 0.5 and at 50 it is 2
    // / 1 = 2, while 10 and 20 keep value over mean.
    QTest::newRow("inverse from 30 on") << values << 0.0 << 100.0 << 1.0
                                        << QVector<double>{30, 1e20}
                                        << QVector<double>{0.5, 1, 0.5, 1, 2};
    // Key 50 is the left end of the second range: 2 / 1 times the rate 2 gives 4, where the plain
    // ratio would give 1.
    QTest::newRow("inverse range ends included")
        << values << 0.0 << 100.0 << 2.0 << QVector<double>{20, 20, 50, 60}
        << QVector<double>{1, 2, 4, 2, 4};
    // Averaging over the single key 30 gives a mean of 4, so key 10 gets 1 / 4 = 0.25 although it
    // lies outside the range.
    QTest::newRow("points outside every range are corrected too")
        << values << 30.0 << 30.0 << 1.0 << QVector<double>{}
        << QVector<double>{0.25, 0.5, 1, 0.5, 0.25};
}

void TestFourYuanDepthCorrection::factors()
{
    QFETCH(QVector<double>, values);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, rate);
    QFETCH(QVector<double>, inverse);
    QFETCH(QVector<double>, factors);
    const QVector<double> keys{10, 20, 30, 40, 50};
    const FY::Factors result = FY::correctionFactors(
        "Ga-1", CurveView::ofVectors(keys, values), left, right, rate, ranges(inverse));
    // An empty problem means success. It is compared first, so that an unexpected refusal shows
    // its text rather than a mismatch of values.
    QCOMPARE(result.problem, QString());
    compareClose(result.values, factors);
}

void TestFourYuanDepthCorrection::factorRefusals_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<QVector<double>>("inverse");
    QTest::addColumn<QString>("problem");
    const QVector<double> keys{10, 20, 30};
    // No key lies between 0 and 0, so there is nothing to average. An empty curve is refused with
    // the same wording.
    QTest::newRow("no point in the averaging range")
        << keys << QVector<double>{1, 2, 3} << 0.0 << 0.0 << QVector<double>{}
        << "Cannot calculate: no point of Ga-1 lies between 0 and 0 to average over";
    QTest::newRow("empty Base") << QVector<double>{} << QVector<double>{} << 0.0 << 100.0
                                << QVector<double>{}
                                << "Cannot calculate: no point of Ga-1 lies between 0 and 100 "
                                   "to average over";
    // Only the points at 10 and 20 are averaged; the 5 at key 30 does not help, and dividing by a
    // mean of 0 is refused.
    QTest::newRow("mean 0") << keys << QVector<double>{0, 0, 5} << 10.0 << 20.0
                            << QVector<double>{}
                            << "Cannot calculate: the mean of Ga-1 between 10 and 20 is 0";
    // The mean is 4/3, but at key 20 the inverse ratio divides it by 0. The message names the key
    // where the factor stops being finite.
    QTest::newRow("a value of 0 in an inverse range")
        << keys << QVector<double>{1, 0, 3} << 0.0 << 100.0 << QVector<double>{15, 25}
        << "Cannot calculate: the correction factor of Ga-1 at 20 is inf";
}

void TestFourYuanDepthCorrection::factorRefusals()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(QVector<double>, inverse);
    QFETCH(QString, problem);
    const FY::Factors result = FY::correctionFactors(
        "Ga-1", CurveView::ofVectors(keys, values), left, right, 1.0, ranges(inverse));
    QCOMPARE(result.problem, problem);
    // A refusal hands back no factors at all, not those worked out before the failing point.
    QVERIFY(result.values.isEmpty());
}

// A depth is the running sum of key steps times factors. Keys 5, 10, 20, 22.5 make steps of 5, 5,
// 10, 2.5; with factors 2, 0.5, 3, 4 these become 10, 2.5, 30, 10 and add up to 10, 12.5, 42.5,
// 52.5.
void TestFourYuanDepthCorrection::rebuiltDepths_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("factors");
    QTest::addColumn<QVector<double>>("depths");
    QTest::newRow("unit factors keep the depths")
        << QVector<double>{5, 10, 20, 22.5} << QVector<double>{1, 1, 1, 1}
        << QVector<double>{5, 10, 20, 22.5};
    // The first step is the first point's own depth.
    QTest::newRow("each step scaled by its own factor")
        << QVector<double>{5, 10, 20, 22.5} << QVector<double>{2, 0.5, 3, 4}
        << QVector<double>{10, 12.5, 42.5, 52.5};
    // Two points use the factors 3 and 2: 1 * 3 = 3, then 3 + 1 * 2 = 5. The third factor is never
    // reached.
    QTest::newRow("fewer points use the first factors")
        << QVector<double>{1, 2} << QVector<double>{3, 2, 100} << QVector<double>{3, 5};
}

void TestFourYuanDepthCorrection::rebuiltDepths()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, factors);
    QFETCH(QVector<double>, depths);
    QVector<double> values;
    // Every key gets a different value, so a value attached to the wrong point would be noticed.
    for (double key : keys)
        values << key * 3 + 1;
    const NumericPoints rebuilt = rebuiltPoints(CurveView::ofVectors(keys, values), factors);
    compareClose(keysOf(rebuilt), depths);
    // The values stay, point by point.
    QCOMPARE(valuesOf(rebuilt), values.mid(0, depths.size()));
}

// One pass into the result's room gives the factors and depths of the
// appending walks, bit for bit, on a Base of many shapes of number with
// inverse ranges.
void TestFourYuanDepthCorrection::sameBitsAsPointByPoint()
{
    const int n = 4000;
    QVector<double> keys(n), base(n), other(n);
    for (int i = 0; i < n; ++i) {
        // The wobble of at most 1e-4 is far smaller than the step of 0.05, so the keys still rise.
        // They end near 200 and so pass through both inverse ranges.
        keys[i] = 0.05 * i + 1e-4 * std::sin(i * 0.7);
        // Every thirteenth value is a thousand times smaller, but none is 0, so the inverse ratio
        // stays finite.
        base[i] = 1e5 * (2.0 + std::sin(i * 1e-2)) * (i % 13 == 0 ? 1e-3 : 1.0);
        other[i] = 7e3 * (1.5 + std::cos(i * 3e-3));
    }
    const QVector<FY::InverseRange> inverse{{40, 80}, {150, 1e20}};
    const CurveView baseView = CurveView::ofVectors(keys, base);
    // Run once without inverse ranges and once with them, so both branches of the ratio are
    // covered.
    for (const QVector<FY::InverseRange>& ranges : {QVector<FY::InverseRange>{}, inverse}) {
        const FY::Factors factors = FY::correctionFactors("Ga-1", baseView, 10, 120, 0.37, ranges);
        QCOMPARE(factors.problem, QString());
        // The factors as they were appended one by one.
        const double mean = CurveSampling::averageBetween(baseView, 10, 120);
        QVector<double> walkedFactors;
        for (int i = 0; i < n; ++i) {
            // The division comes first and the rate is multiplied in afterwards. Another order
            // could round differently and change the last bits.
            const double ratio =
                FY::inInverseRange(keys[i], ranges) ? mean / base[i] : base[i] / mean;
            walkedFactors.append(ratio * 0.37);
        }
        // Bits are compared because QCOMPARE on doubles allows a small tolerance, which would hide
        // a change in rounding.
        QCOMPARE(bitsOf(factors.values), bitsOf(walkedFactors));
        // The depths as they were appended one by one.
        QVector<double> walkedDepths;
        double depth = 0;
        for (int i = 0; i < n; ++i) {
            // The first step is the first key itself, as if the profile began at depth 0.
            const double step = i == 0 ? keys[0] : keys[i] - keys[i - 1];
            depth += factors.values[i] * step;
            walkedDepths.append(depth);
        }
        // The factors come from the Base but are applied to another curve with the same keys,
        // whose values must pass through unchanged.
        const NumericPoints rebuilt =
            rebuiltPoints(CurveView::ofVectors(keys, other), factors.values);
        QCOMPARE(bitsOf(keysOf(rebuilt)), bitsOf(walkedDepths));
        QCOMPARE(bitsOf(valuesOf(rebuilt)), bitsOf(other));
    }
}

// Sums factor times step over the points whose key lies in the range. From 8 to 20 these are 10
// and 20: 0.5 * 10 + 3 * 10 = 35.
void TestFourYuanDepthCorrection::depthAtUnitRate_data()
{
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("right");
    QTest::addColumn<double>("depth");
    // Keys 5, 10, 20, 22.5 with factors 2, 0.5, 3, 4.
    QTest::newRow("whole profile: the rebuilt last depth") << 0.0 << 100.0 << 52.5;
    // The first point inside adds its whole depth, not its distance from
    // the left end.
    QTest::newRow("first point inside adds its whole depth") << 8.0 << 20.0 << 35.0;
    // Points 10, 20 and 22.5 count: 5 + 30 + 4 * 2.5 = 45.
    QTest::newRow("ends included") << 10.0 << 22.5 << 45.0;
    // A range without points gives 0 and no error; solvedRateText() is where such a depth is
    // refused.
    QTest::newRow("no point inside") << 11.0 << 19.0 << 0.0;
}

void TestFourYuanDepthCorrection::depthAtUnitRate()
{
    QFETCH(double, left);
    QFETCH(double, right);
    QFETCH(double, depth);
    const QVector<double> keys{5, 10, 20, 22.5};
    // Constant values will do, as the expected depths follow from the keys and factors.
    const QVector<double> values(keys.size(), 1.0);
    QCOMPARE(FY::depthAtUnitRate(CurveView::ofVectors(keys, values), {2, 0.5, 3, 4}, left, right),
             depth);
}

// Depth grows in proportion to the rate, so the rate is the known depth divided by the depth at
// rate 1.
void TestFourYuanDepthCorrection::solvedRate_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<double>("unitRateDepth");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    // 1 / 81 is 0.012345679..., which six significant digits round to 0.0123457.
    QTest::newRow("six significant digits") << 1.0 << 81.0 << "0.0123457" << QString();
    // A known depth of 0 is a valid input with rate 0; it is the depth at unit rate that must not
    // be 0.
    QTest::newRow("depth 0 gives rate 0") << 0.0 << 81.0 << "0" << QString();
    const QString noRate =
        "Cannot calculate: the depth range of Ga-1 between 11 and 19 gives no sputter rate";
    // 500 / 0 is infinite and 0 / 0 is not a number; both end in the same message and an empty
    // text.
    QTest::newRow("no depth in the range") << 500.0 << 0.0 << QString() << noRate;
    QTest::newRow("nothing over nothing") << 0.0 << 0.0 << QString() << noRate;
}

void TestFourYuanDepthCorrection::solvedRate()
{
    QFETCH(double, depth);
    QFETCH(double, unitRateDepth);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    QString found;
    // The result is the text for the rate, and the reason for a refusal comes back through the
    // last argument, which stays empty on success.
    QCOMPARE(FY::solvedRateText("Ga-1", depth, unitRateDepth, 11, 19, &found), text);
    QCOMPARE(found, problem);
}

QTEST_APPLESS_MAIN(TestFourYuanDepthCorrection)
#include "tst_fouryuandepthcorrection.moc"

// The arithmetic of the VCSEL Al calibration rows on plain vectors: the
// concentration with its REF1 range and its refusals, the depth scale with
// its reference layer, the group's curves and its refusals, and the
// missing-curve warning both windows give.
#include <QtTest>

#include <cmath>
#include <limits>

#include "calibration/missingcurvesmessage.h"
#include "calibration/vcselalconcentrationcalculation.h"
#include "calibration/vcselaldepthcalculation.h"
#include "numerics/numericpoint.h"
#include "support/samebits.h"

using Conc = VcselAlConcentrationCalculation;
using Depth = VcselAlDepthCalculation;

namespace {
struct Curve
{
    QVector<double> keys;
    QVector<double> values;
    CurveView view() const { return CurveView::ofVectors(keys, values); }
};

// E: keys 10 ... 40, values 100 ... 400; REF1 2, 4, 6, 8; REF2 10 each.
const Curve element{{10, 20, 30, 40}, {100, 200, 300, 400}};
const Curve ref1{{10, 20, 30, 40}, {2, 4, 6, 8}};
const Curve ref2{{10, 20, 30, 40}, {10, 10, 10, 10}};

Conc::Inputs concentrationInputs(const Curve& e, const Curve& r1, const Curve& r2, double lb,
                                 double rb, double rsf1, double rsf2)
{
    Conc::Inputs in;
    in.elementName = QStringLiteral("Al-1");
    in.ref1Name = QStringLiteral("Ga-1");
    in.ref2Name = QStringLiteral("As-1");
    in.element = e.view();
    in.ref1 = r1.view();
    in.ref2 = r2.view();
    in.lb = lb;
    in.rb = rb;
    in.rsf1 = rsf1;
    in.rsf2 = rsf2;
    return in;
}

// A row's refusal, or the result with the points it wrote into room for the
// element's points.
struct Calculated : Conc::Result
{
    QString refusal;
    NumericPoints points;
};

// Its room starts `offset` points into its array.
Calculated calculated(const Conc::Inputs& in, int offset = 0)
{
    Calculated result;
    const Conc::Check check = Conc::check(in);
    result.refusal = check.refusal;
    if (!result.refusal.isEmpty())
        return result;
    const int n = in.element.count();
    result.points.resize(n + offset);
    static_cast<Conc::Result&>(result) =
        Conc::calculate(in, check.spread, PointSpan::ofPoints(result.points.data() + offset, n));
    result.points.remove(0, offset);
    result.points.resize(result.count);
    return result;
}

// The row's values as they were appended one by one, for the same inputs.
NumericPoints appendedPointByPoint(const Conc::Inputs& in)
{
    const Conc::Ref1Range range = Conc::ref1Range(in.ref1, in.lb, in.rb);
    const double spread = range.maximum - range.minimum;
    NumericPoints points;
    for (int i = 0; i < in.element.count(); ++i) {
        const double r = in.ref1.value(i) / spread;
        const double y =
            in.element.value(i) / in.ref2.value(i) * (r * in.rsf1 + (1.0 - r) * in.rsf2);
        if (std::isfinite(y))
            points.append({in.element.key(i), y});
    }
    return points;
}

NumericPoints pointsOf(const QVector<double>& keys, const QVector<double>& values)
{
    NumericPoints points(keys.size());
    for (int i = 0; i < keys.size(); ++i)
        points[i] = {keys[i], values[i]};
    return points;
}

// Keys 5, 10, ..., 25.
const Curve depthElement{{5, 10, 15, 20, 25}, {1, 2, 3, 4, 5}};

Depth::Inputs depthInputs(const Curve& e, const Curve& p, double a, double b, double d, double lb,
                          double rb)
{
    Depth::Inputs in;
    in.elementName = QStringLiteral("Al-1");
    in.percentName = QStringLiteral("Al%-1");
    in.element = e.view();
    in.percent = p.view();
    in.a = a;
    in.b = b;
    in.depth = d;
    in.lb = lb;
    in.rb = rb;
    return in;
}
} // namespace

Q_DECLARE_METATYPE(Curve)

class TestVcselAlCalculations : public QObject
{
    Q_OBJECT
private slots:
    void missingCurves_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("message");
        QTest::newRow("element and REF2")
            << QStringList{"Al-1", "As-1"} << QStringLiteral("Al-1, As-1,  doesn't exist");
        QTest::newRow("one") << QStringList{"Al-1"} << QStringLiteral("Al-1,  doesn't exist");
        QTest::newRow("an empty choice")
            << QStringList{QString()} << QStringLiteral(",  doesn't exist");
        QTest::newRow("none") << QStringList{} << QString();
    }
    void missingCurves()
    {
        QFETCH(QStringList, names);
        QFETCH(QString, message);
        QCOMPARE(missingCurvesMessage(names), message);
    }

    void ref1Range_data()
    {
        QTest::addColumn<double>("lb");
        QTest::addColumn<double>("rb");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("average");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<double>("minimum");
        QTest::newRow("both ends included") << 20.0 << 40.0 << true << 6.0 << 8.0 << 4.0;
        QTest::newRow("one point") << 25.0 << 30.0 << true << 6.0 << 6.0 << 6.0;
        QTest::newRow("no point") << 21.0 << 29.0 << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("bounds not reordered") << 40.0 << 20.0 << false << 0.0 << 0.0 << 0.0;
    }
    void ref1Range()
    {
        QFETCH(double, lb);
        QFETCH(double, rb);
        QFETCH(bool, found);
        const Conc::Ref1Range range = Conc::ref1Range(ref1.view(), lb, rb);
        QCOMPARE(range.found, found);
        if (!found)
            return;
        QTEST(range.average, "average");
        QTEST(range.maximum, "maximum");
        QTEST(range.minimum, "minimum");
    }

    void concentration_data()
    {
        QTest::addColumn<Curve>("ref1Curve");
        QTest::addColumn<Curve>("ref2Curve");
        QTest::addColumn<double>("lb");
        QTest::addColumn<double>("rb");
        QTest::addColumn<double>("rsf1");
        QTest::addColumn<double>("rsf2");
        QTest::addColumn<QVector<double>>("values");
        // Max 8, Min 2: R = REF1 / 6 (not REF1 minus the minimum), and
        // y = E / 10 x (3 R + 6 (1 - R)).
        QTest::newRow("whole range")
            << ref1 << ref2 << 10.0 << 40.0 << 3.0 << 6.0 << QVector<double>{50, 80, 90, 80};
        // Max 6, Min 4: R = REF1 / 2.
        QTest::newRow("inner range")
            << ref1 << ref2 << 15.0 << 35.0 << 3.0 << 6.0 << QVector<double>{30, 0, -90, -240};
        // Paired by index: REF1's own keys only decide its range.
        QTest::newRow("REF1 on other keys")
            << Curve{{0, 1, 2, 3, 4}, {2, 4, 6, 8, 1000}} << ref2 << 0.0 << 3.0 << 3.0 << 6.0
            << QVector<double>{50, 80, 90, 80};
        // Element and REF2 the same curve, RSF1 = RSF2 = s: s everywhere.
        QTest::newRow("normalised by itself")
            << Curve{{10, 20, 30, 40}, {5, 1, 9, 3}} << element << 10.0 << 40.0 << 2.5 << 2.5
            << QVector<double>{2.5, 2.5, 2.5, 2.5};
    }
    void concentration()
    {
        QFETCH(Curve, ref1Curve);
        QFETCH(Curve, ref2Curve);
        QFETCH(double, lb);
        QFETCH(double, rb);
        QFETCH(double, rsf1);
        QFETCH(double, rsf2);
        QFETCH(QVector<double>, values);
        const Calculated result =
            calculated(concentrationInputs(element, ref1Curve, ref2Curve, lb, rb, rsf1, rsf2));
        QCOMPARE(result.refusal, QString());
        QCOMPARE(result.leftOut, 0);
        QCOMPARE(keysOf(result.points), element.keys);
        QVector<double> got = valuesOf(result.points);
        QCOMPARE(got.size(), values.size());
        for (int i = 0; i < values.size(); ++i)
            QVERIFY2(std::abs(got[i] - values[i]) < 1e-9,
                     qPrintable(QString::number(i) + ": " + QString::number(got[i])));
    }

    void concentrationRefusals_data()
    {
        QTest::addColumn<Curve>("ref1Curve");
        QTest::addColumn<Curve>("ref2Curve");
        QTest::addColumn<double>("lb");
        QTest::addColumn<double>("rb");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("REF1 shorter")
            << Curve{{10, 20, 30}, {2, 4, 6}} << ref2 << 10.0 << 40.0
            << "REF1 Ga-1 has fewer points than Al-1 (3 < 4): the points are paired one by one";
        QTest::newRow("REF2 shorter")
            << ref1 << Curve{{10}, {10}} << 10.0 << 40.0
            << "REF2 As-1 has fewer points than Al-1 (1 < 4): the points are paired one by one";
        QTest::newRow("no REF1 point in range")
            << ref1 << ref2 << 41.0 << 50.0 << "REF1 Ga-1 has no point between LB and RB";
        QTest::newRow("empty bounds read as 0")
            << ref1 << ref2 << 0.0 << 0.0 << "REF1 Ga-1 has no point between LB and RB";
        // The same value inside and outside the range: Max = Min.
        QTest::newRow("flat REF1")
            << Curve{{10, 20, 30, 40}, {7, 7, 7, 7}} << ref2 << 10.0 << 40.0
            << "REF1 Ga-1 does not change between LB and RB: its highest and lowest values "
               "there are equal";
    }
    void concentrationRefusals()
    {
        QFETCH(Curve, ref1Curve);
        QFETCH(Curve, ref2Curve);
        QFETCH(double, lb);
        QFETCH(double, rb);
        QFETCH(QString, refusal);
        const Calculated result =
            calculated(concentrationInputs(element, ref1Curve, ref2Curve, lb, rb, 3, 6));
        QCOMPARE(result.refusal, refusal);
        QVERIFY(result.points.isEmpty());
    }

    // A REF2 of 0 gives no number at that point: the point is left out and said.
    void zeroRef2LeavesThePointOut()
    {
        const Curve zeroAt20{{10, 20, 30, 40}, {10, 0, 10, 10}};
        const Conc::Inputs in = concentrationInputs(element, ref1, zeroAt20, 10, 40, 3, 6);
        const Calculated result = calculated(in);
        QCOMPARE(result.refusal, QString());
        QCOMPARE(result.leftOut, 1);
        QCOMPARE(keysOf(result.points), (QVector<double>{10, 30, 40}));
        const QVector<double> expected{50, 90, 80};
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(result.points[i].value, expected[i]);
        QCOMPARE(Conc::leftOutMessage(in, result),
                 QStringLiteral("1 points of VcselAl%_Al-1 have no finite value and are left out "
                                "(REF2 As-1 is 0 there, or a value is no number)"));
        QCOMPARE(Conc::leftOutMessage(
                     in, calculated(concentrationInputs(element, ref1, ref2, 10, 40, 3, 6))),
                 QString());
    }

    void concentrationSameBitsAsPointByPoint_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("zeroRef2Every");
        QTest::addColumn<int>("zeroRef2At");
        QTest::addColumn<bool>("asChartPoints");
        QTest::addColumn<int>("roomOffset");
        // Plain vectors are walked one point at a time; points held as the
        // chart holds them four at a time, with a rest of 0 to 3, and one
        // at a time again from the first point left out.
        for (const bool points : {false, true}) {
            const char* layout = points ? "chart points" : "plain vectors";
            QTest::addRow("points left out, %s", layout) << 5000 << 97 << -1 << points << 0;
            QTest::addRow("none left out, %s", layout) << 5000 << 0 << -1 << points << 0;
            QTest::addRow("none left out, a rest of 3, %s", layout)
                << 5003 << 0 << -1 << points << 0;
            QTest::addRow("the last point left out, %s", layout)
                << 5003 << 0 << 5002 << points << 0;
            QTest::addRow("one in the middle left out, %s", layout)
                << 5003 << 0 << 2501 << points << 0;
        }
        // A result larger than the caches is streamed two points a step
        // from the first or the second point (as its room lies), with a rest
        // of 0 or 1, and written again from the start when a point is left
        // out.
        for (const int offset : {0, 1}) {
            QTest::addRow("streamed, room %d points on", offset)
                << 70001 << 0 << -1 << true << offset;
            QTest::addRow("streamed, a rest of 1, room %d points on", offset)
                << 70002 << 0 << -1 << true << offset;
            QTest::addRow("streamed, the first point left out, room %d points on", offset)
                << 70002 << 0 << 0 << true << offset;
            QTest::addRow("streamed, one in the middle left out, room %d points on", offset)
                << 70002 << 0 << 35001 << true << offset;
            QTest::addRow("streamed, the last point left out, room %d points on", offset)
                << 70002 << 0 << 70001 << true << offset;
        }
    }
    // One pass into the result's room gives the points of the appending
    // walk, bit for bit, with points left out among them.
    void concentrationSameBitsAsPointByPoint()
    {
        QFETCH(int, count);
        QFETCH(int, zeroRef2Every);
        QFETCH(int, zeroRef2At);
        QFETCH(bool, asChartPoints);
        QFETCH(int, roomOffset);
        const int n = count;
        Curve e, r1, r2;
        for (int i = 0; i < n; ++i) {
            const double key = 0.21 * i + 3;
            e.keys << key;
            r1.keys << key;
            r2.keys << key;
            e.values << 4e4 * (1.2 + std::sin(i * 0.011)) * std::pow(10.0, i % 5);
            r1.values << 2e3 * (1.05 + std::cos(i * 0.007));
            const bool zero = (zeroRef2Every > 0 && i % zeroRef2Every == 0) || i == zeroRef2At;
            r2.values << (zero ? 0.0 : 3e2 * (1.3 + std::sin(i * 0.017)));
        }
        Conc::Inputs in = concentrationInputs(e, r1, r2, 100, 700, 0.83, 1.71);
        NumericPoints ePoints, r1Points, r2Points;
        if (asChartPoints) {
            ePoints = pointsOf(e.keys, e.values);
            r1Points = pointsOf(r1.keys, r1.values);
            r2Points = pointsOf(r2.keys, r2.values);
            in.element = CurveView::ofPoints(ePoints.constData(), n);
            in.ref1 = CurveView::ofPoints(r1Points.constData(), n);
            in.ref2 = CurveView::ofPoints(r2Points.constData(), n);
        }
        const int leftOut =
            zeroRef2Every > 0 ? (n + zeroRef2Every - 1) / zeroRef2Every : (zeroRef2At >= 0 ? 1 : 0);
        const Calculated bulk = calculated(in, roomOffset);
        QCOMPARE(bulk.refusal, QString());
        QCOMPARE(bulk.leftOut, leftOut);
        QCOMPARE(bulk.count + bulk.leftOut, n);
        QCOMPARE(bitsOf(bulk.points), bitsOf(appendedPointByPoint(in)));
    }

    void ref1ExtremesAsTheRange_data()
    {
        QTest::addColumn<double>("lb");
        QTest::addColumn<double>("rb");
        QTest::addColumn<bool>("asChartPoints");
        // Ranges that end inside a block of four points and on one, that
        // hold values that are no numbers, and that hold only those.
        for (const bool points : {false, true}) {
            const char* layout = points ? "chart points" : "plain vectors";
            QTest::addRow("most of the curve, %s", layout) << 3.0 << 800.0 << points;
            QTest::addRow("from a point on, %s", layout) << 3.21 << 500.0 << points;
            QTest::addRow("an end inside a block, %s", layout) << 10.0 << 10.5 << points;
            QTest::addRow("only no numbers, %s", layout) << 103.0 << 104.0 << points;
            QTest::addRow("no point, %s", layout) << 2000.0 << 3000.0 << points;
        }
    }
    // REF1's extremes for the ratio are those of its range as the row's
    // hidden labels show them.
    void ref1ExtremesAsTheRange()
    {
        QFETCH(double, lb);
        QFETCH(double, rb);
        QFETCH(bool, asChartPoints);
        Curve r1;
        for (int i = 0; i < 4001; ++i) {
            const double key = 0.2 * i + 3;
            r1.keys << key;
            // Keys 103 to 104 hold no numbers; every 13th point neither.
            const bool none = (key >= 103 && key <= 104) || i % 13 == 5;
            r1.values << (none ? std::nan("") : 2e3 * (1.05 + std::cos(i * 0.007)) - 1e3 * (i % 3));
        }
        const NumericPoints points = pointsOf(r1.keys, r1.values);
        const CurveView view =
            asChartPoints ? CurveView::ofPoints(points.constData(), points.size()) : r1.view();
        // The extremes by a plain look at every point of the range.
        bool expectedFound = false;
        double expectedMaximum = -std::numeric_limits<double>::infinity();
        double expectedMinimum = std::numeric_limits<double>::infinity();
        for (int i = 0; i < r1.keys.size(); ++i) {
            if (r1.keys[i] < lb || r1.keys[i] > rb || std::isnan(r1.values[i]))
                continue;
            expectedFound = true;
            expectedMaximum = std::max(expectedMaximum, r1.values[i]);
            expectedMinimum = std::min(expectedMinimum, r1.values[i]);
        }
        const Conc::Ref1Range range = Conc::ref1Range(view, lb, rb);
        double maximum = 0, minimum = 0;
        QCOMPARE(Conc::ref1Extremes(view, lb, rb, &maximum, &minimum), expectedFound);
        QCOMPARE(range.found, expectedFound);
        if (!expectedFound)
            return;
        QCOMPARE(maximum, expectedMaximum);
        QCOMPARE(minimum, expectedMinimum);
        QCOMPARE(range.maximum, expectedMaximum);
        QCOMPARE(range.minimum, expectedMinimum);
    }

    void depth_data()
    {
        QTest::addColumn<Curve>("percent");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("lb");
        QTest::addColumn<double>("rb");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QVector<double>>("keys");
        const Curve zeros{{5, 10, 15, 20, 25}, {0, 0, 0, 0, 0}};
        // Rate 1: the layer 10 ... 20 is 15 wide measured from the point
        // before LB, so the factor is 30 / 15 and E keeps its spacing x 2.
        QTest::newRow("rate 1") << zeros << 0.0 << 1.0 << 30.0 << 10.0 << 20.0 << 2.0
                                << QVector<double>{10, 20, 30, 40, 50};
        // LB at E's first point: its step runs from 0.
        QTest::newRow("layer from the first point") << zeros << 0.0 << 1.0 << 30.0 << 5.0 << 10.0
                                                    << 3.0 << QVector<double>{15, 30, 45, 60, 75};
        // The whole profile as the layer: E ends exactly at D.
        QTest::newRow("whole profile") << zeros << 0.0 << 1.0 << 100.0 << -1.0 << 1e9 << 4.0
                                       << QVector<double>{20, 40, 60, 80, 100};
        // Rates 1, 3, 1, 3, 1; the layer's sum 5 x 3 + 5 x 1 + 5 x 3 = 35.
        QTest::newRow("rates from the percentage")
            << Curve{{5, 10, 15, 20, 25}, {0, 1, 0, 1, 0}} << 2.0 << 1.0 << 70.0 << 10.0 << 20.0
            << 2.0 << QVector<double>{10, 40, 50, 80, 90};
        // Paired by index: the percentage curve's keys play no part.
        QTest::newRow("percentage on other keys")
            << Curve{{0, 1, 2, 3, 4, 5}, {0, 1, 0, 1, 0, 9}} << 2.0 << 1.0 << 70.0 << 10.0 << 20.0
            << 2.0 << QVector<double>{10, 40, 50, 80, 90};
        // An empty Depth reads as 0 and puts every point at 0.
        QTest::newRow("no depth") << zeros << 0.0 << 1.0 << 0.0 << 10.0 << 20.0 << 0.0
                                  << QVector<double>{0, 0, 0, 0, 0};
    }
    void depth()
    {
        QFETCH(Curve, percent);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, d);
        QFETCH(double, lb);
        QFETCH(double, rb);
        QFETCH(QVector<double>, keys);
        const Depth::Result result =
            Depth::calculate(depthInputs(depthElement, percent, a, b, d, lb, rb));
        QCOMPARE(result.refusal, QString());
        QTEST(result.factor, "factor");
        QCOMPARE(keysOf(result.element), keys);
        QCOMPARE(valuesOf(result.element), depthElement.values);
        QVERIFY(result.others.isEmpty());
    }

    // The other curves of the group take E's scaled rate at the same index
    // over their own steps; their values stay.
    void groupCurvesFollowTheElement()
    {
        const Curve zeros{{5, 10, 15, 20, 25}, {0, 0, 0, 0, 0}};
        const Curve shorter{{2, 4, 6}, {7, 8, 9}};
        const Curve longer{{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}};
        Depth::Inputs in = depthInputs(depthElement, zeros, 0, 1, 30, 10, 20);
        in.others = {shorter.view(), longer.view()};
        const Depth::Result result = Depth::calculate(in);
        QCOMPARE(result.refusal, QString());
        QCOMPARE(result.others.size(), 2);
        QCOMPARE(keysOf(result.others[0]), (QVector<double>{4, 8, 12}));
        QCOMPARE(valuesOf(result.others[0]), shorter.values);
        QCOMPARE(keysOf(result.others[1]), (QVector<double>{2, 4, 6, 8, 10}));
        QCOMPARE(valuesOf(result.others[1]), (QVector<double>{1, 2, 3, 4, 5}));
    }

    void depthRefusals_data()
    {
        QTest::addColumn<Curve>("percent");
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("lb");
        QTest::addColumn<double>("rb");
        QTest::addColumn<QString>("refusal");
        const Curve ones{{5, 10, 15, 20, 25}, {1, 1, 1, 1, 1}};
        QTest::newRow("percentage shorter")
            << Curve{{5, 10}, {1, 1}} << 0.0 << 1.0 << 10.0 << 20.0
            << "%Curve Al%-1 has fewer points than Al-1 (2 < 5): the points are paired one by "
               "one";
        QTest::newRow("no point in the layer")
            << ones << 0.0 << 1.0 << 100.0 << 200.0
            << "Al-1 has no thickness to scale between LB and RB: the sum of sputter rate "
               "times depth step there is 0";
        QTest::newRow("rates that cancel")
            << ones << 1.0 << -1.0 << 10.0 << 20.0
            << "Al-1 has no thickness to scale between LB and RB: the sum of sputter rate "
               "times depth step there is 0";
        // An endless rate would scale every rate to no number.
        QTest::newRow("a of inf")
            << ones << qInf() << 1.0 << 10.0 << 20.0
            << "Al-1 has no finite thickness to scale between LB and RB: the sum of sputter "
               "rate times depth step there is inf";
        QTest::newRow("b of -inf")
            << ones << 1.0 << -qInf() << 10.0 << 20.0
            << "Al-1 has no finite thickness to scale between LB and RB: the sum of sputter "
               "rate times depth step there is -inf";
        QTest::newRow("a of inf over a percentage of 0")
            << Curve{{5, 10, 15, 20, 25}, {0, 0, 0, 0, 0}} << qInf() << 1.0 << 10.0 << 20.0
            << "Al-1 has no finite thickness to scale between LB and RB: the sum of sputter "
               "rate times depth step there is nan";
    }
    void depthRefusals()
    {
        QFETCH(Curve, percent);
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, lb);
        QFETCH(double, rb);
        QFETCH(QString, refusal);
        const Depth::Result result =
            Depth::calculate(depthInputs(depthElement, percent, a, b, 30, lb, rb));
        QCOMPARE(result.refusal, refusal);
        QVERIFY(result.element.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestVcselAlCalculations)
#include "tst_vcselalcalculations.moc"

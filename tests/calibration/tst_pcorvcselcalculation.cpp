// The VCSEL correction on plain curves: the corrected values and their
// pairing by position, the group test and the messages, and MAX1 from a
// reference curve.
#include <QTest>

#include <cmath>

#include "calibration/pcorvcselcalculation.h"
#include "numerics/numericpoint.h"
#include "support/samebits.h"

using Calc = PcorVcselCalculation;

namespace {
// A pair of equally long lists: the point at index i is keys[i] with values[i]. Splitting the
// points lets a test check keys and values apart, so a wrong value is not mistaken for a moved
// point.
struct Corrected
{
    QVector<double> keys;
    QVector<double> values;
};

// The corrected points, written into room for the element's points, which
// starts `offset` points into its array.
Corrected corrected(const CurveView& element, const CurveView& ref1, const Calc::Factors& f,
                    int offset = 0)
{
    // The room holds `offset` points more than the element, because the span handed to the
    // correction starts that far in and still has to take element.count() points.
    NumericPoints room(element.count() + offset);
    Calc::correct(element, ref1, f, PointSpan::ofPoints(room.data() + offset, element.count()));
    // Dropping the leading points makes results from different offsets directly comparable.
    // Without it the first `offset` entries would be points the correction was not asked to write.
    room.remove(0, offset);
    return {keysOf(room), valuesOf(room)};
}

// The correction as it was computed point by point, appended to two vectors.
Corrected appendedPointByPoint(const CurveView& element, const CurveView& ref1,
                               const Calc::Factors& f)
{
    // The percentage becomes a fraction of MAX1 before the walk starts, e.g. 50 and 4 give 0.5 / 4
    // = 0.125. With max1 at 0 this is infinite, or NaN when the percentage is 0 too, and it
    // spreads into each value below.
    const double p = (f.percentage / 100) / f.max1;
    // The walk ends with the shorter curve, so no index runs past either one. In the bit
    // comparison both curves have the same count and the minimum changes nothing.
    const int n = std::min(element.count(), ref1.count());
    Corrected result;
    for (int k = 0; k < n; ++k) {
        const double v = element.value(k);
        const double r = ref1.value(k);
        result.keys.append(element.key(k));
        // The grouping is part of the expectation: floating-point products depend on the order of
        // the operations, so rearranging this line could change the last bits and fail
        // sameBitsAsPointByPoint().
        result.values.append((v / f.max2) * ((p * r * f.a + f.b) * f.rsf));
    }
    return result;
}

// Fills the factors in the order a, b, RSF, percentage, MAX1, MAX2. All six are doubles, so two
// swapped arguments still compile and show up just as wrong numbers.
Calc::Factors factors(double a, double b, double rsf, double percentage, double max1, double max2)
{
    Calc::Factors f;
    f.a = a;
    f.b = b;
    f.rsf = rsf;
    f.percentage = percentage;
    f.max1 = max1;
    f.max2 = max2;
    return f;
}
} // namespace

// Qt Test runs each private slot as a test. A slot with the suffix _data is not a test itself: it
// fills the table for the slot of the same name, which then runs once for each row.
class TestPcorVcselCalculation : public QObject
{
    Q_OBJECT
private slots:
    void correct_data();
    void correct();
    void referenceIsPairedByPosition();
    void shortReferenceIsRefused_data();
    void shortReferenceIsRefused();
    void sameBitsAsPointByPoint_data();
    void sameBitsAsPointByPoint();
    void zeroDivisorsGiveNonFiniteValues();
    void groups_data();
    void groups();
    void messages_data();
    void messages();
    void highestWithin_data();
    void highestWithin();
    void largestValue_data();
    void largestValue();
};

void TestPcorVcselCalculation::correct_data()
{
    // The column names and types must match the QFETCH calls in correct(), and each row streams
    // its cells in this order.
    QTest::addColumn<QVector<double>>("element");
    QTest::addColumn<QVector<double>>("ref1");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("rsf");
    QTest::addColumn<double>("percentage");
    QTest::addColumn<double>("max1");
    QTest::addColumn<double>("max2");
    QTest::addColumn<QVector<double>>("expected");
    // (20 / 10) * ((0.125 * 8 * 2 + 0.5) * 1) = 5
    QTest::newRow("worked example") << QVector<double>{20} << QVector<double>{8} << 2.0 << 0.5
                                    << 1.0 << 50.0 << 4.0 << 10.0 << QVector<double>{5};
    // The reference factors are 0.125 * 8 * 2 + 0.5 = 2.5 and 0.125 * 4 * 2 + 0.5 = 1.5. RSF 3
    // multiplies the sum including b, so the results are 2 * 7.5 = 15 and 1 * 4.5 = 4.5. If RSF
    // scaled the reference term alone, the first would be 2 * 6.5 = 13.
    QTest::newRow("RSF scales the whole")
        << QVector<double>{20, 10} << QVector<double>{8, 4} << 2.0 << 0.5 << 3.0 << 50.0 << 4.0
        << 10.0 << QVector<double>{15, 4.5};
    // A percentage of 0 cancels the reference term whatever a and REF1 are, which leaves element /
    // MAX2 * b: 4 / 2 * 2 = 4 and 8 / 2 * 2 = 8.
    QTest::newRow("b alone without percentage")
        << QVector<double>{4, 8} << QVector<double>{100, 200} << 7.0 << 2.0 << 1.0 << 0.0
        << 50.0 << 2.0 << QVector<double>{4, 8};
    // With 100 percent, a = 1 and b = 0 the factor is REF1 / MAX1, and the element divided by MAX2
    // is 1. The results are therefore 0 / 10, 5 / 10 and 10 / 10.
    QTest::newRow("full percentage, no b")
        << QVector<double>{10, 10, 10} << QVector<double>{0, 5, 10} << 1.0 << 0.0 << 1.0
        << 100.0 << 10.0 << 10.0 << QVector<double>{0, 0.5, 1};
}

void TestPcorVcselCalculation::correct()
{
    QFETCH(QVector<double>, element);
    QFETCH(QVector<double>, ref1);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, rsf);
    QFETCH(double, percentage);
    QFETCH(double, max1);
    QFETCH(double, max2);
    QFETCH(QVector<double>, expected);
    QVector<double> keys;
    // Keys 1, 11, 21 and so on serve both curves, so these rows say nothing about how keys are
    // matched. referenceIsPairedByPosition() covers that.
    for (int i = 0; i < element.size(); ++i)
        keys.append(10.0 * i + 1);
    const Corrected result =
        corrected(CurveView::ofVectors(keys, element), CurveView::ofVectors(keys, ref1),
                  factors(a, b, rsf, percentage, max1, max2));
    QCOMPARE(result.keys, keys);
    QCOMPARE(result.values, expected);
}

// The reference is given three sets of keys over the same values. Equal results for all three show
// that its keys have no part in the pairing.
void TestPcorVcselCalculation::referenceIsPairedByPosition()
{
    const QVector<double> keys{1, 2, 3, 4};
    const QVector<double> element{10, 20, 30, 40};
    // The values rise and fall unevenly, so a shift by one point or an interpolation between
    // neighbours would give different results.
    const QVector<double> refValues{1, 4, 2, 8};
    const QVector<double> shiftedKeys{101, 102, 103, 104};
    const QVector<double> sparseKeys{0, 50, 500, 5000};
    const Calc::Factors f = factors(2, 0.5, 1, 50, 4, 10);
    const Corrected plain =
        corrected(CurveView::ofVectors(keys, element), CurveView::ofVectors(keys, refValues), f);
    // The factor is 0.25 * REF1 + 0.5, here 0.75, 1.5, 1 and 2.5, and the element over MAX2 is 1,
    // 2, 3 and 4. The products are 0.75, 3, 3 and 10.
    QCOMPARE(plain.values, (QVector<double>{0.75, 3, 3, 10}));
    // The shifted keys share no key with the element, and the sparse ones are spaced differently
    // as well, so any lookup by key would miss or pick another value.
    for (const QVector<double>* refKeys : {&shiftedKeys, &sparseKeys}) {
        const Corrected other = corrected(CurveView::ofVectors(keys, element),
                                          CurveView::ofVectors(*refKeys, refValues), f);
        // The result stays on the element's depths even when the reference lies elsewhere.
        QCOMPARE(other.keys, keys);
        QCOMPARE(other.values, plain.values);
    }
}

void TestPcorVcselCalculation::shortReferenceIsRefused_data()
{
    QTest::addColumn<int>("elementPoints");
    QTest::addColumn<int>("ref1Points");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("shorter reference")
        << 4 << 2
        << "REF1 Al-3 has fewer points than Ga-3 (2 < 4): the points are paired one by one";
    QTest::newRow("reference without points")
        << 1 << 0
        << "REF1 Al-3 has fewer points than Ga-3 (0 < 1): the points are paired one by one";
    // An empty string means that the row is accepted. Equal counts are the limit case, since a
    // refusal needs fewer reference points than element points.
    QTest::newRow("as many") << 4 << 4 << QString();
    // Surplus reference points do no harm to the pairing: each element point still has a partner.
    QTest::newRow("longer reference") << 2 << 4 << QString();
    // Two empty curves pass, because 0 is not fewer than 0.
    QTest::newRow("element without points") << 0 << 0 << QString();
}

void TestPcorVcselCalculation::shortReferenceIsRefused()
{
    QFETCH(int, elementPoints);
    QFETCH(int, ref1Points);
    QFETCH(QString, refusal);
    // mid(0, n) keeps the first n entries, so a count of 0 gives an empty curve and 4 the full
    // one. The row's counts must stay within 4 for the numbers in the refusal text to be right.
    const QVector<double> elementKeys = QVector<double>{1, 2, 3, 4}.mid(0, elementPoints);
    const QVector<double> elementValues = QVector<double>{10, 20, 30, 40}.mid(0, elementPoints);
    const QVector<double> refKeys = QVector<double>{1, 2, 3, 4}.mid(0, ref1Points);
    const QVector<double> refValues = QVector<double>{8, 8, 8, 8}.mid(0, ref1Points);
    // The names go in beside the curves because the message quotes both, followed by the two
    // counts with the reference first, as in (2 < 4).
    QCOMPARE(Calc::refusal("Ga-3", CurveView::ofVectors(elementKeys, elementValues), "Al-3",
                           CurveView::ofVectors(refKeys, refValues)),
             refusal);
}

void TestPcorVcselCalculation::sameBitsAsPointByPoint_data()
{
    // The counts are chosen by their remainders: 5000 divides by four, 5003 leaves three points, 3
    // is a rest without any full step, and 0 has no points at all. Of the large ones, 70001 is odd
    // and 70002 even, so both rests of a two-point step occur from either start.
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("asChartPoints");
    QTest::addColumn<int>("roomOffset");
    // Plain vectors are walked one point at a time; points held as the
    // chart holds them four at a time, with a rest of 0 to 3.
    for (const int count : {5000, 5003, 3, 0})
        for (const bool points : {false, true})
            QTest::addRow("%d points, %s", count, points ? "chart points" : "plain vectors")
                << count << points << 0;
    // A result larger than the caches is streamed two points a step from the
    // first or the second point (as its room lies), with a rest of 0 or 1.
    for (const int count : {70001, 70002})
        for (const int offset : {0, 1})
            QTest::addRow("%d chart points, streamed into room %d points on", count, offset)
                << count << true << offset;
}

// The one pass into the curve's room gives the values of the appending walk,
// bit for bit, on one curve of many shapes of number.
void TestPcorVcselCalculation::sameBitsAsPointByPoint()
{
    QFETCH(int, count);
    QFETCH(bool, asChartPoints);
    QFETCH(int, roomOffset);
    const int n = count;
    QVector<double> keys(n), element(n), ref(n);
    for (int i = 0; i < n; ++i) {
        // The small sine keeps the spacing from being perfectly regular, while the step of 0.37 is
        // large enough to keep the keys ascending.
        keys[i] = 0.37 * i + 1e-3 * std::sin(i);
        // The power runs through 10^-3 to 10^3 every seven points, so neighbours differ by orders
        // of magnitude, from about 50 up to 2.5e8. A value taken from the wrong neighbour cannot
        // pass for a rounding difference.
        element[i] = 1e5 * (1.5 + std::sin(i * 0.013)) * std::pow(10.0, (i % 7) - 3);
        // The cosine part lies between 300 and 6300. Taking 2000 off every eleventh point makes
        // some of the references negative in the longer curves.
        ref[i] = 3e3 * (1.1 + std::cos(i * 0.029)) + (i % 11 == 0 ? -2e3 : 0);
    }
    // The special values sit at indices up to 23, so the short curves of 3 and 0 points must be
    // left as they are.
    if (n > 23) {
        element[17] = 0;
        ref[23] = 0;
        // A NaN in the reference has to come out at its own position and must not spread to the
        // points handled in the same step.
        ref[21] = std::nan("");
    }
    // The same numbers are stored a second time as points, so both layouts are tested on identical
    // input.
    NumericPoints elementPoints(n), refPoints(n);
    for (int i = 0; i < n; ++i) {
        elementPoints[i] = {keys[i], element[i]};
        refPoints[i] = {keys[i], ref[i]};
    }
    // The first two sets are ordinary, one with round and one with uneven numbers. In the third,
    // percentage and MAX1 are both 0, so 0 / 0 turns every value into NaN. In the fourth MAX2 is
    // 0, which gives infinities and, at the zero element, a NaN.
    for (const Calc::Factors& f :
         {factors(2, 0.5, 1, 50, 4, 10), factors(-1.25e-3, 7.1, 0.83, 37.5, 1.9e4, 3.3e-2),
          factors(0.1, 0.2, 3, 0, 0, 7), factors(1, 1, 1, 100, 1, 0)}) {
        const CurveView e = asChartPoints ? CurveView::ofPoints(elementPoints.constData(), n)
                                          : CurveView::ofVectors(keys, element);
        const CurveView r = asChartPoints ? CurveView::ofPoints(refPoints.constData(), n)
                                          : CurveView::ofVectors(keys, ref);
        const Corrected bulk = corrected(e, r, f, roomOffset);
        // The walk reads the same two views as the bulk pass, so a difference comes from the
        // calculation and not from the input.
        const Corrected walked = appendedPointByPoint(e, r, f);
        QCOMPARE(bitsOf(bulk.keys), bitsOf(walked.keys));
        // Comparing bits is needed here: NaN is unequal to itself under ==, and 0 and -0 would
        // count as equal.
        QCOMPARE(bitsOf(bulk.values), bitsOf(walked.values));
    }
}

// A zero MAX1 or MAX2 is not caught by the correction: the points are still written, and the
// values follow the floating-point rules for division by zero.
void TestPcorVcselCalculation::zeroDivisorsGiveNonFiniteValues()
{
    const QVector<double> keys{1, 2};
    const QVector<double> element{10, 0};
    const QVector<double> refValues{8, 8};
    const Corrected noMax2 =
        corrected(CurveView::ofVectors(keys, element), CurveView::ofVectors(keys, refValues),
                  factors(2, 0.5, 1, 50, 4, 0));
    QCOMPARE(noMax2.keys, keys);
    // 10 / 0 is infinite and stays so when multiplied by the factor 2.5.
    QVERIFY(std::isinf(noMax2.values[0]));
    // The second element is 0, and 0 / 0 has no value, so NaN comes out instead of an infinity.
    QVERIFY(std::isnan(noMax2.values[1]));
    const Corrected noMax1 =
        corrected(CurveView::ofVectors(keys, element), CurveView::ofVectors(keys, refValues),
                  factors(2, 0.5, 1, 50, 0, 10));
    // Here p = 0.5 / 0 is infinite, so the factor is too, and 10 / 10 = 1 keeps it that way.
    QVERIFY(std::isinf(noMax1.values[0]));
}

// The group of a curve is the text behind the last dash of its name, compared as text. The message
// names both ids and is built the same way whether they agree or not.
void TestPcorVcselCalculation::groups_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("ref1");
    QTest::addColumn<bool>("same");
    QTest::addColumn<QString>("message");
    QTest::newRow("one measurement") << "Ga-3" << "Al-3" << true
                                     << "Element, REF1 should be in the same group\n"
                                        "element_Id: 3 REF1_Id: 3\n";
    QTest::newRow("two measurements") << "Ga-3" << "Al-4" << false
                                      << "Element, REF1 should be in the same group\n"
                                         "element_Id: 3 REF1_Id: 4\n";
    // Cutting at the first dash would give the id a-3 and put the two curves in different groups.
    QTest::newRow("last dash counts") << "Ga-a-3" << "Al-3" << true
                                      << "Element, REF1 should be in the same group\n"
                                         "element_Id: 3 REF1_Id: 3\n";
    // The empty id leaves two spaces in a row in the message, one from before and one from after
    // its place.
    QTest::newRow("trailing dash is an empty id")
        << "Ga-" << "Al-1" << false
        << "Element, REF1 should be in the same group\nelement_Id:  REF1_Id: 1\n";
    // Without a dash there is nothing to cut off, so two curves without dashes belong together
    // when their whole names are equal.
    QTest::newRow("no dash: the whole name") << "Ga" << "Ga" << true
                                             << "Element, REF1 should be in the same group\n"
                                                "element_Id: Ga REF1_Id: Ga\n";
}

void TestPcorVcselCalculation::groups()
{
    QFETCH(QString, element);
    QFETCH(QString, ref1);
    QFETCH(bool, same);
    QFETCH(QString, message);
    QCOMPARE(Calc::sameGroup(element, ref1), same);
    QCOMPARE(Calc::groupMessage(element, ref1), message);
}

// The texts are already built while the table is filled, so the test slot itself compares two
// strings. The flag after each name says whether that curve is missing.
void TestPcorVcselCalculation::messages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Each missing name is followed by a comma and a space, and the ending starts with a space of
    // its own. That is where the double space before "doesn't" comes from.
    QTest::newRow("element missing")
        << Calc::missingCurveMessage("Ga-9", true, "Al-1", false) << "Ga-9,  doesn't exist";
    QTest::newRow("REF1 missing")
        << Calc::missingCurveMessage("Ga-1", false, "Al-9", true) << "Al-9,  doesn't exist";
    QTest::newRow("both missing")
        << Calc::missingCurveMessage("Ga-9", true, "Al-9", true) << "Ga-9, Al-9,  doesn't exist";
    // The number is printed as passed in. The flag picks the advice: a manager can fill in a and
    // b, an engineer has to ask for the settings file.
    QTest::newRow("block without a or b")
        << Calc::missingManagerMessage(1, false)
        << "row: 1 has no input parameters: a, b,\nPlease set it correctly before pressing "
           "[Calculate].";
    QTest::newRow("block without a or b, engineer")
        << Calc::missingManagerMessage(12, true)
        << "row: 12 has no manager input parameters: a, b,\nPlease get the PcorSetting.json from "
           "your manager.";
}

void TestPcorVcselCalculation::messages()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
}

void TestPcorVcselCalculation::highestWithin_data()
{
    QTest::addColumn<double>("lb");
    QTest::addColumn<double>("rb");
    QTest::addColumn<bool>("found");
    QTest::addColumn<double>("expected");
    // Points: 0:5 10:9 20:7 30:12 40:3
    QTest::newRow("window holds the peak") << 5.0 << 35.0 << true << 12.0;
    // The points at 0, 10 and 20 are 5, 9 and 7, so the higher value 12 just outside the window
    // must not be taken.
    QTest::newRow("window left of the peak") << 0.0 << 20.0 << true << 9.0;
    // The peak lies exactly on the right boundary. Leaving that point out would give 7.
    QTest::newRow("ends included") << 20.0 << 30.0 << true << 12.0;
    QTest::newRow("boundaries given right to left") << 35.0 << 5.0 << true << 12.0;
    // No point lies between 11 and 19, so the value at 20 is taken although it is outside the
    // window. The call still reports success.
    QTest::newRow("window between points: the next point") << 11.0 << 19.0 << true << 7.0;
    // No point follows 50 either, and the search falls back to the value at depth 0.
    QTest::newRow("window past the end: the first point") << 50.0 << 60.0 << true << 5.0;
}

void TestPcorVcselCalculation::highestWithin()
{
    QFETCH(double, lb);
    QFETCH(double, rb);
    QFETCH(bool, found);
    QFETCH(double, expected);
    const QVector<double> keys{0, 10, 20, 30, 40};
    const QVector<double> values{5, 9, 7, 12, 3};
    // The curve holds no -1, so a call that reports success without writing a value would be
    // noticed.
    double value = -1;
    QCOMPARE(Calc::highestWithin(CurveView::ofVectors(keys, values), lb, rb, &value), found);
    QCOMPARE(value, expected);

    const QVector<double> none;
    double untouched = -1;
    // A curve without points is the case that returns false. The output must then keep what it
    // held, so a caller can leave the old MAX1 in place.
    QVERIFY(!Calc::highestWithin(CurveView::ofVectors(none, none), lb, rb, &untouched));
    QCOMPARE(untouched, -1.0);
}

void TestPcorVcselCalculation::largestValue_data()
{
    QTest::addColumn<QVector<double>>("keys");
    QTest::addColumn<QVector<double>>("values");
    QTest::addColumn<double>("expected");
    QTest::newRow("whole curve") << QVector<double>{0, 1, 2} << QVector<double>{3, 8, 5} << 8.0;
    // The larger values 99 and 50 lie at negative depths and are skipped, which leaves 6 as the
    // largest of 4 and 6.
    QTest::newRow("negative depths left out")
        << QVector<double>{-2, -1, 0, 1} << QVector<double>{99, 50, 4, 6} << 6.0;
    // With no point left to compare, the result is 0 and not the 9 found at the negative depths.
    QTest::newRow("no point at or right of 0") << QVector<double>{-2, -1} << QVector<double>{9, 9}
                                               << 0.0;
    QTest::newRow("no points") << QVector<double>{} << QVector<double>{} << 0.0;
}

void TestPcorVcselCalculation::largestValue()
{
    QFETCH(QVector<double>, keys);
    QFETCH(QVector<double>, values);
    QFETCH(double, expected);
    QCOMPARE(Calc::largestValue(CurveView::ofVectors(keys, values)), expected);
}

// This main creates no application object, which is enough for plain calculations. A test that
// needs widgets or an event loop would not work in this file.
QTEST_APPLESS_MAIN(TestPcorVcselCalculation)
#include "tst_pcorvcselcalculation.moc"

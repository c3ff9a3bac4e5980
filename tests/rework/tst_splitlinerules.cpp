// The split line panel's position rules, the split-line magnify panel's
// accumulated scale and the magnify split-line panel's Align (the interface
// align rework).
#include <QTest>

#include <cmath>
#include <limits>

#include "numerics/curvetransform.h"
#include "rework/magnifysplitlinealign.h"
#include "rework/splitlinemagnifyscale.h"
#include "rework/splitlineposition.h"

using LineAction = SplitLinePosition::LineAction;

namespace {
NumericPoints evenPoints(double first, double last, double step)
{
    NumericPoints points;
    for (double k = first; k <= last + 1e-9; k += step)
        points.append({k, 1e17});
    return points;
}

QVector<QVector<double>> keysOfGroup(const QVector<NumericPoints>& group)
{
    QVector<QVector<double>> keys;
    for (const NumericPoints& points : group)
        keys.append(keysOf(points));
    return keys;
}
} // namespace

class TestSplitLineRules : public QObject
{
    Q_OBJECT
private slots:
    void setSplitLinePosReturnsTheSliderToZero();
    void sliderOffsetsTheInput();
    void sliderKeepsItsRange();
    void sixSignificantDigits();
    void textThatIsNoNumberCountsAsZero();
    void negativePositionRemovesTheLine();
    void closedPanelChangesOnlyTheInput();
    void labelMatchesOnlyExactly();

    void accumulatedScaleAcrossLineSettings();
    void originalScaleInputSliderSteps();
    void lineBeyondTheCurveRecordsNothing();
    void pressOutsideSwallowsOneResult();
    void refusedFactorsRecordNothing_data();
    void refusedFactorsRecordNothing();

    void alignBringsTheLongestCurveBackToTheEndLine();
    void alignFactorRefusals_data();
    void alignFactorRefusals();
    void alignWithoutPointsRightOfTheLine();
};

void TestSplitLineRules::setSplitLinePosReturnsTheSliderToZero()
{
    SplitLinePosition line;
    line.moveSlider(30);
    QCOMPARE(line.slider(), 30);
    const SplitLinePosition::LineUpdate update = line.setSplitLinePos(12.5);
    QCOMPARE(line.slider(), 0);
    QCOMPARE(line.inputText(), QStringLiteral("12.5"));
    QCOMPARE(line.labelText(), QStringLiteral("12.5"));
    QCOMPARE(update.action, LineAction::Place);
    QCOMPARE(update.position, 12.5);
}

void TestSplitLineRules::sliderOffsetsTheInput()
{
    SplitLinePosition line;
    line.editInput(QStringLiteral("100"));
    const SplitLinePosition::LineUpdate update = line.moveSlider(-50);
    QCOMPARE(line.labelText(), QStringLiteral("50"));
    QCOMPARE(update.action, LineAction::Place);
    QCOMPARE(update.position, 50.0);
    QCOMPARE(line.position(), 50.0);
    // Enter in the input returns the slider to 0.
    line.editInput(QStringLiteral("100"));
    QCOMPARE(line.slider(), 0);
    QCOMPARE(line.labelText(), QStringLiteral("100"));
}

void TestSplitLineRules::sliderKeepsItsRange()
{
    SplitLinePosition line;
    line.editInput(QStringLiteral("100"));
    line.moveSlider(80);
    QCOMPARE(line.slider(), 50);
    QCOMPARE(line.labelText(), QStringLiteral("150"));
}

void TestSplitLineRules::sixSignificantDigits()
{
    SplitLinePosition line;
    const SplitLinePosition::LineUpdate update = line.setSplitLinePos(1234567.8);
    QCOMPARE(line.inputText(), QStringLiteral("1.23457e+06"));
    QCOMPARE(line.labelText(), QStringLiteral("1.23457e+06"));
    QCOMPARE(update.position, 1234570.0); // the input's 6 digits
}

void TestSplitLineRules::textThatIsNoNumberCountsAsZero()
{
    SplitLinePosition line;
    line.editInput(QStringLiteral("abc"));
    QCOMPARE(line.labelText(), QStringLiteral("0"));
    const SplitLinePosition::LineUpdate update = line.moveSlider(20);
    QCOMPARE(update.position, 20.0);
}

void TestSplitLineRules::negativePositionRemovesTheLine()
{
    SplitLinePosition line;
    // A curve name that is not on the chart gives the point position -1.
    const SplitLinePosition::LineUpdate update = line.setSplitLinePos(-1);
    QCOMPARE(line.labelText(), QStringLiteral("-1"));
    QCOMPARE(update.action, LineAction::Remove);
    QCOMPARE(line.setSplitLinePos(0).action, LineAction::Place);
}

void TestSplitLineRules::closedPanelChangesOnlyTheInput()
{
    SplitLinePosition line;
    line.setSplitLinePos(40);
    line.close();
    QVERIFY(line.isClosing());
    const SplitLinePosition::LineUpdate update = line.setSplitLinePos(70);
    QCOMPARE(update.action, LineAction::None);
    QCOMPARE(line.inputText(), QStringLiteral("70"));
    QCOMPARE(line.labelText(), QStringLiteral("40"));
    QCOMPARE(line.moveSlider(10).action, LineAction::None);
    QCOMPARE(line.labelText(), QStringLiteral("40"));
}

void TestSplitLineRules::labelMatchesOnlyExactly()
{
    SplitLinePosition line;
    line.setSplitLinePos(50);
    QVERIFY(line.labelEquals(50.0));
    QVERIFY(!line.labelEquals(50.0001));
    line.setSplitLinePos(50.0001);
    QVERIFY(line.labelEquals(50.0001));
    QVERIFY(!line.labelEquals(50.0));
}

void TestSplitLineRules::accumulatedScaleAcrossLineSettings()
{
    SplitLineMagnifyScale scale;
    // Line at 100, inside a curve ending at 1000.
    QVERIFY(scale.lineSet(SplitLineMagnifyScale::isLineInCurve(1000, 100)));
    std::optional<double> total = scale.magnified(1.2, true);
    QVERIFY(total);
    QCOMPARE(SplitLineMagnifyScale::scaleText(*total), QStringLiteral("1.2"));
    // Line moved to 300: the total becomes the new base.
    QVERIFY(scale.lineSet(true));
    QCOMPARE(scale.scaleValue(), 1.2);
    total = scale.magnified(1.1, true);
    QCOMPARE(SplitLineMagnifyScale::scaleText(*total), QStringLiteral("1.32"));
    QCOMPARE(scale.accumulatedScale(), *total);
}

void TestSplitLineRules::originalScaleInputSliderSteps()
{
    SplitLineMagnifyScale scale;
    scale.lineSet(true);
    scale.magnified(1.2, true);
    scale.lineSet(true);
    scale.magnified(1.1, true);
    scale.lineSet(true); // the base is now 1.32
    const std::optional<SplitLineMagnifyScale::SliderSteps> steps = scale.slidersForScale(1.5);
    QVERIFY(steps);
    QVERIFY(steps->toOpeningScale);
    QCOMPARE(*steps->toOpeningScale, -242);
    QCOMPARE(steps->toScale, 136);
    // The magnify panel then stretches by 1.136 and the read-out shows 1.5.
    const double factor = 1.0 + steps->toScale / SplitLineMagnifyScale::sliderDivisor;
    const std::optional<double> total = scale.magnified(factor, true);
    QCOMPARE(SplitLineMagnifyScale::scaleText(*total), QStringLiteral("1.5"));
    QCOMPARE(*total, 1.136 * 1.32);
    // While the base is 1 there is no way back to take first.
    SplitLineMagnifyScale fresh;
    QVERIFY(!fresh.slidersForScale(1.2)->toOpeningScale);
    // 1.2 - 1 is 0.19999... in binary: still 200 steps, so the scale is 1.2, not 1.199.
    QCOMPARE(fresh.slidersForScale(1.2)->toScale, 200);
    // One step moves the factor by at most 1 either way.
    QCOMPARE(fresh.slidersForScale(4.0)->toScale, 1000);
    QVERIFY(!fresh.slidersForScale(0.0));
}

void TestSplitLineRules::lineBeyondTheCurveRecordsNothing()
{
    SplitLineMagnifyScale scale;
    scale.lineSet(true);
    scale.magnified(1.2, true);
    QVERIFY(!SplitLineMagnifyScale::isLineInCurve(1000, 1200));
    QVERIFY(!scale.lineSet(false));
    QCOMPARE(scale.scaleValue(), 1.0);
    QVERIFY(!scale.magnified(1.5, false));
    QCOMPARE(scale.accumulatedScale(), 1.2);
}

void TestSplitLineRules::pressOutsideSwallowsOneResult()
{
    SplitLineMagnifyScale scale;
    scale.lineSet(true);
    scale.magnified(1.2, true);
    scale.sliderPressed(false); // pressed while the line stood beyond the curve
    QVERIFY(!scale.magnified(1.3, true));
    QCOMPARE(scale.accumulatedScale(), 1.2);
    QCOMPARE(*scale.magnified(1.3, true), 1.3);
    // A press inside swallows nothing.
    scale.sliderPressed(true);
    QVERIFY(scale.magnified(1.1, true));
}

void TestSplitLineRules::refusedFactorsRecordNothing_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -0.5;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("no number") << std::nan("");
}

void TestSplitLineRules::refusedFactorsRecordNothing()
{
    QFETCH(double, factor);
    SplitLineMagnifyScale scale;
    scale.lineSet(true);
    scale.magnified(1.2, true);
    QVERIFY(!scale.magnified(factor, true));
    QCOMPARE(scale.accumulatedScale(), 1.2);
    QVERIFY(!scale.slidersForScale(factor));
}

void TestSplitLineRules::alignBringsTheLongestCurveBackToTheEndLine()
{
    // The group ended at 500 when the panel opened (the end line); it was
    // stretched since, and its longest curve now ends at 560. The split line
    // stands at 200; the longest curve's first point at or right of it is 201.
    NumericPoints longest = evenPoints(1, 201, 20);
    longest += evenPoints(260, 560, 60);
    NumericPoints shorter = evenPoints(0, 450, 50);
    QVector<NumericPoints> group{shorter, longest};
    const std::optional<double> factor = MagnifySplitLineAlign::align(group, 200, 500);
    QVERIFY(factor);
    QCOMPARE(*factor, (500.0 - 201.0) / (560.0 - 201.0));
    QCOMPARE(group.at(1).last().key, 500.0);
    // Left of the line nothing moved; from it on each curve is stretched
    // about its own first point at or right of the line.
    QCOMPARE(group.at(1).at(0).key, 1.0);
    QCOMPARE(group.at(1).at(10).key, 201.0);
    QCOMPARE(group.at(0).at(4).key, 200.0);
    QCOMPARE(group.at(0).at(5).key, 200.0 + 50.0 * *factor);
    QCOMPARE(group.at(0).last().key, 200.0 + 250.0 * *factor);
    // The same as the main window's grouped stretch about the line.
    QCOMPARE(keysOf(group.at(0)),
             keysOf(CurveTransform::magnifyKeysOneLine(shorter, *factor, 200)));
}

void TestSplitLineRules::alignFactorRefusals_data()
{
    QTest::addColumn<double>("endLine");
    QTest::addColumn<double>("firstRight");
    QTest::addColumn<double>("last");
    QTest::newRow("first right point is the last") << 500.0 << 560.0 << 560.0;
    QTest::newRow("end line on the point") << 201.0 << 201.0 << 560.0;
    QTest::newRow("end line left of the point") << 150.0 << 201.0 << 560.0;
    QTest::newRow("no number") << std::nan("") << 201.0 << 560.0;
}

void TestSplitLineRules::alignFactorRefusals()
{
    QFETCH(double, endLine);
    QFETCH(double, firstRight);
    QFETCH(double, last);
    QVERIFY(!MagnifySplitLineAlign::factor(endLine, firstRight, last));
}

void TestSplitLineRules::alignWithoutPointsRightOfTheLine()
{
    QVector<NumericPoints> group{evenPoints(0, 100, 10)};
    const QVector<QVector<double>> before = keysOfGroup(group);
    QVERIFY(!MagnifySplitLineAlign::align(group, 150, 500));
    QCOMPARE(keysOfGroup(group), before);
    QVector<NumericPoints> none;
    QVERIFY(!MagnifySplitLineAlign::align(none, 0, 500));
    // A refused factor leaves every curve as it was.
    QVector<NumericPoints> folded{evenPoints(0, 600, 100)};
    const QVector<QVector<double>> unfolded = keysOfGroup(folded);
    QVERIFY(!MagnifySplitLineAlign::align(folded, 200, 150));
    QCOMPARE(keysOfGroup(folded), unfolded);
}

QTEST_APPLESS_MAIN(TestSplitLineRules)
#include "tst_splitlinerules.moc"

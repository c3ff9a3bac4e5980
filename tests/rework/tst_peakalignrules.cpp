// The peak align rework's numbers: the accumulated multiplies of the peak
// panels, the layout from the cut points and the automatic alignment steps.
#include <QTest>

#include <cmath>
#include <limits>

#include "rework/peakalignlayout.h"
#include "rework/peakmultiplies.h"

// Works on PeakMultiplies and PeakAlignLayout directly, without a window or a chart.
// PeakMultiplies counts peaks from 1, while the alignment steps of the layout count from 0.
class TestPeakAlignRules : public QObject
{
    Q_OBJECT
private slots:
    void accumulatedMultipliesShowThreeDigits();
    void accumulatedOfPeakThreeGivesItsMagnifyValue();
    void refusedValuesKeepTheLastValid_data();
    void refusedValuesKeepTheLastValid();
    void inputAndSlider();
    void sliderOfInput_data();
    void sliderOfInput();
    void panelTexts();

    void threeCutPointsInterlacePeaksAndLines();
    void visibilityBeforeAndAfterAutoAlignAll();
    void withoutCutPointsOnlyTheSplitLineMagnifyPanel();
    void alignSteps();
    void peakIdOfName_data();
    void peakIdOfName();
    void pieceOfCutPoint();
};

void TestPeakAlignRules::accumulatedMultipliesShowThreeDigits()
{
    PeakMultiplies peaks(3);
    QVERIFY(peaks.setMagnifyValue(1, 1.1));
    QVERIFY(peaks.setMagnifyValue(2, 0.9));
    QVERIFY(peaks.setMagnifyValue(3, 1.2));
    QStringList shown;
    // The running products 1.1, 0.99 and 1.188 are turned into text, and the last becomes 1.19.
    for (double a : peaks.accumulated())
        shown << PeakMultiplies::accumulatedText(a);
    QCOMPARE(shown, (QStringList{"1.1", "0.99", "1.19"}));
    // The input shows the same three digits.
    QCOMPARE(PeakMultiplies::inputText(peaks.accumulated().at(2)), QStringLiteral("1.19"));
}

void TestPeakAlignRules::accumulatedOfPeakThreeGivesItsMagnifyValue()
{
    PeakMultiplies peaks(4);
    peaks.setMagnifyValue(1, 1.1);
    peaks.setMagnifyValue(2, 0.9);
    // Divides the entered product by the multiplies before peak 3: 1.2 / (1.1 x 0.9) = 1.2121...
    // The result is an optional, empty when the value is refused.
    const std::optional<double> own = peaks.setAccumulated(3, 1.2);
    QVERIFY(own);
    QCOMPARE(PeakMultiplies::magnifyResultText(*own), QStringLiteral("1.212121212"));
    QCOMPARE(peaks.magnifyValue(3), *own);
    // Peaks before it keep theirs; the product up to peak 3 is what was entered.
    QCOMPARE(peaks.magnifyValue(1), 1.1);
    QCOMPARE(peaks.magnifyValue(2), 0.9);
    // The returned value is not cut to the 10 digits of its text. With 1.212121212 the product
    // would miss 1.2 by about 1e-10 and fail this limit.
    QVERIFY(std::abs(1.1 * 0.9 * *own - 1.2) < 1e-12);
    // Peak 1 has nothing before it.
    QCOMPARE(*peaks.setAccumulated(1, 1.05), 1.05);
}

void TestPeakAlignRules::refusedValuesKeepTheLastValid_data()
{
    QTest::addColumn<double>("value");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.2;
    // Positive and finite, so this row tests the lower limit and not the check of the sign.
    QTest::newRow("below the smallest stretch") << 0.0005;
    QTest::newRow("infinite") << inf;
    QTest::newRow("no number") << std::nan("");
}

// Sends the same bad value through the three ways in: as a magnify value, as an accumulated
// multiply and as typed text.
void TestPeakAlignRules::refusedValuesKeepTheLastValid()
{
    QFETCH(double, value);
    PeakMultiplies peaks(3);
    peaks.setMagnifyValue(1, 1.1);
    peaks.setMagnifyValue(2, 0.9);
    QVERIFY(!peaks.setMagnifyValue(2, value));
    QCOMPARE(peaks.magnifyValue(2), 0.9);
    // Peak 3 was never set, so the value it keeps is the 1.0 that each peak starts with.
    QVERIFY(!peaks.setAccumulated(3, value));
    QCOMPARE(peaks.magnifyValue(3), 1.0);
    QVERIFY(!PeakMultiplies::accumulatedOfInput(QString::number(value), 0));
}

void TestPeakAlignRules::inputAndSlider()
{
    // The slider adds thousandths to the typed number: 1.05 + 20 / 1000 = 1.07.
    QCOMPARE(*PeakMultiplies::accumulatedOfInput(QStringLiteral("1.05"), 20), 1.07);
    // Text that is no number counts as 0, which is no stretch.
    QVERIFY(!PeakMultiplies::accumulatedOfInput(QStringLiteral("abc"), 0));
    // The text is not refused by itself, the sum is what counts: 0 + 0.25 is a valid stretch.
    QCOMPARE(*PeakMultiplies::accumulatedOfInput(QStringLiteral("abc"), 250), 0.25);
    // A product that falls below the smallest stretch is refused too.
    PeakMultiplies peaks(2);
    peaks.setMagnifyValue(1, 5);
    // The entered 0.002 has to be divided by the 5 of peak 1, which leaves 0.0004.
    QVERIFY(!peaks.setAccumulated(2, 0.002));
    QCOMPARE(peaks.magnifyValue(2), 1.0);
    // An unknown peak changes nothing.
    QVERIFY(!peaks.setMagnifyValue(3, 1.1));
    // There are two peaks, numbered 1 and 2, so both 3 and 0 are out of range.
    QVERIFY(!peaks.setAccumulated(0, 1.1));
}

void TestPeakAlignRules::sliderOfInput_data()
{
    QTest::addColumn<double>("input");
    QTest::addColumn<int>("slider");
    QTest::newRow("within the range") << 0.2 << 200;
    // 0.0999 is 99.9 thousandths, and the fraction is dropped, not rounded up to 100.
    QTest::newRow("truncated") << 0.0999 << 99;
    // 1.0 would be 1000 thousandths and is held at the slider's end, 250.
    QTest::newRow("beyond the range") << 1.0 << 250;
    QTest::newRow("at 3") << 3.0 << 250;
}

void TestPeakAlignRules::sliderOfInput()
{
    QFETCH(double, input);
    QFETCH(int, slider);
    // The result is an optional and is read without a check, so the rows may only hold inputs that
    // give a slider position.
    QCOMPARE(*PeakMultiplies::sliderOfInput(input), slider);
}

void TestPeakAlignRules::panelTexts()
{
    // Inputs above 3 or below 0 give no position at all, unlike 1.0 or 3.0, which are held at the
    // end of the slider.
    QVERIFY(!PeakMultiplies::sliderOfInput(3.5));
    QVERIFY(!PeakMultiplies::sliderOfInput(-0.1));
    // The same number in two forms: 3 significant digits for the input, up to 10 for the magnify
    // result.
    QCOMPARE(PeakMultiplies::inputText(1.23456), QStringLiteral("1.23"));
    QCOMPARE(PeakMultiplies::magnifyResultText(1.23456), QStringLiteral("1.23456"));
    QCOMPARE(PeakMultiplies::accumulatedText(1.0700001), QStringLiteral("1.07"));
}

void TestPeakAlignRules::threeCutPointsInterlacePeaksAndLines()
{
    QStringList names;
    for (const PeakAlignLayout::Panel& panel : PeakAlignLayout::panels(3))
        names << panel.name;
    QCOMPARE(names, (QStringList{"Peak 1", "Line 1", "Peak 2", "Line 2", "Peak 3", "Line 3",
                                 "Peak 4", ""}));
    const QVector<PeakAlignLayout::Panel> panels = PeakAlignLayout::panels(3);
    QCOMPARE(panels.at(5).kind, PeakAlignLayout::Kind::Line);
    QCOMPARE(panels.at(5).id, 3);
    QCOMPARE(panels.at(6).kind, PeakAlignLayout::Kind::Peak);
    QCOMPARE(panels.last().kind, PeakAlignLayout::Kind::SplitLineMagnify);
}

void TestPeakAlignRules::visibilityBeforeAndAfterAutoAlignAll()
{
    // With cut points the user first places the lines and then aligns, so peaks and lines are
    // never shown together and Continue waits for the alignment.
    const PeakAlignLayout::Visibility open = PeakAlignLayout::opened(3);
    QVERIFY(!open.peaks);
    QVERIFY(open.lines);
    QVERIFY(!open.splitLineMagnify);
    QVERIFY(open.autoAlignAll);
    QVERIFY(!open.continueButton);
    const PeakAlignLayout::Visibility after = PeakAlignLayout::afterAutoAlignAll(3);
    QVERIFY(after.peaks);
    QVERIFY(!after.lines);
    QVERIFY(!after.splitLineMagnify);
    QVERIFY(!after.autoAlignAll);
    QVERIFY(after.continueButton);
}

void TestPeakAlignRules::withoutCutPointsOnlyTheSplitLineMagnifyPanel()
{
    const QVector<PeakAlignLayout::Panel> panels = PeakAlignLayout::panels(0);
    QCOMPARE(panels.size(), 2);
    QCOMPARE(panels.at(0).name, QStringLiteral("Peak 1"));
    // With no line to place and nothing to align, the split line magnify panel and Continue are
    // available from the start.
    const PeakAlignLayout::Visibility open = PeakAlignLayout::opened(0);
    QVERIFY(!open.peaks);
    QVERIFY(!open.lines);
    QVERIFY(open.splitLineMagnify);
    QVERIFY(!open.autoAlignAll);
    QVERIFY(open.continueButton);
}

void TestPeakAlignRules::alignSteps()
{
    const QVector<double> lines{120, 250.5, 400};
    // -1 means that no peak is done yet, so the steps begin at index 0. That step has no line
    // before it and starts at -1, and step p starts at line p - 1 in the list.
    const QVector<PeakAlignLayout::AlignStep> all = PeakAlignLayout::alignSteps(-1, lines);
    QCOMPARE(all.size(), 4);
    QCOMPARE(all.at(0).peakIndex, 0);
    QCOMPARE(all.at(0).start, -1.0);
    QCOMPARE(all.at(1).peakIndex, 1);
    QCOMPARE(all.at(1).start, 120.0);
    QCOMPARE(all.at(3).peakIndex, 3);
    QCOMPARE(all.at(3).start, 400.0);
    // Done on peak 1 of 3 realigns peaks 2 and 3, from line 1 on.
    const QVector<PeakAlignLayout::AlignStep> afterFirst =
        PeakAlignLayout::alignSteps(0, {120, 250.5});
    // Two lines mean three peaks. Index 0 is done, which leaves the indices 1 and 2.
    QCOMPARE(afterFirst.size(), 2);
    QCOMPARE(afterFirst.at(0).peakIndex, 1);
    QCOMPARE(afterFirst.at(0).start, 120.0);
    QCOMPARE(afterFirst.at(1).peakIndex, 2);
    // Done on the last peak realigns nothing.
    QVERIFY(PeakAlignLayout::alignSteps(3, lines).isEmpty());
}

void TestPeakAlignRules::peakIdOfName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("id");
    QTest::newRow("peak") << "Peak 3" << 3;
    QTest::newRow("two digits") << "Peak 12" << 12;
    // A name without a number gives 0, which cannot be mistaken for a panel because peaks are
    // numbered from 1.
    QTest::newRow("no number") << "Peak" << 0;
}

void TestPeakAlignRules::peakIdOfName()
{
    QFETCH(QString, name);
    QFETCH(int, id);
    QCOMPARE(PeakAlignLayout::peakIdOfName(name), id);
}

void TestPeakAlignRules::pieceOfCutPoint()
{
    // Turns a cut point's index on the whole curve into one on a piece, given the number of points
    // in the left piece. With 100 points the left piece holds 0 to 99.
    const PeakAlignLayout::PiecePoint left = PeakAlignLayout::pieceOfCutPoint(40, 100);
    QVERIFY(left.inLeftPiece);
    QCOMPARE(left.index, 40);
    const PeakAlignLayout::PiecePoint right = PeakAlignLayout::pieceOfCutPoint(130, 100);
    QVERIFY(!right.inLeftPiece);
    // 130 - 100 = 30, counted from the start of the right piece.
    QCOMPARE(right.index, 30);
    // The first index past the left piece already belongs to the right one.
    QVERIFY(!PeakAlignLayout::pieceOfCutPoint(100, 100).inLeftPiece);
}

// No application object is created, which is enough because nothing here uses widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestPeakAlignRules)
#include "tst_peakalignrules.moc"

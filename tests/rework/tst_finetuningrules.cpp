// The local fine-tuning panel's ordering rules: the lines' repairs with
// their messages, the in-between line following the scale, the total scale
// across restarts, and the refused scales.
#include <QTest>

#include <cmath>
#include <limits>

#include "rework/finetuningrules.h"

using Line = LocalFineTuningRules::Line;

namespace {
const QString keepInside = QStringLiteral("please keep green line inside of bluelines");
const QString tooBig = QStringLiteral("scale is too big, be careful.");
const QString tooSmall =
    QStringLiteral("scale is too small, please keep green line inside of bluelines");

// A panel whose lines were first drawn at `centre` and then placed at 0, 300
// and 400, on a curve ending at `lastKey`.
struct Panel
{
    explicit Panel(double centre = 500, double last = 1000)
        : lastKey(last), rules(centre, [this] { return lastKey; })
    {
        rules.placeLines(0);
    }
    double lastKey;
    LocalFineTuningRules rules;
};
} // namespace

class TestFineTuningRules : public QObject
{
    Q_OBJECT
private slots:
    void openingPlacesTheLines();
    void scaleTooBigKeepsTheLine();
    void scaleMovesTheInbetweenLine();
    void startLinePastTheInbetweenLine();
    void totalScaleAcrossALineMove();
    void inbetweenLineStopsAtTheBlueLines_data();
    void inbetweenLineStopsAtTheBlueLines();
    void endLineLeftOfTheInbetweenLine();
    void endLineLeftOfThreeHundredAtOpening();
    void repairBelowTheLeftLimit();
    void pressOutsideTheCurveSwallowsOneScale();
    void lineBeyondTheCurveMovesNothing();
    void refusedScales_data();
    void refusedScales();
    void refusedScaleKeepsTheScaleInForce();
};

void TestFineTuningRules::openingPlacesTheLines()
{
    Panel p;
    QCOMPARE(p.rules.position(Line::Start), 0.0);
    QCOMPARE(p.rules.position(Line::Inbetween), 300.0);
    QCOMPARE(p.rules.position(Line::End), 400.0);
    QCOMPARE(p.rules.magnifyEffectLine(), 0.0);
    QCOMPARE(p.rules.magnifyInbetweenLine(), 300.0);
    QCOMPARE(p.rules.magnifyEndLine(), 400.0);
    QCOMPARE(p.rules.scaleText(), QStringLiteral("1"));
    QVERIFY(p.rules.takeMessages().isEmpty());
    // Every placement set its line, so the magnify panel restarted each time.
    QCOMPARE(p.rules.magnifyRestarts(), 3);
}

void TestFineTuningRules::scaleTooBigKeepsTheLine()
{
    Panel p;
    QVERIFY(!p.rules.setScale(2));
    QCOMPARE(p.rules.takeMessages(), QStringList{tooBig});
    QCOMPARE(p.rules.position(Line::Inbetween), 300.0);
    QCOMPARE(p.rules.magnifyScale(), 1.0);
    QCOMPARE(p.rules.scaleText(), QStringLiteral("1"));
}

void TestFineTuningRules::scaleMovesTheInbetweenLine()
{
    Panel p;
    QVERIFY(p.rules.setScale(1.1));
    QCOMPARE(p.rules.position(Line::Inbetween), 330.0);
    QCOMPARE(p.rules.scaleText(), QStringLiteral("1.1"));
    // Every scale is applied to the same point until a line is set again.
    QVERIFY(p.rules.setScale(1.2));
    QCOMPARE(p.rules.position(Line::Inbetween), 360.0);
    QCOMPARE(p.rules.inbetweenAnchor(), 300.0);
    QVERIFY(p.rules.takeMessages().isEmpty());
}

void TestFineTuningRules::startLinePastTheInbetweenLine()
{
    Panel p;
    p.rules.typeLine(Line::Start, 350);
    QCOMPARE(p.rules.position(Line::Start), 200.0);
    QCOMPARE(p.rules.magnifyEffectLine(), 200.0);
    QCOMPARE(p.rules.takeMessages(), QStringList{keepInside});
    // Dragged past it with the slider: the same repair.
    Panel q;
    q.rules.dragLine(Line::Start, 310);
    QCOMPARE(q.rules.position(Line::Start), 200.0);
    QCOMPARE(q.rules.takeMessages(), QStringList{keepInside});
}

void TestFineTuningRules::totalScaleAcrossALineMove()
{
    Panel p;
    p.rules.setScale(1.1);
    const int restarts = p.rules.magnifyRestarts();
    // The end line is set further right (Enter): the magnify panel restarts
    // at scale 1 from the curves as they are, the total stays 1.1.
    p.rules.typeLine(Line::End, 1000);
    QCOMPARE(p.rules.magnifyRestarts(), restarts + 1);
    QCOMPARE(p.rules.magnifyScale(), 1.0);
    QCOMPARE(p.rules.inbetweenAnchor(), 330.0);
    QVERIFY(p.rules.setScale(1.5));
    QCOMPARE(p.rules.scaleText(), QStringLiteral("1.65"));
    QCOMPARE(p.rules.position(Line::Inbetween), 495.0);
    // A slider release sets the line as well.
    p.rules.releaseLine(Line::Start);
    QCOMPARE(p.rules.inbetweenAnchor(), 495.0);
    QVERIFY(p.rules.setScale(1.1));
    QCOMPARE(p.rules.scaleText(), QStringLiteral("1.815"));
}

void TestFineTuningRules::inbetweenLineStopsAtTheBlueLines_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("moved");
    QTest::addColumn<double>("result");
    QTest::newRow("beyond the end line") << 0.0 << 450.0 << 400.0;
    QTest::newRow("left of the start line") << 100.0 << 50.0 << 100.0;
}

void TestFineTuningRules::inbetweenLineStopsAtTheBlueLines()
{
    QFETCH(double, start);
    QFETCH(double, moved);
    QFETCH(double, result);
    Panel p;
    p.rules.typeLine(Line::Start, start);
    p.rules.takeMessages();
    p.rules.dragLine(Line::Inbetween, moved);
    QCOMPARE(p.rules.position(Line::Inbetween), result);
    QCOMPARE(p.rules.inbetweenAnchor(), result);
    QCOMPARE(p.rules.takeMessages(), QStringList{keepInside});
}

void TestFineTuningRules::endLineLeftOfTheInbetweenLine()
{
    Panel p;
    p.rules.typeLine(Line::End, 250);
    QCOMPARE(p.rules.position(Line::End), 400.0);
    QCOMPARE(p.rules.magnifyEndLine(), 400.0);
    QCOMPARE(p.rules.takeMessages(), QStringList{keepInside});
}

void TestFineTuningRules::endLineLeftOfThreeHundredAtOpening()
{
    // The lines first stand at 200: placing the in-between line at 300 finds
    // the end line still left of it.
    Panel p(200);
    QCOMPARE(p.rules.takeMessages(), QStringList{keepInside});
    QCOMPARE(p.rules.position(Line::Inbetween), 200.0);
    QCOMPARE(p.rules.position(Line::End), 400.0);
}

void TestFineTuningRules::repairBelowTheLeftLimit()
{
    // The in-between line near 0: the start line cannot go to M - 100 < 0,
    // so it stays, and the repair stops instead of running on.
    Panel p;
    p.rules.typeLine(Line::Start, 0);
    p.rules.typeLine(Line::Inbetween, 50);
    p.rules.takeMessages();
    p.rules.typeLine(Line::Start, 60);
    QCOMPARE(p.rules.position(Line::Start), 60.0);
    QCOMPARE(p.rules.magnifyEffectLine(), 0.0);
    QCOMPARE(p.rules.takeMessages(), QStringList{keepInside});
}

void TestFineTuningRules::pressOutsideTheCurveSwallowsOneScale()
{
    Panel p(500, 1000);
    p.rules.typeLine(Line::End, 1500);
    p.rules.typeLine(Line::Inbetween, 1300);
    p.rules.typeLine(Line::Start, 1200); // beyond the curve's last point
    p.rules.pressLine(Line::Start);
    p.rules.dragLine(Line::Start, 800);
    p.rules.releaseLine(Line::Start);
    p.rules.takeMessages();
    QVERIFY(p.rules.setScale(1.1));
    QCOMPARE(p.rules.position(Line::Inbetween), 1300.0);
    QCOMPARE(p.rules.scaleText(), QStringLiteral("1"));
    QVERIFY(p.rules.setScale(1.2));
    QCOMPARE(p.rules.position(Line::Inbetween), 800.0 + 500.0 * 1.2);
    QCOMPARE(p.rules.scaleText(), QStringLiteral("1.2"));
}

void TestFineTuningRules::lineBeyondTheCurveMovesNothing()
{
    Panel p(500, 1000);
    p.rules.typeLine(Line::End, 1500);
    p.rules.typeLine(Line::Inbetween, 1300);
    p.rules.typeLine(Line::Start, 1200);
    QVERIFY(p.rules.setScale(1.1));
    QCOMPARE(p.rules.position(Line::Inbetween), 1300.0);
    QCOMPARE(p.rules.magnifyScale(), 1.1);
    // A curve without points: every line lies beyond it.
    Panel empty(500, std::nan(""));
    QVERIFY(empty.rules.setScale(1.1));
    QCOMPARE(empty.rules.position(Line::Inbetween), 300.0);
}

void TestFineTuningRules::refusedScales_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -1.0;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("no number") << std::nan("");
}

void TestFineTuningRules::refusedScales()
{
    QFETCH(double, scale);
    Panel p;
    p.rules.setScale(1.1);
    QVERIFY(!p.rules.setScale(scale));
    QCOMPARE(p.rules.position(Line::Inbetween), 330.0);
    QCOMPARE(p.rules.magnifyScale(), 1.1);
    QCOMPARE(p.rules.scaleText(), QStringLiteral("1.1"));
}

void TestFineTuningRules::refusedScaleKeepsTheScaleInForce()
{
    Panel p;
    p.rules.setScale(1.1);
    QVERIFY(!p.rules.setScale(1.5)); // 450 lies beyond the end line
    QCOMPARE(p.rules.takeMessages(), QStringList{tooBig});
    QCOMPARE(p.rules.magnifyScale(), 1.1);
    QCOMPARE(p.rules.position(Line::Inbetween), 330.0);
    // The start line moved by its slider's keys (no release): the point the
    // scale moves now lies left of it, so every scale would carry it there.
    Panel q;
    q.rules.setScale(1.2);
    q.rules.dragLine(Line::Start, 320);
    QVERIFY(q.rules.takeMessages().isEmpty());
    QVERIFY(!q.rules.setScale(1.1));
    QCOMPARE(q.rules.takeMessages(), QStringList{tooSmall});
    QCOMPARE(q.rules.position(Line::Inbetween), 360.0);
    QCOMPARE(q.rules.magnifyScale(), 1.2);
}

QTEST_APPLESS_MAIN(TestFineTuningRules)
#include "tst_finetuningrules.moc"

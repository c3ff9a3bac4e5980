// Alignment by the user's arrows: the point-to-point step reading the
// arrow-line file beside the auto-process file, and one arrow list aligned
// as a whole. The rework curve B-1 and the reference curve B-2 hold points
// every 50 from 0 to 400.
#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "app/vorlixworkbench.h"
#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "platform/workbenchsignals.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/workbenchtest.h"

namespace {
// Evenly spaced, so index times 50 is the key: at(2) starts at 100 and at(6) at 300.
const QVector<double> kAlignKeys{0, 50, 100, 150, 200, 250, 300, 350, 400};

using Doubles = QVector<double>;
} // namespace

// Each test works on the pair m_src and m_des. Alignment may move the keys of m_src only, so
// comparing keysOf(m_src) with kAlignKeys shows whether a step changed anything.
class TestArrowAlign : public WorkbenchTest
{
    Q_OBJECT
public:
    TestArrowAlign() : WorkbenchTest(cEngineer) {}

private slots:
    void missingFileAnswersOnceThenStaysSilent();
    void stepWithoutFileSendsNoSecondReply();
    void emptyListIsReported();
    void stepArrowsMoveTheGroup();
    void otherStepsArrowsMoveNothing();
    void failedStretchIsNoSuccess();
    void listAlignPairsSortedKeys_data();
    void listAlignPairsSortedKeys();
    void listAlignSkipsAndFails();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    // The parentheses matter: Doubles(9, 5) is nine fives, while braces would make a list of two
    // numbers. The values are flat because the tests look at keys alone.
    void setUpCurves()
    {
        m_src = addCurve(wb(), "B-1", kAlignKeys, Doubles(kAlignKeys.size(), 5));
        m_des = addCurve(wb(), "B-2", kAlignKeys, Doubles(kAlignKeys.size(), 6));
    }
    // The arrow file shares only its folder with steps.txt, not its base name. The path must be
    // set before a step runs, as the file is looked for beside it.
    void writeArrowFile(const QByteArray& text)
    {
        QDir(m_env->path()).mkpath("project");
        wb()->lastOpenAutoProcessorPath = m_env->filePath("project/steps.txt");
        m_env->writeFile("project/run - ArrowLineData.json", text);
    }

    QCPGraph* m_src = nullptr;
    QCPGraph* m_des = nullptr;
};

// The missing file is reported once and then answered with "skip", even for another step number.
// Triggering the helper action arms the warning again.
void TestArrowAlign::missingFileAnswersOnceThenStaysSilent()
{
    setUpCurves();
    wb()->lastOpenAutoProcessorPath = m_env->filePath("steps.txt");
    QCOMPARE(wb()->doPointToPointAlign(1, m_src, m_des),
             QStringLiteral("Cannot do the [p2p align] without arrowLindData.json. : |"));
    QCOMPARE(wb()->doPointToPointAlign(2, m_src, m_des), QStringLiteral("skip"));
    QCOMPARE(keysOf(m_src), kAlignKeys);
    // A new helper warns again.
    wb()->on_actionAuto_Process_Helper_2_triggered();
    QCOMPARE(wb()->doPointToPointAlign(3, m_src, m_des),
             QStringLiteral("Cannot do the [p2p align] without arrowLindData.json. : |"));
}

void TestArrowAlign::stepWithoutFileSendsNoSecondReply()
{
    setUpCurves();
    wb()->lastOpenAutoProcessorPath = m_env->filePath("steps.txt");
    QSignalSpy done(wb()->workbenchSignals(), &WorkbenchSignals::vorlixExecute_Done);
    const QStringList step{"B-1", "point-to-point align", "B-2"};
    wb()->doManipulateExecute(1, 0, step);
    wb()->doManipulateExecute(2, 0, step);
    // The second run gets "skip" from the alignment and sends no done notice, so two executions
    // leave one reply.
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.at(0).at(2).toString(),
             QStringLiteral("Cannot do the [p2p align] without arrowLindData.json. __ __"));
}

// A file that exists but lists no arrows gets its own message, unlike a missing file.
void TestArrowAlign::emptyListIsReported()
{
    setUpCurves();
    writeArrowFile(arrowLineFile({}));
    QCOMPARE(wb()->doPointToPointAlign(1, m_src, m_des),
             QStringLiteral("Something wrong with the content of arrowLindData.json. : |"));
    QCOMPARE(keysOf(m_src), kAlignKeys);
}

void TestArrowAlign::stepArrowsMoveTheGroup()
{
    setUpCurves();
    // Listed in falling order: each list is sorted on its own.
    writeArrowFile(
        arrowLineFile({arrowLineObject(4, 300, 260), arrowLineObject(5, 50, 400),
                       arrowLineObject(4, 100, 130), "{\"actionId\": 4, \"startPos\": [1]}"}));
    // Of the four entries only two count: the one for step 5 is passed over, and the one whose
    // startPos has a single number doesn't stop the step. Sorted starts 100, 300 meet sorted ends
    // 130, 260.
    QCOMPARE(wb()->doPointToPointAlign(4, m_src, m_des), QStringLiteral("done"));
    const Doubles keys = keysOf(m_src);
    QCOMPARE(keys.at(2), 130.0);
    QCOMPARE(keys.at(6), 260.0);
    // Key 0 stays put and the keys between anchors are stretched in proportion: 50 becomes 50 *
    // 130 / 100 = 65. Past the last arrow the slope of the last stretch goes on: 260 + 100 * (260
    // - 130) / 200 = 325.
    QCOMPARE(keys.at(0), 0.0);
    QCOMPARE(keys.at(1), 65.0);
    QCOMPARE(keys.at(8), 325.0);
    QCOMPARE(keysOf(m_des), kAlignKeys);
}

void TestArrowAlign::otherStepsArrowsMoveNothing()
{
    setUpCurves();
    writeArrowFile(arrowLineFile({arrowLineObject(7, 100, 130)}));
    // Arrows for step 7 only are no error for step 4: it reports "done" with the keys as they
    // were, whereas an empty list is reported as a problem.
    QCOMPARE(wb()->doPointToPointAlign(4, m_src, m_des), QStringLiteral("done"));
    QCOMPARE(keysOf(m_src), kAlignKeys);
}

void TestArrowAlign::failedStretchIsNoSuccess()
{
    setUpCurves();
    // Two arrows start at 100, so the sorted starts don't rise strictly. The step fails before any
    // key is moved.
    writeArrowFile(arrowLineFile({arrowLineObject(4, 100, 130), arrowLineObject(4, 100, 150)}));
    QCOMPARE(wb()->doPointToPointAlign(4, m_src, m_des),
             QStringLiteral("fail__point-to-point align of curve id 1, "
                            "VorlixWorkbench::verticalList_align verticalList not increasing"));
    QCOMPARE(keysOf(m_src), kAlignKeys);
    // Without a source curve there is no number to report, so the text says N/A instead.
    QCOMPARE(wb()->doPointToPointAlign(4, nullptr, m_des),
             QStringLiteral("fail__point-to-point align of curve id N/A, "
                            "VorlixWorkbench::verticalList_align srcCurve nullptr"));
}

// The second row has crossing arrows. Starts and ends are sorted separately, so 100 is paired with
// 130 and 300 with 300, not with the ends the arrows were drawn to.
void TestArrowAlign::listAlignPairsSortedKeys_data()
{
    QTest::addColumn<Doubles>("starts");
    QTest::addColumn<Doubles>("ends");
    QTest::addColumn<double>("at100");
    QTest::addColumn<double>("at300");
    QTest::newRow("100->130, 300->260") << Doubles{100, 300} << Doubles{130, 260} << 130.0 << 260.0;
    QTest::newRow("100->300, 300->130") << Doubles{100, 300} << Doubles{300, 130} << 130.0 << 300.0;
}

void TestArrowAlign::listAlignPairsSortedKeys()
{
    QFETCH(Doubles, starts);
    QFETCH(Doubles, ends);
    QFETCH(double, at100);
    QFETCH(double, at300);
    setUpCurves();
    // ArrowList takes plain pointers, so this vector keeps the arrows alive until the alignment is
    // done.
    std::vector<std::unique_ptr<ArrowData>> owned;
    ArrowList list;
    for (int i = 0; i < starts.size(); ++i) {
        owned.emplace_back(new ArrowData(1, nullptr, "B-1", "B-2", QString()));
        owned.back()->setStartKey(starts.at(i));
        owned.back()->setEndKey(ends.at(i));
        list.append(owned.back().get());
    }
    QCOMPARE(wb()->arrowListAlign(list), QStringLiteral("DONE"));
    QCOMPARE(keysOf(m_src).at(2), at100);
    QCOMPARE(keysOf(m_src).at(6), at300);
}

void TestArrowAlign::listAlignSkipsAndFails()
{
    setUpCurves();
    // The list call answers in capitals, "SKIP" and "DONE", while the step call uses "skip" and
    // "done". Callers comparing the text must not mix them.
    QCOMPARE(wb()->arrowListAlign(ArrowList()), QStringLiteral("SKIP"));
    // The 7 in the expected message comes from the name B-7, which was never added to the chart.
    ArrowData missing(1, nullptr, "B-7", "B-2", QString());
    missing.setStartKey(100);
    missing.setEndKey(120);
    ArrowList list;
    list.append(&missing);
    QCOMPARE(wb()->arrowListAlign(list),
             QStringLiteral(
                 "fail__arrow align of curve id 7, the start or end curve is not on the chart"));
    ArrowData same(1, nullptr, "B-1", "B-2", QString());
    same.setStartKey(100);
    same.setEndKey(120);
    ArrowData again(1, nullptr, "B-1", "B-2", QString());
    again.setStartKey(100);
    again.setEndKey(140);
    // Equal starts fail here as in the step, even though the ends 120 and 140 differ.
    ArrowList equalStarts;
    equalStarts.append(&same);
    equalStarts.append(&again);
    QCOMPARE(wb()->arrowListAlign(equalStarts),
             QStringLiteral("fail__arrow align of curve id 1, "
                            "VorlixWorkbench::verticalList_align verticalList not increasing"));
    QCOMPARE(keysOf(m_src), kAlignKeys);
}

QTEST_MAIN(TestArrowAlign)
#include "tst_arrowalign.moc"

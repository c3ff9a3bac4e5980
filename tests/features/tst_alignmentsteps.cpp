/*
 * Plays alignment steps on curves in a whole workbench window and compares replies, keys and
 * values with numbers worked out by hand. Some tests go through playStep(), which takes curves and
 * process by name; others call a function directly to reach null arguments or single helpers. The
 * axis scales are set first where they decide between matching levels by a ratio or by a
 * difference. Anchors travel through the shared anchorsCollection: collect() fills it and the
 * anchors align step empties it. The split line and the pointers in featureAlignment() carry a
 * grouped align from one step to the next.
 */
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "autoprocess/sautoprocesser.h"
#include "features/featurealignment.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"
#include "support/alignsteps.h"
#include "support/chartfixtures.h"
#include "support/workbenchtest.h"

// The alignment procedures of the step table on chart curves: level
// matchings, the anchor stretches, the falling-edge align and the
// anchors-align history file.
class TestAlignmentSteps : public WorkbenchTest
{
    Q_OBJECT
public:
    TestAlignmentSteps() : WorkbenchTest(cEngineer) {}

private slots:
    void groupNormalizeMeetsTheLevel_data();
    void groupNormalizeMeetsTheLevel();
    void groupNormalizeOntoItselfChangesNothing_data();
    void groupNormalizeOntoItselfChangesNothing();
    void atomicUnitAlignMeetsTheMaximum_data();
    void atomicUnitAlignMeetsTheMaximum();
    void allToOneLeavesTheDestinationAndOtherElements();
    void atomicUnitAlignMissingCurves();
    void anchorsAlignStretchesAnchorByAnchor();
    void anchorsAlignRefusalsMoveNothing_data();
    void anchorsAlignRefusalsMoveNothing();
    void anchorsAlignWithoutAnchorsSendsNoReply();
    void bowlCoverHalfR();
    void bowlCoverFailures_data();
    void bowlCoverFailures();
    void fallingEdgeWithoutBottomMovesNothing();
    void historyFileThroughTheMainWindow();
    void referenceAlCurve_data();
    void referenceAlCurve();
    void mqwAlignWithoutSourcePeaks();
    void peakAlignByMagnifyOnTheSecondPeaks();
    void groupedAlignWorksThroughTheSiliconAreas();
    void checkRelationshipRefusals();
    void carbonShiftOntoTheLastInPeak();
    void chainOfStepsIsUndoneAsAWhole();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    TessalinePlot* plot() const { return wb()->ui->customPlot; }
    // A log y axis makes the level matchings divide by a ratio, a linear one makes them add a
    // difference, so a test whose numbers depend on this calls it before the step.
    void setAxes(bool xLog, bool yLog)
    {
        plot()->xAxis->setScaleType(xLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        plot()->yAxis->setScaleType(yLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    }
    QCPGraph* curve(const QString& name, const QVector<double>& keys, const QVector<double>& values)
    {
        return addCurve(wb(), name, keys, values);
    }
    // Adds one anchor to the collection the anchors align step reads: source depth as key, then
    // source curve, source point, destination curve and destination point. The map keeps the
    // anchors in order of depth whatever the order of the calls, and a second anchor at the same
    // source depth would replace the first. The depth is taken as the curve stands now, so collect
    // after any step that moves the source.
    void collect(QCPGraph* src, int srcIndex, QCPGraph* des, int desIndex)
    {
        const double depth = keysOf(src).value(srcIndex);
        wb()->featureAlignment().anchorsCollection.insert(
            depth, {double(wb()->get_Curve_index(src->name())), double(srcIndex),
                    double(wb()->get_Curve_index(des->name())), double(desIndex)});
    }
    // An Al profile every 10 nm from 0 to 990 at 100 counts, with sharp
    // peaks of 1e5 (shoulders 1e4) at the given depths.
    QCPGraph* alProfile(const QString& name, const QVector<double>& peaks)
    {
        QVector<double> keys, values;
        for (int i = 0; i < 100; ++i) {
            const double k = i * 10.0;
            keys.append(k);
            // A background with some noise, so its most frequent level is 101.
            double v = 100 + i % 3;
            // The exact compares work because the depths are whole multiples of 10; a depth off
            // that grid would leave no trace in the profile. For a peak at 200, the keys 190 and
            // 210 get 1e4. qMax keeps a peak of 1e5 from being lowered to a shoulder by a
            // neighbouring peak 10 away.
            for (double p : peaks)
                v = k == p ? 1e5 : (qAbs(k - p) == 10 ? qMax(v, 1e4) : v);
            values.append(v);
        }
        return curve(name, keys, values);
    }
    // In-4 every 1 nm over a noisy background of 10 to 12 counts, with
    // peaks of 1e4 (shoulders 500) at 100, 120 and 140.
    QCPGraph* inProfile()
    {
        QVector<double> keys, values;
        for (int k = 0; k <= 300; ++k) {
            keys.append(k);
            const bool peak = k == 100 || k == 120 || k == 140;
            const bool shoulder =
                !peak && (k == 99 || k == 101 || k == 119 || k == 121 || k == 139 || k == 141);
            values.append(peak ? 1e4 : (shoulder ? 500 : 10 + k % 3));
        }
        return curve(QStringLiteral("In-4"), keys, values);
    }
};

void TestAlignmentSteps::groupNormalizeMeetsTheLevel_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<double>("srcLevel");
    QTest::addColumn<double>("desLevel");
    QTest::addColumn<double>("memberLevel");
    QTest::addColumn<double>("memberAfter");
    // The ratio 2 halves the group on a log axis; a linear axis takes the
    // difference 10 off every value of the group.
    QTest::newRow("log") << true << 2e18 << 1e18 << 4e18 << 2e18;
    QTest::newRow("linear") << false << 20.0 << 10.0 << 40.0 << 30.0;
}

void TestAlignmentSteps::groupNormalizeMeetsTheLevel()
{
    QFETCH(bool, yLog);
    QFETCH(double, srcLevel);
    QFETCH(double, desLevel);
    QFETCH(double, memberLevel);
    QFETCH(double, memberAfter);
    setAxes(false, yLog);
    // The source covers 0 to 500, the destination 10 to 800: both are
    // averaged over 0 to 500, so the destination's high tail does not count.
    QCPGraph* src = curve(QStringLiteral("B-2"), {0, 100, 250, 500}, QVector<double>(4, srcLevel));
    QCPGraph* member = curve(QStringLiteral("As-2"), {0, 300}, {memberLevel, memberLevel});
    // The point at 800 is the trap: in the linear row a mean over all four values would be (3 * 10
    // + 10000) / 4 = 2507.5 instead of 10, and the source would end far too high.
    QCPGraph* des = curve(QStringLiteral("B-1"), {10, 200, 500, 800},
                          {desLevel, desLevel, desLevel, 1000 * desLevel});
    groupCurves(wb(), {src, member});
    QCOMPARE(playStep(wb(), QStringLiteral("B-2"), QStringLiteral("group normalize"),
                      QStringLiteral("B-1")),
             QStringLiteral("done"));
    for (double v : valuesOf(src))
        QCOMPARE(v, desLevel);
    for (double v : valuesOf(member))
        QCOMPARE(v, memberAfter);
    QCOMPARE(valuesOf(des).last(), 1000 * desLevel);
}

void TestAlignmentSteps::groupNormalizeOntoItselfChangesNothing_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::newRow("log") << true;
    QTest::newRow("linear") << false;
}

void TestAlignmentSteps::groupNormalizeOntoItselfChangesNothing()
{
    QFETCH(bool, yLog);
    setAxes(false, yLog);
    QCPGraph* src = curve(QStringLiteral("B-2"), {0, 100, 200}, {3, 5, 7});
    QCOMPARE(wb()->doGroupNormalize(src, src), QStringLiteral("done"));
    QCOMPARE(valuesOf(src), (QVector<double>{3, 5, 7}));
}

void TestAlignmentSteps::atomicUnitAlignMeetsTheMaximum_data()
{
    QTest::addColumn<bool>("yLog");
    QTest::addColumn<QVector<double>>("after");
    // The maxima are 50 and 100. By ratio 10, 50, 20 are divided by 1/2; by difference 50 is added
    // to each, so both rows meet at 100 but the other points differ.
    QTest::newRow("log: divided by the ratio 1/2") << true << QVector<double>{20, 100, 40};
    QTest::newRow("linear: the difference 50 added") << false << QVector<double>{60, 100, 70};
}

void TestAlignmentSteps::atomicUnitAlignMeetsTheMaximum()
{
    QFETCH(bool, yLog);
    QFETCH(QVector<double>, after);
    setAxes(false, yLog);
    QCPGraph* src = curve(QStringLiteral("B-2"), {0, 10, 20}, {10, 50, 20});
    curve(QStringLiteral("B-1"), {0, 12, 24}, {5, 100, 5});
    QCOMPARE(
        playStep(wb(), QStringLiteral("B-2"), QStringLiteral("a.u. align"), QStringLiteral("B-1")),
        QStringLiteral("done"));
    QCOMPARE(valuesOf(src), after);
}

void TestAlignmentSteps::allToOneLeavesTheDestinationAndOtherElements()
{
    setAxes(false, false);
    QCPGraph* other = curve(QStringLiteral("C-2"), {0, 10}, {1, 7});
    QCPGraph* b2 = curve(QStringLiteral("B-2"), {0, 10, 20}, {10, 50, 20});
    QCPGraph* b1 = curve(QStringLiteral("B-1"), {0, 12, 24}, {5, 100, 5});
    QCPGraph* b3 = curve(QStringLiteral("B-3"), {0, 10}, {1, 90});
    // The source named in the step is a C curve, yet the B curves are matched: the destination's
    // element picks the curves. C-2 itself is not touched.
    QCOMPARE(playStep(wb(), QStringLiteral("C-2"), QStringLiteral("all-to-one a.u. align"),
                      QStringLiteral("B-1")),
             QStringLiteral("done"));
    QCOMPARE(valuesOf(b1), (QVector<double>{5, 100, 5}));
    QCOMPARE(valuesOf(b2), (QVector<double>{60, 100, 70}));
    // Classifying may have moved B-3 to another axis; either way its maximum meets.
    QCOMPARE(valuesOf(b3).last(), 100.0);
    QCOMPARE(valuesOf(other), (QVector<double>{1, 7}));
}

void TestAlignmentSteps::atomicUnitAlignMissingCurves()
{
    QCPGraph* b = curve(QStringLiteral("B-1"), {0, 10}, {1, 2});
    QCOMPARE(wb()->doAtomicUnitAlign(nullptr, b), QStringLiteral("cannot find srcCurve"));
    QCOMPARE(wb()->doAtomicUnitAlign(b, nullptr), QStringLiteral("cannot find desCurve"));
    QCOMPARE(wb()->do_All_to_One_AtomicUnitAlign(b, nullptr),
             QStringLiteral("cannot find desCurve"));
    QCOMPARE(valuesOf(b), (QVector<double>{1, 2}));
}

void TestAlignmentSteps::anchorsAlignStretchesAnchorByAnchor()
{
    setAxes(false, true);
    // 100 onto 125 and 300 onto 340, from line 0: the first stretch puts
    // 300 at 375 and the line at 124, the second puts 375 on 340.
    QCPGraph* src = curve(QStringLiteral("Al-2"), {0, 100, 200, 300, 400}, {1, 2, 3, 4, 5});
    // A group member without anchors of its own: it takes both stretches of the source. 50 goes to
    // 62.5 and stays there, 150 goes to 187.5 and then to about 178.6.
    QCPGraph* member = curve(QStringLiteral("In-2"), {50, 150}, {1, 1});
    QCPGraph* des = curve(QStringLiteral("Al-1"), {0, 125, 340, 500}, {1, 2, 3, 4});
    groupCurves(wb(), {src, member});
    collect(src, 1, des, 1);
    collect(src, 3, des, 2);
    const int before = wb()->get_undoStack_Size();
    QCOMPARE(playStep(wb(), QStringLiteral("pass"), QStringLiteral("anchors align"),
                      QStringLiteral("pass")),
             QStringLiteral("done"));
    QVERIFY(wb()->featureAlignment().anchorsCollection.isEmpty());
    // Two stretches of two curves still make one undo entry, so one undo takes the whole align
    // back.
    QCOMPARE(wb()->get_undoStack_Size(), before + 1);
    // The second factor is measured from the line at 124, not from 0, so the anchor already placed
    // at 125 hardly moves: it ends at 124 + 216 / 251, about 124.86.
    const double m = 216.0 / 251; // (340 - 124) / (375 - 124)
    const auto second = [m](double k) { return k < 124 ? k : 124 + (k - 124) * m; };
    compareKeys(keysOf(src), {0, second(125), second(250), 340, second(500)});
    compareKeys(keysOf(member), {second(62.5), second(187.5)});
    compareKeys(keysOf(des), {0, 125, 340, 500});
}

void TestAlignmentSteps::anchorsAlignRefusalsMoveNothing_data()
{
    QTest::addColumn<bool>("xLog");
    QTest::addColumn<QVector<double>>("desKeys");
    QTest::addColumn<int>("firstDes");
    // firstDes and secondDes are indexes into desKeys. In the first row 100 goes onto 125, which
    // puts the line at 124; the second anchor aims at 110, left of that line, where no stretch
    // with a positive factor can take it.
    QTest::addColumn<int>("secondDes");
    // The source anchors sit at 100 and 300.
    QTest::newRow("second destination behind the line")
        << false << QVector<double>{0, 110, 125} << 2 << 1;
    // Point 1 lies at 0, on the starting line, so the first stretch would have the factor 0 and
    // press the keys onto the line.
    QTest::newRow("destination on the line") << false << QVector<double>{-10, 0, 20} << 1 << 2;
    // The line ends one left of 125, so the second stretch's power is infinite.
    QTest::newRow("log: equal destinations") << true << QVector<double>{1, 125, 340} << 1 << 1;
}

void TestAlignmentSteps::anchorsAlignRefusalsMoveNothing()
{
    QFETCH(bool, xLog);
    QFETCH(QVector<double>, desKeys);
    QFETCH(int, firstDes);
    QFETCH(int, secondDes);
    setAxes(xLog, true);
    // The keys begin at 1 because one row runs on a log x axis, where 0 has no place.
    QCPGraph* src = curve(QStringLiteral("Al-2"), {1, 100, 200, 300}, {1, 2, 3, 4});
    QCPGraph* des = curve(QStringLiteral("Al-1"), desKeys, {1, 2, 3});
    collect(src, 1, des, firstDes);
    collect(src, 3, des, secondDes);
    const QString reply = playStep(wb(), QStringLiteral("pass"), QStringLiteral("anchors align"),
                                   QStringLiteral("pass"));
    QVERIFY2(reply.startsWith(QLatin1String("fail__")), qPrintable(reply));
    // In the first and third row the first anchor alone could be met. The source still keeps all
    // its keys, so a refusal leaves no half-done align.
    QCOMPARE(keysOf(src), (QVector<double>{1, 100, 200, 300}));
    QCOMPARE(keysOf(des), desKeys);
    // The collection is emptied after a refusal as well, so the next step does not meet the old
    // anchors.
    QVERIFY(wb()->featureAlignment().anchorsCollection.isEmpty());
}

void TestAlignmentSteps::anchorsAlignWithoutAnchorsSendsNoReply()
{
    curve(QStringLiteral("Al-1"), {0, 10}, {1, 2});
    // The step stays silent without anchors, while the function called directly tells a null
    // collection from an empty one by its text.
    QCOMPARE(playStep(wb(), QStringLiteral("pass"), QStringLiteral("anchors align"),
                      QStringLiteral("pass")),
             QStringLiteral("<none>"));
    QCOMPARE(wb()->do_AnchorsAlign(nullptr), QStringLiteral("cannot find collection of anchors"));
    QMap<double, QList<double>> empty;
    QCOMPARE(wb()->do_AnchorsAlign(&empty), QStringLiteral("collection of anchors is empty"));
    // An entry naming a curve or point that is not there moves nothing.
    QMap<double, QList<double>> stale{{10.0, {0, 1, 7, 1}}};
    QVERIFY(wb()->do_AnchorsAlign(&stale).startsWith(QLatin1String("fail__")));
}

void TestAlignmentSteps::bowlCoverHalfR()
{
    setAxes(false, true);
    QCPGraph* src = curve(QStringLiteral("Al-2"), {0, 100, 200, 300, 400, 500}, {1, 2, 3, 4, 5, 6});
    QCPGraph* des = curve(QStringLiteral("Al-1"), {0, 100, 200, 330, 460}, {1, 2, 3, 4, 5});
    // The lists hold point indexes and are read in pairs, so both need the same length. Anchors 2
    // and 3, counted from 0, are points 3 and 4: keys 300 and 400 on the source, 330 and 460 on
    // the destination.
    QList<double> srcAnchors{1, 2, 3, 4}, desAnchors{1, 2, 3, 4};
    // Only anchors 2 and 3 are taken: 300 onto 330 from line 150, then the
    // line 329 and 400 (now 450) onto 460; the line ends at 461.
    QCOMPARE(
        wb()->featureAlignment().procedures().do_bowlCover_Align(src, &srcAnchors, des, &desAnchors, 150, QStringLiteral("half_R")),
        QStringLiteral("done"));
    const double m = 131.0 / 121; // (460 - 329) / (450 - 329)
    const auto second = [m](double k) { return k < 329 ? k : 329 + (k - 329) * m; };
    compareKeys(keysOf(src), {0, 100, 210, second(330), 460, second(570)});
    QVERIFY(qAbs(wb()->featureAlignment().groupAlign_splitLine - 461) < 1e-9);
    // Nothing taken: the line is the start line.
    QList<double> one{1}, oneDes{1};
    QCOMPARE(wb()->featureAlignment().procedures().do_bowlCover_Align(src, &one, des, &oneDes, 42, QStringLiteral("half_R")),
             QStringLiteral("done"));
    QCOMPARE(wb()->featureAlignment().groupAlign_splitLine, 42.0);
}

void TestAlignmentSteps::bowlCoverFailures_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("withSrc");
    QTest::addColumn<bool>("withDes");
    // The column picks a destination list: 2 gives a matching one, 1 a list that is too short, -2
    // a falling one.
    QTest::addColumn<int>("desAnchors");
    QTest::addColumn<QString>("reply");
    QTest::newRow("type") << "half" << true << true << 2
                          << " type cannot be reconigzed in do_bowlCover_Align()";
    QTest::newRow("source") << "full" << false << true << 2 << "srcCurve cannot be found";
    QTest::newRow("destination") << "full" << true << false << 2 << "desCurve cannot be found";
    QTest::newRow("counts") << "full" << true << true << 1
                            << "src_anchors counts and des_anchors counts mis-match";
    // Source point 1 (100) onto destination point 2 (200) puts the line at 199; the second anchor
    // aims at 100, left of it. The reply counts anchors from 0, so the second one is anchor 1.
    QTest::newRow("falling anchors") << "full" << true << true << -2
                                     << "fail__ bowl cover anchor 1 cannot be stretched (equal, "
                                        "falling or on the line)";
}

void TestAlignmentSteps::bowlCoverFailures()
{
    QFETCH(QString, type);
    QFETCH(bool, withSrc);
    QFETCH(bool, withDes);
    QFETCH(int, desAnchors);
    QFETCH(QString, reply);
    QCPGraph* src = curve(QStringLiteral("Al-2"), {0, 100, 200, 300}, {1, 2, 3, 4});
    QCPGraph* des = curve(QStringLiteral("Al-1"), {0, 100, 200, 300}, {1, 2, 3, 4});
    QList<double> srcList{1, 3};
    // -2: the second destination anchor lies left of the first.
    QList<double> desList = desAnchors == -2  ? QList<double>{2, 1}
                            : desAnchors == 1 ? QList<double>{1}
                                              : QList<double>{1, 3};
    QCOMPARE(wb()->featureAlignment().procedures().do_bowlCover_Align(withSrc ? src : nullptr, &srcList, withDes ? des : nullptr,
                                      &desList, 0, type),
             reply);
    // In the last row the first anchor could be met on its own, so this also shows that a failure
    // does not leave the first stretch behind.
    QCOMPARE(keysOf(src), (QVector<double>{0, 100, 200, 300}));
}

void TestAlignmentSteps::fallingEdgeWithoutBottomMovesNothing()
{
    // Nothing rises above the Al threshold, so there is no bottom to meet.
    QCPGraph* src = curve(QStringLiteral("Al-2"), {0, 10, 20}, {1, 3, 1});
    curve(QStringLiteral("Al-1"), {0, 12, 24}, {1, 3, 1});
    const QString reply = playStep(wb(), QStringLiteral("Al-2"),
                                   QStringLiteral("falling-edge align"), QStringLiteral("Al-1"));
    QCOMPARE(reply, QStringLiteral("fail__ no quantum-well bottom on Al-2"));
    QCOMPARE(keysOf(src), (QVector<double>{0, 10, 20}));
}

void TestAlignmentSteps::historyFileThroughTheMainWindow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pkg - AnchorsAlignHistory.txt"));
    wb()->featureAlignment().procedures().saveAnchorsAlignHistory_toTxtFile(path);
    // With no history set there is nothing to write, and the file is not even created.
    QVERIFY(!QFile::exists(path));
    // The limits go into the file as the texts typed in these fields, in the order x, y, second y:
    // 1e6 stays 1e6 and is not turned into a number.
    wb()->ui->lineEdit_Xaxis_max->setText(QStringLiteral("0"));
    wb()->ui->lineEdit_Yaxis_max->setText(QStringLiteral("1e6"));
    wb()->ui->lineEdit_Y2axis_max->setText(QStringLiteral("100"));
    wb()->ui->lineEdit_Xaxis_min->setText(QStringLiteral("-1"));
    wb()->ui->lineEdit_Yaxis_min->setText(QStringLiteral("2"));
    wb()->ui->lineEdit_Y2axis_min->setText(QStringLiteral("3"));
    QMap<QString, QMap<double, double>> history;
    history[QStringLiteral("Al-2")] = {{10.5, 12.25}, {300, 301.125}};
    wb()->featureAlignment().procedures().setAnchorsAlignHistory(history);
    wb()->featureAlignment().procedures().saveAnchorsAlignHistory_toTxtFile(path);
    QFile file(path);
    // Opened without the text flag, so the line ends are compared byte by byte. The break after
    // the title line is followed by a lone line feed, and the trailing space after the last pair
    // counts as well.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("actions process history file\r\n\nMax: 0,1e6,100\r\n"
                        "Min: -1,2,3\r\n\r\nAl-2: 10.5, 12.25; 300, 301.125; \r\n"));
    const QString placeholder = dir.filePath(QStringLiteral("pkg.txt"));
    wb()->featureAlignment().procedures().create_txtFile(placeholder);
    QFile dummy(placeholder);
    QVERIFY(dummy.open(QIODevice::ReadOnly));
    QCOMPARE(dummy.readAll(), QByteArray("dummy File"));
}

void TestAlignmentSteps::chainOfStepsIsUndoneAsAWhole()
{
    setAxes(false, true);
    // Two measurements of Al, In and Ga; each measurement one group.
    QCPGraph* al1 = curve(QStringLiteral("Al-1"), {0, 125, 340, 500}, {1e3, 5e4, 2e3, 1e3});
    QCPGraph* in1 = curve(QStringLiteral("In-1"), {0, 200, 400}, {50, 80, 50});
    QCPGraph* ga1 = curve(QStringLiteral("Ga-1"), {0, 250, 500}, {1e5, 1e5, 1e5});
    QCPGraph* al2 = curve(QStringLiteral("Al-2"), {0, 100, 300, 400}, {2e3, 1e5, 4e3, 2e3});
    QCPGraph* in2 = curve(QStringLiteral("In-2"), {0, 150, 350}, {100, 160, 100});
    QCPGraph* ga2 = curve(QStringLiteral("Ga-2"), {0, 200, 400}, {2e5, 2e5, 2e5});
    groupCurves(wb(), {al1, in1, ga1});
    groupCurves(wb(), {al2, in2, ga2});
    const QList<QCPGraph*> all{al1, in1, ga1, al2, in2, ga2};
    QList<QVector<double>> keysBefore, valuesBefore;
    for (QCPGraph* c : all) {
        keysBefore.append(keysOf(c));
        valuesBefore.append(valuesOf(c));
    }
    const int historyBefore = wb()->get_undoStack_Size();
    QCOMPARE(playStep(wb(), QStringLiteral("Ga-2"), QStringLiteral("group normalize"),
                      QStringLiteral("Ga-1"), 1),
             QStringLiteral("done"));
    // The Ga levels 2e5 and 1e5 give the ratio 2, which halves the whole group: In-2 goes from
    // 100, 160, 100 to 50, 80, 50 on the log axis.
    QCOMPARE(valuesOf(ga2), (QVector<double>{1e5, 1e5, 1e5}));
    QCOMPARE(valuesOf(in2), (QVector<double>{50, 80, 50}));
    collect(al2, 1, al1, 1);
    collect(al2, 2, al1, 2);
    QCOMPARE(playStep(wb(), QStringLiteral("pass"), QStringLiteral("anchors align"),
                      QStringLiteral("pass"), 2),
             QStringLiteral("done"));
    QVERIFY(qAbs(keysOf(al2)[2] - 340) < 1e-9);
    QVERIFY(keysOf(in2) != keysBefore[4]);
    QCOMPARE(keysOf(al1), keysBefore[0]);
    // Each of the two steps adds one entry, so two undos lead back to the start: the first takes
    // back the stretch, the second the levels.
    QCOMPARE(wb()->get_undoStack_Size(), historyBefore + 2);
    wb()->z_stackUndo();
    wb()->z_stackUndo();
    // The curves are looked up by name again, since an undo may bring back new curve objects; the
    // pointers from before the undo are not used. The order matches that of the saved keys and
    // values, which are compared by index.
    const QList<QCPGraph*> restored{
        wb()->findGraph(QStringLiteral("Al-1")), wb()->findGraph(QStringLiteral("In-1")),
        wb()->findGraph(QStringLiteral("Ga-1")), wb()->findGraph(QStringLiteral("Al-2")),
        wb()->findGraph(QStringLiteral("In-2")), wb()->findGraph(QStringLiteral("Ga-2"))};
    for (int i = 0; i < restored.size(); ++i) {
        QVERIFY(restored[i]);
        QCOMPARE(keysOf(restored[i]), keysBefore[i]);
        QCOMPARE(valuesOf(restored[i]), valuesBefore[i]);
    }
}

void TestAlignmentSteps::referenceAlCurve_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("peakCounts");
    // peakIndex counts from 0, so index 1 asks for a curve with at least two peaks.
    QTest::addColumn<int>("peakIndex");
    QTest::addColumn<QString>("chosen");
    // The first name is the curve asked about.
    QTest::newRow("Al-3: Al-2 has the peak")
        << QStringList{"Al-3", "Al-2", "Al-1"} << QList<int>{3, 2, 3} << 1 << "Al-2";
    QTest::newRow("Al-3: Al-2 too few, Al-1")
        << QStringList{"Al-3", "Al-2", "Al-1"} << QList<int>{3, 1, 3} << 1 << "Al-1";
    QTest::newRow("Al-3: never Al-0")
        << QStringList{"Al-3", "Al-2", "Al-1", "Al-0"} << QList<int>{3, 1, 1, 3} << 1 << "";
    QTest::newRow("Al-3: a missing Al-2 is passed over")
        << QStringList{"Al-3", "Al-1"} << QList<int>{3, 2} << 1 << "Al-1";
    QTest::newRow("Al-III: Al-II, then Al-I")
        << QStringList{"Al-III", "Al-II", "Al-I"} << QList<int>{3, 1, 2} << 1 << "Al-I";
    QTest::newRow("Al-1 has no candidate")
        << QStringList{"Al-1", "Al-0"} << QList<int>{3, 3} << 0 << "";
}

void TestAlignmentSteps::referenceAlCurve()
{
    QFETCH(QStringList, names);
    QFETCH(QList<int>, peakCounts);
    QFETCH(int, peakIndex);
    QFETCH(QString, chosen);
    setAxes(false, true);
    for (int c = 0; c < names.size(); ++c) {
        QVector<double> peaks;
        // Three peaks lie at 200, 450 and 700: on the profile's 10 nm grid, inside its range and
        // far enough apart that their shoulders do not meet.
        for (int p = 0; p < peakCounts[c]; ++p)
            peaks.append(200 + 250 * p);
        alProfile(names[c], peaks);
    }
    // Checks first that the count sees as many peaks as the profile was given; otherwise the
    // choice below would prove nothing.
    QCOMPARE(wb()->featureAlignment().procedures().get_Al_peakPoints_counts(wb()->findGraph(names[0])), peakCounts[0]);
    QCPGraph* reference =
        wb()->featureAlignment().procedures().select_Proper_PeakAlign_Al_Curve_for(wb()->findGraph(names[0]), peakIndex);
    QCOMPARE(reference ? reference->name() : QString(), chosen);
}

void TestAlignmentSteps::mqwAlignWithoutSourcePeaks()
{
    setAxes(false, true);
    // A flat source has no peak; the threshold question is cancelled.
    QCPGraph* src = curve(QStringLiteral("In-2"), {0, 100, 200, 300}, {50, 50, 50, 50});
    curve(QStringLiteral("In-3"), {0, 100, 200, 300}, {50, 5000, 50, 50});
    QCOMPARE(wb()->doMQWAlign(src, wb()->findGraph(QStringLiteral("In-3"))),
             QStringLiteral("Oops! somthing wrong \n[MQWAlign] \nIn-2 cannot get peaks"));
    QCOMPARE(keysOf(src), (QVector<double>{0, 100, 200, 300}));
    QCOMPARE(wb()->doMQWAlign(nullptr, src),
             QStringLiteral("[warning] srcCurve or desCurve is nullptr"));
    // The step's reply keeps the text's line breaks.
    QCOMPARE(playStep(wb(), QStringLiteral("In-2"), QStringLiteral("MQW align"),
                      QStringLiteral("In-3")),
             QStringLiteral("Oops! somthing wrong \n[MQWAlign] \nIn-2 cannot get peaks"));
}

void TestAlignmentSteps::peakAlignByMagnifyOnTheSecondPeaks()
{
    setAxes(false, true);
    QCPGraph* src = alProfile(QStringLiteral("Al-2"), {200, 600});
    // The second peaks give a factor near 700 / 600, about 1.17, applied to all keys from 0. The
    // first peaks both lie at 200 before the step; the source's goes to about 233, so only the
    // second peaks meet.
    alProfile(QStringLiteral("Al-1"), {200, 700});
    QCOMPARE(playStep(wb(), QStringLiteral("Al-2"), QStringLiteral("peak align by magnify"),
                      QStringLiteral("Al-1")),
             QStringLiteral("done"));
    // Stretched from the first key (0) by the ratio of the second peaks'
    // centres (near 600 and 700): the centre of the second peak lands on the other.
    const double target = wb()->featureAlignment().procedures().getCenter_of_HHW(
        wb()->findGraph(QStringLiteral("Al-1")),
        wb()->featureAlignment().procedures().get_Al_threshold(wb()->findGraph(QStringLiteral("Al-1"))), 1, 300);
    // Makes sure that the second peak was measured, not the first at 200; the centre need not lie
    // exactly on 700.
    QVERIFY(qAbs(target - 700) < 5);
    QVERIFY(qAbs(wb()->featureAlignment().procedures().getCenter_of_HHW(src, wb()->featureAlignment().procedures().get_Al_threshold(src), 1, 300) - target) < 1e-6);
    QVERIFY(qAbs(keysOf(src)[60] - target) < 5);
    // One peak: nothing moves.
    QCPGraph* single = alProfile(QStringLiteral("Al-4"), {300});
    QCOMPARE(wb()->do_PeakAlign_by_Magnify(single, src), QStringLiteral("done"));
    QCOMPARE(keysOf(single)[30], 300.0);
}

void TestAlignmentSteps::groupedAlignWorksThroughTheSiliconAreas()
{
    setAxes(false, true);
    // In-4 with three peaks; two equal silicon curves with a wall at 200.
    QVector<double> siKeys, siValues;
    // Below 200 there is a low level with steps of 1e14, at 200 a jump to 1e19 that falls to about
    // 9e18 at 298, then 1e17. Both silicon curves get the same points, so an align that works has
    // nothing to move.
    for (int k = 0; k <= 500; k += 2) {
        siKeys.append(k);
        siValues.append(k < 200 ? 1e16 + 1e14 * (k % 10)
                                : (k < 300 ? 1e19 - 1e16 * (k - 200) : 1e17));
    }
    inProfile();
    QCPGraph* si2 = curve(QStringLiteral("Si-2"), siKeys, siValues);
    curve(QStringLiteral("Si-1"), siKeys, siValues);
    SAutoProcesser* helper = wb()->on_actionAuto_Process_Helper_2_triggered();
    QVERIFY(helper);
    // Step 2 comes after the one on Si-3, steps 3 to 6 after ones on Si-2. The step before decides
    // whether a grouped align starts anew or goes on to the next area.
    addHelperSteps(helper, {"Si-3", "Si-2", "Si-2", "Si-2", "Si-2"});
    FeatureAlignment& features = wb()->featureAlignment();
    // Leftovers of an earlier group align, other than 0 so that the reset shows.
    features.Si_groupAlign_pointer = 2;
    features.groupAlign_splitLine = 77;
    QSignalSpy replies(wb()->workbenchSignals(), &WorkbenchSignals::vorlixExecute_Done);
    const auto step = [&](int id) {
        wb()->doManipulateExecute(
            id, helper->autoProcess_id,
            {QStringLiteral("Si-2"), QStringLiteral("grouped align"), QStringLiteral("Si-1")});
        // The reply is the third argument of the signal. Nothing waits for it here, so it has to
        // be sent before doManipulateExecute() returns; without a new one this would read the
        // reply of the step before.
        return replies.last().at(2).toString();
    };
    // After a step on measurement 3 a new group align begins and moves nothing.
    QCOMPARE(step(2), QStringLiteral("done"));
    QCOMPARE(features.Si_groupAlign_pointer, 0);
    QCOMPARE(features.groupAlign_splitLine, 0.0);
    QCOMPARE(keysOf(si2), siKeys);
    // Areas 1, 2 and 3: equal curves stay where they are.
    for (int id = 3; id <= 5; ++id) {
        QCOMPARE(step(id), QStringLiteral("done"));
        QCOMPARE(features.Si_groupAlign_pointer, id - 2);
    }
    compareKeys(keysOf(si2), siKeys);
    // The reply goes out with "__" for the ">".
    QCOMPARE(step(6), QStringLiteral("Si_groupAlign_pointer __ 2, reset to 0"));
    // The pointer stood at 3 after the third area, above the limit 2, so step 6 reports the limit
    // and sets it back to 0.
    QCOMPARE(features.Si_groupAlign_pointer, 0);
    // A step the helper does not hold, and a helper that is not there.
    QCOMPARE(wb()->do_GroupAlign(si2, si2, helper->autoProcess_id, 40),
             QStringLiteral("cannot find corosponding smanipulater"));
    // The number after this helper's id belongs to no open helper, so the search fails before the
    // step number matters.
    QCOMPARE(wb()->do_GroupAlign(si2, si2, helper->autoProcess_id + 1, 3),
             QStringLiteral("cannot find corosponding auto_processor"));
    helper->close();
}

void TestAlignmentSteps::checkRelationshipRefusals()
{
    setAxes(false, true);
    QVector<double> keys, si, in;
    for (int k = 0; k <= 200; k += 2) {
        keys.append(k);
        si.append(1e17 * (2 + std::sin(k * 0.1)));
        // Dips to 40 counts (above the In threshold 35) at 50, 70 and 90.
        in.append(k == 50 || k == 70 || k == 90 ? 40 : 100);
    }
    QCPGraph* src = curve(QStringLiteral("Si-2"), keys, si);
    QCPGraph* des = curve(QStringLiteral("In-2"), keys, in);
    QCOMPARE(wb()->do_checkRelationship(des, des), QStringLiteral("srcCurve is not Si"));
    QCOMPARE(wb()->do_checkRelationship(src, src), QStringLiteral("desCurve is not In"));
    // Without the reference measurement VII the In bottom peak is not known.
    const QString reply = playStep(wb(), QStringLiteral("Si-2"),
                                   QStringLiteral("check relationship"), QStringLiteral("In-2"));
    QVERIFY2(reply.startsWith(QLatin1String("fail__")), qPrintable(reply));
    QCOMPARE(keysOf(src), keys);
    QCOMPARE(curveNames(wb()).count(QStringLiteral("Si-2")), 1);
}

void TestAlignmentSteps::carbonShiftOntoTheLastInPeak()
{
    setAxes(false, true);
    QVector<double> cKeys, cValues;
    // Minima at 130 and 150: the last In peak (140) lies halfway, so the
    // left one moves onto it.
    for (int k = 0; k <= 300; k += 2) {
        cKeys.append(k);
        cValues.append(k == 130 || k == 150 ? 500 : 1000);
    }
    inProfile();
    QCPGraph* c = curve(QStringLiteral("C-2"), cKeys, cValues);
    QCOMPARE(playStep(wb(), QStringLiteral("C-2"), QStringLiteral("feature-point align"),
                      QStringLiteral("In-4")),
             QStringLiteral("done"));
    // The whole curve moves by 140 - 130 = 10. Whole numbers of this size are exact in a double,
    // so the keys can be compared without a tolerance.
    QVector<double> moved = cKeys;
    for (double& k : moved)
        k += 10;
    QCOMPARE(keysOf(c), moved);
    // A C curve without two minima around the peak stays.
    QCPGraph* flat = curve(QStringLiteral("C-3"), {0, 10, 20}, {5, 5, 5});
    // The flat curve has no minimum, and its keys end at 20, far left of the In peak at 140.
    QCOMPARE(
        wb()->shift_C_to_localMinima_closet_to_In(flat, wb()->findGraph(QStringLiteral("In-4"))),
        QStringLiteral("cannot find first local minima beyond In-4 peak"));
    QCOMPARE(keysOf(flat), (QVector<double>{0, 10, 20}));
}

QTEST_MAIN(TestAlignmentSteps)
#include "tst_alignmentsteps.moc"

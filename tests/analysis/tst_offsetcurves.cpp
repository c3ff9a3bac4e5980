/*
 * Drives offset curves through a whole workbench window: a test opens profiles, selects curves,
 * changes start line, offset or multiplier, and reads the resulting points, names, selection and
 * signals from the chart. Setters act only on a selected curve, which is why nearly every test
 * selects first. getCurve() draws the left part or the whole curve, getCurve_R() the right part
 * while there is one, and both are built from an untouched copy of the points. The manager passes
 * a change on to the other selected curves. The project tests save to a file and read it in a
 * second workbench.
 */
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <cstring>

#include "analysis/offsetarithmetic.h"
#include "analysis/offsetcurve.h"
#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetfixtures.h"
#include "chart/curveattributestore.h"
#include "interaction/referencelineset.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Offset curves on the chart and their manager, with profiles opened through
// the open path of the delivered edition.
class TestOffsetCurves : public WorkbenchTest
{
    Q_OBJECT
private slots:
    void openedCurvesGetOffsetCurves();
    void settingsRedrawTheCurve_data();
    void settingsRedrawTheCurve();
    void startLinePastTheEndMakesTheCurveWholeAgain();
    void linearAxisStartsNeutral();
    void neutralMultiplierFollowsTheAxis();
    void equalValuesDoNothing();
    void unselectedCurveIgnoresSetters();
    void enabledCurvesKeptInStep();
    void largeEnabledCurvesWrittenSideBySide();
    void multiplierStaysOnItsKindOfAxis();
    void startLineAndOffsetOnlyInModeX();
    void mirrorAboutTheFilesLargestX();
    void mirrorMovesTheStartLineOfAnUnselectedCurve();
    void mirrorWithTheStartLineOnTheMirrorAxis();
    void removingOnePartRemovesTheWhole();
    void registrationNeedsOneLabelPerCurve();
    void registeringTwiceAddsOnce();
    void lookupsByPartAndStartLine();
    void fileMaximumSurvivesRemoveAll();
    void removeAllMovesTheLegendClickedCurveOff_data();
    void removeAllMovesTheLegendClickedCurveOff();
    void unitSwitchRescalesTheCopyAndTheOffset();
    void curveInfoPanelNamesTheFile();
    void resetToOriginalCurveKeepsTheSetting();
    void swapExchangesNamesAndSelection();
    void projectWithOffsetCurvesReopens_data();
    void projectWithOffsetCurvesReopens();
    void projectWithOnePartReadsItAsACurve();
    void projectKeepsTheMirrorOfAMirroredCurve();
    void projectWithoutSettingsReadsAsBefore();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    OffsetCurveManager* manager() const { return wb()->offsetCurveManager; }
    // Si-3 (file si-3.txt) with keys 0, 10, 20, 30 on a log or linear Y1.
    OffsetCurve* openSi3(bool logAxis = true);
};

namespace {
// A start line at 15 splits these keys into two points on each side, and one at 40 lies past all
// of them.
const QVector<double> kKeys{0, 10, 20, 30};
const QVector<double> kValues{100, 200, 300, 400};

// A missing graph reads as "none", so a row can state that there must be no right part.
QString points(QCPGraph* graph)
{
    return graph ? pointsOf(graph) : QStringLiteral("none");
}
} // namespace

// Returns the curve registered for the profile. The counter 2 passed to openProfile makes this the
// third open, hence the "-3" in the curve and file names.
OffsetCurve* TestOffsetCurves::openSi3(bool logAxis)
{
    // The scale is set before the profile is opened, because a new offset curve starts with the
    // neutral multiplier of its axis: 1 on a log axis, 0 on a linear one.
    wb()->ui->customPlot->yAxis->setScaleType(logAxis ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    openProfile(*m_env, wb(), QStringLiteral("si.txt"), {QStringLiteral("Si")}, kKeys, {kValues},
                2);
    return manager()->getOffsetCurve(QStringLiteral("Si-3"));
}

void TestOffsetCurves::openedCurvesGetOffsetCurves()
{
    openProfile(*m_env, wb(), QStringLiteral("run.a.txt"),
                {QStringLiteral("Si"), QStringLiteral("B")}, {0, 10, 500}, {{1, 2, 3}, {4, 5, 6}});
    QCOMPARE(manager()->getNumber_of_offsetCurves(), 2);
    OffsetCurve* si = manager()->getAll_offsetCurves().at(0);
    QCOMPARE(si->getCurveName(), QStringLiteral("Si-1"));
    // The file name up to its first ".", the counter and the last suffix.
    QCOMPARE(si->getFileName(), QStringLiteral("run-1.txt"));
    QCOMPARE(manager()->getAll_offsetCurves().at(1)->getCurveName(), QStringLiteral("B-1"));
    // The largest x is kept per file label, not per curve; both curves of this profile share the
    // label.
    QCOMPARE(manager()->getMaxXPos_ofElementsInFile(QStringLiteral("run-1.txt")), 500.0);
    // The start line waits hidden at 0; the untouched copy is no chart curve.
    QVERIFY(si->getStartLine() && !si->getStartLine()->visible());
    QVERIFY(wb()->isReferenceLine(si->getStartLineName()));
    // The start line is a graph on the chart as well, but the curve names leave it out.
    QCOMPARE(curveNames(wb()), (QStringList{QStringLiteral("Si-1"), QStringLiteral("B-1")}));
    QCOMPARE(si->getMultiplier(), 1.0);
}

void TestOffsetCurves::settingsRedrawTheCurve_data()
{
    QTest::addColumn<double>("startLine");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("leftProtected");
    QTest::newRow("start line 15, offset 5")
        << 15.0 << 5.0 << 1.0 << QStringList{"Si-3_L", "Si-3_R"} << "0:100 10:200"
        << "25:300 35:400" << true;
    // No key lies before 0, so there is nothing to split off. The whole curve moves in getCurve(),
    // keeps its plain name, gets no right part and is not protected.
    QTest::newRow("start line 0: the whole curve moves")
        << 0.0 << 5.0 << 1.0 << QStringList{"Si-3"} << "5:100 15:200 25:300 35:400"
        << "none" << false;
    // The factor applies to both parts and the offset only to the right one: 20:300 becomes
    // 25:600, while 0:100 becomes 0:200.
    QTest::newRow("multiplier 2") << 15.0 << 5.0 << 2.0 << QStringList{"Si-3_L", "Si-3_R"}
                                  << "0:200 10:400"
                                  << "25:600 35:800" << true;
}

void TestOffsetCurves::settingsRedrawTheCurve()
{
    QFETCH(double, startLine);
    QFETCH(double, offset);
    QFETCH(double, multiplier);
    OffsetCurve* c = openSi3();
    QVERIFY(c);
    // Without the selection the setter below would be ignored and the curve would stay as opened.
    c->setSelected(true);
    c->setStartLinePos_Offset_Multiplier(startLine, offset, multiplier);

    QTEST(curveNames(wb()), "names");
    QTEST(points(c->getCurve()), "left");
    QTEST(points(c->getCurve_R()), "right");
    // Only the left part of a split curve is protected, since it must keep its keys; a whole curve
    // stays free to move.
    QTEST(wb()->curveAttributes()->isProtected(c->getCurve()), "leftProtected");
    // The start line stands where it was set, shown.
    QCOMPARE(keysOf(c->getStartLine()).value(0), startLine);
    QVERIFY(c->getStartLine()->visible());
}

void TestOffsetCurves::startLinePastTheEndMakesTheCurveWholeAgain()
{
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos_Offset_Multiplier(15, 5, 1);
    // The QPointer turns null when the graph is destroyed. It shows that the right part is deleted
    // and not merely dropped by the offset curve.
    QPointer<QCPGraph> right = c->getCurve_R();
    QVERIFY(right);
    // No key reaches 40, so all points belong to the left part again. The offset of 5 is still set
    // but finds nothing to move, and the keys read 0 to 30.
    c->setStartLinePos(40);
    QVERIFY(right.isNull());
    QVERIFY(!c->getCurve_R());
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("Si-3")});
    QCOMPARE(pointsOf(c->getCurve()), QStringLiteral("0:100 10:200 20:300 30:400"));
    QVERIFY(!wb()->curveAttributes()->isProtected(c->getCurve()));
}

// On a linear axis the multiplier is added, so a new curve must start at 0; starting at 1 would
// lift every value by 1 at the first redraw.
void TestOffsetCurves::linearAxisStartsNeutral()
{
    OffsetCurve* c = openSi3(false);
    QCOMPARE(c->getMultiplier(), 0.0);
    c->setSelected(true);
    // Only the offset changes: the values stay as measured.
    c->setOffset(5);
    QCOMPARE(pointsOf(c->getCurve()), QStringLiteral("5:100 15:200 25:300 35:400"));
    // The summand leaves the offset alone and is added to the untouched values: 100 + 2 = 102.
    c->setMultiplier(2);
    QCOMPARE(valuesOf(c->getCurve()), (QVector<double>{102, 202, 302, 402}));
}

void TestOffsetCurves::neutralMultiplierFollowsTheAxis()
{
    OffsetCurve* c = openSi3(true);
    // The spy is made before the axis changes, as it records only what is emitted after its
    // construction.
    QSignalSpy written(c, &OffsetCurve::multiplierChanged);
    QCPAxis* y = wb()->ui->customPlot->yAxis;
    // The log toggle after opening: the untouched multiplier becomes the
    // linear axis's neutral 0, and the row is told.
    y->setScaleType(QCPAxis::stLinear);
    QCOMPARE(c->getMultiplier(), 0.0);
    QCOMPARE(written.size(), 1);
    c->setSelected(true);
    c->setOffset(5);
    QCOMPARE(pointsOf(c->getCurve()), QStringLiteral("5:100 15:200 25:300 35:400"));
    y->setScaleType(QCPAxis::stLogarithmic);
    QCOMPARE(c->getMultiplier(), 1.0);
    // The redraw has to use the factor 1 of the log axis. A summand 0 left over from the linear
    // axis would be taken as a factor and draw all values as 0.
    c->setOffset(10);
    QCOMPARE(valuesOf(c->getCurve()), kValues);
    // A multiplier the analyst gave stays as given.
    c->setMultiplier(2);
    // 2 is not the neutral value of the log axis, so it counts as chosen and is not replaced by
    // the 0 of the linear axis.
    y->setScaleType(QCPAxis::stLinear);
    QCOMPARE(c->getMultiplier(), 2.0);
}

void TestOffsetCurves::equalValuesDoNothing()
{
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos_Offset_Multiplier(15, 5, 2);
    // The spies start after the first setting, so the count of 0 below covers only the repeated
    // values.
    QSignalSpy start(c, SIGNAL(startLinePosChanged(double)));
    QSignalSpy offset(c, SIGNAL(offsetChanged(double)));
    QSignalSpy multiplier(c, SIGNAL(multiplierChanged(double)));
    // The renew count also catches a redraw that emits no signal; for large curves such a redraw
    // would be needless work.
    const int renews = c->getRenewCount();
    c->setStartLinePos_Offset_Multiplier(15, 5, 2);
    c->setOffset(5);
    QCOMPARE(start.count() + offset.count() + multiplier.count(), 0);
    QCOMPARE(c->getRenewCount(), renews);
}

void TestOffsetCurves::unselectedCurveIgnoresSetters()
{
    OffsetCurve* c = openSi3();
    // The call is dropped as a whole: no setting is stored and no redraw is counted, so selecting
    // the curve later does not bring the values up.
    c->setStartLinePos_Offset_Multiplier(15, 5, 2);
    QCOMPARE(c->getOffset(), 0.0);
    QCOMPARE(c->getRenewCount(), 0);
    QCOMPARE(pointsOf(c->getCurve()), QStringLiteral("0:100 10:200 20:300 30:400"));
}

void TestOffsetCurves::enabledCurvesKeptInStep()
{
    openProfile(*m_env, wb(), QStringLiteral("a.txt"), {QStringLiteral("Si"), QStringLiteral("B")},
                kKeys, {kValues, kValues});
    // A second open raises the counter, so As carries "-2" and belongs to another file than Si and
    // B.
    openProfile(*m_env, wb(), QStringLiteral("b.txt"), {QStringLiteral("As")}, kKeys, {kValues});
    OffsetCurve* si = manager()->getOffsetCurve(QStringLiteral("Si-1"));
    OffsetCurve* b = manager()->getOffsetCurve(QStringLiteral("B-1"));
    OffsetCurve* as = manager()->getOffsetCurve(QStringLiteral("As-2"));
    si->setSelected(true);
    b->setSelected(true);
    // The change must reach B exactly once. A count above 1 would mean that the curves send the
    // same change back and forth.
    QSignalSpy bOffset(b, SIGNAL(offsetChanged(double)));
    si->setOffset(-3);
    QCOMPARE(b->getOffset(), -3.0);
    QCOMPARE(bOffset.count(), 1);
    QCOMPARE(keysOf(b->getCurve()), (QVector<double>{-3, 7, 17, 27}));
    // The shared start line splits B as well, although only Si was told; that is why a graph
    // "B-1_R" appears.
    si->setStartLinePos(15);
    QCOMPARE(b->getStartLinePos(), 15.0);
    QCOMPARE(curveNames(wb()).count(QStringLiteral("B-1_R")), 1);
    // The manager keeps the shared values itself, apart from those stored in each curve.
    QCOMPARE(manager()->getOffset(), -3.0);
    QCOMPARE(manager()->getStartLinePos(), 15.0);
    // A curve that is not enabled keeps its own setting.
    QCOMPARE(as->getOffset(), 0.0);
    QCOMPARE(keysOf(as->getCurve()), kKeys);
}

// Curves large enough to be rewritten on several threads: after each change
// in step, both parts of every enabled curve hold the points built from its
// untouched copy, the parts of the curve on the linear axis included.
void TestOffsetCurves::largeEnabledCurvesWrittenSideBySide()
{
    const int n = 200000;
    QVector<double> keys(n), values(n), others(n);
    for (int i = 0; i < n; ++i) {
        keys[i] = i * 0.5;
        // Near 1e16 neighbouring doubles lie 2 apart, so odd steps are rounded. A computation in
        // another order could give other last bits, which the comparison below would show.
        values[i] = 1e16 + i;
        // Every seventh value is -0.0, because subtracting a zero from -0.0 keeps the sign. An
        // ordinary == would take it for 0.0; the comparison of bytes does not.
        others[i] = -0.0 - i % 7;
    }
    openProfile(*m_env, wb(), QStringLiteral("a.txt"), {QStringLiteral("Si"), QStringLiteral("B")},
                keys, {values, others});
    TessalinePlot* plot = wb()->ui->customPlot;
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    OffsetCurve* si = manager()->getOffsetCurve(QStringLiteral("Si-1"));
    OffsetCurve* b = manager()->getOffsetCurve(QStringLiteral("B-1"));
    // B moves to the second axis after opening, so the two curves changed together need not share
    // one kind of multiplier.
    b->getCurve()->setValueAxis(plot->yAxis2);
    si->setSelected(true);
    b->setSelected(true);
    // n / 3 is 66666, so the line stands exactly on the key 33333. That point opens the right
    // part: 66666 points stay left and 133334 go right.
    si->setStartLinePos(keys.at(n / 3));
    // Compares key and value byte by byte. The walk follows the expected points and does not look
    // for the end of the graph, so the sizes must be compared before it is called.
    const auto holdsBitForBit = [](const QCPGraph* graph, const QVector<QCPGraphData>& points) {
        return std::equal(points.cbegin(), points.cend(), graph->data()->constBegin(),
                          [](const QCPGraphData& a, const QCPGraphData& b) {
                              return std::memcmp(&a, &b, sizeof a) == 0;
                          });
    };
    // The offset -7 pushes the right part back over keys of the left one, and 0 returns the right
    // part to its own keys.
    for (const double offset : {2.5, -7.0, 0.0}) {
        // The last round combines offset 0 with the factor 1, so the rewritten curve on the log
        // axis must hold its untouched points again.
        si->setMultiplier(offset == 0 ? 1 : 3);
        si->setOffset(offset);
        for (OffsetCurve* c : {si, b}) {
            QVector<QCPGraphData> left, right;
            // The expected points come from each curve's own settings and axis kind, since the
            // multiplier of B may differ from that of Si.
            OffsetArithmetic::fillParts(c->originalPoints(), c->getStartLinePos(), c->getOffset(),
                                        c->getMultiplier(), c->isValueAxisLog(), &left, &right);
            QVERIFY(c->getCurve_R());
            QCOMPARE(c->getCurve()->data()->size(), left.size());
            QCOMPARE(c->getCurve_R()->data()->size(), right.size());
            QVERIFY(holdsBitForBit(c->getCurve(), left));
            QVERIFY(holdsBitForBit(c->getCurve_R(), right));
        }
        QCOMPARE(b->getOffset(), offset);
    }
}

void TestOffsetCurves::multiplierStaysOnItsKindOfAxis()
{
    openProfile(*m_env, wb(), QStringLiteral("a.txt"), {QStringLiteral("Si"), QStringLiteral("B")},
                kKeys, {kValues, kValues});
    TessalinePlot* plot = wb()->ui->customPlot;
    plot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot->yAxis2->setScaleType(QCPAxis::stLinear);
    OffsetCurve* logCurve = manager()->getOffsetCurve(QStringLiteral("Si-1"));
    OffsetCurve* linearCurve = manager()->getOffsetCurve(QStringLiteral("B-1"));
    // B was opened on the first axis and moves to the linear one only here, so the two enabled
    // curves now need different kinds of multiplier.
    linearCurve->getCurve()->setValueAxis(plot->yAxis2);
    logCurve->setSelected(true);
    linearCurve->setSelected(true);
    // Puts the linear curve at its neutral summand, whatever it was opened with, so that any later
    // change can only come from the log curve.
    linearCurve->setMultiplier(0);
    logCurve->setMultiplier(2);
    logCurve->setOffset(5);
    // The offset is shared; a factor of 2 is no summand for the linear curve.
    QCOMPARE(linearCurve->getOffset(), 5.0);
    QCOMPARE(linearCurve->getMultiplier(), 0.0);
    // Had the 2 been passed on, these values would read 102 to 402. The offset of 5 moves keys
    // only and leaves the values alone.
    QCOMPARE(valuesOf(linearCurve->getCurve()), kValues);
    QCOMPARE(valuesOf(logCurve->getCurve()), (QVector<double>{200, 400, 600, 800}));
}

void TestOffsetCurves::startLineAndOffsetOnlyInModeX()
{
    openProfile(*m_env, wb(), QStringLiteral("a.txt"), {QStringLiteral("Si"), QStringLiteral("B")},
                kKeys, {kValues, kValues});
    wb()->ui->customPlot->yAxis->setScaleType(QCPAxis::stLogarithmic);
    OffsetCurve* si = manager()->getOffsetCurve(QStringLiteral("Si-1"));
    OffsetCurve* b = manager()->getOffsetCurve(QStringLiteral("B-1"));
    // B gets its factor 3 while Si is not selected, so the 3 is not passed on and the two curves
    // start out with different multipliers.
    b->setSelected(true);
    b->setMultiplier(3);
    b->setSelected(false);
    si->setSelected(true);
    b->setSelected(true);
    // With this switched off an offset still reaches the other selected curves, but their
    // multipliers stay: B keeps 3 and Si keeps 1.
    manager()->setMultiplierSynchronized(false);
    si->setOffset(5);
    QCOMPARE(b->getOffset(), 5.0);
    QCOMPARE(b->getMultiplier(), 3.0);
    QCOMPARE(si->getMultiplier(), 1.0);
    manager()->setMultiplierSynchronized(true);
    // Switched on again, the next change of the multiplier overwrites the 3 that B had of its own.
    si->setMultiplier(2);
    QCOMPARE(b->getMultiplier(), 2.0);
}

void TestOffsetCurves::mirrorAboutTheFilesLargestX()
{
    openProfile(*m_env, wb(), QStringLiteral("si.txt"), {QStringLiteral("Si")}, {0, 120, 500},
                {{1, 2, 3}}, 2);
    OffsetCurve* c = manager()->getOffsetCurve(QStringLiteral("Si-3"));
    QSignalSpy renamed(c, SIGNAL(curveNameResetSignal(QString)));
    // The mirror axis follows from the largest x of the file, 500: key 120 moves to 380, and the
    // point of key 0 goes to 500.
    wb()->setCurveMirror_forGraphName(QStringLiteral("Si-3"));
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("(mirror)Si-3")});
    QCOMPARE(pointsOf(c->getCurve()), QStringLiteral("0:3 380:2 500:1"));
    QCOMPARE(c->getCurveName(), QStringLiteral("(mirror)Si-3"));
    QCOMPARE(renamed.count(), 1);
    // The start line stays hidden while no offset manager window is open.
    QVERIFY(!c->getStartLine()->visible());
    // The curve must be asked for by its new name. Mirroring again takes the prefix off instead of
    // adding a second one, and the points return.
    wb()->setCurveMirror_forGraphName(QStringLiteral("(mirror)Si-3"));
    QCOMPARE(curveNames(wb()), QStringList{QStringLiteral("Si-3")});
    QCOMPARE(pointsOf(c->getCurve()), QStringLiteral("0:1 120:2 500:3"));
}

void TestOffsetCurves::mirrorMovesTheStartLineOfAnUnselectedCurve()
{
    openProfile(*m_env, wb(), QStringLiteral("si.txt"), {QStringLiteral("Si")}, {0, 120, 500},
                {{1, 2, 3}}, 2);
    OffsetCurve* c = manager()->getOffsetCurve(QStringLiteral("Si-3"));
    c->setSelected(true);
    c->setStartLinePos(100);
    // Deselecting first makes this the hard case: the ordinary setters ignore an unselected curve,
    // yet the mirror has to move its start line.
    c->setSelected(false);
    c->doMirrorOperation();
    // The line is mirrored like the points, 500 - 100 = 400, both as a setting and as the drawn
    // line. Otherwise it would cut the mirrored curve at another point.
    QCOMPARE(c->getStartLinePos(), 400.0);
    QCOMPARE(keysOf(c->getStartLine()).value(0), 400.0);
    QVERIFY(!c->isSelected());
    // Split at the mirrored line: 0 on the left, 380 and 500 on the right.
    QCOMPARE(curveNames(wb()), (QStringList{"(mirror)Si-3_L", "(mirror)Si-3_R"}));
    // Keys 0 and 380 lie before the line at 400 and form the left part; only 500 reaches the line
    // and goes right.
    QCOMPARE(pointsOf(c->getCurve()), QStringLiteral("0:3 380:2"));
    QCOMPARE(pointsOf(c->getCurve_R()), QStringLiteral("500:1"));
}

void TestOffsetCurves::mirrorWithTheStartLineOnTheMirrorAxis()
{
    openProfile(*m_env, wb(), QStringLiteral("si.txt"), {QStringLiteral("Si")}, {0, 120, 500},
                {{1, 2, 3}}, 2);
    OffsetCurve* c = manager()->getOffsetCurve(QStringLiteral("Si-3"));
    c->setSelected(true);
    // 250 is half of 500, so mirroring gives 500 - 250 = 250. The start line does not change, and
    // a redraw that hangs on a changed setting alone would be skipped.
    c->setStartLinePos(250);
    c->setSelected(false);
    // The start line keeps its place, yet points and name are mirrored.
    c->doMirrorOperation();
    QCOMPARE(c->getStartLinePos(), 250.0);
    QCOMPARE(curveNames(wb()), (QStringList{"(mirror)Si-3_L", "(mirror)Si-3_R"}));
    QCOMPARE(pointsOf(c->getCurve()), QStringLiteral("0:3"));
    // The points are mirrored first and split afterwards: 380 and 500 lie past 250, while the
    // original keys would have put 0 and 120 on the left.
    QCOMPARE(pointsOf(c->getCurve_R()), QStringLiteral("380:2 500:1"));
}

void TestOffsetCurves::removingOnePartRemovesTheWhole()
{
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos(15);
    // The name is fetched now because the offset curve is gone after the removal, and the checks
    // below still need it.
    const QString startLine = c->getStartLineName();
    QVERIFY(wb()->isReferenceLine(startLine));
    QSignalSpy removed(manager(), SIGNAL(removeOffsetCurveSignal(OffsetCurve*)));
    // The name of one part stands for the whole curve: the other part and the start line go too,
    // and the start line is no longer listed as a reference line.
    manager()->removeOffsetCurve(QStringLiteral("Si-3_L"));
    QCOMPARE(removed.count(), 1);
    QCOMPARE(manager()->getNumber_of_offsetCurves(), 0);
    QVERIFY(curveNames(wb()).isEmpty());
    QVERIFY(!graphNames(wb()).contains(startLine));
    QVERIFY(!wb()->isReferenceLine(startLine));
    // An unknown name removes nothing.
    manager()->removeOffsetCurve(QStringLiteral("Si-3"));
    QCOMPARE(removed.count(), 1);
}

void TestOffsetCurves::registrationNeedsOneLabelPerCurve()
{
    QCPGraph* a = addCurve(wb(), QStringLiteral("Si-1"), kKeys, kValues);
    QCPGraph* b = addCurve(wb(), QStringLiteral("B-1"), kKeys, kValues);
    QSignalSpy count(manager(), SIGNAL(offsetCurveCountChanged()));
    // Two graphs with one label are refused as a whole. Not even the first graph is registered,
    // and its label gets no largest x.
    wb()->addOpenedCurves_to_offsetCurveManager({a, b}, {QStringLiteral("x-1.txt")});
    wb()->addOpenedCurves_to_offsetCurveManager({}, {});
    QCOMPARE(manager()->getNumber_of_offsetCurves(), 0);
    QCOMPARE(count.count(), 0);
    QCOMPARE(manager()->getMaxXPos_ofElementsInFile(QStringLiteral("x-1.txt")), 0.0);
    wb()->addOpenedCurves_to_offsetCurveManager(
        {a, b}, {QStringLiteral("x-1.txt"), QStringLiteral("y-1.txt")});
    // Both curves are added by one call, and the count signal comes once for the call, not once
    // per curve.
    QCOMPARE(manager()->getNumber_of_offsetCurves(), 2);
    QCOMPARE(count.count(), 1);
    // Only the first label of a call gets the largest x.
    QCOMPARE(manager()->getMaxXPos_ofElementsInFile(QStringLiteral("x-1.txt")), 30.0);
    QCOMPARE(manager()->getMaxXPos_ofElementsInFile(QStringLiteral("y-1.txt")), 0.0);
}

void TestOffsetCurves::registeringTwiceAddsOnce()
{
    OffsetCurve* c = openSi3();
    QSignalSpy added(manager(), SIGNAL(addOffsetCurveSignal(OffsetCurve*)));
    // The curve was registered when the profile was opened. Adding it again must not list it
    // twice, as each listed curve is shown and changed on its own.
    manager()->addOffsetCurve(c);
    QCOMPARE(added.count(), 0);
    QCOMPARE(manager()->getNumber_of_offsetCurves(), 1);
}

void TestOffsetCurves::lookupsByPartAndStartLine()
{
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos(15);
    QCOMPARE(manager()->getOffsetCurve(c->getStartLineName()), c);
    QCOMPARE(manager()->getOffsetCurve(QStringLiteral("Si-3_R")), c);
    // An unknown name gives a null pointer, so callers have to check the result.
    QVERIFY(!manager()->getOffsetCurve(QStringLiteral("Si-4")));
    QVERIFY(manager()->isOffsetCurveSelected(QStringLiteral("Si-3_R")));
    QVERIFY(manager()->isOffsetCurveSelected(c->getStartLineName()));
    // The protected left part is not the one that is dragged.
    QVERIFY(!manager()->isOffsetCurveSelected(QStringLiteral("Si-3_L")));
    // The two lookups differ on purpose of use: a part counts as an existing offset curve here,
    // while the start line does not, though getOffsetCurve finds the curve by either name.
    QVERIFY(manager()->isOffsetCurveExisted(QStringLiteral("Si-3_L")));
    QVERIFY(!manager()->isOffsetCurveExisted(c->getStartLineName()));
    // Moving the start line deselected the parts; enabling selects only the
    // moving part.
    QVERIFY(!c->isCurve_R_selected() && !c->isCurve_selected());
    c->setSelected(true);
    QVERIFY(c->isCurve_R_selected() && !c->isCurve_selected());
    // Disabling the curve also takes the selection off its moving part and hides the start line.
    c->setSelected(false);
    QVERIFY(!c->isCurve_R_selected() && !c->getStartLine()->visible());
}

void TestOffsetCurves::fileMaximumSurvivesRemoveAll()
{
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos_Offset_Multiplier(15, 5, 2);
    // Removing all curves sends one signal with the whole list, not one signal per curve.
    QSignalSpy removed(manager(),
                       SIGNAL(removeOffsetCurveSignal_forOffsetCurveList(QList<OffsetCurve*>)));
    manager()->removeAllOffsetCurves();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(manager()->getNumber_of_offsetCurves(), 0);
    QVERIFY(curveNames(wb()).isEmpty());
    // The largest x of a file outlives its curves, while the shared start line, offset and
    // multiplier below go back to 0, 0 and 1.
    QCOMPARE(manager()->getMaxXPos_ofElementsInFile(QStringLiteral("si-3.txt")), 30.0);
    QCOMPARE(manager()->getStartLinePos(), 0.0);
    QCOMPARE(manager()->getOffset(), 0.0);
    QCOMPARE(manager()->getMultiplier(), 1.0);
}

void TestOffsetCurves::removeAllMovesTheLegendClickedCurveOff_data()
{
    QTest::addColumn<int>("part");
    // The number picks the graph that the test marks as clicked, one for each kind of graph an
    // offset curve owns.
    QTest::newRow("left part") << 0;
    QTest::newRow("right part") << 1;
    QTest::newRow("start line") << 2;
}

void TestOffsetCurves::removeAllMovesTheLegendClickedCurveOff()
{
    QFETCH(int, part);
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos(15);
    QCPGraph* clicked = part == 0 ? c->getCurve() : part == 1 ? c->getCurve_R() : c->getStartLine();
    QVERIFY(clicked);
    // Watches for the deletion of the graph. The plain pointer is kept beside it, because the
    // QPointer is null afterwards and could not be compared any more.
    const QPointer<QCPGraph> watched(clicked);
    wb()->legendClickedGraph = clicked;
    manager()->removeAllOffsetCurves();
    QVERIFY(watched.isNull());
    // The old pointer is only compared here, never followed, since its graph has been deleted.
    QVERIFY(wb()->legendClickedGraph != clicked);
    // Either no curve is clicked any more or the pointer names a plottable that is still on the
    // chart.
    QVERIFY(!wb()->legendClickedGraph ||
            wb()->ui->customPlot->hasPlottable(wb()->legendClickedGraph));
    // The name asked of the legend-clicked curve is that of a live graph.
    QVERIFY(!wb()->getLegendClickedGraphName().contains(QStringLiteral("Si-3")));
}

void TestOffsetCurves::unitSwitchRescalesTheCopyAndTheOffset()
{
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos_Offset_Multiplier(15, 5, 1);
    // The switch divides every x by 1000: the start line goes from 15 to 0.015, the offset from 5
    // to 0.005, and the largest x of the file from 30 to 0.03.
    wb()->on_actionX_Unit_Micron_triggered();
    QCOMPARE(c->getStartLinePos(), 0.015);
    QCOMPARE(c->getOffset(), 0.005);
    QCOMPARE(manager()->getMaxXPos_ofElementsInFile(QStringLiteral("si-3.txt")), 0.03);
    QCOMPARE(keysOf(c->getCurve_R()), (QVector<double>{0.025, 0.035}));
    // A later change works in the new unit.
    c->setOffset(0.01);
    QCOMPARE(keysOf(c->getCurve()), (QVector<double>{0, 0.01}));
    QCOMPARE(keysOf(c->getCurve_R()), (QVector<double>{0.03, 0.04}));
}

void TestOffsetCurves::curveInfoPanelNamesTheFile()
{
    OffsetCurve* c = openSi3();
    wb()->getCurveInfo(c->getCurve());
    QCOMPARE(wb()->ui->lineEdit_file_name->text(), QStringLiteral("si-3.txt"));
    // This curve is put on the chart directly and belongs to no file, so the field must be emptied
    // instead of keeping the name of the curve shown before.
    QCPGraph* other = addCurve(wb(), QStringLiteral("Clone-9"), kKeys, kValues);
    wb()->getCurveInfo(other);
    QCOMPARE(wb()->ui->lineEdit_file_name->text(), QString());
}

void TestOffsetCurves::resetToOriginalCurveKeepsTheSetting()
{
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos_Offset_Multiplier(15, 5, 2);
    // Only the graph of getCurve() is refilled, with all four untouched points. Until the next
    // redraw the right part still shows its moved points beside it.
    c->resetToOriginalCurve();
    // The curve draws the untouched points again; the setting and the right part stay.
    QCOMPARE(points(c->getCurve()), QStringLiteral("0:100 10:200 20:300 30:400"));
    QCOMPARE(points(c->getCurve_R()), QStringLiteral("25:600 35:800"));
    QCOMPARE(c->getStartLinePos(), 15.0);
    QCOMPARE(c->getOffset(), 5.0);
    QCOMPARE(c->getMultiplier(), 2.0);
}

void TestOffsetCurves::swapExchangesNamesAndSelection()
{
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos(15);
    QCPGraph* left = c->getCurve();
    QCPGraph* right = c->getCurve_R();
    // Selects the right part and clears the left one, so the two differ and an exchange of the
    // selection can be seen.
    selectWhole(right);
    left->setSelection(QCPDataSelection());
    c->swap(left, right);
    QCOMPARE(left->name(), QStringLiteral("Si-3_R"));
    QCOMPARE(right->name(), QStringLiteral("Si-3_L"));
    QVERIFY(left->selected() && !right->selected());
    // Without both curves nothing changes.
    c->swap(left, nullptr);
    QCOMPARE(left->name(), QStringLiteral("Si-3_R"));
    QVERIFY(left->selected());
}

void TestOffsetCurves::projectWithOffsetCurvesReopens_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<double>("startLine");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("both");
    // A project of the first open is saved without dash ids and reopens
    // with the new open's id; a later open's id stays.
    QTest::newRow("split, first open")
        << 0 << true << 15.0 << 5.0 << 2.0 << QStringList{"Si-1_L", "B-1", "Si-1_R"} << false;
    QTest::newRow("split, third open")
        << 2 << true << 15.0 << 5.0 << 2.0 << QStringList{"Si-3_L", "B-3", "Si-3_R"} << false;
    // On the linear axis 3 is a summand, and the negative offset draws the points of keys 20 and
    // 30 at 15 and 25.
    QTest::newRow("split on a linear axis")
        << 2 << false << 15.0 << -5.0 << 3.0 << QStringList{"Si-3_L", "B-3", "Si-3_R"} << false;
    QTest::newRow("whole curve moved")
        << 2 << true << 0.0 << 5.0 << 2.0 << QStringList{"Si-3", "B-3"} << false;
    // No key reaches 100, so the keys stay, but the values are doubled all the same; reading must
    // undo the factor without touching the keys.
    QTest::newRow("start line past the end")
        << 2 << true << 100.0 << 5.0 << 2.0 << QStringList{"Si-3", "B-3"} << false;
    // Two split curves of one setting: each right part finds its own left part.
    QTest::newRow("two curves split") << 2 << true << 15.0 << 5.0 << 2.0
                                      << QStringList{"Si-3_L", "B-3_L", "Si-3_R", "B-3_R"} << true;
}

void TestOffsetCurves::projectWithOffsetCurvesReopens()
{
    QFETCH(int, counter);
    QFETCH(bool, logAxis);
    QFETCH(double, startLine);
    QFETCH(double, offset);
    QFETCH(double, multiplier);
    QFETCH(QStringList, names);
    QFETCH(bool, both);
    wb()->ui->customPlot->yAxis->setScaleType(logAxis ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
    openProfile(*m_env, wb(), QStringLiteral("si.txt"), {QStringLiteral("Si"), QStringLiteral("B")},
                kKeys, {kValues, kValues}, counter);
    OffsetCurve* c = manager()->getAll_offsetCurves().at(0);
    c->setSelected(true);
    // With the second curve enabled as well, the one call below sets both.
    if (both)
        manager()->getAll_offsetCurves().at(1)->setSelected(true);
    c->setStartLinePos_Offset_Multiplier(startLine, offset, multiplier);
    c->setSelected(false);
    QCOMPARE(curveNames(wb()), names);
    // The points are noted as drawn and in chart order, to be compared with what the second
    // workbench draws.
    QStringList saved;
    for (QCPGraph* g : wb()->getAllCurves())
        saved << pointsOf(g);
    // Saved as the analyst saves: "Save All" as an encrypted data file.
    const QString path = m_env->filePath(QStringLiteral("offsets.tsl"));
    // The answer to the file dialog has to be ready before the save action asks for it.
    m_wb->prompter->answerFile(path);
    wb()->on_actionSave_All_tslx_triggered();

    // A second workbench shares no curves with the first, so all that it shows must come from the
    // file.
    TestWorkbench reader;
    reader->openFile(path);
    QCOMPARE(curveNames(reader.window), names);
    QStringList reopened;
    for (QCPGraph* g : reader->getAllCurves())
        reopened << pointsOf(g);
    QCOMPARE(reopened, saved);
    OffsetCurveManager* readerManager = reader->offsetCurveManager;
    // Two again, however many graphs were saved: the parts of a split curve are joined into one
    // offset curve instead of being registered one by one.
    QCOMPARE(readerManager->getNumber_of_offsetCurves(), 2);
    OffsetCurve* back = readerManager->getAll_offsetCurves().at(0);
    QCOMPARE(back->getCurveName(), c->getCurveName());
    QCOMPARE(back->getStartLinePos(), startLine);
    QCOMPARE(back->getOffset(), offset);
    QCOMPARE(back->getMultiplier(), multiplier);
    QCOMPARE(back->getCurve()->name(), names.first());
    // A missing right part counts as an empty name, so split and whole curves go through the same
    // comparison.
    QCOMPARE(back->getCurve_R() ? back->getCurve_R()->name() : QString(),
             c->getCurve_R() ? c->getCurve_R()->name() : QString());
    QCOMPARE(keysOf(back->getStartLine()).value(0), startLine);
    QVERIFY(!back->getStartLine()->visible());
    QCOMPARE(reader->getAllCurves().size(), names.size());
    // 30 is the largest x of the untouched points. Taken from the drawn points it would be 35
    // after an offset of 5.
    QCOMPARE(readerManager->getMaxXPos_ofElementsInFile(back->getFileName()), 30.0);
    // The untouched points came back: the neutral setting draws the profile as read.
    back->setSelected(true);
    // The neutral multiplier is asked of the curve, as the rows cover both kinds of axis: 1 for
    // the log axis, 0 for the linear one.
    back->setStartLinePos_Offset_Multiplier(0, 0, back->neutralMultiplier());
    QCOMPARE(keysOf(back->getCurve()), kKeys);
    QCOMPARE(valuesOf(back->getCurve()), kValues);
    QCOMPARE(curveNames(reader.window).value(0), c->getCurveName());
    // The other curve reopened with its own parts, or, left at the neutral
    // setting, as read.
    OffsetCurve* b = readerManager->getAll_offsetCurves().at(1);
    QCOMPARE(b->getStartLinePos(), both ? startLine : 0.0);
    QCOMPARE(b->getOffset(), both ? offset : 0.0);
    QCOMPARE(b->getCurve_R() ? b->getCurve_R()->name() : QString(),
             both ? QStringLiteral("B-3_R") : QString());
    // Four points show that B was put together from its own two parts; a part missing or taken
    // from the other curve would change the content of the copy.
    QCOMPARE(b->originalPoints().size(), kKeys.size());
}

void TestOffsetCurves::projectWithOnePartReadsItAsACurve()
{
    OffsetCurve* c = openSi3();
    c->setSelected(true);
    c->setStartLinePos_Offset_Multiplier(15, 5, 2);
    // Disabling the curve clears the selection of its parts, so that only the right graph selected
    // next is written by "Save Selected".
    c->setSelected(false);
    selectWhole(c->getCurve_R());
    const QString path = m_env->filePath(QStringLiteral("part.tsl"));
    m_wb->prompter->answerFile(path);
    wb()->on_actionSave_Selected_tslx_triggered();

    // Half of the points are not there to take back: the part is a curve of its own.
    TestWorkbench reader;
    reader->openFile(path);
    QCOMPARE(curveNames(reader.window), QStringList{"Si-3_R"});
    QCOMPARE(pointsOf(reader->findGraph(QStringLiteral("Si-3_R"))),
             QStringLiteral("25:600 35:800"));
    OffsetCurve* back = reader->offsetCurveManager->getOffsetCurve(QStringLiteral("Si-3_R"));
    QVERIFY(back);
    QCOMPARE(back->getCurveName(), QStringLiteral("Si-3_R"));
    // The points at 25 and 35 now count as untouched, with nothing to take back. The name keeps
    // its "_R" as an ordinary part of it.
    QCOMPARE(back->getOffset(), 0.0);
    QCOMPARE(back->originalPoints().size(), 2);
}

void TestOffsetCurves::projectKeepsTheMirrorOfAMirroredCurve()
{
    openProfile(*m_env, wb(), QStringLiteral("si.txt"), {QStringLiteral("Si")}, {5, 10, 20, 30},
                {kValues}, 2);
    OffsetCurve* c = manager()->getOffsetCurve(QStringLiteral("Si-3"));
    // Mirrored about 30, the key 5 moves to 25 and 30 to 0. The keys start at 5 so that the
    // largest mirrored key, 25, differs from the mirror axis.
    c->doMirrorOperation();
    QCOMPARE(pointsOf(c->getCurve()), QStringLiteral("0:400 10:300 20:200 25:100"));
    const QString path = m_env->filePath(QStringLiteral("mirrored.tsl"));
    m_wb->prompter->answerFile(path);
    wb()->on_actionSave_All_tslx_triggered();

    TestWorkbench reader;
    reader->openFile(path);
    OffsetCurve* back = reader->offsetCurveManager->getOffsetCurve(QStringLiteral("(mirror)Si-3"));
    QVERIFY(back);
    // Mirrored back about the largest x of the file it came from, not of the mirrored points.
    QCOMPARE(reader->offsetCurveManager->getMaxXPos_ofElementsInFile(back->getFileName()), 30.0);
    // About 30 the key 25 returns to 5. With 25 as the axis the points would come back at 0 to 25,
    // shifted by 5.
    back->doMirrorOperation();
    QCOMPARE(curveNames(reader.window), QStringList{"Si-3"});
    QCOMPARE(pointsOf(back->getCurve()), QStringLiteral("5:100 10:200 20:300 30:400"));
}

void TestOffsetCurves::projectWithoutSettingsReadsAsBefore()
{
    // A project written before the settings were kept, of a split curve
    // saved without its dash id: two curves of one name.
    const QByteArray curve =
        R"({"color": "#ff0000", "curveData": [[%1, 1], [%2, 2]], "fixed": false,
        "group": 0, "name": "Si", "scatterShape": 2, "selectedColor": "#00ff00", "tooltip": "",
        "type": "curve", "valueAxis": "yAxis1", "visible": true, "xAxisRange": [0, 40], "xUnit": "nm",
        "yAxis2Label": "", "yAxis2Range": [0, 1], "yAxisLabel": "", "yAxisRange": [1, 1000], "yUnit": ""})";
    // Each copy gets its own keys, because replace() changes the array it is called on and the
    // pattern is needed twice.
    const QByteArray project =
        "{\"curveList\": [" + QByteArray(curve).replace("%1", "0").replace("%2", "10") + ", " +
        QByteArray(curve).replace("%1", "25").replace("%2", "35") +
        "], \"interfaceAttribute\": {}, \"labelList\": [], \"type\": \"curveList\"}";
    wb()->openFile(m_env->writeFile(QStringLiteral("old.json"), project));
    // Both curves are saved as "Si" and get the id of this open; the second is kept apart by a
    // "~", as curves are looked up by name.
    QCOMPARE(curveNames(wb()), (QStringList{"Si-1", "Si-1~"}));
    QCOMPARE(pointsOf(wb()->findGraph(QStringLiteral("Si-1~"))), QStringLiteral("25:1 35:2"));
    // Without settings nothing says that the two belong together, so each becomes an offset curve
    // of its own with its points as drawn.
    QCOMPARE(manager()->getNumber_of_offsetCurves(), 2);
}

// Unlike the plain arithmetic, these tests open windows and so need the application object that
// this macro creates.
QTEST_MAIN(TestOffsetCurves)
#include "tst_offsetcurves.moc"

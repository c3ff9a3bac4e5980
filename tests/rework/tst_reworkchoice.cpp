/*
 * Checks ReworkChoice::choose() as a plain decision: a process, two curve names and a chart go in,
 * and the answer is a window to open, the name of a missing curve or a reason for refusal. The
 * outcomes exclude each other, so the tests also check that the others are unset. The chart is two
 * callbacks built by chartOf(), and no plot is needed. The row number shows which entry of the
 * process table took the process, which the kind alone cannot, since several rows share one kind.
 * Title and placement are tested separately on plain values.
 */
#include <QSet>
#include <QTest>

#include "rework/reworkchoice.h"

// Lets the enum travel in a QVariant, which addColumn and QFETCH rely on. It must stand outside
// any namespace and before the first such use.
Q_DECLARE_METATYPE(ReworkChoice::Kind)

// The choice of rework window for a step's process, in the order of the
// process table, with the curve conditions, the refusal reasons, the window
// title and the placement.
class TestReworkChoice : public QObject
{
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void missingCurves_data();
    void missingCurves();
    void refusals_data();
    void refusals();
    void flagsOfTheSteps();
    void title_data();
    void title();
    void position_data();
    void position();
};

namespace {
ReworkChoice::Chart chartOf(const QStringList& curves, int alPeaks = 2)
{
    ReworkChoice::Chart chart;
    const QSet<QString> names(curves.cbegin(), curves.cend());
    chart.curveExists = [names](const QString& name) { return names.contains(name); };
    chart.alPeakCount = [alPeaks](const QString&) { return alPeaks; };
    return chart;
}
} // namespace

void TestReworkChoice::choice_data()
{
    using K = ReworkChoice::Kind;
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("alPeaks");
    QTest::addColumn<int>("row");
    QTest::addColumn<ReworkChoice::Kind>("kind");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("k");
    // This process has "peak align" in it as well, so row 1 has to win over row 2.
    QTest::newRow("peak align by magnify")
        << "peak align by magnify"
        << "Al-3" << 2 << 1 << K::MQWAlign << "peak align by magnify" << 4;
    QTest::newRow("peak align, two Al peaks") << "Al-3 peak align Al-2"
                                              << "Al-3" << 2 << 2 << K::PeakAlign << "" << 4;
    // Same process and row as above, but with a single Al peak on the source MQWAlign opens
    // instead of PeakAlign.
    QTest::newRow("peak align, one Al peak") << "Al-3 peak align Al-2"
                                             << "Al-3" << 1 << 2 << K::MQWAlign << "" << 4;
    QTest::newRow("MQW align") << "MQW align"
                               << "Al-3" << 2 << 3 << K::MQWAlign << "" << 4;
    QTest::newRow("a.u. align") << "a.u. align"
                                << "Al-3" << 2 << 4 << K::AUAlign << "" << 10;
    // Ends like the process of row 4 and must still reach row 5, as "all-to-one a.u. align" must
    // reach row 8; row 4 may not take them.
    QTest::newRow("API a.u. align") << "API a.u. align"
                                    << "Al-3" << 2 << 5 << K::APIAUAlign << "" << 10;
    QTest::newRow("group normalize") << "group normalize"
                                     << "Al-3" << 2 << 6 << K::AUAlign << "" << 10;
    QTest::newRow("feature-point align") << "Ga feature-point align"
                                         << "Al-3" << 2 << 7 << K::PeakAlign << "" << 4;
    // The chart in choice() has no Gone-1, so this and the later rows with that source show which
    // processes open a window without their source curve.
    QTest::newRow("all-to-one a.u. align") << "all-to-one a.u. align"
                                           << "Gone-1" << 2 << 8 << K::AllToOneAUAlign << "" << 10;
    QTest::newRow("replace & merge") << "replace & merge"
                                     << "Gone-1" << 2 << 9 << K::ReplaceAndMerge << "" << 4;
    QTest::newRow("adjust C background") << "adjust C background"
                                         << "C-1" << 2 << 10 << K::AdjustBackground << "" << 10;
    // The argument is the part of Ga-2 before the dash. The window opens only because the chart in
    // choice() also has Ga-OLD.
    QTest::newRow("adjust Element background")
        << "adjust Element background"
        << "Ga-2" << 2 << 11 << K::AdjustBackground << "Ga" << 10;
    QTest::newRow("anchors align") << "anchors align"
                                   << "Gone-1" << 2 << 12 << K::AnchorsAlign << "" << 4;
    QTest::newRow("local fine-tuning") << "local fine-tuning"
                                       << "Gone-1" << 2 << 13 << K::LocalFineTuning << "" << 6;
    // Written with a space instead of the hyphen and with a suffix, the process still reaches row
    // 13.
    QTest::newRow("local fine tuning - unlocked")
        << "local fine tuning - unlocked"
        << "Gone-1" << 2 << 13 << K::LocalFineTuning << "" << 6;
    QTest::newRow("adjust O background") << "adjust O background"
                                         << "O-1" << 2 << 14 << K::AdjustBackground << "" << 10;
    // This row and the next open the same kind of window; the process handed on as the argument
    // tells them apart.
    QTest::newRow("adjust Element concentration")
        << "adjust Element concentration"
        << "Gone-1" << 2 << 15 << K::TabAdjustBackground << "adjust Element concentration" << 10;
    QTest::newRow("adjust VCSEL concentration")
        << "adjust VCSEL concentration"
        << "Gone-1" << 2 << 16 << K::TabAdjustBackground << "adjust VCSEL concentration" << 4;
    QTest::newRow("average horizon cross points align")
        << "average horizon cross points align"
        << "Gone-1" << 2 << 17 << K::AverageHorizonCrossPointAlign << "" << 4;
    // Begins with the whole process of row 17 but must reach row 18, which opens another kind of
    // window.
    QTest::newRow("average horizon cross points align(by In-2)")
        << "average horizon cross points align(by In-2)"
        << "Gone-1" << 2 << 18 << K::MQWAlign << "" << 4;
    QTest::newRow("point-to-point align") << "point-to-point align"
                                          << "Al-3" << 2 << 19 << K::ArrowsAlign << "" << 4;
    QTest::newRow("point-to-point align - unlocked")
        << "point-to-point align - unlocked"
        << "Al-3" << 2 << 19 << K::ArrowsAlign << "" << 4;
    // The prefixes and the suffix change neither row nor kind. The prefixed forms differ in
    // serviceArrowStep, which flagsOfTheSteps() checks.
    QTest::newRow("88 point-to-point align") << "88 point-to-point align"
                                             << "Al-3" << 2 << 19 << K::ArrowsAlign << "" << 4;
    QTest::newRow("API point-to-point align") << "API point-to-point align"
                                              << "Al-3" << 2 << 19 << K::ArrowsAlign << "" << 4;
    QTest::newRow("interface align") << "interface align"
                                     << "Al-3" << 2 << 20 << K::InterfaceAlign << "" << 4;
}

void TestReworkChoice::choice()
{
    QFETCH(QString, process);
    QFETCH(QString, source);
    QFETCH(int, alPeaks);
    // Rows that need no source work on a chart without it ("Gone-1").
    const ReworkChoice choice =
        ReworkChoice::choose(process, source, QStringLiteral("Al-2"),
                             chartOf({"Al-3", "Al-2", "C-1", "O-1", "Ga-2", "Ga-OLD"}, alPeaks));
    QFETCH(int, row);
    QFETCH(ReworkChoice::Kind, kind);
    QFETCH(QString, argument);
    QFETCH(int, k);
    QCOMPARE(choice.row, row);
    QCOMPARE(choice.kind, kind);
    QCOMPARE(choice.argument, argument);
    QCOMPARE(choice.k, k);
    QVERIFY(choice.opensWindow());
    // A null name stands for no missing curve, hence isNull() and not isEmpty().
    QVERIFY(choice.missingCurve.isNull());
    QVERIFY(choice.refusal.isEmpty());
}

void TestReworkChoice::missingCurves_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("missing");
    // Both curves are missing and the destination is reported, so the destination takes precedence
    // over the source.
    QTest::newRow("destination first") << "a.u. align"
                                       << "Gone-1"
                                       << "Gone-2"
                                       << "Gone-2";
    // This process has no window and would end in a refusal, but the missing destination is
    // reported instead.
    QTest::newRow("destination, any process") << "collect C anchors"
                                              << "Al-3"
                                              << "Gone-2"
                                              << "Gone-2";
    // Processes that cannot do without the source: the destination is on the chart, so the source
    // is what they report as missing.
    for (const char* process : {"peak align by magnify", "Al-3 peak align Al-2", "MQW align",
                                "a.u. align", "API a.u. align", "group normalize",
                                "feature-point align", "point-to-point align", "interface align"})
        QTest::newRow(process) << process << "Gone-1"
                               << "Al-2"
                               << "Gone-1";
}

void TestReworkChoice::missingCurves()
{
    QFETCH(QString, process);
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, missing);
    int asked = 0;
    ReworkChoice::Chart chart = chartOf({"Al-3", "Al-2"});
    // Replaces the fixed peak count with one that counts its calls. The capture is by reference,
    // so asked has to live as long as the chart is used.
    chart.alPeakCount = [&asked](const QString&) { return ++asked; };
    const ReworkChoice choice = ReworkChoice::choose(process, source, destination, chart);
    QCOMPARE(choice.missingCurve, missing);
    QVERIFY(!choice.opensWindow());
    QVERIFY(choice.refusal.isEmpty());
    // The Al peaks of a missing source are never counted.
    QCOMPARE(asked, 0);
}

void TestReworkChoice::refusals_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("showAll");
    // Si-1 is on the chart, so no curve is missing; the refusal comes from the source not being a
    // C curve.
    QTest::newRow("C background without a C curve")
        << "adjust C background"
        << "Si-1" << 10 << "Need C-XXX Curve(left side)" << false;
    QTest::newRow("O background without an O curve")
        << "adjust O background"
        << "Si-1" << 14 << "Need O-XXX Curve(left side)" << false;
    // Ga-2 is on the chart in refusals() but Ga-OLD is not. Unlike the other refusals here, those
    // for the -OLD curve ask for all curves to be shown first.
    QTest::newRow("element background without its -OLD curve")
        << "adjust Element background"
        << "Ga-2" << 11 << "Ga-OLD must be in legend" << true;
    // The part before the dash goes in front of -OLD. A name without a dash leaves nothing there,
    // even though the chart has a curve Ga.
    QTest::newRow("element of a name without a dash")
        << "adjust Element background"
        << "Ga" << 11 << "-OLD must be in legend" << true;
    // Row 21 comes after the last row that opens a window, 20, and stands for a process that no
    // row took.
    QTest::newRow("a process with no window")
        << "collect C anchors"
        << "Si-1" << 21 << "hey, function doesn't exist..." << false;
    QTest::newRow("tests are case-sensitive")
        << "A.U. align"
        << "Si-1" << 21 << "hey, function doesn't exist..." << false;
}

void TestReworkChoice::refusals()
{
    QFETCH(QString, process);
    QFETCH(QString, source);
    QFETCH(int, row);
    QFETCH(QString, reason);
    QFETCH(bool, showAll);
    const ReworkChoice choice = ReworkChoice::choose(process, source, QStringLiteral("Al-2"),
                                                     chartOf({"Si-1", "Al-2", "Ga-2", "Ga"}));
    QCOMPARE(choice.row, row);
    QVERIFY(!choice.opensWindow());
    QCOMPARE(choice.refusal, reason);
    QCOMPARE(choice.showAllCurvesFirst, showAll);
    QVERIFY(choice.missingCurve.isNull());
}

void TestReworkChoice::flagsOfTheSteps()
{
    const ReworkChoice::Chart chart = chartOf({"Al-3", "Al-2"});
    // Source and destination are both on this chart, so the choices get past the curve checks and
    // their flags can be read.
    const auto choose = [&chart](const char* process) {
        return ReworkChoice::choose(QString::fromLatin1(process), QStringLiteral("Al-3"),
                                    QStringLiteral("Al-2"), chart);
    };
    // Both processes open an AUAlign window, so this flag is what tells the window's opener that
    // they differ.
    QVERIFY(choose("group normalize").shiftWholeGroup);
    QVERIFY(!choose("a.u. align").shiftWholeGroup);
    QVERIFY(choose("API a.u. align").takesActionId);
    QVERIFY(choose("point-to-point align").takesActionId);
    // The prefixes 88 and API set this flag; the plain process and the unlocked one leave it off.
    QVERIFY(!choose("point-to-point align").serviceArrowStep);
    QVERIFY(!choose("point-to-point align - unlocked").serviceArrowStep);
    QVERIFY(choose("88 point-to-point align").serviceArrowStep);
    QVERIFY(choose("API point-to-point align").serviceArrowStep);
    QVERIFY(!choose("anchors align").anchorsFlag);
    // The name has the ending ReworkWindow, which the enum value lacks.
    QCOMPARE(ReworkChoice::kindName(choose("interface align").kind),
             QStringLiteral("InterfaceAlignReworkWindow"));
}

void TestReworkChoice::title_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("title");
    // The id is filled up to two digits with a zero; a longer one such as 123 is not cut.
    QTest::newRow("step 3") << 3 << "a.u. align"
                            << "Rework Window 03 - a.u. align";
    QTest::newRow("step 12") << 12 << "interface align"
                             << "Rework Window 12 - interface align";
    QTest::newRow("step 123") << 123 << "anchors align"
                              << "Rework Window 123 - anchors align";
}

void TestReworkChoice::title()
{
    QFETCH(int, id);
    QFETCH(QString, process);
    QFETCH(QString, title);
    QCOMPARE(ReworkChoice::windowTitle(id, process), title);
}

void TestReworkChoice::position_data()
{
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("k");
    QTest::addColumn<QPoint>("position");
    // x = 100 + (1200 - 50) / 4 = 387 (truncated), y = 40 + 800 - k * 50.
    QTest::newRow("a.u. align, k 10")
        << QRect(100, 40, 1200, 800) << QSize(50, 50) << 10 << QPoint(387, 340);
    // y = 40 + 800 - 4 * 50 = 640, so a smaller k puts the window lower.
    QTest::newRow("interface align, k 4")
        << QRect(100, 40, 1200, 800) << QSize(50, 50) << 4 << QPoint(387, 640);
    // Odd sizes and another window shape: x = 0 + (1203 - 300) / 4 = 225.75, truncated to 225, and
    // y = 0 + 801 - 6 * 120 = 81.
    QTest::newRow("local fine-tuning, k 6")
        << QRect(0, 0, 1203, 801) << QSize(300, 120) << 6 << QPoint(225, 81);
}

void TestReworkChoice::position()
{
    QFETCH(QRect, main);
    QFETCH(QSize, window);
    QFETCH(int, k);
    QFETCH(QPoint, position);
    QCOMPARE(ReworkChoice::windowPosition(main, window, k), position);
}

// Strings, rectangles and points are plain values, so these tests run without an application
// object.
QTEST_APPLESS_MAIN(TestReworkChoice)
#include "tst_reworkchoice.moc"

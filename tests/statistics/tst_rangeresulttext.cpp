// The texts of the range statistics window: value units, the block and the
// compact form of a result, and the clipboard table lines.
#include <QTest>

#include "statistics/rangeresulttext.h"

using namespace RangeResultText;

namespace {
// The entries run mean, SD, RSD, Min, Max, and each ends in its own newline. The block form can
// append them as they are, while the compact form has to drop the newline and turn "Mean" into
// "ave".
Lines b1Lines()
{
    return Lines{QStringLiteral("Mean: 1.234e+18\n"), QStringLiteral("SD: 5.678e+16\n"),
                 QStringLiteral("RSD: 4.601e+00%\n"), QStringLiteral("Min: 1.100e+18\n"),
                 QStringLiteral("Max: 1.400e+18\n")};
}
// A default Checked() shows every statistic, so a test that wants a single one starts from here
// and sets that flag. Four false flags are enough to drop all five statistics.
Checked none()
{
    return Checked{false, false, false, false};
}
} // namespace

class TestRangeResultText : public QObject
{
    Q_OBJECT
private slots:
    void valueUnit_data();
    void valueUnit();
    void block();
    void compact();
    void clipboardLines();
};

// The unit is what stands in the first parentheses, put into square brackets, with atoms/cm3
// rewritten to Atom/cm3. A missing closing parenthesis takes the rest of the label, and a label
// without any is used whole.
void TestRangeResultText::valueUnit_data()
{
    QTest::addColumn<QString>("axisLabel");
    QTest::addColumn<QString>("unit");
    QTest::newRow("atoms/cm3") << "Concentration (atoms/cm3)" << "[Atom/cm3]";
    QTest::newRow("counts") << "Intensity (c/s)" << "[c/s]";
    QTest::newRow("first parentheses") << "Signal (a.u.) (x)" << "[a.u.]";
    QTest::newRow("no parentheses") << "Vertical Axis" << "[Vertical Axis]";
    QTest::newRow("not closed") << "Signal (c/s" << "[c/s]";
}

void TestRangeResultText::valueUnit()
{
    QFETCH(QString, axisLabel);
    QFETCH(QString, unit);
    QCOMPARE(yUnit(axisLabel), unit);
}

void TestRangeResultText::block()
{
    QCOMPARE(blockText("B-1", "(10.00nm ~ 50.00nm)", b1Lines(), Checked()),
             QStringLiteral("B-1 (10.00nm ~ 50.00nm)\nMean: 1.234e+18\nSD: 5.678e+16\nRSD: 4.601e+00%\n"
                            "Min: 1.100e+18\nMax: 1.400e+18\n"));
    Checked some = none();
    some.rsd = true;
    QCOMPARE(blockText("B-1", "(10.00nm ~ 50.00nm)", b1Lines(), some),
             QStringLiteral("B-1 (10.00nm ~ 50.00nm)\nRSD: 4.601e+00%\n"));
}

void TestRangeResultText::compact()
{
    // Maximum before minimum here, unlike the block form.
    QCOMPARE(compactText("B-1", 10, 50, "nm", "[Atom/cm3]", b1Lines(), Checked()),
             QStringLiteral("B-1: 10.0 to 50.0nm| ave: 1.234e+18 [Atom/cm3]; SD: 5.678e+16 [Atom/cm3]; "
                            "RSD: 4.601e+00%; Max: 1.400e+18 [Atom/cm3]; Min: 1.100e+18 [Atom/cm3]"));
    // With no statistic only the name, the range and the unit are left.
    QCOMPARE(compactText("B-1", 10.26, 50, "nm", "[Atom/cm3]", b1Lines(), none()), QStringLiteral("B-1: 10.3 to 50.0nm"));
}

void TestRangeResultText::clipboardLines()
{
    QCOMPARE(clipboardHeader("nm", "[Atom/cm3]", Checked()),
             QStringLiteral("Elemental@Depth[nm]@ave[Atom/cm3]@sd[Atom/cm3]@rsd[%]@Max[Atom/cm3]@Min[Atom/cm3]"));
    QCOMPARE(clipboardHeader("um", "[c/s]", none()), QStringLiteral("Elemental@Depth[um]"));
    // The order is mean, SD, RSD, minimum, maximum, but the row prints the maximum first, so 5e18
    // comes before 1e18. The RSD is already a percentage: 1.581e18 / 3e18 gives 52.7.
    const Values values{3e18, 1.58113883e18, 52.7046, 1e18, 5e18};
    QCOMPARE(clipboardRow("B-1", 10, 50, values, Checked()),
             QStringLiteral("B-1@10.0-50.0@3.000e+18@1.581e+18@5.270e+01@5.000e+18@1.000e+18"));
    Checked meanOnly = none();
    meanOnly.mean = true;
    // Depths are written in fixed notation with one decimal: 0.04 becomes 0.0 and 1e3 becomes
    // 1000.0.
    QCOMPARE(clipboardRow("B-1", 0.04, 1e3, values, meanOnly), QStringLiteral("B-1@0.0-1000.0@3.000e+18"));
}

// No application object is created, so the functions under test must work without one.
QTEST_APPLESS_MAIN(TestRangeResultText)
#include "tst_rangeresulttext.moc"

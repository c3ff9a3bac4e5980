/*
 * Checks XAxisUnit, which holds the x axis's current length unit, converts between units and
 * builds the bracketed unit text. Table-driven tests cover factors, conversions and brackets on a
 * fresh object per row. The remaining tests follow one object through changes, refusals and the
 * state with no unit, with a signal spy counting what is announced.
 */
#include <QSignalSpy>
#include <QTest>

#include "chart/xaxisunit.h"

namespace {
// This is the single precomposed character U+00C5. QString compares code units without
// normalizing, so look-alikes do not match it.
const QString kAngstrom = QStringLiteral("\u00C5");
}

class TestXAxisUnit : public QObject
{
    Q_OBJECT
private slots:
    void startsWithFourUnitsAndNanometres();
    void factors_data();
    void factors();
    void transformFactors_data();
    void transformFactors();
    void brackets_data();
    void brackets();
    void setUnitSignalsOnlyAChange();
    void refusedUnitsAreIgnored_data();
    void refusedUnitsAreIgnored();
    void noUnitInForceReadsError();
};

void TestXAxisUnit::startsWithFourUnitsAndNanometres()
{
    XAxisUnit unit;
    QCOMPARE(unit.unitNames(),
             (QStringList{kAngstrom, QStringLiteral("nm"), QStringLiteral("um"), QStringLiteral("cm")}));
    QCOMPARE(unit.getUnit(), QStringLiteral("nm"));
    QVERIFY(unit.isUnitExisted(kAngstrom));
    // The Angstrom sign U+212B is a different character.
    QVERIFY(!unit.isUnitExisted(QStringLiteral("\u212B")));
    // Names are case-sensitive.
    QVERIFY(!unit.isUnitExisted(QStringLiteral("NM")));
}

void TestXAxisUnit::factors_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("factor");
    // A factor is the number of units in one micrometre: 10000 angstrom, 1000 nm, 0.0001 cm. An
    // unknown name gives 0.
    QTest::newRow("angstrom") << kAngstrom << 10000.0;
    // The plain letter has a factor although setUnit refuses it as a name, as the refusal table
    // below shows.
    QTest::newRow("letter A counts as angstrom") << QStringLiteral("A") << 10000.0;
    QTest::newRow("nm") << QStringLiteral("nm") << 1000.0;
    QTest::newRow("um") << QStringLiteral("um") << 1.0;
    QTest::newRow("cm") << QStringLiteral("cm") << 0.0001;
    QTest::newRow("mm unknown") << QStringLiteral("mm") << 0.0;
    QTest::newRow("micro sign unknown") << QStringLiteral("\u00B5m") << 0.0;
    QTest::newRow("empty") << QString() << 0.0;
}

void TestXAxisUnit::factors()
{
    QFETCH(QString, unit);
    QFETCH(double, factor);
    QCOMPARE(XAxisUnit().getFactor(unit), factor);
}

void TestXAxisUnit::transformFactors_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<double>("factor");
    // The result is the target's factor over the source's: 10000 / 1000 = 10, the number a value
    // in nm is multiplied by to read in angstrom.
    QTest::newRow("nm to angstrom") << QStringLiteral("nm") << kAngstrom << 10.0;
    QTest::newRow("angstrom to nm") << kAngstrom << QStringLiteral("nm") << 0.1;
    QTest::newRow("angstrom to um") << kAngstrom << QStringLiteral("um") << 0.0001;
    QTest::newRow("nm to cm") << QStringLiteral("nm") << QStringLiteral("cm") << 0.0000001;
    QTest::newRow("same unit") << QStringLiteral("um") << QStringLiteral("um") << 1.0;
    QTest::newRow("A to nm") << QStringLiteral("A") << QStringLiteral("nm") << 0.1;
    // An unknown name on either side gives 1, so values stay unscaled instead of being multiplied
    // by 0 or divided by it.
    QTest::newRow("unknown target") << QStringLiteral("nm") << QStringLiteral("mm") << 1.0;
    QTest::newRow("unknown source") << QStringLiteral("error") << QStringLiteral("um") << 1.0;
}

void TestXAxisUnit::transformFactors()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, factor);
    QCOMPARE(XAxisUnit().getTransformFactor(from, to), factor);
}

void TestXAxisUnit::brackets_data()
{
    QTest::addColumn<QString>("brackets");
    QTest::addColumn<QString>("expected");
    QTest::newRow("round") << QStringLiteral("()") << QStringLiteral("(nm)");
    QTest::newRow("square") << QStringLiteral("[]") << QStringLiteral("[nm]");
    QTest::newRow("empty") << QString() << QStringLiteral("nm");
    // Only a string of exactly two characters wraps the unit, the first before it and the second
    // after it. Other lengths give the bare unit.
    QTest::newRow("one character") << QStringLiteral("(") << QStringLiteral("nm");
    QTest::newRow("three characters") << QStringLiteral("(x)") << QStringLiteral("nm");
}

void TestXAxisUnit::brackets()
{
    QFETCH(QString, brackets);
    QFETCH(QString, expected);
    QCOMPARE(XAxisUnit().getUnit(brackets), expected);
}

void TestXAxisUnit::setUnitSignalsOnlyAChange()
{
    XAxisUnit unit;
    QSignalSpy changed(&unit, &XAxisUnit::unitChanged);
    // nm is already in force on a new object, so setting it again emits nothing.
    unit.setUnit(QStringLiteral("nm"));
    QCOMPARE(changed.count(), 0);

    unit.setUnit(kAngstrom);
    QCOMPARE(changed.count(), 1);
    // The signal carries the old unit first, then the new one.
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("nm"));
    QCOMPARE(changed.at(0).at(1).toString(), kAngstrom);
    QCOMPARE(unit.getUnit(QStringLiteral("()")), QStringLiteral("(\u00C5)"));

    // The silent setter changes the unit as well, but the spy's count stays at 1.
    unit.setUnit_noSignal(QStringLiteral("cm"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(unit.getUnit(), QStringLiteral("cm"));
}

void TestXAxisUnit::refusedUnitsAreIgnored_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("letter A") << QStringLiteral("A");
    QTest::newRow("mm") << QStringLiteral("mm");
    QTest::newRow("upper case") << QStringLiteral("NM");
    QTest::newRow("empty") << QString();
}

void TestXAxisUnit::refusedUnitsAreIgnored()
{
    QFETCH(QString, name);
    XAxisUnit unit;
    // um differs from the default nm, so a refusal that fell back to the default would show up.
    // The spy is attached after this change, which keeps its count at 0.
    unit.setUnit(QStringLiteral("um"));
    QSignalSpy changed(&unit, &XAxisUnit::unitChanged);
    unit.setUnit(name);
    unit.setUnit_noSignal(name);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(unit.getUnit(), QStringLiteral("um"));
}

void TestXAxisUnit::noUnitInForceReadsError()
{
    XAxisUnit unit;
    unit.clearSelected();
    QCOMPARE(unit.getUnit(), QStringLiteral("error"));
    // "error" is never wrapped.
    QCOMPARE(unit.getUnit(QStringLiteral("()")), QStringLiteral("error"));

    // From the cleared state an unknown name still leaves no unit in force, while the known name
    // below brings one back.
    unit.setSelected(QStringLiteral("mm"));
    QCOMPARE(unit.getUnit(), QStringLiteral("error"));
    unit.setSelected(QStringLiteral("um"));
    QCOMPARE(unit.getUnit(), QStringLiteral("um"));
}

// No application object is created. The spy needs no event loop here, because it records each
// signal directly during the emitting call.
QTEST_APPLESS_MAIN(TestXAxisUnit)
#include "tst_xaxisunit.moc"

/*
 * Checks the text that SnapshotKey makes of a curve's state: toText writes the tags in a fixed
 * order, and fromText, nameOf and actionTextOf read them back. Tests start from exampleCurve,
 * change a few fields and go through both directions, or feed a handwritten key straight to the
 * reader. The expected texts pin the format itself, so a change of tag order, padding or number
 * format has to be made in them as well. Much of the rest is about texts that could mislead a
 * reader: tags inside names, absent tags, unreadable numbers and wider indexes.
 */
#include <QTest>

#include "files/curvetags.h"
#include "files/snapshotkey.h"

// QTest keeps data columns in QVariants, so the type has to be registered before
// addColumn<SnapshotKey> can use it. The macro belongs at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(SnapshotKey)

namespace {
// The fourth graph B-2 in window mode, as pushed before a colour change.
SnapshotKey exampleCurve()
{
    SnapshotKey k;
    k.index = 3;
    k.name = QStringLiteral("B-2");
    k.mode = SnapshotKey::Mode::Window;
    k.color = QColor(0, 255, 0);
    k.length = 250;
    k.markerShape = 5;
    k.height = 1e18;
    k.groupId = 3;
    k.highlightColor = QColor(255, 0, 0);
    k.actionText = QStringLiteral("before [Set Color]");
    k.mathPoints = 500;
    k.mathNoise = 120;
    k.mathSmooth = 0;
    k.legendClickedName = QStringLiteral("B-2");
    k.xUnit = QStringLiteral("nm");
    k.yUnit = QStringLiteral("atoms/cm3");
    return k;
}

// The text exampleCurve has to give; the two must be changed together. Index 3 is padded to 003,
// marker shape 5 to @05 and group 3 to G03, while 1e18 appears as T1e+18. Marker size and tooltip
// are not set in the curve, so no _MS and no _FC tag appears.
const char* exampleKey = "003B-2[:]_mWindow_#00ff00_L250_@05_T1e+18_G03_H#ff0000"
                         "_Logbefore [Set Color]_Math_points500_Math_noise120_Math_smooth0"
                         "_LegendClickedGraphB-2_XUnm_XU_YUatoms/cm3_YU_End";

// Adds the flags and values that the example leaves out, which fixes their places in the tag
// order. The two texts with blanks fare differently: the tooltip is packed to "Rp:35.2,Cp:4.1e19",
// while the unit keeps "atoms / cm3" as it is.
SnapshotKey everyTag()
{
    SnapshotKey k = exampleCurve();
    k.index = 12;
    k.isProtected = true;
    k.valueAxis = 2;
    k.hidden = true;
    k.bare = true;
    k.selected = true;
    k.mode = SnapshotKey::Mode::CurveMagnify;
    k.redPointKey = 35.5;
    k.markerSize = 8;
    k.tooltip = QStringLiteral("Rp: 35.2, Cp: 4.1e19");
    k.yUnit = QStringLiteral("atoms / cm3");
    return k;
}
} // namespace

class TestSnapshotKey : public QObject
{
    Q_OBJECT
private slots:
    void write_data();
    void write();
    void readBack_data();
    void readBack();
    void exampleFields();
    void nameHoldingSeparator_data();
    void nameHoldingSeparator();
    void legendClickedNameHoldingTags_data();
    void legendClickedNameHoldingTags();
    void actionText_data();
    void actionText();
    void absentTagsStayAbsent();
    void unparsableNumbersReadAsZero();
    void threeDigitGroupReadWholeMarkerSizeCut();
    void tooltipComesBackWithBlanks();
    void manyGraphsKeepChartOrder();
};

void TestSnapshotKey::write_data()
{
    QTest::addColumn<SnapshotKey>("key");
    QTest::addColumn<QString>("text");

    QTest::newRow("example curve") << exampleCurve() << QString::fromUtf8(exampleKey);

    // Fields without a value are still written here, as 0, as black or as an empty pair such as
    // _XU_XU. Point mode, the first value axis, the flags, the marker size and the tooltip leave
    // no tag behind.
    SnapshotKey nothing;
    nothing.mode = SnapshotKey::Mode::Point;
    QTest::newRow("nothing recorded: point mode, black, zeros")
        << nothing
        << "000[:]_#000000_L0_@00_T0_G00_H#000000_Log_Math_points0_Math_noise0_Math_smooth0"
           "_LegendClickedGraph_XU_XU_YU_YU_End";

    QTest::newRow("every tag")
        << everyTag()
        << "012B-2[:]_FIX_SY2_HIDE_BARE_SELECTED_mCurveMagnify_mPoint35.5_#00ff00_L250_@05_MS08"
           "_T1e+18_G03_H#ff0000_Logbefore [Set Color]_Math_points500_Math_noise120"
           "_Math_smooth0_LegendClickedGraphB-2_FCRp:35.2,Cp:4.1e19_FC_XUnm_XU"
           "_YUatoms / cm3_YU_End";

    // Shows where the widths are minimums: group 123 gives _G123 although 3 gives _G03, and a
    // length of 0.5 keeps its fraction. Axis 3 brings in the _SY3 tag, which the example does
    // without.
    SnapshotKey third = exampleCurve();
    third.valueAxis = 3;
    third.mode = SnapshotKey::Mode::CurveShift;
    third.groupId = 123;
    third.length = 0.5;
    QTest::newRow("third axis, shift mode, three-digit group")
        << third
        << "003B-2[:]_SY3_mCurveShift_#00ff00_L0.5_@05_T1e+18_G123_H#ff0000"
           "_Logbefore [Set Color]_Math_points500_Math_noise120_Math_smooth0"
           "_LegendClickedGraphB-2_XUnm_XU_YUatoms/cm3_YU_End";
}

void TestSnapshotKey::write()
{
    QFETCH(SnapshotKey, key);
    QFETCH(QString, text);
    QCOMPARE(key.toText(), text);
}

void TestSnapshotKey::readBack_data()
{
    // The same rows serve both directions, so a new row for the writer is tried on the reader too.
    write_data();
}

// Whatever the writer puts into a key, the reader gives back, a group id of
// three digits included.
void TestSnapshotKey::readBack()
{
    QFETCH(SnapshotKey, key);
    QFETCH(QString, text);
    // Both sides are written out again, so one comparison covers the whole key, and blanks that
    // packing drops from a tooltip do not count as a difference.
    QCOMPARE(SnapshotKey::fromText(text).toText(), key.toText());
}

void TestSnapshotKey::exampleFields()
{
    // The starred fields are optionals, and dereferencing an empty one is undefined; these tags
    // must therefore be present in exampleKey. The marker size has no tag there and has to stay
    // empty, and without an _SY tag the value axis reads as 1.
    const SnapshotKey k = SnapshotKey::fromText(QString::fromUtf8(exampleKey));
    QCOMPARE(k.index, 3);
    QCOMPARE(k.name, QStringLiteral("B-2"));
    QCOMPARE(k.mode, SnapshotKey::Mode::Window);
    QCOMPARE(*k.color, QColor(0, 255, 0));
    QCOMPARE(*k.highlightColor, QColor(255, 0, 0));
    QCOMPARE(*k.length, 250.0);
    QCOMPARE(*k.height, 1e18);
    QCOMPARE(*k.markerShape, 5);
    QVERIFY(!k.markerSize);
    QCOMPARE(*k.groupId, 3);
    QCOMPARE(k.actionText, QStringLiteral("before [Set Color]"));
    QCOMPARE(*k.mathPoints, 500.0);
    QCOMPARE(*k.mathNoise, 120.0);
    QCOMPARE(*k.mathSmooth, 0.0);
    QCOMPARE(*k.legendClickedName, QStringLiteral("B-2"));
    QCOMPARE(*k.xUnit, QStringLiteral("nm"));
    QCOMPARE(*k.yUnit, QStringLiteral("atoms/cm3"));
    QVERIFY(!k.isProtected && !k.hidden && !k.bare && !k.selected && !k.redPointKey);
    QCOMPARE(k.valueAxis, 1);
}

void TestSnapshotKey::nameHoldingSeparator_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("separator inside") << "Si[:]2-1";
    QTest::newRow("separator at the end") << "Si-1[:]";
    // The key starts "003x[:]_FIX_HIDE[:]_FIX". Ending the name at the first separator would give
    // "x" and take _HIDE for a flag.
    QTest::newRow("separator and tags inside") << "x[:]_FIX_HIDE";
    QTest::newRow("name holding _Log") << "a_Logb[:]";
}

// A name holding "[:]" comes back whole, with the curve's own state.
void TestSnapshotKey::nameHoldingSeparator()
{
    QFETCH(QString, name);
    SnapshotKey k = exampleCurve();
    k.name = name;
    // Puts a second copy of the name, separator included, near the end of the key. The last "[:]"
    // of the text then lies in the legend-clicked name, so a search from the back would not find
    // the end of the curve's own name either.
    k.legendClickedName = name;
    k.isProtected = true;
    const SnapshotKey read = SnapshotKey::fromText(k.toText());
    QCOMPARE(read.name, name);
    QCOMPARE(SnapshotKey::nameOf(k.toText()), name);
    QCOMPARE(*read.legendClickedName, name);
    // The name "x[:]_FIX_HIDE" holds both flag tags. Only _FIX also stands behind the real
    // separator, so the curve must read as protected but not as hidden.
    QVERIFY(read.isProtected);
    QVERIFY(!read.hidden);
    QCOMPARE(*read.color, QColor(0, 255, 0));
    QCOMPARE(read.actionText, QStringLiteral("before [Set Color]"));
}

void TestSnapshotKey::legendClickedNameHoldingTags_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("tooltip");
    // A single _FC in the name, with no tooltip behind it, must not be taken for the start of one.
    QTest::newRow("_FC, no tooltip") << "Si_FC-1" << "";
    QTest::newRow("_FC, a tooltip") << "Si_FC-1" << "Rp: 35.2";
    QTest::newRow("ends in _FC") << "B-2_FC" << "";
    // With the tooltip the text holds "a_FCb_FC-3_FCCp:4_FC"; pairing the first two _FC would give
    // "b" as the tooltip.
    QTest::newRow("two _FC, a tooltip") << "a_FCb_FC-3" << "Cp: 4";
    QTest::newRow("_XU") << "Si_XUnm_XU-1" << "";
    QTest::newRow("_XU, a tooltip") << "Si_XU-1" << "Rp: 1";
    // The name carries an exact copy of the y unit's field, "_YUc/s_YU", because the test sets
    // that unit to "c/s". Only the position tells the two apart.
    QTest::newRow("_YU") << "As_YUc/s_YU-4" << "";
    QTest::newRow("_End") << "x_End-1" << "";
    QTest::newRow("ends in _End") << "Si-1_End" << "Rp: 2";
    QTest::newRow("every tag") << "_XU_YU_End_FC" << "";
    QTest::newRow("every tag, a tooltip") << "_End_YU_XU_FC" << "Dose: 1e15";
}

// The legend-clicked name comes back whole whatever tags it holds, and so
// do the tooltip and the units written behind it.
void TestSnapshotKey::legendClickedNameHoldingTags()
{
    QFETCH(QString, name);
    QFETCH(QString, tooltip);
    SnapshotKey k = exampleCurve();
    k.name = name;
    k.legendClickedName = name;
    if (!tooltip.isEmpty())
        k.tooltip = tooltip;
    k.yUnit = QStringLiteral("c/s");
    const SnapshotKey read = SnapshotKey::fromText(k.toText());
    QCOMPARE(read.name, name);
    QCOMPARE(*read.legendClickedName, name);
    QCOMPARE(read.tooltip.has_value(), !tooltip.isEmpty());
    // Packing drops blanks, so the tooltip is compared with its own packed and unpacked form, not
    // with the text typed in the row.
    if (!tooltip.isEmpty())
        QCOMPARE(*read.tooltip, CurveTags::unpackTooltip(CurveTags::packTooltip(tooltip)));
    QCOMPARE(*read.xUnit, QStringLiteral("nm"));
    QCOMPARE(*read.yUnit, QStringLiteral("c/s"));
    QCOMPARE(read.actionText, QStringLiteral("before [Set Color]"));
    QCOMPARE(read.toText(), k.toText());
}

void TestSnapshotKey::actionText_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("action");
    QTest::newRow("example") << QString::fromUtf8(exampleKey) << "before [Set Color]";
    // The first _Log belongs to the name "Si_Log-1". Starting there would put the separator, the
    // colour and the sizes into the action text.
    QTest::newRow("name holding _Log")
        << "000Si_Log-1[:]_#000000_L0_@00_T0_G00_H#000000_Logselected curves | before [Select "
           "All]_Math_points0_Math_noise0_Math_smooth0_LegendClickedGraph_XU_XU_YU_YU_End"
        << "selected curves | before [Select All]";
    QTest::newRow("no action tag") << "000Si-1[:]_#000000_End"
                                   << "";
    // The action text runs from _Log to the math tag. Without that end nothing is returned, even
    // though text follows _Log.
    QTest::newRow("no math tag behind it") << "000Si-1[:]_#000000_Logbefore [Set Color]_End"
                                           << "";
    // Here the math tag is part of the name and stands before _Log, so it cannot serve as the end.
    QTest::newRow("math tag only in front") << "000Si_Math_points-1[:]_Logtext_End"
                                            << "";
    QTest::newRow("empty action") << "000Si-1[:]_#000000_Log_Math_points0_End"
                                  << "";
}

void TestSnapshotKey::actionText()
{
    QFETCH(QString, key);
    QFETCH(QString, action);
    QCOMPARE(SnapshotKey::actionTextOf(key), action);
}

void TestSnapshotKey::absentTagsStayAbsent()
{
    // An absent tag leaves its optional empty, which differs from a tag with an unreadable value:
    // that one gives 0. Without a mode tag the mode is Point.
    const SnapshotKey k = SnapshotKey::fromText(QStringLiteral("005Si-1[:]_FIX_End"));
    QCOMPARE(k.index, 5);
    QCOMPARE(k.name, QStringLiteral("Si-1"));
    QVERIFY(k.isProtected);
    QVERIFY(!k.color && !k.highlightColor && !k.length && !k.height && !k.markerShape);
    QVERIFY(!k.markerSize && !k.groupId && !k.mathPoints && !k.mathNoise && !k.mathSmooth);
    QVERIFY(!k.legendClickedName && !k.tooltip && !k.xUnit && !k.yUnit && !k.redPointKey);
    QCOMPARE(k.mode, SnapshotKey::Mode::Point);

    // With no separator at all, everything behind the three index digits is the name.
    const SnapshotKey bare = SnapshotKey::fromText(QStringLiteral("000lonely"));
    QCOMPARE(bare.name, QStringLiteral("lonely"));
    QVERIFY(!bare.isProtected && !bare.color);
}

void TestSnapshotKey::unparsableNumbersReadAsZero()
{
    // Each tag is present but followed by letters or signs: _Math_points by "p", _Math_noise by
    // "n", _Math_smooth by "s". The optionals are then set and hold 0, and the colour between them
    // is still read.
    const SnapshotKey k = SnapshotKey::fromText(QStringLiteral(
        "000Si[:]_SELECTED_mPointabc_#00ff00_Lxyz_@q1_MSzz_T?_Gxx_H#ff0000_Log_Math_points"
        "p_Math_noisen_Math_smooths_LegendClickedGraphSi_XU_XU_YU_YU_End"));
    QCOMPARE(*k.redPointKey, 0.0);
    QCOMPARE(*k.length, 0.0);
    QCOMPARE(*k.markerShape, 0);
    QCOMPARE(*k.markerSize, 0);
    QCOMPARE(*k.height, 0.0);
    QCOMPARE(*k.groupId, 0);
    QCOMPARE(*k.mathPoints, 0.0);
    QCOMPARE(*k.mathNoise, 0.0);
    QCOMPARE(*k.mathSmooth, 0.0);
    QCOMPARE(*k.color, QColor(0, 255, 0));
}

void TestSnapshotKey::threeDigitGroupReadWholeMarkerSizeCut()
{
    SnapshotKey k = exampleCurve();
    k.groupId = 123;
    // The writer puts out all three digits of 105, but the reader takes two behind _MS, hence 10
    // below.
    k.markerSize = 105;
    const QString text = k.toText();
    QVERIFY(text.contains(QLatin1String("_MS105_")));
    QVERIFY(text.contains(QLatin1String("_G123_")));
    const SnapshotKey read = SnapshotKey::fromText(text);
    // A group id is read whole: the calculation windows' result groups are
    // "source + 100".
    QCOMPARE(*read.groupId, 123);
    QCOMPARE(*read.markerSize, 10);
}

void TestSnapshotKey::tooltipComesBackWithBlanks()
{
    SnapshotKey k = exampleCurve();
    k.tooltip = QStringLiteral("Rp:  35.2 ,  Cp: 4.1e19 (max)");
    const QString text = k.toText();
    QVERIFY(text.contains(QLatin1String("_FCRp:35.2,Cp:4.1e19(max)_FC")));
    // Unpacking sets a blank behind each colon, comma and closing parenthesis, wherever the blanks
    // stood before. That is why the expected text ends in one and has none before "(max)".
    QCOMPARE(*SnapshotKey::fromText(text).tooltip, QStringLiteral("Rp: 35.2, Cp: 4.1e19(max) "));

    // Only blanks are left here, so packing leaves nothing and the whole tag is dropped.
    k.tooltip = QStringLiteral("   ");
    QVERIFY(!k.toText().contains(QLatin1String("_FC")));
}

// Keys of charts beyond a thousand graphs are all one digit wider.
void TestSnapshotKey::manyGraphsKeepChartOrder()
{
    // The width follows from the highest index, which is one less than the count: 1000 graphs end
    // at 999 and fit three digits, 1001 graphs reach 1000 and need four.
    QCOMPARE(SnapshotKey::indexWidthFor(0), 3);
    QCOMPARE(SnapshotKey::indexWidthFor(1000), 3);
    QCOMPARE(SnapshotKey::indexWidthFor(1001), 4);
    const int width = SnapshotKey::indexWidthFor(1200);
    SnapshotKey early = exampleCurve();
    // Keys are ordered as text. With three digits "101" would sort behind "1000", as '1' is
    // greater than '0' in the third place; with four, "0101" comes first.
    early.index = 101;
    early.name = QStringLiteral("28Si-1");
    SnapshotKey late = early;
    late.index = 1000;
    QVERIFY(early.toText(width) < late.toText(width));
    // The reader must be given the writer's width. At three digits this key would read as index
    // 100 and name "028Si-1", since the name itself starts with digits.
    const SnapshotKey read = SnapshotKey::fromText(late.toText(width), width);
    QCOMPARE(read.index, 1000);
    QCOMPARE(read.name, QStringLiteral("28Si-1"));
}

QTEST_APPLESS_MAIN(TestSnapshotKey)
#include "tst_snapshotkey.moc"

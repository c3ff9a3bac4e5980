/*
 * Pins the text form of a curve's tags in a header field, both as toHeaderField() writes it and as
 * fromHeaderField() reads it. A field is a chain of tags that each begin with an underscore. Tags
 * of free length, such as units, ranges and tooltip, are closed by repeating their mark. Writing
 * is lossy in places, so the tests cover exact output, round trips and malformed input separately.
 * The last tests cover static helpers for undo file names, unit factors and the notice about
 * unknown x units.
 */
#include <QTest>

#include "files/curvetags.h"

// Needed to carry CurveTags in a test data column and fetch it again. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(CurveTags)

namespace {
// Sets every tag that the writer test expects in a full field, each to a value other than its
// default, so that a tag which gets lost shows. The members bare, srp and penWidth are left alone
// and are covered by readOnlyTags().
CurveTags fullState()
{
    CurveTags t;
    t.isProtected = true;
    t.valueAxis = 2;
    t.hidden = true;
    t.color = QColor(0x1f, 0x77, 0xb4);
    t.highlightColor = QColor(Qt::red);
    t.markerShape = 4;
    t.groupId = 3;
    t.xUnit = QStringLiteral("um");
    t.xRange = CurveTags::Range{0, 500};
    t.y1 = CurveTags::AxisLabelRange{QStringLiteral("Concentration (atoms/cm3)"), {1e15, 1e22}};
    t.y2 = CurveTags::AxisLabelRange{QStringLiteral("Y2 Axis"), {1, 100000}};
    t.tooltip = QStringLiteral("Rp: 35.2, Cp: 4.1e19");
    t.yUnit = QStringLiteral("atoms cm-3");
    return t;
}
} // namespace

class TestCurveTags : public QObject
{
    Q_OBJECT
private slots:
    void write_data();
    void write();
    void roundTrip_data();
    void roundTrip();
    void readHeader();
    void readOnlyTags();
    void malformed_data();
    void malformed();
    void tooltipEscapes_data();
    void tooltipEscapes();
    void preservedUndoFile_data();
    void preservedUndoFile();
    void unitFactor_data();
    void unitFactor();
    void unknownXUnitNotice_data();
    void unknownXUnitNotice();
};

void TestCurveTags::write_data()
{
    QTest::addColumn<CurveTags>("tags");
    // The form travels as an int and is cast back in write(), so the enumeration itself need not
    // be declared as a meta type.
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("field");

    // Colours, marker, group, units and ranges are written even when unset, with black, zero or
    // empty text in their place. The flags, the axis tag and the tooltip are left out instead.
    QTest::newRow("nothing recorded: black, zeros, empty units")
        << CurveTags() << int(CurveTags::Form::CurveText)
        << "x_#000000_H#000000_@00_G00_XU_XU_XR0,0_XR_Y1RL,0,0_Y1RL_Y2RL,0,0_Y2RL_YU_YU";
    // Marker 4 and group 3 are padded to two digits. Blanks are packed in three ways: as an
    // underscore in axis labels, as "**" in the y unit, and dropped altogether in the tooltip.
    QTest::newRow("every tag")
        << fullState() << int(CurveTags::Form::CurveText)
        << "x_FIX_SY2_HIDE_#1f77b4_H#ff0000_@04_G03_XUum_XU_XR0,500_XR"
           "_Y1RLConcentration_(atoms/cm3),1e+15,1e+22_Y1RL_Y2RLY2_Axis,1,100000_Y2RL"
           "_FCRp:35.2,Cp:4.1e19_FC_YUatoms**cm-3_YU";
    QTest::newRow("older encrypted form has no tooltip")
        << fullState() << int(CurveTags::Form::OlderEncrypted)
        << "x_FIX_SY2_HIDE_#1f77b4_H#ff0000_@04_G03_XUum_XU_XR0,500_XR"
           "_Y1RLConcentration_(atoms/cm3),1e+15,1e+22_Y1RL_Y2RLY2_Axis,1,100000_Y2RL"
           "_YUatoms**cm-3_YU";
    CurveTags third;
    third.valueAxis = 3;
    // Two digits are a minimum and not a limit, so 100 is written whole.
    third.markerShape = 100;
    third.groupId = 12;
    // Numbers keep six significant digits: 0.123456789 becomes 0.123457 and 1234567 becomes
    // 1.23457e+06. What lies beyond is lost when the field is written.
    third.xRange = CurveTags::Range{0.123456789, 1234567};
    third.tooltip = QStringLiteral("   ");
    QTest::newRow("third axis, wide numbers, blank tooltip left out")
        << third << int(CurveTags::Form::CurveText)
        << "x_SY3_#000000_H#000000_@100_G12_XU_XU_XR0.123457,1.23457e+06_XR_Y1RL,0,0_Y1RL"
           "_Y2RL,0,0_Y2RL_YU_YU";
}

void TestCurveTags::write()
{
    QFETCH(CurveTags, tags);
    QFETCH(int, form);
    QFETCH(QString, field);
    QCOMPARE(tags.toHeaderField(CurveTags::Form(form)), field);
}

void TestCurveTags::roundTrip_data()
{
    QTest::addColumn<CurveTags>("tags");
    // Each row changes one aspect of otherwise default tags, so the name of a failing row points
    // to the tag at fault.
    const auto row = [](const char* name, const std::function<void(CurveTags&)>& set) {
        CurveTags t;
        set(t);
        QTest::newRow(name) << t;
    };
    row("protected", [](CurveTags& t) { t.isProtected = true; });
    row("second axis", [](CurveTags& t) { t.valueAxis = 2; });
    row("third axis", [](CurveTags& t) { t.valueAxis = 3; });
    row("hidden", [](CurveTags& t) { t.hidden = true; });
    row("colours", [](CurveTags& t) {
        t.color = QColor(0x12, 0xab, 0xef);
        t.highlightColor = QColor(0xfe, 0xdc, 0xba);
    });
    row("marker", [](CurveTags& t) { t.markerShape = 15; });
    row("group", [](CurveTags& t) { t.groupId = 42; });
    row("result group", [](CurveTags& t) { t.groupId = 104; });
    row("units", [](CurveTags& t) {
        t.xUnit = QStringLiteral("\u00C5");
        t.yUnit = QStringLiteral("atoms cm-3");
    });
    // This text survives only because its blanks stand after colons and commas, which is where the
    // reader puts them back.
    row("tooltip", [](CurveTags& t) { t.tooltip = QStringLiteral("Rp: 35.2, Cp: 4.1e19"); });
    row("ranges", [](CurveTags& t) {
        // The bounds fit into six significant digits. Longer numbers would come back rounded and
        // fail the comparison.
        t.xRange = CurveTags::Range{-5, 1250.5};
        t.y1 = CurveTags::AxisLabelRange{QStringLiteral("Concentration (atoms/cm3)"), {1e15, 1e22}};
        // The comma in the label is deliberate: the reader has to take the last two parts as the
        // range and leave the rest to the label.
        t.y2 = CurveTags::AxisLabelRange{QStringLiteral("Counts, corrected"), {1, 1e5}};
    });
    row("everything", [](CurveTags& t) { t = fullState(); });
}

void TestCurveTags::roundTrip()
{
    QFETCH(CurveTags, tags);
    const CurveTags back = CurveTags::fromHeaderField(tags.toHeaderField());
    QCOMPARE(back.isProtected, tags.isProtected);
    QCOMPARE(back.valueAxis, tags.valueAxis);
    QCOMPARE(back.hidden, tags.hidden);
    // An unset value does not come back unset, because the writer puts a default in its place. The
    // expected values therefore fall back to black, 0 or empty text.
    QCOMPARE(back.color.value(), tags.color.value_or(QColor(Qt::black)));
    QCOMPARE(back.highlightColor.value(), tags.highlightColor.value_or(QColor(Qt::black)));
    QCOMPARE(back.markerShape.value(), tags.markerShape.value_or(0));
    QCOMPARE(back.groupId.value(), tags.groupId.value_or(0));
    QCOMPARE(back.xUnit.value(), tags.xUnit.value_or(QString()));
    QCOMPARE(back.yUnit.value(), tags.yUnit.value_or(QString()));
    // The tooltip is the exception: without one no tag is written, so it has to be missing after
    // reading as well.
    QCOMPARE(back.tooltip.has_value(), tags.tooltip.has_value());
    if (tags.tooltip)
        QCOMPARE(*back.tooltip, *tags.tooltip);
    QCOMPARE(back.xRange->lower, tags.xRange.value_or(CurveTags::Range()).lower);
    QCOMPARE(back.xRange->upper, tags.xRange.value_or(CurveTags::Range()).upper);
    for (const auto& [written, read] : {std::pair(tags.y1, back.y1), std::pair(tags.y2, back.y2)}) {
        // An unset axis range is written as an empty label with 0 and 0, and that is how it is
        // read back.
        const CurveTags::AxisLabelRange expected = written.value_or(CurveTags::AxisLabelRange());
        QVERIFY(read.has_value());
        QCOMPARE(read->label, expected.label);
        QCOMPARE(read->range.lower, expected.range.lower);
        QCOMPARE(read->range.upper, expected.range.upper);
    }
}

void TestCurveTags::readHeader()
{
    const CurveTags t = CurveTags::fromHeaderField(QStringLiteral("x_FIX_#1f77b4_H#ff0000_@04_G03"));
    // Without an SY tag the curve belongs to the first axis.
    QCOMPARE(t.valueAxis, 1);
    QVERIFY(t.isProtected);
    QVERIFY(!t.hidden);
    QCOMPARE(t.color.value(), QColor(0x1f, 0x77, 0xb4));
    QCOMPARE(t.highlightColor.value(), QColor(Qt::red));
    QCOMPARE(t.markerShape.value(), 4);
    QCOMPARE(t.groupId.value(), 3);
    // Tags that the header lacks stay unset. This differs from a field made by toHeaderField(),
    // where units and ranges are present even if empty.
    QVERIFY(!t.xUnit && !t.yUnit && !t.tooltip && !t.xRange && !t.y1 && !t.y2);
}

void TestCurveTags::readOnlyTags()
{
    // The marker and width tags are closed by their own mark, so "_W3_W" yields 3, whereas BARE
    // and SRP are plain flags.
    const CurveTags t = CurveTags::fromHeaderField(QStringLiteral("x_#000000_BARE_Mshow_M_W3_W_SRP"));
    QVERIFY(t.bare);
    QVERIFY(t.srp);
    QVERIFY(t.markerShown());
    QCOMPARE(t.penWidth.value(), 3);

    // A width no menu offers is held to the widest one.
    QCOMPARE(CurveTags::fromHeaderField(QStringLiteral("x_W2147483647_W")).penWidth, std::optional<int>(3));
    // The lower end is held as well: -5 is raised to 0, so a width that has been read lies between
    // 0 and 3.
    QCOMPARE(CurveTags::fromHeaderField(QStringLiteral("x_W-5_W")).penWidth, std::optional<int>(0));
    // A width that is no number is left unset rather than set to 0, and "Mhide" counts as a marker
    // that is not shown.
    const CurveTags other = CurveTags::fromHeaderField(QStringLiteral("x_Mhide_M_Wthick_W"));
    QVERIFY(!other.bare && !other.srp);
    QVERIFY(!other.markerShown());
    QVERIFY(!other.penWidth);
}

void TestCurveTags::malformed_data()
{
    QTest::addColumn<QString>("field");
    // In this column and the next, -1 stands for a tag that must stay unset.
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("marker");
    QTest::addColumn<bool>("hasColor");
    QTest::addColumn<bool>("hasXRange");
    // A null text says that no y1 range may be read at all.
    QTest::addColumn<QString>("y1Label");
    QTest::addColumn<double>("y1Lower");
    QTest::addColumn<double>("y1Upper");

    // toHeaderField() pads the group to two digits, so a single digit as here or in the next row
    // does not come from it.
    QTest::newRow("one-digit group before another tag reads as 0")
        << "x_G7_XUnm_XU" << 0 << -1 << false << false << QString() << 0.0 << 0.0;
    QTest::newRow("one digit at the end of the header is read")
        << "x_G7" << 7 << -1 << false << false << QString() << 0.0 << 0.0;
    QTest::newRow("group of three digits is read whole")
        << "x_G104_XUnm_XU" << 104 << -1 << false << false << QString() << 0.0 << 0.0;
    // The number is larger than 2147483647, the most a 32-bit int can hold. The group still counts
    // as present, with the value 0.
    QTest::newRow("group no int holds reads as 0")
        << "x_G99999999999_XUnm_XU" << 0 << -1 << false << false << QString() << 0.0 << 0.0;
    QTest::newRow("marker that is no number reads as 0")
        << "x_@ab" << -1 << 0 << false << false << QString() << 0.0 << 0.0;
    // Unlike a bad group or marker, which is read as 0, a bad colour stays unset.
    QTest::newRow("colour that is no colour is left out")
        << "x_#zz00zz" << -1 << -1 << false << false << QString() << 0.0 << 0.0;
    // Splitting at the commas gives four parts. The last two are the range 1 to 1e22, and the
    // first two are joined again as the label, with the underscore turned into a blank.
    QTest::newRow("label with commas keeps the last two parts as the range")
        << "x_Y1RLDepth,_corrected,1,1e+22_Y1RL" << -1 << -1 << false << false
        << "Depth, corrected" << 1.0 << 1e22;
    QTest::newRow("label whose underscore comes back as a blank")
        << "x_Y1RLSi_count,0,10_Y1RL" << -1 << -1 << false << false << "Si count" << 0.0 << 10.0;
    // A label and two bounds make at least three parts, and "5,10" has only two.
    QTest::newRow("y range with too few parts is left out")
        << "x_Y1RL5,10_Y1RL" << -1 << -1 << false << false << QString() << 0.0 << 0.0;
    QTest::newRow("x range without numbers is left out")
        << "x_XRlow,high_XR" << -1 << -1 << false << false << QString() << 0.0 << 0.0;
    QTest::newRow("unclosed range runs to the end")
        << "x_XR0,500" << -1 << -1 << false << true << QString() << 0.0 << 0.0;
}

void TestCurveTags::malformed()
{
    QFETCH(QString, field);
    QFETCH(int, group);
    QFETCH(int, marker);
    QFETCH(bool, hasColor);
    QFETCH(bool, hasXRange);
    QFETCH(QString, y1Label);
    QFETCH(double, y1Lower);
    QFETCH(double, y1Upper);
    const CurveTags t = CurveTags::fromHeaderField(field);
    QCOMPARE(t.groupId.value_or(-1), group);
    QCOMPARE(t.markerShape.value_or(-1), marker);
    QCOMPARE(t.color.has_value(), hasColor);
    QCOMPARE(t.xRange.has_value(), hasXRange);
    // The one row that expects an x range uses 0 to 500, so the bounds are written here instead of
    // in columns of their own.
    if (hasXRange) {
        QCOMPARE(t.xRange->lower, 0.0);
        QCOMPARE(t.xRange->upper, 500.0);
    }
    // This asks for null and not for empty, because an empty label is valid. A row that expects
    // one has to give "" and not QString().
    QCOMPARE(t.y1.has_value(), !y1Label.isNull());
    if (t.y1) {
        QCOMPARE(t.y1->label, y1Label);
        QCOMPARE(t.y1->range.lower, y1Lower);
        QCOMPARE(t.y1->range.upper, y1Upper);
    }
}

void TestCurveTags::tooltipEscapes_data()
{
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("packed");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("result line") << "Rp: 35.2, Cp: 4.1e19" << "Rp:35.2,Cp:4.1e19"
                                 << "Rp: 35.2, Cp: 4.1e19";
    // The reader sets a blank after a colon or comma and one between a closing bracket and a
    // comma. The blank that stood before the opening bracket is not restored, so this tooltip
    // changes on its way through the field.
    QTest::newRow("bracket before comma") << "Dose: 1.2e15 (atoms/cm2), Rp"
                                          << "Dose:1.2e15(atoms/cm2),Rp"
                                          << "Dose: 1.2e15(atoms/cm2) , Rp";
    QTest::newRow("blanks go") << "a b" << "ab" << "ab";
    QTest::newRow("tabs and line breaks go") << "a\tb\nc" << "abc" << "abc";
}

void TestCurveTags::tooltipEscapes()
{
    QFETCH(QString, tooltip);
    QFETCH(QString, packed);
    QFETCH(QString, readBack);
    CurveTags t;
    t.tooltip = tooltip;
    const QString field = t.toHeaderField();
    // Both marks are part of the search, so a stray blank at either end of the packed text is
    // noticed.
    QVERIFY(field.contains(QStringLiteral("_FC") + packed + QStringLiteral("_FC")));
    QCOMPARE(CurveTags::fromHeaderField(field).tooltip.value(), readBack);
}

void TestCurveTags::preservedUndoFile_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("preserved");
    // A file is preserved if its name without folder and extension is undo_temp, undo_temp_old or
    // a step number from 1 to 100.
    QTest::newRow("undo_temp in a folder") << "/ws/WorkingSpace_DO_NOT_STORE_DATA_HERE/undo_temp.txt" << true;
    QTest::newRow("step 7") << "7.txt" << true;
    QTest::newRow("step 100") << "/a/100.txt" << true;
    QTest::newRow("undo_temp_old.json") << "undo_temp_old.json" << true;
    // 0 and 101 lie just outside the range of steps, next to the accepted 100 above.
    QTest::newRow("0") << "0.txt" << false;
    QTest::newRow("101") << "101.txt" << false;
    QTest::newRow("07a") << "07a.txt" << false;
    QTest::newRow("undo") << "undo.txt" << false;
    // Only "/" separates folders here, so the name is taken as a whole and is not the number 12.
    QTest::newRow("backslashes are no separator") << "C:\\x\\12.txt" << false;
    // The extension has to be cut from the last part of the path. Cutting at the first dot would
    // leave "/runs" and miss step 12.
    QTest::newRow("dot in a folder name") << "/runs.2024/12.txt" << true;
}

void TestCurveTags::preservedUndoFile()
{
    QFETCH(QString, fileName);
    QFETCH(bool, preserved);
    QCOMPARE(CurveTags::isPreservedUndoFile(fileName), preserved);
}

void TestCurveTags::unitFactor_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // Multiplying an x value in the first unit by the factor gives it in the second: 1 um is 1000
    // nm.
    QTest::addColumn<double>("factor");
    QTest::newRow("um to nm") << "um" << "nm" << 1000.0;
    QTest::newRow("nm to angstrom") << "nm" << "\u00C5" << 10.0;
    QTest::newRow("cm to um") << "cm" << "um" << 10000.0;
    QTest::newRow("same") << "nm" << "nm" << 1.0;
    // If either unit is unknown the factor is 1, so the values stay unscaled and no error is
    // reported.
    QTest::newRow("unknown from") << "" << "nm" << 1.0;
    QTest::newRow("unknown to") << "um" << "mm" << 1.0;
    QTest::newRow("angstrom to cm") << "\u00C5" << "cm" << 1e-8;
    // Only the exact unit names are known: a plain "A" is not the angstrom.
    QTest::newRow("plain A is unknown") << "A" << "nm" << 1.0;
}

void TestCurveTags::unitFactor()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(double, factor);
    // QCOMPARE compares doubles with a small relative tolerance, so a factor like 1e-8 need not
    // match to the last bit.
    QCOMPARE(CurveTags::xUnitTransformFactor(from, to), factor);
}

void TestCurveTags::unknownXUnitNotice_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("notice");
    // The unit and the path in this common ending are the ones that unknownXUnitNotice() passes
    // in, so both places have to change together.
    const QString tail = QStringLiteral(":\nthe x values of\n/d/run.txt\nwere read as nm.");
    QTest::newRow("sputter seconds")
        << QStringList{"s", "s"} << "The x unit \"s\" is not one of \u00C5, nm, um and cm" + tail;
    // The known nm is skipped and the second "s" is not repeated. The units keep the order in
    // which they first appear, and two of them switch the sentence to the plural.
    QTest::newRow("two of them, each once")
        << QStringList{"s", "nm", "min", "s"}
        << "The x units \"s\", \"min\" are not one of \u00C5, nm, um and cm" + tail;
    // The depth units count by their exact names only.
    QTest::newRow("A for the angstrom")
        << QStringList{"A"} << "The x unit \"A\" is not one of \u00C5, nm, um and cm" + tail;
    QTest::newRow("depth units") << QStringList{"\u00C5", "nm", "um", "cm"} << QString();
    // An empty unit counts as not given, so it raises no notice, just like an empty list.
    QTest::newRow("empty tag") << QStringList{""} << QString();
    QTest::newRow("no tag") << QStringList() << QString();
}

void TestCurveTags::unknownXUnitNotice()
{
    QFETCH(QStringList, units);
    // QTEST compares with the data column named in its second argument, so the expected notice
    // needs no QFETCH.
    QTEST(CurveTags::unknownXUnitNotice(units, QStringLiteral("nm"), QStringLiteral("/d/run.txt")),
          "notice");
}

QTEST_APPLESS_MAIN(TestCurveTags)
#include "tst_curvetags.moc"

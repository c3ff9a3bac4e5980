/*
 * Checks the project-file rules that need no window: the writing and parsing of the JSON document,
 * the reading of plain and encrypted files, the curve-name and dose-label rules, and the list of
 * analysis windows. Qt's own JSON classes serve as the reference: a document is built or parsed
 * both ways and the two results must agree. The helpers build curves that only borrow their
 * points, so a test has to keep the CurveData alive and unchanged until the document is written. A
 * slot ending in _data fills the table of rows, and the slot of the same name without that ending
 * runs once for each row.
 */
#include <QTest>
#include <cmath>

#include <QJsonDocument>

#include "files/analysiswindowlist.h"
#include "files/datafilecipher.h"
#include "files/jsonfilereader.h"
#include "files/projectdocument.h"
#include "files/projectnames.h"

namespace {

// Owns the points that a ProjectDocument::Curve merely points at. It must outlive the curves made
// from it, and appending to it afterwards can move the arrays away from under them.
struct CurveData
{
    QVector<double> keys;
    QVector<double> values;
};

// Builds a curve with every text, flag and range set to a fixed value, so that a member which gets
// lost or swapped in writing shows up in the comparison. The point count comes from the keys
// alone; the values must be at least as many.
ProjectDocument::Curve curveOf(const CurveData& data, const QString& name)
{
    ProjectDocument::Curve c;
    c.color = QStringLiteral("#1e90ff");
    c.name = name;
    c.selectedColor = QStringLiteral("#ff0000");
    // The quote, the line break and the backslash need escaping in JSON, and the last letter lies
    // outside ASCII, so this one text exercises the string writing.
    c.tooltip = QStringLiteral("tip \"quoted\"\n\\ \u00C5");
    c.type = QStringLiteral("curve");
    c.valueAxis = QStringLiteral("yAxis2");
    c.xUnit = QStringLiteral("nm");
    c.yAxis2Label = QStringLiteral("Y2 Axis");
    c.yAxisLabel = QStringLiteral("Concentration (atoms/cc)");
    c.yUnit = QStringLiteral("atoms/cc");
    c.fixed = true;
    c.visible = false;
    c.group = 3;
    c.scatterShape = 5;
    c.xAxisRange[0] = 0;
    c.xAxisRange[1] = 1234.5;
    // This range spans 26 powers of ten, so its two ends test both a very small and a very large
    // number outside the point list.
    c.yAxis2Range[0] = 1e-05;
    c.yAxis2Range[1] = 1e21;
    c.yAxisRange[0] = -2.5;
    c.yAxisRange[1] = 1e17;
    // Raw pointers into the vectors of the caller's data; nothing is copied here.
    c.keys = data.keys.constData();
    c.values = data.values.constData();
    c.count = data.keys.size();
    return c;
}

// The same curve as Qt's JSON classes would build it.
QJsonObject qtCurve(const ProjectDocument::Curve& c)
{
    // A point is written as an array of two numbers, key first, and the order of the points is
    // kept.
    QJsonArray points;
    for (qsizetype i = 0; i < c.count; ++i)
        points.append(QJsonArray{c.keys[i], c.values[i]});
    // The order of these inserts does not matter: QJsonObject keeps its keys sorted, which is why
    // the writer under test has to produce its members in alphabetical order.
    QJsonObject o;
    o.insert("yUnit", c.yUnit);
    o.insert("yAxisRange", QJsonArray{c.yAxisRange[0], c.yAxisRange[1]});
    o.insert("yAxisLabel", c.yAxisLabel);
    o.insert("yAxis2Range", QJsonArray{c.yAxis2Range[0], c.yAxis2Range[1]});
    o.insert("yAxis2Label", c.yAxis2Label);
    o.insert("xUnit", c.xUnit);
    o.insert("xAxisRange", QJsonArray{c.xAxisRange[0], c.xAxisRange[1]});
    o.insert("visible", c.visible);
    o.insert("valueAxis", c.valueAxis);
    o.insert("type", c.type);
    o.insert("tooltip", c.tooltip);
    o.insert("selectedColor", c.selectedColor);
    o.insert("scatterShape", c.scatterShape);
    o.insert("name", c.name);
    // The member is left out altogether when the curve has no offset setting; an empty object in
    // its place would already make the texts differ.
    if (!c.offsetCurve.isEmpty())
        o.insert("offsetCurve", c.offsetCurve);
    o.insert("group", c.group);
    o.insert("fixed", c.fixed);
    o.insert("curveData", points);
    o.insert("color", c.color);
    return o;
}

// Gives the expected text of a whole document: the curves through qtCurve(), then the labels and
// the axis flags, in Qt's indented form.
QByteArray qtDocument(const QVector<ProjectDocument::Curve>& curves, const QJsonArray& labels)
{
    QJsonArray list;
    for (const ProjectDocument::Curve& c : curves)
        list.append(qtCurve(c));
    QJsonObject top;
    top.insert("type", "curveList");
    top.insert("labelList", labels);
    // These four flags repeat by hand what attribute() returns. A change to one of the two places
    // has to be made in the other as well.
    top.insert("interfaceAttribute", QJsonObject{{"isXAxisLogMode", false},
                                                 {"isYAxis2LogMode", true},
                                                 {"isYAxis3LogMode", true},
                                                 {"isYAxisLogMode", false}});
    top.insert("curveList", list);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

// Sets just the two flags that qtDocument() expects to be true. The X and Y flags keep the default
// of the struct, and the comparison holds only while that default is false.
ProjectDocument::InterfaceAttribute attribute()
{
    ProjectDocument::InterfaceAttribute a;
    a.isYAxis2LogMode = true;
    a.isYAxis3LogMode = true;
    return a;
}

} // namespace

// Qt Test finds the tests by their private slots and runs them in the order of declaration. The
// class has no fields, so a test takes nothing from the one before it through the object; the
// environment variable set in fileReader() does stay set for the tests after it.
class TestProjectDocument : public QObject
{
    Q_OBJECT
private slots:
    void writerMatchesQtJson_data();
    void writerMatchesQtJson();
    void numbersAsQtWritesThem();
    void curveObjectMembers();
    void parsedPointsComeApart();
    void parserRefuses_data();
    void parserRefuses();
    void parserReadsWhatQtReads();
    void manyMembersInAnyOrder();
    void duplicateKeys_data();
    void duplicateKeys();
    void pointRules_data();
    void pointRules();
    void fileReader();
    void withoutDashId_data();
    void withoutDashId();
    void openCounterRule_data();
    void openCounterRule();
    void doseLabelRename_data();
    void doseLabelRename();
    void doseLabelRenameBySavedName_data();
    void doseLabelRenameBySavedName();
    void doseLabelMerge();
    void analysisWindowList();
    void listOpensAtMostItsLimitOfWindows_data();
    void listOpensAtMostItsLimitOfWindows();
};

// One list of numbers feeds both coordinates of the points. The values in a row must follow the
// order in which the columns are added.
void TestProjectDocument::writerMatchesQtJson_data()
{
    QTest::addColumn<QVector<double>>("numbers");
    QTest::addColumn<int>("curves");
    QTest::addColumn<bool>("offsetCurve");
    QTest::newRow("no curves") << QVector<double>{} << 0 << false;
    QTest::newRow("curve without points") << QVector<double>{} << 1 << false;
    QTest::newRow("plain values") << QVector<double>{1, 2, 0.1, 123.456789012345, -12.5, 0} << 2 << false;
    // Covers the sizes at which number formatting can change its form: the steps around 0.0001 and
    // 1e-05, large whole numbers up to and beyond 2 to the power of 64, a negative zero, a third
    // that needs all its digits, and 4.9e-324, the smallest double above zero.
    QTest::newRow("magnitudes") << QVector<double>{1e-05, 0.0001, 9.99e-05, 100000, 1e15, 1e17, 1e19,
                                                   1.8446744073709552e19, 1e20, 1.5e21, 2.5e-300, -0.0,
                                                   1.0 / 3, 12345678.9, 4.9e-324, 1e300}
                                << 1 << false;
    // The second curve draws the right part of an offset curve.
    QTest::newRow("an offset curve's setting") << QVector<double>{25, 35} << 2 << true;
}

// Byte for byte what QJsonDocument writes, so files stay what the program
// has always written, only faster.
void TestProjectDocument::writerMatchesQtJson()
{
    QFETCH(QVector<double>, numbers);
    QFETCH(int, curves);
    QFETCH(bool, offsetCurve);
    CurveData data;
    // The values are the numbers in reverse, so each number is written once as a key and once as a
    // value. For {25, 35} the points are (25, 35) and (35, 25).
    for (int i = 0; i < numbers.size(); ++i) {
        data.keys.append(numbers.at(i));
        data.values.append(numbers.at(numbers.size() - 1 - i));
    }
    // All curves of a row share the arrays of data, which is not changed any more from here on;
    // the pointers stay valid until both documents are made.
    QVector<ProjectDocument::Curve> list;
    for (int i = 0; i < curves; ++i)
        list.append(curveOf(data, QStringLiteral("B11-%1").arg(i + 1)));
    // The setting mixes numbers, booleans and a text, and it goes to one of the two curves, so the
    // document holds a curve with the member and one without it.
    if (offsetCurve)
        list[1].offsetCurve = QJsonObject{{"fileMaxX", 30},  {"keysMoved", true}, {"multiplier", 2.5e-3},
                                          {"offset", -5},    {"part", "right"},   {"startLinePos", 15},
                                          {"valueAxisLog", true}};
    // The labels are free-form JSON that the writer takes as it comes: a text with a line break,
    // and a nested array with a small number in it.
    const QJsonArray labels{QJsonObject{{"id", "realTimeDoseLabel"}, {"text", "Name  Rp\nB11  1"}},
                            QJsonObject{{"fontSize", 12}, {"coords", QJsonArray{0.5, 1e-7}}}};
    // Compared once with labels and once with none, since an empty array is laid out differently
    // from a filled one.
    QCOMPARE(ProjectDocument::write(list, attribute(), labels), qtDocument(list, labels));
    QCOMPARE(ProjectDocument::write(list, attribute(), QJsonArray()), qtDocument(list, QJsonArray()));
}

// Compares the number format alone over nearly the whole range of a double, so a difference is
// found without searching a whole document for it.
void TestProjectDocument::numbersAsQtWritesThem()
{
    // The steps run from -320 to 303, the last one not above 308, so even 9.999999999 times the
    // power stays finite. The lowest powers lie below the normal range of a double and have fewer
    // digits to give.
    for (int exponent = -320; exponent <= 308; exponent += 7) {
        for (double mantissa : {1.0, 1.25, 3.14159265358979, 9.999999999, 7.0 / 3}) {
            const double value = mantissa * std::pow(10.0, exponent);
            QByteArray ours;
            ProjectDocument::appendNumber(ours, value);
            // The number is put into an array to make Qt write it, and the brackets are cut off
            // again: "[1.25]" has 6 characters, and mid(1, 4) leaves "1.25".
            QByteArray qt = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
            qt = qt.mid(1, qt.size() - 2);
            QCOMPARE(ours, qt);
        }
    }
}

// Names the members one by one, so a member that changes in the writer and in qtDocument() alike
// is still noticed here.
void TestProjectDocument::curveObjectMembers()
{
    CurveData data{{1, 2, 3}, {4, 5, 6}};
    const QByteArray text = ProjectDocument::write({curveOf(data, "Si-1")}, attribute(), QJsonArray());
    const QJsonObject top = QJsonDocument::fromJson(text).object();
    QCOMPARE(top.keys(), (QStringList{"curveList", "interfaceAttribute", "labelList", "type"}));
    QCOMPARE(top.value("type").toString(), QStringLiteral("curveList"));
    QCOMPARE(
        top.value("interfaceAttribute").toObject().keys(),
        (QStringList{"isXAxisLogMode", "isYAxis2LogMode", "isYAxis3LogMode", "isYAxisLogMode"}));
    const QJsonObject curve = top.value("curveList").toArray().at(0).toObject();
    // The names come back sorted. There is no offsetCurve among them because this curve has no
    // such setting.
    QCOMPARE(curve.keys(),
             (QStringList{"color", "curveData", "fixed", "group", "name", "scatterShape", "selectedColor", "tooltip",
                          "type", "valueAxis", "visible", "xAxisRange", "xUnit", "yAxis2Label", "yAxis2Range",
                          "yAxisLabel", "yAxisRange", "yUnit"}));
    // The third point pairs the third key with the third value, which shows that the two arrays
    // run in step.
    QCOMPARE(curve.value("curveData").toArray().at(2).toArray(), (QJsonArray{3, 6}));
}

// With the third argument true, parse() takes the points out of the curve objects into number
// vectors; with false it leaves the document whole. The vectors stand in the order of the curve
// list, so the index of a curve finds its points.
void TestProjectDocument::parsedPointsComeApart()
{
    CurveData first{{1, 2, 3}, {10, 20, 30}};
    CurveData second{{0.5}, {1e20}};
    const QByteArray text = ProjectDocument::write({curveOf(first, "a"), curveOf(second, "b")}, attribute(),
                                                   QJsonArray{QJsonObject{{"text", "t"}}});
    ProjectDocument::Parsed parsed;
    QVERIFY(ProjectDocument::parse(text, &parsed, true));
    const QJsonArray list = parsed.top.value("curveList").toArray();
    QCOMPARE(list.size(), 2);
    // The points must be gone from the object, not just copied out of it.
    QVERIFY(!list.at(0).toObject().contains("curveData"));
    QCOMPARE(list.at(1).toObject().value("name").toString(), QStringLiteral("b"));
    // The escaped text has to come back as it was before writing: quote, line break, backslash and
    // the letter outside ASCII.
    QCOMPARE(list.at(0).toObject().value("tooltip").toString(), curveOf(first, "a").tooltip);
    QCOMPARE(parsed.curveData.size(), 2);
    QCOMPARE(parsed.curveData.at(0).x, first.keys);
    QCOMPARE(parsed.curveData.at(0).y, first.values);
    QCOMPARE(parsed.curveData.at(1).y, second.values);
    QCOMPARE(parsed.top.value("labelList").toArray().at(0).toObject().value("text").toString(), QStringLiteral("t"));

    // The same Parsed is used a second time on purpose of the check: the whole form has to replace
    // what the split form left in it.
    QVERIFY(ProjectDocument::parse(text, &parsed, false));
    QCOMPARE(parsed.top, QJsonDocument::fromJson(text).object());
}

// Each row breaks one rule of the format, or, like the array at the top, is correct JSON of a
// shape that cannot be a project.
void TestProjectDocument::parserRefuses_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("array at the top") << QByteArray("[1, 2]");
    // Ends in the middle of a point, inside the part that the split form reads into number
    // vectors.
    QTest::newRow("cut short") << QByteArray("{\"type\": \"curveList\", \"curveList\": [{\"curveData\": [[1, 2], [3");
    QTest::newRow("text after the object") << QByteArray("{} x");
    QTest::newRow("bad literal") << QByteArray("{\"a\": tru}");
    QTest::newRow("unterminated string") << QByteArray("{\"a\": \"abc}");
    QTest::newRow("bad escape") << QByteArray("{\"a\": \"\\q\"}");
    // A parser that went one call deeper per bracket without a limit could run out of stack on
    // these 100,000 brackets.
    QTest::newRow("nesting too deep") << QByteArray("{\"a\": ") + QByteArray(100000, '[');
    // A double ends near 1.8e308, so this number could only be read as infinity; it is refused
    // instead.
    QTest::newRow("number out of range") << QByteArray("{\"a\": 1e400}");
    QTest::newRow("garbage bytes") << QByteArray("\x93\x01\xff{", 4);
}

// A refusal has to return false and also fill the error text, whatever the reason was.
void TestProjectDocument::parserRefuses()
{
    QFETCH(QByteArray, text);
    ProjectDocument::Parsed parsed;
    QString error;
    QVERIFY(!ProjectDocument::parse(text, &parsed, true, &error));
    QVERIFY(!error.isEmpty());
}

void TestProjectDocument::parserReadsWhatQtReads()
{
    const QByteArray text = "{\"s\": \"a\\u00c5\\ud83d\\ude00\\n\\t\\\"\", \"n\": [-0.5e3, 12, true, false, null],"
                            " \"o\": {\"z\": 1, \"a\": {}}, \"e\": []}";
    ProjectDocument::Parsed parsed;
    QVERIFY(ProjectDocument::parse(text, &parsed, true));
    QCOMPARE(parsed.top, QJsonDocument::fromJson(text).object());
}

// An object of 200,000 members whose keys come in no order (the fixture is
// made here), the first key repeated at the end: every member read, the last
// duplicate winning (Qt's own parser keeps either one at this size).
// Inserted one by one in file order, this took half a minute.
void TestProjectDocument::manyMembersInAnyOrder()
{
    // 7919 shares no factor with 200,000, so i * 7919 % n takes each value from 0 to 199,999
    // exactly once. The keys start m0, m7919, m15838, and at i = 26 they wrap round to m5894.
    const int n = 200000;
    QByteArray text = "{\n";
    text.reserve(n * 20);
    for (int i = 0; i < n; ++i)
        text += "    \"m" + QByteArray::number(qint64(i) * 7919 % n) + "\": " + QByteArray::number(i) + ",\n";
    // The key m0 was already written with the number 0 at i = 0, so the size stays n and the text
    // must replace the number.
    text += "    \"m0\": \"last\"\n}\n";
    ProjectDocument::Parsed parsed;
    QVERIFY(ProjectDocument::parse(text, &parsed, true));
    QCOMPARE(parsed.top.size(), n);
    QCOMPARE(parsed.top.value("m7919").toDouble(), 1.0);
    // 182321 * 7919 is 1,443,799,999, which leaves 199,999 when divided by 200,000; the highest
    // key therefore carries the number 182321.
    QCOMPARE(parsed.top.value("m199999").toDouble(), 182321.0);
    QCOMPARE(parsed.top.value("m0").toString(), QStringLiteral("last"));
    // Differences are counted and compared once at the end. The loop starts at 1 because m0 holds
    // a text, and a missing member reads as -1, which equals no i.
    int wrong = 0;
    for (int i = 1; i < n; ++i)
        wrong += parsed.top.value(QStringLiteral("m%1").arg(qint64(i) * 7919 % n)).toDouble(-1) != i;
    QCOMPARE(wrong, 0);
}

// The columns x and y are the points expected of the one curve; rows without a curve list leave
// them empty, and the test does not look at them.
void TestProjectDocument::duplicateKeys_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    // The key a comes three times with values of two types, with other keys between them, so
    // finding the last one takes more than comparing neighbours.
    QTest::newRow("top level") << QByteArray("{\"b\": 2, \"a\": 1, \"a\": \"x\", \"c\": 0, \"a\": 3}")
                               << QVector<double>{} << QVector<double>{};
    QTest::newRow("nested object") << QByteArray("{\"o\": {\"z\": 1, \"y\": 2, \"z\": [3, {\"k\": 1, \"k\": 2}]}}")
                                   << QVector<double>{} << QVector<double>{};
    QTest::newRow("curve member")
        << QByteArray("{\"curveList\": [{\"name\": \"A\", \"curveData\": [[1, 2]], \"type\": \"curve\", "
                      "\"name\": \"B\"}]}")
        << QVector<double>{1} << QVector<double>{2};
    // The second list has to replace the first one. Appending it would give three points instead
    // of the two expected.
    QTest::newRow("curve points twice")
        << QByteArray("{\"curveList\": [{\"curveData\": [[1, 2]], \"name\": \"A\", \"curveData\": [[5, 6], [7, 8]]}]}")
        << QVector<double>{5, 7} << QVector<double>{6, 8};
    // The points split off from the first curve list must go when the second list replaces it,
    // otherwise two entries would be left for one curve.
    QTest::newRow("curve list twice")
        << QByteArray("{\"curveList\": [{\"name\": \"A\", \"curveData\": [[1, 2]]}], \"type\": \"curveList\", "
                      "\"curveList\": [{\"name\": \"B\", \"curveData\": [[3, 4]]}]}")
        << QVector<double>{3} << QVector<double>{4};
}

// Of members with equal keys the last one counts, in the split form (the
// points of a curve included) as in the whole one.
void TestProjectDocument::duplicateKeys()
{
    QFETCH(QByteArray, text);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    const QJsonObject qt = QJsonDocument::fromJson(text).object();
    // Guards the row itself: a text that Qt cannot read would give an empty object and make the
    // comparisons below meaningless.
    QVERIFY(!qt.isEmpty());
    ProjectDocument::Parsed parsed;
    QVERIFY(ProjectDocument::parse(text, &parsed, false));
    QCOMPARE(parsed.top, qt);

    QVERIFY(ProjectDocument::parse(text, &parsed, true));
    // The split form is compared with Qt's object after curveData has been taken out of each
    // curve, which is what parse() should leave behind.
    QJsonObject withoutPoints = qt;
    if (qt.contains("curveList")) {
        QJsonArray curves;
        for (const QJsonValue& curve : qt.value("curveList").toArray()) {
            QJsonObject object = curve.toObject();
            object.remove("curveData");
            curves.append(object);
        }
        withoutPoints.insert("curveList", curves);
        QCOMPARE(parsed.curveData.size(), 1);
        QCOMPARE(parsed.curveData.at(0).x, x);
        QCOMPARE(parsed.curveData.at(0).y, y);
    }
    QCOMPARE(parsed.top, withoutPoints);
}

// The first element of an entry is x and the last one is y; whatever is not a number counts as 0.
// An entry is not dropped, so the number of points equals the number of entries.
void TestProjectDocument::pointRules_data()
{
    QTest::addColumn<QByteArray>("curveData");
    QTest::addColumn<QVector<double>>("x");
    QTest::addColumn<QVector<double>>("y");
    QTest::newRow("pairs") << QByteArray("[[1, 2], [3, 4]]") << QVector<double>{1, 3} << QVector<double>{2, 4};
    // The 9 in the middle is passed over: the entry gives the point (1, 2).
    QTest::newRow("first and last of longer entries") << QByteArray("[[1, 9, 2]]") << QVector<double>{1}
                                                      << QVector<double>{2};
    QTest::newRow("one element is both") << QByteArray("[[5]]") << QVector<double>{5} << QVector<double>{5};
    QTest::newRow("text is 0") << QByteArray("[[\"a\", 7]]") << QVector<double>{0} << QVector<double>{7};
    // The bare 3 and the empty array each give a point at (0, 0), so two entries make two points.
    QTest::newRow("no array is 0, 0") << QByteArray("[3, []]") << QVector<double>{0, 0} << QVector<double>{0, 0};
    QTest::newRow("not an array: no points") << QByteArray("\"none\"") << QVector<double>{} << QVector<double>{};
}

// The fast path and the general path read points by one rule.
void TestProjectDocument::pointRules()
{
    QFETCH(QByteArray, curveData);
    QFETCH(QVector<double>, x);
    QFETCH(QVector<double>, y);
    const QByteArray text = "{\"curveList\": [{\"curveData\": " + curveData + ", \"type\": \"curve\"}]}";
    ProjectDocument::Parsed parsed;
    QVERIFY(ProjectDocument::parse(text, &parsed, true));
    // value(0) gives empty points when the list has no entry, so the row without points passes
    // whether or not an entry was made for the curve.
    QCOMPARE(parsed.curveData.value(0).x, x);
    QCOMPARE(parsed.curveData.value(0).y, y);
    // The same text goes through Qt's parser and pointsOf(), the way for a curve object that still
    // contains its points.
    const ProjectDocument::Points general =
        ProjectDocument::pointsOf(QJsonDocument::fromJson(text).object()["curveList"].toArray()[0].toObject()["curveData"]);
    QCOMPARE(general.x, x);
    QCOMPARE(general.y, y);
}

// The second argument of the reader says whether to decrypt. A file of the other kind, an array at
// the top and an absent file all give an empty object, so a caller tells failure by isEmpty().
void TestProjectDocument::fileReader()
{
    QTemporaryDir dir;
    // Names a settings file that is not created here. It has to be set before the first
    // encodeDataBytes(), because encoding and reading must work with the same settings.
    qputenv("TESSALINE_SETTINGS", dir.filePath("none.ini").toUtf8());
    // The local QFile is closed when the lambda returns, so the bytes are on the disk before the
    // path is used for reading.
    auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    };
    const QByteArray json("{\"type\": \"arrowList\"}");
    const QString plain = write("plain.json", json);
    const QString encrypted = write("encrypted.json", encodeDataBytes(json));
    const QString array = write("array.json", "[{\"type\": \"curveList\"}]");
    QCOMPARE(readJsonObject_fromFile(plain, false).value("type").toString(), QStringLiteral("arrowList"));
    QVERIFY(readJsonObject_fromFile(plain, true).isEmpty());
    QCOMPARE(readJsonObject_fromFile(encrypted, true).value("type").toString(), QStringLiteral("arrowList"));
    QVERIFY(readJsonObject_fromFile(encrypted, false).isEmpty());
    QVERIFY(readJsonObject_fromFile(array, false).isEmpty());
    QVERIFY(readJsonObject_fromFile(dir.filePath("absent.json"), false).isEmpty());
}

// The name is cut at its last dash, whatever follows it; a name without a dash stays whole.
void TestProjectDocument::withoutDashId_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dash id goes") << "Si-3" << "Si";
    QTest::newRow("only the last piece") << "a-b-3" << "a-b";
    QTest::newRow("no dash") << "Si" << "Si";
    QTest::newRow("empty last piece") << "Si-" << "Si";
}

void TestProjectDocument::withoutDashId()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(ProjectNames::withoutDashId(name), expected);
}

// The number after the last dash is compared with the open counter. A lower one gets the counter
// appended, an equal one stays, and a higher one stays and raises the counter.
void TestProjectDocument::openCounterRule_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("counterAfter");
    QTest::newRow("old id gets the counter") << "B11-1" << 3 << "B11-1-3" << 3;
    QTest::newRow("newer id becomes the counter") << "B11-5" << 3 << "B11-5" << 5;
    QTest::newRow("equal id stays") << "B11-3" << 3 << "B11-3" << 3;
    // B11 has no dash and so counts as 0, which is below 2; the counter is appended and gives
    // B11-2.
    QTest::newRow("no number counts as 0") << "B11" << 2 << "B11-2" << 2;
    QTest::newRow("first open of a stripped name") << "Si" << 1 << "Si-1" << 1;
}

void TestProjectDocument::openCounterRule()
{
    QFETCH(QString, name);
    QFETCH(int, counter);
    QFETCH(QString, expected);
    QFETCH(int, counterAfter);
    // The counter goes in by address and may come back raised, so the order in which the names of
    // a file are handled affects the later ones.
    QCOMPARE(ProjectNames::nameForOpenCounter(name, &counter), expected);
    QCOMPARE(counter, counterAfter);
}

// A row of the table starts with a curve name and is padded to a column. The new name uses up
// blanks of the padding: B11 with 4 blanks and B11-4 with 2 blanks both fill 7 places.
void TestProjectDocument::doseLabelRename_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("columns kept") << "B11    1.5e15  20" << "B11-4  1.5e15  20";
    QTest::newRow("no match stays") << "P31    2" << "P31    2";
    QTest::newRow("header stays") << "Name   Dose" << "Name   Dose";
    QTest::newRow("last created wins, longer name keeps its text")
        << "Si 7" << "Si-10 7";
    // The header and the blank line pass through unchanged, and the rows on both sides of the
    // blank line are renamed.
    QTest::newRow("several lines") << "Name  Rp\nB11    1\n\nSi     2" << "Name  Rp\nB11-4  1\n\nSi-10  2";
}

void TestProjectDocument::doseLabelRename()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // The names stand in the order of creation. Si-9 and Si-10 both belong to Si, and the later
    // one is taken.
    QCOMPARE(ProjectNames::renameDoseLabelLines(text, {"Si-9", "B11-4", "Si-10"}), expected);
}

// The new names and the saved names are paired by position: a row that starts with a saved name
// gets the new name at the same place in the list.
void TestProjectDocument::doseLabelRenameBySavedName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole name, longer new name") << "B-1     12.5" << "B-1-2   12.5";
    // B-4 and its blank fill 4 places and B-4-2 needs 5, so the column moves; one blank is kept to
    // hold name and number apart.
    QTest::newRow("one blank stays before the next column") << "B-4 7" << "B-4-2 7";
    // Si was saved without its id, so a row named Si-1 still means that curve and becomes Si-2.
    QTest::newRow("saved without the first dash id") << "Si-1  3" << "Si-2  3";
    QTest::newRow("only the first open's id is left out") << "Si-3  3" << "Si-3  3";
    QTest::newRow("a curve of another file stays") << "P-7   1" << "P-7   1";
    // B equals neither saved name, so the rule without saved names applies: of the new names that
    // start with B the later one, B-1-2, is taken.
    QTest::newRow("a bare base keeps the base rule") << "B     1" << "B-1-2 1";
}

void TestProjectDocument::doseLabelRenameBySavedName()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Saved as B-4, B-1 and Si (a first open without its dash id).
    QCOMPARE(ProjectNames::renameDoseLabelLines(text, {"B-4-2", "B-1-2", "Si-2"},
                                                {"B-4", "B-1", "Si"}),
             expected);
}

// The old rows keep their order, a row whose name is in both tables takes the new text, and new
// names go to the end. The header is treated like any row and so appears once.
void TestProjectDocument::doseLabelMerge()
{
    const QString oldText = "Name    Rp    Dose\nB11-1   0.1   5";
    const QString newText = "Name    Rp    Dose\nB11-2   0.2   6\nB11-1   0.3   7";
    QCOMPARE(ProjectNames::mergeDoseLabelLines(oldText, newText),
             QStringLiteral("Name    Rp    Dose\nB11-1   0.3   7\nB11-2   0.2   6"));
    QCOMPARE(ProjectNames::mergeDoseLabelLines("a\nb", "b\nc"), QStringLiteral("a\nb\nc"));
    // The table left empty by removing every curve adds no blank first line.
    QCOMPARE(ProjectNames::mergeDoseLabelLines(QString(), newText), newText);
}

void TestProjectDocument::analysisWindowList()
{
    // The stored path "old" stands here to be replaced: the settings handed out must name the file
    // that the list was read from.
    const QJsonArray windows{QJsonObject{{"type", "Quantitative Analysis Window"}, {"loadFilePath", "old"}},
                             QJsonObject{{"type", "Unknown Window"}},
                             QJsonObject{{"type", "TOF-SIMS Analysis Window"}}};
    const QJsonObject document = QJsonDocument::fromJson(AnalysisWindowList::document(windows)).object();
    QCOMPARE(document.keys(), (QStringList{"analysisWindowList", "type"}));
    QCOMPARE(document.value("type").toString(), QStringLiteral("analysisWindowList"));

    // The path need not exist, since QFileInfo only takes it apart. The window of the unknown kind
    // is skipped, so three entries give two creations.
    const auto creations =
        AnalysisWindowList::creations(document, QFileInfo("/data/run 7.settings.json")).windows;
    QCOMPARE(creations.size(), 2);
    // The creator is a C string; wrapping it compares the characters instead of the pointers.
    QCOMPARE(QByteArray(creations[0].creator), QByteArray("createQuantitativeAnalysisWindow_byJsonObject"));
    QCOMPARE(QByteArray(creations[1].creator), QByteArray("createTOF_SIMS_AnalysisWindow_byJsonObject"));
    QCOMPARE(creations[0].settings.value("loadFilePath").toString(), QStringLiteral("/data/run 7.settings.json"));
    QCOMPARE(creations[0].settings.value("fileName").toString(), QStringLiteral("run 7.settings.json"));
    // The kind must match in upper and lower case too. No match gives a null pointer, which a
    // caller has to check for.
    QVERIFY(AnalysisWindowList::creatorFor("quantitative analysis window") == nullptr);
}

namespace {
QStringList times(int count, const QString& text)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

// A list document of `count` windows of each kind, the kinds taking turns.
QJsonObject listOf(const QStringList& types, int count)
{
    // The kinds alternate within each round of i, and "number" counts the windows of one kind, so
    // the first window of each kind carries 0.
    QJsonArray windows;
    for (int i = 0; i < count; ++i)
        for (const QString& type : types)
            windows.append(QJsonObject{{"type", type}, {"number", i}});
    return QJsonObject{{"type", "analysisWindowList"}, {"analysisWindowList", windows}};
}
} // namespace

// A list of a few kilobytes can name thousands of windows: the first 50 are
// made (at most 2 of them TOF-SIMS windows, each a column of whole charts),
// the rest are counted by kind in one warning; kinds the program does not
// know are skipped and not counted.
void TestProjectDocument::listOpensAtMostItsLimitOfWindows_data()
{
    const QString pcor = QStringLiteral("Pcor Vcsel Analysis Window");
    const QString tof = QStringLiteral("TOF-SIMS Analysis Window");
    // %1 is the number of windows of known kinds in the list and %2 the number opened; the lines
    // with the counts left out follow after it.
    const QString head =
        QStringLiteral("An analysis window list opens at most 50 windows, at most 2 "
                       "of them TOF-SIMS windows; this one lists %1:\n"
                       "/data/windows.json\n%2 are opened, these are left out:");
    // In the row where two kinds take turns, 60 of each are listed: 2 TOF-SIMS windows and 48
    // others make 50, which leaves out 58 and 12.
    QTest::addColumn<QJsonObject>("document");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QString>("leftOut");
    QTest::newRow("50 windows") << listOf({pcor}, 50) << times(50, pcor) << QString();
    QTest::newRow("2,000 windows")
        << listOf({pcor}, 2000) << times(50, pcor)
        << head.arg(2000).arg(50) + QStringLiteral("\nPcor Vcsel Analysis Window: 1950");
    QTest::newRow("20 TOF-SIMS windows")
        << listOf({tof}, 20) << times(2, tof)
        << head.arg(20).arg(2) + QStringLiteral("\nTOF-SIMS Analysis Window: 18");
    // The TOF-SIMS windows past theirs leave room for the others.
    QTest::newRow("TOF-SIMS and Pcor windows taking turns")
        << listOf({tof, pcor}, 60) << QStringList{tof, pcor, tof} + times(47, pcor)
        << head.arg(120).arg(50) +
               QStringLiteral("\nTOF-SIMS Analysis Window: 58\nPcor Vcsel Analysis Window: 12");
    // The 50 unknown entries stand between the others, yet all 50 known windows are opened and no
    // warning results; unknown kinds use up no place.
    QTest::newRow("unknown kinds are not counted")
        << listOf({QStringLiteral("Unknown Window"), pcor}, 50) << times(50, pcor) << QString();
}

void TestProjectDocument::listOpensAtMostItsLimitOfWindows()
{
    QFETCH(QJsonObject, document);
    QFETCH(QStringList, opened);
    QFETCH(QString, leftOut);
    const AnalysisWindowList::Creations taken =
        AnalysisWindowList::creations(document, QFileInfo("/data/windows.json"));
    // Collecting the kinds in order checks the sequence of the windows together with their number.
    QStringList types;
    for (const AnalysisWindowList::Creation& creation : taken.windows)
        types << creation.settings.value("type").toString();
    QCOMPARE(types, opened);
    QCOMPARE(taken.leftOut, leftOut);
    // The windows taken are the first ones of their kind.
    if (!taken.windows.isEmpty())
        QCOMPARE(taken.windows.first().settings.value("number").toInt(), 0);
}

// Starts the tests with a core application only, as nothing here draws. The .moc file has to be
// included because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestProjectDocument)
#include "tst_projectdocument.moc"

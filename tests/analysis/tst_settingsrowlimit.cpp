// The bound on the rows a settings object brings into an analysis window:
// which rows count, in which order, what is kept and the warning's text.
#include <QTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "analysis/settingsrowlimit.h"

// Checks SettingsRowLimit::bound and its warning text against JSON written out by hand. bound_data
// feeds bound() a settings text, a limit and the expected result; both texts are parsed before
// they are compared, so key order and spacing make no difference. The nesting test builds its
// object in a loop instead, and the message test compares whole sentences. The test functions
// share no state, so none depends on another having run first.
class TestSettingsRowLimit : public QObject
{
    Q_OBJECT
private slots:
    void bound_data();
    void bound();
    void deepNestingIsReadOnlyAsFarAsWindowsRead();
    void leftOutMessage();
};

namespace {
QJsonObject parsed(const QByteArray& json)
{
    // Text that isn't valid JSON gives an empty object and no error, so a mistyped table row would
    // be compared as {}.
    return QJsonDocument::fromJson(json).object();
}
} // namespace

void TestSettingsRowLimit::bound_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QByteArray>("kept");
    // Counts the rows found in the settings, the ones past the limit included: three rows at limit
    // 2 still give 3.
    QTest::addColumn<int>("brought");
    QTest::newRow("under the limit") << QByteArray(R"({"inputWidgetList":[{"a":1},{"a":2}]})") << 3
                                     << QByteArray(R"({"inputWidgetList":[{"a":1},{"a":2}]})") << 2;
    QTest::newRow("at the limit") << QByteArray(R"({"inputWidgetList":[{"a":1},{"a":2}]})") << 2
                                  << QByteArray(R"({"inputWidgetList":[{"a":1},{"a":2}]})") << 2;
    // Keys beside a shortened list stay as they were: "type" is still there after the third row is
    // cut.
    QTest::newRow("the first rows kept")
        << QByteArray(R"({"inputWidgetList":[{"a":1},{"a":2},{"a":3}],"type":"t"})") << 2
        << QByteArray(R"({"inputWidgetList":[{"a":1},{"a":2}],"type":"t"})") << 3;
    // A block counts before its rows; a block left out takes its rows along.
    QTest::newRow("blocks and their rows")
        << QByteArray(R"({"inputWidgetList":[{"a":1,"engineerInputList":[{"r":1},{"r":2}]},)"
                      R"({"a":2,"engineerInputList":[{"r":3}]}]})")
        << 3 << QByteArray(R"({"inputWidgetList":[{"a":1,"engineerInputList":[{"r":1},{"r":2}]}]})")
        << 5;
    // The block takes the first place and its row 1 the second, which fills the limit; the block
    // stays, with its list shortened to one row.
    QTest::newRow("a block cut among its rows")
        << QByteArray(R"({"inputWidgetList":[{"engineerInputList":[{"r":1},{"r":2}]}]})") << 2
        << QByteArray(R"({"inputWidgetList":[{"engineerInputList":[{"r":1}]}]})") << 3;
    // The lists of a block's list objects: the Controller's before the Sample's.
    QTest::newRow("lists of a block")
        << QByteArray(
               R"({"inputWidgetList":[{"C_TESTCorrection":{"inputWidgetList":[{"c":1},)"
               R"({"c":2}]},"inputListWidget":{"inputWidgetList":[{"s":1}]},"threshold":"1"}]})")
        << 3
        << QByteArray(R"({"inputWidgetList":[{"C_TESTCorrection":{"inputWidgetList":[{"c":1},)"
                      R"({"c":2}]},"inputListWidget":{"inputWidgetList":[]},"threshold":"1"}]})")
        << 4;
    // The list object itself takes no place in the count, just its three entries do.
    QTest::newRow("the list of a list object")
        << QByteArray(R"({"inputListWidget":{"element1":"Al-1","inputWidgetList":[{},{},{}]}})")
        << 1 << QByteArray(R"({"inputListWidget":{"element1":"Al-1","inputWidgetList":[{}]}})")
        << 3;
    // A number, a string, a null and an array count one each, so 4 are brought and the first two
    // fill the limit.
    QTest::newRow("entries that are no objects count")
        << QByteArray(R"({"inputWidgetList":[1,"a",null,[]]})") << 2
        << QByteArray(R"({"inputWidgetList":[1,"a"]})") << 4;
    // With a limit of 0, a single counted row would be cut and change the result, so equal
    // settings show that nothing was taken for a row.
    QTest::newRow("lists of the wrong type are no lists")
        << QByteArray(R"({"inputWidgetList":"rows","engineerInputList":{"a":[{}]}})") << 0
        << QByteArray(R"({"inputWidgetList":"rows","engineerInputList":{"a":[{}]}})") << 0;
    // The three strings and the three numbers would give 7 if they counted; the one entry of
    // "inputWidgetList" gives 1.
    QTest::newRow("other arrays are no rows")
        << QByteArray(R"({"mtxList":["a","b","c"],"inputWidgetList":[{"list":[1,2,3]}]})") << 1
        << QByteArray(R"({"mtxList":["a","b","c"],"inputWidgetList":[{"list":[1,2,3]}]})") << 1;
    QTest::newRow("no rows at all") << QByteArray("{}") << 0 << QByteArray("{}") << 0;
}

void TestSettingsRowLimit::bound()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, limit);
    QFETCH(QByteArray, kept);
    QFETCH(int, brought);
    const SettingsRowLimit::Bounded bounded = SettingsRowLimit::bound(parsed(settings), limit);
    QCOMPARE(bounded.settings, parsed(kept));
    QCOMPARE(bounded.brought, brought);
    // For 5 brought at limit 3, kept is 3 and cut() is true; for 2 brought at limit 2, kept is 2
    // and cut() is false.
    QCOMPARE(bounded.kept, std::min(brought, limit));
    QCOMPARE(bounded.cut(), brought > limit);
}

void TestSettingsRowLimit::deepNestingIsReadOnlyAsFarAsWindowsRead()
{
    // A row inside an object inside a row ... 1000 deep.
    QJsonObject inner;
    // Even steps wrap the object under "x", odd steps put it into a list as its one row. The 1000
    // steps thus hold 500 rows inside each other, with a list outermost because the last step is
    // odd.
    for (int i = 0; i < 1000; ++i)
        inner =
            i % 2 ? QJsonObject{{"inputWidgetList", QJsonArray{inner}}} : QJsonObject{{"x", inner}};
    const SettingsRowLimit::Bounded bounded = SettingsRowLimit::bound(inner, 1000);
    // The windows read rows three levels down at most (a block's list's rows).
    QVERIFY(bounded.brought >= 3);
    QVERIFY(bounded.brought <= SettingsRowLimit::maximumDepth + 1);
    // Even all 500 rows would stay below the limit of 1000, so the depth alone ends the reading
    // here.
    QVERIFY(!bounded.cut());
    // What lies deeper than the reading goes must come back unchanged, not be dropped.
    QCOMPARE(bounded.settings, inner);
}

void TestSettingsRowLimit::leftOutMessage()
{
    // The number left out is the difference of the two counts: 1600 - 1000 = 600.
    QCOMPARE(SettingsRowLimit::leftOutMessage(
                 QStringLiteral("Adjust Element Concentration yAxis Analysis Window"), 1000, 1600),
             QStringLiteral("The Adjust Element Concentration yAxis Analysis Window opens at most "
                            "1000 rows from one settings file; this one brings 1600. The first "
                            "1000 are opened, the other 600 are left out."));
    // The fourth argument replaces the word "rows". The sentence keeps its plural form even when
    // 1001 - 1000 leaves out a single one.
    QCOMPARE(SettingsRowLimit::leftOutMessage(QStringLiteral("Quantitative Analysis Window"), 1000,
                                              1001, QStringLiteral("labels")),
             QStringLiteral("The Quantitative Analysis Window opens at most 1000 labels from one "
                            "settings file; this one brings 1001. The first 1000 are opened, the "
                            "other 1 are left out."));
}

// The bound works on JSON values alone, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSettingsRowLimit)
#include "tst_settingsrowlimit.moc"

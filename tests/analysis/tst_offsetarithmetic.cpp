/*
 * Checks the point arithmetic and the stored record of an offset curve on plain values, with no
 * chart or window. Rows of settings split and move four points through fillParts, and the drawn
 * parts then go back through OffsetCurveRecord::untouched, so both directions are held against
 * each other. The remaining tests pin the neutral multiplier, its derivation from two values, the
 * mirroring, and the JSON form of a record with the texts that are refused. Point lists are
 * compared as text, which makes a failure readable.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include "analysis/offsetarithmetic.h"
#include "analysis/offsetcurverecord.h"

// The point arithmetic of offset curves on Si-3 with keys 0, 10, 20, 30.
class TestOffsetArithmetic : public QObject
{
    Q_OBJECT
private slots:
    void parts_data();
    void parts();
    void neutralMultiplier();
    void multiplierBetween_data();
    void multiplierBetween();
    void mirroredTwiceRestores();
    void recordRoundTrip();
    void recordsThatCannotBeTakenBack_data();
    void recordsThatCannotBeTakenBack();
    void partNames();
};

namespace {
NumericPoints si3()
{
    // All values differ, so a moved point still shows where it came from: 25:300 can only be the
    // point of key 20.
    return {{0, 100}, {10, 200}, {20, 300}, {30, 400}};
}

// Writes points as "key:value" joined by blanks. No points give an empty text, which is what the
// rows expect of a part that holds nothing.
QString text(const NumericPoints& points)
{
    QStringList out;
    for (const NumericPoint& p : points)
        out << QStringLiteral("%1:%2").arg(p.key).arg(p.value);
    return out.join(QLatin1Char(' '));
}
} // namespace

void TestOffsetArithmetic::parts_data()
{
    QTest::addColumn<double>("startLine");
    QTest::addColumn<double>("offset");
    QTest::addColumn<double>("multiplier");
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // The left part keeps its keys; the right part moves by the offset.
    QTest::newRow("split at 15, offset 5") << 15.0 << 5.0 << 1.0 << true << "0:100 10:200"
                                           << "25:300 35:400";
    // The last key is 30, so no point reaches a start line at 40. All four stay on the left, and
    // the offset has nothing to move.
    QTest::newRow("start line past the end") << 40.0 << 5.0 << 1.0 << true
                                             << "0:100 10:200 20:300 30:400" << "";
    // A key on the start line belongs to the right part.
    QTest::newRow("start line on a key") << 20.0 << -5.0 << 1.0 << true << "0:100 10:200"
                                         << "15:300 25:400";
    // Key 0 lies on the start line and counts as right, so the left part stays empty and the whole
    // curve moves.
    QTest::newRow("start line 0") << 0.0 << 5.0 << 1.0 << true << ""
                                  << "5:100 15:200 25:300 35:400";
    // On a log axis the multiplier is a factor for both parts: 100 becomes 200 and 300 becomes
    // 600. Only the keys treat the two parts differently.
    QTest::newRow("multiplier 2 on a log axis") << 15.0 << 5.0 << 2.0 << true << "0:200 10:400"
                                                << "25:600 35:800";
    // On a linear axis the multiplier is a summand, so the same 2 turns 100 into 102.
    QTest::newRow("multiplier 2 on a linear axis") << 15.0 << 5.0 << 2.0 << false << "0:102 10:202"
                                                   << "25:302 35:402";
    QTest::newRow("linear axis, neutral multiplier") << 15.0 << 5.0 << 0.0 << false
                                                     << "0:100 10:200" << "25:300 35:400";
}

void TestOffsetArithmetic::parts()
{
    QFETCH(double, startLine);
    QFETCH(double, offset);
    QFETCH(double, multiplier);
    QFETCH(bool, logAxis);
    // Both outputs start with a stray point. It would show up as "-1:-1" if fillParts appended to
    // its outputs instead of replacing them.
    NumericPoints left{{-1, -1}};
    NumericPoints right{{-1, -1}};
    OffsetArithmetic::fillParts(si3(), startLine, offset, multiplier, logAxis, &left, &right);
    QTEST(text(left), "left");
    QTEST(text(right), "right");
    // A reopened project takes the drawn parts back to the untouched points.
    OffsetCurveRecord record;
    record.valueAxisLog = logAxis;
    record.startLinePos = startLine;
    record.offset = offset;
    record.multiplier = multiplier;
    NumericPoints back = record.untouched(left);
    // The left part was taken back with its keys as they are; from here on the offset is
    // subtracted too. In the first row 25 and 35 return to 20 and 30. Left goes before right so
    // that the joined keys ascend as in si3().
    record.keysMoved = true;
    back += record.untouched(right);
    QCOMPARE(text(back), text(si3()));
}

// Neutral means that applyMultiplier returns its input: 7.5 times 1 on a log axis, 7.5 plus 0 on a
// linear one.
void TestOffsetArithmetic::neutralMultiplier()
{
    QCOMPARE(OffsetArithmetic::neutralMultiplier(true), 1.0);
    QCOMPARE(OffsetArithmetic::neutralMultiplier(false), 0.0);
    for (bool logAxis : {true, false})
        QCOMPARE(OffsetArithmetic::applyMultiplier(
                     7.5, OffsetArithmetic::neutralMultiplier(logAxis), logAxis),
                 7.5);
}

void TestOffsetArithmetic::multiplierBetween_data()
{
    QTest::addColumn<double>("displayed");
    QTest::addColumn<double>("copied");
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<double>("multiplier");
    QTest::newRow("log: ratio") << 800.0 << 400.0 << true << 2.0;
    QTest::newRow("linear: difference") << 402.0 << 400.0 << false << 2.0;
    QTest::newRow("linear: unchanged") << 400.0 << 400.0 << false << 0.0;
}

// The reverse of applyMultiplier: from a displayed and an untouched value it finds 800 / 400 = 2
// on a log axis and 402 - 400 = 2 on a linear one.
void TestOffsetArithmetic::multiplierBetween()
{
    QFETCH(double, displayed);
    QFETCH(double, copied);
    QFETCH(bool, logAxis);
    QFETCH(double, multiplier);
    QCOMPARE(OffsetArithmetic::multiplierBetween(displayed, copied, logAxis), multiplier);
}

// Each key k becomes 500 - k and the order is reversed so that keys still ascend: 120 moves to
// 380, and the value 3 of key 500 comes first at 0.
void TestOffsetArithmetic::mirroredTwiceRestores()
{
    const NumericPoints points{{0, 1}, {120, 2}, {500, 3}};
    const NumericPoints once = OffsetArithmetic::mirrored(points, 500);
    QCOMPARE(text(once), QStringLiteral("0:3 380:2 500:1"));
    QCOMPARE(text(OffsetArithmetic::mirrored(once, 500)), text(points));
}

void TestOffsetArithmetic::recordRoundTrip()
{
    OffsetCurveRecord r;
    r.part = OffsetCurveRecord::Part::Right;
    r.keysMoved = true;
    r.valueAxisLog = false;
    r.startLinePos = 15;
    r.offset = -2.5;
    r.multiplier = 3;
    r.fileMaxX = 30;
    // QJsonObject keeps its members sorted by name, so the compact text has a fixed order and can
    // be compared as a whole.
    QCOMPARE(QJsonDocument(r.toJson()).toJson(QJsonDocument::Compact),
             QByteArray("{\"fileMaxX\":30,\"keysMoved\":true,\"multiplier\":3,\"offset\":-2.5,"
                        "\"part\":\"right\",\"startLinePos\":15,\"valueAxisLog\":false}"));
    const std::optional<OffsetCurveRecord> back = OffsetCurveRecord::fromJson(r.toJson());
    // A failed QVERIFY leaves the test, so the optional is dereferenced below only when it holds a
    // record.
    QVERIFY(back);
    QCOMPARE(int(back->part), int(r.part));
    QVERIFY(back->keysMoved && !back->valueAxisLog);
    // The key lists axis kind, start line, offset, multiplier and largest x. The part is not in
    // it, so the left and right parts of one setting give the same key.
    QCOMPARE(back->settingKey(), QStringLiteral("linear 15 -2.5 3 30"));
}

void TestOffsetArithmetic::recordsThatCannotBeTakenBack_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<bool>("read");
    // The places are keysMoved, multiplier, part and valueAxisLog. Only the part stands in quotes,
    // so a multiplier passed with its own quotes becomes a JSON string.
    const QString good = QStringLiteral(
        R"({"fileMaxX":30,"keysMoved":%1,"multiplier":%2,"offset":5,"part":"%3","startLinePos":15,"valueAxisLog":%4})");
    QTest::newRow("a left part") << good.arg("false", "2", "left", "true") << true;
    QTest::newRow("a moved whole curve") << good.arg("true", "2", "whole", "true") << true;
    QTest::newRow("factor 0 on a linear axis") << good.arg("true", "0", "right", "false") << true;
    // A factor of 0 turns every value into 0 and cannot be divided out again, while a summand of 0
    // in the row before takes nothing away.
    QTest::newRow("factor 0 on a log axis") << good.arg("true", "0", "right", "true") << false;
    // The part and keysMoved must agree: left keys never move and right keys do, so this row and
    // the next contradict themselves.
    QTest::newRow("a left part said moved") << good.arg("true", "2", "left", "true") << false;
    QTest::newRow("a right part not moved") << good.arg("false", "2", "right", "true") << false;
    QTest::newRow("an unknown part") << good.arg("false", "2", "middle", "true") << false;
    QTest::newRow("a multiplier that is text") << good.arg("false", "\"2\"", "left", "true") << false;
    QTest::newRow("no largest x") << QStringLiteral(
        R"({"keysMoved":false,"multiplier":2,"offset":5,"part":"left","startLinePos":15,"valueAxisLog":true})")
                                  << false;
    QTest::newRow("no object") << QStringLiteral("[1]") << false;
}

void TestOffsetArithmetic::recordsThatCannotBeTakenBack()
{
    QFETCH(QString, member);
    QFETCH(bool, read);
    const QJsonDocument document = QJsonDocument::fromJson(member.toUtf8());
    // An array is passed on as an array value, so that fromJson itself has to refuse what is not
    // an object.
    const QJsonValue value = document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
    QCOMPARE(OffsetCurveRecord::fromJson(value).has_value(), read);
}

void TestOffsetArithmetic::partNames()
{
    OffsetCurveRecord r;
    // A record whose part was never set takes no suffix off, so a curve that is really named
    // "Si-3_L" keeps its name.
    QCOMPARE(r.baseName(QStringLiteral("Si-3_L")), QStringLiteral("Si-3_L"));
    r.part = OffsetCurveRecord::Part::Left;
    QCOMPARE(r.suffix(), QStringLiteral("_L"));
    QCOMPARE(r.baseName(QStringLiteral("Si-3_L")), QStringLiteral("Si-3"));
    // A name saved without its dash id lost the suffix with it.
    QCOMPARE(r.baseName(QStringLiteral("Si")), QStringLiteral("Si"));
}

// No application object is created; the values, JSON and text used here need none.
QTEST_APPLESS_MAIN(TestOffsetArithmetic)
#include "tst_offsetarithmetic.moc"

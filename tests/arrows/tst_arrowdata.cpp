/*
 * Pins down how an arrow record behaves: the identity and defaults it starts with, how it shares
 * its position with a chart item, what it writes as JSON and text, and how it samples trait points
 * from curves. Position setters store a value and pass it to the item if there is one, while the
 * getters prefer the item. Trait points, set by hand or extracted around the start and end keys,
 * feed the JSON arrays, the info text and the spacing and ratio figures. A fake item with made-up
 * axis addresses replaces the chart, so no plot is needed.
 */
#include <QTest>

#include <QJsonArray>
#include <QRegularExpression>
#include <QSignalSpy>
#include <cmath>
#include <limits>

#include "arrows/arrowdata.h"
#include "arrows/arrowitem.h"
#include "fakearrowitem.h"
#include "platform/idsource.h"

namespace {

// Pairs the lists by index and takes its length from keys, so values must have at least as many
// entries.
NumericPoints pointsOf(const QList<double>& keys, const QList<double>& values)
{
    NumericPoints points;
    for (int i = 0; i < keys.size(); ++i)
        points.append({keys[i], values[i]});
    return points;
}

// The first key is 0, so the key at index i is i * step: evenKeys(100, 2) runs from 0 to 198.
QVector<double> evenKeys(int count, double step)
{
    QVector<double> keys(count);
    for (int i = 0; i < count; ++i)
        keys[i] = i * step;
    return keys;
}

// Reduces points to their keys so that a whole sampling can be compared with one list.
QList<double> keysOfPoints(const NumericPoints& points)
{
    QList<double> keys;
    for (const NumericPoint& point : points)
        keys.append(point.key);
    return keys;
}

} // namespace

class TestArrowData : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void newArrowDefaults();
    void newIdsAreUuidTexts();
    void itemIsReadWhereItStands();
    void settersKeepTheItemStraight();
    void userRevisedArrowStaysGreen();
    void arrowIdIsSetOnlyWhileUnknown();
    void missingIdentityIsFilled();
    void jsonObjectHasTheFifteenKeys();
    void traitArraysNeedMoreThanTwoPoints_data();
    void traitArraysNeedMoreThanTwoPoints();
    void yaxisObject();
    void arrowInfoText();
    void identityAndCloseness_data();
    void identityAndCloseness();
    void cloneIsAPlainArrow();
    void traitAreaIsCaseSensitive();
    void ninePointExtraction();
    void fiftyPointExtraction_data();
    void fiftyPointExtraction();
    void extractionNeedsBothCurves();
    void dotDistanceAndRatio();
};

// Qt Test calls this after each test function and each data row. IdSource is one shared instance,
// so a script left in place would hand its ids to the next test.
void TestArrowData::cleanup()
{
    IdSource::instance().clearScript();
}

void TestArrowData::newArrowDefaults()
{
    // The scripted id goes to the next arrow built without one. An id passed to the constructor is
    // kept, as the last arrow in this test shows.
    IdSource::instance().script({QStringLiteral("id-1")});
    ArrowData arrow(3, nullptr, QStringLiteral("In-1"), QStringLiteral("In-2"), QString());
    QCOMPARE(arrow.getArrowId(), QStringLiteral("id-1"));
    QCOMPARE(arrow.getActionId(), 3);
    // The two scores start far apart: the match score at a tiny positive number, the optimised
    // score at infinity, which any finite result is below.
    QCOMPARE(arrow.getMatchScore(), 1e-20);
    QCOMPARE(arrow.getOptimizedScore(), std::numeric_limits<double>::infinity());
    QCOMPARE(arrow.getArrowSource(), QStringLiteral("N/A"));
    QCOMPARE(arrow.getArrowCreator(), QStringLiteral("N/A"));
    QCOMPARE(arrow.getArrowMemo(), QStringLiteral("N/A"));
    QCOMPARE(arrow.getCreatorColor(), QString());
    QCOMPARE(arrow.getMqwSerialNum(), 0);
    QVERIFY(!arrow.isCurveInLogAxis(QStringLiteral("startTrait")));
    QVERIFY(!arrow.isCurveInLogAxis(QStringLiteral("endTrait")));
    QVERIFY(!arrow.isCreatedManually());
    QVERIFY(!arrow.isDeduped());
    QCOMPARE(arrow.getColor(), QColor(0, 170, 0, 255));
    QCOMPARE(arrow.getStartKey(), 0.0);
    QCOMPARE(arrow.getEndValue(), 0.0);
    QVERIFY(!arrow.isEmpty());
    // The arrow id plays no part in emptiness: with action id 0 and no curve names, this arrow is
    // empty although it has an id.
    QVERIFY(ArrowData(0, nullptr, QString(), QString(), QStringLiteral("x")).isEmpty());
    QCOMPARE(ArrowData::getDefaultTraitPointsCount(), 9);

    ArrowData given(0, nullptr, QString(), QString(), QStringLiteral("kept"));
    QCOMPARE(given.getArrowId(), QStringLiteral("kept"));
}

// No script is set here, so the ids come from the real generator. The form is lower-case hex in
// groups of 8, 4, 4, 4 and 12, without the braces that QUuid::toString() adds by default.
void TestArrowData::newIdsAreUuidTexts()
{
    const QString first = ArrowData::createArrowId();
    const QString second = ArrowData::createArrowId();
    const QRegularExpression form(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    QVERIFY2(form.match(first).hasMatch(), qPrintable(first));
    QVERIFY(first != second);
}

// An arrow has two sets of coordinates, those of its item and those it stored itself. They agree
// at construction and part when the item is moved directly, which is why getStartKey() and
// storedStartKey() can differ.
void TestArrowData::itemIsReadWhereItStands()
{
    auto* item = new FakeArrowItem;
    item->setCoords(ArrowItem::Start, 10, 100);
    item->setCoords(ArrowItem::End, 20, 200);
    // These axis addresses are never dereferenced; four different ones are enough to tell which
    // axis a getter returned.
    item->setAxes(ArrowItem::Start, item->axis(1), item->axis(2));
    item->setAxes(ArrowItem::End, item->axis(3), item->axis(4));
    ArrowData arrow(1, item, QStringLiteral("A-1"), QStringLiteral("B-2"), QString());
    QCOMPARE(arrow.getStartKey(), 10.0);
    QCOMPARE(arrow.getEndValue(), 200.0);
    // The item's axes answer; the stored ones stay null.
    QCOMPARE(arrow.getStartKeyAxis(), item->axis(1));
    QCOMPARE(arrow.getEndValueAxis(), item->axis(4));

    // Moved on the chart: read live, stored and written as before.
    item->setCoords(ArrowItem::Start, 11, 110);
    QCOMPARE(arrow.getStartKey(), 11.0);
    QCOMPARE(arrow.storedStartKey(), 10.0);
    QCOMPARE(arrow.toJsonObject().value("startPos").toArray(), QJsonArray({10.0, 100.0}));

    bool removed = false;
    // The flag lives in the test, so the removal can be checked without touching the item after
    // the arrow has let go of it.
    item->removedFlag = &removed;
    QVERIFY(arrow.removeArrowItemFromPlot(nullptr));
    QVERIFY(removed);
    QVERIFY(!arrow.getArrowItem());
    // Without an item the getters fall back to the stored numbers, so the result is 10 again and
    // not the 11 that the item showed last.
    QCOMPARE(arrow.getStartKey(), 10.0);
    // The axes were set on the item alone, so nothing is left to answer with once it is gone.
    QCOMPARE(arrow.getStartKeyAxis(), nullptr);
    // A second removal finds no item and reports false. A null chart item doesn't match an arrow
    // without one either.
    QVERIFY(!arrow.removeArrowItemFromPlot(nullptr));
    QVERIFY(!arrow.isSameArrowItem(nullptr));
}

// Moving the start also moves both direction handles, so the fake's four positions stay
// consistent. Setting only the Start position would leave the handles behind at their old place.
void TestArrowData::settersKeepTheItemStraight()
{
    auto* item = new FakeArrowItem;
    ArrowData arrow(1, item, QString(), QString(), QString());
    QSignalSpy changed(&arrow, &ArrowData::arrowItemChanged);
    arrow.setStartKey(5);
    arrow.setStartValue(50);
    arrow.setEndKey(8);
    QCOMPARE(item->key(ArrowItem::StartDirection), 5.0);
    QCOMPARE(item->value(ArrowItem::StartDirection), 50.0);
    // The end direction goes back to the start point.
    QCOMPARE(item->key(ArrowItem::EndDirection), 5.0);
    QCOMPARE(item->value(ArrowItem::EndDirection), 50.0);
    QCOMPARE(item->key(ArrowItem::End), 8.0);
    arrow.setStartAxes(item->axis(1), item->axis(2));
    // The end direction follows the start axes as it follows the start point, while the end itself
    // keeps its own axes, still null here.
    QCOMPARE(item->keyAxis(ArrowItem::EndDirection), item->axis(1));
    QCOMPARE(item->keyAxis(ArrowItem::End), nullptr);
    // One notice per setter call: start key, start value, end key and start axes.
    QCOMPARE(changed.count(), 4);
    QVERIFY(arrow.isSameArrowItem(item->chartItem()));

    // With no item there is nothing to redraw: the value is stored, but arrowItemChanged is not
    // sent.
    ArrowData plain(1, nullptr, QString(), QString(), QString());
    QSignalSpy quiet(&plain, &ArrowData::arrowItemChanged);
    plain.setEndKey(3);
    QCOMPARE(quiet.count(), 0);
    QCOMPARE(plain.getEndKey(), 3.0);
}

// Before the mark, the requested colours reach the item. After it, setArrowColor() still updates
// the item but replaces the arguments.
void TestArrowData::userRevisedArrowStaysGreen()
{
    auto* item = new FakeArrowItem;
    ArrowData arrow(1, item, QString(), QString(), QString());
    arrow.setArrowColor(Qt::blue, Qt::cyan);
    QCOMPARE(item->color, QColor(Qt::blue));
    arrow.markAsUserRevised();
    QVERIFY(arrow.isUserRevisedArrow());
    arrow.setArrowColor(Qt::red, Qt::red);
    // Red was asked for and green arrives, the same green as a new arrow's default colour. The
    // selected pen uses it with alpha 50.
    QCOMPARE(item->color, QColor(0, 170, 0));
    QCOMPARE(item->selectedColor, QColor(0, 170, 0, 50));
}

// The text "N/A" marks an unknown id and is the one value replaced here. An id already in place is
// silently kept.
void TestArrowData::arrowIdIsSetOnlyWhileUnknown()
{
    ArrowData known(0, nullptr, QString(), QString(), QStringLiteral("abc"));
    known.setArrowId(QStringLiteral("other"));
    QCOMPARE(known.getArrowId(), QStringLiteral("abc"));
    ArrowData unknown(0, nullptr, QString(), QString(), QStringLiteral("N/A"));
    unknown.setArrowId(QStringLiteral("other"));
    QCOMPARE(unknown.getArrowId(), QStringLiteral("other"));
}

// Each field is filled on its own. Action id 3 and the name B-2 stay, while a start curve named
// "empty" counts as missing and is replaced.
void TestArrowData::missingIdentityIsFilled()
{
    ArrowData arrow(3, nullptr, QStringLiteral("empty"), QStringLiteral("B-2"), QString());
    arrow.setId_andStartEndCurveName_ifEmpty(5, QStringLiteral("Si-1"), QStringLiteral("Si-2"));
    QCOMPARE(arrow.getActionId(), 3);
    QCOMPARE(arrow.getStartCurveName(), QStringLiteral("Si-1"));
    QCOMPARE(arrow.getEndCurveName(), QStringLiteral("B-2"));

    // Action id 0 counts as missing too, so it takes the 4 that the call offers.
    ArrowData blank(0, nullptr, QString(), QString(), QString());
    blank.setId_andStartEndCurveName_ifEmpty(4, QString(), QStringLiteral("C-1"));
    QCOMPARE(blank.getActionId(), 4);
    QCOMPARE(blank.getEndCurveName(), QStringLiteral("C-1"));
}

void TestArrowData::jsonObjectHasTheFifteenKeys()
{
    auto* item = new FakeArrowItem;
    ArrowData arrow(7, item, QStringLiteral("In-1"), QStringLiteral("In-2"),
                    QStringLiteral("id-7"));
    arrow.setStartKey(1.25);
    arrow.setStartValue(1e18);
    arrow.setEndKey(2.5);
    arrow.setEndValue(3e17);
    arrow.setMqwSerialNum(2);
    arrow.setIsMQWAlignArrow(true);
    arrow.setIsCreatedManually(true);
    arrow.setArrowCreator(QStringLiteral("User"));
    arrow.setCreatorColor(QStringLiteral("#e65c00"));
    arrow.setEndCurveInLogAxis(true);
    // Fields that the file leaves out.
    arrow.setArrowMemo(QStringLiteral("memo"));
    arrow.setMatchScore(0.5);
    // Moves the item after the setters ran. The object must still hold 1.25 and 1e18, because it
    // is written from the stored numbers.
    item->setCoords(ArrowItem::Start, 99, 99);

    const QJsonObject object = arrow.toJsonObject();
    // QJsonObject returns its keys sorted, so this list must stay in alphabetical order. Comparing
    // the whole list also proves that the memo and the match score are absent.
    const QStringList keys = {"actionId",
                              "arrowCreator",
                              "arrowId",
                              "creatorColor",
                              "endCurve",
                              "endCurveInLogAxis",
                              "endPos",
                              "endTraitPoints",
                              "isCreatedManually",
                              "isMQWAlignArrow",
                              "mqwSerialNum",
                              "startCurve",
                              "startCurveInLogAxis",
                              "startPos",
                              "startTraitPoints"};
    QCOMPARE(object.keys(), keys);
    QCOMPARE(object.value("actionId").toInt(), 7);
    QCOMPARE(object.value("arrowId").toString(), QStringLiteral("id-7"));
    QCOMPARE(object.value("startPos").toArray(), QJsonArray({1.25, 1e18}));
    QCOMPARE(object.value("endPos").toArray(), QJsonArray({2.5, 3e17}));
    QCOMPARE(object.value("startCurve").toString(), QStringLiteral("In-1"));
    QCOMPARE(object.value("endCurve").toString(), QStringLiteral("In-2"));
    QCOMPARE(object.value("startCurveInLogAxis").toBool(), false);
    QCOMPARE(object.value("endCurveInLogAxis").toBool(), true);
    QCOMPARE(object.value("isMQWAlignArrow").toBool(), true);
    QCOMPARE(object.value("mqwSerialNum").toInt(), 2);
    QCOMPARE(object.value("isCreatedManually").toBool(), true);
    QCOMPARE(object.value("arrowCreator").toString(), QStringLiteral("User"));
    QCOMPARE(object.value("creatorColor").toString(), QStringLiteral("#e65c00"));
    // With no trait points the key is still present and holds an empty array.
    QCOMPARE(object.value("startTraitPoints").toArray(), QJsonArray());
}

// Points are written as one flat array, key then value, so three points give six numbers. Two
// points are below the limit and give an empty array, not four numbers.
void TestArrowData::traitArraysNeedMoreThanTwoPoints_data()
{
    QTest::addColumn<QList<double>>("keys");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QList<double>>("written");
    QTest::newRow("two points") << QList<double>{1, 2} << QList<double>{10, 20} << QList<double>{};
    QTest::newRow("three points, key before value")
        << QList<double>{1, 2, 3} << QList<double>{10, 20, 30}
        << QList<double>{1, 10, 2, 20, 3, 30};
}

void TestArrowData::traitArraysNeedMoreThanTwoPoints()
{
    QFETCH(QList<double>, keys);
    QFETCH(QList<double>, values);
    QFETCH(QList<double>, written);
    ArrowData arrow(1, nullptr, QString(), QString(), QString());
    // Both ends get the same points, so the limit and the order are checked for each array.
    arrow.setStartTraitPoints(pointsOf(keys, values));
    arrow.setEndTraitPoints(pointsOf(keys, values));
    QJsonArray expected;
    for (double number : written)
        expected.append(number);
    QCOMPARE(arrow.toJsonObject().value("startTraitPoints").toArray(), expected);
    QCOMPARE(arrow.toJsonObject().value("endTraitPoints").toArray(), expected);
}

// This object regroups the position by coordinate instead of by end. Start (10, 0.5) and end (20,
// 0.75) become a YaxisRange of 0.5, 0.75 and a PosRange of 10, 20. Two keys replace two others, so
// the size is still fifteen.
void TestArrowData::yaxisObject()
{
    ArrowData arrow(2, nullptr, QStringLiteral("Al-1"), QStringLiteral("Al-2"),
                    QStringLiteral("y"));
    arrow.setStartKey(10);
    arrow.setStartValue(0.5);
    arrow.setEndKey(20);
    arrow.setEndValue(0.75);
    const QJsonObject object = arrow.toYaxisJsonObject();
    QVERIFY(!object.contains("startPos"));
    QVERIFY(!object.contains("endPos"));
    QCOMPARE(object.size(), 15);
    QCOMPARE(object.value("YaxisRange").toArray(), QJsonArray({0.5, 0.75}));
    QCOMPARE(object.value("PosRange").toArray(), QJsonArray({10.0, 20.0}));
    QCOMPARE(object.value("arrowId").toString(), QStringLiteral("y"));
}

// Numbers are written in scientific form with fifteen decimals, so 123.45 reads
// 1.234500000000000e+02, and the line ends in a carriage return and line feed. The comparison is
// exact, blanks included.
void TestArrowData::arrowInfoText()
{
    ArrowData arrow(4, nullptr, QStringLiteral("In-1"), QStringLiteral("In-2"), QString());
    arrow.setStartKey(123.45);
    arrow.setStartValue(1);
    arrow.setEndKey(-0.5);
    arrow.setEndValue(2e18);
    QCOMPARE(arrow.getArrowInfo(),
             QStringLiteral("actionId: 4 startPos: (1.234500000000000e+02, 1.000000000000000e+00) "
                            "endPos: (-5.000000000000000e-01, 2.000000000000000e+18) "
                            "startCurve: In-1 endCurve: In-2\r\n"));
    // Exactly three trait points are listed; other counts are not.
    arrow.setStartTraitPoints(pointsOf({1, 2, 3}, {4, 5, 6}));
    // Each end is judged by its own count: the two end points are left out while the three start
    // points are listed. A listed point is followed by a blank, so one stands before the line end
    // here.
    arrow.setEndTraitPoints(pointsOf({1, 2}, {4, 5}));
    const QString text = arrow.getArrowInfo();
    QVERIFY(text.endsWith(
        QStringLiteral(" startTraitPoints: (1.000000000000000e+00, 4.000000000000000e+00) "
                       "(2.000000000000000e+00, 5.000000000000000e+00) "
                       "(3.000000000000000e+00, 6.000000000000000e+00) \r\n")));
    QVERIFY(!text.contains(QStringLiteral("endTraitPoints")));
}

// The tolerance is inclusive and both ends must meet it. Against the arrow from 100 to 200, 110
// and 190 are each off by exactly 10 and pass, 110.001 fails, and a matching start doesn't make up
// for an end that is off by 50.
void TestArrowData::identityAndCloseness_data()
{
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<double>("otherStart");
    QTest::addColumn<double>("otherEnd");
    QTest::addColumn<bool>("identical");
    QTest::addColumn<bool>("close");
    QTest::newRow("same keys") << 0.0 << 100.0 << 200.0 << true << true;
    QTest::newRow("tolerance 0 is identity") << 0.0 << 100.5 << 200.0 << false << false;
    QTest::newRow("difference equal to tolerance") << 10.0 << 110.0 << 190.0 << false << true;
    QTest::newRow("just beyond") << 10.0 << 110.001 << 200.0 << false << false;
    QTest::newRow("only the start") << 10.0 << 100.0 << 250.0 << false << false;
}

void TestArrowData::identityAndCloseness()
{
    QFETCH(double, tolerance);
    QFETCH(double, otherStart);
    QFETCH(double, otherEnd);
    QFETCH(bool, identical);
    QFETCH(bool, close);
    ArrowData arrow(1, nullptr, QString(), QString(), QString());
    arrow.setStartKey(100);
    arrow.setEndKey(200);
    ArrowData other(1, nullptr, QString(), QString(), QString());
    other.setStartKey(otherStart);
    other.setEndKey(otherEnd);
    // Identity ignores the tolerance, so the row with 110 and 190 is close without being
    // identical.
    QCOMPARE(arrow.isStartEndKeyIdentical(&other), identical);
    QCOMPARE(arrow.isStartEndKeyClose(&other, tolerance), close);
}

// A clone keeps the curves, positions, axes, creator, memo, match score, source and deduplication
// mark. It gets a new id and no chart item, and it drops the serial number, the manual flag and
// the trait points. A field added to the record needs a decision on which group it joins.
void TestArrowData::cloneIsAPlainArrow()
{
    auto* item = new FakeArrowItem;
    ArrowData arrow(6, item, QStringLiteral("In-1"), QStringLiteral("In-2"), QString());
    arrow.setStartKey(1);
    arrow.setEndKey(2);
    arrow.setStartAxes(item->axis(1), item->axis(2));
    arrow.setMqwSerialNum(3);
    arrow.setIsCreatedManually(true);
    arrow.setArrowCreator(QStringLiteral("Qor"));
    arrow.setCreatorColor(QStringLiteral("#ff6c37"));
    arrow.setArrowMemo(QStringLiteral("m"));
    arrow.setMatchScore(0.7);
    arrow.setDeduped(true);
    arrow.setArrowSource(QStringLiteral("s"));
    arrow.setStartTraitPoints(pointsOf({1, 2, 3}, {1, 1, 1}));

    // clone() returns a plain pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<ArrowData> copy(arrow.clone());
    QVERIFY(!copy->getArrowItem());
    QVERIFY(copy->getArrowId() != arrow.getArrowId());
    QCOMPARE(copy->getActionId(), 6);
    QCOMPARE(copy->getMqwSerialNum(), 0);
    QCOMPARE(copy->getStartKey(), 1.0);
    QCOMPARE(copy->getEndKey(), 2.0);
    QCOMPARE(copy->getStartKeyAxis(), item->axis(1));
    QCOMPARE(copy->getArrowCreator(), QStringLiteral("Qor"));
    QCOMPARE(copy->getCreatorColor(), QStringLiteral("#ff6c37"));
    QCOMPARE(copy->getArrowMemo(), QStringLiteral("m"));
    QCOMPARE(copy->getMatchScore(), 0.7);
    QVERIFY(copy->isDeduped());
    QCOMPARE(copy->getArrowSource(), QStringLiteral("s"));
    QVERIFY(!copy->isCreatedManually());
    QCOMPARE(copy->getTraitPointsCount(QStringLiteral("startTrait")), 0);
    QCOMPARE(copy->getOptimizedScore(), std::numeric_limits<double>::infinity());
}

// Only the exact text "startTrait" selects the start. Other spellings raise no error and are
// answered from the end, so a typing slip returns plausible but wrong data.
void TestArrowData::traitAreaIsCaseSensitive()
{
    ArrowData arrow(1, nullptr, QString(), QString(), QString());
    arrow.setStartTraitPoints(pointsOf({1, 2, 3}, {0, 0, 0}));
    arrow.setEndTraitPoints(pointsOf({1, 2}, {0, 0}));
    arrow.setStartCurveInLogAxis(true);
    QCOMPARE(arrow.getTraitPointsCount(QStringLiteral("startTrait")), 3);
    // The capital S turns this into a question about the end, which has 2 points and not 3.
    QCOMPARE(arrow.getTraitPointsCount(QStringLiteral("StartTrait")), 2);
    QVERIFY(arrow.isCurveInLogAxis(QStringLiteral("startTrait")));
    QVERIFY(!arrow.isCurveInLogAxis(QStringLiteral("starttrait")));

    // Key and value go to the end in one call, and the start key stays 0.
    arrow.setPoint_byTraitArea({7, 70}, QStringLiteral("endTrait"), nullptr, nullptr);
    QCOMPARE(arrow.getEndKey(), 7.0);
    QCOMPARE(arrow.getEndValue(), 70.0);
    QCOMPARE(arrow.getStartKey(), 0.0);
}

// Sampling takes nine points, four on each side of the arrow's key, at one step for both curves.
// Using the coarser spacing keeps the two lists comparable point by point.
void TestArrowData::ninePointExtraction()
{
    // Spacings 1 and 2: the step is the coarser one, 2.
    const QVector<double> startKeys = evenKeys(100, 1);
    const QVector<double> endKeys = evenKeys(100, 2);
    QVector<double> startValues(100), endValues(100);
    for (int i = 0; i < 100; ++i) {
        startValues[i] = 10 + i;
        endValues[i] = 1000 + i;
    }
    ArrowData arrow(1, nullptr, QStringLiteral("A-1"), QStringLiteral("A-2"), QString());
    // 50.2 lies between two curve points. The sampling settles on 50 and runs from 50 - 4 * 2 = 42
    // to 58.
    arrow.setStartKey(50.2);
    arrow.setEndKey(100);
    arrow.extractArrowProfileTraits(CurveView::ofVectors(startKeys, startValues),
                                    CurveView::ofVectors(endKeys, endValues, false, true));
    QCOMPARE(keysOfPoints(arrow.getTraitPoints(QStringLiteral("startTrait"))),
             QList<double>({42, 44, 46, 48, 50, 52, 54, 56, 58}));
    // The value comes from the curve at the sampled key: key 42 has index 42, so 10 + 42 = 52.
    QCOMPARE(arrow.getTraitPoints(QStringLiteral("startTrait")).first().value, 52.0);
    QCOMPARE(keysOfPoints(arrow.getTraitPoints(QStringLiteral("endTrait"))),
             QList<double>({92, 94, 96, 98, 100, 102, 104, 106, 108}));
    QVERIFY(!arrow.isCurveInLogAxis(QStringLiteral("startTrait")));
    // The log flag is taken over from each curve's view, here set for the end curve only.
    QVERIFY(arrow.isCurveInLogAxis(QStringLiteral("endTrait")));

    // Near the curve's start the nearest point repeats.
    arrow.setStartKey(0);
    // The wanted keys -8, -6, -4, -2 and 0 all land on key 0, followed by 2, 4, 6 and 8. The list
    // still has nine entries, but its keys no longer rise strictly.
    arrow.extractArrowProfileTraits(CurveView::ofVectors(startKeys, startValues),
                                    CurveView::ofVectors(endKeys, endValues));
    QCOMPARE(keysOfPoints(arrow.getTraitPoints(QStringLiteral("startTrait"))),
             QList<double>({0, 0, 0, 0, 0, 2, 4, 6, 8}));
}

// The window is fifty points, or the whole curve if that is shorter, and it slides inwards at the
// edges instead of shrinking. Around 150.5 it spans keys 126 to 175, 25 on each side. At key 10 it
// begins at 0 with only ten points to the left, and for key 400 it is the last fifty, 250 to 299.
void TestArrowData::fiftyPointExtraction_data()
{
    QTest::addColumn<int>("curvePoints");
    QTest::addColumn<double>("key");
    QTest::addColumn<double>("firstKey");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("leftOfKey");
    QTest::newRow("at the eleventh point of 300") << 300 << 10.0 << 0.0 << 50 << 10;
    QTest::newRow("in the middle") << 300 << 150.5 << 126.0 << 50 << 25;
    QTest::newRow("a curve of 30 points") << 30 << 12.0 << 0.0 << 30 << 12;
    QTest::newRow("beyond the last point") << 300 << 400.0 << 250.0 << 50 << 50;
}

void TestArrowData::fiftyPointExtraction()
{
    QFETCH(int, curvePoints);
    QFETCH(double, key);
    QFETCH(double, firstKey);
    QFETCH(int, count);
    QFETCH(int, leftOfKey);
    const QVector<double> keys = evenKeys(curvePoints, 1);
    const QVector<double> values(curvePoints, 5.0);
    ArrowData arrow(1, nullptr, QStringLiteral("A-1"), QStringLiteral("A-2"), QString());
    arrow.setStartKey(key);
    arrow.setEndKey(key);
    // The same view and the same key serve both ends, so the end must yield as many points as the
    // start.
    const CurveView view = CurveView::ofVectors(keys, values, false, true);
    arrow.extractArrowProfileTraits_byTalvik88Method(view, view);
    const NumericPoints points = arrow.getTraitPoints(QStringLiteral("startTrait"));
    QCOMPARE(points.size(), count);
    QCOMPARE(points.first().key, firstKey);
    int left = 0;
    for (int i = 0; i < points.size(); ++i) {
        // Strictly less: a point exactly at the key isn't counted as left, which gives 10 and not
        // 11 for key 10.
        if (points[i].key < key)
            ++left;
        // Unlike the nine-point sampling, no point may repeat at the edge of the curve, so the
        // keys must rise strictly.
        if (i > 0)
            QVERIFY(points[i].key > points[i - 1].key);
    }
    QCOMPARE(left, leftOfKey);
    QCOMPARE(arrow.getTraitPointsCount(QStringLiteral("endTrait")), count);
    QVERIFY(arrow.isCurveInLogAxis(QStringLiteral("startTrait")));
}

// If either view is missing, the extraction leaves the start as it was. The three points set by
// hand survive both calls, whichever curve is the missing one.
void TestArrowData::extractionNeedsBothCurves()
{
    ArrowData arrow(1, nullptr, QString(), QString(), QString());
    arrow.setStartTraitPoints(pointsOf({1, 2, 3}, {0, 0, 0}));
    const QVector<double> keys = evenKeys(10, 1);
    const QVector<double> values(10, 1.0);
    // The start view given here has its log flag set, yet the arrow's flag must stay false, so
    // nothing is taken over from the half that is present.
    arrow.extractArrowProfileTraits(CurveView::ofVectors(keys, values, false, true), CurveView());
    arrow.extractArrowProfileTraits_byTalvik88Method(CurveView(),
                                                     CurveView::ofVectors(keys, values));
    QCOMPARE(arrow.getTraitPointsCount(QStringLiteral("startTrait")), 3);
    QVERIFY(!arrow.isCurveInLogAxis(QStringLiteral("startTrait")));
}

void TestArrowData::dotDistanceAndRatio()
{
    ArrowData arrow(1, nullptr, QString(), QString(), QString());
    arrow.setStartTraitPoints(pointsOf({10, 12, 14, 16, 18}, {0, 0, 0, 0, 0}));
    // No end trait points: no spacing for either end.
    QCOMPARE(arrow.getTraitDotDistance(QStringLiteral("startTrait")), 0.0);
    arrow.setEndTraitPoints(pointsOf({5}, {0}));
    // Keys 10 to 18 in five points have a spacing of 2. It is reported now because the end list is
    // no longer empty.
    QCOMPARE(arrow.getTraitDotDistance(QStringLiteral("startTrait")), 2.0);
    // A single point has no interval to measure, and the result is NaN and not 0. NaN equals
    // nothing, not even itself, so it takes isnan to check it.
    QVERIFY(std::isnan(arrow.getTraitDotDistance(QStringLiteral("endTrait"))));

    // The ratio places the arrow's key within the span of its trait points: (14 - 10) / (18 - 10)
    // = 0.5.
    arrow.setStartKey(14);
    QCOMPARE(arrow.getTraitPointRatio(QStringLiteral("startTrait")), 0.5);
    arrow.setStartKey(20);
    // A key outside the span isn't clamped: (20 - 10) / 8 = 1.25, so callers can't assume a result
    // of at most 1.
    QCOMPARE(arrow.getTraitPointRatio(QStringLiteral("startTrait")), 1.25);
    arrow.setStartKey(10);
    QCOMPARE(arrow.getTraitPointRatio(QStringLiteral("startTrait")), 0.0);
}

// Runs without an application object, so tests added here can't use widgets or rely on an event
// loop. The signal spies work because they are called directly when the signal is sent.
QTEST_APPLESS_MAIN(TestArrowData)
#include "tst_arrowdata.moc"

/*
 * Checks how arrows are grouped by curve and how aligning one curve carries over to arrows that
 * end on it, forwards and back. The arrows of an action act as knots, start key to end key, of a
 * piecewise linear map that begins at (0, 0) and continues its last slope; a rewind applies the
 * inverse. Expected keys are worked out by hand from such knots. Lists share the arrow pointers,
 * so a transform is visible through the variables a test kept, while the fixture owns the arrows.
 */
#include <QJsonObject>
#include <QTest>
#include <cmath>
#include <memory>

#include "arrows/arrowdata.h"
#include "arrows/arrowgrouping.h"

// Service arrows applied action by action: the group keys, the grouping and
// sorting of a list, the key transform carried over to the arrows that end
// on a moved curve, the transform of a whole list in action order, and the
// rewinds that take it back.
class TestArrowGrouping : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void groupKeys_data();
    void groupKeys();
    void groupedByStartOrEndCurve_data();
    void groupedByStartOrEndCurve();
    void sortTypes_data();
    void sortTypes();
    void keyTransform_data();
    void keyTransform();
    void keyTransformWithMqwArrows();
    void rewindOfOneGroup();
    void rewindOfStartKeys();
    void transformInActionOrder();
    void transformFromALaterAction();
    void rewoundJsonComesBackToTheServiceKeys();
    void rewindStopsAfterTheDiscontinueGroup();
    void appendedIdsAreRewoundFirst();
    void rewindLeavesOutArrowsOnOneCurve();

private:
    // Owned by the test; released after each function.
    std::vector<std::unique_ptr<ArrowData>> m_arrows;
    // Creates an arrow that the fixture owns. Tests may put the pointer in several lists but must
    // not delete it.
    ArrowData* arrow(const QString& start, double startKey, const QString& end, double endKey);
    // Wraps the pointers without copying the arrows, so two lists built from the same pointers see
    // each other's key changes.
    ArrowList list(const QList<ArrowData*>& arrows) const
    {
        ArrowList l;
        l.arrowList = arrows;
        return l;
    }
};

namespace {

// Keys come in list order, so comparing the result also checks the order of the arrows.
QList<double> endKeys(const ArrowList& list)
{
    QList<double> keys;
    for (const ArrowData* a : list.arrowList)
        keys.append(a->getEndKey());
    return keys;
}

QList<double> startKeys(const ArrowList& list)
{
    QList<double> keys;
    for (const ArrowData* a : list.arrowList)
        keys.append(a->getStartKey());
    return keys;
}

// Equal up to the rounding of the factors.
bool nearly(const QList<double>& a, const QList<double>& b)
{
    // Different lengths are a mismatch, and the check also keeps the loop below within both lists.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i)
        if (std::abs(a[i] - b[i]) > 1e-9)
            return false;
    return true;
}

// A stored arrow with just the fields set here. Positions are pairs of key and value; the values 5
// and 7 tell start and end apart.
QJsonObject applied(int actionId, const QString& start, double startKey, const QString& end,
                    double endKey)
{
    return QJsonObject{{"actionId", actionId},
                       {"startCurve", start},
                       {"endCurve", end},
                       {"startPos", QJsonArray{startKey, 5}},
                       {"endPos", QJsonArray{endKey, 7}}};
}

// The start curve as it stands, whatever the action.
QString sameName(const QString& name, int)
{
    return name;
}

double endKeyOf(const QJsonArray& arrows, const QString& endCurve)
{
    for (const QJsonValue& v : arrows)
        if (v.toObject().value("endCurve").toString() == endCurve)
            return v.toObject().value("endPos").toArray().first().toDouble();
    // No test expects a key of -1, so an arrow missing from the result fails the comparison
    // instead of passing unnoticed.
    return -1;
}

} // namespace

ArrowData* TestArrowGrouping::arrow(const QString& start, double startKey, const QString& end,
                                    double endKey)
{
    // Built without a plot item, so the keys have to be set by hand.
    auto* a = new ArrowData(0, nullptr, start, end, QString());
    a->setStartKey(startKey);
    a->setEndKey(endKey);
    m_arrows.emplace_back(a);
    return a;
}

void TestArrowGrouping::cleanup()
{
    // Qt Test calls this after every test function and every data row, so each row starts with no
    // arrows. Pointers from one row must not be kept for the next.
    m_arrows.clear();
}

void TestArrowGrouping::groupKeys_data()
{
    QTest::addColumn<QString>("dashId");
    QTest::addColumn<QString>("key");
    // These ids form groups of their own, and the key is the id itself, suffixes as in IV2 and 5b
    // included.
    for (const char* own : {"IV", "IV2", "VII", "X", "3", "10", "5b"})
        QTest::newRow(own) << own << own;
    // Anything not recognised shares one group. Being a number is not enough, as 6 shows, and case
    // matters: "iv" is pooled while "IV" is not.
    for (const char* pooled : {"A", "6", "iv", ""})
        QTest::newRow(*pooled ? pooled : "empty") << pooled << "POSITIVE_ION";
}

void TestArrowGrouping::groupKeys()
{
    QFETCH(QString, dashId);
    QFETCH(QString, key);
    QCOMPARE(ArrowGrouping::groupKeyOf(dashId), key);
}

void TestArrowGrouping::groupedByStartOrEndCurve_data()
{
    QTest::addColumn<QString>("curveType");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("inFirstGroup");
    QTest::newRow("StartCurveId") << "StartCurveId" << QStringList{"2", "POSITIVE_ION"} << 2;
    // Only the exact text "StartCurveId" selects the start curve. Other texts, even one differing
    // in case, group by end curve.
    for (const char* other : {"EndCurveId", "", "startCurveId"})
        QTest::newRow(*other ? other : "empty") << other << QStringList{"1", "IV"} << 2;
}

void TestArrowGrouping::groupedByStartOrEndCurve()
{
    QFETCH(QString, curveType);
    QFETCH(QStringList, keys);
    QFETCH(int, inFirstGroup);
    ArrowData* a = arrow("Al-2", 300, "Al-1", 310);
    ArrowData* b = arrow("Al-2", 100, "Al-1", 110);
    // Its start curve has no dash and so no id, which puts it in the pooled group; its end curve
    // gives IV.
    ArrowData* c = arrow("Al", 50, "In-IV", 60);
    const QMap<QString, ArrowList> groups =
        ArrowGrouping::getArrowGroupedBy(curveType, list({a, b, c}));
    // QMap returns its keys sorted, so "2" comes before "POSITIVE_ION" and "1" before "IV".
    QCOMPARE(groups.keys(), keys);
    QCOMPARE(groups.first().count(), inFirstGroup);
    // The list's order within the group, the same records.
    QCOMPARE(groups.first().at(0), a);
    QCOMPARE(groups.first().at(1), b);
    QCOMPARE(groups.last().at(0), c);
}

void TestArrowGrouping::sortTypes_data()
{
    QTest::addColumn<QString>("sortType");
    QTest::addColumn<QList<double>>("starts");
    QTest::newRow("startPos") << "startPos" << QList<double>{100, 200, 300};
    QTest::newRow("endPos") << "endPos" << QList<double>{300, 100, 200};
    // The centres are 155 for start 300, 125 for start 100 and 225 for start 200, which gives 100,
    // 300, 200.
    QTest::newRow("centre") << "center" << QList<double>{100, 300, 200};
    // An unknown sort type falls back to the centre instead of failing, so a misspelling shows up
    // only as a different order.
    QTest::newRow("startpos is no startPos") << "startpos" << QList<double>{100, 300, 200};
}

void TestArrowGrouping::sortTypes()
{
    QFETCH(QString, sortType);
    QFETCH(QList<double>, starts);
    QMap<QString, ArrowList> map;
    // Keys are chosen so that sorting by start, by end and by centre gives three different orders.
    map["2"] = list({arrow("Al-2", 300, "Al-1", 10), arrow("Al-2", 100, "Al-1", 150),
                     arrow("Al-2", 200, "Al-1", 250)});
    const QMap<QString, ArrowList> sorted =
        ArrowGrouping::sortArrowList_inCurveIdMap(map, sortType);
    QCOMPARE(sorted.keys(), QStringList{"2"});
    QCOMPARE(startKeys(sorted.value("2")), starts);
    // The caller's map keeps its order.
    QCOMPARE(startKeys(map.value("2")), (QList<double>{300, 100, 200}));
}

void TestArrowGrouping::keyTransform_data()
{
    QTest::addColumn<QList<double>>("before");
    QTest::addColumn<QList<double>>("after");
    // With knots (0, 0), (100, 110) and (200, 230), 50 becomes 55 with slope 1.1, and 150 becomes
    // 110 + 50 * 1.2 = 170. 250 lies past the last knot and keeps the slope 1.2: 230 + 60 = 290.
    QTest::newRow("both segments and beyond")
        << QList<double>{50, 100, 150, 250} << QList<double>{55, 110, 170, 290};
    QTest::newRow("a key on a knot belongs to the segment it begins")
        << QList<double>{200} << QList<double>{230};
    QTest::newRow("0 maps to 0") << QList<double>{0, 100} << QList<double>{0, 110};
}

void TestArrowGrouping::keyTransform()
{
    QFETCH(QList<double>, before);
    QFETCH(QList<double>, after);
    const ArrowList action =
        list({arrow("Al-2", 100, "Al-1", 110), arrow("Al-2", 200, "Al-1", 230)});
    ArrowList effected;
    // These arrows end on curve 2, the curve the action moves, so it is their end keys that have
    // to follow.
    for (double key : before)
        effected.append(arrow("Al-3", key, "Al-2", key));
    ArrowGrouping::fineTuningEffectedList_byArrowList(effected, action);
    QVERIFY(nearly(endKeys(effected), after));
    // The start lies on curve 3, which this action does not touch.
    QCOMPARE(startKeys(effected), before);
    // The action's arrows are the knots and must come out unchanged.
    QCOMPARE(endKeys(action), (QList<double>{110, 230}));
}

void TestArrowGrouping::keyTransformWithMqwArrows()
{
    // An action of MQW arrows only has no transform.
    ArrowData* mqw = arrow("In-2", 100, "In-1", 120);
    mqw->setMqwSerialNum(1);
    ArrowList effected = list({arrow("In-3", 50, "In-2", 50)});
    ArrowGrouping::fineTuningEffectedList_byArrowList(effected, list({mqw}));
    QCOMPARE(endKeys(effected), QList<double>{50});
    // An effected list holding an MQW arrow has a key fewer than arrows.
    ArrowData* effectedMqw = arrow("In-3", 60, "In-2", 60);
    effectedMqw->setMqwSerialNum(2);
    effected.append(effectedMqw);
    // The action doubles keys, so 50 would become 100. Because the number of keys does not match
    // the number of arrows, the whole list is left alone, the ordinary arrow included.
    ArrowGrouping::fineTuningEffectedList_byArrowList(effected,
                                                      list({arrow("In-2", 100, "In-1", 200)}));
    QCOMPARE(endKeys(effected), (QList<double>{50, 60}));
}

void TestArrowGrouping::rewindOfOneGroup()
{
    // Given in another order than sorted: the rewind sorts its own copies.
    const ArrowList rewind =
        list({arrow("Al-2", 200, "Al-1", 230), arrow("Al-2", 100, "Al-1", 110)});
    ArrowList effected;
    for (double key : {290.0, 55.0, 170.0, 110.0})
        effected.append(arrow("Al-3", 1, "Al-2", key));
    ArrowGrouping::rewindTuningEffectedList_byRewindList(effected, rewind, "endPos");
    // The inverse of the map with knots (100, 110) and (200, 230): 290 gives 200 + 60 / 1.2 = 250,
    // and 170 gives 100 + 60 / 1.2 = 150. Results stay at the positions of their arrows.
    const QList<double> expected{250, 50, 150, 100};
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(std::abs(effected.at(i)->getEndKey() - expected[i]) < 1e-9,
                 qPrintable(QString::number(effected.at(i)->getEndKey(), 'g', 17)));
    QCOMPARE(startKeys(effected), (QList<double>{1, 1, 1, 1}));
    // The caller's list still begins with the arrow at 200, so sorting the knots did not reorder
    // it.
    QCOMPARE(rewind.at(0)->getStartKey(), 200.0);
}

void TestArrowGrouping::rewindOfStartKeys()
{
    const ArrowList rewind = list({arrow("Al-2", 100, "Al-1", 200)});
    ArrowList effected = list({arrow("Al-2", 300, "Al-1", 7), arrow("Al-2", 100, "Al-1", 9)});
    // The last argument picks which end is rewound. The knot (100, 200) halves keys, so the starts
    // 300 and 100 become 150 and 50.
    ArrowGrouping::rewindTuningEffectedList_byRewindList(effected, rewind, "startPos");
    QCOMPARE(startKeys(effected), (QList<double>{150, 50}));
    QCOMPARE(endKeys(effected), (QList<double>{7, 9}));
}

void TestArrowGrouping::transformInActionOrder()
{
    // Given before the arrow at 100; the result is expected in ascending order.
    ArrowData* a = arrow("Al-2", 200, "Al-1", 230);
    ArrowData* b = arrow("Al-2", 100, "Al-1", 110);
    ArrowData* c = arrow("Al-3", 50, "Al-2", 50);
    ArrowData* d = arrow("Al-3", 250, "Al-2", 250);
    ArrowData* e = arrow("Al-A", 40, "Al-3", 30);
    const QList<ArrowList> perAction = ArrowGrouping::apiToManualTransform(
        list({a, b, c, d, e}), {"2", "Curve-7_NotFound", "3", "A"}, QString());
    // An id marked as not found gets no entry, so positions in the result do not match positions
    // in the list of ids.
    QCOMPARE(perAction.size(), 3);
    QCOMPARE(perAction.at(0).arrowList, (QList<ArrowData*>{b, a}));
    QCOMPARE(perAction.at(1).arrowList, (QList<ArrowData*>{c, d}));
    // A pooled id finds no group of its own.
    QVERIFY(perAction.at(2).isEmpty());
    // The arrows ending on curve 2 follow action 2; those ending on curve 3
    // follow action 3 as it was re-derived.
    QCOMPARE(c->getEndKey(), 55.0);
    QCOMPARE(d->getEndKey(), 290.0);
    // Action 2 first moves c from 50 to 55, so action 3 has the knot (50, 55) and 30 becomes 30 *
    // 55 / 50 = 33. With the actions in the other order the knot would still be (50, 50) and the
    // key would stay 30.
    QCOMPARE(e->getEndKey(), 33.0);
}

void TestArrowGrouping::transformFromALaterAction()
{
    ArrowData* i = arrow("Ga-I", 100, "Ga-0", 200);
    ArrowData* onI = arrow("Ga-II", 50, "Ga-I", 25);
    ArrowData* ii = arrow("Ga-II", 100, "Ga-0", 150);
    ArrowData* onII = arrow("Ga-III", 50, "Ga-II", 40);
    ArrowData* onIII = arrow("Ga-IV", 50, "Ga-III", 75);
    ArrowData* iii = arrow("Ga-III", 100, "Ga-0", 300);
    const QList<ArrowList> perAction = ArrowGrouping::apiToManualTransform(
        list({i, onI, ii, onII, onIII, iii}), {"I", "Curve-I_NotFound", "II", "III"}, "II");
    QCOMPARE(perAction.size(), 3);
    // Action I is before the start: the arrows ending on curve I stay.
    QCOMPARE(onI->getEndKey(), 25.0);
    // II through (0, 0), (50, 25), (100, 150); III through its re-derived
    // knot (50, 20) and (100, 300).
    QCOMPARE(onII->getEndKey(), 20.0);
    // 75 lies halfway between the knots: 20 + 25 * 280 / 50 = 160.
    QCOMPARE(onIII->getEndKey(), 160.0);
}

void TestArrowGrouping::rewoundJsonComesBackToTheServiceKeys()
{
    // The service's arrows, on the curves before any alignment.
    const QList<double> serviceEnds{50, 100, 150, 250};
    ArrowList service = list({arrow("Al-2", 100, "Al-1", 110), arrow("Al-2", 200, "Al-1", 230)});
    for (double key : serviceEnds)
        service.append(arrow("Al-3", key + 3, "Al-2", key));
    const QList<ArrowList> perAction =
        ArrowGrouping::apiToManualTransform(service, {"2", "3"}, QString());
    QVERIFY(nearly(endKeys(perAction.at(1)), {55, 110, 170, 290}));

    QJsonArray file;
    for (int action = 0; action < perAction.size(); ++action)
        for (const ArrowData* a : perAction.at(action).arrowList) {
            QJsonObject object = a->toJsonObject();
            // The lists are in the order of the ids "2" and "3", so index 0 becomes action 2 and
            // index 1 becomes action 3.
            object.insert("actionId", action + 2);
            file.append(object);
        }
    const QJsonArray rewound = ArrowGrouping::rewindJsonArray(file, QString(), sameName);
    QCOMPARE(rewound.size(), 6);
    for (int i = 0; i < 4; ++i) {
        // The two arrows of action 2 come first, so the four that end on curve 2 begin at index 2.
        const QJsonObject object = rewound.at(2 + i).toObject();
        QCOMPARE(object.value("endCurve").toString(), QStringLiteral("Al-2"));
        const double key = object.value("endPos").toArray().first().toDouble();
        QVERIFY2(std::abs(key - serviceEnds[i]) < 1e-9, qPrintable(QString::number(key, 'g', 17)));
        QCOMPARE(object.value("actionId").toInt(), 3);
    }
    // No action starts on curve 1, so nothing rewinds an arrow that ends there.
    QCOMPARE(rewound.at(0).toObject().value("endPos").toArray().first().toDouble(), 110.0);
    // New records: new ids, the defaults of a new arrow.
    QVERIFY(rewound.at(0).toObject().value("arrowId") != file.at(0).toObject().value("arrowId"));
}

void TestArrowGrouping::rewindStopsAfterTheDiscontinueGroup()
{
    QJsonArray input;
    const QStringList ids = ArrowGrouping::rewindOrder();
    // Starts at 1, leaving out the first id of the order.
    for (int k = 1; k < ids.size(); ++k) {
        // The action of group k doubles its keys; one arrow of a pooled
        // curve ends on a curve of that group.
        input.append(applied(9, "A-" + ids[k], 100, "Z-Z", 200));
        input.append(applied(9, "C-7", 10, "B-" + ids[k], 100));
    }
    const QJsonArray rewound = ArrowGrouping::rewindJsonArray(input, "I", sameName);
    for (int k = 1; k < ids.size(); ++k) {
        // The group named as the stop, I, is itself still rewound, and its arrow goes from 100 to
        // 50. II and VII come after it and keep 100.
        const bool done = ids[k] != "II" && ids[k] != "VII";
        QCOMPARE(endKeyOf(rewound, "B-" + ids[k]), done ? 50.0 : 100.0);
    }
    // The pooled group comes last and was not reached.
    QCOMPARE(endKeyOf(rewound, "Z-Z"), 200.0);
}

void TestArrowGrouping::appendedIdsAreRewoundFirst()
{
    const QJsonArray input{applied(1, "A-IV2", 100, "B-11", 300),
                           applied(2, "A-11", 100, "Z-9", 200),
                           applied(3, "C-7", 10, "B-IV2", 300)};
    const QJsonArray rewound = ArrowGrouping::rewindJsonArray(input, QString(), sameName);
    // 11 first: its action takes the IV2 arrow's end to 150, and the IV2
    // action then rewinds through that knot (300 -> 200, not 100).
    QCOMPARE(endKeyOf(rewound, "B-11"), 150.0);
    // The IV2 action has the knot (100, 150) by now, so 300 / 1.5 = 200. Its original knot (100,
    // 300) would have given 100.
    QCOMPARE(endKeyOf(rewound, "B-IV2"), 200.0);
}

void TestArrowGrouping::rewindLeavesOutArrowsOnOneCurve()
{
    const QJsonArray input{applied(1, "Al-2", 100, "Al-2", 300), QJsonValue(7),
                           applied(1, "Al-2", 100, "Al-1", 300)};
    int revised = 0;
    const QJsonArray rewound =
        ArrowGrouping::rewindJsonArray(input, QString(), [&](const QString& name, int actionId) {
            ++revised;
            return name.section('-', 0, 0) + "-" + QString::number(actionId + 4);
        });
    // The number is no object: it reads as one without curves and goes too.
    QCOMPARE(rewound.size(), 1);
    // One call in all: the records that are left out never reach the callback.
    QCOMPARE(revised, 1);
    QCOMPARE(rewound.at(0).toObject().value("startCurve").toString(), QStringLiteral("Al-5"));
    // The second number of the position is carried over unchanged into the new record.
    QCOMPARE(rewound.at(0).toObject().value("startPos").toArray().last().toDouble(), 5.0);
}

QTEST_APPLESS_MAIN(TestArrowGrouping)
#include "tst_arrowgrouping.moc"

// How the rework windows read the service results: the service arrows of one
// measurement by the dash id of their start curve and their creator, and the
// Y-axis items of one curve as the flat list of end keys, factors and
// creators with its three thirds.
#include <QSet>
#include <QTest>

#include "arrows/arrowdata.h"
#include "arrows/arrowlist.h"
#include "arrows/serviceresultreaders.h"

namespace {

// Frees with `qDeleteAll` the arrows the list points to once it goes out of scope, so the pointers
// handed out by `add` and `item` are good only while the `Owned` lives. Tests may keep them for
// comparing but must not delete them.
struct Owned
{
    ArrowList list;
    ~Owned() { qDeleteAll(list.arrowList); }
    ArrowData* add(const QString& start, const QString& end, const QString& creator)
    {
        auto* arrow = new ArrowData(0, nullptr, start, end, QString());
        arrow->setArrowCreator(creator);
        list.append(arrow);
        return arrow;
    }
    // Goes through `add`, so ownership is the same, then fills in the values an axis item is read
    // by. The start key is fixed at 0 because the expected lists hold end keys alone.
    ArrowData* item(const QString& start, const QString& end, double endKey, double startValue,
                    double endValue, const QString& creator)
    {
        ArrowData* made = add(start, end, creator);
        made->setStartKey(0);
        made->setEndKey(endKey);
        made->setStartValue(startValue);
        made->setEndValue(endValue);
        return made;
    }
};

} // namespace

class TestServiceResultReaders : public QObject
{
    Q_OBJECT
private slots:
    void arrowsOfOneMeasurement();
    void yaxisData_data();
    void yaxisData();
    void thirds_data();
    void thirds();
};

void TestServiceResultReaders::arrowsOfOneMeasurement()
{
    Owned total;
    // The four arrows separate the cases for id "2". `a` and `c` start on a dash id of 2 with
    // different prefixes, the second arrow has the 2 at its end instead, and "Al-12" shows that
    // the id is matched whole and not as a suffix.
    ArrowData* a = total.add("Al-2", "Al-1", "RoRuz");
    total.add("Al-1", "Al-2", "RoRuz");
    ArrowData* c = total.add("Ga-2", "Ga-1", "Pruv");
    total.add("Al-12", "Al-1", "RoRuz");
    // An empty creator lets every creator through, and the result keeps the order of the list. The
    // comparison is by pointer, so the very arrows of the list must come back and not copies.
    QCOMPARE(ServiceResultReaders::arrowsStartingOn(total.list, "2", QString()),
             (QList<ArrowData*>{a, c}));
    QCOMPARE(ServiceResultReaders::arrowsStartingOn(total.list, "2", "Pruv"), QList<ArrowData*>{c});
    QVERIFY(ServiceResultReaders::arrowsStartingOn(total.list, "2", "Qor").isEmpty());
    QVERIFY(ServiceResultReaders::arrowsStartingOn(ArrowList(), "2", QString()).isEmpty());
}

void TestServiceResultReaders::yaxisData_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("creator");
    QTest::addColumn<bool>("logAxis");
    QTest::addColumn<QVariantList>("expected");
    // On a log axis the factor is start value over end value: 100 / 10 = 10 for the first item and
    // 5 / 10 = 0.5 for the second.
    QTest::newRow("two items, log axis")
        << "Al-2"
        << "" << true << QVariantList{300.0, 400.0, 10.0, 0.5, "RoRuz", "User"};
    // On a linear axis the same items give differences: 100 - 10 = 90 and 5 - 10 = -5. The keys
    // and creators do not change.
    QTest::newRow("two items, linear axis")
        << "Al-2"
        << "" << false << QVariantList{300.0, 400.0, 90.0, -5.0, "RoRuz", "User"};
    QTest::newRow("one creator") << "Al-2"
                                 << "User" << true << QVariantList{400.0, 0.5, "User"};
    // Al-3's item ends on a curve that is not on the chart.
    QTest::newRow("curve off the chart") << "Al-3"
                                         << "" << true << QVariantList{};
    QTest::newRow("no item") << "Ga-2"
                             << "" << true << QVariantList{};
}

void TestServiceResultReaders::yaxisData()
{
    QFETCH(QString, curve);
    QFETCH(QString, creator);
    QFETCH(bool, logAxis);
    QFETCH(QVariantList, expected);
    Owned items;
    items.item("Al-2", "Al-1", 300, 100, 10, "RoRuz");
    items.item("Al-3", "Al-9", 350, 10, 1, "RoRuz");
    items.item("Al-2", "Al-1", 400, 5, 10, "User");
    // "Al-9" is left out on purpose, so the predicate rejects the end curve of the "Al-3" item.
    const QSet<QString> onChart{"Al-1", "Al-2", "Al-3"};
    const QVariantList data = ServiceResultReaders::yaxisData(
        items.list, curve, creator, [&](const QString& name) { return onChart.contains(name); },
        logAxis);
    QCOMPARE(data, expected);
}

void TestServiceResultReaders::thirds_data()
{
    QTest::addColumn<QVariantList>("data");
    QTest::addColumn<QList<double>>("keys");
    QTest::addColumn<QList<double>>("factors");
    QTest::addColumn<QStringList>("creators");
    QTest::newRow("one item") << QVariantList{400.0, 10.0, "RoRuz"} << QList<double>{400}
                              << QList<double>{10} << QStringList{"RoRuz"};
    QTest::newRow("two items") << QVariantList{3.0, 4.0, 0.5, 2.0, "User", "Pruv"}
                               << QList<double>{3, 4} << QList<double>{0.5, 2}
                               << QStringList{"User", "Pruv"};
    // Two values are too few for keys; the factor and creator parts still read.
    QTest::newRow("two values") << QVariantList{1.0, "x"} << QList<double>{} << QList<double>{1}
                                << QStringList{"x"};
    QTest::newRow("empty") << QVariantList{} << QList<double>{} << QList<double>{} << QStringList{};
}

void TestServiceResultReaders::thirds()
{
    QFETCH(QVariantList, data);
    QFETCH(QList<double>, keys);
    QFETCH(QList<double>, factors);
    QFETCH(QStringList, creators);
    QCOMPARE(ServiceResultReaders::endKeysOf(data), keys);
    QCOMPARE(ServiceResultReaders::factorsOf(data), factors);
    // The result is turned into a `QStringList` because `QCOMPARE` wants the same type on both
    // sides.
    QCOMPARE(QStringList(ServiceResultReaders::creatorsOf(data)), creators);
}

QTEST_APPLESS_MAIN(TestServiceResultReaders)
#include "tst_serviceresultreaders.moc"

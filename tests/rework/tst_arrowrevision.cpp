// The revision of the service results by the arrows a user left in the
// arrows rework window: the matching of moved arrows at the 0.3 point within
// 20 key units, the counts and texts, and the total lists' changes, on plain
// arrows without chart items.
#include <QTest>
#include <memory>

#include "arrows/arrowdata.h"
#include "arrows/arrowlist.h"
#include "rework/arrowrevision.h"

namespace {

ArrowData* arrowOf(const QString& start, double startKey, const QString& end, double endKey,
                   const QString& creator, const QString& color = QString())
{
    auto* arrow = new ArrowData(1, nullptr, start, end, QString());
    arrow->setStartKey(startKey);
    arrow->setEndKey(endKey);
    arrow->setArrowCreator(creator);
    arrow->setCreatorColor(color);
    return arrow;
}

// A total list as the main window keeps it: removal by equal start and end
// keys (every match), appending as copies.
struct Totals
{
    ArrowList list;
    ~Totals() { qDeleteAll(list.arrowList); }
    ArrowRevision::TotalLists lists()
    {
        ArrowRevision::TotalLists lists;
        lists.removeMatching = [this](const ArrowList& candidates) {
            int removed = 0;
            for (const ArrowData* candidate : candidates.arrowList)
                for (int i = list.count() - 1; i >= 0; --i)
                    if (list.at(i)->isStartEndKeyIdentical(candidate)) {
                        delete list.at(i);
                        list.arrowList.removeAt(i);
                        ++removed;
                    }
            return removed;
        };
        lists.appendCopies = [this](const ArrowList& arrows) {
            list.appendArrowList(arrows.clone(), nullptr, true);
            return arrows.count();
        };
        return lists;
    }
};

struct Owned
{
    ArrowList list;
    ~Owned() { qDeleteAll(list.arrowList); }
};

} // namespace

class TestArrowRevision : public QObject
{
    Q_OBJECT
private slots:
    void matchNear_data();
    void matchNear();
    void texts();
    void movedServiceArrowStaysTheServices_data();
    void movedServiceArrowStaysTheServices();
    void secondRevisionFindsNoDifference();
    void withoutServiceArrowsEveryArrowIsAdded();
};

void TestArrowRevision::matchNear_data()
{
    QTest::addColumn<QVector<double>>("deleted");
    QTest::addColumn<QVector<double>>("added");
    QTest::addColumn<QString>("matches");
    QTest::newRow("15 apart") << QVector<double>{106} << QVector<double>{121} << "0-0";
    QTest::newRow("exactly 20 apart") << QVector<double>{106} << QVector<double>{126} << "0-0";
    QTest::newRow("25 apart") << QVector<double>{106} << QVector<double>{131} << "";
    QTest::newRow("below too") << QVector<double>{106} << QVector<double>{86} << "0-0";
    // The first deleted arrow takes the one added arrow near both.
    QTest::newRow("two deleted near one added")
        << QVector<double>{100, 110} << QVector<double>{105} << "0-0";
    // The first added arrow in order wins, even when a later one is nearer.
    QTest::newRow("first added wins") << QVector<double>{100} << QVector<double>{115, 101} << "0-0";
    QTest::newRow("each once") << QVector<double>{100, 101} << QVector<double>{102, 300, 103}
                               << "0-0 1-2";
}

void TestArrowRevision::matchNear()
{
    QFETCH(QVector<double>, deleted);
    QFETCH(QVector<double>, added);
    QFETCH(QString, matches);
    QStringList found;
    for (const ArrowRevision::Match& match : ArrowRevision::matchNear(deleted, added))
        found << QStringLiteral("%1-%2").arg(match.deleted).arg(match.added);
    QCOMPARE(found.join(QLatin1Char(' ')), matches);
    QCOMPARE(ArrowRevision::comparisonPoint(100, 120), 106.0);
}

void TestArrowRevision::texts()
{
    QCOMPARE(
        ArrowRevision::summaryText({1, 2, 3, 14}),
        QStringLiteral("Deleted arrows: 1\nAppend arrows: 2\nNear arrows: 3\nTotal arrows: 14"));
    QCOMPARE(ArrowRevision::startNameWarning("2"),
             QStringLiteral("All arrows startName should be equal to 2"));
    QCOMPARE(
        ArrowRevision::redundancyText({{"Al-2", 100, 120.5, "Al-1"}, {"Al-2", 100, 120.5, "Al-1"}}),
        QStringLiteral("Please check redundancy arrow\n"
                       "Al-2 (100.000000, 120.500000) Al-1Al-2 (100.000000, 120.500000) Al-1"));
}

void TestArrowRevision::movedServiceArrowStaysTheServices_data()
{
    QTest::addColumn<double>("shift");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("newCreator");
    QTest::newRow("15 apart")
        << 15.0 << "Deleted arrows: 1\nAppend arrows: 1\nNear arrows: 1\nTotal arrows: 1"
        << "RoRuz";
    QTest::newRow("exactly 20 apart")
        << 20.0 << "Deleted arrows: 1\nAppend arrows: 1\nNear arrows: 1\nTotal arrows: 1"
        << "RoRuz";
    QTest::newRow("25 apart")
        << 25.0 << "Deleted arrows: 1\nAppend arrows: 1\nNear arrows: 0\nTotal arrows: 1"
        << "User";
}

// The user deleted the service arrow Al-2 @100 -> Al-1 @120 and drew one
// shifted by `shift` in both keys.
void TestArrowRevision::movedServiceArrowStaysTheServices()
{
    QFETCH(double, shift);
    QFETCH(QString, summary);
    QFETCH(QString, newCreator);
    Totals totals;
    totals.list.append(arrowOf("Al-2", 100, "Al-1", 120, "RoRuz", "#e65c00"));
    totals.list.append(arrowOf("Al-3", 40, "Al-1", 45, "RoRuz", "#e65c00"));
    Owned reference;
    reference.list.append(arrowOf("Al-2", 100, "Al-1", 120, "RoRuz", "#e65c00"));
    Owned current;
    current.list.append(arrowOf("Al-2", 100 + shift, "Al-1", 120 + shift, "User", "#ff0000"));

    const ArrowRevision::Counts counts =
        ArrowRevision::revise(current.list, reference.list, totals.lists());
    QCOMPARE(ArrowRevision::summaryText(counts), summary);

    // The old place went, the drawn arrow came, under the service creator when it is near.
    QCOMPARE(totals.list.count(), 2);
    QCOMPARE(totals.list.at(0)->getStartKey(), 40.0);
    const ArrowData* entered = totals.list.at(1);
    QCOMPARE(entered->getStartKey(), 100 + shift);
    QCOMPARE(entered->getEndKey(), 120 + shift);
    QCOMPARE(entered->getArrowCreator(), newCreator);
    QCOMPARE(entered->getCreatorColor(), newCreator == "User" ? "#ff0000" : "#e65c00");
    QCOMPARE(current.list.at(0)->getArrowCreator(), newCreator);
    // The reference arrow took the new place and kept its creator.
    QCOMPARE(reference.list.at(0)->getStartKey(), newCreator == "User" ? 100.0 : 100 + shift);
    QCOMPARE(reference.list.at(0)->getArrowCreator(), QStringLiteral("RoRuz"));
}

void TestArrowRevision::secondRevisionFindsNoDifference()
{
    Totals totals;
    totals.list.append(arrowOf("Al-2", 100, "Al-1", 120, "RoRuz"));
    Owned reference;
    reference.list.append(arrowOf("Al-2", 100, "Al-1", 120, "RoRuz"));
    Owned current;
    current.list.append(arrowOf("Al-2", 115, "Al-1", 135, "User"));
    ArrowRevision::revise(current.list, reference.list, totals.lists());
    // The window takes its reference anew after each revision.
    Owned again;
    again.list = current.list.clone();
    const ArrowRevision::Counts counts =
        ArrowRevision::revise(current.list, again.list, totals.lists());
    QCOMPARE(
        ArrowRevision::summaryText(counts),
        QStringLiteral("Deleted arrows: 0\nAppend arrows: 0\nNear arrows: 0\nTotal arrows: 1"));
    QCOMPARE(totals.list.count(), 1);
}

void TestArrowRevision::withoutServiceArrowsEveryArrowIsAdded()
{
    Totals totals;
    Owned current;
    current.list.append(arrowOf("Al-2", 100, "Al-1", 120, "User"));
    current.list.append(arrowOf("Al-2", 200, "Al-1", 230, "User"));
    const ArrowRevision::Counts counts =
        ArrowRevision::revise(current.list, ArrowList(), totals.lists());
    QCOMPARE(
        ArrowRevision::summaryText(counts),
        QStringLiteral("Deleted arrows: 0\nAppend arrows: 2\nNear arrows: 0\nTotal arrows: 2"));
    QCOMPARE(totals.list.count(), 2);
    // Copies: the current arrows stay the window's.
    QVERIFY(totals.list.at(0) != current.list.at(0));
}

QTEST_APPLESS_MAIN(TestArrowRevision)
#include "tst_arrowrevision.moc"

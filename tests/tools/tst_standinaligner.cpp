// The stand-in service's aligner on plain curves: which curves pair up, the
// arrows of a known shift on profiles of many decades, and the pairs whose
// keys leave nothing to search by.
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>

#include "service/servicerequestreader.h"
#include "standinaligner.h"
#include "tools/standinprofiles.h"

using Curves = QVector<ServiceRequestReader::Curve>;
Q_DECLARE_METATYPE(ServiceRequestReader::Curve)

class TestStandinAligner : public QObject
{
    Q_OBJECT
private slots:
    void pairsByElement();
    void knownShiftOnALogAxis_data();
    void knownShiftOnALogAxis();
    void pairsThatCannotBeSearched_data();
    void pairsThatCannotBeSearched();
};

namespace {

ServiceRequestReader::Curve curve(const QString& name, int points = 50, double step = 1.0)
{
    ServiceRequestReader::Curve c;
    c.name = name;
    for (int i = 0; i < points; ++i) {
        c.keys.append(i * step);
        c.values.append(i % 10);
    }
    return c;
}

// The pairs of a result as "moving>reference", read from its Y-axis items
// (one per pair).
QStringList pairsOf(const StandinAligner::Result& result)
{
    QStringList pairs;
    for (const QJsonValue& item : result.yaxisList)
        pairs << item.toObject().value("startCurve").toString() + ">" +
                     item.toObject().value("endCurve").toString();
    return pairs;
}

Curves readFixture(const QString& name)
{
    QFile file(QStringLiteral(TESSALINE_TEST_DATA "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    Curves curves;
    if (!ServiceRequestReader::read(bytes.constData(), size_t(bytes.size()), curves).isEmpty())
        return {};
    return curves;
}

} // namespace

void TestStandinAligner::pairsByElement()
{
    // The first curve's measurement (1) is the reference; each other curve
    // goes onto the first usable reference curve of its element.
    // In-a-1 has too few points to be used.
    Curves curves{curve("Al-1"), curve("In-2"), curve("In-a-1", 3), curve("In-b-1"), curve("Ga-3"),
                  curve("Al-2"), curve("Al-3"), curve("Si-2"),      curve("Al-b-1")};
    const StandinAligner::Result result = StandinAligner::align(curves, 2);
    QCOMPARE(pairsOf(result), (QStringList{"In-2>In-b-1", "Al-2>Al-1", "Al-3>Al-1"}));
    QVERIFY(result.skipped.isEmpty());
}

void TestStandinAligner::knownShiftOnALogAxis_data()
{
    QTest::addColumn<double>("decades");
    QTest::newRow("2 decades") << 2.0;
    QTest::newRow("6 decades") << 6.0;
    QTest::newRow("12 decades") << 12.0;
}

void TestStandinAligner::knownShiftOnALogAxis()
{
    QFETCH(double, decades);
    const double shift = 23.4;
    const Curves curves{StandinProfiles::layerStack("B-1", decades, 0),
                        StandinProfiles::layerStack("B-2", decades, -shift)};
    const StandinAligner::Result result = StandinAligner::align(curves, 2);
    int near = 0;
    for (const QJsonValue& value : result.arrowList) {
        const QJsonObject arrow = value.toObject();
        if (arrow.value("deduped").toBool())
            continue;
        const double moved = arrow.value("startPos").toArray().at(0).toDouble() -
                             arrow.value("endPos").toArray().at(0).toDouble();
        if (std::abs(moved - shift) <= 2)
            ++near;
        else
            QFAIL(qPrintable(QStringLiteral("an arrow moves by %1").arg(moved)));
    }
    QVERIFY2(near >= 10, qPrintable(QStringLiteral("%1 arrows").arg(near)));
}

void TestStandinAligner::pairsThatCannotBeSearched_data()
{
    QTest::addColumn<Curves>("curves");
    QTest::addColumn<QString>("skipped");
    // The request that kept the service searching for ever: one curve at
    // keys 0 to 99, the other at 1e16 + 2i, where adding the step to a
    // shift no longer changes it.
    QTest::newRow("keys 1e16 apart")
        << readFixture("standin_far_apart_keys.json")
        << "Al-2 onto Al-1: the curves lie too far apart (keys up to 2e+16) for a search step of 1";
    Curves tiny{curve("Al-1", 50, 5e-324), curve("Al-2", 50, 5e-324)};
    QTest::newRow("steps below the smallest double")
        << tiny << "Al-2 onto Al-1: the key step (0) leaves nothing to search by";
}

void TestStandinAligner::pairsThatCannotBeSearched()
{
    QFETCH(Curves, curves);
    QFETCH(QString, skipped);
    QVERIFY(!curves.isEmpty());
    // A good pair beside it is still aligned.
    curves << curve("Ga-1") << curve("Ga-2");
    const StandinAligner::Result result = StandinAligner::align(curves, 2);
    QCOMPARE(result.skipped, QStringList{skipped});
    QCOMPARE(pairsOf(result), QStringList{"Ga-2>Ga-1"});
}

QTEST_GUILESS_MAIN(TestStandinAligner)
#include "tst_standinaligner.moc"

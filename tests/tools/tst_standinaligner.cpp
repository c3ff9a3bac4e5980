// The stand-in service's aligner on plain curves: which curves pair up, the
// arrows of a known shift on profiles of many decades, and the pairs whose
// keys leave nothing to search by.
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTest>
#include <limits>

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
    // The moving curve's values are this many times the reference's: two
    // measurements of one sample differ by a constant factor.
    QTest::addColumn<double>("factor");
    // The sample's depth beyond which both measurements count nothing.
    QTest::addColumn<double>("countedTo");
    const double everywhere = std::numeric_limits<double>::infinity();
    for (const double decades : {2.0, 6.0, 12.0}) {
        QTest::addRow("%g decades", decades) << decades << 1.0 << everywhere;
        for (const double factor : {0.5, 1.0, 2.0, 10.0})
            QTest::addRow("%g decades, %g times the levels, no counts beyond 900 nm", decades,
                          factor)
                << decades << factor << 900.0;
    }
}

void TestStandinAligner::knownShiftOnALogAxis()
{
    QFETCH(double, decades);
    QFETCH(double, factor);
    QFETCH(double, countedTo);
    const double shift = 23.4;
    auto arrowsAt = [&](double f) {
        const Curves curves{
            StandinProfiles::layerStack("B-1", decades, 0, 1000, 0.5, 1, countedTo),
            StandinProfiles::layerStack("B-2", decades, -shift, 1000, 0.5, f, countedTo)};
        return StandinAligner::align(curves, 2).arrowList;
    };
    const QJsonArray arrows = arrowsAt(factor);
    int near = 0;
    for (const QJsonValue& value : arrows) {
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
    // The shapes are compared, not the levels: the factor changes no arrow.
    const QJsonArray equal = arrowsAt(1);
    QCOMPARE(arrows.size(), equal.size());
    for (int i = 0; i < arrows.size(); ++i)
        for (const char* end : {"startPos", "endPos"}) {
            const double key = arrows[i].toObject().value(end).toArray().at(0).toDouble();
            const double equalKey = equal[i].toObject().value(end).toArray().at(0).toDouble();
            QVERIFY2(std::abs(key - equalKey) < 1e-6,
                     qPrintable(QStringLiteral("%1 against %2").arg(key).arg(equalKey)));
        }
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

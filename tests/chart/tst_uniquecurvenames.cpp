// Curve names made unique against the names in use, as the readers name
// the columns of a file.
#include <QTest>

#include "chart/uniquecurvenames.h"

class TestUniqueCurveNames : public QObject
{
    Q_OBJECT
private slots:
    void fewestTildesThatFree_data();
    void fewestTildesThatFree();
};

void TestUniqueCurveNames::fewestTildesThatFree_data()
{
    QTest::addColumn<QStringList>("inUse");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QStringList>("given");
    QTest::newRow("free name") << QStringList{"B-1"} << QStringList{"Si-1"} << QStringList{"Si-1"};
    // Each name given joins the names in use, so a repeated column gets one tilde more each time:
    // Si, Si~, Si~~.
    QTest::newRow("one column after another")
        << QStringList{} << QStringList{"Si", "Si", "Si"} << QStringList{"Si", "Si~", "Si~~"};
    // With A and A~~ in use the first A takes the free A~, and the second has to go past A~~ to
    // A~~~.
    QTest::newRow("a gap is filled first")
        << QStringList{"A", "A~~"} << QStringList{"A", "A"} << QStringList{"A~", "A~~~"};
    // A tilde in the request counts as part of the name: A~ is taken, so one more gives A~~, and
    // the A asked for next ends at A~~~.
    QTest::newRow("a tilde name asked for")
        << QStringList{"A", "A~"} << QStringList{"A~", "A"} << QStringList{"A~~", "A~~~"};
    QTest::newRow("names of tildes alone")
        << QStringList{"~", ""} << QStringList{"~", "", "~~"} << QStringList{"~~", "~~~", "~~~~"};
    QTest::newRow("names are compared whole and by case")
        << QStringList{"si", "Si-1 "} << QStringList{"Si", "Si-1"} << QStringList{"Si", "Si-1"};
}

void TestUniqueCurveNames::fewestTildesThatFree()
{
    QFETCH(QStringList, inUse);
    QFETCH(QStringList, asked);
    UniqueCurveNames names(inUse);
    QStringList given;
    for (const QString& name : asked)
        given << names.take(name);
    QTEST(given, "given");
}

QTEST_APPLESS_MAIN(TestUniqueCurveNames)
#include "tst_uniquecurvenames.moc"

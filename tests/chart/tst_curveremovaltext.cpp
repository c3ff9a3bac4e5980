// Which lines and result strings belong to a removed curve, and the dose
// statistics label after a curve went: its rows gone, Avg, SD and RSD
// recomputed from the results that stay.
#include <QTest>

#include <QJsonArray>

#include "chart/curveremovaltext.h"

using CurveRemovalText::belongsToCurve;

namespace {

// The result strings of the dose window: name, dose, Cp, Rp and range.
QString result(const QString& name, const QString& dose, const QString& cp, const QString& rp)
{
    return name + QStringLiteral(" Dose: ") + dose + QStringLiteral(" [atoms/cm2]\nCp: ") + cp +
           QStringLiteral(" [atoms/cm3]\nRp: ") + rp + QStringLiteral(" nm\n(10.00nm ~ 50.00nm)\n");
}

const QString header = QStringLiteral("Name    Depth             Rp     Cp           Dose");

// The statistics label of the results, as the statistics tab lays it out.
QString table(const QStringList& rows, const QStringList& statistics)
{
    return (QStringList{header, QStringLiteral("        nm                nm     [atoms/cm3]  [atoms/cm2]")} + rows +
            QStringList{QStringLiteral("---------------------------------------------------------")} + statistics)
               .join(QLatin1Char('\n')) +
           QLatin1Char('\n');
}

} // namespace

class TestCurveRemovalText : public QObject
{
    Q_OBJECT
private slots:
    void ownership_data();
    void ownership();
    void doseLabelLosesOnlyItsCurvesLines();
    void statisticsRecomputed();
    void oneResultLeftGivesNan();
    void lastResultGone();
    void missingTitleGivesNoPadding();
};

void TestCurveRemovalText::ownership_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("belongs");
    QTest::newRow("result string") << result("A", "1.00e+13", "2.00e+18", "40.00") << "A" << true;
    QTest::newRow("table row") << "A       10.00 ~ 50.00     40.00" << "A" << true;
    QTest::newRow("ends in the name") << "XA      10.00 ~ 50.00     40.00" << "A" << false;
    QTest::newRow("name inside") << "Si-1 A 10.00" << "A" << false;
    QTest::newRow("longer name") << "A2      10.00 ~ 50.00" << "A" << false;
    QTest::newRow("dash id") << "B-10    10.00 ~ 50.00" << "B-1" << false;
    QTest::newRow("long name into the depth cell") << "Boron11-12345610.00 ~ 50.00     40.00" << "Boron11-123456" << true;
    QTest::newRow("long name with a blank") << "Boron11-123456 Dose: 1.00e+13" << "Boron11-123456" << true;
    QTest::newRow("negative depth") << "Boron11-123456-5.00 ~ 50.00" << "Boron11-123456" << true;
    QTest::newRow("mirrored") << "(mirror)B-1 Dose: 1.00e+13" << "(mirror)B-1" << true;
    QTest::newRow("not the mirror") << "(mirror)B-1 Dose: 1.00e+13" << "B-1" << false;
    QTest::newRow("empty name") << " Dose: 1" << "" << false;
}

void TestCurveRemovalText::ownership()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(bool, belongs);
    QCOMPARE(belongsToCurve(line, name), belongs);
}

void TestCurveRemovalText::doseLabelLosesOnlyItsCurvesLines()
{
    const QString text = QStringLiteral("Name    Depth            Rp        Cp          Dose\n"
                                        "        nm               nm        [atoms/cm3] [atoms/cm2]\n"
                                        "A       10.00 ~ 50.00    40.00     2.00e+18    1.00e+13\n"
                                        "XA      10.00 ~ 50.00    40.00     2.00e+18    1.00e+13\n"
                                        "\n"
                                        "Boron11-12345610.00 ~ 50.00    40.00     2.00e+18    1.00e+13");
    QCOMPARE(CurveRemovalText::withoutCurveLines(text, QStringLiteral("A")),
             QStringLiteral("Name    Depth            Rp        Cp          Dose\n"
                            "        nm               nm        [atoms/cm3] [atoms/cm2]\n"
                            "XA      10.00 ~ 50.00    40.00     2.00e+18    1.00e+13\n"
                            "\n"
                            "Boron11-12345610.00 ~ 50.00    40.00     2.00e+18    1.00e+13"));
    QCOMPARE(CurveRemovalText::withoutCurveLines(text, QStringLiteral("Boron11-123456")).count(QLatin1Char('\n')), 4);
}

void TestCurveRemovalText::statisticsRecomputed()
{
    // Three results; "A" goes, "XA" and the long name stay.
    CurveRemovalText::StatisticsLabel label;
    label.results = QJsonArray{result("A", "9.00e+13", "9.00e+18", "90.00"),
                               result("XA", "1.00e+13", "2.00e+18", "40.00"),
                               result("Boron11-123456", "3.00e+13", "6.00e+18", "60.00")};
    label.text = table({QStringLiteral("A       10.00 ~ 50.00     90.00  9.00e+18     9.00e+13"),
                        QStringLiteral("XA      10.00 ~ 50.00     40.00  2.00e+18     1.00e+13"),
                        QStringLiteral("Boron11-12345610.00 ~ 50.00     60.00  6.00e+18     3.00e+13")},
                       {QStringLiteral("Avg                       63.33  5.67e+18     4.33e+13"),
                        QStringLiteral("SD                        25.17  3.51e+18     4.16e+13"),
                        QStringLiteral("RSD                       39.74% 61.94%       96.08%")});
    const CurveRemovalText::StatisticsLabel after = CurveRemovalText::withoutCurve(label, QStringLiteral("A"));
    QCOMPARE(after.results.size(), 2);
    QCOMPARE(after.results.at(0).toString(), result("XA", "1.00e+13", "2.00e+18", "40.00"));
    QCOMPARE(after.text,
             table({QStringLiteral("XA      10.00 ~ 50.00     40.00  2.00e+18     1.00e+13"),
                    QStringLiteral("Boron11-12345610.00 ~ 50.00     60.00  6.00e+18     3.00e+13")},
                   {QStringLiteral("Avg                       50.00  4.00e+18     2.00e+13"),
                    QStringLiteral("SD                        14.14  2.83e+18     1.41e+13"),
                    QStringLiteral("RSD                       28.28% 70.71%       70.71%")}));
}

void TestCurveRemovalText::oneResultLeftGivesNan()
{
    CurveRemovalText::StatisticsLabel label;
    label.results = QJsonArray{result("B-1", "1.20e+13", "3.80e+18", "40.00"),
                               result("B-2", "2.40e+13", "7.60e+18", "40.00")};
    label.text = table({QStringLiteral("B-1     10.00 ~ 50.00     40.00  3.80e+18     1.20e+13"),
                        QStringLiteral("B-2     10.00 ~ 50.00     40.00  7.60e+18     2.40e+13")},
                       {QStringLiteral("Avg                       40.00  5.70e+18     1.80e+13"),
                        QStringLiteral("SD                        0      2.69e+18     8.49e+12"),
                        QStringLiteral("RSD                       0%     47.14%       47.14%")});
    const auto after = CurveRemovalText::withoutCurve(label, QStringLiteral("B-2"));
    QCOMPARE(after.text, table({QStringLiteral("B-1     10.00 ~ 50.00     40.00  3.80e+18     1.20e+13")},
                               {QStringLiteral("Avg                       40.00  3.80e+18     1.20e+13"),
                                QStringLiteral("SD                        nan    nan          nan"),
                                QStringLiteral("RSD                       nan%   nan%         nan%")}));
}

void TestCurveRemovalText::lastResultGone()
{
    CurveRemovalText::StatisticsLabel label;
    label.results = QJsonArray{result("B-1", "1.20e+13", "3.80e+18", "40.00")};
    label.text = table({QStringLiteral("B-1     10.00 ~ 50.00     40.00  3.80e+18     1.20e+13")},
                       {QStringLiteral("Avg                       40.00  3.80e+18     1.20e+13"),
                        QStringLiteral("SD                        nan    nan          nan"),
                        QStringLiteral("RSD                       nan%   nan%         nan%")});
    const auto after = CurveRemovalText::withoutCurve(label, QStringLiteral("B-1"));
    QVERIFY(after.results.isEmpty());
    // Header, units, the dashes and the three rows, over empty lists.
    QCOMPARE(after.text, table({}, {QStringLiteral("Avg                       nan    nan          nan"),
                                    QStringLiteral("SD                        nan    nan          nan"),
                                    QStringLiteral("RSD                       nan%   nan%         nan%")}));
}

void TestCurveRemovalText::missingTitleGivesNoPadding()
{
    CurveRemovalText::StatisticsLabel label;
    label.results = QJsonArray{result("B-1", "1.00e+13", "2.00e+18", "40.00")};
    label.text = QStringLiteral("Name Dose\nAvg 5\nSD 0\nRSD 0%");
    QCOMPARE(CurveRemovalText::withoutCurve(label, QStringLiteral("X")).text,
             QStringLiteral("Name Dose\nAvg40.002.00e+181.00e+13\nSDnannannan\nRSDnan%nan%nan%"));
}

QTEST_APPLESS_MAIN(TestCurveRemovalText)
#include "tst_curveremovaltext.moc"

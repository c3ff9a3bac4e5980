#include <QtTest>

#include "calibration/tofsimsrecords.h"

namespace R = TofSimsRecords;

class TestTofSimsRecords : public QObject
{
    Q_OBJECT
private slots:
    void recordOfAnOpenedFile()
    {
        QCOMPARE(R::record(QStringLiteral("D:/data"), 2, QStringLiteral("A-spectrum.txt")),
                 QStringLiteral("D:/data/2___A-spectrum.txt"));
        QCOMPARE(R::indexOfRecord(QStringLiteral("D:/data/2___A-spectrum.txt")), 2);
        QCOMPARE(R::originalFilePath(QStringLiteral("D:/data/2___A-spectrum.txt")),
                 QStringLiteral("D:/data/A-spectrum.txt"));
        QVERIFY(!R::hasIndex(QStringLiteral("D:/data/A-spectrum.txt")));
        QVERIFY(!R::hasIndex(QStringLiteral("D:/data/x___A-spectrum.txt")));
    }

    void renumberingKeepsOnlyTheLastPart()
    {
        QCOMPARE(R::withIndex(QStringLiteral("D:/d/3___a___b.txt"), 1),
                 QStringLiteral("D:/d/1___b.txt"));
    }

    void sortPutsSpectraThenPeakLists()
    {
        const QStringList in{QStringLiteral("x"), QStringLiteral("1___b-peak list.txt"),
                             QStringLiteral("0___a-spectrum.txt")};
        QCOMPARE(R::sorted(in),
                 (QStringList{QStringLiteral("0___a-spectrum.txt"),
                              QStringLiteral("1___b-peak list.txt"), QStringLiteral("x")}));
    }

    void renumbering_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        const QStringList three{
            QStringLiteral("/d/0___a-spectrum.txt"), QStringLiteral("/d/1___b-spectrum.txt"),
            QStringLiteral("/d/1___c-spectrum.txt"), QStringLiteral("/d/2___e-spectrum.txt")};
        QTest::newRow("exchange renumbers every record of both plots")
            << "exchange" << 0 << 1 << three
            << QStringList{QStringLiteral("/d/1___a-spectrum.txt"),
                           QStringLiteral("/d/0___b-spectrum.txt"),
                           QStringLiteral("/d/0___c-spectrum.txt"),
                           QStringLiteral("/d/2___e-spectrum.txt")};
        QTest::newRow("exchange with an empty side moves the other side")
            << "exchange" << 2 << 4 << three
            << QStringList{three.at(0), three.at(1), three.at(2),
                           QStringLiteral("/d/4___e-spectrum.txt")};
        QTest::newRow("exchange of a plot with itself") << "exchange" << 1 << 1 << three << three;
        QTest::newRow("insert at the top moves every record down")
            << "insert" << 0 << 0 << three
            << QStringList{QStringLiteral("/d/1___a-spectrum.txt"),
                           QStringLiteral("/d/2___b-spectrum.txt"),
                           QStringLiteral("/d/2___c-spectrum.txt"),
                           QStringLiteral("/d/3___e-spectrum.txt")};
        QTest::newRow("insert below the records moves none")
            << "insert" << 3 << 0 << three << three;
        QTest::newRow("delete drops the plot's records and moves those below up")
            << "delete" << 1 << 0 << three
            << QStringList{QStringLiteral("/d/0___a-spectrum.txt"),
                           QStringLiteral("/d/1___e-spectrum.txt")};
        QTest::newRow("merged records are shifted by the plots before them")
            << "shift" << 6 << 0 << QStringList{QStringLiteral("/d/1___z-spectrum.txt")}
            << QStringList{QStringLiteral("/d/7___z-spectrum.txt")};
    }
    void renumbering()
    {
        QFETCH(QString, operation);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QStringList records = before;
        if (operation == QLatin1String("exchange"))
            R::exchange(&records, a, b);
        else if (operation == QLatin1String("insert"))
            R::inserted(&records, a);
        else if (operation == QLatin1String("delete"))
            R::removed(&records, a);
        else
            records = R::shifted(records, a);
        QCOMPARE(records, after);
    }

    void savedFileNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("labelFile");
        QTest::newRow("text spectrum") << "A-spectrum.txt" << 2 << "A-spectrum2.txt"
                                       << "A-label2.tsl";
        QTest::newRow("already encrypted") << "A-spectrum.tsl" << 2 << "A-spectrum.tsl"
                                           << "A-label2.tsl";
        QTest::newRow("no -spectrum in the name") << "B_spectrum.txt" << 4 << "B_spectrum4.txt"
                                                  << "B_spectrum.txt-label4.tsl";
    }
    void savedFileNames()
    {
        QFETCH(QString, fileName);
        QFETCH(int, index);
        QFETCH(QString, copy);
        QFETCH(QString, labelFile);
        QCOMPARE(R::copyName(fileName, index), copy);
        QCOMPARE(R::labelFileName(fileName, index), labelFile);
    }

    void xRangeMapping_data()
    {
        QTest::addColumn<double>("plotMin");
        QTest::addColumn<double>("plotMax");
        QTest::addColumn<double>("lower");
        QTest::addColumn<double>("upper");
        QTest::newRow("own limits 10..110") << 10.0 << 110.0 << 30.0 << 60.0;
        QTest::newRow("no own limits takes the window's") << 0.0 << 0.0 << 20.0 << 50.0;
        QTest::newRow("own limits 0..200") << 0.0 << 200.0 << 40.0 << 100.0;
    }
    void xRangeMapping()
    {
        QFETCH(double, plotMin);
        QFETCH(double, plotMax);
        QFETCH(double, lower);
        QFETCH(double, upper);
        const R::Range range = R::mappedXRange(plotMin, plotMax, 0, 100, 20, 50);
        QCOMPARE(range.lower, lower);
        QCOMPARE(range.upper, upper);
    }

    void xRangeCheck_data()
    {
        QTest::addColumn<double>("xMin");
        QTest::addColumn<double>("xMax");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reset");
        QTest::newRow("below the lower limit") << -1.0 << 50.0 << "Oops! xMin should >= 0"
                                               << "0";
        QTest::newRow("above the upper limit") << 0.0 << 150.0 << "Oops! xMax should <= 100"
                                               << "100";
        QTest::newRow("crossed") << 60.0 << 20.0 << "Warning! xMin >= xMax "
                                 << "";
        QTest::newRow("good") << 20.0 << 50.0 << ""
                              << "";
    }
    void xRangeCheck()
    {
        QFETCH(double, xMin);
        QFETCH(double, xMax);
        QFETCH(QString, message);
        QFETCH(QString, reset);
        const R::XRangeCheck check = R::checkXRange(xMin, xMax, 0, 100);
        QCOMPARE(check.message, message);
        QCOMPARE(check.resetText, reset);
    }
};

QTEST_APPLESS_MAIN(TestTofSimsRecords)
#include "tst_tofsimsrecords.moc"

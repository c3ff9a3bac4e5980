/*
 * Checks how the lines and the file name of a spectrum export become points, a curve name and a
 * list of peaks. Each pair of functions feeds handwritten rows to one static function of
 * SpectrumFile. The two helpers flatten the results to one line of text, so that a row can state
 * what it expects as a plain string.
 */
#include <QtTest>

#include <QJsonObject>

#include "files/spectrumfile.h"
#include "plot/graphdata.h"

namespace {
// Joins the points as "key:value", so 0.5 and 10 become "0.5:10"; no points give an empty string.
QString keysAndValues(const QVector<QCPGraphData>& points)
{
    QStringList out;
    for (const QCPGraphData& point : points)
        out << QStringLiteral("%1:%2").arg(point.key).arg(point.value);
    return out.join(QLatin1Char(' '));
}

QString peaksOf(const QJsonArray& peaks)
{
    QStringList out;
    for (const QJsonValue& value : peaks) {
        const QJsonObject peak = value.toObject();
        out << QStringLiteral("%1@%2")
                   .arg(peak.value(QStringLiteral("assignment")).toString())
                   .arg(peak.value(QStringLiteral("centerMassXPos")).toDouble());
    }
    return out.join(QLatin1Char(' '));
}
} // namespace

class TestSpectrumFile : public QObject
{
    Q_OBJECT

private slots:
    void spectrumPoints_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("points");
        // The second column becomes the key and the third the value; the channel number is
        // dropped.
        QTest::newRow("rows after the heading")
            << QStringList{"Channel\tm/z\tIntensity", "1\t0.5\t10", "2\t1.5\t20"}
            << "0.5:10 1.5:20";
        // "1 7 7" has the right width but stands above the heading, so width alone does not make a
        // row.
        QTest::newRow("lines before the heading are no rows")
            << QStringList{"1\t7\t7", "Sample\tx", "Channel\tm/z\tIntensity", "1\t2\t3"}
            << "2:3";
        QTest::newRow("an empty line ends the table")
            << QStringList{"Channel\tm/z\tIntensity", "1\t2\t3", "", "2\t4\t5"} << "2:3";
        QTest::newRow("rows of another width are passed over")
            << QStringList{"Channel\tm/z\tIntensity", "1\t2", "2\t4\t5", "3\t6\t7\t8"} << "4:5";
        QTest::newRow("no heading, no points") << QStringList{"1\t2\t3"} << "";
    }
    void spectrumPoints()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, points);
        QCOMPARE(keysAndValues(SpectrumFile::points(lines)), points);
    }

    void curveNames_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("curve");
        QTest::newRow("up to -spectrum") << "A-spectrum2.tsl" << "A";
        QTest::newRow("the first -spectrum") << "B-spectrum-spectrum.txt" << "B";
        // An underscore is no match for the hyphen, and the name is then kept with its extension.
        QTest::newRow("whole without it") << "B_spectrum.txt" << "B_spectrum.txt";
    }
    void curveNames()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, curve);
        QCOMPARE(SpectrumFile::curveName(fileName), curve);
    }

    void peakAssignments_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("peaks");
        // The row numbered 1 only opens the table and gives no peak itself. Below it, the second
        // column is the mass and the fifth the assignment.
        QTest::newRow("rows after the row numbered 1")
            << QStringList{"1\t0\t0\t0\tstart", "2\t28\t0\t0\tSi", "3\t16.5\t0\t0\tO"}
            << "Si@28 O@16.5";
        QTest::newRow("nothing before it")
            << QStringList{"Number\tm/z", "7\t3\t0\t0\tearly", "1\t0\t0\t0\tstart",
                           "2\t28\t0\t0\tSi"}
            << "Si@28";
        // Four columns are too few, while a sixth one does no harm.
        QTest::newRow("short rows are passed over")
            << QStringList{"1\t0\t0\t0\tstart", "2\t28\t0\tSi", "3\t40\t0\t0\tCa\textra"}
            << "Ca@40";
        // "^2" becomes a raised 2 and "_3" a lowered 3.
        QTest::newRow("markup turns into super- and subscripts")
            << QStringList{"1\t0\t0\t0\tstart", "2\t56\t0\t0\tFe^2O_3"}
            << QString::fromUtf8("Fe\u00b2O\u2083@56");
        QTest::newRow("no row numbered 1") << QStringList{"2\t28\t0\t0\tSi"} << "";
    }
    void peakAssignments()
    {
        QFETCH(QStringList, lines);
        QFETCH(QString, peaks);
        QCOMPARE(peaksOf(SpectrumFile::peakAssignments(lines)), peaks);
    }
};

QTEST_MAIN(TestSpectrumFile)
#include "tst_spectrumfile.moc"

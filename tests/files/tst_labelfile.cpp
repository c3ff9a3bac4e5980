#include <QtTest>

#include <QFile>

#include "files/jsonfilereader.h"
#include "files/labelfile.h"
#include "files/spectrumfile.h"
#include "labels/labelcommands.h"
#include "labels/labelcommandshost.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "plot/graphdata.h"
#include "support/barechart.h"
#include "support/testenvironment.h"

namespace {
// A chart with its labels and nothing else, as a plot that holds a file has.
struct LabelledChart
{
    // Laid out, so that texts have their sizes on it.
    LabelledChart() : labels(chart.plot.get()) { chart.plot->replot(); }

    TextLabel* addText(const QString& text, double x, double y, const QString& id = QString())
    {
        TextLabel* label = labels.createTextLabel(text, QStringLiteral("editableTextLabel"));
        label->setCoords(x, y);
        if (!id.isEmpty())
            label->setId(id);
        return label;
    }

    BareChart chart;
    LabelManager labels;
};

// What the label commands ask of a plot: its labels, and nothing typed.
class PlotLabelsHost : public LabelCommandsHost
{
public:
    explicit PlotLabelsHost(LabelManager* labels) : m_labels(labels) {}
    LabelManager* chartLabels() override { return m_labels; }
    QCPGraph* clickedLegendCurve() override { return nullptr; }
    double averageBetween(QCPGraph*, double, double) override { return 0; }
    void redraw() override {}
    QString askText(const QString&, const QString&, bool* ok) override
    {
        *ok = false;
        return {};
    }

private:
    LabelManager* m_labels;
};

// A spectrum of m/z 0..100 with a peak at every tenth.
QStringList spectrumLines()
{
    QStringList lines{QStringLiteral("Channel\tm/z\tIntensity")};
    for (int i = 0; i <= 100; ++i)
        lines << QStringLiteral("%1\t%2\t%3").arg(i + 1).arg(i).arg(i % 10 == 0 ? 5000 : 100);
    return lines;
}

// A chart holding a spectrum, with its labels and the label commands on them.
struct SpectrumPlot : LabelledChart
{
    SpectrumPlot()
        : commands(chart.plot.get(), *chart.curves, std::make_unique<PlotLabelsHost>(&labels))
    {
        QCPGraph* curve = chart.curves->addGraph();
        curve->setName(SpectrumFile::curveName(QStringLiteral("A-spectrum.txt")));
        setGraphPoints(curve, SpectrumFile::points(spectrumLines()));
        chart.plot->yAxis->setRange(1, 100000);
        chart.plot->replot();
    }
    LabelCommands commands;
};

QJsonObject readBack(const QString& path, bool encrypted)
{
    ProjectDocument::Parsed parsed;
    if (JsonFileReader::read(path, encrypted, true, &parsed) != JsonFileReader::Outcome::Read)
        return {};
    return parsed.top;
}

QStringList texts(const QList<TextLabel*>& labels)
{
    QStringList out;
    for (TextLabel* label : labels)
        out.append(label->getEditableText());
    return out;
}

const QString doseHead = QStringLiteral("Name    Rp    Dose\n");
} // namespace

class TestLabelFile : public QObject
{
    Q_OBJECT

private slots:
    void labelsComeBackFromTheirFile_data()
    {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<bool>("yLog");
        QTest::newRow("encrypted, linear") << true << false;
        QTest::newRow("encrypted, log") << true << true;
        QTest::newRow("plain, log") << false << true;
    }
    // Written from one chart and read onto another, the labels are the same
    // labels, and the file keeps the chart's log modes and no curve.
    void labelsComeBackFromTheirFile()
    {
        QFETCH(bool, encrypted);
        QFETCH(bool, yLog);
        TestEnvironment env;
        LabelledChart from;
        from.addText(QStringLiteral("Si+ 28"), 28, 40);
        from.addText(QStringLiteral("O- 16"), 16.5, 70);
        from.chart.plot->yAxis->setScaleType(yLog ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        const QString path = env.filePath(QStringLiteral("peaks-label0.tsl"));
        QVERIFY(LabelFile::writeLabels(path, *from.chart.plot, from.labels, encrypted));

        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().contains("Si+ 28"), !encrypted);
        const QJsonObject document = readBack(path, encrypted);
        QVERIFY(document.value(QStringLiteral("curveList")).toArray().isEmpty());
        QCOMPARE(document.value(QStringLiteral("interfaceAttribute"))
                     .toObject()
                     .value(QStringLiteral("isYAxisLogMode"))
                     .toBool(),
                 yLog);

        LabelledChart to;
        LabelFile::read(to.labels, document, 1, QStringLiteral("nm"));
        QCOMPARE(to.labels.getLabelCount(), 2);
        QCOMPARE(to.labels.toJsonArray(), from.labels.toJsonArray());
        QCOMPARE(to.labels.getSelectableEditableTextLabels().at(1)->getXPos(), 16.5);
    }

    // A label file read under another x unit brings its labels' keys into it.
    void keysFollowTheUnitInForce()
    {
        LabelledChart from;
        from.addText(QStringLiteral("peak"), 2.5, 40);
        QJsonObject document;
        document.insert(QStringLiteral("labelList"), from.labels.toJsonArray());
        LabelledChart to;
        LabelFile::read(to.labels, document, 1000, QStringLiteral("nm"));
        QCOMPARE(to.labels.getLabelCount(), 1);
        QCOMPARE(to.labels.getLabels().first()->getXPos(), 2500.0);
    }

    // The dose table read with curves renamed on the chart takes their new
    // names, and joins the table the chart shows: one table stays.
    void aReadDoseTableJoinsTheOneOnTheChart()
    {
        LabelledChart from;
        from.addText(doseHead + QStringLiteral("B11-2   0.2   6"), 50, 50, LabelManager::liveDoseLabelId);
        QJsonObject document;
        document.insert(QStringLiteral("labelList"), from.labels.toJsonArray());

        LabelledChart to;
        TextLabel* shown = to.addText(doseHead + QStringLiteral("B11-1   0.3   5"), 10, 10,
                                      LabelManager::liveDoseLabelId);
        LabelFile::read(to.labels, document, 1, QStringLiteral("nm"), {QStringLiteral("B11-9")},
                        {QStringLiteral("B11-2")});
        QCOMPARE(to.labels.getLabelCount(), 1);
        QCOMPARE(to.labels.getLabel_byId(LabelManager::liveDoseLabelId), shown);
        QCOMPARE(shown->getEditableText(),
                 doseHead + QStringLiteral("B11-1   0.3   5\nB11-9   0.2   6"));
        // The table moved off the place it had to the top right corner, in
        // ratios of the axis rectangle.
        QVERIFY(shown->getXPos() > 0.5 && shown->getXPos() <= 1);
        QVERIFY(shown->getYPos() > 0 && shown->getYPos() < 0.5);
    }

    // The labels of a plot that holds only a chart: the file name of its
    // spectrum and the peaks of a peak list, written to a label file and read
    // onto another such plot, where the peak labels point at their peaks.
    void aPlotsPeakLabelsComeBackPointingAtTheirPeaks()
    {
        TestEnvironment env;
        SpectrumPlot from;
        QVERIFY(from.commands.addFileNameLabel(QStringLiteral("A")));
        const QJsonArray peaks = SpectrumFile::peakAssignments(
            {QStringLiteral("1\t0\t0\t0\tstart"), QStringLiteral("2\t30.2\t0\t0\tSi"),
             QStringLiteral("3\t70\t0\t0\tFe^2")});
        QVector<LabelCommands::Peak> list;
        for (const QJsonValue& peak : peaks)
            list.append({peak.toObject().value(QStringLiteral("assignment")).toString(),
                         peak.toObject().value(QStringLiteral("centerMassXPos")).toDouble()});
        QCOMPARE(from.commands.locatePeakAssignments(list, true), QVector<bool>(2, true));
        const QString path = env.filePath(QStringLiteral("A-label0.tsl"));
        QVERIFY(LabelFile::writeLabels(path, *from.chart.plot, from.labels, true));

        SpectrumPlot to;
        LabelFile::read(to.labels, readBack(path, true), 1, QStringLiteral("nm"));
        to.commands.restorePeakIndicators();
        QCOMPARE(to.labels.toJsonArray(), from.labels.toJsonArray());
        const QList<TextLabel*> placed = from.labels.getSelectableEditableTextLabels();
        const QList<TextLabel*> read = to.labels.getSelectableEditableTextLabels();
        QCOMPARE(texts(read), (QStringList{QStringLiteral("Si"), QString::fromUtf8("Fe\u00b2")}));
        QVERIFY(!to.labels.getLabels().first()->isSelectable());
        for (int i = 0; i < read.size(); ++i) {
            QCPItemTracer* target = read.at(i)->getIndicatorTargetTracer();
            QVERIFY(target);
            QCOMPARE(target->graph(), to.chart.curves->allCurves().first());
            QCOMPARE(target->position->key(),
                     placed.at(i)->getIndicatorTargetTracer()->position->key());
            // On the spectrum's point nearest the peak's centre: 30 and 70.
            QCOMPARE(target->position->key(), 30.0 + 40 * i);
            QCOMPARE(target->position->value(), 5000.0);
        }
    }

    // A file that cannot be written says so; nothing is left under its name.
    void anUnwritableFileIsReported()
    {
        TestEnvironment env;
        LabelledChart from;
        from.addText(QStringLiteral("peak"), 20, 40);
        const QString path = env.filePath(QStringLiteral("no folder/peaks-label0.tsl"));
        QVERIFY(!LabelFile::writeLabels(path, *from.chart.plot, from.labels, true));
        QVERIFY(!QFile::exists(path));
    }
};

QTEST_MAIN(TestLabelFile)
#include "tst_labelfile.moc"

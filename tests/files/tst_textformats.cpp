// The colour-style, spectrum and peak-list readers.
#include <QSignalSpy>
#include <QTest>

#include <QJsonObject>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "platform/workbenchsignals.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
// Both points are arbitrary, since the tests using this helper check names, pens and curve counts,
// not data.
QCPGraph* addCurve(VorlixWorkbench* wb, const QString& name)
{
    QCPGraph* graph = wb->addGraph();
    graph->setName(name);
    setGraphData(graph, {1, 2}, {3, 4});
    return graph;
}

// Flattens the colour map into "name=#rrggbb" entries joined by spaces, in the map's own iteration
// order. Expected strings must follow that order, not the order of adding: the dash row adds X-Y-3
// first but expects B-3 first.
QString styleMap(VorlixWorkbench* wb)
{
    QStringList entries;
    for (auto it = wb->colorStyleMap.cbegin(); it != wb->colorStyleMap.cend(); ++it)
        entries << it.key() + "=" + it.value().name();
    return entries.join(' ');
}
} // namespace

class TestTextFormats : public QObject
{
    Q_OBJECT
private slots:
    void colorStyle_data();
    void colorStyle();
    void colorStyleRanges();
    void spectrum_data();
    void spectrum();
    void peakList_data();
    void peakList();
    void throughOpenAction();
};

// The curves and groups columns run in parallel, so each row needs one group id per curve name.
// Rows without curves check that a colour is kept for a name that is not on the chart yet.
void TestTextFormats::colorStyle_data()
{
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QStringList>("groups"); // group id per curve
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("map");
    QTest::addColumn<QString>("theme");

    // After "Type hsl" the three numbers are read as hue, saturation and lightness, so the
    // expected name is built through fromHsl.
    QTest::newRow("hsl") << QStringList() << QStringList() << QStringList{"Type hsl", "Si-1 0,255,128"}
                         << "Si-1=" + QColor::fromHsl(0, 255, 128).name() << "light";
    // A colon after the key and spaces after the commas are accepted. Without a Type line the
    // numbers are red, green and blue, so 1, 2, 3 becomes #010203.
    QTest::newRow("colon form and theme") << QStringList() << QStringList()
                                          << QStringList{"Theme: dark", "B-2: 1, 2, 3"} << "B-2=#010203" << "dark";
    // Colours are separated by "<<" and dealt out by first appearance in the legend, not by group
    // id: A and B share group 1 and take red, then C takes blue although its id 0 is lower.
    QTest::newRow("group colours in legend order")
        << QStringList{"A", "B", "C"} << QStringList{"1", "1", "0"} << QStringList{"GroupColor 255,0,0<<0,0,255"}
        << "A=#ff0000 B=#ff0000 C=#0000ff" << "light";
    // Curves with id 0 do not form a common group. Each one uses up a colour of its own, so the
    // single colour goes to A, while B and C get no entry.
    QTest::newRow("more groups than colours")
        << QStringList{"A", "B", "C"} << QStringList{"0", "0", "0"} << QStringList{"GroupColor 9,9,9"}
        << "A=#090909" << "light";
    // The star also spans a dash, so "*-3" matches X-Y-3 as well as B-3, but not B-4.
    QTest::newRow("dash pattern") << QStringList{"X-Y-3", "B-3", "B-4"} << QStringList{"0", "0", "0"}
                                  << QStringList{"*-3 0,0,0"} << "B-3=#000000 X-Y-3=#000000" << "light";
    // Under an unknown type a full triple still yields an entry, but as the grey 100,100,100
    // (#646464) whatever its numbers. Two values, an empty line or an axis line with a single
    // value add no entry.
    QTest::newRow("unknown type and short values")
        << QStringList() << QStringList() << QStringList{"Type cmyk", "Q-1 1,2,3", "R-1 1,2", "", "Vertical_Y 5"}
        << "Q-1=#646464" << "light";
}

void TestTextFormats::colorStyle()
{
    QFETCH(QStringList, curves);
    QFETCH(QStringList, groups);
    QFETCH(QStringList, lines);
    QFETCH(QString, map);
    QFETCH(QString, theme);
    TestEnvironment env;
    TestWorkbench wb;
    // Curves and group ids must be in place before the lines are applied, because GroupColor works
    // from the curves present and their groups.
    for (int i = 0; i < curves.size(); ++i) {
        addCurve(wb.window, curves.at(i));
        wb->curveAttributes()->setGroupId(curves.at(i), groups.at(i).toInt());
    }
    wb->applyColorStyleLines(lines);
    QCOMPARE(styleMap(wb.window), map);
    QCOMPARE(wb->get_ui_theme(), theme);
    QCOMPARE(wb->ui->actionDarkTheme->isChecked(), theme == QLatin1String("dark"));
    // The colours reach the curves on the chart, and curves loaded later.
    for (auto it = wb->colorStyleMap.cbegin(); it != wb->colorStyleMap.cend(); ++it) {
        QCPGraph* curve = wb->findGraph(it.key());
        // A map entry without a curve stands for one loaded later: the curve is added now and
        // coloured by an explicit apply_colorStyle call.
        if (!curve) {
            curve = addCurve(wb.window, it.key());
            wb->apply_colorStyle();
        }
        QCOMPARE(curve->pen().color(), it.value());
    }
}

void TestTextFormats::colorStyleRanges()
{
    TestEnvironment env;
    TestWorkbench wb;
    // The two numbers are the lower and upper bound. They must arrive both in the edits and in the
    // axis range.
    wb->applyColorStyleLines({"Horizontal_X 10,90", "Secondary_Y 2,20"});
    QCOMPARE(wb->ui->lineEdit_Xaxis_min->text(), QStringLiteral("10"));
    QCOMPARE(wb->ui->lineEdit_Xaxis_max->text(), QStringLiteral("90"));
    QCOMPARE(wb->ui->customPlot->xAxis->range().lower, 10.0);
    QCOMPARE(wb->ui->customPlot->xAxis->range().upper, 90.0);
    // The second value axis starts logarithmic: its edits hold exponents.
    QVERIFY(wb->isY2logMode());
    // On the logarithmic axis the given 2 and 20 are powers of ten, hence 1e2 and 1e20, while the
    // horizontal 10 and 90 are taken as they stand.
    QCOMPARE(wb->ui->customPlot->yAxis2->range().lower, 1e2);
    QCOMPARE(wb->ui->customPlot->yAxis2->range().upper, 1e20);
}

void TestTextFormats::spectrum_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("decrypted");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("points");
    QTest::addColumn<bool>("label");

    // Points start after the "Channel" header, with column two as key and column three as value.
    // "bad line" is skipped, the second 12.5 replaces the value 100 by 300, and the empty line
    // ends the data, so 99 is not read.
    const QStringList body{"Sample info", "Channel\tm/z\tIntensity", "1\t12.5\t100", "2\t13\t7",
                           "bad line", "3\t12.5\t300", "", "4\t99\t1"};
    // The curve name is the file name up to "-spectrum". A name without that part is kept whole,
    // extension included, as the next row shows.
    QTest::newRow("named spectrum") << "Sample-spectrum.txt" << false << body << "Sample" << "12.5:300 13:7" << true;
    QTest::newRow("bare name") << "spectrum.txt" << false << body << "spectrum.txt" << "12.5:300 13:7" << true;
    // An empty line ends the reading even ahead of the header, so no point is read, yet the curve
    // and its label are still created.
    QTest::newRow("empty line before header")
        << "S-spectrum.txt" << false << QStringList{"", "Channel\tm/z\tIntensity", "1\t2\t3"} << "S" << "" << true;
    // Compared with the bare name above, the decrypted flag takes away the label and leaves the
    // points as they were.
    QTest::newRow("decrypted without -spectrum") << "spectrum.tsl" << true << body << "spectrum.tsl"
                                                 << "12.5:300 13:7" << false;
}

void TestTextFormats::spectrum()
{
    QFETCH(QString, fileName);
    QFETCH(bool, decrypted);
    QFETCH(QStringList, lines);
    QFETCH(QString, curve);
    QFETCH(QString, points);
    QFETCH(bool, label);
    TestEnvironment env;
    TestWorkbench wb;
    // The spy has to exist before the reader runs, because it records only signals sent after its
    // creation.
    QSignalSpy opened(wb.window->workbenchSignals(), &WorkbenchSignals::TOF_SIMS_FileOpened);
    // The content comes from the lines column. The file info supplies the name and is passed on in
    // the signal.
    const QFileInfo info(env.filePath(fileName));
    wb->openSpectrumLines(info, lines, decrypted);

    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().at(0).value<QFileInfo>(), info);
    QCOMPARE(opened.first().at(1).value<VorlixWorkbench*>(), wb.window);
    QCOMPARE(wb->plotGraphs().size(), 1);
    QCPGraph* graph = wb->plotGraphs().first();
    QCOMPARE(graph->name(), curve);
    QStringList got;
    // The graph's data is sorted by key, so the joined text does not depend on the order of the
    // input lines.
    for (auto it = graph->data()->constBegin(); it != graph->data()->constEnd(); ++it)
        got << QString::number(it->key) + ":" + QString::number(it->value);
    QCOMPARE(got.join(' '), points);
    QCOMPARE(graph->pen().color(), QColor(Qt::black));
    QCOMPARE(graph->scatterStyle().shape(), QCPScatterStyle::ssNone);
    QCOMPARE(graph->selectable(), QCP::stNone);

    const QList<QCPAbstractItem*> items = wb->ui->customPlot->chartItems();
    QCOMPARE(items.size(), label ? 1 : 0);
    if (label) {
        auto* text = qobject_cast<QCPItemText*>(items.first());
        QVERIFY(text);
        QCOMPARE(text->text(), curve);
        QCOMPARE(text->font().pointSize(), 15);
        // Ratio coordinates tie the label to the axis rectangle, 90 % across and 20 % down, so
        // zooming or dragging the axes does not move it.
        QCOMPARE(text->position->type(), QCPItemPosition::ptAxisRectRatio);
        QCOMPARE(text->position->coords(), QPointF(0.9, 0.2));
        QVERIFY(!text->selectable());
    }
}

void TestTextFormats::peakList_data()
{
    QTest::addColumn<int>("curves");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("peaks");

    // Column one is the row number, column two the mass and column five the assignment. Row 1
    // starts the list without being handed on itself. A mass that is no number becomes 0, and the
    // empty line and the two-column row add no peak.
    const QStringList rows{"header\tx", "1\t10.5\ta\tb\tSi^28+", "2\t27.9\ta\tb\tAl_2O_3-", "3\tnone\ta\tb\tC",
                           "", "4\t5"};
    QTest::newRow("one curve") << 1 << rows
                               << QString::fromUtf8("Al\u2082O\u2083\u207B@27.9 C@0");
    // With two curves on the chart the list arrives empty, but the signal is still sent once.
    QTest::newRow("two curves") << 2 << rows << QString();
    // Row 2 is complete, yet without a row 1 before it nothing is collected.
    QTest::newRow("no row 1") << 1 << QStringList{"2\t1\ta\tb\tX"} << QString();
}

void TestTextFormats::peakList()
{
    QFETCH(int, curves);
    QFETCH(QStringList, lines);
    QFETCH(QString, peaks);
    TestEnvironment env;
    TestWorkbench wb;
    for (int i = 0; i < curves; ++i)
        addCurve(wb.window, QStringLiteral("S%1").arg(i));
    QSignalSpy handed(wb.window->workbenchSignals(),
                      &WorkbenchSignals::TOF_SIMS_PeakAssignmentOpened);
    wb->openPeakListLines(lines);
    QCOMPARE(handed.size(), 1);
    const QJsonArray array = handed.first().at(0).toJsonArray();
    QStringList got;
    for (const QJsonValue& value : array) {
        const QJsonObject peak = value.toObject();
        // A QJsonObject returns its keys sorted, so this comparison demands exactly these two
        // fields and fails on an extra one.
        QCOMPARE(peak.keys(), (QStringList{"assignment", "centerMassXPos"}));
        got << peak.value("assignment").toString() + "@" + QString::number(peak.value("centerMassXPos").toDouble());
    }
    QCOMPARE(got.join(' '), peaks);
    QCOMPARE(handed.first().at(1).value<VorlixWorkbench*>(), wb.window);
    // Nothing is drawn.
    QCOMPARE(wb->plotGraphs().size(), curves);
}

// The open action tells the formats apart and hands each to its reader.
void TestTextFormats::throughOpenAction()
{
    TestEnvironment env;
    TestWorkbench wb;
    // The files use CRLF line ends, so a carriage return left on a line would show up in the
    // parsed names or values.
    wb->openFile(env.writeFile(QStringLiteral("style.txt"), "Vorlix color style\r\nType hsl\r\nSi-1 0,255,128\r\n"));
    QCOMPARE(styleMap(wb.window), "Si-1=" + QColor::fromHsl(0, 255, 128).name());

    QSignalSpy opened(wb.window->workbenchSignals(), &WorkbenchSignals::TOF_SIMS_FileOpened);
    wb->openFile(env.writeFile(QStringLiteral("Run-spectrum.txt"),
                               "Run\tinfo\r\nChannel\tm/z\tIntensity\r\n1\t28\t500\r\n2\t29\t25\r\n"));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(wb->getLegendCurveCount(), 1);
    QCPGraph* spectrum = wb->plotGraphs().first();
    QCOMPARE(spectrum->name(), QStringLiteral("Run"));
    QCOMPARE(spectrum->data()->size(), 2);

    QSignalSpy handed(wb.window->workbenchSignals(),
                      &WorkbenchSignals::TOF_SIMS_PeakAssignmentOpened);
    // This step relies on the spectrum opened above being the one curve on the chart, since with
    // two curves the peak array would be empty.
    wb->openFile(env.writeFile(QStringLiteral("Run peak list.txt"),
                               "Peak\tMass\r\n1\t28\ta\tb\tSi^+\r\n2\t29\ta\tb\tSiH\r\n"));
    QCOMPARE(handed.size(), 1);
    const QJsonArray peaks = handed.first().at(0).toJsonArray();
    QCOMPARE(peaks.size(), 1);
    QCOMPARE(peaks.first().toObject().value("assignment").toString(), QStringLiteral("SiH"));
    QCOMPARE(peaks.first().toObject().value("centerMassXPos").toDouble(), 29.0);
    // Checked at the end, this covers all three files: none of them may raise a message.
    QCOMPARE(wb.prompter->messageCount(), 0);
}

QTEST_MAIN(TestTextFormats)
#include "tst_textformats.moc"

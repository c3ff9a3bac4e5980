// The file opening on a bare chart, without a main window: a curve text file
// becomes curves with the state its tags carry, what is written reads back
// the same, a colour-style file fills the style, and files that cannot be
// read are refused with the chart left as it was.
#include <QTest>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "files/fileopening.h"
#include "files/fileopeninghost.h"
#include "files/undoservice.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/barechart.h"
#include "support/fakeopeninghost.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {

// Gives the y values in the order the container keeps them, which is ascending x rather than the
// order of the rows in the file. A file with unsorted rows would therefore compare differently
// from its text.
QList<double> openedValues(QCPGraph* graph)
{
    QList<double> values;
    for (const QCPGraphData& point : *graph->data())
        values << point.value;
    return values;
}

// Keeps the order of the list it is given, so a comparison with its result checks the order of the
// curves as well as their names.
QStringList openedNames(const QList<QCPGraph*>& graphs)
{
    QStringList names;
    for (QCPGraph* graph : graphs)
        names << graph->name();
    return names;
}

} // namespace

// Drives FileOpening against a chart and a recording host that are rebuilt for each test function
// and each data row, so counters such as settled and painted start afresh and can be compared with
// exact numbers.
class TestFileOpening : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void curveTextBecomesCurvesWithTheirTags();
    void curveTextWithoutRangesGetsTheAutomaticRange();
    void writtenCurveTextReadsBackTheSame();
    void refusedFilesLeaveTheChart_data();
    void refusedFilesLeaveTheChart();
    void workbookGoesToItsReader();
    void colorStyleFillsTheStyle();
    void presetPathIsTakenOnce();
    void dropAcceptsOnlyKnownSuffixes();

private:
    // The order of these members matters: m_opening holds references into m_chart, so it stands
    // after it and would also be destroyed before it.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<FileOpening> m_opening;
    // Not owned: the object belongs to m_opening, and the pointer dangles from cleanup() until the
    // next init().
    FakeOpeningHost* m_host = nullptr;
};

void TestFileOpening::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_chart = std::make_unique<BareChart>();
    auto host = std::make_unique<FakeOpeningHost>();
    host->plot = m_chart->plot.get();
    host->lines = m_chart->lines.get();
    // The raw pointer has to be taken before the host is moved into FileOpening; afterwards the
    // local unique_ptr is null.
    m_host = host.get();
    m_opening = std::make_unique<FileOpening>(m_chart->plot.get(), *m_chart->curves,
                                              *m_chart->attributes, std::move(host));
}

void TestFileOpening::cleanup()
{
    // Reverse order of init(): the opening goes first, while the plot and stores it refers to
    // still exist.
    m_opening.reset();
    m_chart.reset();
    m_env.reset();
}

// Follows one file through the whole open: curves, colours, axes and unit on the chart, then what
// the host was told about folder, title and legend.
void TestFileOpening::curveTextBecomesCurvesWithTheirTags()
{
    const QString path = QStringLiteral(TESSALINE_TEST_DATA "/readme_example_two_curves.txt");
    m_opening->openPaths({path});

    QCOMPARE(openedNames(m_chart->curves->graphs()), (QStringList{"B-1", "Si-1"}));
    QCPGraph* boron = m_chart->curves->graphs().at(0);
    QCPGraph* silicon = m_chart->curves->graphs().at(1);
    QCOMPARE(boron->pen().color(), QColor("#0000ff"));
    QCOMPARE(silicon->pen().color(), QColor("#ff0000"));
    QCOMPARE(silicon->valueAxis(), m_chart->plot->yAxis2);
    QCOMPARE(boron->valueAxis(), m_chart->plot->yAxis);
    QCOMPARE(m_chart->attributes->of(boron).yUnit.value_or(QString()),
             QStringLiteral("atoms cm-3"));
    QCOMPARE(openedValues(boron).first(), 4.58e19);
    QCOMPARE(m_host->warnings, QStringList());
    // The remembered folder keeps its closing slash, so a file name can be appended directly.
    QCOMPARE(m_host->folder, QStringLiteral(TESSALINE_TEST_DATA "/"));
    QCOMPARE(m_host->title, QStringLiteral("readme_example_two_curves.txt   "));
    QCOMPARE(m_host->settled, 1);
    QCOMPARE(m_host->legendClicked, boron);
    QCOMPARE(m_host->legendNotices, 1);
    // One open of one file leaves two entries here, both false, as the file carries no such state.
    QCOMPARE(m_host->srpLooks, (QList<bool>{false, false}));
}

// The header has no range tag, so the host is asked once to fit the view to the curves.
void TestFileOpening::curveTextWithoutRangesGetsTheAutomaticRange()
{
    const QString path = m_env->writeFile("plain.txt", "x\tSi-1\t\r\n1 \t10 \t\r\n2 \t20 \t\r\n");
    m_opening->openPaths({path});
    QCOMPARE(openedNames(m_chart->curves->graphs()), (QStringList{"Si-1"}));
    QCOMPARE(openedValues(m_chart->curves->graphs().at(0)), (QList<double>{10, 20}));
    QCOMPARE(m_host->rangedToCurves, 1);
}

// Compares bytes as well as curves: the table built in memory, the saved file and the table built
// again after reopening must all be identical.
void TestFileOpening::writtenCurveTextReadsBackTheSame()
{
    const QString first =
        m_env->writeFile("first.txt", "x_#00ff00\tO-1\t\r\n1 \t3.5 \t\r\n4 \t-2 \t\r\n");
    m_opening->openPaths({first});
    QCOMPARE(m_chart->curves->graphs().size(), 1);
    const QByteArray written = m_opening->curveTableBytes(m_chart->curves->graphs(), false, false);

    const QString second = m_env->filePath("second.txt");
    QCOMPARE(m_opening->saveCurveText(second, m_chart->curves->graphs()), second);
    QFile file(second);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);

    // The curve is removed first, so that the curve checked below can only come from the second
    // file and its name meets no duplicate.
    m_chart->curves->deleteGraph(m_chart->curves->graphs().at(0));
    m_opening->openPaths({second});
    QCOMPARE(openedNames(m_chart->curves->graphs()), (QStringList{"O-1"}));
    QCOMPARE(openedValues(m_chart->curves->graphs().at(0)), (QList<double>{3.5, -2}));
    QCOMPARE(m_chart->curves->graphs().at(0)->pen().color(), QColor("#00ff00"));
    QCOMPARE(m_opening->curveTableBytes(m_chart->curves->graphs(), false, false), written);
}

void TestFileOpening::refusedFilesLeaveTheChart_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("warning");
    // Empty bytes mark the file that is never written, so that opening its path fails.
    QTest::newRow("missing") << "absent.txt" << QByteArray() << "File cannot be opened\n";
    QTest::newRow("header only") << "header_only.txt" << QByteArray("x\tSi-1\t\r\n")
                                 << "No curve found in\n";
    QTest::newRow("binary") << "noise.txt" << QByteArray("\x01\x02\x03\xff\xfe", 5)
                            << "No curve found in\n";
}

void TestFileOpening::refusedFilesLeaveTheChart()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, warning);
    // A curve already on the chart shows whether a refused file removes or adds anything.
    QCPGraph* kept = m_chart->curves->addGraph();
    kept->setName(QStringLiteral("Al-1"));
    const QString path = bytes.isEmpty() ? m_env->filePath(name) : m_env->writeFile(name, bytes);
    m_opening->openPaths({path});
    // Comparing the whole list also proves that there was just one warning.
    QCOMPARE(m_host->warnings, (QStringList{warning + path}));
    QCOMPARE(m_chart->curves->graphs(), (QList<QCPGraph*>{kept}));
}

// The two bytes are no workbook; the suffix alone sends the path to the host, and no curve is made
// here.
void TestFileOpening::workbookGoesToItsReader()
{
    const QString path = m_env->writeFile("run.xlsx", "PK");
    m_opening->openPaths({path});
    QCOMPARE(m_host->workbooks, (QStringList{path}));
    QVERIFY(m_chart->curves->graphs().isEmpty());
}

// The host receives the ranges as text with an axis number in front: Horizontal_X 0,500 arrives as
// "0:0,500" and Vertical_Y as "1:1e15,1e22". The chart keeps its one curve and is painted once.
void TestFileOpening::colorStyleFillsTheStyle()
{
    QCPGraph* si = m_chart->curves->addGraph();
    si->setName(QStringLiteral("Si-1"));
    const QString path = m_env->writeFile(
        "style.txt", "Vorlix color style\r\nTheme dark\r\nType rgb\r\nSi-1 10,20,30\r\n"
                     "Horizontal_X 0,500\r\nVertical_Y 1e15,1e22\r\n");
    m_opening->openPaths({path});
    QCOMPARE(m_host->style.value("Si-1"), QColor(10, 20, 30));
    QCOMPARE(m_host->ranges, (QStringList{"0:0,500", "1:1e15,1e22"}));
    QCOMPARE(m_host->theme, QStringLiteral("dark"));
    QCOMPARE(m_host->painted, 1);
    QCOMPARE(m_chart->curves->graphs().size(), 1);
}

// A preset path is handed out without a dialog and cleared by the same call, so the second call
// has to ask the user.
void TestFileOpening::presetPathIsTakenOnce()
{
    m_host->preset = QStringLiteral("/data/run.txt");
    QCOMPARE(m_opening->takeReadFileNames("*.txt"), (QStringList{"/data/run.txt"}));
    QVERIFY(m_host->preset.isEmpty());
    QVERIFY(m_host->dialogNotices.isEmpty());
    // Without one the user chooses, the dialog announced around the choice.
    QVERIFY(m_opening->takeReadFileNames("*.txt").isEmpty());
    QCOMPARE(m_host->dialogNotices, (QStringList{"Opening", "Closing"}));
}

// The first refused file ends the drop. For a customer that is already a.txt, so nothing opens;
// otherwise a.txt opens, b.png is refused and c.txt is not reached.
void TestFileOpening::dropAcceptsOnlyKnownSuffixes()
{
    const QString good = m_env->writeFile("a.txt", "x\tSi-1\t\r\n1 \t10 \t\r\n");
    const QString refused = m_env->writeFile("b.png", "png");
    const QString after = m_env->writeFile("c.txt", "x\tB-1\t\r\n1 \t10 \t\r\n");
    m_host->customer = true;
    m_opening->openDroppedPaths({good, refused, after});
    QCOMPARE(m_host->warnings,
             (QStringList{"Oops!\nAccept [*.tsl] Files Only\nDenied File:\n" + good}));
    QVERIFY(m_chart->curves->graphs().isEmpty());

    m_host->customer = false;
    // The host collects warnings across drops, so the first one is cleared before the second list
    // is compared.
    m_host->warnings.clear();
    m_opening->openDroppedPaths({good, refused, after});
    QCOMPARE(m_host->warnings,
             (QStringList{"Oops!\nAccept [*.txt, *.tsl, *.vlx, *.json, *.xlsx] Files Only\n"
                          "Denied File:\n" +
                          refused}));
    QCOMPARE(openedNames(m_chart->curves->graphs()), (QStringList{"Si-1"}));
}

// Supplies main() with an application object; the moc file must be included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFileOpening)
#include "tst_fileopening.moc"

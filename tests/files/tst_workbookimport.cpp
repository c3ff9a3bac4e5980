// The workbook import on a bare chart, without a main window: a curve
// sheet's pairs become curves up to their first row of two zeros, a
// reference sheet's rows become lines of their kind, the export reads back
// through the import, and an unreadable workbook is refused with the chart
// left as it was.
#include <QJsonObject>
#include <QTest>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "files/undoservice.h"
#include "files/workbookimport.h"
#include "files/workbookimporthost.h"
#include "files/workbookwriter.h"
#include "interaction/interactionstate.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/barechart.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {

// Makes curves on the store, keeps the lines and labels asked for, and
// records the messages; no range is loaded and no label asked for.
class FakeWorkbookHost : public WorkbookImportHost
{
public:
    // Answers through the scripted prompter, so a question asked during an import gets a prepared
    // reply instead of waiting for a user.
    Prompter& userDialogs() override { return prompter; }
    QWidget* dialogParent() override { return nullptr; }
    // Counts the dialog instead of showing it: an import that opens one fails the count check in
    // the test rather than blocking the run.
    void runDialog(QDialog*) override { ++dialogsRun; }
    void warn(const QString& text) override { warnings << text; }
    void noteInStatusBar(const QString& text) override { notes << text; }
    QString askSavePath(const QString&) override { return savePath; }
    QStringList askPathsToConvert() override { return {}; }
    void rememberFolder(const QString&) override {}
    bool canRead(const QString&) override { return true; }
    void keepSettings() override {}
    void redraw() override { ++redraws; }
    void setTitle(const QString& text) override { title = text; }
    bool converting() const override { return false; }
    void setConverting(bool) override {}
    // Off unless a test sets it; the export test relies on this to see its reference line left out
    // of the workbook.
    bool exportsReferenceLines() const override { return linesExported; }
    QString xUnit() const override { return QStringLiteral("nm"); }
    void changeXUnit(const QString&) override {}
    bool isAxisLocked(int) const override { return false; }
    void setValueAxisLog(int axis, bool log) override { logAxes[axis] = log; }
    void setAxisRange(int, double, double) override {}
    bool takesRangesAndLabels() const override { return false; }
    QCPAxis* thirdValueAxisIfAny() const override { return nullptr; }
    double xAtRatio(double ratio) override { return ratio; }
    double yAtRatio(double ratio) override { return ratio; }
    double yCentre() override { return 0; }
    bool isReferenceLineName(const QString& name) const override
    {
        return name.startsWith(QLatin1String("line"));
    }
    // The tests sit on both sides of this limit: three positioned rows are accepted, four are
    // refused.
    int referenceLineLimit() const override { return 3; }
    bool isFixedLine(QCPGraph*) override { return false; }
    QColor elementColor(const QString&) override { return QColor(1, 2, 3); }
    QColor themedColor(const QColor& color) override { return color; }
    // Takes the name and the unit from the JSON object and notes the unit, so units lists the
    // curves in the order the import made them. The pointer curves must be set before the first
    // call.
    QCPGraph* addCurve(const QJsonObject& object, const QVector<double>& xs,
                       const QVector<double>& ys) override
    {
        QCPGraph* graph = curves->addGraph();
        graph->setName(object.value(QStringLiteral("name")).toString());
        setGraphData(graph, xs, ys);
        units << object.value(QStringLiteral("yUnit")).toString();
        return graph;
    }
    double highestKey(const QList<QCPGraph*>&) override { return 0; }
    // Adds up the curves over all calls but notes one threshold per call, so two curves spread in
    // one call give a count of 2 and a single threshold.
    void spreadOverValueAxes(const QList<QCPGraph*>& spread, double threshold) override
    {
        spreadCount += spread.size();
        thresholds << threshold;
    }
    double spreadThreshold() const override { return 1e13; }
    void putOnFirstValueAxis(const QList<QCPGraph*>&) override {}
    void labelCurves(const QList<QCPGraph*>&, double) override {}
    double curveLabelChoice() const override { return 0; }
    void hideMarkers(const QList<QCPGraph*>&) override {}
    QString yUnitText(QCPGraph*) override { return QStringLiteral("[c/s]"); }
    void settleReadCurves() override {}
    void rangeToCurves() override { ++rangesToCurves; }
    void setLegendClickedCurve(QCPGraph*) override {}
    void endXMagnify() override {}
    void paintInTheme() override {}
    void addTextLabel(const QString&, double, double, int, const QColor&) override {}
    // Joins kind and position in one string, so a test can compare kind, position and order at
    // once; a vertical line at 12.5 is kept as "vertical 12.5".
    void addReferenceLine(double position, const QString& type) override
    {
        lines << type + QLatin1Char(' ') + QString::number(position);
    }
    void saveEncrypted(const QString&, const QList<QCPGraph*>&) override {}
    void removeLabelsExcept(const QList<QCPAbstractItem*>&) override {}
    void removeCurve(QCPGraph*) override {}
    QSize pictureSize() const override { return QSize(0, 0); }

    // Borrowed from the chart of the running test and null until init() sets it; addCurve uses it
    // without a check.
    CurveStore* curves = nullptr;
    ScriptedPrompter prompter;
    QString savePath;
    bool linesExported = false;
    QStringList warnings, notes, lines, units;
    QString title;
    // Log mode by axis number. Reading an axis that was never set gives false, so a true result
    // shows that the import did set it.
    QMap<int, bool> logAxes;
    QList<double> thresholds;
    int spreadCount = 0;
    int dialogsRun = 0;
    int redraws = 0;
    int rangesToCurves = 0;
};

// Writes the rows as one sheet of a new workbook in the test's folder and returns its path. Row
// and column numbers in the writer start at 1, so rows.at(0).at(0) lands in row 1, column 1.
QString writeSheet(const TestEnvironment& env, const QString& fileName, const QString& sheet,
                   const QList<QStringList>& rows)
{
    const QString path = env.filePath(fileName);
    WorkbookWriter writer;
    writer.addSheet(sheet);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c) {
            // The text decides the kind of cell: "12.5" converts and is written as a number,
            // "xAxis" does not and is written as text, and an empty string writes no cell at all.
            // That last case gives the reference sheet its row without a position.
            bool number = false;
            const double value = rows.at(r).at(c).toDouble(&number);
            if (number)
                writer.writeNumber(r + 1, c + 1, value);
            else if (!rows.at(r).at(c).isEmpty())
                writer.writeText(r + 1, c + 1, rows.at(r).at(c));
        }
    writer.save(path);
    return path;
}

// The plot's data container keeps points sorted by key, so the list is ascending whatever order
// the sheet's rows had.
QList<double> workbookKeys(QCPGraph* graph)
{
    QList<double> keys;
    for (const QCPGraphData& point : *graph->data())
        keys << point.key;
    return keys;
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each data row, so no
// curve, line or recorded message carries over from one case to the next.
class TestWorkbookImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void curveSheetPairsEndAtTwoZeros();
    void referenceSheetRowsMakeLinesOfTheirKind();
    void tooManyLinesAreRefused();
    void unreadableWorkbookLeavesTheChart_data();
    void unreadableWorkbookLeavesTheChart();
    void exportedCurvesReadBack();
    void unitTextIsLowerCaseWithoutBrackets_data();
    void unitTextIsLowerCaseWithoutBrackets();

private:
    // Members are destroyed in reverse order, so the import goes before the chart it works on and
    // the environment goes last; cleanup() keeps the same order.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<WorkbookImport> m_import;
    // Owned by m_import, which received the host in init(). It is valid only while m_import lives,
    // so tests must not use it after a reset.
    FakeWorkbookHost* m_host = nullptr;
};

void TestWorkbookImport::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_chart = std::make_unique<BareChart>();
    auto host = std::make_unique<FakeWorkbookHost>();
    // The store and the raw pointer are both taken care of before the host is moved into the
    // import; afterwards the local host is null.
    host->curves = m_chart->curves.get();
    m_host = host.get();
    m_import =
        std::make_unique<WorkbookImport>(m_chart->plot.get(), *m_chart->curves, std::move(host));
}

void TestWorkbookImport::cleanup()
{
    // The import was built on the chart's plot and curve store, so it has to go before them.
    m_import.reset();
    m_chart.reset();
    m_env.reset();
}

// Columns are read in pairs, each with its own end. The first pair runs through all three data
// rows, while the second stops at its 0, 0 row, so the later 3, 7 is not taken although the sheet
// goes on.
void TestWorkbookImport::curveSheetPairsEndAtTwoZeros()
{
    // The first row holds the names, the second the units, and the points start in the third.
    const QString path = writeSheet(*m_env, "run.xlsx", "data",
                                    {{"ELEMENT", "Si", "ELEMENT", "B"},
                                     {"[nm]", "[c/s]", "[nm]", "[Atoms/cm3]"},
                                     {"1", "10", "1", "5"},
                                     {"2", "20", "0", "0"},
                                     {"3", "30", "3", "7"}});
    m_import->importWorkbook(path);

    QCOMPARE(m_chart->curves->graphs().size(), 2);
    QCOMPARE(m_chart->curves->graphs().at(0)->name(), QStringLiteral("Si"));
    QCOMPARE(workbookKeys(m_chart->curves->graphs().at(0)), (QList<double>{1, 2, 3}));
    QCOMPARE(workbookKeys(m_chart->curves->graphs().at(1)), (QList<double>{1}));
    QCOMPARE(m_host->units, (QStringList{"c/s", "atoms/cm3"}));
    // Counts and concentrations: both value axes in log mode, spread by the
    // window's threshold.
    QCOMPARE(m_host->logAxes.value(1), true);
    QCOMPARE(m_host->logAxes.value(2), true);
    // Both curves went through a single spreading call: two curves counted, but one threshold
    // noted below.
    QCOMPARE(m_host->spreadCount, 2);
    QCOMPARE(m_host->thresholds, (QList<double>{1e13}));
    // The title is compared exactly, including the three blanks at its end.
    QCOMPARE(m_host->title, QStringLiteral("run.xlsx's sheets: data.   "));
    QVERIFY(m_host->warnings.isEmpty());
    QCOMPARE(m_host->dialogsRun, 0);
}

// The axis in the type column picks the kind: xAxis gives "vertical", yAxis1 "horizon" and yAxis2
// "horizonY2". The fourth row has no value cell, so it makes no line and does not push the sheet
// over the host's limit of three.
void TestWorkbookImport::referenceSheetRowsMakeLinesOfTheirKind()
{
    const QString path = writeSheet(*m_env, "lines.xlsx", "lines",
                                    {{"REFERENCE", "type", "value"},
                                     {"a", "xAxis", "12.5"},
                                     {"b", "yAxis1", "3"},
                                     {"c", "yAxis2", "4"},
                                     {"no position", "xAxis", ""}});
    m_import->importWorkbook(path);
    QCOMPARE(m_host->lines, (QStringList{"vertical 12.5", "horizon 3", "horizonY2 4"}));
    QVERIFY(m_chart->curves->graphs().isEmpty());
}

// Four positioned rows exceed the limit of three. The sheet is refused as a whole: not even the
// first three lines are added.
void TestWorkbookImport::tooManyLinesAreRefused()
{
    const QString path = writeSheet(*m_env, "many.xlsx", "lines",
                                    {{"REFERENCE", "type", "value"},
                                     {"a", "xAxis", "1"},
                                     {"b", "xAxis", "2"},
                                     {"c", "xAxis", "3"},
                                     {"d", "xAxis", "4"}});
    m_import->importWorkbook(path);
    QCOMPARE(m_host->warnings, (QStringList{"File is too large to open\n" + path}));
    QVERIFY(m_host->lines.isEmpty());
}

void TestWorkbookImport::unreadableWorkbookLeavesTheChart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The empty array does not stand for an empty file; the test takes it as the sign to use a
    // path where nothing was written.
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a zip") << QByteArray("ELEMENT\tSi\n1\t2\n");
}

void TestWorkbookImport::unreadableWorkbookLeavesTheChart()
{
    QFETCH(QByteArray, bytes);
    QCPGraph* kept = m_chart->curves->addGraph();
    kept->setName(QStringLiteral("O-1"));
    const QString path =
        bytes.isEmpty() ? m_env->filePath("absent.xlsx") : m_env->writeFile("broken.xlsx", bytes);
    m_import->importWorkbook(path);
    QCOMPARE(m_host->warnings.size(), 1);
    // Only the start is compared, up to the line break after the path; the text that follows it is
    // left open.
    QVERIFY(m_host->warnings.first().startsWith("File cannot be opened\n" + path + "\n"));
    QCOMPARE(m_host->notes, (QStringList{"File cannot be opened"}));
    // Compares pointers, so the curve must be the same object as before and not a copy made again
    // under the same name.
    QCOMPARE(m_chart->curves->graphs(), (QList<QCPGraph*>{kept}));
}

void TestWorkbookImport::exportedCurvesReadBack()
{
    QCPGraph* si = m_chart->curves->addGraph();
    si->setName(QStringLiteral("Si-1"));
    setGraphData(si, {1, 2, 4}, {10, 20, 40});
    QCPGraph* line = m_chart->curves->addGraph();
    line->setName(QStringLiteral("line 1"));
    // A reference line is stored as a curve of two points at the same key, here x = 1 from 0 to 1.
    setGraphData(line, {1, 1}, {0, 1});
    // The fake host returns this when the export asks where to save.
    m_host->savePath = m_env->filePath("export.xlsx");
    m_import->saveWorkbook(QString(), m_chart->curves->graphs());
    QVERIFY(m_host->warnings.isEmpty());

    // Both curves go before the import, so the one curve counted afterwards can only come from the
    // workbook. The pointers si and line are dead from here on.
    m_chart->curves->deleteGraph(si);
    m_chart->curves->deleteGraph(line);
    m_import->importWorkbook(m_host->savePath);
    QCOMPARE(m_chart->curves->graphs().size(), 1);
    QCOMPARE(m_chart->curves->graphs().at(0)->name(), QStringLiteral("Si-1"));
    QCOMPARE(workbookKeys(m_chart->curves->graphs().at(0)), (QList<double>{1, 2, 4}));
    // The host supplies the unit as "[c/s]" and the import hands it back without brackets. The
    // first curves were put straight on the store, so units holds only what was read back.
    QCOMPARE(m_host->units, (QStringList{"c/s"}));
}

void TestWorkbookImport::unitTextIsLowerCaseWithoutBrackets_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    QTest::newRow("brackets") << "[Atoms/cm3]"
                              << "atoms/cm3";
    // Brackets go even when they are not the first character, but blanks around them are not
    // trimmed.
    QTest::newRow("leading blank kept") << " [C/S]"
                                        << " c/s";
    // Lower-casing must reach beyond ASCII: U+00C5 becomes U+00E5.
    QTest::newRow("angstrom") << QStringLiteral("[\u00C5]") << QStringLiteral("\u00E5");
}

void TestWorkbookImport::unitTextIsLowerCaseWithoutBrackets()
{
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(WorkbookImport::unitText(unit), text);
}

// The chart is a widget, so the tests need the application object this macro creates. The moc
// include below is needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestWorkbookImport)
#include "tst_workbookimport.moc"

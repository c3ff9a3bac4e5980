// The project reader on a bare chart, without a main window: a project
// becomes curves, lines, the axis view and the labels it holds; a file that
// cannot be read is reported and leaves the chart as it was; an
// analysis-window list recreates its windows through the host's creator.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include "analysis/offsetcurvemanager.h"
#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "files/analysiswindowlist.h"
#include "files/datafilecipher.h"
#include "files/projectloader.h"
#include "files/projectloaderhost.h"
#include "interaction/referencelineset.h"
#include "labels/labelmanager.h"
#include "labels/textlabel.h"
#include "plot/tessalineplot.h"
#include "support/barechart.h"
#include "support/testenvironment.h"

namespace {

// The windows asked for, each as its creator and the settings it got.
class RecordingWindowCreator : public AnalysisWindowCreator
{
public:
    // Both lists grow together, so the same index in creators and settingsGiven belongs to one
    // window.
    void create(const char* creator, const QJsonObject& settings) override
    {
        creators << QString::fromLatin1(creator);
        settingsGiven << settings;
    }

    QStringList creators;
    QList<QJsonObject> settingsGiven;
};

// The engineer's window in a few fields: the x unit "nm", every axis free,
// ranges and labels taken, labels kept when a manager is given; records
// what is asked.
class FakeLoaderHost : public ProjectLoaderHost
{
public:
    void warn(const QString& text) override { warnings << text; }
    void noteInStatusBar(const QString& text) override { notes << text; }
    void setTitle(const QString& text) override { title = text; }
    void redraw() override { ++redraws; }
    bool isCustomerEdition() const override { return customer; }
    // Returns a reference, so the loader can move the counter on itself and the test reads the
    // result from opens.
    int& openCounter() override { return opens; }
    // Reads the counter at the moment of the call, so the label depends on when it is asked for:
    // with opens at 5 it gives "open 5 of counter.json".
    QString fileLabelForThisOpen(const QString& fileName) const override
    {
        return QStringLiteral("open %1 of ").arg(opens) + fileName;
    }
    // Null unless a test lends a manager, so the loader has to cope with a host that keeps no
    // offset curves.
    OffsetCurveManager* offsetCurves() override { return offsetCurveManager; }
    LabelManager* labels() override { return labelManager; }
    AnalysisWindowCreator& analysisWindows() override { return windows; }
    QString xUnit() const override { return unit; }
    // Stores the name of the unit and rescales nothing. Keys and ranges therefore stay in the
    // numbers the loader gave them, even after the unit has become "um".
    void changeXUnit(const QString& value) override { unit = value; }
    // One flag answers for all axes; the tests lock either all of them or none.
    bool isAxisLocked(int) const override { return locked; }
    bool takesRangesAndLabels() const override { return takesRanges; }
    // Writes a call as text, axis number first: axis 0 from 0 to 3000 becomes "0:0,3000". The list
    // then shows the calls in their order.
    void setAxisRange(int axis, double lower, double upper) override
    {
        ranges << QStringLiteral("%1:%2,%3").arg(axis).arg(lower).arg(upper);
    }
    // The bool is written as 1 or 0, so "1:1" means axis 1 set to logarithmic and "2:0" axis 2 set
    // to linear.
    void setLogScale(int axis, bool logScale) override
    {
        logScales << QStringLiteral("%1:%2").arg(axis).arg(logScale);
    }
    // Records the curve without changing its axis, so tests look in onThirdAxis and not at the
    // curve's valueAxis().
    void moveToThirdValueAxis(QCPGraph* curve) override { onThirdAxis << curve; }
    // Passes the line to the chart's real line set, which lets a test find it again through
    // verticalLines().
    void drawSavedLine(const QJsonObject& line) override { lines->drawSaved(line); }
    QPen selectedPen() const override { return QPen(Qt::red, 2); }
    QColor hiddenColor() const override { return QColor(208, 208, 225); }
    void setLegendClickedCurve(QCPGraph* curve) override { legendClicked = curve; }
    void hideMarkers(const QList<QCPGraph*>& curves) override
    {
        for (QCPGraph* curve : curves)
            curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    }
    void settleOpenedCurves() override { ++settled; }
    void renewTheme() override { ++themed; }
    void endXMagnify() override { ++magnifyEnded; }
    void announceLegend() override { ++legendNotices; }
    bool isSpectrumWindowInUse() const override { return false; }
    void restoreSpectrumLook() override {}

    // These three are borrowed. The line set and the label manager come from init(); the offset
    // curve manager is lent by the one test that needs it.
    ReferenceLineSet* lines = nullptr;
    LabelManager* labelManager = nullptr;
    OffsetCurveManager* offsetCurveManager = nullptr;
    RecordingWindowCreator windows;
    bool customer = false;
    bool locked = false;
    bool takesRanges = true;
    QString unit = QStringLiteral("nm");
    QString title;
    QStringList warnings, notes, ranges, logScales;
    QList<QCPGraph*> onThirdAxis;
    QCPGraph* legendClicked = nullptr;
    int opens = 0, redraws = 0, settled = 0, themed = 0, magnifyEnded = 0, legendNotices = 0;
};

QStringList namesOf(const QList<QCPGraph*>& graphs)
{
    QStringList names;
    for (QCPGraph* graph : graphs)
        names << graph->name();
    return names;
}

QList<double> keysOf(QCPGraph* graph)
{
    QList<double> keys;
    for (const QCPGraphData& point : *graph->data())
        keys << point.key;
    return keys;
}

// Meant for literals known to be valid: text that does not parse gives an empty object and no
// error.
QJsonObject parsed(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// Three curves saved in micrometres, the last with the axis view, a
// vertical line, the log modes and a label.
const char* const savedProject = R"({
    "type": "curveList",
    "curveList": [
        {"type": "curve", "name": "Si", "xUnit": "um", "color": "#112233", "yUnit": "atoms/cc",
         "group": 2, "fixed": true, "scatterShape": 4, "tooltip": "from run 7",
         "curveData": [[1, 10], [2, 20]]},
        {"type": "curve", "name": "B`11", "xUnit": "um", "valueAxis": "yAxis2", "visible": false,
         "curveData": [[1, 3], [3, 4]]},
        {"type": "curve", "name": "As", "xUnit": "um", "valueAxis": "yAxis3",
         "curveData": [[1, 5]],
         "xAxisRange": [0, 3], "yAxisRange": [1, 100], "yAxisLabel": "Counts",
         "yAxis2Range": [5, 50], "yAxis2Label": "Ratio"},
        {"type": "referenceLine", "name": "`Vertical_1", "color": "#aa00aa", "valueAxis": "yAxis1",
         "curveData": [[0.5, -1e+30], [0.5, 1e+30]]}
    ],
    "interfaceAttribute": {"isYAxisLogMode": true, "isYAxis2LogMode": false, "isXAxisLogMode": false,
                           "isYAxis3LogMode": true},
    "labelList": [{"id": "note", "text": "kept"}]
})";

} // namespace

// Opens real files with a real loader, store, line set and label manager; the host is the one fake
// and records what the loader asks of its window. Tests adjust the host's fields after init() and
// before they open a file.
class TestProjectLoader : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void projectBecomesCurvesLinesAndView_data();
    void projectBecomesCurvesLinesAndView();
    void unreadableProjectIsReportedAndLeavesTheChart_data();
    void unreadableProjectIsReportedAndLeavesTheChart();
    void windowListRecreatesItsWindows();
    void customerOpenCountsAndKeepsOffsetCurves();
    void labelsComeInTheUnitInForce_data();
    void labelsComeInTheUnitInForce();
    void doseTableJoinsTheOneOnTheChart();
    void withoutLabelsTheCurvesStillCome();

private:
    // Declared in order of dependency, since members are destroyed last to first: the loader goes
    // before the labels, and the labels before the chart whose plot they were built on.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<LabelManager> m_labels;
    std::unique_ptr<ProjectLoader> m_loader;
    // Owned by m_loader, so it must not be used once the loader has been reset.
    FakeLoaderHost* m_host = nullptr;
};

void TestProjectLoader::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_chart = std::make_unique<BareChart>();
    m_labels = std::make_unique<LabelManager>(m_chart->plot.get());
    auto host = std::make_unique<FakeLoaderHost>();
    host->lines = m_chart->lines.get();
    host->labelManager = m_labels.get();
    // Taken before the host is moved into the loader, which leaves the local pointer null.
    m_host = host.get();
    m_loader = std::make_unique<ProjectLoader>(m_chart->plot.get(), *m_chart->curves, *m_chart->attributes,
                                               std::move(host));
}

// Reverses init(): the loader holds references into the chart, and the label manager was built on
// its plot, so both have to go first.
void TestProjectLoader::cleanup()
{
    m_loader.reset();
    m_labels.reset();
    m_chart.reset();
    m_env.reset();
}

// The axis view of the last curve object: taken on the free axes of an
// empty chart, the ranges only while "Load Unit" lets them in; the x unit
// of the file comes along even to a locked x axis.
void TestProjectLoader::projectBecomesCurvesLinesAndView_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("takesRanges");
    QTest::addColumn<bool>("curveBefore");
    QTest::addColumn<QStringList>("ranges");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("yLabel");
    QTest::addColumn<QString>("y2Label");

    // The x range [0, 3] is saved in micrometres and arrives as 0 to 3000, the factor of 1000 that
    // the keys get too. The ranges of the value axes, 1 to 100 and 5 to 50, are not scaled.
    QTest::newRow("free axes take the saved view")
        << false << true << false << QStringList{"0:0,3000", "1:1,100", "2:5,50"} << "um" << "Counts" << "Ratio";
    QTest::newRow("without Load Unit only units and labels")
        << false << false << false << QStringList{} << "um" << "Counts" << "Ratio";
    // Even when locked, the x axis gets its saved range along with the unit; the value axes get
    // neither range nor label.
    QTest::newRow("locked axes keep theirs but the x unit")
        << true << true << false << QStringList{"0:0,3000"} << "um" << "" << "";
    // One curve on the chart beforehand is enough to keep unit, ranges and labels as they were.
    QTest::newRow("a chart with curves keeps its view")
        << false << true << true << QStringList{} << "nm" << "" << "";
}

void TestProjectLoader::projectBecomesCurvesLinesAndView()
{
    QFETCH(bool, locked);
    QFETCH(bool, takesRanges);
    QFETCH(bool, curveBefore);
    QFETCH(QStringList, ranges);
    QFETCH(QString, unit);
    QFETCH(QString, yLabel);
    QFETCH(QString, y2Label);
    m_host->locked = locked;
    m_host->takesRanges = takesRanges;
    QStringList before;
    if (curveBefore) {
        // Has to be on the chart before the project is opened, since the loader goes by whether
        // the chart is empty.
        m_chart->addCurve(QStringLiteral("Pre"), {1, 2}, {1, 1});
        before << QStringLiteral("Pre");
    }
    const QString path = m_env->writeFile(QStringLiteral("proj.json"), savedProject);

    // The false goes with a file of plain JSON; the window list test passes true for encoded
    // bytes.
    QVERIFY(m_loader->openProject(path, false));

    const QList<QCPGraph*> curves = m_chart->curves->graphs();
    // The curves in file order, then the line the line set names.
    QCOMPARE(curves.size(), before.size() + 4);
    // The backtick in a saved name is turned into an underscore, so "B`11" is found as "B_11" from
    // here on.
    QCOMPARE(namesOf(curves.mid(0, before.size() + 3)), before + QStringList({"Si", "B_11", "As"}));
    QCOMPARE(m_chart->lines->verticalLines(), QList<QCPGraph*>{curves.last()});
    QCPGraph* si = m_chart->curves->find(QStringLiteral("Si"));
    QCPGraph* boron = m_chart->curves->find(QStringLiteral("B_11"));
    QCPGraph* arsenic = m_chart->curves->find(QStringLiteral("As"));
    // Micrometres become the nanometres in force.
    QCOMPARE(keysOf(si), (QList<double>{1000, 2000}));
    QCOMPARE(keysOf(boron), (QList<double>{1000, 3000}));
    QCOMPARE(si->valueAxis(), m_chart->plot->yAxis);
    QCOMPARE(boron->valueAxis(), m_chart->plot->yAxis2);
    // The curve saved on yAxis3 is handed to the host, because the third value axis is the host's
    // affair and not a fixed axis of the plot.
    QCOMPARE(m_host->onThirdAxis, QList<QCPGraph*>{arsenic});
    QVERIFY(si->visible());
    QVERIFY(!boron->visible());
    // Hiding a curve has to show in the legend too: its entry takes the host's colour for hidden
    // curves.
    QCOMPARE(m_chart->plot->legend->itemWithPlottable(boron)->textColor(), QColor(208, 208, 225));
    QCOMPARE(si->pen().color(), QColor("#112233"));
    QCOMPARE(m_chart->plot->toolTipOf(si), QStringLiteral("from run 7"));
    const CurveAttributes* kept = m_chart->attributes->find(si);
    QVERIFY(kept);
    QCOMPARE(kept->yUnit, QStringLiteral("atoms/cc"));
    // The saved marker shape is kept in the curve's record although the curve is drawn without
    // markers, so it is still known when markers are asked for.
    QCOMPARE(kept->markerShape, 4);
    QVERIFY(kept->isProtected);
    QCOMPARE(kept->highlightColor, QColor(Qt::red));
    QCOMPARE(m_chart->attributes->groupId(CurveStore::groupKey(QStringLiteral("Si"))), 2);
    // The read curves show no markers until asked.
    QCOMPARE(si->scatterStyle().shape(), QCPScatterStyle::ssNone);

    QCOMPARE(m_host->ranges, ranges);
    QCOMPARE(m_host->unit, unit);
    QCOMPARE(m_chart->plot->yAxis->label(), yLabel);
    QCOMPARE(m_chart->plot->yAxis2->label(), y2Label);
    // The same in all four rows: the log modes are applied even with locked axes or a curve
    // already on the chart. The comparison also fixes the order of the calls, with axes 1 and 2
    // before axis 0 and axis 3 at the end.
    QCOMPARE(m_host->logScales, (QStringList{"1:1", "2:0", "0:0", "3:1"}));

    QCOMPARE(m_host->title, QStringLiteral("proj.json   "));
    // The first curve of the whole chart, which in the row with a curve beforehand is "Pre" and
    // not the first one read.
    QCOMPARE(m_host->legendClicked, curves.first());
    QCOMPARE(m_host->legendNotices, 1);
    QCOMPARE(m_host->settled, 1);
    QCOMPARE(m_host->themed, 1);
    QCOMPARE(m_host->magnifyEnded, 1);
    QVERIFY(m_host->redraws > 0);
    QVERIFY(m_labels->getLabel_byId(QStringLiteral("note")));
    QVERIFY(m_host->warnings.isEmpty());
}

// Every file offered to the encrypted reader that is neither a project nor
// older encrypted text says why, and not one curve reaches the chart.
void TestProjectLoader::unreadableProjectIsReportedAndLeavesTheChart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");

    // A fixed formula gives the same bytes on each run. As 37 is odd, the 512 steps pass through
    // all 256 byte values twice, starting with 11, 48, 85.
    QByteArray garbage;
    for (int i = 0; i < 512; ++i)
        garbage.append(char((i * 37 + 11) % 256));
    // Encoded properly, so decoding succeeds and the failure comes from the JSON, which breaks off
    // inside the point list.
    QTest::newRow("cut short")
        << encodeDataBytes(R"({"curveList": [{"type": "curve", "name": "Si", "curveData": [[1, 2],)")
        << "File cannot be read: the project is incomplete or damaged\n";
    // Valid JSON that decodes and parses but has no curve list, which earns a different reason
    // from damaged text.
    QTest::newRow("empty document") << encodeDataBytes("{}")
                                    << "File cannot be read: it holds no project of this program\n";
    QTest::newRow("other pass phrases or damage")
        << garbage << "File cannot be decrypted: it is damaged or was saved with other pass phrases\n";
}

void TestProjectLoader::unreadableProjectIsReportedAndLeavesTheChart()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    m_chart->addCurve(QStringLiteral("Pre"), {1, 2}, {1, 1});
    const QCPRange xRange = m_chart->plot->xAxis->range();
    const QString path = m_env->writeFile(QStringLiteral("run.tsl"), bytes);

    // True does not mean that curves were loaded: all three rows fail and still return it. The
    // failure shows in the host's warnings and notes.
    QVERIFY(m_loader->openEncryptedProject(path));

    QCOMPARE(namesOf(m_chart->curves->graphs()), QStringList{"Pre"});
    // Counts the plot's own graphs as well, to catch one that was created during reading and never
    // entered in the curve store.
    QCOMPARE(m_chart->plot->graphCount(), 1);
    QCOMPARE(m_chart->plot->xAxis->range(), xRange);
    // The reason ends with a line break, so the path follows on a line of its own, and there is
    // just one message per file.
    QCOMPARE(m_host->warnings, QStringList{why + path});
    QCOMPARE(m_host->notes, QStringList{"File cannot be opened"});
    QVERIFY(m_host->title.isEmpty());
    QVERIFY(m_host->logScales.isEmpty());
}

// The windows of a list come back in list order with the opened file
// named in their settings; a kind the program does not know is skipped.
void TestProjectLoader::windowListRecreatesItsWindows()
{
    // The unknown kind stands between two known ones, so the test also shows that skipping it does
    // not end the loop.
    const QByteArray list = R"({"type": "analysisWindowList", "analysisWindowList": [
        {"type": "Quantitative Analysis Window", "element": "B"},
        {"type": "Unknown Window"},
        {"type": "TOF-SIMS Analysis Window"}]})";
    const QString path = m_env->writeFile(QStringLiteral("windows.json"), encodeDataBytes(list));

    QVERIFY(m_loader->openProject(path, true));

    QCOMPARE(m_host->windows.creators,
             (QStringList{"createQuantitativeAnalysisWindow_byJsonObject",
                          "createTOF_SIMS_AnalysisWindow_byJsonObject"}));
    // The settings are the saved object itself, with its own fields such as "element" kept and the
    // file name and path added.
    const QJsonObject first = m_host->windows.settingsGiven.first();
    QCOMPARE(first.value("element").toString(), QStringLiteral("B"));
    QCOMPARE(first.value("fileName").toString(), QStringLiteral("windows.json"));
    QCOMPARE(first.value("loadFilePath").toString(), path);
    // A window list leaves the chart alone: no curves appear and the title is not set.
    QVERIFY(m_chart->curves->graphs().isEmpty());
    QVERIFY(m_host->title.isEmpty());
}

// In the customer edition a project is one more open: a curve whose dash
// id lies below the counter takes the counter, a higher one moves it on,
// and every curve gets its offset curve under this open's file label.
void TestProjectLoader::customerOpenCountsAndKeepsOffsetCurves()
{
    // Lives for this function alone, while the host keeps a pointer to it, so nothing may use that
    // pointer during cleanup.
    OffsetCurveManager offsetCurves;
    m_host->offsetCurveManager = &offsetCurves;
    m_host->customer = true;
    // The open raises the counter from 2 to 3. Id 1 in B11-1 is below 3, so the name becomes
    // B11-1-3. Id 5 is higher, so B11-5 keeps its name and the counter moves to 5. As`L has no
    // dash id and becomes As_L-5.
    m_host->opens = 2;
    const QByteArray project = R"({"type": "curveList", "curveList": [
        {"type": "curve", "name": "B11-1", "curveData": [[1, 2]]},
        {"type": "curve", "name": "B11-5", "curveData": [[1, 2]]},
        {"type": "curve", "name": "As`L", "curveData": [[1, 2]]}]})";
    const QString path = m_env->writeFile(QStringLiteral("counter.json"), project);

    QVERIFY(m_loader->openProject(path, false));

    QCOMPARE(namesOf(m_chart->curves->graphs()), (QStringList{"B11-1-3", "B11-5", "As_L-5"}));
    QCOMPARE(m_host->opens, 5);
    QCOMPARE(offsetCurves.getNumber_of_offsetCurves(), 3);
    // The label says 5 and not 3, so it has to be made after all curves have been named and the
    // counter has come to rest.
    QVERIFY(offsetCurves.isFileLabelInUse(QStringLiteral("open 5 of counter.json")));
}

// A label placed at a depth moves with the unit the file was saved in; one
// placed by its ratio of the axis rectangle stays.
void TestProjectLoader::labelsComeInTheUnitInForce_data()
{
    QTest::addColumn<int>("positionType");
    QTest::addColumn<double>("xPos");

    // 2 micrometres times 1000 gives 2000; in the next row the same 2 is a share of the axis
    // rectangle and has no unit to convert.
    QTest::newRow("at a depth") << int(QCPItemPosition::ptPlotCoords) << 2000.0;
    QTest::newRow("by its ratio") << int(QCPItemPosition::ptAxisRectRatio) << 2.0;
}

void TestProjectLoader::labelsComeInTheUnitInForce()
{
    QFETCH(int, positionType);
    QFETCH(double, xPos);
    // A second plot and manager play the session that saved the label, so the JSON comes from the
    // real writer. The plot is declared first because it has to outlive the manager built on it.
    TessalinePlot other;
    LabelManager saved(&other);
    TextLabel* label = saved.createTextLabel(QStringLiteral("peak"), QStringLiteral("editableTextLabel"));
    label->setId(QStringLiteral("peak"));
    // The type is set before the coordinates, so that 2 and 0.5 are taken in that type.
    label->setPositionType(positionType);
    label->setCoords(2, 0.5);
    const QJsonObject curve = parsed(R"({"type": "curve", "name": "Si", "xUnit": "um", "curveData": [[1, 2]]})");
    const QJsonObject document{{"labelList", saved.toJsonArray()}};

    // Calls the label step directly, without a file. The 1000 is the factor from the file's
    // micrometres to the nanometres in force, and the curve is read first because the labels are
    // loaded against the curves they came with.
    m_loader->loadLabels(document, 1000, {m_loader->readCurve(curve)}, {QStringLiteral("Si")});

    // The cast gives null both when no label has this id and when it is of another kind, so the
    // check below covers the two cases.
    auto* loaded = qobject_cast<TextLabel*>(m_labels->getLabel_byId(QStringLiteral("peak")));
    QVERIFY(loaded);
    QCOMPARE(loaded->getEditableText(), QStringLiteral("peak"));
    QCOMPARE(loaded->toJsonObject().value("xPos").toDouble(), xPos);
}

// One dose table per chart: the project's lines, renamed for the curves
// this open made, join the table already shown, and the project's own goes.
void TestProjectLoader::doseTableJoinsTheOneOnTheChart()
{
    // Takes the name "Si" on purpose: the project's curve of that name has to be renamed, and its
    // dose line has to follow.
    m_chart->addCurve(QStringLiteral("Si"), {1, 2}, {1, 1});
    TextLabel* shown = m_labels->createTextLabel(QStringLiteral("Name    Dose\nP       1e15"),
                                                 QStringLiteral("editableTextLabel"));
    shown->setId(QStringLiteral("realTimeDoseLabel"));
    TessalinePlot other;
    LabelManager saved(&other);
    TextLabel* table = saved.createTextLabel(QStringLiteral("Name    Dose\nSi      2e15"),
                                             QStringLiteral("editableTextLabel"));
    // The same id as the table on the chart is what marks the two as one table to be joined.
    table->setId(QStringLiteral("realTimeDoseLabel"));
    QJsonObject project = parsed(R"({"type": "curveList",
        "curveList": [{"type": "curve", "name": "Si", "curveData": [[1, 2]]}]})");
    project.insert("labelList", saved.toJsonArray());
    const QString path =
        m_env->writeFile(QStringLiteral("dose.json"), QJsonDocument(project).toJson());

    QVERIFY(m_loader->openProject(path, false));

    const QStringList names = namesOf(m_chart->curves->graphs());
    QCOMPARE(names.size(), 2);
    // The new name is read from the chart and not written out, so the test does not depend on how
    // the store makes names unique.
    const QString created = names.at(1);
    QVERIFY(created != QLatin1String("Si"));
    // Compares pointers: the table shown before must survive as the same object, not be replaced
    // by a new one with the same id.
    QCOMPARE(m_labels->getLabel_byId(QStringLiteral("realTimeDoseLabel")), shown);
    int tables = 0;
    // The comparison counts as 1 or 0, so the sum is the number of labels with the table's id.
    for (Label* label : m_labels->getLabels())
        tables += label->getId() == QLatin1String("realTimeDoseLabel");
    QCOMPARE(tables, 1);
    const QStringList lines = shown->getEditableText().split('\n');
    // Heading, the old P line and the line taken over make three; the heading of the project's
    // table must not come along a second time.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(1), QStringLiteral("P       1e15"));
    // The space after the name rules out a longer name that merely begins the same way. On failure
    // the line itself is printed.
    QVERIFY2(lines.at(2).startsWith(created + ' '), qPrintable(lines.at(2)));
    QVERIFY(lines.at(2).endsWith(QLatin1String("2e15")));
}

// A window that keeps no labels reads the curves of a project with labels.
void TestProjectLoader::withoutLabelsTheCurvesStillCome()
{
    // The manager in m_labels still exists but is no longer handed out, so the test can check
    // afterwards that the loader did not put the label there.
    m_host->labelManager = nullptr;
    const QString path = m_env->writeFile(QStringLiteral("proj.json"), savedProject);

    QVERIFY(m_loader->openProject(path, false));

    // Counts the three curves; the vertical line is a graph as well but has no place in this
    // count.
    QCOMPARE(m_chart->curves->legendCount(), 3);
    QVERIFY(m_labels->getLabel_byId(QStringLiteral("note")) == nullptr);
    // Four calls, one per axis, show that the view settings are still applied when there is
    // nowhere to put the labels.
    QCOMPARE(m_host->logScales.size(), 4);
}

QTEST_MAIN(TestProjectLoader)
#include "tst_projectloader.moc"

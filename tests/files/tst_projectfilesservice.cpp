// The project files on a bare chart, without a main window: the chart saved
// to the working space comes back from it, files outside it are refused, the
// save dispatcher keeps its limits, the project writer stores what the chart
// shows, and the picture export refuses sizes that would exhaust memory.
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "files/fileopening.h"
#include "files/fileopeninghost.h"
#include "files/projectfiles.h"
#include "files/projectfileshost.h"
#include "files/snapshotstore.h"
#include "files/snapshotstorehost.h"
#include "platform/usercharacter.h"
#include "support/barechart.h"
#include "support/fakeopeninghost.h"
#include "support/fakesnapshothost.h"
#include "support/scriptedprompter.h"

namespace {

// Keeps the working-space folder and the dialog folder; records messages
// and the settling of a reloaded chart.
class FakeProjectFilesHost : public ProjectFilesHost
{
public:
    Prompter& userDialogs() override { return prompter; }
    QWidget* dialogParent() override { return nullptr; }
    void warn(const QString& text) override { warnings << text; }
    void noteInStatusBar(const QString& text) override { notes << text; }
    bool confirm(const QString&, const QString&) override { return true; }
    // The answer is that of a cancelled dialog: ok is set to false and the text is empty. The
    // pointer is written without a check, so a caller has to pass a real bool.
    QString askText(const QString&, const QString&, const QString&, bool* ok) override
    {
        *ok = false;
        return {};
    }
    void announceFileDialog(const QString&) override {}
    QString dialogFolder() const override { return folder; }
    void setDialogFolder(const QString& value) override { folder = value; }
    bool isCustomerEdition() const override { return false; }
    // Asks the chart's own line set, so lines must be filled in before the host is put to use;
    // init() does that before it builds m_files.
    bool isReferenceLineName(const QString& name) const override { return lines->isReferenceLine(name); }
    bool isPresetLineName(const QString&) const override { return false; }
    bool isUnremovableLine(QCPGraph*) override { return false; }
    // Selecting spans the curve's whole data range, since a QCustomPlot selection is a set of data
    // ranges; unselecting assigns an empty one.
    void markSelected(QCPGraph* curve, bool selected) override { curve->setSelection(selected ? QCPDataSelection(curve->data()->dataRange()) : QCPDataSelection()); }
    void removeHiddenCurves() override {}
    QPen selectedPen() const override { return QPen(Qt::red, 2); }
    QString xUnit() override { return QStringLiteral("nm"); }
    QCPAxis* thirdValueAxis() override { return nullptr; }
    QCPAxis* thirdValueAxisIfAny() const override { return nullptr; }
    QSet<const QCPGraph*> offsetStartLines() const override { return {}; }
    QString wholeCurveNameOf(const QString& name) const override { return name; }
    QJsonObject offsetSettingOf(const QCPGraph*) const override { return {}; }
    QJsonArray labelsAsJson() const override { return {}; }
    // Hands the writing to the real FileOpening of the fixture, so a scratch file holds true curve
    // text that the loading side can parse again. A stub here would leave the round trip with
    // nothing to read.
    QString writeCurveText(const QString& path, const QList<QCPGraph*>& curves) override
    {
        return opening->saveCurveText(path, curves);
    }
    QByteArray curveTable(const QList<QCPGraph*>& curves) override
    {
        return opening->curveTableBytes(curves, true, false);
    }
    void writeWorkbook(const QString&, const QList<QCPGraph*>&) override {}
    void setWorkbookTakesReferenceLines(bool) override {}
    void writeArrowsBeside(const QString&) override {}
    QJsonArray keptWindowSettings() const override { return {}; }
    void dropKeptWindowSettings() override {}
    QString workingSpaceFolder() const override { return scratch; }
    void setWorkingSpaceFolder(const QString& value) override { scratch = value; }
    void unselectAll() override {}
    void redraw() override {}
    void refreshCurveInfo() override {}
    void recordCurveMetrics() override {}
    void paintByColorStyle() override {}
    void alignRangeFields() override {}
    void showMarkers(QCPGraph*) override {}
    void setLegendClickedCurve(QCPGraph* curve) override { legendClicked = curve; }
    void reattachOffsetCurves() override {}
    void announceLegend() override { ++legendNotices; }

    // Borrowed from the fixture, which keeps the objects alive longer than this host. Both are
    // dereferenced without a null check.
    const ReferenceLineSet* lines = nullptr;
    FileOpening* opening = nullptr;
    ScriptedPrompter prompter;
    // The tests append file names straight to scratch, so its value has to end with a slash.
    QString folder, scratch;
    QStringList warnings, notes;
    QCPGraph* legendClicked = nullptr;
    int legendNotices = 0;
};

// Keeps the order of the list, so a comparison with the result checks the order of the curves as
// well as their names.
QStringList chartNames(const QList<QCPGraph*>& graphs)
{
    QStringList names;
    for (QCPGraph* graph : graphs)
        names << graph->name();
    return names;
}

// Returns the values without their keys, in the order of the data container, which QCustomPlot
// keeps sorted by key.
QList<double> chartValues(QCPGraph* graph)
{
    QList<double> values;
    for (const QCPGraphData& point : *graph->data())
        values << point.value;
    return values;
}

} // namespace

// Runs the real ProjectFiles, FileOpening and SnapshotStore together on one chart, with fakes just
// for their hosts. QTest calls init() and cleanup() around each test row, so no curve, warning or
// file carries over to the next.
class TestProjectFilesService : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void chartSavedToTheWorkingSpaceComesBack();
    void filesOutsideTheWorkingSpaceAreRefused_data();
    void filesOutsideTheWorkingSpaceAreRefused();
    void dispatcherRefusesTooManyOrNoCurves_data();
    void dispatcherRefusesTooManyOrNoCurves();
    void projectWriterStoresTheChart();
    void aProjectThatCannotBeWrittenIsReported();
    void pictureSizesThatWouldExhaustMemoryAreRefused_data();
    void pictureSizesThatWouldExhaustMemoryAreRefused();

private:
    // The order follows the dependencies: a later member holds references to earlier ones, and
    // members are destroyed last to first.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<BareChart> m_chart;
    std::unique_ptr<FileOpening> m_opening;
    std::unique_ptr<SnapshotStore> m_snapshots;
    std::unique_ptr<ProjectFiles> m_files;
    // Not owned: m_files takes over the host in init(), so this pointer is valid just as long as
    // m_files lives.
    FakeProjectFilesHost* m_host = nullptr;
};

void TestProjectFilesService::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_chart = std::make_unique<BareChart>();
    auto openingHost = std::make_unique<FakeOpeningHost>();
    // The host is filled in while the local pointer still owns it; after the std::move below,
    // openingHost is null.
    openingHost->plot = m_chart->plot.get();
    openingHost->lines = m_chart->lines.get();
    m_opening = std::make_unique<FileOpening>(m_chart->plot.get(), *m_chart->curves,
                                              *m_chart->attributes, std::move(openingHost));
    auto snapshotHost = std::make_unique<FakeSnapshotHost>();
    snapshotHost->lines = m_chart->lines.get();
    snapshotHost->attributes = m_chart->attributes.get();
    m_snapshots = std::make_unique<SnapshotStore>(m_chart->plot.get(), *m_chart->curves,
                                                  *m_chart->attributes, *m_chart->undo,
                                                  std::move(snapshotHost));
    auto host = std::make_unique<FakeProjectFilesHost>();
    // The raw pointer has to be taken before the move into ProjectFiles, as the tests read the
    // recorded warnings and notes through it.
    m_host = host.get();
    m_host->lines = m_chart->lines.get();
    m_host->opening = m_opening.get();
    // The working space is a subfolder and not the temporary folder itself, so there is room
    // beside it for files that count as outside yet vanish with the temporary folder.
    m_host->scratch = m_dir->path() + QStringLiteral("/space/");
    QVERIFY(QDir().mkpath(m_host->scratch));
    m_files = std::make_unique<ProjectFiles>(m_chart->plot.get(), *m_chart->curves,
                                             *m_chart->attributes, *m_opening, *m_snapshots,
                                             *m_chart->undo, std::move(host));
}

// Takes the objects down in the reverse order of init(), users before what they use. The folder
// goes last, when nothing can write into it any more.
void TestProjectFilesService::cleanup()
{
    m_files.reset();
    m_snapshots.reset();
    m_opening.reset();
    m_chart.reset();
    m_dir.reset();
}

void TestProjectFilesService::chartSavedToTheWorkingSpaceComesBack()
{
    QCPGraph* si = m_chart->addCurve(QStringLiteral("Si-1"), {1, 2, 3}, {10, 20, 30});
    // The colour a curve text keeps is the one the curve's record holds.
    m_chart->attributes->edit(si).color = QColor(Qt::blue);
    m_chart->addCurve(QStringLiteral("B-1"), {1, 2}, {5, 6});
    const QString path = m_host->scratch + QStringLiteral("undo_temp.txt");
    m_files->saveChartToScratch(path);
    QVERIFY(QFile::exists(path));

    // The chart changes; the working-space file brings it back.
    m_chart->curves->removeGraph(m_chart->curves->find(QStringLiteral("B-1")));
    // The chart now holds Si-1 and Al-1. A load that merely added curves would leave Al-1 in
    // place, and one that did nothing would leave B-1 out.
    m_chart->addCurve(QStringLiteral("Al-1"), {1}, {7});
    // Loading takes the bare file name, while saving took the full path; the name is looked up in
    // the host's working-space folder.
    m_files->loadScratchFile(QStringLiteral("undo_temp.txt"));

    const QList<QCPGraph*> curves = m_chart->curves->graphs();
    QCOMPARE(chartNames(curves), (QStringList{"Si-1", "B-1"}));
    QCOMPARE(chartValues(curves.at(0)), (QList<double>{10, 20, 30}));
    QCOMPARE(chartValues(curves.at(1)), (QList<double>{5, 6}));
    QCOMPARE(curves.at(0)->pen().color(), QColor(Qt::blue));
    // The first loaded curve becomes the one clicked in the legend, so the host is not left with a
    // pointer to a curve that the load replaced.
    QCOMPARE(m_host->legendClicked, curves.at(0));
    QCOMPARE(m_host->legendNotices, 1);
    // The chart before the load is one step of the history.
    QCOMPARE(m_chart->undo->history.count(), 1);
}

// Both paths begin with the text of the working-space folder but resolve outside it:
// ".../space/../thesis.txt" is ".../thesis.txt". Comparing the start of the raw path would let
// them through, so ".." has to be resolved first.
void TestProjectFilesService::filesOutsideTheWorkingSpaceAreRefused_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("beside the working space") << QStringLiteral("../thesis.txt");
    QTest::newRow("another folder") << QStringLiteral("/../other/thesis.txt");
}

void TestProjectFilesService::filesOutsideTheWorkingSpaceAreRefused()
{
    QFETCH(QString, relative);
    m_chart->addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    const QString path = m_host->scratch + relative;
    // Makes the folder "other" for the second row; without it the file below could not be created.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile mine(path);
    QVERIFY(mine.open(QIODevice::WriteOnly));
    // Known content is put in place first, so that a save which went ahead would show as changed
    // bytes.
    mine.write("mine");
    mine.close();
    m_files->saveChartToScratch(path);
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("mine"));
}

// The rows lie one step beyond either end of the permitted range of 1 to 100 curves. The texts are
// compared letter by letter with the start of the warning, spelling included.
void TestProjectFilesService::dispatcherRefusesTooManyOrNoCurves_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("warning");
    QTest::newRow("101 curves") << 101 << QStringLiteral("Ohh! You are saveing more than 100");
    QTest::newRow("no curve") << 0 << QStringLiteral("Ohh! You are saveing less than 1");
}

void TestProjectFilesService::dispatcherRefusesTooManyOrNoCurves()
{
    QFETCH(int, count);
    QFETCH(QString, warning);
    QList<QCPGraph*> curves;
    // The running number keeps the names apart: C0-1, C1-1 and so on up to C100-1 for 101 curves.
    for (int i = 0; i < count; ++i)
        curves << m_chart->addCurve(QStringLiteral("C%1-1").arg(i), {1, 2}, {1, 2});
    const QString path = m_dir->filePath(QStringLiteral("all.tsl"));
    // A refused save returns an empty string, leaves no file behind and warns exactly once.
    QCOMPARE(m_files->saveCurves(path, curves, fTsl), QString());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_host->warnings.size(), 1);
    QVERIFY(m_host->warnings.first().startsWith(warning));
}

void TestProjectFilesService::projectWriterStoresTheChart()
{
    QCPGraph* si = m_chart->addCurve(QStringLiteral("Si-1"), {1, 2, 3}, {10, 20, 30});
    si->setValueAxis(m_chart->plot->yAxis2);
    QCPGraph* b = m_chart->addCurve(QStringLiteral("B-1"), {1, 2}, {5, 6});
    // A hidden curve still belongs to the project; it is stored with its points and its hidden
    // state.
    b->setVisible(false);
    const QString path = m_dir->filePath(QStringLiteral("project.json"));
    m_files->writeProject(path, {si, b}, false);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject top = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(top.value("type").toString(), QStringLiteral("curveList"));
    const QJsonArray list = top.value("curveList").toArray();
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).toObject().value("name").toString(), QStringLiteral("Si-1"));
    QCOMPARE(list.at(0).toObject().value("valueAxis").toString(), QStringLiteral("yAxis2"));
    QCOMPARE(list.at(0).toObject().value("type").toString(), QStringLiteral("curve"));
    // The default of true makes the check strict: if the key "visible" were absent, the result
    // would be true and the comparison would fail.
    QCOMPARE(list.at(1).toObject().value("visible").toBool(true), false);
    QCOMPARE(list.at(1).toObject().value("curveData").toArray().size(), 2);
    QVERIFY(m_host->warnings.isEmpty());
}

void TestProjectFilesService::aProjectThatCannotBeWrittenIsReported()
{
    QCPGraph* si = m_chart->addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    // The folder "missing" is never created, and QFile does not create folders, so opening the
    // file for writing fails.
    m_files->writeProject(m_dir->filePath(QStringLiteral("missing/project.json")), {si}, true);
    QCOMPARE(m_host->warnings, QStringList{"File cannot be saved"});
    QCOMPARE(m_host->notes, QStringList{"File cannot be saved"});
}

void TestProjectFilesService::pictureSizesThatWouldExhaustMemoryAreRefused_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("written");
    QTest::newRow("small") << 60 << 40 << true;
    // One past the limit for a side, with a height of 10 so that the length is what stands out and
    // not the area.
    QTest::newRow("a side too long") << ProjectFiles::maxPictureSide + 1 << 10 << false;
    // 10000 by 10000 is 100 million pixels, about 400 MB at four bytes a pixel.
    QTest::newRow("too many pixels") << 10000 << 10000 << false;
}

void TestProjectFilesService::pictureSizesThatWouldExhaustMemoryAreRefused()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, written);
    m_chart->addCurve(QStringLiteral("Si-1"), {1, 2}, {1, 2});
    const QString path = m_dir->filePath(QStringLiteral("chart.png"));
    // One flag decides three results: the return value, whether the file exists and whether the
    // host stayed without a warning. A refusal therefore has to be reported and must not leave a
    // partial file.
    QCOMPARE(m_files->exportPicture(path, width, height), written);
    QCOMPARE(QFile::exists(path), written);
    QCOMPARE(m_host->warnings.isEmpty(), written);
    // Reads the picture back, as the file has to have exactly the pixels asked for, whatever the
    // size of the chart on screen.
    if (written)
        QCOMPARE(QImage(path).size(), QSize(width, height));
}

// Supplies a main() with the application object that widgets need before they are built. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestProjectFilesService)
#include "tst_projectfilesservice.moc"

// The arrow store on a bare chart with the real curve store and a host that
// records what the store asks: the step's arrows prepared from the store's
// curves, the export written beside a saved data file, the helper's answers
// in step curve names and arrow-line files, the Y-axis items of the chart's
// curves, and a store without a window.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTest>

#include <memory>

#include "arrows/arrowdata.h"
#include "arrows/arrowstore.h"
#include "arrows/arrowstorehost.h"
#include "support/barechart.h"
#include "support/testenvironment.h"

namespace {

// Stands in for the window around the store. It notes what the store asks or reports in plain
// lists, and answers from fields that a test sets beforehand.
class ArrowStoreTestHost : public ArrowStoreHost
{
public:
    void redraw() override { ++redraws; }
    void warn(const QString& text, const QString& title) override
    {
        warnings << title + ": " + text;
    }
    void tellStatus(const QString& text) override { notes << text; }
    QString sideFileName(const QString& dataFileName, const QString& purpose) override
    {
        // The question is recorded even when sideName is empty, so a test can tell "never asked"
        // from "asked without an answer".
        asked << dataFileName + " | " + purpose;
        return sideName;
    }
    QString helperFilePath() override { return helperFile; }
    QString helperSourceCurveId(int actionId) override
    {
        // Only action 4 has a source curve here. The text "N/A" given for other actions ends up
        // inside the curve name, as in "Si-N/A".
        return actionId == 4 ? QStringLiteral("7") : QStringLiteral("N/A");
    }
    void takeRevisedServiceArrows(const QJsonArray& arrows, const QJsonArray& yaxisItems) override
    {
        revised << arrows.size() << yaxisItems.size();
    }

    int redraws = 0;
    QStringList warnings;
    QStringList notes;
    QStringList asked;
    QString sideName;
    QString helperFile;
    QList<int> revised;
};

// Keys run from 0 to count - 1, so a key is also the index of its point.
QVector<double> rampKeys(int count)
{
    QVector<double> keys(count);
    for (int i = 0; i < count; ++i)
        keys[i] = i;
    return keys;
}

ArrowData* arrowBetween(const QString& start, const QString& end, double key)
{
    auto* arrow = new ArrowData(0, nullptr, start, end, QString());
    arrow->setStartKey(key);
    arrow->setEndKey(key);
    return arrow;
}

} // namespace

class TestArrowStore : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void stepArrowsTakeTheStoresCurves();
    void exportGoesBesideTheDataFile_data();
    void exportGoesBesideTheDataFile();
    void helperNamesTheStepAndItsFiles();
    void yaxisItemsOfTheChartsCurves();
    void windowlessStoreFindsNoCurve();

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<BareChart> m_chart;
    // Borrowed pointer: the host itself is handed to the store, so this may be used only between
    // init and cleanup.
    ArrowStoreTestHost* m_host = nullptr;
    std::unique_ptr<ArrowStore> m_store;
};

void TestArrowStore::init()
{
    m_env = std::make_unique<TestEnvironment>();
    m_chart = std::make_unique<BareChart>();
    auto host = std::make_unique<ArrowStoreTestHost>();
    // The pointer must be taken before the move below, which leaves the local unique_ptr empty.
    m_host = host.get();
    m_store = std::make_unique<ArrowStore>(m_chart->plot.get(), *m_chart->curves, std::move(host));
}

void TestArrowStore::cleanup()
{
    // Reverse order of init. The store was built on the chart's plot and curves, so it has to go
    // before they do.
    m_store.reset();
    m_chart.reset();
    m_env.reset();
}

void TestArrowStore::stepArrowsTakeTheStoresCurves()
{
    m_chart->addCurve(QStringLiteral("Al-1"), rampKeys(300), QVector<double>(300, 1e17));
    QCPGraph* end =
        m_chart->addCurve(QStringLiteral("Al-2"), rampKeys(300), QVector<double>(300, 1e18));
    // Only the end curve moves to the second value axis, which is then made logarithmic. This lets
    // the test see that each side of an arrow takes the scale of its own curve's axis.
    end->setValueAxis(m_chart->plot->yAxis2);
    m_chart->plot->yAxis2->setScaleType(QCPAxis::stLogarithmic);
    ArrowList step;
    // An arrow without curve names is given those passed to prepareStep, so its end becomes Al-2.
    step.append(arrowBetween(QString(), QString(), 100));
    // This arrow keeps its own names. Al-9 is not on the chart, and that leaves even the start on
    // the existing Al-1 without trait points.
    step.append(arrowBetween(QStringLiteral("Al-1"), QStringLiteral("Al-9"), 120));
    m_store->appendToStep(step);

    m_store->prepareStep(5, QStringLiteral("Al-1"), QStringLiteral("Al-2"));
    const ArrowList& prepared = m_store->singleActionArrowList;
    QCOMPARE(prepared.at(0)->getActionId(), 5);
    QCOMPARE(prepared.at(0)->getEndCurveName(), QStringLiteral("Al-2"));
    QCOMPARE(prepared.at(0)->getTraitPointsCount(QStringLiteral("startTrait")), 50);
    QVERIFY(!prepared.at(0)->isCurveInLogAxis(QStringLiteral("startTrait")));
    QVERIFY(prepared.at(0)->isCurveInLogAxis(QStringLiteral("endTrait")));
    // A curve the store does not hold gives no traits.
    QCOMPARE(prepared.at(1)->getTraitPointsCount(QStringLiteral("startTrait")), 0);
    // Al-1 serves both arrows but is counted once, and Al-9 has no curve to return, which leaves
    // Al-1 and Al-2.
    QCOMPARE(m_store->curvesOf(prepared).size(), 2);

    // The store's step holds the same pointers as the local list. The arrow taken out belongs to
    // the caller, who deletes it, and it must be out of the step before that.
    QCOMPARE(m_store->takeLastOfStep(), step.at(1));
    delete step.at(1);
    m_store->clearStep();
    QVERIFY(m_store->singleActionArrowList.isEmpty());
    // Taking from an empty step gives a null pointer.
    QVERIFY(!m_store->takeLastOfStep());
    QCOMPARE(m_host->redraws, 1);
}

void TestArrowStore::exportGoesBesideTheDataFile_data()
{
    QTest::addColumn<bool>("withArrows");
    QTest::addColumn<bool>("writable");
    QTest::newRow("accepted arrows") << true << true;
    QTest::newRow("none accepted") << false << true;
    // A parent that is a regular file refuses the write, even for root.
    QTest::newRow("refused write") << true << false;
}

void TestArrowStore::exportGoesBesideTheDataFile()
{
    QFETCH(bool, withArrows);
    QFETCH(bool, writable);
    const QString blocker = m_env->writeFile(QStringLiteral("blocker"), "a file");
    const QString side = writable ? m_env->filePath(QStringLiteral("run - ArrowLineData.txt"))
                                  : blocker + QStringLiteral("/run - ArrowLineData.txt");
    // The host answers with a .txt name, but the store writes JSON: the four characters of ".txt"
    // are cut off and ".json" is put in their place.
    const QString written = side.left(side.size() - 4) + QStringLiteral(".json");
    m_host->sideName = side;
    if (withArrows) {
        ArrowList step;
        step.append(arrowBetween(QStringLiteral("Si-1"), QStringLiteral("Si-2"), 30));
        m_store->appendToStep(step);
        // Putting arrows into the step is not enough. The export writes only what this call has
        // accepted.
        m_store->saveSingleActionArrowsForExport();
    }
    m_store->writeExportBeside(m_env->filePath(QStringLiteral("run.txt")));

    QCOMPARE(QFile::exists(written), withArrows && writable);
    // With nothing accepted the host is not even asked for a name, so the user is not bothered.
    QCOMPARE(m_host->asked.size(), withArrows ? 1 : 0);
    if (withArrows)
        QCOMPARE(m_host->asked.first(),
                 m_env->filePath(QStringLiteral("run.txt")) + " | ArrowLineData");
    // The status text appears only when the write fails, and it names the JSON path that was
    // tried, not the name the host gave.
    QCOMPARE(m_host->notes,
             withArrows && !writable
                 ? QStringList{QStringLiteral("Arrow line data cannot be saved: ") + written}
                 : QStringList());
}

void TestArrowStore::helperNamesTheStepAndItsFiles()
{
    // The part before the dash is kept and the number is replaced by the host's answer: Si-3 at
    // action 4 becomes Si-7. A name without a dash, as in the next line, counts as the front part
    // as a whole.
    QCOMPARE(m_store->stepCurveName(QStringLiteral("Si-3"), 4), QStringLiteral("Si-7"));
    QCOMPARE(m_store->stepCurveName(QStringLiteral("Si"), 2), QStringLiteral("Si-N/A"));

    QDir(m_env->path()).mkdir(QStringLiteral("project"));
    // The helper file itself is never created, because only its folder matters for finding the
    // arrow files.
    m_host->helperFile = m_env->filePath(QStringLiteral("project/steps.apj"));
    // A failed search gives the text "Not Found" and not an empty string, so callers cannot test
    // for emptiness alone.
    QCOMPARE(m_store->lineDataFileName(QStringLiteral("User")), QStringLiteral("Not Found"));
    QVERIFY(m_store->isLineDataFileMissing(QString()));
    const QString revised = m_env->writeFile(
        QStringLiteral("project/UserRevisedApiArrowData.json"),
        R"({"arrowList": [{"startPos": [1, 2]}, {"startPos": [3, 4]}], "YaxisList": [{}]})");
    QCOMPARE(m_store->lineDataFileName(QStringLiteral("UserRevisedAPIArrow")), revised);
    QCOMPARE(m_store->lineDataArray(revised, QStringLiteral("arrowList")).size(), 2);
    // Runs the whole chain: the helper file's folder, the file found in it, its two arrays, and
    // the hand-over to the host, which notes 2 arrows and 1 Y-axis item.
    m_store->loadUserRevisedServiceArrows();
    QCOMPARE(m_host->revised, (QList<int>{2, 1}));
}

void TestArrowStore::yaxisItemsOfTheChartsCurves()
{
    m_chart->addCurve(QStringLiteral("B-1"), {5, 10, 40}, {1, 2, 3});
    m_chart->addCurve(QStringLiteral("B-2"), {5, 10, 40}, {1, 2, 3});
    m_store->updateYaxisItem(QStringLiteral("B-1"), QStringLiteral("B-2"), 30, 10, 3);
    // No item spans a curve the store does not hold.
    m_store->updateYaxisItem(QStringLiteral("B-9"), QStringLiteral("B-2"), 30, 10, 3);
    QCOMPARE(m_store->totalYaxisList.count(), 1);
    const ArrowData* item = m_store->totalYaxisList.at(0);
    // The item spans the curves' whole key range, from the first key 5 to the last key 40, and not
    // the values 30 and 10 that were passed.
    QCOMPARE(item->getStartKey(), 5.0);
    QCOMPARE(item->getEndKey(), 40.0);
    QCOMPARE(item->getActionId(), 3);
    QCOMPARE(item->getArrowCreator(), QStringLiteral("User"));
    // On the linear Y1 the factor is the difference of the two values.
    const QVariantList data = m_store->yaxisDataOf(QStringLiteral("B-1"), QString());
    // The second entry is that factor, 30 - 10 = 20. The creator is "User" although the call did
    // not name one.
    QCOMPARE(data, (QVariantList{40.0, 20.0, QStringLiteral("User")}));
}

void TestArrowStore::windowlessStoreFindsNoCurve()
{
    m_chart->addCurve(QStringLiteral("Al-1"), rampKeys(300), QVector<double>(300, 1e17));
    // Built on the plot alone, without a curve store or a host. Al-1 is on the chart, yet this
    // store must not find it.
    ArrowStore bare(m_chart->plot.get());
    ArrowList step;
    step.append(arrowBetween(QStringLiteral("Al-1"), QStringLiteral("Al-1"), 100));
    bare.appendToStep(step);
    bare.prepareStep(1, QString(), QString());
    QCOMPARE(bare.singleActionArrowList.at(0)->getTraitPointsCount(QStringLiteral("startTrait")),
             0);
    QVERIFY(bare.curvesOf(step).isEmpty());
    // With no host to name a source curve, the number falls back to "N/A".
    QCOMPARE(bare.stepCurveName(QStringLiteral("Al-1"), 1), QStringLiteral("Al-N/A"));
}

// The chart is a widget, so these tests need a full application object, unlike the other arrow
// tests.
QTEST_MAIN(TestArrowStore)
#include "tst_arrowstore.moc"

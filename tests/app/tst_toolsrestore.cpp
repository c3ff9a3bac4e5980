/*
 * Exercises how a workbench reopens analysis windows from saved JSON and how it moves files by key
 * word. Restores are driven either through a whole list file or by calling one window kind's
 * restore method with a JSON object. The outcome is then read from the window registry, the
 * creation signal, the frame titles and the settings each window kept. Every test builds its own
 * environment and then its own workbench, so no windows or files pass from one test to the next.
 * Functions ending in _data supply the rows for the test of the same name.
 */
#include <QTest>

#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "calibration/fouryuananalysiswindow.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/tof_sims_analysiswindow.h"
#include "platform/workbenchsignals.h"
#include "quantification/quantitativeanalysiswindow.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

class TestToolsRestore : public QObject
{
    Q_OBJECT
private slots:
    void listFileReopensWindows();
    void titleBase_data();
    void titleBase();
    void eachRestoreOpensItsKind_data();
    void eachRestoreOpensItsKind();
    void writtenListReadsBack();
    void moveFile_data();
    void moveFile();
    void moveFileKeepsSourceOnNameClash();
};

void TestToolsRestore::listFileReopensWindows()
{
    // Declared before the workbench because locals are destroyed in reverse order, so the
    // environment outlives the workbench that uses it.
    TestEnvironment env;
    const QString path = env.filePath(QStringLiteral("analysis_window_list.v2.json"));
    QVERIFY(QFile::copy(QStringLiteral(TESSALINE_TEST_DATA "/analysis_window_list.v2.json"), path));
    TestWorkbench wb;
    QList<AnalyzeWindow*> announced;
    QObject::connect(wb.window->workbenchSignals(), &WorkbenchSignals::specialReworkWindowCreated,
                     [&announced](AnalyzeWindow* w) { announced.append(w); });
    // Opened by hand before the load, so the test can show that restoring adds new windows and
    // neither reuses nor retitles this one.
    PcorVcselAnalysisWindow* before = wb->on_actionPcor_Vcsel_Analysis_triggered();

    QVERIFY(wb->openJsonFile(path, true));

    // Three are expected: the one opened by hand plus two from the file.
    const QList<PcorVcselAnalysisWindow*> pcors = wb->findChildren<PcorVcselAnalysisWindow*>();
    QCOMPARE(pcors.size(), 3);
    // The count is also three, but made up differently: two Pcor windows and one quantitative
    // window. The window opened by hand does not emit this signal.
    QCOMPARE(announced.size(), 3);
    auto* first = qobject_cast<PcorVcselAnalysisWindow*>(announced.at(0));
    auto* second = qobject_cast<PcorVcselAnalysisWindow*>(announced.at(1));
    QVERIFY(first && second && first != before && second != before);
    // The registry member names the second window of the file; both carry the file's base name.
    QCOMPARE(wb->windows()->open<PcorVcselAnalysisWindow>(), second);
    for (PcorVcselAnalysisWindow* window : {first, second})
        QCOMPARE(window->frame()->windowTitle(),
                 QStringLiteral("analysis_window_list - Pcor Vcsel Analysis Window"));
    QCOMPARE(before->frame()->windowTitle(), QStringLiteral("Pcor Vcsel Analysis Window"));
    // Ties announcement order to content: the window announced first must hold the settings whose
    // run is 1.
    QCOMPARE(first->loadedSettings().value("run").toInt(), 1);
    QCOMPARE(first->loadedSettings().value("fileName").toString(),
             QStringLiteral("analysis_window_list.v2.json"));
    // The settings carry both forms of the name: fileName is the bare name, while loadFilePath is
    // the full path given to openJsonFile.
    QCOMPARE(first->loadedSettings().value("loadFilePath").toString(), path);

    QCOMPARE(wb->windows()->all<QuantitativeAnalysisWindow>().size(), 1);
    QuantitativeAnalysisWindow* quantitative =
        wb->windows()->all<QuantitativeAnalysisWindow>().first();
    QCOMPARE(announced.at(2), quantitative);
    QCOMPARE(quantitative->windowTitle(),
             QStringLiteral("analysis_window_list - Quantitative Analysis Window"));

    // The spectrum window keeps its title and is not announced.
    QCOMPARE(wb->windows()->all<TOF_SIMS_AnalysisWindow>().size(), 1);
    TOF_SIMS_AnalysisWindow* spectrum = wb->windows()->all<TOF_SIMS_AnalysisWindow>().first();
    QCOMPARE(spectrum->windowTitle(), QStringLiteral("TOF-SIMS Analysis Window"));
    QVERIFY(spectrum->loadedSettings().contains("plots"));
    // The whole load must finish without showing the user a message.
    QCOMPARE(wb.prompter->messageCount(), 0);
}

void TestToolsRestore::titleBase_data()
{
    // A QVariant column lets one row hold text, a number or nothing at all.
    QTest::addColumn<QVariant>("fileName");
    QTest::addColumn<QString>("title");
    QTest::newRow("one dot") << QVariant("run.json") << "run - Four Yuan Depth Calibration";
    // The base name ends at the first dot, not the last: "run.a.json" gives "run", not "run.a".
    QTest::newRow("two dots") << QVariant("run.a.json") << "run - Four Yuan Depth Calibration";
    // An empty base name still leaves the separator, so the title starts with a space and a dash.
    QTest::newRow("leading dot") << QVariant(".json") << " - Four Yuan Depth Calibration";
    QTest::newRow("missing") << QVariant() << " - Four Yuan Depth Calibration";
    // A number is not converted to text; 12 gives the same title as a missing name.
    QTest::newRow("not a text") << QVariant(12) << " - Four Yuan Depth Calibration";
}

void TestToolsRestore::titleBase()
{
    QFETCH(QVariant, fileName);
    QFETCH(QString, title);
    TestEnvironment env;
    TestWorkbench wb;
    QJsonObject object{{"type", "Four Yuan Analysis Window"}};
    // An invalid variant means the key is left out altogether, which differs from inserting a JSON
    // null.
    if (fileName.isValid())
        object.insert(QStringLiteral("fileName"), QJsonValue::fromVariant(fileName));
    wb->createFourYuanAnalysisWindow_byJsonObject(object);
    // QVERIFY leaves the test on failure, so the next line never dereferences a null window.
    QVERIFY(wb->windows()->open<FourYuanAnalysisWindow>());
    QCOMPARE(wb->windows()->open<FourYuanAnalysisWindow>()->windowTitle(), title);
}

void TestToolsRestore::eachRestoreOpensItsKind_data()
{
    // Method names are kept as bytes because invokeMethod looks them up as a C string.
    QTest::addColumn<QByteArray>("restore");
    QTest::addColumn<QString>("title");
    // True where the window sits inside a separate frame widget, false where the window is its own
    // frame.
    QTest::addColumn<bool>("scrollFramed");
    QTest::newRow("four yuan") << QByteArray("createFourYuanAnalysisWindow_byJsonObject")
                               << "Four Yuan Depth Calibration" << false;
    QTest::newRow("vcsel al concentration")
        << QByteArray("createVcselAlConcentrationCalibrationAnalysisWindow_byJsonObject")
        << "Vcsel Al Concentration Calibration Analysis Window" << true;
    QTest::newRow("vcsel al depth") << QByteArray("createVcselAlDepthCalibrationAnalysisWindow_byJsonObject")
                                    << "Vcsel Al Depth Calibration Analysis Window" << true;
    QTest::newRow("rsf") << QByteArray("createRSFQuantificationCalibrationAnalysisWindow_byJsonObject")
                         << "RSF Quantification Calibration Analysis Window" << true;
    QTest::newRow("conc x") << QByteArray("createAdjustElementConcentration_xAxis_AnalysisWindow_byJsonObject")
                            << "Adjust Element Concentration xAxis Analysis Window" << true;
    QTest::newRow("conc y") << QByteArray("createAdjustElementConcentration_yAxis_AnalysisWindow_byJsonObject")
                            << "Adjust Element Concentration yAxis Analysis Window" << true;
}

void TestToolsRestore::eachRestoreOpensItsKind()
{
    QFETCH(QByteArray, restore);
    QFETCH(QString, title);
    QFETCH(bool, scrollFramed);
    TestEnvironment env;
    TestWorkbench wb;
    AnalyzeWindow* announced = nullptr;
    QObject::connect(wb.window->workbenchSignals(), &WorkbenchSignals::specialReworkWindowCreated,
                     [&announced](AnalyzeWindow* w) { announced = w; });
    const QJsonObject object{{"type", title}, {"fileName", "kept.json"}, {"limit", 3}};
    // The lookup happens at run time, so a renamed or non-invokable method makes this return false
    // instead of failing to compile. Within one thread the call is direct, so the signal has
    // already arrived when it returns.
    QVERIFY(QMetaObject::invokeMethod(wb.window, restore.constData(), Q_ARG(QJsonObject, object)));
    QVERIFY(announced);
    QCOMPARE(announced->frame() != announced, scrollFramed);
    QVERIFY(announced->frame()->isVisible());
    QCOMPARE(announced->frame()->windowTitle(), QStringLiteral("kept - ") + title);
    // The whole object is compared, so a restore that adds, drops or changes a key fails here.
    QCOMPARE(announced->loadedSettings(), object);
    // Closing the frame ends the window.
    QPointer<AnalyzeWindow> guard(announced);
    announced->frame()->close();
    // No event loop is running inside the test, so deferred deletions have to be delivered by hand
    // before the guard can become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(guard.isNull());
}

void TestToolsRestore::writtenListReadsBack()
{
    TestEnvironment env;
    TestWorkbench wb;
    // The n values 1 and 2 tell the two otherwise equal records apart after the round trip.
    wb->recordQuantitativeAnalysisWindow_jsonObject({{"type", "Quantitative Analysis Window"}, {"n", 1}});
    wb->recordQuantitativeAnalysisWindow_jsonObject({{"type", "Quantitative Analysis Window"}, {"n", 2}});
    QCOMPARE(wb->quantitativeAnalysisWindowJsonArray.size(), 2);
    const QString path = env.filePath(QStringLiteral("kept.windows.tsl"));
    QCOMPARE(wb->saveAnalysisWindowData_inJsonFormat(path), QStringLiteral("done"));
    // A successful save empties the pending records, so the windows found below can only come from
    // the file.
    QVERIFY(wb->quantitativeAnalysisWindowJsonArray.isEmpty());

    QVERIFY(wb->openJsonFile(path, true));
    QCOMPARE(wb->windows()->all<QuantitativeAnalysisWindow>().size(), 2);
    for (int i = 0; i < 2; ++i) {
        // Windows come back in the order they were recorded: index 0 holds n = 1 and index 1 holds
        // n = 2.
        QuantitativeAnalysisWindow* window = wb->windows()->all<QuantitativeAnalysisWindow>().at(i);
        QCOMPARE(window->loadedSettings().value("n").toInt(), i + 1);
        QCOMPARE(window->windowTitle(), QStringLiteral("kept - Quantitative Analysis Window"));
    }
}

void TestToolsRestore::moveFile_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("keyWord");
    QTest::addColumn<bool>("emptyDestination");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QString>("result");
    // Listed out of name order on purpose. "autosaved_c.json" differs from the key word only in
    // case, and "7.txt" does not contain it.
    const QStringList files = {"AutoSaved_B.json", "autosaved_c.json", "AutoSaved_A.json", "7.txt"};
    // Both matches move, and the result names the last one in name order, B, although B comes
    // first in the list above.
    QTest::newRow("key word, case-sensitive") << files << "AutoSaved" << false
                                              << QStringList{"AutoSaved_A.json", "AutoSaved_B.json"}
                                              << "AutoSaved_B.json";
    QTest::newRow("no match") << files << "Snapshot" << false << QStringList{} << QString();
    // Files match the key word here, yet without a destination nothing moves and the result is
    // empty.
    QTest::newRow("empty destination") << files << "AutoSaved" << true << QStringList{} << QString();
}

void TestToolsRestore::moveFile()
{
    QFETCH(QStringList, files);
    QFETCH(QString, keyWord);
    QFETCH(bool, emptyDestination);
    QFETCH(QStringList, moved);
    QFETCH(QString, result);
    TestEnvironment env;
    TestWorkbench wb;
    QVERIFY(QDir(env.path()).mkpath(QStringLiteral("from")));
    QVERIFY(QDir(env.path()).mkpath(QStringLiteral("to")));
    for (const QString& name : files)
        env.writeFile(QStringLiteral("from/") + name, name.toUtf8());
    // The destination is passed with its trailing slash, and the returned path is expected to be
    // this text followed directly by the file name.
    const QString to = env.filePath(QStringLiteral("to")) + QLatin1Char('/');
    const QString returned =
        wb->moveFile(env.filePath(QStringLiteral("from")), emptyDestination ? QString() : to, keyWord);
    QCOMPARE(returned, result.isEmpty() ? QString() : to + result);
    // Sorted by name, so the moved column must list its files in that order too. The real folder
    // is read even in the empty destination row, to show that nothing arrived.
    QStringList arrived = QDir(to).entryList(QDir::Files, QDir::Name);
    QCOMPARE(arrived, moved);
    // A moved file must be gone from the source, and every other file must still be there.
    for (const QString& name : files)
        QCOMPARE(QFile::exists(env.filePath(QStringLiteral("from/") + name)), !moved.contains(name));
}

void TestToolsRestore::moveFileKeepsSourceOnNameClash()
{
    TestEnvironment env;
    TestWorkbench wb;
    QVERIFY(QDir(env.path()).mkpath(QStringLiteral("from")));
    QVERIFY(QDir(env.path()).mkpath(QStringLiteral("to")));
    env.writeFile(QStringLiteral("from/AutoSaved_A.json"), "new");
    env.writeFile(QStringLiteral("from/AutoSaved_B.json"), "b");
    env.writeFile(QStringLiteral("to/AutoSaved_A.json"), "old");
    const QString to = env.filePath(QStringLiteral("to")) + QLatin1Char('/');
    // The clash on A does not stop the run: A is skipped, B still moves, and B's new path is
    // returned.
    QCOMPARE(wb->moveFile(env.filePath(QStringLiteral("from")), to, QStringLiteral("AutoSaved")),
             to + QStringLiteral("AutoSaved_B.json"));
    // Neither the source nor the file already there is lost.
    QFile source(env.filePath(QStringLiteral("from/AutoSaved_A.json")));
    QVERIFY(source.open(QIODevice::ReadOnly));
    QCOMPARE(source.readAll(), QByteArray("new"));
    QFile kept(to + QStringLiteral("AutoSaved_A.json"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));
    QVERIFY(!QFile::exists(env.filePath(QStringLiteral("from/AutoSaved_B.json"))));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a .cpp file,
// not in a header.
QTEST_MAIN(TestToolsRestore)
#include "tst_toolsrestore.moc"

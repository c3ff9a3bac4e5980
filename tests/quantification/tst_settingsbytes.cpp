// The settings files of the quantification and calibration windows, byte
// for byte: each window restored from one settings object that gives every
// key it reads a value of its own, then saved by its Save (and, for the
// windows that auto-save, closed). The plain bytes of every file are the
// ones recorded in tests/data/settings_bytes/ when these files were
// settled; keys, their order, the texts and the layout of the JSON all stay.
#include <QTest>

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <functional>

#include "analysis/analyzewindow.h"
#include "app/vorlixworkbench.h"
#include "analysis/windowregistry.h"
#include "calibration/fouryuananalysiswindow.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "files/datafilecipher.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/quantitativeanalysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

// Named, so that a batch of the unity build meets no second definition.
namespace settingsbytes {

using Wb = VorlixWorkbench;

// One window kind: its restore entry, the window it opened, its Save and
// the file it writes into the working space when it closes (none for the
// quantitative window).
struct Kind
{
    // Goes into the settings object as "type". It is also part of the saved bytes, so it has to
    // match the window's own text exactly.
    QString type;
    std::function<void(Wb*, const QJsonObject&)> restore;
    // May return null when no such window is open; the test checks that before it saves.
    std::function<AnalyzeWindow*(Wb*)> window;
    std::function<void(AnalyzeWindow*)> save;
    // An empty name ends the test after Save. The yaxis_controller entry has none either, so
    // closing is compared for the y-axis window under "yaxis" alone.
    QString autoSaved;
};

// The cast is unchecked: the window has to come from the window function of the same table entry.
template <class W> W* as(AnalyzeWindow* w)
{
    return static_cast<W*>(w);
}

const QMap<QString, Kind>& kinds()
{
    using X = AdjustElementConcentration_xAxis_AnalysisWindow;
    using Y = AdjustElementConcentration_yAxis_AnalysisWindow;
    using Rsf = RSFQuantificationCalibrationAnalysisWindow;
    using Conc = VcselAlConcentrationCalibrationAnalysisWindow;
    using Depth = VcselAlDepthCalibrationAnalysisWindow;
    using Pcor = PcorVcselAnalysisWindow;
    using Four = FourYuanAnalysisWindow;
    using Quan = QuantitativeAnalysisWindow;
    // A key serves three times: as the data row's name, as the name of the saved file and as the
    // name of the recorded file. Renaming one means renaming its recorded .json too.
    static const QMap<QString, Kind> table{
        {"xaxis",
         {"Adjust Element Concentration xAxis Analysis Window",
          [](Wb* wb, const QJsonObject& s) {
              wb->createAdjustElementConcentration_xAxis_AnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<X>();
          },
          [](AnalyzeWindow* w) { as<X>(w)->saveButtonClicked(); },
          "AutoSaved_AdjustElementConcentration_xAxis_AnalysisWindow.json"}},
        {"yaxis",
         {"Adjust Element Concentration yAxis Analysis Window",
          [](Wb* wb, const QJsonObject& s) {
              wb->createAdjustElementConcentration_yAxis_AnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<Y>();
          },
          [](AnalyzeWindow* w) { as<Y>(w)->saveFileButtonClicked(); },
          "AutoSaved_AdjustElementConcentration_yAxis_AnalysisWindow.json"}},
        {"yaxis_controller",
         {"Adjust Element Concentration yAxis Analysis Window",
          [](Wb* wb, const QJsonObject& s) {
              // Restores through the same entry as "yaxis"; the two entries differ in the Save
              // button they press, and so in the recorded bytes.
              wb->createAdjustElementConcentration_yAxis_AnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<Y>();
          },
          [](AnalyzeWindow* w) { as<Y>(w)->saveControllerButtonClicked(); },
          QString()}},
        {"rsf",
         {"RSF Quantification Calibration Analysis Window",
          [](Wb* wb, const QJsonObject& s) {
              wb->createRSFQuantificationCalibrationAnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<Rsf>();
          },
          [](AnalyzeWindow* w) { as<Rsf>(w)->saveButtonClicked(); },
          "AutoSaved_RSFQuantificationCalibrationAnalysisWindow.json"}},
        {"vcselconcentration",
         {"Vcsel Al Concentration Calibration Analysis Window",
          [](Wb* wb, const QJsonObject& s) {
              wb->createVcselAlConcentrationCalibrationAnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<Conc>();
          },
          [](AnalyzeWindow* w) { as<Conc>(w)->saveButtonClicked(); },
          "AutoSaved_VcselAlConcentrationCalibrationAnalysisWindow.json"}},
        {"vcseldepth",
         {"Vcsel Al Depth Calibration Analysis Window",
          [](Wb* wb, const QJsonObject& s) {
              wb->createVcselAlDepthCalibrationAnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<Depth>();
          },
          [](AnalyzeWindow* w) { as<Depth>(w)->saveButtonClicked(); },
          "AutoSaved_VcselAlDepthCalibrationAnalysisWindow.json"}},
        {"pcor",
         {"Pcor Vcsel Analysis Window",
          [](Wb* wb, const QJsonObject& s) { wb->createPcorVcselAnalysisWindow_byJsonObject(s); },
          [](Wb* wb) -> AnalyzeWindow* { return wb->windows()->open<Pcor>(); },
          [](AnalyzeWindow* w) { as<Pcor>(w)->saveButtonClicked(); },
          "AutoSaved_PcorVcselAnalysisWindow.json"}},
        {"fouryuan",
         {"Four Yuan Analysis Window",
          [](Wb* wb, const QJsonObject& s) { wb->createFourYuanAnalysisWindow_byJsonObject(s); },
          [](Wb* wb) -> AnalyzeWindow* { return wb->windows()->open<Four>(); },
          [](AnalyzeWindow* w) { as<Four>(w)->saveButtonClicked(); },
          "AutoSaved_FourYuanDepthCalibrationAnalysisWindow.json"}},
        {"quantitative",
         {"Quantitative Analysis Window",
          [](Wb* wb, const QJsonObject& s) {
              wb->createQuantitativeAnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              // Looked up in the list of open windows of this type, of which the last is taken. An
              // empty list gives nullptr, because last() must not be called on it.
              const QList<Quan*> list = wb->windows()->all<Quan>();
              return list.isEmpty() ? nullptr : list.last();
          },
          [](AnalyzeWindow* w) { as<Quan>(w)->saveButtonClicked(); },
          QString()}},
    };
    return table;
}

// The texts of the rows and blocks: every key the windows read, each with a
// number of its own (its place in the list), the check boxes checked.
QJsonObject rowOf(int base)
{
    // Forty keys, so two rows whose bases lie at least 40 apart share no number.
    static const char* const texts[] = {
        "lineEdit1", "lineEdit2", "LB",         "RB",         "Tag",     "element1",
        "element2",  "threshold", "thresholdLB", "thresholdRB", "ELMTCount", "REFCount",
        "ELMT_LB",   "ELMT_RB",   "REF_LB",     "REF_RB",     "Conc",    "RSF",
        "RSF1",      "RSF2",      "Ref1LB",     "Ref1RB",     "Ref1Avg", "Ref1Max",
        "Ref1Min",   "a",         "b",          "percentage", "MAX1",    "MAX1LeftBoundary",
        "MAX1RightBoundary", "MAX2", "baseL",   "baseR",      "sr",      "srL",
        "srR",       "depth",     "depthL",     "depthR"};
    // QJsonObject sorts its keys, so the order of the inserts here has no effect on what a window
    // reads.
    QJsonObject row;
    int i = base;
    // The counter is raised before it is used: with base 1000 "lineEdit1" gets 1001 * 10 = 10010,
    // and "depthR", the fortieth key, gets 10400. A value that ends up under the wrong key can be
    // traced back from its number.
    for (const char* key : texts)
        row.insert(QLatin1String(key), QString::number(++i * 10));
    // These keys are not in the list above. They hold names of curves that the test puts on the
    // chart before restoring, so the windows find what they refer to.
    row.insert("element", "E-1");
    row.insert("REF", "Si-1");
    row.insert("REF1", "Si-1");
    row.insert("REF2", "R-1");
    row.insert("elementBase", "E-1");
    row.insert("base", "E-1");
    row.insert("Linked", true);
    row.insert("linkedAllCheckBox", false);
    row.insert("lockedCheckBox", true);
    return row;
}

// A list has the keys of a row at its own level as well, beside the rows it holds. With base 3000
// its own texts start at 30010 and those of its two rows at 31010 and 32010.
QJsonObject inputList(int base)
{
    QJsonObject list = rowOf(base);
    list.insert("type", "SInputListWidget");
    list.insert("inputWidgetList", QJsonArray{rowOf(base + 100), rowOf(base + 200)});
    return list;
}

// A block holds rows of its own and the lists the blocks of the windows keep.
QJsonObject blockOf(int base)
{
    // One shape serves the blocks of all these windows: a window takes the keys it knows, and the
    // others must not turn up in what it saves.
    QJsonObject block = rowOf(base);
    block.insert("engineerInputList", QJsonArray{rowOf(base + 300), rowOf(base + 400)});
    block.insert("C_TESTCorrection", inputList(base + 500));
    block.insert("inputListWidget", inputList(base + 600));
    return block;
}

QJsonObject settingsOf(const Kind& kind)
{
    QJsonObject settings = rowOf(5000);
    settings.insert("type", kind.type);
    // The row lists stand side by side under the different names the windows use, so one settings
    // object fits every kind and only "type" changes.
    settings.insert("inputWidgetList", QJsonArray{blockOf(1000), blockOf(2000)});
    settings.insert("inputListWidget", inputList(3000));
    settings.insert("inverseInputList", inputList(4000));
    settings.insert("radioChoice", 1);
    settings.insert("inverseChecked", true);
    settings.insert("quantitativeElement", "E-1");
    // Five places in each of the three lists, the first two filled and the rest empty, so that
    // empty places go through the round trip too.
    settings.insert("mtxList", QJsonArray{"Si-1", "R-1", "", "", ""});
    settings.insert("rsfList", QJsonArray{"1e20", "2e20", "", "", ""});
    settings.insert("srList", QJsonArray{"1.5", "2.5", "", "", ""});
    return settings;
}

QByteArray recorded(const QString& name)
{
    // The data folder is a macro that must expand to a string literal: it is joined to the next
    // literal at compile time. The recorded files are plain bytes and are not decoded.
    QFile file(QStringLiteral(TESSALINE_TEST_DATA "/settings_bytes/") + name + ".json");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plain bytes of a settings file the window wrote.
QByteArray written(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty array. The expected bytes are checked to be
    // non-empty first, so a missing file fails the comparison instead of matching.
    return file.open(QIODevice::ReadOnly) ? decodeDataBytes(file.readAll()) : QByteArray();
}

} // namespace settingsbytes

// One data-driven test runs over the whole table: restore from a made-up object, save, compare
// with the record, then close and compare the auto-saved file with the same record. Because of
// that last step, Save and auto-save have to write identical plain bytes.
class TestSettingsBytes : public WorkbenchTest
{
    Q_OBJECT
public:
    TestSettingsBytes() : WorkbenchTest(cManager) {}

private slots:
    void savedBytesStay_data();
    void savedBytesStay();
};

void TestSettingsBytes::savedBytesStay_data()
{
    QTest::addColumn<QString>("kind");
    // A new table entry is tested without a change here, but it needs its recorded file. QMap
    // iterates in key order, so the rows run alphabetically.
    for (auto it = settingsbytes::kinds().cbegin(); it != settingsbytes::kinds().cend(); ++it)
        QTest::newRow(qPrintable(it.key())) << it.key();
}

void TestSettingsBytes::savedBytesStay()
{
    QFETCH(QString, kind);
    // operator[] on a const map returns a copy, and the reference keeps that copy alive to the end
    // of the test. An unknown key would give a Kind whose functions are empty.
    const settingsbytes::Kind& k = settingsbytes::kinds()[kind];
    VorlixWorkbench* wb = m_wb->window;
    // The curves have to be on the chart before the restore, since the settings refer to them by
    // name.
    addCurve(wb, "E-1", {0, 10, 20, 30}, {1e17, 2e17, 3e17, 4e17});
    addCurve(wb, "Si-1", {0, 10, 20, 30}, {5e22, 5e22, 5e22, 5e22});
    addCurve(wb, "R-1", {0, 10, 20, 30}, {1, 2, 3, 4});
    k.restore(wb, settingsOf(k));
    // Lets whatever the restore posted run before the window is looked up and saved.
    QCoreApplication::processEvents();
    AnalyzeWindow* window = k.window(wb);
    QVERIFY(window);

    const QByteArray expected = settingsbytes::recorded(kind);
    // Fails with the name of the kind when the record is missing or empty, which is easier to read
    // than a difference in bytes.
    QVERIFY2(!expected.isEmpty(), qPrintable("no recorded bytes for " + kind));
    const QString saved = m_env->filePath(kind + ".json");
    // Queued first, because Save asks for its path during the call.
    m_wb->prompter->answerFile(saved);
    k.save(window);
    QCOMPARE(settingsbytes::written(saved), expected);

    if (k.autoSaved.isEmpty())
        return;
    // Closing has no dialog to answer: the file goes into the working space under the name from
    // the table.
    window->frame()->close();
    QCoreApplication::sendPostedEvents();
    // Deferred deletes are asked for by type, since a general pass may hold them back when no
    // event loop is running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(settingsbytes::written(wb->getDummyPath() + k.autoSaved), expected);
}

// The moc output follows because the test class with Q_OBJECT is defined in this .cpp file.
QTEST_MAIN(TestSettingsBytes)
#include "tst_settingsbytes.moc"

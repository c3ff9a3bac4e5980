// The restore entries of the quantification and calibration windows, fed
// with settings objects that no window wrote: rows past a window's limit are
// left out with one warning, and hostile objects (wrong types, huge counts,
// texts that are no finite number, missing keys, deep nesting) open a window
// that holds what it could take, leaves the chart as it was, saves its
// settings and closes. A window saved to its own file comes back through the
// main window's open.
#include <QTest>

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <functional>

#include "analysis/analyzewindow.h"
#include "analysis/settingsrow.h"
#include "analysis/settingsrowlimit.h"
#include "analysis/settingsrowlistwindow.h"
#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/tessalineplot.h"
#include "analysis/windowregistry.h"
#include "files/jsonfilereader.h"
#include "calibration/fouryuananalysiswindow.h"
#include "calibration/pcorvcselanalysiswindow.h"
#include "calibration/vcselalconcentrationcalibrationanalysiswindow.h"
#include "calibration/vcselaldepthcalibrationanalysiswindow.h"
#include "quantification/adjustelementconcentration_xaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_analysiswindow.h"
#include "quantification/adjustelementconcentration_yaxis_inputwidget.h"
#include "quantification/quantitativeanalysiswindow.h"
#include "quantification/rsfquantificationcalibrationanalysiswindow.h"
#include "quantification/rsfquantificationcalibrationinputwidget.h"
#include "quantification/scombobox.h"
#include "quantification/sboundarylineedit.h"
#include "quantification/slineedit.h"
#include "quantification/sinputlistwidget.h"
#include "support/chartfixtures.h"
#include "support/inputrows.h"
#include "support/saverefusals.h"
#include "support/scriptedprompter.h"
#include "support/workbenchtest.h"

using Block = AdjustElementConcentration_yAxis_InputWidget;
using YWindow = AdjustElementConcentration_yAxis_AnalysisWindow;
using RsfWindow = RSFQuantificationCalibrationAnalysisWindow;
using RsfRow = RSFQuantificationCalibrationInputWidget;

namespace {

// One window kind: its restore entry, the window it opened and that
// window's own settings object; its rows (or labels) stand in the list under
// listKey, or in the list object under it.
struct Kind
{
    QString type;
    // withRows() uses this key to decide whether the rows stand there directly or need a list
    // object around them.
    QString listKey;
    std::function<void(VorlixWorkbench*, const QJsonObject&)> restore;
    // Returns null when no window of the kind is open. The tests also use that to see that a
    // window has gone.
    std::function<AnalyzeWindow*(VorlixWorkbench*)> window;
    // Reads the window's settings without a file, so a test can count what was taken straight
    // after the restore.
    std::function<QJsonObject(AnalyzeWindow*)> settings;
};

// Its instances go into the table as plain functions. The cast is unchecked, so each must stand in
// the entry of its own window type.
template <class W> QJsonObject toJson(AnalyzeWindow* w)
{
    return static_cast<W*>(w)->toJsonObject();
}

// The same for the windows whose settings object comes from getAnalysisWindowJsonObject().
template <class W> QJsonObject analysisJson(AnalyzeWindow* w)
{
    return static_cast<W*>(w)->getAnalysisWindowJsonObject();
}

const QMap<QString, Kind>& kinds()
{
    using Wb = VorlixWorkbench;
    // Built on the first call and shared by all tests. Most data functions name the kinds they
    // want, while the hostile settings run over the whole table, so a new entry joins them at
    // once.
    static const QMap<QString, Kind> table{
        {"xaxis",
         {"Adjust Element Concentration xAxis Analysis Window", "inputListWidget",
          [](Wb* wb, const QJsonObject& s) {
              wb->createAdjustElementConcentration_xAxis_AnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<AdjustElementConcentration_xAxis_AnalysisWindow>();
          },
          toJson<AdjustElementConcentration_xAxis_AnalysisWindow>}},
        {"yaxis",
         {"Adjust Element Concentration yAxis Analysis Window", "inputWidgetList",
          [](Wb* wb, const QJsonObject& s) {
              wb->createAdjustElementConcentration_yAxis_AnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<AdjustElementConcentration_yAxis_AnalysisWindow>();
          },
          [](AnalyzeWindow* w) {
              return static_cast<AdjustElementConcentration_yAxis_AnalysisWindow*>(w)
                  ->toJsonObject();
          }}},
        {"rsf",
         {"RSF Quantification Calibration Analysis Window", "inputWidgetList",
          [](Wb* wb, const QJsonObject& s) {
              wb->createRSFQuantificationCalibrationAnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<RSFQuantificationCalibrationAnalysisWindow>();
          },
          toJson<RSFQuantificationCalibrationAnalysisWindow>}},
        {"vcselconcentration",
         {"Vcsel Al Concentration Calibration Analysis Window", "inputWidgetList",
          [](Wb* wb, const QJsonObject& s) {
              wb->createVcselAlConcentrationCalibrationAnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<VcselAlConcentrationCalibrationAnalysisWindow>();
          },
          toJson<VcselAlConcentrationCalibrationAnalysisWindow>}},
        {"vcseldepth",
         {"Vcsel Al Depth Calibration Analysis Window", "inputWidgetList",
          [](Wb* wb, const QJsonObject& s) {
              wb->createVcselAlDepthCalibrationAnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              return wb->windows()->open<VcselAlDepthCalibrationAnalysisWindow>();
          },
          toJson<VcselAlDepthCalibrationAnalysisWindow>}},
        {"pcor",
         {"Pcor Vcsel Analysis Window", "inputWidgetList",
          [](Wb* wb, const QJsonObject& s) { wb->createPcorVcselAnalysisWindow_byJsonObject(s); },
          [](Wb* wb) -> AnalyzeWindow* { return wb->windows()->open<PcorVcselAnalysisWindow>(); },
          analysisJson<PcorVcselAnalysisWindow>}},
        {"fouryuan",
         {"Four Yuan Analysis Window", "inverseInputList",
          [](Wb* wb, const QJsonObject& s) { wb->createFourYuanAnalysisWindow_byJsonObject(s); },
          [](Wb* wb) -> AnalyzeWindow* { return wb->windows()->open<FourYuanAnalysisWindow>(); },
          analysisJson<FourYuanAnalysisWindow>}},
        {"quantitative",
         {"Quantitative Analysis Window", "avgRectangleLabelList",
          [](Wb* wb, const QJsonObject& s) {
              wb->createQuantitativeAnalysisWindow_byJsonObject(s);
          },
          [](Wb* wb) -> AnalyzeWindow* {
              // last() must not be called on an empty list. The quantitative window may have
              // closed itself during the restore, so null is an ordinary result here.
              const auto& list = wb->windows()->all<QuantitativeAnalysisWindow>();
              return list.isEmpty() ? nullptr : list.last();
          },
          analysisJson<QuantitativeAnalysisWindow>}},
    };
    return table;
}

// The keys the windows read, every one set to value: their window-level
// texts, and the keys of their rows and blocks.
QJsonObject everyKey(const QJsonValue& value)
{
    // Texts, check boxes and numbers get the same value, so whatever type it has, it is wrong for
    // some of the keys. The type and the row lists are not among the keys; callers add those
    // afterwards.
    QJsonObject object;
    for (const char* key : {"lineEdit1",
                            "lineEdit2",
                            "LB",
                            "RB",
                            "Linked",
                            "Tag",
                            "element1",
                            "element2",
                            "linkedAllCheckBox",
                            "lockedCheckBox",
                            "threshold",
                            "thresholdLB",
                            "thresholdRB",
                            "element",
                            "REF",
                            "ELMTCount",
                            "REFCount",
                            "ELMT_LB",
                            "ELMT_RB",
                            "REF_LB",
                            "REF_RB",
                            "Conc",
                            "RSF",
                            "RSF1",
                            "RSF2",
                            "REF1",
                            "REF2",
                            "Ref1LB",
                            "Ref1RB",
                            "Ref1Avg",
                            "Ref1Max",
                            "Ref1Min",
                            "a",
                            "b",
                            "elementBase",
                            "percentage",
                            "MAX1",
                            "MAX1LeftBoundary",
                            "MAX1RightBoundary",
                            "MAX2",
                            "base",
                            "baseL",
                            "baseR",
                            "sr",
                            "srL",
                            "srR",
                            "depth",
                            "depthL",
                            "depthR",
                            "radioChoice",
                            "inverseChecked",
                            "quantitativeElement",
                            "fileName"})
        object.insert(QLatin1String(key), value);
    return object;
}

// A settings object of the kind with the other keys of `base` and `rows`
// where the window reads its rows.
QJsonObject withRows(const Kind& kind, QJsonObject base, const QJsonArray& rows)
{
    // base is a copy, so the caller's object stays as it was. insert() replaces a "type" that is
    // already there, which keeps the object addressed to the right window.
    base.insert("type", kind.type);
    // The x-axis and the four-element window keep their rows one level deeper. For "xaxis" the
    // result is {"inputListWidget": {"inputWidgetList": rows}}, for "rsf" it is
    // {"inputWidgetList": rows}.
    if (kind.listKey == QLatin1String("inputListWidget") ||
        kind.listKey == QLatin1String("inverseInputList"))
        base.insert(kind.listKey, QJsonObject{{"inputWidgetList", rows}});
    else
        base.insert(kind.listKey, rows);
    return base;
}

// A row whose every list holds the same rows again: blocks and lists alike.
QJsonObject nestedRow(const QJsonArray& rows)
{
    // The given rows end up in four places: two lists of the row itself and one inside each of its
    // two list objects. Each level of nesting therefore multiplies the number of paths by four.
    QJsonObject row{{"inputWidgetList", rows}, {"engineerInputList", rows}};
    const QJsonObject list{{"inputWidgetList", rows}};
    row.insert("C_TESTCorrection", list);
    row.insert("inputListWidget", list);
    return row;
}

// Builds the array by repeating one value; a count of 0 gives an empty array.
QJsonArray copies(const QJsonValue& value, int count)
{
    QJsonArray array;
    for (int i = 0; i < count; ++i)
        array.append(value);
    return array;
}

// The rows a window holds, read from its own settings object.
int rowCount(const QJsonObject& settings)
{
    // Counts with the limiter the windows use, but with the largest int as its limit, so nothing
    // is cut and "brought" is the full number. Blocks count as rows beside the rows inside them.
    // The label key is added because quantitative labels are not among the row list keys.
    return SettingsRowLimit::bound(settings, std::numeric_limits<int>::max(),
                                   SettingsRowLimit::rowListKeys() +
                                       QStringList{QStringLiteral("avgRectangleLabelList")})
        .brought;
}

// The warning of a window that took 1000 of the rows (or labels) brought.
QString limitMessage(const QString& type, const QString& noun, int brought)
{
    // The call with two arguments fills %1 and %2 in one pass; the two numbers then take %3 and %4
    // in turn. For 1200 rows the text says that it brings 1200 and that the other 200 are left
    // out.
    return QStringLiteral("The %1 opens at most 1000 %2 from one settings file; this one "
                          "brings %3. The first 1000 are opened, the other %4 are left out.")
        .arg(type, noun)
        .arg(brought)
        .arg(brought - 1000);
}

// Closed and deleted as the event loop does it: what the closing posted
// first, then the window.
void closeWindow(QWidget* frame)
{
    // close() alone does not destroy the window object; that takes the deferred delete delivered
    // at the end.
    frame->close();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Every curve of the chart with its points, as one text.
QStringList chartState(VorlixWorkbench* wb)
{
    // One text for each curve, such as "E-1=0:1e+17,10:2e+17,...", so a renamed, added, removed or
    // reordered curve shows as well as a changed point. QString::number() keeps six significant
    // digits, and a smaller change would not show.
    QStringList state;
    for (QCPGraph* graph : wb->getAllCurves()) {
        QStringList points;
        for (const QCPGraphData& p : *graph->data())
            points << QString::number(p.key) + ":" + QString::number(p.value);
        state << graph->name() + "=" + points.join(",");
    }
    return state;
}

// One RSF row filled in: element and reference, their ranges and the
// concentration.
void fillRsfRow(RsfRow* row, const QString& element,
                const QString& lb, const QString& rb, const QString& ref, const QString& refLb,
                const QString& refRb, const QString& conc)
{
    // The names come before the ranges, because the counts are worked out while the range texts
    // are set and need the curves by then.
    row->elementComboBox->setCurrentText(element);
    row->refComboBox->setCurrentText(ref);
    row->elementLeftLineEdit->setText(lb);
    row->elementRightLineEdit->setText(rb);
    row->refLeftLineEdit->setText(refLb);
    row->refRightLineEdit->setText(refRb);
    row->concentrationLineEdit->setText(conc);
}

} // namespace

// The tests share one path: curves on the chart, a settings object or a saved file into the main
// window, the new window looked up in the registry, then its widgets or its own settings object
// compared. Most of them check the number of messages too, so a restore that succeeds but
// complains does not pass.
class TestSettingsRestore : public WorkbenchTest
{
    Q_OBJECT
public:
    TestSettingsRestore() : WorkbenchTest(cManager) {}

private slots:
    void rowsPastTheLimitAreLeftOut_data();
    void rowsPastTheLimitAreLeftOut();
    void hostileSettingsOpenSafely_data();
    void hostileSettingsOpenSafely();
    void restoredRowsShowWithTheWindow_data();
    void restoredRowsShowWithTheWindow();
    void closeRedrawsOnceWhateverTheRows_data();
    void closeRedrawsOnceWhateverTheRows();
    void xAxisSettingsObjectAndRestore();
    void yAxisSaveButtonsAndRestore_data();
    void yAxisSaveButtonsAndRestore();
    void rsfOpensFromTheMenu();
    void rsfSaveAndRestore();

private:
    VorlixWorkbench* wb() const { return m_wb->window; }
    ScriptedPrompter* prompter() const { return m_wb->prompter; }
    // E-1, Si-1 and R-1 on the chart, so that names in the settings find curves.
    void curves();
};

void TestSettingsRestore::curves()
{
    // Called before a restore, since names are looked up on the chart as it is then. The three
    // curves share their keys, so any range picks the same points from each.
    addCurve(wb(), "E-1", {0, 10, 20, 30}, {1e17, 2e17, 3e17, 4e17});
    addCurve(wb(), "Si-1", {0, 10, 20, 30}, {5e22, 5e22, 5e22, 5e22});
    addCurve(wb(), "R-1", {0, 10, 20, 30}, {1, 2, 3, 4});
}

// Blocks count with their rows, in the order the window reads them; plain
// rows past the limit are in hostileSettingsOpenSafely ("huge counts").
void TestSettingsRestore::rowsPastTheLimitAreLeftOut_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonObject>("settings");
    QTest::addColumn<int>("brought");
    QTest::addColumn<QString>("noun");
    // Carries keys of several kinds of row at once; a window reads those it knows.
    const QJsonObject row{{"LB", "10"}, {"RB", "20"}, {"lineEdit1", "2"}, {"Tag", "Layer"}};
    // 400 blocks of a Controller and a Sample row each: 1,200 rows.
    const QJsonObject list{{"inputWidgetList", QJsonArray{row}}};
    // A block counts as one row beside the two it holds: 400 * (1 + 1 + 1) = 1200. As 1000 is no
    // multiple of three, the rows that are kept cannot all belong to complete blocks.
    QTest::newRow("y-axis blocks and their rows")
        << "yaxis"
        << QJsonObject{{"inputWidgetList",
                        copies(QJsonObject{{"C_TESTCorrection", list}, {"inputListWidget", list}},
                               400)}}
        << 1200 << "rows";
    // 101 * (1 + 9) = 1010, ten more than the limit, although there are only 101 blocks. A limit
    // on the blocks alone would let this pass.
    QTest::newRow("Pcor blocks and their rows")
        << "pcor"
        << QJsonObject{{"inputWidgetList",
                        copies(QJsonObject{{"engineerInputList", copies(QJsonObject(), 9)}}, 101)}}
        << 1010 << "rows";
    // The element and one matrix curve have to be named, or the window cannot make a label. Two of
    // the 1002 labels are left out.
    QTest::newRow("quantitative labels")
        << "quantitative"
        << QJsonObject{{"quantitativeElement", "E-1"},
                       {"mtxList", QJsonArray{"Si-1", "", "", "", ""}},
                       {"avgRectangleLabelList", copies(QJsonObject(), 1002)}}
        << 1002 << "labels";
}

void TestSettingsRestore::rowsPastTheLimitAreLeftOut()
{
    QFETCH(QString, kind);
    QFETCH(QJsonObject, settings);
    QFETCH(int, brought);
    QFETCH(QString, noun);
    const Kind& k = kinds()[kind];
    curves();
    // Added here so that the data rows need not repeat the type text.
    settings.insert("type", k.type);
    k.restore(wb(), settings);
    QCoreApplication::processEvents();
    AnalyzeWindow* window = k.window(wb());
    QVERIFY(window);
    // Counted in what the window would save, so the rows have to be present in the window and not
    // merely accepted by the reader.
    QCOMPARE(rowCount(k.settings(window)), 1000);
    // One warning for the whole restore, however many blocks or lists lost rows.
    QCOMPARE(prompter()->messageCount(), 1);
    QCOMPARE(prompter()->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(prompter()->lastMessage().text, limitMessage(k.type, noun, brought));
    // The window shows again with the rows it took.
    QVERIFY(window->isVisible());
    closeWindow(window->frame());
}

void TestSettingsRestore::hostileSettingsOpenSafely_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QJsonObject>("settings");
    // The rows past the limit: none, or how many the settings bring.
    QTest::addColumn<int>("brought");
    // Texts that look like numbers but give no finite one: "1e400" lies beyond the largest double,
    // about 1.8e308.
    const QJsonValue notFinite[] = {"nan", "-inf", "1e400"};
    // The innermost level is a single empty row; the loop wraps it 200 times.
    QJsonArray deep = QJsonArray{QJsonObject()};
    for (int i = 0; i < 200; ++i)
        deep = QJsonArray{nestedRow(deep)};
    // First a number, a text, null, a bool and an array where a row object belongs, then two real
    // objects whose keys are right but whose values are an array or an object.
    const QJsonArray wrongTypes{1,
                                "a",
                                QJsonValue(),
                                true,
                                QJsonArray{},
                                everyKey(QJsonArray{1, 2}),
                                everyKey(QJsonObject{{"x", 1}})};
    // Eight rows for each kind: three with missing keys or wrong types, one for each of the three
    // texts, one with a huge count and one with deep nesting.
    for (auto it = kinds().cbegin(); it != kinds().cend(); ++it) {
        const QString& name = it.key();
        const Kind& kind = it.value();
        const QString& type = kind.type;
        // Not even a "type": the restore entry alone decides which window opens.
        QTest::addRow("%s: missing keys", qPrintable(name)) << name << QJsonObject() << 0;
        // Each list key holds something other than its list, for example a text for
        // "inputWidgetList" and an array where "inputListWidget" should be an object.
        QTest::addRow("%s: lists of the wrong type", qPrintable(name))
            << name
            << QJsonObject{{"type", type},
                           {"inputWidgetList", "rows"},
                           {"inputListWidget", QJsonArray{1, 2}},
                           {"inverseInputList", "x"},
                           {"avgRectangleLabelList", QJsonObject{{"a", 1}}},
                           {"mtxList", "Si-1"},
                           {"srList", QJsonObject()}}
            << 0;
        QTest::addRow("%s: rows of the wrong types", qPrintable(name))
            << name << withRows(kind, everyKey(QJsonArray{}), wrongTypes) << 0;
        for (const QJsonValue& text : notFinite) {
            QJsonObject row = everyKey(text);
            // everyKey() has put the text into the check boxes too. Real ticks replace it, so that
            // linking and locking are switched on and work with these numbers.
            row.insert("Linked", true);
            row.insert("lockedCheckBox", true);
            row.insert("linkedAllCheckBox", true);
            QJsonObject base = everyKey(text);
            // The curves of the chart, so that the numbers reach the calculations.
            base.insert("quantitativeElement", "E-1");
            // Both names are curves on the chart, so the two filled places get as far as the
            // numbers in the lists below.
            base.insert("mtxList", QJsonArray{"Si-1", "E-1", "", "", ""});
            base.insert("rsfList", copies(text, 5));
            base.insert("srList", copies(text, 5));
            base.insert("base", "E-1");
            base.insert("element1", "E-1");
            // Each corner key is finite, but the width is not: 1.7e308 - (-1.7e308) = 3.4e308
            // overflows to infinity. The corners are also swapped, with the top left one to the
            // right of the other.
            const QJsonObject label{
                {"avgRectangle",
                 QJsonObject{{"topLeftPoint", QJsonObject{{"key", 1.7e308}, {"value", text}}},
                             {"bottomRightPoint", QJsonObject{{"key", -1.7e308}, {"value", 0}}}}},
                {"twoWayArrow", QJsonObject{{"leftBoundary", -1.7e308}, {"rightBoundary", text}}},
                {"checkedList", QJsonArray{true, text}}};
            // One list for every kind: a row window meets the label as a row without known keys,
            // and the quantitative window meets the two rows as labels without a rectangle.
            QJsonArray rows{row, row, label};
            QTest::addRow("%s: %s", qPrintable(name), qPrintable(text.toString()))
                << name << withRows(kind, base, rows) << 0;
        }
        // The quantitative window needs its curves for a label.
        QTest::addRow("%s: huge counts", qPrintable(name))
            << name
            << withRows(kind,
                        {{"quantitativeElement", "E-1"},
                         {"mtxList", QJsonArray{"Si-1", "", "", "", ""}}},
                        copies(QJsonObject(), 100000))
            << 100000;
        // With four copies at each of 200 levels, following every path would mean 4^200 rows, so
        // the restore has to stop by depth or by count. The 0 skips the exact check of rows and
        // message; at most 1000 rows is still required.
        QTest::addRow("%s: deep nesting", qPrintable(name))
            << name << withRows(kind, QJsonObject(), deep) << 0;
    }
}

void TestSettingsRestore::hostileSettingsOpenSafely()
{
    QFETCH(QString, kind);
    QFETCH(QJsonObject, settings);
    QFETCH(int, brought);
    const Kind& k = kinds()[kind];
    curves();
    // Taken after the curves are added and before the restore, so a later difference can come only
    // from the restore or the close.
    const QStringList chart = chartState(wb());
    k.restore(wb(), settings);
    QCoreApplication::processEvents();
    // A QPointer turns null when the window is deleted, so the checks below can ask about it
    // without touching freed memory.
    QPointer<AnalyzeWindow> window = k.window(wb());
    // Whatever was said was a warning.
    for (const ScriptedPrompter::Call& call : prompter()->callsOf("message"))
        QCOMPARE(call.title, QStringLiteral("Warning"));
    // Restoring settings changes no curve.
    QCOMPARE(chartState(wb()), chart);
    // The quantitative window closes when its labels cannot be made.
    if (kind == QLatin1String("quantitative") && (!window || !window->isVisible())) {
        // A window that gives up has to say why with at least one message. There is nothing left
        // to save or close, so the test ends here.
        QVERIFY(prompter()->messageCount() >= 1);
        return;
    }
    QVERIFY(window);
    QVERIFY(window->isVisible());
    const QJsonObject saved = k.settings(window);
    // Holds for the row without a "type" too: the window writes its own and does not hand back
    // what it was given.
    QCOMPARE(saved.value("type").toString(), k.type);
    // Deep nesting is covered by this line: its rows count at every level, not just at the top.
    QVERIFY(rowCount(saved) <= 1000);
    if (brought > 0) {
        // With more than enough rows on offer the window has to fill up to exactly the limit, not
        // give up on the whole list.
        QCOMPARE(rowCount(saved), 1000);
        QCOMPARE(prompter()->messageCount(), 1);
        // The four-element window names itself differently in its warning than in its "type", so
        // its text is picked separately.
        QCOMPARE(prompter()->lastMessage().text,
                 limitMessage(kind == QLatin1String("fouryuan")
                                  ? QStringLiteral("Four Yuan Depth Calibration")
                                  : k.type,
                              kind == QLatin1String("quantitative") ? "labels" : "rows", brought));
    }
    closeWindow(window->frame());
    // Shows that closing destroyed the window and did not merely hide it.
    QVERIFY(!window);
    // Compared a second time because closing takes things off the chart, and no curve may go with
    // them.
    QCOMPARE(chartState(wb()), chart);
}

// A restore fills the window hidden and shows it with every row at once; a
// row the user adds afterwards shows at once too.
void TestSettingsRestore::restoredRowsShowWithTheWindow_data()
{
    QTest::addColumn<QString>("kind");
    // The kinds whose rows stand directly under "inputWidgetList", which is where the settings of
    // this test put them.
    for (const char* kind : {"yaxis", "rsf", "vcselconcentration", "vcseldepth", "pcor"})
        QTest::newRow(kind) << kind;
}

void TestSettingsRestore::restoredRowsShowWithTheWindow()
{
    QFETCH(QString, kind);
    const Kind& k = kinds()[kind];
    curves();
    const QJsonObject list{{"inputWidgetList", copies(QJsonObject{{"LB", "10"}}, 2)}};
    // Has the inner lists of both block windows, the y-axis one and the Pcor one; a window with
    // plain rows passes over them.
    const QJsonObject block{{"engineerInputList", copies(QJsonObject{{"element", "E-1"}}, 2)},
                            {"C_TESTCorrection", list},
                            {"inputListWidget", list}};
    const QJsonObject settings{{"type", k.type}, {"inputWidgetList", copies(block, 3)}};
    k.restore(wb(), settings);
    QCoreApplication::processEvents();
    // Gives null if the window is not of the common row-list type, which the next check catches.
    auto* window = qobject_cast<SettingsRowListWindow*>(k.window(wb()));
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // settingsRows() holds the three top-level entries; the search below goes down into the blocks
    // as well.
    QCOMPARE(window->settingsRows().size(), 3);
    const QList<SettingsRow*> rows = window->findChildren<SettingsRow*>();
    // For the y-axis window both sides are 3 * (1 + 2 + 2) = 15, for the Pcor window 3 * (1 + 2) =
    // 9. Equal numbers mean that the visibility check reaches the inner rows too.
    QCOMPARE(rowCount(k.settings(window)), rows.size());
    // isVisible() is true only if every ancestor is shown too, so a row, a block or a list left
    // hidden after the filling fails here.
    for (const SettingsRow* row : rows)
        QVERIFY2(row->isVisible(), row->metaObject()->className());
    // The window is on screen by now. A widget added to a visible parent stays hidden until it is
    // shown, so adding a row has to do that itself.
    window->addButton()->click();
    QCOMPARE(window->settingsRows().size(), 4);
    QVERIFY(window->settingsRows().last()->isVisible());
    QCOMPARE(prompter()->messageCount(), 0);
    closeWindow(window->frame());
}

// A window closing its rows takes each row's boundary lines off the chart:
// the chart is redrawn (one theme pass over every curve and line) once for
// the window, as for a window of one row, not once for every line.
void TestSettingsRestore::closeRedrawsOnceWhateverTheRows_data()
{
    QTest::addColumn<QString>("kind");
    for (const char* kind : {"fouryuan", "xaxis", "yaxis", "rsf", "vcselconcentration"})
        QTest::newRow(kind) << kind;
}

void TestSettingsRestore::closeRedrawsOnceWhateverTheRows()
{
    QFETCH(QString, kind);
    const Kind& k = kinds()[kind];
    curves();
    // Boundary lines are graphs as well, so this count, compared again at the end, shows whether
    // one was left behind.
    const int graphs = wb()->ui->customPlot->graphCount();
    // The theme passes that closing a window of that many rows costs.
    const auto closing = [&](int rows) {
        const QJsonObject row{{"LB", "10"}, {"RB", "20"}, {"element", "E-1"}};
        // "base" and "inverseChecked" are for the four-element window, whose rows sit in its
        // inverse list; other kinds ignore what they do not read.
        QJsonObject settings =
            withRows(k, QJsonObject{{"base", "E-1"}, {"inverseChecked", true}}, copies(row, rows));
        k.restore(wb(), settings);
        QCoreApplication::processEvents();
        AnalyzeWindow* window = k.window(wb());
        // A window that took fewer rows would close more cheaply and hide a cost for each row. It
        // gives -1, which can never equal the result for one row once that is known to be 0 or
        // more.
        if (!window || rowCount(k.settings(window)) != rows)
            return -1;
        // Every boundary input of the window with its line on the chart.
        for (SBoundaryLineEdit* input : window->findChildren<SBoundaryLineEdit*>())
            input->displayBoundary(input, QStringLiteral("stop"));
        // Read after the lines are drawn, because drawing them may cost passes of its own and only
        // the close is measured.
        const int before = wb()->ui->customPlot->themePasses();
        closeWindow(window->frame());
        // A window that is still registered after the close did not go through the whole teardown,
        // so its passes would not be comparable.
        return k.window(wb()) ? -1 : wb()->ui->customPlot->themePasses() - before;
    };
    const int oneRow = closing(1);
    QVERIFY(oneRow >= 0);
    // 1000 is the most a restore takes without a warning, so this is the largest window that still
    // leaves the message count at 0. Equal numbers mean that the cost does not grow with the rows.
    QCOMPARE(closing(1000), oneRow);
    QCOMPARE(wb()->ui->customPlot->graphCount(), graphs);
    QCOMPARE(prompter()->messageCount(), 0);
}

// The x-axis adjustment's settings object through its own encrypted file,
// opened again by the main window.
void TestSettingsRestore::xAxisSettingsObjectAndRestore()
{
    // E-1 and S-1 in group 5, F-1 in group 7; the element E-1 with the row
    // [10, 30) factor 2.
    QCPGraph* e = addCurve(wb(), "E-1", {0, 10, 20, 30, 40}, {1, 2, 3, 4, 5}, Qt::blue);
    QCPGraph* s = addCurve(wb(), "S-1", {0, 15, 30}, {7, 8, 9}, Qt::red);
    QCPGraph* f = addCurve(wb(), "F-1", {0, 10, 20}, {1, 1, 1}, Qt::green);
    // Group numbers are set after the curves exist: two curves share group 5 and one stands apart
    // in group 7.
    wb()->setGroupId(e, 5);
    wb()->setGroupId(s, 5);
    wb()->setGroupId(f, 7);
    AdjustElementConcentration_xAxis_AnalysisWindow* window =
        wb()->on_actionElement_Conc_xAxis_triggered();
    window->inputListWidget->element1ComboBox->setCurrentText("E-1");
    addInputRow(window->inputListWidget, "10", "30", "2");
    // The factor "x" is no number. It is typed in on purpose: the round trip compares texts, so it
    // has to come back as it was entered.
    addInputRow(window->inputListWidget, "30", "40", "x", QString(), "Cap");
    const QJsonObject settings = window->toJsonObject();
    QCOMPARE(settings.value("type").toString(),
             QStringLiteral("Adjust Element Concentration xAxis Analysis Window"));
    const QJsonObject list = settings.value("inputListWidget").toObject();
    QCOMPARE(list.value("type").toString(), QStringLiteral("SInputListWidget"));
    QCOMPARE(list.value("element1").toString(), QStringLiteral("E-1"));
    QCOMPARE(list.value("inputWidgetList").toArray().size(), 2);

    // The name without its ending becomes the front part of the restored window's title; the space
    // in it has to survive.
    const QString path = m_env->filePath(QStringLiteral("depth fix.json"));
    QCOMPARE(window->saveAnalysisWindowData_byFileName(path), QStringLiteral("done"));
    wb()->openPaths({path});
    AdjustElementConcentration_xAxis_AnalysisWindow* restored =
        wb()->getAdjustElementConcentration_xAxis_AnalysisWindow();
    // Opening a file makes a second window and does not fill the first one, which stays open and
    // serves as the reference for the comparisons below.
    QVERIFY(restored != window);
    QCOMPARE(restored->scrollArea->windowTitle(),
             QStringLiteral("depth fix - Adjust Element Concentration xAxis Analysis Window"));
    QCOMPARE(inputRowTexts(restored->inputListWidget), inputRowTexts(window->inputListWidget));
    QCOMPARE(restored->inputListWidget->element1ComboBox->currentText(), QStringLiteral("E-1"));
    // Loading appends to the rows already there.
    restored->loadJsonObject(settings);
    // The file brought two rows and the second load adds the same two again. A caller that wants
    // to replace rows has to clear them first.
    QCOMPARE(restored->inputListWidget->inputWidgets().size(), 4);
}

// The y-axis adjustment's two Save buttons (the whole window, or the
// Controller lists alone), their refusals, and the saved file opened again by
// the main window.
void TestSettingsRestore::yAxisSaveButtonsAndRestore_data()
{
    QTest::addColumn<bool>("controllerOnly");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("message");
    QTest::newRow("file") << false << "pieces.json" << true << QString();
    QTest::newRow("controller only") << true << "pieces.json" << true << QString();
    // The dialog is answered, but the name is refused with a message and nothing is written.
    QTest::newRow("file, not a .json name")
        << false << "pieces.txt" << false << notJsonNameRefusal;
    // A cancelled dialog is silent: no file and no message.
    QTest::newRow("controller only, cancelled") << true << "" << false << QString();
}

void TestSettingsRestore::yAxisSaveButtonsAndRestore()
{
    QFETCH(bool, controllerOnly);
    QFETCH(QString, name);
    QFETCH(bool, saved);
    QFETCH(QString, message);
    // C-3 (test, group 5), C-1 (reference), Al-3 (element) and Si-1; a
    // window with one block.
    const QVector<double> keys{10, 20, 30, 40};
    wb()->setGroupId(addCurve(wb(), "C-3", keys, {1e17, 2e17, 3e17, 4e17}, Qt::blue), 5);
    addCurve(wb(), "C-1", keys, {2e17, 3e17, 5e17, 7e17}, Qt::red);
    addCurve(wb(), "Al-3", keys, {3e16, 1e16, 5e16, 4e16}, Qt::green);
    addCurve(wb(), "Si-1", keys, {1, 1, 1, 1}, Qt::black);
    wb()->on_actionElement_Conc_yAxis_triggered()->addButton->click();
    // Looked up anew on each call, because the registry gives the newest window: before the file
    // is opened that is the first window, afterwards the restored one.
    auto window = [this] { return wb()->getAdjustElementConcentration_yAxis_AnalysisWindow(); };
    // Points into the first window, which is not closed, so the block can still be compared after
    // the restore.
    Block* block = window()->inputWidgets().first();
    block->controllerListWidget->element1ComboBox->setCurrentText("C-3");
    block->inputListWidget->element1ComboBox->setCurrentText("Al-3");
    addInputRow(block->controllerListWidget, "0", "10", "2", "1");
    addInputRow(block->inputListWidget, "10", "20", "3", "4", "Cap");
    block->thresholdLineEdit->setText("2e16");
    block->thresholdLBLineEdit->setText("10");
    block->thresholdRBLineEdit->setText("30");
    // An empty name stands for cancelling. The prompter then gets no answer at all, where a path
    // made from an empty name would point at the folder.
    const QString path = name.isEmpty() ? QString() : m_env->filePath(name);
    if (!path.isEmpty())
        prompter()->answerFile(path);
    (controllerOnly ? window()->saveControllerButton : window()->saveFileButton)->click();
    // Checked for every row: the dialog comes up once, also when the name is refused afterwards,
    // so the user is not asked again.
    QCOMPARE(prompter()->callsOf("save").size(), 1);
    QCOMPARE(prompter()->callsOf("save").first().title, QStringLiteral("Save Analysis Window"));
    QCOMPARE(prompter()->messageCount(), message.isEmpty() ? 0 : 1);
    // The expected refusal is a template that takes the full path.
    if (!message.isEmpty())
        QCOMPARE(prompter()->lastMessage().text, message.arg(path));
    QCOMPARE(!path.isEmpty() && QFile::exists(path), saved);
    if (!saved)
        return;
    const QJsonObject blockObject = readJsonObject_fromFile(path, true)
                                        .value("analysisWindowList").toArray().at(0).toObject()
                                        .value("inputWidgetList").toArray().at(0).toObject();
    // The key is absent from a Controller file, not present with an empty list. The threshold
    // below is written by both buttons, since it belongs to the block.
    QCOMPARE(blockObject.contains("inputListWidget"), !controllerOnly);
    QCOMPARE(blockObject.value("threshold").toString(), QStringLiteral("2e16"));

    wb()->openPaths({path});
    // The same lookup as before now gives the window made by openPaths().
    YWindow* restored = window();
    QCOMPARE(restored->scrollArea->windowTitle(),
             QStringLiteral("pieces - Adjust Element Concentration yAxis Analysis Window"));
    QCOMPARE(restored->inputWidgets().size(), 1);
    Block* back = restored->inputWidgets().first();
    QCOMPARE(inputRowTexts(back->controllerListWidget), inputRowTexts(block->controllerListWidget));
    QCOMPARE(back->controllerListWidget->element1ComboBox->currentText(), QStringLiteral("C-3"));
    QCOMPARE(back->thresholdLineEdit->text(), QStringLiteral("2e16"));
    QCOMPARE(back->thresholdLBLineEdit->text(), QStringLiteral("10"));
    QCOMPARE(back->thresholdRBLineEdit->text(), QStringLiteral("30"));
    // A Controller file brings no Sample rows, so the restored block has its list, but empty.
    QCOMPARE(inputRowTexts(back->inputListWidget),
             controllerOnly ? QStringList() : inputRowTexts(block->inputListWidget));
}

// Opened from the menu: the frame, its title and size, rows added by its
// button, and the registry that keeps the newest window.
void TestSettingsRestore::rsfOpensFromTheMenu()
{
    // Goes through the menu action, so the connection between the action and its slot is tested
    // too; the second opening below calls the slot directly.
    wb()->ui->actionRSF_Quantification->trigger();
    RsfWindow* window = wb()->windows()->open<RSFQuantificationCalibrationAnalysisWindow>();
    QVERIFY(window);
    // The outer widget is a scroll area around the window; title, flags and size are set on it,
    // not on the window inside.
    auto* frame = qobject_cast<QScrollArea*>(window->frame());
    QVERIFY(frame);
    QCOMPARE(frame->windowTitle(),
             QStringLiteral("RSF Quantification Calibration Analysis Window"));
    QVERIFY(frame->isVisible());
    QVERIFY(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    QCOMPARE(frame->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(frame->size(), QSize(620, 250));
    // A window from the menu starts empty, whereas a restored one brings its rows.
    QVERIFY(window->rows().isEmpty());
    window->addButton()->click();
    window->addButton()->click();
    QCOMPARE(window->rows().size(), 2);
    // A second opening is a second window; the registry keeps the last.
    RsfWindow* second = wb()->on_actionRSF_Quantification_triggered();
    // The first window is still open and usable, but the registry's lookup no longer leads to it;
    // the test keeps its own pointer to close it.
    QCOMPARE(wb()->windows()->open<RSFQuantificationCalibrationAnalysisWindow>(), second);
    closeAndDelete(second->frame());
    closeAndDelete(window->frame());
    // Both windows have to sign off as they close. One left in the registry would come back here
    // as a dangling pointer.
    QVERIFY(!wb()->windows()->open<RSFQuantificationCalibrationAnalysisWindow>());
}

// The RSF calibration's settings object through its own Save, opened again
// by the main window.
void TestSettingsRestore::rsfSaveAndRestore()
{
    // E-1 at keys 0 ... 3000 (values 1, 2, 3, 4) and R-1 at 5e22 on the same keys.
    addCurve(wb(), QStringLiteral("E-1"), {0, 1000, 2000, 3000}, {1, 2, 3, 4});
    addCurve(wb(), QStringLiteral("R-1"), {0, 1000, 2000, 3000}, {5e22, 5e22, 5e22, 5e22});
    RsfWindow* window = wb()->on_actionRSF_Quantification_triggered();
    fillRsfRow(window->addInputButtonClicked(), "E-1", "0", "2000", "R-1", "0", "3000", "1e17");
    RsfRow* second = window->addInputButtonClicked();
    // The curves are swapped and both ranges are single points. Until Linked is clicked the
    // reference mean is E-1 at 3000, which is 4.
    fillRsfRow(second, "R-1", "1000", "1000", "E-1", "3000", "3000", "7");
    // Copies 1000 ... 1000 into the reference range, so its mean becomes E-1 at 1000, which is 2;
    // the saved REFCount shows that the count followed.
    second->linkedCheckBox->click();
    // Only the first row is calculated. The second keeps an empty RSF, which has to be saved and
    // restored as an empty text.
    window->rows().first()->calculateButton->click();

    const QString path = m_env->filePath(QStringLiteral("rsf run.json"));
    prompter()->answerFile(path);
    window->saveButton()->click();
    QCOMPARE(prompter()->callsOf("save").size(), 1);
    QCOMPARE(prompter()->callsOf("save").first().title, QStringLiteral("Save Analysis Window"));
    QCOMPARE(prompter()->messageCount(), 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The key name must not be readable in the raw file, which shows that the settings are not
    // written as plain JSON.
    QVERIFY(!file.readAll().contains("inputWidgetList"));
    file.close();

    // Read back through the program's own reader, which undoes the encoding. The outer object has
    // a type of its own and holds the window as an entry of its list.
    const QJsonObject list = readJsonObject_fromFile(path, true);
    QCOMPARE(list.value("type").toString(), QStringLiteral("analysisWindowList"));
    const QJsonObject object = list.value("analysisWindowList").toArray().first().toObject();
    QCOMPARE(object.value("type").toString(),
             QStringLiteral("RSF Quantification Calibration Analysis Window"));
    const QJsonArray rows = object.value("inputWidgetList").toArray();
    QCOMPARE(rows.size(), 2);
    // The counts are means: (1 + 2 + 3) / 3 = 2 for the element and 5e22 for the reference, so the
    // RSF is 1e17 * 5e22 / 2 = 2.5e+39. The whole object is compared, so an extra key fails as
    // well as a wrong value.
    const QJsonObject expectedFirst{{"element", "E-1"},    {"REF", "R-1"},     {"ELMTCount", "2"},
                                    {"REFCount", "5e+22"}, {"ELMT_LB", "0"},   {"ELMT_RB", "2000"},
                                    {"REF_LB", "0"},       {"REF_RB", "3000"}, {"Conc", "1e17"},
                                    {"RSF", "2.5e+39"}};
    QCOMPARE(rows.at(0).toObject(), expectedFirst);
    // Linked put the element range into the REF range; it is not stored.
    const QJsonObject expectedSecond{
        {"element", "R-1"},  {"REF", "E-1"},      {"ELMTCount", "5e+22"}, {"REFCount", "2"},
        {"ELMT_LB", "1000"}, {"ELMT_RB", "1000"}, {"REF_LB", "1000"},     {"REF_RB", "1000"},
        {"Conc", "7"},       {"RSF", ""}};
    QCOMPARE(rows.at(1).toObject(), expectedSecond);

    // Closed first, so the lookup after opening the file can only find the restored window.
    closeAndDelete(window->frame());
    wb()->openPaths({path});
    RsfWindow* restored = wb()->windows()->open<RSFQuantificationCalibrationAnalysisWindow>();
    QVERIFY(restored);
    QCOMPARE(restored->frame()->windowTitle(),
             QStringLiteral("rsf run - RSF Quantification Calibration Analysis Window"));
    QCOMPARE(restored->rows().size(), 2);
    // Compares the whole object, counts and RSF texts included, so nothing may be lost or
    // reformatted on the way through the file.
    QCOMPARE(restored->toJsonObject(), object);
    for (RsfRow* row : restored->rows()) {
        // The tick is not in the file, so the second row comes back unlinked: its reference range
        // keeps the copied 1000 ... 1000 but can be edited again.
        QVERIFY(!row->linkedCheckBox->isChecked());
        QVERIFY(row->refLeftLineEdit->isEnabled());
    }
}

// The moc output has to follow in this file, because the class with Q_OBJECT is defined here and
// not in a header.
QTEST_MAIN(TestSettingsRestore)
#include "tst_settingsrestore.moc"

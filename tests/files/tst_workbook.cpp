// Workbooks on the main window: the export of curves and reference lines, the
// import of ELEMENT, LABEL and REFERENCE sheets, the sheet chooser, the
// conversion to encrypted data files, and workbooks that must be refused.
#include <QTest>

#include <clocale>
#include <cmath>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "chart/chartaxes.h"
#include "chart/chartlook.h"
#include "chart/curveattributestore.h"
#include "chart/xaxisunit.h"
#include "files/datafilecipher.h"
#include "files/projectdocument.h"
#include "files/stringselectingdialog.h"
#include "files/workbookwriter.h"
#include "files/xlsxreader.h"
#include "interaction/referencelinerules.h"
#include "interaction/referencelineset.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/chartfixtures.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

#include "support/peers.h"

// QTest::addColumn and QFETCH need a declared metatype; the edition column of the reopening test
// depends on it.
Q_DECLARE_METATYPE(UserCharacter)

namespace {
QString workbookFixture(const char* name)
{
    return QStringLiteral(TESSALINE_TEST_DATA "/") + QLatin1String(name);
}




// Keeps the order of chartItems(), which the label test relies on when it compares whole lists;
// items of other kinds are skipped by the cast.
QList<QCPItemText*> textLabels(VorlixWorkbench* wb)
{
    QList<QCPItemText*> labels;
    for (QCPAbstractItem* item : wb->ui->customPlot->chartItems())
        if (auto* text = qobject_cast<QCPItemText*>(item))
            labels << text;
    return labels;
}

// One sheet of texts, "" for no cell; a text that reads as a number is
// written as a number.
struct SheetContent
{
    QString name;
    QList<QStringList> rows;
};

// Returns the path even when saving fails; the failure then shows only as a warning in the log and
// in what the import finds.
QString writeWorkbook(const TestEnvironment& env, const QString& fileName, const QList<SheetContent>& sheets)
{
    const QString path = env.filePath(fileName);
    WorkbookWriter writer;
    for (const SheetContent& sheet : sheets) {
        writer.addSheet(sheet.name);
        // The lists count from 0 and the writer's cells from 1, so row 0, column 0 becomes A1.
        for (int r = 0; r < sheet.rows.size(); ++r)
            for (int c = 0; c < sheet.rows.at(r).size(); ++c) {
                const QString text = sheet.rows.at(r).at(c);
                bool number = false;
                // Decides the cell type: "1e17" and "250" become numbers, while "TRUE" and "[nm]"
                // stay texts. An empty string fails the conversion and writes nothing, which
                // leaves a real gap in the sheet.
                const double value = text.toDouble(&number);
                if (number)
                    writer.writeNumber(r + 1, c + 1, value);
                else if (!text.isEmpty())
                    writer.writeText(r + 1, c + 1, text);
            }
    }
    if (!writer.save(path))
        qWarning() << writer.errorString();
    return path;
}

// Answers the program's own dialogs: the sheet chooser ticks the given texts
// and presses OK (or Cancel); the range dialog takes queued min/max pairs and
// presses Ok until it is accepted.
struct DialogScript
{
    QStringList tick;
    bool cancelChooser = false;
    // One queue for all range dialogs, taken from the front. A refused pair is used up, so a test
    // queues one extra pair for each refusal it wants.
    QList<QPair<double, double>> ranges;
    QStringList seenPrompts;
    QList<QStringList> seenChoices;
    QStringList seenTitles;

    void install(VorlixWorkbench* wb)
    {
        // The lambda holds a pointer to this script, so the script must stay in place for as long
        // as the window may open a dialog.
        wb->modalDialogRunner = [this](QDialog* dialog) {
            // Noted before the kind of dialog is known, so an unexpected dialog shows up in the
            // list too.
            seenTitles << dialog->windowTitle();
            if (auto* chooser = qobject_cast<StringSelectingDialog*>(dialog)) {
                seenPrompts << chooser->labelText();
                QStringList texts;
                for (QCheckBox* box : chooser->textCheckBoxes()) {
                    texts << box->text();
                    // Only sets ticks and clears none; a box that starts out ticked would stay so.
                    if (tick.contains(box->text()))
                        box->setChecked(true);
                }
                seenChoices << texts;
                (cancelChooser ? chooser->cancelPushButton() : chooser->okPushButton())->click();
                return;
            }
            auto* minBox = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("minBox"));
            auto* maxBox = dialog->findChild<QDoubleSpinBox*>(QStringLiteral("maxBox"));
            // Asked for without a name, so it yields the first push button found; the script
            // depends on that being the one that accepts the range.
            QPushButton* ok = dialog->findChild<QPushButton*>();
            // Ends at the first accepted pair and leaves the rest for the next dialog. With {15,
            // 15}, {15.5, 23}, {0, 8} queued, the first dialog uses two pairs and the second gets
            // {0, 8}. With an empty queue the dialog is left without a click.
            while (!ranges.isEmpty() && dialog->result() != QDialog::Accepted) {
                const auto range = ranges.takeFirst();
                minBox->setValue(range.first);
                maxBox->setValue(range.second);
                ok->click();
            }
        };
    }
};

// One sheet of one-point curves C0, C1, ... with these unit cells and values.
QString writeUnitsWorkbook(const TestEnvironment& env, const QString& fileName, const QStringList& units,
                           const QList<double>& values)
{
    // The unit, heading and value rows grow side by side: curve i fills columns 2i + 1 and 2i + 2
    // of all three. The lists of units and values must be equally long, since both are read at i.
    QList<QStringList> rows{{}, {}, {}};
    for (int i = 0; i < units.size(); ++i) {
        rows[0] << "ELEMENT" << QStringLiteral("C%1").arg(i);
        rows[1] << "[nm]" << units.at(i);
        rows[2] << "1" << QString::number(values.at(i));
    }
    return writeWorkbook(env, fileName, {{QStringLiteral("S"), rows}});
}
} // namespace

// The class has no fields: a test makes its own folder, windows and dialog script, so the slots do
// not depend on their order. A slot ending in _data supplies the rows for the slot of the same
// name.
class TestWorkbook : public QObject
{
    Q_OBJECT
private slots:
    // On Unix the QApplication made by QTEST_MAIN takes over the user's locale. This puts the
    // decimal point back for C library number conversions, and must therefore run after the
    // application exists and before the tests.
    void initTestCase() { std::setlocale(LC_NUMERIC, "C"); }
    void exportedCurveWorkbook();
    void exportedCurveWorkbookThroughOpenpyxl();
    void exportedReferenceLines_data();
    void exportedReferenceLines();
    void exportedWorkbookReadsBack();
    void reopenedWorkbookTakesTheColoursAndViewOfAnOpen_data();
    void reopenedWorkbookTakesTheColoursAndViewOfAnOpen();
    void openpyxlWorkbookImports();
    void endOfCurve_data();
    void endOfCurve();
    void axisSetupByUnits_data();
    void axisSetupByUnits();
    void axisSpreadingIsRecorded_data();
    void axisSpreadingIsRecorded();
    void sheetChooser_data();
    void sheetChooser();
    void labelSheet();
    void referenceSheet();
    void referenceSheetOfTooManyLines_data();
    void referenceSheetOfTooManyLines();
    void refusedWorkbooks_data();
    void refusedWorkbooks();
    void conversion();
    void conversionSkipsOtherSuffixes();
    void stringSelectingDialog();
};

namespace {
// The example chart: B-1 without a y unit of its own below a concentration
// axis label, As-1 in c/s, and a reference line that the export leaves out.
QList<QCPGraph*> exampleCurves(VorlixWorkbench* wb)
{
    wb->ui->customPlot->yAxis->setLabel(QStringLiteral("Y1 Axis in LOG mode Concentration (atoms/cm3)"));
    QCPGraph* b = addCurve(wb, QStringLiteral("B-1"), {0.5, 1.0, 1.5}, {2.1e17, 3.4e17, 1.9e17});
    QCPGraph* as = addCurve(wb, QStringLiteral("As-1"), {0.5, 1.0}, {120, 150});
    wb->curveAttributes()->edit(as).yUnit = QStringLiteral("c/s");
    QCPGraph* line = wb->createReferenceLine(0.75, QStringLiteral("vertical"), wb->referenceLines()->referenceLineColor);
    // The reference line stands between the two curves on purpose. Left out properly it leaves no
    // gap, so As-1 lands in columns 3 and 4, not in 5 and 6.
    return {b, line, as};
}
} // namespace

// Reads the export with the program's own reader. The curves differ in length, three points
// against two, so the shorter one's missing cells are covered as well.
void TestWorkbook::exportedCurveWorkbook()
{
    TestEnvironment env;
    TestWorkbench wb;
    const QString path = env.filePath(QStringLiteral("export.xlsx"));
    wb->dataSave_toXlsx(path, exampleCurves(wb.window));

    XlsxReader reader;
    QVERIFY2(reader.open(path), qPrintable(reader.errorString()));
    QCOMPARE(reader.sheetNames(), (QStringList{QStringLiteral("plot"), QStringLiteral("processed data")}));
    XlsxCellTable plot, data;
    QVERIFY(reader.readSheet(QStringLiteral("plot"), &plot));
    // This sheet carries the chart as an image, which the openpyxl test sees at A1; as a cell
    // table it is empty.
    QVERIFY(plot.isEmpty());
    QVERIFY(reader.readSheet(QStringLiteral("processed data"), &data));
    const QList<QStringList> expected{
        {"ELEMENT", "B-1", "ELEMENT", "As-1"},
        {"[nm]", "[atoms/cm3]", "[nm]", "[c/s]"},
        {"0.5", "2.1e+17", "0.5", "120"},
        {"1", "3.4e+17", "1", "150"},
        {"1.5", "1.9e+17", "", ""},
    };
    for (int r = 0; r < expected.size(); ++r)
        for (int c = 0; c < 4; ++c)
            QCOMPARE(data.cell(r + 1, c + 1), expected.at(r).at(c));
    QCOMPARE(data.maxRow(), 5);
    QCOMPARE(data.maxColumn(), 4);
    // Four full rows make 16 cells and the last row adds 2. The two blanks beside 1.5 are thus
    // absent from the file and not written as empty texts, which the cell comparison alone could
    // not tell.
    QCOMPARE(data.cellCount(), 18);
    // Nothing but the workbook is left in the folder.
    QCOMPARE(QDir(env.path()).entryList(QDir::Files), QStringList{QStringLiteral("export.xlsx")});
}

// Has another program's library read the same export, so that a mistake shared by the writer and
// the reader here cannot hide. It also sees what the cell table does not show: cell types, the
// image and the active sheet.
void TestWorkbook::exportedCurveWorkbookThroughOpenpyxl()
{
    const QString python = pythonWithOpenpyxl();
    TESSALINE_REQUIRE_PEER(!python.isEmpty(), "python3 with openpyxl");
    TestEnvironment env;
    TestWorkbench wb;
    const QString path = env.filePath(QStringLiteral("export.xlsx"));
    // Must come before the export, which takes the heading of the x columns from it. The depths
    // stay 0.5, 1 and 1.5: changing the unit this way converts no values.
    wb->getXAxisUnit()->setUnit_noSignal(QStringLiteral("\u00C5"));
    wb->dataSave_toXlsx(path, exampleCurves(wb.window));
    QProcess process;
    process.start(python, {QStringLiteral(TESSALINE_TEST_DATA "/workbook_dump.py"), path});
    // Allows two minutes in place of the usual 30 seconds, as starting Python and loading openpyxl
    // can be slow on a busy machine.
    QVERIFY(process.waitForFinished(120000));
    // Compared as raw bytes, with the ångström sign spelled out as its UTF-8 pair C3 85. Whole
    // numbers such as 120 come back as int and the others as float.
    const QByteArray expected = "sheet:plot\n"
                                "image@A1\n"
                                "sheet:processed data\n"
                                "A1=str:'ELEMENT'\nB1=str:'B-1'\nC1=str:'ELEMENT'\nD1=str:'As-1'\n"
                                "A2=str:'[\xC3\x85]'\nB2=str:'[atoms/cm3]'\nC2=str:'[\xC3\x85]'\nD2=str:'[c/s]'\n"
                                "A3=float:0.5\nB3=float:2.1e+17\nC3=float:0.5\nD3=int:120\n"
                                "A4=int:1\nB4=float:3.4e+17\nC4=int:1\nD4=int:150\n"
                                "A5=float:1.5\nB5=float:1.9e+17\n"
                                "active:plot\n";
    QCOMPARE(process.readAllStandardOutput(), expected);
}

// A row gives the axis chosen in the prompt, whether the prompt is accepted, and the expected
// lines as name|axis|value.
void TestWorkbook::exportedReferenceLines_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("xAxis") << "xAxis" << true << QStringList{"`Vertical_0|xAxis|0.75"};
    QTest::newRow("yAxis1") << "yAxis1" << true << QStringList{"`Horizon_0|yAxis1|5"};
    // The number in a name counts vertical and horizontal lines apart: the Y2 line is the second
    // horizontal one and gets 1, while the vertical line starts at 0 again.
    QTest::newRow("All") << "All" << true
                         << QStringList{"`Vertical_0|xAxis|0.75", "`Horizon_0|yAxis1|5", "`HorizonY2_1|yAxis2|7"};
    QTest::newRow("cancelled") << "xAxis" << false << QStringList();
}

// Exports one line for each of three axes and lets the prompt pick among them, then imports the
// file into a second window. Since all three lines exist in every row, a choice that failed to
// filter would show as extra rows.
void TestWorkbook::exportedReferenceLines()
{
    QFETCH(QString, choice);
    QFETCH(bool, accepted);
    QFETCH(QStringList, rows);
    TestEnvironment env;
    TestWorkbench wb;
    const QList<QCPGraph*> lines{
        wb->createReferenceLine(0.75, QStringLiteral("vertical"), wb->referenceLines()->referenceLineColor),
        wb->createReferenceLine(5, QStringLiteral("horizon"), wb->referenceLines()->referenceLineColor),
        wb->createReferenceLine(7, QStringLiteral("horizonY2"), wb->referenceLineColorY2),
    };
    const QString path = env.filePath(QStringLiteral("lines.xlsx"));
    // Queued before the export, because the prompt comes up inside dataSave_toXlsx.
    wb.prompter->answerItem(choice, accepted);
    // Also set beforehand: with it the export asks for an axis and writes a sheet of lines in
    // place of curve columns.
    wb->referenceLineExportFlag = QStringLiteral("1");
    wb->dataSave_toXlsx(path, lines);

    const auto items = wb.prompter->callsOf(QStringLiteral("item"));
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().title, QStringLiteral("Save referenceLines Axis"));
    QCOMPARE(items.first().text, QStringLiteral("Select Axis:"));
    QCOMPARE(items.first().items, (QStringList{"xAxis", "yAxis1", "yAxis2", "yAxis3", "All"}));
    if (!accepted) {
        // The prompt appears in this case too, so it is checked above; after a cancel no file may
        // exist.
        QVERIFY(!QFile::exists(path));
        return;
    }
    XlsxReader reader;
    QVERIFY(reader.open(path));
    QCOMPARE(reader.sheetNames(), QStringList{QStringLiteral("referenceLines data")});
    XlsxCellTable table;
    QVERIFY(reader.readSheet(QStringLiteral("referenceLines data"), &table));
    QCOMPARE(table.cell(1, 1) + "|" + table.cell(1, 2) + "|" + table.cell(1, 3), QStringLiteral("REFERENCE|type|value"));
    QStringList got;
    // Starts at 2, below the heading row.
    for (int row = 2; row <= table.maxRow(); ++row)
        got << table.cell(row, 1) + "|" + table.cell(row, 2) + "|" + table.cell(row, 3);
    QCOMPARE(got, rows);

    // The lines read back as lines, each on its own axis.
    TestWorkbench other;
    other->importXlsxWorkbook(path);
    QStringList back;
    // Vertical lines first, then horizontal ones, to match the order x, y1, y2 of the exported
    // rows.
    for (QCPGraph* line : other->referenceLines()->verticalLines())
        back << "xAxis|" + QString::number(line->data()->constBegin()->key);
    for (QCPGraph* line : other->referenceLines()->horizonLines())
        back << QString(line->valueAxis() == other->ui->customPlot->yAxis2 ? "yAxis2|" : "yAxis1|")
                    + QString::number(line->data()->constBegin()->value);
    QStringList written;
    // Drops the name and keeps the rest: "`Vertical_0|xAxis|0.75" becomes "xAxis|0.75". Axis and
    // value are what this part compares.
    for (const QString& row : rows)
        written << row.section(QLatin1Char('|'), 1);
    QCOMPARE(back, written);
    QVERIFY(other->getAllCurves().isEmpty());
}

// Sends the example curves through a file into a fresh window and checks points, units, axes and
// title. The import has to work out the axes from the unit cells.
void TestWorkbook::exportedWorkbookReadsBack()
{
    TestEnvironment env;
    const QString path = env.filePath(QStringLiteral("data.xlsx"));
    {
        // Gone before the import starts, so the curves found later can come only from the file.
        TestWorkbench source;
        source->dataSave_toXlsx(path, exampleCurves(source.window));
    }
    TestWorkbench wb;
    // Set up without ticks, just to notice a dialog. The empty "plot" sheet is no candidate, which
    // leaves a single sheet and nothing to choose.
    DialogScript dialogs;
    dialogs.install(wb.window);
    wb->ui->actionDo_Not_Load_Label->setChecked(true);
    wb->importXlsxWorkbook(path);

    QCOMPARE(curveNames(wb.window), (QStringList{QStringLiteral("B-1"), QStringLiteral("As-1")}));
    QCPGraph* b = wb->findGraph(QStringLiteral("B-1"));
    QCPGraph* as = wb->findGraph(QStringLiteral("As-1"));
    QCOMPARE(pointsOf(b), QStringLiteral("0.5:2.1e+17 1:3.4e+17 1.5:1.9e+17"));
    // The last row is blank for this curve while B-1 still has a point there; each pair of columns
    // ends on its own.
    QCOMPARE(pointsOf(as), QStringLiteral("0.5:120 1:150"));
    QCOMPARE(wb->curveAttributes()->yUnit(b), QStringLiteral("atoms/cm3"));
    QCOMPARE(wb->curveAttributes()->yUnit(as), QStringLiteral("c/s"));
    // Concentration with c/s: both axes logarithmic, the c/s curve below the
    // threshold on the second value axis.
    QCOMPARE(wb->ui->customPlot->yAxis->label(), QStringLiteral("Y1 Axis in LOG mode Concentration (atoms/cm3)"));
    QCOMPARE(wb->ui->customPlot->yAxis2->label(), QStringLiteral("Y2 Axis in LOG mode Intensity (c/s)"));
    QVERIFY(wb->ui->actionY_axis_log_mode->isChecked());
    QVERIFY(wb->ui->actionY2_axis_log_mode->isChecked());
    QCOMPARE(b->valueAxis(), wb->ui->customPlot->yAxis);
    QCOMPARE(as->valueAxis(), wb->ui->customPlot->yAxis2);
    QCOMPARE(wb->windowTitle(), wb->generateWindowTitle(QStringLiteral("data.xlsx's sheets: processed data.   ")));
    QCOMPARE(wb->legendClickedGraph, as);
    // One candidate: no chooser.
    QVERIFY(dialogs.seenTitles.isEmpty());
}

void TestWorkbook::reopenedWorkbookTakesTheColoursAndViewOfAnOpen_data()
{
    QTest::addColumn<UserCharacter>("edition");
    QTest::newRow("customer") << cCustomer;
    QTest::newRow("manager") << cManager;
}

// A boron implant written by "to Excel" and opened again, through the open
// action, into an empty chart: one colour of its own per curve (the
// element's where it has one, in the theme's lightness), no markers, and
// the view fitted to the curves, as a curve text opened there gets them.
void TestWorkbook::reopenedWorkbookTakesTheColoursAndViewOfAnOpen()
{
    QFETCH(UserCharacter, edition);
    TestEnvironment env;
    const QString text = env.filePath(QStringLiteral("boron.txt"));
    const QString path = env.filePath(QStringLiteral("boron.xlsx"));
    // Two curves, each with its own x column, as the text form of the data that the workbook is
    // later measured against.
    QByteArray table = "x_XUnm_XU_YUatoms/cm3_YU\tB\tx_XUnm_XU_YUc/s_YU\tSi\t\r\n";
    for (int i = 0; i <= 80; ++i) {
        // 81 depths from 0 to 400 in steps of 5; the 400 comes back in the check of the upper x
        // limit at the end.
        const double depth = 5.0 * i;
        // A Gaussian peak of 1e20 at depth 120 with a floor of 1e15. At depth 0 it is about
        // 2.9e18; at 400 the formula gives about 4e11, so the floor applies. The lowest value in
        // the data is thus exactly 1e15, which the Y1 check uses.
        const double boron = std::max(1e15, 1e20 * std::exp(-std::pow((depth - 120) / 45, 2) / 2));
        table += QByteArray::number(depth) + " \t" + QByteArray::number(boron, 'g', 6) + " \t" +
                 QByteArray::number(depth) + " \t" + QByteArray::number(3.2e5) + " \t\r\n";
    }
    env.writeFile(QStringLiteral("boron.txt"), table);
    QList<QColor> textColors;
    QCPRange textX, textY1;
    {
        TestWorkbench source(edition);
        source->openFile(text);
        QCOMPARE(curveNames(source.window).size(), 2);
        for (QCPGraph* curve : source->getAllCurves())
            textColors << curve->pen().color();
        // Taken from the window that opened the text, before the export, as the view that the
        // workbook must reproduce.
        textX = source->ui->customPlot->xAxis->range();
        textY1 = source->ui->customPlot->yAxis->range();
        // The answer must be waiting before the action runs, since the action asks for the target
        // file itself.
        source.prompter->answerFile(path);
        source->on_actionData_to_Excel_triggered();
        QVERIFY(QFileInfo(path).isFile());
    }
    // The same edition as the source window, because curve names depend on it.
    TestWorkbench wb(edition);
    wb->ui->actionDo_Not_Load_Label->setChecked(true);
    wb->openFile(path);
    const QList<QCPGraph*> curves = wb->getAllCurves();
    QCOMPARE(curves.size(), 2);
    QSet<QRgb> colours;
    for (QCPGraph* curve : curves) {
        const QColor colour = curve->pen().color();
        // A set, so two curves sharing a colour would leave one entry and fail the count of 2.
        colours.insert(colour.rgb());
        QCOMPARE(curve->scatterStyle().shape(), QCPScatterStyle::ssNone);
        // The stored attribute and the pen must agree; checking the pen alone would miss a stored
        // colour left behind.
        QCOMPARE(wb->curveAttributes()->color(curve), colour);
        // In the theme's lightness.
        QVERIFY2(std::abs(wb->switch_colorBy_uiTheme(colour).lightness() - colour.lightness()) <= 1,
                 qPrintable(curve->name() + QLatin1Char(' ') + colour.name()));
    }
    QCOMPARE(colours.size(), 2);
    // A name that is an element's keeps the element's hue (the other
    // editions write the names without their dash id).
    if (edition != cCustomer)
        QCOMPARE(wb->findGraph(QStringLiteral("Si"))->pen().color().hslHue(), QColor(128, 0, 0).hslHue());
    // The depth range of the curves, not 0 to 2.5 um; the boron profile's
    // values on Y1; the flat count rate of Si, on Y2, inside its range.
    QCustomPlot* plot = wb->ui->customPlot;
    QCOMPARE(plot->xAxis->range(), textX);
    // The upper limit is that of the text's view, but the lower one is the profile's own floor of
    // 1e15.
    QCOMPARE(plot->yAxis->range(), QCPRange(1e15, textY1.upper));
    // Picked by position and not by name, since the name of the second curve is not the same in
    // all editions.
    QCOMPARE(wb->findGraph(curveNames(wb.window).at(1))->valueAxis(), plot->yAxis2);
    QVERIFY(plot->yAxis2->range().contains(3.2e5));
    QCOMPARE(wb->ui->lineEdit_Xaxis_max->text(), QStringLiteral("400"));
}

// A workbook of another program, opened through the open action: shared
// strings, a formula with its cached value as the unit, and the x unit Å.
void TestWorkbook::openpyxlWorkbookImports()
{
    const QString python = pythonWithOpenpyxl();
    TESSALINE_REQUIRE_PEER(!python.isEmpty(), "python3 with openpyxl");
    TestEnvironment env;
    const QString path = env.filePath(QStringLiteral("other.xlsx"));
    // The doubled backslash leaves the escape for Python to resolve, so the C++ string stays plain
    // ASCII and fromLatin1 loses nothing.
    const char* script = "import sys, openpyxl\n"
                         "wb = openpyxl.Workbook()\n"
                         "ws = wb.active\n"
                         "ws.title = 'Profile'\n"
                         "for row in [['ELEMENT', 'Si'], ['[\\u00c5]', '[C/S]'], [10, 5], [20, 7], [0, 0], [30, 9]]:\n"
                         "    ws.append(row)\n"
                         "wb.save(sys.argv[1])\n";
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromLatin1(script), path});
    QVERIFY(process.waitForFinished(120000));
    // Checked before the import, so that a script that failed is not mistaken for a fault of the
    // import.
    QCOMPARE(process.exitCode(), 0);

    TestWorkbench wb;
    wb->ui->actionDo_Not_Load_Label->setChecked(true);
    // Goes through the general open action and not the import directly, so recognising the file as
    // a workbook is covered too.
    wb->openFile(path);
    QCOMPARE(wb.prompter->messageCount(), 0);
    const QList<QCPGraph*> curves = wb->getAllCurves();
    QCOMPARE(curves.size(), 1);
    // The sheet's x unit is Å; the two zeros end the curve.
    QCOMPARE(wb->currentXAxisUnit(), QStringLiteral("\u00C5"));
    QCOMPARE(pointsOf(curves.first()), QStringLiteral("10:5 20:7"));
    // The cell says "[C/S]"; the stored unit has lost its brackets and is in lower case.
    QCOMPARE(wb->curveAttributes()->yUnit(curves.first()), QStringLiteral("c/s"));
    QCOMPARE(wb->ui->customPlot->yAxis->label(), QStringLiteral("Y1 Axis in LOG mode Intensity (c/s)"));
    QCOMPARE(wb->windowTitle(), wb->generateWindowTitle(QStringLiteral("other.xlsx's sheets: Profile.   ")));
}

void TestWorkbook::endOfCurve_data()
{
    QTest::addColumn<QList<QStringList>>("data");
    QTest::addColumn<QString>("points");
    // A single zero does not end the curve, as {0, 5} shows; only {0, 0} does, and {5, 6} after it
    // is dropped. The points come out sorted by x, so the rows 1, 0, 3 read 0, 1, 3.
    QTest::newRow("two zeros end it") << QList<QStringList>{{"1", "2"}, {"0", "5"}, {"3", "4"}, {"0", "0"}, {"5", "6"}}
                                      << "0:5 1:2 3:4";
    QTest::newRow("an empty row ends it") << QList<QStringList>{{"1", "2"}, {}, {"3", "4"}} << "1:2";
    // An x with an empty y is still a point, with y = 0. It does not end the curve, because x is
    // 1.
    QTest::newRow("missing y reads 0") << QList<QStringList>{{"1", ""}, {"2", "3"}} << "1:0 2:3";
    // The curve ends before its first point but is still made: the test expects two curves here as
    // well.
    QTest::newRow("empty first row") << QList<QStringList>{{}, {"2", "3"}} << "";
}

// Puts the rows under test in the first column pair and a steady second pair beside them, then
// checks both curves.
void TestWorkbook::endOfCurve()
{
    QFETCH(QList<QStringList>, data);
    QFETCH(QString, points);
    TestEnvironment env;
    // A second pair that runs on keeps the rows of the first one present.
    QList<QStringList> rows{{"ELEMENT", "A", "ELEMENT", "B"}, {"[nm]", "[c/s]", "[nm]", "[c/s]"}};
    for (int i = 0; i < data.size(); ++i) {
        QStringList row = data.at(i);
        // Pads short rows to two cells, so that the second curve stays in columns 3 and 4 even
        // beside an empty row.
        while (row.size() < 2)
            row << QString();
        // The second curve runs 1, 2, 3 ... with y = 1 and so never meets an end condition of its
        // own.
        rows << (row << QString::number(i + 1) << "1");
    }
    const QString path = writeWorkbook(env, QStringLiteral("ends.xlsx"), {{QStringLiteral("S"), rows}});
    TestWorkbench wb;
    wb->ui->actionDo_Not_Load_Label->setChecked(true);
    wb->importXlsxWorkbook(path);
    const QList<QCPGraph*> curves = wb->getAllCurves();
    QCOMPARE(curves.size(), 2);
    QCOMPARE(pointsOf(curves.first()), points);
    // One point for every row: the end of the first curve must not cut the second one short.
    QCOMPARE(curves.last()->data()->size(), data.size());
}

// A row lists unit cells and one value per curve, then both axes as label, scale and range, and
// last the axis number of each curve in sheet order.
void TestWorkbook::axisSetupByUnits_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("y1");
    QTest::addColumn<QString>("y2");
    QTest::addColumn<QString>("axes");

    // Written in the exact form that the describe helper of the test builds.
    const QString conc = "Y1 Axis in LOG mode Concentration (atoms/cm3) log 1e+15..1e+23";
    const QString int1 = "Y1 Axis in LOG mode Intensity (c/s) log 1..1e+08";
    const QString int2 = "Y2 Axis in LOG mode Intensity (c/s) log 1..1e+08";
    const QString frac2 = "Y2 Axis in LOG mode (Atom fraction) log 0.0001..1";
    const QString plain2 = "Y2 Axis in LOG mode log 1..1e+08";
    // Concentration takes Y1 although it stands last in the sheet, and both c/s curves go to Y2:
    // the order of the columns does not decide.
    QTest::newRow("110 whatever the order") << QStringList{"[c/s]", "[c/s]", "[Atoms/cm3]"}
                                            << QList<double>{100, 100, 1e17} << conc << int2 << "2 2 1";
    QTest::newRow("10100") << QStringList{"[atoms/cm3]", "[atom fr]"} << QList<double>{1e17, 0.5} << conc << frac2
                           << "1 2";
    // The spellings "[atom/cm3]" and "[atomic%]" are understood too. A percent axis is linear from
    // 0 to 100, unlike the logarithmic ones.
    QTest::newRow("101") << QStringList{"[atom/cm3]", "[atomic%]"} << QList<double>{1e17, 50} << conc
                         << "Y2 Axis atomic (%) linear 0..100" << "1 2";
    // Without a concentration the counts take Y1: 100 lies above the threshold of 10 and 0.5 below
    // it, which sends the atom fraction to Y2.
    QTest::newRow("10010 threshold 10") << QStringList{"[c/s]", "[atom fr]"} << QList<double>{100, 0.5} << int1
                                        << frac2 << "1 2";
    // The value 5 lies below 10 yet stays on Y1, since a sheet with this one unit is not split by
    // value.
    QTest::newRow("10 all on Y1") << QStringList{"[c/s]"} << QList<double>{5} << int1 << plain2 << "1";
    QTest::newRow("1 all on Y1") << QStringList{"[atom%]"} << QList<double>{5} << "Y1 Axis atomic (%) linear 0..100"
                                 << plain2 << "1";
    // An a.u. sheet gets the same pair of axes as concentration with c/s, and its curve of value 5
    // goes to Y2.
    QTest::newRow("a.u. only") << QStringList{"[a.u.]"} << QList<double>{5} << conc << int2 << "2";
    // Opened into an empty chart the view is fitted to the curves: an axis
    // whose curves span no range keeps the set-up's; here Y2 holds 0.5 to 100.
    QTest::newRow("third unit not counted")
        << QStringList{"[c/s]", "[atoms/cm3]", "[atom fr]"} << QList<double>{100, 1e17, 0.5} << conc
        << "Y2 Axis in LOG mode Intensity (c/s) log 0.5..100" << "2 1 2";
}

// Imports one-point curves into an empty chart and compares the resulting axes as text, so that a
// wrong label, scale or limit can be read straight from the failure message.
void TestWorkbook::axisSetupByUnits()
{
    QFETCH(QStringList, units);
    QFETCH(QList<double>, values);
    QFETCH(QString, y1);
    QFETCH(QString, y2);
    QFETCH(QString, axes);
    TestEnvironment env;
    const QString path = writeUnitsWorkbook(env, QStringLiteral("units.xlsx"), units, values);
    TestWorkbench wb;
    wb->ui->actionDo_Not_Load_Label->setChecked(true);
    wb->importXlsxWorkbook(path);

    QCustomPlot* plot = wb->ui->customPlot;
    // Takes the scale from the menu action, not from the axis. QString::number prints large limits
    // in the form 1e+15, which the expected texts follow.
    auto describe = [](QCPAxis* axis, bool log) {
        return axis->label() + (log ? " log " : " linear ") + QString::number(axis->range().lower) + ".."
               + QString::number(axis->range().upper);
    };
    QCOMPARE(describe(plot->yAxis, wb->ui->actionY_axis_log_mode->isChecked()), y1);
    QCOMPARE(describe(plot->yAxis2, wb->ui->actionY2_axis_log_mode->isChecked()), y2);
    QStringList got;
    for (QCPGraph* curve : wb->getAllCurves())
        got << (curve->valueAxis() == plot->yAxis2 ? "2" : "1");
    QCOMPARE(got.join(' '), axes);
    // Holds for the rows with a threshold of 10 as well: that value must not outlast the import,
    // or later spreading would use it.
    QCOMPARE(wb->chartAxes().classifyThreshold, 1e13);
}

// A row gives units and values, the expected axis of each curve, and the undo notes in the order
// they were recorded.
void TestWorkbook::axisSpreadingIsRecorded_data()
{
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QString>("axes");
    QTest::addColumn<QStringList>("notes");

    const QString automatic = " rework window | before rework at before classifyCurvesToAxesAutomatically";
    const QString bare = "selected curves | before [Hide Marker] with ";
    // 9.99e12 lies just under the threshold of 1e13 and goes to Y2, while 1e17 stays on Y1.
    QTest::newRow("by the highest values") << QStringList{"[c/s]", "[atoms/cm3]", "[c/s]"}
                                           << QList<double>{100, 1e17, 9.99e12} << "2 1 2"
                                           << QStringList{automatic, bare};
    // The last curve sits exactly on the threshold of 10 and stays on Y1; only values below it
    // move.
    QTest::newRow("threshold 10") << QStringList{"[c/s]", "[atom fr]", "[c/s]"} << QList<double>{100, 0.5, 10}
                                  << "1 2 1" << QStringList{automatic, bare};
    // Not split by value, so even 1e-3 stays on Y1, and the note names a different operation.
    QTest::newRow("all on Y1") << QStringList{"[c/s]", "[c/s]"} << QList<double>{100, 1e-3} << "1 1"
                               << QStringList{" rework window | before rework at before classifyCurvesToAxis toyAxis",
                                              bare};
}

// The sheet's curves are spread by the chart's own classification: its undo
// note comes first (the curves still on the first axis in that snapshot), the
// legend texts take their axis colours, and the threshold is back after it.
void TestWorkbook::axisSpreadingIsRecorded()
{
    QFETCH(QStringList, units);
    QFETCH(QList<double>, values);
    QFETCH(QString, axes);
    QFETCH(QStringList, notes);
    TestEnvironment env;
    const QString path = writeUnitsWorkbook(env, QStringLiteral("spread.xlsx"), units, values);
    TestWorkbench wb(cEngineer);
    wb->ui->actionDo_Not_Load_Label->setChecked(true);
    wb->importXlsxWorkbook(path);

    QCOMPARE(stackNotes(wb.window), notes);
    // Index 0 is the first snapshot taken. A key with _SY2 in it would mean a curve already on the
    // second axis, so the snapshot would have come too late to undo the spreading.
    for (const QString& key : wb->undo.history.at(0).curves.keys())
        QVERIFY2(!key.contains(QLatin1String("_SY2")), qPrintable(key));

    QCustomPlot* plot = wb->ui->customPlot;
    QStringList got;
    for (QCPGraph* curve : wb->getAllCurves()) {
        const bool second = curve->valueAxis() == plot->yAxis2;
        got << (second ? "2" : "1");
        // Looks up the legend entry of this very curve, so the text colour is tied to the axis the
        // curve ended on: black for the first, the chart look's own colour for the second.
        QCOMPARE(plot->legend->itemWithPlottable(curve)->textColor(),
                 second ? wb->chartLook().state().y2LegendText : QColor(0, 0, 0));
    }
    QCOMPARE(got.join(' '), axes);
    QCOMPARE(wb->chartAxes().classifyThreshold, 1e13);
}

void TestWorkbook::sheetChooser_data()
{
    QTest::addColumn<QStringList>("tick");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QString>("title");
    // With two sheets loaded, a curve's name gets its sheet's name added in capitals, with
    // underscores for spaces: B from "processed data" becomes B-PROCESSED_DATA.
    QTest::newRow("both") << QStringList{"processed data", "Sheet 2"} << false
                          << QStringList{"B-PROCESSED_DATA", "C-SHEET_2"}
                          << "mix.xlsx's sheets: processed data, Sheet 2.   ";
    // A single chosen sheet adds nothing to the name, even though the workbook offered two.
    QTest::newRow("one") << QStringList{"Sheet 2"} << false << QStringList{"C"} << "mix.xlsx's sheets: Sheet 2.   ";
    // OK without a tick loads nothing but still puts the file name in the title.
    QTest::newRow("none ticked") << QStringList() << false << QStringList() << "mix.xlsx.   ";
    // The tick must have no effect after Cancel. The empty title stands for a title that has not
    // changed.
    QTest::newRow("cancelled") << QStringList{"Sheet 2"} << true << QStringList() << QString();
}

// Offers four sheets of which two hold curves, then checks what the chooser showed and what the
// answer led to.
void TestWorkbook::sheetChooser()
{
    QFETCH(QStringList, tick);
    QFETCH(bool, cancel);
    QFETCH(QStringList, curves);
    QFETCH(QString, title);
    TestEnvironment env;
    const QList<QStringList> b{{"ELEMENT", "B"}, {"[nm]", "[c/s]"}, {"1", "10"}, {"2", "20"}};
    const QList<QStringList> c{{"ELEMENT", "C"}, {"[nm]", "[c/s]"}, {"1", "30"}};
    // "plot" has no cells and "notes" begins with "Element" and not "ELEMENT"; neither may appear
    // among the choices.
    const QString path = writeWorkbook(env, QStringLiteral("mix.xlsx"),
                                       {{QStringLiteral("plot"), {}},
                                        {QStringLiteral("processed data"), b},
                                        {QStringLiteral("notes"), {{"Element", "x"}}},
                                        {QStringLiteral("Sheet 2"), c}});
    TestWorkbench wb;
    wb->ui->actionDo_Not_Load_Label->setChecked(true);
    const QString titleBefore = wb->windowTitle();
    DialogScript dialogs;
    dialogs.tick = tick;
    dialogs.cancelChooser = cancel;
    dialogs.install(wb.window);
    wb->importXlsxWorkbook(path);

    QCOMPARE(dialogs.seenTitles, QStringList{QStringLiteral("Selecting Dialog")});
    QCOMPARE(dialogs.seenPrompts, QStringList{QStringLiteral("Please choose the sheet you would like to display:")});
    // value(0) gives an empty list when no chooser was shown, so the comparison fails cleanly
    // where at(0) would stop the program.
    QCOMPARE(dialogs.seenChoices.value(0), (QStringList{"processed data", "Sheet 2"}));
    QCOMPARE(curveNames(wb.window), curves);
    QCOMPARE(wb->windowTitle(), title.isEmpty() ? titleBefore : wb->generateWindowTitle(title));
}

// Places labels by the different kinds of position a sheet may give, then saves and reopens the
// chart to see that they last.
void TestWorkbook::labelSheet()
{
    TestEnvironment env;
    // The columns are text, x, y, point size, colour and a flag for automatic placing, which is
    // accepted as "TRUE" or "true". The empty row does not end the sheet, since "last" behind it
    // still becomes a label, and "noPosition", without an x, makes none.
    const QList<QStringList> rows{
        {"LABEL"},
        {"Auto1", "", "", "", "", "TRUE"},
        {"RefLine", "", "", "", "", "TRUE"},
        {"Auto3", "", "", "12", "#ff0000", "true"},
        {"ab", "1", "1"},
        {"a", "1", "0.5"},
        {"RefLine", "250", ""},
        {"neg", "-3", "7", "", "blue"},
        {"noPosition", "", "4"},
        {},
        {"last", "0.5", "0.25"},
    };
    const QString path = writeWorkbook(env, QStringLiteral("labels.xlsx"), {{QStringLiteral("LabelSheet"), rows}});
    TestWorkbench wb;
    // Action and axis are both set to linear, because fractions of the y range are worked out
    // below on a plain 0 to 10.
    wb->ui->actionY_axis_log_mode->setChecked(false);
    wb->ui->customPlot->yAxis->setScaleType(QCPAxis::stLinear);
    // Must be set before the import, which turns fractions into coordinates of the current range.
    // With x from 100 to 500, an x of 0.5 becomes 300; with y from 0 to 10, 0.25 becomes 2.5.
    // Automatic labels go up by 100 from the lower bound, at 200, 300 and 400, halfway up at y =
    // 5.
    wb->ui->customPlot->xAxis->setRange(100, 500);
    wb->ui->customPlot->yAxis->setRange(0, 10);
    wb->importXlsxWorkbook(path);

    auto described = [](VorlixWorkbench* window) {
        QStringList got;
        for (QCPItemText* label : textLabels(window))
            got << QStringLiteral("%1@%2,%3 %4 %5")
                       .arg(label->text())
                       .arg(label->position->coords().x())
                       .arg(label->position->coords().y())
                       .arg(label->font().pointSize())
                       .arg(label->color().name());
        return got;
    };
    // Values outside 0 to 1 are taken as coordinates, so "neg" stays at -3 and 7, and its colour
    // word "blue" reads as #0000ff.
    const QStringList got = described(wb.window);
    // Automatic labels step from the lower bound of the range; x = 1 is the
    // right end for a text longer than one letter; y = 1 is a value.
    QCOMPARE(got, (QStringList{"Auto1@200,5 10 #000000", "RefLine@300,5 10 #000000", "Auto3@400,5 12 #ff0000",
                               "ab@500,1 10 #000000", "a@1,5 10 #000000", "neg@-3,7 10 #0000ff",
                               "last@300,2.5 10 #000000"}));
    // The row "RefLine" with x = 250 and no y becomes a vertical line and not a label, while the
    // "RefLine" row flagged as automatic stays an ordinary label.
    QCOMPARE(wb->referenceLines()->verticalLines().size(), 1);
    QCOMPARE(wb->referenceLines()->verticalLines().first()->data()->constBegin()->key, 250.0);
    QVERIFY(wb->getAllCurves().isEmpty());

    // They are the chart's labels: saved with the project, back on reopening.
    addCurve(wb.window, "B-1", {1, 2}, {3, 4});
    const QString project = env.filePath("labels.tsl");
    // Only the curves are handed over, so the labels have to be picked up from the chart by the
    // save itself.
    wb->dataSave_toTsl_v2(project, wb->getAllCurves());
    TestWorkbench reopened;
    QVERIFY(reopened->openTslFile(project));
    // The same description as before the save, so position, size and colour all have to survive.
    QCOMPARE(described(reopened.window), got);
}

// Covers a line for each kind of axis cell, a row without a position and one without name or axis.
void TestWorkbook::referenceSheet()
{
    TestEnvironment env;
    // The empty row does not end the sheet: the line at 6 behind it is still made.
    const QList<QStringList> rows{
        {"REFERENCE", "type", "value"},
        {"`Vertical_3", "xAxis", "3"},
        {"`Horizon_1", "yAxis1", "4"},
        {"`Horizon_2", "yAxis3", "5"},
        {"empty position", "yAxis1", ""},
        {},
        {"", "", "6"},
    };
    const QString path = writeWorkbook(env, QStringLiteral("refs.xlsx"), {{QStringLiteral("R"), rows}});
    TestWorkbench wb;
    wb->importXlsxWorkbook(path);
    // Every redraw gives reference lines the theme's lightness: (170,0,170)
    // is drawn as (200,0,200) in the light theme, keeping its hue.
    wb->replot();
    QCOMPARE(wb->referenceLines()->verticalLines().size(), 1);
    QCOMPARE(wb->referenceLines()->verticalLines().first()->data()->constBegin()->key, 3.0);
    QStringList horizontal;
    for (QCPGraph* line : wb->referenceLines()->horizonLines())
        horizontal << QStringLiteral("%1@%2 %3")
                          .arg(line->valueAxis() == wb->ui->customPlot->yAxis2 ? "y2" : "y1")
                          .arg(line->data()->constBegin()->value)
                          .arg(line->pen().color().name());
    // Lines of a third axis and of an empty axis cell go to the second axis;
    // a row without a position makes no line.
    QCOMPARE(horizontal, (QStringList{"y1@4 #c800c8", "y2@5 #00c800", "y2@6 #00c800"}));
    QCOMPARE(wb->referenceLines()->verticalLines().first()->pen().color().name(), QStringLiteral("#c800c8"));
}

// Takes the bound from the rules and not as a number, so the two rows stay on either side of it if
// it changes.
void TestWorkbook::referenceSheetOfTooManyLines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("refused");
    QTest::newRow("the bound") << ReferenceLineRules::maxLinesPerFile << false;
    QTest::newRow("one more") << ReferenceLineRules::maxLinesPerFile + 1 << true;
}

// A sheet at the bound loads in full and one line more refuses it as a whole. A curve already on
// the chart must survive either way.
void TestWorkbook::referenceSheetOfTooManyLines()
{
    QFETCH(int, lines);
    QFETCH(bool, refused);
    TestEnvironment env;
    QList<QStringList> rows{{"REFERENCE", "type", "value"}};
    // Line i stands at x = i, so the position of the last line equals the count and shows that
    // none was lost or moved.
    for (int i = 1; i <= lines; ++i)
        rows << QStringList{QStringLiteral("`Vertical_%1").arg(i), "xAxis", QString::number(i)};
    const QString path =
        writeWorkbook(env, QStringLiteral("refs.xlsx"), {{QStringLiteral("R"), rows}});
    TestWorkbench wb;
    addCurve(wb.window, QStringLiteral("Keep-1"), {1, 2}, {3, 4});
    // Read after the curve is added and just before the import, so the difference counts only the
    // passes that the import causes.
    const int passes = wb->ui->customPlot->themePasses();
    wb->importXlsxWorkbook(path);
    if (refused) {
        QCOMPARE(wb.prompter->messageCount(), 1);
        QCOMPARE(wb.prompter->lastMessage().text,
                 QStringLiteral("File is too large to open\n") + path);
        // Nothing is loaded up to the bound: a refused sheet leaves no lines behind.
        QVERIFY(wb->referenceLines()->verticalLines().isEmpty());
    } else {
        QCOMPARE(wb.prompter->messageCount(), 0);
        QCOMPARE(wb->referenceLines()->verticalLines().size(), lines);
        QCOMPARE(wb->referenceLines()->verticalLines().last()->data()->constBegin()->key,
                 double(lines));
        // The lines are made without a redraw each.
        QCOMPARE(wb->ui->customPlot->themePasses() - passes, 1);
    }
    QCOMPARE(curveNames(wb.window), QStringList{"Keep-1"});
}

// The files fail at three successive depths: not a zip at all, a zip without the workbook's parts,
// and a complete workbook whose sheet has a cell out of bounds.
void TestWorkbook::refusedWorkbooks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a zip") << workbookFixture("workbook_not_a_zip.xlsx") << "The file is not an xlsx workbook.";
    QTest::newRow("zip without the parts") << workbookFixture("workbook_zip_without_parts.xlsx")
                                           << "The workbook is incomplete: _rels/.rels is missing.";
    QTest::newRow("cell beyond the sheet")
        << workbookFixture("workbook_cell_beyond_sheet.xlsx")
        << "The workbook cannot be read: xl/worksheets/sheet1.xml: a cell lies outside the sheet.";
}

// A refused file gives one message, with the path and the reason on lines of their own, and leaves
// curves, labels and title as they were.
void TestWorkbook::refusedWorkbooks()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    TestEnvironment env;
    TestWorkbench wb;
    addCurve(wb.window, QStringLiteral("Keep-1"), {1, 2}, {3, 4});
    const QString titleBefore = wb->windowTitle();
    wb->importXlsxWorkbook(path);
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Warning"));
    QCOMPARE(wb.prompter->lastMessage().text,
             QStringLiteral("File cannot be opened\n") + path + "\n" + reason);
    QCOMPARE(curveNames(wb.window), QStringList{QStringLiteral("Keep-1")});
    QVERIFY(textLabels(wb.window).isEmpty());
    QCOMPARE(wb->windowTitle(), titleBefore);
}

// Converts a workbook of two sheets into one encrypted data file per sheet, while a curve of the
// user's own is on the chart. That curve must neither get into the files nor be lost.
void TestWorkbook::conversion()
{
    TestEnvironment env;
    const QList<QStringList> a{{"ELEMENT", "Si"}, {"[nm]", "[atoms/cm3]"}, {"1", "1e17"}, {"2", "2e17"}};
    const QList<QStringList> b{{"ELEMENT", "O"}, {"[nm]", "[c/s]"}, {"5", "50"}};
    const QString path = writeWorkbook(env, QStringLiteral("run.xlsx"), {{QStringLiteral("A"), a}, {QStringLiteral("B"), b}});
    TestWorkbench wb;
    addCurve(wb.window, QStringLiteral("Keep-1"), {1, 2}, {3, 4});
    DialogScript dialogs;
    // The first answer is refused: the upper limit must lie above the lower.
    dialogs.ranges = {{15, 15}, {15.5, 23}, {0, 8}};
    dialogs.tick = QStringList{"A", "B"};
    dialogs.install(wb.window);
    // The action takes its workbook from this name, so it has to be set first.
    wb->set_readFileName(path);
    wb->on_actionTo_TSL_triggered();

    // Both ranges are asked before the sheets. The Y1 title appears once although two pairs were
    // needed, because the refused pair is corrected within the same dialog.
    QCOMPARE(dialogs.seenTitles, (QStringList{"Set Y1 Axis range", "Set Y2 Axis range", "Selecting Dialog"}));
    QCOMPARE(wb.prompter->messageCount(), 1);
    QCOMPARE(wb.prompter->lastMessage().title, QStringLiteral("Error"));
    QCOMPARE(wb.prompter->lastMessage().text, QStringLiteral("The upper limit must be greater than the lower limit!"));
    // The dialog takes exponents: 15.5 means a lower limit of 10^15.5, about 3.16e15. The
    // comparison is relative, since powers of ten with a fraction are not exact in a double.
    QVERIFY(qAbs(wb->ui->customPlot->yAxis->range().lower / std::pow(10.0, 15.5) - 1) < 1e-9);

    // A file is named after the workbook without its suffix, a dash and the sheet.
    const QList<QPair<QString, QString>> files{{"run-A.tsl", "Si"}, {"run-B.tsl", "O"}};
    for (const auto& file : files) {
        QFile tsl(env.filePath(file.first));
        QVERIFY2(tsl.open(QIODevice::ReadOnly), qPrintable(file.first));
        ProjectDocument::Parsed parsed;
        // The bytes on disk are encrypted and must be decoded before they are parsed as a project.
        QVERIFY(ProjectDocument::parse(decodeDataBytes(tsl.readAll()), &parsed, false));
        const QJsonArray list = parsed.top.value(QStringLiteral("curveList")).toArray();
        QStringList names;
        for (const QJsonValue& curve : list)
            names << curve.toObject().value(QStringLiteral("name")).toString();
        // Exactly one name per file, so a sheet's curves must be gone before the next sheet is
        // saved. The names are also bare, without the sheet suffix that loading two sheets for
        // display adds.
        QCOMPARE(names, QStringList{file.second});
    }
    // The user's own curve was neither saved nor removed.
    QCOMPARE(curveNames(wb.window), QStringList{QStringLiteral("Keep-1")});
    QVERIFY(textLabels(wb.window).isEmpty());
    // The flag must be down again, or later work in this window would still count as part of a
    // conversion.
    QVERIFY(!wb->isConvertingToTsl);
}

// A name that does not end in the workbook suffix stops the conversion before the first question,
// without a message.
void TestWorkbook::conversionSkipsOtherSuffixes()
{
    TestEnvironment env;
    // The content is a proper workbook, so nothing but the ending "bak" can be the reason for the
    // conversion to stop.
    const QString path = writeWorkbook(env, QStringLiteral("data.xlsx.bak"),
                                       {{QStringLiteral("A"), {{"ELEMENT", "Si"}, {"[nm]", "[c/s]"}, {"1", "2"}}}});
    TestWorkbench wb;
    DialogScript dialogs;
    dialogs.install(wb.window);
    wb->set_readFileName(path);
    wb->on_actionTo_TSL_triggered();
    QVERIFY(dialogs.seenTitles.isEmpty());
    QCOMPARE(wb.prompter->messageCount(), 0);
    QCOMPARE(QDir(env.path()).entryList({QStringLiteral("*.tsl")}, QDir::Files), QStringList());
}

// Drives the chooser directly, without a window behind it: first its defaults, then the play
// between the All box and the single ones, then its result.
void TestWorkbook::stringSelectingDialog()
{
    // The texts are not in alphabetical order, so the selection below, "b" before "a", shows that
    // the given order is kept. The entry "All" has a box but is not returned among the selected
    // strings.
    StringSelectingDialog dialog({QStringLiteral("b"), QStringLiteral("All"), QStringLiteral("a")});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Selecting Dialog"));
    QCOMPARE(dialog.labelText(), QStringLiteral("Please choose what you desired"));
    QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    const QList<QCheckBox*> boxes = dialog.textCheckBoxes();
    QCOMPARE(boxes.size(), 3);

    // Closing without a button reads as Cancel.
    dialog.show();
    dialog.close();
    QCOMPARE(dialog.getResult(), QStringLiteral("Cancel"));

    // Ticked before All is, so the next step also covers a box that was on already.
    boxes.at(2)->setChecked(true);
    dialog.allCheckBox()->setChecked(true);
    QCOMPARE(dialog.getSelectedStrings(), (QStringList{"b", "a"}));
    // Clearing one box leaves All ticked, so the selection has to be read from the single boxes
    // and not from All.
    boxes.at(0)->setChecked(false);
    QVERIFY(dialog.allCheckBox()->isChecked());
    QCOMPARE(dialog.getSelectedStrings(), QStringList{"a"});
    // Clearing All also clears "a", which was still ticked.
    dialog.allCheckBox()->setChecked(false);
    QCOMPARE(dialog.getSelectedStrings(), QStringList());

    // The result follows the last button pressed: OK replaces the Cancel left by closing, and the
    // Cancel click below replaces OK.
    dialog.okPushButton()->click();
    QCOMPARE(dialog.getResult(), QStringLiteral("OK"));
    dialog.cancelPushButton()->click();
    QCOMPARE(dialog.getResult(), QStringLiteral("Cancel"));
}

// Creates a full QApplication, which the windows and dialogs of these tests need.
QTEST_MAIN(TestWorkbook)
#include "tst_workbook.moc"

/*
 * Brings the sheets of an .xlsx workbook onto the chart as curves, labels and reference lines,
 * writes curves or reference lines back to a workbook, and converts workbooks into .tsl files. The
 * first cell of a sheet, ELEMENT, LABEL or REFERENCE, decides which reader gets it, and the export
 * writes the same words so that its sheets can be read again. An import loads all chosen sheets
 * into tables before it touches the chart. Conversion is that same import run while the host's
 * converting flag is set: each curve sheet is saved and taken off the chart before the next one is
 * read.
 */
#include "files/workbookimport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QJsonObject>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "chart/curvestore.h"
#include "files/stringselectingdialog.h"
#include "files/workbookimporthost.h"
#include "files/workbookwriter.h"
#include "files/xlsxreader.h"
#include "platform/prompter.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {
// unitText lower-cases what it reads, so a cell with this letter arrives as its small form and
// workbookXUnit has to turn it back before units are compared.
const QString angstrom = QStringLiteral("\u00C5");

// The y units the axis set-up knows, each with its weight in the combination id.
int unitWeight(const QString& unit)
{
    // Each weight is a different power of ten, so the sum of two tells which two units met: c/s
    // with atoms/cm3 gives 110. Two spellings of one unit share a weight. The keys are lower case
    // because unitText delivers them so.
    static const QHash<QString, int> weights{
        {QStringLiteral("a.u."), 1000},    {QStringLiteral("atoms/cm3"), 100},
        {QStringLiteral("atom/cm3"), 100}, {QStringLiteral("c/s"), 10},
        {QStringLiteral("atom%"), 1},      {QStringLiteral("atomic%"), 1},
        {QStringLiteral("atom fr"), 10000},
    };
    // 0 marks an unknown unit, which the caller leaves out of the sum.
    return weights.value(unit, 0);
}

// The axis set-up of one unit combination.
struct AxisSetup
{
    QString y1Label;
    bool y1Log;
    // Bounds are axis values even for a log axis: 1e15, not the exponent 15.
    double y1Lower, y1Upper;
    QString y2Label;
    bool y2Log;
    double y2Lower, y2Upper;
    bool automatic; // spread by the highest values, else all on the first value axis
};

// Chooses labels, scales and ranges by the sum of the unit weights that readCurveSheet has added
// up.
AxisSetup axisSetupFor(int id)
{
    const QString concentration = QStringLiteral("Y1 Axis in LOG mode Concentration (atoms/cm3)");
    const QString intensity1 = QStringLiteral("Y1 Axis in LOG mode Intensity (c/s)");
    const QString fraction2 = QStringLiteral("Y2 Axis in LOG mode (Atom fraction)");
    switch (id) {
    // 10000 + 100: atom fractions beside a concentration.
    case 10100:
        return {concentration, true, 1e15, 1e23, fraction2, true, 1e-4, 1, true};
    // 100 + 1: a concentration beside atomic percent, whose axis is linear from 0 to 100.
    case 101:
        return {concentration, true, 1e15, 1e23, QStringLiteral("Y2 Axis atomic (%)"), false, 0, 100, true};
    // 10000 + 10: atom fractions beside intensities. readCurveSheet tests for this id again to
    // choose its own spreading threshold.
    case 10010:
        return {intensity1, true, 1, 1e8, fraction2, true, 1e-4, 1, true};
    // Intensities alone: there is nothing to divide between the axes, so all curves stay on the
    // first one.
    case 10:
        return {intensity1, true, 1, 1e8, QStringLiteral("Y2 Axis in LOG mode"), true, 1, 1e8, false};
    case 1:
        return {QStringLiteral("Y1 Axis atomic (%)"), false, 0, 100, QStringLiteral("Y2 Axis in LOG mode"), true,
                1, 1e8, false};
    // Also taken for 0, where no unit was known, and for a single concentration unit with the sum
    // 100.
    default: // 110 and every other sum
        return {concentration, true, 1e15, 1e23, QStringLiteral("Y2 Axis in LOG mode Intensity (c/s)"), true, 1,
                1e8, true};
    }
}

// A normalised x unit of lower-case å stands for Å.
QString workbookXUnit(const QString& normalised)
{
    return normalised == angstrom.toLower() ? angstrom : normalised;
}

// The 1-based column pairs of a curve sheet: A:B, C:D, ... with "ELEMENT" on top.
QVector<int> elementColumns(const XlsxCellTable& table)
{
    // Pairs start at the odd columns. One without the heading is left out but does not end the
    // search, so the result may be 1, 5, 7.
    QVector<int> columns;
    for (int c = 1; c <= table.maxColumn(); c += 2)
        if (table.cell(1, c) == QLatin1String("ELEMENT"))
            columns << c;
    return columns;
}
} // namespace

namespace {
// The RefLine rows of a LABEL sheet that make a line (readWorkbookLabelSheet).
bool isLabelSheetLine(const XlsxCellTable& table, int row)
{
    // Has to agree with readLabelSheet: a row marked automatic becomes a text label there even
    // when its text is "RefLine", so it is no line here.
    const QString mode = table.cell(row, 6);
    return row >= 2 && mode != QLatin1String("TRUE") && mode != QLatin1String("true") &&
           table.cell(row, 1) == QLatin1String("RefLine") && !table.cell(row, 2).isEmpty();
}

// The lines the chosen sheets would make: REFERENCE rows with a position and
// the RefLine rows of LABEL sheets.
int workbookReferenceLineCount(const QVector<XlsxCellTable>& tables)
{
    // Counted on the tables alone, so that importWorkbook can refuse a workbook before the first
    // line is drawn.
    int lines = 0;
    for (const XlsxCellTable& table : tables) {
        const QString kind = table.isEmpty() ? QString() : table.cell(1, 1);
        const bool labels = kind == QLatin1String("LABEL");
        if (!labels && kind != QLatin1String("REFERENCE"))
            continue;
        // Row 1 holds the headings and is never counted.
        for (int row : table.rows()) {
            const bool line =
                labels ? isLabelSheetLine(table, row) : row >= 2 && !table.cell(row, 3).isEmpty();
            lines += line ? 1 : 0;
        }
    }
    return lines;
}
} // namespace

// Takes over the host; the chart is only pointed to and is not deleted here.
WorkbookImport::WorkbookImport(TessalinePlot* plot, CurveStore& curves,
                               std::unique_ptr<WorkbookImportHost> host)
    : m_plot(plot), m_curves(curves), m_host(std::move(host))
{
}

// Defaulted here, where the host's header is included, because unique_ptr needs the complete type
// to delete it.
WorkbookImport::~WorkbookImport() = default;

// --- Import ---

QString WorkbookImport::unitText(const QString& unit)
{
    // Brings unit cells to the form the comparisons use: "[Atoms/cm3]" becomes "atoms/cm3". Spaces
    // are kept, so "atom fr" still matches its key.
    return unit.toLower().remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

void WorkbookImport::reportUnreadable(const QString& path, const QString& error)
{
    m_host->warn(QStringLiteral("File cannot be opened\n") + path + QStringLiteral("\n") + error);
    m_host->noteInStatusBar(QStringLiteral("File cannot be opened"));
}

// Runs in two halves: up to the reference line check it may still give up with the chart
// unchanged, and from there on it adds sheet after sheet. It serves both the plain open and, with
// the converting flag set, the conversion.
void WorkbookImport::importWorkbook(const QString& xlsxFilePath)
{
    // Lives until the function returns, by whichever exit, so that the sheets are drawn in one
    // redraw instead of one for each step.
    const TessalinePlot::RedrawHold hold(m_plot, [this] { m_host->redraw(); });
    XlsxReader reader;
    if (!reader.open(xlsxFilePath)) {
        reportUnreadable(xlsxFilePath, reader.errorString());
        return;
    }

    QStringList candidates;
    for (const QString& name : reader.sheetNames()) {
        // Only the first cell is looked at here, so sheets of another kind are never offered and
        // never read in full.
        const QString kind = reader.firstCell(name);
        if (kind == QLatin1String("ELEMENT") || kind == QLatin1String("LABEL")
            || kind == QLatin1String("REFERENCE"))
            candidates << name;
    }

    QStringList sheets = candidates;
    // With a single usable sheet there is nothing to choose, and it is opened without a question.
    if (candidates.size() >= 2) {
        auto* dialog = new StringSelectingDialog(candidates, nullptr);
        dialog->setLabelText(QStringLiteral("Please choose the sheet you would like to display:"));
        m_host->runDialog(dialog);
        // The answers are fetched before the delete. The dialog was made without a parent, so
        // nothing else would free it.
        const bool accepted = dialog->getResult() == QLatin1String("OK");
        sheets = dialog->getSelectedStrings();
        delete dialog;
        if (!accepted)
            return;
    }

    // Every chosen sheet is read before the chart changes, so a damaged
    // workbook leaves the chart as it was.
    QVector<XlsxCellTable> tables(sheets.size());
    // tables and sheets share their index from here on; the reading loop below depends on it.
    for (int i = 0; i < sheets.size(); ++i) {
        if (!reader.readSheet(sheets.at(i), &tables[i])) {
            reportUnreadable(xlsxFilePath, reader.errorString());
            return;
        }
    }
    reader.close();
    // The lines of all chosen sheets are added up, and a workbook over the limit is refused whole
    // rather than cut short.
    if (workbookReferenceLineCount(tables) > m_host->referenceLineLimit()) {
        m_host->warn(QStringLiteral("File is too large to open\n") + xlsxFilePath);
        return;
    }

    const QString fileName = QFileInfo(xlsxFilePath).fileName();
    QString title = fileName;
    // The curves already on the chart, compared by pointer later to tell what a conversion may
    // save and remove.
    const QList<QCPGraph*> graphsBefore = m_curves.graphs();
    // Into an empty chart the view is fitted to what the workbook brings,
    // as for a curve text; a chart that shows curves already keeps its view.
    const bool fitView = m_curves.legendCount() == 0 && !m_host->converting();
    // Labels and other items that were there before; saveConvertedSheet spares exactly these.
    const QList<QCPAbstractItem*> itemsBefore = m_plot->chartItems();
    for (int i = 0; i < sheets.size(); ++i) {
        const XlsxCellTable& table = tables.at(i);
        if (table.isEmpty())
            continue;
        const QString kind = table.cell(1, 1);
        // The sheet count covers label and reference sheets as well, so one curve sheet opened
        // together with a label sheet still gets the sheet name added to its curves.
        if (kind == QLatin1String("ELEMENT"))
            readCurveSheet(sheets.at(i), table, sheets.size() == 1, fitView);
        else if (kind == QLatin1String("LABEL"))
            readLabelSheet(table);
        else if (kind == QLatin1String("REFERENCE"))
            readReferenceSheet(table);
        else
            continue;
        // In a conversion each curve sheet is finished, saved and cleared within its own turn, so
        // that its file does not also hold the curves of the sheets before it.
        if (m_host->converting() && kind == QLatin1String("ELEMENT")) {
            // Comes before the saving, since it settles the curves just read.
            finishOpen(fileName + QStringLiteral("'s sheets: ") + sheets.at(i) + QStringLiteral("   "));
            // Only what this workbook brought is saved and removed; curves
            // the user had on the chart before stay out of the file.
            QList<QCPGraph*> toSave;
            for (QCPGraph* graph : m_curves.graphs())
                if (!graphsBefore.contains(graph) && !m_host->isFixedLine(graph))
                    toSave << graph;
            // The sheet's lines are saved in the theme's pens, which the
            // open's one redraw would give them only later.
            m_host->paintInTheme();
            // Sheet "A" of "run1.xlsx" goes to "run1-A.tsl" in the workbook's folder. baseName
            // stops at the first dot, so "run.v2.xlsx" also gives "run-A.tsl".
            const QFileInfo info(xlsxFilePath);
            saveConvertedSheet(info.path() + QLatin1Char('/') + info.baseName() + QLatin1Char('-') + sheets.at(i)
                                   + QStringLiteral(".tsl"),
                               toSave, itemsBefore);
        }
    }
    // Two sheets of "a.xlsx" give "a.xlsx's sheets: S1, S2"; without sheets the title is the bare
    // file name.
    for (int i = 0; i < sheets.size(); ++i)
        title += (i == 0 ? QStringLiteral("'s sheets: ") : QStringLiteral(", ")) + sheets.at(i);
    // A conversion has already done this for each of its curve sheets.
    if (!m_host->converting())
        finishOpen(title + QStringLiteral(".   "));
}

// The closing steps of an open: title, settling of the curves, the clicked curve, the end of the x
// magnification and a redraw.
void WorkbookImport::finishOpen(const QString& titleText)
{
    m_host->setTitle(titleText);
    m_host->settleReadCurves();
    const QList<QCPGraph*> graphs = m_curves.graphs();
    // The curve at index 1 becomes the clicked one. With fewer than two curves it is set to null,
    // so that no earlier curve stays marked as clicked.
    m_host->setLegendClickedCurve(graphs.size() >= 2 ? graphs.at(1) : nullptr);
    m_host->endXMagnify();
    m_host->redraw();
}

// Expects name headings in row 1, units in row 2 and numbers from row 3 on, in pairs of an x and a
// y column. The axes are set up first, then the curves are added, spread over the value axes and
// labelled; the later steps work on the list of curves that the middle one collects.
void WorkbookImport::readCurveSheet(const QString& sheetName, const XlsxCellTable& table, bool oneSheet,
                                    bool fitView)
{
    const QVector<int> columns = elementColumns(table);
    const bool converting = m_host->converting();

    // C1: the combination of at most two distinct known y units.
    int id = 0;
    QStringList counted;
    for (int c : columns) {
        // The y unit stands in the second column of the pair.
        const QString unit = unitText(table.cell(2, c + 1));
        // A unit adds its weight once however many curves have it: c/s, c/s and atoms/cm3 make
        // 110, not 120.
        if (unitWeight(unit) > 0 && !counted.contains(unit)) {
            id += unitWeight(unit);
            counted << unit;
        }
        // A third unit must not enter the sum, which stands for at most two; the first two from
        // the left decide.
        if (counted.size() == 2)
            break;
    }
    const AxisSetup setup = axisSetupFor(id);

    // C2: one x unit for the sheet.
    const QString a2 = workbookXUnit(unitText(table.cell(2, 1)));
    // The first column's unit decides for the whole axis, and whatever is neither Å nor um counts
    // as nm. The curves still carry the units of their own columns.
    const QString sheetXUnit = a2 == angstrom ? angstrom : a2 == QLatin1String("um") ? QStringLiteral("um")
                                                                                     : QStringLiteral("nm");

    // C3: log modes, whether or not units are loaded.
    m_host->setValueAxisLog(1, setup.y1Log);
    m_host->setValueAxisLog(2, setup.y2Log);

    // C4: units, ranges and labels.
    QCustomPlot* plot = m_plot;
    if (m_host->takesRangesAndLabels()) {
        // A lock on the x axis holds only while the unit stays the same; under a new unit the old
        // bounds would mean another depth.
        if (!(m_host->xUnit() == sheetXUnit && m_host->isAxisLocked(0))) {
            m_host->changeXUnit(sheetXUnit);
            // Read back from the host, so the range fits the unit now in force. The three upper
            // bounds are the same depth: 25000 Å, 2500 nm and 2.5 um.
            const QString unit = m_host->xUnit();
            m_host->setAxisRange(0, 0, unit == angstrom ? 25000 : unit == QLatin1String("um") ? 2.5 : 2500);
        }
        if (!m_host->isAxisLocked(1)) {
            // In a conversion the value axes keep the ranges convertWorkbook has just set from the
            // user's answers; only the label changes.
            if (!converting)
                m_host->setAxisRange(1, setup.y1Lower, setup.y1Upper);
            plot->yAxis->setLabel(setup.y1Label);
        }
        if (!m_host->isAxisLocked(2)) {
            if (!converting)
                m_host->setAxisRange(2, setup.y2Lower, setup.y2Upper);
            plot->yAxis2->setLabel(setup.y2Label);
        }
    }

    // C5: one curve per pair, its points ending before the first row of two
    // zeros (an empty row included). One pass over the cells in row order.
    struct PairPoints
    {
        // x and y of the points accepted so far; flushRow appends to both, so they stay equally
        // long.
        QVector<double> xs, ys;
        // The row the next point must come from. A number from a later row shows that a row
        // without numbers lay between.
        int nextRow = 3;
        // Once set, the pair takes no more points, whatever its columns hold further down.
        bool ended = false;
        double x = 0, y = 0;
        // Whether the current row has given this pair a number yet; x and y belong to that row
        // only.
        bool touched = false;
    };
    QVector<PairPoints> pairs(columns.size());
    // Each pair's points reserved for the rows below the headers, within the
    // cells the sheet holds (a sparse sheet reserves no more than it has).
    const int rowsPerPair = std::max(0, std::min(table.maxRow() - 2,
                                                 table.cellCount() / std::max(1, 2 * int(pairs.size())) + 1));
    // The reserve is the smaller of the rows below the headers and the pair's share of the cells.
    // Two pairs in a sheet of 40 cells that reaches row 100000 reserve 40 / 4 + 1 = 11 points
    // each, not 99998.
    for (PairPoints& pair : pairs) {
        pair.xs.reserve(rowsPerPair);
        pair.ys.reserve(rowsPerPair);
    }
    // Two entries more than the last column number, because a heading in that last column still
    // claims the y column to its right. Columns outside any pair keep -1.
    QVector<int> pairOfColumn(table.maxColumn() + 2, -1); // column -> pair index * 2 (+1 for y)
    for (int p = 0; p < columns.size(); ++p) {
        pairOfColumn[columns.at(p)] = 2 * p;
        pairOfColumn[columns.at(p) + 1] = 2 * p + 1;
    }
    // Only pairs with a number in the current row are listed. A pair missing here is not ended at
    // once; its nextRow falls behind, and its next number, if one comes, ends it.
    QVector<int> touchedPairs;
    int currentRow = 0;
    auto flushRow = [&]() {
        for (int p : touchedPairs) {
            PairPoints& pair = pairs[p];
            pair.touched = false;
            if (pair.ended)
                continue;
            // With points in rows 3 and 4, nothing in row 5 and a number in row 6, nextRow is 5
            // when row 6 is flushed, so the pair ends at row 4. A lone y of 7 counts as the point
            // (0, 7), since only two zeros end a pair.
            if (pair.nextRow < currentRow || (pair.x == 0 && pair.y == 0)) {
                pair.ended = true;
                continue;
            }
            pair.xs << pair.x;
            pair.ys << pair.y;
            pair.nextRow = currentRow + 1;
        }
        touchedPairs.clear();
    };
    // Relies on the numbers arriving row by row: a change of row number is the only sign that the
    // row before is complete.
    table.forEachNumber([&](int row, int column, double value) {
        if (row < 3)
            return;
        // The finished row is flushed while currentRow still names it; setting the new number
        // first would break the gap test.
        if (row != currentRow) {
            flushRow();
            currentRow = row;
        }
        const int slot = column < pairOfColumn.size() ? pairOfColumn.at(column) : -1;
        if (slot < 0)
            return;
        PairPoints& pair = pairs[slot / 2];
        // The first number of a row resets both coordinates, or a missing cell would repeat the
        // value from the row above.
        if (!pair.touched) {
            pair.touched = true;
            pair.x = pair.y = 0;
            touchedPairs << slot / 2;
        }
        (slot % 2 ? pair.y : pair.x) = value;
    });
    // No further row follows to flush the last one, so its points would be lost without this call.
    flushRow();

    QList<QCPGraph*> curves;
    for (int p = 0; p < columns.size(); ++p) {
        const int c = columns.at(p);
        const QString name = table.cell(1, c + 1);
        // Each curve records its own column's unit, even where it differs from the sheet's.
        const QString xUnit = workbookXUnit(unitText(table.cell(2, c)));
        const QString yUnit = unitText(table.cell(2, c + 1));
        // One colour per curve, the element's where it has one, in the
        // theme's lightness as the curves of a curve text open get theirs.
        const QColor color = m_host->themedColor(m_host->elementColor(name));
        const QVector<double>& xs = pairs.at(p).xs;
        const QVector<double>& ys = pairs.at(p).ys;
        // With several sheets the name carries the sheet, spaces as underscores: "Si" from "run 2"
        // becomes "Si-run_2", which keeps the same element from two sheets apart. In a conversion
        // each sheet gets its own file and the plain name is kept.
        QString curveName = name;
        if (!oneSheet && !converting)
            curveName += QLatin1Char('-') + QString(sheetName).replace(QLatin1Char(' '), QLatin1Char('_'));

        // The curve object of a project, its points handed over as vectors
        // rather than as a JSON array.
        QJsonObject object;
        object.insert(QStringLiteral("name"), curveName);
        object.insert(QStringLiteral("color"), color.name());
        object.insert(QStringLiteral("xUnit"), xUnit);
        object.insert(QStringLiteral("yUnit"), yUnit);
        object.insert(QStringLiteral("type"), QStringLiteral("curve"));
        QCPGraph* curve = m_host->addCurve(object, xs, ys);
        // Collected in column order; the spreading, labelling and marker steps below touch only
        // these curves, not those already on the chart.
        curves << curve;
    }

    if (converting)
        m_host->setAxisRange(0, 0, m_host->highestKey(curves));

    // C7: spread over the value axes, each way with its undo note and redraw;
    // the threshold is the sheet's for this one call.
    if (setup.automatic) {
        // Intensities above 10 on Y1, atom fractions on Y2.
        m_host->spreadOverValueAxes(curves, id == 10010 ? 10 : m_host->spreadThreshold());
    } else {
        m_host->putOnFirstValueAxis(curves);
    }
    // Before the labels, which are placed across the view.
    if (fitView)
        m_host->rangeToCurves();

    // C8: curve labels.
    const double choice = m_host->curveLabelChoice();
    // A conversion never asks and passes -1. Otherwise a positive choice is used as the height, a
    // negative one asks the user, and 0 makes no labels.
    if (converting) {
        m_host->labelCurves(curves, -1);
    } else if (choice > 0) {
        m_host->labelCurves(curves, choice);
    } else if (choice < 0) {
        bool ok = false;
        const QString answer = m_host->userDialogs().getText(
            m_host->dialogParent(), QStringLiteral("Loading excel file..."),
            QStringLiteral("Do you want labels for each curves?\nPlease enter percentage as labelYPos"),
            m_labelHeight, &ok);
        // The accepted answer is kept as the proposal for the next question; cancelling leaves the
        // old proposal and makes no labels.
        if (ok) {
            m_labelHeight = answer;
            m_host->labelCurves(curves, answer.toDouble());
        }
    }

    m_host->hideMarkers(curves);
}

// The columns are text, x, y, font size, colour and the automatic mark, with headings in row 1.
// Automatic rows are spread over the view in a first pass; the others go to their own positions in
// a second one.
void WorkbookImport::readLabelSheet(const XlsxCellTable& table)
{
    QCustomPlot* plot = m_plot;
    auto fontSizeOf = [&](int row) {
        // An empty size cell means 10; text that is no whole number gives 0.
        const QString text = table.cell(row, 4);
        return (text.isEmpty() ? QStringLiteral("10") : text).toInt();
    };
    auto colorOf = [&](int row) {
        const QString text = table.cell(row, 5);
        QColor color;
        color.setNamedColor(text.isEmpty() ? QStringLiteral("#000000") : text);
        return color;
    };
    auto isAutomatic = [&](int row) {
        // Only these two spellings count. isLabelSheetLine makes the same test and has to change
        // together with this one.
        const QString mode = table.cell(row, 6);
        return mode == QLatin1String("TRUE") || mode == QLatin1String("true");
    };
    // Rows without a cell are no labels; a row with an empty position cell
    // makes no label either, rather than one at 0.
    const QVector<int> rows = table.rows();

    // Collected before any label is placed, because the spacing depends on how many there are.
    QVector<int> automaticRows;
    for (int row : rows)
        if (row >= 2 && isAutomatic(row))
            automaticRows << row;
    const int n = automaticRows.size();
    if (n > 0) {
        const double y0 = m_host->yCentre();
        const QCPRange range = plot->xAxis->range();
        // One gap more than labels keeps them off both edges: three labels on a range from 0 to
        // 100 stand at 25, 50 and 75.
        const double gap = (range.upper - range.lower) / (n + 1);
        for (int k = 1; k <= n; ++k) {
            const int row = automaticRows.at(k - 1);
            // Equal steps from the lower bound, so the labels stay in view.
            m_host->addTextLabel(table.cell(row, 1), range.lower + k * gap, y0, fontSizeOf(row), colorOf(row));
        }
    }

    for (int row : rows) {
        if (row < 2 || isAutomatic(row))
            continue;
        const QString text = table.cell(row, 1);
        if (table.cell(row, 2).isEmpty())
            continue;
        double x = table.number(row, 2);
        double y = table.number(row, 3);
        // Taken before the ratios below, so a line at 0.5 stands at the axis value 0.5 and not in
        // the middle of the view. The y cell is not used.
        if (text == QLatin1String("RefLine")) {
            m_host->addReferenceLine(x, QStringLiteral("vertical"));
            continue;
        }
        // An x from 0 to 1 is a share of the view unless the text is a single character: "Si" at
        // 0.5 goes to the host's half-way position, "A" at 0.5 keeps the axis value 0.5.
        if (x >= 0 && x <= 1 && text.size() != 1)
            x = m_host->xAtRatio(x);
        // Here 1 is excluded: 0.99 is still a share of the view, while 1 is an axis value.
        if (y >= 0 && y < 1)
            y = m_host->yAtRatio(y);
        m_host->addTextLabel(text, x, y, fontSizeOf(row), colorOf(row));
    }
}

// Reads what writeReferenceLineWorkbook writes: the axis in column 2 and the position in column 3.
// The name in column 1 is not used.
void WorkbookImport::readReferenceSheet(const XlsxCellTable& table)
{
    for (int row : table.rows()) {
        // An empty position cell makes no line (rather than one at 0).
        if (row < 2 || table.cell(row, 3).isEmpty())
            continue;
        const QString axis = table.cell(row, 2);
        const double position = table.number(row, 3);
        if (axis == QLatin1String("xAxis"))
            m_host->addReferenceLine(position, QStringLiteral("vertical"));
        else if (axis == QLatin1String("yAxis1"))
            m_host->addReferenceLine(position, QStringLiteral("horizon"));
        else
            m_host->addReferenceLine(position, QStringLiteral("horizonY2"));
    }
}

// --- Export ---

QString WorkbookImport::axisName(QCPGraph* line) const
{
    // Tested before the value axes, since a vertical line hangs on one of those too. The points
    // are sorted by key, so equal first and last keys mean that all are equal; a line of a single
    // point therefore counts as vertical.
    const auto data = line->data();
    if (!data->isEmpty() && data->constBegin()->key == (data->constEnd() - 1)->key)
        return QStringLiteral("xAxis");
    if (line->valueAxis() == m_plot->yAxis2)
        return QStringLiteral("yAxis2");
    QCPAxis* axis3 = m_host->thirdValueAxisIfAny();
    if (axis3 && line->valueAxis() == axis3)
        return QStringLiteral("yAxis3");
    return QStringLiteral("yAxis1");
}

// Asks for a path only when none is given; if it is still empty after that, nothing is written.
// The host's setting decides between the two kinds of workbook.
void WorkbookImport::saveWorkbook(QString fileName, const QList<QCPGraph*>& graphs)
{
    const bool referenceLines = m_host->exportsReferenceLines();
    if (fileName.isEmpty())
        fileName = m_host->askSavePath(QStringLiteral("*.xlsx"));
    if (fileName.isEmpty())
        return;
    // Each writer reports its own failure.
    if (referenceLines)
        writeReferenceLineWorkbook(fileName, graphs);
    else
        writeCurveWorkbook(fileName, graphs);
}

// Writes one row per line, with its name, axis and position, limited to the axis the user picks.
// Returns false when the question is cancelled or the saving fails.
bool WorkbookImport::writeReferenceLineWorkbook(const QString& fileName, const QList<QCPGraph*>& graphs)
{
    bool ok = false;
    const QString choice = m_host->userDialogs().getItem(
        nullptr, QStringLiteral("Save referenceLines Axis"), QStringLiteral("Select Axis:"),
        {QStringLiteral("xAxis"), QStringLiteral("yAxis1"), QStringLiteral("yAxis2"), QStringLiteral("yAxis3"),
         QStringLiteral("All")},
        0, false, &ok);
    // Cancelling the question writes nothing.
    if (!ok)
        return false;
    WorkbookWriter writer;
    const QString sheet = QStringLiteral("referenceLines data");
    writer.addSheet(sheet);
    // The first cell is what importWorkbook recognises the sheet by; the columns have to stay as
    // readReferenceSheet expects them.
    writer.writeText(1, 1, QStringLiteral("REFERENCE"));
    writer.writeText(1, 2, QStringLiteral("type"));
    writer.writeText(1, 3, QStringLiteral("value"));
    int row = 2;
    for (QCPGraph* line : graphs) {
        // A line without points has no position to write, and axisName would find no first point
        // to judge it by.
        if (!line || line->data()->isEmpty())
            continue;
        const QString axis = axisName(line);
        if (choice != QLatin1String("All") && choice != axis)
            continue;
        // One point is enough: a vertical line has the same key throughout, and for the other
        // lines the value of the first point is taken as the position.
        const QCPGraphData first = *line->data()->constBegin();
        writer.writeText(row, 1, line->name());
        writer.writeText(row, 2, axis);
        writer.writeNumber(row, 3, axis == QLatin1String("xAxis") ? first.key : first.value);
        // Moves on only after a written line, so skipped ones leave no empty rows.
        ++row;
    }
    writer.activateSheet(sheet);
    if (!writer.save(fileName)) {
        m_host->warn(writer.errorString());
        m_host->noteInStatusBar(QStringLiteral("File cannot be saved"));
        return false;
    }
    return true;
}

// Writes a sheet with the chart's picture and one with the numbers, laid out as readCurveSheet
// reads them. The picture sheet has no text in its first cell, so an import passes over it.
bool WorkbookImport::writeCurveWorkbook(const QString& fileName, const QList<QCPGraph*>& graphs)
{
    QList<QCPGraph*> curves;
    qint64 rows = 0;
    for (QCPGraph* graph : graphs)
        if (graph && !m_host->isReferenceLineName(graph->name())) {
            curves << graph;
            // The longest curve sets the number of rows; it also enters the cell estimate that
            // chooses the writer's mode.
            rows = std::max<qint64>(rows, graph->data()->size());
        }

    // The picture stays in memory; no file beside the workbook is touched.
    const QSize size = m_host->pictureSize();
    const QPixmap picture = m_plot->toUnselectedPixmap(size.width(), size.height(), 1.0);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");

    // Two cells per point, counted as if every curve were as long as the longest: 3 curves of up
    // to 1000 points count as 6000 cells.
    WorkbookWriter writer(rows * curves.size() * 2 > WorkbookWriter::constantMemoryCells);
    writer.addSheet(QStringLiteral("plot"));
    writer.insertPng(1, 1, png);
    writer.addSheet(QStringLiteral("processed data"));
    const QString xUnit = m_host->xUnit();
    // unitText removes the brackets again on import, so "[nm]" is read as "nm".
    const QString xUnitText = xUnit.isEmpty() ? QStringLiteral("error") : QLatin1Char('[') + xUnit + QLatin1Char(']');
    for (int k = 0; k < curves.size(); ++k) {
        // Columns count from 1: the first curve takes 1 and 2, the second 3 and 4, which gives the
        // odd heading columns elementColumns looks for.
        writer.writeText(1, 2 * k + 1, QStringLiteral("ELEMENT"));
        writer.writeText(1, 2 * k + 2, curves.at(k)->name());
    }
    // A loop of its own, so that the heading row is complete before the unit row begins;
    // constant-memory mode cannot go back to an earlier row.
    for (int k = 0; k < curves.size(); ++k) {
        writer.writeText(2, 2 * k + 1, xUnitText);
        writer.writeText(2, 2 * k + 2, m_host->yUnitText(curves.at(k)));
    }
    // One read position per curve: the rows are written in order, as the
    // constant-memory mode needs.
    QVector<QCPGraphDataContainer::const_iterator> positions, ends;
    for (QCPGraph* curve : curves) {
        positions << curve->data()->constBegin();
        ends << curve->data()->constEnd();
    }
    for (qint64 n = 0; n < rows; ++n) {
        for (int k = 0; k < curves.size(); ++k) {
            // A shorter curve leaves its cells empty from here down. Its columns then simply stop,
            // and the import ends the curve there.
            if (positions[k] == ends[k])
                continue;
            // Point 0 goes to row 3, below the headings and the units.
            writer.writeNumber(int(n + 3), 2 * k + 1, positions[k]->key);
            writer.writeNumber(int(n + 3), 2 * k + 2, positions[k]->value);
            ++positions[k];
        }
    }
    writer.activateSheet(QStringLiteral("plot"));
    if (!writer.save(fileName)) {
        m_host->warn(writer.errorString());
        m_host->noteInStatusBar(QStringLiteral("File cannot be saved"));
        return false;
    }
    return true;
}

// --- Conversion ---

void WorkbookImport::saveConvertedSheet(const QString& path, const QList<QCPGraph*>& graphs,
                                        const QList<QCPAbstractItem*>& keptItems)
{
    // Has to come first, since the curves it writes are removed below.
    m_host->saveEncrypted(path, graphs);
    // Only what the conversion loaded leaves the chart; curves the user had
    // before stay where they were. Labels go through their manager.
    m_host->removeLabelsExcept(keptItems);
    for (QCPAbstractItem* item : m_plot->chartItems())
        if (!keptItems.contains(item))
            m_plot->removeItem(item);
    // The next sheet's save takes every curve that was not there before the workbook, so any left
    // here would end up in that file too.
    for (QCPGraph* graph : graphs)
        m_host->removeCurve(graph);
    m_host->redraw();
}

// The ranges are asked anew for each workbook, and cancelling one goes on to the next path.
void WorkbookImport::convertChosenWorkbooks()
{
    m_host->keepSettings();
    const QStringList paths = m_host->askPathsToConvert();
    for (const QString& path : paths)
        convertWorkbook(path);
}

// Asks for both value axis ranges, applies them and runs the import in converting mode, which
// leaves these ranges alone and saves each curve sheet.
void WorkbookImport::convertWorkbook(const QString& path)
{
    m_host->rememberFolder(path);
    if (!m_host->canRead(path))
        return;
    // Only the text after the last dot counts, and only in all small or all capital letters.
    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    if (!suffix.contains(QLatin1String("xlsx")) && !suffix.contains(QLatin1String("XLSX")))
        return;
    const RangeAnswer r1 = askRange(m_host->dialogParent(), QStringLiteral("Y1 Axis"), 1e15, 1e23);
    if (r1.dialogResult != 1)
        return;
    // Both answers are in before either axis is changed, so cancelling the second question also
    // leaves the first axis as it was.
    const RangeAnswer r2 = askRange(m_host->dialogParent(), QStringLiteral("Y2 Axis"), 1, 1e8);
    if (r2.dialogResult != 1)
        return;
    // The answers are exponents: 15 and 23 become 1e15 and 1e23.
    m_host->setAxisRange(1, std::pow(10.0, r1.minExponent), std::pow(10.0, r1.maxExponent));
    m_host->setAxisRange(2, std::pow(10.0, r2.minExponent), std::pow(10.0, r2.maxExponent));

    m_host->setConverting(true);
    importWorkbook(path);
    // The early exits of importWorkbook are plain returns, so this is reached after a refused
    // workbook too; a flag left set would turn the next ordinary open into a conversion.
    m_host->setConverting(false);
}

// The answer to the Ok button: the dialog is accepted only with an upper limit above the lower
// one. Equal limits are refused as well, and the dialog then stays open for another try.
bool WorkbookImport::checkRange(QDialog* dialog, QDoubleSpinBox* minBox, QDoubleSpinBox* maxBox)
{
    if (!(maxBox->value() > minBox->value())) {
        m_host->userDialogs().message(QMessageBox::Warning, QStringLiteral("Error"),
                                  QStringLiteral("The upper limit must be greater than the lower limit!"),
                                  QString(), QMessageBox::Ok);
        return false;
    }
    dialog->accept();
    return true;
}

// Takes axis values but shows and returns exponents: 1e15 and 1e23 fill the boxes with 15 and 23.
// Both values must be above 0 for the logarithm.
WorkbookImport::RangeAnswer WorkbookImport::askRange(QWidget* parent, const QString& axisLabel,
                                                     double lower, double upper)
{
    RangeAnswer result;
    result.minExponent = lower;
    result.maxExponent = upper;
    // Lives on the stack and owns the form, boxes and button, so they all go when the function
    // returns.
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Set ") + axisLabel + QStringLiteral(" range"));
    dialog.setMinimumWidth(250);
    auto* form = new QFormLayout(&dialog);
    auto* minBox = new QDoubleSpinBox(&dialog);
    minBox->setObjectName(QStringLiteral("minBox"));
    minBox->setRange(-10000, 10000);
    minBox->setValue(std::trunc(std::log10(lower)));
    auto* maxBox = new QDoubleSpinBox(&dialog);
    maxBox->setObjectName(QStringLiteral("maxBox"));
    maxBox->setRange(-10000, 10000);
    maxBox->setValue(std::trunc(std::log10(upper)));
    auto* okButton = new QPushButton(QStringLiteral("Ok"), &dialog);
    form->addRow(QCoreApplication::translate("VorlixWorkbench", "Min:"), minBox);
    form->addRow(QCoreApplication::translate("VorlixWorkbench", "Max:"), maxBox);
    form->addRow(okButton);
    QObject::connect(okButton, &QPushButton::clicked, &dialog,
                     [this, &dialog, minBox, maxBox]() { checkRange(&dialog, minBox, maxBox); });
    // Has to return only once the dialog is closed, since the result and the boxes are read right
    // after it.
    m_host->runDialog(&dialog);
    // 1 only after checkRange has accepted the limits. Closing the dialog another way gives 0, and
    // the caller then ignores the exponents, which are filled in regardless.
    result.dialogResult = dialog.result() == QDialog::Accepted ? 1 : 0;
    result.minExponent = minBox->value();
    result.maxExponent = maxBox->value();
    return result;
}

// Saving: the format dispatcher and its limits, the writers of encrypted
// data files, internal data files and projects, the save actions, the save
// dialog with its remembered path, side-file names, the label export and the
// picture export.

#include "platform/workingspace.h"
#include "app/vorlixworkbench.h"

#include <QBuffer>
#include <QPixmap>
#include <QSaveFile>

#include "analysis/offsetcurvemanager.h"
#include "platform/prompter.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "files/curvetags.h"
#include "files/datafilecipher.h"
#include "files/datafilepiecewriter.h"
#include "files/projectdocument.h"
#include "files/projectnames.h"
#include "labels/labelmanager.h"
#include "platform/debugchannel.h"
#include "platform/textcodec.h"
#include "platform/workbenchsignals.h"
#include "plot/tessalineplot.h"

namespace {

// The limit on width times height, tested in exportPng beside the limit on each side. The test is
// "greater than", so 8000 by 5000, exactly 40000000, does not exceed it. The product there is
// taken in qint64, because two large int sides could overflow int before the comparison.
constexpr qint64 maxPicturePixels = 40000000;

// Tells from the returned text whether the text save gave a usable result. The dispatcher returns
// an empty string when it refuses a save, and a result beginning with "error" counts as a failure
// too, so the save actions go on to arrowDataSaved in neither case.
bool wroteTextFile(const QString& result)
{
    return !result.isEmpty() && !result.startsWith(QLatin1String("error"));
}

// The largest dash id of the chart's curves, 1 at least; an offset curve's
// part counts by its whole curve's name, since "Si-3_L" is of the third open.
int largestDashId(VorlixWorkbench* w)
{
    // Starting from 1 gives the floor: an empty chart, or ids that toInt cannot read and turns
    // into 0, still yield 1. With ids 1, 3 and 2 the value goes 1, 3, 3.
    int largest = 1;
    for (const QString& name : w->getLegendCurveNames()) {
        const QString whole = w->offsetCurveManager ? w->offsetCurveManager->wholeCurveName(name) : name;
        largest = std::max(largest, w->getCurveId(whole).toInt());
    }
    return largest;
}

} // namespace

// --- The dispatcher ---

QString VorlixWorkbench::dataSave_selected(QString fileName, QList<QCPGraph*> graphs, int fileFormat)
{
    // Shared end of both warnings; arg() fills %1 with "decrease" when there are too many curves
    // and "increase" when there are none.
    const QString tail = QStringLiteral(
        " curves at a time!\nPlease %1 some curves before [Save All]\nor save them separately by [Save Selected]");
    // A list of exactly maxCurvesPerSave still passes. The check comes before the switch, so a
    // refused save opens no file dialog and writes nothing.
    if (graphs.size() > maxCurvesPerSave) {
        showMsg(QStringLiteral("Ohh! You are saveing more than 100") + tail.arg(QStringLiteral("decrease")),
                QStringLiteral("Warning"));
        return QString();
    }
    // An empty list is normally refused, but a file name containing " - Certain" lets it through
    // to the writer. renameForSaving can build such a name from a purpose that starts with
    // "Certain".
    if (graphs.isEmpty() && !fileName.contains(QLatin1String(" - Certain"))) {
        showMsg(QStringLiteral("Ohh! You are saveing less than 1") + tail.arg(QStringLiteral("increase")),
                QStringLiteral("Warning"));
        return QString();
    }
    // Only the text writer's result is handed back. Every other format ends in the empty string
    // below, which is also what a refusal gives, so a caller cannot read success or failure from
    // it.
    switch (fileFormat) {
    case fTxt:
        return dataSave_toTxt(fileName, graphs);
    case fXlsx:
        dataSave_toXlsx(fileName, graphs);
        break;
    // The same suffix stands for two forms: isTslJsonFormat picks the project document, otherwise
    // the encoded curve table is written.
    case fTsl:
        if (isTslJsonFormat)
            dataSave_toTsl_v2(fileName, graphs);
        else
            dataSave_toTsl(fileName, graphs);
        break;
    case fVlx:
        dataSave_toVlx(fileName, graphs);
        break;
    // The project document is always encoded here, while the fVlx case leaves that choice to
    // isVlxEncrypted.
    case fJson:
        dataSave_toJson(fileName, graphs, true);
        break;
    default:
        break;
    }
    return QString();
}

QString VorlixWorkbench::dataSave_selected(QString fileName, QList<QCPGraph*> graphs)
{
    return dataSave_selected(fileName, graphs, fTxt);
}

// Collects the selection as it stands and leaves it unchanged, unlike deselectAndTakeSelection.
// With nothing selected the list is empty, and the dispatcher's rule for empty lists decides.
QString VorlixWorkbench::dataSave_selected(QString fileName)
{
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : plotGraphs())
        if (graph->selected())
            selected.append(graph);
    return dataSave_selected(fileName, selected, fTxt);
}

QString VorlixWorkbench::saveAllGraphs_withFormat(int fileFormat, QString fileName)
{
    return dataSave_selected(fileName, getAllCurves(), fileFormat);
}

// --- Writers ---

void VorlixWorkbench::dataSave_toTsl(QString fileName, QList<QCPGraph*> graphs)
{
    // An empty name means "ask the user". If the answer is empty as well, the save ends without a
    // message and without touching a file.
    if (fileName.isEmpty())
        fileName = getFileName_fromUser(QStringLiteral("*.tsl"));
    if (fileName.isEmpty())
        return;
    // The table is UTF-8, the local 8-bit encoding here, so its bytes are
    // what the text encoder would store.
    if (!TextCodec::writeFile(fileName, encodeDataBytes(curveTableBytes(graphs, true)))) {
        showMsg(QStringLiteral("File cannot be saved"), QStringLiteral("Warning"));
        showStatusBarMsg(QStringLiteral("File cannot be saved"), 3000);
    }
}

void VorlixWorkbench::dataSave_toTsl_v2(QString fileName, QList<QCPGraph*> graphs)
{
    if (fileName.isEmpty())
        fileName = getFileName_fromUser(QStringLiteral("*.tsl"));
    if (fileName.isEmpty())
        return;
    // The name is known to be non-empty by now, so dataSave_toJson does not ask a second time with
    // its own "*.json" filter.
    dataSave_toJson(fileName, graphs, true);
}

void VorlixWorkbench::dataSave_toVlx(QString fileName, QList<QCPGraph*> graphs)
{
    if (fileName.isEmpty())
        fileName = getFileName_fromUser(QStringLiteral("*.vlx"));
    if (fileName.isEmpty())
        return;
    dataSave_toJson(fileName, graphs, isVlxEncrypted);
}

void VorlixWorkbench::dataSave_toJson(QString fileName, QList<QCPGraph*> graphs, bool doEncode)
{
    if (fileName.isEmpty())
        fileName = getFileName_fromUser(QStringLiteral("*.json"));
    if (fileName.isEmpty())
        return;
    // Names lose their dash id only while every curve is of the first open,
    // so that reopening gives them the id of that open again.
    const bool dropDashId = userCharacter == cCustomer && largestDashId(this) == 1;
    // Both conditions are needed: for a customer with curves of ids 1 and 3 the largest is 3, so
    // all names keep their dash id.
    writeProjectDocument(fileName, graphs, doEncode, dropDashId, QStringLiteral("File cannot be saved"));
}

// The common end of the project and label exports. Null graphs and start lines are skipped, so the
// document may hold fewer curves than were passed, or none, and labels are added whatever the
// curves are. The result is false only when writing fails, after the user has been told.
bool VorlixWorkbench::writeProjectDocument(const QString& fileName, const QList<QCPGraph*>& graphs,
                                           bool encrypt, bool alwaysDropDashId,
                                           const QString& cannotSaveMessage)
{
    QCustomPlot* plot = ui->customPlot;
    QVector<ProjectDocument::Curve> curves;
    curves.reserve(graphs.size());
    // Keeps the point containers alive while the document views them.
    QVector<QSharedPointer<QCPGraphDataContainer>> data;
    // Whatever road brought them, the start lines of offset curves are no
    // lines of the project: reopened, they would come back as free lines
    // beside the new start lines.
    const QSet<const QCPGraph*> startLines =
        offsetCurveManager ? offsetCurveManager->startLines() : QSet<const QCPGraph*>();
    for (QCPGraph* graph : graphs) {
        if (!graph || startLines.contains(graph))
            continue;
        ProjectDocument::Curve c;
        c.color = graph->pen().color().name();
        c.name = alwaysDropDashId ? ProjectNames::withoutDashId(graph->name()) : graph->name();
        // A graph may have no selection decorator; the pen for selected curves then supplies the
        // colour, so the field is filled either way.
        c.selectedColor = graph->selectionDecorator() ? graph->selectionDecorator()->pen().color().name()
                                                      : selectedCurvePen.color().name();
        c.tooltip = getGraphTooltip(graph);
        // Only lines are written as lines: a real curve of two points stays a curve.
        c.type = isReferenceLine(graph->name()) ? QStringLiteral("referenceLine") : QStringLiteral("curve");
        // The third axis may be absent, so the pointer is tested before it is compared. Otherwise
        // a graph without a value axis would match a null axis3 and be stored as "yAxis3".
        // Whatever matches neither axis is stored as "yAxis1".
        QCPAxis* axis3 = getYAxis3();
        c.valueAxis = graph->valueAxis() == plot->yAxis2 ? QStringLiteral("yAxis2")
                      : axis3 && graph->valueAxis() == axis3 ? QStringLiteral("yAxis3")
                                                             : QStringLiteral("yAxis1");
        // The x unit, the axis labels and the ranges below belong to the chart, not to the curve,
        // so each curve of one document carries the same values. The y unit is read per curve.
        c.xUnit = currentXAxisUnit();
        c.yAxis2Label = plot->yAxis2->label();
        c.yAxisLabel = plot->yAxis->label();
        c.yUnit = curveAttributes()->yUnit(graph);
        c.fixed = curveAttributes()->isProtected(graph);
        c.visible = graph->visible();
        c.group = getGroupId(graph);
        c.scatterShape = curveAttributes()->markerShape(graph);
        if (offsetCurveManager)
            c.offsetCurve = offsetCurveManager->savedSetting(graph);
        c.xAxisRange[0] = plot->xAxis->range().lower;
        c.xAxisRange[1] = plot->xAxis->range().upper;
        c.yAxis2Range[0] = plot->yAxis2->range().lower;
        c.yAxis2Range[1] = plot->yAxis2->range().upper;
        c.yAxisRange[0] = plot->yAxis->range().lower;
        c.yAxisRange[1] = plot->yAxis->range().upper;
        // The shared pointer is stored before raw addresses are taken from it. When this vector
        // grows it moves only the pointers, not the containers they own, so keys and values taken
        // for earlier curves stay valid.
        data.append(graph->data());
        c.count = data.last()->size();
        // An empty container has no first point to take an address from, so keys and values are
        // left as they were and the count of 0 must be respected by the reader.
        if (c.count > 0) {
            c.keys = &data.last()->constBegin()->key;
            c.values = &data.last()->constBegin()->value;
        }
        // Keys and values lie interleaved in the points. A QCPGraphData is two doubles, so the
        // stride is 16 / 8 = 2: the key of point 3 is at keys[6] and its value at values[6].
        c.stride = sizeof(QCPGraphData) / sizeof(double);
        curves.append(c);
    }
    ProjectDocument::InterfaceAttribute attribute;
    attribute.isXAxisLogMode = plot->xAxis->scaleType() == QCPAxis::stLogarithmic;
    attribute.isYAxis2LogMode = plot->yAxis2->scaleType() == QCPAxis::stLogarithmic;
    // Without a third axis the mode is stored as not logarithmic.
    attribute.isYAxis3LogMode = yAxis3 && yAxis3->scaleType() == QCPAxis::stLogarithmic;
    attribute.isYAxisLogMode = plot->yAxis->scaleType() == QCPAxis::stLogarithmic;

    // Written and encrypted piece by piece, while the next piece is made: a
    // large project never sits in memory as a whole text.
    const QJsonArray labels = labelManager ? labelManager->toJsonArray() : QJsonArray();
    // The writer lives only inside this callback and finish() must come last. The && skips it once
    // a piece has failed, so the failure reaches writeFileInPieces as false. The curves, the data
    // and the labels are captured by reference and have to outlive the call, which they do as
    // locals of this method.
    const bool saved = TextCodec::writeFileInPieces(fileName, [&](const TextCodec::Put& put) {
        DataFilePieceWriter writer(put, encrypt);
        return ProjectDocument::write(
                   curves, attribute, labels,
                   [&writer](QByteArray& piece) { return writer.write(piece); }) &&
               writer.finish();
    });
    if (!saved) {
        // The caller chooses the text of the dialog, so that the label export can add the file
        // name; the status bar text is the same for all.
        showMsg(cannotSaveMessage, QStringLiteral("Warning"));
        showStatusBarMsg(QStringLiteral("File cannot be saved"), 3000);
        return false;
    }
    return true;
}

// --- Save dialogs and side files ---

QString VorlixWorkbench::getFileName_fromUser(QString fileFormat)
{
    // "*.tsl" becomes "Data Files (*.tsl)".
    const QString filter = QStringLiteral("Data Files (") + fileFormat + QLatin1Char(')');
    // The "Opening" and "Closing" signals enclose the dialog and must stay paired; the second is
    // sent before the answer is looked at, so it goes out whatever the user chose.
    emit workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    const QString fileName =
        prompter()->askSaveFileName(this, QStringLiteral("Save Data file"), saveFilePath, filter);
    emit workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    // The working space is the program's own; the next dialog does not start there.
    if (!fileName.contains(WorkingSpace::folderName))
        saveFilePath = fileName;
    return fileName;
}

QString VorlixWorkbench::getFileFolder_fromUser()
{
    emit workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    const QString folder =
        prompter()->getExistingDirectory(this, QStringLiteral("Save Data file"), saveFilePath);
    emit workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    // Same rule as for file names: a folder whose path contains the working space's folder name is
    // returned but not remembered.
    if (!folder.contains(WorkingSpace::folderName))
        saveFilePath = folder;
    qCDebug(lcTrace).noquote() << "fileName: " + folder;
    return folder;
}

// Builds the name of a side file next to the given one. For "data/run.a.txt" and the purpose
// "Certain", the folder is "data/", the base "run" and the suffix "txt", giving "data/run -
// Certain.txt". The base ends at the first dot and the suffix starts after the last, so the "a"
// between them is dropped.
QString VorlixWorkbench::renameForSaving(QString savePurpose, QString fileName)
{
    // Without a slash this is -1, so the folder becomes empty and the whole text is taken as the
    // file name.
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString folder = fileName.left(slash + 1);
    const QString file = fileName.mid(slash + 1);
    const QString base = file.section(QLatin1Char('.'), 0, 0);
    const QString suffix = file.mid(file.lastIndexOf(QLatin1Char('.')) + 1);
    return folder + base + QStringLiteral(" - ") + savePurpose + QLatin1Char('.') + suffix;
}

QString VorlixWorkbench::getSaveFilePath()
{
    return saveFilePath;
}

// Stores the path as given, without the working space test that the dialogs apply. The next save
// dialog starts from it.
void VorlixWorkbench::setSaveFilePath(QString fileName)
{
    saveFilePath = fileName;
}

// --- Save actions ---

QList<QCPGraph*> VorlixWorkbench::deselectAndTakeSelection(const std::function<bool(QCPGraph*)>& dropped)
{
    // Splits the selection by the predicate: a graph it accepts is deselected on the chart, the
    // others are returned in plot order. The deselection is not undone after the save, so the
    // chart afterwards shows as selected just what was handed to the writer.
    QList<QCPGraph*> kept;
    for (QCPGraph* graph : plotGraphs()) {
        if (!graph->selected())
            continue;
        if (dropped(graph))
            setCurveSelected(graph, false);
        else
            kept.append(graph);
    }
    return kept;
}

void VorlixWorkbench::on_actionSave_triggered()
{
    const QString written = saveAllGraphs_withFormat(fTxt);
    if (wroteTextFile(written))
        arrowDataSaved(written);
}

void VorlixWorkbench::on_actionSave_selected_triggered()
{
    // Reference lines leave the selection before the text save. If nothing else was selected, the
    // list is empty and the dispatcher shows its warning instead of saving.
    const QList<QCPGraph*> graphs = deselectAndTakeSelection(
        [this](QCPGraph* g) { return isReferenceLine(g->name()) || isUnRemovableReferenceLine(g); });
    const QString written = dataSave_selected(QString(), graphs, fTxt);
    if (wroteTextFile(written))
        arrowDataSaved(written);
}

void VorlixWorkbench::on_actionSave_Showed_triggered()
{
    const QString written = dataSave_selected(QString(), getShowedGraphList(), fTxt);
    if (wroteTextFile(written))
        arrowDataSaved(written);
}

namespace {
// The graphs the ".tsl" actions take: all but unremovable and preset lines;
// reference lines only where the encrypted form is the project document.
bool tslKeeps(VorlixWorkbench* w, QCPGraph* g)
{
    if (w->isPreSetReferenceLine(g->name()))
        return false;
    if (w->isUnRemovableReferenceLine(g))
        return false;
    return VorlixWorkbench::isTslJsonFormat || !w->isReferenceLine(g->name());
}
} // namespace

void VorlixWorkbench::on_actionSave_All_tslx_triggered()
{
    // The question is asked only when something is selected, since the user may then expect just
    // the selection to be saved. Any answer but Yes ends the action before a file name is asked
    // for.
    bool anySelected = false;
    for (QCPGraph* graph : plotGraphs())
        anySelected = anySelected || graph->selected();
    if (anySelected
        && showYesNoDialog(QStringLiteral("You are saving all graphs including non-selected graphs."),
                           QStringLiteral("Are you sure?"))
               != QMessageBox::Yes)
        return;
    QList<QCPGraph*> graphs;
    for (QCPGraph* graph : plotGraphs())
        if (tslKeeps(this, graph))
            graphs.append(graph);
    dataSave_selected(QString(), graphs, fTsl);
}

void VorlixWorkbench::on_actionSave_Selected_tslx_triggered()
{
    // tslKeeps says what to keep while the helper wants what to drop, hence the negation.
    const QList<QCPGraph*> graphs = deselectAndTakeSelection([this](QCPGraph* g) { return !tslKeeps(this, g); });
    dataSave_selected(QString(), graphs, fTsl);
}

// Saves what is shown, as the action's name says: the graphs that "Save
// All(.tsl)" takes, without the hidden ones.
void VorlixWorkbench::on_actionSave_Showed_tsl_triggered()
{
    QList<QCPGraph*> graphs;
    for (QCPGraph* graph : plotGraphs())
        if (graph->visible() && tslKeeps(this, graph))
            graphs.append(graph);
    dataSave_selected(QString(), graphs, fTsl);
}

void VorlixWorkbench::on_actionData_to_Excel_triggered()
{
    exportToExcel(QString());
}

// Exports the whole chart, and may change it first: hidden curves are removed from the chart
// itself, not just left out of the workbook. That happens only after a file name is known and the
// user has answered Yes.
void VorlixWorkbench::exportToExcel(QString fileName)
{
    if (getLegendCurveCount() == 0)
        return;
    // The name comes first, so that cancelling the file dialog removes nothing.
    if (fileName.isEmpty())
        fileName = getFileName_fromUser(QStringLiteral("*.xlsx"));
    if (fileName.isEmpty())
        return;
    if (getHiddenCurveCount() > 0) {
        if (showYesNoDialog(QStringLiteral("Before exporting to Excel..."),
                            QStringLiteral(" All hide curves will be removed, is it okay?"))
            != QMessageBox::Yes)
            return;
        removeHiddenGraphs();
    }
    // Must follow the removal, because saveAllGraphs_withFormat collects the curves at the moment
    // it is called.
    saveAllGraphs_withFormat(fXlsx, fileName);
}

// Takes hidden and unselected graphs too, leaving out only preset reference lines. With nothing
// left it ends silently, where the dispatcher would have shown a warning.
void VorlixWorkbench::on_actionData_to_Json_triggered()
{
    QList<QCPGraph*> graphs;
    for (QCPGraph* graph : plotGraphs())
        if (!isPreSetReferenceLine(graph->name()))
            graphs.append(graph);
    if (!graphs.isEmpty())
        dataSave_selected(QString(), graphs, fJson);
}

namespace {
// Reference lines that are neither preset nor start lines of offset curves. Start lines are
// filtered here as well as in writeProjectDocument, so that a chart with no other lines gives an
// empty list and both export actions stop before calling the dispatcher.
QList<QCPGraph*> userReferenceLines(VorlixWorkbench* w)
{
    const QSet<const QCPGraph*> startLines =
        w->offsetCurveManager ? w->offsetCurveManager->startLines() : QSet<const QCPGraph*>();
    QList<QCPGraph*> lines;
    for (QCPGraph* graph : w->plotGraphs())
        if (w->isReferenceLine(graph->name()) && !w->isPreSetReferenceLine(graph->name()) &&
            !startLines.contains(graph))
            lines.append(graph);
    return lines;
}
} // namespace

void VorlixWorkbench::on_actionReferenceLineExport_triggered()
{
    const QList<QCPGraph*> lines = userReferenceLines(this);
    if (!lines.isEmpty())
        dataSave_selected(QString(), lines, fJson);
}

void VorlixWorkbench::on_actionReferenceLineExportExcel_triggered()
{
    // The flag is set only around this export. It has to be set before the dispatcher is called
    // and cleared after it; an early return in between would leave it set for later saves.
    referenceLineExportFlag = QStringLiteral("1");
    const QList<QCPGraph*> lines = userReferenceLines(this);
    if (!lines.isEmpty())
        dataSave_selected(QString(), lines, fXlsx);
    referenceLineExportFlag.clear();
}

// --- Label export ---

void VorlixWorkbench::on_actionExportLabel_triggered()
{
    // No graphs are passed, so the document written holds the labels and the chart's log modes but
    // no curves.
    labelExport_selected(QString(), QList<QCPGraph*>());
}

QString VorlixWorkbench::labelExport_selected(QString fileName, QList<QCPGraph*> graphs)
{
    // Only the upper limit is checked. An empty list is the normal case for labels, so the
    // dispatcher, which would refuse it, is not used.
    if (graphs.size() > maxCurvesPerSave) {
        showMsg(QStringLiteral("Ohh! You are saveing more than 100 curves at a time!\nPlease decrease some "
                               "curves before [Save All]\nor save them separately by [Save Selected]"),
                QStringLiteral("Warning"));
        return QString();
    }
    labelExport_toTsl(fileName, graphs);
    return QString();
}

void VorlixWorkbench::labelExport_toTsl(QString fileName, QList<QCPGraph*> graphs)
{
    // The suffix offered follows the encryption that labelExport_toJson applies: "*.tsl" for an
    // encrypted document, "*.json" for a plain one.
    if (fileName.isEmpty())
        fileName = getFileName_fromUser(isVlxEncrypted ? QStringLiteral("*.tsl") : QStringLiteral("*.json"));
    if (fileName.isEmpty())
        return;
    labelExport_toJson(fileName, graphs);
}

void VorlixWorkbench::labelExport_toJson(QString fileName, QList<QCPGraph*> graphs)
{
    if (fileName.isEmpty())
        fileName = getFileName_fromUser(QStringLiteral("*.json"));
    if (fileName.isEmpty())
        return;
    // For a customer the dash ids are dropped whatever opens the curves come from, whereas
    // dataSave_toJson first checks that the largest id is 1.
    writeProjectDocument(fileName, graphs, isVlxEncrypted, userCharacter == cCustomer,
                         QStringLiteral("File cannot be saved:\n") + fileName);
}

// --- Picture export ---

QList<int> VorlixWorkbench::getWidthHeightFromUser()
{
    const QString prompt = QStringLiteral("Parameter Rule: ") + "\n" + "width,height" + "\n" +
                           "\n" + "Please input width, height parameters for scaling the plot png" +
                           "\n" + "\n" + "Example:600,100 for width = 600, height = 100" + "\n";
    bool ok = false;
    const QString answer =
        showInputDialog(QStringLiteral("Png format input Dialog"), prompt, QStringLiteral("600, 100"), &ok);
    // An empty list is the sign for "no size" for the caller, whether the user cancelled or the
    // input was rejected below.
    if (!ok)
        return {};
    // Blanks are removed before splitting, so the suggested "600, 100" becomes "600,100" and then
    // two pieces. Empty pieces are kept: "600," passes the count and is rejected later because the
    // empty height is not a number.
    const QStringList pieces = answer.simplified().remove(QLatin1Char(' ')).split(QLatin1Char(','));
    if (pieces.size() != 2) {
        showMsg(QStringLiteral("You entered ") + QString::number(pieces.size())
                    + QStringLiteral("parameter, please enter 2 parameters"),
                QStringLiteral("Warning"));
        return {};
    }
    // Base 10 is fixed, so "0x10" is rejected. A negative number or 0 passes here; exportPng
    // decides about those.
    const int width = pieces.at(0).toInt(&ok, 10);
    if (!ok) {
        showMsg(QStringLiteral("width: ") + pieces.at(0) + QStringLiteral(" is not a number :\\"),
                QStringLiteral("Warning"));
        return {};
    }
    const int height = pieces.at(1).toInt(&ok, 10);
    if (!ok) {
        showMsg(QStringLiteral("height: ") + pieces.at(1) + QStringLiteral(" is not a number :\\"),
                QStringLiteral("Warning"));
        return {};
    }
    return {width, height};
}

void VorlixWorkbench::on_actionTo_Png_triggered()
{
    const QList<int> size = getWidthHeightFromUser();
    if (size.isEmpty())
        return;
    const QString fileName = getFileName_fromUser(QStringLiteral("*.png"));
    if (fileName.isEmpty())
        return;
    exportPng(fileName, size.at(0), size.at(1));
}

// Draws the chart at the given size and writes it as PNG. It returns true only once the finished
// file is in place, and each failure shows a message.
bool VorlixWorkbench::exportPng(QString fileName, int width, int height)
{
    // A typed size must not exhaust memory: a side of 0 takes the chart's own
    // size, as the chart widget does.
    if (width > maxPictureSide || height > maxPictureSide || qint64(width) * height > maxPicturePixels) {
        showMsg(QStringLiteral("The picture size ") + QString::number(width) + QLatin1Char(',')
                    + QString::number(height) + QStringLiteral(" is too large.\nPlease enter at most ")
                    + QString::number(maxPictureSide) + QStringLiteral(" for width and height."),
                QStringLiteral("Warning"));
        return false;
    }
    bool saved = false;
    // The limits above only test for too large, so a side of -5 can get this far. It skips the
    // drawing, leaves saved false and ends in the common failure message.
    if (width >= 0 && height >= 0) {
        const QPixmap picture = ui->customPlot->toUnselectedPixmap(width, height, 1.0);
        // QSaveFile writes to a temporary file and replaces the target only on commit(). The &&
        // chain reaches commit() only after drawing, opening and encoding have succeeded, so a
        // failure before that leaves an existing picture as it was.
        QSaveFile file(fileName);
        saved = !picture.isNull() && file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG")
                && file.commit();
    }
    if (!saved) {
        showMsg(QStringLiteral("File cannot be saved\n") + fileName, QStringLiteral("Warning"));
        showStatusBarMsg(QStringLiteral("File cannot be saved"), 3000);
    }
    return saved;
}

/*
 * Saves the chart's curves, labels and picture under the name and format asked for, and rebuilds
 * the chart from scratch text files. Save actions pick the graphs and pass them to saveCurves,
 * which checks their number and hands them to one writer per format; the project formats and the
 * label export meet again in writeProjectDocument. An empty file name means that the user is still
 * to be asked, and a name still empty after that is a cancelled dialog, which ends the action
 * quietly. The scratch functions need the folder that acquireWorkingSpace gives the host, and they
 * share the undo history and the snapshots with the rest of the program.
 */
#include "files/projectfiles.h"

#include <QDebug>
#include <exception>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QSaveFile>
#include <QSharedPointer>

#include "chart/curveattributestore.h"
#include "chart/curvestore.h"
#include "files/analysiswindowlist.h"
#include "files/curvetags.h"
#include "files/curvetextfile.h"
#include "files/datafilecipher.h"
#include "files/labelfile.h"
#include "files/openedfile.h"
#include "files/projectdocument.h"
#include "files/projectfileshost.h"
#include "files/fileopening.h"
#include "files/projectnames.h"
#include "files/snapshotstore.h"
#include "files/undoservice.h"
#include "platform/appsettings.h"
#include "platform/debugchannel.h"
#include "platform/freshmemory.h"
#include "platform/prompter.h"
#include "platform/textcodec.h"
#include "platform/usercharacter.h"
#include "platform/workingspace.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {

// Bounds the area in addition to the limit on each side. A picture of 8000 by 5000 has exactly
// 40000000 pixels and passes this bound; 8000 by 5001 does not.
constexpr qint64 maxPicturePixels = 40000000;

// Tells whether the text writer's answer is the path of a written file. It is empty when
// saveCurves refused the save, and an answer beginning with "error" is a failure; neither may be
// used as a path for the arrows.
bool wroteTextFile(const QString& result)
{
    return !result.isEmpty() && !result.startsWith(QLatin1String("error"));
}

} // namespace

// The host is moved in and belongs to this object; the plot is a plain pointer that is not deleted
// here and must stay valid while this object is used.
ProjectFiles::ProjectFiles(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
                           FileOpening& opening, SnapshotStore& snapshots, UndoService& undo,
                           std::unique_ptr<ProjectFilesHost> host)
    : m_plot(plot), m_curves(curves), m_attributes(attributes), m_opening(opening),
      m_snapshots(snapshots), m_undo(undo), m_host(std::move(host))
{
}

// Defaulted here, where the host's header is included, because unique_ptr needs the complete type
// to delete it.
ProjectFiles::~ProjectFiles() = default;

// The largest dash id of the chart's curves, 1 at least; an offset curve's
// part counts by its whole curve's name, since "Si-3_L" is of the third open.
int ProjectFiles::largestDashId()
{
    // toInt gives 0 for an id that is no number, so such names cannot lower the result below 1.
    // Ids 1, 3 and 2 give 3.
    int largest = 1;
    for (const QString& name : m_curves.legendNames())
        largest = std::max(largest, CurveStore::curveId(m_host->wholeCurveNameOf(name)).toInt());
    return largest;
}

// --- The dispatcher ---

QString ProjectFiles::saveCurves(QString fileName, const QList<QCPGraph*>& graphs, int fileFormat)
{
    // The %1 takes "decrease" or "increase", so both refusals share the rest of the text.
    const QString tail = QStringLiteral(
        " curves at a time!\nPlease %1 some curves before [Save All]\nor save them separately by [Save Selected]");
    if (graphs.size() > maxCurvesPerSave) {
        m_host->warn(QStringLiteral("Ohh! You are saveing more than 100") + tail.arg(QStringLiteral("decrease")));
        return QString();
    }
    // An empty list passes only under a name that holds " - Certain", such as "/data/run -
    // Certain.txt", the form renamedForSaving builds. With no name yet, an empty list is refused
    // before any dialog opens.
    if (graphs.isEmpty() && !fileName.contains(QLatin1String(" - Certain"))) {
        m_host->warn(QStringLiteral("Ohh! You are saveing less than 1") + tail.arg(QStringLiteral("increase")));
        return QString();
    }
    switch (fileFormat) {
    case fTxt:
        // Text is the one format whose writer answers the caller. The others end in the empty
        // string below, so an empty result from them says nothing about success.
        return m_host->writeCurveText(fileName, graphs);
    case fXlsx:
        m_host->writeWorkbook(fileName, graphs);
        break;
    case fTsl:
        // One file type, two contents: the encrypted project document, or the encoded curve table
        // of the older form. tslKeeps looks at the same switch, so the choice of lines and the
        // format must change together.
        if (isTslJsonFormat)
            writeEncrypted(fileName, graphs);
        else
            writeOlderEncrypted(fileName, graphs);
        break;
    case fVlx:
        writeInternal(fileName, graphs);
        break;
    case fJson:
        // Encryption is asked for here although the dialog offers *.json; do not take the suffix
        // for a promise of plain text.
        writeProject(fileName, graphs, true);
        break;
    default:
        break;
    }
    return QString();
}

// Takes the selection as it stands: unlike saveSelectedText it drops no reference lines, deselects
// nothing and writes no arrows.
QString ProjectFiles::saveSelectedAsText(const QString& fileName)
{
    QList<QCPGraph*> selected;
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->selected())
            selected.append(graph);
    return saveCurves(fileName, selected, fTxt);
}

QString ProjectFiles::saveAll(int fileFormat, const QString& fileName)
{
    return saveCurves(fileName, m_curves.allCurves(), fileFormat);
}

// --- Writers ---

void ProjectFiles::writeOlderEncrypted(QString fileName, const QList<QCPGraph*>& graphs)
{
    if (fileName.isEmpty())
        fileName = askSavePath(QStringLiteral("*.tsl"));
    if (fileName.isEmpty())
        return;
    // The table is UTF-8, the local 8-bit encoding here, so its bytes are
    // what the text encoder would store.
    if (!TextCodec::writeFile(fileName, encodeDataBytes(m_host->curveTable(graphs)))) {
        m_host->warn(QStringLiteral("File cannot be saved"));
        m_host->noteInStatusBar(QStringLiteral("File cannot be saved"));
    }
}

// The name is settled here so that the dialog offers *.tsl; left empty, it would make writeProject
// ask for *.json instead.
void ProjectFiles::writeEncrypted(QString fileName, const QList<QCPGraph*>& graphs)
{
    if (fileName.isEmpty())
        fileName = askSavePath(QStringLiteral("*.tsl"));
    if (fileName.isEmpty())
        return;
    writeProject(fileName, graphs, true);
}

// Asks for its own suffix before writeProject can ask for *.json. Whether the content is encrypted
// follows isVlxEncrypted, not the suffix.
void ProjectFiles::writeInternal(QString fileName, const QList<QCPGraph*>& graphs)
{
    if (fileName.isEmpty())
        fileName = askSavePath(QStringLiteral("*.vlx"));
    if (fileName.isEmpty())
        return;
    writeProject(fileName, graphs, isVlxEncrypted);
}

// The dash ids are judged over the legend names of the whole chart, not over the graphs being
// saved. Saving a single curve of the first open therefore still keeps its id while a curve of the
// second open is in the chart.
void ProjectFiles::writeProject(QString fileName, const QList<QCPGraph*>& graphs, bool encrypt)
{
    if (fileName.isEmpty())
        fileName = askSavePath(QStringLiteral("*.json"));
    if (fileName.isEmpty())
        return;
    // Names lose their dash id only while every curve is of the first open,
    // so that reopening gives them the id of that open again.
    const bool dropDashId = m_host->isCustomerEdition() && largestDashId() == 1;
    writeProjectDocument(fileName, graphs, encrypt, dropDashId, QStringLiteral("File cannot be saved"));
}

// The common end of project saving and label export. It asks for no name, so callers must bring
// one that is not empty; cannotSaveMessage goes to the warning, while the status bar gets a fixed
// text.
bool ProjectFiles::writeProjectDocument(const QString& fileName, const QList<QCPGraph*>& graphs,
                                        bool encrypt, bool alwaysDropDashId,
                                        const QString& cannotSaveMessage)
{
    QCustomPlot* plot = m_plot;
    QVector<ProjectDocument::Curve> curves;
    curves.reserve(graphs.size());
    // Keeps the point containers alive while the document views them.
    QVector<QSharedPointer<QCPGraphDataContainer>> data;
    // Whatever road brought them, the start lines of offset curves are no
    // lines of the project: reopened, they would come back as free lines
    // beside the new start lines.
    const QSet<const QCPGraph*> startLines = m_host->offsetStartLines();
    for (QCPGraph* graph : graphs) {
        // Null entries and start lines are passed over, so the document may hold fewer curves than
        // graphs, or none at all.
        if (!graph || startLines.contains(graph))
            continue;
        ProjectDocument::Curve c;
        c.color = graph->pen().color().name();
        c.name = alwaysDropDashId ? ProjectNames::withoutDashId(graph->name()) : graph->name();
        // A graph may have no selection decorator; the host's pen then supplies the colour, so the
        // member is filled either way.
        c.selectedColor = graph->selectionDecorator() ? graph->selectionDecorator()->pen().color().name()
                                                      : m_host->selectedPen().color().name();
        c.tooltip = m_plot->toolTipOf(graph);
        // Only lines are written as lines: a real curve of two points stays a curve.
        c.type = m_host->isReferenceLineName(graph->name()) ? QStringLiteral("referenceLine")
                                                            : QStringLiteral("curve");
        QCPAxis* axis3 = m_host->thirdValueAxis();
        // An axis that is neither the second nor the third is written as yAxis1. The third axis
        // may be missing, so its pointer is tested before the comparison; otherwise a null value
        // axis would match a null third axis.
        c.valueAxis = graph->valueAxis() == plot->yAxis2 ? QStringLiteral("yAxis2")
                      : axis3 && graph->valueAxis() == axis3 ? QStringLiteral("yAxis3")
                                                             : QStringLiteral("yAxis1");
        // The x unit, the axis labels and the three ranges belong to the chart and are repeated in
        // each curve object. The y unit, the protection, the group and the marker shape are the
        // graph's own.
        c.xUnit = m_host->xUnit();
        c.yAxis2Label = plot->yAxis2->label();
        c.yAxisLabel = plot->yAxis->label();
        c.yUnit = m_attributes.yUnit(graph);
        c.fixed = m_attributes.isProtected(graph);
        c.visible = graph->visible();
        c.group = m_curves.groupId(graph);
        c.scatterShape = m_attributes.markerShape(graph);
        c.offsetCurve = m_host->offsetSettingOf(graph);
        c.xAxisRange[0] = plot->xAxis->range().lower;
        c.xAxisRange[1] = plot->xAxis->range().upper;
        c.yAxis2Range[0] = plot->yAxis2->range().lower;
        c.yAxis2Range[1] = plot->yAxis2->range().upper;
        c.yAxisRange[0] = plot->yAxis->range().lower;
        c.yAxisRange[1] = plot->yAxis->range().upper;
        data.append(graph->data());
        c.count = data.last()->size();
        // An empty container has no first point whose address could be taken, so the pointers stay
        // null beside a count of 0.
        if (c.count > 0) {
            c.keys = &data.last()->constBegin()->key;
            c.values = &data.last()->constBegin()->value;
        }
        // A QCPGraphData is a key and a value side by side, two doubles, so 16 / 8 gives a stride
        // of 2: key i lies at keys[2 * i] and its value at values[2 * i]. The division keeps this
        // tied to the point type.
        c.stride = sizeof(QCPGraphData) / sizeof(double);
        curves.append(c);
    }
    const bool saved = LabelFile::write(fileName, curves,
                                        LabelFile::axisModes(*plot, m_host->thirdValueAxisIfAny()),
                                        m_host->labelsAsJson(), encrypt);
    if (!saved) {
        m_host->warn(cannotSaveMessage);
        m_host->noteInStatusBar(QStringLiteral("File cannot be saved"));
        return false;
    }
    return true;
}

// --- Save dialogs and side files ---

void ProjectFiles::rememberForNextDialog(const QString& path)
{
    // A cancelled dialog leaves the next one where this one started; the
    // working space is the program's own, and no dialog starts there.
    if (!path.isEmpty() && !path.contains(WorkingSpace::folderName))
        m_host->setDialogFolder(path);
}

// Returns an empty string when the user cancels. The two announcements enclose the dialog and must
// stay a pair, so no early return belongs between them.
QString ProjectFiles::askSaveName(const QString& caption, const QString& filter,
                                  bool otherSuffixRefused)
{
    m_host->announceFileDialog(QStringLiteral("Opening"));
    const QString fileName = m_host->userDialogs().askSaveFileName(
        m_host->dialogParent(), caption, m_host->dialogFolder(), filter,
        otherSuffixRefused ? Prompter::OtherSuffix::Refused : Prompter::OtherSuffix::Kept);
    m_host->announceFileDialog(QStringLiteral("Closing"));
    rememberForNextDialog(fileName);
    return fileName;
}

// Builds the dialog filter from a pattern: "*.tsl" becomes "Data Files (*.tsl)". A name typed with
// another suffix is kept rather than refused.
QString ProjectFiles::askSavePath(const QString& fileFormat)
{
    return askSaveName(QStringLiteral("Save Data file"),
                       QStringLiteral("Data Files (") + fileFormat + QLatin1Char(')'), false);
}

// The folder counterpart of askSaveName, with the same announcements and the same memory for the
// next dialog; an empty result means cancelled.
QString ProjectFiles::askSaveFolder()
{
    m_host->announceFileDialog(QStringLiteral("Opening"));
    const QString folder = m_host->userDialogs().getExistingDirectory(
        m_host->dialogParent(), QStringLiteral("Save Data file"), m_host->dialogFolder());
    m_host->announceFileDialog(QStringLiteral("Closing"));
    rememberForNextDialog(folder);
    qCDebug(lcTrace).noquote() << "fileName: " + folder;
    return folder;
}

// Puts the purpose between base name and suffix: "/data/run.txt" with "Selected" gives "/data/run
// - Selected.txt". A name without a slash gives an index of -1, so left(0) yields an empty folder
// and mid(0) the whole name.
QString ProjectFiles::renamedForSaving(const QString& savePurpose, const QString& fileName)
{
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString folder = fileName.left(slash + 1);
    const QString file = fileName.mid(slash + 1);
    const QString base = file.section(QLatin1Char('.'), 0, 0);
    const QString suffix = file.mid(file.lastIndexOf(QLatin1Char('.')) + 1);
    return folder + base + QStringLiteral(" - ") + savePurpose + QLatin1Char('.') + suffix;
}

// --- Save actions ---

QList<QCPGraph*> ProjectFiles::deselectAndTakeSelection(const std::function<bool(QCPGraph*)>& dropped)
{
    // Splits the selection in two: graphs the predicate drops lose their selection mark, the
    // others stay selected and are returned. Afterwards the selection on the chart matches what
    // goes into the file.
    QList<QCPGraph*> kept;
    for (QCPGraph* graph : m_curves.graphs()) {
        if (!graph->selected())
            continue;
        if (dropped(graph))
            m_host->markSelected(graph, false);
        else
            kept.append(graph);
    }
    return kept;
}

void ProjectFiles::saveAllText()
{
    const QString written = saveAll(fTxt, QString());
    // The arrows go beside the curve file under the path the writer returned, so a refused or
    // failed save must not leave an arrow file on its own.
    if (wroteTextFile(written))
        m_host->writeArrowsBeside(written);
}

void ProjectFiles::saveSelectedText()
{
    // Reference lines and unremovable lines are deselected and left out. If nothing else was
    // selected, saveCurves gets an empty list and warns.
    const QList<QCPGraph*> graphs = deselectAndTakeSelection([this](QCPGraph* g) {
        return m_host->isReferenceLineName(g->name()) || m_host->isUnremovableLine(g);
    });
    const QString written = saveCurves(QString(), graphs, fTxt);
    if (wroteTextFile(written))
        m_host->writeArrowsBeside(written);
}

void ProjectFiles::saveShownText()
{
    const QString written = saveCurves(QString(), m_curves.shownCurves(), fTxt);
    if (wroteTextFile(written))
        m_host->writeArrowsBeside(written);
}

// Decides which lines an encrypted file takes, for the all, selected and shown variants alike.
// Preset and unremovable lines stay out in both forms.
bool ProjectFiles::tslKeeps(QCPGraph* g)
{
    if (m_host->isPresetLineName(g->name()))
        return false;
    if (m_host->isUnremovableLine(g))
        return false;
    // Other reference lines go into the project document only; the older curve table is written
    // without them.
    return isTslJsonFormat || !m_host->isReferenceLineName(g->name());
}

void ProjectFiles::saveAllEncrypted()
{
    bool anySelected = false;
    for (QCPGraph* graph : m_curves.graphs())
        anySelected = anySelected || graph->selected();
    // The question comes only when something is selected, since the selection does not limit this
    // save. Declining leaves before any list is built.
    if (anySelected
        && !m_host->confirm(QStringLiteral("You are saving all graphs including non-selected graphs."),
                            QStringLiteral("Are you sure?")))
        return;
    QList<QCPGraph*> graphs;
    for (QCPGraph* graph : m_curves.graphs())
        if (tslKeeps(graph))
            graphs.append(graph);
    saveCurves(QString(), graphs, fTsl);
}

void ProjectFiles::saveSelectedEncrypted()
{
    // tslKeeps says what to keep, while the helper wants to know what to drop, hence the negation.
    const QList<QCPGraph*> graphs = deselectAndTakeSelection([this](QCPGraph* g) { return !tslKeeps(g); });
    saveCurves(QString(), graphs, fTsl);
}

void ProjectFiles::saveShownEncrypted()
{
    QList<QCPGraph*> graphs;
    for (QCPGraph* graph : m_curves.graphs())
        if (graph->visible() && tslKeeps(graph))
            graphs.append(graph);
    saveCurves(QString(), graphs, fTsl);
}

void ProjectFiles::exportWorkbook(QString fileName)
{
    if (m_curves.legendCount() == 0)
        return;
    // The name comes first, so that cancelling the file dialog removes nothing.
    if (fileName.isEmpty())
        fileName = askSavePath(QStringLiteral("*.xlsx"));
    if (fileName.isEmpty())
        return;
    if (m_curves.hiddenCount() > 0) {
        if (!m_host->confirm(QStringLiteral("Before exporting to Excel..."),
                             QStringLiteral(" All hide curves will be removed, is it okay?")))
            return;
        // This removes the curves from the chart itself, and it must precede saveAll, which asks
        // the store for its curves anew.
        m_host->removeHiddenCurves();
    }
    saveAll(fXlsx, fileName);
}

void ProjectFiles::exportProjectJson()
{
    QList<QCPGraph*> graphs;
    for (QCPGraph* graph : m_curves.graphs())
        if (!m_host->isPresetLineName(graph->name()))
            graphs.append(graph);
    // An empty list ends quietly here; passed on, it would bring up the warning about saving less
    // than 1 curve.
    if (!graphs.isEmpty())
        saveCurves(QString(), graphs, fJson);
}

// Collects the reference lines that are neither presets nor start lines of offset curves, for both
// the JSON and the workbook export. The result may be empty, which callers check before saving.
QList<QCPGraph*> ProjectFiles::userReferenceLines()
{
    const QSet<const QCPGraph*> startLines = m_host->offsetStartLines();
    QList<QCPGraph*> lines;
    for (QCPGraph* graph : m_curves.graphs())
        if (m_host->isReferenceLineName(graph->name()) && !m_host->isPresetLineName(graph->name()) &&
            !startLines.contains(graph))
            lines.append(graph);
    return lines;
}

void ProjectFiles::exportReferenceLines()
{
    const QList<QCPGraph*> lines = userReferenceLines();
    if (!lines.isEmpty())
        saveCurves(QString(), lines, fJson);
}

void ProjectFiles::exportReferenceLinesToWorkbook()
{
    // The switch is on only around this export. It is turned off below even when there were no
    // lines, so that a later ordinary workbook export does not inherit it.
    m_host->setWorkbookTakesReferenceLines(true);
    const QList<QCPGraph*> lines = userReferenceLines();
    if (!lines.isEmpty())
        saveCurves(QString(), lines, fXlsx);
    m_host->setWorkbookTakesReferenceLines(false);
}

// --- Label export ---

QString ProjectFiles::exportLabels(const QString& fileName, const QList<QCPGraph*>& graphs)
{
    // The upper limit is checked again because label export does not pass through saveCurves.
    // There is no lower limit: a document without curves is a valid label file.
    if (graphs.size() > maxCurvesPerSave) {
        m_host->warn(QStringLiteral("Ohh! You are saveing more than 100 curves at a time!\nPlease decrease some "
                                    "curves before [Save All]\nor save them separately by [Save Selected]"));
        return QString();
    }
    exportLabelsEncrypted(fileName, graphs);
    return QString();
}

void ProjectFiles::exportLabelsEncrypted(QString fileName, const QList<QCPGraph*>& graphs)
{
    // The suffix offered follows the same switch that decides the encryption in exportLabelsJson.
    if (fileName.isEmpty())
        fileName = askSavePath(isVlxEncrypted ? QStringLiteral("*.tsl") : QStringLiteral("*.json"));
    if (fileName.isEmpty())
        return;
    exportLabelsJson(fileName, graphs);
}

void ProjectFiles::exportLabelsJson(QString fileName, const QList<QCPGraph*>& graphs)
{
    // A name already settled by exportLabelsEncrypted passes straight through; the question serves
    // direct calls.
    if (fileName.isEmpty())
        fileName = askSavePath(QStringLiteral("*.json"));
    if (fileName.isEmpty())
        return;
    // In the customer edition the dash ids are dropped whatever the largest id is, unlike in
    // writeProject, which keeps them once a later open is in the chart.
    writeProjectDocument(fileName, graphs, isVlxEncrypted, m_host->isCustomerEdition(),
                         QStringLiteral("File cannot be saved:\n") + fileName);
}

// --- Picture export ---

QList<int> ProjectFiles::askPictureSize()
{
    // The answer is two numbers, width then height, or an empty list after a cancel or a wrong
    // entry; a wrong entry has then already been reported.
    const QString prompt = QStringLiteral("Parameter Rule: ") + "\n" + "width,height" + "\n" +
                           "\n" + "Please input width, height parameters for scaling the plot png" +
                           "\n" + "\n" + "Example:600,100 for width = 600, height = 100" + "\n";
    bool ok = false;
    const QString answer =
        m_host->askText(QStringLiteral("Png format input Dialog"), prompt, QStringLiteral("600, 100"), &ok);
    if (!ok)
        return {};
    // simplified turns tabs and line breaks into blanks, and the blanks are then removed: " 600,
    // 100 " becomes "600,100" and splits into "600" and "100". An entry of "600" gives one piece
    // and is refused below.
    const QStringList pieces = answer.simplified().remove(QLatin1Char(' ')).split(QLatin1Char(','));
    if (pieces.size() != 2) {
        m_host->warn(QStringLiteral("You entered ") + QString::number(pieces.size())
                     + QStringLiteral("parameter, please enter 2 parameters"));
        return {};
    }
    // This checks only that the text is a whole number that fits an int. Zero and negative values
    // pass, and exportPicture deals with them.
    const int width = pieces.at(0).toInt(&ok, 10);
    if (!ok) {
        m_host->warn(QStringLiteral("width: ") + pieces.at(0) + QStringLiteral(" is not a number :\\"));
        return {};
    }
    const int height = pieces.at(1).toInt(&ok, 10);
    if (!ok) {
        m_host->warn(QStringLiteral("height: ") + pieces.at(1) + QStringLiteral(" is not a number :\\"));
        return {};
    }
    return {width, height};
}

void ProjectFiles::exportAskedPicture()
{
    const QList<int> size = askPictureSize();
    if (size.isEmpty())
        return;
    const QString fileName = askSavePath(QStringLiteral("*.png"));
    if (fileName.isEmpty())
        return;
    exportPicture(fileName, size.at(0), size.at(1));
}

bool ProjectFiles::exportPicture(const QString& fileName, int width, int height)
{
    // A typed size must not exhaust memory: a side of 0 takes the chart's own
    // size, as the chart widget does.
    if (width > maxPictureSide || height > maxPictureSide || qint64(width) * height > maxPicturePixels) {
        m_host->warn(QStringLiteral("The picture size ") + QString::number(width) + QLatin1Char(',')
                     + QString::number(height) + QStringLiteral(" is too large.\nPlease enter at most ")
                     + QString::number(maxPictureSide) + QStringLiteral(" for width and height."));
        return false;
    }
    // Stays false for a negative side, which skips the drawing and ends in the same message as a
    // failed write.
    bool saved = false;
    if (width >= 0 && height >= 0) {
        const QPixmap picture = m_plot->toUnselectedPixmap(width, height, 1.0);
        // QSaveFile replaces the target only on commit, so a failure in drawing, opening or
        // encoding leaves an existing picture as it was. The chain stops at the first failure; a
        // null picture does not even open the file.
        QSaveFile file(fileName);
        saved = !picture.isNull() && file.open(QIODevice::WriteOnly) && picture.save(&file, "PNG")
                && file.commit();
    }
    if (!saved) {
        m_host->warn(QStringLiteral("File cannot be saved\n") + fileName);
        m_host->noteInStatusBar(QStringLiteral("File cannot be saved"));
    }
    return saved;
}

// --- The working space ---

void ProjectFiles::acquireWorkingSpace()
{
    QString error;
    const QString configuredRoot = AppSettings::value(QStringLiteral("folders/workingSpaceRoot"));
    const QString folder =
        WorkingSpace::acquire(WorkingSpace::root(configuredRoot), &m_workingSpaceHold, &error);
    // The folder is handed over even when it is empty after a failure: isScratchFile then refuses
    // every path, so no scratch save can go astray.
    m_host->setWorkingSpaceFolder(folder);
    if (folder.isEmpty())
        qWarning().noquote() << error;
}

void ProjectFiles::clearWorkingSpace()
{
    // Refuses any folder but a working space, so nothing else is ever emptied.
    if (!WorkingSpace::clear(m_host->workingSpaceFolder()))
        qWarning() << "clearDummyPath refused:" << m_host->workingSpaceFolder();
}

bool ProjectFiles::isScratchFile(const QString& path) const
{
    // The empty folder must be ruled out first, because every path starts with an empty string.
    // What follows the folder must itself pass as a file name, so sharing the beginning is not
    // enough.
    const QString folder = m_host->workingSpaceFolder();
    return !folder.isEmpty() && path.startsWith(folder) &&
           WorkingSpace::isSafeFileName(path.mid(folder.size()));
}

void ProjectFiles::saveChartToScratch(const QString& fileName)
{
    // The old file goes first, so a refused save leaves none behind; hence
    // only files of the working space are taken.
    if (!isScratchFile(fileName)) {
        qWarning() << "saveCurves refused a file outside the working space:" << fileName;
        return;
    }
    QFile::remove(fileName);
    saveCurves(fileName, m_curves.allCurves(), fTxt);
    m_host->unselectAll();
}

void ProjectFiles::saveHistoryStepToScratch(int stackPointer, const QString& fileName)
{
    // A step that is not in the history ends the call before the chart is touched.
    if (!m_undo.history.contains(stackPointer))
        return;
    // The chart is kept aside rather than pushed, so that a full history
    // loses nothing and the pointer stays where it was.
    const int remembered = m_undo.history.pointer();
    // saveCurves writes what the chart holds, so the old step has to be put on the chart for the
    // time of the save. The order matters: take the present chart, restore the step, write,
    // restore the present chart, then put the pointer back.
    const UndoSnapshot current = m_snapshots.take(QStringLiteral("temp"));
    m_snapshots.restore(m_undo.history.at(stackPointer));
    saveCurves(fileName, m_curves.allCurves(), fTxt);
    m_snapshots.restore(current);
    m_undo.history.setPointer(remembered);
    m_host->unselectAll();
}

void ProjectFiles::loadScratchFile(const QString& fileName)
{
    const QString path = WorkingSpace::filePath(m_host->workingSpaceFolder(), fileName);
    // Read in place where the file can be mapped: a rework's close box
    // reloads every curve of the chart, and a copy of the bytes would cost
    // as much again.
    QVector<CurveTextFile::Column> columns;
    {
        // The file lives only in this block, while the columns are used long after it; they must
        // not refer to bytes() once it closes. Links are not followed, and the size limit applies
        // before any parsing.
        OpenedFile file;
        if (file.read(path, CurveTextFile::maxFileSize, RegularFile::Links::NotFollowed,
                      OpenedFile::Access::Mapped) != OpenedFile::Status::Read) {
            qCDebug(lcTrace) << "get_undoData_from_dummyFile failed!!";
            return;
        }
        qCDebug(lcTrace) << "loading file:" << path;
        columns = CurveTextFile::read(file.bytes(), CurveTextFile::Names::AsStored);
    }
    // Both failure exits come before the snapshot and the clear, so an unreadable or empty file
    // leaves the chart and the history untouched.
    if (columns.isEmpty()) {
        qCDebug(lcTrace) << "get_undoData_from_dummyFile failed!!";
        return;
    }

    // The chart comes back as it was saved: names as stored, the open
    // counter and the labels untouched; colours, the colour style, markers,
    // the x unit and the stored axis ranges as they were.
    m_snapshots.push(QStringLiteral("all curves | before [Load ") + fileName + QLatin1Char(']'));
    const TessalinePlot::RedrawHold hold(m_plot, [this] { m_host->redraw(); });
    // The earlier value is put back at the end instead of false, so that a surrounding operation
    // that had set the flag keeps it.
    const bool wasSuppressed = m_undo.multiCurveOperating;
    m_undo.multiCurveOperating = true;
    m_snapshots.dropSelection();
    m_snapshots.clearCurves();
    // The information panel spoke of curves that are gone.
    m_host->refreshCurveInfo();
    // The loop below switches all markers off, so the graphs whose tags ask for them are noted
    // here and get them back after the colours are painted.
    QList<QCPGraph*> markerShown;
    // The point lists are reserved together and their fresh memory prepared
    // in one request; each is then filled in one pass (a sized list would
    // first run the chart library's out-of-line constructor on every point).
    QVector<QVector<QCPGraphData>> pointLists(columns.size());
    {
        FreshMemory fresh;
        for (int c = 0; c < columns.size(); ++c) {
            pointLists[c].reserve(columns[c].points.size());
            // The list has capacity but no elements yet, so the address is taken through a const
            // view and the range is measured by the column's size. The fill must append no more
            // points than were reserved, or the list would move away from the prepared memory.
            const QCPGraphData* first = std::as_const(pointLists[c]).constData();
            fresh.add(first, first + columns[c].points.size());
        }
        fresh.prepareForWriting();
    }
    QList<QCPGraph*> curves;
    for (int c = 0; c < columns.size(); ++c) {
        const CurveTextFile::Column& column = columns[c];
        QCPGraph* graph = m_curves.addGraph();
        graph->setSelectable(QCP::stNone);
        graph->setLineStyle(QCPGraph::lsLine);
        graph->setName(column.header.name);
        graph->setPen(QPen(QColor(Qt::black), 1.0));
        // The factor stays 1 unless the tags change it, and it applies to keys only: with a factor
        // of 1000 a stored key of 0.5 becomes 500. The tags must therefore be applied before the
        // points are copied.
        double xFactor = 1;
        if (m_opening.applyCurveTags(graph, m_plot->legend->itemWithPlottable(graph),
                                     CurveTags::fromHeaderField(column.header.tagField),
                                     curves.isEmpty(), &xFactor))
            markerShown.append(graph);
        QVector<QCPGraphData>& points = pointLists[c];
        QCPGraphData point;
        for (const CurveTextFile::Point& read : column.points) {
            point.key = read.key * xFactor;
            point.value = read.value;
            points.append(point);
        }
        // The list is moved into the graph, so pointLists[c] must not be read after this.
        setGraphPoints(graph, std::move(points));
        // Markers off, their recorded shape kept; those that were shown come back below.
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
        curves.append(graph);
    }
    m_undo.multiCurveOperating = wasSuppressed;
    m_host->recordCurveMetrics();
    m_host->paintByColorStyle();
    m_host->alignRangeFields();
    for (QCPGraph* graph : markerShown)
        m_host->showMarkers(graph);
    // value(0) gives a null pointer when the chart has no graph, where at(0) would be out of
    // range.
    m_host->setLegendClickedCurve(m_curves.graphs().value(0));
    // The offset curves lost their chart curves with the clear.
    m_host->reattachOffsetCurves();
    m_host->announceLegend();
    m_host->redraw();
    qCDebug(lcTrace) << "get_undoData_from_dummyFile success!";
}

// --- The analysis-window list file ---

QString ProjectFiles::saveAnalysisWindowList(const QString& fileName, QJsonArray settings)
{
    // Failures are reported as text, exceptions included, so callers have to compare the result
    // with "done".
    try {
        // The kept settings stay kept until a write succeeds.
        const bool takesKept = settings.isEmpty();
        // Replaces the local copy only. takesKept had to be worked out before this, since settings
        // is no longer empty afterwards.
        if (takesKept)
            settings = m_host->keptWindowSettings();
        // With neither given nor kept settings there is nothing to write: the answer is still
        // "done", and an existing file is not touched.
        if (settings.isEmpty())
            return QStringLiteral("done");
        if (!TextCodec::writeFile(fileName, encodeDataBytes(AnalysisWindowList::document(settings))))
            return QStringLiteral("File cannot be saved (in func: ArrowList::saveData())");
        // The kept settings are dropped only if they were what was written; settings passed in by
        // the caller leave them in place.
        if (takesKept)
            m_host->dropKeptWindowSettings();
        return QStringLiteral("done");
    } catch (const std::exception& e) {
        qCDebug(lcTrace) << e.what();
        return QStringLiteral("error occurs");
    }
}

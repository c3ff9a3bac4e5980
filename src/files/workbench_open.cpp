// The open action and its dispatch, the curve-table reader, the curve text
// writer and the drop handler of the main window.

#include "app/vorlixworkbench.h"
#include "platform/workbenchsignals.h"
#include "platform/workingspace.h"

#include <QDebug>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "platform/prompter.h"
#include "platform/texthelpers.h"
#include "app/ui_vorlixworkbench.h"
#include "chart/curveattributestore.h"
#include "chart/curvecolors.h"
#include "chart/uniquecurvenames.h"
#include "files/curvetags.h"
#include "files/curvetextfile.h"
#include "files/datafilecipher.h"
#include "files/jsonfilereader.h"
#include "files/openedfile.h"
#include "platform/parallelwork.h"
#include "platform/randomsource.h"
#include "platform/textcodec.h"
#include "plot/curvelegenditem.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {
constexpr int maxDroppedFiles = 32;
// Opened tables of fewer points hand them to their graphs on this thread
// alone: sharing the work out would cost more than it saves.
constexpr qint64 parallelCurvePoints = 200000;

bool suffixHas(const QString& suffix, const char* lower, const char* upper)
{
    return suffix.contains(QLatin1String(lower)) || suffix.contains(QLatin1String(upper));
}

// The lines after the first, decoded, for the small text formats.
QStringList remainingLines(const QByteArray& bytes, qsizetype pos)
{
    const QString text = TextCodec::decode(bytes.constData() + pos, bytes.size() - pos);
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// Legend entries for the graphs of one file, in rows named here. The chart
// library would look its legend through for the graph and then walk every
// cell for a free one, which makes a file of thousands of columns cost
// seconds; the rows are made once and each entry goes straight into its own.
class LegendRows
{
public:
    LegendRows(QCustomPlot* plot, int count) : m_plot(plot), m_legend(plot->legend)
    {
        m_row = m_legend->rowCount();
        while (m_row > 0 && !m_legend->hasElement(m_row - 1, 0))
            --m_row;
        m_legend->expandTo(m_row + count, std::max(1, m_legend->columnCount()));
        m_wasAutomatic = plot->autoAddPlottableToLegend();
        plot->setAutoAddPlottableToLegend(false);
    }
    ~LegendRows()
    {
        m_plot->setAutoAddPlottableToLegend(m_wasAutomatic);
        m_legend->simplify(); // rows left empty
    }
    QCPPlottableLegendItem* add(QCPGraph* graph)
    {
        auto* item = new CurveLegendItem(m_legend, graph);
        m_legend->addElement(m_row++, 0, item);
        return item;
    }

private:
    QCustomPlot* m_plot;
    QCPLegend* m_legend;
    int m_row = 0;
    bool m_wasAutomatic = true;
};

// Whether the file can hold a JSON document, plain or encrypted: a document
// begins with "{" after white space. Looking only at the head spares a large
// curve text file the whole decryption of the project attempt.
bool mayHoldJsonDocument(const QByteArray& head)
{
    const auto startsLikeJson = [](const QByteArray& bytes) {
        for (const char c : bytes) {
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                continue;
            return c == '{';
        }
        return true; // white space alone: let the reader decide
    };
    return startsLikeJson(head) || startsLikeJson(decodeDataBytes(head));
}

// The chart library knows shapes 0..15 without a pixmap or path of their own.
int knownScatterShape(int shape)
{
    return (shape >= 0 && shape <= 15) ? shape : 0;
}
} // namespace

// ---------------------------------------------------------------------------
// The open action

void VorlixWorkbench::set_readFileName(QString fileName)
{
    readFileName = fileName;
}

void VorlixWorkbench::openFile(QString fileName)
{
    saveInfo();
    openPaths({fileName});
}

QString VorlixWorkbench::getLastOpenedAutoProcessorPath()
{
    return lastOpenAutoProcessorPath;
}

void VorlixWorkbench::update_on_actionOpenTimes()
{
    if (userCharacter == cCustomer)
        ++openTimes;
}

void VorlixWorkbench::checkWhetherOpenTimesNeedToBeReset()
{
    if (getLegendCurveCount() == 0)
        openTimes = 0;
}

QStringList VorlixWorkbench::takeReadFileNames(const QString& filter)
{
    if (readFileName.isEmpty())
        return getOpenFileNames(QStringLiteral("Select one or more files to open"), saveFilePath,
                                filter);
    const QString path = readFileName;
    readFileName.clear();
    return {path};
}

void VorlixWorkbench::rememberOpenedFolder(const QString& path)
{
    if (!path.contains(WorkingSpace::folderName))
        saveFilePath = reservePathOnly(path);
}

bool VorlixWorkbench::openForReading(QFile& file, const QString& path)
{
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly))
        return true;
    showMsg(QStringLiteral("File cannot be opened\n") + path, QStringLiteral("Warning"));
    showStatusBarMsg(QStringLiteral("File cannot be opened"), 3000);
    return false;
}

QStringList VorlixWorkbench::getOpenFileNames(QString title, QString defaultPath,
                                              QString fileFormat)
{
    emit workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Opening"));
    const QStringList paths = prompter()->getOpenFileNames(this, title, defaultPath, fileFormat);
    emit workbenchSignals()->openSaveWarningDialogStatus(QStringLiteral("Closing"));
    return paths;
}

QString VorlixWorkbench::reservePathOnly(QString fileName)
{
    return folderPartOfPath(fileName);
}

QString VorlixWorkbench::format_strline(QString lineString)
{
    return keyValueLine(lineString);
}

bool VorlixWorkbench::isPreservedUndoFile(QString fileName)
{
    return CurveTags::isPreservedUndoFile(fileName);
}

QString VorlixWorkbench::openedFileLabel(QString fileName)
{
    return fileName.left(fileName.indexOf(QLatin1Char('.'))) + QLatin1Char('-') +
           QString::number(openTimes) + QLatin1Char('.') +
           fileName.mid(fileName.lastIndexOf(QLatin1Char('.')) + 1);
}

void VorlixWorkbench::on_actionOpen_triggered()
{
    saveInfo();
    openPaths(
        takeReadFileNames(userCharacter == cCustomer
                              ? QStringLiteral("Data Files (*.tsl)")
                              : QStringLiteral("Data Files (*.txt *.tsl *.vlx *.json *.xlsx)")));
}

void VorlixWorkbench::openPaths(const QStringList& paths)
{
    for (const QString& path : paths)
        openPath(path);
}

void VorlixWorkbench::openPath(const QString& path)
{
    // Whatever the reader makes, the chart is redrawn once, at its end.
    const TessalinePlot::RedrawHold hold(ui->customPlot, [this] { replot(); });
    rememberOpenedFolder(path);
    QFile check;
    if (!openForReading(check, path))
        return;

    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    const bool json = suffixHas(suffix, "json", "JSON");
    const bool vlx = !json && suffixHas(suffix, "vlx", "VLX");
    const bool tsl = suffixHas(suffix, "tsl", "TSL");
    const bool xlsx = suffixHas(suffix, "xlsx", "XLSX");

    // Each file is read once; the project attempt and the text path share
    // its bytes, and an encrypted one is decrypted once.
    OpenedFile file;
    bool read = false;
    const auto readWhole = [&](qint64 maxSize) {
        const OpenedFile::Status status = file.read(path, maxSize);
        if (status == OpenedFile::Status::TooLarge)
            showMsg(QStringLiteral("File is too large to open\n") + path,
                    QStringLiteral("Warning"));
        else if (status == OpenedFile::Status::CannotOpen)
            openForReading(check, path);
        read = status == OpenedFile::Status::Read;
        return read;
    };

    if (json || vlx) {
        check.close();
        if (!readWhole(JsonFileReader::maxFileSize))
            return;
        if (!openJsonFile(file, path, json || isVlxEncrypted))
            reportUnreadableProject(file, path);
        return;
    }
    // Every other file is first tried as an encrypted project; a file that
    // cannot hold one (by its head) is spared the whole read.
    if (tsl || mayHoldJsonDocument(check.read(4096))) {
        check.close();
        if (!readWhole(JsonFileReader::maxFileSize))
            return;
        if (openTslFile(file, path))
            return;
    }
    check.close();
    if (xlsx) {
        openXlsxFile(path);
        return;
    }
    if (read ? file.bytes().size() > CurveTextFile::maxFileSize
             : !readWhole(CurveTextFile::maxFileSize))
        return;
    openTextFile(path, file, tsl);
}

void VorlixWorkbench::openTextFile(const QString& path, OpenedFile& file, bool encrypted)
{
    if (userCharacter == cCustomer)
        ++openTimes;

    // An encrypted file is read from its decrypted text, by the same road;
    // the text ends at the first NUL byte.
    const bool hadBytes = !file.bytes().isEmpty();
    if (encrypted)
        file.decrypt();
    QByteArray bytes = file.isDecrypted() ? QByteArray() : file.bytes();
    QByteArray text = file.bytes();
    if (file.isDecrypted()) {
        const int end = text.indexOf('\0');
        if (end >= 0)
            text.truncate(end);
    }
    if (encrypted && text.isEmpty() && hadBytes) {
        showMsg(QStringLiteral("File cannot be decrypted\n") + path, QStringLiteral("Warning"));
        return;
    }
    // Old Mac files end their lines with a lone CR.
    // The plain bytes still share the text's unless the text had one to
    // change: then they need their own pass.
    TextCodec::endLinesAtLoneCarriageReturns(text);
    if (!bytes.isSharedWith(text))
        TextCodec::endLinesAtLoneCarriageReturns(bytes);
    qsizetype rowsStart = 0;
    const QString header = CurveTextFile::firstLine(text, &rowsStart);
    const QString simplified = header.simplified();

    if (simplified == QLatin1String("auto-process file")) {
        if (loadAutoProcessFile(path))
            lastOpenAutoProcessorPath = path;
        emit workbenchSignals()->legendChangedSignal(getLegendCurveNames());
        return;
    }
    if (simplified.contains(QLatin1String("Vorlix color style"))) {
        readColorStyleFile(remainingLines(text, rowsStart));
        return;
    }

    // The title names the file only once something of it is on the chart.
    const QString fileName = QFileInfo(path).fileName();
    const int graphsBefore = plotGraphs().size();
    const auto titleIfLoaded = [&] {
        if (plotGraphs().size() > graphsBefore)
            setWindowTitle(generateWindowTitle(fileName + QStringLiteral("   ")));
    };
    if (fileName.contains(QLatin1String("spectrum"))) {
        readSpectrumFile(QFileInfo(path), remainingLines(text, rowsStart), encrypted);
        titleIfLoaded();
        return;
    }
    if (fileName.contains(QLatin1String("peak list"))) {
        qsizetype plainRowsStart = 0;
        CurveTextFile::firstLine(bytes, &plainRowsStart);
        readPeakListFile(remainingLines(bytes, plainRowsStart));
        titleIfLoaded();
        return;
    }

    if (CurveTextFile::headerFields(header).size() > CurveTextFile::maxCurves) {
        showMsg(QStringLiteral("File is too large to open\n") + path, QStringLiteral("Warning"));
        return;
    }
    // A file without range tags into an empty chart would leave the default
    // view, where count rates and long profiles show nothing: it gets the
    // automatic range once. Ranges a file brings, and the view of a chart
    // that shows curves already, stay.
    bool bringsRanges = false;
    QStringList xUnits;
    for (const CurveTextFile::HeaderField& field : CurveTextFile::headerFields(header)) {
        const CurveTags tags = CurveTags::fromHeaderField(field.tagField);
        bringsRanges = bringsRanges || tags.xRange || tags.y1 || tags.y2;
        if (tags.xUnit)
            xUnits.append(*tags.xUnit);
    }
    const bool autoRange =
        !bringsRanges && getLegendCurveCount() == 0 && !isPreservedUndoFile(path);
    QStringList fileLabels;
    QList<QCPGraph*> markerShown;
    const QList<QCPGraph*> curves =
        readCurveTable(path, header, text, rowsStart, &fileLabels, &markerShown);
    titleIfLoaded();
    if (curves.isEmpty()) {
        // A working-space snapshot of an empty chart is empty on purpose.
        // A .tsl holds an encrypted project or data file; one that gives no
        // curve once decrypted (a plain text renamed) is neither.
        if (!isPreservedUndoFile(path))
            showMsg((encrypted ? QStringLiteral(
                                     "File cannot be read: it holds no project of this program\n")
                               : QStringLiteral("No curve found in\n")) +
                        path,
                    QStringLiteral("Warning"));
        return;
    }
    finishCurveTableOpen(curves, fileLabels, markerShown);
    if (autoRange)
        key_F5Pressed();
    const QString unitNotice = CurveTags::unknownXUnitNotice(xUnits, currentXAxisUnit(), path);
    if (!unitNotice.isEmpty())
        prompter()->message(QMessageBox::Information, QStringLiteral("Information"), unitNotice);
}

QList<QCPGraph*> VorlixWorkbench::readCurveTable(const QString& path, const QString& header,
                                                 const QByteArray& bytes, qsizetype rowsStart,
                                                 QStringList* fileLabels,
                                                 QList<QCPGraph*>* markerShown)
{
    const QVector<CurveTextFile::HeaderField> fields = CurveTextFile::headerFields(header);
    if (fields.isEmpty())
        return {};
    // The rows are read first: a table none of whose curves has a point (a
    // binary or random file read as text) adds nothing and changes nothing.
    // A working-space snapshot keeps its empty curves.
    QVector<QVector<QCPGraphData>> columns(fields.size());
    CurveTextFile::readRowsInto(bytes, rowsStart, columns);
    const bool noPoint = std::all_of(columns.cbegin(), columns.cend(),
                                     [](const QVector<QCPGraphData>& c) { return c.isEmpty(); });
    if (noPoint && !isPreservedUndoFile(path))
        return {};

    // Ranges, labels and the unit come from the file only into an empty chart,
    // and outside the customer edition not from a working-space snapshot.
    const bool takeRanges =
        getLegendCurveCount() == 0 && (userCharacter == cCustomer || !isPreservedUndoFile(path));
    const QString fileLabel = openedFileLabel(QFileInfo(path).fileName());

    QList<QCPGraph*> curves;
    double xFactor = 1;
    UniqueCurveNames names(graphNames());
    LegendRows legendRows(ui->customPlot, fields.size());
    for (const CurveTextFile::HeaderField& field : fields) {
        QCPGraph* graph = addGraph();
        QCPPlottableLegendItem* legendItem = legendRows.add(graph);
        graph->setSelectable(QCP::stNone);
        graph->setLineStyle(QCPGraph::lsLine);
        QString name = field.name;
        if (userCharacter == cCustomer)
            name += QLatin1Char('-') + QString::number(openTimes);
        graph->setName(names.take(setCurveNameDashDescriptionToUpperCase(name)));
        if (legendItem)
            legendItem->setTextColor(QColor(0, 0, 0));

        const QColor color = switch_colorBy_uiTheme(CurveColors::randomCurveColor());
        graph->setPen(QPen(color, 1.0));
        curveAttributes()->edit(graph).color = color;

        if (applyCurveTags(graph, legendItem, CurveTags::fromHeaderField(field.tagField),
                           takeRanges, &xFactor))
            markerShown->append(graph);
        if (userCharacter == cCustomer)
            fileLabels->append(fileLabel);
        curves.append(graph);
    }

    // Each curve's points are scaled, checked for their order and handed to
    // its graph side by side: every curve touches only its own.
    qint64 points = 0;
    for (const QVector<QCPGraphData>& column : columns)
        points += column.size();
    ParallelWork::forEach(
        curves.size(),
        [&](int k) {
            if (xFactor != 1) {
                for (QCPGraphData& point : columns[k])
                    point.key *= xFactor;
            }
            setGraphPoints(curves[k], std::move(columns[k]));
        },
        points, parallelCurvePoints);
    return curves;
}

bool VorlixWorkbench::applyCurveTags(QCPGraph* graph, QCPPlottableLegendItem* legendItem,
                                     const CurveTags& tags, bool takeRanges, double* xFactor)
{
    QCustomPlot* plot = ui->customPlot;
    RandomSource& random = RandomSource::instance();

    if (tags.color) {
        QPen pen = graph->pen();
        pen.setColor(*tags.color);
        graph->setPen(pen);
        curveAttributes()->edit(graph).color = *tags.color;
    }

    QPen selectedPen = selectedCurvePen;
    if (tags.highlightColor)
        selectedPen.setColor(*tags.highlightColor);
    if (graph->selectionDecorator())
        graph->selectionDecorator()->setPen(selectedPen);
    curveAttributes()->edit(graph).highlightColor = selectedPen.color();

    if (tags.valueAxis == 2)
        graph->setValueAxis(plot->yAxis2);
    else if (tags.valueAxis == 3)
        setGraph_to_yAxis3(graph);
    int shape;
    if (graph->valueAxis() != plot->yAxis) {
        shape = 11 + random.draw() % 5;
        if (legendItem)
            legendItem->setTextColor(QColor(0, 120, 0));
    } else {
        shape = 2 + random.draw() % 9;
    }
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(shape), 6));
    curveAttributes()->edit(graph).markerShape = shape;

    curveAttributes()->edit(graph).isProtected = tags.isProtected;
    if (tags.hidden) {
        graph->setVisible(false);
        if (legendItem)
            legendItem->setTextColor(hiddenCurveColor);
    } else {
        graph->setVisible(true);
    }
    if (tags.bare) {
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
        curveAttributes()->edit(graph).markerShape = 0;
    }
    if (tags.markerShape) {
        const int recorded = knownScatterShape(*tags.markerShape);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(recorded), 6));
        curveAttributes()->edit(graph).markerShape = recorded;
    }
    if (tags.groupId)
        curveAttributes()->setGroupId(groupMap_keyTransformer(graph->name()), *tags.groupId);
    if (tags.tooltip)
        setGraphTooltip(graph, *tags.tooltip);

    const QString xUnit = tags.xUnit.value_or(QStringLiteral("nm"));
    *xFactor = CurveTags::xUnitTransformFactor(xUnit, currentXAxisUnit());
    if (tags.yUnit)
        curveAttributes()->edit(graph).yUnit = *tags.yUnit;
    if (tags.penWidth)
        setCurvePenWidth(graph, *tags.penWidth);
    if (tags.srp) {
        set_isSrpFile(true);
        set_referenceLineColor(QColor(0, 0, 0));
        set_referenceLine_penWidth(4);
        set_srpScreenShotWidth(1200);
        set_srpScreenShotHeight(800);
        setLegendTopLeft(QPointF(0.7, 0.1));
    } else {
        set_isSrpFile(false);
    }

    if (!takeRanges)
        return tags.markerShown();
    // A free axis's lock button reads "Lock".
    const auto unlocked = [](const QPushButton* lock) {
        return lock->text() == QLatin1String("Lock");
    };
    const bool xUnlocked = unlocked(ui->pushButton_Xaxis_lock);
    const bool loadUnit = ui->actionSkip_Loading_RangeLabel->isChecked();
    if (tags.xRange) {
        if (xUnit.isEmpty()) {
            if (xUnlocked && loadUnit)
                plot->xAxis->setRange(tags.xRange->lower * *xFactor, tags.xRange->upper * *xFactor);
        } else if (currentXAxisUnit() != xUnit || xUnlocked) {
            setXAxisUnit(xUnit);
            *xFactor = 1;
            if (loadUnit)
                plot->xAxis->setRange(tags.xRange->lower, tags.xRange->upper);
        }
    }
    const auto applyAxis = [&](const std::optional<CurveTags::AxisLabelRange>& axis,
                               QCPAxis* target, const QPushButton* lock) {
        if (!axis || !unlocked(lock))
            return;
        target->setLabel(axis->label);
        if (loadUnit)
            target->setRange(axis->range.lower, axis->range.upper);
    };
    applyAxis(tags.y1, plot->yAxis, ui->pushButton_Yaxis_lock);
    applyAxis(tags.y2, plot->yAxis2, ui->pushButton_Y2axis_lock);
    return tags.markerShown();
}

void VorlixWorkbench::finishCurveTableOpen(const QList<QCPGraph*>& curves,
                                           const QStringList& fileLabels,
                                           const QList<QCPGraph*>& markerShown)
{
    if (userCharacter == cCustomer)
        addOpenedCurves_to_offsetCurveManager(curves, fileLabels);
    emit workbenchSignals()->legendChangedSignal(getLegendCurveNames());
    legendClickedGraph = plotGraphs().value(0);
    setCurveBare(curves);
    renewCurveLengthMap(false);
    renewCurveHeightMap(false);
    apply_colorStyle();
    alignAxisRanges();
    legendClickedGraph = plotGraphs().value(0);
    ui->actionCan_be_magnified_on_X->setChecked(false);
    for (QCPGraph* graph : markerShown)
        setScatterShapeOperation(graph);
    replot();
}

// ---------------------------------------------------------------------------
// Dropped files

void VorlixWorkbench::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasUrls()) {
        readFileName.clear();
        return;
    }
    QStringList paths;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (paths.size() == maxDroppedFiles)
            break;
        paths.append(url.toLocalFile());
    }
    openDroppedPaths(paths);
}

void VorlixWorkbench::openDroppedPaths(QStringList paths)
{
    paths = paths.mid(0, maxDroppedFiles);
    int taken = 0;
    for (int i = 0; i < paths.size(); ++i) {
        if (paths[i].contains(QLatin1String("spectrum")))
            paths.swapItemsAt(i, taken++);
    }
    const QStringList acceptedSuffixes =
        userCharacter == cCustomer
            ? QStringList{QStringLiteral("TSL")}
            : QStringList{QStringLiteral("TXT"), QStringLiteral("TSL"), QStringLiteral("VLX"),
                          QStringLiteral("JSON"), QStringLiteral("XLSX")};
    const QString acceptText =
        userCharacter == cCustomer
            ? QStringLiteral("Accept [*.tsl] Files Only")
            : QStringLiteral("Accept [*.txt, *.tsl, *.vlx, *.json, *.xlsx] Files Only");
    // Each accepted path opens before the next is looked at: a refused one
    // ends the drop with the earlier ones open.
    saveInfo();
    for (const QString& path : paths) {
        if (!acceptedSuffixes.contains(QFileInfo(path).suffix().toUpper())) {
            showMsg(QStringLiteral("Oops!\n") + acceptText + QStringLiteral("\nDenied File:\n") +
                        path,
                    QStringLiteral("Warning"));
            break;
        }
        openPaths({path});
    }
    readFileName.clear();
}

// ---------------------------------------------------------------------------
// Writing the curve text file

CurveTags VorlixWorkbench::curveTagsOf(QCPGraph* graph)
{
    QCustomPlot* plot = ui->customPlot;
    CurveTags tags;
    const CurveAttributes attributes = curveAttributes()->of(graph);
    tags.isProtected = attributes.isProtected.value_or(false);
    if (graph->valueAxis() == plot->yAxis2)
        tags.valueAxis = 2;
    else if (graph->valueAxis() != plot->yAxis && graph->valueAxis() == getYAxis3())
        tags.valueAxis = 3;
    tags.hidden = !graph->visible();
    tags.color = attributes.color;
    tags.highlightColor = attributes.highlightColor;
    tags.markerShape = attributes.markerShape.value_or(0);
    tags.groupId = getGroupId(graph);
    tags.xUnit = currentXAxisUnit();
    tags.xRange = CurveTags::Range{plot->xAxis->range().lower, plot->xAxis->range().upper};
    tags.y1 = CurveTags::AxisLabelRange{plot->yAxis->label(),
                                        {plot->yAxis->range().lower, plot->yAxis->range().upper}};
    tags.y2 = CurveTags::AxisLabelRange{plot->yAxis2->label(),
                                        {plot->yAxis2->range().lower, plot->yAxis2->range().upper}};
    tags.tooltip = getGraphTooltip(graph);
    tags.yUnit = attributes.yUnit.value_or(QString());
    return tags;
}

namespace {
// The columns of a curve list as the writers store it (reference lines left
// out), read in place from the curves' points. isLine(name) tells a
// reference line, tagsOf(graph) gives a curve's state tags.
template <typename IsLine, typename TagsOf>
QVector<CurveTextFile::ColumnView> tableColumns(const QList<QCPGraph*>& graphs,
                                                bool olderEncryptedForm, bool withMarkerState,
                                                bool customer, IsLine isLine, TagsOf tagsOf)
{
    QVector<CurveTextFile::ColumnView> columns;
    for (QCPGraph* graph : graphs) {
        if (!graph || isLine(graph->name()))
            continue;
        CurveTextFile::ColumnView column;
        CurveTags tags = tagsOf(graph);
        if (withMarkerState && graph->scatterStyle().shape() != QCPScatterStyle::ssNone)
            tags.markerWord = QStringLiteral("show");
        column.tagField = tags.toHeaderField(olderEncryptedForm ? CurveTags::Form::OlderEncrypted
                                                                : CurveTags::Form::CurveText);
        column.name = graph->name();
        // The older form leaves the dash id out in the customer edition; the
        // reader gives the curves a fresh one.
        if (olderEncryptedForm && customer && column.name.contains(QLatin1Char('-')))
            column.name.truncate(column.name.lastIndexOf(QLatin1Char('-')));
        const QSharedPointer<QCPGraphDataContainer> data = graph->data();
        column.count = data->size();
        if (column.count > 0) {
            column.keys = &data->constBegin()->key;
            column.values = &data->constBegin()->value;
        }
        column.stride = sizeof(QCPGraphData) / sizeof(double);
        columns.append(column);
    }
    return columns;
}
} // namespace

QByteArray VorlixWorkbench::curveTableBytes(QList<QCPGraph*> graphs, bool olderEncryptedForm,
                                            bool withMarkerState)
{
    const QVector<CurveTextFile::ColumnView> columns = tableColumns(
        graphs, olderEncryptedForm, withMarkerState, userCharacter == cCustomer,
        [this](const QString& name) { return isReferenceLine(name); },
        [this](QCPGraph* graph) { return curveTagsOf(graph); });
    return CurveTextFile::write(columns, olderEncryptedForm
                                             ? CurveTextFile::NumberForm::OlderEncrypted
                                             : CurveTextFile::NumberForm::Text);
}

QString VorlixWorkbench::dataSave_toTxt(QString fileName, QList<QCPGraph*> graphs)
{
    if (fileName.isEmpty())
        fileName = getFileName_fromUser(QStringLiteral("*.txt"));
    if (fileName.isEmpty())
        return QStringLiteral("error: flieName == empty string");
    // Working-space snapshots also keep which curves show their markers, so
    // that reloading one returns the chart as it was.
    const bool snapshot = fileName.contains(WorkingSpace::folderName);
    const QVector<CurveTextFile::ColumnView> columns = tableColumns(
        graphs, false, snapshot, userCharacter == cCustomer,
        [this](const QString& name) { return isReferenceLine(name); },
        [this](QCPGraph* graph) { return curveTagsOf(graph); });
    // Written as a new file that then takes the old one's place, the working
    // space's snapshots too: a failed write leaves the file before it whole.
    // The table goes to the file as it is written.
    const bool saved = TextCodec::writeFileInPieces(
        fileName,
        [&columns](const TextCodec::Put& put) {
            return CurveTextFile::write(columns, CurveTextFile::NumberForm::Text, put);
        },
        nullptr,
        isWorkingSpaceFile(fileName) ? TextCodec::Durability::Scratch
                                     : TextCodec::Durability::Kept);
    if (!saved) {
        showMsg(QStringLiteral("File cannot be saved\n") + fileName, QStringLiteral("Warning"));
        showStatusBarMsg(QStringLiteral("File cannot be saved"), 3000);
        return QStringLiteral("error__file cannot be saved\n") + fileName;
    }
    return fileName;
}

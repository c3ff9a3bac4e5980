#include "files/fileopening.h"

#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "chart/curveattributestore.h"
#include "chart/curvecolors.h"
#include "chart/curvestore.h"
#include "chart/uniquecurvenames.h"
#include "files/curvetags.h"
#include "files/curvetextfile.h"
#include "files/datafilecipher.h"
#include "files/fileopeninghost.h"
#include "files/jsonfilereader.h"
#include "files/openedfile.h"
#include "files/spectrumfile.h"
#include "platform/parallelwork.h"
#include "platform/prompter.h"
#include "platform/randomsource.h"
#include "platform/textcodec.h"
#include "platform/texthelpers.h"
#include "platform/workingspace.h"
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

namespace {
// Key and value of a colour-style line; false for a line without either.
bool styleEntry(QString line, QString* key, QString* value)
{
    if (line.contains(QLatin1Char(':')))
        line = keyValueLine(line);
    const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    *key = parts.first();
    *value = parts.last();
    return true;
}

// A colour of three comma-separated components; false when fewer than three.
bool styleColor(const QString& value, const QString& type, QColor* color)
{
    const QStringList parts = value.split(QLatin1Char(','));
    if (parts.size() < 3)
        return false;
    const int a = parts.at(0).toInt(), b = parts.at(1).toInt(), c = parts.at(2).toInt();
    if (type == QLatin1String("rgb"))
        *color = QColor(a, b, c);
    else if (type == QLatin1String("hsl"))
        *color = QColor::fromHsl(a, b, c);
    else
        *color = QColor(100, 100, 100);
    return true;
}

QString dashId(const QString& name)
{
    return name.mid(name.lastIndexOf(QLatin1Char('-')) + 1);
}
} // namespace

FileOpening::FileOpening(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
                         std::unique_ptr<FileOpeningHost> host)
    : m_plot(plot), m_curves(curves), m_attributes(attributes), m_host(std::move(host))
{
}

FileOpening::~FileOpening() = default;

// ---------------------------------------------------------------------------
// The open action

QStringList FileOpening::takeReadFileNames(const QString& filter)
{
    const QString path = m_host->presetPath();
    if (path.isEmpty())
        return askOpenPaths(QStringLiteral("Select one or more files to open"),
                            m_host->dialogFolder(), filter);
    m_host->setPresetPath(QString());
    return {path};
}

QStringList FileOpening::askOpenPaths(const QString& title, const QString& folder,
                                      const QString& filter)
{
    m_host->announceFileDialog(QStringLiteral("Opening"));
    const QStringList paths =
        m_host->userDialogs().getOpenFileNames(m_host->dialogParent(), title, folder, filter);
    m_host->announceFileDialog(QStringLiteral("Closing"));
    return paths;
}

void FileOpening::rememberOpenedFolder(const QString& path)
{
    if (!path.contains(WorkingSpace::folderName))
        m_host->setDialogFolder(folderPartOfPath(path));
}

bool FileOpening::openForReading(QFile& file, const QString& path)
{
    const RegularFile::Refusal refusal = RegularFile::open(path, RegularFile::Links::Followed, &file);
    if (refusal == RegularFile::Refusal::None)
        return true;
    m_host->warn(RegularFile::message(refusal, path));
    m_host->noteInStatusBar(QStringLiteral("File cannot be opened"));
    return false;
}

QString FileOpening::openedFileLabel(const QString& fileName) const
{
    return fileName.left(fileName.indexOf(QLatin1Char('.'))) + QLatin1Char('-') +
           QString::number(m_host->openCount()) + QLatin1Char('.') +
           fileName.mid(fileName.lastIndexOf(QLatin1Char('.')) + 1);
}

void FileOpening::openChosenFiles()
{
    m_host->keepSettings();
    openPaths(takeReadFileNames(
        m_host->isCustomerEdition()
            ? QStringLiteral("Data Files (*.tsl)")
            : QStringLiteral("Data Files (*.txt *.tsl *.vlx *.json *.xlsx)")));
}

void FileOpening::openPaths(const QStringList& paths)
{
    for (const QString& path : paths)
        openPath(path);
}

// ---------------------------------------------------------------------------
// Dropped files

void FileOpening::drop(const QMimeData* data)
{
    if (!data->hasUrls()) {
        m_host->setPresetPath(QString());
        return;
    }
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        if (paths.size() == maxDroppedFiles)
            break;
        paths.append(url.toLocalFile());
    }
    openDroppedPaths(paths);
}


void FileOpening::openPath(const QString& path)
{
    // Whatever the reader makes, the chart is redrawn once, at its end.
    const TessalinePlot::RedrawHold hold(m_plot, [this] { m_host->redraw(); });
    rememberOpenedFolder(path);
    QFile check;
    if (!openForReading(check, path))
        return;

    const QString suffix = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1);
    const bool json = suffixHas(suffix, "json", "JSON");
    const bool vlx = !json && suffixHas(suffix, "vlx", "VLX");
    const bool tsl = namesEncryptedDataFile(path);
    const bool xlsx = suffixHas(suffix, "xlsx", "XLSX");

    // Each file is read once; the project attempt and the text path share
    // its bytes, and an encrypted one is decrypted once.
    OpenedFile file;
    bool read = false;
    const auto readWhole = [&](qint64 maxSize) {
        const OpenedFile::Status status = file.read(path, maxSize);
        if (status == OpenedFile::Status::CannotOpen)
            openForReading(check, path);
        else if (status == OpenedFile::Status::TooLarge)
            m_host->warn(file.problem(path));
        read = status == OpenedFile::Status::Read;
        return read;
    };

    if (json || vlx) {
        check.close();
        if (!readWhole(JsonFileReader::maxFileSize))
            return;
        if (!m_host->openProject(file, path, json || m_host->vlxFilesAreEncrypted()))
            m_host->explainUnreadableProject(file, path);
        return;
    }
    // Every other file is first tried as an encrypted project; a file that
    // cannot hold one (by its head) is spared the whole read.
    if (tsl || mayHoldJsonDocument(check.read(4096))) {
        check.close();
        if (!readWhole(JsonFileReader::maxFileSize))
            return;
        if (m_host->openEncryptedProject(file, path))
            return;
    }
    check.close();
    if (xlsx) {
        m_host->openWorkbook(path);
        return;
    }
    if (read ? file.bytes().size() > CurveTextFile::maxFileSize
             : !readWhole(CurveTextFile::maxFileSize))
        return;
    openTextFile(path, file, tsl);
}

void FileOpening::openSpectrumOrPeakList(const QString& path, OpenedFile& file, bool encrypted)
{
    const TessalinePlot::RedrawHold hold(m_plot, [this] { m_host->redraw(); });
    openTextFile(path, file, encrypted, TextKinds::SpectraAndPeakLists);
}

void FileOpening::openTextFile(const QString& path, OpenedFile& file, bool encrypted,
                               TextKinds kinds)
{
    if (m_host->isCustomerEdition())
        m_host->countOpen();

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
        m_host->warn(QStringLiteral("File cannot be decrypted\n") + path);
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

    const bool anyKind = kinds == TextKinds::All;
    if (anyKind && simplified == QLatin1String("auto-process file")) {
        if (m_host->loadStepFile(path))
            m_host->setLastStepFile(path);
        m_host->announceLegend();
        return;
    }
    if (anyKind && simplified.contains(QLatin1String("Vorlix color style"))) {
        applyColorStyleLines(remainingLines(text, rowsStart));
        return;
    }

    // The title names the file only once something of it is on the chart.
    const QString fileName = QFileInfo(path).fileName();
    const int graphsBefore = m_curves.graphs().size();
    const auto titleIfLoaded = [&] {
        if (m_curves.graphs().size() > graphsBefore)
            m_host->setTitle((fileName + QStringLiteral("   ")));
    };
    if (fileName.contains(QLatin1String("spectrum"))) {
        openSpectrumLines(QFileInfo(path), remainingLines(text, rowsStart), encrypted);
        titleIfLoaded();
        return;
    }
    if (fileName.contains(QLatin1String("peak list"))) {
        qsizetype plainRowsStart = 0;
        CurveTextFile::firstLine(bytes, &plainRowsStart);
        openPeakListLines(remainingLines(bytes, plainRowsStart));
        titleIfLoaded();
        return;
    }
    if (!anyKind)
        return;

    if (CurveTextFile::headerFields(header).size() > CurveTextFile::maxCurves) {
        m_host->warn(QStringLiteral("File is too large to open\n") + path);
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
        !bringsRanges && m_curves.legendCount() == 0 && !CurveTags::isPreservedUndoFile(path);
    QStringList fileLabels;
    QList<QCPGraph*> markerShown;
    const QList<QCPGraph*> curves =
        readCurveTable(path, header, text, rowsStart, &fileLabels, &markerShown);
    titleIfLoaded();
    if (curves.isEmpty()) {
        // A working-space snapshot of an empty chart is empty on purpose.
        // A .tsl holds an encrypted project or data file; one that gives no
        // curve once decrypted (a plain text renamed) is neither.
        if (!CurveTags::isPreservedUndoFile(path))
            m_host->warn((encrypted ? QStringLiteral(
                                     "File cannot be read: it holds no project of this program\n")
                               : QStringLiteral("No curve found in\n")) +
                        path);
        return;
    }
    finishCurveTableOpen(curves, fileLabels, markerShown);
    if (autoRange)
        m_host->rangeToCurves();
    const QString unitNotice = CurveTags::unknownXUnitNotice(xUnits, m_host->xUnit(), path);
    if (!unitNotice.isEmpty())
        m_host->userDialogs().message(QMessageBox::Information, QStringLiteral("Information"), unitNotice);
}

QList<QCPGraph*> FileOpening::readCurveTable(const QString& path, const QString& header,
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
    if (noPoint && !CurveTags::isPreservedUndoFile(path))
        return {};

    // Ranges, labels and the unit come from the file only into an empty chart,
    // and outside the customer edition not from a working-space snapshot.
    const bool takeRanges =
        m_curves.legendCount() == 0 && (m_host->isCustomerEdition() || !CurveTags::isPreservedUndoFile(path));
    const QString fileLabel = openedFileLabel(QFileInfo(path).fileName());

    QList<QCPGraph*> curves;
    double xFactor = 1;
    UniqueCurveNames names(m_curves.names());
    LegendRows legendRows(m_plot, fields.size());
    for (const CurveTextFile::HeaderField& field : fields) {
        QCPGraph* graph = m_curves.addGraph();
        QCPPlottableLegendItem* legendItem = legendRows.add(graph);
        graph->setSelectable(QCP::stNone);
        graph->setLineStyle(QCPGraph::lsLine);
        QString name = field.name;
        if (m_host->isCustomerEdition())
            name += QLatin1Char('-') + QString::number(m_host->openCount());
        graph->setName(names.take(CurveStore::upperCaseDashParts(name)));
        if (legendItem)
            legendItem->setTextColor(QColor(0, 0, 0));

        const QColor color = m_host->themedColor(CurveColors::randomCurveColor());
        graph->setPen(QPen(color, 1.0));
        m_attributes.edit(graph).color = color;

        if (applyCurveTags(graph, legendItem, CurveTags::fromHeaderField(field.tagField),
                           takeRanges, &xFactor))
            markerShown->append(graph);
        if (m_host->isCustomerEdition())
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

bool FileOpening::applyCurveTags(QCPGraph* graph, QCPPlottableLegendItem* legendItem,
                                     const CurveTags& tags, bool takeRanges, double* xFactor)
{
    QCustomPlot* plot = m_plot;
    RandomSource& random = RandomSource::instance();

    if (tags.color) {
        QPen pen = graph->pen();
        pen.setColor(*tags.color);
        graph->setPen(pen);
        m_attributes.edit(graph).color = *tags.color;
    }

    QPen selectedPen = m_host->selectedPen();
    if (tags.highlightColor)
        selectedPen.setColor(*tags.highlightColor);
    if (graph->selectionDecorator())
        graph->selectionDecorator()->setPen(selectedPen);
    m_attributes.edit(graph).highlightColor = selectedPen.color();

    if (tags.valueAxis == 2)
        graph->setValueAxis(plot->yAxis2);
    else if (tags.valueAxis == 3)
        m_host->moveToThirdValueAxis(graph);
    int shape;
    if (graph->valueAxis() != plot->yAxis) {
        shape = 11 + random.draw() % 5;
        if (legendItem)
            legendItem->setTextColor(QColor(0, 120, 0));
    } else {
        shape = 2 + random.draw() % 9;
    }
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(shape), 6));
    m_attributes.edit(graph).markerShape = shape;

    m_attributes.edit(graph).isProtected = tags.isProtected;
    if (tags.hidden) {
        graph->setVisible(false);
        if (legendItem)
            legendItem->setTextColor(m_host->hiddenColor());
    } else {
        graph->setVisible(true);
    }
    if (tags.bare) {
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
        m_attributes.edit(graph).markerShape = 0;
    }
    if (tags.markerShape) {
        const int recorded = knownScatterShape(*tags.markerShape);
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(recorded), 6));
        m_attributes.edit(graph).markerShape = recorded;
    }
    if (tags.groupId)
        m_attributes.setGroupId(CurveStore::groupKey(graph->name()), *tags.groupId);
    if (tags.tooltip)
        m_plot->setToolTipOf(graph, *tags.tooltip);

    const QString xUnit = tags.xUnit.value_or(QStringLiteral("nm"));
    *xFactor = CurveTags::xUnitTransformFactor(xUnit, m_host->xUnit());
    if (tags.yUnit)
        m_attributes.edit(graph).yUnit = *tags.yUnit;
    if (tags.penWidth)
        m_host->givePenWidth(graph, *tags.penWidth);
    if (tags.srp) {
        m_host->setSrpLook(true);
    } else {
        m_host->setSrpLook(false);
    }

    if (!takeRanges)
        return tags.markerShown();
    const bool xUnlocked = !m_host->isAxisLocked(0);
    const bool loadUnit = m_host->takesRangesAndLabels();
    if (tags.xRange) {
        if (xUnit.isEmpty()) {
            if (xUnlocked && loadUnit)
                plot->xAxis->setRange(tags.xRange->lower * *xFactor, tags.xRange->upper * *xFactor);
        } else if (m_host->xUnit() != xUnit || xUnlocked) {
            m_host->changeXUnit(xUnit);
            *xFactor = 1;
            if (loadUnit)
                plot->xAxis->setRange(tags.xRange->lower, tags.xRange->upper);
        }
    }
    const auto applyAxis = [&](const std::optional<CurveTags::AxisLabelRange>& axis,
                               QCPAxis* target, int lockAxis) {
        if (!axis || m_host->isAxisLocked(lockAxis))
            return;
        target->setLabel(axis->label);
        if (loadUnit)
            target->setRange(axis->range.lower, axis->range.upper);
    };
    applyAxis(tags.y1, plot->yAxis, 1);
    applyAxis(tags.y2, plot->yAxis2, 2);
    return tags.markerShown();
}

void FileOpening::finishCurveTableOpen(const QList<QCPGraph*>& curves,
                                           const QStringList& fileLabels,
                                           const QList<QCPGraph*>& markerShown)
{
    if (m_host->isCustomerEdition())
        m_host->registerOffsetCurves(curves, fileLabels);
    m_host->announceLegend();
    m_host->setLegendClickedCurve(m_curves.graphs().value(0));
    m_host->hideMarkers(curves);
    m_host->settleOpenedCurves();
    m_host->setLegendClickedCurve(m_curves.graphs().value(0));
    m_host->endXMagnify();
    for (QCPGraph* graph : markerShown)
        m_host->showMarkers(graph);
    m_host->redraw();
}

void FileOpening::openDroppedPaths(QStringList paths)
{
    paths = paths.mid(0, maxDroppedFiles);
    int taken = 0;
    for (int i = 0; i < paths.size(); ++i) {
        if (paths[i].contains(QLatin1String("spectrum")))
            paths.swapItemsAt(i, taken++);
    }
    const QStringList acceptedSuffixes =
        m_host->isCustomerEdition()
            ? QStringList{QStringLiteral("TSL")}
            : QStringList{QStringLiteral("TXT"), QStringLiteral("TSL"), QStringLiteral("VLX"),
                          QStringLiteral("JSON"), QStringLiteral("XLSX")};
    const QString acceptText =
        m_host->isCustomerEdition()
            ? QStringLiteral("Accept [*.tsl] Files Only")
            : QStringLiteral("Accept [*.txt, *.tsl, *.vlx, *.json, *.xlsx] Files Only");
    // Each accepted path opens before the next is looked at: a refused one
    // ends the drop with the earlier ones open.
    m_host->keepSettings();
    for (const QString& path : paths) {
        if (!acceptedSuffixes.contains(QFileInfo(path).suffix().toUpper())) {
            m_host->warn(QStringLiteral("Oops!\n") + acceptText + QStringLiteral("\nDenied File:\n") +
                        path);
            break;
        }
        openPaths({path});
    }
    m_host->setPresetPath(QString());
}

CurveTags FileOpening::curveTagsOf(QCPGraph* graph)
{
    QCustomPlot* plot = m_plot;
    CurveTags tags;
    const CurveAttributes attributes = m_attributes.of(graph);
    tags.isProtected = attributes.isProtected.value_or(false);
    if (graph->valueAxis() == plot->yAxis2)
        tags.valueAxis = 2;
    else if (graph->valueAxis() != plot->yAxis && graph->valueAxis() == m_host->thirdValueAxis())
        tags.valueAxis = 3;
    tags.hidden = !graph->visible();
    tags.color = attributes.color;
    tags.highlightColor = attributes.highlightColor;
    tags.markerShape = attributes.markerShape.value_or(0);
    tags.groupId = m_curves.groupId(graph);
    tags.xUnit = m_host->xUnit();
    tags.xRange = CurveTags::Range{plot->xAxis->range().lower, plot->xAxis->range().upper};
    tags.y1 = CurveTags::AxisLabelRange{plot->yAxis->label(),
                                        {plot->yAxis->range().lower, plot->yAxis->range().upper}};
    tags.y2 = CurveTags::AxisLabelRange{plot->yAxis2->label(),
                                        {plot->yAxis2->range().lower, plot->yAxis2->range().upper}};
    tags.tooltip = m_plot->toolTipOf(graph);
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

QByteArray FileOpening::curveTableBytes(const QList<QCPGraph*>& graphs, bool olderEncryptedForm,
                                        bool withMarkerState)
{
    const QVector<CurveTextFile::ColumnView> columns = tableColumns(
        graphs, olderEncryptedForm, withMarkerState, m_host->isCustomerEdition(),
        [this](const QString& name) { return m_host->isReferenceLineName(name); },
        [this](QCPGraph* graph) { return curveTagsOf(graph); });
    return CurveTextFile::write(columns, olderEncryptedForm
                                             ? CurveTextFile::NumberForm::OlderEncrypted
                                             : CurveTextFile::NumberForm::Text);
}

QString FileOpening::saveCurveText(QString fileName, const QList<QCPGraph*>& graphs)
{
    if (fileName.isEmpty())
        fileName = m_host->askSavePath(QStringLiteral("*.txt"));
    if (fileName.isEmpty())
        return QStringLiteral("error: flieName == empty string");
    // Working-space snapshots also keep which curves show their markers, so
    // that reloading one returns the chart as it was.
    const bool snapshot = fileName.contains(WorkingSpace::folderName);
    const QVector<CurveTextFile::ColumnView> columns = tableColumns(
        graphs, false, snapshot, m_host->isCustomerEdition(),
        [this](const QString& name) { return m_host->isReferenceLineName(name); },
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
        m_host->isScratchFile(fileName) ? TextCodec::Durability::Scratch
                                     : TextCodec::Durability::Kept);
    if (!saved) {
        m_host->warn(QStringLiteral("File cannot be saved\n") + fileName);
        m_host->noteInStatusBar(QStringLiteral("File cannot be saved"));
        return QStringLiteral("error__file cannot be saved\n") + fileName;
    }
    return fileName;
}

void FileOpening::applyColorStyleLines(const QStringList& lines)
{
    m_host->colorStyle().clear();
    QString theme = QStringLiteral("light");
    QString type = QStringLiteral("rgb");

    // Two comma-separated bounds into the range edits, then their handlers
    // in the order the panel applies them.
    auto applyRange = [this](const QString& value, int axis) {
        const QStringList bounds = value.split(QLatin1Char(','));
        if (bounds.size() < 2)
            return;
        m_host->applyStyleRange(axis, bounds.at(0), bounds.at(1));
    };

    for (const QString& line : lines) {
        QString key, value;
        if (!styleEntry(line, &key, &value))
            continue;
        if (key == QLatin1String("Theme")) {
            theme = value;
        } else if (key == QLatin1String("Type")) {
            type = value;
        } else if (key == QLatin1String("Vertical_Y")) {
            applyRange(value, 1);
        } else if (key == QLatin1String("Secondary_Y")) {
            applyRange(value, 2);
        } else if (key == QLatin1String("Horizontal_X")) {
            applyRange(value, 0);
        } else if (key == QLatin1String("GroupColor")) {
            QStringList colors = value.split(QStringLiteral("<<"));
            QStringList names = m_curves.legendNames();
            names.removeFirst();
            QStringList waiting = names;
            for (const QString& name : names) {
                if (!waiting.contains(name))
                    continue;
                if (colors.isEmpty())
                    break;
                QColor color;
                if (!styleColor(colors.takeFirst(), type, &color))
                    continue;
                const int group = m_attributes.groupId(CurveStore::groupKey(name));
                if (group == 0) {
                    m_host->colorStyle()[name] = color;
                    waiting.removeAll(name);
                    continue;
                }
                // Each group takes one colour, in the legend order of its first member.
                for (QCPGraph* member : m_curves.graphs()) {
                    const QString memberName = member->name();
                    if (m_attributes.groupId(CurveStore::groupKey(memberName)) == group &&
                        waiting.contains(memberName)) {
                        m_host->colorStyle()[memberName] = color;
                        waiting.removeAll(memberName);
                    }
                }
            }
        } else {
            QColor color;
            if (!styleColor(value, type, &color))
                continue;
            if (key.contains(QLatin1Char('*'))) {
                const QString id = dashId(key);
                for (QCPGraph* curve : m_curves.allCurves())
                    if (dashId(curve->name()) == id)
                        m_host->colorStyle()[curve->name()] = color;
            } else {
                m_host->colorStyle()[key] = color;
            }
        }
    }

    m_host->paintByColorStyle();
    // Least form of the theme menu: "dark" checks it, "light" clears it.
    if (theme == QLatin1String("dark") || theme == QLatin1String("light")) {
        m_host->setThemeName(theme);
    }
}

void FileOpening::openSpectrumLines(const QFileInfo& fileInfo, const QStringList& lines,
                                    bool decrypted)
{
    m_host->announceSpectrum(fileInfo);
    QVector<QCPGraphData> points = SpectrumFile::points(lines);
    const QString fileName = fileInfo.fileName();
    const QString name = SpectrumFile::curveName(fileName);

    QCPGraph* curve = m_curves.addGraph();
    curve->setSelectable(QCP::stNone);
    curve->setPen(QPen(Qt::black));
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(10), 6));
    // Markers off, as every newly read curve starts.
    curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone, 6));
    curve->setName(name);
    setGraphPoints(curve, std::move(points));

    // The file name, placed by its ratio of the axis rectangle.
    if (!decrypted || fileName.contains(QLatin1String("-spectrum")))
        m_host->addSpectrumLabel(name);
}

void FileOpening::openPeakListLines(const QStringList& lines)
{
    // The list belongs to the one spectrum on the chart.
    const QJsonArray assignments =
        m_curves.legendCount() == 1 ? SpectrumFile::peakAssignments(lines) : QJsonArray();
    m_host->announcePeakAssignments(assignments);
}

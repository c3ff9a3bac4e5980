#include "files/projectloader.h"

#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <optional>

#include "analysis/offsetcurvemanager.h"
#include "analysis/offsetcurverecord.h"
#include "chart/curveattributestore.h"
#include "chart/curvecolors.h"
#include "chart/curvestore.h"
#include "chart/uniquecurvenames.h"
#include "files/analysiswindowlist.h"
#include "files/curvetags.h"
#include "files/jsonfilereader.h"
#include "files/labelfile.h"
#include "files/openedfile.h"
#include "files/projectloaderhost.h"
#include "files/projectnames.h"
#include "labels/labelmanager.h"
#include "platform/randomsource.h"
#include "platform/textcodec.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"

namespace {

// A possibly encrypted project: the plain bytes when they begin like a
// document, else (or when they do not parse) the decrypted bytes. Trying the
// plain bytes first lets the decryption happen once, in place: cipher text
// that parses as JSON, or a document whose cipher text does, does not occur.
bool readProject(OpenedFile& file, bool doDecode, ProjectDocument::Parsed* parsed)
{
    const auto parsedAs = [&](bool decode) {
        return JsonFileReader::parse(file, decode, true, parsed) == JsonFileReader::Outcome::Read
               && !parsed->top.isEmpty();
    };
    if ((!doDecode || (!file.isDecrypted() && file.beginsLikeJson())) && parsedAs(false))
        return true;
    return doDecode && parsedAs(true);
}

// Text as the program writes it: valid UTF-8 without control bytes other
// than tabs and line ends. Looked at only in its first bytes.
bool looksLikeText(const QByteArray& bytes)
{
    const QByteArray head = bytes.left(4096);
    for (char c : head)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return false;
    // A multi-byte character cut at the end of the head is not a fault.
    for (int cut = 0; cut < 4 && cut < head.size(); ++cut)
        if (TextCodec::isValidUtf8(head.constData(), head.size() - cut))
            return true;
    return head.isEmpty();
}

// The offset curves kept in a project: the record beside each curve object,
// with the two parts of a split paired (a right part with the earliest
// unpaired left part before it of the same name and setting). A part left
// without its partner (the project was saved with one part selected) keeps
// its name but is read as a curve of its own, since the other half of its
// points is not there.
class ReopenedParts
{
public:
    ReopenedParts(const QJsonArray& curveList, bool withOffsetCurves)
        : m_records(curveList.size()), m_partners(curveList.size(), -1)
    {
        if (!withOffsetCurves)
            return;
        QVector<QString> bases(curveList.size());
        for (int i = 0; i < curveList.size(); ++i) {
            const QJsonObject object = curveList.at(i).toObject();
            if (object.value(QStringLiteral("type")).toString() != QLatin1String("curve"))
                continue;
            m_records[i] = OffsetCurveRecord::fromJson(object.value(QStringLiteral("offsetCurve")));
            if (m_records[i])
                bases[i] = m_records[i]->baseName(object.value(QStringLiteral("name")).toString());
        }
        QHash<QString, QList<int>> lonelyLefts;
        for (int i = 0; i < m_records.size(); ++i) {
            if (isPart(i, OffsetCurveRecord::Part::Left)) {
                lonelyLefts[pairKey(i, bases[i])].append(i);
            } else if (isPart(i, OffsetCurveRecord::Part::Right)) {
                QList<int>& lefts = lonelyLefts[pairKey(i, bases[i])];
                if (lefts.isEmpty())
                    continue;
                m_partners[i] = lefts.takeFirst();
                m_partners[m_partners[i]] = i;
            }
        }
    }

    const std::optional<OffsetCurveRecord>& recordAt(int i) const { return m_records.at(i); }
    // The index of the other part of a split, -1 for none.
    int partnerOf(int i) const { return m_partners.at(i); }
    // Whether the curve is an offset curve to take back: whole, or a part with its partner.
    bool isReopened(int i) const
    {
        return m_records.at(i) && (m_records.at(i)->part == OffsetCurveRecord::Part::Whole || m_partners.at(i) >= 0);
    }

private:
    bool isPart(int i, OffsetCurveRecord::Part part) const { return m_records[i] && m_records[i]->part == part; }
    // The name and the setting that the two parts of one split share.
    QString pairKey(int i, const QString& base) const { return base + QLatin1Char('\n') + m_records[i]->settingKey(); }

    QVector<std::optional<OffsetCurveRecord>> m_records;
    QVector<int> m_partners;
};

QJsonArray pointsArray(const ProjectDocument::Points& points)
{
    QJsonArray array;
    for (int i = 0; i < points.x.size(); ++i)
        array.append(QJsonArray{points.x.at(i), points.y.at(i)});
    return array;
}

} // namespace

ProjectLoader::ProjectLoader(TessalinePlot* plot, CurveStore& curves, CurveAttributeStore& attributes,
                             std::unique_ptr<ProjectLoaderHost> host)
    : m_plot(plot), m_curves(curves), m_attributes(attributes), m_host(std::move(host))
{
}

ProjectLoader::~ProjectLoader() = default;

// --- The per-curve reader ---

QCPGraph* ProjectLoader::readCurve(const QJsonObject& object)
{
    const ProjectDocument::Points points = ProjectDocument::pointsOf(object.value(QStringLiteral("curveData")));
    return readCurve(object, points.x, points.y);
}

QCPGraph* ProjectLoader::readCurve(const QJsonObject& object, const QVector<double>& xs,
                                   const QVector<double>& ys, UniqueCurveNames* names)
{
    TessalinePlot* plot = m_plot;
    QCPGraph* graph = m_curves.addGraph();

    QString name = object.value(QStringLiteral("name")).toString();
    name.replace(QLatin1Char('`'), QLatin1Char('_'));
    if (m_host->isCustomerEdition())
        name = ProjectNames::nameForOpenCounter(name, &m_host->openCounter());
    name = CurveStore::upperCaseDashParts(name);
    name = names ? names->take(name) : m_curves.uniqueName(name);
    graph->setName(name);

    graph->setVisible(object.value(QStringLiteral("visible")).toBool(true));

    const QString valueAxis = object.value(QStringLiteral("valueAxis")).toString();
    if (valueAxis == QLatin1String("yAxis2"))
        graph->setValueAxis(plot->yAxis2);
    else if (valueAxis == QLatin1String("yAxis3"))
        m_host->moveToThirdValueAxis(graph);
    else
        graph->setValueAxis(plot->yAxis);

    // Shapes beyond the drawn ones (pixmap, custom) need data a file does not carry.
    int shape = object.value(QStringLiteral("scatterShape")).toInt(0);
    if (shape < 0 || shape >= QCPScatterStyle::ssPixmap)
        shape = 0;
    graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(shape), 6));

    const QString tooltip = object.value(QStringLiteral("tooltip")).toString();
    if (!tooltip.isEmpty())
        plot->setToolTipOf(graph, tooltip);

    const QString colorText = object.value(QStringLiteral("color")).toString();
    const QColor color = colorText.isEmpty() ? CurveColors::randomCurveColor() : QColor(colorText);
    const QString selectedText = object.value(QStringLiteral("selectedColor")).toString();
    const QColor selectedColor = selectedText.isEmpty() ? m_host->selectedPen().color() : QColor(selectedText);
    graph->setPen(QPen(color));
    if (graph->selectionDecorator())
        graph->selectionDecorator()->setPen(QPen(selectedColor));

    const double factor =
        CurveTags::xUnitTransformFactor(object.value(QStringLiteral("xUnit")).toString(), m_host->xUnit());
    QVector<double> keys = xs;
    if (factor != 1)
        for (double& key : keys)
            key *= factor;
    setGraphData(graph, keys, ys);

    graph->setSelectable(QCP::stNone);
    graph->setLineStyle(QCPGraph::lsLine);

    // The new graph's entry is the legend's last one.
    QCPPlottableLegendItem* legendItem = nullptr;
    if (plot->legend->itemCount() > 0)
        legendItem = qobject_cast<QCPPlottableLegendItem*>(plot->legend->item(plot->legend->itemCount() - 1));
    if (!legendItem || legendItem->plottable() != graph)
        legendItem = plot->legend->itemWithPlottable(graph);
    const bool onY2 = graph->valueAxis() == plot->yAxis2;
    if (legendItem)
        legendItem->setTextColor(onY2 ? QColor(0, 120, 0) : QColor(0, 0, 0));
    if (shape == 0) {
        shape = onY2 ? RandomSource::instance().draw() % 5 + 11 : RandomSource::instance().draw() % 9 + 2;
        graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ScatterShape(shape), 6));
    }
    if (!graph->visible() && legendItem)
        legendItem->setTextColor(m_host->hiddenColor());

    CurveAttributes& attributes = m_attributes.edit(graph);
    attributes.color = color;
    attributes.highlightColor = selectedColor;
    attributes.markerShape = shape;
    attributes.isProtected = object.value(QStringLiteral("fixed")).toBool(false);
    attributes.yUnit = object.value(QStringLiteral("yUnit")).toString();
    m_attributes.setGroupId(CurveStore::groupKey(name), object.value(QStringLiteral("group")).toInt(0));
    return graph;
}

// --- The project reader ---

void ProjectLoader::rename(QCPGraph* graph, const QString& name)
{
    const QString oldKey = CurveStore::groupKey(graph->name());
    const int group = m_attributes.groupId(oldKey);
    m_attributes.removeGroupEntry(oldKey);
    graph->setName(name);
    m_attributes.setGroupId(CurveStore::groupKey(name), group);
}

bool ProjectLoader::dispatch(const QString& path, const ProjectDocument::Parsed& parsed)
{
    const QString type = parsed.top.value(QStringLiteral("type")).toString();
    if (type == QLatin1String("curveList")) {
        load(path, parsed);
        return true;
    }
    if (type == QLatin1String("analysisWindowList")) {
        const QString leftOut =
            AnalysisWindowList::open(m_host->analysisWindows(), parsed.top, QFileInfo(path));
        if (!leftOut.isEmpty())
            m_host->warn(leftOut);
        return true;
    }
    return false;
}

bool ProjectLoader::openProject(const QString& path, bool decode)
{
    const TessalinePlot::RedrawHold hold(m_plot, [this] { m_host->redraw(); });
    OpenedFile file;
    const OpenedFile::Status status = file.read(path, JsonFileReader::maxFileSize);
    if (status == OpenedFile::Status::TooLarge)
        m_host->warn(QStringLiteral("File is too large to open\n") + path);
    return status == OpenedFile::Status::Read && openProject(file, path, decode);
}

bool ProjectLoader::openProject(OpenedFile& file, const QString& path, bool decode)
{
    ProjectDocument::Parsed parsed;
    return readProject(file, decode, &parsed) && dispatch(path, parsed);
}

bool ProjectLoader::openEncryptedProject(const QString& path)
{
    const TessalinePlot::RedrawHold hold(m_plot, [this] { m_host->redraw(); });
    OpenedFile file;
    const OpenedFile::Status status = file.read(path, JsonFileReader::maxFileSize);
    if (status == OpenedFile::Status::TooLarge && path.endsWith(QLatin1String(".tsl"), Qt::CaseInsensitive)) {
        m_host->warn(QStringLiteral("File is too large to open\n") + path);
        return true;
    }
    return status == OpenedFile::Status::Read && openEncryptedProject(file, path);
}

// Every file the open action cannot place by its suffix comes here first.
// An encrypted data file that is neither a project nor older encrypted text
// (cut short, damaged, or saved with other pass phrases) is reported here,
// so that it never reaches the chart as a table of garbage.
bool ProjectLoader::openEncryptedProject(OpenedFile& file, const QString& path)
{
    ProjectDocument::Parsed parsed;
    if (readProject(file, true, &parsed))
        return dispatch(path, parsed);
    if (!path.endsWith(QLatin1String(".tsl"), Qt::CaseInsensitive))
        return false;
    const QByteArray raw = file.rawHead();
    file.decrypt();
    // The decrypted head is that of the whole text (CFB decrypts a prefix on its own).
    const QByteArray head = file.isDecrypted() ? file.bytes().left(raw.size()) : QByteArray();
    if (looksLikeText(head.left(head.indexOf('\0') < 0 ? head.size() : head.indexOf('\0')))
        && !head.trimmed().startsWith('{'))
        return false;
    if (looksLikeText(raw))
        return false;
    explainUnreadableProject(file, path);
    return true;
}

bool ProjectLoader::openLabelFile(const QString& path, const ProjectDocument::Parsed& parsed)
{
    if (!ProjectDocument::holdsLabelsAlone(parsed.top))
        return false;
    const TessalinePlot::RedrawHold hold(m_plot, [this] { m_host->redraw(); });
    load(path, parsed);
    return true;
}

void ProjectLoader::explainUnreadableProject(OpenedFile& file, const QString& path)
{
    QString why;
    ProjectDocument::Parsed parsed;
    if (file.beginsLikeJson() && ProjectDocument::parse(file.bytes(), &parsed, false))
        why = QStringLiteral("File cannot be read: it holds no project of this program\n");
    else if (file.beginsLikeJson() || file.rawHead().trimmed().startsWith('{'))
        why = QStringLiteral("File cannot be read: the project is incomplete or damaged\n");
    else
        why = QStringLiteral("File cannot be decrypted: it is damaged or was saved with other pass phrases\n");
    m_host->warn(why + path);
    m_host->noteInStatusBar(QStringLiteral("File cannot be opened"));
}

// The file labels of a project's curves: each as it was saved, so that the
// rows stay grouped by the files the curves came from; a label that a curve
// on the chart already carries (the project is open twice) takes this open's
// counter after it. Curves saved without a label belong to the project.
QStringList ProjectLoader::projectFileLabels(const QStringList& saved, const QString& projectLabel)
{
    OffsetCurveManager* offsetCurves = m_host->offsetCurves();
    QHash<QString, QString> renamed;
    QStringList labels;
    for (const QString& label : saved) {
        if (label.isEmpty()) {
            labels.append(projectLabel);
            continue;
        }
        auto it = renamed.find(label);
        if (it == renamed.end()) {
            QString taken = label;
            while (offsetCurves && offsetCurves->isFileLabelInUse(taken))
                taken = ProjectNames::fileLabelForOpen(taken, m_host->openCounter());
            it = renamed.insert(label, taken);
        }
        labels.append(it.value());
    }
    return labels;
}

void ProjectLoader::load(const QString& path, const ProjectDocument::Parsed& parsed)
{
    OffsetCurveManager* offsetCurves = m_host->offsetCurves();
    const bool customer = m_host->isCustomerEdition();
    const int legendCurvesBefore = m_curves.legendCount();
    const QJsonArray curveList = parsed.top.value(QStringLiteral("curveList")).toArray();
    int lineCount = 0;
    for (const QJsonValue& object : curveList)
        if (object.toObject().value(QStringLiteral("type")).toString() ==
            QLatin1String("referenceLine"))
            ++lineCount;
    if (lineCount > ProjectDocument::maxReferenceLines) {
        m_host->warn(QStringLiteral("File is too large to open\n") + path);
        return;
    }
    if (!curveList.isEmpty() && customer)
        ++m_host->openCounter();

    const QString fileName = QFileInfo(path).fileName();
    QList<QCPGraph*> created;
    // The name each created curve has in the file.
    QStringList savedNames;
    // The curves that get offset curves: all but the right parts of split ones.
    QList<QCPGraph*> registered;
    QList<QString> fileLabels;
    // The file label each registered curve was saved with (empty in older projects).
    QStringList savedFileLabels;
    QHash<QCPGraph*, OffsetCurve::Reopened> reopened;
    const ReopenedParts parts(curveList, offsetCurves != nullptr);
    QHash<int, QCPGraph*> leftParts;
    UniqueCurveNames names(m_curves.names());
    int referenceIndex = 0;
    const ProjectDocument::Points noPoints;
    for (int i = 0; i < curveList.size(); ++i) {
        const QJsonObject object = curveList.at(i).toObject();
        const QString type = object.value(QStringLiteral("type")).toString();
        const ProjectDocument::Points& points = i < parsed.curveData.size() ? parsed.curveData.at(i) : noPoints;
        if (type == QLatin1String("referenceLine")) {
            QJsonObject line = object;
            line.insert(QStringLiteral("curveData"), pointsArray(points));
            m_host->drawSavedLine(line);
            continue;
        }
        if (type != QLatin1String("curve"))
            continue;
        referenceIndex = i;
        const std::optional<OffsetCurveRecord>& record = parts.recordAt(i);
        if (!record) {
            QCPGraph* graph = readCurve(object, points.x, points.y, &names);
            created.append(graph);
            savedNames.append(object.value(QStringLiteral("name")).toString());
            registered.append(graph);
            savedFileLabels.append(
                OffsetCurveRecord::fileNameIn(object.value(QStringLiteral("offsetCurve"))));
            continue;
        }
        // A part is named as its whole curve would be, then takes its suffix back.
        QJsonObject whole = object;
        whole.insert(QStringLiteral("name"), record->baseName(object.value(QStringLiteral("name")).toString()));
        QCPGraph* graph = nullptr;
        if (record->part == OffsetCurveRecord::Part::Right && parts.isReopened(i)) {
            // Named against the chart, where its left part already carries the suffix.
            QCPGraph* left = leftParts.value(parts.partnerOf(i));
            graph = readCurve(whole, points.x, points.y);
            rename(graph, reopened.value(left).record.baseName(left->name()) + record->suffix());
            reopened[left].right = graph;
            reopened[left].rightRecord = *record;
        } else {
            graph = readCurve(whole, points.x, points.y, &names);
            rename(graph, graph->name() + record->suffix());
            if (parts.isReopened(i)) {
                reopened[graph].record = *record;
                leftParts.insert(i, graph);
            }
            registered.append(graph);
            savedFileLabels.append(record->fileName);
        }
        created.append(graph);
        savedNames.append(object.value(QStringLiteral("name")).toString());
    }
    if (customer)
        fileLabels = projectFileLabels(savedFileLabels, m_host->fileLabelForThisOpen(fileName));

    const QJsonObject reference = curveList.at(referenceIndex).toObject();
    const double xFactor =
        CurveTags::xUnitTransformFactor(reference.value(QStringLiteral("xUnit")).toString(), m_host->xUnit());
    if (reference.value(QStringLiteral("type")).toString() == QLatin1String("curve")) {
        m_host->setTitle(fileName + QStringLiteral("   "));
        bool axisViewDue = true;
        if (customer && offsetCurves)
            offsetCurves->registerOpenedCurves(registered, fileLabels, reopened, true);
        else
            axisViewDue = !CurveTags::isPreservedUndoFile(path);
        if (axisViewDue && legendCurvesBefore == 0)
            applyAxisView(reference, xFactor);
        m_host->announceLegend();
        m_host->setLegendClickedCurve(m_curves.graphs().value(0));
        m_host->hideMarkers(created);
        m_host->settleOpenedCurves();
        m_host->renewTheme();
        m_host->endXMagnify();
        m_host->redraw();
    }

    // The log toggles switch the scales and set their own axis labels.
    const QJsonObject attribute = parsed.top.value(QStringLiteral("interfaceAttribute")).toObject();
    m_host->setLogScale(1, attribute.value(QStringLiteral("isYAxisLogMode")).toBool(false));
    m_host->setLogScale(2, attribute.value(QStringLiteral("isYAxis2LogMode")).toBool(false));
    m_host->setLogScale(0, attribute.value(QStringLiteral("isXAxisLogMode")).toBool(false));
    // Projects written before the third axis had its mode in them leave it as it is.
    const QJsonValue y3Log = attribute.value(QStringLiteral("isYAxis3LogMode"));
    if (y3Log.isBool())
        m_host->setLogScale(3, y3Log.toBool());

    // Labels come in the file's unit and go to the unit in force now, which
    // the axis view may have just changed.
    if (m_host->labels())
        loadLabels(parsed.top,
                   CurveTags::xUnitTransformFactor(reference.value(QStringLiteral("xUnit")).toString(),
                                                   m_host->xUnit()),
                   created, savedNames);

    // A plot of the TOF-SIMS window keeps its compact axes, and its peak
    // labels point at the spectrum again.
    if (m_host->isSpectrumWindowInUse())
        m_host->restoreSpectrumLook();
}

namespace {

bool rangeGiven(const QJsonArray& range, double factor, double* lower, double* upper)
{
    *lower = range.first().toDouble() * factor;
    *upper = range.last().toDouble() * factor;
    return !(*lower == 0 && *upper == 0);
}

} // namespace

void ProjectLoader::applyAxisView(const QJsonObject& reference, double xFactor)
{
    const bool takeRanges = m_host->takesRangesAndLabels();
    double lower = 0;
    double upper = 0;

    const QString xUnit = reference.value(QStringLiteral("xUnit")).toString();
    if ((!xUnit.isEmpty() && xUnit != m_host->xUnit()) || !m_host->isAxisLocked(0)) {
        if (rangeGiven(reference.value(QStringLiteral("xAxisRange")).toArray(), xFactor, &lower, &upper)
            && takeRanges)
            m_host->setAxisRange(0, lower, upper);
        if (!xUnit.isEmpty())
            m_host->changeXUnit(xUnit);
    }
    if (!m_host->isAxisLocked(1)) {
        if (rangeGiven(reference.value(QStringLiteral("yAxisRange")).toArray(), 1, &lower, &upper) && takeRanges)
            m_host->setAxisRange(1, lower, upper);
        const QString label = reference.value(QStringLiteral("yAxisLabel")).toString();
        if (!label.isEmpty())
            m_plot->yAxis->setLabel(label);
    }
    if (!m_host->isAxisLocked(2)) {
        if (rangeGiven(reference.value(QStringLiteral("yAxis2Range")).toArray(), 1, &lower, &upper) && takeRanges)
            m_host->setAxisRange(2, lower, upper);
        const QString label = reference.value(QStringLiteral("yAxis2Label")).toString();
        if (!label.isEmpty())
            m_plot->yAxis2->setLabel(label);
    }
}

void ProjectLoader::loadLabels(const QJsonObject& document, double xFactor,
                               const QList<QCPGraph*>& createdCurves, const QStringList& savedNames)
{
    QStringList createdNames;
    for (QCPGraph* curve : createdCurves)
        createdNames.append(curve->name());
    LabelFile::read(*m_host->labels(), document, xFactor, m_host->xUnit(), createdNames, savedNames);
}

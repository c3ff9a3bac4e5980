#include "files/xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QXmlStreamReader>
#include <algorithm>

#include <zip.h>

// --- Cell table ---

void XlsxCellTable::add(const Entry& entry, int row, int column)
{
    if (!m_entries.isEmpty() && m_entries.last().key >= entry.key)
        m_sorted = false;
    m_entries.append(entry);
    m_maxRow = std::max(m_maxRow, row);
    m_maxColumn = std::max(m_maxColumn, column);
}

void XlsxCellTable::setCell(int row, int column, const QString& text)
{
    m_texts.append(text);
    add({key(row, column), 0, int(m_texts.size() - 1)}, row, column);
}

void XlsxCellTable::setNumber(int row, int column, double value)
{
    add({key(row, column), value, -1}, row, column);
}

void XlsxCellTable::finish()
{
    if (m_sorted)
        return;
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });
    // Of cells at one place the one written last counts.
    QVector<Entry> unique;
    unique.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        if (!unique.isEmpty() && unique.last().key == entry.key)
            unique.last() = entry;
        else
            unique.append(entry);
    }
    m_entries = unique;
    m_sorted = true;
}

const XlsxCellTable::Entry* XlsxCellTable::find(int row, int column) const
{
    Q_ASSERT(m_sorted);
    const quint64 wanted = key(row, column);
    auto it = std::lower_bound(m_entries.cbegin(), m_entries.cend(), wanted,
                               [](const Entry& entry, quint64 k) { return entry.key < k; });
    return it != m_entries.cend() && it->key == wanted ? &*it : nullptr;
}

QString XlsxCellTable::cell(int row, int column) const
{
    const Entry* entry = find(row, column);
    if (!entry)
        return QString();
    return entry->text >= 0 ? m_texts.at(entry->text)
                            : QString::number(entry->number, 'g', QLocale::FloatingPointShortest);
}

double XlsxCellTable::number(int row, int column) const
{
    const Entry* entry = find(row, column);
    if (!entry)
        return 0;
    return entry->text >= 0 ? m_texts.at(entry->text).toDouble() : entry->number;
}

QVector<int> XlsxCellTable::rows() const
{
    QVector<int> rows;
    for (const Entry& entry : m_entries) {
        const int row = int(entry.key >> 32);
        if (rows.isEmpty() || rows.last() != row)
            rows.append(row);
    }
    return rows;
}

// --- Reader ---

struct XlsxReader::Zip
{
    zip_t* archive = nullptr;
    ~Zip()
    {
        if (archive)
            zip_discard(archive);
    }
};

// One part of the package as a sequential device, so that the XML parser
// pulls it in pieces; it stops with an error past the part limit, whatever
// the package claims the size to be.
class XlsxReader::PartDevice : public QIODevice
{
public:
    PartDevice(zip_file_t* file, qint64 limit) : m_file(file), m_limit(limit) { open(QIODevice::ReadOnly); }
    ~PartDevice() override { zip_fclose(m_file); }
    bool isSequential() const override { return true; }
    bool tooLarge() const { return m_tooLarge; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        if (m_tooLarge)
            return -1;
        const zip_int64_t n = zip_fread(m_file, data, zip_uint64_t(maxSize));
        if (n < 0)
            return -1;
        m_total += n;
        if (m_total > m_limit) {
            m_tooLarge = true;
            return -1;
        }
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    zip_file_t* m_file;
    qint64 m_limit;
    qint64 m_total = 0;
    bool m_tooLarge = false;
};

namespace {
const QString relationsNs = QStringLiteral("relationships");

// Part names inside the package carry no leading slash; targets are relative
// to the folder of the part that names them unless they start with one.
QString resolveTarget(const QString& relsPart, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    // "xl/_rels/workbook.xml.rels" describes "xl/workbook.xml": its folder is "xl".
    QString folder = relsPart.section(QLatin1Char('/'), 0, -3);
    const QString joined = folder.isEmpty() ? target : folder + QLatin1Char('/') + target;
    return QDir::cleanPath(joined);
}

// The text of an <si> or <is> element: its own <t> and the <t> of its runs,
// leaving out phonetic hints.
QString readRichText(QXmlStreamReader& xml)
{
    QString text;
    const QStringRef end = xml.name();
    const QString endName = end.toString();
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (xml.name() == QLatin1String("t") && phonetic == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == endName)
                break;
        }
    }
    return text;
}

} // namespace

XlsxReader::XlsxReader() = default;
XlsxReader::~XlsxReader() = default;

bool XlsxReader::fail(const QString& message)
{
    m_error = message;
    return false;
}


void XlsxReader::close()
{
    m_zip.reset();
    m_sheets.clear();
    m_sharedStrings.clear();
}

bool XlsxReader::open(const QString& path)
{
    close();
    m_error.clear();
    int errorCode = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &errorCode);
    if (!archive) {
        if (errorCode == ZIP_ER_NOZIP || errorCode == ZIP_ER_INCONS)
            return fail(QStringLiteral("The file is not an xlsx workbook."));
        return fail(QStringLiteral("The workbook cannot be opened."));
    }
    m_zip = std::make_unique<Zip>();
    m_zip->archive = archive;

    QHash<QString, QString> targets, types;
    if (!readRelations(QStringLiteral("_rels/.rels"), &targets, &types))
        return false;
    QString workbookPart;
    for (auto it = types.cbegin(); it != types.cend(); ++it)
        if (it.value().endsWith(QLatin1String("/officeDocument")))
            workbookPart = targets.value(it.key());
    if (workbookPart.isEmpty())
        return fail(QStringLiteral("The workbook is incomplete: it names no workbook part."));

    const QString workbookFolder = workbookPart.section(QLatin1Char('/'), 0, -2);
    const QString workbookRels = (workbookFolder.isEmpty() ? QString() : workbookFolder + QLatin1Char('/'))
                                 + QStringLiteral("_rels/")
                                 + workbookPart.section(QLatin1Char('/'), -1) + QStringLiteral(".rels");
    QHash<QString, QString> sheetTargets, sheetTypes;
    if (!readRelations(workbookRels, &sheetTargets, &sheetTypes))
        return false;

    const std::unique_ptr<PartDevice> device = openPart(workbookPart, true);
    if (!device)
        return false;
    QXmlStreamReader xml(device.get());
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
            QString id;
            for (const QXmlStreamAttribute& attribute : xml.attributes())
                if (attribute.name() == QLatin1String("id")
                    && attribute.namespaceUri().contains(relationsNs))
                    id = attribute.value().toString();
            const QString part = sheetTargets.value(id);
            // Chart sheets and dialog sheets hold no cells; only worksheets count.
            if (!part.isEmpty() && sheetTypes.value(id).endsWith(QLatin1String("/worksheet")))
                m_sheets.append({xml.attributes().value(QLatin1String("name")).toString(), part});
        }
    }
    if (xml.hasError())
        return failXmlOrSize(workbookPart, xml, *device);

    for (auto it = sheetTypes.cbegin(); it != sheetTypes.cend(); ++it)
        if (it.value().endsWith(QLatin1String("/sharedStrings")))
            if (!readSharedStrings(sheetTargets.value(it.key())))
                return false;
    return true;
}

std::unique_ptr<XlsxReader::PartDevice> XlsxReader::openPart(const QString& part, bool required, bool* absent)
{
    if (absent)
        *absent = false;
    if (!m_zip) {
        fail(QStringLiteral("The workbook is not open."));
        return nullptr;
    }
    const zip_int64_t index = zip_name_locate(m_zip->archive, part.toUtf8().constData(), 0);
    if (index < 0) {
        if (absent)
            *absent = true;
        if (required)
            fail(QStringLiteral("The workbook is incomplete: ") + part + QStringLiteral(" is missing."));
        return nullptr;
    }
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(m_zip->archive, zip_uint64_t(index), 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE)
        && stat.size > zip_uint64_t(m_partLimit)) {
        fail(QStringLiteral("A part of the workbook is too large to read: ") + part);
        return nullptr;
    }
    zip_file_t* file = zip_fopen_index(m_zip->archive, zip_uint64_t(index), 0);
    if (!file) {
        fail(QStringLiteral("The workbook cannot be read: ") + part);
        return nullptr;
    }
    return std::make_unique<PartDevice>(file, m_partLimit);
}

bool XlsxReader::failXmlOrSize(const QString& part, const QXmlStreamReader& xml, const PartDevice& device)
{
    if (device.tooLarge())
        return fail(QStringLiteral("A part of the workbook is too large to read: ") + part);
    return fail(QStringLiteral("The workbook cannot be read: ") + part + QStringLiteral(": ") + xml.errorString());
}

bool XlsxReader::readRelations(const QString& relsPart, QHash<QString, QString>* targets,
                               QHash<QString, QString>* types)
{
    const std::unique_ptr<PartDevice> device = openPart(relsPart, true);
    if (!device)
        return false;
    QXmlStreamReader xml(device.get());
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (attributes.value(QLatin1String("TargetMode")) == QLatin1String("External"))
                continue;
            const QString id = attributes.value(QLatin1String("Id")).toString();
            targets->insert(id, resolveTarget(relsPart, attributes.value(QLatin1String("Target")).toString()));
            types->insert(id, attributes.value(QLatin1String("Type")).toString());
        }
    }
    if (xml.hasError())
        return failXmlOrSize(relsPart, xml, *device);
    return true;
}

bool XlsxReader::readSharedStrings(const QString& part)
{
    bool absent = false;
    const std::unique_ptr<PartDevice> device = openPart(part, false, &absent);
    if (!device)
        return absent;
    QXmlStreamReader xml(device.get());
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si"))
            m_sharedStrings.append(readRichText(xml));
    }
    if (xml.hasError())
        return failXmlOrSize(part, xml, *device);
    return true;
}

QStringList XlsxReader::sheetNames() const
{
    QStringList names;
    for (const Sheet& sheet : m_sheets)
        names << sheet.name;
    return names;
}

bool XlsxReader::parseCellReference(const QString& ref, int* row, int* column)
{
    int i = 0;
    qint64 col = 0;
    while (i < ref.size() && ref.at(i).isLetter() && ref.at(i).toLatin1() != 0) {
        const char c = char(ref.at(i).toUpper().toLatin1());
        if (c < 'A' || c > 'Z')
            return false;
        col = col * 26 + (c - 'A' + 1);
        if (col > maxColumns)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        const QChar c = ref.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        r = r * 10 + (c.unicode() - '0');
        if (r > maxRows)
            return false;
    }
    if (r < 1)
        return false;
    *row = int(r);
    *column = int(col);
    return true;
}

bool XlsxReader::readSheet(const QString& name, XlsxCellTable* table, bool stopAfterFirstCell)
{
    *table = XlsxCellTable();
    auto found = std::find_if(m_sheets.cbegin(), m_sheets.cend(),
                              [&](const Sheet& sheet) { return sheet.name == name; });
    if (found == m_sheets.cend())
        return fail(QStringLiteral("The workbook has no sheet ") + name);
    const QString part = found->part;
    const std::unique_ptr<PartDevice> device = openPart(part, true);
    if (!device)
        return false;

    // A refused sheet leaves no cells behind.
    auto refuse = [&](const QString& message) {
        *table = XlsxCellTable();
        return fail(message);
    };
    const QString badReference = QStringLiteral("The workbook cannot be read: ") + part
                                 + QStringLiteral(": a cell lies outside the sheet.");
    QXmlStreamReader xml(device.get());
    int currentRow = 0;
    int lastColumn = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("row")) {
            const QStringRef r = xml.attributes().value(QLatin1String("r"));
            bool ok = false;
            const int number = r.toInt(&ok);
            if (!r.isEmpty() && (!ok || number < 1 || number > maxRows))
                return refuse(badReference);
            currentRow = r.isEmpty() ? currentRow + 1 : number;
            lastColumn = 0;
            continue;
        }
        if (xml.name() != QLatin1String("c"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString ref = attributes.value(QLatin1String("r")).toString();
        const QString type = attributes.value(QLatin1String("t")).toString();
        int row = currentRow, column = lastColumn + 1;
        if (!ref.isEmpty() && !parseCellReference(ref, &row, &column))
            return refuse(badReference);
        if (row < 1 || column > maxColumns)
            return refuse(badReference);
        lastColumn = column;

        QString value, inlineText;
        bool hasValue = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                break;
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("v")) {
                value = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                hasValue = true;
            } else if (xml.name() == QLatin1String("is")) {
                inlineText = readRichText(xml);
                hasValue = true;
            } else {
                xml.skipCurrentElement();
            }
        }
        if (!hasValue)
            continue;
        if (table->cellCount() >= m_cellLimit)
            return refuse(QStringLiteral("The sheet ") + name + QStringLiteral(" holds too many cells to read."));
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = value.trimmed().toInt(&ok);
            table->setCell(row, column,
                           ok && index >= 0 && index < m_sharedStrings.size() ? m_sharedStrings.at(index) : QString());
        } else if (type == QLatin1String("inlineStr")) {
            table->setCell(row, column, inlineText);
        } else if (type == QLatin1String("b")) {
            table->setCell(row, column,
                           value.trimmed() == QLatin1String("1") ? QStringLiteral("true") : QStringLiteral("false"));
        } else if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d")) {
            table->setCell(row, column, value);
        } else {
            bool ok = false;
            const double number = QLocale::c().toDouble(QStringRef(&value).trimmed(), &ok);
            if (ok)
                table->setNumber(row, column, number);
            else
                table->setCell(row, column, value);
        }
        if (stopAfterFirstCell)
            break;
    }
    table->finish();
    if (stopAfterFirstCell && !table->isEmpty())
        return true;
    if (xml.hasError()) {
        *table = XlsxCellTable();
        return failXmlOrSize(part, xml, *device);
    }
    return true;
}

QString XlsxReader::firstCell(const QString& name)
{
    XlsxCellTable table;
    if (!readSheet(name, &table, true))
        return QString();
    return table.cell(1, 1);
}

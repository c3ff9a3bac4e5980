/*
 * Reads the cells of an xlsx package, with libzip and Expat, into a compact table sorted by place.
 * open() follows the package's relations to the workbook part, the worksheets and the shared
 * strings; readSheet() then parses one sheet into an XlsxCellTable and resolves shared strings as
 * cells close. A part is inflated on one thread while another parses it. The rows of a large sheet
 * are also cut into pieces for several workers, and a sheet that cannot be cut is read again by a
 * single parser. Limits on file size, part size, string count and cell count bound the work.
 */
#include "files/xlsxreader.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <type_traits>

#include <expat.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "files/curvetextfile.h"
#include "files/regularfile.h"
#include "platform/freshmemory.h"

// --- Cell table ---

void XlsxCellTable::add(const Entry& entry, int row, int column)
{
    // An equal place counts as unsorted too, so that finish() also runs when a cell is written
    // twice. Cells that arrive in rising order keep the flag set and spare the sort.
    if (!m_entries.empty() && placeOf(m_entries.back()) >= placeOf(entry))
        m_sorted = false;
    m_entries.push_back(entry);
    m_maxRow = std::max(m_maxRow, row);
    m_maxColumn = std::max(m_maxColumn, column);
}

// The text goes into m_texts and the entry's value holds its index there; the lowest bit of the
// key, set here and clear in setNumber(), marks it as text. The third text of a table gets the
// value 2.0, and a double holds such an index exactly.
void XlsxCellTable::setCell(int row, int column, const QString& text)
{
    m_texts.append(text);
    add({place(row, column) << 1 | 1, double(m_texts.size() - 1)}, row, column);
}

void XlsxCellTable::setNumber(int row, int column, double value)
{
    add({place(row, column) << 1, value}, row, column);
}

// The count is the total the table should have room for, not an addition to the cells present.
// Zero, a negative count or one the capacity already covers does nothing.
void XlsxCellTable::reserve(int cells)
{
    if (cells <= 0 || std::size_t(cells) <= m_entries.capacity())
        return;
    m_entries.reserve(std::size_t(cells));
    // The table of a large sheet is filled at once: map its pages in one go.
    const Entry* first = m_entries.data();
    // Here cells exceeds the old capacity and so the number of entries, which makes the unused
    // tail a range that is neither empty nor reversed.
    FreshMemory::prepareForWriting(first + m_entries.size(), first + cells);
}

// Joins a table that was filled on its own, as the row pieces of a sheet are. Its text indexes
// count from its own first text, so they are moved on by the number of texts already here: with 10
// texts here, its index 3 becomes 13.
void XlsxCellTable::append(XlsxCellTable&& later)
{
    if (later.m_entries.empty())
        return;
    if (m_entries.empty()) {
        // The move replaces the block reserved for the whole sheet by the smaller one of the first
        // piece, so the larger room is asked for again.
        const std::size_t room = m_entries.capacity();
        *this = std::move(later);
        if (room > m_entries.capacity())
            m_entries.reserve(room);
        return;
    }
    const double textOffset = double(m_texts.size());
    // The result stays sorted only if the later table is sorted itself and begins past the last
    // cell here. Pieces whose rows overlap are left for finish() to put in order.
    if (!later.m_sorted || placeOf(m_entries.back()) >= placeOf(later.m_entries.front()))
        m_sorted = false;
    const std::size_t first = m_entries.size();
    m_entries.insert(m_entries.end(), later.m_entries.cbegin(), later.m_entries.cend());
    if (!later.m_texts.isEmpty()) {
        for (std::size_t i = first; i < m_entries.size(); ++i)
            if (isText(m_entries[i]))
                m_entries[i].value += textOffset;
        m_texts += later.m_texts;
    }
    m_maxRow = std::max(m_maxRow, later.m_maxRow);
    m_maxColumn = std::max(m_maxColumn, later.m_maxColumn);
    later = XlsxCellTable();
}

// Must run after the last cell and before find(), which needs sorted entries. The sort is stable,
// so cells at one place keep the order they were written in and the loop can let the later one
// win: A1=5, B1=7, A1=9 sorts to A1=5, A1=9, B1=7 and ends as A1=9, B1=7.
void XlsxCellTable::finish()
{
    if (m_sorted)
        return;
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const Entry& a, const Entry& b) { return placeOf(a) < placeOf(b); });
    // Of cells at one place the one written last counts.
    std::size_t out = 0;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        if (out > 0 && placeOf(m_entries[out - 1]) == placeOf(m_entries[i]))
            m_entries[out - 1] = m_entries[i];
        else
            m_entries[out++] = m_entries[i];
    }
    // The text of a cell that was replaced stays in m_texts unused; taking it out would shift the
    // indexes of the others.
    m_entries.resize(out);
    m_sorted = true;
}

// Binary search for the first entry not before the wanted place; null when the place holds no
// cell. The pointer leads into m_entries and holds only until the table is changed.
const XlsxCellTable::Entry* XlsxCellTable::find(int row, int column) const
{
    Q_ASSERT(m_sorted);
    const quint64 wanted = place(row, column);
    auto it = std::lower_bound(m_entries.cbegin(), m_entries.cend(), wanted,
                               [](const Entry& entry, quint64 p) { return placeOf(entry) < p; });
    return it != m_entries.cend() && placeOf(*it) == wanted ? &*it : nullptr;
}

// A number comes out as the shortest text that reads back as the same double, so 0.1 stays 0.1. A
// missing cell gives a null string.
QString XlsxCellTable::cell(int row, int column) const
{
    const Entry* entry = find(row, column);
    if (!entry)
        return QString();
    return isText(*entry) ? m_texts.at(textIndex(*entry))
                          : QString::number(entry->value, 'g', QLocale::FloatingPointShortest);
}

// A text such as abc gives 0, as a missing cell does, so a 0 alone does not tell these cases from
// a stored zero.
double XlsxCellTable::number(int row, int column) const
{
    const Entry* entry = find(row, column);
    if (!entry)
        return 0;
    return isText(*entry) ? m_texts.at(textIndex(*entry)).toDouble() : entry->value;
}

// Compares each entry with the last row listed and nothing else, so it needs the entries sorted:
// finish() comes first, or a row could be listed twice.
QVector<int> XlsxCellTable::rows() const
{
    QVector<int> rows;
    for (const Entry& entry : m_entries) {
        const int row = rowOf(entry);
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
        // Discarding closes the archive without writing anything back, and the descriptor handed
        // to zip_fdopen() is closed with it.
        if (archive)
            zip_discard(archive);
    }
};

// What the parse of one part calls back, element names without their
// prefix, attributes as qualified name and value pairs ending in a null.
class XlsxPartHandler
{
public:
    virtual ~XlsxPartHandler() = default;
    virtual void start(const char* name, const char** attributes) = 0;
    virtual void end(const char* name) { (void)name; }
    virtual void text(const char* text, int length)
    {
        (void)text;
        (void)length;
    }

    // Ends the parse early: with a message it refuses the part, without one
    // the handler has read all it wants.
    void stop(const QString& refusal = QString())
    {
        // The first call counts: a later one can neither replace its message nor turn a plain end
        // into a refusal.
        if (m_stopped)
            return;
        m_stopped = true;
        m_refusal = refusal;
        // XML_FALSE ends the parse for good. XML_Parse() then reports an error, so a caller has to
        // ask stopped() before it takes the status for a fault in the XML.
        if (m_parser)
            XML_StopParser(m_parser, XML_FALSE);
    }
    bool stopped() const { return m_stopped; }
    const QString& refusal() const { return m_refusal; }

    // Set by the parse: the parser, and the part's unpacked size as the
    // package states it (-1 when it does not).
    XML_Parser m_parser = nullptr;
    qint64 m_statedSize = -1;

private:
    bool m_stopped = false;
    QString m_refusal;
};

namespace {

QString xlsxTooLarge(const QString& part)
{
    return QStringLiteral("A part of the workbook is too large to read: ") + part;
}

QString xlsxUnreadable(const QString& part)
{
    return QStringLiteral("The workbook cannot be read: ") + part;
}

// The parsers here are created without namespace handling, so names arrive with their prefix:
// x:row gives row, and row stays as it is. The result points into the given name.
const char* xlsxLocalName(const char* name)
{
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

bool xlsxNameIs(const char* name, const char* wanted)
{
    return std::strcmp(name, wanted) == 0;
}

// The value of the attribute with this qualified name; null when absent.
const char* xlsxAttribute(const char** attributes, const char* name)
{
    for (; *attributes; attributes += 2)
        if (xlsxNameIs(attributes[0], name))
            return attributes[1];
    return nullptr;
}

void XMLCALL xlsxOnStart(void* handler, const XML_Char* name, const XML_Char** attributes)
{
    auto* h = static_cast<XlsxPartHandler*>(handler);
    // Expat may still deliver some events after XML_StopParser(), such as the end of an empty
    // element. They must not reach a handler that has stopped.
    if (!h->stopped())
        h->start(xlsxLocalName(name), attributes);
}

void XMLCALL xlsxOnEnd(void* handler, const XML_Char* name)
{
    auto* h = static_cast<XlsxPartHandler*>(handler);
    if (!h->stopped())
        h->end(xlsxLocalName(name));
}

void XMLCALL xlsxOnText(void* handler, const XML_Char* text, int length)
{
    auto* h = static_cast<XlsxPartHandler*>(handler);
    if (!h->stopped())
        h->text(text, length);
}

// Moves both ends inwards; a text of blanks alone ends with first equal to last.
void xlsxTrim(const char** first, const char** last)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (*first != *last && blank(**first))
        ++*first;
    while (*last != *first && blank(*(*last - 1)))
        --*last;
}

// A whole number or a decimal number, blanks around it allowed, as the C
// locale writes them; false for anything else, an overflow included.
template <typename T> bool xlsxParseNumber(const std::string& text, T* value)
{
    const char* first = text.data();
    const char* last = first + text.size();
    xlsxTrim(&first, &last);
    // from_chars() accepts no leading plus sign, so one is skipped. In +-5 and ++5 it is left in
    // place, which makes the conversion fail instead of reading what follows the plus.
    if (last - first >= 2 && *first == '+' && first[1] != '-' && first[1] != '+')
        ++first;
    if (first == last)
        return false;
    std::from_chars_result result;
    if constexpr (std::is_same_v<T, double>)
        result = curvetextdetail::readDouble(first, last, *value); // from_chars, with a fast path
    else
        result = std::from_chars(first, last, *value);
    // The conversion has to use up the text: 12a stops at the letter and is refused. For an int
    // target the same test refuses 12.5.
    return result.ec == std::errc() && result.ptr == last;
}

// The text of an <si> or <is> element: its own <t> and the <t> of its runs,
// leaving out phonetic hints (<rPh>).
class XlsxRichText
{
public:
    explicit XlsxRichText(std::string* out) : m_out(out) {}
    void reset()
    {
        m_textDepth = 0;
        m_phoneticDepth = 0;
    }
    // At most one of the two counters runs at a time. Elements inside a t or rPh element only
    // deepen the running one, so end() finds the way out by counting and needs no names. A t
    // inside an rPh raises m_phoneticDepth to 2 and leaves m_textDepth at 0, so its text is
    // dropped; a t inside an ordinary run sets m_textDepth to 1 and its text is kept.
    void start(const char* name)
    {
        if (m_textDepth > 0)
            ++m_textDepth;
        else if (m_phoneticDepth > 0 || xlsxNameIs(name, "rPh"))
            ++m_phoneticDepth;
        else if (xlsxNameIs(name, "t"))
            m_textDepth = 1;
    }
    void end()
    {
        if (m_textDepth > 0)
            --m_textDepth;
        else if (m_phoneticDepth > 0)
            --m_phoneticDepth;
    }
    void text(const char* text, int length)
    {
        if (m_textDepth > 0)
            m_out->append(text, std::size_t(length));
    }

private:
    std::string* m_out;
    int m_textDepth = 0;
    int m_phoneticDepth = 0;
};

// Part names inside the package carry no leading slash; targets are relative
// to the folder of the part that names them unless they start with one.
QString resolveTarget(const QString& relsPart, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return QDir::cleanPath(target.mid(1));
    // "xl/_rels/workbook.xml.rels" describes "xl/workbook.xml": its folder is "xl".
    QString folder = relsPart.section(QLatin1Char('/'), 0, -3);
    // With the folder xl, worksheets/sheet1.xml becomes xl/worksheets/sheet1.xml. The relations of
    // the package itself, _rels/.rels, give an empty folder, and their targets stay as they are.
    // cleanPath() then resolves steps such as a double dot.
    const QString joined = folder.isEmpty() ? target : folder + QLatin1Char('/') + target;
    return QDir::cleanPath(joined);
}

// Collects the relations listed in one part as two maps under the same id: the target, resolved to
// a part name, and the type. External relations are left out, since their targets are no parts of
// the package.
class XlsxRelationsHandler final : public XlsxPartHandler
{
public:
    XlsxRelationsHandler(const QString& relsPart, QHash<QString, QString>* targets,
                         QHash<QString, QString>* types)
        : m_relsPart(relsPart), m_targets(targets), m_types(types)
    {
    }
    void start(const char* name, const char** attributes) override
    {
        if (!xlsxNameIs(name, "Relationship"))
            return;
        const char* mode = xlsxAttribute(attributes, "TargetMode");
        if (mode && xlsxNameIs(mode, "External"))
            return;
        // A missing attribute comes back as null, which fromUtf8() turns into a null string.
        const auto value = [&](const char* attribute) {
            return QString::fromUtf8(xlsxAttribute(attributes, attribute));
        };
        const QString id = value("Id");
        m_targets->insert(id, resolveTarget(m_relsPart, value("Target")));
        m_types->insert(id, value("Type"));
    }

private:
    QString m_relsPart;
    QHash<QString, QString>* m_targets;
    QHash<QString, QString>* m_types;
};

// The <sheet> entries of the workbook part: name and relation id (an "id"
// attribute in the relationships namespace, whatever its prefix).
class XlsxWorkbookHandler final : public XlsxPartHandler
{
public:
    struct Entry
    {
        QString name;
        QString id;
    };
    void start(const char* name, const char** attributes) override
    {
        // The prefixes are gathered before the other attributes are looked at, because a sheet
        // element may declare its prefix itself, after using it. They stay known for the elements
        // that follow. From xmlns:r the prefix r is kept.
        for (const char** a = attributes; *a; a += 2)
            if (std::strncmp(a[0], "xmlns:", 6) == 0 && std::strstr(a[1], "relationships"))
                m_relationPrefixes.insert(QByteArray(a[0] + 6));
        if (!xlsxNameIs(name, "sheet"))
            return;
        Entry entry;
        for (const char** a = attributes; *a; a += 2) {
            const char* colon = std::strchr(a[0], ':');
            // r:id counts only if r was declared for a relationships namespace; sheetId has no
            // colon and is passed over.
            if (colon && xlsxNameIs(colon + 1, "id")
                && m_relationPrefixes.contains(QByteArray(a[0], int(colon - a[0]))))
                entry.id = QString::fromUtf8(a[1]);
            else if (xlsxNameIs(a[0], "name"))
                entry.name = QString::fromUtf8(a[1]);
        }
        m_entries.append(entry);
    }
    QVector<Entry> m_entries;

private:
    QSet<QByteArray> m_relationPrefixes;
};

// Packs the strings into one UTF-8 buffer and notes just where each ends, which spares an
// allocation per string: ab, c and an empty string give the text abc and the ends 2, 3, 3. m_depth
// is 1 directly inside an si element and grows with the elements below it; m_rich sees what lies
// inside and not the si element itself.
class XlsxSharedStringsHandler final : public XlsxPartHandler
{
public:
    XlsxSharedStringsHandler(std::string* text, std::vector<quint32>* ends, int limit,
                             const QString& tooLarge)
        : m_text(text), m_ends(ends), m_limit(limit), m_tooLarge(tooLarge), m_rich(text)
    {
    }
    void start(const char* name, const char** attributes) override
    {
        (void)attributes;
        if (m_depth > 0) {
            ++m_depth;
            m_rich.start(name);
        } else if (xlsxNameIs(name, "si")) {
            // Tested when a string begins, so m_ends holds at most m_limit entries and its size
            // fits the int.
            if (int(m_ends->size()) >= m_limit) {
                stop(QStringLiteral("The workbook holds too many shared strings to read."));
                return;
            }
            m_depth = 1;
            m_rich.reset();
        }
    }
    void end(const char* name) override
    {
        (void)name;
        if (m_depth == 0)
            return;
        if (--m_depth > 0) {
            m_rich.end();
            return;
        }
        // The ends are 32-bit offsets, so a buffer that has outgrown them cannot be indexed any
        // more.
        if (m_text->size() > std::numeric_limits<quint32>::max()) {
            stop(m_tooLarge);
            return;
        }
        // An si element without text gets its end as well; skipping it would shift the index of
        // the strings after it.
        m_ends->push_back(quint32(m_text->size()));
    }
    void text(const char* text, int length) override
    {
        if (m_depth > 0)
            m_rich.text(text, length);
    }

private:
    std::string* m_text;
    std::vector<quint32>* m_ends;
    int m_limit;
    QString m_tooLarge;
    int m_depth = 0;
    XlsxRichText m_rich;
};

// A string runs from the end of the one before it, or from 0 for the first, up to its own end.
// With the text abc and the ends 2, 3, 3, index 1 gives c and index 2 an empty string. An index
// out of range gives a null string instead of failing the sheet.
QString xlsxSharedString(const std::string& text, const std::vector<quint32>& ends, qint64 index)
{
    if (index < 0 || index >= qint64(ends.size()))
        return QString();
    const quint32 begin = index == 0 ? 0 : ends[std::size_t(index - 1)];
    return QString::fromUtf8(text.data() + begin, int(ends[std::size_t(index)] - begin));
}

// Turns the row and c elements of a sheet into table entries. m_cellDepth is 0 outside a cell, 1
// directly in it and higher in its children, and m_child says which child's text is being
// gathered. startRow() and startCell() settle place and type, the children fill m_value or
// m_inlineText, and finishCell() stores the result at the cell's end tag. The shared strings are
// held by reference and must outlive the handler.
class XlsxSheetHandler final : public XlsxPartHandler
{
public:
    XlsxSheetHandler(XlsxCellTable* table, const QString& sheetName, const QString& part,
                     int cellLimit, bool stopAfterFirstCell, const std::string& sharedText,
                     const std::vector<quint32>& sharedEnds, bool piece = false)
        : m_piece(piece), m_table(table), m_sheetName(sheetName), m_part(part),
          m_cellLimit(cellLimit), m_stopAfterFirstCell(stopAfterFirstCell),
          m_sharedText(sharedText), m_sharedEnds(sharedEnds), m_rich(&m_inlineText)
    {
    }

    // Read on its own, a piece of the rows cannot know the row before it: a
    // row without its number there is refused (the sheet is then read whole).
    const bool m_piece;
    // Rows and cells begun so far.
    qint64 m_rowsAndCells = 0;

    void start(const char* name, const char** attributes) override
    {
        // While a cell is open, whatever starts is counted as lying inside it, even an element
        // named c or row.
        if (m_cellDepth > 0) {
            if (++m_cellDepth == 2)
                startCellChild(name);
            else if (m_child == Child::InlineText)
                m_rich.start(name);
        } else if (xlsxNameIs(name, "c")) {
            ++m_rowsAndCells;
            startCell(attributes);
        } else if (xlsxNameIs(name, "row")) {
            ++m_rowsAndCells;
            startRow(attributes);
        } else if (xlsxNameIs(name, "dimension")) {
            reserveFor(xlsxAttribute(attributes, "ref"));
        }
    }

    void end(const char* name) override
    {
        (void)name;
        if (m_cellDepth == 0)
            return;
        // Depth 2 means that a direct child of the cell ends. An empty v or is element counts as a
        // value too, so its cell is stored; a cell that holds nothing but a formula has no value
        // and is left out.
        if (m_cellDepth == 2) {
            if (m_child != Child::Other)
                m_hasValue = true;
            m_child = Child::None;
        } else if (m_cellDepth > 2 && m_child == Child::InlineText) {
            // The is element itself is reported to m_rich neither at its start nor at its end,
            // which keeps the depths there balanced.
            m_rich.end();
        }
        if (--m_cellDepth == 0)
            finishCell();
    }

    void text(const char* text, int length) override
    {
        // Expat may deliver the text of one element in several calls, so the text is appended.
        if (m_child == Child::Value)
            m_value.append(text, std::size_t(length));
        else if (m_child == Child::InlineText)
            m_rich.text(text, length);
    }

private:
    enum class Type { Number, Shared, Inline, Boolean, Text };
    enum class Child { None, Value, InlineText, Other };
    // The fewest bytes a stored cell takes: <c><v>1</v></c>.
    static constexpr qint64 smallestCellBytes = 15;

    void refuseReference()
    {
        stop(xlsxUnreadable(m_part) + QStringLiteral(": a cell lies outside the sheet."));
    }

    // Room for the cells the sheet says it spans, within the cell limit and
    // what the part's size can hold.
    void reserveFor(const char* ref)
    {
        // The reservation only saves time. A missing or malformed reference just means that
        // nothing is set aside, and a read that ends at the first cell has no use for it.
        if (m_stopAfterFirstCell || !ref)
            return;
        const char* colon = std::strchr(ref, ':');
        int row1 = 0, column1 = 0, row2 = 0, column2 = 0;
        if (!XlsxReader::parseCellReference(ref, colon ? std::size_t(colon - ref) : std::strlen(ref), &row1,
                                            &column1))
            return;
        row2 = row1;
        column2 = column1;
        if (colon && !XlsxReader::parseCellReference(colon + 1, std::strlen(colon + 1), &row2, &column2))
            return;
        // Both ends belong to the range: A1:C10 has 10 rows and 3 columns, so 30 cells. The
        // product is formed in 64 bits because the span of a sheet can exceed an int; the cell
        // limit then brings it back into range.
        qint64 cells = (qint64(std::abs(row2 - row1)) + 1) * (qint64(std::abs(column2 - column1)) + 1);
        cells = std::min<qint64>(cells, m_cellLimit);
        // A part stated as 1500 bytes can hold 1500 / 15 = 100 of the smallest cells, so at most
        // 101 are reserved however large a span the sheet claims.
        if (m_statedSize >= 0)
            cells = std::min(cells, m_statedSize / smallestCellBytes + 1);
        m_table->reserve(int(cells));
    }

    void startRow(const char** attributes)
    {
        const char* r = xlsxAttribute(attributes, "r");
        int number = 0;
        if (r && *r) {
            if (!xlsxParseNumber(std::string(r), &number) || number < 1 || number > XlsxReader::maxRows)
                return refuseReference();
        } else {
            // m_currentRow is 0 only until the first row has begun; after that a piece counts on
            // from a known row just as a whole read does.
            if (m_piece && m_currentRow == 0)
                return refuseReference();
            // A row without its number follows the one before.
            number = m_currentRow + 1;
            if (number > XlsxReader::maxRows)
                return refuseReference();
        }
        // A number that repeats or goes back is taken as it stands; the table notices the break in
        // order when the cells are added, and finish() sorts them.
        m_currentRow = number;
        m_lastColumn = 0;
    }

    void startCell(const char** attributes)
    {
        const char* r = nullptr;
        const char* t = nullptr;
        for (const char** a = attributes; *a; a += 2) {
            if (xlsxNameIs(a[0], "r"))
                r = a[1];
            else if (xlsxNameIs(a[0], "t"))
                t = a[1];
        }
        // A cell without a reference takes the column after the last one: after C5 it lands in
        // column 4. A reference replaces row and column for this cell, while m_currentRow stays as
        // the row element set it.
        int row = m_currentRow, column = m_lastColumn + 1;
        if (r && *r && !XlsxReader::parseCellReference(r, std::strlen(r), &row, &column))
            return refuseReference();
        // The row is below 1 when a cell without a reference comes before any row element. The
        // column is too large when such a cell follows the last column.
        if (row < 1 || column > XlsxReader::maxColumns)
            return refuseReference();
        m_lastColumn = column;
        m_row = row;
        m_column = column;
        // Results of text formulas, error values and ISO dates are kept as the text they are
        // stored as. An unknown type is tried as a number, and finishCell() falls back to the raw
        // text.
        m_type = !t                                  ? Type::Number
                 : xlsxNameIs(t, "s")                ? Type::Shared
                 : xlsxNameIs(t, "inlineStr")        ? Type::Inline
                 : xlsxNameIs(t, "b")                ? Type::Boolean
                 : xlsxNameIs(t, "str") || xlsxNameIs(t, "e") || xlsxNameIs(t, "d") ? Type::Text
                                                                                      : Type::Number;
        m_cellDepth = 1;
        m_child = Child::None;
        m_hasValue = false;
        m_value.clear();
        m_inlineText.clear();
    }

    // A cell that repeats a v or is element starts over, so the last one of its kind counts.
    void startCellChild(const char* name)
    {
        if (xlsxNameIs(name, "v")) {
            m_child = Child::Value;
            m_value.clear();
        } else if (xlsxNameIs(name, "is")) {
            m_child = Child::InlineText;
            m_inlineText.clear();
            m_rich.reset();
        } else {
            m_child = Child::Other;
        }
    }

    void finishCell()
    {
        if (!m_hasValue)
            return;
        // Tested before storing, so exactly m_cellLimit cells fit. Cells without a value have
        // returned by now and do not count, while a cell written twice counts twice.
        if (m_table->cellCount() >= m_cellLimit)
            return stop(QStringLiteral("The sheet ") + m_sheetName
                        + QStringLiteral(" holds too many cells to read."));
        switch (m_type) {
        case Type::Number: {
            double number = 0;
            // A number cell whose content is no number, an empty one included, keeps that content
            // as text.
            if (xlsxParseNumber(m_value, &number))
                m_table->setNumber(m_row, m_column, number);
            else
                m_table->setCell(m_row, m_column, QString::fromStdString(m_value));
            break;
        }
        case Type::Shared: {
            qint64 index = -1;
            // The reset is needed for a value such as 12a, where the conversion has already stored
            // 12 before the rest is refused. The index -1 then yields an empty text.
            if (!xlsxParseNumber(m_value, &index))
                index = -1;
            m_table->setCell(m_row, m_column, xlsxSharedString(m_sharedText, m_sharedEnds, index));
            break;
        }
        case Type::Inline:
            m_table->setCell(m_row, m_column, QString::fromStdString(m_inlineText));
            break;
        case Type::Boolean: {
            const char* first = m_value.data();
            const char* last = first + m_value.size();
            xlsxTrim(&first, &last);
            // Blanks aside, a lone 1 gives true and everything else false.
            const bool on = last - first == 1 && *first == '1';
            m_table->setCell(m_row, m_column, on ? QStringLiteral("true") : QStringLiteral("false"));
            break;
        }
        case Type::Text:
            m_table->setCell(m_row, m_column, QString::fromStdString(m_value));
            break;
        }
        if (m_stopAfterFirstCell)
            stop();
    }

    XlsxCellTable* m_table;
    QString m_sheetName;
    QString m_part;
    int m_cellLimit;
    bool m_stopAfterFirstCell;
    const std::string& m_sharedText;
    const std::vector<quint32>& m_sharedEnds;

    int m_currentRow = 0;
    int m_lastColumn = 0;
    int m_cellDepth = 0;
    int m_row = 0;
    int m_column = 0;
    Type m_type = Type::Number;
    Child m_child = Child::None;
    bool m_hasValue = false;
    std::string m_value;
    std::string m_inlineText;
    XlsxRichText m_rich;
};

// Inflates one part on a thread of its own, a few pieces ahead of the
// parser, so that unpacking and parsing overlap; it stops past the part
// limit, whatever the package claims the size to be.
class XlsxPartPieces
{
public:
    XlsxPartPieces(zip_file_t* file, qint64 limit) : m_file(file), m_limit(limit)
    {
        // Left unfilled: a small part touches only the first pages.
        for (Slot& slot : m_slots)
            slot.bytes.reset(new char[pieceSize]);
        // Started once the slots have their memory, since inflate() writes to them at once. From
        // here on the zip file is the thread's to read until m_result becomes something other than
        // Piece.
        m_thread = std::thread([this] { inflate(); });
    }
    ~XlsxPartPieces()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // A parser that gives up early can leave the thread waiting for a free slot; the flag
            // wakes it and ends it. The join has to come before the zip file is closed, so users
            // declare this object after the PartFile it reads from.
            m_stop = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }
    XlsxPartPieces(const XlsxPartPieces&) = delete;
    XlsxPartPieces& operator=(const XlsxPartPieces&) = delete;

    enum class Result { Piece, End, ReadError, TooLarge };
    // The next piece; the one before is handed back for refilling.
    Result next(std::string_view* piece)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The parser is done with its last piece only when it asks for another. That slot may be
        // refilled from here on, so the view returned before must not be used any longer.
        if (m_holding) {
            m_holding = false;
            ++m_released;
            m_changed.notify_all();
        }
        // Pieces that are ready go out before an end or an error is reported: m_result is returned
        // only once m_taken has caught up with m_filled.
        m_changed.wait(lock, [this] { return m_filled > m_taken || m_result != Result::Piece; });
        if (m_filled == m_taken)
            return m_result;
        // The counters only grow, and the remainder picks the slot: with four slots, a count of 5
        // means slot 1.
        const Slot& slot = m_slots[m_taken++ % slotCount];
        m_holding = true;
        *piece = std::string_view(slot.bytes.get(), slot.size);
        return Result::Piece;
    }

private:
    static constexpr std::size_t pieceSize = std::size_t(1) << 20;
    static constexpr std::size_t slotCount = 4;
    struct Slot
    {
        std::unique_ptr<char[]> bytes;
        std::size_t size = 0;
    };

    void inflate()
    {
        qint64 total = 0;
        for (;;) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The difference is the number of slots in use, including the one the parser still
            // reads. At 4 the thread waits.
            m_changed.wait(lock, [this] { return m_stop || m_filled - m_released < slotCount; });
            if (m_stop)
                return;
            Slot& slot = m_slots[m_filled % slotCount];
            // Inflating without the lock lets the parser go on meanwhile. The slot is not counted
            // in m_filled yet, so next() does not hand it out half filled.
            lock.unlock();
            const zip_int64_t n = zip_fread(m_file, slot.bytes.get(), pieceSize);
            total += std::max<zip_int64_t>(n, 0);
            lock.lock();
            // The bytes that come out are what is counted. The piece that takes the total past the
            // limit is not added to m_filled, so the parser does not get it.
            if (n <= 0 || total > m_limit) {
                m_result = n < 0 ? Result::ReadError : n == 0 ? Result::End : Result::TooLarge;
                m_changed.notify_all();
                return;
            }
            slot.size = std::size_t(n);
            ++m_filled;
            m_changed.notify_all();
        }
    }

    zip_file_t* m_file;
    qint64 m_limit;
    Slot m_slots[slotCount];
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_filled = 0;   // pieces inflated
    std::size_t m_taken = 0;    // pieces handed to the parser
    std::size_t m_released = 0; // pieces the parser is done with
    bool m_holding = false;
    bool m_stop = false;
    Result m_result = Result::Piece;
    std::thread m_thread;
};

// The parser's complaint in words: a part cut short reads as such.
// What the user is told when inflating the part stops short.
QString xlsxPieceProblem(XlsxPartPieces::Result result, const QString& part, zip_file_t* file)
{
    if (result == XlsxPartPieces::Result::TooLarge)
        return xlsxTooLarge(part);
    // The reason is asked of the zip file itself, which therefore must still be open.
    return xlsxUnreadable(part) + QStringLiteral(": ") + QString::fromUtf8(zip_file_strerror(file));
}

QString xlsxParseProblem(XML_Parser parser)
{
    const XML_Error code = XML_GetErrorCode(parser);
    if (code == XML_ERROR_NO_ELEMENTS || code == XML_ERROR_UNCLOSED_TOKEN || code == XML_ERROR_PARTIAL_CHAR)
        return QStringLiteral("Premature end of document.");
    QString text = QString::fromUtf8(XML_ErrorString(code));
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text + QStringLiteral(" (line ") + QString::number(XML_GetCurrentLineNumber(parser))
           + QStringLiteral(").");
}

using XlsxParser = std::unique_ptr<std::remove_pointer_t<XML_Parser>, void (*)(XML_Parser)>;

// A parser that hands its events to the handler; encoding null takes the
// one the part declares.
XlsxParser xlsxParserFor(XlsxPartHandler* handler, const char* encoding)
{
    XlsxParser parser(XML_ParserCreate(encoding), XML_ParserFree);
    if (!parser)
        return parser;
    XML_SetUserData(parser.get(), handler);
    XML_SetElementHandler(parser.get(), xlsxOnStart, xlsxOnEnd);
    XML_SetCharacterDataHandler(parser.get(), xlsxOnText);
    // The handler needs this pointer for stop() and does not own it; it is good only as long as
    // the returned parser lives.
    handler->m_parser = parser.get();
    return parser;
}

// --- Reading the rows of a large sheet in pieces ---
//
// The rows of a sheet are cut after row end tags into pieces that are parsed
// side by side, each wrapped in an element of its own; the part's start up to
// the sheetData start tag and its end from the sheetData end tag are parsed
// as one document. The cut keeps the meaning only where the markup around
// the rows is plain: no comment, CDATA, declaration or processing
// instruction outside the rows (a DTD could define entities the pieces do
// not know), UTF-8 text, and nothing cut open inside a piece: a comment,
// CDATA or tag cut at a row end tag leaves its piece unbalanced, and the
// piece's parse fails. Whatever does not fit is read whole on one thread.

bool xlsxPlainMarkup(std::string_view text)
{
    // Two openers cover the four kinds: comments, CDATA sections and declarations begin with a
    // less-than sign and an exclamation mark, processing instructions with a less-than sign and a
    // question mark.
    return text.find("<!") == std::string_view::npos && text.find("<?") == std::string_view::npos;
}

// Looser than the XML rule for names: a digit may come first, and the bytes of any non-ASCII
// character pass. A colon does not. A name that XML forbids still fails when the parser reads the
// start of the part.
bool xlsxIsNameText(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-' || c == '.' || (static_cast<unsigned char>(c) & 0x80)))
            return false;
    return true;
}

bool xlsxIsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The length picks the spelling to compare with, utf-8 or utf8, so both strings in the loop are
// equally long. Case does not matter.
bool xlsxIsUtf8Name(std::string_view encoding)
{
    if (encoding.size() != 5 && encoding.size() != 4)
        return false;
    const std::string_view wanted = encoding.size() == 5 ? "utf-8" : "utf8";
    for (std::size_t i = 0; i < encoding.size(); ++i)
        if (char(std::tolower(static_cast<unsigned char>(encoding[i]))) != wanted[i])
            return false;
    return true;
}

// NeedMore asks for further bytes of the part, and NotCut sends the sheet back to be read whole.
enum class XlsxRowsStart { NeedMore, Found, NotCut };

// Where the rows begin: just past the sheetData start tag, with the prefix
// of its name ("" or "x:").
XlsxRowsStart xlsxFindRowsStart(std::string_view head, std::size_t* rowsBegin, std::string* prefix)
{
    std::size_t from = 0;
    if (head.substr(0, 3) == "\xEF\xBB\xBF")
        from = 3;
    // Fewer bytes than this cannot show whether an XML declaration opens the part.
    if (head.size() < from + 5)
        return XlsxRowsStart::NeedMore;
    if (head.compare(from, 5, "<?xml") == 0) {
        const std::size_t close = head.find("?>", from);
        if (close == std::string_view::npos)
            return XlsxRowsStart::NeedMore;
        const std::string_view declaration = head.substr(from, close - from);
        const std::size_t name = declaration.find("encoding");
        // Text that names no encoding is taken as UTF-8, which the parsers of the pieces are set
        // to. A named one is cut out between its quotes, single or double, and has to be UTF-8
        // too.
        if (name != std::string_view::npos) {
            const std::size_t open = declaration.find_first_of("\"'", name);
            const std::size_t shut = open == std::string_view::npos
                                         ? open
                                         : declaration.find(declaration[open], open + 1);
            if (shut == std::string_view::npos ||
                !xlsxIsUtf8Name(declaration.substr(open + 1, shut - open - 1)))
                return XlsxRowsStart::NotCut;
        }
        // The declaration is left behind here because xlsxPlainMarkup() would take it for a
        // processing instruction and refuse the part.
        from = close + 2;
    }
    // The word can also turn up in text, in an attribute or within a longer name. Such a hit is
    // passed over and the search goes on.
    for (std::size_t at = head.find("sheetData", from); at != std::string_view::npos;
         at = head.find("sheetData", at + 1)) {
        const std::size_t open = head.rfind('<', at);
        if (open == std::string_view::npos || open < from)
            continue;
        const std::string_view before = head.substr(open + 1, at - open - 1);
        // Between the less-than sign and the name nothing but a prefix with its colon may stand:
        // x: passes, while the slash of an end tag does not.
        if (!before.empty() &&
            (before.back() != ':' || !xlsxIsNameText(before.substr(0, before.size() - 1))))
            continue;
        // The name has 9 characters, and the byte after it shows whether it ends there; sheetDataX
        // would be another element. If that byte has not arrived yet, nothing can be decided.
        const std::size_t after = at + 9;
        if (after >= head.size())
            return XlsxRowsStart::NeedMore;
        if (head[after] != '>' && head[after] != '/' && !xlsxIsBlank(head[after]))
            continue;
        // Without this test the tag found could itself lie inside a comment.
        if (!xlsxPlainMarkup(head.substr(from, open - from)))
            return XlsxRowsStart::NotCut;
        // A greater-than sign within a quoted attribute value does not end the tag, so the quotes
        // are tracked on the way to the closing one.
        char quote = 0;
        std::size_t i = after;
        for (; i < head.size(); ++i) {
            const char c = head[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                break;
            } else if (c == '<') {
                return XlsxRowsStart::NotCut;
            }
        }
        if (i == head.size())
            return XlsxRowsStart::NeedMore;
        if (head[i - 1] == '/')
            return XlsxRowsStart::NotCut; // no rows at all
        *rowsBegin = i + 1;
        *prefix = std::string(before);
        return XlsxRowsStart::Found;
    }
    // No hit is no refusal, as the tag may still be to come; the caller decides when to stop
    // waiting.
    return XlsxRowsStart::NeedMore;
}

// Feeds bytes to a parser in slices its length type can hold.
bool xlsxFeed(XML_Parser parser, std::string_view bytes, bool last)
{
    constexpr std::size_t slice = std::size_t(1) << 30;
    // Runs at least once, so that an empty last part still tells the parser that the document is
    // over. Only the slice that uses up the bytes may be marked final; the parser would take
    // anything after it for an error.
    do {
        const std::size_t size = std::min(bytes.size(), slice);
        const bool final = last && size == bytes.size();
        if (XML_Parse(parser, bytes.data(), int(size), final) != XML_STATUS_OK)
            return false;
        bytes.remove_prefix(size);
    } while (!bytes.empty());
    return true;
}

// The row pieces of one sheet, parsed by worker threads in the order given;
// the results are taken back in the same order.
class XlsxRowPieces
{
public:
    using Parse = std::function<bool(const std::string& bytes, XlsxCellTable* cells)>;

    XlsxRowPieces(int workers, Parse parse) : m_parse(std::move(parse))
    {
        for (int i = 0; i < workers; ++i)
            m_threads.emplace_back([this] { work(); });
        // The workers do not read the limit, so it may be set after they have started. With 3
        // workers it is 6, and a successful add() returns with at most 5 pieces in the queue.
        m_limit = std::size_t(2 * workers);
    }
    ~XlsxRowPieces()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Pieces not yet begun are dropped, and a worker finishes the one it is on. What the
            // parse function refers to has to live until the joins are through.
            m_closing = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }
    XlsxRowPieces(const XlsxRowPieces&) = delete;
    XlsxRowPieces& operator=(const XlsxRowPieces&) = delete;

    // Queues a piece; while too many wait, hands the oldest finished ones
    // to take first. False once a piece has failed.
    bool add(std::string bytes, const std::function<bool(XlsxCellTable&&)>& take)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto piece = std::make_unique<Piece>();
        piece->bytes = std::move(bytes);
        m_pieces.push_back(std::move(piece));
        ++m_count;
        m_changed.notify_all();
        // This bounds the memory taken by waiting text and finished tables: the thread that cuts
        // the rows has to join the oldest piece before it may go on.
        while (!m_failed && m_pieces.size() >= m_limit) {
            if (!takeFront(lock, take))
                return false;
        }
        return !m_failed;
    }
    // Waits for every piece and hands each to take in order. False when one failed.
    bool finish(const std::function<bool(XlsxCellTable&&)>& take)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_failed && !m_pieces.empty())
            if (!takeFront(lock, take))
                return false;
        return !m_failed;
    }
    int count() const { return m_count; }

private:
    // Between started and done a piece belongs to its worker, which uses bytes and cells without
    // the lock; the two flags are changed under it. The queue keeps the piece until it is done, so
    // the worker's plain pointer stays valid.
    struct Piece
    {
        std::string bytes;
        XlsxCellTable cells;
        bool started = false;
        bool done = false;
    };

    bool takeFront(std::unique_lock<std::mutex>& lock,
                   const std::function<bool(XlsxCellTable&&)>& take)
    {
        // Waits for the oldest piece even when later ones are done, which keeps the tables in the
        // order of the sheet. A failure in any piece ends the wait.
        m_changed.wait(lock, [this] { return m_pieces.front()->done || m_failed; });
        if (m_failed)
            return false;
        std::unique_ptr<Piece> piece = std::move(m_pieces.front());
        m_pieces.pop_front();
        m_changed.notify_all();
        // Joining tables takes time, so the workers get the lock meanwhile. The piece has left the
        // queue by now and no worker refers to it.
        lock.unlock();
        const bool taken = take(std::move(piece->cells));
        piece.reset();
        lock.lock();
        // A refusal by take counts as a failed piece: it makes the waiting workers leave and
        // further calls return false.
        if (!taken)
            m_failed = true;
        return taken;
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            Piece* piece = nullptr;
            // The condition also makes the choice: it picks the oldest piece that nobody has
            // begun, and leaves the pointer null when the worker is to end.
            m_changed.wait(lock, [&] {
                if (m_closing || m_failed)
                    return true;
                for (const std::unique_ptr<Piece>& waiting : m_pieces)
                    if (!waiting->started) {
                        piece = waiting.get();
                        return true;
                    }
                return false;
            });
            if (!piece)
                return;
            piece->started = true;
            lock.unlock();
            const bool ok = m_parse(piece->bytes, &piece->cells);
            piece->bytes = std::string();
            lock.lock();
            piece->done = true;
            if (!ok)
                m_failed = true;
            m_changed.notify_all();
        }
    }

    Parse m_parse;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::unique_ptr<Piece>> m_pieces; // queued, parsed or being parsed, oldest first
    std::size_t m_limit = 2;
    int m_count = 0;
    bool m_failed = false;
    bool m_closing = false;
};
} // namespace

XlsxReader::XlsxReader() = default;
XlsxReader::~XlsxReader() = default;

bool XlsxReader::fail(const QString& message)
{
    m_error = message;
    return false;
}

// The error text is left alone, so it can still be read after closing; open() clears it by itself.
void XlsxReader::close()
{
    m_zip.reset();
    m_sheets.clear();
    m_sharedText = std::string();
    m_sharedEnds = std::vector<quint32>();
}

// Loads everything but the cells. The package's relations name the workbook part, and that part's
// own relations name the worksheets and the shared strings. A failure on the way leaves what was
// set up so far in place until close() or the next open().
bool XlsxReader::open(const QString& path)
{
    close();
    m_error.clear();
    // The workbook is taken as a regular file only (a FIFO would block the
    // archive's reader, a device would never end); libzip then owns the
    // descriptor.
    RegularFile::Refusal refusal = RegularFile::Refusal::None;
    const int fd = RegularFile::openDescriptor(path, RegularFile::Links::Followed, &refusal);
    if (fd < 0)
        return fail(QStringLiteral("The workbook ") + RegularFile::reason(refusal) +
                    QLatin1Char('.'));
    struct stat status;
    // The size is asked of the open descriptor, so it belongs to the very file that is read, even
    // if the path comes to name another one.
    if (::fstat(fd, &status) != 0 || status.st_size > maxFileSize) {
        ::close(fd);
        return fail(QStringLiteral("The workbook is too large to open."));
    }
    int errorCode = 0;
    zip_t* archive = zip_fdopen(fd, 0, &errorCode);
    if (!archive) {
        ::close(fd);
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
    // Only the end of the type is compared, because the transitional and the strict form of the
    // format put different addresses before it.
    for (auto it = types.cbegin(); it != types.cend(); ++it)
        if (it.value().endsWith(QLatin1String("/officeDocument")))
            workbookPart = targets.value(it.key());
    if (workbookPart.isEmpty())
        return fail(QStringLiteral("The workbook is incomplete: it names no workbook part."));

    // From xl/workbook.xml come the folder xl and the relations part xl/_rels/workbook.xml.rels. A
    // workbook part at the top of the package has its relations in _rels/ directly.
    const QString workbookFolder = workbookPart.section(QLatin1Char('/'), 0, -2);
    const QString workbookRels = (workbookFolder.isEmpty() ? QString() : workbookFolder + QLatin1Char('/'))
                                 + QStringLiteral("_rels/")
                                 + workbookPart.section(QLatin1Char('/'), -1) + QStringLiteral(".rels");
    QHash<QString, QString> sheetTargets, sheetTypes;
    if (!readRelations(workbookRels, &sheetTargets, &sheetTypes))
        return false;

    XlsxWorkbookHandler workbook;
    if (!parsePart(workbookPart, true, workbook))
        return false;
    // The workbook part gives the order and names of the sheets, the relations give their parts;
    // the id joins the two. An id without a relation finds no target, and its entry is left out.
    for (const XlsxWorkbookHandler::Entry& entry : workbook.m_entries) {
        const QString part = sheetTargets.value(entry.id);
        // Chart sheets and dialog sheets hold no cells; only worksheets count.
        if (!part.isEmpty() && sheetTypes.value(entry.id).endsWith(QLatin1String("/worksheet")))
            m_sheets.append({entry.name, part});
    }

    // Loaded before any sheet can be read, because a cell stores only the index of its shared
    // string and finishCell() looks the text up at once.
    for (auto it = sheetTypes.cbegin(); it != sheetTypes.cend(); ++it)
        if (it.value().endsWith(QLatin1String("/sharedStrings")))
            if (!readSharedStrings(sheetTargets.value(it.key())))
                return false;
    return true;
}

struct XlsxReader::PartFile
{
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file{nullptr, zip_fclose};
    qint64 statedSize = -1; // as the package states it; -1 when it does not
};

// -1 stands for unknown: no archive, no such part, or no size on record. readSheet() then does not
// try to cut the sheet, since -1 lies below its threshold.
qint64 XlsxReader::statedPartSize(const QString& part) const
{
    if (!m_zip)
        return -1;
    const zip_int64_t index = zip_name_locate(m_zip->archive, part.toUtf8().constData(), 0);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (index < 0 || zip_stat_index(m_zip->archive, zip_uint64_t(index), 0, &stat) != 0 ||
        !(stat.valid & ZIP_STAT_SIZE))
        return -1;
    // Beyond what a signed size holds is beyond every part limit.
    return stat.size > zip_uint64_t(std::numeric_limits<qint64>::max())
               ? std::numeric_limits<qint64>::max()
               : qint64(stat.size);
}

bool XlsxReader::openPart(const QString& part, bool required, PartFile* file, bool* absent)
{
    if (absent)
        *absent = false;
    if (!m_zip)
        return fail(QStringLiteral("The workbook is not open."));
    const zip_int64_t index = zip_name_locate(m_zip->archive, part.toUtf8().constData(), 0);
    // A part that does not exist is reported through absent, and as an error only if it is
    // required. Other failures set the error text and leave absent false, so a caller can tell the
    // two apart.
    if (index < 0) {
        if (absent)
            *absent = true;
        if (required)
            return fail(QStringLiteral("The workbook is incomplete: ") + part + QStringLiteral(" is missing."));
        return false;
    }
    file->statedSize = statedPartSize(part);
    // A size stated above the limit is refused before anything is unpacked. One that is missing or
    // stated too low is met by the count in XlsxPartPieces.
    if (file->statedSize > m_partLimit)
        return fail(xlsxTooLarge(part));
    file->file.reset(zip_fopen_index(m_zip->archive, zip_uint64_t(index), 0));
    if (!file->file)
        return fail(xlsxUnreadable(part));
    return true;
}

// Feeds one part to the handler on the calling thread while XlsxPartPieces unpacks ahead. The end
// of the part arrives as an empty piece with last set, which makes Expat check that the document
// is complete.
bool XlsxReader::parsePart(const QString& part, bool required, XlsxPartHandler& handler,
                           bool* absent)
{
    PartFile partFile;
    if (!openPart(part, required, &partFile, absent))
        return false;
    zip_file_t* const file = partFile.file.get();
    handler.m_statedSize = partFile.statedSize;
    const XlsxParser parser = xlsxParserFor(&handler, nullptr);
    if (!parser)
        return fail(xlsxUnreadable(part));

    XlsxPartPieces pieces(file, m_partLimit);
    for (;;) {
        std::string_view piece;
        const XlsxPartPieces::Result result = pieces.next(&piece);
        if (result == XlsxPartPieces::Result::ReadError ||
            result == XlsxPartPieces::Result::TooLarge)
            return fail(xlsxPieceProblem(result, part, file));
        const bool last = result == XlsxPartPieces::Result::End;
        const XML_Status status = XML_Parse(parser.get(), piece.data(), int(piece.size()), last);
        // Asked before the status: a handler that stops makes XML_Parse() fail as well, and that
        // must not be reported as broken XML.
        if (handler.stopped())
            break;
        if (status != XML_STATUS_OK)
            return fail(xlsxUnreadable(part) + QStringLiteral(": ") +
                        xlsxParseProblem(parser.get()));
        if (last)
            break;
    }
    if (!handler.refusal().isEmpty())
        return fail(handler.refusal());
    return true;
}

// Reads a sheet with its rows parsed side by side, while one parser gets the start and the end of
// the part. False with *failed unset means that the sheet cannot be cut or a piece was refused;
// readSheet() then starts over with a single parser, which also finds the message to report. False
// with *failed set means that opening or unpacking the part went wrong, with the reason already in
// m_error, and a second read is not tried.
bool XlsxReader::readSheetInChunks(const Sheet& sheet, XlsxCellTable* table, bool* failed)
{
    *failed = false;
    PartFile partFile;
    if (!openPart(sheet.part, true, &partFile, nullptr)) {
        *failed = true;
        return false;
    }
    const std::size_t chunkBytes = std::size_t(m_rowChunkBytes);
    // A sheet whose rows have not begun by then is no plain sheet.
    constexpr std::size_t headLimit = std::size_t(16) << 20;

    // Sees the start and the end of the part. It is given the result table itself, so the room for
    // the cells is reserved there when the dimension element comes by.
    XlsxSheetHandler whole(table, sheet.name, sheet.part, m_cellLimit, false, m_sharedText,
                           m_sharedEnds);
    whole.m_statedSize = partFile.statedSize;
    const XlsxParser parser = xlsxParserFor(&whole, nullptr);
    if (!parser)
        return false;

    // Runs on the workers, so handler and parser are its own and the rest it uses stays unchanged
    // meanwhile. The wrapping element gives the rows the single root that XML demands. A prefix
    // needs no declaration inside the piece, as the parser does not handle namespaces.
    const auto parsePiece = [&](const std::string& bytes, XlsxCellTable* cells) {
        XlsxSheetHandler handler(cells, sheet.name, sheet.part, m_cellLimit, false, m_sharedText,
                                 m_sharedEnds, true);
        const XlsxParser pieceParser = xlsxParserFor(&handler, "UTF-8");
        return pieceParser && xlsxFeed(pieceParser.get(), "<tessalineRows>", false) &&
               xlsxFeed(pieceParser.get(), bytes, false) &&
               xlsxFeed(pieceParser.get(), "</tessalineRows>", true) && !handler.stopped();
    };
    const auto take = [&](XlsxCellTable&& cells) {
        // The handler of a piece counts that piece alone, so the sum over the pieces is tested
        // here.
        if (qint64(table->cellCount()) + cells.cellCount() > m_cellLimit)
            return false; // read on one thread, which stops at the limit
        table->append(std::move(cells));
        return true;
    };
    // Empty until the rows are found, so a sheet that cannot be cut starts no workers. It comes
    // after the lambdas and the handler in order to be destroyed, with its threads joined, before
    // them.
    std::optional<XlsxRowPieces> rows;

    std::string pending; // the start of the part, then the rows not yet handed out
    std::string rowEnd, rowsEnd;
    std::size_t searched = 0; // of pending, up to where no row end tag is
    XlsxPartPieces pieces(partFile.file.get(), m_partLimit);
    for (;;) {
        std::string_view piece;
        const XlsxPartPieces::Result result = pieces.next(&piece);
        if (result == XlsxPartPieces::Result::ReadError ||
            result == XlsxPartPieces::Result::TooLarge) {
            *failed = true;
            return fail(xlsxPieceProblem(result, sheet.part, partFile.file.get()));
        }
        const bool last = result == XlsxPartPieces::Result::End;
        pending.append(piece.data(), piece.size());
        if (!rows) {
            std::size_t begin = 0;
            std::string prefix;
            XlsxRowsStart start = xlsxFindRowsStart(pending, &begin, &prefix);
            // Once the part has ended or headLimit is passed, waiting for more bytes is over.
            if (start == XlsxRowsStart::NeedMore && (last || pending.size() > headLimit))
                start = XlsxRowsStart::NotCut;
            if (start == XlsxRowsStart::NotCut)
                return false;
            if (start == XlsxRowsStart::NeedMore)
                continue;
            // The parser gets the part up to and including the sheetData start tag and then rests,
            // with that element open, until the end of the part is fed to it.
            if (!xlsxFeed(parser.get(), std::string_view(pending).substr(0, begin), false) ||
                whole.stopped())
                return false;
            pending.erase(0, begin);
            // An end tag written with a blank before its closing bracket is not matched; the rows
            // then simply run on into a longer piece.
            rowEnd = "</" + prefix + "row>";
            // Ends before the closing bracket, since a blank may stand there; the byte that
            // follows is tested after the loop.
            rowsEnd = "</" + prefix + "sheetData";
            // One thread fewer than the machine runs well, as this one is busy cutting: 8 give 7
            // workers. For 1 the result would be 0, so one worker is the least.
            rows.emplace(std::max(1, QThread::idealThreadCount() - 1), parsePiece);
        }
        // Hand out pieces of at least chunkBytes, each ending with a row end tag.
        std::size_t begin = 0;
        while (pending.size() - begin >= chunkBytes) {
            // Starts where the earliest match ends exactly at the chunk size: for 1000 bytes and
            // an end tag of 6, the search begins at 994 and the first possible cut is at 1000.
            // Bytes already searched are not gone over again.
            const std::size_t from =
                std::max(searched, begin + chunkBytes - std::min(chunkBytes, rowEnd.size()));
            const std::size_t at = pending.find(rowEnd, from);
            if (at == std::string::npos) {
                // The last bytes may be the beginning of an end tag, so the next search steps back
                // by a tag's length: with 5000 bytes pending and a tag of 6 it resumes at 4994.
                searched = std::max(from, pending.size() - std::min(pending.size(), rowEnd.size()));
                break;
            }
            const std::size_t cut = at + rowEnd.size();
            if (!rows->add(pending.substr(begin, cut - begin), take))
                return false;
            begin = cut;
            searched = begin;
        }
        // Done once after the loop, because an erase moves the rest of the buffer down. searched
        // counts from the front of pending and is at least begin here, so the subtraction cannot
        // wrap.
        if (begin > 0) {
            pending.erase(0, begin);
            searched -= begin;
        }
        if (last)
            break;
    }

    // The end of the part: from the sheetData end tag on, plain markup and
    // no row or cell of its own.
    const std::size_t end = pending.rfind(rowsEnd);
    // At least one byte has to follow the name, to show that it ends there.
    if (end == std::string::npos || end + rowsEnd.size() >= pending.size())
        return false;
    const char after = pending[end + rowsEnd.size()];
    if (after != '>' && !xlsxIsBlank(after))
        return false;
    const std::string_view tail = std::string_view(pending).substr(end);
    // If the last match lay inside a comment, the comment's opener would be in the final piece of
    // rows, whose parse then fails. Openers after the match are caught here.
    if (!xlsxPlainMarkup(tail))
        return false;
    // The rest before the end tag forms the last piece, whatever its size; blanks alone parse to
    // no cells.
    if (end > 0 && !rows->add(pending.substr(0, end), take))
        return false;
    if (!rows->finish(take))
        return false;
    // The count must not change over the end of the part. A row there would show that the cut fell
    // in the wrong place, and its cells would have gone straight into the table, past the pieces.
    const qint64 rowsAndCells = whole.m_rowsAndCells;
    if (!xlsxFeed(parser.get(), tail, true) || whole.stopped() ||
        whole.m_rowsAndCells != rowsAndCells)
        return false;
    // Set only when the pieces were read to the end; after a whole read it is 0.
    m_lastSheetChunks = rows->count();
    return true;
}

bool XlsxReader::readRelations(const QString& relsPart, QHash<QString, QString>* targets,
                               QHash<QString, QString>* types)
{
    XlsxRelationsHandler handler(relsPart, targets, types);
    return parsePart(relsPart, true, handler);
}

// A relation may name a part that the package does not hold. That counts as having no shared
// strings and gives true with empty buffers. A part that is there but cannot be read gives false,
// and the strings read so far are dropped.
bool XlsxReader::readSharedStrings(const QString& part)
{
    XlsxSharedStringsHandler handler(&m_sharedText, &m_sharedEnds, m_sharedStringLimit,
                                     xlsxTooLarge(part));
    bool absent = false;
    if (parsePart(part, false, handler, &absent))
        return true;
    m_sharedText = std::string();
    m_sharedEnds = std::vector<quint32>();
    return absent;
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
    const QByteArray bytes = ref.toUtf8();
    return parseCellReference(bytes.constData(), std::size_t(bytes.size()), row, column);
}

// The letters are digits in base 26 with A as 1 and no zero: AB7 gives 1 * 26 + 2 = 28 and row 7.
// Letters of either case and then digits are required, and nothing may follow, so $A$1 is refused.
// The outputs are set only on success.
bool XlsxReader::parseCellReference(const char* ref, std::size_t length, int* row, int* column)
{
    std::size_t i = 0;
    qint64 col = 0;
    for (; i < length; ++i) {
        const char c = ref[i];
        const char upper = c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        if (upper < 'A' || upper > 'Z')
            break;
        col = col * 26 + (upper - 'A' + 1);
        // Testing at each letter keeps the value small, so a long run of letters cannot overflow;
        // the row is handled the same way.
        if (col > maxColumns)
            return false;
    }
    if (i == 0 || i == length)
        return false;
    qint64 r = 0;
    for (; i < length; ++i) {
        const char c = ref[i];
        if (c < '0' || c > '9')
            return false;
        r = r * 10 + (c - '0');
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
    // Of sheets with the same name the first one is read.
    auto found = std::find_if(m_sheets.cbegin(), m_sheets.cend(),
                              [&](const Sheet& sheet) { return sheet.name == name; });
    if (found == m_sheets.cend())
        return fail(QStringLiteral("The workbook has no sheet ") + name);
    m_lastSheetChunks = 0;
    // A small sheet is not worth the threads.
    if (!stopAfterFirstCell && m_rowChunkBytes > 0 &&
        statedPartSize(found->part) >= 2 * m_rowChunkBytes) {
        bool failed = false;
        // When this fails, the table may already hold the cells of the first pieces. It is emptied
        // before the single parser starts again from the top.
        if (readSheetInChunks(*found, table, &failed)) {
            table->finish();
            return true;
        }
        *table = XlsxCellTable();
        m_lastSheetChunks = 0;
        if (failed)
            return false;
    }
    XlsxSheetHandler handler(table, name, found->part, m_cellLimit, stopAfterFirstCell, m_sharedText,
                             m_sharedEnds);
    if (!parsePart(found->part, true, handler)) {
        // A refused sheet leaves no cells behind.
        *table = XlsxCellTable();
        return false;
    }
    // Puts cells that came out of order in place and settles duplicates; the lookups of the table
    // rely on it.
    table->finish();
    return true;
}

// The read ends at the first cell with a value in the order of the part, but the answer is always
// that of A1: if the first such cell is B3, the result is empty. A failed read gives an empty
// result too, with the reason in m_error.
QString XlsxReader::firstCell(const QString& name)
{
    XlsxCellTable table;
    if (!readSheet(name, &table, true))
        return QString();
    return table.cell(1, 1);
}

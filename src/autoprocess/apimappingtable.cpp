#include "autoprocess/apimappingtable.h"

#include <QJsonDocument>
#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/freshmemory.h"
#include "platform/textcodec.h"

const QString ApiMappingTable::firstLine = QStringLiteral("API Mapping Table");

ApiMappingTable::Content ApiMappingTable::decode(const QByteArray& bytes)
{
    Content content;
    const QString text = TextCodec::decode(bytes);
    if (text.isEmpty()) {
        content.recognized = true;
        return content;
    }
    // One pass over the text, line by line: a final line end closes the
    // last line and opens none; a "\r" before the "\n" belongs to no field.
    const QChar* const data = text.constData();
    const int size = text.size();
    bool first = true;
    for (int begin = 0; begin < size;) {
        int end = text.indexOf(QLatin1Char('\n'), begin);
        const int next = end < 0 ? size : end + 1;
        if (end < 0)
            end = size;
        if (end > begin && data[end - 1] == QLatin1Char('\r'))
            --end;
        const QStringView line(data + begin, end - begin);
        begin = next;
        if (first) {
            first = false;
            if (line.toString().simplified() != firstLine)
                return content;
            content.recognized = true;
            continue;
        }
        // Fields after the second are ignored.
        const int comma = int(line.indexOf(QLatin1Char(',')));
        if (comma < 0) {
            ++content.skippedLines;
            continue;
        }
        const int second = int(line.indexOf(QLatin1Char(','), comma + 1));
        const QStringView api = line.mid(comma + 1, second < 0 ? -1 : second - comma - 1);
        content.entries.append({line.left(comma).toString(), api.toString()});
    }
    return content;
}

namespace {

// Names written once each as JSON strings (UTF-8, quoted, with the escapes
// JSON needs) into one run of bytes.
class JsonNames
{
public:
    struct Name
    {
        uint32_t at = 0;
        uint32_t size = 0;
    };

    // Room for names of about this many UTF-16 units in all, made at once.
    explicit JsonNames(size_t units) { reserve(units + units / 4 + 64); }

    // False for text that is not valid UTF-16 (a lone surrogate), which JSON
    // cannot carry as it stands.
    bool add(QStringView text, Name* name)
    {
        static const char hex[] = "0123456789abcdef";
        // At most six bytes for a UTF-16 unit (an escaped control character).
        reserve(m_size + 6 * size_t(text.size()) + 2);
        char* const first = m_bytes.get() + m_size;
        char* out = first;
        *out++ = '"';
        const QChar* const chars = text.data();
        const qsizetype size = text.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char16_t u = chars[i].unicode();
            if (u < 0x80) {
                if (u == '"' || u == '\\') {
                    *out++ = '\\';
                    *out++ = char(u);
                } else if (u < 0x20) {
                    *out++ = '\\';
                    *out++ = 'u';
                    *out++ = '0';
                    *out++ = '0';
                    *out++ = hex[u >> 4];
                    *out++ = hex[u & 15];
                } else {
                    *out++ = char(u);
                }
            } else if (u < 0x800) {
                *out++ = char(0xc0 | (u >> 6));
                *out++ = char(0x80 | (u & 0x3f));
            } else if (QChar::isSurrogate(u)) {
                const char16_t low = i + 1 < size ? chars[i + 1].unicode() : 0;
                if (!QChar::isHighSurrogate(u) || !QChar::isLowSurrogate(low))
                    return false;
                const char32_t c = QChar::surrogateToUcs4(u, low);
                ++i;
                *out++ = char(0xf0 | (c >> 18));
                *out++ = char(0x80 | ((c >> 12) & 0x3f));
                *out++ = char(0x80 | ((c >> 6) & 0x3f));
                *out++ = char(0x80 | (c & 0x3f));
            } else {
                *out++ = char(0xe0 | (u >> 12));
                *out++ = char(0x80 | ((u >> 6) & 0x3f));
                *out++ = char(0x80 | (u & 0x3f));
            }
        }
        *out++ = '"';
        name->at = uint32_t(m_size);
        name->size = uint32_t(out - first);
        m_size += name->size;
        return true;
    }

    std::string_view view(const Name& name) const
    {
        return std::string_view(m_bytes.get() + name.at, name.size);
    }

private:
    void reserve(size_t capacity)
    {
        if (capacity <= m_capacity)
            return;
        const size_t grown = std::max(capacity, 2 * m_capacity);
        std::unique_ptr<char[]> bytes(new char[grown]);
        // Fresh memory is dear to touch a page at a time.
        FreshMemory::prepareForWriting(bytes.get(), bytes.get() + grown);
        if (m_size)
            std::memcpy(bytes.get(), m_bytes.get(), m_size);
        m_bytes = std::move(bytes);
        m_capacity = grown;
    }

    std::unique_ptr<char[]> m_bytes;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

struct NamePair
{
    JsonNames::Name key;
    JsonNames::Name value;
};

// The table's pairs and the entries' pairs (their names written in `names`
// already, `entryNames` in the entries' order, local name first) in one JSON
// object, a later pair replacing the value of an earlier one of the same
// key. A JSON object takes one insert at a time, each a search for its place
// and a value made on its own: 100,000 of them cost far more than reading
// the same object from JSON text, which builds it in one go. The pairs are
// sorted by their written keys (equal names are equal bytes) and the object
// is read from the text of the pairs in that order. Empty when a name cannot
// be written as JSON.
std::optional<QJsonObject> joinedAsJson(const QJsonObject& table,
                                        const std::vector<NamePair>& entryNames, bool byApiName,
                                        JsonNames& names, std::string& text)
{
    std::vector<NamePair> pairs;
    pairs.reserve(size_t(table.size()) + entryNames.size());
    for (auto it = table.constBegin(); it != table.constEnd(); ++it) {
        // The tables map names to names.
        NamePair pair;
        if (!names.add(it.key(), &pair.key) || !names.add(it.value().toString(), &pair.value))
            return std::nullopt;
        pairs.push_back(pair);
    }
    for (const NamePair& entry : entryNames)
        pairs.push_back(byApiName ? NamePair{entry.value, entry.key} : entry);
    // In key order, which the object keeps: read so, its keys need not be
    // moved. Of the pairs of one key the last is kept.
    std::vector<uint32_t> order(pairs.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = uint32_t(i);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        return names.view(pairs[a].key) < names.view(pairs[b].key);
    });
    size_t bytes = 2;
    for (const NamePair& pair : pairs)
        bytes += pair.key.size + pair.value.size + 2;
    text.clear();
    if (bytes > text.capacity()) {
        text.reserve(bytes);
        FreshMemory::prepareForWriting(text.data(), text.data() + text.capacity());
    }
    text += '{';
    for (size_t i = 0; i < order.size(); ++i) {
        const NamePair& pair = pairs[order[i]];
        if (i + 1 < order.size() && names.view(pairs[order[i + 1]].key) == names.view(pair.key))
            continue;
        if (text.size() > 1)
            text += ',';
        text += names.view(pair.key);
        text += ':';
        text += names.view(pair.value);
    }
    text += '}';
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(text.data(), int(text.size())), &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document.object();
}

// The same object built by inserts, in key order, where each lands at its end.
QJsonObject joinedByInserts(const QJsonObject& table, const QList<ApiMappingTable::Entry>& entries,
                            bool byApiName)
{
    std::vector<std::pair<QString, QString>> pairs;
    pairs.reserve(size_t(table.size() + entries.size()));
    for (auto it = table.constBegin(); it != table.constEnd(); ++it)
        pairs.emplace_back(it.key(), it.value().toString());
    for (const ApiMappingTable::Entry& entry : entries)
        pairs.emplace_back(byApiName ? entry.apiName : entry.localName,
                           byApiName ? entry.localName : entry.apiName);
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QJsonObject built;
    for (size_t i = 0; i < pairs.size(); ++i)
        if (i + 1 == pairs.size() || pairs[i + 1].first != pairs[i].first)
            built.insert(pairs[i].first, pairs[i].second);
    return built;
}

} // namespace

void ApiMappingTable::addTo(const QList<Entry>& entries, QJsonObject* apiToLocal,
                            QJsonObject* localToApi)
{
    // Each entry's names are written once and serve both tables.
    size_t units = 0;
    for (const Entry& entry : entries)
        units += size_t(entry.localName.size() + entry.apiName.size()) + 4;
    JsonNames names(units);
    std::vector<NamePair> entryNames(size_t(entries.size()));
    bool writable = true;
    std::string text;
    for (int i = 0; i < entries.size() && writable; ++i)
        writable = names.add(entries[i].localName, &entryNames[size_t(i)].key) &&
                   names.add(entries[i].apiName, &entryNames[size_t(i)].value);
    for (const bool byApiName : {true, false}) {
        QJsonObject* table = byApiName ? apiToLocal : localToApi;
        std::optional<QJsonObject> built;
        if (writable)
            built = joinedAsJson(*table, entryNames, byApiName, names, text);
        *table = built ? *built : joinedByInserts(*table, entries, byApiName);
    }
}

QString ApiMappingTable::localName(const QJsonObject& apiToLocal, const QString& curveName)
{
    const auto found = apiToLocal.constFind(curveName);
    return found == apiToLocal.constEnd() ? curveName : found.value().toString();
}

#include "autoprocess/apimappingtable.h"

#include <QStringList>
#include <QStringView>
#include <algorithm>
#include <utility>
#include <vector>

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

void ApiMappingTable::addTo(const QList<Entry>& entries, QJsonObject* apiToLocal,
                            QJsonObject* localToApi)
{
    // One insert into a JSON object in the middle moves every later key:
    // the pairs are gathered and sorted once (a later pair replacing the
    // value of an earlier one of the same key) and each object is built
    // once, in key order, where every insert lands at its end.
    auto joined = [](const QJsonObject& table, const QList<Entry>& entries, bool byApiName) {
        // The tables map names to names.
        std::vector<std::pair<QString, QString>> pairs;
        pairs.reserve(size_t(table.size() + entries.size()));
        for (auto it = table.constBegin(); it != table.constEnd(); ++it)
            pairs.emplace_back(it.key(), it.value().toString());
        for (const Entry& entry : entries)
            pairs.emplace_back(byApiName ? entry.apiName : entry.localName,
                               byApiName ? entry.localName : entry.apiName);
        std::stable_sort(pairs.begin(), pairs.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        QJsonObject built;
        for (size_t i = 0; i < pairs.size(); ++i)
            if (i + 1 == pairs.size() || pairs[i + 1].first != pairs[i].first)
                built.insert(pairs[i].first, pairs[i].second);
        return built;
    };
    *apiToLocal = joined(*apiToLocal, entries, true);
    *localToApi = joined(*localToApi, entries, false);
}

QString ApiMappingTable::localName(const QJsonObject& apiToLocal, const QString& curveName)
{
    const auto found = apiToLocal.constFind(curveName);
    return found == apiToLocal.constEnd() ? curveName : found.value().toString();
}

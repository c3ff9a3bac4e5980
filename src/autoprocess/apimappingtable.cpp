#include "autoprocess/apimappingtable.h"

#include <QStringList>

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
    QStringList lines = text.split(QLatin1Char('\n'));
    // A final line end closes the last line; it opens none.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    if (lines.isEmpty() || lines.first().simplified() != firstLine)
        return content;
    content.recognized = true;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList fields = lines.at(i).split(QLatin1Char(','));
        if (fields.size() < 2) {
            ++content.skippedLines;
            continue;
        }
        content.entries.append({fields.at(0), fields.at(1)});
    }
    return content;
}

void ApiMappingTable::addTo(const QList<Entry>& entries, QJsonObject* apiToLocal,
                            QJsonObject* localToApi)
{
    for (const Entry& entry : entries) {
        apiToLocal->insert(entry.apiName, entry.localName);
        localToApi->insert(entry.localName, entry.apiName);
    }
}

QString ApiMappingTable::localName(const QJsonObject& apiToLocal, const QString& curveName)
{
    const auto found = apiToLocal.constFind(curveName);
    return found == apiToLocal.constEnd() ? curveName : found.value().toString();
}

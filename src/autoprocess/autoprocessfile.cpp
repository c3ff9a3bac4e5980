/*
 * Turns the helper's steps, align method and service model into comma-separated text and back. The
 * format has no escaping and encode does not check its input, so refusal has to be asked first and
 * its message, when not empty, stops the save. After decode, alignMethodIndex finds the read
 * method among the items on offer, using the encoding flag that decode set.
 */
#include "autoprocess/autoprocessfile.h"

#include "platform/textcodec.h"

const QString AutoProcessFile::firstLine = QStringLiteral("auto-process file");
// decode takes the value from behind the first ":", so a key holds exactly one, at its end.
const QString AutoProcessFile::methodKey = QStringLiteral("auto align method:");
const QString AutoProcessFile::modelKey = QStringLiteral("Use API method:");

namespace {
bool breaksTheLine(const QString& field)
{
    return field.contains(QLatin1Char(',')) || field.contains(QLatin1Char('\n')) ||
           field.contains(QLatin1Char('\r'));
}

QString quotedStepField(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

QString AutoProcessFile::refusal(const QList<Step>& steps)
{
    for (const Step& step : steps) {
        for (const QString* field : {&step.source, &step.process, &step.destination}) {
            // The message shows a copy of the field with its line breaks turned into blanks, so
            // the quoted text stays on one line.
            if (breaksTheLine(*field))
                return QStringLiteral("Step ") + step.id + QStringLiteral(": ") +
                       quotedStepField(QString(*field)
                                           .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                           .replace(QLatin1Char('\r'), QLatin1Char(' '))) +
                       QStringLiteral(" holds a \",\" or a line break, which the auto-process "
                                      "file cannot keep.\nNothing was saved.");
        }
    }
    return QString();
}

QByteArray AutoProcessFile::encode(const QList<Step>& steps, const QString& alignMethod,
                                   const QString& apiModel)
{
    QStringList lines{firstLine};
    for (const Step& step : steps)
        lines.append(step.id + QLatin1Char(',') + step.source + QLatin1Char(',') + step.process +
                     QLatin1Char(',') + step.destination);
    lines.append(methodKey + alignMethod);
    // The model line comes last because decode stops at it; a method or step line below it would
    // not be read.
    lines.append(modelKey + apiModel);
    return TextCodec::crlfLines(lines);
}

AutoProcessFile::Content AutoProcessFile::decode(const QByteArray& bytes)
{
    Content content;
    content.legacyEncoding = !TextCodec::isValidUtf8(bytes);
    QString text = TextCodec::decode(bytes);
    // Lone CRs of old files end lines too; the empty lines that CR CR LF
    // leaves are skipped below.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Splitting empty text still gives one empty line, which would fail the first-line test, so an
    // empty file is accepted here as one without steps.
    if (bytes.isEmpty()) {
        content.recognized = true;
        return content;
    }
    if (lines.first().simplified() != firstLine)
        return content;
    content.recognized = true;
    for (int i = 1; i < lines.size(); ++i) {
        // This also shrinks runs of blanks inside a field to one blank.
        const QString line = lines.at(i).simplified();
        if (line.isEmpty())
            continue;
        if (line.contains(methodKey)) {
            content.hasAlignMethod = true;
            content.alignMethod = line.section(QLatin1Char(':'), 1, 1);
        } else if (line.contains(modelKey)) {
            content.hasApiModel = true;
            content.apiModel = line.section(QLatin1Char(':'), 1, 1);
            break;
        } else {
            const QStringList fields = line.split(QLatin1Char(','));
            // value() gives an empty string for a missing field, so "1,A" becomes a step with
            // empty process and destination; fields after the fourth are dropped.
            content.steps.append(
                {fields.value(0), fields.value(1), fields.value(2), fields.value(3)});
        }
    }
    return content;
}

int AutoProcessFile::alignMethodIndex(const QStringList& items, const QString& text,
                                      bool legacyEncoding)
{
    const QString separator = QStringLiteral(" - ");
    const QString latinPart = text.section(separator, 0, 0).trimmed();
    for (int i = 0; i < items.size(); ++i) {
        // For legacy files only the part before " - " has to agree: "Foo - x" finds the item "Foo
        // - y". Otherwise the item must begin with the whole text, so "Foo - x" does not find it,
        // while an empty text matches the first item.
        if (legacyEncoding ? items.at(i).section(separator, 0, 0) == latinPart
                           : items.at(i).startsWith(text))
            return i;
    }
    return -1;
}

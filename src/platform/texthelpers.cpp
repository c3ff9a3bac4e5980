/*
 * Converts formula markup to raised and lowered characters and works on file names, dialog filters
 * and short text lines. The markup conversion runs the single-character converters over a text in
 * passes and drops the markers last. The functions for save dialogs all rest on filterSuffix, so
 * they agree on which suffix a filter stands for. Each result depends on the arguments alone.
 */
#include "platform/texthelpers.h"

#include <QRegularExpression>
#include <QStringList>

// The subscript digits are contiguous from U+2080, so "7" gives U+2087.
QChar toSubscriptDigit(QChar ch)
{
    if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
        return QChar(0x2080 + (ch.unicode() - '0'));
    return ch;
}

// Superscript 1, 2 and 3 lie in the Latin-1 range, apart from the others, and need cases of their
// own; from 4 on the offset works again, so "5" gives U+2075.
QChar toSuperscriptDigit(QChar ch)
{
    switch (ch.unicode()) {
    case '0':
        return QChar(0x2070);
    case '1':
        return QChar(0x00B9);
    case '2':
        return QChar(0x00B2);
    case '3':
        return QChar(0x00B3);
    default:
        break;
    }
    if (ch >= QLatin1Char('4') && ch <= QLatin1Char('9'))
        return QChar(0x2074 + (ch.unicode() - '4'));
    return ch;
}

QChar toSuperscriptSign(QChar ch)
{
    if (ch == QLatin1Char('+'))
        return QChar(0x207A);
    if (ch == QLatin1Char('-'))
        return QChar(0x207B);
    return ch;
}

namespace {
// Converts the digits of each run that follows the marker; any character
// other than a digit or the marker ends the run.
void convertMarkedDigits(QString& text, QChar marker, QChar (*convert)(QChar))
{
    bool marked = false;
    for (QChar& ch : text) {
        if (ch == marker)
            marked = true;
        else if (ch.isDigit() && marked)
            ch = convert(ch);
        else
            marked = false;
    }
}
} // namespace

QString convertMarkupToSuperSubscript(QString text)
{
    // The "^" pass ends a run at "_" and the other way round, so "x_2^3" lowers the 2 and raises
    // the 3. Raised digits no longer count as isDigit, so the second pass leaves them alone.
    convertMarkedDigits(text, QLatin1Char('^'), toSuperscriptDigit);
    convertMarkedDigits(text, QLatin1Char('_'), toSubscriptDigit);
    for (QChar& ch : text)
        ch = toSuperscriptSign(ch);
    text.remove(QLatin1Char('^'));
    text.remove(QLatin1Char('_'));
    return text;
}

QString replaceInvalidFileNameChars(QString text, QString replacement)
{
    if (text == QLatin1String(".") || text == QLatin1String(".."))
        return replacement;
    // The characters are replaced one after the other, so the replacement should hold none of them
    // itself.
    static const QString invalid = QStringLiteral("\\/:*?\"<>|");
    for (const QChar ch : invalid)
        text.replace(ch, replacement);
    return text;
}

// A name without "-" counts as a whole: "A" and "A-2" match, "A-1" and "B-1" do not.
bool isSameCurveBaseName(QString name1, QString name2)
{
    return name1.section(QLatin1Char('-'), 0, 0) == name2.section(QLatin1Char('-'), 0, 0);
}

QString folderPartOfPath(const QString& fileName)
{
    if (!fileName.contains(QLatin1Char('.')))
        return fileName;
    // Without a "/" lastIndexOf gives -1, so "file.txt" yields an empty folder.
    return fileName.left(fileName.lastIndexOf(QLatin1Char('/')) + 1);
}

QString filterSuffix(const QString& filter)
{
    // The suffix needs a character other than "*" after its dot, so "*.*" counts as no suffix;
    // "(*.txt *.csv)" gives ".txt".
    static const QRegularExpression suffix(QStringLiteral("\\*(\\.[^\\s;()*]+)"));
    const QRegularExpressionMatch match = suffix.match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString withFilterSuffix(const QString& fileName, const QString& filter)
{
    // Only the last path part is tested, so a dot in a folder name does not pass for a suffix.
    const QString leaf = fileName.mid(fileName.lastIndexOf(QLatin1Char('/')) + 1);
    if (leaf.isEmpty() || leaf.contains(QLatin1Char('.')))
        return fileName;
    return fileName + filterSuffix(filter);
}

bool hasFilterSuffix(const QString& fileName, const QString& filter)
{
    const QString suffix = filterSuffix(filter);
    // The comparison is case-sensitive: "A.TXT" does not end in ".txt".
    return suffix.isEmpty() || fileName.endsWith(suffix);
}

QString nameOfFilterKind(const QString& lastFile, const QString& filter)
{
    const int slash = lastFile.lastIndexOf(QLatin1Char('/'));
    const QString folder = lastFile.left(slash + 1);
    QString base = lastFile.mid(slash + 1);
    const QString suffix = filterSuffix(filter);
    if (base.isEmpty() || suffix.isEmpty())
        return folder;
    const int dot = base.lastIndexOf(QLatin1Char('.'));
    // A dot at position 0 starts a hidden name rather than a suffix, so ".setup" is kept whole
    // before the new suffix is added.
    if (dot > 0)
        base.truncate(dot);
    return folder + base + suffix;
}

QString keyValueLine(const QString& line)
{
    // split returns at least one part, so first and last exist even for an empty line.
    const QStringList parts = line.split(QLatin1Char(':'));
    const auto noSpace = [](QString text) {
        text.remove(QRegularExpression(QStringLiteral("\\s")));
        return text;
    };
    return noSpace(parts.first()) + QLatin1Char(' ') + noSpace(parts.last());
}

bool onlyLetterS(const QString& text, int from, int to)
{
    if (from < 0 || to > text.size())
        return false;
    for (int i = from; i < to; ++i)
        if (text.at(i) != QLatin1Char('s'))
            return false;
    return true;
}

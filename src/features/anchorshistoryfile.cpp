/*
 * Builds the history text in memory with bytes and hands it to saveWhole, which write and
 * writePlaceholder share, so a failed save leaves an earlier file untouched.
 */
#include "features/anchorshistoryfile.h"

#include <QSaveFile>

namespace {
// Six significant digits, so 1234567 becomes 1.23457e+06. The decimal sign is a point in any
// locale, which keeps the commas free as separators.
QByteArray historyNumber(double value)
{
    return QByteArray::number(value, 'g', 6);
}

bool saveWhole(const QString& fileName, const QByteArray& content)
{
    QSaveFile file(fileName);
    // Opened without text mode, so the CR LF pairs reach the disk unchanged.
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A short write must be cancelled; the target file is replaced only by a successful commit.
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
} // namespace

namespace AnchorsHistoryFile {

QByteArray bytes(const AxisRanges& ranges, const History& history)
{
    const QByteArray crlf("\r\n");
    QByteArray out;
    out += "actions process history file" + crlf;
    out += '\n';
    out += "Max: " + ranges.xMax.toUtf8() + ',' + ranges.yMax.toUtf8() + ',' +
           ranges.y2Max.toUtf8() + crlf;
    out += "Min: " + ranges.xMin.toUtf8() + ',' + ranges.yMin.toUtf8() + ',' +
           ranges.y2Min.toUtf8() + crlf;
    out += crlf;
    for (auto curve = history.cbegin(); curve != history.cend(); ++curve) {
        out += curve.key().toUtf8() + ": ";
        for (auto pair = curve->cbegin(); pair != curve->cend(); ++pair)
            out += historyNumber(pair.key()) + ", " + historyNumber(pair.value()) + "; ";
        out += crlf;
    }
    return out;
}

bool write(const QString& fileName, const AxisRanges& ranges, const History& history)
{
    if (history.isEmpty())
        return false;
    return saveWhole(fileName, bytes(ranges, history));
}

bool writePlaceholder(const QString& fileName)
{
    return saveWhole(fileName, QByteArrayLiteral("dummy File"));
}

} // namespace AnchorsHistoryFile

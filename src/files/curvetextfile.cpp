#include "files/curvetextfile.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/textcodec.h"

namespace {
// Room for the longest cell: a fixed-form double of 309 digits, the point,
// 15 decimals, a sign, a blank and the tab.
constexpr qsizetype maxCellSize = 400;

class Buffer
{
public:
    explicit Buffer(qsizetype reserve)
    {
        m_bytes.resize(std::max<qsizetype>(reserve, 64));
        // A whole chart's table is written once into new memory.
        FreshMemory::prepareForWriting(m_bytes.constData(), m_bytes.constData() + m_bytes.size());
    }
    void ensure(qsizetype room)
    {
        if (m_size + room > m_bytes.size())
            m_bytes.resize(int(std::max<qsizetype>(qsizetype(m_bytes.size()) * 2, m_size + room)));
    }
    void append(const char* text, qsizetype length)
    {
        ensure(length);
        std::memcpy(m_bytes.data() + m_size, text, size_t(length));
        m_size += length;
    }
    void append(const QByteArray& text) { append(text.constData(), text.size()); }
    void number(double value, std::chars_format format)
    {
        ensure(maxCellSize);
        char* begin = m_bytes.data() + m_size;
        const auto result = std::to_chars(begin, begin + maxCellSize, value, format, 15);
        m_size += result.ptr - begin;
    }
    QByteArray take()
    {
        m_bytes.resize(m_size);
        return std::move(m_bytes);
    }

private:
    QByteArray m_bytes;
    qsizetype m_size = 0;
};

} // namespace

QString CurveTextFile::headerName(const QString& name)
{
    QString out = name;
    for (QChar& c : out) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t'))
            c = QLatin1Char('_');
    }
    return out;
}

QByteArray CurveTextFile::write(const QVector<ColumnView>& columns, NumberForm form)
{
    qsizetype rows = 0;
    for (const ColumnView& column : columns)
        rows = std::max(rows, column.count);
    const bool text = form == NumberForm::Text;
    const std::chars_format format = text ? std::chars_format::general : std::chars_format::fixed;
    const char* separator = text ? " \t" : "\t";
    const qsizetype separatorSize = text ? 2 : 1;

    Buffer out(rows * columns.size() * (text ? 40 : 50) + 1024);
    for (const ColumnView& column : columns) {
        out.append(column.tagField.toUtf8());
        out.append("\t", 1);
        out.append(headerName(column.name).toUtf8());
        out.append("\t", 1);
    }
    out.append("\r\n", 2);
    for (qsizetype r = 0; r < rows; ++r) {
        for (const ColumnView& column : columns) {
            if (r < column.count) {
                out.number(column.keys[r * column.stride], format);
                out.append(separator, separatorSize);
                out.number(column.values[r * column.stride], format);
                out.append(separator, separatorSize);
            } else {
                out.append(":(\t:(\t", 6);
            }
        }
        out.append("\r\n", 2);
    }
    return out.take();
}

QString CurveTextFile::firstLine(const QByteArray& bytes, qsizetype* rowsStart)
{
    qsizetype pos = 0;
    const char* begin = nullptr;
    qsizetype size = 0;
    if (!TextCodec::nextLine(bytes, pos, &begin, &size)) {
        if (rowsStart)
            *rowsStart = 0;
        return QString();
    }
    if (rowsStart)
        *rowsStart = pos;
    return TextCodec::decode(begin, size);
}

QVector<CurveTextFile::HeaderField> CurveTextFile::headerFields(const QString& headerLine,
                                                                Names names)
{
    QString line = headerLine;
    line.replace(QLatin1Char('\t'), QLatin1Char(' '));
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVector<HeaderField> pairs;
    pairs.reserve(fields.size() / 2);
    for (int i = 0; i + 1 < fields.size(); i += 2) {
        HeaderField pair{fields[i], fields[i + 1]};
        pair.tagField.replace(QLatin1Char('`'), QLatin1Char('_'));
        if (names == Names::Normalised)
            pair.name.replace(QLatin1Char('`'), QLatin1Char('_'));
        pairs.append(pair);
    }
    return pairs;
}

void CurveTextFile::readRows(const QByteArray& bytes, qsizetype pos,
                             QVector<QVector<Point>>& columns)
{
    readRowsInto(bytes, pos, columns);
}

QVector<CurveTextFile::Column> CurveTextFile::read(const QByteArray& bytes, Names names)
{
    qsizetype rowsStart = 0;
    const QVector<HeaderField> fields = headerFields(firstLine(bytes, &rowsStart), names);
    QVector<QVector<Point>> points(fields.size());
    readRows(bytes, rowsStart, points);
    QVector<Column> columns(fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        columns[i].header = fields[i];
        columns[i].points = std::move(points[i]);
    }
    return columns;
}

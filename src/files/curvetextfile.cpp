#include "files/curvetextfile.h"

#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/parallelwork.h"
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

namespace {
struct TableForm
{
    std::chars_format format;
    const char* separator;
    qsizetype separatorSize;
    qsizetype bytesPerPoint;
};

TableForm tableForm(CurveTextFile::NumberForm form)
{
    if (form == CurveTextFile::NumberForm::Text)
        return {std::chars_format::general, " \t", 2, 40};
    return {std::chars_format::fixed, "\t", 1, 50};
}

// The row lines [first, last) of the table.
void writeRows(Buffer& out, const QVector<CurveTextFile::ColumnView>& columns,
               const TableForm& form, qsizetype first, qsizetype last)
{
    for (qsizetype r = first; r < last; ++r) {
        for (const CurveTextFile::ColumnView& column : columns) {
            if (r < column.count) {
                out.number(column.keys[r * column.stride], form.format);
                out.append(form.separator, form.separatorSize);
                out.number(column.values[r * column.stride], form.format);
                out.append(form.separator, form.separatorSize);
            } else {
                out.append(":(\t:(\t", 6);
            }
        }
        out.append("\r\n", 2);
    }
}

// Below this many points the table is written on the calling thread alone:
// handing rows out would cost more than it saves.
constexpr qint64 parallelPoints = 100000;
} // namespace

QByteArray CurveTextFile::write(const QVector<ColumnView>& columns, NumberForm form)
{
    qsizetype rows = 0;
    qint64 points = 0;
    for (const ColumnView& column : columns) {
        rows = std::max(rows, column.count);
        points += column.count;
    }
    const TableForm tf = tableForm(form);
    const qsizetype rowBytes = columns.size() * tf.bytesPerPoint;

    Buffer head(1024);
    for (const ColumnView& column : columns) {
        head.append(column.tagField.toUtf8());
        head.append("\t", 1);
        head.append(headerName(column.name).toUtf8());
        head.append("\t", 1);
    }
    head.append("\r\n", 2);
    const int threads = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    if (points < parallelPoints || threads == 1 || rows < 2) {
        QByteArray header = head.take();
        Buffer out(rows * rowBytes + header.size() + 1024);
        out.append(header);
        writeRows(out, columns, tf, 0, rows);
        return out.take();
    }

    // Runs of rows side by side, each into a buffer of its own, joined in
    // order: the bytes are those of one pass over every row.
    const qsizetype pieces = std::min<qsizetype>(rows, qsizetype(threads) * 4);
    QVector<QByteArray> texts(int(pieces) + 1);
    texts[0] = head.take();
    ParallelWork::forEach(int(pieces), [&](int k) {
        const qsizetype first = rows * k / pieces;
        const qsizetype last = rows * (k + 1) / pieces;
        Buffer out((last - first) * rowBytes + 64);
        writeRows(out, columns, tf, first, last);
        texts[k + 1] = out.take();
    });
    QVector<qsizetype> starts(texts.size() + 1, 0);
    for (int k = 0; k < texts.size(); ++k)
        starts[k + 1] = starts[k] + texts[k].size();
    QByteArray bytes;
    bytes.resize(int(starts.last()));
    char* target = bytes.data();
    FreshMemory::prepareForWriting(target, target + bytes.size());
    ParallelWork::forEach(texts.size(), [&](int k) {
        std::memcpy(target + starts[k], texts[k].constData(), size_t(texts[k].size()));
        texts[k] = QByteArray();
    });
    return bytes;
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

#include "files/curvetextfile.h"

#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>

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
    qsizetype size() const { return m_size; }
    // Appends a copy of the length bytes written at offset.
    void repeat(qsizetype offset, qsizetype length)
    {
        ensure(length);
        char* data = m_bytes.data();
        std::memcpy(data + m_size, data + offset, size_t(length));
        m_size += length;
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

// The row lines [first, last) of the table. The curves of one measurement
// share their depths, so a key equal to the one written just before it in
// its row (bit for bit) is copied from there instead of written anew.
void writeRows(Buffer& out, const QVector<CurveTextFile::ColumnView>& columns,
               const TableForm& form, qsizetype first, qsizetype last)
{
    for (qsizetype r = first; r < last; ++r) {
        bool haveKey = false;
        std::uint64_t keyBits = 0;
        qsizetype keyAt = 0, keySize = 0;
        for (const CurveTextFile::ColumnView& column : columns) {
            if (r < column.count) {
                const double key = column.keys[r * column.stride];
                std::uint64_t bits;
                std::memcpy(&bits, &key, sizeof bits);
                if (haveKey && bits == keyBits) {
                    out.repeat(keyAt, keySize);
                } else {
                    keyAt = out.size();
                    out.number(key, form.format);
                    keySize = out.size() - keyAt;
                    keyBits = bits;
                    haveKey = true;
                }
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
// About the size of one run of rows written side by side: small enough that
// a step snapshot of a few MiB keeps every thread busy. The program keeps
// freed memory for the next buffers, so a run's buffer is seldom new memory.
constexpr qsizetype pieceBytes = qsizetype(1) << 20;
} // namespace

bool CurveTextFile::write(const QVector<ColumnView>& columns, NumberForm form, const Sink& put)
{
    qsizetype rows = 0;
    qint64 points = 0;
    for (const ColumnView& column : columns) {
        rows = std::max(rows, column.count);
        points += column.count;
    }
    const TableForm tf = tableForm(form);
    const qsizetype rowBytes = std::max<qsizetype>(1, columns.size() * tf.bytesPerPoint);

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
        return put(out.take());
    }
    if (!put(head.take()))
        return false;

    // Runs of rows side by side, each into a buffer of its own, handed on in
    // order as soon as the runs before it are: the bytes are those of one
    // pass over every row, and the handing on (a file's write) goes on while
    // the later runs are written.
    const qsizetype pieceRows = std::max<qsizetype>(1, pieceBytes / rowBytes);
    const int pieces = int((rows + pieceRows - 1) / pieceRows);
    std::mutex mutex;
    QVector<QByteArray> done(pieces);
    QVector<char> ready(pieces, 0);
    int next = 0;
    bool handing = false;
    std::atomic<bool> failed{false};
    ParallelWork::forEach(pieces, [&](int k) {
        if (failed)
            return;
        const qsizetype first = pieceRows * k;
        const qsizetype last = std::min(rows, first + pieceRows);
        Buffer out((last - first) * rowBytes + 64);
        writeRows(out, columns, tf, first, last);
        std::unique_lock<std::mutex> lock(mutex);
        done[k] = out.take();
        ready[k] = 1;
        // One thread at a time hands the finished runs on, in order.
        if (handing)
            return;
        handing = true;
        while (next < pieces && ready[next]) {
            const QByteArray piece = std::move(done[next]);
            done[next] = QByteArray();
            ++next;
            lock.unlock();
            if (!failed && !put(piece))
                failed = true;
            lock.lock();
        }
        handing = false;
    });
    return !failed && next == pieces;
}

QByteArray CurveTextFile::write(const QVector<ColumnView>& columns, NumberForm form)
{
    QVector<QByteArray> pieces;
    qsizetype size = 0;
    write(columns, form, [&](const QByteArray& piece) {
        pieces.append(piece);
        size += piece.size();
        return true;
    });
    if (pieces.size() == 1)
        return pieces.first();
    QByteArray bytes;
    bytes.reserve(int(size));
    FreshMemory::prepareForWriting(bytes.constData(), bytes.constData() + size);
    for (QByteArray& piece : pieces) {
        bytes.append(piece);
        piece = QByteArray();
    }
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

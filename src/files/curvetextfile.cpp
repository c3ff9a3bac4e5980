#include "files/curvetextfile.h"

#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <vector>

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
        const char* end = format == std::chars_format::general
                              ? curvetextdetail::writeFifteenDigits(begin, value)
                              : std::to_chars(begin, begin + maxCellSize, value, format, 15).ptr;
        m_size += end - begin;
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

// --- Numbers in 15 significant digits ---
//
// The number is scaled by a power of ten into [1e14, 1e15) in double-double
// arithmetic (about 106 bits, far more than the rounding needs) and rounded
// to a whole number, which is its 15 digits. A number whose scaled value lies
// near the middle between two whole numbers, and numbers of extreme size,
// are written by to_chars, which works on the exact value.
namespace {
struct DoubleDouble
{
    double hi;
    double lo;
};

// a = hi + lo exactly, with hi holding the upper 26 bits (Dekker).
inline void splitDouble(double a, double* hi, double* lo)
{
    const double t = 134217729.0 * a; // 2^27 + 1
    *hi = t - (t - a);
    *lo = a - *hi;
}

// a * b = p + e exactly.
inline DoubleDouble exactProduct(double a, double b)
{
    const double p = a * b;
    double ah, al, bh, bl;
    splitDouble(a, &ah, &al);
    splitDouble(b, &bh, &bl);
    const double e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
    return {p, e};
}

inline DoubleDouble quickSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

inline DoubleDouble multiply(const DoubleDouble& x, const DoubleDouble& y)
{
    DoubleDouble p = exactProduct(x.hi, y.hi);
    p.lo += x.hi * y.lo + x.lo * y.hi;
    return quickSum(p.hi, p.lo);
}

inline DoubleDouble divide(const DoubleDouble& x, const DoubleDouble& y)
{
    const double q1 = x.hi / y.hi;
    DoubleDouble r = multiply(y, {q1, 0});
    const double rest = ((x.hi - r.hi) - r.lo + x.lo) / y.hi;
    DoubleDouble q = quickSum(q1, rest);
    r = multiply(y, q);
    const double fix = ((x.hi - r.hi) - r.lo + x.lo) / y.hi;
    return quickSum(q.hi, q.lo + fix);
}

constexpr int fastPowerLimit = 250;

// 10^k for |k| <= fastPowerLimit, to about 1e-30 of their size.
const DoubleDouble* powersOfTenDD()
{
    static const std::vector<DoubleDouble> table = [] {
        std::vector<DoubleDouble> powers(2 * fastPowerLimit + 1);
        DoubleDouble up{1, 0};
        const DoubleDouble ten{10, 0};
        for (int k = 0; k <= fastPowerLimit; ++k) {
            // Exact as doubles up to 10^22; each later step rounds once.
            powers[fastPowerLimit + k] = k <= 22 ? DoubleDouble{std::pow(10.0, k), 0} : up;
            if (k <= 22)
                up = powers[fastPowerLimit + k];
            up = multiply(up, ten);
            powers[fastPowerLimit - k] = divide({1, 0}, powers[fastPowerLimit + k]);
        }
        return powers;
    }();
    return table.data();
}

// Two digits at a time.
inline char* writeEightDigits(char* out, std::uint32_t n)
{
    static constexpr char pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    for (int i = 6; i >= 0; i -= 2) {
        std::memcpy(out + i, pairs + 2 * (n % 100), 2);
        n /= 100;
    }
    return out + 8;
}

char* writeDigitsInGeneralForm(char* out, bool negative, std::uint64_t digits15, int exponent)
{
    char d[16];
    // 7 digits, then 8.
    const auto high = std::uint32_t(digits15 / 100000000u);
    const auto low = std::uint32_t(digits15 % 100000000u);
    writeEightDigits(d, high); // d[0] is the leading 0 of the 7 digits
    writeEightDigits(d + 8, low);
    const char* digits = d + 1;
    int count = 15;
    while (count > 1 && digits[count - 1] == '0')
        --count;
    if (negative)
        *out++ = '-';
    if (exponent < -4 || exponent >= 15) {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            std::memcpy(out, digits + 1, size_t(count - 1));
            out += count - 1;
        }
        *out++ = 'e';
        *out++ = exponent < 0 ? '-' : '+';
        int e = std::abs(exponent);
        if (e >= 100) {
            *out++ = char('0' + e / 100);
            e %= 100;
        }
        *out++ = char('0' + e / 10);
        *out++ = char('0' + e % 10);
    } else if (exponent >= 0) {
        std::memcpy(out, digits, size_t(exponent + 1));
        out += exponent + 1;
        if (count > exponent + 1) {
            *out++ = '.';
            std::memcpy(out, digits + exponent + 1, size_t(count - exponent - 1));
            out += count - exponent - 1;
        }
    } else {
        *out++ = '0';
        *out++ = '.';
        for (int i = -1; i > exponent; --i)
            *out++ = '0';
        std::memcpy(out, digits, size_t(count));
        out += count;
    }
    return out;
}
} // namespace

char* curvetextdetail::writeFifteenDigits(char* out, double value)
{
    const auto exact = [&] {
        return std::to_chars(out, out + 32, value, std::chars_format::general, 15).ptr;
    };
    const double a = std::fabs(value);
    if (!(a >= 1e-200 && a <= 1e200))
        return exact(); // zero, tiny, huge or not finite
    const DoubleDouble* const powers = powersOfTenDD();
    // floor(log10(a)) from the binary exponent, or one below it.
    std::uint64_t bits;
    std::memcpy(&bits, &a, sizeof bits);
    const int binaryExponent = int(bits >> 52) - 1023;
    int exponent = (binaryExponent * 78913) >> 18;
    if (exponent + 1 <= fastPowerLimit && a >= powers[fastPowerLimit + exponent + 1].hi)
        ++exponent;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 14 - exponent;
        if (k < -fastPowerLimit || k > fastPowerLimit)
            return exact();
        const DoubleDouble& p = powers[fastPowerLimit + k];
        DoubleDouble y = exactProduct(a, p.hi);
        y = quickSum(y.hi, y.lo + a * p.lo);
        if (y.hi < 1e14) {
            --exponent;
            continue;
        }
        if (y.hi >= 1e15) {
            ++exponent;
            continue;
        }
        // Rounded to a whole number, ties to even: below 2^52 adding and
        // taking away 1.5 * 2^52 leaves no fraction.
        constexpr double roundingShift = 6755399441055744.0;
        double whole = (y.hi + roundingShift) - roundingShift;
        double fraction = (y.hi - whole) + y.lo;
        if (fraction > 0.5) {
            whole += 1;
            fraction -= 1;
        } else if (fraction < -0.5) {
            whole -= 1;
            fraction += 1;
        }
        // Too near a tie to tell from here.
        if (std::fabs(std::fabs(fraction) - 0.5) < 1e-6)
            return exact();
        if (whole < 1e14)
            return exact(); // cannot be: y.hi is at least 1e14
        if (whole >= 1e15) {
            whole = 1e14; // rounded up to the next power of ten
            ++exponent;
        }
        return writeDigitsInGeneralForm(out, value < 0, std::uint64_t(whole), exponent);
    }
    return exact();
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

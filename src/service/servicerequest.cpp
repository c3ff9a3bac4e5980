#include "service/servicerequest.h"

#include "platform/freshmemory.h"
#include "platform/parallelwork.h"

#include <QJsonArray>
#include <QThreadPool>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// Grows its bytes in large steps and hands out room for the next piece, so
// the writer stays one pass over the points. Past the largest byte array,
// writes go to a scratch area and the result is empty.
class Writer
{
public:
    explicit Writer(qint64 expected) { grow(std::max<qint64>(expected, 256)); }

    char* room(int needed)
    {
        if (m_end - m_next < needed && !grow(qint64(m_bytes.size()) * 2 + needed))
            return m_scratch;
        return m_next;
    }
    void advance(char* end)
    {
        if (!m_failed)
            m_next = end;
    }
    void put(const char* text, int size)
    {
        if (size > int(sizeof m_scratch)) {
            m_failed = true;
            return;
        }
        char* out = room(size);
        std::memcpy(out, text, size_t(size));
        advance(out + size);
    }
    void put(const char* text) { put(text, int(std::strlen(text))); }
    void put(const QByteArray& text) { put(text.constData(), text.size()); }
    void indent(int level)
    {
        char* out = room(level * 4);
        std::memset(out, ' ', size_t(level) * 4);
        advance(out + level * 4);
    }
    QByteArray take()
    {
        if (m_failed)
            return QByteArray();
        m_bytes.resize(int(m_next - m_bytes.data()));
        return std::move(m_bytes);
    }

private:
    bool grow(qint64 wanted)
    {
        const qint64 limit = qint64(std::numeric_limits<int>::max()) - 64;
        const qint64 used = m_bytes.isEmpty() ? 0 : qint64(m_next - m_bytes.constData());
        if (m_failed || used + 64 > limit) {
            m_failed = true;
            return false;
        }
        m_bytes.resize(int(std::min(wanted, limit)));
        // Fresh pages are dear to touch one by one.
        FreshMemory::prepareForWriting(m_bytes.constData() + used,
                                       m_bytes.constData() + m_bytes.size());
        m_next = m_bytes.data() + used;
        m_end = m_bytes.data() + m_bytes.size();
        return true;
    }

    QByteArray m_bytes;
    char* m_next = nullptr;
    char* m_end = nullptr;
    bool m_failed = false;
    char m_scratch[4096];
};

// "[" + one number per line at level + 1 + "]", as the indented JSON text
// writes an array; keys and values are read through the view's accessor.
template <int level, class Read, class W> void writeNumberArray(W& w, int count, Read read)
{
    static const char spaces[] = "                                                            ";
    w.put("[\n", 2);
    constexpr int indent = (level + 1) * 4;
    for (int i = 0; i < count; ++i) {
        char* out = w.room(indent + 34);
        std::memcpy(out, spaces, size_t(indent));
        out = ServiceRequest::writeNumber(out + indent, read(i));
        *out = ',';
        out += (i + 1 < count);
        *out++ = '\n';
        w.advance(out);
    }
    w.indent(level);
    w.put("]", 1);
}

} // namespace

char* ServiceRequest::writeNumber(char* out, double value)
{
    if (!std::isfinite(value)) {
        std::memcpy(out, "null", 4);
        return out + 4;
    }
    // The shortest digits that read back, then the plain or the exponent
    // form by the rule of the 'g' format with the shortest precision.
    // Integers that a double holds exactly: their digits are the shortest.
    if (std::fabs(value) < 9007199254740992.0 && value == std::trunc(value))
        return std::to_chars(out, out + 32, static_cast<long long>(value)).ptr;
    char scientific[32];
    char* end = std::to_chars(scientific, scientific + sizeof scientific, value,
                              std::chars_format::scientific)
                    .ptr;
    const char* e =
        static_cast<const char*>(std::memchr(scientific, 'e', size_t(end - scientific)));
    int exponent = 0;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    char digits[20];
    int count = 0;
    for (const char* c = scientific; c < e; ++c)
        if (*c >= '0' && *c <= '9')
            digits[count++] = *c;
    const int decimalPoint = exponent + 1;
    // Integral values below 2^64 always take the plain form.
    const bool integral = std::fabs(value) < 18446744073709551616.0 && value == std::trunc(value);
    bool useExponent;
    if (integral) {
        useExponent = false;
    } else if (decimalPoint > 0) {
        int cutoff = count + 4;
        if (decimalPoint <= 10)
            ++cutoff;
        else
            cutoff += decimalPoint > 100 ? 2 : 1;
        if (count > decimalPoint)
            ++cutoff;
        useExponent = exponent >= cutoff;
    } else {
        useExponent = exponent < -4;
    }
    if (useExponent) {
        std::memcpy(out, scientific, size_t(end - scientific));
        return out + (end - scientific);
    }
    // The plain form of the same digits, padded with zeros.
    if (value < 0)
        *out++ = '-';
    if (decimalPoint <= 0) {
        *out++ = '0';
        *out++ = '.';
        for (int i = decimalPoint; i < 0; ++i)
            *out++ = '0';
        std::memcpy(out, digits, size_t(count));
        return out + count;
    }
    for (int i = 0; i < decimalPoint; ++i)
        *out++ = i < count ? digits[i] : '0';
    if (count > decimalPoint) {
        *out++ = '.';
        std::memcpy(out, digits + decimalPoint, size_t(count - decimalPoint));
        out += count - decimalPoint;
    }
    return out;
}

QByteArray ServiceRequest::quoted(const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out.append('"');
    for (char c : utf8) {
        const unsigned char u = static_cast<unsigned char>(c);
        switch (u) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\b':
            out.append("\\b");
            break;
        case '\f':
            out.append("\\f");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            if (u < 0x20) {
                out.append("\\u00");
                out.append(hex[u >> 4]);
                out.append(hex[u & 0xf]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
    return out;
}

namespace {

// Writes into room made for all it writes (the bound of what it is given).
class BoundedWriter
{
public:
    explicit BoundedWriter(char* at) : m_begin(at), m_next(at) {}
    char* room(int) { return m_next; }
    void advance(char* end) { m_next = end; }
    void put(const char* text, int size)
    {
        std::memcpy(m_next, text, size_t(size));
        m_next += size;
    }
    void put(const char* text) { put(text, int(std::strlen(text))); }
    void put(const QByteArray& text) { put(text.constData(), text.size()); }
    void indent(int level)
    {
        std::memset(m_next, ' ', size_t(level) * 4);
        m_next += level * 4;
    }
    qint64 written() const { return qint64(m_next - m_begin); }

private:
    char* m_begin;
    char* m_next;
};

// The most a number line of an array takes: the indentation at the arrays'
// depth, the number (writeNumber writes at most 32 characters), "," and the
// line end; and the most a curve's element takes besides them and its name.
constexpr qint64 maxNumberLine = 6 * 4 + 32 + 2;
constexpr qint64 maxElementFrame = 512;
// Below this many points the text is written on the calling thread alone:
// handing it out would cost more than it saves.
constexpr qint64 parallelPoints = 250000;

const char* const bodyHead = "{\n    \"requestData\": {\n        \"curveList\": [";
const char* const bodyTail = "        ]\n    }\n}\n";

// One element of "curveList", the comma after it unless it is the last.
template <class W>
void writeCurve(W& w, const ServiceRequest::Curve& curve, const QByteArray& name, bool last)
{
    const CurveView& view = curve.points;
    w.put("            {\n                \"curveData\": {\n                    \"x\": ");
    writeNumberArray<5>(w, view.count(), [&view](int i) { return view.key(i); });
    w.put(",\n                    \"y\": ");
    writeNumberArray<5>(w, view.count(), [&view](int i) { return view.value(i); });
    w.put("\n                },\n                \"isInLogAxis\": ");
    w.put(curve.isInLogAxis ? QByteArray("true") : QByteArray("false"));
    w.put(",\n                \"name\": ");
    w.put(name);
    w.put(last ? "\n            }\n" : "\n            },\n");
}

} // namespace

QByteArray ServiceRequest::body(const QVector<Curve>& curves)
{
    if (curves.isEmpty())
        return QByteArray(bodyHead) + "\n" + bodyTail;
    QVector<QByteArray> names;
    QVector<qint64> bounds;
    const qint64 head = qint64(std::strlen(bodyHead)) + 1;
    const qint64 tail = qint64(std::strlen(bodyTail));
    qint64 bound = head + tail;
    qint64 points = 0;
    for (const Curve& curve : curves) {
        names.append(quoted(curve.name));
        bounds.append(maxElementFrame + names.last().size() +
                      2 * maxNumberLine * curve.points.count());
        bound += bounds.last();
        points += curve.points.count();
    }
    // A small text, or one whose room would pass the largest byte array, is
    // written in one pass on this thread, growing as it goes (at most 51
    // bytes per number line at the arrays' depth; pages that are never
    // written cost nothing).
    if (points < parallelPoints || bound > qint64(std::numeric_limits<int>::max()) - 64) {
        Writer w(std::min<qint64>(points * 2 * 51 + curves.size() * 256, qint64(1) << 30));
        w.put(bodyHead);
        w.put("\n");
        for (int c = 0; c < curves.size(); ++c)
            writeCurve(w, curves.at(c), names.at(c), c + 1 == curves.size());
        w.put(bodyTail);
        return w.take();
    }
    QByteArray bytes;
    bytes.resize(int(bound));
    char* text = bytes.data();
    FreshMemory::prepareForWriting(text, text + bound);
    std::memcpy(text, bodyHead, size_t(head - 1));
    text[head - 1] = '\n';
    // A few curves at a time, one a thread, each into room of its own right
    // after the text so far, then moved up to it: only the room of the few
    // is ever more than the text.
    const int batch = std::max(1, QThreadPool::globalInstance()->maxThreadCount());
    qint64 at = head;
    for (int first = 0; first < curves.size(); first += batch) {
        const int count = std::min(batch, curves.size() - first);
        QVector<qint64> starts(count);
        QVector<qint64> lengths(count);
        qint64 room = at;
        for (int i = 0; i < count; ++i) {
            starts[i] = room;
            room += bounds[first + i];
        }
        qint64 batchPoints = 0;
        for (int i = 0; i < count; ++i)
            batchPoints += curves.at(first + i).points.count();
        ParallelWork::forEach(
            count,
            [&](int i) {
                const int c = first + i;
                BoundedWriter w(text + starts[i]);
                writeCurve(w, curves.at(c), names.at(c), c + 1 == curves.size());
                lengths[i] = w.written();
            },
            batchPoints, parallelPoints / batch);
        for (int i = 0; i < count; ++i) {
            if (at != starts[i])
                std::memmove(text + at, text + starts[i], size_t(lengths[i]));
            at += lengths[i];
        }
    }
    std::memcpy(text + at, bodyTail, size_t(tail));
    bytes.resize(int(at + tail));
    // The room past the text goes back.
    bytes.squeeze();
    return bytes;
}

QJsonObject ServiceRequest::object(const QVector<Curve>& curves, bool withLogAxisFlag)
{
    QJsonArray curveList;
    for (const Curve& curve : curves) {
        QJsonArray xs;
        QJsonArray ys;
        for (int i = 0; i < curve.points.count(); ++i) {
            xs.append(curve.points.key(i));
            ys.append(curve.points.value(i));
        }
        QJsonObject curveData;
        curveData.insert(QStringLiteral("x"), xs);
        curveData.insert(QStringLiteral("y"), ys);
        QJsonObject element;
        element.insert(QStringLiteral("curveData"), curveData);
        element.insert(QStringLiteral("name"), curve.name);
        if (withLogAxisFlag)
            element.insert(QStringLiteral("isInLogAxis"), curve.isInLogAxis);
        curveList.append(element);
    }
    QJsonObject requestData;
    requestData.insert(QStringLiteral("curveList"), curveList);
    QJsonObject request;
    request.insert(QStringLiteral("requestData"), requestData);
    return request;
}

QString ServiceRequest::nameAsSent(const QString& name, const QJsonObject& apiToLocalTable,
                                   const QJsonObject& localToApiTable)
{
    if (apiToLocalTable.contains(name))
        return apiToLocalTable.value(name).toString() != name ? name + QStringLiteral("_old")
                                                              : name;
    if (localToApiTable.contains(name))
        return localToApiTable.value(name).toString();
    return name;
}

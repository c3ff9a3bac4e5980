/*
 * Writes curves, axis modes and labels as indented JSON text, and parses such text back. Writing
 * appends to one byte array that PieceSink hands to the caller's sink and empties each time it is
 * full, so memory does not grow with the number of points. Parsing is one pass over the bytes; on
 * request the points of the curves skip the JSON tree and land in plain number lists, one per
 * element of "curveList". Both directions meet in pointsOf(), appendUtf8() and the names of the
 * members, which have to stay the same on both sides.
 */
#include "files/projectdocument.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

void appendIndent(QByteArray& out, int indent)
{
    out.append(QByteArray(4 * indent, ' '));
}

// The key goes out without escaping, so it has to be plain ASCII free of quotes and backslashes,
// as the literals passed here are.
void appendKey(QByteArray& out, int indent, const char* key)
{
    appendIndent(out, indent);
    out.append('"').append(key).append("\": ");
}

void appendBool(QByteArray& out, bool value)
{
    out.append(value ? "true" : "false");
}

// Takes a whole code point, not a UTF-16 unit: 0x20ac becomes the three bytes e2 82 ac. Surrogates
// have no UTF-8 form, so both callers deal with a lone one before they come here.
void appendUtf8(QByteArray& out, uint c)
{
    if (c < 0x80) {
        out.append(char(c));
    } else if (c < 0x800) {
        out.append(char(0xc0 | (c >> 6)));
        out.append(char(0x80 | (c & 0x3f)));
    } else if (c < 0x10000) {
        out.append(char(0xe0 | (c >> 12)));
        out.append(char(0x80 | ((c >> 6) & 0x3f)));
        out.append(char(0x80 | (c & 0x3f)));
    } else {
        out.append(char(0xf0 | (c >> 18)));
        out.append(char(0x80 | ((c >> 12) & 0x3f)));
        out.append(char(0x80 | ((c >> 6) & 0x3f)));
        out.append(char(0x80 | (c & 0x3f)));
    }
}

// The opening bracket continues the line of the key; indent is the level of that line, and the
// closing bracket returns to it.
void appendRange(QByteArray& out, int indent, const double range[2])
{
    out.append("[\n");
    appendIndent(out, indent + 1);
    ProjectDocument::appendNumber(out, range[0]);
    out.append(",\n");
    appendIndent(out, indent + 1);
    ProjectDocument::appendNumber(out, range[1]);
    out.append('\n');
    appendIndent(out, indent);
    out.append(']');
}

// Declared ahead because appendPoints() needs it; the definition stands in the second unnamed
// namespace below, which is the same one within this source file.
char* formatNumber(char* p, double value);

// Serves both as the size of the point buffer and as the spare room beyond a full piece. The two
// belong together: a document just short of a full piece can still take one whole buffer without a
// new allocation.
constexpr int pieceSlack = 1 << 16;

// Hands the document to its sink whenever a piece is full.
struct PieceSink
{
    QByteArray* out;
    const ProjectDocument::Sink* sink;
    int pieceSize;
    bool failed = false;

    // After a failure the sink is not called again, but the text is still thrown away, so memory
    // stays bounded while the rest of a curve is formatted.
    bool flush()
    {
        if (!failed && !out->isEmpty())
            failed = !(*sink)(*out);
        // The sink gets the array by non-const reference and may take its memory, so the capacity
        // is checked again after each call.
        out->resize(0);
        // A piece and the point buffer's last fill, without growing.
        if (out->capacity() < pieceSize + pieceSlack)
            out->reserve(pieceSize + pieceSlack);
        return !failed;
    }
    // True below the piece size says nothing of an earlier failure. That stays in failed and comes
    // out at the next real flush, at the latest in the last one of write().
    bool flushIfFull() { return out->size() < pieceSize || flush(); }
};

// The point list, the bulk of a project: formatted into a local buffer that
// goes to the document in large pieces.
void appendPoints(QByteArray& out, int indent, const ProjectDocument::Curve& curve, PieceSink& pieces)
{
    out.append("[\n");
    const QByteArray open = QByteArray(4 * (indent + 1), ' ') + "[\n";
    const QByteArray inner(4 * (indent + 2), ' ');
    const QByteArray close = QByteArray(4 * (indent + 1), ' ') + ']';
    constexpr int bufferSize = pieceSlack;
    // The most one point can take: its fixed texts, two numbers of up to 32 characters, and 8 for
    // the commas and line ends, of which 5 are used. For a curve of a project, at indent 3, this
    // is 18 + 40 + 17 + 64 + 8 = 147 bytes.
    const int longestPoint = open.size() + 2 * inner.size() + close.size() + 2 * 32 + 8;
    std::unique_ptr<char[]> buffer(new char[bufferSize]);
    char* p = buffer.get();
    auto put = [&p](const QByteArray& bytes) {
        std::memcpy(p, bytes.constData(), size_t(bytes.size()));
        p += bytes.size();
    };
    for (qsizetype i = 0; i < curve.count; ++i) {
        // Checked once per point, before anything of it is written, so the writes below need no
        // checks of their own. Any text added to a point has to be counted in longestPoint too.
        if (p - buffer.get() > bufferSize - longestPoint) {
            out.append(buffer.get(), int(p - buffer.get()));
            p = buffer.get();
            // The result can be left aside here: PieceSink remembers a failure, and write()
            // reports it.
            pieces.flushIfFull();
        }
        put(open);
        put(inner);
        // The stride counts elements, not bytes, so keys and values may lie interleaved with each
        // other or with other data.
        p = formatNumber(p, curve.keys[i * curve.stride]);
        *p++ = ',';
        *p++ = '\n';
        put(inner);
        p = formatNumber(p, curve.values[i * curve.stride]);
        *p++ = '\n';
        put(close);
        if (i + 1 < curve.count)
            *p++ = ',';
        *p++ = '\n';
    }
    // What is left in the buffer since the last hand-over; for a curve without points this is
    // nothing, and the list is just its two brackets.
    out.append(buffer.get(), int(p - buffer.get()));
    appendIndent(out, indent);
    out.append(']');
}

// Member lines of a curve object; every member but the last ends with ",".
void stringMember(QByteArray& out, int indent, const char* key, const QString& value)
{
    appendKey(out, indent, key);
    ProjectDocument::appendString(out, value);
    out.append(",\n");
}

void boolMember(QByteArray& out, int indent, const char* key, bool value)
{
    appendKey(out, indent, key);
    appendBool(out, value);
    out.append(",\n");
}

void numberMember(QByteArray& out, int indent, const char* key, double value)
{
    appendKey(out, indent, key);
    ProjectDocument::appendNumber(out, value);
    out.append(",\n");
}

void rangeMember(QByteArray& out, int indent, const char* key, const double range[2])
{
    appendKey(out, indent, key);
    appendRange(out, indent, range);
    out.append(",\n");
}

// The members stand in ascending order of their keys, the order in which QJsonObject keeps them. A
// new member belongs at its sorted place: then the text matches that of a document built from JSON
// objects, and the parser's objectOf() finds nothing to sort.
void appendCurve(QByteArray& out, int indent, const ProjectDocument::Curve& c, PieceSink& pieces)
{
    const int m = indent + 1;
    out.append("{\n");
    stringMember(out, m, "color", c.color);
    appendKey(out, m, "curveData");
    appendPoints(out, m, c, pieces);
    out.append(",\n");
    boolMember(out, m, "fixed", c.fixed);
    numberMember(out, m, "group", c.group);
    stringMember(out, m, "name", c.name);
    // An empty offset curve leaves its member out altogether instead of writing an empty object.
    if (!c.offsetCurve.isEmpty()) {
        appendKey(out, m, "offsetCurve");
        ProjectDocument::appendValue(out, c.offsetCurve, m);
        out.append(",\n");
    }
    numberMember(out, m, "scatterShape", c.scatterShape);
    stringMember(out, m, "selectedColor", c.selectedColor);
    stringMember(out, m, "tooltip", c.tooltip);
    stringMember(out, m, "type", c.type);
    stringMember(out, m, "valueAxis", c.valueAxis);
    boolMember(out, m, "visible", c.visible);
    rangeMember(out, m, "xAxisRange", c.xAxisRange);
    stringMember(out, m, "xUnit", c.xUnit);
    stringMember(out, m, "yAxis2Label", c.yAxis2Label);
    rangeMember(out, m, "yAxis2Range", c.yAxis2Range);
    stringMember(out, m, "yAxisLabel", c.yAxisLabel);
    rangeMember(out, m, "yAxisRange", c.yAxisRange);
    // Spelled out instead of using stringMember(), since the last member must not be followed by a
    // comma.
    appendKey(out, m, "yUnit");
    ProjectDocument::appendString(out, c.yUnit);
    out.append('\n');
    appendIndent(out, indent);
    out.append('}');
}

} // namespace

// Doubles as Qt's JSON writer gives them: integral values below 2^64 as
// integers, others in the shorter of the decimal and exponent forms of the
// shortest round-trip digits (Qt's choice: decimal while the point stays
// within four places of the digits), exponents with a sign and two digits.
namespace {

// Writes at most 32 characters.
char* formatNumber(char* out, double value)
{
    // JSON has no NaN or infinity. In a point list the null reads back as 0, by way of pointsOf().
    if (!std::isfinite(value)) {
        std::memcpy(out, "null", 4);
        return out + 4;
    }
    char* const buf = out;
    const double magnitude = std::fabs(value);
    // The bound is 2^64, so the cast to unsigned long long cannot overflow. Negative zero is not
    // below zero and comes out as "0", without its sign.
    if (value == std::floor(value) && magnitude < 18446744073709551616.0) {
        char* p = buf;
        if (value < 0)
            *p++ = '-';
        return std::to_chars(p, buf + 32, static_cast<unsigned long long>(magnitude)).ptr;
    }
    char sci[40];
    // to_chars without a precision gives the fewest digits that read back as the same double, at
    // most 17, so sci and digits have room to spare.
    const char* end = std::to_chars(sci, sci + sizeof sci, magnitude, std::chars_format::scientific).ptr;
    const char* e = static_cast<const char*>(std::memchr(sci, 'e', size_t(end - sci)));
    char digits[24];
    int k = 0;
    for (const char* p = sci; p < e; ++p)
        if (*p != '.')
            digits[k++] = *p;
    int exponent = 0;
    // from_chars accepts a minus sign but no plus sign, so the plus is stepped over.
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, end, exponent);
    // The place of the decimal point counted from the first digit: 1234.5 has the digits 12345 and
    // decpt 4, while 0.00012 has the digits 12 and decpt -3.
    const int decpt = exponent + 1;
    char* p = buf;
    if (value < 0)
        *p++ = '-';
    // For 0.00012 the left side is 1 + 3 = 4, so it stays decimal; 0.000012 gives 5 and becomes
    // 1.2e-05. On the other side 2^64 has 17 digits and decpt 20, within 17 + 4, and is written as
    // 18446744073709552000, while 1e+20 has one digit and decpt 21 and keeps its exponent.
    const bool decimal = decpt <= 0 ? 1 - decpt <= 4 : decpt <= k + 4;
    if (decimal) {
        if (decpt <= 0) {
            *p++ = '0';
            *p++ = '.';
            for (int i = 0; i < -decpt; ++i)
                *p++ = '0';
            std::memcpy(p, digits, size_t(k));
            // No digits after the point are left in the next case. Only integral values of 2^64
            // and more get there, since smaller ones have returned above and a fraction has digits
            // behind its point.
            p += k;
        } else if (decpt >= k) {
            std::memcpy(p, digits, size_t(k));
            p += k;
            for (int i = k; i < decpt; ++i)
                *p++ = '0';
        } else {
            std::memcpy(p, digits, size_t(decpt));
            p += decpt;
            *p++ = '.';
            std::memcpy(p, digits + decpt, size_t(k - decpt));
            p += k - decpt;
        }
    } else {
        *p++ = digits[0];
        if (k > 1) {
            *p++ = '.';
            std::memcpy(p, digits + 1, size_t(k - 1));
            p += k - 1;
        }
        *p++ = 'e';
        const int x = decpt - 1;
        *p++ = x < 0 ? '-' : '+';
        const int ax = x < 0 ? -x : x;
        // Only the padding to two digits is done here; a three-digit exponent such as 1e-300 goes
        // out as it is.
        if (ax < 10)
            *p++ = '0';
        p = std::to_chars(p, buf + 32, ax).ptr;
    }
    return p;
}

} // namespace

void ProjectDocument::appendNumber(QByteArray& out, double value)
{
    char buf[32];
    out.append(buf, int(formatNumber(buf, value) - buf));
}

// Walks the UTF-16 units and writes UTF-8, quotes included. Characters beyond ASCII are written as
// themselves, not as escapes, except for lone surrogates.
void ProjectDocument::appendString(QByteArray& out, const QString& text)
{
    static const char hex[] = "0123456789abcdef";
    out.append('"');
    const ushort* u = text.utf16();
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        uint c = u[i];
        if (c < 0x80) {
            switch (c) {
            case '"': out.append("\\\""); break;
            case '\\': out.append("\\\\"); break;
            case '\b': out.append("\\b"); break;
            case '\f': out.append("\\f"); break;
            case '\n': out.append("\\n"); break;
            case '\r': out.append("\\r"); break;
            case '\t': out.append("\\t"); break;
            default:
                if (c < 0x20) {
                    const char esc[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                    out.append(esc, 6);
                } else {
                    out.append(char(c));
                }
            }
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
            // The increment uses up the second half of the pair, so that the loop does not meet it
            // again as a lone surrogate.
            c = QChar::surrogateToUcs4(ushort(c), u[++i]);
        } else if (QChar::isSurrogate(c)) {
            const char esc[] = {'\\', 'u', hex[c >> 12], hex[(c >> 8) & 15], hex[(c >> 4) & 15], hex[c & 15]};
            out.append(esc, 6);
            continue;
        }
        appendUtf8(out, c);
    }
    out.append('"');
}

// Starts where the line stands, so the caller writes the indent or the key first; indent is the
// level of that line. Arrays and objects call this again one level deeper, and an empty one still
// takes two lines.
void ProjectDocument::appendValue(QByteArray& out, const QJsonValue& value, int indent)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        appendBool(out, value.toBool());
        break;
    case QJsonValue::Double:
        appendNumber(out, value.toDouble());
        break;
    case QJsonValue::String:
        appendString(out, value.toString());
        break;
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        out.append("[\n");
        for (int i = 0; i < array.size(); ++i) {
            appendIndent(out, indent + 1);
            appendValue(out, array.at(i), indent + 1);
            out.append(i + 1 < array.size() ? ",\n" : "\n");
        }
        appendIndent(out, indent);
        out.append(']');
        break;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        out.append("{\n");
        int i = 0;
        for (auto it = object.constBegin(); it != object.constEnd(); ++it, ++i) {
            appendIndent(out, indent + 1);
            appendString(out, it.key());
            out.append(": ");
            appendValue(out, it.value(), indent + 1);
            out.append(i + 1 < object.size() ? ",\n" : "\n");
        }
        appendIndent(out, indent);
        out.append('}');
        break;
    }
    // Null, and also Undefined, which JSON cannot express.
    default:
        out.append("null");
    }
}

QByteArray ProjectDocument::write(const QVector<Curve>& curves, const InterfaceAttribute& attribute,
                                  const QJsonArray& labelList)
{
    QByteArray text;
    // This sink cannot fail, so the result of the call carries nothing and is dropped.
    write(curves, attribute, labelList, [&text](QByteArray& piece) {
        text.append(piece);
        return true;
    });
    return text;
}

// The members go out in ascending key order here too. False means that the sink refused a piece;
// the pieces before it have been handed over by then, so undoing a half-written document is up to
// the caller.
bool ProjectDocument::write(const QVector<Curve>& curves, const InterfaceAttribute& attribute,
                            const QJsonArray& labelList, const Sink& sink)
{
    constexpr int pieceSize = 4 << 20;
    QByteArray out;
    out.reserve(pieceSize + pieceSlack);
    // Holds pointers to out and sink, and so must not outlive this call.
    PieceSink pieces{&out, &sink, pieceSize};
    out.append("{\n");
    appendKey(out, 1, "curveList");
    out.append("[\n");
    for (int i = 0; i < curves.size(); ++i) {
        appendIndent(out, 2);
        appendCurve(out, 2, curves.at(i), pieces);
        out.append(i + 1 < curves.size() ? ",\n" : "\n");
        // Between two curves is the one place where writing stops early; a large curve hands over
        // its pieces inside appendPoints().
        if (!pieces.flushIfFull())
            return false;
    }
    appendIndent(out, 1);
    out.append("],\n");
    appendKey(out, 1, "interfaceAttribute");
    out.append("{\n");
    appendKey(out, 2, "isXAxisLogMode");
    appendBool(out, attribute.isXAxisLogMode);
    out.append(",\n");
    appendKey(out, 2, "isYAxis2LogMode");
    appendBool(out, attribute.isYAxis2LogMode);
    out.append(",\n");
    appendKey(out, 2, "isYAxis3LogMode");
    appendBool(out, attribute.isYAxis3LogMode);
    out.append(",\n");
    appendKey(out, 2, "isYAxisLogMode");
    appendBool(out, attribute.isYAxisLogMode);
    out.append('\n');
    appendIndent(out, 1);
    out.append("},\n");
    appendKey(out, 1, "labelList");
    // The label list is appended whole, without a flush in between, so out may grow beyond its
    // reserve here.
    appendValue(out, labelList, 1);
    out.append(",\n");
    appendKey(out, 1, "type");
    // holdsLabelsAlone() looks for this type.
    out.append("\"curveList\"\n}\n");
    // Sends the rest and also reports a failure that an earlier flush inside a curve left behind.
    return pieces.flush();
}

// Gives one point per entry, whatever the entry is, so the count matches the array. The first and
// the last element count: [1, 2, 3] gives (1, 3), [5] gives (5, 5), and an empty or non-array
// entry gives (0, 0). Elements that are not numbers become 0, and a value that is no array gives
// no points.
ProjectDocument::Points ProjectDocument::pointsOf(const QJsonValue& curveData)
{
    Points points;
    const QJsonArray array = curveData.toArray();
    points.x.reserve(array.size());
    points.y.reserve(array.size());
    for (const QJsonValue& entry : array) {
        const QJsonArray pair = entry.toArray();
        points.x.append(pair.isEmpty() ? 0.0 : pair.first().toDouble());
        points.y.append(pair.isEmpty() ? 0.0 : pair.last().toDouble());
    }
    return points;
}

namespace {

// A recursive-descent JSON parser over untrusted bytes: bounded nesting, no
// reading past the end, numbers by std::from_chars.
class Parser
{
public:
    // Only pointers into the text are kept, so the array has to outlive the parser and stay
    // unchanged.
    Parser(const QByteArray& text, bool split)
        : m_p(text.constData()), m_begin(text.constData()), m_end(text.constData() + text.size()),
          m_split(split)
    {
    }

    bool parseTop(ProjectDocument::Parsed* result)
    {
        skipBlanks();
        if (m_p >= m_end || *m_p != '{')
            return fail("no JSON object");
        // Has to be set before the first object is parsed, since curve lists write their points
        // through it on the way. After a failure the result may be half filled.
        m_result = result;
        QJsonValue top;
        if (!parseObject(top, 0, Context::Top))
            return false;
        skipBlanks();
        if (m_p != m_end)
            return fail("text after the JSON object");
        result->top = top.toObject();
        return true;
    }

    QString error;

private:
    // Tells each value where it stands, so that "curveData" is split off only in an element of the
    // top-level "curveList"; the same name inside a label stays an ordinary member. Without
    // m_split nothing gets beyond Top and Other.
    enum class Context { Top, CurveList, Curve, Other };
    // Each level of nesting costs a few stack frames, so the limit keeps a file of nothing but
    // brackets from using up the stack.
    static constexpr int maxDepth = 256;

    // The first message wins, because it is set where the parsing stopped; callers further out may
    // only add vaguer ones. The return value is always false, which allows "return fail(...)".
    bool fail(const char* what)
    {
        if (error.isEmpty())
            error = QString::fromLatin1(what) + QStringLiteral(" at byte ")
                    + QString::number(m_p - m_begin);
        return false;
    }

    void skipBlanks()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    // Blanks are skipped even when the character is not there. A miss sets no error, since for
    // callers asking for an optional comma or an early closing bracket it is a normal answer.
    bool expect(char c)
    {
        skipBlanks();
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    bool literal(const char* word)
    {
        const size_t n = std::strlen(word);
        // The length is compared first, so memcmp() does not read past the end.
        if (size_t(m_end - m_p) < n || std::memcmp(m_p, word, n) != 0)
            return fail("unknown literal");
        m_p += n;
        return true;
    }

    bool parseNumber(double& value)
    {
        const char* start = m_p;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        // Asking for a digit here keeps out the words "inf" and "nan", which from_chars would
        // accept but JSON does not know.
        if (m_p >= m_end || !(*m_p >= '0' && *m_p <= '9'))
            return fail("bad number");
        // Numbers beyond the range of a double are refused, as Qt refuses them.
        const auto [ptr, ec] = std::from_chars(start, m_end, value);
        if (ec != std::errc())
            return fail("bad number");
        m_p = ptr;
        return true;
    }

    bool hex4(uint& value)
    {
        if (m_end - m_p < 4)
            return fail("bad escape");
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = *m_p++;
            value <<= 4;
            if (c >= '0' && c <= '9')
                value |= uint(c - '0');
            else if (c >= 'a' && c <= 'f')
                value |= uint(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                value |= uint(c - 'A' + 10);
            else
                return fail("bad escape");
        }
        return true;
    }

    bool parseString(QString& text)
    {
        ++m_p; // opening quote
        const char* start = m_p;
        // The common case: a string without escapes is converted straight from the text, with no
        // copy in between.
        while (m_p < m_end && *m_p != '"' && *m_p != '\\' && static_cast<unsigned char>(*m_p) >= 0x20)
            ++m_p;
        if (m_p < m_end && *m_p == '"') {
            text = QString::fromUtf8(start, int(m_p - start));
            ++m_p;
            return true;
        }
        // Here the scan has met a backslash, a control character or the end. The bytes so far are
        // kept, and the loop goes on from that spot, gathering UTF-8 that is converted once at the
        // closing quote.
        QByteArray bytes(start, int(m_p - start));
        while (m_p < m_end) {
            const char c = *m_p++;
            if (c == '"') {
                text = QString::fromUtf8(bytes);
                return true;
            }
            if (static_cast<unsigned char>(c) < 0x20)
                return fail("control character in a string");
            if (c != '\\') {
                bytes.append(c);
                continue;
            }
            if (m_p >= m_end)
                break;
            const char e = *m_p++;
            switch (e) {
            case '"': bytes.append('"'); break;
            case '\\': bytes.append('\\'); break;
            case '/': bytes.append('/'); break;
            case 'b': bytes.append('\b'); break;
            case 'f': bytes.append('\f'); break;
            case 'n': bytes.append('\n'); break;
            case 'r': bytes.append('\r'); break;
            case 't': bytes.append('\t'); break;
            case 'u': {
                uint c1 = 0;
                if (!hex4(c1))
                    return false;
                if (QChar::isHighSurrogate(c1) && m_end - m_p >= 6 && m_p[0] == '\\' && m_p[1] == 'u') {
                    const char* save = m_p;
                    m_p += 2;
                    uint c2 = 0;
                    if (!hex4(c2))
                        return false;
                    if (QChar::isLowSurrogate(c2))
                        c1 = QChar::surrogateToUcs4(ushort(c1), ushort(c2));
                    else
                        m_p = save;
                }
                // A surrogate left without its partner cannot be written as UTF-8, so the
                // replacement character stands in for it.
                appendUtf8(bytes, QChar::isSurrogate(c1) ? 0xfffd : c1);
                break;
            }
            default:
                return fail("bad escape");
            }
        }
        return fail("unterminated string");
    }

    // The point list of a curve, the bulk of a project. Anything but arrays
    // of numbers goes the general way and is converted by the same rule.
    bool parsePoints(ProjectDocument::Points& points, int depth)
    {
        const char* start = m_p;
        if (parsePointsFast(points))
            return true;
        // The quick attempt may have moved on, set an error and added points. All three are
        // undone, since a stale error would otherwise hide a later one: fail() keeps the first. A
        // list such as [[1, null]] comes this way and yields (1, 0).
        m_p = start;
        error.clear();
        points = {};
        QJsonValue value;
        if (!parseValue(value, depth, Context::Other))
            return false;
        points = ProjectDocument::pointsOf(value);
        return true;
    }

    // Takes only lists in which each point is exactly two numbers. False here need not mean broken
    // JSON, only that parsePoints() has to try the general way, so most misses set no message.
    bool parsePointsFast(ProjectDocument::Points& points)
    {
        if (!expect('['))
            return false;
        if (expect(']'))
            return true;
        do {
            if (!expect('['))
                return false;
            double x = 0, y = 0;
            skipBlanks();
            if (!parseNumber(x))
                return false;
            if (!expect(','))
                return false;
            skipBlanks();
            if (!parseNumber(y))
                return false;
            if (!expect(']'))
                return false;
            points.x.append(x);
            points.y.append(y);
        } while (expect(','));
        return expect(']');
    }

    bool parseValue(QJsonValue& value, int depth, Context context)
    {
        // Checked here because each nested array and object passes through; the top object counts
        // as depth 0.
        if (depth > maxDepth)
            return fail("nesting too deep");
        skipBlanks();
        if (m_p >= m_end)
            return fail("unexpected end");
        switch (*m_p) {
        case '{':
            return parseObject(value, depth, context);
        case '[':
            return parseArray(value, depth, context);
        case '"': {
            QString text;
            if (!parseString(text))
                return false;
            value = text;
            return true;
        }
        case 't':
            value = true;
            return literal("true");
        case 'f':
            value = false;
            return literal("false");
        case 'n':
            value = QJsonValue(QJsonValue::Null);
            return literal("null");
        // Any other character lands here, so stray text is reported as a bad number.
        default: {
            double number = 0;
            if (!parseNumber(number))
                return false;
            value = number;
            return true;
        }
        }
    }

    bool parseArray(QJsonValue& value, int depth, Context context)
    {
        ++m_p;
        QJsonArray array;
        const Context elementContext = context == Context::CurveList ? Context::Curve : Context::Other;
        if (!expect(']')) {
            do {
                // The list is added before the element is read, so that last() is its own while it
                // is parsed. An element without "curveData", or one that is no object, keeps an
                // empty list, and so the index in curveData stays the index in "curveList".
                if (elementContext == Context::Curve)
                    m_result->curveData.append(ProjectDocument::Points());
                QJsonValue element;
                if (!parseValue(element, depth + 1, elementContext))
                    return false;
                array.append(element);
            } while (expect(','));
            if (!expect(']'))
                return fail("expected ']'");
        }
        value = array;
        return true;
    }

    using Member = std::pair<QString, QJsonValue>;

    // A QJsonObject searches and shifts its members on every insertion, so
    // members in random order cost the square of their count. In ascending
    // key order each insertion lands at the end: the members are put in that
    // order first, by a stable sort, so that of equal keys the last one
    // written is inserted last and wins.
    static QJsonObject objectOf(std::vector<Member>& members)
    {
        const auto byKey = [](const Member& a, const Member& b) { return a.first < b.first; };
        if (!std::is_sorted(members.begin(), members.end(), byKey))
            std::stable_sort(members.begin(), members.end(), byKey);
        QJsonObject object;
        for (const Member& member : members)
            object.insert(member.first, member.second);
        return object;
    }

    bool parseObject(QJsonValue& value, int depth, Context context)
    {
        ++m_p;
        std::vector<Member> members;
        if (!expect('}')) {
            do {
                skipBlanks();
                if (m_p >= m_end || *m_p != '"')
                    return fail("expected a member name");
                QString key;
                if (!parseString(key))
                    return false;
                if (!expect(':'))
                    return fail("expected ':'");
                if (context == Context::Curve && m_split && key == QLatin1String("curveData")) {
                    skipBlanks();
                    // parsePointsFast() appends, so the points of an earlier "curveData" in the
                    // same curve have to go first.
                    m_result->curveData.last() = {};
                    // Every "curveData" of a curve goes this way, the last one's points staying.
                    if (!parsePoints(m_result->curveData.last(), depth + 1))
                        return false;
                    // Goes on to the comma test of the loop, leaving the member out of the object:
                    // in a split document the points are found in curveData alone.
                    continue;
                }
                const Context memberContext =
                    context == Context::Top && m_split && key == QLatin1String("curveList")
                        ? Context::CurveList
                        : Context::Other;
                // A repeated "curveList" replaces the earlier one in the object, so the point
                // lists start anew as well and keep matching the one that stays.
                if (memberContext == Context::CurveList)
                    m_result->curveData.clear();
                QJsonValue member;
                if (!parseValue(member, depth + 1, memberContext))
                    return false;
                members.emplace_back(std::move(key), std::move(member));
            } while (expect(','));
            if (!expect('}'))
                return fail("expected '}'");
        }
        value = objectOf(members);
        return true;
    }

    const char* m_p;
    const char* m_begin;
    const char* m_end;
    bool m_split;
    ProjectDocument::Parsed* m_result = nullptr;
};

} // namespace

// Works on a local result, so that on failure the caller's is left as it was. The error pointer
// may be null and is written only on failure.
bool ProjectDocument::parse(const QByteArray& text, Parsed* result, bool splitCurveData, QString* error)
{
    Parsed parsed;
    Parser parser(text, splitCurveData);
    if (!parser.parseTop(&parsed)) {
        if (error)
            *error = parser.error;
        return false;
    }
    // A "curveList" that is no array keeps no point lists.
    if (!parsed.top.value(QStringLiteral("curveList")).isArray())
        parsed.curveData.clear();
    *result = std::move(parsed);
    return true;
}

// A document whose "curveList" is missing or is no array counts as well, since toArray() then
// gives an empty array; the type is what has to be right.
bool ProjectDocument::holdsLabelsAlone(const QJsonObject& top)
{
    return top.value(QStringLiteral("type")).toString() == QLatin1String("curveList") &&
           top.value(QStringLiteral("curveList")).toArray().isEmpty();
}

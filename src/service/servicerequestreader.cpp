/*
 * Reads the JSON text of a service request into curves and returns an empty string, or the text of
 * the fault that comes first. Parser is a cursor over text it does not own; its composite readers
 * take callbacks that must consume exactly one value. The structure pass fills in names and flags
 * and leaves a NumberList for each marked array. Only when that pass has ended, and the curves no
 * longer move, do those lists append their numbers to the curves' keys and values. The checks
 * across lists, such as equal lengths, come last, once no syntax fault is left to report.
 */
#include "service/servicerequestreader.h"

#include "platform/freshmemory.h"
#include "platform/parallelwork.h"

#include <QMap>
#include <QPair>

#include <QtGlobal>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace {

// Reading methods return false once a fault is recorded, and callers must then return at once
// without moving the cursor, so that the message and offset() name the same byte. The text needs
// no terminating zero: each access is checked against m_end first.
class Parser
{
public:
    Parser(const char* data, std::size_t size) : m_p(data), m_begin(data), m_end(data + size) {}
    // A part [from, to) of the text that begins at begin (offsets in
    // messages count from there).
    Parser(const char* begin, const char* from, const char* to)
        : m_p(from), m_begin(begin), m_end(to)
    {
    }

    QString error;

    bool failed() const { return !error.isEmpty(); }
    // The first message is kept, so outer levels can pass a false upwards without overwriting the
    // cause. Returning false lets a caller record the fault and leave in one statement.
    bool fail(const char* what)
    {
        if (error.isEmpty())
            error = QStringLiteral("invalid request at byte %1: %2")
                        .arg(qint64(m_p - m_begin))
                        .arg(QLatin1String(what));
        return false;
    }

    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }
    bool atEnd()
    {
        space();
        return m_p == m_end;
    }
    bool expect(char c)
    {
        space();
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return fail("unexpected character");
    }
    // Skips white space but leaves the character itself unread; at the end of the text it answers
    // false without recording a fault.
    bool peek(char c)
    {
        space();
        return m_p < m_end && *m_p == c;
    }

    // Calls member(key) for each member; member reads the value.
    template <class Member> bool object(Member member, int depth)
    {
        // Bounds the recursion, so that deeply nested input ends in a message and not in an
        // exhausted stack. The outermost object has depth 0, and each member or element is read
        // one deeper.
        if (depth > 64)
            return fail("nested too deep");
        if (!expect('{'))
            return false;
        if (peek('}')) {
            ++m_p;
            return true;
        }
        for (;;) {
            std::string key;
            // The key is new for each member because string() appends. A repeated key reaches the
            // callback again, which decides what that means. After a comma the loop demands
            // another key, so {"a":1,} fails here at the closing brace.
            if (!string(key) || !expect(':') || !member(key, depth + 1))
                return false;
            if (peek(',')) {
                ++m_p;
                continue;
            }
            return expect('}');
        }
    }
    template <class Element> bool array(Element element, int depth)
    {
        if (depth > 64)
            return fail("nested too deep");
        if (!expect('['))
            return false;
        if (peek(']')) {
            ++m_p;
            return true;
        }
        for (;;) {
            if (!element(depth + 1))
                return false;
            if (peek(',')) {
                ++m_p;
                continue;
            }
            return expect(']');
        }
    }

    // Appends the decoded text to out without clearing it. Bytes from 0x20 up other than quote and
    // backslash are copied as they are, so UTF-8 passes through unchecked.
    bool string(std::string& out)
    {
        if (!expect('"'))
            return false;
        for (;;) {
            if (m_p >= m_end)
                return fail("unterminated string");
            const char c = *m_p++;
            if (c == '"')
                return true;
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be
            // negative and be taken for a control character.
            if (static_cast<unsigned char>(c) < 0x20)
                return fail("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_p >= m_end)
                return fail("unterminated string");
            const char e = *m_p++;
            switch (e) {
            case '"':
                out += '"';
                break;
            case '\\':
                out += '\\';
                break;
            case '/':
                out += '/';
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = 0;
                if (!hex4(code))
                    return false;
                if (code >= 0xD800 && code < 0xDC00) {
                    unsigned low = 0;
                    if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                        return fail("lone surrogate");
                    m_p += 2;
                    if (!hex4(low) || low < 0xDC00 || low >= 0xE000)
                        return fail("lone surrogate");
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code < 0xE000) {
                    return fail("lone surrogate");
                }
                utf8(code, out);
                break;
            }
            default:
                return fail("bad escape");
            }
        }
    }

    // Accepts null as NaN, the counterpart of writeNumber(), which writes non-finite values as
    // null; an infinity that was sent therefore comes back as NaN.
    bool number(double& out)
    {
        space();
        if (m_p < m_end && *m_p == 'n') {
            if (!literal("null"))
                return false;
            out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        const char* start = m_p;
        const char* digits = start < m_end && *start == '-' ? start + 1 : start;
        // A digit is demanded up front because from_chars by itself would also take words such as
        // "inf" and "nan", which JSON does not have.
        if (digits >= m_end || *digits < '0' || *digits > '9')
            return fail("number expected");
        // The number's own characters only: the reader is handed no more
        // than it has to look at.
        const char* end = digits;
        while (end < m_end && ((*end >= '0' && *end <= '9') || *end == '.' || *end == 'e' ||
                               *end == 'E' || *end == '+' || *end == '-'))
            ++end;
        const auto result = std::from_chars(start, end, out);
        if (result.ec != std::errc())
            return fail("number out of range");
        // Continues where the conversion stopped, not at the end of the scanned characters. In
        // "1-2" the scan covers all three but the number is 1, and the list then fails at the "-".
        m_p = result.ptr;
        return true;
    }

    // Where the array ahead would end if it is a list of numbers (which
    // holds no "]"): just past the first "]", or null without one.
    const char* numberListEnd()
    {
        // Skipping the space here also puts the cursor on the "[", so position() called afterwards
        // gives the start of the list.
        space();
        if (m_p >= m_end || *m_p != '[')
            return nullptr;
        const char* close =
            static_cast<const char*>(std::memchr(m_p, ']', std::size_t(m_end - m_p)));
        return close ? close + 1 : nullptr;
    }
    const char* position() const { return m_p; }
    void moveTo(const char* p) { m_p = p; }
    qint64 offset() const { return qint64(m_p - m_begin); }

    bool boolean(bool& out)
    {
        space();
        if (m_p < m_end && *m_p == 't') {
            out = true;
            return literal("true");
        }
        // Whatever does not begin with "t" is compared with "false", so a number or a string here
        // ends as a bad literal.
        out = false;
        return literal("false");
    }

    // Discards a value but still parses it in full, so a malformed value under an unknown key is a
    // fault as well.
    bool skip(int depth)
    {
        if (depth > 64)
            return fail("nested too deep");
        space();
        if (m_p >= m_end)
            return fail("value expected");
        switch (*m_p) {
        case '{':
            return object([this](const std::string&, int d) { return skip(d); }, depth);
        case '[':
            return array([this](int d) { return skip(d); }, depth);
        case '"': {
            std::string ignored;
            return string(ignored);
        }
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default: {
            double ignored;
            return number(ignored);
        }
        }
    }

private:
    bool literal(const char* word)
    {
        const std::size_t n = std::char_traits<char>::length(word);
        if (std::size_t(m_end - m_p) < n || std::char_traits<char>::compare(m_p, word, n) != 0)
            return fail("bad literal");
        m_p += n;
        return true;
    }
    // Shifts four digits into code, which must be zero on entry: 20AC grows as 0x2, 0x20, 0x20A,
    // 0x20AC.
    bool hex4(unsigned& code)
    {
        if (m_end - m_p < 4)
            return fail("bad escape");
        for (int i = 0; i < 4; ++i) {
            const char h = *m_p++;
            code <<= 4;
            if (h >= '0' && h <= '9')
                code |= unsigned(h - '0');
            else if (h >= 'a' && h <= 'f')
                code |= unsigned(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                code |= unsigned(h - 'A' + 10);
            else
                return fail("bad escape");
        }
        return true;
    }
    // Splits the code into groups of six bits behind a lead byte that tells the length: 0x20AC
    // becomes E2 82 AC. Surrogates must be resolved before the call.
    static void utf8(unsigned code, std::string& out)
    {
        if (code < 0x80) {
            out += char(code);
        } else if (code < 0x800) {
            out += char(0xC0 | (code >> 6));
            out += char(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += char(0xE0 | (code >> 12));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        } else {
            out += char(0xF0 | (code >> 18));
            out += char(0x80 | ((code >> 12) & 0x3F));
            out += char(0x80 | ((code >> 6) & 0x3F));
            out += char(0x80 | (code & 0x3F));
        }
    }

    const char* m_p;
    const char* m_begin;
    const char* m_end;
};

} // namespace

namespace {

// The numbers of one list, read from [from, to) of the text into the
// values of a curve: room for them first (the commas plus one), then one
// pass. On a fault, its message and its offset in the text.
struct NumberList
{
    // Index into the curves. It is set while the curve is still being read, as the place that
    // curve will take once appended.
    int curve;
    bool keys;
    const char* from;
    const char* to;
    // Nesting depth at which the list was met, so the depth limit holds in the second pass too.
    int depth;
    QString error;
    // Stays -1 while no fault is found; this, not the message, is what the caller tests.
    qint64 errorOffset = -1;

    void read(const char* text, QVector<double>& out, qint64 maxNumbers)
    {
        // "[1,2,3]" has two commas and so three numbers; "[]" is counted as one. Numbers already
        // in out count towards the limit, since a repeated key appends to the same values.
        const qint64 commas = std::count(from, to, ',');
        // Counted before any room is made: a list of hundreds of millions
        // of numbers is refused, not grown until memory runs out.
        if (commas + 1 + out.size() > maxNumbers) {
            errorOffset = from - text;
            error = QStringLiteral("invalid request at byte %1: a list of more than %2 numbers")
                        .arg(errorOffset)
                        .arg(maxNumbers);
            return;
        }
        out.reserve(out.size() + int(commas + 1));
        // Const access avoids a needless detach check. The room is reserved beforehand, so the
        // appends below fill the very memory prepared here.
        const double* first = std::as_const(out).data();
        FreshMemory::prepareForWriting(first, first + out.capacity());
        Parser p(text, from, to);
        const bool ok = p.array(
            [&p, &out](int) {
                double value;
                if (!p.number(value))
                    return false;
                out.append(value);
                return true;
            },
            depth);
        // A list that reads to its end closes at its first "]", the end of
        // the part.
        if (!ok) {
            error = p.error;
            errorOffset = p.offset();
        }
    }
};

} // namespace

// The text is read in two passes: one over its structure that marks where
// each list of numbers lies, skipping it, then the lists, side by side on
// the free threads. The first fault in the text is the one reported, as a
// single pass would.
QString ServiceRequestReader::read(const char* data, std::size_t size, QVector<Curve>& curves,
                                   qint64 maxListNumbers)
{
    // The upper bound of 2^26 keeps the counts within the int that QVector sizes use; a limit of
    // zero or less becomes 1.
    maxListNumbers = std::clamp<qint64>(maxListNumbers, 1, qint64(1) << 26);
    // After a fault the curves may hold part of the request, so a caller must go by the returned
    // text.
    curves.clear();
    Parser p(data, size);
    QVector<NumberList> lists;
    auto numbers = [&p, &lists, &curves](bool keys) {
        return [&p, &lists, &curves, keys](const std::string&, int depth) {
            // Repeated here because a marked list bypasses array(), which would otherwise check
            // the depth.
            if (depth > 64)
                return p.fail("nested too deep");
            const char* to = p.numberListEnd();
            // Null means that the value does not open with "[" or that no "]" follows, so the
            // array call below always ends in a fault.
            if (!to) {
                // No list of numbers to mark: the single pass finds the fault.
                return p.array(
                    [&p](int) {
                        double ignored;
                        return p.number(ignored);
                    },
                    depth);
            }
            lists.append({curves.size(), keys, p.position(), to, depth, QString(), -1});
            p.moveTo(to);
            return true;
        };
    };
    auto curve = [&](int depth) {
        Curve c;
        const bool ok = p.object(
            [&](const std::string& key, int d) {
                if (key == "curveData")
                    return p.object(
                        [&](const std::string& k, int dd) {
                            if (k == "x")
                                return numbers(true)(k, dd);
                            if (k == "y")
                                return numbers(false)(k, dd);
                            return p.skip(dd);
                        },
                        d);
                if (key == "name") {
                    std::string name;
                    if (!p.string(name))
                        return false;
                    c.name = QString::fromUtf8(name.data(), int(name.size()));
                    return true;
                }
                if (key == "isInLogAxis")
                    return p.boolean(c.isInLogAxis);
                return p.skip(d);
            },
            depth);
        // A curve that fails is not appended, though its marked lists already carry the index it
        // would have had.
        if (ok)
            curves.append(std::move(c));
        return ok;
    };
    // Tells a missing list from an empty one: "curveList": [] is a valid request without curves.
    bool sawCurveList = false;
    const bool ok = p.object(
        [&](const std::string& key, int depth) {
            if (key != "requestData")
                return p.skip(depth);
            return p.object(
                [&](const std::string& k, int d) {
                    if (k != "curveList")
                        return p.skip(d);
                    sawCurveList = true;
                    return p.array(curve, d);
                },
                depth);
        },
        0);
    // The lists of a curve left incomplete by a fault are read too: their
    // faults may come first.
    if (!lists.isEmpty() && curves.size() <= lists.last().curve)
        curves.resize(lists.last().curve + 1);
    // The lists of one curve side, in text order, on one thread.
    QVector<QVector<int>> sides;
    // Groups by curve and side so that no two threads append to the same values. With "x" given
    // twice and "y" once, lists 0 and 1 form one group and list 2 another.
    QMap<QPair<int, bool>, int> sideOf;
    for (int i = 0; i < lists.size(); ++i) {
        const QPair<int, bool> side(lists[i].curve, lists[i].keys);
        if (!sideOf.contains(side)) {
            sideOf.insert(side, sides.size());
            sides.append(QVector<int>());
        }
        sides[sideOf.value(side)].append(i);
    }
    ParallelWork::forEach(
        sides.size(),
        [&](int s) {
            for (int i : sides[s]) {
                NumberList& list = lists[i];
                Curve& c = curves[list.curve];
                list.read(data, list.keys ? c.keys : c.values, maxListNumbers);
                // Later lists of this side lie further on in the text and cannot hold the first
                // fault; other sides still run, as theirs may lie earlier.
                if (list.errorOffset >= 0)
                    break;
            }
        },
        qint64(size), qint64(1) << 20);
    const NumberList* firstFault = nullptr;
    for (const NumberList& list : lists)
        if (list.errorOffset >= 0 && (!firstFault || list.errorOffset < firstFault->errorOffset))
            firstFault = &list;
    // For "x": [[1],2] the structure pass resumes after the first "]" and fails at the 2, while
    // the marked part "[[1]" fails at its second "[". The smaller offset wins, so the message
    // names the inner bracket.
    if (firstFault && (ok || firstFault->errorOffset <= p.offset()))
        return firstFault->error;
    if (!ok)
        return p.error;
    if (!p.atEnd())
        return QStringLiteral("invalid request: text after the object");
    if (!sawCurveList)
        return QStringLiteral("invalid request: no \"requestData\".\"curveList\"");
    // Keys and values pair up by index, so their counts must agree. A curve with neither list
    // passes as an empty one, 0 against 0.
    for (int i = 0; i < curves.size(); ++i)
        if (curves.at(i).keys.size() != curves.at(i).values.size())
            return QStringLiteral("invalid request: curve %1 has %2 keys and %3 values")
                .arg(i)
                .arg(curves.at(i).keys.size())
                .arg(curves.at(i).values.size());
    return QString();
}

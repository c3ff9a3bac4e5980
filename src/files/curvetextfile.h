#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>
#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/freshmemory.h"

// The curve text file: a tab-separated table with two columns per curve
// under a header of "x" + state tags and the curve name, CRLF line ends, and
// ":(" for the cells of a curve that has no more points.
class CurveTextFile
{
public:
    struct Point
    {
        Point() = default;
        Point(double k, double v) : key(k), value(v) {}
        double key;
        double value;
    };

    // One column pair of a header: the x field with its tags and the name.
    struct HeaderField
    {
        QString tagField;
        QString name;
    };

    struct Column
    {
        HeaderField header;
        QVector<Point> points; // in file order; equal keys are kept
    };

    // A curve to write, read in place: count points whose keys and values
    // lie stride doubles apart, in ascending key order.
    struct ColumnView
    {
        QString tagField;
        QString name;
        const double* keys = nullptr;
        const double* values = nullptr;
        qsizetype count = 0;
        qsizetype stride = 1;
    };

    enum class NumberForm {
        Text,          // 'g' with 15 significant digits, a blank before each tab
        OlderEncrypted // 'f' with 15 digits after the point
    };

    // Files larger than this are refused rather than read into memory.
    static constexpr qsizetype maxFileSize = qsizetype(1) << 30;
    // Headers naming more curves than this are refused: far beyond any
    // measurement, and each curve becomes a graph and a legend entry.
    static constexpr int maxCurves = 10000;

    // The whole table; an empty list gives "\r\n" alone.
    static QByteArray write(const QVector<ColumnView>& columns, NumberForm form = NumberForm::Text);
    // The same bytes handed to put piece by piece, in order (put may be
    // called from any thread, one call at a time). False when put refused
    // a piece; nothing is handed on after it.
    using Sink = std::function<bool(const QByteArray&)>;
    static bool write(const QVector<ColumnView>& columns, NumberForm form, const Sink& put);
    // A name as the header carries it: blanks and tabs would split it into two fields.
    static QString headerName(const QString& name);

    // The first line, decoded (UTF-8, else Windows-1252); rowsStart is set to
    // the byte after its line end.
    static QString firstLine(const QByteArray& bytes, qsizetype* rowsStart = nullptr);
    // The column pairs of a header line: tabs and blanks separate fields,
    // "`" reads as "_", and an odd last field is dropped. Names as stored
    // keep their grave accents, so that the working space's own snapshots
    // bring split pieces back under their names.
    enum class Names { Normalised, AsStored };
    static QVector<HeaderField> headerFields(const QString& headerLine,
                                             Names names = Names::Normalised);
    // Reads the row lines from pos into one point list per column, in one
    // pass: cell 2k is x and cell 2k + 1 is y of column k; a cell that is no
    // finite number skips that point, cells beyond the columns are ignored.
    static void readRows(const QByteArray& bytes, qsizetype pos, QVector<QVector<Point>>& columns);
    // The same into points of the caller's type, built from (key, value), so
    // the chart's own point lists are filled without a copy in between.
    template <typename PointT>
    static void readRowsInto(const QByteArray& bytes, qsizetype pos,
                             QVector<QVector<PointT>>& columns);
    // Header and rows together.
    static QVector<Column> read(const QByteArray& bytes, Names names = Names::Normalised);
};

namespace curvetextdetail {
// Writes the number as std::to_chars in its general form with 15 significant
// digits (printf's "%.15g") writes it, and returns the end; out needs room
// for 32 bytes.
// Most numbers take a fast exact path; the rest go to to_chars itself.
char* writeFifteenDigits(char* out, double value);

inline bool isBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\v' || c == '\f';
}

// A number as std::from_chars reads it. Most cells are plain decimals of at
// most 19 digits whose exponent lies within 22 of them: their digits and the
// power of ten are then both exact doubles, and one multiplication or
// division of the two rounds exactly as from_chars does, at a fraction of its
// cost. Everything else goes to from_chars itself.
inline std::from_chars_result readDouble(const char* first, const char* last, double& value)
{
    static constexpr double powersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                             1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                             1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const auto isDigit = [](char c) { return unsigned(c - '0') < 10u; };
    const char* p = first;
    const bool negative = p < last && *p == '-';
    if (negative)
        ++p;
    std::uint64_t digits = 0;
    int count = 0, exponent = 0;
    for (; p < last && isDigit(*p); ++p, ++count)
        digits = digits * 10 + unsigned(*p - '0');
    if (p < last && *p == '.') {
        for (++p; p < last && isDigit(*p); ++p, ++count, --exponent)
            digits = digits * 10 + unsigned(*p - '0');
    }
    if (count == 0 || count > 19)
        return std::from_chars(first, last, value);
    if (p < last && (*p == 'e' || *p == 'E')) {
        // Without digits after it, the 'e' is no part of the number.
        const char* q = p + 1;
        const bool negativeExponent = q < last && *q == '-';
        if (q < last && (*q == '-' || *q == '+'))
            ++q;
        if (q < last && isDigit(*q)) {
            int written = 0, exponentDigits = 0;
            for (; q < last && isDigit(*q) && exponentDigits < 5; ++q, ++exponentDigits)
                written = written * 10 + (*q - '0');
            if (q < last && isDigit(*q))
                return std::from_chars(first, last, value);
            exponent += negativeExponent ? -written : written;
            p = q;
        }
    }
    if (digits > (std::uint64_t(1) << 53) || exponent < -22 || exponent > 22)
        return std::from_chars(first, last, value);
    const double magnitude = exponent < 0 ? double(digits) / powersOfTen[-exponent]
                                          : double(digits) * powersOfTen[exponent];
    value = negative ? -magnitude : magnitude;
    return {p, std::errc()};
}

// Fifteen digits round the top of the double range past it: DBL_MAX is
// written as 1.79769313486232e+308, which no double holds. A number beyond
// the largest double by no more than rounding it to fewer digits gives (2e308
// at most) reads as the largest double of its sign; numbers farther out, and
// those too small for a double, stay unread.
inline bool readRoundedTopOfRange(const char* first, const char* last, double* value)
{
    long double wide = 0;
    const auto result = std::from_chars(first, last, wide);
    if (result.ec != std::errc() || !(std::fabs(wide) > DBL_MAX) || std::fabs(wide) > 2e308L)
        return false;
    *value = std::signbit(wide) ? -DBL_MAX : DBL_MAX;
    return true;
}

// The number that starts a cell, blanks and one '+' before it allowed. Null
// unless a finite number is there; else the first byte after the number and
// the blanks behind it, so the cell is whole when that byte ends it (a tab,
// a line end or the end of the bytes). A blank, tab or line end can never be
// part of a number, so reading on past the cell gives what reading the cell
// alone would.
inline const char* parseNumber(const char* begin, const char* last, double* value)
{
    while (begin < last && isBlank(*begin))
        ++begin;
    if (begin < last && *begin == '+')
        ++begin;
    auto result = readDouble(begin, last, *value);
    if (result.ec == std::errc::result_out_of_range &&
        readRoundedTopOfRange(begin, result.ptr, value))
        result.ec = std::errc();
    if (result.ec != std::errc() || !std::isfinite(*value))
        return nullptr;
    const char* p = result.ptr;
    while (p < last && isBlank(*p))
        ++p;
    return p;
}

inline const char* findByte(const char* begin, const char* end, char c)
{
    return static_cast<const char*>(std::memchr(begin, c, size_t(end - begin)));
}
} // namespace curvetextdetail

template <typename PointT>
void CurveTextFile::readRowsInto(const QByteArray& bytes, qsizetype pos,
                                 QVector<QVector<PointT>>& columns)
{
    using curvetextdetail::findByte;
    using curvetextdetail::parseNumber;
    const int curveCount = columns.size();
    if (curveCount == 0)
        return;
    const char* data = bytes.constData();
    const char* const end = data + bytes.size();
    const char* line = data + std::min<qsizetype>(pos, bytes.size());

    // One line per row: reserving for the row count keeps each list to one
    // allocation. A list is reserved at its first point, and all reservations
    // together stay within what the bytes can hold (each point takes at least
    // four bytes), so a long header over short rows costs no more than the file.
    qsizetype rowEstimate = 1;
    for (const char* p = line; (p = findByte(p, end, '\n')); ++p)
        ++rowEstimate;
    rowEstimate = std::min<qsizetype>(rowEstimate, INT_MAX / 2);
    qsizetype reserveBudget = (end - line) / 4 + 1;

    // Lists reserved on one row lie together; their memory is prepared
    // before the next row writes to it.
    FreshMemory fresh;
    // One point is made here and copied in with each key and value: the
    // chart's points have an out-of-line constructor, and a call for every
    // point would cost the parse a third of its speed.
    PointT point;
    const auto append = [&](QVector<PointT>& column, double key, double value) {
        if (column.capacity() == 0 && reserveBudget > 0) {
            const qsizetype reserve = std::min(rowEstimate, reserveBudget);
            reserveBudget -= reserve;
            column.reserve(int(reserve));
            fresh.add(column.constData(), column.constData() + column.capacity());
        }
        point.key = key;
        point.value = value;
        column.append(point);
    };

    while (line < end) {
        // Numbers never hold a line end, so the cells are read up to the end
        // of the bytes; the line end is looked for only where a cell is not
        // a whole number, or to pass cells beyond the curves.
        const char* lineEnd = nullptr;
        const auto lineEndFrom = [&](const char* from) {
            if (!lineEnd) {
                const char* newline = findByte(from, end, '\n');
                lineEnd = newline ? newline : end;
            }
            return lineEnd;
        };
        const char* cell = line;
        for (int k = 0; k < curveCount; ++k) {
            // Cell 2k: a whole number ends at its tab; without a tab there is
            // no second cell and the pair is missing.
            double key, value;
            const char* tab = parseNumber(cell, end, &key);
            const bool keyRead = tab && tab < end && *tab == '\t';
            if (!keyRead) {
                tab = findByte(cell, lineEndFrom(cell), '\t');
                if (!tab)
                    break;
            }
            const char* yBegin = tab + 1;
            const char* yEnd = parseNumber(yBegin, end, &value);
            const bool valueRead = yEnd && (yEnd == end || *yEnd == '\t' || *yEnd == '\n');
            if (!valueRead)
                yEnd = findByte(yBegin, lineEndFrom(yBegin), '\t');
            else if (yEnd == end || *yEnd == '\n')
                lineEnd = yEnd;
            if (keyRead && valueRead)
                append(columns[k], key, value);
            if (!yEnd || yEnd == lineEnd)
                break;
            cell = yEnd + 1;
        }
        if (!fresh.isEmpty()) {
            fresh.prepareForWriting();
            fresh = FreshMemory();
        }
        lineEndFrom(cell);
        line = lineEnd < end ? lineEnd + 1 : end;
    }
}

#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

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

    // The whole table; an empty list gives "\r\n" alone.
    static QByteArray write(const QVector<ColumnView>& columns, NumberForm form = NumberForm::Text);
    // A name as the header carries it: blanks and tabs would split it into two fields.
    static QString headerName(const QString& name);

    // The first line, decoded (UTF-8, else Windows-1252); rowsStart is set to
    // the byte after its line end.
    static QString firstLine(const QByteArray& bytes, qsizetype* rowsStart = nullptr);
    // The column pairs of a header line: tabs and blanks separate fields,
    // "`" reads as "_", and an odd last field is dropped.
    static QVector<HeaderField> headerFields(const QString& headerLine);
    // Reads the row lines from pos into one point list per column, in one
    // pass: cell 2k is x and cell 2k + 1 is y of column k; a cell that is no
    // finite number skips that point, cells beyond the columns are ignored.
    static void readRows(const QByteArray& bytes, qsizetype pos, QVector<QVector<Point>>& columns);
    // The same into points of the caller's type, built from (key, value), so
    // the chart's own point lists are filled without a copy in between.
    template <typename PointT>
    static void readRowsInto(const QByteArray& bytes, qsizetype pos, QVector<QVector<PointT>>& columns);
    // Header and rows together.
    static QVector<Column> read(const QByteArray& bytes);
};

namespace curvetextdetail {
inline bool isBlank(char c)
{
    return c == ' ' || c == '\r' || c == '\v' || c == '\f';
}

// A whole cell as one finite number, blanks around it allowed.
inline bool parseCell(const char* begin, const char* end, double* value)
{
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    if (begin < end && *begin == '+')
        ++begin;
    if (begin == end)
        return false;
    const auto result = std::from_chars(begin, end, *value);
    return result.ec == std::errc() && result.ptr == end && std::isfinite(*value);
}
} // namespace curvetextdetail

template <typename PointT>
void CurveTextFile::readRowsInto(const QByteArray& bytes, qsizetype pos, QVector<QVector<PointT>>& columns)
{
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
    const qsizetype rowEstimate = std::min<qsizetype>(std::count(line, end, '\n') + 1, INT_MAX / 2);
    qsizetype reserveBudget = (end - line) / 4 + 1;
    const auto append = [&](QVector<PointT>& column, double key, double value) {
        if (column.capacity() == 0 && reserveBudget > 0) {
            const qsizetype reserve = std::min(rowEstimate, reserveBudget);
            reserveBudget -= reserve;
            column.reserve(int(reserve));
        }
        column.append(PointT(key, value));
    };

    while (line < end) {
        const auto* newline = static_cast<const char*>(std::memchr(line, '\n', size_t(end - line)));
        const char* lineEnd = newline ? newline : end;
        const char* cell = line;
        for (int k = 0; k < curveCount; ++k) {
            const auto* tab = static_cast<const char*>(std::memchr(cell, '\t', size_t(lineEnd - cell)));
            if (!tab)
                break; // no second cell: the pair is missing
            const char* yBegin = tab + 1;
            const auto* yTab = static_cast<const char*>(std::memchr(yBegin, '\t', size_t(lineEnd - yBegin)));
            const char* yEnd = yTab ? yTab : lineEnd;
            double key, value;
            if (curvetextdetail::parseCell(cell, tab, &key) && curvetextdetail::parseCell(yBegin, yEnd, &value))
                append(columns[k], key, value);
            if (!yTab)
                break;
            cell = yTab + 1;
        }
        line = newline ? newline + 1 : end;
    }
}

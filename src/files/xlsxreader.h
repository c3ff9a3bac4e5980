#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QXmlStreamReader;

// The cells of one worksheet, kept sparse and compact: a sheet with one far
// cell costs one entry, not rows x columns, and a number costs no text.
// Rows and columns count from 1. Cells are added in any order; finish()
// sorts them (a later cell at the same place wins) before they are read.
class XlsxCellTable
{
public:
    // Text of a cell (numbers in their shortest form); empty outside the stored cells.
    QString cell(int row, int column) const;
    // The cell as a number: a numeric cell's value, else its text read as a
    // number (0 for a text that is none, as for an empty cell).
    double number(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    void setNumber(int row, int column, double value);
    void finish();
    bool isEmpty() const { return m_entries.isEmpty(); }
    int cellCount() const { return m_entries.size(); }
    // The largest row and column numbers that hold a cell (0 for none).
    int maxRow() const { return m_maxRow; }
    int maxColumn() const { return m_maxColumn; }
    // The row numbers that hold at least one cell, ascending.
    QVector<int> rows() const;
    // Calls f(row, column, number) for every cell in row order, then column
    // order, with the cell read as number() reads it: one pass, no lookups.
    template <typename F> void forEachNumber(F f) const
    {
        for (const Entry& entry : m_entries)
            f(int(entry.key >> 32), int(entry.key & 0xffffffffu),
              entry.text >= 0 ? m_texts.at(entry.text).toDouble() : entry.number);
    }

private:
    struct Entry
    {
        quint64 key;
        double number;
        int text; // index into m_texts, -1 for a number
    };
    static quint64 key(int row, int column)
    {
        return (quint64(quint32(row)) << 32) | quint32(column);
    }
    const Entry* find(int row, int column) const;
    void add(const Entry& entry, int row, int column);
    QVector<Entry> m_entries;
    QStringList m_texts;
    bool m_sorted = true;
    int m_maxRow = 0;
    int m_maxColumn = 0;
};

// Reads xlsx workbooks (a zip of XML parts) as untrusted input: every part is
// bounded in its uncompressed size, cell references are checked against the
// sheet limits of the format, and cells are kept sparse. Cell texts follow the
// form the import compares against: shared and inline strings as they stand,
// numbers in their shortest form, booleans as "true"/"false", formulas by their
// cached value.
class XlsxReader
{
public:
    // A sheet of 50 curves x 100,000 points unpacks to about 500 MB.
    static constexpr qint64 defaultPartLimit = qint64(2) * 1024 * 1024 * 1024;
    // Twice the cells of such a sheet; more is no depth profile.
    static constexpr int defaultCellLimit = 20000000;
    static constexpr int maxRows = 1048576;
    static constexpr int maxColumns = 16384;

    XlsxReader();
    ~XlsxReader();
    XlsxReader(const XlsxReader&) = delete;
    XlsxReader& operator=(const XlsxReader&) = delete;

    // The most bytes one part may unpack to; larger parts are refused.
    void setPartLimit(qint64 bytes) { m_partLimit = bytes; }
    void setCellLimit(int cells) { m_cellLimit = cells; }

    // Opens the package and reads its workbook, relations and shared strings.
    bool open(const QString& path);
    void close();
    // Why the last open or readSheet failed, in words for the user.
    QString errorString() const { return m_error; }

    // Sheet names in workbook order.
    QStringList sheetNames() const;
    // All cells of the named sheet; stopAfterFirstCell reads only up to the
    // first stored cell (enough to tell the sheet's kind).
    bool readSheet(const QString& name, XlsxCellTable* table, bool stopAfterFirstCell = false);
    // Text of cell A1 of the named sheet (empty when it has none or fails).
    QString firstCell(const QString& name);

    // "B3" -> row 3, column 2; false for a malformed or out-of-range reference.
    static bool parseCellReference(const QString& ref, int* row, int* column);

private:
    struct Sheet
    {
        QString name;
        QString part;
    };
    class PartDevice;
    // The part as a stream of bytes bounded by the part limit; null (with an
    // error unless the part is optional and absent) when it cannot be read.
    std::unique_ptr<PartDevice> openPart(const QString& part, bool required, bool* absent = nullptr);
    bool failXmlOrSize(const QString& part, const QXmlStreamReader& xml, const PartDevice& device);
    bool readRelations(const QString& relsPart, QHash<QString, QString>* targets,
                       QHash<QString, QString>* types);
    bool readSharedStrings(const QString& part);
    bool fail(const QString& message);

    struct Zip;
    std::unique_ptr<Zip> m_zip;
    qint64 m_partLimit = defaultPartLimit;
    int m_cellLimit = defaultCellLimit;
    QString m_error;
    QVector<Sheet> m_sheets;
    QStringList m_sharedStrings;
};

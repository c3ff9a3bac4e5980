#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>
#include <string>
#include <vector>

class XlsxPartHandler;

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
    // Room for this many cells, so that a large sheet is not copied as it grows.
    void reserve(int cells);
    // Adds the cells of another table after this one's, as if they had been
    // set here in that order.
    void append(XlsxCellTable&& later);
    void finish();
    bool isEmpty() const { return m_entries.empty(); }
    int cellCount() const { return int(m_entries.size()); }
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
            f(rowOf(entry), columnOf(entry), isText(entry) ? m_texts.at(textIndex(entry)).toDouble() : entry.value);
    }

private:
    // 16 bytes a cell: a sheet of ten million cells is a table of 160 MB.
    struct Entry
    {
        quint64 key;  // place << 1, the low bit set for a text
        double value; // the number, or for a text its index into m_texts (exact)
    };
    static quint64 place(int row, int column)
    {
        return (quint64(quint32(row)) << 32) | quint32(column);
    }
    static quint64 placeOf(const Entry& entry) { return entry.key >> 1; }
    static int rowOf(const Entry& entry) { return int(entry.key >> 33); }
    static int columnOf(const Entry& entry) { return int((entry.key >> 1) & 0xffffffffu); }
    static bool isText(const Entry& entry) { return entry.key & 1; }
    static int textIndex(const Entry& entry) { return int(entry.value); }
    const Entry* find(int row, int column) const;
    void add(const Entry& entry, int row, int column);
    std::vector<Entry> m_entries;
    QStringList m_texts;
    bool m_sorted = true;
    int m_maxRow = 0;
    int m_maxColumn = 0;
};

// Reads xlsx workbooks (a zip of XML parts) as untrusted input: every part is
// bounded in its uncompressed size, cell references are checked against the
// sheet limits of the format, the cells and shared strings are bounded in
// number, and cells are kept sparse. Parts are inflated and parsed as a stream
// (expat), numbers read straight from the bytes; the rows of a large sheet
// are parsed in pieces on worker threads while the part inflates. Cell texts follow the
// form the import compares against: shared and inline strings as they stand,
// numbers in their shortest form, booleans as "true"/"false", formulas by their
// cached value.
class XlsxReader
{
public:
    // The archive itself: such a sheet packs to some tens of MB.
    static constexpr qint64 maxFileSize = qint64(1) << 30;
    // A sheet of 50 curves x 100,000 points unpacks to about 500 MB.
    static constexpr qint64 defaultPartLimit = qint64(2) * 1024 * 1024 * 1024;
    // Twice the cells of such a sheet; more is no depth profile.
    static constexpr int defaultCellLimit = 20000000;
    // A depth-profile workbook holds a few hundred texts (names, units); other
    // writers keep one entry per distinct text.
    static constexpr int defaultSharedStringLimit = 1000000;
    static constexpr int maxRows = 1048576;
    static constexpr int maxColumns = 16384;

    XlsxReader();
    ~XlsxReader();
    XlsxReader(const XlsxReader&) = delete;
    XlsxReader& operator=(const XlsxReader&) = delete;

    // The most bytes one part may unpack to; larger parts are refused.
    void setPartLimit(qint64 bytes) { m_partLimit = bytes; }
    void setCellLimit(int cells) { m_cellLimit = cells; }
    void setSharedStringLimit(int strings) { m_sharedStringLimit = strings; }
    // A sheet part of at least twice this size is parsed in pieces of about
    // this size, cut between rows, on worker threads; 0 parses every sheet on
    // the calling thread alone.
    void setRowChunkBytes(qint64 bytes) { m_rowChunkBytes = bytes; }
    static constexpr qint64 defaultRowChunkBytes = qint64(4) * 1024 * 1024;
    // How many pieces the last readSheet parsed on worker threads (0 when
    // the sheet was read on the calling thread alone).
    int lastSheetChunks() const { return m_lastSheetChunks; }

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
    static bool parseCellReference(const char* ref, std::size_t length, int* row, int* column);

private:
    struct Sheet
    {
        QString name;
        QString part;
    };
    // Streams the part through the XML parser into the handler, within the
    // part limit. False (with an error) when the part is missing (unless
    // optional: *absent tells), too large, not well-formed or refused by the
    // handler.
    bool parsePart(const QString& part, bool required, XlsxPartHandler& handler,
                   bool* absent = nullptr);
    // Opens a part for inflating; null (with an error unless optional and
    // absent) when it is missing, too large or unreadable.
    struct PartFile;
    bool openPart(const QString& part, bool required, PartFile* file, bool* absent);
    // The unpacked size the package states for the part; -1 when it states
    // none or has no such part.
    qint64 statedPartSize(const QString& part) const;
    // Reads a large sheet in row pieces on worker threads. False when the
    // sheet must be read on one thread instead: its form does not allow the
    // cut, or something in it fails, which the one-thread read then reports
    // as it stands. *failed is set when the failure is final (the part is
    // too large or unreadable).
    bool readSheetInChunks(const Sheet& sheet, XlsxCellTable* table, bool* failed);
    bool readRelations(const QString& relsPart, QHash<QString, QString>* targets,
                       QHash<QString, QString>* types);
    bool readSharedStrings(const QString& part);
    bool fail(const QString& message);

    struct Zip;
    std::unique_ptr<Zip> m_zip;
    qint64 m_partLimit = defaultPartLimit;
    int m_cellLimit = defaultCellLimit;
    int m_sharedStringLimit = defaultSharedStringLimit;
    qint64 m_rowChunkBytes = defaultRowChunkBytes;
    int m_lastSheetChunks = 0;
    QString m_error;
    QVector<Sheet> m_sheets;
    // The shared strings as UTF-8 end to end, each ending where the next
    // begins: a workbook of millions of tiny strings costs bytes, not objects.
    std::string m_sharedText;
    std::vector<quint32> m_sharedEnds;
};

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTemporaryDir>

struct lxw_workbook;
struct lxw_worksheet;

// Writes an xlsx workbook through libxlsxwriter. The library builds the
// package in a private temporary folder; save() then puts the bytes in place
// through QSaveFile, so a failed save leaves an existing file as it was.
// Rows and columns count from 1. In constant-memory mode (for large sheets)
// each sheet must be written row by row, top to bottom.
// libxlsxwriter formats numbers with the C library: LC_NUMERIC must be "C".
class WorkbookWriter
{
public:
    explicit WorkbookWriter(bool constantMemory = false);
    ~WorkbookWriter();
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    // Appends a sheet and makes it the one written to; false (with an error)
    // for a name the format refuses.
    bool addSheet(const QString& name);
    void writeText(int row, int column, const QString& text);
    // A non-finite number is no valid cell number: it is written as its text.
    void writeNumber(int row, int column, double value);
    // A PNG picture with its top-left corner at the cell.
    void insertPng(int row, int column, const QByteArray& png);
    // The sheet the workbook opens on.
    void activateSheet(const QString& name);

    bool save(const QString& path);
    QString errorString() const { return m_error; }

    // Above this many cells a sheet is best written in constant-memory mode.
    static constexpr qint64 constantMemoryCells = 200000;

private:
    QTemporaryDir m_dir;
    QString m_tempPath;
    lxw_workbook* m_workbook = nullptr;
    lxw_worksheet* m_sheet = nullptr;
    QList<QByteArray> m_images; // kept until the library has written them
    QString m_error;
};

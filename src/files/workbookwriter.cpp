/*
 * Builds an xlsx workbook in a temporary folder and copies the finished file to its destination.
 * addSheet() selects the sheet that the write methods fill, and these turn their one-based rows
 * and columns into the zero-based ones of the library. save() closes the workbook, which makes the
 * library write its file, and then streams that file into a QSaveFile. After that the object holds
 * no workbook: new sheets are refused and writes are ignored.
 */
#include "files/workbookwriter.h"

#include <QFile>
#include <QSaveFile>
#include <cmath>

#include <xlsxwriter.h>

#include "files/regularfile.h"

WorkbookWriter::WorkbookWriter(bool constantMemory)
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("No temporary folder for the workbook.");
        return;
    }
    m_tempPath = m_dir.filePath(QStringLiteral("workbook.xlsx"));
    // A named array, so that the pointer stored in the options stays valid until
    // workbook_new_opt() has read it.
    const QByteArray tmpdir = QFile::encodeName(m_dir.path());
    lxw_workbook_options options = {};
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    options.use_zip64 = LXW_TRUE;
    m_workbook = workbook_new_opt(QFile::encodeName(m_tempPath).constData(), &options);
    if (!m_workbook)
        m_error = QStringLiteral("The workbook cannot be created.");
}

WorkbookWriter::~WorkbookWriter()
{
    // Closing is the library's only way to free a workbook; the file it
    // writes stays in the private folder, which goes with this object.
    if (m_workbook)
        workbook_close(m_workbook);
}

bool WorkbookWriter::addSheet(const QString& name)
{
    if (!m_workbook)
        return false;
    const QByteArray utf8 = name.toUtf8();
    // Checked first so that the library's reason gets into the error text. A refused name leaves
    // the sheet selected before it current.
    const lxw_error check = workbook_validate_sheet_name(m_workbook, utf8.constData());
    if (check != LXW_NO_ERROR) {
        m_error = QStringLiteral("Invalid sheet name ") + name + QStringLiteral(": ")
                  + QString::fromUtf8(lxw_strerror(check));
        return false;
    }
    m_sheet = workbook_add_worksheet(m_workbook, utf8.constData());
    return m_sheet != nullptr;
}

void WorkbookWriter::writeText(int row, int column, const QString& text)
{
    if (m_sheet)
        worksheet_write_string(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                               text.toUtf8().constData(), nullptr);
}

void WorkbookWriter::writeNumber(int row, int column, double value)
{
    if (!std::isfinite(value)) {
        writeText(row, column, QString::number(value));
        return;
    }
    if (m_sheet)
        worksheet_write_number(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1), value, nullptr);
}

void WorkbookWriter::insertPng(int row, int column, const QByteArray& png)
{
    if (!m_sheet || png.isEmpty())
        return;
    // The library is given a pointer to the list's element, not to the caller's array. A later
    // append may move the QByteArray objects, but not the heap bytes they refer to, so earlier
    // pointers hold.
    m_images.append(png);
    worksheet_insert_image_buffer(m_sheet, lxw_row_t(row - 1), lxw_col_t(column - 1),
                                  reinterpret_cast<const unsigned char*>(m_images.last().constData()),
                                  size_t(m_images.last().size()));
}

void WorkbookWriter::activateSheet(const QString& name)
{
    if (!m_workbook)
        return;
    if (lxw_worksheet* sheet = workbook_get_worksheet_by_name(m_workbook, name.toUtf8().constData()))
        worksheet_activate(sheet);
}

bool WorkbookWriter::save(const QString& path)
{
    if (!m_workbook) {
        // A message set earlier, such as the constructor's, says more and is kept.
        if (m_error.isEmpty())
            m_error = QStringLiteral("The workbook has been saved already.");
        return false;
    }
    // Closing frees the workbook whatever it returns, so both pointers are cleared before the
    // result is looked at. Otherwise the destructor would close it a second time.
    const lxw_error result = workbook_close(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    if (result != LXW_NO_ERROR) {
        m_error = QStringLiteral("The workbook cannot be written: ") + QString::fromUtf8(lxw_strerror(result));
        return false;
    }
    QFile built;
    if (RegularFile::open(m_tempPath, RegularFile::Links::NotFollowed, &built) !=
        RegularFile::Refusal::None) {
        m_error = QStringLiteral("The workbook cannot be written.");
        return false;
    }
    QSaveFile target(path);
    if (!target.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("File cannot be saved\n") + path;
        return false;
    }
    char buffer[65536];
    for (;;) {
        const qint64 n = built.read(buffer, sizeof buffer);
        // A short write counts as a failure just as a read error does; cancelWriting() keeps the
        // partial copy from being committed.
        if (n < 0 || (n > 0 && target.write(buffer, n) != n)) {
            target.cancelWriting();
            m_error = QStringLiteral("File cannot be saved\n") + path;
            return false;
        }
        if (n == 0)
            break;
    }
    if (!target.commit()) {
        m_error = QStringLiteral("File cannot be saved\n") + path;
        return false;
    }
    return true;
}

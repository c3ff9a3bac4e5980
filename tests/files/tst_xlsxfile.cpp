// The workbook reader and writer: round trips through our own reader and
// through openpyxl, workbooks written by other programs, and the files the
// reader must refuse without harm.
#include <QBuffer>
#include <QFileInfo>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

#include <zip.h>

#include "files/workbookwriter.h"
#include "files/xlsxreader.h"

#include "support/peers.h"

namespace {
// TESSALINE_TEST_DATA has to be a string literal, because it is joined with the slash at compile
// time. The files under it are only read; whatever a test writes goes into m_dir.
QString fixture(const char* name)
{
    return QStringLiteral(TESSALINE_TEST_DATA "/") + QLatin1String(name);
}

// A zip package made of the given parts, for cases no writer would produce.
bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& parts)
{
    int error = 0;
    // ZIP_TRUNCATE drops what an archive of that name held before, so a data-driven test can write
    // the same path again for each of its rows.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    for (const auto& part : parts) {
        // The last argument 0 leaves the bytes with the caller: libzip neither copies nor frees
        // them, and reads them only in zip_close. The loop therefore takes each part by reference,
        // and the list must outlive the archive.
        zip_source_t* source = zip_source_buffer(archive, part.second.constData(),
                                                 zip_uint64_t(part.second.size()), 0);
        // A null source takes the same failure path as a refused entry, as both give a negative
        // index.
        const zip_int64_t index =
            source ? zip_file_add(archive, part.first.toUtf8().constData(), source, ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds, so after a failure it is
            // still ours to free. zip_discard then drops the archive without writing it.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        // The large fixtures are runs of one pattern: the fastest level packs them as well.
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
    }
    // Packing and writing happen here, not in the loop, so this result is the one that tells
    // whether the file was made.
    return zip_close(archive) == 0;
}

// The smallest chain the tests need: _rels/.rels leads to xl/workbook.xml, whose sheet S names
// rId1, and the workbook's relations resolve rId1 to worksheets/sheet1.xml relative to xl/. The
// sheet part must stay last in the list, because refusedFiles_data removes it with removeLast. The
// sheet bytes go in as given, so they may be broken on purpose.
QList<QPair<QString, QByteArray>> packageWithSheet(const QByteArray& sheetXml)
{
    return {
        {QStringLiteral("[Content_Types].xml"), "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
         "</Relationships>"},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets><sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "</Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml},
    };
}

// The same with a shared-strings part holding the given entries.
QList<QPair<QString, QByteArray>> packageWithSharedStrings(const QByteArray& sheetXml, const QByteArray& entries)
{
    QList<QPair<QString, QByteArray>> parts = packageWithSheet(sheetXml);
    // The new relation is put in front of the closing tag and takes rId2, since rId1 already
    // belongs to the sheet.
    for (auto& part : parts)
        if (part.first == QLatin1String("xl/_rels/workbook.xml.rels"))
            part.second.replace("</Relationships>",
                                "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                "2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>");
    // After this the shared strings are the last part, no longer the sheet. The entries are whole
    // si elements, and cells refer to them by their position, counted from 0.
    parts.append({QStringLiteral("xl/sharedStrings.xml"),
                  "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                      + entries + "</sst>"});
    return parts;
}

// The rows are pasted in without escaping, so they must be markup already; an empty array gives a
// sheet without cells.
QByteArray sheetXml(const QByteArray& rows)
{
    return "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
           "<sheetData>" + rows + "</sheetData></worksheet>";
}

// The cells of a table as text, row by row, with the count of cells.
QString cellsText(const XlsxCellTable& table)
{
    // The count comes first because cells with empty text are skipped below and would otherwise
    // leave no trace in a comparison. Cells A1 = ELEMENT and B3 = 5 give "2: 1,1=ELEMENT 3,2=5",
    // and an empty table gives "0:".
    QString text = QString::number(table.cellCount()) + QLatin1Char(':');
    for (const int row : table.rows())
        for (int column = 1; column <= table.maxColumn(); ++column) {
            // The cell text is filled in after the row and the column, so a percent sign and digit
            // inside it are not taken for a placeholder.
            const QString cell = table.cell(row, column);
            if (!cell.isEmpty())
                text += QStringLiteral(" %1,%2=%3").arg(row).arg(column).arg(cell);
        }
    return text;
}

// Runs a script with the workbook path as its argument; its standard output.
QByteArray runPython(const QString& python, const QString& script, const QString& path)
{
    QProcess process;
    // The arguments go as a list without a shell, so a path with blanks needs no quoting. With -c
    // the script finds the path in sys.argv[1].
    process.start(python, {QStringLiteral("-c"), script, path});
    process.waitForFinished(120000);
    // A failing script only leaves a warning with its error output. The caller has to notice the
    // failure by what is missing afterwards.
    if (process.exitCode() != 0)
        qWarning().noquote() << process.readAllStandardError();
    return process.readAllStandardOutput();
}

// What openpyxl sees in a workbook (the script tells its form).
QByteArray openpyxlDump(const QString& python, const QString& path)
{
    QProcess process;
    // The dump has a line for each sheet, then its images and cells with their Python type, and at
    // the end the active sheet. The type is what our own reader cannot show, since it hands out
    // numbers and texts alike as strings.
    process.start(python, {QStringLiteral(TESSALINE_TEST_DATA "/workbook_dump.py"), path});
    process.waitForFinished(120000);
    if (process.exitCode() != 0)
        qWarning().noquote() << process.readAllStandardError();
    return process.readAllStandardOutput();
}
} // namespace

// Qt Test runs the private slots in the order of declaration, with initTestCase before them. A
// slot whose name ends in _data is not a test: it fills the table from which the slot of the same
// name is run once per row.
class TestXlsxFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cellReferences_data();
    void cellReferences();
    void writtenWorkbookReadsBack();
    void writtenWorkbookThroughOpenpyxl();
    void nonFiniteNumbersAreText_data();
    void nonFiniteNumbersAreText();
    void openpyxlWorkbookReads();
    void handWrittenCellForms();
    void farCellStaysSparse();
    void cellsOutOfOrder();
    void cellLimit();
    void sharedStringLimit_data();
    void sharedStringLimit();
    void manyTinySharedStrings();
    void refusedFiles_data();
    void refusedFiles();
    void rowPiecesReadAsOneThread_data();
    void rowPiecesReadAsOneThread();
    void failedSaveKeepsOldFile();

private:
    // Shared by all the tests and removed with its contents when the object goes. Tests write into
    // it under different file names so that none reads the workbook of another.
    QTemporaryDir m_dir;
};

// This must happen at run time and not earlier: on Unix the application object, made before the
// tests start, sets the locale from the environment. With a decimal comma in force, 0.5 could
// reach the XML as 0,5.
void TestXlsxFile::initTestCase()
{
    // libxlsxwriter formats numbers with the C library.
    std::setlocale(LC_NUMERIC, "C");
    // A failure in initTestCase makes Qt Test skip the tests, which could not write their
    // workbooks anyway.
    QVERIFY(m_dir.isValid());
}

// Row and column count from 1. For references to be refused the two zeros are placeholders that
// the test does not compare.
void TestXlsxFile::cellReferences_data()
{
    QTest::addColumn<QString>("ref");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::newRow("A1") << "A1" << true << 1 << 1;
    // Letters are digits in base 26 with A as 1: AB is 1 * 26 + 2 = 28.
    QTest::newRow("AB12") << "AB12" << true << 12 << 28;
    // XFD is 24 * 676 + 6 * 26 + 4 = 16384, the last column, and 1048576 is the last row. The next
    // two entries step over each limit by one.
    QTest::newRow("last cell") << "XFD1048576" << true << 1048576 << 16384;
    QTest::newRow("row past the sheet") << "A1048577" << false << 0 << 0;
    QTest::newRow("column past the sheet") << "XFE1" << false << 0 << 0;
    QTest::newRow("row 0") << "A0" << false << 0 << 0;
    QTest::newRow("no row") << "AB" << false << 0 << 0;
    QTest::newRow("no column") << "12" << false << 0 << 0;
    // More digits than an int can hold: a parser that let the sum wrap round might end up with a
    // row that looks valid.
    QTest::newRow("huge number") << "A99999999999999999999" << false << 0 << 0;
}

void TestXlsxFile::cellReferences()
{
    QFETCH(QString, ref);
    QFETCH(bool, ok);
    QFETCH(int, row);
    QFETCH(int, column);
    int gotRow = 0, gotColumn = 0;
    QCOMPARE(XlsxReader::parseCellReference(ref, &gotRow, &gotColumn), ok);
    // For a refused reference only the return value is checked; what is left in the two outputs is
    // not laid down here.
    if (ok) {
        QCOMPARE(gotRow, row);
        QCOMPARE(gotColumn, column);
    }
}

namespace {
QByteArray tinyPng()
{
    QImage image(4, 3, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is filled to give the same picture in every
    // run.
    image.fill(Qt::red);
    QByteArray png;
    // The buffer writes straight into png, so the encoded picture is ready in memory without a
    // file.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// A picture sheet first, then a data sheet with texts, numbers and gaps.
bool writeSample(const QString& path)
{
    WorkbookWriter writer;
    if (!writer.addSheet(QStringLiteral("plot")))
        return false;
    // Pictures and cells go to the sheet added last, so this must come before the next addSheet.
    // Positions are row, then column, from 1: (1, 1) is A1.
    writer.insertPng(1, 1, tinyPng());
    writer.addSheet(QStringLiteral("processed data"));
    writer.writeText(1, 1, QStringLiteral("ELEMENT"));
    writer.writeText(1, 2, QStringLiteral("B-1"));
    writer.writeText(2, 1, QStringLiteral("[\u00C5]"));
    // An empty text leaves no cell behind: B2 is absent from the openpyxl dump and reads back as
    // an empty string.
    writer.writeText(2, 2, QString());
    writer.writeNumber(3, 1, 0.5);
    // Very large and very small values go through the exponent form, where digits or the
    // exponent's sign would be lost first.
    writer.writeNumber(3, 2, 2.1e17);
    writer.writeNumber(4, 1, 1.0);
    writer.writeNumber(4, 2, -1.25e-300);
    // D5 stands alone in its row and column, so A5 to C5 are gaps and the table's width comes from
    // this cell only.
    writer.writeNumber(5, 4, 120);
    // Activated by name after the other sheet was added and filled, so the active sheet need not
    // be the last one written to.
    writer.activateSheet(QStringLiteral("plot"));
    return writer.save(path);
}
} // namespace

void TestXlsxFile::writtenWorkbookReadsBack()
{
    const QString path = m_dir.filePath(QStringLiteral("sample.xlsx"));
    QVERIFY(writeSample(path));
    XlsxReader reader;
    QVERIFY2(reader.open(path), qPrintable(reader.errorString()));
    QCOMPARE(reader.sheetNames(), (QStringList{QStringLiteral("plot"), QStringLiteral("processed data")}));
    XlsxCellTable plot;
    QVERIFY(reader.readSheet(QStringLiteral("plot"), &plot));
    // A sheet with only a picture is still listed and read without an error; it just has no cells.
    QVERIFY(plot.isEmpty());

    XlsxCellTable data;
    QVERIFY(reader.readSheet(QStringLiteral("processed data"), &data));
    QCOMPARE(data.cell(1, 1), QStringLiteral("ELEMENT"));
    QCOMPARE(data.cell(1, 2), QStringLiteral("B-1"));
    QCOMPARE(data.cell(2, 1), QStringLiteral("[\u00C5]"));
    QCOMPARE(data.cell(2, 2), QString());
    QCOMPARE(data.cell(3, 1), QStringLiteral("0.5"));
    // Numbers come back as text in a short form, so 2.1e17 is 2.1e+17 and not eighteen digits.
    QCOMPARE(data.cell(3, 2), QStringLiteral("2.1e+17"));
    QCOMPARE(data.cell(4, 2), QStringLiteral("-1.25e-300"));
    QCOMPARE(data.cell(5, 4), QStringLiteral("120"));
    // A cell that was never written reads as an empty string, the same as B2 above, so callers
    // cannot tell the two apart.
    QCOMPARE(data.cell(5, 3), QString());
    QCOMPARE(data.maxRow(), 5);
    QCOMPARE(data.maxColumn(), 4);
    QCOMPARE(data.rows(), (QVector<int>{1, 2, 3, 4, 5}));
    QCOMPARE(reader.firstCell(QStringLiteral("processed data")), QStringLiteral("ELEMENT"));
}

void TestXlsxFile::writtenWorkbookThroughOpenpyxl()
{
    const QString python = pythonWithOpenpyxl();
    TESSALINE_REQUIRE_PEER(!python.isEmpty(), "python3 with openpyxl");
    const QString path = m_dir.filePath(QStringLiteral("sample_openpyxl.xlsx"));
    QVERIFY(writeSample(path));
    const QByteArray dump = openpyxlDump(python, path);
    // B2 is missing because the empty text made no cell, and 1.0 comes back as an int because it
    // is stored without a fraction. The bytes C3 85 are the UTF-8 form of U+00C5.
    const QByteArray expected = "sheet:plot\n"
                                "image@A1\n"
                                "sheet:processed data\n"
                                "A1=str:'ELEMENT'\n"
                                "B1=str:'B-1'\n"
                                "A2=str:'[\xC3\x85]'\n"
                                "A3=float:0.5\n"
                                "B3=float:2.1e+17\n"
                                "A4=int:1\n"
                                "B4=float:-1.25e-300\n"
                                "D5=int:120\n"
                                "active:plot\n";
    QCOMPARE(dump, expected);
}

// A number cell of a workbook has no form for NaN or infinity, so these values are expected as
// text cells.
void TestXlsxFile::nonFiniteNumbersAreText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "nan";
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << "inf";
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << "-inf";
}

void TestXlsxFile::nonFiniteNumbersAreText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    const QString path = m_dir.filePath(QStringLiteral("nonfinite_%1.xlsx").arg(QTest::currentDataTag()));
    WorkbookWriter writer;
    QVERIFY(writer.addSheet(QStringLiteral("S")));
    writer.writeNumber(1, 1, value);
    // The finite neighbour shows that the number beside a text stays a number.
    writer.writeNumber(1, 2, 2.0);
    QVERIFY(writer.save(path));
    XlsxReader reader;
    QVERIFY(reader.open(path));
    XlsxCellTable table;
    QVERIFY(reader.readSheet(QStringLiteral("S"), &table));
    QCOMPARE(table.cell(1, 1), text);
    QCOMPARE(table.cell(1, 2), QStringLiteral("2"));

    const QString python = pythonWithOpenpyxl();
    TESSALINE_REQUIRE_PEER(!python.isEmpty(), "python3 with openpyxl");
    // Our reader would return the same string for a number cell and a text cell. Only the str type
    // in this dump proves that the value was stored as text.
    QCOMPARE(openpyxlDump(python, path),
             "sheet:S\nA1=str:'" + text.toLatin1() + "'\nB1=int:2\nactive:S\n");
}

void TestXlsxFile::openpyxlWorkbookReads()
{
    const QString python = pythonWithOpenpyxl();
    TESSALINE_REQUIRE_PEER(!python.isEmpty(), "python3 with openpyxl");
    const QString path = m_dir.filePath(QStringLiteral("by_openpyxl.xlsx"));
    const char* script = R"(
import sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws.title = "First"
ws["A1"] = "LABEL"
ws["B2"] = 12.5
ws["C2"] = True
ws["D2"] = False
ws["E2"] = "=1+1"
ws["F2"] = "\u00e5ngstr\u00f6m"
ws2 = wb.create_sheet("Second sheet")
ws2["A1"] = "ELEMENT"
ws2["A3"] = 7
wb.save(sys.argv[1])
)";
    // The output is not used. If the script fails, no workbook is written and the open below
    // reports it.
    runPython(python, QString::fromLatin1(script), path);
    XlsxReader reader;
    QVERIFY2(reader.open(path), qPrintable(reader.errorString()));
    QCOMPARE(reader.sheetNames(), (QStringList{QStringLiteral("First"), QStringLiteral("Second sheet")}));
    XlsxCellTable table;
    QVERIFY(reader.readSheet(QStringLiteral("First"), &table));
    QCOMPARE(table.cell(1, 1), QStringLiteral("LABEL"));
    QCOMPARE(table.cell(2, 2), QStringLiteral("12.5"));
    // Booleans are stored as 1 and 0 in cells of type b, so the words show that the reader looks
    // at the type.
    QCOMPARE(table.cell(2, 3), QStringLiteral("true"));
    QCOMPARE(table.cell(2, 4), QStringLiteral("false"));
    // openpyxl stores the formula without a cached value: nothing to show.
    QCOMPARE(table.cell(2, 5), QString());
    QCOMPARE(table.cell(2, 6), QStringLiteral("\u00e5ngstr\u00f6m"));
    QCOMPARE(reader.firstCell(QStringLiteral("Second sheet")), QStringLiteral("ELEMENT"));
}

// Inline strings, rich shared strings with phonetic hints, cached formula
// values of each type, cells without a reference and relations given as
// absolute targets: forms other writers use.
void TestXlsxFile::handWrittenCellForms()
{
    XlsxReader reader;
    QVERIFY2(reader.open(fixture("workbook_cell_forms.xlsx")), qPrintable(reader.errorString()));
    QCOMPARE(reader.sheetNames(), (QStringList{QStringLiteral("Data")}));
    XlsxCellTable table;
    QVERIFY2(reader.readSheet(QStringLiteral("Data"), &table), qPrintable(reader.errorString()));
    QCOMPARE(table.cell(1, 1), QStringLiteral("ELEMENT"));     // inline string
    QCOMPARE(table.cell(1, 2), QStringLiteral("Si-1"));        // rich shared string
    QCOMPARE(table.cell(2, 1), QStringLiteral("[nm]"));        // shared string
    QCOMPARE(table.cell(2, 2), QStringLiteral("[c/s]"));       // formula, cached string
    QCOMPARE(table.cell(3, 1), QStringLiteral("0.25"));        // formula, cached number
    // The text of a number cell is made from its value, not copied from the file, so 1E3 becomes
    // 1000.
    QCOMPARE(table.cell(3, 2), QStringLiteral("1000"));        // "1E3"
    QCOMPARE(table.cell(3, 3), QStringLiteral("true"));        // boolean
    QCOMPARE(table.cell(3, 4), QStringLiteral("#DIV/0!"));     // error value
    QCOMPARE(table.cell(4, 1), QStringLiteral("2"));           // no reference: column A
    QCOMPARE(table.cell(4, 2), QStringLiteral("3"));           // no reference: column B
}

void TestXlsxFile::farCellStaysSparse()
{
    const QString path = m_dir.filePath(QStringLiteral("far_cell.xlsx"));
    QVERIFY(writeZip(path, packageWithSheet(sheetXml(
                               "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>ELEMENT</t></is></c></row>"
                               "<row r=\"1048576\"><c r=\"XFD1048576\"><v>5</v></c></row>"))));
    XlsxReader reader;
    QVERIFY(reader.open(path));
    XlsxCellTable table;
    QVERIFY(reader.readSheet(QStringLiteral("S"), &table));
    // The two cells span 1048576 * 16384 positions, about 17 thousand million. Storage may grow
    // with the cells present, not with maxRow times maxColumn.
    QCOMPARE(table.cellCount(), 2);
    QCOMPARE(table.maxRow(), 1048576);
    QCOMPARE(table.maxColumn(), 16384);
    QCOMPARE(table.cell(1048576, 16384), QStringLiteral("5"));
    QCOMPARE(table.rows(), (QVector<int>{1, 1048576}));
}

// Cells out of row order and a cell given twice: the later one counts.
void TestXlsxFile::cellsOutOfOrder()
{
    const QString path = m_dir.filePath(QStringLiteral("out_of_order.xlsx"));
    QVERIFY(writeZip(path, packageWithSheet(sheetXml("<row r=\"3\"><c r=\"B3\"><v>1</v></c></row>"
                                                     "<row r=\"1\"><c r=\"A1\"><v>2</v></c></row>"
                                                     "<row r=\"3\"><c r=\"B3\"><v>5</v></c></row>"))));
    XlsxReader reader;
    QVERIFY(reader.open(path));
    XlsxCellTable table;
    QVERIFY(reader.readSheet(QStringLiteral("S"), &table));
    // Three cell elements but two positions: the second B3 replaces the first and must not be
    // counted again.
    QCOMPARE(table.cellCount(), 2);
    QCOMPARE(table.cell(3, 2), QStringLiteral("5"));
    // The numeric view has to follow the replacement as well as the text does.
    QCOMPARE(table.number(3, 2), 5.0);
    QCOMPARE(table.cell(1, 1), QStringLiteral("2"));
    // The file gives the rows as 3, 1, 3; the list is ascending and names each row once.
    QCOMPARE(table.rows(), (QVector<int>{1, 3}));
}

void TestXlsxFile::cellLimit()
{
    const QString path = m_dir.filePath(QStringLiteral("many_cells.xlsx"));
    QVERIFY(writeZip(path, packageWithSheet(sheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\"><v>2</v></c>"
                                                     "<c r=\"C1\"><v>3</v></c></row>"))));
    XlsxReader reader;
    // Two cells are allowed and the sheet has three, so the refusal comes in the middle of
    // reading.
    reader.setCellLimit(2);
    QVERIFY(reader.open(path));
    XlsxCellTable table;
    QVERIFY(!reader.readSheet(QStringLiteral("S"), &table));
    QCOMPARE(reader.errorString(), QStringLiteral("The sheet S holds too many cells to read."));
    // The cells read before the limit was hit must not stay in the table, or a caller could take
    // them for the whole sheet.
    QVERIFY(table.isEmpty());
}

void TestXlsxFile::sharedStringLimit_data()
{
    QTest::addColumn<int>("strings");
    QTest::addColumn<bool>("opens");
    // The limit is inclusive: with a limit of 3, three strings open and four do not.
    QTest::newRow("at the limit") << 3 << true;
    QTest::newRow("one past the limit") << 4 << false;
}

void TestXlsxFile::sharedStringLimit()
{
    QFETCH(int, strings);
    QFETCH(bool, opens);
    const QString path = m_dir.filePath(QStringLiteral("strings_%1.xlsx").arg(strings));
    // The entries are one, two and then three repeated strings - 2 times, so 3 gives a single
    // "three" and 4 gives two. The cell's index 2 counts from 0 and points at the first "three".
    QVERIFY(writeZip(path, packageWithSharedStrings(sheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>2</v></c></row>"),
                                                    "<si><t>one</t></si><si><t>two</t></si>"
                                                    + QByteArray("<si><t>three</t></si>").repeated(strings - 2))));
    XlsxReader reader;
    reader.setSharedStringLimit(3);
    // The shared strings are loaded by open, so this limit is met there and not in readSheet as
    // the cell limit is.
    QCOMPARE(reader.open(path), opens);
    if (!opens) {
        QCOMPARE(reader.errorString(), QStringLiteral("The workbook holds too many shared strings to read."));
        return;
    }
    QCOMPARE(reader.firstCell(QStringLiteral("S")), QStringLiteral("three"));
}

// A workbook of a few kilobytes that unpacks to more empty shared strings
// than the default limit: refused once the limit is reached, whatever
// follows (a file of this kind with 25 million of them once took half a
// minute and a gigabyte).
void TestXlsxFile::manyTinySharedStrings()
{
    const QString path = m_dir.filePath(QStringLiteral("tiny_strings.xlsx"));
    QVERIFY(writeZip(path, packageWithSharedStrings(sheetXml(QByteArray()),
                                                    QByteArray("<si/>").repeated(XlsxReader::defaultSharedStringLimit + 1))));
    // Checks the premise of the test: a file this small gives no warning by its size, so the
    // refusal has to come from counting the entries.
    QVERIFY(QFileInfo(path).size() < 64 * 1024);
    XlsxReader reader;
    QVERIFY(!reader.open(path));
    QCOMPARE(reader.errorString(), QStringLiteral("The workbook holds too many shared strings to read."));
}

// The workbooks are written while the table is filled, which works because initTestCase has run by
// then. failsAtOpen tells at which step the refusal is due: the package and its relations are
// looked at by open, the sheet part only by readSheet.
void TestXlsxFile::refusedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("failsAtOpen");
    const QString dir = m_dir.path() + QLatin1Char('/');

    QTest::newRow("not a zip") << fixture("workbook_not_a_zip.xlsx")
                               << "The file is not an xlsx workbook." << true;

    writeZip(dir + "no_parts.xlsx", {{QStringLiteral("readme.txt"), "hello"}});
    QTest::newRow("zip without the parts") << dir + "no_parts.xlsx"
                                           << "The workbook is incomplete: _rels/.rels is missing." << true;

    auto noSheet = packageWithSheet(QByteArray());
    // Takes out the sheet part, the last in the list, while the relation to it stays. The workbook
    // still opens and the gap shows when the sheet is read.
    noSheet.removeLast();
    writeZip(dir + "no_sheet_part.xlsx", noSheet);
    QTest::newRow("sheet part missing") << dir + "no_sheet_part.xlsx"
                                        << "The workbook is incomplete: xl/worksheets/sheet1.xml is missing."
                                        << false;

    // 80 MB of blanks pack into a few dozen kilobytes; the test reader takes 64 MB a part.
    writeZip(dir + "bomb.xlsx", packageWithSheet(sheetXml(QByteArray(80 * 1024 * 1024, ' '))));
    // The part unpacks to a little over 83886080 bytes against the 67108864 that refusedFiles
    // allows.
    QTest::newRow("bomb") << dir + "bomb.xlsx"
                          << "A part of the workbook is too large to read: xl/worksheets/sheet1.xml" << false;

    writeZip(dir + "beyond_sheet.xlsx",
             packageWithSheet(sheetXml("<row r=\"1\"><c r=\"A2000000\"><v>1</v></c></row>")));
    QTest::newRow("cell beyond the sheet")
        << dir + "beyond_sheet.xlsx"
        << "The workbook cannot be read: xl/worksheets/sheet1.xml: a cell lies outside the sheet." << false;

    // Rows without their number follow the one before, and the sheet ends at
    // its last row.
    writeZip(dir + "row_past_sheet.xlsx",
             packageWithSheet(sheetXml("<row r=\"1048576\"><c r=\"A1048576\"><v>1</v></c></row>"
                                       "<row><c><v>2</v></c></row>")));
    // The second row has no number and so becomes 1048577, one past the end. The limit must hold
    // for counted positions as well as for written references.
    QTest::newRow("unnumbered row past the sheet")
        << dir + "row_past_sheet.xlsx"
        << "The workbook cannot be read: xl/worksheets/sheet1.xml: a cell lies outside the sheet." << false;

    // The input ends while three elements are open, so the XML parser's own message follows the
    // name of the part.
    writeZip(dir + "broken_xml.xlsx", packageWithSheet("<worksheet><sheetData><row>"));
    QTest::newRow("broken xml") << dir + "broken_xml.xlsx"
                                << "The workbook cannot be read: xl/worksheets/sheet1.xml: "
                                   "Premature end of document." << false;
}

void TestXlsxFile::refusedFiles()
{
    QFETCH(QString, path);
    QFETCH(QString, message);
    QFETCH(bool, failsAtOpen);
    XlsxReader reader;
    // Must be set before reading; the bomb row relies on this limit being below its 80 MB.
    reader.setPartLimit(64 * 1024 * 1024);
    const bool opened = reader.open(path);
    QCOMPARE(opened, !failsAtOpen);
    if (opened) {
        XlsxCellTable table;
        QVERIFY(!reader.readSheet(QStringLiteral("S"), &table));
        QVERIFY(table.isEmpty());
    }
    // One message serves both steps: it comes from open or from readSheet, whichever refused.
    QCOMPARE(reader.errorString(), message);
}

// A large sheet is parsed in pieces cut between rows on worker threads. Read
// in pieces of a few bytes, every sheet gives the cells, or the refusal, of
// the read on one thread; the forms a cut cannot keep are read whole.
void TestXlsxFile::rowPiecesReadAsOneThread_data()
{
    QTest::addColumn<QByteArray>("sheet");
    // 0 leaves the reader's default limit in place.
    QTest::addColumn<int>("cellLimit");
    QTest::addColumn<bool>("inPieces");
    // Four rows of two cells with shared and inline strings, a boolean and numbers. The indexes 0
    // and 1 stand for ELEMENT and [nm], the strings the test adds to the package.
    const QByteArray rows =
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" "
        "t=\"inlineStr\"><is><t>Si-1</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\" t=\"b\"><v>1</v></c></row>"
        "<row r=\"3\"><c r=\"A3\"><v>0.25</v></c><c r=\"B3\"><v>1E3</v></c></row>"
        "<row r=\"4\"><c r=\"A4\"><v>0.5</v></c><c r=\"B4\"><v>2000</v></c></row>";
    // A marker used inside comments and outside the sheet data: if A9 turned up in only one of the
    // two reads, the comparison would show it.
    const QByteArray cell9 = "<row r=\"9\"><c r=\"A9\"><v>9</v></c></row>";

    QTest::newRow("plain rows") << sheetXml(rows) << 0 << true;
    // The tags are x:row here, so a search for a bare row tag would find no cuts, and each piece
    // needs the prefix declared at the root.
    QTest::newRow("prefixed names")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><x:worksheet "
                      "xmlns:x=\"http://schemas.openxmlformats.org/"
                      "spreadsheetml/2006/main\"><x:dimension ref=\"A1:B2\"/><x:sheetData>"
                      "<x:row r=\"1\"><x:c r=\"A1\"><x:v>1</x:v></x:c></x:row>"
                      "<x:row r=\"2\"><x:c "
                      "r=\"B2\"><x:v>2</x:v></x:c></x:row></x:sheetData></x:worksheet>")
        << 0 << true;
    // The two B3 cells fall into different pieces, so the results must be joined in file order for
    // 5 to win, whichever thread ends first.
    QTest::newRow("a cell given again in a later piece")
        << sheetXml("<row r=\"3\"><c r=\"B3\"><v>1</v></c></row><row r=\"1\"><c "
                    "r=\"A1\"><v>2</v></c></row>"
                    "<row r=\"3\"><c r=\"B3\"><v>5</v></c></row>")
        << 0 << true;
    // Predefined and numeric references need no declaration, so a piece can resolve them alone.
    // The escaped &lt;row&gt; is text and not a place to cut.
    QTest::newRow("references in texts")
        << sheetXml(
               "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a&amp;b &#233;</t></is></c></row>"
               "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>&lt;row&gt;</t></is></c></row>")
        << 0 << true;
    // The row end tag inside the comment looks like a cut to a plain byte search, and a piece
    // begun there would take the commented A9 for a real row.
    QTest::newRow("a comment holding rows")
        << sheetXml(rows + "<!-- </row> " + cell9 + " -->" + cell9) << 0 << false;
    QTest::newRow("CDATA holding a row end tag")
        << sheetXml(rows + "<row r=\"5\"><c r=\"A5\" "
                           "t=\"inlineStr\"><is><t><![CDATA[a</row>b]]></t></is></c></row>")
        << 0 << false;
    QTest::newRow("rows commented out before the sheet data")
        << QByteArray("<?xml version=\"1.0\"?><worksheet><!-- <sheetData>" + cell9 +
                      "</sheetData> --><sheetData>" + rows + "</sheetData></worksheet>")
        << 0 << false;
    // The places follow from counting: A1, B1, A2 and A3. A piece starting at the second row could
    // not know its number.
    QTest::newRow("rows without their number")
        << sheetXml("<row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></"
                    "row><row><c><v>4</v></c></row>")
        << 0 << false;
    // The entity is declared in the document type at the head, which a piece cut from the rows
    // does not carry.
    QTest::newRow("an entity of the document type")
        << QByteArray("<?xml version=\"1.0\"?><!DOCTYPE worksheet [<!ENTITY n "
                      "\"7\">]><worksheet><sheetData>" +
                      rows +
                      "<row r=\"5\"><c r=\"A5\"><v>&n;</v></c></row></sheetData></worksheet>")
        << 0 << false;
    // The byte E9 is a letter only under the encoding declared at the head; in UTF-8 this sequence
    // is invalid.
    QTest::newRow("Latin-1 text")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><worksheet><sheetData>" +
                      rows +
                      "<row r=\"5\"><c r=\"A5\" "
                      "t=\"inlineStr\"><is><t>caf\xe9</t></is></c></row></sheetData></worksheet>")
        << 0 << false;
    QTest::newRow("a row after the sheet data")
        << QByteArray("<?xml version=\"1.0\"?><worksheet><sheetData>" + rows + "</sheetData>" +
                      cell9 + "</worksheet>")
        << 0 << false;
    QTest::newRow("no rows")
        << QByteArray("<?xml version=\"1.0\"?><worksheet><sheetData/><cols/></worksheet>") << 0
        << false;
    // The end tags are crossed in row 5, after four good rows. The rows before it must not
    // survive, and the error must read as in the whole read.
    QTest::newRow("broken in a later row")
        << sheetXml(rows + "<row r=\"5\"><c r=\"A5\"><v>1</v></row></c>" + cell9) << 0 << false;
    QTest::newRow("a cell beyond the sheet in a later row")
        << sheetXml(rows + "<row r=\"5\"><c r=\"A2000000\"><v>1</v></c></row>") << 0 << false;
    // The closing tags take 24 bytes, so cutting 20 leaves every row complete and breaks only the
    // end of the sheet data. Pieces holding just rows would not notice.
    QTest::newRow("cut short") << sheetXml(rows).left(sheetXml(rows).size() - 20) << 0 << false;
    // Eight cells against a limit of 5: a piece of one row holds two and stays below it, so only
    // the sum over the pieces shows the excess.
    QTest::newRow("more cells than the limit") << sheetXml(rows) << 5 << false;
}

void TestXlsxFile::rowPiecesReadAsOneThread()
{
    QFETCH(QByteArray, sheet);
    QFETCH(int, cellLimit);
    QFETCH(bool, inPieces);
    const QString path = m_dir.filePath(QStringLiteral("pieces.xlsx"));
    QVERIFY(writeZip(
        path, packageWithSharedStrings(sheet, "<si><t>ELEMENT</t></si><si><t>[nm]</t></si>")));

    // Each read uses a new reader, so no error or count carries over from the other. A chunk size
    // of 0 means the read on one thread, which reports 0 pieces.
    const auto read = [&](qint64 chunkBytes, bool* ok, QString* error, int* pieces) {
        XlsxReader reader;
        reader.setRowChunkBytes(chunkBytes);
        if (cellLimit > 0)
            reader.setCellLimit(cellLimit);
        XlsxCellTable table;
        *ok = reader.open(path) && reader.readSheet(QStringLiteral("S"), &table);
        *error = reader.errorString();
        *pieces = reader.lastSheetChunks();
        return cellsText(table);
    };
    bool wholeOk = false, piecesOk = false;
    QString wholeError, piecesError;
    int wholePieces = -1, pieces = -1;
    const QString whole = read(0, &wholeOk, &wholeError, &wholePieces);
    // 16 bytes is less than any row here, so a sheet that can be cut gives more than one piece.
    const QString inChunks = read(16, &piecesOk, &piecesError, &pieces);
    QCOMPARE(wholePieces, 0);
    QCOMPARE(piecesOk, wholeOk);
    QCOMPARE(piecesError, wholeError);
    QCOMPARE(inChunks, whole);
    QCOMPARE(pieces > 1, inPieces);
    // Two equal failures or two empty tables would pass the comparisons above, so a sheet read in
    // pieces must also succeed and hold cells.
    if (inPieces)
        QVERIFY2(wholeOk && whole != QLatin1String("0:"), qPrintable(whole));
}

void TestXlsxFile::failedSaveKeepsOldFile()
{
    // A folder that cannot take the file: nothing is written and the failure is told.
    const QString path = m_dir.filePath(QStringLiteral("no such folder/out.xlsx"));
    WorkbookWriter writer;
    QVERIFY(writer.addSheet(QStringLiteral("S")));
    writer.writeNumber(1, 1, 1);
    QVERIFY(!writer.save(path));
    // The message names the full path on a line of its own.
    QCOMPARE(writer.errorString(), QStringLiteral("File cannot be saved\n") + path);
    QVERIFY(!QFile::exists(path));

    // An existing file stays as it was when the save fails: its name leaves
    // no room for the temporary file beside it, which no rights bypass.
    const QString oldPath = m_dir.filePath(QString(245, QLatin1Char('n')) + QStringLiteral(".xlsx"));
    // The name has 250 characters, which fits the usual limit of 255, so the old file itself can
    // be made.
    QFile old(oldPath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old bytes");
    old.close();
    WorkbookWriter second;
    QVERIFY(second.addSheet(QStringLiteral("S")));
    QVERIFY(!second.save(oldPath));
    QCOMPARE(second.errorString(), QStringLiteral("File cannot be saved\n") + oldPath);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The content is compared and not just the existence, since a save that truncated the file
    // first would leave an empty one.
    QCOMPARE(old.readAll(), QByteArray("old bytes"));
}

// No display is needed: the tests run with a core application, and QImage works without a GUI one.
// The moc file is included below because the class with Q_OBJECT is declared in this source and
// not in a header.
QTEST_GUILESS_MAIN(TestXlsxFile)
#include "tst_xlsxfile.moc"

/*
 * Checks the auto-process file format on bytes alone, with no window involved. Steps, the align
 * method and the API method go through encode and are compared byte for byte; literal bytes and
 * fixture files go through decode and are compared field by field. The method text that decode
 * returns, along with its flag for the old encoding, then serves to find an item in the list of
 * methods. The tests share no state; two of them take their rows from the matching _data slot.
 */
#include <QFile>
#include <QTest>

#include "autoprocess/autoprocessfile.h"

// The auto-process file's bytes, written and read.
class TestAutoProcessFile : public QObject
{
    Q_OBJECT
private slots:
    void writesTheExactBytes();
    void refusesFieldsThatBreakTheLine_data();
    void refusesFieldsThatBreakTheLine();
    void readsMixedLineEndsAndStopsAtTheModelLine();
    void shortLinesGetEmptyFields();
    void emptyFileAndForeignFile();
    void alignMethodItems_data();
    void alignMethodItems();
    void fileInTheOldEncoding();

private:
    static QByteArray fixture(const QString& name)
    {
        // A fixture that cannot be opened gives empty bytes. Since decode accepts empty input as
        // recognized, a wrong path shows up in the checks on the steps, not in the check on
        // recognized.
        QFile file(QStringLiteral(TESSALINE_TEST_DATA "/") + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList methodItems()
    {
        // The order counts: alignMethodIndex returns a position in this list, and the tests expect
        // 0, 1 and 3. Items 0 and 3 both begin with "Negative ions", so a match on those words
        // alone could not tell them apart.
        return {QStringLiteral("Negative ions - 負離子"), QStringLiteral("Tpower - Tellic power"),
                QStringLiteral("Cor - Corvanta"),
                QStringLiteral("Negative ions Model - 負離子模型")};
    }
};

void TestAutoProcessFile::writesTheExactBytes()
{
    const QList<AutoProcessFile::Step> steps = {{"1", "Al-2", "peak align", "Al-1"},
                                                {"2", "In-2", "a.u. align", "In-1"}};
    // Pins CRLF after each line and UTF-8 for the text: the nine escaped bytes are the three
    // characters 負離子. An empty API method still gets its line.
    QCOMPARE(AutoProcessFile::encode(steps, QStringLiteral("Negative ions - 負離子"), QString()),
             QByteArray("auto-process file\r\n"
                        "1,Al-2,peak align,Al-1\r\n"
                        "2,In-2,a.u. align,In-1\r\n"
                        "auto align method:Negative ions - \xe8\xb2\xa0\xe9\x9b\xa2\xe5\xad\x90\r\n"
                        "Use API method:\r\n"));
    // With no steps the header is followed directly by the two settings lines.
    QCOMPARE(AutoProcessFile::encode({}, QStringLiteral("Cor - Corvanta"), QStringLiteral("Qor")),
             QByteArray("auto-process file\r\nauto align method:Cor - Corvanta\r\n"
                        "Use API method:Qor\r\n"));
    QVERIFY(AutoProcessFile::refusal(steps).isEmpty());
}

void TestAutoProcessFile::refusesFieldsThatBreakTheLine_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("named");
    // A comma would turn the four fields of "2,Al,2,a.u. align,Al-1" into five. The named column
    // holds the field as the message must quote it.
    QTest::newRow("comma in the source") << "Al,2"
                                         << "Al-1"
                                         << "\"Al,2\"";
    // The message shows a line break as a space, so "Al\n1" is quoted as "Al 1" and stays on one
    // line.
    QTest::newRow("line break in the destination") << "Al-2"
                                                   << "Al\n1"
                                                   << "\"Al 1\"";
    QTest::newRow("carriage return") << "Al\r2"
                                     << "Al-1"
                                     << "\"Al 2\"";
}

void TestAutoProcessFile::refusesFieldsThatBreakTheLine()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    QFETCH(QString, named);
    // Step 1 is in order, so the message has to take its number from the step that holds the bad
    // field.
    const QList<AutoProcessFile::Step> steps = {{"1", "Ga-2", "peak align", "Ga-1"},
                                                {"2", source, "a.u. align", destination}};
    QCOMPARE(AutoProcessFile::refusal(steps),
             QStringLiteral("Step 2: ") + named +
                 QStringLiteral(" holds a \",\" or a line break, which the auto-process file "
                                "cannot keep.\nNothing was saved."));
}

void TestAutoProcessFile::readsMixedLineEndsAndStopsAtTheModelLine()
{
    const AutoProcessFile::Content content =
        AutoProcessFile::decode(fixture(QStringLiteral("autoprocess_mixed_line_ends.txt")));
    QVERIFY(content.recognized);
    QVERIFY(!content.legacyEncoding);
    // The method and API lines must land in their own fields and not be counted as steps.
    QCOMPARE(content.steps.size(), 3);
    QCOMPARE(content.steps.at(1).source, QStringLiteral("In-2"));
    QCOMPARE(content.steps.at(1).process, QStringLiteral("a.u. align"));
    QCOMPARE(content.steps.at(1).destination, QStringLiteral("In-1"));
    QCOMPARE(content.steps.at(2).process, QStringLiteral("group normalize"));
    QVERIFY(content.hasAlignMethod);
    QCOMPARE(content.alignMethod, QStringLiteral("Negative ions Model - 負離子模型"));
    QVERIFY(content.hasApiModel);
    QCOMPARE(content.apiModel, QStringLiteral("Qor"));
}

void TestAutoProcessFile::shortLinesGetEmptyFields()
{
    const AutoProcessFile::Content content =
        AutoProcessFile::decode(fixture(QStringLiteral("autoprocess_short_lines.txt")));
    QVERIFY(content.recognized);
    QCOMPARE(content.steps.size(), 2);
    QCOMPARE(content.steps.at(0).id, QStringLiteral("3"));
    QCOMPARE(content.steps.at(0).source, QStringLiteral("Al-2"));
    // Fields the line does not have come back empty instead of making the file fail. QString
    // treats null and empty as equal, so the check accepts either.
    QCOMPARE(content.steps.at(0).process, QString());
    QCOMPARE(content.steps.at(0).destination, QString());
    QCOMPARE(content.steps.at(1).source, QString());
    QCOMPARE(content.alignMethod, QStringLiteral("Tpower - Tellic power"));
    // That the line is there and that it has a value are kept apart: here the flag is set and the
    // text is empty.
    QVERIFY(content.hasApiModel);
    QCOMPARE(content.apiModel, QString());
}

void TestAutoProcessFile::emptyFileAndForeignFile()
{
    // Empty input is a valid file with no steps; hasAlignMethod tells the caller that there is no
    // method to apply.
    const AutoProcessFile::Content empty = AutoProcessFile::decode(QByteArray());
    QVERIFY(empty.recognized);
    QVERIFY(empty.steps.isEmpty());
    QVERIFY(!empty.hasAlignMethod);
    // The second line is a well-formed step, yet it must not be read once the first line is not
    // the header.
    const AutoProcessFile::Content foreign =
        AutoProcessFile::decode("API Mapping Table\r\n1,Al-2,peak align,Al-1\r\n");
    QVERIFY(!foreign.recognized);
    QVERIFY(foreign.steps.isEmpty());
    // White space around the first line does not count.
    QVERIFY(AutoProcessFile::decode("  auto-process   file \n").recognized);
}

void TestAutoProcessFile::alignMethodItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("legacy");
    QTest::addColumn<int>("item");
    QTest::newRow("item 0") << "Negative ions - 負離子" << false << 0;
    QTest::newRow("item 3") << "Negative ions Model - 負離子模型" << false << 3;
    // The beginning of an item is enough: "Tpower" finds "Tpower - Tellic power".
    QTest::newRow("beginning only") << "Tpower" << false << 1;
    QTest::newRow("no item") << "Other - x" << false << -1;
    // In the old encoding the part after the dash is not comparable, so the part before it
    // decides. It must match as a whole: "Negative ions Model" gives 3 and not 0, and the shorter
    // "Negative" gives -1.
    QTest::newRow("old encoding, item 3") << "Negative ions Model - \u00ad\u0074" << true << 3;
    QTest::newRow("old encoding, item 0") << "Negative ions - \u00ad" << true << 0;
    QTest::newRow("old encoding, no item") << "Negative - x" << true << -1;
}

void TestAutoProcessFile::alignMethodItems()
{
    QFETCH(QString, text);
    QFETCH(bool, legacy);
    QFETCH(int, item);
    QCOMPARE(AutoProcessFile::alignMethodIndex(methodItems(), text, legacy), item);
}

void TestAutoProcessFile::fileInTheOldEncoding()
{
    // The method's Chinese part was written in a Windows code page.
    const AutoProcessFile::Content content =
        AutoProcessFile::decode(fixture(QStringLiteral("autoprocess_big5_method.txt")));
    QVERIFY(content.recognized);
    QVERIFY(content.legacyEncoding);
    QCOMPARE(content.steps.size(), 1);
    QCOMPARE(content.steps.at(0).process, QStringLiteral("peak align"));
    // The same text finds item 3 with the flag and nothing without it, so a caller has to pass
    // legacyEncoding on together with alignMethod.
    QCOMPARE(AutoProcessFile::alignMethodIndex(methodItems(), content.alignMethod, true), 3);
    QCOMPARE(AutoProcessFile::alignMethodIndex(methodItems(), content.alignMethod, false), -1);
}

// A QCoreApplication is enough here because no widget is made. The moc include below is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestAutoProcessFile)
#include "tst_autoprocessfile.moc"

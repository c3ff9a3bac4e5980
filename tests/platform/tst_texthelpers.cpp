/*
 * Runs the text helpers over tables of short inputs and compares what they return with results
 * written out by hand. For a slot with a partner ending in _data, Qt Test calls the partner first
 * to fill the table, then runs the slot once per row. QFETCH copies a column of the current row
 * into a local variable, and QTEST compares a result with the column it names. Column names and
 * types therefore have to agree between the two slots. The slots share no state, so a row can be
 * added or run alone.
 */
#include <QTest>

#include "platform/texthelpers.h"

// Qt Test pairs the slots by name: a table is used only if its slot is called exactly like the
// test plus _data. digitsAndSigns has no such partner, so it runs once and loops over its inputs
// itself.
class TestTextHelpers : public QObject
{
    Q_OBJECT
private slots:
    void markup_data();
    void markup();
    void digitsAndSigns();
    void fileNames_data();
    void fileNames();
    void sameBaseName_data();
    void sameBaseName();
    void folderPart_data();
    void folderPart();
    void filterSuffix_data();
    void filterSuffix();
    void startNameOfFilterKind_data();
    void startNameOfFilterKind();
    void filterSuffixRequired_data();
    void filterSuffixRequired();
    void keyValue_data();
    void keyValue();
    void letterS_data();
    void letterS();
};

// A ^ raises and a _ lowers the digits after it until a letter or a sign ends the run; the markers
// themselves drop out of the result. A minus is raised even where no marker stands before it.
void TestTextHelpers::markup_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("subscript") << "H_2O" << QString::fromUtf8("H₂O");
    QTest::newRow("superscript") << "cm^3" << QString::fromUtf8("cm³");
    QTest::newRow("both and sign") << "C_2H_5^+" << QString::fromUtf8("C₂H₅⁺");
    // The minus is raised but closes the run that ^ opened, so the 3 after it stays a plain digit.
    QTest::newRow("minus ends run") << "10^-3" << QString::fromUtf8("10⁻3");
    QTest::newRow("signs everywhere") << "A-B" << QString::fromUtf8("A⁻B");
    // The marker is dropped although no digit follows it; the letter closes the run, so the 2
    // stays plain.
    QTest::newRow("letter ends run") << "^a2"
                                     << "a2";
    QTest::newRow("double marker") << "^^2" << QString::fromUtf8("²");
    // The second marker switches the run directly: 2 and 8 go up, then 1 and 4 go down.
    QTest::newRow("run of digits") << "Si^28_14" << QString::fromUtf8("Si²⁸₁₄");
    // Arabic-Indic digits pass the digit test and stay as they are.
    QTest::newRow("other script digit") << QString::fromUtf8("x^٣2") << QString::fromUtf8("x٣²");
    QTest::newRow("empty") << ""
                           << "";
}

void TestTextHelpers::markup()
{
    QFETCH(QString, input);
    QTEST(convertMarkupToSuperSubscript(input), "expected");
}

void TestTextHelpers::digitsAndSigns()
{
    // Each of these characters is a single QChar, so position d holds the form of digit d. The
    // superscripts are not consecutive in Unicode (¹, ² and ³ lie apart from the rest), so adding
    // d to one base character would not pass here.
    const QString super = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
    const QString sub = QString::fromUtf8("₀₁₂₃₄₅₆₇₈₉");
    for (int d = 0; d < 10; ++d) {
        const QChar digit(char16_t('0' + d));
        QCOMPARE(toSuperscriptDigit(digit), super.at(d));
        QCOMPARE(toSubscriptDigit(digit), sub.at(d));
    }
    QCOMPARE(toSuperscriptSign(QLatin1Char('+')), QChar(0x207A));
    QCOMPARE(toSuperscriptSign(QLatin1Char('-')), QChar(0x207B));
    // Anything but a digit or a sign comes back unchanged, even the equals sign, which has a
    // superscript form in Unicode.
    for (const QChar other : QStringLiteral("a*=~")) {
        QCOMPARE(toSuperscriptDigit(other), other);
        QCOMPARE(toSubscriptDigit(other), other);
        QCOMPARE(toSuperscriptSign(other), other);
    }
}

// Each forbidden character is replaced on its own by the whole replacement text, and a name that
// consists only of "." or ".." is replaced as a whole.
void TestTextHelpers::fileNames_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slash and colon") << "a/b:c"
                                     << "_"
                                     << "a_b_c";
    // Without the C++ escapes these are nine characters, hence nine underscores: neighbours are
    // not merged into one.
    QTest::newRow("all nine") << "\\/:*?\"<>|"
                              << "_"
                              << "_________";
    QTest::newRow("longer replacement") << "B-1|2"
                                        << "--"
                                        << "B-1--2";
    QTest::newRow("kept") << "Si-1~ (mirror)"
                          << "_"
                          << "Si-1~ (mirror)";
    QTest::newRow("tab and newline kept") << "a\tb\nc"
                                          << "_"
                                          << "a\tb\nc";
    QTest::newRow("dot") << "."
                         << "_"
                         << "_";
    // Both dots together give one replacement, not one each.
    QTest::newRow("dot dot") << ".."
                             << "_"
                             << "_";
    // Only the slash is replaced. The dots stay because the special case needs ".." to be the
    // entire name.
    QTest::newRow("dot dot slash") << "../x"
                                   << "_"
                                   << ".._x";
    QTest::newRow("dots inside") << "a..b"
                                 << "_"
                                 << "a..b";
    // An empty name stays empty; the replacement is not put in its place.
    QTest::newRow("empty") << ""
                           << "_"
                           << "";
}

void TestTextHelpers::fileNames()
{
    QFETCH(QString, input);
    QFETCH(QString, replacement);
    QTEST(replaceInvalidFileNameChars(input, replacement), "expected");
}

// The base name is what stands before the first dash, or the whole name if there is none, and it
// is compared with regard to case.
void TestTextHelpers::sameBaseName_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<bool>("same");
    QTest::newRow("same base") << "B11-3"
                               << "B11-7" << true;
    QTest::newRow("no dash") << "B11"
                             << "B11-7" << true;
    QTest::newRow("case") << "b11-3"
                          << "B11-3" << false;
    // Both bases are "Si". Cutting at the last dash would give "Si-a" for the first name, and the
    // two would differ.
    QTest::newRow("first dash counts") << "Si-a-1"
                                       << "Si-b" << true;
    // A leading dash leaves an empty base, and two empty bases count as the same.
    QTest::newRow("empty base") << "-1"
                                << "-2" << true;
    QTest::newRow("different") << "Si-1"
                               << "Ga-1" << false;
}

void TestTextHelpers::sameBaseName()
{
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QTEST(isSameCurveBaseName(name1, name2), "same");
}

void TestTextHelpers::folderPart_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    // The "." test looks at the whole path, folders included.
    QTest::newRow("dot in a folder") << "C:/my.data/file" << "C:/my.data/";
    // Without a dot the path is taken for a folder and comes back whole, with no slash added.
    QTest::newRow("no dot anywhere") << "C:/folder/file" << "C:/folder/file";
    QTest::newRow("file in a folder") << "/home/ana/run7.txt" << "/home/ana/";
    // The dot marks this as a file, but with no slash before it no folder part is left.
    QTest::newRow("no folder") << "run.txt" << "";
    QTest::newRow("double slash kept") << "a//b.txt" << "a//";
}

void TestTextHelpers::folderPart()
{
    QFETCH(QString, path);
    QTEST(folderPartOfPath(path), "folder");
}

// The suffix comes from the first pattern in the filter's brackets and is added only to a name
// that has none of its own.
void TestTextHelpers::filterSuffix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("result");
    QTest::newRow("typed without suffix") << "/home/ana/chain1"
                                          << "Auto Process Files (*.txt)"
                                          << "/home/ana/chain1.txt";
    // A suffix the user typed wins, even if the filter asks for another.
    QTest::newRow("own suffix kept") << "/home/ana/run.dat"
                                     << "Data Files (*.tsl)"
                                     << "/home/ana/run.dat";
    QTest::newRow("dot in a folder only") << "/home/my.data/run"
                                          << "Data Files (*.tsl)"
                                          << "/home/my.data/run.tsl";
    QTest::newRow("first of several") << "/tmp/book"
                                      << "Data Files (*.xlsx *.xls)"
                                      << "/tmp/book.xlsx";
    // An empty name must stay empty: with a suffix added, a cancelled dialog would look like a
    // chosen file called ".tsl".
    QTest::newRow("cancelled dialog") << ""
                                      << "Data Files (*.tsl)"
                                      << "";
    QTest::newRow("filter without suffix") << "/tmp/any"
                                           << "All Files (*)"
                                           << "/tmp/any";
}

void TestTextHelpers::filterSuffix()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    QTEST(withFilterSuffix(name, filter), "result");
}

// Unlike withFilterSuffix, this replaces a suffix the name already has, so the remembered file is
// offered under the kind the filter asks for.
void TestTextHelpers::startNameOfFilterKind_data()
{
    QTest::addColumn<QString>("lastFile");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("start");
    QTest::newRow("curve file under a settings filter") << "/data/quan_b2.txt"
                                                        << "Data Files (*.json)"
                                                        << "/data/quan_b2.json";
    QTest::newRow("same kind") << "/data/run.tsl"
                               << "Data Files (*.tsl)"
                               << "/data/run.tsl";
    // Only the part from the last dot on is exchanged: ".txt" goes and ".2024" stays in the name.
    QTest::newRow("last dot only") << "/data/run.2024.txt"
                                   << "Data Files (*.png)"
                                   << "/data/run.2024.png";
    QTest::newRow("name without suffix") << "/data/run"
                                         << "Data Files (*.xlsx)"
                                         << "/data/run.xlsx";
    QTest::newRow("dot in a folder only") << "/home/my.data/run"
                                          << "Data Files (*.tsl)"
                                          << "/home/my.data/run.tsl";
    // A dot that begins the name does not start a suffix; otherwise ".run" would be cut away and
    // only ".txt" left.
    QTest::newRow("hidden file keeps its name") << "/data/.run"
                                                << "Data Files (*.txt)"
                                                << "/data/.run.txt";
    // With no suffix to give, the file name is dropped and only the folder is offered.
    QTest::newRow("filter without suffix") << "/data/run.txt"
                                           << "All Files (*)"
                                           << "/data/";
    // Nothing follows the last slash, so there is no name to give a suffix to.
    QTest::newRow("folder with its slash") << "/data/"
                                           << "Data Files (*.txt)"
                                           << "/data/";
    QTest::newRow("nothing remembered") << ""
                                        << "Data Files (*.txt)"
                                        << "";
}

void TestTextHelpers::startNameOfFilterKind()
{
    QFETCH(QString, lastFile);
    QFETCH(QString, filter);
    QTEST(nameOfFilterKind(lastFile, filter), "start");
}

// The name has to end in the filter's first suffix, in the same case; the filter's further
// patterns do not count.
void TestTextHelpers::filterSuffixRequired_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("has");
    QTest::newRow("own suffix") << "/tmp/window.json"
                                << "Data Files (*.json)"
                                << ".json" << true;
    QTest::newRow("capitals") << "/tmp/WINDOW.JSON"
                              << "Data Files (*.json)"
                              << ".json" << false;
    QTest::newRow("other suffix") << "/tmp/window.tsl"
                                  << "Data Files (*.json)"
                                  << ".json" << false;
    QTest::newRow("suffix inside the name") << "/tmp/a.json.bak"
                                            << "Data Files (*.json)"
                                            << ".json" << false;
    // The filter lists *.xls too, but only .xlsx is asked for, so this name does not pass.
    QTest::newRow("first of several") << "/tmp/book.xls"
                                      << "Data Files (*.xlsx *.xls)"
                                      << ".xlsx" << false;
    // A filter without a suffix asks for nothing, so a name passes whatever it ends in.
    QTest::newRow("filter without suffix") << "/tmp/any.dat"
                                           << "All Files (*)"
                                           << "" << true;
}

void TestTextHelpers::filterSuffixRequired()
{
    QFETCH(QString, name);
    QFETCH(QString, filter);
    // The :: is needed: inside this class the plain name means the test slot filterSuffix, which
    // hides the free function.
    QTEST(::filterSuffix(filter), "suffix");
    QTEST(hasFilterSuffix(name, filter), "has");
}

// The result is one text: the part before the first colon, a blank, and the part after the last
// colon. Blanks and tabs inside the parts are removed too, so "v a l " becomes "val".
void TestTextHelpers::keyValue_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    QTest::newRow("key and value") << "Theme : dark" << "Theme dark";
    QTest::newRow("first and last part") << "a:b:c" << "a c";
    QTest::newRow("range value") << "Vertical_Y: 1e15, 1e22" << "Vertical_Y 1e15,1e22";
    QTest::newRow("tabs and blanks") << "\tKey\t:\tv a l " << "Key val";
}

void TestTextHelpers::keyValue()
{
    QFETCH(QString, line);
    QTEST(keyValueLine(line), "result");
}

// The range takes in from but not to: in "assa", 1 to 3 covers the two middle letters and leaves
// out the final a.
void TestTextHelpers::letterS_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("result");
    QTest::newRow("all s") << "assa" << 1 << 3 << true;
    QTest::newRow("other letter") << "assa" << 0 << 3 << false;
    // No character is looked at, so the result is true although the text has no s.
    QTest::newRow("empty range") << "abc" << 2 << 2 << true;
    QTest::newRow("capital") << "sS" << 0 << 2 << false;
    // A range that reaches outside the text is answered with false, even when the characters
    // inside it are all s.
    QTest::newRow("past the end") << "ss" << 0 << 3 << false;
    QTest::newRow("before the start") << "ss" << -1 << 2 << false;
}

void TestTextHelpers::letterS()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QTEST(onlyLetterS(text, from, to), "result");
}

// The tests need no application object, so the main function made here creates none. The .moc file
// has to be included below because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_APPLESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"

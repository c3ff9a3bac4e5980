/*
 * Pins down the texts and numbers tied to user characters and file formats, the build's constants,
 * and how a window title is put together. The tables hold enum values as plain ints, which the
 * tests cast to the enum, so values outside the named ones can be tried as well. Names are checked
 * in both directions, from value to text and back. Renumbering an enum or rewording a text
 * therefore fails here.
 */
#include <QTest>

#include "platform/usercharacter.h"

class TestUserCharacter : public QObject
{
    Q_OBJECT
private slots:
    void titles_data();
    void titles();
    void characterNames_data();
    void characterNames();
    void fileFormatNames_data();
    void fileFormatNames();
    void unknownTextsFallBack();
    void buildConstants();
    void windowTitle_data();
    void windowTitle();
};

// The three texts are listed separately because none follows from the others: character 1 has
// brackets in its suffix but not in its title.
void TestUserCharacter::titles_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("manager") << 0 << "Vorlix Manager" << "Vorlix " << " (Manager)";
    QTest::newRow("engineer") << 1 << "Vorlix Engineer" << "Vorlix " << " (Engineer)";
    QTest::newRow("customer") << 2 << "Tessaline" << "Tessaline " << "";
    QTest::newRow("developer") << 3 << "cDeveloper" << "Vorlix " << "(Developer)";
    // -1 and 4 lie just outside the values 0 to 3; such a value gives empty texts.
    QTest::newRow("below range") << -1 << "" << "" << "";
    QTest::newRow("above range") << 4 << "" << "" << "";
}

void TestUserCharacter::titles()
{
    QFETCH(int, character);
    const auto c = static_cast<UserCharacter>(character);
    QTEST(getTitleByCharacter(c), "title");
    QTEST(titlePrefixByCharacter(c), "prefix");
    QTEST(titleSuffixByCharacter(c), "suffix");
}

void TestUserCharacter::characterNames_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "cManager";
    QTest::newRow("1") << 1 << "cEngineer";
    QTest::newRow("2") << 2 << "cCustomer";
    QTest::newRow("3") << 3 << "cDeveloper";
}

void TestUserCharacter::characterNames()
{
    QFETCH(int, character);
    QFETCH(QString, name);
    QCOMPARE(characterToString(static_cast<UserCharacter>(character)), name);
    // Comparing as int ties the name to the number itself, so reordering the enum shows up even if
    // both conversions still agree with each other.
    QCOMPARE(int(stringToCharacter(name)), character);
}

void TestUserCharacter::fileFormatNames_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("name");
    QTest::newRow("0") << 0 << "fTxt";
    QTest::newRow("1") << 1 << "fXlsx";
    QTest::newRow("2") << 2 << "fTsl";
    QTest::newRow("3") << 3 << "fVlx";
    QTest::newRow("4") << 4 << "fJson";
}

void TestUserCharacter::fileFormatNames()
{
    QFETCH(int, format);
    QFETCH(QString, name);
    QCOMPARE(fileFormatToString(static_cast<FileFormat>(format)), name);
    QCOMPARE(int(stringToFileFormat(name)), format);
}

// A text that matches no name gives a default, while a number without a name gives an empty text.
// "cengineer" differs from a known name only in the case of one letter, so the comparison minds
// case.
void TestUserCharacter::unknownTextsFallBack()
{
    QCOMPARE(stringToCharacter(QStringLiteral("cengineer")), cCustomer);
    QCOMPARE(stringToFileFormat(QString()), fTxt);
    QCOMPARE(characterToString(static_cast<UserCharacter>(7)), QString());
    QCOMPARE(fileFormatToString(static_cast<FileFormat>(5)), QString());
}

void TestUserCharacter::buildConstants()
{
    QCOMPARE(versionText, QStringLiteral("v10.6.30"));
    // Compared with the function's result and not a fixed text, so this line holds whichever
    // character the build is set to.
    QCOMPARE(applicationTitle, getTitleByCharacter(buildUserCharacter));
    QCOMPARE(defaultTraitPointsCount, 9);
    QVERIFY(saveTslAsJsonProject);
    QVERIFY(encryptVlxFiles);
}

// The info text goes in front of the title with nothing put between them, and a build that is not
// a release gets a mark at the end.
void TestUserCharacter::windowTitle_data()
{
    QTest::addColumn<QString>("info");
    QTest::addColumn<bool>("release");
    QTest::addColumn<QString>("title");
    QTest::newRow("release") << "" << true << "Tessaline v10.6.30";
    QTest::newRow("debug") << "" << false << "Tessaline v10.6.30 [DEBUG VERSION]";
    // The three blanks after the file name are the only gap before the title; trimming the info
    // would join the two.
    QTest::newRow("file name keeps blanks")
        << "a.txt   " << false << "a.txt   Tessaline v10.6.30 [DEBUG VERSION]";
}

void TestUserCharacter::windowTitle()
{
    QFETCH(QString, info);
    QFETCH(bool, release);
    QTEST(composeWindowTitle(info, QStringLiteral("Tessaline v10.6.30"), release), "title");
}

QTEST_GUILESS_MAIN(TestUserCharacter)
#include "tst_usercharacter.moc"

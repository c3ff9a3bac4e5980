#include <QtTest>

#include "app/vorlixworkbench.h"
#include "support/testenvironment.h"

class TestWindowTitle : public QObject
{
    Q_OBJECT
private slots:
    void titleByEdition_data();
    void titleByEdition();
    void windowInfoKeepsBlanks();
};

void TestWindowTitle::titleByEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>("title");
    QTest::newRow("manager") << 0 << "Vorlix v10.6.30 (Manager)";
    QTest::newRow("engineer") << 1 << "Vorlix v10.6.30 (Engineer)";
    QTest::newRow("customer") << 2 << "Tessaline v10.6.30";
    QTest::newRow("developer") << 3 << "Vorlix v10.6.30(Developer)";
}

void TestWindowTitle::titleByEdition()
{
    QFETCH(int, edition);
    QFETCH(QString, title);
    TestEnvironment env;
    TestWorkbench wb(static_cast<UserCharacter>(edition));
    const QString suffix = isReleaseBuild ? QString() : QStringLiteral(" [DEBUG VERSION]");
    QCOMPARE(wb->windowTitle(), title + suffix);
    QCOMPARE(wb->getTitle_byUserCharacter(), title);
}

void TestWindowTitle::windowInfoKeepsBlanks()
{
    TestEnvironment env;
    TestWorkbench wb;
    QVERIFY(wb->generateWindowTitle(QStringLiteral("a.txt   "))
                .startsWith(QStringLiteral("a.txt   Tessaline v10.6.30")));
    wb->userCharacter = static_cast<UserCharacter>(9);
    QCOMPARE(wb->getTitle_byUserCharacter(), QStringLiteral("v10.6.30"));
}

QTEST_MAIN(TestWindowTitle)
#include "tst_windowtitle.moc"

/*
 * Checks the window's keyboard shortcuts from three sides: their fixed order in keyShortcuts, the
 * number of slots behind each, and what some of them do when fired. One TestEnvironment is made
 * before the first test and dropped after the last, while each test builds a TestWorkbench of its
 * own for the edition it needs. Some tests emit activated() directly and need no visible window.
 * Those that send real key clicks must first show and activate the window, since Qt delivers a
 * window shortcut only while its window is active.
 */
#include <QTest>

#include <QLineEdit>
#include <QShortcut>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "plot/graphdata.h"
#include "plot/tessalineplot.h"
#include "support/scriptedprompter.h"
#include "support/testenvironment.h"

namespace {
// Reads how many slots a shortcut's activated() reaches, through a pointer
// to the protected member (the shortcut is no probe to cast to).
struct ShortcutProbe : QShortcut
{
    static int slotCount(QShortcut* shortcut)
    {
        // Naming receivers through the derived class passes the access check, yet the pointer's
        // type belongs to the QObject base, so it can be applied to a plain QShortcut.
        return (shortcut->*&ShortcutProbe::receivers)(SIGNAL(activated()));
    }
};
} // namespace

class TestShortcuts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_env.reset(new TestEnvironment); }
    void cleanupTestCase() { m_env.reset(); }

    void keysInOrder_data();
    void keysInOrder();
    void f9DependsOnEdition_data();
    void f9DependsOnEdition();
    void ctrlOAsksForFiles();
    void f9KeyReachesTheWindow();
    void ctrlZKeyUndoes();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestShortcuts::keysInOrder_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("slotCount");
    // A row's position is its index in keyShortcuts, so the order matters: Ctrl+O stands fourth
    // and is index 3, F9 is index 29. Other tests here use those two numbers directly.
    const std::pair<QKeySequence, int> rows[] = {
        {Qt::Key_K, 1},
        {Qt::CTRL + Qt::Key_Z, 1},
        {Qt::CTRL + Qt::Key_Y, 1},
        {Qt::CTRL + Qt::Key_O, 1},
        {Qt::CTRL + Qt::Key_S, 1},
        {Qt::CTRL + Qt::Key_H, 1},
        {Qt::Key_S, 1},
        {Qt::Key_H, 1},
        {Qt::ALT + Qt::Key_S, 1},
        {Qt::ALT + Qt::Key_H, 1},
        {Qt::SHIFT + Qt::Key_S, 1},
        {Qt::SHIFT + Qt::Key_H, 1},
        {Qt::Key_Up, 1},
        {Qt::Key_Down, 1},
        {Qt::CTRL + Qt::Key_Up, 1},
        {Qt::CTRL + Qt::Key_Down, 1},
        {Qt::Key_Right, 1},
        {Qt::Key_Left, 1},
        {Qt::CTRL + Qt::Key_Right, 1},
        {Qt::CTRL + Qt::Key_Left, 1},
        {Qt::Key_L, 1},
        {Qt::Key_E, 1},
        {Qt::Key_A, 1},
        {Qt::Key_R, 1},
        {Qt::SHIFT + Qt::Key_R, 1},
        {Qt::Key_V, 1},
        {Qt::Key_Q, 1},
        {Qt::Key_P, 1},
        {Qt::Key_Space, 1},
        {Qt::Key_F9, 0}, // customer edition
        {Qt::Key_Delete, 2},
        {Qt::CTRL + Qt::Key_Delete, 2},
        {Qt::CTRL + Qt::SHIFT + Qt::Key_Delete, 2},
        {Qt::Key_Y, 1},
        {Qt::Key_G, 2},
        {Qt::Key_B, 1},
        {Qt::SHIFT + Qt::Key_X, 1},
        {Qt::SHIFT + Qt::Key_Y, 1},
        {Qt::ALT + Qt::Key_X, 1},
        {Qt::ALT + Qt::Key_Y, 1},
    };
    int index = 0;
    for (const auto& [key, count] : rows) {
        // The tag counts from 1 and the column from 0, so the first row is tagged "1 K" and
        // fetches index 0.
        QTest::addRow("%d %s", index + 1, qPrintable(key.toString())) << index << key << count;
        ++index;
    }
}

void TestShortcuts::keysInOrder()
{
    QFETCH(int, index);
    QFETCH(QKeySequence, key);
    QFETCH(int, slotCount);
    TestWorkbench wb(cCustomer);
    // The size is checked before at(), which asserts on an index out of range. It also fails when
    // a shortcut is added without a row in the table.
    QCOMPARE(wb->keyShortcuts.size(), 40);
    QShortcut* shortcut = wb->keyShortcuts.at(index);
    QCOMPARE(shortcut->key(), key);
    QCOMPARE(shortcut->parent(), wb.window);
    QCOMPARE(shortcut->context(), Qt::WindowShortcut);
    QCOMPARE(ShortcutProbe::slotCount(shortcut), slotCount);
}

void TestShortcuts::f9DependsOnEdition_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("slotCount");
    // Editions travel as int, which needs no metatype of its own, and the test casts them back.
    QTest::newRow("manager") << int(cManager) << 6;
    QTest::newRow("engineer") << int(cEngineer) << 6;
    QTest::newRow("customer") << int(cCustomer) << 0;
    QTest::newRow("developer") << int(cDeveloper) << 6;
}

void TestShortcuts::f9DependsOnEdition()
{
    QFETCH(int, edition);
    QFETCH(int, slotCount);
    TestWorkbench wb{UserCharacter(edition)};
    QShortcut* f9 = wb->keyShortcuts.at(29);
    QCOMPARE(f9->key(), QKeySequence(Qt::Key_F9));
    QCOMPARE(ShortcutProbe::slotCount(f9), slotCount);

    // F9 ends by putting the axes back to the customer defaults.
    wb->ui->lineEdit_Xaxis_max->setText(QStringLiteral("777"));
    // Emitting the signal runs the connected slots at once, without a key event. 777 is a marker:
    // it survives for the customer edition, where no slot is connected, and becomes 1500 in the
    // others.
    emit f9->activated();
    QCOMPARE(wb->ui->lineEdit_Xaxis_max->text(),
             slotCount ? QStringLiteral("1500") : QStringLiteral("777"));
}

void TestShortcuts::ctrlOAsksForFiles()
{
    TestWorkbench wb(cCustomer);
    // Prompts recorded up to here are dropped, so the count below covers the shortcut alone.
    wb.prompter->calls.clear();
    emit wb->keyShortcuts.at(3)->activated();
    QCOMPARE(wb.prompter->callsOf(QStringLiteral("openFiles")).size() +
                 wb.prompter->callsOf(QStringLiteral("open")).size(),
             1);
}

void TestShortcuts::f9KeyReachesTheWindow()
{
    TestWorkbench wb(cManager);
    wb->show();
    wb->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wb.window));
    wb->ui->lineEdit_Xaxis_max->setText(QStringLiteral("777"));
    // The key goes to the plot, a child widget, and the shortcut must still catch it for the whole
    // window.
    QTest::keyClick(wb->ui->customPlot, Qt::Key_F9);
    QCOMPARE(wb->ui->lineEdit_Xaxis_max->text(), QStringLiteral("1500"));
    wb->setCloseWindowWarningEnabled(false);
}

void TestShortcuts::ctrlZKeyUndoes()
{
    // One shortcut per key: a second one on Ctrl+Z would make it ambiguous.
    TestWorkbench wb(cEngineer);
    wb->show();
    wb->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wb.window));
    QCPGraph* graph = wb->addGraph();
    graph->setName(QStringLiteral("Si-1"));
    setGraphData(graph, QVector<double>{1, 2}, QVector<double>{3, 4});
    // The state is pushed before the deletion, so that undo has a chart with the curve to return
    // to.
    wb->z_stackPush(QStringLiteral("before [Remove]"));
    wb->deleteGraph(graph);
    QVERIFY(!wb->findGraph(QStringLiteral("Si-1")));
    QTest::keyClick(wb->ui->customPlot, Qt::Key_Z, Qt::ControlModifier);
    // Looked up by name, because the old pointer must not be used after deleteGraph.
    QVERIFY(wb->findGraph(QStringLiteral("Si-1")));
    wb->setCloseWindowWarningEnabled(false);
}

QTEST_MAIN(TestShortcuts)
#include "tst_shortcuts.moc"

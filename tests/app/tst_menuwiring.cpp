// Every entry of the main window's menus reaches a slot, and the window's
// form connects its slots by name without a complaint.
#include <QTest>

#include <QMenu>
#include <QMenuBar>

#include "app/ui_vorlixworkbench.h"
#include "app/vorlixworkbench.h"
#include "support/testenvironment.h"

namespace {

// Reads how many slots an action's signals reach.
struct ActionProbe : QAction
{
    // The slots reached, apart from the menus' and tool bars' own
    // connections (the action leaves them first) and its exclusive group's.
    static int receiverCount(QAction* action)
    {
        for (QWidget* widget : action->associatedWidgets())
            widget->removeAction(action);
        // Through a pointer to the protected member: the action is no probe to cast to.
        const auto receivers = &ActionProbe::receivers;
        return (action->*receivers)(SIGNAL(triggered())) +
               (action->*receivers)(SIGNAL(triggered(bool))) +
               (action->*receivers)(SIGNAL(toggled(bool))) - (action->actionGroup() ? 1 : 0);
    }
};

void collectLeaves(QMenu* menu, QList<QAction*>* leaves)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            collectLeaves(action->menu(), leaves);
        else
            leaves->append(action);
    }
}

QStringList messages;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    messages.append(text);
}

} // namespace

class TestMenuWiring : public QObject
{
    Q_OBJECT
private slots:
    void init() { m_env.reset(new TestEnvironment); }
    void cleanup() { m_env.reset(); }

    void everyEntryReachesASlot_data();
    void everyEntryReachesASlot();
    void formConnectsWithoutWarnings();

private:
    std::unique_ptr<TestEnvironment> m_env;
};

void TestMenuWiring::everyEntryReachesASlot_data()
{
    QTest::addColumn<int>("edition");
    QTest::newRow("customer") << int(cCustomer);
    QTest::newRow("engineer") << int(cEngineer);
}

void TestMenuWiring::everyEntryReachesASlot()
{
    QFETCH(int, edition);
    TestWorkbench wb{UserCharacter(edition)};
    // Entries left without a slot: state alone (their check mark is read
    // where it matters).
    const QStringList stateOnly{
        QStringLiteral("actionSkip_Loading_RangeLabel"),
        QStringLiteral("actionDon_t_Load_ExcelLabel"),
        QStringLiteral("actionTOF_SIMS"),
    };
    QList<QAction*> leaves;
    for (QAction* top : wb->menuBar()->actions())
        if (top->menu())
            collectLeaves(top->menu(), &leaves);
    QVERIFY(leaves.size() > 100);
    // The probe sees an action that reaches nothing.
    QAction* loose = wb->menuBar()->actions().first()->menu()->addAction(QStringLiteral("loose"));
    QCOMPARE(ActionProbe::receiverCount(loose), 0);
    QStringList unreached;
    for (QAction* action : leaves)
        if (ActionProbe::receiverCount(action) == 0 && !stateOnly.contains(action->objectName()))
            unreached << action->objectName() + QStringLiteral(" (") + action->text() + QLatin1Char(')');
    QVERIFY2(unreached.isEmpty(), qPrintable(unreached.join(QStringLiteral(", "))));
}

void TestMenuWiring::formConnectsWithoutWarnings()
{
    messages.clear();
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    {
        TestWorkbench wb(cCustomer);
    }
    qInstallMessageHandler(previous);
    const QStringList complaints = messages.filter(QStringLiteral("connectSlotsByName"));
    QVERIFY2(complaints.isEmpty(), qPrintable(complaints.join(QLatin1Char('\n'))));
    QVERIFY(messages.filter(QStringLiteral("has no slot")).isEmpty());
}

QTEST_MAIN(TestMenuWiring)
#include "tst_menuwiring.moc"

#include <QTest>

#include "platform/slotsbyname.h"

namespace {

// A child that sends a few kinds of signals.
class Sender : public QObject
{
    Q_OBJECT
public:
    Sender(const char* name, QObject* parent) : QObject(parent) { setObjectName(QLatin1String(name)); }
    void sendAll()
    {
        emit clicked();
        emit toggled(true);
        emit moved(3, 4);
        emit moved(5);
        emit textChanged(QStringLiteral("t"));
    }
signals:
    void clicked();
    void toggled(bool on);
    void moved(int x, int y);
    void moved(int x);
    void textChanged(const QString& text);
};

// Slots of every form the names can take; each call is logged.
class Receiver : public QObject
{
    Q_OBJECT
public:
    Receiver()
    {
        setObjectName(QStringLiteral("self"));
        new Sender("a", this);
        auto* ab = new Sender("a_b", this);
        new Sender("deep", ab);
        // Two children of one name: the first one found is connected.
        new Sender("twin", this);
        new Sender("twin", this);
    }
    void sendAll()
    {
        for (Sender* sender : findChildren<Sender*>())
            sender->sendAll();
        setObjectName(QStringLiteral("renamed"));
    }
    QStringList log;

public slots:
    void on_a_clicked() { note("a clicked"); }
    // "a" has no "b_clicked": the child "a_b" takes it.
    void on_a_b_clicked() { note("a_b clicked"); }
    void on_a_b_toggled(bool on) { note(on ? "a_b toggled on" : "a_b toggled off"); }
    // Fewer parameters than the signal: the first "moved" declared.
    void on_deep_moved() { note("deep moved"); }
    void on_deep_textChanged(const QString& text) { note("deep text " + text); }
    void on_twin_clicked() { note("twin clicked"); }
    // A default argument makes a second (cloned) slot.
    void on_a_toggled(bool on, int extra = 0) { note(QStringLiteral("a toggled %1 %2").arg(on).arg(extra)); }
    void on_self_objectNameChanged(const QString& name) { note("self " + name); }
    // No signal of that name, no child of that name, no signal part.
    void on_a_missing() { note("never"); }
    void on_nobody_clicked() { note("never"); }
    void on_plain() { note("never"); }

private:
    void note(const QString& what)
    {
        const QObject* from = sender();
        log << what + QStringLiteral(" from ") +
                   (from ? from->objectName() + QLatin1Char('/') +
                               QString::number(from->parent() ? from->parent()->children().indexOf(const_cast<QObject*>(from)) : -1)
                         : QStringLiteral("?"));
    }
};

QStringList warnings;
void recordWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

} // namespace

class TestSlotsByName : public QObject
{
    Q_OBJECT
private slots:
    // The same slots reached from the same senders, the same warnings, as
    // with Qt's own connection by name.
    void connectsAsQtDoes()
    {
        const QtMessageHandler previous = qInstallMessageHandler(recordWarning);
        Receiver byQt;
        warnings.clear();
        QMetaObject::connectSlotsByName(&byQt);
        const QStringList qtWarnings = warnings;
        Receiver byName;
        warnings.clear();
        connectSlotsByName(&byName);
        const QStringList ownWarnings = warnings;
        qInstallMessageHandler(previous);

        byQt.sendAll();
        byName.sendAll();
        QVERIFY(byQt.log.size() >= 8);
        QCOMPARE(byName.log, byQt.log);
        QCOMPARE(ownWarnings, qtWarnings);
        QVERIFY(!byName.log.filter(QStringLiteral("never")).size());
        QCOMPARE(byName.log.filter(QStringLiteral("twin clicked")).size(), 1);
    }
    void nothingToConnect()
    {
        connectSlotsByName(nullptr);
        QObject plain;
        connectSlotsByName(&plain);
    }
};

QTEST_APPLESS_MAIN(TestSlotsByName)
#include "tst_slotsbyname.moc"

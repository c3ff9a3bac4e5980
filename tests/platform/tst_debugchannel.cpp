// The trace lines reach the terminal only with TESSALINE_DEBUG=1.
#include <QTest>

#include "platform/debugchannel.h"

namespace {
// Global because a Qt message handler is a plain function pointer and cannot carry an object.
// init() empties it before each row.
QStringList received;
// Puts the message type in front of the text, so a line sent at the wrong level fails the
// comparison too.
void collect(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    received << QString::number(int(type)) + QLatin1Char(' ') + text;
}
} // namespace

class TestDebugChannel : public QObject
{
    Q_OBJECT
private slots:
    void init() { received.clear(); }
    void cleanupTestCase() { qunsetenv("TESSALINE_DEBUG"); }
    void traceLines_data();
    void traceLines();
};

void TestDebugChannel::traceLines_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("lines");
    const QString warning = QString::number(int(QtWarningMsg)) + QStringLiteral(" a warning");
    const QString debug = QString::number(int(QtDebugMsg)) + QStringLiteral(" void f(){ START");
    QTest::newRow("unset") << QByteArray() << QStringList{warning};
    QTest::newRow("0") << QByteArray("0") << QStringList{warning};
    QTest::newRow("1") << QByteArray("1") << QStringList{debug, warning};
}

void TestDebugChannel::traceLines()
{
    QFETCH(QByteArray, value);
    // A null array stands for an unset variable, which differs from one set to "0".
    if (value.isNull())
        qunsetenv("TESSALINE_DEBUG");
    else
        qputenv("TESSALINE_DEBUG", value);
    // Has to follow the change of the variable, so that the channel is set up for this row's
    // value.
    DebugChannel::configure();
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    qCDebug(lcTrace) << "void f(){ START";
    qWarning() << "a warning";
    // Put back before the comparison, so that later messages are not collected.
    qInstallMessageHandler(previous);
    QTEST(received, "lines");
}

QTEST_GUILESS_MAIN(TestDebugChannel)
#include "tst_debugchannel.moc"

/*
 * Checks the plain text builders behind the debug dumps, with no window or chart involved. The two
 * table-driven tests take their rows from the matching _data slot and compare whole lists of
 * lines, trailing spaces included. The remaining test calls its functions directly. Short, empty
 * and overlong rows are covered because the first row sets the width for the rest.
 */
#include <QTest>

#include "app/diagnostictext.h"

using Rows = QVector<QStringList>;

class TestDiagnosticText : public QObject
{
    Q_OBJECT
private slots:
    void matrixLines_data();
    void matrixLines();
    void twoDArrayLines_data();
    void twoDArrayLines();
    void valuesLine();
};

void TestDiagnosticText::matrixLines_data()
{
    QTest::addColumn<QList<QList<double>>>("rows");
    QTest::addColumn<QStringList>("lines");
    // 5 becomes 05, while 0.5 and -1 already have two characters or more and stay as they are.
    QTest::newRow("padded to two characters")
        << QList<QList<double>>{{5, 123.456}, {0.5, -1}}
        << QStringList{QStringLiteral("05 123.456 "), QStringLiteral("0.5 -1 ")};
    // The first row has two values, so the 5 in the second row is left out.
    QTest::newRow("rows cut to the first row's length")
        << QList<QList<double>>{{1, 2}, {3, 4, 5}} << QStringList{QStringLiteral("01 02 "), QStringLiteral("03 04 ")};
    // A row shorter than the first is written as far as it goes.
    QTest::newRow("short row") << QList<QList<double>>{{1, 2, 3}, {4}}
                               << QStringList{QStringLiteral("01 02 03 "), QStringLiteral("04 ")};
    QTest::newRow("six significant digits") << QList<QList<double>>{{1234567.0}}
                                            << QStringList{QStringLiteral("1.23457e+06 ")};
    // A first row of length 0 cuts the second to nothing, yet both rows still give a line.
    QTest::newRow("empty first row") << QList<QList<double>>{{}, {1, 2}}
                                     << QStringList{QString(), QString()};
}

void TestDiagnosticText::matrixLines()
{
    QFETCH(QList<QList<double>>, rows);
    QFETCH(QStringList, lines);
    QList<QList<double>*> matrix;
    // The loop must bind by reference: the matrix stores pointers to the rows, and the address of
    // a loop copy would dangle. For the same reason rows must stay alive and unresized until the
    // comparison.
    for (QList<double>& row : rows)
        matrix.append(&row);
    QCOMPARE(DiagnosticText::matrixLines(&matrix), lines);
}

void TestDiagnosticText::twoDArrayLines_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("lines");
    const QString head = QStringLiteral("description: d");
    const QString tail = QStringLiteral(" debug 2D Array finished");
    QTest::newRow("three rows of two, last row first")
        << Rows{{"a", "b"}, {"c", "d"}, {"e", "f"}}
        << QStringList{head, QStringLiteral("This is a 2D array: Vertical x Horizon == 3 x 2"),
                       QStringLiteral("e f "), QStringLiteral("c d "), QStringLiteral("a b "), tail};
    QTest::newRow("short row stays in bounds")
        << Rows{{"a", "b", "c"}, {"d"}}
        << QStringList{head, QStringLiteral("This is a 2D array: Vertical x Horizon == 2 x 3"),
                       QStringLiteral("d "), QStringLiteral("a b c "), tail};
    // There is no first row to take a width from, so the size reads 0 x 0 and the head and tail
    // lines still appear.
    QTest::newRow("no rows") << Rows{}
                             << QStringList{head, QStringLiteral("This is a 2D array: Vertical x Horizon == 0 x 0"), tail};
}

void TestDiagnosticText::twoDArrayLines()
{
    QFETCH(Rows, rows);
    QFETCH(QStringList, lines);
    QCOMPARE(DiagnosticText::twoDArrayLines(QStringLiteral("d"), rows), lines);
}

void TestDiagnosticText::valuesLine()
{
    // A space follows the last value too. Lists and vectors are both accepted, and an empty one
    // gives an empty string.
    QCOMPARE(DiagnosticText::valuesLine(QList<double>{1, 2.5, 1e-7}), QStringLiteral("1 2.5 1e-07 "));
    QCOMPARE(DiagnosticText::valuesLine(std::vector<double>{}), QString());
    // asText doesn't pad: 5 stays "5", where matrixLines writes 05.
    QCOMPARE(DiagnosticText::asText({{5, 123.456}}), Rows({{"5", "123.456"}}));
}

// No application object is created, which is enough as long as these tests handle just strings and
// containers.
QTEST_APPLESS_MAIN(TestDiagnosticText)
#include "tst_diagnostictext.moc"

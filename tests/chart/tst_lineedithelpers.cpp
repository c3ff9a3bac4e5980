/*
 * Checks that moving a text field's cursor goes five words back from the end, stops at the front
 * when there are fewer words, selects nothing and accepts a null pointer.
 */
#include <QLineEdit>
#include <QTest>

#include "chart/lineedithelpers.h"

class TestLineEditHelpers : public QObject
{
    Q_OBJECT
private slots:
    void cursorGoesFiveWordsBack_data();
    void cursorGoesFiveWordsBack();
    void nullIsIgnored();
};

void TestLineEditHelpers::cursorGoesFiveWordsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    // From the end at 13 the word starts are 12, 10, 8, 6 and 4.
    QTest::newRow("seven words") << "a b c d e f g" << 4;
    QTest::newRow("fewer words: the front") << "Si-1 max" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestLineEditHelpers::cursorGoesFiveWordsBack()
{
    QFETCH(QString, text);
    QLineEdit edit;
    edit.setText(text);
    // setText() leaves the cursor at the end, which is the starting point of the move.
    QCOMPARE(edit.cursorPosition(), text.size());
    moveLineEditCursorToFront(&edit);
    QTEST(edit.cursorPosition(), "position");
    QVERIFY(!edit.hasSelectedText());
}

void TestLineEditHelpers::nullIsIgnored()
{
    moveLineEditCursorToFront(nullptr);
    QLineEdit edit(QStringLiteral("kept"));
    moveLineEditCursorToFront(&edit);
    QCOMPARE(edit.text(), QStringLiteral("kept"));
}

QTEST_MAIN(TestLineEditHelpers)
#include "tst_lineedithelpers.moc"
